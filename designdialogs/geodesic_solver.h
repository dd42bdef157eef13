// TGeodesicSolver: the shortest path between two points of a parametric surface, relaxed in
// the surface's parameter space. A derived class supplies the surface through Evaluate.
#pragma once

#include <cstdint>

#include "foundation/dyn_array.h" // RealArray

// Every array is a RealArray used as a flat, 0-based, row-major array (Data()[i]); n is the
// parameter dimension, m the embedding dimension, N the number of interior path points.
//   interior points  N x n      coordinate j of point k at k*n + j
//   end points       2 x n      start at 0..n-1, end at n..2n-1
//   positions        N x m      filled by Evaluate, not read by the solver
//   Jacobian         m x n      d(embedding i)/d(parameter j) at i*n + j
//   second derivs.   m x n x n  at (i*n + p)*n + q
//   metric, inverse  n x n      symmetric
//   Christoffel      n x n x n  at (r*n + p)*n + q, symmetric in p and q
class TGeodesicSolver {
public:
    TGeodesicSolver();
    virtual ~TGeodesicSolver() = default;

    void SetDimensions(std::int32_t parameters, std::int32_t embedding); // both at least 1
    void SetSurfaceNumber(std::int32_t k) { surfaceNumber = k; }
    std::int32_t GetSurfaceNumber() const { return surfaceNumber; }

    // Fills the Jacobian and second derivatives (and the position) of interior point k, whose
    // coordinates are points[k*n .. k*n + n - 1]. The base does nothing.
    virtual void Evaluate(const RealArray& points, RealArray& positions, RealArray& jacobian,
                          RealArray& hessian, std::int32_t n, std::int32_t m, std::int32_t k);

    // Relaxes a path of pointCount points (both ends included) from the straight parameter
    // line between the two end points (2 x n values) towards the discrete geodesic, sweep by
    // sweep, until the length changes relatively by less than the tolerance or maxIterations
    // sweeps have run; interior coordinates are kept in [0, 1]. The result points hold the
    // shortest path met. 1 when every metric met was positive definite and every length
    // finite; 0 otherwise, the run stopped at the first such sweep with the shortest finite
    // path met before it (the straight line when there was none), and 0 when memory ran out
    // (no result points then). Fewer than 3 points: the two end points, no sweep.
    int Run(std::int32_t pointCount, double relaxation, double tolerance,
            std::int32_t maxIterations, const RealArray& endPoints);
    std::int32_t ResultPointCount() const { return resultRows; }
    // Coordinates 0 and 1 of result point i, 1 <= i <= ResultPointCount() (second 0 when n
    // is 1).
    void GetResultPoint(std::int32_t i, double* first, double* second) const;

    // The matrix routines, on arrays that are not the destination.
    // out (rows x cols) = A (rows x inner) B (inner x cols).
    static void MultiplyMatrices(const RealArray& a, const RealArray& b, std::int32_t rows,
                                 std::int32_t inner, std::int32_t cols, RealArray& out);
    // out (rows x cols) = A^T B, with A inner x rows and B inner x cols.
    static void MultiplyTransposed(const RealArray& a, const RealArray& b, std::int32_t inner,
                                   std::int32_t rows, std::int32_t cols, RealArray& out);
    // JtM = J^T M and the metric G = J^T M J (n x n), with the ambient metric M of the run.
    void ComputeMetricTensor(const RealArray& jacobian, RealArray& jtm, RealArray& metric) const;
    // The inverse of the n x n symmetric metric through its Cholesky factor; false when the
    // metric is not positive definite (the inverse then holds what the factor gave).
    bool InvertMetricTensor(const RealArray& metric, RealArray& out) const;
    // Christoffel symbols of the first kind, JtM[r] . H[p][q].
    void ComputeChristoffelFirstKind(const RealArray& jtm, const RealArray& hessian,
                                     RealArray& out) const;
    // The elimination coefficients of x(i-1) - 2 x(i) + x(i+1) = r(i) for count values:
    // c[i] = i / (i + 1) for 1 <= i <= count - 2, c[0] = c[count - 1] = 0. false when memory
    // ran out.
    bool SetupTridiagonal(std::int32_t count);
    // On values d[offset .. offset + count - 1] holding x(0), r(1) .. r(count - 2), x(count - 1):
    // leaves the x solving x(i-1) - 2 x(i) + x(i+1) = r(i). Needs SetupTridiagonal(count).
    void SolveTridiagonal(std::int32_t count, RealArray& d, std::int32_t offset) const;

private:
    RealArray resultPoints; // resultRows x resultWidth after Run
    std::int32_t resultRows = 0;
    std::int32_t resultWidth = 0;
    RealArray coefficients;      // N + 2, during Run
    RealArray ambientMetric;     // m x m, the identity during Run
    std::int32_t dimensions = 2; // n
    std::int32_t embedding = 3;  // m
    std::int32_t surfaceNumber = 1;
};
