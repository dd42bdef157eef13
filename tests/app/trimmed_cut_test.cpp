// The program's plane cuts through its trimming: a version-604 design file holding the Wigley
// hull and a plate at x = 20, the hull's forward region stored hidden, is read, trimming is
// switched on and rebuilt, and the forward face drops out of every cut of the hull.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/byte_stream.h"
#include "design/design_file.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_list.h"
#include "tests/design/design_file_fixture.h"
#include "trimming/boundary_loops.h"
#include "trimming/trim_block.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_rebuild.h"

namespace {

namespace fx = design_file_fixture;

// The hull's two faces as the trimming stores them, by curve identifier: the edges -1 (v = 1),
// -2 (u = 0, aft), -3 (u = 1, forward), -4 (v = 0) and the plate's run (file surface 2) at
// u = 0.7; each piece with the curves meeting its ends.
std::vector<std::uint8_t> HullBlock(int aftVisible, int foreVisible) {
    return fx::KindFourBlock({{aftVisible, 1, 4}, {foreVisible, 5, 4}}, {1, 2, 3, 4, 5, 6, 7, 8},
                             {{-2, -4, -1, 0, 0},
                              {-1, -2, 2, 0, 0},
                              {-4, -2, 2, 0, 0},
                              {2, -4, -1, 0, 0},
                              {-3, -4, -1, 0, 0},
                              {-1, -3, 2, 0, 0},
                              {-4, -3, 2, 0, 0},
                              {2, -4, -1, 0, 0}});
}

fx::TDesignFile TrimmedFile(const std::vector<std::uint8_t>& hullBlock) {
    fx::TDesignFile f = fx::WigleyFile(false);
    f.version = 604;
    f.surfaces[0].trimBlock = hullBlock;
    fx::TSurfaceFile plate;
    plate.name = "Plate";
    plate.id = 8;
    plate.maxRow = plate.maxCol = 1;
    plate.uOrder = plate.vOrder = 2;
    for (const double y : {-1.0, 8.0}) {
        for (const double z : {-1.0, 8.0}) {
            plate.net.push_back(fx::TPoint{20.0, y, z});
        }
    }
    f.surfaces.push_back(plate);
    return f;
}

class TrimmedCut : public testing::Test {
protected:
    void SetUp() override { StartProgram(); }
    void TearDown() override { ShutDownProgram(); }

    // Reads the file into an empty design, switches trimming on and rebuilds it.
    void ReadAndTrim(const fx::TDesignFile& file) {
        design_fixtures::ResetDesignModel();
        const std::vector<std::uint8_t> bytes = fx::Build(file);
        const std::string path = testing::TempDir() + "trimmed.tld";
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        ASSERT_EQ(ReadDesign(path, {}), 1);
        ASSERT_EQ(SurfaceCount(), 2);
        SetSurfaceTrimmingMode(kTrimmingOn);
        MarkAllTrimmingDirty();
        EXPECT_EQ(RebuildAllSurfaceTrim(), 0);
        EXPECT_EQ(HullTrim().rebuild, 0u);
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
