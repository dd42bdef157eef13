// Items the design dialogs share.
#pragma once

#include <memory>

#include "framework/control_item.h"
#include "framework/dialog.h"

class TDialogBrowserWnd;
class TGridDataSource;

// The spin items of the Size Surfaces dialog: the framework's spin item as it stands.
class TSizeSpinItem final : public TSpinItem {};

// A dialog holding a grid window in place of its template's grid control (a window of class
// "GridWindow"); the grid goes with the dialog's window.
class TGridDialog : public TDialog {
public:
    TGridDialog(int templateId, platform::Window* parent);
    ~TGridDialog() override;

    TDialogBrowserWnd* Grid() const { return grid.get(); }

protected:
    // The grid at the control's id and rectangle, shown with the source (not owned, no
    // caption); none when the template has no such control.
    void MakeGrid(int id, TGridDataSource* source);
    void OnDestroy() override;

private:
    std::unique_ptr<TDialogBrowserWnd> grid;
};

// Registers the grid window classes, then runs the dialog modally.
int RunGridDialog(TDialog& dialog);
