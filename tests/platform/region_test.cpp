// Regions and paths: hit tests, combining, framing, and one pixel rule for fills and regions.
#include "platform/region.h"
#include "platform/spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/dc.h"
#include "tests/support/pixels.h"

namespace {

using platform::MakeColour;
using platform::ObjectHandle;
using platform::PixelImage;
using platform::Point;
using platform::Rect;
using platform::Region;
using testsupport::CountColour;

// Pixel values as read back from an image. A fresh device reads as white, so counting black pixels
// counts what was drawn.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A square (0, 0, 20, 20) with the hole (5, 5, 15, 15).
Region SquareWithHole() {
    Region ring(Rect{0, 0, 20, 20});
    Region hole(Rect{5, 5, 15, 15});
    // The target is also the first source, which CombineRegion must allow. The hole's own region
    // is no longer needed afterwards and goes away with the local.
    platform::CombineRegion(ring.Get(), ring.Get(), hole.Get(), platform::kRegionDiff);
    return ring;
}

TEST(Region, HitTestsOfASquareWithAHole) {
    const Region ring = SquareWithHole();
    struct Case {
        Point p;
        bool inside;
    };
    // Right and bottom edges are outside, for the square and the hole alike. So (19, 19) is in and
    // (20, 20) is out, while (14, 14) is still in the hole and (15, 15) is back in the ring.
    const Case cases[] = {{{0, 0}, true},  {{19, 19}, true},  {{20, 20}, false}, {{20, 5}, false},
                          {{5, 5}, false}, {{14, 14}, false}, {{15, 15}, true},  {{4, 10}, true},
                          {{10, 4}, true}, {{-1, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << ", " << c.p.y);
        EXPECT_EQ(platform::RegionContainsPoint(ring.Get(), c.p), c.inside);
    }
    // This rectangle lies within the bounding box but wholly in the hole, so a test against the
    // box alone would answer wrongly. The next one reaches column and row 15 and touches the ring.
    EXPECT_FALSE(platform::RegionIntersectsRect(ring.Get(), {6, 6, 14, 14}));
    EXPECT_TRUE(platform::RegionIntersectsRect(ring.Get(), {13, 13, 16, 16}));
    Rect box;
    EXPECT_EQ(platform::RegionBox(ring.Get(), &box), platform::kRegionComplex);
    EXPECT_EQ(box, (Rect{0, 0, 20, 20}));
    // A header of 32 bytes and 16 for a rectangle: one across the top, two beside the hole, one
    // across the bottom, 96 bytes in all.
    EXPECT_EQ(platform::RegionDataSize(ring.Get()), 32 + 16 * 4); // bands: 1 + 2 + 1
    EXPECT_EQ(platform::OffsetRegion(ring.Get(), 100, -3), platform::kRegionComplex);
    EXPECT_TRUE(platform::RegionContainsPoint(ring.Get(), {100, -3}));
    // The hole moves along with the outline: its corner (5, 5) is now at (105, 2).
    EXPECT_FALSE(platform::RegionContainsPoint(ring.Get(), {105, 2}));
}

TEST(Region, CombineTable) {
    struct Case {
        const char* name;
        std::int32_t op;
        std::vector<Rect> expected; // disjoint rectangles of the result
        // The kind follows from the shape of the result: one rectangle is simple, and the two
        // pieces left by xor are complex.
        std::int32_t kind;
    };
    // a = (0, 0, 10, 10), b = (5, 0, 15, 10)
    const Case cases[] = {
        {"and", platform::kRegionAnd, {{5, 0, 10, 10}}, platform::kRegionSimple},
        {"or", platform::kRegionOr, {{0, 0, 15, 10}}, platform::kRegionSimple},
        {"xor", platform::kRegionXor, {{0, 0, 5, 10}, {10, 0, 15, 10}}, platform::kRegionComplex},
        {"diff", platform::kRegionDiff, {{0, 0, 5, 10}}, platform::kRegionSimple},
        {"copy", platform::kRegionCopy, {{0, 0, 10, 10}}, platform::kRegionSimple},
    };
    for (const Case& c : cases) {
        // The result may be written over either source, so an operation must not read a source it
        // has already overwritten. The regions are built afresh on each round because the round
        // before may have changed them.
        for (int target = 0; target < 3; ++target) {
            SCOPED_TRACE(testing::Message() << c.name << " into "
                                            << (target == 0   ? "a third"
                                                : target == 1 ? "a"
                                                              : "b"));
            Region a(Rect{0, 0, 10, 10});
            Region b(Rect{5, 0, 15, 10});
            Region third(Rect{50, 50, 60, 60});
            const ObjectHandle into = target == 0 ? third.Get() : target == 1 ? a.Get() : b.Get();
            EXPECT_EQ(platform::CombineRegion(into, a.Get(), b.Get(), c.op), c.kind);
            // The expected region is the union of the listed rectangles, so a row of the table
            // needs at least one; an empty result could not be written this way.
            Region expected(c.expected[0]);
            for (std::size_t i = 1; i < c.expected.size(); ++i) {
                Region more(c.expected[i]);
                platform::CombineRegion(expected.Get(), expected.Get(), more.Get(),
                                        platform::kRegionOr);
            }
            EXPECT_TRUE(platform::EqualRegions(into, expected.Get()));
        }
    }
    Region a(Rect{0, 0, 10, 10});
    // An unknown operation and a handle that names no region both give the error kind. The target
    // keeps its old contents, as the check for a simple region after them shows.
    EXPECT_EQ(platform::CombineRegion(a.Get(), a.Get(), a.Get(), 9), platform::kRegionError);
    EXPECT_EQ(platform::CombineRegion(a.Get(), a.Get(), 0xDEADBEEF, 1), platform::kRegionError);
    EXPECT_EQ(platform::RegionKindOf(a.Get()), platform::kRegionSimple);
    // An empty rectangle is accepted and makes the region empty; it is not a failure.
    EXPECT_TRUE(platform::SetRegionToRect(a.Get(), {0, 0, 0, 0}));
    EXPECT_EQ(platform::RegionKindOf(a.Get()), platform::kRegionNull);
}

TEST(Region, FrameFillAndInvertOnADevice) {
    struct Case {
        int w, h, pixels;
    };
    // A border w wide and h high of a 10 x 10 square: 100 - (10 - 2w)(10 - 2h).
    const Case cases[] = {{1, 1, 36}, {2, 2, 64}, {1, 3, 100 - 8 * 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " by " << c.h);
        platform::ImageDevice dc(20, 20);
        Region square(Rect{0, 0, 10, 10});
        EXPECT_TRUE(dc.FrameRegion(square.Get(),
                                   platform::GetStockObject(platform::kStockBlackBrush), c.w, c.h));
        const PixelImage image = testsupport::PixelsOf(dc);
        EXPECT_EQ(CountColour(image, kBlack), c.pixels);
        EXPECT_EQ(image.At(0, 0), kBlack);
        EXPECT_EQ(image.At(9, 9), kBlack);
        EXPECT_EQ(image.At(5, 5), kWhite);
    }
    platform::ImageDevice dc(30, 30);
    const Region ring = SquareWithHole();
    dc.FillRect({0, 0, 30, 30},
                platform::OwnedObject(platform::CreateSolidBrush(MakeColour(10, 200, 30))).Get());
    // Taken before the first inversion, this image serves both checks. The first must change the
    // 300 pixels of the ring and leave the 100 of the hole; the second must restore them all,
    // since inverting twice gives the old colour.
    const PixelImage before = testsupport::PixelsOf(dc);
    dc.InvertRegion(ring.Get());
    EXPECT_EQ(testsupport::DifferingPixels(before, testsupport::PixelsOf(dc)), 400 - 100);
    dc.InvertRegion(ring.Get());
    EXPECT_EQ(testsupport::DifferingPixels(before, testsupport::PixelsOf(dc)), 0);
    EXPECT_FALSE(dc.FillRegion(0xDEADBEEF, platform::GetStockObject(platform::kStockBlackBrush)));
    EXPECT_FALSE(dc.FillRegion(ring.Get(), ring.Get())); // a region is no brush
}

std::vector<Point> Star(double cx, double cy, double r) {
    std::vector<Point> points;
    for (int i = 0; i < 5; ++i) {
        // Successive points are 144 degrees apart, so the outline skips a corner each time,
        // crosses itself and goes round the centre twice. That makes the two fill modes differ in
        // the middle. The sine is subtracted because y grows downwards: Star(20, 20, 18) begins at
        // (20, 2).
        const double t = std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        points.push_back({static_cast<std::int32_t>(std::lround(cx + r * std::cos(t))),
                          static_cast<std::int32_t>(std::lround(cy - r * std::sin(t)))});
    }
    return points;
}

TEST(Region, FillPaintAndPointTestAgreeOnEveryPixel) {
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"triangle", {{0, 0}, {20, 0}, {0, 10}}},
        {"slanted triangle", {{3, 1}, {37, 9}, {11, 38}}},
        {"thin sliver", {{1, 1}, {39, 4}, {2, 3}}},
        {"star", Star(20, 20, 18)},
    };
    for (const Case& c : cases) {
        // The same outline is filled as a polygon, painted as a region and tested point by point.
        // All three must apply one rule for which pixels are inside, or clipping to a shape and
        // filling it would disagree at the edges.
        for (const std::int32_t mode : {platform::kFillAlternate, platform::kFillWinding}) {
            SCOPED_TRACE(testing::Message() << c.name << (mode == 1 ? " alternate" : " winding"));
            const int n = static_cast<int>(c.points.size());
            platform::ImageDevice filled(40, 40);
            filled.SetFillMode(mode);
            // Without the null pen, Polygon would also draw its outline, and those border pixels
            // are not part of the region.
            filled.SelectObject(platform::GetStockObject(platform::kStockNullPen));
            filled.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
            filled.Polygon(c.points.data(), n);
            const Region region(c.points.data(), n, mode);
            platform::ImageDevice painted(40, 40);
            painted.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
            painted.PaintRegion(region.Get());
            const PixelImage a = testsupport::PixelsOf(filled);
            const PixelImage b = testsupport::PixelsOf(painted);
            EXPECT_EQ(testsupport::DifferingPixels(a, b), 0);
            // Two blank images would also agree, so something must have been drawn.
            EXPECT_GT(CountColour(a, kBlack), 0);
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    ASSERT_EQ(platform::RegionContainsPoint(region.Get(), {x, y}),
                              a.At(x, y) == kBlack)
                        << x << ", " << y;
                }
            }
        }
    }
    // The triangle (0, 0), (20, 0), (0, 10) holds the pixel centres left of x = 20 - 2y:
    // row y runs to x = 18 - 2y.
    const Point tri[] = {{0, 0}, {20, 0}, {0, 10}};
    const Region triangle(tri, 3, platform::kFillAlternate);
    for (int y = 0; y < 10; ++y) {
        SCOPED_TRACE(y);
        // The centre of row y is at y + 0.5, where the slanted edge stands at x = 20 - 2(y + 0.5)
        // = 19 - 2y. Pixel 18 - 2y has its centre half a pixel left of that and is in; the next is
        // out. Row 0 ends at 18, row 9 at 0.
        EXPECT_TRUE(platform::RegionContainsPoint(triangle.Get(), {18 - 2 * y, y}));
        EXPECT_FALSE(platform::RegionContainsPoint(triangle.Get(), {19 - 2 * y, y}));
    }
    const std::vector<Point> star = Star(20, 20, 18);
    // The outline winds round the centre twice: an even count is outside in alternate mode, a
    // count other than zero is inside in winding mode. The temporary region lives until the end of
    // the full expression, so its handle is valid during the call.
    EXPECT_FALSE(platform::RegionContainsPoint(
        Region(star.data(), 5, platform::kFillAlternate).Get(), {20, 20}));
    EXPECT_TRUE(platform::RegionContainsPoint(Region(star.data(), 5, platform::kFillWinding).Get(),
                                              {20, 20}));
}

TEST(Region, PathsBecomeRegions) {
    const std::vector<Point> star = Star(30, 30, 25);
    for (const std::int32_t mode : {platform::kFillAlternate, platform::kFillWinding}) {
        SCOPED_TRACE(mode);
        platform::ImageDevice dc(60, 60);
        // The mode set on the device decides how the path's crossings are filled, so it must match
        // the one given to the polygon region compared below.
        dc.SetFillMode(mode);
        ASSERT_TRUE(dc.BeginPath());
        dc.MoveTo(star[0]);
        for (int i = 1; i < 5; ++i) {
            dc.LineTo(star[i]); // the figure stays open: the region closes it
        }
        EXPECT_TRUE(dc.PathOpen());
        EXPECT_TRUE(dc.EndPath());
        EXPECT_EQ(CountColour(testsupport::PixelsOf(dc), kBlack), 0); // recorded, not drawn
        // The caller owns the region returned, hence the wrapper that releases it.
        platform::OwnedObject fromPath(dc.PathToRegion());
        ASSERT_TRUE(fromPath);
        // The star reaches 25 from (30, 30), so nothing of it is cut off by this rectangle.
        const Region polygon(star.data(), 5, mode, {0, 0, 60, 60});
        EXPECT_TRUE(platform::EqualRegions(fromPath.Get(), polygon.Get()));
        EXPECT_EQ(dc.PathToRegion(), 0u); // the path is used up
    }
    platform::ImageDevice dc(60, 60);
    dc.BeginPath();
    // Two separate figures in one path: the region must hold both, without joining the end of one
    // to the start of the other.
    dc.Rectangle({2, 3, 12, 13});
    dc.Ellipse({20, 20, 50, 40});
    dc.EndPath();
    platform::OwnedObject shapes(dc.PathToRegion());
    Rect box;
    platform::RegionBox(shapes.Get(), &box);
    // Left and top come from the rectangle, right and bottom from the ellipse.
    EXPECT_EQ(box, (Rect{2, 3, 50, 40})); // the pixels the shapes cover with a pen
    EXPECT_TRUE(platform::RegionContainsPoint(shapes.Get(), {11, 12}));
    EXPECT_TRUE(platform::RegionContainsPoint(shapes.Get(), {35, 30}));
    // Inside the ellipse's bounding rectangle but outside its curve, so the path kept the curve
    // and not its box.
    EXPECT_FALSE(platform::RegionContainsPoint(shapes.Get(), {21, 21}));
    // The rectangle gives 10 * 10 and the ellipse, with radii 15 and 10, about 471, so roughly 571
    // pixels. The 2 percent allowed below, some 11 pixels, covers the stepping along the curve.
    const double area = 100 + std::numbers::pi * 15 * 10;
    platform::ImageDevice painted(60, 60);
    painted.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
    painted.PaintRegion(shapes.Get());
    EXPECT_NEAR(CountColour(testsupport::PixelsOf(painted), kBlack), area, 0.02 * area);

    EXPECT_FALSE(dc.EndPath()); // none open
    dc.BeginPath();
    dc.Rectangle({0, 0, 5, 5});
    // An aborted path is discarded, so there is nothing left to turn into a region.
    dc.AbortPath();
    EXPECT_EQ(dc.PathToRegion(), 0u);
}

} // namespace

// A line's pixels: step i of n along the major axis has its minor coordinate rounded half up
// from the exact line, floor((2 i dMinor + n) / 2n), worked out here in long double; only
// pixels inside the guard are given, with their step. Lines far beyond the 32-bit range's
// middle and clipped to a small guard keep the same pixels as the exact line.
TEST(WalkLine, PixelsFollowTheExactLineRoundedHalfUpWithinTheGuard) {
    struct Case {
        const char* name;
        Point a, b;
        Rect guard;
    };
    // With both ends this far out the line has four billion steps. It can be neither walked from
    // its start nor measured in 32 bits, so the walk has to begin near the guard.
    const std::int32_t big = 2'000'000'000;
    const Case cases[] = {
        {"shallow, rightwards", {0, 0}, {17, 5}, {-100, -100, 100, 100}},
        {"steep, upwards", {3, 20}, {-4, -9}, {-100, -100, 100, 100}},
        {"diagonal, leftwards", {10, 10}, {-10, -10}, {-100, -100, 100, 100}},
        {"exact halves", {0, 0}, {4, 2}, {-100, -100, 100, 100}},
        {"clipped at both ends", {-50, -7}, {60, 13}, {-5, -20, 9, 20}},
        {"across the 32-bit range, clipped",
         {-big, -big / 3},
         {big, big / 3 + 7},
         {-3, -3, 40, 40}},
        {"steep across the range, clipped",
         {big / 5, big},
         {-big / 5 + 1, -big},
         {-30, -30, 30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Widened before the subtraction: from -2,000,000,000 to 2,000,000,000 the difference
        // would overflow 32 bits.
        const std::int64_t dx = static_cast<std::int64_t>(c.b.x) - c.a.x;
        const std::int64_t dy = static_cast<std::int64_t>(c.b.y) - c.a.y;
        // A tie counts as x major, so the diagonal case advances along x.
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
        const std::int64_t dMinor = xMajor ? dy : dx;
        std::vector<std::array<std::int64_t, 3>> expected;
        // only the steps whose major coordinate lies in the guard can be inside it
        const std::int64_t lo = xMajor ? c.guard.left : c.guard.top;
        const std::int64_t hi = (xMajor ? c.guard.right : c.guard.bottom) - 1;
        const std::int64_t major0 = xMajor ? c.a.x : c.a.y;
        const int s = (xMajor ? dx : dy) > 0 ? 1 : -1;
        // The loop runs over the guard and not over the line, which keeps it short even for the
        // longest lines.
        for (std::int64_t m = lo; m <= hi; ++m) {
            // Turns a coordinate back into its step, whatever the direction: leftwards from 10,
            // the coordinate 7 is step 3.
            const std::int64_t i = s * (m - major0);
            // Steps run from 0 to n - 1, so the start point belongs to the line and the end point
            // does not.
            if (i < 0 || i >= n) {
                continue;
            }
            // For (0, 0) to (4, 2), n is 4 and steps 0 to 3 give 0.5, 1, 1.5 and 2, so y runs 0,
            // 1, 1, 2.
            const long double exact = (2.0L * i * dMinor + n) / (2.0L * n);
            // The floor matters for negative values. Step 1 of the diagonal gives -0.5, which must
            // become -1; the cast alone would cut it to 0.
            const std::int64_t minor =
                (xMajor ? c.a.y : c.a.x) + static_cast<std::int64_t>(std::floor(exact));
            const std::int64_t x = xMajor ? m : minor;
            const std::int64_t y = xMajor ? minor : m;
            if (x >= c.guard.left && x < c.guard.right && y >= c.guard.top && y < c.guard.bottom) {
                expected.push_back({i, x, y});
            }
        }
        std::sort(expected.begin(), expected.end());
        std::vector<std::array<std::int64_t, 3>> walked;
        platform::WalkLine(c.a, c.b, c.guard, [&](std::int32_t x, std::int32_t y, std::int64_t i) {
            walked.push_back({i, x, y});
        });
        // Both lists are sorted by step, so the order in which WalkLine visits the pixels is not
        // tested, but a missing, extra or repeated pixel is.
        std::sort(walked.begin(), walked.end());
        EXPECT_EQ(walked, expected);
        // Guards against a case whose line misses its guard, where two empty lists would agree.
        EXPECT_FALSE(walked.empty());
    }
}

// Banded sets hold the pixels the row sets hold through every operation: each result, turned
// back into rows, equals the rows' own result, and its bands are the rows' banded form.
TEST(SpanBands, EveryOperationAgreesWithTheRowSets) {
    using platform::SpanBands;
    using platform::SpanSet;
    const Rect guard{-100, -100, 100, 100};
    // Rows 10 to 19 hold two spans and the other rows one, so this shape needs more than one band.
    const SpanSet ring =
        SpanSet::Combine(SpanSet::FromRect({0, 0, 40, 30}), SpanSet::FromRect({10, 10, 30, 20}),
                         platform::SetOp::kDiff);
    // The shapes range from no pixels at all, through a single rectangle, to curved and slanted
    // edges whose spans change from row to row, where bands save little.
    const SpanSet shapes[] = {
        {},
        SpanSet::FromRect({5, 5, 25, 45}),
        SpanSet::FromRect({-70000, 3, 70000, 4}), // cut at the limit
        ring,
        platform::ScanEllipse(20.0, 15.0, 18.0, 11.0, guard),
        platform::ScanPolygons({{{0.0, 0.0}, {40.0, 12.0}, {8.0, 35.0}}},
                               platform::FillRule::kAlternate, guard),
    };
    const platform::SetOp ops[] = {platform::SetOp::kAnd, platform::SetOp::kOr,
                                   platform::SetOp::kDiff, platform::SetOp::kXor};
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        const SpanBands a = SpanBands::FromSet(shapes[i]);
        EXPECT_EQ(a.ToSet(), shapes[i]) << i;
        EXPECT_EQ(a.Rectangles(), shapes[i].Rectangles()) << i;
        EXPECT_EQ(a.Bounds(), shapes[i].Bounds()) << i;
        // For the ring this cut leaves rows 8, 9, 20 and 21; the rows between fall wholly in the
        // hole. The result has a gap that the bands must keep.
        EXPECT_EQ(a.ClippedTo({12, 8, 26, 22}).ToSet(), shapes[i].ClippedTo({12, 8, 26, 22})) << i;
        // The full square of pairs is run, not half of it, because the difference depends on the
        // order. A shape also meets itself, where difference and xor must come out empty.
        for (std::size_t j = 0; j < std::size(shapes); ++j) {
            const SpanBands b = SpanBands::FromSet(shapes[j]);
            for (const platform::SetOp op : ops) {
                SCOPED_TRACE(testing::Message()
                             << i << " with " << j << ", op " << static_cast<int>(op));
                const SpanSet rows = SpanSet::Combine(shapes[i], shapes[j], op);
                const SpanBands bands = SpanBands::Combine(a, b, op);
                EXPECT_EQ(bands.ToSet(), rows);
                // Equal pixels are not enough: the bands must also be divided in the same way. A
                // Combine that left two touching bands with the same spans would pass the check
                // above and fail here, and comparing two sets with == would no longer be reliable.
                EXPECT_EQ(bands, SpanBands::FromSet(rows)); // adjacent bands differ
            }
        }
    }
    const Rect rect{-3, 7, 12, 9};
    EXPECT_EQ(SpanBands::FromRect(rect).ToSet(), SpanSet::FromRect(rect));
    // Left equals right, so there are no pixels although the height is 4.
    EXPECT_TRUE(SpanBands::FromRect({5, 5, 5, 9}).Empty());
}
