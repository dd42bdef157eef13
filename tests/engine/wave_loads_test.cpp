// Wave loads of a hull with the same sectional properties everywhere against closed forms, the
// switches of the two load kinds and the waves that give no loads.
#include "engine/wave_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>

#include "engine/engine_constants.h"
#include "engine/engine_status.h"
#include "engine/section_coefficients.h"

namespace {

using Cx = std::complex<double>;

constexpr int kBoth[6] = {0, 0, 1, 0, 1, 0};

Cx ToCx(Complex z) {
    return {z.re, z.im};
}

Complex Polar(Cx z) {
    return {std::abs(z), std::arg(z)};
}

// A stored polar value as a complex number.
Cx Stored(const TSectionLoads& loads, int group, int entry) {
    const Complex p =
        loads.groups[static_cast<std::size_t>(group)][static_cast<std::size_t>(entry)];
    return std::polar(p.re, p.im);
}

// n sections dx apart, all wet, with one set of sectional properties; levers x0 - j dx.
struct TUniformHull {
    int n = 21;
    double dx = 2.0;
    double x0 = 20.0;         // lever of section 0, m
    double halfBreadth = 4.0; // m
    double mass = 30000.0;    // kg/m
    double a33 = 25000.0;     // kg/m
    double b33 = 9000.0;      // N s/m^2
    Cx froudeKrylov{3.0e5, -1.2e5};
    Cx diffraction{-4.0e4, 2.5e4};
    double rho = 1025.0;

    THullRecord Record() const {
        THullRecord hull;
        hull.sectionCount = n;
        hull.spacing = dx;
        hull.firstWetSection = 0;
        hull.lastWetSection = n - 1;
        hull.sections.resize(static_cast<std::size_t>(n));
        hull.coefficients.resize(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) {
            THydroSection& s = hull.sections[static_cast<std::size_t>(j)];
            s.halfBreadth = halfBreadth;
            s.massPerLength = mass;
            s.lever = x0 - j * dx;
            TSectionCoefficients& c = hull.coefficients[static_cast<std::size_t>(j)];
            c.reals[kCoefHeaveAddedMass] = a33;
            c.reals[kCoefHeaveDamping] = b33;
            c.complexes[kCoefFroudeKrylov] = {froudeKrylov.real(), froudeKrylov.imag()};
            c.complexes[kCoefDiffraction] = {diffraction.real(), diffraction.imag()};
        }
        return hull;
    }
};

TWaveEnvironment OneWave(double rho, double speed, double omegaE) {
    TWaveEnvironment environment;
    environment.density = rho;
    environment.speed = speed;
    environment.numWaves = 1;
    environment.waves.resize(1);
    environment.waves[0].circularEncounterFrequency = omegaE;
    return environment;
}

TWaveResult Motions(Cx heave, Cx pitch) {
    TWaveResult result;
    result.motions[2] = Polar(heave);
    result.motions[4] = Polar(pitch);
    return result;
}

// With every sectional property the same, s = j dx from the first section and the lever
// x = x0 - s, the displacement w = H - x P = w0 + P s (w0 = H - x0 P) is linear in s, and the
// strip integrals have closed forms (i the imaginary unit, Z = -we^2 a33 + i we b33,
// Y = U (b33 + i we a33), T = U^2 a33 P - i U^2 b33 P / we, F = F_K + F_D, q = U / (i we)):
//   shear:  inertia -we^2 m W1, restoring -rho g B W1, exciting F s + q F_D,
//           radiation -Z W1 - Y P s - (Y w(s) + T), with W1 = w0 s + P s^2 / 2;
//   moment: inertia we^2 m W2, restoring rho g B W2, exciting -F s^2/2 + i (U/we) F_D s,
//           radiation Z W2 + Y w(s) s + T s, with W2 the integral of (s - t) w(t) over 0..s.
// The trapezoid rule is exact for the linear shear integrands; for the quadratic moment
// integrand (s - t) w(t) it adds (h^2/12)(f'(s) - f'(0)) = -h^2 P s / 6 (Euler-Maclaurin), so
// W2 = w0 s^2/2 + P s^3/6 - h^2 P s/6. The total shear V = inertia - restoring - exciting -
// radiation is c0 + c1 s + c2 s^2, and the integrated total moment is minus its trapezoid
// integral, -(c0 s + c1 s^2/2 + c2 s^3/3 + h^2 c2 s/6), which for P = 0 equals the direct
// total moment exactly.
TEST(CalcWaveLoads, UniformHullMatchesClosedForms) {
    struct Case {
        const char* name;
        double speed;
        Cx heave, pitch;
    };
    const Case cases[] = {
        {"no speed, heave only", 0.0, {0.8, -0.3}, {0.0, 0.0}},
        {"no speed, heave and pitch", 0.0, {0.8, -0.3}, {0.004, 0.011}},
        {"speed, heave only", 6.0, {-0.5, 0.9}, {0.0, 0.0}},
        {"speed, heave and pitch", 6.0, {-0.5, 0.9}, {-0.013, 0.006}},
    };
    const TUniformHull u;
    const double we = 0.9, g = kEngineGravity;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THullRecord hull = u.Record();
        const TWaveEnvironment environment = OneWave(u.rho, c.speed, we);
        const TWaveResult result = Motions(c.heave, c.pitch);
        ASSERT_EQ(CalcWaveLoads(environment, hull, TShipParameters{}, result, kBoth, 0), kLoadsOk);
        const THullRecord direct = hull;
        ASSERT_EQ(IntegrateShearToMoment(environment, hull, TShipParameters{}, result, kBoth, 0),
                  kLoadsOk);

        const Cx i(0.0, 1.0), H = c.heave, P = c.pitch;
        const double U = c.speed, h = u.dx, m = u.mass, B = 2.0 * u.halfBreadth;
        const Cx Z(-we * we * u.a33, we * u.b33), Y = U * Cx(u.b33, we * u.a33);
        const Cx T = U * U * u.a33 * P - i * U * U * u.b33 * P / we;
        const Cx F = u.froudeKrylov + u.diffraction, FD = u.diffraction, q = U / (i * we);
        const Cx w0 = H - u.x0 * P;
        const Cx G = -we * we * m + u.rho * g * B; // inertia - restoring, per W1
        const Cx c2 = (G + Z) * P / 2.0, c1 = (G + Z) * w0 - F + 2.0 * Y * P;
        const Cx c0 = -q * FD + Y * w0 + T;

        double scale = 0.0; // the largest total, for the tolerances
        for (int j = 0; j < u.n; ++j) {
            scale =
                std::max({scale, std::abs(Stored(direct.loads[static_cast<std::size_t>(j)], 4, 3)),
                          std::abs(Stored(direct.loads[static_cast<std::size_t>(j)], 4, 5))});
        }
        ASSERT_GT(scale, 0.0);
        const double tol = 1e-10 * scale * u.n * u.dx;
        for (int j = 0; j < u.n; ++j) {
            SCOPED_TRACE(j);
            const double s = j * h;
            const Cx w = w0 + P * s;
            const Cx W1 = w0 * s + P * s * s / 2.0;
            const Cx W2 = w0 * s * s / 2.0 + P * s * s * s / 6.0 - h * h * P * s / 6.0;
            const Cx shear[4] = {-we * we * m * W1, -u.rho * g * B * W1, F * s + q * FD,
                                 -Z * W1 - Y * P * s - (Y * w + T)};
            const Cx moment[4] = {we * we * m * W2, u.rho * g * B * W2,
                                  -F * s * s / 2.0 + i * (U / we) * FD * s,
                                  Z * W2 + Y * w * s + T * s};
            const int groups[4] = {kLoadsInertia, kLoadsRestoring, kLoadsExciting, kLoadsRadiation};
            const TSectionLoads& d = direct.loads[static_cast<std::size_t>(j)];
            for (int p = 0; p < 4; ++p) {
                SCOPED_TRACE(p);
                EXPECT_LT(std::abs(Stored(d, groups[p], kLoadsShear) - shear[p]), tol);
                EXPECT_LT(std::abs(Stored(d, groups[p], kLoadsMoment) - moment[p]), tol * u.n * h);
            }
            const Cx totalShear = shear[0] - shear[1] - shear[2] - shear[3];
            const Cx totalMoment = moment[0] - moment[1] - moment[2] - moment[3];
            EXPECT_LT(std::abs(Stored(d, kLoadsTotal, kLoadsShear) - totalShear), tol);
            EXPECT_LT(std::abs(Stored(d, kLoadsTotal, kLoadsMoment) - totalMoment), tol * u.n * h);
            EXPECT_LT(std::abs(c0 + c1 * s + c2 * s * s - totalShear), tol);

            // The integrated total moment, and for P = 0 the direct one as well.
            const TSectionLoads& l = hull.loads[static_cast<std::size_t>(j)];
            const Cx integrated =
                j == 0 ? totalMoment
                       : -(c0 * s + c1 * s * s / 2.0 + c2 * s * s * s / 3.0 + h * h * c2 * s / 6.0);
            EXPECT_LT(std::abs(Stored(l, kLoadsTotal, kLoadsMoment) - integrated), tol * u.n * h);
            if (P == Cx(0.0, 0.0)) {
                EXPECT_LT(std::abs(integrated - totalMoment), tol * u.n * h);
            }
            EXPECT_EQ(Stored(l, kLoadsTotal, kLoadsShear), Stored(d, kLoadsTotal, kLoadsShear));
        }
        // The strip sections carry the sectional wave forces.
        EXPECT_EQ(ToCx(hull.strips[3].values[1]), u.froudeKrylov);
        EXPECT_EQ(ToCx(hull.strips[3].values[4]), u.diffraction);
    }
}

// Sections outside the wet range keep 0; at the first wet section every integral is 0 and the
// shear force is made of the end terms of the exciting and radiation parts alone.
TEST(CalcWaveLoads, DrySectionsAndTheFirstWetSection) {
    const TUniformHull u;
    THullRecord hull = u.Record();
    hull.firstWetSection = 3;
    hull.lastWetSection = u.n - 4;
    const double we = 0.7, U = 4.0;
    const Cx H(0.6, 0.2), P(0.002, -0.009);
    ASSERT_EQ(
        CalcWaveLoads(OneWave(u.rho, U, we), hull, TShipParameters{}, Motions(H, P), kBoth, 0),
        kLoadsOk);
    for (int j : {0, 1, 2, u.n - 3, u.n - 1}) {
        SCOPED_TRACE(j);
        for (const auto& group : hull.loads[static_cast<std::size_t>(j)].groups) {
            for (const Complex& value : group) {
                EXPECT_EQ(value.re, 0.0);
            }
        }
    }
    const TSectionLoads& first = hull.loads[3];
    const Cx i(0.0, 1.0), w = H - (u.x0 - 3 * u.dx) * P;
    const Cx Y = U * Cx(u.b33, we * u.a33);
    const Cx T = U * U * u.a33 * P - i * U * U * u.b33 * P / we;
    const Cx exciting = U / (i * we) * u.diffraction, radiation = -(Y * w + T);
    const double tol = 1e-9 * std::abs(exciting);
    EXPECT_LT(std::abs(Stored(first, kLoadsInertia, kLoadsShear)), tol);
    EXPECT_LT(std::abs(Stored(first, kLoadsRestoring, kLoadsShear)), tol);
    EXPECT_LT(std::abs(Stored(first, kLoadsExciting, kLoadsShear) - exciting), tol);
    EXPECT_LT(std::abs(Stored(first, kLoadsRadiation, kLoadsShear) - radiation), tol);
    EXPECT_LT(std::abs(Stored(first, kLoadsTotal, kLoadsShear) + exciting + radiation), tol);
    for (int group = 0; group < 5; ++group) {
        EXPECT_EQ(Stored(first, group, kLoadsMoment), Cx(0.0, 0.0));
    }
}

// A switch that is off leaves its kind of load at 0, whatever an earlier wave left there.
TEST(CalcWaveLoads, SwitchesSelectTheKinds) {
    const TUniformHull u;
    struct Case {
        const char* name;
        int switches[6];
        bool shear, moment;
    };
    const Case cases[] = {{"heave only", {0, 0, 1, 0, 0, 0}, true, false},
                          {"pitch only", {0, 0, 0, 0, 1, 0}, false, true},
                          {"neither", {1, 1, 0, 1, 0, 1}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THullRecord hull = u.Record();
        hull.loads.assign(static_cast<std::size_t>(u.n), TSectionLoads{});
        for (TSectionLoads& l : hull.loads) {
            l.groups[kLoadsTotal][kLoadsShear] = {5.0, 1.0}; // an earlier wave's
            l.groups[kLoadsTotal][kLoadsMoment] = {5.0, 1.0};
        }
        ASSERT_EQ(CalcWaveLoads(OneWave(u.rho, 2.0, 0.8), hull, TShipParameters{},
                                Motions({0.5, 0.1}, {0.01, 0.0}), c.switches, 0),
                  kLoadsOk);
        const TSectionLoads& mid = hull.loads[static_cast<std::size_t>(u.n / 2)];
        EXPECT_EQ(Stored(mid, kLoadsTotal, kLoadsShear) != Cx(0.0, 0.0), c.shear);
        EXPECT_EQ(Stored(mid, kLoadsTotal, kLoadsMoment) != Cx(0.0, 0.0), c.moment);
    }
}

// A wave without motions, riding with the ship (zero encounter frequency) or with loads that
// are not numbers gives a failure with its cause and no loads, never NaN under 78. A wave the
// ship overtakes (negative encounter frequency) has loads.
TEST(CalcWaveLoads, WavesWithoutLoads) {
    const TUniformHull u;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double omegaE;
        double heave;
        int unavailable;
        int expected;
    };
    const Case cases[] = {
        {"zero encounter frequency", 0.0, 0.5, 0, kEomNoEncounterFrequency},
        {"motions not solved", 0.8, 0.5, kEomSolveFailed, kEomSolveFailed},
        {"motion not a number", 0.8, nan, 0, kLoadsNotFinite},
    };
    {
        THullRecord hull = u.Record();
        EXPECT_EQ(CalcWaveLoads(OneWave(u.rho, 3.0, -0.3), hull, TShipParameters{},
                                Motions({0.5, 0.0}, {0.01, 0.0}), kBoth, 0),
                  kLoadsOk);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        THullRecord hull = u.Record();
        hull.loads.assign(static_cast<std::size_t>(u.n), TSectionLoads{});
        hull.loads[4].groups[kLoadsTotal][kLoadsShear] = {5.0, 1.0}; // an earlier wave's
        TWaveResult result = Motions({0.5, 0.0}, {0.01, 0.0});
        result.motions[2].re = c.heave;
        result.unavailableStatus = c.unavailable;
        EXPECT_EQ(
            CalcWaveLoads(OneWave(u.rho, 3.0, c.omegaE), hull, TShipParameters{}, result, kBoth, 0),
            c.expected);
        for (const TSectionLoads& l : hull.loads) {
            for (const auto& group : l.groups) {
                for (const Complex& value : group) {
                    EXPECT_EQ(value.re, 0.0);
                    EXPECT_EQ(value.im, 0.0);
                }
            }
        }
    }
}

} // namespace
