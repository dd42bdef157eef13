// Region signatures and their matching, the visibility grid and the trimming of contours.
#include "trimming/trim_visibility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "geometry/point_record.h" // CopyRecordEntries
#include "trimming/boundary_loops.h"
#include "trimming/trim_operations.h" // SurfaceTrimmingMode

namespace {

// Carries face visibility across a rebuild, tells whether a parameter point is visible, and cuts
// contours where they pass between visible and hidden faces. Faces are recognised again by the
// curves their pieces lie on and the curves met at the piece ends. The loops' visible flags are
// the source for the grid, which is rebuilt on demand while gridDirty is set, so code that changes
// a flag must also set gridDirty. Contour trimming asks the grid first, looks up the loop in mixed
// cells, and inserts a point at a boundary found.
constexpr double kNudge = 1e-6;

// The loop numbered 1 in its group does not count as a face: it gets no region, and no flag is
// carried to it.
bool IsFace(const TTrimLoop& loop) {
    return loop.numberInGroup != 1;
}

// Element i of an int list, 0 outside 1..count.
std::int32_t IndexAt(const TTrimList<std::int32_t>& list, int i) {
    return i >= 1 && i <= list.count ? list.At(i) : 0;
}

// Calls f with every piece number of loop l's own stretch of the loop index list.
template <class F> void ForEachLoopPiece(const TLoopTable& table, int l, F f) {
    const TTrimLoop& loop = table.loops.At(l);
    for (int k = 0; k < loop.pieceCount; ++k) {
        // f receives 0 for an index outside the list, so it has to check the number itself.
        f(IndexAt(table.loopIndex, loop.firstPiece + k));
    }
}

// ---- Region matching ----

const TPieceSignature& SignatureOf(const TRegionStore& store, int piece) {
    // The fallback is static because a reference to it is returned. It also keeps a region's piece
    // count intact when a piece has no signature, which matters to RegionScore.
    static const TPieceSignature none{};
    return piece >= 1 && piece <= store.signatures.count ? store.signatures.At(piece) : none;
}

std::vector<TPieceSignature> RegionSignatures(const TRegionStore& store, int region) {
    std::vector<TPieceSignature> out;
    const TRegionRecord& r = store.regions.At(region);
    for (int k = 0; k < r.count; ++k) {
        out.push_back(SignatureOf(store, IndexAt(store.regionPieces, r.first + k)));
    }
    return out;
}

// Gives 0 for different curves, else 0.5, 0.75 or 1. Partners are compared slot by slot, which
// relies on AddSignaturePartner keeping them sorted: {-2, 5} against {-2, 7} gives 0.75, but {-2,
// 5} against {5, 7} only 0.5, although both hold 5.
double PieceSimilarity(const TPieceSignature& s, const TPieceSignature& r) {
    if (s.curveId != r.curveId) {
        return 0.0;
    }
    return 0.5 + (s.partners[0] == r.partners[0] ? 0.25 : 0.0) +
           (s.partners[1] == r.partners[1] ? 0.25 : 0.0);
}

// 100 times the mean best similarity of n's pieces to o's, over (|piece count difference| + 1).
double RegionScore(const std::vector<TPieceSignature>& n, const std::vector<TPieceSignature>& o) {
    if (n.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const TPieceSignature& s : n) {
        double best = 0.0;
        // Several new pieces may pick the same old piece; the division by the count difference
        // below is what lowers the score of regions of unequal size.
        for (const TPieceSignature& r : o) {
            best = std::max(best, PieceSimilarity(s, r));
        }
        sum += best;
    }
    const double mean = sum / static_cast<double>(n.size());
    // Converted before subtracting, because the sizes are unsigned and 3 - 5 would wrap round.
    const double difference =
        std::abs(static_cast<double>(n.size()) - static_cast<double>(o.size()));
    // Four new pieces that all match fully, against an old region of five, score 100 * 1 / (1 + 1)
    // = 50. A score of 100 therefore needs equal counts and a full match for each new piece.
    return 100.0 * mean / (difference + 1.0);
}

// 100 times the area of the boxes' intersection over that of their union; 0 when they do not
// intersect or the union has no area.
double BoxOverlap(const TRange2D& a, const TRange2D& b) {
    if (IsRange2DEmpty(a) || IsRange2DEmpty(b) || !Range2DOverlap(a, b)) {
        return 0.0;
    }
    TRange2D common, both;
    Range2DIntersection(a, &common, b);
    Range2DUnion(a, &both, b);
    const double area = Range2DArea(both);
    // Boxes of equal height spanning 0 to 0.5 and 0.25 to 0.75 in u share 0.25 of 0.75, which
    // gives about 33.3.
    return area > 0.0 ? 100.0 * Range2DArea(common) / area : 0.0;
}

// The old region that new region n resembles most; 0 when none.
int BestMatch(const TRegionStore& fresh, int n, const TRegionStore& old) {
    const std::vector<TPieceSignature> pieces = RegionSignatures(fresh, n);
    double bestScore = 0.0, bestOverlap = 0.0;
    int byScore = 0, byOverlap = 0;
    for (int o = 1; o <= old.regions.count; ++o) {
        const double score = RegionScore(pieces, RegionSignatures(old, o));
        // The strict comparison keeps the lowest-numbered region on a tie.
        if (score > bestScore) {
            bestScore = score;
            byScore = o;
        }
        // Boxes are compared only for regions that share at least one curve with the new one, and
        // no longer once a full match is known, since that decides alone.
        if (score > 0.0 && bestScore < 100.0) {
            const double overlap = BoxOverlap(fresh.regions.At(n).box, old.regions.At(o).box);
            if (overlap > bestOverlap) {
                bestOverlap = overlap;
                byOverlap = o;
            }
        }
    }
    // A full match wins; otherwise the largest box overlap goes before the score, which decides
    // only when no box overlaps. If old region 1 scores 80 with overlap 10 and region 2 scores 40
    // with overlap 60, the answer is 2. The exact test against 100 holds because a full match sums
    // to exactly the piece count before dividing.
    return bestScore != 100.0 && bestOverlap > 0.0 ? byOverlap : byScore;
}

// ---- Contour splitting ----

TParamPair Lerp(const TParamPair& a, const TParamPair& b, double f) {
    return TParamPair{static_cast<float>(a.u + f * (b.u - a.u)),
                      static_cast<float>(a.v + f * (b.v - a.v))};
}

Point3D Lerp(const Point3D& a, const Point3D& b, double f) {
    return AddVectors(a, ScaledVector(VectorBetween(a, b), f));
}

// The flag on point k describes the segment that ends there, from k - 1 to k. State 0 means
// hidden.
void MarkSegment(TCurve& curve, int k, int state) {
    SetCurvePointFlag(CurvePointAt(curve, k), curve_flag::trimmed, state == 0);
}

int FaceOf(const TSurfaceTrim& trim, const TParamPair& p) {
    return LocateLoop(trim.loopTable, p.u, p.v);
}

// SplitContourAtBoundary with the 3-D ends pa, pb of the parameter segment a-b given.
int SplitSegment(TSurfaceTrim& trim, TCurve& curve, int* k, const TParamPair& a,
                 const TParamPair& b, const Point3D& pa, const Point3D& pb, int state) {
    if (*k < 1 || *k >= curve.count) {
        return 0;
    }
    int fa = FaceOf(trim, a);
    int fb = FaceOf(trim, b);
    // An end outside every face takes the face of the other end, so faces 0 and 3 become 3 and 3
    // and nothing is split. With both ends outside, both stay 0, with the same result.
    fa = fa == 0 ? fb : fa;
    fb = fb == 0 ? fa : fb;
    if (fa == fb || !HasCurvePointFlag(CurvePointAt(curve, *k + 1), curve_flag::segment)) {
        return 0;
    }
    double u = 0.0, v = 0.0, t = 1.0;
    Point3D x;
    if (FindBoundaryCrossing(trim.loopTable, a.u, a.v, b.u, b.v, fa, fb, pa, pb, &u, &v, &t, &x) ==
        0) {
        return 0;
    }
    const int at = *k + 1;
    // Both ends are copied before the append, which may move the curve's arrays, and before the
    // shift below overwrites the entry at `at`.
    const Point3D before = CurvePointVector(CurvePointAt(curve, *k));
    const Point3D after = CurvePointVector(CurvePointAt(curve, at));
    if (AppendCurvePoint(curve) == 0) {
        return 0;
    }
    // Runs from the end downwards so that no entry is overwritten before it is copied. With 5
    // points and *k = 2, the entries 5, 4 and 3 move to 6, 5 and 4, and point 3 is then made anew.
    for (int i = curve.count; i > at; --i) {
        CopyRecordEntries(curve, i, i - 1);
    }
    MakeCurvePoint(&CurvePointAt(curve, at), x.x, x.y, x.z);
    CurveParamAt(curve, at) = TParamPair{static_cast<float>(u), static_cast<float>(v)};
    if (curve.withSecondary) {
        const double length = PointDistance(before, after);
        // The fraction is measured along the whole curve segment, since a-b may be just a part of
        // it and t would then refer to that part. A point 1 away from the start of a segment 4
        // long gives 0.25; a segment without length gives 0.
        const double f =
            length > 0.0 ? std::clamp(PointDistance(before, x) / length, 0.0, 1.0) : 0.0;
        const TCurvePoint secondaryBefore = CurveSecondaryAt(curve, at - 1);
        const TCurvePoint secondaryAfter = CurveSecondaryAt(curve, at + 1);
        TCurvePoint& s = CurveSecondaryAt(curve, at);
        // Copies the fields that are not interpolated from the point before; x, y, z and w are
        // replaced next.
        s = secondaryBefore;
        s.x = static_cast<float>(secondaryBefore.x + f * (secondaryAfter.x - secondaryBefore.x));
        s.y = static_cast<float>(secondaryBefore.y + f * (secondaryAfter.y - secondaryBefore.y));
        s.z = static_cast<float>(secondaryBefore.z + f * (secondaryAfter.z - secondaryBefore.z));
        s.w = static_cast<float>(secondaryBefore.w + f * (secondaryAfter.w - secondaryBefore.w));
    }
    // `state` is the visibility before the crossing, so the part after it gets the opposite. *k
    // then moves to the inserted point, from which a further split can carry on.
    MarkSegment(curve, at, state);
    MarkSegment(curve, at + 1, state == 0 ? 1 : 0);
    *k = at;
    return 1;
}

// The parameter and 3-D ends of the segment from point prev to point prev + 1 (copies: the
// curve's arrays move as points are inserted).
struct TSegmentEnds {
    TParamPair a, b;
    Point3D pa, pb;
};
TSegmentEnds SegmentOf(const TCurve& curve, int prev) {
    return TSegmentEnds{CurveParamAt(curve, prev), CurveParamAt(curve, prev + 1),
                        CurvePointVector(CurvePointAt(curve, prev)),
                        CurvePointVector(CurvePointAt(curve, prev + 1))};
}

// The segment from point prev to point prev + 1 whose ends share a visibility but which may dip
// into the other: split at the first sample of the other visibility. 1 with *last numbering
// the segment's end point after the insertions.
int SplitAtDip(TSurfaceTrim& trim, TCurve& curve, int prev, int state, int* last) {
    const auto [a, b, pa, pb] = SegmentOf(curve, prev);
    // The middle is tried first, then three samples in the second half. The first sample that
    // differs from `state` and gives both an entry and an exit ends the search.
    for (const double f : {0.5, 0.75, 0.625, 0.875}) {
        const TParamPair s = Lerp(a, b, f);
        const int sampled = IsTrimParamVisible(trim, s.u, s.v);
        if (sampled == state) {
            continue;
        }
        int k = prev;
        if (SplitSegment(trim, curve, &k, a, s, pa, Lerp(pa, pb, f), state) == 0) {
            continue;
        }
        const Point3D entry = CurvePointVector(CurvePointAt(curve, k));
        // The rest is split from the entry point onwards. With prev = 4 the entry becomes point 5,
        // the exit point 6 and the old end point 7, which is what *last receives.
        if (SplitSegment(trim, curve, &k, s, b, entry, pb, sampled) != 0) {
            *last = k + 1;
            return 1;
        }
        // The old end point still carries the dip's flag after this; a later successful split or,
        // when 0 is returned, TrimContourCurve marks it again.
        DeleteCurvePoint(curve, prev + 1); // the dip has no way out: undo its entry
    }
    return 0;
}

// The segment from point prev to point prev + 1 that passes from visibility `from` to the
// other: split at the boundary between its ends, else bisect for a sub-segment that crosses a
// boundary. 1 with *last numbering the segment's end point after the insertion.
int SplitAtChange(TSurfaceTrim& trim, TCurve& curve, int prev, int from, int* last) {
    const auto [a, b, pa, pb] = SegmentOf(curve, prev);
    int k = prev;
    if (SplitSegment(trim, curve, &k, a, b, pa, pb, from) != 0) {
        *last = k + 1;
        return 1;
    }
    // The step is halved before use, so the positions move by 0.25, 0.125 and so on to 0.0078125:
    // six samples at most.
    double position = 0.5, step = 0.5;
    do {
        step *= 0.5;
        const TParamPair s = Lerp(a, b, position);
        const Point3D ps = Lerp(pa, pb, position);
        const int sampled = IsTrimParamVisible(trim, s.u, s.v);
        k = prev;
        // A sample still in the starting state puts the change between s and b, otherwise between
        // a and s. If that part gives no crossing, the position moves into it: with the change at
        // 0.7 the samples are 0.5, 0.75, 0.625 and so on. Each try spans from the sample to an
        // original end, not to the previous sample.
        if (sampled == from) {
            if (SplitSegment(trim, curve, &k, s, b, ps, pb, sampled) != 0) {
                *last = k + 1;
                return 1;
            }
            position += step;
        } else {
            if (SplitSegment(trim, curve, &k, a, s, pa, ps, from) != 0) {
                *last = k + 1;
                return 1;
            }
            position -= step;
        }
    } while (step > 0.01);
    return 0;
}

} // namespace

// Zero marks a free slot, and sorting may move it to the front: adding 7 gives {0, 7}, then adding
// -2 gives {-2, 7}. A third id is ignored, and an id met twice fills both slots.
void AddSignaturePartner(std::int32_t (&pair)[2], std::int32_t id) {
    if (pair[0] == 0) {
        pair[0] = id;
    } else if (pair[1] == 0) {
        pair[1] = id;
    } else {
        return;
    }
    if (pair[0] > pair[1]) {
        std::swap(pair[0], pair[1]);
    }
}

// Reads pieces, crossings, trim curves and loops together, so they must come from the same build:
// pieces refer to crossings by number, and crossings to curves.
void CaptureRegionSignatures(const TSurfaceTrim& trim, TRegionStore& store) {
    store.signatures.Clear();
    store.regionPieces.Clear();
    store.regions.Clear();

    store.signatures.SetCount(trim.pieces.count);
    for (int i = 1; i <= trim.pieces.count; ++i) {
        TPieceSignature* s = nullptr;
        if (store.signatures.Append(&s) == 0) {
            break;
        }
        const TTrimPiece& piece = trim.pieces.At(i);
        s->curveId = piece.geometry.surfaceId;
        const auto addPartners = [&](int point, int own) {
            for (int c = 1; c <= trim.curveCrossings.count; ++c) {
                const TCurveCrossing& crossing = trim.curveCrossings.At(c);
                // The piece's own crossing is skipped because it names the curve the piece itself
                // lies on; other entries at the same point name the curves met there. A piece that
                // starts at a curve of surface 7 and ends at edge -2 gets the partners {-2, 7}.
                if (c != own && crossing.point == point && crossing.curve >= 1 &&
                    crossing.curve <= trim.trimCurves.count) {
                    AddSignaturePartner(s->partners, trim.trimCurves.At(crossing.curve).surfaceId);
                }
            }
        };
        addPartners(piece.startPoint, piece.startCrossing);
        addPartners(piece.endPoint, piece.endCrossing);
    }

    const TLoopTable& table = trim.loopTable;
    // The index list is copied whole, hole entries included, so that each loop's firstPiece is
    // valid in the store without renumbering.
    store.regionPieces.SetCount(table.loopIndex.count);
    for (int k = 1; k <= table.loopIndex.count; ++k) {
        std::int32_t* slot = nullptr;
        if (store.regionPieces.Append(&slot) == 0) {
            break;
        }
        *slot = table.loopIndex.At(k);
    }

    // Regions follow loop order with the non-faces left out, and no loop number is stored.
    // CarryVisibleFlags depends on that order to find its way back to the loops.
    for (int l = 1; l <= table.loops.count; ++l) {
        const TTrimLoop& loop = table.loops.At(l);
        if (!IsFace(loop)) {
            continue;
        }
        TRegionRecord* r = nullptr;
        if (store.regions.Append(&r) == 0) {
            break;
        }
        r->visible = loop.visible;
        r->first = loop.firstPiece;
        r->count = loop.pieceCount;
        r->box = LoopBox(table, l);
    }
    store.regions.SetCount(store.regions.count);
}

// Without earlier regions the loops keep the flags they have. The grid is not marked here, so the
// caller has to set gridDirty afterwards.
void CarryVisibleFlags(TSurfaceTrim& trim, const TRegionStore& previous) {
    if (previous.regions.count < 1) {
        return;
    }
    TRegionStore fresh;
    CaptureRegionSignatures(trim, fresh);
    for (int n = 1; n <= fresh.regions.count; ++n) {
        const int match = BestMatch(fresh, n, previous);
        // A face with no match becomes visible. Several new faces may match one old region, so
        // both halves of a divided hidden face can stay hidden.
        fresh.regions.At(n).visible = match != 0 ? previous.regions.At(match).visible : 1;
    }
    int region = 0;
    // Repeats the capture's walk: the n-th face belongs to region n. The bound on `region` covers
    // a region list that was cut short.
    for (int l = 1; l <= trim.loopTable.loops.count && region < fresh.regions.count; ++l) {
        TTrimLoop& loop = trim.loopTable.loops.At(l);
        if (IsFace(loop)) {
            loop.visible = fresh.regions.At(++region).visible != 0 ? 1 : 0;
        }
    }
}

// Afterwards useCount tells how many visible faces a piece borders: with 1 it separates visible
// from not visible, with 2 it lies between two visible faces, with 0 it touches none.
void MarkVisibleFaceCounts(TLoopTable& table, TTrimList<TTrimPiece>& pieces) {
    for (int i = 1; i <= pieces.count; ++i) {
        pieces.At(i).useCount = 0;
    }
    const auto count = [&](int piece) {
        if (piece >= 1 && piece <= pieces.count) {
            ++pieces.At(piece).useCount;
        }
    };
    for (int l = 1; l <= table.loops.count; ++l) {
        const TTrimLoop& loop = table.loops.At(l);
        if (!IsFace(loop) || loop.visible == 0) {
            continue;
        }
        ForEachLoopPiece(table, l, count);
        // The pieces of a hole bound the surrounding face too, so they count for that face
        // whatever the hole loop's own flag says.
        for (int h = 0; h < loop.holeCount; ++h) {
            const int hole = IndexAt(table.loopIndex, loop.firstHole + h);
            if (hole >= 1 && hole <= table.loops.count) {
                ForEachLoopPiece(table, hole, count);
            }
        }
    }
}

// Cells are numbered from 1, and a value on a cell line belongs to the higher cell. x = 1 would
// give one cell too many and is cut back to the last; values outside the square go to the border
// cells.
int TrimGridCell(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return std::min(static_cast<int>(std::floor(kTrimGridResolution * x + 1.0)),
                    kTrimGridResolution);
}

void BuildVisibilityGrid(TSurfaceTrim& trim) {
    if (trim.gridDirty == 0) {
        return;
    }
    constexpr int n = kTrimGridResolution;
    TLoopTable& table = trim.loopTable;
    // Has to come before the pass over the pieces below, which reads useCount.
    MarkVisibleFaceCounts(table, trim.pieces);
    int sample[n + 1][n + 1];
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const int face =
                LocateLoop(table, static_cast<double>(i) / n, static_cast<double>(j) / n);
            // A point in no face counts as visible, as it does in IsTrimParamVisible.
            sample[i][j] = face == 0 || table.loops.At(face).visible != 0 ? 1 : 0;
        }
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int c = sample[i - 1][j - 1];
            const bool uniform =
                sample[i][j - 1] == c && sample[i - 1][j] == c && sample[i][j] == c;
            // The sampled 0 or 1 is stored directly as the cell's state, so kCellHidden must
            // remain 0 and kCellVisible 1.
            trim.grid[i][j] = uniform ? c : kCellMixed;
        }
    }
    // A border can enter a cell without reaching its corners, so cells that hold a point of a
    // visible area's border become mixed even where the four corners agree.
    for (int p = 1; p <= trim.pieces.count; ++p) {
        const TTrimPiece& piece = trim.pieces.At(p);
        if (piece.useCount != 1) {
            continue;
        }
        for (int k = 1; k <= piece.geometry.count; ++k) {
            const TParamPair& q = piece.geometry.params.At(k);
            trim.grid[TrimGridCell(q.u)][TrimGridCell(q.v)] = kCellMixed;
        }
    }
    // Dilation: a visible cell touching a hidden one is mixed (a changed cell holds 2, so the
    // pass reads the same whatever its order).
    const auto clampCell = [](int i) { return std::clamp(i, 1, kTrimGridResolution); };
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (trim.grid[i][j] != kCellVisible) {
                continue;
            }
            bool touches = false;
            for (int di = -1; di <= 1 && !touches; ++di) {
                for (int dj = -1; dj <= 1 && !touches; ++dj) {
                    touches = trim.grid[clampCell(i + di)][clampCell(j + dj)] == kCellHidden;
                }
            }
            if (touches) {
                trim.grid[i][j] = kCellMixed;
            }
        }
    }
    trim.gridDirty = 0;
}

int GridState(TSurfaceTrim& trim, double u, double v) {
    if (trim.gridDirty != 0) {
        BuildVisibilityGrid(trim);
    }
    return trim.grid[TrimGridCell(u)][TrimGridCell(v)];
}

int IsTrimParamVisible(TSurfaceTrim& trim, double u, double v) {
    // With at most one loop there is nothing to hide; the grid is neither read nor rebuilt in that
    // case.
    if (SurfaceTrimmingMode() == kTrimmingOff || trim.loopTable.loops.count <= 1) {
        return 1;
    }
    const int cell = GridState(trim, u, v);
    // A uniform cell answers at once; only a mixed one costs a search through the loops.
    if (cell != kCellMixed) {
        return cell == kCellHidden ? 0 : 1;
    }
    const int face = LocateLoop(trim.loopTable, u, v);
    return face == 0 || trim.loopTable.loops.At(face).visible != 0 ? 1 : 0;
}

// Returns 0 when every cell of the segment's bounding box holds `state`, so that the segment needs
// no closer look, and 1 otherwise. It reads the grid without checking gridDirty, so the grid must
// have been brought up to date before the call.
int GridShortcut(const TSurfaceTrim& trim, const TParamPair& a, const TParamPair& b, int state) {
    const int i0 = TrimGridCell(std::min(a.u, b.u)), i1 = TrimGridCell(std::max(a.u, b.u));
    const int j0 = TrimGridCell(std::min(a.v, b.v)), j1 = TrimGridCell(std::max(a.v, b.v));
    for (int i = i0; i <= i1; ++i) {
        for (int j = j0; j <= j1; ++j) {
            if (trim.grid[i][j] != state) {
                return 1;
            }
        }
    }
    return 0;
}

void TrimContourCurve(TSurfaceTrim& trim, TCurve& curve) {
    if (SurfaceTrimmingMode() == kTrimmingOff || trim.loopTable.loops.count <= 1 ||
        curve.withParams == 0 || curve.count < 2) {
        return;
    }
    // This call also rebuilds a dirty grid, which GridShortcut below depends on.
    int previousState =
        IsTrimParamVisible(trim, CurveParamAt(curve, 1).u, CurveParamAt(curve, 1).v);
    int state = kCellHidden;
    // The count is read again on each pass because splits insert points, and prev then jumps to
    // the old end point: a single split of segment 4-5 makes that end point 6, and the walk
    // resumes there.
    for (int prev = 1; prev < curve.count;) {
        int k = prev + 1;
        const TParamPair a = CurveParamAt(curve, prev);
        const TParamPair b = CurveParamAt(curve, k);
        if (GridShortcut(trim, a, b, state) == 0) {
            MarkSegment(curve, k, state);
        } else {
            state = IsTrimParamVisible(trim, b.u, b.v);
            // A segment that is not drawn is never split, but it is still marked with its end
            // point's state.
            const bool drawn = HasCurvePointFlag(CurvePointAt(curve, k), curve_flag::segment);
            int last = k;
            const int split = !drawn ? 0
                              : state == previousState
                                  ? SplitAtDip(trim, curve, prev, previousState, &last)
                                  : SplitAtChange(trim, curve, prev, previousState, &last);
            // A successful split has already marked its parts; marking k here as well would
            // overwrite the flag of an inserted point.
            if (split == 0) {
                MarkSegment(curve, k, state);
            }
            k = last;
        }
        previousState = state;
        prev = k;
    }
}

int SplitContourAtBoundary(TSurfaceTrim& trim, TCurve& curve, int* k, const TParamPair& a,
                           const TParamPair& b, int state) {
    // Checked here as well as in SplitSegment because points *k and *k + 1 are read to form the
    // arguments.
    if (*k < 1 || *k >= curve.count) {
        return 0;
    }
    return SplitSegment(trim, curve, k, a, b, CurvePointVector(CurvePointAt(curve, *k)),
                        CurvePointVector(CurvePointAt(curve, *k + 1)), state);
}

int ClipParamSegmentToTrim(TSurfaceTrim& trim, double ua, double va, double ub, double vb,
                           const Point3D& p1, const Point3D& p2, double* u, double* v,
                           Point3D* point) {
    TLoopTable& table = trim.loopTable;
    int fa = LocateLoop(table, ua, va);
    int fb = LocateLoop(table, ub, vb);
    // As in SplitSegment, an end outside every face takes the other end's face, so different faces
    // here are two real ones.
    fa = fa == 0 ? fb : fa;
    fb = fb == 0 ? fa : fb;
    double t = 1.0;
    if (fa != fb) {
        double cu = 0.0, cv = -1.0;
        // When no crossing is found the caller gets 0 with u = 0 and v = -1, a place outside the
        // parameter square.
        const int found =
            FindBoundaryCrossing(table, ua, va, ub, vb, fa, fb, p1, p2, &cu, &cv, &t, point);
        *u = found != 0 ? cu : 0.0;
        *v = found != 0 ? cv : -1.0;
        return found;
    }
    double cu = 0.0, cv = 0.0;
    if (FindNearestVisibilityCrossing(table, ua, va, ub, vb, &cu, &cv, &t) == 0) {
        // The ends moved off the border, in case the segment runs along it.
        double a[2] = {ua, va}, b[2] = {ub, vb};
        for (double* end : {a, b}) {
            const auto inside = [&](double lo, double hi) {
                return end[0] >= lo && end[0] <= hi && end[1] >= lo && end[1] <= hi;
            };
            // Ends at the low border move up by 1e-6 in both directions and ends at the high
            // border move down: (0, 0.5) becomes (0.000001, 0.500001), and (1, 0.5) becomes
            // (0.999999, 0.499999).
            if (!inside(kNudge, 1.1 - kNudge)) {
                end[0] += kNudge;
                end[1] += kNudge;
            }
            if (!inside(-0.1 + kNudge, 1.0 - kNudge)) {
                end[0] -= kNudge;
                end[1] -= kNudge;
            }
        }
        FindNearestVisibilityCrossing(table, a[0], a[1], b[0], b[1], &cu, &cv, &t);
    }
    *u = ua + t * (ub - ua);
    *v = va + t * (vb - va);
    *point = Lerp(p1, p2, t);
    // This branch answers 1 in every case. The results come from t applied to the ends as given,
    // so the nudge does not shift them, and the parameter and 3-D points share one fraction.
    return 1;
}
