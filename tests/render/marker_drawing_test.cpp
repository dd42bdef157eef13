// Markers as crosses on screen with their pixels recorded only in the current view, as
// strokes of 0.75 mm on paper when drawn to scale, under their stations' layers when
// exported, and on the body plan's side of the split; the imported background lines and
// polylines; the outside-normal arrow of the Wigley hull against its closed-form normal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/grid_drawing.h"
#include "tests/render/grid_fixture.h"

namespace {

using testsupport::CountColour;
using testsupport::PixelsOf;
using testsupport::Rgb;

constexpr std::uint32_t kMarkerColour = Rgb(0, 255, 255);
constexpr std::uint32_t kGroupedColour = Rgb(255, 0, 127);
constexpr std::uint32_t kBackgroundColour = Rgb(255, 255, 0);

struct TMarkerSpec {
    double x, y, z;
    int hidden, station, tag;
};
// Plain, grouped, flagged and off the view (far below the keel).
const TMarkerSpec kMarkers[] = {
    {-20.0, 1.0, 2.0, 0, 1, 0},
    {10.0, 1.0, 4.0, 0, 2, 5},
    {0.0, 1.0, 3.0, 1, 1, 0},
    {0.0, 1.0, 200.0, 0, 2, 0},
};

class Markers : public grid_fixture::GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        AddStationIfRoom(-20.0);
        AddStationIfRoom(10.0);
        SetStationName(1, "ST1");
        SetStationName(2, "ST2");
        SetCurrentStation(1);
        for (const TMarkerSpec& m : kMarkers) {
            InsertMarker(TMarker{}, MarkerCount());
            SetMarker(MarkerCount(), m.x, m.y, m.z, m.hidden, m.station, 7, 7, m.tag);
        }
        ASSERT_EQ(MarkerCount(), 4);
        ASSERT_EQ(DesignPrefValues().cpSize, 3);
    }
    static platform::Point Recorded(int i) {
        std::int32_t x = 0, y = 0;
        MarkerScreenPoint(i, &x, &y);
        return {x, y};
    }
    platform::Point ProfilePixel(int i) const {
        const TMarkerSpec& m = kMarkers[i - 1];
        return {static_cast<int>(std::lround(Column(m.x))),
                static_cast<int>(std::lround(Row(m.z)))};
    }
    // The two diagonals of the square (px - 4, py - 4)..(px + 3, py + 3), and nothing else of
    // the colour around it.
    void ExpectCross(const platform::PixelImage& image, platform::Point p, std::uint32_t colour) {
        for (int d = 0; d < 8; ++d) {
            EXPECT_EQ(image.At(p.x - 4 + d, p.y - 4 + d), colour) << d;
            EXPECT_EQ(image.At(p.x - 4 + d, p.y + 3 - d), colour) << d;
        }
        EXPECT_EQ(CountColour(image, {p.x - 10, p.y - 10, p.x + 10, p.y + 10}, colour), 16);
    }
};

TEST_F(Markers, AllMarkersAreCrossesAtTheirRecordedPixels) {
    WindowList().SetCurrent(view_kind::profile);
    DrawMarkers(rect, 3, Scale(3));
    const platform::PixelImage image = PixelsOf(device);
    EXPECT_EQ(Recorded(1), ProfilePixel(1));
    EXPECT_EQ(Recorded(2), ProfilePixel(2));
    ExpectCross(image, ProfilePixel(1), kMarkerColour);
    ExpectCross(image, ProfilePixel(2), kGroupedColour);
    EXPECT_EQ(Recorded(3), (platform::Point{7, 7})); // flagged: neither drawn nor recorded
    EXPECT_EQ(Recorded(4), (platform::Point{32000, 32000}));
    EXPECT_EQ(CountColour(image, kMarkerColour), 16);
    EXPECT_EQ(CountColour(image, kGroupedColour), 16);
}

TEST_F(Markers, TheModeAndTheCurrentViewChooseWhatIsDrawnAndRecorded) {
    struct Case {
        const char* name;
        int mode, currentView;
        int plainPixels, groupedPixels;
        bool recorded;
    };
    const Case cases[] = {
        {"mode 1: the current station's only", 1, 3, 16, 0, true},
        {"another view kind: drawn, not recorded", 2, 4, 16, 16, false},
        {"mode 0: none", 0, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase();
        for (int i = 1; i <= MarkerCount(); ++i) {
            SetMarkerScreenPoint(i, 7, 7);
        }
        DisplaySwitches().MarkersMode = c.mode;
        WindowList().SetCurrent(c.currentView);
        DrawMarkers(rect, 3, Scale(3));
        const platform::PixelImage image = PixelsOf(device);
        EXPECT_EQ(CountColour(image, kMarkerColour), c.plainPixels);
        EXPECT_EQ(CountColour(image, kGroupedColour), c.groupedPixels);
        EXPECT_EQ(Recorded(1), (c.recorded ? ProfilePixel(1) : platform::Point{7, 7}));
        EXPECT_EQ(Recorded(2), (platform::Point{7, 7})); // station 2 is not current
        EXPECT_EQ(Recorded(4), (platform::Point{7, 7}));
    }
}

TEST_F(Markers, PrintedToScaleACrossIsThreeQuartersOfAMillimetreOnPaper) {
    WindowList().SetCurrent(view_kind::profile);
    services.worldDrawing = 1;
    services.drawingScale = 1.0 / 50.0;
    DrawMarkers(rect, 3, Scale(3));
    const double d = 0.0375; // 0.75 mm at 1:50
    const Point3D centre = ViewCentre();
    // Two strokes for each shown marker, the one below the view's pixels included.
    ASSERT_EQ(services.points.size(), 12u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const TMarkerSpec& m = kMarkers[k == 2 ? 3 : k];
        // World axes of the profile: x right, z up, from the view centre.
        const double h[4] = {m.x - d, m.x + d, m.x - d, m.x + d};
        const double z[4] = {m.z - d, m.z + d, m.z + d, m.z - d};
        for (int j = 0; j < 4; ++j) {
            const GridRecordingServices::TPoint& p = services.points[4 * k + j];
            EXPECT_EQ(p.line, j % 2 == 1);
            EXPECT_NEAR(p.a, h[j] - centre.x, 1e-6);
            EXPECT_NEAR(p.b, -(z[j] - centre.z), 1e-6);
        }
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Recorded(i), (platform::Point{7, 7}));
    }
    EXPECT_EQ(CountColour(PixelsOf(device), kMarkerColour), 0);
}

TEST_F(Markers, AnExportNamesEachMarkersLayerAfterItsStation) {
    services.exportActive = 1;
    services.exportScale = 0.5;
    SetExportDrawingFlag(1);
    DrawMarkers(rect, 3, Scale(3));
    EXPECT_EQ(services.layers, (std::vector<std::string>{"ST1", "ST2", "ST1", "ST2"}));
    ASSERT_EQ(services.points.size(), 12u);
    // Half-size 0.00075 / 0.5 along the profile's x.
    EXPECT_NEAR(services.points[1].a - services.points[0].a, 2.0 * 0.0015, 1e-9);
}

TEST_F(Markers, TheBodyPlanSplitPutsAftMarkersOnTheOtherSide) {
    services.exportActive = 1;
    SetExportDrawingFlag(1);
    SetZeroPoint(0.0, 0.0, 0.0);
    SetBodyPlanSplitStation(2); // x 10
    struct Case {
        const char* name;
        int split;
        double aftSign, forwardSign;
    };
    // Exported across is y on side 0 and -y on side 1.
    const Case cases[] = {{"split on", 1, 1.0, -1.0}, {"split off", 0, -1.0, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.Clear();
        DisplaySwitches().SplitDisplaySwitch = c.split;
        DrawMarkers(rect, 2, Scale(2));
        // Markers 1 (x -20) and 4 (x 0) lie aft of x 10, marker 2 at it.
        ASSERT_EQ(services.points.size(), 12u);
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(services.points[j].c, c.aftSign * 1.0, 0.01);
            EXPECT_NEAR(services.points[4 + j].c, c.forwardSign * 1.0, 0.01);
            EXPECT_NEAR(services.points[8 + j].c, c.aftSign * 1.0, 0.01);
        }
    }
}

class Background : public grid_fixture::GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        services.importedLines.push_back({{-30.0, 2.0, 0.0}, {30.0, 2.0, 0.0}});
        services.importedPolylines.push_back(
            {{{-10.0, -3.0, 0.0}, {10.0, -3.0, 0.0}, {0.0, 4.0, 0.0}}, true});
        services.importedCircles = 1;
    }
    platform::Point PlanPixel(double x, double y) const {
        const IntPoint p = ProjectToView(x, y, 0.0, 4, Scale(4), true);
        return {p.x, p.y};
    }
    bool Drawn(double x, double y) const {
        const platform::Point p = PlanPixel(x, y);
        return Near(p.x, p.y, kBackgroundColour);
    }
};

TEST_F(Background, LinesAndPolylinesAreDrawnClosedWhereClosed) {
    struct Case {
        const char* name;
        int show;
        bool closed;
    };
    const Case cases[] = {
        {"closed", 1, true}, {"open", 1, false}, {"switched off", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase();
        services.importedPolylines[0].closed = c.closed;
        DisplaySwitches().ShowBackground = c.show;
        SetPortForeColour(RGBColour16{0xFFFF, 0, 0, 0, 0});
        const RGBColour16 before = port.ForeColour();
        port.SetPenPattern(3);
        DrawBackgroundGeometry(rect, 4, Scale(4));
        const bool on = c.show != 0;
        EXPECT_EQ(Drawn(0.0, 2.0), on);   // the line
        EXPECT_EQ(Drawn(0.0, -3.0), on);  // polyline segments 1..2
        EXPECT_EQ(Drawn(5.0, 0.5), on);   // 2..3
        EXPECT_EQ(Drawn(-5.0, 0.5), on && c.closed); // 3 back to 1
        EXPECT_EQ(port.ForeColour().red, before.red); // pen and colours as before
        EXPECT_EQ(port.ForeColour().green, before.green);
        PenState pen;
        port.GetPenState(&pen);
        EXPECT_EQ(pen.pattern, 3);
    }
}

class Normals : public grid_fixture::GridFixture {
protected:
    // The Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) at u = v = 0.49 (x = -50 + 100 u,
    // z = T v) and its outward normal, the side away from the centre plane.
    static void ClosedForm(Point3D* base, Point3D* tip) {
        using namespace design_fixtures;
        const double x = -kLength / 2.0 + kLength * 0.49;
        const double z = kDraft * 0.49;
        const double a = 1.0 - std::pow(2.0 * x / kLength, 2.0);
        const double b = 1.0 - std::pow(z / kDraft, 2.0);
        const double hx = kBeam / 2.0 * (-8.0 * x / (kLength * kLength)) * b;
        const double hz = kBeam / 2.0 * a * (-2.0 * z / (kDraft * kDraft));
        const double length = std::sqrt(hx * hx + 1.0 + hz * hz);
        *base = Point3D{x, kBeam / 2.0 * a * b, z};
        const double d = kLength / 10.0; // a tenth of the design size
        *tip = Point3D{x - d * hx / length, base->y + d / length, z - d * hz / length};
    }
    platform::Point PlanPixel(const Point3D& p) const {
        const IntPoint q = ProjectToView(p.x, p.y, p.z, 4, Scale(4), true);
        return {q.x, q.y};
    }
};

TEST_F(Normals, EachVisibleSurfaceGetsAnArrowToItsOutsideNormal) {
    const int hidden = design_fixtures::AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "Hidden");
    GetSurface(hidden)->visible = 0;
    GetSurface(hidden)->handlePosition = LongPair{-5, -5};
    SetPortColours(RGBColour16{}, RGBColour16{0x8000, 0x8000, 0x8000, 0, 0});
    Erase();
    DisplaySwitches().ShowNormals = 1;
    WindowList().SetCurrent(view_kind::plan);
    ASSERT_DOUBLE_EQ(DesignSize(), 100.0);
    DrawSurfaceNormals(rect, 4, Scale(4));
    Point3D base, tip;
    ClosedForm(&base, &tip);
    const platform::Point t = PlanPixel(tip);
    const platform::Point b = PlanPixel(base);
    EXPECT_EQ(GetSurface(1)->handlePosition.first, t.x);
    EXPECT_EQ(GetSurface(1)->handlePosition.second, t.y);
    EXPECT_EQ(GetSurface(hidden)->handlePosition.first, -5);
    const platform::PixelImage image = PixelsOf(device);
    // The oval of (t - 4)..(t + 4): filled in the control-point colour, framed in black, the
    // arrow's head drawn over it.
    EXPECT_GT(CountColour(image, {t.x - 4, t.y - 4, t.x + 5, t.y + 5}, Rgb(246, 250, 201)), 8);
    EXPECT_GT(CountColour(image, {t.x - 4, t.y - 4, t.x + 5, t.y + 5}, Rgb(0, 0, 0)), 8);
    // The arrow's shaft, halfway from the base to the tip.
    EXPECT_TRUE(Near((b.x + t.x) / 2.0, (b.y + t.y) / 2.0, Rgb(191, 191, 191)));
}

TEST_F(Normals, TheTipIsRecordedOutsideTheViewAndNothingInAnotherView) {
    DisplaySwitches().ShowNormals = 1;
    ViewTables().viewOrigin[view_kind::plan] = IntPoint{-3000, 400};
    WindowList().SetCurrent(view_kind::plan);
    DrawSurfaceNormals(rect, 4, Scale(4));
    Point3D base, tip;
    ClosedForm(&base, &tip);
    const platform::Point t = PlanPixel(tip);
    ASSERT_LT(t.x, 0);
    EXPECT_EQ(GetSurface(1)->handlePosition.first, t.x);
    EXPECT_EQ(GetSurface(1)->handlePosition.second, t.y);

    ViewTables().viewOrigin[view_kind::plan] = IntPoint{600, 400};
    GetSurface(1)->handlePosition = LongPair{-5, -5};
    WindowList().SetCurrent(view_kind::profile);
    const platform::PixelImage before = PixelsOf(device);
    DrawSurfaceNormals(rect, 4, Scale(4));
    EXPECT_EQ(GetSurface(1)->handlePosition.first, -5);
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
}

} // namespace
