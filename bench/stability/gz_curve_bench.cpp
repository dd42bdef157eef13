// The large-angle run of the Wigley sample measured into 45 sections, KG 4 m, the weight its
// displacement at draft 5 m (its sections close at the DWL, so a heeled stage must not need
// more), 15 stages from 0 to 70 degrees every 5, stepped from its reset to the end (wanted
// within 30 ms on one core, with the sections on the exact surface).
#include <benchmark/benchmark.h>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "foundation/tolerance.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_refresh.h"
#include "stability/analysis_state.h"
#include "stability/equilibrium.h"

namespace {

constexpr int kSections = 45;
constexpr int kStages = 15;
constexpr double kHeelStep = 5.0;
constexpr double kDraft = 5.0;
constexpr double kKG = 4.0;

// The sample, its sections and the loading condition; analysis kind 2.
void PrepareHull() {
    SetEqualityTolerance(1e-6);
    ResetSectionModules();
    ResetAnalysisState();
    BuildWigleySample();
    GenerateHullSections(kSections);
    TStageModule& m = StageModule();
    m.referenceZeroPoint = GetZeroPoint();
    m.sectionsCurrent = 0;
    UpdateHydrostaticSections();
    SetAnalysisKind(2);
    const TFrameOfReference frame = FrameOfReference();
    THydroStage upright{};
    upright.T[stage_value::sinkage] = StageSinkage(kDraft, 0.0, 0.0);
    PlaceHullForStage(upright, frame.midships, 0.0, frame.dwl);
    ComputeStageHydrostatics(upright, m.waterlineEnds[0], m.waterlineEnds[1]);
    m.conditionDisplacement = upright.T[stage_result::displacement];
    m.conditionCentreOfGravity = Point3D{frame.midships, 0.0, frame.baseline - kKG};
}

// The run reset to its 15 stages, ready for its first call.
StageRunState& ResetRun() {
    THydroStageArray& stages = StageArrayOf(2);
    stages.SetCount(kStages);
    for (int s = 1; s <= kStages; ++s) {
        stages.At(s) = THydroStage{};
        stages.At(s).T[stage_value::heel] = kHeelStep * (s - 1);
    }
    StageRunState& run = StageRunStateOf(2);
    ResetAnalysisSettingsRecord(run);
    run.stageCount = kStages;
    run.solveSinkage = 1;
    run.solveTrim = 1;
    run.solveHeel = 0;
    run.newStage = 1;
    return run;
}

// Calls the iteration until the run ends (at most bound calls); the number of calls.
int StepRun(StageRunState& run, int bound = 20000) {
    THydroStageArray& stages = StageArrayOf(2);
    int calls = 0;
    while (run.status != 1 && run.status != 3 && calls < bound) {
        THydroStage& stage = stages.At(run.stage);
        const THydroStage previous = run.stage > 1 ? stages.At(run.stage - 1) : stage;
        DoEquilibriumIteration(run, stage, previous, 2);
        ++calls;
    }
    return calls;
}


void BM_WigleyLargeAngleRun(benchmark::State& state) {
    PrepareHull();
    int calls = 0;
    int status = 0;
    for (auto _ : state) {
        StageRunState& run = ResetRun();
        calls = StepRun(run);
        status = run.status;
    }
    if (status != 3) {
        state.SkipWithError("the run did not finish");
    }
    state.counters["calls"] = calls;
    ResetSectionModules();
}
BENCHMARK(BM_WigleyLargeAngleRun)->Unit(benchmark::kMillisecond);

} // namespace
