// The whole hull views of the stability program: the current view kind drawn with all its
// layers in the position of the shown stage.
#pragma once

#include "foundation/rectangles.h"

// The layers in their order: pen reset, design, datum lines, surface edges, sections, tanks,
// water surface with the down-flooding points, centre marks, zero point.
// A busy period of the caller lasts through the design drawing (which ends its own), so Escape
// stops the layers after it; what was drawn stays.
void DrawHydroLayers(const IntRect& rect, int kind);
// The current view kind (1..4) into its view rectangle on the current port; nothing for
// another kind.
void DrawHydroView();
// The reached stages of the current analysis (kinds 1 to 3; the others record no frame) as a
// movie of the current view, made by the views' recorder in memory or, with Shift held, in a
// movie file; the equilibrium analysis steps the wave phase by one stage's share each frame.
// The recording's busy period lasts through every frame's design drawing; the frames are played
// back after it (in a loop for the equilibrium, else under the mouse) and the recorder released.
void RecordStageAnimation();
// The current view kind exported as it is drawn: toScale copies it as a picture at the
// drawing scale chosen in the Customize Scales dialog, else it goes to the file chosen in the
// Data Export dialog with the display switches of the chosen geometry type (as the design
// views' export sets them, but Polylines keep hidden-surface elimination and 3D Meshes show the
// hull views' design edges in place of the surface edges). Cancel in either dialog writes
// nothing. The export state (after a copy), the view kind, the display switches, the design
// edges and the kind's zoom, aspect and view rectangle are as before afterwards.
void ExportHydroView(bool toScale);
