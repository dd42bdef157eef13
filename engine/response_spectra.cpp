// Response spectra, integrated values, the curve accessors and the MSI band values of
// TEnvironmentData.
#include "engine/response_spectra.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/environment_data.h"
#include "foundation/string_utils.h"

namespace {

constexpr double kG = kSpectrumGravity;
constexpr double kHalfPi = kEnginePi / 2.0;
constexpr double kDegreesPerRadian = 180.0 / kEnginePi;

// A header line of "%7.7s" fields separated by tabs.
void AppendHeader(std::string* text, const char* const* titles, int count) {
    for (int i = 0; i < count; ++i) {
        AppendFormat(text, i == 0 ? "%7.7s" : "\t%7.7s", titles[i]);
    }
    text->append("\r\n");
}

double SquaredModulus(Complex z) {
    const double m = std::hypot(z.re, z.im); // no intermediate overflow
    return m * m;
}

// Factor d omega_e / d omega_0 of the encounter mapping, with its sign.
double EncounterSlope(double omega0, double mu, double u) {
    return 1.0 - 2.0 * omega0 * u * std::cos(mu) / kG;
}

// Whether omega_e is mapped from omega_0 at all (EncounterFrequency's own exceptions).
bool EncounterMappingActive(double mu, double u) {
    return u > 0.0 && mu != kHalfPi;
}

// Response operators of one frequency point, per unit wave-elevation spectrum: multiplied by
// S_e they are the ordinates of the response spectra.
enum TResponse : int { kRespHeave = 0, kRespRoll, kRespPitch, kRespAbs, kRespRel, kRespCount };

// Integrated value and curve of each response, as displacement, velocity, acceleration.
struct TResponseSlots {
    int value[3];
    int curve[3];
};
constexpr TResponseSlots kSlots[kRespCount] = {
    {{kM0Heave, kM0HeaveVelocity, kM0HeaveAcceleration},
     {kCurveHeave, kCurveHeaveVelocity, kCurveHeaveAcceleration}},
    {{kM0Roll, kM0RollVelocity, kM0RollAcceleration},
     {kCurveRoll, kCurveRollVelocity, kCurveRollAcceleration}},
    {{kM0Pitch, kM0PitchVelocity, kM0PitchAcceleration},
     {kCurvePitch, kCurvePitchVelocity, kCurvePitchAcceleration}},
    {{kM0AbsVertical, kM0AbsVerticalVelocity, kM0AbsVerticalAcceleration},
     {kCurveAbsVertical, kCurveAbsVerticalVelocity, kCurveAbsVerticalAcceleration}},
    {{kM0RelVertical, kM0RelVerticalVelocity, kM0RelVerticalAcceleration},
     {kCurveRelVertical, kCurveRelVerticalVelocity, kCurveRelVerticalAcceleration}},
};

// One frequency point: the operators of the responses (each response spectrum over the wave
// frequency divided by S_0 and by the power of omega_e, finite everywhere) and of the mean
// added resistance.
struct TPoint {
    double omega0 = 0.0;
    double op[kRespCount] = {};
    double resistance = 0.0;
};

// The integrals of omega_e^p S_0 (i0) and of (omega - a) omega_e^p S_0 (i1) over a..b for the
// powers p = 0, 2, 4 (entries 0..2), and the same times k^2 (entries 3..5), Simpson's rule in
// 16 steps: with them an operator linear across an interval is integrated against the
// density, the encounter frequency and the wave slope themselves, not against straight lines
// between their values at the ends.
void DensityIntegrals(const TWaveSpectrum& spectrum, double a, double b, double mu, double u,
                      double* i0, double* i1) {
    constexpr int kSteps = 16;
    const double h = (b - a) / kSteps;
    for (int d = 0; d < 6; ++d) {
        i0[d] = i1[d] = 0.0;
    }
    for (int j = 0; j <= kSteps; ++j) {
        const double x = a + j * h;
        const double w = (j == 0 || j == kSteps) ? 1.0 : (j % 2 == 1 ? 4.0 : 2.0);
        const double we = EncounterFrequency(x, mu, u);
        const double k = DeepWaterWaveNumber(x);
        double f = w * spectrum.SpectralDensity(x) * h / 3.0;
        for (int d = 0; d < 3; ++d) {
            i0[d] += f;
            i1[d] += f * (x - a);
            i0[d + 3] += f * k * k;
            i1[d + 3] += f * k * k * (x - a);
            f *= we * we;
        }
    }
}

void AppendIntegratedLine(std::string* text, const char* name, double m0, double scale,
                          const char* unit) {
    const double rms = std::sqrt(m0);
    AppendFormat(text, "%12.12s\t%7.4f\t%7.4f\t%7.4f[%s]\r\n", name, m0 * scale * scale,
                 rms * scale, 2.0 * rms * scale, unit);
}

std::string IntegratedValuesText(const double* v) {
    std::string text = "\r\nIntegrated values:\r\n";
    AppendFormat(&text, "Primary vessel:\r\n%12.12s\t%7.7s\t%7.7s\t%7.7s\r\n", "Motion", "m0",
                 "RMS", "Sig amp");
    AppendIntegratedLine(&text, "Sw(w0)", v[kM0Wave], 1.0, "m");
    AppendIntegratedLine(&text, "Sw(wE)", v[kM0Encounter], 1.0, "m");
    AppendIntegratedLine(&text, "Heave", v[kM0Heave], 1.0, "m");
    AppendIntegratedLine(&text, "Rollin'__", v[kM0Roll], kDegreesPerRadian, "deg");
    AppendIntegratedLine(&text, "Pitchin'", v[kM0Pitch], kDegreesPerRadian, "deg");
    AppendIntegratedLine(&text, "AbsVert", v[kM0AbsVertical], 1.0, "m");
    AppendIntegratedLine(&text, "HeaveAcc", v[kM0HeaveAcceleration], 1.0, "m/s^2");
    AppendIntegratedLine(&text, "RollAcc", v[kM0RollAcceleration], kDegreesPerRadian, "deg/s^2");
    AppendIntegratedLine(&text, "PitchAcc", v[kM0PitchAcceleration], kDegreesPerRadian, "deg/s^2");
    AppendIntegratedLine(&text, "AbsVertAcc", v[kM0AbsVerticalAcceleration], 1.0, "m/s^2");
    return text;
}

// The one-third-octave band lo..hi of a curve over an ascending abscissa: trapezoid rule over
// the interpolated curve from lo in 100 steps of (hi - lo) / 100, the last one reaching or
// passing hi. Extrapolation beyond the curve's ends can make the sum negative; that is no
// energy.
double AscendingBandIntegral(const std::vector<double>& y, const std::vector<double>& xs, double lo,
                             double hi) {
    const double step = (hi - lo) * 0.01;
    double x = lo;
    double f = InterpolateCurve(x, y, xs);
    double sum = 0.0;
    do {
        const double next = x + step;
        const double fNext = InterpolateCurve(next, y, xs);
        sum += (f + fNext) * step / 2.0;
        x = next;
        f = fNext;
    } while (x < hi);
    return std::fmax(sum, 0.0);
}

// Pieces of each interval over which the integrand is taken linear: omega_e is quadratic in
// omega_0, and the intervals grow to 0.5 rad/s in the spectrum's tail.
constexpr int kBandPieces = 8;

// The band integral of an acceleration curve (operator times omega_e^4 S_e) where omega_e
// rises and falls along the run (following seas): each interval of the run adds the part of
// its energy whose |omega_e| lies in lo..hi, integrated over the wave frequency. The integrand
// there is the response operator, linear across the interval, times omega_e^4 S_0 taken
// exactly (mu, u and the spectrum); each branch of omega_e counts once, and the infinite S_e
// at the turning point never enters. A wave the ship overtakes (omega_e < 0) moves it at
// |omega_e|: its energy counts in that band.
double BranchedBandIntegral(const std::vector<double>* curves, int curve, double lo, double hi,
                            double mu, double u, const TWaveSpectrum& spectrum) {
    const std::vector<double>& w0 = curves[kCurveWaveFrequency];
    const std::vector<double>& we = curves[kCurveEncounterFrequency];
    const std::vector<double>& se = curves[kCurveEncounterSpectrum];
    const std::vector<double>& y = curves[curve];
    // The operator of point k: the ordinate over omega_e^4 S_e.
    auto op = [&](size_t k) {
        const double d = we[k] * we[k] * we[k] * we[k] * se[k];
        return d == 0.0 ? 0.0 : y[k] / d;
    };
    // omega_e and the integrand over the wave frequency at w, the operator being r there.
    auto at = [&](double w, double r, double* e) {
        *e = EncounterFrequency(w, mu, u);
        return r * (*e) * (*e) * (*e) * (*e) * spectrum.SpectralDensity(w);
    };
    double sum = 0.0;
    for (size_t k = 1; k < w0.size(); ++k) {
        const double wa = w0[k - 1], wb = w0[k];
        const double ra = op(k - 1), rb = op(k);
        const auto w = [&](double t) { return wa + (wb - wa) * t; };
        const auto r = [&](double t) { return ra + (rb - ra) * t; };
        for (int piece = 0; piece < kBandPieces; ++piece) {
            const double t1 = static_cast<double>(piece) / kBandPieces;
            const double t2 = static_cast<double>(piece + 1) / kBandPieces;
            double e1 = 0.0, e2 = 0.0;
            at(w(t1), 0.0, &e1);
            at(w(t2), 0.0, &e2);
            e1 = std::fabs(e1);
            e2 = std::fabs(e2);
            double ta = t1, tb = t2;
            if (e1 == e2) {
                if (e1 < lo || e1 > hi) {
                    continue;
                }
            } else {
                ta = t1 + (t2 - t1) * (lo - e1) / (e2 - e1);
                tb = t1 + (t2 - t1) * (hi - e1) / (e2 - e1);
                if (ta > tb) {
                    std::swap(ta, tb);
                }
                ta = std::fmax(ta, t1);
                tb = std::fmin(tb, t2);
            }
            if (!(tb > ta)) {
                continue;
            }
            double e = 0.0;
            const double qa = at(w(ta), r(ta), &e);
            const double qb = at(w(tb), r(tb), &e);
            sum += (wb - wa) * (tb - ta) * (qa + qb) / 2.0;
        }
    }
    return std::fmax(sum, 0.0);
}

// The added-resistance operator (N/m^2, signed, the table's real parts) at the wave frequency
// omega0, between the two neighbouring waves as InterpolateAtWaveFrequency takes them. Beside
// a wave whose operator is larger in size than both its neighbours' (a resonance that a coarse
// grid barely resolves) the operator goes as 1 / |D|^2 for the motions' smooth denominator D,
// so the reciprocal is taken through the three waves as a parabola in omega0: the peak and its
// width come out between the waves instead of a straight line from the peak wave to each
// neighbour, which adds half the peak over each interval. Elsewhere, or where the three have
// different signs or the parabola would raise the peak more than kPeakRise times the peak
// wave's (three waves that say little about the peak's width), linearly.
constexpr double kPeakRise = 2.0;
bool ResistanceAtWaveFrequency(const TRaoTable& table, double omega0, double* value) {
    Complex linear;
    if (!table.InterpolateAtWaveFrequency(omega0, &linear)) {
        *value = 0.0;
        return false;
    }
    *value = linear.re;
    const int n = table.Count();
    int i = 0;
    while (i < n - 1 && table.entries[i + 1].omega0 <= omega0) {
        ++i;
    }
    const auto peakAt = [&table, n](int j) {
        if (j < 1 || j > n - 2) {
            return false;
        }
        const TRaoEntry& a = table.entries[j - 1];
        const TRaoEntry& b = table.entries[j];
        const TRaoEntry& c = table.entries[j + 1];
        return a.answered && b.answered && c.answered && a.re * b.re > 0.0 &&
               c.re * b.re > 0.0 && std::fabs(b.re) > std::fabs(a.re) &&
               std::fabs(b.re) > std::fabs(c.re);
    };
    const int centre = peakAt(i) ? i : peakAt(i + 1) ? i + 1 : -1;
    if (centre < 0 || table.entries[i].omega0 == omega0) {
        return true;
    }
    const TRaoEntry& a = table.entries[centre - 1];
    const TRaoEntry& b = table.entries[centre];
    const TRaoEntry& c = table.entries[centre + 1];
    const double xa = a.omega0, xb = b.omega0, xc = c.omega0;
    const double ya = 1.0 / std::fabs(a.re), yb = 1.0 / std::fabs(b.re), yc = 1.0 / std::fabs(c.re);
    // Newton form of the parabola through the three points.
    const double d1 = (yb - ya) / (xb - xa);
    const double d2 = ((yc - yb) / (xc - xb) - d1) / (xc - xa);
    if (!(d2 > 0.0)) {
        return true;
    }
    const double vertex = 0.5 * (xa + xb) - d1 / (2.0 * d2);
    const auto parabola = [&](double x) { return ya + (x - xa) * (d1 + (x - xb) * d2); };
    if (vertex > xa && vertex < xc && !(parabola(vertex) > yb / kPeakRise)) {
        return true;
    }
    *value = std::copysign(1.0 / parabola(omega0), b.re);
    return true;
}

bool IsAscending(const std::vector<double>& xs) {
    for (size_t k = 1; k < xs.size(); ++k) {
        if (xs[k] < xs[k - 1]) {
            return false;
        }
    }
    return true;
}

} // namespace

double EncounterFrequency(double omega0, double mu, double u) {
    if (!EncounterMappingActive(mu, u)) {
        return omega0;
    }
    return omega0 - omega0 * omega0 * u * std::cos(mu) / kG;
}

double EncounterSpectrum(double omega0, double s, double mu, double u) {
    return s / EncounterSlope(omega0, mu, u);
}

double DeepWaterWaveNumber(double omega) {
    return omega * omega / kG;
}

double WaveNumberTimes(double omega, double x) {
    return x * omega * omega / kG;
}

Complex AbsoluteVerticalMotion(Complex h, Complex r, Complex p, double dx, double dy, double,
                               double omega0) {
    const double k = DeepWaterWaveNumber(omega0);
    return ComplexSub(ComplexAdd(h, ComplexScale(dy * k, r)), ComplexScale(dx * k, p));
}

Complex RelativeVerticalMotion(Complex h, Complex r, Complex p, double dx, double dy, double dz,
                               double omega0, double mu) {
    const double k = DeepWaterWaveNumber(omega0);
    const double a = -k * (std::cos(mu) * dx + std::sin(mu) * dy);
    return ComplexSub(AbsoluteVerticalMotion(h, r, p, dx, dy, dz, omega0),
                      ComplexMake(std::cos(a), std::sin(a)));
}

double InterpolateCurve(double x, const std::vector<double>& y, const std::vector<double>& xs) {
    const size_t n = std::min(y.size(), xs.size());
    if (n == 0) {
        return 0.0;
    }
    if (n == 1) {
        return y[0];
    }
    size_t q = 1;
    while (q < n - 1 && x > xs[q]) {
        ++q;
    }
    if (xs[q] == xs[q - 1]) {
        return y[q];
    }
    return y[q - 1] + (y[q] - y[q - 1]) * (x - xs[q - 1]) / (xs[q] - xs[q - 1]);
}

// The integrals of the response spectra over omega_e are taken, on the same frequency grid,
// over the wave frequency instead: S_e d omega_e = S_0 d omega_0, so each interval up to
// omegaMax adds the integral of f S_0 for a response operator f linear across it, against the
// density itself (DensityIntegrals). Where
// the encounter frequency falls with omega_0 (following seas past the turning point) S_e and
// d omega_e are both negative, their product is the same positive S_0 d omega_0, and at the
// turning point itself, where d omega_e / d omega_0 = 0 and S_e is infinite, the integrand
// stays finite; a trapezoid over omega_e there would not converge as the step shrinks. A grid
// point exactly at the turning point has no finite S_e: it enters the integrals (and halves
// the step) but not the curves and texts. The RAO tables are read at the point's wave
// frequency, between the waves on either side of it, so no response is taken from another
// frequency or from the other side of the turning point. A point without a heave and pitch
// response (beyond the waves, or next to a wave riding with the ship) adds nothing to the
// responses. m0WithoutResponse is the part of the sea's whole m0 (SpectralMoment) that no
// response takes in: the sea below the first wave and beyond the last, and each interval of
// the run by the share of its ends without a response, from the density's own integral over
// the interval.
void TEnvironmentData::ComputeResponseSpectra(std::string* report, int extraColumns) {
    for (double& value : integratedValues) {
        value = 0.0;
    }
    double m0Answered = 0.0; // the density's integral over the run, by the ends answered
    for (int c = 0; c < kCurveMsiBand; ++c) {
        curves[c].clear();
    }

    static const char* const kRaoTitles[] = {
        "we",        "w0",        "slope",   "Re{heave}", "Im{heave}", "Re{roll}", "Im{roll}",
        "Re{pitch}", "Im{pitch}", "Re{abs}", "Im{abs}",   "Re{rel}",   "Im{rel}"};
    static const char* const kSpectraTitles[] = {
        "we",    "w0",    "slope",   "s(w0)",   "s(we)",  "s(z)",     "s(phi)", "s(the)",
        "s(Xz)", "s(zA)", "s(phiA)", "s(theA)", "s(XzA)", "s(wave2)", "s(rel)", "s(relA)"};
    std::string raoText, spectraText;
    AppendHeader(&raoText, kRaoTitles, 13);
    AppendHeader(&spectraText, kSpectraTitles, extraColumns == 1 ? 16 : 13);

    const double mu = heading;
    const double u = speed;
    double dx, dy, dz;
    GetRemoteOffset(&dx, &dy, &dz);
    const double doublingFrequency = 4.0 * kEnginePi / spectrum.modalPeriod;

    double omega0 = omegaMin;
    double h = (omegaMax - omegaMin) / 150.0;
    TPoint prev; // frequency 0 with zero ordinates
    double prevS0 = 0.0, prevSe = 0.0;
    bool prevAnswered = false; // the step from frequency 0 to the first point is unanswered
    while (omega0 <= omegaMax + h) {
        const double slope = EncounterSlope(omega0, mu, u);
        const bool turning = slope == 0.0; // S_e infinite: integrated, not tabulated
        const double omegaE = EncounterFrequency(omega0, mu, u);
        const double s0 = spectrum.SpectralDensity(omega0);
        const double se = turning ? 0.0 : EncounterSpectrum(omega0, s0, mu, u);

        Complex heave, roll, pitch;
        double resistance = 0.0;
        const bool answered = heaveRao.InterpolateAtWaveFrequency(omega0, &heave) &&
                              pitchRao.InterpolateAtWaveFrequency(omega0, &pitch);
        if (!answered) {
            heave = pitch = Complex{};
        } else {
            rollRao.InterpolateAtWaveFrequency(omega0, &roll); // (0, 0) without roll
            ResistanceAtWaveFrequency(addedResistanceRao, omega0, &resistance);
        }
        const Complex zAbs = AbsoluteVerticalMotion(heave, roll, pitch, dx, dy, dz, omega0);
        const Complex zRel = RelativeVerticalMotion(heave, roll, pitch, dx, dy, dz, omega0, mu);

        const double k = DeepWaterWaveNumber(omega0);
        double op[kRespCount];
        op[kRespHeave] = SquaredModulus(heave);
        op[kRespRoll] = k * k * SquaredModulus(roll);
        op[kRespPitch] = k * k * SquaredModulus(pitch);
        op[kRespAbs] = SquaredModulus(zAbs);
        op[kRespRel] = SquaredModulus(zRel);
        const double resistanceOp = 2.0 * resistance; // signed: a push along the course < 0
        const double we2 = omegaE * omegaE;
        const double power[3] = {1.0, we2, we2 * we2};

        TPoint point;
        point.omega0 = omega0;
        point.resistance = resistanceOp;
        for (int r = 0; r < kRespCount; ++r) {
            point.op[r] = op[r];
        }
        point.op[kRespRoll] = SquaredModulus(roll); // k^2 is integrated with the density
        point.op[kRespPitch] = SquaredModulus(pitch);
        // Each interval from the lower to the upper limit, whatever steps led there, so that
        // the sea's own moments do not depend on the heading or speed that shaped them.
        const double width = omega0 - prev.omega0;
        const double end = std::fmin(omega0, omegaMax);
        if (prev.omega0 > 0.0 && end > prev.omega0 && width > 0.0) {
            double i0[6], i1[6];
            DensityIntegrals(spectrum, prev.omega0, end, mu, u, i0, i1);
            const auto linear = [&](double a, double b, int d) {
                return a * i0[d] + (b - a) * i1[d] / width;
            };
            integratedValues[kM0Wave] += i0[0];
            integratedValues[kM0Encounter] += i0[0];
            integratedValues[kMeanAddedResistance] += linear(prev.resistance, resistanceOp, 0);
            for (int r = 0; r < kRespCount; ++r) {
                const int slope = r == kRespRoll || r == kRespPitch ? 3 : 0;
                for (int d = 0; d < 3; ++d) {
                    integratedValues[kSlots[r].value[d]] +=
                        linear(prev.op[r], point.op[r], d + slope);
                }
            }
        }
        if (prev.omega0 > 0.0 && (answered || prevAnswered)) {
            if (prevAnswered && !answered && omega0 > omegaMax) {
                m0Answered += spectrum.EnergyBetween(prev.omega0, omegaMax); // the last wave
            } else {
                const double ends = answered && prevAnswered ? 1.0 : 0.5;
                m0Answered += ends * spectrum.EnergyBetween(prev.omega0, omega0);
            }
        }
        prevAnswered = answered;

        if (turning || std::fabs(s0 - prevS0) > 0.15 || std::fabs(se - prevSe) > 0.15) {
            if (h > 0.005) {
                h /= 2.0;
            }
        } else if (h < 0.5 && omega0 > doublingFrequency) {
            h *= 2.0;
        }

        if (!turning) {
            curves[kCurveEncounterFrequency].push_back(omegaE);
            curves[kCurveWaveFrequency].push_back(omega0);
            curves[kCurveWaveSpectrum].push_back(s0);
            curves[kCurveEncounterSpectrum].push_back(se);
            curves[kCurveAddedResistance].push_back(resistanceOp * se);
            for (int r = 0; r < kRespCount; ++r) {
                for (int d = 0; d < 3; ++d) {
                    curves[kSlots[r].curve[d]].push_back(op[r] * power[d] * se);
                }
            }
            AppendFormat(&raoText,
                         "%7.4f\t%7.4f\t%7.4f\t%7.4f\t%7.4f\t%7.4f\t%7.4f\t%7.4f\t%7.4f\t%7.4f\t"
                         "%7.4f\t%7.4f\t%7.4f\r\n",
                         omegaE, omega0, k, heave.re, heave.im, roll.re, roll.im, pitch.re,
                         pitch.im, zAbs.re, zAbs.im, zRel.re, zRel.im);
            AppendFormat(&spectraText,
                         "%7.3g\t%7.3g\t%7.4g\t%7.3g\t%7.3g\t%7.3g\t%7.3g\t%7.3g\t%7.3g\t%7.3g\t"
                         "%7.3g\t%7.3g\t%7.3g\r\n",
                         omegaE, omega0, k, s0, se, op[kRespHeave] * se, op[kRespRoll] * se,
                         op[kRespPitch] * se, op[kRespAbs] * se, op[kRespHeave] * power[2] * se,
                         op[kRespRoll] * power[2] * se, op[kRespPitch] * power[2] * se,
                         op[kRespAbs] * power[2] * se);
            prevSe = se;
        }
        prev = point;
        prevS0 = s0;
        // A step that no longer moves the frequency (an empty or degenerate range) ends the run.
        const double next = omega0 + h;
        if (!(next > omega0)) {
            break;
        }
        omega0 = next;
    }

    m0WithoutResponse = std::max(spectrum.SpectralMoment(0) - m0Answered, 0.0);
    spectraReport = spectraText;
    integratedReport = IntegratedValuesText(integratedValues);
    *report = raoText;
}

void TEnvironmentData::ComputeMsiBands(std::string* report) {
    std::vector<double>& bands = curves[kCurveMsiBand];
    bands.clear();
    std::string text = "MSI Calcs:\r\n";
    const std::vector<double>& we = curves[kCurveEncounterFrequency];
    const bool ascending = IsAscending(we);
    for (const double omega : we) {
        const double value = AccelerationBandRms(omega, ascending);
        bands.push_back(value);
        AppendFormat(&text, "we:\t%f\tmsi:\t%f\r\n", omega, value);
    }
    *report = text;
}

double TEnvironmentData::AccelerationBandRms(double omega) const {
    return AccelerationBandRms(omega, IsAscending(curves[kCurveEncounterFrequency]));
}

double TEnvironmentData::AccelerationBandRms(double omega, bool ascending) const {
    const double centre = std::fabs(omega); // an overtaken wave moves the ship at |omega_e|
    if (!(centre > 0.0)) {
        return 0.0;
    }
    const double lo = 0.8908987181477785 * centre; // 2^(-1/6) omega
    const double hi = 1.1224620483 * centre;       // 2^(1/6) omega
    const double integral =
        ascending ? AscendingBandIntegral(curves[kCurveAbsVerticalAcceleration],
                                          curves[kCurveEncounterFrequency], lo, hi)
                  : BranchedBandIntegral(curves, kCurveAbsVerticalAcceleration, lo, hi,
                                         heading, speed, spectrum);
    return std::sqrt(integral);
}

double TEnvironmentData::WaveSpectrumAtWaveFrequency(double omega0) const {
    return spectrum.SpectralDensity(omega0);
}

double TEnvironmentData::EncounterSpectrumAtWaveFrequency(double omega0) const {
    const double slope =
        EncounterMappingActive(heading, speed) ? EncounterSlope(omega0, heading, speed) : 1.0;
    return slope == 0.0 ? 0.0 : spectrum.SpectralDensity(omega0) / std::fabs(slope);
}

double TEnvironmentData::DensityInWaveFrequency(int curve, double x) const {
    const std::vector<double>& w0 = curves[kCurveWaveFrequency];
    const std::vector<double>& s0 = curves[kCurveWaveSpectrum];
    if (curve == kCurveWaveSpectrum || curve == kCurveEncounterSpectrum) {
        return InterpolateCurve(x, s0, w0);
    }
    if (curve < kCurveWaveSpectrum || curve >= kCurveMsiBand) {
        return 0.0;
    }
    const std::vector<double>& se = curves[kCurveEncounterSpectrum];
    const std::vector<double>& y = curves[curve];
    const size_t n = std::min({w0.size(), s0.size(), se.size(), y.size()});
    std::vector<double> density(n, 0.0);
    for (size_t k = 0; k < n; ++k) {
        density[k] = se[k] == 0.0 ? 0.0 : y[k] * s0[k] / se[k];
    }
    return InterpolateCurve(x, density, w0);
}

#define CORVALIND_CURVE_ACCESSOR(name, curve)                                                      \
    double TEnvironmentData::name(double x) const {                                                \
        return InterpolateCurve(x, curves[curve], curves[kCurveEncounterFrequency]);               \
    }
CORVALIND_CURVE_ACCESSOR(WaveSpectrumAtEncounterFrequency, kCurveEncounterSpectrum)
CORVALIND_CURVE_ACCESSOR(AddedResistanceSpectrumAt, kCurveAddedResistance)
CORVALIND_CURVE_ACCESSOR(HeaveSpectrumAt, kCurveHeave)
CORVALIND_CURVE_ACCESSOR(RollSpectrumAt, kCurveRoll)
CORVALIND_CURVE_ACCESSOR(PitchSpectrumAt, kCurvePitch)
CORVALIND_CURVE_ACCESSOR(AbsVerticalSpectrumAt, kCurveAbsVertical)
CORVALIND_CURVE_ACCESSOR(RelVerticalSpectrumAt, kCurveRelVertical)
CORVALIND_CURVE_ACCESSOR(AbsVerticalVelocitySpectrumAt, kCurveAbsVerticalVelocity)
CORVALIND_CURVE_ACCESSOR(RelVerticalVelocitySpectrumAt, kCurveRelVerticalVelocity)
CORVALIND_CURVE_ACCESSOR(AbsVerticalAccelerationSpectrumAt, kCurveAbsVerticalAcceleration)
CORVALIND_CURVE_ACCESSOR(RelVerticalAccelerationSpectrumAt, kCurveRelVerticalAcceleration)
CORVALIND_CURVE_ACCESSOR(MsiBandValueAt, kCurveMsiBand)
#undef CORVALIND_CURVE_ACCESSOR
