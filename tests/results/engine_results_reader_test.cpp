// The results functions over the reader of a Wigley hull's engine run and its response
// spectra: every number cell shows the engine's value in the display units, and its text
// reads back to that number.
#include "results/results_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/analysis_engine.h"
#include "engine/environment_data.h"
#include "foundation/display_units.h"
#include "results/result_cells.h"
#include "tests/engine/motion_fixtures.h"
#include "tests/foundation/display_units_scope.h"

namespace {

using std::numbers::pi;

// Feet, pounds, pound-force, degrees and hertz, as factors from SI.
constexpr double fL = 1.0 / 0.3048;
constexpr double fM = 1.0 / 0.45359237;
constexpr double fF = 1.0 / 4.44822;
constexpr double fDeg = 180.0 / pi;
constexpr double fHz = 1.0 / (2.0 * pi);

constexpr int kWaves = 12;

class EngineResultsReaderTest : public ::testing::Test {
protected:
    DisplayUnitsScope units;
    TTestProgress progress;
    TAnalysisEngine engine;
    TEnvironmentData environment;
    TEngineResultsReader reader{&engine, &environment};

    void SetUp() override {
        ASSERT_TRUE(PrepareWigley(engine, 0.2, FrequencySweep(0.3, 1.4, kWaves)));
        ASSERT_EQ(engine.CalculateRAOs(), 1);
        // The response spectra over the run's RAOs, as the document computes them.
        engine.GetWaveHeading(&environment.heading);
        engine.GetShipSpeed(&environment.speed);
        environment.omegaMin = 0.3;
        environment.omegaMax = 1.4;
        for (int i = 0; i < kWaves; ++i) {
            double we = 0.0, w0 = 0.0, a = 0.0, p = 0.0, r = 0.0;
            engine.GetEncounterFrequency(i, &we);
            engine.GetWaveFrequency(i, &w0);
            engine.GetMotionRAO(3, i, &a, &p);
            environment.heaveRao.Append(we, a, p, w0);
            engine.GetMotionRAO(4, i, &a, &p);
            environment.rollRao.Append(we, a, p, w0);
            engine.GetMotionRAO(5, i, &a, &p);
            environment.pitchRao.Append(we, a, p, w0);
            engine.GetAddedResistanceRAO(i, &r);
            environment.addedResistanceRao.Append(we, r, 0.0, w0);
        }
        std::string report;
        environment.ComputeResponseSpectra(&report, 0);

        TResultsState state;
        state.raosCalculated = 1;
        state.seakeepingCalculated = 1;
        state.sectionMode = 2;
        reader.SetState(state);
        SetResultsReader(&reader);
        SetLengthUnit(3);
        SetMassUnit(1);
        SetForceUnit(2);
        SetAngleUnit(1);
        SetFreqUnit(1);
    }
    void TearDown() override { SetResultsReader(nullptr); }

    // The cell against the engine's value times factor, or "-" when the engine refuses.
    void Check(int kind, int column, int row, bool ok, double expected) {
        SCOPED_TRACE("kind " + std::to_string(kind) + " column " + std::to_string(column) +
                     " row " + std::to_string(row));
        std::string text;
        double display = 0.0;
        double si = 0.0;
        FormatResultCell(kind, static_cast<std::int16_t>(column), row, &text, &display, &si,
                         CellZeros::kStrip, CellUnits::kOmit);
        ++checked;
        if (!ok || !std::isfinite(expected)) {
            EXPECT_EQ(text, "-");
            return;
        }
        EXPECT_NEAR(display, expected, 1e-9 * std::max(1.0, std::abs(expected)));
        // Four significant digits at least, two decimals below 10^3.
        EXPECT_NEAR(std::stod(text), display, 0.005 + 5e-4 * std::abs(display)) << text;
    }
    // A phase cell: blank where the amplitude is zero, else the engine's phase in degrees.
    void CheckPhase(int kind, int column, int row,
                    const std::function<int(double*, double*)>& read) {
        double amplitude = 0.0, phase = 0.0;
        const int ok = read(&amplitude, &phase);
        if (ok != 0 && amplitude == 0.0) {
            EXPECT_EQ(CellText(kind, column, row), "") << "column " << column << " row " << row;
            return;
        }
        Check(kind, column, row, ok != 0, phase * fDeg);
    }
    static std::string CellText(int kind, int column, int row) {
        std::string text;
        double display = 0.0;
        double si = 0.0;
        FormatResultCell(kind, static_cast<std::int16_t>(column), row, &text, &display, &si,
                         CellZeros::kStrip, CellUnits::kOmit);
        return text;
    }
    // The same with the engine's value read first: expected (offset + value) * factor.
    void Check(int kind, int column, int row, const std::function<int(double*)>& read,
               double factor, double offset = 0.0) {
        double v = 0.0;
        const int ok = read(&v);
        Check(kind, column, row, ok != 0, (offset + v) * factor);
    }
    int checked = 0;
};

TEST_F(EngineResultsReaderTest, RaosAndGlobalCoefficientsShowTheEnginesValues) {
    double density = 0.0, volume = 0.0, radius = 0.0;
    engine.GetWaterDensity(&density);
    engine.GetVesselDisplacement(&volume);
    engine.GetGyradius(5, 5, &radius);
    const double mass = density * volume;
    for (int w = 0; w < kWaves; ++w) {
        const int row = w + 1;
        Check(
            kRaoSheet, 1, row, [&](double* v) { return engine.GetEncounterFrequency(w, v); }, fHz);
        Check(
            kRaoSheet, 2, row, [&](double* v) { return engine.GetWaveFrequency(w, v); }, fHz);
        Check(
            kRaoSheet, 3, row, [&](double* v) { return engine.GetWaveLength(w, v); }, fL);
        // Roll and pitch per unit wave slope, shown per unit wave amplitude: times 2π/λ.
        double lambda = 0.0;
        ASSERT_EQ(engine.GetWaveLength(w, &lambda), 1);
        for (int dof : {3, 4, 5}) {
            double p = 0.0, a = 0.0;
            const double perAmplitude = dof == 3 ? 1.0 : 2.0 * std::numbers::pi / lambda * fDeg / fL;
            Check(
                kRaoSheet, 4 + 2 * (dof - 3), row,
                [&](double* v) { return engine.GetMotionRAO(dof, w, v, &p); }, perAmplitude);
            ASSERT_EQ(engine.GetMotionRAO(dof, w, &a, &p), 1);
            if (a == 0.0) {
                EXPECT_EQ(CellText(kRaoSheet, 5 + 2 * (dof - 3), row), "") << "no phase";
                continue;
            }
            Check(
                kRaoSheet, 5 + 2 * (dof - 3), row,
                [&](double* v) {
                    double amplitude = 0.0;
                    return engine.GetMotionRAO(dof, w, &amplitude, v);
                },
                fDeg);
        }
        Check(
            kRaoSheet, 10, row, [&](double* v) { return engine.GetAddedResistanceRAO(w, v); },
            fF / (fL * fL));

        Check(
            kGlobalCoefficientsSheet, 1, row,
            [&](double* v) { return engine.GetEncounterFrequency(w, v); }, fHz);
        const int pairs[4][2] = {{3, 3}, {3, 5}, {5, 3}, {5, 5}};
        const double own[4] = {mass, 0.0, 0.0, mass * radius * radius};
        for (int k = 0; k < 4; ++k) {
            const int a = pairs[k][0];
            const int b = pairs[k][1];
            const double factor = fM * std::pow(fL, k == 0 ? 0 : k == 3 ? 2 : 1);
            Check(
                kGlobalCoefficientsSheet, 2 + k, row,
                [&](double* v) { return engine.GetAddedMass(a, b, w, v); }, factor, own[k]);
            Check(
                kGlobalCoefficientsSheet, 6 + k, row,
                [&](double* v) { return engine.GetDamping(a, b, w, v); }, factor);
            Check(
                kGlobalCoefficientsSheet, 10 + k, row,
                [&](double* v) { return engine.GetRestoring(a, b, w, v); }, factor);
        }
        for (int dof : {3, 5}) {
            const int column = dof == 3 ? 14 : 16;
            double p = 0.0;
            Check(
                kGlobalCoefficientsSheet, column, row,
                [&](double* v) { return engine.GetExcitingForce(dof, w, v, &p); },
                dof == 3 ? fF / fL : fF);
            Check(
                kGlobalCoefficientsSheet, column + 1, row,
                [&](double* v) {
                    double a = 0.0;
                    return engine.GetExcitingForce(dof, w, &a, v);
                },
                fDeg);
        }
    }
    // Head seas roll the ship not at all: the roll phase stays blank in every row.
    EXPECT_EQ(checked, kWaves * 26);
}

TEST_F(EngineResultsReaderTest, SectionalCoefficientsShowTheEnginesValues) {
    int sections = 0;
    ASSERT_EQ(engine.GetNumSections(&sections), 1);
    int shown = 0;
    for (int s = 0; s < sections; ++s) {
        for (int w = 0; w < kWaves; ++w) {
            const int row = s * kWaves + w + 1;
            Check(
                kSectionalCoefficientsSheet, 2, row,
                [&](double* v) { return engine.GetEncounterFrequency(w, v); }, fHz);
            Check(
                kSectionalCoefficientsSheet, 4, row,
                [&](double* v) { return engine.GetSectionAddedMass(s, 3, w, v); }, fM / fL);
            Check(
                kSectionalCoefficientsSheet, 5, row,
                [&](double* v) { return engine.GetSectionDamping(s, 3, w, v); }, fM / fL);
            Check(
                kSectionalCoefficientsSheet, 6, row,
                [&](double* v) { return engine.GetSectionRestoring(s, 3, w, v); }, fM / fL);
            double p = 0.0;
            Check(
                kSectionalCoefficientsSheet, 7, row,
                [&](double* v) { return engine.GetSectionFroudeKrylovForce(s, 3, w, v, &p); },
                fF / (fL * fL));
            CheckPhase(kSectionalCoefficientsSheet, 8, row, [&](double* m, double* v) {
                return engine.GetSectionFroudeKrylovForce(s, 3, w, m, v);
            });
            Check(
                kSectionalCoefficientsSheet, 9, row,
                [&](double* v) { return engine.GetSectionDiffractionForce(s, 3, w, v, &p); },
                fF / (fL * fL));
            CheckPhase(kSectionalCoefficientsSheet, 10, row, [&](double* m, double* v) {
                return engine.GetSectionDiffractionForce(s, 3, w, m, v);
            });
            double m = 0.0;
            shown += engine.GetSectionAddedMass(s, 3, w, &m);
        }
    }
    EXPECT_GT(shown, 0) << "some sections carry values";
}

TEST_F(EngineResultsReaderTest, SpectraAtTheCentreOfGravityShowTheRecordsDensities) {
    for (int w = 0; w < kWaves; ++w) {
        const int row = w + 1;
        double we = 0.0, w0 = 0.0;
        ASSERT_EQ(engine.GetEncounterFrequency(w, &we), 1);
        ASSERT_EQ(engine.GetWaveFrequency(w, &w0), 1);
        Check(kCgSpectraSheet, 1, row, true, we);
        Check(kCgSpectraSheet, 2, row, true, w0);
        Check(kCgSpectraSheet, 3, row, true,
              environment.EncounterSpectrumAtWaveFrequency(w0) * fL * fL);
        Check(kCgSpectraSheet, 4, row, true, environment.WaveSpectrumAtWaveFrequency(w0) * fL * fL);
        Check(kCgSpectraSheet, 5, row, true, environment.HeaveSpectrumAt(we) * fL * fL);
        Check(kCgSpectraSheet, 6, row, true, environment.RollSpectrumAt(we) * fDeg * fDeg);
        Check(kCgSpectraSheet, 7, row, true, environment.PitchSpectrumAt(we) * fDeg * fDeg);
        Check(kCgSpectraSheet, 8, row, true, environment.AddedResistanceSpectrumAt(we) * fF);
    }
    EXPECT_EQ(checked, kWaves * 8);
}

// The Wigley hull at Fn 0.3 in following seas in the default sea (JONSWAP, Hs 4 m, Tp 10 s)
// over 100 waves from 0.02 rad/s up to limit, the tables filled and the spectra computed as
// Calculate Seakeeping Data does it; the rows of the Summary's notes.
std::vector<std::string> FollowingSeaNotes(double limit) {
    TAnalysisEngine engine;
    TEnvironmentData environment;
    std::vector<std::string> notes;
    const std::vector<double> omegas = FrequencySweep(0.02, limit, 100);
    EXPECT_TRUE(PrepareWigley(engine, 0.3, omegas));
    EXPECT_EQ(engine.SetWaveHeading(0.0), 1);
    EXPECT_EQ(engine.CalculateRAOs(), 1);
    engine.GetWaveHeading(&environment.heading);
    engine.GetShipSpeed(&environment.speed);
    environment.omegaMin = 0.02;
    environment.omegaMax = limit;
    for (int i = 0; i < 100; ++i) {
        double we = 0.0, a = 0.0, p = 0.0;
        EXPECT_EQ(engine.GetEncounterFrequency(i, &we), 1);
        for (TRaoTable* table : {&environment.heaveRao, &environment.pitchRao}) {
            EXPECT_EQ(engine.GetMotionRAO(table == &environment.heaveRao ? 3 : 5, i, &a, &p), 1);
            table->Append(we, a, p, omegas[i]);
        }
        environment.rollRao.Append(we, 0.0, 0.0, omegas[i]);
        environment.addedResistanceRao.Append(we, 0.0, 0.0, omegas[i]);
    }
    std::string report;
    environment.ComputeResponseSpectra(&report, 0);
    TEngineResultsReader reader{&engine, &environment};
    TResultsState state;
    state.raosCalculated = 1;
    state.seakeepingCalculated = 1;
    state.remoteCalculated = 1;
    reader.SetState(state);
    SetResultsReader(&reader);
    const int rows = SummaryRowCount();
    for (int row = 37; row <= rows; ++row) {
        std::string text;
        double display = 0.0, si = 0.0;
        FormatResultCell(1, 1, row, &text, &display, &si, CellZeros::kStrip, CellUnits::kOmit);
        if (!text.empty()) { // a note's first row names its row, the others go on with it
            notes.push_back(text);
        }
    }
    SetResultsReader(nullptr);
    return notes;
}

// Cut off at 0.8 rad/s, just past the peak, the sea and the relative motion still stand high at
// the limit and get the note; at 6 rad/s the tail is in and their notes are gone (in following
// seas the encounter frequency's turning point, 0.52 rad/s, plays no part). Only the relative
// vertical velocity and acceleration keep it: the wave's own rate against the ship, at
// omega_e ~ omega^2 U / g, makes their densities grow over the omega^-5 tail of the sea.
TEST(FollowingSeaNotes, RaisingTheLimitTakesInTheTailAndClearsTheNotes) {
    TTestProgress progress;
    const std::vector<std::string> cut = FollowingSeaNotes(0.8);
    const std::vector<std::string> full = FollowingSeaNotes(6.0);
    const auto has = [](const std::vector<std::string>& notes, const char* row) {
        return std::find(notes.begin(), notes.end(), row) != notes.end();
    };
    EXPECT_TRUE(has(cut, "Encountered wave spectrum"));
    EXPECT_TRUE(has(cut, "Relative vertical motion at specified point"));
    const std::vector<std::string> kept = {"Relative vertical velocity at specified point",
                                           "Relative vertical acceleration at specified point"};
    EXPECT_EQ(full, kept);
}

} // namespace
