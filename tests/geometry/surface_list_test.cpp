// The surface list: the current surface, adding up to the limit, names, unique ids, deleting
// with bond renumbering, copying, bond repair, shared basis tables and the mesh precision.
#include "geometry/surface_list.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "geometry/cut_pieces.h"

namespace {

// The surface list and the cut pieces are shared by the whole module. Initialising before and
// after each test keeps surfaces, bonds and precision set in one test out of the next; the tests
// then write record fields directly to set up states quickly.
class SurfaceList : public ::testing::Test {
protected:
    void SetUp() override { InitSurfaceModule(); }
    void TearDown() override { InitSurfaceModule(); }

    // ASSERT in a helper leaves only the helper. After a failed addition the calling test goes on
    // with fewer surfaces than it asked for.
    static void AddSurfaces(int n) {
        for (int k = 0; k < n; ++k) {
            ASSERT_EQ(AddSurface(), 1);
        }
    }
    static std::string Name(int i) {
        std::string name;
        GetSurfaceName(i, &name);
        return name;
    }
    // Bonds edge ea of a to edge eb of b, both ways.
    static void Bond(int a, int ea, int b, int eb) {
        // Written straight into both records, so the pair agrees from the start and a test sees
        // only what deleting or repairing does to it.
        GetSurface(a)->bonds[ea] = TEdgeBond{static_cast<std::int16_t>(b), eb, 0};
        GetSurface(b)->bonds[eb] = TEdgeBond{static_cast<std::int16_t>(a), ea, 0};
    }
    // Checks one side of a bond, its partner and edge code. The bond value is not compared, and
    // the other side needs its own call.
    static void ExpectBond(int s, int e, int partner, int partnerEdge) {
        EXPECT_EQ(GetSurface(s)->bonds[e].partner, partner) << "surface " << s << " edge " << e;
        EXPECT_EQ(GetSurface(s)->bonds[e].partnerEdge, partnerEdge)
            << "surface " << s << " edge " << e;
    }
};

// The start values include the tracer's work list: 20 empty curves and none in use, even when
// a trace was left with pieces.
TEST_F(SurfaceList, StartValuesEmptyTheCutPieces) {
    TCurvePoint a, b;
    MakeCurvePoint(&a, 0.0, 0.0, 0.0);
    MakeCurvePoint(&b, 1.0, 0.0, 0.0);
    ASSERT_EQ(StartCutPiece(a, b, 0), 1);
    ASSERT_EQ(CutPieceCount(), 1);
    InitSurfaceModule();
    EXPECT_EQ(CutPieceCount(), 0);
    // Empty means no piece in use, not an empty container: all kMaxCutPieces entries stay
    // allocated, since CutPiece checks its number against the sized list.
    ASSERT_EQ(CutPieces().Count(), kMaxCutPieces);
    for (int k = 1; k <= kMaxCutPieces; ++k) {
        EXPECT_EQ(CutPiece(k).count, 0) << "piece " << k;
        EXPECT_EQ(CutPiece(k).kind, curve_kind::none) << "piece " << k;
    }
}

// A piece number outside the work list, or any before the module's start sized it, stops at
// the check.
TEST_F(SurfaceList, CutPieceOutsideTheWorkListStopsAtTheCheck) {
    // In this style the child process runs the test again from its start, fixture included. What
    // the statement does, such as shrinking the work list to 0, happens in the child and leaves
    // this process's list sized.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CutPiece(0), "CutPiece: check failed: .*a cut piece is 1..20");
    EXPECT_DEATH(CutPiece(kMaxCutPieces + 1), "CutPiece: check failed");
    EXPECT_DEATH(
        {
            CutPieces().SetSize(0); // the list as it is before InitSurfaceModule
            CutPiece(1);
        },
        "CutPiece: check failed: .*once InitSurfaceModule sized the work list");
}

TEST_F(SurfaceList, CurrentSurfaceOfAnEmptyListIsNone) {
    EXPECT_EQ(GetCurrentSurface(), 0);
    EXPECT_EQ(GetSurface(1), nullptr);
    EXPECT_EQ(IsValidSurfaceIndex(0), 0);
}

TEST_F(SurfaceList, CurrentSurfaceIsRevalidated) {
    AddSurfaces(3);
    EXPECT_EQ(GetCurrentSurface(), 3); // each new surface becomes current
    SetCurrentSurface(0);
    // 0 is stored as the current surface, so the call has to choose. Starting from the last
    // surface gives 3, which is visible and unlocked.
    EXPECT_EQ(GetCurrentSurface(), 3); // none stored: the last one

    // With 3 hidden and 2 locked, the search has to go down to 1. Being the stored current surface
    // does not protect 3.
    GetSurface(3)->visible = 0;
    GetSurface(2)->lockState = 1;
    EXPECT_EQ(GetCurrentSurface(), 1); // the last visible unlocked one

    GetSurface(1)->lockState = 2;
    SetCurrentSurface(0);
    // 3 is still hidden, yet it is returned: with surfaces in the list the call gives a surface
    // number, not 0, even if none may be edited. Callers cannot take the result as proof that the
    // surface is visible or unlocked.
    EXPECT_EQ(GetCurrentSurface(), 3); // none qualifies: the value chosen first stays
}

TEST_F(SurfaceList, HiddenAndLockedSurfacesCannotBecomeCurrent) {
    AddSurfaces(3);
    SetCurrentSurface(2);
    struct Case {
        const char* name;
        int visible, lockState;
    };
    const Case refused[] = {{"locked", 1, 1}, {"locked for good", 1, 2}, {"hidden", 0, 0}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        GetSurface(1)->visible = c.visible;
        GetSurface(1)->lockState = c.lockState;
        // A refused request leaves the stored surface alone, so 2 stays current; it does not fall
        // back to a search.
        SetCurrentSurface(1);
        EXPECT_EQ(GetCurrentSurface(), 2);
    }
    SetCurrentSurface(4); // not a surface
    EXPECT_EQ(GetCurrentSurface(), 2);
}

TEST_F(SurfaceList, NewSurfacesAreNamedByTheirPosition) {
    AddSurfaces(3);
    EXPECT_EQ(Name(1), "Surface 1");
    EXPECT_EQ(Name(3), "Surface 3");
    EXPECT_EQ(Name(4), "");
    EXPECT_EQ(GetSurface(3)->changeFlag, 1);
}

TEST_F(SurfaceList, AtMost400Surfaces) {
    AddSurfaces(kMaxSurfaces);
    // Moved off the last surface so that a refused addition that still changed the current surface
    // would show.
    SetCurrentSurface(7);
    EXPECT_EQ(AddSurface(), 0);
    EXPECT_EQ(SurfaceCount(), 400);
    EXPECT_EQ(TheSurfaceList().records.Count(), 400);
    EXPECT_EQ(GetCurrentSurface(), 7);
    EXPECT_EQ(Name(400), "Surface 400");
    // Reaching the limit is an ordinary refusal. It leaves the status at 0, unlike a failed
    // allocation, which sets it to 8.
    EXPECT_EQ(TheSurfaceList().status, 0);
}

TEST_F(SurfaceList, IdsStayUniqueUnderManyAdditions) {
    AddSurfaces(kMaxSurfaces);
    std::set<int> ids;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        const TSurface& s = *GetSurface(i);
        EXPECT_NE(s.id, 0);
        ids.insert(s.id);
        // The lookup gives back the surface's own position, which holds for all 400 only if no
        // earlier surface has the same id.
        EXPECT_EQ(FindSurfaceById(s.id), i);
        // The trim data refers to its surface by id, not by position, so both have to change
        // together whenever an id is drawn again.
        EXPECT_EQ(s.trim->owner, s.id);
    }
    EXPECT_EQ(ids.size(), 400u);
}

TEST_F(SurfaceList, EqualIdsAreDrawnAgain) {
    AddSurfaces(5);
    for (int i = 1; i <= 5; ++i) {
        GetSurface(i)->id = 77;
    }
    // 0 counts as no id, so this surface needs a new one although no other surface shares its
    // value.
    GetSurface(2)->id = 0;
    EXPECT_EQ(EnsureUniqueSurfaceIds(), 5);
    std::set<int> ids;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NE(GetSurface(i)->id, 0);
        ids.insert(GetSurface(i)->id);
        EXPECT_EQ(GetSurface(i)->trim->owner, GetSurface(i)->id);
    }
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(FindSurfaceById(GetSurface(1)->id), 1);
    // Finds the smallest positive number not in use: with ids 1 to 5 it would stop at 6. The
    // lookup reports an unknown id as -1, not 0.
    int unused = 1;
    while (ids.count(unused) != 0) {
        ++unused;
    }
    EXPECT_EQ(FindSurfaceById(static_cast<std::int16_t>(unused)), -1);
}

// Inside a batch the ids wait for its end; a batch that added nothing leaves them alone.
TEST_F(SurfaceList, AddBatchChecksTheIdsOnceAtItsEnd) {
    AddSurfaces(2);
    GetSurface(1)->id = 77;
    GetSurface(2)->id = 77;
    {
        const TSurfaceAddBatch empty;
    }
    EXPECT_EQ(GetSurface(2)->id, 77) << "nothing added: no check";
    {
        const TSurfaceAddBatch outer;
        {
            // The inner batch ends with a surface added, but that must not start the check while
            // an outer one is alive. The two ids of 77 serve as the sign: they stay equal until
            // the outer batch ends.
            const TSurfaceAddBatch inner;
            ASSERT_EQ(AddSurface(), 1);
        }
        ASSERT_EQ(AddSurface(), 1);
        EXPECT_EQ(GetSurface(1)->id, GetSurface(2)->id) << "the outer batch still lives";
    }
    std::set<int> ids;
    for (int i = 1; i <= 3; ++i) {
        ids.insert(GetSurface(i)->id);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(ids.count(0), 0u);
    // Without a batch every addition checks at once.
    GetSurface(3)->id = GetSurface(1)->id;
    ASSERT_EQ(AddSurface(), 1);
    EXPECT_NE(GetSurface(3)->id, GetSurface(1)->id);
}

// The last surface of the list is clamped and reset like every other one.
TEST_F(SurfaceList, OrdersAreClampedAndBSplineWeightsResetOnEverySurface) {
    AddSurfaces(2);
    for (int i = 1; i <= 2; ++i) {
        TSurface& s = *GetSurface(i);
        // The sizes are highest indices, so there are 3 rows and 4 columns. An order may not
        // exceed the number of points in its direction nor fall below 1: 5 becomes 3 and -2
        // becomes 1.
        ASSERT_EQ(SetControlNetSize(s, 2, 3), 1);
        s.uOrder = 5;
        s.vOrder = -2;
        SurfaceNetPoint(s, 1, 1).w = 0.5;
    }
    GetSurface(1)->type = surface_type::nurb;
    // The id check also puts orders and weights in range. Only surface 1 is a NURB by now, so its
    // 0.5 survives while the B-spline's weight goes back to 1.
    EnsureUniqueSurfaceIds();
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(GetSurface(i)->uOrder, 3);
        EXPECT_EQ(GetSurface(i)->vOrder, 1);
    }
    EXPECT_EQ(SurfaceNetPoint(*GetSurface(1), 1, 1).w, 0.5); // NURB keeps its weights
    EXPECT_EQ(SurfaceNetPoint(*GetSurface(2), 1, 1).w, 1.0);
    EXPECT_EQ(SurfaceNetPoint(*GetSurface(2), 0, 0).w, 1.0);
}

TEST_F(SurfaceList, DeleteRenumbersBondsAndRemovesThoseOfTheDeletedSurface) {
    AddSurfaces(4);
    Bond(4, edge_code::top, 3, edge_code::bottom);
    Bond(2, edge_code::left, 1, edge_code::right);
    Bond(2, edge_code::bottom, 3, edge_code::top);
    // Surfaces 3 and 4 become 2 and 3. The bond between them has to follow on both sides, while
    // the two edges that were bonded to the deleted surface, the right one of 1 and the top one of
    // old 3, are freed.
    DeleteSurface(2);
    ASSERT_EQ(SurfaceCount(), 3);
    EXPECT_EQ(Name(2), "Surface 3");
    EXPECT_EQ(Name(3), "Surface 4");
    ExpectBond(3, edge_code::top, 2, edge_code::bottom);
    ExpectBond(2, edge_code::bottom, 3, edge_code::top);
    ExpectBond(1, edge_code::right, 0, edge_code::none);
    ExpectBond(2, edge_code::top, 0, edge_code::none);
}

TEST_F(SurfaceList, DeleteKeepsTheCurrentSurfaceOnItsRecord) {
    AddSurfaces(4);
    SetCurrentSurface(4);
    DeleteSurface(2); // the current last surface moves down to 3, and no further
    // Compared by name because the number changes: the record called Surface 4 is now number 3.
    // Names are given at adding and do not follow the position.
    EXPECT_EQ(Name(GetCurrentSurface()), "Surface 4");

    DeleteSurface(3); // the current last one goes: the one before it takes over
    EXPECT_EQ(Name(GetCurrentSurface()), "Surface 3");
    EXPECT_EQ(SurfaceCount(), 2);
    EXPECT_EQ(TheSurfaceList().records.Count(), 2);
}

TEST_F(SurfaceList, DeletingTheLastSurfacesKeepsTheBondsAmongTheRest) {
    AddSurfaces(4);
    SetCurrentSurface(4);
    Bond(1, edge_code::right, 2, edge_code::left);
    Bond(2, edge_code::bottom, 3, edge_code::top);
    Bond(3, edge_code::right, 4, edge_code::left);
    // The argument is the last surface to keep. Bond 1-2 lies wholly among the kept ones and
    // stays; bond 2-3 loses its partner, so the edge of 2 is freed. The current surface 4 is gone,
    // and the last one left takes its place.
    DeleteSurfacesAfter(2);
    ASSERT_EQ(SurfaceCount(), 2);
    EXPECT_EQ(TheSurfaceList().records.Count(), 2);
    EXPECT_EQ(Name(GetCurrentSurface()), "Surface 2");
    ExpectBond(1, edge_code::right, 2, edge_code::left);
    ExpectBond(2, edge_code::left, 1, edge_code::right);
    ExpectBond(2, edge_code::bottom, 0, edge_code::none);

    DeleteSurfacesAfter(5); // nothing past the count: the list stays
    EXPECT_EQ(SurfaceCount(), 2);
    DeleteSurfacesAfter(0);
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(TheSurfaceList().records.Count(), 0);
}

TEST_F(SurfaceList, DeletingAnInvalidIndexStillRepairsBonds) {
    AddSurfaces(2);
    // Two faulty bonds, each recorded on one side only: surface 2 does not answer the first, and
    // the second names surface 9, which does not exist. The repair adds the missing answer to the
    // one and removes the other.
    GetSurface(1)->bonds[edge_code::right] = TEdgeBond{2, edge_code::left, 0};
    GetSurface(2)->bonds[edge_code::top] = TEdgeBond{9, edge_code::top, 0};
    // There is no surface 5, so nothing is deleted, but the bonds are still gone through.
    DeleteSurface(5);
    EXPECT_EQ(SurfaceCount(), 2);
    ExpectBond(2, edge_code::left, 1, edge_code::right);
    ExpectBond(2, edge_code::top, 0, edge_code::none);
}

TEST_F(SurfaceList, RepairBondsMakesBothSidesAgree) {
    AddSurfaces(3);
    // The direction is added to the edge code, so a partner edge above the plain codes means that
    // the two edges run in opposite directions. The repair must carry that part over, not just the
    // edge.
    const int reversedLeft = edge_code::left + edge_code::reversed;
    const int reversedRight = edge_code::right + edge_code::reversed;
    GetSurface(1)->bonds[edge_code::right] = TEdgeBond{2, reversedLeft, 5};
    GetSurface(2)->bonds[edge_code::left] = TEdgeBond{3, reversedRight, 0}; // wrong partner
    // The partner exists, but without an edge there is nothing to answer on its side, so the bond
    // is removed. Its bond value is left as it was.
    GetSurface(3)->bonds[edge_code::bottom] = TEdgeBond{1, edge_code::none, 6};
    RepairBonds();
    ExpectBond(2, edge_code::left, 1, reversedRight); // partner fixed, agreeing code kept
    ExpectBond(1, edge_code::right, 2, reversedLeft);
    ExpectBond(3, edge_code::bottom, 0, edge_code::none);
    EXPECT_EQ(GetSurface(3)->bonds[edge_code::bottom].bondValue, 6);
}

TEST_F(SurfaceList, CopyTakesNetAttributesAndOptionallyBonds) {
    AddSurfaces(3);
    TSurface& from = *GetSurface(1);
    from.name = "Keel";
    ASSERT_EQ(SetControlNetSize(from, 3, 2), 1);
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 2; ++j) {
            SurfaceNetPoint(from, i, j) = TControlPoint{1.0 * i, 1.0 * j, 2.0, 1.0, {0, 1}, 0};
        }
    }
    SurfaceNetPoint(from, 0, 0).linkGroup = 7;
    // Two opposite corners share a group, so the copy has to carry the link between them, while
    // the other points have none.
    SurfaceNetPoint(from, 3, 2).linkGroup = 7;
    from.uOrder = 3;
    from.vOrder = 2;
    from.type = surface_type::nurb;
    from.thickness = 0.02;
    from.lockState = 1;
    from.colour = TSurfaceColour{10, 20, 30, 0};
    from.bonds[edge_code::top] = TEdgeBond{3, edge_code::bottom, 1};
    MeshPoint(from, 4, 5).x = 12.5f;

    TSurface& to = *GetSurface(2);
    to.name = "Old name";
    to.visible = 0;
    to.normalPositive = 1;
    // Kept aside because the id must survive the copy: two surfaces with one id could not be told
    // apart by a lookup.
    const std::int16_t toId = to.id;
    CopySurface(1, 2, 1);

    EXPECT_EQ(to.name, "copy of Keel");
    EXPECT_EQ(to.maxRow, 3);
    EXPECT_EQ(to.maxCol, 2);
    EXPECT_EQ(SurfaceNetPoint(to, 3, 1).x, 3.0);
    EXPECT_EQ(SurfaceNetPoint(to, 3, 1).y, 1.0);
    // The screen positions are sized with the net, one row for each of the 4 control rows; a stale
    // size would not fit the new net.
    EXPECT_EQ(to.screenPositions.Count(), 4);
    // Linked points of the copy stay linked with each other; unlinked points stay unlinked.
    EXPECT_EQ(SurfaceNetPoint(to, 0, 0).linkGroup, SurfaceNetPoint(to, 3, 2).linkGroup);
    EXPECT_EQ(SurfaceNetPoint(to, 1, 1).linkGroup, 0);
    EXPECT_EQ(MeshPoint(to, 4, 5).x, 12.5f);
    EXPECT_EQ(to.uOrder, 3);
    EXPECT_EQ(to.vOrder, 2);
    EXPECT_EQ(to.type, surface_type::nurb);
    EXPECT_EQ(to.thickness, 0.02);
    EXPECT_EQ(to.lockState, 1);
    EXPECT_EQ(to.colour.blue, 30);
    ExpectBond(2, edge_code::top, 3, edge_code::bottom);
    // Not copied.
    EXPECT_EQ(to.visible, 0);
    EXPECT_EQ(to.normalPositive, 1);
    EXPECT_EQ(to.id, toId);

    CopySurface(1, 3, 0);
    // Without bonds, all edges take the unbonded state: partner 0, edge code 4 and value 0.
    for (const TEdgeBond& b : GetSurface(3)->bonds) {
        EXPECT_EQ(b.partner, 0);
        EXPECT_EQ(b.partnerEdge, 4);
        EXPECT_EQ(b.bondValue, 0);
    }
    EXPECT_EQ(Name(3), "copy of Keel");
}

TEST_F(SurfaceList, CopyToOrFromAnInvalidIndexDoesNothing) {
    AddSurfaces(1);
    CopySurface(1, 2, 1);
    CopySurface(0, 1, 1);
    EXPECT_EQ(Name(1), "Surface 1");
    // 15 is the highest row index of a newly added surface, so its net was not touched either.
    EXPECT_EQ(GetSurface(1)->maxRow, 15);
}

TEST_F(SurfaceList, BasisTablesSharedByACopyAreFreedByTheirLastHolder) {
    AddSurfaces(2);
    // The table is handed over to the surface here. The plain pointer below is kept for comparing
    // and owns nothing.
    GetSurface(1)->uBasis = new TBasisTable();
    TBasisTable* table = GetSurface(1)->uBasis;
    EXPECT_EQ(IsBasisTableShared(table), 0);
    CopySurface(1, 2, 0);
    EXPECT_EQ(GetSurface(2)->uBasis, table);
    EXPECT_EQ(IsBasisTableShared(table), 1);

    // The deleted surface gives up its hold, but surface 2 still uses the table. It must move down
    // with its record and not be freed.
    DeleteSurface(1); // surface 2 becomes 1 and still holds the table
    ASSERT_EQ(SurfaceCount(), 1);
    EXPECT_EQ(GetSurface(1)->uBasis, table);
    EXPECT_EQ(IsBasisTableShared(table), 0);
    // The slot is passed itself, so the call can clear it as well as free the table. After this
    // the local pointer no longer refers to anything.
    ReleaseBasisTable(GetSurface(1)->uBasis); // the last holder frees it
    EXPECT_EQ(GetSurface(1)->uBasis, nullptr);
}

TEST_F(SurfaceList, RecordsThatCannotGrowLeaveTheListAsItWas) {
    AddSurfaces(1);
    // The failure is armed on the container type of the records and hits the next allocation,
    // which is the growth to 40. The refusal must leave both the count and the records at 1.
    decltype(TheSurfaceList().records)::FailNextAllocation();
    EXPECT_EQ(ResizeSurfaceList(40), 0);
    EXPECT_EQ(TheSurfaceList().status, 8);
    EXPECT_EQ(TheSurfaceList().records.Count(), 1);
    EXPECT_EQ(SurfaceCount(), 1);
}

TEST_F(SurfaceList, SurfaceWithoutContentsIsNotAdded) {
    AddSurfaces(2);
    // The record itself can be added, but its contents fail, so the addition has to be taken back
    // whole: count, records and current surface. The failure strikes once, so the next attempt
    // succeeds and takes the free number 3.
    TSurfaceMesh::FailNextAllocation(); // the new surface's mesh cannot be sized
    EXPECT_EQ(AddSurface(), 0);
    EXPECT_EQ(SurfaceCount(), 2);
    EXPECT_EQ(TheSurfaceList().records.Count(), 2);
    EXPECT_EQ(GetCurrentSurface(), 2);
    EXPECT_EQ(AddSurface(), 1);
    EXPECT_EQ(Name(3), "Surface 3");
}

TEST_F(SurfaceList, PrecisionSetsTheMeshResolution) {
    AddSurfaces(2);
    struct Case {
        const char* name;
        int level, expectedLevel, n;
    };
    // The order of the cases matters: 7 follows 4, so the level kept is 4 and the resolution stays
    // 64.
    const Case cases[] = {
        {"coarsest", 0, 0, 8}, {"level 1", 1, 1, 16},
        {"finest", 4, 4, 64},  {"out of range keeps level 4", 7, 4, 64},
        {"level 2", 2, 2, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the mark must be set anew every time, also when the level
        // asked for is out of range.
        GetSurface(1)->sectionsDirty = 0;
        EXPECT_EQ(SetSurfacePrecision(c.level), 1);
        EXPECT_EQ(GetSurfacePrecision(), c.expectedLevel);
        EXPECT_EQ(SurfaceMeshResolution(), c.n);
        EXPECT_EQ(GetSurface(1)->sectionsDirty, 1);
        // A mesh of n steps has n + 1 rows of n + 1 points. Surface 2 is looked at to show that
        // the setting reaches every surface, not only the first.
        for (int i = 0; i <= c.n; ++i) {
            ASSERT_EQ(MeshRow(*GetSurface(2), i).Count(), c.n + 1);
        }
        EXPECT_TRUE(HasCurvePointFlag(MeshPoint(*GetSurface(2), c.n, c.n), curve_flag::inRegion));
    }
}

TEST_F(SurfaceList, PrecisionStepsDownWhenTheMeshCannotBeSized) {
    AddSurfaces(1);
    // Only the next allocation fails, so the attempt at level 4 is lost and the one at level 3
    // succeeds. Level 3 also means 64 steps, hence the lower level with an unchanged resolution
    // and 65 points in a row.
    TDynArray<TCurvePoint>::FailNextAllocation();
    EXPECT_EQ(SetSurfacePrecision(4), 1);
    EXPECT_EQ(GetSurfacePrecision(), 3);
    EXPECT_EQ(SurfaceMeshResolution(), 64);
    EXPECT_EQ(MeshRow(*GetSurface(1), 64).Count(), 65);
}

TEST_F(SurfaceList, InvalidatingOneFamilyEmptiesOnlyItsCurves) {
    AddSurfaces(1);
    TSurface& s = *GetSurface(1);
    SetupCurve(SurfaceCurveSlot(s.buttocks, 4), 3, 0, 0, 0);
    SetupCurve(SurfaceCurveSlot(s.sections, 2), 3, 0, 0, 0);
    ASSERT_EQ(s.intersections.SetCount(2), 1);
    s.intersectionCount = 2;
    // The marks start cleared, so each one found set below was set by the call just before it.
    s.buttocksDirty = 0;
    s.intersectionsDirty = 0;
    s.trim->rebuild = 0;

    InvalidateSurfaceContours(1, 10); // no such family
    EXPECT_EQ(s.buttocks.At(4).count, 3);
    EXPECT_EQ(s.buttocksDirty, 0);

    InvalidateSurfaceContours(1, contour_kind::buttocks);
    EXPECT_EQ(s.buttocksDirty, 1);
    EXPECT_EQ(s.buttocks.At(4).count, 0);
    EXPECT_EQ(s.sections.At(2).count, 3);

    InvalidateSurfaceContours(1, contour_kind::intersections);
    EXPECT_EQ(s.intersectionsDirty, 1);
    // The intersection list itself is emptied along with its count, whereas the buttocks keep
    // their slots and only lose their points. The trim is asked to rebuild too.
    EXPECT_EQ(s.intersections.Count(), 0);
    EXPECT_EQ(s.intersectionCount, 0);
    EXPECT_EQ(s.trim->rebuild, kTrimRebuildRequested);

    // Marks the surface's curves as outdated without emptying them, so the old ones remain until
    // they are rebuilt. The shape bit joins the request bit in the trim's flags, which are
    // combined and not overwritten.
    EXPECT_EQ(InvalidateSurface(1), 1);
    EXPECT_EQ(s.sections.At(2).count, 3); // curves kept
    EXPECT_EQ(s.sectionsDirty, 1);
    EXPECT_EQ(s.trim->rebuild, kTrimRebuildRequested | kTrimRebuildShape);
    EXPECT_EQ(InvalidateSurface(2), 0);
}

} // namespace
