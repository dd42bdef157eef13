#include "designdialogs/dialog_parts.h"

#include "platform/window.h"
#include "results/dialog_browser_wnd.h"

TGridDialog::TGridDialog(int templateId, platform::Window* parent) : TDialog(templateId, parent) {}

TGridDialog::~TGridDialog() = default;

void TGridDialog::MakeGrid(int id, TGridDataSource* source) {
    platform::Window* window = GetSafeHwnd();
    platform::Window* placeholder = window != nullptr ? window->ChildById(id) : nullptr;
    if (placeholder == nullptr) {
        return;
    }
    const platform::WindowRect screen = placeholder->ScreenRect();
    const platform::WindowPoint topLeft = window->ScreenToClient({screen.left, screen.top});
    const platform::WindowPoint bottomRight =
        window->ScreenToClient({screen.right, screen.bottom});
    platform::DestroyWindow(placeholder);
    grid = std::make_unique<TDialogBrowserWnd>(
        window, platform::WindowRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, id);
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
