// Pixel sets as rows of half-open runs: the coverage of every drawn shape and the content of
// regions, with the set operations, erosion and the scan conversion of polygons and ellipses.
// Shapes are sampled at pixel centres: pixel (x, y) has its centre at (x + 0.5, y + 0.5).
#pragma once

#include <cstdint>
#include <functional>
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
    void LearnShape() const;
    std::vector<SpanRow> rows; // sorted by y, no empty row
    // Bounds and IsRectangle, worked out once for the rows held (a clip is asked for every
    // shape drawn through it); rows change only in AppendRow, which forgets them.
    mutable bool shapeKnown = false;
    mutable bool rectangle = false;
    mutable Rect bounds;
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
void WalkLine(Point a, Point b, const Rect& guard,
              const std::function<void(std::int32_t x, std::int32_t y, std::int64_t step)>& visit);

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
