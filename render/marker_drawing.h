// Three small element drawers of the design views: the markers as crosses (recording, in the
// current view on screen, the pixel each is drawn at), the imported background lines and
// polylines, and an outside-normal arrow on each visible surface. View kinds as
// DrawToViewPoint's; each needs a current port.
#pragma once

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect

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
