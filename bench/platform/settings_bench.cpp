// Loading the settings file: one key with many values.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "platform/settings.h"

namespace {

// The file lives in a private config folder, never the user's.
void BM_LoadManyValuesOfOneKey(benchmark::State& state) {
    // The process id in the folder's name keeps two runs at once from sharing, and deleting, each
    // other's file.
    const std::string home = "/tmp/corvalind-bench-" + std::to_string(getpid());
    // Set before the path is asked for and before any reload in this function.
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    const std::string path = platform::SettingsFilePath();
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    {
        // The inner block ends the stream's life, so the whole file is flushed before the first
        // reload.
        std::ofstream out(path, std::ios::binary);
        out << "[Recent]\n";
        for (int i = 0; i < state.range(0); ++i) {
            out << "\"Item" << i << "\"=dword:00000001\n";
        }
    }
    for (auto _ : state) {
        platform::ReloadSettings();
        benchmark::DoNotOptimize(platform::SettingsKeyExists("Recent"));
    }
    std::filesystem::remove_all(home);
    // Reloaded after the removal, so the benchmark's values do not linger.
    platform::ReloadSettings();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadManyValuesOfOneKey)->Arg(7500)->Arg(15000)->Arg(30000)->Complexity();

} // namespace
