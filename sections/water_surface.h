// The water surface of the system: flat at the design waterline, or a trochoidal or sinusoidal
// wave. Heights are design z values (z grows downward, so a crest has the smaller z).
#pragma once

#include <cstdint>

#include "geometry/curve.h"

namespace water_kind {
inline constexpr int flat = 0;
inline constexpr int trochoid = 1;
inline constexpr int sine = 2;
} // namespace water_kind

struct WaterSurfaceRecord {
    std::int32_t kind = water_kind::flat; // other values give height 0
    double amplitude = 0.5;               // A, half the wave height
    double wavelength = 20.0;             // L
    double crestOrigin = 0.0;             // x0, where a crest lies at phase 0
    double wavePhase = 0.0;               // crest position, fraction of a wavelength, 0..1
    double wavePhaseOffset = 0.0;         // the phase setting the analyses put wavePhase back to
};

// The one record; flat until the stability code changes it.
WaterSurfaceRecord& WaterSurface();
// The defaults above.
void ResetWaterSurface();

// The water surface height at x: the DWL height when flat; DWL - A cos(theta) for the waves,
// theta = 2 pi s / L for the sine and g(theta) = s with g = (L / 2 pi) theta - A sin(theta)
// (found by bisection to 0.001) for the trochoid, s = x - x0 + L phase. 0 for other kinds.
double WaterSurfaceHeightAt(double x);
// WaterSurfaceHeightAt the x of the curve's first point (of 0 for an empty curve).
double WaterHeightAtSection(const TCurve& curve);
