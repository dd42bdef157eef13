// Mouse capture, window timers, the nested message loop, the slider control and web
// addresses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/answers.h"
#include "platform/desktop_link.h"
#include "platform/slider.h"
#include "platform/window.h"
#include "platform/window_probe.h"

namespace platform {
namespace {

// Windows of a logging class write their messages as lines to one shared log, and the tests
// compare those lines after posting mouse and key input. Posted input waits in the queue until
// ProcessPendingEvents delivers it or GetNextMessage hands it back, so one of them has to run
// between posting and checking. The log is a function static that lives on between tests, which is
// why SetUp clears it before making windows. The web address test uses no window and takes its
// answers from the answer queue.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

std::intptr_t LoggingProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    // The window's text tells the log lines of several windows apart, so the fixture gives its
    // three windows different ones.
    const std::string name = window->Text();
    switch (code) {
    case kWmLButtonDown:
    case kWmLButtonUp:
        // The coordinates are read as signed because a window holding the capture can get
        // positions left of or above itself, such as -5 rather than 65531.
        Log().push_back(name + (code == kWmLButtonDown ? " down " : " up ") +
                        std::to_string(SignedLowWord(lParam)) + "," +
                        std::to_string(SignedHighWord(lParam)));
        break;
    case kWmCaptureChanged:
        Log().push_back(name + " lost the capture");
        break;
    case kWmTimer:
        Log().push_back(name + " timer " + std::to_string(wParam));
        break;
    case kWmHScroll:
    case kWmVScroll:
        // A position below zero would otherwise log as a large number, 65535 for -1.
        Log().push_back(name + (code == kWmHScroll ? " h" : " v") +
                        std::to_string(LowWord(wParam)) + " at " +
                        std::to_string(static_cast<std::int16_t>(HighWord(wParam))));
        break;
    default:
        break;
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

class MessageLoopTest : public testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        RegisterWindowClass({"LoggingWindow", LoggingProcedure, 0x00FFFFFF, nullptr});
        top = Make("top", {100, 100, 400, 300}, nullptr);
        left = Make("left", {0, 0, 100, 100}, top);
        right = Make("right", {150, 50, 250, 150}, top);
        // Events left over from creating and showing the windows are delivered now, so they do not
        // mix with a test's own input.
        ProcessPendingEvents();
    }
    void TearDown() override {
        // A test may end with the capture still held, so it is released before the windows go
        // away.
        ReleaseCapture();
        DestroyWindow(top);
    }
    Window* Make(const char* text, WindowRect rect, Window* parent) {
        WindowCreation creation;
        creation.className = "LoggingWindow";
        creation.text = text;
        creation.rect = rect;
        creation.style = kWsVisible | (parent != nullptr ? kWsChild : 0);
        creation.parent = parent;
        return CreateWindowOfClass(creation);
    }
    Window* top = nullptr;
    Window* left = nullptr;
    Window* right = nullptr;
};

TEST_F(MessageLoopTest, TheHolderOfTheCaptureTakesEveryMouseMessage) {
    EXPECT_EQ(SetCapture(left), nullptr);
    // The right window starts at (150, 50) in top and the left one at (0, 0), so x becomes 150 +
    // 10 and y 50 + 20.
    PostMouseEvent(right, ProbeMouse::kClick, ProbeButton::kLeft, 10, 20);
    ProcessPendingEvents();
    // (10, 20) in the right window is (160, 70) in the left one
    EXPECT_EQ(Log(), (std::vector<std::string>{"left down 160,70", "left up 160,70"}));
    Log().clear();
    // SetCapture returns the previous holder, which is told of its loss just as ReleaseCapture
    // tells the last one.
    EXPECT_EQ(SetCapture(right), left);
    ReleaseCapture();
    EXPECT_EQ(Log(), (std::vector<std::string>{"left lost the capture", "right lost the capture"}));
    EXPECT_EQ(CaptureWindow(), nullptr);
    SetCapture(right);
    right->Show(kSwHide);
    EXPECT_EQ(CaptureWindow(), nullptr); // a hidden holder loses it
}

TEST_F(MessageLoopTest, PostedMouseInputArrivesInTheOrderPosted) {
    PostMouseEvent(left, ProbeMouse::kClick, ProbeButton::kLeft, 5, 6);
    PostMouseEvent(right, ProbeMouse::kClick, ProbeButton::kLeft, 7, 8);
    PostMouseEvent(left, ProbeMouse::kPress, ProbeButton::kLeft, 1, 2);
    PostMouseEvent(left, ProbeMouse::kRelease, ProbeButton::kLeft, 3, 4);
    ProcessPendingEvents();
    EXPECT_EQ(Log(), (std::vector<std::string>{"left down 5,6", "left up 5,6", "right down 7,8",
                                               "right up 7,8", "left down 1,2", "left up 3,4"}));
}

TEST_F(MessageLoopTest, TheNestedLoopHandsBackInputAndLeavesTheRestInOrder) {
    ASSERT_TRUE(SetTimer(left, 7, 5));
    Message message;
    ASSERT_TRUE(GetNextMessage(&message));
    EXPECT_EQ(message.window, left);
    EXPECT_EQ(message.code, kWmTimer);
    EXPECT_EQ(message.wParam, 7u);
    // The timer is stopped before the mouse part, or a further tick could be handed back in place
    // of the press.
    EXPECT_TRUE(KillTimer(left, 7));
    EXPECT_FALSE(KillTimer(left, 7));
    EXPECT_FALSE(SetTimer(left, 1, 0));

    PostMouseEvent(left, ProbeMouse::kPress, ProbeButton::kLeft, 5, 6, 11);
    PostMouseEvent(left, ProbeMouse::kRelease, ProbeButton::kLeft, 8, 9, 12);
    ASSERT_TRUE(GetNextMessage(&message));
    EXPECT_EQ(message.window, left);
    EXPECT_EQ(message.code, kWmLButtonDown);
    EXPECT_EQ(message.time, 11u);
    EXPECT_EQ(message.lParam, MakeLParam(5, 6));
    EXPECT_TRUE(Log().empty()); // handed back, not delivered
    ProcessPendingEvents();     // the release the loop left reaches its window
    EXPECT_EQ(Log(), (std::vector<std::string>{"left up 8,9"}));
    // The press taken out by GetNextMessage reaches its window here, after the release that was
    // posted later.
    DispatchLoopMessage(message);
    EXPECT_EQ(Log().back(), "left down 5,6");
}

TEST_F(MessageLoopTest, TheKeypadsPlusAndMinusComeAsTheirOwnKeys) {
    left->SetFocus();
    ProcessPendingEvents();
    for (const std::uintptr_t code : {107u, 109u}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(PostKeyEvent(static_cast<int>(code), true));
        ASSERT_TRUE(PostKeyEvent('A', true)); // so the loop never waits for a key that is lost
        Message message;
        ASSERT_TRUE(GetNextMessage(&message));
        EXPECT_EQ(message.window, left);
        EXPECT_EQ(message.code, kWmKeyDown);
        EXPECT_EQ(message.wParam, code);
        // Both keys are released and the queue drained, since the press of A is still waiting and
        // would be the next round's first message.
        PostKeyEvent(static_cast<int>(code), false);
        PostKeyEvent('A', false);
        ProcessPendingEvents();
    }
}

TEST_F(MessageLoopTest, SliderPagesStepsAndDragsItsThumb) {
    RegisterSliderClass();
    WindowCreation creation;
    creation.className = kSliderClassName;
    creation.rect = {0, 150, 216, 180};
    creation.style = kWsChild | kWsVisible;
    creation.parent = top;
    Window* slider = CreateWindowOfClass(creation);
    ASSERT_TRUE(IsSlider(slider));
    SetSliderThumbLength(slider, 21);
    SetSliderRange(slider, 0, 189, false);
    SetSliderPageSize(slider, 15);
    // Position 100 puts the thumb's left edge at 8 + 100 = 108.
    SetSliderPos(slider, 100, false);
    // travel: 216 - 16 - 11 = 189 pixels for 189 units
    EXPECT_EQ(SliderThumbRect(slider), (WindowRect{108, 10, 119, 30}));
    EXPECT_EQ(SliderChannelRect(slider), (WindowRect{8, 18, 208, 22}));
    // x = 20 is left of the thumb, so the click pages down by 15, from 100 to 85. The arrow key
    // then steps to 84, which puts the thumb at 92 to 103.
    PostMouseEvent(slider, ProbeMouse::kClick, ProbeButton::kLeft, 20, 20);
    ProcessPendingEvents();
    slider->SetFocus();
    PostKeyEvent(0x25, true); // left arrow
    ProcessPendingEvents();
    for (const auto& [action, x] : {std::pair{ProbeMouse::kPress, 95},
                                    {ProbeMouse::kMove, 105},
                                    {ProbeMouse::kRelease, 105}}) {
        // The press at 95 grips the thumb 3 pixels from its left edge; moving to 105 puts that
        // edge at 102, which is position 94.
        PostMouseEvent(slider, action, ProbeButton::kLeft, x, 20);
        ProcessPendingEvents();
    }
    const std::vector<std::string> expected = {"top h2 at 85", "top h8 at 85", "top h0 at 84",
                                               "top h8 at 84", "top h5 at 94", "top h4 at 94",
                                               "top h8 at 94"};
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(SliderPos(slider), 94);
    // A position beyond the range is clamped to its end.
    SetSliderPos(slider, 500, false);
    EXPECT_EQ(SliderPos(slider), 189);
}

TEST(WebAddress, OnlyHttpAndHttpsAreHandedToTheDesktop) {
    const struct {
        const char* text;
        bool web;
    } cases[] = {
        {"https://quennmark.example/corvalind", true},
        {"HTTP://quennmark.example", true},
        {"file:///etc/passwd", false},
        {"hull.ved", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://a b", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsWebAddress(c.text), c.web);
        if (!c.web) {
            EXPECT_FALSE(OpenWebAddress(c.text)); // nothing asked of the answer queue
        }
    }
    ModalAnswer answer;
    answer.kind = "open-link";
    // Button 1 agrees to open the link and button 0 declines; one queued answer is used up per
    // call.
    answer.button = 1;
    QueueAnswer(answer);
    EXPECT_TRUE(OpenWebAddress("https://quennmark.example"));
    answer.button = 0;
    QueueAnswer(answer);
    EXPECT_FALSE(OpenWebAddress("https://quennmark.example"));
    EXPECT_EQ(PendingAnswerCount(), 0);
}

} // namespace
} // namespace platform
