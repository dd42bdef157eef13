// Added resistance by the Salvesen method and by Gerritsma and Beukelman I and II.
#include "engine/added_resistance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/complex.h"
#include "engine/engine_constants.h"
#include "engine/engine_status.h"
#include "engine/heading_trig.h"
#include "engine/strip_integration.h"

namespace {

constexpr double kTwoG = 19.6133; // 2 g

// The solved heave (m) and pitch (rad) in rectangular form.
void HeaveAndPitch(const TWaveResult& result, Complex* x3, Complex* x5) {
    *x3 = ComplexFromPolar(result.motions[2].re, result.motions[2].im);
    *x5 = ComplexFromPolar(result.motions[4].re, result.motions[4].im);
}

// The share of a mean wave force that acts along the ship, -cos(mu): 1 in head seas, 0 in
// beam seas, -1 in following seas. With it the force of a wave the ship overtakes (negative
// omegaE) resists, and a wave that overtakes the ship pushes it on.
double LongitudinalShare(double heading) {
    return -HeadingCos(heading);
}

int Finish(TWaveResult& result, double resistance, int failure) {
    result.addedResistance = resistance;
    return std::isfinite(resistance) ? kEomOk : failure;
}

// Whether the waves come from abaft the beam, where the ship may overtake them and omegaE
// passes through 0 as the wave's speed along the course meets the ship's.
bool FromAbaftTheBeam(double heading) {
    return HeadingCos(heading) > 0.0;
}

// Radiated energy of every section's relative vertical motion against the wave. From ahead
// (to the beam) as published: the relative vertical velocity
// V = i omegaE (X3 - xi X5) + U X5 - i w R zeta e^(i phi), phi = -k xi cos(mu), w the encounter
// frequency (version I) or the wave frequency (version II), over the encounter period's
// omegaE. From abaft the beam the relative displacement s = (X3 - xi X5) - R zeta e^(i phi)
// as the ship meets it, at omegaE: the energy per encounter period over the wavelength,
// (pi / (lambda omegaE)) b' omegaE^2 |s|^2 = (pi omegaE / lambda) b' |s|^2, vanishes with
// omegaE (a wave riding with the ship radiates nothing) and turns the push of a wave that
// overtakes the ship into the resistance of one it overtakes; version II weighs the cross term
// with omega. At the beam the two agree, the longitudinal share being 0. The damping with speed
// is d - U da/dxi (xi forward), that is d + U times the slope along the section index.
int AddedResistanceGB(const TShipParameters& ship, const THullRecord& hull,
                      const TWaveEnvironment& environment, int waveIndex, TWaveResult& result,
                      bool waveFrequencyVelocity, int failure) {
    const TStripWave w = StripWave(environment, waveIndex, hull);
    const double zeta = w.amplitude, omegaE = w.omegaE, k = w.k, u = w.speed, dx = w.dx;
    Complex x3, x5;
    HeaveAndPitch(result, &x3, &x5);
    const double waveOmega = waveFrequencyVelocity ? w.omega : omegaE;
    const bool astern = FromAbaftTheBeam(w.heading);
    const TWetRange range = HullWetRange(hull);
    double sum = 0.0;
    for (int i = range.first; i <= range.last; ++i) {
        const THydroSection& section = hull.sections[i];
        if (!(section.halfBreadth > 0.0)) {
            continue;
        }
        const double xi = ship.lcbUsed - i * dx;
        const double wave = WaveReductionFactor(section, k) * zeta;
        const double phi = AlongHullPhase(k, w.heading, xi);
        double energy = 0.0;
        if (astern) {
            const double mr = x3.re - xi * x5.re, mi = x3.im - xi * x5.im;
            const double cross = mr * wave * std::cos(phi) + mi * wave * std::sin(phi);
            energy = omegaE * (mr * mr + mi * mi + wave * wave) - 2.0 * waveOmega * cross;
        } else {
            const double waveVertical = wave * waveOmega;
            const double vr =
                -(x3.im - xi * x5.im) * omegaE + u * x5.re + waveVertical * std::sin(phi);
            const double vi =
                (x3.re - xi * x5.re) * omegaE + u * x5.im - waveVertical * std::cos(phi);
            energy = (vr * vr + vi * vi) / omegaE;
        }
        const double damping = hull.coefficients[i].reals[kCoefHeaveDamping];
        sum += StripWeight(i, range) * (damping + u * AddedMassSlope(hull, i, 1)) * energy;
    }
    return Finish(result, LongitudinalShare(w.heading) * sum * dx * kEnginePi / w.lambda, failure);
}

} // namespace

double AddedMassSlope(const THullRecord& hull, int i, int kind) {
    const TWetRange range = HullWetRange(hull);
    if (kind != 1 || range.last <= range.first) {
        return 0.0;
    }
    const auto a = [&hull](int j) { return hull.coefficients[j].reals[kCoefHeaveAddedMass]; };
    const double dx = hull.spacing;
    if (i <= range.first) {
        return (a(range.first + 1) - a(range.first)) / dx;
    }
    if (i >= range.last) {
        return (a(range.last) - a(range.last - 1)) / dx;
    }
    return (a(i + 1) - a(i - 1)) / (2.0 * dx);
}

double WaveReductionFactor(const THydroSection& section, double k) {
    const double b = section.halfBreadth;
    const int m = std::min(section.pointCount, static_cast<int>(section.offsets.size()));
    const int w = section.firstWetPoint;
    if (!(b > 0.0) || w < 0 || w >= m) {
        return 1.0;
    }
    const std::vector<TOffsetPoint>& p = section.offsets;
    const double zw = std::fabs(p[w].z);
    double s = zw * std::exp(-k * zw / 2.0) * (p[w].y + b) / (2.0 * b);
    for (int j = w + 1; j < m; ++j) {
        s += std::exp(-k * std::fabs(p[j].z + p[j - 1].z) / 2.0) *
             (std::fabs(p[j - 1].y + p[j].y) / 2.0) / b * std::fabs(p[j].z - p[j - 1].z);
    }
    return 1.0 - k * s;
}

int AddedResistanceGB1(const TShipParameters& ship, const THullRecord& hull,
                       const TWaveEnvironment& environment, int waveIndex, TWaveResult& result) {
    return AddedResistanceGB(ship, hull, environment, waveIndex, result, false,
                             kEomGbVersion1Failed);
}

int AddedResistanceGB2(const TShipParameters& ship, const THullRecord& hull,
                       const TWaveEnvironment& environment, int waveIndex, TWaveResult& result) {
    return AddedResistanceGB(ship, hull, environment, waveIndex, result, true,
                             kEomGbVersion3Failed);
}

int AddedResistanceSTF(const TShipParameters& ship, const THullRecord& hull,
                       const TWaveEnvironment& environment, int waveIndex, TWaveResult& result) {
    const TStripWave w = StripWave(environment, waveIndex, hull);
    const double zeta = w.amplitude, omega = w.omega, omegaE = w.omegaE, k = w.k;
    const double rho = w.density, u = w.speed, dx = w.dx;
    const TWetRange range = HullWetRange(hull);
    const double step = AlongHullPhaseStep(k, w.heading, dx);
    Complex s3, s5;
    double sd = 0.0;
    for (int i = range.first; i <= range.last; ++i) {
        const THydroSection& section = hull.sections[i];
        const double b = section.halfBreadth;
        if (!(b > 0.0)) {
            continue;
        }
        const double a = hull.coefficients[i].reals[kCoefHeaveAddedMass];
        const double d = hull.coefficients[i].reals[kCoefHeaveDamping];
        const double xi = ship.lcbUsed - i * dx;
        const double meanDraft = section.area / (2.0 * b);
        const double e = std::exp(-k * meanDraft);
        const double f = PhasedStripWeight(i, range, step) * e;
        const double phi = AlongHullPhase(k, w.heading, xi);
        const double c = std::cos(phi), s = std::sin(phi);
        const double h = kTwoG * rho * b - omega * omegaE * a;
        const double dd = omega * d;
        const double p = xi * (kTwoG * rho * b - a * omega * omegaE) - (omega / omegaE) * u * d;
        const double q = omega * d * xi - a * omega * u;
        s3 = ComplexAdd(s3, ComplexScale(f, Complex{h * c + dd * s, dd * c - h * s}));
        s5 = ComplexSub(s5, ComplexScale(f, Complex{p * c + q * s, q * c - p * s}));
        // The diffracted wave's energy goes with the square of the wave's attenuation.
        sd += StripWeight(i, range) * d * e * e;
    }
    const Complex e3 = ComplexScale(zeta * dx, s3);
    const Complex e5 = ComplexScale(zeta * dx, s5);
    Complex x3, x5;
    HeaveAndPitch(result, &x3, &x5);
    // Only the work of the exciting force in quadrature with the motion radiates energy. The
    // diffracted wave's energy over the encounter period's omegaE: from ahead that of the wave's
    // own rise and fall, (omega zeta)^2 d; from abaft the beam, as for the radiated energy, that
    // of the rise and fall the ship meets, (omegaE zeta)^2 d, so it vanishes with omegaE.
    const Complex work = ComplexAdd(ComplexMul(x3, e3), ComplexMul(x5, e5));
    const double rate = FromAbaftTheBeam(w.heading) ? omegaE * omegaE : omega * omega;
    const double resistance =
        LongitudinalShare(w.heading) *
        (-0.5 * k * work.im + (k * zeta * zeta * dx * rate / (2.0 * omegaE)) * sd);
    return Finish(result, resistance, kEomStfFailed);
}
