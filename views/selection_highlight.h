// The highlight of the selected contour elements in a design view and the hover highlight
// under the mouse. The selection sets fill these in; until then nothing is selected, so each
// does nothing.
#pragma once

// The selection highlight of view kind 1..4 drawn, or removed.
void HighlightSelections(int kind);
void UnhighlightSelections(int kind);
// The element under the pixel highlighted and named in the status bar.
void HoverAt(int x, int y); // pixel of the current view
