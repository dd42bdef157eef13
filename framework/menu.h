// The menu class: one platform menu handle, owned or not, edited by 1-based item positions;
// menu item descriptions, command search in menu trees, popups built from descriptions, and
// the command-update object over a menu item.
//
// Positions count from 1: position p is the platform's item p - 1 of the menu's own items
// (never the items of its popups). Every operation answers true on success, false on failure;
// a failure leaves the menu as far as the operation got.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "framework/command_target.h"
#include "platform/menu.h"

// One item for BuildPopupFromSpecs. A new element of an array is a command item with an
// empty text, command 0, unchecked and enabled.
struct TMenuItemSpec {
    std::int32_t kind = 2; // 0 separator, any other value a command item
    std::string text;
    std::int32_t command = 0;
    std::int32_t checked = 0; // non-zero: checked
    std::int32_t enabled = 1; // 0: greyed
};

// Read by 1-based position from 1 to Count().
using TMenuItemSpecArray = TDynArray<TMenuItemSpec>;

// The item-editing interface (TCustomMenu replaces five of its operations).
class TMenuItemEditor {
public:
    virtual ~TMenuItemEditor() = default;
    virtual bool DeleteItem(int position) = 0; // a popup entry's popup is destroyed with it
    // Before the item at position; count + 1 appends.
    virtual bool InsertItem(int position, const std::string& text, int command) = 0;
    virtual bool InsertSeparator(int position) = 0;
    virtual bool InsertSubmenuFromSpecs(int position, const std::string& title,
                                        const TMenuItemSpecArray& descriptions) = 0;
    virtual bool AppendItem(const std::string& text, int command) = 0;
    virtual bool AppendSeparator() = 0;
    virtual bool AppendSubmenuFromSpecs(const std::string& title,
                                        const TMenuItemSpecArray& descriptions) = 0;
};

class TMenu : public TMenuItemEditor {
public:
    TMenu() = default;
    // Destroys the menu held when it owns it, else only lets it go.
    ~TMenu() override;
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;

    platform::MenuHandle GetSafeHmenu() const { return menu; }
    bool OwnsMenu() const { return owns != 0; }

    // Loads menu resource number (low 16 bits) as an owned bar; a menu held before is not
    // released.
    virtual bool LoadFromResource(int number);
    // Takes popup `position` of the resource into this menu without ownership and gives its
    // title; the popup belongs to nobody until it is inserted into another menu.
    virtual bool LoadPopupFromResource(int number, int position, std::string* title);
    virtual bool AttachMenu(platform::MenuHandle handle, bool ownsMenu);
    // The popup whose item 1 carries the command, attached without ownership.
    virtual bool AttachPopupOfCommand(platform::MenuHandle handle, int command);
    virtual platform::MenuHandle DetachMenu(); // lets the menu go without destroying it
    // Searches the tree from the last item; the holding menu goes to *out without ownership.
    virtual bool FindCommand(int command, TMenu* out, int* position);
    // The popup at position, attached to *out without ownership; a position without a popup
    // leaves *out as it was. Answers whether *out holds a menu.
    virtual bool GetPopup(int position, TMenu* out);
    virtual std::string GetItemText(int position); // "" for a separator or no item
    virtual bool InsertPopupFromResource(int position, int number);
    // The popup belongs to this menu from then on.
    virtual bool InsertPopup(int position, const std::string& title, TMenu* popup);
    virtual bool InsertItemsFromResource(int position, int number);
    // Copies of the other menu's items in their order from position on; a submenu entry is
    // copied as a plain item with the all-bits-set command and no submenu. False when the
    // other menu holds none or an insert failed.
    virtual bool InsertItemsOf(int position, TMenu* source);
    virtual bool InsertItemsFromSpecs(int position, const TMenuItemSpecArray& descriptions);
    virtual bool AppendPopupFromResource(int number);
    virtual bool AppendPopup(const std::string& title, TMenu* popup);
    virtual bool AppendItemsFromResource(int number);
    virtual bool AppendItemsOf(TMenu* source);
    virtual bool AppendItemsFromSpecs(const TMenuItemSpecArray& descriptions);

    bool DeleteItem(int position) override;
    bool InsertItem(int position, const std::string& text, int command) override;
    bool InsertSeparator(int position) override;
    bool InsertSubmenuFromSpecs(int position, const std::string& title,
                                const TMenuItemSpecArray& descriptions) override;
    bool AppendItem(const std::string& text, int command) override;
    bool AppendSeparator() override;
    bool AppendSubmenuFromSpecs(const std::string& title,
                                const TMenuItemSpecArray& descriptions) override;

    // The platform's item query and update; item is a command when byCommand is set, else a
    // position. With kMiimType in the mask the text travels in *text / text, not in the record.
    bool GetItemInfo(bool byCommand, int item, std::uint32_t mask, platform::MenuItemInfo* info,
                     std::string* text) const;
    bool SetItemInfo(bool byCommand, int item, std::uint32_t mask, platform::MenuItemInfo info,
                     const std::string& text);
    bool GetItemData(int position, std::uintptr_t* data) const;
    bool SetItemData(int position, std::uintptr_t data);
    bool GetItemState(int position, std::uint32_t* state) const;
    bool IsItemOwnerDrawn(int position) const;
    bool CheckItem(int position, bool check);   // false when there is no such item
    bool EnableItem(int position, bool enable); // greys when enable is false
    bool CheckCommand(int command, bool check);
    bool EnableCommand(int command, bool enable);
    bool IsItemEnabled(int position) const; // false also when the item cannot be read
    bool IsItemChecked(int position) const;
    int ItemCount() const; // 0 when no menu is held
    // The command's position among this menu's own items.
    bool FindCommandPosition(int command, int* position) const;
    // List tags in the 32-bit data word: 0x3F3F in bits 0-15, the list id (1-255) in bits
    // 16-23, the index (1-200) in bits 24-31. Set only over a data word of 0.
    bool GetItemTag(int position, std::uint8_t* listId, std::uint8_t* index) const;
    bool SetItemTag(int position, std::uint8_t listId, std::uint8_t index);

private:
    platform::MenuHandle menu = 0;
    std::int32_t owns = 1;
};

// Searches the menu's items from the last to the first (and, with recurse, each submenu in
// full when its entry is met) for a positive command; the first match met wins. The holding
// menu and the 1-based position go to the outputs, cleared first.
bool FindCommandIn(platform::MenuHandle menu, int command, platform::MenuHandle* holder,
                   int* position, bool recurse);
// The menu whose item 1 carries the command, or 0.
platform::MenuHandle FindPopupOfCommand(platform::MenuHandle menu, int command);
// A new popup with the items described, greyed and checked as described; 0 when none can be
// made. The caller owns it.
platform::MenuHandle BuildPopupFromSpecs(const TMenuItemSpecArray& descriptions);

// The command-update object over one menu item (0-based index in its menu).
class TMenuCmdUI : public TCmdUI {
public:
    TMenuCmdUI(platform::MenuHandle menu, int index);
    // The item at index updated for another command (a submenu entry for its first command:
    // only its enabled state follows; its check mark and text stay).
    TMenuCmdUI(platform::MenuHandle menu, int index, int commandId);
    void Enable(bool on = true) override;
    void SetCheck(int state = 1) override;
    // The radio check: the item's checked mark becomes the shared radio-mark bitmap.
    void SetRadio(bool on = true) override;
    void SetText(const std::string& text) override;

private:
    bool IsSubmenuEntry() const;

    platform::MenuHandle menu;
    int index;
};

// Runs the target's update handlers for every command item of the popup. A command without
// a handler is greyed when disableWithoutHandler is set and its number is below 0xF000. A
// submenu entry is updated for its submenu's first command and never greyed for want of a
// handler. When a handler adds or removes items the walk goes on from the same item.
void UpdateMenuPopup(platform::MenuHandle popup, TCmdTarget* target, bool disableWithoutHandler);
