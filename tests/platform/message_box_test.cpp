// Message boxes: answers from the queue, unexpected boxes, and the real box's caption,
// icon, buttons and answer codes.
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/answers.h"
#include "platform/application.h"
#include "platform/window_probe.h"

namespace {

using platform::RunMessageBox;

// Records unexpected modal windows for the length of one test instead of failing it.
class CaptureUnexpected {
public:
    CaptureUnexpected() {
        platform::SetUnexpectedModalHandler(
            [this](const std::string& kind, const std::string& text) {
                seen.push_back(kind + ": " + text);
            });
    }
    ~CaptureUnexpected() { RestoreHarnessHandler(); }
    static void RestoreHarnessHandler() {
        platform::SetUnexpectedModalHandler([](const std::string& kind, const std::string& text) {
            ADD_FAILURE() << "unexpected modal " << kind << ": " << text;
        });
    }
    std::vector<std::string> seen;
};

TEST(RunMessageBox, ReturnsQueuedAnswersInOrder) {
    platform::QueueMessageAnswer(platform::kAnswerNo);
    platform::QueueMessageAnswer(platform::kAnswerCancel);
    EXPECT_EQ(RunMessageBox("Save changes?", platform::kYesNoCancel | platform::kIconQuestion),
              platform::kAnswerNo);
    EXPECT_EQ(platform::LastModalText(), "Save changes?");
    EXPECT_EQ(RunMessageBox("Really?", platform::kOkCancel), platform::kAnswerCancel);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

// An unexpected box is reported and answered as Escape or Enter would: Cancel where the box
// has it, else its default (first) button; never the failure code 0.
TEST(RunMessageBox, UnexpectedBoxIsReportedAndAnsweredNeutrally) {
    struct NeutralCase {
        const char* name;
        int style;
        int answer;
    };
    const NeutralCase cases[] = {
        {"OK", platform::kOk | platform::kIconStop, platform::kAnswerOk},
        {"OK Cancel", platform::kOkCancel, platform::kAnswerCancel},
        {"Yes No Cancel", platform::kYesNoCancel | platform::kIconQuestion,
         platform::kAnswerCancel},
        {"Yes No", platform::kYesNo, platform::kAnswerYes},
    };
    for (const NeutralCase& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureUnexpected capture;
        EXPECT_EQ(RunMessageBox(c.name, c.style), c.answer);
        EXPECT_EQ(capture.seen, std::vector<std::string>{std::string("message: ") + c.name});
    }
}

TEST(RunMessageBox, AnswerOfAnotherWindowKindIsUnexpected) {
    CaptureUnexpected capture;
    platform::ModalAnswer open;
    open.kind = "open";
    open.text = "/tmp/a.tld";
    platform::QueueAnswer(open);
    EXPECT_EQ(RunMessageBox("Continue?", platform::kYesNo), platform::kAnswerYes);
    ASSERT_EQ(capture.seen.size(), 1u);
    EXPECT_EQ(capture.seen[0], "message: Continue?");
    EXPECT_EQ(platform::PendingAnswerCount(), 1); // the open answer waits for its window
    platform::ClearAnswers();
}

TEST(RunMessageBox, AnswerTheBoxDoesNotOfferIsReported) {
    CaptureUnexpected capture;
    platform::QueueMessageAnswer(platform::kAnswerYes);
    EXPECT_EQ(RunMessageBox("Done", platform::kOk), platform::kAnswerNone);
    ASSERT_EQ(capture.seen.size(), 1u);
    EXPECT_NE(capture.seen[0].find("answer 6 is not a button"), std::string::npos);
}

TEST(RunMessageBox, UnknownButtonSetFailsWithoutTakingAnAnswer) {
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_EQ(RunMessageBox("x", 2), platform::kAnswerNone); // abort/retry/ignore: not offered
    EXPECT_EQ(platform::PendingAnswerCount(), 1);
    platform::ClearAnswers();
}

// The real box, answered from the event loop as a person would: the caption is the program's
// title, the buttons are those of the set, and the clicked one gives its answer code.
TEST(RunMessageBox, RealBoxShowsTitleIconButtonsAndAnswers) {
    struct BoxCase {
        const char* name;
        int style;
        int icon;
        std::vector<int> buttons; // answer codes, the default first
        int click;
    };
    const BoxCase cases[] = {
        {"ok, stop",
         platform::kOk | platform::kIconStop,
         platform::kIconStop,
         {platform::kAnswerOk},
         platform::kAnswerOk},
        {"ok/cancel, asterisk",
         platform::kOkCancel | platform::kIconAsterisk,
         platform::kIconAsterisk,
         {platform::kAnswerOk, platform::kAnswerCancel},
         platform::kAnswerCancel},
        {"yes/no/cancel, question",
         platform::kYesNoCancel | platform::kIconQuestion,
         platform::kIconQuestion,
         {platform::kAnswerYes, platform::kAnswerNo, platform::kAnswerCancel},
         platform::kAnswerNo},
        {"yes/no, exclamation",
         platform::kYesNo | platform::kIconExclamation,
         platform::kIconExclamation,
         {platform::kAnswerYes, platform::kAnswerNo},
         platform::kAnswerYes},
        {"ok, no icon",
         platform::kOk,
         platform::kIconNone,
         {platform::kAnswerOk},
         platform::kAnswerOk},
    };
    platform::SetUnexpectedModalHandler(nullptr); // show the real window
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        platform::RunOnEventLoop([&] {
            const platform::ModalWindowView box = platform::ActiveModalWindow();
            ASSERT_EQ(box.kind, "message");
            seen = true;
            EXPECT_EQ(box.caption, "Corvalind");
            EXPECT_EQ(box.text, "The file 'a.qvd' is locked");
            EXPECT_EQ(box.icon, c.icon);
            std::vector<int> shown = box.buttons;
            std::sort(shown.begin(), shown.end());
            std::vector<int> expected = c.buttons;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(box.defaultButton, c.buttons.front());
            EXPECT_TRUE(platform::PressModalButton(c.click));
        });
        EXPECT_EQ(RunMessageBox("The file 'a.qvd' is locked", c.style), c.click);
        EXPECT_TRUE(seen);
    }
    CaptureUnexpected::RestoreHarnessHandler();
}

} // namespace
