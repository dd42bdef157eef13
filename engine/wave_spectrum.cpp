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

} // namespace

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
    return kSpectrumTwoPi / modalPeriod;
}

double TWaveSpectrum::GetMeanPeriod() const {
    return modalPeriod * 0.7716049382716049;
}

void TWaveSpectrum::SetMeanPeriod(double t1) {
    modalPeriod = 1.296 * t1;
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
    return kSpectrumTwoPi / (limitRatio[spectrumType - 1] * modalPeriod);
}

void TWaveSpectrum::SetLimitFrequency(double omega) {
    if (IsKnownType(spectrumType)) {
        limitRatio[spectrumType - 1] = kSpectrumTwoPi / (omega * modalPeriod);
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
        const double omegaP = kSpectrumTwoPi / modalPeriod;
        const double sigma = PeakWidth(omega, omegaP);
        const double r = omega * modalPeriod / kSpectrumTwoPi - 1.0;
        s = 0.658 * BretschneiderShape(487.3 * hs2 / tp4, 1949.0 / tp4, omega) *
            std::pow(3.3, std::exp(-r * r / (2.0 * sigma * sigma)));
        break;
    }
    case kSpectrumDnv: {
        const double omegaP = kSpectrumTwoPi / modalPeriod;
        const double omegaP4 = std::pow(omegaP, 4.0);
        const double sigma = PeakWidth(omega, omegaP);
        const double r = (omega - omegaP) / (sigma * omegaP);
        const double gamma = peakEnhancement;
        s = BretschneiderShape(0.3125 * hs2 * omegaP4, 1.25 * omegaP4, omega) *
            (1.0 - 0.287 * std::log(gamma)) * std::pow(gamma, std::exp(-0.5 * r * r));
        break;
    }
    case kSpectrumPiersonMoskowitz: {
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
    if (spectrumType == kSpectrumPiersonMoskowitz && !(windSpeed > 0.0)) {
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
    *t1 = kSpectrumTwoPi * m0 / m1;
    *tz = kSpectrumTwoPi * std::sqrt(m0 / m2);
    *tpEst = 1.296 * *t1;
    // The discrete moments obey m2^2 <= m0 m4; rounding alone can push the difference below 0.
    const double e2 = std::fmax(0.0, 1.0 - m2 * m2 / (m0 * m4));
    *epsilon = std::sqrt(e2);
    // The spectral significant height. The bandwidth correction sqrt(1 - e^2 / 2) is left
    // out: m4 of a spectrum with an omega^-5 tail grows with the cut-off, so the corrected
    // height fell with it (18 % below 4 sqrt(m0) for Pierson-Moskowitz at 10 rad/s).
    *h = 4.0 * std::sqrt(m0);
}
