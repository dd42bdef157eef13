// The elements of one contour family on one surface as the selection sets pick and draw them:
// the range of element indices, the curve of each, the sides it is drawn on and whether the
// body plan's split applies.
#pragma once

#include "views/selection_sets.h" // ContourFamily

struct TCurve;
struct TSurface;

struct TContourElements {
    // Indices first..last, last within perSurface (the set's per-surface count).
    TContourElements(ContourFamily family, TSurface& surface, int perSurface);

    // Element k's curve in view kind kind (the diagonals' plan-view copy in the plan view).
    TCurve& Curve(int k, int kind) const;
    // The surface s is shown on the side in the kind and the family's display rule draws
    // element k there.
    bool SideTried(int s, int k, int kind, int side) const;
    // The same for drawing: sections and waterlines by their rule alone.
    bool SideDrawn(int s, int k, int kind, int side) const;
    // The view points a side uses: intersections have side 1's only.
    int CurveSide(int side) const { return family == ContourFamily::intersections ? 1 : side; }
    bool Split(int s, int kind) const;

    ContourFamily family;
    TSurface& surface;
    int first = 1;
    int last = 0;
    int firstSide = 0; // intersections: side 1 only
};
