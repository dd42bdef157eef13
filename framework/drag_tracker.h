// Mouse drags: TDragTracker's capture loop with its start threshold, limits, axis and Shift
// snapping and virtual feedback, the rubber band, and TLineTracker with TrackLine.
#pragma once

#include <cstdint>

#include "drawing/graphics_port.h"

class TDragTracker {
public:
    // How a drag ends.
    enum Mode : std::int32_t {
        kEndOnRelease = 1, // release of the left button
        kEndOnClick = 2,   // the next left press or a double-click
        kClickByClick = 3, // every press records a point and asks ClickPoint; a double-click ends
    };
    // Which movement counts.
    enum Axis : std::int32_t { kBothAxes = 0, kHorizontalOnly = 1, kVerticalOnly = 2 };

    TDragTracker() = default;
    virtual ~TDragTracker() = default;
    TDragTracker(const TDragTracker&) = delete;
    TDragTracker& operator=(const TDragTracker&) = delete;

    virtual void DrawFeedback() {}
    virtual void EraseFeedback() {}
    virtual void BeginFeedback() {}
    virtual void EndFeedback() {}
    virtual void Idle() {}
    virtual void PointMoved(platform::Point* point, bool snapped) {
        (void)point;
        (void)snapped;
    }
    virtual void AdjustStart(platform::Point* startPoint, platform::Point* currentPoint) {
        (void)startPoint;
        (void)currentPoint;
    }
    virtual void ClickPoint(bool* done) { (void)done; }
    virtual void PlusKey() {}
    virtual void MinusKey() {}

    void SetLimits(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void SetIdleInterval(std::int32_t milliseconds); // kept only when 10..1000
    std::int32_t IdleInterval() const { return idleInterval; }
    // Ends the loop after the message in hand; Track then answers result.
    void Stop(std::int32_t result);

    // The drag in the port's window (client pixels): 1 when it passed its threshold, 0 for a
    // plain click or when it cannot start (no port, a port without a window, or a window
    // already holding the mouse capture), unless Stop gave another result. Points are kept
    // afterwards; mode, axis, limits and the started flag are reset, the cancelled flag kept.
    std::int32_t Track(TGraphicsPort* port, std::int32_t currentX, std::int32_t currentY,
                       std::int32_t startX, std::int32_t startY, std::int32_t mode,
                       std::int32_t axis, bool snap);
    // One pointer position; draw: erase and redraw the feedback when it is taken.
    void MoveTo(std::int32_t x, std::int32_t y, bool draw);

    bool Started() const { return started != 0; }
    // The last drag ended with Escape (Enter ends it as a release would).
    bool Cancelled() const { return cancelled != 0; }
    platform::Point StartPoint() const { return start; }
    platform::Point AnchorPoint() const { return anchor; }
    platform::Point CurrentPoint() const { return current; }
    platform::Point PreviousPoint() const { return previous; }
    std::int32_t Mode() const { return mode; }

    // The 45-degree snap of a point through an anchor: horizontal, vertical or the diagonal
    // at the same distance (offsets truncated toward zero).
    static void SnapTo45(platform::Point anchor, platform::Point* point);

private:
    void SetPoints(platform::Point startPoint, platform::Point currentPoint);
    void Begin();
    void ConstrainPoint(platform::Point* point);
    bool Moved(platform::Point point) const;
    std::int32_t Finish();
    void Reset();

    std::int32_t mode = kEndOnRelease;
    std::int32_t axis = kBothAxes;
    platform::Point start;
    platform::Point anchor;
    platform::Point current;
    platform::Point previous;
    platform::Rect limits;
    std::int32_t limitsSet = 0;
    std::int32_t started = 0;
    std::int32_t cancelled = 0;
    std::int32_t continueFlag = 1;
    std::int32_t stopResult = 0;
    std::int32_t snapFlag = 0;
    std::int32_t idleInterval = 20;
};

// A rubber band from (x, y) in the port's window: true with the normalised rectangle when it
// is at least 4 pixels wide and high.
bool TrackRubberBand(TGraphicsPort* port, std::int32_t x, std::int32_t y, platform::Rect* out);

// Draws a line from the start to the pointer in not-xor mode, clipped to a rectangle.
class TLineTracker : public TDragTracker {
public:
    void DrawFeedback() override;
    void EraseFeedback() override;
    void BeginFeedback() override;
    void EndFeedback() override;

    std::int32_t pattern = 1;
    RGBColour16 foreColour{0, 0, 0};
    std::int16_t penSize = 1;
    platform::Rect clip;
    platform::Point lineStart;
    platform::Point lineEnd;

private:
    void DrawLine();
};

// Runs a line tracker from (x, y): true, with the end point, when the drag started and ended
// more than 3 pixels from (x, y) in x or in y.
bool TrackLine(TGraphicsPort* port, std::int32_t x, std::int32_t y, platform::Point* end,
               std::int32_t clipLeft, std::int32_t clipTop, std::int32_t clipRight,
               std::int32_t clipBottom);
