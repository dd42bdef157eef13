// Clips of a closed section: below the water surface (marking immersed points and adding the
// waterline segments) and against axis limits; and the removal of spikes from a clipped curve.
// Design coordinates: x forward, y to starboard, z growing downward (below means z > h).
#pragma once

#include <cstdint>

#include "geometry/curve.h"

// Keeps the part of the closed curve below height h. The result starts at the first immersed
// stretch, closes each waterline gap with a jump, and is followed by the drawn waterline
// segments (each from a departure at smaller y to its arrival) and a jump back; points with
// z > h carry the immersed flag. *inner and *outer become the crossing points of smallest and
// greatest y (drawn); *crossed 1 when the curve crosses the surface at least once. A curve with
// no point below h comes out empty.
void ClipSectionBelowWaterline(float h, TCurve& curve, TCurvePoint* inner, TCurvePoint* outer,
                               std::int32_t* crossed);

// The limits a clip keeps: strictly above each low and below each high limit that is used.
struct TSectionLimits {
    double zLow = 0.0, yLow = 0.0, zHigh = 0.0, yHigh = 0.0, xHigh = 0.0, xLow = 0.0;
    bool useZLow = false, useYLow = false, useZHigh = false, useYHigh = false;
    bool useXHigh = false, useXLow = false;
};

// Clips the closed curve against every limit used, in the order yLow, yHigh, zLow, zHigh,
// xLow, xHigh, and returns it closed and positively oriented with every segment drawn (the
// stretches along a limit included). An empty curve stays empty.
void ClipCurveToLimits(TCurve& curve, const TSectionLimits& limits);

// Removes points that repeat a neighbour and the two points of every out-and-back spike.
void RemoveSpikes(TCurve& curve);
