// Curve values and label places for drawing and the read-out: a curve's value between its
// points, pixels of data pairs, the peak point, the legend label's point and rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/rectangles.h" // IntPoint, IntRect
#include "foundation/rgb_colour.h"

struct TGraph;

// The horizontal value of curve i at the vertical value y (through the graph's source).
double InterpolateCurveX(std::int32_t i, double y, TGraph* graph);
// The vertical value of curve i at the horizontal value x.
double InterpolateCurveY(std::int32_t i, double x, TGraph* graph);

// The pixel of a data pair of curve i: by its axis systems (kinds 0 and 1), as angle and
// radius (kind 2); (0, 0) for another kind.
IntPoint DataToPixel(std::int32_t i, double x, double y, const TGraph* graph);
// The pixel of point k of curve i from the graph's source.
IntPoint CurvePointToPixel(std::int32_t i, std::int32_t k, TGraph* graph);
// The point of curve i with the largest vertical value (the first among equals); points
// that are not finite are passed over; (0, 0) without such a point.
void CurvePeakPoint(std::int32_t i, TGraph* graph, double* x, double* y);

// Where the legend label of curve i goes: the pixel, and the vertical placement code, which
// starts as the curve's labelAlignV.
struct CurveLabelPlace {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t alignV = 0;
};
CurveLabelPlace CurveLabelPoint(std::int32_t i, TGraph* graph);
// The rectangle of a label text of width w and height ascent + descent placed at (px, py)
// with the justification h (-1 right, 1 centred, else left) and vertical code v (-2 above,
// 1 centred, 2 below, else on the point), moved inside the plot rectangle.
IntRect GraphLabelRect(std::int32_t w, std::int32_t ascent, std::int32_t descent, std::int32_t px,
                       std::int32_t py, std::int32_t h, std::int32_t v, const IntRect& plot);
// True when two label rectangles share pixels (touching edges do not).
bool LabelRectsOverlap(const IntRect& a, const IntRect& b);
// The wanted rectangle, or the nearest one moved up or down by whole label heights inside the
// plot that overlaps none of those placed; the wanted one when there is none.
IntRect FreeLabelRect(const IntRect& wanted, const std::vector<IntRect>& placed,
                      const IntRect& plot);
// A curve colour as its labels show it: darkened on a light background (lightened on a dark
// one) until it stands out from the background by the contrast ratio kLabelContrast.
inline constexpr double kLabelContrast = 3.0;
RGBColour16 ReadableLabelColour(RGBColour16 colour, const RGBColour16& background);

// Draws every visible curve as a polyline (type 1), markers (2..6) or stacked markers (7),
// clipped to the plot, then the labels of curves that show them and have points on more than
// one spot, none over another. While the port prints, each
// point ticks the busy state and an abort stops the drawing.
void DrawGraphCurves(TGraph* graph);
// Marker kind 2..6 centred on (x, y) on the current port.
void DrawCurveMarker(std::int32_t kind, std::int32_t x, std::int32_t y, const TGraph* graph);
