// Response spectra of TEnvironmentData: integrated values against the test's own quadrature
// over the wave frequency, following seas through the turning point, the texts, the curve
// interpolation and the one-third-octave MSI bands.
#include "engine/response_spectra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/environment_data.h"

namespace {

constexpr double kG = 9.81;
constexpr double kPi = 3.1415926536;

// Encounter frequency in closed form (U cos mu = uCos), written out here on purpose.
double Encounter(double w, double uCos) {
    return w - w * w * uCos / kG;
}

// An environment with an ITTC sea (Hs 4 m, Tp 10 s) over 0.02 rad/s to the limit frequency,
// and RAO tables over the engine's waves 0.02..9 rad/s in ascending wave frequency: heave
// heaveOf(w), roll and pitch the constants given (per unit wave slope), added resistance 1.
TEnvironmentData MakeEnvironment(double mu, double u, const std::function<double(double)>& heaveOf,
                                 double roll = 0.0, double pitch = 0.0) {
    TEnvironmentData env;
    env.spectrum.significantHeight = 4.0;
    env.spectrum.modalPeriod = 10.0;
    env.spectrum.SetSpectrumType(kSpectrumIttc);
    env.heading = mu;
    env.speed = u;
    env.omegaMin = 0.02;
    env.omegaMax = std::fmin(env.spectrum.GetLimitFrequency(), 30.0);
    const double uCos = u * std::cos(mu);
    for (int i = 0; i <= 450; ++i) {
        const double w = 0.02 + i * 0.02;
        const double we = Encounter(w, uCos);
        env.heaveRao.Append(we, heaveOf(w), 0.0, w);
        env.rollRao.Append(we, roll, 0.3, w);
        env.pitchRao.Append(we, pitch, -0.4, w);
        env.addedResistanceRao.Append(we, 1.0, 0.0, w);
    }
    return env;
}

double Unit(double) {
    return 1.0;
}

// The same environment after ComputeResponseSpectra.
TEnvironmentData Computed(double mu, double u, const std::function<double(double)>& heaveOf) {
    TEnvironmentData env = MakeEnvironment(mu, u, heaveOf);
    std::string report;
    env.ComputeResponseSpectra(&report, 0);
    return env;
}

// The test's own quadrature: composite Simpson over [0, to] on 100000 intervals.
double Integrate(const std::function<double(double)>& f, double to) {
    const int n = 100000;
    const double h = to / n;
    double sum = f(0.0) + f(to);
    for (int i = 1; i < n; ++i) {
        sum += (i % 2 ? 4.0 : 2.0) * f(i * h);
    }
    return sum * h / 3.0;
}

// Integral over the wave frequency of f(w) S(w), up to the run's upper limit.
double WaveIntegral(const TEnvironmentData& env, const std::function<double(double)>& f) {
    return Integrate([&](double w) { return f(w) * env.spectrum.SpectralDensity(w); },
                     env.omegaMax);
}

void ExpectAllFinite(const TEnvironmentData& env) {
    for (int v = 0; v < kIntegratedValueCount; ++v) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(std::isfinite(env.integratedValues[v]));
        EXPECT_GE(env.integratedValues[v], 0.0);
    }
    for (int c = 0; c < kSpectrumCurveCount; ++c) {
        SCOPED_TRACE(c);
        for (const double y : env.curves[c]) {
            ASSERT_TRUE(std::isfinite(y));
        }
    }
}

struct SeaCase {
    const char* name;
    double mu, u;
};
const SeaCase kSeas[] = {{"head seas", kPi, 7.7166},
                         {"bow quartering seas", 3.0 * kPi / 4.0, 10.0},
                         {"following seas", 0.0, 7.7166},
                         {"stern quartering seas", kPi / 4.0, 10.0}};

} // namespace

// With a unit heave RAO the heave spectrum is the encounter spectrum: heave m0 equals the
// encounter spectrum's m0, which is the wave spectrum's m0 (S_e d omega_e = S d omega), in
// head and in following seas, where omega_e turns at g / (2 U cos mu) inside the range. The
// velocity and acceleration moments are integrals of omega_e^2 S and omega_e^4 S over omega.
// Tolerances: the trapezoid on the run's own grid, whose step doubles above 4 pi / Tp up to
// almost 1 rad/s; its error over the convex omega^-5 flank, h^3 f'' / 12 per interval, adds
// up to about half a per cent of m0.
TEST(TEnvironmentData, UnitHeaveRaoGivesTheEncounterSpectrum) {
    for (const SeaCase& sea : kSeas) {
        SCOPED_TRACE(sea.name);
        const TEnvironmentData env = Computed(sea.mu, sea.u, Unit);
        ExpectAllFinite(env);
        const double uCos = sea.u * std::cos(sea.mu);
        const double m0 = WaveIntegral(env, Unit);
        const double m2 =
            WaveIntegral(env, [&](double w) { return std::pow(Encounter(w, uCos), 2); });
        const double m4 =
            WaveIntegral(env, [&](double w) { return std::pow(Encounter(w, uCos), 4); });
        const double* v = env.integratedValues;
        EXPECT_NEAR(m0, 1.0, 0.01); // Hs^2 / 16 over the range
        EXPECT_NEAR(v[kM0Wave], m0, 0.01 * m0);
        EXPECT_NEAR(v[kM0Encounter], m0, 0.01 * m0);
        EXPECT_NEAR(v[kM0Heave], v[kM0Encounter], 1e-12);
        EXPECT_NEAR(v[kM0AbsVertical], v[kM0Heave], 1e-12); // remote point at the centre
        EXPECT_NEAR(v[kM0HeaveVelocity], m2, 0.01 * m2);
        EXPECT_NEAR(v[kM0HeaveAcceleration], m4, 0.02 * m4);
        EXPECT_NEAR(v[kMeanAddedResistance], 2.0 * m0, 0.02 * m0);
        EXPECT_EQ(v[kM0Roll], 0.0);
        EXPECT_EQ(v[kM0Pitch], 0.0);
    }
}

// Roll and pitch RAOs are per unit wave slope k zeta: their spectra are RAO^2 k^2 S(w) with
// k = w^2 / g, so constant RAOs give m0 = RAO^2 times the fourth moment of S over g^2.
// The sea's own m0, over the wave or the encounter frequency, is the density's integral over
// the range whatever heading and speed shaped the run's steps: a JONSWAP sea of Hs 4 m over
// 0.02 rad/s to its limit frequency, against the test's quadrature.
TEST(TEnvironmentData, SeaMomentDoesNotDependOnTheHeading) {
    for (const SeaCase& sea : kSeas) {
        SCOPED_TRACE(sea.name);
        TEnvironmentData env = MakeEnvironment(sea.mu, sea.u, Unit);
        env.spectrum.SetSpectrumType(kSpectrumJonswap);
        env.omegaMax = env.spectrum.GetLimitFrequency();
        std::string report;
        env.ComputeResponseSpectra(&report, 0);
        const double m0 = WaveIntegral(env, Unit);
        EXPECT_NEAR(env.integratedValues[kM0Wave], m0, 1e-7 * m0);
        EXPECT_NEAR(env.integratedValues[kM0Encounter], m0, 1e-7 * m0);
    }
}

// A wave that pushes the ship on (a negative added resistance, from astern) counts with its
// sign: the operator omega - 1 (N/m^2) gives the mean integral of 2 (omega - 1) S, below 0
// for a sea whose energy lies mostly below 1 rad/s, and a negative spectrum there.
TEST(TEnvironmentData, MeanAddedResistanceKeepsTheSignOfEachWave) {
    TEnvironmentData env = MakeEnvironment(kPi, 3.0, Unit);
    for (TRaoEntry& e : env.addedResistanceRao.entries) {
        e.re = e.omega0 - 1.0;
    }
    std::string report;
    env.ComputeResponseSpectra(&report, 0);
    const double mean = WaveIntegral(env, [](double w) { return 2.0 * (w - 1.0); });
    ASSERT_LT(mean, 0.0);
    EXPECT_NEAR(env.integratedValues[kMeanAddedResistance], mean, 0.01 * std::fabs(mean));
    EXPECT_LT(env.AddedResistanceSpectrumAt(Encounter(0.6, -3.0)), 0.0);
}

TEST(TEnvironmentData, RollAndPitchSpectraScaleWithTheWaveSlope) {
    for (const SeaCase& sea : kSeas) {
        SCOPED_TRACE(sea.name);
        TEnvironmentData env = MakeEnvironment(sea.mu, sea.u, Unit, 0.8, 1.5);
        std::string report;
        env.ComputeResponseSpectra(&report, 0);
        const double slope2 = WaveIntegral(env, [](double w) { return std::pow(w * w / kG, 2); });
        const double* v = env.integratedValues;
        EXPECT_NEAR(v[kM0Roll], 0.64 * slope2, 0.01 * 0.64 * slope2);
        EXPECT_NEAR(v[kM0Pitch], 2.25 * slope2, 0.01 * 2.25 * slope2);
    }
}

// A heave RAO that varies with the wave frequency: in following seas each encounter frequency
// below the turning value has two wave frequencies, and the response must be that of the
// point's own wave frequency, so heave m0 = integral of |H(w)|^2 S(w) over w.
TEST(TEnvironmentData, FollowingSeaResponsesComeFromTheirOwnBranch) {
    auto heave = [](double w) { return 1.0 / (1.0 + w * w); };
    for (const SeaCase& sea : kSeas) {
        SCOPED_TRACE(sea.name);
        const TEnvironmentData env = Computed(sea.mu, sea.u, heave);
        const double expected = WaveIntegral(env, [&](double w) { return heave(w) * heave(w); });
        EXPECT_NEAR(env.integratedValues[kM0Heave], expected, 0.005 * expected);
    }
}

// A grid point exactly at the turning point (U = g, mu = 0, omega_0 = 0.5: the factor
// 1 - 2 omega_0 U / g is 0): S_e is infinite there. The point enters the integrals, whose
// integrand S(omega_0) is finite, but not the curves. The integrals start at the lower limit.
TEST(TEnvironmentData, GridPointOnTheTurningPointGivesNoInfinity) {
    TEnvironmentData env = MakeEnvironment(0.0, kG, Unit);
    env.omegaMin = 0.5;
    std::string report;
    env.ComputeResponseSpectra(&report, 0);
    ExpectAllFinite(env);
    ASSERT_FALSE(env.curves[kCurveWaveFrequency].empty());
    EXPECT_GT(env.curves[kCurveWaveFrequency].front(), 0.5);
    const TWaveSpectrum& s = env.spectrum;
    const double m0 = Integrate([&](double w) { return w < 0.5 ? 0.0 : s.SpectralDensity(w); },
                                env.omegaMax);
    EXPECT_NEAR(env.integratedValues[kM0Heave], m0, 0.005 * m0);
    std::string bands;
    env.ComputeMsiBands(&bands);
    for (const double b : env.curves[kCurveMsiBand]) {
        ASSERT_TRUE(std::isfinite(b));
    }
}

// With the ship at rest in the water (all RAOs 0) the relative motion is the wave itself.
TEST(TEnvironmentData, RelativeMotionOfAShipAtRestIsTheWave) {
    TEnvironmentData env = MakeEnvironment(kPi, 7.7166, [](double) { return 0.0; });
    env.SetRemoteLocation(1, 40.0, 5.0, 3.0);
    std::string report;
    env.ComputeResponseSpectra(&report, 0);
    const double* v = env.integratedValues;
    EXPECT_EQ(v[kM0AbsVertical], 0.0);
    EXPECT_NEAR(v[kM0RelVertical], v[kM0Encounter], 1e-9);
}

TEST(TEnvironmentData, NoSpeedLeavesTheSpectrumUnchanged) {
    const TEnvironmentData env = Computed(kPi, 0.0, Unit);
    EXPECT_EQ(env.curves[kCurveEncounterFrequency], env.curves[kCurveWaveFrequency]);
    EXPECT_EQ(env.curves[kCurveEncounterSpectrum], env.curves[kCurveWaveSpectrum]);
    EXPECT_NEAR(env.integratedValues[kM0Wave], env.integratedValues[kM0Encounter], 1e-15);
}

TEST(TEnvironmentData, StepControl) {
    const TEnvironmentData env = Computed(kPi, 7.7166, Unit);
    const std::vector<double>& w = env.curves[kCurveWaveFrequency];
    ASSERT_GT(w.size(), 2u);
    EXPECT_NEAR(w[0], 0.02, 1e-15);
    const double doubling = 4.0 * kPi / env.spectrum.modalPeriod;
    for (size_t k = 1; k < w.size(); ++k) {
        const double step = w[k] - w[k - 1];
        EXPECT_GT(step, 0.0025);
        EXPECT_LT(step, 1.0); // doubled only while below 0.5
        if (w[k - 1] <= doubling) {
            EXPECT_LE(step, (env.omegaMax - env.omegaMin) / 150.0 + 1e-12);
        }
    }
    EXPECT_LE(w.back(), env.omegaMax + 1.0);
}

TEST(TEnvironmentData, EmptyAndSinglePointRanges) {
    TEnvironmentData env = Computed(kPi, 7.7166, Unit);
    std::string report;
    env.omegaMin = 3.0;
    env.omegaMax = 1.0; // below omegaMin - h
    env.ComputeResponseSpectra(&report, 0);
    for (int c = 0; c < kCurveMsiBand; ++c) {
        EXPECT_TRUE(env.curves[c].empty());
    }
    for (const double v : env.integratedValues) {
        EXPECT_EQ(v, 0.0);
    }
    env.omegaMax = 3.0; // a step of 0: one point, and the run ends
    env.ComputeResponseSpectra(&report, 0);
    EXPECT_EQ(env.curves[kCurveWaveFrequency].size(), 1u);
}

// Significant amplitude = 2 sqrt(m0), RMS = sqrt(m0), as the integrated-values text shows them.
TEST(TEnvironmentData, IntegratedValuesTextShowsRmsAndSignificantAmplitude) {
    TEnvironmentData env =
        MakeEnvironment(kPi, 7.7166, [](double w) { return 1.0 / (1.0 + w); }, 0.0, 0.5);
    std::string report;
    EXPECT_EQ(env.integratedReport, "No Values Calculated");
    env.ComputeResponseSpectra(&report, 0);
    const std::string& text = env.integratedReport;
    ASSERT_EQ(text.rfind("\r\nIntegrated values:\r\nPrimary vessel:\r\n", 0), 0u);
    struct Line {
        const char* name;
        int value;
        double scale;
    };
    const Line lines[] = {{"Heave", kM0Heave, 1.0},
                          {"Sw(w0)", kM0Wave, 1.0},
                          {"Pitchin'", kM0Pitch, 180.0 / kPi},
                          {"AbsVertAcc", kM0AbsVerticalAcceleration, 1.0}};
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        const std::string key = std::string(l.name) + "\t";
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos);
        double m0, rms, amp;
        ASSERT_EQ(std::sscanf(text.c_str() + at + key.size(), "%lf %lf %lf", &m0, &rms, &amp), 3);
        const double value = env.integratedValues[l.value];
        EXPECT_NEAR(m0, value * l.scale * l.scale, 6e-5 + 1e-6 * value * l.scale * l.scale);
        EXPECT_NEAR(rms, std::sqrt(value) * l.scale, 6e-5);
        EXPECT_NEAR(amp, 2.0 * std::sqrt(value) * l.scale, 6e-5);
    }
    EXPECT_EQ(report.rfind("     we\t     w0\t  slope\tRe{heav\tIm{heav\t", 0), 0u);
    EXPECT_EQ(env.spectraReport.rfind("     we\t     w0\t  slope\t  s(w0)\t  s(we)\t", 0), 0u);
    const size_t lines0 = std::count(report.begin(), report.end(), '\n');
    EXPECT_EQ(lines0, env.curves[kCurveEncounterFrequency].size() + 1);
}

TEST(ResponseSpectra, EncounterFrequencyAndSpectrum) {
    EXPECT_NEAR(EncounterFrequency(1.0, kPi, 5.0), 1.0 + 5.0 / kG, 1e-9);
    EXPECT_NEAR(EncounterFrequency(1.0, 0.0, 5.0), 1.0 - 5.0 / kG, 1e-12);
    EXPECT_EQ(EncounterFrequency(1.3, 0.0, 0.0), 1.3);
    EXPECT_EQ(EncounterFrequency(1.3, kPi / 2.0, 5.0), 1.3);
    EXPECT_NEAR(EncounterSpectrum(1.0, 2.0, kPi, 5.0), 2.0 / (1.0 + 10.0 / kG), 1e-9);
    EXPECT_LT(EncounterSpectrum(1.0, 2.0, 0.0, 7.0), 0.0); // past the turning point
    EXPECT_NEAR(DeepWaterWaveNumber(2.0), 4.0 / kG, 1e-15);
    EXPECT_NEAR(WaveNumberTimes(2.0, 3.0), 12.0 / kG, 1e-15);
}

// JONSWAP (Hs 4 m, Tp 10 s, gamma 3.3) written out: 0.658 times the ITTC shape
// 487.3 Hs^2 / Tp^4 w^-5 exp(-1949 / (Tp^4 w^4)), times gamma^exp(-(w / wp - 1)^2 / (2 s^2)),
// s 0.07 up to the peak frequency wp = 2 pi / Tp and 0.09 above.
double Jonswap(double w) {
    const double tp4 = 1e4;
    const double wp = 2.0 * kPi / 10.0;
    const double sigma = w <= wp ? 0.07 : 0.09;
    const double r = w / wp - 1.0;
    return 0.658 * 487.3 * 16.0 / tp4 * std::pow(w, -5.0) *
           std::exp(-1949.0 / (tp4 * w * w * w * w)) *
           std::pow(3.3, std::exp(-r * r / (2.0 * sigma * sigma)));
}

// A row of the spectra sheets takes the sea's density at its own wave frequency, also in the
// tail where the run's steps grow to 0.5 rad/s and a straight line between its points lies
// 30 % above the omega^-5 flank; per rad/s of encounter frequency it is that density over
// |d omega_e / d omega| = |1 - 2 w U cos(mu) / g| (1 + 2 w U / g in head seas).
TEST(TEnvironmentData, SeaDensityAtTheRowsOwnWaveFrequency) {
    const double u = 10.0 * 0.5144;
    for (const SeaCase& sea : {SeaCase{"head seas", kPi, u}, SeaCase{"following seas", 0.0, u},
                               SeaCase{"beam seas", kPi / 2.0, u}, SeaCase{"at rest", kPi, 0.0}}) {
        SCOPED_TRACE(sea.name);
        TEnvironmentData env = MakeEnvironment(sea.mu, sea.u, Unit);
        env.spectrum.SetSpectrumType(kSpectrumJonswap);
        std::string report;
        env.ComputeResponseSpectra(&report, 0);
        const double uCos = sea.mu == kPi / 2.0 ? 0.0 : sea.u * std::cos(sea.mu);
        for (const double w : {0.55, 0.63, 1.58, 1.82, 1.94, 2.27, 2.46, 2.65, 2.83}) {
            SCOPED_TRACE(w);
            const double s = Jonswap(w);
            EXPECT_NEAR(env.WaveSpectrumAtWaveFrequency(w), s, 1e-9 * s);
            const double jacobian = std::fabs(1.0 - 2.0 * w * uCos / kG);
            EXPECT_NEAR(env.EncounterSpectrumAtWaveFrequency(w), s / jacobian, 1e-9 * s);
        }
    }
    TEnvironmentData head = MakeEnvironment(kPi, u, Unit);
    head.spectrum.SetSpectrumType(kSpectrumJonswap);
    EXPECT_NEAR(head.WaveSpectrumAtWaveFrequency(2.27) /
                    head.EncounterSpectrumAtWaveFrequency(2.27),
                1.0 + 2.0 * 2.27 * u / kG, 1e-9);
    TEnvironmentData following = MakeEnvironment(0.0, u, Unit);
    EXPECT_EQ(following.EncounterSpectrumAtWaveFrequency(kG / (2.0 * u)), 0.0)
        << "no finite density where omega_e turns";
}

TEST(ResponseSpectra, VerticalMotionsAtTheRemoteLocation) {
    const Complex h{0.5, 0.0}, r{0.0, 1.0}, p{1.0, 0.0};
    const double k = 1.0 / kG; // omega_0 = 1
    const Complex a = AbsoluteVerticalMotion(h, r, p, 10.0, 2.0, 99.0, 1.0);
    EXPECT_NEAR(a.re, 0.5 - 10.0 * k, 1e-12);
    EXPECT_NEAR(a.im, 2.0 * k, 1e-12);
    const double mu = kPi / 3.0;
    const double phase = -k * (std::cos(mu) * 10.0 + std::sin(mu) * 2.0);
    const Complex rel = RelativeVerticalMotion(h, r, p, 10.0, 2.0, 99.0, 1.0, mu);
    EXPECT_NEAR(rel.re, a.re - std::cos(phase), 1e-12);
    EXPECT_NEAR(rel.im, a.im - std::sin(phase), 1e-12);
}

TEST(ResponseSpectra, InterpolateCurveExtrapolatesLinearly) {
    const std::vector<double> xs = {1.0, 2.0, 4.0};
    const std::vector<double> ys = {10.0, 20.0, 0.0};
    struct Case {
        const char* name;
        double x, y;
    };
    const Case cases[] = {{"below", 0.0, 0.0},  {"first", 1.0, 10.0}, {"inside", 1.5, 15.0},
                          {"inner", 2.0, 20.0}, {"upper", 3.0, 10.0}, {"above", 5.0, -10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(InterpolateCurve(c.x, ys, xs), c.y, 1e-12);
    }
    EXPECT_EQ(InterpolateCurve(1.0, {}, xs), 0.0);
    EXPECT_EQ(InterpolateCurve(7.0, {3.0}, xs), 3.0);
    EXPECT_NEAR(InterpolateCurve(3.0, ys, {1.0, 2.0}), 30.0, 1e-12); // over the shorter
}

// The MSI band of an encounter frequency w is the rms of the absolute vertical acceleration
// with encounter frequency in the one-third octave 2^(-1/6) w .. 2^(1/6) w. With a unit heave
// RAO at the centre of gravity the acceleration spectrum is omega_e^4 S_e, so the band's
// energy is the integral of omega_e(w0)^4 S(w0) over the wave frequencies w0 whose encounter
// frequency lies in the band, summed over both branches in following seas and counting the
// waves the ship overtakes at |omega_e|; a negative omega_e has the band of |omega_e|. The test integrates
// that on its own fine grid (midpoint rule, 400000 cells, with the band as an indicator).
TEST(TEnvironmentData, MsiBandsAreOneThirdOctaveAccelerations) {
    for (const SeaCase& sea : kSeas) {
        SCOPED_TRACE(sea.name);
        TEnvironmentData env = Computed(sea.mu, sea.u, Unit);
        std::string report;
        env.ComputeMsiBands(&report);
        const std::vector<double>& we = env.curves[kCurveEncounterFrequency];
        const std::vector<double>& w0 = env.curves[kCurveWaveFrequency];
        const std::vector<double>& bands = env.curves[kCurveMsiBand];
        ASSERT_EQ(bands.size(), we.size());
        EXPECT_EQ(report.rfind("MSI Calcs:\r\nwe:\t", 0), 0u);
        const double uCos = sea.u * std::cos(sea.mu);
        const double top = w0.back();
        for (size_t k = 0; k < we.size(); ++k) {
            if (we[k] == 0.0) {
                EXPECT_EQ(bands[k], 0.0);
                continue;
            }
            ASSERT_TRUE(std::isfinite(bands[k]));
            EXPECT_NEAR(env.AccelerationBandRms(we[k]), bands[k], 1e-12 * bands[k]);
            // Check the bands whose wave frequency lies where the run's grid is fine.
            if (w0[k] < 0.35 || w0[k] > 1.2 || k % 7 != 0) {
                continue;
            }
            // A wave the ship overtakes moves it at |omega_e|.
            const double lo = std::pow(2.0, -1.0 / 6.0) * std::fabs(we[k]);
            const double hi = std::pow(2.0, 1.0 / 6.0) * std::fabs(we[k]);
            const int cells = 400000;
            const double dw = top / cells;
            double energy = 0.0;
            for (int i = 0; i < cells; ++i) {
                const double w = (i + 0.5) * dw;
                const double e = std::fabs(Encounter(w, uCos));
                if (e >= lo && e <= hi) {
                    energy += std::pow(e, 4.0) * env.spectrum.SpectralDensity(w) * dw;
                }
            }
            SCOPED_TRACE(we[k]);
            EXPECT_NEAR(bands[k], std::sqrt(energy), 0.02 * std::sqrt(energy));
        }
    }
}
