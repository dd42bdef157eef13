// String lists and the string table over the program's parsed resources.
#include "foundation/string_list.h"

#include <optional>

#include "platform/resources.h"

namespace {

constexpr int kMaxListNumber = 32767;
constexpr int kMaxItemNumber = 399;
constexpr int kTableStringOffset = 10000;

const platform::Menu* FindList(int list) {
    if (list < 1 || list > kMaxListNumber) {
        return nullptr;
    }
    return platform::FindMenu(StringListResourceName(list));
}

std::string TableString(int id) {
    const std::optional<std::string> text = platform::FindTableString(id);
    return text ? *text : std::string();
}

} // namespace

std::string StringListResourceName(int list) {
    return "IDR_STR_" + std::to_string(list);
}

std::string ReduceEscapes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() &&
            (text[i + 1] == '\'' || text[i + 1] == '"' || text[i + 1] == '\\')) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

std::string GetIndStringOr(int list, int item, const char* fallback) {
    std::string text = GetIndString(list, item);
    return text.empty() ? std::string(fallback) : text;
}

std::string GetIndString(int list, int item) {
    if (item < 1 || item > kMaxItemNumber) {
        return std::string();
    }
    const platform::Menu* menu = FindList(list);
    if (menu == nullptr || static_cast<int>(menu->items.size()) < item) {
        return std::string();
    }
    return ReduceEscapes(menu->items[static_cast<std::size_t>(item - 1)].text);
}

int CountIndStrings(int list, int* count) {
    const platform::Menu* menu = FindList(list);
    if (menu == nullptr) {
        return 0;
    }
    *count = static_cast<int>(menu->items.size());
    return 1;
}

std::string GetIndStringOrFirst(int list, int index) {
    const long long item = static_cast<long long>(index) + 1;
    std::string text = item <= kMaxItemNumber ? GetIndString(list, static_cast<int>(item)) : "";
    if (text.empty()) {
        text = GetIndString(list, 1);
    }
    return text;
}

std::string GetTableString(int n) {
    if (n < 1 || n > kMaxListNumber) {
        return std::string();
    }
    return TableString(n + kTableStringOffset);
}

std::string LoadTableString(int id) {
    if (id < 1 || id > kMaxListNumber) {
        return std::string();
    }
    return TableString(id);
}
