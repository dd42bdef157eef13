// The highlight of the selected contour elements in a design view and the name of the element
// under the mouse in the status bar.
#pragma once

// The selection highlight of view kind 1..4 drawn, or removed.
void HighlightSelections(int kind);
void UnhighlightSelections(int kind);
// The element under the pixel of the current view named in the status bar, the text cleared
// over no element; nothing when the pixel is the last one hovered or the contours are off.
void HoverAt(int x, int y);
// The last hovered pixel back at its start-up (0, 0).
void ResetHoverPoint();
