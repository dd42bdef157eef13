// The stage drivers against the closed forms of the wall-sided box (L 100, B 10 m): upright
// hydrostatics, KN values, the limiting KG of the GM criterion, and the hull shown at a
// computed stage.
#include "stability/analysis_drivers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "framework/busy_state.h"
#include "sections/stage_hydrostatics.h"
#include "stability/criteria_catalogue.h"
#include "stability/criteria_evaluation.h"
#include "stability/criteria_texts.h"
#include "stability/gz_curve.h"
#include "stability/stability_modules.h"
#include "tanks/damage_cases.h"
#include "tests/stability/equilibrium_fixture.h"

namespace {

using namespace equilibrium_fixture;

// Run status 3 means that the last stage is done; status 1, tested by number below, means that the
// run failed.
constexpr int kFinished = 3;
// Number of the notice shown when the upright solve fails to converge.
constexpr int kPrecisionNotice = 5141;

double BoxWeight(double draft) {
    return kRho * kL * kB * draft;
}
double BoxKB(double draft) {
    return draft / 2.0;
}
// Waterplane inertia over volume, (L B^3 / 12) / (L B T): 2.083 m at a draft of 4 m and 1.667 m at
// 5 m.
double BoxBM(double draft) {
    return kB * kB / (12.0 * draft);
}

// Puts the intact box and freshly reset analysis modules before each test. The run states, stage
// arrays and damage cases are shared by the whole program, so they are reset again afterwards;
// otherwise one test's stages or current case would reach the next.
class AnalysisDrivers : public EquilibriumFixture {
protected:
    void SetUp() override {
        EquilibriumFixture::SetUp();
        ResetStabilityModules();
        DamageCases().ResetToIntact();
        BuildBox();
    }
    void TearDown() override {
        ResetStabilityModules();
        ResetLimitKGAnalysis();
        ResetStageResultLists();
        SetUprightStageIndex(0);
        DamageCases().ResetToIntact();
        EquilibriumFixture::TearDown();
    }

    // The kind's stage array holding one stage per heel, its run counting them.
    static void SetHeelStages(int kind, std::initializer_list<double> heels) {
        THydroStageArray& stages = StageArrayOf(kind);
        stages.SetCount(static_cast<int>(heels.size()));
        int s = 1;
        for (double heel : heels) {
            stages.At(s) = THydroStage{};
            // The heel is written both as the stage's own and as the applied one, so the two agree
            // before the first step.
            stages.At(s).T[stage_value::heel] = stages.At(s).T[stage_value::appliedHeel] = heel;
            ++s;
        }
        StageRunStateOf(kind).stageCount = stages.Count();
    }

    // Calls step until the run is at status 1 or 3 or `done` holds, at most bound times.
    template <typename Done>
    static int StepUntil(void (*step)(), const StageRunState& run, Done done, int bound) {
        // Returns the number of calls made. The conditions are tested before each call, so a run
        // already at its end gets none. The bound only keeps a stuck run from looping for ever;
        // reaching it is no error here, which is why the callers check the status or the search
        // state afterwards.
        int calls = 0;
        while (run.status != 1 && run.status != kFinished && !done() && calls < bound) {
            step();
            ++calls;
        }
        return calls;
    }
    static int StepToEnd(void (*step)(), const StageRunState& run, int bound) {
        return StepUntil(step, run, [] { return false; }, bound);
    }
};

TEST_F(AnalysisDrivers, UprightHydrostaticsOfTheBoxAtFiveDrafts) {
    SetAnalysisKind(analysis_kind::uprightHydrostatics);
    THydroStageArray& stages = StageArrayOf(1);
    stages.SetCount(5);
    for (int s = 1; s <= 5; ++s) {
        stages.At(s) = THydroStage{};
        // Drafts of 1 to 5 m, the same number as the stage.
        stages.At(s).T[stage_value::draftMidships] = s;
    }
    StageRunState& run = StageRunStateOf(1);
    run.stageCount = 5;
    ResetKind1Stages(); // the pivots; the drafts kept
    for (int call = 1; call <= 5; ++call) {
        SCOPED_TRACE(call);
        // Cleared before each step, so the check below proves that this very step marked the
        // criteria.
        ClearCriteriaDirty();
        // Together with the check after the loop this shows that the run ends on the fifth call
        // and no sooner.
        EXPECT_NE(run.status, kFinished);
        StepHydrostaticsAnalysis();
        EXPECT_EQ(IsCriteriaDirty(), 1);
        EXPECT_EQ(run.reachedStage, call);
        EXPECT_EQ(run.shownStage, call);
    }
    EXPECT_EQ(run.status, kFinished);
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE(s);
        const double draft = s;
        const double* t = stages.At(s).T;
        // KM falls and then flattens as the box sinks: 0.5 + 8.333 = 8.833 m at a draft of 1 m,
        // 2.5 + 1.667 = 4.167 m at 5 m.
        const double km = BoxKB(draft) + BoxBM(draft);
        EXPECT_NEAR(t[stage_result::displacement], BoxWeight(draft), 1e-4 * BoxWeight(draft));
        EXPECT_NEAR(t[stage_result::kb], BoxKB(draft), 1e-4 * BoxKB(draft));
        EXPECT_NEAR(t[stage_result::bmt], BoxBM(draft), 1e-4 * BoxBM(draft));
        EXPECT_NEAR(t[stage_result::kmt], km, 1e-4 * km);
    }
}

// KN = sin(phi) (KB + BM (1 + tan^2(phi) / 2)) of a wall-sided hull.
double BoxKN(double draft, double heel) {
    // For a draft of 4 m and 10 degrees: 0.17365 x (2 + 2.0833 x 1.01555) = 0.7147 m. The formula
    // needs the waterline to cut the vertical sides; at 30 degrees it moves 5 tan(30) = 2.89 m at
    // the side, less than either draft used here.
    const double r = Radians(heel);
    return std::sin(r) * (BoxKB(draft) + BoxBM(draft) * (1.0 + 0.5 * std::tan(r) * std::tan(r)));
}

// Sets up two nested runs: the outer one goes through the displacements for drafts of 4 and 5 m,
// the inner one through three heels for each of them. Both are advanced by the same step function.
class KNAnalysis : public AnalysisDrivers {
protected:
    void SetUp() override {
        AnalysisDrivers::SetUp();
        SetAnalysisKind(analysis_kind::knValues);
        TStageModule& m = StageModule();
        m.knDisplacements[1] = BoxWeight(4.0);
        m.knDisplacements[2] = BoxWeight(5.0);
        StageRunStateOf(analysis_kind::knDisplacements).stageCount = 2;
        SetHeelStages(analysis_kind::knValues, {10.0, 20.0, 30.0});
        ResetStageResultLists();
    }
};

TEST_F(KNAnalysis, KNOfTheBoxAtTwoDisplacementsIsTheWallSidedLever) {
    // Two values worked by hand check the reference formula itself before the results are held
    // against it.
    ASSERT_NEAR(BoxKN(4.0, 10.0), 0.7147, 1e-4);
    ASSERT_NEAR(BoxKN(5.0, 30.0), 2.2222, 1e-4);
    const StageRunState& outer = StageRunStateOf(analysis_kind::knDisplacements);
    StepToEnd(StepKNAnalysis, outer, 2000);
    ASSERT_EQ(outer.status, kFinished);
    // The stage number stays on the last displacement and does not run past it.
    EXPECT_EQ(outer.stage, 2);
    const double drafts[] = {4.0, 5.0};
    for (int d = 1; d <= 2; ++d) {
        const RealArray& values = StageModule().knResults[d];
        ASSERT_EQ(values.Count(), 3);
        for (int s = 1; s <= 3; ++s) {
            const double heel = 10.0 * s;
            SCOPED_TRACE(testing::Message() << "draft " << drafts[d - 1] << ", heel " << heel);
            EXPECT_NEAR(values.At(s), BoxKN(drafts[d - 1], heel), 0.002);
        }
    }
    // The upright LCB of the box is amidships.
    EXPECT_NEAR(StageModule().knLongitudinalCentre, 0.0, 1e-6);
}

TEST_F(KNAnalysis, OneDisplacementEndsAfterItsLastHeelStage) {
    StageRunState& outer = StageRunStateOf(analysis_kind::knDisplacements);
    outer.stageCount = 1;
    const StageRunState& heels = StageRunStateOf(analysis_kind::knValues);
    // Waits for the inner run to end; the outer run must then be finished without a further step.
    StepUntil(StepKNAnalysis, outer, [&heels] { return heels.status == kFinished; }, 2000);
    EXPECT_EQ(heels.stage, 3);
    EXPECT_EQ(outer.status, kFinished); // in the same call
}

// The flag stays 1 while the upright solve is still to be done and becomes 0 once it is. An abort
// leaves it at 1 without marking the heel run as failed, so the next call can take the solve up
// again.
TEST_F(KNAnalysis, AnAbortDuringTheUprightSolveSolvesItAgainOnTheNextCall) {
    BeginBusy(0);
    SetProgressAborted(1);
    StepKNAnalysis();
    EndBusy();
    EXPECT_EQ(StageModule().knFlag, 1);
    EXPECT_NE(StageRunStateOf(analysis_kind::knValues).status, 1);
    StepKNAnalysis();
    EXPECT_EQ(StageModule().knFlag, 0);
}

TEST_F(KNAnalysis, AnUprightSolveNotDoneInFifteenIterationsFailsTheRunWithTheNotice) {
    // The weight asks for a draft 2 m greater than the depth, so no sinkage can balance it.
    StageModule().knDisplacements[1] = BoxWeight(kD + 2.0); // more than the whole box
    // The answer is queued before the step because the notice appears during it. That none is
    // pending at the end shows that the notice was really shown.
    QueueDialogAnswer(kPrecisionNotice, [](platform::Window*) {}, platform::kIdOk);
    const StageRunState& outer = StageRunStateOf(analysis_kind::knDisplacements);
    EXPECT_EQ(StepToEnd(StepKNAnalysis, outer, 10), 1);
    EXPECT_EQ(outer.status, 1);
    EXPECT_EQ(StageRunStateOf(analysis_kind::knValues).status, 1);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST_F(KNAnalysis, TheUprightSolveRunsInDamageCaseOneAndRestoresTheCurrentCase) {
    DamageCases().AddCase();
    // Case 2 is made current so that a solve that left case 1 selected would be noticed.
    DamageCases().SetCurrentCase(2);
    StepKNAnalysis();
    EXPECT_EQ(StageModule().knFlag, 0);
    EXPECT_EQ(DamageCases().CurrentCaseIndex(), 2);
}

// The limiting KG of criterion 6 alone: GM = KB + BM - KG >= 0.15 m.
class LimitingKG : public AnalysisDrivers {
protected:
    // Criterion 6 is switched on after the criteria are initialised. The starting KG of 3 m is
    // written after the search is reset, so it is the value the first trial uses. Stage 1, the one
    // at heel 0, is named as the upright stage.
    void SetUp() override {
        AnalysisDrivers::SetUp();
        InitCriteria();
        StabilityCriteria(6).enabled = 1;
        SetAnalysisKind(analysis_kind::limitingKG);
        TStageModule& m = StageModule();
        m.limitKGDisplacements[1] = BoxWeight(4.0);
        m.limitKGDisplacements[2] = BoxWeight(5.0);
        m.limitKGDisplacementCount = 2;
        ResetLimitKGAnalysis();
        m.limitKG.kg[1] = 3.0;
        SetHeelStages(analysis_kind::limitingKG, {0.0, 10.0, 20.0});
        SetUprightStageIndex(1);
    }
    static const StageRunState& Run() { return StageRunStateOf(analysis_kind::limitingKG); }
};

// With KM = 4.083 m and 4.167 m the limits are 3.933 m and 4.017 m. The search may stop short of
// the limit by up to its closure but must not pass it, since the KG it reports has to satisfy the
// criterion.
TEST_F(LimitingKG, EachDisplacementsLimitPassesTheGMCriterion) {
    StepToEnd(StepLimitingKGAnalysis, Run(), 20000);
    ASSERT_EQ(Run().status, kFinished);
    ASSERT_EQ(LimitKGRowCount(), 2);
    const double drafts[] = {4.0, 5.0};
    for (int k = 1; k <= 2; ++k) {
        const double draft = drafts[k - 1];
        SCOPED_TRACE(draft);
        double displacement = 0.0, kg = 0.0;
        ASSERT_TRUE(LimitKGPoint(k, &displacement, &kg));
        EXPECT_DOUBLE_EQ(displacement, BoxWeight(draft));
        const double km = BoxKB(draft) + BoxBM(draft);
        EXPECT_GE(kg, km - 0.15 - kLimitKGClosure);
        EXPECT_LE(kg, km - 0.15);
        EXPECT_EQ(LimitKGCriterion(k), 6);
    }
    EXPECT_EQ(CriterionCellText(LimitKGCriterion(1), 1), "IMO");
    EXPECT_EQ(CriterionCellText(LimitKGCriterion(1), 2), "GM");
    // Only two rows exist, so a third is refused, even with null outputs.
    EXPECT_FALSE(LimitKGPoint(3, nullptr, nullptr));

    // The limit, judged again as its own trial, passes.
    TStageModule& m = StageModule();
    // Copied before the reset, then put back as the first trial KG.
    const double limit = m.limitKG.kg[1];
    m.limitKGDisplacementCount = 1;
    ResetLimitKGAnalysis();
    m.limitKG.index = 1;
    m.limitKG.kg[1] = limit;
    // Stops after a single trial. If the reset had left the earlier run finished, no step would be
    // made and the next check would fail.
    StepUntil(StepLimitingKGAnalysis, Run(), [&m] { return m.limitKG.trials == 1; }, 2000);
    ASSERT_EQ(m.limitKG.trials, 1);
    EXPECT_EQ(CriteriaResults(6).status, criterion_status::pass);
    EXPECT_NEAR(CriteriaResults(6).actual, BoxKB(4.0) + BoxBM(4.0) - limit, 0.001);
}

// The search starts with a passing KG of 1.2 and a failing one only 0.0005 above it, too close to
// part them further. The pass at 1.2 moves the upper bound up by 0.003 to 1.2035, and the next
// trial is the middle, (1.2 + 1.2035) / 2 = 1.20175. The displacement is not closed yet, so the
// index stays 1.
TEST_F(LimitingKG, PassingAndFailingKGsWithinAMillimetreAreParted) {
    TLimitKGSearch& s = StageModule().limitKG;
    s.index = 1;
    s.kg[1] = 1.2;
    s.lower = 1.2;
    s.upper = 1.2005;
    s.flag1 = s.flag2 = 1;
    StepUntil(StepLimitingKGAnalysis, Run(), [&s] { return s.trials == 1; }, 2000);
    ASSERT_EQ(s.trials, 1);
    EXPECT_EQ(CriteriaResults(6).status, criterion_status::pass);
    EXPECT_NEAR(s.upper, 1.2035, 1e-12);
    EXPECT_NEAR(s.kg[1], 1.20175, 1e-12);
    EXPECT_EQ(s.index, 1);
}

TEST_F(LimitingKG, ACriterionFailingAtEveryKGEndsTheDisplacementWithoutALimit) {
    StabilityCriteria(6).required = 1e6;
    // One heel stage per trial keeps the many trials short.
    SetHeelStages(analysis_kind::limitingKG, {0.0});
    TStageModule& m = StageModule();
    // Stops as soon as the second displacement begins, before any trial of its own is counted.
    StepUntil(StepLimitingKGAnalysis, Run(), [&m] { return m.limitKG.index == 2; }, 200000);
    ASSERT_EQ(m.limitKG.index, 2);
    EXPECT_EQ(m.limitKG.trials, 0);
    EXPECT_FALSE(LimitKGPoint(1, nullptr, nullptr));
    EXPECT_EQ(LimitKGCriterion(1), 0);
    // 200 trials from 3 m down by 0.256 m: the last at 3 - 199 x 0.256.
    EXPECT_NEAR(m.limitKG.kg[2], 3.0 - 199 * 0.256, 1e-9);
}

// Here no analysis is run. The stages are filled in by hand with heels and trims that tell them
// apart, so the trim left in the module shows which stage was placed.
class ShownStage : public AnalysisDrivers {
protected:
    // Run of the kind with n stages reached, stage `shown` shown; stage s heeled 5 s degrees.
    static StageRunState& Reached(int kind, int n, int shown) {
        SetAnalysisKind(kind);
        THydroStageArray& stages = StageArrayOf(kind);
        stages.SetCount(n);
        for (int s = 1; s <= n; ++s) {
            stages.At(s) = THydroStage{};
            stages.At(s).T[stage_value::heel] = 5.0 * s;
            stages.At(s).T[stage_value::trim] = 0.1 * s;
        }
        StageRunState& run = StageRunStateOf(kind);
        run.stageCount = run.reachedStage = n;
        run.shownStage = shown;
        return run;
    }
};

TEST_F(ShownStage, AStageShownOrNotReachedChangesNothing) {
    StageRunState& run = Reached(analysis_kind::largeAngle, 4, 2);
    // Stage 2 is already shown, stage 4 exists but is not reached, and 0 is no stage; all three
    // requests must be ignored.
    run.reachedStage = 3;
    for (int n : {2, 4, 0}) {
        SCOPED_TRACE(n);
        ShowAnalysisStage(n);
        EXPECT_EQ(run.shownStage, 2);
        EXPECT_EQ(StageModule().currentStageTrim, 0.0);
    }
    ShowAnalysisStage(3);
    EXPECT_EQ(run.shownStage, 3);
    // Showing stage 3 copies its heel of 5 x 3 = 15 degrees into the applied heel.
    EXPECT_EQ(StageArrayOf(2).At(3).T[stage_value::appliedHeel], 15.0);
    EXPECT_DOUBLE_EQ(StageModule().currentStageTrim, 0.3);
}

TEST_F(ShownStage, EquilibriumStagesSetTheWavePhaseBeforeThePlacement) {
    StageRunState& run = Reached(analysis_kind::equilibrium, 10, 1);
    WaterSurface().wavePhaseOffset = 0.7;
    ShowAnalysisStage(4);
    EXPECT_DOUBLE_EQ(WaterSurface().wavePhase, 0.3);
    EXPECT_EQ(run.shownStage, 4);
    EXPECT_DOUBLE_EQ(StageModule().currentStageTrim, 0.4);

    // A run of one stage takes the offset itself as its phase. The shown stage is set to 0, or the
    // request for stage 1 would be ignored as already shown.
    Reached(analysis_kind::equilibrium, 1, 0);
    ShowAnalysisStage(1);
    EXPECT_DOUBLE_EQ(WaterSurface().wavePhase, 0.7);
}

TEST_F(ShownStage, TheUprightRecordIsShownAsStageOneAndKNStagesNever) {
    SetAnalysisKind(analysis_kind::uprightCondition);
    StageModule().upright.T[stage_value::trim] = 0.25;
    // The upright condition has a single record, so whatever number is asked for, stage 1 is noted
    // as shown and the trim comes from that record.
    ShowAnalysisStage(3);
    EXPECT_EQ(AnalysisSettingsOf(8).shownStage, 1);
    EXPECT_DOUBLE_EQ(StageModule().currentStageTrim, 0.25);

    StageRunState& run = Reached(analysis_kind::knValues, 3, 0);
    // Clears the 0.25 left by the first half, so that the last check can tell whether the KN
    // request changed the trim.
    StageModule().currentStageTrim = 0.0;
    ShowAnalysisStage(2);
    EXPECT_EQ(run.shownStage, 0);
    EXPECT_EQ(StageModule().currentStageTrim, 0.0);
}

} // namespace
