// The grid held by a dialog: Tab and Shift+Tab move the dialog's focus, Enter and Escape reach
// the dialog and not the grid, focus without a current cell makes (1, 1) current; and the
// grid window classes for dialog templates.
#include "results/dialog_browser_wnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/results/fake_grid_source.h"
#include "platform/state_probe.h"

namespace {

// Hosts a grid as control 102 in a dialog made from a template and drives it with simulated keys,
// clicks and focus changes. What the grid passes on arrives at the dialog's recording procedure,
// which sorts it into two static lists, one for button commands and one for grid notifications.
// The lists outlive a single test, so SetUp empties them before the dialog is built. Window events
// are processed after an action before the recorded codes are compared.
std::vector<int>& Commands() {
    static std::vector<int> commands;
    return commands;
}

// Notification codes from the grid control 102.
std::vector<int>& GridNotifications() {
    static std::vector<int> codes;
    return codes;
}

std::intptr_t RecordingProcedure(platform::Window* dialog, unsigned code, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
    // The low word of wParam is the control and the high word its code, so (3 << 16) | 102 records
    // 3. Testing for the grid first keeps its notifications out of Commands, even one whose code
    // equals kBnClicked.
    if (code == platform::kWmCommand && (wParam & 0xFFFF) == 102) {
        GridNotifications().push_back(static_cast<int>(wParam >> 16));
        return 0;
    }
    if (code == platform::kWmCommand && (wParam >> 16) == platform::kBnClicked) {
        Commands().push_back(static_cast<int>(wParam & 0xFFFF));
        return 0; // the dialog stays open
    }
    return platform::DefaultDialogProcedure(dialog, code, wParam, lParam);
}

class DialogGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(
            platform::AddResourcesForTest(CORVALIND_RESULTS_TEST_DATA "/grid_dialogs.rc", &error))
            << error;
        platform::SetGridLocale("en_GB");
        Commands().clear();
        GridNotifications().clear();
        dialog = platform::CreateDialogFromTemplate(2600, nullptr, nullptr);
        ASSERT_NE(dialog, nullptr);
        // The recorder is installed only after the dialog exists, so messages from its creation
        // are not in the lists.
        dialog->SetProcedure(RecordingProcedure);
        grid = std::make_unique<TDialogBrowserWnd>(dialog, platform::WindowRect{10, 40, 400, 220},
                                                   102);
        for (const BrowserColumn& column : fake::Columns()) {
            grid->AddColumn(column);
        }
        EXPECT_EQ(grid->ShowBrowserWithSource(&source, 0), 1);
        grid->Data().RefreshRows(true);
        platform::ProcessWindowEvents();
    }
    void TearDown() override {
        // The grid goes first, while the dialog it was created in still exists.
        grid.reset();
        platform::DestroyWindow(dialog);
    }
    void FocusGrid() {
        platform::FocusControl(dialog, 102);
        platform::ProcessWindowEvents();
    }
    int FocusId() const {
        platform::Window* focus = platform::FocusWindow();
        return focus != nullptr ? focus->Id() : -1;
    }

    // The grid is given this source's address, so the source is declared before it and is
    // destroyed after it.
    fake::FakeGridSource source;
    platform::Window* dialog = nullptr;
    std::unique_ptr<TDialogBrowserWnd> grid;
};

TEST_F(DialogGridTest, TabMovesTheDialogFocusBothWays) {
    EXPECT_EQ(grid->Grid().RowHeaderWidth(), 20);
    FocusGrid();
    ASSERT_EQ(FocusId(), 102);
    platform::SendGridKey(grid->Grid(), platform::kKeyTab);
    EXPECT_EQ(FocusId(), 101); // wraps round to the first control
    // The Tab above moved the focus to 101, so the grid needs it back before Shift+Tab can start
    // from 102.
    FocusGrid();
    platform::SendGridKey(grid->Grid(), platform::kKeyTab, platform::kGridShift);
    EXPECT_EQ(FocusId(), 2);
}

TEST_F(DialogGridTest, EnterAndEscapeReachTheDialog) {
    FocusGrid();
    int row = 0;
    int column = 0;
    ASSERT_TRUE(grid->Grid().CurrentCell(&row, &column));
    // The recorder swallows the command that Enter causes, so the dialog is still open to receive
    // Escape. The list then holds both in the order they were sent.
    platform::SendGridKey(grid->Grid(), platform::kKeyReturn);
    platform::ProcessWindowEvents();
    platform::SendGridKey(grid->Grid(), platform::kKeyEscape);
    platform::ProcessWindowEvents();
    EXPECT_EQ(Commands(), (std::vector<int>{platform::kIdOk, platform::kIdCancel}));
    // Enter opened no editor and moved no current cell.
    EXPECT_FALSE(grid->Grid().IsEditing());
    int after = 0;
    grid->Grid().CurrentCell(&after, &column);
    EXPECT_EQ(after, row);
}

TEST_F(DialogGridTest, ClicksEditsAndControlEventsReachTheDialog) {
    // Aims at the middle of the cell's rectangle. A failed ASSERT_LT leaves only this lambda, not
    // the test, so the checks after the call still run.
    const auto mouse = [this](platform::ProbeMouse action, int row, int column) {
        const platform::ProbeRect r = platform::GridCellRect(grid->Grid(), row, column);
        ASSERT_LT(r.left, r.right);
        platform::SendGridMouse(grid->Grid(), action, platform::ProbeButton::kLeft,
                                (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        platform::ProcessWindowEvents();
    };
    mouse(platform::ProbeMouse::kClick, 2, fake::kName);
    EXPECT_EQ(GridNotifications(), std::vector<int>{3});
    GridNotifications().clear();
    mouse(platform::ProbeMouse::kDoubleClick, 2, fake::kName);
    ASSERT_TRUE(grid->Grid().IsEditing());
    // Only the last code is compared, since the double click may record others before it.
    EXPECT_EQ(GridNotifications().back(), 2) << "before the editor opens";
    grid->Grid().TransferPendingEdit();
    // Cleared after the edit is transferred, so codes from the editing don't count below. The
    // exact list {1} then also shows that SetCurrentCell adds no notification of its own to the
    // one from Space.
    GridNotifications().clear();
    ASSERT_TRUE(grid->Grid().SetCurrentCell(3, fake::kDone));
    platform::SendGridKey(grid->Grid(), 0x20); // Space toggles the check box
    platform::ProcessWindowEvents();
    EXPECT_EQ(GridNotifications(), std::vector<int>{1});
}

TEST_F(DialogGridTest, FocusWithoutACurrentCellMakesTheFirstCellCurrent) {
    int row = 0;
    int column = 0;
    ASSERT_FALSE(grid->Grid().CurrentCell(&row, &column));
    FocusGrid();
    ASSERT_TRUE(grid->Grid().CurrentCell(&row, &column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    // A current cell that exists is kept.
    grid->Grid().SetCurrentCell(3, 2);
    // The focus has to leave the grid for FocusGrid to give it anew; cell (3, 2) would fall back
    // to (1, 1) if gaining focus reset it unconditionally.
    platform::FocusControl(dialog, 101);
    FocusGrid();
    grid->Grid().CurrentCell(&row, &column);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(column, 2);
}

TEST(GridWindowClasses, RegisteredOnceForDialogTemplates) {
    // Takes the name "TabBar" beforehand, so the grid's registration meets an existing class on
    // its first call and its own classes on the second. Only the presence of the three names is
    // checked, not which background "TabBar" ends up with.
    platform::WindowClass own;
    own.name = "TabBar";
    own.background = 0x123456;
    platform::RegisterWindowClass(own);
    RegisterGridWindowClasses();
    RegisterGridWindowClasses();
    for (const char* name : {"GridWindow", "TabWindow", "TabBar"}) {
        EXPECT_TRUE(platform::IsWindowClassRegistered(name)) << name;
    }
}

} // namespace
