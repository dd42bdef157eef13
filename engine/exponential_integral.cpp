// e^z E1(z) by its power series, continued fraction and asymptotic series, and along rays
// from a table of Taylor expansions.
#include "engine/exponential_integral.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr long double kEulerGamma = 0.577215664901532860606512090082402431L;
constexpr long double kPiLong = std::numbers::pi_v<long double>;

// The precision used away from the origin, where the sums below lose up to e^5 of their
// relative accuracy to cancellation.
using Wide = long double;

template <typename T> T Epsilon() {
    return sizeof(T) > sizeof(double) ? T(1e-20L) : T(1e-17);
}

template <typename T> Complex Narrow(T re, T im) {
    return {static_cast<double>(re), static_cast<double>(im)};
}

// e^z (-gamma - ln z + Ein(z)), Ein(z) = -sum (-z)^n / (n n!). The terms grow to about
// e^|z| / |z| while E1 is about e^-Re z / |z|, so the series is used where |z| + Re z is
// small.
template <typename T> Complex SeriesExpE1(T x, T y) {
    T termRe = 1, termIm = 0; // (-z)^n / n!
    T sumRe = 0, sumIm = 0;
    for (int n = 1; n < 500; ++n) {
        const T re = (-x * termRe + y * termIm) / n;
        const T im = (-x * termIm - y * termRe) / n;
        termRe = re;
        termIm = im;
        const T addRe = termRe / n, addIm = termIm / n;
        sumRe += addRe;
        sumIm += addIm;
        if (std::fabs(addRe) + std::fabs(addIm) <=
            Epsilon<T>() * (std::fabs(sumRe) + std::fabs(sumIm))) {
            break;
        }
    }
    // On the axis the lower side: arg z = -pi.
    const T argument = (y == 0 && x < 0) ? T(-kPiLong) : std::atan2(y, x);
    const T e1Re = T(-kEulerGamma) - std::log(x * x + y * y) / 2 - sumRe;
    const T e1Im = -argument - sumIm;
    const T scale = std::exp(x);
    const T c = scale * std::cos(y), s = scale * std::sin(y);
    return Narrow<T>(c * e1Re - s * e1Im, c * e1Im + s * e1Re);
}

// 1/(z + 1 - 1/(z + 3 - 4/(z + 5 - 9/(z + 7 - ...)))) by the modified Lentz method.
template <typename T> Complex FractionExpE1(T x, T y) {
    const T tiny = T(1e-30);
    // f = b0 + a1/(b1 + a2/(b2 + ...)) with b0 = 0, a1 = 1, b1 = z + 1, a_n = -(n-1)^2,
    // b_n = z + 2n - 1.
    T fRe = tiny, fIm = 0;
    T cRe = fRe, cIm = 0;
    T dRe = 0, dIm = 0;
    for (int n = 1; n < 5000; ++n) {
        const T a = n == 1 ? T(1) : -static_cast<T>(n - 1) * (n - 1);
        const T bRe = x + T(2 * n - 1), bIm = y;
        // d = 1 / (b + a d)
        T tRe = bRe + a * dRe, tIm = bIm + a * dIm;
        if (tRe == 0 && tIm == 0) {
            tRe = tiny;
        }
        const T tNorm = tRe * tRe + tIm * tIm;
        dRe = tRe / tNorm;
        dIm = -tIm / tNorm;
        // c = b + a / c
        const T cNorm = cRe * cRe + cIm * cIm;
        cRe = bRe + a * cRe / cNorm;
        cIm = bIm - a * cIm / cNorm;
        if (cRe == 0 && cIm == 0) {
            cRe = tiny;
        }
        const T deltaRe = cRe * dRe - cIm * dIm, deltaIm = cRe * dIm + cIm * dRe;
        const T re = fRe * deltaRe - fIm * deltaIm;
        fIm = fRe * deltaIm + fIm * deltaRe;
        fRe = re;
        if (std::fabs(deltaRe - 1) + std::fabs(deltaIm) < Epsilon<T>()) {
            break;
        }
    }
    return Narrow<T>(fRe, fIm);
}

// sum (-1)^n n! / z^(n+1) up to its smallest term: for Re z below -40 the value beyond all
// orders, of size |e^z|, is below 1e-17.
template <typename T> Complex AsymptoticExpE1(T x, T y) {
    const T norm = x * x + y * y;
    const T invRe = x / norm, invIm = -y / norm; // 1 / z
    T termRe = invRe, termIm = invIm;
    T sumRe = termRe, sumIm = termIm;
    T last = std::fabs(termRe) + std::fabs(termIm);
    for (int n = 1; n < 200; ++n) {
        const T re = -n * (termRe * invRe - termIm * invIm);
        const T im = -n * (termRe * invIm + termIm * invRe);
        const T size = std::fabs(re) + std::fabs(im);
        if (size >= last) {
            break;
        }
        termRe = re;
        termIm = im;
        sumRe += re;
        sumIm += im;
        last = size;
        if (size <= Epsilon<T>() * (std::fabs(sumRe) + std::fabs(sumIm))) {
            break;
        }
    }
    return Narrow<T>(sumRe, sumIm);
}

} // namespace

Complex ExpE1(Complex z) {
    const double modulus = std::hypot(z.re, z.im);
    if (modulus <= 0.5) {
        return SeriesExpE1<double>(z.re, z.im);
    }
    if (modulus + z.re <= 5.0 && z.re < -40.0) {
        return AsymptoticExpE1<Wide>(z.re, z.im);
    }
    if (modulus <= 2.0 || modulus + z.re <= 5.0) {
        return SeriesExpE1<Wide>(z.re, z.im);
    }
    return FractionExpE1<Wide>(z.re, z.im);
}

namespace {

// Table nodes z0 = r_k e^(i phi_a) with ln r_k and phi_a in steps of 0.07: every point of the
// table's region lies within |z - z0| <= 0.051 |z0| of its nearest node, where 12 Taylor terms
// (f' = f - 1/z gives c_(n+1) = (c_n - (-1)^n / z0^(n+1)) / (n + 1)) reach 1e-16.
constexpr double kTableStep = 0.07;
constexpr double kTableSteps = 1.0 / kTableStep;
constexpr double kTableLowestLog = -4.605170185988091; // ln 0.01
constexpr int kTableRadii = 123;                       // up to 0.01 e^(122 * 0.07) = 51
constexpr int kTableAngles = 28; // -pi .. -pi/2 + 0.32 (points a little above the waterline)
constexpr int kTableTerms = 12;  // even

struct TExpE1Node {
    double z0Re, z0Im;
    std::array<double, kTableTerms> re, im;
};

std::vector<TExpE1Node> MakeTable() {
    std::vector<TExpE1Node> table(static_cast<std::size_t>(kTableRadii) * kTableAngles);
    for (int a = 0; a < kTableAngles; ++a) {
        const double phi = -std::numbers::pi + a * kTableStep;
        for (int k = 0; k < kTableRadii; ++k) {
            TExpE1Node& node = table[static_cast<std::size_t>(a) * kTableRadii + k];
            const double r = std::exp(kTableLowestLog + k * kTableStep);
            node.z0Re = r * std::cos(phi);
            node.z0Im = r * std::sin(phi);
            const Complex f = ExpE1({node.z0Re, node.z0Im});
            using Ld = long double;
            const Ld norm = Ld(node.z0Re) * node.z0Re + Ld(node.z0Im) * node.z0Im;
            const Ld invRe = node.z0Re / norm, invIm = -node.z0Im / norm; // 1 / z0
            Ld cRe = f.re, cIm = f.im;
            Ld gRe = invRe, gIm = invIm; // (-1)^n / z0^(n+1)
            for (int n = 0; n < kTableTerms; ++n) {
                node.re[n] = static_cast<double>(cRe);
                node.im[n] = static_cast<double>(cIm);
                const Ld nextRe = (cRe - gRe) / (n + 1), nextIm = (cIm - gIm) / (n + 1);
                cRe = nextRe;
                cIm = nextIm;
                const Ld g = -(gRe * invRe - gIm * invIm);
                gIm = -(gRe * invIm + gIm * invRe);
                gRe = g;
            }
        }
    }
    return table;
}

const std::vector<TExpE1Node>& Table() {
    static const std::vector<TExpE1Node> table = MakeTable();
    return table;
}

} // namespace

TExpE1Ray MakeExpE1Ray(Complex w) {
    TExpE1Ray ray;
    ray.wRe = w.re;
    ray.wIm = w.im;
    const double modulus = std::hypot(w.re, w.im);
    if (!(modulus > 0.0) || !std::isfinite(modulus) || !(w.im < 0.0)) {
        return ray;
    }
    ray.logModulus = std::log(modulus);
    const double phi = std::atan2(w.im, w.re); // -pi < phi < 0
    ray.argument = phi;
    const int angle = static_cast<int>(std::lround((phi + std::numbers::pi) / kTableStep));
    ray.angle = angle < kTableAngles ? std::max(angle, 0) : -1;
    return ray;
}

namespace {

// Below the table (|z| < 0.0097): e^z (-gamma - ln z - sum_(n=1..8) (-z)^n / (n n!)) with
// ln z from the ray and e^z given.
inline Complex SmallExpE1(const TExpE1Ray& ray, double zRe, double zIm, double logNu,
                          Complex expZ) {
    double termRe = 1.0, termIm = 0.0, sumRe = 0.0, sumIm = 0.0;
    for (int n = 1; n <= 8; ++n) {
        const double re = (-zRe * termRe + zIm * termIm) / n;
        termIm = (-zRe * termIm - zIm * termRe) / n;
        termRe = re;
        sumRe += termRe / n;
        sumIm += termIm / n;
    }
    const double e1Re = -static_cast<double>(kEulerGamma) - (logNu + ray.logModulus) - sumRe;
    const double e1Im = -ray.argument - sumIm;
    return {expZ.re * e1Re - expZ.im * e1Im, expZ.re * e1Im + expZ.im * e1Re};
}

// The table's expansion about the node nearest to z: the even and odd terms as two chains
// in h^2, sum = E(h^2) + h O(h^2).
inline Complex TableExpE1(const TExpE1Node& node, double zRe, double zIm) {
    const double hRe = zRe - node.z0Re, hIm = zIm - node.z0Im;
    const double uRe = hRe * hRe - hIm * hIm, uIm = 2.0 * hRe * hIm;
    double eRe = node.re[kTableTerms - 2], eIm = node.im[kTableTerms - 2];
    double oRe = node.re[kTableTerms - 1], oIm = node.im[kTableTerms - 1];
    for (int n = kTableTerms - 4; n >= 0; n -= 2) {
        const double re = eRe * uRe - eIm * uIm + node.re[n];
        eIm = eRe * uIm + eIm * uRe + node.im[n];
        eRe = re;
        const double ro = oRe * uRe - oIm * uIm + node.re[n + 1];
        oIm = oRe * uIm + oIm * uRe + node.im[n + 1];
        oRe = ro;
    }
    return {eRe + (oRe * hRe - oIm * hIm), eIm + (oRe * hIm + oIm * hRe)};
}

// The row k of the table for the ray at ln nu: -1 below the table, kTableRadii above it.
inline int TableRow(const TExpE1Ray& ray, double logNu) {
    const double position = (logNu + ray.logModulus - kTableLowestLog) * kTableSteps + 0.5;
    if (!(position >= 0.0)) {
        return -1;
    }
    return position < kTableRadii ? static_cast<int>(position) : kTableRadii;
}

} // namespace

Complex ExpE1OnRay(const TExpE1Ray& ray, double nu, double logNu) {
    const double zRe = nu * ray.wRe, zIm = nu * ray.wIm;
    const int k = ray.angle < 0 ? -1 : TableRow(ray, logNu);
    if (k < 0 || k >= kTableRadii) {
        return ExpE1({zRe, zIm});
    }
    return TableExpE1(Table()[static_cast<std::size_t>(ray.angle) * kTableRadii + k], zRe, zIm);
}

namespace {

// Two doubles that the compiler keeps in one vector register; every operation is the scalar
// one lane by lane, so two rays evaluated together give what each gives alone.
typedef double TLanes __attribute__((vector_size(16)));

// TableExpE1 of two rays at once.
inline void TableExpE1Pair(const TExpE1Node& a, const TExpE1Node& b, TLanes zRe, TLanes zIm,
                           Complex* outA, Complex* outB) {
    const TLanes hRe = zRe - TLanes{a.z0Re, b.z0Re}, hIm = zIm - TLanes{a.z0Im, b.z0Im};
    const TLanes uRe = hRe * hRe - hIm * hIm, uIm = 2.0 * hRe * hIm;
    TLanes eRe = {a.re[kTableTerms - 2], b.re[kTableTerms - 2]};
    TLanes eIm = {a.im[kTableTerms - 2], b.im[kTableTerms - 2]};
    TLanes oRe = {a.re[kTableTerms - 1], b.re[kTableTerms - 1]};
    TLanes oIm = {a.im[kTableTerms - 1], b.im[kTableTerms - 1]};
    for (int n = kTableTerms - 4; n >= 0; n -= 2) {
        const TLanes re = eRe * uRe - eIm * uIm + TLanes{a.re[n], b.re[n]};
        eIm = eRe * uIm + eIm * uRe + TLanes{a.im[n], b.im[n]};
        eRe = re;
        const TLanes ro = oRe * uRe - oIm * uIm + TLanes{a.re[n + 1], b.re[n + 1]};
        oIm = oRe * uIm + oIm * uRe + TLanes{a.im[n + 1], b.im[n + 1]};
        oRe = ro;
    }
    const TLanes sRe = eRe + (oRe * hRe - oIm * hIm), sIm = eIm + (oRe * hIm + oIm * hRe);
    *outA = {sRe[0], sIm[0]};
    *outB = {sRe[1], sIm[1]};
}

} // namespace

void ExpE1OnRays(const TExpE1Ray* rays, int count, double nu, double logNu, const Complex* expZ,
                 Complex* out) {
    const TExpE1Node* table = Table().data();
    const auto node = [table](const TExpE1Ray& ray, int k) -> const TExpE1Node& {
        return table[static_cast<std::size_t>(ray.angle) * kTableRadii + k];
    };
    int waiting = -1; // a ray on the table waiting for a second one
    int waitingRow = 0;
    for (int i = 0; i < count; ++i) {
        const TExpE1Ray& ray = rays[i];
        const double zRe = nu * ray.wRe, zIm = nu * ray.wIm;
        const int k = ray.angle < 0 ? kTableRadii : TableRow(ray, logNu);
        if (k >= 0 && k < kTableRadii) {
            if (waiting < 0) {
                waiting = i;
                waitingRow = k;
                continue;
            }
            const TExpE1Ray& first = rays[waiting];
            TableExpE1Pair(node(first, waitingRow), node(ray, k), TLanes{nu * first.wRe, zRe},
                           TLanes{nu * first.wIm, zIm}, &out[waiting], &out[i]);
            waiting = -1;
        } else if (k < 0 && nu > 0.0) {
            out[i] = SmallExpE1(ray, zRe, zIm, logNu, expZ[i]);
        } else {
            out[i] = ExpE1({zRe, zIm});
        }
    }
    if (waiting >= 0) {
        const TExpE1Ray& ray = rays[waiting];
        out[waiting] = TableExpE1(node(ray, waitingRow), nu * ray.wRe, nu * ray.wIm);
    }
}
