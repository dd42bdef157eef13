// A limiting-KG run of the box through the program's start-up: the limiting-KG and criteria
// tables read the run's results and the criteria texts through the installed services.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "foundation/value_text.h"
#include "stability/analysis_drivers.h"
#include "stability/criteria_catalogue.h"
#include "stability/stability_modules.h"
#include "tanks/result_tables.h"
#include "tests/stability/equilibrium_fixture.h"

namespace {

using namespace equilibrium_fixture;

// Each test runs between a StartProgram and a ShutDownProgram of its own, and the modules' state
// is reset on both sides so that nothing carries over to the next test.
class LimitingKGProgram : public ::testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        SetDesignSize(kL);
        ResetSectionModules();
        ResetStabilityModules();
        ResetWaterSurface();
        ClearDownFloodingPoints();
        SetFrameOfReference(-kL / 2.0, 0.0, 0.0, kL / 2.0, kKeelZ);
        BuildBox();
    }
    void TearDown() override {
        ResetStabilityModules();
        ResetLimitKGAnalysis();
        SetUprightStageIndex(0);
        ResetSectionModules();
        SetDesignSize(kClearedDesignSize);
        ShutDownProgram();
    }

    // Narrows the indices to the 16 bits GetCellText takes; the tests below count rows from 1.
    static std::string Cell(TGridDataSource& source, int row, int column) {
        std::string text;
        source.GetCellText(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column),
                           &text, 0);
        return text;
    }
};

TEST_F(LimitingKGProgram, TheTablesShowTheLimitingCriterionOfEachDisplacement) {
    InitCriteria();
    StabilityCriteria(6).enabled = 1; // GM 0.15 m
    SetAnalysisKind(analysis_kind::limitingKG);
    TStageModule& m = StageModule();
    // Density times length, breadth and 4 is the box's displacement at draft 4, which the expected
    // KM below relies on.
    m.limitKGDisplacements[1] = kRho * kL * kB * 4.0;
    m.limitKGDisplacementCount = 1;
    ResetLimitKGAnalysis();
    m.limitKG.kg[1] = 3.5;
    THydroStageArray& stages = StageArrayOf(analysis_kind::limitingKG);
    stages.SetCount(1);
    stages.At(1) = THydroStage{};
    StageRunStateOf(analysis_kind::limitingKG).stageCount = 1;
    SetUprightStageIndex(1);
    const StageRunState& run = StageRunStateOf(analysis_kind::limitingKG);
    // The run advances one step per call and run is a reference, so each pass sees the new status;
    // the cap turns a run that never ends into a failed assertion instead of a hang.
    for (int calls = 0;
         calls < 5000 && run.status != run_status::failed && run.status != run_status::finished;
         ++calls) {
        StepLimitingKGAnalysis();
    }
    ASSERT_EQ(run.status, run_status::finished);

    LimitingKGTableSource table;
    ASSERT_EQ(table.RowCount(), 1);
    // For a box KB is T/2 and BM is I/V = (L B^3/12)/(L B T) = B^2/(12 T), so at T = 4 KM is 2 +
    // B^2/48.
    const double km = 4.0 / 2.0 + kB * kB / (12.0 * 4.0); // KB + BM at draft 4
    const double limit = std::stod(Cell(table, 1, 2));   // 3 decimals
    // GM = KM - KG must reach 0.15, so the limit is KM - 0.15. The result may fall short of it by
    // the closure tolerance but not exceed it; 0.0005 on either side covers rounding to 3
    // decimals.
    EXPECT_GE(limit, km - 0.15 - kLimitKGClosure - 0.0005);
    EXPECT_LE(limit, km - 0.15 + 0.0005);
    EXPECT_EQ(Cell(table, 1, 3), "IMO");
    EXPECT_EQ(Cell(table, 1, 4), "GM");

    RecountActiveCriteria();
    CriteriaTableSource criteria;
    // Criterion 6 appears as row 1 because the table lists just the enabled criteria.
    ASSERT_EQ(criteria.RowCount(), 1);
    EXPECT_EQ(Cell(criteria, 1, 2), "GM");
    EXPECT_EQ(Cell(criteria, 1, 4), "0.15");
}

} // namespace
