// The design grid, datum waterline, markers, background lines and normals: nothing drawn yet.
#include "render/grid_drawing.h"

void DrawGrid(const IntRect& /*rect*/, int /*kind*/, const TViewScale& /*scale*/) {}

void DrawDatumWaterline(const IntRect& /*rect*/, int /*kind*/, const TViewScale& /*scale*/) {}

void DrawMarkers(const IntRect& /*rect*/, int /*kind*/, const TViewScale& /*scale*/) {}

void DrawBackgroundGeometry(const IntRect& /*rect*/, int /*kind*/, const TViewScale& /*scale*/) {}

void DrawSurfaceNormals(const IntRect& /*rect*/, int /*kind*/, const TViewScale& /*scale*/) {}
