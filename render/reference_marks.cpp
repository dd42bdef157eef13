// The frame-of-reference marks, the midships symbol, the zero-point and rotation-point marks
// and the picked-point highlight.
#include "render/reference_marks.h"

#include <cmath>
#include <string>

#include "design/design_grid.h" // FrameOfReference
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/view_tables.h" // view_kind
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/window_utilities.h" // GetCurrentFontRecord
#include "foundation/check.h"
#include "foundation/string_list.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/control_point.h"
#include "geometry/cp_ref_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "render/view_point.h"

namespace {

constexpr int kLabelList = 150;
constexpr int kApItem = 1;
constexpr int kFpItem = 2;
constexpr int kBaselineItem = 3;
constexpr int kZeroPointItem = 5;
constexpr int kRotationPointItem = 6;
// The zero point's cross reaches this many pixels to each side of its pixel, and the rotation
// point's oval fills a box of 7 by 7 pixels about its own.
constexpr int kMarkArm = 3;


// Takes the pixel from the pen: DrawToViewPoint brings the pen to the design point and the
// position is read back. The pen of the current port is therefore displaced, and a caller must
// move it again before drawing a line or text.
platform::Point PenAt(double x, double y, double z, int kind, const TViewScale& scale) {
    DrawToViewPoint(x, y, z, kind, scale, 0, 1);
    platform::Point p;
    GetPenPosition(&p);
    return p;
}

// One test for both point marks, so they appear and vanish together. All four conditions must
// hold.
bool PointMarksShown() {
    return ReferenceSwitches().ShowReferencePoints != 0 && !IsPortPrinting(CurrentPort()) &&
           RenderServices().printing->WorldDrawingActive() == 0 &&
           RenderServices().exchange->ExportActive() == 0;
}

// The text starts at the current pen position, so the caller places the pen first.
void DrawLabelText(int item) {
    DrawingPort().DrawString(GetIndString(kLabelList, item));
}

} // namespace

void DrawFrameOfReferenceMarks(const IntRect& rect, int kind) {
    if (DesignLoaded() == 0 || kind != view_kind::profile) {
        return;
    }
    TGraphicsPort& port = DrawingPort();
    // The port's font record is kept here and put back on the last line. The early return above
    // comes before this, so it has nothing to restore.
    TTextStyle font;
    GetCurrentFontRecord(&font);
    const int s = port.Font().Style().pointSize;
    const TViewScale scale = ViewScale(rect, kind);
    const TFrameOfReference frame = FrameOfReference();
    port.ResetPen();
    SetElementPen(0, element_kind::labels, 1, 0);
    // Only the x pixel is used, and in the profile it does not depend on y or z, so both are
    // passed as 0. The line stops s + 2 pixels above the bottom to leave a row for the labels:
    // with bottom 400 and text size 12 it ends at 386, while the text stands on 398.
    const auto perpendicular = [&](double x) {
        const int px = PenAt(x, 0.0, 0.0, kind, scale).x;
        PortMoveTo(px, rect.top);
        PortLineTo(px, rect.bottom - s - 2);
        return px;
    };
    int px = perpendicular(frame.midships);
    PortMoveTo(px, rect.bottom - 2);
    // The symbol has its own pen. The labels pen must be set again afterwards, because the
    // remaining lines and texts are drawn with it.
    SetElementPen(0, element_kind::markers, 1, 0);
    DrawMidshipsSymbol(px, rect.bottom - 2, s);
    SetElementPen(0, element_kind::labels, 1, 0);
    px = perpendicular(frame.aftPerpendicular);
    PortMoveTo(px - 6, rect.bottom - 2);
    DrawLabelText(kApItem);
    px = perpendicular(frame.forwardPerpendicular);
    PortMoveTo(px - 4, rect.bottom - 2);
    DrawLabelText(kFpItem);
    const int py = PenAt(0.0, 0.0, frame.baseline, kind, scale).y;
    PortMoveTo(rect.left, py);
    PortLineTo(rect.right, py);
    const std::string baseline = GetIndString(kLabelList, kBaselineItem);
    // Right-aligned: the text starts its own width before the right side and stands one pixel
    // above the line.
    PortMoveTo(rect.right - port.StringWidth(baseline), py - 1);
    port.DrawString(baseline);
    SetCurrentFontRecord(font);
}

namespace {

// The symbol's circle radius for a text size in points.
int MidshipsSymbolRadius(int size) {
    const int d = static_cast<int>(std::lround(3.0 * size / 8.0));
    return d <= 5 ? 5 : d;
}

} // namespace

// Radius and pen width must be derived exactly as in DrawMidshipsSymbol, or the box no longer fits
// the drawing. For size 24 the radius is 9, the width 2 and the reach 11, so the box runs from x -
// 14 to x + 14 and from y - 20 to y + 3.
IntRect MidshipsSymbolBox(int x, int y, int size) {
    const int d = MidshipsSymbolRadius(size);
    const int width = d / 4 < 1 ? 1 : d / 4;
    // the side arcs reach 2d sin(80 degrees) - d, under 1.2d, beyond the circle's centre
    const int reach = (6 * d + 4) / 5;
    return IntRect{x - reach - width - 1, y - 2 * d - width, x + reach + width + 1,
                   y + width + 1};
}

// A full circle standing on y, and two arcs of the same radius centred d to its left and right, so
// that both pass through the circle's centre. Each arc sweeps 200 degrees, and their starts lie
// 180 degrees apart, so one is the other turned half round. The caller's pen state is saved and
// put back because the pen size changes here.
void DrawMidshipsSymbol(int x, int y, int size) {
    TGraphicsPort& port = DrawingPort();
    PenState saved;
    port.GetPenState(&saved);
    const int d = MidshipsSymbolRadius(size);
    const int width = d / 4 < 1 ? 1 : d / 4;
    port.SetPenSize(width, width);
    port.FrameArc({x - d, y - 2 * d, x + d, y}, 0, 360);
    port.FrameArc({x - 2 * d, y - 2 * d, x, y}, 350, 200);
    port.FrameArc({x, y - 2 * d, x + 2 * d, y}, 170, 200);
    port.SetPenState(saved);
}

void DrawDesignZeroPoint(const IntRect& /*rect*/, int kind, int mode, const TViewScale& scale,
                         int label) {
    if (!PointMarksShown()) {
        return;
    }
    TGraphicsPort& port = DrawingPort();
    SetElementPen(mode, element_kind::datumWaterline, 1, 0);
    const Point3D zero = GetZeroPoint();
    const platform::Point p = PenAt(zero.x, zero.y, zero.z, kind, scale);
    if (label != 0) {
        const std::string text = GetIndString(kLabelList, kZeroPointItem);
        const int s = port.Font().Style().pointSize;
        // Centred below the cross: the text size is added because text stands on its baseline.
        // With size 12 the baseline lies 16 pixels under the point. The rotation point's label
        // goes above its mark, which keeps the two apart when the points coincide.
        PortMoveTo(p.x - port.StringWidth(text) / 2, p.y + kMarkArm + s + 1);
        port.DrawString(text);
    }
    PortMoveTo(p.x - kMarkArm, p.y);
    PortLineTo(p.x + kMarkArm, p.y);
    PortMoveTo(p.x, p.y - kMarkArm);
    PortLineTo(p.x, p.y + kMarkArm);
}

void DrawRotationPoint(const IntRect& /*rect*/, int kind, int mode, const TViewScale& scale,
                       int label) {
    if (!PointMarksShown()) {
        return;
    }
    TGraphicsPort& port = DrawingPort();
    SetElementPen(mode, element_kind::datumWaterline, 1, 0);
    const Point3D r = ZeroPointState().rotationPoint;
    const platform::Point p = PenAt(r.x, r.y, r.z, kind, scale);
    // The test is on the current view, not on the kind argument. While the marks are hidden the
    // function has already returned, so the recorded pixel keeps its last value.
    if (CurrentViewNumber() == view_kind::perspective) {
        RotationPointPixel() = IntPoint{p.x, p.y};
    }
    if (label != 0) {
        const std::string text = GetIndString(kLabelList, kRotationPointItem);
        PortMoveTo(p.x - port.StringWidth(text) / 2, p.y - kMarkArm - 2);
        port.DrawString(text);
    }
    // The extra 1 on the right and bottom centres the oval on the pixel, since those sides of the
    // box are exclusive.
    port.FrameOval({p.x - kMarkArm, p.y - kMarkArm, p.x + kMarkArm + 1, p.y + kMarkArm + 1});
}

IntPoint& RotationPointPixel() {
    static IntPoint pixel;
    return pixel;
}

void InvertPickedPointSquare(const TCPRefList& list, int n) {
    // The cached pixel of an entry whose control point exists and is shown; its surface, or
    // none.
    const auto shownPixel = [&](int entry, LongPair* pixel) -> TSurface* {
        // The entry is checked in full before the net is read: its surface number must be in
        // 1..SurfaceCount() and its row and column in 0..maxRow and 0..maxCol, both ends included.
        // An entry that fails counts as not shown.
        const TCPRef& ref = list.entries.At(entry);
        TSurface* surface = ref.surface >= 1 && ref.surface <= SurfaceCount()
                                ? GetSurface(ref.surface)
                                : nullptr;
        if (surface == nullptr || ref.row < 0 || ref.row > surface->maxRow || ref.column < 0 ||
            ref.column > surface->maxCol ||
            !HasControlPointFlag(SurfaceNetPoint(*surface, ref.row, ref.column),
                                 control_flag::shown)) {
            return nullptr;
        }
        *pixel = ScreenPosition(*surface, ref.row, ref.column);
        return surface;
    };
    if (n < 1 || n > list.count) {
        return;
    }
    LongPair p;
    const TSurface* surface = shownPixel(n, &p);
    if (surface == nullptr || surface->visible == 0) {
        return;
    }
    // Inverting the same square twice would restore it, so of several entries on one pixel only
    // the first draws. If entries 2 and 5 share a pixel, 2 inverts it and 5 returns here.
    for (int k = 1; k < n; ++k) {
        LongPair q;
        if (shownPixel(k, &q) != nullptr && q.first == p.first && q.second == p.second) {
            return;
        }
    }
    // The square is 2h + 1 pixels wide with the point in the middle: a cpSize of 2 gives h = 3 and
    // 7 pixels.
    const int h = DesignPrefValues().cpSize + 1;
    SetElementPen(pen_mode::invert, element_kind::black, 1, 0);
    DrawingPort().PaintRect({p.first - h, p.second - h, p.first + h + 1, p.second + h + 1});
}

void HighlightPickedPoint(const TCPRefList& list, int n, int /*flag*/) {
    const int kind = CurrentViewNumber();
    TWindowRecord* window = GetViewWindow(static_cast<std::int16_t>(kind));
    if (kind < view_kind::perspective || kind > view_kind::plan || window == nullptr) {
        return;
    }
    // InvertPickedPointSquare draws on the current port, so the view window's port has to be in
    // place for the call.
    const TPortGuard guard(window->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    InvertPickedPointSquare(list, n);
}
