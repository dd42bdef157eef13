// The hull views' datum lines and their labels, labelled marks in every placement and shape,
// the zero-point and down-flooding marks, the scaled targets' labels and the grounding picture.
#include "render/datum_drawing.h"
#include "render/label_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/string_list.h"
#include "render/element_pens.h"
#include "render/reference_marks.h" // MidshipsSymbolBox
#include "render/view_point.h"
#include "sections/water_surface.h"
#include "tests/render/marks_fixture.h"

namespace {

using marks_fixture::Colour16;
using marks_fixture::kCyan;
using marks_fixture::kWhite;
using testsupport::ColourBounds;
using testsupport::CountColour;
using testsupport::PixelsOf;
using testsupport::Rgb;

constexpr double kPointsInAMetre = 2834.6456693;
constexpr std::uint32_t kRed = Rgb(255, 63, 63);             // damaged tanks
constexpr std::uint32_t kGround = Rgb(0xF6, 0xFA, 0xC9);     // control points
constexpr std::uint32_t kBackground = Rgb(0x40, 0x64, 0x64); // the erase colour

class DatumDrawing : public marks_fixture::MarksFixture {
protected:
    double DeckZ() const {
        Point3D max, min;
        DisplayExtents(&max, &min);
        return min.z;
    }
    int Count(std::uint32_t colour) const { return CountColour(PixelsOf(device), colour); }
};

TEST_F(DatumDrawing, ProfileLinesAndLabelsSitOnTheirPixels) {
    DrawDatumLines(rect, 3);
    const double top = DeckZ();
    for (double x : {-50.0, 0.0, 50.0}) {
        for (double z : {top, (top + design_fixtures::kDraft) / 2.0, design_fixtures::kDraft}) {
            EXPECT_TRUE(Near(Column(x), Row(z), kWhite)) << x << " " << z;
        }
    }
    EXPECT_FALSE(Near(Column(-50.0), Row(top) - 4.0, kWhite)); // the line ends at the top
    for (double x : {-30.0, 25.0}) {
        EXPECT_TRUE(Near(Column(x), Row(design_fixtures::kDraft), kWhite)) << x;
    }
    const int f = FontSize();
    const IntPoint aft = Pixel(-50.0, 0.0, design_fixtures::kDraft);
    const IntPoint fwd = Pixel(50.0, 0.0, design_fixtures::kDraft);
    const IntPoint mid = Pixel(0.0, 0.0, design_fixtures::kDraft);
    const RGBColour16 white = Colour16(255, 255, 255);
    EXPECT_TRUE(SameInk(TextAlone("AP", aft.x - 6, aft.y + f + 5, white), kWhite));
    EXPECT_TRUE(SameInk(TextAlone("FP", fwd.x - 4, fwd.y + f + 5, white), kWhite));
    EXPECT_TRUE(SameInk(TextAlone("Baseline", fwd.x + 5, fwd.y + 1, white), kWhite));
    // The midships symbol stands on (x, y + f + 5).
    const platform::Rect symbol = ColourBounds(PixelsOf(device), kCyan);
    const int d = std::max(5, static_cast<int>(std::lround(3.0 * f / 8.0)));
    EXPECT_NEAR((symbol.left + symbol.right - 1) / 2.0, mid.x, 1.0);
    EXPECT_GE(symbol.top, mid.y + f + 5 - 2 * d - 2);
    EXPECT_LE(symbol.bottom, mid.y + f + 5 + 2);
}

// On screen the profile's midships symbol is a mark of the drawing's layout: a label asked
// over it (below the midships point, where the symbol stands) is moved clear of its pixels.
TEST_F(DatumDrawing, OnScreenALabelKeepsClearOfTheMidshipsSymbol) {
    const int f = FontSize();
    const IntPoint mid = Pixel(0.0, 0.0, design_fixtures::kDraft);
    const IntRect symbol = MidshipsSymbolBox(mid.x, mid.y + f + 5, f);
    // the text's cell where placement 2 asks for it: baseline 10 pixels below the point
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    const IntRect asked{mid.x - 6, mid.y + 10 - metrics.ascent,
                        mid.x - 6 + port.StringWidth("cg"), mid.y + 11 + metrics.descent};
    const auto meet = [](const IntRect& a, const IntRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    ASSERT_TRUE(meet(asked, symbol)) << "the case puts the label over the symbol";
    BeginLabelBatch();
    DrawDatumLines(rect, 3);
    DrawHullViewLabel({0.0, 0.0, design_fixtures::kDraft}, Scale(3), 3, 2, "cg", 3, 11, 14);
    EndLabelBatch();
    const std::vector<TPlacedLabelCell> cells = PlacedLabelCells();
    const auto cg = std::find_if(cells.begin(), cells.end(),
                                 [](const TPlacedLabelCell& c) { return c.text == "cg"; });
    ASSERT_NE(cg, cells.end());
    EXPECT_FALSE(meet(cg->cell, symbol));
    // the symbol's box holds all its ink
    Erase();
    port.SetForeColour(Colour16(0, 255, 255));
    DrawMidshipsSymbol(mid.x, mid.y + f + 5, f);
    const platform::Rect ink = ColourBounds(PixelsOf(device), kCyan);
    EXPECT_GE(ink.left, symbol.left);
    EXPECT_GE(ink.top, symbol.top);
    EXPECT_LE(ink.right, symbol.right);
    EXPECT_LE(ink.bottom, symbol.bottom);
}

TEST_F(DatumDrawing, OtherKindsDrawTheLinesButNoText) {
    // The plan: the perpendiculars collapse onto the baseline's ends.
    DrawDatumLines(rect, 4);
    const IntPoint fwd = Pixel(50.0, 0.0, design_fixtures::kDraft, 4);
    const IntPoint aft = Pixel(-50.0, 0.0, design_fixtures::kDraft, 4);
    EXPECT_TRUE(InkAt((aft.x + fwd.x) / 2, fwd.y, kWhite));
    // A line leaves out its last pixel.
    EXPECT_EQ(ColourBounds(PixelsOf(device), kWhite).right, fwd.x);
    EXPECT_EQ(Count(kCyan), 0);
    // The body plan: every line on the centre line.
    Erase();
    DrawDatumLines(rect, 2);
    const IntPoint centre = Pixel(0.0, 0.0, design_fixtures::kDraft, 2);
    const platform::Rect box = ColourBounds(PixelsOf(device), kWhite);
    EXPECT_EQ(box.left, centre.x);
    EXPECT_EQ(box.right, centre.x + 1);
    EXPECT_EQ(box.top, Pixel(0.0, 0.0, DeckZ(), 2).y);
    EXPECT_EQ(Count(kCyan), 0);
}

TEST_F(DatumDrawing, WithoutADesignNothingIsDrawnAndThePenStays) {
    SetDesignLoaded(0);
    port.SetPenSize(3, 3);
    DrawDatumLines(rect, 3);
    SetDesignLoaded(1);
    EXPECT_EQ(Count(kWhite), 0);
    PenState pen;
    port.GetPenState(&pen);
    EXPECT_EQ(pen.sizeH, 3);
}

TEST_F(DatumDrawing, LabelsTakeTheirPlacementAndShape) {
    const Point3D point{10.0, 0.0, 3.0};
    const IntPoint c = Pixel(point.x, point.y, point.z);
    const int offsets[5][2] = {{-4, -3}, {-6, 0}, {-6, 10}, {4, 0}, {0, 0}};
    // Pixels of each shape's strokes on the square (c - 2, c + 2), and one it leaves alone
    // (a line leaves out its last pixel).
    struct Shape {
        int on[2][2];
        int off[2];
    } shapes[3] = {{{{-1, -1}, {1, 1}}, {0, -2}},
                   {{{0, -2}, {-2, 0}}, {-1, -1}},
                   {{{-2, 0}, {0, 2}}, {0, 0}}};
    for (int placement = 0; placement <= 4; ++placement) {
        for (int shape = 0; shape <= 3; ++shape) {
            SCOPED_TRACE(testing::Message() << "placement " << placement << " shape " << shape);
            Erase();
            DrawHullViewLabel(point, Scale(3), 3, placement, "cb", shape, 11, 14);
            const int tx = c.x + offsets[placement][0];
            const int ty = c.y + offsets[placement][1];
            // The mark is drawn after the text, over it.
            const platform::Rect mark{c.x - 2, c.y - 2, c.x + 3, c.y + 3};
            EXPECT_TRUE(
                SameInk(TextAlone("cb", tx, ty, Colour16(255, 255, 255)), kWhite, true, mark));
            if (shape == 3) {
                EXPECT_EQ(Count(kCyan), 0);
                // nothing painted behind the text: the port as it was erased
                const platform::PixelImage drawn = testsupport::PixelsOf(device);
                EXPECT_EQ(drawn.At(tx - 1, ty + 2), drawn.At(0, 0));
                continue;
            }
            for (const auto& on : shapes[shape].on) {
                EXPECT_TRUE(InkAt(c.x + on[0], c.y + on[1], kCyan));
            }
            EXPECT_FALSE(InkAt(c.x + shapes[shape].off[0], c.y + shapes[shape].off[1], kCyan));
            const platform::Rect box = ColourBounds(PixelsOf(device), kCyan);
            EXPECT_GE(box.left, c.x - 2);
            EXPECT_LE(box.right, c.x + 3);
        }
    }
}

TEST_F(DatumDrawing, TheZeroPointIsAPlusWithItsNameBelow) {
    const Point3D zero = GetZeroPoint();
    const IntPoint c = Pixel(zero.x, zero.y, zero.z);
    DrawZeroPointMark(rect, 3);
    const std::string text = GetIndString(5167, 17);
    ASSERT_EQ(text, "zero pt.");
    EXPECT_TRUE(SameInk(TextAlone(text, c.x - 6, c.y + 10, Colour16(255, 255, 255)), kWhite));
    EXPECT_TRUE(InkAt(c.x, c.y - 2, kWhite));
    EXPECT_TRUE(InkAt(c.x + 1, c.y, kWhite));
}

TEST_F(DatumDrawing, DownFloodingPointsUnderTheWaterSurfaceTakeTheDamageColour) {
    const double xs[3] = {-20.0, 0.0, 20.0};
    for (int i = 1; i <= 3; ++i) {
        InsertDownFloodingPoint(i);
    }
    // Design z grows downward: below, at and above the water surface.
    const double dz[3] = {1.0, 0.0, -1.0};
    for (int i = 0; i < 3; ++i) {
        const Point3D p{xs[i], 0.0, WaterSurfaceHeightAt(xs[i]) + dz[i]};
        DownFloodRecordAt(i).position = Point3D{xs[i], 0.0, 2.0};
        DownFloodStagePositions()[i] = p;
    }
    SetAnalysisKind(3);
    AnalysisSettingsOf(3).shownStage = 1;
    ReferenceSwitches().ShowDownFloodingPoints = 1;
    DrawDownFloodingPoints(rect, 3);
    const std::uint32_t expected[3] = {kRed, kCyan, kCyan};
    for (int i = 0; i < 3; ++i) {
        const Point3D p = DownFloodStagePositions()[i];
        const IntPoint c = Pixel(p.x, p.y, p.z);
        EXPECT_TRUE(InkAt(c.x, c.y + 1, expected[i])) << i;
    }
    // The stage flag off: the design positions, all in the down-flooding colour.
    Erase();
    AnalysisSettingsOf(3).shownStage = 0;
    DrawDownFloodingPoints(rect, 3);
    EXPECT_EQ(Count(kRed), 0);
    for (int i = 0; i < 3; ++i) {
        const IntPoint c = Pixel(xs[i], 0.0, 2.0);
        EXPECT_TRUE(InkAt(c.x, c.y + 1, kCyan)) << i;
    }
    Erase();
    ReferenceSwitches().ShowDownFloodingPoints = 0;
    DrawDownFloodingPoints(rect, 3);
    EXPECT_EQ(CountColour(PixelsOf(device), Rgb(0, 0, 0)), grid_fixture::kWidth * grid_fixture::kHeight);
}

// A recorded text by its string.
const GridRecordingServices::TText* FindText(const GridRecordingServices& s,
                                              const std::string& text) {
    for (const auto& t : s.texts) {
        if (t.text == text) {
            return &t;
        }
    }
    return nullptr;
}

TEST_F(DatumDrawing, PrintedToScaleTheApLabelIsCentredUnderItsLine) {
    services.worldDrawing = 1;
    services.drawingScale = 0.01; // 1:100
    DrawDatumLines(rect, 3);
    const GridRecordingServices::TText* ap = FindText(services, "AP");
    ASSERT_NE(ap, nullptr);
    // A point is 1/2834.6 m on paper, 100 times that in the design at 1:100.
    const double width = grid_fixture::WidthInPoints(port, "AP") / kPointsInAMetre * 100.0;
    const Point3D centre = ViewCentre();
    EXPECT_NEAR(ap->a + width / 2.0, -50.0 - centre.x, 0.01);
    // The AP line's lower end: the second point of the stroke drawn at the aft x.
    double lowest = 1e9;
    for (const auto& p : services.points) {
        if (std::abs(p.a - (-50.0 - centre.x)) < 1e-9) {
            lowest = std::min(lowest, p.b);
        }
    }
    EXPECT_NEAR(lowest, -(design_fixtures::kDraft - centre.z), 1e-9);
    EXPECT_LT(ap->b, lowest);
    EXPECT_NE(FindText(services, "MS"), nullptr);
    EXPECT_NE(FindText(services, "Baseline"), nullptr);
}

TEST_F(DatumDrawing, ExportedTheApLabelIsBelowTheBaselineHeight) {
    SetExportDrawingFlag(1);
    services.drawingScale = 0.01;
    DrawDatumLines(rect, 3);
    SetExportDrawingFlag(0);
    const GridRecordingServices::TText* ap = FindText(services, "AP");
    ASSERT_NE(ap, nullptr);
    const Point3D zero = GetZeroPoint();
    const double offset = 2.0 * FontSize() / kPointsInAMetre / 0.01;
    EXPECT_NEAR(ap->b, zero.z - design_fixtures::kDraft - offset, 1e-9);
    const double width = grid_fixture::WidthInPoints(port, "AP") / kPointsInAMetre * 100.0;
    EXPECT_NEAR(ap->a + width / 2.0, -50.0 - zero.x, 0.01);
    EXPECT_EQ(ap->size, FontSize());
}

TEST_F(DatumDrawing, LabelsAtOnePointStackAndLeaveTheLinesUnder) {
    const Point3D point{10.0, 0.0, 3.0};
    const IntPoint c = Pixel(point.x, point.y, point.z);
    // a line through the labels' place, drawn before them as the datum lines are
    SetPortColours(RGBColour16{0, 0xFFFF, 0xFFFF, 0, 0}, RGBColour16{});
    PortMoveTo(c.x - 40, c.y - 6);
    PortLineTo(c.x + 60, c.y - 6);
    ASSERT_GT(Count(kCyan), 50);
    std::vector<platform::Rect> boxes;
    for (const char* text : {"cg", "remote location", "zero pt."}) {
        const platform::PixelImage before = testsupport::PixelsOf(device);
        DrawHullViewLabel(point, Scale(3), 3, 0, text, 3, 11, 14);
        // the new text's ink: the pixels this label changed
        const platform::PixelImage after = testsupport::PixelsOf(device);
        platform::Rect box{1 << 20, 1 << 20, -1, -1};
        for (std::size_t i = 0; i < after.pixels.size(); ++i) {
            if (after.pixels[i] != before.pixels[i]) {
                const int x = static_cast<int>(i % std::size_t(after.width));
                const int y = static_cast<int>(i / std::size_t(after.width));
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        ASSERT_GT(box.right, box.left) << text;
        for (const platform::Rect& other : boxes) {
            const bool meet = box.left < other.right && other.left < box.right &&
                              box.top < other.bottom && other.top < box.bottom;
            EXPECT_FALSE(meet) << text << " is drawn over an earlier label";
        }
        boxes.push_back(box);
    }
    // the texts drew over the line only where their glyphs are: no background erased it
    int covered = 0;
    for (int x = c.x - 40; x < c.x + 60; ++x) {
        covered += InkAt(x, c.y - 6, kCyan) ? 0 : 1;
    }
    EXPECT_LT(covered, 40) << "the labels blanked the line";
    // drawn again, as the next paint does, the first label stands where it stood
    Erase();
    DrawHullViewLabel(point, Scale(3), 3, 0, "cg", 3, 11, 14);
    EXPECT_TRUE(SameInk(TextAlone("cg", c.x - 4, c.y - 3, Colour16(255, 255, 255)), kWhite));
}

// Zoomed in, the view's drawing area holds only part of the hull: the label of a point outside
// it is not drawn at all (not pinned to the edge); one whose point is inside near the edge is
// moved inside whole.
TEST_F(DatumDrawing, OnScreenALabelOfAPointOutOfViewIsNotDrawn) {
    const Point3D outside{10.0, 0.0, 3.0};
    const Point3D inside{-10.0, 0.0, 3.0};
    const IntPoint out = Pixel(outside.x, outside.y, outside.z);
    const IntPoint in = Pixel(inside.x, inside.y, inside.z);
    ASSERT_LT(in.x + 10, out.x);
    const IntRect saved = ViewTables().viewRect[view_kind::profile];
    ViewTables().viewRect[view_kind::profile] =
        IntRect{0, 0, in.x + 6, 800}; // the point 6 pixels in
    DrawHullViewLabel(outside, Scale(3), 3, 0, "cf", 2, 11, 14);
    EXPECT_EQ(Count(kWhite), 0) << "no text at the edge";
    EXPECT_TRUE(PlacedLabelCells().empty());
    ForgetPlacedLabels();
    DrawHullViewLabel(inside, Scale(3), 3, 0, "remote location", 2, 11, 14);
    const std::vector<TPlacedLabelCell> cells = PlacedLabelCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_LE(cells[0].cell.right, in.x + 6);
    EXPECT_EQ(cells[0].cell.right - cells[0].cell.left, port.StringWidth("remote location"));
    ViewTables().viewRect[view_kind::profile] = saved;
}

// The hull's centres in the plan lie nearly on one point: laid out as one drawing, each label
// stands clear of the others and of every mark but its own.
TEST_F(DatumDrawing, MarksLabelsOfOneDrawingStandApartFromEachOtherAndTheMarks) {
    const Point3D points[3] = {{0.5, 0.0, 3.0}, {0.0, 0.0, 3.1}, {-0.5, 0.0, 2.9}};
    const char* const texts[3] = {"cf", "cb", "cg"};
    BeginLabelBatch();
    for (int i = 0; i < 3; ++i) {
        DrawHullViewLabel(points[i], Scale(3), 3, 0, texts[i], 2 - i, 11, 14);
    }
    EndLabelBatch();
    const std::vector<TPlacedLabelCell> cells = PlacedLabelCells();
    ASSERT_EQ(cells.size(), 3u);
    const auto meet = [](const IntRect& a, const IntRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(cells[i].text, texts[i]);
        for (int j = 0; j < 3; ++j) {
            const IntPoint c = Pixel(points[j].x, points[j].y, points[j].z);
            const IntRect mark{c.x - 2, c.y - 2, c.x + 3, c.y + 3};
            if (j != i) {
                EXPECT_FALSE(meet(cells[i].cell, cells[j].cell)) << texts[j];
                EXPECT_FALSE(meet(cells[i].cell, mark)) << "over the mark of " << texts[j];
            }
        }
    }
    // moved up or down only: placement 0 puts each text 4 pixels left of its point
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cells[i].cell.left, Pixel(points[i].x, points[i].y, points[i].z).x - 4);
    }
}

TEST_F(DatumDrawing, AScaledLabelMarkIsDrawnInTheFrameOfItsPoint) {
    services.worldDrawing = 1;
    services.drawingScale = 0.01;
    const Point3D centre = ViewCentre();
    DrawHullViewLabel(Point3D{10.0, 0.0, 3.0}, Scale(3), 3, 0, "cg", 1, 14, 14);
    const double m = 2.0 / kPointsInAMetre * 100.0; // two points at 1:100
    ASSERT_EQ(services.points.size(), 4u);
    EXPECT_NEAR(services.points[0].a, 10.0 - centre.x, 1e-9);
    EXPECT_NEAR(services.points[0].b, centre.z - 3.0 + m, 1e-9);
    EXPECT_NEAR(services.points[1].b, centre.z - 3.0 - m, 1e-9);
    const GridRecordingServices::TText* cg = FindText(services, "cg");
    ASSERT_NE(cg, nullptr);
    EXPECT_NEAR(cg->b, centre.z - 3.0 + m, 1e-9); // placement 0: above the mark
}

class Grounding : public DatumDrawing {
protected:
    void Contacts(int count) {
        TGroundingState& g = StageModule().grounding;
        g.mode = count;
        // Stored contact 2 (always used) at x 20, stored contact 1 at x -20, both 7 m deep.
        const double values[6] = {7.0, 10.0, -20.0, 7.0, 10.0, 20.0};
        std::copy(values, values + 6, g.values);
    }
    bool Ground(double x, double z) const {
        return InkAt(static_cast<int>(std::lround(Column(x))), static_cast<int>(std::lround(Row(z))),
                     kGround);
    }
};

TEST_F(Grounding, OneOrTwoContactsStandOnABandBelowTheLowestPoint) {
    SetAnalysisKind(3);
    Contacts(1);
    DrawGroundingInProfile(rect, 3);
    const int lowest = std::max(Pixel(0.0, 0.0, design_fixtures::kDraft).y, Pixel(20.0, 0.0, 7.0).y);
    EXPECT_TRUE(InkAt(5, lowest + 54, kGround));
    EXPECT_FALSE(InkAt(5, lowest + 53, kGround));
    EXPECT_TRUE(Ground(20.0, 7.2));  // under the used contact
    EXPECT_FALSE(Ground(-20.0, 7.2)); // the second stored one waits for a count of 2
    Erase();
    Contacts(2);
    DrawGroundingInProfile(rect, 3);
    EXPECT_TRUE(Ground(20.0, 7.2));
    EXPECT_TRUE(Ground(-20.0, 7.2));
    EXPECT_FALSE(Ground(0.0, 7.2));
}

TEST_F(Grounding, OtherAnalysisKindsAndViewsDrawNothing) {
    Contacts(2);
    for (int kind : {1, 2, 4, 5, 6, 8}) {
        SetAnalysisKind(kind);
        DrawGroundingInProfile(rect, 3);
    }
    SetAnalysisKind(7);
    DrawGroundingInProfile(rect, 4);
    EXPECT_EQ(Count(kGround), 0);
    DrawGroundingInProfile(rect, 3);
    EXPECT_GT(Count(kGround), 0);
}

} // namespace
