// The MSI criteria: the tables' values, interpolation, the ends of the ranges, and the MSI
// sheet's cells.
#include "results/msi_criteria.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "foundation/display_units.h"
#include "results/result_cells.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/results/fake_results_reader.h"

namespace {

// The limits are tabulated in Hz, while the functions under test and the reader take rad/s; 0.2 Hz
// becomes about 1.2566 rad/s.
double Rads(double hz) {
    return 2.0 * std::numbers::pi * hz;
}

TEST(MsiLimitAt, ValuesInsideAndAtTheEndsOfTheCurves) {
    const struct {
        const char* name;
        double hz;
        int column;
        int inside;
        double value;
    } cases[] = {
        {"30 min at 0.2 Hz, flat part", 0.2, 2, 1, 1.0},
        {"2 h at 0.2 Hz", 0.2, 3, 1, 0.5},
        {"8 h at 0.2 Hz", 0.2, 4, 1, 0.25},
        {"2 h at 0.47 Hz, interpolated", 0.47, 3, 1, 0.5 + 1.1 * 0.155 / 0.315},
        {"8 h at 0.62 Hz", 0.62, 4, 1, 0.25 + 0.55 * (0.62 - 0.315) / 0.315},
        {"2 h below the range", 0.05, 3, 0, 0.5},
        {"30 min above the range", 0.7, 2, 0, 3.15},
        {"2 % at 0.2 Hz", 0.2, 5, 1, 0.211},
        {"5 % at 0.2 Hz", 0.2, 6, 1, 0.314},
        {"10 % at 0.2 Hz", 0.2, 7, 1, 0.412},
        {"20 % at 0.2 Hz", 0.2, 8, 1, 0.725},
        {"2 % at exactly 0.1 Hz", 0.1, 5, 1, 0.392},
        {"20 % at exactly 0.1 Hz", 0.1, 8, 1, 1.47},
        {"10 % halfway 0.4 to 0.5 Hz", 0.45, 7, 1, (0.98 + 1.862) / 2},
        {"5 % below the range", 0.05, 6, 0, 0.588},
        {"20 % above the range", 0.7, 8, 0, 4.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from -1 shows that the limit is written even where the return value is 0: at
        // 0.7 Hz the 30 min column answers "outside" and still hands back its end value 3.15.
        // Inside, 2 h at 0.47 Hz lies 0.155 above the point at 0.315 Hz, giving 0.5 + 1.1 * 0.155
        // / 0.315 = 1.041.
        double value = -1.0;
        EXPECT_EQ(MsiLimitAt(Rads(c.hz), c.column, &value), c.inside);
        EXPECT_NEAR(value, c.value, 1e-9);
    }
    // A column without a limit curve also returns 0 but leaves the output alone, unlike a
    // frequency outside the range.
    double untouched = -1.0;
    EXPECT_EQ(MsiLimitAt(Rads(0.2), 9, &untouched), 0);
    EXPECT_EQ(MsiLimitAt(Rads(0.2), 1, &untouched), 0);
    EXPECT_EQ(untouched, -1.0);
}

TEST(ClampToMsiRange, MovesFrequenciesToTheEndsOfTheirTable) {
    const struct {
        const char* name;
        double hz;
        int column;
        int inside;
        double clampedHz;
    } cases[] = {
        {"ISO below", 0.05, 2, 0, 0.1},     {"ISO above", 0.65, 4, 0, 0.63},
        {"ISO inside", 0.62, 3, 1, 0.62},   {"percent above", 0.62, 5, 0, 0.6},
        {"percent below", 0.09, 8, 0, 0.1}, {"another column", 5.0, 9, 1, 5.0},
    };
    // The two tables end at different frequencies, so 0.62 Hz is inside for column 3 (up to 0.63
    // Hz) but is pulled down to 0.6 Hz for column 5. Column 9 has no table, so its frequency stays
    // as it is and counts as inside.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double frequency = Rads(c.hz);
        EXPECT_EQ(ClampToMsiRange(&frequency, c.column), c.inside);
        EXPECT_NEAR(frequency, Rads(c.clampedHz), 1e-6);
    }
}

class MsiSheetTest : public ::testing::Test {
protected:
    DisplayUnitsScope units;
    fake::FakeResultsReader reader;
    void SetUp() override {
        reader.state.remoteCalculated = 1;
        SetResultsReader(&reader);
    }
    // The reader is installed by address and dies with the fixture, so it is detached first.
    void TearDown() override { SetResultsReader(nullptr); }
    std::string Text(int column, double* display = nullptr) {
        std::string text;
        double d = 0.0, si = 0.0;
        FormatResultCell(kMsiSheet, static_cast<std::int16_t>(column), 1, &text, &d, &si,
                         CellZeros::kStrip, CellUnits::kOmit);
        if (display != nullptr) {
            *display = d;
        }
        return text;
    }
};

TEST_F(MsiSheetTest, CellsShowTheCriteriaAndTheBandAcceleration) {
    reader.values["encounter"] = Rads(0.2);
    reader.spectra[TResultSpectrum::msiBand] = 0.3;
    // The limits to their second decimal; the cells show at least four significant digits.
    const double at02[] = {1, 0.5, 0.25, 0.21, 0.31, 0.41, 0.73, 0.3};
    // Column 2 pairs with the first entry and column 9, the band acceleration, with the last. The
    // tolerance is just over half a hundredth because 0.725 is listed as 0.73.
    for (int column = 2; column <= 9; ++column) {
        EXPECT_NEAR(std::stod(Text(column)), at02[column - 2], 0.0051) << column;
    }
    EXPECT_EQ(Text(9), "0.3");
    reader.values["encounter"] = Rads(0.47);
    EXPECT_NEAR(std::stod(Text(3)), 1.04, 0.005);

    // Outside the range the text and the plotted number part ways: the cell reads "--" while its
    // display value holds the limit at the nearer end.
    reader.values["encounter"] = Rads(0.05);
    double display = 0.0;
    EXPECT_EQ(Text(3, &display), "--");
    EXPECT_DOUBLE_EQ(display, 0.5) << "the end value is plotted";
    reader.values["encounter"] = Rads(0.7);
    EXPECT_EQ(Text(8, &display), "--");
    EXPECT_DOUBLE_EQ(display, 4.9);

    // Length code 3 is feet, so 0.5 m/s^2 becomes 0.5 / 0.3048 = 1.6404 ft/s^2, shown as 1.64 once
    // the trailing zero is stripped.
    SetLengthUnit(3);
    reader.values["encounter"] = Rads(0.2);
    EXPECT_EQ(Text(3, &display), "1.64");
    EXPECT_NEAR(display, 0.5 / 0.3048, 1e-12);
    std::string title, unitsLine;
    EXPECT_EQ(BuildResultHeaders(kMsiSheet, 4, &title, &unitsLine), 1);
    EXPECT_EQ(title, "10% MSI limit after 8 hours (ISO 2631)");
    EXPECT_EQ(unitsLine, "ft/s^2");
    EXPECT_EQ(BuildResultHeaders(kMsiSheet, 1, &title, &unitsLine), 0);

    // A single dash means there is no result, as distinct from the "--" of a frequency outside the
    // range.
    reader.state.remoteCalculated = 0;
    EXPECT_EQ(Text(3), "-");
}

} // namespace
