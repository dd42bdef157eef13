// The stage setters of the stability analyses.
#include "tanks/stage_setters.h"

#include <string>

#include "framework/debug_trace.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h" // UpdateHydrostaticSections
#include "tanks/heel_stages.h"
#include "tanks/stability_routines.h" // CriterionEightSelected
#include "tanks/stage_tables.h"       // SetUpStabilityColumns
#include "tanks/tank_services.h"

namespace {

// Fills the stage records of an analysis kind from its heel stage set, or from a draft range for
// kind 1. ApplyHeelStages picks the setter for the current kind; each setter writes the angles
// through ApplySet and only then resets its results and sets up its columns.
constexpr int kKindHydrostatics = 1;
constexpr int kKindLargeAngle = 2;
constexpr int kKindKN = 5;
constexpr int kKindLimitKG = 6;
constexpr double kCriterionEightAngle = -30.0;

// The set's angles as the kind's stages, with the heel side and the upright stage.
void ApplySet(HeelStageSet& set, int kind, const char* name) {
    std::int32_t count = 0;
    std::int16_t upright = 0;
    set.ApplyToStageRecords(&count, StageArrayOf(kind), &upright);
    // The count comes from the set through the call above, so it can be stored only afterwards.
    AnalysisSettingsOf(kind).stageCount = count;
    SetUprightStageIndex(upright);
    const bool port = set.Direction() == heel_direction::port;
    SetHeelToPort(port ? 1 : 0);
    DebugTrace("%s: Heel to %s", name, port ? "port" : "stbd");
}

} // namespace

void SetStabstages() {
    HeelStageSet& set = StabilityHeelStages();
    if (CriterionEightSelected() != 0) {
        // Extends the shared set itself, not a copy, and must come before ApplySet or the added
        // angles would miss the stage records.
        set.ExtendToAngle(kCriterionEightAngle);
    }
    ApplySet(set, kKindLargeAngle, "SetStabstages");
    ResetStabStages();
    SetUpStabilityColumns();
}

void SetKNstages() {
    ApplySet(KNHeelStages(), kKindKN, "SetKNstages");
    ResetStageResultLists();
    TankServices().SetupKNColumns();
}

void SetLimitKGstages() {
    HeelStageSet& set = LimitKGHeelStages();
    if (CriterionEightSelected() != 0) {
        set.ExtendToAngle(kCriterionEightAngle);
    }
    ApplySet(set, kKindLimitKG, "SetLimitKGstages");
    ResetLimitKGStages();
    TankServices().SetupLimitingKGColumns();
}

void ApplyHeelStages() {
    switch (AnalysisKind()) {
    case kKindLargeAngle:
        SetStabstages();
        break;
    case kKindKN:
        SetKNstages();
        break;
    case kKindLimitKG:
        SetLimitKGstages();
        break;
    default:
        break;
    }
    // Runs for every kind, even one whose stages were left alone.
    UpdateHydrostaticSections();
    TankServices().MarkCriteriaDirty();
}

void SetDraftStages(double initial, double final) {
    const int n = AnalysisSettingsOf(kKindHydrostatics).stageCount;
    THydroStageArray& stages = StageArrayOf(kKindHydrostatics);
    stages.SetSize(n);
    for (int i = 1; i <= n; ++i) {
        // The first stage is taken directly, which avoids 0 / 0 when there is one stage. From 2.0
        // to 4.0 with five stages the drafts are 2.0, 2.5, 3.0, 3.5 and 4.0.
        const double draft = i == 1 ? initial : initial + (i - 1.0) / (n - 1.0) * (final - initial);
        stages.At(i).T[stage_value::draftMidships] = draft;
    }
    ResetKind1Stages();
}
