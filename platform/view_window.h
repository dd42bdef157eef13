// View windows: the window class of the document views (own device, double clicks of both
// buttons, whole redraw on resize, the window colour as background, the arrow cursor) and the
// paint scope that hands a paint the window's device clipped to its update region.
#pragma once

#include <string>

#include "platform/dc.h"
#include "platform/window.h"

namespace platform {

// The view class's name, registered with the procedure on first use (later calls keep the
// first procedure).
std::string RegisterViewWindowClass(WindowProcedure procedure);

// The platform's begin and end of a paint: on construction the update region becomes the
// device's clip (the visible region) and is validated; the destructor puts the earlier clip
// back and lets the drawing show.
class PaintScope {
public:
    explicit PaintScope(Window* window);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    Dc* Device() const { return device; } // nullptr for a window that does not exist
    Rect PaintBox() const { return box; } // the visible region's bounds; empty when none
    // Whether the rectangle (device pixels) meets the visible region.
    bool Meets(const Rect& rect) const;

private:
    Window* window;
    Dc* device = nullptr;
    OwnedObject visible;
    OwnedObject savedClip;
    bool hadClip = false;
    Rect box;
};

} // namespace platform
