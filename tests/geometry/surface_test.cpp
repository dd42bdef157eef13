// The surface record: the defaults of a new surface, contents that cannot be given, sizing the
// control net, edge codes and stringer definitions.
#include "geometry/surface.h"

#include <gtest/gtest.h>

#include "geometry/surface_list.h"

namespace {

class SurfaceRecord : public ::testing::Test {
protected:
    void SetUp() override { InitSurfaceModule(); }
    void TearDown() override { InitSurfaceModule(); }
};

// Every row 0..maxRow of the net and of screenPositions holds maxCol + 1 entries.
void ExpectCountsMatchStorage(const TSurface& s) {
    ASSERT_GE(s.net.Count(), s.maxRow + 1);
    ASSERT_GE(s.screenPositions.Count(), s.maxRow + 1);
    for (int i = 1; i <= s.maxRow + 1; ++i) {
        EXPECT_GE(s.net.At(i).Count(), s.maxCol + 1);
        EXPECT_GE(s.screenPositions.At(i).Count(), s.maxCol + 1);
    }
}

TEST_F(SurfaceRecord, NewSurfaceDefaults) {
    TSurface s;
    ASSERT_EQ(InitSurface(s), 1);
    EXPECT_EQ(s.maxRow, 15);
    EXPECT_EQ(s.maxCol, 15);
    ASSERT_EQ(s.net.Count(), 16);
    for (int i = 0; i <= 15; ++i) {
        ASSERT_EQ(NetRow(s.net, i).Count(), 16);
        for (int j = 0; j <= 15; ++j) {
            const TControlPoint& p = SurfaceNetPoint(s, i, j);
            EXPECT_TRUE(p.x == 0.0 && p.y == 0.0 && p.z == 0.0 && p.w == 0.0 && p.linkGroup == 0);
        }
    }
    ASSERT_EQ(s.screenPositions.Count(), 16);
    EXPECT_EQ(s.screenPositions.At(16).Count(), 16);
    EXPECT_EQ(s.uOrder, 5);
    EXPECT_EQ(s.vOrder, 5);
    EXPECT_EQ(s.name, " ");
    for (int dirty : {s.edgesDirty, s.sectionsDirty, s.buttocksDirty, s.waterlinesDirty,
                      s.diagonalsDirty, s.intersectionsDirty, s.stringersDirty, s.featureLinesDirty,
                      s.inclinedDirty, s.paramLinesDirty}) {
        EXPECT_EQ(dirty, 1);
    }
    for (const TEdgeBond& b : s.bonds) {
        EXPECT_EQ(b.partner, 0);
        EXPECT_EQ(b.partnerEdge, 4);
        EXPECT_EQ(b.bondValue, 0);
    }
    EXPECT_EQ(s.colour.red, 1);
    EXPECT_EQ(s.colour.green, 0x8ACE);
    EXPECT_EQ(s.colour.blue, 0x8ACE);
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(s.symmetrical, 1);
    EXPECT_EQ(s.splitDisplay, 1);
    EXPECT_EQ(s.lockState, 0);
    EXPECT_EQ(s.type, surface_type::bSpline);
    EXPECT_EQ(s.normalPositive, 0);
    EXPECT_EQ(s.changeFlag, 1);
    EXPECT_EQ(s.stringerCount, 0);
    EXPECT_EQ(s.intersectionCount, 0);
    EXPECT_NE(s.id, 0);
    EXPECT_EQ(s.uBasis, nullptr);
    EXPECT_EQ(s.vBasis, nullptr);

    // No curve storage until a curve is written; every curve reads as empty.
    for (const CurveArray* curves :
         {&s.sections, &s.buttocks, &s.waterlines, &s.diagonals, &s.diagonalsUnfolded,
          &s.intersections, &s.inclinedSections, &s.uLines, &s.vLines, &s.edges, &s.featureLines,
          &s.stringers}) {
        EXPECT_EQ(curves->Count(), 0);
        EXPECT_EQ(curves->Capacity(), 0);
    }
    EXPECT_EQ(s.sections.At(350).count, 0);
    EXPECT_EQ(CurveAtPosition(s.waterlines, 100).kind, curve_kind::none);

    // A writer makes the curve it reaches, and the curves before it, and keeps what it wrote.
    TCurve& station = SurfaceCurveSlot(s.sections, 12);
    SetupCurve(station, 3, 0, 0, 0);
    EXPECT_EQ(s.sections.Count(), 12);
    EXPECT_EQ(s.sections.At(12).count, 3);
    EXPECT_EQ(s.sections.At(11).count, 0);
    SetupCurve(SurfaceCurveSlotAtPosition(s.waterlines, 0), 2, 0, 0, 0);
    EXPECT_EQ(CurveAtPosition(s.waterlines, 0).count, 2);
    EXPECT_EQ(SurfaceCurveSlot(s.sections, 12).count, 3); // a made curve is not made again
    EXPECT_EQ(s.sections.Count(), 12);

    // Mesh rows 0..32 (the start resolution) of 33 default points, nothing cached.
    const int n = SurfaceMeshResolution();
    ASSERT_EQ(n, 32);
    EXPECT_EQ(s.mesh.Count(), 65);
    for (int i = 0; i <= n; ++i) {
        ASSERT_EQ(MeshRow(s, i).Count(), n + 1);
    }
    const TCurvePoint& p = MeshPoint(s, n, n);
    EXPECT_EQ(p.w, 1.0f);
    EXPECT_FALSE(HasCurvePointFlag(p, curve_flag::valid));
    EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::inRegion));

    ASSERT_NE(s.trim, nullptr);
    EXPECT_EQ(s.trim->owner, s.id);
    EXPECT_NE(s.trim->rebuild & kTrimRebuildRequested, 0u);
}

TEST_F(SurfaceRecord, ContentsThatCannotBeGivenLeaveNoneBehind) {
    TSurface s;
    TSurfaceMesh::FailNextAllocation(); // the mesh cannot be sized
    EXPECT_EQ(InitSurface(s), 0);
    EXPECT_EQ(s.trim, nullptr);
    for (const CurveArray* curves : {&s.sections, &s.buttocks, &s.waterlines, &s.stringers}) {
        EXPECT_EQ(curves->Count(), 0);
    }
}

TEST_F(SurfaceRecord, SetControlNetSizeKeepsWhatFits) {
    TSurface s;
    ASSERT_EQ(InitSurface(s), 1);
    for (int i = 0; i <= 15; ++i) {
        for (int j = 0; j <= 15; ++j) {
            SurfaceNetPoint(s, i, j).x = 100.0 * i + j;
            ScreenPosition(s, i, j).first = 100 * i + j;
        }
    }
    ASSERT_EQ(SetControlNetSize(s, 3, 2), 1);
    EXPECT_EQ(s.maxRow, 3);
    EXPECT_EQ(s.maxCol, 2);
    ASSERT_EQ(s.net.Count(), 4);
    ASSERT_EQ(s.screenPositions.Count(), 4);
    for (int i = 0; i <= 3; ++i) {
        ASSERT_EQ(NetRow(s.net, i).Count(), 3);
        ASSERT_EQ(s.screenPositions.At(i + 1).Count(), 3);
        for (int j = 0; j <= 2; ++j) {
            EXPECT_EQ(SurfaceNetPoint(s, i, j).x, 100.0 * i + j);
            EXPECT_EQ(ScreenPosition(s, i, j).first, 100 * i + j);
        }
    }

    // Growing again keeps the 4 x 3 block and adds zero points.
    ASSERT_EQ(SetControlNetSize(s, 5, 4), 1);
    EXPECT_EQ(SurfaceNetPoint(s, 3, 2).x, 302.0);
    EXPECT_EQ(SurfaceNetPoint(s, 3, 4).x, 0.0);
    EXPECT_EQ(SurfaceNetPoint(s, 5, 0).x, 0.0);
    EXPECT_EQ(ScreenPosition(s, 5, 4).first, 0);
}

TEST_F(SurfaceRecord, EmptyingTheNetKeepsItsLastIndices) {
    TSurface s;
    ASSERT_EQ(InitSurface(s), 1);
    ASSERT_EQ(SetControlNetSize(s, -1, -1), 1);
    EXPECT_EQ(s.net.Count(), 0);
    EXPECT_EQ(s.screenPositions.Count(), 0);
    EXPECT_EQ(s.maxRow, 15);
    EXPECT_EQ(s.maxCol, 15);
}

TEST_F(SurfaceRecord, NetSizesBeyondTheLimitsAreRefused) {
    struct Case {
        const char* name;
        int r, c;
    };
    const Case cases[] = {
        {"negative column with rows", 3, -1},
        {"row index above the limit", kMaxControlIndex + 1, 1},
        {"column index above the limit", 1, kMaxControlIndex + 1},
        {"too many points in all", 2000, 2000},
    };
    TSurface s;
    ASSERT_EQ(InitSurface(s), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SetControlNetSize(s, c.r, c.c), 0);
        EXPECT_EQ(s.maxRow, 15);
        EXPECT_EQ(s.maxCol, 15);
        EXPECT_EQ(s.net.Count(), 16);
        EXPECT_EQ(NetRow(s.net, 0).Count(), 16);
    }
}

TEST_F(SurfaceRecord, NetThatCannotGrowReportsOnlyWhatItHolds) {
    TSurface s;
    ASSERT_EQ(InitSurface(s), 1);
    TDynArray<TControlPoint>::FailNextAllocation(); // row 0 cannot take 20 points
    EXPECT_EQ(SetControlNetSize(s, 15, 19), 0);
    EXPECT_EQ(s.maxRow, 15);
    EXPECT_EQ(s.maxCol, 15);
    ExpectCountsMatchStorage(s);

    TDynArray<TControlPointRow>::FailNextAllocation(); // the net cannot take 40 rows
    EXPECT_EQ(SetControlNetSize(s, 39, 15), 0);
    ExpectCountsMatchStorage(s);
    EXPECT_LE(s.maxRow, 15);
}

TEST(EdgeCodeBase, FoldsReversedCodesAndRejectsTheRest) {
    const int expected[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    for (int code = 0; code <= 9; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(EdgeCodeBase(code), expected[code]);
    }
    EXPECT_EQ(EdgeCodeBase(-1), 4);
    EXPECT_EQ(EdgeCodeBase(-5), 4);
}

class Stringers : public SurfaceRecord {
protected:
    void SetUp() override {
        SurfaceRecord::SetUp();
        ASSERT_EQ(AddSurface(), 1);
    }
    // A definition of lastIndex + 1 points whose paramRow x is tag.
    static TRowPairRecord Definition(int lastIndex, double tag) {
        TRowPairRecord d;
        EXPECT_EQ(d.paramRow.SetCount(lastIndex + 1), 1);
        EXPECT_EQ(d.secondRow.SetCount(lastIndex + 1), 1);
        EXPECT_EQ(d.values.SetCount(lastIndex + 1), 1);
        for (int j = 1; j <= lastIndex + 1; ++j) {
            d.paramRow.At(j).x = tag;
        }
        d.lastIndex = lastIndex;
        d.order = 3;
        d.attributes.settings[0] = static_cast<int>(tag);
        return d;
    }
};

TEST_F(Stringers, LongDefinitionIsStoredWith25Points) {
    InsertStringer(1, Definition(30, 1.0), 0);
    ASSERT_EQ(GetSurface(1)->stringerCount, 1);
    TRowPairRecord d;
    GetStringer(1, 1, &d);
    EXPECT_EQ(d.lastIndex, 24);
    EXPECT_EQ(d.paramRow.Count(), 25);
    EXPECT_EQ(d.secondRow.Count(), 25);
    EXPECT_EQ(d.values.Count(), 25);
    EXPECT_EQ(d.paramRow.At(25).x, 1.0);
    EXPECT_EQ(d.order, 3);
    EXPECT_EQ(GetStringerSetting2(1, 1), 1);
}

TEST_F(Stringers, AtMost256AreStored) {
    for (int k = 1; k <= 257; ++k) {
        InsertStringer(1, Definition(2, k), 0);
    }
    EXPECT_EQ(GetSurface(1)->stringerCount, 256);
    EXPECT_EQ(GetSurface(1)->stringerDefs.Count(), 256);
    EXPECT_EQ(GetStringerSetting2(1, 256), 256);
}

TEST_F(Stringers, InsertMovesLaterDefinitionsUpAndDeleteMovesThemDown) {
    InsertStringer(1, Definition(2, 1.0), 0);
    InsertStringer(1, Definition(2, 2.0), 0);
    InsertStringer(1, Definition(2, 3.0), 1);
    const int order[] = {3, 1, 2};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(GetStringerSetting2(1, k), order[k - 1]);
    }
    DeleteStringer(1, 1);
    EXPECT_EQ(GetSurface(1)->stringerCount, 2);
    EXPECT_EQ(GetStringerSetting2(1, 1), 1);
    EXPECT_EQ(GetStringerSetting2(1, 2), 2);
}

TEST_F(Stringers, PositionsOutsideTheListGiveTheDefaultDefinition) {
    InsertStringer(1, Definition(2, 5.0), 0);
    for (int k : {0, 2}) {
        SCOPED_TRACE(k);
        TRowPairRecord d = Definition(3, 9.0);
        GetStringer(1, k, &d);
        EXPECT_EQ(d.lastIndex, 0);
        EXPECT_EQ(d.order, 4);
        const int settings[] = {0, 1, 0, 0, 0};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(d.attributes.settings[i], settings[i]);
        }
        EXPECT_EQ(d.attributes.real, 0.0);
        EXPECT_EQ(GetStringerSetting2(1, k), 0);
    }
}

} // namespace
