#include "document/setup_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/position_text.h" // ParsePositionText
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/expression_evaluator.h"
#include "foundation/scoped_value.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "foundation/value_parsing.h"
#include "foundation/value_text.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

namespace {

constexpr int kFieldTextList = 1791;
constexpr int kBoundDecimals = 4;
constexpr int kNotANumberMessage = 57; // "^0 is not a number."; ^0 the field's name
constexpr int kNotWholeMessage = 58;   // "^0 must be a whole number."
constexpr int kMoreThanZeroMessage = 101; // "^0 must be more than 0."

bool gRejecting = false;
bool gLeavingField = false;

double ToDisplay(TFieldKind kind, double value) {
    switch (kind) {
    case TFieldKind::kLength:
        return LengthToUnit(value, GetLengthUnit());
    case TFieldKind::kSpeed:
        return SpeedToUnit(value, GetSpeedUnit());
    case TFieldKind::kAngle:
        return AngleToUnit(value, GetAngleUnit());
    case TFieldKind::kFrequency:
        return FreqToUnit(value, GetFreqUnit());
    case TFieldKind::kDensity:
        return DensityToUnit(value, GetLengthUnit(), GetMassUnit());
    default:
        return value;
    }
}

std::string UnitName(const TFieldCheck& check) {
    switch (check.kind) {
    case TFieldKind::kLength:
        return LengthUnitName(GetLengthUnit());
    case TFieldKind::kSpeed:
        return SpeedUnitName(GetSpeedUnit());
    case TFieldKind::kAngle:
        return AngleUnitName(GetAngleUnit());
    case TFieldKind::kFrequency:
        return FreqUnitName(GetFreqUnit());
    case TFieldKind::kDensity:
        return DensityUnitName(GetLengthUnit(), GetMassUnit());
    default:
        return check.unitItem > 0 ? GetIndString(kFieldTextList, check.unitItem) : std::string();
    }
}

void SelectRefused(TDialogRef& ref, int id) {
    const TScopedValue<bool> rejecting(gRejecting, true);
    GetDialogItem(ref, id).SelectAll();
}

} // namespace

std::string FieldBoundText(double shown, bool lower) {
    const double scale = std::pow(10.0, kBoundDecimals);
    const double rounded =
        lower ? std::ceil(shown * scale - 1e-6) / scale : std::floor(shown * scale + 1e-6) / scale;
    return NumToStr(rounded, kBoundDecimals, true);
}

bool ReadFieldText(TFieldKind kind, const std::string& text, double* value) {
    int ok = 0;
    double v = 0.0;
    switch (kind) {
    case TFieldKind::kNumber:
        return ParseExchangeReal(text, value);
    case TFieldKind::kInteger: {
        long long whole = 0;
        if (!ParseExchangeInteger(text, INT32_MIN, INT32_MAX, &whole)) {
            return false;
        }
        *value = static_cast<double>(whole);
        return true;
    }
    case TFieldKind::kExpression:
        if (EvaluateExpression(text, &v) == 0) {
            return false;
        }
        ok = 1;
        break;
    case TFieldKind::kDensity:
        if (EvaluateExpression(text, &v) == 0) {
            return false;
        }
        v = DensityFromUnit(v, GetLengthUnit(), GetMassUnit());
        ok = 1;
        break;
    case TFieldKind::kLength:
        v = StringToLength(text, &ok);
        break;
    case TFieldKind::kSpeed:
        v = SpeedStr2Num(text, &ok);
        break;
    case TFieldKind::kAngle:
        v = AngleStr2Num(text, &ok);
        break;
    case TFieldKind::kFrequency:
        v = FreqStr2Num(text, &ok);
        break;
    }
    if (ok == 0 || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}

std::string FieldRangeText(const TFieldCheck& check) {
    return FieldRangeText(check, GetIndString(kFieldTextList, check.nameItem));
}

std::string FieldRangeText(const TFieldCheck& check, const std::string& name) {
    return RangeText(name, ToDisplay(check.kind, check.lo), ToDisplay(check.kind, check.hi),
                     UnitName(check));
}

std::string RangeText(const std::string& name, double lo, double hi, const std::string& unit) {
    return RangeText(name, FieldBoundText(lo, true), FieldBoundText(hi, false), unit);
}

std::string RangeText(const std::string& name, const std::string& lo, const std::string& hi,
                      const std::string& unit) {
    std::string text = GetIndString(kFieldTextList, kFieldRangeMessage);
    ParamSubstitute(&text, name, lo, hi, unit.empty() ? unit : " " + unit);
    return text;
}

void RejectField(TDialogRef& ref, int id) {
    SelectRefused(ref, id);
    WarningBeep();
}

bool RejectingField() {
    return gRejecting;
}

bool TSetupDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const int code = platform::HighWord(wParam);
    auto* control = reinterpret_cast<platform::Window*>(lParam);
    if (platform::IsEdit(control)) {
        if (code == platform::kEnChange) {
            FieldChanged(id);
            return true;
        }
        if (code == platform::kEnKillFocus) {
            // a field's check that moves the focus (its message, RejectField) does not
            // start another field's check; a field left for OK or Cancel is not checked
            // here: OK checks every field (one message), Cancel closes without one
            if (!RejectingField() && !gLeavingField && !FocusGoesToOkOrCancel()) {
                const TScopedValue<bool> leaving(gLeavingField, true);
                FieldLeft(id);
            }
            return true;
        }
        return false;
    }
    if (platform::IsListBox(control) || platform::IsComboBox(control)) {
        if (code == platform::kCbnSelChange) { // kLbnSelChange has the same code
            SelectionChanged(id);
            return true;
        }
        return false;
    }
    if (platform::IsButton(control) && code == platform::kBnClicked) {
        ButtonClicked(id);
        return true;
    }
    return false;
}

bool TSetupDialog::FocusGoesToOkOrCancel() {
    const platform::Window* next = platform::FocusWindow();
    return next != nullptr && next->Parent() == GetSafeHwnd() &&
           (next->Id() == platform::kIdOk || next->Id() == platform::kIdCancel);
}

void TSetupDialog::FieldLeft(int id) {
    const std::vector<int> ids = CheckedFields();
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        ReadField(id);
    }
}

bool TSetupDialog::CheckFields() {
    for (int id : CheckedFields()) {
        if (ItemEditable(id) && !ReadField(id)) {
            return false;
        }
    }
    return true;
}

void TSetupDialog::OnOK() {
    if (RejectingField() || gLeavingField) {
        return; // a key that reached OK while a field's message was up
    }
    bool passed = false;
    {
        // the focus moves of the checks are no field exits
        const TScopedValue<bool> leaving(gLeavingField, true);
        passed = CheckFields();
    }
    if (passed) {
        TDialog::OnOK();
    }
}

bool TSetupDialog::CheckField(const TFieldCheck& check, double* value) {
    const std::string refusal = CheckedFieldRefusal(
        check, ItemText(check.id), GetIndString(kFieldTextList, check.nameItem), value);
    if (!refusal.empty()) {
        RefuseWithMessage(check.id, refusal);
        return false;
    }
    return true;
}

std::string UnreadFieldText(const TFieldCheck& check, const std::string& text,
                            const std::string& name) {
    // a text that is no number, or a fraction in a whole-number field, has its own message;
    // another number this field cannot take (a length beyond any, a whole number beyond 32
    // bits) is out of its range; one inside it ("4 x") was no number of the field's kind
    double v = 0.0;
    const bool number = ReadFieldText(TFieldKind::kExpression, text, &v);
    const bool fraction = number && check.kind == TFieldKind::kInteger && v != std::floor(v);
    const bool outside =
        v < ToDisplay(check.kind, check.lo) || v > ToDisplay(check.kind, check.hi);
    if (number && !fraction && outside) {
        return FieldRangeText(check, name);
    }
    if (!fraction) {
        return NotANumberText(name);
    }
    return NotWholeText(name);
}

namespace {

// List 1791's message item with ^0 the field's name.
std::string NamedFieldText(int item, const std::string& name) {
    std::string message = GetIndString(kFieldTextList, item);
    ParamSubstitute(&message, name, "", "", "");
    return message;
}

} // namespace

std::string NotANumberText(const std::string& name) {
    return NamedFieldText(kNotANumberMessage, name);
}

std::string NotWholeText(const std::string& name) {
    return NamedFieldText(kNotWholeMessage, name);
}

std::string MoreThanZeroText(const std::string& name) {
    return NamedFieldText(kMoreThanZeroMessage, name);
}

std::string CheckedFieldRefusal(const TFieldCheck& check, const std::string& text,
                                const std::string& name, double* value) {
    double v = 0.0;
    if (!ReadFieldText(check.kind, text, &v)) {
        return UnreadFieldText(check, text, name);
    }
    if (v < check.lo || v > check.hi) {
        return FieldRangeText(check, name);
    }
    *value = v;
    return std::string();
}

void RefuseCellText(const std::string& message) {
    ShowMessageBox(message, kAlertOk, kAlertExclamation);
}

std::string TableLengthRefusal(const std::string& text, const std::string& name, double* value) {
    const TFieldCheck check{0, 0, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength};
    int ok = 0;
    const double v = ParsePositionText(text, &ok);
    if (ok == 0 || !std::isfinite(v)) {
        return UnreadFieldText(check, text, name);
    }
    if (std::fabs(v) > kMaxFieldLength) {
        return FieldRangeText(check, name);
    }
    *value = v;
    return std::string();
}

void TSetupDialog::RefuseUnreadField(const TFieldCheck& check) {
    RefuseWithMessage(check.id, UnreadFieldText(check, ItemText(check.id),
                                                GetIndString(kFieldTextList, check.nameItem)));
}

void TSetupDialog::RefuseNotANumber(int id, int nameItem) {
    RefuseNamed(id, nameItem, kNotANumberMessage);
}

void TSetupDialog::RefuseNamed(int id, int nameItem, int messageItem) {
    std::string message = GetIndString(kFieldTextList, messageItem);
    ParamSubstitute(&message, GetIndString(kFieldTextList, nameItem), "", "", "");
    RefuseWithMessage(id, message);
}

bool TSetupDialog::CheckField(const TFieldCheck& check, std::int16_t* value) {
    double v = 0.0;
    if (!CheckField(check, &v)) {
        return false;
    }
    *value = static_cast<std::int16_t>(v); // whole and within the check's 16-bit range
    return true;
}

void TSetupDialog::RefuseField(const TFieldCheck& check) {
    RefuseField(check, GetIndString(kFieldTextList, check.nameItem));
}

void TSetupDialog::RefuseField(const TFieldCheck& check, const std::string& name) {
    RefuseWithMessage(check.id, FieldRangeText(check, name));
}

void TSetupDialog::RefuseWithMessage(int id, const std::string& message) {
    const TScopedValue<bool> rejecting(gRejecting, true);
    ShowMessageBox(message, kAlertOk, kAlertExclamation);
    GetDialogItem(Ref(), id).SelectAll();
}

std::string TSetupDialog::ItemText(int id) {
    return GetDialogItem(Ref(), id).GetText();
}

bool TSetupDialog::ItemEditable(int id) {
    platform::Window* control = platform::DialogItem(GetSafeHwnd(), id);
    return control != nullptr && control->IsEnabled() && !platform::IsEditReadOnly(control);
}

void TSetupDialog::EnableItem(int id, bool enable) {
    GetDialogItem(Ref(), id).Enable(enable);
}

void TSetupDialog::SetItemReadOnly(int id, bool readOnly) {
    platform::SetEditReadOnly(platform::DialogItem(GetSafeHwnd(), id), readOnly);
}

void TSetupDialog::SelectField(int id) {
    GetDialogItem(Ref(), id).SelectAll();
}
