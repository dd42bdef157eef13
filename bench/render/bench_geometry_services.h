// The geometry's upward calls answered as the program's start-up answers them, for the
// drawing benchmarks: the design size the cuts take their tolerances from, the trimming mode
// and the current viewing transform.
#pragma once

#include "design/zero_point.h"
#include "drawing/view_transform.h"
#include "geometry/geometry_services.h"
#include "trimming/trim_operations.h"

class TBenchGeometryServices final : public TGeometryServices {
public:
    double DesignSize() override { return ::DesignSize(); }
    int SurfaceTrimmingMode() override { return ::SurfaceTrimmingMode(); }
    Point3D TransformPoint3D(double x, double y, double z) override {
        return ::TransformPoint3D(x, y, z);
    }
};
