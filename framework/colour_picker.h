// The named-colour list of at most 100 entries, the colour swatch, and the Colour Picker
// dialog (template 2400) that edits every colour of a list at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/rgb_colour.h"
#include "framework/dialog.h"
#include "framework/list_item.h"
#include "framework/user_control.h"

struct TNamedColour {
    std::string name;
    RGBColour16 colour{0, 0, 0}; // black, plain-colour mode
};

// Entries 1..Count(), owned.
class TNamedColourList {
public:
    static constexpr int kCapacity = 100;

    TNamedColourList() = default;
    ~TNamedColourList();
    TNamedColourList(const TNamedColourList&) = delete;
    TNamedColourList& operator=(const TNamedColourList&) = delete;

    // n < 0 or n = Count(): nothing, true. Fewer: the entries above n are deleted. More: new
    // entries; false, and the list as it was, above 100 or when one cannot be made.
    bool SetCount(int n);
    int Count() const { return count; }
    TNamedColour* Entry(int i); // null outside 1..Count()
    const TNamedColour* Entry(int i) const;
    void Swap(TNamedColourList& other);

private:
    std::int32_t leadingWord = 0;
    std::int32_t count = 0;
    std::array<std::unique_ptr<TNamedColour>, kCapacity> slots;
};

// Deletes every entry; the count becomes 0.
void ClearFixedList(TNamedColourList* list);

// Shows one colour inside a black outline.
class TColourSwatch : public TUserControl {
public:
    void Draw() override;
    RGBColour16 colour{0, 0, 0};
};

class TColourPickerDialog : public TDialog {
public:
    explicit TColourPickerDialog(TNamedColourList* list, platform::Window* parent = nullptr);
    void DoDataExchange(TDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    // The caller's list gets new entries built aside; when they cannot be made the caller's
    // list is kept and the dialog ends as Cancel.
    void OnOK() override;

private:
    void OnColourSelChange();
    void OnSwatchClicked();

    TCheckBoxItem okButton;
    TCheckBoxItem cancelButton;
    TSelectListBox colourList;
    TColourSwatch swatch;
    TNamedColourList working;
    TNamedColourList* callerList;
};

// Edits the list's colours: true after OK with the caller's list holding new entries (same
// names, same order); false after Cancel with the list untouched.
bool RunColourPicker(TNamedColourList* list);
