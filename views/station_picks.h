// The body plan's station and row picks in its inset plan view and row strip, the rubber band
// of the pick tool, and the flip of a surface normal at its handle. Clicks outside these places are not consumed (result 0).
#pragma once

#include "foundation/rectangles.h" // IntRect

// A click in the inset (while the body-plan panels are shown) makes the station nearest the
// clicked length position current, ties to the lower number; 1 when the click was there.
int PickStationInInset(int x, int y);
// The inset first, then a row mark of the current surface's net in the strip: the row becomes
// current in the surface's bonded group and the first station nearest the row's x current.
int PickStationOrRow(int x, int y);
// With the normals shown, a click on a visible surface's normal handle reverses the first such
// surface's normal; 1 when one was hit.
int ToggleNormalAtClick(int x, int y);
// The pick tool's rubber band from (x, y) in the current view; without extend (Shift or Ctrl)
// the picked points are cleared first; the points inside are toggled. 1 when any lay inside.
int RubberBandPick(int x, int y, bool extend);
// The same, then the default tool again.
int RubberBandPickTool(int x, int y, bool extend);
// The rectangle of the last rubber band (zero size at the click when the mouse did not move).
IntRect& LastRubberBandRect();
