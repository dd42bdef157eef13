/*
 * Rewrites the zoom and origin fractions a view kind keeps in the shared view tables; the views
 * are redrawn by invalidating them. A zoom or pan press is first tracked to the end of its drag,
 * then turned into a new origin in pixels and divided by the port's size to give the fractions. A
 * gesture that is cancelled or too small leaves zoom and fractions alone and the tool armed, while
 * one that takes effect goes through EndViewTool.
 */
#include "views/view_navigation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/alerts.h"
#include "foundation/units_module.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "views/design_view.h"
#include "views/view_tool_state.h"
#include "views/view_trackers.h"
#include "views/views_services.h"

namespace {

constexpr int kCheckerPattern = 3;   // the 50 % checkerboard pen
constexpr int kAnimationSteps = 8;
constexpr int kPerspectiveInset = 16; // a zoomed perspective starts at this pixel
constexpr int kBackgroundElement = 2;

bool HasViewTables(int kind) {
    return kind >= 0 && kind < kViewCount;
}

bool HasHomeView(int kind) {
    return (kind >= view_kind::perspective && kind <= view_kind::plan) ||
           kind == view_kind::planeView;
}

// Callers take their scale ratio from the bounded value, not from the one asked for: zoom 600
// enlarged 4 times is held to 1000, a ratio of 1.67.
double BoundedZoom(double zoom) {
    return std::clamp(zoom, kMinViewZoom, kMaxViewZoom);
}

// The zoom tool and the pan tool end once they changed the view.
void EndViewTool() {
    RestoreDefaultTool(false);
    ResetViewTool();
}

} // namespace

bool ZoomToRect(int x, int y, const IntPoint* corner) {
    const std::int16_t kind = CurrentViewId();
    TWindowRecord* record = GetViewWindow(kind);
    if (record == nullptr || !HasViewTables(kind)) {
        return false;
    }
    platform::Rect port;
    record->GetPortRect(&port);
    ComputeViewOrigin(kind);
    LayoutView(kind);
    TViewTables& tables = ViewTables();
    const IntRect area = tables.viewRect[kind];
    const int areaWidth = area.right - area.left;
    const double aspect =
        areaWidth > 0 ? static_cast<double>(area.bottom - area.top) / areaWidth : 0.0;
    TXorRectTracker tracker(aspect);
    const bool dragged = tracker.Track(record->GetPort(), x, y, x, y,
                                       TDragTracker::kEndOnRelease, TDragTracker::kBothAxes,
                                       true) != 0;
    // Cancelling is tested before the drag flag, so that an abandoned press is not taken for a
    // corner click.
    if (tracker.Cancelled()) {
        return false;
    }
    if (!dragged && corner == nullptr) {
        return true;
    }
    IntRect r = tracker.GetTrackRect();
    if (!dragged) {
        // The second click of a pair: the rectangle from the first click to this one.
        AspectRectFromPoints(x, y, corner->x, corner->y, &r, aspect);
        r = IntRect{std::max(r.left, 0), std::max(r.top, 0), std::max(r.right, 0),
                    std::max(r.bottom, 0)};
    }
    // Also keeps a zero width out of the division below and a zero port size out of the fractions.
    // A side of 10 pixels is refused, 11 passes.
    if (r.right - r.left <= kZoomRectMinimum || r.bottom - r.top <= kZoomRectMinimum ||
        port.right == 0 || port.bottom == 0) {
        return !dragged; // a click too near the first corner is the new first corner
    }
    const double wanted = static_cast<double>(areaWidth) / (r.right - r.left);
    // The table must still hold the old zoom here, since the new zoom and the ratio t both come
    // from it. With an area 800 wide, a rectangle 200 wide and zoom 1.0, t is 4; an origin at x
    // 500 and a left edge at 300 give u = 200 * 4 = 800, in a port 800 wide the fraction 1.0.
    const double zoom = BoundedZoom(tables.zoom[kind] * wanted);
    const double t = zoom / tables.zoom[kind];
    double u = (tables.viewOrigin[kind].x - r.left) * t;
    const double v = (tables.viewOrigin[kind].y - r.top) * t;
    if (kind == view_kind::perspective) {
        u += kPerspectiveInset;
    }
    tables.zoom[kind] = zoom;
    tables.originFractionX[kind] = u / port.right;
    tables.originFractionY[kind] = v / port.bottom;
    InvalidatePortRect(area.left, area.top, area.right, area.bottom, true);
    EndViewTool();
    SetCursorKind(1);
    return false;
}

bool DisarmViewTool() {
    // Without this test ResetViewTool would find nothing pending and replace the persistent tool
    // with the default one.
    if (ViewToolState().pending == TViewTool::none) {
        return false;
    }
    DeleteCrossHairs();
    EndViewTool();
    SetCursorKind(1);
    return true;
}

void ShrinkView(int kind) {
    TWindowRecord* record = GetViewWindow(static_cast<std::int16_t>(kind));
    if (record == nullptr || !HasViewTables(kind)) {
        return;
    }
    TGraphicsPort* port = record->GetPort();
    const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    port->ResetPen();
    port->SetPenPattern(kCheckerPattern);
    TViewTables& tables = ViewTables();
    const double zoom = BoundedZoom(tables.zoom[kind] / 2.0);
    const double ratio = zoom / tables.zoom[kind];
    // The middle of the window, 0.5, stays put and the origin closes in on it: at ratio 0.5 a
    // fraction of 0.8 becomes 0.65. At the lowest zoom the ratio is 1 and the fractions keep their
    // values.
    tables.originFractionX[kind] = (tables.originFractionX[kind] - 0.5) * ratio + 0.5;
    tables.originFractionY[kind] = (tables.originFractionY[kind] - 0.5) * ratio + 0.5;
    ComputeViewOrigin(kind);
    LayoutView(kind);
    InvalidateViewContent(static_cast<std::int16_t>(kind), true);
    tables.zoom[kind] = zoom;
    const IntRect a = tables.viewRect[kind];
    const int w = a.right - a.left, h = a.bottom - a.top;
    // The middle third each way: an area from 0 to 900 gives 300 to 600. Direction 0 makes the
    // frames close in from the whole area to it.
    const IntRect inner{a.left + w / 3, a.top + h / 3, a.right - w / 3, a.bottom - h / 3};
    AnimateZoomRects(inner, a, 0);
    port->ResetPen();
}

int GoHomeView(int kind) {
    if (GetViewWindow(static_cast<std::int16_t>(kind)) == nullptr) {
        return 0;
    }
    // A kind that has a window but no home view is left unchanged and still answers 1.
    if (HasHomeView(kind)) {
        TViewTables& tables = ViewTables();
        tables.zoom[kind] = tables.homeZoom[kind];
        tables.originFractionY[kind] = tables.homeHorizon[kind];
        tables.originFractionX[kind] = tables.homeCentre[kind];
        InvalidateView(kCurrentView);
        RestoreDefaultTool(false);
    }
    return 1;
}

int SetHomeView() {
    const int kind = CurrentViewId();
    if (!HasViewTables(kind)) {
        return kind;
    }
    TViewTables& tables = ViewTables();
    if (ShiftKeyDown()) {
        tables.homeZoom[kind] = 1.0;
        tables.homeHorizon[kind] = 0.5;
        tables.homeCentre[kind] = 0.5;
    } else {
        tables.homeZoom[kind] = tables.zoom[kind];
        tables.homeHorizon[kind] = tables.originFractionY[kind];
        tables.homeCentre[kind] = tables.originFractionX[kind];
    }
    return kind;
}

void PanViewTo(const TLView& view, int x, int y) {
    IntRect c;
    view.GetDrawingArea(&c);
    c.bottom -= 1;
    ViewsServices().render->SetElementPen(0, kBackgroundElement, true, 0);
    // Goes in as the click and comes back as the displacement. One axis past the limit is enough:
    // (2, 0) pans, (1, 1) does not.
    IntPoint offset{x, y};
    const int kind = CurrentViewId();
    if (DragViewImage(c.left, c.top, c.right, c.bottom, &offset) != 0 &&
        (std::abs(offset.x) > kPanMinimum || std::abs(offset.y) > kPanMinimum) &&
        HasViewTables(kind)) {
        platform::Rect p;
        view.GetPortRect(&p);
        ComputeViewOrigin(kind);
        TViewTables& tables = ViewTables();
        if (p.right > p.left && p.bottom > p.top) {
            // An origin at x 400 dragged 40 to the right in a port 800 wide gives 440 / 800 =
            // 0.55.
            tables.originFractionX[kind] =
                static_cast<double>(tables.viewOrigin[kind].x + offset.x) / (p.right - p.left);
            tables.originFractionY[kind] =
                static_cast<double>(tables.viewOrigin[kind].y + offset.y) / (p.bottom - p.top);
        }
        EndViewTool();
        InvalidatePortRect(c.left, c.top, c.right, c.bottom, true);
    }
    SetArrowCursor(true);
}

IntRect ZoomAnimationRect(const IntRect& from, const IntRect& to, int step) {
    const auto at = [step](std::int32_t a, std::int32_t b) {
        // Widening to double first keeps b - a from overflowing. From 0 to 300, step 1 gives 37.5,
        // rounded to 38, and step 8 lands on 300.
        return static_cast<std::int32_t>(
            std::lround(a + (static_cast<double>(b) - a) * step / kAnimationSteps));
    };
    return IntRect{at(from.left, to.left), at(from.top, to.top), at(from.right, to.right),
                   at(from.bottom, to.bottom)};
}

void AnimateZoomRects(const IntRect& first, const IntRect& second, int direction) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    const IntRect& from = direction == 0 ? second : first;
    const IntRect& to = direction == 0 ? first : second;
    port->SetPenPattern(kCheckerPattern);
    const std::int32_t mode = port->SetPenMode(platform::kModeNotXorPen);
    for (int pass = 0; pass < 2; ++pass) { // drawn, then drawn again to erase
        // Both passes must frame identical rectangles with the same pen, or traces stay on the
        // screen. Counting from 1 leaves the starting rectangle itself unframed.
        for (int step = 1; step <= kAnimationSteps; ++step) {
            const IntRect r = ZoomAnimationRect(from, to, step);
            port->FrameRect({r.left, r.top, r.right, r.bottom});
            DelayTicks(1);
        }
    }
    port->SetPenMode(mode);
    port->ResetPen();
}
