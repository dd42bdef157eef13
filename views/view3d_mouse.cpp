// The mouse modes of a 3-D view, its trackers, cursors, capture and read-out.
#include "views/view3d_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "drawing/graphics_port.h"
#include "foundation/scoped_value.h"
#include "foundation/unit_set_conversions.h"
#include "foundation/utilities.h"
#include "platform/window.h"
#include "views/view3d.h"
#include "views/view3d_draw.h"
#include "views/view3d_extents.h"
#include "views/view3d_slider.h"

namespace {

// Turns mouse moves and presses into actions on a 3-D view, according to its mouse mode: 0 follows
// the mouse with a cross-hair, 1 reads out the position and drags depth lines, 2 pans and 3 drags
// a zoom rectangle. A move picks the cursor, takes the capture where the mode needs it and redraws
// the cross-hair; a press sets the anchor for the read-out's differences and runs a tracker until
// the drag ends. A completed pan or zoom returns to mode 1. The last mouse point and the
// cross-hair flag must stay in step, since the cross-hair is erased by drawing it again at that
// point.
constexpr std::int32_t kHitDistance = 2;
// The same distance as kLeastCentreGap in view3d_extents.cpp; if it were smaller,
// UpdateDepthHandles would push a line further out after the drag.
constexpr std::int32_t kCentreInset = 4;
// Twice kCentreInset, so that the centre mark fits between two lines pushed together.
constexpr std::int32_t kLineGap = 8;
constexpr std::int32_t kInvalidMargin = 5;

enum : std::int32_t {
    kCrossCursor = 2,
    kMoveCursor = 257,
    kCrossingCursor = 103,
    kHorizontalLineCursor = 104,
    kVerticalLineCursor = 105,
    kZoomCursor = 106,
};

// A cursor of the program's table by its id.
platform::CursorHandle TableCursor(std::int32_t id) {
    const auto& ids = kStandardCursorIds;
    // The position of the id serves as index into the cursor handles, so the two tables must keep
    // the same order. An unknown id gives a null handle.
    const auto it = std::find(ids.begin(), ids.end(), id);
    return it != ids.end() ? StandardCursors()[static_cast<std::size_t>(it - ids.begin())]
                           : nullptr;
}

void SetCursor(std::int32_t id) {
    SetPortCursor(TableCursor(id), false);
}

platform::Window* WindowOf(const TView3D* view) {
    const TGraphicsPort* port = view->transform.port;
    return port != nullptr ? platform::WindowOfSurface(port->Window()) : nullptr;
}

bool IsSamePoint(platform::Point a, platform::Point b) {
    return a.x == b.x && a.y == b.y;
}

// The depth centre with its displayed coordinates replaced by those of the pixel.
Point3D WorldPointAt(const TView3D* view, std::int32_t h, std::int32_t v) {
    Point3D p = view->depthCentre;
    PixelToWorld3D(h, v, &p.x, &p.y, &p.z);
    return p;
}

void EraseShownCrossHair(TView3D* view) {
    // The flag matters because the drawing inverts: without a cross-hair on the screen, this call
    // would draw one instead of removing it.
    if (view->crossHairShown) {
        DrawCrossHair(view->lastMouse.x, view->lastMouse.y, view);
        view->crossHairShown = false;
    }
}

platform::Rect Grown(const platform::Rect& r) {
    return {r.left - kInvalidMargin, r.top - kInvalidMargin, r.right + kInvalidMargin,
            r.bottom + kInvalidMargin};
}

platform::Rect DepthRect(const TView3D* view) {
    const auto& d = view->depthHandles;
    return {d[kDepthLine3], d[kDepthLine1], d[kDepthLine4], d[kDepthLine2]};
}

// A drag from the press to the release; the offset moved.
class TPanTracker : public TDragTracker {};

} // namespace

// Mode 1 gives the capture up at once. For the other modes nothing is captured here;
// SetView3DCursor does it on the next mouse move.
void SetView3DMode(std::int32_t mode, TView3D* view) {
    view->mouseMode = mode;
    ForgetLastMousePoint(view);
    if (mode == 1) {
        ReleaseView3DCapture(view);
    }
}

std::int32_t GetView3DMode(const TView3D* view) {
    return view->mouseMode;
}

void BeginZoomRectMode(TView3D* view) {
    view->mouseMode = 3;
    ForgetLastMousePoint(view);
}

void BeginPanMode(TView3D* view) {
    view->mouseMode = 2;
    ForgetLastMousePoint(view);
}

void ForgetLastMousePoint(TView3D* view) {
    // A point far from the mouse, so that the next move counts as a change and sets the cursor and
    // read-out anew.
    view->lastMouse = {-4000, -4000};
}

void SetCrossHairShown(bool shown, TView3D* view) {
    view->crossHairShown = shown;
}

void CaptureView3DMouse(TView3D* view) {
    platform::Window* window = WindowOf(view);
    // A capture already held, by this window or another, is left alone, so calling this on each
    // move takes it just once.
    if (platform::CaptureWindow() != nullptr || window == nullptr) {
        return;
    }
    platform::SetCapture(window);
    view->captured = true;
    window->UpdateNow();
}

void ReleaseView3DCapture(TView3D* view) {
    platform::Window* window = WindowOf(view);
    // Releases only what this view took and its window still holds; the flag is cleared in either
    // case, so a capture lost meanwhile is forgotten.
    if (view->captured && window != nullptr && platform::CaptureWindow() == window) {
        platform::ReleaseCapture();
    }
    view->captured = false;
}

void SetView3DCursor(TView3D* view, std::int32_t h, std::int32_t v, bool changed) {
    if (view == nullptr) {
        return;
    }
    TCurrentView3DGuard current(view);
    switch (view->mouseMode) {
    case 0:
        SetCursor(kCrossCursor);
        CaptureView3DMouse(view);
        break;
    case 1: {
        if (!changed) {
            break;
        }
        std::int32_t code = 0;
        // Codes 1 and 2 are the horizontal lines, 3 and 4 the vertical ones, 5 to 8 the crossings.
        // Depth mode 1 and orientation 7 offer no lines to grab.
        if (view->depthMode != 1 && view->orientation != 7 && HitDepthHandle(h, v, &code)) {
            SetCursor(code <= 2 ? kHorizontalLineCursor
                                : code <= 4 ? kVerticalLineCursor : kCrossingCursor);
        } else {
            SetCursor(kCrossCursor);
        }
        break;
    }
    case 2:
        SetCursor(kMoveCursor);
        CaptureView3DMouse(view);
        break;
    case 3:
        SetCursor(kZoomCursor);
        CaptureView3DMouse(view);
        break;
    default:
        break;
    }
}

bool HitDepthHandle(std::int32_t h, std::int32_t v, std::int32_t* code) {
    const TView3D* view = GetCurrentView3D();
    *code = 0;
    if (view == nullptr) {
        return false;
    }
    const auto& d = view->depthHandles;
    const std::int32_t c = std::abs(d[kDepthLine1] - v) <= kHitDistance   ? 1
                           : std::abs(d[kDepthLine2] - v) <= kHitDistance ? 2
                                                                          : 0;
    const std::int32_t e = std::abs(d[kDepthLine3] - h) <= kHitDistance   ? 3
                           : std::abs(d[kDepthLine4] - h) <= kHitDistance ? 4
                                                                          : 0;
    if (c == 0 || e == 0) {
        *code = std::max(c, e);
    } else {
        *code = (c == 1 ? 5 : 7) + (e == 4 ? 1 : 0);
    }
    return *code > 0;
}

void View3DMouseMove(TView3D* view) {
    // The hit test and the read-out work on the current view, so moves over another view are
    // ignored.
    if (view == nullptr || view != GetCurrentView3D()) {
        return;
    }
    TGraphicsPort* port = view->transform.port;
    if (port == nullptr) {
        return;
    }
    TView3DScope scope(view);
    platform::Point p;
    port->GetMouse(&p);
    // Compared before snapping; mode 0 compares once more with the snapped point.
    const bool same = IsSamePoint(p, view->lastMouse);
    SetView3DCursor(view, p.x, p.y, !same);
    switch (view->mouseMode) {
    case 1:
        if (view->orientation != 7 && !same) {
            view->lastMouse = p;
            UpdateView3DReadout(p.x, p.y);
        }
        return;
    case 0:
        // Moving about within one snap step gives the same snapped point, so the cross-hair is not
        // redrawn.
        SnapPixelPoint(&p);
        if (IsSamePoint(p, view->lastMouse)) {
            return;
        }
        break;
    case 3:
        if (same) {
            return;
        }
        break;
    default:
        return;
    }
    // The old cross-hair has to be erased while lastMouse still holds the place where it was
    // drawn; changing the point first would leave the old lines on the screen.
    if (view->crossHairShown) {
        DrawCrossHair(view->lastMouse.x, view->lastMouse.y, view);
        view->lastMouse = p;
        view->crossHairShown = false;
    }
    DrawCrossHair(view->lastMouse.x, view->lastMouse.y, view);
    UpdateView3DReadout(view->lastMouse.x, view->lastMouse.y);
    view->crossHairShown = true;
}

std::int32_t View3DMouseDown(std::int32_t h, std::int32_t v, std::int32_t, TView3D* view) {
    TView3DScope scope(view);
    std::int32_t result = kView3DNothing;
    // Returns before the anchor is touched, so the read-out keeps measuring from the earlier
    // press.
    if (!view->shown || !view->interactive) {
        return result;
    }
    view->anchor = WorldPointAt(view, h, v);
    switch (view->mouseMode) {
    case 0:
        EraseShownCrossHair(view);
        break;
    case 1: {
        const platform::Rect r = View3DDrawingRect(view);
        DragDepthHandle(view, r.left, r.top, r.right, r.bottom, h, v, &result);
        break;
    }
    case 2: {
        ClearView3DReadout();
        ReleaseView3DCapture(view);
        platform::Rect bounds;
        // The limits keep the mouse, and with it the offset, within the visible part of the view.
        PanBounds(&bounds, view);
        TPanTracker tracker;
        tracker.SetLimits(bounds.left, bounds.top, bounds.right, bounds.bottom);
        if (tracker.Track(CurrentPort(), h, v, h, v, TDragTracker::kEndOnRelease,
                          TDragTracker::kBothAxes, false) != 0) {
            const platform::Point end = tracker.CurrentPoint();
            // A press released on the same pixel changes nothing: the home view is kept and the
            // view stays in mode 2. The result still reports a pan.
            if (end.x != h || end.y != v) {
                PanView3D(view, end.x - h, end.y - v);
                SetView3DMode(1, view);
                InvalidateView3DWindow(view);
            }
        }
        result = kView3DPanOrZoom;
        break;
    }
    case 3:
        EraseShownCrossHair(view);
        ReleaseView3DCapture(view);
        DragZoomRect(view, h, v, &result);
        break;
    default:
        break;
    }
    return result;
}

// The rectangle is not used; the tracker asks for the drawing rectangle itself. When no line is
// hit, the result keeps the caller's value.
void DragDepthHandle(TView3D* view, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                     std::int32_t h, std::int32_t v, std::int32_t* result) {
    TCurrentView3DGuard current(view);
    std::int32_t code = 0;
    if (view->depthMode == 1 || view->orientation == 7 || !HitDepthHandle(h, v, &code)) {
        return;
    }
    // Lasts until the end of the function, so the lines follow the mouse pixel by pixel while they
    // are dragged.
    TScopedValue<bool> unsnapped(view->snapping, false);
    // Copied before tracking, because the drag changes the handles this is built from.
    const platform::Rect before = DepthRect(view);
    // A single line moves only across its own direction; a crossing moves both of its lines, so
    // both axes are free.
    const std::int32_t axis = code == 3 || code == 4   ? TDragTracker::kHorizontalOnly
                              : code == 1 || code == 2 ? TDragTracker::kVerticalOnly
                                                       : TDragTracker::kBothAxes;
    TView3DDepthTracker tracker(code);
    TGraphicsPort* port = view->transform.port;
    if (tracker.Track(port, h, v, h, v, TDragTracker::kEndOnRelease, axis, false) == 0) {
        *result = kView3DDepthPressed;
        return;
    }
    *result = kView3DDepthDragged;
    if (port != nullptr) {
        // Both places need repainting, the one the lines left and the one they reached, each with
        // a margin of 5 pixels.
        for (const platform::Rect& r : {Grown(before), Grown(DepthRect(view))}) {
            port->InvalidateArea(&r, true);
        }
    }
}

void TView3DDepthTracker::DrawFeedback() {
    TView3D* view = GetCurrentView3D();
    TGraphicsPort* port = CurrentPort();
    if (view == nullptr || port == nullptr) {
        return;
    }
    TDrawStateSaver state;
    port->ResetPen();
    port->SetForeColour(RGBColour16{0, 0, 0});
    const platform::Point p = CurrentPoint();
    const platform::Rect r = View3DDrawingRect(view);
    // A reference, not a copy: the calls below depend on reading the handle positions as the
    // preceding call left them.
    auto& d = view->depthHandles;
    UpdateView3DReadout(p.x, p.y);
    if (code == 1 || code == 5 || code == 6) {
        MoveDepthLine(r, 1, p.y, view);
        MoveDepthCentreMark(r, 1, std::max(d[kDepthCentreV], d[kDepthLine1] + kCentreInset), view);
        MoveDepthLine(r, 2, std::max(d[kDepthLine2], d[kDepthLine1] + kLineGap), view);
    } else if (code == 2 || code == 7 || code == 8) {
        MoveDepthLine(r, 2, p.y, view);
        MoveDepthCentreMark(r, 1, std::min(d[kDepthCentreV], d[kDepthLine2] - kCentreInset), view);
        MoveDepthLine(r, 1, std::min(d[kDepthLine1], d[kDepthLine2] - kLineGap), view);
    }
    if (code == 3 || code == 5 || code == 7) {
        MoveDepthLine(r, 3, p.x, view);
        MoveDepthCentreMark(r, 2, std::max(d[kDepthCentreH], d[kDepthLine3] + kCentreInset), view);
        MoveDepthLine(r, 4, std::max(d[kDepthLine4], d[kDepthLine3] + kLineGap), view);
    } else if (code == 4 || code == 6 || code == 8) {
        MoveDepthLine(r, 4, p.x, view);
        MoveDepthCentreMark(r, 2, std::min(d[kDepthCentreH], d[kDepthLine4] - kCentreInset), view);
        MoveDepthLine(r, 3, std::min(d[kDepthLine3], d[kDepthLine4] - kLineGap), view);
    }
}

void TView3DDepthTracker::EndFeedback() {
    if (TView3D* view = GetCurrentView3D()) {
        // DrawFeedback works in pixels; the world limits and the centre are taken over from the
        // handles here.
        DepthHandlesToLimits(view);
    }
}

platform::Rect TView3DZoomTracker::Frame() const {
    platform::Rect r;
    // Normalised because the drag may go in any direction, and ZoomView3DToRect refuses a
    // rectangle with exchanged edges.
    SetNormalisedRect(AnchorPoint().x, AnchorPoint().y, CurrentPoint().x, CurrentPoint().y, &r);
    return r;
}

void TView3DZoomTracker::DrawFeedback() {
    ClearView3DReadout();
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TDrawStateSaver state;
    port->ResetPen();
    port->SetPenPattern(3);
    port->SetPenMode(10);
    port->FrameRect(Frame());
}

void DragZoomRect(TView3D* view, std::int32_t h, std::int32_t v, std::int32_t* result) {
    TCurrentView3DGuard current(view);
    TView3DZoomTracker tracker;
    TGraphicsPort* port = view->transform.port;
    bool dragged = tracker.Track(port, h, v, h, v, TDragTracker::kEndOnRelease,
                                 TDragTracker::kBothAxes, false) != 0;
    // Allows the rectangle to be set by two clicks: if the first press ends without a drag,
    // tracking starts again from the same point and lasts until the next click.
    if (!dragged) {
        dragged = tracker.Track(port, h, v, h, v, TDragTracker::kEndOnClick,
                                TDragTracker::kBothAxes, false) != 0;
    }
    if (dragged) {
        const platform::Rect r = tracker.Frame();
        // A rectangle under 4 pixels is ignored there, but the mode still goes back to 1. Without
        // any drag the view stays in mode 3.
        ZoomView3DToRect(r.left, r.top, r.right, r.bottom, view);
        SetView3DMode(1, view);
        InvalidateView3DWindow(view);
    }
    *result = kView3DPanOrZoom;
}

// The drawing rectangle cut down to the main window's first child, so a drag cannot end where that
// child does not reach. Without these windows the drawing rectangle alone applies.
void PanBounds(platform::Rect* out, TView3D* view) {
    *out = View3DDrawingRect(view);
    out->right -= 1;
    out->bottom -= 1;
    platform::Window* window = WindowOf(view);
    platform::Window* main = platform::MainWindow();
    if (window == nullptr || main == nullptr || main->Children().empty()) {
        return;
    }
    const platform::WindowRect s = main->Children().front()->ScreenRect();
    // The child's rectangle is in screen coordinates and has to be converted to those of the
    // view's window before the two can be compared; 2 pixels are left out on each side.
    const platform::WindowPoint topLeft = window->ScreenToClient({s.left + 2, s.top + 2});
    const platform::WindowPoint bottomRight =
        window->ScreenToClient({s.right - 2, s.bottom - 2});
    out->left = std::max(out->left, topLeft.x);
    out->top = std::max(out->top, topLeft.y);
    out->right = std::min(out->right, bottomRight.x);
    out->bottom = std::min(out->bottom, bottomRight.y);
}

void FormatView3DReadout(std::string* out, TView3D* view, std::int32_t h, std::int32_t v) {
    TCurrentView3DGuard current(view);
    const Point3D p = WorldPointAt(view, h, v);
    const double dx = p.x - view->anchor.x;
    const double dy = p.y - view->anchor.y;
    const double dz = p.z - view->anchor.z;
    // The length in the x-z plane, against which the angle of rise is measured: dx 3 and dz 4 give
    // 5, so a dy of 5 makes an angle of 45 degrees.
    const double across = std::sqrt(dx * dx + dz * dz);
    double angle = 0.0;
    // Avoids dividing by almost nothing. A purely vertical difference gives plus or minus a
    // quarter turn, and a point on the anchor gives 0.
    if (across >= 1e-10) {
        angle = std::atan(dy / across);
    } else if (std::fabs(dy) >= 1e-10) {
        angle = dy > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
    }
    // Leaves z and dz out of the text only; the length and the angle below still include dz.
    const bool flat = view->twoDimensional;
    auto value = [view](double x) { return FormatView3DValue(x, view); };
    std::string text = "x=" + value(p.x) + " y=" + value(p.y);
    if (!flat) {
        text += " z=" + value(p.z);
    }
    text += " dx=" + value(dx) + " dy=" + value(dy);
    if (!flat) {
        text += " dz=" + value(dz);
    }
    text += " L=" + value(std::sqrt(dx * dx + dy * dy + dz * dz)) +
            " \xC3\x98=" + AngleSetUnitText(angle);
    *out = text;
}

void UpdateView3DReadout(std::int32_t h, std::int32_t v) {
    TView3D* view = GetCurrentView3D();
    // The text is shown by the yaw slider, so without one there is nowhere to write. Orientation 7
    // has no read-out, and ClearView3DReadout returns under the same conditions.
    if (view == nullptr || view->orientation == 7 || view->yawSlider == nullptr) {
        return;
    }
    std::string text;
    FormatView3DReadout(&text, view, h, v);
    view->yawSlider->SetReadout(text);
}

void ClearView3DReadout() {
    TView3D* view = GetCurrentView3D();
    if (view == nullptr || view->orientation == 7 || view->yawSlider == nullptr) {
        return;
    }
    view->yawSlider->SetReadout("");
}
