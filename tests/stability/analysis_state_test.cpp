// The stability analyses' shared state: the criteria flag, the start-up run states and solve
// flags of every kind, the heel left unsolved on the ground, the settings the tanks' settings
// routine reads and writes, and the result windows' tables.
#include "stability/analysis_state.h"

#include <gtest/gtest.h>

#include "sections/stage_records.h"
#include "stability/stability_modules.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_services.h"

namespace {

// Starts each test from the start-up run states. The grounding mode is cleared before the states
// are set up again on the way out, because resets made on the ground leave the heel solve switched
// off.
class AnalysisState : public testing::Test {
protected:
    void SetUp() override {
        ResetStabilityModules();
        SetUpStageHydrostatics();
    }
    void TearDown() override {
        StageModule().grounding.mode = 0;
        SetUpStageHydrostatics();
        ResetStabilityModules();
    }
};

// The flag is not a counter: two marks still read as 1, and one clear removes both.
TEST_F(AnalysisState, TheCriteriaFlagIsSetByEveryMarkAndClearedOnce) {
    EXPECT_EQ(IsCriteriaDirty(), 0);
    MarkCriteriaDirty();
    MarkCriteriaDirty();
    EXPECT_EQ(IsCriteriaDirty(), 1);
    ClearCriteriaDirty();
    EXPECT_EQ(IsCriteriaDirty(), 0);
}

TEST_F(AnalysisState, EveryKindStartsAtStageOneWithItsSolveFlags) {
    // Upright hydrostatics and the upright condition solve for nothing, and heel is solved only
    // for equilibrium and the run free in all. The other kinds find sinkage and trim at a given
    // heel.
    const struct {
        int kind;
        int sinkage, trim, heel;
    } kinds[] = {{analysis_kind::uprightHydrostatics, 0, 0, 0},
                 {analysis_kind::largeAngle, 1, 1, 0},
                 {analysis_kind::equilibrium, 1, 1, 1},
                 {analysis_kind::freeSinkageTrim, 1, 1, 0},
                 {analysis_kind::knValues, 1, 1, 0},
                 {analysis_kind::knDisplacements, 1, 1, 0},
                 {analysis_kind::limitingKG, 1, 1, 0},
                 {analysis_kind::freeInAll, 1, 1, 1},
                 {analysis_kind::uprightCondition, 0, 0, 0}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const StageRunState& s = StageRunStateOf(k.kind);
        EXPECT_EQ(s.stage, 1);
        // Stage 1 is the next to be computed, while 0 means that no stage is shown yet.
        EXPECT_EQ(s.shownStage, 0);
        EXPECT_EQ(s.solveSinkage, k.sinkage);
        EXPECT_EQ(s.solveTrim, k.trim);
        EXPECT_EQ(s.solveHeel, k.heel);
    }
}

// On the ground the heel is found by the contact, not by the balance of levers.
TEST_F(AnalysisState, KindsThreeAndSevenResetOnTheGroundLeaveTheHeelUnsolved) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        StageModule().grounding.mode = mode;
        ResetEquilStages();
        ResetKind7Stages();
        EXPECT_EQ(StageRunStateOf(analysis_kind::equilibrium).solveHeel, 0);
        EXPECT_EQ(StageRunStateOf(analysis_kind::freeInAll).solveHeel, 0);
    }
    StageModule().grounding.mode = 0;
    // The resets run again after the mode returns to 0, which shows that each one decides the heel
    // flag afresh and that an earlier grounding does not stick.
    ResetEquilStages();
    ResetKind7Stages();
    EXPECT_EQ(StageRunStateOf(analysis_kind::equilibrium).solveHeel, 1);
    EXPECT_EQ(StageRunStateOf(analysis_kind::freeInAll).solveHeel, 1);
}

// The settings routine's codes reach the area switch and the six divisors (shown as 100 /
// setting: 0.01 % and 0.1 % at start-up).
TEST_F(AnalysisState, TheSettingsCodesReadAndWriteTheAreaSwitchAndThePrecisions) {
    double value = 0.0;
    ASSERT_TRUE(GetStabilitySetting(stability_setting::useRadians, &value));
    EXPECT_EQ(value, 1.0);
    const struct {
        int code;
        // A pointer to member names the field behind each code, so the check goes past the setter
        // to the stored value. The two height codes reach the heel fields.
        double TPrecisionSettings::*field;
        double start;
    } settings[] = {
        {stability_setting::displacementTolerance, &TPrecisionSettings::displacement, 10000},
        {stability_setting::trimTolerance, &TPrecisionSettings::trim, 10000},
        {stability_setting::heightTolerance, &TPrecisionSettings::heel, 10000},
        {stability_setting::displacementMaxTolerance, &TPrecisionSettings::worstDisplacement,
         1000},
        {stability_setting::trimMaxTolerance, &TPrecisionSettings::worstTrim, 1000},
        {stability_setting::heightMaxTolerance, &TPrecisionSettings::worstHeel, 1000},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.code);
        ASSERT_TRUE(GetStabilitySetting(s.code, &value));
        // Each starting value is read before its own write, so an earlier code that wrote into the
        // wrong field would show up here as 250. The setting is a divisor, so a larger number
        // means a finer tolerance: 100 / 10000 = 0.01 percent, 100 / 1000 = 0.1 percent.
        EXPECT_EQ(value, s.start);
        EXPECT_DOUBLE_EQ(100.0 / value, s.start == 10000 ? 0.01 : 0.1);
        ASSERT_TRUE(SetStabilitySetting(s.code, 250.0));
        EXPECT_EQ(PrecisionSettings().*s.field, 250.0);
    }
    ASSERT_TRUE(SetStabilitySetting(stability_setting::useRadians, 0.0));
    EXPECT_EQ(UseRadians(), 0);
    // An unknown code is refused for reading and writing alike.
    EXPECT_FALSE(GetStabilitySetting(99, &value));
    EXPECT_FALSE(SetStabilitySetting(99, 1.0));
}

TEST_F(AnalysisState, EachResultWindowShowsTheColumnsOfItsStageTable) {
    const struct {
        int window;
        int table;
    } windows[] = {{result_window::stability, stage_table::largeAngle},
                   {result_window::hydrostatics, stage_table::hydrostatics},
                   {result_window::equilibrium, stage_table::equilibrium},
                   {result_window::specifiedCondition, stage_table::specified}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        EXPECT_EQ(ResultTableOfWindow(w.window), w.table);
        // The accessor returns a reference. Writing through the window's number and reading
        // through the table's shows that both use the same flag, which is then put back to 0.
        ResultColumnShown(w.window, 5) = 1;
        EXPECT_EQ(StageLayout(w.table).shownFlags[5], 1);
        ResultColumnShown(w.window, 5) = 0;
        // Compares addresses, not contents: the window must use the table's own layout setting and
        // not a copy.
        EXPECT_EQ(&VerticalLayout(w.window), &StageLayout(w.table).transposed);
    }
    // A number that belongs to no result window gives table 0.
    EXPECT_EQ(ResultTableOfWindow(29), 0);
}

TEST_F(AnalysisState, TheResetGivesBackTheResultWindowSettings) {
    // Both settings are moved off their starting values first, so the checks cannot pass unless
    // the reset writes them.
    MatchGraphGridlines() = 0;
    CurrentResultWindowKind() = result_window::equilibrium;
    ResetAnalysisState();
    EXPECT_EQ(MatchGraphGridlines(), 1);
    EXPECT_EQ(CurrentResultWindowKind(), 0);
}

} // namespace
