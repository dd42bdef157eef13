// Calculate RAOs with the engine's progress going through the hooks to the status bar, and
// Escape stopping it between waves.
#include "document/engine_progress_hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine_status.h"
#include "framework/busy_state.h"
#include "framework/status_bar.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/document/status_clock.h"
#include "tests/engine/motion_fixtures.h"
#include "tests/framework/status_window.h"

namespace {

class EngineProgressHooksTest : public testing::Test {
protected:
    // A fatal assertion inside the helper returns only from the helper; the wrapper makes this
    // SetUp stop there as well.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(status.SetUp()); }
    void TearDown() override { status.TearDown(); }
    TClockedStatusWindow status;
};

TEST_F(EngineProgressHooksTest, RunShowsEachWaveAndClosesItsDisplay) {
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, FrequencySweep(0.3, 1.2, 5)));
    ASSERT_EQ(engine.CalculateRAOs(), 1);
    // The sweep has five frequencies, so waves 1 to 5 must each have been shown. The search looks
    // through the whole list and does not check their order.
    for (int k = 1; k <= 5; ++k) {
        const std::string text = "Calculating motions for wave " + std::to_string(k) + " of 5";
        SCOPED_TRACE(text);
        EXPECT_NE(std::find(gClock.texts.begin(), gClock.texts.end(), text), gClock.texts.end());
    }
    EXPECT_FALSE(ProgressIsOpen());
    EXPECT_TRUE(NotBusy());
    EXPECT_EQ(GetStatusText(), "Ready");
}

TEST_F(EngineProgressHooksTest, EscapeStopsTheRunBeforeTheNextWave) {
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, FrequencySweep(0.3, 1.2, 8)));
    // The key is posted before the run starts, yet the run is still expected to reach wave 3, the
    // text given to jumpAt. Both must be set before CalculateRAOs, which returns only when the run
    // is over.
    ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, true));
    gClock.jumpAt = "Calculating motions for wave 3 of 8";
    EXPECT_EQ(engine.CalculateRAOs(), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kEngineCancelled);
    // Wave 3 stays the last recorded text even after the run has closed its display, so nothing
    // was added on the way out.
    EXPECT_EQ(gClock.texts.back(), "Calculating motions for wave 3 of 8");
    EXPECT_EQ(
        std::find(gClock.texts.begin(), gClock.texts.end(), "Calculating motions for wave 4 of 8"),
        gClock.texts.end())
        << "no wave after the Escape";
    EXPECT_FALSE(ProgressIsOpen());
    EXPECT_TRUE(NotBusy());
    // The abort must not outlast the run it stopped, though the engine's own status still says
    // cancelled.
    EXPECT_FALSE(ProgressAborted());
    // The run has closed its display already, so this is a second close; the busy state and the
    // status text must come out of it unchanged.
    CloseCalcProgress(); // again: no harm
    EXPECT_TRUE(NotBusy());
    EXPECT_EQ(GetStatusText(), "Ready");
}

} // namespace
