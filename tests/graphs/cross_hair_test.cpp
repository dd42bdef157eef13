// Cross-hair placement during the layout: the tracked value pulled into range, the other
// value interpolated, pixels for each graph kind, and the plot centre without a curve.
#include "graphs/cross_hair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/number_text.h"
#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_layout.h"
#include "tests/graphs/fixed_metric_port.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

// Runs the complete layout through SetGraphRect and checks where it leaves the cross-hair. A
// fixed-metric port access is installed before any graph is made, so text widths are known, and it
// is removed only after the graph is gone, because that setting is shared beyond the fixture. Each
// test writes a tracked value into the graph, lays it out and reads back the corrected values and
// pixels. ReadoutTest builds on the same fixture for the texts and boxes of the readout strip.
class CrossHairTest : public ::testing::Test {
protected:
    void SetUp() override { SetGraphPortAccess(&port); }
    void TearDown() override {
        DisposeGraph(&graph);
        SetGraphPortAccess(nullptr);
    }
    // The point count belongs to the curve, not to the source, which keeps its two points; passing
    // 1 or 0 therefore gives a curve too short to interpolate. A polar graph keeps its preset
    // angle range.
    void Make(int kind, int points) {
        graph = NewGraph(nullptr, 0, 0, 400, 300, kind, &source);
        AddGraphCurve(points, 1, 1, "c", graph);
        SetGraphYRange(1, 0, 0, 20, graph);
        SetGraphYTicks(1, 0, 5, 5, graph);
        if (kind != kGraphPolar) {
            SetGraphXRange(1, 0, 0, 10, graph);
            SetGraphXTicks(1, 0, 1, 1, graph);
        }
    }
    TFixedMetricPort port;
    // The points lie on y = 2x, so an interpolated value is easy to check: 2.5 gives 5.
    TListSource source{{{{0, 0}, {10, 20}}}};
    TGraph* graph = nullptr;
};

TEST_F(CrossHairTest, FollowsTheHorizontalValue) {
    struct Case {
        const char* name;
        double readoutX, x, y;
    };
    // A value outside 0..10 goes to the middle, 5, and not to the nearer bound; the bound itself
    // counts as inside.
    const Case cases[] = {
        {"inside", 2.5, 2.5, 5.0},
        {"outside moves to the middle", 50.0, 5.0, 10.0},
        {"not finite moves to the middle", std::numeric_limits<double>::quiet_NaN(), 5.0, 10.0},
        {"on the bound stays", 10.0, 10.0, 20.0}};
    Make(kGraphCartesian, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graph->readoutX = c.readoutX;
        SetGraphRect(0, 0, 400, 300, graph);
        EXPECT_DOUBLE_EQ(graph->readoutX, c.x);
        EXPECT_DOUBLE_EQ(graph->readoutY, c.y);
        const IntRect& plot = graph->plotRect;
        EXPECT_EQ(graph->crossX, plot.left + std::lround(c.x / 10.0 * (plot.right - plot.left)));
        EXPECT_EQ(graph->crossY, plot.bottom - std::lround(c.y / 20.0 * (plot.bottom - plot.top)));
    }
}

TEST_F(CrossHairTest, FollowsTheVerticalValueInKindOne) {
    Make(kGraphAlongY, 2);
    // -3 lies outside 0..20, so the vertical value moves to 10, and the horizontal one follows
    // from the curve as 5.
    graph->readoutY = -3.0;
    SetGraphRect(0, 0, 400, 300, graph);
    EXPECT_DOUBLE_EQ(graph->readoutY, 10.0);
    EXPECT_DOUBLE_EQ(graph->readoutX, 5.0);
    EXPECT_EQ(graph->crossY, YToPixel(10.0, 1, graph));
}

TEST_F(CrossHairTest, PolarRadiusAtFortyFiveDegrees) {
    source = TListSource({{{0, 8}, {180, 8}}});
    Make(kGraphPolar, 2);
    graph->readoutX = 200.0;
    SetGraphRect(0, 0, 400, 300, graph);
    // For a polar graph the fallback is 45 degrees, not the middle of 0..180.
    EXPECT_DOUBLE_EQ(graph->readoutX, 45.0);
    EXPECT_DOUBLE_EQ(graph->readoutY, 8.0);
    // Pixels per unit: half the plot's height holds the full radius of 20.
    const double scale = (graph->plotRect.bottom - graph->plotRect.top) / 2.0 / 20.0;
    const IntPoint centre = graph->polarFrom;
    const double s = std::sqrt(0.5);
    EXPECT_EQ(graph->crossX, centre.x + std::lround(s * 8 * scale));
    EXPECT_EQ(graph->crossY, centre.y - std::lround(s * 8 * scale));
    // The line runs on to the rim at radius 20, while the cross sits on the curve at radius 8.
    EXPECT_EQ(graph->polarTo.x, centre.x + std::lround(s * 20 * scale));
    EXPECT_EQ(graph->polarTo.y, centre.y - std::lround(s * 20 * scale));
}

TEST_F(CrossHairTest, StaysAtThePlotCentreWithoutACurveOfTwoPoints) {
    for (int points : {1, 0}) {
        SCOPED_TRACE(points);
        DisposeGraph(&graph);
        Make(kGraphCartesian, points);
        graph->readoutX = 50.0;
        SetGraphRect(0, 0, 400, 300, graph);
        const IntRect& plot = graph->plotRect;
        EXPECT_EQ(graph->crossX, (plot.left + plot.right) / 2);
        EXPECT_EQ(graph->crossY, (plot.top + plot.bottom) / 2);
        // With no curve to follow, even a value outside the range is left as it was.
        EXPECT_EQ(graph->readoutX, 50.0);
    }
    SetGraphReadoutCurve(-1, graph);
    // Written straight to the field, so the layout itself meets a curve number beyond the graph's
    // only curve.
    graph->readoutCurve = 3;
    SetGraphRect(0, 0, 400, 300, graph);
    EXPECT_EQ(graph->crossX, (graph->plotRect.left + graph->plotRect.right) / 2);
}

} // namespace

namespace {

class ReadoutTest : public CrossHairTest {
protected:
    // The box test relies on the lengths of these names: "RAO = " has 6 characters and "Frequency
    // = " has 12.
    void Name() {
        SetGraphAxisNames(1, "Frequency", "Heave", graph);
        SetGraphAxisUnits(1, "rad/s", "m", graph);
        SetGraphCurveName("RAO", 1, graph);
    }
};

TEST_F(ReadoutTest, TextsByKind) {
    Make(kGraphCartesian, 2);
    Name();
    // Entry 0 describes the vertical value and entry 1 the horizontal one. The interpolated value
    // takes the curve's name and the tracked one its axis name, so the names change roles with the
    // graph kind.
    ReadoutTexts texts = TrackerReadoutTexts(graph);
    EXPECT_EQ(texts.names[0], "RAO = ");
    EXPECT_EQ(texts.units[0], " m");
    EXPECT_EQ(texts.names[1], "Frequency = ");
    EXPECT_EQ(texts.units[1], " rad/s");
    SetGraphKind(kGraphAlongY, graph);
    texts = TrackerReadoutTexts(graph);
    EXPECT_EQ(texts.names[0], "Heave = ");
    EXPECT_EQ(texts.names[1], "RAO = ");
}

TEST_F(ReadoutTest, BoxesFollowTheTextWidthsAndStopAtTheStripEnd) {
    Make(kGraphCartesian, 2);
    Name();
    SetGraphRect(0, 0, 280, 300, graph); // the strip ends at 263
    // Needs the strip and line height that SetGraphRect has just laid out.
    LayoutReadoutBoxes(graph);
    // 6 px a character: v = 9 x 6 + 8 = 62.
    const IntRect& strip = graph->readoutArea;
    const IntRect* b = graph->readoutBoxes;
    EXPECT_EQ(b[0].left, strip.left);
    EXPECT_EQ(b[0].right, strip.left + 6 * 6);
    EXPECT_EQ(b[1].left, b[0].right + 4);
    // Name and value boxes alternate with gaps of 4 px. From a strip starting at 8 they run 8..44,
    // 48..122 and 126..198, and the last starts at 202.
    EXPECT_EQ(b[1].right, b[1].left + 2 * 6 + 62);
    EXPECT_EQ(b[2].left, b[1].right + 4);
    EXPECT_EQ(b[2].right, b[2].left + 12 * 6);
    EXPECT_EQ(b[3].left, b[2].right + 4);
    EXPECT_EQ(b[3].right, strip.right); // 202 + 6 x 6 + 62 = 300 would pass the end
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(b[k].top, strip.top);
        EXPECT_EQ(b[k].bottom, strip.top + graph->lineHeight);
    }
}

TEST_F(ReadoutTest, ValueTexts) {
    // The number format is shared state, so it is reset to keep other tests' settings out of the
    // expected texts.
    NumberFormat() = TNumberFormat{};
    Make(kGraphCartesian, 2);
    EXPECT_EQ(TrackerValueText(12.5, "m", 1000, graph), "12.500 m");
    // "12.500 m" needs 8 x 6 = 48 px, more than the 20 given, so the exponent form is used.
    EXPECT_EQ(TrackerValueText(12.5, "m", 20, graph), RealToExpText(12.5, 3) + " m");
    SetGraphCurveType(7, 1, graph);
    // Curves of type 7 show counts, so the value appears without decimals.
    EXPECT_EQ(TrackerValueText(3.0, "", 1000, graph), "3 ");
}

} // namespace
