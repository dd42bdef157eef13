// Calculate RAOs through the engine object on the Wigley hull: long-wave limits, the heave
// resonance, added resistance of the three methods, Escape, waves without encounter frequency,
// a ship without stability, and the per-wave result accessors.
#include "engine/analysis_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/engine_modules.h"
#include "engine/engine_status.h"
#include "engine/engine_texts.h"
#include "tests/engine/motion_fixtures.h"

namespace {

struct FroudeCase {
    const char* name;
    double fn;
};
const FroudeCase kFroudeCases[] = {{"Fn 0.2", 0.2}, {"Fn 0.3", 0.3}};

// A ship that follows a long wave heaves with the wave and pitches with its slope: the static
// solution of C x = F for a wave ζa e^(ikξ) is heave ζa and pitch k ζa, a quarter period
// behind the elevation at G (the phases the non-linear driver starts from).
TEST(CalculateRAOs, HeaveAndPitchFollowLongWaves) {
    for (const FroudeCase& c : kFroudeCases) {
        SCOPED_TRACE(c.name);
        TTestProgress progress;
        TAnalysisEngine engine;
        // 20 waves from lambda/L = 20 down to 0.5.
        ASSERT_TRUE(PrepareWigley(engine, c.fn, WaveLengthSweep(20.0, 0.5, 20)));
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        EXPECT_EQ(engine.GetEngineStatus(), kEngineOk);
        double heave = 0.0, heavePhase = 0.0, pitch = 0.0, pitchPhase = 0.0;
        ASSERT_EQ(engine.GetMotionRAO(3, 0, &heave, &heavePhase), 1);
        ASSERT_EQ(engine.GetMotionRAO(5, 0, &pitch, &pitchPhase), 1);
        EXPECT_NEAR(heave, 1.0, 0.02);
        EXPECT_NEAR(pitch, 1.0, 0.02);
        EXPECT_NEAR(heavePhase, 0.0, 0.05);
        EXPECT_NEAR(pitchPhase, -kEngineHalfPi, 0.05);
        // And they approach the limit as the waves lengthen.
        double heave2 = 0.0, pitch2 = 0.0, unused = 0.0;
        ASSERT_EQ(engine.GetMotionRAO(3, 4, &heave2, &unused), 1);
        ASSERT_EQ(engine.GetMotionRAO(5, 4, &pitch2, &unused), 1);
        EXPECT_LT(std::fabs(pitch - 1.0), std::fabs(pitch2 - 1.0));
        EXPECT_LE(std::fabs(heave - 1.0), std::fabs(heave2 - 1.0) + 1e-3);
    }
}

// In an oblique long wave the hull meets crests lambda / |cos mu| apart along its length: it
// still heaves with the wave, and pitches with the slope along the hull, |cos mu| k zeta.
// The strip force (version 1) and the sectional forces (version 3, pressure over the contour)
// both reach that limit at every heading, at rest and at speed.
TEST(CalculateRAOs, ObliqueLongWavesPitchTheHullWithTheSlopeAlongIt) {
    const double degrees[] = {180.0, 150.0, 135.0, 120.0};
    for (double fn : {0.0, 0.3}) {
        for (int choice : {0, 2}) {
            for (double deg : degrees) {
                SCOPED_TRACE(testing::Message() << "Fn " << fn << ", version " << choice + 1
                                                << ", " << deg << " deg");
                const double mu = deg * kEnginePi / 180.0;
                TTestProgress progress;
                TAnalysisEngine engine;
                ASSERT_TRUE(PrepareWigley(engine, fn,
                                          {FrequencyOfWaveLength(40.0 * kWigleyLength),
                                           FrequencyOfWaveLength(20.0 * kWigleyLength)}));
                ASSERT_EQ(engine.SetWaveHeading(mu), 1);
                ASSERT_EQ(engine.SetWaveForceChoice(choice), 1);
                ASSERT_EQ(engine.CalculateRAOs(), 1);
                double heave = 0.0, pitch = 0.0, phase = 0.0, heave2 = 0.0, pitch2 = 0.0;
                ASSERT_EQ(engine.GetMotionRAO(3, 0, &heave, &phase), 1);
                ASSERT_EQ(engine.GetMotionRAO(5, 0, &pitch, &phase), 1);
                ASSERT_EQ(engine.GetMotionRAO(3, 1, &heave2, &phase), 1);
                ASSERT_EQ(engine.GetMotionRAO(5, 1, &pitch2, &phase), 1);
                const double slope = std::fabs(std::cos(mu));
                EXPECT_NEAR(heave, 1.0, 0.02);
                EXPECT_NEAR(pitch, slope, 0.02);
                if (fn == 0.0) { // at speed the encounter terms keep a small offset
                    EXPECT_LT(std::fabs(pitch - slope), std::fabs(pitch2 - slope));
                    EXPECT_LE(std::fabs(heave - 1.0), std::fabs(heave2 - 1.0) + 1e-4);
                }
            }
        }
    }
}

// At rest the fore-and-aft symmetric hull, G at its middle, meets a wave from mu as its mirror
// image meets one from 180 deg - mu: heave and the heave force are the same, pitch and the
// pitch moment the same in size and half a period apart. Away from the long-wave limit the
// heading matters too: at 135 deg the crests lie 1.41 wave lengths apart along the hull, so the
// hull heaves closer to the wave than in head seas of the same length. In beam seas every
// section meets the wave in phase, so the wave exerts no pitch moment about the middle.
TEST(CalculateRAOs, HeadingChangesHeaveAndPitchAtRest) {
    const std::vector<double> omegas = {0.39, 0.58, 0.77};
    struct Response {
        std::complex<double> heave[3], pitch[3], force[3], moment[3];
    };
    const auto solve = [&omegas](double degrees, Response* r) {
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareWigley(engine, 0.0, omegas));
        ASSERT_EQ(engine.SetWaveHeading(degrees * kEnginePi / 180.0), 1);
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        const auto polar = [](double amplitude, double phase) {
            return std::polar(amplitude, phase);
        };
        for (int i = 0; i < 3; ++i) {
            double a = 0.0, phase = 0.0;
            ASSERT_EQ(engine.GetMotionRAO(3, i, &a, &phase), 1);
            r->heave[i] = polar(a, phase);
            ASSERT_EQ(engine.GetMotionRAO(5, i, &a, &phase), 1);
            r->pitch[i] = polar(a, phase);
            ASSERT_EQ(engine.GetExcitingForce(3, i, &a, &phase), 1);
            r->force[i] = polar(a, phase);
            ASSERT_EQ(engine.GetExcitingForce(5, i, &a, &phase), 1);
            r->moment[i] = polar(a, phase);
        }
    };
    Response head, following, bow, quarter, beam;
    ASSERT_NO_FATAL_FAILURE(solve(180.0, &head));
    ASSERT_NO_FATAL_FAILURE(solve(0.0, &following));
    ASSERT_NO_FATAL_FAILURE(solve(135.0, &bow));
    ASSERT_NO_FATAL_FAILURE(solve(45.0, &quarter));
    ASSERT_NO_FATAL_FAILURE(solve(90.0, &beam));
    const struct {
        const char* name;
        const Response& wave;
        const Response& mirror;
    } pairs[] = {{"180 and 0 deg", head, following}, {"135 and 45 deg", bow, quarter}};
    for (const auto& p : pairs) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << p.name << ", omega " << omegas[i]);
            const auto expectMirror = [](std::complex<double> a, std::complex<double> b,
                                         double sign) {
                EXPECT_LT(std::abs(a - sign * b), 1e-6 * std::abs(a))
                    << a << ", mirrored " << sign * b;
            };
            expectMirror(p.wave.heave[i], p.mirror.heave[i], 1.0);
            expectMirror(p.wave.force[i], p.mirror.force[i], 1.0);
            expectMirror(p.wave.pitch[i], p.mirror.pitch[i], -1.0);
            expectMirror(p.wave.moment[i], p.mirror.moment[i], -1.0);
        }
    }
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(omegas[i]);
        EXPECT_GT(std::abs(bow.heave[i]), std::abs(head.heave[i]) + 0.02);
        EXPECT_GT(std::abs(bow.force[i]), std::abs(head.force[i]));
        EXPECT_LT(std::abs(beam.moment[i]), 1e-6 * std::abs(head.moment[i]));
    }
}

// The undamped heave natural frequency solves C33 = (M + A33(ωe)) ωe², with the code's own
// C33, mass ρ∇ and frequency-dependent A33. At resonance the heave response lags its exciting
// force by a quarter period, and the response per unit exciting force peaks there; the
// coupling with pitch at speed shifts both by a few per cent, hence the tolerances.
TEST(CalculateRAOs, HeaveResonanceLiesAtTheUndampedNaturalFrequency) {
    for (const FroudeCase& c : kFroudeCases) {
        SCOPED_TRACE(c.name);
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareWigley(engine, c.fn, FrequencySweep(0.2, 1.2, 40)));
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        double volume = 0.0, density = 0.0;
        ASSERT_EQ(engine.GetVesselDisplacement(&volume), 1);
        ASSERT_EQ(engine.GetWaterDensity(&density), 1);
        const double mass = density * volume;

        std::vector<double> we, detuning, lag, magnification;
        for (int i = 0; i < 40; ++i) {
            double w = 0.0, a33 = 0.0, c33 = 0.0, re = 0.0, im = 0.0, f = 0.0, fPhase = 0.0;
            ASSERT_EQ(engine.GetEncounterFrequency(i, &w), 1);
            ASSERT_EQ(engine.GetAddedMass(3, 3, i, &a33), 1);
            ASSERT_EQ(engine.GetRestoring(3, 3, i, &c33), 1);
            ASSERT_EQ(engine.GetMotionReal(3, i, &re), 1);
            ASSERT_EQ(engine.GetMotionImaginary(3, i, &im), 1);
            ASSERT_EQ(engine.GetExcitingForce(3, i, &f, &fPhase), 1);
            const std::complex<double> response =
                std::complex<double>(re, im) / std::polar(f, fPhase);
            we.push_back(w);
            detuning.push_back(c33 - (mass + a33) * w * w);
            lag.push_back(std::arg(response));
            magnification.push_back(std::abs(response) * c33);
        }
        // First sign change of the detuning and first quarter-period lag, interpolated.
        const auto crossing = [&we](const std::vector<double>& v, double level) {
            for (std::size_t i = 1; i < v.size(); ++i) {
                if ((v[i - 1] - level) * (v[i] - level) <= 0.0) {
                    return we[i - 1] + (we[i] - we[i - 1]) * (v[i - 1] - level) / (v[i - 1] - v[i]);
                }
            }
            return -1.0;
        };
        const double natural = crossing(detuning, 0.0);
        const double quadrature = crossing(lag, -kEngineHalfPi);
        ASSERT_GT(natural, 0.0);
        EXPECT_NEAR(quadrature, natural, 0.05 * natural);
        const std::size_t peak = static_cast<std::size_t>(
            std::max_element(magnification.begin(), magnification.end()) - magnification.begin());
        EXPECT_NEAR(we[peak], natural, 0.10 * natural);
        // Strip theory puts the Wigley heave resonance near ωe sqrt(L/g) = 4.
        EXPECT_NEAR(natural * std::sqrt(kWigleyLength / kEngineGravity), 4.0, 0.8);
    }
}

// Added resistance coefficient R / (ρ g ζa² B² / L) against λ/L. Published Wigley hull
// experiments and strip-theory results (e.g. Journée 1992, Delft report 909, Wigley I at
// Fn 0.2 and 0.3) peak at values of order 2 to 10 near λ/L = 1 to 1.3; the test asks for the
// right sign, place and order of magnitude, not for the published curve (the physics of each
// method is tested in added_resistance_run_test.cpp).
TEST(CalculateRAOs, AddedResistanceOfTheThreeMethodsHasTheExpectedOrder) {
    const struct {
        const char* name;
        int choice;
    } methods[] = {
        {"Salvesen", 0}, {"Gerritsma and Beukelman I", 1}, {"Gerritsma and Beukelman II", 2}};
    const std::vector<double> omegas = WaveLengthSweep(20.0, 0.3, 40);
    for (const FroudeCase& c : kFroudeCases) {
        for (const auto& method : methods) {
            SCOPED_TRACE(std::string(c.name) + ", " + method.name);
            TTestProgress progress;
            TAnalysisEngine engine;
            ASSERT_TRUE(PrepareWigley(engine, c.fn, omegas));
            ASSERT_EQ(engine.SetAddedResistanceChoice(method.choice), 1);
            ASSERT_EQ(engine.CalculateRAOs(), 1);
            const double scale =
                1025.0 * kEngineGravity * kWigleyBreadth * kWigleyBreadth / kWigleyLength;
            double peak = 0.0, peakLength = 0.0, longest = 0.0;
            for (int i = 0; i < 40; ++i) {
                double r = -1.0, rao = -1.0, lambda = 0.0;
                ASSERT_EQ(engine.GetAddedResistance(i, &r), 1);
                ASSERT_EQ(engine.GetAddedResistanceRAO(i, &rao), 1);
                ASSERT_EQ(engine.GetWaveLength(i, &lambda), 1);
                ASSERT_TRUE(std::isfinite(r));
                EXPECT_GE(r, 0.0);
                EXPECT_DOUBLE_EQ(rao, r); // amplitude 1 m
                const double sigma = r / scale;
                if (i == 0) {
                    longest = sigma;
                }
                if (sigma > peak) {
                    peak = sigma;
                    peakLength = lambda / kWigleyLength;
                }
            }
            EXPECT_GT(peak, 1.0);
            EXPECT_LT(peak, 100.0);
            EXPECT_GT(peakLength, 0.8);
            EXPECT_LT(peakLength, 1.6);
            EXPECT_LT(longest, 0.05 * peak); // a ship riding long waves radiates nothing
        }
    }
}

// The wave-force versions in head seas: version 2 sums the sectional Froude-Krylov and
// diffraction forces with their speed terms, the same strip forces as version 1; version 3
// takes the Froude-Krylov force from the pressure over the contour in place of the
// mean-draft attenuation, a few per cent apart on the Wigley sections, and like the others
// tends to the hydrostatic force zeta C33 in long waves.
TEST(CalculateRAOs, WaveForceVersionsAgreeInHeadSeas) {
    std::vector<double> omegas = WaveLengthSweep(20.0, 0.6, 11);
    omegas.insert(omegas.begin(), FrequencyOfWaveLength(200.0 * kWigleyLength));
    double forces[3][12][2][2]; // version, wave, heave or pitch, amplitude or phase
    double c33 = 0.0;
    for (int version = 0; version < 3; ++version) {
        SCOPED_TRACE(version + 1);
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareWigley(engine, 0.2, omegas));
        ASSERT_EQ(engine.SetWaveForceChoice(version), 1);
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        ASSERT_EQ(engine.GetRestoring(3, 3, 0, &c33), 1);
        for (int i = 0; i < 12; ++i) {
            for (int dof : {0, 1}) {
                ASSERT_EQ(engine.GetExcitingForce(dof == 0 ? 3 : 5, i, &forces[version][i][dof][0],
                                                  &forces[version][i][dof][1]),
                          1);
            }
        }
    }
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        for (int dof : {0, 1}) {
            const double size = forces[0][i][dof][0];
            const std::complex<double> v1 = std::polar(size, forces[0][i][dof][1]);
            const std::complex<double> v2 = std::polar(forces[1][i][dof][0], forces[1][i][dof][1]);
            const std::complex<double> v3 = std::polar(forces[2][i][dof][0], forces[2][i][dof][1]);
            EXPECT_LT(std::abs(v2 - v1), 1e-9 * size);
            EXPECT_LT(std::abs(v3 - v1), 0.05 * size);
            EXPECT_GT(std::abs(v3 - v1), 0.0);
        }
    }
    for (int version = 0; version < 3; ++version) {
        EXPECT_NEAR(forces[version][0][0][0], c33, 0.01 * c33); // lambda = 200 L, 1 m amplitude
    }
}

TEST(CalculateRAOs, EscapeEndsTheRunWithStatus159) {
    TTestProgress progress;
    progress.abortAfterTexts = 6; // two step messages, then the driver polls before each wave
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, FrequencySweep(0.3, 1.2, 20)));
    EXPECT_EQ(engine.CalculateRAOs(), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kEngineCancelled);
    std::string text;
    engine.GetEngineStatusText(&text);
    EXPECT_EQ(text, "Corvalind cancelled by user.\t");
    EXPECT_EQ(progress.starts, 1);
    EXPECT_EQ(progress.ends, 1);
    EXPECT_EQ(progress.steps, 22);
    ASSERT_EQ(progress.texts.size(), 6u);
    EXPECT_EQ(progress.texts.back(), "Calculating motions for wave 4 of 20");
    // Waves 1..4 were solved, the others never reached.
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const double heave = engine.Results()[i].motions[2].re;
        if (i < 4) {
            EXPECT_GT(heave, 0.0);
        } else {
            EXPECT_EQ(heave, 0.0);
        }
    }
}

TEST(CalculateRAOs, ReportsProgressAndOneTraceLinePerWave) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.5, 0.8}));
    SetEngineWaveTrace(true);
    testing::internal::CaptureStdout();
    const int calculated = engine.CalculateRAOs();
    const std::string trace = testing::internal::GetCapturedStdout();
    ResetEngineModules();
    ASSERT_EQ(calculated, 1);
    EXPECT_EQ(trace,
              "** Wave   1 of   2: Hydrodynamic coefficients **\n"
              "** Wave   2 of   2: Hydrodynamic coefficients **\n");
    EXPECT_EQ(progress.title, "Calculating motions (and loads)...");
    EXPECT_EQ(progress.message, "Calculating hydrostatics...");
    EXPECT_EQ(progress.steps, 4);
    EXPECT_EQ(progress.texts, (std::vector<std::string>{"Calculating still water bending moment...",
                                                        "Calculating conformal mappings...",
                                                        "Calculating motions for wave 1 of 2",
                                                        "Calculating motions for wave 2 of 2"}));
    EXPECT_EQ(progress.advanced, 5);
    EXPECT_EQ(progress.ends, 1);

    // The reset switches the trace off: the standard output stays silent.
    EXPECT_FALSE(EngineWaveTrace());
    testing::internal::CaptureStdout();
    ASSERT_EQ(engine.CalculateRAOs(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// In following seas at speed the encounter frequency ω - ω²U/g falls to zero at ω = g/U and
// is negative beyond, for the waves the ship overtakes: those are solved like the others, with
// the sectional coefficients of |ωe| (the damping positive).
TEST(CalculateRAOs, WavesTheShipOvertakesAreSolved) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.3, {0.4, 0.7, 1.2, 1.6}));
    ASSERT_EQ(engine.SetWaveHeading(0.0), 1); // U = 9.4 m/s: ωe = 0 at 1.04 rad/s
    ASSERT_EQ(engine.CalculateRAOs(), 1);
    EXPECT_EQ(engine.GetEngineStatus(), kEngineOk);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        double we = 0.0;
        ASSERT_EQ(engine.GetEncounterFrequency(i, &we), 1);
        if (i >= 2) {
            ASSERT_LT(we, 0.0);
        }
        double amplitude = -7.0, phase = -7.0, resistance = -7.0, d = -7.0;
        EXPECT_EQ(engine.IsWaveAvailable(i), 1);
        ASSERT_EQ(engine.GetMotionRAO(3, i, &amplitude, &phase), 1);
        EXPECT_TRUE(std::isfinite(amplitude));
        EXPECT_GT(amplitude, 0.0);
        ASSERT_EQ(engine.GetMotionRAO(5, i, &amplitude, &phase), 1);
        EXPECT_TRUE(std::isfinite(amplitude));
        ASSERT_EQ(engine.GetAddedResistance(i, &resistance), 1);
        EXPECT_TRUE(std::isfinite(resistance));
        ASSERT_EQ(engine.GetSectionDamping(10, 3, i, &d), 1);
        EXPECT_GT(d, 0.0);
    }
}

// A wave whose amplitude was never set (SetNumWaves clears it) has no motions and a zero slope:
// every value reported per unit amplitude or slope would be 0/0 or x/0. Those accessors answer
// 155 and leave their outputs; the wave's own added resistance (0 N) and the wave that has an
// amplitude are reported as usual.
TEST(CalculateRAOs, WaveWithoutAmplitudeHasNoPerUnitValues) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.5, 0.7}));
    ASSERT_EQ(engine.SetNumWaves(2), 1);
    ASSERT_EQ(engine.SetWaveFrequency(0, 0.5), 1);
    ASSERT_EQ(engine.SetWaveAmplitude(0, 1.0), 1);
    ASSERT_EQ(engine.SetWaveFrequency(1, 0.7), 1);
    engine.SetWaveHeading(2.0); // a roll response
    ASSERT_EQ(engine.CalculateRAOs(), 1);

    struct Case {
        const char* name;
        int (*read)(TAnalysisEngine&, int wave, double* a, double* b);
    };
    const Case cases[] = {
        {"heave real",
         [](TAnalysisEngine& e, int i, double* a, double*) { return e.GetMotionReal(3, i, a); }},
        {"pitch imaginary", [](TAnalysisEngine& e, int i, double* a,
                               double*) { return e.GetMotionImaginary(5, i, a); }},
        {"heave RAO", [](TAnalysisEngine& e, int i, double* a,
                         double* b) { return e.GetMotionRAO(3, i, a, b); }},
        {"roll RAO", [](TAnalysisEngine& e, int i, double* a,
                        double* b) { return e.GetMotionRAO(4, i, a, b); }},
        {"pitch RAO", [](TAnalysisEngine& e, int i, double* a,
                         double* b) { return e.GetMotionRAO(5, i, a, b); }},
        {"exciting force", [](TAnalysisEngine& e, int i, double* a,
                              double* b) { return e.GetExcitingForce(3, i, a, b); }},
        {"added resistance RAO", [](TAnalysisEngine& e, int i, double* a,
                                    double*) { return e.GetAddedResistanceRAO(i, a); }},
        {"Froude-Krylov force",
         [](TAnalysisEngine& e, int i, double* a, double* b) {
             return e.GetSectionFroudeKrylovForce(10, 3, i, a, b);
         }},
        {"diffraction force",
         [](TAnalysisEngine& e, int i, double* a, double* b) {
             return e.GetSectionDiffractionForce(10, 3, i, a, b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double a = -7.0, b = -7.0;
        ASSERT_EQ(c.read(engine, 0, &a, &b), 1);
        EXPECT_TRUE(std::isfinite(a));
        a = b = -7.0;
        EXPECT_EQ(c.read(engine, 1, &a, &b), 0);
        EXPECT_EQ(engine.GetEngineStatus(), kTypeZeroWave);
        EXPECT_EQ(a, -7.0);
        EXPECT_EQ(b, -7.0);
    }
    double resistance = -7.0;
    ASSERT_EQ(engine.GetAddedResistance(1, &resistance), 1);
    EXPECT_EQ(resistance, 0.0);
}

// G above the metacentre: no roll natural frequency. Heave, pitch and added resistance do not
// depend on it: the run succeeds with a status that says roll was not computed, and only the
// roll accessors answer 198.
TEST(CalculateRAOs, ShipWithoutStabilityHasEverythingButRoll) {
    for (double heading : {kEnginePi, kEngineHalfPi}) {
        SCOPED_TRACE(heading);
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.4, 0.8}, 8.0));
        engine.SetWaveHeading(heading);
        EXPECT_EQ(engine.CalculateRAOs(), 1);
        EXPECT_EQ(engine.GetEngineStatus(), kNlinRollNotComputed);
        EXPECT_LT(engine.WorkingHull().gmT, 0.0);
        std::string text;
        engine.GetEngineStatusText(&text);
        EXPECT_NE(text.find("roll was not computed"), std::string::npos);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            double roll = -1.0, phase = -1.0, heave = -1.0, pitch = -1.0, resistance = -1.0;
            EXPECT_EQ(engine.GetMotionRAO(4, i, &roll, &phase), 0);
            EXPECT_EQ(engine.GetEngineStatus(), kNlinRollModelFailed);
            EXPECT_EQ(roll, -1.0);
            EXPECT_EQ(engine.GetMotionReal(4, i, &roll), 0);
            EXPECT_EQ(engine.GetEngineStatus(), kNlinRollModelFailed);
            ASSERT_EQ(engine.GetMotionRAO(3, i, &heave, &phase), 1);
            EXPECT_GT(heave, 0.0);
            ASSERT_EQ(engine.GetMotionRAO(5, i, &pitch, &phase), 1);
            EXPECT_GT(pitch, 0.0);
            ASSERT_EQ(engine.GetAddedResistance(i, &resistance), 1);
            EXPECT_TRUE(std::isfinite(resistance));
        }
    }
}

// The input operations never set the number of wave positions, so a non-linear type from a
// data file meets P = 0: refused before anything is computed.
TEST(CalculateRAOs, NonLinearTypeWithoutWavePositionsIsRefused) {
    for (int code : {1, 2}) {
        SCOPED_TRACE(code);
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.5}));
        ASSERT_EQ(engine.SetNonLinearChoice(code), 1);
        EXPECT_EQ(engine.CalculateRAOs(), 0);
        EXPECT_EQ(engine.GetEngineStatus(), kReadWavePositions);
        std::string text;
        engine.GetEngineStatusText(&text);
        EXPECT_EQ(text, "OD_READ: Illegal number of wave positions\t");
        EXPECT_EQ(progress.starts, 0);
        EXPECT_EQ(engine.WorkingHull().volume, 0.0);
        EXPECT_EQ(engine.Results()[0].motions[2].re, 0.0);
        EXPECT_EQ(engine.Results()[0].motions[3].re, 0.0);
    }
}

class CalculatedWigley : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.4, 0.6, 0.8}));
        ASSERT_EQ(engine.SetWaveAmplitude(1, 0.5), 1);
        ASSERT_EQ(engine.CalculateRAOs(), 1);
    }
    TTestProgress progress;
    TAnalysisEngine engine;
};

TEST_F(CalculatedWigley, BadIndicesLeaveTheOutputs) {
    double value = -3.0, other = -3.0;
    const struct {
        const char* name;
        int result;
        int status;
    } cases[] = {
        {"wave", engine.GetAddedResistance(3, &value), kReadBadWaveIndex},
        {"negative wave", engine.GetMotionRAO(3, -1, &value, &other), kReadBadWaveIndex},
        {"section", engine.GetSectionAddedMass(21, 3, 0, &value), kReadBadSectionIndex},
        {"load section", engine.GetSectionWaveLoad(-1, 3, 0, &value, &other), kReadBadSectionIndex},
        {"matrix dof", engine.GetDamping(0, 3, 0, &value), kReadUnknownDof},
        {"force dof", engine.GetExcitingForce(7, 0, &value, &other), kReadUnknownDof},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, 0);
    }
    EXPECT_EQ(value, -3.0);
    EXPECT_EQ(other, -3.0);
    engine.GetAddedResistance(3, &value);
    EXPECT_EQ(engine.GetEngineStatus(), kReadBadWaveIndex);
    engine.GetSectionAddedMass(21, 3, 0, &value);
    EXPECT_EQ(engine.GetEngineStatus(), kReadBadSectionIndex);
    engine.GetDamping(0, 3, 0, &value);
    EXPECT_EQ(engine.GetEngineStatus(), kReadUnknownDof);
}

TEST_F(CalculatedWigley, KindsOtherThanTheHandledOnesGive157AndZeros) {
    double a = -3.0, b = -3.0;
    EXPECT_EQ(engine.GetMotionRAO(6, 0, &a, &b), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kReadUnknownDof);
    EXPECT_EQ(b, 0.0); // the phase of a zero motion
    EXPECT_EQ(engine.GetMotionReal(2, 0, &a), 0);
    EXPECT_EQ(a, 0.0);
    a = b = -3.0;
    EXPECT_EQ(engine.GetSectionWaveLoad(5, 4, 0, &a, &b), 0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    a = b = -3.0;
    EXPECT_EQ(engine.GetSectionFroudeKrylovForce(5, 5, 0, &a, &b), 0);
    EXPECT_EQ(a, 0.0);
    a = -3.0;
    EXPECT_EQ(engine.GetSectionRestoring(5, 4, 0, &a), 0);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(engine.GetEngineStatus(), kReadUnknownDof);
}

// The motions are linear in the wave amplitude: per unit amplitude they do not depend on it.
TEST_F(CalculatedWigley, ResultsAreReportedPerUnitWaveAmplitude) {
    TTestProgress other;
    TAnalysisEngine unit;
    ASSERT_TRUE(PrepareWigley(unit, 0.2, {0.4, 0.6, 0.8}));
    ASSERT_EQ(unit.CalculateRAOs(), 1);
    double h1 = 0, p1 = 0, h2 = 0, p2 = 0, f1 = 0, f2 = 0, r1 = 0, r2 = 0, ra = 0, unused = 0;
    ASSERT_EQ(engine.GetMotionRAO(3, 1, &h1, &p1), 1);
    ASSERT_EQ(unit.GetMotionRAO(3, 1, &h2, &p2), 1);
    EXPECT_NEAR(h1, h2, 1e-9 * h2);
    EXPECT_NEAR(p1, p2, 1e-9);
    ASSERT_EQ(engine.GetMotionRAO(5, 1, &h1, &p1), 1);
    ASSERT_EQ(unit.GetMotionRAO(5, 1, &h2, &p2), 1);
    EXPECT_NEAR(h1, h2, 1e-9 * h2);
    ASSERT_EQ(engine.GetExcitingForce(5, 1, &f1, &unused), 1);
    ASSERT_EQ(unit.GetExcitingForce(5, 1, &f2, &unused), 1);
    EXPECT_NEAR(f1, f2, 1e-9 * f2);
    ASSERT_EQ(engine.GetSectionFroudeKrylovForce(10, 3, 1, &f1, &unused), 1);
    ASSERT_EQ(unit.GetSectionFroudeKrylovForce(10, 3, 1, &f2, &unused), 1);
    EXPECT_NEAR(f1, f2, 1e-9 * f2);
    ASSERT_EQ(engine.GetAddedResistance(1, &r1), 1);
    ASSERT_EQ(engine.GetAddedResistanceRAO(1, &ra), 1);
    ASSERT_EQ(unit.GetAddedResistance(1, &r2), 1);
    EXPECT_NEAR(r1, 0.25 * r2, 1e-9 * r2);
    EXPECT_NEAR(ra, r2, 1e-9 * r2);
    EXPECT_EQ(engine.GetEngineStatus(), kEngineOk);
}

// Heave added mass, damping and restoring of the midship section against the hull's own
// heave matrices: the strip sums of the sectional values.
TEST_F(CalculatedWigley, SectionalCoefficientsIntegrateToTheHeaveMatrices) {
    for (int i = 0; i < 3; ++i) {
        double a = 0.0, b = 0.0, c = 0.0, a33 = 0.0, b33 = 0.0, c33 = 0.0, dx = 0.0;
        ASSERT_EQ(engine.GetSectionSpacing(&dx), 1);
        for (int s = 0; s < kWigleySections; ++s) {
            double as = 0.0, bs = 0.0, cs = 0.0;
            ASSERT_EQ(engine.GetSectionAddedMass(s, 3, i, &as), 1);
            ASSERT_EQ(engine.GetSectionDamping(s, 3, i, &bs), 1);
            ASSERT_EQ(engine.GetSectionRestoring(s, 3, i, &cs), 1);
            const double w = (s == 0 || s == kWigleySections - 1) ? 0.5 : 1.0;
            a += w * dx * as;
            b += w * dx * bs;
            c += w * dx * cs;
        }
        ASSERT_EQ(engine.GetAddedMass(3, 3, i, &a33), 1);
        ASSERT_EQ(engine.GetDamping(3, 3, i, &b33), 1);
        ASSERT_EQ(engine.GetRestoring(3, 3, i, &c33), 1);
        EXPECT_NEAR(a, a33, 1e-9 * a33);
        EXPECT_NEAR(b, b33, 1e-9 * b33);
        // The restoring term is ρ g B of the whole section, so its strip sum is C33 itself.
        EXPECT_NEAR(c, c33, 1e-9 * c33);
        // ρ g Awp with Awp = (2/3) L B for the Wigley waterline, to the trapezoid rule's error.
        EXPECT_NEAR(c33, 1025.0 * kEngineGravity * 2.0 / 3.0 * kWigleyLength * kWigleyBreadth,
                    0.01 * c33);
    }
}

// In a wave much longer than the ship the Froude-Krylov force per unit length and unit wave
// amplitude is the hydrostatic ρ g B of the section: it equals the section's restoring term,
// and its strip integral the waterplane stiffness ρ g Awp, with Awp = (2/3) L B.
TEST(CalculateRAOs, LongWaveFroudeKrylovForceAgreesWithTheRestoringTerms) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.05})); // λ = 24.7 km
    ASSERT_EQ(engine.CalculateRAOs(), 1);
    double dx = 0.0, c33 = 0.0;
    ASSERT_EQ(engine.GetSectionSpacing(&dx), 1);
    ASSERT_EQ(engine.GetRestoring(3, 3, 0, &c33), 1);
    double restoring = 0.0, froudeKrylov = 0.0;
    for (int s = 0; s < kWigleySections; ++s) {
        double cs = 0.0, fk = 0.0, phase = 0.0;
        ASSERT_EQ(engine.GetSectionRestoring(s, 3, 0, &cs), 1);
        ASSERT_EQ(engine.GetSectionFroudeKrylovForce(s, 3, 0, &fk, &phase), 1);
        EXPECT_NEAR(fk, cs, 0.005 * cs + 1e-6) << "section " << s;
        const double w = (s == 0 || s == kWigleySections - 1) ? 0.5 : 1.0;
        restoring += w * dx * cs;
        froudeKrylov += w * dx * fk;
    }
    const double waterplane =
        1025.0 * kEngineGravity * 2.0 / 3.0 * kWigleyLength * kWigleyBreadth;
    EXPECT_NEAR(restoring, c33, 1e-9 * c33);
    EXPECT_NEAR(froudeKrylov, c33, 0.005 * c33);
    EXPECT_NEAR(froudeKrylov, waterplane, 0.01 * waterplane);
    EXPECT_NEAR(c33, waterplane, 0.01 * waterplane);
}

} // namespace

// Short waves: the strip sums integrate the wave's phase over each strip, so a hull of 21
// sections (5 m apart) and one of 41 give the same heave and pitch where the waves are shorter
// than the spacing, and the RAOs fall there as the finer hull's do instead of jumping when
// the wave along the hull is as long as one spacing (the default frequency range at 10 kn and
// 150 degrees ends on such a wave).
struct ShortWaveCase {
    const char* name;
    double knots, headingDegrees;
};
const ShortWaveCase kShortWaveCases[] = {
    {"10 kn, 150 deg", 10.0, 150.0}, {"10 kn, head seas", 10.0, 180.0},
    {"18 kn, head seas", 18.0, 180.0}, {"15 kn, 120 deg", 15.0, 120.0},
    {"at rest, 135 deg", 0.0, 135.0}};

// Heave (m/m) and pitch (rad/rad) RAOs of the Wigley hull of n sections on the default range.
std::vector<std::vector<double>> ShortWaveRaos(int sections, const ShortWaveCase& c,
                                               const std::vector<double>& omegas) {
    TTestProgress progress;
    TAnalysisEngine engine;
    bool ok = FeedHull(engine, WigleyHull(kWigleyLength, kWigleyBreadth, kWigleyDraft,
                                          kWigleyDepth, sections, 10)) &&
              FeedShipFromHull(engine, kWigleyKg) &&
              engine.SetGyradius(5, 5, 0.25 * kWigleyLength) &&
              engine.SetGyradius(4, 4, 0.35 * kWigleyBreadth) &&
              engine.SetShipSpeed(c.knots * 1852.0 / 3600.0) &&
              engine.SetWaveHeading(c.headingDegrees * kEnginePi / 180.0) &&
              engine.SetNumWaves(static_cast<int>(omegas.size()));
    for (std::size_t i = 0; i < omegas.size() && ok; ++i) {
        ok = engine.SetWaveFrequency(static_cast<int>(i), omegas[i]) &&
             engine.SetWaveAmplitude(static_cast<int>(i), 1.0);
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(engine.CalculateRAOs(), 1);
    std::vector<std::vector<double>> raos(2);
    for (std::size_t i = 0; i < omegas.size(); ++i) {
        for (int m = 0; m < 2; ++m) {
            double amplitude = 0.0, phase = 0.0;
            EXPECT_EQ(engine.GetMotionRAO(m == 0 ? 3 : 5, static_cast<int>(i), &amplitude, &phase),
                      1);
            raos[m].push_back(amplitude);
        }
    }
    return raos;
}

TEST(CalculateRAOs, ShortWaveRaosDoNotDependOnTheSectionCount) {
    const std::vector<double> omegas = FrequencySweep(0.02, 2 * kEnginePi / (10.0 / 6.0), 21);
    for (const ShortWaveCase& c : kShortWaveCases) {
        const auto coarse = ShortWaveRaos(21, c, omegas);
        const auto fine = ShortWaveRaos(41, c, omegas);
        for (int m = 0; m < 2; ++m) {
            SCOPED_TRACE(testing::Message() << c.name << (m == 0 ? ", heave" : ", pitch"));
            const double peak = *std::max_element(fine[m].begin(), fine[m].end());
            for (std::size_t i = 0; i < omegas.size(); ++i) {
                SCOPED_TRACE(omegas[i]);
                EXPECT_NEAR(coarse[m][i], fine[m][i], 0.05 * peak);
                // Rises below 1e-5 of the peak are the two hulls' interference lobes in the
                // shortest waves; the aliased sums rose by some 3e-4 there.
                if (i > 0 && fine[m][i] < fine[m][i - 1]) {
                    EXPECT_LE(coarse[m][i], coarse[m][i - 1] + 1e-5 * peak);
                }
            }
        }
    }
}
