// The grid window on the fake source: counts and maps as the grid sees them, cell looks,
// stores of edits, column widths and the font-metric rescaling.
#include "results/browser_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "tests/results/browser_fixture.h"

namespace {

using fake::kDone;
using fake::kFixed;
using fake::kFruit;
using fake::kName;
using fake::kNumber;

// Runs TBrowserWnd over a fake source and checks what the grid shows, what reaches the source and
// how wide the columns get. Two tests build their own parent window, to try a grid with no source
// and a parent that is destroyed first; the others start from a fixture with a source and a grid
// in place. Row refreshes, refits and font rescaling take effect when the grid paints, so tests
// change the source or the font, let a paint run and then read the result. Displayed numbers and
// source numbers differ once something is hidden, and Data() maps between them.
constexpr int kReturn = 0x0D;

TEST(BrowserWithoutSource, ShowsOnlyHeadersAndStoresNothing) {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 400, 300};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    {
        TBrowserWnd browser(parent, {0, 0, 400, 300}, 1);
        for (const BrowserColumn& column : fake::Columns()) {
            browser.AddColumn(column);
        }
        platform::ProcessWindowEvents();
        EXPECT_EQ(browser.RowCount(), 0);
        EXPECT_EQ(browser.ColumnCount(), fake::kColumnCount);
        // A header is the title with the units on a second line and needs no source, while the
        // cells below it read as empty and refuse a store.
        EXPECT_EQ(platform::GridShownText(browser.Grid(), 0, kNumber), "Number\nm");
        EXPECT_EQ(browser.CellText(1, kName), "");
        EXPECT_FALSE(browser.StoreCell(1, kName, platform::GridCellStyle{}));
        BrowserCell cell;
        EXPECT_EQ(browser.GetCellAt(1, kName, &cell), 0);

        fake::FakeGridSource first;
        fake::FakeGridSource second;
        // Attaching works once: the first call returns 1, and the second leaves the first source
        // in place.
        EXPECT_EQ(browser.AttachSource(&first, 0), 1);
        browser.AttachSource(&second, 0);
        EXPECT_EQ(browser.Source(), &first);
    }
    platform::DestroyWindow(parent);
}

TEST(BrowserLifetime, AParentDestroyedFirstLeavesTheWindowObjectSafe) {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 300, 200};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    fake::FakeGridSource source;
    auto browser = std::make_unique<TBrowserWnd>(parent, platform::WindowRect{0, 0, 300, 200}, 2);
    browser->AttachSource(&source, 0);
    // Destroying the parent takes the grid's window with it. The object has to drop its handle
    // then, because its destructor still runs afterwards, in reset.
    platform::DestroyWindow(parent);
    EXPECT_EQ(browser->GetSafeHwnd(), nullptr);
    browser.reset();
}

TEST_F(BrowserTest, HiddenRowsAndColumnsLeaveTheMaps) {
    source.hidden[3] = true;
    source.hidden[7] = true;
    Paint(); // the refresh before the paint picks the hidden rows up

    // Hiding 2 of the 50 rows leaves 48, numbered without gaps: displayed row 3 is source row 4,
    // displayed row 48 is source row 50, and source row 8 moves up two places to 6. A hidden row
    // maps to 0.
    ASSERT_EQ(browser->RowCount(), 48);
    for (int row = 1; row <= 48; ++row) {
        ASSERT_EQ(Shown(row, 0), std::to_string(row));
    }
    const platform::ProbeRect last = platform::GridCellRect(Grid(), 48, kFixed);
    EXPECT_LT(last.top, last.bottom) << "row 48 is drawn";
    EXPECT_EQ(Shown(3, kFixed), "r4");
    EXPECT_EQ(Shown(48, kFixed), "r50");
    EXPECT_EQ(Data().DisplayedRowOf(3), 0);
    EXPECT_EQ(Data().DisplayedRowOf(7), 0);
    EXPECT_EQ(Data().DisplayedRowOf(8), 6);
    EXPECT_EQ(Data().SourceRowOf(6), 8);
    EXPECT_EQ(Data().SourceRowOf(60), 60) << "outside the rows the number stays";

    // The browser counts the shown columns, Data() the whole list. With kFixed hidden, its
    // displayed number passes to the next column, kDone, while kFixed itself maps to 0 and kFruit
    // moves down by one.
    ASSERT_EQ(Data().SetColumnHidden(kFixed, true), 1);
    EXPECT_EQ(browser->ColumnCount(), fake::kColumnCount - 1);
    EXPECT_EQ(Data().ColumnCount(), fake::kColumnCount);
    EXPECT_EQ(Shown(0, kFixed), "Done");
    EXPECT_EQ(Shown(1, kFixed), "0");
    EXPECT_EQ(Data().ColumnIndexOf(kFixed), kDone);
    EXPECT_EQ(Data().DisplayedColumnOf(kFixed), 0);
    EXPECT_EQ(Data().DisplayedColumnOf(kFruit), kFruit - 1);

    source.hidden[3] = false;
    Data().RefreshRows(false);
    EXPECT_EQ(browser->RowCount(), 49);
    EXPECT_EQ(Data().DisplayedRowOf(3), 3);
}

TEST_F(BrowserTest, CellLooksFollowTheSourceAndTheColumn) {
    const struct {
        const char* name;
        int row;
        int column;
        int value; // stored in the source; -1 none
        const char* text;
        const char* shown;
    } cases[] = {
        {"check box, no value, text 0", 1, kDone, -1, "0", "0"},
        {"check box, no value, empty text", 2, kDone, -1, "", "0"},
        {"check box, no value, text x", 3, kDone, -1, "x", "1"},
        {"check box value 1 beats the text", 4, kDone, 1, "", "1"},
        {"check box value 0 beats the text", 5, kDone, 0, "x", "0"},
        {"choice without value shows the text", 1, kFruit, -1, "free", "free"},
        {"choice value 2", 2, kFruit, 2, "", "apricot"},
        {"choice value 0 shows nothing", 3, kFruit, 0, "Apple", ""},
        {"choice value beyond the list", 4, kFruit, 4, "x", ""},
        {"edit text unchanged", 5, kName, -1, " spaced ", " spaced "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        source.texts[{c.row, c.column}] = c.text;
        // A case with -1 leaves the source without a value, so the cell falls back to its text; a
        // value that is present wins even when it is 0. Choice values count from 1, so 2 shows
        // apricot, and both 0 and 4 show nothing.
        if (c.value >= 0) {
            source.values[{c.row, c.column}] = c.value;
        }
        EXPECT_EQ(Shown(c.row, c.column), c.shown);
    }

    EXPECT_EQ(Shown(0, kNumber), "Number\nm");
    EXPECT_TRUE(browser->CellStyle(0, kNumber).wordWrap);
    EXPECT_EQ(Shown(0, kName), "Name") << "no units line";

    const platform::GridCellStyle number = browser->CellStyle(3, kNumber);
    EXPECT_EQ(number.alignment, 2);
    EXPECT_EQ(number.control, platform::kGridEdit);
    EXPECT_EQ(number.tooltip, "tip 3");
    EXPECT_EQ(browser->CellStyle(3, kFixed).control, platform::kGridStatic) << "read-only edit";
    EXPECT_TRUE(browser->CellStyle(3, kFixed).readOnly);
    EXPECT_EQ(browser->CellStyle(3, kDone).control, platform::kGridCheckBox);
    EXPECT_EQ(browser->CellStyle(3, kFruit).control, platform::kGridChoice);

    const platform::GridCellStyle red = browser->CellStyle(5, kName);
    EXPECT_TRUE(red.background.given);
    EXPECT_EQ(red.background.red, 0xFF);
    EXPECT_EQ(red.background.blue, 0);
    EXPECT_FALSE(red.text.given);
    const platform::GridCellStyle blue = browser->CellStyle(6, kName);
    EXPECT_TRUE(blue.text.given);
    EXPECT_EQ(blue.text.blue, 0xFF);
    EXPECT_FALSE(browser->CellStyle(7, kName).background.given);
}

// Typed text is matched without regard to case, and a whole item beats a prefix. So "ap" takes
// item 3, "Ap", although it also begins item 2, "apricot"; "apr" becomes "apricot" with value 2;
// "pear" matches nothing and is stored as typed with -1.
TEST_F(BrowserTest, StoredEditsGoThroughTheChoicesAndSkipUnchangedCells) {
    const struct {
        const char* name;
        int row;
        int column;
        const char* typed;
        const char* stored;
        int value;
        int setCells;
    } cases[] = {
        {"a whole item beats an earlier prefix", 1, kFruit, "ap", "Ap", 3, 1},
        {"a prefix takes the item's spelling", 2, kFruit, "apr", "apricot", 2, 1},
        {"a whole item in another case", 3, kFruit, "APRICOT", "apricot", 2, 1},
        {"no item: the text as typed", 4, kFruit, "pear", "pear", -1, 1},
        {"check box takes the number", 2, kDone, "1", "1", 1, 1},
        {"the same text on a plain cell", 1, kName, "alpha", "alpha", -1, 0},
        {"the same text on a coloured cell", 5, kName, "alpha", "alpha", -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = source.setCellCount;
        EXPECT_TRUE(Grid().PasteBlock(c.row, c.column, {1, 1, {{c.typed}}}));
        EXPECT_EQ(source.setCellCount - before, c.setCells);
        EXPECT_EQ((source.texts[{c.row, c.column}]), c.stored);
        // An unchanged plain cell is not sent to the source, so there is no new value to compare.
        // The coloured cell is sent even with the same text.
        if (c.setCells > 0) {
            EXPECT_EQ((source.values[{c.row, c.column}]), c.value);
        }
    }
    EXPECT_FALSE(Grid().PasteBlock(1, kFixed, {1, 1, {{"no"}}})) << "read-only";
    EXPECT_EQ((source.texts[{1, kFixed}]), "r1");

    // Typed into the open editor as a person does.
    const platform::ProbeRect cell = platform::GridCellRect(Grid(), 7, kFruit);
    platform::SendGridMouse(Grid(), platform::ProbeMouse::kDoubleClick,
                            platform::ProbeButton::kLeft, (cell.left + cell.right) / 2,
                            (cell.top + cell.bottom) / 2);
    ASSERT_EQ(platform::GridOpenEditor(Grid()).kind, "choice");
    platform::SendGridText(Grid(), "ap");
    platform::SendGridKey(Grid(), kReturn);
    EXPECT_EQ((source.texts[{7, kFruit}]), "Ap");
    EXPECT_EQ(Shown(7, kFruit), "Ap");
}

TEST_F(BrowserTest, RefusedStoresFailOnlyDuringABulkChange) {
    source.refuseStores = true;
    // Both pastes reach the source and are refused, as the count of 2 shows. What differs is the
    // report: PasteBlock returns false only during the bulk change.
    EXPECT_TRUE(Grid().PasteBlock(1, kName, {1, 1, {{"new"}}}));
    browser->SetBulkChange(true);
    EXPECT_FALSE(Grid().PasteBlock(1, kName, {1, 1, {{"newer"}}}));
    browser->SetBulkChange(false);
    EXPECT_EQ(source.setCellCount, 2);
}

TEST_F(BrowserTest, AddedColumnsTakeTheirTitlesWidthAndAtLeastTen) {
    const std::string title = "A rather long column title";
    const int titleWidth = Grid().TextWidth(title);
    ASSERT_GT(titleWidth, 30);
    // A negative width asks for at least that much, or the title's width if larger: -30 gives way
    // to the long title, while -300 becomes 300 under the short title "x". The positive width 5 is
    // raised to the minimum of 10.
    browser->AddColumn(BrowserColumn(title, "", "", 0, 0, kCellEdit, -30));
    EXPECT_EQ(Data().ColumnWidth(6), titleWidth);
    browser->AddColumn(BrowserColumn("x", "", "", 0, 0, kCellEdit, -300));
    EXPECT_EQ(Data().ColumnWidth(7), 300);
    EXPECT_EQ(browser->AddColumn(BrowserColumn("y", "", "", 0, 0, kCellEdit, 5)), 8);
    EXPECT_EQ(Data().ColumnWidth(8), 10);
    EXPECT_EQ(browser->ColumnWidth(8), 10);

    // The return value is the number of columns left, and a range that does not fit removes
    // nothing: 7 to 12 and the reversed 3 to 2 leave 8, while 6 to 8 brings the list back to the
    // fixture's 5.
    EXPECT_EQ(Data().RemoveColumns(7, 12), 8) << "a last beyond the list removes nothing";
    EXPECT_EQ(Data().RemoveColumns(3, 2), 8);
    EXPECT_EQ(Data().RemoveColumns(6, 8), 5);
    EXPECT_EQ(browser->ColumnCount(), 5);
}

TEST_F(BrowserTest, AnIdenticalColumnRecordRedrawsNothing) {
    BrowserColumn column;
    ASSERT_EQ(Data().GetColumn(kName, &column), 1);
    ASSERT_EQ(CellReadsOnNextEvents(), 0) << "the fixture is at rest";
    // The choices are left out of the comparison, so a record that differs only there counts as
    // identical and causes no cell reads. A new width does cause them.
    column.choices.InsertAt(1, "not compared");
    EXPECT_EQ(Data().SetColumn(kName, column, true), 1);
    EXPECT_EQ(CellReadsOnNextEvents(), 0);

    column.width = 120;
    EXPECT_EQ(Data().SetColumn(kName, column, true), 1);
    EXPECT_GT(CellReadsOnNextEvents(), 0);
    EXPECT_EQ(browser->ColumnWidth(kName), 120);
    EXPECT_EQ(Data().SetColumn(9, column, true), 0);
    EXPECT_EQ(Data().GetColumn(0, &column), 0);
}

TEST_F(BrowserTest, ColumnWidthsFromTheGrid) {
    // Works out the fitted width by hand: the widest of the title and the row texts, at least 10,
    // to which the checks add 20. Passing -1 as the width asks the grid for this fit.
    int widest = std::max(10, Grid().TextWidth("Fixed"));
    for (int row = 1; row <= fake::kRows; ++row) {
        widest = std::max(widest, Grid().TextWidth("r" + std::to_string(row)));
    }
    browser->SetDisplayedColumnWidth(kFixed, -1);
    EXPECT_EQ(Data().ColumnWidth(kFixed), widest + 20);
    EXPECT_EQ(browser->SizeToTextWidth(kFixed), widest + 20);

    browser->SetDisplayedColumnWidth(kFixed, 9);
    EXPECT_EQ(Data().ColumnWidth(kFixed), widest + 20) << "below 10 is ignored";
    browser->SetDisplayedColumnWidth(kFixed, 44);
    EXPECT_EQ(Data().ColumnWidth(kFixed), 44);

    // The browser's ColumnWidth goes by displayed number and the one in Data() by place in the
    // full list, so after hiding, the same number means kDone to the first and kFixed to the
    // second.
    Data().SetColumnHidden(kFixed, true);
    EXPECT_EQ(browser->ColumnWidth(kFixed), 40) << "the next shown column";
    EXPECT_EQ(Data().ColumnWidth(kFixed), 44) << "the record keeps its width";
}

// A grid that notes, after each of its paints, the rows it drew and the width it drew one
// column at.
class TPaintNotingBrowser final : public TBrowserWnd {
public:
    TPaintNotingBrowser(platform::Window* parent, int column)
        : TBrowserWnd(parent, {0, 0, 900, 1300}, 7), column(column) {}
    void ScreenPaintEnded() override {
        TBrowserWnd::ScreenPaintEnded();
        const platform::ProbeRect drawn = platform::GridCellRect(Grid(), 0, column);
        paints.push_back({Data().DisplayedRows(), drawn.right - drawn.left});
    }
    struct Drawn {
        int rows;
        int width;
    };
    std::vector<Drawn> paints;

private:
    int column;
};

// A grid whose name column fits its texts, made with no rows in a parent, noting its paints.
class FittedGridTest : public BrowserTest {
protected:
    // The source is emptied before the grid is made, so the first fit sees only the title. The
    // closing assert makes sure the column starts too narrow for the names; otherwise later checks
    // could pass without a refit. The noting pointer does not own the grid and is valid only while
    // browser holds it.
    void MakeNotingGrid(platform::Window* in) {
        source.rows = 0;
        auto made = std::make_unique<TPaintNotingBrowser>(in, kName);
        noting = made.get();
        Install(std::move(made));
        BrowserFitColumnToContents(kName, browser.get());
        platform::ProcessWindowEvents();
        ASSERT_LT(Data().ColumnWidth(kName), Grid().TextWidth("a name wider than its title"));
    }
    // New results: the rows, every name with the text appended.
    void ResultsCome(const std::string& appended) {
        for (int row = 1; row <= fake::kRows; ++row) {
            source.texts[{row, kName}] += appended;
        }
        source.rows = fake::kRows;
        noting->paints.clear();
    }
    // Looks at each recorded paint, not just the last, so a first paint in the old width fails
    // even if a second one corrects it.
    void ExpectEveryPaintDrawsTheNamesWhole() {
        ASSERT_FALSE(noting->paints.empty()) << "not drawn";
        int widest = Grid().TextWidth("Name");
        for (int row = 1; row <= fake::kRows; ++row) {
            widest = std::max(widest, Grid().TextWidth(source.texts[{row, kName}]));
        }
        for (const TPaintNotingBrowser::Drawn& paint : noting->paints) {
            EXPECT_EQ(paint.rows, fake::kRows);
            EXPECT_GT(paint.width, widest);
        }
    }
    TPaintNotingBrowser* noting = nullptr;
};

// Rows that reach a grid fitted to its texts, drawn by the paint that finds them: that very
// paint draws every cell whole, not in the width the titles alone had, as does a later change
// of texts with the rows kept.
TEST_F(FittedGridTest, ThePaintThatFindsNewRowsDrawsThemWhole) {
    ASSERT_NO_FATAL_FAILURE(MakeNotingGrid(parent));
    ResultsCome(" a name wider than its title");
    Paint();
    ExpectEveryPaintDrawsTheNamesWhole();

    ResultsCome(" and wider still");
    // The row count is the same as before, so the grid is asked outright to refit at its next
    // paint.
    browser->RefitColumnsWhenDrawn();
    Paint();
    ExpectEveryPaintDrawsTheNamesWhole();
}

// A grid in a window not shown yet, whose view is made when it first shows: the rows that came
// while it was hidden are drawn whole from its first paint on.
TEST_F(FittedGridTest, AGridFirstShownAfterTheRowsCameDrawsThemWhole) {
    platform::WindowCreation creation;
    // No visible style is set, so the window starts hidden and the redraw requested below must not
    // lead to a paint.
    creation.rect = {0, 0, 900, 1300};
    platform::Window* hidden = platform::CreateWindowOfClass(creation);
    ASSERT_NO_FATAL_FAILURE(MakeNotingGrid(hidden));
    ResultsCome(" a name wider than its title");
    browser->RefitColumnsWhenDrawn();
    browser->RedrawWindow();
    platform::ProcessWindowEvents();
    EXPECT_TRUE(noting->paints.empty()) << "drawn while hidden";
    hidden->Show(platform::kSwShow);
    platform::ProcessWindowEvents();
    ExpectEveryPaintDrawsTheNamesWhole();
    // This grid sits in the local window, not the fixture's parent, so it is released before that
    // window is destroyed.
    browser.reset();
    platform::DestroyWindow(hidden);
}

std::vector<int> Widths(const TBrowserData& data) {
    std::vector<int> widths;
    for (int i = 1; i <= data.ColumnCount(); ++i) {
        widths.push_back(data.ColumnWidth(i));
    }
    return widths;
}

TEST_F(BrowserTest, ColumnWidthsFollowTheFontsAverageWidthAtTheNextPaint) {
    const std::vector<int> given{60, 80, 50, 40, 70};
    EXPECT_EQ(Widths(Data()), given) << "the first paint only records the metrics";

    const platform::GridFontMetrics before = Grid().FontMetrics(platform::GridOutput::kScreen);
    platform::LogicalFont font = Grid().StandardFont();
    font.height *= 2;
    browser->SetGridFont(font);
    platform::ProcessWindowEvents();
    const platform::GridFontMetrics after = Grid().FontMetrics(platform::GridOutput::kScreen);
    ASSERT_NE(after.averageWidth, before.averageWidth);
    std::vector<int> expected;
    // Each width grows by the ratio of the average character widths and is rounded once at the
    // end: if the average went from 6 to 13, a width of 60 would become 130 and 50 would become
    // 108.
    for (int width : given) {
        expected.push_back(
            int(std::lround(double(width) * after.averageWidth / before.averageWidth)));
    }
    EXPECT_EQ(Widths(Data()), expected);
    EXPECT_NEAR(double(after.averageWidth) / before.averageWidth, 2.0, 0.35);

    // The printer's pair is its own: its first use records, the screen's stays.
    browser->BeforePaint(platform::GridOutput::kPrinter);
    browser->BeforePaint(platform::GridOutput::kPrinter);
    Paint();
    EXPECT_EQ(Widths(Data()), expected);
    EXPECT_EQ(browser->ColumnWidth(kNumber), expected[0]);

    // Pages at resolutions other than the first printer's change the printer's pair; the
    // widths are the screen's, which each page scales to its resolution.
    std::vector<int> printerHeights;
    for (const int dpi : {150, 300}) {
        platform::PrinterImageDevice page(1240, 1754, dpi);
        EXPECT_GT(Grid().PageCount(page, {0, 0, 1240, 1754}), 0);
        printerHeights.push_back(Grid().FontMetrics(platform::GridOutput::kPrinter).height);
    }
    // Confirms that the printer's metrics did change between the two pages: a height of 20 at 150
    // dpi would have to exceed 30 at 300. Without that, the unchanged widths below would prove
    // nothing.
    EXPECT_GT(printerHeights[1], 3 * printerHeights[0] / 2);
    Paint();
    EXPECT_EQ(Widths(Data()), expected);
}

} // namespace
