#include "graphs/graph_plot.h"

#include <algorithm>
#include <string>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/utilities.h"
#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_records.h"

namespace {

constexpr std::int32_t kSolid = 1;
constexpr std::int32_t kGrey50 = 3;
constexpr std::int32_t kCopyMode = 13;
constexpr std::int32_t kSeparatorRise = 15;

platform::Rect RectOf(const IntRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The port's pen, colours and font for a drawing step, the graph's font current meanwhile.
class TStepState {
public:
    TStepState(TGraphicsPort* port, const TGraph* graph) : port(port) {
        port->GetPenState(&pen);
        GetPortColours(&fore, &back);
        GetPortFontRecord(*port, &font);
        port->ResetPen();
        port->SetPenMode(kCopyMode);
        port->Font().SetTextStyle(TTextStyle::FromRecord(graph->font));
    }
    ~TStepState() {
        port->Font().SetTextStyle(font);
        SetPortColours(fore, back);
        port->SetPenState(pen);
    }
    TStepState(const TStepState&) = delete;
    TStepState& operator=(const TStepState&) = delete;

private:
    TGraphicsPort* port;
    PenState pen;
    RGBColour16 fore;
    RGBColour16 back;
    TTextStyle font;
};

void Line(std::int32_t h0, std::int32_t v0, std::int32_t h1, std::int32_t v1) {
    PortMoveTo(h0, v0);
    PortLineTo(h1, v1);
}

// The limit nearer zero when the range does not hold zero, else 0 (with a zero line).
double OriginOf(double min, double max, bool* holdsZero) {
    *holdsZero = !(max < 0.0 || min > 0.0);
    if (*holdsZero) {
        return 0.0;
    }
    return max > 0.0 ? min : max;
}

void DrawVerticalAxis(TGraphicsPort* port, TGraph* graph, std::int32_t i, std::int32_t offset,
                      bool first) {
    GraphAxis& axis = graph->axes.At(i);
    const IntRect& plot = graph->plotRect;
    const std::int32_t t = GraphTickLength(graph);
    const GraphFontMetrics& m = graph->fontMetrics;
    const std::int32_t count = std::min(axis.yTickCount, kMaxAxisTicks);
    for (std::int32_t k = 1; k <= count; ++k) {
        const double v = (k - 1) * axis.yTickStep + axis.yFirstTick;
        if (v > axis.yMax) {
            continue;
        }
        const std::int32_t p = YToPixel(v, i, graph);
        if (first) {
            port->SetPenPattern(kGrey50);
            Line(plot.left + 1, p, plot.right - 1, p);
        }
        port->SetPenPattern(kSolid);
        Line(plot.left - offset, p, plot.left - offset - t, p);
        const std::int32_t top = p - m.ascent / 2;
        TextBoxRecord box;
        box.rect = {graph->frameRect.left, top, plot.left - offset - 3, top + m.ascent + m.descent};
        box.text = YTickLabelText(k, i, graph);
        box.justification = -1;
        port->DrawTextItem(box);
    }
    port->SetPenPattern(kSolid);
    Line(plot.left - offset, plot.top, plot.left - offset, plot.bottom - 1);
    if (axis.yNoMinorTicks == 0 && axis.yMinorStep > 0.0) {
        for (std::int32_t j = 1; j <= kMaxAxisTicks; ++j) {
            const double v = axis.yFirstTick + j * axis.yMinorStep;
            if (!(v < axis.yMax)) {
                break;
            }
            const std::int32_t p = YToPixel(v, i, graph);
            Line(plot.left - t, p, plot.left, p);
        }
    }
    bool holdsZero = false;
    axis.yOrigin = OriginOf(axis.yMin, axis.yMax, &holdsZero);
    if (holdsZero && first) {
        const std::int32_t p = YToPixel(0.0, i, graph);
        Line(plot.left, p, plot.right - 1, p);
    }
}

void DrawHorizontalAxis(TGraphicsPort* port, TGraph* graph, std::int32_t i, std::int32_t below,
                        bool first) {
    GraphAxis& axis = graph->axes.At(i);
    const IntRect& plot = graph->plotRect;
    const std::int32_t t = GraphTickLength(graph);
    const std::int32_t r = plot.bottom + below;
    const std::int32_t count = std::min(axis.xTickCount, kMaxAxisTicks);
    for (std::int32_t k = 1; k <= count; ++k) {
        const double v = (k - 1) * axis.xTickStep + axis.xFirstTick;
        if (v > axis.xMax) {
            continue;
        }
        const std::int32_t p = XToPixel(v, i, graph);
        if (first) {
            port->SetPenPattern(kGrey50);
            Line(p, plot.bottom - 1, p, plot.top);
        }
        port->SetPenPattern(kSolid);
        Line(p, r, p, r + t);
        TextBoxRecord box;
        box.text = RealToTrimmedText(v);
        const std::int32_t q = port->StringWidth(box.text) / 2 + 1;
        box.rect = {p - q, r + 2, p + q, r + 2 + graph->lineHeight};
        box.justification = -1;
        port->DrawTextItem(box);
    }
    port->SetPenPattern(kSolid);
    if (axis.xNoMinorTicks == 0 && axis.xMinorStep > 0.0) {
        for (std::int32_t j = 1; j <= kMaxAxisTicks; ++j) {
            const double v = axis.xFirstTick + j * axis.xMinorStep;
            if (!(v < axis.xMax)) {
                break;
            }
            const std::int32_t p = XToPixel(v, i, graph);
            Line(p, r, p, r + t);
        }
    }
    Line(plot.left, r, plot.right - 1, r);
    bool holdsZero = false;
    axis.xOrigin = OriginOf(axis.xMin, axis.xMax, &holdsZero);
    if (holdsZero && first) {
        const std::int32_t p = XToPixel(0.0, i, graph);
        Line(p, plot.bottom - 1, p, plot.top);
    }
}

} // namespace

void DrawGraphAxes(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TStepState state(port, graph);
    const IntRect& plot = graph->plotRect;
    if (graph->kind != kGraphPolar) {
        port->EraseRect(RectOf(graph->frameRect));
        RGBColour16 fore;
        RGBColour16 back;
        GetPortColours(&fore, &back);
        SetPortBackColour(graph->background);
        port->EraseRect(RectOf(plot));
        SetPortBackColour(back);
    }
    if (graph->curves.Count() == 0) {
        const std::int32_t mid = (plot.top + plot.bottom) / 2;
        Line(plot.left, mid, plot.right - 1, mid);
        Line(plot.left, plot.top, plot.left, plot.bottom - 1);
        return;
    }
    if (graph->kind == kGraphPolar) {
        return; // the half-disc grid is drawn by the polar step
    }
    std::int32_t offset = 0;
    std::int32_t below = 0;
    bool firstY = true;
    bool firstX = true;
    for (std::int32_t i = 1; i <= graph->axes.Count(); ++i) {
        const GraphAxis& axis = graph->axes.At(i);
        if (axis.yUsed != 0 && axis.yAxisShown != 0) {
            DrawVerticalAxis(port, graph, i, offset, firstY);
            offset += YAxisColumnWidth(i, graph);
            firstY = false;
        }
        if (axis.xUsed != 0 && axis.xAxisShown != 0) {
            DrawHorizontalAxis(port, graph, i, below, firstX);
            below += XLabelBlockHeight(graph);
            firstX = false;
        }
    }
}

void DrawAxisNames(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr || port->Context() == nullptr) {
        return;
    }
    TStepState state(port, graph);
    const IntRect& plot = graph->plotRect;
    const GraphFontMetrics& m = graph->fontMetrics;
    const auto named = [](const std::string& name, const std::string& units) {
        return units.empty() ? name : name + "  " + units;
    };
    std::int32_t offset = 0;
    std::int32_t below = 0;
    for (std::int32_t i = 1; i <= graph->axes.Count(); ++i) {
        const GraphAxis& axis = graph->axes.At(i);
        if (axis.xUsed != 0 && axis.xAxisShown != 0) {
            const std::string text = named(axis.xName, axis.xUnits);
            below += XLabelBlockHeight(graph);
            const std::int32_t w = port->StringWidth(text);
            PortMoveTo((plot.left + plot.right) / 2 - w / 2, plot.bottom + below - m.descent - 3);
            port->DrawString(text);
        }
        if (axis.yUsed != 0 && axis.yAxisShown != 0) {
            const std::string text = named(axis.yName, axis.yUnits);
            offset += YLabelColumnWidth(i, graph) + graph->lineHeight + 4;
            const std::int32_t w = port->StringWidth(text);
            DrawVerticalText(*port->Context(), plot.left + m.ascent - offset + 4,
                             (plot.bottom + plot.top) / 2 + w / 2, text);
        }
    }
}

void PlotGraph(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (graph == nullptr || port == nullptr) {
        return;
    }
    TClipSaver clip;
    clip.SetClip(RectOf(graph->frameRect));
    const IntRect& frame = graph->frameRect;
    if (frame.bottom - graph->readoutArea.top < kSeparatorRise) {
        port->ResetPen();
        Line(frame.left, frame.bottom - kSeparatorRise, frame.right - 1,
             frame.bottom - kSeparatorRise);
    }
    UpdateGraphFontMetrics(graph);
    LayoutGraph(graph);
    DrawGraphAxes(graph);
    DrawAxisNames(graph);
}
