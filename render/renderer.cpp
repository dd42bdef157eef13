// The shaded renderer: none can be made yet, so the perspective view stays a wireframe.
#include "render/renderer.h"

TShadeRenderer* NewRenderer(int /*vertexCapacity*/, int /*faceCapacity*/, int /*lineCapacity*/,
                            platform::OwnedObject* /*palette*/, const RGBColour16& /*colourA*/,
                            const RGBColour16& /*colourB*/, int /*type*/, int /*windowId*/) {
    return nullptr;
}

void DeleteRenderer(TShadeRenderer** renderer) {
    *renderer = nullptr;
}

int ResizeRenderer(TShadeRenderer* /*renderer*/, int /*vertices*/, int /*faces*/, int /*lines*/) {
    return 0;
}

void DrawRenderer(TShadeRenderer* /*renderer*/, int /*legendOnly*/,
                  const platform::Rect* /*legendArea*/) {}
