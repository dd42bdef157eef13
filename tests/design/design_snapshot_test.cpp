/*
 * Captures designs into snapshots, restores them over other designs, and runs the undo and redo of
 * a control point drag that rest on the same idea. For comparison a surface is copied into a
 * separate record before the change and checked field by field afterwards, including bonds,
 * trimming data and stringers. Surfaces are numbered from 1, and a restore has to work whether the
 * current design has fewer or more of them than the snapshot. The mesh is checked as well, since
 * it must follow the restored net.
 */
#include "design/design_snapshot.h"

#include <gtest/gtest.h>

#include <cstring>

#include "design/undo_manager.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_moves.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

// A design's surfaces, kept aside as separate records for comparison.
struct TKeptSurface {
    // Held by value, so later changes to the live surface do not reach the kept record.
    TControlRowArray net;
    int maxRow, maxCol, uOrder, vOrder, stringerCount;
    TEdgeBond bonds[4];
    std::string name;
    TSurfaceColour colour;
    std::int16_t id;
    TPieceSignature signature;
};

TKeptSurface Keep(int i) {
    const TSurface& s = *GetSurface(i);
    // The bonds stay empty in this list because an array cannot be initialised from another array;
    // they are copied right after.
    TKeptSurface k{s.net,
                   s.maxRow,
                   s.maxCol,
                   s.uOrder,
                   s.vOrder,
                   s.stringerCount,
                   {},
                   s.name,
                   s.colour,
                   s.id,
                   s.trim->regionStore.signatures.At(1)};
    std::memcpy(k.bonds, s.bonds, sizeof k.bonds);
    return k;
}

void ExpectKept(const TKeptSurface& k, int i) {
    const TSurface& s = *GetSurface(i);
    // The sizes have to agree before the loops, which use the kept limits to index both nets.
    ASSERT_EQ(s.maxRow, k.maxRow);
    ASSERT_EQ(s.maxCol, k.maxCol);
    for (int r = 0; r <= k.maxRow; ++r) {
        for (int c = 0; c <= k.maxCol; ++c) {
            EXPECT_EQ(SurfaceNetPoint(s, r, c).x, NetPoint(k.net, r, c).x);
            EXPECT_EQ(SurfaceNetPoint(s, r, c).y, NetPoint(k.net, r, c).y);
        }
    }
    EXPECT_EQ(s.uOrder, k.uOrder);
    EXPECT_EQ(s.vOrder, k.vOrder);
    EXPECT_EQ(s.stringerCount, k.stringerCount);
    EXPECT_EQ(s.stringerDefs.Count(), k.stringerCount);
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(s.bonds[e].partner, k.bonds[e].partner);
        EXPECT_EQ(s.bonds[e].partnerEdge, k.bonds[e].partnerEdge);
    }
    EXPECT_EQ(s.name, k.name);
    EXPECT_EQ(s.colour.green, k.colour.green);
    EXPECT_EQ(s.id, k.id);
    // The trimming data names its surface by id, not by its place in the list.
    EXPECT_EQ(s.trim->owner, k.id);
    EXPECT_EQ(s.trim->regionStore.signatures.At(1).curveId, k.signature.curveId);
    // The loop table points into the trimming data of its own surface. A plain copy of the pointer
    // would leave it aimed at the pieces of whatever it was copied from.
    EXPECT_EQ(s.trim->loopTable.pieces, &s.trim->pieces);
}

// Gives every surface a stringer, a colour, a distinct order and a trimming signature.
void Decorate() {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface& s = *GetSurface(i);
        TRowPairRecord d;
        InitStringerDef(d);
        d.lastIndex = 2;
        InsertStringer(i, d, 0);
        // Differs from surface to surface, 100 for the first and 600 for the sixth, so data
        // restored to the wrong surface is noticed.
        s.colour.green = static_cast<std::uint16_t>(100 * i);
        s.vOrder = 2;
        TPieceSignature* signature = nullptr;
        // Append hands back the address of the new record through the pointer, and it is filled in
        // through that.
        s.trim->regionStore.signatures.Append(&signature);
        signature->curveId = -i;
        // The order was changed directly, so a mesh computed before would no longer match the
        // surface.
        InvalidateSurfaceMesh(i);
    }
}

} // namespace

TEST(DesignSnapshot, EmptyCaptureDeletesEverySurfaceOnRestore) {
    TRecordingDesignServices services;
    design_fixtures::ResetDesignModel();
    TDesignSnapshot empty;
    EXPECT_EQ(CaptureSnapshot(empty, 145, 8), 0);
    EXPECT_EQ(empty.surfaces.Count(), 0);
    EXPECT_EQ(empty.name, "Top");
    // Built after the capture, so the snapshot knows of no surfaces and the restore has to delete
    // all six.
    design_fixtures::BuildWigleySixPatchDesign();
    EXPECT_EQ(RestoreSnapshot(empty), 0);
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(services.calls.front(), "clear picked");
    EXPECT_EQ(services.calls.back(), "resize selections");
}

TEST(DesignSnapshot, RestoreIntoFewerAndMoreSurfaces) {
    TRecordingDesignServices services;
    design_fixtures::BuildWigleyTwoPatchDesign();
    TDesignSnapshot two;
    CaptureSnapshot(two, 0, 0);
    EXPECT_EQ(two.name, "");

    design_fixtures::BuildWigleySixPatchDesign();
    TDesignSnapshot six;
    CaptureSnapshot(six, 0, 0);
    // Copied now, because the restore of the two-patch design below replaces the live surfaces.
    const TKeptSurface fifth = Keep(5);

    RestoreSnapshot(two); // six surfaces become two
    ASSERT_EQ(SurfaceCount(), 2);
    EXPECT_EQ(GetSurface(2)->name, "Lower");
    EXPECT_EQ(GetSurface(1)->bonds[edge_code::top].partner, 2);

    // Opened between the two restores, so the second one also has a table window to refresh, which
    // is its last recorded call.
    services.open[static_cast<int>(TableWindow::controlPoints)] = true;
    RestoreSnapshot(six); // and six again
    ASSERT_EQ(SurfaceCount(), 6);
    ExpectKept(fifth, 5);
    EXPECT_EQ(services.calls.back(), "browser rows 2");
}

TEST(DesignSnapshot, AssignToItselfAndCopiesKeepTheLabelEmpty) {
    design_fixtures::BuildWigleyDesign();
    TDesignSnapshot a;
    CaptureSnapshot(a, 145, 9);
    // An assignment that empties its target before copying would lose the surface here; name and
    // count show that both survive.
    AssignSnapshot(a, a);
    EXPECT_EQ(a.name, "Bottom");
    EXPECT_EQ(a.surfaces.Count(), 1);
    a.label.SetLabelFromList(145, 8);
    // The label was given a text just before, so the empty label of the copy shows that the text
    // is not carried over, while the name is.
    const TDesignSnapshot b(a);
    EXPECT_EQ(b.name, "Bottom");
    EXPECT_EQ(b.label.Text(), "");
    EXPECT_EQ(b.surfaces.Count(), 1);
    // The copy keeps its surface after this, so the two snapshots do not share their records.
    ClearSnapshot(a);
    EXPECT_EQ(a.name, "");
    EXPECT_EQ(a.surfaces.Count(), 0);
    EXPECT_EQ(b.surfaces.Count(), 1);
}

TEST(DesignSnapshot, RefusedSurfaceStopsTheRestoreWithEight) {
    design_fixtures::ResetDesignModel();
    TDesignSnapshot big;
    // One record more than a design can hold, filled in by hand because a capture could not
    // produce it.
    big.surfaces.SetSize(kMaxSurfaces + 1);
    for (int i = 1; i <= big.surfaces.Count(); ++i) {
        big.surfaces.At(i).lastRow = 1;
        big.surfaces.At(i).lastColumn = 1;
        big.surfaces.At(i).id = static_cast<std::int16_t>(i);
        big.surfaces.At(i).surfaceName = "s" + std::to_string(i);
    }
    // The restore stops at the record that does not fit and returns 8. The 400 surfaces added
    // before it stay in the design, the last one named s400.
    EXPECT_EQ(RestoreSnapshot(big), 8);
    ASSERT_EQ(SurfaceCount(), kMaxSurfaces);
    EXPECT_EQ(GetSurface(kMaxSurfaces)->name, "s400");
}

TEST(DesignSnapshot, UndoOfAControlPointDragGivesEverythingBack) {
    struct Case {
        const char* name;
        void (*build)();
    };
    const Case cases[] = {{"Wigley hull", [] { design_fixtures::BuildWigleyDesign(4); }},
                          {"six patches", design_fixtures::BuildWigleySixPatchDesign}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingDesignServices services;
        c.build();
        Decorate();
        // Comes after the set-up, so the drag is the one change that the undo can reach.
        ClearUndoHistory();
        DesignUndoManager().SetLevels(10);
        std::vector<TKeptSurface> before;
        for (int i = 1; i <= SurfaceCount(); ++i) {
            before.push_back(Keep(i));
        }
        const int n = SurfaceMeshResolution();
        TCurvePoint original;
        // A point in the middle of the mesh of surface 1 stands for the evaluated shape, in
        // addition to the net itself.
        GetSurfacePoint(&original, 1, n / 2, n / 2, n);

        // Has to come before the net is touched, because the undo returns to the state at this
        // call.
        BeginUndoableChange(145, 8);
        // The net point is moved first, then the same step of 2.0 in y is passed on so that the
        // mesh follows.
        SurfaceNetPoint(*GetSurface(1), 1, 1).y += 2.0;
        ApplyControlPointMove(1, 1, 1, 0.0, 2.0, 0.0);
        TCurvePoint dragged;
        GetSurfacePoint(&dragged, 1, n / 2, n / 2, n);
        // Without a visible move of the mesh, the comparisons after undo and redo would prove
        // nothing.
        ASSERT_GT(dragged.y, original.y + 0.1);

        UndoLastChange();
        for (int i = 1; i <= SurfaceCount(); ++i) {
            SCOPED_TRACE(i);
            ExpectKept(before[static_cast<std::size_t>(i - 1)], i);
        }
        TCurvePoint back;
        GetSurfacePoint(&back, 1, n / 2, n / 2, n);
        EXPECT_FLOAT_EQ(back.y, original.y); // the mesh is evaluated afresh

        RedoLastChange();
        GetSurfacePoint(&back, 1, n / 2, n / 2, n);
        EXPECT_FLOAT_EQ(back.y, dragged.y);
        // before[0] is surface 1 as it was before the drag, so after the redo its net point must
        // lie exactly 2.0 further in y.
        EXPECT_EQ(SurfaceNetPoint(*GetSurface(1), 1, 1).y, NetPoint(before[0].net, 1, 1).y + 2.0);
    }
}
