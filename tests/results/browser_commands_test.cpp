// The grid window's commands on the fake source: zoom steps, hiding and showing columns,
// sizing to text, Fill with its undo rules, copy with header lines and tiled paste.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/keys.h"
#include "tests/results/browser_fixture.h"
#include "platform/state_probe.h"

namespace {

using fake::kDone;
using fake::kFixed;
using fake::kFruit;
using fake::kName;
using fake::kNumber;
using platform::GridRange;
using platform::GridRangeKind;

// Runs the grid's commands, by direct call and by numeric id, and checks both the query that
// offers a command and the effect of running it. A test makes a selection in displayed
// coordinates, asks the matching query, runs the command, then compares the source's stored texts
// or the model's column state. The fixture builds a new source, parent window and grid for each
// test, so steps build on one another within a test but not across tests. The clipboard, the
// simulated keys and the queued message answers belong to the platform layer, not to the fixture.
constexpr int kShift = 0x10;

// Selections use displayed rows and columns while Text reads the source by its own numbers. The
// two agree only while the grid is unsorted and no earlier column is hidden.
class BrowserCommandsTest : public BrowserTest {
protected:
    // A column range still carries rows, here from 1 to the displayed row count. Hiding a column
    // shifts the numbers of those to its right.
    bool SelectColumns(int first, int last) {
        return Grid().Select({GridRangeKind::kColumns, 1, first, Data().DisplayedRows(), last});
    }
    bool SelectCells(int top, int left, int bottom, int right) {
        return Grid().Select({GridRangeKind::kCells, top, left, bottom, right});
    }
    std::string Text(int row, int column) { return source.texts[{row, column}]; }
};

TEST_F(BrowserCommandsTest, ZoomStepsByATenthUpTo200AndDownTo50) {
    // Each step multiplies by 1.1 and drops the fraction: 146 gives 160.6, so 160. The limit is
    // tested before the step, not after it, so 193 may still step to 212 and only then does the
    // query turn false.
    std::vector<int> zooms;
    while (browser->CanZoomIn()) {
        browser->ZoomIn();
        zooms.push_back(Grid().Zoom());
    }
    EXPECT_EQ(zooms, (std::vector<int>{110, 121, 133, 146, 160, 176, 193, 212}));
    ASSERT_TRUE(Grid().SetZoom(190));
    browser->ZoomIn();
    EXPECT_EQ(Grid().Zoom(), 209);
    browser->ZoomIn();
    EXPECT_EQ(Grid().Zoom(), 209) << "refused above 200";
    // One step down lands exactly on the lower limit, 55 / 1.1 = 50, where the query refuses the
    // next step.
    ASSERT_TRUE(Grid().SetZoom(55));
    browser->ZoomOut();
    EXPECT_EQ(Grid().Zoom(), 50);
    EXPECT_FALSE(browser->CanZoomOut());
}

TEST_F(BrowserCommandsTest, ShowBringsBackTheHiddenColumnsBetweenTheSelectedOnes) {
    Data().SetColumnHidden(kName, true);
    Data().SetColumnHidden(kDone, true);
    ASSERT_EQ(browser->ColumnCount(), 3);
    // With Name and Done hidden, displayed columns 1 to 3 are Number, Fixed and Fruit, so both
    // hidden columns lie inside the selection and both return.
    ASSERT_TRUE(SelectColumns(1, 3));
    EXPECT_TRUE(browser->CanShowColumns());
    browser->ShowColumns();
    EXPECT_EQ(browser->ColumnCount(), 5);

    Data().SetColumnHidden(kName, true);
    Data().SetColumnHidden(kDone, true);
    // Done lies to the right of Fixed, outside this selection, so only Name comes back. A
    // displayed number of 0 means that the column is still hidden.
    ASSERT_TRUE(SelectColumns(1, 2)); // Number and Fixed
    browser->ShowColumns();
    EXPECT_EQ(browser->ColumnCount(), 4);
    EXPECT_EQ(Data().DisplayedColumnOf(kName), 2);
    EXPECT_EQ(Data().DisplayedColumnOf(kDone), 0);

    ASSERT_TRUE(SelectColumns(1, 2));
    EXPECT_FALSE(browser->CanShowColumns()) << "no gap";
    ASSERT_TRUE(browser->CanHideColumns());
    // Hiding takes Number and Name away and drops the selection with them, as its columns are no
    // longer displayed. The cell selection made next shows that hiding needs whole columns.
    browser->HideColumns();
    EXPECT_EQ(browser->ColumnCount(), 2);
    EXPECT_EQ(Grid().Selection().kind, GridRangeKind::kNone);
    ASSERT_TRUE(SelectCells(1, 1, 2, 2));
    EXPECT_FALSE(browser->CanHideColumns());
    browser->ShowAllColumns();
    EXPECT_EQ(browser->ColumnCount(), 5);
}

TEST_F(BrowserCommandsTest, SizeToTextTakesTheWidestTextPlusTwenty) {
    source.texts[{9, kName}] = "a considerably longer name";
    // The title counts as well as the cells, so the expected width takes the wider of the two
    // before adding 20.
    const int widest = std::max(Grid().TextWidth("Name"), Grid().TextWidth(Text(9, kName)));
    ASSERT_TRUE(SelectCells(1, kName, 1, kName));
    EXPECT_FALSE(browser->CanSizeColumnsToText()) << "whole columns only";
    ASSERT_TRUE(SelectColumns(kName, kName));
    ASSERT_TRUE(browser->CanSizeColumnsToText());
    browser->SizeColumnsToText();
    EXPECT_EQ(Data().ColumnWidth(kName), widest + 20);
    EXPECT_EQ(browser->ColumnWidth(kName), widest + 20);
}

TEST_F(BrowserCommandsTest, FillDownIsOneUndoStepOnlyOnAnUnsortedCompleteGrid) {
    Grid().SetUndoRecording(true);
    // Row 2 is the origin and rows 3 to 5 are the targets, in both columns. One undo must restore
    // all six cells, after which nothing is left to undo.
    ASSERT_TRUE(SelectCells(2, kNumber, 5, kName));
    ASSERT_TRUE(browser->CanFill(true));
    EXPECT_TRUE(browser->CanFill(false));
    ASSERT_TRUE(browser->FillDown());
    for (int row = 3; row <= 5; ++row) {
        EXPECT_EQ(Text(row, kNumber), "9");
        EXPECT_EQ(Text(row, kName), fake::NameOf(2));
    }
    ASSERT_TRUE(browser->Undo());
    for (int row = 3; row <= 5; ++row) {
        EXPECT_EQ(Text(row, kNumber), fake::NumberOf(row));
        EXPECT_EQ(Text(row, kName), fake::NameOf(row));
    }
    EXPECT_FALSE(Grid().CanUndo()) << "one step";

    Data().Sort(kFixed, true, false); // r1, r10, r11, ...
    // Displayed rows 1 to 3 are source rows 1, 10 and 11 in text order, so the name of source row
    // 1 must land in source row 10. No undo step is kept for this fill, yet recording is still on
    // afterwards.
    ASSERT_TRUE(SelectCells(1, kName, 3, kName));
    ASSERT_TRUE(browser->FillDown());
    EXPECT_EQ(Text(10, kName), fake::NameOf(1));
    EXPECT_FALSE(Grid().CanUndo()) << "a sorted grid's fill cannot be undone";
    EXPECT_TRUE(Grid().UndoRecording());

    ASSERT_TRUE(SelectCells(4, kName, 4, kFruit));
    EXPECT_FALSE(browser->CanFill(true)) << "one row";
    // Filling to the right starts from Number and would write Name and Fixed; the read-only Fixed
    // column rules out the whole fill.
    ASSERT_TRUE(SelectCells(4, kNumber, 4, kFixed));
    EXPECT_FALSE(browser->CanFill(false)) << "a read-only target";

    Data().Unsort();
    source.refuseStores = true;
    const int before = source.setCellCount;
    // There are three target rows, 7 to 9, but only one store is attempted. A failed fill must
    // still end its bulk change and release the update lock, or the grid would stay frozen for
    // later work.
    ASSERT_TRUE(SelectCells(6, kName, 9, kName));
    EXPECT_FALSE(browser->FillDown());
    EXPECT_EQ(source.setCellCount - before, 1) << "the first refusal ends the fill";
    EXPECT_EQ(browser->BulkChange(), 0);
    EXPECT_FALSE(Grid().IsUpdateLocked());
}

TEST_F(BrowserCommandsTest, CopyWithShiftWritesTheHeaderLinesFirst) {
    // Hiding Fixed makes Done displayed column 3. The copied block follows the displayed columns,
    // so the hidden one leaves no empty field.
    Data().SetColumnHidden(kFixed, true);
    ASSERT_TRUE(SelectCells(1, 1, 2, 3)); // Number, Name, Done
    platform::SetKeyDownForTest(kShift, true);
    ASSERT_TRUE(browser->Copy());
    std::string text;
    ASSERT_TRUE(platform::GetClipboardText(&text));
    // Two header lines are in use, titles then units. Number has the unit m and the other two have
    // none, which leaves only their tabs in the second line.
    EXPECT_EQ(text, "Number\tName\tDone\r\nm\t\t\r\n100\talpha\t0\r\n9\tcharlie\t0\r\n");

    platform::SetKeyDownForTest(kShift, false);
    ASSERT_TRUE(browser->Copy());
    ASSERT_TRUE(platform::GetClipboardText(&text));
    EXPECT_EQ(text, "100\talpha\t0\r\n9\tcharlie\t0\r\n");
}

TEST_F(BrowserCommandsTest, PasteTilesTheBlockOrSaysWhyNot) {
    // Six editable columns are added after the original five, giving columns 6 to 11.
    for (int i = 0; i < 6; ++i) {
        browser->AddColumn(BrowserColumn("e" + std::to_string(i), "", "", 0, 0, kCellEdit, 30));
    }
    ASSERT_EQ(platform::SetClipboardText("a\tb\tc\r\nd\te\tf\r\n"), 0);
    // The clipboard block is 2 rows by 3 columns and the selection 4 by 6, so it fits twice each
    // way and is pasted four times.
    ASSERT_TRUE(SelectCells(1, 6, 4, 11));
    ASSERT_TRUE(browser->CanPaste());
    ASSERT_TRUE(browser->Paste());
    const char* expected[4][6] = {{"a", "b", "c", "a", "b", "c"},
                                  {"d", "e", "f", "d", "e", "f"},
                                  {"a", "b", "c", "a", "b", "c"},
                                  {"d", "e", "f", "d", "e", "f"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(Text(r + 1, c + 6), expected[r][c]) << r << "," << c;
        }
    }

    // The store count is taken before the refusals, so a paste that wrote some cells before giving
    // up would show at the end.
    const int stores = source.setCellCount;
    const struct {
        const char* name;
        GridRange selection;
        const char* message;
    } refusals[] = {
        {"a selection that is no multiple",
         {GridRangeKind::kCells, 1, 6, 4, 10},
         "The clipboard and the selected range are not the same size. \nChoose a single cell or "
         "an equivalent range."},
        {"past the last row", {GridRangeKind::kCells, 50, 6, 50, 6}, "Can not paste out of range"},
        {"over a read-only cell",
         {GridRangeKind::kCells, 1, kFixed, 1, kFixed},
         "The destination range includes read-only cells"},
    };
    // Five columns are no multiple of three. A single cell stands for the whole block from there:
    // at row 50 it needs row 51, and from Fixed it covers read-only cells. The queued answer
    // closes the message box, and an empty queue afterwards proves that the box was shown.
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Grid().Select(c.selection));
        platform::QueueMessageAnswer(1);
        EXPECT_FALSE(browser->Paste());
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(platform::LastModalText(), c.message);
    }
    EXPECT_EQ(source.setCellCount, stores) << "nothing changed";
}

TEST_F(BrowserCommandsTest, CommandsByIdFollowTheirQueries) {
    browser->SetBrowserRowSorting(true, true);
    // Starts as true so that the query has to write false even for a command it refuses.
    bool checked = true;
    EXPECT_FALSE(browser->CommandEnabled(34905, &checked)) << "no clicked column";
    EXPECT_FALSE(checked);
    // A right press on header row 0 records the clicked column that the sort commands act on.
    // Running one clears the record, which is why the press is repeated below.
    browser->OnRightPress(0, kNumber);
    ASSERT_TRUE(browser->CommandEnabled(34905, &checked));
    EXPECT_FALSE(checked);
    ASSERT_TRUE(browser->RunCommand(34906));
    EXPECT_FALSE(Data().Ascending());
    EXPECT_EQ(Data().clickedColumn, -1) << "the record is cleared";
    browser->OnRightPress(0, kNumber);
    browser->CommandEnabled(34906, &checked);
    EXPECT_TRUE(checked) << "sorted descending by the clicked column";
    EXPECT_TRUE(browser->RunCommand(34907));
    EXPECT_FALSE(Data().Sorted());
    EXPECT_FALSE(browser->RunCommand(34907)) << "not sorted any more";

    EXPECT_TRUE(browser->CommandEnabled(34902, &checked));
    ASSERT_TRUE(browser->RunCommand(32776));
    EXPECT_EQ(Grid().Zoom(), 110);
    ASSERT_TRUE(browser->RunCommand(32778));
    EXPECT_EQ(Grid().Zoom(), 100);
    EXPECT_FALSE(browser->RunCommand(57635)) << "Cut is never offered";
}

TEST_F(BrowserCommandsTest, FreezeTakesLeadingColumnsAndLeavesOneToScroll) {
    constexpr int kFreeze = 34903;
    constexpr int kUnfreeze = 34904;
    bool checked = false;
    struct Case {
        const char* name;
        int first, last;
        bool enabled;
    };
    // Freezing needs whole columns that start at column 1 and leave at least one of the five
    // outside to scroll.
    for (const Case& c : {Case{"leading two", 1, 2, true}, Case{"not from column 1", 2, 3, false},
                          Case{"every column", 1, 5, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SelectColumns(c.first, c.last));
        EXPECT_EQ(browser->CommandEnabled(kFreeze, &checked), c.enabled);
    }
    SelectCells(1, 1, 1, 1);
    EXPECT_FALSE(browser->CommandEnabled(kFreeze, &checked)) << "cells are no columns";
    EXPECT_FALSE(browser->CommandEnabled(kUnfreeze, &checked));

    SelectColumns(1, 2);
    ASSERT_TRUE(browser->RunCommand(kFreeze));
    EXPECT_EQ(Grid().FrozenCount(), 2);
    ASSERT_TRUE(browser->RunCommand(kUnfreeze));
    EXPECT_EQ(Grid().FrozenCount(), 0);
}

TEST_F(BrowserCommandsTest, CellCommandReachesTheSourceRowOfTheOneSelectedCell) {
    constexpr int kCellCommand = 34912;
    // The smallest number, 9, belongs to source row 2, so the command must hand over row 2 rather
    // than the displayed row 1.
    Data().Sort(kNumber, true, true); // displayed row 1 is source row 2 ("9")
    SelectCells(1, kName, 2, kName);
    EXPECT_FALSE(browser->RunCommand(kCellCommand)) << "two cells";
    SelectCells(1, kName, 1, kName);
    ASSERT_TRUE(browser->RunCommand(kCellCommand));
    ASSERT_EQ(source.cellCommands.size(), 1u);
    EXPECT_EQ(source.cellCommands[0], std::make_pair(2, int(kName)));
}

TEST_F(BrowserCommandsTest, EraseClearsOneWritableCell) {
    constexpr int kErase = 57632;
    bool checked = false;
    SelectCells(3, kFixed, 3, kFixed);
    EXPECT_FALSE(browser->CommandEnabled(kErase, &checked)) << "read-only";
    SelectCells(3, kName, 4, kName);
    EXPECT_FALSE(browser->CommandEnabled(kErase, &checked)) << "two cells";
    SelectCells(3, kName, 3, kName);
    // Erasing stores an empty text in the source; row 4 is checked to show that its neighbour
    // keeps its name.
    ASSERT_TRUE(browser->RunCommand(kErase));
    EXPECT_EQ(Text(3, kName), "");
    EXPECT_EQ(Text(4, kName), fake::NameOf(4));
}

} // namespace
