// The grid scope objects put the grid back on every exit path.
#include "results/grid_scopes.h"

#include <gtest/gtest.h>

#include "tests/results/browser_fixture.h"

namespace {

using fake::kName;

// Creates each scope object in an inner block and inspects the grid after the closing brace,
// because the destructor has to put back whatever End or Finish has not already dealt with. The
// fixture supplies the browser window, its grid and the fake source, whose texts show whether a
// change was kept or rolled back.
class GridScopesTest : public BrowserTest {};

TEST_F(GridScopesTest, UndoSwitchRestoresTheEarlierSwitch) {
    for (bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "recording before" : "not recording before");
        Grid().SetUndoRecording(earlier);
        {
            GridUndoSwitch off(browser.get(), 1);
            EXPECT_TRUE(off.Armed());
            EXPECT_FALSE(Grid().UndoRecording());
            off.End();
            EXPECT_EQ(Grid().UndoRecording(), earlier);
            // Flipped after End so that the closing brace is put to the test: a destructor that
            // restored a second time would bring the earlier value back.
            Grid().SetUndoRecording(!earlier);
        } // a second end does nothing
        EXPECT_EQ(Grid().UndoRecording(), !earlier);
    }
    Grid().SetUndoRecording(true);
    {
        GridUndoSwitch unarmed(browser.get(), 0);
        EXPECT_FALSE(unarmed.Armed());
        // Had the unarmed object saved the state, its destructor would turn recording on again
        // here.
        Grid().SetUndoRecording(false);
    }
    EXPECT_FALSE(Grid().UndoRecording()) << "an unarmed switch changes nothing";
}

TEST_F(GridScopesTest, UpdateLockRestoresTheEarlierState) {
    { GridLockUpdate nothing(nullptr, 1); }
    {
        GridLockUpdate outer(&Grid(), 0);
        EXPECT_TRUE(Grid().IsUpdateLocked());
        { GridLockUpdate inner(&Grid(), 1); }
        EXPECT_TRUE(Grid().IsUpdateLocked()) << "the inner lock found it locked";
    }
    // Only the outer lock found the grid unlocked, so only its end unlocks it.
    EXPECT_FALSE(Grid().IsUpdateLocked());
}

// An operation that leaves early from inside its guard.
bool FillLeavingEarly(TBrowserWnd* window, bool leave) {
    GridBulkChangeGuard guard(window, 0);
    // Two rows by one column from row 1: "one" goes to row 1 and "two" to row 2.
    window->Grid().PasteBlock(1, kName, {2, 1, {{"one"}, {"two"}}});
    if (leave) {
        return false;
    }
    // Finish(0) reports a failed change and rolls the paste back. On the early return above it is
    // never reached, and the destructor commits instead.
    guard.Finish(0);
    return true;
}

TEST_F(GridScopesTest, BulkChangeGuardPutsTheGridBack) {
    Grid().SetUndoRecording(true);
    EXPECT_FALSE(FillLeavingEarly(browser.get(), true));
    EXPECT_FALSE(Grid().IsUpdateLocked());
    EXPECT_TRUE(Grid().UndoRecording());
    EXPECT_EQ(browser->BulkChange(), 0);
    EXPECT_FALSE(Grid().InLongOperation());
    EXPECT_EQ(Grid().TransactionDepth(), 0);
    EXPECT_EQ((source.texts[{2, kName}]), "two") << "committed on the way out";
    ASSERT_TRUE(Grid().Undo()) << "one step for the whole change";
    EXPECT_EQ((source.texts[{1, kName}]), fake::NameOf(1));
    EXPECT_EQ((source.texts[{2, kName}]), fake::NameOf(2));
    // Nothing is left after one Undo, so the two cells were not recorded as separate steps.
    EXPECT_FALSE(Grid().CanUndo());

    EXPECT_TRUE(FillLeavingEarly(browser.get(), false));
    EXPECT_EQ((source.texts[{1, kName}]), fake::NameOf(1)) << "a failed change rolls back";
    EXPECT_EQ(Grid().TransactionDepth(), 0);
    EXPECT_EQ(browser->BulkChange(), 0);
}

TEST_F(GridScopesTest, BulkChangeWithoutUndoKeepsItsStores) {
    Grid().SetUndoRecording(true);
    {
        GridBulkChangeGuard guard(browser.get(), 1);
        EXPECT_EQ(browser->BulkChange(), 1);
        EXPECT_TRUE(Grid().IsUpdateLocked());
        EXPECT_FALSE(Grid().UndoRecording());
        Grid().PasteBlock(3, kName, {1, 1, {{"three"}}});
        // The same failure report as in FillLeavingEarly, but undo is off in this mode, so the
        // paste stays.
        guard.Finish(0);
    }
    EXPECT_EQ((source.texts[{3, kName}]), "three");
    EXPECT_TRUE(Grid().UndoRecording());
    EXPECT_FALSE(Grid().CanUndo());
}

} // namespace
