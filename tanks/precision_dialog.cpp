/*
 * Runs a small modal notice whose controls are set up as it opens.
 */
#include "tanks/precision_dialog.h"

bool TPrecisionDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    UpdateDialogData(Ref(), false);
    DialogChangedHook(Ref(), true, true);
    return true;
}

void ShowPrecisionMessage() {
    TPrecisionDialog dialog;
    dialog.DoModal();
}
