// Movie playback: the recorder's plain functions, the trackers driven by posted input
// (scrubbing, looping and back-and-forth playback) and the speed keys' steps.
#include "views/frame_trackers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "drawing/graphics_port.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/press_view.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

// Far from the real tick count, so that every posted event is an idle interval from the last.
constexpr std::uint32_t kBaseTime = 3000000000u;

// Stands in for a real recorder: it keeps no pictures, answers from count and rect, and logs the
// frame numbers it is given so that tests can compare whole sequences.
class TRecordingRecorder final : public TFrameRecorder {
public:
    TRecordingRecorder(std::int16_t frames, IntRect r) : count(frames), rect(r) {}
    bool Start(std::int32_t mode, const IntRect& r, std::int16_t* frames, bool toFile) override {
        storageMode = mode;
        rect = r;
        // Saved before *frames is overwritten, since one variable carries the caller's wish in and
        // the recorder's own number out: 60 goes in, 48 comes back.
        requested = *frames;
        toMovieFile = toFile;
        *frames = count;
        return true;
    }
    bool CaptureFrame(std::int16_t n, TGraphicsPort* port) override {
        // Logged before the range check, so a refused frame is in the list too.
        captured.emplace_back(n, port);
        return n <= count;
    }
    bool ShowFrame(std::int16_t n) override {
        shown.push_back(n);
        return true;
    }
    std::int16_t FrameCount() const override { return count; }
    IntRect Rect() const override { return rect; }
    void Close() override { closed = true; }

    std::int16_t count;
    IntRect rect;
    std::int32_t storageMode = -1;
    std::int16_t requested = 0;
    bool toMovieFile = false;
    bool closed = false;
    std::vector<std::pair<std::int16_t, TGraphicsPort*>> captured;
    std::vector<int> shown;
};

// A 500 x 100 view in a larger window; a playback starts from a posted press, in the view's
// press handler, with the view's port current.
class FrameTrackers : public testing::Test {
protected:
    void SetUp() override {
        frame =
            testsupport::CreatePressViewFrame("Movie", {0, 0, 600, 200}, {0, 0, 500, 100}, &view);
        port = std::make_unique<TGraphicsPort>(&view->Surface());
        SetCurrentPort(port.get());
    }
    void TearDown() override {
        // The global current port is cleared before its object goes, and the port goes before the
        // window whose surface it draws on.
        SetCurrentPort(nullptr);
        testsupport::PressHandler() = nullptr;
        port.reset();
        platform::DestroyWindow(frame);
    }
    // Time grows by 100 with each event and is not set back between plays, so several plays in one
    // test keep their events in order. A failed post ends this function, not the calling test.
    void Post(ProbeMouse action, int x, int y) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(view, action, ProbeButton::kLeft, x, y, time));
    }
    // Plays in mode over the input that input() posts after the starting press at (x, y).
    void Play(std::int32_t mode, TFrameRecorder* recorder, int x, int y,
              const std::function<void()>& input) {
        // Tracking runs inside the press handler, so it starts when the events are processed
        // below. The recorder is held by plain pointer and must outlive the press.
        testsupport::PressHandler() = [mode, recorder](int, int) {
            MovieRecorderTrack(mode, recorder);
        };
        Post(ProbeMouse::kPress, x, y);
        // The whole input is queued before the first event is processed, because the test gets
        // control back after the tracker has returned.
        input();
        platform::ProcessPendingEvents();
        EXPECT_EQ(testsupport::PressHandler(), nullptr) << "the press never came";
        platform::ProcessPendingEvents();
        EXPECT_EQ(platform::CaptureWindow(), nullptr);
    }

    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TGraphicsPort> port;
    std::uint32_t time = kBaseTime;
};

TEST_F(FrameTrackers, PlainFunctionsPassOnToTheRecorder) {
    TRecordingRecorder recorder(48, {});
    for (const std::int32_t mode : {1, 5}) {
        SCOPED_TRACE(mode);
        std::int16_t frames = 60;
        EXPECT_TRUE(MovieRecorderStart(mode, 10, 20, 310, 220, &frames, &recorder));
        EXPECT_EQ(frames, 48); // as the recorder changed it
        EXPECT_EQ(recorder.requested, 60);
        EXPECT_EQ(recorder.toMovieFile, mode == 5);
        EXPECT_EQ(recorder.rect.left, 10);
        EXPECT_EQ(recorder.rect.bottom, 220);
    }
    EXPECT_EQ(MovieRecorderSetValue(3, &recorder), 1);
    EXPECT_TRUE(MovieRecorderFrameOp(3, &recorder));
    // Frame 49 lies past the 48 the recorder has. The refusal reaches the caller, yet both
    // attempts are logged, hence two entries.
    EXPECT_FALSE(MovieRecorderFrameOp(49, &recorder));
    ASSERT_EQ(recorder.captured.size(), 2u);
    EXPECT_EQ(recorder.captured[0].second, port.get());
    MovieRecorderShowFrame(7, &recorder);
    EXPECT_EQ(recorder.shown, (std::vector<int>{7}));
    EXPECT_EQ(MovieRecorderFrameCount(&recorder), 48);
    MovieRecorderClose(&recorder);
    EXPECT_TRUE(recorder.closed);
}

TEST_F(FrameTrackers, ScrubbingShowsTheFrameUnderTheMouse) {
    TRecordingRecorder recorder(60, {100, 0, 400, 100});
    Play(2, &recorder, 20, 50, [&] {
        // The area is 300 wide for 60 frames, so 5 pixels make a frame: 104 gives 0.8 and is
        // raised to 1, 110 gives 2, 399 gives 59.8 and is cut to 59, 450 gives 70 and is held at
        // 60. The release adds no entry.
        for (const int x : {100, 104, 105, 110, 399, 400, 450}) {
            Post(ProbeMouse::kMove, x, 50);
        }
        Post(ProbeMouse::kRelease, 450, 50);
    });
    // 60 (x - 100) / 300 truncated, at least 1 and at most 60; the first is the start at x 0.
    EXPECT_EQ(recorder.shown, (std::vector<int>{1, 1, 1, 1, 2, 59, 60, 60}));
}

// The playback shows a frame at every idle step: the frames shown are the counter's sequence
// from its start, however many steps the loop's timer added.
TEST_F(FrameTrackers, PlaybackLoopsOrSwingsUntilTheNextPress) {
    // A loop goes from 3 straight to 1, while back and forth shows each end once before turning.
    // With one frame there is nowhere to turn, so the number must stay 1.
    const struct {
        const char* name;
        std::int32_t mode;
        std::int16_t frames;
        std::vector<int> sequence;
    } cases[] = {
        {"loop", 0, 3, {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3}},
        {"back and forth", 1, 3, {1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 3, 2}},
        {"back and forth over one frame", 1, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingRecorder recorder(c.frames, {0, 0, 100, 100});
        Play(c.mode, &recorder, 20, 50, [&] {
            for (int k = 0; k < 3; ++k) {
                Post(ProbeMouse::kMove, 30 + 10 * k, 50);
            }
            Post(ProbeMouse::kPress, 60, 50);
            Post(ProbeMouse::kRelease, 60, 50);
        });
        // With no frames shown, n would be 0 and two empty lists would compare equal.
        ASSERT_FALSE(recorder.shown.empty());
        // Timer steps make the length of the run vary, so just the part both lists have is
        // compared, at most 12 frames.
        const std::size_t n = std::min(recorder.shown.size(), c.sequence.size());
        EXPECT_EQ(std::vector<int>(recorder.shown.begin(), recorder.shown.begin() + n),
                  std::vector<int>(c.sequence.begin(), c.sequence.begin() + n));
    }
}

TEST_F(FrameTrackers, SpeedKeysStepTheIntervalWithinTenToAThousand) {
    TRecordingRecorder recorder(4, {0, 0, 100, 100});
    TFrameCycleTracker slower(&recorder);
    std::vector<int> intervals;
    // The expected numbers fit an interval of 20 lengthened by a tenth per key and rounded to the
    // nearest: 26 gives 28.6 and so 29, 35 gives 38.5 and so 39.
    for (int k = 0; k < 10; ++k) {
        slower.MinusKey();
        intervals.push_back(slower.IdleInterval());
    }
    EXPECT_EQ(intervals, (std::vector<int>{22, 24, 26, 29, 32, 35, 39, 43, 47, 52}));

    TFramePingPongTracker faster(&recorder);
    intervals.clear();
    // Each key takes off a tenth, rounded: 14 gives 12.6 and so 13. From 10 the next step would be
    // 9, below the limit, so the interval stays at 10.
    for (int k = 0; k < 9; ++k) {
        faster.PlusKey();
        intervals.push_back(faster.IdleInterval());
    }
    EXPECT_EQ(intervals, (std::vector<int>{18, 16, 14, 13, 12, 11, 10, 10, 10}));

    faster.SetIdleInterval(1000);
    faster.MinusKey(); // 1100 is refused
    EXPECT_EQ(faster.IdleInterval(), 1000);
}

TEST_F(FrameTrackers, UnknownModesReturnAtOnce) {
    TRecordingRecorder recorder(5, {0, 0, 100, 100});
    // The playback modes used above are 0, 1 and 2. No input is posted here, so the call has to
    // return by itself.
    for (const std::int32_t mode : {3, -1, 99}) {
        MovieRecorderTrack(mode, &recorder);
    }
    EXPECT_TRUE(recorder.shown.empty());
    EXPECT_EQ(platform::CaptureWindow(), nullptr);
}

} // namespace
