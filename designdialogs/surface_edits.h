// Whole-surface edits of the design dialogs: re-ordering a surface's control net (reversing
// its columns or rows, swapping its axes) with everything that hangs on the net's numbering,
// passes of shifted copies that keep bonded copies bonded to each other, and mirroring a
// surface about a plane normal to one design axis.
//
// Surfaces are 1-based indices of the surface list. A net's columns are its outer index (the
// kernel's rows 0..maxRow) and its rows the inner index (0..maxCol).
#pragma once

#include <cstdint>

class TextList;

// Re-orders surface i's net: new point (c, r) is old point (a, r') with a = last - c when
// reversing columns and r' = last - r when reversing rows, taken across (row, column) when
// swapping (the reversals counted in the new net). The surface keeps its shape: bonds, the
// neighbours' records, reversed marks, stringer parameters, picked points (on a swap) and the
// normal side follow; the selection sets are emptied, the trimming record is replaced by an
// empty one marked for rebuilding and the mesh invalidated. 1; 0 for an invalid index or a
// net that cannot be sized (nothing changed).
int TransposeSurface(int i, bool reverseColumns, bool reverseRows, bool swapAxes);

// n passes of copies of the surfaces chosen in `choices` (item i for surface i); pass k moves
// its copies by (k dx, k dy, -k dz) (dz upward) and bonds each copy to the copies of its
// partners made in the same pass, cutting bonds to surfaces not copied then. Copies that
// cannot be added (the list is full) are skipped, and one message then says how many. Nothing
// for an empty list or n < 1.
void DuplicateSurfaces(const TextList& choices, std::int16_t n, double dx, double dy, double dz);

// Replaces coordinate `axis` (0 x, 1 y, 2 z) c of every control point and cached mesh point
// of surface i by 2 position - c, marks the surface for recomputation, reports a design change
// and redraws the current view. Nothing for an invalid surface or axis.
void FlipSurface(int i, int axis, double position);
