/*
 * Draws a graph onto the current port: background, grid, axes, curves, tracker and axis names, for
 * the window, a printed page or the clipboard. PlotGraph is the window path and lays the graph out
 * before drawing; DrawGraphInRect lends the graph another port and rectangle, then puts the
 * window's layout back; CopyGraphToClipboard records a PlotGraph run. The drawing steps read
 * plotRect, tick values and font metrics from the graph, so layout has to come first. Axis steps
 * run under a TStepState, which returns the port's pen, colours and font on every exit.
 */
#include "graphs/graph_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "drawing/graphics_port.h"
#include "drawing/picture.h"
#include "drawing/text_style.h"
#include "foundation/number_text.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"
#include "framework/print_context.h"
#include "graphs/axis_scales.h"
#include "graphs/cross_hair.h"
#include "graphs/curve_drawing.h"
#include "graphs/graph.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_port.h"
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
    // The old state is read before anything is changed, since the destructor can only restore what
    // was captured here. Labels are measured and drawn in the graph's font from this point on.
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
    // A copy would restore the port a second time, so copying is ruled out.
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
    // A range of 2 to 10 gives 2, and -10 to -2 gives -2.
    return max > 0.0 ? min : max;
}

// Draws one vertical axis, offset pixels left of the plot, where offset is the room taken by the
// axes already drawn. first is true for the first shown one, which alone brings the grid and zero
// lines; other systems have scales of their own and their lines would cross that grid.
void DrawVerticalAxis(TGraphicsPort* port, TGraph* graph, std::int32_t i, std::int32_t offset,
                      bool first) {
    GraphAxis& axis = graph->axes.At(i);
    const IntRect& plot = graph->plotRect;
    const std::int32_t t = GraphTickLength(graph);
    const GraphFontMetrics& m = graph->fontMetrics;
    const std::int32_t count = std::min(axis.yTickCount, kMaxAxisTicks);
    for (std::int32_t k = 1; k <= count; ++k) {
        const double v = (k - 1) * axis.yTickStep + axis.yFirstTick;
        // Ticks past the maximum are skipped, as they would fall outside the plot.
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
        // Centres the text on the tick by half its ascent: with p = 100, ascent 10 and descent 3
        // the box runs from 95 to 108.
        const std::int32_t top = p - m.ascent / 2;
        TextBoxRecord box;
        // The box reaches left to the frame edge and ends just short of the tick mark.
        box.rect = {graph->frameRect.left, top, plot.left - offset - GraphGap(graph, 3, 3),
                    top + m.ascent + m.descent};
        box.text = YTickLabelText(k, i, graph);
        box.justification = -1;
        port->DrawTextItem(box);
    }
    // The grid lines above use the grey pattern, so the solid one is set again, also for an axis
    // without ticks.
    port->SetPenPattern(kSolid);
    Line(plot.left - offset, plot.top, plot.left - offset, plot.bottom - 1);
    if (axis.yNoMinorTicks == 0 && axis.yMinorStep > 0.0) {
        for (std::int32_t j = 1; j <= kMaxAxisTicks; ++j) {
            const double v = axis.yFirstTick + j * axis.yMinorStep;
            // Written as a negated test so that a value that is not a number ends the loop too.
            if (!(v < axis.yMax)) {
                break;
            }
            const std::int32_t p = YToPixel(v, i, graph);
            Line(plot.left - t, p, plot.left, p);
        }
    }
    bool holdsZero = false;
    // The origin is stored in the record whether or not a zero line is drawn, and before the
    // curves are drawn.
    axis.yOrigin = OriginOf(axis.yMin, axis.yMax, &holdsZero);
    if (holdsZero && first) {
        const std::int32_t p = YToPixel(0.0, i, graph);
        Line(plot.left, p, plot.right - 1, p);
    }
}

// The counterpart of DrawVerticalAxis: below is the height already taken under the plot by earlier
// axes, and first again brings the grid and zero lines.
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
        box.text = XTickLabelText(k, i, graph);
        // Half the text width plus a pixel on either side of the tick, measured in the font that
        // TStepState has set on the port.
        const std::int32_t q = port->StringWidth(box.text) / 2 + 1;
        // This below is the top of the label and hides the parameter of the same name, which r
        // already includes.
        const std::int32_t below = r + GraphGap(graph, 2, 3);
        box.rect = {p - q, below, p + q, below + graph->lineHeight};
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
    // The axis line is drawn after the ticks, at the same height r from which they hang.
    Line(plot.left, r, plot.right - 1, r);
    bool holdsZero = false;
    axis.xOrigin = OriginOf(axis.xMin, axis.xMax, &holdsZero);
    if (holdsZero && first) {
        const std::int32_t p = XToPixel(0.0, i, graph);
        Line(p, plot.bottom - 1, p, plot.top);
    }
}

constexpr RGBColour16 kPolarGrey{223 * 256, 223 * 256, 223 * 256, 0, 0};

// A polar label: the fewest decimals that tell the rays (or the radii) apart.
std::int32_t PolarRayDecimals(const GraphAxis& axis) {
    // Polar rays are counted from xMin, not from xFirstTick as on the straight axes, so the
    // decimals must be worked out from the same start.
    return TickLabelDecimals(axis.xMin, axis.xTickStep, axis.xTickCount);
}

std::int32_t PolarRadiusDecimals(const GraphAxis& axis) {
    return TickLabelDecimals(axis.yMin, axis.yTickStep, axis.yTickCount);
}

// Marks one radius at (x, y) with a tick to the left and puts its label left of the tick, centred
// by half the ascent as on the vertical axis.
void DrawPolarRadiusLabel(TGraphicsPort* port, std::int32_t x, std::int32_t y, double value,
                          const TGraph* graph) {
    const std::int32_t t = GraphTickLength(graph);
    const GraphFontMetrics& m = graph->fontMetrics;
    Line(x, y, x - t, y);
    TextBoxRecord box;
    const std::int32_t top = y - m.ascent / 2;
    box.rect = {graph->frameRect.left, top, x - t, top + m.ascent + m.descent};
    const GraphAxis& axis = graph->axes.At(1);
    box.text = TickLabelText(value, axis.yTickStep, PolarRadiusDecimals(axis));
    box.justification = -1;
    port->DrawTextItem(box);
}

// Draws the half disc to the right of the plot's left edge. Angle 0 points up, 90 to the right and
// 180 down. The background goes first, then the grey arcs and rays, and the axis lines and radius
// labels last so that they lie over the grey.
void DrawPolarGrid(TGraphicsPort* port, TGraph* graph) {
    const GraphAxis& axis = graph->axes.At(1);
    const IntRect& plot = graph->plotRect;
    const GraphFontMetrics& m = graph->fontMetrics;
    const platform::Point c{plot.left, (plot.top + plot.bottom) / 2};
    RGBColour16 fore;
    RGBColour16 back;
    GetPortColours(&fore, &back);
    // Takes the pixel radius from PolarToPixel along the ray at angle 0, so the arcs agree with
    // the mapping that places the radius labels.
    const auto radiusOf = [&](double v) {
        std::int32_t x = 0;
        std::int32_t y = 0;
        PolarToPixel(0.0, v, graph, &x, &y);
        return std::abs(y - c.y);
    };
    const auto square = [&](std::int32_t r) {
        return platform::Rect{c.x - r, c.y - r, c.x + r, c.y + r};
    };
    const std::int32_t outer = radiusOf(axis.yMax);
    // EraseArc has to find the graph's background set as the back colour; the colours saved above
    // are put back afterwards.
    SetPortBackColour(graph->background);
    port->EraseArc(square(outer), 0, 180);
    SetPortColours(kPolarGrey, back);
    port->FrameArc(square(outer), 0, 180);
    const std::int32_t radii = std::min(axis.yTickCount, kMaxAxisTicks);
    for (std::int32_t k = radii; k >= 1; --k) {
        const double v = (k - 1) * axis.yTickStep + axis.yMin;
        // The outer arc already stands at yMax, so a tick there is left out: with yMin 0, step 10
        // and yMax 30, the arcs drawn here are for 20, 10 and 0.
        if (axis.yMin <= v && v < axis.yMax) {
            port->FrameArc(square(radiusOf(v)), 0, 180);
        }
    }
    // The plot's width serves as the ray length, since the polar layout makes the plot half as
    // wide as it is high.
    const double length = plot.right - plot.left;
    const std::int32_t rays = std::min(axis.xTickCount, kMaxAxisTicks);
    for (std::int32_t k = 1; k <= rays; ++k) {
        const double a = (k - 1) * axis.xTickStep + axis.xMin;
        if (a > axis.xMax) {
            continue;
        }
        // Sine moves right and cosine moves up. With a length of 100, an angle of 90 ends 100
        // pixels right of the centre and 180 ends 100 pixels below it.
        const double radians = a * std::numbers::pi / 180.0;
        const platform::Point e{
            c.x + static_cast<std::int32_t>(std::lround(std::sin(radians) * length)),
            c.y - static_cast<std::int32_t>(std::lround(std::cos(radians) * length))};
        // Grey is chosen anew for each ray because its label is drawn in the port's own fore
        // colour.
        SetPortColours(kPolarGrey, back);
        Line(c.x, c.y, e.x, e.y);
        SetPortColours(fore, back);
        TextBoxRecord box;
        box.text = TickLabelText(a, axis.xTickStep, PolarRayDecimals(axis));
        // Labels on the lower half hang below the ray's end and the others stand above it, clear
        // of the disc. The width of 1000 leaves room for the text to the right.
        box.rect = a > 90.0 ? platform::Rect{e.x, e.y, e.x + 1000, e.y + m.ascent + m.descent}
                            : platform::Rect{e.x, e.y - m.ascent, e.x + 1000, e.y + m.descent};
        port->DrawTextItem(box);
    }
    SetPortColours(fore, back);
    Line(c.x, plot.top, c.x, plot.bottom - 1);
    Line(c.x, c.y, plot.right - 1, c.y);
    for (std::int32_t k = 1; k <= radii; ++k) {
        const double v = (k - 1) * axis.yTickStep + axis.yMin;
        if (v > axis.yMax) {
            continue;
        }
        std::int32_t x = 0;
        std::int32_t y = 0;
        PolarToPixel(0.0, v, graph, &x, &y);
        DrawPolarRadiusLabel(port, x, y, v, graph);
        // The first radius is labelled once, on the upward ray; the later ones are repeated on the
        // downward ray.
        if (k > 1) {
            PolarToPixel(180.0, v, graph, &x, &y);
            DrawPolarRadiusLabel(port, x, y - 1, v, graph);
        }
    }
    if (axis.yNoMinorTicks == 0 && axis.yMinorStep > 0.0) {
        for (std::int32_t j = 1; j <= kMaxAxisTicks; ++j) {
            const double v = axis.yMin + j * axis.yMinorStep;
            if (!(v < axis.yMax)) {
                break;
            }
            const std::int32_t p = YToPixel(v, 1, graph);
            Line(plot.left - 3, p, plot.left, p);
        }
    }
}

} // namespace

// Clears the background and draws the axes of the graph's kind. It relies on a layout already made
// for the current port and changes no rectangles itself.
void DrawGraphAxes(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    TStepState state(port, graph);
    const IntRect& plot = graph->plotRect;
    if (graph->kind != kGraphPolar) {
        // The whole frame is cleared in the port's own back colour, then the plot in the graph's;
        // the port's colour is set back before labels are drawn.
        port->EraseRect(RectOf(graph->frameRect));
        RGBColour16 fore;
        RGBColour16 back;
        GetPortColours(&fore, &back);
        SetPortBackColour(graph->background);
        port->EraseRect(RectOf(plot));
        SetPortBackColour(back);
    }
    // Without curves a plain cross stands in for the axes: a line across the middle and one down
    // the left edge.
    if (graph->curves.Count() == 0) {
        const std::int32_t mid = (plot.top + plot.bottom) / 2;
        Line(plot.left, mid, plot.right - 1, mid);
        Line(plot.left, plot.top, plot.left, plot.bottom - 1);
        return;
    }
    if (graph->kind == kGraphPolar) {
        DrawPolarGrid(port, graph);
        return;
    }
    // Both add up the same widths and heights that ComputePlotRect reserved. With columns of 50
    // and 40 pixels, the first axis stands at plot.left and the second at plot.left - 50, and the
    // reserved margin is 90.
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

// Writes names and units beside the axes, walking the systems in the order and under the
// conditions of DrawGraphAxes so that each name lands by its own axis. The device context is
// needed for the vertical text.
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
            // The block's height is added before drawing, because the name sits at the bottom of
            // the block, under the tick labels.
            below += XLabelBlockHeight(graph);
            const std::int32_t w = port->StringWidth(text);
            PortMoveTo((plot.left + plot.right) / 2 - w / 2,
                       plot.bottom + below - m.descent - GraphGap(graph, 3, 3));
            port->DrawString(text);
        }
        if (axis.yUsed != 0 && axis.yAxisShown != 0) {
            const std::string text = named(axis.yName, axis.yUnits);
            const std::int32_t gap = GraphGap(graph, 4, 4);
            offset += YLabelColumnWidth(i, graph) + graph->lineHeight + gap;
            const std::int32_t w = port->StringWidth(text);
            // The text starts half its length below the plot's middle, which centres it when it
            // runs upward.
            DrawVerticalText(*port->Context(), plot.left + m.ascent - offset + gap,
                             (plot.bottom + plot.top) / 2 + w / 2, text);
        }
    }
}

// The window's paint path, also used for recording the clipboard picture. Drawing is clipped to
// the frame until clip goes out of scope.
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
    // The metrics must be current before LayoutGraph, which builds margins from the line height,
    // and the layout must be current before the drawing steps, which take their positions from it.
    UpdateGraphFontMetrics(graph);
    LayoutGraph(graph);
    DrawGraphAxes(graph);
    DrawGraphCurves(graph);
    // The tracker is drawn after the curves so that its mark lies over them.
    if (graph->readoutShown != 0) {
        DrawTrackerMark(graph);
        DrawTrackerReadout(graph);
    }
    DrawAxisNames(graph);
}

namespace {

// The user stopped the print: the curves drew no further points.
bool PrintAborted(const TGraphicsPort* port) {
    return IsPortPrinting(port) && ProgressAborted();
}

} // namespace

// Draws the graph into a rectangle of the current port, such as a printed page, without its
// tracker. The graph's port, frame, print flag and metrics are changed for the time of the drawing
// and then returned to the window's, so nothing else may use the graph in between.
void DrawGraphInRect(int left, int top, int right, int bottom, TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (graph == nullptr || port == nullptr) {
        return;
    }
    TTextStyle saved;
    GetPortFontRecord(*port, &saved);
    SetPortFontFromRecord(graph->font);
    // laid out on the device it draws on: the texts, ticks and gaps measured on the page
    TGraphicsPort* window = graph->port;
    // Text widths and point sizes are measured through graph->port; with the window's port the
    // labels would be sized for the screen.
    graph->port = port;
    UpdateGraphFontMetrics(graph);
    const IntRect frame = graph->frameRect;
    // Set before SetGraphRect, whose layout reads the flag for its gaps and the read-out strip.
    SetGraphPrintFlag(true);
    SetGraphRect(left, top, right, bottom, graph);
    DrawGraphAxes(graph);
    DrawGraphCurves(graph);
    if (!PrintAborted(port)) {
        DrawAxisNames(graph);
    }
    // Flag, port and metrics go back before the last SetGraphRect, because that call lays the
    // graph out again and would otherwise give the window page measures.
    SetGraphPrintFlag(false);
    graph->port = window;
    UpdateGraphFontMetrics(graph);
    SetGraphRect(frame.left, frame.top, frame.right, frame.bottom, graph);
    port->Font().SetTextStyle(saved);
}

void PrintGraphPage(TPrintContext* context, TGraph* graph) {
    if (context == nullptr || graph == nullptr) {
        return;
    }
    const platform::Rect r = GetPrintDrawRect(*context);
    DrawGraphInRect(r.left, r.top, r.right, r.bottom, graph);
    // An abort noticed while drawing is handed on to the print job, so that it does not go on to
    // further pages.
    if (context->info != nullptr && PrintAborted(CurrentPort())) {
        context->info->continuePrinting = false;
    }
}

// The base guard is built first, so drawing has begun on the port when the export flag is read. A
// null port counts as not exporting.
ExportFlagGuard::ExportFlagGuard(TGraphicsPort* port)
    : TPortGuard(port, nullptr, PortGuardMode::kBeginDrawing), guarded(port),
      exportDrawing(port != nullptr && port->IsExportDrawing()) {}

// This body runs before the base destructor, so the flag is restored while the port guard is still
// in force.
ExportFlagGuard::~ExportFlagGuard() {
    if (guarded != nullptr) {
        guarded->SetExportDrawing(exportDrawing);
    }
}

// Records the graph as a picture and puts that on the clipboard. As it runs PlotGraph, the picture
// includes the tracker when readoutShown is set, unlike a printed graph.
void CopyGraphToClipboard(TGraph* graph) {
    if (graph == nullptr || graph->port == nullptr) {
        return;
    }
    ExportFlagGuard guard(graph->port);
    // Set after the guard has stored the old value, which comes back when the function ends.
    graph->port->SetExportDrawing(true);
    SetPortCursor(LoadPortCursor(4), true);
    const platform::Rect frame = RectOf(graph->frameRect);
    TClipSaver clip;
    clip.SetClip(frame);
    TkvPicture picture;
    picture.BeginRecordingAt(&frame, nullptr);
    PlotGraph(graph);
    // Recording has to end before the copy, so that the picture is complete; the local picture is
    // discarded once it has been copied.
    picture.EndRecording();
    picture.CopyToClipboard();
    picture.Discard();
}
