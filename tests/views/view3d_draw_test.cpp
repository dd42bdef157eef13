// The 3-D view's decorations read back from the window: grid dots, axes, depth lines and the
// cross-hair at the pixels the view's own mapping predicts, the inverting drawings erased by a
// second drawing, and the arrows' length limits.
#include "views/view3d_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "tests/views/view3d_fixture.h"
#include "views/view3d_extents.h"

namespace {

using PixelSet = std::set<std::pair<int, int>>;

class View3DDrawTest : public View3DFixture {
protected:
    platform::PixelImage Grab() { return testsupport::PixelsOf(window->Surface().Device()); }
    // The pixels that changed from before to after.
    static PixelSet Changed(const platform::PixelImage& before,
                            const platform::PixelImage& after) {
        PixelSet changed;
        for (int y = 0; y < after.height; ++y) {
            for (int x = 0; x < after.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * after.width + x;
                if (before.pixels[i] != after.pixels[i]) {
                    changed.insert({x, y});
                }
            }
        }
        return changed;
    }
    // The pixels a drawing changes on the view's window.
    template <class Draw> PixelSet Drawn(Draw draw) {
        const platform::PixelImage before = Grab();
        {
            TView3DScope scope(view);
            draw();
        }
        return Changed(before, Grab());
    }
    std::int32_t Points(int points) const {
        return static_cast<std::int32_t>(std::lround(points * 96.0 / 72.0));
    }
};

// Multiples of the spacing from the first at or beyond lo (toward zero) to one past hi.
std::pair<int, int> GridIndices(double lo, double hi, double spacing) {
    return {static_cast<int>(std::trunc(lo / spacing)),
            static_cast<int>(std::trunc(hi / spacing)) + 1};
}

TEST_F(View3DDrawTest, GridSpacingDoublesUntilTenColumnsRemainInA160PixelView) {
    view = CreateView3D({0, 0, 160, 160}, nullptr);
    ASSERT_TRUE(SetView3DExtents(50, -50, 50, -50, 10, -10, view));
    ASSERT_TRUE(SetGridSpacing(view, 1, 1, 1));
    const double s = (160 - 2 * margin) / 100.0; // pixels per unit
    const double half = 80 / s;                  // world half width of the view rectangle
    double spacing = 1;
    auto [low, high] = GridIndices(-half, half, spacing);
    while (high - low + 1 > 160 / 16) {
        spacing *= 2;
        std::tie(low, high) = GridIndices(-half, half, spacing);
    }
    ASSERT_LE(high - low + 1, 10);
    ASSERT_GT(spacing, 1.0);
    ASSERT_LT(spacing * s, 41.0); // no intermediate dots
    PixelSet expected;
    for (int i = low; i <= high; ++i) {
        for (int j = low; j <= high; ++j) {
            const int h = 80 + static_cast<int>(std::round(s * spacing * i));
            const int v = 80 - static_cast<int>(std::round(s * spacing * j));
            if (h >= 0 && v >= 0) { // off the window: not seen
                expected.insert({h, v});
            }
        }
    }
    view->gridVisible = true;
    EXPECT_EQ(Drawn([&] { DrawView3DGrid(view); }), expected);
}

TEST_F(View3DDrawTest, ColumnsFortyOnePixelsApartGainOneDotBetweenRowsTwentyApartNone) {
    MakeView(10); // 10 pixels per unit
    ASSERT_TRUE(SetGridSpacing(view, 4.1, 2.0, 1.0));
    const int side = 200 + 2 * margin;
    const int c = side / 2;
    const double half = c / 10.0;
    const auto [cl, ch] = GridIndices(-half, half, 4.1);
    const auto [rl, rh] = GridIndices(-half, half, 2.0);
    ASSERT_LE(ch - cl + 1, side / 16);
    ASSERT_LE(rh - rl + 1, side / 16);
    PixelSet expected;
    for (int i = cl; i <= ch; ++i) {
        for (int j = rl; j <= rh; ++j) {
            const int h = c + static_cast<int>(std::round(41.0 * i));
            const int v = c - 20 * j;
            if (h >= 0 && v >= 0) { // off the window: not seen
                expected.insert({h, v});
                expected.insert({h + 20, v}); // 41 halved once: 20
            }
        }
    }
    EXPECT_EQ(Drawn([&] { DrawView3DGrid(view); }), expected);
}

TEST_F(View3DDrawTest, InvertingDecorationsEraseThemselvesAndSkipWhereTheyDoNotBelong) {
    MakeView(10);
    SetDepthMode(2, view);
    const platform::Rect r = View3DDrawingRect(view);
    const platform::PixelImage before = Grab();
    const PixelSet once = Drawn([&] { DrawDepthLines(r.left, r.top, r.right, r.bottom); });
    EXPECT_FALSE(once.empty());
    Drawn([&] { DrawDepthLines(r.left, r.top, r.right, r.bottom); });
    EXPECT_EQ(testsupport::DifferingPixels(before, Grab()), 0);

    const PixelSet cross = Drawn([&] { DrawCrossHair(70, 90, view); });
    EXPECT_TRUE(cross.contains({70, 100}));
    EXPECT_TRUE(cross.contains({r.left, 90}));
    for (const auto& [x, y] : cross) {
        EXPECT_TRUE(x == 70 || y == 90) << x << "," << y;
    }
    Drawn([&] { DrawCrossHair(70, 90, view); });
    EXPECT_EQ(testsupport::DifferingPixels(before, Grab()), 0);

    SetView3DOrientation(7, view);
    EXPECT_TRUE(Drawn([&] { DrawDepthLines(r.left, r.top, r.right, r.bottom); }).empty());
    EXPECT_TRUE(Drawn([&] { DrawView3DGrid(view); }).empty());
}

TEST_F(View3DDrawTest, NoGridInAViewUnder32Pixels) {
    view = CreateView3D({0, 0, 20, 20}, nullptr);
    view->gridVisible = true;
    EXPECT_TRUE(Drawn([&] { DrawView3DGrid(view); }).empty());
}

TEST_F(View3DDrawTest, AxisIndicatorStartsAtTheWorldOriginAndNotWhereItCannotProject) {
    MakeView(10);
    const int c = (200 + 2 * margin) / 2;
    const PixelSet axes = Drawn([&] { DrawView3DAxes(view); });
    for (int d = 0; d <= Points(20); ++d) {
        EXPECT_TRUE(axes.contains({c, c - d})) << "y arm " << d; // up, front view
        EXPECT_TRUE(axes.contains({c + d, c})) << "x arm " << d; // right
    }
    EXPECT_FALSE(axes.contains({c - 5, c + 5}));

    ASSERT_TRUE(SetView3DExtents(1e9 + 10, 1e9 - 10, 10, -10, 10, -10, view));
    EXPECT_TRUE(Drawn([&] { DrawView3DAxes(view); }).empty());
}

TEST_F(View3DDrawTest, ShortForceIsDrawnAtTheMinimumLengthInItsDirection) {
    MakeView(10);
    TView3DScope scope(view);
    // 1 point (1.33 pixels) long at 10 pixels per unit, 3-4-0 direction.
    const Point3D v{0.6 * 0.1333, 0.8 * 0.1333, 0};
    platform::Point start;
    platform::Point end;
    ArrowEndpoints3D({1, 1, 0}, v, ArrowLengths(10, 100), false, &start, &end);
    EXPECT_EQ(start, ViewPoint3D(1, 1, 0));
    const double l = Points(10);
    EXPECT_NEAR(end.x - start.x, 0.6 * l, 1.0);
    EXPECT_NEAR(end.y - start.y, -0.8 * l, 1.0); // y up
    // A long one is cut to the maximum, a reversed one points back.
    ArrowEndpoints3D({0, 0, 0}, {50, 0, 0}, ArrowLengths(10, 30), true, &start, &end);
    EXPECT_NEAR(end.x - start.x, -Points(30), 1.0);
    EXPECT_EQ(end.y, start.y);
}

TEST_F(View3DDrawTest, MomentsAreHeldToTheMaximumCentredOnTheirPoint) {
    MakeView(10);
    TView3DArrow arrow;
    arrow.head = 6u << 16 | 4u;
    arrow.lengths = ArrowLengths(5, 30);
    arrow.pen = 1;
    arrow.toPoint = true;
    EXPECT_TRUE(Drawn([&] { DrawView3DMoment({0, 0, 0}, {0, 0, 0}, arrow); }).empty());
    // 30 points is 40 pixels, 4 units: a 12-unit moment is 3 times too long.
    const PixelSet atMaximum = Drawn([&] {
        DrawView3DMoment({2, 1, 0}, {Points(30) / 10.0, 0, 0}, arrow);
    });
    ASSERT_FALSE(atMaximum.empty());
    // The same symbol 10 units (100 pixels) lower.
    const PixelSet tooLong = Drawn([&] {
        DrawView3DMoment({2, -9, 0}, {3 * Points(30) / 10.0, 0, 0}, arrow);
    });
    PixelSet shifted;
    for (const auto& [x, y] : atMaximum) {
        shifted.insert({x, y + 100});
    }
    EXPECT_EQ(tooLong, shifted);
}

} // namespace
