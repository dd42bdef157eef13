// TDialogBrowserWnd: the grid window a dialog holds as a control. Tab and Shift+Tab move the
// dialog's focus, Enter and Escape go to the dialog, and gaining the focus without a current
// cell makes the first data cell current.
#pragma once

#include "results/browser_wnd.h"

class TDialogBrowserWnd : public TBrowserWnd {
public:
    using TBrowserWnd::TBrowserWnd;

protected:
    bool OnGridKey(int keyCode, int modifiers) override;
    void OnGridFocus() override;
};

// Registers the window classes of the grid window, the tab window and the tab bar, so that
// dialog templates can hold them; a class already registered is kept.
void RegisterGridWindowClasses();
