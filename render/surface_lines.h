// The lines of one surface in a design view: parametric lines, feature lines, edges and
// stringers, and the line elements of a developable surface. mode is the pen mode of
// SetElementPen; surface 1..SurfaceCount().
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

void DrawSurfaceLines(const IntRect& rect, int kind, int surface, int mode,
                      const TViewScale& scale);
void DrawSurfaceLineElements(int surface, const IntRect& rect, int kind, const TViewScale& scale,
                             int mirror, int mode);
