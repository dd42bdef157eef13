// Curve label places: staggered along each curve's range, under a curve below the origin,
// at the peak, the kind-1 peak stagger, and the label rectangle kept inside the plot.
#include "graphs/curve_drawing.h"

#include <gtest/gtest.h>

#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_layout.h"
#include "tests/graphs/fixed_metric_port.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

// Checks where curve labels land, by building a graph over small point lists, laying it out and
// comparing the pixels from CurveLabelPoint with those that XToPixel and YToPixel give for a known
// data point. The fixture installs a port with fixed font metrics before each test, so the layout
// does not depend on real fonts. A test adds curves first and calls SetGraphRect after them,
// because the expected pixels are read from the laid-out graph. The label rectangle is tested
// without a graph, with plain numbers.
class CurveLabelTest : public ::testing::Test {
protected:
    void SetUp() override { SetGraphPortAccess(&port); }
    void TearDown() override {
        // The graph goes first, while the port it was laid out with is still installed.
        DisposeGraph(&graph);
        SetGraphPortAccess(nullptr);
    }
    TFixedMetricPort port;
    // One point list per curve, in curve order: the peak tests use curve 4, whose highest point is
    // (1, 0.9).
    TListSource source{{{{0, 0}, {8, 8}},
                        {{2, 1}, {6, 3}, {10, 5}},
                        {{0, -1}, {10, -5}},
                        {{0, 0.1}, {1, 0.9}, {2, 0.4}},
                        {{0, 0.2}, {1, 0.5}}}};
    TGraph* graph = nullptr;
};

TEST_F(CurveLabelTest, ModeZeroStaggersAlongEachCurvesRange) {
    graph = NewGraph(nullptr, 0, 0, 400, 300, kGraphCartesian, &source);
    AddGraphCurve(2, 1, 1, "a", graph);
    AddGraphCurve(3, 1, 1, "b", graph);
    AddGraphCurve(2, 1, 1, "c", graph);
    SetGraphRect(0, 0, 400, 300, graph);
    struct Case {
        int curve;
        double x, y;
        int alignV;
    };
    // x at i / 4 of each curve's own horizontal range; the third runs under the origin.
    const Case cases[] = {{1, 2.0, 2.0, -2}, {2, 6.0, 3.0, -2}, {3, 7.5, -4.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        const CurveLabelPlace place = CurveLabelPoint(c.curve, graph);
        EXPECT_EQ(place.x, XToPixel(c.x, 1, graph));
        EXPECT_EQ(place.y, YToPixel(c.y, 1, graph));
        EXPECT_EQ(place.alignV, c.alignV);
    }
}

TEST_F(CurveLabelTest, PeakModes) {
    graph = NewGraph(nullptr, 0, 0, 400, 300, kGraphCartesian, &source);
    for (int k = 0; k < 4; ++k) {
        // Curves 1 to 3 get no points, so only curve 4 has a peak to find.
        AddGraphCurve(k == 3 ? 3 : 0, 1, 1, "", graph);
    }
    SetGraphRect(0, 0, 400, 300, graph);
    SetGraphCurveLabelMode(1, 4, graph);
    CurveLabelPlace place = CurveLabelPoint(4, graph);
    EXPECT_EQ(place.x, XToPixel(1.0, 1, graph));
    EXPECT_EQ(place.y, YToPixel(0.9, 1, graph));
    SetGraphCurveLabelMode(3, 4, graph);
    place = CurveLabelPoint(4, graph);
    EXPECT_EQ(place.x, XToPixel(1.0, 1, graph));
    // Mode 3 keeps the x of the peak but takes the top of the plot as y, where mode 1 takes the y
    // of the peak itself.
    EXPECT_EQ(place.y, graph->plotRect.top);
    EXPECT_EQ(place.alignV, -2);
}

TEST_F(CurveLabelTest, KindOnePeakModeStaggersDownTheAxis) {
    graph = NewGraph(nullptr, 0, 0, 400, 300, kGraphAlongY, &source);
    for (int k = 0; k < 5; ++k) {
        AddGraphCurve(2, 1, 1, "", graph);
        SetGraphCurveLabelMode(3, k + 1, graph);
    }
    SetGraphYRange(1, 0, 0, 1, graph);
    SetGraphYTicks(1, 0, 0.25, 0.25, graph);
    SetGraphRect(0, 0, 400, 300, graph);
    // The expected heights below assume an axis that ends at exactly 1.0, so a different range
    // stops the test here.
    ASSERT_EQ(graph->axes.At(1).yMax, 1.0);
    EXPECT_EQ(CurveLabelPoint(1, graph).y, YToPixel(1.0, 1, graph));
    // Curve 5 is four curves after the first and sits 0.16 lower, at 1.0 - 0.16 = 0.84.
    EXPECT_EQ(CurveLabelPoint(5, graph).y, YToPixel(0.84, 1, graph));
    EXPECT_EQ(CurveLabelPoint(5, graph).alignV, -2);
}

TEST(GraphLabelRect, PlacementAndKeepingInsideThePlot) {
    const IntRect plot{100, 50, 300, 250};
    struct Case {
        const char* name;
        // For h, 1 centres on px, -1 ends at px and 0 starts at px; for v, -2 lies above py, 1 is
        // centred and 2 lies below.
        int px, py, h, v;
        IntRect expected;
    };
    // Width 40, ascent 9, descent 2: k = 11.
    const Case cases[] = {
        {"centred above", 200, 150, 1, -2, {180, 139, 220, 150}},
        {"right-justified, centred vertically", 200, 150, -1, 1, {160, 144, 200, 155}},
        {"left, below", 200, 150, 0, 2, {200, 150, 240, 161}},
        {"sticking out on the right ends on the edge", 290, 150, 1, -2, {260, 139, 300, 150}},
        {"sticking out on the left starts on the edge", 105, 150, 1, -2, {100, 139, 140, 150}},
        {"above the top moves down", 200, 55, 1, -2, {180, 50, 220, 61}},
        {"below the bottom moves up", 200, 245, 1, 2, {180, 239, 220, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A rectangle that sticks out is shifted, not cut: at px 290 the centred label would span
        // 270 to 310, so it moves left by 10 to 260 to 300 and stays 40 wide.
        const IntRect r = GraphLabelRect(40, 9, 2, c.px, c.py, c.h, c.v, plot);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

} // namespace
