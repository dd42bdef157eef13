// The whole hull views of the stability program: the current view kind drawn with all its
// layers in the position of the shown stage.
#pragma once

#include "foundation/rectangles.h"

// The layers in their order: pen reset, design, datum lines, surface edges, sections, tanks,
// water surface with the down-flooding points, centre marks, zero point.
void DrawHydroLayers(const IntRect& rect, int kind);
// The current view kind (1..4) into its view rectangle on the current port; nothing for
// another kind.
void DrawHydroView();
