// The hull sections at the grid stations and the grid-plane sections of a surface, drawn in
// a design view; mode is the pen mode of SetElementPen.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

// The hull section of every station, while they are switched on.
void DrawStationSections(const IntRect& rect, int kind, int mode, const TViewScale& scale);
// The sections of surface 1..SurfaceCount() by the design grid's planes.
void DrawSurfacePlaneSections(const IntRect& rect, int kind, int surface, int mode,
                              const TViewScale& scale);
