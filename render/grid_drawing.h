// The design grid of a view kind with its box outline and line names, the datum waterline,
// the markers, the imported background lines and the outside-normal arrows of the surfaces.
// Each draws on the current port for the view rectangle, kind and scale pair of its pass.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

void DrawGrid(const IntRect& rect, int kind, const TViewScale& scale);
void DrawDatumWaterline(const IntRect& rect, int kind, const TViewScale& scale);
void DrawMarkers(const IntRect& rect, int kind, const TViewScale& scale);
void DrawBackgroundGeometry(const IntRect& rect, int kind, const TViewScale& scale);
void DrawSurfaceNormals(const IntRect& rect, int kind, const TViewScale& scale);
