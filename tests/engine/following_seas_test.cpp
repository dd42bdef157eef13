// Waves from every heading, the ones the ship overtakes among them: the symmetry of a
// fore-and-aft symmetric hull at rest, continuity of the RAOs through the turning point and
// through omega_e = 0, and the heading's part in the transom terms and the added resistance,
// against sums written out here in complex arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "engine/added_resistance.h"
#include "engine/analysis_engine.h"
#include "engine/engine_constants.h"
#include "engine/equations_of_motion.h"
#include "engine/section_coefficients.h"
#include "tests/engine/motion_fixtures.h"
#include "tests/engine/strip_fixtures.h"

namespace {

using Cx = std::complex<double>;
constexpr double kRho = 1025.0;
constexpr double kTwoG = 2.0 * 9.80665;

Cx Rect(Complex polar) {
    return std::polar(polar.re, polar.im);
}

// The wave's elevation at a section xi forward of G: exp(-i k xi cos mu), the head sea
// (mu = pi) reaching the bow first.
Cx WaveAt(double k, double mu, double xi) {
    return std::exp(Cx(0.0, -k * xi * std::cos(mu)));
}

// At rest the Wigley hull, the same fore and aft about G, sees the wave from mu as its mirror
// image sees it from 180 - mu: heave and pitch amplitudes the same; the mean longitudinal
// force the same in size and opposite in direction (a wave always pushes a ship at rest
// along its own course: against the ship from ahead, with it from astern), in every method
// and as the RAO sheet reads it (signed, not cut off at 0).
TEST(FollowingSeas, SymmetricHullAtRestMirrorsHeadingsAboutTheBeam) {
    const std::vector<double> omegas = FrequencySweep(0.3, 1.6, 14);
    for (const int method : {0, 1, 2}) {
        for (const double mu : {0.0, kEnginePi / 4.0}) {
            SCOPED_TRACE(testing::Message() << "method " << method << " heading " << mu);
            TAnalysisEngine from, mirrored;
            ASSERT_TRUE(PrepareWigley(from, 0.0, omegas));
            ASSERT_TRUE(PrepareWigley(mirrored, 0.0, omegas));
            ASSERT_EQ(from.SetWaveHeading(mu), 1);
            ASSERT_EQ(mirrored.SetWaveHeading(kEnginePi - mu), 1);
            ASSERT_EQ(from.SetAddedResistanceChoice(method), 1);
            ASSERT_EQ(mirrored.SetAddedResistanceChoice(method), 1);
            ASSERT_EQ(from.CalculateRAOs(), 1);
            ASSERT_EQ(mirrored.CalculateRAOs(), 1);
            for (std::size_t i = 0; i < omegas.size(); ++i) {
                SCOPED_TRACE(omegas[i]);
                const TWaveResult& a = from.Results()[i];
                const TWaveResult& b = mirrored.Results()[i];
                for (const int dof : {2, 4}) {
                    EXPECT_NEAR(a.motions[dof].re, b.motions[dof].re, 1e-6 * b.motions[dof].re);
                }
                double astern = 0.0, ahead = 0.0;
                ASSERT_EQ(from.GetAddedResistanceRAO(static_cast<int>(i), &astern), 1);
                ASSERT_EQ(mirrored.GetAddedResistanceRAO(static_cast<int>(i), &ahead), 1);
                EXPECT_GT(ahead, 0.0) << "from ahead the wave resists";
                EXPECT_NEAR(astern, -ahead, 1e-6 * ahead);
            }
        }
    }
}

// The RAOs of the Wigley hull at Fn 0.3 in following seas over 100 waves from 0.2 to 2 rad/s,
// through the turning point of the encounter frequency (omega = g / 2U = 0.52 rad/s) and
// omega_e = 0 (omega = g / U = 1.04 rad/s): the step between the two waves on either side
// of each is no larger than twice the steps beside it on the same branch.
TEST(FollowingSeas, RaosAreContinuousThroughTheTurningPointAndZeroEncounter) {
    const std::vector<double> omegas = FrequencySweep(0.2, 2.0, 100);
    TAnalysisEngine engine;
    ASSERT_TRUE(PrepareWigley(engine, 0.3, omegas));
    ASSERT_EQ(engine.SetWaveHeading(0.0), 1);
    ASSERT_EQ(engine.CalculateRAOs(), 1);
    std::vector<double> we(omegas.size());
    for (std::size_t i = 0; i < omegas.size(); ++i) {
        ASSERT_EQ(engine.GetEncounterFrequency(static_cast<int>(i), &we[i]), 1);
    }
    // The last wave before each crossing: the turning point (omega_e stops rising) and 0.
    std::size_t turn = 0, zero = 0;
    for (std::size_t i = 1; i + 1 < omegas.size(); ++i) {
        if (turn == 0 && we[i + 1] < we[i]) {
            turn = i;
        }
        if (zero == 0 && we[i] > 0.0 && we[i + 1] < 0.0) {
            zero = i;
        }
    }
    ASSERT_GT(turn, 2u);
    ASSERT_GT(zero, turn + 2);
    for (const int dof : {3, 5}) {
        SCOPED_TRACE(dof);
        std::vector<Cx> rao(omegas.size());
        for (std::size_t i = 0; i < omegas.size(); ++i) {
            double amplitude = 0.0, phase = 0.0;
            ASSERT_EQ(engine.GetMotionRAO(dof, static_cast<int>(i), &amplitude, &phase), 1);
            rao[i] = std::polar(amplitude, phase);
        }
        for (const std::size_t at : {turn, zero}) {
            SCOPED_TRACE(at);
            const double across = std::abs(rao[at + 1] - rao[at]);
            const double before = std::abs(rao[at] - rao[at - 1]);
            const double after = std::abs(rao[at + 2] - rao[at + 1]);
            EXPECT_LE(across, 2.0 * std::fmax(before, after));
        }
    }
}

// Near omega_e = 0 the strip sums carry the sectional damping over omega_e (in the pitch damping
// U^2 B33 / omega_e^2, in the pitch excitation omega U d / omega_e); the damping falls as
// |omega_e|, so those stay finite. Two speeds 0.1 % apart (Fn 0.3, astern and 45 deg off the
// stern, 100 waves from 0.2 to 2 rad/s) move omega_e by at most 0.001 rad/s: the heave and
// pitch RAOs differ by no more than 0.2 % of their peak at every wave whose omega_e keeps its
// sign.
TEST(FollowingSeas, RaosAreContinuousInSpeedNearZeroEncounter) {
    const std::vector<double> omegas = FrequencySweep(0.2, 2.0, 100);
    for (const double mu : {0.0, kEnginePi / 4.0}) {
        SCOPED_TRACE(mu);
        TAnalysisEngine slow, fast;
        ASSERT_TRUE(PrepareWigley(slow, 0.3, omegas));
        ASSERT_TRUE(PrepareWigley(fast, 0.3 * 1.001, omegas));
        for (TAnalysisEngine* e : {&slow, &fast}) {
            ASSERT_EQ(e->SetWaveHeading(mu), 1);
            ASSERT_EQ(e->CalculateRAOs(), 1);
        }
        for (const int dof : {3, 5}) {
            SCOPED_TRACE(dof);
            std::vector<Cx> a(omegas.size()), b(omegas.size());
            std::vector<bool> compared(omegas.size(), false);
            double peak = 0.0;
            for (std::size_t i = 0; i < omegas.size(); ++i) {
                const int w = static_cast<int>(i);
                double we1 = 0.0, we2 = 0.0, amplitude = 0.0, phase = 0.0;
                ASSERT_EQ(slow.GetEncounterFrequency(w, &we1), 1);
                ASSERT_EQ(fast.GetEncounterFrequency(w, &we2), 1);
                if (we1 * we2 <= 0.0) {
                    continue; // the wave riding with the ship at one of the speeds
                }
                ASSERT_EQ(slow.GetMotionRAO(dof, w, &amplitude, &phase), 1);
                a[i] = std::polar(amplitude, phase);
                ASSERT_EQ(fast.GetMotionRAO(dof, w, &amplitude, &phase), 1);
                b[i] = std::polar(amplitude, phase);
                compared[i] = true;
                peak = std::fmax(peak, std::abs(a[i]));
            }
            ASSERT_GT(peak, 0.0);
            for (std::size_t i = 0; i < omegas.size(); ++i) {
                if (compared[i]) {
                    EXPECT_LE(std::abs(a[i] - b[i]), 0.002 * peak) << omegas[i];
                }
            }
        }
    }
}

// The Wigley hull's RAOs at Fn 0.3 in following seas with the added-resistance method.
bool CalculateAstern(TAnalysisEngine& engine, int method, const std::vector<double>& omegas) {
    return PrepareWigley(engine, 0.3, omegas) && engine.SetWaveHeading(0.0) == 1 &&
           engine.SetAddedResistanceChoice(method) == 1 && engine.CalculateRAOs() == 1;
}

// The added resistance of every method at Fn 0.3 in following seas over 100 waves from 0.2 to
// 2 rad/s: finite, and no jump where omega_e changes sign (omega = g / U = 1.04 rad/s): the
// step between the two waves on either side of it is no larger than twice the steps beside
// it on the same branch.
TEST(FollowingSeas, AddedResistanceIsContinuousThroughZeroEncounter) {
    const std::vector<double> omegas = FrequencySweep(0.2, 2.0, 100);
    for (const int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        TAnalysisEngine engine;
        ASSERT_TRUE(CalculateAstern(engine, method, omegas));
        std::vector<double> we(omegas.size()), r(omegas.size());
        std::size_t zero = 0;
        for (std::size_t i = 0; i < omegas.size(); ++i) {
            const int w = static_cast<int>(i);
            ASSERT_EQ(engine.GetEncounterFrequency(w, &we[i]), 1);
            ASSERT_EQ(engine.GetAddedResistanceRAO(w, &r[i]), 1);
            ASSERT_TRUE(std::isfinite(r[i]));
            if (i > 0 && zero == 0 && we[i - 1] > 0.0 && we[i] < 0.0) {
                zero = i - 1;
            }
        }
        ASSERT_GT(zero, 2u);
        const double across = std::fabs(r[zero + 1] - r[zero]);
        const double before = std::fabs(r[zero] - r[zero - 1]);
        const double after = std::fabs(r[zero + 2] - r[zero + 1]);
        EXPECT_LE(across, 2.0 * std::fmax(before, after));
    }
}

// At Fn 0.3 astern the short waves the ship overtakes (omega_e < 0), which it meets from
// ahead, resist in every method, signed as the RAO sheet reads them.
TEST(FollowingSeas, AddedResistanceOfTheWavesTheShipOvertakesIsAResistance) {
    const std::vector<double> omegas = {1.6, 1.8, 2.0};
    for (const int method : {0, 1, 2}) {
        SCOPED_TRACE(method);
        TAnalysisEngine engine;
        ASSERT_TRUE(CalculateAstern(engine, method, omegas));
        for (std::size_t i = 0; i < omegas.size(); ++i) {
            SCOPED_TRACE(omegas[i]);
            double we = 0.0, r = 0.0;
            ASSERT_EQ(engine.GetEncounterFrequency(static_cast<int>(i), &we), 1);
            ASSERT_EQ(engine.GetAddedResistanceRAO(static_cast<int>(i), &r), 1);
            ASSERT_LT(we, 0.0);
            EXPECT_GT(r, 0.0);
        }
    }
}

// Ending in a transom, the heave added mass the same along the hull (so its slope adds nothing
// to the added resistance); the waves of amplitude 0.8 m.
using TStrip = TStripRecords;

TStrip MakeStrip(double omega, double mu, double u) {
    static constexpr TFiveSections kTransomHull = {{1.0, 4.0, 5.0, 4.5, 3.5},
                                                   {3000.0, 3000.0, 3000.0, 3000.0, 3000.0},
                                                   {300.0, 2400.0, 2600.0, 1900.0, 1500.0},
                                                   2.5,
                                                   500.0};
    return MakeStripRecords(kTransomHull, omega, mu, u, 0.8);
}

// The waves of the transom and added-resistance checks: oblique from astern met and overtaken,
// oblique from ahead, so that the phase k xi cos(mu) of the heading differs from the head
// sea's k xi.
struct THeadingCase {
    const char* name;
    double omega, mu, u;
};
const THeadingCase kHeadingCases[] = {
    {"30 deg off the stern, met", 0.6, kEnginePi / 6.0, 6.0},
    {"30 deg off the stern, overtaken", 1.6, kEnginePi / 6.0, 6.0},
    {"45 deg off the bow", 0.9, 0.75 * kEnginePi, 6.0},
};

// The transom terms of the strip excitation: the last section's force as the flow leaves the
// hull, zeta e^(-k T) omega U (d / omega_e + i a) at the transom's own phase of the wave, and
// its moment -xi_e times that (the moment of a force at xi_e, as the strip sums take it).
TEST(FollowingSeas, TransomTermsCarryTheWaveAtTheTransom) {
    for (const THeadingCase& c : kHeadingCases) {
        SCOPED_TRACE(c.name);
        TStrip with = MakeStrip(c.omega, c.mu, c.u);
        TStrip without = MakeStrip(c.omega, c.mu, c.u);
        ASSERT_EQ(IntegrateHullCoefficients(with.ship, with.hull, 1, with.environment, 0, 1,
                                            with.result),
                  kEomOk);
        ASSERT_EQ(IntegrateHullCoefficients(without.ship, without.hull, 0, without.environment,
                                            0, 1, without.result),
                  kEomOk);
        const TWaveRecord& w = with.Wave();
        const THydroSection& transom = with.hull.sections[4];
        const double a = 3000.0, d = 1500.0, xi = 20.0 - 40.0;
        const double meanDraft = transom.area / (2.0 * transom.halfBreadth);
        const Cx f3 = w.amplitude * std::exp(-w.waveNumber * meanDraft) * c.omega * c.u *
                      Cx(d / w.circularEncounterFrequency, a) * WaveAt(w.waveNumber, c.mu, xi);
        const Cx f5 = -xi * f3;
        const Cx got3 = Rect(with.result.excitingForces[3]) - Rect(without.result.excitingForces[3]);
        const Cx got5 = Rect(with.result.excitingForces[5]) - Rect(without.result.excitingForces[5]);
        EXPECT_LT(std::abs(got3 - f3), 1e-9 * std::abs(f3));
        EXPECT_LT(std::abs(got5 - f5), 1e-9 * std::abs(f5));
    }
}

// Both added-resistance methods with given motions, against their sums written out: each
// section's energy (Gerritsma and Beukelman) or work (Salvesen) at the section's own phase of
// the wave, the energies as the ship meets the wave from abaft the beam, and the share -cos(mu)
// of the mean force that lies along the ship.
TEST(FollowingSeas, AddedResistanceFollowsTheHeading) {
    for (const THeadingCase& c : kHeadingCases) {
        SCOPED_TRACE(c.name);
        TStrip r = MakeStrip(c.omega, c.mu, c.u);
        const Cx x3(0.35, -0.2), x5(-0.004, 0.011); // heave m, pitch rad
        r.result.motions[2] = Complex{std::abs(x3), std::arg(x3)};
        r.result.motions[4] = Complex{std::abs(x5), std::arg(x5)};
        const TWaveRecord& w = r.Wave();
        const double k = w.waveNumber, we = w.circularEncounterFrequency, zeta = w.amplitude;
        const double along = -std::cos(c.mu);
        const bool astern = std::cos(c.mu) > 0.0;
        // The exciting force's strip sum takes the wave across each strip, dx 10 m: the mean
        // of exp(i k x cos mu) over the two strips about a section, (sin(s/2)/(s/2))^2 of the
        // phase step s between sections.
        const double half = 0.5 * k * 10.0 * std::cos(c.mu);
        const double strips = std::pow(std::sin(half) / half, 2);
        double energy1 = 0.0, energy2 = 0.0, diffracted = 0.0;
        Cx work;
        for (int i = 0; i < 5; ++i) {
            const double weight = (i == 0 || i == 4) ? 5.0 : 10.0; // trapezoid, dx 10 m
            const double xi = 20.0 - 10.0 * i;
            const double b = r.hull.sections[i].halfBreadth;
            const double a = 3000.0;
            const double d = r.hull.coefficients[i].reals[kCoefHeaveDamping];
            const Cx wave = WaveAt(k, c.mu, xi);
            // No reduction: the sections carry no offsets. From ahead the relative vertical
            // velocity of the section against the wave, the wave's rate at omega_e (I) or omega
            // (II), over omega_e; from abaft the beam the relative motion as the ship meets it,
            // |i omega_e s|^2 / omega_e, version II taking the wave's rate at omega where it meets
            // the ship's motion.
            if (astern) {
                const Cx body = x3 - xi * x5;
                const Cx elevation = zeta * wave;
                energy1 += weight * d * we * std::norm(body - elevation);
                energy2 += weight * d *
                           (we * (std::norm(body) + std::norm(elevation)) -
                            2.0 * c.omega * (std::conj(body) * elevation).real());
            } else {
                const Cx body = Cx(0.0, we) * (x3 - xi * x5) + c.u * x5;
                energy1 += weight * d * std::norm(body - Cx(0.0, we) * zeta * wave) / we;
                energy2 += weight * d * std::norm(body - Cx(0.0, c.omega) * zeta * wave) / we;
            }
            // Salvesen: the exciting force and moment of the section with the conjugate phase.
            const double e = std::exp(-k * r.hull.sections[i].area / (2.0 * b));
            const Cx h(kTwoG * kRho * b - c.omega * we * a, c.omega * d);
            const Cx p(xi * (kTwoG * kRho * b - a * c.omega * we) - c.omega / we * c.u * d,
                       c.omega * d * xi - a * c.omega * c.u);
            work += strips * weight * e * zeta * (x3 * h - x5 * p) * std::conj(wave);
            diffracted += weight * d * e * e; // energy: the square of the attenuation
        }
        const double gb1 = along * energy1 * kEnginePi / w.waveLength;
        const double gb2 = along * energy2 * kEnginePi / w.waveLength;
        // The diffracted wave's rise and fall: the wave's own from ahead, as met from astern.
        const double rate = astern ? we * we : c.omega * c.omega;
        const double stf =
            along * (-0.5 * k * work.imag() + k * zeta * zeta * rate / (2.0 * we) * diffracted);
        struct Method {
            const char* name;
            int (*run)(const TShipParameters&, const THullRecord&, const TWaveEnvironment&, int,
                       TWaveResult&);
            double expected;
        };
        const Method methods[] = {{"Gerritsma and Beukelman I", AddedResistanceGB1, gb1},
                                  {"Gerritsma and Beukelman II", AddedResistanceGB2, gb2},
                                  {"Salvesen", AddedResistanceSTF, stf}};
        for (const Method& m : methods) {
            SCOPED_TRACE(m.name);
            ASSERT_EQ(m.run(r.ship, r.hull, r.environment, 0, r.result), kEomOk);
            EXPECT_NEAR(r.result.addedResistance, m.expected, 1e-9 * std::fabs(m.expected));
        }
    }
}

} // namespace
