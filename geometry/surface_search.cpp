// Station, grid-line, closest-point, mesh-point and marker searches.
#include "geometry/surface_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "foundation/foundation_services.h" // TickProgress
#include "geometry/curve_ops.h"             // CrossSegmentWithCut
#include "geometry/geometry_services.h"
#include "geometry/plane_cut.h"   // VertexOnPlane
#include "geometry/surface_cut.h" // MeshEdgeCrossing
#include "geometry/surface_derivatives.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

namespace {

constexpr int kStationIterations = 8;
constexpr int kGridLineIterations = 10;
constexpr int kClosestIterations = 40;
constexpr int kClosestSteadySteps = 10;
constexpr double kSearchTolerance = 1e-5;
constexpr double kDiagonalTolerance = 1e-7;
constexpr double kTangentialTolerance = 0.0001;

double Clamp01(double t) {
    return std::max(0.0, std::min(t, 1.0));
}

// The surface point, the point matched against the target (offset by d when d != 0) and the
// derivatives at (u, v).
struct TSearchSample {
    Point3D s;
    Point3D used;
    TSurfaceDerivatives d;
};

TSearchSample Sample(int surface, double u, double v, double d) {
    TSearchSample e;
    if (d != 0.0) {
        OffsetSurfacePointClamped(surface, &e.s, &e.used, u, v, d, &e.d);
    } else {
        EvaluateSurfaceDerivatives(surface, u, v, &e.d);
        e.s = e.used = e.d.s;
    }
    return e;
}

void StorePosition(const Point3D& s, TCurvePoint* point) {
    point->x = static_cast<float>(s.x);
    point->y = static_cast<float>(s.y);
    point->z = static_cast<float>(s.z);
}

// Steps (du, dv) with a1 du + b1 dv = r1 and a2 du + b2 dv = r2; false when singular.
bool Solve2(double a1, double b1, double r1, double a2, double b2, double r2, double* du,
            double* dv) {
    const double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < kGeometryTolerance) {
        return false;
    }
    *du = (r1 * b2 - r2 * b1) / det;
    *dv = (a1 * r2 - a2 * r1) / det;
    return std::isfinite(*du) && std::isfinite(*dv);
}

// The station search along one parameter line: alongU steps u on the line v = const.
int FindStation(int surface, double* u, double* v, TCurvePoint* point, int cutKind, double d,
                bool alongU) {
    if (GetSurface(surface) == nullptr) {
        return 0;
    }
    const int r = SurfaceMeshResolution();
    const int fixed = std::clamp(static_cast<int>(std::lround((alongU ? *v : *u) * r)), 0, r);
    bool crossed = false;
    for (int k = 0; k < r && !crossed; ++k) {
        TCurvePoint cut = *point;
        double t = 0.0;
        const int ai = alongU ? k : fixed;
        const int aj = alongU ? fixed : k;
        if (MeshEdgeCrossing(surface, ai, aj, alongU ? k + 1 : fixed, alongU ? fixed : k + 1, cut,
                             0.0, 0.0, cutKind, 1, &t) != 0) {
            (alongU ? *u : *v) = (k + t) / r; // t is 0 for a mesh point on the cut
            crossed = true;
        }
    }
    if (!crossed) {
        return 0;
    }
    double& t = alongU ? *u : *v;
    const double target = point->x;
    TSearchSample e = Sample(surface, *u, *v, d);
    bool converged = false;
    for (int k = 0; k < kStationIterations; ++k) {
        const double dx = target - e.used.x;
        if (std::fabs(dx) < kSearchTolerance) {
            converged = true;
            break;
        }
        const double slope = alongU ? e.d.su.x : e.d.sv.x;
        if (std::fabs(slope) < kGeometryTolerance) {
            break;
        }
        t = Clamp01(t + dx / slope);
        e = Sample(surface, *u, *v, d);
    }
    StorePosition(e.s, point);
    return converged ? 1 : 0;
}

// The (u, v) of edge k (0..3) of cell (i, j) at fraction t, walking c0 -> c1 -> c2 -> c3.
void CellEdgeParams(int i, int j, int k, double t, int r, double* u, double* v) {
    switch (k) {
    case 0:
        *u = (i + t) / r;
        *v = static_cast<double>(j) / r;
        break;
    case 1:
        *u = static_cast<double>(i + 1) / r;
        *v = (j + t) / r;
        break;
    case 2:
        *u = (i + 1 - t) / r;
        *v = static_cast<double>(j + 1) / r;
        break;
    default:
        *u = static_cast<double>(i) / r;
        *v = (j + 1 - t) / r;
        break;
    }
}

// The start of the grid-line search in cell (i, j): the station trace's piece in the cell
// crossed with the grid line. false when the cell holds no such point.
bool CellStart(int surface, int i, int j, int r, const TCurvePoint& target, double c, double slope,
               int stationKind, int lineKind, double* u, double* v) {
    TCurvePoint corner[4];
    GetSurfacePoint(&corner[0], surface, i, j, r);
    GetSurfacePoint(&corner[1], surface, i + 1, j, r);
    GetSurfacePoint(&corner[2], surface, i + 1, j + 1, r);
    GetSurfacePoint(&corner[3], surface, i, j + 1, r);
    const double c0 = lineKind == grid_line::diagonal ? c : 0.0;
    const double c1 = lineKind == grid_line::diagonal ? slope : 0.0;
    TCurvePoint crossing[2];
    double cu[2], cv[2];
    int found = 0;
    for (int k = 0; k < 4 && found < 2; ++k) {
        TCurvePoint cut = target;
        double t = 0.0;
        if (CrossSegmentWithCut(corner[k], corner[(k + 1) % 4], cut, c0, c1, stationKind, &t) ==
            0) {
            if (VertexOnPlane(corner[k], cut, c0, c1, stationKind) == 0) {
                continue;
            }
            t = 0.0;
        }
        crossing[found] = cut;
        CellEdgeParams(i, j, k, t, r, &cu[found], &cv[found]);
        ++found;
    }
    if (found != 2) {
        return false;
    }
    TCurvePoint cut = target;
    double s = 0.0;
    if (CrossSegmentWithCut(crossing[0], crossing[1], cut, c, slope, lineKind, &s) == 0) {
        return false;
    }
    *u = Clamp01(cu[0] + (cu[1] - cu[0]) * s);
    *v = Clamp01(cv[0] + (cv[1] - cv[0]) * s);
    return true;
}

// One Newton step of the grid-line search; false when the search stops (converged set when
// the residuals are within the tolerance).
bool GridLineStep(const TSearchSample& e, const Point3D& target, int lineKind, double c,
                  double slope, double* du, double* dv, bool* converged) {
    const Point3D& su = e.d.su;
    const Point3D& sv = e.d.sv;
    const double dx = target.x - e.used.x;
    double dy = target.y - e.used.y;
    double dz = target.z - e.used.z;
    const auto within = [](double a, double b) {
        return std::fabs(a) < kSearchTolerance && std::fabs(b) < kSearchTolerance;
    };
    switch (lineKind) {
    case grid_line::buttock:
        if (within(dx, dy)) {
            *converged = true;
            return false;
        }
        return Solve2(su.x, sv.x, dx, su.y, sv.y, dy, du, dv);
    case grid_line::waterline:
        if (within(dx, dz)) {
            *converged = true;
            return false;
        }
        return Solve2(su.x, sv.x, dx, su.z, sv.z, dz, du, dv);
    case grid_line::diagonal: {
        // The target: where the section's tangent line at the point meets the diagonal.
        const Point3D n = UnitNormal(su, sv);
        double ty = e.used.y;
        if (std::fabs(n.z) > kDiagonalTolerance) {
            const double m = -n.y / n.z;
            if (std::fabs(m - slope) <= kDiagonalTolerance) {
                return false;
            }
            ty = (c - e.used.z + m * e.used.y) / (m - slope);
        }
        const double tz = c + slope * ty;
        dy = ty - e.used.y;
        dz = tz - e.used.z;
        if (within(dx, dy) && std::fabs(dz) < kSearchTolerance) {
            *converged = true;
            return false;
        }
        if (std::fabs(sv.y) > std::fabs(sv.z)) {
            return Solve2(su.x, sv.x, dx, su.z, sv.z, dz, du, dv);
        }
        return Solve2(su.x, sv.x, dx, su.y, sv.y, dy, du, dv);
    }
    default:
        return false;
    }
}

} // namespace

int FindStationAlongU(int surface, double* u, double v, TCurvePoint* point, int cutKind, double d) {
    return FindStation(surface, u, &v, point, cutKind, d, true);
}

int FindStationAlongV(int surface, double u, double* v, TCurvePoint* point, int cutKind, double d) {
    return FindStation(surface, &u, v, point, cutKind, d, false);
}

int FindGridLinePoint(int surface, double c, double angle, int stationKind, int lineKind,
                      TCurvePoint* point, double d, double* u, double* v, int nearest) {
    if (GetSurface(surface) == nullptr) {
        return 0;
    }
    const int r = SurfaceMeshResolution();
    const double slope = std::tan((90.0 - angle) * std::numbers::pi / 180.0);
    const Point3D target = CurvePointVector(*point);
    bool started = false;
    double bestDistance = 0.0;
    for (int i = 0; i < r && !(started && nearest == 0); ++i) {
        for (int j = 0; j < r && !(started && nearest == 0); ++j) {
            double cu = 0.0, cv = 0.0;
            if (!CellStart(surface, i, j, r, *point, c, slope, stationKind, lineKind, &cu, &cv)) {
                continue;
            }
            const double distance =
                nearest != 0 ? PointDistance(SurfacePointAt(surface, cu, cv), target) : 0.0;
            if (!started || distance < bestDistance) {
                *u = cu;
                *v = cv;
                bestDistance = distance;
                started = true;
            }
        }
    }
    if (!started) {
        return 0;
    }
    const double offset = lineKind != grid_line::noOffset ? d : 0.0;
    TSearchSample e = Sample(surface, *u, *v, offset);
    bool converged = false;
    for (int k = 0; k < kGridLineIterations; ++k) {
        TickProgress();
        double du = 0.0, dv = 0.0;
        if (!GridLineStep(e, target, lineKind, c, slope, &du, &dv, &converged)) {
            break;
        }
        *u = Clamp01(*u + du);
        *v = Clamp01(*v + dv);
        e = Sample(surface, *u, *v, offset);
    }
    StorePosition(e.s, point);
    return converged ? 1 : 0;
}

double ClosestSurfacePoint(int surface, const Point3D& p, int lockBoundary, double* u, double* v,
                           double* distance, double tolerance) {
    const auto locked = [lockBoundary](double t) {
        return lockBoundary != 0 && (t <= 0.0 || t >= 1.0);
    };
    const bool lockU = locked(*u);
    const bool lockV = locked(*v);
    TSurfaceDerivatives e;
    Point3D n;
    const auto evaluate = [&] {
        EvaluateSurfaceDerivatives(surface, *u, *v, &e);
        SurfaceNormalAt(surface, *u, *v, e.s, e.su, e.sv, &n);
    };
    evaluate();
    double h = 1.0 / SurfaceMeshResolution();
    TickProgress();
    for (int k = 0; k < kClosestIterations; ++k) {
        if (k >= kClosestSteadySteps) {
            h *= 0.75;
        }
        const Point3D offset = VectorBetween(e.s, p);
        if (IsZeroVector(e.su) && IsZeroVector(e.sv)) {
            break;
        }
        // The tangential part of the offset.
        const Point3D tangential = CrossProduct(CrossProduct(n, offset), n);
        const double f = VectorLength(offset) * CosAngleBetween(offset, tangential);
        if (IsZeroVector(tangential) || f < kTangentialTolerance) {
            break;
        }
        const double cu = CosAngleBetween(tangential, e.su);
        const double cv = CosAngleBetween(tangential, e.sv);
        const double alpha = SafeArcCos(std::min(std::fabs(cu), 1.0));
        const double beta = SafeArcCos(std::min(std::fabs(cv), 1.0));
        const double sinGamma = std::sin(std::numbers::pi - alpha - beta);
        if (NearlyEqual(sinGamma, 0.0)) {
            break;
        }
        const double lu = VectorLength(e.su);
        const double lv = VectorLength(e.sv);
        double du = NearlyEqual(lu, 0.0) ? 0.0 : f * std::sin(beta) / sinGamma / lu;
        double dv = NearlyEqual(lv, 0.0) ? 0.0 : f * std::sin(alpha) / sinGamma / lv;
        if (cu < 0.0) {
            du = -du;
        }
        if (cv < 0.0) {
            dv = -dv;
        }
        du = lockU ? 0.0 : Clamp01(*u + du) - *u;
        dv = lockV ? 0.0 : Clamp01(*v + dv) - *v;
        const double step = std::sqrt(du * du + dv * dv);
        if (step < tolerance) {
            break;
        }
        if (step > h) {
            du *= h / step;
            dv *= h / step;
        } else {
            h = step;
        }
        *u = Clamp01(*u + du);
        *v = Clamp01(*v + dv);
        evaluate();
    }
    *distance = PointDistance(p, e.s);
    return *distance;
}

void NearestMeshPoint(int surface, const TCurvePoint& point, int boundaryOnly, double* u,
                      double* v) {
    *u = 0.0;
    *v = 0.0;
    if (GetSurface(surface) == nullptr) {
        return;
    }
    const int r = SurfaceMeshResolution();
    const Point3D target = CurvePointVector(point);
    double best = -1.0;
    for (int i = 0; i <= r; ++i) {
        for (int j = 0; j <= r; ++j) {
            if (boundaryOnly != 0 && i != 0 && i != r && j != 0 && j != r) {
                continue;
            }
            TCurvePoint q;
            GetSurfacePoint(&q, surface, i, j, r);
            const Point3D e = VectorBetween(target, CurvePointVector(q));
            const double d2 = DotProduct(e, e);
            if (best < 0.0 || d2 < best) {
                best = d2;
                *u = static_cast<double>(i) / r;
                *v = static_cast<double>(j) / r;
            }
        }
    }
}

bool NearestMarker(const Point3D& point, Point3D* position, int preferMarked) {
    const int count = GeometryServices().MarkerCount();
    const auto search = [&](bool markedOnly) {
        double best = -1.0;
        for (int k = 1; k <= count; ++k) {
            Point3D m;
            std::int32_t last = 0;
            SurfaceMarker(k, &m, &last);
            if (markedOnly && last == 0) {
                continue;
            }
            const Point3D e = VectorBetween(point, m);
            const double d2 = DotProduct(e, e);
            if (best < 0.0 || d2 < best) {
                best = d2;
                *position = m;
            }
        }
        return best >= 0.0;
    };
    return (preferMarked != 0 && search(true)) || search(false);
}
