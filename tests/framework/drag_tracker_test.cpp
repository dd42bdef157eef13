// The drag tracker driven by posted input: the start threshold, axis, Shift snapping, limits,
// click-by-click drags, the idle interval, the keys and the capture rules, and the line
// tracker's not-xor feedback.
#include "framework/drag_tracker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/state_probe.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "tests/support/press_view.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

// Times of posted input, far from the real tick count so that each posted event is at least an
// idle interval away from the timer's messages.
constexpr std::uint32_t kBaseTime = 3000000000u;

// Writes each feedback call to a log in the order it came, with the point for draws and clicks, so
// a test can compare a whole drag with a list of strings.
class TRecordingTracker : public TDragTracker {
public:
    void BeginFeedback() override { log.push_back("begin"); }
    void DrawFeedback() override {
        log.push_back("draw " + std::to_string(CurrentPoint().x) + "," +
                      std::to_string(CurrentPoint().y));
        // The entry is logged before the hook runs, so a hook that stops the drag or takes the
        // capture still leaves its draw in the log.
        if (onDraw) {
            onDraw();
        }
    }
    void EraseFeedback() override { log.push_back("erase"); }
    void EndFeedback() override { log.push_back("end"); }
    // Logs the anchor, not the current point: by the time of this call the anchor has already
    // moved to the clicked point.
    void ClickPoint(bool*) override {
        log.push_back("click " + std::to_string(AnchorPoint().x) + "," +
                      std::to_string(AnchorPoint().y));
    }
    std::vector<std::string> log;
    std::function<void()> onDraw;
};

// The tracker's window lies at (50, 50) inside a larger top-level window, so points outside
// it still reach the program. A drag starts from a posted press, in the view's press handler.
class DragTrackerTest : public testing::Test {
protected:
    void SetUp() override {
        frame = testsupport::CreatePressViewFrame("Drag", {100, 100, 400, 400}, {50, 50, 250, 250},
                                                  &view);
        port = std::make_unique<TGraphicsPort>(&view->Surface());
    }
    void TearDown() override {
        // Key states set for a test are shared by the whole process, so a Shift left down here
        // would make later drags snap.
        platform::ClearKeysForTest();
        testsupport::PressHandler() = nullptr;
        // The port was built on the view's surface, so it has to go before the frame and its view
        // are destroyed.
        port.reset();
        platform::DestroyWindow(frame);
    }
    // Posts mouse input to the view, each event 100 ms after the last.
    void Post(ProbeMouse action, int x, int y) {
        // The time moves on before the post, so the first event carries 3000000100. That is beyond
        // a signed 32-bit integer, hence the unsigned type.
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(view, action, ProbeButton::kLeft, x, y, time));
    }
    // Presses at (x, y); the press handler runs the drag over the input posted by then.
    void Press(int x, int y, std::function<void(int, int)> drag) {
        // The handler has to be in place before the press is handled. Nothing runs yet at this
        // point; the drag starts when the caller processes the pending events.
        testsupport::PressHandler() = std::move(drag);
        Post(ProbeMouse::kPress, x, y);
    }
    // Runs the drag from a press at (x, y) over the input that input() posts; its result.
    std::int32_t Drag(TDragTracker& tracker, int x, int y, const std::function<void()>& input,
                      int mode = 1, int axis = 0, bool snap = false) {
        // Stays at -1 if the press handler never runs, which keeps that case apart from the 0 of a
        // drag that did not start.
        std::int32_t result = -1;
        // The references captured here stay valid because the handler runs inside the
        // ProcessPendingEvents call below, before this function returns.
        Press(x, y, [&](int px, int py) {
            result = tracker.Track(port.get(), px, py, px, py, mode, axis, snap);
        });
        // The input is queued behind the press before any event is processed, so the tracker's own
        // loop finds all of it waiting. Posted later, it would come too late for a loop that is
        // already running.
        input();
        platform::ProcessPendingEvents();
        // An empty handler here is the sign that the press arrived, since it is cleared when used.
        EXPECT_EQ(testsupport::PressHandler(), nullptr) << "the press never came";
        platform::ProcessPendingEvents(); // input the drag left
        return result;
    }

    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TGraphicsPort> port;
    std::uint32_t time = kBaseTime;
};

TEST_F(DragTrackerTest, StartsOnceThePointerMovesTwoPoints) {
    // 2 points at 96 pixels per inch: 2 * 96 / 72 = 2.67, so 3 pixels.
    const int threshold = static_cast<int>(std::lround(2.0 * 96.0 / 72.0));
    // With the threshold at 3, the diagonal case moves (2, 2), which is 2.83 pixels away and more
    // than the unrounded 2.67, yet the drag does not start. Axis 1 ignores vertical movement and
    // axis 2 horizontal movement, so 40 pixels the wrong way also give 0.
    const struct {
        const char* name;
        int dx, dy, axis;
        std::int32_t result;
    } cases[] = {
        {"one pixel short", threshold - 1, 0, 0, 0},
        {"at the threshold", threshold, 0, 0, 1},
        {"diagonal short on both", threshold - 1, threshold - 1, 0, 0},
        {"vertical at the threshold", 0, threshold, 0, 1},
        {"vertical under axis 1", 0, 40, 1, 0},
        {"horizontal under axis 2", 40, 0, 2, 0},
        {"horizontal under axis 1", 40, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingTracker tracker;
        const std::int32_t result = Drag(
            tracker, 60, 60,
            [&] {
                Post(ProbeMouse::kMove, 60 + c.dx, 60 + c.dy);
                Post(ProbeMouse::kRelease, 60 + c.dx, 60 + c.dy);
            },
            1, c.axis);
        EXPECT_EQ(result, c.result);
        if (c.result == 0) {
            EXPECT_TRUE(tracker.log.empty()); // a plain click draws nothing
        } else {
            EXPECT_EQ(tracker.log.front(), "begin");
            EXPECT_EQ(tracker.log.back(), "end");
        }
        // The capture has to be given up whether or not the drag started, since a capture still
        // held would keep other windows from getting the pointer's input.
        EXPECT_EQ(platform::CaptureWindow(), nullptr);
    }
}

TEST_F(DragTrackerTest, ShiftSnapsToTheNearestOf45DegreeDirections) {
    // (10, 8): the diagonal at distance sqrt(164) = 12.806, offsets 12.806 / sqrt 2 = 9.055.
    const struct {
        // The nearest direction changes halfway, at 22.5 degrees. (10, 3) lies about 17 degrees
        // from the horizontal and becomes (10, 0), while (10, 8) lies about 39 degrees from it and
        // goes to the 45 degree diagonal.
        const char* name;
        int dx, dy;
        bool shift, snap;
        int ex, ey;
    } cases[] = {
        {"near horizontal", 10, 3, true, true, 10, 0},
        {"near vertical", 3, 10, true, true, 0, 10},
        {"diagonal", 10, 8, true, true, 9, 9},
        {"diagonal up left", -10, -8, true, true, -9, -9},
        {"no Shift", 10, 3, false, true, 10, 3},
        {"snapping not allowed", 10, 3, true, false, 10, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in every case, also to false, so that the Shift of the case before does not carry
        // over.
        platform::SetKeyDownForTest(platform::kKeyShift, c.shift);
        TRecordingTracker tracker;
        const std::int32_t result = Drag(
            tracker, 100, 100,
            [&] {
                Post(ProbeMouse::kMove, 100 + c.dx, 100 + c.dy);
                Post(ProbeMouse::kRelease, 100 + c.dx, 100 + c.dy);
            },
            1, 0, c.snap);
        // Even the cases that snap have moved 10 pixels along one axis, well over the start
        // threshold, so a 0 here would point at the start and not at the snapping.
        EXPECT_EQ(result, 1);
        EXPECT_EQ(tracker.CurrentPoint(), (platform::Point{100 + c.ex, 100 + c.ey}));
    }
}

TEST_F(DragTrackerTest, LimitsHoldThePointOnTheRectangle) {
    TRecordingTracker tracker;
    // Limits last for one drag, so they are set before the first and deliberately not again before
    // the second.
    tracker.SetLimits(0, 0, 100, 100);
    const auto input = [&] {
        Post(ProbeMouse::kMove, 150, -20);
        Post(ProbeMouse::kRelease, 150, -20);
    };
    EXPECT_EQ(Drag(tracker, 50, 50, input), 1);
    // Each coordinate is held on its own: 150 comes back to the right edge 100, which is itself
    // allowed, and -20 comes up to 0.
    EXPECT_EQ(tracker.CurrentPoint(), (platform::Point{100, 0}));
    EXPECT_EQ(tracker.log.back(), "end");
    EXPECT_EQ(Drag(tracker, 50, 50, input), 1); // the limits ended with the drag
    EXPECT_EQ(tracker.CurrentPoint(), (platform::Point{150, -20}));
}

TEST_F(DragTrackerTest, ClickByClickMovesTheAnchorAndEndsOnADoubleClick) {
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    TRecordingTracker tracker;
    const std::int32_t result = Drag(
        tracker, 10, 10,
        [&] {
            Post(ProbeMouse::kRelease, 10, 10); // ignored in this mode
            Post(ProbeMouse::kPress, 40, 10);   // starts, records (40, 10)
            Post(ProbeMouse::kRelease, 40, 10);
            Post(ProbeMouse::kMove, 60, 14);        // snaps through the new anchor: (60, 10)
            Post(ProbeMouse::kDoubleClick, 60, 60); // its press snaps: vertical through (40, 10)
        },
        TDragTracker::kClickByClick, 0, true);
    EXPECT_EQ(result, 1);
    // The press at (40, 10) is 30 pixels from the start, so it begins the drag and moves the
    // anchor. From there (60, 14) is (20, 4) off, nearest the horizontal, giving (60, 10). The
    // double click at (60, 60) is (20, 50) off, about 21.8 degrees from the vertical, so it snaps
    // to (40, 60): y is kept and x falls back to the anchor's.
    const std::vector<std::string> expected = {"begin",      "click 40,10", "erase",
                                               "draw 60,10", "click 40,60", "end"};
    EXPECT_EQ(tracker.log, expected);
    EXPECT_EQ(tracker.AnchorPoint(), (platform::Point{40, 60}));
    EXPECT_EQ(tracker.Mode(), TDragTracker::kEndOnRelease); // reset for another drag
}

TEST_F(DragTrackerTest, IdleIntervalKeepsOnlyTenToAThousandMilliseconds) {
    // Both ends of the range are accepted. A value outside gives 20 and is not moved to the
    // nearest end: 1001 becomes 20, not 1000.
    const struct {
        std::int32_t value, kept;
    } cases[] = {{9, 20}, {10, 10}, {1000, 1000}, {1001, 20}, {-5, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A new tracker for each case, so that no interval kept from the case before can pass for
        // the result.
        TDragTracker tracker;
        tracker.SetIdleInterval(c.value);
        EXPECT_EQ(tracker.IdleInterval(), c.kept);
    }
}

TEST_F(DragTrackerTest, EscapeAndEnterEndAStartedDragLikeARelease) {
    // The cast gives both list entries the type int, which the braced list needs to deduce its
    // element type.
    for (const int key : {int(platform::kKeyEscape), 0x0D}) {
        SCOPED_TRACE(key);
        // A posted key names no window and goes to the one with the focus, so the view needs the
        // focus before the drag.
        view->SetFocus();
        TRecordingTracker tracker;
        const std::int32_t result = Drag(tracker, 60, 60, [&] {
            Post(ProbeMouse::kMove, 90, 90);
            ASSERT_TRUE(platform::PostKeyEvent(key, true));
            Post(ProbeMouse::kMove, 120, 120); // after the end
        });
        // Escape also gives 1, so a caller that wants to drop the change has to ask Cancelled() as
        // well as look at the result.
        EXPECT_EQ(result, 1);
        // The erase comes before the draw even on the first move, and the move to (120, 120)
        // leaves no entry.
        const std::vector<std::string> expected = {"begin", "erase", "draw 90,90", "end"};
        EXPECT_EQ(tracker.log, expected);
        EXPECT_EQ(tracker.Cancelled(), key == platform::kKeyEscape); // only Escape cancels
        EXPECT_EQ(platform::CaptureWindow(), nullptr);
        Post(ProbeMouse::kRelease, 60, 60); // the pointer back where the next case presses
        platform::ProcessPendingEvents();
        // The next drag starts uncancelled.
        Drag(tracker, 60, 60, [&] {
            Post(ProbeMouse::kMove, 90, 90);
            Post(ProbeMouse::kRelease, 90, 90);
        });
        EXPECT_FALSE(tracker.Cancelled());
    }
}

TEST_F(DragTrackerTest, LosingTheCaptureEndsTheDrag) {
    platform::WindowCreation other;
    other.rect = {0, 0, 20, 20};
    other.style = platform::kWsChild | platform::kWsVisible;
    other.parent = frame;
    platform::Window* thief = platform::CreateWindowOfClass(other);
    TRecordingTracker tracker;
    // The capture is taken during the first draw, when the tracker already holds it and still has
    // a move and a release waiting in the queue.
    tracker.onDraw = [thief] { platform::SetCapture(thief); };
    const std::int32_t result = Drag(tracker, 60, 60, [&] {
        Post(ProbeMouse::kMove, 90, 90);
        Post(ProbeMouse::kMove, 120, 120); // never reaches the tracker
        Post(ProbeMouse::kRelease, 120, 120);
    });
    EXPECT_EQ(result, 1);
    const std::vector<std::string> expected = {"begin", "erase", "draw 90,90", "end"};
    EXPECT_EQ(tracker.log, expected);
    // The tracker must leave a capture it has lost alone; releasing it on the way out would take
    // it from its new holder.
    EXPECT_EQ(platform::CaptureWindow(), thief);
    platform::ReleaseCapture();
}

TEST_F(DragTrackerTest, CannotStartWhileAnotherWindowHoldsTheCapture) {
    platform::SetCapture(frame);
    TRecordingTracker tracker;
    // Called directly with no input posted, so Track has to return at once and not enter its loop.
    EXPECT_EQ(tracker.Track(port.get(), 60, 60, 60, 60, 1, 0, false), 0);
    EXPECT_TRUE(tracker.log.empty());
    EXPECT_EQ(platform::CaptureWindow(), frame);
    // Released before the next two calls, so that their 0 comes from the null port and the port
    // without a window, not from the capture.
    platform::ReleaseCapture();
    EXPECT_EQ(tracker.Track(nullptr, 1, 1, 1, 1, 1, 0, false), 0);
    TGraphicsPort windowless;
    EXPECT_EQ(tracker.Track(&windowless, 1, 1, 1, 1, 1, 0, false), 0);
}

TEST_F(DragTrackerTest, StopGivesItsResult) {
    TRecordingTracker tracker;
    // Stop is called from inside the feedback, so the drag ends with 7 before the release is
    // looked at; Drag clears that release from the queue afterwards.
    tracker.onDraw = [&tracker] { tracker.Stop(7); };
    const std::int32_t result = Drag(tracker, 60, 60, [&] {
        Post(ProbeMouse::kMove, 90, 90);
        Post(ProbeMouse::kRelease, 95, 95);
    });
    EXPECT_EQ(result, 7);
    EXPECT_EQ(tracker.log.back(), "end");
}

// Samples the window's pixel under the line's middle while the line is shown.
class TSamplingLineTracker : public TLineTracker {
public:
    // The base draws first, so the sample shows the line and not what lay under it. The midpoint
    // is off the ends of the line, and a pen 2 wide covers it.
    void DrawFeedback() override {
        TLineTracker::DrawFeedback();
        const platform::Point middle{(lineStart.x + lineEnd.x) / 2, (lineStart.y + lineEnd.y) / 2};
        shown.push_back(CurrentPort()->Context()->GetPixel(middle));
    }
    std::vector<platform::Colour> shown;
};

TEST_F(DragTrackerTest, LineFeedbackLeavesTheWindowAsItWas) {
    {
        // The guard has its own scope so that drawing on the port has ended before the picture is
        // taken and the tracker uses the same port.
        TPortGuard guard(port.get(), nullptr, PortGuardMode::kBeginDrawing);
        port->FillRectColour({0, 0, 200, 200}, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF});
        port->FillRectColour({20, 20, 120, 70}, RGBColour16{0x3333, 0x6666, 0x9999});
    }
    const platform::PixelImage before = testsupport::PixelsOf(view->Surface().Device());
    TSamplingLineTracker tracker;
    tracker.clip = {0, 0, 200, 200};
    tracker.penSize = 2;
    const std::int32_t result = Drag(tracker, 60, 60, [&] {
        Post(ProbeMouse::kMove, 100, 60);
        Post(ProbeMouse::kMove, 140, 100);
        Post(ProbeMouse::kRelease, 140, 100);
    });
    EXPECT_EQ(result, 1);
    // black in not-xor mode inverts what lies under the line
    ASSERT_EQ(tracker.shown.size(), 2u);
    // The colour holds red in its low byte: 33 66 99 inverts to CC 99 66, written 0x006699CC. The
    // point is halfway from (60, 60) to (100, 60).
    EXPECT_EQ(tracker.shown[0], 0x006699CCu); // (80, 60) on the block (33 66 99), inverted
    // Halfway to (140, 100) lies (100, 80), below the block's bottom edge at 70, so white turns
    // black.
    EXPECT_EQ(tracker.shown[1], 0x00000000u); // (100, 80) on white
    const platform::PixelImage after = testsupport::PixelsOf(view->Surface().Device());
    // Drawing the same line a second time inverts the pixels back, so each draw needs one matching
    // erase; a missing or extra one would leave a line behind.
    EXPECT_EQ(testsupport::DifferingPixels(before, after), 0);
}

TEST_F(DragTrackerTest, TrackLineAnswersALineLongerThanThreePixels) {
    // Three by three is 4.24 pixels long but answers false: each axis is compared with 3 on its
    // own, and one of them has to exceed it, as 4 down does.
    const struct {
        const char* name;
        int dx, dy;
        bool answer;
    } cases[] = {{"long", 10, 0, true}, {"three by three", 3, 3, false}, {"four down", 0, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool answer = false;
        platform::Point end;
        // Press is used directly because TrackLine brings its own tracker; the pending events are
        // processed below, while answer and end are still in scope.
        Press(60, 60,
              [&](int x, int y) { answer = TrackLine(port.get(), x, y, &end, 0, 0, 200, 200); });
        Post(ProbeMouse::kMove, 60 + c.dx, 60 + c.dy);
        Post(ProbeMouse::kRelease, 60 + c.dx, 60 + c.dy);
        platform::ProcessPendingEvents();
        EXPECT_EQ(answer, c.answer);
        // The end point is filled in even when the answer is false.
        EXPECT_EQ(end, (platform::Point{60 + c.dx, 60 + c.dy}));
    }
}

TEST_F(DragTrackerTest, RubberBandGivesTheNormalisedRectangle) {
    // From (80, 70) to (30, 20) the corners are swapped to give left, top, right, bottom. The band
    // 3 wide and 20 high is refused, so here one long side is not enough, unlike for a line.
    const struct {
        const char* name;
        int x, y;
        bool answer;
        platform::Rect band;
    } cases[] = {{"up and left", 30, 20, true, {30, 20, 80, 70}},
                 {"three pixels wide", 83, 90, false, {80, 70, 83, 90}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool answer = false;
        platform::Rect band;
        Press(80, 70, [&](int x, int y) { answer = TrackRubberBand(port.get(), x, y, &band); });
        Post(ProbeMouse::kMove, c.x, c.y);
        Post(ProbeMouse::kRelease, c.x, c.y);
        platform::ProcessPendingEvents();
        EXPECT_EQ(answer, c.answer);
        // The rectangle is given also when it is too small to be accepted, so callers have to go
        // by the answer.
        EXPECT_EQ(band, c.band);
    }
}

} // namespace
