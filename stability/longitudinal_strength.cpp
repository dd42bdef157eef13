/*
 * Computes the longitudinal strength of the hull: weight and buoyancy along its length, their
 * difference integrated once to shear and again to bending moment, and stress where a section
 * modulus is known. ComputeLongitudinalStrength runs the steps, and their order matters:
 * calculation points first, then tank loads and their scales, buoyancy, contact reactions,
 * integration and the closing of the curves. The steps hand data on through StrengthResults and a
 * private work record, which are shared and overwritten by each run. Positions and tanks count
 * from 1, and distributed loads are handled as trapezoids clipped to the segments between
 * neighbouring points.
 */
#include "stability/longitudinal_strength.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "foundation/foundation_services.h"
#include "geometry/curve.h"
#include "sections/hull_section_set.h"
#include "sections/section_properties.h"
#include "sections/section_services.h"
#include "sections/stage_records.h"
#include "stability/strength_limits.h"
#include "tanks/damage_cases.h"
#include "tanks/load_conditions.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"

namespace {

constexpr double kNearPoint = 0.01;        // closer positions are one calculation point
// Just above kNearPoint, so a point placed this far from a boundary is not dropped as a duplicate
// of it: 0.011 against 0.01. A load that jumps at the boundary then changes within a very short
// segment.
constexpr double kBoundaryOffset = 0.011;  // points either side of a tank or contact boundary
constexpr double kShortExtent = 1e-6;      // a weight item shorter than this is widened
constexpr double kItemWidening = 0.05;     // at each end
constexpr double kShortContact = 0.1;      // a contact not longer than this is made 0.1 long
constexpr double kNoTotal = 1e-5;          // below this a segment's centre is its midpoint

// The centre need not lie midway between the ends; the intensities at the two ends are chosen so
// that it comes out right.
struct TWeightItem {
    double weight = 0.0;
    double lcg = 0.0;
    double aft = 0.0, fwd = 0.0;
};

// Per computation: the tanks' weight scale (item weight over full contents), and the contact
// reactions.
struct TStrengthWork {
    // Indexed by tank number, so element 0 is unused.
    std::vector<double> tankScale;
    std::array<double, 2> reaction{};
};

TStrengthWork& Work() {
    static TStrengthWork work;
    return work;
}

double X(int i) {
    return StrengthResults().positions.At(i);
}

double WaterDensity() {
    return SectionServices().tanks->SeaWaterDensity();
}

bool TankDamagedNow(int t) {
    const TDamageCaseList& cases = DamageCases();
    const int c = cases.CurrentCaseIndex();
    // A case index outside 1 to the number of cases means the intact ship, in which no tank counts
    // as damaged.
    return c >= 1 && c <= cases.CaseCount() && TankDamageState(c, t) != 0;
}

bool AnyTankDamaged() {
    for (int t = 1; t <= TankCount(); ++t) {
        if (TankDamagedNow(t)) {
            return true;
        }
    }
    return false;
}

bool TankCarriesWeight(int t) {
    const std::int32_t kind = TankKind(t);
    return (kind == tank_kind::tank || kind == tank_kind::linkedTank) && !TankDamagedNow(t);
}

// Area times permeability, times the fluid's density for an intact tank.
double TankSectionLoad(int t, int k) {
    TCurve contour;
    GetTankSectionContour(&contour, t, k);
    double load = std::fabs(SectionProperties(contour, false).area) * TankEffectivePermeability(t);
    if (!TankDamagedNow(t)) {
        load *= TankSpecificGravity(t) * 1000.0;
    }
    return load;
}

// The smaller of the two counts, so that a pair j, j + 1 is present in both arrays even if one of
// them could not be given its full size.
int TankStationCount(int t) {
    return std::min(StrengthResults().tankStations.At(t).Count(),
                    StrengthResults().tankLoads.At(t).Count());
}

// Cross-section pair j, j + 1 of tank t as a distribution with aft < fwd (scaled loads).
struct TPiece {
    double aft, fwd, w0, w1;
};
TPiece TankPiece(int t, int j, double scale) {
    const RealArray& p = StrengthResults().tankStations.At(t);
    const RealArray& l = StrengthResults().tankLoads.At(t);
    TPiece piece{p.At(j), p.At(j + 1), l.At(j) * scale, l.At(j + 1) * scale};
    // Sections may be stored from forward to aft. The loads change places with the positions, as
    // clipping and area need a positive length.
    if (piece.aft > piece.fwd) {
        std::swap(piece.aft, piece.fwd);
        std::swap(piece.w0, piece.w1);
    }
    return piece;
}

double TankTotal(int t, double scale) {
    double total = 0.0;
    for (int j = 1; j < TankStationCount(t); ++j) {
        const TPiece piece = TankPiece(t, j, scale);
        total += TrapezoidArea(piece.w0, piece.w1, piece.fwd - piece.aft);
    }
    return total;
}

// A tank counts with its load item's weight: each tank of a group gets the scale that makes
// the group's full contents weigh what the item does; no item, no weight.
void ScaleTankLoads() {
    const int tanks = TankCount();
    TStrengthWork& work = Work();
    // Starting from zero makes each skipped tank weightless and removes the scales of an earlier
    // run.
    work.tankScale.assign(static_cast<std::size_t>(tanks) + 1, 0.0);
    LoadCondition& condition = CurrentLoadCondition();
    for (int t = 1; t <= tanks; ++t) {
        if (!TankCarriesWeight(t)) {
            continue;
        }
        int owner = t;
        // A linked tank has its load looked up under its parent; without a parent it stays
        // weightless.
        if (TankKind(t) == tank_kind::linkedTank && !FindLinkedParent(t, &owner)) {
            continue;
        }
        int row = 0;
        if (!condition.IsInUse() || !condition.FindTankItem(TankId(owner), &row)) {
            continue;
        }
        double full = 0.0;
        for (int m = 1; m <= std::max(TankGroupSize(owner), 1); ++m) {
            const int member = TankGroupSize(owner) > 0 ? TankGroupMember(owner, m) : owner;
            // Damaged members are left out of the full contents, so the item's whole weight falls
            // on the others. If the tank of 200 in the example above is damaged, the other gets
            // the scale 300 / 400 = 0.75.
            if (member >= 1 && member <= tanks && TankCarriesWeight(member)) {
                full += TankTotal(member, 1.0);
            }
        }
        if (full > 0.0) {
            work.tankScale[static_cast<std::size_t>(t)] = condition.Row(row).weight / full;
        }
    }
}

double TankScale(int t) {
    const std::vector<double>& scale = Work().tankScale;
    return t >= 1 && static_cast<std::size_t>(t) < scale.size() ? scale[static_cast<std::size_t>(t)]
                                                               : 0.0;
}

std::vector<TWeightItem> WeightItems() {
    std::vector<TWeightItem> items;
    LoadCondition& condition = CurrentLoadCondition();
    if (!condition.IsInUse()) {
        return items;
    }
    for (int r = 1; r <= condition.ItemCount(); ++r) {
        const LoadItem& item = condition.Row(r);
        // Tank rows are skipped because their weight enters through the scaled tank sections, and
        // total rows because they would count the other rows again.
        if (item.isTank != 0 || item.excluded != 0 || LoadCondition::IsCommentName(item.name) ||
            condition.IsTotalRow(r)) {
            continue;
        }
        // The extents are distances from the centre of gravity, turned here into positions along
        // the hull.
        TWeightItem w{item.quantity * item.weight, item.lcg, item.lcg - item.aftExtent,
                      item.lcg + item.forwardExtent};
        // A point weight has no length to spread over, and the intensities divide by the length.
        // An item at 30 with no extents becomes 29.95 to 30.05.
        if (w.fwd - w.aft < kShortExtent) {
            w.aft -= kItemWidening;
            w.fwd += kItemWidening;
        }
        items.push_back(w);
    }
    return items;
}

// Contact k carries a reaction: contact 1 in either grounding mode, contact 2 only in mode 2.
bool ContactActive(int k) {
    const std::int32_t mode = StageModule().grounding.mode;
    return (mode == 1 && k == 1) || (mode == 2 && (k == 1 || k == 2));
}

void InsertContactPoints(int k) {
    double aft = 0.0, fwd = 0.0;
    GroundingContactExtent(k, &aft, &fwd);
    if (fwd - aft <= kShortContact) {
        // The forward end is set first because it is derived from the aft value that the next line
        // changes. A contact of no length at 20 becomes 19.95 to 20.05.
        fwd = aft + kItemWidening;
        aft -= kItemWidening;
    }
    // Each end gets a point on it and one on either side, so the jump of the contact load is
    // confined to short segments.
    for (double x : {aft - kBoundaryOffset, aft, aft + kBoundaryOffset, fwd - kBoundaryOffset, fwd,
                     fwd + kBoundaryOffset}) {
        InsertStrengthPoint(x, "");
    }
}

// The order decides which name survives, since a point too near an existing one is dropped with
// its name. Stations go first and strength limits second; the points after them have no names. A
// limit at the position of a station therefore leaves the station's name in place.
void InsertCalculationPoints(const std::vector<TWeightItem>& items) {
    for (int i = 1; i <= StationCount(); ++i) {
        InsertStrengthPoint(StationPosition(i), GetStationName(i));
    }
    for (int i = 1; i <= StrengthLimitCount(); ++i) {
        InsertStrengthPoint(StrengthLimitPosition(i), StrengthLimitName(i));
    }
    for (int i = 1; i <= HullSectionCount(); ++i) {
        InsertStrengthPoint(HullSectionPosition(i), "");
    }
    for (const TWeightItem& item : items) {
        InsertStrengthPoint(item.aft, "");
        InsertStrengthPoint(item.fwd, "");
    }
    for (int t = 1; t <= TankCount(); ++t) {
        const int k = std::min(TankSectionCount(t), kTankSections);
        // Only tanks that change the load curve add points: those that carry weight, and damaged
        // ones, whose flooding reduces the buoyancy.
        if (k < 1 || !(TankCarriesWeight(t) || TankDamagedNow(t))) {
            continue;
        }
        const double p1 = TankSectionX(t, 1);
        const double pk = TankSectionX(t, k);
        for (double x : {p1 - kBoundaryOffset, p1 + kBoundaryOffset, p1}) {
            InsertStrengthPoint(x, "");
        }
        for (int j = 2; j < k; ++j) {
            InsertStrengthPoint(TankSectionX(t, j), "");
        }
        for (double x : {pk, pk - kBoundaryOffset, pk + kBoundaryOffset}) {
            InsertStrengthPoint(x, "");
        }
    }
    const int contacts = GroundingContactCount();
    if (contacts >= 1) {
        // With one touching contact, this picks whichever it is. With two, it takes contact 1 and
        // the next test adds contact 2.
        InsertContactPoints(GroundingContactTouches(1) ? 1 : 2);
    }
    if (contacts == 2) {
        InsertContactPoints(2);
    }
}

// Section areas are worked out once here and reused for every segment. All tanks are filled
// whatever their kind or state, so code that reads the arrays has to choose by TankCarriesWeight
// or TankDamagedNow.
void FillTankLoads() {
    TStrengthResults& r = StrengthResults();
    const int tanks = TankCount();
    r.tankStations.SetCount(tanks);
    r.tankLoads.SetCount(tanks);
    for (int t = 1; t <= std::min(tanks, r.tankStations.Count()); ++t) {
        const int k = std::min(TankSectionCount(t), kTankSections);
        RealArray& stations = r.tankStations.At(t);
        RealArray& loads = r.tankLoads.At(t);
        stations.SetCount(k);
        loads.SetCount(k);
        for (int j = 1; j <= std::min({k, stations.Count(), loads.Count()}); ++j) {
            stations.At(j) = TankSectionX(t, j);
            loads.At(j) = TankSectionLoad(t, j);
        }
    }
}

// The ends and intensities are this function's own copies, so clipping does not alter the caller's
// piece, which is tried again on the next segment. The weight gathers in slot 2 * k, used as a
// running sum until Integrate replaces it.
void AddClipped(double aft, double fwd, double w0, double w1, int k, double* moment) {
    if (ClipTrapezoidToSegment(&aft, &fwd, &w0, &w1, k)) {
        AddTrapezoidPiece(aft, fwd, w0, w1, 2 * k, moment);
    }
}

// The contact's extent for its load: a short contact made 0.1 long about its middle.
void ContactLoadExtent(int k, double* aft, double* fwd) {
    GroundingContactExtent(k, aft, fwd);
    // The load is divided by this length, so it must not be zero. A contact from 20 to 20.04
    // becomes 19.97 to 20.07.
    if (*fwd - *aft <= kShortContact) {
        const double middle = 0.5 * (*aft + *fwd);
        *aft = middle - 0.5 * kShortContact;
        *fwd = middle + 0.5 * kShortContact;
    }
}

void Integrate(const std::vector<TWeightItem>& items) {
    TStrengthResults& r = StrengthResults();
    const int n = r.positions.Count();
    r.shear.At(1) = 0.0;
    r.moment.At(1) = 0.0;
    r.maxShear = 0.0;
    for (int k = 1; k < n; ++k) {
        FoundationServices().ProgressTick();
        const double x0 = X(k), x1 = X(k + 1), dx = x1 - x0;
        // Segment k owns slots 2k - 1 at its aft end and 2k at its forward end, so segment 3 uses
        // 5 and 6. Two values per segment let the weight jump at a point, where one per point
        // could not.
        r.weight.At(2 * k - 1) = r.weight.At(2 * k) = 0.0;
        double moment = 0.0;
        for (const TWeightItem& item : items) {
            const TTrapezoid w = TrapezoidIntensities(item.weight, item.lcg, item.aft, item.fwd);
            AddClipped(item.aft, item.fwd, w.w0, w.w1, k, &moment);
        }
        for (int t = 1; t <= r.tankStations.Count(); ++t) {
            if (!TankCarriesWeight(t)) {
                continue;
            }
            for (int j = 1; j < TankStationCount(t); ++j) {
                const TPiece piece = TankPiece(t, j, TankScale(t));
                AddClipped(piece.aft, piece.fwd, piece.w0, piece.w1, k, &moment);
            }
        }
        for (int c = 1; c <= 2; ++c) {
            if (!ContactActive(c) || !GroundingContactTouches(c)) {
                continue;
            }
            double aft = 0.0, fwd = 0.0;
            ContactLoadExtent(c, &aft, &fwd);
            // The reaction is spread evenly and entered as negative weight, since it pushes the
            // hull up.
            const double q = GroundingReaction(c) / (fwd - aft);
            AddClipped(aft, fwd, -q, -q, k, &moment);
        }
        // The sum must be read before the slot is overwritten below with the intensity at the
        // forward end.
        const double total = r.weight.At(2 * k);
        // A segment with next to no weight has no usable centre, and the division would blow up,
        // so the midpoint stands in.
        const double centre = std::fabs(total) > kNoTotal ? moment / total : 0.5 * (x0 + x1);
        // All pieces in the segment are merged into one straight-line load with the same total and
        // the same moment.
        const TTrapezoid w = TrapezoidIntensities(total, centre, x0, x1);
        r.weight.At(2 * k - 1) = w.w0;
        r.weight.At(2 * k) = w.w1;
        r.netLoad.At(2 * k - 1) = w.w0 - r.buoyancy.At(k);
        r.netLoad.At(2 * k) = w.w1 - r.buoyancy.At(k + 1);
        // Worked example for a first segment 2 long: weight 100 at both ends and buoyancy 60 and
        // 80 give net loads 40 and 20, so the shear rises from 0 to 60. The moment, which needs
        // that new shear, then rises by 0.5 * (0 + 60) * 2 = 60.
        r.shear.At(k + 1) =
            r.shear.At(k) + TrapezoidArea(r.netLoad.At(2 * k - 1), r.netLoad.At(2 * k), dx);
        r.maxShear = std::max(r.maxShear, std::fabs(r.shear.At(k + 1)));
        r.moment.At(k + 1) = r.moment.At(k) + TrapezoidArea(r.shear.At(k), r.shear.At(k + 1), dx);
    }
}

// Removes what is left at the forward end by subtracting a straight line from each curve, so that
// both are zero at both ends. With a leftover shear of 6, the middle of the length loses 3. The
// positions must span more than zero, which the caller has checked for the hull's ends.
void CloseCurves() {
    TStrengthResults& r = StrengthResults();
    const int n = r.positions.Count();
    const double shearEnd = r.shear.At(n), momentEnd = r.moment.At(n);
    const double length = X(n) - X(1);
    for (int i = 1; i <= n; ++i) {
        const double f = (X(i) - X(1)) / length;
        r.shear.At(i) -= f * shearEnd;
        r.moment.At(i) -= f * momentEnd;
    }
}

} // namespace

TStrengthResults& StrengthResults() {
    static TStrengthResults results;
    return results;
}

// Leaves a valid two-point result from 0 to 1 rather than empty arrays, so the results have this
// form when the computation stops early.
void ResetStrengthResults() {
    TStrengthResults& r = StrengthResults();
    r.positions.SetCount(0);
    r.names.SetCount(0);
    if (r.positions.SetCount(2) != 0 && r.names.SetCount(2) != 0) {
        r.positions.At(1) = 0.0;
        r.positions.At(2) = 1.0;
        r.names.At(1).clear();
        r.names.At(2).clear();
    }
    r.pointCount = static_cast<std::int16_t>(r.positions.Count());
    for (RealArray* a : {&r.buoyancy, &r.weight, &r.netLoad, &r.shear, &r.moment, &r.stress}) {
        a->SetCount(0);
        a->SetCount(2);
    }
    r.aftEnd = r.fwdEnd = 0.0;
    r.maxShear = 1.0;
    r.tankStations.SetCount(0);
    r.tankLoads.SetCount(0);
    r.traceText.clear();
    // Clears the tank scales and reactions too; a run without grounding contacts relies on the
    // reactions being zero.
    Work() = TStrengthWork{};
}

void InsertStrengthPoint(double x, const std::string& name) {
    TStrengthResults& r = StrengthResults();
    const int n = r.positions.Count();
    int at = n + 1;
    if (n == 0 || x <= r.positions.At(n)) {
        for (at = 1; at <= n && r.positions.At(at) <= x; ++at) {
        }
        if (at > n || std::fabs(x - r.positions.At(at)) < kNearPoint ||
            (at > 1 && std::fabs(x - r.positions.At(at - 1)) < kNearPoint)) {
            return;
        }
    }
    if (r.positions.InsertAt(at, x) == 0) {
        return;
    }
    if (r.names.InsertAt(at, name) == 0) {
        // The position is taken out again when its name cannot be stored, or the later names would
        // belong to the wrong points.
        r.positions.RemoveAt(at);
        return;
    }
    r.pointCount = static_cast<std::int16_t>(r.positions.Count());
}

bool GroundingContactTouches(int k) {
    if (k != 1 && k != 2) {
        return false;
    }
    const TGroundingState& g = StageModule().grounding;
    const double depth = g.values[k == 1 ? 3 : 0]; // see GroundingContacts
    // A small shortfall still counts as touching: 0.002 for a perpendiculars length of 100.
    return g.stagePoints[k - 1].z >= depth - PerpendicularsLength() / 50000.0;
}

int GroundingContactCount() {
    switch (StageModule().grounding.mode) {
    case 1:
        return GroundingContactTouches(1) ? 1 : 0;
    case 2:
        return (GroundingContactTouches(1) ? 1 : 0) + (GroundingContactTouches(2) ? 1 : 0);
    default:
        return 0;
    }
}

void GroundingContactExtent(int k, double* aft, double* fwd) {
    const TGroundingState& g = StageModule().grounding;
    // Each contact takes three values in a row, depth, length and centre, with contact 1 stored
    // after contact 2. A centre of 40 and a length of 6 give 37 to 43.
    const int stored = k == 1 ? 3 : 0;
    const double length = g.values[stored + 1], centre = g.values[stored + 2];
    *aft = centre - 0.5 * length;
    *fwd = centre + 0.5 * length;
}

// Needs the tank loads, their scales and the buoyancy in place. It sums weight minus buoyancy as a
// force s and as a moment m about position 0; the contacts must carry this excess.
void ComputeGroundingReactions(int itemCount, int tankCount, int contactCount) {
    (void)itemCount;
    TStrengthWork& work = Work();
    // Cleared before the early return, so no reaction of an earlier state remains when nothing
    // touches.
    work.reaction = {0.0, 0.0};
    if (contactCount < 1) {
        return;
    }
    double s = 0.0, m = 0.0;
    for (const TWeightItem& item : WeightItems()) {
        s += item.weight;
        m += item.weight * item.lcg;
    }
    TStrengthResults& r = StrengthResults();
    for (int t = 1; t <= std::min(tankCount, r.tankStations.Count()); ++t) {
        if (!TankCarriesWeight(t)) {
            continue;
        }
        for (int j = 1; j < TankStationCount(t); ++j) {
            const TPiece piece = TankPiece(t, j, TankScale(t));
            s += TrapezoidArea(piece.w0, piece.w1, piece.fwd - piece.aft);
            m += TrapezoidFirstMoment(piece.aft, piece.fwd, piece.w0, piece.w1);
        }
    }
    for (int k = 1; k < r.positions.Count(); ++k) {
        const double b0 = r.buoyancy.At(k), b1 = r.buoyancy.At(k + 1);
        s -= TrapezoidArea(b0, b1, X(k + 1) - X(k));
        m -= TrapezoidFirstMoment(X(k), X(k + 1), b0, b1);
    }
    const bool first = GroundingContactTouches(1);
    // A single contact takes the whole force wherever it lies. It cannot balance the moment as
    // well, and what remains of that is spread out by CloseCurves.
    if (contactCount == 1 || StageModule().grounding.mode != 2) {
        work.reaction[first ? 0 : 1] = s;
        return;
    }
    double a1 = 0.0, f1 = 0.0, a2 = 0.0, f2 = 0.0;
    GroundingContactExtent(1, &a1, &f1);
    GroundingContactExtent(2, &a2, &f2);
    const double c1 = 0.5 * (a1 + f1), c2 = 0.5 * (a2 + f2);
    // Without a net force its centre is undefined, and with coinciding centres the lever rule
    // would divide by nearly zero, so the contacts share equally.
    if (s == 0.0 || std::fabs(c2 - c1) < kNoTotal) {
        work.reaction = {0.5 * s, 0.5 * s};
        return;
    }
    const double g = m / s;
    // The lever rule about contact 1. For s = 100 acting at 30 and contacts at 20 and 60, contact
    // 2 carries 10 * 100 / 40 = 25 and contact 1 the other 75.
    work.reaction[1] = (g - c1) * s / (c2 - c1);
    work.reaction[0] = s - work.reaction[1];
}

double GroundingReaction(int k) {
    return k == 1 || k == 2 ? Work().reaction[static_cast<std::size_t>(k - 1)] : 0.0;
}

// Immersed section area times water density, linear between neighbouring hull sections and zero
// beyond the end ones. Sections at 10 and 20 with 400 and 600 give 500 at 15. The search relies on
// ascending section positions.
double HullBuoyancyAt(double x) {
    const int h = HullSectionCount();
    if (h < 1 || x < HullSectionPosition(1) || x > HullSectionPosition(h)) {
        return 0.0;
    }
    int c = 1;
    while (c <= h && HullSectionPosition(c) <= x) {
        ++c;
    }
    // At the last section the scan runs one past the end; the clamp brings it back to the last
    // pair.
    c = std::clamp(c, 2, h);
    const double x0 = HullSectionPosition(c - 1), x1 = HullSectionPosition(c);
    const double rho = WaterDensity();
    const double b0 = SectionProperties(HullStageImmersedCurve(c - 1), false).area * rho;
    const double b1 = SectionProperties(HullStageImmersedCurve(c), false).area * rho;
    return x1 > x0 ? b0 + (b1 - b0) * (x - x0) / (x1 - x0) : 0.5 * (b0 + b1);
}

// The buoyancy lost to flooding at x, which the caller subtracts from that of the hull. It needs
// the tank arrays filled, and the density is applied once to the sum because damaged tanks are
// stored without it.
double FloodedBuoyancyAt(double x) {
    const TStrengthResults& r = StrengthResults();
    double sum = 0.0;
    for (int t = 1; t <= r.tankStations.Count(); ++t) {
        if (!TankDamagedNow(t)) {
            continue;
        }
        const RealArray& p = r.tankStations.At(t);
        const RealArray& l = r.tankLoads.At(t);
        for (int j = 1; j < TankStationCount(t); ++j) {
            // The aft station belongs to the interval and the forward one does not, so a station
            // shared by two pairs is counted once.
            if (p.At(j) <= x && x < p.At(j + 1)) {
                const double gap = p.At(j + 1) - p.At(j);
                const double f = gap < 1e-6 ? 0.5 : (x - p.At(j)) / gap;
                sum += l.At(j) + (l.At(j + 1) - l.At(j)) * f;
            }
        }
    }
    return sum * WaterDensity();
}

// Finds the straight-line load with total w and centre g. For w = 120 from 0 to 10, a centre of 5
// gives 12 at both ends and a centre of 6 gives 4.8 and 19.2. Outside the middle third one end
// goes negative: a centre of 7 gives -2.4 and 26.4, still totalling 120. The length must not be
// zero.
TTrapezoid TrapezoidIntensities(double w, double g, double x0, double x1) {
    const double h = w / (x1 - x0);
    TTrapezoid t;
    t.w0 = h - h * (g - 0.5 * (x0 + x1)) / ((x1 - x0) / 6.0);
    t.w1 = 2.0 * h - t.w0;
    return t;
}

// Works with the magnitudes of the intensities, measuring from the end with the smaller one. A
// load rising from zero has its centre two thirds of the way along; one with next to no intensity
// gets the midpoint.
double TrapezoidCentroid(double x0, double x1, double w0, double w1) {
    const double a0 = std::fabs(w0), a1 = std::fabs(w1);
    if (a0 + a1 < kNoTotal) {
        return 0.5 * (x0 + x1);
    }
    if (a1 >= a0) {
        return x0 + (x1 - x0) * (2.0 * a1 + a0) / (3.0 * (a0 + a1));
    }
    return x1 - (x1 - x0) * (2.0 * a0 + a1) / (3.0 * (a0 + a1));
}

double TrapezoidArea(double w0, double w1, double dx) {
    return 0.5 * (w0 + w1) * dx;
}

// The moment is taken about position 0, not about the segment, so pieces from different places can
// be added directly. Intensities 4.8 and 19.2 from 0 to 10 give 720, which is 120 times the centre
// 6.
double TrapezoidFirstMoment(double x0, double x1, double w0, double w1) {
    return (x1 - x0) / 6.0 * (w0 * (2.0 * x0 + x1) + w1 * (x0 + 2.0 * x1));
}

// A piece that merely meets the segment at an end is rejected, and its values are left alone. One
// from 0 to 10 rising from 0 to 20 becomes, in a segment from 4 to 6, a piece with intensities 8
// and 12.
bool ClipTrapezoidToSegment(double* aft, double* fwd, double* w0, double* w1, int k) {
    const double xa = X(k), xb = X(k + 1);
    if (*aft >= xb || *fwd <= xa) {
        return false;
    }
    // Both cuts are interpolated on the original line, so its values are copied before the first
    // cut changes them.
    const double a = *aft, f = *fwd, v0 = *w0, v1 = *w1;
    const auto at = [&](double x) { return f > a ? v0 + (v1 - v0) * (x - a) / (f - a) : v0; };
    if (a < xa) {
        *aft = xa;
        *w0 = at(xa);
    }
    if (f > xb) {
        *fwd = xb;
        *w1 = at(xb);
    }
    return true;
}

void AddTrapezoidPiece(double aft, double fwd, double w0, double w1, int slot, double* moment) {
    StrengthResults().weight.At(slot) += TrapezoidArea(w0, w1, fwd - aft);
    *moment += TrapezoidFirstMoment(aft, fwd, w0, w1);
}

int ComputeLongitudinalStrength() {
    SortStrengthLimits();
    const int h = HullSectionCount();
    // Done before the early returns, so a hull with fewer than two sections or no length ends with
    // the reset result and a return of 0.
    ResetStrengthResults();
    if (h < 2) {
        return 0;
    }
    TStrengthResults& r = StrengthResults();
    r.aftEnd = HullSectionPosition(1);
    r.fwdEnd = HullSectionPosition(h);
    if (r.aftEnd > r.fwdEnd) {
        std::swap(r.aftEnd, r.fwdEnd);
    }
    if (!(r.fwdEnd > r.aftEnd)) {
        return 0;
    }
    // The hull's ends replace the placeholder points before anything is inserted, since insertion
    // compares with what is already in the list.
    r.positions.At(1) = r.aftEnd;
    r.positions.At(2) = r.fwdEnd;
    const std::vector<TWeightItem> items = WeightItems();
    InsertCalculationPoints(items);
    FillTankLoads();
    ScaleTankLoads();

    // The number of points is final from here on and sizes the arrays: n values per point curve
    // and two for each of the n - 1 segments, so 5 points give 8 weight slots.
    const int n = r.positions.Count();
    r.pointCount = static_cast<std::int16_t>(n);
    r.buoyancy.SetCount(n);
    r.weight.SetCount(2 * n - 2);
    r.netLoad.SetCount(2 * n - 2);
    r.shear.SetCount(n);
    r.moment.SetCount(n);
    r.stress.SetCount(n);
    const bool flooded = AnyTankDamaged();
    for (int i = 1; i <= n; ++i) {
        FoundationServices().ProgressTick();
        r.buoyancy.At(i) = HullBuoyancyAt(X(i)) - (flooded ? FloodedBuoyancyAt(X(i)) : 0.0);
    }
    const int contacts = GroundingContactCount();
    if (contacts >= 1) {
        ComputeGroundingReactions(static_cast<int>(items.size()), TankCount(), contacts);
    }
    Integrate(items);
    CloseCurves();
    if (HasSectionModulus()) {
        for (int i = 1; i <= n; ++i) {
            const double modulus = SectionModulusAt(X(i));
            // A modulus that is not positive gives zero stress instead of a division by it.
            r.stress.At(i) = modulus > 0.0 ? r.moment.At(i) / modulus : 0.0;
        }
    }
    // The section arrays serve only this run. Once they are emptied, FloodedBuoyancyAt returns
    // zero until the next computation fills them.
    for (int t = 1; t <= r.tankStations.Count(); ++t) {
        r.tankStations.At(t).SetCount(0);
        r.tankLoads.At(t).SetCount(0);
    }
    return 1;
}
