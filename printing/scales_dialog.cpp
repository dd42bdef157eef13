// The Customize Scales dialog.
#include "printing/scales_dialog.h"

#include <cctype>
#include <cmath>

#include "foundation/alerts.h"
#include "foundation/number_text.h"
#include "foundation/utilities.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"
#include "platform/list_control.h"
#include "printing/scale_list.h"

namespace {

constexpr int kTemplate = 3100;
constexpr int kScaleListBox = 3104;
constexpr int kNumberField = 3106;
constexpr int kNameField = 3108;
constexpr int kAddButton = 3109;
constexpr int kDeleteButton = 3110;

constexpr int kExportMessages = 3900;
constexpr int kScaleMakesNoSense = 3;

const char* const kNameMissing = "Please enter a name for the new scale";
const char* const kRatioInvalid = "The scale ratio is invalid";

// An optional sign, digits with at most one decimal point or comma, an optional exponent;
// blanks around.
bool IsPlainNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ') + 1;
    if (i == std::string::npos) {
        return false;
    }
    if (text[i] == '+' || text[i] == '-') {
        ++i;
    }
    int digits = 0;
    bool separator = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            ++digits;
        } else if ((c == '.' || c == ',') && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t first = i;
        while (i < end && std::isdigit(static_cast<unsigned char>(text[i])) != 0) {
            ++i;
        }
        if (i == first) {
            return false;
        }
    }
    return i == end;
}

// n of an entry of ratio r: 1 / r with three decimals.
std::string EntryNumberText(float ratio) {
    return RealToText(1.0 / static_cast<double>(ratio), 3, 1);
}

} // namespace

bool FocusGoesToOkOrCancel(platform::Window* dialog) {
    const platform::Window* next = platform::FocusWindow();
    return next != nullptr && next->Parent() == dialog &&
           (next->Id() == platform::kIdOk || next->Id() == platform::kIdCancel);
}

bool ScaleRatioFromText(const std::string& text, float* ratio) {
    if (!IsPlainNumber(text)) {
        return false;
    }
    const float n = static_cast<float>(TextToReal(text));
    if (!(n > 0.0f)) {
        return false;
    }
    const float r = 1.0f / n;
    if (!std::isfinite(r) || !(r > 0.0f)) {
        return false;
    }
    *ratio = r;
    return true;
}

TScalesDialog::TScalesDialog(platform::Window* parentWindow) : TDialog(kTemplate, parentWindow) {}

void TScalesDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kScaleListBox, &scaleList);
    ExchangeControl(dx, kAddButton, &addButton);
    ExchangeControl(dx, kDeleteButton, &deleteButton);
    ExchangeText(dx, kNumberField, &numberText);
    ExchangeText(dx, kNameField, &nameText);
}

bool TScalesDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    const TScaleList& scales = GetScaleList();
    scales.FillListBox(&scaleList);
    if (scales.GetCurrentIndex() >= 0) {
        scaleList.SelectItem(scales.GetCurrentIndex() + 1);
    }
    OnScaleSelChange();
    WriteTexts();
    return true;
}

bool TScalesDialog::OnCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    const int id = platform::LowWord(wParam);
    const int code = platform::HighWord(wParam);
    if (id == kScaleListBox && code == platform::kLbnSelChange) {
        OnScaleSelChange();
        return true;
    }
    if (id == kNumberField && code == platform::kEnKillFocus) {
        // OK checks the field itself; Cancel leaves without a check
        if (!ending && !FocusGoesToOkOrCancel(GetSafeHwnd())) {
            OnNumberKillFocus();
        }
        return true;
    }
    if (id == kAddButton && code == platform::kBnClicked) {
        OnAdd();
        return true;
    }
    if (id == kDeleteButton && code == platform::kBnClicked) {
        OnDelete();
        return true;
    }
    return TDialog::OnCommand(wParam, lParam);
}

void TScalesDialog::WriteTexts() {
    UpdateData(false);
    writtenNumber = numberText;
}

void TScalesDialog::RefillList() {
    TScaleList& scales = GetScaleList();
    scaleList.RemoveAllItems();
    scales.FillListBox(&scaleList);
    if (scales.GetCurrentIndex() >= 0) {
        scaleList.SelectItem(scales.GetCurrentIndex() + 1);
    }
    scaleList.Invalidate(true);
}

void TScalesDialog::OnScaleSelChange() {
    TScaleList& scales = GetScaleList();
    const int p = scaleList.CurrentItem();
    if (p > 0) {
        scales.SetCurrentIndex(p - 1);
        nameText = scales.GetScaleName(p - 1);
        numberText = EntryNumberText(scales.GetScaleRatio(p - 1));
        WriteTexts();
    } else if (scales.GetCurrentIndex() == -1 && scales.GetCurrentRatio() != 0.0f) {
        numberText = RealToText(1.0 / static_cast<double>(scales.GetCurrentRatio()));
        nameText = "1:" + numberText;
        WriteTexts();
    }
}

bool TScalesDialog::OnNumberKillFocus() {
    if (!UpdateData(true)) {
        return false;
    }
    float ratio = 0.0f;
    const bool usable = ScaleRatioFromText(numberText, &ratio);
    if (usable) {
        GetScaleList().SetCustomRatio(ratio);
    } else {
        ErrorAlertFromList(0, kExportMessages, kScaleMakesNoSense);
    }
    const std::string typed = writtenNumber;
    UpdateData(false);
    writtenNumber = usable ? numberText : typed;
    return usable;
}

void TScalesDialog::OnAdd() {
    if (!UpdateData(true)) {
        return;
    }
    if (nameText.empty()) {
        ShowMessageBox(kNameMissing, kAlertOk, kAlertExclamation);
        return;
    }
    float ratio = 0.0f;
    if (!ScaleRatioFromText(numberText, &ratio)) {
        ShowMessageBox(kRatioInvalid, kAlertOk, kAlertExclamation);
        return;
    }
    GetScaleList().SetScale(nameText, ratio);
    writtenNumber = numberText;
    RefillList();
}

void TScalesDialog::OnDelete() {
    if (!UpdateData(true)) {
        return;
    }
    TScaleList& scales = GetScaleList();
    if (!scales.DeleteScale(nameText)) {
        return;
    }
    const int i = scales.GetCurrentIndex();
    nameText = scales.GetScaleName(i);
    numberText = EntryNumberText(scales.GetScaleRatio(i));
    RefillList();
    WriteTexts();
}

void TScalesDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    if (numberText != writtenNumber && !OnNumberKillFocus()) {
        GetDialogItem(Ref(), kNumberField).SelectAll();
        return;
    }
    ending = true;
    TDialog::OnOK();
    GetScaleList().Commit();
}

void TScalesDialog::OnCancel() {
    ending = true;
    GetScaleList().Revert();
    TDialog::OnCancel();
}

std::string TScalesDialog::GetSelectedScaleName() const {
    return GetScaleList().GetScaleName(scaleList.CurrentItem() - 1);
}

float TScalesDialog::GetSelectedScaleRatio() const {
    return GetScaleList().GetScaleRatio(scaleList.CurrentItem() - 1);
}

bool RunScalesDialog() {
    TScalesDialog dialog;
    return dialog.DoModal() == platform::kIdOk;
}
