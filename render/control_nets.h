// The control nets of the surfaces with their point marks, and the pixel cache of the
// control points that the picking of the current view reads. Every net is drawn in the
// "Net" colour on the side every display shows; hidden and locked surfaces get nothing.
#pragma once

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect

// A cache entry of a control point not drawn in the current view.
inline constexpr int kNotDrawnPixel = -32760;

// record 1 projects every point and fills the pixel cache; 0 redraws from the cache. Without
// ShowAllControlPoints only the boundary (body plan: the current row) of the current view on
// screen.
void DrawControlNets(const IntRect& rect, int kind, int record, const TViewScale& scale);
// The boundary of every net walked once round; an edge shared with a visible lower-numbered
// surface, or every edge with ShowEdges off, only passed through.
void DrawNetEdges(const IntRect& rect, int kind, int record, const TViewScale& scale);
// The current row of every net.
void DrawBodyPlanNet(const IntRect& rect, int kind, int record, const TViewScale& scale);
// One column through its rows or one row through its columns, ascending when forward; with
// linesOff every point is only moved to.
void DrawNetColumn(const IntRect& rect, int kind, int surface, int column, int forward,
                   int record, int linesOff, const TViewScale& scale);
void DrawNetRow(const IntRect& rect, int kind, int surface, int row, int forward, int record,
                int linesOff, const TViewScale& scale);
// The pen pixel into the point's cache entry: only for a shown point, on screen, in the
// current view kind.
void CacheControlPointPixel(int surface, int row, int column, const IntRect& rect, int kind);
// For the current view kind every cached pixel becomes kNotDrawnPixel.
void ResetControlPointPixels(int kind);
// The square of every cached point inside the port, grouped, corner or plain, framed in black;
// erase 1 clears them to the background.
void DrawControlPointMarks(int erase);
// The boundary of every visible, unlocked net without caching: the outline that follows a
// moved surface.
void DrawSurfaceOutlines(const IntRect& rect, int kind, const TViewScale& scale);
