// Areas and centres of area on the cached mesh against closed forms: triangles cut at the
// waterline, flat and vertical plates, a trimmed square and the Wigley hull's wetted surface by
// Gauss-Legendre quadrature.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/design_lifecycle.h"
#include "designdialogs/area_dialog.h"
#include "geometry/geometry_modules.h"
#include "samples/sample_designs.h"
#include "tests/design/design_fixtures.h"
#include "tests/designdialogs/wigley_area.h"
#include "tests/trimming/trim_topology_fixture.h"
#include "trimming/trim_operations.h"

namespace {

namespace fx = design_fixtures;

void ExpectPoint(const Point3D& p, const Point3D& expected, double tolerance) {
    EXPECT_NEAR(p.x, expected.x, tolerance);
    EXPECT_NEAR(p.y, expected.y, tolerance);
    EXPECT_NEAR(p.z, expected.z, tolerance);
}

TEST(AreaTriangles, AreaCentroidOrderAndCut) {
    EXPECT_DOUBLE_EQ(TriangleArea({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), 3.0);
    EXPECT_DOUBLE_EQ(TriangleArea({1, 1, 1}, {1, 1, 1}, {4, 5, 6}), 0.0);
    ExpectPoint(TriangleCentroid({0, 0, 0}, {3, 0, 0}, {0, 6, 3}), {1, 2, 1}, 1e-15);

    Point3D a{0, 0, 3}, b{1, 0, 1}, c{2, 0, 2};
    SortByHeight3(a, b, c);
    EXPECT_EQ(a.z, 1.0);
    EXPECT_EQ(b.z, 2.0);
    EXPECT_EQ(c.z, 3.0);
    EXPECT_EQ(b.x, 2.0);

    ExpectPoint(PointAtHeight({0, 0, -1}, {4, 2, 3}, 0.0), {1, 0.5, 0}, 1e-15);
    // Not crossing upward through h: a unchanged.
    ExpectPoint(PointAtHeight({4, 2, 3}, {0, 0, -1}, 0.0), {4, 2, 3}, 0.0);
    ExpectPoint(PointAtHeight({0, 0, 1}, {4, 2, 3}, 0.0), {0, 0, 1}, 0.0);
}

class AreaGeometry : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ResetGeometryModules();
        ResetDesignModules();
        fx::ResetDesignModel();
        SetSurfaceTrimmingMode(kTrimmingOff);
    }
    // The DWL at height 0 (design z grows downward).
    static void FrameAtDwlZero() {
        SetFrameOfReference(-fx::kLength / 2.0, 0.0, 0.0, fx::kLength / 2.0, fx::kDraft);
        ASSERT_EQ(DWLHeight(), 0.0);
    }
};

// Immersed parts of triangles across the waterline z = 0, by integrating their width over z.
TEST_F(AreaGeometry, TrianglesCutAtTheWaterline) {
    FrameAtDwlZero();
    struct Case {
        const char* name;
        Point3D p0, p1, p2;
        double area;
        Point3D centroid;
    };
    // Width 1 + z, or 1 - z, over z in -1..1; the immersed part z in 0..1 by its integrals.
    const Case cases[] = {
        {"one corner above", {0, 0, -1}, {0, 0, 1}, {2, 0, 1}, 1.5, {7.0 / 9.0, 0, 5.0 / 9.0}},
        {"two corners above", {0, 0, -1}, {2, 0, -1}, {0, 0, 1}, 0.5, {1.0 / 3.0, 0, 1.0 / 3.0}},
        {"wholly below", {0, 0, 1}, {3, 0, 1}, {0, 0, 3}, 3.0, {1, 0, 5.0 / 3.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TAreaSums sums;
        Point3D last;
        AccumulateTriangle(1, c.p0, c.p1, c.p2, &last, sums);
        EXPECT_NEAR(sums.area, c.area, 1e-12);
        ExpectPoint(ScaledVector(sums.moments, 1.0 / sums.area), c.centroid, 1e-12);
        // Overall counts the whole triangle.
        TAreaSums whole;
        AccumulateTriangle(0, c.p0, c.p1, c.p2, &last, whole);
        EXPECT_NEAR(whole.area, TriangleArea(c.p0, c.p1, c.p2), 1e-12);
    }
    TAreaSums above;
    Point3D last;
    AccumulateTriangle(1, {0, 0, -3}, {1, 0, -1}, {0, 1, 0}, &last, above);
    EXPECT_EQ(above.area, 0.0);
}

// A plate of orders 2 through the corners, not mirrored.
int AddPlate(const Point3D (&corners)[2][2]) {
    const int s = fx::AddPlateSurface(corners);
    GetSurface(s)->symmetrical = 0;
    return s;
}

void ExpectArea(int s, int immersed, double area, const Point3D& centroid) {
    double a = -1.0;
    Point3D c{-1, -1, -1};
    SurfaceAreaAndCentroid(s, &a, &c, immersed);
    EXPECT_NEAR(a, area, 1e-5);
    ExpectPoint(c, centroid, 1e-5);
}

TEST_F(AreaGeometry, FlatPlateAndItsMirror) {
    const int s = AddPlate({{{1, 0.5, 2}, {1, 3.5, 2}}, {{3, 0.5, 2}, {3, 3.5, 2}}});
    ExpectArea(s, 0, 6.0, {2, 2, 2});
    GetSurface(s)->symmetrical = 1;
    ExpectArea(s, 0, 12.0, {2, 0, 2});
    GetSurface(s)->visible = 0;
    ExpectArea(s, 0, 0.0, {0, 0, 0});
}

TEST_F(AreaGeometry, VerticalPlateHalfBelowTheWaterline) {
    FrameAtDwlZero();
    // x 0..2, z -1..1 at y = 1.
    const int s = AddPlate({{{0, 1, -1}, {0, 1, 1}}, {{2, 1, -1}, {2, 1, 1}}});
    ExpectArea(s, 1, 2.0, {1, 1, 0.5});
    ExpectArea(s, 0, 4.0, {1, 1, 0});
    // Wholly above the waterline: nothing immersed.
    const int high = AddPlate({{{0, 1, -3}, {0, 1, -1}}, {{2, 1, -3}, {2, 1, -1}}});
    ExpectArea(high, 1, 0.0, {0, 0, 0});
}

TEST_F(AreaGeometry, TotalsAreTheSumAndTheWeightedCentre) {
    TAreaTable& table = AreaTable();
    table.count = 2;
    table.rows.SetSize(3);
    table.rows.At(1) = TAreaRow{2.0, {1, 2, 3}, 1};
    table.rows.At(2) = TAreaRow{6.0, {5, 2, -1}, 2};
    AreaTotals(table.rows.At(3));
    EXPECT_DOUBLE_EQ(table.rows.At(3).area, 8.0);
    ExpectPoint(table.rows.At(3).centroid, {4, 2, 0}, 1e-12);
    table.rows.At(1).area = table.rows.At(2).area = 0.0;
    AreaTotals(table.rows.At(3));
    EXPECT_EQ(table.rows.At(3).area, 0.0);
    ExpectPoint(table.rows.At(3).centroid, {0, 0, 0}, 0.0);
    table = TAreaTable{};
}

TEST_F(AreaGeometry, WigleyHullWettedSurface) {
    BuildWigleySample();
    SetSurfacePrecision(4);
    const double expected = wigley_area::HullArea(fx::kLength, fx::kBeam, fx::kDraft);
    ASSERT_GT(expected, 2.0 * fx::kLength * fx::kDraft); // more than the flat side
    for (const int immersed : {0, 1}) {
        SCOPED_TRACE(immersed);
        double area = 0.0;
        Point3D centroid;
        SurfaceAreaAndCentroid(1, &area, &centroid, immersed);
        EXPECT_NEAR(area / expected, 1.0, 0.005);
        EXPECT_NEAR(centroid.x, 0.0, 1e-3);
        EXPECT_EQ(centroid.y, 0.0);
        EXPECT_GT(centroid.z, 0.0);
        EXPECT_LT(centroid.z, fx::kDraft);
    }
}

// The unit square z = 0 with a wall from (0.3, 0) to (0.7, 1): the face left of it holds
// half the square.
class TrimmedArea : public TrimTopologyFixture {
protected:
    void SetUp() override {
        TrimTopologyFixture::SetUp();
        SetSurfaceTrimmingMode(kTrimmingOn);
        GetSurface(square)->symmetrical = 0;
    }
    void TearDown() override {
        SetSurfaceTrimmingMode(kTrimmingOff);
        TrimTopologyFixture::TearDown();
    }
};

TEST_F(TrimmedArea, HalfTheSquareHiddenGivesHalfTheArea) {
    AddCurve({{0.3, 0.0}, {0.5, 0.5}, {0.7, 1.0}});
    ASSERT_EQ(Build(), 0);
    const int face = LocateLoop(Loops(), 0.9, 0.5);
    ASSERT_NE(face, 0);
    Loops().loops.At(face).visible = 0;
    Trim().gridDirty = 1;
    double area = 0.0;
    Point3D centroid;
    SurfaceAreaAndCentroid(square, &area, &centroid, 0);
    EXPECT_NEAR(area, 0.5, 0.01);
    // The trapezoid's x moment: the integral of (0.3 + 0.4 v)^2 / 2 over v.
    const double xMoment = (0.3 * 0.3 + 0.3 * 0.7 + 0.7 * 0.7) / 6.0;
    EXPECT_NEAR(centroid.x, xMoment / 0.5, 0.01);
    SurfaceAreaAndCentroidUntrimmed(square, &area, &centroid, 0);
    EXPECT_NEAR(area, 1.0, 1e-6);
    SetSurfaceTrimmingMode(kTrimmingOff);
    SurfaceAreaAndCentroid(square, &area, &centroid, 0);
    EXPECT_NEAR(area, 1.0, 1e-6);
}

} // namespace
