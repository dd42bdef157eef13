// A 3-D view's extents: zoom by a factor against (1 + 1/f) / 2, pans along each orientation's
// screen axes, zoom rectangles with their refusals, the home view, the extent checks, and the
// depth box with its widening, recentring and handle pixels.
#include "views/view3d_extents.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/views/view3d_fixture.h"
#include "views/view3d.h"

namespace {

using View3DExtentsTest = View3DFixture;

struct Range {
    double max, min;
};

Range XRange(const TView3D* v, std::int32_t o) {
    return {v->extents.xMax[o], v->extents.xMin[o]};
}
Range YRange(const TView3D* v, std::int32_t o) {
    return {v->extents.yMax[o], v->extents.yMin[o]};
}
Range ZRange(const TView3D* v, std::int32_t o) {
    return {v->extents.zMax[o], v->extents.zMin[o]};
}

void ExpectRange(const Range& r, double max, double min) {
    EXPECT_NEAR(r.max, max, 1e-12);
    EXPECT_NEAR(r.min, min, 1e-12);
}

TEST_F(View3DExtentsTest, ZoomByAFactorScalesEveryRangeOfTheOrientation) {
    MakeView(10);
    const struct {
        double factor, half;
    } cases[] = {{2.0, 7.5}, {0.5, 15.0}, {4.0, 6.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        ASSERT_TRUE(SetView3DExtents(10, -10, 10, -10, 10, -10, view));
        ZoomView3D(view, c.factor);
        ExpectRange(XRange(view, 1), c.half, -c.half);
        ExpectRange(YRange(view, 1), c.half, -c.half);
        ExpectRange(ZRange(view, 1), c.half, -c.half);
        EXPECT_DOUBLE_EQ(view->scale[1], 200.0 / (2 * c.half));
        ExpectRange(XRange(view, 2), 10, -10); // other orientations keep theirs
    }
}

TEST_F(View3DExtentsTest, RestoringTheHomeViewTwiceRedoesTheChange) {
    MakeView(10);
    ZoomView3D(view, 2.0);
    RestoreHomeView3D(view);
    ExpectRange(XRange(view, 1), 10, -10);
    EXPECT_DOUBLE_EQ(view->scale[1], 10.0);
    RestoreHomeView3D(view);
    ExpectRange(XRange(view, 1), 7.5, -7.5);
    RestoreHomeView3D(nullptr); // nothing
}

// A pan of (dx, dy) pixels moves the shown box by -dx along screen right and +dy along up.
TEST_F(View3DExtentsTest, PanMovesTheExtentsAlongTheScreenAxes) {
    MakeView(8);
    const struct {
        std::int32_t o;
        double x, y, z; // world shift per pixel of dx
        double ux, uy, uz; // per pixel of dy
    } cases[] = {
        {1, -1, 0, 0, 0, 1, 0}, {2, -1, 0, 0, 0, 0, -1}, {3, 0, 0, 1, 0, 1, 0},
        {4, 0, 0, -1, 0, 1, 0}, {5, 1, 0, 0, 0, 1, 0},  {6, -1, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.o);
        SetView3DOrientation(c.o, view);
        PanView3D(view, 8, 0); // one unit at 8 pixels per unit
        ExpectRange(XRange(view, c.o), 10 + c.x, -10 + c.x);
        ExpectRange(YRange(view, c.o), 10 + c.y, -10 + c.y);
        ExpectRange(ZRange(view, c.o), 10 + c.z, -10 + c.z);
        PanView3D(view, -8, 16);
        ExpectRange(XRange(view, c.o), 10 + 2 * c.ux, -10 + 2 * c.ux);
        ExpectRange(YRange(view, c.o), 10 + 2 * c.uy, -10 + 2 * c.uy);
        ExpectRange(ZRange(view, c.o), 10 + 2 * c.uz, -10 + 2 * c.uz);
    }
}

TEST_F(View3DExtentsTest, AZoomRectangleBecomesTheExtents) {
    MakeView(8);
    const std::int32_t mid = (160 + 2 * margin) / 2;
    const struct {
        std::int32_t o;
        Range x, y, z;
    } cases[] = {
        {1, {5, -5}, {3, -3}, {10, -10}}, {5, {5, -5}, {3, -3}, {10, -10}},
        {2, {5, -5}, {10, -10}, {3, -3}}, {3, {10, -10}, {3, -3}, {5, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.o);
        SetView3DOrientation(c.o, view);
        ZoomView3DToRect(mid - 40, mid - 24, mid + 40, mid + 24, view);
        ExpectRange(XRange(view, c.o), c.x.max, c.x.min);
        ExpectRange(YRange(view, c.o), c.y.max, c.y.min);
        ExpectRange(ZRange(view, c.o), c.z.max, c.z.min);
        EXPECT_DOUBLE_EQ(view->scale[c.o], std::min(160.0 / 10.0, 160.0 / 6.0));
    }
    // mirrored: in the top view the lower edge gives the larger z
    SetView3DOrientation(2, view);
    ZoomView3DToRect(mid - 8, mid - 16, mid + 8, mid + 8, view);
    ExpectRange(ZRange(view, 2), 0.5, -1.0);
}

TEST_F(View3DExtentsTest, SmallOrDegenerateZoomRectanglesAreRefused) {
    MakeView(8);
    const std::int32_t mid = (160 + 2 * margin) / 2;
    ZoomView3DToRect(mid - 3, mid - 40, mid, mid + 40, view); // 3 pixels wide
    ExpectRange(XRange(view, 1), 10, -10);
    ZoomView3DToRect(mid - 40, mid - 40, mid + 40, mid + 40, view);
    ExpectRange(XRange(view, 1), 5, -5);
    // with snapping on, a rectangle inside one grid step has edges of equal value
    view->snapping = true;
    ZoomView3DToRect(mid + 1, mid + 1, mid + 6, mid + 6, view);
    ExpectRange(XRange(view, 1), 5, -5);
    EXPECT_TRUE(ExtentsValid(view));
    EXPECT_DOUBLE_EQ(view->scale[1], 16.0);
    // the refusal left the home view alone: the last accepted change is undone
    RestoreHomeView3D(view);
    ExpectRange(XRange(view, 1), 10, -10);
    EXPECT_DOUBLE_EQ(view->scale[1], 8.0);
}

TEST_F(View3DExtentsTest, ExtentsWithoutAPositiveRangeAreRefused) {
    MakeView(10);
    EXPECT_FALSE(SetView3DExtents(3, 3, 10, -10, 10, -10, view));
    EXPECT_FALSE(SetView3DExtents(10, -10, 10, std::nan(""), 10, -10, view));
    ExpectRange(XRange(view, 1), 10, -10);
    SetView3DOrientation(2, view);
    EXPECT_FALSE(SetView3DExtents(10, -10, 10, -10, -1, 1, view)); // z range negative
    ExpectRange(ZRange(view, 2), 10, -10);
    EXPECT_DOUBLE_EQ(view->scale[2], 10.0);
}

// The box (x 0..2, y -1..1, z -5..5) seen with a yaw of 90 degrees: the view plane's x is
// world z, its y world y.
TEST_F(View3DExtentsTest, RotatedExtentsAreTheProjectedBox) {
    MakeView(10);
    view->pitch = 0;
    view->yaw = 90;
    view->roll = 0;
    view->needsFit[7] = true;
    SetView3DOrientation(7, view);
    ASSERT_TRUE(SetView3DExtents(2, 0, 1, -1, 5, -5, view));
    ExpectRange(XRange(view, 7), 5, -5);
    ExpectRange(YRange(view, 7), 1, -1);
    ExpectRange(ZRange(view, 7), 0, 0);
    EXPECT_DOUBLE_EQ(view->scale[7], 20.0);
}

TEST_F(View3DExtentsTest, ExtentChecksOfTheDisplayedAxes) {
    MakeView(10);
    EXPECT_TRUE(ExtentsValid(view));
    EXPECT_TRUE(ExtentsUsable(view));
    EXPECT_TRUE(ExtentsBounded(view));
    view->extents.zMax[1] = view->extents.zMin[1]; // z is not shown in the front view
    EXPECT_TRUE(ExtentsValid(view));
    view->extents.yMax[1] = -20;
    EXPECT_FALSE(ExtentsValid(view));
    view->halfX[1] = 1e-7;
    EXPECT_FALSE(ExtentsUsable(view));
    view->halfX[1] = 1e8;
    EXPECT_FALSE(ExtentsBounded(view));
    view->orientation = 0;
    EXPECT_FALSE(ExtentsUsable(view));
    EXPECT_FALSE(ExtentsBounded(view));
    view->orientation = 1;
}

TEST_F(View3DExtentsTest, TheDepthBoxIsOpen) {
    MakeView(10);
    EXPECT_TRUE(InsideDepthBox(0, 0, 0, view));
    EXPECT_TRUE(InsideDepthBox(9.999, -9.999, 9.999, view));
    EXPECT_FALSE(InsideDepthBox(10, 0, 0, view));
    EXPECT_FALSE(InsideDepthBox(0, -10, 0, view));
    EXPECT_FALSE(InsideDepthBox(0, 0, 10, view));
}

TEST_F(View3DExtentsTest, DepthLimitsRecentreAndWidenByThreePixels) {
    MakeView(10); // 10 pixels per unit in every orientation
    view->depthCentre = {8, 0, -9};
    SetDepthLimits(5, -5, 4, -4, 3, -3, false, view);
    double xh, xl, yh, yl, zh, zl;
    GetDepthLimits(&xh, &xl, &yh, &yl, &zh, &zl, view);
    EXPECT_NEAR(xh, 5, 1e-12);
    EXPECT_NEAR(zl, -3, 1e-12);
    EXPECT_DOUBLE_EQ(view->depthCentre.x, 0.0); // moved to the middle
    EXPECT_DOUBLE_EQ(view->depthCentre.y, 0.0);
    EXPECT_DOUBLE_EQ(view->depthCentre.z, 0.0);
    view->depthCentre = {1, 1, 1};
    SetDepthLimits(5, -5, 4, -4, 3, -3, true, view);
    GetDepthLimits(&xh, &xl, &yh, &yl, &zh, &zl, view);
    const double expected[] = {5.3, -5.3, 4.3, -4.3, 3.3, -3.3};
    const double got[] = {xh, xl, yh, yl, zh, zl};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(view->depthCentre.x, 1.0); // inside: kept
    EXPECT_EQ(view->orientation, 1);
}

TEST_F(View3DExtentsTest, DepthLinesStayFourPixelsFromTheCentre) {
    MakeView(10);
    const std::int32_t mid = (200 + 2 * margin) / 2;
    view->depthCentre = {0, 0, 0};
    view->depth = {-0.2, 0.1, 0.3, -6.0, 5.0, -5.0}; // x low, x high, y high, y low, ...
    UpdateDepthHandles(view);
    const auto& h = view->depthHandles;
    EXPECT_EQ(h[kDepthLine1], mid - 4);  // y high 3 pixels up: pushed
    EXPECT_EQ(h[kDepthLine2], mid + 60); // y low
    EXPECT_EQ(h[kDepthLine3], mid - 4);  // x low 2 pixels left: pushed
    EXPECT_EQ(h[kDepthLine4], mid + 4);  // x high 1 pixel right: pushed
    EXPECT_EQ(h[kDepthCentreV], mid);
    EXPECT_EQ(h[kDepthCentreH], mid);
    EXPECT_DOUBLE_EQ(view->depth.yHigh, 0.4); // the limits moved with their lines
    EXPECT_DOUBLE_EQ(view->depth.xLow, -0.4);
    EXPECT_DOUBLE_EQ(view->depth.xHigh, 0.4);
    EXPECT_DOUBLE_EQ(view->depth.yLow, -6.0);
}

TEST_F(View3DExtentsTest, AllHandlesEndAsTheCurrentOrientations) {
    MakeView(10);
    const std::int32_t mid = (200 + 2 * margin) / 2;
    view->depth = {-2, 3, 1, -1, 5, -4};
    SetView3DOrientation(3, view); // right: -z to the right, y up
    UpdateAllDepthHandles(view);
    const auto& h = view->depthHandles;
    EXPECT_EQ(h[kDepthLine1], mid - 10); // y high
    EXPECT_EQ(h[kDepthLine2], mid + 10); // y low
    EXPECT_EQ(h[kDepthLine3], mid - 50); // z high on the left
    EXPECT_EQ(h[kDepthLine4], mid + 40); // z low
    EXPECT_EQ(view->orientation, 3);
}

TEST_F(View3DExtentsTest, ADepthRectangleSetsTheLimitsOfTheShownAxes) {
    MakeView(10);
    const std::int32_t mid = (200 + 2 * margin) / 2;
    SetView3DOrientation(2, view); // top: x right, z down
    ApplyDepthRect(mid - 30, mid - 20, mid + 50, mid + 10, view);
    EXPECT_NEAR(view->depth.xLow, -3, 1e-12);
    EXPECT_NEAR(view->depth.xHigh, 5, 1e-12);
    EXPECT_NEAR(view->depth.zLow, -2, 1e-12);
    EXPECT_NEAR(view->depth.zHigh, 1, 1e-12);
    EXPECT_NEAR(view->depth.yHigh, 10, 1e-12); // the depth axis keeps its limits
    // handles back to limits: moving line 4 moves x high, the centre follows its marks
    view->depthHandles[kDepthLine4] = mid + 70;
    view->depthHandles[kDepthCentreH] = mid + 10;
    DepthHandlesToLimits(view);
    EXPECT_NEAR(view->depth.xHigh, 7, 1e-12);
    EXPECT_NEAR(view->depthCentre.x, 1, 1e-12);
}

TEST_F(View3DExtentsTest, DepthBoxIsLeftAloneWhenALowLimitExceedsItsHigh) {
    MakeView(10);
    double box[6] = {1, 2, 3, 4, 5, 6};
    view->depth = {-1, 1, 2, -2, 3, -3};
    GetDepthBox(box, view);
    const double expected[] = {-1, -2, -3, 1, 2, 3};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(box[i], expected[i]) << i;
    }
    view->depth.zLow = 4;
    double untouched[6] = {1, 2, 3, 4, 5, 6};
    GetDepthBox(untouched, view);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(untouched[i], i + 1.0) << i;
    }
}

} // namespace
