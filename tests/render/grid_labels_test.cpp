// Grid-line labels: on screen the same pixels as the text drawn by DrawString at the offsets
// beside or below the pen, in the datum-waterline or label colour, on both sides of the body
// plan with their lines; printed to scale and exported at the offsets that points on paper
// give at the scale, in each 2-D kind's axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "drawing/text_style.h"
#include "render/grid_drawing.h"
#include "render/grid_labels.h"
#include "tests/render/grid_fixture.h"

namespace {

using grid_fixture::kDatumColour;
using grid_fixture::kLabelColour;
using testsupport::CountColour;
using testsupport::PixelsOf;

constexpr double kMetrePoints = 72.0 / 0.0254; // points per metre on paper
constexpr RGBColour16 kWhite{0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
constexpr RGBColour16 kRed{0xFFFF, 0, 0, 0, 0};

class GridLabels : public grid_fixture::GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        AddStationIfRoom(10.0);
        AddButtockIfRoom(3.0);
        AddWaterlineIfRoom(2.0);
        SetStationName(1, "S1");
        SetButtockName(1, "B1");
        SetWaterlineName(1, "WL1");
        DisplaySwitches().ShowGridLabels = 1;
        SetFont(10);
    }
    void SetFont(int points) {
        port.Font().SetTextStyle(TTextStyle(1, points, 0));
        ASSERT_EQ(port.Font().Style().pointSize, points);
    }
    // Only the pixels of one colour, the rest black.
    static platform::PixelImage Only(platform::PixelImage image, std::uint32_t colour) {
        for (std::uint32_t& p : image.pixels) {
            p = p == colour ? colour : 0u;
        }
        return image;
    }
    // The text in white with the pen at (x, y), on a cleared port.
    platform::PixelImage Reference(const std::vector<platform::Point>& at,
                                   const std::string& text) {
        Erase();
        SetPortForeColour(kWhite);
        for (const platform::Point& p : at) {
            PortMoveTo(p.x, p.y);
            port.DrawString(text);
        }
        return PixelsOf(device);
    }
};

TEST_F(GridLabels, OnScreenTheTextStandsBesideOrBelowThePen) {
    struct Case {
        const char* name;
        int kind, family, anchor;
        const char* text;
        bool beside;
    };
    const Case cases[] = {
        {"profile station, placement 0: below", 3, grid_family::stations, 0, "S1", false},
        {"profile waterline, placement 2: beside", 3, grid_family::waterlines, 2, "WL1", true},
        {"profile buttock, placement 1: beside", 3, grid_family::buttocks, 1, "B1", true},
        {"body plan buttock, placement 1: below", 2, grid_family::buttocks, 1, "B1", false},
        {"body plan station, placement 0: beside", 2, grid_family::stations, 0, "S1", true},
        {"plan station, placement 0: below", 4, grid_family::stations, 0, "S1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase();
        SetPortForeColour(kRed);
        const RGBColour16 before = port.ForeColour();
        PortMoveTo(300, 200);
        DrawGridLineLabel(rect, c.kind, 1, c.family, c.anchor, {0.0, 0.0, 0.0}, 1);
        EXPECT_EQ(port.ForeColour().red, before.red); // the pen and colours come back
        EXPECT_EQ(port.ForeColour().green, before.green);
        const platform::PixelImage drawn = PixelsOf(device);
        EXPECT_GT(CountColour(drawn, kLabelColour), 0);
        const int w = port.StringWidth(c.text);
        // 0.35 and 1.35 times 10 points, rounded half away from zero: 4 and 14.
        const platform::Point at = c.beside ? platform::Point{305, 204}
                                            : platform::Point{300 - w / 2, 214};
        EXPECT_EQ(testsupport::DifferingPixels(drawn, Reference({at}, c.text)), 0);
    }
}

TEST_F(GridLabels, TheDatumWaterlineIsLabelledInItsOwnColour) {
    struct Case {
        const char* name;
        int family, line;
        std::uint32_t colour;
    };
    const Case cases[] = {
        {"waterline 0", grid_family::waterlines, 0, kDatumColour},
        {"waterline 1", grid_family::waterlines, 1, kLabelColour},
        {"station 1", grid_family::stations, 1, kLabelColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase();
        PortMoveTo(300, 200);
        DrawGridLineLabel(rect, 3, c.line, c.family, 2, {0.0, 0.0, 0.0}, 1);
        const platform::PixelImage drawn = PixelsOf(device);
        EXPECT_GT(CountColour(drawn, c.colour), 0);
        EXPECT_EQ(CountColour(drawn, kDatumColour) + CountColour(drawn, kLabelColour),
                  CountColour(drawn, c.colour));
    }
}

TEST_F(GridLabels, NoLabelWithoutANameTheSwitchOrInThePerspective) {
    struct Case {
        const char* name;
        int kind, line, labels;
    };
    const Case cases[] = {
        {"empty name", 3, 2, 1}, // station 2 does not exist
        {"labels off", 3, 1, 0},
        {"perspective", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplaySwitches().ShowGridLabels = c.labels;
        PortMoveTo(300, 200);
        DrawGridLineLabel(rect, c.kind, c.line, grid_family::stations, 2, {0.0, 0.0, 0.0}, 1);
        EXPECT_EQ(CountColour(PixelsOf(device), kLabelColour), 0);
        EXPECT_TRUE(services.texts.empty());
    }
}

TEST_F(GridLabels, BodyPlanLabelsFollowTheirLinesToBothSides) {
    TDisplaySwitches& show = DisplaySwitches();
    show.ShowStationGridLines = show.ShowWaterlineGridLines = show.ShowDiagonalGridLines = 0;
    DrawGrid(rect, 2, Scale(2));
    const platform::PixelImage drawn = Only(PixelsOf(device), kLabelColour);
    EXPECT_GT(CountColour(drawn, kLabelColour), 0);
    Point3D hi, lo;
    DisplayExtents(&hi, &lo);
    // Each side's line end, the label centred 14 pixels below it.
    const int w = port.StringWidth("B1");
    std::vector<platform::Point> at;
    for (bool otherSide : {false, true}) {
        const IntPoint end = ProjectToView(lo.x, 3.0, hi.z, 2, Scale(2), otherSide);
        at.push_back({end.x - w / 2, end.y + 14});
    }
    ASSERT_NE(at[0].x, at[1].x);
    EXPECT_EQ(testsupport::DifferingPixels(drawn, Only(Reference(at, "B1"), kLabelColour)), 0);
}

TEST_F(GridLabels, PrintedToScaleTheOffsetsArePointsOnPaper) {
    SetFont(12);
    services.worldDrawing = 1;
    services.drawingScale = 0.01;
    const Point3D centre = ViewCentre();
    const double r = 0.01;
    const double b = (12 / 3) / kMetrePoints / r; // whole points, as the label sizes go
    DrawGridLineLabel(rect, 3, 1, grid_family::waterlines, 2, {10.0, 0.0, 2.0}, 1);
    ASSERT_EQ(services.texts.size(), 1u);
    EXPECT_EQ(services.texts[0].text, "WL1");
    EXPECT_NEAR(services.texts[0].a - (10.0 - centre.x), 0.0706, 1e-4);
    EXPECT_NEAR(services.texts[0].b, -(2.0 - centre.z) - b, 1e-9);
    // Below in the body plan: centred by half the text's width, three times b down; y is
    // negated on side 1 and drawn negated again, so the text lies at +y.
    const double c = grid_fixture::WidthInPoints(port, "B1") / 2.0 / kMetrePoints / r;
    const double measured = 0.02 / kMetrePoints / r; // a fiftieth of a point on paper
    DrawGridLineLabel(rect, 2, 1, grid_family::buttocks, 1, {0.0, 3.0, 2.0}, 1);
    ASSERT_EQ(services.texts.size(), 2u);
    EXPECT_NEAR(services.texts[1].a, (3.0 - centre.y) - c, measured);
    EXPECT_NEAR(services.texts[1].b, -(2.0 - centre.z) - 3.0 * b, 1e-9);
    ASSERT_FALSE(services.points.empty());
    EXPECT_FALSE(services.points.back().line); // moved to the text, nothing drawn
}

TEST_F(GridLabels, ExportedTheOffsetsFollowEachKindsAxes) {
    SetFont(12);
    services.exportActive = 1;
    services.exportScale = 0.01;
    SetZeroPoint(1.0, 0.5, 2.0);
    const double s = 0.01;
    const double a = 12.0 / kMetrePoints / 5.0 / s;
    const double b = 12.0 / kMetrePoints / 3.0 / s;
    EXPECT_NEAR(a, 0.0847, 1e-4);
    // Point (10, 3, 4) on side 1: along 10 - 1 = 9, up 2 - 4 = -2, across -3 - 0.5 = -3.5.
    struct Case {
        const char* name;
        int kind, anchor;
        double along, up, across; // before the half width c, in multiples below
        double cAlong, cAcross;
    };
    const Case cases[] = {
        {"body plan beside", 2, 2, 9.0, -2.0 - b, -3.5 - a, 0.0, 0.0},
        {"body plan below", 2, 1, 9.0, -2.0 - 3.0 * b, -3.5, 0.0, 1.0},
        {"profile beside", 3, 2, 9.0 + a, -2.0 - b, -3.5, 0.0, 0.0},
        {"profile below", 3, 0, 9.0, -2.0 - 3.0 * b, -3.5, -1.0, 0.0},
        {"plan beside: across the ship", 4, 2, 9.0 + a, -2.0, -3.5 + b, 0.0, 0.0},
        {"plan below", 4, 0, 9.0, -2.0, -3.5 + 3.0 * b, -1.0, 0.0},
    };
    const double c = grid_fixture::WidthInPoints(port, "B1") / 2.0 / kMetrePoints / s;
    const double measured = 0.02 / kMetrePoints / s; // a fiftieth of a point on paper
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        services.Clear();
        DrawGridLineLabel(rect, k.kind, 1, grid_family::buttocks, k.anchor, {10.0, 3.0, 4.0}, 1);
        ASSERT_EQ(services.texts.size(), 1u);
        const GridRecordingServices::TText& t = services.texts[0];
        EXPECT_NEAR(t.a, k.along + k.cAlong * c, measured);
        EXPECT_NEAR(t.b, k.up, 1e-9);
        EXPECT_NEAR(t.c, k.across + k.cAcross * c, measured);
        EXPECT_EQ(t.text, "B1");
        EXPECT_EQ(t.size, 12);
    }
}

TEST_F(GridLabels, AnExportWritingAFileSizesTheLabelFromTheDesign) {
    ASSERT_DOUBLE_EQ(DesignSize(), 100.0);
    struct Case {
        const char* name;
        int kind;
        double scale;
        int size;
    };
    // 100 / 125 x 72 / 0.0254 x 0.01 = 22.68 points.
    const Case cases[] = {
        {"profile", 3, 0.01, 23},
        {"body plan, a third", 2, 0.01, 7},
        {"small scale: at least 6", 3, 0.001, 6},
    };
    services.exportActive = 1;
    services.exportWriting = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.Clear();
        services.exportScale = c.scale;
        DrawGridLineLabel(rect, c.kind, 1, grid_family::stations, 2, {0.0, 0.0, 0.0}, 1);
        ASSERT_EQ(services.texts.size(), 1u);
        EXPECT_EQ(services.texts[0].size, c.size);
    }
}

} // namespace
