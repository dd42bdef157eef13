// The single-degree-of-freedom roll model: magnification and phase against the closed form of
// a damped oscillator, its coefficients from the hull, and a hull without stability.
#include "engine/roll_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "engine/engine_constants.h"
#include "engine/engine_status.h"

namespace {

TEST(TRollModel, DefaultsGiveUnitNaturalFrequency) {
    TRollModel model;
    EXPECT_EQ(model.naturalFrequency, 1.0);
    model.UpdateNaturalFrequency();
    EXPECT_DOUBLE_EQ(model.naturalFrequency, 1.0);
    model.SetRollModelRestoring(4.0, 0);
    EXPECT_EQ(model.naturalFrequency, 1.0); // not recomputed
    model.SetRollModelRestoring(4.0, 1);
    EXPECT_DOUBLE_EQ(model.naturalFrequency, 2.0); // sqrt(4 / (0.5 + 0.5))
    EXPECT_EQ(model.naturalFrequency2, model.naturalFrequency);
}

// H(r) = 1 / (1 - r² + 2iζr): the magnification is |H|, and the phase is π/2 minus the lag
// -arg H, modulo 2π.
TEST(TRollModel, MagnificationAndPhaseOfADampedOscillator) {
    TRollModel model;
    model.SetRollModelDamping(0.15, 0);
    model.SetRollModelInertia(2.0, 0);
    model.SetRollModelAddedInertia(0.6, 0);
    model.SetRollModelRestoring(10.4, 1); // ωn = 2
    ASSERT_DOUBLE_EQ(model.naturalFrequency, 2.0);
    for (double r : {0.01, 0.5, 0.9, 1.0, 1.1, 2.0, 10.0}) {
        SCOPED_TRACE(r);
        const std::complex<double> h = 1.0 / std::complex<double>(1.0 - r * r, 2.0 * 0.15 * r);
        EXPECT_NEAR(model.RollMagnification(2.0 * r), std::abs(h), 1e-12);
        const double expected =
            std::remainder(kEngineHalfPi + std::arg(h) - model.RollPhase(2.0 * r), 2.0 * kEnginePi);
        EXPECT_NEAR(expected, 0.0, 1e-9);
    }
    EXPECT_NEAR(model.RollMagnification(2.0), 1.0 / 0.3, 1e-12);
    EXPECT_NEAR(model.RollPhase(2.0), 0.0, 1e-9);
    EXPECT_NEAR(model.RollPhase(0.002), kEngineHalfPi, 1e-3);
}

struct RollRecords {
    TUserOptions options;
    TShipParameters ship;
    THullRecord hull;
    TWaveEnvironment environment;
    std::vector<TWaveResult> results;
};

RollRecords MakeRecords(double gmT, double heading) {
    RollRecords r;
    r.hull.volume = 2000.0;
    r.hull.gmT = gmT;
    r.ship.rollGyradius = 4.0;
    r.ship.rollDampingRatio = 0.1;
    r.environment.heading = heading;
    r.environment.numWaves = 3;
    r.environment.waves.resize(3);
    r.results.resize(3);
    const double we[] = {0.5, 1.0, 2.0};
    for (int i = 0; i < 3; ++i) {
        r.environment.waves[i].circularEncounterFrequency = we[i];
    }
    return r;
}

// I44 = k² ρ V, A44 = 0.3 I44, C44 = GM_T ρ V g: ωn = sqrt(GM_T g / (1.3 k²)).
TEST(TRollModel, AppliedToTheHullWritesTheRollOfEveryWave) {
    RollRecords r = MakeRecords(1.5, kEngineHalfPi);
    r.results[2].unavailableStatus = kEomNoEncounterFrequency;
    TRollModel model;
    EXPECT_EQ(model.ApplyRollModel(r.options, r.ship, r.hull, r.environment, r.results), 1);
    const double omegaN = std::sqrt(1.5 * kEngineGravity / (1.3 * 16.0));
    EXPECT_NEAR(model.naturalFrequency, omegaN, 1e-12);
    EXPECT_NEAR(model.inertia, 16.0 * 1025.0 * 2000.0, 1e-6);
    for (int i = 0; i < 2; ++i) {
        const double we = r.environment.waves[i].circularEncounterFrequency;
        EXPECT_NEAR(r.results[i].motions[3].re, model.RollMagnification(we), 1e-12);
        EXPECT_NEAR(r.results[i].motions[3].im, model.RollPhase(we), 1e-12);
    }
    EXPECT_EQ(r.results[2].motions[3].re, 0.0); // a wave without results is left alone
}

// Head and following seas give exactly no roll, not the residue of sin of an approximate pi;
// beam seas the whole of it.
TEST(TRollModel, HeadSeasGiveNoRoll) {
    const struct {
        double heading, share;
    } kCases[] = {{kEnginePi, 0.0},
                  {std::numbers::pi, 0.0},
                  {180.0 * kEnginePi / 180.0, 0.0},
                  {0.0, 0.0},
                  {2.0 * kEnginePi, 0.0},
                  {kEngineHalfPi, 1.0},
                  {std::numbers::pi / 2.0, 1.0},
                  {3.0 * kEngineHalfPi, -1.0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.heading);
        RollRecords r = MakeRecords(1.5, c.heading);
        TRollModel model;
        ASSERT_EQ(model.ApplyRollModel(r.options, r.ship, r.hull, r.environment, r.results), 1);
        for (int i = 0; i < 3; ++i) {
            const double we = r.environment.waves[i].circularEncounterFrequency;
            EXPECT_EQ(r.results[i].motions[3].re, c.share * model.RollMagnification(we));
        }
    }
}

TEST(TRollModel, HullWithoutStabilityGivesAStatusNotNaN) {
    for (double gm : {0.0, -0.4, std::nan("")}) {
        SCOPED_TRACE(gm);
        RollRecords r = MakeRecords(gm, kEngineHalfPi);
        r.results[1].motions[3] = Complex{3.0, 1.0};
        TRollModel model;
        EXPECT_EQ(model.ApplyRollModel(r.options, r.ship, r.hull, r.environment, r.results),
                  kNlinRollModelFailed);
        for (const TWaveResult& result : r.results) {
            EXPECT_EQ(result.motions[3].re, 0.0);
            EXPECT_EQ(result.motions[3].im, 0.0);
        }
    }
}

} // namespace
