// List-box and combo-box control items.
#include "framework/list_item.h"

#include <algorithm>

#include "platform/dialog.h"
#include "platform/list_control.h"

// Gives list boxes and combo boxes item operations that count from 1 over platform calls that
// count from 0. Positions are lowered by one on the way in and raised on the way out, so the
// platform's -1 for no item becomes 0, and negative results become false. The bulk operations on
// string arrays are built from the single-item ones. Combo boxes also recompute their height after
// their own add, delete and clear operations.
int TListControlItem::ItemCount() const {
    return platform::ItemCount(GetSafeHwnd());
}

bool TListControlItem::AddItem(const std::string& text) {
    return platform::AddItem(GetSafeHwnd(), text) >= 0;
}

// The count is written only after a successful add. AddItem is virtual, so on a combo box each
// append also resizes the drop-down.
bool TListControlItem::AppendItem(const std::string& text, int* count) {
    if (!AddItem(text)) {
        return false;
    }
    if (count != nullptr) {
        *count = ItemCount();
    }
    return true;
}

bool TListControlItem::InsertItem(int i, const std::string& text) {
    return platform::InsertItem(GetSafeHwnd(), i - 1, text) >= 0;
}

bool TListControlItem::DeleteItem(int i) {
    return platform::DeleteItem(GetSafeHwnd(), i - 1) >= 0;
}

void TListControlItem::RemoveAllItems() {
    platform::ResetItems(GetSafeHwnd());
}

std::string TListControlItem::ItemText(int i) const {
    return platform::ItemTextAt(GetSafeHwnd(), i - 1);
}

// Filling stops at the first item that cannot be added, and what was added stays. The closing
// count comparison then reports the partial fill as false.
bool TListControlItem::FillFromList(const StringArray& array) {
    RemoveAllItems();
    for (int i = 1; i <= array.Count(); ++i) {
        if (!AppendItem(array.At(i))) {
            break;
        }
    }
    Invalidate(false);
    return ItemCount() == array.Count();
}

// Order matters and the comparison is exact, so a control that sorts its items can differ from the
// array it was filled from.
bool TListControlItem::CompareWithList(const StringArray& array) const {
    const int count = ItemCount();
    if (count != array.Count()) {
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        if (ItemText(i) != array.At(i)) {
            return false;
        }
    }
    return true;
}

// Only elements whose text differs are written, and the array is resized only when the counts
// differ. A failed resize returns false before any element is written.
bool TListControlItem::UpdateList(StringArray* array) const {
    const int count = ItemCount();
    if (array->Count() != count && !array->SetCount(count)) {
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        const std::string text = ItemText(i);
        if (array->At(i) != text) {
            array->At(i) = text;
        }
    }
    return true;
}

bool TListControlItem::ReadIntoList(StringArray* array) const {
    const int count = ItemCount();
    if (!array->SetCount(count)) {
        return false;
    }
    for (int i = 1; i <= count; ++i) {
        array->At(i) = ItemText(i);
    }
    return true;
}

bool TListBoxItem::SelectItem(int i) {
    if (!IsValidItem(i)) {
        return false;
    }
    platform::SetCurrentItem(GetSafeHwnd(), i - 1);
    return true;
}

bool TListBoxItem::IsMultiSelect() const {
    const platform::Window* w = GetSafeHwnd();
    return w != nullptr &&
           (w->Style() & (platform::kLbsMultipleSel | platform::kLbsExtendedSel)) != 0;
}

bool TListBoxItem::IsValidItem(int i) const {
    return i >= 1 && i <= ItemCount();
}

// Text is replaced by deleting the item and inserting a new one at the same place, which loses its
// selection and data. All three states must therefore be read before the deletion.
bool TListBoxItem::SetItemText(int i, const std::string& text) {
    if (!IsValidItem(i)) {
        return false;
    }
    platform::Window* w = GetSafeHwnd();
    const bool selected = platform::IsItemSelected(w, i - 1);
    const std::uintptr_t data = platform::ItemData(w, i - 1);
    const bool current = platform::CurrentItem(w) == i - 1;
    platform::DeleteItem(w, i - 1);
    platform::InsertItem(w, i - 1, text);
    platform::SetItemData(w, i - 1, data);
    if (selected) {
        if (IsMultiSelect()) {
            platform::SetItemSelected(w, i - 1, true);
        } else {
            platform::SetCurrentItem(w, i - 1);
        }
    } else if (current && IsMultiSelect()) {
        // In a multiple-selection list the current item need not be selected, so its place is
        // restored without selecting it.
        platform::SetCurrentItem(w, i - 1);
    }
    return true;
}

// In a single-selection list, deselecting any valid position clears the whole selection, whichever
// item held it.
int TListBoxItem::SetSelection(int i, bool select) {
    if (!IsValidItem(i)) {
        return 0;
    }
    platform::Window* w = GetSafeHwnd();
    if (IsMultiSelect()) {
        return platform::SetItemSelected(w, i - 1, select) >= 0 ? 1 : 0;
    }
    platform::SetCurrentItem(w, select ? i - 1 : -1);
    return 1;
}

bool TListBoxItem::FindItem(const std::string& text, int start, int* position, bool select) {
    // The search begins after the given item: start - 2 is the one before position start.
    const int found = platform::FindItemPrefix(GetSafeHwnd(), start - 2, text);
    // With start 3 the search is given index 1 and so begins at index 2, which is position 3; a
    // hit at index 4 is returned as position 5.
    if (found < 0) {
        *position = 0;
        return false;
    }
    *position = found + 1;
    if (select) {
        platform::SetItemSelected(GetSafeHwnd(), found, true);
    }
    return true;
}

int TListBoxItem::CurrentItem() const {
    return platform::CurrentItem(GetSafeHwnd()) + 1;
}

// The result is kept across the resize, which runs whether or not the item was added.
bool TComboBoxItem::AddItem(const std::string& text) {
    const bool added = TListControlItem::AddItem(text);
    SizeDropDown();
    return added;
}

bool TComboBoxItem::DeleteItem(int i) {
    const bool deleted = TListControlItem::DeleteItem(i);
    SizeDropDown();
    return deleted;
}

void TComboBoxItem::RemoveAllItems() {
    TListControlItem::RemoveAllItems();
    SizeDropDown();
}

void TComboBoxItem::SelectItem(int i) {
    platform::SetCurrentItem(GetSafeHwnd(), i - 1);
}

int TComboBoxItem::SelectedItem() const {
    return platform::CurrentItem(GetSafeHwnd()) + 1;
}

// A combo box of any other kind gives false even when no item is selected.
bool TComboBoxItem::NothingSelected() const {
    const int kind = platform::ComboKind(GetSafeHwnd());
    return (kind == platform::kCbsDropDown || kind == platform::kCbsDropDownList) &&
           SelectedItem() == 0;
}

std::string TComboBoxItem::GetEditText() const {
    return GetText();
}

void TComboBoxItem::SetEditText(const std::string& text) {
    SetText(text);
    platform::SelectEditText(GetSafeHwnd(), 0, -1);
}

// With a field height of 20, rows of 16, five items and maxRows 3, n becomes 3 and the height 20 +
// 4 * 16 = 84. An empty list still gets one row, giving 36.
void TComboBoxItem::SizeDropDown() {
    platform::Window* w = GetSafeHwnd();
    if (w == nullptr) {
        return;
    }
    int n = ItemCount();
    if (maxRows > 0) {
        n = std::min(maxRows, n);
    }
    const platform::WindowRect bounds = GetBounds();
    const int height = platform::ComboFieldHeight(w) + (n + 1) * platform::ComboItemHeight(w);
    SetBounds(bounds.left, bounds.top, bounds.right, bounds.top + height);
}
