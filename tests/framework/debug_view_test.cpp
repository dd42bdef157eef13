// The debug view in a child frame: it fills the frame, takes no typing and keeps the
// new-window command disabled.
#include <gtest/gtest.h>

#include "framework/child_frame.h"
#include "framework/command_target.h"
#include "framework/debug_dialog.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/window_probe.h"

namespace {

class TRecordingCmdUI : public TCmdUI {
public:
    using TCmdUI::TCmdUI;
    void Enable(bool on) override {
        enabled = on;
        TCmdUI::Enable(on);
    }
    int enabled = -1;
};

TEST(DebugView, FillsItsFrameRefusesTypingAndDisablesNewWindow) {
    RegisterDebugViewClass();
    platform::Window* mainFrame = platform::CreateMainFrame({});
    mainFrame->Show(platform::kSwShow);
    TCreateContext context;
    context.viewClass = "CDebugView";
    {
        TChildFrame frame;
        ASSERT_TRUE(frame.LoadFrame(mainFrame, platform::kWsVisible, "Debug", &context));
        platform::ProcessPendingEvents();
        auto* view = dynamic_cast<TDebugView*>(frame.GetActiveView());
        ASSERT_NE(view, nullptr);
        platform::Window* pane = view->PaneWindow();
        const platform::WindowRect client = platform::ShownClientRect(frame.GetSafeHwnd());
        EXPECT_EQ(pane->ClientRect().Width(), client.Width());
        EXPECT_EQ(pane->ClientRect().Height(), client.Height());
        platform::TypeIntoControl(frame.GetSafeHwnd(), pane->Id(), "typed");
        EXPECT_EQ(platform::ProbeControl(frame.GetSafeHwnd(), pane->Id()).text, "");

        TRecordingCmdUI newWindow(TDebugView::kNewWindowCommand);
        EXPECT_TRUE(newWindow.DoUpdate(view, false));
        EXPECT_EQ(newWindow.enabled, 0);
        TRecordingCmdUI other(57600);
        EXPECT_FALSE(view->OnUpdateCommand(&other));
    }
    platform::DestroyWindow(mainFrame);
}

} // namespace
