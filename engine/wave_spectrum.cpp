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

// Simpson's rule over [a, b] in an even number of steps.
double Simpson(double a, double b, int steps, double gamma, int n) {
    const double h = (b - a) / steps;
    double sum = PeakedShapeMoment(a, gamma, n) + PeakedShapeMoment(b, gamma, n);
    for (int i = 1; i < steps; ++i) {
        sum += (i % 2 == 1 ? 4.0 : 2.0) * PeakedShapeMoment(a + i * h, gamma, n);
    }
    return sum * h / 3.0;
}

// The moment over all x: fine steps across the peak, coarse ones in the tail and the tail
// beyond x = 60 in closed form (there the shape is x^-5).
double PeakedMoment(double gamma, int n) {
    constexpr double kLow = 0.2; // below it the shape is 0 in double precision
    constexpr double kMid = 3.0;
    constexpr double kHigh = 60.0;
    return Simpson(kLow, kMid, 5600, gamma, n) + Simpson(kMid, kHigh, 5700, gamma, n) +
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

double TWaveSpectrum::GetMeanPeriod() const {
    if (spectrumType == kSpectrumJonswap || spectrumType == kSpectrumDnv) {
        return modalPeriod * MeanPeriodRatio(DensityPeakEnhancement());
    }
    return modalPeriod / kModalToMeanPeriod;
}

void TWaveSpectrum::SetMeanPeriod(double t1) {
    if (spectrumType != kSpectrumJonswap && spectrumType != kSpectrumDnv) {
        modalPeriod = kModalToMeanPeriod * t1;
        return;
    }
    // DNV's factor follows Tp: each pass takes the ratio of the factor the last Tp gave
    for (int pass = 0; pass < 20; ++pass) {
        const double ratio = MeanPeriodRatio(DensityPeakEnhancement());
        if (!(ratio > 0.0)) {
            return;
        }
        const double before = modalPeriod;
        modalPeriod = t1 / ratio;
        UpdatePeakEnhancement();
        if (spectrumType == kSpectrumJonswap || std::fabs(modalPeriod - before) <= 1e-12 * t1) {
            return;
        }
    }
}

double TWaveSpectrum::GetZeroCrossingPeriod() {
    UpdatePeakEnhancement();
    return modalPeriod * std::sqrt((peakEnhancement + 5.0) / (peakEnhancement + 11.0));
}

void TWaveSpectrum::SetZeroCrossingPeriod(double tz) {
    // For DNV gamma follows Tp, so each pass uses the gamma left by the previous comparison.
    for (int pass = 0; pass < 11; ++pass) {
        modalPeriod = tz / std::sqrt((peakEnhancement + 5.0) / (peakEnhancement + 11.0));
        if (std::fabs(tz - GetZeroCrossingPeriod()) <= 0.0005) {
            break;
        }
    }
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
