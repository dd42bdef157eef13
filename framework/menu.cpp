// The menu class with 1-based item editing.
#include "framework/menu.h"

namespace {

// Wraps platform menu handles for editing by 1-based position, finds commands in menu trees and
// brings a popup's items up to date. TMenu's methods turn positions into the platform's 0-based
// indexes through IndexOf, whereas TMenuCmdUI and UpdateMenuPopup work with 0-based ones directly.
// A flag in TMenu says whether its destructor destroys the handle. Popups from resources or specs
// come through a temporary TMenu and are either placed whole, which hands the handle over, or
// copied item by item and then destroyed.
constexpr std::uint32_t kTagMarker = 0x3F3F;
constexpr int kMaxTagIndex = 200;

// Position 1 becomes index 0. Position 0 wraps around and, cast back to int, gives -1, the value
// the append methods pass for the end of the menu.
std::uint32_t IndexOf(int position) {
    return static_cast<std::uint32_t>(position - 1);
}

// Removes an unowned popup that could not be placed.
void DiscardPopup(TMenu* popup) {
    // Detaching first leaves the TMenu empty, so its destructor has nothing to destroy a second
    // time.
    platform::DestroyMenu(popup->DetachMenu());
}

} // namespace

// A borrowed handle, attached with ownsMenu false, is left to whoever owns it.
TMenu::~TMenu() {
    if (menu != 0 && owns != 0) {
        platform::DestroyMenu(menu);
    }
    menu = 0;
}

bool TMenu::LoadFromResource(int number) {
    owns = 1;
    // Only the low 16 bits of the number count: 65537 loads resource 1.
    menu = platform::LoadMenuResource(number & 0xFFFF);
    return menu != 0;
}

// Loads the whole bar, borrows the popup at the position and then takes it out of the bar.
// GetPopup attaches it as not owned, so after success the caller must place the popup in a menu or
// destroy it.
bool TMenu::LoadPopupFromResource(int number, int position, std::string* title) {
    owns = 1;
    TMenu bar;
    if (bar.LoadFromResource(number) &&
        platform::SubMenu(bar.GetSafeHmenu(), static_cast<int>(IndexOf(position))) != 0 &&
        bar.GetPopup(position, this)) {
        *title = bar.GetItemText(position);
        // Takes the entry out without destroying its popup, which would otherwise go when bar is
        // destroyed at the end of this method. The title is read before, while the entry still
        // exists.
        platform::RemoveMenuItem(bar.GetSafeHmenu(), static_cast<int>(IndexOf(position)));
    }
    return menu != 0;
}

bool TMenu::AttachMenu(platform::MenuHandle handle, bool ownsMenu) {
    owns = ownsMenu ? 1 : 0;
    menu = handle;
    return handle != 0;
}

// Succeeds only if the command found is the first item of its popup, as FindPopupOfCommand
// requires. On failure the handle held so far stays attached.
bool TMenu::AttachPopupOfCommand(platform::MenuHandle handle, int command) {
    if (handle == 0 || command == 0) {
        return false;
    }
    const platform::MenuHandle popup = FindPopupOfCommand(handle, command);
    return popup != 0 && AttachMenu(popup, false);
}

// The ownership flag stays as it was, which does no harm because the destructor looks for a handle
// first.
platform::MenuHandle TMenu::DetachMenu() {
    const platform::MenuHandle handle = menu;
    menu = 0;
    return handle;
}

// Searches submenus as well. out only borrows the menu found, and position counts within that
// menu; on failure out is unchanged and position is 0.
bool TMenu::FindCommand(int command, TMenu* out, int* position) {
    platform::MenuHandle holder = 0;
    if (!FindCommandIn(menu, command, &holder, position, true)) {
        return false;
    }
    out->AttachMenu(holder, false);
    return true;
}

bool TMenu::GetPopup(int position, TMenu* out) {
    const platform::MenuHandle popup = platform::SubMenu(menu, static_cast<int>(IndexOf(position)));
    if (popup != 0) {
        out->AttachMenu(popup, false);
    }
    // Tells whether out holds a menu at all, so an out that was attached before keeps its old
    // handle and still gives true when there is no popup at this position.
    return out->GetSafeHmenu() != 0;
}

std::string TMenu::GetItemText(int position) {
    std::string text;
    platform::MenuItemInfo info;
    if (!GetItemInfo(false, position, platform::kMiimType, &info, &text)) {
        return {};
    }
    return text;
}

bool TMenu::InsertPopupFromResource(int position, int number) {
    TMenu popup;
    std::string title;
    if (!popup.LoadPopupFromResource(number, 1, &title)) {
        return false;
    }
    // Once inserted, the popup belongs to this menu, and the temporary, which does not own it,
    // leaves it alone. A popup that was not placed has no owner and is destroyed here.
    if (!InsertPopup(position, title, &popup)) {
        DiscardPopup(&popup);
        return false;
    }
    return true;
}

// After success the menu destroys the popup together with itself, so the TMenu passed in must not
// own the handle.
bool TMenu::InsertPopup(int position, const std::string& title, TMenu* popup) {
    if (popup == nullptr || popup->GetSafeHmenu() == 0) {
        return false;
    }
    return platform::InsertMenuPopup(menu, static_cast<int>(IndexOf(position)), title,
                                     popup->GetSafeHmenu());
}

bool TMenu::InsertItemsFromResource(int position, int number) {
    TMenu popup;
    std::string title;
    if (!popup.LoadPopupFromResource(number, 1, &title)) {
        return false;
    }
    const bool copied = InsertItemsOf(position, &popup);
    // The items were copied, so the loaded popup is destroyed whether or not every copy succeeded.
    DiscardPopup(&popup);
    return copied;
}

bool TMenu::InsertItemsOf(int position, TMenu* source) {
    if (source == nullptr || source->GetSafeHmenu() == 0) {
        return false;
    }
    bool all = true;
    // Goes from the last item to the first and inserts at the same position, so each new item
    // pushes the earlier ones down: A, B, C inserted at 2 end up in order at 2, 3 and 4.
    for (int i = source->ItemCount(); i >= 1; --i) {
        const std::uint32_t id = platform::MenuItemId(source->GetSafeHmenu(), i - 1);
        const std::string text = source->GetItemText(i);
        const bool checked = source->IsItemChecked(i);
        const bool enabled = source->IsItemEnabled(i);
        if (id == 0) {
            // The insertion stands left of the && so that it still runs after an earlier item has
            // failed.
            all = InsertSeparator(position) && all;
        } else if (InsertItem(position, text, static_cast<int>(id))) {
            if (!enabled) {
                EnableItem(position, false);
            }
            if (checked) {
                CheckItem(position, true);
            }
        } else {
            all = false;
        }
    }
    return all;
}

bool TMenu::InsertItemsFromSpecs(int position, const TMenuItemSpecArray& descriptions) {
    TMenu popup;
    // Owned, because the items are only copied; the destructor destroys the built popup on return.
    popup.AttachMenu(BuildPopupFromSpecs(descriptions), true);
    return InsertItemsOf(position, &popup);
}

bool TMenu::AppendPopupFromResource(int number) {
    TMenu popup;
    std::string title;
    if (!popup.LoadPopupFromResource(number, 1, &title)) {
        return false;
    }
    // The same handover as in InsertPopupFromResource: the menu keeps the popup on success, and it
    // is destroyed here on failure.
    if (!AppendPopup(title, &popup)) {
        DiscardPopup(&popup);
        return false;
    }
    return true;
}

bool TMenu::AppendPopup(const std::string& title, TMenu* popup) {
    if (popup == nullptr || popup->GetSafeHmenu() == 0) {
        return false;
    }
    return platform::InsertMenuPopup(menu, -1, title, popup->GetSafeHmenu());
}

bool TMenu::AppendItemsFromResource(int number) {
    TMenu popup;
    std::string title;
    if (!popup.LoadPopupFromResource(number, 1, &title)) {
        return false;
    }
    const bool copied = AppendItemsOf(&popup);
    DiscardPopup(&popup);
    return copied;
}

bool TMenu::AppendItemsOf(TMenu* source) {
    if (source == nullptr || source->GetSafeHmenu() == 0) {
        return false;
    }
    bool all = true;
    // Counted once before the loop, so the number of rounds stays fixed while items are being
    // added.
    const int count = source->ItemCount();
    for (int i = 1; i <= count; ++i) {
        const std::uint32_t id = platform::MenuItemId(source->GetSafeHmenu(), i - 1);
        const bool appended =
            id == 0 ? AppendSeparator() : AppendItem(source->GetItemText(i), static_cast<int>(id));
        // Skips the state calls, because ItemCount() would then point at the item before the
        // failed one and change that instead.
        if (!appended) {
            all = false;
            continue;
        }
        if (!source->IsItemEnabled(i)) {
            EnableItem(ItemCount(), false);
        }
        if (source->IsItemChecked(i)) {
            CheckItem(ItemCount(), true);
        }
    }
    return all;
}

bool TMenu::AppendItemsFromSpecs(const TMenuItemSpecArray& descriptions) {
    TMenu popup;
    popup.AttachMenu(BuildPopupFromSpecs(descriptions), true);
    return AppendItemsOf(&popup);
}

bool TMenu::DeleteItem(int position) {
    return platform::DeleteMenuItem(menu, static_cast<int>(IndexOf(position)));
}

bool TMenu::InsertItem(int position, const std::string& text, int command) {
    return platform::InsertMenuText(menu, static_cast<int>(IndexOf(position)), text,
                                    static_cast<std::uint32_t>(command));
}

bool TMenu::InsertSeparator(int position) {
    return platform::InsertMenuSeparator(menu, static_cast<int>(IndexOf(position)));
}

bool TMenu::InsertSubmenuFromSpecs(int position, const std::string& title,
                                   const TMenuItemSpecArray& descriptions) {
    TMenu popup;
    // Not owned, unlike in InsertItemsFromSpecs: here the popup itself goes into the menu, and
    // owning it would destroy it on return.
    popup.AttachMenu(BuildPopupFromSpecs(descriptions), false);
    if (!InsertPopup(position, title, &popup)) {
        DiscardPopup(&popup);
        return false;
    }
    return true;
}

bool TMenu::AppendItem(const std::string& text, int command) {
    return platform::InsertMenuText(menu, -1, text, static_cast<std::uint32_t>(command));
}

bool TMenu::AppendSeparator() {
    return platform::InsertMenuSeparator(menu, -1);
}

bool TMenu::AppendSubmenuFromSpecs(const std::string& title,
                                   const TMenuItemSpecArray& descriptions) {
    TMenu popup;
    // Not owned, for the menu takes the popup over when AppendPopup succeeds.
    popup.AttachMenu(BuildPopupFromSpecs(descriptions), false);
    if (!AppendPopup(title, &popup)) {
        DiscardPopup(&popup);
        return false;
    }
    return true;
}

// Item 3 is looked up as index 2 by position, but as command 3 when byCommand is set. The text
// comes back only through text, cut to kMenuTextLimit, and is cleared in info; a null text drops
// it.
bool TMenu::GetItemInfo(bool byCommand, int item, std::uint32_t mask, platform::MenuItemInfo* info,
                        std::string* text) const {
    info->mask = mask;
    const std::uint32_t key = byCommand ? static_cast<std::uint32_t>(item) : IndexOf(item);
    if (!platform::GetMenuItemInfo(menu, key, !byCommand, info)) {
        return false;
    }
    if (mask & platform::kMiimType) {
        if (text != nullptr) {
            *text = info->text.substr(0, platform::kMenuTextLimit);
        }
        info->text.clear();
    }
    return true;
}

// info is a copy, so the mask and text set here do not reach the caller. The text counts only when
// the mask asks for the type, which is why SetItemData can pass an empty one.
bool TMenu::SetItemInfo(bool byCommand, int item, std::uint32_t mask, platform::MenuItemInfo info,
                        const std::string& text) {
    info.mask = mask;
    if (mask & platform::kMiimType) {
        info.text = text;
    }
    const std::uint32_t key = byCommand ? static_cast<std::uint32_t>(item) : IndexOf(item);
    return platform::SetMenuItemInfo(menu, key, !byCommand, info);
}

bool TMenu::GetItemData(int position, std::uintptr_t* data) const {
    platform::MenuItemInfo info;
    if (!GetItemInfo(false, position, platform::kMiimData, &info, nullptr)) {
        return false;
    }
    *data = info.data;
    return true;
}

bool TMenu::SetItemData(int position, std::uintptr_t data) {
    platform::MenuItemInfo info;
    info.data = data;
    return SetItemInfo(false, position, platform::kMiimData, info, {});
}

bool TMenu::GetItemState(int position, std::uint32_t* state) const {
    platform::MenuItemInfo info;
    if (!GetItemInfo(false, position, platform::kMiimState, &info, nullptr)) {
        return false;
    }
    *state = info.state;
    return true;
}

bool TMenu::IsItemOwnerDrawn(int position) const {
    platform::MenuItemInfo info;
    return GetItemInfo(false, position, platform::kMiimType, &info, nullptr) &&
           (info.type & platform::kMftOwnerDraw) != 0;
}

bool TMenu::CheckItem(int position, bool check) {
    // The platform answers -1 when there is no such item, otherwise the item's earlier state.
    return platform::CheckMenuItem(menu, IndexOf(position), true, check) != -1;
}

bool TMenu::EnableItem(int position, bool enable) {
    return platform::EnableMenuItem(menu, IndexOf(position), true, enable) != -1;
}

bool TMenu::CheckCommand(int command, bool check) {
    return platform::CheckMenuItem(menu, static_cast<std::uint32_t>(command), false, check) != -1;
}

bool TMenu::EnableCommand(int command, bool enable) {
    return platform::EnableMenuItem(menu, static_cast<std::uint32_t>(command), false, enable) != -1;
}

// An item that cannot be read counts as not enabled, and IsItemChecked likewise gives false for
// it.
bool TMenu::IsItemEnabled(int position) const {
    std::uint32_t state = 0;
    return GetItemState(position, &state) && (state & platform::kMfsGreyed) == 0;
}

bool TMenu::IsItemChecked(int position) const {
    std::uint32_t state = 0;
    return GetItemState(position, &state) && (state & platform::kMfsChecked) != 0;
}

int TMenu::ItemCount() const {
    const int count = platform::MenuItemCount(menu);
    // A failed query gives a negative count; as 0 it makes the loops over the items do nothing.
    return count < 0 ? 0 : count;
}

// Looks at this menu's own items and does not enter submenus. position is 1-based and becomes 0
// when the command is not found.
bool TMenu::FindCommandPosition(int command, int* position) const {
    platform::MenuHandle holder = 0;
    return FindCommandIn(menu, command, &holder, position, false);
}

bool TMenu::GetItemTag(int position, std::uint8_t* listId, std::uint8_t* index) const {
    std::uintptr_t data = 0;
    // Item data is a tag only if its low 16 bits hold kTagMarker and nothing lies above bit 31.
    // The shift is done in two steps because shifting a 32-bit value by 32 at once is undefined.
    if (!GetItemData(position, &data) || (data >> 16 >> 16) != 0 || (data & 0xFFFF) != kTagMarker) {
        return false;
    }
    const auto list = static_cast<std::uint8_t>((data >> 16) & 0xFF);
    const auto at = static_cast<std::uint8_t>((data >> 24) & 0xFF);
    if (list == 0 || at == 0 || at > kMaxTagIndex) {
        return false;
    }
    *listId = list;
    *index = at;
    return true;
}

bool TMenu::SetItemTag(int position, std::uint8_t listId, std::uint8_t index) {
    std::uintptr_t data = 0;
    // Only an item whose data is still 0 gets a tag, so other data is never overwritten and a
    // tagged item refuses a second tag.
    if (listId == 0 || index < 1 || index > kMaxTagIndex || !GetItemData(position, &data) ||
        data != 0) {
        return false;
    }
    // The marker fills bits 0 to 15, the list id bits 16 to 23 and the index bits 24 to 31: list
    // 3, index 5 gives 0x05033F3F, which GetItemTag takes apart again.
    const std::uintptr_t tag =
        kTagMarker | (std::uintptr_t{listId} << 16) | (std::uintptr_t{index} << 24);
    return SetItemData(position, tag);
}

// Walks from the last item to the first and enters each submenu as it meets it, so of several
// items with the same command the one nearest the end wins. On success holder is the menu directly
// containing the item and position is 1-based.
bool FindCommandIn(platform::MenuHandle menu, int command, platform::MenuHandle* holder,
                   int* position, bool recurse) {
    *holder = 0;
    *position = 0;
    if (menu == 0) {
        return false;
    }
    for (int i = platform::MenuItemCount(menu); i >= 1; --i) {
        const std::uint32_t id = platform::MenuItemId(menu, i - 1);
        const auto number = static_cast<std::int32_t>(id);
        // A separator has id 0, so searching for command 0 finds nothing rather than the last
        // separator.
        if (number > 0 && number == command) {
            *holder = menu;
            *position = i;
            return true;
        }
        if (id == platform::kMenuPopupId && recurse &&
            FindCommandIn(platform::SubMenu(menu, i - 1), command, holder, position, true)) {
            return true;
        }
    }
    return false;
}

platform::MenuHandle FindPopupOfCommand(platform::MenuHandle menu, int command) {
    platform::MenuHandle holder = 0;
    int position = 0;
    // Only the match that FindCommandIn reaches first is judged. If it stands at position 2 the
    // result is 0, even when another popup earlier in the tree begins with the command.
    return FindCommandIn(menu, command, &holder, &position, true) && position == 1 ? holder : 0;
}

// The caller gets a popup that no menu holds yet and must own it or place it; 0 means that it
// could not be created.
platform::MenuHandle BuildPopupFromSpecs(const TMenuItemSpecArray& descriptions) {
    const platform::MenuHandle popup = platform::CreatePopupMenu();
    if (popup == 0) {
        return 0;
    }
    // Separators are items too, so description i stands at index i - 1 and the state calls below
    // reach the item just added.
    for (int i = 1; i <= descriptions.Count(); ++i) {
        const TMenuItemSpec& description = descriptions.At(i);
        if (description.kind == 0) {
            platform::InsertMenuSeparator(popup, -1);
            continue;
        }
        platform::InsertMenuText(popup, -1, description.text,
                                 static_cast<std::uint32_t>(description.command));
        if (description.enabled == 0) {
            platform::EnableMenuItem(popup, IndexOf(i), true, false);
        }
        if (description.checked != 0) {
            platform::CheckMenuItem(popup, IndexOf(i), true, true);
        }
    }
    return popup;
}

TMenuCmdUI::TMenuCmdUI(platform::MenuHandle menu, int index)
    : TMenuCmdUI(menu, index, static_cast<int>(platform::MenuItemId(menu, index))) {}

// Takes the command id separately from the item, so that UpdateMenuPopup can update a submenu's
// entry under the id of the submenu's first command.
TMenuCmdUI::TMenuCmdUI(platform::MenuHandle menu, int index, int commandId)
    : TCmdUI(commandId), menu(menu), index(index) {}

// Keeps SetCheck, SetRadio and SetText off such an entry: the handler speaks for the submenu's
// first command, whose mark and text do not belong on the entry.
bool TMenuCmdUI::IsSubmenuEntry() const {
    return platform::SubMenu(menu, index) != 0;
}

// Has no submenu test, so an entry is greyed or enabled along with its submenu's first command.
void TMenuCmdUI::Enable(bool on) {
    TCmdUI::Enable(on);
    platform::EnableMenuItem(menu, static_cast<std::uint32_t>(index), true, on);
}

void TMenuCmdUI::SetCheck(int state) {
    if (IsSubmenuEntry()) {
        return;
    }
    platform::CheckMenuItem(menu, static_cast<std::uint32_t>(index), true, state != 0);
}

void TMenuCmdUI::SetRadio(bool on) {
    if (IsSubmenuEntry()) {
        return;
    }
    // The bitmap is set for the checked state only. Turning the radio mark off passes 0, which
    // brings back the default mark for a later SetCheck.
    platform::SetMenuItemBitmaps(menu, static_cast<std::uint32_t>(index), true, 0,
                                 on ? platform::RadioMarkBitmap() : 0);
    platform::CheckMenuItem(menu, static_cast<std::uint32_t>(index), true, on);
}

void TMenuCmdUI::SetText(const std::string& text) {
    if (IsSubmenuEntry()) {
        return;
    }
    platform::MenuItemInfo info;
    info.mask = platform::kMiimType;
    // The item is read first so that its other type settings go back unchanged with the new text.
    if (!platform::GetMenuItemInfo(menu, static_cast<std::uint32_t>(index), true, &info)) {
        return;
    }
    info.text = text;
    platform::SetMenuItemInfo(menu, static_cast<std::uint32_t>(index), true, info);
}

void UpdateMenuPopup(platform::MenuHandle popup, TCmdTarget* target, bool disableWithoutHandler) {
    int count = platform::MenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t id = platform::MenuItemId(popup, i);
        if (id == 0) {
            continue;
        }
        if (id == platform::kMenuPopupId) {
            // the entry follows its submenu's first command, never greyed for want of a handler
            const platform::MenuHandle submenu = platform::SubMenu(popup, i);
            const std::uint32_t first = platform::MenuItemId(submenu, 0);
            // An empty submenu, or one that begins with a separator or another submenu, has no
            // command to follow, so its entry stays as it is.
            if (submenu != 0 && first != 0 && first != platform::kMenuPopupId) {
                TMenuCmdUI ui(popup, i, static_cast<int>(first));
                ui.DoUpdate(target, false);
            }
        } else {
            TMenuCmdUI ui(popup, i);
            // Ids from kFirstSystemCommand upwards are not greyed when no handler is found,
            // whatever the caller asked for.
            ui.DoUpdate(target,
                        disableWithoutHandler && static_cast<int>(id) < kFirstSystemCommand);
        }
        // a handler that added or removed items: go on from the same item
        const int now = platform::MenuItemCount(popup);
        // If the handler for index 2 of 5 items removes its own item, i becomes 1 and the loop's
        // step returns to 2, where the next item now stands. If it adds two, i becomes 4 and the
        // walk goes on at 5, past them.
        i += now - count;
        count = now;
    }
}
