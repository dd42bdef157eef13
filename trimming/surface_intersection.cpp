// Surface intersection by subdivision of the cached meshes and linking of the segments found.
#include "trimming/surface_intersection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/foundation_services.h" // TickProgress
#include "geometry/curve_array.h"           // CurveArrayRemoveAt, TIntersectionPointArray
#include "geometry/curve_ops.h"             // CurvePointsCoincide, ReverseCurve
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h" // GetSurfacePoint
#include "geometry/surface_list.h"

namespace {

// Parameters are stored as floats, and from 1/64 upward neighbouring floats lie more than 1e-9
// apart. There this tolerance asks for identical values, and it leaves slack only near 0.
constexpr double kParamMatch = 1e-9; // parameters of one point on both sides of a join
constexpr double kBorderLine = 1e-6; // a hit on a boundary line of a parameter square
constexpr double kInterior = 0.0001; // a chain point off every edge lies inside this margin
// Lets a hit that rounding puts just outside a triangle still count, so an edge passing through
// the diagonal shared by a patch's two triangles is not lost between them.
constexpr double kTriangleSlack = 1e-5;

// An axis-aligned box; empty with minima 1e14 and maxima -1e14.
struct TBox {
    // The inverted limits make the first point fail the strict inside test in GrowBox and become
    // both minimum and maximum on each axis.
    float lo[3] = {1e14f, 1e14f, 1e14f};
    float hi[3] = {-1e14f, -1e14f, -1e14f};
};

void GrowBox(TBox& box, const TCurvePoint& p) {
    const float c[3] = {p.x, p.y, p.z};
    // A point strictly inside on all axes cannot move a limit, so the six comparisons below are
    // skipped for it.
    if (c[0] > box.lo[0] && c[0] < box.hi[0] && c[1] > box.lo[1] && c[1] < box.hi[1] &&
        c[2] > box.lo[2] && c[2] < box.hi[2]) {
        return;
    }
    for (int a = 0; a < 3; ++a) {
        box.lo[a] = std::min(box.lo[a], c[a]);
        box.hi[a] = std::max(box.hi[a], c[a]);
    }
}

void UniteBox(TBox& box, const TBox& other) {
    for (int a = 0; a < 3; ++a) {
        box.lo[a] = std::min(box.lo[a], other.lo[a]);
        box.hi[a] = std::max(box.hi[a], other.hi[a]);
    }
}

// Closed intervals on every axis overlap or touch; no tolerance.
bool BoxesOverlap(const TBox& a, const TBox& b) {
    for (int k = 0; k < 3; ++k) {
        // Limits are put in ascending order first, so an empty box would read as spanning
        // -1e14..1e14 and overlap. QuadrantBoxes avoids that case because its inclusive ranges
        // hold at least one mesh point.
        const float a0 = std::min(a.lo[k], a.hi[k]), a1 = std::max(a.lo[k], a.hi[k]);
        const float b0 = std::min(b.lo[k], b.hi[k]), b1 = std::max(b.lo[k], b.hi[k]);
        if (a1 < b0 || b1 < a0) {
            return false;
        }
    }
    return true;
}

TCurvePoint MeshCorner(int surface, int i, int j, int n) {
    TCurvePoint p;
    GetSurfacePoint(&p, surface, i, j, n);
    return p;
}

// Boxes 1..4 of the quadrants of (i0..i1, j0..j1), both ranges inclusive, and box 0 their union.
void QuadrantBoxes(int surface, int i0, int i1, int j0, int j1, TBox boxes[5]) {
    const int n = SurfaceMeshResolution();
    // Neighbouring quadrants share the middle row and column, so no strip of the mesh falls
    // between them. For 0..5 the halves are 0..2 and 2..5; a range one step wide, such as 3..4,
    // gives 3..3 and 3..4.
    const int mi = (i0 + i1) / 2, mj = (j0 + j1) / 2;
    const int ranges[4][4] = {
        {i0, mi, j0, mj}, {i0, mi, mj, j1}, {mi, i1, j0, mj}, {mi, i1, mj, j1}};
    boxes[0] = TBox();
    for (int q = 0; q < 4; ++q) {
        boxes[q + 1] = TBox();
        for (int i = ranges[q][0]; i <= ranges[q][1]; ++i) {
            for (int j = ranges[q][2]; j <= ranges[q][3]; ++j) {
                GrowBox(boxes[q + 1], MeshCorner(surface, i, j, n));
            }
        }
        UniteBox(boxes[0], boxes[q + 1]);
    }
}

// A point where an edge of one patch meets the other patch, with its (u, v) on A and on B.
struct TPatchHit {
    TCurvePoint point;
    double ua, va, ub, vb;
};

// Corners c00, c10, c01, c11 of patch (i, j) and their parameters.
struct TPatch {
    TCurvePoint c[4];
    double u[4], v[4];
    int i, j;
};

// Reads corners up to i + 1 and j + 1, so both indices must be below n. Parameters are the mesh
// index over n: with n = 20, patch i = 3 runs from u = 0.15 to u = 0.2.
TPatch ReadPatch(int surface, int i, int j, int n) {
    TPatch patch;
    patch.i = i;
    patch.j = j;
    const int di[4] = {0, 1, 0, 1}, dj[4] = {0, 0, 1, 1};
    for (int k = 0; k < 4; ++k) {
        patch.c[k] = MeshCorner(surface, i + di[k], j + dj[k], n);
        patch.u[k] = static_cast<double>(i + di[k]) / n;
        patch.v[k] = static_cast<double>(j + dj[k]) / n;
    }
    return patch;
}

// Where the straight edge p -> q meets the patch's two triangles: local (s, t) and w.
bool IntersectEdgeWithPatch(const TPatch& patch, const Point3D& p, const Point3D& q, double* s,
                            double* t, double* w, Point3D* point) {
    const Point3D c00 = CurvePointVector(patch.c[0]), c10 = CurvePointVector(patch.c[1]);
    const Point3D c01 = CurvePointVector(patch.c[2]), c11 = CurvePointVector(patch.c[3]);
    // The first triangle that reports a hit ends the search, so one edge gives at most one hit per
    // patch.
    if (IntersectEdgeWithTriangle(c00, c10, c01, p, q, s, t, w, point)) {
        return true;
    }
    // This triangle is measured from c11, with s running towards c01 and t towards c10, against
    // the patch's own directions. Hence the complement: s = 0.25, t = 0.5 becomes local (0.75,
    // 0.5).
    if (IntersectEdgeWithTriangle(c11, c01, c10, p, q, s, t, w, point)) {
        *s = 1.0 - *s;
        *t = 1.0 - *t;
        return true;
    }
    return false;
}

// Edges of a patch as corner pairs: c00-c01, c01-c11, c11-c10, c10-c00.
constexpr int kPatchEdges[4][2] = {{0, 2}, {2, 3}, {3, 1}, {1, 0}};

// The edges of `edges` against `target`; hits of B's edges when edgesOfB.
void CollectHits(const TPatch& edges, const TPatch& target, bool edgesOfB, int n,
                 std::vector<TPatchHit>& hits) {
    for (const auto& e : kPatchEdges) {
        // The limit covers the whole list, including the hits left by the earlier call for the
        // other patch.
        if (static_cast<int>(hits.size()) >= kMaxPatchHits) {
            return;
        }
        double s = 0.0, t = 0.0, w = 0.0;
        Point3D point;
        if (!IntersectEdgeWithPatch(target, CurvePointVector(edges.c[e[0]]),
                                    CurvePointVector(edges.c[e[1]]), &s, &t, &w, &point)) {
            continue;
        }
        TPatchHit hit;
        MakeCurvePoint(&hit.point, point.x, point.y, point.z);
        // Local patch coordinates become surface parameters: patch i = 3 with s = 0.5 and n = 10
        // gives 0.35.
        const double tu = (target.i + s) / n, tv = (target.j + t) / n;
        // On the surface that owns the edge, the parameters are interpolated between the two
        // corners, with w as the fraction of the way from the first to the second.
        const double eu = edges.u[e[0]] + w * (edges.u[e[1]] - edges.u[e[0]]);
        const double ev = edges.v[e[0]] + w * (edges.v[e[1]] - edges.v[e[0]]);
        // Whichever surface supplied the edge, ua and va belong to A and ub and vb to B.
        // Everything later relies on this fixed order.
        hit.ua = edgesOfB ? tu : eu;
        hit.va = edgesOfB ? tv : ev;
        hit.ub = edgesOfB ? eu : tu;
        hit.vb = edgesOfB ? ev : tv;
        hits.push_back(hit);
    }
}

bool ParamsWithin(const TPatchHit& a, const TPatchHit& b, double d) {
    return std::fabs(a.ua - b.ua) <= d && std::fabs(a.va - b.va) <= d &&
           std::fabs(a.ub - b.ub) <= d && std::fabs(a.vb - b.vb) <= d;
}

bool HitsExactlyEqual(const TPatchHit& a, const TPatchHit& b) {
    return CurvePointsEqual(a.point, b.point) && a.ua == b.ua && a.va == b.va && a.ub == b.ub &&
           a.vb == b.vb;
}

bool HitsNearlyEqual(const TPatchHit& a, const TPatchHit& b) {
    return CurvePointsCoincide(a.point, b.point) && ParamsWithin(a, b, kParamMatch);
}

// While more than two hits remain, removes later hits equal to an earlier one.
template <class Equal> void RemoveDuplicateHits(std::vector<TPatchHit>& hits, Equal equal) {
    // Stopping at two keeps the list usable as a segment's two ends: P, P, Q becomes P, Q. If the
    // last two are equal as well they both stay, and IntersectPatches rejects them as a segment
    // without length.
    for (std::size_t a = 0; a < hits.size() && hits.size() > 2; ++a) {
        for (std::size_t b = a + 1; b < hits.size() && hits.size() > 2;) {
            if (equal(hits[a], hits[b])) {
                hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(b));
            } else {
                // Advances only when nothing was erased, because an erase moves the next hit into
                // position b.
                ++b;
            }
        }
    }
}

bool OnBorder(double x) {
    return x < kBorderLine || x > 1.0 - kBorderLine;
}

// Both values on the same boundary line of a parameter square.
bool OnOneBorderLine(double u1, double v1, double u2, double v2) {
    // Being on a border is not enough: u = 0 and u = 1 both are, but they differ by 1 and so lie
    // on opposite lines. The difference test separates the two.
    const bool alongU = OnBorder(u1) && OnBorder(u2) && std::fabs(u1 - u2) <= kBorderLine;
    const bool alongV = OnBorder(v1) && OnBorder(v2) && std::fabs(v1 - v2) <= kBorderLine;
    return alongU || alongV;
}

void SetLastParam(TCurve& curve, double u, double v) {
    CurveParamAt(curve, curve.count) = TParamPair{static_cast<float>(u), static_cast<float>(v)};
}

// Appends the segment to the four buffer curves, or none of them.
void StoreSegment(const TPatchHit& start, const TPatchHit& end) {
    TIntersectionSegmentBuffer& buffer = IntersectionSegmentBuffer();
    // The four curves grow and shrink together, so the count of startA stands for all of them. The
    // refused count is what IntersectSurfaces later turns into the bufferFull status.
    if (buffer.startA.count >= kMaxIntersectionSegments) {
        ++buffer.refused;
        return;
    }
    TCurve* curves[4] = {&buffer.startA, &buffer.endA, &buffer.startB, &buffer.endB};
    const TPatchHit* ends[4] = {&start, &end, &start, &end};
    int grown = 0;
    for (; grown < 4; ++grown) {
        if (AppendCurvePointValue(ends[grown]->point, *curves[grown]) == 0) {
            break;
        }
    }
    if (grown < 4) {
        // Takes back the points already appended. Index k must name the same segment in all four
        // curves, and one extra point would shift every later pairing.
        for (int k = 0; k < grown; ++k) {
            ResizeCurve(*curves[k], curves[k]->count - 1);
        }
        return;
    }
    // The parameters go to the slot at the curve's current count, so this must follow the
    // successful appends.
    SetLastParam(buffer.startA, start.ua, start.va);
    SetLastParam(buffer.endA, end.ua, end.va);
    SetLastParam(buffer.startB, start.ub, start.vb);
    SetLastParam(buffer.endB, end.ub, end.vb);
}

// Tests each patch's edges against the other patch and stores a segment only if exactly two
// distinct hits remain. A single touch, or three or more different hits, yields nothing.
void IntersectPatches(int a, int b, int ia, int ja, int ib, int jb) {
    const int n = SurfaceMeshResolution();
    const TPatch pa = ReadPatch(a, ia, ja, n);
    const TPatch pb = ReadPatch(b, ib, jb, n);
    std::vector<TPatchHit> hits;
    hits.reserve(kMaxPatchHits);
    CollectHits(pb, pa, true, n, hits);
    CollectHits(pa, pb, false, n, hits);
    // Exact copies go first, then those equal within tolerance. Both passes share the rule of
    // keeping at least two hits.
    RemoveDuplicateHits(hits, HitsExactlyEqual);
    RemoveDuplicateHits(hits, HitsNearlyEqual);
    if (hits.size() != 2) {
        return;
    }
    const TPatchHit& h1 = hits[0];
    const TPatchHit& h2 = hits[1];
    // A segment running along a border line of both surfaces at once, as where two surfaces meet
    // edge to edge, is not recorded. If it follows the border of only one of them, it is kept.
    if (OnOneBorderLine(h1.ua, h1.va, h2.ua, h2.va) &&
        OnOneBorderLine(h1.ub, h1.vb, h2.ub, h2.vb)) {
        return;
    }
    if (HitsNearlyEqual(h1, h2)) {
        return;
    }
    // The start is the end with the smaller u on A, or the smaller v when u is equal: ends (0.4,
    // 0.1) and (0.3, 0.9) are stored starting at (0.3, 0.9).
    const bool firstStarts = h1.ua < h2.ua || (h1.ua == h2.ua && h1.va < h2.va);
    StoreSegment(firstStarts ? h1 : h2, firstStarts ? h2 : h1);
}

void SubdivideIntersection(int a, int b, int ia0, int ia1, int ja0, int ja1, int ib0, int ib1,
                           int jb0, int jb1) {
    // Ranges of one step or less cannot be split further. A wider range always splits into smaller
    // ones, 3 steps into 1 and 2, so the recursion ends.
    if (ia1 - ia0 <= 1 && ja1 - ja0 <= 1 && ib1 - ib0 <= 1 && jb1 - jb0 <= 1) {
        IntersectPatches(a, b, ia0, ja0, ib0, jb0);
        return;
    }
    TBox boxA[5], boxB[5];
    QuadrantBoxes(a, ia0, ia1, ja0, ja1, boxA);
    QuadrantBoxes(b, ib0, ib1, jb0, jb1, boxB);
    // Cuts off the whole branch when the two mesh regions cannot meet. Deeper calls are already
    // filtered by the quadrant test below, so this mainly matters for the first call.
    if (!BoxesOverlap(boxA[0], boxB[0])) {
        return;
    }
    TickProgress();
    const int mia = (ia0 + ia1) / 2, mja = (ja0 + ja1) / 2;
    const int mib = (ib0 + ib1) / 2, mjb = (jb0 + jb1) / 2;
    // The quadrants must be listed in the same order as in QuadrantBoxes, because box p + 1
    // decides whether quadrant p is followed. If one surface is already down to a single step
    // while the other is not, its ranges repeat, as 3..3 and 3..4, and the same patch pair can be
    // reached more than once; MarkDuplicates removes the resulting copies.
    const int qa[4][4] = {
        {ia0, mia, ja0, mja}, {ia0, mia, mja, ja1}, {mia, ia1, ja0, mja}, {mia, ia1, mja, ja1}};
    const int qb[4][4] = {
        {ib0, mib, jb0, mjb}, {ib0, mib, mjb, jb1}, {mib, ib1, jb0, mjb}, {mib, ib1, mjb, jb1}};
    for (int p = 0; p < 4; ++p) {
        for (int q = 0; q < 4; ++q) {
            if (BoxesOverlap(boxA[p + 1], boxB[q + 1])) {
                SubdivideIntersection(a, b, qa[p][0], qa[p][1], qa[p][2], qa[p][3], qb[q][0],
                                      qb[q][1], qb[q][2], qb[q][3]);
            }
        }
    }
}

// The linking of the buffered segments of one surface pair.
class TSegmentLinker {
public:
    // Works directly on the shared segment buffer and takes its count once, so the buffer must be
    // filled beforehand and must not grow while the linker runs.
    TSegmentLinker(int a, int b) : a(a), b(b), buffer(IntersectionSegmentBuffer()) {
        count = buffer.startA.count;
    }
    int Run();

private:
    // Segment 0 means none. atStart tells which end of the segment joins the chain; the other end
    // then becomes the chain's new last point.
    struct TEnd {
        int segment = 0;
        bool atStart = true;
    };

    // The evaluated flag on the startA point doubles as the "not yet used" mark. A segment whose
    // flag is clear is ignored by the chain search.
    bool Unlinked(int k) const {
        return HasCurvePointFlag(CurvePointAt(buffer.startA, k), curve_flag::evaluated);
    }
    void MarkLinked(int k) {
        SetCurvePointFlag(CurvePointAt(buffer.startA, k), curve_flag::evaluated, false);
    }
    bool AnyUnlinked() const {
        for (int k = 1; k <= count; ++k) {
            if (Unlinked(k)) {
                return true;
            }
        }
        return false;
    }
    void MarkDuplicates();
    void SortOrders();
    TEnd FindChainStart() const;
    void AddSegment(const TEnd& end);
    bool Continues(int k, bool atStart) const;
    bool TryCandidate(int k, TEnd* found) const;
    bool FindNeighbourSegment(int current, TEnd* found) const;
    bool FindMatchingSegment(TEnd* found) const;
    int StoreChain();

    int a, b;
    TIntersectionSegmentBuffer& buffer;
    int count = 0;
    std::vector<std::int32_t> order; // order[(r - 1) * 4 + c]: segment at rank r of order c
    std::vector<std::int32_t> rank;  // rank[(k - 1) * 4 + c]: rank of segment k in order c
    // While linking, both chains receive their points in the same order, so equal indices describe
    // the same intersection point on A and on B. StoreChain then thins each chain separately and
    // the indices may part.
    TCurve chainA, chainB;
};

// The two segments may run in opposite directions: start to start and end to end, or start to end
// and end to start, both count as the same.
bool SameEndsPoint(const TCurve& s, const TCurve& e, int k, int m) {
    return (CurvePointsCoincide(CurvePointAt(s, k), CurvePointAt(s, m)) &&
            CurvePointsCoincide(CurvePointAt(e, k), CurvePointAt(e, m))) ||
           (CurvePointsCoincide(CurvePointAt(s, k), CurvePointAt(e, m)) &&
            CurvePointsCoincide(CurvePointAt(e, k), CurvePointAt(s, m)));
}

bool ParamsMatch(const TParamPair& p, const TParamPair& q) {
    return std::fabs(static_cast<double>(p.u) - q.u) <= kParamMatch &&
           std::fabs(static_cast<double>(p.v) - q.v) <= kParamMatch;
}

bool SameEndsParams(const TCurve& s, const TCurve& e, int k, int m) {
    return (ParamsMatch(CurveParamAt(s, k), CurveParamAt(s, m)) &&
            ParamsMatch(CurveParamAt(e, k), CurveParamAt(e, m))) ||
           (ParamsMatch(CurveParamAt(s, k), CurveParamAt(e, m)) &&
            ParamsMatch(CurveParamAt(e, k), CurveParamAt(s, m)));
}

// Compares all pairs and keeps the lowest-numbered copy; the others are marked as used, so they
// neither start nor extend a chain. Positions and the parameters on both surfaces must agree,
// because one place in space can belong to different parameters, as on a closed surface.
void TSegmentLinker::MarkDuplicates() {
    for (int k = 1; k <= count; ++k) {
        if (!Unlinked(k)) {
            continue;
        }
        for (int m = k + 1; m <= count; ++m) {
            if (Unlinked(m) && SameEndsPoint(buffer.startA, buffer.endA, k, m) &&
                SameEndsParams(buffer.startA, buffer.endA, k, m) &&
                SameEndsParams(buffer.startB, buffer.endB, k, m)) {
                MarkLinked(m);
            }
        }
    }
}

// Builds four orders of the segments: by u and v of their start on A (c = 0, 1) and by u and v of
// their end on A (c = 2, 3). With start u values 0.5, 0.1, 0.3, order 0 lists segments 2, 3, 1,
// and segment 1 has rank 3. Segments already marked as used keep their places too.
void TSegmentLinker::SortOrders() {
    order.assign(static_cast<std::size_t>(count) * 4, 0);
    rank.assign(static_cast<std::size_t>(count) * 4, 0);
    std::vector<std::int32_t> column(static_cast<std::size_t>(count));
    for (int c = 0; c < 4; ++c) {
        const TCurve& source = c < 2 ? buffer.startA : buffer.endA;
        const bool byU = c % 2 == 0;
        for (int r = 1; r <= count; ++r) {
            column[r - 1] = r;
        }
        std::stable_sort(column.begin(), column.end(), [&](std::int32_t x, std::int32_t y) {
            const TParamPair& px = CurveParamAt(source, x);
            const TParamPair& py = CurveParamAt(source, y);
            return byU ? px.u < py.u : px.v < py.v;
        });
        for (int r = 1; r <= count; ++r) {
            order[(r - 1) * 4 + c] = column[r - 1];
            rank[(column[r - 1] - 1) * 4 + c] = r;
        }
    }
}

// Distance to the nearest side of the parameter square: (0.9, 0.4) folds to (0.1, 0.4) and gives
// 0.1.
double BorderDistance(const TParamPair& p) {
    const double u = p.u > 0.5 ? 1.0 - p.u : p.u;
    const double v = p.v > 0.5 ? 1.0 - p.v : p.v;
    return std::min(u, v);
}

// Picks the unused segment end nearest the border of A, so a chain entering from the border tends
// to be followed from its end rather than its middle. On ties the earlier segment wins, and a
// segment's start wins over its end. Segment 0 comes back only when nothing is unused, which Run
// rules out beforehand.
TSegmentLinker::TEnd TSegmentLinker::FindChainStart() const {
    TEnd best;
    double nearest = 0.0;
    for (int k = 1; k <= count; ++k) {
        if (!Unlinked(k)) {
            continue;
        }
        const double ds = BorderDistance(CurveParamAt(buffer.startA, k));
        const double de = BorderDistance(CurveParamAt(buffer.endA, k));
        if (best.segment == 0 || ds < nearest) {
            best = TEnd{k, true};
            nearest = ds;
        }
        if (de < nearest) {
            best = TEnd{k, false};
            nearest = de;
        }
    }
    return best;
}

void AppendChainPoint(TCurve& chain, const TCurve& source, int k) {
    // The parameters are written only after a successful append; otherwise they would overwrite
    // those of the previous point.
    if (AppendCurvePointValue(CurvePointAt(source, k), chain) != 0) {
        CurveParamAt(chain, chain.count) = CurveParamAt(source, k);
    }
}

// Both ends are appended, the joining one first, so each joint appears twice in the chain until
// RemoveRepeatedChainPoints collapses it. Marking the segment as used keeps it from being found
// again.
void TSegmentLinker::AddSegment(const TEnd& end) {
    const int k = end.segment;
    const TCurve& firstA = end.atStart ? buffer.startA : buffer.endA;
    const TCurve& firstB = end.atStart ? buffer.startB : buffer.endB;
    const TCurve& secondA = end.atStart ? buffer.endA : buffer.startA;
    const TCurve& secondB = end.atStart ? buffer.endB : buffer.startB;
    AppendChainPoint(chainA, firstA, k);
    AppendChainPoint(chainB, firstB, k);
    AppendChainPoint(chainA, secondA, k);
    AppendChainPoint(chainB, secondB, k);
    MarkLinked(k);
}

// The join is made only at the chain's last point, and it must agree in space and in the
// parameters on both surfaces. Extending the other end therefore needs the reversal done in Run.
bool TSegmentLinker::Continues(int k, bool atStart) const {
    const TCurve& sideA = atStart ? buffer.startA : buffer.endA;
    const TCurve& sideB = atStart ? buffer.startB : buffer.endB;
    return CurvePointsCoincide(CurvePointAt(sideA, k), CurvePointAt(chainA, chainA.count)) &&
           ParamsMatch(CurveParamAt(sideA, k), CurveParamAt(chainA, chainA.count)) &&
           ParamsMatch(CurveParamAt(sideB, k), CurveParamAt(chainB, chainB.count));
}

bool TSegmentLinker::TryCandidate(int k, TEnd* found) const {
    // The range test comes first because callers step k past either end of 1..count, where reading
    // the flag would be out of bounds.
    if (k < 1 || k > count || !Unlinked(k)) {
        return false;
    }
    for (const bool atStart : {true, false}) {
        if (Continues(k, atStart)) {
            *found = TEnd{k, atStart};
            return true;
        }
    }
    return false;
}

// A quick attempt among segments close to the current one in the four sorted orders. Failure here
// is not final, since Run then asks FindMatchingSegment to try them all.
bool TSegmentLinker::FindNeighbourSegment(int current, TEnd* found) const {
    for (int c = 0; c < 4; ++c) {
        // Ranks count from 1 while the array starts at 0, so order[r * 4 + c] is the next rank and
        // order[(r - 2) * 4 + c] the previous one. For r = 3 these are ranks 4 and 2; the tests on
        // r keep both reads inside the array.
        const int r = rank[(current - 1) * 4 + c];
        if (r < count) {
            int k = order[r * 4 + c];
            while (k <= count && !Unlinked(k)) {
                ++k;
            }
            if (TryCandidate(k, found)) {
                return true;
            }
        }
        if (r > 1) {
            int k = order[(r - 2) * 4 + c];
            while (k >= 1 && !Unlinked(k)) {
                --k;
            }
            if (TryCandidate(k, found)) {
                return true;
            }
        }
    }
    return false;
}

// Full scan over the unused segments; the lowest-numbered match is taken. It costs a pass over all
// segments, so it runs only after the neighbour search has failed.
bool TSegmentLinker::FindMatchingSegment(TEnd* found) const {
    for (int k = 1; k <= count; ++k) {
        if (TryCandidate(k, found)) {
            return true;
        }
    }
    return false;
}

// Removes points repeating their predecessor in (u, v) (the predecessor for the last point),
// then interior points coinciding with both neighbours.
void RemoveRepeatedChainPoints(TCurve& chain) {
    for (int i = 2; i <= chain.count;) {
        const TParamPair& p = CurveParamAt(chain, i - 1);
        const TParamPair& q = CurveParamAt(chain, i);
        if (std::fabs(static_cast<double>(p.u) - q.u) <= kBorderLine &&
            std::fabs(static_cast<double>(p.v) - q.v) <= kBorderLine) {
            // At the end of the chain the predecessor is deleted instead, so that the chain keeps
            // its exact last point.
            DeleteCurvePoint(chain, i == chain.count ? i - 1 : i);
        } else {
            ++i;
        }
    }
    // This pass compares positions rather than parameters, so it also thins points that differ in
    // (u, v) but fall together in space. The first and last points are never removed.
    for (int i = 2; i < chain.count;) {
        if (CurvePointsCoincide(CurvePointAt(chain, i), CurvePointAt(chain, i - 1)) &&
            CurvePointsCoincide(CurvePointAt(chain, i), CurvePointAt(chain, i + 1))) {
            DeleteCurvePoint(chain, i);
        } else {
            ++i;
        }
    }
}

// No point with both u and v strictly inside (0.0001, 0.9999).
bool CurveOnBoundaryOnly(const TCurve& chain) {
    for (int i = 1; i <= chain.count; ++i) {
        const TParamPair& p = CurveParamAt(chain, i);
        // One interior point is enough to keep the chain. (0.5, 0.00005) still counts as boundary
        // because its v is within the margin, and an empty chain counts as boundary too.
        if (p.u > kInterior && p.u < 1.0 - kInterior && p.v > kInterior && p.v < 1.0 - kInterior) {
            return false;
        }
    }
    return true;
}

// Appends a copy of chain to surface's list with the partner's number. 1, or 0 when not stored.
int AppendIntersectionCurve(int surface, int partner, TCurve& chain) {
    TSurface* s = GetSurface(surface);
    // The tests run in this order so that the list is enlarged only for an existing surface with
    // room left.
    if (s == nullptr || s->intersectionCount >= kMaxIntersectionCurves ||
        s->intersections.SetSize(s->intersectionCount + 1) == 0) {
        return 0;
    }
    // The partner number is what RemovePartnerCurves and GetIntersectionCurve search by. It is set
    // on the caller's chain before the copy, so the chain is changed as well.
    chain.surfaceId = static_cast<std::int16_t>(partner);
    TCurve& stored = s->intersections.At(s->intersectionCount + 1);
    AssignCurve(stored, chain);
    // A differing point count shows that the copy did not succeed. The list is cut back and
    // intersectionCount, raised only at the very end, never includes a failed curve.
    if (stored.count != chain.count) {
        s->intersections.SetSize(s->intersectionCount);
        return 0;
    }
    ++s->intersectionCount;
    return 1;
}

int TSegmentLinker::StoreChain() {
    chainA.kind = contour_kind::intersections;
    chainB.kind = contour_kind::intersections;
    // Thinning comes before the tests below, so a chain that collapses to fewer than two points is
    // dropped. Dropped chains return 0, the same as success.
    RemoveRepeatedChainPoints(chainA);
    RemoveRepeatedChainPoints(chainB);
    if (CurveOnBoundaryOnly(chainA) && CurveOnBoundaryOnly(chainB)) {
        return 0;
    }
    if (chainA.count < 2 || chainB.count < 2) {
        return 0;
    }
    // The two stores are independent: if one fails, the other is still tried, so one surface may
    // hold a curve that its partner lacks.
    int status = 0;
    if (AppendIntersectionCurve(a, b, chainA) == 0) {
        status |= intersect_status::curveNotStored;
    }
    if (AppendIntersectionCurve(b, a, chainB) == 0) {
        status |= intersect_status::curveNotStored;
    }
    return status;
}

int TSegmentLinker::Run() {
    if (count == 0) {
        return 0;
    }
    // Duplicates must be marked before linking; otherwise a copy could attach at a joint and send
    // the chain back over itself.
    MarkDuplicates();
    SortOrders();
    int status = 0;
    // Each round uses up at least its starting segment, so the loop ends. Segments that fit no
    // other form a chain of their own.
    while (AnyUnlinked()) {
        SetupCurve(chainA, 0, 1, 0, 1);
        SetupCurve(chainB, 0, 1, 0, 1);
        const TEnd start = FindChainStart();
        AddSegment(start);
        int current = start.segment;
        bool reversed = false;
        for (;;) {
            TEnd next;
            if (FindNeighbourSegment(current, &next) || FindMatchingSegment(&next)) {
                AddSegment(next);
                current = next.segment;
                continue;
            }
            // A chain is turned round at most once: when it can grow no further at one end it is
            // extended from the other, and when that fails too it is complete.
            if (reversed || !AnyUnlinked()) {
                break;
            }
            // Both chains are reversed together to keep their points paired. The starting
            // segment's free end is now last, so the neighbour search resumes from that segment.
            ReverseCurve(chainA);
            ReverseCurve(chainB);
            reversed = true;
            current = start.segment;
        }
        status |= StoreChain();
    }
    ClearCurve(chainA);
    ClearCurve(chainB);
    return status;
}

// Removes the curves of surface's list whose partner is `partner`.
void RemovePartnerCurves(int surface, int partner) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    // After a removal the next curve moves into position k, so k advances only when the curve is
    // kept.
    for (int k = 1; k <= s->intersectionCount;) {
        if (s->intersections.At(k).surfaceId == partner) {
            ClearCurve(s->intersections.At(k));
            CurveArrayRemoveAt(s->intersections, k, 1);
            --s->intersectionCount;
        } else {
            ++k;
        }
    }
}

// Resetting refused as well makes the bufferFull status describe the current surface pair only.
void SetUpBufferCurves() {
    TIntersectionSegmentBuffer& buffer = IntersectionSegmentBuffer();
    for (TCurve* c : {&buffer.startA, &buffer.endA, &buffer.startB, &buffer.endB}) {
        SetupCurve(*c, 0, 1, 0, 1);
    }
    buffer.refused = 0;
}

void EmptyBufferCurves() {
    TIntersectionSegmentBuffer& buffer = IntersectionSegmentBuffer();
    for (TCurve* c : {&buffer.startA, &buffer.endA, &buffer.startB, &buffer.endB}) {
        ClearCurveKeepFlags(*c);
    }
}

} // namespace

// One buffer, created on first use, serves all calls. IntersectSurfaces sets it up anew each time,
// so two intersections cannot run interleaved.
TIntersectionSegmentBuffer& IntersectionSegmentBuffer() {
    static TIntersectionSegmentBuffer buffer;
    return buffer;
}

void ClearIntersectionBuffers() {
    TIntersectionSegmentBuffer& buffer = IntersectionSegmentBuffer();
    for (TCurve* c : {&buffer.startA, &buffer.endA, &buffer.startB, &buffer.endB}) {
        ClearCurve(*c);
    }
    buffer.refused = 0;
}

bool SurfacesBonded(int first, int second) {
    const TSurface* s = GetSurface(first);
    if (s == nullptr) {
        return false;
    }
    // Only the bond list of the first surface is searched, so a bond recorded solely with the
    // second surface is not found.
    for (const TEdgeBond& bond : s->bonds) {
        if (bond.partner == second) {
            return true;
        }
    }
    return false;
}

// The tolerance applies to each axis on its own, so points may be slightly more than 0.0001 apart
// along a diagonal and still be equal.
bool PointsEqualWithin(const Point3D& p, const Point3D& q) {
    return std::fabs(p.x - q.x) <= 0.0001 && std::fabs(p.y - q.y) <= 0.0001 &&
           std::fabs(p.z - q.z) <= 0.0001;
}

// Solves point = p0 + s (p1 - p0) + t (p2 - p0) in two dimensions, after dropping the axis along
// which the triangle's normal is largest. That projection keeps the most area, so the divisions
// stay as well conditioned as possible.
void TriangleCoordinates(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                         const Point3D& point, double* s, double* t) {
    const Point3D n = CrossProduct(VectorBetween(p0, p1), VectorBetween(p0, p2));
    const double nx = std::fabs(n.x), ny = std::fabs(n.y), nz = std::fabs(n.z);
    // The two coordinates of the projection plane.
    auto project = [&](const Point3D& p, double* x, double* y) {
        if (nz >= nx && nz >= ny) {
            *x = p.x;
            *y = p.y;
        } else if (nx > ny || nz > ny) {
            *x = p.y;
            *y = p.z;
        } else {
            *x = p.x;
            *y = p.z;
        }
    };
    double x0, y0, x1, y1, x2, y2, x, y;
    project(p0, &x0, &y0);
    project(p1, &x1, &y1);
    project(p2, &x2, &y2);
    project(point, &x, &y);
    *s = 1.0;
    *t = 1.0;
    // The exact corners are answered without dividing. If no branch can solve the system, s = t =
    // 1 remains; the sum 2 fails the test in IntersectEdgeWithTriangle, so a degenerate triangle
    // gives no hit.
    if (x == x0 && y == y0) {
        *s = 0.0;
        *t = 0.0;
    } else if (x == x1 && y == y1) {
        *s = 1.0;
        *t = 0.0;
    } else if (x == x2 && y == y2) {
        *s = 0.0;
        *t = 1.0;
    } else if (std::fabs(y2 - y0) >= kGeometryTolerance) {
        // Eliminates t by way of the slope of the side p0-p2. With p0 (0, 0), p1 (4, 0), p2 (2, 2)
        // and point (2, 1): k = 1, the denominator is 4, s = (2 - 1) / 4 = 0.25 and t = 1 / 2 =
        // 0.5.
        const double k = (x2 - x0) / (y2 - y0);
        const double denominator = (x1 - x0) - k * (y1 - y0);
        if (denominator != 0.0) {
            *s = ((x - x0) - k * (y - y0)) / denominator;
            *t = ((y - y0) - (y1 - y0) * *s) / (y2 - y0);
        }
    } else if (std::fabs(x2 - x0) >= kGeometryTolerance && y1 != y0) {
        *s = (y - y0) / (y1 - y0);
        *t = ((x - x0) - (x1 - x0) * *s) / (x2 - x0);
    }
}

bool IntersectEdgeWithTriangle(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                               const Point3D& p, const Point3D& q, double* s, double* t, double* w,
                               Point3D* point) {
    bool crosses = false, oneSide = false;
    IntersectLinePlane(p0, p1, p2, p, q, point, &crosses, &oneSide, w);
    // On this return s and t are left untouched, so callers must use them only after true.
    if (!crosses) {
        return false;
    }
    TCurvePoint hit, corner;
    MakeCurvePoint(&hit, point->x, point->y, point->z);
    MakeCurvePoint(&corner, p0.x, p0.y, p0.z);
    // A hit within tolerance of the first corner is set to exactly (0, 0), which spares it the
    // solution below and its rounding.
    if (CurvePointsCoincide(hit, corner)) {
        *s = 0.0;
        *t = 0.0;
        return true;
    }
    TriangleCoordinates(p0, p1, p2, *point, s, t);
    // The values are not clamped, so an accepted hit may have s or t slightly below 0, such as
    // -0.000004, and its surface parameters may lie just outside the patch.
    return *s >= -kTriangleSlack && *t >= -kTriangleSlack && *s + *t <= 1.0 + kTriangleSlack;
}

int IntersectSurfaces(int first, int second, int clearOld) {
    if (GetSurface(first) == nullptr || GetSurface(second) == nullptr || first == second) {
        return 0;
    }
    // Old curves are removed before the bond test, so a bonded pair ends up with none when
    // clearOld is set.
    if (clearOld != 0) {
        RemovePartnerCurves(first, second);
        RemovePartnerCurves(second, first);
    }
    if (SurfacesBonded(first, second)) {
        return 0;
    }
    SetUpBufferCurves();
    const int n = SurfaceMeshResolution();
    SubdivideIntersection(first, second, 0, n, 0, n, 0, n, 0, n);
    // A full buffer is reported but does not stop the work; the segments that were stored are
    // still linked.
    int status = IntersectionSegmentBuffer().refused > 0 ? intersect_status::bufferFull : 0;
    if (IntersectionSegmentBuffer().startA.count > 0) {
        status |= TSegmentLinker(first, second).Run();
    }
    EmptyBufferCurves();
    return status;
}

int UpdateIntersections() {
    const int count = SurfaceCount();
    bool changed = false;
    for (int i = 1; i <= count; ++i) {
        const TSurface* s = GetSurface(i);
        // Only a surface that is both visible and marked dirty triggers an update; otherwise the
        // function returns with nothing changed.
        changed = changed || (s->visible != 0 && s->intersectionsDirty != 0);
    }
    if (!changed) {
        return 0;
    }
    for (int i = 1; i <= count; ++i) {
        InvalidateSurfaceContours(i, contour_kind::intersections);
    }
    int status = 0;
    for (int i = 1; i <= count; ++i) {
        const TSurface* si = GetSurface(i);
        if (si->visible == 0 || si->intersectionsDirty == 0) {
            continue;
        }
        // Starting at i + 1 visits each pair once, which is enough because IntersectSurfaces
        // stores a curve on both surfaces.
        for (int j = i + 1; j <= count; ++j) {
            if (GetSurface(j)->visible != 0) {
                status |= IntersectSurfaces(i, j, 0);
            }
        }
    }
    // The marks are cleared only after the pair loops, because those loops read them to decide
    // which surfaces to process.
    for (int i = 1; i <= count; ++i) {
        GetSurface(i)->intersectionsDirty = 0;
    }
    return status;
}

// Recomputes the pair rather than reading what is stored, so the intersection lists of both
// surfaces change as a side effect. Only the first chain with this partner is returned; further
// chains stay in the list. The status of the computation is not passed on, and a bonded pair gives
// false.
bool GetIntersectionCurve(int first, int second, TCurve* curve) {
    ClearCurve(*curve);
    if (first == second) {
        return false;
    }
    IntersectSurfaces(first, second, 1);
    const TSurface* s = GetSurface(first);
    if (s == nullptr) {
        return false;
    }
    for (int k = 1; k <= s->intersectionCount; ++k) {
        if (s->intersections.At(k).surfaceId == second) {
            AssignCurve(*curve, s->intersections.At(k));
            // A copy with fewer than two points is reported as no curve.
            return curve->count > 1;
        }
    }
    return false;
}
