/*
 * Smooths runs of picked points by pulling their inner points onto a fitted B-spline.
 * FairPickedRanges goes through the surfaces, and FairSurfaceRange hands ReshapeRange a callback
 * that runs FairPolyline on one run at a time. There ChordParameters must fill the shared
 * FitParameters before FitSplineLeastSquares reads them to solve for the control points. The curve
 * is sampled once per run; each inner point then starts from its nearest sample, refines the
 * parameter and takes the coordinates found there.
 */
#include "views/range_fairing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "design/design_state.h"  // DesignChanged
#include "foundation/utilities.h" // WarningBeep
#include "framework/busy_state.h"
#include "geometry/matrix.h"
#include "geometry/spline_basis.h" // BasisFunction
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h" // InvalidateSurfaceMesh

namespace {

using geometry::TMatrix;

constexpr int kFairItem = 17;
constexpr int kFairOrderCap = 4;
constexpr int kSamples = 64;
constexpr int kRefinementSteps = 20;
// The step starts at 1/64 = 0.015625, and six halvings bring it to about 0.000244, just under this
// limit, which ends the search.
constexpr double kSmallestStep = 0.00025;

double PlaneDistance(const Point3D& p, const Point3D& q, int mode) {
    const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    switch (mode) {
    case 2:
        return std::hypot(dy, dz);
    case 3:
        return std::hypot(dx, dz);
    case 4:
        return std::hypot(dx, dy);
    default:
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
}

// The coordinates of the mode's plane (all three in 3-D) copied from `from`.
void WriteBack(Point3D& to, const Point3D& from, int mode) {
    // Each test names the one mode that keeps its own coordinate: mode 2 keeps x, mode 3 keeps y,
    // mode 4 keeps z. Mode 1 passes all three.
    if (mode != 2) {
        to.x = from.x;
    }
    if (mode != 3) {
        to.y = from.y;
    }
    if (mode != 4) {
        to.z = from.z;
    }
}

// The matrix of the points as rows of (x, y, z).
bool PointMatrix(const TPointRun& points, TMatrix& m) {
    std::int32_t status = geometry::kMatrixOk;
    geometry::CreateMatrix(static_cast<std::int32_t>(points.size()), 3, &status, m);
    for (std::size_t i = 0; status == geometry::kMatrixOk && i < points.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        geometry::MatrixAt(m, r, 1) = points[i].x;
        geometry::MatrixAt(m, r, 2) = points[i].y;
        geometry::MatrixAt(m, r, 3) = points[i].z;
    }
    return status == geometry::kMatrixOk;
}

// The parameter of the point of the curve nearest p in the plane of the mode: the nearest of
// the samples at i / 64, refined by steps halved at every turn; the best parameter met, not the
// one the search stops at, which may lie a step beside it.
double NearestParameter(const TPointRun& controls, int order, const std::vector<Point3D>& samples,
                        const Point3D& p, int mode) {
    int m = 0;
    double best = PlaneDistance(samples[0], p, mode);
    for (int i = 1; i <= kSamples; ++i) {
        const double d = PlaneDistance(samples[static_cast<std::size_t>(i)], p, mode);
        if (d < best) {
            best = d;
            m = i;
        }
    }
    double h = 1.0 / kSamples;
    double t = static_cast<double>(m) / kSamples;
    double bestT = t;
    double previous = best;
    // At the curve's end the walk can only go back. Elsewhere it tries upward first, and a growing
    // distance turns it round.
    double direction = t >= 1.0 ? -1.0 : 1.0;
    t += direction * h;
    for (int step = 0; step < kRefinementSteps && h > kSmallestStep; ++step) {
        const double d = PlaneDistance(EvaluateFittedCurve(controls, order, t), p, mode);
        if (d < best) {
            best = d;
            bestT = t;
        } else if (d > previous) {
            direction = -direction;
            h /= 2.0;
        }
        previous = d;
        t += direction * h;
        // Clamping keeps t within the range of the curve and sends the walk inward without halving
        // the step.
        if (t > 1.0) {
            t = 1.0;
            direction = -1.0;
        } else if (t < 0.0) {
            t = 0.0;
            direction = 1.0;
        }
    }
    return bestT;
}

} // namespace

// One buffer serves all fits: ChordParameters overwrites it and FitSplineLeastSquares reads it, so
// no other run may be parametrised between the two calls.
RealArray& FitParameters() {
    static RealArray parameters;
    return parameters;
}

void FairPickedRanges(int selector) {
    const std::vector<TPickedIndexRange> ranges = BeginPickedRangeChange(kFairItem);
    for (int s = 1; s <= static_cast<int>(ranges.size()); ++s) {
        const TPickedIndexRange& r = ranges[static_cast<std::size_t>(s - 1)];
        FairSurfaceRange(selector, r.firstRow, r.firstColumn, r.lastRow, r.lastColumn, s);
    }
    DesignChanged(2);
    EndBusy();
}

void FairSurfaceRange(int selector, int firstRow, int firstColumn, int lastRow, int lastColumn,
                      int surface) {
    if (surface < 1 || surface > SurfaceCount()) {
        return;
    }
    const TSurface& s = *GetSurface(surface);
    firstRow = std::max(firstRow, 0);
    firstColumn = std::max(firstColumn, 0);
    lastRow = std::min(lastRow, s.maxRow);
    lastColumn = std::min(lastColumn, s.maxCol);
    // One long direction is enough: with 2 rows and 5 columns the rows are faired, while the
    // columns of 2 points come back unchanged from FairPolyline. An empty range counts 0 by 0 and
    // stops here.
    if (lastRow - firstRow + 1 < 4 && lastColumn - firstColumn + 1 < 4) {
        return;
    }
    ReshapeRange(surface, TPickedIndexRange{firstRow, firstColumn, lastRow, lastColumn},
                 [selector](TPointRun& run) { FairPolyline(run, kFairOrderCap, 1, selector); });
    InvalidateSurfaceMesh(surface);
}

void FairPolyline(TPointRun& points, int orderCap, int planeMode, int selector) {
    if (points.empty()) {
        return;
    }
    // Only repeats that follow each other are dropped: A A B C A becomes A B C A. A repeat adds no
    // chord length and would enter the fit twice at one parameter.
    TPointRun distinct{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point3D& p = points[i];
        const Point3D& q = points[i - 1];
        if (p.x != q.x || p.y != q.y || p.z != q.z) {
            distinct.push_back(p);
        }
    }
    const int last = static_cast<int>(distinct.size()) - 1;
    if (last <= 2) {
        return;
    }
    // Keeps fewer control points than distinct points. With 6 distinct points last is 5, so
    // lastControl is 3; selector 0 cuts it to 2, selector 2 would allow 4 and leaves 3. Four
    // distinct points give 2, hence order 3.
    int lastControl = std::max(last - 2, 2);
    lastControl = std::min(lastControl, 2 + std::clamp(selector, 0, 2));
    const int order = std::min(lastControl + 1, orderCap);
    TPointRun controls;
    if (!ChordParameters(distinct, planeMode) ||
        !FitSplineLeastSquares(distinct, &controls, order, lastControl)) {
        WarningBeep();
        return;
    }
    std::vector<Point3D> samples(kSamples + 1);
    for (int i = 0; i <= kSamples; ++i) {
        samples[static_cast<std::size_t>(i)] =
            EvaluateFittedCurve(controls, order, static_cast<double>(i) / kSamples);
    }
    // Goes over points, not distinct, so repeated points move too; equal inner neighbours find the
    // same parameter and stay together.
    for (std::size_t r = 1; r + 1 < points.size(); ++r) {
        const double t = NearestParameter(controls, order, samples, points[r], planeMode);
        WriteBack(points[r], EvaluateFittedCurve(controls, order, t), planeMode);
    }
}

bool ChordParameters(const TPointRun& points, int planeMode) {
    if (points.size() < 3) {
        return false;
    }
    std::vector<double> running{0.0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        running.push_back(running.back() + PlaneDistance(points[i - 1], points[i], planeMode));
    }
    const double total = running.back();
    // The negated test also catches a NaN total. Zero or infinity would spoil the division below.
    if (!(total > 0.0) || !std::isfinite(total)) {
        return false;
    }
    RealArray& parameters = FitParameters();
    if (parameters.SetSize(static_cast<int>(points.size())) == 0) {
        return false;
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        // Chords of 1 and 3 give the parameters 0, 0.25 and 1. The last is assigned outright as
        // the end of the curve's range.
        parameters.At(static_cast<int>(i) + 1) = i + 1 == running.size() ? 1.0 : running[i] / total;
    }
    return true;
}

bool FitSplineLeastSquares(const TPointRun& points, TPointRun* controls, int order,
                           int lastControl) {
    const RealArray& parameters = FitParameters();
    const int rows = static_cast<int>(points.size());
    // Too few parameters for the run are refused, but leftovers from another run of equal or
    // greater length would pass, so the caller must run ChordParameters on these points first.
    if (rows < 2 || lastControl < 1 || parameters.Count() < rows) {
        return false;
    }
    TMatrix q, n, nt, ntn, ntq, x;
    std::int32_t status = geometry::kMatrixOk;
    bool ok = PointMatrix(points, q);
    if (ok) {
        geometry::CreateMatrix(rows, lastControl + 1, &status, n);
        ok = status == geometry::kMatrixOk;
    }
    for (int i = 1; ok && i <= rows; ++i) {
        for (int j = 0; j <= lastControl; ++j) {
            ProgressTick();
            geometry::MatrixAt(n, i, j + 1) =
                BasisFunction(static_cast<std::int16_t>(order), static_cast<std::int16_t>(j),
                              static_cast<std::int16_t>(lastControl), parameters.At(i));
        }
    }
    // Each step needs the results of the earlier ones, so the first failure skips the rest.
    // Together they solve the normal equations, transposed n times n times x = transposed n times
    // q, for the three coordinates at once.
    const auto step = [&](auto&& operation) {
        if (ok) {
            operation();
            ok = status == geometry::kMatrixOk;
        }
    };
    step([&] { geometry::TransposeMatrix(n, &status, nt); });
    step([&] { geometry::MultiplyMatrices(nt, n, &status, ntn); });
    step([&] { geometry::MultiplyMatrices(nt, q, &status, ntq); });
    step([&] { geometry::CreateMatrix(lastControl + 1, 3, &status, x); });
    step([&] { geometry::GaussSolve(ntn, x, ntq, &status, 1, 0); });
    if (ok) {
        controls->assign(static_cast<std::size_t>(lastControl) + 1, Point3D{});
        for (int j = 0; j <= lastControl; ++j) {
            (*controls)[static_cast<std::size_t>(j)] =
                Point3D{geometry::MatrixAt(x, j + 1, 1), geometry::MatrixAt(x, j + 1, 2),
                        geometry::MatrixAt(x, j + 1, 3)};
        }
        // The solve treats the end control points as free like the others; this overwrite pins
        // them, while the inner ones keep their solved values.
        controls->front() = points.front();
        controls->back() = points.back();
    }
    for (TMatrix* m : {&q, &n, &nt, &ntn, &ntq, &x}) {
        DestroyFitMatrix(*m);
    }
    return ok;
}

Point3D EvaluateFittedCurve(const TPointRun& controls, int order, double t) {
    Point3D p;
    const auto last = static_cast<std::int16_t>(static_cast<int>(controls.size()) - 1);
    for (std::int16_t j = 0; j <= last; ++j) {
        const double b = BasisFunction(static_cast<std::int16_t>(order), j, last, t);
        if (b != 0.0) {
            p = AddVectors(p, ScaledVector(controls[static_cast<std::size_t>(j)], b));
        }
    }
    return p;
}

void DestroyFitMatrix(geometry::TMatrix& matrix) {
    geometry::FreeMatrix(matrix);
}
