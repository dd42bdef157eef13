// The layout at 96 dpi with a fixed-metric font: margins, the read-out strip, stacked axis
// columns, the right margin of the last tick label, the polar plot and the print layout.
#include "graphs/graph_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/number_text.h"
#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_records.h"
#include "platform/font.h"
#include "tests/graphs/fixed_metric_port.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

// Horizontal data 0..7.3 (ticks 0..8 by 1, last label "8"), vertical 0..100 (0..120 by 20,
// widest label "120", 18 px). h = 9 + 2 + 1 = 12, m = t = 4.
constexpr int kH = 12;
// Three points at 96 dpi: 3 * 96 / 72 = 4 pixels.
constexpr int kM = 4;
// The first two terms are the label column as YLabelColumnWidth gives it: three characters of 6
// pixels plus 5.
constexpr int kColumn = 18 + 5 + kH + 1 + kM; // 40
// Two text lines and a gap of one pixel; on paper that gap grows to 9 pixels.
constexpr int kBlock = 2 * kH + 1;            // 25

// Lays out a graph with known font metrics, so that every margin can be worked out by hand from
// the constants above.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override { SetGraphPortAccess(&port); }
    void TearDown() override {
        DisposeGraph(&graph);
        SetGraphPortAccess(nullptr);
        // The print flag is not part of the graph and outlives it, so it is cleared here to keep
        // one test from changing the layout of the next.
        SetGraphPrintFlag(false);
    }
    // Only builds the graph with one curve of two points. The layout is left to the test, which
    // can still set flags, widths or axes before it calls SetGraphRect.
    void Make(int kind, int left, int top, int right, int bottom) {
        graph = NewGraph(nullptr, left, top, right, bottom, kind, &source);
        AddGraphCurve(2, 1, 1, "c", graph);
    }
    TFixedMetricPort port;
    // Tests that need other data assign to this object before Make, so the address passed to
    // NewGraph stays the same.
    TListSource source{{{{0, 0}, {7.3, 100}}}};
    TGraph* graph = nullptr;
};

TEST_F(LayoutTest, MarginsStripAndPlot) {
    Make(0, 0, 0, 400, 300);
    SetGraphRect(0, 0, 400, 300, graph);
    EXPECT_EQ(graph->lineHeight, kH);
    const IntRect& strip = graph->readoutArea;
    EXPECT_EQ(strip.left, 2 * kM);
    // 300 - 12 - 4 = 284, the strip's top, which the plot's bottom is compared with below.
    EXPECT_EQ(strip.top, 300 - kH - kM);
    EXPECT_EQ(strip.right, 400 - 17);
    EXPECT_EQ(strip.bottom, 300 - kM);
    const IntRect& plot = graph->plotRect;
    // 4 + 40 = 44: the outer margin and one axis column.
    EXPECT_EQ(plot.left, kM + kColumn);
    // Half a line stays free above the plot, because the topmost tick label is centred on its
    // tick: 4 + 6 = 10.
    EXPECT_EQ(plot.top, kM + kH / 2);
    // Half of the last label "8" reaches past the plot, 3 pixels, and 2 more are kept free, which
    // gives 395.
    EXPECT_EQ(plot.right, 400 - (6 / 2 + 2));
    // The strip's top (284) lies below 16 points (21 px) above the bottom (279).
    EXPECT_EQ(plot.bottom, 300 - 21 - kBlock);
    // Scales follow the plot.
    EXPECT_DOUBLE_EQ(graph->axes.At(1).xScale, (plot.right - plot.left) / 8.0);
}

TEST_F(LayoutTest, FrameOffsetMovesEverything) {
    Make(0, 30, 50, 430, 350);
    // The frame has the same size as in the test above, moved by 30 and 50, so the same margins
    // must come out with the offset added.
    SetGraphRect(30, 50, 430, 350, graph);
    EXPECT_EQ(graph->plotRect.left, 30 + kM + kColumn);
    EXPECT_EQ(graph->plotRect.top, 50 + kM + kH / 2);
    EXPECT_EQ(graph->readoutArea.right, 430 - 17);
}

TEST_F(LayoutTest, LastTickLabelGivesTheRightMargin) {
    source = TListSource({{{0, 0}, {110, 1}}}); // ticks 0..120 by 20
    // Set before the layout, which measures the last label: 40 / 2 + 2 = 22 pixels on the right,
    // where the usual 18 would give 11.
    port.widths["120"] = 40;
    Make(0, 0, 0, 400, 300);
    SetGraphRect(0, 0, 400, 300, graph);
    EXPECT_EQ(graph->plotRect.right, 400 - 22);
}

TEST_F(LayoutTest, EachShownAxisSystemAddsItsColumnAndBlock) {
    Make(0, 0, 0, 400, 300);
    // The second axis system must exist before a curve can be put on it.
    AddGraphAxis(graph);
    AddGraphCurve(2, 2, 2, "d", graph);
    SetGraphRect(0, 0, 400, 300, graph);
    EXPECT_EQ(graph->plotRect.left, kM + 2 * kColumn);
    // 300 - 21 - 50 = 229: the label blocks of the two horizontal axes are stacked under the plot.
    EXPECT_EQ(graph->plotRect.bottom, 300 - 21 - 2 * kBlock);
    SetGraphYAxisShown(0, 2, graph);
    SetGraphXAxisShown(0, 2, graph);
    // Hiding an axis is followed by a new layout here, and the plot takes back the freed column
    // and block.
    SetGraphRect(0, 0, 400, 300, graph);
    EXPECT_EQ(graph->plotRect.left, kM + kColumn);
    EXPECT_EQ(graph->plotRect.bottom, 300 - 21 - kBlock);
}

TEST_F(LayoutTest, PrintingGivesNoStrip) {
    Make(0, 0, 0, 400, 300);
    // Set before SetGraphRect, since the flag changes what the layout computes.
    SetGraphPrintFlag(true);
    SetGraphRect(0, 0, 400, 300, graph);
    const IntRect& strip = graph->readoutArea;
    // The strip is empty, with top and bottom both on the frame's lower edge.
    EXPECT_EQ(strip.top, 300);
    EXPECT_EQ(strip.bottom, 300);
    // on paper the label block's gap is 7 points: 9 pixels at 96 dpi
    EXPECT_EQ(graph->plotRect.bottom, 300 - 21 - (2 * kH + 9));
}

TEST_F(LayoutTest, ATallStripMovesThePlotUp) {
    // A line height of 30 puts the strip's top above 16 points from the bottom.
    class TTallFont final : public TGraphPortAccess {
    public:
        // Only the font metrics are replaced. Text widths come from the base class, so this test
        // checks vertical positions alone.
        GraphFontMetrics FontMetrics(TGraphicsPort*, const FontRecord&) override { return {25, 4}; }
    } tall;
    SetGraphPortAccess(&tall);
    Make(0, 0, 0, 400, 300);
    SetGraphRect(0, 0, 400, 300, graph);
    EXPECT_EQ(graph->readoutArea.top, 300 - 30 - kM);
    // The strip's top is at 300 - 34 = 266, above the usual limit of 279, so the plot is measured
    // from the strip: 266 - 61 = 205.
    EXPECT_EQ(graph->plotRect.bottom, 300 - 30 - kM - (2 * 30 + 1));
}

TEST_F(LayoutTest, PolarPlotIsTwiceAsHighAsWide) {
    struct Case {
        const char* name;
        int right, bottom;
    };
    for (const Case& c : {Case{"wide frame", 600, 300}, Case{"tall frame", 200, 600}}) {
        SCOPED_TRACE(c.name);
        // Each pass builds a new graph, so the one before is released first; on the first pass the
        // pointer is still null.
        DisposeGraph(&graph);
        Make(kGraphPolar, 0, 0, c.right, c.bottom);
        SetGraphRect(0, 0, c.right, c.bottom, graph);
        const IntRect& plot = graph->plotRect;
        const int w = plot.right - plot.left;
        const int v = plot.bottom - plot.top;
        // Pixels are whole numbers, so the ratio of two to one may be off by one.
        EXPECT_LE(std::abs(v - 2 * w), 1);
        EXPECT_GT(w, 0);
        // The column is asked for, not taken from kColumn, because the polar tick labels may have
        // another width.
        EXPECT_EQ(plot.left, kM + YAxisColumnWidth(1, graph));
        EXPECT_EQ(graph->polarFrom.x, plot.left);
        // The polar origin sits on the left edge at half height, so the plot is a half disc with
        // its radius running to the right.
        EXPECT_EQ(graph->polarFrom.y, (plot.top + plot.bottom) / 2);
    }
    // In the wide frame the plot keeps its height; in the tall one its width.
    DisposeGraph(&graph);
    Make(kGraphPolar, 0, 0, 600, 300);
    SetGraphRect(0, 0, 600, 300, graph);
    // The top margin is the usual 10 pixels, which shows that the width was cut to fit the height.
    EXPECT_EQ(graph->plotRect.top, kM + kH / 2);
}

TEST_F(LayoutTest, TickLabelsLoseTrailingZeros) {
    // The number format is shared by the whole program, so it is put back to its defaults before
    // label texts are compared.
    NumberFormat() = TNumberFormat{};
    source = TListSource({{{0, 0}, {1, 1}}}); // 0..1.2 by 0.2
    Make(0, 0, 0, 400, 300);
    SetGraphRect(0, 0, 400, 300, graph);
    ASSERT_DOUBLE_EQ(graph->axes.At(1).yTickStep, 0.2);
    EXPECT_EQ(YTickLabelText(1, 1, graph), "0");
    EXPECT_EQ(YTickLabelText(2, 1, graph), "0.2");
    // Ticks are numbered from 1: the seventh is 6 * 0.2 = 1.2.
    EXPECT_EQ(YTickLabelText(7, 1, graph), "1.2");
    EXPECT_EQ(XTickLabelText(3, 1, graph), "0.4");
    EXPECT_EQ(YLabelColumnWidth(1, graph), 3 * 6 + 5);
}

// Labels pairwise distinct, each within half a unit of its last decimal of its tick.
void ExpectDistinctLabelsNearTheirTicks(const std::vector<std::string>& labels,
                                        const std::vector<double>& ticks) {
    // Both lists are indexed together below, so unequal lengths must stop the helper here.
    ASSERT_EQ(labels.size(), ticks.size());
    for (std::size_t a = 0; a < labels.size(); ++a) {
        SCOPED_TRACE(labels[a]);
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            EXPECT_NE(labels[a], labels[b]);
        }
        const std::size_t dot = labels[a].find('.');
        // The decimals are the characters after the point: "0.25" has four characters with the
        // point at index 1, so 4 - 1 - 1 = 2.
        const int decimals =
            dot == std::string::npos ? 0 : static_cast<int>(labels[a].size() - dot - 1);
        // With two decimals a label may differ from its tick by 0.005. The tiny factor lets
        // through a tick that lies exactly half a unit away but is not exact in binary.
        EXPECT_LE(std::fabs(std::strtod(labels[a].c_str(), nullptr) - ticks[a]),
                  0.5 * std::pow(10.0, -decimals) * (1 + 1e-9));
    }
}

TEST_F(LayoutTest, TickLabelsOfEveryAxisAndKindTakeTheDecimalsThatTellThemApart) {
    NumberFormat() = TNumberFormat{};
    struct Case {
        const char* name;
        TListSource::Points points;
    };
    const Case cases[] = {
        {"spectral ordinates", {{0.2, 0.0}, {1.6, 0.0023}}},
        {"tiny both ways", {{0.0001, 0.00001}, {0.0007, 0.00009}}},
        {"whole numbers", {{0, 0}, {7.3, 100}}},
        {"negative to positive", {{-0.013, -2.5}, {0.011, 3.5}}},
    };
    for (const int kind : {kGraphCartesian, kGraphAlongY, kGraphPolar}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(kind));
            DisposeGraph(&graph);
            source = TListSource({c.points});
            Make(kind, 0, 0, 500, 400);
            SetGraphRect(0, 0, 500, 400, graph);
            const GraphAxis& axis = graph->axes.At(1);
            std::vector<std::string> xLabels;
            std::vector<std::string> yLabels;
            std::vector<double> xTicks;
            std::vector<double> yTicks;
            // The tick count can exceed kMaxAxisTicks, so the loop stops at that limit.
            for (int k = 1; k <= std::min(axis.xTickCount, kMaxAxisTicks); ++k) {
                xLabels.push_back(XTickLabelText(k, 1, graph));
                // The tick's value is worked out from the axis itself, apart from the label text,
                // so that the two can be compared.
                xTicks.push_back((k - 1) * axis.xTickStep + axis.xFirstTick);
            }
            for (int k = 1; k <= std::min(axis.yTickCount, kMaxAxisTicks); ++k) {
                yLabels.push_back(YTickLabelText(k, 1, graph));
                yTicks.push_back((k - 1) * axis.yTickStep + axis.yFirstTick);
            }
            // With fewer than two labels the check for distinct texts would pass without comparing
            // anything.
            EXPECT_GE(yLabels.size(), 2u);
            ExpectDistinctLabelsNearTheirTicks(xLabels, xTicks);
            ExpectDistinctLabelsNearTheirTicks(yLabels, yTicks);
        }
    }
}

TEST(TickLabelDecimals, TheFewestThatShowEachTickAndTellNeighboursApart) {
    NumberFormat() = TNumberFormat{};
    struct Case {
        double first, step;
        int count, decimals;
    };
    // A step of 0.25 needs two decimals although 0.5 and 1 need fewer, since 0.25 itself must
    // show. In the last case a first tick of 1e-12 is negligible beside a step of 1 and adds no
    // decimals.
    for (const Case& c : {Case{0, 0.0005, 6, 4}, Case{0, 0.001, 4, 3}, Case{0, 20, 7, 0},
                          Case{0, 0.25, 5, 2}, Case{0, 2.5, 5, 1}, Case{-0.01, 0.005, 5, 3},
                          Case{1e-12, 1, 3, 0}}) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(TickLabelDecimals(c.first, c.step, c.count), c.decimals);
    }
    EXPECT_EQ(TickLabelText(0.5, 0.25, 2), "0.5");            // trailing zero trimmed
    EXPECT_EQ(TickLabelText(-1e-18, 0.005, 3), "0");          // never "-0"
    EXPECT_EQ(TickLabelText(0.0015, 0.0005, 4), "0.0015");
}

} // namespace

namespace {

// On a real port the metrics and sizes come from the port's device and the graph's font.
TEST(LayoutOnAPort, SizesFromTheDevice) {
    // No substitute port access is installed in this test, so the layout measures with the device
    // behind this port.
    TGraphicsPort port;
    TListSource source({{{0, 0}, {7.3, 100}}});
    TGraph* graph = NewGraph(&port, 0, 0, 400, 300, 0, &source);
    AddGraphCurve(2, 1, 1, "c", graph);
    SetGraphRect(0, 0, 400, 300, graph);
    platform::TextMetrics metrics;
    {
        // The inner block ends the guard before the current port is checked at the end of the
        // test.
        TPortGuard guard(&port, nullptr, PortGuardMode::kBeginDrawing);
        ASSERT_NE(port.Context(), nullptr);
        // The style is built from the graph's own font, so the metrics read here are comparable
        // with those the layout used.
        port.Font().SetTextStyle(TTextStyle::FromRecord(graph->font));
        port.Font().GetMetrics(&metrics);
    }
    EXPECT_GT(metrics.ascent, 0);
    // The same rule as in the fixed-metric tests, where 9 + 2 + 1 gives 12.
    EXPECT_EQ(graph->lineHeight, metrics.ascent + metrics.descent + 1);
    const int m = PointsToPixelsX(&ScreenContext(), 3, false);
    EXPECT_EQ(graph->plotRect.top, m + graph->lineHeight / 2);
    EXPECT_EQ(graph->readoutArea.bottom, 300 - m);
    EXPECT_EQ(CurrentPort(), nullptr); // the guards restored the previous port
    DisposeGraph(&graph);
}

} // namespace
