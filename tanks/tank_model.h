// The tank model: the records of its items (tanks, compartments, non-buoyant volumes), the
// one process-wide TTankList and the 21-slot fluid table beside it, the defaults of a new item
// and the reset of the whole model. Lengths in m, densities in kg/m^3, design coordinates (z
// grows downward, so a top limit has the smaller z). Items and calibration rows count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/file.h"
#include "foundation/vectors.h" // Point3D
#include "geometry/curve_array.h"

inline constexpr int kMaxTanks = 256;
inline constexpr int kTankSections = 12;         // sections and lengthwise curves per item
inline constexpr int kMaxCalibrationRows = 28;
inline constexpr int kTankBoundarySurfaces = 16;
inline constexpr int kFluidSlots = 21;           // slots 0..20
inline constexpr std::int32_t kNoTankId = 99;    // never an item's id; a parentId of none
inline constexpr double kTableFluidGravity = 99999999.0; // specificGravity while a slot fills

// Item kinds; a linked kind pairs with its unlinked one (2 with 0, 3 with 1, 5 with 4).
namespace tank_kind {
inline constexpr std::int32_t tank = 0;
inline constexpr std::int32_t compartment = 1;
inline constexpr std::int32_t linkedTank = 2;
inline constexpr std::int32_t linkedCompartment = 3;
inline constexpr std::int32_t nonBuoyant = 4;
inline constexpr std::int32_t linkedNonBuoyant = 5;
} // namespace tank_kind

// The linked kind that pairs with an unlinked one; -1 for a linked kind.
std::int32_t LinkedKindOf(std::int32_t kind);
// The unlinked kind a linked one pairs with; the kind itself for an unlinked one.
std::int32_t UnlinkedKindOf(std::int32_t kind);

// One calibration row: the fluid at one filling level.
struct CalibrationRow {
    double fillFraction = 0.0; // of the tank volume, 0..1
    double volume = 0.0;
    double sounding = 0.0;
    double ullage = 0.0;
    double centreX = 0.0, centreY = 0.0, centreZ = 0.0; // design coordinates
    double freeSurfaceInertia = 0.0; // transverse; times the density gives the moment
};
using CalibrationRowArray = TDynArray<CalibrationRow>; // new rows all zero

// A per-section table: value k (1..12) is at [k - 1].
using TankSectionValues = std::array<double, kTankSections>;

// One item. The default constructor is the empty item (ConstructTank): empty name, the
// section arrays sized to 12 empty curves (the waterline and spare arrays to 2), no calibration
// row, sections not built, not calibrated; NewTankDefaults gives the rest. Copying copies
// every member, curves and rows included (AssignTank); assigning an item to itself changes
// nothing.
struct TTank {
    TTank();

    std::string name;
    double intactPermeability = 0.0;
    double damagedPermeability = 0.0;
    double specificGravity = 0.0; // kTableFluidGravity while a table fluid is chosen
    double levelGuess = 0.0;      // last solved level, a fraction of the searched interval
    // The box: x of its ends, the transverse and vertical limits at each end.
    double foreX = 0.0;
    double aftX = 0.0;
    double aftPortY = 0.0;
    double aftStarboardY = 0.0;
    double aftTopZ = 0.0;
    double aftBottomZ = 0.0;
    double forePortY = 0.0;
    double foreStarboardY = 0.0;
    double foreTopZ = 0.0;
    double foreBottomZ = 0.0;
    std::int32_t sameEnds = 0;        // 1: the fore-end limits equal the aft-end ones
    std::int32_t levelGuessKnown = 0; // levelGuess holds a solved value
    std::int32_t sectionsBuilt = 0;
    std::int32_t calibrated = 0;
    std::int32_t kind = tank_kind::tank;
    std::int32_t fluid = 0;           // fluid table slot 1..20; 0: specificGravity serves
    std::int32_t calibrationRowCount = 0; // 0..28
    std::int32_t sectionCount = 0;        // built sections, 0..12
    std::int32_t id = 0;                  // unique in the model, 1..32767, never 99
    std::int32_t parentId = kNoTankId;    // a linked item's owner; 99 none
    TankSectionValues stageSectionX{};    // section stations carried into the stage
    TankSectionValues sectionX{};         // section stations, design x
    CurveArray filledSections;            // 12: the filled part of each stage section
    CurveArray stageSections;             // 12: the sections in the stage frame, clipped
    CurveArray builtSections;             // 12: the sections, design coordinates
    CurveArray stageLengthwiseCurves;     // 12
    CurveArray lengthwiseCurves;          // 12: through corresponding extreme points
    CurveArray waterlinePoints;           // 2: outer, inner crossings of the level
    CurveArray spareCurves;               // 2
    TankSectionValues sectionMaxZ{};      // lowest point of each stage section
    TankSectionValues sectionMinZ{};      // highest point
    // Foremost x, aftmost x, the two y and the two z limits of the fore end, the two y and the
    // two z limits of the aft end. Readers use the mean of each pair only.
    std::array<double, 10> sectionLimits{};
    CalibrationRowArray calibrationRows;  // sorted by sounding, largest first
    std::array<std::int32_t, kTankBoundarySurfaces> boundarySurfaces{}; // surface ids; 0 free
    Point3D stageCentroid{};
    Point3D centroid{};
};
using TankArray = TDynArray<TTank>;

// AssignTank: target becomes a copy of source; nothing when they are one record.
void AssignTank(TTank* target, const TTank& source);

// The one tank model.
struct TTankList {
    TTankList();

    std::int32_t showTankSections = 0;
    std::int32_t showTankNames = 0;
    std::int32_t showIntactTanks = 0;
    std::int32_t showDamagedTanks = 0;
    std::int32_t showIntactCompartments = 0;
    std::int32_t showDamagedCompartments = 0;
    TFile tankFile;               // the compartment-definition file
    std::int32_t saved = 0;       // 1 while nothing is unwritten; every edit clears it
    std::int32_t centroidsUpdated = 0;
    std::int32_t sortTank = 0;    // the item whose calibration rows are being sorted
    TankArray tanks;              // items 1..count
    std::int32_t count = 0;       // at most kMaxTanks
};

// One slot of the fluid table.
struct FluidEntry {
    double density = 0.0; // kg/m^3; the specific gravity is density / 1000
    std::string name;
    std::string code;     // one or two characters for the standard fluids
};

// The process-wide model and fluid table (slots 0..20; 0, 17 and 19 are placeholders). Both
// exist before the start-up runs: all zero and empty until ResetTankModel.
TTankList& TankModel();
FluidEntry& Fluid(int slot); // slot 0..20 (checked)

// The defaults of a new item of the model: "Tank <count>", permeabilities 1.0 and 0.95,
// specific gravity 1.0, a fresh id (1..32767, never 99, held by no other item), unlinked, a box
// of no size at midships on the baseline, one calibration row due, no row held.
void NewTankDefaults(const TTankList& model, TTank* tank);
// Empties the model (saved 1, the file's default name "Compartment"), resets the fluid table
// and the display switches.
void ResetTankModel();
// The new tanks' ids drawn from the start of their sequence again.
void ResetTankIdSource();
// Slots 1..12 and 18 back to the standard fluids; a custom slot (13..16, 20) whose code clashes
// with another slot's takes its own code back, keeping its name and density.
void RestoreStandardFluids();
// true when another slot of 1..20 has exactly the code of slot n.
bool FluidCodeClash(int n);
