// The results of one wave: hydrodynamic matrices, exciting forces, added resistance, motions
// and per-section arrays. Degrees of freedom: 1 surge, 2 sway, 3 heave, 4 roll, 5 pitch, 6 yaw.
#pragma once

#include <array>
#include <vector>

#include "engine/complex.h"
#include "engine/section_coefficients.h"

// Sectional wave loads of one wave; values 3 (shear force) and 5 (bending moment) are read,
// in polar form, indexed by kind 0..6.
struct TSectionWaveLoads {
    std::array<Complex, 7> values{};
};

using TDofMatrix = std::array<std::array<double, 7>, 7>; // indexed 0..6, 1..6 used

struct TWaveResult {
    TDofMatrix addedMass{};
    TDofMatrix damping{};
    TDofMatrix restoring{};
    std::array<Complex, 7> excitingForces{}; // polar, indexed by degree of freedom
    double addedResistance = 0.0;            // N
    std::array<Complex, 6> motions{};        // polar; degree of freedom d at index d - 1
    std::array<Complex, 3> eomValues{};      // written by the equations of motion
    std::vector<TSectionWaveLoads> sectionWaveLoads;
    std::vector<TSectionCoefficients> sectionCoefficients;
    // 0 when the wave's results can be read; else the status its result accessors report
    // (the wave could not be solved, or its values are not finite).
    int unavailableStatus = 0;
    // 0 when the roll motion can be read; else the status its accessors report (198: the ship
    // has no roll natural frequency, GM_T not positive).
    int rollStatus = 0;
};

// Zeroes the three matrices and the seven exciting forces. 151; 153 when result is null.
int ClearWaveResultCoefficients(TWaveResult* result);
