/*
 * Checks how typed text becomes a length, a position or a mass, and how values become text with a
 * unit. BuildGrid prepares the shared state that the position tests read: frame, zero point, grid
 * lines and length unit. Most tests then run a table of cases through one function. The units and
 * the snap size are global, so a test that switches units puts metres or kilograms back before
 * later tests run.
 */
#include "design/position_text.h"

#include <gtest/gtest.h>

#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "platform/keys.h"
#include "tests/design/design_fixtures.h"

namespace {

// Frame AP -50, FP 50, DWL 0, baseline 6.25; zero point at the aft perpendicular and the
// baseline with y 1.5; six stations, waterline 1 at z 2, buttocks at 1 and 3.
void BuildGrid() {
    design_fixtures::ResetDesignModel();
    SetDesignLoaded(1);
    SetFrameOfReference(-50.0, 0.0, 0.0, 50.0, 6.25);
    SetZeroPoint(-50.0, 1.5, 6.25);
    for (double x : {-40.0, -20.0, 0.0, 20.0, 40.0, 45.0}) {
        AddStationIfRoom(x);
    }
    AddWaterlineIfRoom(2.0);
    AddButtockIfRoom(1.0);
    AddButtockIfRoom(3.0);
    SetLengthUnit(kLengthMetres);
}

// A dialog item holding its text.
class TPlainText : public TTextItem {
public:
    std::string GetText() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
    std::string text;
};

} // namespace

TEST(ParsePositionText, ReferencesNumbersAndBadGridLines) {
    BuildGrid();
    struct Case {
        const char* text;
        double value;
        int ok;
        int beeps;
    };
    // Stations are measured from the zero x of -50: S2 lies at -20 and gives 30, st6 at 45 gives
    // 95. Heights are turned round, so W1 gives 6.25 - 2 = 4.25. A grid letter with a missing,
    // fractional, negative, zero or too large number beeps, as S7 does with six stations; other
    // unreadable text fails silently. Every failure returns 0.
    const Case cases[] = {
        {"fp", 100.0, 1, 0}, // the length between perpendiculars from a zero point at AP
        {"AS", 50.0, 1, 0},          {"a p", 0.0, 1, 0},   {"APX", 0.0, 0, 0}, // all read
        {"2 m", 2.0, 1, 0},          {"1e1", 10.0, 1, 0},  {"5 parsecs", 0.0, 0, 0},
        {"3*2", 6.0, 1, 0},          {"12.5x", 0.0, 0, 0},
        {"AX", 0.0, 0, 0}, // not a reference and not a number: no beep
        {"S0", 0.0, 0, 1},           {"S", 0.0, 0, 1},     {"S1.5", 0.0, 0, 1},
        {"S-1", 0.0, 0, 1},          {"S7", 0.0, 0, 1},    {"S2", 30.0, 1, 0},
        {"st6", 95.0, 1, 0},         {"S'3", 50.0, 1, 0},  {"W1", 4.25, 1, 0}, // zero z - z
        {"B2", 3.0, 1, 0}, // no zero-point offset in y
        {"12 . 5", 12.5, 1, 0},      {"ap", 0.0, 1, 0},    {"", 0.0, 0, 0},
        {"   ", 0.0, 0, 0},          {"-3.5", -3.5, 1, 0}, {"W2", 0.0, 0, 1},
        {"B99999999999", 0.0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The beep counter is global and keeps running, so each case compares the difference.
        const int before = platform::BeepCount();
        // Starts at a value that no case expects, which shows that the call writes the flag both
        // on success and on failure.
        int ok = -1;
        EXPECT_DOUBLE_EQ(ParsePositionText(c.text, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(platform::BeepCount() - before, c.beeps);
    }
}

TEST(ValidateLengthText, RewritesOnlyFinishedTexts) {
    BuildGrid();
    const std::string metre = " " + LengthUnitName(kLengthMetres);
    struct Case {
        const char* typed;
        const char* shown;
        int ok;
    };
    // Declared before the table because the S3 case keeps a pointer into this string. S3 lies at x
    // = 0, which is 50 from the zero point.
    const std::string s3 = "50" + metre;
    // A text that may still be growing, such as "10", "2." or ".5", is accepted but left as typed,
    // so a unit does not appear under the user's hands. "12" gets its unit at once. A lone blank
    // counts as zero, while an empty text fails. Failed texts stay unchanged.
    const Case cases[] = {
        {"1.50", "1.50", 1}, {"1.5", "1.5 m", 1}, {" ", "0", 1},     {"", "", 0},
        {"10", "10", 1},     {"2.", "2.", 1},     {".5", ".5", 1},   {"-.5", "-.5", 1},
        {"12", "12 m", 1},   {"-3", "-3 m", 1},   {"S10", "S10", 0}, {"S3", s3.c_str(), 1},
        {"S13", "S13", 0},   {"xyz", "xyz", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        double value = -1.0;
        EXPECT_EQ(ValidateLengthText(&text, &value), c.ok);
        EXPECT_EQ(text, c.shown);
    }
}

TEST(FormatLengthText, DecimalsFollowTheSnapSize) {
    BuildGrid();
    EXPECT_EQ(FormatLengthText(0.1), "0.1 m");
    EXPECT_EQ(FormatLengthText(1.23456), "1.235 m");
    // A finer snap size brings a fourth decimal: 1.23456 was 1.235 and now becomes 1.2346.
    ZeroPointState().snapSize = 0.0005;
    EXPECT_EQ(FormatLengthText(1.23456), "1.2346 m");
    ZeroPointState().snapSize = 0.001;
    SetLengthUnit(kLengthMillimetres);
    EXPECT_EQ(FormatLengthText(0.25), "250 mm");
    SetLengthUnit(kLengthMetres);

    TPlainText item;
    SetWindowLengthText(item, 2.5);
    EXPECT_EQ(item.text, "2.5 m");
    item.text = "3.5";
    double value = 0.0;
    // ValidateLengthText adds a unit to a text like "1.5"; the window form passes back only the
    // value.
    EXPECT_EQ(ValidateWindowLengthText(item, &value), 1);
    EXPECT_EQ(value, 3.5);
    EXPECT_EQ(item.text, "3.5"); // the item keeps its text
}

TEST(ChooseLengthUnitForValue, FinerUnitsForSmallValues) {
    struct Case {
        double value;
        int unit, expected;
    };
    // The values are in metres and their sign does not matter. One foot is exactly 0.3048, so that
    // value keeps feet and inches while 0.3 drops to inches. Centimetres and plain feet stay as
    // they are even at 0.01.
    const Case cases[] = {{0.1, kLengthMetres, kLengthMillimetres},
                          {-0.1, kLengthMetres, kLengthMillimetres},
                          {0.25, kLengthMetres, kLengthMetres},
                          {0.3, kLengthFeetInches, kLengthInches},
                          {0.3048, kLengthFeetInches, kLengthFeetInches},
                          {0.01, kLengthCentimetres, kLengthCentimetres},
                          {0.01, kLengthFeet, kLengthFeet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ChooseLengthUnitForValue(c.value, c.unit), c.expected);
    }
}

TEST(MassText, FormatsParsesAndAlwaysRewrites) {
    SetMassUnit(kMassTonnes);
    // Masses are held in kilograms: 12346 is 12.346 tonnes, rounded for display.
    EXPECT_EQ(FormatMassText(12346.0), "12.35 t");
    std::string text = "2.5";
    double value = 0.0;
    // A number without a unit is taken in the current one, so 2.5 tonnes gives 2500.
    EXPECT_EQ(ValidateMassText(&text, &value), 1);
    EXPECT_EQ(value, 2500.0);
    EXPECT_EQ(text, "2.5 t");
    text = "abc";
    // Unlike the length check, a failure also rewrites the text, to zero with its unit.
    EXPECT_EQ(ValidateMassText(&text, &value), 0);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(text, "0 t");
    text = " ";
    EXPECT_EQ(ValidateMassText(&text, &value), 1);
    EXPECT_EQ(text, "0 t");
    // A unit in the text wins over the current unit of tonnes.
    EXPECT_EQ(ParseMassText("3 kg", &value), 1);
    EXPECT_EQ(value, 3.0);
    TPlainText item;
    SetWindowMassText(item, 500.0);
    EXPECT_EQ(item.text, "0.5 t");
    SetMassUnit(kMassKilograms);
}
