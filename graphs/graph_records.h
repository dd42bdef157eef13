// The chart records: TGraph with its curves, axis systems and extra labels.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"   // TDynArray
#include "foundation/font_record.h" // FontRecord
#include "foundation/rectangles.h"  // IntRect, IntPoint
#include "foundation/rgb_colour.h"  // RGBColour16

#include "drawing/offscreen_port_dc.h" // TOffscreenPortDC

class TGraphDataSource;
class TGraphicsPort; // the drawing port a graph draws on; only pointers here

// A fore and a back colour.
struct ColourPair {
    RGBColour16 fore;
    RGBColour16 back;
};
void ClearColourPair(ColourPair& pair);

// Text metrics of a font, in device units.
struct GraphFontMetrics {
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
};

struct GraphLabel {
    std::string text;
    double x = 0.0;
    double y = 0.0;
};
using GraphLabelList = TDynArray<GraphLabel>;

// One curve. Bounds are stored largest before smallest.
struct GraphCurve {
    std::int32_t pointCount = 0;
    double xMax = 0.0;
    double xMin = 0.0;
    double yMax = 0.0;
    double yMin = 0.0;
    std::int32_t fillPattern = 0;
    std::int32_t linePattern = 0;
    std::int32_t type = 0; // 0 filled area, 1 polyline, 2..6 markers, 7 stacked markers
    std::int32_t labelMode = 0;
    ColourPair colours; // fore = line colour, back = fill colour
    std::int32_t visible = 0;
    std::int32_t showLabels = 0;
    std::string name;  // at most 63 characters
    std::string label; // at most 63 characters
    std::int32_t labelAlignH = 0;
    std::int32_t labelAlignV = 0;
    std::int32_t xAxis = 0;
    std::int32_t yAxis = 0;
    GraphLabelList labels;
};

// One axis system: a horizontal and a vertical axis. Ranges are stored largest first.
struct GraphAxis {
    double xMax = 0.0;
    double xMin = 0.0;
    double yMax = 0.0;
    double yMin = 0.0;
    double xTickStep = 0.0;
    double yTickStep = 0.0;
    double xFirstTick = 0.0;
    double yFirstTick = 0.0;
    double xMinorStep = 0.0;
    double yMinorStep = 0.0;
    double xOrigin = 0.0;
    double yOrigin = 0.0;
    double xScale = 0.0; // pixels per unit
    double yScale = 0.0;
    std::int32_t xTickAuto = 1;
    std::int32_t yTickAuto = 1;
    std::int32_t xZeroRule = 0; // 0..4
    std::int32_t yZeroRule = 0;
    std::int32_t xNoMinorTicks = 1;
    std::int32_t yNoMinorTicks = 1;
    std::int32_t xMinAuto = 1;
    std::int32_t yMinAuto = 1;
    std::int32_t xMaxAuto = 1;
    std::int32_t yMaxAuto = 1;
    std::int32_t xSymmetric = 0;
    std::int32_t ySymmetric = 0;
    std::int32_t xUsed = 0; // set by the layout, never cleared
    std::int32_t yUsed = 0;
    std::int32_t xAxisShown = 1;
    std::int32_t yAxisShown = 1;
    std::int32_t xTickCount = 0;
    std::int32_t yTickCount = 0;
    std::string xName; // at most 63 characters
    std::string yName;
    std::string xUnits; // at most 31 characters
    std::string yUnits;
    std::int32_t option = 0;   // stored for the caller, drawn by nothing
    std::int32_t optionOn = 0; // option != 0
};

using GraphCurveList = TDynArray<GraphCurve>;
using GraphAxisList = TDynArray<GraphAxis>;

// Graph kinds.
enum : std::int32_t { kGraphCartesian = 0, kGraphAlongY = 1, kGraphPolar = 2 };

// One chart. It owns neither its port nor its point source.
struct TGraph {
    TGraphicsPort* port = nullptr;
    GraphCurveList curves;
    GraphAxisList axes;
    std::int32_t alignXTicks = 0;
    std::int32_t alignYTicks = 0;
    // The two gridline-matching options, stored for the caller, drawn by nothing.
    std::int32_t gridMatchFirst = 0;
    std::int32_t gridMatchSecond = 0;
    TGraphDataSource* source = nullptr;
    IntRect frameRect{};
    IntRect plotRect{};
    IntRect readoutArea{};
    IntRect readoutBoxes[4]{};
    FontRecord font;
    GraphFontMetrics fontMetrics;
    std::int32_t lineHeight = 0;
    std::int32_t readoutShown = 1;
    double readoutX = 0.0;
    double readoutY = 0.0;
    std::int32_t crossX = 0;
    std::int32_t crossY = 0;
    IntPoint polarFrom{};
    IntPoint polarTo{};
    std::int32_t readoutCurve = 1;
    std::int32_t crossPattern = 12;
    std::int32_t kind = 0;
    RGBColour16 background;
    TOffscreenPortDC offscreen; // the pixels under the cross-hair mark
};
