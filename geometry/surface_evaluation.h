// Surface evaluation: points of a surface on the regular parameter grid and their cache in the
// surface's mesh, the shared sampled basis tables, points at arbitrary parameters, the robust
// unit normal, curvature values for curvature shading, the control box and the global surface
// tolerance.
//
// Surfaces are addressed by their 1-based index in the surface list. Grid position (i, j) at
// resolution n is the parameter point (i / n, j / n); the cached mesh has the list's mesh
// resolution m (8, 16, 32 or 64). Coordinates are design coordinates (z grows downward).
#pragma once

#include <cstdint>

#include "foundation/vectors.h"      // Point3D
#include "geometry/basis_table.h"    // TBasisTable
#include "geometry/curve.h"          // TCurve
#include "geometry/curve_point.h"    // TCurvePoint
#include "geometry/net_evaluation.h" // TNetShape, TSurfaceDerivatives

struct TSurface;

// Flag elements of mesh points beyond curve_flag: which curvature value w holds.
namespace mesh_flag {
inline constexpr int gaussianValue = 6;     // shading mode 3
inline constexpr int longitudinalValue = 7; // shading mode 4
inline constexpr int transverseValue = 8;   // shading mode 5
inline constexpr int convexityValue = 9;    // shading mode 6
inline constexpr int element11 = 11;        // cleared with the trimmed flag on invalidation
} // namespace mesh_flag

// Shading modes whose evaluation puts a curvature value into w.
namespace shading_mode {
inline constexpr int gaussian = 3;
inline constexpr int longitudinal = 4;
inline constexpr int transverse = 5;
inline constexpr int convexity = 6;
} // namespace shading_mode

inline constexpr int kBasisSamples = 64;       // basis tables hold t = g / 64, g = 0..64
inline constexpr int kMaxTabulatedIndex = 255; // highest control index with a table
inline constexpr double kDefaultSurfaceTolerance = 0.0002;
inline constexpr float kEmptyBoxValue = 99999999999999.0f;

// The shape the evaluators read from a surface record (rational for NURB and conic surfaces).
TNetShape SurfaceNetShape(const TSurface& surface);

// The point at (i / n, j / n). The default point for an invalid surface, n < 1, or i or j
// outside 0..n. At the mesh resolution the point comes from the mesh and is evaluated and
// cached on a miss (while curvature shading is on, a point holding another mode's value is
// evaluated again); at a resolution that divides the mesh resolution mesh point (i k, j k) is
// used the same way; at any other resolution the point is evaluated without touching the mesh
// and carries `inRegion`. *point receives the result as well.
TCurvePoint GetSurfacePoint(TCurvePoint* point, int surface, int i, int j, int n);

// Evaluates (i / n, j / n) into point by surface type and, while curvature shading is on, puts
// the curvature of the shading mode into w (scaled by the design size). Flags other than
// evaluated, valid and elements 6..9 are kept.
void EvaluateSurfacePoint(int surface, int i, int j, int n, TCurvePoint& point);

// The type dispatch: NURB and conic surfaces rational, B-spline and developable polynomial.
// point gets x, y, z (floats), w = 1.0, `evaluated` and `valid`; its other flags are kept.
// With withDerivatives, derivatives->su .. svv are filled (derivatives->s holds the point in
// doubles either way); derivatives may be null when withDerivatives is false. A surface whose
// net does not hold its maxRow x maxCol points gives the zero point without `valid`.
void EvaluateSurfaceSample(int surface, int i, int j, int n, TCurvePoint* point,
                           TSurfaceDerivatives* derivatives, bool withDerivatives);
void EvaluatePolynomialSurface(int surface, int i, int j, int n, TCurvePoint* point,
                               TSurfaceDerivatives* derivatives, bool withDerivatives);
// A rational surface whose weight sum is 0 at the point is evaluated as a polynomial one.
void EvaluateRationalSurface(int surface, int i, int j, int n, TCurvePoint* point,
                             TSurfaceDerivatives* derivatives, bool withDerivatives);

// Basis function k (0..maxIndex) of the given order at t = g / n. Read from the table in *slot
// when maxIndex is 1..255 and n divides 64 (a table of another order or count in the slot is
// released first, an empty slot acquires one); otherwise, or when no table can be had,
// computed directly.
double BasisValueAt(int order, int k, int maxIndex, int g, int n, TBasisTable** slot);
// First and second derivative of basis function k at t = g / n, by the same rule.
void BasisDerivativesAt(TBasisDerivatives* out, int order, int k, int maxIndex, int g, int n,
                        TBasisTable** slot);
// A table of (order, count) held by some surface's slot, or a new filled one; null when memory
// ran out. The caller stores it in a slot; the surface list releases it.
TBasisTable* AcquireBasisTable(int order, int count);
// true and *table when a surface's uBasis or vBasis slot holds a table of (order, count).
bool FindSharedBasisTable(int order, int count, TBasisTable** table);
// Rows 0..count with 65 values and derivative pairs each, sampled at g / 64. 1; 0 when memory
// ran out (the table is then emptied).
int FillBasisTable(TBasisTable& table);

// The point at arbitrary (u, v), taken as given; the zero point for an invalid surface.
void EvaluateSurfaceExact(int surface, double u, double v, Point3D* point);
// The same with u and v clamped to [0, 1].
Point3D SurfacePointAt(int surface, double u, double v);

// Unit normal at (u, v) from the point p and its tangents su, sv: UnitNormal(su, sv), or where
// that is zero (a collapsed edge, parallel tangents) a normal from finite differences of the
// surface with step 0.05, oriented as su x sv; (0, 0, 1) when nothing else gives one. Always a
// unit vector.
void SurfaceNormalAt(int surface, double u, double v, const Point3D& p, const Point3D& su,
                     const Point3D& sv, Point3D* normal);

// box[0] minimum and box[1] maximum corner. Empty: minimum 99999999999999, maximum the negative.
void InitControlBox(TCurvePoint box[2]);
void ExtendControlBox(TCurvePoint box[2], float x, float y, float z);
// The surface's controlBox around all its control points; nothing for an invalid index.
void ComputeControlBox(int surface);

// The surface tolerances accepted without Control held, m.
inline constexpr double kMinSurfaceTolerance = 0.00001;
inline constexpr double kMaxSurfaceTolerance = 0.005;
// Checks and, with apply, sets the surface tolerance. Refused (0) when the value equals the
// current one or lies outside kMinSurfaceTolerance..kMaxSurfaceTolerance, unless Control is
// held; a value that is not finite and positive is refused even then. Accepted: 1; with apply
// the value is stored and every surface's mesh invalidated.
int SetSurfaceTolerance(double value, int apply);
double GetSurfaceTolerance();
// The tolerance at precision levels 0..4; 0.0 at any other level.
double ToleranceForPrecision();

// Hands a cut curve to the surface's trimming record, which marks the points lying in hidden
// regions; nothing for an invalid surface or one without a trimming record.
void ClipCurveToTrimming(int surface, TCurve& curve);
// Thins a traced curve until its point count stays (at most two passes while surface trimming
// is on), then once more with the distance check.
void ThinCutCurve(double tolerance, double coarseTolerance, TCurve& curve);
