// Pixel sets, their set operations and the scan conversion of polygons, ellipses and lines.
#include "platform/spans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Held in 64 bits so that a sum made in 64 bits can be compared with the 32-bit limits before it
// is narrowed.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Saturates instead of wrapping. Offset relies on this: a run moved wholly past a limit gets two
// equal ends, which marks it as empty.
std::int32_t Clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp(v, kInt32Min, kInt32Max));
}

// The truth table of the set operations for one pixel. With both inputs false the result is false
// for all four, so the callers may skip places where neither side has pixels.
bool Keeps(SetOp op, bool inA, bool inB) {
    switch (op) {
    case SetOp::kAnd:
        return inA && inB;
    case SetOp::kOr:
        return inA || inB;
    case SetOp::kDiff:
        return inA && !inB;
    case SetOp::kXor:
        return inA != inB;
    }
    return false;
}

// Sorted, merged runs of any list of runs.
std::vector<Run> Normalised(std::vector<Run> runs) {
    // Empty and reversed runs go first, as the merge below would otherwise carry them into the
    // result as runs without pixels.
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Run& r) { return r.x1 <= r.x0; }),
               runs.end());
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.x0 < b.x0; });
    std::vector<Run> out;
    for (const Run& r : runs) {
        // Touching runs join as well as overlapping ones: {0,3} and {3,5} become {0,5}. The max
        // keeps a nested run from shortening its host, so {0,10} followed by {2,4} stays {0,10}.
        // One form per pixel set matters, since rows are compared elsewhere by their run lists.
        if (!out.empty() && r.x0 <= out.back().x1) {
            out.back().x1 = std::max(out.back().x1, r.x1);
        } else {
            out.push_back(r);
        }
    }
    return out;
}

// Cuts the axis at the ends of all runs; between two neighbouring edges membership cannot change,
// so testing the left edge settles the whole piece. {0,10} kDiff {4,6} gives edges 0, 4, 6, 10 and
// keeps {0,4} and {6,10}. Both lists must be sorted and free of overlaps, because the two indices
// only move forward.
std::vector<Run> CombineRuns(const std::vector<Run>& a, const std::vector<Run>& b, SetOp op) {
    std::vector<std::int32_t> edges;
    edges.reserve(2 * (a.size() + b.size()));
    for (const Run& r : a) {
        edges.push_back(r.x0);
        edges.push_back(r.x1);
    }
    for (const Run& r : b) {
        edges.push_back(r.x0);
        edges.push_back(r.x1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Run> out;
    std::size_t ia = 0;
    std::size_t ib = 0;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const std::int32_t x = edges[k];
        while (ia < a.size() && a[ia].x1 <= x) {
            ++ia;
        }
        while (ib < b.size() && b[ib].x1 <= x) {
            ++ib;
        }
        // The loops above stopped at the first run ending beyond x, so only its start is left to
        // test.
        const bool inA = ia < a.size() && a[ia].x0 <= x;
        const bool inB = ib < b.size() && b[ib].x0 <= x;
        if (Keeps(op, inA, inB)) {
            // Joins a kept piece to the one before it, so that an edge inside the result leaves no
            // seam: {0,5} kOr {3,8} is cut at 3 and 5 but comes out as {0,8}.
            if (!out.empty() && out.back().x1 == x) {
                out.back().x1 = edges[k + 1];
            } else {
                out.push_back({x, edges[k + 1]});
            }
        }
    }
    return out;
}

} // namespace

SpanSet SpanSet::FromRect(const Rect& rect) {
    return FromRect(rect, {-kSpanLimit, -kSpanLimit, kSpanLimit, kSpanLimit});
}

SpanSet SpanSet::FromRect(const Rect& rect, const Rect& within) {
    // The cut comes before the reserve because each scan line gets a row of its own, so the height
    // decides how much memory is used.
    const Rect r{std::max({rect.left, within.left, -kSpanLimit}),
                 std::max({rect.top, within.top, -kSpanLimit}),
                 std::min({rect.right, within.right, kSpanLimit}),
                 std::min({rect.bottom, within.bottom, kSpanLimit})};
    SpanSet set;
    if (r.right <= r.left || r.bottom <= r.top) {
        return set;
    }
    set.rows.reserve(static_cast<std::size_t>(r.bottom - r.top));
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
        set.rows.push_back({y, {{r.left, r.right}}});
    }
    return set;
}

// The binary search needs the rows in rising y. Runs are half open: {2,5} holds 2 but not 5.
bool SpanSet::Contains(std::int32_t x, std::int32_t y) const {
    auto row = std::lower_bound(rows.begin(), rows.end(), y,
                                [](const SpanRow& r, std::int32_t v) { return r.y < v; });
    // The search stops at the first row not above y, which may be a later one when y has no row.
    if (row == rows.end() || row->y != y) {
        return false;
    }
    return std::any_of(row->runs.begin(), row->runs.end(),
                       [x](const Run& r) { return r.x0 <= x && x < r.x1; });
}

// Both sides are half open, so contact alone is no overlap: a run {0,5} does not meet a rectangle
// whose left is 5.
bool SpanSet::Intersects(const Rect& rect) const {
    auto first = std::lower_bound(rows.begin(), rows.end(), rect.top,
                                  [](const SpanRow& r, std::int32_t v) { return r.y < v; });
    for (auto row = first; row != rows.end() && row->y < rect.bottom; ++row) {
        for (const Run& r : row->runs) {
            if (r.x0 < rect.right && rect.left < r.x1) {
                return true;
            }
        }
    }
    return false;
}

// Fills the cached bounds and rectangle flag that Bounds and IsRectangle read, so even those const
// calls may write to the object. Code that changes rows in place must clear shapeKnown, or both
// would go on answering for the old pixels.
void SpanSet::LearnShape() const {
    shapeKnown = true;
    rectangle = false;
    bounds = {};
    if (rows.empty()) {
        return;
    }
    Rect box{std::numeric_limits<std::int32_t>::max(), rows.front().y,
             std::numeric_limits<std::int32_t>::min(), rows.back().y + 1};
    for (const SpanRow& row : rows) {
        // Sorted runs put the leftmost pixel in the first run and the rightmost in the last. This
        // needs at least one run in each row, which is why rows without runs are not stored.
        box.left = std::min(box.left, row.runs.front().x0);
        box.right = std::max(box.right, row.runs.back().x1);
    }
    bounds = box;
    // A rectangle is one run repeated on rows without a gap; the loop stops at the first row that
    // differs.
    rectangle = rows.front().runs.size() == 1;
    for (std::size_t i = 1; rectangle && i < rows.size(); ++i) {
        rectangle = rows[i].y == rows[i - 1].y + 1 && rows[i].runs == rows.front().runs;
    }
}

Rect SpanSet::Bounds() const {
    if (!shapeKnown) {
        LearnShape();
    }
    return bounds;
}

std::int64_t SpanSet::PixelCount() const {
    std::int64_t count = 0;
    for (const SpanRow& row : rows) {
        for (const Run& r : row.runs) {
            // Widened before the subtraction, since the width of a run can exceed 32 bits when its
            // ends have opposite signs.
            count += static_cast<std::int64_t>(r.x1) - r.x0;
        }
    }
    return count;
}

// Gathers consecutive rows with equal runs into a band and gives one rectangle per run of the
// band. Rows 0 and 1 with {0,4} and {6,9}, then row 2 with {0,4}, give (0,0,4,2), (6,0,9,2) and
// (0,2,4,3).
std::vector<Rect> SpanSet::Rectangles() const {
    std::vector<Rect> out;
    std::size_t i = 0;
    while (i < rows.size()) {
        std::size_t j = i + 1;
        while (j < rows.size() && rows[j].y == rows[j - 1].y + 1 && rows[j].runs == rows[i].runs) {
            ++j;
        }
        for (const Run& r : rows[i].runs) {
            out.push_back({r.x0, rows[i].y, r.x1, rows[j - 1].y + 1});
        }
        i = j;
    }
    return out;
}

bool SpanSet::IsRectangle() const {
    if (!shapeKnown) {
        LearnShape();
    }
    return rectangle;
}

// Counts rectangles, so a band with two runs counts twice. The whole list is built for each call.
int SpanSet::BandCount() const {
    return static_cast<int>(Rectangles().size());
}

// Takes the runs in any order, overlapping or not. Calls with rising y simply append; a y at or
// above the last row costs a full Combine.
void SpanSet::AppendRow(std::int32_t y, std::vector<Run> runs) {
    std::vector<Run> normal = Normalised(std::move(runs));
    if (normal.empty()) {
        return;
    }
    // Appending here would break the rising order the searches depend on. The union puts the row
    // in its place, or joins it to the runs a row of the same y already has.
    if (!rows.empty() && rows.back().y >= y) {
        SpanSet one;
        one.rows.push_back({y, std::move(normal)});
        *this = Combine(*this, one, SetOp::kOr);
        return;
    }
    rows.push_back({y, std::move(normal)});
    shapeKnown = false;
}

void SpanSet::Offset(std::int32_t dx, std::int32_t dy) {
    // Pixels moved beyond the 32-bit range are dropped.
    SpanSet moved;
    for (const SpanRow& row : rows) {
        const std::int64_t y = static_cast<std::int64_t>(row.y) + dy;
        // The largest y allowed is one below the 32-bit maximum because the bottom edge, y + 1,
        // must fit as well.
        if (y < kInt32Min || y > kInt32Max - 1) {
            continue;
        }
        std::vector<Run> runs;
        for (const Run& r : row.runs) {
            // A run partly beyond the range is shortened, while one wholly beyond it collapses to
            // equal ends and is dropped by the test below.
            const std::int32_t x0 = Clamp32(static_cast<std::int64_t>(r.x0) + dx);
            const std::int32_t x1 = Clamp32(static_cast<std::int64_t>(r.x1) + dx);
            if (x0 < x1) {
                runs.push_back({x0, x1});
            }
        }
        if (!runs.empty()) {
            moved.rows.push_back({static_cast<std::int32_t>(y), std::move(runs)});
        }
    }
    *this = std::move(moved);
}

namespace {

// The first row at or below y from `from` on.
std::vector<SpanRow>::const_iterator RowAtOrBelow(const std::vector<SpanRow>& rows,
                                                  std::vector<SpanRow>::const_iterator from,
                                                  std::int32_t y) {
    return std::lower_bound(from, rows.end(), y,
                            [](const SpanRow& r, std::int32_t v) { return r.y < v; });
}

} // namespace

// Merges the two row lists from top to bottom. A y held by both sides is combined run by run, and
// a y held by one side goes through lone with the verdict of Keeps for that side alone.
SpanSet SpanSet::Combine(const SpanSet& a, const SpanSet& b, SetOp op) {
    SpanSet out;
    auto ia = a.rows.begin();
    auto ib = b.rows.begin();
    // A row that one side alone holds is kept whole or dropped whole; rows dropped in a row
    // are passed by a search (a small shape against a window-sized clip). False when nothing
    // more can be kept.
    const auto lone = [&out](auto& own, const std::vector<SpanRow>& ownRows, auto other,
                             const std::vector<SpanRow>& otherRows, bool keeps) {
        if (keeps) {
            // Both this and the search below advance the caller's iterator, which is passed by
            // reference.
            out.rows.push_back(*own++);
        } else if (other == otherRows.end()) {
            return false;
        } else {
            // Jumps to the first own row that could meet the other side. The callers come here
            // only with own above other, so this moves at least one row and the loop cannot stall.
            own = RowAtOrBelow(ownRows, own, other->y);
        }
        return true;
    };
    while (ia != a.rows.end() || ib != b.rows.end()) {
        if (ib == b.rows.end() || (ia != a.rows.end() && ia->y < ib->y)) {
            if (!lone(ia, a.rows, ib, b.rows, Keeps(op, true, false))) {
                // Ending early is right here: the other side has no rows left and the remaining
                // rows of this side would all be dropped, as with kAnd once b is used up.
                break;
            }
            continue;
        }
        if (ia == a.rows.end() || ib->y < ia->y) {
            if (!lone(ib, b.rows, ia, a.rows, Keeps(op, false, true))) {
                break;
            }
            continue;
        }
        std::vector<Run> runs;
        // Two single runs intersect with one max and one min, which spares the edge list that
        // CombineRuns would allocate.
        if (op == SetOp::kAnd && ia->runs.size() == 1 && ib->runs.size() == 1) {
            const Run cut{std::max(ia->runs[0].x0, ib->runs[0].x0),
                          std::min(ia->runs[0].x1, ib->runs[0].x1)};
            if (cut.x0 < cut.x1) {
                runs.push_back(cut);
            }
        } else {
            runs = CombineRuns(ia->runs, ib->runs, op);
        }
        // Rows that cancel out are left out, because LearnShape takes the first and last run of
        // each row without a check.
        if (!runs.empty()) {
            out.rows.push_back({ia->y, std::move(runs)});
        }
        ++ia;
        ++ib;
    }
    return out;
}

// Cutting keeps the order of rows and runs, so the result is built directly without sorting or
// merging again.
SpanSet SpanSet::ClippedTo(const Rect& rect) const {
    SpanSet out;
    for (auto row = RowAtOrBelow(rows, rows.begin(), rect.top);
         row != rows.end() && row->y < rect.bottom; ++row) {
        std::vector<Run> runs;
        for (const Run& r : row->runs) {
            const Run c{std::max(r.x0, rect.left), std::min(r.x1, rect.right)};
            if (c.x0 < c.x1) {
                runs.push_back(c);
            }
        }
        if (!runs.empty()) {
            out.rows.push_back({row->y, std::move(runs)});
        }
    }
    return out;
}

// Keeps a pixel when the box reaching w to each side and h up and down from it lies wholly in the
// set. Each run is first narrowed by w, then each row is intersected with its h neighbours on both
// sides. A 10 by 10 square at the origin with w = 2 and h = 1 leaves x 2..8 and y 1..9, ends
// excluded. Touching but unmerged runs would be narrowed at their seam too.
SpanSet SpanSet::Eroded(int w, int h) const {
    w = std::max(w, 0);
    h = std::max(h, 0);
    std::vector<SpanRow> narrowed;
    for (const SpanRow& row : rows) {
        std::vector<Run> runs;
        for (const Run& r : row.runs) {
            const std::int64_t x0 = static_cast<std::int64_t>(r.x0) + w;
            const std::int64_t x1 = static_cast<std::int64_t>(r.x1) - w;
            if (x0 < x1) {
                runs.push_back({static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)});
            }
        }
        narrowed.push_back({row.y, std::move(runs)}); // kept even when empty: holds the place
    }
    SpanSet out;
    for (std::size_t i = 0; i < narrowed.size(); ++i) {
        // Rows with fewer than h stored rows above or below cannot survive. The test also keeps
        // the indices i - h and i + h inside the list.
        if (i < static_cast<std::size_t>(h) || i + static_cast<std::size_t>(h) >= narrowed.size()) {
            continue;
        }
        const std::int64_t y = narrowed[i].y;
        // The y values rise strictly, so if the rows h places away are exactly h lines away, there
        // is no gap between them. With h = 1 and rows 5, 6, 8, row 6 fails because its next row is
        // 8.
        if (narrowed[i - h].y != y - h || narrowed[i + h].y != y + h) {
            continue; // a missing row within reach
        }
        std::vector<Run> runs = narrowed[i].runs;
        for (std::size_t k = i - h; k <= i + h && !runs.empty(); ++k) {
            runs = CombineRuns(runs, narrowed[k].runs, SetOp::kAnd);
        }
        if (!runs.empty()) {
            out.rows.push_back({narrowed[i].y, std::move(runs)});
        }
    }
    return out;
}

// Bands must arrive from top to bottom. One that continues the last with equal runs extends it:
// 0..1 and then 1..2 become 0..2. Empty runs or an empty height add nothing, so callers may pass
// the result of a cut unchecked.
void SpanBands::Append(std::int32_t top, std::int32_t bottom, std::vector<Run> runs) {
    if (runs.empty() || bottom <= top) {
        return;
    }
    if (!bands.empty() && bands.back().bottom == top && bands.back().runs == runs) {
        bands.back().bottom = bottom;
        return;
    }
    bands.push_back({top, bottom, std::move(runs)});
}

// Stores one band whatever the height, where SpanSet::FromRect stores a row for each line. An
// empty height is turned away by Append.
SpanBands SpanBands::FromRect(const Rect& rect) {
    const Rect r{std::max(rect.left, -kSpanLimit), std::max(rect.top, -kSpanLimit),
                 std::min(rect.right, kSpanLimit), std::min(rect.bottom, kSpanLimit)};
    SpanBands out;
    if (r.right > r.left) {
        out.Append(r.top, r.bottom, {{r.left, r.right}});
    }
    return out;
}

// Hands over one-line bands and leaves it to Append to grow them into taller ones.
SpanBands SpanBands::FromSet(const SpanSet& set) {
    SpanBands out;
    for (const SpanRow& row : set.Rows()) {
        out.Append(row.y, row.y + 1, row.runs);
    }
    return out;
}

// Writes rows directly, which is correct because the bands are in rising order and do not overlap.
SpanSet SpanBands::ToSet() const {
    SpanSet out;
    for (const Band& band : bands) {
        for (std::int32_t y = band.top; y < band.bottom; ++y) {
            out.rows.push_back({y, band.runs});
        }
    }
    return out;
}

Rect SpanBands::Bounds() const {
    if (bands.empty()) {
        return {};
    }
    // The vertical extent comes from the first and last band alone, but any band may reach
    // farthest sideways, so left and right start at opposite extremes and are narrowed over all of
    // them.
    Rect box{std::numeric_limits<std::int32_t>::max(), bands.front().top,
             std::numeric_limits<std::int32_t>::min(), bands.back().bottom};
    for (const Band& band : bands) {
        box.left = std::min(box.left, band.runs.front().x0);
        box.right = std::max(box.right, band.runs.back().x1);
    }
    return box;
}

std::vector<Rect> SpanBands::Rectangles() const {
    std::vector<Rect> out;
    for (const Band& band : bands) {
        for (const Run& r : band.runs) {
            out.push_back({r.x0, band.top, r.x1, band.bottom});
        }
    }
    return out;
}

// Works as CombineRuns does, but down the y axis: the edges cut both sides into slices and each
// slice is combined once. A band 0..10 kDiff a band 4..6 gives the slices 0..4, 4..6 and 6..10.
SpanBands SpanBands::Combine(const SpanBands& a, const SpanBands& b, SetOp op) {
    // The rows between consecutive band edges of either side are alike on both sides.
    std::vector<std::int32_t> edges;
    edges.reserve(2 * (a.bands.size() + b.bands.size()));
    for (const SpanBands* side : {&a, &b}) {
        for (const Band& band : side->bands) {
            edges.push_back(band.top);
            edges.push_back(band.bottom);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    static const std::vector<Run> kNone;
    // The runs of a side's rows from y on (its bands before y passed).
    const auto runsAt = [](const std::vector<Band>& bands, std::size_t& i,
                           std::int32_t y) -> const std::vector<Run>& {
        // The index is kept between calls, so y must not fall from one call to the next. The empty
        // list returned for a gap is static, so the reference stays valid after the return.
        while (i < bands.size() && bands[i].bottom <= y) {
            ++i;
        }
        return i < bands.size() && bands[i].top <= y ? bands[i].runs : kNone;
    };
    SpanBands out;
    std::size_t ia = 0;
    std::size_t ib = 0;
    for (std::size_t k = 0; k + 1 < edges.size(); ++k) {
        const std::vector<Run>& ra = runsAt(a.bands, ia, edges[k]);
        const std::vector<Run>& rb = runsAt(b.bands, ib, edges[k]);
        if (ra.empty() && rb.empty()) {
            continue;
        }
        // Append drops slices left empty and rejoins neighbours with equal runs, so an edge that
        // made no difference does not split the result.
        out.Append(edges[k], edges[k + 1], CombineRuns(ra, rb, op));
    }
    return out;
}

SpanBands SpanBands::ClippedTo(const Rect& rect) const {
    SpanBands out;
    for (const Band& band : bands) {
        std::vector<Run> runs;
        for (const Run& r : band.runs) {
            const Run c{std::max(r.x0, rect.left), std::min(r.x1, rect.right)};
            if (c.x0 < c.x1) {
                runs.push_back(c);
            }
        }
        // A band outside the rectangle gets a bottom at or above its top here, and Append ignores
        // it.
        out.Append(std::max(band.top, rect.top), std::min(band.bottom, rect.bottom),
                   std::move(runs));
    }
    return out;
}

namespace {

struct Edge {
    double x0, y0, x1, y1; // y0 < y1
    int dir;               // +1 downward in the contour's order, -1 upward
};

// First pixel whose centre is at or right of x, clamped near the guard.
std::int64_t FirstPixelFrom(double x, const Rect& guard) {
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    // The margin of one pixel keeps positions beyond the guard outside it, and the caller then
    // cuts them to its edge.
    const double lo = static_cast<double>(guard.left) - 1.0;
    const double hi = static_cast<double>(guard.right) + 1.0;
    // Pixel 2 has its centre at 2.5, so x = 2.5 gives 2 and x = 2.6 gives 3.
    return static_cast<std::int64_t>(std::ceil(std::clamp(x - 0.5, lo, hi)));
}

} // namespace

// Sweeps the rows from top to bottom, keeping the edges that cross the current row's centre line,
// and fills between their sorted crossings as the rule decides. Pixels count by their centres,
// with left and top borders included and right and bottom ones excluded, so shapes sharing an edge
// neither overlap nor leave a gap.
SpanSet ScanPolygons(const std::vector<std::vector<PointF>>& contours, FillRule rule,
                     const Rect& guard) {
    std::vector<Edge> edges;
    double ymin = std::numeric_limits<double>::infinity();
    double ymax = -ymin;
    for (const std::vector<PointF>& contour : contours) {
        const std::size_t n = contour.size();
        for (std::size_t i = 0; i < n && n >= 2; ++i) {
            const PointF& p = contour[i];
            // The modulo joins the last point to the first, so contours need not repeat their
            // starting point.
            const PointF& q = contour[(i + 1) % n];
            // A single infinite or NaN coordinate empties the whole result, including the contours
            // already read.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(q.x) ||
                !std::isfinite(q.y)) {
                return {};
            }
            // A level edge adds no crossing, and its zero height would be the divisor in the
            // crossing formula below.
            if (p.y == q.y) {
                continue;
            }
            // Edges are stored pointing down so that the sweep can treat them alike; dir keeps the
            // original direction for the winding count.
            if (p.y < q.y) {
                edges.push_back({p.x, p.y, q.x, q.y, 1});
            } else {
                edges.push_back({q.x, q.y, p.x, p.y, -1});
            }
            ymin = std::min({ymin, p.y, q.y});
            ymax = std::max({ymax, p.y, q.y});
        }
    }
    SpanSet out;
    // Without edges ymin is still infinite, so this return must come before it is converted to a
    // row number.
    if (edges.empty() || guard.right <= guard.left) {
        return out;
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    // The first row whose centre is at or below ymin; yEnd is excluded. From 1.5 to 3.5 this gives
    // rows 1 and 2, as the centre of row 3 lies exactly on the bottom border.
    const std::int64_t yFirst =
        std::max<std::int64_t>(guard.top, static_cast<std::int64_t>(std::ceil(ymin - 0.5)));
    const std::int64_t yEnd =
        std::min<std::int64_t>(guard.bottom, static_cast<std::int64_t>(std::ceil(ymax - 0.5)));
    std::vector<const Edge*> active;
    std::size_t next = 0;
    std::vector<std::pair<double, int>> crossings;
    for (std::int64_t y = yFirst; y < yEnd; ++y) {
        const double yc = static_cast<double>(y) + 0.5;
        // Relies on the sort by y0. When the guard starts below the shape's top, edges that
        // already ended enter here too and are removed just below.
        while (next < edges.size() && edges[next].y0 <= yc) {
            active.push_back(&edges[next]);
            ++next;
        }
        // An edge is active for y0 <= yc < y1, so a vertex exactly on the centre line, where one
        // edge ends and the next begins, is counted once.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [yc](const Edge* e) { return e->y1 <= yc; }),
                     active.end());
        crossings.clear();
        for (const Edge* e : active) {
            if (e->y0 <= yc) {
                const double x = e->x0 + (yc - e->y0) * (e->x1 - e->x0) / (e->y1 - e->y0);
                crossings.push_back({x, e->dir});
            }
        }
        std::sort(crossings.begin(), crossings.end());
        std::vector<Run> runs;
        int winding = 0;
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            // The count holds for the gap to the right of crossing k. Crossings at 1, 3, 5, 7 with
            // directions +1, +1, -1, -1 fill 1..3 and 5..7 under kAlternate, but all of 1..7 under
            // the winding count, in three pieces that AppendRow merges.
            winding += rule == FillRule::kAlternate ? 1 : crossings[k].second;
            const bool inside = rule == FillRule::kAlternate ? (winding % 2) != 0 : winding != 0;
            if (!inside) {
                continue;
            }
            // Both ends round by the same function, so two pieces meeting at one crossing share an
            // exact border.
            const std::int64_t x0 =
                std::max<std::int64_t>(FirstPixelFrom(crossings[k].first, guard), guard.left);
            const std::int64_t x1 =
                std::min<std::int64_t>(FirstPixelFrom(crossings[k + 1].first, guard), guard.right);
            if (x0 < x1) {
                runs.push_back({static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)});
            }
        }
        out.AppendRow(static_cast<std::int32_t>(y), std::move(runs));
    }
    return out;
}

namespace {

// The closed run [x0, x1] of the ellipse's row, false when the row misses it.
bool EllipseRow(double cx, double cy, double a, double b, std::int64_t y, std::int64_t* x0,
                std::int64_t* x1) {
    const double dy = static_cast<double>(y) + 0.5 - cy;
    // Beyond the radius the root below would be taken of a negative number.
    if (std::fabs(dy) > b) {
        return false;
    }
    // Half the chord at the row's centre. For centre 5,5 and radii 5, row 0 has dy = -4.5 and hw
    // about 2.18, giving pixels 3 to 6.
    const double hw = (a / b) * std::sqrt((b - dy) * (b + dy));
    *x0 = static_cast<std::int64_t>(std::ceil(cx - hw - 0.5));
    *x1 = static_cast<std::int64_t>(std::floor(cx + hw - 0.5));
    // Near the tip the chord can pass between two pixel centres; the row then counts as missed.
    return *x0 <= *x1;
}

std::int64_t FirstEllipseRow(double cy, double b) {
    return static_cast<std::int64_t>(std::ceil(cy - b - 0.5));
}

// Unlike the row ends in ScanPolygons, this last row is included. With cy and b both 5 the rows
// run from 0 to 9.
std::int64_t LastEllipseRow(double cy, double b) {
    return static_cast<std::int64_t>(std::floor(cy + b - 0.5));
}

// Zero radii must be refused because EllipseRow divides by b, and values that are not finite could
// not be converted to row numbers.
bool ValidEllipse(double cx, double cy, double a, double b) {
    return std::isfinite(cx) && std::isfinite(cy) && std::isfinite(a) && std::isfinite(b) &&
           a > 0.0 && b > 0.0;
}

// Here x1 is excluded, whereas EllipseRow returns its last pixel included, so callers pass x1 + 1.
void AppendClamped(std::vector<Run>* runs, std::int64_t x0, std::int64_t x1, const Rect& guard) {
    x0 = std::max<std::int64_t>(x0, guard.left);
    x1 = std::min<std::int64_t>(x1, guard.right);
    if (x0 < x1) {
        runs->push_back({static_cast<std::int32_t>(x0), static_cast<std::int32_t>(x1)});
    }
}

// The rows of an ellipse inside the guard, each row's runs from rowRuns(y, x0, x1) with
// [x0, x1] the row's pixels inside the ellipse.
template <typename RowRuns>
SpanSet ScanEllipseRows(double cx, double cy, double a, double b, const Rect& guard,
                        RowRuns rowRuns) {
    SpanSet out;
    if (!ValidEllipse(cx, cy, a, b)) {
        return out;
    }
    const std::int64_t yFirst = std::max<std::int64_t>(guard.top, FirstEllipseRow(cy, b));
    const std::int64_t yLast = std::min<std::int64_t>(guard.bottom - 1, LastEllipseRow(cy, b));
    for (std::int64_t y = yFirst; y <= yLast; ++y) {
        std::int64_t x0 = 0;
        std::int64_t x1 = 0;
        if (EllipseRow(cx, cy, a, b, y, &x0, &x1)) {
            // The callback gets the row's ends before any cut by the guard. The outline needs the
            // true ends, or the guard's edge would be drawn as part of the ring.
            out.AppendRow(static_cast<std::int32_t>(y), rowRuns(y, x0, x1));
        }
    }
    return out;
}

} // namespace

SpanSet ScanEllipse(double cx, double cy, double a, double b, const Rect& guard) {
    const auto whole = [&](std::int64_t, std::int64_t x0, std::int64_t x1) {
        std::vector<Run> runs;
        AppendClamped(&runs, x0, x1 + 1, guard);
        return runs;
    };
    return ScanEllipseRows(cx, cy, a, b, guard, whole);
}

SpanSet ScanEllipseOutline(double cx, double cy, double a, double b, const Rect& guard) {
    const auto ring = [&](std::int64_t y, std::int64_t x0, std::int64_t x1) {
        // Interior: pixels whose left, right, upper and lower neighbours are all inside.
        std::int64_t i0 = x0 + 1;
        std::int64_t i1 = x1 - 1;
        std::int64_t u0 = 0, u1 = -1, d0 = 0, d1 = -1;
        // A row with no ellipse row above or below has no interior, so it is drawn whole: setting
        // i1 below i0 selects that branch.
        if (!EllipseRow(cx, cy, a, b, y - 1, &u0, &u1) ||
            !EllipseRow(cx, cy, a, b, y + 1, &d0, &d1)) {
            i1 = i0 - 1;
        } else {
            // The interior is what this row, less its end pixels, shares with the rows above and
            // below. For centre 5,5 and radii 5, row 1 spans 1 to 8, row 0 spans 3 to 6 and row 2
            // spans 1 to 8, so the interior is 3 to 6 and pixels 1, 2, 7 and 8 are drawn.
            i0 = std::max({i0, u0, d0});
            i1 = std::min({i1, u1, d1});
        }
        std::vector<Run> runs;
        if (i0 > i1) {
            AppendClamped(&runs, x0, x1 + 1, guard);
        } else {
            AppendClamped(&runs, x0, i0, guard);
            AppendClamped(&runs, i1 + 1, x1 + 1, guard);
        }
        return runs;
    };
    return ScanEllipseRows(cx, cy, a, b, guard, ring);
}

void WalkLine(Point a, Point b, const Rect& guard,
              const std::function<void(std::int32_t x, std::int32_t y, std::int64_t step)>& visit) {
    WalkLinePixels(a, b, guard, visit);
}

// Sorting by y and then x brings equal points together, as unique requires, and leaves the order
// Take builds its runs from.
void PixelCollector::Compact() {
    std::sort(pixels.begin(), pixels.end(),
              [](const Point& p, const Point& q) { return p.y != q.y ? p.y < q.y : p.x < q.x; });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    // The threshold does not fall and is at least twice what survived, so distinct points do not
    // cause a sort at each small addition. A threshold of 1000 with 800 points left becomes 1600.
    compactAt = std::max<std::size_t>(compactAt, 2 * pixels.size());
}

// Turns the collected points into a set and empties the collector. Compact must run first: with
// points sorted and unique, each either extends the last run or starts a new one, so x values 3,
// 4, 5, 9 give {3,6} and {9,10}.
SpanSet PixelCollector::Take() {
    Compact();
    SpanSet out;
    std::size_t i = 0;
    while (i < pixels.size()) {
        const std::int32_t y = pixels[i].y;
        std::vector<Run> runs;
        while (i < pixels.size() && pixels[i].y == y) {
            if (!runs.empty() && runs.back().x1 == pixels[i].x) {
                ++runs.back().x1;
            } else {
                runs.push_back({pixels[i].x, pixels[i].x + 1});
            }
            ++i;
        }
        // The y values rise here, so AppendRow takes its cheap path.
        out.AppendRow(y, std::move(runs));
    }
    pixels.clear();
    return out;
}

} // namespace platform
