// Pictures: the recorder, the checked reader, playback, enumeration, PNG and SVG forms.
#include "platform/picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>

#include "platform/font.h"
#include "platform/object_table.h"
#include "platform/picture_records.h"
#include "platform/qt_dc.h"
#include "platform/qt_font.h"
#include "platform/region.h"

namespace platform {
namespace {

using namespace picture_io;

// Little-endian writing and reading.
class Writer {
public:
    // Low byte first whatever the machine's own byte order: 0x0102 is stored as 02 01.
    void U16(std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
        }
    }
    // The cast keeps the two's complement bits, so -1 is stored as FF FF FF FF and reads back as
    // -1.
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void RectOf(const Rect& r) {
        I32(r.left);
        I32(r.top);
        I32(r.right);
        I32(r.bottom);
    }
    void PointOf(Point p) {
        I32(p.x);
        I32(p.y);
    }
    // n may be 0 with a null pointer, which AddComment relies on when it has no data to write.
    void Raw(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
    }
    std::vector<std::uint8_t> bytes;
};

// What the payload of each known type must hold: a fixed size, or a fixed part and a count
// (read at countAt) of items of itemSize bytes.
struct Layout {
    // Bytes before the counted items, the count itself included; for a record without a count, the
    // whole payload.
    std::size_t fixed = 0;
    int countAt = -1; // byte offset of the count, -1 for a fixed size
    std::size_t itemSize = 0;
};

// Members left out of the braces keep their defaults, so {20} means exactly 20 bytes, while {4, 0,
// 8} means a count at byte 0 and then items of 8 bytes: a polyline of 3 points must be 4 + 3 * 8 =
// 28 bytes. The sizes have to agree with what the recorder passes to Begin, since CheckRecord
// refuses any other length.
bool LayoutOf(std::uint16_t type, Layout* layout) {
    switch (type) {
    case kRecCreatePen:
        *layout = {kPenRecordSize};
        return true;
    case kRecCreateBrush:
        *layout = {20};
        return true;
    case kRecCreateFont:
        *layout = {64};
        return true;
    case kRecSelectObject:
    case kRecTextColour:
    case kRecBackColour:
    case kRecBackgroundMode:
    case kRecRasterMode:
    case kRecFillMode:
    case kRecArcDirection:
    case kRecTextAlign:
        *layout = {4};
        return true;
    case kRecMoveTo:
    case kRecBrushOrigin:
    case kRecLineTo:
        *layout = {8};
        return true;
    case kRecPolyline:
    case kRecPolygon:
        *layout = {4, 0, 8};
        return true;
    case kRecRectangle:
    case kRecEllipse:
    case kRecInvertRect:
    case kRecIntersectClip:
        *layout = {16};
        return true;
    case kRecArc:
    case kRecPie:
        *layout = {32};
        return true;
    case kRecSetPixel:
        *layout = {12};
        return true;
    case kRecFillRect:
        *layout = {20};
        return true;
    // The count sits behind the point, at byte 8, and counts UTF-8 bytes, not characters: a text
    // of 5 bytes makes a payload of 17.
    case kRecText:
        *layout = {12, 8, 1};
        return true;
    case kRecBeginPath:
    case kRecEndPath:
    case kRecAbortPath:
        *layout = {0};
        return true;
    case kRecSelectClip:
        *layout = {8, 4, 16};
        return true;
    case kRecFillRegion:
        *layout = {8, 4, 16};
        return true;
    case kRecPaintRegion:
    case kRecInvertRegion:
        *layout = {4, 0, 16};
        return true;
    // Brush reference, width and height come first, which puts the count at byte 12.
    case kRecFrameRegion:
        *layout = {16, 12, 16};
        return true;
    default:
        return false; // comments and transfers are checked on their own; others are unknown
    }
}

// ReadBytes skips types above this one without looking into them. A new record type therefore
// needs this raised as well as a layout and a case in Player::Play, or its payload would reach
// playback unchecked.
constexpr std::uint16_t kMaxKnownType = kRecTransfer;

// Checks one record's payload against its type; counts created objects.
int CheckRecord(std::uint16_t type, const std::uint8_t* data, std::size_t size,
                std::uint32_t* created) {
    // A reference of 0 or more must name an object created by an earlier record; a negative one is
    // turned into a stock number, -1 into 0 and -8 into 7. The negation is done in 64 bits because
    // the smallest int32 has no positive counterpart, and the limit of 64 keeps the cast back to
    // 32 bits exact.
    auto refOk = [&](std::int32_t ref) {
        if (ref >= 0) {
            return static_cast<std::uint32_t>(ref) < *created;
        }
        const std::int64_t stock = -static_cast<std::int64_t>(ref) - 1;
        return stock <= 64 && GetStockObject(static_cast<std::int32_t>(stock)) != 0;
    };
    if (type == kRecComment) {
        if (size < 8) {
            return kPictureBadRecord;
        }
        const std::int32_t kind = ReadI32(data);
        const std::int32_t length = ReadI32(data + 4);
        // Both values are 16-bit numbers stored sign-extended, so anything wider is malformed.
        // Enumeration later hands on just their low 16 bits and would lose the difference.
        if (kind < -32768 || kind > 32767 || length < -32768 || length > 32767) {
            return kPictureBadRecord;
        }
        // A negative length is allowed and stands for no data: length -5 needs a payload of
        // exactly 8 bytes, length 5 one of 13.
        return size == 8 + static_cast<std::size_t>(std::max(length, 0)) ? kPictureOk
                                                                         : kPictureBadRecord;
    }
    if (type == kRecTransfer) {
        if (size < 44) {
            return kPictureBadRecord;
        }
        const std::int32_t w = ReadI32(data + 36);
        const std::int32_t h = ReadI32(data + 40);
        if (w < 0 || h < 0) {
            return kPictureBadRecord;
        }
        // The product is formed in 64 bits. Even the two largest int32 values give less than 2^62,
        // so 44 + 4 * pixels still fits and cannot wrap round to match a small payload. A 3 x 2
        // image needs 44 + 24 = 68 bytes.
        const std::uint64_t pixels = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
        return size == 44 + 4 * pixels ? kPictureOk : kPictureBadRecord;
    }
    Layout layout;
    if (!LayoutOf(type, &layout)) {
        return kPictureOk; // unknown: skipped by its length
    }
    if (layout.countAt < 0) {
        // a pen of the first form has no exact width
        const bool shortPen = type == kRecCreatePen && size == kShortPenRecordSize;
        if (size != layout.fixed && !shortPen) {
            return kPictureBadRecord;
        }
    } else {
        if (size < layout.fixed) {
            return kPictureBadRecord;
        }
        // Widened to 64 bits so that a huge count times the item size cannot wrap and pass the
        // comparison. This check is also what bounds the memory that Player::Play later reserves
        // for points and rectangles.
        const std::uint64_t count = ReadU32(data + layout.countAt);
        if (size != layout.fixed + count * layout.itemSize) {
            return kPictureBadRecord;
        }
    }
    switch (type) {
    case kRecCreatePen:
    case kRecCreateBrush:
    case kRecCreateFont:
        // Create records must number their objects 0, 1, 2 and so on without gaps, because
        // playback ignores the stored index and finds objects by their position in the list.
        if (ReadU32(data) != *created) {
            return kPictureBadObject;
        }
        ++*created;
        break;
    case kRecSelectObject:
    case kRecFillRegion:
    case kRecFrameRegion:
        if (!refOk(ReadI32(data))) {
            return kPictureBadObject;
        }
        break;
    case kRecFillRect:
        // In this record the brush reference follows the 16 bytes of the rectangle, not the start
        // of the payload.
        if (!refOk(ReadI32(data + 16))) {
            return kPictureBadObject;
        }
        break;
    default:
        break;
    }
    return kPictureOk;
}

// Reads four int32 values at a header offset. A default-constructed Picture has no bytes at all,
// so the length is tested first and an empty rectangle comes back instead.
Rect HeaderRect(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    if (bytes.size() < kPictureHeaderSize) {
        return {};
    }
    return {ReadI32(bytes.data() + at), ReadI32(bytes.data() + at + 4),
            ReadI32(bytes.data() + at + 8), ReadI32(bytes.data() + at + 12)};
}

std::int32_t Round32(double v) {
    // Negative values are mirrored, rounded and mirrored back, which treats both directions alike:
    // 2.5 gives 3 and -2.5 gives -3, where floor(v + 0.5) alone would give -2.
    const double r = v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); // halves away from 0
    // Clamped while still a double, because converting a value outside the int32 range is
    // undefined behaviour.
    return static_cast<std::int32_t>(std::clamp(r, -2147483648.0, 2147483647.0));
}

// The frame stretched onto a rectangle.
struct Mapping {
    Rect from;
    Rect to;
    double sx = 1.0;
    double sy = 1.0;
    // Edges are subtracted as doubles, so a frame spanning most of the int32 range does not
    // overflow. A frame with no width or height takes scale 1 instead of dividing by zero and is
    // then merely shifted. A target whose right lies left of its left gives a negative scale and
    // mirrors the drawing.
    Mapping(const Rect& frame, const Rect& target) : from(frame), to(target) {
        const double fw = static_cast<double>(frame.right) - frame.left;
        const double fh = static_cast<double>(frame.bottom) - frame.top;
        sx = fw != 0.0 ? (static_cast<double>(target.right) - target.left) / fw : 1.0;
        sy = fh != 0.0 ? (static_cast<double>(target.bottom) - target.top) / fh : 1.0;
    }
    // The offset from the frame's corner is scaled and added to the target's corner. With a frame
    // from 0 to 100 and a target from 10 to 60 the scale is 0.5, and x = 30 lands on 10 + 15 = 25.
    Point Map(Point p) const {
        return {Round32(to.left + (static_cast<double>(p.x) - from.left) * sx),
                Round32(to.top + (static_cast<double>(p.y) - from.top) * sy)};
    }
    // Maps the corners rather than scaling the width, so two rectangles that share an edge still
    // share it after rounding and no gap opens between them.
    Rect Map(const Rect& r) const {
        const Point a = Map(Point{r.left, r.top});
        const Point b = Map(Point{r.right, r.bottom});
        return {a.x, a.y, b.x, b.y};
    }
};

struct PlayOptions {
    // Set for the PNG: raster mode records are then ignored and transfers are drawn as plain
    // copies.
    bool copyOnly = false;
};

void ReadRects(Fields* f, std::uint32_t count, std::vector<Rect>* rects) {
    rects->clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        rects->push_back(f->R());
    }
}

// Starts from an empty region and joins each mapped rectangle to it, deleting the single region
// after use. The caller owns the result; an empty list gives an empty region, not 0.
ObjectHandle RegionOfRects(const std::vector<Rect>& rects, const Mapping& m) {
    const ObjectHandle region = CreateRectRegion({0, 0, 0, 0});
    for (const Rect& r : rects) {
        const ObjectHandle one = CreateRectRegion(m.Map(r));
        CombineRegion(region, region, one, kRegionOr);
        DeleteObject(one);
    }
    return region;
}

// Plays checked records into a device; created objects live until the end of playback.
class Player {
public:
    Player(Dc& target, const Mapping& mapping, const PlayOptions& options)
        : dc(target), m(mapping), opts(options) {}
    // Stock objects are selected first so that none of the created ones is still in use by the
    // device when it is deleted. The caller's own pen, brush and font come back afterwards, from
    // StateGuard.
    ~Player() {
        dc.SelectObject(GetStockObject(kStockBlackPen));
        dc.SelectObject(GetStockObject(kStockWhiteBrush));
        dc.SelectObject(GetStockObject(kStockSystemFont));
        for (ObjectHandle h : created) {
            DeleteObject(h);
        }
    }

    // Each call appends exactly one handle, whatever the creation functions return, because later
    // records refer to objects by their position in created.
    void Create(std::uint16_t type, const std::uint8_t* data, std::size_t size) {
        Fields f(data, size);
        f.U();
        if (type == kRecCreatePen) {
            const std::int32_t style = f.I();
            std::int32_t width = f.I();
            const Colour colour = f.U();
            const std::uint32_t flags = f.U();
            Pattern pattern;
            std::memcpy(pattern.data(), f.Here(), 8);
            f.Skip(8);
            const double exact = ExactPenWidth(f);
            // Widths of 0 and 1 stay as they are, so thin lines stay thin at any size. Wider pens
            // follow the horizontal scale but do not vanish: width 3 at scale 0.1 rounds to 0 and
            // becomes 1.
            if (width > 1) {
                width = std::max(1, Round32(width * m.sx));
            }
            // The geometric flag wins over an exact width, and an exact width over the plain style
            // and width. The exact width is scaled without rounding, unlike the whole-number one.
            created.push_back(
                (flags & 1) != 0 ? CreateGeometricPen(width, (flags & 2) != 0,
                                                      (flags & 4) != 0 ? &pattern : nullptr, colour)
                : exact > 0.0    ? CreateExactPen(exact * m.sx, colour)
                                 : CreatePen(style, width, colour));
        } else if (type == kRecCreateBrush) {
            const std::int32_t kind = f.I();
            const Colour colour = f.U();
            Pattern pattern;
            std::memcpy(pattern.data(), f.Here(), 8);
            ObjectRecord r;
            r.kind = ObjectKind::kBrush;
            // Compared with the numbers of the byte form; any other value is drawn as a solid
            // brush. The recorder writes the enumerator's own number, so the BrushRecord kinds
            // must keep these values.
            r.brush.kind = kind == 1   ? BrushRecord::kHollow
                           : kind == 2 ? BrushRecord::kHatch
                           : kind == 3 ? BrushRecord::kPattern
                                       : BrushRecord::kSolid;
            r.brush.colour = colour;
            r.brush.pattern = pattern;
            created.push_back(AddObject(std::move(r)));
        } else {
            LogicalFont font;
            font.height = f.I();
            font.width = f.I();
            font.escapement = f.I();
            font.orientation = f.I();
            font.weight = f.I();
            const std::uint8_t* b = f.Here();
            font.italic = b[0];
            font.underline = b[1];
            font.strikeOut = b[2];
            font.charSet = b[3];
            font.outPrecision = b[4];
            font.clipPrecision = b[5];
            font.quality = b[6];
            font.pitchAndFamily = b[7];
            std::memcpy(font.faceName.data(), b + 8, 32);
            // The 32 face bytes come from the record and need not contain a zero, so the last one
            // is forced to end the name.
            font.faceName[31] = '\0';
            // Height follows the vertical scale and width the horizontal one, so text stretches
            // with the rest of the picture.
            font.height = Round32(font.height * m.sy);
            font.width = Round32(font.width * m.sx);
            created.push_back(CreateFontObject(font));
        }
    }

    // Undoes the numbering of ObjectRef: -1 is stock object 0. An index beyond the objects made so
    // far gives 0.
    ObjectHandle Ref(std::int32_t ref) const {
        if (ref < 0) {
            return GetStockObject(-ref - 1);
        }
        return static_cast<std::size_t>(ref) < created.size() ? created[ref] : 0;
    }

    // Reads each payload in the order in which the recorder wrote it. Positions go through the
    // mapping, while colours, modes and flags are passed on as stored.
    void Play(std::uint16_t type, const std::uint8_t* data, std::size_t size) {
        Fields f(data, size);
        std::vector<Rect> rects;
        switch (type) {
        case kRecCreatePen:
        case kRecCreateBrush:
        case kRecCreateFont:
            Create(type, data, size);
            break;
        case kRecSelectObject:
            dc.SelectObject(Ref(f.I()));
            break;
        case kRecTextColour:
            dc.SetTextColour(f.U());
            break;
        case kRecBackColour:
            dc.SetBackColour(f.U());
            break;
        case kRecBackgroundMode:
            dc.SetBackgroundMode(f.I());
            break;
        case kRecRasterMode: {
            const std::int32_t mode = f.I();
            // When the mode is skipped, the device keeps the copy mode that StateGuard set before
            // playback.
            if (!opts.copyOnly && dc.DrawsPixels()) {
                dc.SetRasterMode(mode);
            }
            break;
        }
        case kRecMoveTo:
            dc.MoveTo(m.Map(f.P()));
            break;
        case kRecBrushOrigin:
            // The origin is passed on unmapped, unlike the other points.
            dc.SetBrushOrigin(f.P());
            break;
        case kRecFillMode:
            dc.SetFillMode(f.I());
            break;
        case kRecArcDirection:
            dc.SetArcDirection(f.I());
            break;
        case kRecTextAlign:
            dc.SetTextAlign(f.U());
            break;
        case kRecLineTo:
            dc.LineTo(m.Map(f.P()));
            break;
        case kRecPolyline:
        case kRecPolygon: {
            // CheckRecord has already matched this count to the payload length, so reserve asks
            // for no more points than the record really holds.
            const std::uint32_t n = f.U();
            std::vector<Point> points;
            points.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) {
                points.push_back(m.Map(f.P()));
            }
            if (type == kRecPolyline) {
                dc.Polyline(points.data(), static_cast<int>(n));
            } else {
                dc.Polygon(points.data(), static_cast<int>(n));
            }
            break;
        }
        case kRecRectangle:
            dc.Rectangle(m.Map(f.R()));
            break;
        case kRecEllipse:
            dc.Ellipse(m.Map(f.R()));
            break;
        case kRecArc:
        case kRecPie: {
            const Rect r = m.Map(f.R());
            // Start and end are read in statements of their own because C++ leaves the order in
            // which call arguments are evaluated open; inside the call the two points could be
            // swapped.
            const Point a = m.Map(f.P());
            const Point b = m.Map(f.P());
            if (type == kRecArc) {
                dc.Arc(r, a, b);
            } else {
                dc.Pie(r, a, b);
            }
            break;
        }
        case kRecSetPixel: {
            // The point is read before the call for the same reason: the colour follows it in the
            // payload.
            const Point p = m.Map(f.P());
            dc.SetPixel(p, f.U());
            break;
        }
        case kRecFillRect: {
            const Rect r = m.Map(f.R());
            dc.FillRect(r, Ref(f.I()));
            break;
        }
        case kRecInvertRect:
            dc.InvertRect(m.Map(f.R()));
            break;
        case kRecText: {
            const Point p = m.Map(f.P());
            const std::uint32_t n = f.U();
            // The length is given explicitly because the stored bytes have no terminating zero.
            dc.TextOut(p, std::string(reinterpret_cast<const char*>(f.Here()), n));
            break;
        }
        case kRecBeginPath:
            dc.BeginPath();
            break;
        case kRecEndPath:
            dc.EndPath();
            break;
        case kRecAbortPath:
            dc.AbortPath();
            break;
        case kRecSelectClip: {
            const std::uint32_t on = f.U();
            ReadRects(&f, f.U(), &rects);
            // Flag 0 removes the clip. Flag 1 with no rectangles is something else: it selects an
            // empty region, which clips everything away.
            if (on == 0) {
                dc.SelectClipRegion(0);
            } else {
                OwnedObject region(RegionOfRects(rects, m));
                dc.SelectClipRegion(region.Get());
            }
            break;
        }
        case kRecIntersectClip:
            dc.IntersectClipRect(m.Map(f.R()));
            break;
        case kRecFillRegion: {
            const ObjectHandle brush = Ref(f.I());
            ReadRects(&f, f.U(), &rects);
            OwnedObject region(RegionOfRects(rects, m));
            dc.FillRegion(region.Get(), brush);
            break;
        }
        case kRecPaintRegion:
        case kRecInvertRegion: {
            ReadRects(&f, f.U(), &rects);
            OwnedObject region(RegionOfRects(rects, m));
            if (type == kRecPaintRegion) {
                dc.PaintRegion(region.Get());
            } else {
                dc.InvertRegion(region.Get());
            }
            break;
        }
        case kRecFrameRegion: {
            const ObjectHandle brush = Ref(f.I());
            // A frame keeps at least one pixel of thickness when the picture shrinks: width 1 at
            // scale 0.3 rounds to 0 and is raised to 1.
            const std::int32_t w = std::max(1, Round32(f.I() * m.sx));
            const std::int32_t h = std::max(1, Round32(f.I() * m.sy));
            ReadRects(&f, f.U(), &rects);
            OwnedObject region(RegionOfRects(rects, m));
            dc.FrameRegion(region.Get(), brush, w, h);
            break;
        }
        case kRecTransfer: {
            const Rect destination = m.Map(f.R());
            // The source rectangle counts pixels of the stored image, so it is left unmapped;
            // stretching comes from the mapped destination alone.
            const Rect source = f.R();
            const std::uint32_t op = f.U();
            PixelImage pixels;
            pixels.width = f.I();
            pixels.height = f.I();
            // CheckRecord has made sure that neither side is negative and that width times height
            // words are present, so the size is bounded by the record and the loop below fills
            // every pixel.
            pixels.pixels.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
            for (std::uint32_t& word : pixels.pixels) {
                word = f.U();
            }
            dc.DrawPixels(destination, pixels, source, opts.copyOnly ? kOpSrcCopy : op);
            break;
        }
        default:
            break; // comments and unknown types draw nothing
        }
    }

private:
    Dc& dc;
    // Held by value: PlayInto passes a temporary Mapping that is gone once the constructor call is
    // complete, so a reference here would dangle.
    Mapping m;
    PlayOptions opts;
    std::vector<ObjectHandle> created;
};

// The device's state around playback: saved, set to the defaults a recorder starts with,
// and restored at the end.
class StateGuard {
public:
    // Everything is read before the first setter runs, since the setters overwrite the values to
    // be kept. Playback then starts from fixed defaults, so modes the caller had set do not leak
    // into pictures that contain no record for them.
    explicit StateGuard(Dc& target) : dc(target) {
        pen = dc.CurrentObject(ObjectKind::kPen);
        brush = dc.CurrentObject(ObjectKind::kBrush);
        font = dc.CurrentObject(ObjectKind::kFont);
        text = dc.TextColour();
        back = dc.BackColour();
        background = dc.BackgroundMode();
        mode = dc.RasterMode();
        position = dc.CurrentPosition();
        origin = dc.BrushOrigin();
        fill = dc.FillMode();
        arc = dc.ArcDirection();
        align = dc.TextAlign();
        clip = CreateRectRegion({0, 0, 0, 0});
        // Remembers whether there was a clip at all, because the region in clip is empty both for
        // an empty clip and for none.
        hadClip = dc.GetClipRegion(clip) == 1;
        dc.SetTextColour(0);
        dc.SetBackColour(MakeColour(255, 255, 255));
        dc.SetBackgroundMode(kBackOpaque);
        dc.SetRasterMode(kModeCopyPen);
        dc.MoveTo({0, 0});
        dc.SetBrushOrigin({0, 0});
        dc.SetFillMode(kFillAlternate);
        dc.SetArcDirection(kArcCounterClockwise);
        dc.SetTextAlign(kAlignLeft | kAlignTop);
    }
    // The saved clip region is deleted last, after it has been selected back into the device. When
    // there was no clip before, 0 is selected, which removes any clip the picture left behind.
    ~StateGuard() {
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.SelectObject(font);
        dc.SetTextColour(text);
        dc.SetBackColour(back);
        dc.SetBackgroundMode(background);
        dc.SetRasterMode(mode);
        dc.MoveTo(position);
        dc.SetBrushOrigin(origin);
        dc.SetFillMode(fill);
        dc.SetArcDirection(arc);
        dc.SetTextAlign(align);
        dc.SelectClipRegion(hadClip ? clip : 0);
        DeleteObject(clip);
    }

private:
    Dc& dc;
    ObjectHandle pen, brush, font, clip;
    Colour text, back;
    std::int32_t background, mode, fill, arc;
    std::uint32_t align;
    Point position, origin;
    bool hadClip = false;
};

// Shared by plain playback, enumeration and the PNG form; a null callback plays every record. Only
// a rectangle with equal edges is refused: one with swapped edges is played mirrored.
bool PlayInto(const Picture& picture, Dc& device, const Rect& rect, const PlayOptions& options,
              const PictureRecordCallback* callback) {
    if (picture.Empty() || rect.right == rect.left || rect.bottom == rect.top) {
        return false;
    }
    // The guard must be declared before the player. Destructors run in reverse order, so the
    // player first lets go of its objects and deletes them, and the guard then puts the caller's
    // state back.
    StateGuard guard(device);
    Player player(device, Mapping(picture.Bounds(), rect), options);
    ForEachRecord(picture.Bytes(), [&](std::uint16_t type, const std::uint8_t* data,
                                       std::size_t size) {
        if (callback == nullptr) {
            player.Play(type, data, size);
            return;
        }
        PictureRecordView view;
        view.type = type;
        view.data = data;
        view.size = size;
        if (type == kRecComment) {
            // Taking the low 16 bits and casting undoes the sign extension: the stored 0xFFFFFFFF
            // gives -1 again. Reading 8 bytes here is possible because the reader refuses shorter
            // comments and the recorder writes none.
            view.commentKind = static_cast<std::int16_t>(ReadI32(data) & 0xFFFF);
            view.commentLength = static_cast<std::int16_t>(ReadI32(data + 4) & 0xFFFF);
            view.data = data + 8;
            view.size = size - 8;
            (*callback)(view);
            return;
        }
        const bool play = (*callback)(view);
        // If a refused create record were left out, every later index would point one object too
        // far.
        if (play || type == kRecCreatePen || type == kRecCreateBrush || type == kRecCreateFont) {
            player.Play(type, data, size); // objects are made either way, so indices hold
        }
    });
    return true;
}

} // namespace

// Picture.

Rect Picture::FrameMm100() const {
    return HeaderRect(bytes, 8);
}
Rect Picture::Bounds() const {
    return HeaderRect(bytes, 24);
}
int Picture::PixelsPerInchX() const {
    return bytes.size() < kPictureHeaderSize ? 0 : ReadI32(bytes.data() + 40);
}
int Picture::PixelsPerInchY() const {
    return bytes.size() < kPictureHeaderSize ? 0 : ReadI32(bytes.data() + 44);
}
std::uint32_t Picture::RecordCount() const {
    return bytes.size() < kPictureHeaderSize ? 0 : ReadU32(bytes.data() + 48);
}

// Works from the outside in: size limit, magic, version, header lengths, then each record in turn.
// Nothing is stored until all of it has passed.
int Picture::ReadBytes(const std::vector<std::uint8_t>& data) {
    if (data.size() > kPictureMaxBytes) {
        return kPictureTooLarge;
    }
    if (data.size() < kPictureHeaderSize || std::memcmp(data.data(), "CVPL", 4) != 0) {
        // Tells data that is cut off inside the header from data of another kind: 20 bytes
        // beginning with the magic are a bad length, 20 other bytes a bad magic.
        return data.size() >= 4 && std::memcmp(data.data(), "CVPL", 4) == 0 ? kPictureBadLength
                                                                            : kPictureBadMagic;
    }
    if (ReadU16(data.data() + 4) != 1 || ReadU16(data.data() + 6) != kPictureHeaderSize) {
        return kPictureBadVersion;
    }
    const std::uint32_t records = ReadU32(data.data() + 48);
    const std::uint32_t total = ReadU32(data.data() + 52);
    const std::uint32_t description = ReadU32(data.data() + 56);
    if (records > kPictureMaxRecords) {
        return kPictureTooLarge;
    }
    // The stored total must equal the data's size exactly, so trailing bytes are refused as well
    // as missing ones. The subtraction cannot wrap because at least a whole header is present
    // here.
    if (total != data.size() || description > data.size() - kPictureHeaderSize ||
        ReadU32(data.data() + 60) != 0) {
        return kPictureBadLength;
    }
    const std::int32_t ppiX = ReadI32(data.data() + 40);
    const std::int32_t ppiY = ReadI32(data.data() + 44);
    // The resolution must be positive, as both the recorder and the PNG's density work with it as
    // a real number of pixels per inch.
    if (ppiX < 1 || ppiY < 1 || ppiX > 100000 || ppiY > 100000) {
        return kPictureBadRecord;
    }
    std::size_t at = kPictureHeaderSize + description;
    std::uint32_t found = 0;
    std::uint32_t created = 0;
    while (at < data.size()) {
        // A record header takes 8 bytes, so a remainder of 1 to 7 bytes is an error and not an
        // end. This test also keeps the subtraction of 8 in the payload check below from wrapping.
        if (data.size() - at < 8 || ReadU16(data.data() + at + 2) != 0) {
            return kPictureBadLength;
        }
        const std::uint16_t type = ReadU16(data.data() + at);
        const std::size_t size = ReadU32(data.data() + at + 4);
        if (size > data.size() - at - 8) {
            return kPictureBadLength;
        }
        // Unknown types are counted too. Testing inside the loop stops at the first surplus
        // record; the test after the loop catches too few.
        if (++found > records) {
            return kPictureBadCount;
        }
        // Type 0 and types beyond the last known one are stepped over by their length, so pictures
        // with additional record types can still be read.
        if (type >= 1 && type <= kMaxKnownType) {
            const int status = CheckRecord(type, data.data() + at + 8, size, &created);
            if (status != kPictureOk) {
                return status;
            }
        }
        at += 8 + size;
    }
    if (found != records) {
        return kPictureBadCount;
    }
    // Reached only when every check has passed, so a refusal leaves the old picture untouched.
    // Playback depends on this: it takes counts and lengths from these bytes as already verified.
    bytes = data;
    return kPictureOk;
}

// Recorder.

struct PictureRecorder::Log {
    Writer records;
    std::uint32_t count = 0;
    // The size of this map is the next free index, so an entry may be added only together with a
    // create record, and none may be removed while recording.
    std::map<ObjectHandle, std::uint32_t> objects; // recorded objects and their indices
    bool haveFrame = false;
    Rect frame;
    bool haveMm = false;
    Rect frameMm;
    bool haveBounds = false;
    Rect bounds;
    // Once set, the recording methods append no more records, though calls still go on to the
    // device state.
    bool finished = false;
    int ppiX = 96;
    int ppiY = 96;

    // Writes the 8-byte record header with the payload size up front; it is not patched later. The
    // caller must append exactly size bytes next, since a reader finds the following record by
    // this number.
    void Begin(std::uint16_t type, std::size_t size) {
        records.U16(type);
        records.U16(0);
        records.U32(static_cast<std::uint32_t>(size));
        ++count;
    }
    void Touch(const Rect& r) {
        // Corners may come in any order, so they are sorted before the bounds are widened;
        // otherwise a rectangle drawn from right to left would shrink them.
        const Rect n{std::min(r.left, r.right), std::min(r.top, r.bottom),
                     std::max(r.left, r.right), std::max(r.top, r.bottom)};
        if (!haveBounds) {
            bounds = n;
            haveBounds = true;
            return;
        }
        bounds = {std::min(bounds.left, n.left), std::min(bounds.top, n.top),
                  std::max(bounds.right, n.right), std::max(bounds.bottom, n.bottom)};
    }
    void Touch(Point p) {
        // A point counts as a cell of one pixel: (5, 7) widens the bounds by {5, 7, 6, 8}, so a
        // single pixel does not give an empty frame. At the largest int32 the addition is left out
        // because it would overflow.
        Touch(Rect{p.x, p.y, p.x == std::numeric_limits<std::int32_t>::max() ? p.x : p.x + 1,
                   p.y == std::numeric_limits<std::int32_t>::max() ? p.y : p.y + 1});
    }
    // Begin must have been called with room for the count as well as 16 bytes for each rectangle.
    // It also widens the drawn bounds, which is why clip regions do not use it.
    void Rects(const std::vector<Rect>& rects) {
        records.U32(static_cast<std::uint32_t>(rects.size()));
        for (const Rect& r : rects) {
            records.RectOf(r);
            Touch(r);
        }
    }
};

namespace {

std::vector<Rect> RectsOfRegion(ObjectHandle region) {
    const ObjectRecord* r = FindObject(region, ObjectKind::kRegion);
    // A handle that is no region gives an empty list, which is also how a removed clip, region 0,
    // ends up with a count of 0.
    return r == nullptr ? std::vector<Rect>{} : r->region.Rectangles();
}

} // namespace

PictureRecorder::PictureRecorder(const Dc& reference, const Rect* framePixels,
                                 const Rect* frameMm100)
    : Dc(NewDeviceState(reference.Width(), reference.Height(), reference.PixelsPerInchX(),
                        reference.PixelsPerInchY(), kTechPicture)),
      log(std::make_unique<Log>()) {
    StartLog(reference, framePixels, frameMm100);
}

PictureRecorder::PictureRecorder()
    : Dc(NewDeviceState(1, 1, 96, 96, kTechPicture)), log(std::make_unique<Log>()) {
    // The log exists even when idle, so the other methods test finished and never a null pointer.
    log->finished = true;
}

PictureRecorder::~PictureRecorder() = default;

void PictureRecorder::StartLog(const Dc& reference, const Rect* framePixels,
                               const Rect* frameMm100) {
    // A fresh log drops records, object indices, bounds and the finished flag in one go. They have
    // to go together: an index kept from the old log would refer to a create record that the new
    // one does not contain.
    log = std::make_unique<Log>();
    Impl& state = StateOf(*this);
    state.widthMm = StateOf(reference).widthMm;
    state.heightMm = StateOf(reference).heightMm;
    // At least 1, because Finish divides by these values and ReadBytes refuses a resolution below
    // 1.
    log->ppiX = std::max(1, reference.PixelsPerInchX());
    log->ppiY = std::max(1, reference.PixelsPerInchY());
    if (framePixels != nullptr) {
        log->haveFrame = true;
        log->frame = *framePixels;
    }
    if (frameMm100 != nullptr) {
        log->haveMm = true;
        log->frameMm = *frameMm100;
    }
}

// The base class's SelectObject is called by its qualified name, as the override would write
// select records into the log that is about to be dropped.
void PictureRecorder::Restart(const Dc& reference, const Rect* framePixels,
                              const Rect* frameMm100) {
    // The state of a new device: stock objects, no clip, no path, default modes.
    Dc::SelectObject(GetStockObject(kStockBlackPen));
    Dc::SelectObject(GetStockObject(kStockWhiteBrush));
    Dc::SelectObject(GetStockObject(kStockSystemFont));
    Impl& state = StateOf(*this);
    // The start values come from a default-constructed Impl, so they are not repeated here. Each
    // field is copied by hand, though: a new piece of device state has to be added to this list or
    // it survives a restart.
    const Impl fresh;
    state.width = std::max(reference.Width(), 0);
    state.height = std::max(reference.Height(), 0);
    state.ppiX = reference.PixelsPerInchX();
    state.ppiY = reference.PixelsPerInchY();
    state.textColour = fresh.textColour;
    state.backColour = fresh.backColour;
    state.backgroundMode = fresh.backgroundMode;
    state.rasterMode = fresh.rasterMode;
    state.position = fresh.position;
    state.brushOrigin = fresh.brushOrigin;
    state.fillMode = fresh.fillMode;
    state.arcDirection = fresh.arcDirection;
    state.textAlign = fresh.textAlign;
    state.stretchMode = fresh.stretchMode;
    state.palette = 0;
    state.clip.reset();
    state.pathOpen = false;
    state.pathEnded = false;
    state.path.clear();
    state.figureOpen = false;
    // Also takes over the size in millimetres and turns recording on, even if the recorder was
    // idle or finished before.
    StartLog(reference, framePixels, frameMm100);
}

bool PictureRecorder::IsRecording() const {
    return !log->finished;
}

void PictureRecorder::AddComment(std::int16_t kind, std::int16_t length, const std::uint8_t* data) {
    if (log->finished) {
        return;
    }
    // Without data to copy the payload is just the two numbers. A positive length with null data
    // is then written as 0, since CheckRecord would refuse a length that the payload does not back
    // up; a negative length is kept as given.
    const std::size_t n = length > 0 && data != nullptr ? static_cast<std::size_t>(length) : 0;
    log->Begin(kRecComment, 8 + n);
    log->records.I32(kind);
    log->records.I32(n == 0 && length > 0 ? 0 : length);
    log->records.Raw(data, n);
}

Rect PictureRecorder::DrawnBounds() const {
    return log->haveBounds ? log->bounds : Rect{};
}

void PictureRecorder::SetFrame(const Rect& framePixels) {
    if (log->finished) {
        return;
    }
    log->haveFrame = true;
    log->frame = framePixels;
    // A size given in millimetres belonged to the old frame, so it is dropped and Finish derives a
    // new one.
    log->haveMm = false;
}

// Puts the header in front of the recorded bytes. The log is copied and not emptied, so a second
// call gives the same picture again.
Picture PictureRecorder::Finish() {
    log->finished = true;
    // A frame that was set wins over the bounds of what was drawn; with neither, the frame is
    // empty and PlayInto has only a shift to apply.
    const Rect frame = log->haveFrame ? log->frame : (log->haveBounds ? log->bounds : Rect{});
    Rect mm = log->frameMm;
    if (!log->haveMm) {
        auto toMm = [](std::int32_t v, int ppi) {
            // One inch is 2540 hundredths of a millimetre: 192 pixels at 96 per inch give 5080,
            // which is 50.8 mm. The product needs 64 bits, as it leaves the int32 range beyond
            // about 845000 pixels. The division cuts towards zero.
            return static_cast<std::int32_t>(static_cast<std::int64_t>(v) * 2540 / ppi);
        };
        mm = {toMm(frame.left, log->ppiX), toMm(frame.top, log->ppiY), toMm(frame.right, log->ppiX),
              toMm(frame.bottom, log->ppiY)};
    }
    static const char description[] = "Quennmark\0MetaFile\0"; // and the final zero
    // sizeof counts the terminator that the compiler adds to the literal, and that supplies the
    // final zero: 10 + 9 + 1 = 20 bytes, so the records start at byte 84.
    const std::size_t descriptionSize = sizeof(description);
    Writer w;
    w.Raw("CVPL", 4);
    w.U16(1);
    w.U16(kPictureHeaderSize);
    w.RectOf(mm);
    w.RectOf(frame);
    w.I32(log->ppiX);
    w.I32(log->ppiY);
    w.U32(log->count);
    w.U32(static_cast<std::uint32_t>(kPictureHeaderSize + descriptionSize +
                                     log->records.bytes.size()));
    w.U32(static_cast<std::uint32_t>(descriptionSize));
    w.U32(0);
    w.Raw(description, descriptionSize);
    w.Raw(log->records.bytes.data(), log->records.bytes.size());
    Picture picture;
    picture.bytes = std::move(w.bytes);
    return picture;
}

namespace {

// The reference of an object for the records: a stock number, or the index of the create
// record written for it at its first use. -1 when the handle is no pen, brush or font.
std::int64_t ObjectRef(PictureRecorder::Log& log, ObjectHandle object) {
    const std::int32_t stock = StockNumberOf(object);
    if (stock >= 0) {
        return -static_cast<std::int64_t>(stock) - 1;
    }
    const ObjectRecord* r = FindObject(object);
    if (r == nullptr) {
        return std::numeric_limits<std::int64_t>::min();
    }
    auto known = log.objects.find(object);
    if (known != log.objects.end()) {
        return known->second;
    }
    // Counts up with the create records and so yields the gapless numbering that CheckRecord
    // demands.
    const auto index = static_cast<std::uint32_t>(log.objects.size());
    Writer& w = log.records;
    switch (r->kind) {
    case ObjectKind::kPen:
        log.Begin(kRecCreatePen, kPenRecordSize);
        w.U32(index);
        w.I32(r->pen.style);
        w.I32(r->pen.width);
        w.U32(r->pen.colour);
        w.U32((r->pen.geometric ? 1u : 0u) | (r->pen.insideFrame ? 2u : 0u) |
              (r->pen.patterned ? 4u : 0u));
        w.Raw(r->pen.pattern.data(), 8);
        // Stored as a whole number of 1 / kExactWidthUnits, because payloads have no
        // floating-point fields. The values written in this case add up to 32 bytes, which
        // kPenRecordSize has to equal.
        w.I32(static_cast<std::int32_t>(std::lround(r->pen.exactWidth * kExactWidthUnits)));
        break;
    case ObjectKind::kBrush:
        log.Begin(kRecCreateBrush, 20);
        w.U32(index);
        w.I32(static_cast<std::int32_t>(r->brush.kind));
        w.U32(r->brush.colour);
        w.Raw(r->brush.pattern.data(), 8);
        break;
    case ObjectKind::kFont: {
        const LogicalFont& f = r->font;
        log.Begin(kRecCreateFont, 64);
        w.U32(index);
        w.I32(f.height);
        w.I32(f.width);
        w.I32(f.escapement);
        w.I32(f.orientation);
        w.I32(f.weight);
        const std::uint8_t b[8] = {f.italic,       f.underline,     f.strikeOut, f.charSet,
                                   f.outPrecision, f.clipPrecision, f.quality,   f.pitchAndFamily};
        w.Raw(b, 8);
        w.Raw(f.faceName.data(), 32);
        break;
    }
    // Other kinds, such as regions and palettes, leave before anything is written and before an
    // index is used up.
    default:
        return std::numeric_limits<std::int64_t>::min();
    }
    log.objects[object] = index;
    return index;
}

} // namespace

ObjectHandle PictureRecorder::SelectObject(ObjectHandle object) {
    // The base class decides first: 0 means the selection was refused, and a refused object must
    // not appear in the picture.
    const ObjectHandle previous = Dc::SelectObject(object);
    if (previous != 0 && !log->finished) {
        const std::int64_t ref = ObjectRef(*log, object);
        if (ref != std::numeric_limits<std::int64_t>::min()) {
            log->Begin(kRecSelectObject, 4);
            log->records.I32(static_cast<std::int32_t>(ref));
        }
    }
    return previous;
}

namespace {

// For the payloads of a single 4-byte value. Signed modes pass through as their bit pattern and
// are read back signed.
void OneValue(PictureRecorder::Log& log, std::uint16_t type, std::uint32_t value) {
    if (!log.finished) {
        log.Begin(type, 4);
        log.records.U32(value);
    }
}

// Records a mode the device took (previous, the mode it replaced, is not 0); returns previous.
std::int32_t AcceptedMode(PictureRecorder::Log& log, std::uint16_t type, std::int32_t mode,
                          std::int32_t previous) {
    // The device call is an argument of this function, so it has already run by now and its answer
    // decides whether a record is written. Refused modes leave no trace.
    if (previous != 0) {
        OneValue(log, type, static_cast<std::uint32_t>(mode));
    }
    return previous;
}

// Does not widen the bounds, since moving the position or the brush origin draws nothing; LineTo
// adds its two ends itself.
void OnePoint(PictureRecorder::Log& log, std::uint16_t type, Point p) {
    if (!log.finished) {
        log.Begin(type, 8);
        log.records.PointOf(p);
    }
}

void OneRect(PictureRecorder::Log& log, std::uint16_t type, const Rect& r) {
    if (!log.finished) {
        log.Begin(type, 16);
        log.records.RectOf(r);
        log.Touch(r);
    }
}

void Points(PictureRecorder::Log& log, std::uint16_t type, const Point* points, int count) {
    if (!log.finished) {
        log.Begin(type, 4 + 8 * static_cast<std::size_t>(count));
        log.records.U32(static_cast<std::uint32_t>(count));
        for (int i = 0; i < count; ++i) {
            log.records.PointOf(points[i]);
            log.Touch(points[i]);
        }
    }
}

// Only the rectangle widens the bounds. Start and end merely give directions and may lie far
// outside it.
void ArcRecord(PictureRecorder::Log& log, std::uint16_t type, const Rect& r, Point a, Point b) {
    if (!log.finished) {
        log.Begin(type, 32);
        log.records.RectOf(r);
        log.records.PointOf(a);
        log.records.PointOf(b);
        log.Touch(r);
    }
}

} // namespace

Colour PictureRecorder::SetTextColour(Colour colour) {
    OneValue(*log, kRecTextColour, colour);
    return Dc::SetTextColour(colour);
}
Colour PictureRecorder::SetBackColour(Colour colour) {
    OneValue(*log, kRecBackColour, colour);
    return Dc::SetBackColour(colour);
}
std::int32_t PictureRecorder::SetBackgroundMode(std::int32_t mode) {
    return AcceptedMode(*log, kRecBackgroundMode, mode, Dc::SetBackgroundMode(mode));
}
std::int32_t PictureRecorder::SetRasterMode(std::int32_t mode) {
    return AcceptedMode(*log, kRecRasterMode, mode, Dc::SetRasterMode(mode));
}
Point PictureRecorder::MoveTo(Point point) {
    OnePoint(*log, kRecMoveTo, point);
    return Dc::MoveTo(point);
}
Point PictureRecorder::SetBrushOrigin(Point origin) {
    OnePoint(*log, kRecBrushOrigin, origin);
    return Dc::SetBrushOrigin(origin);
}
std::int32_t PictureRecorder::SetFillMode(std::int32_t mode) {
    return AcceptedMode(*log, kRecFillMode, mode, Dc::SetFillMode(mode));
}
std::int32_t PictureRecorder::SetArcDirection(std::int32_t direction) {
    return AcceptedMode(*log, kRecArcDirection, direction, Dc::SetArcDirection(direction));
}
std::uint32_t PictureRecorder::SetTextAlign(std::uint32_t flags) {
    OneValue(*log, kRecTextAlign, flags);
    return Dc::SetTextAlign(flags);
}

bool PictureRecorder::LineTo(Point point) {
    // Fetched before the position moves: the start of the line belongs to the drawn bounds too,
    // and a preceding MoveTo did not add it.
    const Point from = CurrentPosition();
    OnePoint(*log, kRecLineTo, point);
    log->Touch(from);
    log->Touch(point);
    // With a path open the base class has to receive the line. Otherwise there is nothing to draw
    // on, and just the current position must advance to the end point.
    if (PathOpen()) {
        return Dc::LineTo(point);
    }
    Dc::MoveTo(point);
    return true;
}
bool PictureRecorder::Polyline(const Point* points, int count) {
    // Tested before recording, so a call that fails leaves no record and the unsigned count in the
    // payload cannot come from a negative number.
    if (points == nullptr || count < 2) {
        return false;
    }
    Points(*log, kRecPolyline, points, count);
    return Dc::Polyline(points, count);
}
bool PictureRecorder::Polygon(const Point* points, int count) {
    if (points == nullptr || count < 2) {
        return false;
    }
    Points(*log, kRecPolygon, points, count);
    return Dc::Polygon(points, count);
}
bool PictureRecorder::Rectangle(const Rect& rect) {
    OneRect(*log, kRecRectangle, rect);
    return Dc::Rectangle(rect);
}
bool PictureRecorder::Ellipse(const Rect& rect) {
    OneRect(*log, kRecEllipse, rect);
    return Dc::Ellipse(rect);
}
bool PictureRecorder::Arc(const Rect& rect, Point start, Point end) {
    ArcRecord(*log, kRecArc, rect, start, end);
    return Dc::Arc(rect, start, end);
}
bool PictureRecorder::Pie(const Rect& rect, Point start, Point end) {
    ArcRecord(*log, kRecPie, rect, start, end);
    return Dc::Pie(rect, start, end);
}
Colour PictureRecorder::SetPixel(Point point, Colour colour) {
    if (!log->finished) {
        log->Begin(kRecSetPixel, 12);
        log->records.PointOf(point);
        log->records.U32(colour);
        log->Touch(point);
    }
    // Answers the colour without its mode byte, whether or not anything was recorded.
    return colour & 0xFFFFFFu;
}
bool PictureRecorder::FillRect(const Rect& rect, ObjectHandle brush) {
    if (FindObject(brush, ObjectKind::kBrush) == nullptr) {
        return false;
    }
    if (!log->finished) {
        const std::int64_t ref = ObjectRef(*log, brush);
        log->Begin(kRecFillRect, 20);
        log->records.RectOf(rect);
        log->records.I32(static_cast<std::int32_t>(ref));
        log->Touch(rect);
    }
    return true;
}
bool PictureRecorder::InvertRect(const Rect& rect) {
    OneRect(*log, kRecInvertRect, rect);
    return true;
}
bool PictureRecorder::TextOut(Point point, const std::string& text) {
    if (!log->finished) {
        log->Begin(kRecText, 12 + text.size());
        log->records.PointOf(point);
        log->records.U32(static_cast<std::uint32_t>(text.size()));
        log->records.Raw(text.data(), text.size());
        int w = 0;
        int h = 0;
        GetTextExtent(text, &w, &h);
        // With this flag the text starts at the current position and the point is ignored, so the
        // bounds follow that position. It is read before the base class's TextOut has a chance to
        // move it.
        const Point at = (TextAlign() & kAlignUpdatePosition) != 0 ? CurrentPosition() : point;
        // The box reaches out equally to all sides because the alignment may put the text on any
        // side of its start: 80 x 16 at (100, 50) gives {20, -30, 180, 130}. It can be larger than
        // the text.
        const int reach = std::max(w, h);
        log->Touch(Rect{at.x - reach, at.y - reach, at.x + reach, at.y + reach});
    }
    return Dc::TextOut(point, text);
}
bool PictureRecorder::BeginPath() {
    if (!log->finished) {
        log->Begin(kRecBeginPath, 0);
    }
    return Dc::BeginPath();
}
bool PictureRecorder::EndPath() {
    if (!log->finished) {
        log->Begin(kRecEndPath, 0);
    }
    return Dc::EndPath();
}
bool PictureRecorder::AbortPath() {
    if (!log->finished) {
        log->Begin(kRecAbortPath, 0);
    }
    return Dc::AbortPath();
}
std::int32_t PictureRecorder::SelectClipRegion(ObjectHandle region) {
    const std::int32_t kind = Dc::SelectClipRegion(region);
    // Recorded only when the device took the region. The rectangles are written by hand and not
    // through Log::Rects, because a clip draws nothing and must not widen the bounds.
    if (kind != kRegionError && !log->finished) {
        const std::vector<Rect> rects = RectsOfRegion(region);
        log->Begin(kRecSelectClip, 8 + 16 * rects.size());
        // Needed to tell no clip from an empty one, as both have a count of 0.
        log->records.U32(region == 0 ? 0 : 1);
        log->records.U32(static_cast<std::uint32_t>(rects.size()));
        for (const Rect& r : rects) {
            log->records.RectOf(r);
        }
    }
    return kind;
}
std::int32_t PictureRecorder::IntersectClipRect(const Rect& rect) {
    if (!log->finished) {
        log->Begin(kRecIntersectClip, 16);
        log->records.RectOf(rect);
    }
    return Dc::IntersectClipRect(rect);
}
bool PictureRecorder::FillRegion(ObjectHandle region, ObjectHandle brush) {
    // Both handles are checked even when nothing is being recorded, so the answer does not depend
    // on the recording state.
    if (FindObject(region, ObjectKind::kRegion) == nullptr ||
        FindObject(brush, ObjectKind::kBrush) == nullptr) {
        return false;
    }
    if (!log->finished) {
        // Comes before Begin because it may write the brush's create record.
        const std::int64_t ref = ObjectRef(*log, brush);
        const std::vector<Rect> rects = RectsOfRegion(region);
        log->Begin(kRecFillRegion, 8 + 16 * rects.size());
        log->records.I32(static_cast<std::int32_t>(ref));
        log->Rects(rects);
    }
    return true;
}
bool PictureRecorder::PaintRegion(ObjectHandle region) {
    if (FindObject(region, ObjectKind::kRegion) == nullptr) {
        return false;
    }
    if (!log->finished) {
        const std::vector<Rect> rects = RectsOfRegion(region);
        log->Begin(kRecPaintRegion, 4 + 16 * rects.size());
        log->Rects(rects);
    }
    return true;
}
bool PictureRecorder::FrameRegion(ObjectHandle region, ObjectHandle brush, int width, int height) {
    if (FindObject(region, ObjectKind::kRegion) == nullptr ||
        FindObject(brush, ObjectKind::kBrush) == nullptr || width < 1 || height < 1) {
        return false;
    }
    if (!log->finished) {
        const std::int64_t ref = ObjectRef(*log, brush);
        const std::vector<Rect> rects = RectsOfRegion(region);
        log->Begin(kRecFrameRegion, 16 + 16 * rects.size());
        log->records.I32(static_cast<std::int32_t>(ref));
        log->records.I32(width);
        log->records.I32(height);
        log->Rects(rects);
    }
    return true;
}
bool PictureRecorder::InvertRegion(ObjectHandle region) {
    if (FindObject(region, ObjectKind::kRegion) == nullptr) {
        return false;
    }
    if (!log->finished) {
        const std::vector<Rect> rects = RectsOfRegion(region);
        log->Begin(kRecInvertRegion, 4 + 16 * rects.size());
        log->Rects(rects);
    }
    return true;
}
bool PictureRecorder::DrawPixels(const Rect& destination, const PixelImage& source,
                                 const Rect& sourceRect, std::uint32_t rop) {
    const std::int64_t w = static_cast<std::int64_t>(sourceRect.right) - sourceRect.left;
    const std::int64_t h = static_cast<std::int64_t>(sourceRect.bottom) - sourceRect.top;
    // Refuses empty or reversed rectangles and sources of more than 2^26 pixels, since each pixel
    // takes 4 bytes in the record.
    if (w <= 0 || h <= 0 || w * h > (1 << 26) || destination.right <= destination.left ||
        destination.bottom <= destination.top) {
        return false;
    }
    if (!log->finished) {
        // The source pixels the transfer reads, outside the source white.
        log->Begin(kRecTransfer, 44 + 4 * static_cast<std::size_t>(w * h));
        log->records.RectOf(destination);
        // Only the part being read is stored, so the source rectangle is rewritten to start at 0,
        // 0. A source of {10, 10, 14, 12} becomes {0, 0, 4, 2} with 8 pixels, a payload of 44 + 32
        // = 76 bytes.
        log->records.RectOf({0, 0, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)});
        log->records.U32(rop);
        log->records.I32(static_cast<std::int32_t>(w));
        log->records.I32(static_cast<std::int32_t>(h));
        for (std::int64_t y = 0; y < h; ++y) {
            for (std::int64_t x = 0; x < w; ++x) {
                const std::int64_t sx = sourceRect.left + x;
                const std::int64_t sy = sourceRect.top + y;
                std::uint32_t word = 0xFFFFFFu;
                // The source rectangle may reach beyond the image, and an image whose pixel count
                // does not match its size is not read at all; in both cases the word stays white,
                // so the payload still has its full length.
                if (sx >= 0 && sy >= 0 && sx < source.width && sy < source.height &&
                    source.pixels.size() ==
                        static_cast<std::size_t>(source.width) * source.height) {
                    word = source.At(static_cast<int>(sx), static_cast<int>(sy)) & 0xFFFFFFu;
                }
                log->records.U32(word);
            }
        }
        log->Touch(destination);
    }
    return true;
}

// Playback.

bool PlayPicture(const Picture& picture, Dc& device, const Rect& rect) {
    return PlayInto(picture, device, rect, PlayOptions{}, nullptr);
}

bool EnumeratePicture(const Picture& picture, Dc& device, const Rect& rect,
                      const PictureRecordCallback& callback) {
    // A non-null pointer selects the callback path even if the function inside is empty, and
    // calling an empty std::function throws, so the caller has to pass a real one.
    return PlayInto(picture, device, rect, PlayOptions{}, &callback);
}

namespace {

// PNG stores its numbers with the high byte first, the reverse of the picture's own byte form, so
// Writer cannot be used here.
void PutBigEndian(std::vector<std::uint8_t>* out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out->push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// One chunk: its length, its type and data, and the check over type and data.
void PutChunk(std::vector<std::uint8_t>* out, const char* type, const std::uint8_t* data,
              std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    // Taken after the length has been written, because the checksum covers the type and the data
    // but not the length.
    const std::size_t start = out->size();
    out->insert(out->end(), type, type + 4);
    out->insert(out->end(), data, data + size);
    PutBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0, out->data() + start, static_cast<uInt>(out->size() - start))));
}

// An opaque image as an 8-bit RGB PNG at ppi pixels per inch: a drawing of millions of
// pixels is copied while the user waits, so its unfiltered rows are deflated at zlib's
// fastest level, as runs.
std::vector<std::uint8_t> FastPng(const QImage& source, int ppi) {
    // The row loop reads each scan line as 32-bit QRgb values, which holds only for a 32-bit
    // format, so other images are converted first.
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const std::size_t w = static_cast<std::size_t>(image.width());
    const std::size_t h = static_cast<std::size_t>(image.height());
    // One filter byte and then three bytes for each pixel: 100 pixels make a row of 301.
    const std::size_t rowBytes = 1 + 3 * w;

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    PutBigEndian(&header, static_cast<std::uint32_t>(w));
    PutBigEndian(&header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, filtered, no interlace
    PutChunk(&out, "IHDR", header.data(), header.size());
    if (ppi > 0) {
        // PNG states density per metre, so 96 per inch becomes 96 / 0.0254, rounded to 3780.
        const auto perMetre = static_cast<std::uint32_t>(std::lround(ppi / 0.0254));
        std::vector<std::uint8_t> density;
        PutBigEndian(&density, perMetre);
        PutBigEndian(&density, perMetre);
        density.push_back(1); // per metre
        PutChunk(&out, "pHYs", density.data(), density.size());
    }

    z_stream z{};
    // runs only: the white between the lines, found at memory speed
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) {
        return {};
    }
    // deflateBound gives an upper limit for the compressed size, so the whole stream goes into one
    // buffer and the loop never has to stop and make room.
    std::vector<std::uint8_t> data(deflateBound(&z, static_cast<uLong>(rowBytes * h)));
    z.next_out = data.data();
    z.avail_out = static_cast<uInt>(data.size());
    std::vector<std::uint8_t> row(rowBytes);
    bool ok = true;
    for (std::size_t y = 0; y < h && ok; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
        std::uint8_t* p = row.data();
        *p++ = 0; // no filter: the white between the lines deflates to little
        for (std::size_t x = 0; x < w; ++x) {
            const QRgb c = in[x];
            p[0] = static_cast<std::uint8_t>(c >> 16);
            p[1] = static_cast<std::uint8_t>(c >> 8);
            p[2] = static_cast<std::uint8_t>(c);
            p += 3;
        }
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(rowBytes);
        // The last row ends the stream with Z_FINISH. Input left over after a call would mean that
        // a row was not fully taken in, so it counts as failure too.
        ok = deflate(&z, y + 1 == h ? Z_FINISH : Z_NO_FLUSH) != Z_STREAM_ERROR &&
             z.avail_in == 0;
    }
    // Without rows the loop never reaches Z_FINISH, so the empty stream is ended here.
    if (h == 0) {
        ok = deflate(&z, Z_FINISH) == Z_STREAM_END;
    }
    const std::size_t packed = data.size() - z.avail_out;
    // Runs before the result is tested, so zlib's state is freed on failure as well.
    deflateEnd(&z);
    if (!ok) {
        return {};
    }
    PutChunk(&out, "IDAT", data.data(), packed);
    PutChunk(&out, "IEND", nullptr, 0);
    return out;
}

} // namespace

std::vector<std::uint8_t> PictureAsPng(const Picture& picture) {
    const Rect b = picture.Bounds();
    const std::int64_t w = static_cast<std::int64_t>(b.right) - b.left;
    const std::int64_t h = static_cast<std::int64_t>(b.bottom) - b.top;
    // The sides are tested before the area, so the product stays at or below 2^30 when it is
    // computed. The area limit allows 4096 x 4096 pixels and keeps the raw rows near 50 MB, well
    // within the 32-bit counters used for zlib.
    if (picture.Empty() || w <= 0 || h <= 0 || w > 32768 || h > 32768 || w * h > (1 << 24)) {
        return {};
    }
    ImageDevice image(static_cast<int>(w), static_cast<int>(h), picture.PixelsPerInchX());
    PlayOptions options;
    options.copyOnly = true;
    // The target has the size of the bounds, so the mapping only shifts: bounds of {100, 50, 300,
    // 150} give an image of 200 x 100 with the point (100, 50) at its top left corner.
    PlayInto(picture, image, {0, 0, static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)},
             options, nullptr);
    return FastPng(*StateOf(image).image, picture.PixelsPerInchX());
}

} // namespace platform
