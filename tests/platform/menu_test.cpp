// Platform menus: the model's items and ownership, and popups tracked for an owner window
// with their messages and the answer queue.
#include "platform/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/answers.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/window.h"

namespace {

// The fixture gives its tests an owner window and a popup of three items, and the tests compare
// the messages the owner receives and the state of the menus after popups are tracked, moved
// between menus or opened from a bar. The choice a user would make comes from a queued answer or
// from an argument of platform::OpenMenuBarPopup. The window procedure is a plain function, so it
// reaches the running test's log through this pointer, which SetUp sets before the owner exists
// and TearDown clears after the owner is gone.
std::vector<std::string>* gLog = nullptr;

// Logs the menu messages; greys command 12 when a popup opens, as an update handler would.
std::intptr_t LoggingProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    switch (code) {
    case platform::kWmEnterMenuLoop:
        gLog->push_back("enter");
        break;
    case platform::kWmInitMenuPopup:
        gLog->push_back("init");
        // Here 12 is a command, not a position, and the last argument turns it off. SetUp greys
        // nothing, so the item becomes unavailable between the opening of the popup and the
        // choice.
        platform::EnableMenuItem(static_cast<platform::MenuHandle>(wParam), 12, false, false);
        break;
    case platform::kWmMenuSelect:
        // The closing selection carries 0 in the low word, 65535 in the high word and a zero
        // lParam, which logs as "select 0 65535 none".
        gLog->push_back("select " + std::to_string(platform::LowWord(wParam)) + " " +
                        std::to_string(platform::HighWord(wParam)) + (lParam == 0 ? " none" : ""));
        break;
    case platform::kWmExitMenuLoop:
        gLog->push_back("exit");
        break;
    case platform::kWmCommand:
        gLog->push_back("command " + std::to_string(platform::LowWord(wParam)));
        break;
    default:
        break;
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

class PlatformMenu : public testing::Test {
protected:
    void SetUp() override {
        gLog = &log;
        platform::WindowCreation creation;
        creation.rect = {0, 0, 200, 100};
        owner = platform::CreateWindowOfClass(creation);
        owner->SetProcedure(LoggingProcedure);
        popup = platform::CreatePopupMenu();
        // Position -1 appends, so the items end up at 0, 1 and 2, the indices the tests use.
        platform::InsertMenuText(popup, -1, "&Open\tCtrl+O", 11);
        platform::InsertMenuSeparator(popup, -1);
        platform::InsertMenuText(popup, -1, "&Grey me", 12);
        platform::CheckMenuItem(popup, 11, false, true);
    }
    void TearDown() override {
        // The popup is destroyed by handle, so a test that hangs it on a bar must take it off
        // again before destroying the bar, or set popup to 0 once it has been deleted.
        platform::DestroyMenu(popup);
        platform::DestroyWindow(owner);
        // One test installs a handler that refers to a local string of its body, which must not be
        // called after that body ends.
        platform::SetUnexpectedModalHandler(nullptr);
        gLog = nullptr;
    }
    std::vector<std::string> log;
    platform::Window* owner = nullptr;
    platform::MenuHandle popup = 0;
};

TEST_F(PlatformMenu, TrackedPopupSendsTheMenuMessagesAndTheChosenCommand) {
    platform::QueueAnswer({"menu", 11, "", nullptr});
    EXPECT_EQ(platform::TrackPopupMenu(popup, 10, 10, owner, false), 11u);
    // The command follows "exit", so the owner handles it once the menu loop is over.
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "init", "select 11 0", "select 0 65535 none",
                                             "exit", "command 11"}));
    const std::vector<platform::ShownMenuItem> shown = platform::LastTrackedPopup();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Open\tCtrl+O");
    EXPECT_TRUE(shown[0].checked);
    EXPECT_TRUE(shown[1].separator);
    EXPECT_FALSE(shown[2].enabled) << "greyed by the owner before it showed";
}

TEST_F(PlatformMenu, AGreyedCommandCannotBeChosen) {
    std::string unexpected;
    platform::SetUnexpectedModalHandler(
        [&](const std::string&, const std::string& text) { unexpected = text; });
    platform::QueueAnswer({"menu", 12, "", nullptr});
    EXPECT_EQ(platform::TrackPopupMenu(popup, 10, 10, owner, true), 0u);
    EXPECT_NE(unexpected.find("12"), std::string::npos);
    // A queued 0 stands for closing the popup without a choice, and its result is the same 0 that
    // a refused command gives.
    platform::QueueAnswer({"menu", 0, "", nullptr});
    EXPECT_EQ(platform::TrackPopupMenu(popup, 10, 10, owner, false), 0u) << "dismissed";
    EXPECT_EQ(std::count(log.begin(), log.end(), "command 11"), 0);
}

TEST_F(PlatformMenu, PopupsBelongToTheMenuTheyAreInserted) {
    const platform::MenuHandle bar = platform::CreateMenuBar();
    ASSERT_TRUE(platform::InsertMenuPopup(bar, -1, "&File", popup));
    EXPECT_FALSE(platform::InsertMenuPopup(bar, -1, "&Again", popup)) << "one menu only";
    // An entry that opens a popup reports this marker in place of a command, and a separator
    // reports 0.
    EXPECT_EQ(platform::MenuItemId(bar, 0), platform::kMenuPopupId);
    EXPECT_EQ(platform::MenuItemId(popup, 1), 0u);
    platform::MenuItemInfo info;
    info.mask = platform::kMiimState;
    ASSERT_TRUE(platform::GetMenuItemInfo(bar, 11, false, &info)) << "found in the popup";
    EXPECT_EQ(info.state, platform::kMfsChecked);
    ASSERT_TRUE(platform::RemoveMenuItem(bar, 0));
    EXPECT_TRUE(platform::IsMenu(popup)) << "removed, not destroyed";
    ASSERT_TRUE(platform::InsertMenuPopup(bar, 0, "&File", popup));
    ASSERT_TRUE(platform::SetWindowMenu(owner, bar));
    EXPECT_EQ(platform::WindowMenu(owner), bar);
    ASSERT_TRUE(platform::DeleteMenuItem(bar, 0));
    EXPECT_FALSE(platform::IsMenu(popup)) << "deleted with its entry";
    // The handle now names nothing, and TearDown must not destroy it a second time.
    popup = 0;
    platform::SetWindowMenu(owner, 0);
    platform::DestroyMenu(bar);
    EXPECT_EQ(platform::MenuItemCount(bar), -1);
}

TEST_F(PlatformMenu, BarPopupsRunTheOwnersHandlingAndSendTheChosenCommand) {
    const platform::MenuHandle bar = platform::CreateMenuBar();
    ASSERT_TRUE(platform::InsertMenuPopup(bar, -1, "&File", popup));
    ASSERT_TRUE(platform::SetWindowMenu(owner, bar));
    // Opening succeeds though 12 is greyed by the init message; the result tells that the popup
    // opened, not that a command was sent.
    ASSERT_TRUE(platform::OpenMenuBarPopup(owner, 0, 12));
    EXPECT_FALSE(platform::LastTrackedPopup()[2].enabled) << "greyed when it opened";
    EXPECT_EQ(std::count(log.begin(), log.end(), "command 12"), 0);
    log.clear();
    ASSERT_TRUE(platform::OpenMenuBarPopup(owner, 0, 11)) << "the popup survived the update";
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "init", "select 11 0", "select 0 65535 none", "exit",
                                             "command 11"}));
    EXPECT_FALSE(platform::OpenMenuBarPopup(owner, 1, 11));
    platform::SetWindowMenu(owner, 0);
    // Removed rather than deleted, so the popup outlives the bar and TearDown can destroy it.
    platform::RemoveMenuItem(bar, 0);
    platform::DestroyMenu(bar);
}

TEST_F(PlatformMenu, WindowMenuBarsFollowTheirMenu) {
    struct Case {
        const char* name;
        bool frame;
    };
    for (const Case c : {Case{"plain window", false}, Case{"main frame", true}}) {
        SCOPED_TRACE(c.name);
        platform::WindowCreation creation;
        creation.rect = {0, 0, 300, 200};
        creation.style = platform::kWsVisible;
        platform::Window* window =
            c.frame ? platform::CreateMainFrame(creation) : platform::CreateWindowOfClass(creation);
        ASSERT_NE(window, nullptr);
        const platform::MenuHandle bar = platform::CreateMenuBar();
        const platform::MenuHandle file = platform::CreatePopupMenu();
        platform::InsertMenuText(file, -1, "&Open", 11);
        platform::InsertMenuPopup(bar, -1, "&File", file);
        ASSERT_TRUE(platform::SetWindowMenu(window, bar));
        EXPECT_EQ(platform::ShownMenuBar(window), (std::vector<std::string>{"File"}));
        // The bar is already attached here; the shown bar must follow later changes without a
        // second SetWindowMenu.
        platform::InsertMenuPopup(bar, -1, "&Edit", platform::CreatePopupMenu());
        platform::EnableMenuItem(bar, 1, true, false);
        EXPECT_EQ(platform::ShownMenuBar(window),
                  (std::vector<std::string>{"File", "Edit (greyed)"}));
        ASSERT_TRUE(platform::SetWindowMenu(window, 0));
        EXPECT_TRUE(platform::ShownMenuBar(window).empty());
        platform::DestroyMenu(bar);
        platform::DestroyWindow(window);
    }
}

// The application's style reads some standard icons itself (menu bars' extension arrows,
// title bar icons); all are those of the style it is built over, in either direction, at any
// size and in every mode.
TEST(ApplicationStyle, StandardIconsAreThoseOfTheBaseStyle) {
    EXPECT_EQ(platform::StandardIconsUnlikeTheBaseStyle(), 0);
}

} // namespace
