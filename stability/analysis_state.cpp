/*
 * Holds the analyses' shared settings in one record and gives access to them by function, by
 * setting code or by result window kind. The dirty flag, the area unit, the precision values and
 * the graph settings live in that record, while run states and column layouts are references into
 * the stage module and the stage-table layouts. A write through a returned reference therefore
 * changes the setting at once.
 */
#include "stability/analysis_state.h"

#include "foundation/check.h"
#include "tanks/stability_tables.h" // StageLayout
#include "tanks/tank_services.h"    // stability_setting

namespace {

struct TAnalysisState {
    std::int32_t criteriaDirty = 0;
    std::int32_t useRadians = 1;
    TPrecisionSettings precision;
    std::int32_t matchGraphGridlines = 1;
    std::int32_t currentResultWindowKind = 0;
};

// A function-local static is built on first use, so the state is ready even for a caller that runs
// during static initialisation.
TAnalysisState& AnalysisModule() {
    static TAnalysisState state;
    return state;
}

// Get and Set share this one mapping, so a code reads and writes the same field. The height codes
// lead to the heel fields. useRadians is no double and gives nullptr here, which is why both
// callers handle it first.
double* PrecisionSetting(int setting) {
    TPrecisionSettings& p = AnalysisModule().precision;
    switch (setting) {
    case stability_setting::heightTolerance:
        return &p.heel;
    case stability_setting::trimTolerance:
        return &p.trim;
    case stability_setting::displacementTolerance:
        return &p.displacement;
    case stability_setting::heightMaxTolerance:
        return &p.worstHeel;
    case stability_setting::trimMaxTolerance:
        return &p.worstTrim;
    case stability_setting::displacementMaxTolerance:
        return &p.worstDisplacement;
    default:
        return nullptr;
    }
}

StageTableLayout& LayoutOfWindow(int windowKind) {
    const int table = ResultTableOfWindow(windowKind);
    // ResultTableOfWindow gives 0 for an unknown window kind, which must not reach StageLayout as
    // a table.
    CORVALIND_CHECK(table != 0, "a result window kind is 9, 15, 27 or 34");
    return StageLayout(table);
}

} // namespace

StageRunState& StageRunStateOf(int kind) {
    return AnalysisSettingsOf(kind);
}

void MarkCriteriaDirty() {
    AnalysisModule().criteriaDirty = 1;
}

void ClearCriteriaDirty() {
    AnalysisModule().criteriaDirty = 0;
}

int IsCriteriaDirty() {
    return AnalysisModule().criteriaDirty;
}

std::int32_t UseRadians() {
    return AnalysisModule().useRadians;
}

void SetUseRadians(std::int32_t on) {
    AnalysisModule().useRadians = on != 0 ? 1 : 0;
}

TPrecisionSettings& PrecisionSettings() {
    return AnalysisModule().precision;
}

bool GetStabilitySetting(int setting, double* value) {
    if (setting == stability_setting::useRadians) {
        *value = AnalysisModule().useRadians;
        return true;
    }
    const double* p = PrecisionSetting(setting);
    // For an unknown code *value keeps what the caller put there.
    if (p != nullptr) {
        *value = *p;
    }
    return p != nullptr;
}

bool SetStabilitySetting(int setting, double value) {
    if (setting == stability_setting::useRadians) {
        SetUseRadians(value != 0.0 ? 1 : 0);
        return true;
    }
    double* p = PrecisionSetting(setting);
    if (p != nullptr) {
        *p = value;
    }
    return p != nullptr;
}

int ResultTableOfWindow(int windowKind) {
    switch (windowKind) {
    case result_window::stability:
        return stage_table::largeAngle;
    case result_window::hydrostatics:
        return stage_table::hydrostatics;
    case result_window::equilibrium:
        return stage_table::equilibrium;
    case result_window::specifiedCondition:
        return stage_table::specified;
    default:
        return 0;
    }
}

std::int32_t& ResultColumnShown(int windowKind, int k) {
    CORVALIND_CHECK(k >= 0 && k <= kHydroQuantities, "a result column is 0..27");
    return LayoutOfWindow(windowKind).shownFlags[static_cast<std::size_t>(k)];
}

std::int32_t& VerticalLayout(int windowKind) {
    return LayoutOfWindow(windowKind).transposed;
}

std::int32_t& MatchGraphGridlines() {
    return AnalysisModule().matchGraphGridlines;
}

std::int32_t& CurrentResultWindowKind() {
    return AnalysisModule().currentResultWindowKind;
}

void ResetAnalysisState() {
    // Assigning into the existing record keeps references handed out earlier valid; they then read
    // the start-up values.
    AnalysisModule() = TAnalysisState{};
}
