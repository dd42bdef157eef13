// Why a change of the surfaces' control nets is asked about or refused: the Bonding dialog
// (template 5049), which asks whether a change is to be extended to the bonded surfaces, the
// stop alert of the edge-bonding checks and the alert for a change that touches a locked
// surface.
#pragma once

#include <cstdint>

#include "framework/control_item.h"
#include "framework/custom_controls.h"
#include "framework/dialog.h"

class TBondingDialog : public TDialog {
public:
    explicit TBondingDialog(platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    // Loads glyph 11 of the icon list into the picture control.
    bool OnInitDialog() override;

private:
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    TPictureButton picture; // 5053
};

// 1 when the dialog closed with OK, else 0 (Cancel, Escape, the close box).
int RunBondingDialog();
// Item `item` of string list 131 with the stop icon and an OK button; an item outside the
// list shows an empty box.
void BondingErrorAlert(std::int16_t item);
// "This action could not be completed as it affects a locked surface." with an OK button;
// answers 1, the refusal, whichever way the alert is closed.
int ShowLockedSurfaceAlert();
