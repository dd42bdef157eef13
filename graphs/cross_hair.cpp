#include "graphs/cross_hair.h"

#include <algorithm>

#include "foundation/number_text.h"

#include "graphs/axis_scales.h"
#include "graphs/curve_drawing.h"
#include "graphs/graph.h"
#include "graphs/graph_data_source.h"
#include "graphs/graph_port.h"
#include "graphs/graph_records.h"

void PlaceTracker(TGraph* graph) {
    const IntRect& plot = graph->plotRect;
    graph->crossX = (plot.left + plot.right) / 2;
    graph->crossY = (plot.top + plot.bottom) / 2;
    const std::int32_t i = graph->readoutCurve;
    if (!IsGraphCurveIndex(i, graph) || graph->curves.At(i).pointCount <= 1) {
        return;
    }
    const GraphCurve& curve = graph->curves.At(i);
    const GraphAxis& xAxis = graph->axes.At(curve.xAxis);
    const GraphAxis& yAxis = graph->axes.At(curve.yAxis);
    switch (graph->kind) {
    case kGraphCartesian:
        if (!ValueBetween(graph->readoutX, xAxis.xMin, xAxis.xMax)) {
            graph->readoutX = (xAxis.xMax + xAxis.xMin) / 2.0;
        }
        graph->readoutY = InterpolateCurveY(i, graph->readoutX, graph);
        break;
    case kGraphAlongY:
        if (!ValueBetween(graph->readoutY, yAxis.yMin, yAxis.yMax)) {
            graph->readoutY = (yAxis.yMax + yAxis.yMin) / 2.0;
        }
        graph->readoutX = InterpolateCurveX(i, graph->readoutY, graph);
        break;
    case kGraphPolar:
        if (!ValueBetween(graph->readoutX, xAxis.xMin, xAxis.xMax)) {
            graph->readoutX = (xAxis.xMax + xAxis.xMin) / 4.0;
        }
        PolarToPixel(graph->readoutX, yAxis.yMax, graph, &graph->polarTo.x, &graph->polarTo.y);
        graph->readoutY = InterpolateCurveY(i, graph->readoutX, graph);
        PolarToPixel(graph->readoutX, graph->readoutY, graph, &graph->crossX, &graph->crossY);
        return;
    default:
        return;
    }
    graph->crossX = XToPixel(graph->readoutX, curve.xAxis, graph);
    graph->crossY = YToPixel(graph->readoutY, curve.yAxis, graph);
}

namespace {

constexpr char kValueTemplate[] = "6.666+e66";

std::int32_t Width(const TGraph* graph, const std::string& text) {
    return GraphPortAccess().StringWidth(graph->port, graph->font, text);
}

} // namespace

ReadoutTexts TrackerReadoutTexts(const TGraph* graph) {
    ReadoutTexts texts;
    const GraphCurve& curve = graph->curves.At(graph->readoutCurve);
    const GraphAxis& xAxis = graph->axes.At(curve.xAxis);
    const GraphAxis& yAxis = graph->axes.At(curve.yAxis);
    const bool alongY = graph->kind == kGraphAlongY;
    texts.names[0] = (alongY ? yAxis.yName : curve.name) + " = ";
    texts.names[1] = (alongY ? curve.name : xAxis.xName) + " = ";
    texts.units[0] = " " + yAxis.yUnits;
    texts.units[1] = " " + xAxis.xUnits;
    return texts;
}

void LayoutReadoutBoxes(TGraph* graph) {
    if (!IsGraphCurveIndex(graph->readoutCurve, graph)) {
        return;
    }
    const ReadoutTexts texts = TrackerReadoutTexts(graph);
    const IntRect& strip = graph->readoutArea;
    const std::int32_t v = Width(graph, kValueTemplate) + 8;
    const std::int32_t top = strip.top;
    const std::int32_t bottom = top + graph->lineHeight;
    const auto limit = [&](std::int32_t x) { return std::min(x, strip.right); };
    std::int32_t x0 = limit(strip.left);
    for (int pair = 0; pair < 2; ++pair) {
        const std::int32_t x1 = limit(x0 + Width(graph, texts.names[pair]));
        const std::int32_t x2 = limit(x1 + 4);
        const std::int32_t x3 = limit(x2 + Width(graph, texts.units[pair]) + v);
        graph->readoutBoxes[2 * pair] = {x0, top, x1, bottom};
        graph->readoutBoxes[2 * pair + 1] = {x2, top, x3, bottom};
        x0 = limit(x3 + 4);
    }
}

std::string TrackerValueText(double value, const std::string& unit, std::int32_t boxWidth,
                             const TGraph* graph) {
    const GraphCurve& curve = graph->curves.At(graph->readoutCurve);
    const int precision = curve.type == 7 ? 0 : 3;
    std::string text = RealToText(value, precision) + " " + unit;
    if (Width(graph, text) > boxWidth) {
        text = RealToExpText(value, precision) + " " + unit;
    }
    return text;
}
