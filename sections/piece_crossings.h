// Crossings between the pieces of the section engine: crossing points inserted into both
// pieces, the points pieces share (touches), and the splitting and trimming at touches that
// leaves the outline the join mode asks for (1 the union of the outlines, 2 the parts inside
// both, 0 by piece order). Also the unions of two given closed curves.
//
// Two-dimensional in the section plane (y across, z down); x is carried along.
#pragma once

#include <cstdint>

#include "geometry/curve.h"

inline constexpr int kMaxPieceTouches = 10;
inline constexpr int kMaxCrossingRestarts = 1000;

// (smallest z, smallest y, largest z, largest y).
struct TPieceBox {
    float zMin = 0.0f, yMin = 0.0f, zMax = 0.0f, yMax = 0.0f;
};

struct PieceIndexRecord {
    TPieceBox box;
    TPieceBox quarter[4];                             // points bound[k]..bound[k + 1], k = 0..3
    std::int32_t bound[5] = {};                       // 1, q + 1, 2q + 1, 3q + 1, n with q = n / 4
    std::int32_t touchCount = 0;                      // 0..10
    std::int32_t touchPoint[kMaxPieceTouches] = {};   // ascending point numbers
    std::int32_t touchPartner[kMaxPieceTouches] = {}; // the other piece of each touch
};

// The record of piece k (1..100, checked), as the last rebuild left it.
PieceIndexRecord& PieceIndex(int k);

// Empty: smallest z not below largest z, or smallest y not below largest y. Two boxes overlap
// when both are non-empty and intersect, edges counted.
bool PieceBoxEmpty(const TPieceBox& box);
bool PieceBoxesOverlap(const TPieceBox& a, const TPieceBox& b);

// The crossing of segments (y1, z1)-(y2, z2) and (y3, z3)-(y4, z4): *t along the first, *s
// along the second (both -999 when the segments are parallel or not tested), (*y, *z) the
// crossing. true when 0 <= t, s <= 1.
bool SegmentIntersection2D(double y1, double z1, double y2, double z2, double y3, double z3,
                           double y4, double z4, double* y, double* z, double* t, double* s);

// Inserts every crossing between two pieces into both (not where it coincides with an existing
// point). 1 when any quarter boxes of two pieces overlapped, else 0.
int InsertPieceCrossings();
// Removes empty pieces, rebuilds every index record and fills the touch lists.
void BuildTouchLists();
// Splits and trims the pieces at their touches; lowestFirst first moves the piece holding the
// lowest point to number 1. After 1000 restarts it stops with cut status 0.
void ResolveCrossings(int lowestFirst);

int SplitAtTouches(int i, int j);
int CutAtSingleTouch(int piece, int point);
int TrimAtTwoTouches(int piece);
// b >= a: the piece keeps points a..b. b < a: it keeps a..n and a new piece holds 1..b; with no
// free slot the piece stays whole and the cut status becomes 0.
void ExtractBetween(int piece, int a, int b);
// Exchanges *a and *b when the join mode asks ExtractBetween to keep the outer stretches.
void OrderTouchPair(int i, int j, int* a, int* b);
// The curve keeps points from..to (exchanged when to < from, clamped to 1..n). Nothing below
// 2 points; a failed resize sets the cut status to 0.
void KeepRange(TCurve& curve, int from, int to);
// Length from point a to b along the piece (b < a: a..n and then 1..b); 0 when a or b is above
// the point count.
double PieceLength(int piece, int a, int b);

// result: the parts of the closed curves a and b that lie inside both (join mode 2),
// positively oriented. Uses the piece list, which must be empty, and SectionTolerance as the
// last cut left it.
void UniteSectionCurves(TCurve& result, const TCurve& a, const TCurve& b);
// The same with join mode 0 (the outline kept depends on the order of a and b) and without
// the final orientation.
void UniteSectionCurvesInOrder(TCurve& result, const TCurve& a, const TCurve& b);
