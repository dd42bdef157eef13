// Engineering unit sets: every unit's name and factor against the unit's definition, the
// selections of the six sets, the choice of the set by the user's measurement system, and
// the settings section "Units".
#include "foundation/settings_file.h"
#include "foundation/unit_sets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "foundation/number_text.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "foundation/system_info.h"
#include "platform/settings.h"
#include "tests/foundation/pretended_locale.h"

namespace {

// Definitions: inch 0.0254 m, foot 0.3048 m, pound 0.45359237 kg, short ton 2000 lb,
// pound-force 0.45359237 kg x 9.80665 m/s^2, kip 1000 lbf, kilogram-force 9.80665 N,
// tonne-force 1000 kgf, degree pi/180 rad, a Fahrenheit degree 5/9 of a Celsius degree.
constexpr double kIn = 0.0254;
constexpr double kFt = 0.3048;
constexpr double kLb = 0.45359237;
constexpr double kTon = 2000 * kLb;
constexpr double kLbf = kLb * 9.80665;
constexpr double kKip = 1000 * kLbf;
constexpr double kKgf = 9.80665;
constexpr double kTf = 1000 * kKgf;
constexpr double kDeg = std::numbers::pi / 180;
constexpr double kFahrenheit = 5.0 / 9.0;

struct UnitDefinition {
    int quantity;
    const char* name;
    double size; // one unit in SI units; the factor is 1 / size
};

// One row a quantity where it fits.
// clang-format off
const UnitDefinition kDefinitions[] = {
    {1, "in", kIn}, {1, "ft", kFt}, {1, "mm", 1e-3}, {1, "cm", 1e-2}, {1, "m", 1},
    {2, "deg", kDeg}, {2, "rad", 1}, {2, "radE-3", 1e-3},
    {3, "in", kIn}, {3, "ft", kFt}, {3, "mm", 1e-3}, {3, "cm", 1e-2}, {3, "m", 1},
    {4, "deg", kDeg}, {4, "rad", 1}, {4, "radE-3", 1e-3},
    {5, "lbf", kLbf}, {5, "kip", kKip}, {5, "kg", kKgf}, {5, "tonne", kTf}, {5, "N", 1},
    {5, "kN", 1e3},
    {6, "lbf-in", kLbf * kIn}, {6, "kip-in", kKip * kIn}, {6, "lbf-ft", kLbf * kFt},
    {6, "kip-ft", kKip * kFt}, {6, "kg-cm", kKgf * 1e-2}, {6, "t-cm", kTf * 1e-2},
    {6, "N-cm", 1e-2}, {6, "kN-cm", 10}, {6, "kg-m", kKgf}, {6, "t-m", kTf}, {6, "N-m", 1},
    {6, "kN-m", 1e3}, {6, "N-mm", 1e-3},
    {7, "lbf/in", kLbf / kIn}, {7, "kip/in", kKip / kIn}, {7, "lbf/ft", kLbf / kFt},
    {7, "kip/ft", kKip / kFt}, {7, "kg/cm", kKgf / 1e-2}, {7, "t/cm", kTf / 1e-2},
    {7, "N/cm", 1e2}, {7, "kN/cm", 1e5}, {7, "kg/m", kKgf}, {7, "t/m", kTf}, {7, "N/m", 1},
    {7, "kN/m", 1e3},
    {8, "psi", kLbf / (kIn * kIn)}, {8, "ksi", kKip / (kIn * kIn)},
    {8, "lbf/ft^2", kLbf / (kFt * kFt)}, {8, "kip/ft^2", kKip / (kFt * kFt)}, {8, "Pa", 1},
    {8, "MPa", 1e6}, {8, "kg/mm^2", kKgf / 1e-6}, {8, "t/mm^2", kTf / 1e-6},
    {8, "N/mm^2", 1e6}, {8, "kN/mm^2", 1e9}, {8, "kg/cm^2", kKgf / 1e-4},
    {8, "t/cm^2", kTf / 1e-4}, {8, "N/cm^2", 1e4}, {8, "kN/cm^2", 1e7}, {8, "kg/m^2", kKgf},
    {8, "t/m^2", kTf}, {8, "N/m^2", 1}, {8, "kN/m^2", 1e3},
    {9, "lb", kLb}, {9, "ton", kTon}, {9, "kg", 1}, {9, "tonne", 1e3},
    {9, "kip-s^2/in", kKip / kIn}, {9, "kip-s^2/ft", kKip / kFt},
    {10, "lb/ft", kLb / kFt}, {10, "ton/ft", kTon / kFt}, {10, "kg/m", 1}, {10, "t/m", 1e3},
    {11, "in^2", kIn * kIn}, {11, "ft^2", kFt * kFt}, {11, "mm^2", 1e-6}, {11, "cm^2", 1e-4},
    {11, "m^2", 1},
    {12, "in^4", std::pow(kIn, 4)}, {12, "ft^4", std::pow(kFt, 4)}, {12, "mm^4", 1e-12},
    {12, "10^6mm^4", 1e-6}, {12, "cm^4", 1e-8}, {12, "m^4", 1},
    {13, "lb/ft^3", kLb / std::pow(kFt, 3)}, {13, "kg/m^3", 1},
    {14, "in^3", std::pow(kIn, 3)}, {14, "ft^3", std::pow(kFt, 3)}, {14, "mm^3", 1e-9},
    {14, "10^3mm^3", 1e-6}, {14, "cm^3", 1e-6}, {14, "m^3", 1},
    {15, "lbf/in", kLbf / kIn}, {15, "lbf/ft", kLbf / kFt}, {15, "kip/in", kKip / kIn},
    {15, "kip/ft", kKip / kFt}, {15, "kg/mm", kKgf / 1e-3}, {15, "kg/cm", kKgf / 1e-2},
    {15, "kg/m", kKgf}, {15, "t/mm", kTf / 1e-3}, {15, "t/cm", kTf / 1e-2}, {15, "t/m", kTf},
    {15, "N/mm", 1e3}, {15, "N/cm", 1e2}, {15, "N/m", 1}, {15, "kN/mm", 1e6},
    {15, "kN/cm", 1e5}, {15, "kN/m", 1e3},
    {16, "lbf-in/deg", kLbf * kIn / kDeg}, {16, "kip-in/deg", kKip * kIn / kDeg},
    {16, "lbf-ft/deg", kLbf * kFt / kDeg}, {16, "kip-ft/deg", kKip * kFt / kDeg},
    {16, "kg-cm/rad", kKgf * 1e-2}, {16, "kg-m/rad", kKgf}, {16, "t-cm/rad", kTf * 1e-2},
    {16, "t-m/rad", kTf}, {16, "N-cm/rad", 1e-2}, {16, "N-m/rad", 1}, {16, "kN-cm/rad", 10},
    {16, "kN-m/rad", 1e3}, {16, "N-mm/rad", 1e-3}, {16, "kip-in/rad", kKip * kIn},
    {16, "kip-ft/rad", kKip * kFt},
    {17, "°F", kFahrenheit}, {17, "°C", 1},
    {18, "1/°F", 1 / kFahrenheit}, {18, "µE-6/°F", 1e-6 / kFahrenheit}, {18, "1/°C", 1},
    {18, "µE-6/°C", 1e-6},
    {19, "lb-in^2", kLb * kIn * kIn}, {19, "ton-in^2", kTon * kIn * kIn},
    {19, "lb-ft^2", kLb * kFt * kFt}, {19, "ton-ft^2", kTon * kFt * kFt},
    {19, "kg-mm^2", 1e-6}, {19, "kg-cm^2", 1e-4}, {19, "kg-m^2", 1}, {19, "t-mm^2", 1e-3},
    {19, "t-cm^2", 1e-1}, {19, "t-m^2", 1e3},
    {20, "in/s", kIn}, {20, "ft/s", kFt}, {20, "mm/s", 1e-3}, {20, "cm/s", 1e-2},
    {20, "m/s", 1},
    {21, "in/s^2", kIn}, {21, "ft/s^2", kFt}, {21, "mm/s^2", 1e-3}, {21, "cm/s^2", 1e-2},
    {21, "m/s^2", 1},
    {22, "10^6in^6", 1e6 * std::pow(kIn, 6)}, {22, "ft^6", std::pow(kFt, 6)},
    {22, "10^9mm^6", 1e9 * 1e-18}, {22, "10^6cm^6", 1e6 * 1e-12}, {22, "m^6", 1},
};
// clang-format on

// The system's factors are rounded to a few digits, and its kilogram-force units take
// g = 9.81 m/s^2; both stay within 4e-4 of the definitions.
constexpr double kFactorTolerance = 4e-4;

class UnitSetsTest : public testing::Test {
protected:
    void SetUp() override { BuildUnitTables(); }
    void TearDown() override { BuildUnitTables(); }
};

TEST_F(UnitSetsTest, EveryUnitHasItsNameAndTheFactorOfItsDefinition) {
    std::vector<int> seen(kUnitQuantityCount + 1, 0);
    for (const UnitDefinition& d : kDefinitions) {
        const int unit = ++seen[d.quantity];
        SCOPED_TRACE(std::to_string(d.quantity) + " " + d.name);
        const TUnitQuantity* quantity = GetUnitQuantity(d.quantity);
        ASSERT_NE(quantity, nullptr);
        ASSERT_LE(unit, quantity->unitCount);
        const TUnitEntry& entry = quantity->units[static_cast<std::size_t>(unit - 1)];
        EXPECT_EQ(entry.name, d.name);
        EXPECT_EQ(entry.name, GetIndString(2200 + d.quantity, unit)); // the list's copy
        EXPECT_NEAR(entry.factor * d.size, 1.0, kFactorTolerance);
    }
    for (int q = 1; q <= kUnitQuantityCount; ++q) {
        SCOPED_TRACE(q);
        EXPECT_EQ(GetUnitQuantity(q)->unitCount, seen[q]);
        EXPECT_EQ(GetUnitQuantity(q)->inUse, 1);
        EXPECT_EQ(GetIndString(2200 + q, seen[q] + 1), ""); // the list ends there too
    }
    EXPECT_EQ(GetUnitQuantity(8)->unitCount, 18); // the most of any quantity
    EXPECT_EQ(GetUnitQuantity(13)->unitCount, 2);
    EXPECT_EQ(GetUnitQuantity(17)->unitCount, 2);
    EXPECT_EQ(GetUnitQuantity(0), nullptr);
    EXPECT_EQ(GetUnitQuantity(23), nullptr);
}

TEST_F(UnitSetsTest, QuantitiesAndSetsAreNamedFromTheirStringLists) {
    const char* const quantities[] = {"Length",
                                      "Angle",
                                      "Deflection",
                                      "Rotation",
                                      "Force",
                                      "Moment",
                                      "Dist. Force",
                                      "Stress",
                                      "Mass",
                                      "Mass/Length",
                                      "Area",
                                      "Mmt of Inertia",
                                      "Density",
                                      "Section Modulus",
                                      "Spring Constant",
                                      "Tors. Spring",
                                      "Temperature",
                                      "Thermal Coeff.",
                                      "Ø Mass",
                                      "Velocity",
                                      "Accel.",
                                      "Warping Constant"};
    for (int q = 1; q <= kUnitQuantityCount; ++q) {
        EXPECT_EQ(GetUnitQuantity(q)->name, quantities[q - 1]);
    }
    const char* const sets[] = {"American", "Australian", "British",
                                "Canadian", "European",   "Japanese"};
    for (int s = 1; s <= kUnitSetCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(GetUnitSet(s)->name, sets[s - 1]);
        EXPECT_EQ(GetUnitSet(s)->measurementSystem, s == 1 ? 2 : 1);
        EXPECT_EQ(GetUnitSet(s)->inUse, 1);
    }
    EXPECT_EQ(GetUnitSet(0), nullptr);
    EXPECT_EQ(GetUnitSet(7), nullptr);
}

TEST_F(UnitSetsTest, EachSetSelectsItsUnits) {
    // Quantity by quantity, the selected unit of "American" .. "Japanese".
    const char* const selections[kUnitQuantityCount][kUnitSetCount] = {
        {"ft", "m", "m", "m", "m", "m"},
        {"deg", "deg", "deg", "deg", "deg", "deg"},
        {"in", "mm", "mm", "mm", "cm", "cm"},
        {"deg", "radE-3", "deg", "deg", "deg", "deg"},
        {"kip", "kN", "kN", "kN", "kN", "tonne"},
        {"kip-ft", "kN-m", "kN-m", "kN-m", "kN-m", "t-m"},
        {"kip/ft", "kN/m", "kN/m", "kN/m", "kN/m", "t/m"},
        {"ksi", "MPa", "N/mm^2", "MPa", "MPa", "t/cm^2"},
        {"lb", "kg", "kg", "kg", "kg", "kg"},
        {"lb/ft", "kg/m", "kg/m", "kg/m", "kg/m", "kg/m"},
        {"in^2", "mm^2", "cm^2", "mm^2", "cm^2", "cm^2"},
        {"in^4", "10^6mm^4", "cm^4", "10^6mm^4", "cm^4", "cm^4"},
        {"lb/ft^3", "kg/m^3", "kg/m^3", "kg/m^3", "kg/m^3", "kg/m^3"},
        {"in^3", "10^3mm^3", "cm^3", "10^3mm^3", "cm^3", "cm^3"},
        {"kip/in", "kN/mm", "kN/mm", "kN/mm", "kN/mm", "kg/cm"},
        {"kip-ft/deg", "kN-m/rad", "kN-m/rad", "kN-m/rad", "kN-m/rad", "kg-cm/rad"},
        {"°F", "°C", "°C", "°C", "°C", "°C"},
        {"µE-6/°F", "µE-6/°C", "µE-6/°C", "µE-6/°C", "µE-6/°C", "µE-6/°C"},
        {"lb-ft^2", "kg-m^2", "kg-m^2", "kg-m^2", "kg-m^2", "kg-m^2"},
        {"in/s", "mm/s", "mm/s", "mm/s", "cm/s", "cm/s"},
        {"in/s^2", "mm/s^2", "mm/s^2", "mm/s^2", "cm/s^2", "cm/s^2"},
        {"10^6in^6", "10^9mm^6", "10^9mm^6", "10^9mm^6", "10^6cm^6", "10^6cm^6"},
    };
    for (int s = 1; s <= kUnitSetCount; ++s) {
        for (int q = 1; q <= kUnitQuantityCount; ++q) {
            SCOPED_TRACE(std::to_string(s) + "/" + std::to_string(q));
            const int unit = GetUnitSet(s)->selected[static_cast<std::size_t>(q - 1)];
            ASSERT_GE(unit, 1);
            EXPECT_EQ(GetUnitQuantity(q)->units[static_cast<std::size_t>(unit - 1)].name,
                      selections[q - 1][s - 1]);
        }
    }
}

// Pretends the user's locale uses the given measurement system ("0" metric, "1" U.S.).
class MeasurementSystemScope {
public:
    explicit MeasurementSystemScope(const char* system) {
        Facts() = TUserLocaleFacts{".", "Nowhere", system};
        pretended.emplace(Facts());
        DestroySystemInfo();
    }
    ~MeasurementSystemScope() {
        pretended.reset();
        DestroySystemInfo();
        InitNumberFormat();
    }
    MeasurementSystemScope(const MeasurementSystemScope&) = delete;
    MeasurementSystemScope& operator=(const MeasurementSystemScope&) = delete;

private:
    std::optional<TPretendedLocale> pretended;
    static TUserLocaleFacts& Facts() {
        static TUserLocaleFacts facts;
        return facts;
    }
};

TEST_F(UnitSetsTest, TheUsersMeasurementSystemChoosesTheFirstSet) {
    {
        MeasurementSystemScope metric("0");
        BuildUnitTables();
        EXPECT_EQ(GetCurrentUnitSet(), 2); // "Australian"
        EXPECT_EQ(GetUnitSystem(), kMetricSystem);
        EXPECT_EQ(GetSmallSizeUnit(), 1); // mm
    }
    {
        MeasurementSystemScope customary("1");
        BuildUnitTables();
        EXPECT_EQ(GetCurrentUnitSet(), 1); // "American"
        EXPECT_EQ(GetUnitSystem(), kUSCustomarySystem);
        EXPECT_EQ(GetSmallSizeUnit(), 3); // in
    }
}

TEST_F(UnitSetsTest, OnlySetsOneToSixBecomeCurrent) {
    SetCurrentUnitSet(1);
    SetCurrentUnitSet(0);
    SetCurrentUnitSet(7);
    SetCurrentUnitSet(-1);
    EXPECT_EQ(GetCurrentUnitSet(), 1);
    EXPECT_EQ(GetSmallSizeUnit(), 3);
    SetCurrentUnitSet(6);
    EXPECT_EQ(GetCurrentUnitSet(), 6); // "Japanese"
    EXPECT_EQ(GetSmallSizeUnit(), 1);
    SelectUnitSetBySystem(kUSCustomarySystem);
    EXPECT_EQ(GetCurrentUnitSet(), 1);
    SelectUnitSetBySystem(3); // no set has it
    EXPECT_EQ(GetCurrentUnitSet(), 1);
    SelectUnitSetBySystem(kMetricSystem);
    EXPECT_EQ(GetCurrentUnitSet(), 2);
}

TEST_F(UnitSetsTest, AddUnitAppendsUpToTwentyUnits) {
    // Density's list 2213 has two items, so a third unit keeps the name it is given.
    ASSERT_EQ(AddUnit(13, "slug/ft^3", 0.00194032), 1);
    EXPECT_EQ(GetUnitQuantity(13)->unitCount, 3);
    EXPECT_EQ(GetUnitQuantity(13)->units[2].name, "slug/ft^3");
    EXPECT_EQ(GetUnitQuantity(13)->units[2].factor, 0.00194032);
    ASSERT_EQ(AddUnit(8, "a", 1.0), 1);
    ASSERT_EQ(AddUnit(8, "b", 2.0), 1);
    EXPECT_EQ(AddUnit(8, "c", 3.0), 0); // a 21st unit
    EXPECT_EQ(GetUnitQuantity(8)->unitCount, 20);
    EXPECT_EQ(AddUnit(0, "x", 1.0), 0);
    EXPECT_EQ(AddUnit(23, "x", 1.0), 0);
    BuildUnitTables(); // builds afresh
    EXPECT_EQ(GetUnitQuantity(8)->unitCount, 18);
    EXPECT_EQ(GetUnitQuantity(13)->unitCount, 2);
}

class UnitSetSettings : public UnitSetsTest {
protected:
    void SetUp() override {
        TRegistry::DeleteTree("");
        UnitSetsTest::SetUp();
    }
    void TearDown() override {
        TRegistry::DeleteTree("");
        UnitSetsTest::TearDown();
    }
    const TRegistry units{"Units"};
};

TEST_F(UnitSetSettings, SavedSetsComeBackAfterAFreshLoad) {
    SetCurrentUnitSet(5);
    GetUnitSet(3)->selected[kQuantityStress - 1] = 18;
    GetUnitSet(1)->selected[kQuantityLength - 1] = 5;
    ASSERT_EQ(SaveUnitSets(), 1);
    ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
    platform::ReloadSettings();
    EXPECT_EQ(platform::SettingNames("Units").size(), 1u + 6 * 22);
    EXPECT_EQ(units.GetInt("Index", 0), 5);
    EXPECT_EQ(units.GetInt("American1", 0), 5);
    EXPECT_EQ(units.GetInt("British8", 0), 18);
    EXPECT_EQ(units.GetInt("Japanese22", 0), 4);

    BuildUnitTables();
    LoadUnitSets();
    EXPECT_EQ(GetCurrentUnitSet(), 5);
    EXPECT_EQ(GetUnitSet(3)->selected[kQuantityStress - 1], 18);
    EXPECT_EQ(GetUnitSet(1)->selected[kQuantityLength - 1], 5);
    EXPECT_EQ(GetUnitSet(6)->selected[kQuantityForce - 1], 4);
}

TEST_F(UnitSetSettings, ValuesOutOfRangeAreIgnored) {
    SetCurrentUnitSet(2);
    ASSERT_EQ(units.PutInt("British8", 19), 1); // "Stress" has 18 units
    ASSERT_EQ(units.PutInt("British9", 0), 1);
    ASSERT_EQ(units.PutInt("Canadian1", -1), 1);
    ASSERT_EQ(units.PutInt("European13", 2), 1);
    ASSERT_EQ(units.PutInt("Index", 7), 1);
    LoadUnitSets();
    EXPECT_EQ(GetCurrentUnitSet(), 2);
    EXPECT_EQ(GetUnitSet(3)->selected[kQuantityStress - 1], 9);
    EXPECT_EQ(GetUnitSet(3)->selected[kQuantityMass - 1], 3);
    EXPECT_EQ(GetUnitSet(4)->selected[kQuantityLength - 1], 5);
    EXPECT_EQ(GetUnitSet(5)->selected[kQuantityDensity - 1], 2);

    // A stored number beyond 16 bits is not cut down to a set number (65539 is not set 3).
    ASSERT_EQ(units.PutLong("Index", 65539), 1);
    LoadUnitSets();
    EXPECT_EQ(GetCurrentUnitSet(), 2);
}

TEST_F(UnitSetSettings, AMissingIndexGivesTheFirstSet) {
    SetCurrentUnitSet(4);
    EXPECT_EQ(GetIndString(2102, 1), "1");
    LoadUnitSets();
    EXPECT_EQ(GetCurrentUnitSet(), 1);
}

} // namespace
