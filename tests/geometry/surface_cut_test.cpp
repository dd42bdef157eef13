// Plane cuts of the surfaces of the list on the Wigley hull: stations, waterlines, diagonals and
// hull sections against the closed form, the choice of method, and cuts across a bond.
#include "geometry/surface_cut.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/bond_groups.h"
#include "geometry/curve_ops.h"
#include "geometry/surface.h"
#include "tests/geometry/cut_test_fixture.h"
#include "platform/state_probe.h"

namespace {

// Float coordinates of a hull 100 long hold a few units in the last place.
constexpr double kFloatTol = 2e-5;

class SurfaceCut : public CutTestFixture {
protected:
    static int AddWigley() {
        TControlRowArray net;
        return wigley::AddNetSurface(net, wigley::BuildNet4(hull, &net), surface_type::bSpline);
    }
    // The part z0 <= z <= z1 of the hull as one 3 x 3 patch, z linear in v. The ordinates of
    // g(z) = 1 - z^2/T^2 over [z0, z1] are its blossom 1 - a b / T^2 at (z0, z0), (z0, z1),
    // (z1, z1); those of f(u) = 4u(1 - u) are 0, 2, 0 (see wigley_nets.h).
    static int AddHullBand(double z0, double z1) {
        const double t2 = hull.draft * hull.draft;
        const double x[3] = {-hull.length / 2.0, 0.0, hull.length / 2.0};
        const double f[3] = {0.0, 2.0, 0.0};
        const double z[3] = {z0, (z0 + z1) / 2.0, z1};
        const double g[3] = {1.0 - z0 * z0 / t2, 1.0 - z0 * z1 / t2, 1.0 - z1 * z1 / t2};
        TControlRowArray net;
        wigley::FillNet(&net, x, f, z, g, hull.beam);
        return wigley::AddNetSurface(net, TNetShape{2, 2, 3, 3, false}, surface_type::bSpline);
    }
    static double HalfBreadth(double x, double z) {
        return CutTestFixture::HalfBreadth(hull, x, z);
    }
    static void ExpectStation(const TCurve& curve, double x) {
        ASSERT_GT(curve.count, 4);
        for (int i = 1; i <= curve.count; ++i) {
            const TCurvePoint& p = CurvePointAt(curve, i);
            EXPECT_NEAR(p.x, x, 1e-7 * kDesignSize) << i;
            EXPECT_NEAR(p.y, HalfBreadth(p.x, p.z), kFloatTol) << i;
        }
    }

    static inline const wigley::THull hull{};
};

TEST_F(SurfaceCut, WigleySectionsLieOnTheirPlanesAndMatchTheHalfBreadths) {
    const int s = AddWigley();
    ASSERT_GT(s, 0);
    SetSurfacePrecision(4);
    const double stations[] = {-45.0, -25.3, 0.0, 12.5, 37.9};
    for (const double x : stations) {
        SCOPED_TRACE(x);
        TCurve curve;
        EXPECT_EQ(CutSurfaceAtSection(s, x, curve), cut_status::complete);
        EXPECT_EQ(curve.kind, 0);
        EXPECT_FALSE(curve.withParams); // released at precision 4
        ExpectStation(curve, x);
        // From the deck (z = 0) to the keel (z = T, y = 0), in one piece.
        const double z1 = CurvePointAt(curve, 1).z;
        const double z2 = CurvePointAt(curve, curve.count).z;
        EXPECT_NEAR(std::min(z1, z2), 0.0, kFloatTol);
        EXPECT_NEAR(std::max(z1, z2), hull.draft, kFloatTol);
        for (int i = 2; i <= curve.count; ++i) {
            EXPECT_TRUE(HasCurvePointFlag(CurvePointAt(curve, i), curve_flag::segment));
        }
    }
}

TEST_F(SurfaceCut, HullSectionsAreExactAtAnyPrecisionAndCarryTheirValues) {
    const int s = AddWigley();
    TSurface& surface = *GetSurface(s);
    surface.thickness = 0.01;
    surface.direction = 1; // centred: half the thickness on each side
    struct Case {
        const char* name;
        double x;
        int mode;
        double value;
    };
    const Case cases[] = {{"thickness midship", 0.0, 1, 0.0},
                          {"thickness forward", 40.0, 2, 0.0},
                          {"given value", -20.0, 4, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurve curve;
        curve.flags = 1;
        EXPECT_EQ(CutSurfaceForHullSection(s, c.x, curve, c.mode, c.value), cut_status::complete);
        EXPECT_EQ(curve.kind, 4);
        EXPECT_EQ(curve.flags & 1, 0);
        EXPECT_EQ(SurfaceSettings().hullSectionMode, 0);
        ExpectStation(curve, c.x);
        for (int i = 1; i <= curve.count; ++i) {
            const TCurvePoint& p = CurvePointAt(curve, i);
            if (c.mode == 4) {
                EXPECT_EQ(p.w, 0.25f);
                continue;
            }
            // 0.005 / max(c, 0.05), c the cosine between the normal and its y-z part; the
            // normal from the closed form at the point's parameters.
            const double u = CurveParamAt(curve, i).u;
            const double v = CurveParamAt(curve, i).v;
            const Point3D n = UnitNormal(hull.Su(u, v), hull.Sv(u, v));
            const double cosine = std::hypot(n.y, n.z);
            EXPECT_NEAR(p.w, 0.005 / std::max(cosine, 0.05), 1e-6) << i;
        }
    }
}

// A flat plate in the plane x = 50 (an end cap at the stem): neither the hull section's trace
// nor a station's mesh walk gives it a curve of its own, and neither drops pieces; beside it
// the Wigley hull's own edge in that plane still gives its line.
TEST_F(SurfaceCut, AFlatSurfaceInTheCutPlaneHasNoCutOfItsOwn) {
    const double x = hull.length / 2.0;
    TControlRowArray net;
    SizeControlRowArray(net, 1, 1);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = x;
            p.y = 5.0 * j;
            p.z = hull.draft * i;
        }
    }
    const int cap = wigley::AddNetSurface(net, TNetShape{1, 1, 2, 2, false}, surface_type::bSpline);
    const int s = AddWigley();
    ASSERT_GT(cap, 0);
    for (int precision : {0, 4}) {
        SCOPED_TRACE(precision);
        SetSurfacePrecision(precision);
        TCurve curve;
        EXPECT_EQ(CutSurfaceForHullSection(cap, x, curve, 0, 0.0), cut_status::complete);
        EXPECT_EQ(curve.count, 0);
        EXPECT_EQ(CutSurfaceAtSection(cap, x, curve), cut_status::complete);
        EXPECT_EQ(curve.count, 0);
        EXPECT_EQ(CutSurfaceForHullSection(s, x, curve, 0, 0.0), cut_status::complete);
        ASSERT_GE(curve.count, 2);
        for (int i = 1; i <= curve.count; ++i) {
            EXPECT_NEAR(CurvePointAt(curve, i).y, 0.0, kFloatTol) << i; // the stem line
        }
    }
}

TEST_F(SurfaceCut, WaterlinesGiveTheAnalyticWaterline) {
    const int s = AddWigley();
    SetSurfacePrecision(4);
    const double waterlines[] = {0.0, 1.7, hull.draft / 2.0, 5.9};
    for (const double z : waterlines) {
        SCOPED_TRACE(z);
        TCurve curve;
        EXPECT_EQ(CutSurfaceAtWaterline(s, z, curve), cut_status::complete);
        EXPECT_EQ(curve.kind, 2);
        ASSERT_GT(curve.count, 4);
        for (int i = 1; i <= curve.count; ++i) {
            const TCurvePoint& p = CurvePointAt(curve, i);
            EXPECT_NEAR(p.z, z, 1e-7 * kDesignSize) << i;
            EXPECT_NEAR(p.y, HalfBreadth(p.x, z), kFloatTol) << i;
        }
        // The waterline runs from the stern to the stem.
        const double x1 = CurvePointAt(curve, 1).x;
        const double x2 = CurvePointAt(curve, curve.count).x;
        EXPECT_NEAR(std::fabs(x1 - x2), hull.length, 1e-4);
    }
}

TEST_F(SurfaceCut, DiagonalsLieInTheirPlaneAndUnfoldIntoThePlan) {
    const int s = AddWigley();
    SetSurfacePrecision(4);
    struct Case {
        const char* name;
        double angle;
    };
    const Case cases[] = {{"steep", 30.0}, {"flat", 60.0}};
    const double position = 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurve curve, unfolded;
        EXPECT_EQ(CutSurfaceAtDiagonal(s, position, c.angle, curve, unfolded),
                  cut_status::complete);
        ASSERT_GT(curve.count, 4);
        ASSERT_EQ(unfolded.count, curve.count);
        EXPECT_EQ(unfolded.kind, 3);
        const double a = c.angle * M_PI / 180.0;
        const double slope = std::tan(M_PI / 2.0 - a);
        for (int i = 1; i <= curve.count; ++i) {
            const TCurvePoint& p = CurvePointAt(curve, i);
            const TCurvePoint& q = CurvePointAt(unfolded, i);
            EXPECT_NEAR(p.z, position + slope * p.y, 1e-4) << i;
            EXPECT_NEAR(p.y, HalfBreadth(p.x, p.z), kFloatTol) << i;
            EXPECT_EQ(q.x, p.x);
            EXPECT_FLOAT_EQ(q.z, position);
            const double expected =
                c.angle < 45.0 ? std::fabs(p.z - position) / std::cos(a) : p.y / std::sin(a);
            EXPECT_NEAR(q.y, expected, 1e-5) << i;
        }
    }
}

TEST_F(SurfaceCut, MethodFollowsPrecisionControlKeyAndTheCurvesRequest) {
    const int s = AddWigley();
    SetSurfacePrecision(0);
    // The mesh walk records (u, v) and the surface's id; the plain trace records neither.
    TCurve walked;
    CutSurfaceAtSection(s, 10.0, walked);
    EXPECT_TRUE(walked.withParams);
    EXPECT_EQ(walked.surfaceId, GetSurface(s)->id);
    for (int i = 1; i <= walked.count; ++i) {
        EXPECT_FLOAT_EQ(CurvePointAt(walked, i).x, 10.0f); // interpolated on the plane
    }
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    TCurve traced, buttock;
    CutSurfaceAtSection(s, 10.0, traced);
    EXPECT_FALSE(traced.withParams);
    EXPECT_EQ(traced.surfaceId, 0);
    CutSurfaceAtButtock(s, 2.0, buttock); // the buttock ignores the key
    EXPECT_TRUE(buttock.withParams);
    platform::ClearKeysForTest();
    // Asking for an exact trace gives secondary points and keeps the request.
    TCurve exact;
    exact.flags = 1;
    CutSurfaceAtSection(s, 10.0, exact);
    EXPECT_EQ(exact.flags, 1);
    EXPECT_TRUE(exact.withSecondary);
    ExpectStation(exact, 10.0);
    // A plane that misses the hull gives an empty curve.
    TCurve miss;
    EXPECT_EQ(CutSurfaceAtSection(s, 60.0, miss), cut_status::complete);
    EXPECT_EQ(miss.count, 0);
    EXPECT_EQ(miss.kind, 0);
}

TEST_F(SurfaceCut, CutThroughABondedPairJoinsAtTheBond) {
    // The hull split at half draft: the upper band's edge 0 (v = 1, z = T/2) bonded to the
    // lower band's edge 3 (v = 0, z = T/2).
    const double half = hull.draft / 2.0;
    const int upper = AddHullBand(0.0, half);
    const int lower = AddHullBand(half, hull.draft);
    ASSERT_GT(lower, upper);
    BondSurfaceEdges(upper, lower, 0, 3, 0);
    ASSERT_EQ(GetSurface(upper)->bonds[0].partner, lower);
    const double stations[] = {-30.0, 0.0, 21.7};
    for (const double x : stations) {
        SCOPED_TRACE(x);
        TCurve a, b;
        EXPECT_EQ(CutSurfaceForHullSection(upper, x, a, 1, 0.0), cut_status::complete);
        EXPECT_EQ(CutSurfaceForHullSection(lower, x, b, 1, 0.0), cut_status::complete);
        ExpectStation(a, x);
        ExpectStation(b, x);
        // The end of each curve on the bonded edge: the same point, at half draft.
        const TCurvePoint& a1 = CurvePointAt(a, 1);
        const TCurvePoint& an = CurvePointAt(a, a.count);
        const TCurvePoint& b1 = CurvePointAt(b, 1);
        const TCurvePoint& bn = CurvePointAt(b, b.count);
        const TCurvePoint& endA = std::fabs(a1.z - half) < std::fabs(an.z - half) ? a1 : an;
        const TCurvePoint& endB = std::fabs(b1.z - half) < std::fabs(bn.z - half) ? b1 : bn;
        EXPECT_FLOAT_EQ(endA.z, half);
        EXPECT_FLOAT_EQ(endB.z, half);
        EXPECT_LT(CurvePointDistance(endA, endB), 1e-7 * kDesignSize);
        EXPECT_NEAR(endA.y, HalfBreadth(x, half), kFloatTol);
    }
}

} // namespace
