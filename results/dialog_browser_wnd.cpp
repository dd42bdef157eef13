/*
 * Routes keys from a grid inside a dialog to the dialog, and gives the grid a current cell on
 * focus if it has none. The registration function is separate and makes the grid's window classes
 * known by name.
 */
#include "results/dialog_browser_wnd.h"

#include "platform/keys.h"
#include "platform/window.h"

bool TDialogBrowserWnd::OnGridKey(int keyCode, int modifiers) {
    platform::Window* window = GetSafeHwnd();
    platform::Window* dialog = window != nullptr ? window->Parent() : nullptr;
    if (dialog == nullptr) {
        return false;
    }
    if (keyCode == platform::kKeyTab) {
        const bool previous = (modifiers & platform::kGridShift) != 0;
        platform::SendMessageTo(dialog, platform::kWmNextDlgCtl, previous ? 1 : 0, 0);
        return true;
    }
    if (keyCode == platform::kKeyReturn || keyCode == platform::kKeyEscape) {
        // Posted rather than sent, so this handler returns before the dialog acts on the key.
        platform::PostMessageTo(dialog, platform::kWmKeyDown, static_cast<std::uintptr_t>(keyCode),
                                1);
        return true;
    }
    return false;
}

void TDialogBrowserWnd::OnGridFocus() {
    int row = 0;
    int column = 0;
    // A sheet with no displayed row or column has no cell (1, 1) to make current.
    if (!Grid().CurrentCell(&row, &column) && Data().DisplayedRows() >= 1 &&
        Data().DisplayedColumns() >= 1) {
        Grid().SetCurrentCell(1, 1);
    }
}

void RegisterGridWindowClasses() {
    for (const char* name : {"GridWindow", "TabWindow", "TabBar"}) {
        if (!platform::IsWindowClassRegistered(name)) {
            platform::WindowClass windowClass;
            windowClass.name = name;
            platform::RegisterWindowClass(windowClass);
        }
    }
}
