// The class library's dialog data exchange.
#include "framework/data_exchange.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "framework/base_dialog.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

namespace {

// Moves values between a dialog's controls and program variables, in the direction chosen when the
// TDataExchange is made, and checks them on the way back. An exchange function first asks the
// TDataExchange for its control, which is remembered as the last one. A validator acts on that
// control, so it has to follow the exchange of its own value directly. After the first failure no
// more controls are handed out and the validators return at once, so later variables keep their
// values.
const int kMessageList = 1790;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

// Accepts blanks, one optional sign, digits and blanks again, and nothing else; value is written
// only on success. The early stop computes max + 1, so max must lie below the largest long long.
bool ParseExchangeInteger(const std::string& text, long long min, long long max,
                          long long* value) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    const std::size_t digitsStart = i;
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        v = v * 10 + (text[i] - '0');
        // One above max is let through because the sign is applied later. For 16 bits, "-32768"
        // reaches 32768 here and passes once negated, while "32768" is turned down by the range
        // check below and "40000" already here.
        if (v > max + 1LL) { // beyond every 32-bit bound: stop before overflowing
            return false;
        }
        ++i;
    }
    // Catches empty text, blanks alone and a sign without digits.
    if (i == digitsStart) {
        return false;
    }
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    if (i != text.size()) {
        return false;
    }
    v = negative ? -v : v;
    if (v < min || v > max) {
        return false;
    }
    *value = v;
    return true;
}

bool ParseExchangeReal(const std::string& text, double* value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    // strtod skips leading blanks itself and leaves end at the start when it finds no number. Only
    // trailing blanks have to be skipped here.
    if (end == begin) {
        return false;
    }
    while (*end != '\0' && IsSpace(*end)) {
        ++end;
    }
    // strtod also reads "inf" and "nan" and turns "1e999" into infinity; the finite test refuses
    // all three.
    if (*end != '\0' || !std::isfinite(v)) {
        return false;
    }
    *value = v;
    return true;
}

namespace {

std::string RealText(double value) {
    char buffer[64];
    // Fifteen significant digits show 0.1 as "0.1", where seventeen would give
    // 0.10000000000000001. The longest result, with sign, point and exponent, is far shorter than
    // the buffer.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

void ReplaceFirst(std::string* text, const std::string& marker, const std::string& value) {
    const std::size_t at = text->find(marker);
    if (at != std::string::npos) {
        text->replace(at, marker.size(), value);
    }
}

template <typename Int> void ExchangeInteger(TDataExchange* dx, int id, Int* value) {
    platform::Window* control = dx->PrepareEditControl(id);
    if (control == nullptr) {
        return;
    }
    if (!dx->IsSaving()) {
        control->SetText(std::to_string(*value));
        return;
    }
    long long parsed = 0;
    // The limits of Int are the bounds, so the cast below cannot lose digits: a 16-bit variable
    // refuses "40000" instead of wrapping. Parsing into a local keeps the variable unchanged on
    // failure.
    if (!ParseExchangeInteger(control->Text(), std::numeric_limits<Int>::min(),
                      std::numeric_limits<Int>::max(), &parsed)) {
        dx->FailWith(kDxEnterInteger);
        return;
    }
    *value = static_cast<Int>(parsed);
}

} // namespace

TDataExchange::TDataExchange(TBaseDialog* owner, bool save)
    : dialog(owner), saveAndValidate(save) {}

platform::Window* TDataExchange::PrepareControl(int id) {
    // Returning before lastControl changes keeps it on the control that failed.
    if (failed) {
        return nullptr;
    }
    lastControl = dialog->GetDlgItem(id);
    lastIsEdit = false;
    return lastControl;
}

platform::Window* TDataExchange::PrepareEditControl(int id) {
    platform::Window* control = PrepareControl(id);
    lastIsEdit = control != nullptr;
    return control;
}

void TDataExchange::Fail() {
    // Set before the window test, so the pass counts as failed even when there is no control to
    // put the focus on.
    failed = true;
    if (!platform::IsWindow(lastControl)) {
        return;
    }
    lastControl->SetFocus();
    if (lastIsEdit) {
        // The range 0 to -1 selects the whole text, so typing replaces the bad entry.
        platform::SelectEditText(lastControl, 0, -1);
    }
}

void TDataExchange::FailWith(int item, const std::string& p1, const std::string& p2) {
    std::string text = GetIndString(kMessageList, item);
    ReplaceFirst(&text, "%1", p1);
    ReplaceFirst(&text, "%2", p2);
    // The message comes before Fail, so the focus is moved to the control only after the box has
    // closed.
    ShowMessageBox(text, kAlertOk, kAlertExclamation);
    Fail();
}

void ExchangeText(TDataExchange* dx, int id, std::string* value) {
    platform::Window* control = dx->PrepareEditControl(id);
    if (control == nullptr) {
        return;
    }
    if (dx->IsSaving()) {
        *value = control->Text();
    } else {
        control->SetText(*value);
    }
}

void ExchangeText(TDataExchange* dx, int id, std::int16_t* value) {
    ExchangeInteger(dx, id, value);
}

void ExchangeText(TDataExchange* dx, int id, std::int32_t* value) {
    ExchangeInteger(dx, id, value);
}

void ExchangeText(TDataExchange* dx, int id, double* value) {
    platform::Window* control = dx->PrepareEditControl(id);
    if (control == nullptr) {
        return;
    }
    if (!dx->IsSaving()) {
        control->SetText(RealText(*value));
        return;
    }
    // ParseExchangeReal writes to value only on success, so no local copy is needed.
    if (!ParseExchangeReal(control->Text(), value)) {
        dx->FailWith(kDxEnterNumber);
    }
}

void ExchangeComboString(TDataExchange* dx, int id, std::string* value) {
    platform::Window* combo = dx->PrepareControl(id);
    if (combo == nullptr) {
        return;
    }
    if (dx->IsSaving()) {
        *value = combo->Text();
        return;
    }
    // Starting at -1 searches from the first item.
    const int found = platform::FindItemPrefix(combo, -1, *value);
    if (found >= 0) {
        platform::SetCurrentItem(combo, found);
    } else if (platform::ComboKind(combo) != platform::kCbsDropDownList) {
        combo->SetText(*value);
    }
}

void ExchangeCheck(TDataExchange* dx, int id, int* value) {
    platform::Window* control = dx->PrepareControl(id);
    if (control == nullptr) {
        return;
    }
    if (dx->IsSaving()) {
        *value = platform::CheckStateOf(control);
    } else {
        platform::SetCheckState(control, *value);
    }
}

// The id must be that of the group's first button. The group runs through the parent's children
// from there up to the next control with the group style, and the value is the 0-based index among
// its radio buttons, or -1 when none is checked.
void ExchangeRadio(TDataExchange* dx, int id, int* value) {
    platform::Window* first = dx->PrepareControl(id);
    if (first == nullptr || first->Parent() == nullptr) {
        return;
    }
    if (dx->IsSaving()) {
        *value = -1;
    }
    bool inGroup = false;
    int index = 0;
    for (platform::Window* w : first->Parent()->Children()) {
        // Tested before the group style, because the first button usually carries that style
        // itself and would otherwise end the group at once.
        if (w == first) {
            inGroup = true;
        } else if (inGroup && (w->Style() & platform::kWsGroup)) {
            break;
        }
        const int type = platform::ButtonType(w);
        if (!inGroup ||
            (type != platform::kBsRadioButton && type != platform::kBsAutoRadioButton)) {
            // Other controls inside the group are passed over without being counted: with a
            // button, a label and two more buttons, the last button has index 2.
            continue;
        }
        if (dx->IsSaving()) {
            if (platform::CheckStateOf(w) == platform::kChecked) {
                *value = index;
            }
        } else {
            // Each button is set explicitly, so a value of -1 clears the whole group.
            platform::SetCheckState(w, index == *value ? platform::kChecked : platform::kUnchecked);
        }
        ++index;
    }
}

void ValidateMaxChars(TDataExchange* dx, const std::string& value, int maxChars) {
    if (dx->Failed()) {
        return;
    }
    // When loading, the limit is put on the edit control itself and the value is not checked. When
    // saving, the length is counted in bytes of the string.
    if (!dx->IsSaving()) {
        platform::LimitEditText(dx->LastControl(), maxChars);
        return;
    }
    if (static_cast<int>(value.size()) > maxChars) {
        dx->FailWith(kDxNoMoreCharacters, std::to_string(maxChars));
    }
}

void ValidateIntRange(TDataExchange* dx, std::int32_t value, std::int32_t min, std::int32_t max) {
    // Ranges are checked only when saving; a value outside them is still shown when the dialog is
    // filled.
    if (dx->Failed() || !dx->IsSaving()) {
        return;
    }
    if (value < min || value > max) {
        dx->FailWith(kDxIntegerBetween, std::to_string(min), std::to_string(max));
    }
}

void ValidateRealRange(TDataExchange* dx, double value, double min, double max) {
    if (dx->Failed() || !dx->IsSaving()) {
        return;
    }
    // Written as a negated test so that NaN fails too: its comparisons are all false, and value <
    // min || value > max would let it pass.
    if (!(value >= min && value <= max)) {
        dx->FailWith(kDxNumberBetween, RealText(min), RealText(max));
    }
}
