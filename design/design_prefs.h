// The design-view preferences of the registry section "Settings": the values the design
// modules keep for owners in higher folders (which read and write them here once they
// exist), and the reading at start-up and writing at shut-down of every preference.
#pragma once

#include <cstdint>

struct TDesignPrefValues {
    std::int32_t animationFrames = 20; // frames of a view animation
    std::int32_t cpSize = 3;           // control-point marks, pixels either side
    std::int32_t sacQuantity = 0;      // sectional-area curve: 0 area, 1 / max area, 2 / volume
    std::int32_t sacStationCount = 25; // stations of the sectional-area curve, at most 200
    double surfaceTolerance = 0.0002;  // preferred surface tolerance, applied by the kernel
    std::int32_t graphCurveType = 0;   // drawing type of the sectional-area graph's curve
    std::int32_t refreshType = 2;      // 1 or 2: a view invalidation redraws every window
    std::int32_t useSurfaceColour = 1; // surfaces drawn in their own colour
    std::int32_t undoLevels = 10;
    std::int32_t surfacePrecision = 2; // the mesh precision a cleared design takes
};

TDesignPrefValues& DesignPrefValues();

inline constexpr const char* kDesignPrefsSection = "Settings";

// Reads every preference (a value absent, of the wrong size, not finite or out of its range
// keeps the current one) and hands it to its holder; the surface tolerance and the undo
// levels are then applied.
void LoadDesignPrefs();
// Writes every preference; nothing at all while view 0's home zoom is 0.
void SaveDesignPrefs();
