// Device contexts over QImage: objects, state and the primitives, scan converted by the layer
// (platform/spans.h) so that coverage and raster modes are exact at every coordinate.
#include "platform/dc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPalette>
#include <QPolygonF>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/application.h"
#include "platform/object_table.h"
#include "platform/qt_dc.h"

namespace platform {
namespace {

// Makes devices and turns their drawing calls into pixels of a QImage or, while a path is open,
// into recorded figures. A primitive takes a guard rectangle from the device and clip, converts
// its shape to span sets inside that guard, and passes them to PaintCoverage with a source built
// from the selected pen or brush. PaintCoverage applies the exact clip and the raster mode. Closed
// figures take the outline out of the interior first, so that a mode such as XOR meets each pixel
// once. Open thin lines may skip the span sets through PaintThinDirect. Paths run from BeginPath
// through the drawing calls to EndPath and PathToRegion.
std::unique_ptr<Dc::Impl> NewState(int width, int height, int ppi, std::int32_t technology,
                                   bool withImage) {
    auto state = std::make_unique<Dc::Impl>();
    // A negative size becomes 0 here, while the image below is at least 1 x 1, because a QImage of
    // no size is null and has no rows to write.
    state->width = std::max(width, 0);
    state->height = std::max(height, 0);
    state->ppiX = ppi;
    state->ppiY = ppi;
    state->technology = technology;
    // Without an image the drawing calls succeed and do nothing. BorrowedImageDevice starts this
    // way and is given its image afterwards.
    if (withImage) {
        state->ownedImage =
            std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
        state->ownedImage->fill(Qt::white);
        state->image = state->ownedImage.get();
    }
    return state;
}

void Select(ObjectHandle* slot, ObjectHandle object) {
    // The old object is released before the new one is counted, so selecting the same object again
    // leaves its count unchanged. A handle that is not found changes no count, which is how the
    // destructor empties a slot with 0.
    if (ObjectRecord* old = FindObject(*slot)) {
        --old->selections;
    }
    *slot = object;
    if (ObjectRecord* now = FindObject(object)) {
        ++now->selections;
    }
}

const PenRecord* PenOf(const Dc::Impl& dc) {
    const ObjectRecord* r = FindObject(dc.pen, ObjectKind::kPen);
    return r == nullptr ? nullptr : &r->pen;
}

// A missing pen counts as the null pen. Callers may follow the pointer of PenOf once this has
// returned true.
bool HasPen(const Dc::Impl& dc) {
    const PenRecord* pen = PenOf(dc);
    return pen != nullptr && pen->style != kPenNull;
}

// Pens wider than one pixel are stroked as areas; the others walk their pixels.
bool IsWide(const PenRecord& pen) {
    return pen.width > 1;
}

PaintSource PenSource(const Dc::Impl& dc, const PenRecord& pen) {
    PaintSource s;
    if (pen.patterned) {
        s.kind = PaintSource::kPattern;
        // In a pattern, 0 bits take the text colour and 1 bits the back colour, as PaintCoverage
        // reads them.
        s.fore = PixelWord(ResolvedColour(dc, dc.textColour));
        s.back = PixelWord(ResolvedColour(dc, dc.backColour));
        s.pattern = pen.pattern;
        // A patterned pen shares the brush origin, so its pattern lines up with that of a brush on
        // the same device.
        s.origin = dc.brushOrigin;
    } else {
        s.kind = PaintSource::kSolid;
        s.fore = PixelWord(ResolvedColour(dc, pen.colour));
    }
    return s;
}

PaintSource SolidSource(Colour colour) {
    PaintSource s;
    s.kind = PaintSource::kSolid;
    s.fore = PixelWord(colour);
    return s;
}

// Pixels of a thin pen along a polyline: the pen's own pixels and, for dashes and dots, the
// gaps. Each segment leaves out its end pixel; the rhythm runs on over the joints.
struct ThinStroke {
    PixelCollector on;
    PixelCollector gaps;
    // Pixels walked so far. It outlives a single walk, so the radii of a pie take up the dashes
    // where its arc stopped.
    std::int64_t step = 0;
};

bool InRhythm(std::int32_t style, std::int64_t step) {
    switch (style) {
    case kPenDash:
        // Five pixels on and three off: steps 0 to 4 are drawn, 5 to 7 are gap, and step 8 starts
        // the next dash.
        return step % 8 < 5;
    case kPenDot:
        return step % 2 == 0;
    default:
        return true;
    }
}

void WalkThin(ThinStroke* stroke, std::int32_t style, const Point* points, int count, bool closed,
              const Rect& guard) {
    // A closed figure has one more segment, from the last point back to the first, which the
    // modulo below supplies.
    const int segments = closed ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % count];
        const std::int64_t base = stroke->step;
        // The number of pixels in the segment without its end: (0,0) to (10,4) is 10. The full
        // length is added even when the guard hides part of it, so clipping does not shift the
        // dashes.
        std::int64_t length = std::max(std::llabs(static_cast<std::int64_t>(b.x) - a.x),
                                       std::llabs(static_cast<std::int64_t>(b.y) - a.y));
        WalkLinePixels(a, b, guard, [&](std::int32_t x, std::int32_t y, std::int64_t step) {
            if (InRhythm(style, base + step)) {
                stroke->on.Add(x, y);
            } else {
                stroke->gaps.Add(x, y);
            }
        });
        stroke->step = base + length;
    }
}

void PaintThin(const Dc::Impl& dc, const PenRecord& pen, ThinStroke* stroke) {
    PaintCoverage(dc, stroke->on.Take(), PenSource(dc, pen), dc.rasterMode);
    SpanSet gaps = stroke->gaps.Take();
    // With a transparent background the gaps are dropped and the pixels under them stay as they
    // were.
    if (dc.backgroundMode == kBackOpaque && !gaps.Empty()) {
        PaintCoverage(dc, gaps, SolidSource(ResolvedColour(dc, dc.backColour)), dc.rasterMode);
    }
}

// Guard widened by its own size and the pen: clipped geometry is cut outside of it, where
// the cut cannot show.
struct BoxF {
    double x0, y0, x1, y1;
};

BoxF WideGuard(const Rect& guard, double pen) {
    // For a guard 100 wide and a pen of 4 the margin is 106 on either side. That is far more than
    // half the pen, so caps made at a cut stay out of sight, while far-off coordinates are kept
    // from the stroker.
    const double w = static_cast<double>(guard.right) - guard.left + pen + 2.0;
    const double h = static_cast<double>(guard.bottom) - guard.top + pen + 2.0;
    return {guard.left - w, guard.top - h, guard.right + w, guard.bottom + h};
}

// Liang-Barsky: the part of p..q inside the box, false when none.
bool ClipSegment(PointF* p, PointF* q, const BoxF& box) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = q->x - p->x;
    const double dy = q->y - p->y;
    // One entry per edge: left, right, top, bottom. A negative value means the segment enters
    // across that edge, a positive one that it leaves, and zero that it runs parallel.
    const double pk[4] = {-dx, dx, -dy, dy};
    const double qk[4] = {p->x - box.x0, box.x1 - p->x, p->y - box.y0, box.y1 - p->y};
    for (int k = 0; k < 4; ++k) {
        if (pk[k] == 0.0) {
            // A parallel segment is either wholly on the outer side of this edge or not limited by
            // it; dividing by zero is avoided either way.
            if (qk[k] < 0.0) {
                return false;
            }
            continue;
        }
        // Example: x from -10 to 10 against a box of 0..5 enters at 10 / 20 = 0.5 and leaves at 15
        // / 20 = 0.75, which gives x from 0 to 5.
        const double t = qk[k] / pk[k];
        if (pk[k] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    // Both new ends are worked out before either is stored, because each depends on the original
    // start point.
    const PointF a{p->x + t0 * dx, p->y + t0 * dy};
    const PointF b{p->x + t1 * dx, p->y + t1 * dy};
    *p = a;
    *q = b;
    return true;
}

// A polyline as a path, cut to the box (a cut starts a new sub-path).
QPainterPath ClippedPath(const std::vector<PointF>& points, bool closed, const BoxF& box) {
    QPainterPath path;
    const std::size_t n = points.size();
    // The empty case is tested apart because n is unsigned and n - 1 would wrap round to a huge
    // count.
    const std::size_t segments = closed ? n : (n == 0 ? 0 : n - 1);
    bool allInside = true;
    for (const PointF& p : points) {
        allInside = allInside && p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1;
    }
    // The usual case keeps the path in one piece, so that the stroker puts joins at the corners
    // instead of caps.
    if (allInside && n > 0) {
        path.moveTo(points[0].x, points[0].y);
        for (std::size_t i = 1; i < n; ++i) {
            path.lineTo(points[i].x, points[i].y);
        }
        if (closed) {
            // Closing, rather than only drawing back to the start, gives the first corner a join
            // too.
            path.closeSubpath();
        }
        return path;
    }
    // True while the current sub-path ends exactly at the start of the next segment, so that the
    // next one can be appended without a move.
    bool open = false;
    for (std::size_t i = 0; i < segments; ++i) {
        PointF a = points[i];
        PointF b = points[(i + 1) % n];
        const bool aInside = a.x >= box.x0 && a.x <= box.x1 && a.y >= box.y0 && a.y <= box.y1;
        if (!ClipSegment(&a, &b, box)) {
            // The segment is wholly outside, so whatever follows must begin a new sub-path.
            open = false;
            continue;
        }
        if (!open || !aInside) {
            path.moveTo(a.x, a.y);
        }
        path.lineTo(b.x, b.y);
        const bool bInside = b.x == points[(i + 1) % n].x && b.y == points[(i + 1) % n].y;
        open = bInside;
    }
    return path;
}

// The area a wide pen covers along a path.
SpanSet StrokeSpans(const QPainterPath& path, const PenRecord& pen, const Rect& guard) {
    QPainterPathStroker stroker;
    stroker.setWidth(pen.width);
    // Geometric pens get mitred corners and square ends; the other wide pens are round at both.
    if (pen.geometric) {
        stroker.setJoinStyle(Qt::MiterJoin);
        stroker.setMiterLimit(10.0);
        stroker.setCapStyle(Qt::SquareCap);
    } else {
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
    }
    const QPainterPath outline = stroker.createStroke(path);
    std::vector<std::vector<PointF>> contours;
    // Curves of the outline become polygons here, since the scan converter takes only straight
    // edges.
    for (const QPolygonF& polygon : outline.toSubpathPolygons()) {
        std::vector<PointF> c;
        c.reserve(static_cast<std::size_t>(polygon.size()));
        for (const QPointF& p : polygon) {
            c.push_back({p.x(), p.y()});
        }
        contours.push_back(std::move(c));
    }
    // The outline of a stroke overlaps itself where the line bends or crosses. The winding rule
    // fills those overlaps; the alternate rule could leave holes in them.
    return ScanPolygons(contours, FillRule::kWinding, guard);
}

std::vector<PointF> Centres(const Point* points, int count) {
    std::vector<PointF> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A pixel's centre lies half a unit in: pixel (3,5) becomes (3.5,5.5), so a wide stroke is
        // centred on the pixels a thin pen would walk.
        out.push_back({points[i].x + 0.5, points[i].y + 0.5});
    }
    return out;
}

// Unlike Centres, the points stay on the pixel grid's corners; fills and recorded paths use this
// form.
std::vector<PointF> Corners(const Point* points, int count) {
    std::vector<PointF> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        out.push_back({static_cast<double>(points[i].x), static_cast<double>(points[i].y)});
    }
    return out;
}

// Lets callers give any two opposite corners; afterwards left <= right and top <= bottom, on which
// the emptiness tests rely.
Rect Normalised(const Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

// Ellipse or elliptic arc as a polyline, flat within a quarter pixel, at most 4096 points.
std::vector<PointF> FlattenEllipse(double cx, double cy, double a, double b, double from,
                                   double span) {
    const double r = std::max(a, b);
    // A chord spanning this angle strays a quarter pixel from a circle of radius r. For r = 100
    // the step is about 0.141, so a full turn takes 45 segments. The inner limits keep the acos
    // argument within 0..1 for tiny radii.
    const double step = 2.0 * std::acos(std::max(0.0, 1.0 - 0.25 / std::max(r, 0.25)));
    int n = static_cast<int>(std::ceil(std::fabs(span) / std::max(step, 1e-6)));
    // At least 8 segments keep small figures round, and the upper limit bounds the work for huge
    // ones.
    n = std::clamp(n, 8, 4096);
    std::vector<PointF> out;
    // Both ends are included, so n segments give n + 1 points and a full turn repeats its first
    // point.
    for (int i = 0; i <= n; ++i) {
        const double t = from + span * i / n;
        // The sine is subtracted because y grows downwards; increasing angles therefore run
        // counter-clockwise on screen.
        out.push_back({cx + a * std::cos(t), cy - b * std::sin(t)});
    }
    return out;
}

// Sector from the radial through start counter-clockwise to the one through end, centre c.
struct Sector {
    double from = 0.0; // radians, counter-clockwise on screen, 0 along +x
    double span = 2.0 * std::numbers::pi;
};

Sector SectorOf(double cx, double cy, Point start, Point end, std::int32_t direction) {
    // The y difference is turned round to match FlattenEllipse: a point straight above the centre
    // is at +90 degrees.
    double s = std::atan2(cy - start.y, start.x - cx);
    double e = std::atan2(cy - end.y, end.x - cx);
    if (direction == kArcClockwise) {
        // Going clockwise from start to end covers the same sector as going counter-clockwise from
        // end to start, so later code needs only one direction.
        std::swap(s, e);
    }
    double span = e - s;
    // A start of 90 degrees and an end of 0 give -90, which becomes 270. Equal directions give 0,
    // which becomes a full turn, so the whole ellipse is meant and not an empty arc.
    while (span <= 0.0) {
        span += 2.0 * std::numbers::pi;
    }
    while (span > 2.0 * std::numbers::pi) {
        span -= 2.0 * std::numbers::pi;
    }
    return {s, span};
}

SpanSet SectorSpans(double cx, double cy, double radius, const Sector& sector, const Rect& guard) {
    // A full turn sets no limit, so the whole guard is returned; the small tolerance absorbs
    // rounding in the angles.
    if (sector.span >= 2.0 * std::numbers::pi - 1e-12) {
        return SpanSet::FromRect(guard);
    }
    // The wedge has straight outer edges, each spanning at most 45 degrees. At twice the radius
    // they still pass well outside the ellipse, so only the two radii cut it.
    const double r = 2.0 * radius + 4.0;
    std::vector<PointF> wedge{{cx, cy}};
    // A sector of 90 degrees takes 2 pieces, one of 270 degrees takes 6.
    const int n = std::max(1, static_cast<int>(std::ceil(sector.span / (std::numbers::pi / 4.0))));
    for (int i = 0; i <= n; ++i) {
        const double t = sector.from + sector.span * i / n;
        wedge.push_back({cx + r * std::cos(t), cy - r * std::sin(t)});
    }
    return ScanPolygons({wedge}, FillRule::kAlternate, guard);
}

// The point where the ray from the centre at angle t meets the ellipse.
PointF OnEllipse(double cx, double cy, double a, double b, double t) {
    const double ux = std::cos(t);
    const double uy = -std::sin(t);
    // Solves the ellipse equation for the distance along a unit direction: with a = 10, b = 5 and
    // t = 0 it is 10. Neither half axis may be 0, so callers hold them at 0.25 or more.
    const double k = 1.0 / std::sqrt(ux * ux / (a * a) + uy * uy / (b * b));
    return {cx + k * ux, cy + k * uy};
}

Point PixelAt(const PointF& p) {
    const double lo = -2147483648.0;
    const double hi = 2147483647.0;
    // Floor, unlike a plain cast, sends -0.5 to pixel -1. The clamp comes before the cast because
    // converting a double outside the 32-bit range is undefined.
    return {static_cast<std::int32_t>(std::clamp(std::floor(p.x), lo, hi)),
            static_cast<std::int32_t>(std::clamp(std::floor(p.y), lo, hi))};
}

// Pixels of a thin pen around an ellipse's outline, dashes in order of angle.
void WalkEllipseOutline(ThinStroke* stroke, const PenRecord& pen, const SpanSet& outline, double cx,
                        double cy, const Sector* sector) {
    // A solid pen has no gaps, so the order of the pixels does not matter and the sort is saved.
    if (pen.style == kPenSolid) {
        for (const SpanRow& row : outline.Rows()) {
            for (const Run& r : row.runs) {
                for (std::int32_t x = r.x0; x < r.x1; ++x) {
                    stroke->on.Add(x, row.y);
                }
            }
        }
        return;
    }
    struct Item {
        double angle;
        Point p;
    };
    std::vector<Item> items;
    // Angles count from the start of the arc, so its first dash begins there; a whole ellipse
    // starts at the right-hand side.
    const double from = sector != nullptr ? sector->from : 0.0;
    for (const SpanRow& row : outline.Rows()) {
        for (const Run& r : row.runs) {
            for (std::int32_t x = r.x0; x < r.x1; ++x) {
                double t = std::atan2(cy - (row.y + 0.5), (x + 0.5) - cx) - from;
                // Brings every angle round to 0 or more, so that pixels past the -180 degree seam
                // sort after those before it.
                while (t < 0.0) {
                    t += 2.0 * std::numbers::pi;
                }
                items.push_back({t, {x, row.y}});
            }
        }
    }
    // The scan delivers rows from left to right, alternating between the two sides of the curve.
    // Without the sort a dash would be scattered over both.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.angle < b.angle; });
    for (const Item& item : items) {
        if (InRhythm(pen.style, stroke->step++)) {
            stroke->on.Add(item.p.x, item.p.y);
        } else {
            stroke->gaps.Add(item.p.x, item.p.y);
        }
    }
}

// Draws on an image owned by someone else, which must stay alive until the device is retargeted or
// no longer used. Its rows are written as 32-bit words.
class BorrowedImageDevice : public Dc {
public:
    BorrowedImageDevice(QImage* image, int ppi, std::int32_t technology)
        : Dc(NewState(image->width(), image->height(), ppi, technology, false)) {
        Retarget(image);
    }
    void Retarget(QImage* image) {
        // Only the image and the size change; selected objects, colours, clip and resolution carry
        // over to the new image.
        State().image = image;
        State().width = image->width();
        State().height = image->height();
    }
};

bool Recording(const Dc::Impl& dc) {
    return dc.pathOpen;
}

void PathFigure(Dc::Impl& dc, std::vector<PointF> points, bool closed) {
    dc.path.push_back({std::move(points), closed});
    // A complete figure ends any run of lines, so the next LineTo starts a figure of its own.
    dc.figureOpen = false;
}

void PathLine(Dc::Impl& dc, Point from, Point to) {
    // Only the first line of a run stores its start point: a move to (0,0) with lines to (10,0)
    // and (10,10) makes one figure of three points. The test for an empty path protects the back()
    // below.
    if (!dc.figureOpen || dc.path.empty()) {
        dc.path.push_back({{{static_cast<double>(from.x), static_cast<double>(from.y)}}, false});
        dc.figureOpen = true;
    }
    dc.path.back().points.push_back({static_cast<double>(to.x), static_cast<double>(to.y)});
}

std::vector<PointF> RectFigure(const Rect& r) {
    const double l = r.left;
    const double t = r.top;
    const double rr = r.right;
    const double b = r.bottom;
    // The figure uses the full right and bottom edges, without the one-pixel reduction that
    // drawing applies.
    return {{l, t}, {rr, t}, {rr, b}, {l, b}};
}

} // namespace

std::uint32_t ApplyRasterMode(std::int32_t mode, std::uint32_t p, std::uint32_t d) {
    // Starting from the destination makes kModeNop and unknown modes leave the pixel unchanged.
    std::uint32_t r = d;
    switch (mode) {
    case kModeBlack:
        r = 0;
        break;
    case kModeNotMergePen:
        r = ~(p | d);
        break;
    case kModeMaskNotPen:
        r = ~p & d;
        break;
    case kModeNotCopyPen:
        r = ~p;
        break;
    case kModeMaskPenNot:
        r = p & ~d;
        break;
    case kModeNot:
        r = ~d;
        break;
    case kModeXorPen:
        // Drawing the same thing twice in this mode restores the pixels, provided each call
        // touches a pixel once.
        r = p ^ d;
        break;
    case kModeNotMaskPen:
        r = ~(p & d);
        break;
    case kModeMaskPen:
        r = p & d;
        break;
    case kModeNotXorPen:
        r = ~(p ^ d);
        break;
    case kModeMergeNotPen:
        r = ~p | d;
        break;
    case kModeCopyPen:
        r = p;
        break;
    case kModeMergePenNot:
        r = p | ~d;
        break;
    case kModeMergePen:
        r = p | d;
        break;
    case kModeWhite:
        r = 0xFFFFFFu;
        break;
    default:
        break;
    }
    // Complements also set the top byte; the mask keeps the result a 24-bit colour, and callers
    // add the opaque alpha themselves.
    return r & 0xFFFFFFu;
}

std::uint32_t PixelWord(Colour colour) {
    // Swaps the lowest and third bytes, since a Colour has red lowest and a pixel word has blue
    // lowest: 0x112233 becomes 0x332211. The top byte is dropped.
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

QColor QtColour(Colour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

QImage QtImageOf(const PixelImage& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.pixels.size() != static_cast<std::size_t>(pixels.width) * pixels.height) {
        // A size that does not match the pixel count gives a null image, so the loops below cannot
        // read past the vector.
        return QImage();
    }
    QImage out(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < pixels.width; ++x) {
            line[x] = 0xFF000000u | pixels.At(x, y);
        }
    }
    return out;
}

PixelImage PixelImageOf(const QImage& image) {
    // Converting first gives rows of 32-bit words whatever the source format was.
    const QImage in = image.convertToFormat(QImage::Format_RGB32);
    PixelImage out;
    out.width = in.width();
    out.height = in.height();
    out.pixels.resize(static_cast<std::size_t>(in.width()) * static_cast<std::size_t>(in.height()));
    const int width = in.width();
    for (int y = 0; y < in.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(in.constScanLine(y));
        std::uint32_t* to = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            to[x] = line[x] & 0xFFFFFFu;
        }
    }
    return out;
}

Colour ColourOfPixel(std::uint32_t pixel) {
    // The byte swap is its own inverse, so the same function serves both directions.
    return PixelWord(pixel & 0xFFFFFFu);
}

PaintSource BrushSource(const Dc::Impl& dc, ObjectHandle brush) {
    PaintSource s;
    const ObjectRecord* r = FindObject(brush, ObjectKind::kBrush);
    if (r == nullptr) {
        // An unknown brush returns the source in its initial state, just as the hollow brush below
        // does.
        return s;
    }
    s.origin = dc.brushOrigin;
    switch (r->brush.kind) {
    case BrushRecord::kSolid:
        s.kind = PaintSource::kSolid;
        s.fore = PixelWord(ResolvedColour(dc, r->brush.colour));
        break;
    case BrushRecord::kHollow:
        break;
    case BrushRecord::kHatch:
        // Pattern 1 bits are the lines; in the pattern's terms they take "back".
        s.kind = dc.backgroundMode == kBackOpaque ? PaintSource::kPattern : PaintSource::kMasked;
        s.pattern = r->brush.pattern;
        s.back = PixelWord(ResolvedColour(dc, r->brush.colour));
        // Used only with an opaque background; the masked kind skips the 0 bits and leaves the
        // pixels between the lines alone.
        s.fore = PixelWord(ResolvedColour(dc, dc.backColour));
        break;
    case BrushRecord::kPattern:
        s.kind = PaintSource::kPattern;
        s.pattern = r->brush.pattern;
        // As with patterned pens, 0 bits take the text colour and 1 bits the back colour, both
        // read at the time of painting.
        s.fore = PixelWord(ResolvedColour(dc, dc.textColour));
        s.back = PixelWord(ResolvedColour(dc, dc.backColour));
        break;
    }
    return s;
}

Rect DrawGuard(const Dc::Impl& dc) {
    Rect guard = dc.DeviceRect();
    if (dc.clip) {
        // Only the bounding box of the clip is used, so the guard saves work but does not replace
        // the exact clipping in PaintCoverage.
        const Rect box = dc.clip->Bounds();
        guard = {std::max(guard.left, box.left), std::max(guard.top, box.top),
                 std::min(guard.right, box.right), std::min(guard.bottom, box.bottom)};
        // A clip beside the device would give an inverted rectangle; the zero rectangle stands for
        // nothing visible.
        if (guard.right < guard.left || guard.bottom < guard.top) {
            guard = {};
        }
    }
    return guard;
}

// The last step of most drawing: coverage may reach outside the device and clip, and each pixel in
// it goes through the mode once. Coverages painted one after another must not overlap if the mode
// depends on the destination.
void PaintCoverage(const Dc::Impl& dc, const SpanSet& coverage, const PaintSource& source,
                   std::int32_t mode) {
    if (dc.image == nullptr || source.kind == PaintSource::kNone || mode == kModeNop ||
        coverage.Empty()) {
        return;
    }
    // The coverage is cut to the device and a rectangular clip as it is painted; only another
    // clip needs a set operation.
    Rect box = dc.DeviceRect();
    SpanSet combined;
    const SpanSet* pixels = &coverage;
    if (dc.clip && dc.clip->IsRectangle()) {
        const Rect c = dc.clip->Bounds();
        box = {std::max(box.left, c.left), std::max(box.top, c.top), std::min(box.right, c.right),
               std::min(box.bottom, c.bottom)};
    } else if (dc.clip) {
        // Cutting to the device first keeps the set operation small when the coverage reaches far
        // outside.
        combined = SpanSet::Combine(coverage.ClippedTo(box), *dc.clip, SetOp::kAnd);
        pixels = &combined;
    }
    // A solid paint in a mode that ignores the pixels under it writes one word along each run.
    const bool constant = mode == kModeBlack || mode == kModeNotCopyPen ||
                          mode == kModeCopyPen || mode == kModeWhite;
    // Working this out against a destination of 0 is valid only for the constant modes; the word
    // is not used for the others.
    const std::uint32_t word = 0xFF000000u | ApplyRasterMode(mode, source.fore, 0);
    for (const SpanRow& row : pixels->Rows()) {
        if (row.y < box.top || row.y >= box.bottom) {
            continue;
        }
        auto* line = reinterpret_cast<std::uint32_t*>(dc.image->scanLine(row.y));
        // The row of the 8 x 8 pattern, counted from the origin. Masking also works left of or
        // above it: -1 & 7 is 7. The subtraction is 64-bit so that distant origins cannot
        // overflow.
        const std::uint8_t bits = source.pattern[static_cast<std::size_t>(
            (static_cast<std::int64_t>(row.y) - source.origin.y) & 7)];
        for (const Run& run : row.runs) {
            // The cut can leave nothing of a run, hence the test that follows.
            const Run r{std::max(run.x0, box.left), std::min(run.x1, box.right)};
            if (r.x0 >= r.x1) {
                continue;
            }
            if (source.kind == PaintSource::kSolid && constant) {
                std::fill(line + r.x0, line + r.x1, word);
                continue;
            }
            for (std::int32_t x = r.x0; x < r.x1; ++x) {
                std::uint32_t pen = source.fore;
                if (source.kind != PaintSource::kSolid) {
                    const int bit =
                        static_cast<int>((static_cast<std::int64_t>(x) - source.origin.x) & 7);
                    // The highest bit is the leftmost pixel, so a row of 0x80 sets only the first
                    // column of every eight.
                    const bool one = (bits >> (7 - bit)) & 1u;
                    if (!one && source.kind == PaintSource::kMasked) {
                        continue;
                    }
                    pen = one ? source.back : source.fore;
                }
                // The mode sees 24 bits of colour only; the alpha byte is masked off before and
                // set to opaque after.
                line[x] = 0xFF000000u | ApplyRasterMode(mode, pen, line[x] & 0xFFFFFFu);
            }
        }
    }
}

namespace {

// The pixels of WalkLinePixels from a to b set to word: where the whole walk lies within the
// guard, by an offset into the image that moves one pixel or one row a step.
void WriteSolidSegment(std::uint8_t* bits, qsizetype rowBytes, Point a, Point b,
                       const Rect& guard, std::uint32_t word) {
    LineSteps p = PlanLineSteps(a, b, guard);
    // No step of the line falls within the guard.
    if (p.first > p.last) {
        return;
    }
    // The line may leave the guard sideways between its first and last step, so the walk that
    // checks the guard is used instead of plain offsets.
    if (!p.minorInside) {
        WalkLinePixels(a, b, guard, [&](std::int32_t x, std::int32_t y, std::int64_t) {
            reinterpret_cast<std::uint32_t*>(bits + y * rowBytes)[x] = word;
        });
        return;
    }
    const std::int64_t pixel = sizeof(std::uint32_t);
    const std::int64_t major = p.major0 + p.s * p.first;
    const std::int64_t minor = p.minor0 + p.quotient;
    // A byte offset from the start of the image. For a mostly horizontal line the major direction
    // moves by a pixel and the minor by a row; otherwise the two change places.
    std::int64_t at = p.xMajor ? minor * rowBytes + major * pixel : major * rowBytes + minor * pixel;
    const std::int64_t majorStep = p.s * (p.xMajor ? pixel : rowBytes);
    const std::int64_t minorStep = p.xMajor ? rowBytes : pixel;
    for (std::int64_t i = p.first; i <= p.last; ++i) {
        // Copying the bytes stores the word through a byte pointer without an aliasing cast.
        std::memcpy(bits + at, &word, sizeof word);
        at += majorStep;
        // An integer error term replaces division. With span 20, twice 8 and rest starting at 0,
        // it runs 8, 16, 24, so the third step moves one to the side and leaves rest at 4. It
        // stays within 0..span - 1, and falling lines borrow instead.
        p.rest += p.twice;
        if (p.rest >= p.span) {
            p.rest -= p.span;
            at += minorStep;
        } else if (p.rest < 0) {
            p.rest += p.span;
            at -= minorStep;
        }
    }
}

// The solid thin segments written into one image in one word within one guard since the image
// last changed otherwise (every writable access to a QImage moves its cache key, and no two
// images share one): walking one of
// them again would write the same word over the same pixels. A body plan draws its sections'
// closings on the centre line, and a symmetrical hull's mirrored sections, many times over.
class WrittenSegments {
public:
    static WrittenSegments& OfThisThread() {
        // One record per thread needs no lock. It follows a single image, so drawing on two images
        // in turn empties it at each change.
        thread_local WrittenSegments written;
        return written;
    }

    // Keeps the record when nothing but the record's own writes changed the image since Keep
    // and the word and guard are the record's; else starts an empty one.
    void Continue(const QImage& image, std::uint32_t word, const Rect& guard) {
        if (image.cacheKey() != key_ || word != word_ || guard != guard_) {
            Clear();
            word_ = word;
            guard_ = guard;
        }
    }

    // The image's key once the record's writes are made.
    void Keep(const QImage& image) { key_ = image.cacheKey(); }

    // True when a to b is in the record; else it is recorded (a full table starts again).
    bool Seen(Point a, Point b) {
        if (slots_.empty()) {
            slots_.resize(kSlots);
        }
        // The table is emptied at half full, so the probe below always finds a free slot and ends.
        // Forgetting a segment only costs drawing it once more.
        if (used_ >= kSlots / 2) {
            Clear();
        }
        // All four coordinates enter in order, so a to b and b to a are separate entries. They
        // have to be, because a segment leaves out its end pixel and the two cover different
        // pixels.
        std::uint32_t h = static_cast<std::uint32_t>(a.x) * 0x9E3779B1u;
        h = (h ^ static_cast<std::uint32_t>(a.y)) * 0x85EBCA77u;
        h = (h ^ static_cast<std::uint32_t>(b.x)) * 0xC2B2AE3Du;
        h = (h ^ static_cast<std::uint32_t>(b.y)) * 0x27D4EB2Fu;
        // Linear probing: a taken slot sends the search to the next one, and the mask wraps 4095
        // round to 0.
        for (std::size_t i = (h ^ (h >> 15)) & (kSlots - 1);; i = (i + 1) & (kSlots - 1)) {
            Slot& slot = slots_[i];
            // A slot with another stamp is from before the last Clear and counts as free.
            if (slot.stamp != stamp_) {
                slot = Slot{a, b, stamp_};
                ++used_;
                return false;
            }
            if (slot.a.x == a.x && slot.a.y == a.y && slot.b.x == b.x && slot.b.y == b.y) {
                return true;
            }
        }
    }

private:
    // Must stay a power of two, since the probe masks with kSlots - 1.
    static constexpr std::size_t kSlots = 4096;
    struct Slot {
        Point a, b;
        std::uint32_t stamp = 0;
    };

    void Clear() {
        used_ = 0;
        // Raising the stamp frees every slot without touching the table. When the counter wraps to
        // 0, old stamps could match again, so the slots are then really wiped; 0 stays reserved
        // for slots never used.
        if (++stamp_ == 0) {
            std::fill(slots_.begin(), slots_.end(), Slot{});
            stamp_ = 1;
        }
    }

    std::vector<Slot> slots_;
    std::uint32_t stamp_ = 1;
    std::size_t used_ = 0;
    qint64 key_ = 0; // the image's, which names its contents
    std::uint32_t word_ = 0;
    Rect guard_;
};

// An open polyline of a solid thin pen in a mode that writes one word whatever lies under it,
// within at most a rectangular clip (the guard): each pixel is written as the line walks it,
// with no pixel set built (a pixel walked twice gets the same word). False, with nothing
// drawn, when the pen, the mode or the clip needs the set.
bool PaintThinDirect(const Dc::Impl& dc, const PenRecord& pen, const Point* points, int count,
                     const Rect& guard) {
    const std::int32_t mode = dc.rasterMode;
    const bool constant =
        mode == kModeBlack || mode == kModeNotCopyPen || mode == kModeCopyPen || mode == kModeWhite;
    // Gaps in the back colour would need a second word, so dashed lines on an opaque background go
    // the longer way.
    const bool gapsPainted = pen.style != kPenSolid && dc.backgroundMode == kBackOpaque;
    if (dc.image == nullptr || pen.patterned || !constant || gapsPainted ||
        (dc.clip && !dc.clip->IsRectangle())) {
        return false;
    }
    const std::uint32_t word = 0xFF000000u | ApplyRasterMode(mode, PenSource(dc, pen).fore, 0);
    WrittenSegments& written = WrittenSegments::OfThisThread();
    // This must come before bits(): that writable access changes the image's key, and a comparison
    // made after it would never match.
    written.Continue(*dc.image, word, guard);
    // the image's storage taken once: each scanLine() would ask whether it is shared
    std::uint8_t* bits = dc.image->bits();
    const qsizetype rowBytes = dc.image->bytesPerLine();
    std::int64_t step = 0;
    const bool solid = pen.style == kPenSolid;
    for (int i = 0; i + 1 < count; ++i) {
        const Point a = points[i];
        const Point b = points[i + 1];
        const std::int64_t base = step;
        if (solid) {
            // Seen enters the segment as it answers, so a segment reported new has to be written
            // at once.
            if (!written.Seen(a, b)) {
                WriteSolidSegment(bits, rowBytes, a, b, guard, word);
            }
        } else {
            // Dashed segments are not recorded because their pixels depend on where the rhythm
            // stands. They write the same word, so what the record says about solid segments stays
            // true.
            WalkLinePixels(a, b, guard, [&](std::int32_t x, std::int32_t y, std::int64_t along) {
                if (InRhythm(pen.style, base + along)) {
                    reinterpret_cast<std::uint32_t*>(bits + y * rowBytes)[x] = word;
                }
            });
        }
        step = base + std::max(std::llabs(static_cast<std::int64_t>(b.x) - a.x),
                               std::llabs(static_cast<std::int64_t>(b.y) - a.y));
    }
    // Taken after the last write, so that the next call can tell its own changes from anyone
    // else's.
    written.Keep(*dc.image);
    return true;
}

} // namespace

QPaintDevice* PaintTargetOf(Dc& device) {
    Dc::Impl& state = StateOf(device);
    if (state.image != nullptr) {
        return state.image;
    }
    if (state.paintLayers != nullptr) {
        // Without an image, each call adds a fresh picture to the layer list. The list owns it;
        // the caller gets a plain pointer.
        state.paintLayers->push_back(std::make_unique<QPicture>());
        return state.paintLayers->back().get();
    }
    return nullptr;
}

std::unique_ptr<Dc::Impl> NewDeviceState(int width, int height, int ppiX, int ppiY,
                                         std::int32_t technology) {
    std::unique_ptr<Dc::Impl> state = NewState(width, height, ppiX, technology, false);
    state->ppiY = ppiY;
    return state;
}

std::unique_ptr<Dc> MakeDeviceOnImage(QImage* image, int pixelsPerInch, std::int32_t technology) {
    return std::make_unique<BorrowedImageDevice>(image, pixelsPerInch, technology);
}

void RetargetDevice(Dc& device, QImage* image) {
    // Devices of other classes are left as they are, without an error.
    if (auto* borrowed = dynamic_cast<BorrowedImageDevice*>(&device)) {
        borrowed->Retarget(image);
    }
}

// The palette group and role of an interface colour; false for an index not listed.
bool RoleOfSystemColour(std::int32_t index, QPalette::ColorGroup* group,
                        QPalette::ColorRole* role) {
    *group = QPalette::Active;
    switch (index) {
    case kColourMenuText:
        *role = QPalette::WindowText;
        return true;
    case kColourHighlightText:
        *role = QPalette::HighlightedText;
        return true;
    // The one colour taken from the disabled group; the others use the active group set above.
    case kColourGreyText:
        *group = QPalette::Disabled;
        *role = QPalette::Text;
        return true;
    case kColour3dLight:
        *role = QPalette::Midlight;
        return true;
    case kColourMenu:
        *role = QPalette::Window;
        return true;
    case kColourWindow:
        *role = QPalette::Base;
        return true;
    case kColourWindowText:
        *role = QPalette::Text;
        return true;
    case kColourHighlight:
        *role = QPalette::Highlight;
        return true;
    case kColourButtonFace:
        *role = QPalette::Button;
        return true;
    case kColourButtonShadow:
        *role = QPalette::Dark;
        return true;
    case kColourButtonText:
        *role = QPalette::ButtonText;
        return true;
    case kColourButtonHighlight:
        *role = QPalette::Light;
        return true;
    default:
        return false;
    }
}

Colour SystemColour(std::int32_t index) {
    // The palette belongs to the application, so one must exist before it is read.
    EnsureApplication();
    QPalette::ColorGroup group = QPalette::Active;
    QPalette::ColorRole role = QPalette::Window;
    if (!RoleOfSystemColour(index, &group, &role)) {
        return 0;
    }
    const QColor c = QApplication::palette().color(group, role);
    return MakeColour(c.red(), c.green(), c.blue());
}

// Devices.

Dc::Dc(std::unique_ptr<Impl> state) : impl(std::move(state)) {
    // A new device can draw at once with stock objects. They go through Select so that their
    // counts match the releases in the destructor.
    Select(&impl->pen, GetStockObject(kStockBlackPen));
    Select(&impl->brush, GetStockObject(kStockWhiteBrush));
    Select(&impl->font, GetStockObject(kStockSystemFont));
}

Dc::~Dc() {
    // Gives back the three selections, so the objects no longer count as used by this device.
    Select(&impl->pen, 0);
    Select(&impl->brush, 0);
    Select(&impl->font, 0);
}

ImageDevice::ImageDevice(int width, int height, int pixelsPerInch)
    : Dc(NewState(width, height, pixelsPerInch, kTechRasterDisplay, true)) {}

IndexedImageDevice::IndexedImageDevice(int width, int height, int pixelsPerInch)
    : Dc(NewState(width, height, pixelsPerInch, kTechRasterDisplay, true)) {
    // Only the reported depth changes; the image stays 32-bit.
    State().bitsPerPixel = 8;
}

PrinterImageDevice::PrinterImageDevice(int width, int height, int pixelsPerInch)
    : Dc(NewState(width, height, pixelsPerInch, kTechRasterPrinter, true)) {}

namespace {
std::unique_ptr<Dc::Impl> ScreenState() {
    EnsureApplication();
    double ratio = 1.0;
    // This size and the ratio of 1 stand when Qt reports no primary screen.
    int width = 1024;
    int height = 768;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt gives the geometry in logical units: 1280 x 800 at a ratio of 1.5 becomes 1920 x 1200
        // pixels, and the resolution becomes 144.
        ratio = screen->devicePixelRatio();
        width = static_cast<int>(std::lround(screen->geometry().width() * ratio));
        height = static_cast<int>(std::lround(screen->geometry().height() * ratio));
    }
    return NewState(width, height, static_cast<int>(std::lround(96.0 * ratio)), kTechRasterDisplay,
                    false);
}
} // namespace

ScreenDevice::ScreenDevice() : Dc(ScreenState()) {}

std::int32_t Dc::Technology() const {
    return impl->technology;
}
int Dc::BitsPerPixel() const {
    return impl->bitsPerPixel;
}
std::uint32_t Dc::RasterCaps() const {
    return impl->rasterCaps;
}
void RemoveRasterCaps(Dc& device, std::uint32_t caps) {
    StateOf(device).rasterCaps &= ~caps;
}
std::int32_t Dc::SetStretchMode(std::int32_t mode) {
    if (mode < kStretchBlackOnWhite || mode > kStretchHalftone) {
        return 0;
    }
    return std::exchange(impl->stretchMode, mode);
}
std::int32_t Dc::StretchMode() const {
    return impl->stretchMode;
}
bool Dc::IsMonochrome() const {
    return impl->monochrome;
}
int Dc::Width() const {
    return impl->width;
}
int Dc::Height() const {
    return impl->height;
}
int Dc::WidthMm() const {
    if (impl->widthMm >= 0) {
        return impl->widthMm;
    }
    // 960 pixels at 96 per inch are 10 inches, so 254 mm.
    return static_cast<int>(std::lround(impl->width * 25.4 / impl->ppiX));
}
int Dc::HeightMm() const {
    if (impl->heightMm >= 0) {
        return impl->heightMm;
    }
    return static_cast<int>(std::lround(impl->height * 25.4 / impl->ppiY));
}
void SetPhysicalSizeMm(Dc& device, int widthMm, int heightMm) {
    // -1 marks a size to be derived, which WidthMm and HeightMm test for. Each axis is judged
    // separately.
    StateOf(device).widthMm = widthMm > 0 ? widthMm : -1;
    StateOf(device).heightMm = heightMm > 0 ? heightMm : -1;
}
int Dc::PixelsPerInchX() const {
    return impl->ppiX;
}
int Dc::PixelsPerInchY() const {
    return impl->ppiY;
}
Rect Dc::PrintableArea() const {
    return impl->DeviceRect();
}
bool Dc::IsPrinting() const {
    return impl->printing;
}
Rect Dc::PhysicalPage() const {
    return impl->printing ? Rect{0, 0, impl->physicalWidth, impl->physicalHeight}
                          : impl->DeviceRect();
}
Point Dc::PhysicalOffset() const {
    return impl->printing ? impl->physicalOffset : Point{};
}
bool Dc::SetMapExtents(Point window, Point viewport) {
    // Both extents are checked before either is stored, so a refused call changes nothing. The
    // mapping is only kept here; the drawing calls do not apply it.
    if (!impl->printing || window.x <= 0 || window.y <= 0 || viewport.x <= 0 || viewport.y <= 0) {
        return false;
    }
    impl->windowExtent = window;
    impl->viewportExtent = viewport;
    return true;
}
bool Dc::SetViewportOrigin(Point origin) {
    if (!impl->printing) {
        return false;
    }
    impl->viewportOrigin = origin;
    return true;
}
Point Dc::WindowExtent() const {
    return impl->windowExtent;
}
Point Dc::ViewportExtent() const {
    return impl->viewportExtent;
}
Point Dc::ViewportOrigin() const {
    return impl->viewportOrigin;
}
Colour Dc::NearestColour(Colour colour) const {
    return colour & 0xFFFFFFu;
}
bool Dc::DrawsPixels() const {
    return impl->image != nullptr;
}

ObjectHandle Dc::SelectObject(ObjectHandle object) {
    const ObjectRecord* r = FindObject(object);
    if (r == nullptr) {
        return 0;
    }
    ObjectHandle* slot = nullptr;
    switch (r->kind) {
    case ObjectKind::kPen:
        slot = &impl->pen;
        break;
    case ObjectKind::kBrush:
        slot = &impl->brush;
        break;
    case ObjectKind::kFont:
        slot = &impl->font;
        break;
    // Regions are not held in a slot; SelectClipRegion takes them instead.
    default:
        return 0;
    }
    // Read before Select overwrites the slot, so the caller can select the old object again later.
    const ObjectHandle previous = *slot;
    Select(slot, object);
    return previous;
}

ObjectHandle Dc::CurrentObject(ObjectKind kind) const {
    switch (kind) {
    case ObjectKind::kPen:
        return impl->pen;
    case ObjectKind::kBrush:
        return impl->brush;
    case ObjectKind::kFont:
        return impl->font;
    default:
        return 0;
    }
}

Colour Dc::SetTextColour(Colour colour) {
    // The colour is stored as given and resolved only when painting.
    return std::exchange(impl->textColour, colour);
}
Colour Dc::TextColour() const {
    return impl->textColour;
}
Colour Dc::SetBackColour(Colour colour) {
    return std::exchange(impl->backColour, colour);
}
Colour Dc::BackColour() const {
    return impl->backColour;
}
std::int32_t Dc::SetBackgroundMode(std::int32_t mode) {
    if (mode != kBackTransparent && mode != kBackOpaque) {
        return 0;
    }
    return std::exchange(impl->backgroundMode, mode);
}
std::int32_t Dc::BackgroundMode() const {
    return impl->backgroundMode;
}
std::int32_t Dc::SetRasterMode(std::int32_t mode) {
    // The modes are consecutive, so a range check is enough, and 0 can report failure because it
    // is not a mode.
    if (mode < kModeBlack || mode > kModeWhite) {
        return 0;
    }
    return std::exchange(impl->rasterMode, mode);
}
std::int32_t Dc::RasterMode() const {
    return impl->rasterMode;
}
Point Dc::MoveTo(Point point) {
    // The next LineTo in a path then records this point as the start of a new figure. Outside a
    // path the flag has no effect.
    impl->figureOpen = false;
    return std::exchange(impl->position, point);
}
Point Dc::CurrentPosition() const {
    return impl->position;
}
Point Dc::SetBrushOrigin(Point origin) {
    return std::exchange(impl->brushOrigin, origin);
}
Point Dc::BrushOrigin() const {
    return impl->brushOrigin;
}
std::int32_t Dc::SetFillMode(std::int32_t mode) {
    if (mode != kFillAlternate && mode != kFillWinding) {
        return 0;
    }
    return std::exchange(impl->fillMode, mode);
}
std::int32_t Dc::FillMode() const {
    return impl->fillMode;
}
std::int32_t Dc::SetArcDirection(std::int32_t direction) {
    if (direction != kArcCounterClockwise && direction != kArcClockwise) {
        return 0;
    }
    return std::exchange(impl->arcDirection, direction);
}
std::int32_t Dc::ArcDirection() const {
    return impl->arcDirection;
}

// Primitives.

bool Dc::LineTo(Point point) {
    const Point from = impl->position;
    // The position moves first and unconditionally, so it advances even with a null pen or on a
    // device without pixels.
    impl->position = point;
    if (Recording(*impl)) {
        PathLine(*impl, from, point);
        return true;
    }
    const Point points[2] = {from, point};
    // The end pixel is left out, and the next LineTo starts on it, so joined lines do not draw the
    // joint twice.
    return Polyline(points, 2);
}

bool Dc::Polyline(const Point* points, int count) {
    if (points == nullptr || count < 2) {
        return false;
    }
    if (Recording(*impl)) {
        // A polyline becomes a figure of its own and neither uses nor moves the current position.
        PathFigure(*impl, Corners(points, count), false);
        return true;
    }
    const PenRecord* pen = PenOf(*impl);
    // Having nothing to draw with or on counts as success; only bad arguments return false.
    if (pen == nullptr || pen->style == kPenNull || impl->image == nullptr) {
        return true;
    }
    const Rect guard = DrawGuard(*impl);
    if (IsWide(*pen)) {
        // The line is cut to the widened guard before stroking, so very distant points do not
        // burden the stroker.
        const QPainterPath path =
            ClippedPath(Centres(points, count), false, WideGuard(guard, pen->width));
        PaintCoverage(*impl, StrokeSpans(path, *pen, guard), PenSource(*impl, *pen),
                      impl->rasterMode);
        return true;
    }
    // Tried first because it is cheaper; it answers false before touching the image, so the
    // general way below can start afresh.
    if (PaintThinDirect(*impl, *pen, points, count, guard)) {
        return true;
    }
    ThinStroke stroke;
    WalkThin(&stroke, pen->style, points, count, false, guard);
    PaintThin(*impl, *pen, &stroke);
    return true;
}

bool Dc::Polygon(const Point* points, int count) {
    if (points == nullptr || count < 2) {
        return false;
    }
    if (Recording(*impl)) {
        PathFigure(*impl, Corners(points, count), true);
        return true;
    }
    if (impl->image == nullptr) {
        return true;
    }
    const Rect guard = DrawGuard(*impl);
    const FillRule rule =
        impl->fillMode == kFillWinding ? FillRule::kWinding : FillRule::kAlternate;
    // The fill uses the points as grid corners, whereas the pens below follow pixel centres or the
    // pixels themselves.
    SpanSet fill = ScanPolygons({Corners(points, count)}, rule, guard);
    const PenRecord* pen = PenOf(*impl);
    if (!HasPen(*impl)) {
        PaintCoverage(*impl, fill, BrushSource(*impl, impl->brush), impl->rasterMode);
        return true;
    }
    if (IsWide(*pen)) {
        const QPainterPath path =
            ClippedPath(Centres(points, count), true, WideGuard(guard, pen->width));
        const SpanSet stroke = StrokeSpans(path, *pen, guard);
        // The interior loses the stroke before painting. In XOR mode, pixels covered by both would
        // otherwise be changed twice.
        PaintCoverage(*impl, SpanSet::Combine(fill, stroke, SetOp::kDiff),
                      BrushSource(*impl, impl->brush), impl->rasterMode);
        PaintCoverage(*impl, stroke, PenSource(*impl, *pen), impl->rasterMode);
        return true;
    }
    ThinStroke stroke;
    WalkThin(&stroke, pen->style, points, count, true, guard);
    SpanSet on = stroke.on.Take();
    SpanSet gaps = stroke.gaps.Take();
    // The gaps are taken out too, so with a transparent background they show what was there before
    // and not the brush.
    SpanSet interior =
        SpanSet::Combine(SpanSet::Combine(fill, on, SetOp::kDiff), gaps, SetOp::kDiff);
    PaintCoverage(*impl, interior, BrushSource(*impl, impl->brush), impl->rasterMode);
    PaintCoverage(*impl, on, PenSource(*impl, *pen), impl->rasterMode);
    if (impl->backgroundMode == kBackOpaque) {
        PaintCoverage(*impl, gaps, SolidSource(ResolvedColour(*impl, impl->backColour)),
                      impl->rasterMode);
    }
    return true;
}

namespace {

// Paints a closed figure: interior with the brush, outline with the pen (gaps of dashes in
// the back colour when opaque), each pixel once.
void PaintFigure(const Dc::Impl& dc, const SpanSet& area, SpanSet outline, SpanSet gaps,
                 const PenRecord* pen) {
    SpanSet interior = SpanSet::Combine(area, outline, SetOp::kDiff);
    // The same rule as in Polygon: dash gaps belong to the outline, and the brush does not show
    // through them.
    interior = SpanSet::Combine(interior, gaps, SetOp::kDiff);
    PaintCoverage(dc, interior, BrushSource(dc, dc.brush), dc.rasterMode);
    if (pen != nullptr) {
        PaintCoverage(dc, outline, PenSource(dc, *pen), dc.rasterMode);
        if (dc.backgroundMode == kBackOpaque && !gaps.Empty()) {
            PaintCoverage(dc, gaps, SolidSource(ResolvedColour(dc, dc.backColour)), dc.rasterMode);
        }
    }
}

} // namespace

bool Dc::Rectangle(const Rect& rect) {
    const Rect r = Normalised(rect);
    if (Recording(*impl)) {
        PathFigure(*impl, RectFigure(r), true);
        return true;
    }
    // An empty rectangle draws nothing and still succeeds.
    if (impl->image == nullptr || r.right <= r.left || r.bottom <= r.top) {
        return true;
    }
    const Rect guard = DrawGuard(*impl);
    const PenRecord* pen = PenOf(*impl);
    if (!HasPen(*impl)) {
        // FromRect excludes the right and bottom edges itself, so 0,0,10,10 without a pen fills 9
        // x 9 pixels.
        const SpanSet fill = SpanSet::FromRect({r.left, r.top, r.right - 1, r.bottom - 1}, guard);
        PaintCoverage(*impl, fill, BrushSource(*impl, impl->brush), impl->rasterMode);
        return true;
    }
    const SpanSet area = SpanSet::FromRect(r, guard);
    if (IsWide(*pen)) {
        // With a left edge of 10 and a pen of 4, an inside frame runs its centre line at 12 and
        // covers 10..14. Other pens run it at 10.5, through the middle of the edge pixel, and
        // cover 8.5..12.5.
        const double inset = pen->insideFrame ? pen->width / 2.0 : 0.5;
        const double l = r.left + inset;
        const double t = r.top + inset;
        const double rr = r.right - inset;
        const double b = r.bottom - inset;
        const QPainterPath path =
            ClippedPath({{l, t}, {rr, t}, {rr, b}, {l, b}}, true, WideGuard(guard, pen->width));
        const SpanSet stroke = StrokeSpans(path, *pen, guard);
        // The area within the centre line. Joined with the stroke it gives the whole figure, from
        // which PaintFigure takes the stroke away again.
        const SpanSet inner =
            ScanPolygons({{{l, t}, {rr, t}, {rr, b}, {l, b}}}, FillRule::kAlternate, guard);
        PaintFigure(*impl, SpanSet::Combine(inner, stroke, SetOp::kOr), stroke, {}, pen);
        return true;
    }
    // These are pixels, not edges, so right and bottom are one less. The closed walk starts each
    // side on a corner and leaves out its end, so no corner is walked twice in an ordinary
    // rectangle.
    const Point corners[4] = {
        {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    ThinStroke stroke;
    WalkThin(&stroke, pen->style, corners, 4, true, guard);
    SpanSet on = stroke.on.Take();
    if (static_cast<std::int64_t>(r.right) - r.left == 1 ||
        static_cast<std::int64_t>(r.bottom) - r.top == 1) {
        // A 1 x 1 rectangle has four sides of no length, and a walk without end pixels would yield
        // nothing; adding the area supplies the pixel.
        on = SpanSet::Combine(on, area, SetOp::kOr); // a one-pixel figure is all outline
    }
    PaintFigure(*impl, area, std::move(on), stroke.gaps.Take(), pen);
    return true;
}

namespace {

// Arcs and pies of a box: the box's ellipse, cut to the sector.
struct ArcShape {
    double cx, cy, a, b;
    Sector sector;
};

ArcShape ArcShapeOf(const Rect& r, Point start, Point end, std::int32_t direction) {
    ArcShape s;
    // The sum is made in double, since two large 32-bit edges could overflow. A box from 0 to 10
    // has its centre at 5 and a half axis of 5.
    s.cx = (static_cast<double>(r.left) + r.right) / 2.0;
    s.cy = (static_cast<double>(r.top) + r.bottom) / 2.0;
    s.a = (static_cast<double>(r.right) - r.left) / 2.0;
    s.b = (static_cast<double>(r.bottom) - r.top) / 2.0;
    s.sector = SectorOf(s.cx, s.cy, start, end, direction);
    return s;
}

} // namespace

bool Dc::Ellipse(const Rect& rect) {
    const Rect r = Normalised(rect);
    if (Recording(*impl)) {
        // Only the centre and half axes are used here, so the two radial points are arbitrary.
        const ArcShape s = ArcShapeOf(r, {r.right, 0}, {r.right, 0}, kArcCounterClockwise);
        PathFigure(*impl, FlattenEllipse(s.cx, s.cy, s.a, s.b, 0.0, 2.0 * std::numbers::pi), true);
        return true;
    }
    if (impl->image == nullptr || r.right <= r.left || r.bottom <= r.top) {
        return true;
    }
    const Rect guard = DrawGuard(*impl);
    const PenRecord* pen = PenOf(*impl);
    if (!HasPen(*impl)) {
        // Without a pen the box is one pixel smaller each way: 0..10 gives a centre of 4.5 and a
        // half axis of 4.5.
        const double cx = (static_cast<double>(r.left) + r.right - 1) / 2.0;
        const double cy = (static_cast<double>(r.top) + r.bottom - 1) / 2.0;
        const SpanSet fill = ScanEllipse(cx, cy, (static_cast<double>(r.right) - 1 - r.left) / 2.0,
                                         (static_cast<double>(r.bottom) - 1 - r.top) / 2.0, guard);
        PaintCoverage(*impl, fill, BrushSource(*impl, impl->brush), impl->rasterMode);
        return true;
    }
    const double cx = (static_cast<double>(r.left) + r.right) / 2.0;
    const double cy = (static_cast<double>(r.top) + r.bottom) / 2.0;
    const double a = (static_cast<double>(r.right) - r.left) / 2.0;
    const double b = (static_cast<double>(r.bottom) - r.top) / 2.0;
    if (IsWide(*pen)) {
        const double inset = pen->insideFrame ? pen->width / 2.0 : 0.5;
        // A pen wider than the figure would make the radius zero or negative; the lower limit
        // keeps a tiny ellipse to stroke.
        const double pa = std::max(a - inset, 0.25);
        const double pb = std::max(b - inset, 0.25);
        const std::vector<PointF> ring =
            FlattenEllipse(cx, cy, pa, pb, 0.0, 2.0 * std::numbers::pi);
        const SpanSet stroke =
            StrokeSpans(ClippedPath(ring, true, WideGuard(guard, pen->width)), *pen, guard);
        const SpanSet inner = ScanEllipse(cx, cy, pa, pb, guard);
        PaintFigure(*impl, SpanSet::Combine(inner, stroke, SetOp::kOr), stroke, {}, pen);
        return true;
    }
    const SpanSet area = ScanEllipse(cx, cy, a, b, guard);
    ThinStroke stroke;
    // The null sector makes the dashes start at angle 0.
    WalkEllipseOutline(&stroke, *pen, ScanEllipseOutline(cx, cy, a, b, guard), cx, cy, nullptr);
    PaintFigure(*impl, area, stroke.on.Take(), stroke.gaps.Take(), pen);
    return true;
}

bool Dc::Arc(const Rect& rect, Point start, Point end) {
    const Rect r = Normalised(rect);
    if (Recording(*impl)) {
        // The arc direction is applied as the figure is recorded; changing it later does not alter
        // the path.
        const ArcShape s = ArcShapeOf(r, start, end, impl->arcDirection);
        PathFigure(*impl, FlattenEllipse(s.cx, s.cy, s.a, s.b, s.sector.from, s.sector.span),
                   false);
        return true;
    }
    const PenRecord* pen = PenOf(*impl);
    // An arc has no interior, so without a pen there is nothing to paint.
    if (impl->image == nullptr || !HasPen(*impl) || r.right <= r.left || r.bottom <= r.top) {
        return true;
    }
    const Rect guard = DrawGuard(*impl);
    const ArcShape s = ArcShapeOf(r, start, end, impl->arcDirection);
    if (IsWide(*pen)) {
        // The curve runs through the middle of the edge pixels. The inside-frame setting is not
        // consulted for arcs.
        const std::vector<PointF> curve =
            FlattenEllipse(s.cx, s.cy, s.a - 0.5, s.b - 0.5, s.sector.from, s.sector.span);
        const SpanSet stroke =
            StrokeSpans(ClippedPath(curve, false, WideGuard(guard, pen->width)), *pen, guard);
        PaintCoverage(*impl, stroke, PenSource(*impl, *pen), impl->rasterMode);
        return true;
    }
    // The outline of the whole ellipse is cut to the sector, so an arc's pixels are a subset of
    // those of the full ellipse.
    const SpanSet outline =
        SpanSet::Combine(ScanEllipseOutline(s.cx, s.cy, s.a, s.b, guard),
                         SectorSpans(s.cx, s.cy, std::max(s.a, s.b), s.sector, guard), SetOp::kAnd);
    ThinStroke stroke;
    WalkEllipseOutline(&stroke, *pen, outline, s.cx, s.cy, &s.sector);
    PaintThin(*impl, *pen, &stroke);
    return true;
}

bool Dc::Pie(const Rect& rect, Point start, Point end) {
    const Rect r = Normalised(rect);
    if (Recording(*impl)) {
        const ArcShape s = ArcShapeOf(r, start, end, impl->arcDirection);
        std::vector<PointF> figure =
            FlattenEllipse(s.cx, s.cy, s.a, s.b, s.sector.from, s.sector.span);
        // Adding the centre and closing the figure supplies both radii.
        figure.push_back({s.cx, s.cy});
        PathFigure(*impl, std::move(figure), true);
        return true;
    }
    if (impl->image == nullptr || r.right <= r.left || r.bottom <= r.top) {
        return true;
    }
    const Rect guard = DrawGuard(*impl);
    const PenRecord* pen = PenOf(*impl);
    if (!HasPen(*impl)) {
        const Rect inner{r.left, r.top, r.right - 1, r.bottom - 1};
        // The shape is taken from the reduced box, so the centre and the angles of the radials
        // shift with it.
        const ArcShape s = ArcShapeOf(inner, start, end, impl->arcDirection);
        const SpanSet fill = SpanSet::Combine(
            ScanEllipse(s.cx, s.cy, s.a, s.b, guard),
            SectorSpans(s.cx, s.cy, std::max(s.a, s.b), s.sector, guard), SetOp::kAnd);
        PaintCoverage(*impl, fill, BrushSource(*impl, impl->brush), impl->rasterMode);
        return true;
    }
    const ArcShape s = ArcShapeOf(r, start, end, impl->arcDirection);
    const SpanSet sector = SectorSpans(s.cx, s.cy, std::max(s.a, s.b), s.sector, guard);
    const SpanSet area =
        SpanSet::Combine(ScanEllipse(s.cx, s.cy, s.a, s.b, guard), sector, SetOp::kAnd);
    // A pie whose radials coincide is the whole ellipse and gets no radii.
    const bool full = s.sector.span >= 2.0 * std::numbers::pi - 1e-12;
    if (IsWide(*pen)) {
        std::vector<PointF> outline =
            FlattenEllipse(s.cx, s.cy, s.a - 0.5, s.b - 0.5, s.sector.from, s.sector.span);
        if (!full) {
            outline.push_back({s.cx, s.cy});
        }
        const SpanSet stroke =
            StrokeSpans(ClippedPath(outline, true, WideGuard(guard, pen->width)), *pen, guard);
        // The stroke reaches beyond the area, so the two are joined before PaintFigure separates
        // interior and outline.
        PaintFigure(*impl, SpanSet::Combine(area, stroke, SetOp::kOr), stroke, {}, pen);
        return true;
    }
    const SpanSet arc =
        SpanSet::Combine(ScanEllipseOutline(s.cx, s.cy, s.a, s.b, guard), sector, SetOp::kAnd);
    ThinStroke stroke;
    WalkEllipseOutline(&stroke, *pen, arc, s.cx, s.cy, &s.sector);
    if (!full) {
        // Half a pixel is taken off to go from box coordinates to pixels: the centre of a box from
        // 0 to 10 is 5, less 0.5 is 4.5, which is pixel 4.
        const Point centre = PixelAt({s.cx - 0.5, s.cy - 0.5});
        // OnEllipse divides by the squares of these, so they must not reach 0 in a very thin box.
        const double ia = std::max(s.a - 0.5, 0.25);
        const double ib = std::max(s.b - 0.5, 0.25);
        const Point p0 = PixelAt(OnEllipse(s.cx - 0.5, s.cy - 0.5, ia, ib, s.sector.from));
        const Point p1 =
            PixelAt(OnEllipse(s.cx - 0.5, s.cy - 0.5, ia, ib, s.sector.from + s.sector.span));
        // The path goes on from where the arc ends, through the centre and back to its start, so
        // dashes run on unbroken. The walk leaves out its last pixel, p0, next to where the arc
        // began.
        const Point radials[3] = {p1, centre, p0};
        WalkThin(&stroke, pen->style, radials, 3, false, guard);
    }
    PaintFigure(*impl, area, stroke.on.Take(), stroke.gaps.Take(), pen);
    return true;
}

Colour Dc::SetPixel(Point point, Colour colour) {
    if (impl->image == nullptr || point.x < 0 || point.y < 0 || point.x >= impl->width ||
        point.y >= impl->height) {
        return kInvalidColour;
    }
    // A clipped point is reported like one outside the device, and nothing is painted.
    if (impl->clip && !impl->clip->Contains(point.x, point.y)) {
        return kInvalidColour;
    }
    PaintCoverage(*impl, SpanSet::FromRect({point.x, point.y, point.x + 1, point.y + 1}),
                  SolidSource(ResolvedColour(*impl, colour)), kModeCopyPen);
    // The resolved colour is returned, which can differ from the value passed in.
    return ResolvedColour(*impl, colour);
}

Colour Dc::GetPixel(Point point) const {
    if (impl->image == nullptr || point.x < 0 || point.y < 0 || point.x >= impl->width ||
        point.y >= impl->height) {
        return kInvalidColour;
    }
    // The clip is not consulted, so pixels hidden from drawing can still be read.
    return ColourOfPixel(impl->image->pixel(point.x, point.y));
}

bool Dc::FillRect(const Rect& rect, ObjectHandle brush) {
    if (FindObject(brush, ObjectKind::kBrush) == nullptr) {
        return false;
    }
    // Copy mode is fixed, whatever raster mode is set. On a device without pixels this paints
    // nothing and the call still succeeds.
    PaintCoverage(*impl, SpanSet::FromRect(rect, DrawGuard(*impl)), BrushSource(*impl, brush),
                  kModeCopyPen);
    return true;
}

bool Dc::InvertRect(const Rect& rect) {
    // The colour is irrelevant, because kModeNot looks only at the destination.
    PaintCoverage(*impl, SpanSet::FromRect(rect, DrawGuard(*impl)), SolidSource(0), kModeNot);
    return true;
}

bool Dc::ReadPixels(PixelImage* image) const {
    if (impl->image == nullptr || image == nullptr) {
        return false;
    }
    *image = PixelImageOf(impl->image->copy(0, 0, impl->width, impl->height));
    return true;
}

bool Dc::ReadPixelRect(const Rect& rect, PixelImage* image) const {
    if (impl->image == nullptr || image == nullptr) {
        return false;
    }
    // An inverted rectangle counts as empty and gives an image without pixels.
    const int w = std::max(0, rect.right - rect.left);
    const int h = std::max(0, rect.bottom - rect.top);
    image->width = w;
    image->height = h;
    image->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        std::uint32_t* to = image->pixels.data() + static_cast<std::size_t>(y) * w;
        const int sy = rect.top + y;
        if (sy < 0 || sy >= impl->height) {
            std::fill(to, to + w, 0xFFFFFFu);
            continue;
        }
        // Read access does not change the image's key, so the record of written segments stays
        // valid across reads.
        const auto* line = reinterpret_cast<const std::uint32_t*>(impl->image->constScanLine(sy));
        // the part of the row inside the image, white on either side
        const std::int64_t lo = std::clamp<std::int64_t>(-std::int64_t{rect.left}, 0, w);
        // With a left of -3, a width of 10 and a device 5 wide, lo is 3 and hi is 8: three white
        // pixels, five from the image, two white.
        const std::int64_t hi =
            std::clamp<std::int64_t>(std::int64_t{impl->width} - rect.left, lo, w);
        std::fill(to, to + lo, 0xFFFFFFu);
        for (std::int64_t x = lo; x < hi; ++x) {
            to[x] = line[rect.left + x] & 0xFFFFFFu;
        }
        std::fill(to + hi, to + w, 0xFFFFFFu);
    }
    return true;
}

// Paths.

bool Dc::BeginPath() {
    impl->pathOpen = true;
    // A path that was ended but not yet turned into a region is dropped as well.
    impl->pathEnded = false;
    impl->path.clear();
    impl->figureOpen = false;
    return true;
}

bool Dc::EndPath() {
    if (!impl->pathOpen) {
        return false;
    }
    impl->pathOpen = false;
    // The figures stay stored until PathToRegion collects them or another call discards them.
    impl->pathEnded = true;
    return true;
}

bool Dc::AbortPath() {
    // Works in either state, open or ended, and succeeds even when there is no path.
    impl->pathOpen = false;
    impl->pathEnded = false;
    impl->path.clear();
    return true;
}

bool Dc::PathOpen() const {
    return impl->pathOpen;
}

ObjectHandle Dc::PathToRegion() {
    return PathToRegion(impl->DeviceRect());
}

ObjectHandle Dc::PathToRegion(const Rect& guard) {
    // A path still open is refused and kept, so EndPath has to come first.
    if (!impl->pathEnded) {
        return 0;
    }
    std::vector<std::vector<PointF>> contours;
    for (Impl::Figure& figure : impl->path) {
        // The points are moved, not copied, as the path is emptied right after; a second call
        // therefore returns 0.
        contours.push_back(std::move(figure.points));
    }
    impl->path.clear();
    impl->pathEnded = false;
    ObjectRecord r;
    r.kind = ObjectKind::kRegion;
    // The fill mode in force now decides, not the one set while recording. All figures are scanned
    // together, so overlapping ones interact under that rule.
    r.region = ScanPolygons(
        contours, impl->fillMode == kFillWinding ? FillRule::kWinding : FillRule::kAlternate,
        guard);
    // The region becomes a separate object of the table, and the device keeps no reference to it.
    return AddObject(std::move(r));
}

} // namespace platform
