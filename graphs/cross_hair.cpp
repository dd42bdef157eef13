#include "graphs/cross_hair.h"

#include "graphs/axis_scales.h"
#include "graphs/curve_drawing.h"
#include "graphs/graph.h"
#include "graphs/graph_data_source.h"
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
