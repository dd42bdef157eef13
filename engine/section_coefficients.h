// Sectional hydrodynamic coefficients of one section for one wave, per unit length of hull,
// each for the whole section (both sides of the centre plane).
#pragma once

#include <array>

#include "engine/complex.h"

struct TSectionCoefficients {
    std::array<Complex, 6> complexes{}; // rectangular; index 2 Froude-Krylov, 3 diffraction
    std::array<double, 21> reals{};     // reals numbered 1..21 live at index number - 1
    // 1: the encounter frequency of the wave is zero, so these values are not coefficients
    // (the damping holds -999.99) and must not be summed or solved with.
    int unavailable = 0;
};

// 0-based indices of the named values.
inline constexpr int kCoefFroudeKrylov = 2;    // complex 3
inline constexpr int kCoefDiffraction = 3;     // complex 4
inline constexpr int kCoefHeaveAddedMass = 1;  // real 2
inline constexpr int kCoefHeaveDamping = 8;    // real 9
inline constexpr int kCoefRestoring = 12;      // real 13, rho g 2b (whole section)
inline constexpr int kCoefKp = 17;             // real 18
inline constexpr int kCoefAmplitudeRatio = 19; // real 20, squared amplitude ratio
inline constexpr int kCoefKq = 20;             // real 21

// The complex values to (0, 0) and the reals to 0.
void ClearSectionCoefficients(TSectionCoefficients& coefficients);

// Reals 2, 3, 6, 7, 9, 10, 15, 16, 18, 19, 20 and 21 of a and b summed; every other value
// (wave forces, restoring term) is taken from b, the record added last.
TSectionCoefficients AddSectionCoefficients(TSectionCoefficients a, TSectionCoefficients b);

// The same twelve reals of a divided by count (at least 1); every other value of a unchanged.
TSectionCoefficients AverageSectionCoefficients(TSectionCoefficients a, int count);
