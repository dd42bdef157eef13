// Trim curves, their crossings and the pieces between them.
#include "trimming/trim_pieces.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "design/design_state.h"            // DisplaySwitches
#include "foundation/foundation_services.h" // TickProgress
#include "geometry/curve_ops.h"             // DirectionAngle
#include "geometry/surface.h"
#include "geometry/surface_edges.h" // UpdateSurfaceEdges
#include "geometry/surface_list.h"
#include "trimming/surface_intersection.h"
#include "trimming/trim_lists.h"
#include "trimming/trim_operations.h"

namespace {

constexpr double kEndMatch = 0.00001;     // coinciding segment ends
constexpr double kExtension = 0.02;       // reach of an end extended to the border
constexpr double kExtensionFactor = 10.0; // at most this many end segments
// Added to both boxes, so segments count as apart only when the gap between them exceeds 0.0002.
constexpr double kBoxMargin = 0.0001;
constexpr double kParallel = 1e-12;
// Lets a crossing that rounding puts just outside a segment's end still count.
constexpr double kFractionSlack = 1e-6;
constexpr double kSamePlace = 1e-6; // merged crossing points and curve crossings
constexpr double kInteriorLow = 0.0001;
constexpr double kInteriorHigh = 0.9999;
constexpr int kCrossingArray = 120; // first array size of the crossing and piece lists

// (u, v) of point i, in doubles.
struct TUV {
    double u, v;
};
TUV ParamOf(TTrimCurve& curve, int i) {
    const TParamPair& p = TrimCurveParamAt(curve, i);
    return TUV{p.u, p.v};
}

// Looks at the points only, and one with both u and v inside the limits is enough. A curve running
// along a border has none, and AddIntersectionRuns leaves it out, since an edge curve already lies
// there.
bool EntersInterior(const TCurve& curve) {
    for (int i = 1; i <= curve.count; ++i) {
        const TParamPair& p = CurveParamAt(curve, i);
        if (p.u >= kInteriorLow && p.u <= kInteriorHigh && p.v >= kInteriorLow &&
            p.v <= kInteriorHigh) {
            return true;
        }
    }
    return false;
}

// Appends an empty trim curve; its number, or 0 at the limit.
int AppendTrimCurve(TTrimList<TTrimCurve>& curves, int* limits) {
    TTrimCurve* added = nullptr;
    if (curves.Append(&added) == 0) {
        *limits |= trim_status::listFull;
        return 0;
    }
    return curves.count;
}

void AddEdgeCurves(TTrimList<TTrimCurve>& curves, int owner, int* limits) {
    // The edges are brought up to date before they are copied. BuildTrimCurves calls this on an
    // emptied list, so the edges become trim curves 1 to 4.
    UpdateSurfaceEdges(owner);
    const TSurface& s = *GetSurface(owner);
    for (int e = 0; e <= 3; ++e) {
        const int k = AppendTrimCurve(curves, limits);
        if (k == 0) {
            return;
        }
        TTrimCurve& trim = curves.At(k);
        TrimCurveFromCurve(trim, CurveAtPosition(s.edges, e), 0, 0, 1);
        trim.viewStamp = -1;
        // Edges 0 to 3 get -1 to -4, which keeps them apart from the positive surface numbers of
        // intersection curves.
        trim.surfaceId = static_cast<std::int16_t>(-1 - e);
    }
}

// Cuts trim curve k into runs at every point without the segment flag.
void CutIntoRuns(TTrimList<TTrimCurve>& curves, int k, int* limits) {
    // Starts at point 2 because the flag of a point concerns the segment that leads to it, and
    // point 1 has none. With 7 points and no flag at point 4, curve k keeps points 1 to 3, a new
    // curve takes 4 to 7, and the scan goes on in the new curve.
    for (int i = 2; i <= curves.At(k).count;) {
        if (HasCurvePointFlag(TrimCurvePointAt(curves.At(k), i), curve_flag::segment)) {
            ++i;
            continue;
        }
        const int next = AppendTrimCurve(curves, limits);
        if (next == 0) {
            return;
        }
        // Fetched by number after the append, so nothing here relies on elements staying in place
        // while the list grows. The tail must be copied before it is deleted from the run.
        TTrimCurve& run = curves.At(k);
        CopyTrimCurveRange(curves.At(next), run, i, run.count);
        curves.At(next).viewStamp = -1;
        DeleteTrimCurvePoints(run, i, run.count);
        k = next;
        i = 2;
    }
}

void AddIntersectionRuns(TTrimList<TTrimCurve>& curves, int owner, int* limits) {
    const TSurface& s = *GetSurface(owner);
    for (int c = 1; c <= s.intersectionCount; ++c) {
        const TCurve& source = s.intersections.At(c);
        if (!EntersInterior(source)) {
            continue;
        }
        const int k = AppendTrimCurve(curves, limits);
        if (k == 0) {
            return;
        }
        TrimCurveFromCurve(curves.At(k), source, 0, 0, 1);
        curves.At(k).viewStamp = -1;
        CutIntoRuns(curves, k, limits);
    }
}

// Moves loose end `end` of the curve (inner neighbour `inner`) onto the border when the border
// lies beyond it along the end segment, within 0.02 in u and v and 10 segment lengths.
void ExtendToBorder(TTrimCurve& curve, int inner, int end) {
    const TUV i = ParamOf(curve, inner);
    const TUV e = ParamOf(curve, end);
    // An end exactly on the border is left alone, so a repeated call does not move it further.
    if (e.u == 0.0 || e.u == 1.0 || e.v == 0.0 || e.v == 1.0) {
        return;
    }
    const double du = e.u - i.u, dv = e.v - i.v;
    double f = 0.0;
    // Factors are measured from the inner point, with 1 at the present end, so only borders beyond
    // the end qualify and the smallest factor is the border met first. With inner u 0.97 and end u
    // 0.99, the border u = 1 gives 0.03 / 0.02 = 1.5, and the end moves by 0.01, within reach.
    auto consider = [&f](double factor) {
        if (factor > 1.0 && factor < kExtensionFactor && (f == 0.0 || factor < f)) {
            f = factor;
        }
    };
    if (dv != 0.0) {
        consider((0.0 - i.v) / dv);
        consider((1.0 - i.v) / dv);
    }
    if (du != 0.0) {
        consider((0.0 - i.u) / du);
        consider((1.0 - i.u) / du);
    }
    if (f == 0.0) {
        return;
    }
    const double nu = i.u + f * du, nv = i.v + f * dv;
    if (std::fabs(nu - e.u) >= kExtension || std::fabs(nv - e.v) >= kExtension) {
        return;
    }
    TrimCurveParamAt(curve, end) = TParamPair{static_cast<float>(nu), static_cast<float>(nv)};
    // The point in space is extended by the same factor, so it stays in step with the new (u, v).
    const TCurvePoint pi = TrimCurvePointAt(curve, inner);
    TCurvePoint& pe = TrimCurvePointAt(curve, end);
    pe.x = static_cast<float>(pi.x + f * (pe.x - pi.x));
    pe.y = static_cast<float>(pi.y + f * (pe.y - pi.y));
    pe.z = static_cast<float>(pi.z + f * (pe.z - pi.z));
}

bool EndsMatch(const TUV& p, const TUV& q) {
    return std::fabs(p.u - q.u) < kEndMatch && std::fabs(p.v - q.v) < kEndMatch;
}

// Segment r of curve a against segment l of curve b.
bool TestSegments(TTrimCurve& a, int r, TTrimCurve& b, int l, double* t1, double* t2, double* u,
                  double* v) {
    const int na = a.count, nb = b.count;
    const bool endA = r == 1 || r == na - 1;
    const bool endB = l == 1 || l == nb - 1;
    // Coinciding ends are looked for before any end is extended or any crossing computed. Curves
    // that meet end to end, such as two edges at a corner, thus get fractions of exactly 0 or 1
    // instead of depending on rounding or on segments that may be parallel.
    if (endA && endB) {
        const TUV p1 = ParamOf(a, r), p2 = ParamOf(a, r + 1);
        const TUV q1 = ParamOf(b, l), q2 = ParamOf(b, l + 1);
        const struct {
            const TUV &p, &q;
            double t1, t2;
        } pairs[4] = {{p1, q1, 0, 0}, {p2, q1, 1, 0}, {p1, q2, 0, 1}, {p2, q2, 1, 1}};
        for (const auto& pair : pairs) {
            if (EndsMatch(pair.p, pair.q)) {
                *t1 = pair.t1;
                *t2 = pair.t2;
                *u = pair.p.u;
                *v = pair.p.v;
                return true;
            }
        }
    }
    // Extending changes the curve itself, so later tests and the pieces cut from it use the moved
    // end. Only the first and last segments have an end to extend.
    if (r == 1) {
        ExtendToBorder(a, 2, 1);
    }
    if (r == na - 1) {
        ExtendToBorder(a, na - 1, na);
    }
    if (l == 1) {
        ExtendToBorder(b, 2, 1);
    }
    if (l == nb - 1) {
        ExtendToBorder(b, nb - 1, nb);
    }
    return SegmentCrossing(TrimCurveParamAt(a, r), TrimCurveParamAt(a, r + 1),
                           TrimCurveParamAt(b, l), TrimCurveParamAt(b, l + 1), true, t1, t2, u,
                           v) != 0;
}

int AppendCurveCrossing(TSurfaceTrim& trim, int curve, double position, int point) {
    TCurveCrossing* crossing = nullptr;
    if (trim.curveCrossings.Append(&crossing) == 0) {
        return 0;
    }
    crossing->curve = curve;
    // A fraction may lie slightly below 0 through kFractionSlack; the position is kept from going
    // negative. The order is filled in later by FinishCrossings.
    crossing->position = static_cast<float>(std::max(position, 0.0));
    crossing->point = point;
    crossing->order = 0;
    return 1;
}

// The segment holding a position along a curve of n points and the fraction within it; a
// position at a point gives the segment starting there, the curve's end its last segment.
int SegmentAt(int n, double position, double* fraction) {
    // Positions run from 0 to 1 by point number, not by length. With 5 points, 0.625 gives x =
    // 3.5, hence segment 3 and fraction 0.5; position 1 gives x = 5, which the clamp turns into
    // segment 4 with fraction 1.
    const double x = (n - 1) * static_cast<double>(position) + 1.0;
    int k = static_cast<int>(std::floor(x));
    k = std::clamp(k, 1, std::max(n - 1, 1));
    *fraction = x - k;
    return k;
}

// The segment ending at a position: as SegmentAt, but a position at an interior point gives the
// segment ending there (fraction 1).
int SegmentEndingAt(int n, double position, double* fraction) {
    int k = SegmentAt(n, position, fraction);
    // With 5 points, position 0.5 falls on point 3: SegmentAt gives segment 3 with fraction 0, and
    // this makes it segment 2 with fraction 1. At the curve's start there is no earlier segment,
    // so the result stays.
    if (*fraction <= 0.0 && k > 1) {
        --k;
        *fraction = 1.0;
    }
    return k;
}

// The direction is taken in the (u, v) plane, not in space.
float SegmentAngle(TTrimCurve& curve, int k) {
    const TUV p = ParamOf(curve, k), q = ParamOf(curve, k + 1);
    return static_cast<float>(DirectionAngle(p.u, p.v, q.u, q.v));
}

// FinishCrossings stores the group in w of the curve's first point, so it must have run before. An
// empty curve has group 0.
int CurveGroup(const TSurfaceTrim& trim, int curve) {
    const TTrimCurve& c = trim.trimCurves.At(curve);
    return c.count > 0 ? static_cast<int>(TrimCurvePointAt(c, 1).w) : 0;
}

bool IsLive(const TTrimPiece& p) {
    return p.useCount >= 1;
}

// One pruning pass: pieces with an end that no other live piece touches lose their use count.
bool PruneDanglingPieces(TTrimList<TTrimPiece>& pieces) {
    bool changed = false;
    for (int i = 1; i <= pieces.count; ++i) {
        TTrimPiece& p = pieces.At(i);
        if (!IsLive(p)) {
            continue;
        }
        bool startHeld = false, endHeld = false;
        for (int k = 1; k <= pieces.count; ++k) {
            const TTrimPiece& q = pieces.At(k);
            if (!IsLive(q)) {
                continue;
            }
            // A piece must not hold its own end by equalling itself, hence k != i in the like-end
            // tests. The opposite-end tests do allow k == i, so a closed piece that starts and
            // ends at one point holds itself.
            startHeld =
                startHeld || (k != i && q.startPoint == p.startPoint) || q.endPoint == p.startPoint;
            endHeld = endHeld || (k != i && q.endPoint == p.endPoint) || q.startPoint == p.endPoint;
        }
        if (!startHeld || !endHeld) {
            // Takes effect at once for the pieces still to be examined in this pass. Earlier ones
            // may have lost their neighbour through it, which is why the caller repeats the pass
            // until nothing changes.
            p.useCount = 0;
            changed = true;
        }
    }
    return changed;
}

void MovePoint(TCurvePoint& point, const TCurvePoint& a, const TCurvePoint& b, double f) {
    point.x = static_cast<float>(a.x + f * (b.x - a.x));
    point.y = static_cast<float>(a.y + f * (b.y - a.y));
    point.z = static_cast<float>(a.z + f * (b.z - a.z));
}

// The piece's geometry: the points of its curve from its start crossing to its end crossing,
// the ends moved onto the crossings.
void ShapePiece(TSurfaceTrim& trim, TTrimPiece& piece) {
    const TCurveCrossing& s = trim.curveCrossings.At(piece.startCrossing);
    const TCurveCrossing& e = trim.curveCrossings.At(piece.endCrossing);
    TTrimCurve& curve = trim.trimCurves.At(s.curve);
    const int n = curve.count;
    double fs = 0.0, fe = 0.0;
    // With 5 points, a start at 0.125 gives segment 1 and fraction 0.5, an end at 0.625 segment 3
    // and fraction 0.5. Points 1 to 4 are copied, then the first moves halfway to point 2 and the
    // last back to halfway between points 3 and 4.
    const int k1 = SegmentAt(n, s.position, &fs);
    const int k2 = std::max(SegmentEndingAt(n, e.position, &fe), k1);
    TTrimCurve& g = piece.geometry;
    CopyTrimCurveRange(g, curve, k1, k2 + 1);
    if (g.count < 2) {
        return;
    }
    g.viewStamp = -1;
    // A fraction of 0 means that the crossing lies on a curve point, which the copy already holds.
    // Both ends are interpolated from the curve and not from g, because in a piece of one segment
    // the moved first point would falsify the last.
    if (fs > 0.0) {
        MovePoint(TrimCurvePointAt(g, 1), TrimCurvePointAt(curve, k1),
                  TrimCurvePointAt(curve, k1 + 1), fs);
        // Taken from the shared crossing point, so pieces whose ends are moved onto it get
        // identical (u, v) there.
        const TCrossingPoint& c = trim.crossingPoints.At(s.point);
        TrimCurveParamAt(g, 1) = TParamPair{static_cast<float>(c.u), static_cast<float>(c.v)};
    }
    if (fe > 0.0 && fe < 0.999999) {
        MovePoint(TrimCurvePointAt(g, g.count), TrimCurvePointAt(curve, k2),
                  TrimCurvePointAt(curve, k2 + 1), fe);
        const TCrossingPoint& c = trim.crossingPoints.At(e.point);
        TrimCurveParamAt(g, g.count) = TParamPair{static_cast<float>(c.u), static_cast<float>(c.v)};
    }
}

} // namespace

int IntersectWithAllSurfaces(TSurfaceTrim& trim) {
    const int owner = TrimOwnerSurface(trim);
    TSurface* s = GetSurface(owner);
    if (s == nullptr) {
        return 0;
    }
    const bool displayed = DisplaySwitches().ShowIntersections != 0;
    int status = 0;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        // While intersections are displayed, a pair is recomputed only if one of its surfaces is
        // dirty; otherwise every pair with the owner is. Old curves of the pair are removed first,
        // so repeated calls do not pile up duplicates.
        if (i != owner &&
            (GetSurface(i)->intersectionsDirty != 0 || s->intersectionsDirty != 0 || !displayed)) {
            status |= IntersectSurfaces(owner, i, 1);
        }
    }
    // Only the owner's flag is cleared: the others had just their pair with the owner recomputed,
    // so their own flags must stay.
    s->intersectionsDirty = 0;
    return status != 0 ? trim_status::intersectionLimit : 0;
}

int BuildTrimCurves(TTrimList<TTrimCurve>& curves, std::int16_t ownerId, int* limits) {
    // Collected locally because the caller may pass null for limits, while the helpers write
    // through their pointer unconditionally.
    int dropped = 0;
    const int owner = FindSurfaceById(ownerId);
    curves.Clear();
    int result = 0;
    if (owner < 1) {
        result = kTrimNoOwner;
    } else if (curves.SetCount(12 * GetSurface(owner)->intersectionCount + 4) == 0) {
        result = kTrimNoMemory;
    } else {
        AddEdgeCurves(curves, owner, &dropped);
        AddIntersectionRuns(curves, owner, &dropped);
        // The list was sized generously, four edges plus twelve runs per intersection curve, 40
        // for three curves. Now it is sized to the number in use.
        curves.SetCount(curves.count);
    }
    if (result != 0) {
        curves.Clear();
    }
    if (limits != nullptr) {
        *limits = dropped;
    }
    return result;
}

int SegmentCrossing(const TParamPair& p1, const TParamPair& p2, const TParamPair& q1,
                    const TParamPair& q2, bool boxTest, double* t1, double* t2, double* u,
                    double* v) {
    const double pu = p2.u - p1.u, pv = p2.v - p1.v;
    const double qu = q2.u - q1.u, qv = q2.v - q1.v;
    if (boxTest) {
        // Cheap rejection before the division: segments whose u or v ranges are clearly separate
        // cannot cross.
        const auto apart = [](double a0, double a1, double b0, double b1) {
            return std::max(a0, a1) + kBoxMargin < std::min(b0, b1) - kBoxMargin ||
                   std::max(b0, b1) + kBoxMargin < std::min(a0, a1) - kBoxMargin;
        };
        if (apart(p1.u, p2.u, q1.u, q2.u) || apart(p1.v, p2.v, q1.v, q2.v)) {
            return 0;
        }
    }
    // Solves p1 + a * p = q1 + b * q. For p from (0, 0.5) to (1, 0.5) and q from (0.25, 0) to
    // (0.25, 1), d is -1, a is 0.25 and b is 0.5, so the crossing lies at (0.25, 0.5).
    const double d = qu * pv - pu * qv;
    // Parallel segments give no crossing, even when they overlap, and neither does a segment of
    // zero length.
    if (std::fabs(d) <= kParallel) {
        return 0;
    }
    const double wu = static_cast<double>(q1.u) - p1.u, wv = static_cast<double>(q1.v) - p1.v;
    const double a = (qu * wv - qv * wu) / d;
    const double b = (pu * wv - pv * wu) / d;
    // Written as a negated range test so that a NaN fraction is refused as well. The outputs are
    // left untouched whenever 0 is returned.
    if (!(a >= -kFractionSlack && a <= 1.0 + kFractionSlack && b >= -kFractionSlack &&
          b <= 1.0 + kFractionSlack)) {
        return 0;
    }
    *t1 = a;
    *t2 = b;
    *u = p1.u + a * pu;
    *v = p1.v + a * pv;
    return 1;
}

int FindCrossings(TSurfaceTrim& trim) {
    int status = 0;
    trim.crossingPoints.Clear();
    trim.curveCrossings.Clear();
    trim.crossingPoints.SetCount(kCrossingArray);
    trim.curveCrossings.SetCount(kCrossingArray);
    const int curves = trim.trimCurves.count;
    for (int i = 1; i <= curves; ++i) {
        // Starting at i takes each pair of curves once and includes a curve against itself, so
        // self-crossings are found.
        for (int j = i; j <= curves; ++j) {
            for (int r = 1; r < trim.trimCurves.At(i).count; ++r) {
                for (int l = 1; l < trim.trimCurves.At(j).count; ++l) {
                    // Neighbouring segments of one curve share a point and would match everywhere.
                    // The first and last segments of a closed curve with more segments are still
                    // compared, which gives a crossing where it closes.
                    if (i == j && std::abs(r - l) <= 1) {
                        continue;
                    }
                    TTrimCurve& a = trim.trimCurves.At(i);
                    TTrimCurve& b = trim.trimCurves.At(j);
                    double t1 = 0.0, t2 = 0.0, u = 0.0, v = 0.0;
                    if (!TestSegments(a, r, b, l, &t1, &t2, &u, &v)) {
                        continue;
                    }
                    TickProgress();
                    TCrossingPoint* point = nullptr;
                    if (trim.crossingPoints.Append(&point) == 0) {
                        status |= trim_status::listFull;
                        continue;
                    }
                    point->u = u;
                    point->v = v;
                    const int number = trim.crossingPoints.count;
                    // Segment number and fraction become a position along the curve: segment 3
                    // with fraction 0.5 on 5 points gives 2.5 / 4 = 0.625, which SegmentAt turns
                    // back.
                    if (AppendCurveCrossing(trim, i, (r - 1 + t1) / (a.count - 1), number) == 0 ||
                        AppendCurveCrossing(trim, j, (l - 1 + t2) / (b.count - 1), number) == 0) {
                        status |= trim_status::crossingsDropped;
                    }
                }
            }
        }
    }
    // Needed before the crossings are used: a self-crossing is found twice, as r against l and l
    // against r, and order and groups are not set yet.
    FinishCrossings(trim);
    return status;
}

void FinishCrossings(TSurfaceTrim& trim) {
    TTrimList<TCrossingPoint>& points = trim.crossingPoints;
    TTrimList<TCurveCrossing>& crossings = trim.curveCrossings;
    // Coinciding points: later ones merge into the earlier, references follow.
    for (int i = 1; i <= points.count; ++i) {
        for (int j = i + 1; j <= points.count;) {
            if (std::fabs(points.At(i).u - points.At(j).u) < kSamePlace &&
                std::fabs(points.At(i).v - points.At(j).v) < kSamePlace) {
                RemoveTrimListElement(points, j);
                for (int c = 1; c <= crossings.count; ++c) {
                    std::int32_t& p = crossings.At(c).point;
                    // References follow the removal. When point 5 merges into point 2, a reference
                    // to 5 becomes 2, 7 becomes 6 and 4 stays. j is not advanced, since the next
                    // point has moved into its place.
                    p = p == j ? i : p > j ? p - 1 : p;
                }
            } else {
                ++j;
            }
        }
    }
    for (int i = 1; i <= crossings.count; ++i) {
        for (int j = i + 1; j <= crossings.count;) {
            const TCurveCrossing& a = crossings.At(i);
            const TCurveCrossing& b = crossings.At(j);
            if (a.curve == b.curve && std::fabs(a.position - b.position) < kSamePlace) {
                RemoveTrimListElement(crossings, j);
            } else {
                ++j;
            }
        }
    }
    // Order: by curve, then along each curve by position.
    for (int i = 1; i <= crossings.count; ++i) {
        // order of entry k names the crossing that comes k-th in the sorted sequence; it is not a
        // property of crossing k. The crossings themselves keep their numbers. If crossings 1 and
        // 2 of one curve lie at 0.8 and 0.2, the orders become 2 and 1.
        crossings.At(i).order = i;
    }
    const auto entry = [&](int i) -> const TCurveCrossing& {
        return crossings.At(crossings.At(i).order);
    };
    for (int i = 1; i <= crossings.count; ++i) {
        for (int j = i + 1; j <= crossings.count; ++j) {
            if (entry(j).curve < entry(i).curve) {
                std::swap(crossings.At(i).order, crossings.At(j).order);
            }
        }
    }
    // Relies on the pass above having brought each curve's crossings together. It swaps only
    // within one curve, so the order of the curves is kept.
    for (int i = 1; i <= crossings.count; ++i) {
        for (int j = i + 1; j <= crossings.count; ++j) {
            if (entry(i).curve == entry(j).curve && entry(i).position > entry(j).position) {
                std::swap(crossings.At(i).order, crossings.At(j).order);
            }
        }
    }
    // Groups: curves meeting at a crossing point share a group.
    const int curves = trim.trimCurves.count;
    std::vector<int> group(static_cast<std::size_t>(curves) + 1, 0);
    // Each round gives the first curve without a group the next number and spreads it until
    // nothing changes. If curves 1 and 3 meet and curve 2 meets none, the groups are 1, 2, 1.
    for (int next = 1;; ++next) {
        int first = 1;
        while (first <= curves && group[first] != 0) {
            ++first;
        }
        if (first > curves) {
            break;
        }
        group[first] = next;
        for (bool changed = true; changed;) {
            changed = false;
            for (int a = 1; a <= crossings.count; ++a) {
                const TCurveCrossing& ca = crossings.At(a);
                if (ca.curve < 1 || ca.curve > curves || group[ca.curve] != 0) {
                    continue;
                }
                for (int b = 1; b <= crossings.count; ++b) {
                    const TCurveCrossing& cb = crossings.At(b);
                    // Any grouped curve found here belongs to the current group: an earlier group
                    // was spread to its end, so no ungrouped curve still shares a point with it.
                    if (cb.point == ca.point && cb.curve >= 1 && cb.curve <= curves &&
                        group[cb.curve] != 0) {
                        group[ca.curve] = next;
                        changed = true;
                        break;
                    }
                }
            }
        }
    }
    for (int c = 1; c <= curves; ++c) {
        TTrimCurve& curve = trim.trimCurves.At(c);
        if (curve.count > 0) {
            TrimCurvePointAt(curve, 1).w = static_cast<float>(group[c]);
        }
    }
    points.SetCount(points.count);
    crossings.SetCount(crossings.count);
}

// Walks the sorted sequence, so n counts along the curve by position and FinishCrossings must have
// run. The result is a number in curveCrossings, 0 when the curve has fewer than n.
int CrossingOfCurve(const TSurfaceTrim& trim, int curve, int n) {
    int seen = 0;
    for (int k = 1; k <= trim.curveCrossings.count; ++k) {
        const int c = trim.curveCrossings.At(k).order;
        if (trim.curveCrossings.At(c).curve == curve && ++seen == n) {
            return c;
        }
    }
    return 0;
}

int CrossingCount(const TSurfaceTrim& trim, int curve) {
    int n = 0;
    for (int k = 1; k <= trim.curveCrossings.count; ++k) {
        n += trim.curveCrossings.At(k).curve == curve ? 1 : 0;
    }
    return n;
}

int HighestCrossedCurve(const TSurfaceTrim& trim) {
    int highest = 0;
    for (int k = 1; k <= trim.curveCrossings.count; ++k) {
        highest = std::max<int>(highest, trim.curveCrossings.At(k).curve);
    }
    return highest;
}

int BuildPieces(TSurfaceTrim& trim) {
    int status = 0;
    TTrimList<TTrimPiece>& pieces = trim.pieces;
    pieces.Clear();
    pieces.SetCount(kCrossingArray);
    const int highest = std::min(HighestCrossedCurve(trim), trim.trimCurves.count);
    for (int c = 1; c <= highest; ++c) {
        const int crossings = CrossingCount(trim, c);
        const int n = trim.trimCurves.At(c).count;
        // Pieces lie between consecutive crossings, so 4 crossings give 3 pieces, and one or none
        // gives no piece. The stretches before the first and after the last crossing are left out.
        for (int j = 1; j < crossings; ++j) {
            TTrimPiece* piece = nullptr;
            if (pieces.Append(&piece) == 0) {
                status |= trim_status::listFull;
                break;
            }
            piece->startCrossing = CrossingOfCurve(trim, c, j);
            piece->endCrossing = CrossingOfCurve(trim, c, j + 1);
            const TCurveCrossing& s = trim.curveCrossings.At(piece->startCrossing);
            const TCurveCrossing& e = trim.curveCrossings.At(piece->endCrossing);
            piece->startPoint = s.point;
            piece->endPoint = e.point;
            piece->group = CurveGroup(trim, c);
            double f = 0.0;
            // The start angle uses the segment leaving the start crossing, the end angle the one
            // arriving at the end crossing. At a curve point these are different segments.
            piece->startAngle = SegmentAngle(trim.trimCurves.At(c), SegmentAt(n, s.position, &f));
            piece->endAngle =
                SegmentAngle(trim.trimCurves.At(c), SegmentEndingAt(n, e.position, &f));
            piece->useCount = 2;
        }
    }
    // Repeated because one removal can expose another: in a tail of two pieces, the outer one goes
    // first and leaves the inner one with a loose end.
    while (PruneDanglingPieces(pieces)) {
    }
    for (int i = 1; i <= pieces.count;) {
        if (pieces.At(i).useCount == 0) {
            RemoveTrimListElement(pieces, i);
        } else {
            ++i;
        }
    }
    pieces.SetCount(pieces.count);
    // Geometry is made only for the pieces that remain, after removal has settled their numbers.
    for (int i = 1; i <= pieces.count; ++i) {
        TTrimPiece& piece = pieces.At(i);
        ShapePiece(trim, piece);
        // Turned round so that it points from the end back into the piece, as the start angle does
        // from the start, and brought up to 0 or more: 270 becomes 90, and 30 becomes -150, then
        // 210.
        piece.endAngle -= 180.0f;
        while (piece.endAngle < 0.0f) {
            piece.endAngle += 360.0f;
        }
    }
    return status;
}

// Pieces without uses count here too, unlike in GroupCount.
int HighestPiecePoint(const TTrimList<TTrimPiece>& pieces) {
    int highest = 0;
    for (int i = 1; i <= pieces.count; ++i) {
        highest = std::max({highest, static_cast<int>(pieces.At(i).startPoint),
                            static_cast<int>(pieces.At(i).endPoint)});
    }
    return highest;
}

// Gives the highest group number among pieces in use, not how many groups there are: groups 1 and
// 4 give 4, and for 2 and 3 NextPieceOfGroup then returns 0.
int GroupCount(const TTrimList<TTrimPiece>& pieces) {
    int highest = 0;
    for (int i = 1; i <= pieces.count; ++i) {
        if (pieces.At(i).useCount > 0) {
            highest = std::max<int>(highest, pieces.At(i).group);
        }
    }
    return highest;
}

int NextPieceOfGroup(const TTrimList<TTrimPiece>& pieces, int group, int from) {
    // from itself is included, so a caller stepping through a group must continue at the returned
    // number plus 1.
    for (int i = std::max(from, 1); i <= pieces.count; ++i) {
        if (pieces.At(i).useCount > 0 && pieces.At(i).group == group) {
            return i;
        }
    }
    return 0;
}
