/*
 * Checks the design's process-wide state: the modified level, the display switches and their save,
 * clear and restore cycle, control point visibility per view, the colour dialog, the default tool
 * and 16-bit counters. Tests that use the model build or reset it first, because it outlives each
 * test. A TRecordingDesignServices object is never passed on; while it is in scope it receives the
 * calls the design code makes, and the tests read them back from its lists.
 */
#include "design/design_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/offsets_rows.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "geometry/control_point.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

// Compares raw bytes, so a switch added to the struct later is covered without a change here.
bool SameSwitches(const TDisplaySwitches& a, const TDisplaySwitches& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The shown flags of a surface's net, one text per row ("1001").
std::vector<std::string> ShownPattern(int surface) {
    const TSurface& s = *GetSurface(surface);
    std::vector<std::string> rows;
    // maxRow and maxCol are last indexes, not counts, hence the inclusive loops: a 4 x 4 net has
    // maxRow 3.
    for (int i = 0; i <= s.maxRow; ++i) {
        std::string row;
        for (int j = 0; j <= s.maxCol; ++j) {
            row += HasControlPointFlag(SurfaceNetPoint(s, i, j), control_flag::shown) ? '1' : '0';
        }
        rows.push_back(row);
    }
    return rows;
}

// Gives the net a known starting pattern, so that a test can tell flags that were cleared from
// flags that were left alone.
void SetAllShown(int surface, bool on) {
    TSurface& s = *GetSurface(surface);
    for (int i = 0; i <= s.maxRow; ++i) {
        for (int j = 0; j <= s.maxCol; ++j) {
            SetControlPointFlag(SurfaceNetPoint(s, i, j), control_flag::shown, on);
        }
    }
}

} // namespace

TEST(DesignChanged, ModifiedLevelFollowsTheLevelRules) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        int expected;
    };
    // The result is not simply the highest level seen. A 2 replaces a 3, but a 1 lowers neither:
    // 3, 2 ends at 2, while 1, 3, 1 ends at 3.
    const Case cases[] = {
        {"1, 3, 1 keeps 3", {1, 3, 1}, 3}, {"3, 2 gives 2", {3, 2}, 2},
        {"2, 1 keeps 2", {2, 1}, 2},       {"2, 3 gives 3", {2, 3}, 3},
        {"1, 2 gives 2", {1, 2}, 2},       {"0 alone leaves 0", {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design_fixtures::ResetDesignModel();
        TRecordingDesignServices services;
        for (int level : c.levels) {
            DesignChanged(level);
        }
        EXPECT_EQ(ModifiedLevel(), c.expected);
    }
}

TEST(DesignChanged, LevelZeroDoesNotEvenShowTheIndicator) {
    design_fixtures::ResetDesignModel();
    TRecordingDesignServices services;
    DesignChanged(0);
    // Level 0 makes no indicator call at all, which is why the list is empty rather than holding a
    // false.
    EXPECT_TRUE(services.markers.empty());
    DesignChanged(1);
    ASSERT_EQ(services.markers.size(), 1u);
    EXPECT_TRUE(services.markers[0]);
    ClearDesignModified();
    EXPECT_FALSE(services.markers.back());
    EXPECT_EQ(ModifiedLevel(), 0);
}

TEST(DesignChanged, ShapeChangeRecomputesUnfixedAxesAndDiscardsOffsets) {
    design_fixtures::BuildWigleyDesign();
    TRecordingDesignServices services;
    SetZeroPoint(7.0, 3.0, 9.0);
    ReleaseZeroPointAxes(false, true, true); // x stays fixed at 7
    SetFrameOfReference(0.0, 0.0, 2.0, 100.0, 6.0);
    AddStationIfRoom(0.0);
    // Together with the station above, this fills the offsets storage; without it the count of 0
    // below would prove nothing.
    BuildOffsetsTitles();
    DisplaySwitches().OffsetsValid = 1;
    ZeroPointState().SectionalAreaStale = 0;
    // The setup calls may have recorded invalidations of their own. Emptying the list leaves only
    // what DesignChanged causes.
    services.invalidated.clear();

    DesignChanged(2);

    const Point3D zero = GetZeroPoint();
    EXPECT_EQ(zero.x, 7.0);
    EXPECT_EQ(zero.y, 0.0);
    EXPECT_EQ(zero.z, 2.0); // z mode DWL
    EXPECT_EQ(OffsetsStorage().Count(), 0);
    EXPECT_EQ(DisplaySwitches().OffsetsValid, 0);
    EXPECT_EQ(ZeroPointState().SectionalAreaStale, 1);
    EXPECT_EQ(services.invalidated, std::vector<int>{-1});
}

TEST(DisplayFlags, SaveTwiceClearRestoreGivesTheFirstValuesBack) {
    design_fixtures::ResetDesignModel();
    // A reference to the live switches, so the effects of clearing and restoring show in s without
    // fetching it again.
    TDisplaySwitches& s = DisplaySwitches();
    s.ShowSections = 1;
    s.MarkersMode = 1;
    s.ShowGrid = 0;
    s.AuxSwitchD = 1;
    ViewTables().aspect[view_kind::profile] = 4.0;
    ViewTables().aspect[view_kind::plan] = 4.0;
    // A copy by value, taken before the first save, against which the restored switches are
    // compared.
    const TDisplaySwitches first = s;

    SaveDisplayFlags();
    // Falls between the two saves on purpose. If the second save replaced the first copy, the
    // restore would bring ShowButtocks back as 1 and the comparison with first would fail.
    s.ShowButtocks = 1;
    SaveDisplayFlags(); // keeps the first copy
    ClearDisplayFlags();
    EXPECT_EQ(s.ShowSections, 0);
    EXPECT_EQ(s.ShowEdges, 0);
    EXPECT_EQ(s.MarkersMode, 0);
    EXPECT_EQ(s.ShowContours, 0);
    EXPECT_EQ(s.NetRowLines, 1); // not part of the cycle
    EXPECT_EQ(s.ReservedDisplaySwitch, 1);
    // The view aspects belong to the cycle as well, but clearing sets them to 1.0, not to 0.
    EXPECT_EQ(ViewTables().aspect[view_kind::profile], 1.0);
    EXPECT_EQ(ViewTables().aspect[view_kind::plan], 1.0);

    RestoreDisplayFlags();
    EXPECT_TRUE(SameSwitches(s, first));
    EXPECT_EQ(ViewTables().aspect[view_kind::profile], 4.0);
    EXPECT_EQ(ViewTables().aspect[view_kind::plan], 4.0);

    // The restore above used up the saved copy, so this change has to survive a second restore.
    s.ShowWaterlines = 1;
    RestoreDisplayFlags(); // nothing saved any more
    EXPECT_EQ(s.ShowWaterlines, 1);
}

TEST(DisplayFlags, CycleLeavesTheUncopiedSwitchesAlone) {
    design_fixtures::ResetDesignModel();
    TDisplaySwitches& s = DisplaySwitches();
    SaveDisplayFlags();
    // Changed between save and restore without a clear. If the saved copy held these three
    // switches, the restore would undo the changes.
    s.OffsetsValid = 1;
    s.AuxSwitchC = 1;
    s.NetColumnLines = 0;
    RestoreDisplayFlags();
    EXPECT_EQ(s.OffsetsValid, 1);
    EXPECT_EQ(s.AuxSwitchC, 1);
    EXPECT_EQ(s.NetColumnLines, 0);
}

TEST(ControlPointVisibility, FollowsTheRulesOfEachView) {
    struct Case {
        const char* name;
        int view;
        bool showAll;
        int lockState;
        bool startShown;
        std::vector<std::string> expected; // rows of the 4 x 4 net; (0, 0) is hidden
    };
    const std::vector<std::string> none = {"0000", "0000", "0000", "0000"};
    // In the profile case rows 0 and 3 and columns 0 and 3 are shown, which would give 1111, 1001,
    // 1001, 1111; the hidden point (0, 0) turns the first text into 0111. View 20 ignores the
    // hidden flag. View 5 is listed with both starting states because only that shows that it
    // leaves the flags as they were.
    const Case cases[] = {
        {"profile: edge rows and columns", 3, false, 0, false, {"0111", "1001", "1001", "1111"}},
        {"perspective: all points", 1, true, 0, false, {"0111", "1111", "1111", "1111"}},
        {"body plan: the body-plan row", 2, false, 0, false, {"0000", "0000", "1111", "0000"}},
        {"body plan: all points", 2, true, 0, false, {"0111", "1111", "1111", "1111"}},
        {"view 20: every point, hidden too", 20, false, 0, false, {"1111", "1111", "1111", "1111"}},
        {"other view: unchanged", 5, false, 0, false, none},
        {"other view keeps set flags", 5, false, 0, true, {"1111", "1111", "1111", "1111"}},
        {"locked surface: none", 4, true, 1, true, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design_fixtures::BuildWigleyDesign(4);
        TSurface& s = *GetSurface(1);
        s.bodyPlanRow = 2;
        s.lockState = c.lockState;
        // The locked case starts with every flag set, so its empty pattern proves that the flags
        // were cleared.
        SetAllShown(1, c.startShown);
        SetControlPointFlag(SurfaceNetPoint(s, 0, 0), control_flag::hidden, true);
        DisplaySwitches().ShowAllControlPoints = c.showAll ? 1 : 0;
        SetControlPointVisibility(c.view, 1, true);
        EXPECT_EQ(ShownPattern(1), c.expected);
    }
}

TEST(ControlPointVisibility, DisabledOrHiddenSurfaceShowsNone) {
    design_fixtures::BuildWigleyDesign(4);
    SetAllShown(1, true);
    // View 20 shows even hidden points, so an empty pattern here can only come from the false
    // argument, and further down only from the invisible surface.
    SetControlPointVisibility(20, 1, false);
    EXPECT_EQ(ShownPattern(1), (std::vector<std::string>{"0000", "0000", "0000", "0000"}));
    SetAllShown(1, true);
    GetSurface(1)->visible = 0;
    SetControlPointVisibility(20, 1, true);
    EXPECT_EQ(ShownPattern(1), (std::vector<std::string>{"0000", "0000", "0000", "0000"}));
}

TEST(ControlPointVisibility, BodyPlanRowIsKeptWithinTheNet) {
    design_fixtures::BuildWigleyDesign(4);
    // The row is limited to 0..maxRow: 9 becomes 3 and -4 becomes 0. The call also refreshes the
    // shown flags, since the pattern follows without a separate update.
    SetBodyPlanRow(2, 1, 9);
    EXPECT_EQ(GetSurface(1)->bodyPlanRow, 3);
    EXPECT_EQ(ShownPattern(1), (std::vector<std::string>{"0000", "0000", "0000", "1111"}));
    SetBodyPlanRow(2, 1, -4);
    EXPECT_EQ(GetSurface(1)->bodyPlanRow, 0);
    SetBodyPlanRow(2, 7, 1); // no such surface: nothing
    EXPECT_EQ(GetSurface(1)->bodyPlanRow, 0);
}

TEST(ControlPointVisibility, UpdateUsesTheCurrentView) {
    design_fixtures::BuildWigleyDesign(4);
    TRecordingDesignServices services;
    // UpdateControlPointVisibility takes no view; it asks the services for the current one.
    services.currentView = 2;
    GetSurface(1)->bodyPlanRow = 1;
    UpdateControlPointVisibility(1);
    EXPECT_EQ(ShownPattern(1), (std::vector<std::string>{"0000", "1111", "0000", "0000"}));
}

TEST(EditElementColours, OkWritesEveryColourBackCancelNone) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        TRecordingDesignServices services;
        services.pickerAnswer = ok;
        EditElementColours();
        // The indexed checks below need all 37 items, so a wrong count ends the test here.
        ASSERT_EQ(services.pickerItems.size(), 37u);
        EXPECT_EQ(services.pickerItems[0].name, "BackGround");
        EXPECT_EQ(services.pickerItems[36].name, "Decks");
        EXPECT_EQ(services.pickerItems[9].colour.red, 10); // element 10's colour
        if (ok) {
            ASSERT_EQ(services.colourWrites.size(), 37u);
            // A write is recorded as element number times 100000 plus the colour value. Elements
            // count from 1 and the values from 1000, so the last one is 3700000 + 1036.
            EXPECT_EQ(services.colourWrites.front(), 1 * 100000 + 1000);
            EXPECT_EQ(services.colourWrites.back(), 37 * 100000 + 1036);
        } else {
            EXPECT_TRUE(services.colourWrites.empty());
        }
        // The invalidation is requested after Cancel too.
        EXPECT_EQ(services.invalidated, std::vector<int>{-1});
    }
}

TEST(RestoreDefaultTool, EndsAOneShotToolOnlyWithADesign) {
    design_fixtures::BuildWigleyDesign();
    {
        // The inner block ends this recorder's life before the second one is created, so each sees
        // only its own calls.
        TRecordingDesignServices services;
        RestoreDefaultTool(true);
        EXPECT_EQ(services.calls,
                  (std::vector<std::string>{"default 2", "reset", "default 2", "cursor 1"}));
    }
    SetDesignLoaded(0);
    TRecordingDesignServices services;
    RestoreDefaultTool(true);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"default 2", "cursor 1"}));
}

TEST(IncrementShort, WrapsAtSixteenBits) {
    std::int16_t a = 32767;
    EXPECT_EQ(IncrementShort(a), -32768);
    // Only the low 16 bits count: 0xFFFF + 1 wraps to 0 whatever the upper half holds, and 0x7FFF
    // + 1 gives -32768.
    std::int32_t b = 0x1234FFFF;
    EXPECT_EQ(IncrementLowShort(b), 0);
    std::int32_t c = 0x00017FFF;
    EXPECT_EQ(IncrementLowShort(c), -32768);
}
