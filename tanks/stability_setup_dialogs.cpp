/*
 * Runs four modal setup dialogs: heel angles, trim, hydrostatic drafts and displacement range. A
 * Run function copies the settings of the current analysis kind into its dialog and, after OK,
 * stores the values back, rebuilds or resets what depends on them and refreshes the tables. Inside
 * a dialog the numbers become field texts at the start, and ReadField turns a text back into its
 * number, or shows a message and leaves the old number. OK passes through CheckFields; three
 * dialogs ask there whether results may be invalidated, while RunHeelSetup asks after its dialog
 * has closed.
 */
#include "tanks/stability_setup_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "design/design_grid.h"    // FrameOfReference
#include "design/position_text.h"  // FormatLengthText, ValidateLengthText, ValidateMassText
#include "drawing/graphics_port.h" // SetPortCursor
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h" // GetCursorForKind
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "framework/busy_state.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h" // UpdateHydrostaticSections
#include "tanks/load_conditions.h"  // ConfirmInvalidateResults
#include "tanks/stability_tables.h" // HeightDatumOffset, RefreshAllStabilityTables
#include "tanks/stage_setters.h"
#include "tanks/tank_services.h"

namespace {

constexpr int kHeelTexts = 5158;
constexpr int kBothSidesStart = 1;
constexpr int kFirstLimit = 2;
constexpr int kMonotonic = 3;
constexpr int kPositiveSteps = 4;
constexpr int kWithinHalfTurn = 5;
constexpr int kTooManyAngles = 6;
constexpr double kHalfTurn = 180.0;
constexpr int kMaxHydrostaticDivisions = 500;
// Items of string list 1791 that name the fields.
constexpr int kNameDivisions = 64;
constexpr int kNameDisplacementDivisions = 65;
constexpr int kNameInitialDraft = 68;
constexpr int kNameFinalDraft = 69;
constexpr int kNameVcgAboveBaseline = 70;
constexpr int kNameInitialDisplacement = 71;
constexpr int kNameFinalDisplacement = 72;
constexpr int kNameTrim = 73;
constexpr int kNameFirstAngle = 74; // the heel angles in kAngleIds' order

// A divisions field read as a whole number; the count is clamped where it is stored.
TFieldCheck DivisionsCheck(int id, int nameItem) {
    return {id, nameItem, TFieldKind::kInteger, INT32_MIN, INT32_MAX};
}

// start, first to third limit, first to third step
constexpr int kAngleIds[7] = {5103, 5104, 5107, 5109, 5105, 5108, 5110};
// Slots shared by kAngleIds, values and texts: 0 is the start, 1 to 3 the limits, 4 to 6 the
// steps. Counting ranges from 0, range r has its limit at kLimit1 + r and its step at kStep1 + r;
// the second range's step is slot 5, control 5108.
constexpr int kStart = 0, kLimit1 = 1, kStep1 = 4;
constexpr int kBothSides = 2;

int AngleSlot(int id) {
    for (int k = 0; k < 7; ++k) {
        if (kAngleIds[k] == id) {
            return k;
        }
    }
    return -1;
}

std::string AngleFieldText(double degrees) {
    std::string text;
    ExchangeAngleText(true, &text, &degrees);
    return text;
}

// Below 2 counts 1; above hi, hi.
int ClampedCount(std::int32_t n, int hi) {
    // 0 and -4 give 1, and 700 with hi 500 gives 500.
    return n < 2 ? 1 : std::min<std::int32_t>(n, hi);
}

void ShowCurrentCursor() {
    SetPortCursor(GetCursorForKind(), false);
}

constexpr int kKindHydrostatics = 1;
constexpr int kKindLargeAngle = 2;
constexpr int kKindSpecified = 4;
constexpr int kKindKN = 5;
constexpr int kKindLimitKG = 6;
constexpr int kKindCalibration = 8;

// Null means the kind has no heel set here; RunHeelSetup then shows the dialog's own set and does
// not store it.
HeelStageSet* KindHeelStages(int kind) {
    switch (kind) {
    case kKindLargeAngle:
        return &StabilityHeelStages();
    case kKindKN:
        return &KNHeelStages();
    case kKindLimitKG:
        return &LimitKGHeelStages();
    default:
        return nullptr;
    }
}

} // namespace

// Angles pass through an internal unit in both directions, so the caller sees degrees whatever
// unit is displayed. The text is rounded, more finely for radians than for other units, and does
// not carry the full number. A refused text returns false and leaves *degrees as it was.
bool ExchangeAngleText(bool toText, std::string* text, double* degrees) {
    if (toText) {
        const std::int32_t unit = GetAngleUnit();
        *text = AngleToString(AngleFromUnit(*degrees, kAngleDegrees), unit,
                              unit == kAngleRadians ? 3 : 0, true, true, false);
        return true;
    }
    // the whole text: a number or expression, in the current unit or with an angle word
    const TTypedValue typed = ReadTypedValue(*text, TTypedQuantity::kAngle);
    if (typed.reading != TTypedReading::kRead) {
        return false;
    }
    *degrees = AngleToUnit(typed.value, kAngleDegrees);
    return true;
}

// A height is typed and shown relative to a datum but kept without it: with an offset of 2, typing
// 5 stores 3 and HeightText shows 5 again. On failure 0 is returned and *value is not touched.
int ParseHeightText(std::string* text, double* value) {
    double v = 0.0;
    if (ValidateLengthText(text, &v) == 0 || !std::isfinite(v)) {
        return 0;
    }
    *value = v - HeightDatumOffset();
    return 1;
}

std::string HeightText(double stored) {
    return FormatLengthText(stored + HeightDatumOffset());
}

bool ReadPlainNumber(const std::string& text, double* value) {
    return ReadFieldText(TFieldKind::kExpression, text, value);
}

// An empty result means the number was accepted. The limits span the whole range of finite
// doubles, so they refuse no finite number themselves.
std::string TypedNumberRefusal(TFieldKind kind, const std::string& text, const std::string& name,
                               double* value) {
    const TFieldCheck any{0, 0, kind, std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::max()};
    return CheckFieldText(any, text, name, value).value_or(std::string());
}

// The number is built in v and copied to *value only at the end, so a refusal leaves the dialog's
// value unchanged. height selects ParseHeightText, which takes off the datum, in place of
// ParseLengthText.
bool TStabilityDialog::ReadLengthField(int id, int nameItem, bool height, double* value) {
    const TFieldCheck check = {id, nameItem, TFieldKind::kLength, -kMaxFieldLength,
                               kMaxFieldLength};
    std::string text = ItemText(id);
    double v = *value;
    const int ok = height ? ParseHeightText(&text, &v) : ParseLengthText(text, &v);
    if (ok == 0 || !std::isfinite(v)) {
        ShowRefusal(Ref(), check.id, UnreadFieldText(check, ItemText(check.id)));
        return false;
    }
    // the range holds for the length as typed, a height above the datum shown
    if (std::fabs(height ? v + HeightDatumOffset() : v) > kMaxFieldLength) {
        ShowRefusal(Ref(), check.id, FieldRangeText(check));
        return false;
    }
    *value = v;
    return true;
}

// Unlike ReadLengthField this sets no size limit of its own: a readable, finite mass is accepted,
// and *value changes only then.
bool TStabilityDialog::ReadMassField(int id, int nameItem, double* value) {
    std::string text = ItemText(id);
    double v = *value;
    if (ValidateMassText(&text, &v) == 0 || !std::isfinite(v)) {
        ShowRefusal(Ref(), id, NotANumberText(FieldName(nameItem)));
        return false;
    }
    *value = v;
    return true;
}

// The text members must be filled before this call, since they are copied into the controls here.
void TStabilityDialog::ShowFields(int first) {
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, false);
    ShowCurrentCursor();
    SelectField(first);
}

// The question about losing results comes only after the fields have passed, so a mistyped field
// does not raise it. A refusal to go on closes the dialog as Cancel, and the Run function then
// stores nothing; returning false keeps the OK from going through as well.
bool TStabilityDialog::CheckFieldsAndGate() {
    if (!TSetupDialog::CheckFields()) {
        return false;
    }
    if (ConfirmInvalidateResults() == 0) {
        EndDialog(platform::kIdCancel);
        return false;
    }
    return true;
}

bool TStabilityDialog::IsChecked(int id) {
    return platform::CheckStateOf(platform::DialogItem(GetSafeHwnd(), id)) == platform::kChecked;
}

void TStabilityDialog::SetChecked(int id, bool on) {
    platform::SetCheckState(platform::DialogItem(GetSafeHwnd(), id),
                            on ? platform::kChecked : platform::kUnchecked);
}

void TStabilityDialog::ShowItemText(int id, const std::string& text) {
    if (ItemText(id) != text) {
        GetDialogItem(Ref(), id).SetText(text);
    }
}

// Heel Setup --------------------------------------------------------------------------------

bool THeelSetupDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    direction = set.Direction() == heel_direction::starboard ? 0 : 1;
    values[kStart] = set.Start();
    for (int i = 1; i <= 3; ++i) {
        // Ranges count from 1 in the set but from kLimit1 and kStep1 in the slots: range 2 fills
        // values[2] with its limit and values[5] with its step.
        values[kLimit1 + i - 1] = set.StageLimit(i);
        values[kStep1 + i - 1] = set.StageIncrement(i);
    }
    WriteAngleTexts();
    UpdateDialogData(Ref(), false);
    SelectField(kAngleIds[kStart]);
    // False because SelectField has already placed the focus; true would let the dialog system
    // place it itself.
    return false;
}

void THeelSetupDialog::DoDataExchange(TDataExchange* dx) {
    for (int k = 0; k < 7; ++k) {
        ExchangeText(dx, kAngleIds[k], &texts[k]);
    }
    ExchangeRadio(dx, 5106, &direction);
}

void THeelSetupDialog::WriteAngleTexts() {
    for (int k = 0; k < 7; ++k) {
        texts[k] = AngleFieldText(values[k]);
    }
}

std::vector<int> THeelSetupDialog::CheckedFields() const {
    return {std::begin(kAngleIds), std::end(kAngleIds)};
}

bool THeelSetupDialog::ReadField(int id) {
    const int k = AngleSlot(id);
    if (k < 0) {
        return true;
    }
    std::string text = ItemText(id);
    if (text == AngleFieldText(values[k])) {
        return true; // as shown: the value keeps the digits the text rounds away
    }
    if (!ExchangeAngleText(false, &text, &values[k])) {
        constexpr double kPi = 3.14159265358979323846;
        // Slot and message item run in parallel, so slot 6, the third step, is named by item 80.
        // The half-turn bounds only describe the field to the message; CheckFields makes the
        // actual range test.
        const TFieldCheck check = {id, kNameFirstAngle + k, TFieldKind::kAngle, -kPi, kPi};
        ShowRefusal(Ref(), id, UnreadFieldText(check, ItemText(id)));
        return false; // its message shown, the text kept to be mended
    }
    return true;
}

void THeelSetupDialog::FieldLeft(int id) {
    const int k = AngleSlot(id);
    if (k >= 0 && ReadField(id)) { // a refused text stays to be mended
        ShowItemText(id, AngleFieldText(values[k]));
    }
}

// The rules run in a fixed order and the first one broken is reported. set is replaced only at the
// very end, after the trial has passed, so a refused OK leaves it as it was.
bool THeelSetupDialog::CheckFields() {
    if (!ReadFields()) {
        return false;
    }
    for (int id : kAngleIds) {
        if (!ReadField(id)) {
            return false;
        }
    }
    WriteAngleTexts();
    WriteFields();
    const double* v = values;
    const auto refuse = [this](int k, int item, const std::string& tail = std::string()) {
        ShowRefusal(Ref(), kAngleIds[k], GetIndString(kHeelTexts, item) + tail);
        return false;
    };
    if (direction == kBothSides && v[kStart] != 0.0) {
        return refuse(kStart, kBothSidesStart);
    }
    // The first range is compared whatever its step, unlike the two after it.
    if (v[kLimit1] <= v[kStart]) {
        return refuse(kLimit1, kFirstLimit);
    }
    // a step of 0 leaves its range unused: its limit is not compared
    for (int r = 2; r <= 3; ++r) {
        // For r = 2 this reads the step in values[5] and compares the limit in values[2] with
        // values[1]. Limits of 30 and 20 pass when the second step is 0 and are refused when it is
        // 5.
        if (v[kStep1 + r - 1] != 0.0 && v[kLimit1 + r - 1] <= v[kLimit1 + r - 2]) {
            return refuse(kLimit1 + r - 1, kMonotonic);
        }
    }
    for (int r = 0; r < 3; ++r) {
        if (v[kStep1 + r] < 0.0) {
            return refuse(kStep1 + r, kPositiveSteps);
        }
    }
    for (int k = 0; k < 7; ++k) {
        // Applies to the steps too; exactly 180 is allowed. The tail gives the limit in the unit
        // on display.
        if (std::fabs(v[k]) > kHalfTurn) {
            return refuse(k, kWithinHalfTurn, AngleFieldText(kHalfTurn));
        }
    }
    // Starts from a copy of set, so anything the dialog does not edit is carried over, and
    // AngleCount can be asked before set is touched.
    HeelStageSet trial = set;
    trial.SetDirection(direction == 0 ? heel_direction::starboard : heel_direction::port);
    trial.SetStart(v[kStart]);
    for (int i = 1; i <= 3; ++i) {
        trial.SetStageIncrement(i, v[kStep1 + i - 1]);
        trial.SetStageLimit(i, v[kLimit1 + i - 1]);
    }
    if (trial.AngleCount() > kMaxStoredHeelAngles) {
        // the step of the range that gives the most angles
        int most = kStep1;
        // Starts below 0 so that a range with no angles can still be chosen. With start 0, limits
        // 30, 60, 90 and steps 1, 5, 10 the estimates are 30, 6 and 3, so the first step is
        // reported; on a tie the earlier range wins.
        double mostAngles = -1.0;
        for (int r = 0; r < 3; ++r) {
            const double from = r == 0 ? v[kStart] : v[kLimit1 + r - 1];
            const double step = v[kStep1 + r];
            const double angles = step > 0.0 ? (v[kLimit1 + r] - from) / step : 0.0;
            if (angles > mostAngles) {
                mostAngles = angles;
                most = kStep1 + r;
            }
        }
        return refuse(most, kTooManyAngles);
    }
    set = trial;
    return true;
}

int RunHeelSetup() {
    const int kind = AnalysisKind();
    HeelStageSet* kindSet = KindHeelStages(kind);
    THeelSetupDialog dialog;
    if (kindSet != nullptr) {
        dialog.set = *kindSet;
    }
    // A cancelled dialog asks no question, as the second test is then skipped; a declined question
    // drops the edited angles.
    if (dialog.DoModal() != platform::kIdOk || ConfirmInvalidateResults() == 0) {
        return 0;
    }
    BeginBusy(0);
    if (kindSet != nullptr) {
        *kindSet = dialog.set;
    }
    // Takes no argument, so the edited set has to be stored before this call.
    ApplyHeelStages();
    EndBusy();
    RefreshAllStabilityTables();
    return 1;
}

// Trim Setup --------------------------------------------------------------------------------

bool TTrimSetupDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    trimRadio = solveTrim != 0 ? 1 : 0;
    SetLengthText(&trimText, trim);
    UpdateDialogData(Ref(), false);
    if (fixedOnly != 0) {
        EnableItem(5108, false);
    }
    DialogChangedHook(Ref(), true, false);
    ShowCurrentCursor();
    SelectField(5109);
    return false;
}

void TTrimSetupDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeRadio(dx, 5107, &trimRadio);
    ExchangeText(dx, 5109, &trimText);
}

bool TTrimSetupDialog::ReadField(int id) {
    if (id != 5109) {
        return true;
    }
    if (!ReadLengthField(id, kNameTrim, false, &trim)) {
        return false;
    }
    ShowItemText(id, FormatLengthText(trim));
    return true;
}

bool TTrimSetupDialog::CheckFields() {
    if (!CheckFieldsAndGate() || !ReadFields()) {
        return false;
    }
    // trimRadio holds the user's choice only once ReadFields has copied it from the control.
    solveTrim = trimRadio == 1 ? 1 : 0;
    return true;
}

int RunTrimSetup() {
    const int kind = AnalysisKind();
    // Kind 5 shows the trim of kKNDisplacementRecord; on OK the choice goes both to that record
    // and to kind 5's own.
    const int record = kind == kKindKN ? kKNDisplacementRecord : kind;
    // Also guards the record lookup and the index into kResets; for another kind the dialog still
    // opens but nothing is stored.
    const bool known = kind >= 1 && kind <= 8;
    TTrimSetupDialog dialog;
    if (known) {
        const AnalysisSettings& settings = AnalysisSettingsOf(record);
        dialog.solveTrim = settings.solveTrim;
        dialog.trim = settings.fixedTrim;
    }
    if (kind == kKindHydrostatics || kind == kKindCalibration) {
        dialog.solveTrim = 0;
        dialog.fixedOnly = 1;
    }
    const bool confirmed = dialog.DoModal() == platform::kIdOk;
    if (confirmed && known) {
        BeginBusy(0);
        UpdateHydrostaticSections();
        // Choosing to solve the trim leaves fixedTrim alone, so the former fixed trim is still
        // there when the user returns to it.
        const auto store = [&](AnalysisSettings& settings) {
            settings.solveTrim = dialog.solveTrim;
            if (dialog.solveTrim == 0) {
                settings.fixedTrim = static_cast<float>(dialog.trim);
            }
        };
        switch (kind) {
        case kKindHydrostatics: {
            store(AnalysisSettingsOf(kind));
            // Kind 1 has no reset function in kResets; its stages are set again from the drafts
            // already stored.
            const HydrostaticsDrafts& drafts = HydrostaticsSetupDrafts();
            SetDraftStages(drafts.initial, drafts.final);
            break;
        }
        case kKindSpecified:
            break; // the Specified Conditions dialog holds kind 4's trim
        case kKindKN:
            store(AnalysisSettingsOf(kKNDisplacementRecord));
            store(AnalysisSettingsOf(kind));
            ResetStageResultLists();
            break;
        default:
            store(AnalysisSettingsOf(kind));
            break;
        }
        // Indexed by kind, with entry 0 unused. Kinds 1 and 5 have been dealt with in the switch,
        // and kind 4 stored nothing.
        static void (*const kResets[9])() = {
            nullptr,          nullptr, ResetStabStages,    ResetEquilStages,
            nullptr,          nullptr, ResetLimitKGStages, ResetKind7Stages,
            ResetUprightStage};
        if (kResets[kind] != nullptr) {
            kResets[kind]();
        }
        EndBusy();
    }
    // Runs after Cancel as well as after OK.
    RefreshAllStabilityTables();
    return confirmed ? 1 : 0;
}

// Calculate Hydrostatics -----------------------------------------------------------------------

bool TCalcHydrostaticsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    initialText = HeightText(initialDraft);
    finalText = HeightText(finalDraft);
    divisionsText = IntToString(divisions);
    vcgText = HeightText(vcgHeight);
    ShowFields(5107);
    return false;
}

void TCalcHydrostaticsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, 5107, &initialText);
    ExchangeText(dx, 5108, &finalText);
    ExchangeText(dx, 5109, &divisionsText);
    ExchangeText(dx, 5110, &vcgText);
}

void TCalcHydrostaticsDialog::FieldLeft(int id) {
    if (id != 5109) { // the divisions are read at OK
        TStabilityDialog::FieldLeft(id);
    }
}

bool TCalcHydrostaticsDialog::ReadField(int id) {
    if (id == 5109) {
        double n = 0.0;
        if (!CheckField(DivisionsCheck(id, kNameDivisions), &n)) {
            return false; // its message shown, the text kept to be mended
        }
        divisions = static_cast<std::int32_t>(n);
        return true;
    }
    double* value = id == 5107 ? &initialDraft : id == 5108 ? &finalDraft : &vcgHeight;
    const int name = id == 5107 ? kNameInitialDraft
                     : id == 5108 ? kNameFinalDraft
                                  : kNameVcgAboveBaseline;
    if (!ReadLengthField(id, name, true, value)) {
        return false;
    }
    ShowItemText(id, HeightText(*value));
    return true;
}

bool TCalcHydrostaticsDialog::CheckFields() {
    return CheckFieldsAndGate();
}

int RunCalcHydrostatics() {
    HydrostaticsDrafts& drafts = HydrostaticsSetupDrafts();
    TStageModule& module = StageModule();
    AnalysisSettings& settings = AnalysisSettingsOf(kKindHydrostatics);
    const double baseline = FrameOfReference().baseline;
    TCalcHydrostaticsDialog dialog;
    dialog.initialDraft = drafts.initial;
    dialog.finalDraft = drafts.final;
    // The module keeps a coordinate that grows downwards, the dialog a height above the baseline:
    // with baseline 10 and kind1Vcg 7 the dialog gets 3, and an edit to 4 stores 6.
    dialog.vcgHeight = baseline - module.kind1Vcg;
    dialog.divisions = settings.stageCount;
    const bool confirmed = dialog.DoModal() == platform::kIdOk;
    if (confirmed) {
        drafts.initial = dialog.initialDraft;
        drafts.final = dialog.finalDraft;
        module.kind1Vcg = baseline - dialog.vcgHeight;
        settings.stageCount = ClampedCount(dialog.divisions, kMaxHydrostaticDivisions);
        // Is passed only the drafts, so the division count and the VCG are stored before it.
        SetDraftStages(drafts.initial, drafts.final);
    }
    RefreshAllStabilityTables();
    return confirmed ? 1 : 0;
}

// Displacement Range ---------------------------------------------------------------------------

bool TDisplacementRangeDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    initialText = FormatMassText(initialDisplacement);
    finalText = FormatMassText(finalDisplacement);
    divisionsText = IntToString(divisions);
    ShowFields(5117);
    return false;
}

void TDisplacementRangeDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeText(dx, 5117, &initialText);
    ExchangeText(dx, 5118, &finalText);
    ExchangeText(dx, 5119, &divisionsText);
}

bool TDisplacementRangeDialog::ReadField(int id) {
    if (id == 5119) {
        double whole = 0.0;
        if (!CheckField(DivisionsCheck(id, kNameDisplacementDivisions), &whole)) {
            return false; // its message shown, the text kept to be mended
        }
        const auto n = static_cast<long long>(whole);
        // Negative input becomes 1 and anything above 32767 is cut to it, so 40000 shows as 32767.
        // A 0 is kept here and becomes 1 in ClampedCount when stored.
        divisions = static_cast<std::int16_t>(n < 0 ? 1 : std::min<long long>(n, INT16_MAX));
        ShowItemText(id, IntToString(divisions));
        return true;
    }
    double* value = id == 5117 ? &initialDisplacement : &finalDisplacement;
    if (!ReadMassField(id, id == 5117 ? kNameInitialDisplacement : kNameFinalDisplacement,
                       value)) {
        return false;
    }
    ShowItemText(id, FormatMassText(*value));
    return true;
}

bool TDisplacementRangeDialog::CheckFields() {
    return CheckFieldsAndGate();
}

int RunDisplacementRange() {
    const int kind = AnalysisKind();
    TStageModule& module = StageModule();
    // Stays null for kinds other than 5 and 6; the dialog then opens with its own initial values
    // and OK stores nothing.
    double* list = nullptr;
    int count = 0;
    int most = 0;
    if (kind == kKindKN) {
        list = module.knDisplacements;
        count = AnalysisSettingsOf(kKNDisplacementRecord).stageCount;
        most = kKNDisplacements;
    } else if (kind == kKindLimitKG) {
        list = module.limitKGDisplacements;
        count = module.limitKGDisplacementCount;
        most = kLimitKGEntries;
    }
    TDisplacementRangeDialog dialog;
    if (list != nullptr) {
        // The lists are used from index 1, and the stored count picks the last entry, so it is
        // brought into 0..most before it serves as an index.
        count = std::clamp(count, 0, most);
        dialog.initialDisplacement = count >= 1 ? list[1] : 0.0;
        dialog.finalDisplacement = count >= 1 ? list[count] : 0.0;
        dialog.divisions = static_cast<std::int16_t>(count);
    }
    const bool confirmed = dialog.DoModal() == platform::kIdOk;
    if (confirmed && list != nullptr) {
        const int n = ClampedCount(dialog.divisions, most);
        if (kind == kKindKN) {
            AnalysisSettingsOf(kKNDisplacementRecord).stageCount = n;
            ResetStageResultLists();
            TankServices().SetupKNColumns();
        } else {
            module.limitKGDisplacementCount = static_cast<std::int16_t>(n);
            ResetLimitKGStages();
            TankServices().SetupLimitingKGColumns();
        }
        const double from = dialog.initialDisplacement, to = dialog.finalDisplacement;
        // Set outside the loop so that a count of 1 stores just the initial displacement and skips
        // the division by n - 1, which would be 0.
        list[1] = from;
        for (int i = 2; i <= n; ++i) {
            // The 1.0 forces floating-point division. From 1000 to 2000 with n = 5 the entries are
            // 1000, 1250, 1500, 1750 and 2000.
            list[i] = from + (i - 1.0) / (n - 1.0) * (to - from);
        }
    }
    RefreshAllStabilityTables();
    return confirmed ? 1 : 0;
}
