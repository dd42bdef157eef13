// The shaded renderer of the perspective view: vertices, quadrilateral faces and the lines
// on them, drawn into the current port through the current viewing transform.
#pragma once

#include "foundation/rgb_colour.h"
#include "platform/draw_objects.h" // OwnedObject, the palette
#include "platform/draw_types.h"   // Rect

struct TShadeRenderer;

// Capacities of vertices, faces and lines; palette none (nullptr) for the renderer's own;
// type 0 no shading, 1 orientation shading, 3..5 curvature colours. None (nullptr) when it
// cannot be made.
TShadeRenderer* NewRenderer(int vertexCapacity, int faceCapacity, int lineCapacity,
                            platform::OwnedObject* palette, const RGBColour16& colourA,
                            const RGBColour16& colourB, int type, int windowId);
// Releases the renderer and sets *renderer to none.
void DeleteRenderer(TShadeRenderer** renderer);
// 1, or 0 with all three arrays emptied when one cannot be sized.
int ResizeRenderer(TShadeRenderer* renderer, int vertices, int faces, int lines);
// The faces, or with legendOnly 1 only the colour legend in legendArea (nullptr: the view's).
void DrawRenderer(TShadeRenderer* renderer, int legendOnly, const platform::Rect* legendArea);
