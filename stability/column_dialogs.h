// The result column selection dialogs: Column Selection (5108) for the tables of the
// hydrostatics (15), equilibrium (27) and specified-condition (34) windows, Select Stability
// Columns (5107) for the stability data window's (9). Each chooses the columns shown, the
// layout (results across or down) and whether LCB and LCF are given from amidships or from
// the zero point; the settings change only at OK and ask no results gate.
#pragma once

#include <array>
#include <cstdint>

#include "framework/control_item.h"
#include "framework/dialog.h"

// What both dialogs hold: a check box per column from column 3 on, the layout radios and the
// LCB/LCF reference radios.
class TColumnChoiceDialog : public TDialog {
public:
    void DoDataExchange(TDataExchange* dx) override;

protected:
    static constexpr int kMaxBoxes = 25;

    TColumnChoiceDialog(int templateId, int windowKind, int boxCount, int firstBox,
                        int horizontalRadio, platform::Window* parent);

    // Checks "Vertical" or "Horizontal" by the layout; known false checks neither.
    void ShowLayout(bool known, bool vertical);
    // The reference radios from ShowToAmidships; the boxes from the window kind's columns
    // (none ticked for kind 0).
    void ShowColumns(int tableKind);
    // The kind's columns 3.. from the boxes and its layout from "Vertical".
    void StoreColumns(int tableKind);
    void StoreReference(); // ShowToAmidships from "From Amidships"

    const int kind; // the window kind the dialog was built for

private:
    int boxCount, firstBox, horizontalRadio;
    std::array<TCheckBoxItem, kMaxBoxes> boxes;
    TCheckBoxItem horizontal, vertical, fromAmidships, fromZeroPoint;
};

class TColumnSelectionDialog : public TColumnChoiceDialog {
public:
    explicit TColumnSelectionDialog(int windowKind, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    void OnOK() override;

    int match = 0; // the hidden "Match" box, written back as it came

private:
    bool OwnsTable() const; // kinds 15, 27 and 34 keep columns of their own
};

class TStabilityColumnsDialog : public TColumnChoiceDialog {
public:
    explicit TStabilityColumnsDialog(int windowKind, platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;
};

// Each builds its dialog for CurrentResultWindowKind and, after an OK, redraws every
// stability grid and rebuilds the result tables of kinds 34, 27, 15 and 9. Column Selection
// shows MatchGraphGridlines in its hidden box and stores the box's value back after an OK.
void RunColumnSelectionDialog();
void RunStabilityColumnsDialog();
