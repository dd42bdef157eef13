// The grid window on the demo source, driven as a person would: clicks, keys and grabs.
#include "platform/grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/window_probe.h"
#include "tests/platform/grid_demo_source.h"
#include "platform/state_probe.h"

namespace {

using platform::GridRange;
using platform::GridRangeKind;
using platform::ProbeButton;
using platform::ProbeImage;
using platform::ProbeMouse;
using platform::ProbeRect;

constexpr int kDown = 0x28;
constexpr int kReturn = 0x0D;
constexpr int kSpace = 0x20;
constexpr int kF4 = 0x73;

// Pixels carry red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x00C000 has green 192
// and nothing else.
int Red(std::uint32_t p) {
    return int((p >> 16) & 0xFF);
}
int Green(std::uint32_t p) {
    return int((p >> 8) & 0xFF);
}
int Blue(std::uint32_t p) {
    return int(p & 0xFF);
}

// Dark pixels in rows top..bottom - 1 of a rectangle.
int InkIn(const ProbeImage& image, const ProbeRect& r, int top, int bottom) {
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
        // The outermost columns are skipped so that vertical grid lines do not count as text.
        for (int x = r.left + 1; x < r.right - 1; ++x) {
            const std::uint32_t p = image.Pixel(x, y);
            // The sum of the three channels decides. Grey 192 gives 576 and is no ink, black gives
            // 0 and is. A pure red background gives 255 and would count throughout, so this suits
            // cells with light backgrounds.
            ink += Red(p) + Green(p) + Blue(p) < 300 ? 1 : 0;
        }
    }
    return ink;
}

// Shows the demo grid in a window and turns its callbacks into short strings such as "edit 5,1",
// which tests count or compare. source is declared before grid because the grid is constructed
// with its address and has to be destroyed first.
class GridWindowTest : public ::testing::Test {
protected:
    demo::DemoSource source;
    platform::GridWindow grid{&source};
    std::vector<std::string> events;
    // No modifier value is negative, so -1 shows that no button press has been reported yet.
    int buttonModifiers = -1;
    platform::Point buttonPoint;

    void SetUp() override {
        platform::GridEvents e;
        e.selectionChangeEnded = [this] { events.push_back("selection"); };
        e.pushButton = [this](int r, int c, int modifiers, platform::Point at) {
            events.push_back(Cell("button", r, c));
            buttonModifiers = modifiers;
            buttonPoint = at;
        };
        e.columnWidth = [this](int c, int w) {
            events.push_back("width " + std::to_string(c) + " " + std::to_string(w));
        };
        e.beforeEdit = [this](int r, int c) { events.push_back(Cell("edit", r, c)); };
        e.controlEvent = [this](int r, int c) { events.push_back(Cell("control", r, c)); };
        grid.SetEvents(e);
        // The ten columns of 70 and the row numbers fit into 900 pixels, so tests can click in any
        // column without scrolling. The events are processed so that cell rectangles are laid out
        // before the first test line asks for them.
        grid.SetGeometry(0, 0, 900, 400);
        grid.Show(true);
        platform::ProcessWindowEvents();
    }

    static std::string Cell(const char* what, int r, int c) {
        return std::string(what) + " " + std::to_string(r) + "," + std::to_string(c);
    }
    int Count(const std::string& event) const {
        return int(std::count(events.begin(), events.end(), event));
    }
    // Acts at the middle of the cell, well away from the borders that start a column resize. A
    // cell out of view has an empty rectangle and fails the assertion, which leaves this helper
    // but not the test that called it.
    void Mouse(ProbeMouse action, int row, int column, int modifiers = 0,
               ProbeButton button = ProbeButton::kLeft) {
        const ProbeRect r = platform::GridCellRect(grid, row, column);
        ASSERT_LT(r.left, r.right) << "cell " << row << "," << column << " not in view";
        platform::SendGridMouse(grid, action, button, (r.left + r.right) / 2,
                                (r.top + r.bottom) / 2, modifiers);
    }
    static bool Same(const GridRange& a, GridRangeKind kind, int top, int left, int bottom,
                     int right) {
        return a.kind == kind && a.top == top && a.left == left && a.bottom == bottom &&
               a.right == right;
    }
};

TEST_F(GridWindowTest, HeaderRowIsTwoDataRowsHighWithBothLinesInked) {
    ASSERT_EQ(platform::GridRowHeight(grid, 0), 2 * platform::GridRowHeight(grid, 1));
    const ProbeImage image = platform::GrabGrid(grid);
    const ProbeRect header = platform::GridCellRect(grid, 0, demo::kNumber);
    ASSERT_EQ(header.bottom - header.top, platform::GridRowHeight(grid, 0));
    // Splits the header into the halves for "Heave" and "m". Each half must contain ink, so a
    // title squeezed onto one line fails.
    const int middle = (header.top + header.bottom) / 2;
    EXPECT_GT(InkIn(image, header, header.top, middle), 0) << "title line";
    EXPECT_GT(InkIn(image, header, middle, header.bottom), 0) << "units line";

    source.headers[demo::kText] = "Wave\nheight\nm";
    // The title was changed in the source behind the grid's back; this call makes the header row's
    // height follow it.
    grid.RefitHeaderRow();
    platform::ProcessWindowEvents();
    // The text line is taken as the data row's height less 4 pixels, so three title lines need at
    // least three times that.
    const int lineSpacing = grid.DataRowHeight() - 4;
    EXPECT_GE(platform::GridRowHeight(grid, 0), 3 * lineSpacing);
    EXPECT_GT(platform::GridRowHeight(grid, 0), 2 * platform::GridRowHeight(grid, 1));
}

// A font given after the header row was fitted to its titles (as the sheets' saved fonts are
// at a restart) keeps it fitted, in the new font, for one title line as for three.
TEST_F(GridWindowTest, HeaderRowFittedToItsTitlesStaysFittedInANewFont) {
    for (const char* title : {"Wave", "Wave\nheight\nm"}) {
        SCOPED_TRACE(title);
        for (auto& [column, text] : source.headers) {
            // The other titles are reduced to one line, so the title under test alone decides how
            // many lines the header needs.
            text = column == demo::kText ? title : "Item";
        }
        grid.RefitHeaderRow();
        platform::LogicalFont font = grid.StandardFont();
        // Multiplying before dividing keeps the integer result close to one and a half times. The
        // grid is kept between the two titles, so the second round enlarges a font that is already
        // enlarged.
        font.height = font.height * 3 / 2;
        grid.SetStandardFont(font);
        // The height is read before the second refit. If SetStandardFont had left the header at
        // its old height, the refit would change it and the two values would differ.
        const int shown = grid.HeaderRowHeight();
        grid.RefitHeaderRow();
        EXPECT_EQ(shown, grid.HeaderRowHeight());
    }
}

TEST_F(GridWindowTest, CellsPaintTheirStyles) {
    // Entry 1, 0x00C000, is the one row 3 of the colour column refers to, so that cell must come
    // out with green 192.
    grid.SetPalette({0x000000, 0x00C000});
    const ProbeImage image = platform::GrabGrid(grid);
    auto corner = [&](int row, int column) {
        const ProbeRect r = platform::GridCellRect(grid, row, column);
        // Two pixels in from the corner lies inside the border and before the text, so the sample
        // is the cell's background.
        return image.Pixel(r.left + 2, r.top + 2);
    };
    const std::uint32_t disabled = corner(3, demo::kDisabled);
    EXPECT_EQ(Red(disabled), 192);
    EXPECT_EQ(Green(disabled), 192);
    EXPECT_EQ(Blue(disabled), 192);
    const std::uint32_t red = corner(1, demo::kColour);
    EXPECT_EQ(Red(red), 255);
    EXPECT_EQ(Green(red), 0);
    EXPECT_EQ(Blue(red), 0);
    const std::uint32_t green = corner(3, demo::kColour);
    EXPECT_EQ(Red(green), 0);
    EXPECT_EQ(Green(green), 0xC0);
    EXPECT_EQ(Blue(green), 0);

    const ProbeRect bold = platform::GridCellRect(grid, 1, demo::kStyled);
    const ProbeRect plain = platform::GridCellRect(grid, 3, demo::kStyled);
    // Both cells show the same text, so additional ink in row 1 can come only from the bold
    // weight.
    EXPECT_GT(InkIn(image, bold, bold.top, bold.bottom),
              InkIn(image, plain, plain.top, plain.bottom));

    const ProbeRect text = platform::GridCellRect(grid, 4, demo::kText);
    EXPECT_EQ(
        platform::GridTooltipAt(grid, (text.left + text.right) / 2, (text.top + text.bottom) / 2),
        "name of row 4");
}

TEST_F(GridWindowTest, SelectionIsOneRangeFromHeadersCornerAndKeys) {
    Mouse(ProbeMouse::kClick, 0, 2);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kColumns, 1, 2, 60, 2));
    // Shift extends from the column clicked before, 2 to 4. Ctrl then starts afresh at column 6,
    // because the grid keeps a single range and not a set of them.
    Mouse(ProbeMouse::kClick, 0, 4, platform::kGridShift);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kColumns, 1, 2, 60, 4));
    Mouse(ProbeMouse::kClick, 0, 6, platform::kGridCtrl);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kColumns, 1, 6, 60, 6));
    Mouse(ProbeMouse::kClick, 3, 0);
    // A row selection spans all data columns, 1 to 10, just as a column selection spans rows 1 to
    // 60. The headers themselves are never part of the range.
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kRows, 3, 1, 3, demo::kColumnCount));

    Mouse(ProbeMouse::kClick, 2, 2);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 2, 2, 2, 2));
    Mouse(ProbeMouse::kClick, 4, 3, platform::kGridCtrl);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 4, 3, 4, 3)) << "Ctrl adds none";
    // The cell of the last click, 4,3, is the anchor, so Shift with Down makes the range two rows
    // high.
    platform::SendGridKey(grid, kDown, platform::kGridShift);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 4, 3, 5, 3));

    Mouse(ProbeMouse::kClick, 0, 0);
    platform::ProcessWindowEvents();
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kTable, 1, 1, 60, demo::kColumnCount));

    // Selecting from code also moves the current cell, to the top left of the range.
    EXPECT_TRUE(grid.Select({GridRangeKind::kCells, 2, 3, 4, 5}));
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 2, 3, 4, 5));
    int row = 0;
    int column = 0;
    ASSERT_TRUE(grid.CurrentCell(&row, &column));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 3);
    // The range ends at row 61 of 60 and is refused as a whole, not cut down to the data.
    EXPECT_FALSE(grid.Select({GridRangeKind::kCells, 59, 1, 61, 1})) << "beyond the data";
    grid.ClearSelection();
    EXPECT_EQ(grid.Selection().kind, GridRangeKind::kNone);
}

TEST_F(GridWindowTest, DragReportsOneSelectionChangeAfterTheRelease) {
    grid.StartSelectionTracker();
    // A drag is made of a press, moves across the cells and a release, since a click would end the
    // selection at once.
    Mouse(ProbeMouse::kPress, 2, 1);
    for (int column = 2; column <= 5; ++column) {
        Mouse(ProbeMouse::kMove, 2, column);
    }
    EXPECT_EQ(Count("selection"), 0) << "nothing during the drag";
    Mouse(ProbeMouse::kRelease, 2, 5);
    EXPECT_EQ(Count("selection"), 1);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 2, 1, 2, 5));
    // The tracker tells whether the selection changed since it was started: true after the drag,
    // false for the second run with nothing in between.
    EXPECT_TRUE(grid.StopSelectionTracker());
    grid.StartSelectionTracker();
    EXPECT_FALSE(grid.StopSelectionTracker());
}

TEST_F(GridWindowTest, CancelledDragKeepsWhatItReachedAndIgnoresTheRestOfThePress) {
    Mouse(ProbeMouse::kPress, 2, 1);
    Mouse(ProbeMouse::kMove, 2, 3);
    EXPECT_TRUE(grid.InMouseMode());
    // Cancelling ends the drag as a release would, with one selection event, and the range stays
    // at 2,1 to 2,3. The later moves and the release belong to the same press and must change
    // nothing.
    grid.CancelMouseMode();
    EXPECT_FALSE(grid.InMouseMode());
    EXPECT_EQ(Count("selection"), 1) << "the selection change ended with the cancel";
    Mouse(ProbeMouse::kMove, 4, 5);
    Mouse(ProbeMouse::kRelease, 4, 5);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 2, 1, 2, 3));
    EXPECT_EQ(Count("selection"), 1);
    grid.CancelMouseMode(); // no mouse mode: nothing
    EXPECT_EQ(Count("selection"), 1);

    // The next press works as ever.
    Mouse(ProbeMouse::kPress, 4, 4);
    Mouse(ProbeMouse::kMove, 5, 4);
    Mouse(ProbeMouse::kRelease, 5, 4);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 4, 4, 5, 4));

    // A column border drag keeps the width reached; a right press reports no release.
    const ProbeRect header = platform::GridCellRect(grid, 0, 2);
    const int y = (header.top + header.bottom) / 2;
    // The press is one pixel inside the right edge, where the border can be grabbed. Moving to 29
    // pixels beyond the edge is a drag of 30, which takes the width from 70 to 100.
    platform::SendGridMouse(grid, ProbeMouse::kPress, ProbeButton::kLeft, header.right - 1, y);
    platform::SendGridMouse(grid, ProbeMouse::kMove, ProbeButton::kLeft, header.right + 29, y);
    grid.CancelMouseMode();
    // Another 30 pixels after the cancel would make the width 130, so an event with 130 would show
    // that the drag went on.
    platform::SendGridMouse(grid, ProbeMouse::kMove, ProbeButton::kLeft, header.right + 59, y);
    platform::SendGridMouse(grid, ProbeMouse::kRelease, ProbeButton::kLeft, header.right + 59, y);
    // At least one is asked for, since the width may be reported more than once on the way.
    EXPECT_GE(Count("width 2 100"), 1);
    EXPECT_EQ(Count("width 2 130"), 0);
    // SetEvents replaces the whole set of callbacks, so from here on nothing but right releases is
    // recorded.
    platform::GridEvents e;
    e.rightRelease = [this](int r, int c, int) { events.push_back(Cell("release", r, c)); };
    grid.SetEvents(e);
    Mouse(ProbeMouse::kPress, 3, 3, 0, ProbeButton::kRight);
    grid.CancelMouseMode();
    Mouse(ProbeMouse::kRelease, 3, 3, 0, ProbeButton::kRight);
    EXPECT_EQ(Count("release 3,3"), 0);
}

TEST_F(GridWindowTest, EditStoresOnceAndRefusalKeepsTheText) {
    Mouse(ProbeMouse::kDoubleClick, 5, demo::kNumber);
    ASSERT_EQ(platform::GridOpenEditor(grid).kind, "edit");
    EXPECT_EQ(Count("edit 5,1"), 1);
    // The stored text is "7" and not "507", so typing replaces the old content of the cell.
    platform::SendGridText(grid, "7");
    platform::SendGridKey(grid, kReturn);
    ASSERT_EQ(source.stores.size(), 1u);
    EXPECT_EQ(source.stores[0].row, 5);
    EXPECT_EQ(source.stores[0].style.value, "7");
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(platform::GridShownText(grid, 5, demo::kNumber), "7");

    source.refusing.insert({6, demo::kText});
    Mouse(ProbeMouse::kClick, 6, demo::kText);
    // Typing on a cell that was only clicked begins an edit; no double click is needed.
    platform::SendGridText(grid, "new");
    EXPECT_FALSE(grid.TransferPendingEdit());
    // The refused store is in the list as well, which makes two, while the cell shows "r6" again.
    // The read-only and disabled cells below must not add a third.
    EXPECT_EQ(source.stores.size(), 2u);
    EXPECT_EQ(platform::GridShownText(grid, 6, demo::kText), "r6");

    Mouse(ProbeMouse::kDoubleClick, 3, demo::kFixed);
    platform::SendGridText(grid, "9");
    EXPECT_FALSE(grid.IsEditing()) << "read-only";
    Mouse(ProbeMouse::kDoubleClick, 3, demo::kDisabled);
    EXPECT_FALSE(grid.IsEditing()) << "disabled";
    EXPECT_EQ(source.stores.size(), 2u);
}

TEST_F(GridWindowTest, CurrentCellStaysOnTheData) {
    // Clicks on a title and on a row number select, but the current cell must not land in row 0 or
    // column 0.
    Mouse(ProbeMouse::kClick, 0, 3);
    Mouse(ProbeMouse::kClick, 7, 0);
    int row = 0;
    int column = 0;
    ASSERT_TRUE(grid.CurrentCell(&row, &column));
    EXPECT_GE(row, 1);
    EXPECT_GE(column, 1);
    ASSERT_TRUE(grid.SetCurrentCell(60, demo::kColumnCount));
    // From the last cell, Down and Right have nowhere to go and leave the current cell at 60, 10.
    platform::SendGridKey(grid, kDown);
    platform::SendGridKey(grid, 0x27); // right
    ASSERT_TRUE(grid.CurrentCell(&row, &column));
    EXPECT_EQ(row, 60);
    EXPECT_EQ(column, demo::kColumnCount);
    // Row 0 and column 0 are headers and row 61 lies past the data; all three are refused and do
    // not move the current cell to the nearest valid place.
    EXPECT_FALSE(grid.SetCurrentCell(0, 1));
    EXPECT_FALSE(grid.SetCurrentCell(1, 0));
    EXPECT_FALSE(grid.SetCurrentCell(61, 1));

    source.rows = 10; // the source shrinks: the current cell moves onto the data
    grid.Refresh();
    ASSERT_TRUE(grid.CurrentCell(&row, &column));
    EXPECT_LE(row, 10);
    ASSERT_TRUE(grid.SetCurrentCell(4, 2));
    source.rows = 20;
    grid.Refresh();
    ASSERT_TRUE(grid.CurrentCell(&row, &column));
    EXPECT_EQ(row, 4) << "kept where it still exists";
    EXPECT_EQ(column, 2);
}

TEST_F(GridWindowTest, CellControls) {
    Mouse(ProbeMouse::kDoubleClick, 2, demo::kChoice);
    platform::GridEditorView editor = platform::GridOpenEditor(grid);
    ASSERT_EQ(editor.kind, "choice");
    EXPECT_EQ(editor.choices, source.choices);
    // Opening the editor does not drop its list; F4 does.
    EXPECT_FALSE(grid.IsChoiceListDropped());
    platform::SendGridKey(grid, kF4);
    EXPECT_TRUE(grid.IsChoiceListDropped());
    grid.TransferPendingEdit();
    Mouse(ProbeMouse::kDoubleClick, 2, demo::kChoice);
    platform::SendGridKey(grid, kDown); // picks the next choice, which stores at once
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(platform::GridShownText(grid, 2, demo::kChoice), "Beta");
    // One event for both edits: closing the first editor without a change reported nothing, and
    // the choice of "Beta" reported once.
    EXPECT_EQ(Count("control 2,5"), 1);

    Mouse(ProbeMouse::kClick, 3, demo::kText); // away from the check box itself
    ASSERT_TRUE(grid.SetCurrentCell(3, demo::kCheck));
    // Space toggles the box of the current cell without opening an editor. Each toggle is stored
    // at once and reports a control event, hence two.
    platform::SendGridKey(grid, kSpace);
    EXPECT_EQ(platform::GridShownText(grid, 3, demo::kCheck), "1");
    platform::SendGridKey(grid, kSpace);
    EXPECT_EQ(platform::GridShownText(grid, 3, demo::kCheck), "0");
    EXPECT_EQ(Count("control 3,4"), 2);
    Mouse(ProbeMouse::kClick, 6, demo::kCheck); // on the box
    EXPECT_EQ(platform::GridShownText(grid, 6, demo::kCheck), "1");

    Mouse(ProbeMouse::kClick, 4, demo::kButton, platform::kGridCtrl);
    EXPECT_EQ(Count("button 4,9"), 1);
    // pressed at the cell's middle, as the mouse helper clicks; a key gives the middle too
    const ProbeRect button = platform::GridCellRect(grid, 4, demo::kButton);
    const platform::Point middle{(button.left + button.right) / 2,
                                 (button.top + button.bottom) / 2};
    EXPECT_EQ(buttonModifiers, platform::kGridCtrl);
    EXPECT_EQ(buttonPoint, middle);
    // Cleared so that the check after the key press cannot pass on the point left by the click.
    buttonPoint = {};
    platform::SendGridKey(grid, kSpace, platform::kGridShift);
    EXPECT_EQ(Count("button 4,9"), 2);
    EXPECT_EQ(buttonModifiers, platform::kGridShift);
    EXPECT_EQ(buttonPoint, middle);

    Mouse(ProbeMouse::kDoubleClick, 5, demo::kNote);
    ASSERT_EQ(platform::GridOpenEditor(grid).kind, "multi-line");
    platform::SendGridText(grid, "a");
    // Return stores in a plain edit cell but adds a line here, so the edit has to be ended by
    // TransferPendingEdit. The lines are joined by a single line feed.
    platform::SendGridKey(grid, kReturn);
    platform::SendGridText(grid, "b");
    EXPECT_TRUE(grid.IsEditing()) << "Enter is a line end here";
    EXPECT_TRUE(grid.TransferPendingEdit());
    EXPECT_EQ(platform::GridShownText(grid, 5, demo::kNote), "a\nb");
}

TEST_F(GridWindowTest, MouseEventsNameTheCellAndModifiers) {
    platform::GridEvents e;
    e.click = [this](int r, int c, int m) {
        events.push_back(Cell("click", r, c) + " " + std::to_string(m));
    };
    e.rightPress = [this](int r, int c, int m) {
        events.push_back(Cell("press", r, c) + " " + std::to_string(m));
    };
    e.rightRelease = [this](int r, int c, int m) {
        events.push_back(Cell("release", r, c) + " " + std::to_string(m));
    };
    e.doubleClick = [this](int r, int c, int m) {
        events.push_back(Cell("double", r, c) + " " + std::to_string(m));
    };
    // These callbacks replace the fixture's, so the list holds just the four kinds compared below,
    // with no edit or selection entries between them.
    grid.SetEvents(e);
    Mouse(ProbeMouse::kClick, 3, 2, platform::kGridCtrl);
    Mouse(ProbeMouse::kClick, 0, 4, 0, ProbeButton::kRight);
    Mouse(ProbeMouse::kClick, 5, 0, platform::kGridShift, ProbeButton::kRight);
    Mouse(ProbeMouse::kDoubleClick, 0, 3);
    // The last number is the modifiers, 2 for Ctrl and 1 for Shift. A right click gives a press
    // and a release, a double click gives a click first and then the double, and headers are
    // reported as row or column 0.
    const std::vector<std::string> expected{"click 3,2 2", "press 0,4 0",   "release 0,4 0",
                                            "press 5,0 1", "release 5,0 1", "click 0,3 0",
                                            "double 0,3 0"};
    EXPECT_EQ(events, expected);
}

TEST_F(GridWindowTest, BorderDragReportsWidthAndDoubleClickMinusOne) {
    const ProbeRect header = platform::GridCellRect(grid, 0, 2);
    const int y = (header.top + header.bottom) / 2;
    platform::SendGridMouse(grid, ProbeMouse::kPress, ProbeButton::kLeft, header.right - 1, y);
    // From one pixel inside the edge to 29 beyond it is 30 pixels, so the width of 70 becomes 100.
    platform::SendGridMouse(grid, ProbeMouse::kMove, ProbeButton::kLeft, header.right + 29, y);
    platform::SendGridMouse(grid, ProbeMouse::kRelease, ProbeButton::kLeft, header.right + 29, y);
    EXPECT_GE(Count("width 2 100"), 1);
    events.clear();
    const ProbeRect third = platform::GridCellRect(grid, 0, 3);
    platform::SendGridMouse(grid, ProbeMouse::kDoubleClick, ProbeButton::kLeft, third.right - 1, y);
    // A double click on the border names no width: -1 takes its place and leaves the choice to the
    // receiver.
    EXPECT_EQ(Count("width 3 -1"), 1);
    platform::ProcessWindowEvents();
    // The callback only notes the width and does not pass it to the source. Once events are
    // processed, the grid takes its column width from the source again, which is still 70.
    EXPECT_EQ(platform::GridCellRect(grid, 0, 2).right - header.left, 70)
        << "the source kept its width";
}

TEST_F(GridWindowTest, LockedRangeRedrawsPaintNothingUntilTheUnlock) {
    // LockUpdate returns the state before the call, so the first lock gives false and the unlock
    // gives true. paints is cleared after locking, because earlier painting would hide the result.
    EXPECT_FALSE(grid.LockUpdate(true));
    source.paints.clear();
    grid.RedrawRange(1, 1, 5, 5);
    grid.Redraw();
    platform::ProcessWindowEvents();
    EXPECT_TRUE(source.paints.empty());
    EXPECT_TRUE(grid.LockUpdate(false));
    // Redraws asked for while locked are not lost: the unlock brings a paint without another
    // request.
    platform::ProcessWindowEvents();
    EXPECT_FALSE(source.paints.empty());

    source.paints.clear();
    grid.RedrawRange(1, 1, 5, 5);
    platform::ProcessWindowEvents();
    EXPECT_FALSE(source.paints.empty()) << "unlocked, a range redraw paints";
    grid.Show(false);
    source.paints.clear();
    grid.RedrawRange(1, 1, 5, 5);
    platform::ProcessWindowEvents();
    EXPECT_TRUE(source.paints.empty()) << "hidden";
}

// This grid is never shown, so its measurements must not depend on a visible window.
TEST(GridWindowFont, MetricsScaleWithFontAndOutput) {
    demo::DemoSource source;
    platform::GridWindow grid(&source); // never shown
    const int small = grid.TextWidth("Heave amplitude");
    platform::LogicalFont font = grid.StandardFont();
    font.height *= 2;
    grid.SetStandardFont(font);
    const int large = grid.TextWidth("Heave amplitude");
    // Doubling the height roughly doubles the width. Glyph widths are rounded to pixels, so the
    // comparison allows a tenth of the smaller width.
    EXPECT_NEAR(large, 2 * small, 0.1 * small); // glyph advances scale with the pixel size
    const platform::GridFontMetrics screen = grid.FontMetrics(platform::GridOutput::kScreen);
    const platform::GridFontMetrics printer = grid.FontMetrics(platform::GridOutput::kPrinter);
    // With no printer used yet, printer metrics are for 600 dots per inch against the screen's 96,
    // a factor of 6.25.
    EXPECT_NEAR(printer.height, screen.height * 600.0 / 96.0, 0.1 * printer.height);
    EXPECT_NEAR(printer.averageWidth, screen.averageWidth * 600.0 / 96.0,
                0.1 * printer.averageWidth);
    EXPECT_EQ(grid.HeaderRowHeight(), 2 * grid.DataRowHeight());
}

} // namespace

namespace {

// Adds helpers to the grid fixture for tests that read or prepare a whole column at once.
class GridCommandsTest : public GridWindowTest {
protected:
    void SetValues(int column, const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Index 0 goes to row 1, since row 0 is the header. The values go straight into the
            // map, so they appear neither among the stores nor in the undo history.
            source.values[{int(i) + 1, column}] = values[i];
        }
    }
    std::vector<std::string> Column(int column, int rows) const {
        std::vector<std::string> result;
        for (int row = 1; row <= rows; ++row) {
            result.push_back(source.Value(row, column));
        }
        return result;
    }
};

TEST_F(GridCommandsTest, TransactionsUndoAndRedoInOneStep) {
    const std::vector<std::string> before = Column(demo::kText, 5);
    const platform::GridTextBlock five = platform::ParseTextBlock("1\r\n2\r\n3\r\n4\r\n5\r\n");
    grid.BeginTransaction();
    // Transactions nest. The inner commit only lowers the depth from 2 to 1, and the step becomes
    // undoable when the outer one is committed.
    grid.BeginTransaction();
    EXPECT_EQ(grid.TransactionDepth(), 2);
    ASSERT_TRUE(grid.PasteBlock(1, demo::kText, five));
    EXPECT_TRUE(grid.Commit());
    EXPECT_FALSE(grid.CanUndo()) << "the outer transaction is still open";
    EXPECT_TRUE(grid.Commit());
    EXPECT_EQ(grid.TransactionDepth(), 0);
    const std::size_t stores = source.stores.size();

    ASSERT_TRUE(grid.Undo());
    EXPECT_EQ(Column(demo::kText, 5), before);
    EXPECT_FALSE(grid.CanUndo()) << "one step, and undoing recorded nothing";
    ASSERT_TRUE(grid.Redo());
    EXPECT_EQ(Column(demo::kText, 5), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // Undo and redo write through StoreCell like any edit: five cells put back and five written
    // again make ten more stores.
    EXPECT_EQ(source.stores.size(), stores + 10);

    // Without a transaction each store is its own step.
    Mouse(ProbeMouse::kDoubleClick, 8, demo::kNumber);
    platform::SendGridText(grid, "1");
    platform::SendGridKey(grid, kReturn);
    Mouse(ProbeMouse::kDoubleClick, 9, demo::kNumber);
    platform::SendGridText(grid, "2");
    platform::SendGridKey(grid, kReturn);
    ASSERT_TRUE(grid.Undo());
    // Undo takes back the later edit alone. Row 9 has its default of 90 again, while row 8 keeps
    // the "1" stored before it.
    EXPECT_EQ(source.Value(9, demo::kNumber), "90");
    EXPECT_EQ(source.Value(8, demo::kNumber), "1");

    grid.ClearUndoHistory();
    EXPECT_FALSE(grid.CanUndo());
    EXPECT_FALSE(grid.CanRedo());
    EXPECT_FALSE(grid.Undo());
}

TEST_F(GridCommandsTest, RollbackRestoresTheOpenTransaction) {
    grid.BeginTransaction();
    EXPECT_TRUE(grid.CanRollback());
    // The tab spreads the block over two columns, kNumber and kText of row 2, and the rollback has
    // to restore both.
    ASSERT_TRUE(grid.PasteBlock(2, demo::kNumber, platform::ParseTextBlock("x\ty")));
    EXPECT_TRUE(grid.Rollback());
    EXPECT_EQ(source.Value(2, demo::kNumber), "20");
    EXPECT_EQ(source.Value(2, demo::kText), "r2");
    EXPECT_FALSE(grid.CanRollback());
    // What was rolled back does not become an undo step.
    EXPECT_FALSE(grid.CanUndo());

    // With recording off, BeginTransaction opens nothing and the paste still stores its value, but
    // leaves nothing to undo.
    grid.SetUndoRecording(false);
    grid.BeginTransaction();
    EXPECT_EQ(grid.TransactionDepth(), 0) << "no nesting while not recording";
    ASSERT_TRUE(grid.PasteBlock(3, demo::kText, platform::ParseTextBlock("z")));
    EXPECT_FALSE(grid.CanUndo());
}

TEST_F(GridCommandsTest, SortReadsNumbersDatesAndText) {
    // rows is the expected order, given as the row numbers from before the sort. For 100, 9, 10
    // the smallest is in row 2, the next in row 3 and the largest in row 1, which gives 2, 3, 1.
    struct SortCase {
        const char* name;
        const char* locale;
        std::vector<std::string> first;
        std::vector<std::string> second; // empty: one key
        bool ascending;
        std::vector<int> rows;
    };
    const SortCase cases[] = {
        {"numbers", "en_GB", {"100", "9", "10"}, {}, true, {2, 3, 1}},
        {"a dash sorts with the empty values", "en_GB", {"10", "-", "9"}, {}, true, {3, 1, 2}},
        {"one text value makes text", "en_GB", {"100", "9", "ten"}, {}, true, {1, 2, 3}},
        {"text ignores case", "en_GB", {"beta", "Alpha", "alpha2"}, {}, true, {2, 3, 1}},
        {"dates of the locale",
         "en_GB",
         {"25/12/2023", "03/02/2024", "01/01/2023"},
         {},
         true,
         {3, 1, 2}},
        {"grouped numbers of the locale", "de_DE", {"1.000,5", "2,5", "-3"}, {}, true, {3, 2, 1}},
        {"empty values last, descending too", "en_GB", {"5", "", "7"}, {}, false, {3, 1, 2}},
        {"ties follow the second key", "en_GB", {"a", "b", "a"}, {"2", "1", "1"}, true, {3, 1, 2}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The locale decides what reads as a date or number: "1.000,5" is one thousand and a half
        // in the German one.
        platform::SetGridLocale(c.locale);
        SetValues(demo::kText, c.first);
        std::vector<platform::GridSortKey> keys{{demo::kText, c.ascending}};
        if (!c.second.empty()) {
            SetValues(demo::kNumber, c.second);
            // The second key matters where the first one ties. Rows 1 and 3 both hold "a", and
            // their numbers 2 and 1 put row 3 ahead.
            keys.push_back({demo::kNumber, true});
        }
        // SortRows returns an order and moves nothing. The copy of the map is compared afterwards,
        // so a sort that wrote to the source would fail.
        const auto values = source.values;
        EXPECT_EQ(grid.SortRows(1, 3, keys), c.rows);
        EXPECT_EQ(source.values, values) << "the source is untouched";
    }
    // The locale is set by a free function and not on this grid, so it is put back for the tests
    // that follow.
    platform::SetGridLocale("");
    EXPECT_TRUE(source.stores.empty());
}

TEST_F(GridCommandsTest, CopyPutsTabbedRowsOnTheClipboard) {
    SetValues(demo::kText, {"a", "c", "e"});
    SetValues(demo::kFixed, {"b", "d", "f"});
    ASSERT_TRUE(grid.Select({GridRangeKind::kCells, 1, demo::kText, 3, demo::kFixed}));
    ASSERT_TRUE(grid.Copy());
    std::string text;
    ASSERT_TRUE(platform::GetClipboardText(&text));
    // The last row ends in a line end too, so three rows give three of them.
    EXPECT_EQ(text, "a\tb\r\nc\td\r\ne\tf\r\n");

    // The first flag adds a line with the column titles, the second puts the row number in front
    // of each row. The separator stands after the row number as well.
    grid.SetCopyHeaders(true, false);
    EXPECT_EQ(grid.SelectionText(), "Name\tFixed\r\na\tb\r\nc\td\r\ne\tf\r\n");
    grid.SetCopyHeaders(false, true);
    grid.SetCopySeparator(";");
    EXPECT_EQ(grid.SelectionText(), "1;a;b\r\n2;c;d\r\n3;e;f\r\n");

    // Width 0 hides the column. Its separator must go with it, so a row becomes "a" and not "a;".
    source.widths[demo::kFixed] = 0; // a column that is not shown is not copied
    grid.SetCopyHeaders(false, false);
    EXPECT_EQ(grid.SelectionText(), "a\r\nc\r\ne\r\n");

    platform::FailNextClipboardOpenForTest();
    EXPECT_FALSE(grid.Copy());
    // The forced failure covers a single open and was used up by Copy, so it is set again for the
    // read. text still holds the earlier clipboard content, and the failing read has to empty it.
    platform::FailNextClipboardOpenForTest();
    EXPECT_FALSE(platform::GetClipboardText(&text));
    EXPECT_TRUE(text.empty());
}

TEST(ParseTextBlock, LineEndsAndFields) {
    struct ParseCase {
        const char* name;
        const char* text;
        std::vector<std::vector<std::string>> cells;
    };
    const ParseCase cases[] = {
        {"CR", "a\tb\rc\td", {{"a", "b"}, {"c", "d"}}},
        {"LF", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"CR LF", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"a final line end adds no row", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"empty field", "a\t\tb", {{"a", "", "b"}}},
        {"short rows padded", "a\tb\r\nc", {{"a", "b"}, {"c", ""}}},
        {"an empty line is a row", "a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {"UTF-8 kept", "12 \xC2\xB0\t3 \xC2\xB5m", {{"12 \xC2\xB0", "3 \xC2\xB5m"}}},
        {"nothing", "", {}},
    };
    // CR LF has to count as one line end, or the third case would get an empty row between its
    // two. The counts are checked against the cells, with empty text giving 0 rows and 0 columns.
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::GridTextBlock block = platform::ParseTextBlock(c.text);
        EXPECT_EQ(block.cells, c.cells);
        EXPECT_EQ(block.rows, int(c.cells.size()));
        // Short rows are padded to the widest, so the length of the first row stands for all of
        // them.
        EXPECT_EQ(block.columns, c.cells.empty() ? 0 : int(c.cells[0].size()));
    }
}

TEST_F(GridCommandsTest, PasteStopsAtTheFirstRefusal) {
    source.refusing.insert({5, demo::kText});
    EXPECT_FALSE(grid.PasteBlock(4, demo::kText, platform::ParseTextBlock("x\ny\nz\n")));
    // What was stored before the refusal stays: x is in row 4, row 5 refused y, and z was never
    // tried on row 6.
    EXPECT_EQ(Column(demo::kText, 6),
              (std::vector<std::string>{"r1", "r2", "r3", "x", "r5", "r6"}));
    // The second field falls on the read-only column next to kText.
    EXPECT_FALSE(grid.PasteBlock(1, demo::kText, platform::ParseTextBlock("p\tq")))
        << "a read-only cell refuses";
    EXPECT_FALSE(grid.PasteBlock(60, demo::kText, platform::ParseTextBlock("p\nq")))
        << "beyond the last row";

    ASSERT_EQ(platform::SetClipboardText("p\tq\r\n"), platform::kClipboardOk);
    // Paste takes its top left from the current cell, so p lands in kNumber and q in the column to
    // its right.
    ASSERT_TRUE(grid.SetCurrentCell(7, demo::kNumber));
    EXPECT_TRUE(grid.CanPaste());
    EXPECT_TRUE(grid.Paste());
    EXPECT_EQ(source.Value(7, demo::kNumber), "p");
    EXPECT_EQ(source.Value(7, demo::kText), "q");

    ASSERT_TRUE(grid.Select({GridRangeKind::kCells, 8, demo::kNumber, 8, demo::kFixed}));
    EXPECT_TRUE(grid.CanClear());
    EXPECT_TRUE(grid.Clear());
    // Clearing stores an empty value. It is found in the map, so the default "r8" does not come
    // back.
    EXPECT_EQ(source.Value(8, demo::kText), "");
    EXPECT_EQ(source.Value(8, demo::kFixed), "fixed") << "read-only cells are left";
    ASSERT_TRUE(grid.Select({GridRangeKind::kCells, 8, demo::kFixed, 8, demo::kFixed}));
    // A selection of read-only cells alone leaves nothing to clear.
    EXPECT_FALSE(grid.CanClear());
}

TEST_F(GridCommandsTest, ZoomScalesTheViewNotTheSource) {
    const ProbeRect normal = platform::GridCellRect(grid, 2, 2);
    const ProbeImage before = platform::GrabGrid(grid);
    const platform::GridFontMetrics metrics = grid.FontMetrics(platform::GridOutput::kScreen);
    const int header = platform::GridRowHeight(grid, 0);
    ASSERT_TRUE(grid.SetZoom(150));
    platform::ProcessWindowEvents();
    const ProbeRect zoomed = platform::GridCellRect(grid, 2, 2);
    const ProbeRect column = platform::GridCellRect(grid, 0, 2);
    // 70 pixels at 150 per cent are 105. Heights are compared within one pixel, because they are
    // rounded after scaling.
    EXPECT_EQ(column.right - column.left, 105);
    EXPECT_NEAR(zoomed.bottom - zoomed.top, 1.5 * (normal.bottom - normal.top), 1.0);
    EXPECT_NEAR(platform::GridRowHeight(grid, 0), 1.5 * header, 1.0);
    EXPECT_EQ(source.widths[2], 70);
    // Font metrics describe the font without the zoom, so code that measures text gets the same
    // answer at any magnification.
    EXPECT_EQ(grid.FontMetrics(platform::GridOutput::kScreen).height, metrics.height);
    const ProbeImage image = platform::GrabGrid(grid);
    // Text drawn one and a half times as large in both directions covers about 2.25 times the
    // area. Asking for more than 1.5 times leaves room for rounding and smoothing.
    EXPECT_GT(InkIn(image, zoomed, zoomed.top, zoomed.bottom),
              InkIn(before, normal, normal.top, normal.bottom) * 3 / 2)
        << "the text is drawn larger";
    // Zooming changes the widths on the screen, but no column was resized by the user, so no event
    // beginning with "width" may appear.
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const std::string& e) { return e.rfind("width", 0) == 0; }));
    EXPECT_FALSE(grid.SetZoom(5));
    // The refused zoom of 5 leaves the earlier one in force.
    EXPECT_EQ(grid.Zoom(), 150);
}

TEST_F(GridCommandsTest, FrozenColumnsStayWhileTheRestScrolls) {
    // At 420 pixels the row numbers and two frozen columns leave room for a few others, so the ten
    // columns no longer fit and the grid can scroll.
    grid.SetGeometry(0, 0, 420, 300);
    platform::ProcessWindowEvents();
    const ProbeRect rowHeader = platform::GridCellRect(grid, 1, 0);
    ASSERT_TRUE(grid.FreezeColumns(2));
    EXPECT_EQ(grid.FrozenCount(), 2);
    platform::ProcessWindowEvents();
    // With columns 1 and 2 frozen the scrolling part begins at column 3. Scrolled by four, it
    // begins at 7, which must then stand directly beside column 2.
    platform::ScrollGrid(grid, 4, 0);
    platform::ProcessWindowEvents();
    const ProbeRect first = platform::GridCellRect(grid, 1, 1);
    const ProbeRect second = platform::GridCellRect(grid, 0, 2);
    EXPECT_EQ(first.left, rowHeader.right) << "data column 1 at the left edge";
    EXPECT_EQ(second.left, first.left + 70);
    // A cell out of view has an empty rectangle, so its right edge reads 0.
    EXPECT_EQ(platform::GridCellRect(grid, 0, 3).right, 0) << "scrolled out of view";
    EXPECT_EQ(platform::GridCellRect(grid, 0, 7).left, second.right);
    const ProbeImage image = platform::GrabGrid(grid);
    EXPECT_GT(InkIn(image, first, first.top, first.bottom), 0) << "\"10\" is drawn";

    // Editing and selecting must work on a frozen column just as on the others, with the same row
    // and column numbers.
    Mouse(ProbeMouse::kDoubleClick, 2, 1);
    ASSERT_EQ(platform::GridOpenEditor(grid).kind, "edit");
    platform::SendGridText(grid, "5");
    platform::SendGridKey(grid, kReturn);
    EXPECT_EQ(source.Value(2, 1), "5");
    Mouse(ProbeMouse::kClick, 0, 1);
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kColumns, 1, 1, 60, 1));

    // Arrow keys cross between the frozen and the scrolling columns.
    ASSERT_TRUE(grid.SetCurrentCell(5, 3));
    // Left from column 3 enters the frozen part. Shift with Right goes back over the boundary,
    // extends the range from 2 to 3 and has to scroll column 3 into view.
    platform::SendGridKey(grid, 0x25); // left
    int row = 0;
    int column = 0;
    ASSERT_TRUE(grid.CurrentCell(&row, &column));
    EXPECT_EQ(column, 2);
    platform::SendGridKey(grid, 0x27, platform::kGridShift); // right
    EXPECT_TRUE(Same(grid.Selection(), GridRangeKind::kCells, 5, 2, 5, 3));
    EXPECT_GT(platform::GridCellRect(grid, 5, 3).right, 0) << "scrolled back into view";

    // Freezing all ten columns is refused, since none would be left to scroll.
    EXPECT_FALSE(grid.FreezeColumns(demo::kColumnCount));
    grid.UnfreezeColumns();
    EXPECT_EQ(grid.FrozenCount(), 0);
}

} // namespace

namespace {

// An A4 page at 300 dots per inch with 0.5-inch margins.
constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;
// The margins are 150 dots, half an inch at 300 dots per inch, which leaves 2180 by 3208 to print
// on. right and bottom are the first dots outside.
const platform::Rect kPrintRect{150, 150, kPageWidth - 150, kPageHeight - 150};

// The limit of 200 is stricter than InkIn's: pure red or blue, at 255, is not dark, so this finds
// black rules and text.
bool Dark(std::uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 200;
}

TEST(GridPrinting, PagesRunDownFirstWithHeadersAndUnbrokenLines) {
    demo::DemoSource source;
    source.rows = 200;
    platform::GridWindow grid(&source);
    platform::PrinterImageDevice page1(kPageWidth, kPageHeight, 300);
    platform::PrinterImageDevice page2(kPageWidth, kPageHeight, 300);
    const int pages = grid.PageCount(page1, kPrintRect);
    ASSERT_GT(pages, 2);
    // Half the rows need no more pages.
    source.rows = 100;
    EXPECT_LE(grid.PageCount(page1, kPrintRect), pages);
    source.rows = 200;

    ASSERT_TRUE(grid.PrintPage(1, page1, kPrintRect));
    ASSERT_TRUE(grid.PrintPage(2, page2, kPrintRect));
    // Pages count from 1, so both 0 and one past the last are refused. The calls use page2 before
    // its pixels are read, so anything they drew could upset the checks below.
    EXPECT_FALSE(grid.PrintPage(pages + 1, page2, kPrintRect));
    EXPECT_FALSE(grid.PrintPage(0, page2, kPrintRect));
    EXPECT_EQ(source.paints.back(), platform::GridOutput::kPrinter);
    platform::PixelImage one;
    platform::PixelImage two;
    ASSERT_TRUE(page1.ReadPixels(&one));
    ASSERT_TRUE(page2.ReadPixels(&two));

    // Page 2 continues the rows of page 1 under the same header row (pages go down first).
    const int headerBottom = kPrintRect.top + 2 * grid.DataRowHeight() * 300 / 96 - 2;
    int headerDiffers = 0;
    int bodyDiffers = 0;
    for (int y = kPrintRect.top; y < kPrintRect.bottom; y += 2) {
        for (int x = kPrintRect.left; x < kPrintRect.right; x += 2) {
            // Every second dot in both directions is enough to compare. The headers must agree in
            // all samples, while the rows below must differ somewhere because page 2 shows later
            // ones.
            const bool differs = one.At(x, y) != two.At(x, y);
            (y < headerBottom ? headerDiffers : bodyDiffers) += differs ? 1 : 0;
        }
    }
    EXPECT_EQ(headerDiffers, 0);
    EXPECT_GT(bodyDiffers, 0);

    // The line right of the row numbers runs unbroken from the top of the table down to the
    // last printed row; nothing is drawn outside the rectangle.
    const int lineX = kPrintRect.left + 40 * 300 / 96;
    // -1 means no dark dot found yet. The first one sets firstDark for good, and lastDark moves on
    // with each that follows.
    int firstDark = -1;
    int lastDark = -1;
    for (int y = 0; y < kPageHeight; ++y) {
        if (Dark(two.At(lineX, y))) {
            firstDark = firstDark < 0 ? y : firstDark;
            lastDark = y;
        }
    }
    ASSERT_EQ(firstDark, kPrintRect.top);
    // The rows need not fill the page exactly, so the rule may end up to one row and a few dots
    // above the bottom.
    EXPECT_GT(lastDark, kPrintRect.bottom - grid.DataRowHeight() * 300 / 96 - 4);
    for (int y = firstDark; y <= lastDark; ++y) {
        ASSERT_TRUE(Dark(two.At(lineX, y))) << "broken at y = " << y;
    }
    // Samples the line just above the rectangle and the one at its bottom, which is already
    // outside.
    for (int x = 0; x < kPageWidth; x += 7) {
        EXPECT_FALSE(Dark(two.At(x, kPrintRect.top - 1)));
        EXPECT_FALSE(Dark(two.At(x, kPrintRect.bottom)));
    }
    const platform::GridFontMetrics screen = grid.FontMetrics(platform::GridOutput::kScreen);
    const platform::GridFontMetrics printer = grid.FontMetrics(platform::GridOutput::kPrinter);
    // The factor is now 300 / 96: after printing, the printer metrics follow the device last
    // printed on and no longer the 600 dots of an unused grid.
    EXPECT_NEAR(printer.height, screen.height * 300.0 / 96.0, 0.1 * printer.height)
        << "metrics of the printer that printed";
}

// The bands of columns across the pages, each column's printed width in screen pixels: the
// A4 rectangle at 300 dots per inch is 2180 / 3.125 = 697.6 screen pixels wide, 40 of them
// the row numbers'. A column fits when the edge after it, its offset times 3.125 rounded,
// stays inside; the widest column that fits alone is 657 (697 * 3.125 = 2178.1, 698 gives
// 2181.3).
TEST(GridPrinting, ColumnsFillThePageAcrossAndFurtherBandsRepeatTheItemColumn) {
    using Band = std::vector<std::pair<int, int>>; // column, printed width
    const auto run = [](int first, int last, int width) {
        Band band;
        for (int c = first; c <= last; ++c) {
            band.emplace_back(c, width);
        }
        return band;
    };
    // Takes the first band by value and appends to that copy, so the case table can combine bands
    // freely.
    const auto joined = [](Band a, const Band& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> widths; // columns not at 70
        int repeated;
        std::vector<Band> bands;
    };
    // The expected bands follow from the 657 available. Nine columns of 70 take 630 and a tenth
    // would make 700. With a repeated column of 200, six more make 620 and a seventh 690. A
    // repeated column of 600 leaves no room for another 70, so the next band goes without it.
    const Case cases[] = {
        {"nine fit, the tenth beside the item column", {}, 1, {run(1, 9, 70), {{1, 70}, {10, 70}}}},
        {"no repeat asked", {}, 0, {run(1, 9, 70), {{10, 70}}}},
        {"a hidden column takes no room", {{2, 0}}, 1, {joined({{1, 70}}, run(3, 10, 70))}},
        {"exactly the widest fits",
         {{1, 200}, {2, 457}},
         1,
         {{{1, 200}, {2, 457}}, joined({{1, 200}}, run(3, 8, 70)), {{1, 200}, {9, 70}, {10, 70}}}},
        {"a column wider than the page alone and narrowed",
         {{3, 800}},
         1,
         {run(1, 2, 70), {{3, 657}}, joined({{1, 70}}, run(4, 10, 70))}},
        {"an item column leaving no room is not repeated",
         {{1, 600}},
         1,
         {{{1, 600}}, run(2, 10, 70)}},
    };
    platform::PrinterImageDevice page(kPageWidth, kPageHeight, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Source and grid are made anew for each case, so widths set for one case do not reach the
        // next.
        demo::DemoSource source;
        source.rows = 10;
        for (const auto& [column, width] : c.widths) {
            source.widths[std::size_t(column)] = width;
        }
        platform::GridWindow grid(&source);
        const platform::GridPrintPages pages = grid.LayOutPages(page, kPrintRect, c.repeated);
        std::vector<Band> bands;
        for (const auto& band : pages.columnBands) {
            bands.emplace_back();
            for (const platform::GridPrintColumn& column : band) {
                bands.back().emplace_back(column.column, column.width);
            }
        }
        EXPECT_EQ(bands, c.bands);
        // Ten rows fit on one page, so the number of pages equals the number of column bands.
        ASSERT_EQ(pages.rowBands.size(), 1u);
        EXPECT_EQ(pages.Count(), int(c.bands.size()));
    }
}

// Pages laid out for a 600-dot printer print on a preview's 150-dot page image as the same
// pages: the narrowed column's right rule at the printable width's edge, the rows the printer
// page holds, no rule beyond the rectangle.
TEST(GridPrinting, PagesLaidOutForThePrinterPrintAlikeOnACoarserPage) {
    demo::DemoSource source;
    source.rows = 200;
    source.widths[demo::kText] = 2000;
    platform::GridWindow grid(&source);
    constexpr int kFine = 600;
    constexpr int kCoarse = 150;
    // The coarse page is the fine one divided by four throughout: 300 becomes 75, 4960 becomes
    // 1240 and 7016 becomes 1754. Both describe the same paper at their own resolution.
    const platform::Rect fineRect{300, 300, 4960 - 300, 7016 - 300};
    const platform::Rect coarseRect{75, 75, 1240 - 75, 1754 - 75};
    platform::PrinterImageDevice fine(4960, 7016, kFine);
    const platform::GridPrintPages pages = grid.LayOutPages(fine, fineRect, 1);
    ASSERT_EQ(pages.columnBands.size(), 3u); // the item column, the wide one, the rest
    ASSERT_EQ(pages.columnBands[1].size(), 1u);
    EXPECT_EQ(pages.columnBands[1][0].column, int(demo::kText));
    // Rows count from 1, so the end of the first row band is also the number of rows on the first
    // page.
    const int rowsPerPage = pages.rowBands[0].second;
    ASSERT_GT(pages.rowBands.size(), 1u);

    platform::PrinterImageDevice coarse(1240, 1754, kCoarse);
    // Pages run down before they run across. The first column band uses one page for each row
    // band, so the second starts on the page after those; with four row bands that is page 5.
    const int wide = int(pages.rowBands.size()) + 1; // the narrowed column's first page
    ASSERT_TRUE(grid.PrintPage(pages, wide, coarse, coarseRect));
    platform::PixelImage image;
    ASSERT_TRUE(coarse.ReadPixels(&image));
    // The scan keeps the farthest dark dot in each direction, which is where the last vertical and
    // horizontal rules lie.
    int right = -1;
    int bottom = -1;
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.height; ++y) {
            if (Dark(image.At(x, y))) {
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
    }
    // 4360 fine pixels across: the column narrowed to 4360 / 6.25 - 40 = 657 screen pixels.
    EXPECT_EQ(pages.columnBands[1][0].width, 657);
    // 697 screen pixels at 150 / 96 are about 1089, and with the margin of 75 the rule is expected
    // near 1164, just inside the edge at 1165.
    EXPECT_NEAR(right, coarseRect.left + (40 + 657) * kCoarse / 96.0, 1.5);
    EXPECT_LE(right, coarseRect.right);
    // The height is added up in screen pixels first and scaled once. Rounding each row to the
    // coarse page separately would add up over the page and miss the tolerance of 1.5.
    const double rows = grid.HeaderRowHeight() + rowsPerPage * grid.DataRowHeight();
    EXPECT_NEAR(bottom, coarseRect.top + rows * kCoarse / 96.0, 1.5);
    EXPECT_LE(bottom, coarseRect.bottom + 1);
    // Printing from a finished layout refuses a page past its end in the same way as printing by
    // number.
    EXPECT_FALSE(grid.PrintPage(pages, pages.Count() + 1, coarse, coarseRect));
}

} // namespace
