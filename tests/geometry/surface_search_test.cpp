// Exact surface derivatives of list surfaces, normal offsets and the point searches, on the
// Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) whose points are known in closed form.
#include "geometry/surface_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry/geometry_services.h"
#include "geometry/surface.h"
#include "geometry/surface_derivatives.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "tests/geometry/wigley_nets.h"
#include "tests/support/scoped_services.h"

namespace {

const wigley::THull kHull;

class SurfaceSearch : public ::testing::Test {
protected:
    void SetUp() override {
        InitSurfaceModule();
        TControlRowArray net;
        const TNetShape shape = wigley::BuildNet4(kHull, &net);
        hull = wigley::AddNetSurface(net, shape, surface_type::bSpline);
        GetSurface(hull)->normalPositive = 1;
    }
    void TearDown() override { InitSurfaceModule(); }

    // Unit normal of the hull from its analytic tangents (su x sv).
    static Point3D HullNormal(double u, double v) {
        const Point3D n = CrossProduct(kHull.Su(u, v), kHull.Sv(u, v));
        return ScaledVector(n, 1.0 / VectorLength(n));
    }
    static TCurvePoint PointAt(double x, double y, double z) {
        TCurvePoint p;
        MakeCurvePoint(&p, x, y, z);
        return p;
    }
    // The section of the hull at u: y as a function of z.
    static double SectionY(double u, double z) {
        const double v = z / kHull.draft;
        return kHull.beam / 2.0 * kHull.F(u) * kHull.G(v);
    }

    int hull = 0;
};

TEST_F(SurfaceSearch, ListSurfaceDerivativesAreTheAnalyticOnes) {
    for (double u : {0.0, 0.3, 0.5, 1.0}) {
        for (double v : {0.0, 0.6, 1.0}) {
            TSurfaceDerivatives d;
            EvaluateSurfaceDerivatives(hull, u, v, &d);
            EXPECT_NEAR(d.s.y, kHull.Point(u, v).y, 1e-12);
            EXPECT_NEAR(d.su.y, kHull.Su(u, v).y, 1e-11);
            EXPECT_NEAR(d.sv.z, kHull.Sv(u, v).z, 1e-11);
            EXPECT_NEAR(d.suv.y, kHull.Suv(u, v).y, 1e-11);
            EXPECT_NEAR(d.suu.y, kHull.Suu(u, v).y, 1e-11);
            EXPECT_NEAR(d.svv.y, kHull.Svv(u, v).y, 1e-11);
        }
    }
    TSurfaceDerivatives none;
    none.s.x = 3.0;
    EvaluateSurfaceDerivatives(7, 0.5, 0.5, &none);
    EXPECT_EQ(none.s.x, 0.0);
}

TEST_F(SurfaceSearch, OffsetsMoveAlongTheNormalOnTheSurfacesSide) {
    const double u = 0.35, v = 0.4, d = 0.2;
    const Point3D n = HullNormal(u, v);
    Point3D s, p;
    OffsetSurfacePoint(hull, &s, &p, u, v, 0.0);
    EXPECT_EQ(p.x, s.x);
    EXPECT_EQ(p.y, s.y);
    EXPECT_EQ(p.z, s.z);
    OffsetSurfacePoint(hull, &s, &p, u, v, d);
    EXPECT_NEAR(p.y - s.y, d * n.y, 1e-12);
    EXPECT_NEAR(p.z - s.z, d * n.z, 1e-12);
    GetSurface(hull)->normalPositive = 0;
    OffsetSurfacePoint(hull, &s, &p, u, v, d);
    EXPECT_NEAR(p.y - s.y, -d * n.y, 1e-12);

    struct Case {
        const char* name;
        int direction;
        double along;
    };
    const Case cases[] = {{"outside", 0, 0.01}, {"centred", 1, 0.0}, {"inside", 2, -0.01}};
    GetSurface(hull)->normalPositive = 1;
    GetSurface(hull)->thickness = 0.01;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetSurface(hull)->direction = c.direction;
        Point3D q;
        ThicknessOffsetPoint(hull, u, v, &q);
        EXPECT_NEAR(q.y - s.y, c.along * n.y, 1e-12);
        EXPECT_NEAR(q.z - s.z, c.along * n.z, 1e-12);
    }
}

// Near the keel (y = 0.0005 at mid-length, within the centreplane band of 0.001) the normal
// points to negative y; the clamped offset turns into the plane y = S.y and keeps at least its
// length.
TEST_F(SurfaceSearch, ClampedOffsetStaysInTheCentreplane) {
    const double v = std::sqrt(1.0 - 0.0005 / (kHull.beam / 2.0));
    const double d = 0.1;
    Point3D s, p;
    OffsetSurfacePoint(hull, &s, &p, 0.5, v, d);
    ASSERT_NEAR(s.y, 0.0005, 1e-12);
    ASSERT_LT(p.y, 0.0);
    OffsetSurfacePointClamped(hull, &s, &p, 0.5, v, d);
    EXPECT_EQ(p.y, s.y);
    EXPECT_NEAR(p.x, s.x, 1e-12); // the normal has no x part at mid-length
    EXPECT_GE(PointDistance(p, s), d);
    // Away from the centreplane nothing changes.
    Point3D s2, p2, q2;
    OffsetSurfacePoint(hull, &s2, &p2, 0.5, 0.5, d);
    OffsetSurfacePointClamped(hull, &s2, &q2, 0.5, 0.5, d);
    EXPECT_EQ(p2.y, q2.y);
}

// x = -L/2 + L u, so the station x0 lies at u = x0 / L + 1/2.
TEST_F(SurfaceSearch, StationSearchAlongUConvergesOnTheStation) {
    const double v = 0.3;
    for (double x0 : {-37.3, 0.0, 12.5, 44.0}) {
        SCOPED_TRACE(x0);
        double u = 0.0;
        TCurvePoint point = PointAt(x0, 0.0, 0.0);
        ASSERT_EQ(FindStationAlongU(hull, &u, v, &point, 0, 0.0), 1);
        const double u0 = x0 / kHull.length + 0.5;
        EXPECT_NEAR(u, u0, 1e-7);
        EXPECT_NEAR(point.x, x0, 1e-5);
        EXPECT_NEAR(point.y, kHull.Point(u0, v).y, 1e-5);
        EXPECT_NEAR(point.z, kHull.Point(u0, v).z, 1e-5);
    }
    double u = 0.5;
    TCurvePoint beyond = PointAt(70.0, 0.0, 0.0);
    EXPECT_EQ(FindStationAlongU(hull, &u, v, &beyond, 0, 0.0), 0);
}

// With unevenly spaced rows x(u) is not linear and Newton needs several steps; the result lies
// on the station and on the surface at the parameter found.
TEST_F(SurfaceSearch, StationSearchAlongVOnAStretchedTransposedHull) {
    TControlRowArray net, transposed;
    TNetShape shape = wigley::BuildNet4(kHull, &net);
    const double x[4] = {-50.0, -35.0, 5.0, 50.0};
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 3; ++j) {
            NetPoint(net, i, j).x = x[i];
        }
    }
    shape = wigley::Transposed(net, shape, &transposed);
    const int s = wigley::AddNetSurface(transposed, shape, surface_type::bSpline);
    for (double x0 : {-41.0, -3.0, 30.0}) {
        SCOPED_TRACE(x0);
        double v = 0.0;
        TCurvePoint point = PointAt(x0, 0.0, 0.0);
        ASSERT_EQ(FindStationAlongV(s, 0.25, &v, &point, 0, 0.0), 1);
        EXPECT_NEAR(point.x, x0, 1e-5);
        const Point3D on = SurfacePointAt(s, 0.25, v);
        EXPECT_NEAR(point.y, on.y, 1e-5);
        EXPECT_NEAR(point.z, on.z, 1e-5);
    }
}

// The station x0 = 10 (u0 = 0.6) meets the buttock y0 = 2 at 1 - (z/T)^2 = 2 / (5 f(u0)), and
// the waterline z0 = 3 at y = (B/2) f(u0) (1 - (z0/T)^2). A diagonal of 90 degrees is the
// waterline z = c; the 45-degree diagonal z = 1 + y is solved by bisection on the section.
TEST_F(SurfaceSearch, GridLineSearchFindsTheStationOnEachGridLine) {
    const double x0 = 10.0, u0 = 0.6, t = kHull.draft;
    const double buttockZ = t * std::sqrt(1.0 - 2.0 / (kHull.beam / 2.0 * kHull.F(u0)));
    double lo = 1.0, hi = t;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        (mid - 1.0 - SectionY(u0, mid) < 0.0 ? lo : hi) = mid;
    }
    const double diagonalZ = 0.5 * (lo + hi);
    struct Case {
        const char* name;
        int kind;
        double c, angle;
        Point3D given, expected;
    };
    const Case cases[] = {
        {"buttock", 1, 0.0, 0.0, {x0, 2.0, 0.0}, {x0, 2.0, buttockZ}},
        {"waterline", 2, 0.0, 0.0, {x0, 0.0, 3.0}, {x0, SectionY(u0, 3.0), 3.0}},
        {"diagonal at 90 degrees", 3, 3.0, 90.0, {x0, 0.0, 0.0}, {x0, SectionY(u0, 3.0), 3.0}},
        {"diagonal at 45 degrees", 3, 1.0, 45.0, {x0, 0.0, 0.0}, {x0, diagonalZ - 1.0, diagonalZ}},
    };
    for (const Case& c : cases) {
        for (int nearest : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.name << ", nearest " << nearest);
            TCurvePoint point = PointAt(c.given.x, c.given.y, c.given.z);
            double u = -1.0, v = -1.0;
            ASSERT_EQ(
                FindGridLinePoint(hull, c.c, c.angle, 0, c.kind, &point, 0.0, &u, &v, nearest), 1);
            EXPECT_NEAR(point.x, c.expected.x, 1e-4);
            EXPECT_NEAR(point.y, c.expected.y, 1e-4);
            EXPECT_NEAR(point.z, c.expected.z, 1e-4);
            EXPECT_NEAR(u, u0, 1e-6);
        }
    }
    TCurvePoint beyond = PointAt(60.0, 2.0, 0.0);
    double u = 0.0, v = 0.0;
    EXPECT_EQ(FindGridLinePoint(hull, 0.0, 0.0, 0, 1, &beyond, 0.0, &u, &v, 0), 0);
}

// A point 0.5 off the hull along its normal has its foot at the parameters it came from.
TEST_F(SurfaceSearch, ClosestPointFindsTheFootOfAnOffsetPoint) {
    struct Case {
        const char* name;
        double u0, v0, startU, startV;
    };
    const Case cases[] = {{"forward body", 0.7, 0.3, 0.6, 0.5}, {"aft body", 0.2, 0.6, 0.3, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Point3D p =
            AddVectors(kHull.Point(c.u0, c.v0), ScaledVector(HullNormal(c.u0, c.v0), 0.5));
        double u = c.startU, v = c.startV, distance = 0.0;
        const double result = ClosestSurfacePoint(hull, p, 0, &u, &v, &distance, 1e-9);
        EXPECT_NEAR(u, c.u0, 1e-4);
        EXPECT_NEAR(v, c.v0, 1e-3);
        EXPECT_NEAR(distance, 0.5, 1e-6);
        EXPECT_EQ(result, distance);
    }
    // Locked on the boundary v = 0, only u moves.
    const Point3D p = AddVectors(kHull.Point(0.4, 0.0), Point3D{0.0, 1.0, -1.0});
    double u = 0.45, v = 0.0, distance = 0.0;
    ClosestSurfacePoint(hull, p, 1, &u, &v, &distance, 1e-9);
    EXPECT_EQ(v, 0.0);
    EXPECT_NEAR(u, 0.4, 1e-3);
}

TEST_F(SurfaceSearch, NearestMeshPointAndNearestMarker) {
    const int n = SurfaceMeshResolution();
    TCurvePoint target;
    GetSurfacePoint(&target, hull, 5, 7, n);
    double u = -1.0, v = -1.0;
    NearestMeshPoint(hull, target, 0, &u, &v);
    EXPECT_EQ(u, 5.0 / n);
    EXPECT_EQ(v, 7.0 / n);
    NearestMeshPoint(hull, target, 1, &u, &v);
    EXPECT_TRUE(u == 0.0 || v == 0.0 || u == 1.0 || v == 1.0);
    EXPECT_EQ(u, 5.0 / n); // the nearest boundary point is (5, 0) at the waterline
    EXPECT_EQ(v, 0.0);

    Point3D position{9.0, 9.0, 9.0};
    EXPECT_FALSE(NearestMarker(Point3D{}, &position, 0));
    EXPECT_EQ(position.x, 9.0);
    struct Markers final : ScopedServices<TGeometryServices, SetGeometryServices> {
        int MarkerCount() override { return 3; }
        void DesignMarkerForKernel(int index, Point3D* p, std::int32_t* last) override {
            const double xs[3] = {1.0, 5.0, 2.0};
            *p = Point3D{xs[index - 1], 0.0, 0.0};
            *last = index == 2 ? 1 : 0;
        }
    } markers;
    ASSERT_TRUE(NearestMarker(Point3D{1.2, 0.0, 0.0}, &position, 0));
    EXPECT_EQ(position.x, 1.0);
    ASSERT_TRUE(NearestMarker(Point3D{1.2, 0.0, 0.0}, &position, 1));
    EXPECT_EQ(position.x, 5.0); // the only marked one
}

} // namespace
