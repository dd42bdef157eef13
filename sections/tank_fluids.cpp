// Tank fluid properties and calibration.
#include "sections/tank_fluids.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/display_units.h"
#include "foundation/foundation_services.h" // ProgressTick
#include "sections/section_integration.h"
#include "sections/section_pieces.h"
#include "sections/section_properties.h"
#include "sections/stage_matrices.h"
#include "sections/stage_records.h"

namespace {

// Calibration rows filled above this share are stored with no free-surface moment. The second row,
// aimed at 0.9799, stays below it and keeps its moment.
constexpr double kFullRowFraction = 0.9825;
// The same cut-off inside a level search. It has to stay above the second row's target plus its
// tolerance, 0.9799 + 0.0001 = 0.98, or that row would lose its moment before it is stored.
constexpr double kFullSearchFraction = 0.98005;
// Compared with the amount as given, so it is a fraction or a volume depending on the caller's
// byVolume.
constexpr double kEmptyAmount = 0.00001;
constexpr double kNearlyFull = 0.999;
constexpr double kRowTwoFraction = 0.9799;
constexpr double kLastRowFraction = 0.01;
constexpr double kCalibrationTolerance = 0.0001;
constexpr int kStepsPerTank = 26;
constexpr double kFoot = 0.3048;
// Both step tables must rise and hold the same number of entries: CalibrationStep takes the first
// step that fits and uses this table's size for either one.
constexpr double kMetricSteps[] = {0.01, 0.02, 0.025, 0.05, 0.1, 0.2, 0.25,
                                   0.5,  0.75, 1.0,   2.0,  2.5, 5.0};
constexpr double kImperialSteps[] = {0.1, 0.2, 0.25, 0.5, 1.0,  1.5, 2.0,
                                     2.5, 3.0, 5.0,  7.5, 10.0, 15.0};

// Lets a section without a contour go through the integrators as a curve with no points; the one
// static curve makes the returned reference outlive the call.
const TCurve& OrEmpty(const TCurve* c) {
    static const TCurve empty;
    return c != nullptr ? *c : empty;
}

// Every member turned into stage position, cut at the level when cut is set.
void BuildMemberSections(int tank, double level, bool cut) {
    // Linked tanks are handled as members of one tank, so a single level cuts them together. The
    // sections stay in that state until the next build, and the Cut functions below read whatever
    // was built last.
    TSectionSeams& s = SectionServices();
    const TStageMatrices& m = StageMatrices();
    for (int k = 1; k <= s.tanks->TankMemberCount(tank); ++k) {
        s.tanks->UpdateTankStageSections(s.tanks->TankMember(tank, k), level, m.stage, m.untrim,
                                         m.trimSink, 0, cut ? 1 : 0);
    }
}

int SectionCount(int tank) {
    // Keeps a count from the tank service within what the section tables are sized for, and turns
    // a negative one into no sections.
    return std::clamp(SectionServices().tanks->TankSectionCount(tank), 0, kMaxHullSections);
}

double Fraction(double volume, double full) {
    return full != 0.0 ? volume / full : 0.0;
}

} // namespace

Point3D UnheelPoint(const Point3D& point) {
    return TransformByStageMatrix(StageMatrices().unheel, point);
}

namespace {

// Volume, centre and (unless skipped) free-surface moment of the members' sections as they
// were last cut.
void CutTankProperties(int tank, TTankCalibrationRow* row, bool skip) {
    TSectionSeams& s = SectionServices();
    *row = TTankCalibrationRow{};
    // Declared outside the loop so that the members are integrated into one surface and one body
    // of fluid, giving a common centroid.
    TWaterplaneIntegrals surface;
    TVolumeIntegrals fluid;
    for (int k = 1; k <= s.tanks->TankMemberCount(tank); ++k) {
        const int m = s.tanks->TankMember(tank, k);
        const int n = SectionCount(m);
        TSectionTable volume;
        TWaterlineTable waterline;
        // When skipped, the surface area stays zero and the moment below is left at zero.
        if (!skip) {
            TabulateSections(
                n,
                [&](int i) -> const TCurve& {
                    return OrEmpty(s.tanks->TankStageSectionContour(m, i));
                },
                false, &volume, &waterline);
            waterline.mode = integration_mode::contents;
            waterline.tank = m;
            IntegrateWaterplane(&surface, waterline);
        }
        // Fills the same two tables again from the other set of contours, so the waterplane must
        // be integrated before this point.
        TabulateSections(
            n, [&](int i) -> const TCurve& { return OrEmpty(s.tanks->TankSectionContour(m, i)); },
            false, &volume, &waterline);
        volume.mode = integration_mode::contents;
        volume.tank = m;
        IntegrateSectionVolume(&fluid, volume);
    }
    if (surface.area != 0.0) {
        // Moves the second moment from the centreline axis to the surface's own centroid. With
        // area 10, moment 20 and second moment 50, yF is 2 and the result is 50 - 4 * 10 = 10.
        const double yF = surface.transverseMoment / surface.area;
        const double area = std::fabs(surface.area);
        row->freeSurfaceMoment = std::fabs(surface.transverseSecondMoment - yF * yF * area);
    }
    // With no fluid volume the division is skipped, and the origin is what goes through the unheel
    // matrix below.
    Point3D centre{0.0, 0.0, 0.0};
    if (fluid.volume != 0.0) {
        centre =
            Point3D{fluid.longitudinalMoment / fluid.volume, fluid.transverseMoment / fluid.volume,
                    fluid.verticalMoment / fluid.volume};
        row->volume = std::fabs(fluid.volume);
    }
    centre = UnheelPoint(centre);
    row->centreX = centre.x;
    row->centreY = centre.y;
    row->centreZ = centre.z;
}

// The members' sections as last cut, by plain trapezoids.
double CutTankVolume(int tank) {
    TSectionSeams& s = SectionServices();
    double volume = 0.0;
    for (int k = 1; k <= s.tanks->TankMemberCount(tank); ++k) {
        const int m = s.tanks->TankMember(tank, k);
        // Permeability belongs to the member, so each linked tank's strips are scaled by its own
        // value before they are added.
        const double mu = s.tanks->TankIntactPermeability(m);
        const int n = SectionCount(m);
        // Areas are carried from strip to strip, so each section is measured once. A member with
        // no section or a single one adds nothing.
        double a0 = n >= 1 ? SignedSectionArea(OrEmpty(s.tanks->TankSectionContour(m, 1))) : 0.0;
        for (int i = 2; i <= n; ++i) {
            const double a1 = SignedSectionArea(OrEmpty(s.tanks->TankSectionContour(m, i)));
            volume += mu * TrapezoidStrip(a0 + a1, s.tanks->TankSectionX(m, i - 1),
                                          s.tanks->TankSectionX(m, i));
            a0 = a1;
        }
    }
    return volume;
}

// The search from level c; cut when the sections are already cut at c. Each step cuts once,
// and the row is integrated from the last cut when the search ended on it.
void SearchTankLevel(int tank, double top, double bottom, double c, bool cut, double target,
                     double full, double tol, TTankCalibrationRow* row, bool skip) {
    // The bracket starts as full at the top and empty at the bottom. Stage z grows downwards, so
    // upperLevel is numerically the smaller of the two levels.
    double upperFraction = 1.0, upperLevel = top;
    double lowerFraction = 0.0, lowerLevel = bottom;
    for (int counter = 1; counter <= kTankSearchIterations; ++counter) {
        // The flag tells whether the sections match c. It saves a cut when the caller has already
        // made one at the first level.
        if (!cut) {
            BuildMemberSections(tank, c, true);
            cut = true;
        }
        const double phi = Fraction(CutTankVolume(tank), full);
        // Negated so that a fraction that is not a number also ends the search.
        if (!(std::fabs(target - phi) > tol)) {
            break;
        }
        if (phi > target) {
            upperFraction = phi;
            upperLevel = c;
        } else {
            lowerFraction = phi;
            lowerLevel = c;
        }
        // Equal bracket fractions give no slope: bisect.
        double t = upperFraction != lowerFraction
                       ? (target - lowerFraction) / (upperFraction - lowerFraction)
                       : 0.5;
        // From the fourth pass an estimate close to a bracket end is pulled inwards, so that
        // interpolation cannot creep along one side of a strongly curved tank: 0.99 becomes 0.95,
        // 0.9 becomes 0.75 and 0.1 becomes 0.25.
        if (counter >= 4) {
            if (t > 0.98) {
                t = 0.95;
            } else if (t < 0.02) {
                t = 0.05;
            } else if (t > 0.85) {
                t = 0.75;
            } else if (t < 0.15) {
                t = 0.25;
            }
        }
        // With top 2, bottom 10 and target 0.5, a fraction of 0.8 at level 4 gives t = 0.5 / 0.8 =
        // 0.625, and the next level is 10 - 6 * 0.625 = 6.25.
        c = lowerLevel + (upperLevel - lowerLevel) * t;
        // The min and max are needed because the lower level has the larger z; clamp requires its
        // bounds in order.
        c = std::clamp(c, std::min(upperLevel, lowerLevel), std::max(upperLevel, lowerLevel));
        cut = false;
    }
    // When the passes run out, c has just been moved and the sections still belong to the level
    // before it. Cutting again keeps the row's properties and its sounding at one level.
    if (!cut) {
        BuildMemberSections(tank, c, true);
    }
    // This volume comes from the full integration, not the trapezoids that steered the search, so
    // the fraction is worked out afresh and tested against the target again below.
    CutTankProperties(tank, row, skip);
    row->sounding = bottom - c;
    row->ullage = c - top;
    row->fillFraction = Fraction(row->volume, full);
    if (row->fillFraction > kFullSearchFraction) {
        row->freeSurfaceMoment = 0.0;
    }
    // The level is kept as a share of the height, so it can start a later search in another stage
    // position. Level 6.25 between top 2 and bottom 10 is stored as 0.46875. A search that missed
    // its target leaves the old guess alone.
    if (std::fabs(target - row->fillFraction) < tol && top != bottom) {
        SectionServices().tanks->SetTankLevelGuess(tank, (c - bottom) / (top - bottom));
    }
}

} // namespace

void TankPropertiesAtLevel(int tank, double level, TTankCalibrationRow* row, bool skip) {
    BuildMemberSections(tank, level, true);
    CutTankProperties(tank, row, skip);
}

double TankVolumeAtLevel(int tank, double level) {
    // Cuts the real member sections, so they are left cut at this level afterwards.
    BuildMemberSections(tank, level, true);
    return CutTankVolume(tank);
}

void FindTankLevelForFill(int tank, double top, double bottom, double c, double target, double full,
                          double tol, TTankCalibrationRow* row, bool skip) {
    SearchTankLevel(tank, top, bottom, c, false, target, full, tol, row, skip);
}

namespace {

// The first level fraction of a search for the target, from the calibration rows.
double LevelFractionFromRows(int tank, double target) {
    TSectionSeams& s = SectionServices();
    const int n = s.tanks->TankCalibrationRowCount(tank);
    if (n < 1) {
        return 0.0;
    }
    // The first row is taken as the full tank and the rows are expected in falling order of fill;
    // its sounding is the depth that the result is scaled by.
    const TTankCalibrationRow first = s.tanks->TankCalibrationRow(tank, 1);
    TTankCalibrationRow upper = first;
    TTankCalibrationRow lower; // sounding and fraction 0
    // Stops at the first row below the target, leaving the two rows around it. If no row is below,
    // the zero row serves as the lower end.
    for (int w = 2; w <= n; ++w) {
        const TTankCalibrationRow r = s.tanks->TankCalibrationRow(tank, w);
        if (r.fillFraction >= target) {
            upper = r;
        } else {
            lower = r;
            break;
        }
    }
    if (first.sounding == 0.0) {
        return 0.0; // no depth to scale by: start at the bottom
    }
    // With rows of fraction 1, 0.6 and 0.2 at soundings 8, 5 and 2, a target of 0.4 gives 2 + 3 *
    // 0.2 / 0.4 = 3.5, returned as 3.5 / 8 = 0.4375.
    const double span = upper.fillFraction - lower.fillFraction;
    const double sounding = span != 0.0 ? lower.sounding + (upper.sounding - lower.sounding) *
                                                               (target - lower.fillFraction) / span
                                        : lower.sounding;
    return sounding / first.sounding;
}

// A tank's stage extent as its last uncut build found it, with the stage matrix it was found in.
struct TExtentMemo {
    // Stays false in slots added by a resize for tanks whose extent has not been stored yet.
    bool set = false;
    TStageMatrix stage;
    double top = 0.0, bottom = 0.0;
};

// One list for the whole run, indexed by tank number less one. An entry is not dropped when a tank
// changes; CutAtRememberedExtent checks it against the section heights instead.
std::vector<TExtentMemo>& ExtentMemos() {
    static std::vector<TExtentMemo> memos;
    return memos;
}

// Compares exactly, without a tolerance: the slightest change of heel, trim or sinkage in the
// matrix makes a remembered extent unusable.
bool SameMatrix(const TStageMatrix& a, const TStageMatrix& b) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (a.m[r][c] != b.m[r][c]) {
                return false;
            }
        }
    }
    return true;
}

// A member open to the sea has its stage sections clipped by the sea even uncut, so their
// extent is not the one the sections' heights give.
bool AnyMemberDamaged(int tank) {
    TSectionSeams& s = SectionServices();
    for (int k = 1; k <= s.tanks->TankMemberCount(tank); ++k) {
        if (s.tanks->TankDamaged(s.tanks->TankMember(tank, k))) {
            return true;
        }
    }
    return false;
}

void RememberExtent(int tank, double top, double bottom) {
    // Rejects numbers outside the tank list before they can index or grow the memo list.
    if (tank < 1 || tank > SectionServices().tanks->TankCount()) {
        return;
    }
    std::vector<TExtentMemo>& memos = ExtentMemos();
    if (memos.size() < static_cast<std::size_t>(tank)) {
        memos.resize(static_cast<std::size_t>(tank));
    }
    memos[tank - 1] = TExtentMemo{true, StageMatrices().stage, top, bottom};
}

// With the tank's extent remembered in the current stage: cuts the members at the level lf of
// that extent and answers true when the sections' heights before the cut span the same extent
// (which the uncut build would find), with the extent and the level. Otherwise false, the
// sections possibly cut.
bool CutAtRememberedExtent(int tank, double lf, double* top, double* bottom, double* level) {
    TSectionSeams& s = SectionServices();
    const std::vector<TExtentMemo>& memos = ExtentMemos();
    if (tank < 1 || static_cast<std::size_t>(tank) > memos.size() || !memos[tank - 1].set ||
        !SameMatrix(memos[tank - 1].stage, StageMatrices().stage) || AnyMemberDamaged(tank)) {
        return false;
    }
    const TExtentMemo memo = memos[tank - 1];
    *level = memo.bottom + (memo.top - memo.bottom) * lf;
    // Cutting straight away replaces an uncut build followed by a cut, which is the saving the
    // memo exists for.
    BuildMemberSections(tank, *level, true);
    // The first section seeds both limits, so the starting zeros cannot pass for real heights.
    bool any = false;
    double zMin = 0.0, zMax = 0.0;
    for (int k = 1; k <= s.tanks->TankMemberCount(tank); ++k) {
        const int m = s.tanks->TankMember(tank, k);
        for (int i = 1; i <= SectionCount(m); ++i) {
            const double a = s.tanks->TankSectionTopZ(m, i);
            const double b = s.tanks->TankSectionBottomZ(m, i);
            zMin = any ? std::min(zMin, a) : a;
            zMax = any ? std::max(zMax, b) : b;
            any = true;
        }
    }
    // Exact equality again: a tank reshaped since the memo was stored gives other heights and is
    // refused. The caller must then rebuild uncut, as TankFillState does.
    if (zMin != memo.top || zMax != memo.bottom) {
        return false;
    }
    *top = zMin;
    *bottom = zMax;
    return true;
}

} // namespace

int TankFillState(int tank, double amount, bool byVolume, TTankCalibrationRow* row) {
    TSectionSeams& s = SectionServices();
    if (s.tanks->TankKind(tank) != kPlainTank) {
        return 0;
    }
    const bool built = s.tanks->EnsureTankBuilt(tank);
    const bool calibrated = s.tanks->TankCalibrated(tank);
    double full = calibrated ? s.tanks->TankFullVolume(tank) : 0.0;
    // A calibrated tank's search starts from a level fraction known before its extent.
    const bool searched = calibrated && full != 0.0 && !(amount < kEmptyAmount) &&
                          !(!byVolume && amount > kNearlyFull) && !(byVolume && amount >= full);
    // The searched flag above repeats, negated, the tests of the empty, nearly full and full
    // branches below, so the two sets must be changed together. Otherwise a search could start
    // without its level fraction.
    double lf = 0.0;
    // A level stored by an earlier search is preferred; the calibration rows are read when there
    // is none.
    if (searched && !s.tanks->GetTankLevelGuess(tank, &lf)) {
        lf = LevelFractionFromRows(tank, byVolume ? amount / full : amount);
    }
    double top = 0.0, bottom = 0.0, level = 0.0;
    const bool cut = searched && built && CutAtRememberedExtent(tank, lf, &top, &bottom, &level);
    if (!cut) {
        // The uncut build is needed to read the whole extent, since cut sections would reach just
        // to the fluid level.
        BuildMemberSections(tank, 0.0, false);
        s.tanks->TankStageZRange(tank, &top, &bottom);
        if (!AnyMemberDamaged(tank)) {
            RememberExtent(tank, top, bottom);
        }
        level = bottom + (top - bottom) * lf;
    }
    // Without a calibration the full volume is measured by cutting at the top. The row serves as
    // scratch space here and is cleared afterwards.
    if (!calibrated) {
        TankPropertiesAtLevel(tank, top, row, true);
        full = row->volume;
    }
    *row = TTankCalibrationRow{};
    // The tank's own centre stands for the fluid when it is empty or full; a search replaces it
    // with the centre it integrates.
    const Point3D centre = s.tanks->TankCentre(tank);
    row->centreX = centre.x;
    row->centreY = centre.y;
    row->centreZ = centre.z;
    row->fillFraction = 1.0;
    if (full == 0.0) {
        row->fillFraction = byVolume ? 0.0 : amount;
        row->centreX = row->centreY = row->centreZ = 0.0;
    } else if (amount < kEmptyAmount) {
        row->fillFraction = byVolume ? 0.0 : amount;
        // An empty tank's ullage is its whole depth and its sounding stays 0. The cut at the
        // bottom brings the member sections into line with that.
        row->ullage = bottom - top;
        BuildMemberSections(tank, bottom, true);
    } else if (!byVolume && amount > kNearlyFull) {
        // A fraction such as 0.9995 is reported back unchanged, while volume and sounding are
        // those of the full tank.
        row->fillFraction = amount;
        row->volume = full;
        row->sounding = bottom - top;
    } else if (byVolume && amount >= full) {
        row->fillFraction = 1.0;
        row->volume = full;
        row->sounding = bottom - top;
    } else {
        // A tighter tolerance applies while the equilibrium iteration flag is set, at the price of
        // more cuts for each search.
        const double tol = StageModule().equilibrium.iterationFlag != 0 ? 0.0001 : 0.001;
        if (!searched) { // uncalibrated: the search starts at the stored level or the bottom
            s.tanks->GetTankLevelGuess(tank, &lf);
            level = bottom + (top - bottom) * lf;
        }
        // A volume is turned into a fraction because the search works in fractions. The free
        // surface is skipped, so the row's moment stays 0 in this function.
        SearchTankLevel(tank, top, bottom, level, cut, byVolume ? amount / full : amount, full,
                        tol, row, true);
    }
    const Point3D fluidCentre{row->centreX, row->centreY, row->centreZ};
    s.tanks->SetTankCentroidInStage(tank, fluidCentre, StageMatrices().stage);
    return 1;
}

double CalibrationStep(double depth, bool metric) {
    const double* steps = metric ? kMetricSteps : kImperialSteps;
    const double unit = metric ? 1.0 : kFoot;
    const int count = static_cast<int>(std::size(kMetricSteps));
    for (int s = 0; s < count; ++s) {
        // A metric depth of 3 passes 0.1, which reaches 2.6, and takes 0.2, which reaches 5.2.
        // Imperial steps are converted first, so the depth and the result stay in metres.
        if (depth <= kStepsPerTank * steps[s] * unit) {
            return steps[s] * unit;
        }
    }
    // Depths beyond 26 of the largest steps, 130 m in metric, still get that step and therefore
    // more than 26 of them.
    return steps[count - 1] * unit;
}

void CalibrateTank(int tank) {
    TSectionSeams& s = SectionServices();
    if (s.tanks->TankKind(tank) != kPlainTank || s.tanks->TankDamaged(tank) ||
        !s.tanks->EnsureTankBuilt(tank)) {
        return;
    }
    BuildMemberSections(tank, 0.0, false);
    double top = 0.0, bottom = 0.0;
    // A tank without height has no levels to tabulate, and its step count would be meaningless.
    if (!s.tanks->TankStageZRange(tank, &top, &bottom) || top == bottom) {
        return;
    }
    FoundationServices().ProgressTick();
    const double depth = bottom - top;
    const double step = CalibrationStep(depth, IsMetricLengthUnit() != 0);
    // Rounds the steps up and adds two rows. Depth 3 with step 0.2 gives 15 + 2 = 17 rows: the
    // full one, the 0.9799 one, soundings 2.8 down to 0.2 in rows 3 to 16, and the 0.01 one.
    const int n = static_cast<int>(depth / step + 0.99999) + 2;
    if (!s.tanks->SetTankCalibrationRowCount(tank, n)) {
        return; // the old table stays
    }
    const int rows = s.tanks->TankCalibrationRowCount(tank);
    // Set by the first row, cut at the top, and used by the rest as the volume their fractions
    // refer to, so the loop must start there.
    double full = 0.0;
    double level = top;
    for (int w = 1; w <= rows; ++w) {
        TTankCalibrationRow row;
        // These two rows are placed by fill instead of sounding, so their levels have to be
        // searched for. The row count test keeps a one-row table from searching before the full
        // volume is known.
        const bool searched = w == 2 || (w == rows && rows > 1);
        if (w == 1) {
            level = top;
        } else if (w == 2) {
            // The height share is just a first guess, exact for a tank with upright walls.
            level = bottom + (top - bottom) * kRowTwoFraction;
        } else if (w == rows) {
            level = bottom + (top - bottom) * kLastRowFraction;
        } else {
            level = bottom - (n - w) * step;
        }
        if (searched) {
            const double target = w == 2 ? kRowTwoFraction : kLastRowFraction;
            FindTankLevelForFill(tank, top, bottom, level, target, full, kCalibrationTolerance,
                                 &row, false);
        } else {
            TankPropertiesAtLevel(tank, level, &row, false);
            // TankPropertiesAtLevel leaves sounding and ullage at 0, so they are filled in here; a
            // searched row already has them.
            row.sounding = bottom - level;
            row.ullage = level - top;
        }
        if (w == 1) {
            full = row.volume;
        }
        row.fillFraction = Fraction(row.volume, full);
        if (row.fillFraction > kFullRowFraction) {
            row.freeSurfaceMoment = 0.0;
        }
        s.tanks->SetTankCalibrationRow(tank, w, row);
    }
    s.tanks->UpdateCalibratedFlag(tank);
    s.tanks->SortCalibrationRows(tank);
    // Leaves the members whole again instead of clipped at the last row's level.
    BuildMemberSections(tank, level, false);
}
