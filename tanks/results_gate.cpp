// The results-invalidation gate: an edit of a stability input while the selected analysis is
// under way asks "Check Change" and, on OK, resets that analysis first.
#include <functional>

#include "framework/dialog.h"
#include "platform/dialog.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "tanks/load_conditions.h"

namespace {

constexpr int kCheckChangeTemplate = 5114;
constexpr int kKNKind = 5;
constexpr int kKNOuterRecord = 9;

class TCheckChangeDialog : public TDialog {
public:
    TCheckChangeDialog() : TDialog(kCheckChangeTemplate, nullptr) {}
    bool OnInitDialog() override {
        TDialog::OnInitDialog();
        UpdateDialogData(Ref(), false);
        DialogChangedHook(Ref(), true, true);
        return true;
    }
};

struct TAnalysisReset {
    int record;
    void (*reset)();
};

// Kinds 1..8: the record whose run state counts and the reset a confirmation runs.
constexpr TAnalysisReset kResets[9] = {
    {0, nullptr},
    {1, ResetKind1Stages},
    {2, ResetStabStages},
    {3, ResetEquilStages},
    {4, ResetStages},
    {kKNOuterRecord, ResetStageResultLists},
    {6, ResetLimitKGStages},
    {7, ResetKind7Stages},
    {8, ResetUprightStage},
};

// The reset of the current kind when its analysis is under way, else nullptr.
void (*RunningAnalysisReset())() {
    const int kind = AnalysisKind();
    if (kind < 1 || kind > 8) {
        return nullptr;
    }
    const std::int32_t state = AnalysisSettingsOf(kResets[kind].record).status;
    return state == run_status::failed || state == run_status::underWay ? kResets[kind].reset
                                                                        : nullptr;
}

} // namespace

int RunCheckChangeDialog() {
    TCheckChangeDialog dialog;
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}

int ConfirmInvalidateResults() {
    static_assert(kKNKind == 5);
    if (RunningAnalysisReset() == nullptr) {
        return 1;
    }
    if (RunCheckChangeDialog() == 0) {
        return 0;
    }
    if (auto reset = RunningAnalysisReset()) {
        reset();
    }
    UpdateHydrostaticSections();
    return 1;
}
