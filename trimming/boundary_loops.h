// Boundary loops of a surface's trimming: for every connected group of pieces its outer loop
// and its faces (the smallest closed loops the pieces divide the parameter square into), the
// outer loops of other groups lying directly inside each face (its holes), and the questions
// asked of them: which face holds a parameter point, and where a parameter segment crosses the
// boundary between faces. Loops and pieces are 1-based; loops list their pieces in walking
// order, the first piece walked from its start point.
#pragma once

#include <cstdint>

#include "foundation/vectors.h" // Point3D
#include "geometry/surface_trim.h"

inline constexpr int kMaxPathPieces = 40; // pieces of one traced path

// Forms every loop of the pieces (their use counts are lowered by each loop that takes them)
// and the hole lists. Limit bits of trim_status: noOuterLoop, noFurtherFace, loopListFull,
// listFull (the loop index list), pathLimit.
int BuildLoops(TLoopTable& table, TTrimList<TTrimPiece>& pieces);

// The first face (in loop order) whose polygon holds (u, v) while none of its holes' does; 0
// when none. Coordinates of exactly 0 and 1 are moved 0.00001 inside.
int LocateLoop(const TLoopTable& table, double u, double v);
// Even-odd test of (u, v) against a loop's polygon, or that of the path list. 1 inside.
int LoopContainsPoint(const TLoopTable& table, int loop, double u, double v);
int PathContainsPoint(const TLoopTable& table, double u, double v);
// The box of every parameter pair of the loop's pieces (empty for an invalid loop).
TRange2D LoopBox(const TLoopTable& table, int loop);
// Fills the path list with the pieces lying both on a or one of its holes and on b or one of
// its holes.
void SharedBoundaryPieces(TLoopTable& table, int a, int b);
// 1 when the segment (ua, va)-(ub, vb) crosses the boundary between faces a and b: *u, *v, *t
// along the segment and *point, the point of the line p1-p2 closest to the crossed piece
// segment. Otherwise the nearest crossing between a visible and a hidden face (*point on p1-p2)
// answers 1; with neither 0, *t = 1 and *point = p2.
int FindBoundaryCrossing(TLoopTable& table, double ua, double va, double ub, double vb, int a,
                         int b, const Point3D& p1, const Point3D& p2, double* u, double* v,
                         double* t, Point3D* point);
// 1 with the nearest crossing (*u, *v, *t < 1 along the segment) of the segment with a piece
// between a visible and a hidden face; 0 with *t = 1.
int FindNearestVisibilityCrossing(const TLoopTable& table, double ua, double va, double ub,
                                  double vb, double* u, double* v, double* t);
// 1 when `other` is in the hole list of `loop`.
int HoleListContains(const TLoopTable& table, int loop, int other);
