/*
 * Collects the curve pieces of a section in one shared list and chains them into longer curves.
 * The list must be sized first; pieces are then copied in, empty ones dropped and the closest open
 * ends joined pair by pair, each join appending one piece to another and deleting the second. A
 * deletion moves the later pieces down, so a piece number or reference held across a join may then
 * mean another curve. Lost geometry is recorded as a zero cut status, which only the list set-up
 * here puts back to 1.
 */
#include "sections/section_pieces.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "design/zero_point.h"              // DesignSize
#include "foundation/check.h"
#include "foundation/foundation_services.h" // TickProgress
#include "foundation/tolerance.h"           // EqualityTolerance
#include "geometry/curve_ops.h"

TSectionEngine& SectionEngine() {
    static TSectionEngine engine;
    return engine;
}

int SetUpSectionPieceList() {
    TSectionEngine& e = SectionEngine();
    e.pieceCount = 0;
    e.cutStatus = 1;
    e.joinMode = 1;
    if (e.pieces.SetSize(kMaxSectionPieces) == 0) {
        return 0;
    }
    for (int k = 1; k <= kMaxSectionPieces; ++k) {
        ClearCurve(e.pieces.At(k));
    }
    return 1;
}

double SectionDesignSize() {
    return DesignSize();
}

TCurve& SectionPiece(int k) {
    CurveArray& pieces = SectionEngine().pieces;
    // The bound is the sized list, not the piece count, because a new piece is filled in its slot
    // before the count takes it in.
    CORVALIND_CHECK(k >= 1 && k <= pieces.Count(),
                    "a section piece is 1..100, once SetUpSectionPieceList sized the list");
    return pieces.At(k);
}

int SectionPieceCount() {
    return SectionEngine().pieceCount;
}

int NewSectionPiece(const TCurve& source, int tag) {
    TSectionEngine& e = SectionEngine();
    // The second test catches a list that was never sized, so the caller gets 0 instead of a
    // failed check in SectionPiece.
    if (e.pieceCount >= kMaxSectionPieces || e.pieces.Count() < e.pieceCount + 1) {
        e.cutStatus = 0;
        return 0;
    }
    const int k = e.pieceCount + 1;
    TCurve& piece = SectionPiece(k);
    ClearCurve(piece);
    if (source.count > 0) {
        SetupCurve(piece, source.count, 0, 0, 0);
        // Success is read from the resulting count. The piece count has not moved yet, so clearing
        // the slot undoes the attempt.
        if (piece.count != source.count) {
            ClearCurve(piece);
            e.cutStatus = 0;
            return 0;
        }
        for (int i = 1; i <= source.count; ++i) {
            CurvePointAt(piece, i) = CurvePointAt(source, i);
        }
    }
    piece.surfaceId = static_cast<std::int16_t>(tag);
    e.pieceCount = k;
    return k;
}

void DeleteSectionPiece(int k) {
    TSectionEngine& e = SectionEngine();
    if (k < 1 || k > e.pieceCount) {
        return;
    }
    ClearCurve(SectionPiece(k));
    // The swaps carry the emptied curve to the last used slot: deleting 2 of 4 puts 3 in slot 2, 4
    // in slot 3 and the empty curve in slot 4.
    for (int m = k; m < e.pieceCount; ++m) {
        std::swap(SectionPiece(m), SectionPiece(m + 1));
    }
    ClearCurve(SectionPiece(e.pieceCount));
    --e.pieceCount;
}

void RemoveEmptyPieces() {
    // Runs from the last piece down, since a deletion renumbers only pieces after k, which have
    // been looked at already.
    for (int k = SectionPieceCount(); k >= 1; --k) {
        TCurve& piece = SectionPiece(k);
        if (!CurveHasPointStorage(piece)) {
            piece.count = 0;
        }
        if (piece.count <= 0) {
            DeleteSectionPiece(k);
        }
    }
}

int FindClosestEnds(int i, int j, double* best, int* mode) {
    const TCurve& a = SectionPiece(i);
    const TCurve& b = SectionPiece(j);
    if (!CurveHasPointStorage(a) || !CurveHasPointStorage(b) || a.count < 1 || b.count < 1) {
        return 0;
    }
    const TCurvePoint& aFirst = CurvePointAt(a, 1);
    const TCurvePoint& aLast = CurvePointAt(a, a.count);
    const TCurvePoint& bFirst = CurvePointAt(b, 1);
    const TCurvePoint& bLast = CurvePointAt(b, b.count);
    // The order must match piece_pairing, because the index of a distance is returned as the mode.
    const double d[4] = {CurvePointDistance(aLast, bFirst), CurvePointDistance(aFirst, bLast),
                         CurvePointDistance(aFirst, bFirst), CurvePointDistance(aLast, bLast)};
    int found = 0;
    for (int m = 0; m < 4; ++m) {
        // On a tie the later mode wins: with *best 0.5 and distances 0.2, 0.9, 0.2, 0.7 the result
        // is mode 2 at 0.2.
        if (d[m] <= *best + EqualityTolerance()) {
            *mode = m;
            *best = d[m];
            found = 1;
        }
    }
    return found;
}

int JoinNearbyEnds(double tolerance, int tagMode) {
    int joined = 0;
    if (SectionPieceCount() < 2) {
        return 0;
    }
    // Each round searches all pairs afresh, because a join changes both the ends and the
    // numbering. It also uses up one piece, so the loop ends.
    for (;;) {
        double best = tolerance;
        int bi = 0, bj = 0, bmode = 0;
        const int n = SectionPieceCount();
        for (int i = 1; i <= n - 1; ++i) {
            TickProgress();
            if (IsCurveClosed(SectionPiece(i))) {
                continue;
            }
            for (int j = i + 1; j <= n; ++j) {
                if (IsCurveClosed(SectionPiece(j))) {
                    continue;
                }
                if (tagMode != 0 &&
                    std::abs(SectionPiece(i).surfaceId) != std::abs(SectionPiece(j).surfaceId)) {
                    continue;
                }
                int mode = 0;
                if (FindClosestEnds(i, j, &best, &mode) != 0) {
                    bi = i;
                    bj = j;
                    bmode = mode;
                }
            }
        }
        if (bi == 0) {
            break;
        }
        AppendSectionPiece(bi, bj, bmode, 1);
        joined = 1;
    }
    return joined;
}

void AppendSectionPiece(int i, int j, int mode, int segment) {
    TSectionEngine& e = SectionEngine();
    if (i < 1 || i > e.pieceCount || j < 1 || j > e.pieceCount || i == j) {
        return;
    }
    TCurve& a = SectionPiece(i);
    TCurve& b = SectionPiece(j);
    const int reverse = mode == piece_pairing::firstLast    ? 1
                        : mode == piece_pairing::firstFirst ? 2
                        : mode == piece_pairing::lastLast   ? 3
                                                            : 0;
    if (JoinCurves(a, b, reverse, segment) == 0) {
        e.cutStatus = 0;
    }
    // Must come before the deletion, which empties b and with it the tag.
    a.surfaceId = static_cast<std::int16_t>(std::max(std::abs(a.surfaceId), std::abs(b.surfaceId)));
    DeleteSectionPiece(j);
}

double SignedSectionArea(const TCurve& curve) {
    if (curve.count < 2) {
        return 0.0;
    }
    return CurveSignedArea(curve, 3);
}

void OrientCurvePositive(TCurve& curve) {
    // By the area formula (y, z) = (0,0), (1,0), (1,1), (0,1) gives -1 and is reversed; a zero
    // area leaves the order alone.
    if (SignedSectionArea(curve) < 0.0) {
        ReverseCurve(curve);
    }
}

void StartCurveAtTopPoint(TCurve& curve) {
    const int n = curve.count;
    if (n < 2) {
        return;
    }
    int best = 1;
    for (int a = n; a >= 2; --a) {
        const TCurvePoint& p = CurvePointAt(curve, a);
        const TCurvePoint& b = CurvePointAt(curve, best);
        if (p.z < b.z || (p.z == b.z && p.y > b.y)) {
            best = a;
        }
    }
    if (best == 1) {
        return;
    }
    // The old first point lands inside the rotated curve, so the segment leading to it from the
    // old last point has to be drawn.
    SetCurvePointFlag(CurvePointAt(curve, 1), section_flag::segment, true);
    TCurve rotated;
    SetupCurve(rotated, n, 0, 0, 0);
    if (rotated.count != n) {
        SectionEngine().cutStatus = 0;
        return;
    }
    for (int k = 0; k < n; ++k) {
        // The index wraps past n: with n = 4 and best = 3 the points are taken in the order 3, 4,
        // 1, 2.
        CurvePointAt(rotated, k + 1) = CurvePointAt(curve, (best - 1 + k) % n + 1);
    }
    std::swap(curve, rotated);
    CloseCurve(curve, SectionEngine().tolerance, 1, 0);
}
