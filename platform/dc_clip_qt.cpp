// Device contexts: painting regions, the clip, and pixel transfers.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/dc.h"
#include "platform/object_table.h"
#include "platform/qt_dc.h"
#include "platform/region.h"

namespace platform {
namespace {

// Paints regions, keeps the clip, and moves blocks of pixels between devices. The region calls
// look up a handle's span set, pick a paint source and leave clipping and raster modes to
// PaintCoverage. The clip is an optional span set in the device state: none means unclipped, while
// an empty one hides everything. BitBlt and StretchBlt first read the source into a PixelImage and
// then meet in DrawPixels, which combines it with the destination row by row inside the clip.
const SpanSet* RegionSet(ObjectHandle region) {
    const ObjectRecord* r = FindObject(region, ObjectKind::kRegion);
    return r == nullptr ? nullptr : &r->region;
}

std::int32_t KindOf(const SpanSet& set) {
    if (set.Empty()) {
        return kRegionNull;
    }
    return set.BandCount() == 1 ? kRegionSimple : kRegionComplex;
}

// The colour stays unset because kModeNot ignores the pen; the kind must still be set, as
// PaintCoverage skips a source of kind kNone.
PaintSource Inverter() {
    PaintSource s;
    s.kind = PaintSource::kSolid;
    return s;
}

// f(S, D) of a transfer operation; false for an operation not supported.
bool Transfer(std::uint32_t rop, std::uint32_t s, std::uint32_t d, std::uint32_t* out) {
    std::uint32_t r = 0;
    switch (rop) {
    case kOpBlackness:
        r = 0;
        break;
    case kOpNotSrcErase:
        // The complements also set the top byte, which the mask at the end removes: S 0xFF0000 and
        // D 0x0000FF give 0xFF00FF00, then 0x00FF00.
        r = ~(s | d);
        break;
    case kOpNotSrcCopy:
        r = ~s;
        break;
    case kOpSrcErase:
        r = s & ~d;
        break;
    case kOpDstInvert:
        r = ~d;
        break;
    case kOpSrcInvert:
        r = s ^ d;
        break;
    case kOpSrcAnd:
        r = s & d;
        break;
    case kOpMergePaint:
        r = ~s | d;
        break;
    case kOpSrcCopy:
        r = s;
        break;
    case kOpSrcPaint:
        r = s | d;
        break;
    case kOpWhiteness:
        r = 0xFFFFFFu;
        break;
    default:
        // The result is left unwritten. kOpPatCopy lands here too, so DrawPixels has to deal with
        // it before calling.
        return false;
    }
    *out = r & 0xFFFFFFu;
    return true;
}

} // namespace

bool Dc::FillRegion(ObjectHandle region, ObjectHandle brush) {
    const SpanSet* set = RegionSet(region);
    // The brush is checked here because BrushSource reports no error for an unknown one; it would
    // just paint nothing.
    if (set == nullptr || FindObject(brush, ObjectKind::kBrush) == nullptr) {
        return false;
    }
    PaintCoverage(State(), *set, BrushSource(State(), brush), kModeCopyPen);
    return true;
}

bool Dc::PaintRegion(ObjectHandle region) {
    const SpanSet* set = RegionSet(region);
    if (set == nullptr) {
        return false;
    }
    PaintCoverage(State(), *set, BrushSource(State(), State().brush), State().rasterMode);
    return true;
}

bool Dc::FrameRegion(ObjectHandle region, ObjectHandle brush, int width, int height) {
    const SpanSet* set = RegionSet(region);
    if (set == nullptr || FindObject(brush, ObjectKind::kBrush) == nullptr || width < 1 ||
        height < 1) {
        return false;
    }
    // For a 10 x 10 square and width and height 1, the erosion leaves the inner 8 x 8 pixels, so
    // the frame is a ring of 36 pixels.
    const SpanSet frame = SpanSet::Combine(*set, set->Eroded(width, height), SetOp::kDiff);
    PaintCoverage(State(), frame, BrushSource(State(), brush), kModeCopyPen);
    return true;
}

bool Dc::InvertRegion(ObjectHandle region) {
    const SpanSet* set = RegionSet(region);
    if (set == nullptr) {
        return false;
    }
    // Inverting is its own undo: the same call under the same clip restores the pixels.
    PaintCoverage(State(), *set, Inverter(), kModeNot);
    return true;
}

std::int32_t Dc::SelectClipRegion(ObjectHandle region) {
    if (region == 0) {
        State().clip.reset();
        return kRegionSimple;
    }
    const SpanSet* set = RegionSet(region);
    if (set == nullptr) {
        return kRegionError;
    }
    // The clip is stored as given and may reach beyond the device; it is cut to the device where
    // it is used.
    State().clip = *set;
    return KindOf(*set);
}

std::int32_t Dc::IntersectClipRect(const Rect& rect) {
    // Without a clip the device rectangle is the starting point. A rectangle that misses the old
    // clip leaves an empty clip, not an absent one, so nothing is drawn until the clip is replaced
    // or removed.
    State().clip = State().clip ? State().clip->ClippedTo(rect)
                                : SpanSet::FromRect(rect, State().DeviceRect());
    return KindOf(*State().clip);
}

int Dc::GetClipRegion(ObjectHandle region) const {
    ObjectRecord* r = FindObject(region, ObjectKind::kRegion);
    if (r == nullptr) {
        return -1;
    }
    // The caller's region keeps its old contents when there is no clip to copy.
    if (!State().clip) {
        return 0;
    }
    r->region = *State().clip;
    return 1;
}

std::int32_t Dc::GetClipBox(Rect* box) const {
    const Rect guard = DrawGuard(State());
    const SpanSet visible =
        State().clip ? State().clip->ClippedTo(State().DeviceRect()) : SpanSet::FromRect(guard);
    if (box != nullptr) {
        *box = visible.Bounds();
    }
    return KindOf(visible);
}

bool Dc::PtVisible(Point point) const {
    const Rect d = State().DeviceRect();
    if (point.x < d.left || point.y < d.top || point.x >= d.right || point.y >= d.bottom) {
        return false;
    }
    return !State().clip || State().clip->Contains(point.x, point.y);
}

bool Dc::RectVisible(const Rect& rect) const {
    const Rect d = State().DeviceRect();
    // The edges are cut half-open, so a rectangle that only touches the device's right edge gives
    // an empty cut and is not visible. An inverted rectangle fails the same test.
    const Rect cut{std::max(rect.left, d.left), std::max(rect.top, d.top),
                   std::min(rect.right, d.right), std::min(rect.bottom, d.bottom)};
    if (cut.right <= cut.left || cut.bottom <= cut.top) {
        return false;
    }
    return !State().clip || State().clip->Intersects(cut);
}

bool Dc::DrawPixels(const Rect& destination, const PixelImage& source, const Rect& sourceRect,
                    std::uint32_t rop) {
    // A pattern copy needs no source, so the source image and its rectangle are not examined.
    if (rop == kOpPatCopy) {
        return FillRect(destination, State().brush);
    }
    std::uint32_t probe = 0;
    // The extents are 64-bit because the difference of two 32-bit edges can need 33 bits.
    const std::int64_t dw = static_cast<std::int64_t>(destination.right) - destination.left;
    const std::int64_t dh = static_cast<std::int64_t>(destination.bottom) - destination.top;
    const std::int64_t sw = static_cast<std::int64_t>(sourceRect.right) - sourceRect.left;
    const std::int64_t sh = static_cast<std::int64_t>(sourceRect.bottom) - sourceRect.top;
    // The trial call only asks whether the operation is known, which lets the pixel loop ignore
    // the result. Positive extents also keep the divisions below from dividing by zero; mirrored
    // rectangles are refused.
    if (!Transfer(rop, 0, 0, &probe) || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 ||
        source.pixels.size() != static_cast<std::size_t>(source.width) * source.height) {
        return false;
    }
    Impl& dc = State();
    if (dc.image == nullptr) {
        return true;
    }
    SpanSet cover = SpanSet::FromRect(destination, dc.DeviceRect());
    if (dc.clip) {
        cover = SpanSet::Combine(cover, *dc.clip, SetOp::kAnd);
    }
    for (const SpanRow& row : cover.Rows()) {
        // Scaling rounds down: a source of 2 rows on 4 rows reads rows 0, 0, 1, 1.
        const std::int64_t sy = sourceRect.top + ((row.y - destination.top) * sh) / dh;
        auto* line = reinterpret_cast<std::uint32_t*>(dc.image->scanLine(row.y));
        for (const Run& r : row.runs) {
            if (rop == kOpSrcCopy && sw == dw && sy >= 0 && sy < source.height) {
                // A copy of the same width: the source row as it stands, white outside it.
                const std::uint32_t* from =
                    source.pixels.data() + static_cast<std::size_t>(sy) * source.width;
                const std::int64_t shift = static_cast<std::int64_t>(sourceRect.left) -
                                           destination.left; // the source column of x
                // The first column with a source pixel. With a source left of -3 and a destination
                // left of 10, shift is -13 and lo is 13, so columns 10 to 12 turn white.
                const std::int64_t lo = std::clamp<std::int64_t>(-shift, r.x0, r.x1);
                // Clamping from lo upwards keeps the three stretches, white, copied and white, in
                // order and covering the run exactly.
                const std::int64_t hi = std::clamp<std::int64_t>(source.width - shift, lo, r.x1);
                std::fill(line + r.x0, line + lo, 0xFFFFFFFFu);
                for (std::int64_t x = lo; x < hi; ++x) {
                    line[x] = 0xFF000000u | from[x + shift];
                }
                std::fill(line + hi, line + r.x1, 0xFFFFFFFFu);
                continue;
            }
            for (std::int32_t x = r.x0; x < r.x1; ++x) {
                const std::int64_t sx = sourceRect.left + ((x - destination.left) * sw) / dw;
                std::uint32_t s = 0xFFFFFFu;
                if (sx >= 0 && sy >= 0 && sx < source.width && sy < source.height) {
                    s = source.At(static_cast<int>(sx), static_cast<int>(sy)) & 0xFFFFFFu;
                }
                std::uint32_t out = 0;
                Transfer(rop, s, line[x] & 0xFFFFFFu, &out);
                line[x] = 0xFF000000u | out;
            }
        }
    }
    return true;
}

namespace {
// A monochrome source's pixels in the destination's text (black) and back (white) colours.
bool ReadSourcePixels(const Dc& destination, const Dc& source, PixelImage* pixels) {
    if (!source.ReadPixels(pixels)) {
        return false;
    }
    if (source.IsMonochrome()) {
        // Both colours belong to the destination and are resolved against it, not against the
        // source.
        const std::uint32_t fore =
            PixelWord(ResolvedColour(StateOf(destination), destination.TextColour()));
        const std::uint32_t back =
            PixelWord(ResolvedColour(StateOf(destination), destination.BackColour()));
        for (std::uint32_t& p : pixels->pixels) {
            p = MonochromeBit(p) ? back : fore;
        }
    }
    return true;
}
} // namespace

bool Dc::BitBlt(Point destination, int width, int height, const Dc& source, Point sourceAt,
                std::uint32_t rop) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    auto end = [](std::int32_t from, int size) { // saturating at the 32-bit range
        return static_cast<std::int32_t>(std::min<std::int64_t>(
            static_cast<std::int64_t>(from) + size, std::numeric_limits<std::int32_t>::max()));
    };
    const Rect to{destination.x, destination.y, end(destination.x, width),
                  end(destination.y, height)};
    Rect from{sourceAt.x, sourceAt.y, end(sourceAt.x, width), end(sourceAt.y, height)};
    // Only the part of a colour source that is copied is read (a window-sized source would
    // otherwise be copied whole for a small blit); reads outside it are white either way.
    const Rect inside{std::max(from.left, 0), std::max(from.top, 0),
                      std::min(from.right, source.Width()), std::min(from.bottom, source.Height())};
    // The source pixels are copied out before anything is written, so a device can be blitted onto
    // itself with overlapping rectangles.
    PixelImage pixels;
    if (!source.IsMonochrome() && inside.left < inside.right && inside.top < inside.bottom) {
        if (!source.ReadPixelRect(inside, &pixels)) {
            return false;
        }
        // The rectangle moves into the coordinates of the part read: columns 100..120 wholly
        // inside become 0..20, and a left of -5 stays -5, which still reads as white.
        from = {from.left - inside.left, from.top - inside.top, from.right - inside.left,
                from.bottom - inside.top};
    } else if (!ReadSourcePixels(*this, source, &pixels)) {
        return false;
    }
    return DrawPixels(to, pixels, from, rop);
}

bool Dc::StretchBlt(const Rect& destination, const Dc& source, const Rect& sourceRect,
                    std::uint32_t rop) {
    PixelImage pixels;
    if (!ReadSourcePixels(*this, source, &pixels)) {
        return false;
    }
    return DrawPixels(destination, pixels, sourceRect, rop);
}

} // namespace platform
