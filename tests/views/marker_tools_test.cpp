// The marker tools on a small design: where a click puts a marker in each view kind and on
// which side, the full list, the deletion under the marker pixels a drawing leaves, and the
// markers sheet's rows refreshed after a press of either tool in a profile view.
#include "views/marker_tools.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/design/design_fixtures.h"
#include "tests/foundation/function_clock.h"
#include "tests/views/design_view_fixture.h"
#include "views/view_tool_state.h"

namespace {

// Calls the add, find and delete functions with fixed pixels and checks the marker list, the
// modified level and the tool reported through the design services. A click carries no view of its
// own, so the adding and deleting tests first make a view kind the current window. Finding and
// deleting go by the screen point recorded for a marker, which the tests set by hand instead of
// drawing. A second fixture sends mouse presses through a real profile view and counts the
// refreshes of the markers sheet.
constexpr int kBodyPlan = 2;
constexpr int kProfile = 3;
constexpr int kPlan = 4;

// Stands in for the design view and keeps the last tool asked for. As it starts at none, none
// after a click means that no tool change was requested.
class TToolRecorder final : public TDesignViewServices {
public:
    void SetDefaultTool(TViewTool tool) override { defaultTool = tool; }
    TViewTool defaultTool = TViewTool::none;
};

class MarkerTools : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        DesignPrefValues().cpSize = 3;
        // Tests of the other modes set them themselves: 0 lets no marker be found, and 1 keeps
        // deletion to the current station.
        DisplaySwitches().MarkersMode = 2;
        // Only a pointer to the fixture's member is installed, so TearDown has to take it out
        // before the fixture goes.
        DesignServices().views.Install(&tools);
        testsupport::UseClock(&testsupport::TickPerReading);
        // All three kinds get the same rectangle with the origin at its centre, so one pixel can
        // be tried in each of them.
        for (int kind : {kBodyPlan, kProfile, kPlan}) {
            ViewTables().viewRect[kind] = IntRect{0, 0, 400, 300};
            ViewTables().viewOrigin[kind] = IntPoint{200, 150};
        }
        ClearDesignModified();
    }
    void TearDown() override {
        testsupport::UseClock(nullptr);
        DesignServices().views.Install(nullptr);
        WindowList().SetCurrent(0);
        DisplaySwitches() = TDisplaySwitches{};
        design_fixtures::ResetDesignModel();
    }
    // Relies on a new marker going to the end of the list, where its number equals the count. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    static TMarker AddAt(int kind, int x, int y) {
        WindowList().SetCurrent(kind);
        const int before = MarkerCount();
        AddMarkerAtClick(x, y);
        EXPECT_EQ(MarkerCount(), before + 1);
        return GetMarker(MarkerCount());
    }
    // A marker of the station drawn at the pixel.
    static void DrawnMarker(int station, int x, int y) {
        TMarker m;
        m.station = static_cast<std::int16_t>(station);
        InsertMarker(m, MarkerCount());
        SetMarkerScreenPoint(MarkerCount(), x, y);
    }
    TToolRecorder tools;
};

// Markers are drawn on the side of positive y: below the plan's centre line lies negative y.
TEST_F(MarkerTools, APlanClickBelowTheCentreLineIsOnTheSideTheSurfacesAllow) {
    design_fixtures::AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "hull");
    // The mirrored case depends on this: while every surface is symmetrical, a click on the
    // negative side is moved to the positive one.
    ASSERT_NE(GetSurface(1)->symmetrical, 0);
    const TMarker mirrored = AddAt(kPlan, 260, 190);
    EXPECT_GT(mirrored.y, 0.0f);
    EXPECT_EQ(mirrored.z, 0.0f);
    // Covers the same range as the first patch, so the same pixel should give the same x and the
    // opposite y. One surface without symmetry is enough to keep the clicked side.
    design_fixtures::AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "asymmetric");
    GetSurface(2)->symmetrical = 0;
    const TMarker sided = AddAt(kPlan, 260, 190);
    EXPECT_LT(sided.y, 0.0f);
    EXPECT_FLOAT_EQ(sided.y, -mirrored.y);
    EXPECT_FLOAT_EQ(sided.x, mirrored.x);
}

// Without surfaces the click keeps its side: projected back as the drawing projects markers,
// the marker is drawn at the clicked pixel.
TEST_F(MarkerTools, AMarkerLiesUnderTheClickOnTheCurrentStation) {
    const int station = GetCurrentStation();
    for (int kind : {kProfile, kPlan, kBodyPlan}) {
        SCOPED_TRACE(kind);
        const TMarker m = AddAt(kind, 250, 170);
        EXPECT_EQ(m.station, station);
        const TViewScale scale = ViewScale(ViewTables().viewRect[kind], kind);
        const IntPoint drawn = ProjectToView(m.x, m.y, m.z, kind, scale, true);
        // One pixel of slack covers the rounding from pixel to design and back.
        EXPECT_NEAR(drawn.x, 250, 1);
        EXPECT_NEAR(drawn.y, 170, 1);
        // A view shows only two of the three coordinates, so the third needs a rule: y is 0 in the
        // profile, and the body plan takes x from the current station.
        if (kind == kProfile) {
            EXPECT_EQ(m.y, 0.0f);
        } else if (kind == kBodyPlan) {
            EXPECT_FLOAT_EQ(m.x, static_cast<float>(StationPosition(station)));
        }
    }
    // Three additions still give 1, so the level is not a count of changes.
    EXPECT_EQ(ModifiedLevel(), 1);
    EXPECT_EQ(tools.defaultTool, TViewTool::pick);
}

TEST_F(MarkerTools, AFullListTakesNoMarkerAndReportsNoChange) {
    for (int i = 0; i < kMaxMarkers; ++i) {
        InsertMarker(TMarker{}, MarkerCount());
    }
    ASSERT_EQ(MarkerCount(), kMaxMarkers);
    WindowList().SetCurrent(kProfile);
    AddMarkerAtClick(250, 170);
    EXPECT_EQ(MarkerCount(), kMaxMarkers);
    // The insertions above do not raise the level themselves, so 0 shows that the refused click
    // reported nothing.
    EXPECT_EQ(ModifiedLevel(), 0);
    EXPECT_EQ(tools.defaultTool, TViewTool::none);
}

TEST_F(MarkerTools, FindingTakesTheFirstShownMarkerWithinTheControlPointSize) {
    // With a size of 3, x 96 is 4 pixels from the first marker and misses, and 97 is 3 away and
    // hits. (106, 94) is 6 from the first but 3 on both axes from the second.
    DrawnMarker(1, 100, 100);
    DrawnMarker(1, 103, 97);
    int index = -1;
    EXPECT_FALSE(FindMarkerAtClick(96, 100, &index));
    // A miss writes 0, replacing the -1 the variable started with.
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(FindMarkerAtClick(97, 100, &index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(FindMarkerAtClick(106, 94, &index));
    EXPECT_EQ(index, 2);
    DisplaySwitches().MarkersMode = 0;
    EXPECT_FALSE(FindMarkerAtClick(100, 100, &index));
}

TEST_F(MarkerTools, DeletionSparesAnotherStationsMarkerInTheCurrentStationMode) {
    design_fixtures::AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "hull");
    SetCurrentStation(0);
    const int station = GetCurrentStation();
    // Lies exactly under the click, so only its station can save it.
    DrawnMarker(station + 1, 100, 100);
    DisplaySwitches().MarkersMode = 1;
    WindowList().SetCurrent(kProfile);
    DeleteMarkerAtClick(100, 100);
    EXPECT_EQ(MarkerCount(), 1);
    EXPECT_EQ(ModifiedLevel(), 0);
    EXPECT_EQ(tools.defaultTool, TViewTool::none); // a miss keeps the tool
    // One pixel off the click and later in the list, yet this is the one deleted, because the
    // marker before it belongs to another station.
    DrawnMarker(station, 101, 101);
    DeleteMarkerAtClick(100, 100);
    ASSERT_EQ(MarkerCount(), 1);
    EXPECT_EQ(GetMarker(1).station, station + 1);
}

TEST_F(MarkerTools, ADeletionWaitsPastThirtyTicksThenRestoresThePickTool) {
    DrawnMarker(1, 100, 100);
    WindowList().SetCurrent(kProfile);
    // Set to 0 just before the call, so only the readings made by the deletion are counted.
    testsupport::TickClockReadings() = 0;
    DeleteMarkerAtClick(100, 100);
    EXPECT_EQ(MarkerCount(), 0);
    // one tick per reading: the wait saw more than 30 pass
    EXPECT_GT(testsupport::TickClockReadings(), 31);
    EXPECT_EQ(tools.defaultTool, TViewTool::pick);
    EXPECT_EQ(ModifiedLevel(), 1);
}

// The markers sheet's refreshes the results seam receives.
struct TSheetRefreshes : TDesignResultServices {
    void BrowserUpdateRows(TableWindow window) override {
        // Refreshes of other tables add nothing, so they cannot disturb the count.
        markers += window == TableWindow::markers ? 1 : 0;
    }
    int markers = 0;
};

class MarkerToolPresses : public designviewtest::DesignViewTest {
protected:
    void SetUp() override {
        DesignViewTest::SetUp();
        design_fixtures::ResetDesignModel();
        DesignPrefValues().cpSize = 3;
        testsupport::UseClock(&testsupport::TickPerReading);
        view = Open<TLView3>();
        view->Select();
        SetDesignLoaded(1);
        // Installed last, so refreshes caused by opening and selecting the view are not counted.
        DesignServices().results.Install(&sheet);
    }
    void TearDown() override {
        // Puts the base fixture's own receiver back while sheet still exists.
        DesignServices().results.Install(&design);
        testsupport::UseClock(nullptr);
        design_fixtures::ResetDesignModel();
        DesignViewTest::TearDown();
    }
    // The tool is set after the state is initialised, and again for each press, because a finished
    // press goes back to pick.
    void Press(TViewTool tool, int x, int y) {
        WindowList().SetCurrent(kProfile);
        InitViewToolState();
        SetViewTool(tool);
        view->MouseDown(x, y, TMouseFlags(0), 0);
    }
    TSheetRefreshes sheet;
    TLView3* view = nullptr;
};

TEST_F(MarkerToolPresses, AddingAndDeletingRefreshTheMarkersSheetAndEndTheTool) {
    Press(TViewTool::addMarker, 50, 60);
    ASSERT_EQ(MarkerCount(), 1);
    EXPECT_EQ(sheet.markers, 1);
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
    SetMarkerScreenPoint(1, 50, 60); // as the drawing records it
    // Two pixels off on both axes, within the size of 3.
    Press(TViewTool::deleteMarker, 52, 58);
    EXPECT_EQ(MarkerCount(), 0);
    // The count runs on from the addition: one refresh for each press.
    EXPECT_EQ(sheet.markers, 2);
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
}

} // namespace
