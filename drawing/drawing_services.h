// The calls the drawing layer makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include "foundation/service_seam.h"

#include <cstdint>

namespace platform {
class Window;
class WindowSurface;
} // namespace platform
class TGraphicsPort;
class TPalMsgHandler;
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
    virtual bool IsFocusedUserControlWindow(const platform::WindowSurface* /*window*/) {
        return false;
    }

    // The application's window list: its count, the record at a 1-based position (null when
    // none), a record's drawing port, and the record's invalidation of its whole client area
    // with erasing. Fallbacks: an empty list; no port; nothing.
    virtual int WindowCount() { return 0; }
    virtual WindowRecord WindowRecordAt(int /*position*/) { return nullptr; }
    virtual TGraphicsPort* WindowPort(WindowRecord /*record*/) { return nullptr; }
    virtual void InvalidateWindow(WindowRecord /*record*/) {}

    // The palette handler's window hook: putting the handler in front of the window's
    // messages (window null: taking it out), and passing a message on to the window's
    // previous procedure. Fallbacks: nothing hooked; the message answers 0.
    virtual void HookPaletteHandler(TPalMsgHandler* /*handler*/, platform::Window* /*window*/) {}
    virtual std::intptr_t PassPaletteMessageOn(TPalMsgHandler* /*handler*/, unsigned /*code*/,
                                               std::uintptr_t /*wParam*/,
                                               std::intptr_t /*lParam*/) {
        return 0;
    }
    // Window facts the palette handler asks: the window a palette-changed message names,
    // whether a window has a parent window object, whether it is a frame window and the
    // frame's active view; sending a message to all descendants of a window; bringing a
    // window to the foreground. Fallbacks: the parameter read as a window; the platform's
    // parent; not a frame and no view; the platform's children, depth first; nothing.
    virtual platform::Window* PaletteChangingWindow(std::uintptr_t wParam);
    virtual bool HasParentWindowObject(const platform::Window* window);
    virtual bool IsFrameWindow(const platform::Window* /*window*/) { return false; }
    virtual platform::Window* ActiveViewOfFrame(platform::Window* /*frame*/) { return nullptr; }
    virtual void SendToDescendants(platform::Window* window, unsigned code, std::uintptr_t wParam,
                                   std::intptr_t lParam);
    virtual void BringToForeground(platform::Window* /*window*/) {}
};

TDrawingServices& DrawingServices();                 // the installed services, or the defaults
void SetDrawingServices(TDrawingServices* services); // not owned; nullptr: defaults
bool DrawingServicesInstalled();
