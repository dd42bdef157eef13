// The grid window's mouse rules driven by the mouse: header double-clicks cycle the sort, a
// read-only cell beeps, right presses select headers, clicks notify the parent, the popup
// menu follows the switches, and a cancelled mode or a lost capture ends a drag.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "tests/results/browser_fixture.h"

namespace {

using fake::kFixed;
using fake::kName;
using fake::kNumber;
using platform::GridRangeKind;
using platform::ProbeButton;
using platform::ProbeMouse;

// Sends mouse actions to a live grid and checks the selection, sort, popup and messages that
// result. The parent window runs RecordCommands, which files what the grid sends it in two static
// vectors, Commands and GridMessages, for the tests to read after an action. Those vectors outlive
// a single test, so the fixture empties them in SetUp. Popups take their answer from a queue, so
// an answer has to be queued before the release of the right button that opens the menu.
std::vector<std::uintptr_t>& Commands() {
    static std::vector<std::uintptr_t> commands;
    return commands;
}

// The grid's own messages to its parent: code, wParam, lParam.
struct GridMessage {
    unsigned code;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

std::vector<GridMessage>& GridMessages() {
    static std::vector<GridMessage> messages;
    return messages;
}

// Only takes notes: each message, recorded or not, still goes on to DefaultWindowProcedure.
// Commands keep just their wParam, while the two grid messages keep both parameters.
std::intptr_t RecordCommands(platform::Window* window, unsigned code, std::uintptr_t wParam,
                             std::intptr_t lParam) {
    if (code == platform::kWmCommand) {
        Commands().push_back(wParam);
    }
    if (code == kMsgGridSelectionEnded || code == kMsgGridPushButton) {
        GridMessages().push_back({code, wParam, lParam});
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

class BrowserMouseTest : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        Commands().clear();
        GridMessages().clear();
        parent->SetProcedure(RecordCommands);
    }
    // Acts at the middle of a cell, so a cell spanning x 60 to 140 is hit at 100. ASSERT_LT
    // returns from this helper alone: for a cell out of view the test is marked failed but runs on
    // without the mouse action.
    void Mouse(ProbeMouse action, int row, int column, ProbeButton button = ProbeButton::kLeft) {
        const platform::ProbeRect r = platform::GridCellRect(Grid(), row, column);
        ASSERT_LT(r.left, r.right) << row << "," << column << " not in view";
        platform::SendGridMouse(Grid(), action, button, (r.left + r.right) / 2,
                                (r.top + r.bottom) / 2);
    }
};

// The cycle on one header is ascending, descending, unsorted, and each step builds on the state
// the step before it left.
TEST_F(BrowserMouseTest, HeaderDoubleClicksCycleTheSort) {
    Mouse(ProbeMouse::kDoubleClick, 0, kNumber);
    EXPECT_FALSE(Data().Sorted()) << "row sorting is off";
    browser->SetBrowserRowSorting(true, true);
    Mouse(ProbeMouse::kDoubleClick, 0, kNumber);
    EXPECT_EQ(Data().SortColumn(), kNumber);
    EXPECT_TRUE(Data().Ascending());
    Mouse(ProbeMouse::kDoubleClick, 0, kNumber);
    EXPECT_EQ(Data().SortColumn(), kNumber);
    EXPECT_FALSE(Data().Ascending());
    Mouse(ProbeMouse::kDoubleClick, 0, kNumber);
    EXPECT_FALSE(Data().Sorted());
    // Sorts by kNumber again, so that the next double-click meets a sorted grid and shows that
    // another header unsorts it rather than sorting by its own column.
    Mouse(ProbeMouse::kDoubleClick, 0, kNumber);
    Mouse(ProbeMouse::kDoubleClick, 0, kName);
    EXPECT_FALSE(Data().Sorted()) << "another column's header unsorts";
}

TEST_F(BrowserMouseTest, DoubleClickingAReadOnlyCellBeeps) {
    const int beeps = platform::BeepCount();
    Mouse(ProbeMouse::kDoubleClick, 3, kFixed);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    Mouse(ProbeMouse::kDoubleClick, 3, kName);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_TRUE(Grid().IsEditing());
}

TEST_F(BrowserMouseTest, ClicksAndEditsNotifyTheParent) {
    Mouse(ProbeMouse::kClick, 2, kName);
    ASSERT_FALSE(Commands().empty());
    // The low word 7 is the number the grids made in this file are created with; the high word is
    // 3 after a click and 2 after a double-click. Only the last command is compared, so others
    // sent by the same action do not matter.
    EXPECT_EQ(Commands().back(), platform::MakeWParam(7, 3));
    Mouse(ProbeMouse::kDoubleClick, 2, kName);
    EXPECT_EQ(Commands().back(), platform::MakeWParam(7, 2)) << "before editing";
}

TEST_F(BrowserMouseTest, RightPressesSelectHeadersAndChooseThePopup) {
    const struct {
        const char* name;
        bool hiding;
        bool sorting;
        int menu;
    } switches[] = {
        {"plain", false, false, 1521},
        {"hiding", true, false, 1523},
        {"hiding and sorting", true, true, 1525},
    };
    for (const auto& c : switches) {
        SCOPED_TRACE(c.name);
        browser->SetColumnHidingEnabled(c.hiding);
        browser->SetBrowserRowSorting(c.sorting, true);
        // Drops the column picked in the previous pass, which would otherwise satisfy the checks
        // below even if the press selected nothing.
        Grid().ClearSelection();
        Mouse(ProbeMouse::kPress, 0, kName, ProbeButton::kRight);
        Mouse(ProbeMouse::kRelease, 0, kName, ProbeButton::kRight);
        const platform::GridRange range = Grid().Selection();
        EXPECT_EQ(range.kind, GridRangeKind::kColumns);
        EXPECT_EQ(range.left, kName);
        // Starts as true so that the false checked below must have been written by PopupMenuFor.
        bool fill = true;
        EXPECT_EQ(browser->PopupMenuFor(&fill), c.menu);
        EXPECT_FALSE(fill);
    }

    // The range reads top, left, bottom, right: rows 2 to 4 of columns 1 and 2, so the press at
    // row 3, column 1 falls inside. Hiding and sorting are still on from the last pass, yet a
    // block of cells gets its own menu, 1527.
    ASSERT_TRUE(Grid().Select({GridRangeKind::kCells, 2, 1, 4, 2}));
    Mouse(ProbeMouse::kPress, 3, 1, ProbeButton::kRight);
    const platform::GridRange kept = Grid().Selection();
    EXPECT_EQ(kept.kind, GridRangeKind::kCells) << "a press inside keeps the selection";
    EXPECT_EQ(kept.bottom, 4);
    bool fill = false;
    EXPECT_EQ(browser->PopupMenuFor(&fill), 1527);
    browser->SetFillEnabled(true);
    browser->PopupMenuFor(&fill);
    EXPECT_TRUE(fill) << "a block adds the Fill popup";

    Mouse(ProbeMouse::kClick, 0, 0);
    EXPECT_EQ(Grid().Selection().kind, GridRangeKind::kTable);
    EXPECT_EQ(browser->PopupMenuFor(&fill), 1526);
}

std::vector<std::uint32_t> ShownIds() {
    std::vector<std::uint32_t> ids;
    for (const platform::ShownMenuItem& item : platform::LastTrackedPopup()) {
        ids.push_back(item.id);
    }
    return ids;
}

TEST_F(BrowserMouseTest, InASheetViewTheReleaseOpensThePopupForTheFrame) {
    browser->SetInSheetView(true);
    // Each switch adds its group and leaves the rest in place: hiding brings 34900 and 34901,
    // sorting puts 34905 to 34907 ahead of them, and 34908 stays last.
    const struct {
        const char* name;
        bool hiding;
        bool sorting;
        std::vector<std::uint32_t> ids; // menus 1521, 1523 and 1525
    } cases[] = {
        {"plain", false, false, {57634, 57637, 0, 34908}},
        {"hiding", true, false, {57634, 57637, 0, 34900, 34901, 0, 34908}},
        {"hiding and sorting",
         true,
         true,
         {57634, 57637, 0, 34905, 34906, 34907, 0, 34900, 34901, 0, 34908}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        browser->SetColumnHidingEnabled(c.hiding);
        browser->SetBrowserRowSorting(c.sorting, true);
        Grid().ClearSelection();
        // The release opens the popup and uses this answer up. The pending count falling back to 0
        // is what shows that a menu opened, since ShownIds alone could still hold an earlier
        // popup.
        platform::QueueAnswer({"menu", 0, "", nullptr});
        Mouse(ProbeMouse::kPress, 0, kName, ProbeButton::kRight);
        Mouse(ProbeMouse::kRelease, 0, kName, ProbeButton::kRight);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the popup opened";
        EXPECT_EQ(ShownIds(), c.ids);
    }

    // A block with Fill on: the Fill items follow; the chosen command goes to the frame.
    ASSERT_TRUE(Grid().Select({GridRangeKind::kCells, 2, 1, 4, 2}));
    browser->SetFillEnabled(true);
    platform::QueueAnswer({"menu", 34910, "", nullptr});
    Mouse(ProbeMouse::kPress, 3, 1, ProbeButton::kRight);
    Mouse(ProbeMouse::kRelease, 3, 1, ProbeButton::kRight);
    EXPECT_EQ(ShownIds(), (std::vector<std::uint32_t>{57634, 57637, 0, 34910, 34911}));
    ASSERT_FALSE(Commands().empty());
    EXPECT_EQ(Commands().back(), platform::MakeWParam(34910, 0));

    // Outside a sheet view a release opens nothing (an unexpected menu would fail the test).
    browser->SetInSheetView(false);
    Mouse(ProbeMouse::kPress, 3, 1, ProbeButton::kRight);
    Mouse(ProbeMouse::kRelease, 3, 1, ProbeButton::kRight);
}

// A sheet none of whose cells takes an edit offers only what it can do: Copy and the column
// commands, no Paste and no Fill items (the editable fixture's keep them, above).
TEST_F(BrowserMouseTest, AReadOnlySheetsPopupOffersNoPasteOrFill) {
    browser.reset();
    auto made = std::make_unique<TBrowserWnd>(parent, platform::WindowRect{0, 0, 900, 1300}, 7);
    for (BrowserColumn column : fake::Columns()) {
        column.readOnly = 1;
        made->AddColumn(column);
    }
    browser = std::move(made);
    browser->AttachSource(&source, 0);
    // The rows have to be read and the events handled before the mouse is used, because Mouse
    // needs cells that have a place in the view.
    browser->Data().RefreshRows(true);
    platform::ProcessWindowEvents();
    browser->SetInSheetView(true);
    browser->SetFillEnabled(true);
    ASSERT_TRUE(browser->SheetReadOnly());

    // Compared with the editable sheet, 57637 is gone from both lists, and the block lacks 34910
    // and 34911 although Fill is enabled.
    const struct {
        const char* name;
        int row, column;
        platform::GridRange selection;
        std::vector<std::uint32_t> ids;
    } cases[] = {
        {"a column", 0, kName, {GridRangeKind::kNone, 0, 0, 0, 0}, {57634, 0, 34908}},
        {"a block of cells", 3, 1, {GridRangeKind::kCells, 2, 1, 4, 2}, {57634}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid().ClearSelection();
        if (c.selection.kind != GridRangeKind::kNone) {
            ASSERT_TRUE(Grid().Select(c.selection));
        }
        bool fill = true;
        platform::QueueAnswer({"menu", 0, "", nullptr});
        Mouse(ProbeMouse::kPress, c.row, c.column, ProbeButton::kRight);
        Mouse(ProbeMouse::kRelease, c.row, c.column, ProbeButton::kRight);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the popup opened";
        EXPECT_EQ(ShownIds(), c.ids);
        browser->PopupMenuFor(&fill);
        EXPECT_FALSE(fill);
    }
}

TEST_F(BrowserMouseTest, CancelModeAndALostCaptureEndTheGridsDrag) {
    platform::Window* window = browser->GetSafeHwnd();
    const std::vector<std::pair<const char*, std::function<void()>>> cancels{
        {"cancel mode", [&] { platform::SendMessageTo(window, platform::kWmCancelMode); }},
        {"capture lost", [&] { platform::SetCapture(parent); }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        // A window is told of a lost capture only if it held it, so the grid's window takes it in
        // each pass before SetCapture(parent) can take it away.
        platform::SetCapture(window);
        Mouse(ProbeMouse::kPress, 2, 1);
        Mouse(ProbeMouse::kMove, 3, 2);
        ASSERT_TRUE(Grid().InMouseMode());
        cancel();
        EXPECT_FALSE(Grid().InMouseMode());
        // These late events must not extend the selection: it stays at rows 2 to 3 and columns 1
        // to 2, where a drag still running would reach row 5 and column 4.
        Mouse(ProbeMouse::kMove, 5, 4);
        Mouse(ProbeMouse::kRelease, 5, 4);
        const platform::GridRange range = Grid().Selection();
        EXPECT_EQ(range.bottom, 3);
        EXPECT_EQ(range.right, 2);
        platform::ReleaseCapture();
    }
}

TEST_F(BrowserMouseTest, AnEndedSelectionChangeReachesOnlyASheetView) {
    // Outside a sheet view the click sends the parent neither grid message, so the count still
    // stands at zero when the sheet view is switched on.
    Mouse(ProbeMouse::kClick, 2, kName);
    EXPECT_TRUE(GridMessages().empty());
    browser->SetInSheetView(true);
    Mouse(ProbeMouse::kClick, 4, kNumber);
    ASSERT_EQ(GridMessages().size(), 1u);
    EXPECT_EQ(GridMessages()[0].code, kMsgGridSelectionEnded);
    Mouse(ProbeMouse::kClick, 4, kNumber); // the same cell: no change
    EXPECT_EQ(GridMessages().size(), 1u);
}

// A grid whose name column holds push buttons.
class TButtonGrid : public TBrowserWnd {
public:
    using TBrowserWnd::TBrowserWnd;
    // Changes only control and readOnly, and only below the header row; the rest of the style
    // stays as TBrowserWnd made it.
    platform::GridCellStyle CellStyle(int row, int column) override {
        platform::GridCellStyle style = TBrowserWnd::CellStyle(row, column);
        if (row > 0 && column == kName) {
            style.control = platform::kGridPushButton;
            style.readOnly = false;
        }
        return style;
    }
};

TEST_F(BrowserMouseTest, APushButtonSendsItsKeysAndPointToTheParent) {
    browser.reset();
    Install(std::make_unique<TButtonGrid>(parent, platform::WindowRect{0, 0, 900, 1300}, 7));

    const platform::ProbeRect r = platform::GridCellRect(Grid(), 3, kName);
    ASSERT_LT(r.left, r.right);
    const int x = (r.left + r.right) / 2;
    const int y = (r.top + r.bottom) / 2;
    // Calls the probe directly because Mouse passes no modifier keys, and the lParam check needs
    // the exact point.
    platform::SendGridMouse(Grid(), ProbeMouse::kClick, ProbeButton::kLeft, x, y,
                            platform::kGridCtrl);
    std::vector<GridMessage> buttons;
    // RecordCommands files ended selection changes in the same list, so the button messages are
    // picked out before they are counted.
    for (const GridMessage& m : GridMessages()) {
        if (m.code == kMsgGridPushButton) {
            buttons.push_back(m);
        }
    }
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].wParam, 0x08u); // Ctrl
    EXPECT_EQ(buttons[0].lParam, platform::MakeLParam(x, y));
}

} // namespace
