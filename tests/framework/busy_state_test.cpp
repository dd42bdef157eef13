// The busy state, its throttled tick over held input, the progress display in the status bar
// and the indicators' bar handling.
#include "framework/busy_state.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/file.h"
#include "foundation/foundation_services.h"
#include "framework/control_item.h"
#include "framework/dialog.h"
#include "framework/progress_indicators.h"
#include "framework/status_bar.h"
#include "framework/update_dialogs.h"
#include "platform/answers.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/input_queue.h"
#include "platform/keys.h"
#include "platform/resources.h"
#include "platform/thread_priority.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/foundation/function_clock.h"
#include "tests/framework/status_window.h"
#include "tests/support/scoped_services.h"
#include "platform/state_probe.h"

namespace {

std::uint32_t gClockMs = 0;
std::uint32_t TestClock() {
    return gClockMs;
}

// Messages that reached the target window, as (code, wParam).
std::vector<std::pair<unsigned, std::uintptr_t>>& Received() {
    static std::vector<std::pair<unsigned, std::uintptr_t>> received;
    return received;
}

std::intptr_t RecordingProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
    if (code == platform::kWmKeyDown || code == platform::kWmLButtonDown) {
        Received().emplace_back(code, wParam);
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

bool ReceivedCode(unsigned code, std::uintptr_t wParam) {
    for (const auto& message : Received()) {
        if (message.first == code && (code != platform::kWmKeyDown || message.second == wParam)) {
            return true;
        }
    }
    return false;
}

// A main window with a focused target child and the registered status bar, on the test clock.
class BusyFixture : public testing::Test {
protected:
    void SetUp() override {
        gClockMs = 100000;
        testsupport::UseClock(&TestClock);
        platform::WindowClass targetClass;
        targetClass.name = "busy_test_target";
        targetClass.procedure = &RecordingProcedure;
        platform::RegisterWindowClass(targetClass);
        ASSERT_NO_FATAL_FAILURE(window.Create("busy_test_target"));
        main = window.main;
        target = window.target;
        Received().clear();
    }
    void TearDown() override {
        ResetBusyState();
        SetProgressDialogMode(0);
        platform::ClearKeysForTest();
        window.Destroy();
        testsupport::UseClock(nullptr);
    }
    // Lets posted input arrive (held while busy).
    static void Pump() { platform::ProcessPendingEvents(); }
    static void AdvanceTicks(int ticks) {
        gClockMs += static_cast<std::uint32_t>(ticks * 1000 / 60 + 1);
    }

    TStatusWindow window;
    platform::Window* main = nullptr;
    platform::Window* target = nullptr;
    TStatusBar& bar = window.bar;
};

TEST_F(BusyFixture, TickActsOnlyAfterMoreThanTwentyTicksAndOnlyOnHeldInput) {
    enum Input { kEscape, kOtherKey, kLeftClick };
    const struct {
        const char* name;
        Input input;
        bool clickAbort;
        std::int32_t msLater; // clock change after BeginBusy
        bool aborted;
        int heldAfter; // held events after the tick
    } cases[] = {
        {"at once after BeginBusy", kEscape, false, 0, false, 1},
        {"exactly 20 ticks later", kEscape, false, 334, false, 1},
        {"21 ticks later", kEscape, false, 350, true, 0},
        {"clock gone back 21 ticks", kEscape, false, -350, true, 0},
        {"other key: removed and lost", kOtherKey, false, 350, false, 0},
        {"click with click-abort: stays held", kLeftClick, true, 350, true, 2},
        {"click without click-abort", kLeftClick, false, 350, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Received().clear();
        gClockMs = 600000; // tick 36000
        BeginBusy(1);
        if (c.clickAbort) {
            EnableClickAbort();
        }
        if (c.input == kLeftClick) {
            platform::PostMouseEvent(target, platform::ProbeMouse::kClick,
                                     platform::ProbeButton::kLeft, 5, 5);
        } else {
            platform::PostKeyEvent(c.input == kEscape ? int{platform::kKeyEscape} : int{'A'}, true);
        }
        Pump();
        ASSERT_EQ(platform::HeldInputCount(), c.input == kLeftClick ? 2 : 1);
        gClockMs = static_cast<std::uint32_t>(600000 + c.msLater);
        ProgressTick();
        EXPECT_EQ(ProgressAborted(), c.aborted);
        EXPECT_EQ(platform::HeldInputCount(), c.heldAfter);
        EXPECT_TRUE(Received().empty()) << "nothing is dispatched inside the busy period";
        EndBusy();
        EXPECT_FALSE(ProgressAborted());
        Pump();
        const bool keyArrived = ReceivedCode(
            platform::kWmKeyDown, c.input == kEscape ? int{platform::kKeyEscape} : int{'A'});
        EXPECT_EQ(keyArrived, c.input != kLeftClick && c.heldAfter == 1);
        EXPECT_EQ(ReceivedCode(platform::kWmLButtonDown, 0), c.input == kLeftClick);
    }
}

TEST_F(BusyFixture, AfterAnAbortTicksNeitherShowTheCursorNorTakeInput) {
    BeginBusy(1);
    EXPECT_EQ(platform::WaitCursorCount(), 1);
    SetProgressAborted(1);
    platform::PostKeyEvent('A', true);
    Pump();
    const int restores = platform::WaitCursorRestores();
    AdvanceTicks(21);
    ProgressTick();
    EXPECT_EQ(platform::WaitCursorRestores(), restores);
    EXPECT_EQ(platform::HeldInputCount(), 1);
    EXPECT_EQ(CurrentBusyState().lastTick, CurrentTick()) << "the tick still counts";
    EndBusy();
    EXPECT_EQ(platform::WaitCursorCount(), 0);
}

TEST_F(BusyFixture, PeriodsDoNotNestAndFlagsNeedAPeriod) {
    SetProgressAborted(1);
    EnableClickAbort();
    EXPECT_FALSE(ProgressAborted());
    EXPECT_FALSE(CurrentBusyState().clickAbort);
    EXPECT_TRUE(NotBusy());
    EXPECT_FALSE(platform::InputHeld());

    BeginBusy(1);
    SetProgressAborted(1);
    BeginBusy(0); // restarts the period
    EXPECT_FALSE(ProgressAborted());
    EXPECT_EQ(platform::WaitCursorCount(), 1) << "no second wait cursor";
    EXPECT_FALSE(NotBusy());
    EXPECT_TRUE(platform::InputHeld());
    EndBusy();
    EXPECT_TRUE(NotBusy());
    EXPECT_FALSE(platform::InputHeld());
    const TBusyStateView state = CurrentBusyState();
    EXPECT_EQ(state.kind, -1);
    EXPECT_EQ(state.lastTick, 0);
    EXPECT_FALSE(state.holdsWaitCursor);
    EXPECT_EQ(platform::WaitCursorCount(), 0);
}

TEST_F(BusyFixture, StatusBarDisplayShowsTheMessageAndABarAfterIt) {
    SetStatusText("Ready");
    BeginBusy(1);
    OpenProgress("", "Working", 1000);
    EXPECT_EQ(GetStatusText(), "Working");
    EXPECT_TRUE(ProgressIsOpen());
    EXPECT_EQ(GetProgressSteps(), 1000);
    EXPECT_EQ(GetProgressMessage(), "Working");
    ASSERT_TRUE(bar.ProgressShown());
    int width = 0;
    int height = 0;
    bar.GetTextExtent("Working", &width, &height);
    EXPECT_GT(width, 0);
    const platform::WindowRect pane = bar.GetPaneRect(0);
    const platform::WindowRect place = bar.GetProgressItem().GetBounds();
    EXPECT_EQ(place.left, width + 10);
    EXPECT_EQ(place.Width(), 180);
    EXPECT_EQ(place.top, pane.top + 2);
    EXPECT_EQ(place.bottom, pane.bottom - 2);

    // A second open leaves the first display; a longer message pushes the bar right.
    OpenProgress("", "Other", 5);
    EXPECT_EQ(GetProgressSteps(), 1000);
    EXPECT_EQ(GetProgressMessage(), "Working");
    SetProgressMessage("Working on the long message");
    int longWidth = 0;
    bar.GetTextExtent("Working on the long message", &longWidth, &height);
    EXPECT_EQ(bar.GetProgressItem().GetBounds().left, longWidth + 10);

    AdvanceProgress(300);
    SetProgressPosition(400);
    AdvanceProgress(110);
    EXPECT_EQ(bar.GetProgressItem().Value(), 510);

    CloseProgress();
    EXPECT_FALSE(ProgressIsOpen());
    EXPECT_FALSE(bar.ProgressShown());
    EXPECT_EQ(bar.GetProgressItem().Value(), 990) << "20 steps of 24: short by the remainder";
    EXPECT_EQ(GetStatusText(), "Ready");
    EXPECT_FALSE(CurrentBusyState().active) << "CloseProgress ends the period BeginBusy began";
    EXPECT_FALSE(ProgressAborted());
    EndBusy();
    EXPECT_EQ(platform::WaitCursorCount(), 0);
    EXPECT_EQ(GetProgressMessage(), "");
    EXPECT_EQ(GetProgressSteps(), 0);
}

TEST_F(BusyFixture, ZeroStepsShowOnlyTheMessageAndTheDisplayAloneIsBusy) {
    SetStatusText("Before");
    OpenProgress("title", "Reading", 0);
    EXPECT_EQ(GetStatusText(), "Reading");
    EXPECT_FALSE(bar.ProgressShown());
    EXPECT_EQ(CurrentBusyState().kind, 0);
    EXPECT_TRUE(CurrentBusyState().active);
    EXPECT_FALSE(NotBusy());
    CloseProgress();
    EXPECT_EQ(GetStatusText(), "Before");
    EXPECT_TRUE(NotBusy());
    EXPECT_FALSE(platform::InputHeld());
}

TEST_F(BusyFixture, WithoutADisplayTheProgressCallsDoNothing) {
    SetProgressPosition(5);
    AdvanceProgress(5);
    SetProgressSteps(9);
    SetProgressMessage("x");
    CloseProgress();
    EXPECT_EQ(GetProgressMessage(), "");
    EXPECT_EQ(GetProgressSteps(), 0);
    EXPECT_FALSE(ProgressIsOpen());
    SetMainStatusBar(nullptr);
    SetStatusText("lost");
    EXPECT_EQ(GetStatusText(), "");
}

TEST_F(BusyFixture, WaitMessageShowsPleaseWaitAndRestoresTheText) {
    SetStatusText("Ready");
    {
        TWaitMessage wait("");
        EXPECT_EQ(GetStatusText(), "Please wait...");
        EXPECT_EQ(platform::WaitCursorCount(), 1);
        SetStatusText("overwritten");
        wait.Restore();
        EXPECT_EQ(GetStatusText(), "Please wait...");
    }
    EXPECT_EQ(GetStatusText(), "Ready");
    EXPECT_EQ(platform::WaitCursorCount(), 0);
    {
        TWaitMessage wait("Printing");
        EXPECT_EQ(GetStatusText(), "Printing");
    }
    EXPECT_EQ(GetStatusText(), "Ready");
}

TEST_F(BusyFixture, ControlHeldAtOpeningLowersThePriorityUntilClose) {
    const int requests = platform::ThreadPriorityRequests();
    OpenProgress("", "a", 10); // Ctrl up: no request
    CloseProgress();
    EXPECT_EQ(platform::ThreadPriorityRequests(), requests);

    platform::SetKeyDownForTest(platform::kKeyControl, true);
    OpenProgress("", "b", 10);
    EXPECT_EQ(platform::ThreadPriorityRequests(), requests + 1);
    const bool lowered = platform::ThreadPriorityLowered();
    platform::SetKeyDownForTest(platform::kKeyControl, false); // released early: no change
    EXPECT_EQ(platform::ThreadPriorityLowered(), lowered);
    CloseProgress();
    EXPECT_FALSE(platform::ThreadPriorityLowered());

    OpenProgress("", "c", 10);
    platform::SetKeyDownForTest(platform::kKeyControl, true); // pressed later: no effect
    AdvanceProgress(1);
    EXPECT_EQ(platform::ThreadPriorityRequests(), requests + 1);
    CloseProgress();
}

// On the real clock: Escape posted during a loop that ticks every millisecond stops it (the
// throttle's timing itself is pinned on the test clock above).
TEST_F(BusyFixture, EscapeStopsARunningLoopOnTheRealClock) {
    testsupport::UseClock(nullptr);
    BeginBusy(1);
    OpenProgress("", "Working", 1000);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point posted{};
    Clock::time_point stopped{};
    bool escapePosted = false;
    for (int pass = 0; Clock::now() - start < std::chrono::seconds(5); ++pass) {
        AdvanceProgress(1);
        ProgressTick();
        if (ProgressAborted()) {
            stopped = Clock::now();
            break;
        }
        if (!escapePosted && Clock::now() - start > std::chrono::milliseconds(200)) {
            posted = Clock::now();
            platform::PostKeyEvent(platform::kKeyEscape, true);
            escapePosted = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(escapePosted);
    ASSERT_NE(stopped, Clock::time_point{}) << "Escape never stopped the loop";
    EXPECT_GE(stopped, posted);
    CloseProgress();
    EndBusy();
    Pump();
    EXPECT_FALSE(ReceivedCode(platform::kWmKeyDown, platform::kKeyEscape));
}

// An indicator over its own bar item: records each refresh with the bar's position.
class TRecordingIndicator : public TProgressIndicator {
public:
    explicit TRecordingIndicator(TProgressItem* bar) : TProgressIndicator("", false), item(bar) {}
    const TProgressItem* GetProgressItem() const override { return item; }
    TProgressItem* GetProgressItem() override { return item; }
    void RefreshBusy() override { refreshes.push_back(item->Value()); }
    std::vector<int> refreshes;

private:
    TProgressItem* item;
};

TEST_F(BusyFixture, IndicatorRefreshesOnlyOnChangesAndRunsTheBarToItsEnd) {
    TProgressItem item;
    ASSERT_TRUE(item.Create(platform::kWsVisible, {0, 0, 100, 10}, main, 900));
    item.SetRange(0, 100);
    TRecordingIndicator indicator(&item);
    indicator.SetPosition(50);
    indicator.SetPosition(50);
    EXPECT_EQ(indicator.refreshes, std::vector<int>({50}));
    indicator.SetSteps(100);
    EXPECT_EQ(indicator.refreshes.size(), 1u) << "same width: nothing";
    indicator.SetSteps(200);
    EXPECT_EQ(indicator.Steps(), 200);
    EXPECT_EQ(indicator.refreshes.size(), 2u);

    indicator.SetSteps(100);
    indicator.refreshes.clear();
    indicator.SetPosition(0);
    indicator.refreshes.clear();
    indicator.AnimateToEnd(0);
    std::vector<int> expected;
    for (int p = 5; p <= 100; p += 5) {
        expected.push_back(p);
    }
    EXPECT_EQ(indicator.refreshes, expected);

    indicator.SetPosition(90);
    indicator.refreshes.clear();
    indicator.AnimateToEnd(0);
    EXPECT_TRUE(indicator.refreshes.empty()) << "10 to go gives a step of 0";
    EXPECT_EQ(item.Value(), 90);
}

TEST_F(BusyFixture, BusyPeriodScopeBeginsAndEndsItsPeriod) {
    {
        TBusyPeriodIndicator indicator("Drawing", 0, false);
        EXPECT_EQ(GetStatusText(), "Drawing");
        EXPECT_TRUE(CurrentBusyState().active);
        EXPECT_EQ(BusyTitleCount(), 1);
    }
    EXPECT_FALSE(CurrentBusyState().active);
    EXPECT_EQ(BusyTitleCount(), 0);
    {
        TBusyPeriod none(-1);
        EXPECT_FALSE(CurrentBusyState().active);
    }
}

TEST_F(BusyFixture, StatusPaneMarkIsAppendedOnceAndCutAtTheFirstMark) {
    bar.SetPaneTextAndWidth(1, "Hull", 0);
    int width = 0;
    int height = 0;
    bar.GetTextExtent("Hull", &width, &height);
    EXPECT_EQ(bar.GetPaneRect(1).Width(), width + 10);
    bar.SetPaneMark(1, true);
    bar.SetPaneMark(1, true);
    EXPECT_EQ(bar.GetPaneText(1), "Hull*");
    bar.SetPaneTextAndWidth(1, "A*b*", 40);
    bar.SetPaneMark(1, false);
    EXPECT_EQ(bar.GetPaneText(1), "A");
    bar.SetPaneTextKeepMark(1, "B", 0);
    EXPECT_EQ(bar.GetPaneText(1), "B");
    bar.SetPaneMark(1, true);
    bar.SetPaneTextKeepMark(1, "C", 0);
    EXPECT_EQ(bar.GetPaneText(1), "C*");
    EXPECT_FALSE(bar.ShowProgress(true, 10));
    EXPECT_TRUE(bar.ShowProgress(true, 99)) << "a second show changes nothing";
    std::int32_t low = 0;
    std::int32_t high = 0;
    bar.GetProgressItem().GetRange(&low, &high);
    EXPECT_EQ(high, 10);
}

} // namespace

namespace {

struct TFileProgressServices final : ScopedServices<TFoundationServices, SetFoundationServices> {
    void AdvanceStatusProgress(std::int64_t bytes) override {
        ++calls;
        ::AdvanceStatusProgress(bytes);
    }
    int calls = 0;
};

TEST_F(BusyFixture, FileProgressFollowsTheBytesReadAndNamesTheFile) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("corvalind-progress-" + std::to_string(::getpid()) + ".bin"))
                                 .string();
    std::ofstream(path, std::ios::binary) << std::string(1000, 'x');
    TFileProgressServices services;
    SetStatusText("Ready");
    TFile file;
    file.SetFullPath(path);
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    {
        TFileProgress progress("Reading ^0", &file, true);
        EXPECT_EQ(GetStatusText(), "Reading " + path);
        ASSERT_TRUE(bar.ProgressShown());
        EXPECT_EQ(progress.Steps(), 1000);
        char bytes[400];
        std::uint32_t count = sizeof bytes;
        file.ReadBytes(&count, bytes);
        EXPECT_EQ(bar.GetProgressItem().Value(), 400);
        count = 100;
        file.ReadBytes(&count, bytes);
        EXPECT_EQ(bar.GetProgressItem().Value(), 500);
    }
    EXPECT_FALSE(file.ProgressOn());
    EXPECT_FALSE(bar.ProgressShown());
    EXPECT_EQ(GetStatusText(), "Ready");
    EXPECT_EQ(bar.GetProgressItem().Value(), 1000) << "20 steps of 25 to the end";
    const int calls = services.calls;
    char byte = 0;
    std::uint32_t one = 1;
    file.ReadBytes(&one, &byte);
    EXPECT_EQ(services.calls, calls) << "the flag cleared: reads no longer advance";
    file.Close();
    std::filesystem::remove(path);
}

} // namespace

namespace {

// The window of the open display's Progress dialog, or nullptr.
platform::Window* ProgressDialogWindow() {
    auto* display = dynamic_cast<TDialogProgress*>(OpenProgressDisplay());
    return display != nullptr && display->Dialog() != nullptr ? display->Dialog()->GetSafeHwnd()
                                                              : nullptr;
}

TEST_F(BusyFixture, ProgressDialogTakesTheMessageAndCancelAsksToStop) {
    platform::SetMainWindow(main);
    SetProgressDialogMode(1);
    SetStatusText("Ready");
    BeginBusy(1);
    OpenProgress("Motions", "Step one", 100);
    platform::Window* dialog = ProgressDialogWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_EQ(dialog->Text(), "Motions");
    EXPECT_EQ(platform::ProbeControl(dialog, 1036).text, "Step one");
    EXPECT_FALSE(main->IsEnabled()) << "the owner is disabled while the dialog runs";
    EXPECT_TRUE(NotBusy()) << "progress-dialog mode";

    SetProgressMessage("Step two");
    EXPECT_EQ(platform::ProbeControl(dialog, 1036).text, "Step two");
    EXPECT_EQ(GetProgressMessage(), "Step two");
    EXPECT_EQ(GetStatusText(), "Step one") << "the status bar keeps the first message";

    platform::PressKeyIn(dialog, 0x0D); // Enter: nothing
    EXPECT_TRUE(dialog->IsVisible());
    EXPECT_FALSE(ProgressAborted());
    // A click posted to Cancel is not held by the busy period: the next pump delivers it.
    const platform::Window* cancel = platform::DialogItem(dialog, 2);
    ASSERT_NE(cancel, nullptr);
    const platform::WindowRect place = platform::ProbeControl(dialog, 2).rect;
    platform::PostMouseEvent(dialog, platform::ProbeMouse::kClick, platform::ProbeButton::kLeft,
                             place.left + place.Width() / 2, place.top + place.Height() / 2);
    AdvanceProgress(50); // the bar moves: the dialog pumps
    EXPECT_TRUE(ProgressAborted());
    EXPECT_TRUE(dialog->IsVisible()) << "Cancel leaves the dialog open";

    CloseProgress();
    EXPECT_EQ(ProgressDialogWindow(), nullptr);
    EXPECT_TRUE(main->IsEnabled());
    EndBusy();
    platform::SetMainWindow(nullptr);
}

TEST_F(BusyFixture, ProgressDialogCancelOutsideABusyPeriodAndAnOwnerDisabledBefore) {
    platform::SetMainWindow(main);
    SetProgressDialogMode(1);
    main->Enable(false);
    OpenProgress("Motions", "Working", 10);
    platform::Window* dialog = ProgressDialogWindow();
    ASSERT_NE(dialog, nullptr);
    platform::ClickControl(dialog, 2);
    EXPECT_FALSE(ProgressAborted()) << "no busy period: no abort";
    CloseProgress();
    EXPECT_FALSE(main->IsEnabled()) << "the dialog did not disable it, so it does not enable it";
    main->Enable(true);
    platform::SetMainWindow(nullptr);
}

TEST_F(BusyFixture, NestedIndicatorsShareOneWaitDialog) {
    {
        TBusyPeriodIndicator outer("Outer", -1, true);
        TWaitDialog* shown = WaitDialog();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Line(), "Outer");
        {
            TBusyPeriodIndicator inner("Inner", -1, true);
            EXPECT_EQ(WaitDialog(), shown);
            EXPECT_EQ(shown->Line(), "Inner");
        }
        EXPECT_EQ(WaitDialog(), shown) << "the inner one leaves it to the outer";
    }
    EXPECT_EQ(WaitDialog(), nullptr);
}

} // namespace

namespace {

// A dialog run modally from inside busy work (an alert, say) still takes the user's keys.
TEST_F(BusyFixture, AModalDialogInsideABusyPeriodTakesItsInput) {
    std::string error;
    ASSERT_TRUE(
        platform::AddResourcesForTest(CORVALIND_FRAMEWORK_TEST_DATA "/test_dialogs.rc", &error))
        << error;
    BeginBusy(1);
    // The answer's own button is OK: only an Escape that reached the dialog gives Cancel.
    bool posted = false;
    int heldInside = -1;
    platform::ModalAnswer answer;
    answer.kind = "dialog";
    answer.text = "2406";
    answer.button = platform::kIdOk;
    answer.fill = [&posted, &heldInside](void*) {
        posted = platform::PostKeyEvent(platform::kKeyEscape, true);
        platform::ProcessPendingEvents();
        heldInside = platform::HeldInputCount();
    };
    platform::QueueAnswer(std::move(answer));
    TDialog dialog(2406, main);
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    EXPECT_TRUE(posted);
    EXPECT_EQ(heldInside, 0);
    EXPECT_TRUE(platform::InputHeld()) << "the busy period goes on holding the rest";
    EndBusy();
}

} // namespace
