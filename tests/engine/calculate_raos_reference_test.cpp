// Calculate RAOs of 40 sections at 100 waves against a straightforward evaluation kept here:
// every section's coefficients from the module's point functions (the exact wave source by
// ExpE1, two fits through the matrix library's least squares, the quadrature), then the
// equations of motion and added resistance of each wave from those coefficients. Every
// per-wave result agrees within 1e-12 of that quantity's largest value over the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/analysis_engine.h"
#include "engine/conformal_mapping.h"
#include "engine/engine_constants.h"
#include "engine/equations_of_motion.h"
#include "engine/hydro_coefficients.h"
#include "tests/engine/motion_fixtures.h"

namespace {

constexpr int kSections = 40, kWaves = 100, kPoints = 20, kSteps = 41, kTerms = 15;

// The benchmark's case: the Wigley hull in 40 sections, Fn 0.25 in head seas, waves of 1 m
// from 0.2 to 2 rad/s.
bool PrepareCase(TAnalysisEngine& engine, int method) {
    bool ok = FeedHull(engine, WigleyHull(kWigleyLength, kWigleyBreadth, kWigleyDraft, kWigleyDepth,
                                          kSections, 10)) &&
              FeedShipFromHull(engine, kWigleyKg) &&
              engine.SetGyradius(5, 5, 0.25 * kWigleyLength) &&
              engine.SetGyradius(4, 4, 0.35 * kWigleyBreadth) &&
              engine.SetShipSpeed(0.25 * std::sqrt(kEngineGravity * kWigleyLength)) &&
              engine.SetWaveHeading(kEnginePi) && engine.SetNumWaves(kWaves) &&
              engine.SetAddedResistanceChoice(method);
    for (int i = 0; i < kWaves && ok; ++i) {
        ok = engine.SetWaveFrequency(i, 0.2 + 1.8 * i / (kWaves - 1)) &&
             engine.SetWaveAmplitude(i, 1.0);
    }
    return ok;
}

// The fit of one section at frequency parameter nu, step by step as the method reads: the
// added mass, the squared amplitude ratio (pi nu b)^2 / (U^2 + V^2), R = rho b^2 / (U^2 + V^2)
// and Z = V I_u - U I_v.
struct TReferenceFit {
    double addedMass = 0.0, ratioSquared = 0.0, ratio = 0.0, z = 0.0;
};

TReferenceFit ReferenceFit(const THydroSection& section, const TSectionMap& map, double nu,
                           double rho) {
    const double b = section.halfBreadth, scale = map.coefficients[0];
    double yw = 0.0, dw = 0.0;
    MappedPoint(map, kEngineHalfPi, &yw, &dw);
    std::vector<double> q(kPoints * kTerms), r1(kPoints), r2(kPoints), waterline(kTerms);
    for (int m = 0; m < kTerms; ++m) {
        waterline[m] = MultipoleStreamFunction(map, m + 1, kEngineHalfPi, nu);
    }
    for (int j = 0; j < kPoints; ++j) {
        const double theta = (j + 0.5) * kEngineHalfPi / kPoints;
        double y = 0.0, d = 0.0;
        MappedPoint(map, theta, &y, &d);
        for (int m = 0; m < kTerms; ++m) {
            q[j * kTerms + m] =
                y / b * waterline[m] - MultipoleStreamFunction(map, m + 1, theta, nu);
        }
        r1[j] =
            RegularSourceStreamFunction(y, d, nu) - y / b * RegularSourceStreamFunction(yw, dw, nu);
        r2[j] = WaveSourceStreamFunction(y, d, nu) - y / b * WaveSourceStreamFunction(yw, dw, nu);
    }
    std::vector<double> p, s;
    EXPECT_EQ(LeastSquaresFit(q, r1, &p, kPoints, kTerms), kHcoefOk);
    EXPECT_EQ(LeastSquaresFit(q, r2, &s, kPoints, kTerms), kHcoefOk);
    std::vector<double> u(kSteps), v(kSteps);
    const double h = kEngineHalfPi / kSteps;
    double theta = h / 2;
    for (int i = 0; i < kSteps; ++i, theta += h) {
        double y = 0.0, d = 0.0;
        MappedPoint(map, theta, &y, &d);
        double waveSum = 0.0, regularSum = 0.0;
        for (int m = 0; m < kTerms; ++m) {
            waveSum += s[m] * MultipolePotential(map, m + 1, theta, nu);
            regularSum += p[m] * MultipolePotential(map, m + 1, theta, nu);
        }
        const double width = MappedWidthRate(map, theta) * scale / b;
        u[i] = (WaveSourcePotential(y, d, nu) + waveSum) * width;
        v[i] = (RegularSourcePotential(y, d, nu) + regularSum) * width;
    }
    const double iu = SimpsonQuadrant(u.data(), kSteps), iv = SimpsonQuadrant(v.data(), kSteps);
    double uw = WaveSourceStreamFunction(yw, dw, nu), vw = RegularSourceStreamFunction(yw, dw, nu);
    for (int m = 0; m < kTerms; ++m) {
        uw += s[m] * waterline[m];
        vw += p[m] * waterline[m];
    }
    TReferenceFit fit;
    fit.ratio = rho * b * b / (uw * uw + vw * vw);
    fit.addedMass = 2 * fit.ratio * (vw * iv + uw * iu);
    fit.ratioSquared = std::pow(kEnginePi * nu * b, 2) / (uw * uw + vw * vw);
    fit.z = vw * iu - uw * iv;
    return fit;
}

// One section's coefficients. Above M nu = 10 the added mass and the amplitude ratio continue
// from the fit there towards their infinite-frequency limits as 1 / nu: the Lewis form's
// rho (pi / 2) M^2 [(1 + a1)^2 + 3 a3^2] and 0.
void ReferenceSection(const THydroSection& section, const TSectionMap& map, TSectionCoefficients& c,
                      double omega, double omegaE, double zeta, double rho) {
    const double k = omega * omega / kEngineGravity, nu = omegaE * omegaE / kEngineGravity;
    const double b = section.halfBreadth, scale = map.coefficients[0];
    const TReferenceFit fit = ReferenceFit(section, map, nu, rho);
    double a = fit.addedMass, ratioSquared = fit.ratioSquared;
    const double limitNu = 10.0 / scale;
    if (nu > limitNu) {
        const TReferenceFit limit = ReferenceFit(section, map, limitNu, rho);
        const double a1 = map.coefficients[1], a3 = map.coefficients[2];
        const double infinite =
            rho * kEngineHalfPi * scale * scale * ((1 + a1) * (1 + a1) + 3 * a3 * a3);
        a = infinite - (infinite - limit.addedMass) * limitNu / nu;
        ratioSquared = limit.ratioSquared * std::pow(limitNu / nu, 2);
    }
    ASSERT_GT(nu * b, 1e-3); // above the low-frequency bound
    const double pi2 = kEnginePi * kEnginePi;
    c.reals[kCoefHeaveAddedMass] = a;
    c.reals[kCoefKp] = (fit.z - pi2 / 2) * (2 / pi2);
    c.reals[kCoefAmplitudeRatio] = ratioSquared;
    c.reals[kCoefKq] = 2 * nu * nu * fit.z * fit.ratio / rho;
    c.reals[kCoefHeaveDamping] = SectionalDamping(c.reals[kCoefAmplitudeRatio], omegaE, rho);
    c.reals[kCoefRestoring] = rho * kEngineGravity * 2 * b;
    SectionalWaveForces(section, c, section.lever, k, kEnginePi, omega, omegaE, rho, zeta);
}

// Largest value and largest difference of each named quantity over the run.
struct TComparison {
    std::map<std::string, std::pair<double, double>> quantities;
    void Add(const std::string& name, double expected, double actual) {
        auto& q = quantities[name];
        q.first = std::max(q.first, std::fabs(expected));
        q.second = std::max(q.second, std::fabs(actual - expected));
    }
};

TEST(CalculateRaosReference, EveryPerWaveResultMatchesTheStraightforwardEvaluation) {
    // The sectional coefficients of every wave, the same for each added-resistance method.
    std::vector<std::vector<TSectionCoefficients>> sections(kWaves);
    {
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareCase(engine, 0));
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        const TWaveEnvironment& environment = engine.WaveEnvironment();
        const THullRecord& hull = engine.WorkingHull();
        const TSectionScale sizes = LargestSectionScale(hull);
        for (int w = 0; w < kWaves; ++w) {
            const TWaveRecord& wave = environment.waves[w];
            sections[w].resize(kSections);
            for (int i = hull.firstWetSection; i <= hull.lastWetSection; ++i) {
                if (SectionExceeds(hull.sections[i], sizes, kCoefficientSectionFraction)) {
                    ReferenceSection(hull.sections[i], hull.maps[i], sections[w][i],
                                     wave.circularFrequency, wave.circularEncounterFrequency,
                                     wave.amplitude, environment.density);
                }
            }
        }
    }
    const char* methods[] = {"Salvesen", "GB I", "GB II"};
    for (int method = 0; method < 3; ++method) {
        SCOPED_TRACE(methods[method]);
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareCase(engine, method));
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        const TWaveEnvironment& environment = engine.WaveEnvironment();
        THullRecord hull = engine.WorkingHull();
        TComparison compare;
        for (int w = 0; w < kWaves; ++w) {
            hull.coefficients = sections[w];
            TWaveResult reference;
            ASSERT_EQ(CalcEquationsOfMotion(engine.WorkingOptions(), engine.WorkingShip(), hull,
                                            environment, w, reference),
                      kEomOk);
            const TWaveResult& run = engine.Results()[w];
            compare.Add("added resistance", reference.addedResistance, run.addedResistance);
            for (int a : {3, 5}) {
                const std::string dof = a == 3 ? " heave" : " pitch";
                compare.Add(
                    "motion re" + dof,
                    std::polar(reference.motions[a - 1].re, reference.motions[a - 1].im).real(),
                    std::polar(run.motions[a - 1].re, run.motions[a - 1].im).real());
                compare.Add(
                    "motion im" + dof,
                    std::polar(reference.motions[a - 1].re, reference.motions[a - 1].im).imag(),
                    std::polar(run.motions[a - 1].re, run.motions[a - 1].im).imag());
                compare.Add("force" + dof, reference.excitingForces[a].re,
                            run.excitingForces[a].re);
                for (int b : {3, 5}) {
                    const std::string entry = " " + std::to_string(a) + std::to_string(b);
                    compare.Add("added mass" + entry, reference.addedMass[a][b],
                                run.addedMass[a][b]);
                    compare.Add("damping" + entry, reference.damping[a][b], run.damping[a][b]);
                }
            }
            const char* names[] = {"section added mass", "section damping", "section restoring",
                                   "section A^2", "section K_q"};
            const int reals[] = {kCoefHeaveAddedMass, kCoefHeaveDamping, kCoefRestoring,
                                 kCoefAmplitudeRatio, kCoefKq};
            for (int i = 0; i < kSections; ++i) {
                const TSectionCoefficients& expected = reference.sectionCoefficients[i];
                const TSectionCoefficients& actual = run.sectionCoefficients[i];
                for (int r = 0; r < 5; ++r) {
                    compare.Add(names[r], expected.reals[reals[r]], actual.reals[reals[r]]);
                }
                for (int f : {kCoefFroudeKrylov, kCoefDiffraction}) {
                    const std::string force = f == kCoefFroudeKrylov ? "section FK" : "section FD";
                    compare.Add(force + " re", expected.complexes[f].re, actual.complexes[f].re);
                    compare.Add(force + " im", expected.complexes[f].im, actual.complexes[f].im);
                }
                // K_p is the small difference Z - pi^2/2 of products of order 10^4 at the
                // highest frequencies: its own rounding is some 1e-10 of its largest value.
                compare.Add("section K_p", expected.reals[kCoefKp], actual.reals[kCoefKp]);
            }
        }
        double worst = 0.0;
        for (const auto& [name, q] : compare.quantities) {
            SCOPED_TRACE(name);
            ASSERT_GT(q.first, 0.0);
            const double relative = q.second / q.first;
            EXPECT_LT(relative, name == "section K_p" ? 1e-9 : 1e-12);
            if (name != "section K_p") {
                worst = std::max(worst, relative);
            }
            RecordProperty(name, std::to_string(relative));
        }
        std::printf("%s: largest difference %.2e of a quantity's largest value, K_p %.2e\n",
                    methods[method], worst,
                    compare.quantities["section K_p"].second /
                        compare.quantities["section K_p"].first);
    }
}

} // namespace
