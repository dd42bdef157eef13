/*
 * Holds the state shared by the hydrostatic analyses in one module object and returns it to a
 * starting point, kind by kind or as a whole. The resets of the single kinds combine a common
 * routine for the stage values with one that restarts the run counters of the settings record, so
 * an input such as the fixed trim survives them. Several also reset the equilibrium iteration,
 * which goes on to rebuild the hull sections when they are out of date. SetUpStageHydrostatics
 * establishes the first state.
 */
#include "sections/stage_records.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>

#include "design/design_grid.h" // FrameOfReference, DWLHeight
#include "design/zero_point.h"  // DesignSize
#include "foundation/check.h"
#include "sections/hull_section_set.h"
#include "sections/section_services.h"
#include "sections/stage_refresh.h"
#include "sections/water_surface.h"

namespace {

// What a stage reset keeps and how it sets the trim and the reference x.
enum class Kept { none, heels, draftAndSinkage };
enum class ReferenceX { midships, zeroPoint, zero };

// Covers T[0..51]; the three points stored from T[52] on are left for the callers to deal with.
void ZeroStageValues(THydroStage& stage) {
    std::fill(stage.T, stage.T + kStageValues, 0.0);
}

void SetPivot(THydroStage& stage) {
    stage.T[stage_value::pivotX] = FrameOfReference().midships;
    stage.T[stage_value::pivotY] = 0.0;
    stage.T[stage_value::pivotZ] = DWLHeight();
}

// Resizes the kind's array to count stages (the records kept when memory runs out).
void ResizeStages(int kind, int count) {
    StageArrayOf(kind).SetCount(count);
    AnalysisSettingsOf(kind).stageCount = count;
}

// Returns the stages in use to the start of a run. Of the old values just the pair named by kept
// survives: the two heels, or the midships draft and the sinkage.
void ResetStageArray(int kind, Kept kept, bool withTrim, ReferenceX reference) {
    TStageModule& m = StageModule();
    AnalysisSettings& settings = AnalysisSettingsOf(kind);
    // Taken at zero heel, where the cosine in StageTrimAngle is 1, so that the stages all start
    // from the same trim.
    const double trim = withTrim ? StageTrimAngle(settings, 0.0) : 0.0;
    const double x = reference == ReferenceX::midships    ? FrameOfReference().midships
                     : reference == ReferenceX::zeroPoint ? m.referenceZeroPoint.x
                                                          : 0.0;
    THydroStageArray& stages = StageArrayOf(kind);
    // The settings can ask for more stages than the array holds when a resize ran out of memory,
    // so the smaller count bounds the loop.
    const int count = std::min(settings.stageCount, stages.Count());
    for (int s = 1; s <= count; ++s) {
        THydroStage& stage = stages.At(s);
        const double keep[2] = {kept == Kept::heels ? stage.T[stage_value::appliedHeel]
                                                    : stage.T[stage_value::draftMidships],
                                kept == Kept::heels ? stage.T[stage_value::heel]
                                                    : stage.T[stage_value::sinkage]};
        ZeroStageValues(stage);
        SetPivot(stage);
        if (kept == Kept::heels) {
            stage.T[stage_value::appliedHeel] = keep[0];
            stage.T[stage_value::heel] = keep[1];
        } else if (kept == Kept::draftAndSinkage) {
            stage.T[stage_value::draftMidships] = keep[0];
            stage.T[stage_value::sinkage] = keep[1];
        }
        stage.T[stage_value::trim] = trim;
        stage.T[stage_value::buoyancyX] = x;
        stage.T[stage_value::flotationX] = x;
        std::fill(stage.sectionValues, stage.sectionValues + 200, 0.0f);
        // T[52..54] lie past the range that ZeroStageValues clears. The two gravity points after
        // them keep their values until TransformCentreOfGravity writes them.
        std::fill(stage.T + stage_value::zeroPoint, stage.T + stage_value::zeroPoint + 3, 0.0);
    }
}

void SetInitialFlags(AnalysisSettings& r, int sinkage, int trim, int heel) {
    r.solveSinkage = sinkage;
    r.solveTrim = trim;
    r.solveHeel = heel;
}

} // namespace

TStageModule& StageModule() {
    static TStageModule module;
    return module;
}

int AnalysisKind() {
    return StageModule().analysisKind;
}

void SetAnalysisKind(int kind) {
    StageModule().analysisKind = kind;
}

int SimulateFluids() {
    return StageModule().simulateFluids;
}

void SetSimulateFluids(int on) {
    StageModule().simulateFluids = on;
}

AnalysisSettings& AnalysisSettingsOf(int record) {
    CORVALIND_CHECK(record >= 1 && record <= kKNDisplacementRecord,
                    "a settings record is 1..8, or 9 for the KN displacements");
    return StageModule().settings[record];
}

// Kind 8 has a single record, StageModule().upright, and settings record 9 has no stages of its
// own, so neither is accepted here.
THydroStageArray& StageArrayOf(int kind) {
    CORVALIND_CHECK(kind >= 1 && kind <= 7, "a stage array is of kind 1..7");
    return StageModule().stages[kind];
}

// Restarts the run only: the stage count, the fixed trim and the three solve flags are inputs and
// stay as they are.
void ResetAnalysisSettingsRecord(AnalysisSettings& r) {
    r.stage = 1;
    r.shownStage = 0;
    r.iteration = 0;
    r.reachedStage = 0;
    r.status = run_status::notStarted;
    r.spare = 1;
    r.newStage = 0;
}

// Kinds 1 and 8 start with sinkage, trim and heel given, kinds 3 and 7 with all three solved, and
// the others, record 9 included, with just the heel given.
void ResetAnalysisSettings() {
    for (int k = 1; k <= kKNDisplacementRecord; ++k) {
        AnalysisSettings& r = AnalysisSettingsOf(k);
        ResetAnalysisSettingsRecord(r);
        r.fixedTrim = 0.0f;
        if (k == 1 || k == 8) {
            SetInitialFlags(r, 0, 0, 0);
        } else if (k == 3 || k == 7) {
            SetInitialFlags(r, 1, 1, 1);
        } else {
            SetInitialFlags(r, 1, 1, 0);
        }
    }
    StageModule().specified = TSpecifiedCondition();
}

void SetUpStageHydrostatics() {
    TStageModule& m = StageModule();
    m.surfaceMeshCopies.clear();
    m.conditionCentreOfGravity = Point3D{0.0, 0.0, 0.0};
    m.referenceZeroPoint = m.conditionCentreOfGravity;
    m.datumPoints[1] = m.conditionCentreOfGravity;
    m.sectionsCurrent = 0;
    m.currentStageTrim = 0.0;
    m.knFlag = 1;
    m.limitKGFlag = 1;
    ResetAnalysisSettings();
    // ResetAnalysisSettings leaves the stage counts alone, so they are matched here to the
    // one-record arrays made below; kind 8 has no array.
    for (int k = 1; k <= kKNDisplacementRecord; ++k) {
        if (k != 8) {
            AnalysisSettingsOf(k).stageCount = 1;
        }
    }
    for (int kind = 1; kind <= 7; ++kind) {
        THydroStageArray& stages = StageArrayOf(kind);
        stages = THydroStageArray(); // error code cleared
        stages.SetCount(1);
    }
    for (RealArray& list : m.knResults) {
        list.SetSize(0);
    }
    THydroStage& first = StageArrayOf(1).At(1);
    first.T[stage_value::draftMidships] = 0.0;
    first.T[stage_value::sinkage] = 0.0;
    first.T[stage_value::trim] = 0.0;
    m.analysisKind = 2;
    std::fill(m.knDisplacements, m.knDisplacements + kKNDisplacements + 1, 0.0);
    m.timeStepSwitch = 1;
    std::fill(m.limitKGDisplacements, m.limitKGDisplacements + kLimitKGEntries + 1, 0.0);
    m.limitKGDisplacementCount = 0;
    m.kind1Vcg = 0.0;
    ResetGroundingState();
    m.aftLimit = -100.0;
    m.forwardLimit = 100.0;
    for (int p = 0; p < 4; ++p) {
        m.grounding.points[p] = Point3D{0.0, 0.0, 0.0};
    }
    m.grounding.further = 0.0;
}

// The count is set before the resets because these can rebuild the hull sections through
// ResetEquilibriumState. Kind 5 is reset from within ResetStageResultLists.
void SetHullSectionCount(int n) {
    n = std::clamp(n, 0, kMaxHullSections);
    SetHullSectionCountBucket(n);
    SectionServices().views->SetSACStationCount(n);
    ResetStabStages();
    ResetStageResultLists();
    ResetKind1Stages();
    ResetEquilStages();
    ResetKind7Stages();
    ResetStages();
}

// A trim of 1 over a length of 100 gives atan(0.01), about 0.573 degrees, and at 60 degrees of
// heel half of that, 0.286. The negated comparison also catches perpendiculars in reverse order
// and a NaN length.
double StageTrimAngle(const AnalysisSettings& settings, double heel) {
    const TFrameOfReference frame = FrameOfReference();
    const double length = frame.forwardPerpendicular - frame.aftPerpendicular;
    if (settings.solveTrim != 0 || !(length > 0.001)) {
        return 0.0;
    }
    return std::atan(settings.fixedTrim / length) * 180.0 / std::numbers::pi *
           std::cos(heel * std::numbers::pi / 180.0);
}

void ResetKind1Stages() {
    ResetStageArray(1, Kept::draftAndSinkage, true, ReferenceX::midships);
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(1));
}

void ResetStabStages() {
    ResetStageArray(2, Kept::heels, true, ReferenceX::zeroPoint);
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(2));
    ResetEquilibriumState();
    // Cleared after ResetEquilibriumState, which carries this word over.
    StageModule().equilibrium.moduleWord = 0;
    SectionServices().stability->MarkCriteriaDirty();
}

void ResetEquilStages() {
    const int surface = WaterSurface().kind;
    const bool wave = surface == water_kind::trochoid || surface == water_kind::sine;
    // Ten stages for a trochoid or sine wave while the time step switch is on, otherwise one. The
    // array is sized before the reset so that added records get their pivot and trim too.
    ResizeStages(3, StageModule().timeStepSwitch != 0 && wave ? 10 : 1);
    ResetStageArray(3, Kept::none, true, ReferenceX::midships);
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(3));
    ResetEquilibriumState();
    // With the hull aground the heel is not solved for.
    AnalysisSettingsOf(3).solveHeel = StageModule().grounding.mode == 0 ? 1 : 0;
    SectionServices().stability->MarkCriteriaDirty();
}

// The trim is left at zero here: for kind 4 SetAnalysisCondition writes the specified heel, trim
// and sinkage into the first record, as far as they are not solved for.
void ResetStages() {
    ResizeStages(4, 1);
    ResetStageArray(4, Kept::none, false, ReferenceX::midships);
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(4));
    ResetEquilibriumState();
    SectionServices().stability->MarkCriteriaDirty();
}

void ResetLimitKGStages() {
    ResetStageArray(6, Kept::heels, true, ReferenceX::zeroPoint);
    StageModule().limitKGFlag = 1;
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(6));
}

void ResetKNStages() {
    ResetStageArray(5, Kept::heels, true, ReferenceX::zero);
    StageModule().knFlag = 1;
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(5));
    ResetEquilibriumState();
    SectionServices().stability->MarkCriteriaDirty();
}

void ResetKind7Stages() {
    ResizeStages(7, 1);
    ResetStageArray(7, Kept::none, true, ReferenceX::midships);
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(7));
    ResetEquilibriumState();
    AnalysisSettingsOf(7).solveHeel = StageModule().grounding.mode == 0 ? 1 : 0;
    SectionServices().stability->MarkCriteriaDirty();
}

void ResetUprightStage() {
    AnalysisSettings& settings = AnalysisSettingsOf(8);
    ResetAnalysisSettingsRecord(settings);
    THydroStage& stage = StageModule().upright;
    ZeroStageValues(stage);
    SetPivot(stage);
    stage.T[stage_value::trim] = StageTrimAngle(settings, 0.0);
    SectionServices().tanks->ResetAllTankLevelGuesses();
}

void EmptyStageSectionValues() {
    for (int kind = 1; kind <= 7; ++kind) {
        THydroStageArray& stages = StageArrayOf(kind);
        // Runs to the array's own count and not to the settings' stageCount, so records beyond the
        // stages in use are emptied as well.
        for (int s = 1; s <= stages.Count(); ++s) {
            std::fill(std::begin(stages.At(s).sectionValues), std::end(stages.At(s).sectionValues),
                      0.0f);
        }
    }
    THydroStage& upright = StageModule().upright;
    std::fill(std::begin(upright.sectionValues), std::end(upright.sectionValues), 0.0f);
}

void ResetStageResultLists() {
    TStageModule& m = StageModule();
    for (RealArray& list : m.knResults) {
        if (list.Capacity() > 0) {
            list.SetSize(0);
        }
    }
    // With 3 displacements and 7 heel stages, lists 1 to 3 get seven zeros each and 4 to 50 stay
    // empty. The limits keep an oversized or negative count from reaching outside the lists.
    const int displacements =
        std::min(AnalysisSettingsOf(kKNDisplacementRecord).stageCount, kKNDisplacements);
    const int knStages = std::max(AnalysisSettingsOf(5).stageCount, 0);
    for (int i = 1; i <= displacements; ++i) {
        RealArray& list = m.knResults[i];
        list.SetSize(knStages);
        for (int k = 1; k <= list.Count(); ++k) {
            list.At(k) = 0.0;
        }
    }
    ResetAnalysisSettingsRecord(AnalysisSettingsOf(kKNDisplacementRecord));
    ResetKNStages();
    m.knLongitudinalCentre = 0.0;
    m.knFlag = 1;
}

// Trial KGs, search bounds and index return to their defaults; the displacement list lives in the
// module itself and is kept.
void ResetLimitKGAnalysis() {
    ResetLimitKGStages();
    StageModule().limitKG = TLimitKGSearch();
}

// Starts the iteration afresh except for moduleWord and the running sinkage stiffness, which are
// saved around the assignment. The sinkage step is limited to 2% of the design size, so to 2 for a
// size of 100.
void ResetEquilibriumState() {
    TStageModule& m = StageModule();
    TEquilibriumState& e = m.equilibrium;
    const std::int32_t word = e.moduleWord;
    const double stiffness = e.sinkageStiffness;
    e = TEquilibriumState();
    e.moduleWord = word;
    e.sinkageStiffness = stiffness;
    e.maxTrimStep = 1.5;
    e.maxHeelStep = 5.0;
    e.maxSinkageStep = 0.02 * std::fabs(DesignSize());
    e.pivot = Point3D{FrameOfReference().midships, 0.0, DWLHeight()};
    const bool grounded = m.grounding.mode != 0;
    // The grounded step decides first just for kinds 3 and 7, and there only with grounding
    // switched on.
    e.freeFloating = grounded && (m.analysisKind == 3 || m.analysisKind == 7) ? 0 : 1;
    UpdateHydrostaticSections();
}

void ResetGroundingState() {
    TGroundingState& g = StageModule().grounding;
    g.mode = 0;
    std::fill(g.values, g.values + 8, 0.0);
}

double PerpendicularsLength() {
    const TFrameOfReference frame = FrameOfReference();
    const double length = frame.forwardPerpendicular - frame.aftPerpendicular;
    return length > 500.0 ? 20.0 : length;
}

void SetEquilibriumFlag() {
    StageModule().equilibrium.iterationFlag = 1;
}

// The margin is there for rounding at the ends: 5.0005 counts as lying between 5 and 2, 5.002 does
// not.
int WithinRange(double x, double a, double b) {
    const double low = std::min(a, b) - 0.001;
    const double high = std::max(a, b) + 0.001;
    return x >= low && x <= high ? 1 : 0;
}

const Point3D* DatumMarkPoints() {
    return StageModule().datumPoints;
}

TGroundingContacts GroundingContacts() {
    const TGroundingState& g = StageModule().grounding;
    TGroundingContacts out;
    // Bounds the mode to 0..2. Both contacts are copied whatever the count, so a reader must go by
    // count.
    out.count = g.mode < 0 ? 0 : (g.mode > 2 ? 2 : g.mode);
    for (int k = 0; k < 2; ++k) {
        out.contacts[k] = TGroundingContact{g.values[3 * k], g.values[3 * k + 1],
                                            g.values[3 * k + 2]};
    }
    return out;
}
