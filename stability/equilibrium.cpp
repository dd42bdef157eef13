/*
 * Finds the sinkage, trim and heel at which the hull of a stage balances, one iteration per call
 * of DoEquilibriumIteration; the caller repeats the call until the run is finished or failed. A
 * call places the hull, integrates it, compares the residuals with the tolerances and then either
 * steps the attitude or moves on to the next stage. A hull on the ground goes through
 * SolveGroundedStage first, which balances moments about a contact until the hull lifts off.
 * Pivot, stiffnesses, step limits, step history and brackets are kept between calls in the shared
 * StageModule state, so the stages must be solved one after the other.
 */
#include "stability/equilibrium.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/zero_point.h"      // DesignSize
#include "drawing/window_utilities.h" // InvalidateAllWindows
#include "framework/busy_state.h"   // ProgressTick
#include "framework/debug_trace.h"
#include "sections/down_flooding.h"
#include "sections/section_services.h" // SeaWaterDensity
#include "sections/stage_hydrostatics.h"
#include "sections/stage_matrices.h"
#include "sections/stage_refresh.h"
#include "sections/water_surface.h"
#include "stability/hull_view_curves.h" // UpdateStagedEdges
#include "tanks/heel_stages.h"          // HeelToPort
#include "tanks/precision_dialog.h"     // ShowPrecisionMessage
#include "tanks/tank_list.h"            // ResetAllTankLevelGuesses

namespace {

// Also used, scaled by design size and water density, as the lowest immersion rate in
// DoEquilibriumIteration, so a change here affects both.
constexpr double kDisplacementFloor = 0.05; // kg
constexpr double kLeverFloor = 0.0001;      // m
// Below this height the arctangent of lever over height would swing towards 90 degrees, so a fixed
// step is taken instead.
constexpr double kVanishingGM = 0.001;      // m
constexpr double kFixedAngleStep = 0.25;    // degrees, with a vanishing metacentric height

double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

int Sign(double v) {
    // Gives 0 for zero, so a product with an empty step history is 0 and does not count as a
    // reversal.
    return (v > 0.0) - (v < 0.0);
}

bool LeverFlipsToPort(int kind) {
    return kind == analysis_kind::largeAngle || kind == analysis_kind::knValues ||
           kind == analysis_kind::limitingKG;
}

TEquilibriumState& EquilibriumSolverState() {
    return StageModule().equilibrium;
}

// The stage values the iteration reads after an integration.
bool MeasuredValuesFinite(const THydroStage& stage) {
    const double* t = stage.T;
    for (int k : {stage_result::displacement, stage_result::immersion,
                  stage_result::longitudinalLever, stage_result::rightingLever, stage_result::gmt,
                  stage_result::gml, stage_result::stageBuoyancy, stage_value::stageGravity}) {
        if (!std::isfinite(t[k])) {
            return false;
        }
    }
    return true;
}

// Places the hull at the pivot and integrates the stage; the solver's pivot moves towards the
// centre of flotation. false, the stage untouched, when a value read later is not finite.
bool PlaceAndMeasure(THydroStage& stage, const Point3D& pivot) {
    // Works on a copy so that a failed integration leaves the stage intact. The shared matrices,
    // sections and current trim are not rolled back.
    THydroStage placed = stage;
    PlaceHullForStage(placed, pivot.x, pivot.y, pivot.z);
    const TStageModule& m = StageModule();
    ComputeStageHydrostatics(placed, m.waterlineEnds[0], m.waterlineEnds[1]);
    if (!MeasuredValuesFinite(placed)) {
        return false;
    }
    stage = placed;
    EquilibriumSolverState().pivot = TrimPivotEstimate();
    return true;
}

void StoreDownFloodingMargin(THydroStage& stage) {
    // Uses the heel of the last placement, because the staged down-flooding positions belong to
    // that heel. It must therefore follow PlaceAndMeasure.
    stage.T[stage_value::downFloodingMargin] = ScanDownFlooding(stage.T[stage_value::appliedHeel]);
}

void FailRun(StageRunState& run) {
    run.status = run_status::failed;
    MarkCriteriaDirty();
    ShowPrecisionMessage();
}

// The stage is balanced: the next stage begins on the next call, or the run is finished.
void AdvanceStage(StageRunState& run) {
    if (run.stage < run.stageCount) {
        ++run.stage;
        // Makes the next call run StartStage. By then the caller has to pass the record of the new
        // stage, with the stage just balanced as the previous one.
        run.newStage = 1;
        InvalidateAllWindows();
    } else {
        run.status = run_status::finished;
    }
    MarkCriteriaDirty();
}

// The step clamped to +-limit, added to value; the history shifted.
void ApplyStep(double step, double limit, double* value, double* last, double* previous) {
    // The history keeps the clamped step, so later sign tests see what was really applied. With
    // value 1, step 7 and limit 5, the value becomes 6 and the last step 5.
    step = std::clamp(step, -limit, limit);
    *value += step;
    *previous = *last;
    *last = step;
}

bool SignsAlternate(double step, double last, double previous) {
    // True for two reversals in a row, such as -0.3, 0.2, -0.1. A zero in the history makes it
    // false, so clearing the history delays the next halving.
    return (step < 0.0 && last > 0.0 && previous < 0.0) ||
           (step > 0.0 && last < 0.0 && previous > 0.0);
}

void StartStage(StageRunState& run, THydroStage& stage, const THydroStage& previous, int kind) {
    ResetAllTankLevelGuesses();
    ResetEquilibriumState();
    run.iteration = 0;
    run.newStage = 0;
    EquilibriumSolverState().trimStiffness = 0.0;
    // Stage 1 starts from the attitude in its own record. Later stages start from the balanced
    // attitude before them, which is usually close to their own.
    if (run.stage > 1) {
        double* t = stage.T;
        const double* p = previous.T;
        t[stage_value::sinkage] = p[stage_value::sinkage];
        t[stage_value::trim] = p[stage_value::trim];
        // In the other kinds the heel already in the stage's record is kept and not replaced by
        // that of the previous stage.
        if (kind == analysis_kind::equilibrium || kind == analysis_kind::freeInAll) {
            t[stage_value::heel] = p[stage_value::heel];
        }
        EquilibriumSolverState().pivot =
            Point3D{p[stage_value::pivotX], p[stage_value::pivotY], p[stage_value::pivotZ]};
    }
}

struct TTolerances {
    double displacement, trim, heel;
};

TTolerances StageTolerances(const StageRunState& run) {
    const TPrecisionSettings& p = PrecisionSettings();
    // The precision settings are divisors, so a larger number means a tighter tolerance. With
    // 100000 kg and a divisor of 10000 the tolerance is 10 kg; with 100 kg it would be 0.01 and is
    // raised to 0.05. After the ideal number of iterations the worst settings apply.
    const bool worst = run.iteration > kIdealPrecisionIterations;
    const double d = StageModule().conditionDisplacement;
    const double length = PerpendicularsLength();
    return {std::max(kDisplacementFloor, d / (worst ? p.worstDisplacement : p.displacement)),
            std::max(kLeverFloor, length / (worst ? p.worstTrim : p.trim)),
            std::max(kLeverFloor, length / (worst ? p.worstHeel : p.heel))};
}

// The three steps of an unbalanced free-floating stage; false when one is not finite.
bool StepFreeStage(StageRunState& run, THydroStage& stage, const TTolerances& tol,
                   double immersionFloor) {
    TEquilibriumState& e = EquilibriumSolverState();
    double* t = stage.T;
    const double trimLever = t[stage_result::longitudinalLever];
    const double heelLever = t[stage_result::rightingLever];
    const double gml = t[stage_result::gml];
    const double gmt = t[stage_result::gmt];
    // The first iteration steps sinkage only, so trim and heel react to levers measured nearer the
    // right displacement. A lever within tolerance is left alone.
    if (run.solveTrim != 0 && run.iteration > 1 && std::fabs(trimLever) > tol.trim) {
        ++e.trimSteps;
        // The stiffness starts as the first height and is then averaged with each new one, which
        // damps jumps: 100 followed by 80 gives 90.
        if (e.trimSteps == 1) {
            e.trimStiffness = std::fabs(gml);
        } else if (std::fabs(gml) > kVanishingGM) {
            e.trimStiffness = std::fabs(e.trimStiffness + gml) / 2.0;
        }
        // A lever of 0.5 m over a stiffness of 100 m gives atan(0.005), about 0.29 degrees.
        const double step = std::fabs(gml) > kVanishingGM
                                ? Degrees(std::atan(trimLever / e.trimStiffness))
                                : (trimLever > 0.0 ? kFixedAngleStep : -kFixedAngleStep);
        if (!std::isfinite(step)) {
            return false;
        }
        // A reversed step means the balance was passed, so the limit is halved to close in on it.
        // The floor keeps the limit above zero, or the trim could no longer move.
        if (Sign(step) * Sign(e.lastTrimStep) < 0) {
            e.maxTrimStep = std::max(1e-8, e.maxTrimStep / 2.0);
        }
        ApplyStep(step, e.maxTrimStep, &t[stage_value::trim], &e.lastTrimStep,
                  &e.previousTrimStep);
    }
    if (run.solveHeel != 0 && run.iteration > 1 && std::fabs(heelLever) > tol.heel) {
        ++e.heelSteps;
        // The step goes against the righting lever whatever the sign of the height. Dividing by a
        // signed negative height would steer towards the unstable balance.
        const double step = std::fabs(gmt) > kVanishingGM
                                ? Degrees(std::atan(-heelLever / std::fabs(gmt)))
                                : (heelLever > 0.0 ? -kFixedAngleStep : kFixedAngleStep);
        if (!std::isfinite(step)) {
            return false;
        }
        if (Sign(step) * Sign(e.lastHeelStep) < 0) {
            e.maxHeelStep = std::max(0.0005, e.maxHeelStep / 2.0);
        }
        const int s = Sign(step);
        // Three steps in one direction mean the limit is holding the heel back, so it grows by
        // half, up to 5 degrees: 2, 3, 4.5, 5. Clearing the history makes further growth wait for
        // two more steps.
        if (s != 0 && Sign(e.lastHeelStep) == s && Sign(e.previousHeelStep) == s &&
            e.maxHeelStep < 5.0) {
            e.maxHeelStep = std::min(5.0, 1.5 * e.maxHeelStep);
            e.lastHeelStep = e.previousHeelStep = 0.0;
        }
        ApplyStep(step, e.maxHeelStep, &t[stage_value::heel], &e.lastHeelStep,
                  &e.previousHeelStep);
    }
    if (run.solveSinkage != 0) {
        ++e.sinkageSteps;
        // The floor keeps the division below finite when the hull has no waterplane, for example
        // when it is clear of the water or fully submerged.
        const double rate = std::max(t[stage_result::immersion], immersionFloor);
        e.sinkageStiffness = e.sinkageSteps == 1 ? rate : (rate + e.sinkageStiffness) / 2.0;
        const double residual = StageModule().conditionDisplacement - t[stage_result::displacement];
        // Mass missing divided by mass per metre: 500 kg short at 10000 kg per metre sinks the
        // hull by 0.05 m. Too much displacement gives a negative step.
        const double step = residual / e.sinkageStiffness;
        if (!std::isfinite(step)) {
            return false;
        }
        // Sinkage needs two reversals in a row before its limit is halved, where trim and heel
        // need one.
        if (e.sinkageSteps >= 3 && SignsAlternate(step, e.lastSinkageStep, e.previousSinkageStep)) {
            e.maxSinkageStep = std::max(1e-8, e.maxSinkageStep / 2.0);
        }
        ApplyStep(step, e.maxSinkageStep, &t[stage_value::sinkage], &e.lastSinkageStep,
                  &e.previousSinkageStep);
    }
    return true;
}

} // namespace

void DoEquilibriumIteration(StageRunState& run, THydroStage& stage, const THydroStage& previous,
                            int kind) {
    ProgressTick();
    if (run.newStage != 0) {
        StartStage(run, stage, previous, kind);
    }
    WaterSurfaceRecord& water = WaterSurface();
    // In a staged equilibrium run the wave moves on with each stage: with 8 stages, stage 3 gets 2
    // / 8 = 0.25. A phase of 1 is not reached. This has to be set before the hull is placed and
    // measured against the water.
    water.wavePhase = kind == analysis_kind::equilibrium && run.stageCount != 1
                            ? double(run.stage - 1) / double(run.stageCount)
                            : water.wavePhaseOffset;
    ++run.iteration;
    run.shownStage = run.reachedStage = run.stage;
    const TTolerances tol = StageTolerances(run);
    // A non-zero result means the grounded solver has dealt with this call completely, whether it
    // stepped, advanced or failed.
    if (SolveGroundedStage(tol.displacement, run, stage, kind) != 0) {
        return;
    }

    TEquilibriumState& e = EquilibriumSolverState();
    const double size = DesignSize();
    const double immersionFloor =
        kDisplacementFloor * size * size * SectionServices().tanks->SeaWaterDensity();
    // After a lift-off the value is 2: the grounded solver has placed and measured the hull in
    // this same call, so the integration is not repeated.
    if (e.freeFloating == 1) {
        if (!PlaceAndMeasure(stage, e.pivot)) {
            FailRun(run);
            return;
        }
        if (run.iteration == 1) {
            e.sinkageStiffness = std::max(stage.T[stage_result::immersion], immersionFloor);
        }
    } else {
        e.sinkageStiffness = std::max(stage.T[stage_result::immersion], immersionFloor);
    }
    // From the next call on, the grounded solver returns at once and the hull is placed above.
    e.freeFloating = 1;

    const double* t = stage.T;
    const double residuals[3] = {
        StageModule().conditionDisplacement - t[stage_result::displacement],
        t[stage_result::longitudinalLever], t[stage_result::rightingLever]};
    const double tolerances[3] = {tol.displacement, tol.trim, tol.heel};
    const bool active[3] = {run.solveSinkage != 0, run.solveTrim != 0, run.solveHeel != 0};
    bool balanced = true;
    for (int k = 0; k < 3; ++k) {
        // A direction that is not solved may have a residual of any size, such as the righting
        // lever at a fixed heel, and must not hold up the balance.
        if (!active[k]) {
            continue;
        }
        if (!std::isfinite(residuals[k])) {
            FailRun(run);
            return;
        }
        if (std::fabs(residuals[k]) > 2.0 * tolerances[k]) {
            e.looseResidual = 1;
        }
        balanced = balanced && std::fabs(residuals[k]) <= tolerances[k];
    }
    if (!balanced) {
        // Tested only when unbalanced, so a balance reached in the last call still counts.
        if (run.iteration > kMaxStageIterations) {
            FailRun(run);
            return;
        }
        // StepFreeStage may change the trim before it finds a bad heel or sinkage step. The copy
        // keeps such a half-stepped attitude out of the stage.
        THydroStage stepped = stage;
        if (!StepFreeStage(run, stepped, tol, immersionFloor)) {
            FailRun(run);
            return;
        }
        stage = stepped;
        return;
    }
    // Done only once the stage is balanced, because the scan may add a sample to the down-flooding
    // records and the iterations before it would add false ones.
    StoreDownFloodingMargin(stage);
    DebugTrace("DoEquilibriumIteration, just scanned DFpts, Heel=%f",
               stage.T[stage_value::appliedHeel]);
    AdvanceStage(run);
}

double ScanDownFlooding(double heel) {
    DebugTrace("ScanDownFlooding, Heel=%f", heel);
    const int kind = AnalysisKind();
    // Returned unchanged when there are no down-flooding points.
    double margin = 999.0;
    for (int i = 0; i < DownFloodingPointCount(); ++i) {
        const Point3D& p = DownFloodStagePositions()[i];
        // z grows downwards, so the difference is positive while the point is above the water and
        // negative once it is immersed. With water at 0 and a point at -2 the margin is 2, and the
        // smallest one counts.
        const double m = WaterSurfaceHeightAt(p.x) - p.z;
        margin = std::min(margin, m);
        // These kinds gather a margin curve per point over the heel. The positions come from the
        // last placement, so the heel passed in must be the one placed.
        if (kind == analysis_kind::largeAngle || kind == analysis_kind::limitingKG) {
            AddScanSample(DownFloodRecordAt(i), heel, m);
        }
    }
    return margin;
}

void PlaceHullForStage(THydroStage& stage, double pivotX, double pivotY, double pivotZ) {
    double* t = stage.T;
    const double heel = t[stage_value::heel];
    const double trim = t[stage_value::trim];
    const bool toPort = LeverFlipsToPort(AnalysisKind()) && HeelToPort() != 0;
    // Records the attitude the results belong to; the heel and trim beside it may be stepped on
    // before the next placement.
    t[stage_value::appliedHeel] = heel;
    t[stage_value::appliedTrim] = trim;
    StageModule().currentStageTrim = trim;
    t[stage_value::pivotX] = pivotX;
    t[stage_value::pivotY] = pivotY;
    t[stage_value::pivotZ] = pivotZ;
    // The stage keeps its heel as given and only the sign passed to the matrices turns with the
    // side. The matrices have to be loaded before the sections are cut with them.
    LoadStageMatrices(toPort ? heel : -heel, trim, Point3D{pivotX, pivotY, pivotZ},
                      t[stage_value::sinkage]);
    BuildImmersedSections(stage, 0);
    UpdateStagedEdges();
}

namespace {

// Contact k (1, 2) of the grounding settings: the x of its centre and the z of the ground,
// the hull's contact point and that point in the current placement.
struct TContact {
    double centre = 0.0;
    double depth = 0.0;
    Point3D hull;
    Point3D floating;
    // Positive when the hull point is below the ground: 2.3 against a depth of 2.0 gives 0.3, the
    // amount taken off the sinkage to lift it back. Negative is a gap.
    double Penetration() const { return floating.z - depth; }
};

TContact ContactOf(int k) {
    const TGroundingState& g = StageModule().grounding;
    // Contact 1 takes its depth and centre from values 3 and 5, contact 2 from values 0 and 2. The
    // result is a copy and must be fetched again after each placement.
    const int stored = k == 1 ? 3 : 0; // see GroundingContacts
    return TContact{g.values[stored + 2], g.values[stored], g.points[k - 1],
                    g.stagePoints[k - 1]};
}

void SetStagePivot(THydroStage& stage, const Point3D& p) {
    stage.T[stage_value::pivotX] = p.x;
    stage.T[stage_value::pivotY] = p.y;
    stage.T[stage_value::pivotZ] = p.z;
}

Point3D StagePivot(const THydroStage& stage) {
    return Point3D{stage.T[stage_value::pivotX], stage.T[stage_value::pivotY],
                   stage.T[stage_value::pivotZ]};
}

bool StrictlyBetween(double v, double a, double b) {
    return (v > a && v < b) || (v > b && v < a);
}

// Places the grounded hull at the stage pivot and stores its down-flooding margin.
bool PlaceGroundedHull(THydroStage& stage) {
    // Turns about the stage's own pivot, which is the contact, and not about the flotation
    // estimate kept for the free hull.
    if (!PlaceAndMeasure(stage, StagePivot(stage))) {
        return false;
    }
    StoreDownFloodingMargin(stage);
    return true;
}

} // namespace

bool BracketCrossingTrim(const TTrimBracket& low, const TTrimBracket& high, double weightMoment,
                         double* trim) {
    const double weightRise = high.weightMoment - low.weightMoment;
    const double buoyancyRise = high.buoyancyMoment - low.buoyancyMoment;
    // Moments that change at the same rate do not cross at one trim, and the division below would
    // fail.
    if (weightRise == buoyancyRise) {
        return false;
    }
    // Both moments are taken as linear between the brackets, and f is where they meet. With weight
    // 100 at both ends and buoyancy 60 and 140, f is (60 - 100) / (0 - 80) = 0.5.
    double f = (low.buoyancyMoment - low.weightMoment) / (weightRise - buoyancyRise);
    // Inside the bracket the result is kept off the ends, so each trial cuts away a real part:
    // 0.99 becomes 0.95 and 0.9 becomes 0.75. The outer limits must be tested first. Outside the
    // bracket f stays as computed and extrapolates.
    if (StrictlyBetween(weightMoment, low.buoyancyMoment, high.buoyancyMoment)) {
        if (f > 0.98) {
            f = 0.95;
        } else if (f < 0.02) {
            f = 0.05;
        } else if (f > 0.85) {
            f = 0.75;
        } else if (f < 0.15) {
            f = 0.25;
        }
    }
    *trim = low.trim + (high.trim - low.trim) * f;
    return true;
}

int SolveGroundedStage(double displacementTolerance, StageRunState& run, THydroStage& stage,
                       int kind) {
    TStageModule& m = StageModule();
    TEquilibriumState& e = m.equilibrium;
    if ((kind != analysis_kind::equilibrium && kind != analysis_kind::freeInAll) ||
        m.grounding.mode == 0 || e.freeFloating != 0) {
        return 0;
    }
    const bool dual = m.grounding.mode == 2;
    const double w = m.conditionDisplacement;
    const double length = PerpendicularsLength();
    // Contact allowance: 2 mm for a length of 100 m. It absorbs rounding after the hull was lifted
    // to just touch.
    const double epsilon = length / 50000.0;
    double* t = stage.T;
    TContact c1 = ContactOf(1), c2 = ContactOf(2);
    const auto fail = [&run] {
        FailRun(run);
        return 1;
    };

    // The first call with two contacts tries to rest the hull on both at once. Contacts at the
    // same x define no slope and take the other branch.
    if (dual && run.iteration == 1 && c1.centre != c2.centre) {
        // Both contacts on the ground's slope, about contact 1.
        t[stage_value::trim] = Degrees(std::atan((c1.depth - c2.depth) / (c1.centre - c2.centre))) -
                               Degrees(std::atan((c1.hull.z - c2.hull.z) / (c1.hull.x - c2.hull.x)));
        SetStagePivot(stage, Point3D{c1.floating.x, 0.0, c1.floating.z});
        t[stage_value::sinkage] -= c1.Penetration();
        if (!std::isfinite(t[stage_value::trim]) || !PlaceGroundedHull(stage)) {
            return fail();
        }
        const double d = t[stage_result::displacement];
        const double lcb = t[stage_result::stageBuoyancy];
        const double lcg = t[stage_value::stageGravity];
        const double x1 = c1.hull.x, x2 = c2.hull.x;
        // The ground reactions, each from moments about the other contact; together they make up w
        // - d. With contacts at 0 and 10, w 100, d 80 and both centres at 4, r2 is 8 and r1 is 12.
        const double r2 = (w * (lcg - x1) - d * (lcb - x1)) / (x2 - x1);
        const double r1 = (w * (lcg - x2) - d * (lcb - x2)) / (x1 - x2);
        // The ground can push but not pull. With both reactions zero or more the hull rests on
        // both contacts and the stage is done without iterating.
        if (d < w && r1 >= 0.0 && r2 >= 0.0) {
            AdvanceStage(run);
            return 1;
        }
        // The hull rests on one contact: a small trim about it opens the brackets.
        const TContact& rest = r1 < 0.0 ? ContactOf(2) : ContactOf(1);
        e.highBracket.trim = t[stage_value::trim];
        e.highBracket.buoyancyMoment = d * (lcb - rest.hull.x);
        // Just enough trim to separate the contacts by ten allowances: 0.02 m over a distance of
        // 50 m is about 0.023 degrees.
        e.lastTrimStep = Degrees(std::atan(10.0 * epsilon / std::fabs(c1.centre - c2.centre)));
        if (e.highBracket.buoyancyMoment > 0.0) {
            e.lastTrimStep = -e.lastTrimStep;
        }
        const double p = rest.Penetration();
        SetStagePivot(stage, rest.hull);
        t[stage_value::trim] = e.lastTrimStep;
        t[stage_value::sinkage] -= p;
        e.previousTrimStep = 0.0;
        e.lastSinkageStep = e.previousSinkageStep = p;
        if (!PlaceGroundedHull(stage)) {
            return fail();
        }
        // Two attitudes have been measured by now. Leaving the count at 1 would make the code
        // below overwrite both brackets with the current point.
        run.iteration = 2;
        e.lowBracket.trim = t[stage_value::trim];
        e.lowBracket.buoyancyMoment =
            (t[stage_result::stageBuoyancy] - t[stage_value::pivotX]) * t[stage_result::displacement];
    } else {
        if (run.iteration == 1) {
            double p = c1.Penetration();
            Point3D pivot = c1.hull;
            // The deeper contact becomes the pivot, and contact 2 wins a tie within the allowance.
            // Lifting by the deeper value keeps the other contact out of the ground.
            if (dual && p <= c2.Penetration() + epsilon) {
                p = c2.Penetration();
                pivot = c2.hull;
            }
            SetStagePivot(stage, pivot);
            t[stage_value::trim] = 0.0;
            e.lastTrimStep = e.previousTrimStep = 0.0;
            t[stage_value::sinkage] -= p;
        }
        ++e.sinkageSteps;
        if (!PlaceGroundedHull(stage)) {
            return fail();
        }
    }

    // Does the hull still bear on the ground?
    c1 = ContactOf(1);
    c2 = ContactOf(2);
    // Tested on contacts fetched again after the placement, as the earlier copies hold the old
    // positions.
    const bool onFirst = c1.floating.z >= c1.depth - epsilon;
    const bool onSecond = dual && c2.floating.z >= c2.depth - epsilon;
    const double d = t[stage_result::displacement];
    const double lcb = t[stage_result::stageBuoyancy];
    const double lcg = t[stage_value::stageGravity];
    bool touching = onFirst || onSecond;
    if (touching && std::fabs(w / d) - 1.0 < 0.02) {
        const double x = onFirst ? c1.hull.x : c2.hull.x;
        touching = (lcg - lcb) * w / (x - lcb) > 0.0;
    }
    if (!touching) {
        // Any non-zero value keeps this solver out of later calls, so a hull that has lifted off
        // is treated as floating for the rest of the stage.
        e.freeFloating = 2;
        return 0;
    }

    // Moments of weight and buoyancy about the contact.
    const double pivotX = t[stage_value::pivotX];
    // About the contact the ground reaction has no lever and drops out, so the hull is balanced
    // when these two moments are equal.
    const double weightMoment = w * (lcg - pivotX);
    const double buoyancyMoment = d * (lcb - pivotX);
    // Turns the moment difference into a displacement, to compare it with the tolerance. A weight
    // moment of 400 with buoyancy 5 m from the contact needs 80. The difference between d and w is
    // not tested, as the ground carries it.
    const double imbalance = std::fabs(d - weightMoment / (lcb - pivotX));
    if (imbalance <= displacementTolerance) {
        AdvanceStage(run);
        return 1;
    }
    if (imbalance > 3.0 * displacementTolerance) {
        e.looseResidual = 1;
    }
    if (run.iteration > kMaxStageIterations) {
        return fail();
    }

    // Re-seat the hull on the contact that bears.
    double p = 0.0;
    if (onFirst) {
        p = c1.Penetration();
        SetStagePivot(stage, c1.hull);
    }
    // p is still 0 if contact 1 does not bear, so contact 2 is then taken as soon as it touches.
    if (dual && p <= c2.Penetration() + epsilon) {
        p = c2.Penetration();
        SetStagePivot(stage, c2.hull);
    }
    if (!std::isfinite(p)) {
        return fail();
    }
    t[stage_value::sinkage] -= p;
    e.lastSinkageStep = e.previousSinkageStep = p;

    const TTrimBracket current{t[stage_value::trim], weightMoment, buoyancyMoment};
    // The brackets are kept around the weight moment. If it falls outside, the pair slides over to
    // the current point; if inside, the current point replaces the end on its own side. With ends
    // 60 and 140, weight 100 and buoyancy 90, the low end moves up to 90.
    if (run.iteration == 1) {
        e.lowBracket = e.highBracket = current;
    } else if (weightMoment < e.lowBracket.buoyancyMoment) {
        e.highBracket = e.lowBracket;
        e.lowBracket = current;
    } else if (weightMoment > e.highBracket.buoyancyMoment) {
        e.lowBracket = e.highBracket;
        e.highBracket = current;
    } else if (StrictlyBetween(weightMoment, e.lowBracket.buoyancyMoment,
                               e.highBracket.buoyancyMoment)) {
        (weightMoment >= buoyancyMoment ? e.lowBracket : e.highBracket) = current;
    }

    double step = 0.0;
    // After a lift of more than a hundredth of the length the measured moments no longer fit the
    // new position, so the trim waits for the next call.
    if (p <= length / 100.0) {
        const TTrimBracket& low = e.lowBracket;
        const TTrimBracket& high = e.highBracket;
        double crossing = 0.0;
        // Without two distinct bracket ends there is nothing to interpolate, so a full step is
        // taken towards balance, on the basis that the buoyancy moment rises with trim.
        if (d <= 0.0 || run.iteration < 2 || low.buoyancyMoment == high.buoyancyMoment ||
            low.trim == high.trim || !BracketCrossingTrim(low, high, weightMoment, &crossing)) {
            step = weightMoment <= buoyancyMoment ? -e.maxTrimStep : e.maxTrimStep;
        } else {
            // The crossing is an absolute trim, while ApplyStep wants the change from the present
            // one.
            step = crossing - t[stage_value::trim];
        }
        if (SignsAlternate(step, e.lastTrimStep, e.previousTrimStep)) {
            e.maxTrimStep = std::max(1e-6, e.maxTrimStep / 2.0);
            e.lastTrimStep = e.previousTrimStep = 0.0;
        }
    }
    if (!std::isfinite(step)) {
        return fail();
    }
    // Also called with a step of 0, which enters the history and breaks a run of reversals. The
    // new trim and sinkage are measured in the next call.
    ApplyStep(step, e.maxTrimStep, &t[stage_value::trim], &e.lastTrimStep, &e.previousTrimStep);
    return 1;
}
