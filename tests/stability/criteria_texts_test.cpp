// The criteria table's cells: rule sets, criteria with their parameters, units, required and
// found values in the display units, and the status words.
#include "stability/criteria_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/stability_modules.h"
#include "tanks/damage_cases.h"

namespace {

// The tests on this fixture read the cells through global state: the criteria table and its
// results, the length unit, the radians switch and the damage cases. Judge writes a result
// directly, so no analysis has to run.
class CriteriaTexts : public testing::Test {
protected:
    // InitCriteria comes after the reset because the tests lean on the criteria's initial numbers,
    // such as the 0.15 m required by criterion 6. With metres and degrees set, stored values show
    // without conversion.
    void SetUp() override {
        ResetStabilityModules();
        InitCriteria();
        SetLengthUnit(kLengthMetres);
        SetUseRadians(0);
    }
    void TearDown() override {
        SetLengthUnit(kLengthMetres);
        DamageCases().ResetToIntact();
        ResetStabilityModules();
    }

    // Criterion n judged: its result's status, actual and side.
    static void Judge(int n, int status, double actual, int side = 0) {
        StabilityCriteria(n).enabled = 1;
        CriterionResult& r = CriteriaResults(n);
        r.status = status;
        r.actual = actual;
        r.side = side;
    }
};

TEST_F(CriteriaTexts, RuleColumnNamesTheRuleSetOfEachRange) {
    for (int n = 1; n <= kCriteriaCount; ++n) {
        SCOPED_TRACE(n);
        // The bounds are tried from the lowest up, so each one covers the numbers above the
        // previous bound: 12 fails the tests for 6 and 10 and stops at 14. 38 and 39 must be
        // picked out before the last branch, which takes 35 to 37 and 40.
        const std::string expected = n <= 6    ? "IMO"
                                     : n <= 10 ? "U.S. Navy"
                                     : n <= 14 ? "MARPOL 73"
                                     : n <= 18 ? "USL"
                                     : n <= 29 ? ""
                                     : n <= 34 ? "HSC monohull"
                                     : n == 38 || n == 39 ? " "
                                                          : "HSC multihull";
        EXPECT_EQ(CriterionCellText(n, 1), expected);
    }
}

TEST_F(CriteriaTexts, CriteriaColumnFillsTheParametersIntoTheName) {
    StabilityCriteria(25).param1 = 60.0;
    StabilityCriteria(16).param1 = 360.0;
    // Criterion 16 shows this area and lever, while criterion 37 is expected with 0 for both, so
    // the two wind criteria must not share them.
    USLWindArea() = 125.5;
    USLWindLever() = 3.25;
    const struct {
        int criterion;
        const char* text;
    } cases[] = {
        {1, "Area 0. to 30."},
        {6, "GM"},
        {8, "Wind Heeling (Levers) - 100 knts"},
        {9, "Wind Heeling (Areas) - 100 knts"},
        {17, "Heeling Moment Due to Turning - 20 knts"},
        {15, "20 Passengers of 75 kg. 1 m.from CL"},
        {16, "Wind Heeling Moment - 360 Pascals. Area = 125.5. Lever = 3.25"},
        {20, "Area from 0 deg. to 30 deg."},
        {21, "Area from 0 deg. to 40 deg."},
        {25, "Area under Heeling Arm 1 to 60 deg."},
        {37, "Angle of Heel Due to Wind - 500 Pascals. Area = 0. Lever = 0"},
        {40, "Residual Area Under GZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criterion);
        EXPECT_EQ(CriterionCellText(c.criterion, 2), c.text);
    }
    // The added case becomes number 2, and making it current changes criterion 37 from 500 to 120
    // Pascals; TearDown removes it again.
    DamageCases().AddCase();
    DamageCases().SetCurrentCase(2);
    EXPECT_EQ(CriterionCellText(37, 2),
              "Angle of Heel Due to Wind - 120 Pascals. Area = 0. Lever = 0");
}

TEST_F(CriteriaTexts, HSCAreaNameShowsTheAngleThatBoundedIt) {
    StabilityCriteria(35).param1 = 22.5;
    const struct {
        int limit;
        const char* text;
    } cases[] = {
        {0, "Area Under GZ Curve up to   downflooding angle22.5"},
        {1, "Area Under GZ Curve up to   GZmax22.5"},
        {2, "Area Under GZ Curve up to   22.5\u00b0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        // Only the limit changes between rounds; the stored 22.5 stays and is shown in all three
        // texts, with the degree sign when the limit is 2.
        HSCAreaLimit() = c.limit;
        EXPECT_EQ(CriterionCellText(35, 2), c.text);
    }
}

TEST_F(CriteriaTexts, ValuesFollowTheLengthUnitAndTheAreaAngleWord) {
    // 5.7296 m.deg is 0.1 m.rad; 0.15 m is 0.492 ft; 10 m.deg is 32.808 ft.deg.
    StabilityCriteria(1).required = 5.7296;
    Judge(1, criterion_status::pass, 5.7296);
    // Criterion 6 keeps its initial required 0.15, so its rows check a default beside a judged
    // value: 0.3 m times 3.2808 gives the 0.984 ft.
    Judge(6, criterion_status::pass, 0.3);
    Judge(5, criterion_status::fail, 21.25);
    const struct {
        const char* name;
        int unit, radians, criterion;
        const char *units, *required, *actual;
    } cases[] = {
        {"area, m.rad", kLengthMetres, 1, 1, "m.Radians", "0.1", "0.1"},
        {"area, m.deg", kLengthMetres, 0, 1, "m.Degrees", "5.73", "5.73"},
        {"area, ft.rad", kLengthFeet, 1, 1, "ft.Radians", "0.328", "0.328"},
        {"length, ft", kLengthFeet, 0, 6, "ft", "0.492", "0.984"},
        {"length, m", kLengthMetres, 0, 6, "m", "0.15", "0.3"},
        {"angle, ft", kLengthFeet, 1, 5, "Degrees", "25", "21.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored numbers stay as they are through the loop, so the conversion has to happen as
        // the cell is read. The angle row sets radians together with feet and still expects
        // Degrees and 21.25.
        SetLengthUnit(c.unit);
        SetUseRadians(c.radians);
        EXPECT_EQ(CriterionCellText(c.criterion, 3), c.units);
        EXPECT_EQ(CriterionCellText(c.criterion, 4), c.required);
        EXPECT_EQ(CriterionCellText(c.criterion, 5), c.actual);
    }
}

TEST_F(CriteriaTexts, WindCriteriaShowTheirJudgedQuantities) {
    // 8: the maximum GZ is written back as required; 9: A2 as required, A1 as actual.
    StabilityCriteria(8).required = 0.3;
    Judge(8, criterion_status::pass, 0.1);
    StabilityCriteria(9).required = 1.23456;
    Judge(9, criterion_status::fail, 2.34567);
    // Column 4 holds the rule in words and column 5 both numbers: the stored required becomes
    // maxRM or A2, the stored actual eqRM or A1.
    EXPECT_EQ(CriterionCellText(8, 4), "maxRM * 0.6 > eqRM");
    EXPECT_EQ(CriterionCellText(8, 5), "maxRM = 0.3, eqRM = 0.1");
    EXPECT_EQ(CriterionCellText(9, 4), "A1 > A2 * 1.4");
    EXPECT_EQ(CriterionCellText(9, 5), "A1 = 2.35, A2 = 1.235");
    EXPECT_EQ(CriterionCellText(8, 3), "m");
    EXPECT_EQ(CriterionCellText(9, 3), "m.Degrees");
}

TEST_F(CriteriaTexts, StatusWordsAndTheSideOfTheHeel) {
    // Side 2 reads as port and side 1 as starboard. Criterion 11 gets a side too but is expected
    // without one, and its negative actual reads as DownFlooded.
    Judge(12, criterion_status::fail, 27.0, 2);
    Judge(13, criterion_status::pass, 40.0, 1);
    Judge(11, criterion_status::fail, -0.5, 2); // judged from the equilibrium condition
    Judge(10, criterion_status::pass, 0.0);
    // Its required 20 shows before any judgement, unlike criterion 36, whose required cell waits
    // for a result.
    StabilityCriteria(7).enabled = 1; // switched on, not judged yet
    EXPECT_EQ(CriterionCellText(12, 6), "Fail (to Port)");
    EXPECT_EQ(CriterionCellText(13, 6), "Pass (to Stbd)");
    EXPECT_EQ(CriterionCellText(11, 6), "Fail");
    EXPECT_EQ(CriterionCellText(11, 5), "DownFlooded");
    EXPECT_EQ(CriterionCellText(11, 4), "No DownFlooding");
    EXPECT_EQ(CriterionCellText(10, 5), "Not Immersed");
    EXPECT_EQ(CriterionCellText(10, 3), " ");
    EXPECT_EQ(CriterionCellText(7, 5), "");
    EXPECT_EQ(CriterionCellText(7, 6), "Not Analysed");
    EXPECT_EQ(CriterionCellText(7, 4), "20");
}

TEST_F(CriteriaTexts, CellsTheTableLeavesOutAreABlank) {
    Judge(22, criterion_status::pass, 0.0);
    Judge(36, criterion_status::notAnalysed, 0.0);
    // Criterion 22 is judged and still blank, so a blank does not mean a missing result. The last
    // five pairs lie outside the table (columns 1 to 6, criteria 1 to 40) and must give the blank
    // rather than index past an end.
    const struct {
        int criterion, column;
    } blanks[] = {{22, 3}, {22, 4}, {22, 5}, {22, 6}, {27, 4}, {27, 6}, {38, 3},
                  {39, 6}, {36, 4}, {6, 7},  {6, 0},  {1, -3}, {0, 1},  {41, 2}};
    for (const auto& b : blanks) {
        SCOPED_TRACE(testing::Message() << b.criterion << ", " << b.column);
        EXPECT_EQ(CriterionCellText(b.criterion, b.column), " ");
    }
    Judge(36, criterion_status::pass, 12.5);
    EXPECT_EQ(CriterionCellText(36, 4), "10");
    EXPECT_EQ(CriterionCellText(36, 5), "12.5");
}

TEST(CriteriaTextLists, ColumnHeadingsAndTheFortyNames) {
    const char* headings[] = {"Rule", "Criteria", "Units", "Required", "Actual", "Status"};
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(GetIndString(5135, c), headings[c - 1]);
    }
    int count = 0;
    ASSERT_EQ(CountIndStrings(5136, &count), 1);
    EXPECT_EQ(count, kCriteriaCount);
    // The item ends in a space because the limit's words and number follow it in criterion 35's
    // cell.
    EXPECT_EQ(GetIndString(5136, 35), "Area Under GZ Curve up to ");
    EXPECT_EQ(GetIndString(5137, 2), "Radians");
}

} // namespace
