// The design grid of the Wigley hull: profile stations and waterlines at their pixels, the
// datum waterline in place of a grid waterline at its height, the box outline only on screen,
// the perspective's lines in the box face away from the viewer, and the diagonals' pen and
// end points by their angle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "render/design_drawing.h"
#include "render/grid_drawing.h"
#include "tests/render/grid_fixture.h"

namespace {

using grid_fixture::kDatumColour;
using grid_fixture::kGridColour;
using testsupport::PixelsOf;

const double kStations[] = {-50.0, -40.0, -30.0, -20.0, -10.0, 0.0,
                            10.0,  20.0,  30.0,  40.0,  50.0};
const double kWaterlines[] = {1.5625, 3.125, 4.6875};
constexpr double kPi = 3.14159265358979323846;

class GridDrawing : public grid_fixture::GridFixture {
protected:
    void AddGrid() {
        for (double x : kStations) {
            AddStationIfRoom(x);
        }
        for (double z : kWaterlines) {
            AddWaterlineIfRoom(z);
        }
    }
    void OnlyFamily(std::int32_t TDisplaySwitches::*family) {
        TDisplaySwitches& show = DisplaySwitches();
        show.ShowStationGridLines = show.ShowButtockGridLines = 0;
        show.ShowWaterlineGridLines = show.ShowDiagonalGridLines = 0;
        show.*family = 1;
    }
    // The transform current, mapping 150 x 100 m round the origin onto the device; the
    // perspective then sees the design along its length.
    void UseTransform(TViewTransform* transform) {
        transform->port = &port;
        transform->deviceRight = grid_fixture::kWidth;
        transform->deviceBottom = grid_fixture::kHeight;
        SetCurrentTransform(transform);
        SetTransformViewport(0, 0, grid_fixture::kWidth, grid_fixture::kHeight);
        ASSERT_TRUE(SetTransformWindow(-75.0, 50.0, 75.0, -50.0));
    }
    // The polyline brackets recorded, each as the number of moves and lines inside it.
    std::vector<int> Brackets() const {
        std::vector<int> sizes;
        int open = -1;
        for (const std::string& call : services.calls) {
            if (call == "begin polyline") {
                open = 0;
            } else if (call == "end polyline") {
                sizes.push_back(open);
                open = -1;
            } else if (open >= 0) {
                ++open;
            }
        }
        return sizes;
    }
};

TEST_F(GridDrawing, ProfileStationsAndWaterlinesLieOnTheirPixels) {
    AddGrid();
    DrawGrid(rect, 3, Scale(3));
    for (double x : kStations) {
        SCOPED_TRACE(x);
        for (double z : {0.0, 1.0, 3.0, 5.5, 6.25}) {
            EXPECT_TRUE(Near(Column(x), Row(z), kGridColour)) << "z " << z;
        }
        EXPECT_FALSE(Near(Column(x), Row(6.25) + 4.0, kGridColour));
        EXPECT_FALSE(Near(Column(x), Row(0.0) - 4.0, kGridColour));
    }
    for (double z : kWaterlines) {
        SCOPED_TRACE(z);
        for (double x : {-45.0, -5.0, 35.0, 45.0}) {
            EXPECT_TRUE(Near(Column(x), Row(z), kGridColour)) << "x " << x;
        }
        EXPECT_FALSE(Near(Column(50.0) + 4.0, Row(z), kGridColour));
    }
    // The box outline closes the top and bottom between the stations; no datum line yet.
    EXPECT_TRUE(Near(Column(-45.0), Row(0.0), kGridColour));
    EXPECT_TRUE(Near(Column(-45.0), Row(6.25), kGridColour));
    EXPECT_EQ(testsupport::CountColour(PixelsOf(device), kDatumColour), 0);
    EXPECT_EQ(services.layers, (std::vector<std::string>{"Grid"}));
}

TEST_F(GridDrawing, AWaterlineAtTheDatumHeightGivesWayToTheDatumWaterline) {
    AddGrid();
    SetFrameOfReference(-50.0, 0.0, 3.125, 50.0, design_fixtures::kDraft);
    DrawGrid(rect, 3, Scale(3));
    EXPECT_TRUE(Near(Column(-45.0), Row(1.5625), kGridColour));
    EXPECT_FALSE(Near(Column(-45.0), Row(3.125), kGridColour));
    DrawDatumWaterline(rect, 3, Scale(3));
    for (double x : {-50.0, -45.0, 0.0, 45.0, 50.0}) {
        EXPECT_TRUE(Near(Column(x), Row(3.125), kDatumColour)) << "x " << x;
    }
    EXPECT_FALSE(Near(Column(50.0) + 4.0, Row(3.125), kDatumColour));
}

TEST_F(GridDrawing, EveryRedrawOfATwoDimensionalViewDrawsTheGridAndTheDatumLine) {
    AddGrid();
    // The datum waterline at half draught, clear of the hull's edges at the deck and keel.
    SetFrameOfReference(-50.0, 0.0, 3.125, 50.0, design_fixtures::kDraft);
    for (int showGrid : {1, 0}) {
        SCOPED_TRACE(showGrid);
        Erase();
        DisplaySwitches().ShowGrid = showGrid;
        ASSERT_EQ(DrawDesignView(rect, 3), 1);
        EXPECT_EQ(Near(Column(-45.0), Row(1.5625), kGridColour), showGrid == 1);
        // The datum waterline whatever the grid switch says.
        EXPECT_TRUE(Near(Column(-45.0), Row(3.125), kDatumColour));
    }
}

// Its own switch off, the datum line and its label are gone from every view kind; the grid
// stays.
TEST_F(GridDrawing, TheDatumLineFollowsItsSwitchInEveryKind) {
    AddGrid();
    SetFrameOfReference(-50.0, 0.0, 3.125, 50.0, design_fixtures::kDraft);
    DisplaySwitches().ShowGridLabels = 1;
    TViewTransform transform;
    ASSERT_NO_FATAL_FAILURE(UseTransform(&transform));
    for (int kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        for (int on : {1, 0}) {
            Erase();
            DisplaySwitches().ShowDatumWaterline = on;
            DrawGrid(rect, kind, Scale(kind));
            const int grid = testsupport::CountColour(PixelsOf(device), kGridColour);
            DrawDatumWaterline(rect, kind, Scale(kind));
            const int datum = testsupport::CountColour(PixelsOf(device), kDatumColour);
            EXPECT_GT(grid, 0);
            // the plan has no datum line of its own
            EXPECT_EQ(datum > 0, on == 1 && kind != 4) << "on " << on;
        }
    }
}

TEST_F(GridDrawing, NothingButTheLayerWithoutTheGridOrTheDatumLineWithoutSurfaces) {
    AddGrid();
    DisplaySwitches().ShowGrid = 0;
    DrawGrid(rect, 3, Scale(3));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"layer Grid"}));
    InitSurfaceModule();
    DrawDatumWaterline(rect, 3, Scale(3));
    EXPECT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(testsupport::CountColour(PixelsOf(device), kGridColour), 0);
    EXPECT_EQ(testsupport::CountColour(PixelsOf(device), kDatumColour), 0);
}

TEST_F(GridDrawing, TheBoxOutlineIsLeftOutWhilePrintingToScaleOrExporting) {
    struct Case {
        const char* name;
        int world, exporting;
    };
    const Case cases[] = {{"print to scale", 1, 0}, {"export", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.Clear();
        services.worldDrawing = c.world;
        services.exportActive = c.exporting;
        SetExportDrawingFlag(c.exporting);
        if (StationCount() == 0) {
            AddGrid();
        }
        DrawGrid(rect, 3, Scale(3));
        // Eleven stations and three waterlines, each a move and a line in a bracket of its own.
        EXPECT_EQ(Brackets(), std::vector<int>(14, 2));
        EXPECT_EQ(services.layers, (std::vector<std::string>{"Grid"}));
    }
    EXPECT_EQ(testsupport::CountColour(PixelsOf(device), kGridColour), 0);
}

TEST_F(GridDrawing, PerspectiveStationsLieInTheFarFace) {
    AddGrid();
    OnlyFamily(&TDisplaySwitches::ShowStationGridLines);
    TViewTransform transform;
    ASSERT_NO_FATAL_FAILURE(UseTransform(&transform));
    // Yaw 30 about the up axis, then pitch -10 about the across axis, for row vectors p' = p M
    // in the viewing axes (across, up, along); the hull's middle to the origin.
    const double yaw = 30.0 * kPi / 180.0, pitch = -10.0 * kPi / 180.0;
    const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch),
                 sp = std::sin(pitch);
    const double r[3][3] = {{cy, sy * sp, -sy * cp}, {0.0, cp, sp}, {sy, -cy * sp, cy * cp}};
    const double up = design_fixtures::kDraft / 2.0;
    const double m[16] = {r[0][0], r[0][1], r[0][2], 0.0, r[1][0], r[1][1], r[1][2], 0.0,
                          r[2][0], r[2][1], r[2][2], 0.0, -up * r[1][0], -up * r[1][1],
                          -up * r[1][2], 1.0};
    SetTransformMatrix(m);
    Point3D hi, lo;
    DisplayExtents(&hi, &lo);
    // A point at design y has the across value -y, so its depth is -y r[0][2] + the shift.
    const auto depth = [&](double y) { return -y * r[0][2]; };
    const double yb = depth(hi.y) < depth(-hi.y) ? hi.y : -hi.y;
    ASSERT_NE(depth(hi.y), depth(-hi.y));

    DisplaySwitches().ShowGridLabels = 1;
    DrawGrid(rect, 1, Scale(1));
    const platform::PixelImage labelled = PixelsOf(device);
    const double zMid = (hi.z + lo.z) / 2.0;
    for (double x : {-40.0, 0.0, 30.0}) {
        SCOPED_TRACE(x);
        const platform::Point back = ProjectPoint3D(-yb, zMid, x, true);
        const platform::Point front = ProjectPoint3D(yb, zMid, x, true);
        EXPECT_TRUE(Near(back.x, back.y, kGridColour));
        EXPECT_FALSE(Near(front.x, front.y, kGridColour));
    }
    // No label in the perspective.
    Erase();
    DisplaySwitches().ShowGridLabels = 0;
    DrawGrid(rect, 1, Scale(1));
    EXPECT_EQ(testsupport::DifferingPixels(labelled, PixelsOf(device)), 0);
}

TEST_F(GridDrawing, ChooseBackValueTakesTheFartherOfTwoValues) {
    EXPECT_EQ(ChooseBackValue(2.0, -3.0, 0), -3.0); // no transform: the smaller x
    EXPECT_EQ(ChooseBackValue(-3.0, 2.0, 0), -3.0);
    EXPECT_EQ(ChooseBackValue(2.0, -3.0, 1), 2.0); // no depth along y or z: a
    TViewTransform transform;
    transform.port = &port;
    SetCurrentTransform(&transform);
    const double halfTurn[16] = {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
    SetTransformMatrix(halfTurn); // larger x now nearer the far side
    EXPECT_EQ(ChooseBackValue(2.0, -3.0, 0), 2.0);
    // Across into depth: design y = 2 is across -2, so it lies farther than y = -3.
    const double quarterTurn[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 1};
    SetTransformMatrix(quarterTurn);
    EXPECT_EQ(ChooseBackValue(2.0, -3.0, 1), 2.0);
    EXPECT_EQ(ChooseBackValue(-3.0, 2.0, 1), 2.0);
}

TEST_F(GridDrawing, AFortyFiveDegreeDiagonalSetsPenPatternOne) {
    struct Case {
        const char* name;
        std::vector<double> angles;
        int pattern;
    };
    const Case cases[] = {
        {"45", {45.0}, 1},
        {"-45", {-45.0}, 1},
        {"30", {30.0}, 3},
        {"45 then 30: the pattern stays", {45.0, 30.0}, 1},
    };
    OnlyFamily(&TDisplaySwitches::ShowDiagonalGridLines);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (DiagonalCount() > 0) {
            RemoveLastDiagonal();
        }
        for (double a : c.angles) {
            AddDiagonalIfRoom(2.0, a);
        }
        port.SetPenPattern(3);
        DrawGrid(rect, 2, Scale(2));
        PenState pen;
        port.GetPenState(&pen);
        EXPECT_EQ(pen.pattern, c.pattern);
    }
}

TEST_F(GridDrawing, BodyPlanDiagonalsEndWhereTheirAngleMeetsTheBox) {
    OnlyFamily(&TDisplaySwitches::ShowDiagonalGridLines);
    struct Case {
        double angle, position;
    };
    const Case cases[] = {{30.0, 1.0}, {80.0, 1.0}, {90.0, 2.0}, {120.0, 5.0}};
    for (const Case& c : cases) {
        AddDiagonalIfRoom(c.position, c.angle);
    }
    ViewTables().aspect[view_kind::bodyPlan] = 2.0;
    SetZeroPoint(0.0, 0.0, 0.0);
    services.exportActive = 1;
    SetExportDrawingFlag(1);
    DrawGrid(rect, 2, Scale(2));
    Point3D hi, lo;
    DisplayExtents(&hi, &lo);
    const std::size_t n = std::size(cases);
    ASSERT_EQ(services.points.size(), 4 * n); // sides 0 and 1, a move and a line each
    for (std::size_t i = 0; i < n; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.angle);
        const double t = std::tan(c.angle * kPi / 180.0);
        double ye = hi.y, ze = c.position; // 90 degrees: level at its own height
        if (c.angle < 90.0) {
            ye = (hi.z - c.position) * t / 2.0;
            ze = 2.0 * hi.y / t + c.position;
        } else if (c.angle > 90.0) {
            ye = (lo.z - c.position) * t / 2.0;
            ze = 2.0 * hi.y / t + c.position;
        }
        ye = std::min(ye, hi.y);
        ze = std::clamp(ze, lo.z, hi.z);
        // Export axes (along, up, across) = (x, -z, y), across negated on side 1.
        for (int side = 0; side <= 1; ++side) {
            const auto& start = services.points[2 * (i + n * side)];
            const auto& end = services.points[2 * (i + n * side) + 1];
            const double across = side == 1 ? -1.0 : 1.0;
            EXPECT_FALSE(start.line);
            EXPECT_NEAR(start.a, lo.x, 1e-9);
            EXPECT_NEAR(start.b, -c.position, 1e-9);
            EXPECT_NEAR(start.c, across * lo.y, 1e-9);
            EXPECT_TRUE(end.line);
            EXPECT_NEAR(end.a, lo.x, 1e-9);
            EXPECT_NEAR(end.b, -ze, 1e-9);
            EXPECT_NEAR(end.c, across * ye, 1e-9);
        }
    }
}

} // namespace
