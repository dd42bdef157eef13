// Building the angle list of a two-sided heel-stage set of about 1000 angles (0 to 90 degrees
// by 0.18 on both sides: 1001 angles).
#include <benchmark/benchmark.h>

#include "tanks/heel_stages.h"

namespace {

void BM_BuildTwoSidedAngleList(benchmark::State& state) {
    HeelStageSet set;
    set.SetStageIncrement(1, 0.18);
    set.SetStageLimit(1, 90.0);
    set.SetStageIncrement(2, 0.0);
    set.SetStageIncrement(3, 0.0);
    set.SetDirection(heel_direction::both);
    for (auto _ : state) {
        set.SetStart(0.0); // stale again
        benchmark::DoNotOptimize(set.AngleCount());
    }
}
BENCHMARK(BM_BuildTwoSidedAngleList)->Unit(benchmark::kMicrosecond);

} // namespace
