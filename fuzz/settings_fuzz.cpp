// The settings-file loader on any file: load, save (flushed to the file), reload. Properties:
// a file that loads keeps every key and value through a save and a reload, with the one value
// the save added; and when another copy of the program replaced the file meanwhile, the save
// keeps every key and value of that copy's file and adds the one value.
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>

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

const char kOtherCopysFile[] = "[Settings]\n\"Units\"=\"ft\"\n\"Window State\"=dword:00000005\n"
                               "[Other Copy\\Window]\n\"Window Size\"=hex:01,02,03,04\n";

std::vector<std::string> LoadedFrom(const std::filesystem::path& file, const std::string& text) {
    fuzz::WriteScratchFile(file, text);
    platform::ReloadSettings();
    std::vector<std::string> lines;
    Snapshot("", &lines);
    return WithoutProbe(lines);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // in memory where there is one: every save syncs the file
    struct stat shm {};
    const std::string folder = stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode)
                                   ? "/dev/shm/corvalind-fuzz-" + std::to_string(getpid())
                                   : fuzz::ScratchFolder();
    mkdir(folder.c_str(), 0700);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(getenv("XDG_CONFIG_HOME"), ignored);
    });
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

    const std::vector<std::string> others = LoadedFrom(file, kOtherCopysFile);
    std::filesystem::remove(file.string() + ".damaged", error);
    fuzz::WriteScratchFile(file, std::string(reinterpret_cast<const char*>(data), size));
    platform::ReloadSettings();
    const auto held = platform::ReadSetting("Fuzz Probe", "Probe"); // this copy loads the file
    const bool changes = !held.has_value() || held->kind != platform::SettingKind::kDword || held->dword != 9;
    probe.dword = 9;
    if (!platform::WriteSetting("Fuzz Probe", "Probe", probe)) {
        return 0;
    }
    fuzz::WriteScratchFile(file, kOtherCopysFile); // the other copy's save
    fuzz::Check(FlushSettingsFile() == 0, "the save over the other copy's file is written");
    platform::ReloadSettings();
    std::vector<std::string> merged;
    Snapshot("", &merged);
    fuzz::Check(WithoutProbe(merged) == others, "the other copy's keys and values are kept");
    const auto again = platform::ReadSetting("Fuzz Probe", "Probe");
    fuzz::Check(!changes || (again.has_value() && again->dword == 9), "this copy's change is kept");
    return 0;
}
