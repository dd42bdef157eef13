// The view window class and the paint scope over the window's surface.
#include "platform/view_window.h"

#include "platform/region.h"
#include "platform/window_surface.h"

namespace platform {

namespace {
// Registers one window class under a fixed name and brackets a paint. The constructor keeps a copy
// of the update region, which serves as the clip, the source of the box and what Meets tests
// against until the scope ends.
constexpr const char* kViewClassName = "CorvalindView";
}

std::string RegisterViewWindowClass(WindowProcedure procedure) {
    if (!IsWindowClassRegistered(kViewClassName)) {
        WindowClass viewClass;
        viewClass.name = kViewClassName;
        viewClass.procedure = procedure;
        viewClass.background = SystemColour(kColourWindow);
        viewClass.styles =
            kCsVRedraw | kCsHRedraw | kCsDoubleClicks | kCsOwnDc | kCsByteAlignClient;
        RegisterWindowClass(viewClass);
    }
    return kViewClassName;
}

PaintScope::PaintScope(Window* paintWindow)
    : window(paintWindow), visible(CreateRectRegion(Rect{})), savedClip(CreateRectRegion(Rect{})) {
    if (!IsWindow(window)) {
        window = nullptr;
        return;
    }
    WindowSurface& surface = window->Surface();
    device = &surface.Device();
    // Copied out before Validate below clears it; read afterwards, the clip and box would come out
    // empty.
    surface.GetUpdateRegion(visible.Get());
    RegionBox(visible.Get(), &box);
    hadClip = device->GetClipRegion(savedClip.Get()) == 1;
    device->SelectClipRegion(visible.Get());
    surface.Validate(nullptr);
}

PaintScope::~PaintScope() {
    // Painting can destroy the window, and the device belongs to its surface, so existence is
    // checked again before either is touched.
    if (window == nullptr || !IsWindow(window)) {
        return;
    }
    device->SelectClipRegion(hadClip ? savedClip.Get() : 0);
    window->Surface().ReleaseDevice();
}

bool PaintScope::Meets(const Rect& rect) const {
    return RegionIntersectsRect(visible.Get(), rect);
}

} // namespace platform
