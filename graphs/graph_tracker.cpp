/*
 * Lets the user drag the read-out cross-hair along a curve and picks the mouse cursor that shows
 * the direction of the drag. A press near the cross-hair line or on a curve starts a
 * TCrossHairTracker, which turns the pointer into a data value, interpolates the other value on
 * the curve and moves the cross-hair there. The graph record holds the shared state: the cross
 * position, the polar radius, the read-out values and the read-out curve. The line is drawn by
 * inversion, so the tracker's drawn flag must match the screen, and the old line has to be erased
 * before the position changes.
 */
#include "graphs/graph_tracker.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "drawing/graphics_port.h"
#include "foundation/segments.h"

#include "graphs/axis_scales.h"
#include "graphs/cross_hair.h"
#include "graphs/curve_drawing.h"
#include "graphs/graph.h"
#include "graphs/graph_records.h"

namespace {

constexpr std::int32_t kHorizontalArrows = 6;
constexpr std::int32_t kVerticalArrows = 5;
constexpr std::int32_t kDiagonalDown = 1013; // north-west to south-east
constexpr std::int32_t kDiagonalUp = 1015;   // north-east to south-west
constexpr std::int32_t kNearCrossHair = 4;   // pixels
constexpr std::int32_t kRadiusWidth = 4;

bool InRect(const IntRect& r, std::int32_t x, std::int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool OnPolarRadius(std::int32_t x, std::int32_t y, const TGraph* graph) {
    return HitThickLine({x, y}, graph->polarFrom.x, graph->polarFrom.y, graph->polarTo.x,
                        graph->polarTo.y, kRadiusWidth);
}

// Whether the layout's cross-hair drawing put a line and mark on the screen.
bool CrossHairShown(const TGraph* graph) {
    // The index is tested first because At may only be reached with a valid one. A curve of fewer
    // than two points has no line to read along.
    return IsGraphCurveIndex(graph->readoutCurve, graph) &&
           graph->curves.At(graph->readoutCurve).pointCount > 1;
}

// A 30-degree sector of an angle rounded half away from zero.
std::int32_t Sector(double angle) {
    // Rounding comes before the division: 29.4 is in sector 0, 29.5 becomes 30 and is in sector 1,
    // and 180 gives sector 6.
    return static_cast<std::int32_t>(std::lround(angle)) / 30;
}

double PixelToData(std::int32_t offset, double scale, double min) {
    // Written as a negated test so that zero, infinity and NaN are all turned away before the
    // division.
    if (!(std::isfinite(scale) && scale != 0.0)) {
        return min; // a plot without extent maps every pixel to its minimum
    }
    return offset / scale + min;
}

} // namespace

// The scale is in pixels per unit: 50 pixels from the left edge at scale 10 and minimum 2 give 50
// / 10 + 2 = 7.
double PixelToDataX(std::int32_t px, std::int32_t i, const TGraph* graph) {
    const GraphAxis& axis = graph->axes.At(i);
    return PixelToData(px - graph->plotRect.left, axis.xScale, axis.xMin);
}

double PixelToDataY(std::int32_t py, std::int32_t i, const TGraph* graph) {
    const GraphAxis& axis = graph->axes.At(i);
    // Device y grows downwards and data y upwards, so the offset is counted up from the bottom
    // edge.
    return PixelToData(graph->plotRect.bottom - py, axis.yScale, axis.yMin);
}

void PolarReadout(std::int32_t px, std::int32_t py, std::int32_t i, double* angle, double* value,
                  TGraph* graph) {
    *angle = 0.0;
    *value = 0.0;
    if (!IsGraphCurveIndex(i, graph)) {
        return;
    }
    const double dx = px - graph->polarFrom.x;
    const double dy = py - graph->polarFrom.y;
    // Angles run clockwise from 0 straight up to 180 straight down. The quotient loses the side of
    // the centre, so opposite points share an angle: dx 10, dy -10 and dx -10, dy 10 both give -45
    // + 90 = 45. A vertical offset is handled apart to avoid dividing by zero.
    if (dx != 0.0) {
        *angle = std::atan(dy / dx) * 180.0 / std::numbers::pi + 90.0;
    } else {
        *angle = dy < 0.0 ? 0.0 : dy > 0.0 ? 180.0 : 90.0;
    }
    *value = InterpolateCurveY(i, *angle, graph);
}

// Tests the segments between neighbouring points of each visible curve. Where several curves are
// in reach the lowest number wins. On a miss the curve argument is left untouched, so the caller
// must set it beforehand.
std::int32_t FindCurveNearPoint(std::int32_t x, std::int32_t y, std::int32_t tolerance,
                                std::int32_t* curve, TGraph* graph) {
    if (graph->source == nullptr) {
        return 0;
    }
    for (std::int32_t i = 1; i <= GraphCurveCount(graph); ++i) {
        const GraphCurve& c = graph->curves.At(i);
        if (c.visible == 0) {
            continue;
        }
        IntPoint from = CurvePointToPixel(i, 1, graph);
        for (std::int32_t k = 1; k < c.pointCount; ++k) {
            const IntPoint to = CurvePointToPixel(i, k + 1, graph);
            if (HitThickLine({x, y}, from.x, from.y, to.x, to.y, tolerance)) {
                *curve = i;
                return 1;
            }
            // The end of one segment is the start of the next, so each point is converted only
            // once.
            from = to;
        }
    }
    return 0;
}

IntRect GraphCornerBox(const TGraph* graph) {
    if (graph == nullptr) {
        return {0, 0, 0, 0};
    }
    const IntRect& f = graph->frameRect;
    // A box of 14 by 14 pixels, 2 in from the frame's right and bottom edges: a frame ending at
    // 200, 100 gives 184, 84 to 198, 98.
    return {f.right - 16, f.bottom - 16, f.right - 2, f.bottom - 2};
}

bool InGraphCornerBox(const TGraph* graph, std::int32_t x, std::int32_t y) {
    return graph != nullptr && InRect(GraphCornerBox(graph), x, y);
}

void SetReadoutCursor(double angle, std::int32_t kind) {
    std::int32_t id = 0;
    if (kind == kGraphCartesian) {
        id = kHorizontalArrows;
    } else if (kind == kGraphAlongY) {
        id = kVerticalArrows;
    } else if (kind == kGraphPolar) {
        // The arrows point across the radius, the way it swings. At 45 degrees the radius runs up
        // to the right, so the cursor is the north-west to south-east one; near vertical, in
        // sectors 0 and 5, it is horizontal.
        switch (Sector(angle)) {
        case 0:
        case 5:
            id = kHorizontalArrows;
            break;
        case 1:
            id = kDiagonalDown;
            break;
        case 2:
        case 3:
            id = kVerticalArrows;
            break;
        case 4:
            id = kDiagonalUp;
            break;
        default:
            return;
        }
    } else {
        return;
    }
    SetPortCursor(LoadPortCursor(id), true);
}

void GraphMouseDown(std::int32_t x, std::int32_t y, TGraph* graph) {
    if (graph == nullptr || graph->port == nullptr) {
        return;
    }
    TCrossHairTracker tracker(graph);
    TGraphicsPort* port = graph->port;
    const TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    PenState pen;
    // The pen is saved here and put back at the end, while the guard still holds the port.
    port->GetPenState(&pen);
    if (!InGraphCornerBox(graph, x, y) && graph->readoutShown != 0) {
        std::int32_t d = 0;
        std::int32_t axis = TDragTracker::kBothAxes;
        if (graph->kind == kGraphCartesian) {
            d = x - graph->crossX;
            axis = TDragTracker::kHorizontalOnly;
        } else if (graph->kind == kGraphAlongY) {
            d = y - graph->crossY;
            axis = TDragTracker::kVerticalOnly;
        } else if (graph->kind == kGraphPolar) {
            // A hit on the radius counts as distance 0. The 99 is simply beyond kNearCrossHair, so
            // a press elsewhere needs a curve under it.
            d = OnPolarRadius(x, y, graph) ? 0 : 99;
        }
        const IntRect& plot = graph->plotRect;
        std::int32_t near = 0;
        // The curve search runs only if the press is not near the cross-hair. Grabbing the line
        // therefore leaves near at 0 and keeps the current read-out curve, even where another
        // curve passes.
        if (InRect(plot, x, y) && (std::abs(d) < kNearCrossHair ||
                                   FindCurveNearPoint(x, y, kNearCrossHair, &near, graph) != 0)) {
            if (near > 0) {
                graph->readoutCurve = near;
            }
            // The point stays on the plot's pixels (right and bottom excluded).
            tracker.SetLimits(plot.left, plot.top, plot.right - 1, plot.bottom - 1);
            tracker.Track(port, graph->crossX, graph->crossY, x, y, TDragTracker::kEndOnRelease,
                          axis, true);
        }
    }
    port->SetPenState(pen);
}

void UpdateGraphCursor(TGraph* graph) {
    if (graph == nullptr || graph->port == nullptr) {
        return;
    }
    TGraphicsPort* port = graph->port;
    const TPortGuard guard(port, nullptr, PortGuardMode::kMakeCurrent);
    platform::Point mouse;
    port->GetMouse(&mouse);
    // The area is widened by 3 pixels in the direction the line moves, so that a cross-hair on the
    // plot's edge still shows its arrows from just outside.
    IntRect area = graph->plotRect;
    if (graph->kind == kGraphAlongY) {
        area.top -= 3;
        area.bottom += 3;
    } else {
        area.left -= 3;
        area.right += 3;
    }
    if (GraphCurveCount(graph) < 1 || !InRect(area, mouse.x, mouse.y) || graph->readoutShown == 0) {
        SetPortCursor(GetArrowCursor(), false);
        return;
    }
    const auto arrowsOr = [](bool near, std::int32_t id) {
        SetPortCursor(near ? LoadPortCursor(id) : GetArrowCursor(), false);
    };
    if (graph->kind == kGraphCartesian) {
        arrowsOr(std::abs(mouse.x - graph->crossX) < kNearCrossHair, kHorizontalArrows);
    } else if (graph->kind == kGraphAlongY) {
        arrowsOr(std::abs(mouse.y - graph->crossY) < kNearCrossHair, kVerticalArrows);
    } else if (graph->kind == kGraphPolar && OnPolarRadius(mouse.x, mouse.y, graph)) {
        double angle = 0.0;
        double value = 0.0;
        // Only the angle is needed, to choose the arrows; the value is not used.
        PolarReadout(mouse.x, mouse.y, graph->readoutCurve, &angle, &value, graph);
        SetReadoutCursor(angle, kGraphPolar);
    }
}

void TCrossHairTracker::Begin() {
    SetReadoutCursor(graph->readoutX, graph->kind);
    lastAngle = graph->readoutX;
    // The layout may already have drawn a cross-hair. Recording that lets the first EraseFeedback
    // take it off.
    drawn = CrossHairShown(graph);
    DrawTrackerReadout(graph);
    const std::int32_t count = GraphCurveCount(graph);
    // Keeps the read-out curve from pointing past the end of the list.
    if (graph->readoutCurve > count) {
        graph->readoutCurve = count;
    }
}

void TCrossHairTracker::EraseFeedback() {
    // Only what is on the screen is taken off: the line is drawn in an inverting mode.
    if (drawn) {
        // Drawing the same line again removes it, which works only while the graph still holds the
        // position it was drawn at, so this must run before Update. Clearing the flag stops a
        // second call from putting the line back.
        DrawCrossHair(graph);
        drawn = false;
    }
}

// The pointer sets the coordinate that is free to move, and the other one is then replaced by the
// curve's own value, which keeps the mark on the curve. Without a valid curve the cross simply
// stays at the pointer.
void TCrossHairTracker::Update() {
    const platform::Point point = CurrentPoint();
    graph->crossX = point.x;
    graph->crossY = point.y;
    const std::int32_t i = graph->readoutCurve;
    if (IsGraphCurveIndex(i, graph)) {
        const std::int32_t a = graph->curves.At(i).xAxis;
        const std::int32_t b = graph->curves.At(i).yAxis;
        if (graph->kind == kGraphCartesian) {
            graph->readoutX = PixelToDataX(graph->crossX, a, graph);
            graph->readoutY = InterpolateCurveY(i, graph->readoutX, graph);
            graph->crossY = YToPixel(graph->readoutY, b, graph);
        } else if (graph->kind == kGraphAlongY) {
            graph->readoutY = PixelToDataY(graph->crossY, b, graph);
            graph->readoutX = InterpolateCurveX(i, graph->readoutY, graph);
            graph->crossX = XToPixel(graph->readoutX, a, graph);
        } else if (graph->kind == kGraphPolar) {
            PolarReadout(graph->crossX, graph->crossY, i, &graph->readoutX, &graph->readoutY,
                         graph);
            // The radius ends at the axis maximum, whatever the curve's value is, while the mark
            // goes to the value itself. The mark overwrites crossX and crossY, so the pointer
            // position in them must have been read by PolarReadout before.
            PolarToPixel(graph->readoutX, graph->axes.At(b).yMax, graph, &graph->polarTo.x,
                         &graph->polarTo.y);
            PolarToPixel(graph->readoutX, graph->readoutY, graph, &graph->crossX, &graph->crossY);
            // The cursor is set again only when the sector changes: going from 44 to 46 degrees
            // does nothing, going from 59 to 60 does.
            if (Sector(lastAngle) != Sector(graph->readoutX)) {
                SetReadoutCursor(graph->readoutX, kGraphPolar);
                lastAngle = graph->readoutX;
            }
        }
    }
    DrawTrackerMark(graph);
    DrawTrackerValues(graph);
    // Noted after drawing, so that the next EraseFeedback knows whether there is a line to remove.
    drawn = CrossHairShown(graph);
}

void TCrossHairTracker::End() {
    SetPortCursor(GetArrowCursor(), false);
}
