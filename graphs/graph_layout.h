// Chart layout: the plot rectangle, label margins and read-out strip inside the frame, and the
// tick label texts and sizes the layout measures.
#pragma once

#include <cstdint>
#include <string>

struct TGraph;

// Ranges, ticks, plot rectangle, scales and the cross-hair position, from the records.
void LayoutGraph(TGraph* graph);
// Stores the frame rectangle and lays the graph out; no invalidation.
void SetGraphRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                  TGraph* graph);
// plotRect, readoutArea and, for the polar kind, polarFrom.
void ComputePlotRect(TGraph* graph);

// The fewest decimals (in the global number style) with which the labels of the ticks
// first + (k - 1) x step, k = 1 .. count, show their values and neighbours differ.
std::int32_t TickLabelDecimals(double first, double step, std::int32_t count);
// A tick value with that many decimals, trailing zeros trimmed in the fixed style.
std::string TickLabelText(double value, double step, std::int32_t decimals);
// Text of vertical tick k of axis system i: (k - 1) x yTickStep + yFirstTick.
std::string YTickLabelText(std::int32_t k, std::int32_t i, const TGraph* graph);
// Text of horizontal tick k of axis system i: (k - 1) x xTickStep + xFirstTick.
std::string XTickLabelText(std::int32_t k, std::int32_t i, const TGraph* graph);
// The widest vertical tick label of axis system i in the graph's font, plus a gap of 5.
std::int32_t YLabelColumnWidth(std::int32_t i, const TGraph* graph);
// 2 x lineHeight + a gap of 1 (7 on paper).
std::int32_t XLabelBlockHeight(const TGraph* graph);
// The column each shown vertical axis takes left of the plot: YLabelColumnWidth (i) +
// lineHeight + 1 + the tick length.
std::int32_t YAxisColumnWidth(std::int32_t i, const TGraph* graph);
// Tick length: 3 points in device units.
std::int32_t GraphTickLength(const TGraph* graph);
// A gap between the axes' texts and lines: the pixels on screen, the points on paper (while
// the graph prints), so that a printer's fine pixels leave the texts as far apart.
std::int32_t GraphGap(const TGraph* graph, std::int32_t screenPixels, std::int32_t paperPoints);
