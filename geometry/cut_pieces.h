// The pieces of a plane cut being traced: the work list CutPieces (1..CutPieceCount, at most
// 20 curves) and the operations that chain, join and remove its pieces.
#pragma once

#include "geometry/curve.h"

inline constexpr int kMaxCutPieces = 20;

// Pieces in use, 0..20.
int CutPieceCount();
// Piece k (1..20, checked: the work list is sized by InitSurfaceModule or ClearCutPieces).
TCurve& CutPiece(int k);
// Starts piece count + 1 holding p1 then p2 (surfaceId 0, params on with withParams; the
// (u, v) pairs are set by the caller). 1; 0 when 20 pieces exist or the curve cannot grow.
int StartCutPiece(const TCurvePoint& p1, const TCurvePoint& p2, int withParams);
// Empties every piece and sets the count to 0; sizes the work list to 20 curves first.
void ClearCutPieces();

// Whether an end of piece i coincides (CurvePointsCoincide) with an end of piece k, tested in
// this order: last of i with first of k (mode 0), last of i with last of k (3), first of i with
// first of k (2), first of i with last of k (1). 1 with *mode; 0 when none does or either
// piece has no points.
int PiecesTouch(int i, int k, int* mode);
// JoinCurves(piece i, piece k, reverseMode, segmentFlag), then DeletePiece(k). 1; 0 when
// piece i could not grow (9999 points or memory), and then piece k's points are lost.
int AppendPiece(int i, int k, int reverseMode, int segmentFlag);
// Empties piece k and moves the later pieces down one place (1 <= k <= count only).
void DeletePiece(int k);
// Joins touching pieces until no two touch (each join keeps the join point's segment flag
// set). Nothing with fewer than two pieces. 1; 0 when a join lost points (see AppendPiece).
int JoinTouchingPieces();
