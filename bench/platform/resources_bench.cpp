// Parsing speed of the resource scripts: string lists of growing length, and first look-ups in
// a fresh process, which take the one statement that defines the resource.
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

// A child process forked from this one, which has asked for no resource: it runs lookUp
// (when asked to) and ends. The time from the fork to its end.
template <typename LookUp> double FreshProcessSeconds(bool run, const LookUp& lookUp) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(!run || lookUp() ? 0 : 1);
    }
    int status = 0;
    const bool ended = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                       WEXITSTATUS(status) == 0;
    const auto end = std::chrono::steady_clock::now();
    return ended ? std::chrono::duration<double>(end - start).count() : -1.0;
}

// Fresh processes that look up one resource (lookUp:1) or none (lookUp:0).
template <typename LookUp> void FreshProcessLookUp(benchmark::State& state, const LookUp& lookUp) {
    const bool run = state.range(0) != 0;
    for (auto _ : state) {
        const double seconds = FreshProcessSeconds(run, lookUp);
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
// The first engine text of a process (an engine-only run's first progress title) reads the
// index and the statement of the engine's status list, not every script. Goal: within 1 ms
// more than a fresh process that asks for nothing (lookUp:0).
void BM_FirstEngineTextInAFreshProcess(benchmark::State& state) {
    FreshProcessLookUp(state, [] { return platform::FindMenu("IDR_STR_351") != nullptr; });
}
BENCHMARK(BM_FirstEngineTextInAFreshProcess)
    ->ArgName("lookUp")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A dialog of the largest script (38 kB, 12 dialogs) takes its own statement alone. Goal: as
// close to lookUp:0 as the engine text. Under callgrind the program's start (up to the frame's
// placement) spends 2.6 M instructions in its look-ups (the index, 68 statements of 13 scripts
// read from their compact forms), against 18.4 M when each script that held one was parsed
// whole (5.7 M when each statement was parsed).
void BM_FirstDialogInAFreshProcess(benchmark::State& state) {
    FreshProcessLookUp(state, [] { return platform::FindDialog(5000) != nullptr; });
}
BENCHMARK(BM_FirstDialogInAFreshProcess)
    ->ArgName("lookUp")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
