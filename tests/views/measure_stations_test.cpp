// Station measurement of the Wigley sample, y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) with L 100,
// B 10, T 6.25, DWL at z = 0 (z grows downward), AP -50, FP 50, zero point at the AP. At x the
// section has beam B(1 - (2x/L)^2), draught T, area (2/3) B T (1 - (2x/L)^2), its centroid on
// the centre plane 3T/8 below the DWL, and a girth found here by Simpson's rule.
#include "views/measure_stations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "design/design_state.h"
#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/units_module.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/support/scoped_services.h"
#include "tests/views/wigley_sample.h"
#include "views/views_services.h"

namespace {

constexpr double kL = 100.0, kB = 10.0, kT = 6.25;

double Beam(double x) {
    const double xi = 2.0 * x / kL;
    return kB * (1.0 - xi * xi);
}

double Area(double x) {
    return 2.0 / 3.0 * kT * Beam(x);
}

// Both sides of y(z) = (b/2)(1 - (z/T)^2), z = 0..T: 2 * integral sqrt(1 + (b z / T^2)^2) dz.
double Girth(double x) {
    const double b = Beam(x);
    const auto f = [b](double z) {
        const double slope = b * z / (kT * kT);
        return std::sqrt(1.0 + slope * slope);
    };
    const int n = 2000;
    const double h = kT / n;
    double s = f(0.0) + f(kT);
    for (int k = 1; k < n; ++k) {
        s += (k % 2 == 1 ? 4.0 : 2.0) * f(k * h);
    }
    return 2.0 * s * h / 3.0;
}

bool Defined(const std::string& name) {
    double value = 0.0;
    return EvaluateExpression(name, &value) == 1;
}

double Value(const std::string& name) {
    EXPECT_TRUE(Defined(name)) << name;
    return GetNamedValue(name);
}

class MeasureStationsTest : public testing::Test {
protected:
    void SetUp() override {
        InitEvaluator();
        TWigleySampleScope::Build();
        ASSERT_NE(DesignLoaded(), 0);
    }
    void TearDown() override {
        InitEvaluator();
        UnitsModuleFlag() = 0;
    }
    TWigleySampleScope sample;
    DisplayUnitsScope units;
};

TEST_F(MeasureStationsTest, WigleyStationsMatchTheClosedForms) {
    MeasureStations(-50.0, 50.0);
    const struct {
        const char* label;
        double x;       // where the station is cut
        double station; // its nominal position less the zero point
    } stations[] = {
        {"0", 49.9, 100.0}, {"0.5", 45.0, 95.0}, {"2", 30.0, 80.0},
        {"5", 0.0, 50.0},   {"9.5", -45.0, 5.0}, {"10", -49.9, 0.0},
    };
    for (const auto& s : stations) {
        SCOPED_TRACE(s.label);
        const std::string l = s.label;
        EXPECT_NEAR(Value("STAT" + l), s.station, 1e-9);
        EXPECT_NEAR(Value("SA" + l), Area(s.x), 0.002 * Area(s.x));
        EXPECT_NEAR(Value("WLB" + l), Beam(s.x), 0.002 * Beam(s.x));
        EXPECT_NEAR(Value("CAH" + l), 0.0, 1e-3);
        if (Beam(s.x) > 1.0) { // a sliver of a section has no accurate depth or centroid
            EXPECT_NEAR(Value("DR" + l), kT, 0.002 * kT);
            EXPECT_NEAR(Value("CAV" + l), -3.0 * kT / 8.0, 0.003 * kT);
            EXPECT_NEAR(Value("IGIR" + l), Girth(s.x), 0.002 * Girth(s.x));
            EXPECT_NEAR(Value("TGIR" + l), Girth(s.x), 0.002 * Girth(s.x));
        }
    }
    EXPECT_NEAR(Value("SA5"), 41.667, 0.001);
    EXPECT_NEAR(Value("WLB0.5"), 1.9, 0.002 * 1.9);
    EXPECT_NEAR(Value("DR5"), 6.25, 0.002 * 6.25);
    EXPECT_EQ(Value("PI"), std::numbers::pi);
    EXPECT_NEAR(Value("AP"), 0.0, 1e-9);
    EXPECT_NEAR(Value("FP"), 100.0, 1e-9);
    EXPECT_NEAR(Value("SPACING"), 10.0, 1e-12);
    EXPECT_NEAR(Value("MAXB"), 10.0, 0.002 * 10.0);
    EXPECT_NEAR(Value("MAXD"), 6.25, 0.002 * 6.25);
    EXPECT_NEAR(Value("MAXA"), 41.667, 0.002 * 41.667);
    // The values stand in formulas.
    double value = 0.0;
    ASSERT_EQ(EvaluateExpression("SA5 / (WLB5 * DR5)", &value), 1);
    EXPECT_NEAR(value, 2.0 / 3.0, 0.003);
}

TEST_F(MeasureStationsTest, ReversedLimitsRunTheStationsTheOtherWay) {
    MeasureStations(50.0, -50.0);
    EXPECT_NEAR(Value("STAT0"), 0.0, 1e-9);
    EXPECT_NEAR(Value("STAT10"), 100.0, 1e-9);
    EXPECT_NEAR(Value("SPACING"), -10.0, 1e-12);
    // The end stations still move inside the hull, to x = -49.9 and 49.9.
    EXPECT_NEAR(Value("SA0"), Area(-49.9), 0.002 * Area(-49.9));
    EXPECT_NEAR(Value("SA10"), Area(49.9), 0.002 * Area(49.9));
}

TEST_F(MeasureStationsTest, ValuesAreInTheCurrentLengthUnit) {
    SetLengthUnit(kLengthFeet);
    MeasureStations(-50.0, 50.0);
    const double foot = 0.3048;
    EXPECT_NEAR(Value("STAT0"), 100.0 / foot, 1e-6);
    EXPECT_NEAR(Value("SPACING"), 10.0 / foot, 1e-9);
    EXPECT_NEAR(Value("WLB5"), 10.0 / foot, 0.002 * 10.0 / foot);
    EXPECT_NEAR(Value("SA5"), 41.667 / (foot * foot), 0.002 * 41.667 / (foot * foot));
    EXPECT_NEAR(Value("MAXA"), 41.667 / (foot * foot), 0.002 * 41.667 / (foot * foot));
}

TEST_F(MeasureStationsTest, OnlyItsOwnNamesAreReplaced) {
    DefineValue(&NamedValues(), "Q", 7.5);
    DefineValue(&NamedValues(), "SA5", -1.0);
    MeasureStations(-50.0, 50.0);
    EXPECT_EQ(Value("Q"), 7.5);
    EXPECT_NEAR(Value("SA5"), 41.667, 0.001);
    ClearMeasuredStations();
    EXPECT_EQ(Value("Q"), 7.5);
    for (const std::string& name : MeasuredStationNames()) {
        EXPECT_FALSE(Defined(name)) << name;
    }
    EXPECT_EQ(MeasuredStationNames().size(), 8u * 13u + 7u);
}

struct TLimitsDialog : ScopedServices<TViewsServices, SetViewsServices> {
    bool RunCalcLimitsDialog(double* aft, double* forward) override {
        ++asked;
        *aft = -50.0;
        *forward = 50.0;
        return answer;
    }
    int asked = 0;
    bool answer = true;
};

TEST_F(MeasureStationsTest, CommandRunsOnlyWithDesignFlagAndConfirmedLimits) {
    TLimitsDialog dialog;
    DefineValue(&NamedValues(), "Q", 2.0);
    EXPECT_EQ(MeasureStationsCommand(), 0); // the units module's flag is clear
    EXPECT_EQ(dialog.asked, 0);

    UnitsModuleFlag() = 1;
    dialog.answer = false;
    EXPECT_EQ(MeasureStationsCommand(), 0);
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_FALSE(Defined("SA5"));

    dialog.answer = true;
    EXPECT_EQ(MeasureStationsCommand(), 1);
    EXPECT_EQ(dialog.asked, 2);
    EXPECT_FALSE(Defined("SA5")); // offered to window 5, then removed
    EXPECT_EQ(Value("Q"), 2.0);

    SetDesignLoaded(0);
    EXPECT_EQ(MeasureStationsCommand(), 0);
    EXPECT_EQ(dialog.asked, 2);
}

} // namespace
