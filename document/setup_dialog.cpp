#include "document/setup_dialog.h"

#include "foundation/scoped_value.h"
#include "foundation/utilities.h"
#include "platform/dialog.h"
#include "platform/list_control.h"

namespace {

bool gRejecting = false;
bool gLeavingField = false;
int gRejectCount = 0;

} // namespace

bool LimitFieldValue(double* value, double lo, double hi) {
    if (!(*value >= lo)) {
        *value = lo;
        return true;
    }
    if (*value > hi) {
        *value = hi;
        return true;
    }
    return false;
}

bool LimitFieldValue(std::int16_t* value, std::int16_t lo, std::int16_t hi) {
    if (*value < lo) {
        *value = lo;
        return true;
    }
    if (*value > hi) {
        *value = hi;
        return true;
    }
    return false;
}

void RejectField(TDialogRef& ref, int id) {
    ++gRejectCount;
    {
        const TScopedValue<bool> rejecting(gRejecting, true);
        GetDialogItem(ref, id).SelectAll();
    }
    WarningBeep();
}

bool RejectingField() {
    return gRejecting;
}

int RejectedFieldCount() {
    return gRejectCount;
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
            // a field's check that moves the focus (a refused exchange, RejectField) does
            // not start another field's check
            if (!RejectingField() && !gLeavingField) {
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

void TSetupDialog::OnOK() {
    const platform::Window* focus = platform::FocusWindow();
    platform::Window* dialog = GetSafeHwnd();
    if (focus != nullptr && dialog != nullptr && focus->Parent() == dialog &&
        platform::IsEdit(focus)) {
        const int rejected = RejectedFieldCount();
        const int refused = refusedReads;
        FieldLeft(focus->Id());
        if (RejectedFieldCount() != rejected || refusedReads != refused) {
            return;
        }
    }
    TDialog::OnOK();
}

bool TSetupDialog::ReadFields() {
    if (UpdateDialogData(Ref(), true)) {
        return true;
    }
    ++refusedReads;
    return false;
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
