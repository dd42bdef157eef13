// The drag tracker's loop, its point rules and the two ready-made trackers.
#include "framework/drag_tracker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/text_style.h"
#include "foundation/alerts.h"
#include "platform/window.h"
#include "platform/window_surface.h"

namespace {

// Runs a mouse drag in its own message loop that calls overridable feedback methods, and builds a
// rubber band and a line tracker on it. Track captures the mouse and passes positions to MoveTo,
// which begins the drag once the pointer has moved far enough, constrains the point and redraws.
// Finish ends the feedback, settles the result and resets the tracker for its next use. Drawing
// goes through the current port, which Track sets on entry and restores on return.
constexpr int kTimerId = 999;
constexpr int kTimerPeriod = 5; // milliseconds
constexpr unsigned kKeyEnter = 13;
constexpr unsigned kKeyEscape = 27;
constexpr unsigned kKeyPadPlus = 107;
constexpr unsigned kKeyPadMinus = 109;

// Values beyond 16 bits wrap instead of being limited: 40000 becomes -25536.
std::int32_t CutTo16(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

bool PointInRect(const platform::Rect& r, platform::Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The feedback drawn on a window's device reaches the screen at the loop's next turn, while
// the drag goes on, not only when drawing ends with it.
void ShowFeedback() {
    const TGraphicsPort* port = CurrentPort();
    if (port != nullptr && port->Window() != nullptr) {
        port->Window()->ReleaseDevice();
    }
}

} // namespace

void TDragTracker::SetLimits(std::int32_t left, std::int32_t top, std::int32_t right,
                             std::int32_t bottom) {
    limits = {left, top, right, bottom};
    limitsSet = 1;
}

// An interval outside 10..1000 is ignored and the previous one stays in force.
void TDragTracker::SetIdleInterval(std::int32_t milliseconds) {
    if (milliseconds >= 10 && milliseconds <= 1000) {
        idleInterval = milliseconds;
    }
}

// The loop notices the cleared flag at its next test, and Finish then returns this result in place
// of the started flag.
void TDragTracker::Stop(std::int32_t result) {
    continueFlag = 0;
    stopResult = result;
}

void TDragTracker::SetPoints(platform::Point startPoint, platform::Point currentPoint) {
    start = startPoint;
    anchor = startPoint;
    previous = startPoint;
    current = currentPoint;
}

// Returns 1 when the drag began and 0 when it did not, or the value given to Stop. It is also 0
// when the port has no window or another window holds the capture, as the loop then never runs.
std::int32_t TDragTracker::Track(TGraphicsPort* port, std::int32_t currentX, std::int32_t currentY,
                                 std::int32_t startX, std::int32_t startY, std::int32_t trackMode,
                                 std::int32_t trackAxis, bool snap) {
    TGraphicsPort* const savedPort = CurrentPort();
    SetCurrentPort(port);
    SetPoints({startX, startY}, {currentX, currentY});
    mode = trackMode;
    axis = trackAxis;
    snapFlag = snap ? 1 : 0;
    cancelled = 0;
    std::int32_t result = 0;
    MoveTo(startX, startY, true);
    platform::Window* window =
        port != nullptr ? platform::WindowOfSurface(port->Window()) : nullptr;
    if (window != nullptr && platform::CaptureWindow() == nullptr) {
        platform::SetCapture(window);
        window->UpdateNow();
        port->BeginDrawing(nullptr, false); // the feedback draws on the window's device
        // GetNextMessage waits for a message, so the timer keeps the loop turning, and Idle being
        // called, while the mouse rests.
        platform::SetTimer(window, kTimerId, kTimerPeriod);
        bool done = false;
        std::uint32_t lastIdle = 0;
        bool idleDue = false;
        while (continueFlag != 0 && platform::CaptureWindow() == window && !done) {
            platform::Message message;
            if (!platform::GetNextMessage(&message)) {
                break; // the program is quitting
            }
            // The unsigned difference stays right when the message clock wraps round to 0. As
            // lastIdle starts at 0, the first message normally counts as due.
            if (message.time - lastIdle >= static_cast<std::uint32_t>(idleInterval)) {
                if (started != 0) {
                    Idle();
                }
                idleDue = true;
                lastIdle = message.time;
            }
            const int x = platform::SignedLowWord(message.lParam);
            const int y = platform::SignedHighWord(message.lParam);
            switch (message.code) {
            case platform::kWmLButtonDown:
                if (mode == kEndOnClick) {
                    MoveTo(x, y, false);
                    done = true;
                } else if (mode == kClickByClick) {
                    MoveTo(x, y, false);
                    // The click becomes the anchor from which the next leg is snapped, while the
                    // start point stays where it was.
                    anchor = current;
                    ClickPoint(&done);
                }
                break;
            case platform::kWmLButtonUp:
                if (mode == kEndOnRelease) {
                    MoveTo(x, y, true);
                    done = true;
                }
                break;
            case platform::kWmMouseMove:
                // Limits redrawing to one move per idle interval. With an interval of 50, moves at
                // 1000, 1020, 1040 and 1060 are tracked at 1000 and 1060 only. The release carries
                // its own position, so the end point does not depend on a skipped move.
                if (idleDue) {
                    MoveTo(x, y, true);
                    idleDue = false;
                }
                break;
            // A quick second press can arrive as a double click instead of a button-down message,
            // so it has to end the click modes too.
            case platform::kWmLButtonDoubleClick:
                if (mode == kClickByClick) {
                    done = true;
                } else if (mode == kEndOnClick) {
                    MoveTo(x, y, false);
                    done = true;
                }
                break;
            case platform::kWmKeyDown:
                if (message.wParam == kKeyEscape || message.wParam == kKeyEnter) {
                    // Escape and Enter both end the loop; only this flag tells them apart, and the
                    // result from Finish does not depend on it.
                    cancelled = message.wParam == kKeyEscape ? 1 : 0;
                    done = true;
                } else if (message.wParam == kKeyPadPlus) {
                    PlusKey();
                } else if (message.wParam == kKeyPadMinus) {
                    MinusKey();
                }
                break;
            case platform::kWmRButtonDown:
            case platform::kWmTimer:
                break;
            default:
                platform::DispatchLoopMessage(message);
                break;
            }
        }
        platform::KillTimer(window, kTimerId);
        // Finish must run before EndDrawing and before the old port comes back, since EndFeedback
        // still draws. The capture is released only if it is still this window's, because losing
        // it is one way the loop ends.
        result = Finish();
        if (platform::CaptureWindow() == window) {
            platform::ReleaseCapture();
        }
        port->EndDrawing();
    }
    SetCurrentPort(savedPort);
    return result;
}

// Until the drag begins, the pointer must travel 2 points, converted to pixels for the device, so
// a slightly shaky click starts nothing; afterwards one pixel is enough. Movement across a locked
// axis never counts.
bool TDragTracker::Moved(platform::Point point) const {
    std::int32_t threshold = 1;
    if (started == 0) {
        const TGraphicsPort* port = CurrentPort();
        const platform::Dc* dc =
            port != nullptr && port->Context() != nullptr ? port->Context() : &ScreenContext();
        threshold = PointsToPixelsX(dc, 2, false);
    }
    return (std::abs(current.x - point.x) >= threshold && axis != kVerticalOnly) ||
           (std::abs(current.y - point.y) >= threshold && axis != kHorizontalOnly);
}

void TDragTracker::MoveTo(std::int32_t x, std::int32_t y, bool draw) {
    platform::Point point{x, y};
    if (!Moved(point)) {
        return;
    }
    if (started == 0) {
        Begin();
    }
    ConstrainPoint(&point);
    // Clamping or snapping may have brought the point back to the current one, and then a redraw
    // would only flicker.
    if (!Moved(point)) {
        return;
    }
    if (draw) {
        // Erasing comes before current changes, because the rubber band computes its shape from
        // current and must invert exactly the frame it drew last.
        EraseFeedback();
        previous = current;
        current = point;
        DrawFeedback();
        ShowFeedback();
    } else {
        current = point;
    }
}

// AdjustStart may alter both points, so they are stored again before BeginFeedback draws from
// them. This also resets anchor and previous to the adjusted start.
void TDragTracker::Begin() {
    platform::Point s = start;
    platform::Point c = current;
    AdjustStart(&s, &c);
    SetPoints(s, c);
    BeginFeedback();
    started = 1;
}

void TDragTracker::ConstrainPoint(platform::Point* point) {
    // With limits 0 to 100, an x of 130 becomes 100 and -5 becomes 0. The test excludes the right
    // and bottom edges, but clamping allows them, so 100 stays 100. The inner max keeps clamp's
    // bounds in order when the limits are reversed.
    if (limitsSet != 0 && !PointInRect(limits, *point)) {
        if (axis == kBothAxes || axis == kHorizontalOnly) {
            point->x =
                CutTo16(std::clamp(point->x, limits.left, std::max(limits.left, limits.right)));
        }
        if (axis == kBothAxes || axis == kVerticalOnly) {
            point->y =
                CutTo16(std::clamp(point->y, limits.top, std::max(limits.top, limits.bottom)));
        }
    }
    bool snapped = false;
    if (axis == kBothAxes && ShiftKeyDown() && snapFlag != 0) {
        snapped = true;
        SnapTo45(anchor, point);
    }
    PointMoved(point, snapped);
}

void TDragTracker::SnapTo45(platform::Point anchorPoint, platform::Point* point) {
    const std::int32_t dx = point->x - anchorPoint.x;
    const std::int32_t dy = point->y - anchorPoint.y;
    const double r = std::fabs(static_cast<double>(dy) / static_cast<double>(dx)); // NaN at 0/0
    // The bounds are the tangents of 22.5 and 67.5 degrees. From anchor (0, 0), point (10, 3) has
    // ratio 0.3 and becomes (10, 0), while (3, 10) becomes (0, 10). The negated comparison also
    // catches NaN, so a point on the anchor stays there.
    if (!(r > 0.414214)) {
        point->y = anchorPoint.y;
    } else if (r >= 2.414214) {
        point->x = anchorPoint.x;
    } else if (dx != 0 && dy != 0) {
        // On a diagonal the distance from the anchor is kept, apart from truncation: (10, 8) is
        // 12.8 away, 12.8 / 1.414214 is 9.05, and the point becomes (9, 9).
        const double d = std::sqrt(double(dx) * dx + double(dy) * dy) / 1.414214;
        const auto offset = [d](std::int32_t sign) {
            return static_cast<std::int32_t>(sign > 0 ? d : -d);
        };
        point->x = CutTo16(anchorPoint.x + offset(dx));
        point->y = CutTo16(anchorPoint.y + offset(dy));
    }
}

std::int32_t TDragTracker::Finish() {
    // Read before Reset clears it.
    std::int32_t result = started;
    if (started != 0) {
        EndFeedback();
    }
    if (continueFlag == 0) {
        result = stopResult;
    }
    Reset();
    return result;
}

// Mode, axis, limits and a requested stop last for one drag, so limits must be set again before
// the next Track. The points survive, which lets callers read the band or end point afterwards.
void TDragTracker::Reset() {
    mode = kEndOnRelease;
    axis = kBothAxes;
    started = 0;
    limitsSet = 0;
    continueFlag = 1;
    stopResult = 0;
}

namespace {

// The rubber band: an inverted frame from the start to the pointer.
class TRubberBandTracker : public TDragTracker {
public:
    // All four invert the same outline, so the calls cancel in pairs: the first frame is removed
    // by the first erase, and the last one drawn by EndFeedback.
    void BeginFeedback() override { Frame(); }
    void DrawFeedback() override { Frame(); }
    void EraseFeedback() override { Frame(); }
    void EndFeedback() override { Frame(); }
    platform::Rect Band() const {
        platform::Rect band;
        SetNormalisedRect(StartPoint().x, StartPoint().y, CurrentPoint().x, CurrentPoint().y,
                          &band);
        return band;
    }

private:
    void Frame() {
        TGraphicsPort* port = CurrentPort();
        if (port == nullptr) {
            return;
        }
        PenState saved;
        port->GetPenState(&saved);
        port->ResetPen();
        port->SetPenMode(platform::kModeNotXorPen);
        const platform::Rect band = Band();
        // The extra pixel gives even an empty band, as at the start, a frame one pixel wide and
        // high.
        port->FrameRect({band.left, band.top, band.right + 1, band.bottom + 1});
        port->SetPenState(saved);
    }
};

} // namespace

bool TrackRubberBand(TGraphicsPort* port, std::int32_t x, std::int32_t y, platform::Rect* out) {
    TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    TRubberBandTracker tracker;
    if (tracker.Track(port, x, y, x, y, TDragTracker::kEndOnRelease, TDragTracker::kBothAxes,
                      false) == 0) {
        return false;
    }
    // The band is stored even when it is too small to be accepted; out stays untouched only when
    // the tracker returned 0. Both sides must reach 4, so 10 by 3 answers false.
    const platform::Rect band = tracker.Band();
    *out = band;
    return band.right - band.left >= 4 && band.bottom - band.top >= 4;
}

void TLineTracker::DrawLine() {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TDrawStateSaver state;
    state.SaveColours();
    TClipSaver clipSaver;
    clipSaver.SetClip(clip);
    port->ResetPen();
    port->SetPenPattern(pattern);
    port->SetPenMode(platform::kModeNotXorPen);
    port->SetForeColour(foreColour);
    port->SetPenSize(penSize, penSize);
    port->MoveTo(lineStart.x, lineStart.y);
    port->LineTo(lineEnd.x, lineEnd.y);
}

// Draws a line of no length at the start, which gives the first erase something to cancel.
void TLineTracker::BeginFeedback() {
    lineStart = StartPoint();
    lineEnd = StartPoint();
    DrawLine();
}

void TLineTracker::DrawFeedback() {
    // The end is remembered here, so EraseFeedback and EndFeedback repeat exactly the line last
    // drawn, even if the current point has changed since.
    lineEnd = CurrentPoint();
    DrawLine();
}

void TLineTracker::EraseFeedback() {
    DrawLine();
}

void TLineTracker::EndFeedback() {
    DrawLine();
}

bool TrackLine(TGraphicsPort* port, std::int32_t x, std::int32_t y, platform::Point* end,
               std::int32_t clipLeft, std::int32_t clipTop, std::int32_t clipRight,
               std::int32_t clipBottom) {
    TLineTracker tracker;
    tracker.clip = {clipLeft, clipTop, clipRight, clipBottom};
    TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    if (tracker.Track(port, x, y, x, y, TDragTracker::kEndOnRelease, TDragTracker::kBothAxes,
                      false) == 0) {
        return false;
    }
    *end = tracker.CurrentPoint();
    // Unlike the rubber band, 4 pixels along either axis are enough, so a level or upright line is
    // accepted.
    return std::abs(end->x - x) > 3 || std::abs(end->y - y) > 3;
}
