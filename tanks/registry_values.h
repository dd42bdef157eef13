// Registry reads the tank settings share.
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "foundation/registry.h"

// A stored float, or the current value when none of 4 bytes is stored (a stored NaN counts
// as none).
inline double ReadRegistryFloat(const TRegistry& registry, const std::string& name,
                                double current) {
    const float stored = registry.GetFloat(name, std::numeric_limits<float>::quiet_NaN());
    return std::isnan(stored) ? current : static_cast<double>(stored);
}
