// The display option dialogs: TGraphOptionsDialog (template 205: which graphs of a kind are
// drawn, and the quantity on the horizontal axis), TSectionDataDialog (203: sectional results
// by section, by frequency or all, with the current section and frequency) and
// TContoursDialog (191: the hull view's sections, datum waterline and mapped sections).
#pragma once

#include <cstdint>
#include <vector>

#include "document/setup_dialog.h"
#include "foundation/text_list.h"
#include "framework/check_list_box.h"

class TGraphOptionsDialog : public TSetupDialog {
public:
    explicit TGraphOptionsDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(205, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    TCheckListBox checks{&graphs}; // 1118
    int axis = -1;                 // radio index 0..6 of the group at 1111; -1 none
    TextList graphs;               // per graph: name, shown (value), flag 0
    int axisLocked = 0;            // 1: the radio group is disabled
};

// The graph window's Graph Options command for its current kind: offers the entries of that
// kind (the axis locked for kinds 3, 4 and 7), and on OK writes the ticks, the axis choice and
// the kind back. 1 on OK, else 0.
int RunGraphOptions(int kind);

class TSectionDataDialog : public TSetupDialog {
public:
    explicit TSectionDataDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(203, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    std::int16_t frequency = 0;    // 1057, 1-based
    std::int16_t section = 0;      // 1085, 1-based
    int mode = -1;                 // 0 by section, 1 by frequency, 2 all data
    std::int16_t sectionCount = 0; // upper bounds, set by the caller
    std::int16_t frequencyCount = 0;

protected:
    // The enabled one of the two is checked at OK: 1..its count (1 when there is none).
    std::vector<int> CheckedFields() const override { return {1085, 1057}; }
    bool ReadField(int id) override;
    void ButtonClicked(int id) override;

private:
    void UpdateFieldStates();
};

class TContoursDialog : public TSetupDialog {
public:
    explicit TContoursDialog(platform::Window* parentWindow = nullptr)
        : TSetupDialog(191, parentWindow) {}

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;

    int datumWaterline = 0;  // 1095
    int mappedSections = 0;  // 1096
    int sections = 0;        // 1094
    int mappedAvailable = 1; // 0: 1096 is disabled and keeps its state
};
