// What the stability tables share: the two quantity catalogues of the stage tables (titles,
// units lines, value texts read from a stage record), the layouts and column maps of the four
// stage tables, the text formatters of heel, trim, longitudinal position, mass and immersion,
// the grid-window slots with their refresh, the start-up defaults of the tables and the graph
// (the 51 graph colours), the display switches of the stability drawings and their snapshot.
// Stage values are SI, design coordinates, angles in degrees.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "sections/stage_records.h" // THydroStage

class TBrowserWnd;

// The four stage tables.
namespace stage_table {
inline constexpr int hydrostatics = 1;
inline constexpr int largeAngle = 2;
inline constexpr int equilibrium = 3;
inline constexpr int specified = 4;
} // namespace stage_table

inline constexpr int kHydroQuantities = 27;     // kinds 1..27 of the hydrostatics tables
inline constexpr int kStabilityQuantities = 17; // kinds 1..17 of the large-angle table

// The quantity kinds shown at positions 1..length.
struct ColumnMap {
    std::array<std::int32_t, kHydroQuantities + 1> kinds{}; // [position]
    std::int32_t length = 0;
};

struct StageTableLayout {
    std::int32_t transposed = 0; // 1: one row per quantity, one column per stage
    std::int32_t wasTransposed = 0;
    std::array<std::int32_t, kHydroQuantities + 1> shownFlags{}; // [kind]
    ColumnMap columnMap;
};

StageTableLayout& StageLayout(int table); // table 1..4 (checked)
// Kinds 1 and 2, then every shown kind from 3 up (never kind 17 of the large-angle table);
// the rest 0. The length, at least 2.
int BuildColumnMap(int table);
int ColumnKindAt(int table, int position); // positions 1..27; 0 beyond the map

// Column widths in pixels by quantity kind: one memory for the hydrostatics, equilibrium and
// specified-condition tables, one for the large-angle table. All 0 at start.
using ColumnWidthMemory = std::array<std::int16_t, kHydroQuantities + 1>;
ColumnWidthMemory& HydroColumnWidths();
ColumnWidthMemory& StabilityColumnWidths();

// The catalogues. Kind 0 or one beyond the catalogue gives empty texts.
std::string HydroQuantityTitle(int kind);
std::string HydroQuantityUnits(int kind);
std::string HydroQuantityText(const THydroStage& stage, int kind);
std::string StabilityQuantityTitle(int kind);
std::string StabilityQuantityUnits(int kind);
std::string StabilityQuantityText(const THydroStage& stage, int kind);
std::string StabilityNoteText(int n); // "degrees", "Coeff.", " %", ..., " to zero pt."

// Formatters.
std::string StageMassText(double kg); // the current mass unit, decimals of the kg value
// "12.5 deg. Starb."; the side word only above 0.01 degrees.
std::string HeelText(double degrees, bool portPositive);
// The trim (draft forward minus aft) in the current length unit: "0.250 Aft", "0.000".
std::string TrimText(double trim, int decimals);
// x from amidships (show-to-amidships on) or from the stability zero point, in the current
// length unit; the text with "Fwd"/"Aft" beyond 0.001 when on, signed when off.
double LongitudinalPositionValue(double x);
std::string LongitudinalPositionText(double x);
// Mass per immersion of one cm (inch) in tonnes or long tons; trimming moment likewise in
// tonne metres or long-ton feet.
double TPcValue(double kgPerMetre);
double MTcValue(double kgMetresPerMetre);
std::string TPcUnitText(); // "tonne/cm", "Long Ton/in", ...
std::string MTcUnitText(); // "tonne.m", "Long Ton.ft", ...

// The height datum of the stability heights (added to every draft shown): 0.0, never set.
double HeightDatumOffset();
// The hydrostatics set-up's initial and final drafts at amidships.
struct HydrostaticsDrafts {
    double initial = 0.0;
    double final = 0.0;
};
HydrostaticsDrafts& HydrostaticsSetupDrafts();

// The stability windows by their kind (the items of the window-section list).
namespace stability_window {
inline constexpr int largeAngle = 9;
inline constexpr int kn = 12;
inline constexpr int hydrostatics = 15;
inline constexpr int strength = 19;
inline constexpr int tankDefinitions = 25;
inline constexpr int calibration = 26;
inline constexpr int equilibrium = 27;
inline constexpr int loading = 29; // the current loading condition's own grid
inline constexpr int criteria = 33;
inline constexpr int specified = 34;
inline constexpr int downFlooding = 35;
inline constexpr int modulus = 38;
inline constexpr int marginLine = 40;
inline constexpr int limitKG = 41;
inline constexpr int damageCases = 58;
} // namespace stability_window

bool IsStabilityGridKind(int windowKind); // one of the 14 slots' kinds (not 29)
// The grid window of a kind (IsStabilityGridKind checked); null while it is not open.
TBrowserWnd*& StabilityGridSlot(int windowKind);
TBrowserWnd*& FurtherStabilityGridSlot(); // the slot of no window kind
// Every filled slot and the current condition's grid redrawn, then every window.
void RefreshAllStabilityTables();
// The grid of the kind redrawn (29: the current condition's); another number redraws the
// content of the view of that number.
void RefreshStabilityTable(int windowKind);
void RedrawStabilityDesignView(); // the hull view's content

// The graph colours 0..50: 16-bit components and a flag.
struct GraphColour {
    std::uint16_t red = 0, green = 0, blue = 0;
    std::uint16_t flag = 0;
};
inline constexpr int kGraphColours = 51;
inline constexpr std::uint16_t kGraphColourLevel = 13107; // 65535 / 5
GraphColour& GraphColourAt(int i); // 0..50 (checked)

// The tank whose calibration curves the stability graph shows.
std::int16_t& CalibrationGraphTank();

// The display switches of the stability drawings beside the tank model's six.
struct StabilityDrawingSwitches {
    std::int32_t hydroSections = 0;
    std::int32_t dwl = 0;
    std::int32_t waterLines = 0;
    std::int32_t marginLine = 0;
    std::int32_t dfPoints = 0;
    std::int32_t designEdges = 0;
};
StabilityDrawingSwitches& StabilityDrawing();

// The twelve switches in the order IntactTanks, DamagedTanks, IntactCompts, DamagedCompts,
// TankNames, TankSections, HydroSections, DWL, WaterLines, MarginLine, DFPoints, DesignEdges.
inline constexpr int kDisplaySwitches = 12;
using StabilitySwitchSet = std::array<std::int32_t, kDisplaySwitches>;
StabilitySwitchSet CurrentDisplaySwitches();
void SetDisplaySwitches(const StabilitySwitchSet& switches);
// The snapshot a display-options dialog takes when opened and puts back when cancelled.
void SaveDisplaySwitches();
void RestoreDisplaySwitches();

// Start-up: all four layouts transposed, the set-up drafts 0, graph kind 0, calibration graph
// tank 1, the snapshot taken, colour 0 light grey and 1..50 drawn, show-to-amidships on.
void InitStabilityTableDefaults();
// The table state as the program starts, before InitStabilityTableDefaults: the layouts, the
// remembered widths, the drafts, the colours and switches at their starting values, no grid in
// any slot, the colour generator at its first draw.
void ResetStabilityTableState();
