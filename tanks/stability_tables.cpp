// The stability table framework: catalogues, layouts, formatters, grid slots and defaults.
#include "tanks/stability_tables.h"

#include <cmath>
#include <random>

#include "design/design_grid.h" // FrameOfReference, DWLHeight
#include "design/zero_point.h"  // GetZeroPoint
#include "document/document_services.h"
#include "drawing/window_utilities.h" // InvalidateAllWindows
#include "foundation/alerts.h"        // ParamSubstitute
#include "foundation/check.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h" // RealToText
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "framework/view_services.h" // InvalidateViewContent
#include "results/browser_functions.h"
#include "sections/stage_hydrostatics.h" // stage_result
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_settings.h"
#include "tanks/tank_model.h"

namespace {

// Turns stage records in SI units into the titles, unit lines and cell texts of the stability
// tables, and keeps the state those tables share in one static object. Shown flags pass through
// BuildColumnMap into positions, ColumnKindAt gives the kind at a position, and that kind selects
// title, units and text from the same catalogue. Unit and reference settings are read anew on each
// call, so the texts follow a change without being rebuilt here. InitStabilityTableDefaults fills
// the state at start-up, and ResetStabilityTableState takes it back to before that.
constexpr int kStabilityTitles = 5100;
constexpr int kHydroTitles = 5102;
constexpr int kNotes = 5103;
constexpr int kTexts = 5167;

// The list's items used here.
constexpr int kFwdItem = 1, kAftItem = 2, kStarboardItem = 3, kPortItem = 4;
constexpr int kYesItem = 6, kNoItem = 7;
constexpr int kPlainItem = 40, kUprightItem = 41;
constexpr int kDegreesNote = 1, kCoefficientNote = 2, kToAmidshipsNote = 7, kToZeroPointNote = 8;

// Stage values read here that the stage hydrostatics name otherwise (or not at all).
constexpr int kHeel = 0;
constexpr int kStageVcb = 26; // the buoyancy centre's design z
constexpr int kDownFlooding = 51;
constexpr int kReferenceY = 53;

// Compared with the unrounded angle, and strictly: a heel of exactly 0.01 still reads as upright.
constexpr double kSideWordAbove = 0.01; // degrees
// Tested after conversion, so the band is 0.001 of whatever length unit is current, not a fixed
// distance.
constexpr double kWordAbove = 0.001;   // converted length
constexpr double kBeamEnds = 90.0;

// Lies between two multiples of kGraphColourLevel (3.75 levels), so no drawn colour can equal
// colour 0.
constexpr std::uint16_t kLightGrey = 0xBFFF;

std::int32_t LengthUnit() {
    return GetLengthUnit();
}

std::string LengthText(double metres) {
    return NumToStr(LengthToUnit(metres, LengthUnit()), 3, false);
}

std::string AreaText(double squareMetres) {
    return NumToStr(AreaToUnit(squareMetres, LengthUnit()), 3, false);
}

std::string PlainText(double value) {
    return NumToStr(value, 3, false);
}

// The offset is added in metres, before the conversion. ParseHeightText subtracts the same offset
// from typed heights, so the two must change together or a height would shift each time it is
// shown and read back.
std::string DraftText(double metres) {
    return LengthText(metres + HeightDatumOffset());
}

std::string LengthUnitLine() {
    return LengthUnitName(LengthUnit());
}

std::string MassUnitLine() {
    return MassUnitName(GetMassUnit(), false);
}

// Must test the same switch as LongitudinalPositionValue, otherwise a title would name one
// reference while the figures under it are measured from the other.
std::string ToReferenceSuffix() {
    return StabilityNoteText(StabilitySettingsRecord().showToAmidships != 0 ? kToAmidshipsNote
                                                                             : kToZeroPointNote);
}

// The slots are plain pointers to windows: clearing or overwriting one neither closes nor deletes
// the grid. The array must have at least as many entries as kGridKinds, since SlotIndex is used
// directly as its index.
struct TTableState {
    StageTableLayout layouts[4];
    ColumnWidthMemory hydroWidths{};
    ColumnWidthMemory stabilityWidths{};
    HydrostaticsDrafts drafts;
    GraphColour colours[kGraphColours];
    std::int16_t calibrationGraphTank = 0;
    StabilityDrawingSwitches drawing;
    StabilitySwitchSet snapshot{};
    TBrowserWnd* slots[15] = {};
    TBrowserWnd* furtherSlot = nullptr;
};

// Built on first use, so it is ready whatever the order in which other static objects are
// initialised. The references handed out below point into this object and stay valid after a
// reset, which assigns to it in place.
TTableState& TableState() {
    static TTableState state;
    return state;
}

constexpr int kGridKinds[] = {stability_window::largeAngle,      stability_window::kn,
                              stability_window::hydrostatics,    stability_window::strength,
                              stability_window::tankDefinitions, stability_window::calibration,
                              stability_window::equilibrium,     stability_window::criteria,
                              stability_window::specified,       stability_window::downFlooding,
                              stability_window::modulus,         stability_window::marginLine,
                              stability_window::limitKG,         stability_window::damageCases};

// The place of a kind in kGridKinds is its slot number, so window kinds need not be consecutive:
// kind 15 is third in the list and gives slot 2. The loading window is left out because its grid
// belongs to the current load condition; it gives -1 like an unknown kind.
int SlotIndex(int windowKind) {
    for (int i = 0; i < static_cast<int>(std::size(kGridKinds)); ++i) {
        if (kGridKinds[i] == windowKind) {
            return i;
        }
    }
    return -1;
}

// The colour generator of the graph colours, local to this library.
std::mt19937& ColourDraws() {
    // Default seeded, so the sequence is the same in every run and the graph colours are
    // repeatable with a given standard library.
    static std::mt19937 draws;
    return draws;
}

int DrawLevel() {
    return std::uniform_int_distribution<int>(0, 5)(ColourDraws());
}

// Exact inverse of the scaling in DrawGraphColours: 39321 / 13107 = 3. Components that are not
// multiples of the level are rounded down.
int Level(std::uint16_t component) {
    return component / kGraphColourLevel;
}

// The rules a drawn colour (red r1, blue r2, green r3) must meet as colour i after prev.
bool ColourAccepted(int i, int r1, int r2, int r3, int p1, int p2, int p3) {
    // One channel must be full and another empty, which keeps greys and washed-out tones away:
    // levels 5, 2, 0 pass, 5, 3, 1 do not.
    if (!((r1 == 5 || r2 == 5 || r3 == 5) && (r1 == 0 || r2 == 0 || r3 == 0))) {
        return false;
    }
    // Only colours 1 to 10 are compared with all drawn before them. Later ones may repeat an
    // earlier colour, as long as it is not close to the one just before.
    if (i <= 10) {
        for (int j = 1; j < i; ++j) {
            const GraphColour& c = TableState().colours[j];
            if (c.red == r1 * kGraphColourLevel && c.green == r3 * kGraphColourLevel &&
                c.blue == r2 * kGraphColourLevel) {
                return false;
            }
        }
    }
    // Refused only when all three channels are within two levels of the previous colour. After red
    // 5, blue 0, green 2, the draw 5, 2, 0 is refused (differences 0, 2, 2), while 5, 4, 0 passes
    // on its blue difference of 4.
    if (std::abs(r1 - p1) < 3 && std::abs(r3 - p3) < 3 && std::abs(r2 - p2) < 3) {
        return false;
    }
    // With red or green full, neither other channel may be at level 1. Full blue needs red at 4 or
    // more or green at 3 or more, so pure blue (0, 5, 0) is refused and blue with green 3 (0, 5,
    // 3) is accepted.
    return !(r1 == 5 && (r2 == 1 || r3 == 1)) && !(r3 == 5 && (r2 == 1 || r1 == 1)) &&
           !(r2 == 5 && r1 < 4 && r3 < 3);
}

void DrawGraphColours() {
    // Black stands in for the colour before the first. Since an accepted colour has a channel at
    // 5, the closeness test cannot refuse colour 1.
    int p1 = 0, p2 = 0, p3 = 0;
    for (int i = 1; i < kGraphColours; ++i) {
        int r1 = 0, r2 = 0, r3 = 0;
        // Draws again until the rules are met. Colours must be filled in rising order, because
        // ColourAccepted reads the entries below i; the order red, blue, green of the draws also
        // fixes which colours the seed produces.
        do {
            r1 = DrawLevel();
            r2 = DrawLevel();
            r3 = DrawLevel();
        } while (!ColourAccepted(i, r1, r2, r3, p1, p2, p3));
        GraphColour& c = TableState().colours[i];
        c.red = static_cast<std::uint16_t>(r1 * kGraphColourLevel);
        c.green = static_cast<std::uint16_t>(r3 * kGraphColourLevel);
        c.blue = static_cast<std::uint16_t>(r2 * kGraphColourLevel);
        p1 = Level(c.red);
        p2 = Level(c.blue);
        p3 = Level(c.green);
    }
}

bool MetricLength() {
    return IsMetricLengthUnit() != 0;
}

bool MetricMass() {
    return IsMetricMassUnit() != 0;
}

// The number of centimetres or inches in one metre, 100 or about 39.37. Dividing a per-metre value
// by it gives the value per centimetre or inch.
double PerImmersionUnit() {
    return LengthToUnit(1.0, MetricLength() ? kLengthCentimetres : kLengthInches);
}

// Follows the mass unit, while PerImmersionUnit follows the length unit. The two are independent,
// so a mixed setting gives tonnes per inch, and the unit texts make the same two choices to match.
std::int32_t ImmersionMassUnit() {
    return MetricMass() ? kMassTonnes : kMassLongTons;
}

// A heel stage at the beam ends shows no draft at the ends.
std::string EndDraftText(const THydroStage& stage, int value) {
    // Only an exact 90 degrees on either side counts. The end drafts are then replaced by a bare
    // zero, without datum offset or unit conversion.
    return std::fabs(stage.T[kHeel]) == kBeamEnds ? RealToText(0.0) : DraftText(stage.T[value]);
}

} // namespace

StageTableLayout& StageLayout(int table) {
    CORVALIND_CHECK(table >= 1 && table <= 4, "a stage table 1..4");
    return TableState().layouts[table - 1];
}

int BuildColumnMap(int table) {
    StageTableLayout& layout = StageLayout(table);
    const bool largeAngle = table == stage_table::largeAngle;
    const int last = largeAngle ? kStabilityQuantities : kHydroQuantities;
    ColumnMap& map = layout.columnMap;
    // Clearing first removes kinds left from a longer earlier map, so ColumnKindAt gives 0 past
    // the new length without looking at it.
    map.kinds.fill(0);
    map.kinds[1] = 1;
    map.kinds[2] = 2;
    int n = 2;
    for (int k = 3; k <= last; ++k) {
        // Kind 17 of the large-angle table is kept out even when its flag is set. With flags 5 and
        // 9 set on the hydrostatics table, positions 1 to 4 hold kinds 1, 2, 5, 9 and the length
        // is 4. The map is a copy of the flags' state and must be rebuilt after they change.
        if (layout.shownFlags[k] != 0 && !(largeAngle && k == kStabilityQuantities)) {
            map.kinds[++n] = k;
        }
    }
    map.length = n;
    return n;
}

int ColumnKindAt(int table, int position) {
    const ColumnMap& map = StageLayout(table).columnMap;
    // The bound is the size of the array and is the same for all four tables; unused positions
    // inside it hold 0.
    return position >= 1 && position <= kHydroQuantities ? map.kinds[position] : 0;
}

ColumnWidthMemory& HydroColumnWidths() {
    return TableState().hydroWidths;
}

ColumnWidthMemory& StabilityColumnWidths() {
    return TableState().stabilityWidths;
}

std::string StabilityNoteText(int n) {
    return GetIndString(kNotes, n);
}

std::string HydroQuantityTitle(int kind) {
    if (kind < 1 || kind > kHydroQuantities) {
        return {};
    }
    if (kind == 26 || kind == 27) {
        // Items 28 and 29 are the inch titles of kinds 26 and 27. The choice follows the length
        // unit alone, as the divisor in TPcValue and MTcValue does.
        return GetIndString(kHydroTitles, MetricLength() ? kind : kind + 2);
    }
    std::string title = GetIndString(kHydroTitles, kind);
    return kind == 16 || kind == 17 ? title + ToReferenceSuffix() : title;
}

std::string HydroQuantityUnits(int kind) {
    switch (kind) {
    case 2:
        return MassUnitLine();
    case 3:
        return StabilityNoteText(kDegreesNote);
    case 10:
    case 11:
        return AreaUnitName(LengthUnit());
    case 12:
    case 13:
    case 14:
    case 15:
        return StabilityNoteText(kCoefficientNote);
    case 26:
        return TPcUnitText();
    case 27:
        return MTcUnitText();
    default:
        return kind >= 1 && kind <= kHydroQuantities ? LengthUnitLine() : std::string();
    }
}

std::string HydroQuantityText(const THydroStage& stage, int kind) {
    using namespace stage_result;
    const double* T = stage.T;
    switch (kind) {
    case 1: return DraftText(T[draftMidships]);
    case 2: return StageMassText(T[displacement]);
    case 3: return HeelText(T[kHeel], false);
    case 4: return DraftText(T[draftFP]);
    case 5: return DraftText(T[draftAP]);
    case 6: return DraftText(T[draftCF]);
    // The raw drafts are subtracted because the datum offset would cancel out.
    case 7: return TrimText(T[draftFP] - T[draftAP], 3);
    case 8: return LengthText(T[waterlineLength]);
    case 9: return LengthText(T[largestBeam]);
    case 10: return AreaText(T[wettedSurface]);
    case 11: return AreaText(T[waterplaneArea]);
    case 12: return PlainText(T[prismatic]);
    case 13: return PlainText(T[block]);
    case 14: return PlainText(T[midshipCoefficient]);
    case 15: return PlainText(T[waterplaneCoefficient]);
    case 16: return LongitudinalPositionText(T[lcb]);
    case 17: return LongitudinalPositionText(T[heeledFlotation]);
    case 18: return LengthText(T[kb]);
    case 19: return LengthText(T[kg]);
    case 20: return LengthText(T[bmt]);
    case 21: return LengthText(T[bml]);
    case 22: return LengthText(T[gmt]);
    case 23: return LengthText(T[gml]);
    case 24: return LengthText(T[kmt]);
    case 25: return LengthText(T[kml]);
    case 26: return PlainText(TPcValue(T[immersionRepeated]));
    case 27: return PlainText(MTcValue(T[trimMoment]));
    default: return {};
    }
}

std::string StabilityQuantityTitle(int kind) {
    if (kind < 1 || kind > kStabilityQuantities) {
        return {};
    }
    std::string title = GetIndString(kStabilityTitles, kind);
    return kind == 12 || kind == 15 ? title + ToReferenceSuffix() : title;
}

std::string StabilityQuantityUnits(int kind) {
    switch (kind) {
    case 1:
        return StabilityNoteText(kDegreesNote);
    case 2:
        return MassUnitLine();
    case 8:
    case 9:
        return AreaUnitName(LengthUnit());
    case 10:
    case 11:
        return StabilityNoteText(kCoefficientNote);
    case 17:
        return {};
    default:
        return kind >= 1 && kind <= kStabilityQuantities ? LengthUnitLine() : std::string();
    }
}

std::string StabilityQuantityText(const THydroStage& stage, int kind) {
    using namespace stage_result;
    const double* T = stage.T;
    switch (kind) {
    case 1:
        // Heel is signed relative to the direction of the analysis, so with a port set a positive
        // angle means port. The hydrostatics catalogue always takes positive as starboard.
        return HeelText(T[kHeel], StabilityHeelStages().Direction() == heel_direction::port);
    case 2: return StageMassText(T[displacement]);
    case 3: return EndDraftText(stage, draftFP);
    case 4: return EndDraftText(stage, draftAP);
    case 5: return LengthText(T[waterlineLength]);
    case 6: return DraftText(T[largestDepth]);
    case 7: return LengthText(T[largestBeam]);
    case 8: return AreaText(T[wettedSurface]);
    case 9: return AreaText(T[waterplaneArea]);
    case 10: return PlainText(T[prismatic]);
    case 11: return PlainText(T[block]);
    case 12: return LongitudinalPositionText(T[lcb]);
    case 13: return LengthText(T[kStageVcb] - DWLHeight());
    case 14: return LengthText(T[rightingLever]);
    case 15: return LongitudinalPositionText(T[heeledFlotation]);
    case 16: return LengthText(T[tcf] - T[kReferenceY]);
    case 17: return GetIndString(kTexts, T[kDownFlooding] > 0.0 ? kYesItem : kNoItem);
    default: return {};
    }
}

std::string StageMassText(double kg) {
    const std::int32_t unit = GetMassUnit();
    return NumToStr(MassToUnit(kg, unit), MassDecimals(kg, unit), false);
}

// The number is written without its sign, since the side word carries it. An angle of -12.5 reads
// as port when portPositive is false and as starboard when it is true.
std::string HeelText(double degrees, bool portPositive) {
    int item = kUprightItem;
    if (std::fabs(degrees) > kSideWordAbove) {
        const bool port = portPositive ? degrees > 0.0 : degrees < 0.0;
        item = port ? kPortItem : kStarboardItem;
    }
    std::string text = GetIndString(kTexts, item);
    ParamSubstitute(&text, NumToStr(std::fabs(degrees), 2, true), "", "", "");
    return text;
}

std::string TrimText(double trim, int decimals) {
    // The word follows the sign of the trim alone, with no dead band; only an exact zero gets the
    // plain text.
    const int item = trim > 0.0 ? kFwdItem : (trim < 0.0 ? kAftItem : kPlainItem);
    std::string text = GetIndString(kTexts, item);
    ParamSubstitute(&text,
                    NumToStr(LengthToUnit(std::fabs(trim), LengthUnit()),
                             static_cast<std::int16_t>(decimals), false),
                    "", "", "");
    return text;
}

double LongitudinalPositionValue(double x) {
    const double reference = StabilitySettingsRecord().showToAmidships != 0
                                 ? FrameOfReference().midships
                                 : GetZeroPoint().x;
    return LengthToUnit(x - reference, LengthUnit());
}

std::string LongitudinalPositionText(double x) {
    const double d = LongitudinalPositionValue(x);
    if (StabilitySettingsRecord().showToAmidships == 0) {
        return NumToStr(d, 3, false);
    }
    // Small distances take the plain text, and the absolute value keeps a minus sign off them:
    // -0.0004 shows as zero with no side word.
    const int item = d < -kWordAbove ? kAftItem : (d > kWordAbove ? kFwdItem : kPlainItem);
    std::string text = GetIndString(kTexts, item);
    ParamSubstitute(&text, NumToStr(std::fabs(d), 3, false), "", "", "");
    return text;
}

double TPcValue(double kgPerMetre) {
    // For example 2,500,000 kg per metre is 2500 tonnes per metre, and divided by 100 gives 25
    // tonnes per centimetre.
    return MassToUnit(kgPerMetre, ImmersionMassUnit()) / PerImmersionUnit();
}

double MTcValue(double kgMetresPerMetre) {
    // The lever is converted to metres or feet, while the trim it is divided by is in centimetres
    // or inches: 3,000,000 kg metres per metre gives 30 tonne metres per centimetre.
    return MomentToUnit(kgMetresPerMetre, MetricLength() ? kLengthMetres : kLengthFeet,
                        ImmersionMassUnit()) /
           PerImmersionUnit();
}

std::string TPcUnitText() {
    return MassUnitName(ImmersionMassUnit(), false) + "/" +
           LengthUnitName(MetricLength() ? kLengthCentimetres : kLengthInches);
}

std::string MTcUnitText() {
    return MassUnitName(ImmersionMassUnit(), false) + "." +
           LengthUnitName(MetricLength() ? kLengthMetres : kLengthFeet);
}

double HeightDatumOffset() {
    return 0.0;
}

HydrostaticsDrafts& HydrostaticsSetupDrafts() {
    return TableState().drafts;
}

bool IsStabilityGridKind(int windowKind) {
    return SlotIndex(windowKind) >= 0;
}

// Returns the slot itself, so the caller can store a new window in it or set it to null. An
// unknown kind, the loading kind included, fails the check, so test with IsStabilityGridKind
// first.
TBrowserWnd*& StabilityGridSlot(int windowKind) {
    const int i = SlotIndex(windowKind);
    CORVALIND_CHECK(i >= 0, "a stability grid window kind");
    return TableState().slots[i];
}

TBrowserWnd*& FurtherStabilityGridSlot() {
    return TableState().furtherSlot;
}

namespace {

TBrowserWnd* CurrentConditionGrid() {
    const int n = CurrentLoadConditionIndex();
    return IsValidLoadConditionNumber(n) ? LoadConditionAt(n).Grid() : nullptr;
}

} // namespace

void RefreshAllStabilityTables() {
    for (TBrowserWnd* grid : TableState().slots) {
        BrowserInvalidate(grid);
    }
    BrowserInvalidate(TableState().furtherSlot);
    BrowserInvalidate(CurrentConditionGrid());
    InvalidateAllWindows();
}

void RefreshStabilityTable(int windowKind) {
    // Loading is tested first because it has no slot; it would otherwise fall through to the last
    // branch and be treated as a view number.
    if (windowKind == stability_window::loading) {
        BrowserInvalidate(CurrentConditionGrid());
    } else if (IsStabilityGridKind(windowKind)) {
        BrowserInvalidate(StabilityGridSlot(windowKind));
    } else {
        InvalidateViewContent(static_cast<std::int16_t>(windowKind), true);
    }
}

void RedrawStabilityDesignView() {
    InvalidateViewContent(static_cast<std::int16_t>(DocumentServices().views->HullViewId()), true);
}

GraphColour& GraphColourAt(int i) {
    CORVALIND_CHECK(i >= 0 && i < kGraphColours, "a graph colour 0..50");
    return TableState().colours[i];
}

std::int16_t& CalibrationGraphTank() {
    return TableState().calibrationGraphTank;
}

StabilityDrawingSwitches& StabilityDrawing() {
    return TableState().drawing;
}

StabilitySwitchSet CurrentDisplaySwitches() {
    const TTankList& m = TankModel();
    const StabilityDrawingSwitches& d = StabilityDrawing();
    // Positions here must match the indices in SetDisplaySwitches one for one. All values are
    // int32, so a swapped pair would compile and silently exchange two switches on restore.
    return {m.showIntactTanks,      m.showDamagedTanks, m.showIntactCompartments,
            m.showDamagedCompartments, m.showTankNames,   m.showTankSections,
            d.hydroSections,        d.dwl,              d.waterLines,
            d.marginLine,           d.dfPoints,         d.designEdges};
}

void SetDisplaySwitches(const StabilitySwitchSet& s) {
    TTankList& m = TankModel();
    StabilityDrawingSwitches& d = StabilityDrawing();
    m.showIntactTanks = s[0];
    m.showDamagedTanks = s[1];
    m.showIntactCompartments = s[2];
    m.showDamagedCompartments = s[3];
    m.showTankNames = s[4];
    m.showTankSections = s[5];
    d.hydroSections = s[6];
    d.dwl = s[7];
    d.waterLines = s[8];
    d.marginLine = s[9];
    d.dfPoints = s[10];
    d.designEdges = s[11];
}

void SaveDisplaySwitches() {
    // There is one snapshot, so a second save before a restore replaces the first.
    TableState().snapshot = CurrentDisplaySwitches();
}

void RestoreDisplaySwitches() {
    SetDisplaySwitches(TableState().snapshot);
}

void ResetStabilityTableState() {
    TableState() = TTableState{};
    // The generator is reset along with the state so that the next InitStabilityTableDefaults
    // draws the same colours again; without this it would continue the sequence and give different
    // ones.
    ColourDraws() = std::mt19937{};
}

void InitStabilityTableDefaults() {
    for (StageTableLayout& layout : TableState().layouts) {
        layout.transposed = 1;
    }
    HydrostaticsSetupDrafts() = HydrostaticsDrafts{};
    StabilitySettingsRecord().graphKind = 0;
    CalibrationGraphTank() = 1;
    // Records the switches as they stand now, so a restore before any later save brings back these
    // values.
    SaveDisplaySwitches();
    TableState().colours[0] = GraphColour{kLightGrey, kLightGrey, kLightGrey, 0};
    DrawGraphColours();
    StabilitySettingsRecord().showToAmidships = 1;
}
