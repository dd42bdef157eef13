// Picking control points: the search under the mouse, the widening by link groups and bonded
// edges, the pick tool's list rules and the rubber band's toggle, on small flat nets whose pixel
// tables are written here as a drawing would leave them.
#include "design/view_tables.h"
#include "views/picked_points.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "design/design_prefs.h"
#include "design/design_state.h"
#include "drawing/graphics_port.h"
#include "framework/window_list.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "tests/design/design_fixtures.h"
#include "tests/views/point_nets.h"
#include "views/views_modules.h"
#include "views/views_services.h"

namespace {

using Point = std::tuple<int, int, int>; // surface, row, column

// Records the drags; a drag moves the mouse by `move` pixels.
class TRecordingViews final : public TViewsServices {
public:
    void HighlightPickedPoint(const TCPRefList& /*list*/, int /*n*/, int /*flag*/) override {
        ++highlights;
    }
    void DragPickedPoints(const TCPRefList& list, const IntPoint& click, int index, int /*kind*/,
                          bool locked, IntPoint* start, IntPoint* end) override {
        dragged = list.count;
        draggedIndex = index;
        draggedLocked = locked;
        *start = click;
        *end = IntPoint{click.x + move, click.y};
    }
    int highlights = 0;
    int dragged = -1;
    int draggedIndex = 0;
    bool draggedLocked = false;
    int move = 0;
};

// A flat net of (maxRow + 1) x (maxCol + 1) points; point (i, j) drawn at (x0 + 20 j, y0 + 20 i).
int AddNet(int maxRow, int maxCol, int x0, int y0) {
    const int s = AddPointNet(
        maxRow, maxCol,
        [x0](int i, int j) {
            return Point3D{double(x0 + j), double(i), 0.0};
        },
        2);
    TSurface& surface = *GetSurface(s);
    for (int i = 0; i <= maxRow; ++i) {
        for (int j = 0; j <= maxCol; ++j) {
            ScreenPosition(surface, i, j) = LongPair{x0 + 20 * j, y0 + 20 * i};
        }
    }
    return s;
}

void Bond(int s, int e, int t, int kind) {
    GetSurface(s)->bonds[e] = TEdgeBond{static_cast<std::int16_t>(t), kind, 0};
}

std::set<Point> Listed(const TCPRefList& list) {
    std::set<Point> points;
    for (int i = 1; i <= list.count; ++i) {
        const TCPRef& r = list.entries.At(i);
        points.emplace(r.surface, r.row, r.column);
    }
    return points;
}

class PickedPoints : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        ResetViewsModules();
        DesignPrefValues().cpSize = 3;
        DisplaySwitches().ShowAllControlPoints = 1; // a pick refreshes the points shown
        SetViewsServices(&views);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        WindowList().SetCurrent(view_kind::profile);
    }
    void TearDown() override {
        WindowList().SetCurrent(0);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        SetViewsServices(nullptr);
        ResetViewsModules();
        DisplaySwitches() = TDisplaySwitches{};
        design_fixtures::ResetDesignModel();
    }
    static Point Find(int x, int y) {
        int s = 0, r = 0, c = 0;
        return FindControlPointAt(x, y, &s, &r, &c) ? Point{s, r, c} : Point{0, 0, 0};
    }
    static int Pick(int x, int y, bool extend) {
        bool doubleClick = false;
        return PickControlPoint(x, y, extend, &doubleClick);
    }

    TRecordingViews views;
    platform::ImageDevice device{800, 600};
    TGraphicsPort port;
};

TEST_F(PickedPoints, AClickWithinTheControlPointSizeOfAStoredPixelFindsThePoint) {
    AddNet(2, 3, 100, 100); // point (1, 2) at (140, 120)
    const struct {
        int dx, dy;
        bool found;
    } cases[] = {{0, 0, true},  {3, 3, true},  {-3, -3, true}, {3, -3, true},
                 {4, 0, false}, {0, -4, false}, {-4, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(Find(140 + c.dx, 120 + c.dy), c.found ? Point(1, 1, 2) : Point(0, 0, 0));
    }
    EXPECT_EQ(LastPickedPoint().surface, 1);
    EXPECT_EQ(LastPickedPoint().row, 1);
    EXPECT_EQ(LastPickedPoint().column, 2);
}

TEST_F(PickedPoints, CoincidentPointsAreCycledWithinARowAndTheFirstSurfaceWinsOnAnEmptyList) {
    const int s = AddNet(2, 3, 100, 100);
    ScreenPosition(*GetSurface(s), 1, 2) = ScreenPosition(*GetSurface(s), 1, 1); // (120, 120)
    const int t = AddNet(1, 1, 300, 300);
    ScreenPosition(*GetSurface(t), 0, 0) = LongPair{120, 120};
    EXPECT_EQ(Find(120, 120), Point(1, 1, 1));
    ASSERT_EQ(Pick(120, 120, false), 1);
    // With (1, 1) picked, the same spot gives the other point of its row.
    EXPECT_EQ(Find(120, 120), Point(1, 1, 2));
}

TEST_F(PickedPoints, APointTiedToALockedSurfaceIsFoundOnlyWhenNothingElseQualifies) {
    const int s = AddNet(2, 3, 100, 100);
    const int locked = AddNet(2, 3, 300, 100);
    GetSurface(locked)->lockState = 1;
    Bond(s, edge_code::top, locked, edge_code::bottom); // last column of s onto column 0
    // (1, 3) of s lies on the bonded edge; (2, 2) is an interior-row point at the same pixel.
    const LongPair spot = ScreenPosition(*GetSurface(s), 1, 3);
    EXPECT_EQ(Find(spot.first, spot.second), Point(s, 1, 3)); // alone: the fallback
    ScreenPosition(*GetSurface(s), 1, 2) = spot;
    EXPECT_EQ(Find(spot.first, spot.second), Point(s, 1, 2));
}

TEST_F(PickedPoints, BondedPartnersFollowTheBondKindAndDirection) {
    const int s = AddNet(2, 3, 100, 100); // rows 0..2, columns 0..3
    const int t = AddNet(3, 4, 300, 100); // rows 0..3, columns 0..4
    struct Case {
        int edge, kind, row, column;
        Point partner;
    };
    const Case cases[] = {
        {edge_code::bottom, edge_code::right + edge_code::reversed, 1, 0, {t, 3, 4 - 1}},
        {edge_code::bottom, edge_code::right, 1, 0, {t, 3, 1}},
        {edge_code::top, edge_code::bottom, 2 - 1, 3, {t, 1, 0}},
        {edge_code::top, edge_code::bottom + edge_code::reversed, 1, 3, {t, 3 - 1, 0}},
        {edge_code::left, edge_code::top, 0, 2, {t, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edge " << c.edge << " kind " << c.kind);
        for (int e = 0; e < 4; ++e) {
            GetSurface(s)->bonds[e] = TEdgeBond{};
        }
        Bond(s, c.edge, t, c.kind);
        ClearPickedPoints();
        PickWithPartners(s, c.row, c.column);
        EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{s, c.row, c.column}, c.partner}));
        EXPECT_EQ(PickedPointList().entries.At(2).value, 1);
    }
}

// Four 2 x 2 nets round a common corner: each one's corner 3 (row 0, column 0) meets the next
// one's corner across its edge 1, and the walk stops back at the start.
TEST_F(PickedPoints, ACornerOfARingOfBondedSurfacesAddsEveryCornerOnceAndStops) {
    for (int k = 0; k < 4; ++k) {
        AddNet(1, 1, 100 + 100 * k, 100);
    }
    for (int k = 1; k <= 4; ++k) {
        const int next = k % 4 + 1;
        Bond(k, edge_code::left, next, edge_code::bottom);
        Bond(next, edge_code::bottom, k, edge_code::left);
    }
    PickWithPartners(1, 0, 0);
    EXPECT_EQ(Listed(PickedPointList()),
              (std::set<Point>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(PickedPointList().count, 4);
}

// A ring of bonds that never leads back to the start corner still ends.
TEST_F(PickedPoints, ACornerWalkThatCannotReturnToItsStartEnds) {
    AddNet(1, 1, 100, 100);
    AddNet(1, 1, 200, 100);
    AddNet(1, 1, 300, 100);
    Bond(1, edge_code::left, 2, edge_code::bottom);
    Bond(2, edge_code::left, 3, edge_code::bottom);
    Bond(3, edge_code::left, 2, edge_code::bottom);
    PickWithPartners(1, 0, 0);
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
}

TEST_F(PickedPoints, LinkGroupsAreAddedOnceAndTwoLinksInOneSecondStayApart) {
    const int s = AddNet(2, 3, 100, 100);
    ClearPickedPoints();
    PickWithPartners(s, 1, 1);
    PickWithPartners(s, 1, 2);
    LinkPickedPoints();
    const int first = SurfaceNetPoint(*GetSurface(s), 1, 1).linkGroup;
    EXPECT_NE(first, 0);
    EXPECT_EQ(SurfaceNetPoint(*GetSurface(s), 1, 2).linkGroup, first);
    ClearPickedPoints();
    PickWithPartners(s, 2, 1);
    LinkPickedPoints();
    const int second = SurfaceNetPoint(*GetSurface(s), 2, 1).linkGroup;
    EXPECT_NE(second, 0);
    EXPECT_NE(second, first);
    ClearPickedPoints();
    PickWithPartners(s, 1, 2);
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{s, 1, 2}, {s, 1, 1}}));
    EXPECT_EQ(PickedPointList().count, 2);
    UnlinkPickedPoints();
    EXPECT_EQ(SurfaceNetPoint(*GetSurface(s), 1, 1).linkGroup, 0);
}

TEST_F(PickedPoints, ThePickToolReplacesAddsRemovesAndDragsTheWholeSelection) {
    const int s = AddNet(2, 3, 100, 100);
    SurfaceNetPoint(*GetSurface(s), 1, 1).linkGroup = 7;
    SurfaceNetPoint(*GetSurface(s), 2, 2).linkGroup = 7;
    ASSERT_EQ(Pick(120, 120, false), 1); // (1, 1) with its linked (2, 2)
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{s, 1, 1}, {s, 2, 2}}));
    EXPECT_EQ(views.dragged, 2);
    ASSERT_EQ(Pick(140, 100, true), 1); // Shift adds (0, 2)
    EXPECT_EQ(PickedPointList().count, 3);
    ASSERT_EQ(Pick(160, 120, false), 1); // a plain click elsewhere replaces
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{s, 1, 3}}));
    ASSERT_EQ(Pick(120, 120, true), 1);
    // A plain click on a picked point keeps the list and drags all of it from that entry.
    views.move = 5;
    ASSERT_EQ(Pick(140, 140, false), 1);
    EXPECT_EQ(PickedPointList().count, 3);
    EXPECT_EQ(views.dragged, 3);
    EXPECT_EQ(views.draggedIndex, 3);
    views.move = 0;
    // Shift-click without movement on a picked point removes it with its group.
    ASSERT_EQ(Pick(140, 140, true), 1);
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{s, 1, 3}}));
    // Empty space: nothing handled, the list kept.
    EXPECT_EQ(Pick(500, 500, false), 0);
    EXPECT_EQ(PickedPointList().count, 1);
}

TEST_F(PickedPoints, ADoubleClickOnAPointLeavesTheListAndReportsIt) {
    AddNet(2, 3, 100, 100);
    ASSERT_EQ(Pick(100, 100, false), 1);
    bool doubleClick = true;
    EXPECT_EQ(PickControlPoint(120, 120, false, &doubleClick), 0);
    EXPECT_TRUE(doubleClick);
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{1, 0, 0}}));
    EXPECT_EQ(LastPickedPoint().row, 1);
    EXPECT_EQ(PickControlPoint(500, 500, false, &doubleClick), 0);
    EXPECT_FALSE(doubleClick);
}

TEST_F(PickedPoints, APickOnALockedGroupDragsWithTheLockedFlag) {
    const int s = AddNet(2, 3, 100, 100);
    const int locked = AddNet(2, 3, 300, 100);
    Bond(s, edge_code::top, locked, edge_code::bottom);
    GetSurface(locked)->lockState = 1;
    ASSERT_EQ(Pick(160, 120, false), 1); // (1, 3), tied to the locked surface
    EXPECT_TRUE(views.draggedLocked);
}

TEST_F(PickedPoints, TheRubberBandInvertsThePointsInsideItWithTheirGroups) {
    const int s = AddNet(2, 3, 100, 100);
    PickWithPartners(s, 0, 0);
    PickWithPartners(s, 1, 0);
    // The band over columns 0 and 1 of rows 0 and 1.
    ASSERT_TRUE(SelectPointsInRect(IntRect{90, 90, 130, 130}));
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{s, 0, 1}, {s, 1, 1}}));
    EXPECT_FALSE(SelectPointsInRect(IntRect{600, 400, 700, 500}));
    EXPECT_FALSE(SelectPointsInRect(IntRect{130, 130, 90, 90}));
    // Outside the port nothing is taken.
    ScreenPosition(*GetSurface(s), 2, 3) = LongPair{900, 120};
    EXPECT_FALSE(SelectPointsInRect(IntRect{850, 100, 950, 140}));
}

TEST_F(PickedPoints, OnlyEdgePointsStayWhenThePerspectiveShowsEdgesOnly) {
    const int s = AddNet(2, 3, 100, 100);
    PickWithPartners(s, 1, 1); // interior
    PickWithPartners(s, 1, 0); // column edge
    PickWithPartners(s, 0, 2); // row edge
    PickWithPartners(s, 2, 3); // corner
    KeepEdgePickedPoints();
    EXPECT_EQ(Listed(PickedPointList()), (std::set<Point>{{s, 1, 0}, {s, 0, 2}, {s, 2, 3}}));
}

// Entries left over from surfaces that are gone are passed over, never read.
TEST_F(PickedPoints, EntriesOfPointsThatNoLongerExistAreSkipped) {
    AddNet(2, 3, 100, 100);
    const int t = AddNet(3, 4, 300, 100);
    PickWithPartners(t, 3, 4);
    PickWithPartners(1, 2, 3);
    DeleteSurface(t);
    SetControlNetSize(*GetSurface(1), 1, 1);
    ScreenPosition(*GetSurface(1), 0, 0) = LongPair{100, 100};
    views.highlights = 0;
    EXPECT_EQ(Find(100, 100), Point(1, 0, 0));
    KeepEdgePickedPoints();
    EXPECT_EQ(PickedPointList().count, 0);
    PickWithPartners(1, 5, 5);
    AddBondedPartners(PickedPointList());
    ClearPickedPoints();
    EXPECT_EQ(views.highlights, 0);
    ResetPickState();
    EXPECT_EQ(LastPickedPoint().surface, 0);
}

} // namespace
