// e^z E1(z) by its power series and its continued fraction.
#include "engine/exponential_integral.h"

#include <cmath>

namespace {

constexpr double kEulerGamma = 0.57721566490153286061;

// e^z (-gamma - ln z + Ein(z)), Ein(z) = -sum (-z)^n / (n n!). The terms grow to about
// e^|z| / |z| while E1 is about e^-Re z / |z|, so the series is used where |z| + Re z is
// small.
Complex SeriesExpE1(double x, double y) {
    double termRe = 1.0, termIm = 0.0; // (-z)^n / n!
    double sumRe = 0.0, sumIm = 0.0;
    for (int n = 1; n < 500; ++n) {
        const double re = (-x * termRe + y * termIm) / n;
        const double im = (-x * termIm - y * termRe) / n;
        termRe = re;
        termIm = im;
        const double addRe = termRe / n, addIm = termIm / n;
        sumRe += addRe;
        sumIm += addIm;
        if (std::fabs(addRe) + std::fabs(addIm) <= 1e-17 * (std::fabs(sumRe) + std::fabs(sumIm))) {
            break;
        }
    }
    // On the axis the lower side: arg z = -pi.
    const double argument = (y == 0.0 && x < 0.0) ? -M_PI : std::atan2(y, x);
    const double e1Re = -kEulerGamma - 0.5 * std::log(x * x + y * y) - sumRe;
    const double e1Im = -argument - sumIm;
    const double scale = std::exp(x);
    const double c = scale * std::cos(y), s = scale * std::sin(y);
    return {c * e1Re - s * e1Im, c * e1Im + s * e1Re};
}

// 1/(z + 1 - 1/(z + 3 - 4/(z + 5 - 9/(z + 7 - ...)))) by the modified Lentz method.
Complex FractionExpE1(double x, double y) {
    constexpr double kTiny = 1e-30;
    // f = b0 + a1/(b1 + a2/(b2 + ...)) with b0 = 0, a1 = 1, b1 = z + 1, a_n = -(n-1)^2,
    // b_n = z + 2n - 1.
    double fRe = kTiny, fIm = 0.0;
    double cRe = fRe, cIm = 0.0;
    double dRe = 0.0, dIm = 0.0;
    for (int n = 1; n < 5000; ++n) {
        const double a = n == 1 ? 1.0 : -static_cast<double>(n - 1) * (n - 1);
        const double bRe = x + 2.0 * n - 1.0, bIm = y;
        // d = 1 / (b + a d)
        double tRe = bRe + a * dRe, tIm = bIm + a * dIm;
        if (tRe == 0.0 && tIm == 0.0) {
            tRe = kTiny;
        }
        const double tNorm = tRe * tRe + tIm * tIm;
        dRe = tRe / tNorm;
        dIm = -tIm / tNorm;
        // c = b + a / c
        const double cNorm = cRe * cRe + cIm * cIm;
        cRe = bRe + a * cRe / cNorm;
        cIm = bIm - a * cIm / cNorm;
        if (cRe == 0.0 && cIm == 0.0) {
            cRe = kTiny;
        }
        const double deltaRe = cRe * dRe - cIm * dIm, deltaIm = cRe * dIm + cIm * dRe;
        const double re = fRe * deltaRe - fIm * deltaIm;
        fIm = fRe * deltaIm + fIm * deltaRe;
        fRe = re;
        if (std::fabs(deltaRe - 1.0) + std::fabs(deltaIm) < 1e-16) {
            break;
        }
    }
    return {fRe, fIm};
}

// sum (-1)^n n! / z^(n+1) up to its smallest term: for Re z below -40 the value beyond all
// orders, of size |e^z|, is below 1e-17.
Complex AsymptoticExpE1(double x, double y) {
    const double norm = x * x + y * y;
    const double invRe = x / norm, invIm = -y / norm; // 1 / z
    double termRe = invRe, termIm = invIm;
    double sumRe = termRe, sumIm = termIm;
    double last = std::fabs(termRe) + std::fabs(termIm);
    for (int n = 1; n < 200; ++n) {
        const double re = -n * (termRe * invRe - termIm * invIm);
        const double im = -n * (termRe * invIm + termIm * invRe);
        const double size = std::fabs(re) + std::fabs(im);
        if (size >= last) {
            break;
        }
        termRe = re;
        termIm = im;
        sumRe += re;
        sumIm += im;
        last = size;
        if (size <= 1e-17 * (std::fabs(sumRe) + std::fabs(sumIm))) {
            break;
        }
    }
    return {sumRe, sumIm};
}

} // namespace

Complex ExpE1(Complex z) {
    const double modulus = std::hypot(z.re, z.im);
    if (modulus + z.re <= 5.0 && z.re < -40.0) {
        return AsymptoticExpE1(z.re, z.im);
    }
    if (modulus <= 2.0 || modulus + z.re <= 5.0) {
        return SeriesExpE1(z.re, z.im);
    }
    return FractionExpE1(z.re, z.im);
}
