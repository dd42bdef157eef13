// Surface evaluation and the plane cuts of a control net the input makes, at any precision.
// Properties: evaluated points of a finite net are finite, and a cut reported complete has
// every point on its plane and is not cut short at the most points a curve holds.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "foundation/tolerance.h"
#include "fuzz/fuzz_support.h"
#include "geometry/plane_cut.h"
#include "geometry/surface.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

namespace {

// A surface of the list holding a net of 2..6 by 2..6 points; 0 when the list refused it.
int AddFuzzedSurface(fuzz::TInput& in) {
    if (AddSurface() == 0) {
        return 0;
    }
    const int index = SurfaceCount();
    TSurface& s = *GetSurface(index);
    const int maxRow = in.Int(1, 5), maxCol = in.Int(1, 5);
    if (SetControlNetSize(s, maxRow, maxCol) == 0) {
        return 0;
    }
    s.type = in.Int(0, 2); // B-spline, NURB, developable
    s.uOrder = in.Int(2, 4);
    s.vOrder = in.Int(2, 4);
    for (int i = 0; i <= maxRow; ++i) {
        for (int j = 0; j <= maxCol; ++j) {
            TControlPoint& p = SurfaceNetPoint(s, i, j);
            p.x = in.Double(-50.0, 50.0);
            p.y = in.Double(-10.0, 10.0);
            p.z = in.Double(-10.0, 10.0);
            p.w = in.Double(0.1, 3.0);
        }
    }
    return index;
}

// coordinate 0 x, 1 y, 2 z of the point.
double Coordinate(const TCurvePoint& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

void CheckCut(const TCurve& curve, int status, int axis, double position) {
    if (status != cut_status::complete) {
        return;
    }
    fuzz::Check(curve.count < MaxCurvePoints, "a complete cut is not cut short");
    for (int i = 1; i <= curve.count; ++i) {
        const TCurvePoint& p = CurvePointAt(curve, i);
        const double size =
            std::max({1.0, std::fabs(double{p.x}), std::fabs(double{p.y}), std::fabs(double{p.z})});
        fuzz::Check(std::fabs(Coordinate(p, axis) - position) <= 1e-5 * size,
                    "every point of a complete cut lies on its plane");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetEqualityTolerance(1e-6);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::TInput in(data, size);
    InitSurfaceModule();
    SetSurfacePrecision(in.Int(0, 4));
    const int surface = AddFuzzedSurface(in);
    if (surface == 0) {
        return 0;
    }
    for (int k = 0; k < 4; ++k) {
        const double u = in.Double(0.0, 1.0), v = in.Double(0.0, 1.0);
        const Point3D p = SurfacePointAt(surface, u, v);
        fuzz::Check(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z),
                    "a point of a finite net is finite");
    }
    const int cuts = in.Int(1, 2);
    for (int k = 0; k < cuts; ++k) {
        TCurve curve;
        const int axis = in.Int(0, 2);
        const double position = axis == 0 ? in.Double(-50.0, 50.0) : in.Double(-10.0, 10.0);
        int status = 0;
        if (axis == 0) {
            status = CutSurfaceAtSection(surface, position, curve);
        } else if (axis == 1) {
            status = CutSurfaceAtButtock(surface, position, curve);
        } else {
            status = CutSurfaceAtWaterline(surface, position, curve);
        }
        CheckCut(curve, status, axis, position);
        DestroyCurve(curve);
    }
    InitSurfaceModule();
    return 0;
}
