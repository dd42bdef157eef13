// The per-user settings store, laid out as the registry under
// Software\Quennmark\Corvalind: sub-key paths with typed values. One file per user under
// $XDG_CONFIG_HOME (default ~/.config)/Quennmark/Corvalind, written through a temporary file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SettingKind { kDword, kString, kBinary };

struct SettingValue {
    SettingKind kind = SettingKind::kDword;
    std::uint32_t dword = 0;
    std::string text;                // UTF-8
    std::vector<std::uint8_t> bytes; // binary, exact size
};

// Key paths are relative to the program's key and use backslashes: "Settings\\Printer";
// "" is the program's key. Key and value names ignore ASCII case, as the registry's do, and
// keep the case they were first written with. A key name may not hold control characters.
// Reads never create keys; CreateSettingsKey does, with every key on the way.
std::optional<SettingValue> ReadSetting(const std::string& keyPath, const std::string& name);
// Creates the key (and its parents) and stores the value, replacing one of the same name;
// the store keeps only the field of the value's kind. The file is written once at the end of
// the run (below): false when the path is invalid or the file is one that is never replaced
// (the value is still seen by reads during this run).
bool WriteSetting(const std::string& keyPath, const std::string& name, const SettingValue& value);
bool CreateSettingsKey(const std::string& keyPath); // true also when it existed
// Test hook: how many times WriteSetting stored the value (names as given, case kept) since
// the counts were last cleared.
int SettingWriteCount(const std::string& keyPath, const std::string& name);
void ClearSettingWriteCounts();
bool DeleteSetting(const std::string& keyPath, const std::string& name); // false if absent
// The key and everything below it; "" empties the whole store. False when absent.
bool DeleteSettingsKey(const std::string& keyPath);
bool SettingsKeyExists(const std::string& keyPath);
std::vector<std::string> SettingNames(const std::string& keyPath); // in first-written order
// Names of the keys right below, sorted without regard to case.
std::vector<std::string> SettingsSubKeys(const std::string& keyPath);

// The file is written by the settings file's writer above (foundation/settings_file.h), once
// at the end of the run, through these steps. A damaged file found on loading gives an empty
// store and one line on stderr; the file is kept beside as "<file>.damaged" (or .damaged.1,
// ...) and the problem waits for TakeSettingsLoadProblem. An unreadable file is never
// replaced.
//
// True when the store changed since the file was loaded or last written.
bool SettingsChanged();
// 0, or the errno value of the read that failed when the file was loaded: the file is then
// never replaced.
int SettingsReadError();
// The text to write over the file that holds fileText now (another running copy of the
// program may have written it since this run loaded it; empty when there is none): that
// file's keys and values with this run's changes applied, where a change is a value or key
// this run made, changed or deleted since the load, so that neither run loses the other's
// changes (on the same value the later writer's holds). A declared list merges both runs'
// entries. A fileText that does not parse counts as the file this run loaded.
std::string MergedSettingsText(const std::string& fileText);
// After the merged text has been written: the store holds it and has no changes.
void SettingsWritten(const std::string& text);
// Declares the string values <prefix>1..<prefix><count> of the key a list, newest first,
// ended by a missing or empty value. When this run changed the list, the merge writes this
// run's new entries (added or moved to the front since the load), then those of the file
// written meanwhile, then the older entries both still hold, at most count of them, the
// rest empty. Declarations last for the process.
void DeclareSettingsList(const std::string& keyPath, const std::string& prefix, int count);

// What loading the file met, handed out once to be told to the user.
struct SettingsLoadProblem {
    enum class Kind { kNone, kDamaged, kDamagedNotMoved, kUnreadable };
    Kind kind = Kind::kNone;
    std::string path;  // the settings file
    std::string aside; // kDamaged: where the damaged file was kept
    int error = 0;     // kUnreadable: the errno value of the failed read
};
SettingsLoadProblem TakeSettingsLoadProblem();

// Forgets the loaded store, changes not flushed included, so that the next access reads the
// file again (tests).
void ReloadSettings();
// The file the store lives in: <config>/Quennmark/Corvalind/settings.conf, where <config> is
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string SettingsFilePath();

} // namespace platform
