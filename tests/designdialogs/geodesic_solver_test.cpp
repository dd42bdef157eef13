// The geodesic solver against closed forms: straight lines on a plane, helices on a cylinder,
// great circles on a sphere; its matrix routines; its degenerate runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "designdialogs/geodesic_solver.h"

namespace {

using std::numbers::pi;

struct TPoint {
    double u = 0.0;
    double v = 0.0;
};

// Position, first and second derivatives of r(u, v) at a point.
struct TSurfacePoint {
    double r[3] = {};
    double ru[3] = {};
    double rv[3] = {};
    double ruu[3] = {};
    double ruv[3] = {};
    double rvv[3] = {};
};

using TSurfaceFormula = std::function<TSurfacePoint(double u, double v)>;

// A solver over an analytic surface; it keeps every path it was asked to evaluate.
class TFormulaSolver : public TGeodesicSolver {
public:
    explicit TFormulaSolver(TSurfaceFormula f) : formula(std::move(f)) {}

    void Evaluate(const RealArray& points, RealArray& positions, RealArray& jacobian,
                  RealArray& hessian, std::int32_t n, std::int32_t m, std::int32_t k) override {
        const double* x = points.Data();
        if (k == 0) {
            paths.emplace_back(x, x + points.Count());
        }
        const TSurfacePoint p = formula(x[k * n], x[k * n + 1]);
        for (int i = 0; i < m; ++i) {
            positions.Data()[k * m + i] = p.r[i];
            jacobian.Data()[i * n] = p.ru[i];
            jacobian.Data()[i * n + 1] = p.rv[i];
            hessian.Data()[(i * n) * n] = p.ruu[i];
            hessian.Data()[(i * n) * n + 1] = p.ruv[i];
            hessian.Data()[(i * n + 1) * n] = p.ruv[i];
            hessian.Data()[(i * n + 1) * n + 1] = p.rvv[i];
        }
    }

    // The result as parameter points.
    std::vector<TPoint> Result() const {
        std::vector<TPoint> points(static_cast<std::size_t>(ResultPointCount()));
        for (int i = 1; i <= ResultPointCount(); ++i) {
            GetResultPoint(i, &points[i - 1].u, &points[i - 1].v);
        }
        return points;
    }

    TSurfaceFormula formula;
    std::vector<std::vector<double>> paths; // the interior points of each sweep
};

RealArray Ends(TPoint a, TPoint b) {
    RealArray ends;
    ends.SetSize(4);
    ends.At(1) = a.u;
    ends.At(2) = a.v;
    ends.At(3) = b.u;
    ends.At(4) = b.v;
    return ends;
}

TSurfacePoint Plane(double u, double v) {
    TSurfacePoint p;
    p.r[0] = 3.0 * u;
    p.r[1] = 2.0 * v;
    p.ru[0] = 3.0;
    p.rv[1] = 2.0;
    return p;
}

constexpr double kRadius = 2.0;
constexpr double kHeight = 5.0;

TSurfacePoint Cylinder(double u, double v) {
    const double w = 2.0 * pi;
    TSurfacePoint p;
    p.r[0] = kRadius * std::cos(w * u);
    p.r[1] = kRadius * std::sin(w * u);
    p.r[2] = kHeight * v;
    p.ru[0] = -kRadius * w * std::sin(w * u);
    p.ru[1] = kRadius * w * std::cos(w * u);
    p.rv[2] = kHeight;
    p.ruu[0] = -kRadius * w * w * std::cos(w * u);
    p.ruu[1] = -kRadius * w * w * std::sin(w * u);
    return p;
}

// The unit sphere, v = 0 at the pole (z = 1).
TSurfacePoint Sphere(double u, double v) {
    const double a = 2.0 * pi * u;
    const double b = pi * v;
    const double du = 2.0 * pi;
    const double dv = pi;
    TSurfacePoint p;
    p.r[0] = std::sin(b) * std::cos(a);
    p.r[1] = std::sin(b) * std::sin(a);
    p.r[2] = std::cos(b);
    p.ru[0] = -du * std::sin(b) * std::sin(a);
    p.ru[1] = du * std::sin(b) * std::cos(a);
    p.rv[0] = dv * std::cos(b) * std::cos(a);
    p.rv[1] = dv * std::cos(b) * std::sin(a);
    p.rv[2] = -dv * std::sin(b);
    p.ruu[0] = -du * du * std::sin(b) * std::cos(a);
    p.ruu[1] = -du * du * std::sin(b) * std::sin(a);
    p.ruv[0] = -du * dv * std::cos(b) * std::sin(a);
    p.ruv[1] = du * dv * std::cos(b) * std::cos(a);
    p.rvv[0] = -dv * dv * std::sin(b) * std::cos(a);
    p.rvv[1] = -dv * dv * std::sin(b) * std::sin(a);
    p.rvv[2] = -dv * dv * std::cos(b);
    return p;
}

// Two points of latitude 45 degrees, 90 degrees of longitude apart.
constexpr TPoint kWest{0.0, 0.25};
constexpr TPoint kEast{0.25, 0.25};

// The length of the polyline through the embedded points.
double ChordLength(const TSurfaceFormula& f, const std::vector<TPoint>& path) {
    double length = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const TSurfacePoint p = f(path[i - 1].u, path[i - 1].v);
        const TSurfacePoint q = f(path[i].u, path[i].v);
        length += std::hypot(q.r[0] - p.r[0], q.r[1] - p.r[1], q.r[2] - p.r[2]);
    }
    return length;
}

// The length the solver measures: the speeds |r_u t_u + r_v t_v| at the interior points, with
// t half the central difference, summed by the trapezoid rule plus a whole speed at each end.
double MeasuredLength(const TSurfaceFormula& f, const std::vector<TPoint>& path) {
    std::vector<double> s;
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
        const TSurfacePoint p = f(path[k].u, path[k].v);
        const double tu = (path[k + 1].u - path[k - 1].u) / 2.0;
        const double tv = (path[k + 1].v - path[k - 1].v) / 2.0;
        s.push_back(std::hypot(p.ru[0] * tu + p.rv[0] * tv, p.ru[1] * tu + p.rv[1] * tv,
                               p.ru[2] * tu + p.rv[2] * tv));
    }
    double length = s.front() + s.back();
    for (std::size_t k = 1; k < s.size(); ++k) {
        length += (s[k - 1] + s[k]) / 2.0;
    }
    return length;
}

// The straight parameter line from a to b with equal steps, within the tolerance.
void ExpectStraight(const std::vector<TPoint>& path, TPoint a, TPoint b, double tolerance) {
    const double steps = static_cast<double>(path.size() - 1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(path[i].u, a.u + (b.u - a.u) * static_cast<double>(i) / steps, tolerance);
        EXPECT_NEAR(path[i].v, a.v + (b.v - a.v) * static_cast<double>(i) / steps, tolerance);
    }
}

} // namespace

TEST(GeodesicSolver, PlaneGivesTheStraightLine) {
    TFormulaSolver solver(Plane);
    const TPoint a{0.1, 0.2};
    const TPoint b{0.9, 0.7};
    EXPECT_EQ(solver.Run(22, 1.0, 1e-9, 50, Ends(a, b)), 1);
    const std::vector<TPoint> path = solver.Result();
    ASSERT_EQ(path.size(), 22u);
    ExpectStraight(path, a, b, 1e-12);
    EXPECT_NEAR(ChordLength(Plane, path), std::hypot(2.4, 1.0), 1e-12);
}

// A straight parameter line on the cylinder is a helix, its length that of the unrolled line.
TEST(GeodesicSolver, CylinderGivesTheHelix) {
    TFormulaSolver solver(Cylinder);
    const TPoint a{0.1, 0.1};
    const TPoint b{0.6, 0.8};
    EXPECT_EQ(solver.Run(32, 1.0, 1e-12, 50, Ends(a, b)), 1);
    const std::vector<TPoint> path = solver.Result();
    ExpectStraight(path, a, b, 1e-12);
    const double helix = std::hypot(2.0 * pi * kRadius * (b.u - a.u), kHeight * (b.v - a.v));
    EXPECT_NEAR(MeasuredLength(Cylinder, path), helix, 1e-9);
}

// Two points of latitude 45 degrees, 90 degrees of longitude apart: the great circle between
// them subtends acos(sin^2 45) = 60 degrees; the latitude arc is pi / (2 sqrt 2).
TEST(GeodesicSolver, SphereGivesTheGreatCircle) {
    TFormulaSolver solver(Sphere);
    const TPoint a = kWest;
    const TPoint b = kEast;
    EXPECT_EQ(solver.Run(64, 1.0, 1e-12, 500, Ends(a, b)), 1);
    const std::vector<TPoint> path = solver.Result();
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(path[i].v, 0.25); // towards the pole
    }
    const double length = ChordLength(Sphere, path);
    EXPECT_NEAR(length, pi / 3.0, 1e-3);
    EXPECT_LT(length, pi / (2.0 * std::sqrt(2.0)));
    // the middle point lies on the great circle: the plane through the origin and both ends
    const TSurfacePoint mid = Sphere(path[path.size() / 2].u, path[path.size() / 2].v);
    const double h = std::sqrt(0.5);
    const double normal[3] = {h * h, h * h, -h * h}; // (A x B) of the two end points
    EXPECT_NEAR(mid.r[0] * normal[0] + mid.r[1] * normal[1] + mid.r[2] * normal[2], 0.0, 1e-3);
}

// Stopped at a relative change of the length below the tolerance, the path is as short as
// the converged one to within about that tolerance.
TEST(GeodesicSolver, StopsOnlyOnceTheLengthSettlesWithinTheTolerance) {
    TFormulaSolver converged(Sphere);
    ASSERT_EQ(converged.Run(32, 0.5, 0.0, 3000, Ends(kWest, kEast)), 1);
    const double settled = ChordLength(Sphere, converged.Result());
    for (const double tolerance : {1e-4, 1e-5, 1e-6}) {
        SCOPED_TRACE(tolerance);
        TFormulaSolver solver(Sphere);
        ASSERT_EQ(solver.Run(32, 0.5, tolerance, 3000, Ends(kWest, kEast)), 1);
        const double length = ChordLength(Sphere, solver.Result());
        EXPECT_LT((length - settled) / settled, 2.0 * tolerance);
    }
}

TEST(GeodesicSolver, InvertMetricTensorGivesTheInverse) {
    TGeodesicSolver solver;
    solver.SetDimensions(3, 3);
    const double g[9] = {4.0, 1.0, 0.5, 1.0, 3.0, 0.25, 0.5, 0.25, 2.0};
    RealArray metric;
    RealArray inverse;
    metric.SetSize(9);
    inverse.SetSize(9);
    for (int i = 0; i < 9; ++i) {
        metric.At(i + 1) = g[i];
    }
    EXPECT_TRUE(solver.InvertMetricTensor(metric, inverse));
    RealArray product;
    product.SetSize(9);
    TGeodesicSolver::MultiplyMatrices(inverse, metric, 3, 3, 3, product);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(product.At(i * 3 + j + 1), i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
        }
    }
    metric.At(9) = -2.0; // no longer positive definite
    EXPECT_FALSE(solver.InvertMetricTensor(metric, inverse));
}

TEST(GeodesicSolver, SolveTridiagonalSolvesTheSecondDifferences) {
    TGeodesicSolver solver;
    const std::vector<double> x = {0.5, -1.0, 2.0, 0.25, 3.0, -0.75, 1.5};
    const int count = static_cast<int>(x.size());
    RealArray d;
    d.SetSize(count + 2); // one value each side of the range
    d.At(1) = 99.0;
    d.At(count + 2) = -99.0;
    d.At(2) = x.front();
    d.At(count + 1) = x.back();
    for (int i = 1; i <= count - 2; ++i) {
        d.At(i + 2) = x[i - 1] - 2.0 * x[i] + x[i + 1];
    }
    ASSERT_TRUE(solver.SetupTridiagonal(count));
    solver.SolveTridiagonal(count, d, 1);
    for (int i = 0; i < count; ++i) {
        EXPECT_NEAR(d.At(i + 2), x[i], 1e-12) << i;
    }
    EXPECT_EQ(d.At(1), 99.0);
    EXPECT_EQ(d.At(count + 2), -99.0);
}

TEST(GeodesicSolver, DegenerateRuns) {
    const TPoint a = kWest;
    const TPoint b = kEast;
    {
        SCOPED_TRACE("two points: the ends");
        TFormulaSolver solver(Sphere);
        EXPECT_EQ(solver.Run(2, 1.0, 1e-9, 50, Ends(a, b)), 1);
        const std::vector<TPoint> path = solver.Result();
        ASSERT_EQ(path.size(), 2u);
        ExpectStraight(path, a, b, 0.0);
        EXPECT_TRUE(solver.paths.empty());
    }
    {
        SCOPED_TRACE("no sweep: the straight path");
        TFormulaSolver solver(Sphere);
        EXPECT_EQ(solver.Run(7, 1.0, 1e-9, 0, Ends(a, b)), 1);
        ExpectStraight(solver.Result(), a, b, 1e-15);
        EXPECT_TRUE(solver.paths.empty());
    }
    {
        SCOPED_TRACE("a zero Jacobian: status 0 and the straight path");
        TFormulaSolver solver([](double, double) { return TSurfacePoint{}; });
        EXPECT_EQ(solver.Run(7, 1.0, 1e-9, 50, Ends(a, b)), 0);
        ExpectStraight(solver.Result(), a, b, 1e-15);
    }
    {
        SCOPED_TRACE("second derivatives that are no numbers: status 0 and the straight path");
        TFormulaSolver solver([](double u, double v) {
            TSurfacePoint p = Plane(u, v);
            p.ruv[2] = std::nan("");
            return p;
        });
        EXPECT_EQ(solver.Run(7, 1.0, 1e-9, 50, Ends(a, b)), 0);
        ExpectStraight(solver.Result(), a, b, 1e-15);
    }
    {
        SCOPED_TRACE("the end points stay, the interior in [0, 1]");
        TFormulaSolver solver(Plane);
        const TPoint outside{-0.5, 1.5};
        EXPECT_EQ(solver.Run(5, 1.0, 1e-9, 50, Ends(outside, b)), 1);
        const std::vector<TPoint> path = solver.Result();
        EXPECT_EQ(path.front().u, -0.5);
        EXPECT_EQ(path.front().v, 1.5);
        for (std::size_t i = 1; i + 1 < path.size(); ++i) {
            EXPECT_GE(path[i].u, 0.0);
            EXPECT_LE(path[i].v, 1.0);
        }
    }
}

// The sweep of the recorded paths whose measured length is the least, and whether a sweep
// lengthened the path.
std::size_t ShortestSweep(const TFormulaSolver& solver, TPoint a, TPoint b, bool* lengthened) {
    std::vector<double> lengths;
    for (const std::vector<double>& x : solver.paths) {
        std::vector<TPoint> path = {a};
        for (std::size_t k = 0; k + 1 < x.size(); k += 2) {
            path.push_back({x[k], x[k + 1]});
        }
        path.push_back(b);
        lengths.push_back(MeasuredLength(Sphere, path));
    }
    std::size_t shortest = 0;
    *lengthened = false;
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        *lengthened = *lengthened || lengths[i] > lengths[i - 1];
        if (lengths[i] < lengths[shortest]) {
            shortest = i;
        }
    }
    return shortest;
}

void ExpectResultIsSweep(const TFormulaSolver& solver, std::size_t sweep) {
    const std::vector<TPoint> result = solver.Result();
    ASSERT_EQ(2 * (result.size() - 2), solver.paths[sweep].size());
    for (std::size_t k = 0; k + 2 < result.size(); ++k) {
        EXPECT_EQ(result[k + 1].u, solver.paths[sweep][2 * k]);
        EXPECT_EQ(result[k + 1].v, solver.paths[sweep][2 * k + 1]);
    }
}

// Over-relaxed sweeps overshoot; the result is the shortest path met, not the last.
TEST(GeodesicSolver, KeepsTheShortestPathMet) {
    const TPoint a = kWest;
    const TPoint b = kEast;
    {
        SCOPED_TRACE("the third sweep lengthens the path");
        TFormulaSolver solver(Sphere);
        EXPECT_EQ(solver.Run(12, 1.9, 1e-14, 4, Ends(a, b)), 1);
        ASSERT_EQ(solver.paths.size(), 4u);
        bool lengthened = false;
        const std::size_t shortest = ShortestSweep(solver, a, b, &lengthened);
        EXPECT_TRUE(lengthened);
        EXPECT_LT(shortest, 3u);
        ExpectResultIsSweep(solver, shortest);
    }
    {
        SCOPED_TRACE("a later sweep reaches the pole, where the metric is singular");
        TFormulaSolver solver(Sphere);
        EXPECT_EQ(solver.Run(12, 1.9, 1e-14, 50, Ends(a, b)), 0);
        ASSERT_LT(solver.paths.size(), 50u);
        bool lengthened = false;
        const std::size_t shortest = ShortestSweep(solver, a, b, &lengthened);
        const std::vector<double>& last = solver.paths.back();
        EXPECT_TRUE(std::find(last.begin(), last.end(), 0.0) != last.end()); // on the pole
        ExpectResultIsSweep(solver, shortest);
    }
}

TEST(GeodesicSolverDeathTest, ResultPointsAreInRange) {
    TGeodesicSolver solver;
    EXPECT_DEATH(
        {
            double u = 0.0;
            double v = 0.0;
            solver.GetResultPoint(1, &u, &v); // no run yet
        },
        "GetResultPoint: check failed: .*range");
    EXPECT_DEATH(solver.SetDimensions(0, 3), "SetDimensions: check failed: .*at least 1");
}
