// Parsing speed of the resource scripts: string lists of growing length, and the first look-up
// of an engine text in a fresh process, which parses the one script that holds it.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "platform/resources.h"

namespace {

// A string list of n items, as the string-list scripts hold them.
std::string StringListScript(int items) {
    std::string script = "IDR_STR_351 MENU\nBEGIN\n";
    for (int i = 1; i <= items; ++i) {
        script += "    MENUITEM \"Status text number " + std::to_string(i) +
                  " with a \\'quoted\\' part\\tand a tab\", " + std::to_string(i) + "\n";
    }
    return script + "END\n";
}

void BM_ParseStringList(benchmark::State& state) {
    const std::string script = StringListScript(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        platform::ResourceSet set;
        std::string error;
        benchmark::DoNotOptimize(
            platform::ParseResourceScript(script, "bench.rc", &set, &error, {}));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(script.size()));
}
BENCHMARK(BM_ParseStringList)->Arg(10)->Arg(200)->Arg(5000);

// A child process forked from this one, which has asked for no resource: it looks up the
// engine's status list (when lookUp) and ends. The time from the fork to its end.
double FreshProcessSeconds(bool lookUp) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(!lookUp || platform::FindMenu("IDR_STR_351") != nullptr ? 0 : 1);
    }
    int status = 0;
    const bool ended = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    const auto end = std::chrono::steady_clock::now();
    return ended ? std::chrono::duration<double>(end - start).count() : -1.0;
}

// The first engine text of a process (an engine-only run's first progress title) parses the
// index and the engine's one script, not every script. Goal: within 2 ms more than a fresh
// process that asks for nothing (lookUp:0). Under callgrind the engine-only driver
// (bench/engine's engine_rao_dump) spends 4.5 M instructions in its 936 look-ups, against
// 64.3 M when every script was parsed at the first.
void BM_FirstEngineTextInAFreshProcess(benchmark::State& state) {
    const bool lookUp = state.range(0) != 0;
    for (auto _ : state) {
        const double seconds = FreshProcessSeconds(lookUp);
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_FirstEngineTextInAFreshProcess)
    ->ArgName("lookUp")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
