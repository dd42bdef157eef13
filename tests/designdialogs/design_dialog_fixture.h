// The fixture of the design dialogs run modally: a main window, metres with three decimals,
// an empty design model and the dialogs' module state reset around each test; and the grid
// window a dialog holds as a control.
#pragma once

#include "design/design_lifecycle.h"
#include "designdialogs/design_dialog_modules.h"
#include "framework/window_object.h"
#include "geometry/geometry_modules.h"
#include "results/browser_wnd.h"
#include "tests/design/design_fixtures.h"
#include "tests/document/dialog_fixture.h"

class DesignDialogFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        DialogFixture::TearDown();
    }
    static void Reset() {
        ResetGeometryModules();
        ResetDesignModules();
        design_fixtures::ResetDesignModel();
        ResetDesignDialogModules();
    }
};

// The grid window of the dialog's control id.
inline TBrowserWnd& DialogGrid(platform::Window* dialog, int id) {
    auto* grid = dynamic_cast<TBrowserWnd*>(TWindowObject::FromHandle(dialog->ChildById(id)));
    EXPECT_NE(grid, nullptr);
    return *grid;
}

// A check box or radio button of the dialog is ticked.
inline bool ItemChecked(platform::Window* dialog, int id) {
    return platform::CheckStateOf(platform::DialogItem(dialog, id)) == platform::kChecked;
}
