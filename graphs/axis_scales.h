// Axis ranges, nice tick steps, zero rules, tick alignment, scales and value-to-pixel mappings.
#pragma once

#include <cstdint>

struct TGraph;

// Ticks of one direction beyond which a fixed step counts as automatic.
constexpr std::int32_t kMaxAxisTicks = 1000;

// Ranges, steps, first ticks and tick counts of every axis system from its curves.
void ComputeAxisRanges(TGraph* graph);
// Rounds one direction to a nice step of 1, 2, 2.5, 4 or 5 times a power of ten.
// Limits that are not finite are taken as 0..1.
void NiceAxisScale(double& max, double& min, std::int32_t& count, double& step, double& first,
                   std::int32_t minAuto, std::int32_t maxAuto, std::int32_t zeroRule);
// Gives every axis system with automatic ticks the largest tick count among them.
void AlignAxisTickCounts(TGraph* graph);
void ExtendAxisToCount(double& max, double& min, std::int32_t& count, double& first, double step,
                       std::int32_t zeroRule, std::int32_t target);
// Pixels per unit of every axis system, once the plot rectangle is known.
void ComputeAxisScales(TGraph* graph);

std::int32_t XToPixel(double x, std::int32_t i, const TGraph* graph);
std::int32_t YToPixel(double y, std::int32_t i, const TGraph* graph);
// A polar point of axis system 1: angle in degrees clockwise from straight up.
void PolarToPixel(double angle, double radius, const TGraph* graph, std::int32_t* x,
                  std::int32_t* y);
