// Added resistance of the three methods on the Wigley hull through Calculate RAOs: Froude
// scaling, long-wave limits, the sign of the Salvesen result at speed, and at zero speed the
// energy identity between the Salvesen method and the radiated energy of the relative motion,
// and the mean added resistance in irregular head seas on coarse and fine frequency grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/analysis_engine.h"
#include "engine/engine_constants.h"
#include "engine/environment_data.h"
#include "engine/section_coefficients.h"
#include "tests/engine/gauss_legendre.h"
#include "tests/engine/motion_fixtures.h"

namespace {

constexpr double kRho = 1025.0;

struct TMethod {
    const char* name;
    int choice; // added-resistance choice code
};
const TMethod kMethods[] = {
    {"Salvesen", 0}, {"Gerritsma and Beukelman I", 1}, {"Gerritsma and Beukelman II", 2}};

// The Wigley hull of motion_fixtures.h scaled to length length, at Froude number fn in head
// seas of the given wavelengths (as fractions of the length), amplitude 1 m.
bool PrepareScaledWigley(TAnalysisEngine& engine, double length, double fn,
                         const std::vector<double>& lambdaOverL) {
    const double s = length / kWigleyLength;
    bool ok = FeedHull(engine, WigleyHull(length, kWigleyBreadth * s, kWigleyDraft * s,
                                          kWigleyDepth * s, kWigleySections, 10)) &&
              FeedShipFromHull(engine, kWigleyKg * s) && engine.SetGyradius(5, 5, 0.25 * length) &&
              engine.SetGyradius(4, 4, 0.35 * kWigleyBreadth * s) &&
              engine.SetShipSpeed(fn * std::sqrt(kEngineGravity * length)) &&
              engine.SetWaveHeading(kEnginePi) &&
              engine.SetNumWaves(static_cast<int>(lambdaOverL.size()));
    for (std::size_t i = 0; i < lambdaOverL.size() && ok; ++i) {
        ok = engine.SetWaveFrequency(static_cast<int>(i),
                                     FrequencyOfWaveLength(lambdaOverL[i] * length)) &&
             engine.SetWaveAmplitude(static_cast<int>(i), 1.0);
    }
    return ok;
}

// sigma = R / (rho g zeta^2 B^2 / L) of every wave, signed.
std::vector<double> Sigmas(double length, double fn, const std::vector<double>& lambdaOverL,
                           int choice) {
    TTestProgress progress;
    TAnalysisEngine engine;
    EXPECT_TRUE(PrepareScaledWigley(engine, length, fn, lambdaOverL));
    EXPECT_EQ(engine.SetAddedResistanceChoice(choice), 1);
    EXPECT_EQ(engine.CalculateRAOs(), 1);
    const double breadth = kWigleyBreadth * length / kWigleyLength;
    std::vector<double> sigmas;
    for (const TWaveResult& r : engine.Results()) {
        sigmas.push_back(r.addedResistance / (kRho * kEngineGravity * breadth * breadth / length));
    }
    return sigmas;
}

std::vector<double> Range(double from, double to, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(from + (to - from) * i / (count - 1));
    }
    return values;
}

// A Froude-scaled model has the same non-dimensional added resistance as its ship.
TEST(AddedResistanceRun, InvariantUnderFroudeScaling) {
    const std::vector<double> lengths = {0.5, 0.8, 1.0, 1.15, 1.3, 2.0, 4.0};
    for (double fn : {0.0, 0.3}) {
        for (const TMethod& m : kMethods) {
            SCOPED_TRACE(testing::Message() << m.name << ", Fn " << fn);
            const std::vector<double> model = Sigmas(3.0, fn, lengths, m.choice);
            const std::vector<double> ship = Sigmas(100.0, fn, lengths, m.choice);
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                SCOPED_TRACE(lengths[i]);
                EXPECT_NEAR(model[i], ship[i], 1e-6 * std::fabs(ship[i]));
            }
        }
    }
}

// A ship that rides long waves neither radiates nor diffracts: the resistance vanishes.
TEST(AddedResistanceRun, VanishesInLongWaves) {
    std::vector<double> lengths = Range(0.5, 3.0, 26);
    lengths.push_back(30.0);
    const struct { double fn, fraction; } speeds[] = {{0.0, 0.01}, {0.3, 0.03}};
    for (const auto& c : speeds) {
        for (const TMethod& m : kMethods) {
            SCOPED_TRACE(testing::Message() << m.name << ", Fn " << c.fn);
            const std::vector<double> sigmas = Sigmas(100.0, c.fn, lengths, m.choice);
            const double peak = *std::max_element(sigmas.begin(), sigmas.end() - 1);
            EXPECT_GT(peak, 1.0);
            EXPECT_LT(std::fabs(sigmas.back()), c.fraction * peak);
        }
    }
}

TEST(AddedResistanceRun, SalvesenIsPositiveAtSpeed) {
    const std::vector<double> lengths = Range(0.5, 10.0, 39);
    for (double fn : {0.1, 0.2, 0.3, 0.4}) {
        SCOPED_TRACE(fn);
        const std::vector<double> sigmas = Sigmas(100.0, fn, lengths, 0);
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            SCOPED_TRACE(lengths[i]);
            EXPECT_GT(sigmas[i], 0.0);
        }
    }
}

// At zero speed the equations of motion make the Salvesen resistance equal to the energy
// radiated by the relative motion, (pi / (lambda omega)) sum b |i omega (X3 - xi X5 -
// zeta e^(-kT*) e^(ik xi))|^2 dx, T* = A / 2b the section's mean draft; Gerritsma and
// Beukelman II is that sum with the reduction over the section's depth in place of e^(-kT*).
TEST(AddedResistanceRun, SalvesenEqualsRadiatedEnergyAtZeroSpeed) {
    const std::vector<double> lengths = Range(0.5, 3.0, 11);
    std::vector<double> energy;
    {
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareScaledWigley(engine, 100.0, 0.0, lengths));
        ASSERT_EQ(engine.SetAddedResistanceChoice(0), 1);
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        const THullRecord& hull = engine.WorkingHull();
        const double xg = engine.WorkingShip().lcbUsed;
        for (std::size_t w = 0; w < lengths.size(); ++w) {
            SCOPED_TRACE(lengths[w]);
            const TWaveRecord& wave = engine.WaveEnvironment().waves[w];
            const TWaveResult& r = engine.Results()[w];
            const std::complex<double> x3 = std::polar(r.motions[2].re, r.motions[2].im);
            const std::complex<double> x5 = std::polar(r.motions[4].re, r.motions[4].im);
            const double k = wave.waveNumber, omega = wave.circularFrequency;
            // |v|^2 = |M|^2 - 2 Re(conj(M) W) + |W|^2 for the body's motion M = X3 - xi X5 and
            // the wave's W = zeta e^(-kT*) e^(ik xi): the squares by the trapezoid rule, the
            // cross term, which carries the wave's phase, exactly over each strip with its
            // amplitude b conj(M) zeta e^(-kT*) linear across the strip (8-point Gauss-Legendre).
            const double dx = hull.spacing;
            std::vector<std::complex<double>> amplitude;
            double sum = 0.0;
            for (int i = hull.firstWetSection; i <= hull.lastWetSection; ++i) {
                const THydroSection& s = hull.sections[i];
                const double xi = xg - i * dx;
                const double b = r.sectionCoefficients[i].reals[kCoefHeaveDamping];
                const double decay = s.halfBreadth > 0.0 // 0 at the pointed ends
                                         ? std::exp(-k * s.area / (2.0 * s.halfBreadth))
                                         : 0.0;
                const std::complex<double> m = x3 - xi * x5;
                const double weight =
                    (i == hull.firstWetSection || i == hull.lastWetSection) ? 0.5 : 1.0;
                sum += weight * b * (std::norm(m) + std::pow(wave.amplitude * decay, 2));
                amplitude.push_back(b * std::conj(m) * wave.amplitude * decay);
            }
            std::complex<double> cross = 0.0;
            for (std::size_t j = 0; j + 1 < amplitude.size(); ++j) {
                const double xi0 = xg - (hull.firstWetSection + static_cast<int>(j)) * dx;
                for (int q = 0; q < 8; ++q) {
                    const double t = 0.5 * (1.0 + static_cast<double>(kGaussNodes8[q]));
                    const double w = 0.5 * static_cast<double>(kGaussWeights8[q]);
                    cross += w * ((1.0 - t) * amplitude[j] + t * amplitude[j + 1]) *
                             std::polar(1.0, k * (xi0 - t * dx));
                }
            }
            sum = omega * omega * (sum - 2.0 * cross.real());
            energy.push_back(sum * dx * kEnginePi / (wave.waveLength * omega));
            EXPECT_NEAR(r.addedResistance, energy.back(), 1e-9 * energy.back());
        }
    }
    const std::vector<double> gb2 = Sigmas(100.0, 0.0, lengths, 2);
    const double scale = kRho * kEngineGravity * kWigleyBreadth * kWigleyBreadth / kWigleyLength;
    const double largest = *std::max_element(energy.begin(), energy.end()) / scale;
    for (std::size_t w = 0; w < lengths.size(); ++w) {
        SCOPED_TRACE(lengths[w]);
        EXPECT_NEAR(gb2[w], energy[w] / scale, 0.05 * largest);
    }
}

// The mean added resistance in head seas (JONSWAP, Hs 4 m, Tp 10 s) of the Wigley hull at
// 10 kn and at Fn 0.3, from count waves between 0.02 rad/s and top, the sea integrated to top:
// the tables filled as Calculate Seakeeping Data fills them.
double MeanAddedResistance(double speed, int count, double top) {
    TTestProgress progress;
    TAnalysisEngine engine;
    EXPECT_TRUE(PrepareWigley(engine, speed / std::sqrt(kEngineGravity * kWigleyLength),
                              Range(0.02, top, count)));
    EXPECT_EQ(engine.CalculateRAOs(), 1);
    TEnvironmentData env;
    env.spectrum.significantHeight = 4.0;
    env.spectrum.modalPeriod = 10.0;
    env.spectrum.SetSpectrumType(kSpectrumJonswap);
    env.heading = kEnginePi;
    env.speed = speed;
    env.omegaMin = 0.02;
    env.omegaMax = top;
    for (int i = 0; i < count; ++i) {
        double we = 0.0, w = 0.0, a = 0.0, phase = 0.0, r = 0.0;
        EXPECT_EQ(engine.GetEncounterFrequency(i, &we), 1);
        EXPECT_EQ(engine.GetWaveFrequency(i, &w), 1);
        EXPECT_EQ(engine.GetMotionRAO(3, i, &a, &phase), 1);
        env.heaveRao.Append(we, a, phase, w);
        EXPECT_EQ(engine.GetMotionRAO(5, i, &a, &phase), 1);
        env.pitchRao.Append(we, a, phase, w);
        EXPECT_EQ(engine.GetAddedResistanceRAO(i, &r), 1);
        env.addedResistanceRao.Append(we, r, 0.0, w);
    }
    std::string report;
    env.ComputeResponseSpectra(&report, 0);
    return env.integratedValues[kMeanAddedResistance];
}

// The operator's resonance peak at speed is narrower (about 0.1 rad/s across at half its
// height at Fn 0.3) than the 0.19 rad/s between the default 21 waves. The 100 waves to 2 rad/s
// and to 6 rad/s resolve it and agree within 6 %; the default grid, taking the peak between
// its waves, within 6 % at 10 kn and within 25 % at Fn 0.3, where a straight line between the
// waves puts 60 % too much.
TEST(AddedResistanceRun, MeanInHeadSeasDoesNotDependOnTheFrequencyGrid) {
    const struct {
        double speed, coarse;
    } cases[] = {{10.0 * 0.5144444, 0.06}, {0.3 * std::sqrt(kEngineGravity * kWigleyLength), 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        const double fine = MeanAddedResistance(c.speed, 100, 2.0);
        ASSERT_GT(fine, 0.0);
        EXPECT_NEAR(MeanAddedResistance(c.speed, 21, 3.77), fine, c.coarse * fine);
        EXPECT_NEAR(MeanAddedResistance(c.speed, 100, 6.0), fine, 0.06 * fine);
    }
}

// Beam seas at rest push the ship along its course not at all: every method gives exactly 0,
// not the residue of cos of an approximate pi / 2, for the heading as the engine's constant
// and as exact pi / 2.
TEST(AddedResistanceRun, BeamSeasAtRestGiveNoResistance) {
    for (const double heading : {kEngineHalfPi, std::numbers::pi / 2.0, 90.0 * kEnginePi / 180.0}) {
        for (const TMethod& m : kMethods) {
            SCOPED_TRACE(m.name);
            SCOPED_TRACE(heading);
            TTestProgress progress;
            TAnalysisEngine engine;
            ASSERT_TRUE(PrepareScaledWigley(engine, kWigleyLength, 0.0, Range(0.3, 3.0, 12)));
            ASSERT_EQ(engine.SetWaveHeading(heading), 1);
            ASSERT_EQ(engine.SetAddedResistanceChoice(m.choice), 1);
            ASSERT_EQ(engine.CalculateRAOs(), 1);
            for (const TWaveResult& r : engine.Results()) {
                EXPECT_EQ(r.addedResistance, 0.0);
            }
        }
    }
}

} // namespace
