// Preference values the design modules keep for owners in higher folders, which read and
// write them here once they exist.
#pragma once

#include <cstdint>

struct TDesignPrefValues {
    std::int32_t animationFrames = 20; // frames of a view animation
    std::int32_t cpSize = 3;           // control-point marks, pixels either side
};

TDesignPrefValues& DesignPrefValues();
