// TPortHolder, TUserControl and DrawPortString.
#include "framework/user_control.h"

#include "platform/dialog.h"
#include "platform/window_surface.h"

void RegisterUserControlClass() {
    if (platform::IsWindowClassRegistered("UserControl")) {
        return;
    }
    platform::WindowClass cls;
    cls.name = "UserControl";
    platform::RegisterWindowClass(cls);
}

// The new port is made before the old one is freed, and it takes over as current port if the old
// one was current, so the current port never points at a freed object. The initialised flag is
// left as it is, so a rebinding does not lead to a second Init.
void TPortHolder::Create(platform::WindowSurface* window) {
    auto made = std::make_unique<TGraphicsPort>(window);
    if (port != nullptr && CurrentPort() == port.get()) {
        SetCurrentPort(made.get());
    }
    port = std::move(made);
}

void TPortHolder::MarkInitialised() {
    if (port != nullptr) {
        initialised = 1;
    }
}

void TPortHolder::Delete() {
    // A current port has to be given up before it is freed, or later drawing calls would use a
    // dangling pointer.
    if (port != nullptr && CurrentPort() == port.get()) {
        SetCurrentPort(nullptr);
    }
    port.reset();
    initialised = 0;
}

TUserControl::TUserControl() {
    RegisterUserControlClass();
    // The port must exist before a window is attached, because PreSubclassWindow does nothing
    // without one.
    portHolder.Create(nullptr); // bound to the window when one is attached
}

TUserControl::~TUserControl() {
    // In a destructor this call runs the version of this class, not an override in a derived
    // class, whose part is already gone.
    Destroy();
}

bool TUserControl::Create(platform::Window* parent, const platform::WindowRect& rect,
                          std::uint32_t style, int id) {
    return CreateAndAttach("UserControl", "", style, rect, parent, id);
}

void TUserControl::Destroy() {
    platform::Window* window = Detach();
    if (window != nullptr) {
        platform::DestroyWindow(window);
    }
    // The port goes last, after the window, and is deleted even when there was no window.
    portHolder.Delete();
}

bool TUserControl::Click(int, int, bool) {
    return false;
}

bool TUserControl::CursorAt(int, int) {
    return false;
}

bool TUserControl::Key(int, int, unsigned) {
    return false;
}

void TUserControl::PreSubclassWindow() {
    TGraphicsPort* port = portHolder.GetPort();
    if (port == nullptr) {
        return;
    }
    // A port already bound to this window's surface is kept. Otherwise it is replaced first, so
    // that Init finds a port that belongs to the window.
    if (port->Window() != &GetSafeHwnd()->Surface()) {
        portHolder.Create(&GetSafeHwnd()->Surface());
    }
    if (!portHolder.Initialised()) {
        // The flag is set before Init runs, so an attachment caused by Init itself cannot start it
        // again.
        portHolder.MarkInitialised();
        Init();
    }
}

std::intptr_t TUserControl::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    TGraphicsPort* port = portHolder.GetPort();
    switch (code) {
    case platform::kWmPaint:
        if (port != nullptr) {
            const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
            Draw();
        }
        // Done even when there is no port to draw with, since a window left invalid would go on
        // receiving paint messages.
        GetSafeHwnd()->Validate();
        return 0;
    case platform::kWmDestroy:
        // The port outlives the window: it keeps no pointer to the window's surface.
        if (port != nullptr && port->Window() == &GetSafeHwnd()->Surface()) {
            portHolder.Create(nullptr);
        }
        return TUserItem::WindowProc(code, wParam, lParam);
    case platform::kWmLButtonDown: {
        GetSafeHwnd()->SetFocus();
        NotifyParentCommand();
        // The parent's handler for the command may have destroyed the window or the port, so both
        // are fetched again and the port read at the top is not used.
        if (GetSafeHwnd() != nullptr && portHolder.GetPort() != nullptr &&
            Click(platform::SignedLowWord(lParam), platform::SignedHighWord(lParam),
                  (wParam & 0x04) != 0)) {
            return 0;
        }
        return Default();
    }
    case platform::kWmSetCursor: {
        platform::Window* w = GetSafeHwnd();
        // wParam names the window under the cursor, so a message passed up from a child window
        // goes to the default handling.
        if (port != nullptr && reinterpret_cast<platform::Window*>(wParam) == w) {
            // This message carries no position of its own, so the point comes from the message
            // being handled and is converted from screen coordinates.
            const platform::WindowPoint at = w->ScreenToClient(platform::CurrentMessage().point);
            if (CursorAt(at.x, at.y)) {
                return 1;
            }
        }
        return Default();
    }
    case platform::kWmKeyDown:
        if (port != nullptr &&
            Key(static_cast<int>(wParam & 0xFF), 0,
                static_cast<unsigned>(platform::HighWord(static_cast<std::uintptr_t>(lParam))) &
                    4u)) {
            return 0;
        }
        return Default();
    default:
        return TUserItem::WindowProc(code, wParam, lParam);
    }
}

bool IsFocusedUserControlWindow(const platform::WindowSurface* window) {
    const platform::Window* focus = platform::FocusWindow();
    if (window == nullptr || focus == nullptr || &focus->Surface() != window) {
        return false;
    }
    // The cast gives null for a focused window that belongs to some other kind of object or to
    // none.
    const auto* control = dynamic_cast<const TUserControl*>(TWindowObject::FromHandle(focus));
    return control != nullptr && control->Marker() == TUserControl::kUserControlMarker;
}

void DrawPortString(const std::string& text) {
    TGraphicsPort* port = CurrentPort();
    if (port != nullptr) {
        port->DrawString(text);
    }
}
