// TWaveSpectrum: the five spectrum formulas, period and peak-factor conversions, moments.
#include "engine/wave_spectrum.h"

#include <cmath>

#include "foundation/string_list.h"

namespace {

constexpr int kTypeCount = 5;

bool IsKnownType(int type) {
    return type >= 1 && type <= kTypeCount;
}

// A omega^-5 exp(-B omega^-4), the common shape of the Bretschneider family. Evaluated in
// 1/omega so that the exponential decides before the power can overflow near omega = 0.
double BretschneiderShape(double a, double b, double omega) {
    const double x = 1.0 / omega;
    const double x4 = x * x * x * x;
    const double exponent = b * x4;
    if (exponent > 745.0) { // exp underflows to 0 long before x^5 matters
        return 0.0;
    }
    return a * x4 * x * std::exp(-exponent);
}

// Width of the peak of the JONSWAP and DNV forms: 0.07 up to the peak frequency, 0.09 above.
double PeakWidth(double omega, double omegaP) {
    return omega <= omegaP ? 0.07 : 0.09;
}

// The Pierson-Moskowitz ratio of modal to mean period that the types without a peak use.
constexpr double kModalToMeanPeriod = 1.296;
constexpr double kJonswapPeakEnhancement = 3.3;

// x^(n-5) exp(-1.25 x^-4) gamma^exp(-(x-1)^2 / (2 sigma^2)): the moment integrands of the
// peak-enhanced shape, n = 0 or 1.
double PeakedShapeMoment(double x, double gamma, int n) {
    const double sigma = x <= 1.0 ? 0.07 : 0.09;
    const double r = x - 1.0;
    const double x4 = x * x * x * x;
    return std::pow(x, n - 5) * std::exp(-1.25 / x4) *
           std::pow(gamma, std::exp(-r * r / (2.0 * sigma * sigma)));
}

// Simpson's rule over [a, b] in an even number of steps of f.
template <class F>
double SimpsonOf(const F& f, double a, double b, int steps) {
    const double h = (b - a) / steps;
    double sum = f(a) + f(b);
    for (int i = 1; i < steps; ++i) {
        sum += (i % 2 == 1 ? 4.0 : 2.0) * f(a + i * h);
    }
    return sum * h / 3.0;
}

// The moment over all x: fine steps across the peak, coarse ones in the tail and the tail
// beyond x = 60 in closed form (there the shape is x^-5).
double PeakedMoment(double gamma, int n) {
    constexpr double kLow = 0.2; // below it the shape is 0 in double precision
    constexpr double kMid = 3.0;
    constexpr double kHigh = 60.0;
    const auto f = [gamma, n](double x) { return PeakedShapeMoment(x, gamma, n); };
    return SimpsonOf(f, kLow, kMid, 5600) + SimpsonOf(f, kMid, kHigh, 5700) +
           std::pow(kHigh, n - 4) / (4 - n);
}

} // namespace

double MeanPeriodRatio(double gamma) {
    if (!(gamma > 0.0)) {
        return 0.0;
    }
    return PeakedMoment(gamma, 0) / PeakedMoment(gamma, 1);
}

void TWaveSpectrum::SetDefaults() {
    *this = TWaveSpectrum();
}

void TWaveSpectrum::Assign(const TWaveSpectrum& other) {
    if (this != &other) {
        *this = other;
    }
}

std::string TWaveSpectrum::GetSpectrumTypeName() const {
    if (!IsKnownType(spectrumType)) {
        return std::string();
    }
    return GetIndString(kSpectrumTypeList, spectrumType);
}

int TWaveSpectrum::SetSpectrumType(int type) {
    spectrumType = type;
    UpdatePeakEnhancement();
    if (spectrumType == kSpectrumJonswap) {
        peakEnhancement = 3.3;
    }
    return 1;
}

int TWaveSpectrum::SetSpectrumTypeByName(const std::string& name) {
    int matched = 0;
    for (int item = 1; item <= kTypeCount; ++item) {
        if (GetIndString(kSpectrumTypeList, item) == name) {
            spectrumType = item;
            matched = 1;
            break;
        }
    }
    UpdatePeakEnhancement();
    if (spectrumType == kSpectrumJonswap) {
        peakEnhancement = 3.3;
    }
    return matched;
}

double TWaveSpectrum::UpdatePeakEnhancement() {
    if (spectrumType == kSpectrumDnv) {
        // A ratio that is not a number (Hs < 0) takes the steep-sea branch, like c <= 3.6.
        const double c = modalPeriod / std::sqrt(significantHeight);
        if (c >= 5.0) {
            peakEnhancement = 1.0;
        } else if (c > 3.6) {
            peakEnhancement = std::exp(5.75 - 1.15 * c);
        } else {
            peakEnhancement = 5.0;
        }
    } else if (spectrumType != kSpectrumJonswap) {
        peakEnhancement = 1.0;
    }
    if (peakEnhancement < 1.0) {
        peakEnhancement = 1.0;
    }
    if (peakEnhancement > 5.0) {
        peakEnhancement = 5.0;
    }
    return peakEnhancement;
}

double TWaveSpectrum::GetPeakFrequency() const {
    return kEngineTwoPi / modalPeriod;
}

double TWaveSpectrum::DensityPeakEnhancement() const {
    return spectrumType == kSpectrumJonswap ? kJonswapPeakEnhancement : peakEnhancement;
}

double TWaveSpectrum::ShapeFrequency() const {
    double b = 0.0; // of A omega^-5 exp(-B omega^-4)
    switch (spectrumType) {
    case kSpectrumIttc:
    case kSpectrumJonswap:
        b = 1949.0 / std::pow(modalPeriod, 4.0);
        break;
    case kSpectrumBretschneider1:
        b = 3.11 / (significantHeight * significantHeight);
        break;
    case kSpectrumDnv:
        b = 1.25 * std::pow(kEngineTwoPi / modalPeriod, 4.0);
        break;
    case kEnginePiersonMoskowitz:
        b = 0.74 * std::pow(kSpectrumGravity, 4.0) / std::pow(windSpeed, 4.0);
        break;
    default:
        return 0.0;
    }
    const double omega = std::pow(0.8 * b, 0.25);
    return std::isfinite(omega) && omega > 0.0 ? omega : 0.0;
}

double TWaveSpectrum::SpectralMoment(int n) const {
    const double peak = ShapeFrequency();
    if (!(peak > 0.0) || n < 0 || n > 3) {
        return 0.0;
    }
    // Below 0.2 times the peak the density is 0 in double precision; fine steps across the
    // peak, coarse ones in the tail, and the omega^-5 tail beyond 60 times the peak in closed
    // form, A omega^(n - 4) / (4 - n) with A read from the density there.
    const auto f = [this, n](double omega) { return std::pow(omega, n) * SpectralDensity(omega); };
    const double high = 60.0 * peak;
    const double tail = SpectralDensity(high) * std::pow(high, n + 1.0) / (4.0 - n);
    return SimpsonOf(f, 0.2 * peak, 3.0 * peak, 5600) + SimpsonOf(f, 3.0 * peak, high, 5700) +
           tail;
}

double TWaveSpectrum::EnergyBetween(double lo, double hi) const {
    if (!(lo < hi)) {
        return 0.0;
    }
    return SimpsonOf([this](double omega) { return SpectralDensity(omega); }, lo, hi, 16);
}

double TWaveSpectrum::GetMeanPeriod() const {
    const double m0 = SpectralMoment(0), m1 = SpectralMoment(1);
    return m0 > 0.0 && m1 > 0.0 ? kEngineTwoPi * m0 / m1 : 0.0;
}

namespace {

// Sets the modal period of s so that period(s) gives target: the period is proportional to
// Tp for a spectrum of fixed shape, and DNV's factor follows Tp, so passes repeat until Tp
// settles (at most passes, or within tolerance s of the target). The types whose density has
// no Tp (one-parameter Bretschneider, Pierson-Moskowitz) take the Pierson-Moskowitz ratio.
template <class Period>
void SetPeriodThroughModal(TWaveSpectrum& s, double target, Period period, int passes,
                           double tolerance) {
    for (int pass = 0; pass < passes; ++pass) {
        s.UpdatePeakEnhancement();
        const double ratio = period(s) / s.modalPeriod;
        if (!(ratio > 0.0) || !std::isfinite(ratio)) {
            return;
        }
        s.modalPeriod = target / ratio;
        s.UpdatePeakEnhancement();
        if (std::fabs(period(s) - target) <= tolerance) {
            return;
        }
    }
}

// A spectrum of the Pierson-Moskowitz shape with s's modal period: the ratios of the types
// whose density does not follow Tp.
TWaveSpectrum ModalShape(const TWaveSpectrum& s) {
    TWaveSpectrum shape;
    shape.modalPeriod = s.modalPeriod;
    shape.SetSpectrumType(kSpectrumIttc);
    return shape;
}

bool DensityFollowsModalPeriod(int type) {
    return type == kSpectrumIttc || type == kSpectrumJonswap || type == kSpectrumDnv;
}

} // namespace

void TWaveSpectrum::SetMeanPeriod(double t1) {
    if (!DensityFollowsModalPeriod(spectrumType)) {
        modalPeriod = kModalToMeanPeriod * t1;
        return;
    }
    SetPeriodThroughModal(
        *this, t1, [](const TWaveSpectrum& s) { return s.GetMeanPeriod(); }, 20, 1e-12 * t1);
}

double TWaveSpectrum::GetZeroCrossingPeriod() {
    UpdatePeakEnhancement();
    const double m0 = SpectralMoment(0), m2 = SpectralMoment(2);
    return m0 > 0.0 && m2 > 0.0 ? kEngineTwoPi * std::sqrt(m0 / m2) : 0.0;
}

void TWaveSpectrum::SetZeroCrossingPeriod(double tz) {
    const auto zeroCrossing = [](const TWaveSpectrum& s) {
        TWaveSpectrum copy = s;
        return copy.GetZeroCrossingPeriod();
    };
    if (!DensityFollowsModalPeriod(spectrumType)) {
        TWaveSpectrum shape = ModalShape(*this);
        SetPeriodThroughModal(shape, tz, zeroCrossing, 11, 0.0005);
        modalPeriod = shape.modalPeriod;
        return;
    }
    SetPeriodThroughModal(*this, tz, zeroCrossing, 11, 0.0005);
}

double TWaveSpectrum::GetLimitRatio() const {
    return IsKnownType(spectrumType) ? limitRatio[spectrumType - 1] : 0.0;
}

double TWaveSpectrum::GetLimitFactor() const {
    return IsKnownType(spectrumType) ? 1.0 / limitRatio[spectrumType - 1] : 0.0;
}

void TWaveSpectrum::SetLimitRatio(double ratio) {
    if (IsKnownType(spectrumType)) {
        limitRatio[spectrumType - 1] = ratio;
    }
}

void TWaveSpectrum::SetLimitFactor(double factor) {
    if (IsKnownType(spectrumType)) {
        limitRatio[spectrumType - 1] = 1.0 / factor;
    }
}

double TWaveSpectrum::GetLimitFrequency() const {
    if (!IsKnownType(spectrumType)) {
        return 0.0;
    }
    return kEngineTwoPi / (limitRatio[spectrumType - 1] * modalPeriod);
}

void TWaveSpectrum::SetLimitFrequency(double omega) {
    if (IsKnownType(spectrumType)) {
        limitRatio[spectrumType - 1] = kEngineTwoPi / (omega * modalPeriod);
    }
}

double TWaveSpectrum::SpectralDensity(double omega) const {
    if (!(omega > 0.0)) {
        return 0.0;
    }
    const double g = kSpectrumGravity;
    const double hs2 = significantHeight * significantHeight;
    const double tp4 = std::pow(modalPeriod, 4.0);
    double s = 0.0;
    switch (spectrumType) {
    case kSpectrumIttc:
        s = BretschneiderShape(487.3 * hs2 / tp4, 1949.0 / tp4, omega);
        break;
    case kSpectrumBretschneider1:
        s = BretschneiderShape(0.00811 * g * g, 3.11 / hs2, omega);
        break;
    case kSpectrumJonswap: {
        const double omegaP = kEngineTwoPi / modalPeriod;
        const double sigma = PeakWidth(omega, omegaP);
        const double r = omega * modalPeriod / kEngineTwoPi - 1.0;
        s = 0.658 * BretschneiderShape(487.3 * hs2 / tp4, 1949.0 / tp4, omega) *
            std::pow(3.3, std::exp(-r * r / (2.0 * sigma * sigma)));
        break;
    }
    case kSpectrumDnv: {
        const double omegaP = kEngineTwoPi / modalPeriod;
        const double omegaP4 = std::pow(omegaP, 4.0);
        const double sigma = PeakWidth(omega, omegaP);
        const double r = (omega - omegaP) / (sigma * omegaP);
        const double gamma = peakEnhancement;
        s = BretschneiderShape(0.3125 * hs2 * omegaP4, 1.25 * omegaP4, omega) *
            (1.0 - 0.287 * std::log(gamma)) * std::pow(gamma, std::exp(-0.5 * r * r));
        break;
    }
    case kEnginePiersonMoskowitz: {
        const double v4 = std::pow(windSpeed, 4.0);
        s = BretschneiderShape(0.00811 * g * g, 0.74 * g * g * g * g / v4, omega);
        break;
    }
    default:
        return 0.0;
    }
    return std::isfinite(s) ? s : 0.0;
}

void TWaveSpectrum::ComputeSpectralStatistics(double* h, double* tpEst, double* t1, double* tz,
                                              double* epsilon) const {
    *h = *tpEst = *t1 = *tz = *epsilon = 0.0;
    if (spectrumType == kEnginePiersonMoskowitz && !(windSpeed > 0.0)) {
        return;
    }
    // 200 points 0.01 + k * 0.0502..., the last at 10.0; the first interval starts at 0.
    constexpr double kFirst = 0.01;
    constexpr double kStep = 0.05020100502512563;
    double m0 = 0.0, m1 = 0.0, m2 = 0.0, m4 = 0.0;
    double prevOmega = 0.0, prevS = 0.0;
    for (int k = 0; k < 200; ++k) {
        const double omega = kFirst + k * kStep;
        const double s = SpectralDensity(omega);
        const double a = (s + prevS) * (omega - prevOmega) / 2.0;
        const double w = (omega + prevOmega) / 2.0;
        m0 += a;
        m1 += a * w;
        m2 += a * w * w;
        m4 += a * w * w * w * w;
        prevOmega = omega;
        prevS = s;
    }
    // No energy in the range (Hs = 0, a type without density): the periods would be 0 / 0.
    if (!(m0 > 0.0 && m1 > 0.0 && m2 > 0.0 && m4 > 0.0)) {
        return;
    }
    *t1 = kEngineTwoPi * m0 / m1;
    *tz = kEngineTwoPi * std::sqrt(m0 / m2);
    *tpEst = kModalToMeanPeriod * *t1;
    // The discrete moments obey m2^2 <= m0 m4; rounding alone can push the difference below 0.
    const double e2 = std::fmax(0.0, 1.0 - m2 * m2 / (m0 * m4));
    *epsilon = std::sqrt(e2);
    // The spectral significant height. The bandwidth correction sqrt(1 - e^2 / 2) is left
    // out: m4 of a spectrum with an omega^-5 tail grows with the cut-off, so the corrected
    // height fell with it (18 % below 4 sqrt(m0) for Pierson-Moskowitz at 10 rad/s).
    *h = 4.0 * std::sqrt(m0);
}
