// Moving and turning surfaces, bonded-group centres, segment counts, idle mesh filling and the
// point terms of a Newton solve.
#include "geometry/surface_transforms.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_derivatives.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

namespace {

constexpr double kCentrePlaneSnap = 0.001;

// Turns (a, b) by degrees in their plane, a toward b.
void Turn(double& a, double& b, double degrees) {
    const double t = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(t);
    const double s = std::sin(t);
    const double a2 = a * c - b * s;
    b = a * s + b * c;
    a = a2;
}

template <class Visit> void ForEachControlPoint(TSurface& s, Visit visit) {
    for (int r = 0; r <= s.maxRow && r < s.net.Count(); ++r) {
        TControlPointRow& row = NetRow(s.net, r);
        for (int c = 0; c <= s.maxCol && c < row.Count(); ++c) {
            visit(row.At(c + 1));
        }
    }
}

struct TIdlePointer {
    std::int32_t x = INT32_MIN; // no call yet
    std::int32_t y = INT32_MIN;
};

TIdlePointer& IdlePointer() {
    static TIdlePointer pointer;
    return pointer;
}

int Segments(int last, int order) {
    return last - std::min(last + 1, order) + 2;
}

} // namespace

void MoveSurface(int i, double dx, double dy, double dz) {
    TSurface* s = GetSurface(i);
    if (s == nullptr) {
        return;
    }
    const double offsets[3] = {dx, dy, dz};
    const int n = SurfaceMeshResolution();
    for (int axis = 0; axis < 3; ++axis) {
        const double d = offsets[axis];
        if (d == 0.0) {
            continue;
        }
        ForEachControlPoint(*s, [&](TControlPoint& p) {
            (axis == 0 ? p.x : axis == 1 ? p.y : p.z) += d;
        });
        for (int a = 0; a <= n && a < s->mesh.Count(); ++a) {
            CurvePointArray& row = MeshRow(*s, a);
            for (int b = 0; b <= n && b < row.Count(); ++b) {
                TCurvePoint& p = row.At(b + 1);
                float& coordinate = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
                coordinate = static_cast<float>(coordinate + d);
            }
        }
    }
    InvalidateSurface(i);
}

void RotateSurface(int i, double ax, double ay, double az, double cx, double cy, double cz) {
    TSurface* s = GetSurface(i);
    if (s == nullptr) {
        return;
    }
    ForEachControlPoint(*s, [&](TControlPoint& p) {
        double x = p.x - cx, y = p.y - cy, z = p.z - cz;
        if (ax != 0.0) {
            Turn(y, z, ax);
        }
        if (ay != 0.0) {
            Turn(z, x, ay);
        }
        if (az != 0.0) {
            Turn(x, y, az);
        }
        p.x = x + cx;
        p.y = y + cy;
        p.z = z + cz;
        if (std::fabs(p.y) < kCentrePlaneSnap) {
            p.y = 0.0;
        }
    });
}

Point3D BondedGroupCentre(int i) {
    TSurface* s = GetSurface(i);
    if (s == nullptr || s->net.Count() < 1 || NetRow(s->net, 0).Count() < 1) {
        return Point3D{};
    }
    PropagateToBondedSurfaces(i, 1, 1);
    const TControlPoint& first = NetPoint(s->net, 0, 0);
    Point3D low{first.x, first.y, first.z};
    Point3D high = low;
    const auto widen = [&](TControlPoint& p) {
        low = Point3D{std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = Point3D{std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    };
    for (int k = 1; k <= SurfaceCount(); ++k) {
        if (k == i || BondFollowState(k) != 0) {
            ForEachControlPoint(*GetSurface(k), widen);
        }
    }
    return Point3D{low.x + (high.x - low.x) / 2.0, low.y + (high.y - low.y) / 2.0,
                   low.z + (high.z - low.z) / 2.0};
}

int SurfaceUSegments(int i) {
    const TSurface* s = GetSurface(i);
    return s == nullptr ? 0 : Segments(s->maxRow, s->uOrder);
}

int SurfaceVSegments(int i) {
    const TSurface* s = GetSurface(i);
    return s == nullptr ? 0 : Segments(s->maxCol, s->vOrder);
}

void IdleMeshStep(std::int32_t x, std::int32_t y) {
    TIdlePointer& pointer = IdlePointer();
    if (x != pointer.x || y != pointer.y) {
        pointer.x = x;
        pointer.y = y;
        return;
    }
    TSurfaceSettings& cursor = SurfaceSettings();
    const int n = SurfaceMeshResolution();
    if (++cursor.idleRow > n) {
        cursor.idleRow = 0;
        if (++cursor.idleColumn > n) {
            cursor.idleRow = cursor.idleColumn = 0;
            ++cursor.idleSurface;
        }
    }
    if (cursor.idleSurface > SurfaceCount()) {
        cursor.idleRow = cursor.idleColumn = 0;
        cursor.idleSurface = 1;
    }
    TSurface* s = GetSurface(cursor.idleSurface);
    if (s == nullptr) {
        return;
    }
    if (HasCurvePointFlag(MeshPoint(*s, cursor.idleRow, cursor.idleColumn), curve_flag::valid)) {
        return;
    }
    TCurvePoint p;
    GetSurfacePoint(&p, cursor.idleSurface, cursor.idleRow, cursor.idleColumn, n);
}

void FillSurfacePointTerms(int surface, const double* x, double* f, double* j, double* h, int n,
                           int k) {
    TSurfaceDerivatives d;
    EvaluateSurfaceDerivatives(surface, x[k * n], x[k * n + 1], &d);
    const double s[3] = {d.s.x, d.s.y, d.s.z};
    const double su[3] = {d.su.x, d.su.y, d.su.z};
    const double sv[3] = {d.sv.x, d.sv.y, d.sv.z};
    const double suu[3] = {d.suu.x, d.suu.y, d.suu.z};
    const double suv[3] = {d.suv.x, d.suv.y, d.suv.z};
    const double svv[3] = {d.svv.x, d.svv.y, d.svv.z};
    for (int c = 0; c < 3; ++c) {
        f[k * n + c] = s[c];
        j[c * n] = su[c];
        j[c * n + 1] = sv[c];
        h[c * n * n] = suu[c];
        h[c * n * n + 1] = suv[c];
        h[c * n * n + n] = suv[c];
        h[c * n * n + n + 1] = svv[c];
    }
}
