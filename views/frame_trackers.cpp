// The movie recorder's plain functions and the playback trackers.
#include "views/frame_trackers.h"

#include <algorithm>
#include <cmath>

#include "drawing/graphics_port.h"
#include "foundation/check.h"

namespace {

constexpr std::int32_t kStorageModeMovieFile = 5;

// Gives the functions below a reference to call through, so that a null recorder meets the check
// before any virtual call is made on it.
TFrameRecorder& Checked(TFrameRecorder* recorder) {
    CORVALIND_CHECK(recorder != nullptr, "a movie recorder is needed");
    return *recorder;
}

} // namespace

bool MovieRecorderStart(std::int32_t storageMode, std::int32_t left, std::int32_t top,
                        std::int32_t right, std::int32_t bottom, std::int16_t* frameCount,
                        TFrameRecorder* recorder) {
    return Checked(recorder).Start(storageMode, IntRect{left, top, right, bottom}, frameCount,
                                   storageMode == kStorageModeMovieFile);
}

int MovieRecorderSetValue(std::int16_t /*n*/, TFrameRecorder* /*recorder*/) {
    return 1;
}

bool MovieRecorderFrameOp(std::int16_t n, TFrameRecorder* recorder) {
    return Checked(recorder).CaptureFrame(n, CurrentPort());
}

void MovieRecorderShowFrame(std::int16_t n, TFrameRecorder* recorder) {
    Checked(recorder).ShowFrame(n);
}

std::int16_t MovieRecorderFrameCount(TFrameRecorder* recorder) {
    return Checked(recorder).FrameCount();
}

void MovieRecorderTrack(std::int32_t mode, TFrameRecorder* recorder) {
    const auto run = [](TDragTracker& tracker, std::int32_t interval, std::int32_t trackMode) {
        tracker.SetIdleInterval(interval);
        tracker.Track(CurrentPort(), 0, 0, 0, 0, trackMode, TDragTracker::kBothAxes, true);
    };
    // The two playing trackers read the frame count once, when they are built, so the frames must
    // be recorded before this call. The scrub tracker asks for the count again at each draw.
    if (mode == 0) {
        TFrameCycleTracker tracker(recorder);
        run(tracker, 20, TDragTracker::kEndOnClick);
    } else if (mode == 1) {
        TFramePingPongTracker tracker(recorder);
        run(tracker, 100, TDragTracker::kEndOnClick);
    } else if (mode == 2) {
        TFrameScrubTracker tracker(recorder);
        run(tracker, 20, TDragTracker::kEndOnRelease);
    }
}

void MovieRecorderClose(TFrameRecorder* recorder) {
    Checked(recorder).Close();
}

void TFrameScrubTracker::DrawFeedback() {
    const IntRect r = Checked(recorder).Rect();
    const std::int32_t count = MovieRecorderFrameCount(recorder);
    const std::int32_t width = r.right - r.left;
    CORVALIND_CHECK(width > 0, "the recorder's rectangle has no width");
    // Multiplying before dividing keeps the fraction that integer division would lose. With 10
    // frames and a rectangle from 100 to 300, x = 200 gives 10 * 100 / 200 = frame 5 and x = 300
    // gives frame 10. Beyond the right edge the minimum holds n at the last frame.
    std::int32_t n = count * (CurrentPoint().x - r.left) / width;
    n = std::min(n, count);
    // At the left edge n is 0 and further left it is negative; both become frame 1, as frames are
    // 1-based.
    if (n < 2) {
        n = 1;
    }
    MovieRecorderShowFrame(static_cast<std::int16_t>(n), recorder);
}

void TFramePlayTracker::Idle() {
    // subStep runs over 1..1, so each idle step passes; a longer range would show a frame only
    // when it comes round to 1. NextFrame is asked only after the test, so no frame is skipped.
    if (subStep.Next() != 1) {
        return;
    }
    MovieRecorderShowFrame(static_cast<std::int16_t>(NextFrame()), recorder);
}

// From 20 ms the interval goes to 18, then 16 (16.2 rounded). SlowDown is not its exact inverse:
// 100 goes to 90 and back to 99. Neither clamps here, so the limits rest with SetIdleInterval.
void TFramePlayTracker::SpeedUp() {
    SetIdleInterval(static_cast<std::int32_t>(std::lround(IdleInterval() * 0.9)));
}

void TFramePlayTracker::SlowDown() {
    SetIdleInterval(static_cast<std::int32_t>(std::lround(IdleInterval() * 1.1)));
}
