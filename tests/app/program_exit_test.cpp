// Leaving the program: File > Exit and the main frame's close box end the run with status 0,
// the windows are freed only once their own event handling has returned.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "document/ondrel_app.h"
#include "framework/framework_app.h"
#include "framework/main_frame.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/frame_probe.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/program_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kFileMenu = 0;
constexpr int kWindowMenu = 6;
constexpr int kHelpMenu = 7;
constexpr int kAboutDialog = 5051;

platform::Window* Frame() {
    return GetMainFrame()->GetSafeHwnd();
}

// The popup of the frame's bar opened, the command chosen, as one event of its own: what it
// left to be freed afterwards is freed before the next step, as between a person's clicks.
void ChooseFromTheEventLoop(int popup, int command) {
    bool done = false;
    platform::RunOnEventLoop([&] {
        EXPECT_TRUE(platform::OpenMenuBarPopup(Frame(), popup, static_cast<std::uint32_t>(command)));
        done = true;
    });
    while (!done) {
        platform::ProcessPendingEvents();
    }
    platform::ProcessPendingEvents();
}

TEST(ProgramExit, FileExitAndTheCloseBoxEndTheRunWithStatusZero) {
    EXPECT_EQ(RunProgramSession({},
                                [] {
                                    ASSERT_TRUE(platform::OpenMenuBarPopup(
                                        Frame(), kFileMenu, kCommandAppExit));
                                    EXPECT_EQ(GetMainFrame(), nullptr) << "ended by Exit";
                                }),
              0);
    EXPECT_EQ(RunProgramSession({},
                                [] {
                                    ASSERT_TRUE(platform::PressCloseBox(Frame()));
                                    EXPECT_EQ(GetMainFrame(), nullptr) << "ended by the close box";
                                }),
              0);
}

// The Window popup is rebuilt each time it opens, its Toolbar and Graph submenus with it; a
// modal dialog then disables the frame and its menus, and enables them again on closing.
TEST(ProgramExit, TheWindowMenuOpenedOftenThenAModalDialogLeaveTheMenusWhole) {
    EXPECT_EQ(RunProgramSession({},
                                [] {
                                    for (int i = 0; i < 10; ++i) {
                                        ChooseFromTheEventLoop(kWindowMenu,
                                                               i % 2 == 0 ? 0 : kCommandCascade);
                                    }
                                    QueueDialogAnswer(
                                        kAboutDialog, [](platform::Window*) {}, platform::kIdOk);
                                    ChooseFromTheEventLoop(kHelpMenu, kCommandAbout);
                                    EXPECT_EQ(platform::PendingAnswerCount(), 0);
                                    ChooseFromTheEventLoop(kWindowMenu, kCommandTileVertical);
                                    ChooseFromTheEventLoop(kFileMenu, kCommandAppExit);
                                }),
              0);
}

} // namespace
