// View windows: the class's right double clicks and background, and the paint scope's device
// clipped to the update region.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/view_window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"

namespace platform {
namespace {

// The window procedure is a plain function with no object to write to, so it and the tests share
// this list. SetUp empties it, for it outlives each test.
std::vector<unsigned>& Codes() {
    static std::vector<unsigned> codes;
    return codes;
}

// Notes the two right button codes and hands everything on, so the windows behave as they would
// with the default procedure.
std::intptr_t RecordingProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
    if (code == kWmRButtonDown || code == kWmRButtonDoubleClick) {
        Codes().push_back(code);
    }

    return DefaultWindowProcedure(window, code, wParam, lParam);
}

class ViewWindow : public testing::Test {
protected:
    void SetUp() override {
        Codes().clear();
        WindowCreation creation;
        creation.rect = {0, 0, 300, 200};
        creation.style = kWsVisible;
        top = CreateWindowOfClass(creation);
    }
    void TearDown() override { DestroyWindow(top); }
    Window* Child(const std::string& className) {
        WindowCreation creation;
        creation.className = className;
        creation.parent = top;
        creation.rect = {0, 0, 120, 80};
        creation.style = kWsChild | kWsVisible;
        return CreateWindowOfClass(creation);
    }
    Window* top = nullptr;
};

TEST_F(ViewWindow, RightDoubleClicksArriveAsSuchOnlyInTheViewClass) {
    // Both classes get the same procedure, so a difference in the recorded codes can come from
    // nothing but the class.
    Window* view = Child(RegisterViewWindowClass(RecordingProcedure));
    WindowClass plainClass;
    plainClass.name = "PlainRecording";
    plainClass.procedure = RecordingProcedure;
    RegisterWindowClass(plainClass);
    Window* plain = Child("PlainRecording");
    EXPECT_EQ(view->Background(), SystemColour(kColourWindow));
    // Child makes every window at the same place. Moving this one to x = 150 clears the view,
    // which ends at 120.
    plain->Move({150, 0, 270, 80});
    ProcessWindowEvents();

    PostMouseEvent(view, ProbeMouse::kDoubleClick, ProbeButton::kRight, 10, 10);
    ProcessWindowEvents();
    // The first press is a plain button down in either class. The second becomes a double click
    // code in the view class and a further button down in the plain one.
    EXPECT_EQ(Codes(), (std::vector<unsigned>{kWmRButtonDown, kWmRButtonDoubleClick}));
    Codes().clear();
    PostMouseEvent(plain, ProbeMouse::kDoubleClick, ProbeButton::kRight, 10, 10);
    ProcessWindowEvents();
    EXPECT_EQ(Codes(), (std::vector<unsigned>{kWmRButtonDown, kWmRButtonDown}));
}

TEST_F(ViewWindow, APaintScopeClipsToTheUpdateRegionAndValidatesIt) {
    Window* view = Child(RegisterViewWindowClass(RecordingProcedure));
    ProcessWindowEvents();
    // Drops whatever creation left waiting, so that the update region is exactly the rectangle
    // invalidated next.
    view->Validate();
    view->InvalidateRect({10, 20, 40, 50}, false);
    // The reference is taken before the scope starts, to show that painting goes to this same
    // device and to look at its clip after the scope has ended.
    Dc& device = view->Surface().Device();
    {
        const PaintScope paint(view);
        ASSERT_EQ(paint.Device(), &device);
        EXPECT_EQ(paint.PaintBox(), (Rect{10, 20, 40, 50}));
        // This rectangle shares x 30 to 40 and y 40 to 50 with the update region. The next one
        // starts at x = 50, past its right edge at 40.
        EXPECT_TRUE(paint.Meets({30, 40, 100, 70}));
        EXPECT_FALSE(paint.Meets({50, 20, 100, 70}));
        Rect clip;
        device.GetClipBox(&clip);
        EXPECT_EQ(clip, (Rect{10, 20, 40, 50}));
        // The region is already validated while the scope is still open, not first when it closes.
        EXPECT_FALSE(view->Surface().HasUpdate());
    }
    Rect clip;
    device.GetClipBox(&clip);
    EXPECT_EQ(clip, (Rect{0, 0, 120, 80})); // the clip taken off again
    // A scope on no window must be possible to make and to destroy, and it offers no device.
    const PaintScope gone(nullptr);
    EXPECT_EQ(gone.Device(), nullptr);
}

} // namespace
} // namespace platform
