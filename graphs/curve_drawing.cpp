#include "graphs/curve_drawing.h"

#include "graphs/graph_data_source.h"
#include "graphs/graph_records.h"

namespace {

double InterpolateCurve(std::int32_t mode, std::int32_t i, double value, TGraph* graph) {
    double result = 0.0;
    if (graph != nullptr && graph->source != nullptr && i >= 1 && i <= graph->curves.Count()) {
        graph->source->Interpolate(mode, value, &result, i, graph);
    }
    return result;
}

} // namespace

double InterpolateCurveX(std::int32_t i, double y, TGraph* graph) {
    return InterpolateCurve(0, i, y, graph);
}

double InterpolateCurveY(std::int32_t i, double x, TGraph* graph) {
    return InterpolateCurve(1, i, x, graph);
}
