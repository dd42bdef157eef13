// The Customize Scales dialog.
#include "printing/scales_dialog.h"

#include <cmath>
#include <limits>

#include "document/setup_dialog.h" // CheckFieldText
#include "foundation/alerts.h"
#include "foundation/number_text.h"
#include "foundation/scoped_value.h"
#include "foundation/string_list.h"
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

constexpr int kFieldTexts = 1791; // the set-up dialogs' field messages and names
constexpr int kNameScale = 110;   // "Scale 1:n"

const char* const kNameMissing = "Please enter a name for the new scale";

// n of an entry of ratio r: 1 / r with three decimals.
std::string EntryNumberText(float ratio) {
    // The float nearest 1/3 inverts to about 2.9999999; three decimals round that back to 3.
    return RealToText(1.0 / static_cast<double>(ratio), 3, 1);
}

} // namespace

std::string ScaleRefusal(const std::string& text, float* ratio) {
    const std::string name = GetIndString(kFieldTexts, kNameScale);
    // The range admits every finite number, so zero and negative input gets the more-than-zero
    // message below instead of a range message.
    const TFieldCheck check = {kNumberField, kNameScale, TFieldKind::kNumber,
                               -std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::max()};
    double n = 0.0;
    if (const TRefusal refusal = CheckFieldText(check, text, name, &n)) {
        return *refusal;
    }
    const float r = 1.0f / static_cast<float>(n);
    // Written as negations so that NaN is refused as well. An n of 1e-39 is above 0, but its
    // reciprocal is too large for a float and is refused; 50 gives 0.02. The caller's ratio is
    // written only on success.
    if (!(n > 0.0) || !std::isfinite(r) || !(r > 0.0f)) {
        return MoreThanZeroText(name);
    }
    *ratio = r;
    return std::string();
}

bool ScaleRatioFromText(const std::string& text, float* ratio) {
    return ScaleRefusal(text, ratio).empty();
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
        // List control items count from 1 with 0 for no selection, scale indices from 0 with -1
        // for custom, so adding or subtracting 1 converts every case.
        scaleList.SelectItem(scales.GetCurrentIndex() + 1);
    }
    OnScaleSelChange();
    // Needed when the call above wrote nothing, which happens with no selection and a custom ratio
    // of 0; it also gives writtenNumber its first value.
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
        // OK and Add check the field themselves; Cancel leaves without a check
        const platform::Window* next = platform::FocusWindow();
        // The parent is compared too, since a control in another window could carry the same id.
        const bool toAdd = next != nullptr && next->Parent() == GetSafeHwnd() &&
                           next->Id() == kAddButton;
        // The ending flag is also set while a refusal is on show, which keeps this check from
        // starting again under its own message.
        if (!ending && !toAdd && !FocusClickedOntoOkOrCancel(GetSafeHwnd())) {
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
    // OnOK compares against this copy to tell a typed number from one the dialog put there itself.
    writtenNumber = numberText;
}

void TScalesDialog::RefillList() {
    TScaleList& scales = GetScaleList();
    // FillListBox only appends, so without this the names would appear twice.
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
        // Takes effect on the shared list at once, not at OK, so Cancel does not bring back the
        // earlier choice.
        scales.SetCurrentIndex(p - 1);
        nameText = scales.GetScaleName(p - 1);
        numberText = EntryNumberText(scales.GetScaleRatio(p - 1));
        WriteTexts();
    } else if (scales.GetCurrentIndex() == -1 && scales.GetCurrentRatio() != 0.0f) {
        // Reached with a custom scale and nothing selected; the test for 0 above guards this
        // division. The name is made up from the number, as the custom ratio has no entry.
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
    const std::string refusal = ScaleRefusal(numberText, &ratio);
    const bool usable = refusal.empty();
    if (usable) {
        // Leaving the field with a usable number makes it the custom scale, with current index -1,
        // even if an entry was current before.
        GetScaleList().SetCustomRatio(ratio);
    }
    const std::string typed = writtenNumber;
    UpdateData(false);
    // After a refusal the old text is kept here. If "25" was written and "abc" typed, the two
    // still differ, so OK checks the field again.
    writtenNumber = usable ? numberText : typed;
    if (!usable) {
        RefuseNumber(refusal);
    }
    return usable;
}

void TScalesDialog::RefuseNumber(const std::string& message) {
    // the focus the message takes and gives back is no leaving of the field
    const TScopedValue<bool> refusing(ending, true);
    ShowRefusal(Ref(), kNumberField, message);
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
    const std::string refusal = ScaleRefusal(numberText, &ratio);
    if (!refusal.empty()) {
        RefuseNumber(refusal);
        return;
    }
    // A name already in the list gets the new ratio instead of a second entry: "1:50" with the
    // number 20 changes that entry to 0.05. Only the working list changes until OK.
    GetScaleList().SetScale(nameText, ratio);
    // Marks the number as dealt with; otherwise OK would check it again and replace the entry just
    // made current with a custom scale.
    writtenNumber = numberText;
    RefillList();
}

void TScalesDialog::OnDelete() {
    if (!UpdateData(true)) {
        return;
    }
    TScaleList& scales = GetScaleList();
    // Goes by the name field, not the list selection; an unknown name does nothing.
    if (!scales.DeleteScale(nameText)) {
        return;
    }
    const int i = scales.GetCurrentIndex();
    // Shows the scale current after the deletion; for a custom one the name becomes "None".
    nameText = scales.GetScaleName(i);
    numberText = EntryNumberText(scales.GetScaleRatio(i));
    RefillList();
    WriteTexts();
}

void TScalesDialog::OnOK() {
    if (!UpdateData(true)) {
        return;
    }
    // An unchanged number skips the check, because a passed check would turn a selected entry into
    // a custom scale.
    if (numberText != writtenNumber && !OnNumberKillFocus()) {
        return;
    }
    // Set before closing, so that the number field losing focus on the way out starts no further
    // check.
    ending = true;
    TDialog::OnOK();
    // Commits to the saved list in memory; the registry is written by TScaleList::Save.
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
