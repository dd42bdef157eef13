/*
 * Places, draws and removes the cross-hair of a graph and fills the strip that shows its values.
 * PlaceTracker computes the cross position and, for a polar graph, the radius end; the drawing
 * functions read them, so they have to stay unchanged between DrawTrackerMark and the
 * DrawCrossHair that undoes it. The graph's offscreen buffer holds the pixels under the mark
 * between those two calls. For the strip, LayoutReadoutBoxes stores the boxes in the graph, and
 * DrawTrackerValues can use them again to refresh the values alone.
 */
#include "graphs/cross_hair.h"

#include <algorithm>

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/number_text.h"
#include "framework/debug_trace.h"

#include "graphs/axis_scales.h"
#include "graphs/curve_drawing.h"
#include "graphs/graph.h"
#include "graphs/graph_data_source.h"
#include "graphs/graph_port.h"
#include "graphs/graph_records.h"
#include "graphs/pen_scope.h"

// Needs plotRect, the axis limits and the scales to be computed already. The graph's kind decides
// which value is tracked and which one is interpolated on the curve.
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
            // With an angle range of 0..360 this gives 90, which PolarToPixel draws pointing
            // right.
            graph->readoutX = (xAxis.xMax + xAxis.xMin) / 4.0;
        }
        // The radius line ends at yMax whatever the curve's value, while the cross itself sits at
        // the interpolated radius. Both pixels are final here, hence the return before the X and Y
        // mappings below.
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

// Measured for its width and not shown: LayoutReadoutBoxes reserves this much room for a number.
constexpr char kValueTemplate[] = "6.666+e66";

std::int32_t Width(const TGraph* graph, const std::string& text) {
    return GraphPortAccess().StringWidth(graph->port, graph->font, text);
}

} // namespace

// The read-out curve index is not checked here, so callers test it first. The leading blank makes
// each unit text at least one character long, which substr(1) in DrawTrackerValues relies on.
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
    // Keeps the boxes from passing the strip's right edge: what does not fit is narrowed, down to
    // boxes of no width.
    const auto limit = [&](std::int32_t x) { return std::min(x, strip.right); };
    std::int32_t x0 = limit(strip.left);
    for (int pair = 0; pair < 2; ++pair) {
        // Name boxes get the even indexes and value boxes the odd ones. With a name 30 wide, a
        // unit 12 and v 70, the pair starting at 0 takes 0..30 and 34..116, and the next pair
        // starts at 120.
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
    // The unit is expected without a leading blank, as one is added here. The exponent form below
    // is returned without being measured again.
    std::string text = RealToText(value, precision) + " " + unit;
    if (Width(graph, text) > boxWidth) {
        text = RealToExpText(value, precision) + " " + unit;
    }
    return text;
}

namespace {

constexpr std::int32_t kNotXorMode = 10;
constexpr std::int32_t kCopyMode = 13;

void BoxText(TGraphicsPort* port, const IntRect& box, const std::string& text) {
    const platform::Rect rect{box.left, box.top, box.right, box.bottom};
    // Erasing first keeps a shorter value from leaving the end of a longer one beside it.
    port->EraseRect(rect);
    TextBoxRecord record;
    record.rect = rect;
    record.text = text;
    record.justification = 0;
    port->DrawTextItem(record);
}

} // namespace

void DrawTrackerLine(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    // Each call toggles the line, so a removal must find the same kind, plot rectangle, pattern
    // and cross position that the drawing used.
    const TPenScope pen(port, kNotXorMode);
    const IntRect& plot = graph->plotRect;
    if (graph->kind == kGraphCartesian) {
        port->SetPenPattern(graph->crossPattern);
        PortMoveTo(graph->crossX, plot.top);
        PortLineTo(graph->crossX, plot.bottom - 1);
    } else if (graph->kind == kGraphAlongY) {
        port->SetPenPattern(graph->crossPattern);
        PortMoveTo(plot.left, graph->crossY);
        PortLineTo(plot.right - 1, graph->crossY);
    } else if (graph->kind == kGraphPolar) {
        PortMoveTo(graph->polarFrom.x, graph->polarFrom.y);
        PortLineTo(graph->polarTo.x, graph->polarTo.y);
    }
}

namespace {

struct TraceState {
    // Starting as erased keeps a first mark at (0, 0) from being reported as drawn twice.
    std::int32_t flag = 1;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// There is one state for whichever graphs call TrackerTrace, not one per graph.
TraceState& Trace() {
    static TraceState state;
    return state;
}

platform::Rect MarkBox(const TGraph* graph) {
    // The box is 6 pixels each way, for crossX 100 from 98 to 104, and has to match the {6, 6}
    // buffer in DrawTrackerMark. Saving and restoring both use it.
    return {graph->crossX - 2, graph->crossY - 2, graph->crossX + 4, graph->crossY + 4};
}

} // namespace

void TrackerTrace(std::int32_t flag, std::int32_t x, std::int32_t y) {
    TraceState& last = Trace();
    if (flag == 0 && last.flag == 0 && last.x == x && last.y == y) {
        DebugTrace("Drawn twice at Point x=%li y=%li\n", static_cast<long>(x),
                   static_cast<long>(y));
    }
    last = {flag, x, y};
}

void DrawTrackerMark(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    const TPenScope pen(port, kCopyMode);
    const std::int32_t i = graph->readoutCurve;
    if (IsGraphCurveIndex(i, graph) && graph->curves.At(i).pointCount > 1) {
        // The line is drawn before the pixels are saved, so the saved block contains its piece of
        // the line. DrawCrossHair can then put the block back and toggle a complete line away; a
        // block saved without the line would leave that piece behind.
        DrawTrackerLine(graph);
        TrackerTrace(0, graph->crossX, graph->crossY);
        const platform::Rect box = MarkBox(graph);
        if (port->RectVisible(box)) {
            if (graph->offscreen.IsValid()) {
                // The buffer of an earlier mark is let go before one is made for this position.
                graph->offscreen.Release();
            }
            if (graph->offscreen.CreateSizedPlain({6, 6}, port->Context())) {
                graph->offscreen.SaveFromPort(box, port);
            }
            port->FillOval(box, port->Pattern(), 2);
        }
    }
}

void DrawCrossHair(TGraph* graph) {
    // The block goes back before the line is toggled. In the other order it would bring its own
    // piece of the line back after the rest had gone.
    if (graph->offscreen.IsValid()) {
        TrackerTrace(1, graph->crossX, graph->crossY);
        graph->offscreen.RestoreToPort(MarkBox(graph));
    }
    DrawTrackerLine(graph);
}

void DrawTrackerReadout(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    if (IsGraphCurveIndex(graph->readoutCurve, graph)) {
        // The port's own font is kept here and put back once the names are drawn.
        TTextStyle font;
        GetPortFontRecord(*port, &font);
        SetPortFontFromRecord(graph->font);
        const IntRect& strip = graph->readoutArea;
        port->EraseRect({strip.left, strip.top, strip.right, strip.bottom});
        // Has to come before the texts, because BoxText here and in DrawTrackerValues takes its
        // rectangles from the boxes stored by this call.
        LayoutReadoutBoxes(graph);
        const ReadoutTexts texts = TrackerReadoutTexts(graph);
        BoxText(port, graph->readoutBoxes[0], texts.names[0]);
        BoxText(port, graph->readoutBoxes[2], texts.names[1]);
        port->Font().SetTextStyle(font);
    }
    // Stands outside the test because it checks the curve itself, and also that it is visible: a
    // hidden read-out curve gets its names but no values.
    DrawTrackerValues(graph);
}

void DrawTrackerValues(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr || !IsGraphCurveIndex(graph->readoutCurve, graph) ||
        graph->curves.At(graph->readoutCurve).visible == 0) {
        return;
    }
    TTextStyle font;
    GetPortFontRecord(*port, &font);
    SetPortFontFromRecord(graph->font);
    const ReadoutTexts texts = TrackerReadoutTexts(graph);
    const IntRect* boxes = graph->readoutBoxes;
    // The unit texts carry their leading blank already.
    const auto value = [&](double v, const std::string& unit, const IntRect& box) {
        return TrackerValueText(v, unit.substr(1), box.right - box.left, graph);
    };
    BoxText(port, boxes[1], value(graph->readoutY, texts.units[0], boxes[1]));
    BoxText(port, boxes[3], value(graph->readoutX, texts.units[1], boxes[3]));
    port->Font().SetTextStyle(font);
}
