// Pixel sets as rows of half-open runs: the coverage of every drawn shape and the content of
// regions, with the set operations, erosion and the scan conversion of polygons and ellipses.
// Shapes are sampled at pixel centres: pixel (x, y) has its centre at (x + 0.5, y + 0.5).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/draw_types.h"

namespace platform {

struct Run {
    std::int32_t x0 = 0; // first pixel
    std::int32_t x1 = 0; // one past the last
    friend bool operator==(const Run&, const Run&) = default;
};

struct SpanRow {
    std::int32_t y = 0;
    std::vector<Run> runs; // sorted, disjoint, never touching, never empty
    friend bool operator==(const SpanRow&, const SpanRow&) = default;
};

enum class SetOp { kAnd, kOr, kDiff, kXor };

// Every set holds pixels within +-kSpanLimit only: rows are stored one by one.
constexpr std::int32_t kSpanLimit = 65536;

class SpanSet {
public:
    SpanSet() = default;
    // The pixels of rect within +-kSpanLimit; empty when right <= left or bottom <= top.
    static SpanSet FromRect(const Rect& rect);
    static SpanSet FromRect(const Rect& rect, const Rect& within); // cut to within as well

    const std::vector<SpanRow>& Rows() const { return rows; }
    bool Empty() const { return rows.empty(); }
    bool Contains(std::int32_t x, std::int32_t y) const;
    bool Intersects(const Rect& rect) const;
    Rect Bounds() const;             // (0, 0, 0, 0) when empty
    std::int64_t PixelCount() const; // number of pixels held
    int BandCount() const;           // rectangles of the banded form (runs of equal rows merged)
    bool IsRectangle() const;        // BandCount() == 1, found without building the bands
    std::vector<Rect> Rectangles() const; // the banded form, top to bottom, left to right

    // Appends a row below every row held so far; runs in any order, overlapping allowed.
    void AppendRow(std::int32_t y, std::vector<Run> runs);
    void Offset(std::int32_t dx, std::int32_t dy);

    static SpanSet Combine(const SpanSet& a, const SpanSet& b, SetOp op);
    SpanSet ClippedTo(const Rect& rect) const;
    // The pixels whose box of (2 w + 1) by (2 h + 1) pixels lies wholly in the set.
    SpanSet Eroded(int w, int h) const;

    friend bool operator==(const SpanSet& a, const SpanSet& b) { return a.rows == b.rows; }

private:
    friend class SpanBands;
    void LearnShape() const;
    std::vector<SpanRow> rows; // sorted by y, no empty row
    // Bounds and IsRectangle, worked out once for the rows held (a clip is asked for every
    // shape drawn through it); rows change only in AppendRow, which forgets them.
    mutable bool shapeKnown = false;
    mutable bool rectangle = false;
    mutable Rect bounds;
};

// A pixel set as bands of equal rows, for sets that change by rectangles (a window's update
// region): a rectangle is one band however tall, so its arithmetic does not go row by row.
// Adjacent bands differ, so the bands are the banded form of SpanSet::Rectangles.
class SpanBands {
public:
    struct Band {
        std::int32_t top = 0;
        std::int32_t bottom = 0; // one past the last row
        std::vector<Run> runs;   // as a SpanRow's
        friend bool operator==(const Band&, const Band&) = default;
    };

    SpanBands() = default;
    static SpanBands FromRect(const Rect& rect); // as SpanSet::FromRect
    static SpanBands FromSet(const SpanSet& set);
    SpanSet ToSet() const;

    bool Empty() const { return bands.empty(); }
    Rect Bounds() const; // (0, 0, 0, 0) when empty
    std::vector<Rect> Rectangles() const;
    const std::vector<Band>& Bands() const { return bands; }

    static SpanBands Combine(const SpanBands& a, const SpanBands& b, SetOp op);
    SpanBands ClippedTo(const Rect& rect) const;

    friend bool operator==(const SpanBands&, const SpanBands&) = default;

private:
    // Adds rows [top, bottom) below the bands held, joining the last band when the runs match.
    void Append(std::int32_t top, std::int32_t bottom, std::vector<Run> runs);
    std::vector<Band> bands; // sorted by top, disjoint, none empty, adjacent ones differ
};

// Points in continuous device coordinates (pixel corners at integers).
struct PointF {
    double x = 0.0;
    double y = 0.0;
};

enum class FillRule { kAlternate, kWinding };

// The pixels whose centres lie inside the contours (each closed implicitly), within guard.
// A centre on a left edge is inside, one on a right edge outside.
SpanSet ScanPolygons(const std::vector<std::vector<PointF>>& contours, FillRule rule,
                     const Rect& guard);

// The pixels whose centres lie in the closed ellipse of centre (cx, cy) and semi-axes a, b.
SpanSet ScanEllipse(double cx, double cy, double a, double b, const Rect& guard);
// The pixels of ScanEllipse with a 4-neighbour outside it: a closed, 8-connected outline.
SpanSet ScanEllipseOutline(double cx, double cy, double a, double b, const Rect& guard);

// The pixels of a line from pixel a to pixel b, b itself excluded, in drawing order; only
// pixels within guard are handed on. step is the index along the line from a (for dash
// rhythms), so clipped pixels keep their place. Coordinates may span the 32-bit range.
// The minor coordinate of step i is floor((2 i dMinor + n) / 2n) (rounded half up), n the
// major extent; WalkLinePixels takes any callable, inlined where the pixel loop is hot.
void WalkLine(Point a, Point b, const Rect& guard,
              const std::function<void(std::int32_t x, std::int32_t y, std::int64_t step)>& visit);

// The steps of a line's walk within a guard, worked out once: the first and last step inside
// the guard's major range, the minor coordinate's quotient and remainder at the first step
// (0 <= rest < span) and its increments, and whether every minor coordinate of those steps
// lies within the guard as well.
struct LineSteps {
    bool xMajor = true;
    std::int64_t first = 0; // first step; none when first > last
    std::int64_t last = -1;
    std::int64_t major0 = 0;
    std::int64_t minor0 = 0;
    int s = 1; // the major coordinate's direction
    std::int64_t quotient = 0;
    std::int64_t rest = 0;
    std::int64_t twice = 0; // 2 dMinor, added to rest at each step
    std::int64_t span = 0;  // 2n
    std::int64_t mMin = 0;  // the guard's minor range
    std::int64_t mMax = 0;
    bool minorInside = false;
};

inline LineSteps PlanLineSteps(Point a, Point b, const Rect& guard) {
    LineSteps p;
    const std::int64_t dx = static_cast<std::int64_t>(b.x) - a.x;
    const std::int64_t dy = static_cast<std::int64_t>(b.y) - a.y;
    p.xMajor = std::llabs(dx) >= std::llabs(dy);
    const bool xMajor = p.xMajor;
    const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (n == 0) {
        return p;
    }
    p.major0 = xMajor ? a.x : a.y;
    p.minor0 = xMajor ? a.y : a.x;
    const std::int64_t dMinor = xMajor ? dy : dx;
    p.s = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t gMin = xMajor ? guard.left : guard.top;
    const std::int64_t gMax = (xMajor ? guard.right : guard.bottom) - 1;
    p.mMin = xMajor ? guard.top : guard.left;
    p.mMax = (xMajor ? guard.bottom : guard.right) - 1;
    std::int64_t iFirst = p.s > 0 ? gMin - p.major0 : p.major0 - gMax;
    std::int64_t iLast = p.s > 0 ? gMax - p.major0 : p.major0 - gMin;
    iFirst = std::max<std::int64_t>(iFirst, 0);
    iLast = std::min<std::int64_t>(iLast, n - 1);
    p.first = iFirst;
    p.last = iLast;
    if (iFirst > iLast) {
        return p;
    }
    // The quotient and remainder (0 <= r < 2n) of the first step, in 128 bits: 2 i dMinor can
    // pass 64 bits when the coordinates span the 32-bit range. Each later step adds 2 dMinor
    // to the numerator, at most 2n in size, so one correction keeps the remainder in range.
    // Extents below 2^30 (every screen and page) keep 2 i dMinor within 64 bits.
    const bool narrow = n < (std::int64_t{1} << 30) && std::llabs(dMinor) < (std::int64_t{1} << 30);
    const auto floorDiv = [narrow](__int128 num, __int128 den, std::int64_t* remainder) {
        std::int64_t q = 0;
        std::int64_t r = 0;
        if (narrow) {
            const auto n64 = static_cast<std::int64_t>(num);
            const auto d64 = static_cast<std::int64_t>(den);
            q = n64 / d64;
            r = n64 % d64;
        } else {
            q = static_cast<std::int64_t>(num / den);
            r = static_cast<std::int64_t>(num % den);
        }
        if (r < 0) {
            r += static_cast<std::int64_t>(den);
            --q;
        }
        if (remainder != nullptr) {
            *remainder = r;
        }
        return q;
    };
    const __int128 den = static_cast<__int128>(2) * n;
    p.quotient = floorDiv(static_cast<__int128>(2 * iFirst) * dMinor + n, den, &p.rest);
    p.twice = 2 * dMinor;
    p.span = 2 * n;
    // The minor coordinate moves one way only, so when both ends lie within the guard every
    // pixel does and the walk need not ask.
    const std::int64_t firstMinor = p.minor0 + p.quotient;
    std::int64_t lastMinor = firstMinor;
    if (dMinor != 0 && iLast > iFirst) {
        lastMinor =
            p.minor0 + floorDiv(static_cast<__int128>(2 * iLast) * dMinor + n, den, nullptr);
    }
    p.minorInside =
        std::min(firstMinor, lastMinor) >= p.mMin && std::max(firstMinor, lastMinor) <= p.mMax;
    return p;
}

template <class Visit> void WalkLinePixels(Point a, Point b, const Rect& guard, Visit&& visit) {
    const auto clamp32 = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    LineSteps p = PlanLineSteps(a, b, guard);
    if (p.first > p.last) {
        return;
    }
    // the axis and the clip test chosen once, outside the loop
    const auto walk = [&](auto majorIsX, auto checkMinor) {
        for (std::int64_t i = p.first; i <= p.last; ++i) {
            const std::int64_t minor = p.minor0 + p.quotient;
            if (!decltype(checkMinor)::value || (minor >= p.mMin && minor <= p.mMax)) {
                const std::int64_t major = p.major0 + p.s * i;
                if constexpr (decltype(majorIsX)::value) {
                    visit(clamp32(major), clamp32(minor), i);
                } else {
                    visit(clamp32(minor), clamp32(major), i);
                }
            }
            p.rest += p.twice;
            if (p.rest >= p.span) {
                p.rest -= p.span;
                ++p.quotient;
            } else if (p.rest < 0) {
                p.rest += p.span;
                --p.quotient;
            }
        }
    };
    if (p.xMajor) {
        p.minorInside ? walk(std::true_type{}, std::false_type{})
                      : walk(std::true_type{}, std::true_type{});
    } else {
        p.minorInside ? walk(std::false_type{}, std::false_type{})
                      : walk(std::false_type{}, std::true_type{});
    }
}

// Collects pixels given one at a time into a set.
// Collects pixels given one at a time into a set; repeated pixels are merged as it goes, so
// memory stays bounded by the distinct pixels however many are given.
class PixelCollector {
public:
    void Add(std::int32_t x, std::int32_t y) {
        pixels.push_back({x, y});
        if (pixels.size() >= compactAt) {
            Compact();
        }
    }
    SpanSet Take();

private:
    void Compact();
    std::vector<Point> pixels;
    std::size_t compactAt = 1u << 16;
};

} // namespace platform
