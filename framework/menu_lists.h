// Variable lists in menus: a submenu of the main frame's menu rebuilt from a list source with
// a "More" entry, numbered list items kept inside a menu, and the main frame's submenus by
// position.
#pragma once

#include <cstdint>
#include <string>

#include "framework/menu.h"
#include "framework/selection_dialogs.h"

// The submenu at position of the main frame's menu, attached to *menu without ownership. A
// maximised child frame shows its controls beside the menus, not as a first menu of the bar,
// so positions stay as they are.
bool GetFrameSubmenu(int position, TMenu* menu);
// Enables (or greys) item `item` of that submenu, by position.
void EnableFrameMenuItem(int position, int item, bool enable);

// An entry of a list source.
struct TMenuListEntry {
    std::string text;
    bool checked = false;
    bool disabled = false;
};

// What BuildListSubmenu lists.
class TMenuListSource {
public:
    virtual ~TMenuListSource() = default;
    virtual bool GetItem(int i, TMenuListEntry* entry) = 0; // false skips item i
    virtual int Count() = 0;
    virtual int MaxItems() { return 0; }      // 0: no limit
    virtual void MoreText(std::string* text); // list 1701 item 1
    // Before and after the items are collected; a source may add items of its own.
    virtual void BeginItems(TMenuItemSpecArray& /*items*/) {}
    virtual void EndItems(TMenuItemSpecArray& /*items*/) {}
};

// Replaces item `item` of the frame's submenu `submenu` by a popup under the item's title:
// item i of the source is command firstCommand + i - 1; beyond MaxItems a separator and the
// More entry, command firstCommand + MaxItems + 1. An empty source leaves the popup greyed.
// False without a source or submenu.
bool BuildListSubmenu(int submenu, int item, int firstCommand, TMenuListSource* source);

// Numbered items of a list inside a menu, commands first..last, each item tagged with the
// list's tag byte and its index; the rest through the "More..." dialog.
class TWindowMenuList : public TListSource {
public:
    TWindowMenuList(int firstCommand, int lastCommand, bool numbered);

    virtual std::string MoreTitle(); // list 1701 item 1
    virtual int MaxItems() = 0;
    virtual std::uint8_t TagByte() = 0;

    void RemoveListItems(TMenu& menu);
    // From position on; false for a position outside 1..count + 1 or at the first item that
    // cannot be fetched or inserted (the items before it stay).
    bool InsertListItems(TMenu& menu, int position);
    // The list again, at the position of the command plus offset, or at a position; in a
    // menu, the main frame's menu or a submenu of it given by position.
    bool RebuildAfterCommand(TMenu& menu, int command, int offset);
    bool RebuildAt(TMenu& menu, int position);
    bool RebuildAfterCommandInFrame(int command, int offset);
    bool RebuildAtInFrame(int position);
    bool RebuildAfterCommandInSubmenu(int submenu, int command, int offset);
    bool RebuildAtInSubmenu(int submenu, int position);
    // Chooses the item of a command of the list's range, when the list holds it.
    void ChooseListCommand(int command);
    // The list in the choice-list dialog; true when it was closed with OK.
    bool RunMoreDialog();
    std::string MakeNumberedItemText(int i, const std::string& text) const;

private:
    int first;
    int last;
    std::int32_t numbered;
};
