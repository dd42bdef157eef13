// The selection dialogs, answered through the answer queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/selection_dialogs.h"
#include "framework_fixture.h"

namespace {

// A source of texts; "-" stands for a separator entry.
class TTestSource : public TListSource {
public:
    explicit TTestSource(std::vector<std::string> entries) : texts(std::move(entries)) {}
    int ItemCount() override { return static_cast<int>(texts.size()); }
    // Positions count from 1, so position 1 reads texts[0]. Zero or a position beyond the count
    // returns false and leaves the item untouched.
    bool GetItem(int position, TListSourceItem* item) override {
        if (position < 1 || position > ItemCount()) {
            return false;
        }
        const std::string& text = texts[static_cast<std::size_t>(position - 1)];
        item->separator = text == "-" ? 1 : 0;
        // A separator gets a text that must not appear: the list is expected to show "-" for it,
        // so the dialog has to go by the flag and not by this text.
        item->text = text == "-" ? "ignored" : text;
        return true;
    }
    // Keeps every call in order, so a test sees a missing or repeated choice as well as a wrong
    // one.
    void Choose(int position) override { chosen.push_back(position); }
    std::vector<std::string> texts;
    std::vector<int> chosen;
};

using SelectionDialogTest = MainWindowFixture;

// Each row acts on the list and then presses OK. The list control counts from 0 while the result
// and the source count from 1, so clicking index 2 gives result 3. The source must be told once,
// also after a double click.
TEST_F(SelectionDialogTest, ChoiceListCases) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        std::function<void(platform::Window*)> act; // then OK
        bool ok;
        std::int32_t result;
        std::vector<int> chosen;
    };
    const Case kCases[] = {
        {"empty source: OK is Cancel", {}, [](platform::Window*) {}, false, 0, {}},
        {"the first item is current", {"Hull", "Deck"}, [](platform::Window*) {}, true, 1, {1}},
        {"a chosen item",
         {"Hull", "Deck", "Keel"},
         [](platform::Window* w) { platform::ClickListItem(w, 748, 2); },
         true,
         3,
         {3}},
        {"double click is OK",
         {"Hull", "Deck"},
         [](platform::Window* w) { platform::DoubleClickListItem(w, 748, 1); },
         true,
         2,
         {2}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TTestSource source(c.entries);
        // Starts at a value no row expects, which shows that the constructor itself sets the
        // result to 0 before the dialog runs.
        std::int32_t result = 99;
        TChoiceListDialog dialog(&source, &result, "Windows");
        EXPECT_EQ(result, 0);
        QueueDialogAnswer(
            745,
            [&](platform::Window* w) {
                EXPECT_EQ(w->Text(), "Windows");
                // The template has several controls for the same job; a choice list shows 748 and
                // keeps the other two hidden.
                EXPECT_TRUE(platform::ProbeControl(w, 748).visible);
                EXPECT_FALSE(platform::ProbeControl(w, 749).visible);
                EXPECT_FALSE(platform::ProbeControl(w, 747).visible);
                EXPECT_EQ(platform::ProbeListControl(w, 748).items.size(), c.entries.size());
                c.act(w);
            },
            platform::kIdOk);
        EXPECT_EQ(dialog.Ref().RunModal(), c.ok);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(source.chosen, c.chosen);
        EXPECT_EQ(dialog.Ref().DialogHook(), 748);
    }
}

// The separator comes first and so is current when the dialog opens. OK has no effect on it, and
// it takes the second queued answer, Cancel, to end the dialog with the result still 0 and the
// source not told.
TEST_F(SelectionDialogTest, ASeparatorCannotBeChosen) {
    TTestSource source({"-", "Hull"});
    std::int32_t result = 0;
    TChoiceListDialog dialog(&source, &result, "Windows");
    QueueDialogAnswer(
        745,
        [](platform::Window* w) {
            const platform::ListControlView list = platform::ProbeListControl(w, 748);
            EXPECT_EQ(list.items, (std::vector<std::string>{"-", "Hull"}));
            EXPECT_EQ(list.current, 0); // the separator is current
        },
        platform::kIdOk); // does nothing: the dialog stays open
    // The callback runs only if the dialog asks for another answer, which it does because the OK
    // before it was refused.
    QueueDialogAnswer(
        745, [](platform::Window* w) { EXPECT_TRUE(platform::IsWindow(w)); }, platform::kIdCancel);
    EXPECT_FALSE(dialog.Ref().RunModal());
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(source.chosen.empty());
}

// A result of 1 stands for the first option, control 300, and 0 for the second, control 301.
// Starting from 1 and clicking 301 therefore gives 0 after OK, but stays 1 after Cancel.
TEST_F(SelectionDialogTest, DualOptionCaption) {
    struct Case {
        const char* name;
        std::int32_t start;
        int click; // 0: none
        int button;
        std::int32_t result;
        int ignoreShown;
    };
    const Case kCases[] = {{"Ignore shown, Include chosen", 1, 301, platform::kIdOk, 0, 1},
                           {"Include shown, Ignore chosen", 0, 300, platform::kIdOk, 1, 0},
                           {"Cancel leaves the result", 1, 301, platform::kIdCancel, 1, 1}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::int32_t result = c.start;
        TDualOptionDialog dialog("Trim curves", &result);
        QueueDialogAnswer(
            296,
            [&](platform::Window* w) {
                EXPECT_EQ(w->Text(), "Trim curves");
                EXPECT_EQ(platform::ProbeControl(w, 300).check, c.ignoreShown);
                // Exactly one of the two options is checked, whatever the start value.
                EXPECT_EQ(platform::ProbeControl(w, 301).check, 1 - c.ignoreShown);
                platform::ClickControl(w, c.click);
            },
            c.button);
        dialog.DoModal();
        EXPECT_EQ(result, c.result);
    }
}

} // namespace
