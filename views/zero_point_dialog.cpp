/*
 * Lets the user choose the zero point's modes and its lock, then applies the choice to the design.
 * Opening marks the buttons for the current state and remembers that selection. OK compares the
 * buttons with it, stores the modes, releases the axes that differ, and recomputes before any lock
 * is set. The shared zero point state is written only on OK, so cancelling leaves it as it was.
 */
#include "views/zero_point_dialog.h"

#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "framework/data_exchange.h"
#include "framework/view_services.h"
#include "platform/dialog.h"

namespace {

constexpr int kFirstButton = 5018;
constexpr int kLongitudinalCount = 5; // 5018..5022: modes 0..4
constexpr int kDwlButton = 5;         // 5023: vertical mode 1
constexpr int kBaselineButton = 6;    // 5024: vertical mode 0
constexpr int kLockBox = 7;           // 5025

// The buttons run opposite to the mode numbers: mode 1 is index 5, mode 0 is index 6. Any other
// mode gives -1, which selects neither.
int VerticalButton(std::int32_t mode) {
    if (mode == zero_z_mode::dwl) {
        return kDwlButton;
    }
    return mode == zero_z_mode::baseline ? kBaselineButton : -1;
}

} // namespace

TZeroPointDialog::TZeroPointDialog(std::int32_t longitudinal, std::int32_t vertical,
                                   platform::Window* parentWindow)
    : TDialog(5015, parentWindow), longitudinalMode(longitudinal), verticalMode(vertical),
      locked(IsZeroPointFixed() ? 1 : 0) {}

void TZeroPointDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    // Index i is control 5018 + i, so the lock box at index 7 is 5025; the index constants depend
    // on this order.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ExchangeControl(dx, kFirstButton + static_cast<int>(i), &buttons[i]);
    }
}

bool TZeroPointDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    openedWith.fill(0);
    auto select = [&](int i) {
        buttons[static_cast<std::size_t>(i)].SetValueRaw(1);
        openedWith[static_cast<std::size_t>(i)] = 1;
    };
    // A mode outside 0..4 selects nothing, so whichever button is then chosen counts as a change
    // in OnOK.
    if (longitudinalMode >= 0 && longitudinalMode < kLongitudinalCount) {
        select(longitudinalMode);
    }
    const int vertical = VerticalButton(verticalMode);
    if (vertical >= 0) {
        select(vertical);
    }
    if (locked != 0) {
        select(kLockBox);
    }
    return UpdateDialogData(Ref(), false);
}

void TZeroPointDialog::OnOK() {
    if (!UpdateDialogData(Ref(), true)) {
        return;
    }
    TZeroPointState& state = ZeroPointState();
    auto chosen = [&](int i) { return buttons[static_cast<std::size_t>(i)].GetValue() != 0; };
    auto opened = [&](int i) { return openedWith[static_cast<std::size_t>(i)] != 0; };
    for (int i = 0; i < kLongitudinalCount; ++i) {
        if (chosen(i)) {
            // Opened on mode 2 with 3 now chosen, opened(3) is false and the flag becomes 1;
            // staying on 2 adds 0.
            longitudinalChanged |= opened(i) ? 0 : 1;
            state.xMode = i;
        }
    }
    for (int i : {kDwlButton, kBaselineButton}) {
        if (chosen(i)) {
            verticalChanged |= opened(i) ? 0 : 1;
            state.zMode = i == kDwlButton ? zero_z_mode::dwl : zero_z_mode::baseline;
        }
    }
    // Toggling the lock releases both axes even if the modes stay the same.
    if (chosen(kLockBox) != opened(kLockBox)) {
        longitudinalChanged = 1;
        verticalChanged = 1;
    }
    locked = chosen(kLockBox) ? 1 : 0;
    DesignChanged(1);
    ReleaseZeroPointAxes(longitudinalChanged != 0, true, verticalChanged != 0);
    RecomputeZeroPoint();
    // Must follow the recompute, so that the point is fixed at its new position, not the old one.
    if (locked != 0) {
        const Point3D zero = GetZeroPoint();
        SetZeroPoint(zero.x, zero.y, zero.z);
    }
    InvalidateView(kCurrentView);
    EndDialog(platform::kIdOk);
}

int DoZeroPointDialog() {
    const TZeroPointState& state = ZeroPointState();
    TZeroPointDialog dialog(state.xMode, state.zMode);
    return dialog.DoModal() == platform::kIdOk ? 1 : 0;
}
