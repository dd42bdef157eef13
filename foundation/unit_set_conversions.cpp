// Engineering unit conversions over the unit-set tables.
#include "foundation/unit_set_conversions.h"

#include <cmath>
#include <numbers>
#include <span>

#include "foundation/char_set.h"
#include "foundation/number_text.h"
#include "foundation/scoped_value.h"
#include "foundation/string_list.h"
#include "foundation/string_utils.h"
#include "foundation/unit_sets.h"

namespace {

constexpr int kFahrenheitUnit = 1; // unit 1 of the temperatures

// The current set's selected unit of the quantity, or null.
const TUnitEntry* SelectedEntry(int quantity) {
    const TUnitQuantity* units = GetUnitQuantity(quantity);
    const TUnitSet* set = GetUnitSet(GetCurrentUnitSet());
    if (units == nullptr || set == nullptr) {
        return nullptr;
    }
    const int unit = set->selected[static_cast<std::size_t>(quantity - 1)];
    if (unit < 1 || unit > units->unitCount) {
        return nullptr;
    }
    return &units->units[static_cast<std::size_t>(unit - 1)];
}

double SelectedFactor(int quantity) {
    const TUnitEntry* entry = SelectedEntry(quantity);
    return entry != nullptr ? entry->factor : 1.0;
}

double FromUnitIndex(double value, int quantity, int unit) {
    const TUnitQuantity* units = GetUnitQuantity(quantity);
    if (units == nullptr || unit < 1 || unit > units->unitCount) {
        return value;
    }
    return value / units->units[static_cast<std::size_t>(unit - 1)].factor;
}

bool FahrenheitSelected() {
    const TUnitSet* set = GetUnitSet(GetCurrentUnitSet());
    return set != nullptr && set->selected[kQuantityTemperature - 1] == kFahrenheitUnit;
}

struct TCodeDivisor {
    std::int32_t code;
    double divisor;
};

double DivideByCode(double value, std::int32_t code, std::span<const TCodeDivisor> divisors) {
    for (const TCodeDivisor& entry : divisors) {
        if (entry.code == code) {
            return value / entry.divisor;
        }
    }
    return 0.0;
}

constexpr double kFeetPerMetre = 3.28084;
constexpr double kInchesPerMetre = 39.3701;
constexpr double kLbfPerNewton = 0.224809;
constexpr double kKipPerNewton = 0.000224809;
constexpr double kNewtonsPerKgf = 9.806658848;

constexpr TCodeDivisor kLengthDivisors[] = {
    {0, 1.0}, {1, 100.0}, {2, 1000.0}, {3, kFeetPerMetre}, {4, kInchesPerMetre}};
// Radians come back unchanged: dividing by 1 is exact.
constexpr TCodeDivisor kAngleDivisors[] = {{0, 180.0 / std::numbers::pi}, {1, 1.0}, {2, 1000.0}};
constexpr TCodeDivisor kForceDivisors[] = {{0, kLbfPerNewton}, {1, kKipPerNewton}, {2, 1.0},
                                           {3, 100.0},         {6, 1.0},           {7, 0.001}};
constexpr TCodeDivisor kMomentDivisors[] = {{0, kLbfPerNewton* kInchesPerMetre},
                                            {1, kKipPerNewton* kInchesPerMetre},
                                            {2, kLbfPerNewton* kFeetPerMetre},
                                            {3, kKipPerNewton* kFeetPerMetre},
                                            {4, 100.0 / kNewtonsPerKgf},
                                            {5, 0.001 * 100.0 / kNewtonsPerKgf},
                                            {6, 100.0},
                                            {7, 0.001 * 100.0},
                                            {8, 1.0 / kNewtonsPerKgf},
                                            {9, 0.001 / kNewtonsPerKgf},
                                            {10, 1.0},
                                            {11, 0.001},
                                            {12, 1000.0}};
constexpr TCodeDivisor kMassDivisors[] = {{2, 1.0},
                                          {3, 0.001},
                                          {4, 2.2046},
                                          {5, 0.0011023},
                                          {8, kKipPerNewton / kInchesPerMetre},
                                          {9, kKipPerNewton / kFeetPerMetre}};
constexpr TCodeDivisor kAreaDivisors[] = {{0, kInchesPerMetre* kInchesPerMetre},
                                          {1, kFeetPerMetre* kFeetPerMetre},
                                          {2, 1e6},
                                          {3, 100.0 * 100.0},
                                          {4, 1.0}};
constexpr TCodeDivisor kInertiaDivisors[] = {
    {0, kInchesPerMetre* kInchesPerMetre* kInchesPerMetre* kInchesPerMetre},
    {1, kFeetPerMetre* kFeetPerMetre* kFeetPerMetre* kFeetPerMetre},
    {2, 1e12},
    {3, 1e6},
    {4, 1.0}};
constexpr TCodeDivisor kVelocityDivisors[] = {
    {0, kInchesPerMetre}, {1, kFeetPerMetre}, {2, 1000.0}, {3, 100.0}, {4, 1.0}};

// The small-size units.
constexpr std::int16_t kSmallMillimetres = 1;
constexpr std::int16_t kSmallCentimetres = 2;
constexpr std::int16_t kSmallInches = 3;

} // namespace

double ToSetUnit(double value, std::int16_t quantity) {
    return quantity <= 0 ? value : value * SelectedFactor(quantity);
}

double FromSetUnit(double value, std::int16_t quantity) {
    return quantity <= 0 ? value : value / SelectedFactor(quantity);
}

std::string SetUnitText(double value, std::int16_t quantity) {
    return RealToText(ToSetUnit(value, quantity));
}

std::string SetUnitName(std::int16_t quantity) {
    const TUnitEntry* entry = SelectedEntry(quantity);
    return entry != nullptr ? entry->name : std::string();
}

std::string SetUnitNameOrEmpty(std::int16_t quantity) {
    return quantity > 0 ? SetUnitName(quantity) : std::string();
}

double StressToSetUnit(double value) {
    const double r = ToSetUnit(value, kQuantityStress);
    if (std::fabs(r) >= 1e9 || std::fabs(r) <= 0.5) {
        return r;
    }
    const double n = std::round(r); // half away from zero
    return std::fabs(r - n) < 0.001 ? n : r;
}

std::string StressSetUnitText(double value) {
    return RealToText(StressToSetUnit(value));
}

double TemperatureToSetUnit(double value) {
    return ToSetUnit(value, kQuantityTemperature) + (FahrenheitSelected() ? 32.0 : 0.0);
}

double TemperatureFromSetUnit(double value) {
    return FromSetUnit(value - (FahrenheitSelected() ? 32.0 : 0.0), kQuantityTemperature);
}

std::string TemperatureSetUnitText(double value) {
    return RealToText(TemperatureToSetUnit(value));
}

double DistForceFromSetUnitIndex(double value, int unit) {
    return FromUnitIndex(value, kQuantitySpringConstant, unit);
}

double StressFromSetUnitIndex(double value, int unit) {
    return FromUnitIndex(value, kQuantityStress, unit);
}

double SpringConstantFromSetUnitIndex(double value, int unit) {
    return FromUnitIndex(value, kQuantitySpringConstant, unit);
}

double TorsionSpringFromSetUnitIndex(double value, int unit) {
    return FromUnitIndex(value, kQuantityTorsionSpring, unit);
}

double LengthFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kLengthDivisors);
}

double AngleFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kAngleDivisors);
}

double RotationFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kAngleDivisors);
}

double ForceFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kForceDivisors);
}

double MomentFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kMomentDivisors);
}

double MassFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kMassDivisors);
}

double AreaFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kAreaDivisors);
}

double InertiaFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kInertiaDivisors);
}

double TemperatureFromUnitCode(double value, std::int32_t code) {
    if (code == 0) {
        return value;
    }
    return code == 1 ? (value - 32.0) / 1.8 : 0.0;
}

double VelocityFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kVelocityDivisors);
}

double AccelFromUnitCode(double value, std::int32_t code) {
    return DivideByCode(value, code, kVelocityDivisors);
}

std::string MetresToFeetText(double metres) {
    return RealToText(metres * kFeetPerMetre);
}

std::string MetresToInchesText(double metres) {
    return RealToText(metres * kInchesPerMetre);
}

std::string MetresToFeetInchesText(double metres) {
    const double feet = metres * kFeetPerMetre;
    const double whole = std::trunc(feet);
    return RealToText(whole, 0) + "'" + RealToText(std::fabs(feet - whole) * 12.0) + "\"";
}

std::string SmallUnitName() {
    switch (GetSmallSizeUnit()) {
    case kSmallMillimetres:
        return "mm";
    case kSmallCentimetres:
        return "cm";
    case kSmallInches:
        return "in";
    default:
        return "pt";
    }
}

std::string PointsToSmallUnitText(std::int16_t points) {
    const TScopedValue<TNumberFormat> format(NumberFormat(), TNumberFormat{1, 1});
    std::string text;
    switch (GetSmallSizeUnit()) {
    case kSmallMillimetres:
        text = IntToText(RoundToNearest(points / 2.8346)) + "mm";
        break;
    case kSmallCentimetres:
        text = RealToText(points / 28.346, 2) + "cm";
        break;
    case kSmallInches:
        text = RealToText(points / 72.0, 2) + "in";
        break;
    default:
        text = IntToText(points) + "pt";
        break;
    }
    return text;
}

std::int16_t SmallUnitTextToPoints(const std::string& text) {
    const std::string suffix = text.size() <= 2 ? text : text.substr(text.size() - 2);
    TCharSet numberChars;
    MakeCharSet(&numberChars, "'0'..'9','.'");
    const auto isNumberChar = [&](char c) {
        return InCharSet(numberChars, static_cast<unsigned char>(c)) != 0;
    };
    std::string number = text;
    if (!suffix.empty() && !isNumberChar(suffix.back())) {
        number.pop_back();
        if (suffix.size() == 2 && !isNumberChar(suffix.front())) {
            number.pop_back();
        }
    }
    std::string unit = suffix;
    ChangeCase(&unit, true);
    double pointsPerUnit = 0.0;
    if (unit == "MM") {
        pointsPerUnit = 2.8346;
    } else if (unit == "CM") {
        pointsPerUnit = 28.346;
    } else if (unit == "IN") {
        pointsPerUnit = 72.0;
    } else if (unit == "PT") {
        pointsPerUnit = 1.0;
    } else {
        return SmallUnitTextToPoints(number + SmallUnitName());
    }
    const std::int32_t points = RoundToNearest(TextToReal(number) * pointsPerUnit);
    return static_cast<std::int16_t>(points < -32768 ? -32768 : points > 32767 ? 32767 : points);
}

std::string HertzText() {
    return "Hz";
}

std::string ExtraUnitText() {
    return GetIndString(274, 4);
}
