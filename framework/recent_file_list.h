// TRecentFileList: the File menu's list of recently opened files, newest first, kept in the
// settings section "Recent File List" as "File1".."File<n>".
#pragma once

#include <string>
#include <vector>

#include "platform/menu.h"

inline constexpr int kCommandRecentFileFirst = 57616; // the first entry; the menu's placeholder
inline constexpr int kRecentFileCount = 10;

class TRecentFileList {
public:
    explicit TRecentFileList(int size = kRecentFileCount);

    int Size() const { return size; }
    int Count() const { return static_cast<int>(paths.size()); }
    // Entry 1..Count (1 the newest); empty outside.
    std::string At(int position) const;
    // Puts the path first; a path already listed moves there, the oldest drops beyond Size.
    void Add(const std::string& path);
    void Remove(int position);

    // Reads and writes "File1".."File<Size>" of the section; a missing or empty value ends
    // the list. Save clears the values beyond the list.
    void Load();
    bool Save() const;

    // Replaces the items kCommandRecentFileFirst.. of the menu (searched with its popups) by
    // "&1 path".. ; with no entry the first item stays as it is, disabled. False when the menu
    // holds none of them.
    bool UpdateMenu(platform::MenuHandle menu) const;

    static constexpr const char* kSection = "Recent File List";

private:
    int size;
    std::vector<std::string> paths;
};
