// Sectional heave coefficients of Lewis forms against an independent close-fit source method
// and the analytic infinite-frequency limit; the low-frequency bound, following seas, the
// skipping and failure rules, the quadrature and the sectional wave forces.
#include "engine/hydro_coefficients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>
#include <vector>

#include "engine/conformal_mapping.h"
#include "engine/engine_status.h"
#include "tests/engine/gauss_legendre.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kG = 9.80665;
constexpr double kRho = 1025.0;
constexpr double kHeadSeas = 3.1415926536;

// A Lewis form x + iy = M (zeta + a1/zeta + a3/zeta^3) and the section record it stands for.
struct TLewisForm {
    double m, a1, a3;
    double HalfBreadth() const { return m * (1 + a1 + a3); }
    double Draft() const { return m * (1 - a1 + a3); }
    double Area() const { return kPi / 2 * m * m * (1 - a1 * a1 - 3 * a3 * a3); }
    // Half-breadth y and depth d at the parameter angle theta (0 keel, pi/2 waterline).
    void Point(double theta, double* y, double* d) const {
        *y = m * ((1 + a1) * std::sin(theta) - a3 * std::sin(3 * theta));
        *d = m * ((1 - a1) * std::cos(theta) + a3 * std::cos(3 * theta));
    }
    TSectionMap Map() const {
        TSectionMap map;
        map.numTerms = 3;
        map.coefficients = {m, a1, a3};
        return map;
    }
    THydroSection Section() const {
        THydroSection section;
        section.halfBreadth = HalfBreadth();
        section.draft = Draft();
        section.area = Area();
        return section;
    }
};

// Lewis's relations (F. M. Lewis, "The inertia of the water surrounding a vibrating ship",
// Trans. SNAME 37, 1929) for half-breadth b, breadth-draught ratio H = b/T and area
// coefficient sigma = A/(2bT).
TLewisForm LewisForm(double b, double h, double sigma) {
    const double f = (h - 1) / (h + 1);
    const double s = 4 * sigma / kPi;
    const double c1 = (3 + s) + (1 - s) * f * f;
    const double a3 = (-c1 + 3 + std::sqrt(9 - 2 * c1)) / c1;
    const double a1 = f * (1 + a3);
    return {b / (1 + a1 + a3), a1, a3};
}

// Infinite-frequency heave added mass of both sides (free surface phi = 0). For the double
// body |zeta| = 1 moving with unit speed normal to the free surface, the complex potential
// w = iM[(1 + a1)/zeta + a3/zeta^3] has Im w = x on the body; the kinetic energy
// -(rho/2) int phi dpsi over the circle gives rho pi M^2 [(1 + a1)^2 + 3 a3^2], of which the
// half below the surface is the section's.
double InfiniteFrequencyAddedMass(const TLewisForm& form) {
    return kRho * kPi / 2 * form.m * form.m *
           ((1 + form.a1) * (1 + form.a1) + 3 * form.a3 * form.a3);
}

// ---- Close-fit source method (W. Frank, "Oscillation of cylinders in or below the free
// surface of deep fluids", NSRDC Report 2375, 1967), written here as the reference. ----
// x horizontal, y upward, fluid y < 0, time factor e^{i omega t}. Unit source at (xi, eta):
//   G = ln r - ln r' - 2 PV int_0^inf e^{k(y+eta)} cos k(x-xi) / (k - nu) dk
//       + 2 pi i e^{nu(y+eta)} cos nu(x-xi),
// which satisfies G_y = nu G on y = 0 and radiates e^{nu y - i nu |x|}. With
// w = nu((y+eta) + i|x-xi|) the principal-value integral is Re and (up to the sign of x-xi)
// Im of e^w [E1(w) + i pi].
using Cd = std::complex<double>;

Cd ExpE1(Cd w) { // e^w E1(w), principal branch, by the power series (|w| below about 10)
    const double gamma = 0.57721566490153286061;
    Cd sum = 0.0;
    Cd term = 1.0;
    for (int n = 1; n < 400; ++n) {
        term *= -w / double(n);
        const Cd add = term / double(n);
        sum += add;
        if (std::abs(add) < 1e-18 * (1.0 + std::abs(sum))) {
            break;
        }
    }
    return std::exp(w) * (-gamma - std::log(w) - sum);
}

struct TGreen {
    Cd g, gx, gy;
};

// nu < 0: infinite frequency (G = ln r - ln r'). withSource false leaves out ln r.
TGreen Green(double x, double y, double xi, double eta, double nu, bool withSource) {
    const double dx = x - xi;
    const double yImage = y + eta;
    const double ySource = y - eta;
    const double r2 = dx * dx + ySource * ySource;
    const double rImage2 = dx * dx + yImage * yImage;
    TGreen v{0.0, 0.0, 0.0};
    if (withSource) {
        v.g += 0.5 * std::log(r2);
        v.gx += dx / r2;
        v.gy += ySource / r2;
    }
    v.g -= 0.5 * std::log(rImage2);
    v.gx -= dx / rImage2;
    v.gy -= yImage / rImage2;
    if (nu < 0.0) {
        return v;
    }
    const Cd w(nu * yImage, nu * std::fabs(dx));
    const Cd j = ExpE1(w) + Cd(0.0, kPi) * std::exp(w);
    const double f = j.real();
    const double fs = dx < 0.0 ? -j.imag() : j.imag();
    const double fy = -yImage / rImage2 + nu * f;
    const double fx = -dx / rImage2 - nu * fs;
    const double e = std::exp(nu * yImage);
    v.g += -2.0 * f + Cd(0.0, 2 * kPi) * e * std::cos(nu * dx);
    v.gx += -2.0 * fx + Cd(0.0, -2 * kPi * nu) * e * std::sin(nu * dx);
    v.gy += -2.0 * fy + Cd(0.0, 2 * kPi * nu) * e * std::cos(nu * dx);
    return v;
}

struct TCloseFit {
    double addedMass;      // kg/m, both sides
    double damping;        // N s/m^2, from the pressure on the contour
    double amplitudeRatio; // radiated wave amplitude / heave amplitude, from the far field
};

// Heave at frequency parameter nu (nu < 0: infinite) with `panels` straight panels per side,
// unit heave velocity. Force = i omega rho int phi n_y ds = -i omega a - b.
TCloseFit CloseFit(const TLewisForm& form, double nu, int panels) {
    const int n = panels;
    std::vector<double> px(n + 1), py(n + 1);
    for (int i = 0; i <= n; ++i) {
        double y = 0.0, d = 0.0;
        form.Point(i * (kPi / 2) / n, &y, &d);
        px[i] = y;
        py[i] = i == n ? 0.0 : -d;
    }
    std::vector<double> mx(n), my(n), nx(n), ny(n), len(n);
    for (int i = 0; i < n; ++i) {
        mx[i] = 0.5 * (px[i] + px[i + 1]);
        my[i] = 0.5 * (py[i] + py[i + 1]);
        len[i] = std::hypot(px[i + 1] - px[i], py[i + 1] - py[i]);
        nx[i] = (py[i + 1] - py[i]) / len[i]; // out of the body, into the fluid
        ny[i] = -(px[i + 1] - px[i]) / len[i];
    }
    const auto node = [](int q) { return static_cast<double>(kGaussNodes8[q]); };
    const auto weight8 = [](int q) { return static_cast<double>(kGaussWeights8[q]); };
    // Potential and normal derivative at midpoint i of panel j (mirror: its image x -> -x).
    auto panel = [&](int i, int j, bool mirror, Cd* potential, Cd* normal) {
        const double s = mirror ? -1.0 : 1.0;
        const bool self = i == j && !mirror;
        const int parts = 6;
        *potential = 0.0;
        *normal = 0.0;
        for (int p = 0; p < parts; ++p) {
            for (int q = 0; q < 8; ++q) {
                const double t = (p + 0.5 * (node(q) + 1.0)) / parts;
                const double xi = s * (px[j] + t * (px[j + 1] - px[j]));
                const double eta = py[j] + t * (py[j + 1] - py[j]);
                const double weight = weight8(q) * 0.5 / parts * len[j];
                const TGreen g = Green(mx[i], my[i], xi, eta, nu, !self);
                *potential += weight * g.g;
                *normal += weight * (g.gx * nx[i] + g.gy * ny[i]);
            }
        }
        if (self) { // ln r over the panel itself; its normal derivative there is 0
            *potential += len[j] * (std::log(len[j] / 2) - 1.0);
        }
    };
    std::vector<Cd> a(static_cast<size_t>(n) * n), phiOf(static_cast<size_t>(n) * n), sigma(n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            Cd p1, d1, p2, d2;
            panel(i, j, false, &p1, &d1);
            panel(i, j, true, &p2, &d2);
            a[i * n + j] = d1 + d2 + (i == j ? kPi : 0.0); // pi sigma: the sheet's own jump
            phiOf[i * n + j] = p1 + p2;
        }
        sigma[i] = ny[i];
    }
    for (int c = 0; c < n; ++c) { // Gaussian elimination with partial pivoting
        int pivot = c;
        for (int r = c + 1; r < n; ++r) {
            if (std::abs(a[r * n + c]) > std::abs(a[pivot * n + c])) {
                pivot = r;
            }
        }
        for (int k = 0; k < n; ++k) {
            std::swap(a[c * n + k], a[pivot * n + k]);
        }
        std::swap(sigma[c], sigma[pivot]);
        for (int r = c + 1; r < n; ++r) {
            const Cd f = a[r * n + c] / a[c * n + c];
            for (int k = c; k < n; ++k) {
                a[r * n + k] -= f * a[c * n + k];
            }
            sigma[r] -= f * sigma[c];
        }
    }
    for (int c = n - 1; c >= 0; --c) {
        Cd sum = sigma[c];
        for (int k = c + 1; k < n; ++k) {
            sum -= a[c * n + k] * sigma[k];
        }
        sigma[c] = sum / a[c * n + c];
    }
    Cd force = 0.0; // int phi n_y ds over both sides
    for (int i = 0; i < n; ++i) {
        Cd phi = 0.0;
        for (int j = 0; j < n; ++j) {
            phi += phiOf[i * n + j] * sigma[j];
        }
        force += 2.0 * phi * ny[i] * len[i];
    }
    TCloseFit result{-kRho * force.real(), 0.0, 0.0};
    if (nu < 0.0) {
        return result;
    }
    const double omega = std::sqrt(nu * kG);
    result.damping = kRho * omega * force.imag();
    // Far field phi -> 2 pi i e^{nu y - i nu x} sum sigma int e^{nu eta + i nu xi} ds; the wave
    // amplitude is omega |phi| / g and the heave amplitude 1 / omega.
    Cd far = 0.0;
    for (int j = 0; j < n; ++j) {
        for (int q = 0; q < 8; ++q) {
            const double t = 0.5 * (node(q) + 1.0);
            const double xi = px[j] + t * (px[j + 1] - px[j]);
            const double eta = py[j] + t * (py[j + 1] - py[j]);
            far += sigma[j] * weight8(q) * 0.5 * len[j] * 2.0 * std::exp(nu * eta) *
                   std::cos(nu * xi); // the panel and its image
        }
    }
    result.amplitudeRatio = nu * 2 * kPi * std::abs(far);
    return result;
}

// The close-fit error falls as 1/panels (seen from 30 to 160 panels), so two panel counts
// are extrapolated.
TCloseFit CloseFitExtrapolated(const TLewisForm& form, double nu) {
    const TCloseFit fine = CloseFit(form, nu, 48);
    const TCloseFit coarse = CloseFit(form, nu, 24);
    return {2 * fine.addedMass - coarse.addedMass, 2 * fine.damping - coarse.damping,
            2 * fine.amplitudeRatio - coarse.amplitudeRatio};
}

// ---- The code under test. ----
TSectionCoefficients SectionAt(const TLewisForm& form, double omegaE, int version = 1,
                               double lever = 0.0) {
    TSectionCoefficients c;
    const double nu = omegaE * omegaE / kG;
    EXPECT_EQ(CalcSectionCoefficients(form.Section(), form.Map(), lever, c, nu, nu, omegaE, omegaE,
                                      kHeadSeas, 1.0, version, kRho, 20, 41, 15),
              kHcoefOk);
    return c;
}

double OmegaFor(double nuB, double b) {
    return std::sqrt(nuB / b * kG);
}

// Code under test: Ursell's multipole expansion for the heaving semicircle (F. Ursell, Q. J.
// Mech. Appl. Math. 2, 1949) extended to Lewis forms (F. Tasai, Rep. Res. Inst. Appl. Mech.
// Kyushu Univ. 7, 1959), with the wave source evaluated exactly. No published table was at
// hand, so the reference is the close-fit method above; the two agree to about 0.1 % from
// nu b = 0.005 to 3. The close-fit method has irregular frequencies where its damping is
// wrong (the semicircle's first near nu b = 1.8, H 2 sigma 0.9 near 2.5, H 1 sigma 0.6 near
// 2.05); the cases leave out 0.15 either side of them.
struct THeaveForm {
    const char* name;
    double h, sigma, irregular;
};
const THeaveForm kHeaveForms[] = {{"semicircle", 1.0, kPi / 4, 1.8},
                                  {"H 2 sigma 0.9", 2.0, 0.9, 2.5},
                                  {"H 1 sigma 0.6", 1.0, 0.6, 2.05}};
const double kHeaveNuB[] = {0.02, 0.05, 0.1, 0.2, 0.4, 0.7, 1.0, 1.4, 1.8, 2.2, 2.5, 3.0};

TEST(CalcSectionCoefficients, HeaveAddedMassAndDampingMatchCloseFitMethod) {
    for (const THeaveForm& f : kHeaveForms) {
        for (double nuB : kHeaveNuB) {
            if (std::fabs(nuB - f.irregular) < 0.15) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << f.name << ", nu b " << nuB);
            const double b = 2.0;
            const TLewisForm form = LewisForm(b, f.h, f.sigma);
            ASSERT_NEAR(form.Area() / (2 * b * form.Draft()), f.sigma, 1e-9);
            const double omegaE = OmegaFor(nuB, b);
            const TSectionCoefficients result = SectionAt(form, omegaE);
            const TCloseFit reference = CloseFitExtrapolated(form, nuB / b);
            const double a = result.reals[kCoefHeaveAddedMass];
            const double damping = result.reals[kCoefHeaveDamping];
            EXPECT_NEAR(a, reference.addedMass, 0.02 * reference.addedMass);
            EXPECT_NEAR(damping, reference.damping, 0.02 * reference.damping);
            // The stored ratio is that of the radiated wave, and the damping its energy flux
            // rho g^2 A^2 / omega^3 (in the reference too, from pressure and far field apart).
            const double ratio = std::sqrt(result.reals[kCoefAmplitudeRatio]);
            EXPECT_NEAR(ratio, reference.amplitudeRatio, 0.01 * reference.amplitudeRatio);
            const double omega3 = omegaE * omegaE * omegaE;
            EXPECT_NEAR(damping, kRho * kG * kG * ratio * ratio / omega3, 1e-6 * damping);
            const double farDamping =
                kRho * kG * kG * std::pow(reference.amplitudeRatio, 2) / omega3;
            EXPECT_NEAR(reference.damping, farDamping, 0.005 * farDamping);
            EXPECT_DOUBLE_EQ(result.reals[kCoefRestoring], kRho * kG * 2.0 * b); // whole breadth 2b
            EXPECT_EQ(result.unavailable, 0);
        }
    }
}

// At low frequency the heave added mass grows as -(4 rho b^2 / pi) ln(nu b) (the source of
// strength 2 b times the heave velocity in the logarithmic far field).
TEST(CalcSectionCoefficients, AddedMassFollowsLogarithmAtLowFrequency) {
    for (const THeaveForm& f : kHeaveForms) {
        SCOPED_TRACE(f.name);
        const double b = 2.0;
        const TLewisForm form = LewisForm(b, f.h, f.sigma);
        const double low = SectionAt(form, OmegaFor(1e-5, b)).reals[kCoefHeaveAddedMass];
        const double high = SectionAt(form, OmegaFor(2e-5, b)).reals[kCoefHeaveAddedMass];
        const double slope = (high - low) / std::log(2.0);
        EXPECT_NEAR(slope, -4 * kRho * b * b / kPi, 0.005 * 4 * kRho * b * b / kPi);
    }
}

// A model and its ship at the same nu b have the same non-dimensional coefficients.
TEST(CalcSectionCoefficients, CoefficientsAreScaleFree) {
    const TLewisForm shape = LewisForm(1.0, 2.0, 0.9);
    for (double nuB : {0.0005, 0.002, 0.05, 0.8}) {
        SCOPED_TRACE(nuB);
        double values[2][2];
        const double halfBreadths[2] = {0.05, 8.0};
        for (int s = 0; s < 2; ++s) {
            const double b = halfBreadths[s];
            const TLewisForm form{shape.m * b, shape.a1, shape.a3};
            const double omegaE = OmegaFor(nuB, b);
            const TSectionCoefficients c = SectionAt(form, omegaE);
            values[s][0] = c.reals[kCoefHeaveAddedMass] / (kRho * b * b);
            values[s][1] = c.reals[kCoefHeaveDamping] / (kRho * b * b * omegaE);
        }
        EXPECT_NEAR(values[0][0], values[1][0], 1e-9 * std::fabs(values[1][0]));
        EXPECT_NEAR(values[0][1], values[1][1], 1e-9 * std::fabs(values[1][1]));
    }
}

// The wave source's integrals against a fine Gauss-Legendre quadrature in long double, near
// the keel of a V section, at the waterline and at low nu y, where a Laguerre rule fails.
TEST(WaveSourceIntegral, MatchesDirectQuadrature) {
    using Ld = long double;
    auto quadrature = [](Ld y, Ld d, Ld nu) { // second + i first
        const Ld end = 45 / y;
        const Ld width = std::min({Ld(0.2) / std::max(d, Ld(1e-9)), end / 200, nu / 4});
        const int panels = static_cast<int>(end / width) + 1;
        std::complex<Ld> sum = 0;
        for (int p = 0; p < panels; ++p) {
            for (int q = 0; q < 8; ++q) {
                const Ld t = (p + Ld(0.5) * (kGaussNodes8[q] + 1)) * width;
                sum += kGaussWeights8[q] * Ld(0.5) * width *
                       std::exp(std::complex<Ld>(-t * y, t * d)) / std::complex<Ld>(t, -nu);
            }
        }
        return sum;
    };
    const struct {
        const char* name;
        double y, d, nu;
    } cases[] = {
        {"next to a V keel", 0.01, 5.0, 1.0},
        {"keel, high frequency", 0.3, 6.0, 10.0},
        {"waterline, nu b 0.008", 5.0, 0.0, 0.0016},
        {"near waterline, low nu", 5.0, 0.01, 0.001},
        {"mid contour", 1.0, 1.0, 1.0},
        {"waterline, high frequency", 5.0, 0.0, 10.0},
        {"deep, nu r 3", 0.05, 3.0, 0.5},
        {"deep, wide", 3.0, 3.0, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::complex<Ld> reference = quadrature(c.y, c.d, c.nu);
        const double size = static_cast<double>(std::abs(reference));
        EXPECT_NEAR(WaveSourceIntegral(c.y, c.d, c.nu, 0), static_cast<double>(reference.imag()),
                    1e-10 * size);
        EXPECT_NEAR(WaveSourceIntegral(c.y, c.d, c.nu, 3), static_cast<double>(reference.imag()),
                    1e-10 * size);
        EXPECT_NEAR(WaveSourceIntegral(c.y, c.d, c.nu, 1), static_cast<double>(reference.real()),
                    1e-10 * size);
        EXPECT_EQ(WaveSourceIntegral(c.y, c.d, c.nu, 4), 0.0);
    }
}

// As nu b grows the added mass tends to the closed form (checked here against the close-fit
// method with the free surface held at phi = 0).
TEST(CalcSectionCoefficients, AddedMassTendsToInfiniteFrequencyLimit) {
    const std::pair<double, double> forms[] = {{1.0, kPi / 4}, {2.0, 0.9}, {2.0, 0.6},
                                               {0.5, 0.9},     {1.0, 0.6}, {3.0, 0.7}};
    for (const auto& [h, sigma] : forms) {
        SCOPED_TRACE(testing::Message() << "H " << h << " sigma " << sigma);
        const TLewisForm form = LewisForm(1.5, h, sigma);
        const double limit = InfiniteFrequencyAddedMass(form);
        EXPECT_NEAR(CloseFit(form, -1.0, 48).addedMass, limit, 0.01 * limit);
        const TSectionCoefficients c = SectionAt(form, OmegaFor(1.0e4, 1.5));
        EXPECT_NEAR(c.reals[kCoefHeaveAddedMass], limit, 0.002 * limit);
    }
}

// Over the whole range the dialogs accept (up to 30 rad/s at 50 m/s in head seas, an
// encounter frequency of 4600 rad/s, nu b to 1e8 for a 20 m half-breadth) every section's
// coefficients and forces stay finite and tend to their high-frequency limits: the added mass
// to the closed form within 2 / (nu b) of it, the damping to 0 and falling, as does the radiated
// wave. Narrow sections (the Wigley hull's ends) and wide ones are where 15 multipoles stop
// following the source: their fitted wave grew again and held the damping near 0.0035
// rho b^2 omega_e.
TEST(CalcSectionCoefficients, CoefficientsTendToTheirHighFrequencyLimits) {
    const struct {
        const char* name;
        double h, sigma;
    } forms[] = {{"semicircle", 1.0, kPi / 4}, {"H 2 sigma 0.9", 2.0, 0.9},
                 {"H 1 sigma 0.6", 1.0, 0.6},  {"Wigley end, H 0.15", 0.15, 0.667},
                 {"H 0.4", 0.4, 0.667},        {"wide, H 3 sigma 0.7", 3.0, 0.7}};
    const double b = 1.5;
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        const TLewisForm form = LewisForm(b, f.h, f.sigma);
        const double limit = InfiniteFrequencyAddedMass(form);
        EXPECT_NEAR(InfiniteFrequencyAddedMass(form.Map(), kRho), limit, 1e-10 * limit); // pi
        double lastDamping = 0.0, lastRatio = 0.0;
        for (double nuB = 1.0; nuB < 1.5e8; nuB *= 1.6) {
            SCOPED_TRACE(nuB);
            const double omegaE = OmegaFor(nuB, b);
            const TSectionCoefficients c = SectionAt(form, omegaE);
            const double a = c.reals[kCoefHeaveAddedMass];
            const double damping = c.reals[kCoefHeaveDamping];
            const double ratio = std::sqrt(c.reals[kCoefAmplitudeRatio]);
            for (const Complex& force : {c.complexes[kCoefFroudeKrylov],
                                         c.complexes[kCoefDiffraction]}) {
                EXPECT_TRUE(std::isfinite(force.re) && std::isfinite(force.im));
            }
            ASSERT_TRUE(std::isfinite(a) && std::isfinite(damping));
            EXPECT_GT(damping, 0.0);
            if (nuB >= 10.0) {
                EXPECT_NEAR(a, limit, 2.0 / nuB * limit);
            }
            if (nuB >= 50.0) { // past every form's largest radiated wave
                EXPECT_LT(damping, lastDamping);
                EXPECT_LT(ratio, lastRatio);
            }
            if (nuB >= 1e3) {
                EXPECT_LT(damping / (kRho * b * b * omegaE), 1e-8);
            }
            lastDamping = damping;
            lastRatio = ratio;
        }
    }
}

// A hull of three wet sections, the middle one too small to compute.
THullRecord ThreeSectionHull() {
    THullRecord hull;
    hull.sectionCount = 4;
    hull.firstWetSection = 0;
    hull.lastWetSection = 2;
    const TLewisForm form = LewisForm(1.0, 1.5, 0.8);
    for (int i = 0; i < 4; ++i) {
        hull.sections.push_back(form.Section());
        hull.maps.push_back(form.Map());
        hull.sections[i].lever = 1.0 - i;
    }
    // Too small beside the largest section, at any scale of the hull.
    hull.sections[1].area = 0.9 * kCoefficientSectionFraction * form.Area();
    hull.coefficients.resize(4);
    for (TSectionCoefficients& c : hull.coefficients) {
        c.reals[kCoefHeaveAddedMass] = 7.0;
        c.reals[kCoefHeaveDamping] = 7.0;
        c.complexes[kCoefFroudeKrylov] = ComplexMake(7.0, 7.0);
        c.unavailable = 1;
    }
    return hull;
}

TEST(CalcSectionalCoefficients, ComputesWetSectionsAndSkipsSmallOnes) {
    THullRecord hull = ThreeSectionHull();
    ASSERT_EQ(CalcSectionalCoefficients(hull, kHeadSeas, 0.0, 1.5, 2.0, 1.0, 1, kRho), kHcoefOk);
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        TSectionCoefficients single;
        CalcSectionCoefficients(hull.sections[i], hull.maps[i], hull.sections[i].lever, single,
                                1.5 * 1.5 / kG, 2.0 * 2.0 / kG, 1.5, 2.0, kHeadSeas, 1.0, 1, kRho,
                                20, 41, 15);
        EXPECT_DOUBLE_EQ(hull.coefficients[i].reals[kCoefHeaveAddedMass],
                         single.reals[kCoefHeaveAddedMass]);
        EXPECT_GT(hull.coefficients[i].reals[kCoefHeaveAddedMass], 0.0);
        EXPECT_EQ(hull.coefficients[i].unavailable, 0);
    }
    // Skipped (too small) and dry (outside the wet range): zeroed, wave forces kept.
    for (int i : {1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hull.coefficients[i].reals[kCoefHeaveAddedMass], 0.0);
        EXPECT_EQ(hull.coefficients[i].reals[kCoefHeaveDamping], 0.0);
        EXPECT_EQ(hull.coefficients[i].complexes[kCoefFroudeKrylov].re, 7.0);
    }
}

// A wave riding with the ship (omegaE = 0): no damping exists. Every section is marked
// unavailable, the damping holds the sentinel, and nothing stored is infinite.
TEST(CalcSectionalCoefficients, ZeroEncounterFrequencyMarksSectionsUnavailable) {
    THullRecord hull = ThreeSectionHull();
    ASSERT_EQ(CalcSectionalCoefficients(hull, 0.0, 0.0, 1.5, 0.0, 1.0, 1, kRho), kHcoefOk);
    for (const TSectionCoefficients& c : hull.coefficients) {
        EXPECT_EQ(c.unavailable, 1);
    }
    EXPECT_EQ(hull.coefficients[0].reals[kCoefHeaveDamping], kHcoefNoDamping);
    EXPECT_TRUE(std::isfinite(hull.coefficients[0].reals[kCoefHeaveAddedMass]));
}

// A wave the ship overtakes (omegaE < 0): a section oscillating at -w radiates as at w, so
// its added mass and damping are those of |omegaE| (even in the frequency, the damping
// positive), and the section is available.
TEST(CalcSectionalCoefficients, OvertakenWaveHasTheCoefficientsOfItsAbsoluteFrequency) {
    for (double w : {0.3, 0.9, 2.5}) {
        SCOPED_TRACE(w);
        THullRecord met = ThreeSectionHull();
        THullRecord overtaken = ThreeSectionHull();
        ASSERT_EQ(CalcSectionalCoefficients(met, 0.0, 0.0, 1.5, w, 1.0, 1, kRho), kHcoefOk);
        ASSERT_EQ(CalcSectionalCoefficients(overtaken, 0.0, 0.0, 1.5, -w, 1.0, 1, kRho), kHcoefOk);
        for (int i = 0; i < 3; ++i) {
            const TSectionCoefficients& a = met.coefficients[i];
            const TSectionCoefficients& b = overtaken.coefficients[i];
            EXPECT_EQ(b.unavailable, 0);
            EXPECT_EQ(b.reals[kCoefHeaveAddedMass], a.reals[kCoefHeaveAddedMass]);
            EXPECT_EQ(b.reals[kCoefHeaveDamping], a.reals[kCoefHeaveDamping]);
            EXPECT_GE(b.reals[kCoefHeaveDamping], 0.0);
        }
    }
}

TEST(CalcSectionalCoefficients, FailuresStopTheWave) {
    THullRecord hull = ThreeSectionHull();
    EXPECT_EQ(CalcSectionalCoefficients(hull, kHeadSeas, 0.0, 1.5, 2.0, 1.0, 1, 0.0),
              kHcoefZeroDensity);
    EXPECT_EQ(hull.coefficients[0].reals[kCoefHeaveAddedMass], 0.0);

    hull = ThreeSectionHull();
    hull.maps[2].coefficients = {0.0, 0.0, 0.0}; // not mapped: every point at (0, 0)
    EXPECT_EQ(CalcSectionalCoefficients(hull, kHeadSeas, 0.0, 1.5, 2.0, 1.0, 1, kRho),
              kHcoefZeroPointBeam);
    EXPECT_GT(hull.coefficients[0].reals[kCoefHeaveAddedMass], 0.0);
    EXPECT_EQ(hull.coefficients[2].reals[kCoefHeaveAddedMass], 0.0);

    TSectionCoefficients c;
    THydroSection flat = hull.sections[0];
    flat.halfBreadth = 0.0;
    EXPECT_EQ(CalcSectionCoefficients(flat, hull.maps[0], 0.0, c, 1.0, 1.0, 3.0, 3.0, kHeadSeas,
                                      1.0, 1, kRho, 20, 41, 15),
              kHcoefZeroHalfBeam);
}

// A cache kept from wave to wave must give exactly what a call without one gives, also after
// a section's map or half-breadth has changed between waves (the non-linear driver re-maps
// every section for every wave position) and after a section that failed.
TEST(CalcSectionalCoefficients, CacheKeptOverWavesGivesTheValuesOfFreshCalls) {
    struct TWave {
        const char* name;
        double omega, omegaE;
        int version;
        void (*change)(THullRecord&);
    };
    const TWave waves[] = {
        {"first wave", 1.5, 2.0, 1, [](THullRecord&) {}},
        {"low frequency", 0.6, 0.3, 3, [](THullRecord&) {}},
        {"other map", 2.5, 3.1, 3,
         [](THullRecord& hull) {
             const TLewisForm form = LewisForm(1.2, 2.5, 0.7);
             hull.maps[0] = form.Map();
             hull.sections[0] = form.Section();
         }},
        {"other half-breadth", 1.1, 1.4, 1,
         [](THullRecord& hull) { hull.sections[2].halfBreadth *= 1.01; }},
        {"same inputs again", 1.1, 1.4, 1, [](THullRecord&) {}},
    };
    THullRecord cached = ThreeSectionHull();
    THcoefContourCache cache;
    for (const TWave& wave : waves) {
        SCOPED_TRACE(wave.name);
        wave.change(cached);
        THullRecord fresh = cached;
        ASSERT_EQ(CalcSectionalCoefficients(cached, 2.3, 0.0, wave.omega, wave.omegaE, 1.0,
                                            wave.version, kRho, &cache),
                  kHcoefOk);
        ASSERT_EQ(CalcSectionalCoefficients(fresh, 2.3, 0.0, wave.omega, wave.omegaE, 1.0,
                                            wave.version, kRho),
                  kHcoefOk);
        for (int i : {0, 2}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cached.coefficients[i].reals, fresh.coefficients[i].reals);
            for (int k : {kCoefFroudeKrylov, kCoefDiffraction}) {
                EXPECT_EQ(cached.coefficients[i].complexes[k].re,
                          fresh.coefficients[i].complexes[k].re);
                EXPECT_EQ(cached.coefficients[i].complexes[k].im,
                          fresh.coefficients[i].complexes[k].im);
            }
        }
    }
    const TSectionMap kept = cached.maps[2];
    cached.maps[2].coefficients = {0.0, 0.0, 0.0};
    EXPECT_EQ(CalcSectionalCoefficients(cached, 2.3, 0.0, 1.5, 2.0, 1.0, 1, kRho, &cache),
              kHcoefZeroPointBeam);
    cached.maps[2] = kept;
    THullRecord fresh = cached;
    ASSERT_EQ(CalcSectionalCoefficients(cached, 2.3, 0.0, 1.5, 2.0, 1.0, 1, kRho, &cache),
              kHcoefOk);
    ASSERT_EQ(CalcSectionalCoefficients(fresh, 2.3, 0.0, 1.5, 2.0, 1.0, 1, kRho), kHcoefOk);
    EXPECT_EQ(cached.coefficients[2].reals, fresh.coefficients[2].reals);
}

TEST(LeastSquaresFit, SolvesAndReportsSingularSystems) {
    std::vector<double> x;
    EXPECT_EQ(LeastSquaresFit({1, 1, 1}, {1, 2, 6}, &x, 3, 1), kHcoefOk);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_NEAR(x[0], 3.0, 1e-12);
    EXPECT_EQ(LeastSquaresFit({1, 0, 2, 0, 3, 0}, {1, 2, 3}, &x, 3, 2), kHcoefMatrixFailed);
}

// Midpoint samples over 0..pi/2: Simpson's sum plus the end pieces at the keel and half of
// the one at the waterline.
TEST(SimpsonQuadrant, SumsMidpointSamplesWithItsEndPieces) {
    const int n = 41;
    const double h = 1.5707963268 / n;
    std::vector<double> ones(n, 1.0);
    EXPECT_NEAR(SimpsonQuadrant(ones.data(), n), 40.75 * h, 1e-14);
    std::vector<double> cosines(n); // vanishing at the waterline: the integral 1
    for (int k = 0; k < n; ++k) {
        cosines[k] = std::cos((k + 0.5) * (kPi / 2) / n);
    }
    EXPECT_NEAR(SimpsonQuadrant(cosines.data(), n), 1.0, 2e-4);
}

// Froude-Krylov force of the undisturbed wave of unit amplitude on both sides of the contour,
// 2 rho g int_0^b e^{-k d} cos(k y sin mu) dy e^{-i k x cos mu}, by a fine midpoint rule.
Complex ExactFroudeKrylov(const TLewisForm& form, double k, double mu, double x) {
    const int steps = 20000;
    double sum = 0.0;
    double yPrev = 0.0, dPrev = 0.0;
    form.Point(0.0, &yPrev, &dPrev);
    for (int i = 1; i <= steps; ++i) {
        double y = 0.0, d = 0.0;
        form.Point(i * (kPi / 2) / steps, &y, &d);
        const double ym = 0.5 * (y + yPrev), dm = 0.5 * (d + dPrev);
        sum += std::exp(-k * dm) * std::cos(k * ym * std::sin(mu)) * (y - yPrev);
        yPrev = y;
        dPrev = d;
    }
    const double f = 2 * kRho * kG * sum;
    return ComplexMake(f * std::cos(k * x * std::cos(mu)), -f * std::sin(k * x * std::cos(mu)));
}

// Both sides of a symmetric section, each of the 41 steps centred on its sample: real
// relative to the wave at the section's centre, within 2e-3 of the fine pressure integral in
// head, oblique and beam seas, from either side.
TEST(ContourFroudeKrylovForce, MatchesPressureIntegralOverContour) {
    const struct {
        const char* name;
        TLewisForm form;
    } forms[] = {{"semicircle", LewisForm(1.0, 1.0, kPi / 4)},
                 {"box", LewisForm(1.0, 1.0, 0.95)},
                 {"wide box", LewisForm(1.0, 2.0, 0.95)}};
    const double headings[] = {kHeadSeas, 0.75 * kPi, kPi / 2, kPi / 4, 1.5 * kPi, 0.0};
    for (const auto& f : forms) {
        for (double k : {0.05, 0.3, 0.6, 1.0}) { // b = 1
            for (double mu : headings) {
                SCOPED_TRACE(testing::Message() << f.name << ", k " << k << ", mu " << mu);
                const Complex exact = ExactFroudeKrylov(f.form, k, mu, 3.0);
                const double size = std::hypot(exact.re, exact.im);
                const Complex contour =
                    ContourFroudeKrylovForce(f.form.Map(), 3.0, k, mu, kRho, 1.0, 41);
                EXPECT_NEAR(contour.re, exact.re, 2e-3 * size);
                EXPECT_NEAR(contour.im, exact.im, 2e-3 * size);
                const Complex centred =
                    ContourFroudeKrylovForce(f.form.Map(), 0.0, k, mu, kRho, 1.0, 41);
                EXPECT_EQ(centred.im, 0.0);
            }
        }
    }
}

// A box's Froude-Krylov force is the pressure on its bottom, 2 rho g zeta b e^{-kT}, in phase
// with the wave at the section; the diffraction force is the relative-motion term
// zeta omega e^{-kT} (-omegaE a + i b_d) from the stored coefficients. The wave reaches a
// section x forward of the centre with the phase -k x cos(mu): k x in head seas, none in beam
// seas, -k x in following seas.
TEST(SectionalWaveForces, BoxSectionForcesFromMeanDraft) {
    THydroSection box;
    box.halfBreadth = 2.0;
    box.draft = 1.5;
    box.area = 2 * 2.0 * 1.5;
    const double k = 0.2, omega = 1.4, omegaE = 1.9, zeta = 0.5, x = 4.0;
    const struct {
        double mu;
        double phase; // rad
    } cases[] = {{kPi, k * x}, {0.75 * kPi, k * x * std::sqrt(0.5)}, {kPi / 2, 0.0},
                 {0.0, -k * x}};
    for (const auto& c0 : cases) {
        SCOPED_TRACE(c0.mu);
        TSectionCoefficients c;
        c.reals[kCoefHeaveAddedMass] = 5000.0;
        c.reals[kCoefHeaveDamping] = 3000.0;
        SectionalWaveForces(box, c, x, k, c0.mu, omega, omegaE, kRho, zeta);
        const std::complex<double> phase = std::polar(1.0, c0.phase);
        const std::complex<double> fk = 2 * kRho * kG * zeta * 2.0 * std::exp(-k * 1.5) * phase;
        const std::complex<double> fd = zeta * omega * std::exp(-k * 1.5) *
                                        std::complex<double>(-omegaE * 5000.0, 3000.0) * phase;
        EXPECT_NEAR(c.complexes[kCoefFroudeKrylov].re, fk.real(), 1e-9 * std::abs(fk));
        EXPECT_NEAR(c.complexes[kCoefFroudeKrylov].im, fk.imag(), 1e-9 * std::abs(fk));
        EXPECT_NEAR(c.complexes[kCoefDiffraction].re, fd.real(), 1e-9 * std::abs(fd));
        EXPECT_NEAR(c.complexes[kCoefDiffraction].im, fd.imag(), 1e-9 * std::abs(fd));
    }
}

// Version 3 stores the contour integral in place of the mean-draft force; the diffraction
// force is the same for every version.
TEST(CalcSectionCoefficients, ArbitraryHeadingVersionIntegratesOverContour) {
    const TLewisForm form = LewisForm(1.0, 2.0, 0.9);
    const double omegaE = 2.0;
    const TSectionCoefficients v1 = SectionAt(form, omegaE, 1, 2.0);
    const TSectionCoefficients v3 = SectionAt(form, omegaE, 3, 2.0);
    const double k = omegaE * omegaE / kG;
    const Complex contour = ContourFroudeKrylovForce(form.Map(), 2.0, k, kHeadSeas, kRho, 1.0, 41);
    EXPECT_DOUBLE_EQ(v3.complexes[kCoefFroudeKrylov].re, contour.re);
    EXPECT_DOUBLE_EQ(v3.complexes[kCoefFroudeKrylov].im, contour.im);
    EXPECT_NE(v1.complexes[kCoefFroudeKrylov].re, contour.re);
    EXPECT_DOUBLE_EQ(v1.complexes[kCoefDiffraction].re, v3.complexes[kCoefDiffraction].re);
}

} // namespace
