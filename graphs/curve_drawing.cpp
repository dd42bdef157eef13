/*
 * Draws a graph's curves with their markers, filled areas and labels, and finds the points and
 * colours this takes. DrawGraphCurves makes two passes: first the visible curves, point by point
 * through DrawPoint, with FillCurveArea around it for type 0, then the labels, so that no curve
 * runs over them. Points come from the graph's source by 1-based index and become pixels in
 * DataToPixel, which needs the axis scales computed beforehand. A false result from Tick travels
 * up through the drawing functions and ends an aborted print job. Label rectangles are collected
 * across curves to keep labels apart.
 */
#include "graphs/curve_drawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/paper_ink.h"
#include "drawing/regions.h"
#include "drawing/text_style.h"
#include "foundation/rectangles.h"
#include "framework/busy_state.h"
#include "graphs/axis_scales.h"
#include "platform/font.h"

#include "graphs/graph_data_source.h"
#include "graphs/graph_port.h"
#include "graphs/graph_records.h"
#include "graphs/pen_scope.h"

namespace {

// Mode 0 looks up x for a given y and mode 1 looks up y for a given x. Without a graph, a source
// or a valid curve index the result is 0, so callers cannot tell that case from a real 0.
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

// For a polar graph x is the angle and y the radius, and the mapping uses axis system 1 whatever
// axes the curve names.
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

// Calls the source without a null check and expects k from 1 to the curve's point count.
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
        // The found flag lets the first finite point in even when it is negative: for heights -5
        // and -3 the peak is -3, not the initial 0. The strict comparison keeps the earliest of
        // equal peaks. Without a finite point the result stays (0, 0).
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
    // Held as a double because (i - 1) / n below would otherwise be an integer division and give 0
    // for each curve.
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
            // Spreads the labels over the curve's height by curve number, so that curves of the
            // same extent are labelled at different heights.
            y = (curve.yMax - curve.yMin) * i / (n + 1) + curve.yMin;
            x = InterpolateCurveX(i, y, graph);
            place.alignV = 1;
        }
        at(x, y);
    } else if (graph->kind == kGraphCartesian || graph->kind == kGraphPolar) {
        switch (curve.labelMode) {
        case 0:
            // Labels are spread by curve number: with three curves from 0 to 8 they sit at x = 2,
            // 4 and 6. Dividing by n + 1 keeps them off both ends.
            x = (curve.xMax - curve.xMin) * i / (n + 1) + curve.xMin;
            y = InterpolateCurveY(i, x, graph);
            if (y < yAxis.yOrigin) {
                // Below the origin line the label hangs under its point instead of following the
                // curve's own alignment.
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
            // The label is asked for above the top of the axis, and GraphLabelRect then pushes it
            // down until it lies just inside the plot.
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
    // h = -1 puts the text left of the point, 1 centres it and other values start it there: a
    // width of 40 at px 100 with h = 1 covers 80..120.
    r.left = h == -1 ? px - w : (h == 1 ? px - w / 2 : px);
    r.right = r.left + w;
    if (v == -2) {
        // v = -2 sets the label on top of the point, 1 centres it on the point's height and 2
        // hangs it below. For v = 1 and a height of 15 the label reaches from py - 8 to py + 7.
        r.top = py - k;
    } else if (v == 1) {
        r.bottom = py + k / 2;
        r.top = r.bottom - k;
    } else if (v == 2) {
        r.bottom = py + k;
    }
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    // The label is moved into the plot, not cut. The right and bottom tests come later and replace
    // the earlier shift, so they win when a label is larger than the plot.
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

bool LabelRectsOverlap(const IntRect& a, const IntRect& b) {
    // The comparisons are strict, so labels that merely touch do not overlap. FreeLabelRect
    // depends on this, since it moves a label by exactly its own height.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

IntRect FreeLabelRect(const IntRect& wanted, const std::vector<IntRect>& placed,
                      const IntRect& plot) {
    // At least 1, as the height is a divisor in the next line.
    const std::int32_t h = std::max<std::int32_t>(1, wanted.bottom - wanted.top);
    const std::int32_t steps = std::max<std::int32_t>(1, (plot.bottom - plot.top) / h);
    for (std::int32_t step = 0; step <= 2 * steps; ++step) {
        // Integer division makes the offsets 0, +h, -h, +2h, -2h and so on, which tries the
        // nearest places first and below before above. With h = 12 in a plot 120 high there are at
        // most 21 tries.
        const std::int32_t dy = (step + 1) / 2 * h * (step % 2 == 1 ? 1 : -1);
        const IntRect r{wanted.left, wanted.top + dy, wanted.right, wanted.bottom + dy};
        // The wanted place itself is exempt from this test; GraphLabelRect has already fitted it
        // to the plot.
        if (step > 0 && (r.top < plot.top || r.bottom > plot.bottom)) {
            continue;
        }
        const bool free = std::none_of(placed.begin(), placed.end(), [&r](const IntRect& other) {
            return LabelRectsOverlap(r, other);
        });
        if (free) {
            return r;
        }
    }
    // With no free place the label goes where it was wanted and overlaps another one.
    return wanted;
}

namespace {

// Relative luminance of a 16-bit colour (sRGB).
double Luminance(const RGBColour16& c) {
    const auto channel = [](std::uint16_t v) {
        const double s = v / 65535.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red) + 0.7152 * channel(c.green) + 0.0722 * channel(c.blue);
}

double Contrast(const RGBColour16& a, const RGBColour16& b) {
    // The ratio does not depend on the order of the two colours. It runs from 1 for equal
    // luminance to 21 for black against white, 1.05 / 0.05, and the added 0.05 keeps the divisor
    // above zero.
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

RGBColour16 ReadableLabelColour(RGBColour16 colour, const RGBColour16& background) {
    // Darkened on a light background, lightened on a dark one, in small steps of its own hue.
    const bool lightBackground = Luminance(background) > 0.18;
    // Stops as soon as the contrast is reached, so a colour that is already readable comes back
    // unchanged. The step limit ends the loop when the contrast cannot be reached; the last colour
    // is then used.
    for (int step = 0; step < 20 && Contrast(colour, background) < kLabelContrast; ++step) {
        // Each step covers 15 percent of the way to black or white: 40000 goes to 34000 when
        // darkened and to 43830 when lightened.
        const auto move = [lightBackground](std::uint16_t& v) {
            v = lightBackground ? static_cast<std::uint16_t>(v * 0.85)
                                : static_cast<std::uint16_t>(v + (65535 - v) * 0.15);
        };
        move(colour.red);
        move(colour.green);
        move(colour.blue);
    }
    return colour;
}

namespace {

platform::Rect PlatformRect(const IntRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

void Segment(std::int32_t h0, std::int32_t v0, std::int32_t h1, std::int32_t v1) {
    PortMoveTo(h0, v0);
    PortLineTo(h1, v1);
}

// False once the drawing is to stop: the print job was aborted.
bool Tick(bool printing) {
    // On screen the drawing runs to its end; progress and abort are looked at for print jobs
    // alone.
    if (!printing) {
        return true;
    }
    ProgressTick();
    return !ProgressAborted();
}

// Draws point k of curve i by the curve's type; the pixel column of a finite point goes to
// *column. False once the drawing is to stop.
bool DrawPoint(TGraph* graph, std::int32_t i, std::int32_t k, bool first, bool printing,
               std::int32_t* column) {
    const GraphCurve& curve = graph->curves.At(i);
    double x = 0.0;
    double y = 0.0;
    graph->source->GetCurvePoint(i, k, &x, &y);
    // A skipped point returns true, because false would end the whole drawing. *column keeps the
    // value of the point before it.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return true;
    }
    const IntPoint p = DataToPixel(i, x, y, graph);
    *column = p.x;
    if (curve.type == 0) {
        // Draws a line for the first point too, since FillCurveArea has already put the pen on the
        // base line.
        PortLineTo(p.x, p.y);
    } else if (curve.type == 1) {
        if (first) {
            PortMoveTo(p.x, p.y);
        } else {
            PortLineTo(p.x, p.y);
        }
    } else if (curve.type >= 2 && curve.type <= 6) {
        DrawCurveMarker(curve.type, p.x, p.y, graph);
    } else if (curve.type == 7 && y > 0.0) {
        const double top = graph->axes.At(curve.yAxis).yMax;
        // Stacks one circle per unit of height: y = 3 gives circles at 1, 2 and 3. The limit by
        // the axis maximum keeps a very large y from drawing far beyond the plot.
        const long n = std::lround(y);
        for (long m = 1; m <= n && m <= top + 1.0; ++m) {
            DrawCurveMarker(2, p.x, YToPixel(static_cast<double>(m), curve.yAxis, graph), graph);
            // Asked for each circle as well, so that an abort does not have to wait for a tall
            // stack to finish.
            if (!Tick(printing)) {
                return false;
            }
        }
    }
    return true;
}

// The area between a type-0 curve and the origin line of its vertical axis system, filled
// in the fill colour and outlined in the line colour, whose pen pattern stays set.
bool FillCurveArea(TGraph* graph, std::int32_t i, bool printing) {
    TGraphicsPort* port = CurrentPort();
    const GraphCurve& curve = graph->curves.At(i);
    double x = 0.0;
    double y = 0.0;
    graph->source->GetCurvePoint(i, 1, &x, &y);
    // The outline starts straight below the first point, or at the plot's left edge when that
    // point is not finite.
    std::int32_t first =
        std::isfinite(x) && std::isfinite(y) ? DataToPixel(i, x, y, graph).x : graph->plotRect.left;
    const std::int32_t base = YToPixel(graph->axes.At(curve.yAxis).yOrigin, curve.yAxis, graph);
    TPolygon polygon;
    // The moves and lines up to ClosePolygon form the outline: up from the base line, along the
    // points, down at the last column and back along the base.
    OpenPolygon(polygon);
    PortMoveTo(first, base);
    std::int32_t last = first;
    bool going = true;
    if (curve.pointCount > 1) {
        going = DrawPoint(graph, i, 1, true, printing, &last);
        for (std::int32_t k = 2; k <= curve.pointCount && going; ++k) {
            going = Tick(printing) && DrawPoint(graph, i, k, false, printing, &last);
        }
    }
    // last holds the column of the last finite point drawn, which makes the right side of the area
    // drop straight down. An aborted drawing also comes through here, so the polygon is closed and
    // cleared in that case too.
    PortLineTo(last, base);
    PortLineTo(first, base);
    ClosePolygon(polygon);
    RGBColour16 fore;
    RGBColour16 back;
    GetPortColours(&fore, &back);
    port->SetPenPattern(curve.fillPattern);
    SetPortForeColour(curve.colours.back);
    // Filled before it is framed, as the fill would otherwise cover the inner half of the outline.
    port->FillPolygon(polygon, curve.fillPattern, 2);
    SetPortForeColour(curve.colours.fore);
    port->SetPenPattern(curve.linePattern);
    polygon.Frame(port->Context());
    SetPortForeColour(fore);
    polygon.Clear();
    return going;
}

// The text cut at its end, with "..." after it, until it fits the width (the whole text when
// it fits, only the dots when nothing more does).
std::string FittedLabel(TGraphicsPort* port, const std::string& text, std::int32_t width) {
    if (port->StringWidth(text) <= width) {
        return text;
    }
    std::string kept = text;
    while (!kept.empty()) {
        unsigned char last = 0;
        do { // a whole UTF-8 character: its continuation bytes, then its first
            // For a two-byte character such as C3 A9 the first round removes A9, a continuation
            // byte, and the second removes C3 and ends. Stopping between them would leave half a
            // character in the label.
            last = static_cast<unsigned char>(kept.back());
            kept.pop_back();
        } while (!kept.empty() && (last & 0xC0) == 0x80);
        if (port->StringWidth(kept + "...") <= width) {
            return kept + "...";
        }
    }
    return "...";
}

// Draws a label where no label drawn before it lies, and adds its rectangle to them; a label
// wider than the plot is shortened to its width.
void DrawGraphLabel(TGraphicsPort* port, const std::string& whole, std::int32_t px,
                    std::int32_t py, std::int32_t h, std::int32_t v, const IntRect& plot,
                    std::vector<IntRect>* placed) {
    // Metrics and text widths come from the port's current font, so the caller has to set the
    // label font first.
    platform::TextMetrics metrics;
    port->Font().GetMetrics(&metrics);
    // Shortened before it is placed, so that the rectangle is computed from the text really drawn.
    const std::string text = FittedLabel(port, whole, plot.right - plot.left);
    const IntRect r = FreeLabelRect(GraphLabelRect(port->StringWidth(text), metrics.ascent,
                                                   metrics.descent, px, py, h, v, plot),
                                    *placed, plot);
    placed->push_back(r);
    GraphPortAccess().TextDrawn(text, r);
    // The text is drawn from its baseline, which lies the font's descent above the bottom of the
    // rectangle.
    PortMoveTo(r.left, r.bottom - metrics.descent);
    port->DrawString(text);
}

// A curve whose points all lie on one spot (or that has none) has nothing to label: the
// results before any calculation.
bool HasExtent(std::int32_t i, TGraph* graph) {
    const GraphCurve& curve = graph->curves.At(i);
    double x0 = 0.0;
    double y0 = 0.0;
    bool first = true;
    for (std::int32_t k = 1; k <= curve.pointCount; ++k) {
        double x = 0.0;
        double y = 0.0;
        graph->source->GetCurvePoint(i, k, &x, &y);
        // Without this test a NaN would compare unequal to the first point and count as extent.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            continue;
        }
        if (first) {
            x0 = x;
            y0 = y;
            first = false;
        } else if (x != x0 || y != y0) {
            return true;
        }
    }
    return false;
}

void DrawCurveLabels(TGraphicsPort* port, std::int32_t i, TGraph* graph,
                     std::vector<IntRect>* placed) {
    const GraphCurve& curve = graph->curves.At(i);
    if (!HasExtent(i, graph)) {
        return;
    }
    RGBColour16 fore;
    RGBColour16 back;
    GetPortColours(&fore, &back);
    TTextStyle font;
    GetPortFontRecord(*port, &font);
    port->Font().SetTextStyle(TTextStyle::FromRecord(graph->font));
    // On paper the ink follows the paper rules; on screen the colour is adjusted until it reads
    // against the graph's background.
    SetPortForeColour(IsPortPrinting(port) ? InkOnPaper(curve.colours.fore)
                                           : ReadableLabelColour(curve.colours.fore,
                                                                 graph->background));
    const CurveLabelPlace place = CurveLabelPoint(i, graph);
    // Modes 1 and 2 both label the peak; mode 2 also marks the point with a cross.
    if (graph->kind != kGraphAlongY && curve.labelMode == 2) {
        DrawCurveMarker(6, place.x, place.y, graph);
    }
    DrawGraphLabel(port, curve.label, place.x, place.y, curve.labelAlignH, place.alignV,
                   graph->plotRect, placed);
    for (std::int32_t k = 1; k <= curve.labels.Count(); ++k) {
        const GraphLabel& label = curve.labels.At(k);
        const IntPoint p = DataToPixel(i, label.x, label.y, graph);
        // Extra labels sit above their own data points and join the same list, so they also keep
        // clear of the main labels of this and earlier curves.
        DrawGraphLabel(port, label.text, p.x, p.y, curve.labelAlignH, -2, graph->plotRect, placed);
    }
    port->Font().SetTextStyle(font);
    SetPortColours(fore, back);
}

// The curve's colour, on paper as ink that reads on white and in grey.
RGBColour16 CurveInk(const RGBColour16& colour, bool printing) {
    return printing ? InkOnPaper(colour) : colour;
}

} // namespace

void DrawCurveMarker(std::int32_t kind, std::int32_t x, std::int32_t y, const TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    const std::int32_t d = GraphPortAccess().PointsToPixelsX(graph->port, 2);
    // The box is 2d + 1 wide: with d = 3 and x = 100 it runs from 96 to 103. d comes from a size
    // in points, so these markers keep their size at different resolutions.
    const platform::Rect r{x - d - 1, y - d - 1, x + d, y + d};
    switch (kind) {
    case 2:
        port->FrameOval(r);
        break;
    case 3:
        port->FillOval(r, port->Pattern(), 2);
        break;
    case 4:
        port->FrameRect(r);
        break;
    case 5:
        // This triangle has fixed pixel offsets and does not grow with d, unlike the other kinds.
        PortMoveTo(x - 2, y - 2);
        PortLineTo(x + 2, y - 2);
        PortLineTo(x, y + 1);
        PortLineTo(x - 2, y - 2);
        break;
    case 6:
        Segment(x - d, y - d, x + d, y + d);
        Segment(x - d, y + d, x + d, y - d);
        break;
    default:
        break;
    }
}

namespace {

// Markers that tell a graph's curves apart on paper, where colours may print as greys: the
// first curve drawn has none, the next ones circles, squares, crosses, dots and triangles
// (point down, of the others' size) in turn, so that no two of six curves look alike; a
// seventh and later curve takes the markers again from the circle, never the bare line.
constexpr std::int32_t kPaperTriangle = -1;
constexpr std::int32_t kPaperMarkers[] = {2, 4, 6, 3, kPaperTriangle};
// Sets the spacing in points, not in distance: a curve of 400 points gets a marker at each 50th.
constexpr std::int32_t kMarkersPerCurve = 8;

void DrawPaperMarker(std::int32_t kind, std::int32_t x, std::int32_t y, const TGraph* graph) {
    // The triangle value is no kind that DrawCurveMarker knows, so it is drawn here from three
    // sides scaled by d, like the other markers.
    if (kind != kPaperTriangle) {
        DrawCurveMarker(kind, x, y, graph);
        return;
    }
    const std::int32_t d = GraphPortAccess().PointsToPixelsX(graph->port, 2);
    Segment(x - d, y - d, x + d, y - d);
    Segment(x + d, y - d, x, y + d);
    Segment(x, y + d, x - d, y - d);
}

// The paper marker of the curve drawn as the order-th (0-based) at about kMarkersPerCurve of
// its points, each curve's beginning a little later than the one before.
void MarkCurveOnPaper(TGraph* graph, std::int32_t i, std::int32_t order) {
    if (order == 0) {
        return;
    }
    // order is at least 1 here, so order 1 takes the first entry and order 6 wraps round to it
    // again.
    const std::int32_t kind =
        kPaperMarkers[static_cast<std::size_t>(order - 1) % std::size(kPaperMarkers)];
    const GraphCurve& curve = graph->curves.At(i);
    // Curves of fewer than 8 points would give 0 and a loop that never advances, hence at least 1.
    const std::int32_t every = std::max(1, curve.pointCount / kMarkersPerCurve);
    // Staggers the start by thirds of the spacing: with 400 points, orders 1, 2 and 3 begin at
    // points 17, 34 and 1. Curves that run close together then do not put their markers on the
    // same points.
    for (std::int32_t k = 1 + (order * every / 3) % every; k <= curve.pointCount; k += every) {
        double x = 0.0;
        double y = 0.0;
        graph->source->GetCurvePoint(i, k, &x, &y);
        if (std::isfinite(x) && std::isfinite(y)) {
            const IntPoint p = DataToPixel(i, x, y, graph);
            DrawPaperMarker(kind, p.x, p.y, graph);
        }
    }
}

} // namespace

void DrawGraphCurves(TGraph* graph) {
    TGraphicsPort* port = CurrentPort();
    if (graph == nullptr || port == nullptr || graph->source == nullptr) {
        return;
    }
    const TPenScope pen(port, 13);
    // The clip holds for curves and labels alike and is restored at the end, after an aborted job
    // too.
    TClipSaver clip;
    clip.SetClip(PlatformRect(graph->plotRect));
    const bool printing = IsPortPrinting(port);
    // A line one pixel wide would be very thin at printer resolution, so on paper the width comes
    // from a measure in millimetres.
    const std::int32_t width = printing ? PenWidthOnPaper(*port, kCurveLineMm) : 1;
    bool going = true;
    std::int32_t drawn = 0;
    for (std::int32_t i = 1; i <= graph->curves.Count() && going; ++i) {
        const GraphCurve& curve = graph->curves.At(i);
        if (curve.visible == 0 || curve.pointCount < 1) {
            continue;
        }
        RGBColour16 fore;
        RGBColour16 back;
        GetPortColours(&fore, &back);
        SetPortForeColour(CurveInk(curve.colours.fore, printing));
        port->SetPenSize(width, width);
        std::int32_t last = 0;
        if (curve.type == 0) {
            going = FillCurveArea(graph, i, printing);
        } else {
            // The first point is drawn on its own because a line curve moves the pen there instead
            // of drawing to it.
            going = DrawPoint(graph, i, 1, true, printing, &last);
            for (std::int32_t k = 2; k <= curve.pointCount && going; ++k) {
                going = Tick(printing) && DrawPoint(graph, i, k, false, printing, &last);
            }
            if (printing && curve.type == 1 && going) {
                // Markers get a thin pen, as the wide curve line would fill in such small shapes.
                port->SetPenSize(1, 1);
                MarkCurveOnPaper(graph, i, drawn);
            }
        }
        // Counts the curves really drawn, whatever their type, so hidden or empty curves do not
        // use up a marker.
        ++drawn;
        SetPortColours(fore, back);
    }
    // One list serves all the curves; a list per curve would let labels of different curves
    // overlap.
    std::vector<IntRect> placed;
    for (std::int32_t i = 1; i <= graph->curves.Count() && going; ++i) {
        const GraphCurve& curve = graph->curves.At(i);
        if (curve.visible != 0 && curve.showLabels != 0) {
            DrawCurveLabels(port, i, graph, &placed);
        }
    }
    clip.Restore();
}
