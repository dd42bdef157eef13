// The Frequency Range dialog: the upper limit as a factor of the modal frequency 2 pi / T0
// and as the cut-off (1 / f) 2 pi / T0, both held to factors 2..20, and the step count 5..100.
#include "document/frequency_range_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/document/dialog_fixture.h"

namespace {

using FrequencyRangeDialogTest = DialogFixture;

TEST_F(FrequencyRangeDialogTest, JonswapDefaults) {
    TFrequencyRangeDialog dialog;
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

TEST_F(FrequencyRangeDialogTest, LimitIsHeldToFactorsTwoToTwenty) {
    const double modal = 2.0 * M_PI / 10.0;
    struct Case {
        const char* name;
        int field;
        const char* typed;
        double factor;
        bool beep;
    };
    const Case kCases[] = {
        {"factor above 20", 1104, "25", 20.0, true},
        {"factor that is no number", 1104, "wide", 2.0, true},
        {"factor inside", 1104, "12", 12.0, false},
        {"cut-off below twice the modal frequency", 1106, "1", 2.0, true},
        {"cut-off inside", 1106, "5", 5.0 / modal, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TFrequencyRangeDialog dialog;
        QueueDialogAnswer(
            201,
            [&](platform::Window* w) {
                const int beeps = platform::BeepCount();
                TypeAndLeave(w, c.field, c.typed, 1084);
                EXPECT_EQ(platform::BeepCount() - beeps, c.beep ? 1 : 0);
                EXPECT_EQ(FieldRejected(w, c.field), c.beep);
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_NEAR(dialog.spectrum.GetLimitFactor(), c.factor, 1e-9);
        EXPECT_NEAR(dialog.spectrum.GetLimitFrequency(), c.factor * modal, 1e-9);
    }
}

TEST_F(FrequencyRangeDialogTest, TheOtherFieldFollows) {
    TFrequencyRangeDialog dialog;
    QueueDialogAnswer(
        201,
        [](platform::Window* w) {
            TypeAndLeave(w, 1104, "25", 1084);
            EXPECT_EQ(FieldText(w, 1106), "12.566 rad/s"); // 20 x 2 pi / 10
            TypeAndLeave(w, 1106, "1", 1084);
            EXPECT_EQ(FieldText(w, 1106), "1.257 rad/s"); // 2 x 2 pi / 10
            EXPECT_EQ(FieldText(w, 1104), "2");
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(FrequencyRangeDialogTest, StepsAreHeldWithinFiveToAHundred) {
    struct Case {
        const char* typed;
        int steps;
        bool beep;
    };
    const Case kCases[] = {{"3", 5, true}, {"500", 100, true}, {"40", 40, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        TFrequencyRangeDialog dialog;
        QueueDialogAnswer(
            201,
            [&](platform::Window* w) {
                const int beeps = platform::BeepCount();
                TypeAndLeave(w, 1084, c.typed, 1104);
                EXPECT_EQ(platform::BeepCount() - beeps, c.beep ? 1 : 0);
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_EQ(dialog.steps, c.steps);
    }
}

TEST_F(FrequencyRangeDialogTest, OnlyTheCurrentTypesFactorChanges) {
    TFrequencyRangeDialog dialog;
    dialog.spectrum.SetSpectrumType(1);
    QueueDialogAnswer(
        201, [](platform::Window* w) { TypeAndLeave(w, 1104, "15", 1084); }, platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_NEAR(dialog.spectrum.limitRatio[0], 1.0 / 15.0, 1e-12);
    EXPECT_EQ(dialog.spectrum.limitRatio[2], 1.0 / 6.0);
}

} // namespace
