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
// The reached stages of the current analysis (kinds 1 to 3; the others record no frame) as a
// movie of the current view, made by the views' recorder in memory or, with Shift held, in a
// movie file; the equilibrium analysis steps the wave phase by one stage's share each frame.
// The frames are played back (in a loop for the equilibrium, else under the mouse) and the
// recorder released.
void RecordStageAnimation();
