// Number texts: the default format, the user's decimal separator, typed text, "English" files.
#include "foundation/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "tests/foundation/user_locale_scope.h"

namespace {

// The whole content of a temporary stream.
std::string StreamText(std::FILE* stream) {
    std::rewind(stream);
    std::string text;
    for (int c = std::getc(stream); c != EOF; c = std::getc(stream)) {
        text += static_cast<char>(c);
    }
    return text;
}

std::FILE* StreamWith(const std::string& text) {
    std::FILE* stream = std::tmpfile();
    std::fputs(text.c_str(), stream);
    std::rewind(stream);
    return stream;
}

} // namespace

TEST(RealToText, FollowsTheDefaultFormatAndItsOverrides) {
    UserLocaleScope locale(".");
    EXPECT_EQ(RealToText(3.14159), "3.142");
    EXPECT_EQ(RealToText(3.14159, 0), "3");
    EXPECT_EQ(RealToText(3.14159, 2, 0), "3.14e+00");
    EXPECT_EQ(RealToExpText(-1234.5, 3), "-1.234e+03"); // an exact tie rounds to even
    EXPECT_EQ(RealToText(-0.0005, 3), "-0.001");        // the double is a little beyond -0.0005
    EXPECT_EQ(RealToText(1e21, 1), "1000000000000000000000.0"); // no grouping

    NumberFormat().style = 0;
    NumberFormat().precision = 1;
    EXPECT_EQ(RealToText(25.0), "2.5e+01");
    EXPECT_EQ(RealToText(25.0, -1, 1), "25.0");
}

TEST(RealToText, UsesTheCommaOnlyWhileItIsAccepted) {
    UserLocaleScope locale(",");
    EXPECT_TRUE(DecimalCommaAccepted());
    EXPECT_EQ(RealToText(2.5), "2,500");
    SetDecimalCommaAccepted(false);
    EXPECT_EQ(RealToText(2.5), "2.500");
    SetDecimalCommaAccepted(true);
    EXPECT_EQ(RealToText(-2.5, 2, 0), "-2,50e+00");
}

TEST(DecimalSeparators, FollowTheUserLocaleAndTheAcceptance) {
    {
        UserLocaleScope locale(".");
        EXPECT_FALSE(DecimalCommaAccepted());
        EXPECT_EQ(RealToText(2.5), "2.500");
        const TCharSet separators = GetDecimalSeparators();
        EXPECT_TRUE(InCharSet(separators, '.'));
        EXPECT_FALSE(InCharSet(separators, ','));
    }
    UserLocaleScope locale(",");
    TCharSet separators = GetDecimalSeparators();
    EXPECT_TRUE(InCharSet(separators, '.'));
    EXPECT_TRUE(InCharSet(separators, ','));
    SetDecimalCommaAccepted(false);
    separators = GetDecimalSeparators();
    EXPECT_TRUE(InCharSet(separators, '.'));
    EXPECT_FALSE(InCharSet(separators, ','));
}

struct TextCase {
    const char* name;
    const char* text;
    double pointLocale; // value in a locale with a decimal point
    double commaLocale; // value in a locale with a decimal comma
};

// Only the first separator of the other kind is changed; the conversion then stops at the
// first character it cannot use.
const TextCase kTextCases[] = {
    {"point typed", "3.5", 3.5, 3.5},
    {"comma typed", "3,5", 3.5, 3.5},
    {"letters", "abc", 0.0, 0.0},
    {"empty", "", 0.0, 0.0},
    {"number then letters", "12abc", 12.0, 12.0},
    {"blanks, sign, exponent", " \t-2.5e2x", -250.0, -250.0},
    {"bare fraction", ".25", 0.25, 0.25},
    {"grouped point style", "1,234.5", 1.234, 1.234},
    {"grouped comma style", "1.234,5", 1.234, 1.234},
    {"exponent without digits", "2e+", 2.0, 2.0},
    {"sign alone", "-", 0.0, 0.0},
    {"no hexadecimal", "0x10", 0.0, 0.0},
    {"no infinity name", "inf", 0.0, 0.0},
};

TEST(TextToReal, AcceptsEitherSeparatorInEitherLocale) {
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        {
            UserLocaleScope locale(".");
            EXPECT_DOUBLE_EQ(TextToReal(c.text), c.pointLocale);
        }
        UserLocaleScope locale(",");
        EXPECT_DOUBLE_EQ(TextToReal(c.text), c.commaLocale);
        SetDecimalCommaAccepted(false); // plays no part in typed text
        EXPECT_DOUBLE_EQ(TextToReal(c.text), c.commaLocale);
    }
}

TEST(TextToReal, OverflowGivesInfinityForTheCallerToRefuse) {
    UserLocaleScope locale(".");
    EXPECT_EQ(TextToReal("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToReal("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToReal("1e-999"), 0.0);
}

TEST(IntegerTexts, HaveNoGroupingAndStopAtTheFirstOtherCharacter) {
    EXPECT_EQ(IntToText(-42), "-42");
    EXPECT_EQ(IntToText(2147483647), "2147483647");
    std::string target = "old";
    SetIntText(7, &target);
    EXPECT_EQ(target, "7");

    EXPECT_EQ(TextToLong(" 17x"), 17);
    EXPECT_EQ(TextToLong("-8"), -8);
    EXPECT_EQ(TextToLong("x17"), 0);
    EXPECT_EQ(TextToLong("99999999999"), 2147483647);
    EXPECT_EQ(TextToLong("-99999999999"), -2147483647 - 1);
}

TEST(EnglishNumbers, AreWrittenWithAPointInADecimalCommaLocale) {
    UserLocaleScope locale(",");
    ASSERT_TRUE(DecimalCommaAccepted());
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    // Expected texts are C printf's " %#g" (checked with Python's '%#g' formatting).
    WriteRealEnglish(stream, 2.5, true);
    WriteRealEnglish(stream, 0.0, false);
    WriteRealEnglish(stream, 123456.0, false);
    WriteRealEnglish(stream, 1234567.0, false);
    WriteRealEnglish(stream, 0.0001, false);
    WriteRealEnglish(stream, 999999.5, false);
    WriteRealEnglish(stream, 3.14159265, true);
    WriteFloatEnglish(stream, -1.5e-7f, true);
    EXPECT_EQ(StreamText(stream),
              " 2.50000\n 0.00000 123456. 1.23457e+06 0.000100000 1.00000e+06 3.14159\n"
              " -1.50000e-07\n");
    std::fclose(stream);
    EXPECT_EQ(RealToText(2.5), "2,500"); // the user interface keeps its comma
}

TEST(EnglishNumbers, ReadBackWhatWasWrittenAndIgnoreCommas) {
    UserLocaleScope locale(",");
    std::FILE* stream = StreamWith(" 2.50000\n -1.50000e-07\t0.1 3,5 x");
    double real = 9.0;
    float single = 9.0f;
    ReadRealEnglish(stream, &real);
    EXPECT_EQ(real, 2.5);
    ReadRealEnglish(stream, &real);
    EXPECT_EQ(real, -1.5e-07);
    ReadFloatEnglish(stream, &single);
    EXPECT_EQ(single, 0.1f);
    ReadRealEnglish(stream, &real); // the comma ends the number: 3
    EXPECT_EQ(real, 3.0);
    real = 9.0;
    ReadRealEnglish(stream, &real); // ",5": no number, target unchanged
    EXPECT_EQ(real, 9.0);
    std::fclose(stream);

    ReadRealEnglish(nullptr, &real);
    WriteRealEnglish(nullptr, 1.0, true);
    EXPECT_EQ(real, 9.0);
}

TEST(EnglishNumbers, RoundTripSixSignificantDigits) {
    const double values[] = {1.0, -2.75, 1234.56789, 6.02214076e23, 1.602e-19, 0.5};
    for (const double value : values) {
        SCOPED_TRACE(value);
        std::FILE* stream = std::tmpfile();
        WriteRealEnglish(stream, value, true);
        std::rewind(stream);
        double back = 0.0;
        ReadRealEnglish(stream, &back);
        EXPECT_NEAR(back, value, std::fabs(value) * 5e-6);
        std::fclose(stream);
    }
}

TEST(CompleteTextFromList, CompletesToTheFirstItemThatBeginsWithTheText) {
    StringArray list;
    list.SetSize(3);
    list.At(1) = "radians";
    list.At(2) = "degrees";
    list.At(3) = "degs";

    std::string text = "deg";
    EXPECT_EQ(CompleteTextFromList(&text, list, false), 2);
    EXPECT_EQ(text, "degrees");

    text = "DEG";
    EXPECT_EQ(CompleteTextFromList(&text, list, false), 2);
    EXPECT_EQ(text, "degrees");

    text = "DEG";
    EXPECT_EQ(CompleteTextFromList(&text, list, true), -1);
    EXPECT_EQ(text, "DEG");

    text = "degs";
    EXPECT_EQ(CompleteTextFromList(&text, list, true), 3);

    text = "radiansx"; // longer than every item
    EXPECT_EQ(CompleteTextFromList(&text, list, false), -1);

    text = "";
    EXPECT_EQ(CompleteTextFromList(&text, list, false), -1);

    text = "Grad"; // no item begins with it: left lower-cased
    EXPECT_EQ(CompleteTextFromList(&text, list, false), -1);
    EXPECT_EQ(text, "grad");
}

TEST(RoundToNearest, RoundsHalvesAwayFromZeroAndIsDefinedForEveryValue) {
    constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int32_t rounded;
    } cases[] = {
        {2.5, 3},
        {-2.5, -3},
        {0.5, 1},
        {-0.5, -1},
        {-2.4, -2},
        {0.49999, 0},
        {0.49999999999999994, 0}, // the largest double below a half: adding 0.5 would give 1
        {-0.49999999999999994, 0},
        {2147483646.5, kMost},
        {2147483647.4, kMost},
        {-2147483648.4, kLeast},
        {1e12, kMost},
        {-1e12, kLeast},
        {1e300, kMost},
        {kInfinity, kMost},
        {-kInfinity, kLeast},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundToNearest(c.value), c.rounded);
    }
}

TEST(FillCharSet, SetsEveryWord) {
    TCharSet set;
    MakeCharSet(&set, "'a'..'z'");
    FillCharSet(&set, 0);
    for (int c = 0; c < 256; ++c) {
        ASSERT_FALSE(InCharSet(set, c)) << c;
    }
    FillCharSet(&set, 0xFFFFFFFFu);
    EXPECT_TRUE(InCharSet(set, 0));
    EXPECT_TRUE(InCharSet(set, 255));
}
