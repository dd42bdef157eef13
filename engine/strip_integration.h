// The wet range of the hull and the trapezoidal weights of the strip sums along it.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/hull_record.h"
#include "engine/wave_table.h"
#include "foundation/check.h"

// First and last wet section (0-based, inclusive), limited to the sections whose hydrostatic
// section and coefficients exist; first > last when there is none.
struct TWetRange {
    int first = 0;
    int last = -1;
};

inline TWetRange HullWetRange(const THullRecord& hull) {
    const int count = std::min({hull.sectionCount, static_cast<int>(hull.sections.size()),
                                static_cast<int>(hull.coefficients.size())});
    TWetRange range;
    range.first = std::max(hull.firstWetSection, 0);
    range.last = std::min(hull.lastWetSection, count - 1);
    return range;
}

// Trapezoidal weight of section i: 0.5 at both ends of the wet range, 1 between.
inline double StripWeight(int i, const TWetRange& range) {
    return (i == range.first || i == range.last) ? 0.5 : 1.0;
}

// The quantities of one wave and of the hull that the strip sums use (SI units).
struct TStripWave {
    double amplitude = 0.0; // zeta_a, m
    double omega = 0.0;     // rad/s
    double omegaE = 0.0;    // encounter, rad/s
    double k = 0.0;         // wave number, rad/m
    double lambda = 0.0;    // wavelength, m
    double density = 0.0;   // rho, kg/m^3
    double speed = 0.0;     // U, m/s
    double dx = 0.0;        // section spacing, m
    double heading = 0.0;   // mu, rad; pi is head seas
};

// The wave's phase at a section xi m forward of the centre of buoyancy, rad: -k xi cos(mu),
// k xi in head seas; the sections see a wave of length lambda / |cos mu| along the hull.
inline double AlongHullPhase(double k, double heading, double xi) {
    return -k * xi * std::cos(heading);
}

inline TStripWave StripWave(const TWaveEnvironment& environment, int waveIndex,
                            const THullRecord& hull) {
    CORVALIND_CHECK(waveIndex >= 0 && waveIndex < static_cast<int>(environment.waves.size()),
                    "strip sums for a wave outside the wave table");
    const TWaveRecord& wave = environment.waves[waveIndex];
    return TStripWave{wave.amplitude,
                      wave.circularFrequency,
                      wave.circularEncounterFrequency,
                      wave.waveNumber,
                      wave.waveLength,
                      environment.density,
                      environment.speed,
                      hull.spacing,
                      environment.heading};
}
