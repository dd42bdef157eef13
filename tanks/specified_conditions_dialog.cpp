/*
 * Edits copies of the specified condition and its analysis settings, which are stored back only on
 * OK. Typing arrives in FieldChanged and clicks in ButtonClicked; both go to the heel, trim and
 * immersion mode setters, which enable the fields in use and derive the dependent drafts and trim.
 * The member ready is false while the dialog writes its own texts, so that these are not handled
 * as typing, and typing names the field that must not be overwritten meanwhile. ReadField turns
 * one field's text into a value, and CheckFields at the end converts the shown centres to design
 * coordinates and sets the solve flags.
 */
#include "tanks/specified_conditions_dialog.h"

#include <cmath>
#include <limits>

#include "design/position_text.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"  // SetPortCursor
#include "foundation/scoped_value.h"
#include "foundation/units_module.h" // GetCursorForKind
#include "foundation/value_text.h"   // NumToStr
#include "framework/busy_state.h"
#include "platform/dialog.h"
#include "sections/stage_refresh.h" // UpdateHydrostaticSections
#include "tanks/load_conditions.h"

namespace {

constexpr int kSpecifiedKind = 4;

enum : int {
    kFixedHeel = 5124,
    kFreeHeel = 5125,
    kFixedTrim = 5126,
    kFreeTrim = 5127,
    kDisplacementRadio = 5128,
    kDraftAmidshipsRadio = 5129,
    kDraftForwardRadio = 5130,
    kHeelEdit = 5131,
    kTcgEdit = 5132,
    kHeelVcgEdit = 5133,
    kTrimEdit = 5134,
    kLcgEdit = 5135,
    kTrimVcgEdit = 5136,
    kDisplacementEdit = 5137,
    kDraftEdit = 5138,
    kForwardEdit = 5139,
    kAftEdit = 5140,
    kLoadcaseButton = 5141,
    kDraftAftLabel = 5144,
};

// Items of string list 1791 naming the fields.
enum : int {
    // The names below count on by one from here, up to kNameDraftAft at 89, so their order must
    // stay that of the string list; a name put in between would shift those after it.
    kNameHeel = 81,
    kNameTcg,
    kNameConditionVcg,
    kNameTrim,
    kNameLcg,
    kNameDisplacement,
    kNameDraftAmidships,
    kNameDraftForward,
    kNameDraftAft,
};

// Disabled while the heel is locked: the heel radios, the heel, TCG and heel-section VCG
// edits, "Get Loadcase Values" and their labels.
constexpr int kHeelControls[] = {kFixedHeel,      kFreeHeel, kHeelEdit, kTcgEdit, kHeelVcgEdit,
                                 kLoadcaseButton, 5145,      5147,      5148};

std::string LengthText(double value) {
    std::string text;
    SetLengthText(&text, value);
    return text;
}

// Text that does not parse, or gives an infinity or NaN, leaves *value as it was. SetTrimMode
// relies on this: a half-typed trim keeps the last good one.
bool ReadLength(const std::string& text, double* value) {
    double v = 0.0;
    if (ParseLengthText(text, &v) == 0 || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}

} // namespace

TSpecifiedConditionsDialog::TSpecifiedConditionsDialog(const TSpecifiedCondition& initialCondition,
                                                       const AnalysisSettings& initialSettings,
                                                       bool initialHeelLocked,
                                                       platform::Window* parentWindow)
    : TStabilityDialog(5121, parentWindow), condition(initialCondition), settings(initialSettings),
      heelLocked(initialHeelLocked) {
    // The members hold the centres as shown. x and y are differences from the zero point, but z is
    // turned round: with zero.z = 2.0 and a stored vcg of -1.5 the height shown is 3.5.
    // CheckFields applies the inverse, so the two must change together.
    const Point3D zero = GetZeroPoint();
    trim = initialSettings.fixedTrim;
    relativeLcg = initialCondition.lcg - zero.x;
    vcgHeight = zero.z - initialCondition.vcg;
    relativeTcg = initialCondition.tcg - zero.y;
}

void TSpecifiedConditionsDialog::Show(int id, const std::string& text) {
    if (id == typing) {
        return; // a person is typing there
    }
    // The former value comes back on return, so a Show inside OnInitDialog or FieldChanged leaves
    // ready false for the writes that follow it.
    const TScopedValue<bool> writing(ready, false);
    ShowItemText(id, text);
}

void TSpecifiedConditionsDialog::ShowDrafts(const TDraftFields& fields) {
    if (fields.amidships) {
        Show(kDraftEdit, HeightText(condition.draft));
    }
    if (fields.forwardAft) {
        Show(kForwardEdit, HeightText(condition.further1));
        Show(kAftEdit, HeightText(condition.further2));
    }
}

// One height, vcgHeight, stands behind both VCG edits, so they are written together.
void TSpecifiedConditionsDialog::ShowCentres() {
    Show(kLcgEdit, LengthText(relativeLcg));
    Show(kHeelVcgEdit, LengthText(vcgHeight));
    Show(kTrimVcgEdit, LengthText(vcgHeight));
    Show(kTcgEdit, LengthText(relativeTcg));
}

double TSpecifiedConditionsDialog::ReadHeightOr(int id, double fallback) {
    std::string text = ItemText(id);
    // The fallback is also returned when the text cannot be read, so a half-typed draft changes
    // nothing.
    double v = fallback;
    return ParseHeightText(&text, &v) != 0 ? v : fallback;
}

bool TSpecifiedConditionsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    ready = false;
    // The settings hold just one flag for the immersion, so drafts forward and aft cannot be told
    // from a draft amidships here. A condition given by forward and aft drafts opens again as a
    // draft amidships with fixed trim.
    const int immersion = settings.solveSinkage != 0 ? kDisplacement : kDraftAmidships;
    const bool fixedHeel = settings.solveHeel == 0;
    const bool fixedTrim = settings.solveTrim == 0;
    SetChecked(fixedHeel ? kFixedHeel : kFreeHeel, true);
    SetChecked(fixedTrim ? kFixedTrim : kFreeTrim, true);
    SetChecked(immersion == kDisplacement ? kDisplacementRadio : kDraftAmidshipsRadio, true);

    Show(kTrimEdit, LengthText(trim));
    ShowDrafts({.amidships = true, .forwardAft = true});
    Show(kHeelEdit, NumToStr(condition.heel, 3, true));
    Show(kDisplacementEdit, FormatMassText(condition.displacement));
    ShowCentres();

    // The texts must be in place before the modes are set: SetTrimMode reads the trim edit and
    // SetImmersionMode the draft edit, and both derive the forward and aft drafts from what they
    // find.
    SetHeelMode(fixedHeel);
    SetTrimMode(fixedTrim);
    SetImmersionMode(immersion);
    SetPortCursor(GetCursorForKind(), false);
    DialogChangedHook(Ref(), true, false);
    SelectField(fixedHeel ? kHeelEdit : kTcgEdit);
    ready = true;
    if (heelLocked) {
        // This comes after SetHeelMode, which would otherwise enable the heel or the TCG and VCG
        // edits again.
        for (int id : kHeelControls) {
            EnableItem(id, false);
        }
    }
    return false;
}

void TSpecifiedConditionsDialog::SetHeelMode(bool fixed) {
    SetChecked(kFixedHeel, fixed);
    SetChecked(kFreeHeel, !fixed);
    EnableItem(kHeelEdit, fixed);
    EnableItem(kTcgEdit, !fixed);
    EnableItem(kHeelVcgEdit, !fixed);
}

void TSpecifiedConditionsDialog::SetTrimMode(bool fixed) {
    if (fixed) {
        SetChecked(kFixedTrim, true);
        SetChecked(kFreeTrim, false);
        ReadLength(ItemText(kTrimEdit), &trim);
        // The draft amidships is held and the trim is split evenly about it, positive when the
        // forward draft is the larger: draft 5.0 and trim 0.4 give 5.2 forward and 4.8 aft.
        condition.further1 = condition.draft + trim / 2.0;
        condition.further2 = condition.draft - trim / 2.0;
        ShowDrafts({.amidships = false, .forwardAft = true});
    } else if (!IsChecked(kDraftForwardRadio)) {
        SetChecked(kFreeTrim, true);
        SetChecked(kFixedTrim, false);
    } else { // drafts forward and aft fix the trim
        SetChecked(kFixedTrim, true);
        SetChecked(kFreeTrim, false);
    }
    // The radio is asked, not the argument, because a request for free trim is turned into fixed
    // trim while the drafts forward and aft are selected.
    const bool nowFixed = IsChecked(kFixedTrim);
    EnableItem(kTrimEdit, nowFixed);
    EnableItem(kDraftForwardRadio, nowFixed);
    EnableItem(kDraftAftLabel, nowFixed);
    EnableItem(kLcgEdit, !nowFixed);
    // With a locked heel the VCG edit of the heel section is disabled, so this one stays open
    // whatever the trim mode is.
    EnableItem(kTrimVcgEdit, !nowFixed || heelLocked);
}

void TSpecifiedConditionsDialog::SetImmersionMode(int mode) {
    SetChecked(kDisplacementRadio, mode == kDisplacement);
    SetChecked(kDraftAmidshipsRadio, mode == kDraftAmidships);
    SetChecked(kDraftForwardRadio, mode == kDraftsForwardAft);
    if (mode == kDraftsForwardAft) {
        // Both drafts are read, whichever was typed, and the mean and the trim follow from them:
        // 5.2 forward and 4.6 aft give a draft of 4.9 and a trim of 0.6.
        condition.further1 = ReadHeightOr(kForwardEdit, condition.further1);
        condition.further2 = ReadHeightOr(kAftEdit, condition.further2);
        condition.draft = (condition.further1 + condition.further2) / 2.0;
        trim = condition.further1 - condition.further2;
        ShowDrafts({.amidships = true, .forwardAft = false});
        Show(kTrimEdit, LengthText(trim));
    } else if (mode == kDraftAmidships) {
        // Here the trim is held and the two end drafts move with the draft amidships. The
        // displacement mode runs neither branch and leaves the drafts and the trim as they stand.
        condition.draft = ReadHeightOr(kDraftEdit, condition.draft);
        condition.further1 = condition.draft + trim / 2.0;
        condition.further2 = condition.draft - trim / 2.0;
        ShowDrafts({.amidships = false, .forwardAft = true});
    }
    EnableItem(kDisplacementEdit, mode == kDisplacement);
    EnableItem(kDraftEdit, mode == kDraftAmidships);
    EnableItem(kForwardEdit, mode == kDraftsForwardAft);
    EnableItem(kAftEdit, mode == kDraftsForwardAft);
    // Two end drafts already determine the trim, so free trim cannot be chosen beside them.
    EnableItem(kFreeTrim, mode != kDraftsForwardAft);
}

void TSpecifiedConditionsDialog::GetLoadcaseValues() {
    BeginBusy(0);
    // The sections are brought up to date before the totals are computed. When the totals fail,
    // modes and fields keep their contents.
    UpdateHydrostaticSections();
    LoadTotals totals;
    if (CurrentLoadCondition().ComputeTotals(&totals, 1) == 1) {
        // the modes first: a field they disable is left, and read, before the new values
        SetImmersionMode(kDisplacement);
        SetHeelMode(true);
        // This has to follow SetImmersionMode(kDisplacement): were the forward drafts radio still
        // checked, SetTrimMode would keep the trim fixed and the LCG would not be taken over.
        SetTrimMode(false);
        const Point3D zero = GetZeroPoint();
        condition.displacement = totals.displacement;
        relativeLcg = totals.lcg - zero.x;
        vcgHeight = zero.z - totals.vcg;
        // The heel has just been fixed, so this TCG is shown but reaches the condition only if the
        // heel is set free before OK.
        relativeTcg = totals.tcg - zero.y;
        Show(kDisplacementEdit, FormatMassText(condition.displacement));
        ShowCentres();
    }
    EndBusy();
}

void TSpecifiedConditionsDialog::FieldChanged(int id) {
    if (!ready) {
        return;
    }
    // The setters called below write other fields and would come back here through their change
    // messages; ready stops that for the whole call, and both members are restored on return.
    const TScopedValue<bool> writing(ready, false);
    const TScopedValue<int> typed(typing, id);
    switch (id) {
    case kDisplacementEdit:
        SetImmersionMode(kDisplacement);
        break;
    case kTrimEdit:
        SetTrimMode(true);
        break;
    case kForwardEdit:
    case kAftEdit:
        SetImmersionMode(kDraftsForwardAft);
        break;
    case kDraftEdit:
        SetImmersionMode(kDraftAmidships);
        break;
    default:
        break;
    }
}

void TSpecifiedConditionsDialog::ButtonClicked(int id) {
    switch (id) {
    case kFixedHeel:
    case kFreeHeel:
        SetHeelMode(id == kFixedHeel);
        SelectField(id == kFixedHeel ? kHeelEdit : kTcgEdit);
        break;
    case kFixedTrim:
    case kFreeTrim:
        SetTrimMode(id == kFixedTrim);
        // The focus follows the radio as SetTrimMode left it, since a click on free trim need not
        // be granted.
        SelectField(IsChecked(kFixedTrim) ? kTrimEdit : kLcgEdit);
        break;
    case kDisplacementRadio:
        SetImmersionMode(kDisplacement);
        SelectField(kDisplacementEdit);
        break;
    case kDraftAmidshipsRadio:
        SetImmersionMode(kDraftAmidships);
        SelectField(kDraftEdit);
        break;
    case kDraftForwardRadio:
        SetImmersionMode(kDraftsForwardAft);
        SelectField(kForwardEdit);
        break;
    case kLoadcaseButton:
        GetLoadcaseValues();
        break;
    default:
        break;
    }
}

std::vector<int> TSpecifiedConditionsDialog::CheckedFields() const {
    return {kHeelEdit,    kTcgEdit,          kHeelVcgEdit, kTrimEdit,    kLcgEdit,
            kTrimVcgEdit, kDisplacementEdit, kDraftEdit,   kForwardEdit, kAftEdit};
}

bool TSpecifiedConditionsDialog::ReadField(int id) {
    std::string text = ItemText(id);
    switch (id) {
    case kHeelEdit: {
        double heel = 0.0;
        if (!ReadFieldText(TFieldKind::kNumber, text, &heel)) {
            // The widest range of a double is given because the text has already failed as a
            // number; the check serves only to word the message.
            const TFieldCheck any{id, kNameHeel, TFieldKind::kNumber,
                                  std::numeric_limits<double>::lowest(),
                                  std::numeric_limits<double>::max()};
            ShowRefusal(Ref(), id, UnreadFieldText(any, text)); // what is wrong, in words
            return false;
        }
        condition.heel = heel; // a plain number
        return true;
    }
    case kTrimEdit:
    case kLcgEdit:
    case kTcgEdit:
    case kHeelVcgEdit:
    case kTrimVcgEdit: {
        double* value = id == kTrimEdit  ? &trim
                        : id == kLcgEdit ? &relativeLcg
                        : id == kTcgEdit ? &relativeTcg
                                         : &vcgHeight;
        const int name = id == kTrimEdit  ? kNameTrim
                         : id == kLcgEdit ? kNameLcg
                         : id == kTcgEdit ? kNameTcg
                                          : kNameConditionVcg;
        if (!ReadLengthField(id, name, false, value)) {
            return false;
        }
        Show(id, LengthText(*value));
        if (id == kHeelVcgEdit || id == kTrimVcgEdit) {
            // The other VCG edit gets the same text, otherwise it would still show the old height
            // and put it back into vcgHeight when read in its turn.
            Show(id == kHeelVcgEdit ? kTrimVcgEdit : kHeelVcgEdit, ItemText(id));
        }
        return true;
    }
    case kDisplacementEdit: {
        if (!ReadMassField(id, kNameDisplacement, &condition.displacement)) {
            return false;
        }
        Show(id, FormatMassText(condition.displacement));
        return true;
    }
    case kDraftEdit:
    case kForwardEdit:
    case kAftEdit: {
        double* value = id == kDraftEdit     ? &condition.draft
                        : id == kForwardEdit ? &condition.further1
                                             : &condition.further2;
        const int name = id == kDraftEdit     ? kNameDraftAmidships
                         : id == kForwardEdit ? kNameDraftForward
                                              : kNameDraftAft;
        if (!ReadLengthField(id, name, true, value)) {
            return false;
        }
        Show(id, HeightText(*value));
        return true;
    }
    default:
        return true;
    }
}

bool TSpecifiedConditionsDialog::CheckFields() {
    if (!CheckFieldsAndGate()) {
        return false;
    }
    const Point3D zero = GetZeroPoint();
    // The trim is stored even when it is free, so the field shows it again the next time.
    settings.fixedTrim = static_cast<float>(trim);
    if (IsChecked(kFixedTrim)) {
        settings.solveTrim = 0;
    } else {
        settings.solveTrim = 1;
        // Centres are stored only where a free mode uses them: LCG and VCG for free trim, VCG and
        // TCG for free heel. With both fixed, the condition keeps its former centres.
        condition.lcg = zero.x + relativeLcg;
        condition.vcg = zero.z - vcgHeight;
    }
    if (IsChecked(kFixedHeel)) {
        settings.solveHeel = 0;
    } else {
        condition.vcg = zero.z - vcgHeight;
        condition.tcg = zero.y + relativeTcg;
        settings.solveHeel = 1;
    }
    // Both draft modes give 0. Drafts forward and aft then act through the mean in condition.draft
    // and the fixed trim.
    settings.solveSinkage = IsChecked(kDisplacementRadio) ? 1 : 0;
    return true;
}

int RunLoadConditionDialog(int heelLocked) {
    TStageModule& module = StageModule();
    TSpecifiedConditionsDialog dialog(module.specified, AnalysisSettingsOf(kSpecifiedKind),
                                      heelLocked != 0);
    if (dialog.DoModal() != platform::kIdOk) {
        return 0;
    }
    module.specified = dialog.condition;
    AnalysisSettings& settings = AnalysisSettingsOf(kSpecifiedKind);
    // Single members are copied because dialog.settings also carries the run status from before
    // the dialog opened; storing it whole would overwrite the live status, which the results gate
    // may have reset meanwhile.
    settings.fixedTrim = dialog.settings.fixedTrim;
    settings.solveSinkage = dialog.settings.solveSinkage;
    settings.solveTrim = dialog.settings.solveTrim;
    settings.solveHeel = dialog.settings.solveHeel;
    return 1;
}
