// The pick tool's rubber band in a profile view, driven by a press, a drag and a release posted
// to the window: a press away from every point starts the band, the earlier picks are cleared
// and the points whose stored pixels lie inside it are picked.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "design/design_state.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/state_probe.h"
#include "tests/views/design_view_fixture.h"
#include "tests/views/point_nets.h"
#include "views/picked_points.h"
#include "views/station_picks.h"
#include "views/view_tool_state.h"

namespace {

using namespace designviewtest;
using Point = std::tuple<int, int, int>;

std::set<Point> Picked() {
    std::set<Point> points;
    const TCPRefList& list = PickedPointList();
    for (int i = 1; i <= list.count; ++i) {
        const TCPRef& r = list.entries.At(i);
        points.emplace(r.surface, r.row, r.column);
    }
    return points;
}

class RubberBand : public DesignViewTest {
protected:
    void SetUp() override {
        DesignViewTest::SetUp();
        ResetPickedDesign();
        DisplaySwitches().ShowAllControlPoints = 1;
        // A 3 x 3 net whose point (i, j) was drawn at (100 + 40 j, 100 + 40 i).
        surface = AddPointNet(2, 2, [](int i, int j) { return Point3D{double(j), double(i), 0}; },
                              2);
        for (int i = 0; i <= 2; ++i) {
            for (int j = 0; j <= 2; ++j) {
                ScreenPosition(*GetSurface(surface), i, j) = LongPair{100 + 40 * j, 100 + 40 * i};
            }
        }
        SetDesignLoaded(1);
        view = Open<TLView3>({0, 0, 600, 500});
        view->Select();
        platform::ProcessWindowEvents();
    }
    void TearDown() override {
        ResetPickedDesign();
        DesignViewTest::TearDown();
    }
    void Post(ProbeMouse action, int x, int y, unsigned modifiers = 0) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(Window(view), action, ProbeButton::kLeft, x, y, time,
                                             modifiers));
    }
    void Band(int x, int y, int dx, int dy, unsigned modifiers = 0) {
        platform::SetPointerPosition(Window(view), x, y);
        Post(ProbeMouse::kPress, x, y, modifiers);
        Post(ProbeMouse::kMove, x + dx / 2, y + dy / 2, modifiers);
        Post(ProbeMouse::kMove, x + dx, y + dy, modifiers);
        Post(ProbeMouse::kRelease, x + dx, y + dy, modifiers);
        platform::ProcessWindowEvents();
    }

    int surface = 0;
    TLView3* view = nullptr;
    std::uint32_t time = 3000000000u;
};

TEST_F(RubberBand, ADragAwayFromThePointsPicksThoseInsideInPlaceOfTheEarlierPicks) {
    PickWithPartners(surface, 2, 2);
    Band(80, 80, 80, 80); // over rows and columns 0 and 1
    EXPECT_EQ(Picked(), (std::set<Point>{{surface, 0, 0}, {surface, 0, 1}, {surface, 1, 0},
                                         {surface, 1, 1}}));
    EXPECT_EQ(LastRubberBandRect().left, 80);
    EXPECT_EQ(LastRubberBandRect().bottom, 160);
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
}

TEST_F(RubberBand, WithShiftTheBandInvertsThePicksInsideAndKeepsThoseOutside) {
    PickWithPartners(surface, 0, 0);
    PickWithPartners(surface, 2, 2);
    Band(80, 80, 80, 40, platform::kProbeShift); // over row 0, columns 0 and 1
    EXPECT_EQ(Picked(), (std::set<Point>{{surface, 0, 1}, {surface, 2, 2}}));
}

TEST_F(RubberBand, AClickWithoutADragClearsThePicksAndLeavesAZeroSizeRectangle) {
    PickWithPartners(surface, 2, 2);
    Band(300, 60, 0, 0);
    EXPECT_TRUE(Picked().empty());
    const IntRect r = LastRubberBandRect();
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.right, 300);
    EXPECT_EQ(r.top, 60);
    EXPECT_EQ(r.bottom, 60);
}

// Both presses of a double click start a band; each ends with its release, so the double
// click still reaches the point and marker steps after them.
TEST_F(RubberBand, ADoubleClickEndsBothBandsWithItsReleases) {
    PickWithPartners(surface, 2, 2);
    platform::SetPointerPosition(Window(view), 300, 60);
    Post(ProbeMouse::kDoubleClick, 300, 60);
    platform::ProcessWindowEvents();
    EXPECT_TRUE(Picked().empty());
    EXPECT_EQ(LastRubberBandRect().left, 300);
    EXPECT_EQ(platform::CaptureWindow(), nullptr);
    Band(80, 80, 80, 80);
    EXPECT_EQ(Picked(), (std::set<Point>{{surface, 0, 0}, {surface, 1, 1}, {surface, 0, 1},
                                         {surface, 1, 0}}));
}

} // namespace
