// The save question: the dialog on template 5000 run through the answer queue, and the message
// box form with its own answer numbers.
#include <gtest/gtest.h>

#include <string>

#include "designdialogs/save_question_dialog.h"
#include "foundation/string_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/main_frame.h"

namespace {

// Drives both forms of the question without a user, by queueing an answer first and then running
// the modal call that takes it. Ask is the common path for the dialog: it queues an act and a
// button for template 5000, and DoModal returns the result. Question builds on Ask to read the
// text shown. The main window and the answer queue are shared program state, so TearDown removes
// the window and fails a test that left an answer untaken.
class SaveQuestionTest : public testing::Test {
protected:
    void SetUp() override { main = testsupport::OpenMainFrame(400, 300); }
    void TearDown() override {
        platform::DestroyWindow(main);
        platform::SetMainWindow(nullptr);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // Runs the question on the item; act runs on the open dialog, then button is pressed
    // (none: act ends the dialog).
    static int Ask(std::int16_t item, const std::function<void(platform::Window*)>& act,
                   int button) {
        TSaveQuestionDialog dialog(item);
        // Queued before DoModal, which does not return until the dialog has ended.
        QueueDialogAnswer(5000, act, button);
        return dialog.DoModal();
    }
    static std::string Question(std::int16_t item) {
        std::string shown;
        Ask(
            item, [&](platform::Window* w) { shown = platform::ProbeControl(w, 5004).text; },
            kSaveQuestionCancel);
        return shown;
    }
    platform::Window* main = nullptr;
};

// Item 17 is listed without a question mark, as the message box test below shows, and the dialog
// adds one. Items 20 and 0 leave the mark alone on show.
TEST_F(SaveQuestionTest, ShowsTheItemWithOneQuestionMark) {
    const struct {
        std::int16_t item;
        const char* shown;
    } cases[] = {
        {2, "Save Design Changes?"},
        {6, "Save Rating Certificate Changes?"},
        {16, "Do you wish to close the current design before opening a new one?"},
        {17, "Save Longitudinal Strength Data?"},
        {20, "?"},
        {0, "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Question(c.item), c.shown);
    }
}

TEST_F(SaveQuestionTest, ButtonsAndKeysEndWithTheirResults) {
    const auto none = [](platform::Window*) {};
    EXPECT_EQ(Ask(2, none, kSaveQuestionYes), 6);
    EXPECT_EQ(Ask(2, none, kSaveQuestionNo), 7);
    EXPECT_EQ(Ask(2, none, kSaveQuestionCancel), 2);
    const struct {
        const char* name;
        int key;
        int result;
    } keys[] = {{"Escape", platform::kKeyEscape, 2},
                {"Return: the default Yes", platform::kKeyReturn, 6}};
    // Button 0 presses nothing afterwards, so the result can come only from the key.
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(
            Ask(
                2, [&](platform::Window* w) { ASSERT_TRUE(platform::PressKeyIn(w, k.key)); }, 0),
            k.result);
    }
}

// The box shows the item as listed and answers 1, 3 and 2; any other answer leaves the result.
TEST_F(SaveQuestionTest, AskSaveQuestionMapsTheBoxsAnswers) {
    const struct {
        int answer;
        std::int16_t result;
    } cases[] = {{platform::kAnswerYes, 1},
                 {platform::kAnswerNo, 3},
                 {platform::kAnswerCancel, 2},
                 {platform::kAnswerNone, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // 99 is none of the mapped results, so finding it again after kAnswerNone proves that
        // nothing was written. The numbers differ from the dialog's: No gives 3 here and 7 there.
        std::int16_t result = 99;
        platform::QueueMessageAnswer(c.answer);
        AskSaveQuestion(&result, 17);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(platform::LastModalText(), "Save Longitudinal Strength Data");
    }
}

} // namespace
