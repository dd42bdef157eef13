// The 3-D view's fit and world-pixel mapping against closed forms: the screen axes of the six
// axis-aligned orientations, the rotated orientation through the standard rotation matrices,
// half-pixel rounding, round trips, snapping, the nearest orientation and the current view.
#include "views/view3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/views/view3d_fixture.h"
#include "views/view3d_extents.h"

namespace {

struct Vec {
    double x, y, z;
};

// With one of the unit axes of kAxes as an argument this picks out a single signed coordinate:
// Dot(d, (0, 0, -1)) is -d.z.
double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Whole pixels, halves away from zero.
std::int32_t Round(double v) {
    return static_cast<std::int32_t>(std::round(v));
}

// Screen right and up of each axis-aligned orientation.
struct ScreenAxes {
    // Numbered from 1, and also the index of the orientation's own entry in view->scale.
    std::int32_t orientation;
    Vec right;
    Vec up;
};
// Right and up are perpendicular unit vectors, so their cross product is the depth axis, the one
// the orientation does not show. For orientation 3, (0, 0, -1) x (0, 1, 0) = (1, 0, 0), so moving
// a point along x must not move its pixel. A wrong sign here would mirror the expected picture.
const ScreenAxes kAxes[] = {
    {1, {1, 0, 0}, {0, 1, 0}},  {2, {1, 0, 0}, {0, 0, -1}}, {3, {0, 0, -1}, {0, 1, 0}},
    {4, {0, 0, 1}, {0, 1, 0}},  {5, {-1, 0, 0}, {0, 1, 0}}, {6, {1, 0, 0}, {0, 0, 1}},
};

Vec Cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

using View3DMappingTest = View3DFixture;

// With the margin of 20 pixels at 96 dpi the inner rectangle runs from 20 to 380 across and from
// 20 to 280 down. World (0, 0) belongs at its middle, pixel (200, 150), and the other positions
// are measured from there.
TEST_F(View3DMappingTest, ANewViewFitsTheExtentsIntoTheInsetRectangle) {
    view = CreateView3D({0, 0, 400, 300}, nullptr);
    ASSERT_NE(view, nullptr);
    // Creation alone makes the view current. The mapping calls below name no view, so they depend
    // on this.
    EXPECT_EQ(GetCurrentView3D(), view);
    // Compares addresses: the current transform is the view's own member, not a copy.
    EXPECT_EQ(CurrentTransform(), &view->transform);
    // The shorter side decides: min(360, 260) / 20 units = 13. One scale for both axes keeps the
    // picture undistorted and leaves spare room across.
    const double s = std::min(400 - 2 * margin, 300 - 2 * margin) / 20.0; // 13 at 96 dpi
    EXPECT_DOUBLE_EQ(view->scale[1], s);
    EXPECT_EQ(WorldXToPixel(0.0), 200);
    EXPECT_EQ(WorldYToPixel(0.0), 150);
    EXPECT_EQ(WorldXToPixel(10.0), 200 + Round(10 * s));
    // Pixel rows grow downward and y grows upward, so y = -10 lands below the middle, at 150 + 130
    // = 280.
    EXPECT_EQ(WorldYToPixel(-10.0), 150 + Round(10 * s));
    EXPECT_EQ(view->innerRect, (platform::Rect{margin, margin, 400 - margin, 300 - margin}));
}

// Off-centre extents: each orientation shows the world along its own screen axes, and a
// move along its depth axis leaves the pixel where it is.
TEST_F(View3DMappingTest, AxisAlignedOrientationsDrawAlongTheirScreenAxes) {
    MakeView(10);
    // The midpoints of the extents set below: (12 + 2) / 2 = 7, (5 - 3) / 2 = 1 and (0 - 8) / 2 =
    // -4.
    const Vec centre{7, 1, -4};
    // The first two points are opposite corners of the extents. The third is under a tenth of a
    // unit from the centre, so its distance comes to a pixel or two and shows how fractions are
    // rounded.
    const Vec points[] = {{2, -3, 0}, {12, 5, -8}, {7.04, 1.07, -4}, {3.25, 0.2, -1.6}};
    for (const ScreenAxes& a : kAxes) {
        SCOPED_TRACE(a.orientation);
        SetView3DOrientation(a.orientation, view);
        // The arguments are pairs of maximum and minimum for x, y and z. They are set with the
        // orientation already chosen, and the scale read below is the one fitted for it.
        ASSERT_TRUE(SetView3DExtents(12, 2, 5, -3, 0, -8, view));
        const Vec depth = Cross(a.right, a.up);
        const Vec ranges{10, 8, 8};
        // The axis may point the negative way, as in orientations 3 and 5, while a range is a
        // length, hence the absolute value.
        const double hRange = std::fabs(Dot(a.right, ranges));
        const double vRange = std::fabs(Dot(a.up, ranges));
        // Orientation 1 shows 10 units across and 8 up: min(200 / 10, 200 / 8) = 20. Orientation 3
        // shows z, 8 units, across: min(25, 25) = 25.
        const double s = std::min(200.0 / hRange, 200.0 / vRange);
        EXPECT_DOUBLE_EQ(view->scale[a.orientation], s);
        const std::int32_t mid = (margin + (200 + 2 * margin) - margin) / 2;
        for (const Vec& p : points) {
            const Vec d{p.x - centre.x, p.y - centre.y, p.z - centre.z};
            // The distance from the centre is rounded before it is added to mid. Rounding the
            // finished pixel instead would send halves on the two sides of the centre the same
            // way.
            const platform::Point expected{mid + Round(s * Dot(d, a.right)),
                                           mid - Round(s * Dot(d, a.up))};
            EXPECT_EQ(ViewPoint3D(p.x, p.y, p.z), expected);
            // Three units along the depth axis are 60 pixels or more at these scales, so a depth
            // coordinate leaking into the mapping could not hide in the rounding.
            EXPECT_EQ(ViewPoint3D(p.x + 3 * depth.x, p.y + 3 * depth.y, p.z + 3 * depth.z),
                      expected);
        }
    }
}

// The rotated view: yaw about y, then pitch about x, then roll about z (right-handed), shown
// in parallel projection at half the fitted scale over the square inner rectangle.
TEST_F(View3DMappingTest, TheRotatedOrientationProjectsThroughTheStandardRotations) {
    MakeView(10);
    const struct {
        std::int32_t pitch, yaw, roll;
    } cases[] = {{0, 0, 0}, {0, 90, 0}, {35, -35, 0}, {20, 40, 15}};
    const Vec points[] = {{0, 0, 0}, {3, 0, 0}, {0, 0, 4}, {2, -5, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pitch << " " << c.yaw << " " << c.roll);
        view->pitch = c.pitch;
        view->yaw = c.yaw;
        view->roll = c.roll;
        // The angles are written straight into the fields, so the flag is raised by hand to have
        // orientation 7 fitted again for them.
        view->needsFit[7] = true;
        SetView3DOrientation(7, view);
        const double rad = std::numbers::pi / 180.0;
        const double cy = std::cos(c.yaw * rad), sy = std::sin(c.yaw * rad);
        const double cp = std::cos(c.pitch * rad), sp = std::sin(c.pitch * rad);
        const double cr = std::cos(c.roll * rad), sr = std::sin(c.roll * rad);
        const std::int32_t mid = (200 + 2 * margin) / 2;
        for (const Vec& p : points) {
            // Yaw of 90 degrees as an example: (0, 0, 4) becomes (4, 0, 0) and lands 5 * 4 = 20
            // pixels right of the middle, while (3, 0, 0) becomes (0, 0, -3) and lands on the
            // middle itself.
            const Vec a{p.x * cy + p.z * sy, p.y, -p.x * sy + p.z * cy};
            // Each step works on the result of the one before. Rotations do not commute, so
            // another order would give other pixels in the case that uses all three angles.
            const Vec b{a.x, a.y * cp - a.z * sp, a.y * sp + a.z * cp};
            const Vec r{b.x * cr - b.y * sr, b.x * sr + b.y * cr, b.z};
            EXPECT_EQ(ViewPoint3D(p.x, p.y, p.z),
                      (platform::Point{mid + Round(5.0 * r.x), mid - Round(5.0 * r.y)}));
        }
        // Goes back to an axis-aligned orientation, so the next case enters orientation 7 afresh.
        SetView3DOrientation(1, view);
    }
}

// In these two x is the depth axis and has no place across the screen. The result is x times the
// scale, 2.5 * 10 = 25, with no middle added.
TEST_F(View3DMappingTest, OrientationsThreeAndFourGiveTheScaledXDistanceAlone) {
    MakeView(10);
    for (const std::int32_t o : {3, 4}) {
        SCOPED_TRACE(o);
        SetView3DOrientation(o, view);
        EXPECT_EQ(WorldXToPixel(2.5), 25);
        EXPECT_EQ(WorldXToPixel(-1.0), -10);
    }
}

// This holds even where the vertical screen axis is z (2 and 6) and in orientation 7, which draws
// at half scale: the divisor stays 13. For example, mid - 26 gives 2 and mid + 91 gives -7.
TEST_F(View3DMappingTest, PixelToWorldYIsTheSameInEveryOrientation) {
    MakeView(13);
    const std::int32_t mid = (260 + 2 * margin) / 2;
    for (std::int32_t o = 1; o <= 7; ++o) {
        SCOPED_TRACE(o);
        SetView3DOrientation(o, view);
        for (const std::int32_t p : {0, mid - 26, mid, mid + 91}) {
            EXPECT_DOUBLE_EQ(PixelToWorldY(p), (mid - p) / 13.0);
        }
    }
}

TEST_F(View3DMappingTest, AHalfPixelGoesAwayFromTheCentreOnBothSides) {
    MakeView(8); // 1/16 of a unit is half a pixel exactly
    const std::int32_t mid = (160 + 2 * margin) / 2;
    EXPECT_EQ(WorldXToPixel(0.0625), mid + 1);
    EXPECT_EQ(WorldXToPixel(-0.0625), mid - 1);
    // Up the screen is a smaller row, so a positive y leaves the middle by -1.
    EXPECT_EQ(WorldYToPixel(0.0625), mid - 1);
    EXPECT_EQ(WorldYToPixel(-0.0625), mid + 1);
    // Orientation 5 runs x to the left, so the signs swap, but the half still goes away from the
    // middle.
    SetView3DOrientation(5, view);
    EXPECT_EQ(WorldXToPixel(0.0625), mid - 1);
    EXPECT_EQ(WorldXToPixel(-0.0625), mid + 1);
}

TEST_F(View3DMappingTest, EveryOrientationRoundTripsPixelsExactly) {
    MakeView(13);
    for (std::int32_t o = 1; o <= 7; ++o) {
        SCOPED_TRACE(o);
        SetView3DOrientation(o, view);
        // Includes pixels far outside the view, which must map without clamping. The division by
        // the scale is seldom exact; rounding on the way back absorbs the error.
        for (const std::int32_t p : {-377, -1, 0, 1, 17, 150, 289, 4000}) {
            EXPECT_EQ(WorldXToPixel(PixelToWorldX(p)), p);
            EXPECT_EQ(WorldYToPixel(PixelToWorldY(p)), p);
            EXPECT_EQ(WorldZToPixel(PixelToWorldZ(p)), p);
        }
    }
}

TEST_F(View3DMappingTest, SnappingGivesGridValues) {
    MakeView(13);
    view->snapping = true;
    ASSERT_TRUE(SetGridSpacing(view, 1.0, 0.5, 2.0));
    for (std::int32_t p = 0; p < 260 + 2 * margin; p += 7) {
        const double x = PixelToWorldX(p);
        EXPECT_EQ(x, std::round(x)) << p;
        const double y = PixelToWorldY(p);
        // The y spacing is 0.5, so twice a snapped y must be whole.
        EXPECT_EQ(2 * y, std::round(2 * y)) << p;
    }
    // Each value goes to the nearest multiple of its own spacing: 0.3 / 0.5 = 0.6 rounds to 1,
    // giving 0.5, and 2.9 / 2 = 1.45 rounds to 1, giving 2.
    double x = 0.7, y = 0.3, z = 2.9;
    SnapWorldPoint(&x, &y, &z);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 0.5);
    EXPECT_EQ(z, 2.0);
    // a snapped pixel point lies on a grid line: 13 pixels per unit around the centre
    const std::int32_t mid = (260 + 2 * margin) / 2;
    // 19 / 13 is about 1.46 units, which snaps to 1, or 13 pixels. 5 / 13 is about 0.38, which
    // snaps to 0.5, or 6.5 pixels, rounded away from the middle to 7.
    platform::Point point{mid + 19, mid - 5};
    SnapPixelPoint(&point);
    EXPECT_EQ(point, (platform::Point{mid + 13, mid - 7}));
    view->snapping = false;
    EXPECT_NEAR(PixelLengthToWorld(39, view), 3.0, 1e-12);
}

TEST_F(View3DMappingTest, GridSpacingsMustBePositiveAndFinite) {
    MakeView(10);
    EXPECT_FALSE(SetGridSpacing(view, 1.0, 0.0, 1.0));
    EXPECT_FALSE(SetGridSpacing(view, -1.0, 1.0, 1.0));
    // NaN compares false with everything, so a bare test for values of zero or less would let it
    // through.
    EXPECT_FALSE(SetGridSpacing(view, 1.0, 1.0, std::nan("")));
    // The first call offered 0 for y; the stored 1.0 shows that a refused call leaves the spacing
    // alone.
    EXPECT_EQ(view->gridSpacingY, 1.0);
}

TEST_F(View3DMappingTest, TheRollSliderMovesTheRotatedViewRight) {
    MakeView(10, true, true);
    ASSERT_NE(view->rollSlider, nullptr);
    ASSERT_NE(view->pitchSlider, nullptr);
    ASSERT_NE(view->yawSlider, nullptr);
    // Having the sliders is not enough: the inner rectangle keeps its plain margin until
    // orientation 7 is shown.
    EXPECT_EQ(view->innerRect.left, margin);
    SetView3DOrientation(7, view);
    EXPECT_EQ(view->innerRect.left, margin + 15);
    EXPECT_EQ(View3DDrawingRect(view).left, 15);
    SetView3DOrientation(2, view);
    EXPECT_EQ(view->innerRect.left, margin);
}

TEST_F(View3DMappingTest, NearestOrientationOfTheRotatedView) {
    MakeView(10);
    const struct {
        std::int32_t pitch, yaw, roll, nearest;
    } cases[] = {{0, 0, 0, 1}, {0, 180, 0, 5}, {10, 170, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        view->pitch = c.pitch;
        view->yaw = c.yaw;
        view->roll = c.roll;
        // Clears the stored answer of the previous case, which would otherwise be returned for the
        // new angles.
        view->nearestOrientation = 0;
        view->needsFit[7] = true;
        SetView3DOrientation(7, view);
        EXPECT_EQ(NearestOrthoOrientation(), c.nearest);
        // An axis-aligned view is its own nearest orientation, whatever the angles of the rotated
        // one.
        SetView3DOrientation(1, view);
        EXPECT_EQ(NearestOrthoOrientation(), 1);
    }
    // once cached the answer is not computed again
    SetView3DOrientation(7, view);
    // The last angles give 5, so getting 6 back proves that the stored value was used.
    view->nearestOrientation = 6;
    EXPECT_EQ(NearestOrthoOrientation(), 6);
}

TEST_F(View3DMappingTest, PixelToWorld3DKeepsTheDepthCoordinate) {
    MakeView(10);
    const std::int32_t mid = (200 + 2 * margin) / 2;
    SetView3DOrientation(2, view);
    // All three are passed by address, but y is the depth axis of orientation 2, so its 4.5 must
    // come back unchanged.
    double x = 0, y = 4.5, z = 0;
    PixelToWorld3D(mid + 20, mid + 30, &x, &y, &z);
    EXPECT_DOUBLE_EQ(x, 2.0);
    EXPECT_DOUBLE_EQ(y, 4.5);
    EXPECT_DOUBLE_EQ(z, 3.0); // z grows downward in the top view
}

// The pen goes to the point's pixel; beyond the short device range, where the system has one,
// to the range's end.
TEST_F(View3DMappingTest, MoveAndLineTo3DPlaceThePenAtThePointsPixel) {
    MakeView(10);
    const std::int32_t mid = (200 + 2 * margin) / 2;
    TView3DScope scope(view);
    platform::Point pen;
    MoveTo3D(-5, 2, 7);
    GetPenPosition(&pen);
    // At 10 pixels per unit x = -5 is 50 left of the middle and y = 2 is 20 above it; z = 7 is
    // depth and has no effect.
    EXPECT_EQ(pen, (platform::Point{mid - 50, mid - 20}));
    SetView3DOrientation(3, view); // -z to the right
    LineTo3D(-5, 2, 7);
    GetPenPosition(&pen);
    EXPECT_EQ(pen, (platform::Point{mid - 70, mid - 20}));
    // Selects the short device range. In orientation 3, z = -1e5 lies 1,000,000 pixels to the
    // right, far past 32767.
    SetNTFamilyOverride(false);
    EXPECT_FALSE(ViewPointFits(0, 0, -1e5));
    MoveTo3D(0, 0, -1e5);
    GetPenPosition(&pen);
    EXPECT_EQ(pen, (platform::Point{32767, mid}));
    SetNTFamilyOverride(true);
    EXPECT_TRUE(ViewPointFits(0, 0, -1e5));
    // Takes the override away again, since it would outlast this test.
    SetNTFamilyOverride(std::nullopt);
}

TEST_F(View3DMappingTest, DestroyingTheCurrentViewLeavesNoneCurrent) {
    MakeView(10);
    DestroyView3D(view);
    // The fixture's member would otherwise still point to the destroyed view.
    view = nullptr;
    EXPECT_EQ(GetCurrentView3D(), nullptr);
    EXPECT_EQ(CurrentTransform(), nullptr);
    // EXPECT_DEATH runs the statement in a child process, so the abort does not end the test run.
    // Both the drawing and the mapping calls must stop with the message when no view is current.
    EXPECT_DEATH(MoveTo3D(0, 0, 0), "no current 3-D view");
    EXPECT_DEATH(WorldXToPixel(1.0), "no current 3-D view");
}

TEST_F(View3DMappingTest, ScopesPutTheCurrentViewBack) {
    TView3D* first = MakeView(10);
    TView3D* second = CreateView3D({0, 0, 300, 300}, nullptr);
    // Creating the second view made it current, so the first has to be chosen again before the
    // scope can show that it restores it.
    SetCurrentView3D(first);
    {
        TView3DScope scope(second);
        EXPECT_EQ(GetCurrentView3D(), second);
        EXPECT_EQ(CurrentTransform(), &second->transform);
        EXPECT_EQ(CurrentPort(), port.get());
    }
    EXPECT_EQ(GetCurrentView3D(), first);
    EXPECT_EQ(CurrentTransform(), &first->transform);
    // Destroying a view that is not current must leave the current one in place.
    DestroyView3D(second);
    EXPECT_EQ(GetCurrentView3D(), first);
}

} // namespace
