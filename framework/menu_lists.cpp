#include "framework/menu_lists.h"

#include <algorithm>

#include "foundation/string_list.h"
#include "framework/frame_menu.h"
#include "framework/main_frame.h"

namespace {

constexpr int kMoreTitleList = 1701;

// The main frame's menu, attached without ownership.
bool FrameMenu(TMenu* menu) {
    TMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->GetMenu() != 0 && menu->AttachMenu(frame->GetMenu(), false);
}

} // namespace

bool GetFrameSubmenu(int position, TMenu* menu) {
    TMenu bar;
    return FrameMenu(&bar) && bar.GetPopup(position, menu);
}

void EnableFrameMenuItem(int position, int item, bool enable) {
    TMenu submenu;
    if (GetFrameSubmenu(position, &submenu)) {
        submenu.EnableItem(item, enable);
    }
}

void TMenuListSource::MoreText(std::string* text) {
    *text = GetIndString(kMoreTitleList, 1);
}

bool BuildListSubmenu(int submenu, int item, int firstCommand, TMenuListSource* source) {
    if (source == nullptr) {
        return false;
    }
    int n = source->Count();
    TMenu menu;
    if (!GetFrameSubmenu(submenu, &menu)) {
        return false;
    }
    const std::string title = menu.GetItemText(item);
    menu.DeleteItem(item);
    TMenuItemSpecArray items;
    if (n > 0) {
        source->BeginItems(items);
        const int most = source->MaxItems();
        const bool more = most != 0 && most < n;
        if (more) {
            n = most;
        }
        const auto append = [&](const TMenuItemSpec& entry) {
            return items.InsertAt(items.Count() + 1, entry) != 0; // a failed growth keeps the rest
        };
        bool grown = true;
        for (int i = 1; i <= n && grown; ++i) {
            TMenuListEntry entry;
            if (source->GetItem(i, &entry)) {
                grown = append({2, entry.text, firstCommand + i - 1, entry.checked ? 1 : 0,
                                entry.disabled ? 0 : 1});
            }
        }
        if (more && grown) {
            std::string moreText;
            source->MoreText(&moreText);
            if (append({0, "", 0, 0, 1})) {
                append({2, moreText, firstCommand + most + 1, 0, 1});
            }
        }
        source->EndItems(items);
    }
    menu.InsertSubmenuFromSpecs(item, title, items);
    menu.EnableItem(item, n > 0);
    return true;
}

TWindowMenuList::TWindowMenuList(int firstCommand, int lastCommand, bool numberedItems)
    : first(firstCommand), last(lastCommand), numbered(numberedItems ? 1 : 0) {}

std::string TWindowMenuList::MoreTitle() {
    return GetIndString(kMoreTitleList, 1);
}

std::string TWindowMenuList::MakeNumberedItemText(int i, const std::string& text) const {
    if (numbered == 0 || i > 10) {
        return text;
    }
    if (i == 10) {
        return "1&0 " + text;
    }
    return "&" + std::to_string(i) + " " + text;
}

void TWindowMenuList::RemoveListItems(TMenu& menu) {
    for (int position = menu.ItemCount(); position >= 1; --position) {
        std::uint8_t list = 0;
        std::uint8_t index = 0;
        if (menu.GetItemTag(position, &list, &index) && list == TagByte()) {
            menu.DeleteItem(position);
        }
    }
}

bool TWindowMenuList::InsertListItems(TMenu& menu, int position) {
    if (position < 1 || position > menu.ItemCount() + 1) {
        return false;
    }
    const int n = std::min(ItemCount(), MaxItems());
    int separators = 0;
    for (int i = 1; i <= n; ++i, ++position) {
        TListSourceItem item;
        if (!GetItem(i, &item)) {
            return false;
        }
        if (item.separator != 0) {
            ++separators;
            if (!menu.InsertSeparator(position)) {
                return false;
            }
        } else {
            const int command = first + i - 1;
            if (!menu.InsertItem(position, MakeNumberedItemText(i - separators, item.text),
                                 command)) {
                return false;
            }
            if (TFrameMenu* frameMenu = MainFrameMenu()) {
                frameMenu->SetCommandStyle(static_cast<std::uint32_t>(command), TMenuItemStyle{},
                                           false);
            }
        }
        menu.SetItemTag(position, TagByte(), static_cast<std::uint8_t>(i));
    }
    return true;
}

bool TWindowMenuList::RebuildAfterCommand(TMenu& menu, int command, int offset) {
    RemoveListItems(menu);
    int position = 0;
    return menu.FindCommandPosition(command, &position) && InsertListItems(menu, position + offset);
}

bool TWindowMenuList::RebuildAt(TMenu& menu, int position) {
    RemoveListItems(menu);
    return InsertListItems(menu, position);
}

bool TWindowMenuList::RebuildAfterCommandInFrame(int command, int offset) {
    TMenu menu;
    return FrameMenu(&menu) && RebuildAfterCommand(menu, command, offset);
}

bool TWindowMenuList::RebuildAtInFrame(int position) {
    TMenu menu;
    return FrameMenu(&menu) && RebuildAt(menu, position);
}

bool TWindowMenuList::RebuildAfterCommandInSubmenu(int submenu, int command, int offset) {
    TMenu menu;
    return GetFrameSubmenu(submenu, &menu) && RebuildAfterCommand(menu, command, offset);
}

bool TWindowMenuList::RebuildAtInSubmenu(int submenu, int position) {
    TMenu menu;
    return GetFrameSubmenu(submenu, &menu) && RebuildAt(menu, position);
}

void TWindowMenuList::ChooseListCommand(int command) {
    if (command >= first && command <= last && ItemCount() >= command - first + 1) {
        Choose(command - first + 1);
    }
}

bool TWindowMenuList::RunMoreDialog() {
    std::int32_t result = 0;
    TChoiceListDialog dialog(this, &result, MoreTitle());
    return dialog.Ref().RunModal();
}
