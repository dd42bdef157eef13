// For the layer's own *_qt.cpp files only: a window surface tied to the widget that shows it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "platform/spans.h"
#include "platform/window_surface.h"

namespace platform {

struct WindowSurface::Impl {
    QPointer<QWidget> widget;
    QImage image;
    std::unique_ptr<Dc> device;
    double ratio = 1.0;
    Colour background = MakeColour(255, 255, 255);
    SpanSet update;
    Rect covered; // a rectangle wholly in update (empty when none is known)
    bool erase = false;
    CursorHandle cursor = nullptr;
};

// Ties the surface to the widget whose client area it is and sizes it to the widget.
void AttachSurface(WindowSurface& surface, QWidget* widget);
// From the widget's resize event: keeps the overlap, fills and invalidates the rest.
void ResizeSurface(WindowSurface& surface);
// From the widget's paint event: shows the image one backing pixel to one device pixel.
void PaintSurface(WindowSurface& surface, QWidget* widget);

} // namespace platform
