/*
 * Gives the height of flat, trochoidal or sine water at a position along the hull. The wave's
 * shape and place come from one shared record, which must be filled before heights are asked for
 * and which a reset returns to its defaults. Waves are measured from the DWL height, and the
 * trochoid's angle is found by bracketing and halving.
 */
#include "sections/water_surface.h"

#include <cmath>
#include <numbers>

#include "design/design_grid.h" // DWLHeight

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kBracketSteps = 50;
constexpr int kHalvings = 20;
constexpr double kBisectionTolerance = 0.001;

// theta with (L / 2 pi) theta - A sin(theta) = s, for s in [0, L).
double TrochoidAngle(double s, double length, double amplitude) {
    const auto g = [&](double theta) {
        return length / kTwoPi * theta - amplitude * std::sin(theta);
    };
    double lo = -kTwoPi;
    for (int step = 0; g(lo) > s && step < kBracketSteps; ++step) {
        lo -= std::numbers::pi;
    }
    double hi = 0.0;
    for (int step = 0; g(hi) < s && step < kBracketSteps; ++step) {
        hi += std::numbers::pi;
    }
    // Starts above the tolerance so that the halving runs at least once.
    double r = 1.0;
    double mid = (lo + hi) / 2.0;
    for (int halving = 0; std::fabs(r) > kBisectionTolerance && halving < kHalvings; ++halving) {
        mid = (lo + hi) / 2.0;
        r = s - g(mid);
        if (r > 0.0) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return mid;
}

} // namespace

WaterSurfaceRecord& WaterSurface() {
    static WaterSurfaceRecord record;
    return record;
}

void ResetWaterSurface() {
    WaterSurface() = WaterSurfaceRecord();
}

double WaterSurfaceHeightAt(double x) {
    const WaterSurfaceRecord& w = WaterSurface();
    const double s = x - w.crestOrigin + w.wavelength * w.wavePhase;
    switch (w.kind) {
    case water_kind::flat:
        return DWLHeight();
    case water_kind::trochoid: {
        // Negated so that a wavelength that is not a number also falls back to flat water.
        if (!(w.wavelength > 0.0)) {
            return DWLHeight();
        }
        // The wave repeats every wavelength; the brackets start from one period.
        const double inPeriod = s - w.wavelength * std::floor(s / w.wavelength);
        // With wavelength 100 and s = 250 the position in the period is 50, the angle is pi, and
        // the height is the DWL height plus the amplitude.
        return DWLHeight() -
               w.amplitude * std::cos(TrochoidAngle(inPeriod, w.wavelength, w.amplitude));
    }
    case water_kind::sine:
        if (!(w.wavelength > 0.0)) {
            return DWLHeight();
        }
        return DWLHeight() - w.amplitude * std::cos(kTwoPi * s / w.wavelength);
    default:
        return 0.0;
    }
}

double WaterHeightAtSection(const TCurve& curve) {
    // The first point's x stands for the whole section; a curve without points is read at x = 0.
    return WaterSurfaceHeightAt(curve.count >= 1 ? CurvePointAt(curve, 1).x : 0.0);
}
