// The lines of one surface in a design view: parametric lines, feature lines, edges and
// stringers, and the line elements of a developable surface. mode is the pen mode of
// SetElementPen; surface 1..SurfaceCount(); pass is the mirror flag of DrawToViewPoint.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect
#include "foundation/vectors.h"    // Point3D

// Parametric lines and feature lines in both passes, then the edges and the stringers.
void DrawSurfaceLines(const IntRect& rect, int kind, int surface, int mode,
                      const TViewScale& scale);
// The four edges in the order 0, 2, 3, 1 in both passes (nothing for a hidden surface or with
// ShowEdges off); a surface whose trim holds more than one loop draws its trimmed boundary.
void DrawSurfaceEdges(const IntRect& rect, int kind, int surface, int mode,
                      const TViewScale& scale);
// Edge 0..3; edges 2 and 3 are drawn from their last point. While an export takes exact
// contours the edge is written as a NURBS curve: straight from the net at order 4 along it.
void DrawSurfaceEdge(const TViewScale& scale, const IntRect& rect, int kind, int surface,
                     int edge, int mode, int pass);
void DrawTrimmedSurfaceEdges(const IntRect& rect, int kind, int surface, const TViewScale& scale,
                             int pass);
void DrawStringers(const IntRect& rect, int kind, int surface, int mode,
                   const TViewScale& scale);

// The surface's line elements (generated first for a developable surface that has none) and,
// in the body plan, a plus where one crosses a shown station. With Control held on a screen
// drawing of the current view, a marker at every crossing not yet marked.
void DrawSurfaceLineElements(int surface, const IntRect& rect, int kind, const TViewScale& scale,
                             int mirror, int mode);
// One straight element from a to b.
void DrawLineElement(const Point3D& a, const Point3D& b, const IntRect& rect, int kind,
                     const TViewScale& scale, int mirror);
