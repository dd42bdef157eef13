// The Units dialog (template 2100): edits a working copy of the six engineering unit sets,
// one combo box per quantity (id 2104 + 2q, its label 2103 + 2q) and the list of sets (2104).
// OK copies the working copy over the global sets and makes the edited set current; it
// writes no settings (SaveUnitSets does that).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/unit_sets.h"
#include "framework/control_item.h"
#include "framework/dialog.h"
#include "framework/list_item.h"

class TUnitSetsDialog : public TDialog {
public:
    TUnitSetsDialog(); // copies the global sets; the edited set is the current one

    bool OnInitDialog() override;
    void DoDataExchange(TDataExchange* dx) override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;

    std::int32_t EditedSet() const { return editedSet; }
    const TUnitSet& WorkingSet(int set) const { return working[static_cast<std::size_t>(set - 1)]; }

private:
    void StoreSelections(); // the combos into the edited set of the working copy
    void ShowSelections();  // the edited set's selections in the combos

    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    TListBoxItem setList;
    std::array<TComboBoxItem, kUnitQuantityCount> combos;
    std::array<TUnitSet, kUnitSetCount> working;
    std::int32_t editedSet = 1;
};

// Runs the Units dialog; true when it was closed with OK.
bool RunUnitSetsDialog();
