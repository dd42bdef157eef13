// The wave table against hand-computed deep-water values and the encounter frequency
// omega_e = omega - omega^2 U cos(mu) / g.
#include "engine/wave_table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/analysis_engine.h"
#include "engine/engine_status.h"

namespace {

// Wave environments are filled by hand, CalcWaveTable derives the other fields of their records in
// place, and the results are compared with closed-form deep-water formulas. The last two tests go
// through TAnalysisEngine instead: setters first, then EnsureWaveTable, then getters that read the
// finished table. The engine keeps a status and a valid flag between calls, so the order of
// queries and status checks matters there.
constexpr double kG = 9.80665;
constexpr double kPi = 3.14159265358979323846;

TEST(CalcWaveTable, OneRadianPerSecond) {
    // omega = 1: lambda = 2 pi g / omega^2 = 61.6170 m, k = omega^2 / g = 0.10197 1/m.
    TWaveEnvironment environment;
    environment.numWaves = 1;
    environment.waves.resize(1);
    environment.waves[0].circularFrequency = 1.0;
    environment.waves[0].amplitude = 1.0;
    ASSERT_EQ(CalcWaveTable(environment), kWaveOk);
    const TWaveRecord& wave = environment.waves[0];
    EXPECT_NEAR(wave.frequency, 1.0 / (2.0 * kPi), 1e-12);
    EXPECT_NEAR(wave.waveLength, 61.6170, 5e-5);
    // The literal above has four decimals, hence its loose tolerance; this check repeats it from
    // kG, so a slightly different g in the table shows up.
    EXPECT_NEAR(wave.waveLength, 2.0 * kPi * kG, 1e-8);
    EXPECT_NEAR(wave.waveNumber, 0.10197, 5e-6);
    EXPECT_NEAR(wave.waveNumber, 1.0 / kG, 1e-12);
    EXPECT_DOUBLE_EQ(wave.slope, wave.waveNumber);
    EXPECT_NEAR(wave.circularEncounterFrequency, 1.0, 1e-12); // U = 0
}

struct EncounterCase {
    const char* name;
    double heading; // rad; pi head seas
};

const EncounterCase kEncounterCases[] = {
    {"head seas", kPi},
    {"bow quartering", 3.0 * kPi / 4.0},
    {"beam seas", kPi / 2.0},
    {"following seas", 0.0},
};

TEST(CalcWaveTable, EncounterFrequencyForHeadBeamAndFollowingSeas) {
    const double omegas[] = {0.3, 0.8, 1.5};
    const double speed = 7.5;
    for (const EncounterCase& c : kEncounterCases) {
        SCOPED_TRACE(c.name);
        TWaveEnvironment environment;
        environment.speed = speed;
        environment.heading = c.heading;
        environment.numWaves = 3;
        environment.waves.resize(3);
        for (int i = 0; i < 3; ++i) {
            environment.waves[i].circularFrequency = omegas[i];
            environment.waves[i].amplitude = 0.5;
        }
        ASSERT_EQ(CalcWaveTable(environment), kWaveOk);
        for (int i = 0; i < 3; ++i) {
            const double w = omegas[i];
            // Head seas raise the frequency: omega 0.8 gives 0.8 + 0.64 * 7.5 / 9.80665 = 1.2895.
            // Following seas lower it: omega 1.5 gives 1.5 - 2.25 * 7.5 / 9.80665 = -0.2208, so a
            // negative result occurs here too. Beam seas leave omega as it is, the cosine being
            // practically 0.
            const double expected = w - w * w * speed * std::cos(c.heading) / kG;
            const TWaveRecord& wave = environment.waves[i];
            EXPECT_NEAR(wave.circularEncounterFrequency, expected, 1e-9);
            EXPECT_NEAR(wave.encounterFrequency, expected / (2.0 * kPi), 1e-9);
            EXPECT_NEAR(wave.slope, 0.5 * w * w / kG, 1e-9);
        }
    }
}

TEST(CalcWaveTable, FastFollowingSeasKeepNegativeEncounterFrequencies) {
    TWaveEnvironment environment;
    environment.speed = 20.0;
    environment.heading = 0.0;
    environment.numWaves = 1;
    environment.waves.resize(1);
    environment.waves[0].circularFrequency = 1.0;
    ASSERT_EQ(CalcWaveTable(environment), kWaveOk);
    // The ship outruns this wave: 1 - 20 / 9.80665 = -1.0394. A table that stored the magnitude
    // would fail.
    EXPECT_NEAR(environment.waves[0].circularEncounterFrequency, 1.0 - 20.0 / kG, 1e-9);
}

TEST(CalcWaveTable, AWaveWithoutFrequencyIsNotASuccess) {
    TWaveEnvironment environment;
    environment.numWaves = 2;
    environment.waves.resize(2);
    environment.waves[0].circularFrequency = 1.0; // wave 1 left at omega = 0
    // One wave at zero decides the status of the whole table, even with a good wave before it,
    // while a table of no waves counts as a success.
    EXPECT_EQ(CalcWaveTable(environment), kTypeZeroWave);
    TWaveEnvironment empty;
    EXPECT_EQ(CalcWaveTable(empty), kWaveOk);
}

TEST(TAnalysisEngine, EnsureWaveTableComputesOnceThroughTheAccessors) {
    TAnalysisEngine engine;
    ASSERT_TRUE(engine.SetNumWaves(2));
    ASSERT_TRUE(engine.SetWaveFrequency(0, 1.0) && engine.SetWaveAmplitude(0, 2.0));
    ASSERT_TRUE(engine.SetWaveFrequency(1, 0.5) && engine.SetWaveAmplitude(1, 1.0));
    ASSERT_TRUE(engine.SetShipSpeed(5.0));
    EXPECT_EQ(engine.EnsureWaveTable(), 1);
    EXPECT_EQ(engine.GetEngineStatus(), kWaveOk);
    EXPECT_EQ(engine.WaveTableValid(), 1);

    double value = 0.0;
    ASSERT_EQ(engine.GetWaveLength(0, &value), 1);
    EXPECT_EQ(engine.GetEngineStatus(), kWaveOk); // a query leaves the table's status
    EXPECT_NEAR(value, 2.0 * kPi * kG, 1e-8);
    ASSERT_EQ(engine.GetEncounterFrequency(0, &value), 1);
    EXPECT_NEAR(value, 1.0 + 5.0 / kG, 1e-9); // head seas by default
    ASSERT_EQ(engine.GetWaveSlope(0, &value), 1);
    EXPECT_NEAR(value, 2.0 / kG, 1e-12);
    ASSERT_EQ(engine.GetWavePeriod(1, &value), 1);
    EXPECT_NEAR(value, 4.0 * kPi, 1e-9);
    ASSERT_EQ(engine.GetWaveNumber(1, &value), 1);
    EXPECT_NEAR(value, 0.25 / kG, 1e-12);

    // A second call finds the table valid: nothing is recomputed, the status stays.
    engine.GetWaveFrequency(7, &value);
    // Computing again would set the status to kWaveOk as the first call did, so the surviving
    // bad-index status from wave 7 is the evidence that nothing ran.
    EXPECT_EQ(engine.EnsureWaveTable(), 1);
    EXPECT_EQ(engine.GetEngineStatus(), kReadBadWaveIndex);

    // With two waves, index 2 is the first past the end. The -1 shows that a refused query does
    // not write through its pointer.
    double untouched = -1.0;
    EXPECT_EQ(engine.GetWaveAmplitude(2, &untouched), 0);
    EXPECT_EQ(engine.GetWaveAmplitude(-1, &untouched), 0);
    EXPECT_EQ(untouched, -1.0);
    EXPECT_EQ(engine.GetEngineStatus(), kReadBadWaveIndex);
}

TEST(TAnalysisEngine, EnsureWaveTableRefusesWavesWithoutFrequency) {
    TAnalysisEngine engine;
    ASSERT_TRUE(engine.SetNumWaves(2));
    ASSERT_TRUE(engine.SetWaveFrequency(0, 1.0));
    EXPECT_EQ(engine.EnsureWaveTable(), 0);
    EXPECT_EQ(engine.GetEngineStatus(), kTypeZeroWave);
    EXPECT_EQ(engine.WaveTableValid(), 0);
    double period = -1.0;
    // Wave 1 has no frequency, so its period would be a division by zero; the getter refuses and
    // leaves the output alone.
    EXPECT_EQ(engine.GetWavePeriod(1, &period), 0);
    EXPECT_EQ(period, -1.0);
}

} // namespace
