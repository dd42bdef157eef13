// Every numbered string list item the program's code reads, found in its sources: the item
// is in its list (items are read by position, so a gap shifts every later one), and an alert
// says more than a file's name. Lists read with computed numbers are not reached here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/string_list.h"
#include "platform/resources.h"

namespace fs = std::filesystem;

namespace {

struct TUse {
    std::string where;
    int list = 0;
    int item = 0;
    bool alert = false;
};

// The readers: the argument positions of list and item, and whether the text is an alert.
struct TReader {
    const char* name;
    std::size_t listArg;
    bool alert;
};
constexpr TReader kReaders[] = {
    {"GetIndString", 0, false},          {"GetIndStringOr", 0, false},
    {"AlertFromList", 0, true},          {"AlertFromListWithParams", 0, true},
    {"ErrorAlertFromList", 1, true},     {"ErrorAlertFromListParams", 1, true},
};

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    const auto last = s.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
}

// "kName = 123" anywhere in the text; a name given two values is dropped.
void CollectConstants(const std::string& text, std::map<std::string, std::optional<int>>* out) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != 'k' || (i > 0 && IsIdentifierChar(text[i - 1])) ||
            !std::isupper(static_cast<unsigned char>(text[i + 1]))) {
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && IsIdentifierChar(text[j])) {
            ++j;
        }
        const std::string name = text.substr(i, j - i);
        std::size_t k = j;
        while (k < text.size() && text[k] == ' ') {
            ++k;
        }
        if (k + 1 >= text.size() || text[k] != '=' || text[k + 1] == '=') {
            i = j;
            continue;
        }
        ++k;
        while (k < text.size() && text[k] == ' ') {
            ++k;
        }
        std::size_t d = k;
        while (d < text.size() && std::isdigit(static_cast<unsigned char>(text[d]))) {
            ++d;
        }
        if (d > k && d - k < 7 && (d == text.size() || !IsIdentifierChar(text[d]))) {
            const int value = std::stoi(text.substr(k, d - k));
            auto [it, added] = out->emplace(name, value);
            if (!added && it->second != value) {
                it->second.reset();
            }
        }
        i = j;
    }
}

std::vector<std::string> Arguments(const std::string& text, std::size_t open) {
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '<' || c == '{' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == '>' || c == '}' || c == ']') && depth > 0) {
            --depth;
        } else if (c == ')' || (c == ',' && depth == 0)) {
            args.push_back(Trimmed(current));
            current.clear();
            if (c == ')') {
                return args;
            }
            continue;
        }
        current += c;
    }
    return {};
}

std::optional<int> Resolve(const std::string& arg,
                           const std::map<std::string, std::optional<int>>& constants) {
    if (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]))) {
        for (char c : arg) {
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                return std::nullopt;
            }
        }
        return std::stoi(arg);
    }
    const auto it = constants.find(arg);
    return it == constants.end() ? std::nullopt : it->second;
}

// The uses in the program's library sources (the folders holding a CMakeLists.txt, not the
// tests, fuzz targets, benchmarks or samples).
std::vector<TUse> ProgramUses() {
    const fs::path root = CORVALIND_SOURCE_DIR;
    const std::set<std::string> skipped = {"tests", "fuzz", "bench", "samples", "cmake"};
    std::vector<TUse> uses;
    for (const auto& folder : fs::directory_iterator(root)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory() || skipped.count(name) != 0 || name.rfind("build", 0) == 0 ||
            name[0] == '.' || !fs::exists(folder.path() / "CMakeLists.txt")) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") {
                continue;
            }
            const std::string text = ReadText(entry.path());
            std::map<std::string, std::optional<int>> constants;
            CollectConstants(text, &constants);
            // the constants of the project headers it includes
            for (std::size_t at = text.find("#include \""); at != std::string::npos;
                 at = text.find("#include \"", at + 1)) {
                const std::size_t end = text.find('"', at + 10);
                const fs::path header = root / text.substr(at + 10, end - at - 10);
                if (end != std::string::npos && fs::exists(header)) {
                    CollectConstants(ReadText(header), &constants);
                }
            }
            for (const TReader& reader : kReaders) {
                const std::string call = std::string(reader.name) + "(";
                for (std::size_t at = text.find(call); at != std::string::npos;
                     at = text.find(call, at + 1)) {
                    if (at > 0 && IsIdentifierChar(text[at - 1])) {
                        continue;
                    }
                    const std::vector<std::string> args = Arguments(text, at + call.size() - 1);
                    if (args.size() < reader.listArg + 2) {
                        continue;
                    }
                    const auto list = Resolve(args[reader.listArg], constants);
                    const auto item = Resolve(args[reader.listArg + 1], constants);
                    if (list && item) {
                        const std::size_t line =
                            1 + static_cast<std::size_t>(
                                    std::count(text.begin(), text.begin() + long(at), '\n'));
                        uses.push_back({fs::relative(entry.path(), root).string() + ":" +
                                            std::to_string(line),
                                        *list, *item, reader.alert});
                    }
                }
            }
        }
    }
    return uses;
}

TEST(StringListUses, EveryListNumbersItsItemsByPosition) {
    for (const platform::Menu& menu : platform::LoadedResources().menus) {
        if (menu.name.rfind("IDR_STR_", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(menu.name);
        for (std::size_t k = 0; k < menu.items.size(); ++k) {
            EXPECT_EQ(menu.items[k].id, static_cast<int>(k + 1))
                << "item " << k + 1 << " \"" << menu.items[k].text << "\"";
        }
    }
}

TEST(StringListUses, EveryItemTheCodeReadsIsThereAndAlertsSayMoreThanAName) {
    const std::vector<TUse> uses = ProgramUses();
    // the scan reaches the lists the materials library and the alerts read
    ASSERT_GT(uses.size(), 200u);
    std::set<int> lists;
    for (const TUse& use : uses) {
        lists.insert(use.list);
        SCOPED_TRACE(use.where + ": list " + std::to_string(use.list) + " item " +
                     std::to_string(use.item));
        int count = 0;
        EXPECT_EQ(CountIndStrings(use.list, &count), 1) << "the list is missing";
        EXPECT_LE(use.item, count) << "the item is missing";
        const std::string text = GetIndString(use.list, use.item);
        if (use.alert) {
            EXPECT_NE(Trimmed(text).find(' '), std::string::npos)
                << "the alert \"" << text << "\" says nothing but a name";
        }
    }
    EXPECT_EQ(lists.count(5600), 1u);
    EXPECT_EQ(lists.count(5640), 1u);
}

} // namespace
