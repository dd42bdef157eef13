// List and combo items: 1-based positions, string arrays, drop-down height, notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/list_item.h"
#include "framework_fixture.h"
#include "platform/list_control.h"

namespace {

// Focus changes are left out of the log: the dropped list takes the focus for a while.
class TListsDialog : public TCommandLogDialog {
public:
    // The codes in skip never reach commands, so the log compared in the notification test holds
    // only selection, double-click, open and close entries.
    TListsDialog() : TCommandLogDialog(2403, nullptr) { skip = {3, 4, 5}; }
    void DoDataExchange(TDataExchange* dx) override {
        ExchangeControl(dx, 301, &single);
        ExchangeControl(dx, 302, &multiple);
        ExchangeControl(dx, 303, &dropList);
        ExchangeControl(dx, 304, &dropDown);
        // Control 303 is exchanged twice, once as the dropList object and once as text.
        // UpdateData(false) selects the row that matches unit, and closing with OK writes the
        // chosen row's text back into unit.
        ExchangeComboString(dx, 303, &unit);
    }
    TSelectListBox single;
    TListBoxItem multiple;
    TComboBoxItem dropList;
    TSizedComboBox dropDown;
    std::string unit;
};

using ListItemTest = MainWindowFixture;

StringArray Strings(const std::vector<std::string>& texts) {
    StringArray array;
    // The array is sized before At writes to it. An empty vector gives a count of 0, so the loop
    // does not run and an empty array comes back.
    array.SetCount(static_cast<int>(texts.size()));
    for (int i = 1; i <= array.Count(); ++i) {
        // Array positions start at 1 and vector indexes at 0, so "Jan" at index 0 lands at
        // position 1.
        array.At(i) = texts[static_cast<std::size_t>(i - 1)];
    }
    return array;
}

// The 12 month names: more items than the drop-down rows allowed.
StringArray Months() {
    return Strings(
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
}

TEST_F(ListItemTest, DropDownHeightFollowsTheRowLimit) {
    TListsDialog dialog;
    // The answer has to be queued before DoModal, which runs the lambda while the dialog's
    // controls exist and then ends the dialog with the given id.
    QueueDialogAnswer(
        2403,
        [&](platform::Window*) {
            struct Case {
                int maxRows;
                int itemHeights;
            };
            // With 12 months, a limit of 8 gives 8 + 1 = 9 item heights. A limit of 0, a negative
            // one or one above the item count sets no bound, so all 12 rows count and the result
            // is 12 + 1 = 13.
            const Case kCases[] = {{8, 9}, {-1, 13}, {0, 13}, {20, 13}};
            TComboBoxItem& combo = dialog.dropDown;
            combo.FillFromList(Months());
            const int field = platform::ComboFieldHeight(combo.GetSafeHwnd());
            const int item = platform::ComboItemHeight(combo.GetSafeHwnd());
            ASSERT_GT(field, 0);
            ASSERT_GT(item, 0);
            for (const Case& c : kCases) {
                SCOPED_TRACE(c.maxRows);
                // The new limit is set before the refill, because the height is expected to follow
                // from FillFromList.
                combo.maxRows = c.maxRows;
                const platform::WindowRect before = combo.GetBounds();
                EXPECT_TRUE(combo.FillFromList(Months()));
                const platform::WindowRect after = combo.GetBounds();
                EXPECT_EQ(after.Height(), field + c.itemHeights * item);
                // Only the bottom edge may move: the refill must keep the left, top and right
                // edges where they were.
                EXPECT_EQ(after.left, before.left);
                EXPECT_EQ(after.top, before.top);
                EXPECT_EQ(after.right, before.right);
            }
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(ListItemTest, PositionsCountFromOne) {
    TListsDialog dialog;
    QueueDialogAnswer(
        2403,
        [&](platform::Window* w) {
            TComboBoxItem& combo = dialog.dropList;
            ASSERT_TRUE(combo.FillFromList(Months()));
            // Position 0 stands for no selection, which is the state right after a fill.
            EXPECT_EQ(combo.SelectedItem(), 0);
            EXPECT_TRUE(combo.NothingSelected());
            combo.SelectItem(3);
            EXPECT_EQ(combo.SelectedItem(), 3);
            EXPECT_EQ(combo.GetEditText(), "Mar");
            combo.SelectItem(0); // clears
            EXPECT_EQ(combo.SelectedItem(), 0);

            TListBoxItem& list = dialog.single;
            ASSERT_TRUE(list.FillFromList(Strings({"alpha", "beta", "Alder", "gamma"})));
            // Valid positions here are 1 to 4. Just outside them, at 0 and 5, the text is empty
            // and selecting is refused.
            EXPECT_EQ(list.ItemText(0), "");
            EXPECT_EQ(list.ItemText(5), "");
            EXPECT_FALSE(list.SelectItem(5));
            struct Find {
                const char* text;
                int start;
                int position;
            };
            // The search matches prefixes without regard to case, and it includes the start
            // position. "AL" from 2 passes "beta" and finds "Alder" at 3, while "al" from 4 wraps
            // round to "alpha" at 1. No match gives position 0.
            const Find kFinds[] = {
                {"al", 1, 1}, {"AL", 2, 3}, {"al", 4, 1}, {"gam", 1, 4}, {"zeta", 1, 0}};
            for (const Find& f : kFinds) {
                SCOPED_TRACE(f.text);
                // Starting at -1 shows that a failed search really writes 0 to the position.
                int position = -1;
                EXPECT_EQ(list.FindItem(f.text, f.start, &position, false), f.position != 0);
                EXPECT_EQ(position, f.position);
            }

            EXPECT_TRUE(list.SelectItem(2));
            list.SetItemText(2, "BETA");
            EXPECT_EQ(list.ItemText(2), "BETA");
            EXPECT_EQ(list.CurrentItem(), 2); // a selected item stays selected
            // Rewriting an item that is not selected must not move the selection to it.
            list.SetItemText(3, "alder");
            EXPECT_EQ(list.CurrentItem(), 2);
            // Position 9 is past the four items, so the call answers 0.
            EXPECT_EQ(list.SetSelection(9, true), 0);
            list.SetSelection(2, false);
            EXPECT_EQ(list.CurrentItem(), 0);

            TListBoxItem& multi = dialog.multiple;
            multi.FillFromList(Strings({"a", "b", "c"}));
            EXPECT_TRUE(multi.IsMultiSelect());
            multi.SetSelection(1, true);
            multi.SetSelection(3, true);
            // One selected and one unselected item are rewritten, and both must keep their state.
            // The probe counts from 0, so positions 1 and 3 appear as 0 and 2.
            multi.SetItemText(3, "C");
            multi.SetItemText(2, "B");
            EXPECT_EQ(platform::ProbeListControl(w, 302).selected, (std::vector<int>{0, 2}));
            int position = 0;
            // With true as the last argument the match is selected too. "b" finds the rewritten
            // "B" at position 2, and index 1 joins the earlier selection instead of replacing it.
            multi.FindItem("b", 1, &position, true);
            EXPECT_EQ(platform::ProbeListControl(w, 302).selected, (std::vector<int>{0, 1, 2}));
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(ListItemTest, StringArraysInAndOut) {
    TListsDialog dialog;
    QueueDialogAnswer(
        2403,
        [&](platform::Window*) {
            TListBoxItem& list = dialog.single;
            EXPECT_TRUE(list.FillFromList(Strings({})));
            EXPECT_EQ(list.ItemCount(), 0);
            list.FillFromList(Strings({"a", "b"}));
            EXPECT_TRUE(list.CompareWithList(Strings({"a", "b"})));
            EXPECT_FALSE(list.CompareWithList(Strings({"a", "b", "c"}))); // counts differ
            // Comparing is case-sensitive, unlike FindItem.
            EXPECT_FALSE(list.CompareWithList(Strings({"a", "B"})));

            StringArray longer = Strings({"x", "b", "y"});
            // The list keeps its two rows and the three-entry array is cut to fit: the comparison
            // that follows would fail if the counts still differed.
            EXPECT_TRUE(list.UpdateList(&longer));
            EXPECT_TRUE(list.CompareWithList(longer));
            StringArray read;
            EXPECT_TRUE(list.ReadIntoList(&read));
            EXPECT_EQ(read.Count(), 2);
            EXPECT_EQ(read.At(2), "b");

            int count = 0;
            EXPECT_TRUE(list.AppendItem("c", &count));
            EXPECT_EQ(count, 3);
            // Inserting at 1 moves the other three items down, which makes four. The first
            // DeleteItem(4) removes the last one, and the second finds no position 4 any more.
            EXPECT_TRUE(list.InsertItem(1, "first"));
            EXPECT_EQ(list.ItemText(1), "first");
            EXPECT_TRUE(list.DeleteItem(4));
            EXPECT_FALSE(list.DeleteItem(4));
            EXPECT_EQ(list.ItemCount(), 3);
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(ListItemTest, ComboStringExchangeAndNotifications) {
    TListsDialog dialog;
    dialog.unit = "FEET";
    QueueDialogAnswer(
        2403,
        [&](platform::Window* w) {
            EXPECT_EQ(platform::ProbeListControl(w, 303).current, -1); // empty when loaded
            dialog.dropList.FillFromList(Strings({"metres", "feet", "Feet and inches"}));
            dialog.single.FillFromList(Strings({"a", "b"}));
            // The combo had no rows when the dialog loaded, so "FEET" could not match then.
            // Sending the data again after the fill selects "feet", at index 1 counted from 0.
            dialog.UpdateData(false);
            EXPECT_EQ(platform::ProbeListControl(w, 303).current, 1); // the first match

            // Whatever was logged while the controls were being filled is dropped, so that only
            // the actions below count.
            dialog.commands.clear();
            dialog.single.SelectItem(1); // by the program: no notification
            EXPECT_TRUE(dialog.commands.empty());
            platform::ClickListItem(w, 301, 1);
            platform::DoubleClickListItem(w, 301, 0);
            EXPECT_EQ(dialog.single.CurrentItem(), 1);
            platform::DropComboList(w, 303, true);
            EXPECT_TRUE(platform::ProbeListControl(w, 303).dropped);
            platform::DropComboList(w, 303, false);
            platform::ClickListItem(w, 303, 2);
            // The click gives 301:1 and the double click 301:1 and 301:2. Opening and closing the
            // combo gives 303:7 and 303:8. Clicking a row of the closed combo opens it, selects
            // and closes again: 303:7, 303:1, 303:8.
            const std::vector<std::string> expected = {"301:1", "301:1", "301:2", "303:7",
                                                       "303:8", "303:7", "303:1", "303:8"};
            EXPECT_EQ(dialog.commands, expected);
        },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    // The row clicked last replaces the initial "FEET" when OK reads the controls back.
    EXPECT_EQ(dialog.unit, "Feet and inches");
}

} // namespace
