// The drawing layer's seam to the layers above.
#include "drawing/drawing_services.h"

#include "platform/window.h"

namespace {
// Keeps the process-wide seam behind which the installed services or the defaults answer, and
// defines the fallbacks that need the full window class.
TServiceSeam<TDrawingServices>& Seam() {
    static TServiceSeam<TDrawingServices> seam;
    return seam;
}
} // namespace

TDrawingServices& DrawingServices() {
    return Seam().Get();
}
void SetDrawingServices(TDrawingServices* services) {
    Seam().Install(services);
}
bool DrawingServicesInstalled() {
    return Seam().IsInstalled();
}

platform::Window* TDrawingServices::PaletteChangingWindow(std::uintptr_t wParam) {
    return reinterpret_cast<platform::Window*>(wParam);
}

// A handle that is no live window answers false before its parent is asked for.
bool TDrawingServices::HasParentWindowObject(const platform::Window* window) {
    return platform::IsWindow(window) && window->Parent() != nullptr;
}

// A child gets the message before its own children do. The test on entry ends the descent at a
// child that is no longer a window after handling it.
void TDrawingServices::SendToDescendants(platform::Window* window, unsigned code,
                                         std::uintptr_t wParam, std::intptr_t lParam) {
    if (!platform::IsWindow(window)) {
        return;
    }
    for (platform::Window* child : window->Children()) {
        platform::SendMessageTo(child, code, wParam, lParam);
        SendToDescendants(child, code, wParam, lParam);
    }
}
