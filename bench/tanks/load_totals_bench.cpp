// The totals of a loading condition of 500 weight items and 10 tank items side by side in the
// Wigley sample: the pass after a weight edit (wanted within 1 ms), and the pass with every
// tank item recomputed from its calibration as well.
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

// Argument 0: the weight items changed before each pass; 1: every item, tank items included.
void BM_TotalsOf500WeightsAnd10Tanks(benchmark::State& state) {
    const bool tanksChanged = state.range(0) != 0;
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
    SetupLoadConditions();
    SectionServices().tanks.Install(nullptr);
    ResetTankModel();
}
BENCHMARK(BM_TotalsOf500WeightsAnd10Tanks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
