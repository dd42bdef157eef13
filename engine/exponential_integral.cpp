// e^z E1(z) by its power series, continued fraction and asymptotic series.
#include "engine/exponential_integral.h"

#include <cmath>

namespace {

constexpr long double kEulerGamma = 0.577215664901532860606512090082402431L;
constexpr long double kPiLong = 3.14159265358979323846264338327950288L;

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
