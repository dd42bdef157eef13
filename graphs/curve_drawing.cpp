#include "graphs/curve_drawing.h"

#include <cmath>

#include "foundation/rectangles.h"
#include "graphs/axis_scales.h"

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

IntPoint DataToPixel(std::int32_t i, double x, double y, const TGraph* graph) {
    const GraphCurve& curve = graph->curves.At(i);
    IntPoint pixel;
    if (graph->kind == kGraphCartesian || graph->kind == kGraphAlongY) {
        pixel.x = XToPixel(x, curve.xAxis, graph);
        pixel.y = YToPixel(y, curve.yAxis, graph);
    } else if (graph->kind == kGraphPolar) {
        PolarToPixel(x, y, graph, &pixel.x, &pixel.y);
    }
    return pixel;
}

IntPoint CurvePointToPixel(std::int32_t i, std::int32_t k, TGraph* graph) {
    double x = 0.0;
    double y = 0.0;
    graph->source->GetCurvePoint(i, k, &x, &y);
    return DataToPixel(i, x, y, graph);
}

void CurvePeakPoint(std::int32_t i, TGraph* graph, double* x, double* y) {
    *x = *y = 0.0;
    bool found = false;
    const std::int32_t n = graph->curves.At(i).pointCount;
    for (std::int32_t k = 1; k <= n; ++k) {
        double px = 0.0;
        double py = 0.0;
        graph->source->GetCurvePoint(i, k, &px, &py);
        if (std::isfinite(px) && std::isfinite(py) && (!found || py > *y)) {
            *x = px;
            *y = py;
            found = true;
        }
    }
}

CurveLabelPlace CurveLabelPoint(std::int32_t i, TGraph* graph) {
    const GraphCurve& curve = graph->curves.At(i);
    const GraphAxis& yAxis = graph->axes.At(curve.yAxis);
    const double n = graph->curves.Count();
    CurveLabelPlace place;
    place.alignV = curve.labelAlignV;
    double x = 0.0;
    double y = 0.0;
    const auto at = [&](double px, double py) {
        const IntPoint pixel = DataToPixel(i, px, py, graph);
        place.x = pixel.x;
        place.y = pixel.y;
    };
    if (graph->kind == kGraphAlongY) {
        if (curve.labelMode == 3) {
            CurvePeakPoint(i, graph, &x, &y);
            const double top = yAxis.yMax;
            y = top * (1.0 - 0.2 * ((i - 1) / n) * (top - yAxis.yMin));
            place.alignV = -2;
        } else {
            y = (curve.yMax - curve.yMin) * i / (n + 1) + curve.yMin;
            x = InterpolateCurveX(i, y, graph);
            place.alignV = 1;
        }
        at(x, y);
    } else if (graph->kind == kGraphCartesian || graph->kind == kGraphPolar) {
        switch (curve.labelMode) {
        case 0:
            x = (curve.xMax - curve.xMin) * i / (n + 1) + curve.xMin;
            y = InterpolateCurveY(i, x, graph);
            if (y < yAxis.yOrigin) {
                place.alignV = 2;
            }
            at(x, y);
            break;
        case 1:
        case 2:
            CurvePeakPoint(i, graph, &x, &y);
            at(x, y);
            break;
        case 3:
            CurvePeakPoint(i, graph, &x, &y);
            at(x, yAxis.yMax);
            place.alignV = -2;
            break;
        default:
            break;
        }
    }
    return place;
}

IntRect GraphLabelRect(std::int32_t w, std::int32_t ascent, std::int32_t descent, std::int32_t px,
                       std::int32_t py, std::int32_t h, std::int32_t v, const IntRect& plot) {
    const std::int32_t k = ascent + descent;
    IntRect r{px, py, px, py};
    r.left = h == -1 ? px - w : (h == 1 ? px - w / 2 : px);
    r.right = r.left + w;
    if (v == -2) {
        r.top = py - k;
    } else if (v == 1) {
        r.bottom = py + k / 2;
        r.top = r.bottom - k;
    } else if (v == 2) {
        r.bottom = py + k;
    }
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    if (r.left < plot.left) {
        dx = plot.left - r.left;
    }
    if (r.right > plot.right) {
        dx = plot.right - r.right;
    }
    if (r.top < plot.top) {
        dy = plot.top - r.top;
    }
    if (r.bottom > plot.bottom) {
        dy = plot.bottom - r.bottom;
    }
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}
