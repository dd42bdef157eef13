#include "document/setup_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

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
#include "platform/keys.h"
#include "platform/list_control.h"

namespace {

constexpr int kFieldTextList = 1791;
constexpr int kBoundDecimals = 4;
constexpr int kNotANumberMessage = 57; // "^0 is not a number."; ^0 the field's name
constexpr int kNotWholeMessage = 58;   // "^0 must be a whole number."
constexpr int kMoreThanZeroMessage = 101; // "^0 must be more than 0."
constexpr int kTrailingTextMessage = 102; // "^0 is not a number: '^1'."
constexpr int kUnknownUnitMessage = 103;  // "^0: '^1' is not a unit of ^2."
constexpr int kFirstQuantityName = 104;   // "length", "speed", "angle", "frequency", ...
constexpr int kEmptyMessage = 111;        // "^0 is empty."

bool gChecking = false; // FieldCheckUnderWay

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
    case TFieldKind::kTime:
        return TimeUnitName(GetTimeUnit());
    default:
        return check.unitItem > 0 ? GetIndString(kFieldTextList, check.unitItem) : std::string();
    }
}

} // namespace

std::string FieldBoundText(double shown, bool lower) {
    const double scale = std::pow(10.0, kBoundDecimals);
    const double rounded =
        lower ? std::ceil(shown * scale - 1e-6) / scale : std::floor(shown * scale + 1e-6) / scale;
    return NumToStr(rounded, kBoundDecimals, true);
}

namespace {

// List 1791's item with its markers ^0.. filled in one pass, so that a typed text holding a
// marker ("2^2x") is quoted as typed.
std::string FilledText(int item, std::initializer_list<std::string> params) {
    const std::string pattern = GetIndString(kFieldTextList, item);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t k = i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '0')
                                                     : params.size();
        if (pattern[i] == '^' && k < params.size()) {
            text += *(params.begin() + k);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

TTypedQuantity QuantityOf(TFieldKind kind) {
    switch (kind) {
    case TFieldKind::kLength:
        return TTypedQuantity::kLength;
    case TFieldKind::kSpeed:
        return TTypedQuantity::kSpeed;
    case TFieldKind::kAngle:
        return TTypedQuantity::kAngle;
    case TFieldKind::kFrequency:
        return TTypedQuantity::kFrequency;
    case TFieldKind::kTime:
        return TTypedQuantity::kTime;
    case TFieldKind::kDensity:
        return TTypedQuantity::kDensity;
    default:
        return TTypedQuantity::kPlain;
    }
}

namespace {

// A bound of a checked field as its range message shows it: in the display unit, to the
// nearest of four decimals (a full turn is 6.2832 rad, 360 deg).
double ShownBound(const TFieldCheck& check, double bound) {
    const double scale = std::pow(10.0, kBoundDecimals);
    return std::round(ToDisplay(check.kind, bound) * scale) / scale;
}

// The bounds as the message writes them are accepted when typed: a value between the shown
// bounds is taken within the range (it differs from the bound by less than the last shown
// decimal). False when it lies outside, or is no number.
bool WithinShownRange(const TFieldCheck& check, double* value) {
    if (!(*value >= check.lo && *value <= check.hi)) {
        const double shown = ToDisplay(check.kind, *value);
        const double fuzz = 1e-12 * std::max(1.0, std::fabs(shown));
        if (!(shown >= ShownBound(check, check.lo) - fuzz &&
              shown <= ShownBound(check, check.hi) + fuzz)) {
            return false;
        }
    }
    *value = std::clamp(*value, check.lo, check.hi);
    return true;
}

} // namespace

bool ReadFieldText(TFieldKind kind, const std::string& text, double* value) {
    const TTypedValue typed = ReadTypedValue(text, QuantityOf(kind));
    if (typed.reading != TTypedReading::kRead ||
        (kind == TFieldKind::kInteger && typed.value != std::floor(typed.value))) {
        return false;
    }
    *value = typed.value;
    return true;
}

std::string FieldRangeText(const TFieldCheck& check) {
    return FieldRangeText(check, FieldName(check.nameItem));
}

std::string FieldRangeText(const TFieldCheck& check, const std::string& name) {
    return RangeText(name, NumToStr(ShownBound(check, check.lo), kBoundDecimals, true),
                     NumToStr(ShownBound(check, check.hi), kBoundDecimals, true), UnitName(check));
}

std::string RangeText(const std::string& name, double lo, double hi, const std::string& unit) {
    return RangeText(name, FieldBoundText(lo, true), FieldBoundText(hi, false), unit);
}

std::string RangeText(const std::string& name, const std::string& lo, const std::string& hi,
                      const std::string& unit) {
    return FilledText(kFieldRangeMessage, {name, lo, hi, unit.empty() ? unit : " " + unit});
}

void ShowRefusal(const std::string& message) {
    const TScopedValue<bool> checking(gChecking, true);
    ShowMessageBox(message, kAlertOk, kAlertExclamation);
}

void ShowRefusal(TDialogRef& ref, int id, const std::string& message) {
    const TScopedValue<bool> checking(gChecking, true);
    if (message.empty()) {
        GetDialogItem(ref, id).SelectAll();
        WarningBeep();
        return;
    }
    ShowMessageBox(message, kAlertOk, kAlertExclamation);
    GetDialogItem(ref, id).SelectAll();
}

bool FieldCheckUnderWay() {
    return gChecking;
}

std::string FieldName(int nameItem) {
    return GetIndString(kFieldTextList, nameItem);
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
            // a field's check that moves the focus (its refusal shown) does not
            // start another field's check; a field clicked away from onto OK or Cancel is
            // not checked here: OK checks every field (one message), Cancel closes without
            // one; Tab onto them checks it as onto any other control
            if (!gChecking && !FocusClickedOntoOkOrCancel(GetSafeHwnd())) {
                const TScopedValue<bool> checking(gChecking, true);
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

bool FocusClickedOntoOkOrCancel(const platform::Window* dialog) {
    const platform::Window* next = platform::FocusWindow();
    return next != nullptr && next->Parent() == dialog &&
           (next->Id() == platform::kIdOk || next->Id() == platform::kIdCancel) &&
           !platform::IsKeyDown(platform::kKeyTab);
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
    if (gChecking) {
        return; // a key that reached OK while a field's message was up
    }
    bool passed = false;
    {
        // the focus moves of the checks are no field exits
        const TScopedValue<bool> checking(gChecking, true);
        passed = CheckFields();
    }
    if (passed) {
        TDialog::OnOK();
    }
}

bool TSetupDialog::CheckField(const TFieldCheck& check, double* value) {
    if (const TRefusal refusal =
            CheckFieldText(check, ItemText(check.id), FieldName(check.nameItem), value)) {
        ShowRefusal(Ref(), check.id, *refusal);
        return false;
    }
    return true;
}

std::string UnreadFieldText(const TFieldCheck& check, const std::string& text,
                            const std::string& name) {
    double value = 0.0;
    // a text the field's own reading refused that reads as a number here (a reference the
    // field does not know) is no number of the field's
    return CheckFieldText(check, text, name, &value).value_or(NotANumberText(name));
}

std::string UnreadFieldText(const TFieldCheck& check, const std::string& text) {
    return UnreadFieldText(check, text, FieldName(check.nameItem));
}

std::string NotANumberText(const std::string& name) {
    return FilledText(kNotANumberMessage, {name});
}

std::string NotWholeText(const std::string& name) {
    return FilledText(kNotWholeMessage, {name});
}

std::string MoreThanZeroText(const std::string& name) {
    return FilledText(kMoreThanZeroMessage, {name});
}

TRefusal CheckFieldText(const TFieldCheck& check, const std::string& text, const std::string& name,
                        double* value) {
    const std::string ownUnit =
        check.unitItem > 0 ? GetIndString(kFieldTextList, check.unitItem) : std::string();
    const TTypedValue typed = ReadTypedValue(text, QuantityOf(check.kind), ownUnit);
    switch (typed.reading) {
    case TTypedReading::kEmpty:
        return FilledText(kEmptyMessage, {name});
    case TTypedReading::kNotANumber:
        return NotANumberText(name);
    case TTypedReading::kTrailingText:
        return FilledText(kTrailingTextMessage, {name, text});
    case TTypedReading::kUnknownUnit: {
        const int quantity = static_cast<int>(QuantityOf(check.kind)) -
                             static_cast<int>(TTypedQuantity::kLength);
        return FilledText(kUnknownUnitMessage,
                          {name, typed.unit,
                           GetIndString(kFieldTextList, kFirstQuantityName + quantity)});
    }
    case TTypedReading::kRead:
        break;
    }
    if (check.kind == TFieldKind::kInteger && typed.value != std::floor(typed.value)) {
        return NotWholeText(name);
    }
    double v = typed.value;
    if (!WithinShownRange(check, &v)) {
        return FieldRangeText(check, name);
    }
    *value = v;
    return std::nullopt;
}

TRefusal CheckTableLength(const std::string& text, const std::string& name, double* value) {
    const TFieldCheck check{0, 0, TFieldKind::kLength, -kMaxFieldLength, kMaxFieldLength};
    int ok = 0;
    const double v = ParsePositionText(text, &ok);
    if (ok == 0 || !std::isfinite(v)) {
        return UnreadFieldText(check, text, name);
    }
    double within = v;
    if (!WithinShownRange(check, &within)) {
        return FieldRangeText(check, name);
    }
    *value = within;
    return std::nullopt;
}

bool TSetupDialog::CheckField(const TFieldCheck& check, std::int16_t* value) {
    double v = 0.0;
    if (!CheckField(check, &v)) {
        return false;
    }
    *value = static_cast<std::int16_t>(v); // whole and within the check's 16-bit range
    return true;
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
