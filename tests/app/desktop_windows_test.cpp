// The program's child windows as a person handles them: their captions offer minimise and
// maximise and no close box (closing one only minimises it), Ctrl+F4 minimises the window in
// front and the Window menu brings it back, and placements saved in a larger main window come
// back inside the workspace after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/main_frame.h"
#include "framework/view_services.h"
#include "framework/window_record.h"
#include "platform/answers.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "resources/resource_ids.h"
#include "tests/app/program_session.h"

namespace {

constexpr int kKeyF4 = 0x73;
// Both numbers are view ids, not windows: GetViewWindow looks the view up, and its GetFrameWindow
// gives the child frame that the tests move, activate and measure.
constexpr std::int16_t kGraphWindowId = 43;
constexpr std::int16_t kResultsWindowId = 57;

// Asked for again at each use inside a session's body, so no main window pointer is carried from
// one run of the program into the next.
platform::Window* MainFrameWindow() {
    return GetMainFrame()->GetSafeHwnd();
}

using Boxes = std::vector<std::string>;

TEST(DesktopWindows, ChildWindowsHaveNoCloseBoxAndCtrlF4MinimisesTheOneInFront) {
    // Cleared before the session starts, so that window placements left by an earlier run do not
    // decide how this one opens.
    platform::DeleteSettingsKey("");
    EXPECT_EQ(RunProgramSession({},
                                [] {
                                    platform::Window* main = MainFrameWindow();
                                    // The list is kept for the whole body: its order later gives
                                    // the graph's place in the Window menu, and its pointers show
                                    // that no child was destroyed.
                                    const std::vector<platform::Window*> children =
                                        platform::ChildFrames(main);
                                    // An ASSERT that fails in here leaves only the lambda; the
                                    // session still ends and the test goes on after
                                    // RunProgramSession.
                                    ASSERT_GE(children.size(), 3u);
                                    for (platform::Window* child : children) {
                                        SCOPED_TRACE(platform::ShownCaption(child));
                                        // The whole list is compared, so an added close box fails
                                        // as much as a missing or reordered one. The parentheses
                                        // around Boxes{...} keep the macro from splitting its
                                        // argument at the comma.
                                        EXPECT_EQ(platform::CaptionBoxes(child),
                                                  (Boxes{"minimise", "maximise"}));
                                    }
                                    platform::Window* graph =
                                        GetViewWindow(kGraphWindowId)->GetFrameWindow();
                                    // The key press below goes to the main window and names no
                                    // child, so the graph has to be in front first; otherwise
                                    // another window would be minimised.
                                    platform::ActivateChildFrame(graph);
                                    platform::ProcessPendingEvents();
                                    ASSERT_EQ(platform::ActiveChildFrame(main), graph);
                                    ASSERT_TRUE(platform::PressFrameKey(main, kKeyF4, true,
                                                                        false, false));
                                    platform::ProcessPendingEvents();
                                    EXPECT_TRUE(platform::IsMinimized(graph));
                                    // While minimised, the caption offers restore in the place of
                                    // minimise.
                                    EXPECT_EQ(platform::CaptionBoxes(graph),
                                              (Boxes{"restore", "maximise"}));
                                    // Same pointers in the same order: the window still exists,
                                    // and the index computed next from this list still fits.
                                    EXPECT_EQ(platform::ChildFrames(main), children); // kept
                                    // the Window menu's entry brings it back
                                    const auto listed =
                                        std::find(children.begin(), children.end(), graph);
                                    // The menu command is the first child's id plus the position
                                    // in the list: a graph found at index 2 is sent as
                                    // kCommandFirstChildWindow + 2.
                                    platform::SendMessageTo(
                                        main, platform::kWmCommand,
                                        kCommandFirstChildWindow +
                                            static_cast<int>(listed - children.begin()));
                                    platform::ProcessPendingEvents();
                                    EXPECT_FALSE(platform::IsMinimized(graph));
                                    EXPECT_EQ(platform::ActiveChildFrame(main), graph);
                                }),
              0);
}

TEST(DesktopWindows, PlacementsFromALargerMainWindowComeBackInsideTheWorkspace) {
    // Deleted once, before the first run, and not between the two: the second run has to find what
    // the first one saved.
    platform::DeleteSettingsKey("");
    const std::vector<std::int16_t> ids = {kGraphWindowId, kResultsWindowId};
    // first run: the windows placed as in a wide main window, beyond this one's right edge
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    // Move takes edges, not a size. The graph gets 1280 to 1920
                                    // across and the results window 1680 to 2320, both 40 to 440
                                    // down.
                                    int left = 1280;
                                    for (const std::int16_t id : ids) {
                                        platform::Window* frame =
                                            GetViewWindow(id)->GetFrameWindow();
                                        frame->Move({left, 40, left + 640, 440});
                                        left += 400;
                                    }
                                    // Handles the events of the moves before the body returns and
                                    // the session ends.
                                    platform::ProcessPendingEvents();
                                }),
              0);
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    // The restored frames are measured only after the idle passes,
                                    // when start-up work left for idle time has been done.
                                    platform::RunIdlePasses();
                                    const platform::WindowRect area =
                                        platform::ShownClientArea(MainFrameWindow());
                                    // An empty workspace would make the edge checks below
                                    // meaningless.
                                    ASSERT_GT(area.right - area.left, 0);
                                    for (const std::int16_t id : ids) {
                                        SCOPED_TRACE(id);
                                        const platform::WindowRect r = platform::ShownFrameRect(
                                            GetViewWindow(id)->GetFrameWindow());
                                        EXPECT_GE(r.left, area.left);
                                        EXPECT_GE(r.top, area.top);
                                        EXPECT_LE(r.right, area.right);
                                        EXPECT_LE(r.bottom, area.bottom);
                                        // moved, not grown; as high as it was
                                        EXPECT_LE(r.right - r.left, 640);
                                        EXPECT_GT(r.right - r.left, 0);
                                        // Only the horizontal position was out of range, so the
                                        // saved top must come back exactly, not merely inside the
                                        // area.
                                        EXPECT_EQ(r.top, 40);
                                    }
                                }),
              0);
}

// A main window shown maximised reaches its maximised size only after it is shown (the window
// manager's answer, the offscreen platform's geometry change): windows saved in the lower right
// of the maximised workspace, beyond the frame's normal rectangle, come back where they were.
TEST(DesktopWindows, PlacementsInTheMaximisedWorkspaceComeBackWhereTheyWere) {
    platform::DeleteSettingsKey("");
    const std::vector<std::int16_t> ids = {kGraphWindowId, kResultsWindowId};
    // Declared outside both sessions: the first fills it from the workspace's size, the second
    // compares against it.
    std::vector<platform::WindowRect> placed;
    EXPECT_EQ(
        RunProgramSession(
            {},
            [&] {
                platform::RunIdlePasses();
                // The test depends on a maximised start; in a normal frame the rectangles below
                // would not reach beyond the normal size.
                ASSERT_TRUE(platform::IsMaximized(MainFrameWindow()));
                const platform::WindowRect area = platform::ShownClientArea(MainFrameWindow());
                // The rectangles are fractions of this size. For 1600 x 800 they are {800, 400,
                // 1596, 796} and {533, 200, 1500, 750}, by integer division.
                const int w = area.right - area.left;
                const int h = area.bottom - area.top;
                ASSERT_GT(w, 200);
                ASSERT_GT(h, 200);
                // the right and bottom eighths lie outside the normal frame
                placed = {{w / 2, h / 2, w - 4, h - 4}, {w / 3, h / 4, w - w / 16, h - h / 16}};
                for (std::size_t i = 0; i < ids.size(); ++i) {
                    const platform::WindowRect& r = placed[i];
                    GetViewWindow(ids[i])->GetFrameWindow()->Move(
                        {r.left, r.top, r.right, r.bottom});
                }
                platform::ProcessPendingEvents();
            }),
        0);
    // If an ASSERT ended the first body early, placed is still empty, and placed[i] in the second
    // run would read past its end.
    ASSERT_EQ(placed.size(), ids.size());
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    platform::RunIdlePasses();
                                    for (std::size_t i = 0; i < ids.size(); ++i) {
                                        SCOPED_TRACE(ids[i]);
                                        const platform::WindowPlacement placement =
                                            platform::GetWindowPlacement(
                                                GetViewWindow(ids[i])->GetFrameWindow());
                                        // Exact equality, unlike the test above: these placements
                                        // fit the maximised workspace, so a restore that fitted
                                        // them to the smaller normal frame first would shift or
                                        // shrink them and fail here.
                                        EXPECT_EQ(placement.normal, placed[i]);
                                    }
                                }),
              0);
}

} // namespace
