// TUnitsDialog (template 5002): the display unit of length, mass ("Weight"), speed, force,
// power, angle and frequency, one radio group each. Values stay in SI; only their display
// changes. Display mode 0 keeps the length and weight groups, 1 the top 80 %, 2 everything.
#pragma once

#include <array>
#include <cstdint>

#include "framework/control_item.h"
#include "framework/dialog.h"

class TUnitsDialog : public TDialog {
public:
    static constexpr int kRadioCount = 27;

    explicit TUnitsDialog(platform::Window* parentWindow = nullptr) : TDialog(5002, parentWindow) {}

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    // Sets the unit of every group with a selected button (a group without one keeps its
    // unit), the default decimals from the new units, and redraws the current view.
    void OnOK() override;

    std::int32_t mode = 2; // 0, 1 or 2

private:
    void CutToMode(); // the window's right and bottom edges in, OK and Cancel with them

    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    std::array<TCheckBoxItem, kRadioCount> radios; // in id order, 5005..5014, 5017..5033
};

// Runs the dialog in the mode: 1 after OK (the units then set), 0 after Cancel.
int DoUnitsDialog(std::int32_t mode);
