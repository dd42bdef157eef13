// Evenly spaced angles for the heel-stage tests: from, from + step, ... up to to (inclusive).
#pragma once

#include <vector>

inline std::vector<double> Series(double from, double step, double to) {
    std::vector<double> out;
    for (double a = from; a <= to + 1e-9; a += step) {
        out.push_back(a);
    }
    return out;
}
