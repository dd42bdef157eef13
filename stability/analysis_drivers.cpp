/*
 * Runs the upright hydrostatics, KN and limiting-KG analyses in small steps and places the hull at
 * a stage already computed. Progress sits in the run states and the stage module, so a caller
 * repeats a step until the run ends. KN and limiting KG share StepHeelRun: while the
 * new-displacement flag is raised it solves the upright condition, otherwise it makes one
 * iteration of the current heel stage. Once the heel stages are finished, KN goes on to its next
 * displacement, while limiting KG judges the trial KG and narrows the search or moves it on.
 */
#include "stability/analysis_drivers.h"

#include <algorithm>

#include "framework/busy_state.h" // ProgressTick, ProgressAborted
#include "sections/down_flooding.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_refresh.h" // StageSinkage
#include "sections/water_surface.h"
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/criteria_evaluation.h"
#include "stability/equilibrium.h"
#include "stability/gz_curve.h"
#include "tanks/damage_cases.h"
#include "tanks/precision_dialog.h" // ShowPrecisionMessage

namespace {

void PlaceAboutOwnPivot(THydroStage& stage) {
    const double* t = stage.T;
    PlaceHullForStage(stage, t[stage_value::pivotX], t[stage_value::pivotY],
                      t[stage_value::pivotZ]);
}

// Solves the upright condition of a new displacement on copies of the run and of its first
// heel stage (sinkage only, damage case 1). The run fails past kMaxUprightIterations. False
// when the user aborted; else *lcb is the upright LCB.
bool SolveUprightCondition(StageRunState& run, THydroStage upright, int kind, double* lcb) {
    // The copy is cut down to one stage with trim solving off, and the stage came by value, so the
    // run's own stage number and the stage array stay untouched. Of the run itself only status and
    // shownStage are written here.
    StageRunState copy = run;
    copy.stage = 1;
    copy.stageCount = 1;
    copy.solveTrim = 0;
    copy.status = run_status::underWay;
    copy.newStage = 1;
    TDamageCaseList& cases = DamageCases();
    const int current = cases.CurrentCaseIndex();
    if (current != 1) {
        cases.SetCurrentCase(1);
    }
    const THydroStage previous = upright;
    bool aborted = false;
    for (;;) {
        DoEquilibriumIteration(copy, upright, previous, kind);
        if (copy.status == run_status::finished || copy.status == run_status::failed) {
            break;
        }
        // An abort leaves run.status alone and returns false, so StepHeelRun keeps the flag raised
        // and its next call solves the same displacement again.
        if (ProgressAborted()) {
            aborted = true;
            break;
        }
        // Tested after the status, so a solve that converges on its last permitted iteration is
        // accepted. Running out still returns true; the failure is carried by run.status.
        if (copy.iteration > kMaxUprightIterations) {
            run.status = run_status::failed;
            MarkCriteriaDirty();
            ShowPrecisionMessage();
            break;
        }
    }
    if (copy.status == run_status::failed) { // the iteration has told the user
        run.status = run_status::failed;
    }
    // Each way out of the loop passes here, so the current damage case is put back after an abort
    // or a failure too.
    if (current != 1) {
        cases.SetCurrentCase(current);
    }
    run.shownStage = 1;
    *lcb = upright.T[stage_result::lcb];
    return !aborted;
}

// One iteration of the run's current heel stage; the index of the stage iterated.
int IterateHeelStage(StageRunState& run, int kind) {
    THydroStageArray& stages = StageArrayOf(kind);
    // The index is kept in s because the iteration takes the run by reference and may move
    // run.stage on. Stage 1 has no predecessor and serves as its own previous stage.
    const int s = run.stage;
    THydroStage& stage = stages.At(s);
    const THydroStage previous = s > 1 ? stages.At(s - 1) : stage;
    DoEquilibriumIteration(run, stage, previous, kind);
    return s;
}

// The upright solve of a new displacement, or one heel-stage iteration; the heel stage
// iterated, 0 for the upright solve.
int StepHeelRun(StageRunState& run, int kind, std::int32_t& newDisplacement, double& lcg) {
    if (newDisplacement != 0) {
        THydroStage upright = StageArrayOf(kind).At(1);
        // KN solves the upright condition at zero heel whatever heel its stage 1 holds; limiting
        // KG takes stage 1 as it stands.
        if (kind == analysis_kind::knValues) {
            upright.T[stage_value::heel] = 0.0;
            upright.T[stage_value::appliedHeel] = 0.0;
        }
        double lcb = 0.0;
        if (SolveUprightCondition(run, upright, kind, &lcb)) {
            lcg = lcb;
            newDisplacement = 0;
            run.newStage = 1; // heel stage 1 starts from a fresh solver state
        }
        return 0;
    }
    const int s = IterateHeelStage(run, kind);
    MarkCriteriaDirty();
    return s;
}

bool Ended(const StageRunState& run) {
    return run.status == run_status::failed || run.status == run_status::finished;
}

int LimitKGDisplacementCount() {
    return std::clamp<int>(StageModule().limitKGDisplacementCount, 0, kLimitKGEntries);
}

// The first switched-on criterion that failed, 0 none.
int FirstFailingCriterion() {
    // The lowest index wins when several criteria fail. With none switched on the result is 0,
    // which counts as a pass.
    for (int c = 1; c <= kCriteriaCount; ++c) {
        if (StabilityCriteria(c).enabled != 0 &&
            CriteriaResults(c).status == criterion_status::fail) {
            return c;
        }
    }
    return 0;
}

// All heel stages of the current trial KG solved: judges the trial and sets up the next one,
// the next displacement, or ends the analysis (the run left finished).
void JudgeLimitKGTrial(StageRunState& run) {
    TStageModule& m = StageModule();
    TLimitKGSearch& s = m.limitKG;
    const int n = s.index;
    const THydroStageArray& stages = StageArrayOf(analysis_kind::limitingKG);
    // The GZ curve is rebuilt from this trial's stages before the criteria are judged, and they
    // are judged as the large-angle kind although the stages belong to limiting KG.
    BuildGZCurve(stages, run);
    EvaluateCriteria(stages, run, analysis_kind::largeAngle);
    const int failing = FirstFailingCriterion();
    s.values[n] = failing;
    ++s.trials;
    const double kg = s.kg[n];
    // A pass can only raise the lower bound and a failure only reduce the upper one. The flags,
    // not the starting values of -100000 and 100000, tell whether a bound has been found.
    if (failing == 0) {
        if (s.flag1 == 0 || kg > s.lower) {
            s.lower = kg;
            s.flag1 = 1;
        }
    } else if (s.flag2 == 0 || kg < s.upper) {
        s.upper = kg;
        s.flag2 = 1;
        s.lowestFailing = failing;
    }
    const bool bracketed = s.flag1 != 0 && s.flag2 != 0;
    // Only a failing trial closes the search; a pass within the closure width leads to another
    // midpoint.
    const bool closed = bracketed && s.upper - s.lower <= kLimitKGClosure && failing != 0;
    if (closed || s.trials >= kMaxLimitKGTrials) {
        s.limitFound[n] = closed ? 1 : 0;
        s.values[n] = closed ? s.lowestFailing : 0;
        if (closed) {
            s.kg[n] = s.lower; // the best passing KG
        }
        if (n >= LimitKGDisplacementCount()) {
            return;
        }
        ++s.index;
        // The next displacement starts from this one's final KG, with the step and both bounds set
        // afresh.
        s.kg[n + 1] = s.kg[n];
        s.real = 0.032;
        s.lower = -100000.0;
        s.upper = 100000.0;
        s.flag1 = s.flag2 = 0;
        s.trials = 0;
        s.lowestFailing = 0;
    } else if (!bracketed) {
        // Until there is one pass and one failure the KG walks by the step: passes at 5.000 and
        // 5.032 lead to 5.064, while a failure at 5.000 leads to 4.968.
        s.kg[n] += failing == 0 ? s.real : -s.real;
    } else {
        // A bracket this narrow after a pass is widened so that a failing trial can close it.
        // Bounds of 5.0000 and 5.0005 become 5.0000 and 5.0035, the next trial is 5.00175, and its
        // failure leaves a width of 0.00175, which closes.
        if (s.upper - s.lower <= 0.001) {
            s.upper += 0.003;
        }
        s.kg[n] = (s.lower + s.upper) / 2.0;
    }
    ResetAllImmersionSearches();
    ResetLimitKGStages();
    run.status = run_status::underWay;
    // Clears the criterion of the displacement about to be tried. One that has just closed keeps
    // its own, because the index has already moved on.
    s.values[s.index] = 0;
}

} // namespace

void ShowAnalysisStage(int n) {
    if (n < 1) {
        return;
    }
    const int kind = AnalysisKind();
    if (kind == analysis_kind::uprightCondition) {
        PlaceAboutOwnPivot(StageModule().upright);
        AnalysisSettingsOf(analysis_kind::uprightCondition).shownStage = 1;
        return;
    }
    if (kind < 1 || kind > 7 || kind == analysis_kind::knValues) {
        return;
    }
    StageRunState& run = StageRunStateOf(kind);
    THydroStageArray& stages = StageArrayOf(kind);
    if (n == run.shownStage || n > run.reachedStage || n > stages.Count()) {
        return;
    }
    run.shownStage = n;
    WaterSurfaceRecord& water = WaterSurface();
    if (kind == analysis_kind::equilibrium) {
        // The stages are spread over one wavelength: of 10 stages the first has phase 0 and the
        // last 0.9, since 1.0 would repeat the first.
        water.wavePhase = run.stageCount == 1 ? water.wavePhaseOffset
                                                : double(n - 1) / double(run.stageCount);
    } else if (kind == analysis_kind::freeInAll) {
        water.wavePhase = water.wavePhaseOffset;
    }
    THydroStage& stage = stages.At(n);
    PlaceAboutOwnPivot(stage);
    UpdateStageSectionalAreaCurve(stage);
}

void StepHydrostaticsAnalysis() {
    StageRunState& run = StageRunStateOf(analysis_kind::uprightHydrostatics);
    THydroStageArray& stages = StageArrayOf(analysis_kind::uprightHydrostatics);
    // A stage outside the run or the array is not computed, but the run still advances below and
    // so comes to its end.
    if (run.stage >= 1 && run.stage <= run.stageCount && run.stage <= stages.Count()) {
        ProgressTick();
        WaterSurfaceRecord& water = WaterSurface();
        water.wavePhase = water.wavePhaseOffset;
        THydroStage& stage = stages.At(run.stage);
        double* t = stage.T;
        // Trim comes first because the sinkage is derived from it; the hull is placed with both
        // before the hydrostatics are computed.
        t[stage_value::trim] = StageTrimAngle(run, 0.0);
        t[stage_value::sinkage] = StageSinkage(t[stage_value::draftMidships], t[stage_value::trim], 0.0);
        PlaceAboutOwnPivot(stage);
        const TStageModule& m = StageModule();
        ComputeStageHydrostatics(stage, m.waterlineEnds[0], m.waterlineEnds[1]);
        run.reachedStage = run.shownStage = run.stage;
    }
    if (run.stage < run.stageCount) {
        ++run.stage;
    } else {
        run.status = run_status::finished;
    }
    MarkCriteriaDirty();
}

void StepKNAnalysis() {
    TStageModule& m = StageModule();
    StageRunState& o = StageRunStateOf(analysis_kind::knDisplacements);
    StageRunState& r = StageRunStateOf(analysis_kind::knValues);
    if (Ended(o)) {
        return;
    }
    const int displacement = o.stage;
    if (r.stage <= r.stageCount && o.stage <= o.stageCount) {
        const int s = StepHeelRun(r, analysis_kind::knValues, m.knFlag, m.knLongitudinalCentre);
        // After an upright solve s is 0 and there is nothing to store. Otherwise each iteration
        // overwrites the lever, so the last one of a heel stage leaves the value that stays.
        if (s > 0 && displacement >= 1 && displacement <= kKNDisplacements) {
            RealArray& values = m.knResults[displacement];
            if (values.Count() < s) {
                values.SetSize(s);
            }
            values.At(s) = StageArrayOf(analysis_kind::knValues).At(s).T[stage_result::rightingLever];
        }
    }
    if (r.status == run_status::failed) {
        o.status = run_status::failed;
    } else if (r.stage >= r.stageCount && r.status == run_status::finished) {
        if (o.stage >= o.stageCount) {
            o.status = run_status::finished;
        } else {
            ++o.stage;
            ResetKNStages();
            // Makes the next call begin with the upright solve of the new displacement.
            m.knFlag = 1;
            r.shownStage = r.stage;
            r.status = run_status::underWay;
        }
    }
}

void StepLimitingKGAnalysis() {
    TStageModule& m = StageModule();
    StageRunState& r = StageRunStateOf(analysis_kind::limitingKG);
    if (Ended(r)) {
        return;
    }
    if (m.limitKG.index < 1) {
        m.limitKG.index = 1;
    }
    if (m.limitKG.index > LimitKGDisplacementCount()) {
        return;
    }
    if (r.stage <= r.stageCount) {
        StepHeelRun(r, analysis_kind::limitingKG, m.limitKGFlag, m.limitKGLongitudinalCentre);
    }
    if (r.stage >= r.stageCount && r.status == run_status::finished) {
        JudgeLimitKGTrial(r);
    }
}

int LimitKGRowCount() {
    return LimitKGDisplacementCount();
}

bool LimitKGPoint(int k, double* displacement, double* kg) {
    const TStageModule& m = StageModule();
    // The range is tested before limitFound is indexed; on false neither output is written.
    if (k < 1 || k > LimitKGDisplacementCount() || m.limitKG.limitFound[k] == 0) {
        return false;
    }
    *displacement = m.limitKGDisplacements[k];
    *kg = m.limitKG.kg[k];
    return true;
}

int LimitKGCriterion(int k) {
    return k >= 1 && k <= LimitKGDisplacementCount() ? StageModule().limitKG.values[k] : 0;
}
