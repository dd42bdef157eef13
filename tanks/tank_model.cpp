// The tank model's records, the one model, the fluid table and their resets.
#include "tanks/tank_model.h"

#include <iterator>
#include <random>

#include "design/design_grid.h"     // FrameOfReference
#include "foundation/alerts.h"      // ParamSubstitute
#include "foundation/check.h"
#include "foundation/string_list.h" // GetIndString

namespace {

constexpr int kFluidList = 5168;      // fluid names and codes; item 39 "Tank ^0"
constexpr int kPlaceholderName = 1;   // "???", then "??"
constexpr int kStandardPairs = 3;     // items 3..28: name, code of slots 1..12 and 18
constexpr int kCustomPairs = 29;      // items 29..38: "Custom 1", "C1" .. "Custom 5", "C5"
constexpr int kNewTankName = 39;
constexpr int kFileNameList = 148;
constexpr int kCompartmentFileName = 12; // "Compartment"
constexpr double kPlaceholderDensity = 1000.0;
constexpr double kCustomDensity = 1000.0;

// The standard slots in the order of their names in the fluid list, with their densities.
struct TStandardFluid {
    int slot;
    double density;
};
// RestoreStandardFluids walks this table and the fluid list in step, two items (name, code) per
// row, so the row order must match the list. The rows use items 3..28: slot 12 takes items 25 and
// 26, and slot 18, the last row, takes 27 and 28. A new row would run into the custom names at 29.
constexpr TStandardFluid kStandardFluids[] = {
    {1, 1000.0}, {2, 1025.2}, {3, 944.3}, {4, 820.3},  {5, 920.0},  {6, 749.9}, {7, 888.3},
    {8, 820.3},  {9, 749.9},  {10, 747.1}, {11, 852.4}, {12, 913.0}, {18, 1025.2},
};
// The position in this array, not the slot number, selects the list items: slot 13 at position 0
// has its name at 29 and code at 30, slot 20 at position 4 has 37 and 38.
constexpr int kCustomSlots[] = {13, 14, 15, 16, 20};

// A function-local static is built at the first call, so the table can be used during the
// initialisation of other static objects.
std::array<FluidEntry, kFluidSlots>& Fluids() {
    static std::array<FluidEntry, kFluidSlots> table;
    return table;
}

// Default-seeded, so the draws follow the same sequence in each run of the program.
std::minstd_rand& IdSource() {
    static std::minstd_rand source;
    return source;
}

// The item is told from the others by its address, not its id, so it may be either a record inside
// the model or a separate one. Only items 1..count are read, so the array must hold that many.
bool IdHeldByAnother(const TTankList& model, const TTank& tank, std::int32_t id) {
    for (int i = 1; i <= model.count; ++i) {
        const TTank& other = model.tanks.At(i);
        if (&other != &tank && other.id == id) {
            return true;
        }
    }
    return false;
}

void SizeCurves(CurveArray& curves, int n) {
    curves.SetSize(n, 15);
}

// Empties the curves but leaves the array's size alone, so section indexes stay valid.
void EmptyCurves(CurveArray& curves) {
    for (int k = 1; k <= curves.Count(); ++k) {
        ClearCurve(curves.At(k));
    }
}

} // namespace

std::int32_t LinkedKindOf(std::int32_t kind) {
    switch (kind) {
    case tank_kind::tank:
        return tank_kind::linkedTank;
    case tank_kind::compartment:
        return tank_kind::linkedCompartment;
    case tank_kind::nonBuoyant:
        return tank_kind::linkedNonBuoyant;
    default:
        return -1;
    }
}

std::int32_t UnlinkedKindOf(std::int32_t kind) {
    switch (kind) {
    case tank_kind::linkedTank:
        return tank_kind::tank;
    case tank_kind::linkedCompartment:
        return tank_kind::compartment;
    case tank_kind::linkedNonBuoyant:
        return tank_kind::nonBuoyant;
    default:
        return kind;
    }
}

TTank::TTank() {
    for (CurveArray* curves : {&filledSections, &stageSections, &builtSections,
                               &stageLengthwiseCurves, &lengthwiseCurves}) {
        SizeCurves(*curves, kTankSections);
    }
    SizeCurves(waterlinePoints, 2);
    SizeCurves(spareCurves, 2);
    calibrationRows.SetSize(0, 15);
}

void AssignTank(TTank* target, const TTank& source) {
    if (target != &source) {
        *target = source;
    }
}

TTankList::TTankList() {
    tanks.SetSize(0, 15);
}

TTankList& TankModel() {
    static TTankList model;
    return model;
}

FluidEntry& Fluid(int slot) {
    CORVALIND_CHECK(slot >= 0 && slot < kFluidSlots, "fluid table slots are 0..20");
    return Fluids()[static_cast<std::size_t>(slot)];
}

// The name takes model.count as it stands at the call: to call the fifth item "Tank 5" the count
// must already be 5, and then the array must already hold item 5, because the id search reads
// every item up to count.
void NewTankDefaults(const TTankList& model, TTank* tank) {
    tank->name = GetIndString(kFluidList, kNewTankName);
    ParamSubstitute(&tank->name, std::to_string(model.count), "", "", "");
    tank->intactPermeability = 1.0;
    tank->damagedPermeability = 0.95;
    tank->specificGravity = 1.0;
    // Drawn again while it could be mistaken for none or for another item.
    std::uniform_int_distribution<std::int32_t> draw(0, 32767);
    // With at most kMaxTanks items and 32766 usable ids, a free id remains and the loop ends.
    do {
        tank->id = draw(IdSource());
    } while (tank->id == 0 || tank->id == kNoTankId || IdHeldByAnother(model, *tank, tank->id));
    tank->parentId = kNoTankId;
    tank->calibrated = 0;
    tank->sectionsBuilt = 0;
    tank->kind = tank_kind::tank;
    tank->fluid = 0;
    tank->sameEnds = 1;
    tank->levelGuess = 0.5;
    tank->levelGuessKnown = 0;
    for (CurveArray* curves : {&tank->builtSections, &tank->filledSections, &tank->stageSections,
                               &tank->lengthwiseCurves, &tank->stageLengthwiseCurves,
                               &tank->waterlinePoints, &tank->spareCurves}) {
        EmptyCurves(*curves);
    }
    tank->sectionMaxZ.fill(0.0);
    tank->sectionMinZ.fill(0.0);
    // The count is set to 1 although the row array is emptied below, so the count alone doesn't
    // prove that a row can be read.
    tank->calibrationRowCount = 1;
    const TFrameOfReference frame = FrameOfReference();
    // Both ends get the same x, y and z, which gives the box zero length and agrees with sameEnds
    // 1 above.
    tank->foreX = tank->aftX = frame.midships;
    tank->aftPortY = tank->aftStarboardY = 0.0;
    tank->aftTopZ = tank->aftBottomZ = frame.baseline;
    tank->forePortY = tank->foreStarboardY = 0.0;
    tank->foreTopZ = tank->foreBottomZ = frame.baseline;
    tank->sectionLimits.fill(0.0);
    tank->calibrationRows.SetSize(0);
    tank->boundarySurfaces.fill(0);
}

// Codes are compared exactly, including case. Slot 0 is never the other slot, but the placeholder
// slots 17 and 19 are: after ResetTankModel both hold the same code, so each clashes with the
// other.
bool FluidCodeClash(int n) {
    for (int slot = 1; slot < kFluidSlots; ++slot) {
        if (slot != n && Fluid(slot).code == Fluid(n).code) {
            return true;
        }
    }
    return false;
}

// The standard slots are rewritten first, so the custom codes are tested against the restored
// standard codes and not against edited ones.
void RestoreStandardFluids() {
    int item = kStandardPairs;
    for (const TStandardFluid& standard : kStandardFluids) {
        FluidEntry& entry = Fluid(standard.slot);
        entry.name = GetIndString(kFluidList, item++);
        entry.code = GetIndString(kFluidList, item++);
        entry.density = standard.density;
    }
    // The clashes are found before any code changes, so that two custom slots sharing a code
    // are both reset.
    bool clashes[std::size(kCustomSlots)];
    for (std::size_t c = 0; c < std::size(kCustomSlots); ++c) {
        clashes[c] = FluidCodeClash(kCustomSlots[c]);
    }
    for (std::size_t c = 0; c < std::size(kCustomSlots); ++c) {
        if (clashes[c]) {
            // The code is the second item of each pair, hence the 1: for slot 20, c is 4 and the
            // item is 29 + 1 + 8 = 38.
            Fluid(kCustomSlots[c]).code =
                GetIndString(kFluidList, kCustomPairs + 1 + 2 * static_cast<int>(c));
        }
    }
}

// Assigning a new engine returns it to the default seed, so the same candidate ids come again;
// those held by items still in the model are skipped by NewTankDefaults.
void ResetTankIdSource() {
    IdSource() = std::minstd_rand{};
}

// The fluid table is filled in layers: placeholders in every slot, then the standard fluids, then
// the custom ones, so slots 0, 17 and 19 keep the placeholder. The id sequence runs on unless
// ResetTankIdSource is called too.
void ResetTankModel() {
    TTankList& model = TankModel();
    model.count = 0;
    model.tanks = TankArray(); // every item destroyed, the error code cleared
    model.tanks.SetSize(0, 15);
    model.saved = 1;
    model.tankFile.SetDefaultName(GetIndString(kFileNameList, kCompartmentFileName));
    for (FluidEntry& entry : Fluids()) {
        entry.density = kPlaceholderDensity;
        entry.name = GetIndString(kFluidList, kPlaceholderName);
        entry.code = GetIndString(kFluidList, kPlaceholderName + 1);
    }
    // At this point the custom slots share the placeholder code and so clash, which makes this
    // call give them their own codes already; the loop below sets their names and densities as
    // well.
    RestoreStandardFluids();
    int item = kCustomPairs;
    for (int slot : kCustomSlots) {
        FluidEntry& entry = Fluid(slot);
        entry.name = GetIndString(kFluidList, item++);
        entry.code = GetIndString(kFluidList, item++);
        entry.density = kCustomDensity;
    }
    model.showIntactTanks = 0;
    model.showDamagedTanks = 1;
    model.showTankNames = 0;
    model.showTankSections = 0;
    model.showIntactCompartments = 0;
    model.showDamagedCompartments = 1;
}
