// The settings-file loader on any file: load, save (flushed to the file), reload. Property: a file that loads keeps
// every key and value through a save and a reload, with the one value the save added.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "foundation/settings_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/settings.h"

namespace {

// Every key below keyPath with its values, one line each, in the store's order.
void Snapshot(const std::string& keyPath, std::vector<std::string>* lines) {
    for (const std::string& name : platform::SettingNames(keyPath)) {
        const auto value = platform::ReadSetting(keyPath, name);
        fuzz::Check(value.has_value(), "a listed value can be read");
        std::string line = keyPath + "|" + name + "|" +
                           std::to_string(static_cast<int>(value->kind)) + "|" +
                           std::to_string(value->dword) + "|" + value->text + "|";
        line.append(value->bytes.begin(), value->bytes.end());
        lines->push_back(line);
    }
    for (const std::string& key : platform::SettingsSubKeys(keyPath)) {
        lines->push_back("[" + key + "]");
        Snapshot(keyPath.empty() ? key : keyPath + "\\" + key, lines);
    }
}

// The lines that do not belong to the probe's key (in any case).
std::vector<std::string> WithoutProbe(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        std::string lower = line;
        for (char& c : lower) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        if (lower.find("fuzz probe") == std::string::npos) {
            kept.push_back(line);
        }
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("XDG_CONFIG_HOME", fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = platform::SettingsFilePath();
    std::error_code error;
    std::filesystem::remove_all(file.parent_path(), error);
    std::filesystem::create_directories(file.parent_path(), error);
    if (!fuzz::WriteScratchFile(file, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    platform::ReloadSettings();
    std::vector<std::string> before;
    Snapshot("", &before);
    const bool damaged = std::filesystem::exists(file.string() + ".damaged");

    platform::SettingValue probe;
    probe.dword = 7;
    if (!platform::WriteSetting("Fuzz Probe", "Probe", probe) || FlushSettingsFile() != 0) {
        return 0; // a path or file the store never replaces
    }
    platform::ReloadSettings();
    std::vector<std::string> after;
    Snapshot("", &after);
    const auto read = platform::ReadSetting("Fuzz Probe", "Probe");
    fuzz::Check(read.has_value() && read->dword == 7, "the saved value is read back");
    if (!damaged) {
        fuzz::Check(WithoutProbe(after) == WithoutProbe(before),
                    "every key and value survives a save and a reload");
    }
    return 0;
}
