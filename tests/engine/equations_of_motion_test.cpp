// The heave and pitch equations of motion on small hand-made hulls: the solution of the
// complex equations, the long-wave exciting force, the wet range, the failure statuses, and
// waves that cannot be solved.
#include "engine/equations_of_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "engine/added_resistance.h"
#include "engine/engine_constants.h"
#include "engine/engine_status.h"
#include "engine/engine_texts.h"
#include "engine/section_coefficients.h"
#include "tests/engine/gauss_legendre.h"
#include "tests/engine/strip_fixtures.h"

namespace {

using EomRecords = TStripRecords;

// Wider and heavier towards section 1, so that heave and pitch couple.
constexpr TFiveSections kCoupledHull = {{2.0, 5.0, 4.5, 3.0, 1.0},
                                        {900.0, 4200.0, 3600.0, 2200.0, 500.0},
                                        {400.0, 2500.0, 2000.0, 1200.0, 300.0},
                                        3.0 * 0.8,
                                        450.0};

// One wave of amplitude 1 m at omega in head seas at speed u.
EomRecords MakeRecords(double omega, double u) {
    return MakeStripRecords(kCoupledHull, omega, kEnginePi, u, 1.0);
}

int Solve(EomRecords& r) {
    return CalcEquationsOfMotion(r.options, r.ship, r.hull, r.environment, 0, r.result);
}

std::complex<double> Rect(Complex polar) {
    return std::polar(polar.re, polar.im);
}

// The same hull in following seas: omega_e = omega - k U, negative for a wave the ship
// overtakes (omega above g / U).
EomRecords MakeFollowingRecords(double omega, double u) {
    return MakeStripRecords(kCoupledHull, omega, 0.0, u, 1.0);
}

// The stored motions satisfy Z x = F with Z_jk = C_jk - ωe² (M_jk + A_jk) + i ωe B_jk,
// checked by multiplying back in the test's own complex arithmetic; for a wave the ship
// overtakes with the signed ωe.
TEST(CalcEquationsOfMotion, MotionsSolveTheCoupledEquations) {
    for (double u : {0.0, 6.0, -6.0}) {
        SCOPED_TRACE(u);
        // u = -6 stands for the following sea at 6 m/s: omega 2, omega_e = 2 - 0.408 6 = -0.45.
        EomRecords r = u < 0.0 ? MakeFollowingRecords(2.0, -u) : MakeRecords(0.9, u);
        if (u < 0.0) {
            ASSERT_LT(r.environment.waves[0].circularEncounterFrequency, -0.4);
        }
        ASSERT_EQ(Solve(r), kEomOk);
        EXPECT_EQ(r.result.unavailableStatus, 0);
        const double we = r.environment.waves[0].circularEncounterFrequency;
        const double mass = 1025.0 * 450.0;
        const double inertia[7] = {0, 0, 0, mass, 0, mass * 100.0, 0};
        const auto z = [&](int j, int k) {
            const double m = j == k ? inertia[j] : 0.0;
            return std::complex<double>(r.result.restoring[j][k] -
                                            we * we * (m + r.result.addedMass[j][k]),
                                        we * r.result.damping[j][k]);
        };
        const std::complex<double> x3 = Rect(r.result.motions[2]);
        const std::complex<double> x5 = Rect(r.result.motions[4]);
        const std::complex<double> f3 = Rect(r.result.excitingForces[3]);
        const std::complex<double> f5 = Rect(r.result.excitingForces[5]);
        EXPECT_LT(std::abs(z(3, 3) * x3 + z(3, 5) * x5 - f3), 1e-9 * std::abs(f3));
        EXPECT_LT(std::abs(z(5, 3) * x3 + z(5, 5) * x5 - f5), 1e-9 * std::abs(f5));
        EXPECT_GT(std::abs(x5), 0.0);
        // The three further values: the two forces and (A33, B33).
        EXPECT_NEAR(std::abs(Rect(r.result.eomValues[0]) - f3), 0.0, 1e-9 * std::abs(f3));
        EXPECT_EQ(r.result.eomValues[2].re, r.result.addedMass[3][3]);
        EXPECT_EQ(r.result.eomValues[2].im, r.result.damping[3][3]);
        ASSERT_EQ(r.result.sectionCoefficients.size(), 5u);
        EXPECT_EQ(r.result.sectionCoefficients[1].reals[kCoefHeaveDamping], 2500.0);
    }
}

// Without speed the cross terms are the first moments alone, and transom terms add nothing.
TEST(CalcEquationsOfMotion, WithoutSpeedCrossTermsAreSymmetric) {
    EomRecords plain = MakeRecords(0.9, 0.0);
    EomRecords transom = MakeRecords(0.9, 0.0);
    transom.options.transomTerms = 7;
    ASSERT_EQ(Solve(plain), kEomOk);
    ASSERT_EQ(Solve(transom), kEomOk);
    double aXi = 0.0, bXi = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double w = (i == 0 || i == 4) ? 5.0 : 10.0;
        const double xi = 20.0 - 10.0 * i;
        aXi += w * xi * plain.hull.coefficients[i].reals[kCoefHeaveAddedMass];
        bXi += w * xi * plain.hull.coefficients[i].reals[kCoefHeaveDamping];
    }
    const TWaveResult& p = plain.result;
    EXPECT_NEAR(p.addedMass[3][5], -aXi, 1e-9);
    EXPECT_NEAR(p.addedMass[5][3], -aXi, 1e-9);
    EXPECT_NEAR(p.damping[3][5], -bXi, 1e-9);
    EXPECT_NEAR(p.damping[5][3], -bXi, 1e-9);
    for (int j : {3, 5}) {
        for (int k : {3, 5}) {
            EXPECT_EQ(transom.result.addedMass[j][k], p.addedMass[j][k]);
            EXPECT_EQ(transom.result.damping[j][k], p.damping[j][k]);
        }
    }
    EXPECT_EQ(transom.result.motions[2].re, p.motions[2].re);
}

// With speed the sectional added mass and damping change along the hull; integrated by parts,
// their speed terms leave end terms at the transom (the flow leaves the hull there). For added
// mass and damping growing linearly from 0 at the bow to a_e and d_e at the transom,
// B33 = int (d - U da/dx) dx = int d dx + U a_e and A33 = int (a + (U / omegaE^2) dd/dx) dx
// = int a dx - (U / omegaE^2) d_e, x forward; without transom terms the end terms are lost.
TEST(CalcEquationsOfMotion, TransomTermsCompleteTheSpeedTermsOfTheHeaveCoefficients) {
    const double u = 6.0, ae = 4000.0, de = 2400.0, length = 40.0;
    EomRecords plain = MakeRecords(0.9, u);
    for (int i = 0; i < 5; ++i) {
        plain.hull.coefficients[i].reals[kCoefHeaveAddedMass] = ae * i / 4.0;
        plain.hull.coefficients[i].reals[kCoefHeaveDamping] = de * i / 4.0;
    }
    EomRecords transom = plain;
    transom.options.transomTerms = 7;
    ASSERT_EQ(Solve(plain), kEomOk);
    ASSERT_EQ(Solve(transom), kEomOk);
    const double we = plain.environment.waves[0].circularEncounterFrequency;
    const double slopeA = -ae / length, slopeD = -de / length; // d/dx, x forward
    const double integralA = ae * length / 2.0, integralD = de * length / 2.0;
    EXPECT_NEAR(transom.result.damping[3][3], integralD - u * slopeA * length, 1e-9 * integralD);
    EXPECT_NEAR(transom.result.addedMass[3][3], integralA + u / (we * we) * slopeD * length,
                1e-9 * integralA);
    EXPECT_NEAR(plain.result.damping[3][3], integralD, 1e-9 * integralD);
    EXPECT_NEAR(plain.result.addedMass[3][3], integralA, 1e-9 * integralA);
}

// In a long wave the pressure is hydrostatic: the exciting force tends to ζa C33 and the
// moment to ζa C53, for every wave-force version.
TEST(CalcEquationsOfMotion, LongWaveExcitationIsHydrostatic) {
    EomRecords r = MakeRecords(0.02, 0.0);
    ASSERT_EQ(Solve(r), kEomOk);
    const std::complex<double> f3 = Rect(r.result.excitingForces[3]);
    const std::complex<double> f5 = Rect(r.result.excitingForces[5]);
    EXPECT_NEAR(f3.real(), r.result.restoring[3][3], 1e-3 * r.result.restoring[3][3]);
    EXPECT_NEAR(f5.real(), r.result.restoring[5][3], 1e-3 * std::fabs(r.result.restoring[5][3]));
    // The restoring matrix is that of the waterplane: 2 g ρ Σ b dx.
    const double sum = 5.0 * (2.0 + 1.0) + 10.0 * (5.0 + 4.5 + 3.0);
    EXPECT_NEAR(r.result.restoring[3][3], 19.6133 * 1025.0 * sum, 1e-6);
}

TEST(CalcEquationsOfMotion, OnlyTheWetRangeCountsWithEndWeightsOfAHalf) {
    EomRecords r = MakeRecords(0.9, 3.0);
    r.hull.firstWetSection = 2;
    r.hull.lastWetSection = 2;
    ASSERT_EQ(Solve(r), kEomOk);
    EXPECT_DOUBLE_EQ(r.result.addedMass[3][3], 0.5 * 10.0 * 3600.0);
    EXPECT_DOUBLE_EQ(r.result.damping[3][3], 0.5 * 10.0 * 2000.0);
    ASSERT_EQ(r.result.sectionCoefficients.size(), 5u);
    EXPECT_EQ(r.result.sectionCoefficients[1].reals[kCoefHeaveDamping], 0.0); // not copied
}

TEST(CalcEquationsOfMotion, UnknownOptionsFailWithTheirStatuses) {
    EomRecords r = MakeRecords(0.9, 3.0);
    r.result.addedMass[3][3] = 7.0;
    r.options.transomTerms = 5;
    EXPECT_EQ(Solve(r), kEomUnknownIntegration);
    EXPECT_EQ(r.result.addedMass[3][3], 0.0); // cleared first
    EXPECT_EQ(r.result.unavailableStatus, kEomUnknownIntegration);

    r = MakeRecords(0.9, 3.0);
    r.options.addedResistanceVersion = 4;
    EXPECT_EQ(Solve(r), kEomUnknownResistance);
    EXPECT_GT(r.result.motions[2].re, 0.0);            // the motions are stored
    EXPECT_TRUE(r.result.sectionCoefficients.empty()); // the sectional copy is not made
    EXPECT_EQ(r.result.unavailableStatus, kEomUnknownResistance);
}

// Each Gerritsma and Beukelman version fails with the status whose text names it: version 2
// (method I) with 30 "Ver 1", version 3 (method II) with 31 "Ver 3". A zero wavelength
// makes their quotient infinite while the motions stay finite.
TEST(CalcEquationsOfMotion, AddedResistanceThatIsNotANumberFailsWithItsMethod) {
    const struct {
        int version;
        int status;
        const char* text;
    } cases[] = {{2, kEomGbVersion1Failed, "OD_EOM: G&B added resistance Ver 1 failed\t"},
                 {3, kEomGbVersion3Failed, "OD_EOM: G&B added resistance Ver 3 failed\t"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EomRecords r = MakeRecords(0.9, 3.0);
        r.options.addedResistanceVersion = c.version;
        r.environment.waves[0].waveLength = 0.0;
        EXPECT_EQ(Solve(r), c.status);
        EXPECT_EQ(r.result.unavailableStatus, c.status);
        EXPECT_EQ(EngineListText(kEngineStatusList, c.status), c.text);
        r.environment.waves[0].waveLength = 50.0;
        EXPECT_EQ(Solve(r), kEomOk);
        EXPECT_TRUE(std::isfinite(r.result.addedResistance));
    }
}

// Only a wave riding with the ship (omega_e = 0) has no solution.
TEST(CalcEquationsOfMotion, NoEncounterFrequencyMarksTheWaveUnavailable) {
    for (double we : {0.0, std::nan("")}) {
        SCOPED_TRACE(we);
        EomRecords r = MakeRecords(0.9, 3.0);
        r.environment.waves[0].circularEncounterFrequency = we;
        r.result.motions[2] = Complex{2.0, 1.0};
        r.result.addedResistance = 5.0;
        EXPECT_EQ(Solve(r), kEomOk);
        EXPECT_EQ(r.result.unavailableStatus, kEomNoEncounterFrequency);
        EXPECT_EQ(r.result.motions[2].re, 0.0);
        EXPECT_EQ(r.result.addedResistance, 0.0);
        EXPECT_EQ(r.result.addedMass[3][5], 0.0);
    }
}

TEST(CalcEquationsOfMotion, ZeroMassGivesAFailureNotNaN) {
    EomRecords r = MakeRecords(0.9, 0.0);
    for (TSectionCoefficients& c : r.hull.coefficients) {
        ClearSectionCoefficients(c);
    }
    for (THydroSection& s : r.hull.sections) {
        s.halfBreadth = 0.0;
        s.area = 0.0;
    }
    r.ship.displacedVolume = 0.0;
    EXPECT_EQ(Solve(r), kEomSolveFailed);
    EXPECT_EQ(r.result.unavailableStatus, kEomSolveFailed);
}

// The module's parts read the wave table at the index they are given; one beyond it is a
// programmer error that stops at once instead of reading past the table.
TEST(EquationsOfMotionDeathTest, WaveOutsideTheTableIsAProgrammerError) {
    EomRecords r = MakeRecords(0.6, 5.0);
    EXPECT_DEATH(SolveHeavePitch(r.ship, r.environment, 1, r.result), "outside the wave table");
    EXPECT_DEATH(IntegrateHullCoefficients(r.ship, r.hull, 0, r.environment, -1, 1, r.result),
                 "outside the wave table");
    EXPECT_DEATH(AddedResistanceGB1(r.ship, r.hull, r.environment, 1, r.result),
                 "outside the wave table");
}

} // namespace

// The strip sums take the wave's phase exactly across each strip: on a hull whose sections
// grow linearly from pointed ends to midships, the exciting force and moment are the integrals
// along the hull of the section values, linear between sections, times the wave's phase
// (Gauss-Legendre here). Where the wave along the hull is one spacing long (phase step 2 pi)
// the plain trapezoid rule would add every section in step.
TEST(CalcEquationsOfMotion, ExcitationIntegratesTheWavePhaseAcrossEachStrip) {
    const struct {
        const char* name;
        double step; // phase change from one section to the next, rad
        int version;
    } cases[] = {{"long wave", 0.05, 1},
                 {"three strips a wave", 2.1, 1},
                 {"two strips a wave", kEnginePi, 1},
                 {"one strip a wave", 2 * kEnginePi, 1},
                 {"shorter than a strip", 7.7, 1},
                 {"sectional forces, one strip", 2 * kEnginePi, 2},
                 {"sectional forces, 1.3 strips", 4.8, 2}};
    const double tent[] = {0.0, 1.0, 2.0, 1.0, 0.0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EomRecords r = MakeRecords(0.9, 0.0);
        const double dx = r.hull.spacing;
        const double k = c.step / dx; // head seas: the phase k xi falls by k dx per section
        TWaveRecord& wave = r.environment.waves[0];
        wave.waveNumber = k;
        wave.circularFrequency = std::sqrt(k * kEngineGravity);
        wave.circularEncounterFrequency = wave.circularFrequency;
        wave.waveLength = 2 * kEnginePi / k;
        r.environment.heading = kEnginePi;
        r.options.waveForceVersion = c.version;
        const double omega = wave.circularFrequency;
        const double b = 3.0, a = 2000.0, d = 900.0, depth = 1e-9; // (almost) no attenuation
        const std::complex<double> force(1.0e4, -3.0e3);           // sectional FK + FD
        // Per unit length, without the phase: version 1 the strip force
        // 2 g rho b - a we w + i d w times e^(-k A / 2b), version 2 the sectional force.
        const std::complex<double> perLength =
            c.version == 1 ? std::exp(-k * depth) *
                                 std::complex<double>(19.6133 * 1025.0 * b - a * omega * omega,
                                                      d * omega)
                           : force;
        std::vector<std::complex<double>> heave, pitch; // section values without the phase
        for (int i = 0; i < 5; ++i) {
            r.hull.sections[i].halfBreadth = tent[i] * b;
            r.hull.sections[i].area = 2 * tent[i] * b * depth;
            r.hull.coefficients[i].reals[kCoefHeaveAddedMass] = tent[i] * a;
            r.hull.coefficients[i].reals[kCoefHeaveDamping] = tent[i] * d;
            const double xi = r.ship.lcbUsed - i * dx;
            const std::complex<double> fk = tent[i] * force * std::polar(1.0, k * xi);
            r.hull.coefficients[i].complexes[kCoefFroudeKrylov] = Complex{fk.real(), fk.imag()};
            r.hull.coefficients[i].complexes[kCoefDiffraction] = Complex{};
            heave.push_back(tent[i] * perLength);
            pitch.push_back(-xi * tent[i] * perLength);
        }
        ASSERT_EQ(Solve(r), kEomOk);
        std::complex<double> f3 = 0.0, f5 = 0.0;
        for (int j = 0; j < 4; ++j) {
            for (int p = 0; p < 50; ++p) {
                for (int q = 0; q < 8; ++q) {
                    const double t = (p + 0.5 * (1.0 + static_cast<double>(kGaussNodes8[q]))) / 50;
                    const double w = 0.5 * static_cast<double>(kGaussWeights8[q]) / 50 * dx;
                    const std::complex<double> phase =
                        std::polar(1.0, k * (r.ship.lcbUsed - (j + t) * dx));
                    f3 += w * ((1 - t) * heave[j] + t * heave[j + 1]) * phase;
                    f5 += w * ((1 - t) * pitch[j] + t * pitch[j + 1]) * phase;
                }
            }
        }
        const std::complex<double> got3 = Rect(r.result.excitingForces[3]);
        const std::complex<double> got5 = Rect(r.result.excitingForces[5]);
        const double scale = std::abs(perLength) * 4 * dx;
        EXPECT_NEAR(got3.real(), f3.real(), 1e-9 * scale);
        EXPECT_NEAR(got3.imag(), f3.imag(), 1e-9 * scale);
        EXPECT_NEAR(got5.real(), f5.real(), 1e-9 * scale * 4 * dx);
        EXPECT_NEAR(got5.imag(), f5.imag(), 1e-9 * scale * 4 * dx);
    }
}
