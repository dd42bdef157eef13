/*
 * Checks helpers that need no tank model: a wave height from a length, the fluid simulation words,
 * the notice box and the switch of criterion 8. The notice tests either queue an answer before the
 * call or press the button of the real box from the event loop. The handler for unexpected boxes
 * outlives a test, so each test that replaces it ends by putting a failing one back.
 */
#include "tanks/stability_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/answers.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "sections/stage_records.h" // SimulateFluids
#include "tanks/tank_services.h"
#include "tests/support/scoped_services.h"

namespace {

// Up to 64 m the height is L / 13.179571664, above it 0.607 sqrt(L); both are 4.856 m at 64 m.
TEST(StandardWaveHeight, BothBranches) {
    EXPECT_NEAR(StandardWaveHeight(13.179571664), 1.0, 1e-12);
    EXPECT_NEAR(StandardWaveHeight(100.0), 6.07, 1e-12);
    EXPECT_NEAR(StandardWaveHeight(64.0), 4.856, 1e-3);
    // The next double above 64 takes the square root branch, 0.607 * 8 = 4.856, so this line and
    // the one before hold the switch from both sides.
    EXPECT_NEAR(StandardWaveHeight(std::nextafter(64.0, 100.0)), 4.856, 1e-3);
    EXPECT_NEAR(StandardWaveHeight(256.0), 0.607 * 16.0, 1e-12);
    EXPECT_EQ(StandardWaveHeight(0.0), 0.0);
}

TEST(FluidSimulationOptions, ElevenWordsWithTheStageSwitchFirst) {
    // Word i holds i, so a word kept in the wrong place reads back the wrong number. Word 1 is the
    // switch that SimulateFluids answers.
    for (int i = 1; i <= kFluidSimulationWords; ++i) {
        SetFluidSimulationWord(i, i);
    }
    EXPECT_EQ(SimulateFluids(), 1);
    EXPECT_EQ(FluidSimulationWord(11), 11);
    SetFluidSimulationWord(12, 5); // outside: nothing
    EXPECT_EQ(FluidSimulationWord(12), 0);
    EXPECT_EQ(FluidSimulationWord(0), 0);
    ClearFluidSimulationOptions();
    for (int i = 1; i <= kFluidSimulationWords; ++i) {
        EXPECT_EQ(FluidSimulationWord(i), 0) << i;
    }
}

const char kNoBoundaries[] =
    "You have not defined any tank boundaries. Please do so, using the Compartment Definition "
    "window.";

// Makes a box that no queued answer fits fail the running test, with its kind and text in the
// failure.
void RestoreHarnessHandler() {
    platform::SetUnexpectedModalHandler([](const std::string& kind, const std::string& text) {
        ADD_FAILURE() << "unexpected modal " << kind << ": " << text;
    });
}

TEST(ShowStabilityNotice, ItemOfTheListWithOnlyOk) {
    platform::QueueMessageAnswer(platform::kAnswerOk);
    ShowStabilityNotice(3);
    EXPECT_EQ(platform::LastModalText(), kNoBoundaries);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);

    // Cancel is not on the box.
    std::vector<std::string> unexpected;
    // The handler holds a reference to the local vector, so it must be replaced before this test
    // returns.
    platform::SetUnexpectedModalHandler(
        [&](const std::string& kind, const std::string&) { unexpected.push_back(kind); });
    platform::QueueMessageAnswer(platform::kAnswerCancel);
    ShowStabilityNotice(5);
    EXPECT_EQ(unexpected, std::vector<std::string>{"message"});
    RestoreHarnessHandler();
}

TEST(ShowStabilityNotice, TheBoxOnScreenHasTheStopIcon) {
    platform::SetUnexpectedModalHandler(nullptr); // the real box
    bool seen = false;
    // Queued before the call, because ShowStabilityNotice does not return until its box is closed;
    // the press of OK at the end of this step is what closes it. A failed ASSERT leaves only the
    // lambda, and then seen may stay false.
    platform::RunOnEventLoop([&] {
        const platform::ModalWindowView box = platform::ActiveModalWindow();
        ASSERT_EQ(box.kind, "message");
        seen = true;
        EXPECT_EQ(box.text, kNoBoundaries);
        EXPECT_EQ(box.icon, platform::kIconStop);
        EXPECT_EQ(box.buttons, std::vector<int>{platform::kAnswerOk});
        EXPECT_TRUE(platform::PressModalButton(platform::kAnswerOk));
    });
    ShowStabilityNotice(3);
    EXPECT_TRUE(seen);
    RestoreHarnessHandler();
}

// Answers 0 for each record but 8, so a question about another record would fail the last check of
// the test.
struct TCriteriaDouble final : ScopedServices<TTankServices, SetTankServices> {
    std::int32_t eighth = 0;
    std::int32_t CriterionSwitch(int record) override { return record == 8 ? eighth : 0; }
};

TEST(CriterionEightSelected, AsksForRecordEight) {
    EXPECT_EQ(CriterionEightSelected(), 0); // the fallback
    TCriteriaDouble criteria;
    EXPECT_EQ(CriterionEightSelected(), 0);
    criteria.eighth = 1;
    EXPECT_NE(CriterionEightSelected(), 0);
}

} // namespace
