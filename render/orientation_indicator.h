// The orientation indicator in the corner of the perspective view.
#pragma once

#include "foundation/rectangles.h" // IntRect

// The angles, whole degrees, are those of the perspective pass.
void DrawOrientationIndicator(const IntRect& rect, int kind, int roll, int pitch, int yaw);
