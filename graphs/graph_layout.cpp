/*
 * Turns a graph's records into screen or page geometry: tick values become label texts, the widths
 * of those texts become margins, and what the margins leave of the frame becomes the plot
 * rectangle. LayoutGraph runs the steps in order, and the drawing code reuses the same label and
 * width functions so that what is drawn fits the room reserved. Text is measured on graph->port,
 * and gaps depend on the print flag, so both must be set for the target device before laying out.
 */
#include "graphs/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/number_text.h" // RealToText
#include "foundation/utilities.h"   // TrimTrailingZeros
#include "graphs/axis_scales.h"
#include "graphs/cross_hair.h"
#include "graphs/graph.h"
#include "graphs/graph_port.h"
#include "graphs/graph_records.h"

namespace {

constexpr std::int32_t kStripRightGap = 17;

std::int32_t TextWidth(const TGraph* graph, const std::string& text) {
    return GraphPortAccess().StringWidth(graph->port, graph->font, text);
}

} // namespace

// The order matters: tick values must be settled before their labels are measured for the plot
// rectangle, and the scales and tracker come after the rectangle they are placed in.
void LayoutGraph(TGraph* graph) {
    ComputeAxisRanges(graph);
    AlignAxisTickCounts(graph);
    ComputePlotRect(graph);
    ComputeAxisScales(graph);
    PlaceTracker(graph);
}

void SetGraphRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  TGraph* graph) {
    if (graph == nullptr) {
        return;
    }
    graph->frameRect = {left, top, right, bottom};
    LayoutGraph(graph);
}

std::string TickLabelText(double value, double step, std::int32_t decimals) {
    // For example -0.3 + 3 x 0.1 leaves about 5.6e-17 in floating point, far below a billionth of
    // the step.
    if (std::fabs(value) < std::fabs(step) * 1e-9) {
        value = 0.0; // a sum's rounding left near zero reads "0", never "-0"
    }
    return TrimTrailingZeros(RealToText(value, decimals));
}

std::int32_t TickLabelDecimals(double first, double step, std::int32_t count) {
    constexpr std::int32_t kMostDecimals = 15;
    // At least one tick is checked, and no more than are drawn.
    count = std::max(1, std::min(count, kMaxAxisTicks));
    // A label shows its tick when it reads back to it within a millionth of the step; 2.5
    // then never reads "2" nor 0.25 "0.2".
    const double near = std::fabs(step) * 1e-6;
    // Tries 0 decimals upward. Ticks 0, 2.5, 5 fail with none, because 2.5 cannot be read back
    // from a whole number, and pass with 1. With two or more ticks and a step of 0 the neighbours
    // stay equal and the loop runs out to 15.
    for (std::int32_t d = 0; d < kMostDecimals; ++d) {
        bool fits = true;
        std::string previous;
        for (std::int32_t k = 1; k <= count && fits; ++k) {
            const double value = (k - 1) * step + first;
            std::string text = TickLabelText(value, step, d);
            fits = (k == 1 || text != previous) &&
                   (std::fabs(value) < near || std::fabs(TextToReal(text) - value) <= near);
            previous = std::move(text);
        }
        if (fits) {
            return d;
        }
    }
    return kMostDecimals;
}

std::string YTickLabelText(std::int32_t k, std::int32_t i, const TGraph* graph) {
    const GraphAxis& axis = graph->axes.At(i);
    return TickLabelText((k - 1) * axis.yTickStep + axis.yFirstTick, axis.yTickStep,
                         TickLabelDecimals(axis.yFirstTick, axis.yTickStep, axis.yTickCount));
}

std::string XTickLabelText(std::int32_t k, std::int32_t i, const TGraph* graph) {
    const GraphAxis& axis = graph->axes.At(i);
    return TickLabelText((k - 1) * axis.xTickStep + axis.xFirstTick, axis.xTickStep,
                         TickLabelDecimals(axis.xFirstTick, axis.xTickStep, axis.xTickCount));
}

std::int32_t YLabelColumnWidth(std::int32_t i, const TGraph* graph) {
    std::int32_t widest = 0;
    const std::int32_t count = std::min(graph->axes.At(i).yTickCount, kMaxAxisTicks);
    for (std::int32_t k = 1; k <= count; ++k) {
        // Measured from the very texts that are drawn, so the column holds the longest one.
        widest = std::max(widest, TextWidth(graph, YTickLabelText(k, i, graph)));
    }
    return widest + GraphGap(graph, 5, 5);
}

std::int32_t XLabelBlockHeight(const TGraph* graph) {
    return 2 * graph->lineHeight + GraphGap(graph, 1, 7);
}

std::int32_t GraphGap(const TGraph* graph, std::int32_t screenPixels, std::int32_t paperPoints) {
    // The unused argument belongs to the other device: GraphGap(graph, 1, 7) is 1 pixel on screen
    // and 7 points converted to pixels on paper.
    return GraphPrintFlag() ? GraphPortAccess().PointsToPixelsX(graph->port, paperPoints)
                            : screenPixels;
}

std::int32_t GraphTickLength(const TGraph* graph) {
    return GraphPortAccess().PointsToPixelsX(graph->port, 3);
}

std::int32_t YAxisColumnWidth(std::int32_t i, const TGraph* graph) {
    return YLabelColumnWidth(i, graph) + graph->lineHeight + 1 + GraphTickLength(graph);
}

void ComputePlotRect(TGraph* graph) {
    const IntRect frame = graph->frameRect;
    const std::int32_t h = graph->lineHeight;
    const std::int32_t m = GraphTickLength(graph);
    std::int32_t leftMargin = 0;
    std::int32_t bottomMargin = 0;
    std::int32_t halfLabel = 0;
    for (std::int32_t i = graph->axes.Count(); i >= 1; --i) {
        const GraphAxis& axis = graph->axes.At(i);
        // The same test decides in DrawGraphAxes whether the axis is drawn; if the two differed,
        // axes would lack room or leave an empty margin.
        if (axis.yUsed != 0 && axis.yAxisShown != 0) {
            leftMargin += YAxisColumnWidth(i, graph);
        }
        if (axis.xUsed != 0 && axis.xAxisShown != 0) {
            bottomMargin += XLabelBlockHeight(graph);
        }
        if (axis.xTickCount != 0) {
            const std::string last = XTickLabelText(axis.xTickCount, i, graph);
            // A label is centred on its tick, so a last tick at the right edge pushes half its
            // label past the plot.
            halfLabel = std::max(halfLabel, TextWidth(graph, last) / 2);
        }
    }
    const std::int32_t rightMargin = halfLabel + 2;
    if (GraphPrintFlag()) {
        // On paper the strip has no height and its top is the frame's bottom, so it takes nothing
        // from the plot.
        graph->readoutArea = {frame.left, frame.bottom, frame.right, frame.bottom};
    } else {
        graph->readoutArea = {frame.left + 2 * m, frame.bottom - h - m,
                              frame.right - kStripRightGap, frame.bottom - m};
    }
    // Keeps the plot's label area above both the strip and a 16-point margin. With a frame bottom
    // of 300, line height 12, tick length 4 and 16 points measuring 21 pixels, the strip begins at
    // 284 and lowest is 279.
    const std::int32_t lowest = std::min(
        graph->readoutArea.top, frame.bottom - GraphPortAccess().PointsToPixelsX(graph->port, 16));
    IntRect& plot = graph->plotRect;
    plot = {frame.left + m + leftMargin, frame.top + m + h / 2, frame.right - rightMargin,
            lowest - bottomMargin};
    if (graph->kind == kGraphPolar) {
        const std::int32_t w = plot.right - plot.left;
        const std::int32_t v = plot.bottom - plot.top;
        // Makes the plot twice as high as wide, to hold a half disc centred on its left edge. A
        // 100 by 300 area loses height and becomes 100 by 200; a 200 by 300 area loses width and
        // becomes 150 by 300.
        if (2 * w < v) {
            plot.top = plot.bottom - 2 * w;
        } else {
            plot.right = plot.left + v / 2;
        }
        graph->polarFrom = {plot.left, (plot.top + plot.bottom) / 2};
    }
}
