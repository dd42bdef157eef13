#include "design/zero_point.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "geometry/curve.h"
#include "geometry/geometry_services.h"
#include "tests/design/design_fixtures.h"

namespace {

using design_fixtures::kBeam;
using design_fixtures::kDraft;
using design_fixtures::kLength;

// Float storage of the mesh and cut points.
constexpr double kFloat = 1e-4;

// A one-surface design whose 2 x 2 net is given point by point.
void BuildPlate(const Point3D (&points)[2][2]) {
    design_fixtures::ResetDesignModel();
    design_fixtures::AddPlateSurface(points);
    SetDesignLoaded(1);
}

// Trimming that hides every point of a cut curve.
class TTrimEveryPoint : public TGeometryServices {
public:
    void TrimContourCurve(TSurfaceTrim&, TCurve& curve) override {
        for (int i = 1; i <= curve.count; ++i) {
            SetCurvePointFlag(CurvePointAt(curve, i), curve_flag::trimmed, true);
        }
    }
};

} // namespace

TEST(ZeroPoint, RecomputeFollowsModesAndFixedAxes) {
    design_fixtures::BuildWigleyDesign();
    SetFrameOfReference(0.0, 0.0, 2.0, 100.0, 6.0);
    TZeroPointState& s = ZeroPointState();

    // Not loaded: the origin, even with no axis fixed.
    SetDesignLoaded(0);
    s.zero = Point3D{1, 2, 3};
    RecomputeZeroPoint();
    EXPECT_EQ(GetZeroPoint().x, 0.0);
    EXPECT_EQ(GetZeroPoint().z, 0.0);
    SetDesignLoaded(1);

    struct Case {
        const char* name;
        int xMode, zMode;
        double x, z;
    };
    const Case cases[] = {
        {"midships and DWL, whatever the surfaces", zero_x_mode::midships, zero_z_mode::dwl, 50.0,
         2.0},
        {"aft perpendicular and baseline", zero_x_mode::aftPerpendicular, zero_z_mode::baseline,
         0.0, 6.0},
        {"forward perpendicular", zero_x_mode::forwardPerpendicular, zero_z_mode::dwl, 100.0, 2.0},
        {"aft end of the edges", zero_x_mode::aftEnd, zero_z_mode::dwl, -kLength / 2.0, 2.0},
        {"forward end of the edges", zero_x_mode::forwardEnd, zero_z_mode::dwl, kLength / 2.0, 2.0},
        {"unknown modes keep the values", 7, 5, 3.0, 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.zero = Point3D{3.0, 1.0, 4.0};
        s.xMode = c.xMode;
        s.zMode = c.zMode;
        RecomputeZeroPoint();
        EXPECT_NEAR(GetZeroPoint().x, c.x, kFloat);
        EXPECT_EQ(GetZeroPoint().y, 0.0);
        EXPECT_EQ(GetZeroPoint().z, c.z);
    }

    // x fixed: the modes change y and z only.
    SetZeroPoint(12.0, 1.0, 4.0);
    EXPECT_TRUE(IsZeroPointFixed());
    ReleaseZeroPointAxes(false, true, true);
    s.xMode = zero_x_mode::forwardPerpendicular;
    s.zMode = zero_z_mode::baseline;
    RecomputeZeroPoint();
    EXPECT_EQ(GetZeroPoint().x, 12.0);
    EXPECT_EQ(GetZeroPoint().y, 0.0);
    EXPECT_EQ(GetZeroPoint().z, 6.0);
    ReleaseZeroPointAxes(true, false, false);
    EXPECT_FALSE(IsZeroPointFixed());
    EXPECT_EQ(GetZeroPoint().x, 100.0);

    // A design without surfaces has no ends: x stays where it is (not at the extents' start
    // values of 1e14, which no design file holds).
    design_fixtures::ResetDesignModel();
    SetDesignLoaded(1);
    for (int mode : {zero_x_mode::aftEnd, zero_x_mode::forwardEnd}) {
        SCOPED_TRACE(mode);
        s.zero = Point3D{3.0, 1.0, 4.0};
        s.xMode = mode;
        RecomputeZeroPoint();
        EXPECT_EQ(GetZeroPoint().x, 3.0);
    }
}

TEST(DesignSize, FlatDesignsAndASinglePoint) {
    // A plate in the plane x = 5: 3 wide (y), 2 deep (z).
    BuildPlate({{{5, 0, 0}, {5, 0, 2}}, {{5, 3, 0}, {5, 3, 2}}});
    TCurvePoint max, min;
    ComputeDesignExtents(&max, &min);
    EXPECT_NEAR(DesignSize(), 3.0, kFloat);

    BuildPlate({{{5, 1, 1}, {5, 1, 1}}, {{5, 1, 1}, {5, 1, 1}}});
    ComputeDesignExtents(&max, &min);
    EXPECT_EQ(DesignSize(), 0.01);

    design_fixtures::ResetDesignModel();
    EXPECT_EQ(DesignSize(), 20.0);
    ComputeDesignExtents(&max, &min); // no surface: the display extents of size 20
    EXPECT_NEAR(DesignSize(), 20.0, kFloat);
}

TEST(DesignExtents, WigleyHullMatchesItsDimensions) {
    for (int netPoints : {3, 4}) {
        SCOPED_TRACE(netPoints);
        design_fixtures::BuildWigleyDesign(netPoints);
        EXPECT_NEAR(DesignSize(), kLength, kFloat);
        const Point3D centre = ViewCentre();
        EXPECT_NEAR(centre.x, 0.0, kFloat);
        EXPECT_NEAR(centre.z, kDraft / 2.0, kFloat);

        TCurvePoint max, min;
        EdgeExtents(&max, &min);
        EXPECT_NEAR(max.x, kLength / 2.0, kFloat);
        EXPECT_NEAR(min.x, -kLength / 2.0, kFloat);
        EXPECT_NEAR(max.y, kBeam / 2.0, kFloat);
        EXPECT_NEAR(max.z, kDraft, kFloat);

        double minX = 0.0, maxX = 0.0;
        DWLLengthExtents(&minX, &maxX);
        EXPECT_NEAR(minX, -kLength / 2.0, kFloat);
        EXPECT_NEAR(maxX, kLength / 2.0, kFloat);

        EXPECT_NEAR(DeepestPointAtStation(0.0), kDraft, kFloat);
        double y = 0.0, x = 1.0;
        MaxHalfBreadthOnMesh(1, &y, &x);
        EXPECT_NEAR(y, kBeam / 2.0, kFloat);
        EXPECT_NEAR(x, 0.0, kFloat);

        double length, middle, breadth, depth, maxZ;
        OverallDimensions(&length, &middle, &breadth, &depth, &maxZ, false);
        EXPECT_NEAR(length, kLength, kFloat);
        EXPECT_NEAR(breadth, kBeam / 2.0, kFloat);
        EXPECT_NEAR(depth, kDraft, kFloat);
    }
}

// The Wigley hull in strips cut where no strip edge or mesh point falls at midships: the
// greatest breadth B/2 lies inside a strip, the length L and draught T at strip corners.
TEST(ExactDesignExtents, StripsOfTheWigleyHullGiveItsClosedFormDimensions) {
    design_fixtures::ResetDesignModel();
    const double cuts[] = {0.0, 0.13, 0.3, 0.53, 0.71, 0.9, 1.0};
    for (int k = 0; k + 1 < 7; ++k) {
        for (const double v : {0.0, 0.37}) {
            design_fixtures::AddWigleyPatch(cuts[k], cuts[k + 1], v, v == 0.0 ? 0.37 : 1.0,
                                            "strip");
        }
    }
    design_fixtures::FinishDesign(kDraft);
    TCurvePoint max, min;
    ExactDesignExtents(&max, &min);
    EXPECT_NEAR(max.x, kLength / 2.0, 1e-5);
    EXPECT_NEAR(min.x, -kLength / 2.0, 1e-5);
    EXPECT_NEAR(max.y, kBeam / 2.0, 1e-5);
    EXPECT_NEAR(min.y, 0.0, 1e-5);
    EXPECT_NEAR(max.z, kDraft, 1e-5);
    EXPECT_NEAR(min.z, 0.0, 1e-5);
    // the view is centred on the same extents
    EXPECT_NEAR(DesignSize(), kLength, 1e-5);

    // A moved control point moves the extents: nothing is kept from before the change.
    SurfaceNetPoint(*GetSurface(1), 1, 0).y = 9.0;
    SurfaceNetPoint(*GetSurface(12), 2, 2).z = 8.0;
    ExactDesignExtents(&max, &min);
    // strip 1's edge v = 0 is the quadratic Bezier of its row 0: greatest at t = s/(s + B/2 f1)
    const TControlPoint& a = SurfaceNetPoint(*GetSurface(1), 0, 0);
    const TControlPoint& c = SurfaceNetPoint(*GetSurface(1), 2, 0);
    const double b = 9.0;
    const double t = (b - a.y) / ((b - a.y) + (b - c.y));
    const double top = (1 - t) * (1 - t) * a.y + 2 * t * (1 - t) * b + t * t * c.y;
    EXPECT_NEAR(max.y, top, 1e-5);
    EXPECT_GT(max.y, kBeam / 2.0);
    EXPECT_NEAR(max.z, 8.0, 1e-5); // a net corner the surface passes through
}

TEST(DesignExtents, WigleyMeasurementsAtAStation) {
    design_fixtures::BuildWigleyDesign();
    const wigley::THull h = design_fixtures::WigleyHull();
    const double x = 20.0;
    const double u = (x + kLength / 2.0) / kLength;
    double value = 0.0;
    MaxHalfBreadthAtStation(&value, x, 1);
    // The mesh-walk cut lies on mesh chords: y = (B/2) 4u(1 - u) along v = 0 has the chord
    // error (B/2) 8 du^2 / 8 = 0.0049 for du = 1/32.
    EXPECT_NEAR(value, h.Point(u, 0.0).y, 5e-3);
    EXPECT_LE(value, h.Point(u, 0.0).y);
    // v = 0 is the top (z = 0), v = 1 the keel (z = T): heights above the baseline.
    EXPECT_NEAR(EdgeHeightAtStation(1, x, kDraft), kDraft, 1e-4);
    EXPECT_NEAR(EdgeHalfBreadthAtStation(x), h.Point(u, 0.0).y, 1e-4);
    double deepX = 1.0;
    EXPECT_NEAR(DeepestMeshPoint(&deepX), kDraft, kFloat);
    // The waterline z = 0.3 T (between mesh lines) on the station: y from the closed form.
    EXPECT_NEAR(GridLinePointCoordinate(1, x, 2.0, 0.3 * kDraft, 0, 2), h.Point(u, 0.3).y, 1e-4);
}

TEST(FindWaterlineEnds, FindsTheEndsAndAnswersZeroWhenNothingIsCut) {
    design_fixtures::BuildWigleyDesign();
    double minX = 1.0, maxX = 1.0;
    // At depth z the ends lie where (1 - (2x/L)^2) vanishes: x = +-L/2 for every z < T.
    EXPECT_EQ(FindWaterlineEnds(kDraft / 2.0, &minX, &maxX, false), 1);
    EXPECT_NEAR(minX, -kLength / 2.0, kFloat);
    EXPECT_NEAR(maxX, kLength / 2.0, kFloat);

    EXPECT_EQ(FindWaterlineEnds(-1.0, &minX, &maxX, false), 0); // above the hull
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(maxX, 0.0);

    GetSurface(1)->use = 1; // a structure surface is skipped unless asked for
    EXPECT_EQ(FindWaterlineEnds(1.0, &minX, &maxX, false), 0);
    EXPECT_EQ(FindWaterlineEnds(1.0, &minX, &maxX, true), 1);
    GetSurface(1)->use = 0;

    TTrimEveryPoint trimEveryPoint;
    SetGeometryServices(&trimEveryPoint);
    minX = maxX = 1.0;
    EXPECT_EQ(FindWaterlineEnds(1.0, &minX, &maxX, false), 0);
    SetGeometryServices(nullptr);
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(maxX, 0.0);
}

TEST(DisplayExtents, MarkersWidenOnlyX) {
    design_fixtures::BuildWigleyDesign();
    DisplaySwitches().ShowGrid = 0;
    TMarker m;
    m.x = 80.0f;
    m.y = 40.0f;
    m.z = 30.0f;
    InsertMarker(m, 0);
    Point3D max, min;
    DisplayExtents(&max, &min);
    EXPECT_EQ(max.x, 80.0);
    EXPECT_EQ(max.y, kBeam); // the control net: B/2 f g with f = 2 on the middle row
    EXPECT_EQ(max.z, kDraft);
    DisplaySwitches().MarkersMode = 0;
    DisplayExtents(&max, &min);
    EXPECT_EQ(max.x, kLength / 2.0);
    DisplaySwitches().ShowGrid = 1;
    AddStationIfRoom(-70.0);
    AddButtockIfRoom(12.0);
    DisplayExtents(&max, &min);
    EXPECT_EQ(min.x, -70.0);
    EXPECT_EQ(max.y, 12.0);
}

TEST(BodyPlanSplit, PositionIsJustAftOfTheStation) {
    design_fixtures::ResetDesignModel();
    for (double x : {0.0, 6.0, 12.0}) {
        AddStationIfRoom(x);
    }
    SetBodyPlanSplitStation(3);
    EXPECT_EQ(GetBodyPlanSplitStation(), 3);
    EXPECT_DOUBLE_EQ(BodyPlanSplitPosition(), 11.999);
    SetBodyPlanSplitStation(8);
    EXPECT_EQ(GetBodyPlanSplitStation(), 8);
    EXPECT_DOUBLE_EQ(BodyPlanSplitPosition(), -0.001);
}
