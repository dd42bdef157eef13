// Feature-line curves of a surface.
#include "render/feature_lines.h"

#include <algorithm>

#include "foundation/check.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_edges.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "trimming/trim_visibility.h" // TrimContourCurve

void RebuildFeatureLineCurves(int surface) {
    CORVALIND_CHECK(IsValidSurfaceIndex(surface) == 1, "a surface number is 1..the count");
    TSurface& s = *GetSurface(surface);
    if (s.featureLinesDirty == 0) {
        return;
    }
    // This runs before the counts are read, because they must describe the lines just found.
    ComputeFeatureLines(surface);
    const int n = SurfaceMeshResolution();
    // The smallest of the four limits keeps k inside both the record array and the curve array.
    const int count = std::min({s.featureLineCount, s.featureLines.Count(),
                                s.featureLineRecords.Count(), kFeatureLineCurves});
    for (int k = 1; k <= count; ++k) {
        using namespace feature_line;
        const double* line = s.featureLineRecords.At(k).values;
        TCurve& curve = s.featureLines.At(k);
        SetupCurve(curve, 0, 1, 0, 1);
        for (int j = 0; j <= n; ++j) {
            // A successful append makes the new point number curve.count, which is where the
            // position and parameters below are written. On failure the sample is skipped and the
            // later ones are still tried.
            if (AppendCurvePoint(curve) == 0) {
                continue;
            }
            // The cast avoids integer division: with n = 8, j = 2 gives t = 0.25, so a line from u
            // = 0.2 to 0.6 is sampled at u = 0.3.
            const double t = static_cast<double>(j) / n;
            const double u = line[uStart] + (line[uEnd] - line[uStart]) * t;
            const double v = line[vStart] + (line[vEnd] - line[vStart]) * t;
            const Point3D p = SurfacePointAt(surface, u, v);
            TCurvePoint& last = CurvePointAt(curve, curve.count);
            last.x = static_cast<float>(p.x);
            last.y = static_cast<float>(p.y);
            last.z = static_cast<float>(p.z);
            if (curve.withParams != 0) {
                CurveParamAt(curve, curve.count) =
                    TParamPair{static_cast<float>(u), static_cast<float>(v)};
            }
        }
        // Trimming waits until the curve holds its full run of samples.
        if (s.trim != nullptr) {
            TrimContourCurve(*s.trim, curve);
        }
    }
    // Cleared last, so that the next call returns early until the flag is set again.
    s.featureLinesDirty = 0;
}
