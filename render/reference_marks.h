// The zero-point and rotation-point marks of a design view. mode is the pen mode of
// SetElementPen (0 draws, 1 erases, 2 inverts); label 1 names the mark.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

void DrawDesignZeroPoint(const IntRect& rect, int kind, int mode, const TViewScale& scale,
                         int label);
void DrawRotationPoint(const IntRect& rect, int kind, int mode, const TViewScale& scale,
                       int label);
