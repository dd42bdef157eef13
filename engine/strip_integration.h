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

// The integral over t from 0 to 1 of (1 - t) e^(i step t): (1 - cos step) / step^2 +
// i (step - sin step) / step^2; 1/2 for step 0. A strip between two sections whose phases
// differ by step, the rest of the value varying linearly across it, integrates exactly to
// (its length) (w v_first + conj(w) v_second) for this w and the two sections' phased values.
inline Complex StripPhaseIntegral(double step) {
    const double half = 0.5 * step;
    const double sinc = half == 0.0 ? 1.0 : std::sin(half) / half;
    const double s2 = step * step;
    const double sinePart = // by its series where step - sin step cancels
        std::fabs(step) < 0.1
            ? step * (1.0 / 6.0 - s2 * (1.0 / 120.0 - s2 * (1.0 / 5040.0 - s2 / 362880.0)))
            : (step - std::sin(step)) / s2;
    return Complex{0.5 * sinc * sinc, sinePart};
}

// Weight of section i (to be multiplied by the spacing) in a strip sum over the wet range of
// values that carry the wave's phase at their section (AlongHullPhase), phaseStep being the
// phase at section i + 1 minus that at section i (AlongHullPhaseStep): the phase integrated
// exactly over each strip between neighbouring sections (StripPhaseIntegral), so that waves
// shorter than two strips neither alias nor add up in step. StripWeight when the phase does
// not vary along the hull; interior weights are real, 2 (1 - cos step) / step^2.
inline Complex PhasedStripWeight(int i, const TWetRange& range, double phaseStep) {
    if (range.first == range.last) {
        return Complex{0.5, 0.0};
    }
    const Complex w = StripPhaseIntegral(phaseStep);
    if (i != range.first && i != range.last) {
        return Complex{2.0 * w.re, 0.0};
    }
    return Complex{w.re, i == range.first ? w.im : -w.im};
}

// TrapezoidComplex with the phase of the values integrated exactly over each step (the weights
// of PhasedStripWeight): values[i0..i1] carry the wave's phase, rising by phaseStep from one
// index to the next; i0 > i1 integrates backwards, i0 == i1 gives (0, 0).
inline Complex PhasedTrapezoidComplex(const std::vector<Complex>& values, double h, int i0,
                                      int i1, double phaseStep) {
    const int low = std::min(i0, i1), high = std::max(i0, i1);
    CORVALIND_CHECK(low >= 0 && high < static_cast<int>(values.size()),
                    "phased strip sum outside the values");
    const Complex w = StripPhaseIntegral(phaseStep);
    const Complex conjugate{w.re, -w.im};
    Complex sum;
    for (int j = low; j < high; ++j) {
        sum = ComplexAdd(sum, ComplexAdd(ComplexMul(w, values[j]),
                                         ComplexMul(conjugate, values[j + 1])));
    }
    return ComplexScale(i0 <= i1 ? h : -h, sum);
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
