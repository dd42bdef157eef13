// Edge bonds between surfaces and the search for the group of surfaces bonded to one surface.
// UnbondSurfaceEdge and RepairBonds live with the surface list.
#pragma once

#include <cstdint>

#include "foundation/dyn_array.h" // TDynArray

// Marks of the last search, one per surface 1..SurfaceCount() at that time: 0 outside the
// group, 1 reached across top or bottom edges, 2 across left or right edges, 3 both.
using TBondGroupMarks = TDynArray<std::int32_t>;
TBondGroupMarks& BondGroupMarks();
// The mark of surface i; 0 for a position the last search did not cover.
int BondFollowState(int i);

// Fills the marks with the group of surface s: with acrossTopBottom the walk crosses edges 0
// and 3, with acrossLeftRight edges 1 and 2; with both every bonded edge. Then RepairBonds.
// Nothing for an invalid s.
void PropagateToBondedSurfaces(int s, int acrossTopBottom, int acrossLeftRight);
// One step of the walk: surface t reached through its edge code k (0..3 or reversed 5..8).
void MarkBondedSurface(int t, int k, int both);
// Bonds edge ea of surface a to edge eb of surface b both ways (reversed: codes 5..8), then
// RepairBonds. Nothing unless both are valid indices and both edges are 0..3.
void BondSurfaceEdges(int a, int b, int ea, int eb, int reversed);
