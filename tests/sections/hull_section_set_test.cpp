/*
 * Tests the set of hull sections: filling it from a design, adding, deleting and sorting its
 * entries, finding keel points between them, and editing the margin line points. Generated
 * sections are checked against the Wigley hull, whose breadth and area follow from a formula at
 * any x. The set, the design and the services are global, so the fixture sets them up before each
 * test and resets them after it. Tests of the bookkeeping alone write made-up values straight into
 * the slots.
 */
#include "sections/hull_section_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_services.h"
#include "design/zero_point.h"
#include "foundation/tolerance.h"
#include "geometry/curve_ops.h"
#include "sections/hull_section_cut.h"
#include "sections/section_modules.h"
#include "sections/section_pieces.h"
#include "sections/section_services.h"
#include "tests/design/design_file_fixture.h"
#include "tests/design/design_fixtures.h"
#include "trimming/trim_block.h"

namespace {

using namespace design_fixtures;

// Records the progress calls instead of showing them. Opening overwrites the texts and the step
// count, while advances and closes add up over the object's life; steps starts at -1 so that a
// progress never opened differs from one of 0 steps.
struct TRecordingSectionServices final : TSectionServices {
    std::string title, message;
    int steps = -1, advances = 0, closes = 0;
    void OpenProgress(const std::string& t, const std::string& m, int n) override {
        title = t;
        message = m;
        steps = n;
    }
    void AdvanceProgress() override { ++advances; }
    void CloseProgress() override { ++closes; }
};

class HullSectionSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEqualityTolerance(1e-6);
        ResetSectionModules();
        BuildWigleyDesign();
        savedPrecision = GetSurfacePrecision();
        SetSurfacePrecision(4); // cuts traced exactly onto the surface
        // The services are held by pointer to a fixture member, so TearDown has to take them out
        // before the fixture goes.
        SetSectionServices(&progress);
    }
    void TearDown() override {
        SetSectionServices(nullptr);
        // A failed ASSERT leaves a test early, so its own design services, a local object, may
        // still be registered here.
        SetDesignServices(nullptr);
        SetSurfacePrecision(savedPrecision);
        ResetDesignModel();
        ResetSectionModules();
    }

    TRecordingSectionServices progress;
    int savedPrecision = 0;
};

// GenerateHullSections(21) on the Wigley hull (AP -50, FP 50): 21 sections at -50 .. 50. The
// 19 inner ones are closed from the starboard deck edge, symmetric, on their planes, of area
// B (2T/3) (1 - (2x/L)^2); the ends, where the hull has full draught and no breadth, are the
// stem and stern lines from the deck (z 0) to the keel (z T) on the centre plane.
void ExpectTwentyOneWigleySections(const TRecordingSectionServices& progress) {
    ASSERT_NEAR(DesignSize(), kLength, 1e-9);
    const THullSectionsMade made = GenerateHullSections(21);
    EXPECT_EQ(made.stored, 21);
    EXPECT_TRUE(made.allComplete);
    ASSERT_EQ(HullSectionCount(), 21);
    EXPECT_EQ(StationCount(), 21);
    EXPECT_EQ(progress.title, "Calculating hull shape. Please wait.");
    EXPECT_EQ(progress.message, progress.title);
    // The progress has two steps more than the sections asked for, 21 + 2 = 23, and each step must
    // be advanced through.
    EXPECT_EQ(progress.steps, 23);
    EXPECT_EQ(progress.advances, 23);
    EXPECT_EQ(progress.closes, 1);
    for (int i : {1, 21}) {
        const double x = i == 1 ? -kLength / 2.0 : kLength / 2.0;
        SCOPED_TRACE(x);
        EXPECT_EQ(HullSectionPosition(i), float(x));
        const TCurve& c = HullSectionCurve(i);
        EXPECT_TRUE(IsCentrePlaneSection(c));
        // The end section goes down the centre plane and back up the same line, so it encloses
        // exactly nothing.
        EXPECT_EQ(SignedSectionArea(c), 0.0);
        ASSERT_EQ(c.count, 3);
        const double z[3] = {0.0, kDraft, 0.0};
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(CurvePointAt(c, k).x, float(x));
            EXPECT_NEAR(CurvePointAt(c, k).z, z[k - 1], 1e-6);
        }
    }
    for (int i = 2; i <= 20; ++i) {
        // Sections are 5 apart: i = 2 lies at -45, i = 11 at 0 and i = 20 at 45.
        const double x = -50.0 + 5.0 * (i - 1);
        SCOPED_TRACE(x);
        EXPECT_EQ(HullSectionPosition(i), float(x));
        EXPECT_NEAR(StationPosition(i), x, 1e-9);
        const TCurve& c = HullSectionCurve(i);
        ASSERT_GT(c.count, 10);
        EXPECT_FALSE(IsCentrePlaneSection(c));
        EXPECT_TRUE(IsCurveClosed(c));
        // At x = 40, for example, the factor is 1 - 4 * 1600 / 10000 = 0.36 of the half-breadth
        // amidships.
        const double deckHalf = kBeam / 2.0 * (1.0 - 4.0 * x * x / (kLength * kLength));
        EXPECT_NEAR(CurvePointAt(c, 1).y, deckHalf, 1e-5); // starboard deck edge
        EXPECT_NEAR(CurvePointAt(c, 1).z, 0.0, 1e-5);
        for (int k = 1; k <= c.count; ++k) {
            const TCurvePoint& p = CurvePointAt(c, k);
            ASSERT_NEAR(p.x, x, 1e-7 * kLength);
            double nearest = 1e9;
            // The mirror image of p is (-y, z), so the distance from q to it is hypot(q.y + p.y,
            // q.z - p.z). Every point is tried, since the order of the points on the other side is
            // not relied on.
            for (int m = 1; m <= c.count; ++m) {
                const TCurvePoint& q = CurvePointAt(c, m);
                nearest = std::min(nearest, double(std::hypot(q.y + p.y, q.z - p.z)));
            }
            ASSERT_LE(nearest, 1e-6) << k; // its mirror image is a point of the section
        }
        const double a = 2.0 * x / kLength;
        const double area = kBeam * 2.0 * kDraft / 3.0 * (1.0 - a * a);
        // The outline is a polygon whose chords cut the curved sides, so the area is held only to
        // half a percent, while the points themselves are held much closer.
        EXPECT_NEAR(SignedSectionArea(c), area, 0.005 * area);
    }
}

TEST_F(HullSectionSetTest, WigleyHullGivesTwentyOneSectionsEndsIncluded) {
    ExpectTwentyOneWigleySections(progress);
}

// The same hull in two and in six bonded patches: the pieces of each half join into one outline.
TEST_F(HullSectionSetTest, PatchedWigleyHullsGiveTheSameSections) {
    for (auto build : {BuildWigleyTwoPatchDesign, BuildWigleySixPatchDesign}) {
        build();
        SetSurfacePrecision(4);
        // Empties the set, so that sections of the previous hull cannot pass for those of this
        // one.
        SetUpHullSectionSet();
        // The counters add up, so a second pass would otherwise see 46 advances. Assigning to the
        // member keeps its address, and the registered pointer stays valid.
        progress = TRecordingSectionServices();
        ExpectTwentyOneWigleySections(progress);
    }
}

// The reader's trimming blocks go to the trimming library, as in the program.
struct TTrimBlockReader final : TDesignServices {
    // The leading :: is needed: without it the name would find this member function, which would
    // call itself without end.
    bool ReadTrimBlock(TByteReader& reader, TRegionStore* store) override {
        return ::ReadTrimBlock(reader, store);
    }
};

TEST_F(HullSectionSetTest, WigleyHullReadFromADesignFile) {
    TTrimBlockReader reader;
    SetDesignServices(&reader);
    // Drops the hull built by the fixture, so the sections can come only from the design read
    // below.
    ResetDesignModel();
    const std::vector<std::uint8_t> bytes =
        design_file_fixture::Build(design_file_fixture::WigleyFile(false));
    TDesignImage image;
    TDesignFileError error;
    ASSERT_EQ(ParseDesignImage(bytes.data(), bytes.size(), false, &image, &error), kDesignFileOk);
    std::int32_t first = 0, second = 0;
    ASSERT_EQ(ApplyDesignImage(image, {}, "wigley.tld", &first, &second), 1);
    // The reader is a local object, so it is taken out once the design has been applied.
    SetDesignServices(nullptr);
    SetSurfacePrecision(4);
    ExpectTwentyOneWigleySections(progress);
}

TEST_F(HullSectionSetTest, PositionsRunFromApToFp) {
    struct Case {
        const char* name;
        double ap, fp;
        int n;
        int stored;
        double first, last;
    };
    // With AP -75 and FP 75, 7 stations are 150 / 6 = 25 apart; those at -75 and 75 miss the hull,
    // which leaves 5 from -50 to 50. With the perpendiculars swapped the stored positions still
    // ascend. A single section is placed at AP, not midway.
    const Case cases[] = {
        {"forward perpendicular aft", 50.0, -50.0, 5, 5, -50.0, 50.0},
        {"the end stations beyond the hull", -75.0, 75.0, 7, 5, -50.0, 50.0},
        {"one section at AP", -25.0, 40.0, 1, 1, -25.0, -25.0},
        {"none", -25.0, 25.0, 0, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitDesignGrid();
        SetFrameOfReference(c.ap, 0.0, 0.0, c.fp, kDraft);
        progress = TRecordingSectionServices();
        EXPECT_EQ(GenerateHullSections(c.n).stored, c.stored);
        ASSERT_EQ(HullSectionCount(), c.stored);
        // Steps follow the number asked for, not the number stored: 7 stations give 9 steps
        // although only 5 sections are kept.
        EXPECT_EQ(progress.steps, c.n + 2);
        EXPECT_EQ(progress.advances, c.n + 2);
        EXPECT_EQ(progress.closes, 1);
        if (c.stored > 0) {
            EXPECT_EQ(HullSectionPosition(1), float(c.first));
            EXPECT_EQ(HullSectionPosition(c.stored), float(c.last));
        }
        for (int i = 2; i <= c.stored; ++i) {
            // Strictly ascending, so no position occurs twice.
            EXPECT_LT(HullSectionPosition(i - 1), HullSectionPosition(i));
            EXPECT_EQ(CurvePointAt(HullSectionCurve(i), 1).x, HullSectionPosition(i));
        }
    }
}

TEST_F(HullSectionSetTest, AddStoresOnlyCompleteSectionsOfPositiveArea) {
    std::int32_t status = -1;
    HullSectionSet().count = 0;
    EXPECT_EQ(AddHullSection(60.0, 0, &status), 0); // beyond the bow
    // Status tells whether the cut was complete, not whether anything was stored: a plane that
    // misses the hull is a complete cut without a section.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(HullSectionCount(), 0);
    EXPECT_EQ(AddHullSection(10.0, 0, &status), 1);
    EXPECT_EQ(HullSectionCount(), 1);
    EXPECT_NEAR(SectionAreaAt(10.0, 0), SignedSectionArea(HullSectionCurve(1)), 1e-12);
    // Only the count is raised and the slots stay as they are, which is enough to make the set
    // look full.
    HullSectionSet().count = kMaxHullSections;
    EXPECT_EQ(AddHullSection(10.0, 0, &status), 0); // the 201st
    EXPECT_EQ(HullSectionCount(), kMaxHullSections);
}

// The plane meets the Wigley hull on the centre plane only at its ends, from the deck to the
// keel; inside it has breadth, beyond it nothing.
TEST_F(HullSectionSetTest, CentrePlaneCutOnlyWhereTheHullHasNoBreadth) {
    // At x = 49 the breadth is only 1 - 0.98^2 = 0.0396 of that amidships, yet this still counts
    // as breadth and gives no centre plane cut.
    const struct {
        double x;
        bool found;
    } kCases[] = {{-50.0, true}, {50.0, true}, {10.0, false}, {49.0, false}, {60.0, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.x);
        TCurvePoint top{}, bottom{};
        ASSERT_EQ(CentrePlaneCutAt(c.x, HullSectionCutSettings(), &top, &bottom), c.found);
        if (c.found) {
            EXPECT_EQ(top.y, 0.0f);
            EXPECT_EQ(bottom.y, 0.0f);
            EXPECT_NEAR(top.z, 0.0, 1e-6);
            EXPECT_NEAR(bottom.z, kDraft, 1e-6);
        }
    }
}

// 60 symmetrical surfaces give 120 pieces at one station, more than the 100 the list holds.
TEST_F(HullSectionSetTest, CutOfMoreThanAHundredPiecesIsNotStored) {
    // The fixture's hull is surface 1, so the loop starts at 2 and adds 59 copies.
    for (int k = 2; k <= 60; ++k) {
        AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "copy");
    }
    ASSERT_EQ(SurfaceCount(), 60);
    SetSurfacePrecision(0); // coarse meshes: short pieces keep the joining of 100 quick
    HullSectionSet().count = 0;
    std::int32_t status = -1;
    EXPECT_EQ(AddHullSection(0.0, 0, &status), 0);
    // Too many pieces make the cut incomplete, unlike the plane beyond the bow, which stores
    // nothing either but reports status 1.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(HullSectionCount(), 0);
}

TEST_F(HullSectionSetTest, CountBuckets) {
    // The capacity is the smallest of 25, 50, 100 and 200 that holds n: 26 needs 50 and 101 needs
    // 200. A count of 0 still gets 25, and 250 is cut down to 200 for both values.
    const struct {
        int n, count, capacity;
    } cases[] = {{0, 0, 25},      {25, 25, 25},    {26, 26, 50},   {51, 51, 100},
                 {100, 100, 100}, {101, 101, 200}, {250, 200, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        SetHullSectionCountBucket(c.n);
        EXPECT_EQ(HullSectionCount(), c.count);
        EXPECT_EQ(HullSectionCapacity(), c.capacity);
    }
}

// Three hand-made sections whose lowest points are (0, 1, 5), (10, 3, 7) and (20, 0, 4).
TEST_F(HullSectionSetTest, KeelPointInterpolatesBetweenBracketingSections) {
    THullSectionSet& s = HullSectionSet();
    const double lows[3][3] = {{0, 1, 5}, {10, 3, 7}, {20, 0, 4}};
    s.count = 3;
    for (int i = 1; i <= 3; ++i) {
        const double x = lows[i - 1][0];
        s.position[i - 1] = float(x);
        TCurve& c = s.sectionCurves.At(i);
        SetupCurve(c, 3, 0, 0, 0);
        // z grows downwards, so the second point, with z of 4 to 7 against 0 and 1, is the lowest
        // of each section.
        MakeCurvePoint(&CurvePointAt(c, 1), x, 2, 0);
        MakeCurvePoint(&CurvePointAt(c, 2), x, lows[i - 1][1], lows[i - 1][2]);
        MakeCurvePoint(&CurvePointAt(c, 3), x, -2, 1);
    }
    // At x = 5, halfway between the first two sections, y = (1 + 3) / 2 = 2 and z = (5 + 7) / 2 =
    // 6; at 15, y = 1.5 and z = 5.5. The ends 0 and 20 are still inside the range.
    const struct {
        double x;
        bool found;
        Point3D p;
    } cases[] = {{5, true, {5, 2, 6}},       {0, true, {0, 1, 5}},   {10, true, {10, 3, 7}},
                 {15, true, {15, 1.5, 5.5}}, {20, true, {20, 0, 4}}, {-1, false, {0, 0, 0}},
                 {21, false, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        // Starting from 9 shows that a position outside the range sets the point to zero rather
        // than leaving it alone.
        Point3D p{9, 9, 9};
        EXPECT_EQ(KeelPointAt(c.x, &p), c.found);
        EXPECT_NEAR(p.x, c.p.x, 1e-12);
        EXPECT_NEAR(p.y, c.p.y, 1e-12);
        EXPECT_NEAR(p.z, c.p.z, 1e-12);
    }
    ClearCurve(s.sectionCurves.At(2));
    Point3D p;
    EXPECT_FALSE(KeelPointAt(5, &p)); // an emptied bracketing section
    // One section gives no pair to interpolate between, so even its own position 0 finds nothing.
    s.count = 1;
    EXPECT_FALSE(KeelPointAt(0, &p));
}

TEST_F(HullSectionSetTest, DeleteMovesLaterSlotsDown) {
    THullSectionSet& s = HullSectionSet();
    s.count = 3;
    for (int i = 1; i <= 3; ++i) {
        s.position[i - 1] = float(i);
        s.topZ[i - 1] = 10.0 * i;
        // Curve i gets i points, so its count tells later which slot it came from.
        SetupCurve(s.sectionCurves.At(i), i, 0, 0, 0);
    }
    // Slots are counted from 1; a number outside 1 to 3 must change nothing.
    for (int outside : {0, 4, -3}) {
        DeleteHullSection(outside);
        EXPECT_EQ(HullSectionCount(), 3);
    }
    DeleteHullSection(2);
    ASSERT_EQ(HullSectionCount(), 2);
    EXPECT_EQ(HullSectionPosition(2), 3.0f);
    EXPECT_EQ(HullSectionCurve(2).count, 3);
    // The last slot, vacated by the move, is emptied and does not keep a second copy of section 3.
    EXPECT_EQ(HullSectionPosition(3), 0.0f);
    EXPECT_EQ(HullSectionCurve(3).count, 0);
    EXPECT_EQ(HullSectionTopZ(2), 20.0); // top and bottom z stay in their slots
}

TEST_F(HullSectionSetTest, SortMovesCurvesWithTheirPositions) {
    THullSectionSet& s = HullSectionSet();
    s.count = 3;
    const float positions[3] = {5, -1, 2};
    for (int i = 1; i <= 3; ++i) {
        s.position[i - 1] = positions[i - 1];
        // The fixed distance of 100 shows after sorting whether each stage position travelled with
        // its section position.
        s.stagePosition[i - 1] = positions[i - 1] + 100;
        s.bottomZ[i - 1] = i;
        SetupCurve(s.immersedCurves.At(i), i, 0, 0, 0);
    }
    SortHullSections();
    // Positions 5, -1, 2 belong to curves of 1, 2 and 3 points; in the order -1, 2, 5 the counts
    // read 2, 3, 1.
    const int counts[3] = {2, 3, 1};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(HullImmersedCurve(i).count, counts[i - 1]);
        EXPECT_EQ(HullSectionStagePosition(i), HullSectionPosition(i) + 100);
        // The bottom z is not sorted along: slot i still holds i.
        EXPECT_EQ(HullSectionBottomZ(i), i);
    }
    EXPECT_EQ(HullSectionPosition(1), -1.0f);
}

TEST_F(HullSectionSetTest, MarginLineTableHoldsAtMostTwoHundredPoints) {
    // Deleting from an empty table must not take the count below 0.
    DeleteMarginLinePoint(1);
    EXPECT_EQ(PointTableCount(), 0);
    for (int i = 0; i < kMaxMarginLinePoints; ++i) {
        InsertMarginLinePoint(1);
    }
    EXPECT_EQ(PointTableCount(), kMaxMarginLinePoints);
    // The table is full, so this insert is dropped without pushing a point out.
    InsertMarginLinePoint(kMaxMarginLinePoints);
    EXPECT_EQ(PointTableCount(), kMaxMarginLinePoints);
    // The margin line and its mirror are kept at the length of the table, through inserts and
    // deletes alike.
    EXPECT_EQ(HullSectionSet().stageLines[section_line::marginLineMirror].count,
              kMaxMarginLinePoints);
    DeleteMarginLinePoint(3);
    EXPECT_EQ(PointTableCount(), kMaxMarginLinePoints - 1);
    EXPECT_EQ(HullSectionSet().stageLines[section_line::marginLine].count,
              kMaxMarginLinePoints - 1);
}

} // namespace
