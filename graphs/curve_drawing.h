// Curve values for drawing and the read-out: a curve's value between its points.
#pragma once

#include <cstdint>

struct TGraph;

// The horizontal value of curve i at the vertical value y (through the graph's source).
double InterpolateCurveX(std::int32_t i, double y, TGraph* graph);
// The vertical value of curve i at the horizontal value x.
double InterpolateCurveY(std::int32_t i, double x, TGraph* graph);
