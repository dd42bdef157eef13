// Leaving the program on the sample hull: from the close of its last window (the main frame's
// close box) to the end of the run as the program's main ends it, the design modules and the
// application ended, the settings file written once and the windows the close left freed.
// Goal: within 100 ms. Each cycle starts a program of its own and frees all of it, so that
// the figure of the 300th cycle is that of the first (within 20 %; rss_MB stays flat). With
// the settings folder in memory (folder:1, /dev/shm) the file's sync costs nothing and the
// figure is the program's own work; on the disk (folder:0, /tmp) it adds what the disk
// takes to sync the file, which a busy disk makes vary.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <unistd.h>
#include <string>

#include "bench/app/headless_program.h"
#include "bench/quiet_stdout.h"
#include "framework/main_frame.h"
#include "platform/application.h"

namespace {

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm != nullptr) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void BM_ExitAfterTheLastWindowCloses(benchmark::State& state) {
    bench::TQuietStdout quiet;
    const std::string sample = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
    const std::string parent = state.range(0) == 1 ? "/dev/shm" : "/tmp";
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<bench::THeadlessProgram>(parent);
        if (!program->OpenDesign(sample)) {
            state.SkipWithError("the sample could not be opened");
            return;
        }
        state.ResumeTiming();
        platform::CloseProgramMainWindow();
        if (GetMainFrame() != nullptr) {
            state.SkipWithError("the main frame refused to close");
            return;
        }
        program->End();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    state.counters["rss_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_ExitAfterTheLastWindowCloses)->ArgName("folder")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExitAfterTheLastWindowCloses)
    ->ArgName("folder")
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace
