// The body plan's station and row picks and the normal flip, on a flat four-row net whose rows
// stand at x = -50, -25, 0 and 25 m, with the inset and strip placed here.
#include "views/station_picks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/design/design_fixtures.h"
#include "views/picked_points.h"
#include "views/views_modules.h"
#include "views/views_services.h"

namespace {

// Row marks 20 pixels apart from the strip's left + 10.
class TRowMarks final : public TViewsServices {
public:
    int ColumnMarkerX(const IntRect& rect, int i) override { return rect.left + 10 + 20 * i; }
    void DrawSurfaceColumnPanel(const IntRect& /*rect*/) override { ++rowSelectorDraws; }
    int rowSelectorDraws = 0;
};

int AddRowsNet() {
    TControlRowArray net;
    SizeControlRowArray(net, 3, 1);
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 1; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = -50.0 + 25.0 * i;
            p.y = 5.0 - 5.0 * j;
        }
    }
    return wigley::AddNetSurface(net, TNetShape{3, 1, 2, 2, false}, 0);
}

class StationPicks : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        InitViewTables();
        SetViewsServices(&views);
        WindowList().SetCurrent(view_kind::bodyPlan);
        for (double x : {-45.0, -30.0, -20.0, 10.0}) {
            AddStationIfRoom(x);
        }
        TViewTables& t = ViewTables();
        t.keyPlanRect = IntRect{600, 3, 797, 101};
        t.keyPlanBar = IntRect{600, 99, 797, 110};
        t.viewOrigin[view_kind::keyPlan] = IntPoint{698, 54};
        SetBodyPlanPanelsSwitch(1);
    }
    void TearDown() override {
        SetBodyPlanPanelsSwitch(0);
        WindowList().SetCurrent(0);
        SetViewsServices(nullptr);
        DisplaySwitches() = TDisplaySwitches{};
        ResetViewsModules();
        design_fixtures::ResetDesignModel();
        InitViewTables();
    }
    // The inset pixel column of length position x: the plan's scale over the inset's width,
    // 98 % of it on screen, about the view centre at the inset's origin.
    static int InsetPixel(double x) {
        const IntRect& r = ViewTables().keyPlanRect;
        const double s = DesignSize() / (r.right - r.left) / 0.98;
        return ViewTables().viewOrigin[view_kind::keyPlan].x +
               static_cast<int>(std::lround((x - ViewCentre().x) / s));
    }

    TRowMarks views;
};

TEST_F(StationPicks, AnInsetClickMakesTheNearestStationCurrent) {
    const int s = AddRowsNet();
    design_fixtures::FinishDesign(0.0);
    SetCurrentStation(1);
    GetSurface(s)->sectionsDirty = 0;
    ASSERT_EQ(PickStationOrRow(InsetPixel(-30.0), 50), 1);
    EXPECT_EQ(GetCurrentStation(), 2);
    EXPECT_EQ(GetSurface(s)->sectionsDirty, 1); // the Sections switch is off
    ASSERT_EQ(PickStationInInset(InsetPixel(-19.0), 50), 1);
    EXPECT_EQ(GetCurrentStation(), 3);
    // Outside the inset: not consumed.
    EXPECT_EQ(PickStationInInset(599, 50), 0);
    EXPECT_EQ(PickStationInInset(InsetPixel(-30.0), 101), 0);
}

TEST_F(StationPicks, WithTheSectionsShownNoSurfaceIsMarkedForNewSections) {
    const int s = AddRowsNet();
    design_fixtures::FinishDesign(0.0);
    DisplaySwitches().ShowSections = 1;
    GetSurface(s)->sectionsDirty = 0;
    ASSERT_EQ(PickStationOrRow(InsetPixel(10.0), 50), 1);
    EXPECT_EQ(GetCurrentStation(), 4);
    EXPECT_EQ(GetSurface(s)->sectionsDirty, 0);
}

TEST_F(StationPicks, ARowMarkIsHitFromItsPixelToFivePixelsRight) {
    const int s = AddRowsNet();
    design_fixtures::FinishDesign(0.0);
    SetCurrentSurface(s);
    const int mark = 600 + 10 + 20 * 1; // row 1
    const struct {
        int x;
        bool hit;
    } cases[] = {{mark, true}, {mark + 5, true}, {mark + 6, false}, {mark - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        GetSurface(s)->bodyPlanRow = 0;
        EXPECT_EQ(PickStationOrRow(c.x, 105), c.hit ? 1 : 0);
        EXPECT_EQ(GetSurface(s)->bodyPlanRow, c.hit ? 1 : 0);
    }
}

// Row 1 stands at x = -25: stations 2 (-30) and 3 (-20) are equally near, the first is taken;
// the row is made current in the bonded neighbour too (clamped to its rows), and the picks go.
TEST_F(StationPicks, ARowPickMovesTheBondedGroupAndTheStationToTheRow) {
    const int s = AddRowsNet();
    const int t = AddRowsNet();
    design_fixtures::Bond(s, edge_code::top, t, edge_code::bottom);
    design_fixtures::FinishDesign(0.0);
    SetCurrentSurface(s);
    SetCurrentStation(4);
    PickWithPartners(s, 0, 0);
    ASSERT_EQ(PickStationOrRow(600 + 10 + 20 * 1 + 2, 105), 1);
    EXPECT_EQ(GetSurface(s)->bodyPlanRow, 1);
    EXPECT_EQ(GetSurface(t)->bodyPlanRow, 1);
    EXPECT_EQ(GetCurrentStation(), 2);
    EXPECT_EQ(PickedPointList().count, 0);
    EXPECT_EQ(views.rowSelectorDraws, 1);
}

TEST_F(StationPicks, WithThePanelsHiddenNothingIsConsumed) {
    const int s = AddRowsNet();
    design_fixtures::FinishDesign(0.0);
    SetCurrentSurface(s);
    SetBodyPlanPanelsSwitch(0);
    SetCurrentStation(1);
    EXPECT_EQ(PickStationOrRow(InsetPixel(-30.0), 50), 0);
    EXPECT_EQ(PickStationOrRow(630, 105), 0);
    EXPECT_EQ(GetCurrentStation(), 1);
}

TEST_F(StationPicks, OnlyTheEarlierOfTwoOverlappingNormalHandlesIsFlipped) {
    const int s = AddRowsNet();
    const int t = AddRowsNet();
    design_fixtures::FinishDesign(0.0);
    DesignPrefValues().cpSize = 3;
    GetSurface(s)->handlePosition = LongPair{200, 200};
    GetSurface(t)->handlePosition = LongPair{204, 200};
    const int before = GetSurface(s)->normalPositive;
    EXPECT_EQ(ToggleNormalAtClick(202, 200), 0); // normals not shown
    DisplaySwitches().ShowNormals = 1;
    ASSERT_EQ(ToggleNormalAtClick(202, 200), 1);
    EXPECT_NE(GetSurface(s)->normalPositive, before);
    EXPECT_EQ(GetSurface(t)->normalPositive, before);
    // The square runs from tip - 5 inclusive to tip + 5 exclusive.
    EXPECT_EQ(ToggleNormalAtClick(195, 200), 1);
    EXPECT_EQ(ToggleNormalAtClick(194, 196), 0);
    EXPECT_EQ(ToggleNormalAtClick(209, 200), 0);
}

} // namespace
