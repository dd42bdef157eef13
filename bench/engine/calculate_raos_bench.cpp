// Calculate RAOs of a 40-section Wigley hull (L/B = 10, B/T = 1.6) in head seas at Fn 0.25 over
// 100 wave frequencies, by the linear driver with each added-resistance method; and the same in
// following seas, where 42 of the 100 waves are overtaken by the ship. Goal: following seas
// within 1.1 times head seas (BM_CalculateRAOs/0), the overtaken waves costing no more than
// those met.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/engine/wigley_input.h"
#include "bench/quiet_stdout.h"

namespace {

using bench::TQuietStdout;
using bench_engine::EnterWigley;
using bench_engine::kWaves;

// Times Calculate RAOs on the entered engine.
void TimeCalculateRAOs(benchmark::State& state, TAnalysisEngine& engine) {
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

void BM_CalculateRAOs(benchmark::State& state) {
    TAnalysisEngine engine;
    if (!EnterWigley(engine) ||
        !engine.SetAddedResistanceChoice(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the hull was not accepted");
        return;
    }
    TimeCalculateRAOs(state, engine);
}
// Added-resistance choice code: 0 Salvesen, 1 and 2 Gerritsma and Beukelman I and II.
BENCHMARK(BM_CalculateRAOs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CalculateRAOsFollowingSeas(benchmark::State& state) {
    TAnalysisEngine engine;
    if (!EnterWigley(engine) || !engine.SetWaveHeading(0.0)) {
        state.SkipWithError("the hull was not accepted");
        return;
    }
    TimeCalculateRAOs(state, engine);
}
BENCHMARK(BM_CalculateRAOsFollowingSeas)->Unit(benchmark::kMillisecond);

} // namespace
