// Calculate RAOs of a 40-section Wigley hull (L/B = 10, B/T = 1.6) in head seas at Fn 0.25 over
// 100 wave frequencies, by the linear driver with each added-resistance method.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "bench/engine/wigley_input.h"

namespace {

using bench_engine::EnterWigley;
using bench_engine::kWaves;

// The linear driver writes one trace line per wave to the standard output; it goes to the
// null device while the benchmark runs, so that the report stays readable.
class TQuietStdout {
public:
    TQuietStdout() {
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    ~TQuietStdout() {
        std::fflush(stdout);
        if (saved >= 0) {
            dup2(saved, STDOUT_FILENO);
            close(saved);
        }
    }
    TQuietStdout(const TQuietStdout&) = delete;
    TQuietStdout& operator=(const TQuietStdout&) = delete;

private:
    int saved = -1;
};

void BM_CalculateRAOs(benchmark::State& state) {
    TAnalysisEngine engine;
    if (!EnterWigley(engine) ||
        !engine.SetAddedResistanceChoice(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the hull was not accepted");
        return;
    }
    int calculated = 1;
    {
        TQuietStdout quiet;
        for (auto _ : state) {
            calculated &= engine.CalculateRAOs();
        }
    }
    if (!calculated) {
        state.SkipWithError("Calculate RAOs failed");
    }
    state.SetItemsProcessed(state.iterations() * kWaves);
}
// Added-resistance choice code: 0 Salvesen, 1 and 2 Gerritsma and Beukelman I and II.
BENCHMARK(BM_CalculateRAOs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
