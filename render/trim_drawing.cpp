// Trimmed edges, the trim overlay and the face toggle: nothing drawn or changed yet.
#include "render/trim_drawing.h"

void DrawTrimEdges(TSurfaceTrim& /*trim*/, int /*kind*/, int /*freeEdgeKind*/,
                   int /*bondedEdgeKind*/, int /*mirror*/) {}

void DrawTrimOverlay(TSurfaceTrim& /*trim*/) {}

void ToggleRegionAt(TSurfaceTrim& /*trim*/, int /*x*/, int /*y*/) {}
