// The design grid of a view kind (the display box's outline, stations, buttocks, waterlines,
// diagonals and grid planes) with its line names, the datum waterline, the markers, the
// imported background lines and the outside-normal arrows of the surfaces. Each draws on the
// current port for the view rectangle, kind and scale pair of its pass, every line through
// DrawToViewPoint (a grid line as one polyline for the export writers). In the perspective
// (kind 1) the grid's faces and lines lie on the far side of the display box from the viewer.
// View kinds as DrawToViewPoint's.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect
#include "foundation/vectors.h"    // Point3D

// Of a and b on the axis (0 x, 1 y, 2 z), the one whose point lies farther from the viewer of
// the current transform (the smaller transformed depth); without one, the smaller x, or a.
double ChooseBackValue(double a, double b, int axis);

// The export layer becomes "Grid"; with ShowGrid on, the box outline (not while exporting, nor
// while printing to scale but the body plan's) and the grid lines of the kind. Needs a
// current port.
void DrawGrid(const IntRect& rect, int kind, const TViewScale& scale);
// The line at the datum waterline height with its label; nothing without surfaces.
void DrawDatumWaterline(const IntRect& rect, int kind, const TViewScale& scale);
// The name of line k of the family (grid_family) at the point, while ShowGridLabels is on
// and the kind is not the perspective; an empty name draws nothing. On screen the label
// stands at the point's pixel; exports size it from the design size and the export scale.
void DrawGridLineLabel(const IntRect& rect, int kind, int k, int family, int anchor,
                       const Point3D& point, int side);

// Half-size of a marker cross drawn to scale, in metres on paper.
inline constexpr double kMarkerCrossOnPaper = 0.00075;

// By MarkersMode (1 the current station's, 2 all), markers not hidden. Drawn to scale (a
// printing port, the world drawing, an export) as strokes of 0.75 mm on paper about the
// marker in design coordinates, each exported under its station's layer; on screen as an X of
// the control-point size, the pixel recorded in the current view kind ((32000, 32000) when it
// falls outside rect). In the body plan with the split display on, markers aft of the split
// are drawn on the other side.
void DrawMarkers(const IntRect& rect, int kind, const TViewScale& scale);
// With ShowBackground on: every imported line and polyline (closed ones closed), circles
// left out; the port's pen and colours as before.
void DrawBackgroundGeometry(const IntRect& rect, int kind, const TViewScale& scale);
// With ShowNormals on and in the current view kind only: on each visible surface an arrow
// from its point at (0.49, 0.49) a tenth of the design size along its outside normal, the tip
// in an oval; the tip's pixel goes into the surface's handlePosition.
void DrawSurfaceNormals(const IntRect& rect, int kind, const TViewScale& scale);
