// The frame's bar list: bars added as the frames add them, the bar menu on a right click,
// docking beside a bar, the docking state in the settings store and the kept visibility.
#include "framework/control_bar_list.h"

#include <gtest/gtest.h>

#include "framework/dock_bar.h"
#include "platform/answers.h"
#include "platform/menu.h"
#include "platform/settings.h"
#include "platform/window_probe.h"
#include "tests/framework/bar_frame.h"

namespace {

using platform::WindowRect;

// Four bars in one row at the top, as the main frame and the product add them.
class FourBars : public testing::Test {
protected:
    // A 0 among the commands stands for a separator: "File" has seven buttons and two separators,
    // which the width check in the first test counts on.
    void SetUp() override {
        frame.AddBar("File", {57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57609});
        frame.AddBar("View", {32776, 32778, 32777, 33029});
        frame.AddBar("Contours", {33717, 33718, 33719});
        frame.AddBar("Windows", {33702, 33700, 33701, 33703, 33725, 33724});
        platform::ProcessPendingEvents();
    }
    // Answers and settings are held outside the fixture, so what a test left there is cleared
    // before the next one.
    void TearDown() override {
        platform::ClearAnswers();
        platform::DeleteSettingsKey("");
    }
    // Bars count from 1 in the order SetUp added them: 1 is File and 4 is Windows.
    platform::Window* Bar(int index) { return frame.list.GetBar(index)->GetSafeHwnd(); }
    platform::Window* Top() {
        return platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockTop);
    }
    // The bar's rectangle in the frame's client coordinates.
    WindowRect InFrame(platform::Window* window) {
        // Only the top-left corner is converted; the width and height carry over unchanged, as
        // both systems use the same pixels.
        const WindowRect s = window->ScreenRect();
        const platform::WindowPoint at = frame.GetSafeHwnd()->ScreenToClient({s.left, s.top});
        return {at.x, at.y, at.x + s.Width(), at.y + s.Height()};
    }
    // Queues the menu answer first, because the menu asks for it while the click is being handled.
    // The click lands 5 pixels from the right edge, at 635 in an area 640 wide. The bars are 189,
    // 104, 81 and 150 wide and end at 524, so it hits the dock area and not a bar.
    void RightClickTop(int answer) {
        platform::ModalAnswer menu;
        menu.kind = "menu";
        menu.button = answer;
        platform::QueueAnswer(menu);
        const WindowRect area = Top()->ClientRect();
        platform::PostMouseEvent(Top(), platform::ProbeMouse::kPress, platform::ProbeButton::kRight,
                                 area.right - 5, area.bottom / 2);
        platform::PostMouseEvent(Top(), platform::ProbeMouse::kRelease,
                                 platform::ProbeButton::kRight, area.right - 5, area.bottom / 2);
        platform::ProcessPendingEvents();
        // A second round handles what the first one posted.
        platform::ProcessPendingEvents();
    }
    TBarTestFrame frame;
};

TEST_F(FourBars, LieInOneRowAtTheTopInListOrderWithoutOverlap) {
    // TopRows lists the rows from top to bottom, each with its bar numbers from left to right, so
    // one inner list means a single row.
    EXPECT_EQ(frame.TopRows(), (std::vector<std::vector<int>>{{1, 2, 3, 4}}));
    EXPECT_EQ(Bar(1)->Id(), kFirstToolBarId);
    EXPECT_EQ(Bar(2)->Id(), 1252);
    EXPECT_EQ(Bar(3)->Id(), 1253) << "id 0 as the third entry";
    EXPECT_EQ(frame.list.GetBarTitle(3), "Contours");
    // A flat docked bar: 2 inset + 8 grip room on the left, 2 on the right; 23 x 22 buttons
    // and 8-pixel separators; 2 + 22 + 2 and the bottom border high.
    EXPECT_EQ(InFrame(Bar(1)).Width(), 10 + 7 * 23 + 2 * 8 + 2);
    // 2 + 22 + 2 makes 26, and the bottom border adds 1. The dock area is as high as its single
    // row, so it must also be 27.
    EXPECT_EQ(InFrame(Bar(1)).Height(), 27);
    EXPECT_EQ(InFrame(Bar(1)).left, 0);
    EXPECT_EQ(InFrame(Bar(1)).top, 0);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(InFrame(Bar(i)).right, InFrame(Bar(i + 1)).left) << "edge to edge";
        EXPECT_EQ(InFrame(Bar(i)).top, InFrame(Bar(i + 1)).top);
    }
    EXPECT_EQ(InFrame(Top()).Height(), 27);
    EXPECT_EQ(InFrame(Top()).Width(), 640);
}

TEST_F(FourBars, RightClickOnTheDockAreaShowsTheBarMenu) {
    // Menu ids start at 1220 for bar 1, so 1221 picks bar 2.
    RightClickTop(1221);
    const std::vector<platform::ShownMenuItem> shown = platform::LastTrackedPopup();
    ASSERT_EQ(shown.size(), 4u);
    const char* titles[] = {"File", "View", "Contours", "Windows"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].text, titles[i]);
        EXPECT_EQ(shown[i].id, 1220u + i);
        // The popup was recorded when it was shown, before the choice took effect, so bar 2 still
        // counts as checked here.
        EXPECT_TRUE(shown[i].checked);
    }
    platform::ProcessPendingEvents();
    EXPECT_FALSE(Bar(2)->IsShown());
    EXPECT_EQ(InFrame(Bar(3)).left, InFrame(Bar(1)).right) << "the row closes up";

    // The same choice works as a switch: bar 2 is now unchecked in the menu, and picking it shows
    // the bar again in its old place.
    RightClickTop(1221);
    EXPECT_FALSE(platform::LastTrackedPopup()[1].checked);
    EXPECT_TRUE(platform::LastTrackedPopup()[0].checked);
    platform::ProcessPendingEvents();
    EXPECT_TRUE(Bar(2)->IsShown());
    EXPECT_EQ(InFrame(Bar(2)).left, InFrame(Bar(1)).right);
    EXPECT_EQ(frame.contextMenus, 0) << "the dock bar takes the click";
}

TEST_F(FourBars, CommandsOutsideTheBarRangeChangeNothing) {
    // Four bars take the ids 1220 to 1223, so these are the nearest values on either side of the
    // range.
    for (const int command : {1219, 1224}) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(frame.list.OnBarMenuCommand(command));
    }
    platform::ProcessPendingEvents();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(frame.list.IsBarVisible(i));
    }
    // A frame made with false has its menu base at 1251. The range thus depends on the frame:
    // 1220, which is bar 1 in the main frame, is refused here, and 1251 is taken and hides the
    // bar.
    TBarTestFrame child(false);
    child.AddBar("Tools", {32776});
    EXPECT_EQ(child.list.BarMenuBase(), 1251);
    EXPECT_FALSE(child.list.OnBarMenuCommand(1220));
    EXPECT_TRUE(child.list.OnBarMenuCommand(1251));
    platform::ProcessPendingEvents();
    EXPECT_FALSE(child.list.IsBarVisible(1));
}

TEST(ControlBarList, RightClickOnAHostWithoutBarsDoesNothing) {
    TBarTestFrame frame;
    // Docking is switched on without adding a bar, so there is a dock area to click but nothing to
    // list in a menu.
    ASSERT_TRUE(EnableFlatDocking(&frame, frame.GetSafeHwnd(), platform::kBarAlignAny));
    platform::Window* top = platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockTop);
    ASSERT_NE(top, nullptr);
    platform::ModalAnswer menu;
    menu.kind = "menu";
    menu.button = 1220;
    platform::QueueAnswer(menu);
    platform::SendMessageTo(top, platform::kWmRButtonDown, 0, platform::MakeLParam(3, 3));
    // A tracked menu would have used up the queued answer, so one still pending proves that none
    // was shown.
    EXPECT_EQ(platform::PendingAnswerCount(), 1) << "no menu was tracked";
    EXPECT_EQ(frame.contextMenus, 0);
    EXPECT_TRUE(frame.commands.empty());
    // This test runs without the FourBars fixture, so it has to drop its unused answer itself.
    platform::ClearAnswers();
}

TEST_F(FourBars, DockBesidePlacesBeforeAfterOrOnAnotherRow) {
    struct Case {
        const char* name;
        int side;
        std::vector<std::vector<int>> rows; // of bar 4 docked beside bar 2
    };
    const Case cases[] = {
        {"1 before", 1, {{1, 4, 2, 3}}},
        {"3 after", 3, {{1, 2, 4, 3}}},
        {"2 on a row above", 2, {{4}, {1, 2, 3}}},
        {"4 on a row below", 4, {{1, 2, 3}, {4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.list.DockBeside(4, 2, c.side);
        EXPECT_EQ(frame.TopRows(), c.rows);
        // Puts bar 4 back to the right of bar 3, so each case starts from the same single row.
        frame.list.DockLeftOrRightOf(4, 3, false);
        EXPECT_EQ(frame.TopRows(), (std::vector<std::vector<int>>{{1, 2, 3, 4}}));
    }
    // on a row of its own the bar lies below the first row
    frame.list.DockBeside(4, 2, 4);
    EXPECT_EQ(InFrame(Bar(4)).top, InFrame(Bar(1)).bottom);
    EXPECT_EQ(InFrame(Bar(4)).left, 0);
}

TEST(ControlBarList, DockBesideOnASideDockUsesColumns) {
    TBarTestFrame frame;
    frame.AddBar("A", {1});
    frame.AddBar("B", {2});
    // The bars were added at the top; both have to be moved to the left dock before the columns
    // can be tested.
    frame.list.DockBar(1, platform::kDockLeft);
    frame.list.DockBar(2, platform::kDockLeft);
    platform::Window* left = platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockLeft);
    platform::Window* a = frame.list.GetBar(1)->GetSafeHwnd();
    platform::Window* b = frame.list.GetBar(2)->GetSafeHwnd();
    struct Case {
        const char* name;
        int side;
        std::vector<std::vector<platform::Window*>> columns;
    };
    // On a side dock the sides change roles: 2 and 4 order the bars within a column, while 1 and 3
    // open a new column. The cases follow one another without a reset, and each must give its
    // result from whatever the last one left.
    const Case cases[] = {
        {"4 before in its column", 4, {{b, a}}},
        {"2 after in its column", 2, {{a, b}}},
        {"1 a column to its left", 1, {{b}, {a}}},
        {"3 a column to its right", 3, {{a}, {b}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frame.list.DockBeside(2, 1, c.side);
        EXPECT_EQ(platform::DockAreaRows(left), c.columns);
    }
}

TEST_F(FourBars, DockingStateRoundTripsRowOrderAndVisibility) {
    // A hidden bar keeps its place in the row: bar 3 is still listed between 1 and 4 in the state
    // saved below.
    frame.list.ShowBar(3, false, false);
    frame.list.DockBeside(2, 1, 4); // bar 2 on a row of its own below
    const std::vector<std::vector<int>> saved = frame.TopRows();
    ASSERT_EQ(saved, (std::vector<std::vector<int>>{{1, 3, 4}, {2}}));
    ASSERT_TRUE(frame.list.SaveDockState("Main"));

    // Changes both saved properties, visibility and order. Bar 2 goes after 4 and bar 1 after 4,
    // which gives 3, 4, 1, 2. The ASSERT_NE makes sure that the load has something to restore.
    frame.list.ShowBar(3, true, false);
    frame.list.DockLeftOrRightOf(2, 4, false);
    frame.list.DockBeside(1, 4, 3);
    ASSERT_NE(frame.TopRows(), saved);

    ASSERT_TRUE(frame.list.LoadDockState("Main"));
    EXPECT_EQ(frame.TopRows(), saved);
    EXPECT_FALSE(frame.list.IsBarVisible(3));
    EXPECT_TRUE(frame.list.IsBarVisible(2));
    EXPECT_EQ(InFrame(Bar(2)).top, InFrame(Bar(1)).bottom);
}

TEST_F(FourBars, DockingStateThatDoesNotFitIsIgnored) {
    ASSERT_TRUE(frame.list.SaveDockState("Main"));
    frame.list.DockBeside(2, 1, 4);
    // The arrangement that each case starts from and returns to: bars 1, 3 and 4 in one row with
    // bar 2 below.
    const std::vector<std::vector<int>> now = frame.TopRows();
    struct Case {
        const char* name;
        const char* key;
        const char* value;
        std::uint32_t to; // 0: the value is deleted
    };
    const Case cases[] = {
        {"a bar the frame lacks", "Main-Bar1", "BarID", 999},
        {"a missing entry", "Main-Bar2", "Row", 0},
        {"a side that is no dock area", "Main-Bar0", "Side", 12345},
        {"a missing summary", "Main-Summary", "Bars", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "Other" holds a good copy of the starting state. "Main" is saved again for each case,
        // because the case before it damaged an entry, and then exactly one of its values is
        // spoilt.
        ASSERT_TRUE(frame.list.SaveDockState("Other"));
        ASSERT_TRUE(frame.list.SaveDockState("Main"));
        frame.list.DockLeftOrRightOf(2, 4, false); // the saved state differs from this one
        // Bar 2 now follows bar 4 in one row, unlike either saved state. A refused load must leave
        // just this, so a load that applied part of the state would show.
        const std::vector<std::vector<int>> before = frame.TopRows();
        const std::string key = std::string(c.key);
        if (c.to == 0) {
            ASSERT_TRUE(platform::DeleteSetting(key, c.value));
        } else {
            platform::SettingValue v;
            v.dword = c.to;
            ASSERT_TRUE(platform::WriteSetting(key, c.value, v));
        }
        EXPECT_FALSE(frame.list.LoadDockState("Main"));
        EXPECT_EQ(frame.TopRows(), before);
        // Loading the good copy also brings back the starting arrangement for the next case.
        ASSERT_TRUE(frame.list.LoadDockState("Other")) << "an untouched state still loads";
        EXPECT_EQ(frame.TopRows(), now);
    }
}

TEST_F(FourBars, KeptVisibilityBringsBackExactlyTheVisibleBars) {
    frame.list.ShowBar(3, false, false);
    // Keeps bars 1, 2 and 4 as visible and bar 3 as hidden.
    frame.list.SaveBarVisibility();
    frame.list.ShowAllBars(false, true);
    platform::ProcessPendingEvents();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(frame.list.IsBarVisible(i));
    }
    // With no visible bar the dock area shrinks to nothing.
    EXPECT_EQ(InFrame(Top()).Height(), 0);
    // If this second save replaced the first, it would record four hidden bars and the restore
    // would bring none back.
    frame.list.SaveBarVisibility(); // while hidden: keeps the first
    frame.list.RestoreBarVisibility();
    platform::ProcessPendingEvents();
    EXPECT_TRUE(frame.list.IsBarVisible(1));
    EXPECT_TRUE(frame.list.IsBarVisible(2));
    EXPECT_FALSE(frame.list.IsBarVisible(3));
    EXPECT_TRUE(frame.list.IsBarVisible(4));
    // Restoring uses up what was kept, which is why the second restore below has no effect.
    EXPECT_FALSE(frame.list.VisibilitySaved());
    frame.list.RestoreBarVisibility(); // nothing kept: no change
    platform::ProcessPendingEvents();
    EXPECT_FALSE(frame.list.IsBarVisible(3));
}

// The dock-bar layout from (-2, -2): flat bars touch, other bars overlap their neighbour (and
// the next row) by 2 pixels; hidden bars take no room.
TEST(TDockBar, LayoutOverlapsOnlyAfterBarsThatAreNotFlat) {
    // Each bar is given as its size, whether it is flat and whether it is visible.
    const TDockedBar flatA{{100, 26}, true, true};
    const TDockedBar flatB{{80, 26}, true, true};
    const TDockedBar plain{{60, 30}, false, true};
    const TDockedBar hidden{{50, 26}, true, false};
    struct Case {
        const char* name;
        std::vector<std::vector<TDockedBar>> rows;
        bool horizontal;
        std::vector<std::vector<WindowRect>> placed;
    };
    // Each right or bottom edge is the start plus the size. Plain is 60 wide, so it runs from -2
    // to 58 and its neighbour starts at 56. In the rows case the flat row ends at 24 and plain
    // starts there; plain is 30 high and ends at 54, so the last row starts at 52. A hidden bar
    // still gets an entry, an empty rectangle, so the results match the input by position.
    const Case cases[] = {
        {"two flat bars touch", {{flatA, flatB}}, true, {{{-2, -2, 98, 24}, {98, -2, 178, 24}}}},
        {"after a plain bar 2 pixels overlap",
         {{plain, flatA}},
         true,
         {{{-2, -2, 58, 28}, {56, -2, 156, 24}}}},
        {"a hidden bar takes no room",
         {{flatA, hidden, flatB}},
         true,
         {{{-2, -2, 98, 24}, {}, {98, -2, 178, 24}}}},
        {"rows after a flat and after a plain bar",
         {{flatA}, {plain}, {flatB}},
         true,
         {{{-2, -2, 98, 24}}, {{-2, 24, 58, 54}}, {{-2, 52, 78, 78}}}},
        {"a side dock runs downwards",
         {{flatA, plain}},
         false,
         {{{-2, -2, 98, 24}, {-2, 24, 58, 54}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call needs a place for the total size; these cases compare the rectangles alone.
        TBarSize total;
        EXPECT_EQ(TDockBar::LayoutBars(c.rows, c.horizontal, &total), c.placed);
    }
}

TEST(ControlBarList, AFloatingBarKeepsItsStateAndDocksBack) {
    TBarTestFrame frame;
    frame.AddBar("File", {57600, 57601});
    frame.AddBar("View", {32776});
    // Floating takes the bar out of the dock rows, so just bar 1 is left at the top.
    frame.list.FloatBar(2, 0, {300, 200});
    platform::Window* view = frame.list.GetBar(2)->GetSafeHwnd();
    EXPECT_TRUE(platform::IsBarFloating(view));
    EXPECT_EQ(frame.TopRows(), (std::vector<std::vector<int>>{{1}}));
    EXPECT_EQ(view->Parent()->Text(), "View") << "the floating window's caption";
    // Taken while bar 2 floats at 300, 200, and applied again further down, after the bar has been
    // docked.
    const platform::DockState state = platform::GetDockState(frame.GetSafeHwnd());
    ASSERT_EQ(state.size(), 2u);
    EXPECT_TRUE(state[1].floating);
    EXPECT_EQ(state[1].id, 1252);
    EXPECT_EQ(state[1].floatPoint, (platform::WindowPoint{300, 200}));

    // The close message goes to the floating window, the bar's parent, not to the bar. The bar's
    // window must survive it, or ShowBar could not bring it back.
    platform::SendMessageTo(view->Parent(), platform::kWmClose);
    EXPECT_TRUE(platform::IsWindow(view)) << "the close box hides the bar";
    EXPECT_FALSE(view->IsShown());
    frame.list.ShowBar(2, true, false);
    EXPECT_TRUE(view->IsShown());

    // A bar docked without a neighbour gets a row of its own, so it lies below bar 1 and not
    // beside it.
    frame.list.DockBar(2, platform::kDockTop);
    EXPECT_FALSE(platform::IsBarFloating(view));
    EXPECT_EQ(frame.TopRows(), (std::vector<std::vector<int>>{{1}, {2}}));
    // The saved state must win over the present docking and make the bar float again.
    ASSERT_TRUE(platform::ApplyDockState(frame.GetSafeHwnd(), state));
    EXPECT_TRUE(platform::IsBarFloating(view));
    EXPECT_EQ(frame.TopRows(), (std::vector<std::vector<int>>{{1}}));
    // Fetched before the bars are cleared, because the bar's window, and with it the way to its
    // parent, is gone afterwards.
    platform::Window* floating = view->Parent();
    frame.bars.clear(); // the bars go before their frame
    platform::ProcessPendingEvents();
    EXPECT_FALSE(platform::IsWindow(floating)) << "the floating window goes with its bar";
}

} // namespace
