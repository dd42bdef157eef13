// TWaveSpectrum: one sea spectrum of five kinds, its period conversions and its moments. SI.
#pragma once

#include <string>

#include "engine/engine_constants.h" // kEnginePi

// String list of the spectrum type names; item t names type t.
inline constexpr int kSpectrumTypeList = 302;

// Spectrum types (the field spectrumType). Other values are stored but have no density.
enum TSpectrumType : int {
    kSpectrumIttc = 1,           // two-parameter Bretschneider (Hs, Tp)
    kSpectrumBretschneider1 = 2, // one-parameter Bretschneider (Hs only)
    kSpectrumJonswap = 3,        // peak factor fixed at 3.3
    kSpectrumDnv = 4,            // peak factor gamma as stored
    kEnginePiersonMoskowitz = 5, // wind speed only
};

// The irregular-sea statistics use this gravity, not the regular-wave engine's 9.80665.
inline constexpr double kSpectrumGravity = 9.81; // m/s^2

// T1 / Tp of the peak-enhanced spectrum with factor gamma (1: the Pierson-Moskowitz shape,
// 1 / 1.2957): m0 / m1 of x^-5 exp(-1.25 x^-4) gamma^exp(-(x - 1)^2 / (2 sigma^2)), x = omega
// Tp / 2 pi, sigma 0.07 up to the peak and 0.09 above, by Simpson's rule. 0 for gamma <= 0.
double MeanPeriodRatio(double gamma);

// A record copied by value; the document reads and stores height and wind speed directly.
class TWaveSpectrum {
public:
    void SetDefaults();
    void Assign(const TWaveSpectrum& other); // whole record; nothing when other is this
    bool operator==(const TWaveSpectrum& other) const = default; // every field alike

    int GetSpectrumType() const { return spectrumType; }
    std::string GetSpectrumTypeName() const; // item spectrumType of list 302; "" outside 1..5
    int SetSpectrumType(int type);           // any value; recomputes gamma; returns 1
    // Takes the first of items 1..5 of list 302 equal byte for byte to name; 1 if one matched,
    // else 0 with the type unchanged. Gamma is recomputed either way.
    int SetSpectrumTypeByName(const std::string& name);

    void SetPeakEnhancement(double gamma) { peakEnhancement = gamma; }
    // Gamma of the current type: JONSWAP keeps it, DNV derives it from Tp / sqrt(Hs),
    // the others 1; then held within 1..5. Stores and returns it.
    double UpdatePeakEnhancement();

    double GetModalPeriod() const { return modalPeriod; } // Tp, s
    void SetModalPeriod(double tp) { modalPeriod = tp; }
    double GetPeakFrequency() const; // 2 pi / Tp, rad/s
    // The mean period T1 = 2 pi m0 / m1 of the density (SpectralMoment), s; 0 without energy.
    double GetMeanPeriod() const;
    // The Tp whose mean period is t1; for DNV gamma is updated with Tp until both settle. The
    // one-parameter Bretschneider and Pierson-Moskowitz densities have no Tp: 1.296 t1.
    void SetMeanPeriod(double t1);
    // The zero-crossing period Tz = 2 pi sqrt(m0 / m2) of the density, s (after
    // UpdatePeakEnhancement); 0 without energy.
    double GetZeroCrossingPeriod();
    // The Tp whose Tz is tz within 0.0005 s, at most 11 passes (DNV's gamma follows Tp); for
    // the types without Tp the Tp of a Pierson-Moskowitz shape of that Tz.
    void SetZeroCrossingPeriod(double tz);

    // Frequency limit of the current type: the upper limit is the peak frequency divided by
    // the ratio. For a type outside 1..5 the getters give 0 and the setters change nothing.
    double GetLimitRatio() const;
    double GetLimitFactor() const; // 1 / ratio
    void SetLimitRatio(double ratio);
    void SetLimitFactor(double factor);   // ratio = 1 / factor
    double GetLimitFrequency() const;     // 2 pi / (ratio Tp), rad/s
    void SetLimitFrequency(double omega); // ratio = 2 pi / (omega Tp)

    // S(omega) in m^2 s of the current type, omega in rad/s. 0 for omega <= 0, for a type
    // outside 1..5 and for parameters that give no finite density (such as Tp = 0).
    double SpectralDensity(double omega) const;

    // The spectral moment m_n = integral of omega^n S(omega) over all frequencies (m^2 s^-n)
    // for n = 0..3, by Simpson's rule around the density's peak and the omega^-5 tail in
    // closed form; 0 for another n, a type outside 1..5 or a spectrum without a peak.
    double SpectralMoment(int n) const;

    // The density's m0 over lo..hi (m^2), Simpson's rule in 16 steps; 0 unless lo < hi.
    double EnergyBetween(double lo, double hi) const;

    // Trapezoid moments of the density over 0..10 rad/s: significant height h = 4 sqrt(m0) (m), the
    // modal period estimated as 1.296 T1 (s), the mean period T1 (s), the zero-crossing
    // period Tz (s) and the bandwidth epsilon. All five are 0 when the spectrum holds no
    // energy (for Pierson-Moskowitz with no wind among others).
    void ComputeSpectralStatistics(double* h, double* tpEst, double* t1, double* tz,
                                   double* epsilon) const;

    // The peak enhancement factor the density of the current type uses: 3.3 for JONSWAP, the
    // stored factor otherwise (DNV; 1 after UpdatePeakEnhancement for the others).
    double DensityPeakEnhancement() const;

    // The peak frequency of the density's A omega^-5 exp(-B omega^-4) part, (4 B / 5)^(1/4)
    // rad/s; 0 for a type outside 1..5 or parameters without one.
    double ShapeFrequency() const;

    // Fields in record order; the initialisers are the defaults.
    double significantHeight = 4.0; // Hs, m
    double windSpeed = 5.0;         // V, m/s; Pierson-Moskowitz only
    double modalPeriod = 10.0;      // Tp, s
    double peakEnhancement = 3.3;   // gamma
    int spectrumType = kSpectrumJonswap;
    double limitRatio[5] = {0.1, 0.1, 1.0 / 6.0, 1.0 / 6.0, 0.1}; // per type 1..5
};
