// Surface lines and line elements: nothing drawn yet.
#include "render/surface_lines.h"

void DrawSurfaceLines(const IntRect& /*rect*/, int /*kind*/, int /*surface*/, int /*mode*/,
                      const TViewScale& /*scale*/) {}

void DrawSurfaceLineElements(int /*surface*/, const IntRect& /*rect*/, int /*kind*/,
                             const TViewScale& /*scale*/, int /*mirror*/, int /*mode*/) {}
