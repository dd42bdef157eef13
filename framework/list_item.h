// List-box and combo-box control items with item operations that count positions from 1;
// position 0 is none. Arrays are the growable 1-based string arrays (StringArray).
#pragma once

#include <string>

#include "foundation/string_utils.h" // StringArray
#include "framework/control_item.h"

// What list boxes and combo boxes share.
class TListControlItem : public TWindowItem {
public:
    int ItemCount() const;
    virtual bool AddItem(const std::string& text); // at the end, or the sorted place
    bool AppendItem(const std::string& text, int* count = nullptr);
    bool InsertItem(int i, const std::string& text); // before position i
    virtual bool DeleteItem(int i);
    virtual void RemoveAllItems();
    std::string ItemText(int i) const; // "" outside 1..count
    bool FillFromList(const StringArray& array);
    bool CompareWithList(const StringArray& array) const;
    bool UpdateList(StringArray* array) const;
    bool ReadIntoList(StringArray* array) const;
};

namespace platform {
struct DrawItemRequest;
struct MeasureItemRequest;
struct CompareItemRequest;
} // namespace platform

// An owner-drawn control item: its dialog hands it the control's draw, measure and compare
// requests.
class TOwnerDrawItem {
public:
    virtual ~TOwnerDrawItem() = default;
    virtual void DrawItem(platform::DrawItemRequest*) {}
    virtual void MeasureItem(platform::MeasureItemRequest*) {}
    virtual int CompareItem(const platform::CompareItemRequest*) { return 0; }
};

class TListBoxItem : public TListControlItem, public TOwnerDrawItem {
public:
    bool SelectItem(int i); // only for 1 <= i <= count
    bool IsMultiSelect() const;
    bool IsValidItem(int i) const;
    bool SetItemText(int i, const std::string& text); // keeps the item's selection
    int SetSelection(int i, bool select);             // 0 for a position outside
    // From position start on, the first item beginning with text (case ignored, wrapping):
    // true and its position; false and 0 for none. select: selects it in a multiple list.
    bool FindItem(const std::string& text, int start, int* position, bool select);
    int CurrentItem() const; // 1-based; 0 none
};

class TSelectListBox : public TListBoxItem {
public:
    virtual void SelectionHook1(int, int) {}
    virtual bool SelectionHook2(int, int) { return true; }
};

class TComboBoxItem : public TListControlItem {
public:
    bool AddItem(const std::string& text) override;
    bool DeleteItem(int i) override;
    void RemoveAllItems() override;
    void SelectItem(int i); // i - 1 without a test: 0 clears the selection
    int SelectedItem() const;
    bool NothingSelected() const; // a drop-down kind with nothing selected
    std::string GetEditText() const;
    void SetEditText(const std::string& text); // and selects all of the field
    // Height: the selection field plus (n + 1) item heights, n the count, at most maxRows
    // when that is above 0; left, top and right stay.
    void SizeDropDown();
    int maxRows = -1; // -1 (or 0 and below): all items
};

class TSizedComboBox : public TComboBoxItem {};
