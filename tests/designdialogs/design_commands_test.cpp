// The precision level, the stretched view and the marker order, on the Wigley hull in a frame
// with a view that shows what is redrawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "designdialogs/design_commands.h"
#include "foundation/dyn_array.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "platform/window_surface.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"
#include "tests/framework/view_host.h"

namespace {

// Fixture for the design commands: each test starts with the Wigley design, one view with nothing
// left to redraw, and an empty log of service calls. Whatever Redrawn and design.calls then report
// was caused by the command under test. A test that runs several commands has to clear the log and
// validate the view between them.
class DesignCommandsTest : public ViewHostFixture {
protected:
    void SetUp() override {
        ViewHostFixture::SetUp();
        ResetDesignModules();
        design_fixtures::BuildWigleyDesign();
        // Kept so that TearDown can put it back; otherwise a level set by one test would carry
        // over into the next.
        precision = GetSurfacePrecision();
        view = AddView(3);
        WindowList().SetCurrent(view_kind::profile);
        // Cleared last, along with the view's update region, so that nothing left over from
        // building the design counts as the command's doing.
        design.calls.clear();
        view->Validate();
    }
    void TearDown() override {
        SetSurfacePrecision(precision);
        design_fixtures::ResetDesignModel();
        ResetDesignModules();
        ViewHostFixture::TearDown();
    }
    bool Redrawn() const { return view->GetSafeHwnd()->Surface().HasUpdate(); }

    TRecordingDesignServices design;
    TLogView* view = nullptr;
    int precision = 0;
};

TEST_F(DesignCommandsTest, PrecisionLevelIsThePrecisionPlusOne) {
    // The order goes up and then down, from 5 to 2, so lowering the level is covered as well as
    // raising it.
    for (const std::int16_t level : {1, 3, 5, 2}) {
        SCOPED_TRACE(level);
        SetPrecisionLevel(level);
        EXPECT_EQ(GetSurfacePrecision(), level - 1);
        EXPECT_EQ(design.calls, std::vector<std::string>{"resize selections"});
        EXPECT_TRUE(Redrawn());
        design.calls.clear();
        view->Validate();
    }
}

// Memory for level 5 running out: level 4 is kept, said once, and the views still redrawn.
TEST_F(DesignCommandsTest, PrecisionShortageKeepsTheLevelReached) {
    // Starting from level 2, precision 1, means that the precision of 3 found at the end cannot be
    // left over from the start.
    SetPrecisionLevel(2);
    design.calls.clear();
    view->Validate();
    CurvePointArray::FailNextAllocation();
    // The box is modal, so its answer must be waiting before the command runs. A pending count of
    // 0 afterwards shows that the box appeared and used it.
    platform::QueueMessageAnswer(platform::kAnswerOk);
    SetPrecisionLevel(5);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(platform::LastModalText(),
              "There is not sufficient memory for the precision requested.");
    EXPECT_EQ(GetSurfacePrecision(), 3);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(design.calls, std::vector<std::string>{"resize selections"});
}

// A level outside 1..5 changes nothing and shows nothing (an unexpected box fails the test).
TEST_F(DesignCommandsTest, PrecisionLevelOutsideTheRangeDoesNothing) {
    // Level 3 gives precision 2, the value that must survive each refused level below; 0 and 6 lie
    // just outside the two ends of the range.
    SetPrecisionLevel(3);
    design.calls.clear();
    view->Validate();
    for (const std::int16_t level : {0, 6, -1}) {
        SCOPED_TRACE(level);
        SetPrecisionLevel(level);
        EXPECT_EQ(GetSurfacePrecision(), 2);
        EXPECT_TRUE(design.calls.empty());
        EXPECT_FALSE(Redrawn());
    }
}

TEST_F(DesignCommandsTest, VerticalStretchTogglesBothViews) {
    // The first toggle stretches to 4.0 and the second returns to 1.0, so the steps after the loop
    // begin unstretched.
    for (const double aspect : {4.0, 1.0}) {
        SCOPED_TRACE(aspect);
        ToggleVerticalStretch();
        EXPECT_EQ(ViewTables().aspect[view_kind::profile], aspect);
        EXPECT_EQ(ViewTables().aspect[view_kind::plan], aspect);
        EXPECT_EQ(ViewTables().aspect[view_kind::bodyPlan], 1.0); // the body plan keeps its aspect
        EXPECT_EQ(DisplaySwitches().Exaggerated, aspect == 4.0 ? 1 : 0);
        EXPECT_TRUE(Redrawn());
        view->Validate();
    }
    // the stretch is saved, cleared and restored with the display switches, as for printing
    ToggleVerticalStretch();
    SaveDisplayFlags();
    ClearDisplayFlags();
    EXPECT_EQ(DisplaySwitches().Exaggerated, 0);
    EXPECT_EQ(ViewTables().aspect[view_kind::profile], 1.0);
    EXPECT_EQ(ViewTables().aspect[view_kind::plan], 1.0);
    RestoreDisplayFlags();
    EXPECT_EQ(DisplaySwitches().Exaggerated, 1);
    EXPECT_EQ(ViewTables().aspect[view_kind::profile], 4.0);
    EXPECT_EQ(ViewTables().aspect[view_kind::plan], 4.0);
    // Toggling after the restore must lead back to 1.0, which shows that the restored stretch is a
    // state the command can carry on from.
    ToggleVerticalStretch();
    EXPECT_EQ(ViewTables().aspect[view_kind::plan], 1.0);
}

// Markers of x 1.0, 1.00003 and 1.00005 agree within 0.0001: they sort by z; every field
// travels with its marker.
TEST_F(DesignCommandsTest, SortMarkersByXThenZ) {
    struct Given {
        float x, z;
        std::int16_t station;
    };
    // Stations run from 11 in row order, so station - 11 finds a marker's original row after
    // sorting.
    const Given given[] = {{1.00005f, 3.0f, 11},
                           {1.0f, 1.0f, 12},
                           {0.5f, 2.0f, 13},
                           {2.0f, -1.0f, 14},
                           {1.00003f, 0.5f, 15}};
    for (int i = 0; i < 5; ++i) {
        // Inserting at MarkerCount() appends. SetMarker counts from 1, so i + 1 is the marker just
        // added.
        InsertMarker(TMarker{}, MarkerCount());
        SetMarker(i + 1, given[i].x, 10.0 * given[i].station, given[i].z, i % 2, given[i].station,
                  given[i].station + 100, given[i].station + 200, given[i].station + 300);
    }
    SortMarkers();
    // Station 13 leads with x 0.5. The three near 1.0 follow by z: 0.5, 1.0, 3.0, which is 15, 12,
    // 11. Station 14 is last for its x of 2.0 despite the lowest z. Sorting by exact x would have
    // put 12 before 15.
    const std::int16_t expected[] = {13, 15, 12, 11, 14};
    ASSERT_EQ(MarkerCount(), 5);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const TMarker m = GetMarker(i);
        EXPECT_EQ(m.station, expected[i - 1]);
        const Given& g = given[m.station - 11];
        EXPECT_EQ(m.x, g.x);
        EXPECT_EQ(m.z, g.z);
        // y was passed as a double and is read as a float; the values are whole numbers from 110
        // to 150, so exact comparison holds.
        EXPECT_EQ(m.y, 10.0f * static_cast<float>(m.station));
        EXPECT_EQ(m.hidden, (m.station - 11) % 2);
        EXPECT_EQ(m.screenX, m.station + 100);
        EXPECT_EQ(m.screenY, m.station + 200);
        EXPECT_EQ(m.tag, m.station + 300);
    }
}

} // namespace
