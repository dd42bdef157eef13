// For the layer's own *_qt.cpp files only: a window surface tied to the widget that shows it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/spans.h"
#include "platform/window_surface.h"

namespace platform {

// Pixel rows allocated for a surface's image; the image shows the top left of them.
struct PixelBlock {
    std::shared_ptr<void> memory; // null: none (the image has pixels of its own)
    int width = 0;
    int height = 0;
    qsizetype rowBytes = 0;
};

struct WindowSurface::Impl {
    QPointer<QWidget> widget;
    QImage image;
    PixelBlock block;
    std::unique_ptr<Dc> device;
    // The client area's size (device pixels). Until the device is first asked for, nothing can
    // have drawn on the image, so a new size is given to the image only when it is shown or
    // drawn on, and while the window is hidden only at its next paint or device request; kept is
    // then the part of the image that every size since has overlapped (what lies beyond it is in
    // the update).
    int width = 0;
    int height = 0;
    int keptWidth = 0;
    int keptHeight = 0;
    bool deviceUsed = false;
    double ratio = 1.0;
    Colour background = MakeColour(255, 255, 255);
    SpanBands update;
    Rect covered; // a rectangle wholly in update (empty when none is known)
    bool erase = false;
    CursorHandle cursor = nullptr;
};

// Ties the surface to the widget whose client area it is and sizes it to the widget.
void AttachSurface(WindowSurface& surface, QWidget* widget);
// From the widget's resize event: keeps the overlap, fills and invalidates the rest.
void ResizeSurface(WindowSurface& surface);
// The image at the client area's size (see Impl): before it is shown or drawn on.
void SizeImageNow(WindowSurface::Impl& s);
// From the widget's paint event: shows the image one backing pixel to one device pixel.
void PaintSurface(WindowSurface& surface, QWidget* widget);

} // namespace platform
