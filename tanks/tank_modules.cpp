/*
 * Returns the library's process-wide state to its starting values in one call, for callers that
 * need a fresh start without restarting the program. Records reached through a reference are
 * overwritten with newly constructed ones, and the others go through their own reset functions.
 */
#include "tanks/tank_modules.h"

#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/result_tables.h"
#include "tanks/stability_block.h"
#include "tanks/stability_routines.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_model.h"

void ResetTankModules() {
    ResetTankModel();
    // Needed separately, since resetting the model leaves the id sequence where it was.
    ResetTankIdSource();
    ClearFluidSimulationOptions();
    SetHeelToPort(0);
    SetUprightStageIndex(0);
    for (HeelStageSet* set : {&StabilityHeelStages(), &KNHeelStages(), &LimitKGHeelStages()}) {
        *set = HeelStageSet{};
    }
    DamageCases().Restart();
    ResetLoadConditionSet();
    for (int c = 1; c <= kLoadingColumns; ++c) {
        SetLoadingColumnWidth(c, 0);
    }
    FinishStagedBlockData(false);
    StabilitySettingsRecord() = StabilitySettings{};
    StabilityDataFile().file.Close(0);
    StabilityDataFile().file.Reset();
    StabilityDataFile().saved = 0;
    GenAnalysisVisibility() = VisibilitySettings("GenAnalysis", 0);
    ResetStabilityTableState();
    ResetCriteriaRowCount();
}
