// The Customize Scales dialog as a person uses it, over a fresh scale list: the opening
// selection, a typed scale left with Tab, Add with its checks, Cancel after Add, Delete down
// to the last entry, and a number that makes no sense on leaving the field and at OK.
#include "printing/scales_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/registry.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/scale_list.h"
#include "tests/foundation/user_locale_scope.h"
#include "tests/support/dialog_answers.h"

namespace {

// Runs the modal scales dialog against the shared scale list without a user: an answer is queued,
// RunScalesDialog opens the dialog, the queued function works its controls, and the queued button
// ends it. Edits act on the shared list while the dialog is still open, so that list is checked
// both inside the function and after the dialog returns. The stored section is deleted and the
// list loaded again before each case, which gives ten defaults with 1:100 current.
constexpr int kTemplate = 3100;
constexpr int kList = 3104;
constexpr int kNumber = 3106;
constexpr int kName = 3108;
constexpr int kAdd = 3109;
constexpr int kDelete = 3110;


// The list outlives a single test, so it is loaded again from an emptied section before each.
// TearDown catches a queued answer that nothing took, which could otherwise reach a later test's
// dialog.
class ScalesDialog : public testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree("Scales");
        GetScaleList().Load();
    }
    void TearDown() override { EXPECT_EQ(platform::PendingAnswerCount(), 0); }
};

std::string Field(platform::Window* w, int id) {
    return platform::ProbeControl(w, id).text;
}

// Types a text over the field, then Tab leaves it.
void TypeAndTab(platform::Window* w, int id, const std::string& text) {
    ASSERT_TRUE(platform::TypeIntoControl(w, id, text));
    ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyTab));
}

// A message box answered OK, and its text.
void ExpectMessage(const std::string& text, const std::function<void()>& action) {
    // Queued before the action, because the message box is modal and opens within it. A count of 0
    // afterwards means the box came up and took the answer; without that check LastModalText could
    // still hold an earlier message.
    platform::QueueMessageAnswer(1);
    action();
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message for " << text;
    EXPECT_EQ(platform::LastModalText(), text);
}

TEST_F(ScalesDialog, EditsOfTheScaleList) {
    struct Case {
        const char* name;
        std::function<void(platform::Window*)> fill;
        int button;
        std::function<void()> after; // on the list once the dialog is closed
    };
    TScaleList& scales = GetScaleList();
    const Case cases[] = {
        {"opens on 1:100",
         [](platform::Window* w) {
             const platform::ListControlView list = platform::ProbeListControl(w, kList);
             ASSERT_EQ(list.items.size(), 10u);
             EXPECT_EQ(list.current, 9);
             EXPECT_EQ(Field(w, kName), "1:100");
             EXPECT_EQ(Field(w, kNumber), "100.000");
         },
         platform::kIdOk, [&scales] { EXPECT_EQ(scales.GetCurrentIndex(), 9); }},
        {"75 and Tab makes a custom scale",
         [&scales](platform::Window* w) {
             TypeAndTab(w, kNumber, "75");
             EXPECT_EQ(scales.GetCurrentIndex(), -1);
             // A typed number has no entry of its own: the list's index turns to -1 while the
             // control still highlights row 9, so row and index must not be taken for one another.
             EXPECT_EQ(platform::ProbeListControl(w, kList).current, 9);
         },
         platform::kIdOk,
         [&scales] {
             EXPECT_EQ(scales.GetCurrentIndex(), -1);
             EXPECT_EQ(scales.GetCurrentRatio(), 1.0f / 75.0f);
             EXPECT_EQ(scales.GetCount(), 10);
         }},
        {"Add then Cancel",
         [&scales](platform::Window* w) {
             TypeAndTab(w, kNumber, "75");
             ASSERT_TRUE(platform::TypeIntoControl(w, kName, "1:75"));
             ASSERT_TRUE(platform::ClickControl(w, kAdd));
             const platform::ListControlView list = platform::ProbeListControl(w, kList);
             ASSERT_EQ(list.items.size(), 11u);
             EXPECT_EQ(list.items[10], "1:75");
             EXPECT_EQ(list.current, 10);
             EXPECT_EQ(scales.GetCurrentIndex(), 10);
             EXPECT_EQ(scales.GetCurrentRatio(), 1.0f / 75.0f);
         },
         platform::kIdCancel,
         [&scales] {
             EXPECT_EQ(scales.GetCount(), 10);
             // Cancel brings back the ten saved entries; index 10 no longer fits, so 1:1 becomes
             // current, not the 1:100 the dialog opened on.
             EXPECT_EQ(scales.GetCurrentIndex(), 0);
             EXPECT_EQ(scales.GetScaleName(scales.GetCurrentIndex()), "1:1");
         }},
        {"Add with an existing name changes its ratio",
         [&scales](platform::Window* w) {
             // No Tab follows either text, so the click on Add has to work from what the fields
             // hold. The name 1:50 matches index 8, so its ratio becomes 1/120 and no row is
             // added.
             ASSERT_TRUE(platform::TypeIntoControl(w, kNumber, "120"));
             ASSERT_TRUE(platform::TypeIntoControl(w, kName, "1:50"));
             ASSERT_TRUE(platform::ClickControl(w, kAdd));
             EXPECT_EQ(platform::ProbeListControl(w, kList).items.size(), 10u);
             EXPECT_EQ(scales.GetCurrentIndex(), 8);
         },
         platform::kIdOk,
         [&scales] { EXPECT_EQ(scales.GetRatioByName("1:50"), 1.0f / 120.0f); }},
        {"Add without a name",
         [&scales](platform::Window* w) {
             ASSERT_TRUE(platform::TypeIntoControl(w, kName, ""));
             // The dialog opens with 1:100 in this field, so make sure it is really empty before
             // expecting the message.
             ASSERT_EQ(Field(w, kName), "");
             ExpectMessage("Please enter a name for the new scale",
                           [w] { ASSERT_TRUE(platform::ClickControl(w, kAdd)); });
             EXPECT_EQ(scales.GetCount(), 10);
         },
         platform::kIdOk, [&scales] { EXPECT_EQ(scales.GetCount(), 10); }},
        {"deleting every entry leaves 1:1",
         [](platform::Window* w) {
             // Row 0 is selected again before each deletion. Nine deletions leave 1:100 alone, and
             // the tenth puts 1:1 in its place, so one row is left and not none.
             for (int k = 0; k < 10; ++k) {
                 ASSERT_TRUE(platform::ClickListItem(w, kList, 0));
                 ASSERT_TRUE(platform::ClickControl(w, kDelete));
             }
             const platform::ListControlView list = platform::ProbeListControl(w, kList);
             EXPECT_EQ(list.items, (std::vector<std::string>{"1:1"}));
             EXPECT_EQ(Field(w, kName), "1:1");
             EXPECT_EQ(Field(w, kNumber), "1.000");
         },
         platform::kIdOk,
         [&scales] {
             ASSERT_EQ(scales.GetCount(), 1);
             EXPECT_EQ(scales.GetScaleName(0), "1:1");
         }},
        {"1:3 shows 3.000",
         [&scales](platform::Window* w) {
             ASSERT_TRUE(platform::ClickListItem(w, kList, 2));
             EXPECT_EQ(Field(w, kName), "1:3");
             EXPECT_EQ(Field(w, kNumber), "3.000");
             EXPECT_EQ(scales.GetCurrentIndex(), 2);
         },
         platform::kIdOk, [&scales] { EXPECT_EQ(scales.GetCurrentIndex(), 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRegistry::DeleteTree("Scales");
        scales.Load();
        // The answer must be waiting before the dialog runs, since RunScalesDialog returns only
        // once the dialog has ended. Its result is true for OK and false for Cancel.
        QueueDialogAnswer(kTemplate, c.fill, c.button);
        EXPECT_EQ(RunScalesDialog(), c.button == platform::kIdOk);
        c.after();
    }
}

// One message for a bad scale, naming the field, on leaving it, at Add and at OK; the text
// typed stays in the field, selected.
TEST_F(ScalesDialog, NumbersThatMakeNoSenseLeaveTheScaleAlone) {
    TScaleList& scales = GetScaleList();
    // The message depends on how the text starts: abc has no number at its start and is not
    // quoted, while 75abc and 1.2.3 begin with one and are quoted. For 1e-40 the inverse, 1e40, is
    // beyond the largest float, about 3.4e38.
    const std::pair<const char*, const char*> kRefused[] = {
        {"0", "Scale 1:n must be more than 0."},
        {"-5", "Scale 1:n must be more than 0."},
        {"1e-40", "Scale 1:n must be more than 0."}, // 1/n is no float
        {"abc", "Scale 1:n is not a number."},
        {"", "Scale 1:n is empty."},
        {"75abc", "Scale 1:n is not a number: '75abc'."},
        {"1.2.3", "Scale 1:n is not a number: '1.2.3'."},
    };
    for (const auto& [typed, message] : kRefused) {
        SCOPED_TRACE(typed);
        TRegistry::DeleteTree("Scales");
        scales.Load();
        // Copied into named strings because a lambda cannot capture structured bindings before
        // C++20.
        const std::string text = typed;
        const std::string refusal = message;
        QueueDialogAnswer(
            kTemplate,
            [&](platform::Window* w) {
                const auto kept = [w, &text] {
                    const platform::ControlView field = platform::ProbeControl(w, kNumber);
                    EXPECT_EQ(field.text, text);
                    EXPECT_TRUE(field.focused);
                    EXPECT_EQ(field.selectionStart, 0);
                    EXPECT_EQ(field.selectionEnd, static_cast<int>(text.size()));
                };
                ASSERT_TRUE(platform::TypeIntoControl(w, kNumber, text));
                ExpectMessage(refusal, [w] {
                    ASSERT_TRUE(platform::FocusControl(w, kName));
                });
                kept();
                // The refused text leaves the index at 9, where an accepted number would have made
                // it -1.
                EXPECT_EQ(scales.GetCurrentIndex(), 9);
                EXPECT_EQ(scales.GetCurrentRatio(), 0.01f);
                // Add checks the number itself: one message for the click
                ExpectMessage(refusal, [w] { ASSERT_TRUE(platform::ClickControl(w, kAdd)); });
                kept();
                EXPECT_EQ(scales.GetCount(), 10);
                // OK checks the field again and stays open on it
                ExpectMessage(refusal,
                              [w] { ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk)); });
                kept();
            },
            platform::kIdCancel);
        // OK was refused, so the queued Cancel is what closes the dialog. No entry was added, so
        // index 9 still fits and stays, unlike Cancel after Add.
        EXPECT_FALSE(RunScalesDialog());
        EXPECT_EQ(scales.GetCurrentIndex(), 9);
        EXPECT_EQ(scales.GetCount(), 10);
    }
}

// The number is not left with Tab, so OK itself has to take it, giving a custom ratio at index -1.
// The second half calls ScaleRatioFromText directly, which gives the inverse of n: blanks around
// the number are accepted, and 2*25 is worked out to 50, giving 0.02.
TEST_F(ScalesDialog, ANumberTypedAndLeftForOkIsTheScale) {
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, kNumber, "250")); },
        platform::kIdOk);
    EXPECT_TRUE(RunScalesDialog());
    EXPECT_EQ(GetScaleList().GetCurrentIndex(), -1);
    EXPECT_EQ(GetScaleList().GetCurrentRatio(), 1.0f / 250.0f);

    float ratio = 0.0f;
    EXPECT_TRUE(ScaleRatioFromText(" 2.5 ", &ratio));
    EXPECT_EQ(ratio, 1.0f / 2.5f);
    EXPECT_TRUE(ScaleRatioFromText("1e3", &ratio));
    EXPECT_EQ(ratio, 1.0f / 1000.0f);
    EXPECT_TRUE(ScaleRatioFromText("2*25", &ratio));
    EXPECT_EQ(ratio, 1.0f / 50.0f);
    // the comma is a decimal separator where the user's locale has it, and only there
    EXPECT_FALSE(ScaleRatioFromText("2,5", &ratio));
    {
        // With the comma as separator the text reads as 2.5 and gives 0.4; the same digits were
        // refused just above.
        const UserLocaleScope comma(",");
        EXPECT_TRUE(ScaleRatioFromText(" 2,5 ", &ratio));
        EXPECT_EQ(ratio, 1.0f / 2.5f);
    }
}

} // namespace
