// The tank geometry on the Wigley sample hull: the sections of 20 box tanks side by side,
// x -45..45, each as wide as the hull and reaching from z 1 to z 5, cut from scratch (wanted
// within 150 ms); and the calibration of a tank x -20..20 bounded by the hull between z 1 and 4
// through the tank model's section services (wanted under 30 ms).
#include <benchmark/benchmark.h>

#include "bench/tanks/box_tank.h"
#include "foundation/tolerance.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_cut.h"
#include "sections/stage_matrices.h"
#include "sections/tank_fluids.h"
#include "tanks/damage_cases.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_section_services.h"
#include "tanks/tank_sections.h"

namespace {

constexpr int kTanks = 20;

void AddTanks() {
    ResetTankModel();
    DamageCases().ResetToIntact();
    for (int n = 0; n < kTanks; ++n) {
        AddBoxTank(-45.0 + 4.5 * n, 4.5, 1.0, 5.0);
    }
}

void BM_TwentyBoxTanksInTheWigleySample(benchmark::State& state) {
    SetEqualityTolerance(1e-6);
    InitSectionEngine();
    BuildWigleySample();
    AddTanks();
    int sections = 0;
    for (auto _ : state) {
        sections = 0;
        for (int i = 1; i <= kTanks; ++i) {
            ClearTankSections(i);
        }
        for (int i = 1; i <= kTanks; ++i) {
            EnsureTankSections(i);
            sections += TankSectionCount(i);
        }
    }
    if (sections != kTanks * kTankSections) {
        state.SkipWithError("a tank was not cut into 12 sections");
    }
    state.counters["sections"] = sections;
    ResetTankModel();
}
BENCHMARK(BM_TwentyBoxTanksInTheWigleySample)->Unit(benchmark::kMillisecond);

void BM_CalibrateAWigleyBoundedTank(benchmark::State& state) {
    SetEqualityTolerance(1e-6);
    InitSectionEngine();
    BuildWigleySample();
    SetStageMatricesToIdentity();
    SectionServices().tanks.Install(&TankModelSectionServices());
    ResetTankModel();
    DamageCases().ResetToIntact();
    InsertNewTank(0);
    TTank box;
    GetTankCopy(&box, 1);
    box.aftX = -20.0;
    box.foreX = 20.0;
    box.aftPortY = box.forePortY = -6.0;
    box.aftStarboardY = box.foreStarboardY = 6.0;
    box.aftTopZ = box.foreTopZ = 1.0;
    box.aftBottomZ = box.foreBottomZ = 4.0;
    SetTankSpecification(1, box);
    EnsureTankSections(1);
    for (auto _ : state) {
        CalibrateTank(1);
    }
    if (!TankCalibrated(1)) {
        state.SkipWithError("the tank was not calibrated");
    }
    SectionServices().tanks.Install(nullptr);
    ResetTankModel();
}
BENCHMARK(BM_CalibrateAWigleyBoundedTank)->Unit(benchmark::kMillisecond);

} // namespace
