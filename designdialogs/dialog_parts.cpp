/*
 * Swaps a template's placeholder control for a live grid window and ties the grid's life to the
 * dialog window's; RunGridDialog registers the window classes before the dialog whose template
 * names one is opened.
 */
#include "designdialogs/dialog_parts.h"

#include "platform/window.h"
#include "results/dialog_browser_wnd.h"

TGridDialog::TGridDialog(int dialogTemplate, platform::Window* parentWindow)
    : TDialog(dialogTemplate, parentWindow) {}

TGridDialog::~TGridDialog() = default;

void TGridDialog::MakeGrid(int id, TGridDataSource* source) {
    platform::Window* dialogWindow = GetSafeHwnd();
    platform::Window* placeholder = dialogWindow != nullptr ? dialogWindow->ChildById(id) : nullptr;
    if (placeholder == nullptr) {
        return;
    }
    // The rectangle is read before the placeholder is destroyed, and turned into client
    // coordinates because a child window is placed in those of its parent.
    const platform::WindowRect screen = placeholder->ScreenRect();
    const platform::WindowPoint topLeft = dialogWindow->ScreenToClient({screen.left, screen.top});
    const platform::WindowPoint bottomRight =
        dialogWindow->ScreenToClient({screen.right, screen.bottom});
    platform::DestroyWindow(placeholder);
    grid = std::make_unique<TDialogBrowserWnd>(
        dialogWindow, platform::WindowRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, id);
    grid->ShowBrowserWithSource(source, 0);
}

void TGridDialog::OnDestroy() {
    grid.reset();
    TDialog::OnDestroy();
}

int RunGridDialog(TDialog& dialog) {
    RegisterGridWindowClasses();
    return dialog.DoModal();
}
