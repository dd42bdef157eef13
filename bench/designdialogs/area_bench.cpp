// "&Overall" of the Area dialog on the Wigley sample at the top precision level (wanted
// within 20 ms): every visible surface's area and centroid on the cached mesh, and the total.
#include <benchmark/benchmark.h>

#include "designdialogs/area_dialog.h"
#include "geometry/surface_list.h"
#include "samples/sample_designs.h"

namespace {

void BM_OverallAreasOfTheSample(benchmark::State& state) {
    BuildWigleySample();
    SetSurfacePrecision(4);
    FillAreaTable();
    for (auto _ : state) {
        ComputeAreaTable(0);
        benchmark::DoNotOptimize(AreaTable().rows.At(AreaTable().count + 1).area);
    }
}
BENCHMARK(BM_OverallAreasOfTheSample)->Unit(benchmark::kMillisecond);

} // namespace
