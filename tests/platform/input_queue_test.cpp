// Held input: kept in order while held, key presses taken out, the rest re-posted on release;
// the exempt window's input passes; a quit request outlives the pump.
#include "platform/input_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/application.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"

namespace {

// One log shared by the window procedure, which is a plain function without access to the fixture,
// and by the tests. It outlives each test, so SetUp has to empty it.
std::vector<unsigned>& Log() {
    static std::vector<unsigned> log;
    return log;
}

// Records key presses by their key code and left button events by their message code, in one list,
// so that a test can compare the order across both kinds. Everything still goes on to the default
// procedure.
std::intptr_t Logging(platform::Window* window, unsigned code, std::uintptr_t wParam,
                      std::intptr_t lParam) {
    if (code == platform::kWmKeyDown || code == platform::kWmLButtonDown ||
        code == platform::kWmLButtonUp) {
        Log().push_back(code == platform::kWmKeyDown ? static_cast<unsigned>(wParam) : code);
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

class HeldInput : public testing::Test {
protected:
    void SetUp() override {
        platform::WindowClass logging;
        logging.name = "held_input_log";
        logging.procedure = &Logging;
        platform::RegisterWindowClass(logging);
        platform::WindowCreation creation;
        creation.className = "held_input_log";
        creation.rect = {0, 0, 200, 100};
        creation.style = platform::kWsVisible;
        window = platform::CreateWindowOfClass(creation);
        platform::ProcessPendingEvents();
        window->SetFocus();
        platform::ProcessPendingEvents();
        // Drops whatever creating, showing and focusing the window logged, so that a test sees its
        // own input only.
        Log().clear();
    }
    void TearDown() override {
        // The hold ends first and the pump runs before the window is destroyed, so input still
        // held by a test is delivered here and does not leak into the next one.
        platform::HoldInput(false);
        platform::SetInputExemptWindow(nullptr);
        platform::ProcessPendingEvents();
        platform::DestroyWindow(window);
    }
    platform::Window* window = nullptr;
};

TEST_F(HeldInput, KeepsInputInOrderAndReleasesItOutsideTheCall) {
    platform::HoldInput(true);
    ASSERT_TRUE(platform::PostKeyEvent('A', true));
    ASSERT_TRUE(platform::PostMouseEvent(window, platform::ProbeMouse::kClick,
                                         platform::ProbeButton::kLeft, 10, 10));
    ASSERT_TRUE(platform::PostKeyEvent('B', true));
    platform::ProcessPendingEvents();
    EXPECT_TRUE(Log().empty());
    // One for 'A', two for the click (press and release) and one for 'B'; taking 'A' out below
    // leaves 3.
    EXPECT_EQ(platform::HeldInputCount(), 4);
    EXPECT_TRUE(platform::HasHeldLeftPress());
    EXPECT_EQ(platform::TakeHeldKeyDown(), 'A') << "the oldest key press";
    EXPECT_EQ(platform::HeldInputCount(), 3);

    platform::HoldInput(false);
    EXPECT_TRUE(Log().empty()) << "nothing dispatched inside the release";
    platform::ProcessPendingEvents();
    // 'A' is absent because it was taken out of the queue; the others keep the order in which they
    // were posted.
    EXPECT_EQ(Log(), (std::vector<unsigned>{platform::kWmLButtonDown, platform::kWmLButtonUp,
                                            static_cast<unsigned>('B')}));
    EXPECT_EQ(platform::TakeHeldKeyDown(), 0);
}

TEST_F(HeldInput, TheExemptWindowsInputPasses) {
    platform::SetInputExemptWindow(window);
    platform::HoldInput(true);
    platform::PostMouseEvent(window, platform::ProbeMouse::kPress, platform::ProbeButton::kLeft, 10,
                             10);
    platform::ProcessPendingEvents();
    EXPECT_EQ(platform::HeldInputCount(), 0);
    EXPECT_EQ(Log(), std::vector<unsigned>{platform::kWmLButtonDown});
}

TEST_F(HeldInput, AQuitRequestStaysPendingAndEndsEachPump) {
    platform::PostQuitRequest();
    // False reports the pending quit; the result turns true again only once ProcessPendingEvents
    // has delivered it.
    EXPECT_FALSE(platform::DispatchPendingEvents());
    EXPECT_FALSE(platform::DispatchPendingEvents()) << "still pending";
    platform::ProcessPendingEvents(); // delivered with no event loop running: nothing ends
    EXPECT_TRUE(platform::DispatchPendingEvents());
    // A quit delivered outside the event loop makes later nested loops end at once; the
    // application's loop clears that, so the tests after this one run as usual.
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name, nullptr};
    platform::Application application(argc, argv);
    // Queued before Run, so the quit is posted from inside the loop and Run returns.
    platform::RunOnEventLoop([] { platform::PostQuitRequest(); });
    application.Run();
}

} // namespace
