// The view-tool state: persistent and one-shot tools, resets and the default tool.
#include "views/view_tool_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ViewToolStateTest : public testing::Test {
protected:
    void SetUp() override { InitViewToolState(); }
    void TearDown() override { InitViewToolState(); }
};

// A step: select a tool (> -1), or reset (-1); then the (current, pending) pair and the tool
// a click applies.
struct Step {
    int select; // -1: ResetViewTool
    int current;
    int pending;
    int active;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(ViewToolStateTest, SequencesFollowTheStateRules) {
    const SequenceCase cases[] = {
        {"zoom over add row returns to add row",
         {{1, 1, 0, 1}, {4, 1, 4, 4}, {-1, 1, 0, 1}}},
        {"a reset with nothing pending returns to the default",
         {{8, 8, 0, 8}, {-1, 2, 0, 2}}},
        {"a one-shot over a pending one replaces it",
         {{10, 10, 0, 10}, {6, 10, 6, 6}, {4, 10, 4, 4}, {-1, 10, 0, 10}}},
        {"a persistent tool clears the pending one", {{4, 2, 4, 4}, {3, 3, 0, 3}}},
        {"tool 0 is a persistent tool that does nothing", {{0, 0, 0, 0}, {14, 0, 14, 14}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        InitViewToolState();
        for (const Step& step : c.steps) {
            if (step.select >= 0) {
                SetViewTool(step.select);
            } else {
                ResetViewTool();
            }
            EXPECT_EQ(ViewToolState().current, step.current);
            EXPECT_EQ(ViewToolState().pending, step.pending);
            EXPECT_EQ(GetViewTool(), step.active);
        }
    }
}

TEST_F(ViewToolStateTest, OneShotToolsAreExactlyZoomPanShrinkAndHomeView) {
    for (int tool = -3; tool <= 20; ++tool) {
        SCOPED_TRACE(tool);
        const bool oneShot = tool == 4 || tool == 6 || tool == 14 || tool == 15;
        EXPECT_EQ(IsPersistentTool(tool), !oneShot);
        EXPECT_EQ(IsOneShotTool(tool), oneShot);
    }
}

TEST_F(ViewToolStateTest, TheDefaultToolIsWhatAResetWithoutAPendingToolReturnsTo) {
    EXPECT_EQ(GetViewTool(), 2);
    SetDefaultTool(8);
    SetViewTool(1);
    SetViewTool(4);
    ResetViewTool(); // the zoom ends; add row stays
    EXPECT_EQ(GetViewTool(), 1);
    ResetViewTool();
    EXPECT_EQ(GetViewTool(), 8);
}

} // namespace
