// Pictures as vector output: the display list replayed onto Qt's SVG generator or any
// painter (PDF pages).
#include "platform/qt_picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "platform/object_table.h"
#include "platform/picture.h"
#include "platform/picture_records.h"
#include "platform/qt_dc.h"
#include "platform/qt_font.h"

namespace platform {
namespace {

using namespace picture_io;

// Replays a picture's records in order onto a QPainter, either one the caller supplies or one
// writing SVG into memory. ForEachRecord hands each payload to a VectorPlayer, whose Play method
// either updates the drawing state or draws with it. That state (created objects, selected pen,
// brush and font, colours, alignment, current position) lives in the player, while the clip lives
// in the painter. Later records depend on what earlier ones set, so none can be skipped or
// reordered. For SVG, the size is checked first and the painter must finish before the bytes are
// copied out.
constexpr double kThinnestLineMm = 0.15;
constexpr double kMmPerInch = 25.4;

// The rectangle of a record as a toolkit rectangle; empty when its sides are reversed or its
// size does not fit an int (a damaged record).
QRect QtRectOf(const Rect& r) {
    // Both sides are widened before subtracting: left -2000000000 and right 2000000000 give
    // 4000000000, which 32 bits cannot hold. The test below then turns it into an empty rectangle.
    const std::int64_t w = static_cast<std::int64_t>(r.right) - r.left;
    const std::int64_t h = static_cast<std::int64_t>(r.bottom) - r.top;
    if (w <= 0 || h <= 0 || w > INT_MAX || h > INT_MAX) {
        return {};
    }
    // QRect takes a width and a height, so the record's right and bottom edges stay exclusive:
    // left 10 and right 30 cover columns 10 to 29.
    return {r.left, r.top, static_cast<int>(w), static_cast<int>(h)};
}

// The display list replayed onto a QPainter (the SVG generator): vector elements, raster modes
// drawn as copy, the record's pens and brushes, text with face, pixel size and rotation.
class VectorPlayer {
public:
    VectorPlayer(QPainter& target, int ppiY) : p(target), ppi(ppiY) {
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    // Plays one record. Fields does no bounds checks, so the payload must already be long enough
    // for its type. Each case reads the fields in stored order, and a field that is not needed
    // still has to be read past when a needed one follows it.
    void Play(std::uint16_t type, const std::uint8_t* data, std::size_t size) {
        Fields f(data, size);
        switch (type) {
        case kRecCreatePen:
        case kRecCreateBrush:
        case kRecCreateFont:
            Create(type, f);
            break;
        case kRecSelectObject:
            Select(f.I());
            break;
        case kRecTextColour:
            text = f.U();
            break;
        case kRecBackColour:
            back = f.U();
            break;
        case kRecBackgroundMode:
            opaque = f.I() == kBackOpaque;
            break;
        case kRecMoveTo:
            position = f.P();
            break;
        case kRecFillMode:
            winding = f.I() == kFillWinding;
            break;
        case kRecArcDirection:
            clockwise = f.I() == kArcClockwise;
            break;
        case kRecTextAlign:
            align = f.U();
            break;
        case kRecLineTo: {
            const Point q = f.P();
            // Between the begin and end of a path, lines, shapes and text draw nothing. Fills,
            // single pixels, regions and images do not test inPath and are still drawn.
            if (!inPath) {
                Stroke();
                p.drawLine(QPoint(position.x, position.y), QPoint(q.x, q.y));
            }
            // The position moves inside a path too, so a line after the path starts from the right
            // point.
            position = q;
            break;
        }
        case kRecPolyline:
        case kRecPolygon: {
            QPolygon polygon;
            const std::uint32_t n = f.U();
            for (std::uint32_t i = 0; i < n; ++i) {
                const Point q = f.P();
                polygon << QPoint(q.x, q.y);
            }
            if (inPath) {
                break;
            }
            Stroke();
            if (type == kRecPolyline) {
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(polygon);
            } else {
                Fill();
                // The fill mode matters where sides cross: the middle of a five-pointed star drawn
                // in one stroke is filled with the winding rule and left open with the odd-even
                // rule.
                p.drawPolygon(polygon, winding ? Qt::WindingFill : Qt::OddEvenFill);
            }
            break;
        }
        case kRecRectangle:
        case kRecEllipse: {
            const QRectF r = Box(f.R());
            if (!inPath) {
                Stroke();
                Fill();
                if (type == kRecRectangle) {
                    p.drawRect(r);
                } else {
                    p.drawEllipse(r);
                }
            }
            break;
        }
        case kRecArc:
        case kRecPie: {
            const QRectF r = Box(f.R());
            const Point a = f.P();
            const Point b = f.P();
            if (inPath) {
                break;
            }
            int from = 0;
            int span = 0;
            Angles(r, a, b, &from, &span);
            Stroke();
            if (type == kRecArc) {
                p.drawArc(r, from, span);
            } else {
                Fill();
                p.drawPie(r, from, span);
            }
            break;
        }
        case kRecSetPixel: {
            const Point q = f.P();
            p.fillRect(QRect(q.x, q.y, 1, 1), QtColour(f.U()));
            break;
        }
        case kRecFillRect: {
            const Rect r = f.R();
            // The brush is the one the record refers to, not the selected one. A reference that
            // finds no brush gives NoBrush, and nothing is filled.
            p.fillRect(QtRectOf(r), BrushOf(ItemOf(f.I())));
            break;
        }
        case kRecText:
            Text(f);
            break;
        case kRecBeginPath:
            inPath = true;
            break;
        case kRecEndPath:
        case kRecAbortPath:
            inPath = false;
            break;
        case kRecSelectClip: {
            const std::uint32_t on = f.U();
            // The count is read while the arguments are evaluated, so f already stands at the
            // first rectangle when RegionOf starts.
            const QRegion region = RegionOf(f, f.U());
            p.setClipRegion(region, Qt::ReplaceClip);
            // This has to follow setClipRegion, which turns clipping on by itself. In the other
            // order, a record that switches the clip off would leave it on.
            p.setClipping(on != 0);
            break;
        }
        case kRecIntersectClip: {
            const Rect r = f.R();
            // With clipping off the rectangle becomes the whole clip; otherwise it can only narrow
            // the current one. A region left over from a clip that was switched off is therefore
            // not intersected.
            p.setClipRect(QtRectOf(r), p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            break;
        }
        case kRecFillRegion:
        case kRecFrameRegion: {
            // This local brush hides the member of the same name: fill and frame records carry
            // their own brush reference, while kRecPaintRegion below uses the selected brush.
            const QBrush brush = BrushOf(ItemOf(f.I()));
            if (type == kRecFrameRegion) {
                // Two fields are read past because the rectangle count comes after them.
                f.I();
                f.I();
            }
            QPainterPath path;
            path.addRegion(RegionOf(f, f.U()));
            p.fillPath(path, brush);
            break;
        }
        case kRecPaintRegion: {
            QPainterPath path;
            path.addRegion(RegionOf(f, f.U()));
            p.fillPath(path, BrushOf(brush));
            break;
        }
        case kRecTransfer: {
            const Rect d = f.R();
            const Rect s = f.R();
            // Read past, since the image's width and height come next.
            f.U();
            const int w = f.I();
            const int h = f.I();
            QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
                for (int x = 0; x < w; ++x) {
                    // Pixels are stored row by row from the top and used as they are, without
                    // QtColour. The top byte is set because Format_RGB32 expects 0xFF there:
                    // 0x00112233 becomes 0xFF112233.
                    line[x] = 0xFF000000u | f.U();
                }
            }
            p.drawImage(QtRectOf(d), image, QtRectOf(s));
            break;
        }
        default:
            break; // comments, raster modes, inversions and unknown types draw nothing here
        }
    }

private:
    // One created or stock object. The kind tells which of the three records holds meaningful
    // values; kNone marks a reference that found nothing.
    struct Item {
        ObjectKind kind = ObjectKind::kNone;
        PenRecord pen;
        BrushRecord brush;
        LogicalFont font;
    };

    // Adds an object to the list that later references index. Its number is its place in creation
    // order, counted from 0, and entries are not removed, so a number keeps its meaning for the
    // whole replay.
    void Create(std::uint16_t type, Fields& f) {
        Item o;
        f.U();
        if (type == kRecCreatePen) {
            o.kind = ObjectKind::kPen;
            o.pen.style = f.I();
            o.pen.width = f.I();
            o.pen.colour = f.U();
            const std::uint32_t flags = f.U();
            o.pen.geometric = (flags & 1) != 0;
            o.pen.patterned = (flags & 4) != 0;
            std::memcpy(o.pen.pattern.data(), f.Here(), 8);
            // Copying from Here does not advance the reader. Without the skip, the exact width
            // would be read from the pattern's bytes.
            f.Skip(8);
            // At this point 28 bytes are read: five fields of 4 and the pattern's 8. A 28-byte
            // record has nothing left and yields 0, while a 32-byte one holding 1536 yields 1536 /
            // 1024 = 1.5.
            o.pen.exactWidth = ExactPenWidth(f);
        } else if (type == kRecCreateBrush) {
            o.kind = ObjectKind::kBrush;
            const std::int32_t kind = f.I();
            // A kind other than 1, 2 or 3 becomes a solid brush.
            o.brush.kind = kind == 1   ? BrushRecord::kHollow
                           : kind == 2 ? BrushRecord::kHatch
                           : kind == 3 ? BrushRecord::kPattern
                                       : BrushRecord::kSolid;
            o.brush.colour = f.U();
            std::memcpy(o.brush.pattern.data(), f.Here(), 8);
        } else {
            o.kind = ObjectKind::kFont;
            o.font.height = f.I();
            o.font.width = f.I();
            o.font.escapement = f.I();
            o.font.orientation = f.I();
            o.font.weight = f.I();
            const std::uint8_t* b = f.Here();
            o.font.italic = b[0];
            o.font.underline = b[1];
            o.font.strikeOut = b[2];
            o.font.pitchAndFamily = b[7];
            std::memcpy(o.font.faceName.data(), b + 8, 32);
            // The name is copied as a fixed 32 bytes that may lack a terminator, so the last byte
            // is forced to zero and at most 31 bytes of name remain.
            o.font.faceName[31] = '\0';
        }
        objects.push_back(o);
    }

    // Resolves a reference: 0 and up index the created objects, negative values name stock objects
    // as -number - 1, so -1 is stock object 0 and -8 is 7. A reference that cannot be resolved
    // gives an Item of kind kNone.
    Item ItemOf(std::int32_t ref) const {
        if (ref >= 0) {
            return static_cast<std::size_t>(ref) < objects.size() ? objects[ref] : Item();
        }
        const ObjectRecord* r = FindObject(GetStockObject(-ref - 1));
        Item o;
        if (r != nullptr) {
            o.kind = r->kind;
            o.pen = r->pen;
            o.brush = r->brush;
            o.font = r->font;
        }
        return o;
    }

    // The object's own kind decides which selection it replaces. An unresolved reference changes
    // nothing, so the previous object stays selected.
    void Select(std::int32_t ref) {
        const Item o = ItemOf(ref);
        if (o.kind == ObjectKind::kPen) {
            pen = o;
        } else if (o.kind == ObjectKind::kBrush) {
            brush = o;
        } else if (o.kind == ObjectKind::kFont) {
            font = o;
        }
    }

    // Builds an 8 by 8 tile with one byte per row, the highest bit leftmost: 0x80 sets the first
    // column alone, 0xAA sets columns 0, 2, 4 and 6.
    QBrush PatternBrush(const Pattern& bits, Colour zero, Colour one) const {
        QImage tile(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool set = (bits[y] >> (7 - x)) & 1;
                tile.setPixel(x, y, QtColour(set ? one : zero).rgb());
            }
        }
        return QBrush(tile);
    }

    // Hatch and pattern brushes take the text and background colours in force when something is
    // drawn, not when the brush was selected, so the brush is rebuilt for each use.
    QBrush BrushOf(const Item& o) const {
        if (o.kind != ObjectKind::kBrush) {
            return Qt::NoBrush;
        }
        switch (o.brush.kind) {
        case BrushRecord::kSolid:
            return QBrush(QtColour(o.brush.colour));
        case BrushRecord::kHollow:
            return Qt::NoBrush;
        case BrushRecord::kHatch:
            return PatternBrush(o.brush.pattern, back, o.brush.colour);
        case BrushRecord::kPattern:
            // The colours run opposite to the hatch case: clear bits take the text colour and set
            // bits the background.
            return PatternBrush(o.brush.pattern, text, back);
        }
        return Qt::NoBrush;
    }

    // Puts the selected pen on the painter. Outline cases call it just before drawing, because
    // selecting a pen changes only the player's own state.
    void Stroke() {
        const PenRecord& r = pen.pen;
        if (pen.kind != ObjectKind::kPen || r.style == kPenNull) {
            p.setPen(Qt::NoPen);
            return;
        }
        // A one-pixel pen is the thinnest line the output draws, a width on the page rather
        // than one dot of the device; an exact width is drawn as it is.
        const double width = r.exactWidth > 0.0 ? r.exactWidth
                             : r.width <= 1     ? kThinnestLineMm * ppi / kMmPerInch
                                                : r.width;
        // At 600 pixels per inch a pen of width 0 or 1 without an exact width is drawn 0.15 * 600
        // / 25.4, about 3.54 units wide; a width of 5 stays 5.
        QPen q(r.patterned ? QBrush(PatternBrush(r.pattern, text, back))
                           : QBrush(QtColour(r.colour)),
               width);
        // Styles other than dash and dot are drawn solid. Qt measures dashes and dots in pen
        // widths, so they grow with the width chosen above.
        q.setStyle(r.style == kPenDash  ? Qt::DashLine
                   : r.style == kPenDot ? Qt::DotLine
                                        : Qt::SolidLine);
        q.setJoinStyle(r.geometric ? Qt::MiterJoin : Qt::RoundJoin);
        q.setCapStyle(r.geometric ? Qt::SquareCap : Qt::RoundCap);
        p.setPen(q);
    }

    void Fill() { p.setBrush(BrushOf(brush)); }

    static QRectF Box(const Rect& r) {
        // Unlike QtRectOf this keeps reversed sides: left 30 and right 10 give a width of -20. The
        // subtraction is done in double, so it cannot overflow an int.
        return QRectF(r.left, r.top, static_cast<double>(r.right) - r.left,
                      static_cast<double>(r.bottom) - r.top);
    }

    // Qt's arc angles are parametric on the ellipse, in sixteenths of a degree.
    void Angles(const QRectF& r, Point a, Point b, int* from, int* span) const {
        const QPointF c = r.center();
        const double ax = r.width() / 2.0;
        const double by = r.height() / 2.0;
        auto parametric = [&](Point q) {
            // The y difference is taken as centre minus point because y grows downwards while the
            // angles run counter-clockwise.
            const double radial = std::atan2(c.y() - q.y, q.x - c.x());
            // Turns the direction seen from the centre into the ellipse's parameter. In a box 200
            // by 100 a point at 45 degrees gives atan2(100 * sin, 50 * cos), about 63.4 degrees;
            // in a square box the angle is unchanged.
            return std::atan2(ax * std::sin(radial), by * std::cos(radial));
        };
        double s = parametric(a);
        double e = parametric(b);
        if (clockwise) {
            // Positive spans run counter-clockwise in Qt, so a clockwise arc from a to b is drawn
            // as the counter-clockwise one from b to a.
            std::swap(s, e);
        }
        double d = e - s;
        // Keeps the span above zero: from 90 to 0 degrees the difference of -90 becomes 270, or
        // 4320 sixteenths. Equal ends give a full turn of 5760.
        while (d <= 0) {
            d += 2 * std::numbers::pi;
        }
        *from = static_cast<int>(std::lround(s * 180 / std::numbers::pi * 16));
        *span = static_cast<int>(std::lround(d * 180 / std::numbers::pi * 16));
    }

    static QRegion RegionOf(Fields& f, std::uint32_t count) {
        QRegion region;
        for (std::uint32_t i = 0; i < count; ++i) {
            const Rect r = f.R();
            // Rectangles that QtRectOf finds empty add nothing, so a damaged one does not spoil
            // the rest of the region.
            region += QtRectOf(r);
        }
        return region;
    }

    void Text(Fields& f) {
        const Point at0 = f.P();
        const std::uint32_t n = f.U();
        // The text is stored with a byte count, so its length is passed on rather than searched
        // for a terminator.
        const std::string utf8(reinterpret_cast<const char*>(f.Here()), n);
        if (inPath) {
            return;
        }
        const LogicalFont record =
            font.kind == ObjectKind::kFont ? font.font : ItemOf(-kStockSystemFont - 1).font;
        const QFont q = RealiseFont(record, ppi);
        const QFontMetrics metrics(q);
        const QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const int width = metrics.horizontalAdvance(s);
        // With the update flag set, the point in the record is ignored and text continues from the
        // current position.
        const Point at = (align & kAlignUpdatePosition) != 0 ? position : at0;
        int x = 0;
        // The masked bits are compared as a whole, which keeps right-aligned and centred text
        // apart. For a width of 81, right alignment shifts by -81 and centring by -40.
        if ((align & kAlignCentre) == kAlignRight) {
            x = -width;
        } else if ((align & kAlignCentre) == kAlignCentre) {
            x = -width / 2;
        }
        // drawText places the baseline, so y is the baseline's offset from the reference point.
        // With ascent 12 and descent 3 it is 12 for top alignment, 0 for baseline and -3 for
        // bottom.
        int y = metrics.ascent();
        if ((align & kAlignBaseline) == kAlignBaseline) {
            y = 0;
        } else if ((align & kAlignBottom) == kAlignBottom) {
            y = -metrics.descent();
        }
        p.save();
        p.translate(at.x, at.y);
        // Escapement is in tenths of a degree counter-clockwise, while Qt turns clockwise for
        // positive angles, so 900 becomes -90. Translating first makes the text turn about its
        // reference point.
        p.rotate(-record.escapement / 10.0);
        if (opaque) {
            p.fillRect(QRect(x, y - metrics.ascent(), width, metrics.height()), QtColour(back));
        }
        p.setFont(q);
        p.setPen(QtColour(text));
        p.drawText(QPoint(x, y), s);
        p.restore();
        if ((align & kAlignUpdatePosition) != 0 && (align & kAlignCentre) != kAlignCentre) {
            // From position 100, text 40 wide leaves it at 140, or at 60 when right-aligned;
            // centred text does not move it.
            position.x += (align & kAlignCentre) == kAlignRight ? -width : width;
        }
    }

    QPainter& p;
    int ppi;
    std::vector<Item> objects;
    Item pen = ItemOf(-kStockBlackPen - 1);
    Item brush = ItemOf(-kStockWhiteBrush - 1);
    Item font = ItemOf(-kStockSystemFont - 1);
    // These values hold until a record changes them: black text on an opaque white background,
    // odd-even filling and counter-clockwise arcs.
    Colour text = 0;
    Colour back = MakeColour(255, 255, 255);
    bool opaque = true;
    bool winding = false;
    bool clockwise = false;
    bool inPath = false;
    std::uint32_t align = 0;
    Point position;
};

} // namespace

// Draws in the picture's own coordinates. Nothing is saved or restored around the replay, so the
// last pen, brush and clip stay on the caller's painter.
void PlayPictureVectors(const Picture& picture, QPainter& painter) {
    VectorPlayer player(painter, picture.PixelsPerInchY());
    ForEachRecord(picture.Bytes(), [&](std::uint16_t type, const std::uint8_t* data,
                                       std::size_t size) { player.Play(type, data, size); });
}

std::vector<std::uint8_t> PictureAsSvg(const Picture& picture) {
    const Rect b = picture.Bounds();
    const std::int64_t w = static_cast<std::int64_t>(b.right) - b.left;
    const std::int64_t h = static_cast<std::int64_t>(b.bottom) - b.top;
    // Emptiness is tested before any replay because ForEachRecord reads the header without
    // checking its length. The upper limit also makes the casts to int below exact.
    if (picture.Empty() || w <= 0 || h <= 0 || w > 1000000 || h > 1000000) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(picture.PixelsPerInchX());
    generator.setSize(QSize(static_cast<int>(w), static_cast<int>(h)));
    // The view box starts at the bounds' corner, so records need no shifting: bounds from -50 to
    // 150 give a box that starts at -50 and is 200 wide.
    generator.setViewBox(QRect(b.left, b.top, static_cast<int>(w), static_cast<int>(h)));
    generator.setTitle(QStringLiteral("Corvalind picture"));
    {
        // The inner scope ends the painter before bytes is read. The generator completes the
        // document when painting ends, so an earlier copy would be incomplete.
        QPainter painter(&generator);
        PlayPictureVectors(picture, painter);
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace platform
