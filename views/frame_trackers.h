// Playback of a recorded view animation: the recorder interface the drawing code records
// through, the plain functions over it, and the drag trackers that show its frames in a loop,
// back and forth or under the mouse. Frames are 1-based.
#pragma once

#include <cstdint>

#include "foundation/counters.h"
#include "foundation/rectangles.h" // IntRect
#include "framework/drag_tracker.h"

class TGraphicsPort;

// What playback needs of a movie recorder (the recorder itself keeps the frames of one window
// rectangle and shows frame n there).
class TFrameRecorder {
public:
    virtual ~TFrameRecorder() = default;
    // Sets up for rect and *frameCount frames; the recorder may change the count. toMovieFile
    // is passed for storage mode 5. true on success.
    virtual bool Start(std::int32_t storageMode, const IntRect& rect, std::int16_t* frameCount,
                       bool toMovieFile) = 0;
    // Captures the rectangle of port as frame n; true on success.
    virtual bool CaptureFrame(std::int16_t n, TGraphicsPort* port) = 0;
    virtual bool ShowFrame(std::int16_t n) = 0; // true when drawn
    virtual std::int16_t FrameCount() const = 0;
    virtual IntRect Rect() const = 0;
    virtual void Close() = 0; // buffers and files released
};

// The plain functions; each takes the recorder last.
bool MovieRecorderStart(std::int32_t storageMode, std::int32_t left, std::int32_t top,
                        std::int32_t right, std::int32_t bottom, std::int16_t* frameCount,
                        TFrameRecorder* recorder);
int MovieRecorderSetValue(std::int16_t n, TFrameRecorder* recorder); // 1
bool MovieRecorderFrameOp(std::int16_t n, TFrameRecorder* recorder); // from the current port
void MovieRecorderShowFrame(std::int16_t n, TFrameRecorder* recorder);
std::int16_t MovieRecorderFrameCount(TFrameRecorder* recorder);
// Plays the frames in the current port: mode 0 in a loop (every 20 ms) until the next left
// press, 1 back and forth (every 100 ms) until the next press, 2 the frame under the mouse
// until the release; Enter or Escape also end it. Any other mode returns at once. Needs at
// least one frame and a rectangle wider than 0.
void MovieRecorderTrack(std::int32_t mode, TFrameRecorder* recorder);
void MovieRecorderClose(TFrameRecorder* recorder);

// Shows the frame under the mouse: the rectangle's left edge frame 1, its right edge the last.
class TFrameScrubTracker final : public TDragTracker {
public:
    explicit TFrameScrubTracker(TFrameRecorder* frames) : recorder(frames) {}
    void DrawFeedback() override;
    void BeginFeedback() override { DrawFeedback(); }

private:
    TFrameRecorder* recorder; // not owned
};

// Shows a frame at every idle step once the drag has started; keypad + and - change the step
// interval by 10 % within 10..1000 ms.
class TFramePlayTracker : public TDragTracker {
public:
    explicit TFramePlayTracker(TFrameRecorder* frames) : recorder(frames) {}
    void Idle() override;
    void PlusKey() override { SpeedUp(); }
    void MinusKey() override { SlowDown(); }
    void SpeedUp();  // interval x 0.9, rounded half away from zero
    void SlowDown(); // interval x 1.1

protected:
    virtual std::int32_t NextFrame() = 0;

private:
    TFrameRecorder* recorder; // not owned
    CyclicCounter subStep{1, 1};
};

// Plays the frames in the order of a counter over 1..count.
template <class Counter> class TFrameSequenceTracker final : public TFramePlayTracker {
public:
    explicit TFrameSequenceTracker(TFrameRecorder* frames)
        : TFramePlayTracker(frames), counter(1, MovieRecorderFrameCount(frames)) {}

protected:
    std::int32_t NextFrame() override { return counter.Next(); }

private:
    Counter counter;
};

using TFrameCycleTracker = TFrameSequenceTracker<CyclicCounter>;      // 1..count, 1..count, ...
using TFramePingPongTracker = TFrameSequenceTracker<PingPongCounter>; // 1..count..1, ...
