// The stability code's shared routines.
#include "tanks/stability_routines.h"

#include <array>
#include <cmath>

#include "drawing/graphics_port.h" // SetPortCursor
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/units_module.h"
#include "sections/stage_records.h" // SimulateFluids
#include "tanks/tank_services.h"

namespace {

// Presents the fluid-simulation options as one numbered set, although word 1 lives with the stage
// records and the others in a static array here. The wave-height formula, the notice box and the
// criterion test are independent of it.
constexpr int kCriterionEight = 8;

std::array<std::int32_t, kFluidSimulationWords - 1>& FurtherWords() { // words 2..11
    // Word i sits at index i - 2, so word 2 is element 0 and word 11 element 9.
    static std::array<std::int32_t, kFluidSimulationWords - 1> words{};
    return words;
}

} // namespace

std::int32_t FluidSimulationWord(int i) {
    if (i == 1) {
        return SimulateFluids();
    }
    return i >= 2 && i <= kFluidSimulationWords ? FurtherWords()[static_cast<std::size_t>(i - 2)]
                                                : 0;
}

void SetFluidSimulationWord(int i, std::int32_t value) {
    if (i == 1) {
        SetSimulateFluids(value);
    } else if (i >= 2 && i <= kFluidSimulationWords) {
        FurtherWords()[static_cast<std::size_t>(i - 2)] = value;
    }
}

void ClearFluidSimulationOptions() {
    for (int i = 1; i <= kFluidSimulationWords; ++i) {
        SetFluidSimulationWord(i, 0);
    }
}

double StandardWaveHeight(double waveLength) {
    // The two formulas meet at 64 m: 64 / 13.179571664 and 0.607 times 8 both give about 4.856 m,
    // so the height does not jump there.
    constexpr double kShortWaveRatio = 13.179571664; // length over height up to 64 m
    constexpr double kLongWaveFactor = 0.607;        // height over sqrt(length) above
    return waveLength <= 64.0 ? waveLength / kShortWaveRatio
                              : kLongWaveFactor * std::sqrt(waveLength);
}

void ShowStabilityNotice(int n) {
    SetPortCursor(GetCursorForKind(), false);
    ShowMessageBox(GetIndString(kStabilityNoticeList, n), kAlertOk, kAlertStop);
}

std::int32_t CriterionEightSelected() {
    return TankServices().CriterionSwitch(kCriterionEight);
}
