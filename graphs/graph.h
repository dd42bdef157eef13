// The chart interface: creation of a graph and every operation on its records. Each
// operation takes the graph last; setters end by invalidating the graph's frame.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/font_record.h"
#include "foundation/rgb_colour.h"
#include "graphs/graph_records.h"

// A forward declaration is enough here, since this header names the source through a pointer
// alone.
class TGraphDataSource;

// Set only while DrawGraphInRect draws; the layout then gives no read-out strip.
bool GraphPrintFlag();
// GraphGap and ComputePlotRect read this flag, so DrawGraphInRect sets it before laying out for
// the page and clears it before laying out for the window again. Left set, the screen layout would
// keep the paper gaps and an empty read-out strip.
void SetGraphPrintFlag(bool flag);

// Whole graph.
TGraph* NewGraph(TGraphicsPort* port, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom, std::int32_t kind, TGraphDataSource* source);
void DisposeGraph(TGraph** holder);
void InvalidateGraph(TGraph* graph);
// PlotGraph and DrawGraphInRect call this before they lay the graph out, and DrawGraphInRect calls
// it once more after putting the window's port back, so that text sizes belong to the device in
// use.
void UpdateGraphFontMetrics(TGraph* graph);
void SetGraphFont(const FontRecord& font, TGraph* graph);
void GetGraphFont(FontRecord* font, const TGraph* graph);
// The polar kind takes a different path through layout and drawing: its plot becomes a half disc
// and its grid is drawn from axis system 1 alone.
void SetGraphKind(std::int32_t kind, TGraph* graph);
void SetGraphTickAlignment(std::int32_t alignX, std::int32_t alignY, TGraph* graph);
void SetGraphGridMatching(std::int32_t first, std::int32_t second, TGraph* graph);
// PlotGraph draws the tracker mark and the read-out text while the graph's readoutShown is not
// zero; DrawGraphInRect leaves both out whatever its value.
void SetGraphReadoutShown(std::int32_t flag, TGraph* graph);
void SetGraphReadoutCurve(std::int32_t i, TGraph* graph);

bool IsGraphCurveIndex(std::int32_t i, const TGraph* graph);
// Axis systems are numbered from 1 to GraphAxisCount, both ends included, and the drawing loops
// run over that range.
bool IsGraphAxisIndex(std::int32_t i, const TGraph* graph);

// Axis systems.
void AddGraphAxis(TGraph* graph);
void DeleteGraphAxis(std::int32_t i, TGraph* graph);
std::int32_t GraphAxisCount(const TGraph* graph);
void SetGraphAxisNames(std::int32_t i, std::string xName, std::string yName, TGraph* graph);
void SetGraphAxisUnits(std::int32_t i, std::string xUnits, std::string yUnits, TGraph* graph);
void SetGraphXRange(std::int32_t i, std::int32_t automatic, double a, double b, TGraph* graph);
void SetGraphYRange(std::int32_t i, std::int32_t automatic, double a, double b, TGraph* graph);
void SetGraphXTicks(std::int32_t i, std::int32_t automatic, double step, double minorStep,
                    TGraph* graph);
std::int32_t SetGraphYTicks(std::int32_t i, std::int32_t automatic, double step, double minorStep,
                            TGraph* graph);
void SetGraphXZeroRule(std::int32_t i, std::int32_t rule, TGraph* graph);
void SetGraphYZeroRule(std::int32_t i, std::int32_t rule, TGraph* graph);
std::int32_t SetGraphXSymmetric(std::int32_t i, std::int32_t flag, TGraph* graph);
void SetGraphYSymmetric(std::int32_t i, std::int32_t flag, TGraph* graph);
// The two axis-shown setters take the flag before the index, the reverse of the axis setters
// above. Both are plain integers, so swapped arguments still compile.
std::int32_t SetGraphXAxisShown(std::int32_t flag, std::int32_t i, TGraph* graph);
void SetGraphYAxisShown(std::int32_t flag, std::int32_t i, TGraph* graph);
// An option word of axis system i, kept with its truth value.
void SetGraphAxisOption(std::int32_t i, std::int32_t value, TGraph* graph);

// Curves.
void AddGraphCurve(std::int32_t pointCount, std::int32_t xAxis, std::int32_t yAxis,
                   std::string name, TGraph* graph);
void DeleteGraphCurve(std::int32_t i, TGraph* graph);
std::int32_t GraphCurveCount(const TGraph* graph);
// The curve setters from here on mostly take the new value first and the curve index just before
// the graph, while the colour and curve-label calls lead with the index.
void SetGraphCurvePointCount(std::int32_t n, std::int32_t i, TGraph* graph);
std::int32_t ResetGraphCurve(std::int32_t i, TGraph* graph);
void UpdateGraphCurveBounds(std::int32_t i, TGraph* graph);
void SetGraphCurveType(std::int32_t type, std::int32_t i, TGraph* graph);
void SetGraphCurveLabelMode(std::int32_t mode, std::int32_t i, TGraph* graph);
void SetGraphCurveLabelAlign(std::int32_t h, std::int32_t v, std::int32_t i, TGraph* graph);
void SetGraphCurveLabel(std::string text, std::int32_t i, TGraph* graph);
void SetGraphCurveName(std::string text, std::int32_t i, TGraph* graph);
std::int32_t SetGraphCurvePattern(std::int32_t pattern, std::int32_t i, TGraph* graph);
void SetGraphCurveVisible(std::int32_t flag, std::int32_t i, TGraph* graph);
void SetGraphCurveFlag(std::int32_t flag, std::int32_t i, TGraph* graph);
void SetGraphColours(std::int32_t i, RGBColour16 fore, RGBColour16 back, TGraph* graph);
void GetGraphColours(std::int32_t i, RGBColour16* fore, RGBColour16* back, const TGraph* graph);
void AddGraphCurveLabel(std::int32_t i, double x, double y, std::string text, TGraph* graph);
void ClearGraphCurveLabels(std::int32_t i, TGraph* graph);
