// Least-squares spline fitting of planar points.
#include "geometry/spline_fit.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <vector>

#include "foundation/file.h"
#include "foundation/foundation_services.h" // TickProgress
#include "foundation/vectors.h"
#include "geometry/geometry_services.h"
#include "geometry/matrix.h"

namespace {

using geometry::TMatrix;

constexpr std::int32_t kFitMaxAutoControls = 24;

Point3D AsVector(const PlanarPoint& p) {
    return Point3D{p.x, p.y, 0.0};
}

Point3D Step(const PlanarPoint& from, const PlanarPoint& to) {
    return Point3D{to.x - from.x, to.y - from.y, 0.0};
}

double Distance(const PlanarPoint& a, const PlanarPoint& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The turning at a vertex between two steps, radians.
double Turning(const Point3D& incoming, const Point3D& outgoing) {
    return std::fabs(SafeArcCos(CosAngleBetween(incoming, outgoing)));
}

// Total turning of the polyline points[first..last].
template <class At> double PolylineTurning(int first, int last, At at) {
    double total = 0.0;
    for (int i = first + 1; i < last; ++i) {
        total += Turning(Step(at(i - 1), at(i)), Step(at(i), at(i + 1)));
    }
    return total;
}

double DataLength(TSplineFit& fit) {
    double length = 0.0;
    for (int i = 2; i <= fit.DAPtCount; ++i) {
        length += Distance(FitDataAt(fit, i - 1), FitDataAt(fit, i));
    }
    return length;
}

// The per-data lists hold at least N entries. False when memory ran out.
bool DataListsReady(TSplineFit& fit) {
    const int n = std::max(fit.DAPtCount, 0);
    const auto ready = [n](TDynArray<float>& list) {
        return list.Count() >= n || list.SetCount(n, true) != 0;
    };
    return fit.DataPtlist.Count() >= n && ready(fit.CurveList) && ready(fit.DistList) &&
           ready(fit.Pdata);
}

// The control list holds n + 1 points.
bool ControlsReady(TSplineFit& fit) {
    return fit.CPPtCount >= 0 && fit.ControlPtList.Count() >= fit.CPPtCount + 1;
}

// The output lists hold r + 1 entries. False when memory ran out.
bool OutputReady(TSplineFit& fit) {
    const int n = std::max(fit.SplineRes, 0) + 1;
    return (fit.thespline.Count() >= n || fit.thespline.SetCount(n, true) != 0) &&
           (fit.thePorcs.Count() >= n || fit.thePorcs.SetCount(n, true) != 0);
}

std::int16_t Order(const TSplineFit& fit) {
    return static_cast<std::int16_t>(std::clamp(fit.SplineOrder, 1, 32767));
}

std::int16_t LastIndex(const TSplineFit& fit) {
    return static_cast<std::int16_t>(fit.CPPtCount);
}

// thespline holds the curve of the current controls at the current resolution: evaluated
// first when it is marked stale or does not hold r + 1 points (a resolution set by hand).
bool CurveEvaluated(TSplineFit& fit) {
    if (fit.NeedsEvaluation != 0 || fit.SplineRes < 0 ||
        fit.thespline.Count() < fit.SplineRes + 1) {
        EvaluateSplineFit(fit);
    }
    return fit.NeedsEvaluation == 0 && fit.SplineRes >= 0 &&
           fit.thespline.Count() >= fit.SplineRes + 1;
}

void SetUnmeasured(TSplineFit& fit) {
    fit.MaxFitError = UnsetFitError;
    fit.RmsFitError = UnsetFitError;
}

// The parametrisation with curvature weight g (0: plain chord length). Single precision.
void Parametrise(TSplineFit& fit, double g) {
    const int n = fit.DAPtCount;
    if (n < 1 || !DataListsReady(fit)) {
        return;
    }
    TickProgress();
    for (int i = 1; i <= n; ++i) {
        fit.CurveList.At(i) = 0.0f;
    }
    fit.DistList.At(1) = 0.0f;
    for (int i = 2; i <= n; ++i) {
        fit.DistList.At(i) = static_cast<float>(Distance(FitDataAt(fit, i - 1), FitDataAt(fit, i)));
    }
    TickProgress();
    float kmax = 0.0f;
    for (int i = 2; i <= n - 1; ++i) {
        fit.CurveList.At(i) = static_cast<float>(
            ThreePointCurvature(FitDataAt(fit, i - 1), FitDataAt(fit, i), FitDataAt(fit, i + 1)));
        kmax = std::max(kmax, fit.CurveList.At(i));
    }
    if (n > 1) {
        fit.CurveList.At(1) = fit.CurveList.At(2);
        fit.CurveList.At(n) = fit.CurveList.At(n - 1);
    }
    const float w = (g != 0.0 && std::fabs(kmax) >= 0.00001f) ? static_cast<float>(g / kmax) : 0.0f;
    const auto weighted = [&fit, w](int i) {
        return (1.0f + (fit.CurveList.At(i - 1) + fit.CurveList.At(i)) * w / 2.0f) *
               fit.DistList.At(i);
    };
    float total = 0.0f;
    for (int i = 2; i <= n; ++i) {
        total += weighted(i);
    }
    TickProgress();
    fit.Pdata.At(1) = 0.0f;
    float sum = 0.0f;
    for (int i = 2; i <= n; ++i) {
        sum += weighted(i);
        fit.Pdata.At(i) = total > 0.0f ? sum / total : 0.0f;
    }
    for (int i = 2; i <= n; ++i) {
        fit.DistList.At(i) += fit.DistList.At(i - 1);
    }
    const float length = fit.DistList.At(n);
    if (length > 0.0f) {
        for (int i = 2; i <= n; ++i) {
            fit.DistList.At(i) /= length;
        }
    }
}

// 1 when p lies on the line through its neighbours within tolerance, between them.
bool StraightThrough(const PlanarPoint& before, const PlanarPoint& p, const PlanarPoint& after,
                     double tolerance) {
    double t = 0.0;
    const double d = DistancePointToLine(&t, AsVector(p), AsVector(before), AsVector(after));
    return t >= 0.0 && t <= 1.0 && d <= tolerance;
}

// Densifies the data once: long segments get midpoints until a pass adds none.
void RefineFitData(TSplineFit& fit) {
    const double length = DataLength(fit);
    const double longSegment = length / 20.0;
    const double tolerance = length / 10000.0;
    std::vector<PlanarPoint> points;
    for (int i = 1; i <= fit.DAPtCount; ++i) {
        points.push_back(FitDataAt(fit, i));
    }
    const std::size_t original = points.size();
    for (;;) {
        const int n = static_cast<int>(points.size());
        const auto at = [&points](int i) { return points[static_cast<std::size_t>(i - 1)]; };
        const auto straight = [&](int i) {
            return i == 1 || i == n || StraightThrough(at(i - 1), at(i), at(i + 1), tolerance);
        };
        std::vector<PlanarPoint> next{at(1)};
        for (int i = 1; i <= n - 1; ++i) {
            const PlanarPoint& p = at(i);
            const PlanarPoint& q = at(i + 1);
            if (Distance(p, q) > longSegment) {
                const Point3D segment = Step(p, q);
                const double cosIn = CosAngleBetween(segment, Step(at(std::max(i - 1, 1)), p));
                const double cosOut = CosAngleBetween(segment, Step(q, at(std::min(i + 2, n))));
                const bool sp = straight(i);
                const bool sq = straight(i + 1);
                if ((sp && sq) || (sq && cosIn < 0.7) || (sp && cosOut < 0.7) ||
                    (cosIn < 0.7 && cosOut < 0.7)) {
                    next.push_back(PlanarPoint{(p.x + q.x) / 2.0, (p.y + q.y) / 2.0});
                }
            }
            next.push_back(q);
        }
        if (next.size() == points.size()) {
            break;
        }
        points.swap(next);
    }
    if (points.size() != original &&
        fit.DataPtlist.SetCount(static_cast<int>(points.size()), true) != 0) {
        fit.DAPtCount = static_cast<std::int32_t>(points.size());
        std::copy(points.begin(), points.end(), fit.DataPtlist.Data());
        ResetSplineFitControls(fit);
    }
    fit.DataRefined = 1;
}

// The deviation of p from the evaluated curve points s[0..r].
double Deviation(const PlanarPoint& p, const PlanarPoint* s, int r) {
    int j = 0;
    double best = 0.0;
    for (int q = 0; q <= r; ++q) {
        const double dx = s[q].x - p.x, dy = s[q].y - p.y;
        const double d2 = dx * dx + dy * dy;
        if (q == 0 || d2 < best) {
            best = d2;
            j = q;
        }
    }
    const double d0 = std::sqrt(best);
    double d1 = 0.0, t1 = 9999.0, d2 = 0.0, t2 = 9999.0;
    if (j > 0) {
        d1 = DistancePointToLine(&t1, AsVector(p), AsVector(s[j - 1]), AsVector(s[j]));
    }
    if (j < r) {
        double& d = j > 0 ? d2 : d1;
        double& t = j > 0 ? t2 : t1;
        d = DistancePointToLine(&t, AsVector(p), AsVector(s[j]), AsVector(s[j + 1]));
    }
    const bool in1 = t1 >= 0.0 && t1 <= 1.0;
    const bool in2 = t2 >= 0.0 && t2 <= 1.0;
    if (in1 && in2) {
        return std::min(d1, d2);
    }
    if (in1) {
        return d1;
    }
    if (in2) {
        return d2;
    }
    return d0;
}

// Control count, order and both controls for a straight line (or one point).
void MakeLineFit(TSplineFit& fit, const PlanarPoint& first, const PlanarPoint& last) {
    fit.CPPtCount = 1;
    fit.SplineOrder = 2;
    ResetSplineFitControls(fit);
    if (ControlsReady(fit)) {
        FitControlAt(fit, 0) = PlanarControlPoint{first.x, first.y, 1.0};
        FitControlAt(fit, 1) = PlanarControlPoint{last.x, last.y, 1.0};
    }
    fit.NeedsEvaluation = 1;
    ComputeFitError(fit);
}

// One solve and correction; from the tenth iteration on the error is watched for convergence.
// Returns true when converged.
bool Iterate(TSplineFit& fit, int iteration, double tolerance, double tenth, double* previous,
             bool watchFromFirst) {
    SolveFitControlPoints(fit);
    CorrectFitParameters(fit);
    TickProgress();
    if (!watchFromFirst && iteration < 10) {
        return false;
    }
    const double e = ComputeFitError(fit);
    const bool converged = e < tolerance || *previous - e < tolerance * tenth;
    *previous = e;
    return converged;
}

} // namespace

TSplineFitModule& SplineFitModule() {
    static TSplineFitModule module;
    return module;
}

void InitSplineFitModule() {
    SplineFitModule() = TSplineFitModule();
}

void ClearSplineFit(TSplineFit& fit) {
    fit.DAPtCount = 0;
    fit.CPPtCount = 7;
    fit.SplineOrder = 4;
    fit.SplineRes = 32;
    fit.MaxCP = 1023;
    SetUnmeasured(fit);
    fit.NeedsEvaluation = 1;
    fit.Solved = 0;
    fit.SpareFitFlag = 0;
    fit.EqualiseAspect = 0;
    fit.RefineData = 0;
    fit.DataRefined = 0;
}

void InitSplineFit(TSplineFit& fit, std::int32_t resolution, std::int32_t maxControlIndex) {
    ClearSplineFit(fit);
    fit.SplineRes = std::max(resolution, 0);
    if (maxControlIndex > 0) {
        fit.MaxCP = maxControlIndex;
    }
    fit.DataPtlist.SetSize(0, -1);
    const int r = fit.SplineRes;
    fit.thespline.SetCount(r + 2, true);
    fit.thePorcs.SetCount(r + 2, true);
    if (fit.ControlPtList.SetCount(fit.CPPtCount + 1, true) != 0) {
        std::fill_n(fit.ControlPtList.Data(), fit.CPPtCount + 1, PlanarControlPoint{0.0, 0.0, 1.0});
    }
    fit.CurveList.SetCount(0, true);
    fit.DistList.SetCount(0, true);
    fit.Pdata.SetCount(0, true);
    fit.SPcurveList.SetCount(r + 1, true);
    fit.SPdistList.SetCount(r + 1, true);
    fit.SPsurfList.SetCount(r + 1, true);
}

void FreeSplineFit(TSplineFit& fit) {
    fit.DataPtlist.SetSize(0, -1);
    fit.ControlPtList.SetSize(0, -1);
    fit.CurveList.SetSize(0, -1);
    fit.DistList.SetSize(0, -1);
    fit.SPcurveList.SetSize(0, -1);
    fit.SPdistList.SetSize(0, -1);
    fit.SPsurfList.SetSize(0, -1);
    fit.thespline.SetSize(0, -1);
    fit.thePorcs.SetSize(0, -1);
    fit.Pdata.SetSize(0, -1);
}

void ResetSplineFitControls(TSplineFit& fit) {
    fit.CPPtCount = std::max(std::min(fit.CPPtCount, fit.MaxCP), 0);
    const int controls = fit.CPPtCount + 1;
    if (fit.ControlPtList.SetCount(controls, true) != 0) {
        std::fill_n(fit.ControlPtList.Data(), controls, PlanarControlPoint{0.0, 0.0, 1.0});
    }
    ResizeFitOutput(fit);
    const int n = std::max(fit.DAPtCount, 0);
    if (fit.DataPtlist.SetCount(n, true) == 0) {
        fit.DAPtCount = fit.DataPtlist.Count(); // the points that are there
    }
    fit.CurveList.SetCount(n, true);
    fit.DistList.SetCount(n, true);
    fit.Pdata.SetCount(n, true);
    fit.NeedsEvaluation = 1;
    fit.Solved = 0;
}

void SetSplineFitControlCount(TSplineFit& fit, std::int32_t c) {
    if (c > 0) {
        fit.CPPtCount = std::min(c, fit.MaxCP);
        ResetSplineFitControls(fit);
    }
}

int ChooseFitControlCount(TSplineFit& fit, std::int16_t c) {
    if (fit.RefineData != 0 && fit.DataRefined == 0 && fit.DAPtCount > 2) {
        try {
            RefineFitData(fit);
        } catch (const std::bad_alloc&) {
            fit.DataRefined = 1; // out of memory: the data stay as they were
        }
    }
    const int n = fit.DAPtCount;
    double scale = 1.0;
    if (fit.EqualiseAspect != 0 && n > 0) {
        double xmin = FitDataAt(fit, 1).x, xmax = xmin, ymin = FitDataAt(fit, 1).y, ymax = ymin;
        for (int i = 2; i <= n; ++i) {
            xmin = std::min(xmin, FitDataAt(fit, i).x);
            xmax = std::max(xmax, FitDataAt(fit, i).x);
            ymin = std::min(ymin, FitDataAt(fit, i).y);
            ymax = std::max(ymax, FitDataAt(fit, i).y);
        }
        if (ymax - ymin != 0.0) {
            scale = std::min(std::max((xmax - xmin) / (ymax - ymin), 0.2), 5.0);
        }
    }
    const auto scaled = [&](int from, int to) {
        const Point3D s = Step(FitDataAt(fit, from), FitDataAt(fit, to));
        return Point3D{s.x, s.y * scale, 0.0};
    };
    // Turning, its peak and the inflections that follow at least 10 degrees of turning.
    double total = 0.0, peak = 0.0, running = 0.0;
    int inflections = 0;
    for (int i = 2; i <= n - 1; ++i) {
        const double a = SafeArcCos(CosAngleBetween(scaled(i, i + 1), scaled(i - 1, i)));
        total += a;
        peak = std::max(peak, a);
        running += a;
        if (i >= 3) {
            const Point3D base = Step(FitDataAt(fit, i - 1), FitDataAt(fit, i));
            const double before =
                CrossProduct(base, Step(FitDataAt(fit, i - 1), FitDataAt(fit, i - 2))).z;
            const double after =
                CrossProduct(base, Step(FitDataAt(fit, i - 1), FitDataAt(fit, i + 1))).z;
            if (before * after <= 0.0) {
                if (running > std::numbers::pi / 18.0) {
                    ++inflections;
                }
                running = 0.0;
            }
        }
    }
    int nc = 1;
    if (total > std::numbers::pi / 10000.0) {
        nc = std::clamp(n / 4, 2, 5);
    }
    const double ratio = total == 0.0 ? 0.0 : peak / (total / n);
    int extra = 0;
    if (total > std::numbers::pi / 60.0) {
        extra = inflections + 2 + static_cast<int>(std::clamp(ratio - 1.0, 0.0, 3.0)) +
                static_cast<int>((total + std::numbers::pi / 12.0) / (std::numbers::pi / 6.0));
    }
    if (c == 0) {
        nc = std::max(nc, extra);
        if (inflections > 0) {
            nc = std::max(nc, inflections + 2);
        }
    } else {
        nc = c;
    }
    int cap = n - 1;
    if (n >= 18) {
        cap = (4 * n - 4) / 5;
    } else if (n >= 14) {
        cap = 5 * (n - 1) / 6;
    } else if (n >= 11) {
        cap = n - 3;
    } else if (n >= 8) {
        cap = n - 2;
    }
    nc = std::min(nc, cap);
    if (nc < 2) {
        nc = 1;
    }
    nc = std::min(nc, kFitMaxAutoControls);
    fit.SplineOrder = std::min(nc + 1, 4);
    SplineFitModule().CurvatureWeight =
        std::max(std::min({static_cast<double>(n - 1) / nc, 4.0, ratio - 0.1}), 0.0);
    SetSplineFitControlCount(fit, nc);
    return (c == 0 || fit.CPPtCount == c) ? 1 : 0;
}

void ApplyDefaultFitControls(TSplineFit& fit) {
    const TSplineFitModule& module = SplineFitModule();
    const int n = fit.DAPtCount;
    int c = std::min({n - 2, module.DefaultFitControls, kFitMaxAutoControls});
    if (c < 2) {
        c = 1;
    }
    if (n == 3 || n == 4) {
        c = n - 1;
    }
    fit.SplineOrder = std::min(c + 1, module.DefaultFitOrder);
    SplineFitModule().CurvatureWeight = module.DefaultCurvatureWeight;
    SetSplineFitControlCount(fit, c);
}

void ParametriseFitData(TSplineFit& fit) {
    Parametrise(fit, SplineFitModule().CurvatureWeight);
}

void ChordLengthParameters(TSplineFit& fit) {
    Parametrise(fit, 0.0);
}

void SolveFitControlPoints(TSplineFit& fit) {
    const int n = fit.DAPtCount;
    if (n <= 0) {
        return;
    }
    std::int32_t status = geometry::kMatrixOk;
    if (!DataListsReady(fit) || !ControlsReady(fit)) {
        status = geometry::kMatrixNoMemory;
    }
    const int columns = fit.CPPtCount + 1;
    TMatrix data, basis, transposed, normal, right;
    if (status == geometry::kMatrixOk) {
        geometry::CreateMatrix(n, 2, &status, data);
    }
    if (status == geometry::kMatrixOk) {
        for (int i = 1; i <= n; ++i) {
            geometry::MatrixAt(data, i, 1) = FitDataAt(fit, i).x;
            geometry::MatrixAt(data, i, 2) = FitDataAt(fit, i).y;
        }
        geometry::CreateMatrix(n, columns, &status, basis);
    }
    if (status == geometry::kMatrixOk) {
        for (int i = 1; i <= n; ++i) {
            for (int j = 0; j < columns; ++j) {
                geometry::MatrixAt(basis, i, j + 1) = BasisFunction(
                    Order(fit), static_cast<std::int16_t>(j), LastIndex(fit), fit.Pdata.At(i));
                TickProgress();
            }
        }
        geometry::TransposeMatrix(basis, &status, transposed);
    }
    if (status == geometry::kMatrixOk) {
        geometry::MultiplyMatrices(transposed, basis, &status, normal);
    }
    if (status == geometry::kMatrixOk) {
        geometry::MultiplyMatrices(transposed, data, &status, right);
    }
    if (status == geometry::kMatrixOk) {
        geometry::GaussSolve(normal, right, right, &status, 0, 0);
    }
    if (status == geometry::kMatrixOk) {
        for (int j = 0; j < columns; ++j) {
            FitControlAt(fit, j).x = geometry::MatrixAt(right, j + 1, 1);
            FitControlAt(fit, j).y = geometry::MatrixAt(right, j + 1, 2);
        }
    }
    for (TMatrix* m : {&data, &basis, &transposed, &normal, &right}) {
        geometry::FreeMatrix(*m);
    }
    fit.Solved = status == geometry::kMatrixOk ? 1 : 0;
    fit.NeedsEvaluation = 1;
    SetUnmeasured(fit);
}

void CorrectFitParameters(TSplineFit& fit) {
    const int n = fit.DAPtCount;
    if (n <= 0 || !DataListsReady(fit) || !ControlsReady(fit)) {
        return;
    }
    FitControlAt(fit, 0).x = FitDataAt(fit, 1).x;
    FitControlAt(fit, 0).y = FitDataAt(fit, 1).y;
    FitControlAt(fit, fit.CPPtCount).x = FitDataAt(fit, n).x;
    FitControlAt(fit, fit.CPPtCount).y = FitDataAt(fit, n).y;
    const PlanarControlPoint* controls = fit.ControlPtList.Data();
    for (int i = 2; i <= n - 1; ++i) {
        const double u = fit.Pdata.At(i);
        const PlanarPoint c = PlanarSplinePoint(Order(fit), u, LastIndex(fit), controls);
        const PlanarPoint d = PlanarSplineTangent(Order(fit), LastIndex(fit), u, controls);
        const double dd = d.x * d.x + d.y * d.y;
        if (!(dd > 0.0)) {
            continue; // no tangent: the parameter stays
        }
        const PlanarPoint& p = FitDataAt(fit, i);
        const double step = ((p.x - c.x) * d.x + (p.y - c.y) * d.y) / dd;
        if (std::isfinite(step)) {
            fit.Pdata.At(i) = static_cast<float>(std::clamp(u + step, 0.0, 1.0));
        }
    }
}

void EvaluateSplineFit(TSplineFit& fit) {
    if (!ControlsReady(fit) || !OutputReady(fit)) {
        return;
    }
    const PlanarControlPoint* controls = fit.ControlPtList.Data();
    bool rational = false;
    for (int j = 0; j <= fit.CPPtCount; ++j) {
        rational = rational || controls[j].w != 1.0;
    }
    if (rational) {
        SamplePlanarRationalSpline(fit.thespline.Data(), fit.SplineRes, Order(fit), LastIndex(fit),
                                   controls);
    } else {
        SamplePlanarSpline(fit.thespline.Data(), fit.SplineRes, Order(fit), LastIndex(fit),
                           controls);
    }
    fit.NeedsEvaluation = 0;
}

void ResizeFitOutput(TSplineFit& fit) {
    const int r = std::max(fit.SplineRes, 0);
    fit.thespline.SetCount(r + 1, true);
    fit.thePorcs.SetCount(r + 1, true);
    fit.SPcurveList.SetCount(r + 1, true);
    fit.SPdistList.SetCount(r + 1, true);
    fit.SPsurfList.SetCount(r + 1, true);
    fit.NeedsEvaluation = 1;
}

double ComputeFitError(TSplineFit& fit) {
    SetUnmeasured(fit);
    const int n = fit.DAPtCount;
    if (n <= 0) {
        return fit.RmsFitError;
    }
    if (!CurveEvaluated(fit) || fit.DataPtlist.Count() < n) {
        return fit.RmsFitError; // no curve to measure against
    }
    double largest = 0.0, squares = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double d = Deviation(FitDataAt(fit, i), fit.thespline.Data(), fit.SplineRes);
        largest = std::max(largest, d);
        squares += d * d;
    }
    fit.MaxFitError = largest;
    fit.RmsFitError = std::sqrt(squares / n);
    return fit.RmsFitError;
}

double MaxFitErrorOf(TSplineFit& fit) {
    ComputeFitError(fit);
    return fit.MaxFitError;
}

int FitShapeAcceptable(TSplineFit& fit) {
    if (!CurveEvaluated(fit) || !ControlsReady(fit)) {
        return 0;
    }
    const int n = fit.DAPtCount;
    const double td = PolylineTurning(1, n, [&](int i) { return FitDataAt(fit, i); });
    const double tc = PolylineTurning(0, fit.SplineRes, [&](int q) { return FitSplineAt(fit, q); });
    const double tp = PolylineTurning(0, fit.CPPtCount, [&](int j) {
        const PlanarControlPoint& c = FitControlAt(fit, j);
        return PlanarPoint{c.x, c.y};
    });
    double a = 1.25, b = 0.05;
    if (n < 5) {
        a = 2.5;
        b = 0.1;
    } else if (n < 7) {
        a = 1.75;
    }
    if (!(tc < std::min(td + 1.5, a * td + b))) {
        return 0;
    }
    if (fit.CPPtCount > 1 && tp / (fit.CPPtCount - 1) > 2.0 && 5.0 * tc < tp) {
        return 0; // a zigzag control polygon
    }
    return 1;
}

void RemoveDuplicateFitPoints(TSplineFit& fit) {
    for (int i = std::min(fit.DAPtCount, fit.DataPtlist.Count()); i >= 2; --i) {
        const PlanarPoint& p = FitDataAt(fit, i);
        const PlanarPoint& q = FitDataAt(fit, i - 1);
        if (p.x == q.x && p.y == q.y && fit.DataPtlist.RemoveAt(i) != 0) {
            --fit.DAPtCount;
        }
    }
}

void DoBestFit(TSplineFit& fit) {
    const std::int32_t r0 = fit.SplineRes;
    RemoveDuplicateFitPoints(fit);
    SetUnmeasured(fit);
    if (fit.DAPtCount < 1 || fit.DataPtlist.Count() < fit.DAPtCount) {
        return;
    }
    if (fit.DAPtCount == 1) {
        MakeLineFit(fit, FitDataAt(fit, 1), FitDataAt(fit, 1));
        return;
    }
    ChooseFitControlCount(fit, 0);
    if (fit.CPPtCount == 1) {
        MakeLineFit(fit, FitDataAt(fit, 1), FitDataAt(fit, fit.DAPtCount));
        return;
    }
    fit.SplineRes = std::max({fit.SplineRes, 2 * fit.DAPtCount, 32});
    ResizeFitOutput(fit);

    const std::int32_t start = fit.CPPtCount;
    std::int32_t best = start;
    std::int32_t current = start;
    const double length = DataLength(fit);
    const double tolerance = std::max(0.0001, length / 500000.0);
    double bestError = length;
    int attempts = 0;
    bool growing = true;
    bool shrinking = false;
    for (;;) {
        double previous = length;
        const bool final = (!growing && !shrinking) || attempts >= 9;
        int iterations = 1;
        if (final) {
            iterations = r0 / 8;
            ChooseFitControlCount(fit, static_cast<std::int16_t>(best));
        }
        ParametriseFitData(fit);
        for (int it = 1; it <= iterations; ++it) {
            if (Iterate(fit, it, tolerance, 1.0 / 20.0, &previous, false)) {
                break;
            }
        }
        const double e = ComputeFitError(fit);
        if (final) {
            break;
        }
        if (e < bestError && FitShapeAcceptable(fit) != 0) {
            bestError = e;
            best = fit.CPPtCount;
        } else if (growing && attempts > 3) {
            growing = false;
            shrinking = true;
            current = start;
        } else if (shrinking && attempts > 5 && FitShapeAcceptable(fit) != 0) {
            shrinking = false;
        }
        if (growing) {
            ++current;
            ++attempts;
            if (ChooseFitControlCount(fit, static_cast<std::int16_t>(current)) == 0 ||
                current >= fit.DAPtCount) {
                growing = false;
                shrinking = true;
                current = start;
            }
        }
        if (shrinking) {
            current -= current > 15 ? 2 : 1;
            ++attempts;
            if (ChooseFitControlCount(fit, static_cast<std::int16_t>(current)) == 0 ||
                current < 1) {
                shrinking = false;
            }
        }
    }
    fit.SplineRes = r0;
    ResizeFitOutput(fit);
    EvaluateSplineFit(fit);
}

void FitWithAutomaticControls(TSplineFit& fit) {
    RemoveDuplicateFitPoints(fit);
    ChooseFitControlCount(fit, 0);
    ParametriseFitData(fit);
    const double length = DataLength(fit);
    const double tolerance = std::max(0.00002, length / 500000.0);
    double previous = length;
    for (int it = 1; it <= 10; ++it) {
        if (Iterate(fit, it, tolerance, 1.0 / 10.0, &previous, true)) {
            break;
        }
    }
}

void ComputeCurvaturePorcupines(TSplineFit& fit) {
    if (fit.NeedsEvaluation == 0 || !ControlsReady(fit) || !OutputReady(fit)) {
        return;
    }
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    for (int i = 1; i <= fit.DAPtCount; ++i) {
        const PlanarPoint& p = FitDataAt(fit, i);
        xmin = i == 1 ? p.x : std::min(xmin, p.x);
        xmax = i == 1 ? p.x : std::max(xmax, p.x);
        ymin = i == 1 ? p.y : std::min(ymin, p.y);
        ymax = i == 1 ? p.y : std::max(ymax, p.y);
    }
    const double size = 4.0 * std::max(xmax - xmin, ymax - ymin);
    const int n = fit.CPPtCount;
    const std::size_t work = static_cast<std::size_t>(n + Order(fit) + 10);
    std::vector<double> values, first, second;
    try {
        values.resize(work);
        first.resize(work);
        second.resize(work);
    } catch (const std::bad_alloc&) {
        return;
    }
    const PlanarControlPoint* controls = fit.ControlPtList.Data();
    const int r = fit.SplineRes;
    const TKernelBusyPeriod busy(1);
    for (int q = 0; q <= r; ++q) {
        TickProgress();
        const double u = r == 0 ? 0.0 : static_cast<double>(q) / r;
        EvaluateBasisDerivatives(LastIndex(fit), Order(fit), u, values.data(), first.data(),
                                 second.data());
        Point3D p, d1, d2;
        for (int j = 0; j <= n; ++j) {
            p.x += values[j] * controls[j].x;
            p.y += values[j] * controls[j].y;
            d1.x += first[j] * controls[j].x;
            d1.y += first[j] * controls[j].y;
            d2.x += second[j] * controls[j].x;
            d2.y += second[j] * controls[j].y;
        }
        const double kappa = SplineCurvature(d1, d2);
        const Point3D normal = PrincipalNormalDirection(d1, d2);
        const double length = -(std::pow(1.0 + kappa, 0.2) - 1.0) * size;
        FitSplineAt(fit, q) = PlanarPoint{p.x, p.y};
        FitPorcupineAt(fit, q) = PlanarPoint{p.x + normal.x * length, p.y + normal.y * length};
    }
    fit.NeedsEvaluation = 0;
}

void ComputeOutputCurvature(TSplineFit& fit) {
    const int r = fit.SplineRes;
    if (r < 0 || fit.thespline.Count() < r + 1 ||
        (fit.SPcurveList.Count() < r + 1 && fit.SPcurveList.SetCount(r + 1, true) == 0) ||
        (fit.SPdistList.Count() < r + 1 && fit.SPdistList.SetCount(r + 1, true) == 0)) {
        return;
    }
    const auto s = [&fit](int q) { return FitSplineAt(fit, q); };
    for (int q = 0; q <= r; ++q) {
        fit.SPcurveList.At(q + 1) =
            (q == 0 || q == r) ? 0.0f
                               : static_cast<float>(ThreePointCurvature(s(q - 1), s(q), s(q + 1)));
        fit.SPdistList.At(q + 1) =
            q == 0 ? 0.0f : fit.SPdistList.At(q) + static_cast<float>(Distance(s(q - 1), s(q)));
    }
    const float total = fit.SPdistList.At(r + 1);
    if (total > 0.0f) {
        for (int q = 0; q <= r; ++q) {
            fit.SPdistList.At(q + 1) /= total;
        }
    }
}

double ThreePointCurvature(const PlanarPoint& p1, const PlanarPoint& p2, const PlanarPoint& p3) {
    const double g = Distance(p2, p3);
    const double h = Distance(p1, p2);
    if (g == 0.0 || h == 0.0) {
        return 0.0; // a zero chord: no curvature can be measured
    }
    const double dx = (p3.x - p1.x) / (g + h);
    const double dy = (p3.y - p1.y) / (g + h);
    const double m = g / 2.0 + h / 2.0;
    const double ddx = ((p2.x - p1.x) / g - (p3.x - p2.x) / h) / m;
    const double ddy = ((p2.y - p1.y) / g - (p3.y - p2.y) / h) / m;
    const double speed = dx * dx + dy * dy;
    if (speed == 0.0) {
        return 0.0; // p1 and p3 coincide
    }
    return std::fabs(dx * ddy - ddx * dy) / std::pow(speed, 1.5);
}

namespace {

// Limits of a record that can be read.
constexpr std::uint32_t kFitRecordMaxOrder = 4;       // the highest order a fit chooses
constexpr std::uint32_t kFitRecordMaxControl = 32766; // 16-bit control indices
constexpr std::uint32_t kFitRecordMaxResolution = 1000000;
constexpr std::uint32_t kFitRecordReservedLongs = 20;

// Keeps the first error of a run of file operations.
struct FirstError {
    std::int32_t code = 0;
    void Note(int result) {
        if (code == 0 && result != 0) {
            code = result;
        }
    }
};

} // namespace

void WriteSplineFit(const TSplineFit& fit, TFile& file, std::int32_t* status) {
    FirstError error;
    const auto count = [](std::int32_t v) { return static_cast<std::uint32_t>(std::max(v, 0)); };
    const std::uint32_t n = count(fit.DAPtCount);
    const std::uint32_t controls = fit.CPPtCount >= 0 ? count(fit.CPPtCount) + 1 : 0;
    error.Note(file.WriteULong(static_cast<std::uint32_t>(SplineFitModule().FitFileVersion)));
    error.Note(file.WriteULong(n));
    error.Note(file.WriteULong(count(fit.CPPtCount)));
    error.Note(file.WriteULong(count(fit.SplineRes)));
    error.Note(file.WriteULong(count(fit.MaxCP)));
    for (std::int32_t flag :
         {fit.NeedsEvaluation, fit.Solved, fit.SpareFitFlag, fit.EqualiseAspect, fit.RefineData}) {
        error.Note(file.WriteByte(flag));
    }
    error.Note(file.WriteByte(0));
    error.Note(file.WriteULong(count(fit.SplineOrder)));
    error.Note(file.WriteZeroLongs(kFitRecordReservedLongs));
    for (std::uint32_t i = 1; i <= n; ++i) {
        const PlanarPoint& p = fit.DataPtlist.At(static_cast<int>(i));
        error.Note(file.WriteFloat(p.x));
        error.Note(file.WriteFloat(p.y));
    }
    for (std::uint32_t j = 1; j <= controls; ++j) {
        const PlanarControlPoint& c = fit.ControlPtList.At(static_cast<int>(j));
        error.Note(file.WriteFloat(c.x));
        error.Note(file.WriteFloat(c.y));
        error.Note(file.WriteFloat(c.w));
    }
    *status = error.code;
}

void ReadSplineFit(TSplineFit& fit, TFile& file, std::int32_t* status) {
    FirstError error;
    std::uint32_t version = 0, n = 0, last = 0, resolution = 0, maxControl = 0, order = 0;
    std::uint8_t flags[6] = {};
    error.Note(file.ReadULong(&version));
    error.Note(file.ReadULong(&n));
    error.Note(file.ReadULong(&last));
    error.Note(file.ReadULong(&resolution));
    error.Note(file.ReadULong(&maxControl));
    for (std::uint8_t& flag : flags) {
        error.Note(file.ReadByte(&flag));
    }
    error.Note(file.ReadULong(&order));
    error.Note(file.SkipLongs(kFitRecordReservedLongs));
    if (error.code != 0) {
        *status = error.code;
        return;
    }
    const std::uint64_t left = file.BytesLeft();
    if (order < 1 || order > kFitRecordMaxOrder || maxControl < 1 ||
        maxControl > kFitRecordMaxControl || last > maxControl ||
        resolution > kFitRecordMaxResolution || n > left / 8 ||
        (std::uint64_t{last} + 1) * 12 > left - std::uint64_t{n} * 8) {
        *status = kInvalidData;
        return;
    }
    // The coordinates first, so that a record with a value that is not finite changes nothing.
    std::vector<double> values;
    try {
        values.resize(std::size_t{n} * 2 + (std::size_t{last} + 1) * 3);
    } catch (const std::bad_alloc&) {
        *status = kNotEnoughMemory;
        return;
    }
    for (double& v : values) {
        error.Note(file.ReadFloat(&v));
        if (error.code == 0 && !std::isfinite(v)) {
            error.Note(kInvalidData);
        }
    }
    if (error.code != 0) {
        *status = error.code;
        return;
    }
    InitSplineFit(fit, static_cast<std::int32_t>(resolution),
                  static_cast<std::int32_t>(maxControl));
    fit.DAPtCount = static_cast<std::int32_t>(n);
    fit.CPPtCount = static_cast<std::int32_t>(last);
    fit.NeedsEvaluation = flags[0] != 0 ? 1 : 0;
    fit.SpareFitFlag = flags[2] != 0 ? 1 : 0;
    fit.EqualiseAspect = flags[3] != 0 ? 1 : 0;
    fit.RefineData = flags[4] != 0 ? 1 : 0;
    fit.SplineOrder = static_cast<std::int32_t>(order);
    ResetSplineFitControls(fit);
    fit.Solved = flags[1] != 0 ? 1 : 0;
    if (fit.DAPtCount != static_cast<std::int32_t>(n) || !ControlsReady(fit)) {
        *status = kNotEnoughMemory;
        return;
    }
    const double* v = values.data();
    for (int i = 1; i <= fit.DAPtCount; ++i, v += 2) {
        FitDataAt(fit, i) = PlanarPoint{v[0], v[1]};
    }
    for (int j = 0; j <= fit.CPPtCount; ++j, v += 3) {
        FitControlAt(fit, j) = PlanarControlPoint{v[0], v[1], v[2]};
    }
    *status = 0;
}

void CopySplineFit(TSplineFit& destination, const TSplineFit& source) {
    if (&destination == &source) {
        return;
    }
    destination.DAPtCount = source.DAPtCount;
    destination.CPPtCount = source.CPPtCount;
    destination.SplineRes = source.SplineRes;
    destination.MaxCP = source.MaxCP;
    destination.MaxFitError = source.MaxFitError;
    destination.RmsFitError = source.RmsFitError;
    destination.NeedsEvaluation = source.NeedsEvaluation;
    destination.Solved = source.Solved;
    destination.SpareFitFlag = source.SpareFitFlag;
    destination.EqualiseAspect = source.EqualiseAspect;
    destination.RefineData = source.RefineData;
    destination.DataRefined = source.DataRefined;
    destination.SplineOrder = source.SplineOrder;
    destination.DataPtlist.Assign(source.DataPtlist);
    destination.ControlPtList.Assign(source.ControlPtList);
    destination.CurveList.Assign(source.CurveList);
    destination.DistList.Assign(source.DistList);
    destination.SPcurveList.Assign(source.SPcurveList);
    destination.SPdistList.Assign(source.SPdistList);
    destination.SPsurfList.Assign(source.SPsurfList);
    destination.thespline.Assign(source.thespline);
    destination.thePorcs.Assign(source.thePorcs);
    destination.Pdata.Assign(source.Pdata);
}
