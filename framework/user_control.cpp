// TUserControl.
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

TUserControl::TUserControl() {
    RegisterUserControlClass();
}

TUserControl::~TUserControl() {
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
    if (initialised == 0) {
        initialised = 1;
        Init();
    }
}

platform::Dc& TUserControl::Device() {
    return GetSafeHwnd()->Surface().Device();
}

std::intptr_t TUserControl::WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    switch (code) {
    case platform::kWmPaint:
        Draw();
        GetSafeHwnd()->Validate();
        return 0;
    case platform::kWmLButtonDown: {
        GetSafeHwnd()->SetFocus();
        NotifyParentCommand();
        if (GetSafeHwnd() != nullptr &&
            Click(platform::SignedLowWord(lParam), platform::SignedHighWord(lParam),
                  (wParam & 0x04) != 0)) {
            return 0;
        }
        return Default();
    }
    case platform::kWmSetCursor: {
        platform::Window* w = GetSafeHwnd();
        if (reinterpret_cast<platform::Window*>(wParam) == w) {
            const platform::WindowPoint at = w->ScreenToClient(platform::CurrentMessage().point);
            if (CursorAt(at.x, at.y)) {
                return 1;
            }
        }
        return Default();
    }
    case platform::kWmKeyDown:
        if (Key(static_cast<int>(wParam & 0xFF), 0,
                static_cast<unsigned>(platform::HighWord(static_cast<std::uintptr_t>(lParam))) &
                    4u)) {
            return 0;
        }
        return Default();
    default:
        return TUserItem::WindowProc(code, wParam, lParam);
    }
}
