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

namespace {

// Along rays over the table's region, and below and beyond it, the table agrees with the
// direct sums; a batch of rays gives the same as one ray at a time.
TEST(ExpE1OnRay, AgreesWithExpE1AlongRays) {
    for (double phi = -3.14; phi < -1.23; phi += 0.0913) {
        const Complex w{std::cos(phi), std::sin(phi)};
        const TExpE1Ray ray = MakeExpE1Ray(w);
        for (double nu = 0.004; nu < 80.0; nu *= 1.173) {
            SCOPED_TRACE(testing::Message() << "arg " << phi << ", |z| " << nu);
            const Complex direct = ExpE1({nu * w.re, nu * w.im});
            const Complex expZ{std::exp(nu * w.re) * std::cos(nu * w.im),
                               std::exp(nu * w.re) * std::sin(nu * w.im)};
            Complex batch{};
            ExpE1OnRays(&ray, 1, nu, std::log(nu), &expZ, &batch);
            const Complex single = ExpE1OnRay(ray, nu, std::log(nu));
            const double size = std::hypot(direct.re, direct.im);
            EXPECT_LT(std::hypot(batch.re - direct.re, batch.im - direct.im), 3e-15 * size);
            if (nu >= 0.01) { // below the table one ray alone takes the direct sums
                EXPECT_EQ(single.re, batch.re);
                EXPECT_EQ(single.im, batch.im);
            }
        }
    }
}

} // namespace
