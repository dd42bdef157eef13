// The calls the drawing layer makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include "foundation/service_seam.h"

namespace platform {
class WindowSurface;
}

class TDrawingServices {
public:
    virtual ~TDrawingServices() = default;

    // Whether the window is a user control (the framework's marker) holding the keyboard
    // focus. Fallback: false.
    virtual bool IsFocusedUserControl(const platform::WindowSurface* /*window*/) { return false; }
};

TDrawingServices& DrawingServices();                 // the installed services, or the defaults
void SetDrawingServices(TDrawingServices* services); // not owned; nullptr: defaults
bool DrawingServicesInstalled();
