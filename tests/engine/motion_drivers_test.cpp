// The motion drivers run directly on working records: section levers, the wave profile along
// the hull, convergence of the dynamic passes, the non-linear drivers against the linear one
// in small waves, refused wave-position counts, and per-wave sectional loads.
#include "engine/motion_drivers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine_status.h"
#include "engine/section_coefficients.h"
#include "tests/engine/motion_fixtures.h"

namespace {

TEST(SetSectionPositions, LeversRunAftFromTheGivenPosition) {
    THullRecord hull;
    hull.spacing = 2.5;
    hull.sections.resize(4);
    SetSectionPositions(3.0, hull);
    EXPECT_EQ(hull.sections[0].lever, 3.0);
    EXPECT_EQ(hull.sections[3].lever, 3.0 - 7.5);
}

// In the ship's frame a head wave of frequency ω has the encounter frequency ω + kU.
TEST(CalcWaveElevations, ProfileOfTheWaveAlongTheHull) {
    std::vector<TElevationPoint> points{{0.0, 9.0}, {12.0, 9.0}, {-30.0, 9.0}};
    const double a = 1.5, omega = 0.7, k = omega * omega / kEngineGravity, u = 5.0, t = 2.0;
    CalcWaveElevations(a, omega, k, u, t, 2, points);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(points[i].elevation, a * std::sin(k * points[i].x + (omega + k * u) * t),
                    1e-12);
    }
    EXPECT_EQ(points[2].elevation, 9.0); // only the first n points
}

TEST(MotionsConverged, StrictLimitsAndThePreviousValuesReplaced) {
    TWaveRecord wave;
    wave.amplitude = 2.0;
    wave.waveNumber = 0.05; // slope 0.1
    const struct {
        const char* name;
        double dHeave, dHeavePhase, dPitch, dPitchPhase;
        int converged;
    } cases[] = {
        {"within every limit", 0.019, 0.078, 0.00099, -0.078, 1},
        {"heave at 1 % of the amplitude", 0.02, 0.0, 0.0, 0.0, 0},
        {"pitch at 1 % of the slope", 0.0, 0.0, 0.001 + 1e-12, 0.0, 0},
        {"heave phase", 0.0, 0.0786, 0.0, 0.0, 0},
        {"pitch phase", 0.0, 0.0, 0.0, -0.0786, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPreviousMotions previous{1.0, 0.2, 0.08, -1.0};
        std::array<Complex, 6> motions{};
        motions[2] = Complex{1.0 + c.dHeave, 0.2 + c.dHeavePhase};
        motions[4] = Complex{0.08 + c.dPitch, -1.0 + c.dPitchPhase};
        EXPECT_EQ(MotionsConverged(motions, wave, previous), c.converged);
        EXPECT_EQ(previous.heaveAmplitude, motions[2].re);
        EXPECT_EQ(previous.pitchPhase, motions[4].im);
    }
}

// The working records as Calculate RAOs prepares them, for running a driver directly.
struct DriverRecords {
    TUserOptions options;
    TShipParameters ship;
    THullRecord hull;
    TWaveEnvironment environment;
    std::vector<TWaveResult> results;
};

DriverRecords WorkingRecords(TAnalysisEngine& engine) {
    DriverRecords r;
    CopyUserOptions(r.options, engine.InputOptions());
    r.ship = engine.InputShip();
    CopyHullRecord(r.hull, engine.InputHull());
    const std::size_t n = static_cast<std::size_t>(r.hull.sectionCount);
    r.hull.strips.resize(n);
    r.hull.coefficients.resize(n);
    r.hull.loads.resize(n);
    EXPECT_EQ(engine.EnsureWaveTable(), 1);
    r.environment = engine.WaveEnvironment();
    r.results.resize(static_cast<std::size_t>(r.environment.numWaves));
    for (TWaveResult& result : r.results) {
        result.sectionWaveLoads.resize(n);
    }
    return r;
}

// Waves of 1 cm barely change the wetted hull, so the averaged coefficients are those of the
// calm-water hull, scaled by (P - 1) / P: the positions t = 0, dt, .. Te - dt are summed and
// divided by P. In long waves the motions are ruled by the hydrostatics and agree with the
// linear driver's; so they do for a long wave the ship overtakes in following seas at Fn 0.5
// (0.7 rad/s: omega_e = -0.08 rad/s), whose positions pass at |omega_e|.
TEST(RunNonLinearDriver, SmallLongWavesReproduceTheLinearMotions) {
    for (int type : {2, 3, -2}) {
        SCOPED_TRACE(type);
        const bool following = type < 0;
        type = std::abs(type);
        TTestProgress progress;
        TAnalysisEngine engine;
        ASSERT_TRUE(following ? PrepareWigley(engine, 0.5, {0.3, 0.7})
                              : PrepareWigley(engine, 0.2, {0.3, 0.5}));
        if (following) {
            ASSERT_EQ(engine.SetWaveHeading(0.0), 1);
        }
        ASSERT_EQ(engine.SetShipCentreOfGravity(-1.0, 0.0, -kWigleyKg), 1); // G at the LCB
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(engine.SetWaveAmplitude(i, 0.01), 1);
        }
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        DriverRecords r = WorkingRecords(engine);
        r.options.nonLinearType = type;
        r.options.wavePositions = 5;
        ASSERT_EQ(RunMotionAnalysis(r.options, r.ship, r.hull, r.environment, r.results), kNlinOk);
        EXPECT_EQ(progress.steps, 3 * 5 * (type == 3 ? 7 : 1));
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            double heave = 0.0, pitch = 0.0, phase = 0.0;
            ASSERT_EQ(engine.GetMotionRAO(3, i, &heave, &phase), 1);
            ASSERT_EQ(engine.GetMotionRAO(5, i, &pitch, &phase), 1);
            const TWaveRecord& wave = r.environment.waves[i];
            EXPECT_NEAR(r.results[i].motions[2].re / wave.amplitude, heave, 0.02 * heave);
            EXPECT_NEAR(r.results[i].motions[4].re / wave.slope, pitch, 0.02 * pitch);
        }
        if (following) {
            EXPECT_LT(r.environment.waves[1].circularEncounterFrequency, 0.0);
            continue; // no roll from astern
        }
        EXPECT_GT(r.hull.gmT, 0.0);
        EXPECT_GT(r.results[0].motions[3].im, 0.0); // the roll model ran
    }
}

TEST(RunNonLinearDriver, RefusesFewerThanTwoWavePositions) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.5}));
    DriverRecords r = WorkingRecords(engine);
    for (int positions : {-1, 0, 1}) {
        SCOPED_TRACE(positions);
        r.options.nonLinearType = 2;
        r.options.wavePositions = positions;
        EXPECT_EQ(RunNonLinearDriver(r.options, r.ship, r.hull, r.environment, r.results),
                  kReadWavePositions);
        EXPECT_EQ(RunMotionAnalysis(r.options, r.ship, r.hull, r.environment, r.results),
                  kReadWavePositions);
    }
    EXPECT_EQ(progress.starts, 0);
    EXPECT_EQ(r.hull.volume, 0.0);
    EXPECT_EQ(r.results[0].motions[3].im, 0.0);
}

TEST(RunMotionAnalysis, UnknownTypeStillAppliesTheRollModel) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.5}));
    ASSERT_EQ(engine.CalculateRAOs(), 1);
    DriverRecords r = WorkingRecords(engine);
    r.hull.volume = 2700.0;
    r.hull.gmT = 2.0;
    r.options.nonLinearType = 4;
    EXPECT_EQ(RunMotionAnalysis(r.options, r.ship, r.hull, r.environment, r.results),
              kNlinUnknownVersion);
    EXPECT_EQ(progress.starts, 1); // only the calculation above
    EXPECT_GT(r.results[0].motions[3].im, 0.0);
}

TEST(RunLinearDriver, WithoutWavesComputesHydrostaticsAndMappings) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.5}));
    DriverRecords r = WorkingRecords(engine);
    r.environment.numWaves = 0;
    EXPECT_EQ(RunLinearDriver(r.options, r.ship, r.hull, r.environment, r.results), kNlinOk);
    EXPECT_EQ(progress.steps, 2);
    EXPECT_GT(r.hull.volume, 0.0);
    EXPECT_GT(r.hull.maps[10].coefficients[0], 0.0);
    EXPECT_EQ(r.results[0].motions[2].re, 0.0);
}

// Every wave keeps the sectional loads computed for it; the hull record holds only the last
// wave's.
TEST(RunLinearDriver, KeepsTheSectionalLoadsOfEveryWave) {
    TTestProgress progress;
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.2, {0.5, 0.9}));
    ASSERT_EQ(engine.SetLoadsChoice(0), 1);
    ASSERT_EQ(engine.CalculateRAOs(), 1);
    const THullRecord& hull = engine.WorkingHull();
    double wave0 = 0.0, wave1 = 0.0, phase = 0.0;
    ASSERT_EQ(engine.GetSectionWaveLoad(10, 5, 0, &wave0, &phase), 1);
    ASSERT_EQ(engine.GetSectionWaveLoad(10, 5, 1, &wave1, &phase), 1);
    EXPECT_GT(wave0, 0.0);
    EXPECT_GT(wave1, 0.0);
    EXPECT_NE(wave0, wave1);
    EXPECT_NEAR(wave1, hull.loads[10].groups[4][5].re, 1e-9 * wave1);
    double shear = 0.0;
    ASSERT_EQ(engine.GetSectionWaveLoad(5, 3, 0, &shear, &phase), 1);
    EXPECT_GT(shear, 0.0);
}

} // namespace
