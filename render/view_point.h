// The one drawing primitive of the design drawing: a design point drawn to, or moved to, in
// one of three targets: the export writers while a drawing feeds an export, the scaled world
// drawing while a view prints to scale, else the current port in view pixels. Design
// coordinates: x along, y across, z down, in metres. View kinds: 0 and 4 plan, 1 perspective,
// 2 body plan, 3 profile, 22 grid-plane view; any other kind draws nothing.
#pragma once

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntPoint
#include "foundation/vectors.h"    // Point3D

// 1 while a design view's drawing feeds the export writers; 0 outside such a drawing.
int ExportDrawingFlag();
void SetExportDrawingFlag(int on);

// line 1 draws from the pen to the point, 0 moves there; mirror 1 the half every display
// shows, 0 the other. Needs a current port; the perspective on screen a current transform.
void DrawToViewPoint(double x, double y, double z, int kind, const TViewScale& scale, int line,
                     int mirror);
// The export's (along, up, across) of a design point, as DrawToViewPoint hands it to the export
// writers: from the zero point with z up, the perspective's own axes unless it exports in 3-D;
// mirror 1 the half every display shows (across negated).
Point3D ExportFramePoint(double x, double y, double z, int kind, int mirror);
// DrawToViewPoint on the side every display shows; the pen's pixel afterwards.
IntPoint DrawToViewPixel(const Point3D& p, int kind, const TViewScale& scale, bool line);

// 1 while an export is active, unless hidden-surface elimination is on and the export
// records a picture (format 1 clipboard, 2 PICT) from the drawing port.
int IsGeometryExportDrawing();
