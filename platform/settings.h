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
// the store keeps only the field of the value's kind. The file is written by FlushSettings,
// once at the end of the run: false when the path is invalid or the file is one that is never
// replaced (the value is still seen by reads during this run).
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

// Writes the store's changes to the file now, atomically (a temporary file in the same folder,
// flushed to disk, renamed over the old one); nothing when there are none. False when the
// file could not be written (a line on stderr) or is never replaced. A damaged file found on
// loading gives an empty store and one warning on stderr; the file is kept beside as
// "<file>.damaged" (or .damaged.1, ...). An unreadable file is never replaced.
bool FlushSettings();
// Forgets the loaded store, changes not flushed included, so that the next access reads the
// file again (tests).
void ReloadSettings();
// The file the store lives in: <config>/Quennmark/Corvalind/settings.conf, where <config> is
// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string SettingsFilePath();

} // namespace platform
