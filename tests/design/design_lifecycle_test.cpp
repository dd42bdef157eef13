/*
 * Drives the clearing, start-up, shutdown and full reset of the design modules, whose state is
 * shared and outlives a single test. A test first moves values away from their start, runs one
 * lifecycle call and then reads the same state back, so a value the call leaves behind shows up. A
 * recording services object notes the calls made to the surrounding program while it is in scope.
 * Tests that use the preferences section of the registry delete it before and after, and changes
 * to the undo manager have to be put back by hand.
 */
#include "design/design_lifecycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "design/cursor_readout.h"
#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/offsets_rows.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/registry.h"
#include "geometry/surface_list.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

TEST(ClearDesign, EmptiesTheModel) {
    design_fixtures::BuildWigleySixPatchDesign();
    for (int k = 0; k < 3; ++k) {
        AddStationIfRoom(k);
        AddWaterlineIfRoom(k);
        AddButtockIfRoom(k);
        AddDiagonalIfRoom(k, 45.0);
        InsertMarker(TMarker{}, 0);
    }
    AddGridPlane(TCurvePoint{}, TCurvePoint{}, TCurvePoint{});
    SetBodyPlanSplitStation(2);
    TViewTables& v = ViewTables();
    // Home zoom and current zoom differ on purpose. After the clear the zoom must read 2.0, which
    // shows it came from the home value and not from the old 5.0 or a plain 1.0.
    v.homeZoom[view_kind::profile] = 2.0;
    v.zoom[view_kind::profile] = 5.0;
    v.aspect[view_kind::plan] = 4.0;
    // The home centre comes back as originFractionX after the clear, hence 0.25 in that check.
    v.homeCentre[view_kind::bodyPlan] = 0.25;
    v.stripWords[0] = 9;
    DisplaySwitches().ShowGrid = 0;
    ZeroPointState().rotationPoint = Point3D{1, 2, 3};
    DesignUndoManager().SetLevels(10);
    BeginUndoableChange(145, 8);

    // Created after the set-up, so the calls it holds belong to ClearDesign and not to the
    // building above.
    TRecordingDesignServices services;
    ClearDesign();

    EXPECT_EQ(DesignLoaded(), 0);
    EXPECT_EQ(DesignSize(), 20.0);
    const Point3D zero = GetZeroPoint();
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.y, 0.0);
    EXPECT_EQ(zero.z, 0.0);
    const TZeroPointState& z = ZeroPointState();
    // With flags of 0 or 1, a sum of 3 means that x, y and z are all fixed. The recomputation at
    // the end depends on this.
    EXPECT_EQ(z.fixed[0] + z.fixed[1] + z.fixed[2], 3);
    EXPECT_EQ(z.xMode, zero_x_mode::midships);
    EXPECT_EQ(z.zMode, zero_z_mode::dwl);
    EXPECT_EQ(z.rotationPoint.x, 0.0);
    EXPECT_EQ(z.SectionalAreaStale, 1);
    EXPECT_EQ(GetBodyPlanSplitStation(), 0);
    // Counts cannot be negative, so one sum of 0 proves each of them is 0.
    EXPECT_EQ(StationCount() + WaterlineCount() + ButtockCount() + DiagonalCount(), 0);
    EXPECT_EQ(PlaneCount() + MarkerCount(), 0);
    EXPECT_EQ(FrameOfReference().forwardPerpendicular, 0.0);
    // v is a reference to the live tables, so these checks read the values after the clear.
    EXPECT_EQ(v.zoom[view_kind::profile], 2.0);
    EXPECT_EQ(v.originFractionX[view_kind::bodyPlan], 0.25);
    EXPECT_EQ(v.aspect[view_kind::plan], 1.0);
    EXPECT_EQ(v.stripWords[0], 0);
    EXPECT_EQ(DisplaySwitches().ShowGrid, 1);
    EXPECT_EQ(DisplaySwitches().OffsetsValid, 0);
    EXPECT_EQ(services.trimmingMode, 1);
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(DesignUndoManager().Count(), 0);
    // Looks for the two calls anywhere in the record; their order is left to the start-up test.
    for (const char* call : {"select 2", "design offset 0"}) {
        EXPECT_NE(std::find(services.calls.begin(), services.calls.end(), call),
                  services.calls.end())
            << call;
    }
    RecomputeZeroPoint(); // every axis fixed: stays at the origin
    EXPECT_EQ(GetZeroPoint().z, 0.0);
}

TEST(ClearDesign, LeavesAnEmptyUndoHistoryAlone) {
    design_fixtures::BuildWigleyDesign();
    ClearUndoHistory();
    DesignUndoManager().enabled = 0; // Clear would enable it again
    ClearDesign();
    // Still 0, so the clear did not touch the manager when there was no history to drop.
    EXPECT_EQ(DesignUndoManager().enabled, 0);
    // The manager is shared, so later tests would otherwise run with undo switched off.
    DesignUndoManager().enabled = 1;
}

TEST(InitDesignModules, RunsTheStartUpStepsInOrderAndReadsThePreferences) {
    const TRegistry settings(kDesignPrefsSection);
    // Values left by an earlier run must go before the two below are put in.
    TRegistry::DeleteTree(kDesignPrefsSection);
    settings.PutInt("CP Size", 7);
    settings.PutInt("Undo Levels", 4);
    design_fixtures::BuildWigleyDesign();
    TRecordingDesignServices services;
    services.open[static_cast<int>(TableWindow::markers)] = true;
    services.open[static_cast<int>(TableWindow::controlPoints)] = true;
    InitDesignModules();
    const std::vector<std::string> expected = {
        "drawing",        "intersection lists", "view tools",
        "mouse tools",    "section engine",     "tanks",
        "hull sections",  "stage hydrostatics", "begin busy 0",
        "select 2",       "design offset 0",    "select cells 1",
        "select cells 2", "end busy",           "view transform"};
    std::vector<std::string> calls;
    // Cursor calls are dropped before comparing, so the expected list fixes the order of the other
    // steps without depending on how often the cursor is set.
    for (const std::string& c : services.calls) {
        if (c != "cursor 1") {
            calls.push_back(c);
        }
    }
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(DesignPrefValues().cpSize, 7);
    // The manager keeps one level more than the preference: 4 stored gives 5.
    EXPECT_EQ(DesignUndoManager().levels, 5);
    EXPECT_EQ(CPColumnType(), 0);
    EXPECT_EQ(DesignLoaded(), 0);
    TRegistry::DeleteTree(kDesignPrefsSection);
}

TEST(ShutDownDesignModules, WritesTheColoursBeforeThePreferences) {
    TRegistry::DeleteTree(kDesignPrefsSection);
    // Saving the preferences writes nothing while view 0 has a home zoom of 0, so the view tables
    // get their start values first.
    InitViewTables();
    // The colours are saved while no preference has been written yet.
    class TOrder : public TRecordingDesignServices {
    public:
        // Looks into the registry at the moment the colours are saved, which turns the order of
        // the two steps into a value that can be checked.
        void SavePalette() override {
            prefsBefore = TRegistry(kDesignPrefsSection).ValueExists("Undo Levels");
            TRecordingDesignServices::SavePalette();
        }
        // Starts at -1, so a palette that is never saved fails the check for 0 as well.
        int prefsBefore = -1;
    } services;
    ShutDownDesignModules();
    EXPECT_EQ(services.prefsBefore, 0);
    EXPECT_EQ(services.calls, std::vector<std::string>{"save colours"});
    EXPECT_EQ(TRegistry(kDesignPrefsSection).ValueExists("Undo Levels"), 1);
    TRegistry::DeleteTree(kDesignPrefsSection);
}

// Every part of the design library's state changed, then the one reset: the start values.
TEST(ResetDesignModules, PutsEveryModuleBackToItsStart) {
    design_fixtures::BuildWigleyDesign();
    AddStationIfRoom(0);
    InsertMarker(TMarker{}, 0);
    SetCPColumnType(2);
    ZeroPointState().rotationPoint = Point3D{1, 2, 3};
    TViewTables& v = ViewTables();
    v.zoom[view_kind::profile] = 5.0;
    v.originFractionX[view_kind::bodyPlan] = 0.75;
    DisplaySwitches().ShowGrid = 0;
    ReferenceSwitches().ShowReferencePoints = 0;
    ReadoutAnchor() = TReadoutAnchor{4.0, 5.0};

    ResetDesignModules();
    EXPECT_EQ(DesignLoaded(), 0);
    EXPECT_EQ(CPColumnType(), 0);
    EXPECT_EQ(StationCount() + MarkerCount(), 0);
    EXPECT_EQ(ZeroPointState().rotationPoint.x, 0.0);
    EXPECT_EQ(v.zoom[view_kind::profile], 1.0);
    EXPECT_EQ(v.originFractionX[view_kind::bodyPlan], 0.5);
    EXPECT_EQ(DisplaySwitches().ShowGrid, 1);
    EXPECT_EQ(ReferenceSwitches().ShowReferencePoints, 1);
    EXPECT_EQ(ReadoutAnchor().h, 0.0);
    EXPECT_EQ(ReadoutAnchor().v, 0.0);
    design_fixtures::ResetDesignModel();
}
