// The view-tool state: persistent and one-shot tools, resets and the default tool.
#include "views/view_tool_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the rules that combine two slots: a persistent tool goes into current and clears pending,
// while a one-shot tool goes into pending and leaves current alone. GetViewTool answers with
// pending if there is one, otherwise with current. A reset drops the pending tool, or with nothing
// pending puts the default into current. The state is shared by the program, so it is initialised
// before and after each test.
class ViewToolStateTest : public testing::Test {
protected:
    void SetUp() override { InitViewToolState(); }
    void TearDown() override { InitViewToolState(); }
};

// A step: select a tool, or reset (reset true); then the (current, pending) pair and the tool
// a click applies.
struct Step {
    bool reset;
    // Ignored when reset is true; the tables then hold none here.
    TViewTool select;
    TViewTool current;
    TViewTool pending;
    TViewTool active;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(ViewToolStateTest, SequencesFollowTheStateRules) {
    constexpr TViewTool none = TViewTool::none, pick = TViewTool::pick,
                        addRow = TViewTool::addRowOrColumn,
                        deleteRow = TViewTool::deleteRowOrColumn, zoom = TViewTool::zoom,
                        pan = TViewTool::pan, addMarker = TViewTool::addMarker,
                        deleteMarker = TViewTool::deleteMarker, shrink = TViewTool::shrink;
    const SequenceCase cases[] = {
        {"zoom over add row returns to add row",
         {{false, addRow, addRow, none, addRow},
          {false, zoom, addRow, zoom, zoom},
          {true, none, addRow, none, addRow}}},
        {"a reset with nothing pending returns to the default",
         {{false, addMarker, addMarker, none, addMarker}, {true, none, pick, none, pick}}},
        {"a one-shot over a pending one replaces it",
         {{false, deleteMarker, deleteMarker, none, deleteMarker},
          {false, pan, deleteMarker, pan, pan},
          {false, zoom, deleteMarker, zoom, zoom},
          {true, none, deleteMarker, none, deleteMarker}}},
        {"a persistent tool clears the pending one",
         {{false, zoom, pick, zoom, zoom}, {false, deleteRow, deleteRow, none, deleteRow}}},
        {"no tool is a persistent tool that does nothing",
         {{false, none, none, none, none}, {false, shrink, none, shrink, shrink}}},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every sequence starts from pick with nothing pending, which is why a first step
        // selecting zoom expects pick as its current tool.
        InitViewToolState();
        for (const Step& step : c.steps) {
            if (!step.reset) {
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
    // Runs past both ends of the codes in use, since a value that is no known tool must still
    // count as persistent.
    for (int code = -3; code <= 20; ++code) {
        SCOPED_TRACE(code);
        const auto tool = static_cast<TViewTool>(code);
        const bool oneShot = code == 4 || code == 6 || code == 14 || code == 15;
        // The two predicates must be exact opposites for every code.
        EXPECT_EQ(IsPersistentTool(tool), !oneShot);
        EXPECT_EQ(IsOneShotTool(tool), oneShot);
    }
}

// Changing the default does not touch the tool in use. The first reset only ends the pending zoom,
// and it takes a second one, with nothing pending, to reach addMarker.
TEST_F(ViewToolStateTest, TheDefaultToolIsWhatAResetWithoutAPendingToolReturnsTo) {
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
    SetDefaultTool(TViewTool::addMarker);
    SetViewTool(TViewTool::addRowOrColumn);
    SetViewTool(TViewTool::zoom);
    ResetViewTool(); // the zoom ends; add row stays
    EXPECT_EQ(GetViewTool(), TViewTool::addRowOrColumn);
    ResetViewTool();
    EXPECT_EQ(GetViewTool(), TViewTool::addMarker);
}

} // namespace
