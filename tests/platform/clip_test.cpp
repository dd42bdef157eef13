// Clipping, and shapes whose coordinates reach far beyond the device.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/dc.h"
#include "platform/region.h"
#include "tests/support/pixels.h"

namespace {

using platform::MakeColour;
using platform::PixelImage;
using platform::Point;
using platform::Rect;
using platform::Region;
using testsupport::CountColour;

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

TEST(Clip, NothingIsDrawnOutsideAClipWithAHole) {
    Region clip(Rect{10, 10, 50, 50});
    Region hole(Rect{20, 20, 40, 40});
    platform::CombineRegion(clip.Get(), clip.Get(), hole.Get(), platform::kRegionDiff);
    platform::ImageDevice source(60, 60);
    source.FillRect({0, 0, 60, 60}, platform::GetStockObject(platform::kStockBlackBrush));
    const platform::Pattern checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    platform::OwnedObject pattern(platform::CreatePatternBrush(checker));
    platform::OwnedObject wide(platform::CreatePen(platform::kPenSolid, 5, 0));
    const std::function<void(platform::Dc&)> draws[] = {
        [](platform::Dc& dc) {
            dc.Rectangle({0, 0, 60, 60});
        },
        [](platform::Dc& dc) {
            dc.MoveTo({0, 0});
            dc.LineTo({59, 59});
            dc.MoveTo({0, 30});
            dc.LineTo({60, 30});
        },
        [&](platform::Dc& dc) {
            dc.SelectObject(wide.Get());
            dc.Ellipse({0, 0, 60, 60});
            dc.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
        },
        [&](platform::Dc& dc) {
            dc.FillRect({0, 0, 60, 60}, pattern.Get());
        },
        [&](platform::Dc& dc) {
            dc.BitBlt({0, 0}, 60, 60, source, {0, 0}, platform::kOpSrcCopy);
        },
        [](platform::Dc& dc) {
            dc.InvertRect({0, 0, 60, 60});
        },
        [](platform::Dc& dc) {
            for (int i = 0; i < 60; ++i) {
                dc.SetPixel({i, 30}, 0);
            }
        },
        [](platform::Dc& dc) {
            const Point star[] = {{0, 0}, {59, 10}, {5, 59}, {30, 0}, {59, 59}};
            dc.Polygon(star, 5);
        },
    };
    int index = 0;
    for (const auto& draw : draws) {
        SCOPED_TRACE(index++);
        platform::ImageDevice dc(60, 60);
        dc.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
        EXPECT_EQ(dc.SelectClipRegion(clip.Get()), platform::kRegionComplex);
        draw(dc);
        const PixelImage image = testsupport::PixelsOf(dc);
        int changed = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                if (image.At(x, y) != kWhite) {
                    ASSERT_TRUE(platform::RegionContainsPoint(clip.Get(), {x, y}))
                        << x << ", " << y;
                    ++changed;
                }
            }
        }
        EXPECT_GT(changed, 0);
        dc.SelectObject(platform::GetStockObject(platform::kStockWhiteBrush));
    }
}

TEST(Clip, ReadBackAndVisibility) {
    platform::ImageDevice dc(100, 80);
    Region readBack(Rect{0, 0, 1, 1});
    EXPECT_EQ(dc.GetClipRegion(readBack.Get()), 0); // no clip yet
    Rect box;
    EXPECT_EQ(dc.GetClipBox(&box), platform::kRegionSimple);
    EXPECT_EQ(box, (Rect{0, 0, 100, 80}));

    const Point tri[] = {{10, 10}, {90, 20}, {30, 70}};
    Region selected(tri, 3, platform::kFillAlternate);
    dc.SelectClipRegion(selected.Get());
    EXPECT_EQ(dc.GetClipRegion(readBack.Get()), 1);
    EXPECT_TRUE(platform::EqualRegions(readBack.Get(), selected.Get()));
    // The device keeps a copy: changing the region afterwards leaves the clip.
    platform::SetRegionToRect(selected.Get(), {0, 0, 5, 5});
    dc.GetClipRegion(readBack.Get());
    EXPECT_FALSE(platform::EqualRegions(readBack.Get(), selected.Get()));

    EXPECT_EQ(dc.IntersectClipRect({0, 0, 40, 80}), platform::kRegionComplex);
    dc.GetClipBox(&box);
    EXPECT_EQ(box.right, 40);
    EXPECT_EQ(box.top, 10);
    EXPECT_TRUE(dc.PtVisible({30, 30}));
    EXPECT_FALSE(dc.PtVisible({60, 20})); // cut by the rectangle
    EXPECT_FALSE(dc.PtVisible({5, 5}));
    EXPECT_TRUE(dc.RectVisible({25, 25, 60, 60}));
    EXPECT_FALSE(dc.RectVisible({0, 0, 9, 9}));
    EXPECT_EQ(dc.SelectClipRegion(0xDEADBEEF), platform::kRegionError);
    EXPECT_EQ(dc.SelectClipRegion(0), platform::kRegionSimple); // removed
    EXPECT_TRUE(dc.PtVisible({60, 20}));
    EXPECT_EQ(dc.GetClipRegion(0xDEADBEEF), -1);
}

// Shapes crossing a 1000 x 1000 image from far outside: the drawing must lie within one pixel
// of the shape computed here at pixel centres.
struct FarCase {
    const char* name;
    std::function<void(platform::Dc&)> draw;
    std::function<bool(double x, double y)> inside; // at a pixel centre
};

PixelImage Expected(const std::function<bool(double, double)>& inside) {
    PixelImage image;
    image.width = 1000;
    image.height = 1000;
    image.pixels.resize(1000 * 1000);
    for (int y = 0; y < 1000; ++y) {
        for (int x = 0; x < 1000; ++x) {
            image.pixels[y * 1000 + x] = inside(x + 0.5, y + 0.5) ? kBlack : kWhite;
        }
    }
    return image;
}

// The circle of radius r about (500, 300 + r), its top at y = 300, in a numerically stable form.
std::function<bool(double, double)> InCircle(double r) {
    return [r](double x, double y) {
        const double dx = x - 500.0;
        const double dy = y - (300.0 + r);
        return dx * dx + (dy - r) * (dy + r) <= 0.0;
    };
}

void FilledCircle(platform::Dc& dc, std::int64_t r) {
    dc.Ellipse({static_cast<std::int32_t>(500 - r), 300, static_cast<std::int32_t>(500 + r),
                static_cast<std::int32_t>(300 + 2 * r)});
}

TEST(HugeCoordinates, FilledShapesLieWithinOnePixel) {
    const FarCase cases[] = {
        {"circle of radius 1e5", [](platform::Dc& dc) { FilledCircle(dc, 100000); }, InCircle(1e5)},
        {"circle of radius 1e6", [](platform::Dc& dc) { FilledCircle(dc, 1000000); },
         InCircle(1e6)},
        {"circle of radius 1e9 (box beyond 32 bits cut to the range)",
         [](platform::Dc& dc) {
             dc.Ellipse({-1000000000 + 500, 300, 1000000000 + 500, 2147483647});
         },
         [](double x, double y) {
             const double cy = (300.0 + 2147483647.0) / 2.0;
             const double a = 1e9;
             const double b = (2147483647.0 - 300.0) / 2.0;
             const double u = (x - 500.0) / a;
             const double v = (y - cy);
             return u * u * b * b + (v - b) * (v + b) <= 0.0;
         }},
        {"triangle below the diagonal",
         [](platform::Dc& dc) {
             const Point tri[] = {
                 {-1000000000, -1000000000}, {1000000000, 1000000000}, {-1000000000, 1000000000}};
             dc.Polygon(tri, 3);
         },
         [](double x, double y) { return y > x; }},
        {"pie of the upper-left quarter of a circle of radius 1e6",
         [](platform::Dc& dc) {
             dc.Pie({500 - 1000000, 300, 500 + 1000000, 300 + 2000000}, {500, 0},
                    {-1000000000, 1000300});
         },
         [](double x, double y) { return x <= 500.0 && InCircle(1e6)(x, y); }},
    };
    for (const FarCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ImageDevice dc(1000, 1000);
        dc.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
        dc.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
        c.draw(dc);
        const PixelImage drawn = testsupport::PixelsOf(dc);
        const PixelImage expected = Expected(c.inside);
        EXPECT_GT(CountColour(expected, kBlack), 1000);
        EXPECT_TRUE(testsupport::EqualWithinDistance(drawn, expected, 1));
    }
}

TEST(HugeCoordinates, OutlinesLieWithinOnePixelOfTheCurve) {
    for (const double r : {1e5, 1e6, 1e9}) {
        SCOPED_TRACE(r);
        platform::ImageDevice dc(1000, 1000);
        dc.SelectObject(platform::GetStockObject(platform::kStockHollowBrush));
        dc.Ellipse({static_cast<std::int32_t>(500 - r), 300, static_cast<std::int32_t>(500 + r),
                    static_cast<std::int32_t>(std::min(300 + 2 * r, 2147483647.0))});
        const PixelImage image = testsupport::PixelsOf(dc);
        const double b = (std::min(300 + 2 * r, 2147483647.0) - 300) / 2;
        // The curve's row at each column: y = cy - b sqrt(1 - ((x - 500) / r)^2).
        for (int x = 0; x < 1000; ++x) {
            const double u = (x + 0.5 - 500) / r;
            const double curve = 300 + b - b * std::sqrt((1 - u) * (1 + u));
            int found = -1;
            for (int y = 0; y < 1000; ++y) {
                if (image.At(x, y) == kBlack) {
                    ASSERT_NEAR(y + 0.5, curve, 1.5) << "column " << x;
                    found = y;
                }
            }
            ASSERT_GE(found, 0) << "no outline in column " << x;
        }
    }
}

// A blit copies the source rectangle pixel for pixel, white where it reaches past the source,
// and leaves the rest of the destination alone, wherever the rectangle lies.
TEST(Clip, BlitCopiesTheSourceRectangleAndWhitePastTheSource) {
    constexpr int kSourceWidth = 7;
    constexpr int kSourceHeight = 5;
    platform::ImageDevice source(kSourceWidth, kSourceHeight);
    const auto sourceColour = [](int x, int y) { return static_cast<std::uint32_t>(0x102030 + 16 * x + 4096 * y); };
    for (int y = 0; y < kSourceHeight; ++y) {
        for (int x = 0; x < kSourceWidth; ++x) {
            source.SetPixel({x, y}, sourceColour(x, y));
        }
    }
    constexpr std::uint32_t kBefore = 0x00FF00;
    struct Case {
        Point to, from;
        int width, height;
    } cases[] = {
        {{0, 0}, {0, 0}, kSourceWidth, kSourceHeight}, // the whole source
        {{3, 2}, {2, 1}, 3, 2},                        // a part of it
        {{1, 1}, {-2, -1}, 5, 4},                      // from before its corner
        {{2, 0}, {5, 3}, 6, 5},                        // past its far corner
        {{0, 3}, {9, 0}, 3, 3},                        // wholly beside it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " " << c.width << "x"
                                        << c.height);
        platform::ImageDevice dc(12, 10);
        platform::OwnedObject green(platform::CreateSolidBrush(kBefore));
        dc.FillRect({0, 0, 12, 10}, green.Get());
        ASSERT_TRUE(dc.BitBlt(c.to, c.width, c.height, source, c.from, platform::kOpSrcCopy));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                const int sx = c.from.x + (x - c.to.x);
                const int sy = c.from.y + (y - c.to.y);
                std::uint32_t expected = kBefore;
                if (x >= c.to.x && x < c.to.x + c.width && y >= c.to.y && y < c.to.y + c.height) {
                    const bool inside = sx >= 0 && sx < kSourceWidth && sy >= 0 && sy < kSourceHeight;
                    expected = inside ? sourceColour(sx, sy) : kWhite;
                }
                ASSERT_EQ(dc.GetPixel({x, y}), expected) << x << "," << y;
            }
        }
    }
}

TEST(HugeCoordinates, LinesCrossTheImageWithinOnePixel) {
    struct Case {
        const char* name;
        Point a, b;
        double slope, offset; // y = slope x + offset
        int pixels;           // one per column or row crossed
    };
    const Case cases[] = {
        {"diagonal from -1e9",
         {-1000000000, -999999500},
         {1000000000, 1000000500},
         1.0,
         500.0,
         500},
        {"shallow, 32-bit extremes",
         {-2147483647, 400},
         {2147483647, 600},
         200.0 / 4294967294.0,
         500.0,
         1000},
        {"steep", {300, -1024000000}, {700, 1024000000}, 2048000000.0 / 400.0, 0.0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ImageDevice dc(1000, 1000);
        dc.MoveTo(c.a);
        dc.LineTo(c.b);
        const PixelImage image = testsupport::PixelsOf(dc);
        const double offset = c.offset != 0.0 ? c.offset : c.a.y - c.slope * c.a.x; // through a
        int count = 0;
        for (int y = 0; y < 1000; ++y) {
            for (int x = 0; x < 1000; ++x) {
                if (image.At(x, y) == kBlack) {
                    ++count;
                    // Distance to the line in pixels.
                    const double d =
                        std::fabs(c.slope * x - y + offset) / std::sqrt(c.slope * c.slope + 1.0);
                    ASSERT_LE(d, 1.0) << x << ", " << y;
                }
            }
        }
        EXPECT_EQ(count, c.pixels);
    }
}

// Rectangles spanning the 32-bit range: the device's part is filled, regions are cut at
// +-65536 instead of holding two thousand million rows.
TEST(HugeCoordinates, RectanglesOverTheWholeRange) {
    const Rect all{-2147483647, -2147483647, 2147483647, 2147483647};
    platform::ImageDevice dc(300, 200);
    dc.FillRect(all, platform::GetStockObject(platform::kStockBlackBrush));
    EXPECT_EQ(CountColour(testsupport::PixelsOf(dc), kBlack), 300 * 200);
    dc.InvertRect(all);
    EXPECT_EQ(CountColour(testsupport::PixelsOf(dc), kWhite), 300 * 200);
    dc.SelectObject(platform::GetStockObject(platform::kStockBlackBrush));
    dc.Rectangle(all);
    dc.SelectObject(platform::GetStockObject(platform::kStockWhiteBrush));
    EXPECT_EQ(CountColour(testsupport::PixelsOf(dc), kBlack), 300 * 200);

    Region huge(all);
    Rect box;
    EXPECT_EQ(platform::RegionBox(huge.Get(), &box), platform::kRegionSimple);
    EXPECT_EQ(box, (Rect{-65536, -65536, 65536, 65536}));
    EXPECT_TRUE(platform::RegionContainsPoint(huge.Get(), {65535, -65536}));
    EXPECT_FALSE(platform::RegionContainsPoint(huge.Get(), {65536, 0}));
}

TEST(HugeCoordinates, RegionFromAFarPathIsExactInsideTheDevice) {
    platform::ImageDevice dc(500, 500);
    dc.BeginPath();
    dc.MoveTo({-1024000000, -1024000000});
    dc.LineTo({1024000000, 1024000000 - 2000});
    dc.LineTo({-1024000000, 1024000000});
    dc.EndPath();
    platform::OwnedObject region(dc.PathToRegion());
    ASSERT_TRUE(region);
    // Below the line from the first to the second point: y > x - 2000 * (x + 1.024e9) / 2.048e9.
    for (int y = 0; y < 500; y += 7) {
        for (int x = 0; x < 500; x += 3) {
            const double cx = x + 0.5;
            const double line =
                -1024000000.0 + (cx + 1024000000.0) * (2048000000.0 - 2000.0) / 2048000000.0;
            const bool inside = y + 0.5 > line;
            if (std::fabs(y + 0.5 - line) > 0.01) {
                ASSERT_EQ(platform::RegionContainsPoint(region.Get(), {x, y}), inside)
                    << x << ", " << y;
            }
        }
    }
}

} // namespace
