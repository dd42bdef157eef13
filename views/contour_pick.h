// Contour curves under the mouse or inside a rectangle, found on the view pixels the design
// drawing cached with each curve when it last drew it in the current view, so that a pick
// matches what was drawn; the selection of the contour families at a click. User-interface
// thread; the drawing needs the view's port current.
#pragma once

#include "foundation/rectangles.h" // IntRect

struct TCurve;

// side 1 reads the view points of the surface as designed, 0 those of its mirror image; split
// lets the split of the body plan apply (a segment crossing it is never hit or drawn; forward
// of it counts on side 1, aft of it on side 0). Curves of no or more than 5000 points, or cached
// for another view kind, are neither hit nor drawn.
bool HitCurveAt(int x, int y, int side, const TCurve& curve, bool split);
// Every point that counts on the side (and the first) inside rect, right and bottom excluded.
bool IsCurveInsideRect(const TCurve& curve, const IntRect& rect, int side, bool split);
// With the current pen, clipped to the current view's drawing rectangle; firstPoint draws a
// line from the pen to the first point.
void DrawProjectedCurve(const TCurve& curve, int side, bool forward, bool split, bool firstPoint);

// The first element under (x, y), families in order (sections first), selected or, with toggle
// or Ctrl held, toggled. True when one was found.
bool PickElementAt(int x, int y, bool toggle);
// Every element of every family inside the rectangle; true when any was.
bool PickElementsInRect(int left, int top, int right, int bottom);
// A click of the pick tool: without toggle (or Ctrl) every selection is cleared first; then
// the elements inside the last rubber band, else the element under the click. True when any
// element was picked; nothing is picked with the contours switch off.
bool SelectAt(int x, int y, bool toggle);

namespace contour_pick_detail {
// The pick at (x, y) in the toggle mode as it stands.
bool PickInCurrentMode(int x, int y);
} // namespace contour_pick_detail
