// The results functions against the fake reader: values converted into the display units,
// the number formats, row mapping, validity and refusals, and the headers.
#include "results/result_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "foundation/display_units.h"
#include "results/results_tab_window.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/results/fake_results_reader.h"

namespace {

using std::numbers::pi;

// Metres per foot, kilograms per pound and newtons per pound-force: an SI value divided by one of
// these gives the display value, and a quantity per foot is multiplied by kFoot instead. The
// expected numbers below are built from these and not from the conversion code under test.
constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;
constexpr double kPoundForce = 4.44822;

// Display units of a case: length, mass, force, angle, frequency codes.
struct Units {
    // The codes as the cases use them: length 0 is metres and 3 feet; mass 0 is kilograms, 1
    // pounds and 2 tonnes; force 0 is newtons, 1 kilonewtons and 2 pounds-force; angle 0 is
    // radians and 1 degrees; frequency 0 is rad/s and 1 Hz.
    int length = 0;
    int mass = 0;
    int force = 0;
    int angle = 0;
    int freq = 0;
    // Sets all five units, the zero ones too, so that a case does not inherit a unit from the case
    // before it.
    void Apply() const {
        SetLengthUnit(length);
        SetMassUnit(mass);
        SetForceUnit(force);
        SetAngleUnit(angle);
        SetFreqUnit(freq);
    }
};
constexpr Units kMetric{};
constexpr Units kKiloNewtons{0, 0, 1, 0, 0};
constexpr Units kKiloNewtonsFeet{3, 0, 1, 0, 0};

class ResultCellsTest : public ::testing::Test {
protected:
    DisplayUnitsScope units;
    fake::FakeResultsReader reader;

    // Every flag starts out set, so a test that wants a missing result clears just the flag it is
    // about. The reader has to be installed before the first cell is formatted, because the
    // functions under test reach it only through SetResultsReader.
    void SetUp() override {
        reader.MarkAllCalculated();
        SetResultsReader(&reader);
    }
    void TearDown() override { SetResultsReader(nullptr); }

    // The numbers start at -1 so that an output the function failed to write cannot pass for the 0
    // that a dash cell must deliver.
    struct Result {
        std::string text;
        double display = -1.0;
        double si = -1.0;
    };
    // Formats one cell through whichever reader is installed at that moment, which is why it can
    // be static. The return value must be 1 even for a cell that reads a dash: a missing result, a
    // bad column or an unknown sheet is told by the text, not by the return value.
    static Result Cell(int kind, int column, int row) {
        Result r;
        EXPECT_EQ(FormatResultCell(kind, static_cast<std::int16_t>(column), row, &r.text,
                                   &r.display, &r.si, CellZeros::kStrip, CellUnits::kOmit),
                  1);
        return r;
    }
    // A dash cell must also zero both numbers, so that a caller does not pick up a value left over
    // from another cell.
    static void ExpectDash(const Result& r) {
        EXPECT_EQ(r.text, "-");
        EXPECT_EQ(r.display, 0.0);
        EXPECT_EQ(r.si, 0.0);
    }
};

// The expected texts follow one format: at least two decimals and at least four significant
// digits, with trailing zeros stripped. So 100 m reads 328.08 ft, 1.23456 reads 1.235, and
// 0.0612345 reads 0.06123. Very small and very large values go to exponent form, where the zeros
// stay, as in 2.000e-05.
TEST_F(ResultCellsTest, NumberCellsInTheDisplayUnits) {
    const struct {
        const char* name;
        int kind;
        int column;
        Units units;
        // Fills the reader with just the inputs this case needs; it runs after the reader's values
        // have been cleared.
        std::function<void(fake::FakeResultsReader&)> set;
        const char* text;
        double display;
        double si;
    } cases[] = {
        {"encounter frequency in rad/s", kRaoSheet, 1, kMetric,
         [](auto& r) { r.values["encounter"] = 0.5; }, "0.5", 0.5, 0.5},
        {"encounter frequency in Hz",
         kRaoSheet,
         1,
         {0, 0, 0, 0, 1},
         [](auto& r) { r.values["encounter"] = 0.5; },
         "0.07958",
         0.5 / (2 * pi),
         0.5},
        {"wavelength in feet",
         kRaoSheet,
         3,
         {3, 0, 0, 0, 0},
         [](auto& r) { r.values["length"] = 100.0; },
         "328.08",
         100.0 / kFoot,
         100.0},
        {"heave amplitude 1", kRaoSheet, 4, kMetric, [](auto& r) { r.values["rao3"] = 1.0; }, "1",
         1.0, 1.0},
        {"heave amplitude 1.23456, four significant digits", kRaoSheet, 4, kMetric,
         [](auto& r) { r.values["rao3"] = 1.23456; }, "1.235", 1.23456, 1.23456},
        {"heave amplitude 0.06, not 0.1", kRaoSheet, 4, kMetric,
         [](auto& r) { r.values["rao3"] = 0.0612345; }, "0.06123", 0.0612345, 0.0612345},
        {"heave amplitude 0.001, not 0", kRaoSheet, 4, kMetric,
         [](auto& r) { r.values["rao3"] = 0.001; }, "0.001", 0.001, 0.001},
        {"heave amplitude 2e-5 in exponent form", kRaoSheet, 4, kMetric,
         [](auto& r) { r.values["rao3"] = 2.0e-5; }, "2.000e-05", 2.0e-5, 2.0e-5},
        {"pitch RAO per metre of wave amplitude, 2 pi / 100 m in degrees",
         kRaoSheet,
         8,
         {0, 0, 0, 1, 0},
         [](auto& r) {
             // The reader gives the rotation per unit of wave slope, and the cell shows it per
             // metre of wave amplitude, so it is multiplied by 2 pi / wavelength. Here 1 * 2 pi /
             // 100 = 0.0628 rad/m, which is 3.6 deg/m.
             r.values["rao5"] = 1.0;
             r.values["length"] = 100.0;
         },
         "3.6",
         3.6,
         2 * pi / 100},
        {"roll RAO per foot of wave amplitude",
         kRaoSheet,
         6,
         {3, 0, 0, 1, 0},
         [](auto& r) {
             // The same scaling with the length unit in the denominator: 2 * 2 pi / 100 = 0.1257
             // rad/m is 7.2 deg/m, and a foot of wave amplitude gives only 0.3048 of that, 2.195
             // deg/ft.
             r.values["rao4"] = 2.0;
             r.values["length"] = 100.0;
         },
         "2.195",
         7.2 * kFoot,
         4 * pi / 100},
        {"pitch phase pi in degrees",
         kRaoSheet,
         9,
         {0, 0, 0, 1, 0},
         [](auto& r) {
             // The amplitude must be non-zero here although the phase is what is checked, since
             // the phase of a zero amplitude is left blank.
             r.values["rao5"] = 1.0;
             r.values["length"] = 100.0;
             r.values["phase5"] = pi;
         },
         "180",
         180.0,
         pi},
        {"added resistance in kN and metres", kRaoSheet, 10, kKiloNewtons,
         [](auto& r) { r.values["resistance"] = 12000.0; }, "12", 12.0, 12000.0},
        {"added resistance in lbf and feet",
         kRaoSheet,
         10,
         {3, 0, 2, 0, 0},
         [](auto& r) { r.values["resistance"] = 12000.0; },
         "250.63",
         12000.0 / kPoundForce * kFoot * kFoot,
         12000.0},
        {"encounter frequency of the spectra stays in rad/s",
         kCgSpectraSheet,
         1,
         {0, 0, 0, 0, 1},
         [](auto& r) { r.values["encounter"] = 0.5; },
         "0.5",
         0.5,
         0.5},
        {"roll density in degrees squared",
         kCgSpectraSheet,
         6,
         {0, 0, 0, 1, 0},
         [](auto& r) { r.spectra[TResultSpectrum::roll] = 0.001; },
         "3.283",
         0.001 * (180 / pi) * (180 / pi),
         0.001},
        {"heave density in square feet",
         kCgSpectraSheet,
         5,
         {3, 0, 0, 0, 0},
         [](auto& r) { r.spectra[TResultSpectrum::heave] = 1.0; },
         "10.76",
         1.0 / (kFoot * kFoot),
         1.0},
        {"added resistance density in kN", kCgSpectraSheet, 8, kKiloNewtons,
         [](auto& r) { r.spectra[TResultSpectrum::addedResistance] = 2500.0; }, "2.5", 2.5, 2500.0},
        {"remote velocity density in feet",
         kRemoteSpectraSheet,
         4,
         {3, 0, 0, 0, 0},
         [](auto& r) { r.spectra[TResultSpectrum::absVerticalVelocity] = 1.0; },
         "10.76",
         1.0 / (kFoot * kFoot),
         1.0},
        {"heave-pitch added mass in pounds and feet",
         kGlobalCoefficientsSheet,
         3,
         {3, 1, 0, 0, 0},
         [](auto& r) { r.values["mass35"] = 1000.0; },
         "7233.01",
         1000.0 / kPound / kFoot,
         1000.0},
        {"heave mass of 2e12 kg in exponent form",
         kGlobalCoefficientsSheet,
         2,
         kMetric,
         [](auto& r) { r.values["mass33"] = 1997309370236.28; },
         "1.997e+12",
         1997309370236.28,
         1997309370236.28},
        {"heave mass in tonnes",
         kGlobalCoefficientsSheet,
         2,
         {0, 2, 0, 0, 0},
         [](auto& r) { r.values["mass33"] = 2.5e6; },
         "2500",
         2500.0,
         2.5e6},
        {"pitch stiffness in kg m^2/s^2", kGlobalCoefficientsSheet, 13, kMetric,
         [](auto& r) { r.values["stiffness55"] = 1.5; }, "1.5", 1.5, 1.5},
        {"heave excitation in kN per metre", kGlobalCoefficientsSheet, 14, kKiloNewtons,
         [](auto& r) { r.values["excitation3"] = 50000.0; }, "50", 50.0, 50000.0},
        {"heave excitation in kN per foot", kGlobalCoefficientsSheet, 14, kKiloNewtonsFeet,
         [](auto& r) { r.values["excitation3"] = 50000.0; }, "15.24", 50.0 * kFoot, 50000.0},
        {"pitch excitation in kN", kGlobalCoefficientsSheet, 16, kKiloNewtonsFeet,
         [](auto& r) { r.values["excitation5"] = 7000.0; }, "7", 7.0, 7000.0},
        {"sectional Froude-Krylov force in kN per square foot", kSectionalCoefficientsSheet, 7,
         kKiloNewtonsFeet, [](auto& r) { r.values["froudeKrylov"] = 100000.0; }, "9.29",
         100.0 * kFoot * kFoot, 100000.0},
        {"sectional added mass in kg/m", kSectionalCoefficientsSheet, 4, kMetric,
         [](auto& r) { r.values["sAdded"] = 1234.5678; }, "1234.57", 1234.5678, 1234.5678},
        {"bending moment in kN m", kWaveLoadsSheet, 5, kKiloNewtons,
         [](auto& r) { r.values["load5"] = 1e6; }, "1000", 1000.0, 1e6},
        {"bending moment in kN ft", kWaveLoadsSheet, 5, kKiloNewtonsFeet,
         [](auto& r) { r.values["load5"] = 1e6; }, "3280.84", 1000.0 / kFoot, 1e6},
        {"shear force phase in degrees",
         kWaveLoadsSheet,
         4,
         {0, 0, 0, 1, 0},
         [](auto& r) {
             // A non-zero shear force, for the same reason: without it the phase cell would be
             // empty instead of -90.
             r.values["load3"] = 10.0;
             r.values["loadPhase3"] = -pi / 2;
         },
         "-90",
         -90.0,
         -pi / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets only its own inputs, so values left from an earlier one, such as a
        // wavelength or an amplitude, must go first.
        reader.values.clear();
        reader.spectra.clear();
        c.units.Apply();
        c.set(reader);
        const Result r = Cell(c.kind, c.column, 1);
        EXPECT_EQ(r.text, c.text);
        // The tolerance grows with the value, since a fixed 1e-9 is finer than a double can
        // resolve near 2e12. Below 1 it stays at 1e-9, which is still far smaller than the
        // smallest value checked, 2e-5.
        EXPECT_NEAR(r.display, c.display, 1e-9 * std::max(1.0, std::abs(c.display)));
        // The SI output is the value before any unit conversion, whatever units the case has
        // applied.
        EXPECT_DOUBLE_EQ(r.si, c.si);
    }
}

// A phase belongs to its amplitude: where the amplitude is zero the phase cell stays blank.
TEST_F(ResultCellsTest, PhasesOfZeroAmplitudesAreBlank) {
    const struct {
        int kind;
        int column;
        const char* amplitude;
        const char* phase;
    } cases[] = {
        {kRaoSheet, 7, "rao4", "phase4"},
        {kGlobalCoefficientsSheet, 15, "excitation3", "excitationPhase3"},
        {kSectionalCoefficientsSheet, 8, "froudeKrylov", "froudeKrylovPhase"},
        {kWaveLoadsSheet, 6, "load5", "loadPhase5"},
    };
    const Units degrees{0, 0, 0, 1, 0};
    degrees.Apply();
    // The phase stays at 1 rad throughout and only the amplitude changes, so the blank can come
    // from nothing else. The test is against zero and not against a small threshold: at 1e-9 the
    // cell already shows 1 rad as 57.3 degrees.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        reader.values.clear();
        reader.values["length"] = 100.0;
        reader.values[c.phase] = 1.0;
        reader.values[c.amplitude] = 0.0;
        EXPECT_EQ(Cell(c.kind, c.column, 1).text, "");
        reader.values[c.amplitude] = 1e-9;
        EXPECT_EQ(Cell(c.kind, c.column, 1).text, "57.3") << "a small amplitude keeps it";
    }
}

// Rows count from 1 and waves from 0, so row 5 reads wave 4. The two frequencies of that wave
// differ, 0.9 for the encounter and 0.7 for the wave, so the frequency last passed to the reader
// tells which of them a column used.
TEST_F(ResultCellsTest, SpectraReadAtTheRowsFrequencies) {
    reader.perWave[{"encounter", 4}] = 0.9;
    reader.perWave[{"wave", 4}] = 0.7;
    reader.spectra[TResultSpectrum::waveAtEncounter] = 2.0;
    Cell(kCgSpectraSheet, 3, 5);
    EXPECT_EQ(reader.lastOmega, 0.7) << "the sea per encounter frequency at the row's own wave";
    // This read stands between the two at 0.7, so the check after it cannot pass on a frequency
    // left over from column 3.
    Cell(kCgSpectraSheet, 5, 5);
    EXPECT_EQ(reader.lastOmega, 0.9) << "a response at the encounter frequency";
    Cell(kCgSpectraSheet, 4, 5);
    EXPECT_EQ(reader.lastOmega, 0.7) << "the wave spectrum at the wave frequency";
    // The sea per encounter frequency appears on both spectra sheets, in column 3 here and column
    // 2 there, and must read the same on each.
    EXPECT_EQ(Cell(kCgSpectraSheet, 3, 5).text, Cell(kRemoteSpectraSheet, 2, 5).text);
}

TEST_F(ResultCellsTest, RowsMapToWavesAndSections) {
    // Mode 2 lists every wave of every section, 20 rows to a section. Row 21 is (21 - 1) / 20 =
    // section 1, remainder wave 0, and row 40 is section 1, wave 19. The reader's indices count
    // from 0, while the label shows the section counted from 1, hence "2".
    reader.state.sectionMode = 2;
    EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 1, 21).text, "2");
    Cell(kSectionalCoefficientsSheet, 4, 21);
    EXPECT_EQ(reader.lastSection, 1);
    EXPECT_EQ(reader.lastWave, 0);
    Cell(kWaveLoadsSheet, 3, 40);
    EXPECT_EQ(reader.lastSection, 1);
    EXPECT_EQ(reader.lastWave, 19);

    // Mode 1 holds one wave and runs down the sections, so the row gives the section and each cell
    // reads wave 6. The reader has 21 sections, which makes row 22 the first one past the end.
    reader.state.sectionMode = 1;
    reader.state.chosenWave = 6;
    EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 1, 21).text, "21");
    Cell(kSectionalCoefficientsSheet, 5, 21);
    EXPECT_EQ(reader.lastWave, 6);
    ExpectDash(Cell(kSectionalCoefficientsSheet, 1, 22)); // beyond the sections

    // Mode 0 is the reverse: one section, with the rows running down the waves. The label stays 5,
    // for index 4, on every row, and row 7 reads wave 6.
    reader.state.sectionMode = 0;
    reader.state.chosenSection = 4;
    for (int row : {1, 7, 20}) {
        EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 1, row).text, "5");
    }
    Cell(kSectionalCoefficientsSheet, 6, 7);
    EXPECT_EQ(reader.lastWave, 6);
    // The mapping coefficients stand once per section: on its first wave's row.
    EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 3, 1).text, reader.mapping);
    EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 3, 7).text, "");
    // With all sections listed, the first wave of the second section is on row 21, so the
    // coefficients show there and row 22 is blank again.
    reader.state.sectionMode = 2;
    EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 3, 21).text, reader.mapping) << "section 2";
    EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 3, 22).text, "");
    // With a single wave each row is a section of its own, so no row repeats another's
    // coefficients and all of them are shown.
    reader.state.sectionMode = 1;
    EXPECT_EQ(Cell(kSectionalCoefficientsSheet, 3, 7).text, reader.mapping) << "one row each";
    reader.state.sectionMode = 0;
    // The section label is text only: its numbers are 0, although the cell itself reads 5.
    const Result label = Cell(kSectionalCoefficientsSheet, 1, 7);
    EXPECT_EQ(label.display, 0.0);
    EXPECT_EQ(label.si, 0.0);

    // Wave 19 is the last of the reader's 20, so row 20 is the last valid row; the rows on either
    // side of the table, 21 and 0, give a dash.
    reader.perWave[{"rao3", 19}] = 2.0;
    EXPECT_EQ(Cell(kRaoSheet, 4, 20).text, "2") << "row 20 is wave 19";
    ExpectDash(Cell(kRaoSheet, 4, 21));
    ExpectDash(Cell(kRaoSheet, 4, 0));
}

TEST_F(ResultCellsTest, CellsWithoutValidResultsReadADash) {
    reader.values["encounter"] = 0.5;
    // One flag covers three sheets: the RAOs and the global and sectional coefficients go blank
    // together. The CG spectra, the remote spectra and the wave loads each follow a flag of their
    // own, cleared one after another below.
    reader.state.raosCalculated = 0;
    for (int kind : {kRaoSheet, kGlobalCoefficientsSheet, kSectionalCoefficientsSheet}) {
        SCOPED_TRACE(kind);
        ExpectDash(Cell(kind, 2, 1));
    }
    EXPECT_EQ(Cell(kCgSpectraSheet, 1, 1).text, "0.5") << "its own flag is set";
    reader.state.seakeepingCalculated = 0;
    ExpectDash(Cell(kCgSpectraSheet, 1, 1));
    reader.state.remoteCalculated = 0;
    ExpectDash(Cell(kRemoteSpectraSheet, 1, 1));
    reader.state.loadsCalculated = 0;
    ExpectDash(Cell(kWaveLoadsSheet, 2, 1));

    reader.state.raosCalculated = 1;
    for (int kind : {kRaoSheet, kCgSpectraSheet, kRemoteSpectraSheet, kGlobalCoefficientsSheet,
                     kSectionalCoefficientsSheet, kWaveLoadsSheet}) {
        SCOPED_TRACE(kind);
        // The state is filled in afresh before the column bounds are tried: columns count from 1,
        // so 0 and the one after ResultColumnCount are both outside and read a dash.
        reader.state = {1, 1, 1, 1, 0, 0, 0};
        ExpectDash(Cell(kind, 0, 1));
        ExpectDash(Cell(kind, ResultColumnCount(kind) + 1, 1));
    }
    // Sheet kind 8 does not exist; it is answered with a dash like a bad column, and the call
    // still returns 1.
    ExpectDash(Cell(8, 1, 1));

    // The flags say the results are there, but the reader itself turns the request down. That has
    // to end in a dash as well, for a plain number and for the mapping text alike.
    reader.refuse = true;
    ExpectDash(Cell(kRaoSheet, 1, 1));
    ExpectDash(Cell(kSectionalCoefficientsSheet, 3, 1)); // a section the engine refuses
    reader.refuse = false;
    // A result that is not a finite number is treated as missing, so neither NaN nor infinity
    // reaches the text or the plotted value.
    reader.values["rao3"] = std::numeric_limits<double>::quiet_NaN();
    ExpectDash(Cell(kRaoSheet, 4, 1));
    reader.values["rao3"] = std::numeric_limits<double>::infinity();
    ExpectDash(Cell(kRaoSheet, 4, 1));

    SetResultsReader(nullptr);
    ExpectDash(Cell(kRaoSheet, 1, 1));
}

// With no analysis attached every sheet is empty and every cell, the Summary's titles too, a
// dash.
TEST_F(ResultCellsTest, NoAnalysisAttachedGivesNoRowsAndDashes) {
    // SetUp has installed a reader, so the detached state has to be made here. The Summary matters
    // most in this list: its cells ignore the calculated flags, so only the missing reader can
    // turn its titles into dashes.
    SetResultsReader(nullptr);
    EXPECT_FALSE(ResultsReaderInstalled());
    for (int kind : {kSummarySheet, kRaoSheet, kGlobalCoefficientsSheet, kCgSpectraSheet,
                     kRemoteSpectraSheet, kSectionalCoefficientsSheet, kMsiSheet, kWaveLoadsSheet}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ResultSheetRowCount(kind), 0);
        ExpectDash(Cell(kind, 1, 1));
        ExpectDash(Cell(kind, 2, 1));
    }
}

TEST_F(ResultCellsTest, HeadersNameTheColumnsInTheCurrentUnits) {
    const struct {
        const char* name;
        int kind;
        int column;
        Units units;
        const char* title;
        const char* unitsLine;
        // The expected return value of BuildResultHeaders: 1 for a column that can be drawn as a
        // curve, 0 for one that holds a frequency, a wavelength or a section number.
        int curve;
    } cases[] = {
        {"encounter frequency", kRaoSheet, 1, {0, 0, 0, 0, 1}, "Encounter freq.", "Hz", 0},
        {"wavelength in feet", kRaoSheet, 3, {3, 0, 0, 0, 0}, "Wavelength", "ft", 0},
        {"heave amplitude", kRaoSheet, 4, kMetric, "Heave RAO", "m/m", 1},
        {"heave amplitude in feet", kRaoSheet, 4, {3, 0, 0, 0, 0}, "Heave RAO", "ft/ft", 1},
        {"pitch amplitude", kRaoSheet, 8, {0, 0, 0, 1, 0}, "Pitch RAO", "deg/m", 1},
        {"roll amplitude in feet", kRaoSheet, 6, {3, 0, 0, 1, 0}, "Roll RAO", "deg/ft", 1},
        {"sectional stiffness", kSectionalCoefficientsSheet, 6, kMetric, "Stiffness3",
         "kg/(m s^2)", 1},
        {"roll phase", kRaoSheet, 7, {0, 0, 0, 1, 0}, "Roll Phase", "deg", 1},
        {"added resistance", kRaoSheet, 10, kKiloNewtonsFeet, "Added resistance", "kN/ft^2", 1},
        {"spectra frequency", kCgSpectraSheet, 2, {0, 0, 0, 0, 1}, "Wave freq.", "rad/s", 0},
        {"roll density", kCgSpectraSheet, 6, {0, 0, 0, 1, 1}, "S Roll", "deg^2/(rad/s)", 1},
        {"wave density", kCgSpectraSheet, 4, kMetric, "S Wave(Wave freq.)", "m^2/(rad/s)", 1},
        {"remote velocity density", kRemoteSpectraSheet, 4, kMetric, "S V.Vel.", "(m/s)^2/(rad/s)",
         1},
        {"remote acceleration density",
         kRemoteSpectraSheet,
         8,
         {3, 0, 0, 0, 0},
         "S V.Rel.Accel.",
         "(ft/s^2)^2/(rad/s)",
         1},
        {"mass", kGlobalCoefficientsSheet, 2, {0, 2, 0, 0, 0}, "Mass + added mass33", "t", 1},
        {"damping", kGlobalCoefficientsSheet, 6, kMetric, "Damping33", "kg/s", 1},
        {"coupled stiffness", kGlobalCoefficientsSheet, 11, kMetric, "Stiffness35", "kg m/s^2", 1},
        {"heave excitation", kGlobalCoefficientsSheet, 14, kKiloNewtons, "Wave excitation3", "kN/m",
         1},
        {"pitch excitation phase", kGlobalCoefficientsSheet, 17, kMetric, "Wave excitation Phase5",
         "rad", 1},
        {"section number", kSectionalCoefficientsSheet, 1, kMetric, "Section", "", 0},
        {"sectional damping", kSectionalCoefficientsSheet, 5, kMetric, "Damping3", "kg/(m s)", 1},
        {"diffraction", kSectionalCoefficientsSheet, 9, kMetric, "Diffraction Wave excitation3",
         "N/m^2", 1},
        {"bending moment", kWaveLoadsSheet, 5, kKiloNewtonsFeet, "Vertical Bending moment", "kN ft",
         1},
        {"shear force phase", kWaveLoadsSheet, 4, kMetric, "Vertical Shear force Phase", "rad", 1},
    };
    // Units show in the header just as the cells convert them: the pitch RAO is deg/m and the
    // added resistance kN/ft^2. The spectra sheets keep rad/s even with Hz chosen, so the roll
    // density is deg^2/(rad/s).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.units.Apply();
        std::string title;
        std::string unitsLine;
        EXPECT_EQ(
            BuildResultHeaders(c.kind, static_cast<std::int16_t>(c.column), &title, &unitsLine),
            c.curve);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(unitsLine, c.unitsLine);
    }

    // An unknown sheet and a column past the last, which is 10 on the RAO sheet, leave both
    // strings untouched and still return 1. A caller therefore cannot tell from the return value
    // that nothing was written. The cast gives both list elements one type, which the loop needs.
    for (int kind : {8, int(kRaoSheet)}) {
        SCOPED_TRACE(kind);
        std::string title = "kept";
        std::string unitsLine = "kept";
        EXPECT_EQ(BuildResultHeaders(kind, 11, &title, &unitsLine), 1);
        EXPECT_EQ(title, "kept");
        EXPECT_EQ(unitsLine, "kept");
    }
}

// Headers and cells look up the units at each call and keep nothing from the call before. The same
// 10 m reads 10 and then 10 / 0.3048 = 32.81, with no reload of the results in between.
TEST_F(ResultCellsTest, AChangeOfUnitsShowsInTheNextHeaderAndCell) {
    reader.values["length"] = 10.0;
    std::string title;
    std::string unitsLine;
    SetLengthUnit(0);
    BuildResultHeaders(kRaoSheet, 3, &title, &unitsLine);
    EXPECT_EQ(unitsLine, "m");
    EXPECT_EQ(Cell(kRaoSheet, 3, 1).text, "10");
    SetLengthUnit(3);
    BuildResultHeaders(kRaoSheet, 3, &title, &unitsLine);
    EXPECT_EQ(unitsLine, "ft");
    EXPECT_EQ(Cell(kRaoSheet, 3, 1).text, "32.81");
}

} // namespace

namespace {

// Builds on the fixture above, so the reader is installed and every flag is set before each test.
// The Summary differs from the other sheets in carrying the unit inside each cell, since its rows
// hold different quantities.
class SummarySheetTest : public ResultCellsTest {
protected:
    static std::string Text(int column, int row, double* display = nullptr, double* si = nullptr) {
        std::string text;
        // The numbers start at -1, so a cell that must deliver 0 has to write it.
        double d = -1.0, s = -1.0;
        FormatResultCell(kSummarySheet, static_cast<std::int16_t>(column), row, &text, &d, &s,
                         CellZeros::kStrip, CellUnits::kNamed);
        if (display != nullptr) {
            *display = d;
        }
        if (si != nullptr) {
            *si = s;
        }
        return text;
    }
    // The notes after the 36 rows, each as the spectrum it names and its text, whose lines go on
    // over the rows that name nothing; every line at most 32 characters.
    using Note = std::pair<std::string, std::string>;
    // Undoes the wrapping so that a test can compare whole sentences: a row with an item starts a
    // note, and a row without one is joined to the note before it with a space. Counting from row
    // 37 holds only while the remote location's rows are shown; without them the notes begin at
    // row 28.
    static std::vector<Note> Notes() {
        std::vector<Note> notes;
        for (int row = 37; row <= SummaryRowCount(); ++row) {
            const std::string line = Text(2, row);
            EXPECT_LE(line.size(), 32u) << line;
            EXPECT_EQ(Text(3, row), "") << "the statistics columns stay empty";
            // The second condition keeps back() from being called on an empty list, should the
            // first note row name no item.
            if (const std::string item = Text(1, row); !item.empty() || notes.empty()) {
                notes.emplace_back(item, line);
            } else {
                notes.back().second += " " + line;
            }
        }
        return notes;
    }
};

TEST_F(SummarySheetTest, StatisticsCarryTheirUnits) {
    const struct {
        const char* name;
        int row;
        TSummaryValue value;
        double m0;
        Units units;
        const char* texts[3]; // m0, RMS, significant amplitude
    } cases[] = {
        {"wave spectrum", 16, TSummaryValue::m0Wave, 0.25, kMetric, {"0.25 m^2", "0.5 m", "1 m"}},
        {"roll motion in degrees",
         20,
         TSummaryValue::m0Roll,
         0.01,
         {0, 0, 0, 1, 0},
         {"32.83 deg^2", "5.73 deg", "11.46 deg"}},
        {"roll velocity in rad/s",
         23,
         TSummaryValue::m0RollVelocity,
         0.04,
         kMetric,
         {"0.04 (rad/s)^2", "0.2 rad/s", "0.4 rad/s"}},
        {"pitch velocity in degrees per second, whatever the frequency unit",
         24,
         TSummaryValue::m0PitchVelocity,
         0.04,
         {0, 0, 0, 1, 1},
         {"131.31 (deg/s)^2", "11.46 deg/s", "22.92 deg/s"}},
        {"roll acceleration in degrees",
         26,
         TSummaryValue::m0RollAcceleration,
         1.0,
         {0, 0, 0, 1, 1},
         {"3282.81 (deg/s^2)^2", "57.3 deg/s^2", "114.59 deg/s^2"}},
        {"heave velocity in feet",
         22,
         TSummaryValue::m0HeaveVelocity,
         1.0,
         {3, 0, 0, 0, 0},
         {"10.76 ft^2/s^2", "3.281 ft/s", "6.562 ft/s"}},
        {"a small m0 is not 0",
         19,
         TSummaryValue::m0Heave,
         0.0036,
         kMetric,
         {"0.0036 m^2", "0.06 m", "0.12 m"}},
        {"relative acceleration at the remote location",
         33,
         TSummaryValue::m0RelVerticalAcceleration,
         4.0,
         kMetric,
         {"4 m^2/s^4", "2 m/s^2", "4 m/s^2"}},
    };
    // All three figures come from m0: the RMS is its square root and the significant amplitude
    // twice the RMS. With m0 = 0.01 rad^2 the roll has an RMS of 0.1 rad, 5.73 deg, and a
    // significant amplitude of 11.46 deg. The m0 itself takes the square of the unit factor, 0.01
    // * 57.296^2 = 32.83 deg^2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.units.Apply();
        reader.summary[c.value] = c.m0;
        EXPECT_EQ(Text(2, c.row), "") << "a statistic in the value column";
        for (int column = 3; column <= 5; ++column) {
            EXPECT_EQ(Text(column, c.row), c.texts[column - 3]);
        }
        // Column 6 is past the Summary's five, and here that gives an empty text, not the dash of
        // the other sheets.
        EXPECT_EQ(Text(6, c.row), "");
    }
    double display = 0.0, si = 0.0;
    // The last case left the metric units in force, so degrees are chosen again. The roll m0 of
    // 0.01 is still in the reader from its own case, giving a significant amplitude of 2 *
    // sqrt(0.01) = 0.2 rad in SI.
    SetAngleUnit(1);
    Text(3, 20, &display, &si);
    EXPECT_NEAR(display, 0.01 * (180 / pi) * (180 / pi), 1e-9);
    EXPECT_EQ(si, 0.01);
    Text(5, 20, &display, &si);
    EXPECT_NEAR(display, 0.2 * 180 / pi, 1e-9);
    EXPECT_NEAR(si, 0.2, 1e-15);
}

TEST_F(SummarySheetTest, SettingsLabelsAndDashes) {
    reader.summary[TSummaryValue::modalPeriod] = 8.0;
    reader.summary[TSummaryValue::waveHeight] = 4.0;
    reader.values["trim"] = 0.01;
    reader.values["gyradius5"] = 25.0;
    reader.remote[0] = 40.0;
    reader.remoteFromCg[0] = -10.0;
    reader.summary[TSummaryValue::meanAddedResistance] = 3000.0;
    SetForceUnit(1);
    double display = 0.0, si = 0.0;
    EXPECT_EQ(Text(1, 1), "Modal period");
    EXPECT_EQ(Text(2, 1, &display), "8 s");
    EXPECT_EQ(display, 8.0);
    // The display value held 8 from the line before, so the 0 shows that an empty cell overwrites
    // its outputs as well.
    EXPECT_EQ(Text(3, 1, &display, &si), "") << "a setting has no m0";
    EXPECT_EQ(display, 0.0);
    EXPECT_EQ(si, 0.0);
    EXPECT_EQ(Text(2, 2), "4 m");
    // The text is the name of the spectrum type, while the number behind it is the type's code.
    EXPECT_EQ(Text(2, 3, &display), "ITTC");
    EXPECT_EQ(display, 3.0) << "the type number";
    EXPECT_EQ(Text(2, 8), "Transom");
    EXPECT_EQ(Text(5, 8), "");
    EXPECT_EQ(Text(2, 11), "40 m");
    EXPECT_EQ(Text(3, 11), "") << "a position in the value column only";
    EXPECT_EQ(Text(1, 34), "Remote location from CG, x");
    EXPECT_EQ(Text(2, 34), "-10 m");
    EXPECT_EQ(Text(4, 34), "");
    EXPECT_EQ(Text(2, 14), "25 m");
    EXPECT_EQ(Text(2, 18), "3 kN");
    EXPECT_EQ(Text(1, 33), "Relative vertical acceleration at specified point");
    // No spectrum earns a note in this test, so row 37 lies past the end; it and row 0 are empty
    // and not dashes.
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(Text(column, 37), "") << column;
        EXPECT_EQ(Text(column, 0), "") << column;
    }

    // Clears every flag while the reader stays attached. The Summary's cells go on reading; it is
    // the row count that drops to 0 without the seakeeping results.
    reader.state = TResultsState{};
    EXPECT_EQ(Text(2, 2), "4 m") << "no flag is tested";

    // The units line is emptied, not left at "kept", because the units stand in the cells. Each
    // column returns 0, as the Summary has nothing to plot.
    std::string title, unitsLine = "kept";
    const char* titles[] = {"Item", "Value", "m0", "RMS", "Significant amplitude"};
    EXPECT_EQ(ResultColumnCount(kSummarySheet), 5);
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(BuildResultHeaders(kSummarySheet, static_cast<std::int16_t>(column), &title,
                                     &unitsLine),
                  0);
        EXPECT_EQ(title, titles[column - 1]);
        EXPECT_EQ(unitsLine, "");
    }
}

// A spectrum whose density at the highest frequency of the table is more than 5 % of its
// peak gets a note after the Summary's rows; one that has fallen below that gets none.
TEST_F(SummarySheetTest, SpectraStillRisingAtTheUpperLimitGetANote) {
    // A note also needs an m0 that is not negligible, so the spectra this test is about are given
    // one.
    for (const TSummaryValue v : {TSummaryValue::m0AbsVertical, TSummaryValue::m0RelVertical,
                                  TSummaryValue::m0Heave, TSummaryValue::m0HeaveAcceleration}) {
        reader.summary[v] = 1.0;
    }
    for (int w = 0; w < reader.waves; ++w) {
        reader.perWave[{"encounter", w}] = 0.2 + 0.1 * w; // 0.2 .. 2.1 rad/s
        reader.perWave[{"wave", w}] = 0.2 + 0.1 * w;
    }
    // Peak 1 at 1 rad/s, falling linearly to 6 % (relative) or 4 % (absolute) at 2.1 rad/s.
    const auto falling = [](double omega, double end) {
        // Rises as omega up to 1, then runs straight down to reach the given end value at 2.1, as
        // (2.1 - 1.0) / 1.1 = 1.
        return omega <= 1.0 ? omega : 1.0 - (1.0 - end) * (omega - 1.0) / 1.1;
    };
    // A static pointer can be used inside the shape lambdas without being captured, which keeps
    // them free of captures; the local lambda itself could not be called from them that way.
    static double (*fall)(double, double) = falling;
    // The two ends lie on either side of the 5 % limit: 6 % earns a note and 4 % does not.
    reader.shapes[TResultSpectrum::relVertical] = [](double w) { return fall(w, 0.06); };
    reader.shapes[TResultSpectrum::absVertical] = [](double w) { return fall(w, 0.04); };
    reader.shapes[TResultSpectrum::heave] = [](double w) { return std::exp(-8 * (w - 0.6) * (w - 0.6)); };
    const std::string raise = "Still rising at the upper frequency limit; raise the limit";
    EXPECT_EQ(Notes(), (std::vector<Note>{{"Relative vertical motion at specified point", raise}}));
    EXPECT_EQ(SummaryRowCount(), 38) << "36 rows and one note on two";
    EXPECT_EQ(Text(2, 37), "Still rising at the upper");
    // The break falls here because "frequency" would take the first line to 35 characters; the
    // second line is exactly 32, the longest allowed.
    EXPECT_EQ(Text(2, 38), "frequency limit; raise the limit");

    // The heave acceleration, ω⁴ times the heave density, still rises where the heave does not.
    reader.shapes[TResultSpectrum::heave] = [](double w) { return std::exp(-2.5 * (w - 0.6) * (w - 0.6)); };
    EXPECT_EQ(Notes(), (std::vector<Note>{{"Heave acceleration", raise},
                                          {"Relative vertical motion at specified point", raise}}));

    // Nine rows belong to the remote location, so the Summary now ends at row 27 and the heave
    // acceleration's note takes rows 28 and 29. The relative motion's note goes together with its
    // row.
    reader.state.remoteCalculated = 0;
    EXPECT_EQ(SummaryRowCount(), 29) << "the remote location's spectra are not shown";
    EXPECT_EQ(Text(1, 28), "Heave acceleration");
    reader.state.seakeepingCalculated = 0;
    EXPECT_EQ(SummaryRowCount(), 0);
}

// In following seas (U 9.4 m/s) the encounter frequency of the waves 0.2 .. 2.1 rad/s rises to
// its turning point at 0.52 rad/s and falls below 0: the tail is judged at the highest wave
// frequency, on the densities over the wave frequency, where a sea falling off leaves no note.
// The share of the sea without a response comes first, in words and as a percentage.
TEST_F(SummarySheetTest, FollowingSeasNotesTellTheShareLeftOutAndJudgeTheWaveFrequencyTail) {
    for (int w = 0; w < reader.waves; ++w) {
        const double omega = 0.2 + 0.1 * w;
        reader.perWave[{"wave", w}] = omega;
        // At 2.1 rad/s this gives 2.1 - 4.41 * 0.9585 = -2.13, so the table's last row holds
        // neither the highest encounter frequency nor even a positive one.
        reader.perWave[{"encounter", w}] = omega - omega * omega * 9.4 / 9.80665;
    }
    for (const TResultSpectrum s :
         {TResultSpectrum::waveAtWave, TResultSpectrum::waveAtEncounter, TResultSpectrum::heave,
          TResultSpectrum::pitch, TResultSpectrum::absVertical, TResultSpectrum::relVertical}) {
        // A bell around 0.6 rad/s that has fallen to about 1.5e-8 at the top wave frequency, so
        // none of these spectra has a tail worth a note.
        reader.shapes[s] = [](double w) { return std::exp(-8 * (w - 0.6) * (w - 0.6)); };
    }
    reader.summary[TSummaryValue::m0Wave] = 1.0;
    for (const TSummaryValue v : {TSummaryValue::m0Pitch, TSummaryValue::m0PitchVelocity,
                                  TSummaryValue::m0PitchAcceleration}) {
        reader.summary[v] = 1.0;
    }
    reader.summary[TSummaryValue::m0WithoutResponse] = 0.0004; // 0.04 %: not told
    EXPECT_EQ(SummaryRowCount(), 36) << "no note";

    reader.summary[TSummaryValue::m0WithoutResponse] = 0.1234;
    const std::string leftOut = "12.3 % of its m0 left out of every response: no wave response "
                                "at those frequencies (beyond the waves calculated, or riding "
                                "with the ship)";
    EXPECT_EQ(Notes(), (std::vector<Note>{{"Wave spectrum", leftOut}}));
    EXPECT_EQ(SummaryRowCount(), 41) << "one note on five rows";
    // The sentence is wrapped over five rows, and only the first of them names the wave spectrum.
    EXPECT_EQ(Text(2, 37), "12.3 % of its m0 left out of");
    // The share is of the sea's whole m0 where the reader has it, not of the run's.
    reader.summary[TSummaryValue::m0Sea] = 2.0;
    EXPECT_EQ(Text(2, 37).substr(0, 8), "6.2 % of");
    reader.summary.erase(TSummaryValue::m0Sea);

    // A spectrum still high at the top wave frequency gets its note after the share.
    reader.shapes[TResultSpectrum::pitch] = [](double w) { return w; };
    const std::string raise = "Still rising at the upper frequency limit; raise the limit";
    EXPECT_EQ(Notes(), (std::vector<Note>{{"Wave spectrum", leftOut},
                                          {"Pitch motion", raise},
                                          {"Pitch velocity", raise},
                                          {"Pitch acceleration", raise}}));
}

// The relative vertical velocity and acceleration tend to the wave's own, whose tails fall no
// faster than 1 / omega once the ship moves along the waves (and the acceleration's at rest
// too): still high at the limit, they say that no limit takes the tail in, not to raise it.
// A spectrum of rounding's size (roll of 1e-9 rad in head seas) gets no note at all.
TEST_F(SummarySheetTest, TailsNoLimitTakesInAndNegligibleSpectraAreToldApart) {
    for (int w = 0; w < reader.waves; ++w) {
        reader.perWave[{"encounter", w}] = 0.2 + 0.1 * w;
        reader.perWave[{"wave", w}] = 0.2 + 0.1 * w;
    }
    // The peak lies at the last frequency, so each of the three spectra is far above the 5 %
    // limit. What differs between the cases is the wording of the note, or whether m0 is large
    // enough for one.
    const auto rising = [](double w) { return w; };
    for (const TResultSpectrum s : {TResultSpectrum::roll, TResultSpectrum::relVerticalVelocity,
                                    TResultSpectrum::relVerticalAcceleration}) {
        reader.shapes[s] = rising;
    }
    reader.summary[TSummaryValue::m0Roll] = 1e-18;
    reader.summary[TSummaryValue::m0RelVerticalVelocity] = 2.0;
    reader.summary[TSummaryValue::m0RelVerticalAcceleration] = 3.0;
    const std::string raise = "Still rising at the upper frequency limit; raise the limit";
    const std::string unbounded =
        "Grows with the upper frequency limit: the wave's own tail has no finite total";
    // Only the velocity's note depends on the case. Its tail has no finite total when the ship
    // moves along the waves, as in head seas at speed; at rest or with the waves abeam there is no
    // such motion and raising the limit helps. The acceleration's tail is unbounded in all three.
    struct {
        const char* name;
        double speed, heading;
        std::string velocity;
    } cases[] = {{"head seas at speed", 5.0, M_PI, unbounded},
                 {"at rest", 0.0, M_PI, raise},
                 {"beam seas at speed", 5.0, M_PI / 2.0, raise}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reader.summary[TSummaryValue::speed] = c.speed;
        reader.summary[TSummaryValue::heading] = c.heading;
        EXPECT_EQ(Notes(),
                  (std::vector<Note>{{"Relative vertical velocity at specified point", c.velocity},
                                     {"Relative vertical acceleration at specified point",
                                      unbounded}}))
            << "the two relative rows, not the roll";
    }
    // The shape is unchanged and only m0 grows, from 1e-18 to 1e-6, which is enough to bring the
    // roll's note. It comes first because the notes follow the order of the rows.
    reader.summary[TSummaryValue::m0Roll] = 1e-6; // a significant roll of 0.002 rad
    const std::vector<Note> notes = Notes();
    // Stops the test here if the count is wrong, since the next line indexes into the list.
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0], (Note{"Roll motion", raise}));
}

// A wave met at zero encounter frequency has no RAO, and its row says why; a wave whose
// RAO the analysis refuses for another reason keeps the dash.
TEST_F(ResultCellsTest, AWaveRidingWithTheShipSaysWhyItHasNoRao) {
    // Refuses each motion RAO while still answering for the encounter frequency, which is what the
    // cell has to look at to choose between the explanation and the dash.
    struct TRefusingRao : fake::FakeResultsReader {
        int MotionRao(int, int, double*, double*) override { return 0; }
    };
    TRefusingRao r;
    // SetUp marked only the fixture's own reader, so this one needs its flags set before it can
    // stand in; otherwise every cell would be a dash for want of results.
    r.MarkAllCalculated();
    SetResultsReader(&r);
    r.values["encounter"] = 0.0;
    // The explanation stands once in the row, in the heave amplitude's column; the roll amplitude
    // in column 6 keeps the dash. At 0.4 rad/s the wave does not ride with the ship, so the same
    // refusal gives a dash in column 4 too.
    EXPECT_EQ(Cell(kRaoSheet, 4, 1).text, "No RAO: the wave rides with the ship");
    EXPECT_EQ(Cell(kRaoSheet, 6, 1).text, "-");
    r.values["encounter"] = 0.4;
    EXPECT_EQ(Cell(kRaoSheet, 4, 1).text, "-");
    // The local reader is destroyed at the end of this test body, before TearDown runs, so the
    // fixture's reader is put back first.
    SetResultsReader(&reader);
}

} // namespace
