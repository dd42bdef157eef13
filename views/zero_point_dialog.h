// TZeroPointDialog (template 5015): where the zero point lies, longitudinally (aft extremity,
// AP, amidships, FP, forward extremity) and vertically (DWL, baseline), and whether it is
// locked where it is. Positions and heights are shown and typed relative to it everywhere.
#pragma once

#include <array>
#include <cstdint>

#include "framework/control_item.h"
#include "framework/dialog.h"

class TZeroPointDialog : public TDialog {
public:
    // The modes of design/zero_point.h: longitudinal 0..4, vertical 0 baseline, 1 DWL.
    TZeroPointDialog(std::int32_t longitudinalMode, std::int32_t verticalMode,
                     platform::Window* parent = nullptr);

    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    // Stores the chosen modes, frees the axes whose choice changed (y always) and recomputes
    // the zero point; a locked one is then fixed where it lies. A design change of level 1.
    void OnOK() override;

private:
    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    std::array<TCheckBoxItem, 8> buttons; // 5018..5025: five longitudinal, DWL, baseline, lock
    std::int32_t longitudinalMode;
    std::int32_t verticalMode;
    std::int32_t locked;
    std::int32_t longitudinalChanged = 0;
    std::int32_t verticalChanged = 0;
    std::array<std::int32_t, 8> openedWith{}; // per button: selected when the dialog opened
};

// Runs the dialog on the current modes: 1 after OK (the zero point then recomputed), else 0.
int DoZeroPointDialog();
