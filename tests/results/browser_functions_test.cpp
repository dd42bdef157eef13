// The plain grid functions: null grids, selection blocks, widths, columns and refreshes.
#include "results/browser_functions.h"

#include <gtest/gtest.h>

#include "tests/results/browser_fixture.h"

namespace {

using fake::kDone;
using fake::kFixed;
using fake::kName;

// Calls the plain functions that wrap the grid window, first with a null grid and then with the
// fixture's grid. With a null grid, counts and widths come back as 0, texts come back empty, and
// the font, rectangle and selection outputs keep what the caller put in them. With a real grid,
// the tests check how arguments are ordered, limited or refused, and compare the answers with the
// grid and its model. Some functions number columns as displayed and others as in the source,
// which matters as soon as a column is hidden.
TEST(BrowserFunctions, ANullGridChangesNothing) {
    TBrowserWnd* none = nullptr;
    // Both forms of nothing are accepted: a pointer to a null grid, and no pointer at all.
    DeleteBrowserWnd(&none);
    DeleteBrowserWnd(nullptr);
    ShowBrowser(none);
    HideBrowser(none);
    EXPECT_EQ(BrowserInvalidate(none), 0);
    BrowserSetCaption("c", none);
    TTextStyle style(-1, 8, 0);
    style.logFont.height = -11;
    BrowserGetFont(&style, none);
    EXPECT_EQ(style.logFont.height, -11);
    std::string caption = "old";
    EXPECT_EQ(BrowserGetCaption(&caption, none), "");
    BrowserAddColumn("t", "u", 0, 50, 1, none, 0);
    BrowserSetColumnTitles("t", "u", 1, none);
    BrowserRemoveColumn(1, none);
    BrowserRemoveColumns(1, 2, none);
    BrowserRemoveAllColumns(none);
    BrowserHideColumn(1, none);
    BrowserShowColumn(1, none);
    BrowserSetColumnWidth(1, 50, none);
    BrowserFitColumnToText(1, "text", none);
    EXPECT_EQ(BrowserTextWidth("text", none), 0);
    EXPECT_EQ(BrowserColumnWidth(1, none), 0);
    EXPECT_EQ(BrowserGetColumnWidth(1, none), 0);
    EXPECT_EQ(BrowserColumnCount(none), 0);
    EXPECT_EQ(BrowserVisibleColumnCount(none), 0);
    EXPECT_EQ(BrowserUpdateRows(3, none), 0);
    EXPECT_EQ(BrowserSourceRowCount(none), 0);
    EXPECT_EQ(BrowserVisibleRowCount(none), 0);
    // Starts with old text so that an empty answer cannot be mistaken for an untouched string; it
    // is refilled before the second call.
    std::string text = "old";
    EXPECT_EQ(BrowserCellText(&text, 1, 1, none), "");
    text = "old";
    EXPECT_EQ(BrowserGridCellText(&text, 1, 1, none), "");
    BrowserSelectCells(1, 1, 1, 1, none);
    platform::WindowRect rect{1, 2, 3, 4};
    EXPECT_EQ(BrowserSelectionRect(&rect, none), 0);
    EXPECT_EQ(rect, (platform::WindowRect{1, 2, 3, 4}));
    std::int32_t a = 7, b = 7, c = 7, d = 7;
    EXPECT_EQ(BrowserGetSelection(&a, &b, &c, &d, none), 0);
    // Four outputs of 7 add up to 28, so none of them was written.
    EXPECT_EQ(a + b + c + d, 28);
    BrowserRedrawCell(1, 1, none);
    BrowserRedrawRow(1, none);
    BrowserRedrawColumn(1, none);
    BrowserSetCopyHeaders(1, 1, none);

    // Only 1 and -1 have an alignment of their own, 1 and 2; other values such as -2 fall back to
    // 0.
    EXPECT_EQ(ToolboxJustToGridAlign(1), 1);
    EXPECT_EQ(ToolboxJustToGridAlign(-1), 2);
    EXPECT_EQ(ToolboxJustToGridAlign(0), 0);
    EXPECT_EQ(ToolboxJustToGridAlign(-2), 0);
}

class BrowserFunctionsTest : public BrowserTest {
protected:
    // The answer starts at -1, which is neither of the values 0 and 1 that the tests expect from
    // the call.
    struct Block {
        std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0, answer = -1;
        bool operator==(const Block&) const = default;
    };
    Block Selection() {
        Block b;
        b.answer = BrowserGetSelection(&b.firstColumn, &b.lastColumn, &b.firstRow, &b.lastRow,
                                       browser.get());
        return b;
    }
};

TEST_F(BrowserFunctionsTest, SelectCellsTakesTheCornersInAnyOrder) {
    // The arguments are two columns and then two rows. Columns 3 and 1 with rows 5 and 2 are put
    // in order as columns 1 to 3 and rows 2 to 5, and the top left cell becomes the current one.
    BrowserSelectCells(3, 1, 5, 2, browser.get());
    EXPECT_EQ(Selection(), (Block{1, 3, 2, 5, 1}));
    int row = 0, column = 0;
    ASSERT_TRUE(Grid().CurrentCell(&row, &column));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 1);
    platform::WindowRect rect;
    EXPECT_EQ(BrowserSelectionRect(&rect, browser.get()), 1);
    // The rectangle holds cell numbers, not pixels: left and right are columns, top and bottom are
    // rows.
    EXPECT_EQ(rect, (platform::WindowRect{1, 2, 3, 5}));

    BrowserSelectCells(-1, -1, -1, -1, browser.get());
    EXPECT_EQ(Selection(), (Block{1, 3, 2, 5, 1})) << "the old selection stays";
    // A block that runs past the last row is refused as a whole, not cut down to the rows that
    // exist.
    BrowserSelectCells(1, 2, 1, fake::kRows + 1, browser.get());
    EXPECT_EQ(Selection(), (Block{1, 3, 2, 5, 1})) << "one row beyond the grid";

    // A row selection is reported across all five columns. With no selection left, the current
    // cell counts as a block of one.
    ASSERT_TRUE(Grid().Select({platform::GridRangeKind::kRows, 4, 1, 4, 5}));
    EXPECT_EQ(Selection(), (Block{1, 5, 4, 4, 1}));
    Grid().ClearSelection();
    ASSERT_TRUE(Grid().SetCurrentCell(7, 3));
    EXPECT_EQ(Selection(), (Block{3, 3, 7, 7, 1})) << "the current cell";
}

TEST_F(BrowserFunctionsTest, WithoutASelectionTheLastRowAcrossAllColumns) {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 500, 400};
    platform::Window* window = platform::CreateWindowOfClass(creation);
    source.rows = 12;
    // A grid that has never had a selection or a current cell is needed here, so a second one is
    // made in its own window on the same source.
    TBrowserWnd* fresh = NewBrowserWnd(window, 3, {0, 0, 500, 400}, 0, &source, 0);
    for (int i = 0; i < 4; ++i) {
        BrowserAddColumn("c" + std::to_string(i), "", 0, 50, 1, fresh, 0);
    }
    BrowserUpdateRows(0, fresh);
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    // The answer is 0, yet the outputs are still filled with columns 1 to 4 of the last row, 12.
    // The rectangle, in contrast, is cleared to zeros, where a null grid leaves it alone.
    EXPECT_EQ(BrowserGetSelection(&a, &b, &c, &d, fresh), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 12);
    EXPECT_EQ(d, 12);
    platform::WindowRect rect{1, 1, 1, 1};
    EXPECT_EQ(BrowserSelectionRect(&rect, fresh), 0);
    EXPECT_EQ(rect, platform::WindowRect{});
    EXPECT_EQ(BrowserSourceRowCount(fresh), 12);
    // The grid goes before its parent window, the same order as in the fixture's teardown.
    DeleteBrowserWnd(&fresh);
    platform::DestroyWindow(window);
}

TEST_F(BrowserFunctionsTest, ColumnsThroughThePlainFunctions) {
    // Widths below 10 are ignored here: 9 leaves the old 80 in place, while 10 is accepted.
    BrowserSetColumnWidth(kName, 9, browser.get());
    EXPECT_EQ(BrowserColumnWidth(kName, browser.get()), 80);
    BrowserSetColumnWidth(kName, 10, browser.get());
    EXPECT_EQ(BrowserColumnWidth(kName, browser.get()), 10);
    EXPECT_EQ(browser->ColumnWidth(kName), 10) << "on screen as well";
    BrowserHideColumn(kFixed, browser.get());
    // Setting a width goes by source column, so the hidden Fixed can still be given 90. Reading it
    // goes by displayed column, where number 3 is now Done with 40; the 90 is seen once Fixed is
    // shown again.
    BrowserSetColumnWidth(kFixed, 90, browser.get());
    EXPECT_EQ(Data().ColumnWidth(kFixed), 90);
    EXPECT_EQ(BrowserColumnWidth(kFixed, browser.get()), 40) << "displayed column 3 is Done";
    EXPECT_EQ(BrowserVisibleColumnCount(browser.get()), 4);
    BrowserShowColumn(kFixed, browser.get());
    EXPECT_EQ(BrowserColumnWidth(kFixed, browser.get()), 90);
    // Column 0 stands for the row header.
    EXPECT_EQ(BrowserColumnWidth(0, browser.get()), Grid().RowHeaderWidth());

    const std::string title = "A rather long column title";
    // A negative width asks for the width of the title, and a justification of -1 becomes
    // alignment 2. The 0 before the grid makes the column read-only, while the 1 in the next call
    // leaves it writable.
    BrowserAddColumn(title, "", -1, -30, 0, browser.get(), kCellEdit);
    BrowserAddColumn("x", "", 1, 5, 1, browser.get(), kCellCheckBox);
    ASSERT_EQ(BrowserColumnCount(browser.get()), 7);
    EXPECT_EQ(BrowserGetColumnWidth(6, browser.get()), Grid().TextWidth(title));
    EXPECT_EQ(browser->CellStyle(1, 6).alignment, 2);
    EXPECT_TRUE(browser->CellStyle(1, 6).readOnly);
    // Unlike a later width change, adding a column raises a width that is too small, here from 5
    // to 10.
    EXPECT_EQ(BrowserGetColumnWidth(7, browser.get()), 10);
    EXPECT_EQ(browser->CellStyle(1, 7).control, platform::kGridCheckBox);
    EXPECT_FALSE(browser->CellStyle(1, 7).readOnly);

    BrowserFitColumnToText(kName, "wide enough", browser.get());
    // Exactly the text's width is set, without the extra 20 that the size to text command adds.
    EXPECT_EQ(BrowserColumnWidth(kName, browser.get()), Grid().TextWidth("wide enough"));

    // A reversed range, or one whose end is past column 7, removes nothing.
    BrowserRemoveColumns(3, 2, browser.get());
    BrowserRemoveColumns(1, 8, browser.get());
    EXPECT_EQ(BrowserColumnCount(browser.get()), 7);
    BrowserRemoveColumn(7, browser.get());
    EXPECT_EQ(BrowserColumnCount(browser.get()), 6);
    BrowserSetColumnTitles("Named", "kg", kDone, browser.get());
    EXPECT_EQ(Shown(0, kDone), "Named\nkg");
    BrowserRemoveAllColumns(browser.get());
    EXPECT_EQ(BrowserColumnCount(browser.get()), 0);
    EXPECT_EQ(BrowserVisibleColumnCount(browser.get()), 0);
}

TEST_F(BrowserFunctionsTest, GetFontGivesTheGridsStandardFont) {
    platform::LogicalFont font = Grid().StandardFont();
    font.height = -17;
    font.weight = 700;
    font.faceName = {'C', 'o', 'u', 'r', 'i', 'e', 'r'};
    browser->SetGridFont(font);
    // The point size of 8 must survive the call, so it is set to a known value here.
    TTextStyle style(-1, 8, 0);
    BrowserGetFont(&style, browser.get());
    EXPECT_EQ(style.logFont.height, Grid().StandardFont().height);
    EXPECT_EQ(style.logFont.weight, 700);
    EXPECT_STREQ(style.logFont.faceName.data(), "Courier");
    EXPECT_EQ(style.pointSize, 8) << "only the logical font is filled";
}

TEST_F(BrowserFunctionsTest, UpdateRowsReadsTheCountFromTheSource) {
    // The number passed in does not matter: 0 gives 30 rows and 500 gives 20, in both cases the
    // source's own count.
    for (int passed : {0, 500}) {
        SCOPED_TRACE(passed);
        source.rows = passed == 0 ? 30 : 20;
        EXPECT_EQ(BrowserUpdateRows(passed, browser.get()), 1);
        EXPECT_EQ(BrowserVisibleRowCount(browser.get()), source.rows);
        EXPECT_EQ(BrowserSourceRowCount(browser.get()), source.rows);
    }
    std::string text;
    Data().Sort(fake::kNumber, true, false);
    // After the sort both functions take the displayed row, so row 1 holds the smallest number.
    // Only the second is asked for row 0, where it gives the title and unit joined by a line
    // break.
    EXPECT_EQ(BrowserCellText(&text, 1, fake::kNumber, browser.get()), "9");
    EXPECT_EQ(BrowserGridCellText(&text, 1, fake::kNumber, browser.get()), "9");
    EXPECT_EQ(BrowserGridCellText(&text, 0, fake::kNumber, browser.get()), "Number\nm");

    browser->StartRedrawTracker();
    BrowserRedrawRow(2, browser.get());
    EXPECT_TRUE(browser->StopRedrawTracker()) << "a redraw was asked for while tracking";
    // Starting again forgets the earlier request, so stopping at once reports none.
    browser->StartRedrawTracker();
    EXPECT_FALSE(browser->StopRedrawTracker());
    EXPECT_EQ(BrowserInvalidate(browser.get()), 1);
}

} // namespace
