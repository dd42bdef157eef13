// Grid evaluation with the mesh cache and the sampled basis tables, exact points, the robust
// normal, curvature values, control boxes and the surface tolerance.
#include "geometry/surface_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "foundation/alerts.h" // ControlKeyDown
#include "foundation/curvature.h"
#include "geometry/curve_ops.h" // ThinCurve
#include "geometry/geometry_services.h"
#include "geometry/spline_basis.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h" // InvalidateEverySurfaceMesh

namespace {

// Twenty steps of this size span the whole parameter range, so a scan in ScanSteps or ChordNormal
// takes at most twenty steps before it leaves the square.
constexpr double kNormalStep = 0.05;
// A chord this short or shorter gives no dependable direction; ChordNormal passes over it and
// steps further.
constexpr double kParallelMinStep = 0.001;
constexpr double kStepSlack = 1e-12; // parameter steps that land on 0 or 1 by rounding

// Returns a reference, so the same function serves the reads and the one write in
// SetSurfaceTolerance.
double& Tolerance() {
    static double tolerance = kDefaultSurfaceTolerance;
    return tolerance;
}

// The table sample of g at resolution n, or -1 when no table applies.
int TableSample(int maxIndex, int g, int n) {
    // The divisibility test also keeps g * (64 / n) exact; n = 24, for instance, has no matching
    // samples and takes the direct path.
    if (maxIndex < 1 || maxIndex > kMaxTabulatedIndex || n < 1 || n > kBasisSamples ||
        kBasisSamples % n != 0 || g < 0 || g > n) {
        return -1;
    }
    // For g = 3 and n = 16 this is 3 * 4 = 12, and 12 / 64 is the same parameter as 3 / 16.
    return g * (kBasisSamples / n);
}

// The table of the slot for (order, maxIndex): a mismatching one released, an empty slot filled.
TBasisTable* SlotTable(int order, int maxIndex, TBasisTable** slot) {
    // The release has to leave *slot null, because only an empty slot is filled below.
    if (*slot != nullptr && ((*slot)->order != order || (*slot)->count != maxIndex)) {
        ReleaseBasisTable(*slot);
    }
    if (*slot == nullptr) {
        *slot = AcquireBasisTable(order, maxIndex);
    }
    // Still null when no table could be made. The callers then compute directly, and the next call
    // tries to acquire one again.
    return *slot;
}

// Saturates instead of wrapping, as a bare cast of a large int would: 40000 becomes 32766.
std::int16_t Clamp16(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32767, 32766));
}

// Work space of the direct basis evaluation.
TBasisWork& DirectBasis() {
    // One object serves both BasisDerivativesAt and FillBasisTable, so each copies its values out
    // before the next Evaluate overwrites them. Concurrent callers would share it too.
    static TBasisWork basis;
    return basis;
}

// Must hold before SumGridSample runs, which indexes rows and columns up to maxRow and maxCol
// without a bounds test of its own.
bool NetHoldsShape(const TSurface& s) {
    return NetShapeUsable(s.net, SurfaceNetShape(s));
}

// Finishes an evaluated sample: float coordinates, w 1.0, evaluated and valid.
void StoreSample(const Point3D& p, TCurvePoint* point) {
    point->x = static_cast<float>(p.x);
    point->y = static_cast<float>(p.y);
    point->z = static_cast<float>(p.z);
    // The neutral value of w. EvaluateSurfacePoint replaces it afterwards when a curvature is
    // wanted, so the sample has to be stored first.
    point->w = 1.0f;
    SetCurvePointFlag(*point, curve_flag::evaluated, true);
    SetCurvePointFlag(*point, curve_flag::valid, true);
}

void StoreUnusable(TCurvePoint* point, TSurfaceDerivatives* derivatives) {
    point->x = point->y = point->z = 0.0f;
    point->w = 1.0f;
    SetCurvePointFlag(*point, curve_flag::evaluated, true);
    // Without the valid flag CachedPoint does not accept the stored point, so it is evaluated
    // again at each request, for example after the net has been completed.
    SetCurvePointFlag(*point, curve_flag::valid, false);
    if (derivatives != nullptr) {
        *derivatives = TSurfaceDerivatives{};
    }
}

// Sums over the net at grid position (i, j): with weights (rational) the sums of N M w P and
// N M w; derivative sums with derivatives. Every product that is zero is skipped.
void SumGridSample(TSurface& s, int i, int j, int n, bool rational, bool withDerivatives,
                   TSurfaceDerivatives* sums, TWeightSums* weights) {
    *sums = TSurfaceDerivatives{};
    *weights = TWeightSums{};
    const int rows = s.maxRow;
    const int cols = s.maxCol;
    for (int r = 0; r <= rows; ++r) {
        // q collects the u factors once per row and the v factors once per column;
        // AddControlPointTerms multiplies them into the sums.
        TBasisProducts q;
        q.a = BasisValueAt(s.uOrder, r, rows, i, n, &s.uBasis);
        TBasisDerivatives du;
        if (withDerivatives) {
            BasisDerivativesAt(&du, s.uOrder, r, rows, i, n, &s.uBasis);
            q.a1 = du.first;
            q.a2 = du.second;
        }
        // A zero value may be skipped only when no derivatives are wanted. With two control points
        // and order 2 the second function is t: it is 0 at t = 0, yet its slope there is 1 and
        // contributes to su.
        if (q.a == 0.0 && !withDerivatives) {
            continue;
        }
        const TControlPointRow& row = NetRow(s.net, r);
        for (int c = 0; c <= cols; ++c) {
            q.b = BasisValueAt(s.vOrder, c, cols, j, n, &s.vBasis);
            if (withDerivatives) {
                TBasisDerivatives dv;
                BasisDerivativesAt(&dv, s.vOrder, c, cols, j, n, &s.vBasis);
                q.b1 = dv.first;
                q.b2 = dv.second;
            }
            if (q.b == 0.0 && !withDerivatives) {
                continue;
            }
            // The row container counts from 1, while the basis index c counts from 0.
            const TControlPoint& p = row.At(c + 1);
            // With 1.0 in place of p.w the stored weights have no influence, which is how the
            // polynomial evaluation uses the same loop.
            AddControlPointTerms(p, rational ? p.w : 1.0, q, withDerivatives, sums, weights);
        }
    }
}

// The grid sums of a surface; false, with the zero point stored, for an invalid surface or
// resolution or a net that does not hold the surface's shape.
bool GridSums(int surface, int i, int j, int n, bool rational, bool withDerivatives,
              TSurfaceDerivatives* sums, TWeightSums* weights, TCurvePoint* point,
              TSurfaceDerivatives* derivatives) {
    // A false result means that point and derivatives have already been filled, so the callers
    // just return.
    TSurface* s = GetSurface(surface);
    if (s == nullptr || n < 1 || !NetHoldsShape(*s)) {
        StoreUnusable(point, derivatives);
        return false;
    }
    SumGridSample(*s, i, j, n, rational, withDerivatives, sums, weights);
    return true;
}

// The curvature value of the shading mode for w, with the flag element it sets; false for
// modes without one.
bool CurvatureValue(const TSurface& s, int mode, const TSurfaceDerivatives& d, double* value,
                    int* element) {
    // Curvature is the inverse of a length, so multiplying by a size makes it independent of
    // scale: radius 2 at size 10 gives 0.5 * 10 = 5.
    const double size = KernelDesignSize();
    switch (mode) {
    case shading_mode::gaussian:
        *element = mesh_flag::gaussianValue;
        // Control selects the direct formula instead of GaussianCurvatureRoot. Both branches yield
        // a root of the curvature rather than the curvature itself, so that it scales with the
        // size like the other modes.
        if (ControlKeyDown()) {
            // Gaussian curvature from the unnormalised normal N = su x sv.
            const Point3D nn = CrossProduct(d.su, d.sv);
            const double nn2 = DotProduct(nn, nn);
            double k = 0.0;
            // Collapsed or parallel tangents give a zero normal; k then stays 0 and the division
            // is avoided.
            if (nn2 > 0.0) {
                const double l = DotProduct(nn, d.suu);
                const double m = DotProduct(nn, d.suv);
                const double nv = DotProduct(nn, d.svv);
                // l, m and nv each carry one factor |N| because N is not normalised, which adds
                // |N|^2 to the usual denominator |N|^2; hence nn2 squared. The sign survives the
                // root taken next: k = 0.25 gives 0.5 and k = -0.25 gives -0.5, before scaling.
                k = (l * nv - m * m) / (nn2 * nn2);
            }
            *value = (k >= 0.0 ? std::sqrt(k) : -std::sqrt(-k)) * size;
        } else {
            *value = GaussianCurvatureRoot(d.su, d.sv, d.suv, d.suu, d.svv) * size;
        }
        return true;
    case shading_mode::longitudinal: {
        *element = mesh_flag::longitudinalValue;
        // Demanded by the call as an output; only the returned curvature is used.
        Point3D vector;
        *value = NormalCurvatureU(d.su, d.suu, d.sv, &vector) * size;
        return true;
    }
    case shading_mode::transverse: {
        *element = mesh_flag::transverseValue;
        Point3D vector;
        *value = NormalCurvatureV(d.su, d.sv, d.svv, &vector) * size;
        return true;
    }
    case shading_mode::convexity: {
        *element = mesh_flag::convexityValue;
        const auto [k1, k2] = PrincipalCurvatures(d.su, d.sv, d.suv, d.suu, d.svv);
        // The result is the smaller principal curvature as seen from the chosen side, so it turns
        // negative as soon as one direction bends the other way. With a = 3 and b = -1 it is -1
        // when normalPositive is set and -3 otherwise.
        const double a = k1 * size;
        const double b = k2 * size;
        *value = s.normalPositive != 0 ? std::min(a, b) : -std::max(a, b);
        return true;
    }
    default:
        // Leaves *value and *element untouched, so the caller must not use them; the point keeps w
        // = 1.0.
        return false;
    }
}

// Whether a cached point holds the curvature kind the current shading mode wants.
bool HoldsCurrentCurvature(const TCurvePoint& p, int mode) {
    switch (mode) {
    case shading_mode::gaussian:
        return HasCurvePointFlag(p, mesh_flag::gaussianValue);
    case shading_mode::longitudinal:
        return HasCurvePointFlag(p, mesh_flag::longitudinalValue);
    case shading_mode::transverse:
        return HasCurvePointFlag(p, mesh_flag::transverseValue);
    case shading_mode::convexity:
        return HasCurvePointFlag(p, mesh_flag::convexityValue);
    default:
        // Modes without a curvature value accept any cached point and cause no new evaluation.
        return true;
    }
}

bool MeshHolds(const TSurface& s, int i, int j) {
    // The row count is tested before At(i + 1) is reached, so a missing row is never indexed.
    return i >= 0 && j >= 0 && s.mesh.Count() > i && s.mesh.At(i + 1).Count() > j;
}

// Mesh point (i, j) at the mesh resolution m: a copy of the cached point, or evaluated and
// cached. checkMode: drop a cached point that holds another shading mode's curvature.
TCurvePoint CachedPoint(TSurface& s, int surface, int i, int j, int m, bool checkMode) {
    TCurvePoint result;
    // A position the mesh has no place for is evaluated for the caller but not stored; the mesh is
    // not grown here.
    if (!MeshHolds(s, i, j)) {
        DefaultCurvePoint(&result);
        EvaluateSurfacePoint(surface, i, j, m, result);
        return result;
    }
    // This reference is held across EvaluateSurfacePoint and written afterwards, so the evaluation
    // must not resize the mesh.
    TCurvePoint& cached = MeshPoint(s, i, j);
    const TSurfaceSettings& settings = SurfaceSettings();
    if (checkMode && settings.curvatureShadingOn != 0 &&
        !HoldsCurrentCurvature(cached, settings.shadingMode)) {
        // Clearing the flag is what sends the point through the evaluation below.
        SetCurvePointFlag(cached, curve_flag::valid, false);
    }
    if (HasCurvePointFlag(cached, curve_flag::valid)) {
        return cached;
    }
    DefaultCurvePoint(&result);
    // The old flags are carried over because the evaluation rewrites only evaluated, valid and
    // elements 6..9; the others would be lost when result replaces the cached point.
    SetCurvePointFlags(result, GetCurvePointFlags(cached));
    EvaluateSurfacePoint(surface, i, j, m, result);
    cached = result;
    return result;
}

// S(u', v') read with the clamped exact evaluator.
Point3D At(int surface, double u, double v) {
    // The clamping matters for the scans: a step that lands at 1 + 1e-13 passes InUnit and is
    // evaluated at exactly 1.
    return SurfacePointAt(surface, u, v);
}

bool InUnit(double t) {
    return t >= -kStepSlack && t <= 1.0 + kStepSlack;
}

// The first non-zero difference(from + k step), k = 1, 2, ..., while the parameter stays in
// [0, 1]: true with *out.
template <class Difference>
bool ScanSteps(double from, double step, Difference difference, Point3D* out) {
    // Starts at k = 1, since step 0 would compare the point with itself. The parameter is computed
    // as from + k * step rather than accumulated, so rounding errors do not add up. The step must
    // not be zero, or the loop could run forever.
    for (int k = 1; InUnit(from + k * step); ++k) {
        *out = difference(from + k * step);
        if (!IsZeroVector(*out)) {
            return true;
        }
    }
    // *out is then a zero vector from the last step, or unchanged if not even one step fitted.
    return false;
}

// A replacement for a zero su by finite differences along u (forward, then backward), then along
// neighbouring v lines (down, then up).
Point3D DifferenceSu(int surface, double u, double v, const Point3D& p) {
    // Both lambdas take the difference from the lower to the higher u, so the replacement points
    // the way su would. At u = 1 the forward scan has no step to take and the backward scan begins
    // at 0.95.
    const auto forward = [&](double t) { return VectorBetween(p, At(surface, t, v)); };
    const auto backward = [&](double t) { return VectorBetween(At(surface, t, v), p); };
    const auto along = [&](double t) {
        // Near the upper edge the chord is taken backwards, still ordered by rising u: at u = 0.97
        // it runs from 0.92 to 0.97.
        if (u + kNormalStep > 1.0) {
            return VectorBetween(At(surface, u - kNormalStep, t), At(surface, u, t));
        }
        return VectorBetween(At(surface, u, t), At(surface, u + kNormalStep, t));
    };
    Point3D su;
    // The conditions short-circuit, so a later scan runs only when the earlier ones found nothing.
    // If the last one fails as well, su stays zero and SurfaceNormalAt goes on to its final
    // fallback.
    if (!ScanSteps(u, kNormalStep, forward, &su) && !ScanSteps(u, -kNormalStep, backward, &su) &&
        !ScanSteps(v, -kNormalStep, along, &su)) {
        ScanSteps(v, kNormalStep, along, &su);
    }
    return su;
}

// A replacement for a zero sv: along v (backward, then forward), then along neighbouring u
// lines (down, then up).
Point3D DifferenceSv(int surface, double u, double v, const Point3D& p) {
    // As in DifferenceSu, the differences run toward rising v; otherwise the normal would flip.
    const auto backward = [&](double t) { return VectorBetween(At(surface, u, t), p); };
    const auto forward = [&](double t) { return VectorBetween(p, At(surface, u, t)); };
    const auto along = [&](double t) {
        if (v + kNormalStep > 1.0) {
            return VectorBetween(At(surface, t, v - kNormalStep), At(surface, t, v));
        }
        return VectorBetween(At(surface, t, v), At(surface, t, v + kNormalStep));
    };
    Point3D sv;
    // The lower side is tried first here, unlike in DifferenceSu, so at an inner point the chord
    // normally comes from smaller v.
    if (!ScanSteps(v, -kNormalStep, backward, &sv) && !ScanSteps(v, kNormalStep, forward, &sv) &&
        !ScanSteps(u, -kNormalStep, along, &sv)) {
        ScanSteps(u, kNormalStep, along, &sv);
    }
    return sv;
}

// Parallel tangents: a chord toward the middle of the square along one parameter gives the
// direction along it. alongU: step u (normal from chord and sv), else v (su and chord).
Point3D ChordNormal(int surface, double u, double v, const Point3D& p, const Point3D& su,
                    const Point3D& sv, bool alongU) {
    const double t = alongU ? u : v;
    // Steps toward the middle and, if need be, on to the far edge: t = 0.7 tries 0.65, 0.60 and so
    // on down to 0, while t = 0.5 steps upward.
    const double step = t > 0.5 ? -kNormalStep : kNormalStep;
    for (int k = 1; InUnit(t + k * step); ++k) {
        const double t2 = t + k * step;
        const Point3D q = alongU ? At(surface, t2, v) : At(surface, u, t2);
        if (PointDistance(p, q) <= kParallelMinStep) {
            continue;
        }
        // Ordering the chord by rising parameter keeps the orientation of su x sv whichever way
        // the scan walks.
        const Point3D d = step < 0.0 ? VectorBetween(q, p) : VectorBetween(p, q);
        // The chord replaces the tangent of the stepped parameter only. A chord parallel to the
        // other tangent gives zero again, and the scan continues.
        const Point3D n = alongU ? UnitNormal(d, sv) : UnitNormal(su, d);
        if (!IsZeroVector(n)) {
            return n;
        }
    }
    return Point3D{};
}

} // namespace

TNetShape SurfaceNetShape(const TSurface& surface) {
    // The same two types are tested in EvaluateSurfaceSample; a new rational type has to be added
    // in both places.
    const bool rational = surface.type == surface_type::nurb || surface.type == surface_type::conic;
    return TNetShape{surface.maxRow, surface.maxCol, surface.uOrder, surface.vOrder, rational};
}

TCurvePoint GetSurfacePoint(TCurvePoint* point, int surface, int i, int j, int n) {
    TCurvePoint result;
    DefaultCurvePoint(&result);
    TSurface* s = GetSurface(surface);
    // Checked before the division m % n below, which needs n to be at least 1.
    if (s == nullptr || n < 1 || i < 0 || i > n || j < 0 || j > n) {
        *point = result;
        return result;
    }
    const int m = SurfaceMeshResolution();
    if (n == m) {
        result = CachedPoint(*s, surface, i, j, m, true);
    } else if (n > m || m % n != 0) {
        // With m = 32 this takes n = 64, which is finer than the mesh, and n = 24, which does not
        // divide it.
        EvaluateSurfacePoint(surface, i, j, n, result);
        SetCurvePointFlag(result, curve_flag::inRegion, true);
    } else {
        // With m = 32 and n = 8, k is 4 and grid point (3, 5) is mesh point (12, 20), the same
        // parameters 3/8 and 5/8.
        const int k = m / n;
        result = CachedPoint(*s, surface, i * k, j * k, m, false);
    }
    *point = result;
    return result;
}

void EvaluateSurfacePoint(int surface, int i, int j, int n, TCurvePoint& point) {
    const TSurfaceSettings& settings = SurfaceSettings();
    const bool shading = settings.curvatureShadingOn != 0;
    TSurfaceDerivatives d;
    // Derivatives cost extra work in every term of the sums, so they are requested only when a
    // curvature will be computed from them.
    EvaluateSurfaceSample(surface, i, j, n, &point, &d, shading);
    // All four are cleared before one is set, so a point claims at most one kind of curvature.
    // HoldsCurrentCurvature relies on this.
    for (int e = mesh_flag::gaussianValue; e <= mesh_flag::convexityValue; ++e) {
        SetCurvePointFlag(point, e, false);
    }
    const TSurface* s = GetSurface(surface);
    double value = 0.0;
    int element = 0;
    if (shading && s != nullptr && CurvatureValue(*s, settings.shadingMode, d, &value, &element)) {
        SetCurvePointFlag(point, element, true);
        // Degenerate tangents can lead to an infinite or undefined curvature; 0 is stored instead,
        // and the point still counts as holding the mode's value.
        point.w = std::isfinite(value) ? static_cast<float>(value) : 0.0f;
    }
}

void EvaluateSurfaceSample(int surface, int i, int j, int n, TCurvePoint* point,
                           TSurfaceDerivatives* derivatives, bool withDerivatives) {
    const TSurface* s = GetSurface(surface);
    // An invalid index goes to the polynomial branch, where GridSums stores the unusable point.
    if (s != nullptr && (s->type == surface_type::nurb || s->type == surface_type::conic)) {
        EvaluateRationalSurface(surface, i, j, n, point, derivatives, withDerivatives);
    } else {
        EvaluatePolynomialSurface(surface, i, j, n, point, derivatives, withDerivatives);
    }
}

void EvaluatePolynomialSurface(int surface, int i, int j, int n, TCurvePoint* point,
                               TSurfaceDerivatives* derivatives, bool withDerivatives) {
    TSurfaceDerivatives sums;
    TWeightSums weights;
    if (!GridSums(surface, i, j, n, false, withDerivatives, &sums, &weights, point, derivatives)) {
        return;
    }
    // No division is needed: B-spline basis functions add up to 1, so the sum is already the
    // point.
    StoreSample(sums.s, point);
    if (derivatives != nullptr) {
        *derivatives = sums;
    }
}

void EvaluateRationalSurface(int surface, int i, int j, int n, TCurvePoint* point,
                             TSurfaceDerivatives* derivatives, bool withDerivatives) {
    TSurfaceDerivatives sums;
    TWeightSums weights;
    if (!GridSums(surface, i, j, n, true, withDerivatives, &sums, &weights, point, derivatives)) {
        return;
    }
    // Dividing by a weight sum this close to zero would throw the point far off. The fallback sums
    // the net afresh with all weights 1 and does not come back here.
    if (std::fabs(weights.w) < kGeometryTolerance) {
        EvaluatePolynomialSurface(surface, i, j, n, point, derivatives, withDerivatives);
        return;
    }
    TSurfaceDerivatives out;
    // The point is the weighted sum divided by the weight sum. In one coordinate, values 0 and 10
    // with basis 0.5 each and weights 1 and 3 give 15 / 2 = 7.5.
    CombineRationalSums(sums, weights, withDerivatives, &out);
    StoreSample(out.s, point);
    if (derivatives != nullptr) {
        *derivatives = out;
    }
}

double BasisValueAt(int order, int k, int maxIndex, int g, int n, TBasisTable** slot) {
    const int sample = TableSample(maxIndex, g, n);
    if (sample >= 0) {
        const TBasisTable* table = SlotTable(order, maxIndex, slot);
        if (table != nullptr && k >= 0 && k <= table->count) {
            const TBasisRow& row = table->rows.At(k + 1);
            // Samples outside the row's range count as zero. FillBasisTable sets the range to
            // 0..64, so its rows pass for each sample.
            if (sample < row.firstSample || sample > row.lastSample) {
                return 0.0;
            }
            // Stored as float, so a tabulated value can differ from the directly computed double
            // in the later digits.
            return row.values.At(sample + 1);
        }
    }
    if (k < 0 || k > maxIndex || maxIndex > 32766 || n < 1) {
        return 0.0;
    }
    // An order cannot exceed the number of control points: with maxIndex = 3, order 6 is treated
    // as 4.
    return BasisFunction(Clamp16(std::clamp(order, 1, maxIndex + 1)), Clamp16(k), Clamp16(maxIndex),
                         static_cast<double>(g) / n);
}

void BasisDerivativesAt(TBasisDerivatives* out, int order, int k, int maxIndex, int g, int n,
                        TBasisTable** slot) {
    *out = TBasisDerivatives{};
    const int sample = TableSample(maxIndex, g, n);
    if (sample >= 0) {
        const TBasisTable* table = SlotTable(order, maxIndex, slot);
        if (table != nullptr && k >= 0 && k <= table->count) {
            const TBasisRow& row = table->rows.At(k + 1);
            if (sample >= row.firstSample && sample <= row.lastSample) {
                *out = row.derivatives.At(sample + 1);
            }
            // Also reached for a sample outside the row's range; the zeros set at the start are
            // then the answer.
            return;
        }
    }
    if (k < 0 || k > maxIndex || n < 1) {
        return;
    }
    TBasisWork& basis = DirectBasis();
    // One call evaluates the functions 0..maxIndex together, and only entry k is copied. If it
    // fails, the derivatives stay zero.
    if (basis.Evaluate(maxIndex, order, static_cast<double>(g) / n, true)) {
        out->first = basis.n1[k];
        out->second = basis.n2[k];
    }
}

TBasisTable* AcquireBasisTable(int order, int count) {
    TBasisTable* table = nullptr;
    // Reusing a table saves both the memory and the 65 evaluations of a new one. The same pointer
    // may therefore sit in several slots, and a slot's table must go through ReleaseBasisTable
    // rather than be deleted directly.
    if (FindSharedBasisTable(order, count, &table)) {
        return table;
    }
    table = new (std::nothrow) TBasisTable;
    if (table == nullptr) {
        return nullptr;
    }
    table->order = order;
    table->count = count;
    // A table that could not be filled has not reached any slot yet, so it can be deleted here.
    if (FillBasisTable(*table) == 0) {
        delete table;
        return nullptr;
    }
    return table;
}

bool FindSharedBasisTable(int order, int count, TBasisTable** table) {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        const TSurface* s = GetSurface(i);
        // u and v share tables as well: only order and count matter, not the direction.
        for (TBasisTable* slot : {s->uBasis, s->vBasis}) {
            if (slot != nullptr && slot->order == order && slot->count == count) {
                *table = slot;
                return true;
            }
        }
    }
    return false;
}

int FillBasisTable(TBasisTable& table) {
    const int count = table.count;
    // The limit is tested before count + 1 rows are requested.
    if (count < 0 || count > 32766 || table.rows.SetCount(count + 1) == 0) {
        table.rows.SetSize(0, -1);
        return 0;
    }
    // All rows get their memory before any sampling, so the loop below only writes.
    for (int k = 0; k <= count; ++k) {
        TBasisRow& row = table.rows.At(k + 1);
        row.firstSample = 0;
        row.lastSample = kBasisSamples;
        if (row.values.SetCount(kBasisSamples + 1) == 0 ||
            row.derivatives.SetCount(kBasisSamples + 1) == 0) {
            table.rows.SetSize(0, -1);
            return 0;
        }
    }
    TBasisWork& basis = DirectBasis();
    // Samples form the outer loop because one Evaluate yields all functions at one parameter: 65
    // calls fill the table whatever its count.
    for (int g = 0; g <= kBasisSamples; ++g) {
        if (!basis.Evaluate(count, table.order, static_cast<double>(g) / kBasisSamples, true)) {
            table.rows.SetSize(0, -1);
            return 0;
        }
        for (int k = 0; k <= count; ++k) {
            TBasisRow& row = table.rows.At(k + 1);
            row.values.At(g + 1) = static_cast<float>(basis.n0[k]);
            row.derivatives.At(g + 1) = TBasisDerivatives{basis.n1[k], basis.n2[k]};
        }
    }
    return 1;
}

void EvaluateSurfaceExact(int surface, double u, double v, Point3D* point) {
    const TSurface* s = GetSurface(surface);
    *point = s == nullptr ? Point3D{} : EvaluateNetPoint(s->net, SurfaceNetShape(*s), u, v);
}

Point3D SurfacePointAt(int surface, double u, double v) {
    Point3D p;
    // The order of the arguments also settles a NaN: min passes it on, and max(0.0, NaN) returns
    // its first argument, 0.
    EvaluateSurfaceExact(surface, std::max(0.0, std::min(u, 1.0)), std::max(0.0, std::min(v, 1.0)),
                         &p);
    return p;
}

void SurfaceNormalAt(int surface, double u, double v, const Point3D& p, const Point3D& su,
                     const Point3D& sv, Point3D* normal) {
    Point3D n = UnitNormal(su, sv);
    if (IsZeroVector(n)) {
        Point3D a = su;
        Point3D b = sv;
        // Two non-zero tangents that are parallel skip the differences, which replace only missing
        // tangents, and go straight to the chords.
        if (IsZeroVector(a) || IsZeroVector(b)) {
            if (IsZeroVector(a)) {
                a = DifferenceSu(surface, u, v, p);
            }
            if (IsZeroVector(b)) {
                b = DifferenceSv(surface, u, v, p);
            }
            n = UnitNormal(a, b);
        }
        // The chords need both tangents, since each attempt pairs one of them with a chord.
        if (IsZeroVector(n) && !IsZeroVector(a) && !IsZeroVector(b)) {
            // First su is replaced by a chord along u; only if that gives nothing is sv replaced
            // by one along v.
            n = ChordNormal(surface, u, v, p, a, b, true);
            if (IsZeroVector(n)) {
                n = ChordNormal(surface, u, v, p, a, b, false);
            }
        }
        if (IsZeroVector(n)) {
            n = Point3D{0.0, 0.0, 1.0};
        }
    }
    *normal = NormaliseVector(n);
}

void InitControlBox(TCurvePoint box[2]) {
    DefaultCurvePoint(&box[0]);
    DefaultCurvePoint(&box[1]);
    // The corners start inverted, so the first point extended replaces both: after (1, 2, 3) the
    // minimum and the maximum are (1, 2, 3). A box left inverted has received no point.
    box[0].x = box[0].y = box[0].z = kEmptyBoxValue;
    box[1].x = box[1].y = box[1].z = -kEmptyBoxValue;
}

void ExtendControlBox(TCurvePoint box[2], float x, float y, float z) {
    box[0].x = std::min(box[0].x, x);
    box[0].y = std::min(box[0].y, y);
    box[0].z = std::min(box[0].z, z);
    box[1].x = std::max(box[1].x, x);
    box[1].y = std::max(box[1].y, y);
    box[1].z = std::max(box[1].z, z);
}

void ComputeControlBox(int surface) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    // Starting from the empty box lets it shrink when control points have moved inward.
    InitControlBox(s->controlBox);
    // Bounded by the net's real size as well as by maxRow, so a net shorter than the record says
    // is read only as far as it goes.
    for (int i = 0; i <= s->maxRow && i < s->net.Count(); ++i) {
        const TControlPointRow& row = NetRow(s->net, i);
        for (int j = 0; j <= s->maxCol && j < row.Count(); ++j) {
            const TControlPoint& p = row.At(j + 1);
            ExtendControlBox(s->controlBox, static_cast<float>(p.x), static_cast<float>(p.y),
                             static_cast<float>(p.z));
        }
    }
}

int SetSurfaceTolerance(double value, int apply) {
    // Has to come first: a NaN makes each comparison below false and would otherwise be accepted.
    if (!std::isfinite(value) || value <= 0.0) {
        return 0;
    }
    // the key is asked last: asking the display for it is a round trip
    if ((value == Tolerance() || value > kMaxSurfaceTolerance || value < kMinSurfaceTolerance) &&
        !ControlKeyDown()) {
        return 0;
    }
    // Without apply this is only a check: 0.001 returns 1, if it is not the current value, and
    // nothing changes.
    if (apply == 0) {
        return 1;
    }
    // Stored before the meshes are invalidated, so whatever is rebuilt from then on reads the new
    // value.
    Tolerance() = value;
    InvalidateEverySurfaceMesh();
    return 1;
}

double GetSurfaceTolerance() {
    return Tolerance();
}

double ToleranceForPrecision() {
    const int level = GetSurfacePrecision();
    return level >= 0 && level <= 4 ? Tolerance() : 0.0;
}

void ClipCurveToTrimming(int surface, TCurve& curve) {
    TSurface* s = GetSurface(surface);
    // The curve is passed on by reference and changed in place; without a trimming record it stays
    // as it is.
    if (s != nullptr && s->trim != nullptr) {
        GeometryServices().TrimContourCurve(*s->trim, curve);
    }
}

void ThinCutCurve(double tolerance, double coarseTolerance, TCurve& curve) {
    const bool trimming = GeometryServices().SurfaceTrimmingMode() == 3;
    for (int pass = 1;; ++pass) {
        const int before = curve.count;
        ThinCurve(tolerance, coarseTolerance, 0, curve);
        // Counts of 200, 120, 90 and 90 end the loop after the third pass, the first that removes
        // nothing; with trimming on it ends after the second, at 90.
        if (curve.count == before || (trimming && pass >= 2)) {
            break;
        }
    }
    ThinCurve(tolerance, coarseTolerance, 1, curve);
}
