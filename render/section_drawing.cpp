// Station hull sections and grid-plane sections: nothing drawn yet.
#include "render/section_drawing.h"

void DrawStationSections(const IntRect& /*rect*/, int /*kind*/, int /*mode*/,
                         const TViewScale& /*scale*/) {}

void DrawSurfacePlaneSections(const IntRect& /*rect*/, int /*kind*/, int /*surface*/,
                              int /*mode*/, const TViewScale& /*scale*/) {}
