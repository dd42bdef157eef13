// The heave and pitch equations of motion of strip theory.
#include "engine/equations_of_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/added_resistance.h"
#include "engine/complex.h"
#include "engine/engine_constants.h"
#include "engine/engine_status.h"
#include "engine/section_coefficients.h"
#include "engine/strip_integration.h"
#include "foundation/check.h"

namespace {

constexpr double kTwoG = 19.6133; // 2 g
constexpr int kHeave = 3;
constexpr int kPitch = 5;

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

int MarkUnavailable(TWaveResult& result, int status) {
    result.unavailableStatus = status;
    return status;
}

// Stage 2: the exciting force and moment of the strip approximation (rectangular, without
// the wave amplitude).
void StripExcitation(const TShipParameters& ship, const THullRecord& hull, bool transom,
                     const TStripWave& wave, Complex* f3, Complex* f5) {
    const double rho = wave.density, u = wave.speed, omega = wave.omega;
    const double omegaE = wave.omegaE, k = wave.k, dx = wave.dx;
    const TWetRange range = HullWetRange(hull);
    const double step = AlongHullPhaseStep(k, wave.heading, dx);
    Complex sum3, sum5;
    for (int i = range.first; i <= range.last; ++i) {
        const THydroSection& section = hull.sections[i];
        const double b = section.halfBreadth;
        const double a = hull.coefficients[i].reals[kCoefHeaveAddedMass];
        const double d = hull.coefficients[i].reals[kCoefHeaveDamping];
        const double xi = ship.lcbUsed - i * dx;
        const double s =
            (section.area > 0.0 && b > 0.0) ? std::exp(-k * section.area / (2.0 * b)) : 0.0;
        const double f = PhasedStripWeight(i, range, step) * s;
        const double phi = AlongHullPhase(k, wave.heading, xi);
        const double c = std::cos(phi), sn = std::sin(phi);
        const double h = kTwoG * rho * b - a * omegaE * omega;
        const double dd = d * omega;
        sum3 = ComplexAdd(sum3, ComplexScale(f, Complex{h * c - dd * sn, h * sn + dd * c}));
        const double p = -xi * h - dd * u / omegaE;
        const double q = xi * dd + a * omega * u;
        sum5 = ComplexAdd(sum5, ComplexScale(f, Complex{p * c + q * sn, p * sn - q * c}));
    }
    sum3 = ComplexScale(dx, sum3);
    sum5 = ComplexScale(dx, sum5);
    if (transom && range.last >= range.first) {
        const int e = range.last;
        const THydroSection& section = hull.sections[e];
        const double b = section.halfBreadth;
        if (section.area > 0.0 && b > 0.0) {
            const double a = hull.coefficients[e].reals[kCoefHeaveAddedMass];
            const double d = hull.coefficients[e].reals[kCoefHeaveDamping];
            const double xiE = ship.lcbUsed - e * dx;
            const double phi = AlongHullPhase(k, wave.heading, xiE);
            const double c = std::cos(phi), sn = std::sin(phi);
            const double q = std::exp(-k * section.area / (2.0 * b)) * omega * u;
            sum3 = ComplexAdd(
                sum3, ComplexScale(q, Complex{c * d / omegaE - sn * a, sn * d / omegaE + c * a}));
            sum5 = ComplexAdd(sum5, ComplexScale(q * xiE, Complex{sn * a - c * d / omegaE,
                                                                  -c * a - sn * d / omegaE}));
        }
    }
    *f3 = sum3;
    *f5 = sum5;
}

// Stage 3: the exciting force and moment from the sectional Froude-Krylov and diffraction
// forces, which already contain the wave amplitude.
void SectionalExcitation(const TShipParameters& ship, const THullRecord& hull, bool transom,
                         const TStripWave& wave, Complex* f3, Complex* f5) {
    const double dx = wave.dx;
    const Complex c{0.0, -wave.speed / wave.omegaE};
    const TWetRange range = HullWetRange(hull);
    const double step = AlongHullPhaseStep(wave.k, wave.heading, dx);
    Complex sum3, sum5;
    for (int i = range.first; i <= range.last; ++i) {
        const THydroSection& section = hull.sections[i];
        const TSectionCoefficients& coefficients = hull.coefficients[i];
        const double w = (section.area <= 0.0 && section.halfBreadth <= 0.0)
                             ? 0.0
                             : PhasedStripWeight(i, range, step);
        const Complex fd = coefficients.complexes[kCoefDiffraction];
        const Complex s = ComplexAdd(coefficients.complexes[kCoefFroudeKrylov], fd);
        const double xi = ship.lcbUsed - i * dx;
        sum3 = ComplexAdd(sum3, ComplexScale(w, s));
        sum5 =
            ComplexSub(sum5, ComplexScale(w, ComplexAdd(ComplexScale(xi, s), ComplexMul(c, fd))));
    }
    sum3 = ComplexScale(dx, sum3);
    sum5 = ComplexScale(dx, sum5);
    if (transom && range.last >= range.first) {
        const int e = range.last;
        const THydroSection& section = hull.sections[e];
        if (section.area > 0.0 && section.halfBreadth > 0.0) {
            const Complex cfd = ComplexMul(c, hull.coefficients[e].complexes[kCoefDiffraction]);
            const double xiE = ship.lcbUsed - e * dx;
            sum3 = ComplexAdd(sum3, cfd);
            sum5 = ComplexSub(sum5, ComplexScale(xiE, cfd));
        }
    }
    *f3 = sum3;
    *f5 = sum5;
}

} // namespace

int IntegrateHullCoefficients(const TShipParameters& ship, const THullRecord& hull, int transom,
                              const TWaveEnvironment& environment, int waveIndex,
                              int waveForceVersion, TWaveResult& result) {
    const TStripWave wave = StripWave(environment, waveIndex, hull);
    const double rho = wave.density, u = wave.speed, omegaE = wave.omegaE, dx = wave.dx;
    const double uw2 = u / (omegaE * omegaE);      // U / omegaE^2
    const double u2w2 = u * u / (omegaE * omegaE); // U^2 / omegaE^2
    const TWetRange range = HullWetRange(hull);

    double a0 = 0.0, a1 = 0.0, a2 = 0.0, b0 = 0.0, b1 = 0.0, b2 = 0.0, c0 = 0.0, c1 = 0.0, c2 = 0.0;
    for (int i = range.first; i <= range.last; ++i) {
        const double w = StripWeight(i, range) * dx;
        const double xi = ship.lcbUsed - i * dx;
        const double a = hull.coefficients[i].reals[kCoefHeaveAddedMass];
        const double d = hull.coefficients[i].reals[kCoefHeaveDamping];
        const double b = hull.sections[i].halfBreadth;
        a0 += w * a;
        a1 += w * xi * a;
        a2 += w * xi * xi * a;
        b0 += w * d;
        b1 += w * xi * d;
        b2 += w * xi * xi * d;
        c0 += w * b;
        c1 += w * xi * b;
        c2 += w * xi * xi * b;
    }
    TDofMatrix& am = result.addedMass;
    TDofMatrix& bm = result.damping;
    TDofMatrix& cm = result.restoring;
    am[kHeave][kHeave] = a0;
    am[kHeave][kPitch] = -a1 - uw2 * b0;
    am[kPitch][kHeave] = uw2 * b0 - a1;
    am[kPitch][kPitch] = a2 + u2w2 * a0;
    bm[kHeave][kHeave] = b0;
    bm[kHeave][kPitch] = u * a0 - b1;
    bm[kPitch][kHeave] = -b1 - u * a0;
    bm[kPitch][kPitch] = b2 + u2w2 * b0;
    cm[kHeave][kHeave] = kTwoG * rho * c0;
    cm[kHeave][kPitch] = -kTwoG * rho * c1;
    cm[kPitch][kHeave] = -kTwoG * rho * c1;
    cm[kPitch][kPitch] = kTwoG * rho * c2;
    if (transom != 0 && range.last >= range.first) {
        const int e = range.last;
        const double xiE = ship.lcbUsed - e * dx;
        const double ae = hull.coefficients[e].reals[kCoefHeaveAddedMass];
        const double de = hull.coefficients[e].reals[kCoefHeaveDamping];
        am[kHeave][kHeave] -= uw2 * de;
        am[kHeave][kPitch] += xiE * uw2 * de - u2w2 * ae;
        am[kPitch][kHeave] += xiE * uw2 * de;
        am[kPitch][kPitch] += xiE * u2w2 * ae - xiE * xiE * uw2 * de;
        bm[kHeave][kHeave] += u * ae;
        bm[kHeave][kPitch] -= xiE * u * ae + u2w2 * de;
        bm[kPitch][kHeave] -= xiE * u * ae;
        bm[kPitch][kPitch] += xiE * xiE * u * ae + xiE * u2w2 * de;
    }

    Complex f3, f5;
    StripExcitation(ship, hull, transom != 0, wave, &f3, &f5);
    f3 = ComplexScale(wave.amplitude, f3);
    f5 = ComplexScale(wave.amplitude, f5);
    if (waveForceVersion > 1) {
        SectionalExcitation(ship, hull, transom != 0, wave, &f3, &f5);
    }
    result.excitingForces[kHeave] = ComplexToPolar(f3);
    result.excitingForces[kPitch] = ComplexToPolar(f5);

    for (int r : {kHeave, kPitch}) {
        for (int c : {kHeave, kPitch}) {
            if (!AllFinite({am[r][c], bm[r][c], cm[r][c]})) {
                return kEomIntegrationFailed;
            }
        }
    }
    return AllFinite({f3.re, f3.im, f5.re, f5.im}) ? kEomOk : kEomIntegrationFailed;
}

int SolveHeavePitch(const TShipParameters& ship, const TWaveEnvironment& environment, int waveIndex,
                    TWaveResult& result) {
    CORVALIND_CHECK(waveIndex >= 0 && waveIndex < static_cast<int>(environment.waves.size()),
                    "motions of a wave outside the wave table");
    const TWaveRecord& wave = environment.waves[waveIndex];
    const double we = wave.circularEncounterFrequency;
    const double we2 = we * we;
    const double mass = environment.density * ship.displacedVolume;
    const double i55 = mass * ship.pitchGyradius * ship.pitchGyradius;
    const TDofMatrix& a = result.addedMass;
    const TDofMatrix& b = result.damping;
    const TDofMatrix& c = result.restoring;
    const Complex z33{c[kHeave][kHeave] - (mass + a[kHeave][kHeave]) * we2, we * b[kHeave][kHeave]};
    const Complex z55{c[kPitch][kPitch] - (i55 + a[kPitch][kPitch]) * we2, we * b[kPitch][kPitch]};
    const Complex z35{c[kHeave][kPitch] - we2 * a[kHeave][kPitch], we * b[kHeave][kPitch]};
    const Complex z53{c[kPitch][kHeave] - we2 * a[kPitch][kHeave], we * b[kPitch][kHeave]};
    const Complex f3 =
        ComplexFromPolar(result.excitingForces[kHeave].re, result.excitingForces[kHeave].im);
    const Complex f5 =
        ComplexFromPolar(result.excitingForces[kPitch].re, result.excitingForces[kPitch].im);
    const Complex d = ComplexSub(ComplexMul(z35, z53), ComplexMul(z33, z55));
    const Complex x3 = ComplexDiv(ComplexSub(ComplexMul(f5, z35), ComplexMul(f3, z55)), d);
    const Complex x5 = ComplexDiv(ComplexSub(ComplexMul(f3, z53), ComplexMul(f5, z33)), d);
    result.motions[kHeave - 1] = ComplexToPolar(x3);
    result.motions[kPitch - 1] = ComplexToPolar(x5);
    result.eomValues[0] = ComplexToPolar(f3);
    result.eomValues[1] = ComplexToPolar(f5);
    result.eomValues[2] = Complex{a[kHeave][kHeave], b[kHeave][kHeave]};
    return AllFinite({x3.re, x3.im, x5.re, x5.im}) ? kEomOk : kEomSolveFailed;
}

int StoreSectionalCoefficients(const THullRecord& hull, TWaveResult& result) {
    result.sectionCoefficients.resize(static_cast<std::size_t>(std::max(hull.sectionCount, 0)));
    const TWetRange range = HullWetRange(hull);
    const int last = std::min(range.last, static_cast<int>(result.sectionCoefficients.size()) - 1);
    for (int i = range.first; i <= last; ++i) {
        ClearSectionCoefficients(result.sectionCoefficients[i]);
        result.sectionCoefficients[i] = hull.coefficients[i];
    }
    return kEomOk;
}

int CalcEquationsOfMotion(const TUserOptions& options, const TShipParameters& ship,
                          const THullRecord& hull, const TWaveEnvironment& environment,
                          int waveIndex, TWaveResult& result) {
    CORVALIND_CHECK(waveIndex >= 0 && waveIndex < static_cast<int>(environment.waves.size()),
                    "equations of motion for a wave outside the wave table");
    result.unavailableStatus = 0;
    if (ClearWaveResultCoefficients(&result) != kTypeOk) {
        return MarkUnavailable(result, kEomZeroFailed);
    }
    if (options.transomTerms != 6 && options.transomTerms != 7) {
        return MarkUnavailable(result, kEomUnknownIntegration);
    }
    const double omegaE = environment.waves[waveIndex].circularEncounterFrequency;
    if (omegaE == 0.0 || !std::isfinite(omegaE)) {
        // A wave riding with the ship: the U / omegaE terms are undefined. A wave the ship
        // overtakes (omegaE < 0) is solved like any other, with the signed omegaE.
        result.motions[kHeave - 1] = Complex{};
        result.motions[kPitch - 1] = Complex{};
        result.eomValues = {};
        result.addedResistance = 0.0;
        result.sectionCoefficients.assign(static_cast<std::size_t>(std::max(hull.sectionCount, 0)),
                                          TSectionCoefficients{});
        result.unavailableStatus = kEomNoEncounterFrequency;
        return kEomOk;
    }
    if (IntegrateHullCoefficients(ship, hull, options.transomTerms == 7 ? 1 : 0, environment,
                                  waveIndex, options.waveForceVersion, result) != kEomOk) {
        return MarkUnavailable(result, kEomIntegrationFailed);
    }
    if (SolveHeavePitch(ship, environment, waveIndex, result) != kEomOk) {
        return MarkUnavailable(result, kEomSolveFailed);
    }
    switch (options.addedResistanceVersion) {
    case 1:
        if (AddedResistanceSTF(ship, hull, environment, waveIndex, result) != kEomOk) {
            return MarkUnavailable(result, kEomStfFailed);
        }
        break;
    case 2:
        if (AddedResistanceGB1(ship, hull, environment, waveIndex, result) != kEomOk) {
            return MarkUnavailable(result, kEomGbVersion1Failed);
        }
        break;
    case 3:
        if (AddedResistanceGB2(ship, hull, environment, waveIndex, result) != kEomOk) {
            return MarkUnavailable(result, kEomGbVersion3Failed);
        }
        break;
    default:
        return MarkUnavailable(result, kEomUnknownResistance);
    }
    return StoreSectionalCoefficients(hull, result);
}
