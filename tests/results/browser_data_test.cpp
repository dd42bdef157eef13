// The table model on the fake source: row order by one or two keys, the totals row, re-sorts
// on refresh, unsorting and the header lines used.
#include "results/browser_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/string_utils.h"
#include "tests/results/browser_fixture.h"

namespace {

using fake::kFixed;
using fake::kName;
using fake::kNumber;

// Sorts the fake source's rows through the table model and reads the result back as the texts the
// grid shows, so the model's order and the display are checked together. Sorting takes displayed
// column numbers, while the current and previous sort columns are reported by source number, with
// 0 for none. Changes to the source reach the model through a row refresh or a repaint, which also
// has to restore the sort order.
double Number(const std::string& text) {
    return std::stod(text);
}

class BrowserSortTest : public BrowserTest {
protected:
    // Displayed rows 1..n hold the numbers in ascending (descending) numeric order.
    bool NumbersOrdered(int n, bool ascending) {
        // Compares neighbours only, so equal numbers pass and fewer than two rows count as
        // ordered. The cells must hold numbers, since the conversion throws on other text. Pass 49
        // to leave a totals row in last place out of the check.
        for (int row = 2; row <= n; ++row) {
            const double a = Number(Shown(row - 1, kNumber));
            const double b = Number(Shown(row, kNumber));
            if (ascending ? a > b : a < b) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(BrowserSortTest, NumbersSortAsNumbersAndTheEarlierKeyBreaksTies) {
    Data().Sort(kNumber, true, false);
    EXPECT_EQ(Data().SortColumn(), kNumber);
    const std::vector<std::string> numbers = ShownColumn(kNumber);
    ASSERT_EQ(numbers.size(), 50u);
    // Text order would put 10 and 100 before 9, so this start shows a numeric comparison.
    EXPECT_EQ(std::vector<std::string>(numbers.begin(), numbers.begin() + 3),
              (std::vector<std::string>{"9", "10", "100"}));
    EXPECT_TRUE(NumbersOrdered(50, true));
    for (int row = 1; row <= 50; ++row) {
        ASSERT_EQ(Shown(row, 0), std::to_string(row)) << "row numbers run down the screen";
    }

    // The number sort becomes the second key, so rows with equal names must keep their numbers
    // rising.
    Data().Sort(kName, true, false);
    EXPECT_EQ(Data().PreviousSortColumn(), kNumber);
    for (int row = 2; row <= 50; ++row) {
        const std::string above = Shown(row - 1, kName);
        const std::string here = Shown(row, kName);
        ASSERT_LE(CompareText(above, here, false), 0);
        if (above == here) {
            ASSERT_LT(Number(Shown(row - 1, kNumber)), Number(Shown(row, kNumber)))
                << "equal names in number order at row " << row;
        }
    }

    // This call also uses up the repaint still pending from the sorts above. Without it the next
    // count would include those reads and not show that repeating a sort does nothing.
    EXPECT_EQ(CellReadsOnNextEvents() > 0, true);
    Data().Sort(kName, true, false);
    EXPECT_EQ(CellReadsOnNextEvents(), 0) << "the same sort redraws nothing";

    Data().Unsort();
    EXPECT_EQ(Data().SortColumn(), 0);
    EXPECT_EQ(Data().PreviousSortColumn(), 0);
    EXPECT_EQ(Shown(1, kFixed), "r1");
    EXPECT_EQ(Shown(50, kFixed), "r50");
}

TEST_F(BrowserSortTest, AWordInANumberColumnSortsItAsText) {
    // One text that is no number switches the whole column to text comparison, giving 10, 100, 9,
    // word.
    source.texts[{4, kNumber}] = "word";
    Data().Sort(kNumber, true, false);
    const std::vector<std::string> numbers = ShownColumn(kNumber);
    const auto at = [&](const char* text) {
        return std::find(numbers.begin(), numbers.end(), text) - numbers.begin();
    };
    EXPECT_LT(at("10"), at("100"));
    EXPECT_LT(at("100"), at("9"));
    EXPECT_LT(at("9"), at("word"));
}

TEST_F(BrowserSortTest, RefreshWhileSortedSortsAgain) {
    Data().Sort(kNumber, false, false);
    EXPECT_EQ(Shown(1, kNumber), "99999");
    source.texts[{4, kNumber}] = "123456";
    // With the row count unchanged, an unforced refresh returns 0; the forced one returns 1 and
    // sorts the new value, 123456, above 99999.
    EXPECT_EQ(Data().RefreshRows(false), 0) << "no row changed";
    EXPECT_EQ(Data().RefreshRows(true), 1);
    EXPECT_EQ(Shown(1, kNumber), "123456");
    EXPECT_TRUE(NumbersOrdered(50, false));

    // Hiding source row 4 takes the largest value away. The repaint alone notices the changed row
    // set, and the remaining 49 rows stay sorted.
    source.hidden[4] = true;
    Paint();
    EXPECT_EQ(browser->RowCount(), 49);
    EXPECT_EQ(Shown(1, kNumber), "99999");
    EXPECT_TRUE(NumbersOrdered(49, false));
}

TEST_F(BrowserSortTest, TheTotalsRowStaysLastUnlessItSortsOrIsHidden) {
    browser->SetBrowserRowSorting(true, false);
    // The totals row is the last of 50 and is held out of the sort, which leaves 49 rows to move
    // in either direction.
    EXPECT_EQ(Data().SortableRows(), 49);
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        Data().Sort(kNumber, ascending, false);
        EXPECT_EQ(Shown(50, kName), "Total");
        EXPECT_TRUE(NumbersOrdered(49, ascending));
    }

    // With the totals row allowed to sort, a descending order brings it to the top and all 50 rows
    // take part.
    browser->SetBrowserRowSorting(true, true);
    Data().Sort(kNumber, false, true);
    EXPECT_EQ(Shown(1, kName), "Total");
    EXPECT_TRUE(NumbersOrdered(50, false));

    browser->SetBrowserRowSorting(true, false);
    Data().Unsort();
    // Once the totals row itself is hidden, no other row may be held back in its place: 49 rows
    // are shown and all 49 sort, down to the smallest, 9.
    source.hidden[50] = true;
    Paint();
    EXPECT_EQ(Data().SortableRows(), 49) << "every shown row";
    Data().Sort(kNumber, false, false);
    EXPECT_EQ(Shown(49, kNumber), "9");
    EXPECT_TRUE(NumbersOrdered(49, false));
}

TEST_F(BrowserSortTest, HeaderLinesUsedAndHiddenColumnsOutOfTheSort) {
    EXPECT_EQ(Data().HeaderLinesUsed(), 2);
    EXPECT_EQ(Data().SetColumnTitles(kFixed, "Fixed", "", "third"), 1);
    EXPECT_EQ(Data().HeaderLinesUsed(), 3);
    EXPECT_EQ(Shown(0, kFixed), "Fixed") << "the third line is not shown";

    // Hiding Name moves Fixed to displayed column 2. Sorting by displayed column 2 therefore
    // reports Fixed, source column 3, as the sort column.
    Data().SetColumnHidden(kName, true);
    Data().Sort(0, true, false);
    EXPECT_EQ(Data().SortColumn(), 0) << "no column";
    Data().Sort(kNumber, true, false);
    Data().Sort(kName, true, false); // displayed column 2 is now the fixed column
    EXPECT_EQ(Data().SortColumn(), kFixed);
    EXPECT_EQ(Data().PreviousSortColumn(), kNumber);
}

} // namespace
