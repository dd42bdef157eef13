// The Units dialog.
#include "framework/unit_sets_dialog.h"

#include "platform/dialog.h"
#include "platform/list_control.h"

namespace {

// The set list takes the number just below the range used by the helpers that follow: quantities
// count from 1, so the first label is 2105 and the first combo 2106. Quantity 0 would give the
// list's own id.
const int kSetList = 2104;

int ComboId(int quantity) {
    return 2104 + 2 * quantity;
}

int LabelId(int quantity) {
    return 2103 + 2 * quantity;
}

} // namespace

// A set for which GetUnitSet gives null keeps its default-constructed entry in the working copy,
// and OnOK applies the same null test when it copies back.
TUnitSetsDialog::TUnitSetsDialog() : TDialog(2100, nullptr) {
    for (int s = 1; s <= kUnitSetCount; ++s) {
        if (const TUnitSet* set = GetUnitSet(s)) {
            working[static_cast<std::size_t>(s - 1)] = *set;
        }
    }
    editedSet = GetCurrentUnitSet();
}

void TUnitSetsDialog::DoDataExchange(TDataExchange* dx) {
    ExchangeControl(dx, platform::kIdOk, &okButton);
    ExchangeControl(dx, platform::kIdCancel, &cancelButton);
    ExchangeControl(dx, kSetList, &setList);
    for (int q = 1; q <= kUnitQuantityCount; ++q) {
        ExchangeControl(dx, ComboId(q), &combos[static_cast<std::size_t>(q - 1)]);
    }
}

bool TUnitSetsDialog::OnInitDialog() {
    TDialog::OnInitDialog();
    for (int q = 1; q <= kUnitQuantityCount; ++q) {
        const TUnitQuantity* quantity = GetUnitQuantity(q);
        if (quantity == nullptr) {
            continue;
        }
        TComboBoxItem& combo = combos[static_cast<std::size_t>(q - 1)];
        // Units are appended in table order, because a set stores the position chosen in each
        // combo and that number goes back to SelectItem unchanged.
        for (int u = 1; u <= quantity->unitCount; ++u) {
            combo.AppendItem(quantity->units[static_cast<std::size_t>(u - 1)].name);
        }
        GetDialogItem(Ref(), LabelId(q)).SetText(quantity->name);
    }
    for (const TUnitSet& set : working) {
        setList.AppendItem(set.name);
    }
    // The list has to be filled and its selection made before ShowSelections, which takes the set
    // to show from the list and not from editedSet.
    setList.SelectItem(editedSet);
    ShowSelections();
    DialogChangedHook(Ref(), true, true);
    return true;
}

// Writes to the set named by editedSet, which can differ from the list's selection while a
// selection change is being handled.
void TUnitSetsDialog::StoreSelections() {
    if (editedSet < 1 || editedSet > kUnitSetCount) {
        return;
    }
    TUnitSet& set = working[static_cast<std::size_t>(editedSet - 1)];
    for (int q = 1; q <= kUnitQuantityCount; ++q) {
        set.selected[static_cast<std::size_t>(q - 1)] =
            static_cast<std::int16_t>(combos[static_cast<std::size_t>(q - 1)].SelectedItem());
    }
}

void TUnitSetsDialog::ShowSelections() {
    const int shown = setList.CurrentItem();
    if (shown < 1 || shown > kUnitSetCount) {
        return; // the list has no selection
    }
    const TUnitSet& set = working[static_cast<std::size_t>(shown - 1)];
    for (int q = 1; q <= kUnitQuantityCount; ++q) {
        combos[static_cast<std::size_t>(q - 1)].SelectItem(
            set.selected[static_cast<std::size_t>(q - 1)]);
    }
}

bool TUnitSetsDialog::OnCommand(std::uintptr_t wParam, std::intptr_t) {
    if (platform::LowWord(wParam) != kSetList ||
        platform::HighWord(wParam) != platform::kLbnSelChange) {
        return false;
    }
    // The list already shows the new set here, while the combos still hold the old one, so they
    // are stored before editedSet moves. Going from set 2 to set 5 saves the combos in working[1],
    // then fills them from working[4].
    StoreSelections();
    const int chosen = setList.CurrentItem();
    if (chosen >= 1) {
        editedSet = chosen;
    }
    ShowSelections();
    return true;
}

void TUnitSetsDialog::OnOK() {
    // Choices made since the last change of set exist only in the combos, so they must reach the
    // working copy before it is copied out.
    StoreSelections();
    for (int s = 1; s <= kUnitSetCount; ++s) {
        if (TUnitSet* set = GetUnitSet(s)) {
            *set = working[static_cast<std::size_t>(s - 1)];
        }
    }
    SetCurrentUnitSet(static_cast<std::int16_t>(editedSet));
    EndDialog(platform::kIdOk);
}

bool RunUnitSetsDialog() {
    TUnitSetsDialog dialog;
    return dialog.Ref().RunModal();
}
