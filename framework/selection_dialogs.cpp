// The selection dialogs.
#include "framework/selection_dialogs.h"

#include "foundation/string_list.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

// Runs modal pick-one dialogs whose answer goes back through a pointer the caller owns, which must
// stay valid while the dialog is open. The general dialog sets the result to 0, lets its subclass
// supply and fill the list, and stores the chosen position on OK. The choice list copies its
// entries from a source and, after closing, tells that source which position was taken. The dual
// option dialog instead turns one number into two opposite buttons and back.
TGeneralSelectionDialog::TGeneralSelectionDialog(std::int32_t* resultOut,
                                                 const std::string& titleText,
                                                 std::int32_t modeCode)
    : TDialog(745, nullptr), title(titleText), result(resultOut), mode(modeCode) {
    *result = 0;
}

bool TGeneralSelectionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetDialogTitle(Ref(), title);
    if (mode == 1) {
        okButton.SetText(GetIndString(282, 17));
    }
    TDialogItemHandle& label = GetDialogItem(Ref(), 747);
    label.SetText(title);
    label.Show(false);
    FillList();
    TListBoxItem& list = GetListItem();
    // The list has to be filled by now, or there would be nothing to count or select. An item that
    // FillList already made current is kept.
    if (list.CurrentItem() == 0 && list.ItemCount() > 0) {
        list.SelectItem(1);
    }
    list.Show(true);
    UpdateDialogData(Ref(), false);
    return true;
}

void TGeneralSelectionDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, GetListId(), &GetListItem());
}

void TGeneralSelectionDialog::OnOK() {
    *result = GetListItem().CurrentItem();
    // With nothing current the result is 0 and the dialog stays open.
    if (*result != 0) {
        EndDialog(platform::kIdOk);
    }
}

bool TGeneralSelectionDialog::OnCommand(std::uintptr_t wParam, std::intptr_t) {
    if (platform::LowWord(wParam) == GetListId() &&
        platform::HighWord(wParam) == platform::kLbnDoubleClick) {
        // The call is virtual, so a double click in the choice list passes through its separator
        // check too.
        OnOK();
        return true;
    }
    return false;
}

TChoiceListDialog::TChoiceListDialog(TListSource* listSource, std::int32_t* resultOut,
                                     const std::string& titleText)
    : TListSelectionDialog(resultOut, titleText, 0), source(listSource) {}

void TChoiceListDialog::FillList() {
    const int count = source->ItemCount();
    for (int i = 1; i <= count; ++i) {
        TListSourceItem item;
        if (source->GetItem(i, &item)) {
            if (item.separator != 0) {
                AppendSeparator();
            } else {
                Append(item.text);
            }
        }
    }
}

void TChoiceListDialog::OnOK() {
    const int p = GetListItem().CurrentItem();
    if (p <= 0) {
        // The result still holds the 0 set by the constructor, as nothing has been stored yet.
        EndDialog(platform::kIdCancel);
        return;
    }
    const std::string text = GetListItem().ItemText(p);
    // The check goes by text, so an ordinary entry reading "-" is refused as well.
    if (text.empty() || text == "-") {
        return;
    }
    // The base stores the position and ends the dialog before the source hears of it; p was read
    // earlier, so the list is not needed again.
    TGeneralSelectionDialog::OnOK();
    source->Choose(p);
}

TDualOptionDialog::TDualOptionDialog(const std::string& captionText, std::int32_t* resultOut)
    : TDialog(296, nullptr), caption(captionText), result(resultOut) {}

bool TDualOptionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    SetDialogTitle(Ref(), caption);
    // A result of 0 gives Ignore 0 and Include 1; a non-zero one gives the reverse.
    ignoreButton.SetValueRaw(*result != 0 ? 1 : 0);
    includeButton.SetValueRaw(*result == 0 ? 1 : 0);
    UpdateDialogData(Ref(), false);
    return true;
}

void TDualOptionDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, 300, &ignoreButton);
    ExchangeControl(dx, 301, &includeButton);
}

void TDualOptionDialog::OnOK() {
    // The controls are read back first, since the button item is what the next line stores.
    UpdateDialogData(Ref(), true);
    *result = ignoreButton.GetValue();
    EndDialog(platform::kIdOk);
}
