/*
 * Reads hydrostatic blocks from prepared files and checks that a good block replaces the hull
 * sections, their lines and the down-flooding points, while a refused one leaves them as they
 * were. The fixture points the global design file object at one of the files and starts reading
 * behind its first 8 bytes. Other tests cover the loading condition handed to the installed
 * services, the down-flooding records written and read singly, and the call without a file, which
 * places sections on the design's hull instead.
 */
#include "sections/hydrostatic_block.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design/design_opening.h"
#include "foundation/file.h"
#include "foundation/tolerance.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/section_services.h"
#include "tests/design/design_fixtures.h"

namespace {

const std::string kData = CORVALIND_SECTIONS_TEST_DATA;
constexpr std::uint32_t kOffset = 8; // the blocks follow 8 bytes of a stand-in design
const std::string kLongName = "Forward vent pipe 12";

std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HydrostaticBlock : public ::testing::Test {
protected:
    void SetUp() override { ResetSectionModules(); }
    void TearDown() override {
        // The services may be a local object of a test that has already ended, so the pointer is
        // dropped first.
        SetSectionServices(nullptr);
        ResetSectionModules();
        DesignFileObject().Reset();
    }

    // Returns 1 when the block was taken and 0 when it was refused. The fourth argument, 1, asks
    // for a read from the file.
    int Read(const std::string& name, int tankModel = 0) {
        DesignFileObject().Reset();
        DesignFileObject().SetFullPath(kData + "/" + name);
        return ReadHydrostaticBlock(kOffset, Point3D{0, 0, 0}, 1, tankModel);
    }

    // A set of one section at x = 7 and a down-flooding point, for the refusals to keep.
    void FillSet() {
        THullSectionSet& s = HullSectionSet();
        SetHullSectionCountBucket(1);
        s.position[0] = 7.0f;
        TCurvePoint p;
        // MakeCurvePoint also fills p, which the next line appends to the deck edge.
        AppendCurvePointValue(MakeCurvePoint(&p, 7, 1, 2), s.sectionCurves.At(1));
        AppendCurvePointValue(p, s.lines[section_line::deckEdge]);
        InsertDownFloodingPoint(1);
    }
    void ExpectSetKept() {
        EXPECT_EQ(HullSectionCount(), 1);
        EXPECT_EQ(HullSectionPosition(1), 7.0f);
        EXPECT_EQ(HullSectionCurve(1).count, 1);
        EXPECT_EQ(HullSectionSet().lines[section_line::deckEdge].count, 1);
        EXPECT_EQ(DownFloodingPointCount(), 1);
        EXPECT_EQ(DownFloodRecordAt(0).name, "DF point");
    }
};

// The fixture's sections i = 1..3 at x = 10 (i - 2) with points (x, j, j / 2 + i); lines in
// block order k with points (5 j, k + 1, -j); points as the script writes them.
void ExpectThreeSections(double dx, bool longNames) {
    // dx is the shift expected along x; sections, lines and points must all have moved by it,
    // while y and z stay.
    ASSERT_EQ(HullSectionCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(HullSectionPosition(i), float(10.0 * (i - 2) + dx));
        const TCurve& c = HullSectionCurve(i);
        ASSERT_EQ(c.count, 4);
        for (int j = 0; j < 4; ++j) {
            EXPECT_FLOAT_EQ(CurvePointAt(c, j + 1).x, float(10.0 * (i - 2) + dx));
            EXPECT_FLOAT_EQ(CurvePointAt(c, j + 1).y, float(j));
            EXPECT_FLOAT_EQ(CurvePointAt(c, j + 1).z, float(j / 2.0 + i));
        }
    }
    // Maps the order of the lines in the block to their index in the set. The y of a line's points
    // is k + 1, so a line stored under the wrong index shows at once.
    const int order[4] = {section_line::marginLineMirror, section_line::marginLine,
                          section_line::deckEdgeMirror, section_line::deckEdge};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const TCurve& line = HullSectionSet().lines[order[k]];
        ASSERT_EQ(line.count, 3);
        EXPECT_FLOAT_EQ(CurvePointAt(line, 3).x, float(10.0 + dx));
        EXPECT_FLOAT_EQ(CurvePointAt(line, 3).y, float(k + 1));
    }
    ASSERT_EQ(DownFloodingPointCount(), 2);
    // The short record keeps 15 characters, which turns the name into "Forward vent pi".
    EXPECT_EQ(DownFloodRecordAt(0).name, longNames ? kLongName : kLongName.substr(0, 15));
    EXPECT_EQ(DownFloodRecordAt(1).name, "Aft hatch");
    EXPECT_DOUBLE_EQ(DownFloodRecordAt(0).position.x, 1.5 + dx);
    EXPECT_DOUBLE_EQ(DownFloodRecordAt(0).position.z, -3.0);
    EXPECT_DOUBLE_EQ(DownFloodRecordAt(1).position.x, -20.0 + dx);
    EXPECT_DOUBLE_EQ(DownFloodRecordAt(1).position.y, 4.0);
}

TEST_F(HydrostaticBlock, ReadsSectionsPointsAndLines) {
    ClearDownFloodingPoints();
    ASSERT_EQ(Read("three_sections_short_names.blk"), 1);
    EXPECT_EQ(HydrostaticBlockError(), 0);
    ExpectThreeSections(0.0, false);

    ClearDownFloodingPoints();
    ASSERT_EQ(Read("three_sections_long_names.blk"), 1);
    ExpectThreeSections(0.0, true);

    ClearDownFloodingPoints();
    // The shift is set through the returned reference and not through the call's own point
    // argument, which Read leaves at zero.
    ReadShift() = Point3D{2, 0, 0};
    ASSERT_EQ(Read("three_sections_long_names.blk"), 1);
    ExpectThreeSections(2.0, true);
}

TEST_F(HydrostaticBlock, EmptyBlockGivesAnEmptySet) {
    // The set is filled first, so the zeros below show that an empty block clears old sections and
    // lines and is not taken for a failed read.
    FillSet();
    ClearDownFloodingPoints();
    ASSERT_EQ(Read("empty.blk"), 1);
    EXPECT_EQ(HullSectionCount(), 0);
    EXPECT_EQ(HullSectionCurve(1).count, 0);
    EXPECT_EQ(HullSectionSet().lines[section_line::deckEdge].count, 0);
    EXPECT_EQ(DownFloodingPointCount(), 0);
}

TEST_F(HydrostaticBlock, RefusedBlocksChangeNothing) {
    struct Case {
        const char* file;
        int tankModel;
        int error;
    };
    // The empty block is good for a hull, as tested above, but refused with tankModel 1. The
    // loading condition is refused here because no readers are installed for it. An error of -1
    // means that the number is not checked.
    const Case cases[] = {{"too_many_sections.blk", 0, 13},
                          {"too_many_points.blk", 0, 13},
                          {"long_curve.blk", 0, 13},
                          {"loading_condition.blk", 0, 13},
                          {"empty.blk", 1, 13},
                          {"cut_in_half.blk", 0, 38},
                          {"missing.blk", 0, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        SetUpHullSectionSet();
        FillSet();
        // Each refusal shows a message, which takes the queued answer; none pending afterwards
        // proves that the message came up.
        platform::QueueMessageAnswer(1);
        EXPECT_EQ(Read(k.file, k.tankModel), 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_NE(platform::LastModalText().find(k.file), std::string::npos)
            << platform::LastModalText();
        if (k.error > 0) {
            EXPECT_EQ(HydrostaticBlockError(), k.error);
        }
        ExpectSetKept();
    }
}

// Readers that take one loading condition and remember the path it is given.
struct TConditionReaders final : TSectionServices {
    std::string path;
    bool applied = false;
    // Reporting readers as installed is what lets a block with a loading condition through.
    bool HydrostaticReadersInstalled() override { return true; }
    int StageBlockLoadingCondition(TFile&, int, const std::string& p, const Point3D&) override {
        path = p;
        return 0;
    }
    // Called once the block has been read, with the decision whether the staged data is to take
    // effect.
    void FinishStagedBlockData(bool apply) override { applied = apply; }
};

TEST_F(HydrostaticBlock, LoadingConditionNameKeepsOnlyItsFileName) {
    TConditionReaders readers;
    SetSectionServices(&readers);
    ASSERT_EQ(Read("loading_condition.blk"), 1);
    // The reader gets the folder of the block's file joined to the bare file name of the
    // condition.
    EXPECT_EQ(readers.path, kData + "/Full load.lcd");
    EXPECT_TRUE(readers.applied);
}

TEST_F(HydrostaticBlock, WritersReproduceTheRecords) {
    const std::string path = ::testing::TempDir() + "down_flood_records.bin";
    {
        TFile file(path);
        ASSERT_EQ(file.Open(1, 0, 0, 0, 0), 0);
        const TDownFloodFileRecord record{kLongName, 1.5f, 2.5f, -3.0f};
        EXPECT_EQ(WriteDownFloodRecord15(record, file), 0);
        EXPECT_EQ(WriteDownFloodRecord31(record, file), 0);
        // Closed before the comparison, so that all bytes written are in the file when it is read
        // back.
        ASSERT_EQ(file.Close(), 0);
    }
    EXPECT_EQ(Bytes(path), Bytes(kData + "/down_flood_records.bin"));

    TFile file(kData + "/down_flood_records.bin");
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    TDownFloodFileRecord a, b;
    // Records follow one another without a mark of their size, so they must be read in the order
    // written, the short one first.
    EXPECT_EQ(ReadDownFloodRecord15(&a, file), 0);
    EXPECT_EQ(ReadDownFloodRecord31(&b, file), 0);
    EXPECT_EQ(a.name, kLongName.substr(0, 15));
    EXPECT_EQ(b.name, kLongName);
    EXPECT_EQ(b.y, 2.5f);
    file.Close();
    std::remove(path.c_str());
}

TEST_F(HydrostaticBlock, NotFromFileRunsThePlacement) {
    SetEqualityTolerance(1e-6);
    InitSectionEngine();
    const int precision = GetSurfacePrecision();
    SetSurfacePrecision(4);
    design_fixtures::BuildWigleyDesign();
    SetFrameOfReference(-60, 0, 0, 60, design_fixtures::kDraft);
    // Without a file, the number of sections to place is the count already in the set.
    SetHullSectionCountBucket(25);
    EXPECT_EQ(ReadHydrostaticBlock(0, Point3D{0, 0, 0}, 0, 0), 1);
    EXPECT_EQ(HullSectionCount(), 25);
    // The first section lies at the end of the hull, -50, and not at AP, -60.
    EXPECT_EQ(HullSectionPosition(1), -50.0f);
    // Section 13 is the middle one of 25, where the hull has breadth.
    EXPECT_GT(HullSectionCurve(13).count, 3);
    // The precision is a global setting that outlives the test, so it is put back.
    SetSurfacePrecision(precision);
    design_fixtures::ResetDesignModel();
}

} // namespace
