// The exact tracer on analytic sources: projection onto the plane, cell contouring and piece
// chaining, closed loops, refinement, curvature values and the statuses of a cut.
#include "geometry/plane_cut_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "geometry/cut_pieces.h"
#include "geometry/net_evaluation.h"
#include "tests/geometry/cut_test_fixture.h"

namespace {

// The Wigley hull in closed form, sampled on an n x n mesh.
class TWigleySource final : public TCutSource {
public:
    explicit TWigleySource(int n) : n(n) {}
    int Resolution() const override { return n; }
    TCurvePoint MeshPoint(int i, int j) override {
        const Point3D p = hull.Point(static_cast<double>(i) / n, static_cast<double>(j) / n);
        TCurvePoint c;
        return MakeCurvePoint(&c, p.x, p.y, p.z);
    }
    void Derivatives(double u, double v, TSurfaceDerivatives* d) override {
        *d = TSurfaceDerivatives{hull.Point(u, v), hull.Su(u, v),  hull.Sv(u, v),
                                 hull.Suv(u, v),   hull.Suu(u, v), hull.Svv(u, v)};
    }
    double Thickness() const override { return thickness; }
    int Direction() const override { return direction; }

    wigley::THull hull;
    double thickness = 0.0;
    int direction = 0;

private:
    int n;
};

// A surface (x, y, z) = f(u, v) with derivatives by central differences of f.
class TFunctionSource final : public TCutSource {
public:
    TFunctionSource(int n, std::function<Point3D(double, double)> mesh,
                    std::function<Point3D(double, double)> exact)
        : n(n), mesh(std::move(mesh)), exact(std::move(exact)) {}
    int Resolution() const override { return n; }
    TCurvePoint MeshPoint(int i, int j) override {
        const Point3D p = mesh(static_cast<double>(i) / n, static_cast<double>(j) / n);
        TCurvePoint c;
        return MakeCurvePoint(&c, p.x, p.y, p.z);
    }
    void Derivatives(double u, double v, TSurfaceDerivatives* d) override {
        const double h = 1e-4;
        const auto diff = [](Point3D a, Point3D b, double s) {
            return Point3D{(a.x - b.x) / s, (a.y - b.y) / s, (a.z - b.z) / s};
        };
        *d = TSurfaceDerivatives{};
        d->s = exact(u, v);
        d->su = diff(exact(u + h, v), exact(u - h, v), 2 * h);
        d->sv = diff(exact(u, v + h), exact(u, v - h), 2 * h);
    }

private:
    int n;
    std::function<Point3D(double, double)> mesh;
    std::function<Point3D(double, double)> exact;
};

class PlaneCutTrace : public CutTestFixture {
protected:
    static void StationPlane(double x) { CutPlanePoints() = {{x, 1, 0}, {x, 0, 0}, {x, 0, 1}}; }
    static void WaterPlane(double z) { CutPlanePoints() = {{1, 0, z}, {0, 0, z}, {0, 1, z}}; }
};

TEST_F(PlaneCutTrace, ProjectionLandsOnTheStationWithinTheTolerance) {
    TWigleySource source(16);
    const double x = 12.3;
    StationPlane(x);
    struct Case {
        const char* name;
        double u, v;
        int vFixed;
    };
    // The station x = 12.3 is u = 0.623; starts off it by up to a mesh cell, inside and on v
    // edges, free and on a line of constant v.
    const Case cases[] = {{"inside", 0.58, 0.4, 0},
                          {"constant v", 0.66, 0.25, 1},
                          {"keel edge", 0.6, 1.0, 0},
                          {"deck edge", 0.65, 0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double u = c.u, v = c.v, value = 0.0, radius = 0.0;
        Point3D p, secondary;
        ASSERT_EQ(ProjectOntoCut(source, MakeCutTemplate(0, x), 0, 0, 4, 0, &u, &v, &value, &radius,
                                 &p, &secondary, 0, c.vFixed, 0),
                  1);
        EXPECT_NEAR(p.x, x, 1e-7 * kDesignSize);
        EXPECT_NEAR(p.y, HalfBreadth(source.hull, p.x, p.z), 1e-9);
        if (c.vFixed != 0 || c.v == 0.0 || c.v == 1.0) {
            EXPECT_EQ(v, c.v); // a line of constant v, or a v edge, keeps its v
        }
        EXPECT_EQ(value, 1.0);
    }
}

TEST_F(PlaneCutTrace, ProjectionThatCannotReachThePlaneIsReported) {
    TWigleySource source(16);
    StationPlane(12.3);
    // With u fixed the step runs along Sv, which has no x component: parallel to the station.
    double u = 0.6, v = 0.4, value = 0.0, radius = 0.0;
    Point3D p, secondary;
    EXPECT_EQ(ProjectOntoCut(source, MakeCutTemplate(0, 12.3), 0, 0, 4, 0, &u, &v, &value, &radius,
                             &p, &secondary, 0, 0, 1),
              0);
    EXPECT_EQ(u, 0.6);
    EXPECT_NEAR(p.x, source.hull.X(0.6), 1e-12); // the last surface point reached
    // Edge curves (kind 6) are not projected at all.
    u = 0.25;
    v = 0.5;
    EXPECT_EQ(ProjectOntoCut(source, MakeCutTemplate(6, 0), 0, 0, 1, 6, &u, &v, &value, &radius, &p,
                             &secondary, 0, 0, 1),
              1);
    EXPECT_EQ(u, 0.25);
    EXPECT_EQ(v, 0.5);
}

TEST_F(PlaneCutTrace, SectionCurvatureAndHullThicknessValues) {
    TWigleySource source(16);
    const wigley::THull& h = source.hull;
    // At the midship station the hull normal has no x part, so the normal curvature of the
    // section equals the curvature of y(z) = (B/2)(1 - z^2/T^2): |y''| / (1 + y'^2)^1.5.
    StationPlane(0.0);
    double u = 0.5, v = 0.4, value = 0.0, radius = 0.0;
    Point3D p, secondary;
    ASSERT_EQ(ProjectOntoCut(source, MakeCutTemplate(0, 0), 0, 0, 4, 0, &u, &v, &value, &radius, &p,
                             &secondary, 1, 0, 0),
              1);
    const double z = p.z;
    const double y1 = -h.beam * z / (h.draft * h.draft);
    const double y2 = -h.beam / (h.draft * h.draft);
    const double kappa = std::fabs(y2) / std::pow(1.0 + y1 * y1, 1.5);
    EXPECT_NEAR(std::fabs(value), kappa * kDesignSize, 1e-9 * kDesignSize);
    EXPECT_NEAR(std::fabs(radius), 1.0 / kappa, 1e-6 / kappa);
    EXPECT_GT(VectorLength(VectorBetween(p, secondary)), 0.0);

    // Hull-section thickness: thickness / max(c, 0.05), c the cosine between the normal and
    // its part in the section plane; half the thickness for a centred skin.
    SurfaceSettings().hullSectionMode = 1;
    source.thickness = 0.01;
    source.direction = 1;
    ASSERT_EQ(ProjectOntoCut(source, MakeCutTemplate(0, 0), 0, 0, 4, 4, &u, &v, &value, &radius, &p,
                             &secondary, 0, 0, 0),
              1);
    EXPECT_NEAR(value, 0.005, 1e-12);
    const double x = 40.0;
    StationPlane(x);
    u = 0.9;
    v = 0.2;
    ASSERT_EQ(ProjectOntoCut(source, MakeCutTemplate(0, x), 0, 0, 4, 4, &u, &v, &value, &radius, &p,
                             &secondary, 0, 0, 0),
              1);
    const Point3D n = UnitNormal(h.Su(u, v), h.Sv(u, v));
    const double c = std::sqrt(n.y * n.y + n.z * n.z);
    EXPECT_NEAR(value, 0.005 / std::max(c, 0.05), 1e-9);
    SurfaceSettings().hullSectionMode = 0;
}

TEST_F(PlaneCutTrace, StraightCutHasAnInfiniteRadiusAndNoBristle) {
    // A flat plate z = 0 cut by a station: the cut is straight.
    const auto plate = [](double u, double v) { return Point3D{u, v, 0.0}; };
    TFunctionSource source(8, plate, plate);
    StationPlane(0.3);
    double u = 0.25, v = 0.5, value = 0.0, radius = 0.0;
    Point3D p, secondary;
    ASSERT_EQ(ProjectOntoCut(source, MakeCutTemplate(0, 0.3), 0, 0, 4, 0, &u, &v, &value, &radius,
                             &p, &secondary, 1, 0, 0),
              1);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(radius, std::numeric_limits<double>::infinity());
    EXPECT_EQ(secondary.x, p.x);
    EXPECT_EQ(secondary.y, p.y);
    EXPECT_EQ(secondary.z, p.z);
}

TEST_F(PlaneCutTrace, ExactTraceOfStationsAndWaterlinesMatchesTheHull) {
    TWigleySource source(16);
    const wigley::THull& h = source.hull;
    TTraceOptions exact;
    exact.exact = 1;
    struct Case {
        const char* name;
        int kind;
        double at;
    };
    const Case cases[] = {{"station aft", 0, -37.5},
                          {"station off mesh", 0, 12.3},
                          {"midship", 0, 0.0},
                          {"waterline", 2, 2.0},
                          {"waterline on mesh", 2, h.draft * 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.kind == 0 ? StationPlane(c.at) : WaterPlane(c.at);
        TCurve curve;
        ASSERT_EQ(TraceCutPieces(source, MakeCutTemplate(c.kind, c.at), 0, 0, curve, c.kind, exact),
                  cut_status::complete);
        ASSERT_GT(curve.count, 8);
        ASSERT_TRUE(curve.withParams);
        for (int i = 1; i <= curve.count; ++i) {
            const TCurvePoint& p = CurvePointAt(curve, i);
            if (i > 1) {
                EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::segment)) << i; // one piece
            }
            EXPECT_NEAR(c.kind == 0 ? p.x : p.z, c.at, 1e-7 * kDesignSize);
            EXPECT_NEAR(p.y, HalfBreadth(h, p.x, p.z), 2e-6); // float coordinates
            EXPECT_EQ(p.w, 1.0f);
            EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::offsetSide0));
            EXPECT_FALSE(HasCurvePointFlag(p, curve_flag::offsetSide1));
        }
        EXPECT_EQ(CutPieceCount(), 0);
    }
}

TEST_F(PlaneCutTrace, ClosedLoopInsideTheSquareIsTracedAndClosedOnce) {
    // Waterline z = 0.1 of z = (u - 1/2)^2 + (v - 1/2)^2: the circle of radius sqrt(0.1).
    const auto bowl = [](double u, double v) {
        return Point3D{u, v, (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5)};
    };
    TFunctionSource source(16, bowl, bowl);
    WaterPlane(0.1);
    TTraceOptions options;
    options.exact = 1;
    TCurve curve;
    ASSERT_EQ(TraceCutPieces(source, MakeCutTemplate(2, 0.1), 0, 0, curve, 2, options),
              cut_status::complete);
    ASSERT_GT(curve.count, 10);
    EXPECT_TRUE(CurvePointsCoincide(CurvePointAt(curve, 1), CurvePointAt(curve, curve.count)));
    // The points in order, a point repeated where two pieces were joined taken once: every
    // point occurs once but the first, which closes the loop.
    std::vector<TCurvePoint> loop;
    for (int i = 1; i <= curve.count; ++i) {
        const TCurvePoint& p = CurvePointAt(curve, i);
        EXPECT_NEAR(std::hypot(p.x - 0.5, p.y - 0.5), std::sqrt(0.1), 1e-5);
        if (i > 1) {
            EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::segment));
        }
        if (loop.empty() || !CurvePointsCoincide(p, loop.back())) {
            loop.push_back(p);
        }
    }
    ASSERT_GT(loop.size(), 10u);
    for (std::size_t i = 1; i + 1 < loop.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            EXPECT_FALSE(CurvePointsCoincide(loop[i], loop[k])) << i << " " << k;
        }
    }
}

TEST_F(PlaneCutTrace, SeparateArcsBecomePiecesOfOneCurve) {
    const auto bowl = [](double u, double v) {
        return Point3D{u, v, (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5)};
    };
    TFunctionSource source(16, bowl, bowl);
    WaterPlane(0.3); // radius sqrt(0.3): four arcs across the corners
    TTraceOptions options;
    TCurve curve;
    ASSERT_EQ(TraceCutPieces(source, MakeCutTemplate(2, 0.3), 0, 0, curve, 2, options),
              cut_status::complete);
    int pieces = 1;
    for (int i = 2; i <= curve.count; ++i) {
        pieces += HasCurvePointFlag(CurvePointAt(curve, i), curve_flag::segment) ? 0 : 1;
    }
    EXPECT_EQ(pieces, 4);
    EXPECT_FALSE(curve.withParams); // a plain trace records no (u, v)
}

TEST_F(PlaneCutTrace, MoreThanTwentyPiecesAreReported) {
    // z = 0.1 sin(25 pi u + 0.3) crosses z = 0 in 25 lines of constant u: 25 pieces.
    const auto ruffle = [](double u, double v) {
        return Point3D{u, v, 0.1 * std::sin(25.0 * M_PI * u + 0.3)};
    };
    TFunctionSource source(64, ruffle, ruffle);
    WaterPlane(0.0);
    TCurve curve;
    const int status =
        TraceCutPieces(source, MakeCutTemplate(2, 0.0), 0, 0, curve, 2, TTraceOptions{});
    EXPECT_EQ(status & cut_status::piecesDropped, cut_status::piecesDropped);
    EXPECT_EQ(CutPieceCount(), 0);
}

TEST_F(PlaneCutTrace, TraceReportsPointsItCouldNotProject) {
    // The mesh crosses z = 0.5 but the exact surface stays at z = 0: every projection fails.
    const auto mesh = [](double u, double v) { return Point3D{u, v, u}; };
    const auto flat = [](double u, double v) { return Point3D{u, v, 0.0}; };
    TFunctionSource source(8, mesh, flat);
    WaterPlane(0.5);
    TTraceOptions options;
    options.exact = 1;
    TCurve curve;
    const int status = TraceCutPieces(source, MakeCutTemplate(2, 0.5), 0, 0, curve, 2, options);
    EXPECT_EQ(status & cut_status::offPlane, cut_status::offPlane);
    EXPECT_GT(curve.count, 0);
}

TEST_F(PlaneCutTrace, RefinementInsertsProjectedMidpointsWhereTheCutBends) {
    TWigleySource source(8);
    const wigley::THull& h = source.hull;
    StationPlane(30.0);
    TTraceOptions options;
    options.exact = 1;
    TCurve curve;
    TraceCutPieces(source, MakeCutTemplate(0, 30.0), 0, 0, curve, 0, options);
    const int before = curve.count;
    RefineTracedCurve(source, MakeCutTemplate(0, 30.0), 0, 0, 4, curve, 0, 0, 1, 0, 0.0002, 8);
    EXPECT_GT(curve.count, before);
    for (int i = 1; i <= curve.count; ++i) {
        const TCurvePoint& p = CurvePointAt(curve, i);
        EXPECT_NEAR(p.x, 30.0, 1e-7 * kDesignSize);
        EXPECT_NEAR(p.y, HalfBreadth(h, p.x, p.z), 2e-6);
        if (i > 2) {
            // In order along the section.
            const double first = CurvePointAt(curve, 2).z - CurvePointAt(curve, 1).z;
            EXPECT_GT((p.z - CurvePointAt(curve, i - 1).z) * first, 0.0);
        }
    }
    SetCutDiagnosticSwitch(1);
    const int refined = curve.count;
    RefineTracedCurve(source, MakeCutTemplate(0, 30.0), 0, 0, 4, curve, 0, 0, 1, 0, 1e-9, 8);
    EXPECT_EQ(curve.count, refined);
}

// The Wigley hull with x = L (u^2 - 1/2): the projection onto midship converges to within its
// tolerance, not to 0 itself. Traced and refined, every point lies on x = 0 exactly, at the
// hull's half-breadth (B/2)(1 - (z/T)^2) there.
TEST_F(PlaneCutTrace, PointsOfAnAxisCutLieExactlyOnItsPlane) {
    const wigley::THull h;
    const auto hull = [&h](double u, double v) {
        const double x = h.length * (u * u - 0.5);
        const double z = h.draft * v;
        return Point3D{x, HalfBreadth(h, x, z), z};
    };
    TFunctionSource source(8, hull, hull);
    StationPlane(0.0);
    TTraceOptions options;
    options.exact = 1;
    TCurve curve;
    ASSERT_EQ(TraceCutPieces(source, MakeCutTemplate(0, 0.0), 0, 0, curve, 0, options),
              cut_status::complete);
    const int traced = curve.count;
    ASSERT_GT(traced, 8);
    RefineTracedCurve(source, MakeCutTemplate(0, 0.0), 0, 0, 4, curve, 0, 0, 1, 0, 0.0002, 8);
    ASSERT_GT(curve.count, traced);
    for (int i = 1; i <= curve.count; ++i) {
        const TCurvePoint& p = CurvePointAt(curve, i);
        EXPECT_EQ(p.x, 0.0f) << i;
        const double b = p.z / h.draft;
        EXPECT_NEAR(p.y, h.beam / 2.0 * (1.0 - b * b), 2e-5) << i;
    }
}

// A bottom plate that turns up into a transom at x = 0, the transom lying in the station
// plane: the station is the plate's edge there, z = 4 from y = 0 to 5, one piece through the
// mesh points 5/8 apart, whichever of u or v runs towards the part in the plane.
TEST_F(PlaneCutTrace, ASurfaceLyingPartlyInThePlaneIsCutAlongItsEdgeThere) {
    const auto bent = [](double along, double across) {
        return along < 0.5 ? Point3D{20.0 * (along - 0.5), 5.0 * across, 4.0}
                           : Point3D{0.0, 5.0 * across, 4.0 - 8.0 * (along - 0.5)};
    };
    struct Case {
        const char* name;
        std::function<Point3D(double, double)> surface;
    };
    const Case cases[] = {
        {"u towards the transom", [&bent](double u, double v) { return bent(u, v); }},
        {"v towards the transom", [&bent](double u, double v) { return bent(v, u); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFunctionSource source(8, c.surface, c.surface);
        StationPlane(0.0);
        TCurve curve;
        ASSERT_EQ(TraceCutPieces(source, MakeCutTemplate(0, 0.0), 0, 0, curve, 0, TTraceOptions{}),
                  cut_status::complete);
        ASSERT_EQ(curve.count, 9);
        std::vector<double> ys;
        for (int i = 1; i <= curve.count; ++i) {
            const TCurvePoint& p = CurvePointAt(curve, i);
            EXPECT_EQ(p.x, 0.0f) << i;
            EXPECT_EQ(p.z, 4.0f) << i;
            if (i > 1) {
                EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::segment)) << i;
            }
            ys.push_back(p.y);
        }
        std::sort(ys.begin(), ys.end());
        for (int k = 0; k <= 8; ++k) {
            EXPECT_NEAR(ys[std::size_t(k)], 5.0 * k / 8.0, 1e-6) << k;
        }
    }
}

// A station of 9000 points that all bend by more than the tolerance: the refinement wants a
// midpoint in every segment, more than a curve holds. The station's own points stay, in order,
// and the status says that points were left out.
TEST_F(PlaneCutTrace, RefinementThatRunsOutOfRoomKeepsTheCurveAndSaysSo) {
    TWigleySource source(8);
    const wigley::THull& h = source.hull;
    StationPlane(30.0);
    constexpr int kPoints = 9000;
    const double u = (30.0 + h.length / 2.0) / h.length;
    TCurve curve;
    SetupCurve(curve, kPoints, 1, 0, 1);
    for (int k = 1; k <= kPoints; ++k) {
        const double v = static_cast<double>(k - 1) / (kPoints - 1);
        const Point3D p = h.Point(u, v);
        MakeCurvePoint(&CurvePointAt(curve, k), p.x, p.y, p.z);
        SetCurvePointFlag(CurvePointAt(curve, k), curve_flag::segment, k > 1);
        CurveParamAt(curve, k) = TParamPair{static_cast<float>(u), static_cast<float>(v)};
    }
    const TCurvePoint last = CurvePointAt(curve, kPoints);
    const int status =
        RefineTracedCurve(source, MakeCutTemplate(0, 30.0), 0, 0, 4, curve, 0, 0, 1, 0, 1e-9, 8);
    EXPECT_EQ(status & cut_status::piecesDropped, cut_status::piecesDropped);
    ASSERT_GT(curve.count, kPoints);
    ASSERT_LE(curve.count, MaxCurvePoints);
    EXPECT_EQ(CurvePointAt(curve, curve.count).z, last.z); // the keel end is still there
    for (int i = 2; i <= curve.count; ++i) {
        EXPECT_GT(CurvePointAt(curve, i).z, CurvePointAt(curve, i - 1).z) << i;
    }
}

} // namespace
