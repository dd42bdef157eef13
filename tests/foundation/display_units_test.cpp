// Display units: the factor and name of every unit, the derived conversions, the metric tests,
// the default decimals and the settings values of the current units.
#include "foundation/settings_file.h"
#include "foundation/display_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "foundation/registry.h"
#include "platform/settings.h"
#include "tests/foundation/display_units_scope.h"

namespace {

using Conversion = double (*)(double, std::int32_t);
using NameOf = std::string (*)(std::int32_t);

// Physical definitions the system's factors are rounded from: the international foot
// (0.3048 m) and pound (0.45359237 kg), the long ton of 2240 lb, the nautical mile of 1852 m,
// the statute mile of 1609.344 m, standard gravity 9.80665 m/s^2 (pound-force), the
// horsepower of 550 ft lbf/s and the metric horsepower of 75 kgf m/s.
constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;
constexpr double kPoundForce = kPound * 9.80665;

struct UnitCase {
    const char* name;
    Conversion toUnit;
    Conversion fromUnit;
    NameOf unitName;
    std::int32_t code;
    double factor;     // SI units in one display unit, as the system holds it
    double definition; // the same from the physical definition
    double tolerance;  // how far the system's factor is rounded
    const char* unitText;
};

std::string LongMassName(std::int32_t code) {
    return MassUnitName(code, false);
}

const UnitCase kUnitCases[] = {
    {"metre", LengthToUnit, LengthFromUnit, LengthUnitName, 0, 1.0, 1.0, 0.0, "m"},
    {"centimetre", LengthToUnit, LengthFromUnit, LengthUnitName, 1, 0.01, 0.01, 0.0, "cm"},
    {"millimetre", LengthToUnit, LengthFromUnit, LengthUnitName, 2, 0.001, 0.001, 0.0, "mm"},
    {"foot", LengthToUnit, LengthFromUnit, LengthUnitName, 3, 0.3048, kFoot, 0.0, "ft"},
    {"inch", LengthToUnit, LengthFromUnit, LengthUnitName, 4, 0.3048 / 12, 0.0254, 1e-17, "in"},
    {"feet and inches", LengthToUnit, LengthFromUnit, LengthUnitName, 5, 0.3048, kFoot, 0.0, "ft"},
    {"kilogram", MassToUnit, MassFromUnit, LongMassName, 0, 1.0, 1.0, 0.0, "kg"},
    {"pound", MassToUnit, MassFromUnit, LongMassName, 1, 0.45359237, kPound, 0.0, "lb"},
    {"tonne", MassToUnit, MassFromUnit, LongMassName, 2, 1000.0, 1000.0, 0.0, "tonne"},
    {"long ton", MassToUnit, MassFromUnit, LongMassName, 3, 1016.0469088, 2240 * kPound, 1e-9,
     "Long Ton"},
    {"knot", SpeedToUnit, SpeedFromUnit, SpeedUnitName, 0, 0.51444, 1852.0 / 3600, 5e-6, "kts"},
    {"km/h", SpeedToUnit, SpeedFromUnit, SpeedUnitName, 1, 0.27778, 1 / 3.6, 3e-6, "km/h"},
    {"m/s", SpeedToUnit, SpeedFromUnit, SpeedUnitName, 2, 1.0, 1.0, 0.0, "m/s"},
    {"ft/s", SpeedToUnit, SpeedFromUnit, SpeedUnitName, 3, 0.3048, kFoot, 0.0, "ft/s"},
    {"mph", SpeedToUnit, SpeedFromUnit, SpeedUnitName, 4, 0.44704, 1609.344 / 3600, 1e-15, "mph"},
    {"newton", ForceToUnit, ForceFromUnit, ForceUnitName, 0, 1.0, 1.0, 0.0, "N"},
    {"kilonewton", ForceToUnit, ForceFromUnit, ForceUnitName, 1, 1000.0, 1000.0, 0.0, "kN"},
    {"pound-force", ForceToUnit, ForceFromUnit, ForceUnitName, 2, 4.44822, kPoundForce, 2e-6,
     "lbf"},
    {"kip", ForceToUnit, ForceFromUnit, ForceUnitName, 3, 4448.22, 1000 * kPoundForce, 2e-3, "kip"},
    {"watt", PowerToUnit, PowerFromUnit, PowerUnitName, 0, 1.0, 1.0, 0.0, "W"},
    {"kilowatt", PowerToUnit, PowerFromUnit, PowerUnitName, 1, 1000.0, 1000.0, 0.0, "kW"},
    {"horsepower", PowerToUnit, PowerFromUnit, PowerUnitName, 2, 745.7, 550 * kFoot* kPoundForce,
     1e-3, "hp"},
    {"metric horsepower", PowerToUnit, PowerFromUnit, PowerUnitName, 3, 735.5, 75 * 9.80665, 2e-3,
     "ch"},
    {"radian", AngleToUnit, AngleFromUnit, AngleUnitName, 0, 1.0, 1.0, 0.0, "rad"},
    {"degree", AngleToUnit, AngleFromUnit, AngleUnitName, 1, 0.01745329252, std::numbers::pi / 180,
     1e-12, "deg"},
    {"rad/s", FreqToUnit, FreqFromUnit, FreqUnitName, 0, 1.0, 1.0, 0.0, "rad/s"},
    {"hertz", FreqToUnit, FreqFromUnit, FreqUnitName, 1, 6.283185307, 2 * std::numbers::pi, 1e-9,
     "Hz"},
};

TEST(DisplayUnits, EveryUnitConvertsByItsOwnFactorExactly) {
    for (const UnitCase& c : kUnitCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fromUnit(1.0, c.code), c.factor); // the factor itself, not a rounding
        EXPECT_EQ(c.toUnit(c.factor, c.code), 1.0);
        EXPECT_EQ(c.fromUnit(2.5, c.code), 2.5 * c.factor);
        EXPECT_EQ(c.toUnit(2.5, c.code), 2.5 / c.factor);
        EXPECT_NEAR(c.factor, c.definition, c.tolerance);
        EXPECT_EQ(c.unitName(c.code), c.unitText);
    }
}

TEST(DisplayUnits, KnotsUseTheSystemsFactorNotTheNauticalMile) {
    // 1 knot is shown from 0.51444 m/s, so that display values match the system's tables.
    EXPECT_EQ(SpeedToUnit(0.51444, kSpeedKnots), 1.0);
    EXPECT_NE(SpeedToUnit(1852.0 / 3600, kSpeedKnots), 1.0);
    EXPECT_EQ(LengthToUnit(0.0254, kLengthInches), 0.0254 / (0.3048 / 12));
}

TEST(DisplayUnits, AreasAndVolumesUseThePowersOfTheLengthFactor) {
    for (std::int32_t code = 0; code <= 5; ++code) {
        SCOPED_TRACE(code);
        const double f = LengthFromUnit(1.0, code);
        EXPECT_EQ(AreaFromUnit(1.0, code), f * f);
        EXPECT_EQ(AreaToUnit(f * f, code), 1.0);
        EXPECT_EQ(VolumeFromUnit(1.0, code), std::pow(f, 3.0));
        EXPECT_EQ(VolumeToUnit(std::pow(f, 3.0), code), 1.0);
    }
    // Feet and inches is feet: 1 ft^2 = 0.09290304 m^2, 1 ft^3 = 0.028316846592 m^3.
    EXPECT_DOUBLE_EQ(AreaFromUnit(1.0, kLengthFeetInches), 0.09290304);
    EXPECT_DOUBLE_EQ(VolumeFromUnit(1.0, kLengthFeetInches), 0.028316846592);
    EXPECT_EQ(VolumeToUnit(0.15898758, kVolumeBarrels), 1.0);
    EXPECT_EQ(VolumeFromUnit(2.0, kVolumeBarrels), 2 * 0.15898758);
}

TEST(DisplayUnits, MomentsDensitiesAndCompositesCombineTheBasicFactors) {
    EXPECT_DOUBLE_EQ(MomentToUnit(1000.0, kLengthMetres, kMassTonnes), 1.0); // tonne m
    EXPECT_DOUBLE_EQ(MomentFromUnit(1.0, kLengthFeet, kMassLongTons), 1016.0469088 * 0.3048);

    // Sea water, 1025 kg/m^3: 1.025 tonne/m^3; in cubic feet per long ton the volume of one
    // long ton of it, 1016.0469088 kg / 1025 kg/m^3 / 0.028316846592 m^3/ft^3 = 35.006.
    EXPECT_DOUBLE_EQ(DensityToUnit(1025.0, kLengthMetres, kMassTonnes), 1.025);
    const double cubicFeetPerTon = 1016.0469088 / 1025.0 / 0.028316846592;
    EXPECT_NEAR(cubicFeetPerTon, 35.006, 1e-3);
    for (std::int32_t feet : {kLengthFeet, kLengthFeetInches}) {
        EXPECT_DOUBLE_EQ(DensityToUnit(1025.0, feet, kMassLongTons), cubicFeetPerTon);
        EXPECT_DOUBLE_EQ(DensityFromUnit(cubicFeetPerTon, feet, kMassLongTons), 1025.0);
    }
    EXPECT_DOUBLE_EQ(DensityFromUnit(1.025, kLengthMetres, kMassTonnes), 1025.0);
    // Inches are not feet: pounds per cubic inch, 1025 * 0.45359237^-1 * 0.0254^3.
    const double perCubicInch = 1025.0 / kPound * std::pow(0.0254, 3);
    EXPECT_NEAR(DensityToUnit(1025.0, kLengthInches, kMassPounds), perCubicInch,
                1e-12 * perCubicInch);

    // tonne m s^-2 from kg m s^-2: only the mass changes.
    EXPECT_DOUBLE_EQ(CompositeToUnit(5000.0, 1, kMassTonnes, 1, kLengthMetres, -2, 0), 5.0);
    EXPECT_DOUBLE_EQ(CompositeFromUnit(5.0, 1, kMassTonnes, 1, kLengthMetres, -2, 0), 5000.0);
    // Fractional and negative exponents: m^0.5 in ft^0.5, kg^-1 in lb^-1.
    EXPECT_DOUBLE_EQ(CompositeToUnit(1.0, 0, 0, 0.5, kLengthFeet, 0, 0), std::sqrt(1 / kFoot));
    EXPECT_DOUBLE_EQ(CompositeToUnit(1.0, -1, kMassPounds, 0, 0, 0, 0), kPound);
    EXPECT_DOUBLE_EQ(
        CompositeFromUnit(CompositeToUnit(7.0, 1, kMassLongTons, -3, kLengthInches, 2, 0), 1,
                          kMassLongTons, -3, kLengthInches, 2, 0),
        7.0);
    EXPECT_EQ(TimeToUnit(3.0, 5), 3.0);
    EXPECT_EQ(TimeFromUnit(3.0, -1), 3.0);
}

TEST(DisplayUnits, CodesOutsideTheListsConvertUnchangedAndHaveNoName) {
    EXPECT_EQ(LengthToUnit(2.0, 6), 2.0);
    EXPECT_EQ(MassFromUnit(2.0, -1), 2.0);
    EXPECT_EQ(SpeedToUnit(2.0, 5), 2.0);
    EXPECT_EQ(LengthUnitName(6), "");
    EXPECT_EQ(MassUnitName(4, true), "");
    EXPECT_EQ(SpeedUnitName(5), "");
    EXPECT_EQ(ForceUnitName(-1), "");
    EXPECT_EQ(PowerUnitName(4), "");
    EXPECT_EQ(AngleUnitName(2), "");
    EXPECT_EQ(FreqUnitName(2), "");
    EXPECT_EQ(TimeUnitName(9), "s");
}

TEST(DisplayUnits, DerivedNamesFollowTheCurrentLengthOrTheGivenCodes) {
    DisplayUnitsScope units;
    EXPECT_EQ(MassUnitName(kMassTonnes, true), "t");
    EXPECT_EQ(MassUnitName(kMassLongTons, true), "LT");
    EXPECT_EQ(MassUnitName(kMassPounds, true), "lb");
    SetLengthUnit(kLengthFeet);
    EXPECT_EQ(AreaUnitName(kLengthMillimetres), "ft^2"); // the argument plays no part
    EXPECT_EQ(VolumeUnitName(kVolumeBarrels), "ft^3");
    SetLengthUnit(kLengthCentimetres);
    EXPECT_EQ(AreaUnitName(kLengthFeet), "cm^2");
    EXPECT_EQ(MomentUnitName(kLengthFeet, kMassTonnes), "tonne.ft");
    EXPECT_EQ(MomentUnitName(kLengthMetres, kMassKilograms), "kg.m");
    EXPECT_EQ(MomentUnitName(kLengthFeetInches, kMassLongTons), "Long Ton.ft");
    EXPECT_EQ(DensityUnitName(kLengthFeet, kMassLongTons), "cu.ft/Long Ton");
    EXPECT_EQ(DensityUnitName(kLengthFeetInches, kMassPounds), "cu.ft/lb");
    EXPECT_EQ(DensityUnitName(kLengthMetres, kMassTonnes), "tonne/m^3");
    EXPECT_EQ(DensityUnitName(kLengthInches, kMassPounds), "lb/in^3");
}

TEST(DisplayUnits, MetricTestsFollowTheCurrentUnits) {
    DisplayUnitsScope units;
    struct Case {
        void (*set)(std::int32_t);
        int (*isMetric)();
        std::int32_t code;
        int metric;
    };
    const Case cases[] = {
        {SetLengthUnit, IsMetricLengthUnit, 0, 1}, {SetLengthUnit, IsMetricLengthUnit, 2, 1},
        {SetLengthUnit, IsMetricLengthUnit, 3, 0}, {SetLengthUnit, IsMetricLengthUnit, 5, 0},
        {SetMassUnit, IsMetricMassUnit, 0, 1},     {SetMassUnit, IsMetricMassUnit, 1, 0},
        {SetMassUnit, IsMetricMassUnit, 2, 1},     {SetMassUnit, IsMetricMassUnit, 3, 0},
        {SetSpeedUnit, IsMetricSpeedUnit, 0, 1},   {SetSpeedUnit, IsMetricSpeedUnit, 2, 1},
        {SetSpeedUnit, IsMetricSpeedUnit, 3, 0},   {SetSpeedUnit, IsMetricSpeedUnit, 4, 0},
        {SetForceUnit, IsMetricForceUnit, 1, 1},   {SetForceUnit, IsMetricForceUnit, 2, 0},
        {SetPowerUnit, IsMetricPowerUnit, 3, 1},   {SetPowerUnit, IsMetricPowerUnit, 2, 0},
        {SetAngleUnit, IsMetricAngleUnit, 1, 1},   {SetFreqUnit, IsMetricFreqUnit, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        c.set(c.code);
        EXPECT_EQ(c.isMetric(), c.metric);
    }
}

TEST(DisplayUnits, DefaultDecimalsFollowTheLengthAndMassUnits) {
    DisplayUnitsScope units;
    struct Case {
        std::int32_t length, mass;
        std::int16_t lengthDecimals, massDecimals;
    };
    const Case cases[] = {{0, 0, 3, 1}, {1, 1, 2, 1}, {2, 3, 1, 3},
                          {3, 2, 3, 3}, {4, 0, 2, 1}, {5, 1, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        SetLengthUnit(c.length);
        SetMassUnit(c.mass);
        UpdateDefaultDecimals();
        EXPECT_EQ(DefaultLengthDecimals(), c.lengthDecimals);
        EXPECT_EQ(DefaultMassDecimals(), c.massDecimals);
    }
    SetLengthUnit(9); // unlisted codes leave the counts alone
    SetMassUnit(-1);
    UpdateDefaultDecimals();
    EXPECT_EQ(DefaultLengthDecimals(), 2);
    EXPECT_EQ(DefaultMassDecimals(), 1);
}

class DisplayUnitSettings : public testing::Test {
protected:
    void SetUp() override { TRegistry::DeleteTree(""); }
    void TearDown() override { TRegistry::DeleteTree(""); }

    static void SetAll(std::int32_t code) {
        for (auto set : {SetLengthUnit, SetMassUnit, SetSpeedUnit, SetForceUnit, SetPowerUnit,
                         SetAngleUnit, SetFreqUnit}) {
            set(code);
        }
    }

    DisplayUnitsScope units;
    const TRegistry settings{"Settings"};
};

TEST_F(DisplayUnitSettings, MissingValuesGiveTheDefaults) {
    SetAll(3);
    ReadDisplayUnits(settings);
    EXPECT_EQ(GetLengthUnit(), 0);
    EXPECT_EQ(GetMassUnit(), 0);
    EXPECT_EQ(GetSpeedUnit(), 0);
    EXPECT_EQ(GetForceUnit(), 1); // kN
    EXPECT_EQ(GetPowerUnit(), 1); // kW
    EXPECT_EQ(GetAngleUnit(), 0);
    EXPECT_EQ(GetFreqUnit(), 0);
}

TEST_F(DisplayUnitSettings, WrittenUnitsComeBackAfterAFreshLoad) {
    SetLengthUnit(kLengthFeetInches);
    SetMassUnit(kMassLongTons);
    SetSpeedUnit(kSpeedMilesPerHour);
    SetForceUnit(kForceKips);
    SetPowerUnit(kPowerMetricHorsepower);
    SetAngleUnit(kAngleDegrees);
    SetFreqUnit(kFreqHertz);
    ASSERT_EQ(WriteDisplayUnits(settings), 1);
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings();

    // Numbers under the value names; the mass unit belongs to the design preferences.
    EXPECT_EQ(platform::ReadSetting("Settings", "Length Units")->dword, 5u);
    EXPECT_EQ(platform::ReadSetting("Settings", "Speed Units")->dword, 4u);
    EXPECT_EQ(platform::ReadSetting("Settings", "Force Units")->dword, 3u);
    EXPECT_EQ(platform::ReadSetting("Settings", "Power Units")->dword, 3u);
    EXPECT_EQ(platform::ReadSetting("Settings", "Angle Units")->dword, 1u);
    EXPECT_EQ(platform::ReadSetting("Settings", "Freq Units")->dword, 1u);
    EXPECT_FALSE(platform::ReadSetting("Settings", "Mass Units").has_value());

    SetAll(0);
    ASSERT_EQ(settings.PutLong("Mass Units", 2), 1);
    ReadDisplayUnits(settings);
    EXPECT_EQ(GetLengthUnit(), kLengthFeetInches);
    EXPECT_EQ(GetMassUnit(), kMassTonnes);
    EXPECT_EQ(GetSpeedUnit(), kSpeedMilesPerHour);
    EXPECT_EQ(GetForceUnit(), kForceKips);
    EXPECT_EQ(GetPowerUnit(), kPowerMetricHorsepower);
    EXPECT_EQ(GetAngleUnit(), kAngleDegrees);
    EXPECT_EQ(GetFreqUnit(), kFreqHertz);
}

TEST_F(DisplayUnitSettings, StoredCodesOutsideTheListsGiveTheDefaults) {
    ASSERT_EQ(settings.PutLong("Length Units", 6), 1);
    ASSERT_EQ(settings.PutLong("Force Units", -1), 1);
    ASSERT_EQ(settings.PutLong("Freq Units", 2), 1);
    ASSERT_EQ(settings.PutLong("Speed Units", 4), 1);
    SetAll(2);
    ReadDisplayUnits(settings);
    EXPECT_EQ(GetLengthUnit(), 0);
    EXPECT_EQ(GetForceUnit(), 1);
    EXPECT_EQ(GetFreqUnit(), 0);
    EXPECT_EQ(GetSpeedUnit(), 4);
}

} // namespace
