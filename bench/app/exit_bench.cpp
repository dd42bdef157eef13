// Leaving the program on the sample hull: from the close of its last window (the main frame's
// close box) to the end of the run as the program's main ends it, the design modules and the
// application ended and the settings file written once. Goal: within 100 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/app/headless_program.h"
#include "bench/quiet_stdout.h"
#include "framework/main_frame.h"
#include "platform/application.h"

namespace {

void BM_ExitAfterTheLastWindowCloses(benchmark::State& state) {
    bench::TQuietStdout quiet;
    const std::string sample = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<bench::THeadlessProgram>();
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
}
BENCHMARK(BM_ExitAfterTheLastWindowCloses)->Unit(benchmark::kMillisecond);

} // namespace
