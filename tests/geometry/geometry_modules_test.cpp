#include "geometry/geometry_modules.h"

#include <gtest/gtest.h>

#include "geometry/bond_groups.h"
#include "geometry/curve_ops.h"
#include "geometry/cut_pieces.h"
#include "geometry/plane_cut.h"
#include "geometry/spline_fit.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

namespace {

// Every part of the geometry library's state changed, then the one reset: the start values.
TEST(GeometryModules, OneResetPutsEveryModuleBackToItsStart) {
    ResetGeometryModules();
    TCurvePoint a, b;
    MakeCurvePoint(&a, 0.0, 0.0, 0.0);
    MakeCurvePoint(&b, 1.0, 0.0, 0.0);
    ASSERT_EQ(StartCutPiece(a, b, 0), 1);
    SurfaceSettings().shadingMode = 0;
    SetSurfacePrecision(4);
    SplineFitModule().CurvatureWeight = 9.0;
    CutPlanePoints().p2 = Point3D{1.0, 2.0, 3.0};
    BondGroupMarks().SetSize(3);
    SetCutDiagnosticSwitch(1);
    ASSERT_EQ(SetSurfaceTolerance(0.001, 1), 1);

    ResetGeometryModules();
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(CutPieceCount(), 0);
    EXPECT_EQ(CutPiece(1).count, 0);
    EXPECT_EQ(SurfaceSettings().shadingMode, 1);
    EXPECT_EQ(GetSurfacePrecision(), 2);
    EXPECT_EQ(SplineFitModule().CurvatureWeight, 3.0);
    EXPECT_EQ(CutPlanePoints().p2.y, 0.0);
    EXPECT_EQ(BondGroupMarks().Count(), 0);
    EXPECT_EQ(GetCutDiagnosticSwitch(), 0);
    EXPECT_EQ(GetSurfaceTolerance(), 0.0002);
    // once more from the start state: the tolerance it already holds is not refused
    ResetGeometryModules();
    EXPECT_EQ(GetSurfaceTolerance(), 0.0002);
}

} // namespace
