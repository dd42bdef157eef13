// The control nets of the surfaces with their point marks, and the pixel cache of the
// control points that the picking of the current view reads.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

// record 1 projects every point and fills the pixel cache; 0 redraws from the cache.
void DrawControlNets(const IntRect& rect, int kind, int record, const TViewScale& scale);
// For the current view kind every cached pixel becomes the off-screen value.
void ResetControlPointPixels(int kind);
