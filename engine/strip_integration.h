// The wet range of the hull and the trapezoidal weights of the strip sums along it.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/complex.h"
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

// The factor by which the wave's phase reduces a strip sum: (sin(step/2) / (step/2))^2, the
// phase integrated exactly across each strip between neighbouring sections whose phases
// differ by step (rad), the rest of the value varying linearly across the strip. Only the
// end strips' first-order term, i (step - sin step) / step^2 of their values, is left out, so
// that in long waves the sums keep the trapezoid rule's moments of the hull's matrices and
// the hull follows the wave. 1 for step 0; 0 where the wave along the hull is one spacing long.
inline double StripPhaseFactor(double step) {
    const double half = 0.5 * step;
    const double sinc = half == 0.0 ? 1.0 : std::sin(half) / half;
    return sinc * sinc;
}

// Weight of section i (to be multiplied by the spacing) in a strip sum over the wet range of
// values that carry the wave's phase at their section (AlongHullPhase), phaseStep being the
// phase at section i + 1 minus that at section i (AlongHullPhaseStep): StripWeight reduced by
// StripPhaseFactor, so that waves shorter than two strips neither alias nor add up in step.
inline double PhasedStripWeight(int i, const TWetRange& range, double phaseStep) {
    return StripWeight(i, range) * StripPhaseFactor(phaseStep);
}

// TrapezoidComplex of values carrying the wave's phase (rising by phaseStep from one index to
// the next), reduced as the strip sums are (StripPhaseFactor).
inline Complex PhasedTrapezoidComplex(const std::vector<Complex>& values, double h, int i0,
                                      int i1, double phaseStep) {
    return ComplexScale(StripPhaseFactor(phaseStep), TrapezoidComplex(values, h, i0, i1));
}

// The phase step of PhasedStripWeight for sections dx m apart (xi falls by dx from one
// section to the next).
inline double AlongHullPhaseStep(double k, double heading, double dx) {
    return AlongHullPhase(k, heading, -dx);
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
