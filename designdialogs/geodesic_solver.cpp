// The geodesic path solver: simultaneous sweeps of the discrete geodesic equation
// x(k-1) - 2 x(k) + x(k+1) = -Gamma(t, t), t = (x(k+1) - x(k-1)) / 2, solved per coordinate.
#include "designdialogs/geodesic_solver.h"

#include <cmath>

#include "foundation/check.h"

namespace {

constexpr double kNoLength = 999999999999.0;
constexpr int kGrowBy = 15;

// n zero values; false when memory ran out.
bool Zeroed(RealArray& a, int n) {
    // Emptied first, so that no value of an earlier use survives the resize.
    return a.SetSize(0, kGrowBy) != 0 && a.SetSize(n) != 0;
}

// out (rows x cols) = A B, with A's element (i, k) at i * rowStride + k * innerStride.
void Multiply(const double* a, int rowStride, int innerStride, const double* b, int rows, int inner,
              int cols, double* out) {
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            double sum = 0.0;
            for (int k = 0; k < inner; ++k) {
                sum += a[i * rowStride + k * innerStride] * b[k * cols + j];
            }
            out[i * cols + j] = sum;
        }
    }
}

} // namespace

TGeodesicSolver::TGeodesicSolver() {
    resultPoints.SetSize(0, kGrowBy);
    coefficients.SetSize(0, kGrowBy);
    ambientMetric.SetSize(0, kGrowBy);
}

void TGeodesicSolver::SetDimensions(std::int32_t parameters, std::int32_t embeddingDimension) {
    CORVALIND_CHECK(parameters >= 1 && embeddingDimension >= 1,
                    "both dimensions must be at least 1");
    dimensions = parameters;
    embedding = embeddingDimension;
}

// With this version the Jacobian keeps its zeros, so the metric is not positive definite and a Run
// that starts a sweep returns 0.
void TGeodesicSolver::Evaluate(const RealArray&, RealArray&, RealArray&, RealArray&, std::int32_t,
                               std::int32_t, std::int32_t) {}

void TGeodesicSolver::GetResultPoint(std::int32_t i, double* first, double* second) const {
    CORVALIND_CHECK(i >= 1 && i <= resultRows, "point out of range 1..ResultPointCount()");
    // Uses the width saved by Run, not the current dimension, so a later SetDimensions does not
    // shift the rows. With width 2, point 3 is at values 4 and 5.
    const double* row = resultPoints.Data() + static_cast<std::ptrdiff_t>(i - 1) * resultWidth;
    *first = row[0];
    *second = resultWidth > 1 ? row[1] : 0.0;
}

void TGeodesicSolver::MultiplyMatrices(const RealArray& a, const RealArray& b, std::int32_t rows,
                                       std::int32_t inner, std::int32_t cols, RealArray& out) {
    Multiply(a.Data(), inner, 1, b.Data(), rows, inner, cols, out.Data());
}

void TGeodesicSolver::MultiplyTransposed(const RealArray& a, const RealArray& b, std::int32_t inner,
                                         std::int32_t rows, std::int32_t cols, RealArray& out) {
    // Here inner comes before rows in the parameters, the reverse of MultiplyMatrices; the first
    // two sizes are those of A as stored.
    Multiply(a.Data(), 1, rows, b.Data(), rows, inner, cols, out.Data());
}

// Leaves J^T M in jtm, which ComputeChristoffelFirstKind takes next, so it has to run first for
// each point. It reads the ambient metric, which is filled only while Run is working. Only q >= p
// is summed and then mirrored, which makes the result exactly symmetric.
void TGeodesicSolver::ComputeMetricTensor(const RealArray& jacobian, RealArray& jtm,
                                          RealArray& metric) const {
    const int n = dimensions;
    const int m = embedding;
    MultiplyTransposed(jacobian, ambientMetric, m, n, m, jtm);
    const double* pm = jtm.Data();
    const double* pj = jacobian.Data();
    double* g = metric.Data();
    for (int p = 0; p < n; ++p) {
        for (int q = p; q < n; ++q) {
            double sum = 0.0;
            for (int k = 0; k < m; ++k) {
                sum += pm[p * m + k] * pj[k * n + q];
            }
            g[p * n + q] = sum;
            g[q * n + p] = sum;
        }
    }
}

// Factors the metric as L L^T, inverts L in place and multiplies L^-T L^-1. For the metric 4, 2,
// 2, 5 the factor is 2, 1, 2, its inverse 0.5, -0.25, 0.5, and the result 0.3125, -0.125, -0.125,
// 0.25.
bool TGeodesicSolver::InvertMetricTensor(const RealArray& metric, RealArray& out) const {
    const int n = dimensions;
    RealArray work;
    RealArray diagonal;
    if (!Zeroed(work, n * n) || !Zeroed(diagonal, n)) {
        return false;
    }
    double* w = work.Data();
    double* d = diagonal.Data();
    const double* g = metric.Data();
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            w[i * n + j] = g[i * n + j];
        }
        d[i] = g[i * n + i];
    }
    bool definite = true;
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            // The upper triangle still holds the metric while the lower one fills with the factor;
            // the factor's diagonal goes to d so that neither overwrites the other.
            double sum = w[i * n + j];
            for (int k = 0; k < i; ++k) {
                sum -= w[i * n + k] * w[j * n + k];
            }
            if (j == i) {
                // Written as a negation so that a NaN also counts as not positive definite. The
                // loops run on, and the caller must go by the return value.
                if (!(sum > 0.0)) {
                    definite = false;
                }
                d[i] = std::sqrt(sum);
            } else {
                w[j * n + i] = sum / d[i];
            }
        }
    }
    // Column by column, so the columns to the right still hold the factor when they are read.
    // Zeroing the upper triangle lets the product below sum over every k.
    for (int i = 0; i < n; ++i) {
        w[i * n + i] = 1.0 / d[i];
        for (int j = i + 1; j < n; ++j) {
            double sum = 0.0;
            for (int k = i; k < j; ++k) {
                sum += w[j * n + k] * w[k * n + i];
            }
            w[j * n + i] = -sum / d[j];
            w[i * n + j] = 0.0;
        }
    }
    double* o = out.Data();
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            double sum = 0.0;
            for (int k = 0; k < n; ++k) {
                sum += w[k * n + i] * w[k * n + j];
            }
            o[i * n + j] = sum;
            o[j * n + i] = sum;
        }
    }
    return definite;
}

void TGeodesicSolver::ComputeChristoffelFirstKind(const RealArray& jtm, const RealArray& hessian,
                                                  RealArray& out) const {
    const int n = dimensions;
    const int m = embedding;
    const double* pm = jtm.Data();
    const double* h = hessian.Data();
    double* o = out.Data();
    for (int r = 0; r < n; ++r) {
        for (int p = 0; p < n; ++p) {
            // Only second derivatives with q >= p are read, so the mixed ones Evaluate supplies
            // must be at (i*n + p)*n + q with p <= q; the other half is taken as equal.
            for (int q = p; q < n; ++q) {
                double sum = 0.0;
                for (int i = 0; i < m; ++i) {
                    sum += pm[r * m + i] * h[(i * n + p) * n + q];
                }
                o[(r * n + p) * n + q] = sum;
                o[(r * n + q) * n + p] = sum;
            }
        }
    }
}

bool TGeodesicSolver::SetupTridiagonal(std::int32_t count) {
    if (!Zeroed(coefficients, count)) {
        return false;
    }
    double* c = coefficients.Data();
    for (int i = 1; i <= count - 2; ++i) {
        // The closed form of c[i] = 1 / (2 - c[i-1]) from c[0] = 0, which gives 1/2, 2/3, 3/4. The
        // casts keep the division from being an integer one, which would give 0.
        c[i] = static_cast<double>(i) / static_cast<double>(i + 1);
    }
    return true;
}

void TGeodesicSolver::SolveTridiagonal(std::int32_t count, RealArray& values,
                                       std::int32_t offset) const {
    CORVALIND_CHECK(coefficients.Count() >= count, "needs SetupTridiagonal(count) first");
    CORVALIND_CHECK(offset >= 0 && offset + count <= values.Count(),
                    "values offset .. offset + count - 1 out of the array");
    const double* c = coefficients.Data();
    double* d = values.Data() + offset;
    // The forward pass removes x(i-1) and the backward pass puts x(i+1) in; the two end values are
    // read but never changed. For 1, -2, 1 the middle becomes -0.5 * (-2 - 1) = 1.5, then 0.5 * 1
    // + 1.5 = 2, and 1 - 4 + 1 is -2 as required.
    for (int i = 1; i <= count - 2; ++i) {
        d[i] = -c[i] * (d[i] - d[i - 1]);
    }
    for (int i = count - 2; i >= 1; --i) {
        d[i] = c[i] * d[i + 1] + d[i];
    }
}

int TGeodesicSolver::Run(std::int32_t pointCount, double relaxation, double tolerance,
                         std::int32_t maxIterations, const RealArray& endPoints) {
    const int n = dimensions;
    const int m = embedding;
    CORVALIND_CHECK(endPoints.Count() >= 2 * n, "the end points need 2 x n values");
    surfaceNumber = 1;
    // A pointCount of 5 gives 3 interior points; 2 or less gives none, and the loop below is then
    // skipped with status 1.
    const int interior = pointCount > 2 ? pointCount - 2 : 0;
    const int rows = interior + 2;
    const double* a = endPoints.Data();
    const double* b = endPoints.Data() + n;

    resultRows = 0;
    resultWidth = n;
    RealArray x;
    RealArray best;
    RealArray positions;
    RealArray jacobian;
    RealArray hessian;
    RealArray jtm;
    RealArray metric;
    RealArray inverse;
    RealArray firstKind;
    RealArray secondKind;
    RealArray speeds;
    RealArray rhs;
    bool sized = Zeroed(resultPoints, rows * n) && Zeroed(x, interior * n) &&
                 Zeroed(best, interior * n) && Zeroed(positions, interior * m) &&
                 Zeroed(jacobian, m * n) && Zeroed(hessian, m * n * n) && Zeroed(jtm, n * m) &&
                 Zeroed(metric, n * n) && Zeroed(inverse, n * n) && Zeroed(firstKind, n * n * n) &&
                 Zeroed(secondKind, n * n * n) && Zeroed(speeds, interior) &&
                 Zeroed(rhs, rows * n) && SetupTridiagonal(rows) && Zeroed(ambientMetric, m * m);
    if (!sized) {
        resultPoints.SetSize(0);
        coefficients.SetSize(0);
        ambientMetric.SetSize(0);
        return 0;
    }
    for (int i = 0; i < m; ++i) {
        ambientMetric.Data()[i * m + i] = 1.0;
    }

    double* px = x.Data();
    for (int k = 0; k < interior; ++k) {
        // Even steps in the parameters: 3 interior points start at 1/4, 1/2 and 3/4 of the way.
        const double f = static_cast<double>(k + 1) / static_cast<double>(interior + 1);
        for (int j = 0; j < n; ++j) {
            px[k * n + j] = a[j] + (b[j] - a[j]) * f;
        }
    }
    // Gives a failure in the first sweep a path to return.
    best = x;

    int status = 1;
    double bestLength = kNoLength;
    // A huge start value keeps the first sweep from passing as converged: for a length of 10 the
    // relative change is about 1.
    double previous = kNoLength;
    RealArray t;
    if (!Zeroed(t, n)) {
        status = 0;
    }
    double* tp = t.Data();
    double* s = speeds.Data();
    double* r = rhs.Data();
    for (int iteration = 0; status == 1 && interior > 0 && iteration < maxIterations; ++iteration) {
        // The path x stays unchanged until every point has been evaluated, so all right-hand sides
        // of a sweep belong to the same path.
        for (int k = 0; k < interior; ++k) {
            Evaluate(x, positions, jacobian, hessian, n, m, k);
            ComputeMetricTensor(jacobian, jtm, metric);
            if (!InvertMetricTensor(metric, inverse)) {
                status = 0;
                break;
            }
            ComputeChristoffelFirstKind(jtm, hessian, firstKind);
            MultiplyMatrices(inverse, firstKind, n, n, n * n, secondKind);
            // The first and last interior points take the fixed end points as neighbours, since x
            // holds interior points only.
            const double* before = k == 0 ? a : px + (k - 1) * n;
            const double* after = k == interior - 1 ? b : px + (k + 1) * n;
            const double* g = metric.Data();
            const double* gamma = secondKind.Data();
            for (int j = 0; j < n; ++j) {
                tp[j] = (after[j] - before[j]) / 2.0;
            }
            // The squared speed t^T G t; each off-diagonal pair is visited once and therefore
            // doubled.
            double square = 0.0;
            for (int j = 0; j < n; ++j) {
                square += g[j * n + j] * tp[j] * tp[j];
                for (int l = j + 1; l < n; ++l) {
                    square += 2.0 * g[j * n + l] * tp[j] * tp[l];
                }
            }
            s[k] = std::sqrt(square);
            // s * (-Gamma(u, u) * s) with u = t / s, written as -Gamma(t, t) so that a
            // standing point (s = 0) does not divide by zero
            for (int c = 0; c < n; ++c) {
                double acceleration = 0.0;
                for (int p = 0; p < n; ++p) {
                    acceleration += gamma[(c * n + p) * n + p] * tp[p] * tp[p];
                    for (int q = p + 1; q < n; ++q) {
                        acceleration += 2.0 * gamma[(c * n + p) * n + q] * tp[p] * tp[q];
                    }
                }
                // Stored coordinate by coordinate, each in a run of rows values with a free slot
                // at both ends, because SolveTridiagonal needs one coordinate's values side by
                // side.
                r[c * rows + k + 1] = -acceleration;
                if (!std::isfinite(acceleration)) {
                    status = 0; // second derivatives that are no numbers
                }
            }
            if (status == 0) {
                break;
            }
        }
        if (status == 0) {
            break;
        }
        // The first and last segments take the speed of their nearest interior point, the others
        // the mean of their two ends. Three speeds of 0.25 give 0.25 + 0.25 + 0.25 + 0.25 = 1 over
        // the four segments.
        double length = s[0];
        for (int k = 1; k < interior; ++k) {
            length += (s[k - 1] + s[k]) / 2.0;
        }
        length += s[interior - 1];
        if (!std::isfinite(length)) {
            status = 0;
            break;
        }
        // Saved before the update below, so that best is the very path this length was measured
        // on. The path left by the last permitted sweep is not measured and so is never returned.
        if (length < bestLength) {
            bestLength = length;
            best = x;
        }
        if (std::fabs((length - previous) / previous) < tolerance) {
            break;
        }
        previous = length;
        for (int j = 0; j < n; ++j) {
            // The end points fill the two free slots as boundary values. The solve overwrites the
            // slots between them, so they must be filled afresh in each sweep.
            r[j * rows] = a[j];
            r[j * rows + rows - 1] = b[j];
            SolveTridiagonal(rows, rhs, rows * j);
        }
        for (int k = 0; k < interior; ++k) {
            for (int j = 0; j < n; ++j) {
                double& v = px[k * n + j];
                // Moves only a fraction of the way to the solved value: from 0.2 towards 0.6 with
                // relaxation 0.5 gives 0.4.
                v += (r[j * rows + k + 1] - v) * relaxation;
                // The order of the operands turns a NaN into 1, because the comparison is false.
                const double y = 1.0 > v ? v : 1.0;
                v = 0.0 > y ? 0.0 : y;
            }
        }
    }

    // Reached after a failed sweep too, so a status of 0 can come with a usable path; the end
    // points are copied unclamped.
    double* out = resultPoints.Data();
    for (int j = 0; j < n; ++j) {
        out[j] = a[j];
        out[(rows - 1) * n + j] = b[j];
    }
    for (int i = 0; i < interior * n; ++i) {
        out[n + i] = best.Data()[i];
    }
    resultRows = rows;
    coefficients.SetSize(0);
    ambientMetric.SetSize(0);
    return status;
}
