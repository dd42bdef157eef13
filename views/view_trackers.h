// The drag trackers of the design views: TXorRectTracker, the not-XOR rubber rectangle of the
// zoom tool held to an aspect; TImageDragTracker with DragViewImage, which slides a captured
// image of a window rectangle with the mouse; and TRectBuffer, an offscreen buffer the size of
// a rectangle with its port open. Pixel rectangles have right and bottom excluded.
#pragma once

#include <cstdint>

#include "drawing/offscreen_port_dc.h"
#include "foundation/rectangles.h" // IntRect, IntPoint
#include "framework/drag_tracker.h"

class TXorRectTracker : public TDragTracker {
public:
    explicit TXorRectTracker(double aspectRatio) : aspect(aspectRatio) {}

    void DrawFeedback() override;
    void EraseFeedback() override;
    void EndFeedback() override; // the figure erased

    // The rectangle of the last position held to the aspect, negative coordinates raised to 0.
    IntRect GetTrackRect() const;
    double Aspect() const { return aspect; }

private:
    IntRect FeedbackRect() const;
    void DrawFigure();

    double aspect; // height / width; 0 free
};

class TImageDragTracker : public TDragTracker {
public:
    explicit TImageDragTracker(const IntRect& dragRect) : rect(dragRect) {}

    void DrawFeedback() override;
    void BeginFeedback() override; // the start point and the capture
    void EndFeedback() override;   // the buffer released

    const IntRect& GetRect() const { return rect; }
    IntPoint GetOffset() const { return offset; }
    // The rectangle of the current port copied into the buffer; on failure no buffer and no
    // image port.
    void CaptureImage();
    // The captured image back where it was (the rectangle invalidated without a capture).
    void PutImageBack();

private:
    TOffscreenPortDC buffer;
    TGraphicsPort* imagePort = nullptr;
    IntPoint start;
    IntPoint offset;
    IntRect rect;
};

// Slides the image of the rectangle from the click point in the current port until the button
// is released; point: the click on entry, the offset on return. 1 when the offset is not
// (0, 0). Escape puts the image back and reports (0, 0).
int DragViewImage(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  IntPoint* point);

// An offscreen buffer of the rectangle's size whose port is open and current, with the
// current port's pen, font and colours; an empty rectangle gives an invalid buffer.
class TRectBuffer : public TOffscreenPortDC {
public:
    explicit TRectBuffer(const IntRect& rect);
    const IntRect& Rect() const { return rect; }

private:
    IntRect rect;
};
