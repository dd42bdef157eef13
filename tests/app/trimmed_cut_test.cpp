// The program's plane cuts through its trimming: the Wigley hull with a plate at x = 20, its
// forward face hidden, loses that face from every cut once trimming is on and rebuilt.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_list.h"
#include "tests/geometry/wigley_nets.h"
#include "trimming/boundary_loops.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_rebuild.h"

namespace {

class TrimmedCut : public testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        TControlRowArray net;
        hull = wigley::AddNetSurface(net, wigley::BuildNet4(wigley::THull{}, &net),
                                     surface_type::bSpline);
        TControlRowArray plateNet;
        SizeControlRowArray(plateNet, 1, 1);
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                TControlPoint& c = NetPoint(plateNet, i, j);
                InitControlPoint(c);
                c.x = 20.0;
                c.y = i == 0 ? -1.0 : 8.0;
                c.z = j == 0 ? -1.0 : 8.0;
            }
        }
        wigley::AddNetSurface(plateNet, TNetShape{1, 1, 2, 2, false}, surface_type::bSpline);
    }
    void TearDown() override { ShutDownProgram(); }

    TSurfaceTrim& HullTrim() { return *GetSurface(hull)->trim; }
    // Trimming on and rebuilt from a stored region that matches nothing (both faces shown),
    // then the forward face (x > 20) hidden.
    void TrimForwardFace() {
        TRegionRecord* region = nullptr;
        ASSERT_EQ(HullTrim().regionStore.regions.Append(&region), 1);
        region->visible = 1;
        SetSurfaceTrimmingMode(kTrimmingOn);
        MarkAllTrimmingDirty();
        EXPECT_EQ(RebuildAllSurfaceTrim(), 0);
        const int fore = LocateLoop(HullTrim().loopTable, 0.9, 0.5);
        ASSERT_NE(fore, 0);
        ASSERT_NE(fore, LocateLoop(HullTrim().loopTable, 0.5, 0.5));
        HullTrim().loopTable.loops.At(fore).visible = 0;
        HullTrim().gridDirty = 1;
    }
    static int HiddenSegments(const TCurve& c) {
        int n = 0;
        for (int i = 2; i <= c.count; ++i) {
            n += HasCurvePointFlag(CurvePointAt(c, i), curve_flag::trimmed) ? 1 : 0;
        }
        return n;
    }

    int hull = 0;
};

TEST_F(TrimmedCut, StationsForwardOfThePlateAreHidden) {
    TrimForwardFace();
    struct Case {
        const char* name;
        double x;
        bool hidden;
    };
    const Case cases[] = {{"x = 30", 30.0, true}, {"x = 10", 10.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurve station;
        CutSurfaceAtSection(hull, c.x, station);
        ASSERT_GE(station.count, 2);
        EXPECT_EQ(HiddenSegments(station), c.hidden ? station.count - 1 : 0);
        TCurve section;
        CutSurfaceForHullSection(hull, c.x, section, 0, 0.0);
        ASSERT_GE(section.count, 2);
        EXPECT_EQ(HiddenSegments(section), c.hidden ? section.count - 1 : 0);
    }
}

TEST_F(TrimmedCut, WaterlineGetsABoundaryPointAtThePlate) {
    TrimForwardFace();
    TCurve waterline;
    CutSurfaceAtWaterline(hull, 3.0, waterline);
    ASSERT_GE(waterline.count, 3);
    // The boundary point: the segments ending at it and after it are marked differently.
    int boundary = 0;
    for (int i = 2; i < waterline.count; ++i) {
        if (HasCurvePointFlag(CurvePointAt(waterline, i), curve_flag::trimmed) !=
            HasCurvePointFlag(CurvePointAt(waterline, i + 1), curve_flag::trimmed)) {
            EXPECT_EQ(boundary, 0) << "a second boundary at " << i;
            boundary = i;
        }
    }
    ASSERT_NE(boundary, 0);
    const double meshStep = 100.0 / SurfaceMeshResolution();
    EXPECT_NEAR(CurvePointAt(waterline, boundary).x, 20.0, meshStep);
    // Every segment aft of the boundary is drawn and every one forward of it hidden.
    for (int i = 2; i <= waterline.count; ++i) {
        const double mid = (CurvePointAt(waterline, i - 1).x + CurvePointAt(waterline, i).x) / 2;
        EXPECT_EQ(HasCurvePointFlag(CurvePointAt(waterline, i), curve_flag::trimmed), mid > 20.0)
            << i;
    }
}

TEST_F(TrimmedCut, WithTrimmingOffNothingIsHidden) {
    TrimForwardFace();
    SetSurfaceTrimmingMode(kTrimmingOff);
    TCurve station;
    CutSurfaceAtSection(hull, 30.0, station);
    ASSERT_GE(station.count, 2);
    EXPECT_EQ(HiddenSegments(station), 0);
}

} // namespace
