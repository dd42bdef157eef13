// What a port draws: lines, pixels, rectangles, ovals, arcs, wedges and quads, and the pen
// calls on the current port.
#include <cmath>
#include <numbers>

#include "drawing/graphics_port.h"
#include "drawing/regions.h"
#include "foundation/segments.h"
#include "platform/colour_dialog.h"
#include "platform/font.h"

namespace {

// Copy mode for one call, set back on every path.
class CopyMode {
public:
    // SetRasterMode hands back the mode it replaced, and the destructor puts that one back. The
    // erase calls hold a CopyMode so that a port left in some other mode still receives the plain
    // background colour.
    explicit CopyMode(platform::Dc& dc)
        : device(dc), old(dc.SetRasterMode(platform::kModeCopyPen)) {}
    ~CopyMode() {
        // Zero is taken as a failed change, which leaves no earlier mode to restore.
        if (old != 0) {
            device.SetRasterMode(old);
        }
    }
    CopyMode(const CopyMode&) = delete;
    CopyMode& operator=(const CopyMode&) = delete;

private:
    platform::Dc& device;
    std::int32_t old;
};

// A stock or owned object selected for one call.
class Selected {
public:
    // The object has to outlive this holder, because it stays selected until the destructor runs.
    // Where a call stacks several holders, C++ destroys them in reverse order and so unwinds the
    // context step by step.
    Selected(platform::Dc& dc, platform::ObjectHandle object) : device(dc) {
        previous = dc.SelectObject(object);
    }
    ~Selected() {
        if (previous != 0) {
            device.SelectObject(previous);
        }
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    platform::Dc& device;
    platform::ObjectHandle previous = 0;
};

// Left and top stay where they are: with e = 1, the rectangle 10,10,20,20 becomes 10,10,21,21.
platform::Rect Grown(const platform::Rect& r, std::int32_t e) {
    return {r.left, r.top, r.right + e, r.bottom + e};
}

platform::Rect Moved(const platform::Rect& r) {
    return {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
}

std::int32_t Nearest(double value) {
    return static_cast<std::int32_t>(std::lround(value));
}

double TanDegrees(double degrees) {
    return std::tan(degrees * std::numbers::pi / 180.0);
}

// The C++ remainder takes the sign of a, so -90 gives -90 and is lifted to 270, while 450 gives
// 90. Callers can therefore pass start + arc without reducing it first.
std::int32_t ReducedAngle(std::int32_t a) {
    const std::int32_t m = a % 360;
    return m < 0 ? m + 360 : m;
}

// Kind 1 keeps the rectangle as given; other kinds widen it by one pixel at the right and bottom.
int OutlineExtra(int outlineKind) {
    return outlineKind == 1 ? 0 : 1;
}

// The frame, paint and pattern fill shared by rectangles and ovals: `shape` draws the figure.
using ShapeCall = bool (platform::Dc::*)(const platform::Rect&);

// The hollow brush leaves the inside untouched, so the outline comes from the pen already selected
// in the context.
void FrameShape(platform::Dc& dc, const platform::Rect& r, ShapeCall shape) {
    Selected hollow(dc, platform::GetStockObject(platform::kStockHollowBrush));
    (dc.*shape)(r);
}

// Without a pen the figure loses the pixel its outline would have covered at the right and bottom.
// Growing the rectangle by one makes up for it, so a painted shape and a framed one of the same
// rectangle cover the same extent.
void PaintShape(platform::Dc& dc, const platform::Rect& r, ShapeCall shape) {
    Selected null(dc, platform::GetStockObject(platform::kStockNullPen));
    (dc.*shape)(Grown(r, 1));
}

// The pen and brush helpers take the address of the context pointer, which must stay valid until
// both are destroyed at the end of this call. Both are set up before the figure is drawn, since
// the shape call itself carries no colours.
void FillShape(platform::Dc* const* context, const platform::Rect& r, std::int32_t fillPattern,
               int outlineKind, ShapeCall shape) {
    TPortPen outline(context, outlineKind, fillPattern, 1);
    TPortBrush fill(context);
    fill.CreatePatternBrush(fillPattern);
    ((*context)->*shape)(Grown(r, OutlineExtra(outlineKind)));
}

} // namespace

// Turns an angle into a point on the rectangle's edge, with 0 at top centre and angles growing
// clockwise: 90 is the right edge, 180 the bottom, 270 the left. Angles follow the rectangle's
// proportions, so 45 hits the top right corner whatever the shape. For 0,0,200,100 and angle 30, x
// is 100 + 100 * tan 30, about 158, and y is 0.
platform::Point ArcAnglePoint(const platform::Rect& r, std::int32_t angle) {
    const std::int32_t a = ReducedAngle(angle);
    const std::int32_t ch = (r.left + r.right) / 2;
    const std::int32_t cv = (r.top + r.bottom) / 2;
    const double width = static_cast<double>(r.right) - r.left;
    const double height = static_cast<double>(r.bottom) - r.top;
    const double hw = static_cast<double>((r.right - r.left) / 2);
    const double hh = static_cast<double>((r.bottom - r.top) / 2);
    // An empty height or width gives a zero reach instead of a division by zero; the point then
    // falls at the middle of its side.
    const double hwScaled = height < 1 ? 0.0 : hh * width / height;
    const double hhScaled = width < 1 ? 0.0 : hw * height / width;
    // Splitting at the diagonals keeps the tangent's argument within 45 degrees of a multiple of
    // 180, so the tangent stays between -1 and 1 and the point does not leave its side.
    if (a <= 45 || a > 315) {
        return {ch + Nearest(hwScaled * TanDegrees(a)), r.top};
    }
    if (a <= 135) {
        return {r.right, cv - Nearest(hhScaled * TanDegrees(90 - a))};
    }
    if (a <= 225) {
        return {ch + Nearest(hwScaled * TanDegrees(180 - a)), r.bottom};
    }
    return {r.left, cv + Nearest(hhScaled * TanDegrees(270 - a))};
}

platform::Point TGraphicsPort::MoveTo(std::int32_t h, std::int32_t v) {
    return context != nullptr ? context->MoveTo({h, v}) : platform::Point{};
}

void TGraphicsPort::Move(std::int32_t dh, std::int32_t dv) {
    if (context != nullptr) {
        const platform::Point p = context->CurrentPosition();
        context->MoveTo({p.x + dh, p.y + dv});
    }
}

// Widths of 3 and more are shifted right and down by (w - 1) / 2, so a line centred on its path
// hangs below and to the right of the given coordinates instead. For width 5 the shift is 2: a
// centred line at y = 10 would cover 8 to 12, and now covers 10 to 14.
void TGraphicsPort::LineTo(std::int32_t h, std::int32_t v) {
    if (context == nullptr) {
        return;
    }
    const std::int32_t w = pen.Width();
    if (w < 3) {
        context->LineTo({h, v});
        return;
    }
    const std::int32_t o = (w - 1) / 2;
    const platform::Point s = context->CurrentPosition();
    context->MoveTo({s.x + o, s.y + o});
    context->LineTo({h + o, v + o});
    // Puts the position at the unshifted end. Otherwise a chain of lines would drift by the shift
    // with every segment.
    context->MoveTo({h, v});
}

void TGraphicsPort::Line(std::int32_t dh, std::int32_t dv) {
    if (context != nullptr) {
        const platform::Point p = context->CurrentPosition();
        LineTo(p.x + dh, p.y + dv);
    }
}

void TGraphicsPort::GetPenPosition(platform::Point* out) const {
    *out = context != nullptr ? context->CurrentPosition() : platform::Point{};
}

void TGraphicsPort::SetPixel(std::int32_t h, std::int32_t v, const RGBColour16& colour) {
    if (context != nullptr) {
        context->SetPixel({h, v}, ColourRefOf(colour));
    }
}

// Works on copies, so both points keep their values when the segment misses the port rectangle and
// false is returned.
bool TGraphicsPort::ClipLineToPortRect(platform::Point* p1, platform::Point* p2) const {
    platform::Rect r;
    GetPortRect(&r);
    IntPoint a{p1->x, p1->y};
    IntPoint b{p2->x, p2->y};
    if (!ClipSegmentToRect(a, b, r.left, r.top, r.right, r.bottom)) {
        return false;
    }
    *p1 = {a.x, a.y};
    *p2 = {b.x, b.y};
    return true;
}

void TGraphicsPort::FrameRect(const platform::Rect& r) {
    if (context != nullptr) {
        FrameShape(*context, r, &platform::Dc::Rectangle);
    }
}

void TGraphicsPort::PaintRect(const platform::Rect& r) {
    if (context != nullptr) {
        PaintShape(*context, r, &platform::Dc::Rectangle);
    }
}

void TGraphicsPort::EraseRect(const platform::Rect& r) {
    if (context == nullptr) {
        return;
    }
    CopyMode copy(*context);
    platform::Brush back(context->BackColour());
    context->FillRect(Grown(r, 1), back.Get());
}

void TGraphicsPort::FillRect(const platform::Rect& r, std::int32_t fillPattern, int outlineKind) {
    if (context != nullptr) {
        FillShape(&context, r, fillPattern, outlineKind, &platform::Dc::Rectangle);
    }
}

// The rectangle is passed on as it is, whereas EraseRect extends it by one pixel; the two cover
// different areas for the same r.
void TGraphicsPort::FillRectColour(const platform::Rect& r, const RGBColour16& colour) {
    if (context == nullptr) {
        return;
    }
    platform::Brush brushOfColour(ColourRefOf(colour));
    context->FillRect(r, brushOfColour.Get());
}

void TGraphicsPort::InvertRect(const platform::Rect& r) {
    if (context != nullptr) {
        context->InvertRect(r);
    }
}

void TGraphicsPort::FrameOval(const platform::Rect& r) {
    if (context != nullptr) {
        FrameShape(*context, r, &platform::Dc::Ellipse);
    }
}

void TGraphicsPort::PaintOval(const platform::Rect& r) {
    if (context != nullptr) {
        PaintShape(*context, r, &platform::Dc::Ellipse);
    }
}

// The same one pixel growth as in PaintShape, needed because the null pen draws no edge. The brush
// carries the background colour, read from the context at the time of the call.
void TGraphicsPort::EraseOval(const platform::Rect& r) {
    if (context == nullptr) {
        return;
    }
    CopyMode copy(*context);
    Selected null(*context, platform::GetStockObject(platform::kStockNullPen));
    TPortBrush back(&context);
    back.CreateSolid(context->BackColour());
    context->Ellipse(Grown(r, 1));
}

void TGraphicsPort::FillOval(const platform::Rect& r, std::int32_t fillPattern, int outlineKind) {
    if (context != nullptr) {
        FillShape(&context, r, fillPattern, outlineKind, &platform::Dc::Ellipse);
    }
}

// Angles here run clockwise while Arc draws counterclockwise from its first point to its second,
// hence the end comes first. For start 0 and arc 90 the points are right centre and top centre,
// giving the upper right quarter.
void TGraphicsPort::FrameArc(const platform::Rect& r, std::int32_t start, std::int32_t arc) {
    if (context != nullptr) {
        context->Arc(r, ArcAnglePoint(r, start + arc), ArcAnglePoint(r, start));
    }
}

void TGraphicsPort::EraseArc(const platform::Rect& r, std::int32_t start, std::int32_t arc) {
    if (context == nullptr) {
        return;
    }
    CopyMode copy(*context);
    TPortPen back(&context);
    // The pen takes the port's present width, so an arc framed earlier is covered fully if the
    // width has not changed since.
    back.CreateSolidPen(false, pen.Width(), context->BackColour());
    context->Arc(r, ArcAnglePoint(r, start + arc), ArcAnglePoint(r, start));
}

void TGraphicsPort::PaintArc(const platform::Rect& r, std::int32_t start, std::int32_t arc) {
    if (context == nullptr) {
        return;
    }
    // The wedge is shifted by one pixel both ways rather than grown. The angle points must come
    // from the shifted rectangle too, or the straight sides would no longer be aimed from its
    // centre.
    const platform::Rect m = Moved(r);
    context->Pie(m, ArcAnglePoint(m, start + arc), ArcAnglePoint(m, start));
}

void TGraphicsPort::FillArc(const platform::Rect& r, std::int32_t start, std::int32_t arc,
                            std::int32_t fillPattern, int outlineKind) {
    if (context == nullptr) {
        return;
    }
    TPortPen outline(&context, outlineKind, fillPattern, 1);
    TPortBrush fill(&context);
    fill.CreatePatternBrush(fillPattern);
    const platform::Rect m = Moved(r);
    context->Pie(m, ArcAnglePoint(m, start + arc), ArcAnglePoint(m, start));
}

// Goes through this port's LineTo, so wide pens get the same shift as single lines. The index runs
// 1, 2, 3, 0, which closes the figure, and the pen position is put back afterwards.
void TGraphicsPort::FrameQuad(const Quad& q) {
    if (context == nullptr) {
        return;
    }
    const platform::Point kept = context->CurrentPosition();
    context->MoveTo(q[0]);
    for (int i = 1; i <= 4; ++i) {
        const platform::Point& p = q[static_cast<std::size_t>(i % 4)];
        LineTo(p.x, p.y);
    }
    context->MoveTo(kept);
}

void TGraphicsPort::PaintQuad(const Quad& q) {
    PaintPointList(q.data(), 4);
}

void TGraphicsPort::FillQuad(const Quad& q, std::int32_t fillPattern, int outlineKind) {
    FillPointList(q.data(), 4, fillPattern, outlineKind);
}

void TGraphicsPort::PaintQuadOutlined(const Quad& q, const RGBColour16& colour) {
    PaintPointListOutlined(q.data(), 4, colour);
}

void TGraphicsPort::EraseQuad(const Quad& q) {
    ErasePointList(q.data(), 4);
}

// Sets neither pen nor brush: callers select them first, and a bare call uses what the context
// holds. A null context or a count of zero is turned away in PaintPointsAlternate.
void TGraphicsPort::PaintPointList(const platform::Point* points, int count) {
    PaintPointsAlternate(context, points, count);
}

void TGraphicsPort::FillPointList(const platform::Point* points, int count,
                                  std::int32_t fillPattern, int outlineKind) {
    if (context == nullptr) {
        return;
    }
    TPortPen outline(&context, outlineKind, fillPattern, 1);
    TPortBrush fill(&context);
    fill.CreatePatternBrush(fillPattern);
    PaintPointList(points, count);
}

// Only the one pixel outline gets the colour; the inside is painted with the context's current
// brush.
void TGraphicsPort::PaintPointListOutlined(const platform::Point* points, int count,
                                           const RGBColour16& colour) {
    if (context == nullptr) {
        return;
    }
    TPortPen outline(&context);
    outline.CreateSolidPen(false, 1, ColourRefOf(colour));
    PaintPointList(points, count);
}

// Pen and brush both carry the background colour, since the outline pixels have to be erased along
// with the inside.
void TGraphicsPort::ErasePointList(const platform::Point* points, int count) {
    if (context == nullptr) {
        return;
    }
    CopyMode copy(*context);
    TPortPen outline(&context);
    outline.CreateSolidPen(false, 1, context->BackColour());
    TPortBrush fill(&context);
    fill.CreateSolid(context->BackColour());
    PaintPointList(points, count);
}

void TGraphicsPort::FillPolygon(const TPolygon& polygon, std::int32_t fillPattern,
                                int outlineKind) {
    FillPointList(polygon.Vertices(), polygon.VertexCount(), fillPattern, outlineKind);
}

void TGraphicsPort::PaintPolygonOutlined(const TPolygon& polygon, const RGBColour16& colour) {
    PaintPointListOutlined(polygon.Vertices(), polygon.VertexCount(), colour);
}

void TGraphicsPort::ErasePolygon(const TPolygon& polygon) {
    ErasePointList(polygon.Vertices(), polygon.VertexCount());
}

// Works from the region and not from the vertices, so a polygon whose recording has not been
// closed yet is left out.
void TGraphicsPort::InvertPolygon(const TPolygon& polygon) {
    if (context != nullptr && polygon.IsBuilt()) {
        context->InvertRegion(polygon.Region());
    }
}

void TGraphicsPort::EmptyQuadOp(const Quad& /*q*/) {}

// An open polygon takes the pen calls before the current port does, so nothing is drawn while one
// is being recorded. PortMove, PortLineTo and PortLine follow the same order.
void PortMoveTo(std::int32_t h, std::int32_t v) {
    if (TPolygon* polygon = OpenPolygonRecording()) {
        polygon->PenMoveTo(h, v);
    } else if (TGraphicsPort* port = CurrentPort()) {
        port->MoveTo(h, v);
    }
}

void PortMove(std::int32_t dh, std::int32_t dv) {
    if (TPolygon* polygon = OpenPolygonRecording()) {
        polygon->PenMove(dh, dv);
    } else if (TGraphicsPort* port = CurrentPort()) {
        port->Move(dh, dv);
    }
}

void PortLineTo(std::int32_t h, std::int32_t v) {
    if (TPolygon* polygon = OpenPolygonRecording()) {
        polygon->PenLineTo(h, v);
    } else if (TGraphicsPort* port = CurrentPort()) {
        port->LineTo(h, v);
    }
}

void PortLine(std::int32_t dh, std::int32_t dv) {
    if (TPolygon* polygon = OpenPolygonRecording()) {
        polygon->PenLine(dh, dv);
    } else if (TGraphicsPort* port = CurrentPort()) {
        port->Line(dh, dv);
    }
}

// During a recording the context's position stands still, so the polygon's own pen is reported.
// With neither a polygon nor a port the result is 0,0.
void GetPenPosition(platform::Point* out) {
    *out = platform::Point{};
    if (const TPolygon* polygon = OpenPolygonRecording()) {
        *out = polygon->PenPoint();
    } else if (const TGraphicsPort* port = CurrentPort()) {
        port->GetPenPosition(out);
    }
}

platform::CursorHandle LoadPortCursor(std::int32_t cursorId) {
    return platform::LoadCursor(cursorId);
}

void SetPortCursor(platform::CursorHandle cursor, bool force) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->SetWindowCursor(cursor, force);
    }
}

void InitDrawingLayer() {}

platform::CursorHandle GetArrowCursor() {
    return platform::LoadCursor(0);
}

// ShowCursor works on a counter and returns its new value. Raising it back to -1 keeps repeated
// hides from piling up: from -1 the count goes to -2 and back to -1, so a single show is enough to
// bring the cursor back.
void HideCursorOnce() {
    for (int count = platform::ShowCursor(false); count < -1;) {
        count = platform::ShowCursor(true);
    }
}

// The mirror image: a count above 0 is lowered to 0, so a later single hide takes effect. From 0
// it goes to 1 and back to 0.
void ShowCursorOnce() {
    for (int count = platform::ShowCursor(true); count > 0;) {
        count = platform::ShowCursor(false);
    }
}

// Returns 1 when a colour was chosen. On 0 the caller's colour is unchanged, having served only as
// the dialog's starting value.
int PickColour(RGBColour16* colour, bool fullOpen) {
    platform::Colour chosen = 0;
    if (!platform::ChooseColour(ColourRefOf(*colour), fullOpen, &chosen)) {
        return 0;
    }
    *colour = RGBColour16Of(chosen);
    return 1;
}

// out receives the initial colour even when the dialog is cancelled, so it is usable whatever the
// return value.
int PickColourFrom(const RGBColour16& initial, RGBColour16* out, bool fullOpen) {
    *out = initial;
    return PickColour(out, fullOpen);
}

void GetPortFontMetrics(platform::TextMetrics* out) {
    *out = platform::TextMetrics{};
    if (const TGraphicsPort* port = CurrentPort()) {
        port->GetFontMetrics(out);
    }
}
