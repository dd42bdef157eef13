// Small pieces the stability code shares: the fluid-simulation option words, the standard
// wave height of a wave length, the stability set-up notices and whether criterion 8 is on.
#pragma once

#include <cstdint>

inline constexpr int kFluidSimulationWords = 11;
inline constexpr int kStabilityNoticeList = 5128; // string list of the set-up notices

// Word i (1..11) of the fluid-simulation options; 0 outside. Word 1 is the stage
// hydrostatics' simulate-fluids switch (non-zero: the fluid shift in tanks is simulated rather
// than allowed for by a free-surface correction); words 2..11 are kept here.
std::int32_t FluidSimulationWord(int i);
void SetFluidSimulationWord(int i, std::int32_t value); // nothing outside 1..11
// All eleven words 0, as at start-up.
void ClearFluidSimulationOptions();

// The wave height (m) of a wave of length L (m): L / 13.179571664 up to 64 m, 0.607 sqrt(L)
// above.
double StandardWaveHeight(double waveLength);

// Item n of the notice list with the stop icon and only OK, under the current kind's cursor.
// 1 no displacement, 2 no displacements, 3 no tank boundaries, 4 no stability criteria, 5 at
// most sixteen boundary surfaces per tank.
void ShowStabilityNotice(int n);

// Non-zero when stability criterion 8 is switched on.
std::int32_t CriterionEightSelected();
