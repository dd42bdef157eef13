// The started program with samples/wigley.tld attached, its edges shown and its grid not: the
// start of the tests that copy or export its design views, and their fixture.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/file.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/window_surface.h"

namespace wigley_sample {
inline constexpr double kLength = 100.0; // the sample: L 100, B 10, T 6.25
inline constexpr double kHalfBeam = 5.0;
inline constexpr double kDraft = 6.25;

// Half breadth of the Wigley hull at along and up from the aft perpendicular and the keel.
inline double WigleyHalfBreadth(double along, double up) {
    const double a = (along - kLength / 2.0) / (kLength / 2.0);
    const double b = (kDraft - up) / kDraft;
    return kHalfBeam * (1.0 - a * a) * (1.0 - b * b);
}
} // namespace wigley_sample

// Fails the calling test's set-up (ASSERT) when the sample does not open.
inline void StartProgramOnWigleySample() {
    StartProgram();
    InitDesignModules();
    TFile sample(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld");
    ASSERT_EQ(OpenDesign(sample, [] {}, true), 1);
    ASSERT_EQ(DesignLoaded(), 1);
    DisplaySwitches().ShowEdges = 1;
    DisplaySwitches().ShowGrid = 0;
}

// The fixture of those tests: the program on the sample, drawing into a 600 x 400 window's
// port; every answer queued for a modal window used by the end.
class WigleyProgramTest : public testing::Test {
protected:
    void SetUp() override {
        StartProgramOnWigleySample();
        port.BeginDrawing(nullptr, false);
        SetCurrentPort(&port);
    }
    void TearDown() override {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        WindowList().SetCurrent(0);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        ClearDesign();
        ShutDownProgram();
    }

    platform::PlainSurfaceWindow window{600, 400};
    TGraphicsPort port{&window.Surface()};
};
