// The design grid of a design view (the display box's outline, stations, buttocks, waterlines,
// diagonals and grid planes) with the grid lines' names, and the datum waterline. In the
// perspective (kind 1) the faces and lines lie on the far side of the display box from the
// viewer. Every line goes through DrawToViewPoint, as one polyline for the export writers.
// View kinds as DrawToViewPoint's.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

// Of a and b on the axis (0 x, 1 y, 2 z), the one whose point lies farther from the viewer of
// the current transform (the smaller transformed depth); without one, the smaller x, or a.
double ChooseBackValue(double a, double b, int axis);

// The export layer becomes "Grid"; with ShowGrid on, the box outline (not while printing to
// scale or exporting) and the grid lines of the kind. Needs a current port.
void DrawGrid(const IntRect& rect, int kind, const TViewScale& scale);
// The line at the datum waterline height with its label; nothing without surfaces.
void DrawDatumWaterline(const IntRect& rect, int kind, const TViewScale& scale);
// The name of line k of the family (grid_family) at the point, while ShowGridLabels is on
// and the kind is not the perspective; an empty name draws nothing. On screen the label
// stands at the point's pixel; exports size it from the design size and the export scale.
void DrawGridLineLabel(const IntRect& rect, int kind, int k, int family, int anchor, double x,
                       double y, double z, int side);
