// The calls the drawing layer makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include "foundation/service_seam.h"

namespace platform {
class WindowSurface;
}
class TGraphicsPort;
class TIconList;

// A window record of the application's window list, opaque here.
using WindowRecord = const void*;

class TDrawingServices {
public:
    virtual ~TDrawingServices() = default;

    // The application's icon list. Fallback: none.
    virtual TIconList* IconList() { return nullptr; }

    // Whether the window is a user control (the framework's marker) holding the keyboard
    // focus. Fallback: false.
    virtual bool IsFocusedUserControl(const platform::WindowSurface* /*window*/) { return false; }

    // The application's window list: its count, the record at a 1-based position (null when
    // none), a record's drawing port, and the record's invalidation of its whole client area
    // with erasing. Fallbacks: an empty list; no port; nothing.
    virtual int WindowCount() { return 0; }
    virtual WindowRecord WindowRecordAt(int /*position*/) { return nullptr; }
    virtual TGraphicsPort* WindowPort(WindowRecord /*record*/) { return nullptr; }
    virtual void InvalidateWindow(WindowRecord /*record*/) {}
};

TDrawingServices& DrawingServices();                 // the installed services, or the defaults
void SetDrawingServices(TDrawingServices* services); // not owned; nullptr: defaults
bool DrawingServicesInstalled();
