// The design views' commands in the program started on samples/wigley.tld, sent as the menu,
// the keys and the View bar send them: Zoom, Shrink, Pan, Home View and Set Home View in the
// profile, the bar's pressed Zoom button, and the commands greyed without a design.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "document/ondrel_app.h"
#include "framework/main_frame.h"
#include "framework/view_services.h"
#include "framework/tool_bar.h"
#include "platform/frame_probe.h"
#include "platform/keys.h"
#include "platform/settings.h"
#include "platform/state_probe.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
#include "views/design_view.h"
#include "views/hull_view.h"
#include "views/view_tool_state.h"

namespace {

constexpr int kProfile = 3;
constexpr std::uint32_t kBaseTime = 3000000000u;

void Command(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

void PressKey(int key) {
    EXPECT_EQ(CurrentViewId(), 3) << "before the key " << char(key);
    ASSERT_TRUE(platform::PressFrameKey(GetMainFrame()->GetSafeHwnd(), key, true, false, false))
        << "no key of the frame took " << key;
    platform::ProcessPendingEvents();
}

// The View bar's button of the command after the idle-time update.
platform::ToolButton ViewBarButton(int id) {
    TToolBar& bar = TheOndrelApp()->ViewToolBar();
    bar.OnUpdateCmdUI(GetMainFrame(), true);
    platform::ToolButton button;
    EXPECT_TRUE(platform::GetToolBarButton(bar.GetSafeHwnd(), bar.CommandToPosition(id) - 1,
                                           &button));
    return button;
}

bool Enabled(int id) {
    return (ViewBarButton(id).state & platform::kButtonEnabled) != 0;
}

bool Pressed(int id) {
    return (ViewBarButton(id).state & platform::kButtonChecked) != 0;
}

// A press at (x, y) of the view and a drag by (dx, dy), posted as the mouse sends them.
void Drag(OndrelView* view, int x, int y, int dx, int dy) {
    platform::Window* window = view->GetSafeHwnd();
    std::uint32_t time = kBaseTime;
    platform::SetPointerPosition(window, x, y);
    for (const auto& [action, px, py] :
         {std::tuple{platform::ProbeMouse::kPress, x, y},
          std::tuple{platform::ProbeMouse::kMove, x + dx / 2, y + dy / 2},
          std::tuple{platform::ProbeMouse::kMove, x + dx, y + dy},
          std::tuple{platform::ProbeMouse::kRelease, x + dx, y + dy}}) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(window, action, platform::ProbeButton::kLeft, px, py,
                                             time));
    }
    platform::ProcessWindowEvents();
}

class DesignViewCommands : public TSampleCopyTest {
protected:
    DesignViewCommands() : TSampleCopyTest("design_view_commands_wigley.tld") {}
};

TEST_F(DesignViewCommands, TheViewCommandsAreGreyedWithoutADesign) {
    RunProgramSession({}, [&] {
        ASSERT_EQ(DesignLoaded(), 0);
        for (const int id : {kCommandZoom, kCommandShrink, kCommandPan, kCommandHomeView}) {
            SCOPED_TRACE(id);
            EXPECT_FALSE(Enabled(id));
        }
    });
}

TEST_F(DesignViewCommands, ZoomShrinkPanAndHomeViewInTheProfile) {
    RunProgramSession({sample}, [&] {
        OndrelView* view = FindHullView();
        ASSERT_NE(view, nullptr);
        Command(kCommandMenuProfile);
        ASSERT_EQ(CurrentViewId(), kProfile);
        const TViewTables& t = ViewTables();
        for (const int id : {kCommandZoom, kCommandShrink, kCommandPan, kCommandHomeView}) {
            EXPECT_TRUE(Enabled(id)) << id;
        }
        // Ctrl+E arms the zoom; the bar shows it pressed until the zoom happened.
        PressKey('E');
        EXPECT_EQ(GetViewTool(), TViewTool::zoom);
        EXPECT_TRUE(Pressed(kCommandZoom));
        Drag(view, 30, 30, 160, 100);
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
        EXPECT_FALSE(Pressed(kCommandZoom));
        const double zoomed = t.zoom[kProfile];
        EXPECT_GT(zoomed, 1.0);
        // Ctrl+R halves it.
        PressKey('R');
        EXPECT_DOUBLE_EQ(t.zoom[kProfile], zoomed / 2.0);
        // Pan and a drag move the origin by the drag.
        ComputeViewOrigin(kProfile);
        const IntPoint origin = t.viewOrigin[kProfile];
        Command(kCommandPan);
        EXPECT_EQ(GetViewTool(), TViewTool::pan);
        Drag(view, 60, 60, 40, 25);
        ComputeViewOrigin(kProfile);
        EXPECT_EQ(t.viewOrigin[kProfile].x, origin.x + 40);
        EXPECT_EQ(t.viewOrigin[kProfile].y, origin.y + 25);
        EXPECT_EQ(GetViewTool(), TViewTool::pick);
        // Ctrl+H: the profile's home view.
        ASSERT_EQ(CurrentViewId(), kProfile);
        PressKey('H');
        EXPECT_DOUBLE_EQ(t.zoom[kProfile], t.homeZoom[kProfile]);
        EXPECT_DOUBLE_EQ(t.originFractionX[kProfile], t.homeCentre[kProfile]);
        EXPECT_DOUBLE_EQ(t.originFractionY[kProfile], t.homeHorizon[kProfile]);
    });
}

TEST_F(DesignViewCommands, SetHomeViewIsKeptAcrossARestart) {
    RunProgramSession({sample}, [&] {
        ASSERT_NE(FindHullView(), nullptr);
        Command(kCommandMenuProfile);
        Command(kCommandShrink);
        Command(kCommandShrink);
        ASSERT_DOUBLE_EQ(ViewTables().zoom[kProfile], 0.25);
        ViewTables().originFractionX[kProfile] = 0.3;
        Command(kCommandSetHomeView);
        EXPECT_DOUBLE_EQ(ViewTables().homeZoom[kProfile], 0.25);
        EXPECT_DOUBLE_EQ(ViewTables().homeCentre[kProfile], 0.3);
    });
    RunProgramSession({sample}, [&] {
        EXPECT_DOUBLE_EQ(ViewTables().homeZoom[kProfile], 0.25);
        EXPECT_NEAR(ViewTables().homeCentre[kProfile], 0.3, 1e-6); // stored as a float
        // With Shift held, the profile's home view goes back to the whole design.
        Command(kCommandMenuProfile);
        platform::SetKeyDownForTest(platform::kKeyShift, true);
        Command(kCommandSetHomeView);
        platform::SetKeyDownForTest(platform::kKeyShift, false);
        EXPECT_DOUBLE_EQ(ViewTables().homeZoom[kProfile], 1.0);
        EXPECT_DOUBLE_EQ(ViewTables().homeCentre[kProfile], 0.5);
        EXPECT_DOUBLE_EQ(ViewTables().homeHorizon[kProfile], 0.5);
    });
}

} // namespace
