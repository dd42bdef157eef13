#include "geometry/geometry_modules.h"

#include "geometry/bond_groups.h"
#include "geometry/curve_ops.h"
#include "geometry/plane_cut.h"
#include "geometry/spline_fit.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

void ResetGeometryModules() {
    InitSurfaceModule();
    InitSplineFitModule();
    CutPlanePoints() = TCutPlane{};
    BondGroupMarks().SetSize(0);
    SetCutDiagnosticSwitch(0);
    if (GetSurfaceTolerance() != kDefaultSurfaceTolerance) {
        SetSurfaceTolerance(kDefaultSurfaceTolerance, 1); // no surfaces left to invalidate
    }
}
