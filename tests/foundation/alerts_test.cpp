// Tests of "^0".."^3" substitution, of the alerts and questions answered through the answer
// queue, and of the key states.
#include "foundation/alerts.h"

#include <gtest/gtest.h>

#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/state_probe.h"

// Runs the alert functions without a user: a test queues the answer, calls the function, then
// reads the text of the last box to see what was shown. Each box uses up one answer, so the queue
// is checked to be empty at the end. Substitution is tested on plain strings, through both
// functions that offer it. Pressed keys are simulated in state that the tests share, so the key
// test clears it first and last.
TEST(Alerts, SubstitutionFillsTheFirstOccurrenceOfEachMarker) {
    struct Case {
        const char* name;
        const char* text;
        const char* p[4];
        const char* expected;
    };
    const Case cases[] = {
        {"path inside quotes",
         "The file '^0' could not be found",
         {"/tmp/a.qvd", "", "", ""},
         "The file '/tmp/a.qvd' could not be found"},
        {"empty parameters",
         "The file '^0' could not be found",
         {"", "", "", ""},
         "The file '' could not be found"},
        {"second occurrence stays", "^0 and ^0", {"x", "", "", ""}, "x and ^0"},
        {"order of the markers in the text", "^1 before ^0", {"a", "b", "", ""}, "b before a"},
        {"marker brought in by a parameter", "^0 ^2", {"^2", "", "z", ""}, "z ^2"},
        {"all four", "^3^2^1^0", {"a", "b", "c", "d"}, "dcba"},
        {"no markers", "plain text", {"a", "b", "c", "d"}, "plain text"},
        {"not markers", "^4 costs 5^", {"a", "b", "c", "d"}, "^4 costs 5^"},
        {"marker in a later parameter is left", "^0", {"^0", "", "", ""}, "^0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        SubstituteParamMarkers(&text, c.p[0], c.p[1], c.p[2], c.p[3]);
        EXPECT_EQ(text, c.expected);
        std::string byValue = c.text;
        ParamSubstitute(&byValue, c.p[0], c.p[1], c.p[2], c.p[3]);
        EXPECT_EQ(byValue, c.expected);
    }
    // Target and parameter are the same string here, so the parameter's old value must survive the
    // edit. The marker brought in with it is not filled again: "[^0]" goes inside its own brackets
    // once.
    std::string self = "[^0]";
    ParamSubstitute(&self, self, "", "", "");
    EXPECT_EQ(self, "[[^0]]");
}

TEST(Alerts, AnswersComeBackFromTheBox) {
    platform::QueueMessageAnswer(kAlertAnswerCancel);
    EXPECT_EQ(AlertWithParams("Save ^0 ?", "hull", "", "", "", kAlertOkCancel, kAlertQuestion),
              kAlertAnswerCancel);
    EXPECT_EQ(platform::LastModalText(), "Save hull ?");

    platform::QueueMessageAnswer(kAlertAnswerOk);
    EXPECT_EQ(WarnWithParams("Bad value ^0", "7", "", "", ""), kAlertAnswerOk);
    EXPECT_EQ(platform::LastModalText(), "Bad value 7");

    platform::QueueMessageAnswer(kAlertAnswerOk);
    // Shows the list entry as stored, with its marker unfilled; the variant with parameters below
    // turns the same entry into "Stop. Continue ?".
    WarnFromList(5298, 2);
    EXPECT_EQ(platform::LastModalText(), "^0. Continue ?");

    platform::QueueMessageAnswer(kAlertAnswerOk);
    WarnFromListWithParams(5298, 2, "Stop", "", "", "");
    EXPECT_EQ(platform::LastModalText(), "Stop. Continue ?");

    // A button set the platform does not offer: the box fails and the answer is 0.
    EXPECT_EQ(ShowMessageBox("odd", 2, kAlertNoIcon), kAlertAnswerFailed);
    // Zero shows that each box above took its queued answer and that the failed one needed none.
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

// A box that fails counts as a no, so a caller does not go on when the question could not be
// asked.
TEST(Alerts, QuestionsAreTrueOnlyForYes) {
    struct Case {
        const char* name;
        int answer;
        int expected;
    };
    const Case cases[] = {
        {"yes", kAlertAnswerYes, 1},
        {"no", kAlertAnswerNo, 0},
        {"failed box", kAlertAnswerFailed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::QueueMessageAnswer(c.answer);
        EXPECT_EQ(AskContinue("Saving stopped"), c.expected);
        EXPECT_EQ(platform::LastModalText(), "Saving stopped. Continue ?");
        // Queued afresh before each of the three questions, because the previous box has used up
        // its answer.
        platform::QueueMessageAnswer(c.answer);
        EXPECT_EQ(AskFromList(5298, 2), c.expected);
        EXPECT_EQ(platform::LastModalText(), "^0. Continue ?");
        platform::QueueMessageAnswer(c.answer);
        EXPECT_EQ(AskContinueFromList(5298, 2), c.expected);
        // The entry already ends in "Continue ?" and this function adds the question to any entry,
        // so it appears twice.
        EXPECT_EQ(platform::LastModalText(), "^0. Continue ?. Continue ?");
    }
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST(Alerts, KeyStates) {
    platform::ClearKeysForTest();
    EXPECT_FALSE(ShiftKeyDown());
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    // Pressed for the raw code check below: 0x78 is the Windows virtual key code of F9.
    platform::SetKeyDownForTest(platform::kKeyF9, true);
    EXPECT_TRUE(ShiftKeyDown());
    // Tested before Control is pressed, so Shift alone must not read as Control.
    EXPECT_FALSE(ControlKeyDown());
    EXPECT_TRUE(KeyIsDown(0x78));
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    platform::SetKeyDownForTest(platform::kKeyTab, true);
    platform::SetKeyDownForTest(platform::kKeyAlt, true);
    platform::SetKeyDownForTest(platform::kKeyF12, true);
    EXPECT_TRUE(ControlKeyDown());
    EXPECT_TRUE(TabKeyDown());
    EXPECT_TRUE(AltKeyDown());
    EXPECT_TRUE(F12KeyDown());
    // Only Shift is released, which shows that a key can come up while others stay down.
    platform::SetKeyDownForTest(platform::kKeyShift, false);
    EXPECT_FALSE(ShiftKeyDown());
    // Control, Tab, Alt, F9 and F12 are still down here and would be seen by later tests in the
    // same process.
    platform::ClearKeysForTest();
}
