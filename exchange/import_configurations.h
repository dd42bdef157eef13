// The import configurations: named ways of turning a foreign file's coordinates into design
// coordinates (length unit, the file axis and sense of each design axis, three surface flags
// and the DXF arc segment length), the kinds' remembered choices, and their registry section
// "Import Configurations". Configurations and kind entries count from 1; configuration 1 is
// the default one. Design z grows downward, so an upward file axis gives negative design z.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"

inline constexpr int kMaxImportConfigurations = 1000; // a larger stored count reads as none

// Axis direction codes: the file axis that gives a design axis.
enum TImportAxisCode : std::int32_t { kImportAxisX = 0, kImportAxisY = 1, kImportAxisZ = 2 };

// Fields named after their registry values; the integers hold 16-bit values.
struct ImportConfiguration {
    std::string Name;
    std::int32_t Units = 0; // 0 mm, 1 cm, 2 metres, 3 feet, 4 inches
    std::int32_t XDir = 0;  // file axis of design x ("Forward")
    std::int32_t XPos = 0;  // 1: design x grows with it
    std::int32_t YDir = 0;  // file axis of design y ("Starboard")
    std::int32_t YPos = 0;
    std::int32_t ZDir = 0;  // file axis that points up
    std::int32_t ZPos = 0;  // 1: it points up, 0: down
    std::int32_t RevU = 0;  // surface flags, stored and shown only
    std::int32_t RevW = 0;
    std::int32_t SwapUW = 0;
    double ArcRes = 0.0; // DXF arc segment length, m
};

struct ImportKindEntry {
    std::string KindName;          // "IGES", "DXF"
    std::int32_t ConfigNumber = 0; // the configuration chosen last for it
};

TDynArray<ImportConfiguration>& ImportConfigurationList();
TDynArray<ImportKindEntry>& ImportKindList();

// Metres per file unit of a unit code (1 for an unknown code).
double ImportUnitFactorOf(std::int32_t units);

// The three axis choices of a configuration or of the Import dialog, indexed by design axis
// 0 x, 1 y, 2 z.
struct TImportAxes {
    std::int32_t dir[3] = {kImportAxisX, kImportAxisY, kImportAxisZ};
    std::int32_t pos[3] = {1, 1, 1};
};
// The swap rule: an axis given direction d hands its old direction to the other axis that
// held d, so three distinct directions stay distinct.
void AssignImportAxis(TImportAxes* axes, int axis, std::int32_t d);
// One design coordinate (axis 0..2) of a file point: the file coordinate the axis's direction
// picks (its own for a code outside 0..2), negated for x and y when pos is 0 and for z when
// pos is not 0, times the unit factor.
double MapImportAxis(const TImportAxes& axes, int axis, double factor, double x, double y,
                     double z);

// Start-up: empties the imported geometry store, then loads the configurations.
void InitImport();
void ExitImport(); // SaveImportConfigurations
// Replaces the configuration list from the registry (the two defaults when "NumOfConfigs" is
// absent, not positive or above 1000), empties the kind list and starts the import options
// afresh (no kind looked up, configuration 1 current).
void LoadImportConfigurations();
// Writes the count, every configuration's twelve values and every kind's choice.
void SaveImportConfigurations();
void SetDefaultImportConfigurations(); // the list sized to 2 with the two defaults
// Appends a kind entry for the name with the remembered choice (1 when absent or outside
// 1 .. count) and stores it in *current; the entry's position, or 0 when the list cannot grow
// (*current unchanged).
int LookUpImportKind(const std::string& kindName, std::int32_t* current);
