// The work list of cut pieces and its chaining operations.
#include "geometry/cut_pieces.h"

#include <utility>

#include "foundation/check.h"
#include "foundation/foundation_services.h" // TickProgress
#include "geometry/curve_ops.h"             // CurvePointsCoincide
#include "geometry/surface_list.h"          // CutPieces

namespace {

int& PieceCount() {
    static int count = 0;
    return count;
}

bool Touch(const TCurvePoint& a, const TCurvePoint& b) {
    return CurvePointsCoincide(a, b);
}

} // namespace

int CutPieceCount() {
    return PieceCount();
}

TCurve& CutPiece(int k) {
    CORVALIND_CHECK(k >= 1 && k <= CutPieces().Count(),
                    "a cut piece is 1..20, once InitSurfaceModule sized the work list");
    return CutPieces().At(k);
}

int StartCutPiece(const TCurvePoint& p1, const TCurvePoint& p2, int withParams) {
    if (PieceCount() >= kMaxCutPieces) {
        return 0;
    }
    if (CutPieces().Count() < kMaxCutPieces && CutPieces().SetCount(kMaxCutPieces) == 0) {
        return 0;
    }
    TCurve& piece = CutPiece(PieceCount() + 1);
    SetupCurve(piece, 0, 1, 0, withParams != 0 ? 1 : 0);
    piece.surfaceId = 0;
    if (AppendCurvePointValue(p1, piece) == 0 || AppendCurvePointValue(p2, piece) == 0) {
        ClearCurve(piece);
        return 0;
    }
    ++PieceCount();
    return 1;
}

void ClearCutPieces() {
    if (CutPieces().Count() < kMaxCutPieces) {
        CutPieces().SetCount(kMaxCutPieces);
    }
    for (int k = 1; k <= CutPieces().Count(); ++k) {
        ClearCurveKeepFlags(CutPiece(k));
    }
    PieceCount() = 0;
}

int PiecesTouch(int i, int k, int* mode) {
    const TCurve& a = CutPiece(i);
    const TCurve& b = CutPiece(k);
    if (a.count < 1 || b.count < 1) {
        return 0;
    }
    const TCurvePoint& firstA = CurvePointAt(a, 1);
    const TCurvePoint& lastA = CurvePointAt(a, a.count);
    const TCurvePoint& firstB = CurvePointAt(b, 1);
    const TCurvePoint& lastB = CurvePointAt(b, b.count);
    const std::pair<bool, int> tests[] = {{Touch(lastA, firstB), 0},
                                          {Touch(lastA, lastB), 3},
                                          {Touch(firstA, firstB), 2},
                                          {Touch(firstA, lastB), 1}};
    for (const auto& [touches, m] : tests) {
        if (touches) {
            *mode = m;
            return 1;
        }
    }
    return 0;
}

int AppendPiece(int i, int k, int reverseMode, int segmentFlag) {
    const int joined = JoinCurves(CutPiece(i), CutPiece(k), reverseMode, segmentFlag);
    DeletePiece(k);
    return joined != 0 ? 1 : 0;
}

void DeletePiece(int k) {
    const int count = PieceCount();
    if (k < 1 || k > kMaxCutPieces || k > count) {
        return;
    }
    ClearCurveKeepFlags(CutPiece(k));
    for (int m = k; m < count; ++m) {
        std::swap(CutPiece(m), CutPiece(m + 1));
    }
    ClearCurveKeepFlags(CutPiece(count));
    PieceCount() = count - 1;
}

int JoinTouchingPieces() {
    int kept = 1;
    if (PieceCount() < 2) {
        return kept;
    }
    TickProgress();
    for (;;) {
        int foundI = 0, foundK = 0, foundMode = 0;
        for (int i = 1; i < PieceCount(); ++i) {
            for (int k = i + 1; k <= PieceCount(); ++k) {
                int mode = 0;
                if (PiecesTouch(i, k, &mode) != 0) {
                    foundI = i;
                    foundK = k;
                    foundMode = mode;
                }
            }
        }
        if (foundI == 0) {
            return kept;
        }
        if (AppendPiece(foundI, foundK, foundMode, 1) == 0) {
            kept = 0;
        }
    }
}
