/*
 * Runs short sequences of begin, edit, undo and redo and compares the design with the state each
 * step should leave. Beginning a change takes the before-state into a pending slot. If the history
 * has room, the next begin or an undo moves it into the numbered entries, and an undo also saves
 * the live state so that a redo can return to it. The tests use one global manager that is reset
 * before use, except the failing-restore test, which makes its own.
 */
#include "design/undo_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "design/design_grid.h"
#include "geometry/surface.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

constexpr int kNames = 145; // items 6 "Left", 8 "Top", 9 "Bottom"

// The design's state, told by control point (1, 1)'s x: S0 .. S3 are 0 .. 3.
void SetState(int k) {
    SurfaceNetPoint(*GetSurface(1), 1, 1).x = k;
}
int State() {
    return static_cast<int>(SurfaceNetPoint(*GetSurface(1), 1, 1).x);
}

// A fresh global manager with n undo levels over the one-patch Wigley hull in state S0.
void StartManager(int levels) {
    design_fixtures::BuildWigleyDesign();
    SetState(0);
    // The global manager outlives a test, so entries left by an earlier one would upset the counts
    // and positions checked here.
    ClearUndoHistory();
    DesignUndoManager().SetLevels(levels);
}

} // namespace

TEST(UndoManager, WorkedSequence) {
    TRecordingDesignServices services;
    StartManager(10);
    enum Op { beginA, beginB, beginC, change1, change2, change3, undo, redo };
    struct Row {
        const char* name;
        Op op;
        int position, count, afterUndo, changePending, state;
        const char* undoText;
        const char* redoText;
    };
    // An undo restores the entry at position and then lowers position by one; a redo restores the
    // entry two above position. At "undo", the pending S1 becomes entry 2 and the live S2 entry 3,
    // so the count goes from 1 to 3, entry 2 is restored and position ends at 1. The redo then
    // loads entry 3.
    const Row rows[] = {
        {"begin A", beginA, 0, 0, 0, 1, 0, "&Undo (Top)\tCtrl+Z", "&Redo\tCtrl+Y"},
        {"change to S1", change1, 0, 0, 0, 1, 1, "&Undo (Top)\tCtrl+Z", "&Redo\tCtrl+Y"},
        {"begin B", beginB, 1, 1, 0, 1, 1, "&Undo (Bottom)\tCtrl+Z", "&Redo\tCtrl+Y"},
        {"change to S2", change2, 1, 1, 0, 1, 2, "&Undo (Bottom)\tCtrl+Z", "&Redo\tCtrl+Y"},
        {"undo", undo, 1, 3, 1, 0, 1, "&Undo (Top)\tCtrl+Z", "&Redo (Bottom)\tCtrl+Y"},
        {"redo", redo, 2, 3, 1, 0, 2, "&Undo (Bottom)\tCtrl+Z", "&Redo\tCtrl+Y"},
        {"undo again", undo, 1, 3, 1, 0, 1, "&Undo (Top)\tCtrl+Z", "&Redo (Bottom)\tCtrl+Y"},
        {"begin C", beginC, 1, 3, 1, 1, 1, "&Undo (Left)\tCtrl+Z", "&Redo\tCtrl+Y"},
        {"change to S3", change3, 1, 3, 1, 1, 3, "&Undo (Left)\tCtrl+Z", "&Redo\tCtrl+Y"},
        {"undo C", undo, 1, 3, 1, 0, 1, "&Undo (Top)\tCtrl+Z", "&Redo (Left)\tCtrl+Y"},
    };
    const TDesignUndoManager& m = DesignUndoManager();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        switch (r.op) {
        case beginA:
            BeginUndoableChange(kNames, 8);
            break;
        case beginB:
            BeginUndoableChange(kNames, 9);
            break;
        // Beginning C at position 1 leaves the three entries in place but already takes away the
        // redo. The undo that follows overwrites entries 2 and 3 with S1 and S3.
        case beginC:
            BeginUndoableChange(kNames, 6);
            break;
        case change1:
        case change2:
        case change3:
            // Needs change1 to change3 to stay consecutive in Op: change2 - change1 + 1 gives S2.
            SetState(r.op - change1 + 1);
            break;
        case undo:
            UndoLastChange();
            break;
        case redo:
            RedoLastChange();
            break;
        }
        EXPECT_EQ(m.position, r.position);
        EXPECT_EQ(m.Count(), r.count);
        EXPECT_EQ(m.afterUndo, r.afterUndo);
        EXPECT_EQ(m.changePending, r.changePending);
        EXPECT_EQ(m.pendingHeld, r.changePending);
        EXPECT_EQ(State(), r.state);
        EXPECT_EQ(UndoMenuText(), r.undoText);
        EXPECT_EQ(RedoMenuText(), r.redoText);
    }
    // After "undo C" the history holds S0 (A), S1 (C) and S3, oldest first.
    EXPECT_EQ(m.Entry(1).name, "Top");
    EXPECT_EQ(m.Entry(2).name, "Left");
    // Position is 1, so this loads entry 3, the S3 saved by the undo before it restored S1.
    RedoLastChange();
    EXPECT_EQ(State(), 3);
}

TEST(UndoManager, FreshManagerCancelAndTwoBegins) {
    TRecordingDesignServices services;
    StartManager(10);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(UndoMenuText(), "&Undo\tCtrl+Z");
    EXPECT_EQ(RedoMenuText(), "&Redo\tCtrl+Y");

    BeginUndoableChange(5085, 1); // no such list: an empty action name
    EXPECT_EQ(UndoMenuText(), "&Undo\tCtrl+Z");
    // The before-state is still pending and has not become an entry, so cancelling leaves the
    // history empty.
    CancelUndoableChange();
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(DesignUndoManager().Count(), 0);

    SetState(2);
    BeginUndoableChange(kNames, 8);
    // The second begin turns the first one's snapshot into entry 1 and holds its own as pending,
    // though nothing changed in between.
    BeginUndoableChange(kNames, 9);
    ASSERT_EQ(DesignUndoManager().Count(), 1);
    const TDesignSnapshot& entry = DesignUndoManager().Entry(1);
    EXPECT_EQ(NetPoint(entry.surfaces.At(1).net, 1, 1).x, 2.0);
    EXPECT_TRUE(CanUndo2());
    CancelUndoableChange2();
    EXPECT_TRUE(CanUndo()); // entry 1 is still there
}

TEST(UndoManager, OneUndoAfterOneChangeThenRedo) {
    TRecordingDesignServices services;
    StartManager(10);
    BeginUndoableChange(kNames, 8);
    SetState(1);
    // Saves the live S1 as entry 2 before restoring S0; without that entry the redo below would
    // have nothing to load.
    UndoLastChange2();
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(DesignUndoManager().Count(), 2);
    EXPECT_TRUE(CanRedo());
    RedoLastChange();
    EXPECT_EQ(State(), 1);
    EXPECT_FALSE(CanRedo());
    EXPECT_EQ(services.invalidated.back(), -1);
}

// Markers are restored only by undoing or redoing a change that edited them: a surface change's
// undo leaves a marker placed since (with no undo step of its own) where it is.
TEST(UndoManager, MarkersFollowOnlyTheChangesThatEditThem) {
    TRecordingDesignServices services;
    StartManager(10);
    while (MarkerCount() > 0) {
        DeleteMarker(MarkerCount());
    }
    TMarker m;
    m.station = 4;
    BeginUndoableMarkerChange(kNames, 8);
    InsertMarker(m, 0);
    BeginUndoableChange(kNames, 9);
    SetState(1);
    InsertMarker(m, 1); // a marker tool's edit: no undo step
    UndoLastChange2();
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(MarkerCount(), 2);
    UndoLastChange2();
    EXPECT_EQ(MarkerCount(), 0);
    // Loads the snapshot taken when the surface change began, which held one marker. The second
    // marker was in no snapshot that this redo uses, so it does not come back.
    RedoLastChange();
    EXPECT_EQ(MarkerCount(), 1);
}

TEST(UndoManager, ZeroLevelsGiveOneStepUndoOnly) {
    TRecordingDesignServices services;
    StartManager(0);
    EXPECT_EQ(DesignUndoManager().levels, 1);
    BeginUndoableChange(kNames, 8);
    SetState(1);
    // With no room for entries, this begin replaces the pending S0 by S1, so the one undo leads to
    // S1 and S0 is lost.
    BeginUndoableChange(kNames, 9);
    SetState(2);
    EXPECT_EQ(DesignUndoManager().Count(), 0);
    UndoLastChange();
    EXPECT_EQ(State(), 1);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    UndoLastChange();
    EXPECT_EQ(State(), 1);
}

TEST(UndoManager, NLevelsAllowExactlyNUndos) {
    TRecordingDesignServices services;
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        StartManager(n);
        // Makes three changes more than the levels, so the oldest states fall out: for n = 2 the
        // changes run to S5, and two undos lead through S4 to S3.
        for (int k = 1; k <= n + 3; ++k) {
            BeginUndoableChange(kNames, 8);
            SetState(k);
        }
        int undos = 0;
        // The limit of 20 ends the loop if CanUndo stays true.
        while (CanUndo() && undos < 20) {
            UndoLastChange();
            ++undos;
        }
        EXPECT_EQ(undos, n);
        EXPECT_EQ(State(), 3); // n before-states back from n + 3
        // The n before-states plus the live state that the first undo saved.
        EXPECT_EQ(DesignUndoManager().Count(), n + 1);
    }
}

TEST(UndoManager, LoweringLevelsDropsTheOldestEntries) {
    TRecordingDesignServices services;
    StartManager(10);
    for (int k = 1; k <= 5; ++k) {
        BeginUndoableChange(kNames, 8);
        SetState(k);
    }
    TDesignUndoManager& m = DesignUndoManager();
    // The fifth change's before-state S4 is still pending, so the entries are S0 to S3.
    ASSERT_EQ(m.Count(), 4);
    ASSERT_EQ(m.position, 4);
    m.SetLevels(3);
    EXPECT_EQ(m.Count(), 3);
    EXPECT_EQ(m.position, 3);
    EXPECT_EQ(NetPoint(m.Entry(1).surfaces.At(1).net, 1, 1).x, 1.0); // S0 dropped
    // The two undos restore S4, which was pending, and then S3, taking position from 3 to 1.
    UndoLastChange();
    UndoLastChange();
    ASSERT_EQ(m.position, 1);
    m.SetLevels(0); // every entry dropped; the position stops at 0
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.position, 0);

    m.SetLevels(1000);
    EXPECT_EQ(m.levels, 51);
    EXPECT_EQ(m.maxEntries, 51);
    m.SetLevels(-4);
    EXPECT_EQ(m.levels, 1);
}

TEST(UndoManager, FailedRestoreKeepsThePlaceForARetry) {
    // A manager whose restores fail until told otherwise.
    class TFailingManager : public TSnapshotUndoManager {
    public:
        int RestoreEntry(int n) override {
            // Returning 8 without calling the base class leaves the design untouched and reports
            // the failure to Undo.
            return fail ? 8 : TSnapshotUndoManager::RestoreEntry(n);
        }
        bool fail = true;
    };
    TRecordingDesignServices services;
    design_fixtures::BuildWigleyDesign();
    SetState(0);
    TFailingManager m;
    m.SetLevels(10);
    m.BeginChange(kNames, 8);
    SetState(1);
    // S0 becomes entry 1 and the live S1 entry 2 before the restore is tried. As it fails,
    // position stays on 1 and the next Undo tries the same entry again.
    m.Undo();
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(m.position, 1); // the entry to restore
    EXPECT_EQ(m.Count(), 2);
    m.fail = false;
    m.Undo();
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(m.position, 0);
}
