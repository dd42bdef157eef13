// A 3-D view's decorations, cross-hair, cube and arrows, and its shown and interactive states.
#include "views/view3d_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/graphics_port.h"
#include "drawing/regions.h"
#include "drawing/text_style.h"
#include "drawing/window_utilities.h"
#include "views/view3d.h"
#include "views/view3d_extents.h"
#include "views/view3d_slider.h"

namespace {

// Draws what surrounds a 3-D view's model (axes, dot grid, depth lines, cross-hair, force and
// moment arrows) and switches the view between hidden, shown and interactive. World points become
// pixels through the current view and are drawn into the current port, so callers must have both
// set up. Grid, depth lines and cross-hair are drawn inverting: a second identical drawing removes
// the first, and the move and end-of-interaction functions depend on that. Grid positions are
// cached per orientation, and depth line positions live in the view's depthHandles.
constexpr RGBColour16 kForeground{0, 0, 0};
constexpr std::int32_t kInvert = 10; // not-xor with the black pen: drawing twice erases
constexpr std::int32_t kDepthPattern = 12;
constexpr std::int32_t kCrossHairPattern = 3;
constexpr std::int32_t kGridPixels = 16; // at most one column or row per 16 pixels
constexpr std::int32_t kMarkSize = 6;

// Converts with the current port's context, or a null context when there is no port, so sizes
// given in points follow the output device.
std::int32_t Points(std::int32_t points) {
    const TGraphicsPort* port = CurrentPort();
    return PointsToPixelsX(port != nullptr ? port->Context() : nullptr, points, false);
}

std::int32_t PixelsAsPoints(std::int32_t pixels) {
    const TGraphicsPort* port = CurrentPort();
    return PixelsToPointsX(port != nullptr ? port->Context() : nullptr, pixels, false);
}

// The pen reset, inverting, in the foreground colour.
void BeginInverting(TGraphicsPort* port) {
    // The reset comes before the mode and colour, which it could otherwise undo.
    port->ResetPen();
    port->SetPenMode(kInvert);
    port->SetForeColour(kForeground);
}

// The font of the current port for a scope.
class TFontSaver {
public:
    // The port is remembered here so that the destructor restores the font on this same port, even
    // if another has become current. Without a port both ends do nothing.
    TFontSaver() : port(CurrentPort()) {
        if (port != nullptr) {
            GetPortFontRecord(*port, &saved);
        }
    }
    ~TFontSaver() {
        if (port != nullptr) {
            port->Font().SetTextStyle(saved);
        }
    }
    TFontSaver(const TFontSaver&) = delete;
    TFontSaver& operator=(const TFontSaver&) = delete;

private:
    TGraphicsPort* port;
    TTextStyle saved;
};

// The world range of the axis the orientation shows across (horizontal) or up.
struct TGridAxis {
    // The spacing in use, which may be the view's own spacing doubled several times; line k lies
    // at k * spacing.
    double spacing;
    std::int32_t low;  // index of the first line
    std::int32_t high; // of the last
};

// Takes the ends in either order, since an axis may run leftwards or down the screen. Truncation
// is towards zero and the last index gets one more, so there are at least two lines. From -25 to
// 25 at spacing 10 the indices are -2 to 3, lines at -20 to 30.
TGridAxis GridRange(double w1, double w2, double spacing) {
    const double lo = std::min(w1, w2);
    const double hi = std::max(w1, w2);
    return {spacing, static_cast<std::int32_t>(std::trunc(lo / spacing)),
            static_cast<std::int32_t>(std::trunc(hi / spacing)) + 1};
}

// Doubles the spacing until at most one line per 16 pixels of the extent remains.
template <class Range>
TGridAxis FitGrid(double spacing, std::int32_t pixels, Range range) {
    TGridAxis axis = range(spacing);
    // Ends only if at least two lines are allowed, as range never yields fewer; DrawView3DGrid
    // ensures this by refusing rectangles under 32 pixels. For 0 to 48 at spacing 1 on 320 pixels
    // the limit is 20: 50 lines, then 26 at spacing 2, then 14 at spacing 4, which is kept.
    while (axis.high - axis.low + 1 > pixels / kGridPixels) {
        axis = range(axis.spacing * 2.0);
    }
    return axis;
}

// Computes the pixel columns and rows for the view's present orientation and marks that entry
// valid. The conversions take no view, so the view must be current. The results hold only while
// the spacings and the world-to-pixel mapping stay the same.
void FillGridCache(TView3D* view) {
    const std::int32_t o = view->orientation;
    const platform::Rect& r = view->viewRect;
    // Orientations 3 and 4 show z across and 2 and 6 show z up; otherwise x runs across and y up.
    // Spacing, conversion and sort order must all use the same choice.
    const bool zAcross = o == 3 || o == 4;
    const bool zUp = o == 2 || o == 6;
    auto across = [&](std::int32_t p) { return zAcross ? PixelToWorldZ(p) : PixelToWorldX(p); };
    auto up = [&](std::int32_t p) { return zUp ? PixelToWorldZ(p) : PixelToWorldY(p); };
    const TGridAxis c = FitGrid(zAcross ? view->gridSpacingZ : view->gridSpacingX,
                                r.right - r.left, [&](double g) {
                                    return GridRange(across(r.left), across(r.right), g);
                                });
    const TGridAxis w = FitGrid(zUp ? view->gridSpacingZ : view->gridSpacingY, r.bottom - r.top,
                                [&](double g) {
                                    return GridRange(up(r.bottom), up(r.top), g);
                                });
    std::vector<std::int32_t>& columns = view->gridColumns[o];
    std::vector<std::int32_t>& rows = view->gridRows[o];
    columns.clear();
    rows.clear();
    for (std::int32_t k = c.low; k <= c.high; ++k) {
        // Multiplying the index, rather than adding up spacings, keeps rounding errors from
        // accumulating and keeps the lines on multiples of the spacing from the origin.
        const double x = k * c.spacing;
        columns.push_back(zAcross ? WorldZToPixel(x) : WorldXToPixel(x));
    }
    // The pixels of world 0 and 1 tell which way the axis runs. DrawView3DGrid adds its extra dots
    // to the right of each column, which needs the columns left to right.
    if (zAcross ? WorldZToPixel(1.0) < WorldZToPixel(0.0) : WorldXToPixel(1.0) < WorldXToPixel(0.0)) {
        std::reverse(columns.begin(), columns.end()); // left to right
    }
    for (std::int32_t k = w.low; k <= w.high; ++k) {
        const double y = k * w.spacing;
        rows.push_back(zUp ? WorldZToPixel(y) : WorldYToPixel(y));
    }
    // Pixel rows grow downwards, so bottom to top means descending values; the extra dots are
    // placed above each row accordingly.
    if (zUp ? WorldZToPixel(1.0) > WorldZToPixel(0.0) : WorldYToPixel(1.0) > WorldYToPixel(0.0)) {
        std::reverse(rows.begin(), rows.end()); // bottom to top
    }
    view->gridCacheValid[o] = true;
}

// Dots between two lines d pixels apart: 1 while d is under 41, else a power of two that
// brings the sub-spacing to 39 pixels or less.
std::int32_t Subdivisions(std::int32_t d) {
    // The halving stays a power of two so that the dots divide the interval evenly. For d = 100 it
    // goes 100, 50, 25 and returns 4, a dot every 25 pixels.
    std::int32_t n = 1;
    while (d > 39) {
        d /= 2;
        n *= 2;
    }
    return n;
}

// Paints a single pixel through the port's pen, so under the inverting mode a dot painted twice
// disappears.
void Dot(TGraphicsPort* port, std::int32_t h, std::int32_t v) {
    port->PaintRect({h, v, h + 1, v + 1});
}

platform::Point ViewPoint(const Point3D& p) {
    return ViewPoint3D(p.x, p.y, p.z);
}

Point3D Plus(const Point3D& a, const Point3D& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Point3D Scaled(const Point3D& a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
double Norm(const Point3D& a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// The pixel distance of two points, truncated, in points.
std::int32_t DistanceInPoints(platform::Point a, platform::Point b) {
    const double d = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    return PixelsAsPoints(static_cast<std::int32_t>(d));
}

// Tests just the two endpoints, not the line between them; without a port nothing counts as
// visible.
bool EitherVisible(platform::Point a, platform::Point b) {
    const TGraphicsPort* port = CurrentPort();
    return port != nullptr && (port->PtVisible(a) || port->PtVisible(b));
}

// The label at p, placed as for the direction from p to towards.
void LabelAt(platform::Point p, platform::Point towards, const std::string& label) {
    // Passes the mirror image of towards through p as the starting point, so the direction ending
    // at p equals the one from p to towards. With p (10, 10) and towards (30, 10) it runs from
    // (-10, 10) to (10, 10).
    DrawLabelTowards(2 * p.x - towards.x, 2 * p.y - towards.y, p.x, p.y, label);
}

void FillTriangle(TGraphicsPort* port, platform::Point a, platform::Point b, platform::Point c) {
    TRegion region;
    OpenRegionPath();
    PortMoveTo(a.x, a.y);
    PortLineTo(b.x, b.y);
    PortLineTo(c.x, c.y);
    PortLineTo(a.x, a.y);
    // Nothing is painted when the path does not close into a region.
    if (region.CloseRegionPath()) {
        port->PaintRegion(region);
    }
}

// With k = 1 the marks sit on the left and right edges at the centre's vertical position,
// otherwise on the top and bottom edges at its horizontal one. Each triangle points inwards. A
// position outside the rectangle draws nothing, in drawing and erasing alike.
void DrawCentreMarks(const platform::Rect& r, std::int32_t k, const TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    if (k == 1) {
        const std::int32_t cv = view->depthHandles[kDepthCentreV];
        if (cv >= r.top && cv <= r.bottom) {
            FillTriangle(port, {r.left, cv - kMarkSize}, {r.left + kMarkSize, cv},
                         {r.left, cv + kMarkSize});
            FillTriangle(port, {r.right, cv - kMarkSize}, {r.right - kMarkSize, cv},
                         {r.right, cv + kMarkSize});
        }
        return;
    }
    const std::int32_t ch = view->depthHandles[kDepthCentreH];
    if (ch >= r.left && ch <= r.right) {
        FillTriangle(port, {ch - kMarkSize, r.top}, {ch, r.top + kMarkSize},
                     {ch + kMarkSize, r.top});
        FillTriangle(port, {ch - kMarkSize, r.bottom}, {ch, r.bottom - kMarkSize},
                     {ch + kMarkSize, r.bottom});
    }
}

void ShowSliders(TView3D* view, bool show) {
    for (TView3DSlider* s : {view->pitchSlider.get(), view->yawSlider.get(),
                             view->rollSlider.get()}) {
        // A view may have only some of the sliders, or none.
        if (s != nullptr) {
            show ? s->ShowControlWindow() : s->HideControlWindow();
        }
    }
}

void RefitIfMarked(TView3D* view) {
    if (view->needsFit[view->orientation]) {
        const platform::Rect& r = view->viewRect;
        FitView3D(r.left, r.top, r.right, r.bottom, view);
    }
}

void DrawDepthLinesOf(TView3D* view) {
    const platform::Rect r = View3DDrawingRect(view);
    DrawDepthLines(r.left, r.top, r.right, r.bottom);
}

} // namespace

// True for printing and export, and also without a port. Grid, depth lines and sliders are left
// out then, while the axes are still drawn.
bool View3DDrawingSuppressed() {
    const TGraphicsPort* port = CurrentPort();
    return port == nullptr || IsPortPrinting(port) || port->IsExportDrawing();
}

void PrepareView3DDraw(TView3D* view) {
    TView3DScope scope(view);
    if (!view->shown) {
        return;
    }
    RefitIfMarked(view);
    if (view->hasSliders && view->interactive && !View3DDrawingSuppressed()) {
        ShowSliders(view, true);
    }
}

void DrawView3DDecorations(TView3D* view) {
    TView3DScope scope(view);
    if (!view->shown) {
        return;
    }
    // Refitting comes before anything is measured or drawn, so that the rectangles and the
    // projection below belong to the fitted view.
    RefitIfMarked(view);
    const platform::Rect& inner = view->innerRect;
    if (inner.bottom <= inner.top || inner.right <= inner.left) {
        return;
    }
    TClipSaver clip;
    const platform::Rect r = View3DDrawingRect(view);
    // Grid dots and arrow arms can reach past the drawing area, so everything below is clipped to
    // it.
    clip.ClipTo(r);
    if (view->showAxes) {
        DrawView3DAxes(view);
    }
    const bool suppressed = View3DDrawingSuppressed();
    if (view->gridVisible && !suppressed) {
        DrawView3DGrid(view);
    }
    if (view->interactive && view->depthMode != 1 && !suppressed) {
        DrawDepthLines(r.left, r.top, r.right, r.bottom);
    }
}

void DrawView3DAxes(TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TCurrentView3DGuard current(view);
    TDrawStateSaver state;
    TFontSaver font;
    TTextStyle style;
    GetStandardTextStyle(&style, 2);
    port->Font().SetTextStyle(style);
    // If the origin has no usable pixel position no axes are drawn; the savers still restore font
    // and pen.
    if (!ViewPointFits(0.0, 0.0, 0.0)) {
        return;
    }
    const platform::Point o = ViewPoint3D(0.0, 0.0, 0.0);
    const std::int32_t arm = Points(20);
    const std::int32_t barb = Points(3);
    const std::int32_t orientation = view->orientation;
    if (orientation == 7) {
        const std::int32_t e = NearestOrthoOrientation();
        const double lw = PixelLengthToWorld(arm, view);
        // Marks the axes lying across or up in the nearest axis-aligned orientation. These get a
        // pen of 2, and the axis pointing most nearly at the viewer gets 1: for orientation 3, y
        // and z are thick and x thin.
        const bool across[3] = {e == 1 || e == 2 || e == 5 || e == 6,
                                e == 1 || e == 3 || e == 4 || e == 5,
                                e == 2 || e == 3 || e == 4 || e == 6};
        const Point3D ends[3] = {{lw, 0, 0}, {0, lw, 0}, {0, 0, lw}};
        const char* labels[3] = {" x", " y", " z"};
        for (int i = 0; i < 3; ++i) {
            port->SetPenSize(across[i] ? 2 : 1, across[i] ? 2 : 1);
            PortMoveTo(o.x, o.y);
            LineTo3D(ends[i].x, ends[i].y, ends[i].z);
            // The pen rests at the arm's end after the line, so the label starts there; its
            // leading space keeps it off the line.
            port->DrawString(labels[i]);
        }
        return;
    }
    // Signs of the two arms in pixels, where v grows downwards. The upright arm goes down only in
    // orientation 2, and the other goes left in 3 and 5. In orientation 5, y points up and x
    // points left.
    const std::int32_t sv = orientation == 2 ? 1 : -1;
    const std::int32_t sh = orientation == 3 || orientation == 5 ? -1 : 1;
    platform::Point t;
    PortMoveTo(o.x, o.y);
    PortLine(0, sv * arm);
    // The tip is kept because the pen leaves it for the first barb and must return for the second
    // and for the label.
    GetPenPosition(&t);
    PortLine(-barb, -barb * sv);
    PortMoveTo(t.x, t.y);
    PortLine(barb, -barb * sv);
    PortMoveTo(t.x - 2, sv > 0 ? t.y + Points(10) : t.y - barb);
    port->DrawString(orientation == 2 || orientation == 6 ? "z" : "y");
    PortMoveTo(o.x, o.y);
    PortLine(sh * arm, 0);
    GetPenPosition(&t);
    PortLine(-barb * sh, -barb);
    PortMoveTo(t.x, t.y);
    PortLine(-barb * sh, barb);
    PortMoveTo(sh > 0 ? t.x + Points(2) : t.x - Points(7), t.y + barb);
    port->DrawString(orientation == 3 || orientation == 4 ? "z" : "x");
}

void DrawView3DGrid(TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    const platform::Rect& r = view->viewRect;
    // Below 32 pixels no doubling brings the count (never under 2) within the limit.
    if (port == nullptr || view->orientation == 7 || r.right - r.left < 2 * kGridPixels ||
        r.bottom - r.top < 2 * kGridPixels) {
        return;
    }
    TCurrentView3DGuard current(view);
    TDrawStateSaver state;
    BeginInverting(port);
    const std::int32_t o = view->orientation;
    // Filled on first use per orientation; later draws reuse the positions until the flag is
    // cleared.
    if (!view->gridCacheValid[o]) {
        FillGridCache(view);
    }
    const std::vector<std::int32_t>& columns = view->gridColumns[o];
    const std::vector<std::int32_t>& rows = view->gridRows[o];
    // The distances below read the second entry of both lists, so shorter lists get only the dots
    // at the crossings.
    if (columns.size() < 2 || rows.size() < 2) {
        for (const std::int32_t h : columns) {
            for (const std::int32_t v : rows) {
                Dot(port, h, v);
            }
        }
        return;
    }
    const std::int32_t dc = std::abs(columns[1] - columns[0]);
    const std::int32_t dr = std::abs(rows[1] - rows[0]);
    // One wide direction is enough to turn subdividing on, and each direction then gets its own
    // count: distances of 60 and 30 give 2 and 1.
    const bool subdivide = dc >= 41 || dr >= 41;
    const std::int32_t nc = subdivide ? Subdivisions(dc) : 1;
    const std::int32_t nr = subdivide ? Subdivisions(dr) : 1;
    for (const std::int32_t h : columns) {
        for (const std::int32_t v : rows) {
            Dot(port, h, v);
            // Starts at 1 because the crossing already has its dot; inverting it again would erase
            // it.
            for (std::int32_t i = 1; i < nc; ++i) {
                // Multiplying before dividing keeps the offsets from drifting: a distance of 90 in
                // 4 parts gives 22, 45 and 67.
                Dot(port, h + i * dc / nc, v);
            }
            for (std::int32_t i = 1; i < nr; ++i) {
                Dot(port, h, v + i * dr / nr);
            }
        }
    }
}

// Works on the current view, not on one passed in, so callers make theirs current first.
// Orientation 7 has no depth lines. Calling it again with unchanged handles and rectangle erases
// what it drew.
void DrawDepthLines(std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
    TView3D* view = GetCurrentView3D();
    TGraphicsPort* port = CurrentPort();
    if (view == nullptr || port == nullptr || view->orientation == 7) {
        return;
    }
    TDrawStateSaver state;
    BeginInverting(port);
    UpdateDepthHandles(view);
    const platform::Rect r{left, top, right, bottom};
    for (std::int32_t i = 1; i <= 4; ++i) {
        DrawDepthLine(r, i, view);
    }
    DrawCentreMarks(r, 1, view);
    DrawCentreMarks(r, 2, view);
}

void DrawDepthLine(const platform::Rect& r, std::int32_t i, TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr || i < 1 || i > 4) {
        return;
    }
    TDrawStateSaver state;
    port->SetPenPattern(kDepthPattern);
    const std::int32_t p = view->depthHandles[i - 1];
    if (i <= 2 && p >= r.top && p <= r.bottom) {
        PortMoveTo(r.left, p);
        PortLineTo(r.right - 1, p);
    } else if (i >= 3 && p >= r.left && p <= r.right) {
        PortMoveTo(p, r.top);
        PortLineTo(p, r.bottom);
    }
}

void MoveDepthLine(const platform::Rect& r, std::int32_t i, std::int32_t position,
                   TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    // An unchanged position returns early, which spares two drawings that would cancel each other.
    if (port == nullptr || i < 1 || i > 4 || view->depthHandles[i - 1] == position) {
        return;
    }
    port->SetPenMode(kInvert);
    // Erases the line at its old position; the handle may change only between the two calls, as
    // DrawDepthLine reads it from the view.
    DrawDepthLine(r, i, view);
    view->depthHandles[i - 1] = position;
    DrawDepthLine(r, i, view);
}

void MoveDepthCentreMark(const platform::Rect& r, std::int32_t k, std::int32_t position,
                         TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    // A reference into the handle array that DrawCentreMarks reads, so assigning it between the
    // two calls moves the marks.
    std::int32_t& mark = view->depthHandles[k == 1 ? kDepthCentreV : kDepthCentreH];
    if (port == nullptr || mark == position) {
        return;
    }
    TDrawStateSaver state;
    port->SetPenMode(kInvert);
    DrawCentreMarks(r, k, view);
    mark = position;
    DrawCentreMarks(r, k, view);
}

// Since the lines invert, a second call with the same h and v removes the cross-hair; to move it,
// draw at the old place and then at the new one.
void DrawCrossHair(std::int32_t h, std::int32_t v, TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TDrawStateSaver state;
    TClipSaver clip;
    const platform::Rect r = View3DDrawingRect(view);
    clip.ClipTo(r);
    port->ResetPen();
    port->SetPenPattern(kCrossHairPattern);
    port->SetForeColour(kForeground);
    port->SetPenMode(kInvert);
    PortMoveTo(h, r.top);
    PortLineTo(h, r.bottom - 1);
    PortMoveTo(r.left, v);
    PortLineTo(r.right - 1, v);
}

// A cube of side 10 centred on the origin, drawn with the port's present pen through the current
// view. The first loop draws the faces at x = -5 and x = 5, the second the four edges joining
// them, so each of the twelve edges is drawn once.
void DrawView3DCube() {
    constexpr double s = 5.0;
    for (const double x : {-s, s}) {
        MoveTo3D(x, -s, -s);
        LineTo3D(x, s, -s);
        LineTo3D(x, s, s);
        LineTo3D(x, -s, s);
        LineTo3D(x, -s, -s);
    }
    for (const double y : {-s, s}) {
        for (const double z : {-s, s}) {
            MoveTo3D(-s, y, z);
            LineTo3D(s, y, z);
        }
    }
}

// Projects the arrow from p along v and keeps its length within limits given in points. The vector
// must not be zero, because the lengthening divides by its norm; DrawView3DForce tests for that
// first.
void ArrowEndpoints3D(const Point3D& p, Point3D v, std::uint32_t lengths, bool reverse,
                      platform::Point* start, platform::Point* end) {
    if (reverse) {
        v = Scaled(v, -1.0);
    }
    // The minimum is in the low 16 bits and the maximum in the high 16: 0x00640014 means 20 to 100
    // points.
    const std::int32_t minimum = static_cast<std::int32_t>(lengths & 0xFFFF);
    const std::int32_t maximum = static_cast<std::int32_t>(lengths >> 16);
    *start = ViewPoint(p);
    *end = ViewPoint(Plus(p, v));
    const std::int32_t l = DistanceInPoints(*start, *end);
    if (l < minimum) {
        // A too short arrow is rebuilt from its world length, as its projected length may be 0
        // when v points at the viewer. Its foreshortening remains, so it can still appear shorter
        // than the minimum.
        const double w = PixelLengthToWorld(Points(minimum), GetCurrentView3D());
        *end = ViewPoint(Plus(p, Scaled(v, w / Norm(v))));
    } else if (l > maximum) {
        *end = ViewPoint(Plus(p, Scaled(v, static_cast<double>(maximum) / l)));
    }
}

void DrawView3DForce(const Point3D& p, const Point3D& v, const TView3DArrow& arrow) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr || Norm(v) == 0.0) {
        return;
    }
    platform::Point start;
    platform::Point end;
    ArrowEndpoints3D(p, v, arrow.lengths, arrow.toPoint, &start, &end);
    if (!EitherVisible(start, end)) {
        return;
    }
    // For toPoint the far end was computed at p - v, and the ends are swapped here, so the arrow
    // still runs along v but finishes at p instead of starting there.
    if (arrow.toPoint) {
        port->DrawArrowLineStyled(end, start, arrow.head, arrow.pen);
    } else {
        port->DrawArrowLineStyled(start, end, arrow.head, arrow.pen);
    }
    if (arrow.withLabel) {
        LabelAt(start, end, arrow.label);
    }
}

void DrawView3DMoment(const Point3D& p, const Point3D& v, const TView3DArrow& arrow) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr || Norm(v) == 0.0) {
        return;
    }
    const std::int32_t minimum = static_cast<std::int32_t>(arrow.lengths & 0xFFFF);
    const std::int32_t maximum = static_cast<std::int32_t>(arrow.lengths >> 16);
    // The arrow is centred on p, so half of v goes to either side; reverse swaps the two ends.
    Point3D half = Scaled(v, arrow.reverse ? -0.5 : 0.5);
    platform::Point a = ViewPoint(Plus(p, Scaled(half, -1.0)));
    platform::Point b = ViewPoint(Plus(p, half));
    const std::int32_t w = DistanceInPoints(a, b);
    if (w < minimum || w > maximum) {
        // The factor 2 is there because the limit applies to the whole arrow. With half of length
        // 2 and a minimum worth 10 world units the factor is 10 / 4 = 2.5, giving 5 on each side.
        // Above the maximum, 200 points against 100 scales by 0.5.
        half = w < minimum ? Scaled(half, PixelLengthToWorld(Points(minimum), GetCurrentView3D()) /
                                              (2.0 * Norm(half)))
                           : Scaled(half, static_cast<double>(maximum) / w);
        a = ViewPoint(Plus(p, Scaled(half, -1.0)));
        b = ViewPoint(Plus(p, half));
    }
    if (!EitherVisible(a, b)) {
        return;
    }
    if (arrow.toPoint) {
        port->DrawRotationArrowStyled(a, b, arrow.head, arrow.pen, 1);
    } else {
        port->DrawRotationArrowStyled(b, a, arrow.head, arrow.pen, 0);
    }
    if (arrow.withLabel) {
        // The direction point lies 15 points straight above the end, so the label's placement does
        // not depend on how the moment is turned.
        LabelAt(a, {a.x, a.y - Points(15)}, arrow.label);
    }
}

void ShowView3D(TView3D* view) {
    if (view->shown) {
        return;
    }
    view->shown = true;
    // Hiding leaves the interactive flag as it was, so a view hidden during interaction gets its
    // sliders back here.
    if (view->hasSliders && view->interactive) {
        ShowSliders(view, true);
    }
    InvalidateView3DWindow(view);
}

void HideView3D(TView3D* view) {
    if (!view->shown) {
        return;
    }
    view->shown = false;
    if (view->depthMode != 1) {
        // DrawDepthLines finds its view through the current one, so this view is made current just
        // for the drawing.
        TView3DScope scope(view);
        DrawDepthLinesOf(view);
    }
    ShowSliders(view, false);
    InvalidateView3DWindow(view);
}

void BeginView3DInteraction(TView3D* view) {
    TView3DScope scope(view);
    // The test on the flag matters beyond saving work: a second call would invert the depth lines
    // again and wipe them out.
    if (!view->shown || view->interactive) {
        return;
    }
    view->interactive = true;
    ShowSliders(view, true);
    if (view->depthMode != 1) {
        DrawDepthLinesOf(view);
    }
}

void EndView3DInteraction(TView3D* view) {
    TView3DScope scope(view);
    if (!view->shown || !view->interactive) {
        return;
    }
    view->interactive = false;
    if (view->depthMode != 1) {
        // The same drawing as at the start of interaction, which removes the lines without
        // repainting the view. The handles must still give the positions last drawn.
        DrawDepthLinesOf(view);
    }
    ShowSliders(view, false);
    if (view->rollSlider != nullptr && view->orientation == 7) {
        const platform::Rect& r = view->viewRect;
        PortMoveTo(r.left + 14, r.top);
        PortLineTo(r.left + 14, r.bottom - 1);
    }
}

void SetView3DShowAxes(bool show, TView3D* view) {
    view->showAxes = show;
    InvalidateView3DArea(view);
}
