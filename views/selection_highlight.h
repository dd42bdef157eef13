// The highlight of the selected contour elements in a design view and the hover highlight
// under the mouse. The selection sets fill these in; until then nothing is selected, so each
// does nothing.
#pragma once

#include "foundation/rectangles.h" // IntPoint

// The selection highlight of view kind 1..4 drawn, or removed.
void HighlightSelections(int kind);
void UnhighlightSelections(int kind);
// The element under the pixel highlighted in the current view.
void HoverAt(const IntPoint& point);
