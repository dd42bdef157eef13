// The stage setters of the stability analyses (heel stages from the sets, drafts spread over
// kind 1) and the large-angle table's columns: titles, units, header text and the set-up on a
// grid window.
#include "tanks/stage_setters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/display_units.h"
#include "platform/window.h"
#include "results/browser_functions.h"
#include "results/browser_types.h"
#include "sections/stage_records.h"
#include "tanks/heel_stages.h"
#include "tanks/stability_tables.h"
#include "tanks/stage_tables.h"
#include "tanks/tank_services.h"
#include "tests/support/scoped_services.h"
#include "tests/tanks/angle_series.h"

namespace {

// Each overridden hook appends its own word to calls, so a test can check both which hooks ran and
// in what order.
struct TRecordingTankServices : ScopedServices<TTankServices, SetTankServices> {
    // Record 8 alone can be switched on; any other record answers 0, so a changed result can be
    // put down to that one criterion.
    std::int32_t CriterionSwitch(int record) override { return record == 8 ? criterionEight : 0; }
    void MarkCriteriaDirty() override { calls.push_back("criteria"); }
    void SetupKNColumns() override { calls.push_back("kn columns"); }
    void SetupLimitingKGColumns() override { calls.push_back("limit kg columns"); }
    std::int32_t criterionEight = 0;
    std::vector<std::string> calls;
};

// The heels of kind's stages, each checked in both heel fields.
std::vector<double> StageHeels(int kind) {
    std::vector<double> heels;
    const THydroStageArray& stages = StageArrayOf(kind);
    // Stages are numbered from 1. The loop is bounded by the settings' count rather than by the
    // array, so a wrong count shows up as a list of the wrong length.
    for (int i = 1; i <= AnalysisSettingsOf(kind).stageCount; ++i) {
        const THydroStage& s = stages.At(i);
        EXPECT_EQ(s.T[stage_value::appliedHeel], s.T[stage_value::heel]) << i;
        heels.push_back(s.T[stage_value::appliedHeel]);
    }
    return heels;
}

// Appends the runs in order and drops no repeats, so neighbouring runs must not share an end. 0 to
// 20 by 5, 30 to 90 by 10 and 120 to 180 by 30 give 5 + 7 + 3 = 15 heels.
std::vector<double> Joined(std::initializer_list<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// The settings, layouts, widths and unit are shared state reached through free functions, so they
// are put back both before and after a test.
class StageSetters : public testing::Test {
protected:
    void SetUp() override {
        SetUpStageHydrostatics();
        ResetHeelStageDefaults();
        // Stage numbers start at 1, so a later index of 1 can only come from the setter under
        // test.
        SetUprightStageIndex(0);
        StageLayout(stage_table::largeAngle).shownFlags.fill(0);
        StageLayout(stage_table::largeAngle).transposed = 0;
        StageLayout(stage_table::largeAngle).wasTransposed = 0;
        StabilityColumnWidths().fill(0);
        // Read before metres are set; the other way round TearDown would restore metres instead of
        // the unit that was in force.
        savedLength = GetLengthUnit();
        SetLengthUnit(kLengthMetres);
    }
    void TearDown() override {
        StabilityGridSlot(stability_window::largeAngle) = nullptr;
        SetLengthUnit(savedLength);
        StageLayout(stage_table::largeAngle).transposed = 0;
        StageLayout(stage_table::largeAngle).wasTransposed = 0;
        StabilityColumnWidths().fill(0);
        ResetHeelStageDefaults();
        SetUpStageHydrostatics();
    }
    TRecordingTankServices services;
    std::int32_t savedLength = 0;
};

// The step is (final - initial) / (stages - 1): 2 / 2 = 1 for three stages and 2 / 4 = 0.5 for
// five. With one stage that divisor would be 0, and the stage takes the initial draft.
TEST_F(StageSetters, DraftsRunEvenlyFromTheInitialToTheFinal) {
    const struct {
        int stages;
        std::vector<double> drafts;
    } cases[] = {{3, {2.0, 3.0, 4.0}}, {5, {2.0, 2.5, 3.0, 3.5, 4.0}}, {1, {2.0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stages);
        // The number of stages is an input that SetDraftStages takes from the settings, so it is
        // written before the call.
        AnalysisSettingsOf(1).stageCount = c.stages;
        // Any value but 0 serves here; the check for 0 below then shows that the setter did the
        // reset.
        AnalysisSettingsOf(1).status = 3;
        SetDraftStages(2.0, 4.0);
        ASSERT_EQ(StageArrayOf(1).Count(), c.stages);
        for (int i = 1; i <= c.stages; ++i) {
            EXPECT_DOUBLE_EQ(StageArrayOf(1).At(i).T[stage_value::draftMidships], c.drafts[i - 1]);
        }
        EXPECT_EQ(AnalysisSettingsOf(1).status, 0); // kind 1 reset
        EXPECT_EQ(AnalysisSettingsOf(1).stageCount, c.stages);
    }
}

// Without the criterion the heels start upright, at stage 1. With it six heels from -30 to -5 come
// first, so upright moves to stage 7.
TEST_F(StageSetters, LargeAngleStagesStartAtMinusThirtyUnderCriterionEight) {
    SetStabstages();
    const std::vector<double> plain =
        Joined({Series(0, 5, 20), Series(30, 10, 90), Series(120, 30, 180)});
    EXPECT_EQ(StageHeels(2), plain);
    EXPECT_EQ(UprightStageIndex(), 1);
    EXPECT_EQ(HeelToPort(), 0);

    // Puts the heel sets back first, so the second run starts from the defaults and not from what
    // the first run left.
    ResetHeelStageDefaults();
    services.criterionEight = 1;
    SetStabstages();
    const std::vector<double> extended =
        Joined({Series(-30, 5, 20), Series(30, 10, 90), Series(120, 30, 180)});
    // Checks the expected list itself: -30 to 20 by 5 is 11 heels, then 7 and 3 more.
    ASSERT_EQ(extended.size(), 21u);
    EXPECT_EQ(StageHeels(2), extended);
    EXPECT_EQ(UprightStageIndex(), 7);
    EXPECT_EQ(AnalysisSettingsOf(2).status, 0);
}

TEST_F(StageSetters, KNAndLimitingKGStages) {
    services.criterionEight = 1;
    // Only the KN set is turned to port. HeelToPort must read 1 after the KN stages and 0 again
    // after the limiting KG stages, so it follows the set last applied.
    KNHeelStages().SetDirection(heel_direction::port);
    SetKNstages(); // never extended
    EXPECT_EQ(StageHeels(5), Series(10, 10, 90));
    EXPECT_EQ(HeelToPort(), 1);
    EXPECT_EQ(UprightStageIndex(), 1); // no upright: the clamp to 1

    SetLimitKGstages();
    // Thirteen heels; 0 comes after -30, -20 and -10, which makes stage 4 the upright one.
    EXPECT_EQ(StageHeels(6), Joined({Series(-30, 10, 90)}));
    EXPECT_EQ(HeelToPort(), 0);
    EXPECT_EQ(UprightStageIndex(), 4);
    // The two setters ask for their own columns but do not mark the criteria; that mark is seen
    // only when the stages go through ApplyHeelStages.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"kn columns", "limit kg columns"}));
}

TEST_F(StageSetters, ApplyHeelStagesSetsTheCurrentKindsStages) {
    const struct {
        int kind;
        int stagedKind; // 0: none
        const char* columns;
    } cases[] = {
        {2, 2, nullptr}, {5, 5, "kn columns"}, {6, 6, "limit kg columns"}, {1, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Emptied for each case, so a count above 0 afterwards can only come from this call.
        for (const int k : {2, 5, 6}) {
            AnalysisSettingsOf(k).stageCount = 0;
        }
        services.calls.clear();
        SetAnalysisKind(c.kind);
        ApplyHeelStages();
        for (const int k : {2, 5, 6}) {
            // Checks both ways: the staged kind must have stages and the other two must still have
            // none. For kind 1 stagedKind is 0, which matches no k, so all three must stay empty.
            EXPECT_EQ(AnalysisSettingsOf(k).stageCount > 0, k == c.stagedKind) << k;
        }
        std::vector<std::string> expected;
        if (c.columns != nullptr) {
            expected.push_back(c.columns);
        }
        // The criteria are marked last and in every case, even for kind 1, where no heel stages
        // are set.
        expected.push_back("criteria");
        EXPECT_EQ(services.calls, expected);
    }
}

TEST_F(StageSetters, LargeAngleTitlesUnitsAndHeader) {
    StageLayout(stage_table::largeAngle).shownFlags[12] = 1; // LCB
    // Titles are looked up through the column map, so the map has to be rebuilt after a shown flag
    // changes. Heel and displacement take columns 1 and 2, which puts LCB in column 3.
    SetUpStabilityColumns();                                 // the column map
    EXPECT_EQ(StabilityColumnTitle(1), "Heel");
    EXPECT_EQ(StabilityColumnTitle(3), StabilityQuantityTitle(12));
    EXPECT_EQ(StabilityColumnUnits(2), StabilityQuantityUnits(2));
    EXPECT_EQ(StabilityColumnTitle(4), "");
    // Tabs stand between the columns only, and a carriage return closes each of the two lines, the
    // last one included.
    const std::string header = StabilityColumnTitle(1) + "\t" + StabilityColumnTitle(2) + "\t" +
                               StabilityColumnTitle(3) + "\r" + StabilityColumnUnits(1) + "\t" +
                               StabilityColumnUnits(2) + "\t" + StabilityColumnUnits(3) + "\r";
    EXPECT_EQ(StabilityHeaderText(), header);

    SetStabstages(); // 15 stages
    StageLayout(stage_table::largeAngle).transposed = 1;
    EXPECT_EQ(StabilityColumnTitle(1), "");
    EXPECT_EQ(StabilityColumnUnits(1), "");
    // Column 1 holds the headings, so column c shows stage c - 1: column 3 is stage 2, at 5
    // degrees.
    EXPECT_EQ(StabilityColumnTitle(3), HeelText(5.0, false));
    EXPECT_EQ(StabilityColumnUnits(3), "Heel");
    // Fifteen stages and the heading column make 16, so 17 is the first column past the end.
    EXPECT_EQ(StabilityColumnTitle(17), "");
    // The stages are not set again here: the title takes the direction at the moment it is asked
    // for.
    StabilityHeelStages().SetDirection(heel_direction::port);
    EXPECT_EQ(StabilityColumnTitle(3), HeelText(5.0, true));
}

// Has no rows and only blank text, so the grid test depends on columns and widths alone.
struct TEmptySource final : TGridDataSource {
    void GetCellText(std::int16_t, std::int16_t, std::string* text, std::int32_t) override {
        *text = "";
    }
    std::int32_t RowCount() override { return 0; }
};

TEST_F(StageSetters, ColumnSetUpOnTheGridRemembersPlainWidths) {
    // Without a grid the column map and the transposed memory still follow.
    StageLayout(stage_table::largeAngle).shownFlags[12] = 1;
    StageLayout(stage_table::largeAngle).transposed = 1;
    SetUpStabilityColumns();
    EXPECT_EQ(StageLayout(stage_table::largeAngle).wasTransposed, 1);
    EXPECT_EQ(StageLayout(stage_table::largeAngle).columnMap.length, 3);
    StageLayout(stage_table::largeAngle).transposed = 0;
    SetUpStabilityColumns();

    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 600, 300};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    TEmptySource source;
    TBrowserWnd* grid = NewBrowserWnd(parent, 1, {0, 0, 600, 300}, 0, &source, 0);
    StabilityGridSlot(stability_window::largeAngle) = grid;

    // From here on the set-up finds the grid through its window slot; the earlier calls ran with
    // that slot empty.
    SetUpStabilityColumns(); // plain: heel, displacement, LCB
    EXPECT_EQ(BrowserColumnCount(grid), 3);
    BrowserSetColumnWidth(3, 77, grid);
    SetUpStabilityColumns(); // plain again: the width remembered for LCB and given back
    // The width is stored under the quantity's number, 12, and not under the column's, 3, so it
    // stays with LCB if the columns move.
    EXPECT_EQ(StabilityColumnWidths()[12], 77);
    EXPECT_EQ(BrowserColumnWidth(3, grid), 77);
    // Put on the plain grid just before the switch to the transposed layout. The 77 found at the
    // end shows that going from plain to transposed does not store widths either.
    BrowserSetColumnWidth(3, 90, grid);
    StageLayout(stage_table::largeAngle).transposed = 1;
    // The setter also rebuilds the grid's columns: the count becomes 1 + 15 = 16 with no separate
    // set-up call.
    SetStabstages(); // 15 stages: the heading column and one per stage
    EXPECT_EQ(BrowserColumnCount(grid), 16);
    StageLayout(stage_table::largeAngle).transposed = 0;
    SetUpStabilityColumns(); // transposed before: nothing remembered, the width comes back
    EXPECT_EQ(BrowserColumnCount(grid), 3);
    EXPECT_EQ(BrowserColumnWidth(3, grid), 77);

    // The slot is emptied before the grid goes, so that it does not point at a deleted window, and
    // the grid goes before its parent.
    StabilityGridSlot(stability_window::largeAngle) = nullptr;
    DeleteBrowserWnd(&grid);
    platform::DestroyWindow(parent);
}

} // namespace
