// The orientation indicator in the corner of the perspective view: a square in the axis plane
// that faces the viewer most directly, with the third axis through it.
#pragma once

#include "foundation/rectangles.h" // IntRect

// The angles, whole degrees, are those of the perspective pass. Needs a current transform,
// which is left as the pass had it. Stores the plane as PerspectiveDragPlane.
void DrawOrientationIndicator(const IntRect& rect, int kind, int roll, int pitch, int yaw);
// The plane the perspective view's tools drag points in: 0, 1 or 2 (DominantViewAxis when the
// indicator was last drawn), kept as the design's PerspectiveDragAxis for the views below.
int PerspectiveDragPlane();
