/*
 * Turns the engine's piece list into one polyline by passing the same list through joining,
 * crossing, cleaning, offsetting and stringing. The stages edit the pieces in place and may
 * reverse, merge, swap or delete them, so piece numbers and point numbers don't survive from one
 * stage to the next. Joining comes first so that the crossing stages see long pieces, and enclosed
 * pieces are removed after crossings are resolved. The stringing gathers what is left in piece 1,
 * which is then copied out.
 */
#include "sections/piece_joining.h"

#include <cmath>
#include <utility>

#include "geometry/curve_ops.h"
#include "sections/piece_crossings.h"
#include "sections/section_pieces.h"

namespace {

int OpenPieceCount() {
    int open = 0;
    for (int k = 1; k <= SectionPieceCount(); ++k) {
        open += IsCurveClosed(SectionPiece(k)) ? 0 : 1;
    }
    return open;
}

// Reverses an open piece whose first point is lower than its last and answers the number of
// its lowest point (the later one among equal depths).
int LowestPointOfOpenPiece(TCurve& c) {
    // Since z grows downward, the larger z is the lower end. After the reversal the lower end is
    // last, so a result equal to the point count means the piece finishes at its lowest point.
    if (CurvePointAt(c, 1).z > CurvePointAt(c, c.count).z) {
        ReverseCurve(c);
    }
    int lowest = 1;
    for (int i = 2; i <= c.count; ++i) {
        // Equality moves on to the later point, so a flat bottom still counts as ending lowest:
        // depths 0, 5, 5 give 3, not 2.
        if (CurvePointAt(c, i).z >= CurvePointAt(c, lowest).z) {
            lowest = i;
        }
    }
    return lowest;
}

bool IsDegenerate(const TCurve& c, double tolerance) {
    if (c.count == 2) {
        return true;
    }
    if (c.count != 3) {
        return false;
    }
    const TCurvePoint& p1 = CurvePointAt(c, 1);
    const TCurvePoint& p2 = CurvePointAt(c, 2);
    const TCurvePoint& p3 = CurvePointAt(c, 3);
    return CurvePointDistance(p1, p2) < tolerance || CurvePointDistance(p2, p3) < tolerance ||
           CurvePointDistance(p3, p1) < tolerance;
}

} // namespace

void JoinBottomEnds(double yTolerance) {
    const double zTolerance = SectionDesignSize() / 1000.0;
    int i = 1;
    while (i < SectionPieceCount()) {
        TCurve& a = SectionPiece(i);
        int partner = 0;
        // The order of the tests matters: the last one reads point 1 and may reverse the piece, so
        // empty and closed pieces must be ruled out before it.
        if (a.count >= 1 && !IsCurveClosed(a) && LowestPointOfOpenPiece(a) == a.count) {
            const TCurvePoint& pa = CurvePointAt(a, a.count);
            for (int k = i + 1; k <= SectionPieceCount(); ++k) {
                TCurve& b = SectionPiece(k);
                if (b.count < 1 || IsCurveClosed(b) || LowestPointOfOpenPiece(b) != b.count) {
                    continue;
                }
                const TCurvePoint& pb = CurvePointAt(b, b.count);
                const double dy = std::fabs(double(pa.y) - pb.y);
                if (std::fabs(double(pa.z) - pb.z) < zTolerance && dy < yTolerance) {
                    partner = k;
                    // Narrowing the tolerance makes the scan settle on the nearest partner: with 5
                    // allowed, gaps of 4, 2 and 3 pick the one at 2.
                    yTolerance = dy;
                }
            }
        }
        if (partner != 0) {
            // i stays put after a join, so the merged piece is examined again with its new ends.
            AppendSectionPiece(i, partner, piece_pairing::lastLast, 1);
        } else {
            ++i;
        }
    }
}

void JoinSectionPieces(TCurve& section, int forceOffset, int side, int closed) {
    TSectionEngine& e = SectionEngine();
    const double size = SectionDesignSize();
    ClearCurve(section);
    JoinNearbyEnds(size / 100000.0, 0);
    JoinNearbyEnds(size / 200.0, 1);
    JoinNearbyEnds(size / 200.0, 0);
    if (OpenPieceCount() <= 3) {
        JoinBottomEnds(size / 10.0);
    }
    if (e.pieceCount > 1) {
        if (InsertPieceCrossings() != 0) {
            ResolveCrossings(1);
            JoinNearbyEnds(size / 100.0, 0);
        }
        if (InsertPieceCrossings() != 0) {
            ResolveCrossings(1);
            if (OpenPieceCount() <= 3) {
                JoinBottomEnds(size / 2.0);
            }
        }
    }
    // Running downward keeps a deletion from shifting pieces still to be visited. Duplicates go
    // first so that the point count reflects distinct points.
    for (int k = e.pieceCount; k >= 1; --k) {
        RemoveDuplicateCurvePoints(SectionPiece(k));
        if (IsDegenerate(SectionPiece(k), e.tolerance)) {
            DeleteSectionPiece(k);
        }
    }
    for (int k = 1; k <= e.pieceCount; ++k) {
        TCurve& piece = SectionPiece(k);
        if (closed != 0) {
            CloseCurve(piece, e.tolerance, 1, 0);
            OrientCurvePositive(piece);
        }
        OffsetCurve(0.0, piece, 1, side, forceOffset);
        if (closed != 0) {
            StartCurveAtTopPoint(piece);
        }
    }
    if (InsertPieceCrossings() != 0) {
        ResolveCrossings(1);
    }
    for (int k = 1; k <= e.pieceCount; ++k) {
        OrientCurvePositive(SectionPiece(k));
    }
    if (closed != 0 && e.pieceCount > 1) {
        // Every piece is tried as the container, the last one too.
        for (int p = 1; p <= e.pieceCount; ++p) {
            for (int q = e.pieceCount; q >= 1; --q) {
                if (q == p || q > e.pieceCount || SectionPiece(q).count < 1) {
                    continue;
                }
                // One point stands for the whole of piece q, which relies on the crossings having
                // been resolved above.
                if (PointInCurveYZ(CurvePointVector(CurvePointAt(SectionPiece(q), 1)),
                                   SectionPiece(p)) != 0) {
                    DeleteSectionPiece(q);
                    if (q < p) {
                        --p; // piece p moved down by one
                    }
                }
            }
        }
    }
    if (e.pieceCount > 1) {
        double best = size;
        int highest = 1;
        for (int k = 1; k <= e.pieceCount; ++k) {
            const TCurve& c = SectionPiece(k);
            for (int i = 1; i <= c.count; ++i) {
                if (CurvePointAt(c, i).z < best) {
                    // The strict comparison lets the earliest piece win a tie; if no point lies
                    // above depth size, piece 1 stays first.
                    best = CurvePointAt(c, i).z;
                    highest = k;
                }
            }
        }
        if (highest != 1) {
            std::swap(SectionPiece(1), SectionPiece(highest));
            // The index records are kept by piece number, so they must be rebuilt after the swap.
            BuildTouchLists();
        }
        for (int q = e.pieceCount; q >= 2; --q) {
            AppendSectionPiece(1, q, piece_pairing::lastFirst, 0);
            CloseCurve(SectionPiece(1), e.tolerance, 1, 1);
        }
    }
    if (e.pieceCount >= 1) {
        CopyCurve(section, SectionPiece(1));
        section.surfaceId = SectionPiece(1).surfaceId;
        ClearCurve(SectionPiece(1));
    }
}
