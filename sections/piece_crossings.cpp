/*
 * Combines curves in the y-z plane, held as numbered pieces in the section engine, by cutting them
 * where they meet and joining what is kept. InsertPieceCrossings first gives both pieces a common
 * point at the crossings it finds; BuildTouchLists then records which inner points coincide, and
 * ResolveCrossings cuts and joins from those lists. The lists and quarter bounds hold point and
 * piece numbers, so they must be rebuilt after the pieces are cut. Boxes around pieces and their
 * quarters keep the pairwise tests few. A failed insertion or resize, or too many restarts, sets
 * the engine's cutStatus to 0.
 */
#include "sections/piece_crossings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/check.h"
#include "foundation/foundation_services.h" // TickProgress
#include "geometry/curve_ops.h"
#include "sections/section_pieces.h"

namespace {

PieceIndexRecord gIndex[kMaxSectionPieces + 1]; // 1-based

constexpr double kBoxPad = 0.001;     // widens a box of zero width or height
constexpr double kParallel = 0.00001; // |D| at or below this: no crossing
constexpr double kNoParameter = -999.0;

TPieceBox StretchBox(const TCurve& c, int from, int to) {
    TPieceBox box;
    if (to - from + 1 < 2) {
        return box;
    }
    box.zMin = box.zMax = CurvePointAt(c, from).z;
    box.yMin = box.yMax = CurvePointAt(c, from).y;
    for (int i = from + 1; i <= to; ++i) {
        const TCurvePoint& p = CurvePointAt(c, i);
        box.zMin = std::min(box.zMin, p.z);
        box.zMax = std::max(box.zMax, p.z);
        box.yMin = std::min(box.yMin, p.y);
        box.yMax = std::max(box.yMax, p.y);
    }
    const bool noWidth = box.yMax == box.yMin;
    const bool noHeight = box.zMax == box.zMin;
    // A straight line along one axis would have an empty box and never be paired, so it gets a
    // little thickness: y = 3 throughout becomes 3 to 3.001. When all points coincide both extents
    // stay zero and the stretch is left out of the overlap tests.
    if (noWidth && !noHeight) {
        box.yMax = static_cast<float>(box.yMax + kBoxPad);
    } else if (noHeight && !noWidth) {
        box.zMax = static_cast<float>(box.zMax + kBoxPad);
    }
    return box;
}

// Splits the piece into four stretches that share their bounding points, so each segment belongs
// to one quarter. 10 points give q = 2 and bounds 1, 3, 5, 7, 10: the last quarter takes the
// remainder. With fewer than 4 points q is 0 and the last quarter holds everything. The touch list
// is not reset here.
void RebuildIndex(int k) {
    PieceIndexRecord& r = PieceIndex(k);
    const TCurve& c = SectionPiece(k);
    const int n = c.count;
    const int q = n / 4;
    r.bound[0] = 1;
    r.bound[1] = q + 1;
    r.bound[2] = 2 * q + 1;
    r.bound[3] = 3 * q + 1;
    r.bound[4] = n;
    r.box = StretchBox(c, 1, n);
    for (int m = 0; m < 4; ++m) {
        r.quarter[m] = StretchBox(c, r.bound[m], r.bound[m + 1]);
    }
}

void RebuildAllIndices() {
    for (int k = 1; k <= SectionPieceCount(); ++k) {
        RebuildIndex(k);
    }
}

void AddTouch(int piece, int point, int partner) {
    PieceIndexRecord& r = PieceIndex(piece);
    for (int m = 0; m < r.touchCount; ++m) {
        if (r.touchPoint[m] == point && r.touchPartner[m] == partner) {
            return;
        }
    }
    if (r.touchCount >= kMaxPieceTouches) {
        return;
    }
    r.touchPoint[r.touchCount] = point;
    r.touchPartner[r.touchCount] = partner;
    ++r.touchCount;
}

// Ascending by point number, each partner moving with its point. CutAtSingleTouch relies on this
// for the first and last touch, TrimAtTwoTouches for the order of its two.
void SortTouches(PieceIndexRecord& r) {
    for (int m = 0; m < r.touchCount; ++m) {
        for (int k = m + 1; k < r.touchCount; ++k) {
            if (r.touchPoint[k] < r.touchPoint[m]) {
                std::swap(r.touchPoint[k], r.touchPoint[m]);
                std::swap(r.touchPartner[k], r.touchPartner[m]);
            }
        }
    }
}

bool AnyTouch() {
    for (int k = 1; k <= SectionPieceCount(); ++k) {
        if (PieceIndex(k).touchCount > 0) {
            return true;
        }
    }
    return false;
}

bool InsideCurve(const TCurvePoint& p, const TCurve& c) {
    return PointInCurveYZ(CurvePointVector(p), c) != 0;
}

// Inserts x after point at of piece k when it is not one of the segment's ends; the quarter
// bounds from quarter m on follow. true when inserted.
bool InsertCrossing(int k, int at, int m, const TCurvePoint& x) {
    TCurve& c = SectionPiece(k);
    if (CurvePointsCoincide(x, CurvePointAt(c, at)) ||
        CurvePointsCoincide(x, CurvePointAt(c, at + 1))) {
        return false;
    }
    if (InsertCurvePoint(x, c, at + 1) == 0) {
        SectionEngine().cutStatus = 0;
        return false;
    }
    PieceIndexRecord& r = PieceIndex(k);
    // Keeps the quarters aligned with the points: bounds 1, 3, 5, 7, 10 become 1, 3, 6, 8, 11
    // after an insertion in quarter 1. The boxes are left as they are, since the new point lies on
    // a segment they already enclose.
    for (int b = m + 1; b < 5; ++b) {
        ++r.bound[b];
    }
    return true;
}

// Calls visit(i, j, k, l) for every pair of pieces i < j whose boxes overlap, every quarter k
// of i overlapping j's box and every quarter l of j overlapping quarter k of i (0-based).
template <class Visit> void ForOverlappingQuarters(Visit visit) {
    // Read once, so visit may insert points but must not add or remove pieces.
    const int n = SectionPieceCount();
    for (int i = 1; i < n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (!PieceBoxesOverlap(PieceIndex(i).box, PieceIndex(j).box)) {
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                if (!PieceBoxesOverlap(PieceIndex(i).quarter[k], PieceIndex(j).box)) {
                    continue;
                }
                for (int l = 0; l < 4; ++l) {
                    if (PieceBoxesOverlap(PieceIndex(j).quarter[l], PieceIndex(i).quarter[k])) {
                        visit(i, j, k, l);
                    }
                }
            }
        }
    }
}

// The engine's pieces are thrown away and result is cleared before a and b are copied, so neither
// may be result or one of those pieces. a becomes piece 1 and b piece 2, which matters in join
// mode 0. The answer is piece 1 after the cutting; when no quarter boxes overlap, that is simply
// a, closed.
void UniteCurves(TCurve& result, const TCurve& a, const TCurve& b, int joinMode) {
    TSectionEngine& e = SectionEngine();
    ClearCurve(result);
    while (e.pieceCount > 0) {
        DeleteSectionPiece(e.pieceCount);
    }
    e.joinMode = joinMode;
    NewSectionPiece(a, 0);
    NewSectionPiece(b, 0);
    for (int k = 1; k <= e.pieceCount; ++k) {
        CloseCurve(SectionPiece(k), e.tolerance, 1, 0);
    }
    if (InsertPieceCrossings() != 0) {
        ResolveCrossings(0);
    }
    if (e.pieceCount >= 1) {
        CopyCurve(result, SectionPiece(1));
    }
    RemoveDuplicateCurvePoints(result);
    while (e.pieceCount > 0) {
        DeleteSectionPiece(e.pieceCount);
    }
}

} // namespace

PieceIndexRecord& PieceIndex(int k) {
    CORVALIND_CHECK(k >= 1 && k <= kMaxSectionPieces, "a piece record is 1..100");
    return gIndex[k];
}

bool PieceBoxEmpty(const TPieceBox& box) {
    return !(box.zMin < box.zMax) || !(box.yMin < box.yMax);
}

bool PieceBoxesOverlap(const TPieceBox& a, const TPieceBox& b) {
    if (PieceBoxEmpty(a) || PieceBoxEmpty(b)) {
        return false;
    }
    return std::max(a.zMin, b.zMin) <= std::min(a.zMax, b.zMax) &&
           std::max(a.yMin, b.yMin) <= std::min(a.yMax, b.yMax);
}

// Solves p1 + t * d1 = p3 + s * d2. The segments (0,0)-(4,4) and (0,4)-(4,0) give d = 4 * 4 - 4 *
// (-4) = 32, t = s = 16 / 32 = 0.5 and the point (2,2). y and z are written only on success. t and
// s are -999 when the boxes or the parallel test end the search, but keep their computed values
// when the crossing lies outside a segment.
bool SegmentIntersection2D(double y1, double z1, double y2, double z2, double y3, double z3,
                           double y4, double z4, double* y, double* z, double* t, double* s) {
    *t = kNoParameter;
    *s = kNoParameter;
    const bool box1Empty =
        !(std::min(y1, y2) < std::max(y1, y2)) || !(std::min(z1, z2) < std::max(z1, z2));
    const bool box2Empty =
        !(std::min(y3, y4) < std::max(y3, y4)) || !(std::min(z3, z4) < std::max(z3, z4));
    const bool boxesMeet = std::max(std::min(y1, y2), std::min(y3, y4)) <=
                               std::min(std::max(y1, y2), std::max(y3, y4)) &&
                           std::max(std::min(z1, z2), std::min(z3, z4)) <=
                               std::min(std::max(z1, z2), std::max(z3, z4));
    // The quick rejection is left out for a segment along an axis, whose box has no width or
    // height; the equations decide there.
    if (!boxesMeet && !box1Empty && !box2Empty) {
        return false;
    }
    const double d1y = y2 - y1, d1z = z2 - z1;
    const double d2y = y4 - y3, d2z = z4 - z3;
    const double d = d2y * d1z - d1y * d2z;
    if (!(std::fabs(d) > kParallel)) {
        return false;
    }
    *t = (d2y * (z3 - z1) - d2z * (y3 - y1)) / d;
    *s = (d1y * (z3 - z1) - d1z * (y3 - y1)) / d;
    if (*t < 0.0 || *t > 1.0 || *s < 0.0 || *s > 1.0) {
        return false;
    }
    *y = y1 + *t * d1y;
    *z = z1 + *t * d1z;
    return true;
}

int InsertPieceCrossings() {
    int overlapped = 0;
    RebuildAllIndices();
    TickProgress();
    ForOverlappingQuarters([&](int i, int j, int k, int l) {
        overlapped = 1;
        PieceIndexRecord& ri = PieceIndex(i);
        PieceIndexRecord& rj = PieceIndex(j);
        for (int e = ri.bound[k]; e <= ri.bound[k + 1] - 1; ++e) {
            for (int f = rj.bound[l]; f <= rj.bound[l + 1] - 1; ++f) {
                // Curves and points are fetched anew on each pass, because the insertions below
                // change them.
                const TCurve& a = SectionPiece(i);
                const TCurve& b = SectionPiece(j);
                if (e + 1 > a.count || f + 1 > b.count) {
                    break;
                }
                const TCurvePoint& p1 = CurvePointAt(a, e);
                const TCurvePoint& p2 = CurvePointAt(a, e + 1);
                const TCurvePoint& p3 = CurvePointAt(b, f);
                const TCurvePoint& p4 = CurvePointAt(b, f + 1);
                double y = 0.0, z = 0.0, t = 0.0, s = 0.0;
                if (!SegmentIntersection2D(p1.y, p1.z, p2.y, p2.z, p3.y, p3.z, p4.y, p4.z, &y, &z,
                                           &t, &s)) {
                    continue;
                }
                // Starts as a copy of p1 to take over its remaining fields; x is interpolated with
                // t, the fraction along segment e.
                TCurvePoint x = p1;
                x.x = static_cast<float>(p1.x + t * (double(p2.x) - p1.x));
                x.y = static_cast<float>(y);
                x.z = static_cast<float>(z);
                if (InsertCrossing(i, e, k, x)) {
                    ++e; // on past the new point
                }
                if (InsertCrossing(j, f, l, x)) {
                    ++f;
                }
            }
        }
    });
    return overlapped;
}

void BuildTouchLists() {
    RemoveEmptyPieces();
    const int n = SectionPieceCount();
    for (int k = 1; k <= n; ++k) {
        PieceIndex(k).touchCount = 0;
        RebuildIndex(k);
    }
    ForOverlappingQuarters([](int i, int j, int k, int l) {
        const PieceIndexRecord& ri = PieceIndex(i);
        const PieceIndexRecord& rj = PieceIndex(j);
        const TCurve& a = SectionPiece(i);
        const TCurve& b = SectionPiece(j);
        // Only inner points, 2 to count - 1, can be touches. A piece cut at a touch ends there, so
        // that point drops out of the next lists and the splitting in ResolveCrossings makes
        // headway.
        const int aLast = std::min(ri.bound[k + 1] - 1, a.count - 1);
        const int bFirst = std::max(rj.bound[l], 2);
        const int bLast = std::min(rj.bound[l + 1] - 1, b.count - 1);
        for (int pa = std::max(ri.bound[k], 2); pa <= aLast; ++pa) {
            for (int pb = bFirst; pb <= bLast; ++pb) {
                if (CurvePointsCoincide(CurvePointAt(a, pa), CurvePointAt(b, pb))) {
                    AddTouch(i, pa, j);
                    AddTouch(j, pb, i);
                    break;
                }
            }
        }
    });
    for (int k = 1; k <= n; ++k) {
        SortTouches(PieceIndex(k));
    }
}

void ResolveCrossings(int lowestFirst) {
    TSectionEngine& e = SectionEngine();
    BuildTouchLists();
    if (e.pieceCount < 2 || !AnyTouch()) {
        return;
    }
    if (lowestFirst != 0) {
        double lowest = -1e14;
        int holder = 1;
        for (int k = 1; k <= e.pieceCount; ++k) {
            const TCurve& c = SectionPiece(k);
            for (int i = 1; i <= c.count; ++i) {
                if (CurvePointAt(c, i).z > lowest) {
                    lowest = CurvePointAt(c, i).z;
                    holder = k;
                }
            }
        }
        if (holder != 1) {
            std::swap(SectionPiece(1), SectionPiece(holder));
            BuildTouchLists();
        }
    }
    int restarts = 0;
    // A successful split or trim starts the scan over, since piece and point numbers may have
    // changed. The limit ends a sequence that does not settle, and the cut is then marked
    // incomplete.
    const auto restart = [&]() {
        if (++restarts > kMaxCrossingRestarts) {
            e.cutStatus = 0;
            return false;
        }
        return true;
    };
    bool again = true;
    while (again) {
        again = false;
        for (int i = 1; i <= e.pieceCount && !again; ++i) {
            TickProgress();
            for (int j = 2; j <= e.pieceCount; ++j) {
                if (SplitAtTouches(i, j) != 0) {
                    if (!restart()) {
                        return;
                    }
                    again = true;
                    break;
                }
            }
        }
    }
    again = true;
    while (again) {
        again = false;
        for (int i = 1; i <= e.pieceCount; ++i) {
            if (TrimAtTwoTouches(i) != 0) {
                if (!restart()) {
                    return;
                }
                again = true;
                break;
            }
        }
    }
}

int SplitAtTouches(int i, int j) {
    const int n = SectionPieceCount();
    if (i == j || i < 1 || j < 1 || i > n || j > n) {
        return 0;
    }
    int listA[kMaxPieceTouches], listB[kMaxPieceTouches];
    int countA = 0, countB = 0;
    const PieceIndexRecord& ri = PieceIndex(i);
    const PieceIndexRecord& rj = PieceIndex(j);
    for (int m = 0; m < ri.touchCount; ++m) {
        if (ri.touchPartner[m] == j) {
            listA[countA++] = ri.touchPoint[m];
        }
    }
    for (int m = 0; m < rj.touchCount; ++m) {
        if (rj.touchPartner[m] == i) {
            listB[countB++] = rj.touchPoint[m];
        }
    }
    int result = 0;
    bool changed = false;
    if (countA == 1) {
        result = CutAtSingleTouch(i, listA[0]);
    } else if (countA == 2) {
        int a1 = listA[0], a2 = listA[1];
        int b1 = countB >= 1 ? listB[0] : 0;
        int b2 = countB >= 2 ? listB[1] : 0;
        // Both pairs are put in order before either piece is cut, because the inside tests need
        // both curves whole.
        OrderTouchPair(i, j, &a1, &a2);
        if (countB == 2) {
            OrderTouchPair(j, i, &b1, &b2);
        }
        ExtractBetween(i, a1, a2);
        changed = true;
        result = 1;
        if (countB == 2) {
            ExtractBetween(j, b1, b2);
        } else if (countB == 1 && CutAtSingleTouch(j, b1) == 0) {
            result = 0;
        }
    }
    if (result != 0) {
        JoinNearbyEnds(SectionDesignSize() / 50000.0, 0);
        BuildTouchLists();
    } else if (changed) {
        BuildTouchLists(); // the touch lists must follow the changed pieces
    }
    return result;
}

int CutAtSingleTouch(int piece, int point) {
    TCurve& c = SectionPiece(piece);
    const int n = c.count;
    const PieceIndexRecord& r = PieceIndex(piece);
    if (r.touchCount > 1) {
        if (point == r.touchPoint[0]) {
            KeepRange(c, 1, point);
            return 1;
        }
        if (point == r.touchPoint[r.touchCount - 1]) {
            KeepRange(c, point, n);
            return 1;
        }
        return 0;
    }
    // A lone touch must lie within a fifth of the length from one end. On a piece of length 10 a
    // touch at 4 fails both tests, 20 and 30 against 10, and the piece stays whole.
    const double whole = PieceLength(piece, 1, n);
    if (5.0 * PieceLength(piece, 1, point) <= whole) {
        KeepRange(c, 1, point);
        return 1;
    }
    if (5.0 * PieceLength(piece, point, n) <= whole) {
        KeepRange(c, point, n);
        return 1;
    }
    return 0;
}

int TrimAtTwoTouches(int piece) {
    const PieceIndexRecord& r = PieceIndex(piece);
    if (piece < 1 || piece > SectionPieceCount() || r.touchCount != 2 ||
        r.touchPartner[0] == r.touchPartner[1]) {
        return 0;
    }
    TCurve& c = SectionPiece(piece);
    const int n = c.count;
    const int a = r.touchPoint[0];
    const int b = r.touchPoint[1];
    const double head = PieceLength(piece, 1, a);
    const double middle = PieceLength(piece, a, b);
    const double tail = PieceLength(piece, b, n);
    if (!(tail > middle && tail > head)) {
        KeepRange(c, middle < head ? a : b, n);
    }
    if (!(head > middle && head >= tail)) {
        KeepRange(c, 1, middle < tail ? b : a);
    }
    const int joined = JoinNearbyEnds(SectionDesignSize() / 2000.0, 0);
    BuildTouchLists();
    return joined;
}

// b < a means that the stretch runs over the end of the point list and on from its start. Of 10
// points with a = 7 and b = 3, points 1..3 become a new piece and this one keeps 7..10. The head
// is copied first, since the cut would destroy it; the two parts stay separate until their ends
// are joined.
void ExtractBetween(int piece, int a, int b) {
    TCurve& c = SectionPiece(piece);
    if (b >= a) {
        KeepRange(c, a, b);
        return;
    }
    TCurve head;
    CopyCurve(head, c);
    KeepRange(head, 1, b);
    if (NewSectionPiece(head, c.surfaceId) == 0) {
        return; // no free slot: the piece stays whole, the cut is not complete
    }
    KeepRange(c, a, c.count);
}

// Chooses which stretch between the two touches survives: a < b keeps the middle, the exchanged
// pair keeps the rest, which holds point 1. Whether point 1 lies inside the other curve therefore
// decides the exchange. Mode 1 keeps what is outside the other curve, mode 2 what is inside, and
// mode 0 the outside for the lower-numbered piece and the inside for the higher.
void OrderTouchPair(int i, int j, int* a, int* b) {
    const TCurve& pi = SectionPiece(i);
    const TCurve& pj = SectionPiece(j);
    if (pi.count < *a || pi.count < *b || pi.count < 1 || pj.count < 1) {
        return;
    }
    const bool inside = InsideCurve(CurvePointAt(pi, 1), pj);
    bool exchange = false;
    switch (SectionEngine().joinMode) {
    case 1:
        if (!inside) {
            // When the piece is open and neither first point lies inside the other curve, the
            // longer stretch is kept: with 7 around the ends and 3 in the middle the pair is
            // exchanged.
            if (!IsCurveClosed(pi) && !InsideCurve(CurvePointAt(pj, 1), pi)) {
                exchange = PieceLength(i, *b, *a) >= PieceLength(i, *a, *b);
            } else {
                exchange = true;
            }
        }
        break;
    case 2:
        exchange = inside;
        break;
    case 0:
        exchange = i <= j ? !inside : inside;
        break;
    default:
        break;
    }
    if (exchange) {
        std::swap(*a, *b);
    }
}

void KeepRange(TCurve& curve, int from, int to) {
    if (to < from) {
        std::swap(from, to);
    }
    const int n = curve.count;
    if (n < 2) {
        return;
    }
    from = std::max(from, 1);
    to = std::min(to, n);
    if (from > to) {
        return;
    }
    // Moves the points down in place, lowest first so that none is overwritten before it is
    // copied: keeping 4..6 puts them at 1..3, and the curve shrinks to 3 points.
    if (from > 1) {
        for (int k = from; k <= to; ++k) {
            CurvePointAt(curve, k - from + 1) = CurvePointAt(curve, k);
        }
    }
    if (ResizeCurve(curve, to - from + 1) == 0) {
        SectionEngine().cutStatus = 0;
    }
}

double PieceLength(int piece, int a, int b) {
    const TCurve& c = SectionPiece(piece);
    const int n = c.count;
    if (a > n || b > n) {
        return 0.0;
    }
    a = std::max(a, 1);
    b = std::max(b, 1);
    const auto run = [&](int from, int to) {
        double sum = 0.0;
        for (int k = from; k < to; ++k) {
            sum += CurvePointDistance(CurvePointAt(c, k), CurvePointAt(c, k + 1));
        }
        return sum;
    };
    // For b < a this measures from a to the last point and from the first to b; the gap between
    // last and first is not counted.
    return b < a ? run(a, n) + run(1, b) : run(a, b);
}

void UniteSectionCurves(TCurve& result, const TCurve& a, const TCurve& b) {
    // Mode 2 keeps the stretches of each curve inside the other, so two closed curves crossing at
    // two points give the outline of the area they share.
    UniteCurves(result, a, b, 2);
    OrientCurvePositive(result);
}

void UniteSectionCurvesInOrder(TCurve& result, const TCurve& a, const TCurve& b) {
    // Mode 0 keeps the part of a outside b and the part of b inside a, so exchanging the arguments
    // changes the result.
    UniteCurves(result, a, b, 0);
}
