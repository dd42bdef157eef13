// Typed values: numbers with unit words for lengths, areas, volumes, masses, moments, speeds,
// angles and frequencies, feet and inches, the refusals, and the stubs.
#include "foundation/value_parsing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "platform/answers.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/foundation/user_locale_scope.h"

namespace {

// Definitions: 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 lb = 0.45359237 kg, 1 long ton = 2240 lb;
// the speed, angle and frequency factors are the system's own (0.51444 m/s per knot ...).
constexpr double kFoot = 0.3048;
constexpr double kInch = 0.0254;
constexpr double kPound = 0.45359237;
constexpr double kLongTon = 2240 * kPound;

class ValueParsingTest : public testing::Test {
protected:
    UserLocaleScope locale{"."};
    DisplayUnitsScope units;
};

// A reader and the SI value it should give, or a refusal.
struct ReadCase {
    std::string text;
    bool accepted;
    double si; // when accepted
};

void ExpectReads(double (*reader)(std::string, int*), const ReadCase& c) {
    SCOPED_TRACE("text: " + c.text);
    int ok = 7;
    const double value = reader(c.text, &ok);
    EXPECT_EQ(ok, c.accepted ? 1 : 0);
    if (c.accepted) {
        EXPECT_NEAR(value, c.si, 1e-12 * std::fabs(c.si) + 1e-15);
    } else {
        EXPECT_EQ(value, 0.0); // a refusal is never a number
    }
}

TEST_F(ValueParsingTest, LengthsWithUnitWordsAndFeetAndInches) {
    SetLengthUnit(kLengthMetres);
    const ReadCase cases[] = {
        {"5'6\"", true, 5.5 * kFoot}, // 1.6764 m
        {"5ft 6in", true, 5.5 * kFoot},
        {"5 FT 6 IN", true, 5.5 * kFoot},
        {"5 feet 6 inches", true, 5.5 * kFoot},
        {"5ft6", true, 5.5 * kFoot},
        {"5'6", true, 5.5 * kFoot},
        {"-5ft6in", true, -5.5 * kFoot},
        {"-0ft6in", true, -0.5 * kFoot}, // the sign of the feet holds for the inches
        {"+5ft6in", true, 5.5 * kFoot},
        {"5ft6.5in", true, (5 + 6.5 / 12) * kFoot},
        {"5ft14in", true, (5 + 14.0 / 12) * kFoot},
        {"1.5", true, 1.5},
        {"15mm", true, 0.015},
        {"1.5 millimetres", true, 0.0015},
        {"1.5 MM", true, 0.0015},
        {"2 in", true, 2 * kInch},
        {"2 inch", true, 2 * kInch},
        {"12\"", true, 12 * kInch},
        {"7'", true, 7 * kFoot},
        {"7 foot", true, 7 * kFoot},
        {"3 cm", true, 0.03},
        {"3 centimeters", true, 0.03},
        {"2 m", true, 2.0},
        {"2 metres", true, 2.0},
        {"2 Meters", true, 2.0},
        {".5m", true, 0.5},
        {"-2.5 m", true, -2.5},
        {"-", false, 0}, // a sign alone is no number
        {"", false, 0},
        {"   ", false, 0},
        {"5.5ft6in", false, 0}, // the feet of feet and inches are whole
        {"3 yd", false, 0},
        {"1.5 MILE", false, 0},  // not millimetres
        {"2 cubits", false, 0},  // not centimetres
        {"2 fathoms", false, 0}, // not feet
        {"1e3", false, 0},
        {"+-5", false, 0},
        {"5-", false, 0},
        {"5m6", false, 0}, // a second number follows feet only
        {"5ft6cm", false, 0},
        {"5ft-6in", false, 0},
        {"1.2.3", false, 0},
        {"ft", false, 0},
        {"5 m/s", false, 0},
        {"1,5", false, 0}, // a comma only where the user's separator is one
        {"1" + std::string(400, '0') + " m", false, 0}, // beyond any double
    };
    for (const ReadCase& c : cases) {
        ExpectReads(StringToLength, c);
    }
}

TEST_F(ValueParsingTest, ABareNumberIsInTheCurrentLengthUnit) {
    const struct {
        std::int32_t unit;
        double si;
    } cases[] = {{kLengthMetres, 1.5},         {kLengthCentimetres, 0.015},
                 {kLengthMillimetres, 0.0015}, {kLengthFeet, 1.5 * kFoot},
                 {kLengthInches, 1.5 * kInch}, {kLengthFeetInches, 1.5 * kFoot}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        SetLengthUnit(c.unit);
        int ok = 0;
        EXPECT_NEAR(StringToLength("1.5", &ok), c.si, 1e-15);
        EXPECT_EQ(ok, 1);
        EXPECT_DOUBLE_EQ(StringToLength("1.5 m", &ok), 1.5); // a word wins
    }
}

TEST_F(ValueParsingTest, LengthStr2NumGivesTheUnitFound) {
    SetLengthUnit(kLengthFeetInches);
    double value = 0;
    std::int32_t code = -1;
    ASSERT_EQ(LengthStr2Num("5'6\"", &value, &code), 1);
    EXPECT_EQ(value, 5.5);
    EXPECT_EQ(code, kLengthFeet);
    ASSERT_EQ(LengthStr2Num("2.25", &value, &code), 1);
    EXPECT_EQ(value, 2.25);
    EXPECT_EQ(code, kLengthFeetInches);
    ASSERT_EQ(LengthStr2Num("4 mm", &value, &code), 1);
    EXPECT_EQ(code, kLengthMillimetres);
    value = 9;
    code = 9;
    EXPECT_EQ(LengthStr2Num("4 yd", &value, &code), 0);
    EXPECT_EQ(value, 9); // outputs untouched on a refusal
    EXPECT_EQ(code, 9);
}

TEST(ValueParsing, TheDecimalCommaIsTakenWhereTheUserUsesIt) {
    UserLocaleScope locale(",");
    int ok = 0;
    EXPECT_DOUBLE_EQ(StringToLength("1,5 m", &ok), 1.5);
    EXPECT_EQ(ok, 1);
    EXPECT_DOUBLE_EQ(StringToLength("1.5 m", &ok), 1.5);
    EXPECT_EQ(StringToLength("1,5.2 m", &ok), 0.0); // one separator only
    EXPECT_EQ(ok, 0);
    EXPECT_DOUBLE_EQ(MassStr2Num("2,5 kg", &ok), 2.5);
    EXPECT_EQ(ok, 1);
}

TEST_F(ValueParsingTest, AreasAndVolumesReadALengthUnitAndSkipThePower) {
    SetLengthUnit(kLengthMetres);
    const ReadCase areas[] = {{"12 m^2", true, 12.0},
                              {"12 m", true, 12.0},
                              {"2 ft^2", true, 2 * kFoot * kFoot},
                              {"3 in^2", true, 3 * kInch * kInch},
                              {"5 cm^2", true, 5e-4},
                              {"4 yd^2", false, 0}};
    for (const ReadCase& c : areas) {
        ExpectReads(StringToArea, c);
    }
    const ReadCase volumes[] = {{"2 ft^3", true, 2 * kFoot * kFoot * kFoot}, // 0.0566 m^3
                                {"1.5", true, 1.5},
                                {"7 mm^3", true, 7e-9},
                                {"1 gallon", false, 0}};
    for (const ReadCase& c : volumes) {
        ExpectReads(StringToVolume, c);
    }
}

TEST_F(ValueParsingTest, MassesWithUnitWords) {
    SetMassUnit(kMassKilograms);
    const ReadCase cases[] = {
        {"2.5 t", true, 2500.0}, // a bare t is a tonne while the unit is metric
        {"2.5 ton", true, 2500.0},
        {"2.5 tonne", true, 2500.0},
        {"2.5 Tonnes", true, 2500.0},
        {"2.5 tons", true, 2.5 * kLongTon},
        {"10#", true, 10 * kPound},
        {"10 lb", true, 10 * kPound},
        {"10 lbs", true, 10 * kPound},
        {"10 pounds", true, 10 * kPound},
        {"10 LT", true, 10 * kLongTon},
        {"10 long tons", true, 10 * kLongTon},
        {"3 kg", true, 3.0},
        {"3 kilograms", true, 3.0},
        {".5 kg", true, 0.5},
        {"7", true, 7.0},
        {"-5 kg", false, 0}, // no mass below 0
        {"+5 kg", true, 5.0}, // an expression
        {"5 kips", false, 0},  // not kilograms
        {"5 pints", false, 0}, // not pounds
        {"5 lots", false, 0},  // not long tons
        {"5 kg.m", false, 0},
        {".", false, 0},
        {"kg", false, 0},
        {"", false, 0},
    };
    for (const ReadCase& c : cases) {
        ExpectReads(MassStr2Num, c);
    }
}

TEST_F(ValueParsingTest, ABareTonFollowsTheCurrentMassUnit) {
    const struct {
        std::int32_t unit;
        double tonSi;  // what 2.5 t means
        double bareSi; // what 2.5 means
    } cases[] = {{kMassKilograms, 2500.0, 2.5},
                 {kMassTonnes, 2500.0, 2500.0},
                 {kMassPounds, 2.5 * kLongTon, 2.5 * kPound},
                 {kMassLongTons, 2.5 * kLongTon, 2.5 * kLongTon}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        SetMassUnit(c.unit);
        ExpectReads(MassStr2Num, {"2.5 t", true, c.tonSi});
        ExpectReads(MassStr2Num, {"2.5", true, c.bareSi});
        ExpectReads(MassStr2Num, {"2.5 tonne", true, 2500.0});
        ExpectReads(MassStr2Num, {"2.5 tons", true, 2.5 * kLongTon});
    }
}

TEST_F(ValueParsingTest, MomentsReadAMassWordAPointAndALengthWord) {
    SetMassUnit(kMassTonnes);
    SetLengthUnit(kLengthFeet);
    const ReadCase cases[] = {
        {"12.5 t.m", true, 12500.0},
        {"3 lt.ft", true, 3 * kLongTon * kFoot},
        {"2 kg.in", true, 2 * kInch},
        {"-2 kg.m", true, -2.0}, // moments may be negative
        {"5", true, 5 * 1000 * kFoot},
        {"5 kg", true, 5 * kFoot},
        {"5 t.", true, 5 * 1000 * kFoot}, // no length word: the current length unit
        {"5 .m", false, 0},               // no mass word before the point
        {"5 t.yd", false, 0},
        {"5 t.m.m", false, 0},
        {"5 x.m", false, 0},
        {"5-", false, 0},
        {"-", false, 0},
    };
    for (const ReadCase& c : cases) {
        ExpectReads(MomentStr2Num, c);
    }
}

// Masses and moments read as every typed field reads: the whole text, an expression, the
// user's decimal separator and the point alike, a comma only where the user writes one.
TEST_F(ValueParsingTest, MassesAndMomentsReadTheWholeTextAsTheOtherFields) {
    SetMassUnit(kMassTonnes);
    SetLengthUnit(kLengthMetres);
    const ReadCase masses[] = {
        {"1.5 t", true, 1500.0},   {"2*3", true, 6000.0}, {"(1+1)/4 kg", true, 0.5},
        {"1,5", false, 0},         {"1.5x", false, 0},    {"1.5 t x", false, 0},
        {"2 parsecs", false, 0},   {"1.2.3", false, 0},   {"1-3", false, 0},
    };
    for (const ReadCase& c : masses) {
        ExpectReads(MassStr2Num, c);
    }
    const ReadCase moments[] = {
        {"2*3 t.m", true, 6000.0}, {"-1.5", true, -1500.0}, {"1,5 t.m", false, 0},
        {"4 t.m x", false, 0},     {"4x", false, 0},
    };
    for (const ReadCase& c : moments) {
        ExpectReads(MomentStr2Num, c);
    }
    const UserLocaleScope comma(",");
    for (const char* text : {"1,5", "1.5"}) {
        ExpectReads(MassStr2Num, {text, true, 1500.0});
        ExpectReads(MomentStr2Num, {std::string(text) + " t.m", true, 1500.0});
    }
}

TEST_F(ValueParsingTest, SpeedsAnglesAndFrequenciesMatchTheirWordLists) {
    SetSpeedUnit(kSpeedKilometresPerHour);
    SetAngleUnit(kAngleDegrees);
    SetFreqUnit(kFreqHertz);
    const ReadCase speeds[] = {
        {"10 knots", true, 5.1444},
        {"10 kts", true, 5.1444},
        {"10 k", true, 5.1444},
        {"10 m", true, 10.0},
        {"10 m/s", true, 10.0},
        {"10 mps", true, 10.0},
        {"10 mph", true, 4.4704},
        {"10 mi/h", true, 4.4704},
        {"10 km/h", true, 2.7778},
        {"10 kph", true, 2.7778},
        {"10 ft/s", true, 3.048},
        {"10 fps", true, 3.048},
        {"10", true, 2.7778},
        {"10 xyz", false, 0},
        {"10 km/s", false, 0},
        {"5'6\"", false, 0},
        {"", false, 0},
        {"knots", false, 0},
    };
    for (const ReadCase& c : speeds) {
        ExpectReads(SpeedStr2Num, c);
    }
    const ReadCase angles[] = {
        {"45 deg", true, 45 * 0.01745329252},
        {"45 d", true, 45 * 0.01745329252},
        {"45 o", true, 45 * 0.01745329252},
        {"45 DEGREES", true, 45 * 0.01745329252},
        {"1 r", true, 1.0},
        {"1 c", true, 1.0},
        {"1 rads", true, 1.0},
        {"45", true, 45 * 0.01745329252},
        {"-30 deg", true, -30 * 0.01745329252},
        {"45 grad", false, 0},
    };
    for (const ReadCase& c : angles) {
        ExpectReads(AngleStr2Num, c);
    }
    const ReadCase frequencies[] = {
        {"2 hz", true, 2 * 6.283185307},
        {"2 h", true, 2 * 6.283185307},
        {"2 Hertz", true, 2 * 6.283185307},
        {"2", true, 2 * 6.283185307},
        {"2 rad/s", true, 2.0},
        {"2 radians/second", true, 2.0},
        {"2 rad per second", true, 2.0},
        {"2 c/s", true, 2.0},
        {"2 rpm", false, 0},
    };
    for (const ReadCase& c : frequencies) {
        ExpectReads(FreqStr2Num, c);
    }
}

TEST_F(ValueParsingTest, SplitValueAndWordGivesTheUpperCaseWord) {
    double value = 0;
    std::string word = "unchanged";
    ASSERT_EQ(SplitValueAndWord("10 km/h", &value, &word), 1);
    EXPECT_EQ(value, 10.0);
    EXPECT_EQ(word, "KM/H");
    ASSERT_EQ(SplitValueAndWord("2.5", &value, &word), 1);
    EXPECT_EQ(word, "");
    word = "unchanged";
    ASSERT_EQ(SplitValueAndWord("5'6\"", &value, &word), 1);
    EXPECT_EQ(value, 5.5);
    EXPECT_EQ(word, "unchanged");
    EXPECT_EQ(SplitValueAndWord("km/h", &value, &word), 0);
}

TEST(ValueParsing, TheForceAndPowerStubsSayTheyAreNotImplementedAndRefuse) {
    platform::QueueMessageAnswer(kAlertAnswerOk);
    int ok = 1;
    EXPECT_EQ(ForceStr2Num("5 kN", &ok), 0.0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(platform::LastModalText(), "ForceStr2Num - Not Implemented");
    platform::QueueMessageAnswer(kAlertAnswerOk);
    ok = 1;
    EXPECT_EQ(PowerStr2Num("5 kW", &ok), 0.0);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(platform::LastModalText(), "PowerStr2Num - Not Implemented");
    EXPECT_EQ(CompositeStr2Num("5 t m"), -999999.9);
}

} // namespace

namespace {

// A whole typed text and how it reads: the SI value, or the refusal and the unit it names.
struct TypedCase {
    const char* text;
    TTypedQuantity quantity;
    TTypedReading reading;
    double si;         // when read
    const char* unit;  // kUnknownUnit: the word quoted
};

void ExpectTyped(const TypedCase& c, const std::string& ownUnit = std::string()) {
    SCOPED_TRACE(std::string("text: '") + c.text + "'");
    const TTypedValue typed = ReadTypedValue(c.text, c.quantity, ownUnit);
    EXPECT_EQ(typed.reading, c.reading);
    if (c.reading == TTypedReading::kRead) {
        EXPECT_NEAR(typed.value, c.si, 1e-12 * std::max(1.0, std::fabs(c.si)));
    }
    if (c.reading == TTypedReading::kUnknownUnit) {
        EXPECT_EQ(typed.unit, c.unit);
    }
}

} // namespace

// The whole text is read: an expression, or one followed by a unit of the field's quantity;
// text after it that is no unit is refused, never ignored.
TEST_F(ValueParsingTest, ReadTypedValueReadsTheWholeText) {
    using enum TTypedReading;
    using Q = TTypedQuantity;
    SetAngleUnit(kAngleRadians);
    const TypedCase kCases[] = {
        {"0.2", Q::kPlain, kRead, 0.2, ""},
        {" 1/20 ", Q::kPlain, kRead, 0.05, ""},
        {"3*7", Q::kPlain, kRead, 21.0, ""},
        {"1e3", Q::kPlain, kRead, 1000.0, ""},
        {"0.2x", Q::kPlain, kTrailingText, 0, ""},
        {"8x", Q::kPlain, kTrailingText, 0, ""},
        {"1.2.3", Q::kPlain, kTrailingText, 0, ""},
        {"2E", Q::kPlain, kTrailingText, 0, ""},
        {"2)", Q::kPlain, kTrailingText, 0, ""},
        {"0,5", Q::kPlain, kTrailingText, 0, ""}, // a point is the user's separator here
        {"10 m", Q::kPlain, kTrailingText, 0, ""}, // a plain number has no unit
        {"", Q::kPlain, kEmpty, 0, ""},
        {"   ", Q::kPlain, kEmpty, 0, ""},
        {"abc", Q::kPlain, kNotANumber, 0, ""},
        {"-", Q::kPlain, kNotANumber, 0, ""},
        {"2*", Q::kPlain, kNotANumber, 0, ""},
        {"1/0", Q::kPlain, kNotANumber, 0, ""},
        {"1e400", Q::kPlain, kNotANumber, 0, ""},
        {"2 m", Q::kLength, kRead, 2.0, ""},
        {"2", Q::kLength, kRead, 2.0, ""},
        {"2*3 ft", Q::kLength, kRead, 6 * kFoot, ""},
        {"1e3 mm", Q::kLength, kRead, 1.0, ""},
        {"5'6\"", Q::kLength, kRead, 5.5 * kFoot, ""},
        {"5ft 6in", Q::kLength, kRead, 5.5 * kFoot, ""},
        {"2 in", Q::kLength, kRead, 2 * kInch, ""},
        {"90 parsecs", Q::kLength, kUnknownUnit, 0, "parsecs"},
        {"3 yd", Q::kLength, kUnknownUnit, 0, "yd"},
        {"12 m^2", Q::kLength, kUnknownUnit, 0, "m^2"},
        {"5 ft 6 x", Q::kLength, kTrailingText, 0, ""},
        {"10 kn", Q::kSpeed, kRead, 5.1444, ""},
        {"10 km/h", Q::kSpeed, kRead, 2.7778, ""},
        {"10 xyz", Q::kSpeed, kUnknownUnit, 0, "xyz"},
        {"150 deg", Q::kAngle, kRead, 150 * 0.01745329252, ""},
        {"1.5", Q::kAngle, kRead, 1.5, ""},
        {"90 grad", Q::kAngle, kUnknownUnit, 0, "grad"},
        {"2 hz", Q::kFrequency, kRead, 2 * 6.283185307, ""},
        {"2 rad/s", Q::kFrequency, kRead, 2.0, ""},
        {"2 rpm", Q::kFrequency, kUnknownUnit, 0, "rpm"},
        {"10 s", Q::kTime, kRead, 10.0, ""},
        {"10 sec", Q::kTime, kRead, 10.0, ""},
        {"1 min", Q::kTime, kUnknownUnit, 0, "min"},
        // densities in kg/m^3 (the fixture's units) or with a density unit's name
        {"1025", Q::kDensity, kRead, 1025.0, ""},
        {"1.025 t/m^3", Q::kDensity, kRead, 1025.0, ""},
        {"1.025 tonne/m^3", Q::kDensity, kRead, 1025.0, ""},
        {"35 cu.ft/Long Ton", Q::kDensity, kRead, kLongTon / (35 * kFoot * kFoot * kFoot), ""},
        {"1 kg/l", Q::kDensity, kUnknownUnit, 0, "kg/l"},
    };
    for (const TypedCase& c : kCases) {
        ExpectTyped(c);
    }
    // a plain number followed by the label its field shows
    ExpectTyped({"30 %Loa", Q::kPlain, kRead, 30.0, ""}, "%Loa");
    ExpectTyped({"30 %loa", Q::kPlain, kRead, 30.0, ""}, "%Loa");
    ExpectTyped({"30 %", Q::kPlain, kTrailingText, 0, ""}, "%Loa");
}

// Where the user writes a decimal comma, the comma and the point read alike in every quantity;
// a second separator ends the number and is refused.
TEST(ValueParsing, ReadTypedValueTakesTheUsersSeparatorAndThePoint) {
    const DisplayUnitsScope units;
    const UserLocaleScope locale(",");
    SetLengthUnit(kLengthMetres);
    for (const char* text : {"0,5", "0.5", " 0,5 m", "1/2"}) {
        SCOPED_TRACE(text);
        const TTypedValue plain = ReadTypedValue(text, TTypedQuantity::kLength);
        EXPECT_EQ(plain.reading, TTypedReading::kRead);
        EXPECT_DOUBLE_EQ(plain.value, 0.5);
    }
    EXPECT_EQ(ReadTypedValue("1.234,5", TTypedQuantity::kPlain).reading,
              TTypedReading::kTrailingText);
    EXPECT_DOUBLE_EQ(ReadTypedValue("30,5", TTypedQuantity::kPlain).value, 30.5);
}
