// The tank and centre-mark layers of the hull views, drawn in the position of the shown stage.
// Both take the view rectangle (its scale pair) and the view kind (1 perspective, 2 body plan,
// 3 profile, 4 plan) and draw on the current port, or into the export while one is active.
#pragma once

#include "foundation/rectangles.h"

// The items of the tank model the tank display switches select: intact ones first, then the
// damaged ones of the current damage case, each by its stage sections and contour curves, or
// as the box of its limits when it has no sections; names and "cg" for unlinked items. Escape
// ends the drawing between items and sections.
void DrawTanks(const IntRect& rect, int kind);
// "cf", "cb" and "cg" of the shown stage ("K" at G in the KN analysis) with the buoyancy and
// weight arrows, as long as the vertical distance from B to G; nothing in the upright
// condition. The port's pen state is kept.
void DrawCentreMarks(const IntRect& rect, int kind);
