// The Frequency Range dialog: the upper limit as a factor of the modal frequency 2 pi / T0
// and as the cut-off (1 / f) 2 pi / T0, both held to factors 2..20, and the step count 5..100.
#include "document/frequency_range_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"

namespace {

using FrequencyRangeDialogTest = DialogFixture;

TEST_F(FrequencyRangeDialogTest, JonswapDefaults) {
    TFrequencyRangeDialog dialog;
    // The script has to be queued before DoModal, which runs it against the open window and then
    // closes the dialog with the given button.
    QueueDialogAnswer(
        201,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 1104), "6");
            EXPECT_EQ(FieldText(w, 1106), "3.77 rad/s");  // 6 x 2 pi / 10
            EXPECT_EQ(FieldText(w, 1109), "0.628 rad/s"); // 2 pi / 10
            EXPECT_EQ(FieldText(w, 1084), "21");
            EXPECT_TRUE(FieldRejected(w, 1084));
            EXPECT_FALSE(platform::ProbeControl(w, 1101).visible);
        },
        platform::kIdCancel);
    dialog.DoModal();
}

// The limit's range is the factor's, 2..20, whichever field is typed; the message names the
// field. Ranges at OK for every field are in setup_dialog_fields_test.cpp.
TEST_F(FrequencyRangeDialogTest, LimitIsRefusedOutsideFactorsTwoToTwenty) {
    // With T0 at 10 this is 0.6283 rad/s, so the default factor 6 stands for 3.770 rad/s.
    const double modal = 2.0 * M_PI / 10.0;
    struct Case {
        const char* name;
        int field;
        const char* typed;
        const char* message; // nullptr: accepted
        double factor;
    };
    // Refused rows expect 6.0, the default factor left untouched. The accepted cut-off of 5 rad/s
    // gives 5 / 0.6283, a factor of about 7.96 that need not be whole.
    const Case kCases[] = {
        {"factor above 20", 1104, "25", "Modal frequency factor must be between 2 and 20.", 6.0},
        {"factor that is no number", 1104, "wide", "Modal frequency factor is not a number.", 6.0},
        {"factor inside", 1104, "12", nullptr, 12.0},
        // 2 x and 20 x 2 pi / 10 rad/s, to the nearest of four decimals
        {"cut-off below twice the modal frequency", 1106, "1",
         "Upper frequency cut off must be between 1.2566 and 12.5664 rad/s.", 6.0},
        {"cut-off inside", 1106, "5", nullptr, 5.0 / modal},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so that a factor accepted in one row cannot become the
        // starting value of the next.
        TFrequencyRangeDialog dialog;
        QueueDialogAnswer(
            201,
            [&](platform::Window* w) {
                if (c.message != nullptr) {
                    // Queued only for a refusal. The count of 0 after leaving the field then shows
                    // that the message really came up and used this answer.
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                }
                // The check runs when the focus moves on to 1084, not while the text is being
                // typed.
                TypeAndLeave(w, c.field, c.typed, 1084);
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_EQ(FieldRejected(w, c.field), c.message != nullptr);
                if (c.message != nullptr) {
                    EXPECT_EQ(platform::LastModalText(), c.message);
                    // A refused entry stays in the field as typed, so the user can correct it;
                    // only the spectrum keeps the old value.
                    EXPECT_EQ(FieldText(w, c.field), c.typed);
                }
            },
            platform::kIdCancel);
        dialog.DoModal();
        // The dialog was closed with Cancel, yet an accepted 12 is expected here: the spectrum
        // takes the value on leaving the field, without waiting for OK.
        EXPECT_NEAR(dialog.spectrum.GetLimitFactor(), c.factor, 1e-9);
        EXPECT_NEAR(dialog.spectrum.GetLimitFrequency(), c.factor * modal, 1e-9);
    }
}

TEST_F(FrequencyRangeDialogTest, TheOtherFieldFollows) {
    TFrequencyRangeDialog dialog;
    QueueDialogAnswer(
        201,
        [](platform::Window* w) {
            // 20 is the top of the range and is itself accepted.
            TypeAndLeave(w, 1104, "20", 1084);
            EXPECT_EQ(FieldText(w, 1106), "12.566 rad/s"); // 20 x 2 pi / 10
            // Just inside the lower limit, whose exact value is 1.256637; the 1.2566 shown in the
            // message is rounded down and lies slightly below it.
            TypeAndLeave(w, 1106, "1.2567", 1084);
            EXPECT_EQ(FieldText(w, 1104), "2"); // 1.2567 / (2 pi / 10), rounded
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(FrequencyRangeDialogTest, StepsOutsideFiveToAHundredAreRefused) {
    struct Case {
        const char* typed;
        int steps;
        bool refused;
    };
    // Refused rows keep the default of 21 steps; 100 shows that the upper limit is included.
    const Case kCases[] = {{"3", 21, true}, {"500", 21, true}, {"1000", 21, true},
                           {"40", 40, false}, {"100", 100, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        TFrequencyRangeDialog dialog;
        QueueDialogAnswer(
            201,
            [&](platform::Window* w) {
                if (c.refused) {
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                }
                TypeAndLeave(w, 1084, c.typed, 1104);
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                if (c.refused) {
                    EXPECT_EQ(platform::LastModalText(),
                              "Number of frequency steps must be between 5 and 100.");
                    // OK does not close while the field holds it
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                    // Return tries to close with OK and must raise a second message, which uses up
                    // the answer queued just above. The dialog then still needs Cancel to end.
                    ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                    EXPECT_EQ(platform::PendingAnswerCount(), 0);
                }
            },
            c.refused ? platform::kIdCancel : platform::kIdOk);
        EXPECT_EQ(dialog.DoModal(), c.refused ? platform::kIdCancel : platform::kIdOk);
        EXPECT_EQ(dialog.steps, c.steps);
    }
}

TEST_F(FrequencyRangeDialogTest, OnlyTheCurrentTypesFactorChanges) {
    TFrequencyRangeDialog dialog;
    dialog.spectrum.SetSpectrumType(1);
    QueueDialogAnswer(
        201, [](platform::Window* w) { TypeAndLeave(w, 1104, "15", 1084); }, platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    // The array holds reciprocals, so factor 15 is stored as 1/15. Type 1 uses index 0; index 2
    // must still hold the default 1/6 exactly.
    EXPECT_NEAR(dialog.spectrum.limitRatio[0], 1.0 / 15.0, 1e-12);
    EXPECT_EQ(dialog.spectrum.limitRatio[2], 1.0 / 6.0);
}

} // namespace
