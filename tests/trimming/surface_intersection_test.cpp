// Surface intersection against closed forms: crossing planes, a station of the Wigley hull, a
// closed loop where a tube pierces the hull, the cases that give no curve, the limits and the
// update of all visible pairs.
#include "trimming/surface_intersection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geometry/curve_ops.h"
#include "geometry/surface_evaluation.h"
#include "tests/design/design_fixtures.h"
#include "tests/trimming/trimming_fixture.h"

namespace {

class SurfaceIntersection : public TrimmingFixture {
protected:
    // The horizontal plane z = 0.3 over [0, 1] x [0, 1].
    static int AddFloor() { return AddQuad({0, 0, 0.3}, {1, 0, 0.3}, {0, 1, 0.3}, {1, 1, 0.3}); }
    // The vertical plane y = y0 over x in [-0.5, 1.5], z in [0, 1].
    static int AddWall(double y0) {
        return AddQuad({-0.5, y0, 0}, {1.5, y0, 0}, {-0.5, y0, 1}, {1.5, y0, 1});
    }
    static const TCurve& Curve(int surface, int k) {
        return GetSurface(surface)->intersections.At(k);
    }
    static double BorderDistance(const TParamPair& p) {
        return std::min({p.u, 1.0f - p.u, p.v, 1.0f - p.v});
    }
};

TEST_F(SurfaceIntersection, CrossingPlanesGiveOneStraightCurveOnEach) {
    const int a = AddFloor();
    const int b = AddWall(0.37);
    EXPECT_EQ(IntersectSurfaces(a, b, 1), 0);
    const double step = 2.0 / SurfaceMeshResolution(); // the larger surface's mesh step
    for (const auto& [own, partner] : {std::pair{a, b}, std::pair{b, a}}) {
        SCOPED_TRACE(own);
        ASSERT_EQ(GetSurface(own)->intersectionCount, 1);
        const TCurve& c = Curve(own, 1);
        EXPECT_EQ(c.kind, 5);
        EXPECT_EQ(c.surfaceId, partner);
        ASSERT_GE(c.count, 2);
        ASSERT_NE(c.withParams, 0);
        double xmin = 1e9, xmax = -1e9;
        for (int i = 1; i <= c.count; ++i) {
            const TCurvePoint& p = CurvePointAt(c, i);
            EXPECT_NEAR(p.y, 0.37, 1e-6) << i;
            EXPECT_NEAR(p.z, 0.3, 1e-6) << i;
            EXPECT_EQ(p.w, 1.0f);
            const TParamPair& uv = CurveParamAt(c, i);
            const Point3D back = SurfacePointAt(own, uv.u, uv.v);
            EXPECT_LT(PointDistance(back, CurvePointVector(p)), step) << i;
            xmin = std::min<double>(xmin, p.x);
            xmax = std::max<double>(xmax, p.x);
        }
        // The floor limits the line to 0 <= x <= 1.
        EXPECT_NEAR(xmin, 0.0, 1e-6);
        EXPECT_NEAR(xmax, 1.0, 1e-6);
    }
}

// On the hull the curve lies on facets of the mesh: x is linear in u and z in v, so its points
// sit on x = 20 and miss the half-breadth only by the linear interpolation error of
// y = (B/2) f(u) g(v) over a right triangle of legs h = 1/n, at most (h^2/4) max|H| with the
// Hessian norm bounded by |y_uu| + |y_uv| (|y_vv| is smaller here).
TEST_F(SurfaceIntersection, WigleyHullAndPlateMeetOnTheStation) {
    const int h = AddWigley();
    const int plate = AddQuad({20, -1, -1}, {20, 8, -1}, {20, -1, 8}, {20, 8, 8});
    EXPECT_EQ(IntersectSurfaces(h, plate, 1), 0);
    ASSERT_EQ(GetSurface(h)->intersectionCount, 1);
    ASSERT_EQ(GetSurface(plate)->intersectionCount, 1);

    const double n = SurfaceMeshResolution();
    const double u = (20.0 + 50.0) / 100.0;
    const double uvMax = hull.beam / 2.0 * std::fabs(4.0 - 8.0 * (u + 1.0 / n)) * 2.0;
    const double uuMax = hull.beam / 2.0 * 8.0;
    const double chord = (uuMax + uvMax) / (4.0 * n * n);
    const TCurve& onHull = Curve(h, 1);
    for (int i = 1; i <= onHull.count; ++i) {
        const TCurvePoint& p = CurvePointAt(onHull, i);
        EXPECT_NEAR(p.x, 20.0, 2e-5) << i;
        const double y = hull.beam / 2.0 * hull.F(u) * hull.G(p.z / hull.draft);
        EXPECT_NEAR(p.y, y, chord + 1e-5) << i;
        EXPECT_NEAR(CurveParamAt(onHull, i).u, u, 1e-5) << i;
    }
    EXPECT_LT(BorderDistance(CurveParamAt(onHull, 1)), 1e-6);
    // The section runs from the waterline (z = 0) to the keel (z = T).
    EXPECT_NEAR(std::fabs(CurvePointAt(onHull, 1).z - CurvePointAt(onHull, onHull.count).z),
                hull.draft, 1e-4);

    const TCurve& onPlate = Curve(plate, 1);
    EXPECT_EQ(onPlate.count, onHull.count);
    for (int i = 1; i <= onPlate.count; ++i) {
        EXPECT_EQ(CurvePointAt(onPlate, i).x, 20.0f) << i;
    }
}

TEST_F(SurfaceIntersection, TubeThroughTheHullSideGivesAClosedCurve) {
    const int h = AddWigley();
    const int tube = AddTube(0.0, 3.0, 1.0, 0.0, 8.0, 8);
    EXPECT_EQ(IntersectSurfaces(h, tube, 1), 0);
    ASSERT_EQ(GetSurface(h)->intersectionCount, 1);
    const TCurve& loop = Curve(h, 1);
    ASSERT_GT(loop.count, 8);
    EXPECT_TRUE(IsCurveClosed(loop));
    for (int i = 1; i <= loop.count; ++i) {
        const TCurvePoint& p = CurvePointAt(loop, i);
        const double r = std::hypot(p.x, p.z - 3.0);
        EXPECT_LE(r, 1.0 + 1e-5) << i;
        EXPECT_GE(r, std::cos(M_PI / 8.0) - 1e-5) << i; // between the octagon's sides and corners
    }
}

TEST_F(SurfaceIntersection, CasesThatGiveNoCurve) {
    struct Case {
        const char* name;
        Point3D b[4];
    };
    // Each against the floor z = 0.3 over the unit square.
    const Case cases[] = {
        {"meets only along a common boundary line",
         {{1, 0, 0.3}, {1, 1, 0.3}, {1, 0, 1.3}, {1, 1, 1.3}}},
        {"a facet corner touches the floor in one point",
         {{0.43, 0.61, 0.3}, {0.9, 0.61, 1.0}, {0.43, 0.9, 1.0}, {0.9, 0.9, 1.5}}},
        {"apart", {{0, 0, 0.5}, {1, 0, 0.6}, {0, 1, 0.5}, {1, 1, 0.6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitSurfaceModule();
        const int a = AddFloor();
        const int b = AddQuad(c.b[0], c.b[1], c.b[2], c.b[3]);
        EXPECT_EQ(IntersectSurfaces(a, b, 1), 0);
        EXPECT_EQ(GetSurface(a)->intersectionCount, 0);
        EXPECT_EQ(GetSurface(b)->intersectionCount, 0);
    }
}

TEST_F(SurfaceIntersection, BondedPairGetsNoCurveButClearingStillRemovesOld) {
    const int a = AddFloor();
    const int b = AddWall(0.37);
    const int c = AddWall(0.61);
    IntersectSurfaces(a, b, 1);
    IntersectSurfaces(a, c, 1);
    ASSERT_EQ(GetSurface(a)->intersectionCount, 2);
    GetSurface(a)->bonds[edge_code::top].partner = static_cast<std::int16_t>(b);
    EXPECT_TRUE(SurfacesBonded(a, b));
    EXPECT_FALSE(SurfacesBonded(b, a)); // only the first surface's bonds count
    IntersectSurfaces(a, b, 1);
    EXPECT_EQ(GetSurface(b)->intersectionCount, 0);
    ASSERT_EQ(GetSurface(a)->intersectionCount, 1);
    EXPECT_EQ(Curve(a, 1).surfaceId, c); // the curve for the other partner stays
}

// A wall on the mesh line x = 0.5 of the floor: both neighbouring cells find every segment.
TEST_F(SurfaceIntersection, SegmentsFoundTwiceAreLinkedOnce) {
    const int a = AddQuad({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    const int b = AddQuad({0.5, 0, -1}, {0.5, 1, -1}, {0.5, 0, 2}, {0.5, 1, 2});
    IntersectSurfaces(a, b, 1);
    ASSERT_EQ(GetSurface(a)->intersectionCount, 1);
    ASSERT_EQ(GetSurface(b)->intersectionCount, 1);
    const TCurve& c = Curve(a, 1);
    EXPECT_EQ(c.count, SurfaceMeshResolution() + 1);
    for (int i = 1; i <= c.count; ++i) {
        EXPECT_NEAR(CurvePointAt(c, i).x, 0.5, 1e-6);
    }
}

TEST_F(SurfaceIntersection, FullListKeepsItsCurvesWhileThePartnerStoresItsCopy) {
    const int a = AddFloor();
    const int b = AddWall(0.37);
    TSurface& sa = *GetSurface(a);
    sa.intersections.SetSize(kMaxIntersectionCurves);
    for (int k = 1; k <= kMaxIntersectionCurves; ++k) {
        sa.intersections.At(k).surfaceId = 99;
    }
    sa.intersectionCount = kMaxIntersectionCurves;
    EXPECT_EQ(IntersectSurfaces(a, b, 0), intersect_status::curveNotStored);
    EXPECT_EQ(sa.intersectionCount, kMaxIntersectionCurves);
    EXPECT_EQ(sa.intersections.At(kMaxIntersectionCurves).surfaceId, 99);
    ASSERT_EQ(GetSurface(b)->intersectionCount, 1);
    EXPECT_EQ(Curve(b, 1).surfaceId, a);
}

// A zigzag whose mesh points alternate above and below the plane z = 0 at every column crosses
// it once in each of the n x n cells: more segments than the buffer holds.
TEST_F(SurfaceIntersection, FullSegmentBufferIsReported) {
    const int n = SurfaceMeshResolution();
    TControlRowArray net;
    SizeControlRowArray(net, n, 1);
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= 1; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = static_cast<double>(i) / n;
            p.y = j;
            p.z = i % 2 == 0 ? -1.0 : 1.0;
        }
    }
    const int zigzag = wigley::AddNetSurface(net, TNetShape{n, 1, 2, 2, false}, 0);
    const int plane = AddQuad({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
    ASSERT_GT(n * n, kMaxIntersectionSegments);
    EXPECT_NE(IntersectSurfaces(zigzag, plane, 1) & intersect_status::bufferFull, 0);
    EXPECT_GT(GetSurface(zigzag)->intersectionCount, 0);
    EXPECT_EQ(IntersectionSegmentBuffer().startA.count, 0); // emptied again
}

TEST_F(SurfaceIntersection, UpdateIntersectsVisiblePairsOnlyWhenOneIsDirty) {
    const int a = AddFloor();
    const int b = AddWall(0.37);
    const int c = AddWall(0.61);
    for (int s : {a, b, c}) {
        GetSurface(s)->intersectionsDirty = 0;
    }
    EXPECT_EQ(UpdateIntersections(), 0);
    EXPECT_EQ(GetSurface(a)->intersectionCount, 0); // nothing was dirty

    GetSurface(b)->intersectionsDirty = 1;
    GetSurface(c)->visible = 0;
    EXPECT_EQ(UpdateIntersections(), 0);
    EXPECT_EQ(GetSurface(a)->intersectionCount, 1);
    EXPECT_EQ(GetSurface(b)->intersectionCount, 1);
    EXPECT_EQ(GetSurface(c)->intersectionCount, 0);
    for (int s : {a, b, c}) {
        EXPECT_EQ(GetSurface(s)->intersectionsDirty, 0);
    }
}

// The six bonded patches of the hull meet only along their common edges and corners: a plate
// at x = 20 (global u = 0.7, inside the forward patches 3 and 6) is all that gives curves.
TEST_F(SurfaceIntersection, SixPatchHullAndPlateGiveCurvesOnlyWhereThePlateCuts) {
    design_fixtures::BuildWigleySixPatchDesign();
    const int plate = AddQuad({20, -1, -1}, {20, 8, -1}, {20, -1, 8}, {20, 8, 8});
    EXPECT_EQ(UpdateIntersections(), 0);
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE(s);
        const int expected = s == 3 || s == 6 ? 1 : 0;
        ASSERT_EQ(GetSurface(s)->intersectionCount, expected);
        if (expected != 0) {
            EXPECT_EQ(Curve(s, 1).surfaceId, plate);
            // From z = 0 down to the patches' common edge at half draught, or on to the keel.
            const double z0 = s == 3 ? 0.0 : hull.draft / 2.0;
            const TCurve& c = Curve(s, 1);
            const double za = CurvePointAt(c, 1).z, zb = CurvePointAt(c, c.count).z;
            EXPECT_NEAR(std::min(za, zb), z0, 1e-4);
            EXPECT_NEAR(std::max(za, zb), z0 + hull.draft / 2.0, 1e-4);
        }
    }
    EXPECT_EQ(GetSurface(plate)->intersectionCount, 2);
}

TEST_F(SurfaceIntersection, GetIntersectionCurveCopiesTheFirstCurveOfThePair) {
    const int a = AddFloor();
    const int b = AddWall(0.37);
    TCurve curve;
    EXPECT_FALSE(GetIntersectionCurve(a, a, &curve));
    EXPECT_EQ(curve.count, 0);
    EXPECT_TRUE(GetIntersectionCurve(a, b, &curve));
    EXPECT_TRUE(CurvesIdentical(curve, Curve(a, 1)));
    EXPECT_TRUE(GetIntersectionCurve(a, b, &curve)); // recomputed, not added twice
    EXPECT_EQ(GetSurface(a)->intersectionCount, 1);
}

TEST(TriangleCoordinates, SolveInTheProjectionPlane) {
    struct Case {
        const char* name;
        Point3D p0, p1, p2, point;
        double s, t;
    };
    const Case cases[] = {
        {"x-y plane", {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0.5, 1, 0}, 0.25, 0.25},
        {"y-z plane", {1, 0, 0}, {1, 2, 0}, {1, 0, 4}, {1, 1, 2}, 0.5, 0.5},
        {"x-z plane, second leg along x", {0, 0, 0}, {0, 0, 2}, {4, 0, 0}, {1, 0, 1}, 0.5, 0.25},
        {"a corner", {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 0, 0}, 1.0, 0.0},
        {"degenerate", {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {0.5, 0.7, 0}, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double s = 0, t = 0;
        TriangleCoordinates(c.p0, c.p1, c.p2, c.point, &s, &t);
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(t, c.t, 1e-12);
    }
}

TEST(IntersectEdgeWithTriangle, ParallelEdgesMissEvenInThePlane) {
    SetEqualityTolerance(1e-6);
    const Point3D p0{0, 0, 0}, p1{1, 0, 0}, p2{0, 1, 0};
    double s, t, w;
    Point3D point;
    EXPECT_FALSE(
        IntersectEdgeWithTriangle(p0, p1, p2, {0.1, 0.1, 0}, {0.3, 0.2, 0}, &s, &t, &w, &point));
    EXPECT_FALSE(
        IntersectEdgeWithTriangle(p0, p1, p2, {0.1, 0.1, 1}, {0.3, 0.2, 2}, &s, &t, &w, &point));
    ASSERT_TRUE(
        IntersectEdgeWithTriangle(p0, p1, p2, {0.2, 0.3, 1}, {0.2, 0.3, -3}, &s, &t, &w, &point));
    EXPECT_NEAR(w, 0.25, 1e-12);
    EXPECT_NEAR(s, 0.2, 1e-12);
    EXPECT_NEAR(t, 0.3, 1e-12);
    EXPECT_FALSE(IntersectEdgeWithTriangle(p0, p1, p2, {0.8, 0.8, 1}, {0.8, 0.8, -1}, &s, &t, &w,
                                           &point)); // outside the triangle
}

} // namespace
