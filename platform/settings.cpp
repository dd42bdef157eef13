// The per-user settings store: registry-style keys and typed values in one text file.
//
// File format (UTF-8 text, one entry a line; a byte-order mark, blanks at the end of a line,
// blank lines and lines starting with ; or # are ignored):
//   [Settings\Printer]                  a key path below Software\Quennmark\Corvalind;
//                                       [] is the program's key itself
//   "Window State"=dword:00000005       a DWORD, 8 hex digits
//   "Last File"="/home/a/b.qvd"         a string; \\ \" \n \r \t and \xHH escapes
//   "Window Size"=hex:00,01,ff          binary, every byte (none: hex:)
// Key and value names compare without regard to ASCII case and keep the case first written.
#include "platform/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/ascii_case.h"

namespace platform {
namespace {

const char kMaker[] = "Quennmark";
const char kProgram[] = "Corvalind";
const char kFileName[] = "settings.conf";
const char kByteOrderMark[] = "\xEF\xBB\xBF"; // UTF-8

struct NamedValue {
    std::string name;
    SettingValue value;
};

struct Key {
    std::string path;               // components joined by '\', case as first written
    std::vector<NamedValue> values; // in the order they were first written
    std::unordered_map<std::string, std::size_t> positions; // in values, by lower-case name
};

using KeyMap = std::map<std::string, Key>; // by lower-case path; "" is the program's key

struct Store {
    bool loaded = false;
    bool readOnly = false; // the file exists but could not be read: never replace it
    int readError = 0;     // readOnly: the errno value of the failed read
    bool changed = false;  // changes not yet written to the file
    std::string filePath;
    KeyMap keys;
    KeyMap base; // as the file held them when loaded or last written
    SettingsLoadProblem problem;
};

Store& TheStore() {
    static Store store;
    return store;
}

const NamedValue* FindValue(const Key& key, const std::string& name) {
    const auto found = key.positions.find(AsciiLower(name));
    return found == key.positions.end() ? nullptr : &key.values[found->second];
}

// Sets the value of name: in place, keeping the first spelling, when the key holds it; else
// appended.
void PutValue(Key& key, const std::string& name, const SettingValue& value) {
    const auto [found, added] = key.positions.emplace(AsciiLower(name), key.values.size());
    if (added) {
        key.values.push_back(NamedValue{name, value});
    } else {
        key.values[found->second].value = value;
    }
}

// False when the key does not hold name.
bool RemoveValue(Key& key, const std::string& name) {
    const auto found = key.positions.find(AsciiLower(name));
    if (found == key.positions.end()) {
        return false;
    }
    key.values.erase(key.values.begin() + static_cast<std::ptrdiff_t>(found->second));
    key.positions.clear();
    for (std::size_t i = 0; i < key.values.size(); ++i) {
        key.positions.emplace(AsciiLower(key.values[i].name), i);
    }
    return true;
}

// Splits a key path at backslashes, dropping empty components. False when a component
// holds a control character or a ']' ends it (the file could not tell them apart), or when
// the path is longer than kMaxKeyPath: every key on the way is stored with its whole path,
// so a long path of many components would make the file grow with the square of its length.
constexpr std::size_t kMaxKeyPath = 255;
bool NormalisePath(const std::string& path, std::string* normal) {
    normal->clear();
    std::string component;
    auto flush = [&]() {
        if (!component.empty()) {
            if (!normal->empty()) {
                *normal += '\\';
            }
            *normal += component;
            component.clear();
        }
    };
    for (char c : path) {
        if (c == '\\') {
            flush();
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        } else {
            component += c;
        }
    }
    flush();
    return normal->size() <= kMaxKeyPath;
}

std::string ConfigHome() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') { // relative values are ignored, as XDG says
        return xdg;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* entry = getpwuid(getuid());
        home = entry != nullptr ? entry->pw_dir : "/tmp";
    }
    return std::string(home) + "/.config";
}

std::string CurrentFilePath() {
    return ConfigHome() + "/" + kMaker + "/" + kProgram + "/" + kFileName;
}

// ---- text of the file ---------------------------------------------------------------

std::string Quote(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u == 0x7F) {
                out += "\\x";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string FormatValue(const SettingValue& value) {
    char buffer[16];
    switch (value.kind) {
    case SettingKind::kDword:
        std::snprintf(buffer, sizeof buffer, "dword:%08x", static_cast<unsigned>(value.dword));
        return buffer;
    case SettingKind::kString:
        return Quote(value.text);
    case SettingKind::kBinary: {
        std::string out = "hex:";
        for (std::size_t i = 0; i < value.bytes.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, i == 0 ? "%02x" : ",%02x", value.bytes[i]);
            out += buffer;
        }
        return out;
    }
    }
    return std::string();
}

std::string FormatStore(const KeyMap& keys) {
    std::string out = "; Corvalind settings: the keys below Software\\Quennmark\\Corvalind.\n";
    for (const auto& [lower, key] : keys) {
        out += "\n[" + key.path + "]\n";
        for (const NamedValue& v : key.values) {
            out += Quote(v.name) + "=" + FormatValue(v.value) + "\n";
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Reads a quoted text starting at line[*pos] == '"'; leaves *pos after the closing quote.
bool ParseQuoted(const std::string& line, std::size_t* pos, std::string* text) {
    std::size_t i = *pos + 1;
    text->clear();
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
            *pos = i;
            return true;
        }
        if (c != '\\') {
            *text += c;
            continue;
        }
        if (i >= line.size()) {
            return false;
        }
        const char e = line[i++];
        switch (e) {
        case '\\':
        case '"':
            *text += e;
            break;
        case 'n':
            *text += '\n';
            break;
        case 'r':
            *text += '\r';
            break;
        case 't':
            *text += '\t';
            break;
        case 'x': {
            const int hi = i < line.size() ? HexDigit(line[i]) : -1;
            const int lo = i + 1 < line.size() ? HexDigit(line[i + 1]) : -1;
            if (hi < 0 || lo < 0) {
                return false;
            }
            *text += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

bool ParseValue(const std::string& text, SettingValue* value) {
    if (text.rfind("dword:", 0) == 0) {
        const std::string digits = text.substr(6);
        if (digits.size() != 8) {
            return false;
        }
        std::uint32_t v = 0;
        for (char c : digits) {
            const int d = HexDigit(c);
            if (d < 0) {
                return false;
            }
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        value->kind = SettingKind::kDword;
        value->dword = v;
        return true;
    }
    if (text.rfind("hex:", 0) == 0) {
        value->kind = SettingKind::kBinary;
        value->bytes.clear();
        const std::string list = text.substr(4);
        for (std::size_t i = 0; i < list.size();) {
            if (i + 2 > list.size() || HexDigit(list[i]) < 0 || HexDigit(list[i + 1]) < 0) {
                return false;
            }
            value->bytes.push_back(
                static_cast<std::uint8_t>(HexDigit(list[i]) * 16 + HexDigit(list[i + 1])));
            i += 2;
            if (i < list.size() && (list[i] != ',' || i + 1 == list.size())) {
                return false;
            }
            i += i < list.size() ? 1 : 0;
        }
        return true;
    }
    if (!text.empty() && text[0] == '"') {
        std::size_t pos = 0;
        value->kind = SettingKind::kString;
        return ParseQuoted(text, &pos, &value->text) && pos == text.size();
    }
    return false;
}

Key& EnsureKey(KeyMap& keys, const std::string& normal);

// Parses the file's text into keys; on a damaged line returns false with its number.
bool ParseStore(const std::string& text, KeyMap& keys, int* badLine) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    Key* current = nullptr;
    while (std::getline(lines, line)) {
        ++number;
        *badLine = number;
        if (number == 1 && line.rfind(kByteOrderMark, 0) == 0) {
            line.erase(0, sizeof kByteOrderMark - 1);
        }
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == ';' || line[first] == '#') {
            continue;
        }
        // a line's end: the blanks and the carriage return of other editors
        line = line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
        if (line[0] == '[') {
            if (line.back() != ']') {
                return false;
            }
            std::string normal;
            if (!NormalisePath(line.substr(1, line.size() - 2), &normal)) {
                return false;
            }
            current = &EnsureKey(keys, normal);
            continue;
        }
        std::size_t pos = 0;
        std::string name;
        if (current == nullptr || line[0] != '"' || !ParseQuoted(line, &pos, &name) ||
            pos >= line.size() || line[pos] != '=') {
            return false;
        }
        SettingValue value;
        if (!ParseValue(line.substr(pos + 1), &value)) {
            return false;
        }
        PutValue(*current, name, value); // a repeated name: the last one holds
    }
    return true;
}

// Moves a damaged file aside under the first free name <file>.damaged, .damaged.1, ...
// A file reached through a link is copied aside instead: the link stays, and the run's end
// writes sound settings through it into the same target, keeping the target's mode.
std::string KeepDamaged(const std::string& path) {
    std::error_code error;
    const bool link = std::filesystem::is_symlink(path, error);
    for (int n = 0; n < 100; ++n) {
        const std::string aside = path + ".damaged" + (n == 0 ? "" : "." + std::to_string(n));
        if (!std::filesystem::exists(aside, error) && !error) {
            if (link) {
                std::filesystem::copy_file(path, aside, error);
            } else {
                std::filesystem::rename(path, aside, error);
            }
            return error ? std::string() : aside;
        }
    }
    return std::string();
}

// The whole file into text: 0, or the errno value when a read fails (an I/O error, a
// folder), so that no part of a file stands for all of it.
int ReadWholeFile(const std::string& path, std::string* text) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    char buffer[65536];
    int error = 0;
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text->append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    close(fd);
    return error;
}

void Load(Store& store) {
    store = Store{};
    store.loaded = true;
    store.filePath = CurrentFilePath();
    store.keys[""] = Key{};
    store.base = store.keys;
    std::error_code error;
    if (!std::filesystem::exists(store.filePath, error)) {
        return;
    }
    std::string text;
    store.problem.path = store.filePath;
    if (const int error = ReadWholeFile(store.filePath, &text); error != 0) {
        std::fprintf(stderr,
                     "corvalind: cannot read the settings file %s; the defaults are used and "
                     "changes are not saved\n",
                     store.filePath.c_str());
        store.readOnly = true;
        store.readError = error;
        store.problem.kind = SettingsLoadProblem::Kind::kUnreadable;
        store.problem.error = error;
        return;
    }
    int badLine = 0;
    if (ParseStore(text, store.keys, &badLine)) {
        store.base = store.keys;
        return;
    }
    store.keys.clear();
    store.keys[""] = Key{};
    store.base = store.keys;
    const std::string aside = KeepDamaged(store.filePath);
    if (aside.empty()) {
        std::fprintf(stderr,
                     "corvalind: the settings file %s is damaged (line %d) and could not be "
                     "moved aside; the defaults are used and changes are not saved\n",
                     store.filePath.c_str(), badLine);
        store.readOnly = true;
        store.readError = EIO;
        store.problem.kind = SettingsLoadProblem::Kind::kDamagedNotMoved;
        return;
    }
    store.problem.kind = SettingsLoadProblem::Kind::kDamaged;
    store.problem.aside = aside;
    std::fprintf(stderr,
                 "corvalind: the settings file %s is damaged (line %d); it was kept as %s and "
                 "the defaults are used\n",
                 store.filePath.c_str(), badLine, aside.c_str());
}

Store& Loaded() {
    Store& store = TheStore();
    if (!store.loaded) {
        Load(store);
    }
    return store;
}

Key& EnsureKey(KeyMap& keys, const std::string& normal) {
    // Every key on the way exists too, as in the registry.
    std::size_t end = 0;
    Key* key = nullptr;
    do {
        end = normal.find('\\', end + 1);
        const std::string prefix = normal.substr(0, end);
        Key& k = keys[AsciiLower(prefix)];
        if (k.path.empty()) {
            k.path = prefix;
        }
        key = &k;
    } while (end != std::string::npos);
    return *key;
}

// True when the lower-case path k is the key `lower` or lies below it ("" holds everything).
bool IsAtOrBelow(const std::string& k, const std::string& lower) {
    return lower.empty() || k == lower ||
           (k.size() > lower.size() && k.compare(0, lower.size(), lower) == 0 &&
            k[lower.size()] == '\\');
}

Key* FindKey(const std::string& keyPath) {
    std::string normal;
    if (!NormalisePath(keyPath, &normal)) {
        return nullptr;
    }
    Store& store = Loaded();
    auto found = store.keys.find(AsciiLower(normal));
    return found == store.keys.end() ? nullptr : &found->second;
}

// Notes a change of the store for the file's next write; false when the file is never
// replaced.
bool Changed() {
    Store& store = Loaded();
    store.changed = true;
    return !store.readOnly;
}

} // namespace

std::optional<SettingValue> ReadSetting(const std::string& keyPath, const std::string& name) {
    const Key* key = FindKey(keyPath);
    const NamedValue* found = key != nullptr ? FindValue(*key, name) : nullptr;
    if (found == nullptr) {
        return std::nullopt;
    }
    return found->value;
}

bool CreateSettingsKey(const std::string& keyPath) {
    std::string normal;
    if (!NormalisePath(keyPath, &normal)) {
        return false;
    }
    if (FindKey(normal) != nullptr) {
        return true;
    }
    EnsureKey(Loaded().keys, normal);
    return Changed();
}

namespace {

std::map<std::pair<std::string, std::string>, int>& WriteCounts() {
    static std::map<std::pair<std::string, std::string>, int> counts;
    return counts;
}

} // namespace

int SettingWriteCount(const std::string& keyPath, const std::string& name) {
    const auto found = WriteCounts().find({keyPath, name});
    return found != WriteCounts().end() ? found->second : 0;
}

void ClearSettingWriteCounts() {
    WriteCounts().clear();
}

bool WriteSetting(const std::string& keyPath, const std::string& name, const SettingValue& value) {
    std::string normal;
    if (!NormalisePath(keyPath, &normal)) {
        return false;
    }
    ++WriteCounts()[{keyPath, name}];
    Key& key = EnsureKey(Loaded().keys, normal);
    SettingValue stored = value; // only the field of its kind is kept
    if (stored.kind != SettingKind::kDword) {
        stored.dword = 0;
    }
    if (stored.kind != SettingKind::kString) {
        stored.text.clear();
    }
    if (stored.kind != SettingKind::kBinary) {
        stored.bytes.clear();
    }
    PutValue(key, name, stored);
    return Changed();
}

bool DeleteSetting(const std::string& keyPath, const std::string& name) {
    Key* key = FindKey(keyPath);
    if (key == nullptr) {
        return false;
    }
    return RemoveValue(*key, name) && Changed();
}

bool DeleteSettingsKey(const std::string& keyPath) {
    std::string normal;
    if (!NormalisePath(keyPath, &normal) || FindKey(normal) == nullptr) {
        return false;
    }
    Store& store = Loaded();
    const std::string lower = AsciiLower(normal);
    for (auto it = store.keys.begin(); it != store.keys.end();) {
        it = IsAtOrBelow(it->first, lower) ? store.keys.erase(it) : std::next(it);
    }
    store.keys[""]; // the program's key itself stays
    return Changed();
}

bool SettingsKeyExists(const std::string& keyPath) {
    return FindKey(keyPath) != nullptr;
}

std::vector<std::string> SettingNames(const std::string& keyPath) {
    std::vector<std::string> names;
    if (const Key* key = FindKey(keyPath)) {
        for (const NamedValue& v : key->values) {
            names.push_back(v.name);
        }
    }
    return names;
}

std::vector<std::string> SettingsSubKeys(const std::string& keyPath) {
    std::vector<std::string> subKeys;
    std::string normal;
    if (!NormalisePath(keyPath, &normal) || FindKey(normal) == nullptr) {
        return subKeys;
    }
    const std::string lower = AsciiLower(normal);
    const std::size_t skip = lower.empty() ? 0 : lower.size() + 1;
    for (const auto& [k, key] : Loaded().keys) {
        if (k.size() > skip && IsAtOrBelow(k, lower) && k.find('\\', skip) == std::string::npos) {
            subKeys.push_back(key.path.substr(skip));
        }
    }
    return subKeys;
}

namespace {

bool SameValue(const SettingValue& a, const SettingValue& b) {
    return a.kind == b.kind && a.dword == b.dword && a.text == b.text && a.bytes == b.bytes;
}

// The same keys, spellings, values and order: the same file text.
bool SameKeys(const KeyMap& a, const KeyMap& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.first == y.first && x.second.path == y.second.path &&
               std::equal(x.second.values.begin(), x.second.values.end(),
                          y.second.values.begin(), y.second.values.end(),
                          [](const NamedValue& u, const NamedValue& v) {
                              return u.name == v.name && SameValue(u.value, v.value);
                          });
    });
}

const Key* KeyIn(const KeyMap& keys, const std::string& lower) {
    const auto found = keys.find(lower);
    return found == keys.end() ? nullptr : &found->second;
}

bool HasBelow(const KeyMap& keys, const std::string& lower) {
    const auto next = keys.upper_bound(lower);
    return next != keys.end() && next->first.size() > lower.size() && IsAtOrBelow(next->first, lower);
}

struct DeclaredList {
    std::string keyPath; // lower case
    std::string prefix;
    int count = 0;
};

std::vector<DeclaredList>& DeclaredLists() {
    static std::vector<DeclaredList> lists;
    return lists;
}

std::vector<std::string> ListIn(const KeyMap& keys, const DeclaredList& list) {
    std::vector<std::string> entries;
    const Key* key = KeyIn(keys, list.keyPath);
    for (int i = 1; key != nullptr && i <= list.count; ++i) {
        const NamedValue* v = FindValue(*key, list.prefix + std::to_string(i));
        if (v == nullptr || v->value.kind != SettingKind::kString || v->value.text.empty()) {
            break;
        }
        entries.push_back(v->value.text);
    }
    return entries;
}

// The entries a run put in front of the list it loaded: those before the longest tail that
// keeps the loaded list's order.
std::vector<std::string> NewEntries(const std::vector<std::string>& list,
                                    const std::vector<std::string>& base) {
    std::size_t tail = list.size();
    std::size_t limit = base.size();
    while (tail > 0) {
        const auto at = std::find(base.begin(), base.end(), list[tail - 1]);
        const auto position = static_cast<std::size_t>(at - base.begin());
        if (at == base.end() || position >= limit) {
            break;
        }
        limit = position;
        --tail;
    }
    return std::vector<std::string>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(tail));
}

std::vector<std::string> MergeList(const std::vector<std::string>& base,
                                   const std::vector<std::string>& mine,
                                   const std::vector<std::string>& theirs, std::size_t count) {
    std::vector<std::string> merged;
    const auto add = [&](const std::string& entry) {
        if (merged.size() < count && std::find(merged.begin(), merged.end(), entry) == merged.end()) {
            merged.push_back(entry);
        }
    };
    for (const std::string& entry : NewEntries(mine, base)) {
        add(entry);
    }
    for (const std::string& entry : NewEntries(theirs, base)) {
        add(entry);
    }
    for (const std::string& entry : base) {
        if (std::find(mine.begin(), mine.end(), entry) != mine.end() &&
            std::find(theirs.begin(), theirs.end(), entry) != theirs.end()) {
            add(entry);
        }
    }
    return merged;
}

// Removes from key the values that loaded holds and kept does not (all of them without kept),
// in one pass.
void RemoveValuesOf(Key& key, const Key& loaded, const Key* kept) {
    const auto removed = [&](const NamedValue& v) {
        return FindValue(loaded, v.name) != nullptr &&
               (kept == nullptr || FindValue(*kept, v.name) == nullptr);
    };
    if (std::none_of(key.values.begin(), key.values.end(), removed)) {
        return;
    }
    std::erase_if(key.values, removed);
    key.positions.clear();
    for (std::size_t i = 0; i < key.values.size(); ++i) {
        key.positions.emplace(AsciiLower(key.values[i].name), i);
    }
}

// This run's changes (mine against base) applied to the keys of the file as it is now.
void ApplyChanges(const KeyMap& base, const KeyMap& mine, KeyMap& now) {
    std::vector<std::vector<std::string>> theirLists; // before this run's values reach them
    for (const DeclaredList& list : DeclaredLists()) {
        theirLists.push_back(ListIn(now, list));
    }
    // Keys this run deleted, the deepest first: their loaded values go; a key goes when
    // nothing is left in it or below it.
    for (auto it = base.rbegin(); it != base.rend(); ++it) {
        const auto& [lower, loaded] = *it;
        Key* key = lower.empty() || KeyIn(mine, lower) != nullptr ? nullptr : &now[lower];
        if (key == nullptr) {
            continue;
        }
        RemoveValuesOf(*key, loaded, nullptr);
        if (key->values.empty() && !HasBelow(now, lower)) {
            now.erase(lower);
        } else if (key->path.empty()) {
            key->path = loaded.path;
        }
    }
    for (const auto& [lower, key] : mine) {
        const Key* loaded = KeyIn(base, lower);
        Key* target = loaded == nullptr ? &EnsureKey(now, key.path) : nullptr;
        for (const NamedValue& v : key.values) {
            const NamedValue* before = loaded != nullptr ? FindValue(*loaded, v.name) : nullptr;
            if (before == nullptr || !SameValue(before->value, v.value)) {
                target = target != nullptr ? target : &EnsureKey(now, key.path);
                PutValue(*target, v.name, v.value);
            }
        }
        if (auto found = now.find(lower); loaded != nullptr && found != now.end()) {
            RemoveValuesOf(found->second, *loaded, &key);
        }
    }
    for (std::size_t l = 0; l < DeclaredLists().size(); ++l) {
        const DeclaredList& list = DeclaredLists()[l];
        const std::vector<std::string> before = ListIn(base, list);
        const std::vector<std::string> after = ListIn(mine, list);
        if (after == before) {
            continue;
        }
        const std::vector<std::string> merged =
            MergeList(before, after, theirLists[l], static_cast<std::size_t>(list.count));
        Key& key = EnsureKey(now, KeyIn(mine, list.keyPath) != nullptr
                                      ? KeyIn(mine, list.keyPath)->path
                                      : list.keyPath);
        for (int i = 1; i <= list.count; ++i) {
            SettingValue entry;
            entry.kind = SettingKind::kString;
            entry.text = i <= static_cast<int>(merged.size()) ? merged[static_cast<std::size_t>(i - 1)]
                                                              : std::string();
            PutValue(key, list.prefix + std::to_string(i), entry);
        }
    }
}

} // namespace

bool SettingsChanged() {
    Store& store = Loaded();
    // A value written back as it was, or a key deleted and written again as it was (the dock
    // state is), is no change: a run that changed nothing does not touch the file's folder.
    if (store.changed && SameKeys(store.keys, store.base)) {
        store.changed = false;
    }
    return store.changed;
}

int SettingsReadError() {
    return Loaded().readError;
}

std::string MergedSettingsText(const std::string& fileText) {
    const Store& store = Loaded();
    KeyMap now;
    now[""] = Key{};
    int badLine = 0;
    if (!ParseStore(fileText, now, &badLine)) {
        now = store.base;
    }
    ApplyChanges(store.base, store.keys, now);
    return FormatStore(now);
}

void SettingsWritten(const std::string& text) {
    Store& store = Loaded();
    KeyMap written;
    written[""] = Key{};
    int badLine = 0;
    if (ParseStore(text, written, &badLine)) {
        store.keys = written;
        store.base = std::move(written);
        store.changed = false;
    }
}

void DeclareSettingsList(const std::string& keyPath, const std::string& prefix, int count) {
    std::string normal;
    if (!NormalisePath(keyPath, &normal) || count < 1) {
        return;
    }
    const std::string lower = AsciiLower(normal);
    for (DeclaredList& list : DeclaredLists()) {
        if (list.keyPath == lower && AsciiLower(list.prefix) == AsciiLower(prefix)) {
            list.count = count;
            return;
        }
    }
    DeclaredLists().push_back(DeclaredList{lower, prefix, count});
}

SettingsLoadProblem TakeSettingsLoadProblem() {
    return std::exchange(Loaded().problem, SettingsLoadProblem{});
}

void ReloadSettings() {
    TheStore() = Store{};
}

std::string SettingsFilePath() {
    return CurrentFilePath();
}

} // namespace platform
