// The axes drawn into a 400 x 300 offscreen port at 96 dpi, read back pixel by pixel: the
// plot's background, grid lines, axis line, tick-label ink and the zero line.
#include "graphs/graph_plot.h"

#include <gtest/gtest.h>

#include "drawing/graphics_port.h"
#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "platform/dc.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

class PlotTest : public ::testing::Test {
protected:
    void Plot(TListSource::Points points) {
        source = TListSource({points});
        ASSERT_TRUE(port.BeginDrawing(&device, false));
        graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
        AddGraphCurve(static_cast<int>(points.size()), 1, 1, "c", graph);
        SetCurrentPort(&port);
        PlotGraph(graph);
    }
    void TearDown() override {
        DisposeGraph(&graph);
        port.EndDrawing();
        SetCurrentPort(nullptr);
    }
    platform::Colour At(int x, int y) const { return device.GetPixel({x, y}); }
    static bool Grey223(platform::Colour c) { return c == platform::MakeColour(223, 223, 223); }
    platform::ImageDevice device{400, 300};
    TGraphicsPort port;
    TListSource source;
    TGraph* graph = nullptr;
};

TEST_F(PlotTest, ZeroLineOnlyWhenTheRangeHoldsZero) {
    Plot({{0, -4}, {10, 6}});
    const GraphAxis& axis = graph->axes.At(1);
    const IntRect& plot = graph->plotRect;
    EXPECT_EQ(axis.yOrigin, 0.0);
    const int zero = YToPixel(0.0, 1, graph);
    int dark = 0;
    for (int x = plot.left + 2; x < plot.right - 2; ++x) {
        dark += Grey223(At(x, zero)) ? 0 : 1;
    }
    EXPECT_EQ(dark, plot.right - plot.left - 4); // solid across the plot
    // Inside the plot away from lines: the graph's background.
    EXPECT_TRUE(Grey223(At(plot.left + 3, zero + 3)));
    // The axis column is solid, the tick labels leave ink left of it.
    int column = 0;
    for (int y = plot.top; y < plot.bottom; ++y) {
        column += Grey223(At(plot.left, y)) ? 0 : 1;
    }
    EXPECT_EQ(column, plot.bottom - plot.top);
    int ink = 0;
    for (int x = 0; x < plot.left - 4; ++x) {
        for (int y = plot.top; y < plot.bottom; ++y) {
            ink += At(x, y) != At(0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 0);
}

TEST_F(PlotTest, NoZeroLineAboveZero) {
    Plot({{0, 2}, {10, 10}});
    const GraphAxis& axis = graph->axes.At(1);
    EXPECT_GT(axis.yMin, 0.0);
    EXPECT_EQ(axis.yOrigin, axis.yMin);
}

TEST_F(PlotTest, GridLinesAreHalfDark) {
    Plot({{0, -4}, {10, 6}});
    const GraphAxis& axis = graph->axes.At(1);
    const IntRect& plot = graph->plotRect;
    const int row = YToPixel(axis.yFirstTick + 2 * axis.yTickStep, 1, graph);
    ASSERT_NE(row, YToPixel(0.0, 1, graph));
    int dark = 0;
    const int n = 100;
    for (int x = plot.left + 20; x < plot.left + 20 + n; ++x) {
        dark += Grey223(At(x, row)) ? 0 : 1;
    }
    EXPECT_GT(dark, n / 4);
    EXPECT_LT(dark, 3 * n / 4);
}

} // namespace
