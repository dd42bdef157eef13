// Owner-drawn menus: a menu whose items the program measures and draws itself, with the
// command's toolbar image or check mark in a column at the left, the text in the menu font
// with the command's emphasis, embossed disabled items and etched separators. Every converted
// item keeps its former type, data word and text in a record, given back before the menu
// lets its handle go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/frame_menu.h"
#include "framework/menu.h"

namespace platform {
struct DrawItemRequest;
}

// The data word of a converted item points to its record.
struct TCustomItemData {
    static constexpr std::uint32_t kMarker = 0x3F3F4F4F;

    TCustomItemData();
    ~TCustomItemData();
    TCustomItemData(const TCustomItemData& other);
    TCustomItemData& operator=(const TCustomItemData& other) = default;

    std::uint32_t marker = kMarker;
    std::int32_t converted = 0;
    std::int32_t command = 0;
    std::uint32_t savedType = 0; // type bits before conversion
    std::uintptr_t savedData = 0;
    std::string text;
    TMenuItemStyle style;
    std::int32_t spare = 0;
};

class TCustomMenu : public TMenu {
public:
    static constexpr int kMargin = 5;

    TCustomMenu() = default;
    ~TCustomMenu() override; // restores every item

    bool LoadFromResource(int number) override;
    bool AttachMenu(platform::MenuHandle handle, bool ownsMenu) override;
    platform::MenuHandle DetachMenu() override; // restores every item; answers the handle
    bool FindCommand(int command, TMenu* out, int* position) override;
    bool GetPopup(int position, TMenu* out) override;
    std::string GetItemText(int position) override; // a converted item's saved text
    bool InsertPopup(int position, const std::string& title, TMenu* popup) override;
    bool AppendPopup(const std::string& title, TMenu* popup) override;

    bool DeleteItem(int position) override;
    bool InsertItem(int position, const std::string& text, int command) override;
    bool InsertSeparator(int position) override;
    bool AppendItem(const std::string& text, int command) override;
    bool AppendSeparator() override;

    // Reads the item's type and data: whether it is owner-drawn, and a copy of its record.
    bool GetCustomData(int position, TCustomItemData* record, bool* ownerDrawn) const;
    bool MakeItemOwnerDrawn(int position);
    bool RestoreItem(int position);
    bool MakeAllOwnerDrawn();
    // Restores every item and lets the menu go; false, only letting go, when the platform
    // has destroyed the menu meanwhile.
    bool RestoreAll();

    int Error() const { return error; }
    int RecordCount() const { return static_cast<int>(records.size()); }

private:
    // Where an item inserted at position went: there, or at the end for a position outside.
    int PlaceOf(int position) const;
    // A default record at a 1-based place of the list (count + 1 appends); false, with error
    // 8, when it cannot be made.
    bool InsertRecord(int position);
    // A default record for a new item, converted; the item stays unconverted on failure.
    bool ConvertNewItem(int position);

    std::int32_t error = 0;
    std::vector<std::unique_ptr<TCustomItemData>> records;
};

// True only for the data word of a live record (a word is never read unless it is one).
bool IsCustomItemData(std::uintptr_t data);
// Width and height of the item in pixels; always true.
bool MeasureCustomItem(const TCustomItemData& record, int* width, int* height);
// Draws the item in the request's rectangle on its device; always true.
bool DrawCustomItem(const TCustomItemData& record, const platform::DrawItemRequest& request);
