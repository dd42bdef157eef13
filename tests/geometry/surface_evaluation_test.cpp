// The mesh cache and its resolutions, the sampled basis tables, rational mesh points, curvature
// values for shading, the robust normal, control boxes, the surface tolerance and cut thinning.
#include "geometry/surface_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/geometry_modules.h"
#include "geometry/geometry_services.h"
#include "geometry/spline_basis.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "platform/keys.h"
#include "tests/geometry/wigley_nets.h"
#include "platform/state_probe.h"

namespace {

// Float mesh coordinates of a hull 100 long: a few units in the last place.
constexpr double kMeshTol = 2e-5;

// Shading settings, precision and tolerance belong to the module, and a held Control key changes
// what some calls return. So each test starts from released keys and a freshly initialised module,
// and leaves the same behind. The tests compare mesh or exact points with a hull whose shape is
// known in closed form.
class SurfaceEvaluation : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ClearKeysForTest();
        InitSurfaceModule();
    }
    void TearDown() override {
        platform::ClearKeysForTest();
        ResetGeometryModules();
    }

    // Builds the net from a default THull and returns the number of the new surface. A test that
    // constructs its own default THull therefore holds the exact shape the surface should have.
    static int AddWigley(TNetShape (*build)(const wigley::THull&, TControlRowArray*),
                         int type = surface_type::bSpline) {
        TControlRowArray net;
        const TNetShape shape = build(wigley::THull{}, &net);
        return wigley::AddNetSurface(net, shape, type);
    }
    // Returns a copy of the point, so a value read earlier does not change when the cache is
    // invalidated or evaluated again in another shading mode.
    static TCurvePoint Read(int s, int i, int j, int n) {
        TCurvePoint p;
        GetSurfacePoint(&p, s, i, j, n);
        return p;
    }
    // Compares the position only; w and the flags need their own checks. The failures are
    // non-fatal, so all three coordinates are reported.
    static void ExpectPoint(const TCurvePoint& p, const Point3D& e, double tol) {
        EXPECT_NEAR(p.x, e.x, tol);
        EXPECT_NEAR(p.y, e.y, tol);
        EXPECT_NEAR(p.z, e.z, tol);
    }
};

// Walks the whole mesh at three resolutions for two nets of the same hull. A fault in one basis
// order or in one mesh size then shows against the closed form, not just against another
// evaluation.
TEST_F(SurfaceEvaluation, BothWigleyMeshesHoldTheAnalyticHull) {
    const wigley::THull hull;
    struct Case {
        const char* name;
        TNetShape (*build)(const wigley::THull&, TControlRowArray*);
        int level;
    };
    const Case cases[] = {{"3 x 3, mesh 32", wigley::BuildNet3, 2},
                          {"4 x 4, mesh 64", wigley::BuildNet4, 4},
                          {"4 x 4, mesh 8", wigley::BuildNet4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitSurfaceModule();
        SetSurfacePrecision(c.level);
        const int s = AddWigley(c.build);
        const int n = SurfaceMeshResolution();
        // Both loops include n, because a resolution of n steps has n + 1 points in each
        // direction. Index i stands for u = i / n: at n = 32, i = 8 is u = 0.25 and i = 32 is the
        // far edge.
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                const TCurvePoint p = Read(s, i, j, n);
                // ASSERT is used here because a mesh of 64 steps has 65 x 65 = 4225 points. The
                // first bad one ends the test before the log fills up.
                ASSERT_TRUE(HasCurvePointFlag(p, curve_flag::valid));
                const Point3D e =
                    hull.Point(static_cast<double>(i) / n, static_cast<double>(j) / n);
                ASSERT_NEAR(p.x, e.x, kMeshTol) << i << ", " << j;
                ASSERT_NEAR(p.y, e.y, kMeshTol) << i << ", " << j;
                ASSERT_NEAR(p.z, e.z, kMeshTol) << i << ", " << j;
                // Compared exactly: no curvature is requested here, so w must be the plain 1 and
                // nothing scaled or accumulated.
                EXPECT_EQ(p.w, 1.0f);
            }
        }
    }
}

// The exact evaluator works in double precision, so the bound is 1e-12 where mesh points in float
// need kMeshTol. Parameters such as 0.13 and 0.77 fall between mesh lines even at 64 steps (0.13 *
// 64 = 8.32), so no cached point could supply them.
TEST_F(SurfaceEvaluation, ExactPointsAreTheHullToRoundingAndClampedOutsideTheSquare) {
    const wigley::THull hull;
    const int s3 = AddWigley(wigley::BuildNet3);
    const int s4 = AddWigley(wigley::BuildNet4);
    for (int s : {s3, s4}) {
        for (double u : {0.0, 0.13, 0.5, 0.77, 1.0}) {
            for (double v : {0.0, 0.31, 0.5, 1.0}) {
                Point3D p;
                EvaluateSurfaceExact(s, u, v, &p);
                const Point3D e = hull.Point(u, v);
                EXPECT_NEAR(p.x, e.x, 1e-12);
                EXPECT_NEAR(p.y, e.y, 1e-12);
                EXPECT_NEAR(p.z, e.z, 1e-12);
            }
        }
        // Each parameter is clamped by itself: u = -0.5 becomes 0 and v = 1.5 becomes 1, which
        // gives the corner (0, 1) and not an extrapolated point.
        const Point3D clamped = SurfacePointAt(s, -0.5, 1.5);
        const Point3D corner = hull.Point(0.0, 1.0);
        EXPECT_NEAR(clamped.x, corner.x, 1e-12);
        EXPECT_NEAR(clamped.z, corner.z, 1e-12);
    }
    // Starts at 1 so that the 0 seen afterwards must have been written by the call. Only two
    // surfaces exist, so number 9 names none.
    Point3D none{1.0, 1.0, 1.0};
    EvaluateSurfaceExact(9, 0.5, 0.5, &none);
    EXPECT_EQ(none.x, 0.0);
}

// A request for n steps may use the mesh only if n divides its 64 steps; the index is then scaled
// by 64 / n. Any other n is evaluated directly and must leave the mesh as it was, or later reads
// would find points stored under the wrong parameters.
TEST_F(SurfaceEvaluation, ResolutionsReadTheCacheOnlyWhenTheyDivideTheMesh) {
    SetSurfacePrecision(4); // mesh 64
    const int s = AddWigley(wigley::BuildNet4);
    TSurface& surface = *GetSurface(s);

    // A finer resolution: evaluated directly, flagged in region, the mesh untouched.
    const TCurvePoint fine = Read(s, 3, 5, 128);
    EXPECT_TRUE(HasCurvePointFlag(fine, curve_flag::inRegion));
    ExpectPoint(fine, wigley::THull{}.Point(3.0 / 128, 5.0 / 128), kMeshTol);
    // The whole mesh is scanned, not just (3, 5), so a point stored under a scaled or shifted
    // index would be found too.
    for (int i = 0; i <= 64; ++i) {
        for (int j = 0; j <= 64; ++j) {
            ASSERT_FALSE(HasCurvePointFlag(MeshPoint(surface, i, j), curve_flag::valid));
        }
    }
    // 48 does not divide 64: evaluated directly.
    ExpectPoint(Read(s, 7, 40, 48), wigley::THull{}.Point(7.0 / 48, 40.0 / 48), kMeshTol);
    // (7, 40) is a legal index of the 64 mesh as well, but there it means u = 7/64 instead of
    // 7/48. Storing the point under its unscaled index would spoil that entry.
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(surface, 7, 40), curve_flag::valid));

    // 16 divides 64: (1, 2) is mesh point (4, 8), read from the cache when valid.
    TCurvePoint& cached = MeshPoint(surface, 4, 8);
    // The step is 64 / 16 = 4, so (1, 2) maps to (4, 8). The hull's x stays within -50 to 50, so
    // reading back 1234 proves that the value came from the cache and was not evaluated.
    DefaultCurvePoint(&cached);
    cached.x = 1234.0f;
    SetCurvePointFlag(cached, curve_flag::valid, true);
    EXPECT_EQ(Read(s, 1, 2, 16).x, 1234.0f);

    // At the mesh resolution a miss is evaluated and cached, keeping the point's other flags.
    SetCurvePointFlag(MeshPoint(surface, 10, 20), curve_flag::trimmed, true);
    const TCurvePoint p = Read(s, 10, 20, 64);
    EXPECT_TRUE(HasCurvePointFlag(MeshPoint(surface, 10, 20), curve_flag::valid));
    EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::trimmed));
    EXPECT_EQ(MeshPoint(surface, 10, 20).y, p.y);
}

// A refused request still writes its output. x is preset to 5 so that a call that merely returned
// would be noticed; callers can rely on a complete default point with w = 1 and the default flags.
TEST_F(SurfaceEvaluation, InvalidRequestsGiveTheDefaultPoint) {
    const int s = AddWigley(wigley::BuildNet3);
    struct Case {
        const char* name;
        int surface, i, j, n;
    };
    const Case cases[] = {{"no such surface", 2, 0, 0, 32},
                          {"surface 0", 0, 0, 0, 32},
                          {"i above n", s, 33, 0, 32},
                          {"negative j", s, 0, -1, 32},
                          {"resolution 0", s, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurvePoint p;
        p.x = 5.0f;
        GetSurfacePoint(&p, c.surface, c.i, c.j, c.n);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.w, 1.0f);
        EXPECT_EQ(GetCurvePointFlags(p), kDefaultCurvePointFlags);
    }
}

// The rational mesh of a quarter cylinder lies on its circle; the conic surface finds the
// circle's weight cos 45 degrees from the net by itself.
TEST_F(SurfaceEvaluation, RationalMeshesLieOnTheQuarterCircle) {
    const double r = 2.0;
    struct Case {
        const char* name;
        int type;
        double middleWeight;
    };
    // The middle weight of a 90 degree arc is cos 45 = sqrt(0.5), about 0.7071. The NURB gets it
    // with the net, while the conic starts from 1 and has to replace it; with 1 left in place the
    // curve would be a parabola and miss the circle.
    const Case cases[] = {{"NURB with the weight given", surface_type::nurb, std::sqrt(0.5)},
                          {"conic weighing itself", surface_type::conic, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitSurfaceModule();
        TControlRowArray net;
        const TNetShape shape = wigley::BuildQuarterCylinder(r, 1.0, c.middleWeight, &net);
        const int s = wigley::AddNetSurface(net, shape, c.type);
        InvalidateSurfaceMesh(s);
        // Checked before any mesh point is read, so the conic's weight has to be in the net
        // already once the surface is added and its mesh invalidated.
        EXPECT_NEAR(SurfaceNetPoint(*GetSurface(s), 1, 0).w, std::sqrt(0.5), 1e-15);
        const wigley::TQuarterCircle circle{r};
        const int n = SurfaceMeshResolution();
        for (int i = 0; i <= n; ++i) {
            // j = n / 2 is half the cylinder's height of 1, hence z = 0.5 at every i. Only the
            // position from the circle is used; its two derivatives are filled but not compared.
            const TCurvePoint p = Read(s, i, n / 2, n);
            Point3D e, eu, euu;
            circle.Evaluate(static_cast<double>(i) / n, &e, &eu, &euu);
            ASSERT_NEAR(p.x, e.x, 1e-6) << i;
            ASSERT_NEAR(p.y, e.y, 1e-6) << i;
            ASSERT_NEAR(p.z, 0.5, 1e-6) << i;
        }
    }
}

TEST_F(SurfaceEvaluation, BasisTablesAreSharedAndHoldTheBasisWithDerivatives) {
    const int a = AddWigley(wigley::BuildNet4);
    const int b = AddWigley(wigley::BuildNet4);
    // One read on each surface makes its basis tables exist; the pointers are examined only after
    // that.
    Read(a, 1, 1, 32);
    Read(b, 1, 1, 32);
    TSurface& sa = *GetSurface(a);
    TSurface& sb = *GetSurface(b);
    ASSERT_NE(sa.uBasis, nullptr);
    EXPECT_EQ(sa.uBasis, sb.uBasis);
    EXPECT_EQ(sa.uBasis, sa.vBasis); // the same (order, count) in both directions
    EXPECT_EQ(IsBasisTableShared(sa.uBasis), 1);

    const TBasisTable& table = *sa.uBasis;
    // One row per control point, four for this net. Rows and samples count from 1 while k and g
    // count from 0, hence the + 1 in the lookups below.
    ASSERT_EQ(table.rows.Count(), 4);
    double n0[10], n1[10], n2[10];
    // The samples lie at 64ths of the parameter range although the reads above asked for 32 steps:
    // g = 32 is u = 0.5 and g = 64 the end of the range.
    for (int g : {0, 17, 32, 64}) {
        EvaluateBasisDerivatives(3, 3, g / 64.0, n0, n1, n2);
        for (int k = 0; k <= 3; ++k) {
            const TBasisRow& row = table.rows.At(k + 1);
            // The basis values are compared after rounding to float, the derivatives as full
            // doubles. All three comparisons are exact, so the table must come from the same
            // calculation.
            EXPECT_EQ(row.values.At(g + 1), static_cast<float>(n0[k]));
            EXPECT_EQ(row.derivatives.At(g + 1).first, n1[k]);
            EXPECT_EQ(row.derivatives.At(g + 1).second, n2[k]);
        }
    }
    // Another order replaces the slot's table on the next read.
    sa.uOrder = 2;
    // Sample 16 of 64 is u = 0.25. Order 2 over four control points has three linear spans, so U =
    // 0.25 * 3 = 0.75, and function 1 rises from 0 at U = 0 to 1 at U = 1.
    EXPECT_NEAR(BasisValueAt(2, 1, 3, 16, 64, &sa.uBasis), 0.75, 1e-7); // U = 0.75 on [0, 1]
    EXPECT_EQ(sa.uBasis->order, 2);
    // The other surface still holds the order 3 table. Replacing a slot's table must therefore not
    // alter the shared one in place, or this surface would be evaluated with the wrong basis.
    EXPECT_EQ(sb.uBasis->order, 3);
}

// Above 255 control rows the basis is computed directly, without a table.
TEST_F(SurfaceEvaluation, NetOfThreeHundredRowsEvaluatesWithoutTables) {
    TControlRowArray net;
    // The sizes are the highest indices, so this net has 301 rows of 2 points, and the loops run
    // to 300 and 1 inclusive.
    SizeControlRowArray(net, 300, 1);
    for (int i = 0; i <= 300; ++i) {
        for (int j = 0; j <= 1; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = i;
            p.y = std::sin(0.1 * i);
            p.z = j;
        }
    }
    const int s = wigley::AddNetSurface(net, TNetShape{300, 1, 4, 2, false}, surface_type::bSpline);
    for (int i : {0, 5, 16, 31, 32}) {
        const TCurvePoint p = Read(s, i, 16, 32);
        Point3D e;
        EvaluateSurfaceExact(s, i / 32.0, 0.5, &e);
        // x runs up to 300, where neighbouring floats are about 3e-5 apart, so kMeshTol would be
        // too tight. The exact evaluator is the reference, as this net has no closed form.
        ExpectPoint(p, e, 1e-4);
    }
    EXPECT_EQ(GetSurface(s)->uBasis, nullptr);
    // The limit applies to each direction separately: the two points across still get a table.
    EXPECT_NE(GetSurface(s)->vBasis, nullptr);
}

// Curvature shading puts the curvature of the mode, times the design size, into w. Expected
// values from the analytic derivatives of the hull with the fundamental forms written out here.
TEST_F(SurfaceEvaluation, CurvatureShadingModesPutTheirCurvatureIntoW) {
    const wigley::THull hull;
    const int s = AddWigley(wigley::BuildNet4);
    const int n = SurfaceMeshResolution();
    const int i = 9, j = 13;
    const double u = static_cast<double>(i) / n, v = static_cast<double>(j) / n;
    const Point3D su = hull.Su(u, v), sv = hull.Sv(u, v);
    const Point3D suu = hull.Suu(u, v), suv = hull.Suv(u, v), svv = hull.Svv(u, v);
    // The unit normal is su x sv. Its direction decides the signs of l and nn and with them the
    // signs of the longitudinal and transverse values, so the factors must not be swapped.
    const Point3D cross{su.y * sv.z - su.z * sv.y, su.z * sv.x - su.x * sv.z,
                        su.x * sv.y - su.y * sv.x};
    const double len = std::sqrt(DotProduct(cross, cross));
    const Point3D nrm{cross.x / len, cross.y / len, cross.z / len};
    const double e = DotProduct(su, su), f = DotProduct(su, sv), g = DotProduct(sv, sv);
    const double l = DotProduct(nrm, suu), m = DotProduct(nrm, suv), nn = DotProduct(nrm, svv);
    const double gauss = (l * nn - m * m) / (e * g - f * f);
    const double size = KernelDesignSize();

    TSurfaceSettings& settings = SurfaceSettings();
    settings.curvatureShadingOn = 1;
    settings.shadingMode = shading_mode::gaussian;
    TCurvePoint p = Read(s, i, j, n);
    EXPECT_TRUE(HasCurvePointFlag(p, mesh_flag::gaussianValue));
    // The Gaussian value is shown as a signed root, which has the unit of a normal curvature, 1 /
    // length, and so becomes a pure number when multiplied by the design size. A Gaussian
    // curvature of -0.04 gives -0.2, keeping saddle regions negative.
    const double root = gauss >= 0.0 ? std::sqrt(gauss) : -std::sqrt(-gauss);
    EXPECT_NEAR(p.w, root * size, 1e-4 * std::fabs(root * size));

    // Another mode: the cached point is evaluated again once.
    settings.shadingMode = shading_mode::longitudinal;
    p = Read(s, i, j, n);
    EXPECT_TRUE(HasCurvePointFlag(p, mesh_flag::longitudinalValue));
    // The flag tells which curvature w holds. The old one has to go, or a later read in Gaussian
    // mode would take the longitudinal value for its own.
    EXPECT_FALSE(HasCurvePointFlag(p, mesh_flag::gaussianValue));
    // l / e is the normal curvature along u; the transverse mode below uses nn / g, the same along
    // v.
    EXPECT_NEAR(p.w, l / e * size, 1e-4 * std::fabs(l / e * size));

    settings.shadingMode = shading_mode::transverse;
    p = Read(s, i, j, n);
    EXPECT_TRUE(HasCurvePointFlag(p, mesh_flag::transverseValue));
    EXPECT_NEAR(p.w, nn / g * size, 1e-4 * std::fabs(nn / g * size));

    // With Control held the Gaussian value comes from the unnormalised normal: the same value.
    settings.shadingMode = shading_mode::gaussian;
    // The cached point still carries the transverse kind, so this read evaluates it again and does
    // so with Control held.
    platform::SetKeyDownForTest(platform::kKeyControl, true);
    p = Read(s, i, j, n);
    EXPECT_NEAR(p.w, root * size, 1e-4 * std::fabs(root * size));
    platform::ClearKeysForTest();

    // Simple shading leaves w at 1 and sets no curvature kind.
    settings.shadingMode = 1;
    // Simple shading asks for no curvature kind, so the mesh is emptied by hand here to have w
    // written anew.
    InvalidateSurfaceMesh(s);
    p = Read(s, i, j, n);
    EXPECT_EQ(p.w, 1.0f);
    EXPECT_FALSE(HasCurvePointFlag(p, mesh_flag::gaussianValue));
    settings.curvatureShadingOn = 0;
}

// A net whose first row is one point (a cone's apex) has sv = 0 along that edge. The normal
// there is a finite unit vector oriented like the normal just inside.
TEST_F(SurfaceEvaluation, CollapsedEdgeGetsAFiniteUnitNormal) {
    TControlRowArray net;
    SizeControlRowArray(net, 2, 2);
    // Row i is this rim scaled by i at height 0.5 * i, so row 0 collapses into the origin. Since
    // the rows grow evenly, the surface is linear in u: z is 0.5 * 2u = u.
    const double rim[3][2] = {{1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}};
    for (int i = 0; i <= 2; ++i) {
        for (int j = 0; j <= 2; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = i == 0 ? 0.0 : rim[j][0] * i;
            p.y = i == 0 ? 0.0 : rim[j][1] * i;
            p.z = 0.5 * i;
        }
    }
    const int s = wigley::AddNetSurface(net, TNetShape{2, 2, 3, 3, false}, surface_type::bSpline);
    for (double v : {0.0, 0.3, 0.5, 1.0}) {
        SCOPED_TRACE(v);
        Point3D p = SurfacePointAt(s, 0.0, v);
        const double h = 1e-6;
        const Point3D pu = SurfacePointAt(s, h, v);
        // The parameter is held within 0 to 1, so at v = 0 and v = 1 the difference becomes
        // one-sided but still spans h.
        const Point3D pv = SurfacePointAt(s, h, std::min(v + h, 1.0));
        const Point3D pw = SurfacePointAt(s, h, std::max(v - h, 0.0));
        // Exact tangents at the apex: su from the net, sv is zero.
        const Point3D su{(pu.x - p.x) / h, (pu.y - p.y) / h, (pu.z - p.z) / h};
        Point3D normal;
        // sv is passed as zero, as it is at the apex. su x sv is then the zero vector and cannot
        // be normalised, so the normal has to be found in another way.
        SurfaceNormalAt(s, 0.0, v, p, su, Point3D{}, &normal);
        ASSERT_TRUE(std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z));
        EXPECT_NEAR(VectorLength(normal), 1.0, 1e-12);
        // Orientation of su x sv just inside the apex.
        const Point3D inside = CrossProduct(VectorBetween(p, pu), VectorBetween(pw, pv));
        // A cosine above 0.8 allows about 37 degrees. This checks the side the normal points to;
        // the exact direction at the apex is left open.
        EXPECT_GT(CosAngleBetween(normal, inside), 0.8);
    }
    // No tangents and no differences (a net of one point): (0, 0, 1).
    TControlRowArray dot;
    SizeControlRowArray(dot, 1, 1);
    for (int i = 0; i <= 1; ++i) {
        for (int j = 0; j <= 1; ++j) {
            InitControlPoint(NetPoint(dot, i, j));
        }
    }
    const int d = wigley::AddNetSurface(dot, TNetShape{1, 1, 2, 2, false}, surface_type::bSpline);
    Point3D normal;
    SurfaceNormalAt(d, 0.5, 0.5, Point3D{}, Point3D{}, Point3D{}, &normal);
    EXPECT_EQ(normal.z, 1.0);
}

TEST_F(SurfaceEvaluation, ControlBoxSpansTheNet) {
    const int s = AddWigley(wigley::BuildNet4);
    ComputeControlBox(s);
    const TSurface& surface = *GetSurface(s);
    EXPECT_EQ(surface.controlBox[0].x, -50.0f);
    EXPECT_EQ(surface.controlBox[1].x, 50.0f);
    EXPECT_EQ(surface.controlBox[0].y, 0.0f);
    EXPECT_EQ(surface.controlBox[1].y, 5.0f);
    EXPECT_EQ(surface.controlBox[1].z, 6.25f);
    TCurvePoint box[2];
    // An empty box is inside out, the lower corner at +kEmptyBoxValue and the upper at its
    // negative, so the first point taken in replaces both.
    InitControlBox(box);
    EXPECT_EQ(box[0].x, kEmptyBoxValue);
    EXPECT_EQ(box[1].z, -kEmptyBoxValue);
}

TEST_F(SurfaceEvaluation, ToleranceIsCheckedAndAppliedControlLiftsOnlyTheRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double value;
        int apply;
        bool control;
        int expected;
    };
    // No case may change the tolerance: each is either refused or has apply 0, which only asks
    // whether the value would be accepted. Control lifts the limits 0.00001 and 0.005 and the
    // refusal of the current value, but zero, negative and non-finite values stay refused.
    const Case cases[] = {
        {"the current value", 0.0002, 1, false, 0},
        {"the current value with Control", 0.0002, 0, true, 1},
        {"above 0.005", 0.006, 1, false, 0},
        {"below 0.00001", 0.000005, 0, false, 0},
        {"above 0.005 with Control", 0.006, 0, true, 1},
        {"checked only", 0.001, 0, false, 1},
        {"zero with Control", 0.0, 1, true, 0},
        {"negative with Control", -0.001, 1, true, 0},
        {"not a number with Control", nan, 1, true, 0},
        {"infinite with Control", std::numeric_limits<double>::infinity(), 1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SetKeyDownForTest(platform::kKeyControl, c.control);
        EXPECT_EQ(SetSurfaceTolerance(c.value, c.apply), c.expected);
        EXPECT_EQ(GetSurfaceTolerance(), kDefaultSurfaceTolerance);
    }
    platform::ClearKeysForTest();

    const int s = AddWigley(wigley::BuildNet3);
    Read(s, 2, 2, SurfaceMeshResolution());
    // Cleared so that the 1 found below must come from applying the tolerance. The read above did
    // the same job for the mesh: it left (2, 2) valid.
    GetSurface(s)->sectionsDirty = 0;
    EXPECT_EQ(SetSurfaceTolerance(0.001, 1), 1);
    EXPECT_EQ(GetSurfaceTolerance(), 0.001);
    EXPECT_EQ(ToleranceForPrecision(), 0.001);
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(*GetSurface(s), 2, 2), curve_flag::valid));
    EXPECT_EQ(GetSurface(s)->sectionsDirty, 1);
}

TEST_F(SurfaceEvaluation, ThinCutCurveLeavesTheCornersOfAPolyline) {
    TCurve curve;
    SetupCurve(curve, 0, 0, 0, 0);
    // Two straight legs of 9 points each meeting at (8, 0, 0).
    for (int k = 0; k <= 16; ++k) {
        TCurvePoint p;
        // k = 8 gives the corner (8, 0), where both legs meet, and k = 16 the end (8, 8). That
        // makes 17 points with the corner stored once.
        MakeCurvePoint(&p, k <= 8 ? k : 8, k <= 8 ? 0 : k - 8, 0);
        AppendCurvePointValue(p, curve);
    }
    ThinCutCurve(0.001, 0.005, curve);
    // The first point, the corner and the last one remain. Curve points count from 1, so the
    // corner is number 2.
    ASSERT_EQ(curve.count, 3);
    EXPECT_EQ(CurvePointAt(curve, 2).x, 8.0f);
    EXPECT_EQ(CurvePointAt(curve, 2).y, 0.0f);
}

} // namespace
