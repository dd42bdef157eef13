// The program's plane cuts through its trimming: a version-604 design file holding the Wigley
// hull and a plate at x = 20, the hull's forward region stored hidden, is read, trimming is
// switched on and rebuilt, and the forward face drops out of every cut of the hull.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "design/byte_stream.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_list.h"
#include "tests/trimming/trimmed_design_fixture.h"
#include "trimming/boundary_loops.h"
#include "trimming/trim_block.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_rebuild.h"

namespace {

using trimmed_design::HullBlock;
using trimmed_design::TrimmedFile;

class TrimmedCut : public testing::Test {
protected:
    void SetUp() override { StartProgram(); }
    void TearDown() override { ShutDownProgram(); }

    static void ReadAndTrim(const design_file_fixture::TDesignFile& file) {
        ASSERT_NO_FATAL_FAILURE(trimmed_design::ReadTrimmedDesign(file));
    }
    static TSurfaceTrim& HullTrim() { return *GetSurface(1)->trim; }
    static int ForeFace() { return LocateLoop(HullTrim().loopTable, 0.9, 0.5); }
    static int HiddenSegments(const TCurve& c) {
        int n = 0;
        for (int i = 2; i <= c.count; ++i) {
            n += HasCurvePointFlag(CurvePointAt(c, i), curve_flag::trimmed) ? 1 : 0;
        }
        return n;
    }
};

TEST_F(TrimmedCut, StoredHiddenRegionHidesTheForwardFaceFromTheCuts) {
    ReadAndTrim(TrimmedFile(HullBlock(1, 0)));
    const int aft = LocateLoop(HullTrim().loopTable, 0.5, 0.5);
    ASSERT_NE(ForeFace(), 0);
    ASSERT_NE(aft, ForeFace());
    EXPECT_EQ(HullTrim().loopTable.loops.At(ForeFace()).visible, 0);
    EXPECT_EQ(HullTrim().loopTable.loops.At(aft).visible, 1);

    struct Case {
        const char* name;
        double x;
        bool hidden;
    };
    const Case cases[] = {{"x = 30", 30.0, true}, {"x = 10", 10.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCurve station;
        CutSurfaceAtSection(1, c.x, station);
        ASSERT_GE(station.count, 2);
        EXPECT_EQ(HiddenSegments(station), c.hidden ? station.count - 1 : 0);
        TCurve section;
        CutSurfaceForHullSection(1, c.x, section, 0, 0.0);
        ASSERT_GE(section.count, 2);
        EXPECT_EQ(HiddenSegments(section), c.hidden ? section.count - 1 : 0);
    }

    // A waterline gets one boundary point, at the plate within the mesh step; the segments aft
    // of it are drawn and those forward of it hidden.
    TCurve waterline;
    CutSurfaceAtWaterline(1, 3.0, waterline);
    ASSERT_GE(waterline.count, 3);
    int boundary = 0;
    for (int i = 2; i < waterline.count; ++i) {
        if (HasCurvePointFlag(CurvePointAt(waterline, i), curve_flag::trimmed) !=
            HasCurvePointFlag(CurvePointAt(waterline, i + 1), curve_flag::trimmed)) {
            EXPECT_EQ(boundary, 0) << "a second boundary at " << i;
            boundary = i;
        }
    }
    ASSERT_NE(boundary, 0);
    EXPECT_NEAR(CurvePointAt(waterline, boundary).x, 20.0, 100.0 / SurfaceMeshResolution());
    for (int i = 2; i <= waterline.count; ++i) {
        const double mid = (CurvePointAt(waterline, i - 1).x + CurvePointAt(waterline, i).x) / 2;
        EXPECT_EQ(HasCurvePointFlag(CurvePointAt(waterline, i), curve_flag::trimmed), mid > 20.0)
            << i;
    }

    // With trimming off nothing is hidden.
    SetSurfaceTrimmingMode(kTrimmingOff);
    TCurve station;
    CutSurfaceAtSection(1, 30.0, station);
    EXPECT_EQ(HiddenSegments(station), 0);
}

// The forward face shown again and its block written: read back, it stays shown.
TEST_F(TrimmedCut, FaceMadeVisibleComesBackVisible) {
    ReadAndTrim(TrimmedFile(HullBlock(1, 0)));
    ASSERT_NE(ForeFace(), 0);
    HullTrim().loopTable.loops.At(ForeFace()).visible = 1;
    TByteWriter writer;
    WriteTrimBlock(HullTrim(), writer);

    ReadAndTrim(TrimmedFile(writer.Bytes()));
    ASSERT_NE(ForeFace(), 0);
    EXPECT_EQ(HullTrim().loopTable.loops.At(ForeFace()).visible, 1);
    TCurve station;
    CutSurfaceAtSection(1, 30.0, station);
    ASSERT_GE(station.count, 2);
    EXPECT_EQ(HiddenSegments(station), 0);
}

} // namespace
