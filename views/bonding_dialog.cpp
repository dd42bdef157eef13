/*
 * Shows the Bonding dialog and two alerts about control nets; the dialog lives on the stack of
 * RunBondingDialog, which turns its modal result into 1 or 0.
 */
#include "views/bonding_dialog.h"

#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "framework/data_exchange.h"
#include "platform/dialog.h"

namespace {

constexpr int kPictureId = 5053;
constexpr int kBondingGlyph = 11;
constexpr int kEditMessageList = 131;
constexpr int kLockedSurfaceList = 139;
constexpr int kLockedSurfaceItem = 1;

} // namespace

TBondingDialog::TBondingDialog(platform::Window* parentWindow) : TDialog(5049, parentWindow) {
    // The window class of the picture control has to be registered before DoModal creates the
    // dialog's controls, hence the call in the constructor.
    RegisterPictureButtonClass();
}

void TBondingDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kPictureId, &picture);
}

bool TBondingDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    picture.LoadPicture(TControlPicture::kIconPicture, kBondingGlyph);
    UpdateDialogData(Ref(), false);
    return true;
}

int RunBondingDialog() {
    TBondingDialog dialog;
    // Any result other than kIdOk gives 0, so an unexpected way of closing counts as a refusal.
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}

void BondingErrorAlert(std::int16_t item) {
    ShowMessageBox(GetIndString(kEditMessageList, item), kAlertOk, kAlertStop);
}

int ShowLockedSurfaceAlert() {
    ErrorAlertFromList(0, kLockedSurfaceList, kLockedSurfaceItem);
    return 1;
}
