// e^z E1(z) over the quadrant the wave source uses (Re z <= 0, Im z < 0) against its integral
// e^z E1(z) = int_0^inf e^-t / (z + t) dt by Gauss-Legendre panels in long double, refined
// where z + t passes closest to 0.
#include "engine/exponential_integral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>

#include "tests/engine/gauss_legendre.h"

namespace {

using Ld = long double;

std::complex<Ld> Integral(std::complex<Ld> z) {
    std::complex<Ld> sum = 0;
    const Ld closest = -z.real(), offset = std::fabs(z.imag());
    for (Ld t = 0; t < 60;) {
        const Ld distance = std::hypot(t - closest, offset);
        const Ld width = std::max(std::min(Ld(0.05), distance * Ld(0.05)), Ld(1e-6));
        for (int q = 0; q < 8; ++q) {
            const Ld s = t + Ld(0.5) * (kGaussNodes8[q] + 1) * width;
            sum += kGaussWeights8[q] * Ld(0.5) * width * std::exp(-s) / (z + s);
        }
        t += width;
    }
    return sum;
}

TEST(ExpE1, MatchesItsIntegralOverTheQuadrant) {
    for (double r : {0.01, 0.3, 0.7, 1.5, 2.0, 3.0, 5.0, 7.0, 12.0, 25.0, 45.0}) {
        for (double a = 0.02; a < 1.5708; a += 0.13) { // angle below the negative real axis
            SCOPED_TRACE(testing::Message() << "|z| " << r << ", angle " << a);
            const Complex z{-r * std::cos(a), -r * std::sin(a)};
            const std::complex<Ld> reference = Integral({z.re, z.im});
            const Complex f = ExpE1(z);
            const Ld error = std::abs(std::complex<Ld>(f.re, f.im) - reference);
            EXPECT_LT(static_cast<double>(error / std::abs(reference)), 2e-15);
        }
    }
}

} // namespace
