/*
 * Draws the feedback of mouse drags through the callbacks of TDragTracker. The zoom rectangle is
 * worked out anew from the anchor and current points each time and is removed by drawing it again.
 * The image drag instead keeps its start, offset and pixel buffer from BeginFeedback to
 * EndFeedback, and DragViewImage runs one such drag and hands back the offset.
 */
#include "views/view_trackers.h"

#include <algorithm>

#include "design/cursor_readout.h"
#include "design/zero_point.h"
#include "framework/view_services.h"

namespace {

constexpr int kCheckerPattern = 3; // the 50 % checkerboard pen

platform::Rect ToPlatformRect(const IntRect& r) {
    return platform::Rect{r.left, r.top, r.right, r.bottom};
}

IntRect Shifted(const IntRect& r, const IntPoint& d) {
    return IntRect{r.left + d.x, r.top + d.y, r.right + d.x, r.bottom + d.y};
}

} // namespace

// TXorRectTracker ----------------------------------------------------------------------------
IntRect TXorRectTracker::FeedbackRect() const {
    IntRect r;
    AspectRectFromPoints(CurrentPoint().x, CurrentPoint().y, AnchorPoint().x, AnchorPoint().y,
                         &r, aspect);
    return r;
}

IntRect TXorRectTracker::GetTrackRect() const {
    IntRect r = FeedbackRect();
    // Raising to 0 comes after the aspect is applied, so a rectangle from -20 to 180 becomes 0 to
    // 180 and may no longer hold the aspect.
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::max(r.right, 0);
    r.bottom = std::max(r.bottom, 0);
    return r;
}

// Serves for drawing and erasing alike, so an erase has to come while the current point is still
// the one last drawn. Pen and colours are put back because the port is shared with other drawing.
void TXorRectTracker::DrawFigure() {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    RGBColour16 fore, back;
    GetPortColours(&fore, &back);
    PenState pen;
    port->GetPenState(&pen);
    port->ResetPen();
    port->SetPenPattern(kCheckerPattern);
    port->SetForeColour(RGBColour16{});
    port->SetPenMode(platform::kModeNotXorPen);
    port->FrameRect(ToPlatformRect(FeedbackRect()));
    IntPoint readout{CurrentPoint().x, CurrentPoint().y};
    DrawCursorReadout(&readout, ZeroPointState().snapSwitch != 0);
    port->SetPenState(pen);
    SetPortColours(fore, back);
}

void TXorRectTracker::DrawFeedback() {
    DrawFigure();
}

void TXorRectTracker::EraseFeedback() {
    DrawFigure();
}

void TXorRectTracker::EndFeedback() {
    EraseFeedback();
}

// TImageDragTracker --------------------------------------------------------------------------
void TImageDragTracker::BeginFeedback() {
    start = IntPoint{CurrentPoint().x, CurrentPoint().y};
    offset = IntPoint{};
    CaptureImage();
}

void TImageDragTracker::CaptureImage() {
    imagePort = CurrentPort();
    const TSize size{rect.right - rect.left, rect.bottom - rect.top};
    // The order matters: the buffer must exist before pixels are saved into it. A null imagePort
    // afterwards makes DrawFeedback show a frame in place of the image.
    if (imagePort == nullptr || !buffer.CreateSizedPlain(size, imagePort->Context()) ||
        buffer.SaveFromPort(ToPlatformRect(rect), imagePort) == 0) {
        buffer.Release();
        imagePort = nullptr;
    }
}

void TImageDragTracker::DrawFeedback() {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    port->EraseRect({rect.left, rect.top, rect.right - 1, rect.bottom - 1});
    offset = IntPoint{CurrentPoint().x - start.x, CurrentPoint().y - start.y};
    const IntRect moved = Shifted(rect, offset);
    IntRect shown;
    if (!IntersectIntRect(rect, moved, &shown)) {
        return; // dragged farther than the rectangle: only the background
    }
    if (buffer.IsValid() && imagePort != nullptr) {
        // From port to buffer coordinates: the offset is undone, then the rectangle's corner
        // becomes 0. With rect 10 to 110 and an offset of 30, shown is 40 to 110 and source 0 to
        // 70.
        const IntRect source =
            Shifted(shown, IntPoint{-offset.x - rect.left, -offset.y - rect.top});
        buffer.RestoreToPortClipped(ToPlatformRect(source), ToPlatformRect(shown), imagePort);
    } else {
        port->FrameRect(ToPlatformRect(moved));
    }
}

void TImageDragTracker::PutImageBack() {
    if (buffer.IsValid() && imagePort != nullptr) {
        buffer.RestoreToPort(ToPlatformRect(rect), imagePort);
    } else {
        InvalidatePortRect(rect.left, rect.top, rect.right, rect.bottom, true);
    }
}

void TImageDragTracker::EndFeedback() {
    // The image must go back before the buffer is released. Zeroing the offset is what makes
    // DragViewImage report no move; after a normal release the offset stays readable.
    if (Cancelled()) {
        PutImageBack();
        offset = IntPoint{};
    }
    buffer.Release();
    imagePort = nullptr;
}

int DragViewImage(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  IntPoint* point) {
    TImageDragTracker tracker(IntRect{left, top, right, bottom});
    tracker.Track(CurrentPort(), point->x, point->y, point->x, point->y,
                  TDragTracker::kEndOnRelease, TDragTracker::kBothAxes, true);
    *point = tracker.GetOffset();
    return point->x != 0 || point->y != 0 ? 1 : 0;
}

// TRectBuffer --------------------------------------------------------------------------------
TRectBuffer::TRectBuffer(const IntRect& area) : rect(area) {
    // The port is opened only over a buffer that was really created.
    if (!IsIntRectEmpty(rect) &&
        CreateSizedPlain(TSize{rect.right - rect.left, rect.bottom - rect.top}, nullptr)) {
        OpenPort();
    }
}
