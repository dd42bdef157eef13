// Calculate RAOs of a 40-section Wigley hull (L/B = 10, B/T = 1.6) in head seas at Fn 0.25 over
// 100 wave frequencies, by the linear driver with each added-resistance method.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/engine/wigley_input.h"
#include "bench/quiet_stdout.h"

namespace {

using bench::TQuietStdout;
using bench_engine::EnterWigley;
using bench_engine::kWaves;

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
