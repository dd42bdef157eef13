// The totals of a loading condition of 500 weight items and 10 tank items side by side in the
// Wigley sample: the pass after a weight edit (wanted within 1 ms), and the pass with every
// tank item recomputed from its calibration as well; and one edit of an item, as the loading
// grid stores it, with the totals after it (wanted within 1 ms).
#include <benchmark/benchmark.h>

#include "bench/tanks/box_tank.h"
#include "foundation/tolerance.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_cut.h"
#include "sections/stage_matrices.h"
#include "sections/tank_fluids.h"
#include "tanks/damage_cases.h"
#include "tanks/load_conditions.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_section_services.h"
#include "tanks/tank_sections.h"

namespace {

constexpr int kWeights = 500;
constexpr int kTankItems = 10;

// The condition of kWeights weight items and kTankItems tank items, condition 1 of the set.
LoadCondition& BuildCondition() {
    SetEqualityTolerance(1e-6);
    InitSectionEngine();
    BuildWigleySample();
    SetStageMatricesToIdentity();
    SectionServices().tanks.Install(&TankModelSectionServices());
    ResetTankModel();
    DamageCases().ResetToIntact();
    SetupLoadConditions();
    LoadCondition& c = LoadConditionAt(1);
    c.Activate();
    for (int n = 0; n < kWeights; ++n) {
        const int r = c.InsertItem(c.ItemCount());
        LoadItem item = c.Row(r);
        item.weight = 1000.0 + n;
        item.lcg = -40.0 + 0.16 * n;
        item.vcg = 2.0 + 0.001 * n;
        c.SetItem(r, item);
    }
    for (int n = 0; n < kTankItems; ++n) {
        const int i = AddBoxTank(-40.0 + 8.0 * n, 8.0, 1.0, 4.0);
        CalibrateTank(i);
        c.AddTankItem(i);
    }
    return c;
}

void TearDownCondition() {
    SetupLoadConditions();
    SectionServices().tanks.Install(nullptr);
    ResetTankModel();
}

// Argument 0: the weight items changed before each pass; 1: every item, tank items included.
void BM_TotalsOf500WeightsAnd10Tanks(benchmark::State& state) {
    const bool tanksChanged = state.range(0) != 0;
    LoadCondition& c = BuildCondition();
    LoadTotals totals;
    int valid = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (tanksChanged) {
            c.MarkAllItemsChanged();
        } else {
            for (int r = 1; r <= kWeights; ++r) {
                c.MarkItemChanged(r);
            }
        }
        state.ResumeTiming();
        valid = c.ComputeTotals(&totals, 1);
        benchmark::DoNotOptimize(totals);
    }
    if (valid != 1 || c.ItemCount() != kWeights + kTankItems) {
        state.SkipWithError("the totals were not valid");
    }
    TearDownCondition();
}
// Marking the 500 items before each pass is not timed but costs far more than the pass: a
// short timed total keeps the whole run short.
BENCHMARK(BM_TotalsOf500WeightsAnd10Tanks)
    ->Arg(0)
    ->Arg(1)
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);

// One weight item's weight changed, rows taken in turn over the condition, then the totals.
void BM_EditOneItemOf500(benchmark::State& state) {
    LoadCondition& c = BuildCondition();
    LoadTotals totals;
    int valid = 1;
    int r = 0;
    for (auto _ : state) {
        r = r % kWeights + 1;
        LoadItem item = c.Row(r);
        item.weight += 1.0;
        c.SetItem(r, item);
        valid &= c.ComputeTotals(&totals, 1);
        benchmark::DoNotOptimize(totals);
    }
    if (valid != 1) {
        state.SkipWithError("the totals were not valid");
    }
    TearDownCondition();
}
BENCHMARK(BM_EditOneItemOf500)->Unit(benchmark::kMicrosecond);

} // namespace
