// The recent-file list and its File menu entries.
#include "framework/recent_file_list.h"

#include <algorithm>

#include "foundation/registry.h"
#include "platform/settings.h"

namespace {

// Keeps a list of paths, newest first, stores it as the values File1, File2 and so on, and
// rewrites the matching menu entries from it. Callers count positions from 1, while the vector
// counts from 0. Changes stay in memory until Save writes them and UpdateMenu shows them.
std::string ValueName(int position) {
    return "File" + std::to_string(position);
}

// The popup and position of the first recent-file item, searched through the sub-menus.
bool FindFirstEntry(platform::MenuHandle menu, platform::MenuHandle* holder, int* position) {
    const int count = platform::MenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (platform::MenuItemId(menu, i) == static_cast<std::uint32_t>(kCommandRecentFileFirst)) {
            *holder = menu;
            *position = i;
            return true;
        }
        // Sub-menus are searched in place, depth first; holder and position are written only on a
        // match.
        if (const platform::MenuHandle sub = platform::SubMenu(menu, i);
            sub != 0 && FindFirstEntry(sub, holder, position)) {
            return true;
        }
    }
    return false;
}

} // namespace

// At least one entry, so Add always keeps the path it was given.
TRecentFileList::TRecentFileList(int size) : size(std::max(1, size)) {}

std::string TRecentFileList::At(int position) const {
    return position >= 1 && position <= Count() ? paths[static_cast<std::size_t>(position - 1)]
                                                : std::string();
}

void TRecentFileList::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Removing the path first moves a known one to the front: A, B, C becomes C, A, B after adding
    // C. The comparison is exact, so a difference in case makes two entries.
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    if (Count() > size) {
        paths.resize(static_cast<std::size_t>(size));
    }
}

void TRecentFileList::Remove(int position) {
    if (position >= 1 && position <= Count()) {
        paths.erase(paths.begin() + (position - 1));
    }
}

void TRecentFileList::Load() {
    platform::DeclareSettingsList(kSection, "File", size); // merged with other copies' lists
    paths.clear();
    const TRegistry section(kSection);
    for (int i = 1; i <= size; ++i) {
        const std::string path = section.GetString(ValueName(i), std::string());
        // The first empty value ends the list; anything stored after a gap is not read.
        if (path.empty()) {
            break;
        }
        paths.push_back(path);
    }
}

bool TRecentFileList::Save() const {
    const TRegistry section(kSection);
    bool saved = true;
    for (int i = 1; i <= size; ++i) {
        // At answers empty past the end, so leftovers of a longer list are overwritten. PutString
        // stands before the && so that one failure does not stop the later writes.
        saved = section.PutString(ValueName(i), At(i)) != 0 && saved;
    }
    return saved;
}

bool TRecentFileList::UpdateMenu(platform::MenuHandle menu) const {
    platform::MenuHandle holder = 0;
    int position = 0;
    if (menu == 0 || !FindFirstEntry(menu, &holder, &position)) {
        return false;
    }
    if (paths.empty()) {
        // The item is kept, because its id marks the place for the next update.
        platform::EnableMenuItem(holder, static_cast<std::uint32_t>(position), true, false);
        return true;
    }
    // The position stays put, as each deletion moves the next item into it.
    while (position < platform::MenuItemCount(holder)) {
        const std::uint32_t id = platform::MenuItemId(holder, position);
        if (id < static_cast<std::uint32_t>(kCommandRecentFileFirst) ||
            id >= static_cast<std::uint32_t>(kCommandRecentFileFirst + size)) {
            break;
        }
        platform::DeleteMenuItem(holder, position);
    }
    for (int i = 0; i < Count(); ++i) {
        // the number is the entry's mnemonic; an ampersand of the path shows as itself
        std::string shown;
        for (const char c : paths[static_cast<std::size_t>(i)]) {
            shown += c == '&' ? std::string("&&") : std::string(1, c);
        }
        // The tenth entry gets 0 as its mnemonic, and the eleventh 1 again.
        const std::string text = "&" + std::to_string((i + 1) % 10) + " " + shown;
        platform::InsertMenuText(holder, position + i, text,
                                 static_cast<std::uint32_t>(kCommandRecentFileFirst + i));
    }
    return true;
}
