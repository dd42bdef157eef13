// The operations on the items of the tank model.
#include "tanks/tank_list.h"

#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h" // SetTransformMatrix, TransformPoint3D
#include "foundation/check.h"
#include "foundation/string_utils.h" // Utf8Prefix
#include "tanks/damage_cases.h"
#include "tanks/tank_edits.h" // ResolveTankLinks

namespace {

// One less than the 32-byte text field a name takes in a tank file.
constexpr std::int16_t kMaxNameLength = 31;

// The kinds whose damaged permeability is used; for other kinds the reads fall back on the intact
// one.
bool DamageableKind(std::int32_t kind) {
    return kind == tank_kind::tank || kind == tank_kind::linkedTank;
}

void EmptyKeepingFlags(CurveArray& curves) {
    for (int k = 1; k <= curves.Count(); ++k) {
        ClearCurveKeepFlags(curves.At(k));
    }
}

// Zeroes the rows but keeps their number, so the table can be refilled without a new SetSize. The
// smaller of the two counts bounds the loop, so a count ahead of the array does not lead past its
// end.
void ClearRows(TTank& tank) {
    tank.calibrated = 0;
    const int rows = std::min(tank.calibrationRowCount, tank.calibrationRows.Count());
    for (int r = 1; r <= rows; ++r) {
        tank.calibrationRows.At(r) = CalibrationRow{};
    }
}

} // namespace

// Index and copying ---------------------------------------------------------------------------

bool TankIndexValid(int i) {
    // Indices are 1-based, so 0 can stand for "no item", and in an empty model no index is valid.
    return i >= 1 && i <= TankModel().count;
}

// The reference is to the slot, not to the item: after MoveTank it may show another tank. Callers
// with an unverified index test TankIndexValid first.
TTank& TankAt(int i) {
    CORVALIND_CHECK(TankIndexValid(i), "tank items are 1..TankCount()");
    return TankModel().tanks.At(i);
}

int TankCount() {
    return TankModel().count;
}

// A bad index gives the defaults of a new item, so out never keeps its earlier contents.
void GetTankCopy(TTank* out, int i) {
    if (TankIndexValid(i)) {
        AssignTank(out, TankAt(i));
    } else {
        NewTankDefaults(TankModel(), out);
    }
}

bool CalibrationRowValid(int i, int r) {
    return TankIndexValid(i) && r >= 1 && r <= TankAt(i).calibrationRowCount;
}

// Rotates the items between the two positions; the others keep their order. From 4 to 2: item 4 is
// lifted out, 3 goes to 4, 2 goes to 3, and the lifted item lands in 2. Parent links are held as
// ids and so survive the move, but indices kept by a caller may not.
void MoveTank(int from, int to) {
    if (!TankIndexValid(from) || !TankIndexValid(to) || from == to) {
        return;
    }
    TankArray& tanks = TankModel().tanks;
    // Lifted out first, because the first step of either loop overwrites this slot.
    TTank moved = std::move(tanks.At(from));
    if (to < from) {
        // Runs from the vacated slot towards the target, so an item is read before its own slot is
        // overwritten.
        for (int k = from; k > to; --k) {
            tanks.At(k) = std::move(tanks.At(k - 1));
        }
    } else {
        for (int k = from; k < to; ++k) {
            tanks.At(k) = std::move(tanks.At(k + 1));
        }
    }
    tanks.At(to) = std::move(moved);
}

// Reads ---------------------------------------------------------------------------------------

std::int32_t TankKind(int i) {
    // A bad index reads as a compartment, so the result alone does not prove that the item exists.
    return TankIndexValid(i) ? TankAt(i).kind : tank_kind::compartment;
}

std::int32_t TankId(int i) {
    return TankIndexValid(i) ? TankAt(i).id : kNoTankId;
}

std::int32_t TankParentId(int i) {
    return TankIndexValid(i) ? TankAt(i).parentId : kNoTankId;
}

std::string TankName(int i) {
    return TankIndexValid(i) ? TankAt(i).name : std::string();
}

double TankIntactPermeability(int i) {
    return TankIndexValid(i) ? TankAt(i).intactPermeability : 1.0;
}

double TankDamagedPermeability(int i) {
    if (!TankIndexValid(i)) {
        return 1.0;
    }
    const TTank& tank = TankAt(i);
    return DamageableKind(tank.kind) ? tank.damagedPermeability : tank.intactPermeability;
}

double TankEffectivePermeability(int i) {
    if (!TankIndexValid(i)) {
        return 1.0;
    }
    const TTank& tank = TankAt(i);
    // The smaller value is taken so that damage cannot raise the permeability: intact 0.60 with
    // damaged 0.95 stays 0.60. The kind is tested first, so the damage state is asked only for
    // tanks and linked tanks.
    if (DamageableKind(tank.kind) &&
        TankDamageState(DamageCases().CurrentCaseIndex(), i) != 0) {
        return std::min(tank.damagedPermeability, tank.intactPermeability);
    }
    return tank.intactPermeability;
}

double TankSpecificGravity(int i) {
    if (!TankIndexValid(i)) {
        return 1.0;
    }
    const TTank& tank = TankAt(i);
    // Slots from 1 up take their gravity from the fluid table, so a density of 1025 gives 1.025
    // and a change in the table shows at once. Fluid 0 uses the item's own stored gravity.
    if (tank.fluid >= 1 && tank.fluid < kFluidSlots) {
        return Fluid(tank.fluid).density / 1000.0;
    }
    return tank.specificGravity;
}

std::string TankFluidName(int i) {
    if (!TankIndexValid(i)) {
        return std::string();
    }
    const std::int32_t fluid = TankAt(i).fluid;
    return fluid >= 1 && fluid < kFluidSlots ? Fluid(fluid).name : std::string();
}

// On false the output is left untouched, unlike GetTankLevelGuess, which sets it to 0 first.
bool GetTankFluid(int i, std::int32_t* fluidOut) {
    if (!TankIndexValid(i)) {
        return false;
    }
    *fluidOut = TankAt(i).fluid;
    return true;
}

int TankCalibrationRowCount(int i) {
    return TankIndexValid(i) ? TankAt(i).calibrationRowCount : 0;
}

int TankSectionCount(int i) {
    return TankIndexValid(i) ? TankAt(i).sectionCount : 0;
}

namespace {

// Turns the 1-based section number into the array's 0-based index. The callers reach it only for a
// valid item, so a bad item gives 0.0 whatever k is.
double SectionValue(const TankSectionValues& values, int k) {
    CORVALIND_CHECK(k >= 1 && k <= kTankSections, "tank sections are 1..12");
    return values[static_cast<std::size_t>(k - 1)];
}

} // namespace

double TankSectionX(int i, int k) {
    return TankIndexValid(i) ? SectionValue(TankAt(i).sectionX, k) : 0.0;
}

double TankStageSectionX(int i, int k) {
    return TankIndexValid(i) ? SectionValue(TankAt(i).stageSectionX, k) : 0.0;
}

void GetTankSectionContour(TCurve* out, int i, int k) {
    if (TankIndexValid(i)) {
        CopyCurve(*out, TankAt(i).filledSections.At(k));
    } else {
        ClearCurve(*out);
    }
}

void GetTankStageSection(TCurve* out, int i, int k) {
    if (TankIndexValid(i)) {
        CopyCurve(*out, TankAt(i).stageSections.At(k));
    } else {
        ClearCurve(*out);
    }
}

bool IsNonBuoyant(int i) {
    const std::int32_t kind = TankIndexValid(i) ? TankAt(i).kind : -1;
    return kind == tank_kind::nonBuoyant || kind == tank_kind::linkedNonBuoyant;
}

bool GetTankLevelGuess(int i, double* valueOut) {
    *valueOut = 0.0;
    if (!TankIndexValid(i) || TankAt(i).levelGuessKnown == 0) {
        return false;
    }
    *valueOut = TankAt(i).levelGuess;
    return true;
}

// Setters -------------------------------------------------------------------------------------

void SetTankKind(int i, std::int32_t kind) {
    if (TankIndexValid(i)) {
        TankAt(i).kind = kind;
        // The links are resolved before the calibration is dropped, because
        // InvalidateTankCalibration finds the owner by kind and parent id.
        ResolveTankLinks();
        InvalidateTankCalibration(i);
    }
    TankModel().saved = 0;
}

void SetTankId(int i, std::int32_t id) {
    if (TankIndexValid(i)) {
        TankAt(i).id = id;
    }
}

void SetTankName(int i, const std::string& text) {
    if (!TankIndexValid(i)) {
        return;
    }
    TTank& tank = TankAt(i);
    tank.name = Utf8Prefix(text, static_cast<std::size_t>(kMaxNameLength));
    // Linked items share their owner's name, so the shortened name is copied to those carrying its
    // id. A result of -1 means that this kind has no linked counterpart, and then nothing is
    // copied.
    const std::int32_t linked = LinkedKindOf(tank.kind);
    for (int j = 1; j <= TankCount(); ++j) {
        TTank& other = TankAt(j);
        if (j != i && linked != -1 && other.kind == linked && other.parentId == tank.id) {
            other.name = tank.name;
        }
    }
    TankModel().saved = 0;
}

void SetTankIntactPermeability(int i, double v) {
    if (TankIndexValid(i)) {
        TankAt(i).intactPermeability = v;
        // The rows belong to the old permeability, so they are dropped here and at the owner of a
        // linked item.
        InvalidateTankCalibration(i);
        TankModel().saved = 0;
    }
}

void SetTankDamagedPermeability(int i, double v) {
    if (TankIndexValid(i)) {
        TankAt(i).damagedPermeability = v;
        InvalidateTankCalibration(i);
        TankModel().saved = 0;
    }
}

void SetTankFluid(int i, double sg, std::int32_t fluid) {
    if (TankIndexValid(i)) {
        TTank& tank = TankAt(i);
        tank.fluid = fluid;
        // For a table fluid sg is ignored and a fixed value stored, since TankSpecificGravity then
        // reads the table. The calibration rows are kept, unlike after a change of permeability.
        tank.specificGravity = fluid == 0 ? sg : kTableFluidGravity;
        TankModel().saved = 0;
    }
}

void SetTankCalibrationRowCount(int i, int n) {
    if (!TankIndexValid(i) || n < 0 || n > kMaxCalibrationRows) {
        return;
    }
    TTank& tank = TankAt(i);
    // The count follows only when the array was resized, so it does not run ahead of the rows that
    // exist. The calibration is dropped in either case.
    if (tank.calibrationRows.SetSize(n) != 0) {
        tank.calibrationRowCount = n;
    }
    InvalidateTankCalibration(i);
}

void SetTankLevelGuess(int i, double v) {
    if (TankIndexValid(i)) {
        TankAt(i).levelGuess = v;
        TankAt(i).levelGuessKnown = 1;
    }
}

void ResetTankLevelGuess(int i) {
    if (TankIndexValid(i)) {
        // The 0.5 is only a resting value: with the known flag at 0, GetTankLevelGuess returns
        // false and 0.0.
        TankAt(i).levelGuess = 0.5;
        TankAt(i).levelGuessKnown = 0;
    }
}

void ResetAllTankLevelGuesses() {
    for (int i = 1; i <= TankCount(); ++i) {
        ResetTankLevelGuess(i);
    }
}

// Groups and look-up --------------------------------------------------------------------------

bool FindTankById(std::int32_t id, int* indexOut) {
    bool found = false;
    for (int i = 1; i <= TankCount(); ++i) {
        if (TankAt(i).id == id) {
            *indexOut = i;
            found = true;
        }
    }
    return found;
}

// The output starts as i itself, so on false it names the item asked about. An owner must match
// both in id and in having this item's kind as its linked kind; the first match ends the search.
bool FindLinkedParent(int i, int* indexOut) {
    *indexOut = i;
    if (!TankIndexValid(i)) {
        return false;
    }
    const TTank& item = TankAt(i);
    for (int j = 1; j <= TankCount(); ++j) {
        const TTank& owner = TankAt(j);
        if (j != i && LinkedKindOf(owner.kind) == item.kind && item.parentId == owner.id) {
            *indexOut = j;
            return true;
        }
    }
    return false;
}

// Counts the tank itself plus its linked tanks. Any other kind gives 0, a linked tank included, so
// a group is reached only through its owner.
int TankGroupSize(int i) {
    if (TankKind(i) != tank_kind::tank || !TankIndexValid(i)) {
        return 0;
    }
    int size = 1;
    for (int j = 1; j <= TankCount(); ++j) {
        if (j != i && TankAt(j).kind == tank_kind::linkedTank &&
            TankAt(j).parentId == TankAt(i).id) {
            ++size;
        }
    }
    return size;
}

int TankGroupMember(int i, int n) {
    if (TankKind(i) != tank_kind::tank || !TankIndexValid(i)) {
        return 0;
    }
    if (n == 1) {
        return i;
    }
    // Member 1 is the tank itself, so the count starts at 1 and the linked tanks follow in model
    // order. For a tank at 2 with linked tanks at 1 and 5, members 1, 2, 3 are items 2, 1, 5, and
    // member 4 gives 0.
    int seen = 1;
    for (int j = 1; j <= TankCount(); ++j) {
        // The increment stands last in the condition so that only linked tanks of this owner are
        // counted.
        if (j != i && TankAt(j).kind == tank_kind::linkedTank &&
            TankAt(j).parentId == TankAt(i).id && ++seen == n) {
            return j;
        }
    }
    return 0;
}

bool TankCalibrated(int i) {
    if (!TankIndexValid(i)) {
        return false;
    }
    // A linked tank is judged by its owner's flag; if the owner is not found, it counts as
    // uncalibrated.
    if (TankAt(i).kind == tank_kind::linkedTank) {
        int owner = 0;
        return FindTankById(TankAt(i).parentId, &owner) && TankAt(owner).calibrated != 0;
    }
    return TankAt(i).calibrated != 0;
}

// True for a model without items.
bool AllTanksCalibrated() {
    for (int i = 1; i <= TankCount(); ++i) {
        if (!TankCalibrated(i)) {
            return false;
        }
    }
    return true;
}

// Needs a valid index. For a kind without a group the size is 0, so the item's own flag decides
// alone.
bool TankGroupSectionsBuilt(int i) {
    if (TankAt(i).sectionsBuilt == 0) {
        return false;
    }
    for (int n = 1; n <= TankGroupSize(i); ++n) {
        const int member = TankGroupMember(i, n);
        if (member == 0 || TankAt(member).sectionsBuilt == 0) {
            return false;
        }
    }
    return true;
}

bool AllTankSectionsBuilt() {
    for (int i = 1; i <= TankCount(); ++i) {
        if (TankAt(i).sectionsBuilt == 0) {
            return false;
        }
    }
    return true;
}

// Calibration and sections --------------------------------------------------------------------

void ClearTankCalibration(int i) {
    if (TankIndexValid(i)) {
        ClearRows(TankAt(i));
    }
}

// Also clears the owner of a linked item, because the owner's flag answers for the linked tanks
// too. Clearing an owner needs no step the other way, since they read that flag.
void InvalidateTankCalibration(int i) {
    if (!TankIndexValid(i)) {
        return;
    }
    ClearTankCalibration(i);
    int owner = 0;
    if (FindLinkedParent(i, &owner)) {
        ClearTankCalibration(owner);
    }
}

// Drops the curves and the calibration but leaves sectionLimits as they are, so the centre
// functions then work from the last extents until UpdateTankSectionExtents runs again.
void ClearTankSections(int i) {
    if (!TankIndexValid(i)) {
        return;
    }
    TTank& tank = TankAt(i);
    tank.sectionsBuilt = 0;
    InvalidateTankCalibration(i);
    for (CurveArray* curves : {&tank.filledSections, &tank.stageSections, &tank.builtSections,
                               &tank.stageLengthwiseCurves, &tank.lengthwiseCurves,
                               &tank.waterlinePoints, &tank.spareCurves}) {
        EmptyKeepingFlags(*curves);
    }
}

bool GetTankSectionExtents(int i, int k, double* x, double* yMin, double* yMax, double* zMin,
                           double* zMax) {
    if (!TankIndexValid(i) || TankAt(i).sectionsBuilt == 0 || k < 1 || k > kTankSections) {
        return false;
    }
    const TCurve& section = TankAt(i).builtSections.At(k);
    // An empty section zeroes the y and z outputs but leaves x as it was; the earlier refusal
    // touches no output. Use the values only on true.
    if (section.count < 1) {
        *yMin = *yMax = *zMin = *zMax = 0.0;
        return false;
    }
    // The limits start from the first point, not from zero, or a section lying between y 3 and 5
    // would report 0 to 5. The section's x is also taken from this point alone.
    const TCurvePoint& first = CurvePointAt(section, 1);
    *x = first.x;
    *yMin = *yMax = first.y;
    *zMin = *zMax = first.z;
    for (int p = 2; p <= section.count; ++p) {
        const TCurvePoint& point = CurvePointAt(section, p);
        *yMin = std::min(*yMin, static_cast<double>(point.y));
        *yMax = std::max(*yMax, static_cast<double>(point.y));
        *zMin = std::min(*zMin, static_cast<double>(point.z));
        *zMax = std::max(*zMax, static_cast<double>(point.z));
    }
    return true;
}

void UpdateTankSectionExtents(int i) {
    if (!TankIndexValid(i)) {
        return;
    }
    struct Extents {
        double x = 0.0, yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
    };
    Extents fore, aft, here;
    bool any = false;
    // Finds the sections of largest and smallest x whatever their order. Empty ones are skipped, a
    // single one serves as both fore and aft, and with none all limits become 0.
    for (int k = 1; k <= std::min(TankAt(i).sectionCount, kTankSections); ++k) {
        if (!GetTankSectionExtents(i, k, &here.x, &here.yMin, &here.yMax, &here.zMin,
                                   &here.zMax)) {
            continue;
        }
        if (!any || here.x > fore.x) {
            fore = here;
        }
        if (!any || here.x < aft.x) {
            aft = here;
        }
        any = true;
    }
    // The order is relied on by index: fore x, aft x, then y min, y max, z min, z max of the fore
    // section and the same four of the aft one. TankCentreX, TankCentreY and TankCentreZ must
    // change with it.
    TankAt(i).sectionLimits = {fore.x,    aft.x,    fore.yMin, fore.yMax, fore.zMin,
                               fore.zMax, aft.yMin, aft.yMax,  aft.zMin,  aft.zMax};
}

CalibrationRow GetCalibrationRow(int i, int k) {
    // An uncalibrated item reads as zeros even if its rows hold values, while SetCalibrationRow
    // writes without looking at the flag. Rows can thus be filled before the flag is set.
    if (!CalibrationRowValid(i, k) || TankAt(i).calibrated == 0) {
        return CalibrationRow{};
    }
    return TankAt(i).calibrationRows.At(k);
}

void SetCalibrationRow(int i, int k, const CalibrationRow& values) {
    if (CalibrationRowValid(i, k)) {
        TankAt(i).calibrationRows.At(k) = values;
    }
}

// The sort routines take only row numbers, so sortTank must name the item before they are used.
// The item must also be calibrated: otherwise the keys are all 0 and a swap writes back zero rows.
double CalibrationSortKey(int n) {
    return GetCalibrationRow(TankModel().sortTank, n).sounding;
}

void CalibrationSortSwap(int n, int m) {
    const int i = TankModel().sortTank;
    const CalibrationRow first = GetCalibrationRow(i, n);
    SetCalibrationRow(i, n, GetCalibrationRow(i, m));
    SetCalibrationRow(i, m, first);
}

namespace {

// The calibrated fluid centre of row 1, or nothing.
bool CalibratedCentre(int i, Point3D* centre) {
    // The flag is tested here because the zeros of an uncalibrated row would pass for a centre at
    // the origin. It is the item's own flag, not the owner's.
    if (!CalibrationRowValid(i, 1) || TankAt(i).calibrated == 0) {
        return false;
    }
    const CalibrationRow row = GetCalibrationRow(i, 1);
    *centre = Point3D{row.centreX, row.centreY, row.centreZ};
    return true;
}

// Here fore and aft are the indices at which a min, max pair starts. Pairs 2 to 6 and 1 to 3 have
// midpoints 4 and 2, giving 3.
double MeanOfPairs(const std::array<double, 10>& limits, int fore, int aft) {
    const double foreMid = (limits[static_cast<std::size_t>(fore)] +
                            limits[static_cast<std::size_t>(fore + 1)]) / 2.0;
    const double aftMid = (limits[static_cast<std::size_t>(aft)] +
                           limits[static_cast<std::size_t>(aft + 1)]) / 2.0;
    return (foreMid + aftMid) / 2.0;
}

} // namespace

// Without calibration the centre is the middle of the section limits, so the index must be valid
// and UpdateTankSectionExtents must have run. The y and z versions work alike.
double TankCentreX(int i) {
    Point3D centre;
    if (CalibratedCentre(i, &centre)) {
        return centre.x;
    }
    const std::array<double, 10>& limits = TankAt(i).sectionLimits;
    return (limits[0] + limits[1]) / 2.0;
}

double TankCentreY(int i) {
    Point3D centre;
    // The y pairs start at 2 for the fore section and at 6 for the aft one.
    return CalibratedCentre(i, &centre) ? centre.y : MeanOfPairs(TankAt(i).sectionLimits, 2, 6);
}

double TankCentreZ(int i) {
    Point3D centre;
    // The z pairs start at 4 and 8.
    return CalibratedCentre(i, &centre) ? centre.z : MeanOfPairs(TankAt(i).sectionLimits, 4, 8);
}

// Shared numeric routines ---------------------------------------------------------------------

Point3D StageVerticalDirection(const double matrix[16]) {
    // Replaces the current transform and does not restore it, so a caller that needs the former
    // one must set it again.
    SetTransformMatrix(matrix);
    const Point3D up = TransformPoint3D(0.0, 0.0, 1.0);
    const Point3D origin = TransformPoint3D(0.0, 0.0, 0.0);
    // Subtracting the transformed origin removes the shift: a pure move by (5, 0, 2) gives (5, 0,
    // 3) less (5, 0, 2), that is (0, 0, 1). The length is not normalised, so a scale in the matrix
    // remains.
    return Point3D{up.x - origin.x, up.y - origin.y, up.z - origin.z};
}

// Follows the line through centre along direction to height z0, beyond p and q if need be. With
// centre x 10, z 4, direction x 1, z 2 and z0 6, p is at x 9, z 2 and q at x 11, z 6, giving 9 + 2
// * 4 / 4 = 11.
double XAtLevel(double z0, const Point3D& centre, const Point3D& direction) {
    const Point3D p{centre.x - direction.x, centre.y - direction.y, centre.z - direction.z};
    const Point3D q{centre.x + direction.x, centre.y + direction.y, centre.z + direction.z};
    // A level line has no single crossing and would divide by zero; the result is then 0.0, not
    // the centre's x.
    if (q.z == p.z) {
        return 0.0;
    }
    return p.x + (q.x - p.x) * (z0 - p.z) / (q.z - p.z);
}

// The comparison is strict: a difference equal to the tolerance is not near, and a tolerance of 0
// makes even equal values fail.
bool NearlyEqual(double a, double b, double tolerance) {
    return std::fabs(a - b) < tolerance;
}
