// Cosine and sine of a wave heading that are exactly 0 and +-1 at the multiples of 90 degrees:
// a heading typed as 90 or 180 degrees is stored in radians through an approximate pi, and
// std::cos of it leaves a rounding residue that would show as a beam-sea surge force or a
// head-sea roll. SI units (rad).
#pragma once

#include <cmath>
#include <numbers>

namespace heading_trig_detail {
// The quarter turns of mu when it lies within 1e-9 of a multiple of pi / 2, else -1.
inline long QuarterTurns(double mu) {
    const double q = mu / (std::numbers::pi / 2.0);
    const double n = std::nearbyint(q);
    if (!std::isfinite(q) || std::fabs(q - n) > 1e-9) {
        return -1;
    }
    const long m = static_cast<long>(std::fmod(n, 4.0));
    return m < 0 ? m + 4 : m;
}
} // namespace heading_trig_detail

inline double HeadingCos(double mu) {
    static constexpr double kExact[4] = {1.0, 0.0, -1.0, 0.0};
    const long quarter = heading_trig_detail::QuarterTurns(mu);
    return quarter < 0 ? std::cos(mu) : kExact[quarter];
}

inline double HeadingSin(double mu) {
    static constexpr double kExact[4] = {0.0, 1.0, 0.0, -1.0};
    const long quarter = heading_trig_detail::QuarterTurns(mu);
    return quarter < 0 ? std::sin(mu) : kExact[quarter];
}
