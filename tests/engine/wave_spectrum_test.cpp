// TWaveSpectrum: densities against closed-form moments, period relations, peak factor,
// limits, names and the coarse spectral statistics.
#include "engine/wave_spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double kG = 9.81;
constexpr double kPi = 3.1415926536;

TWaveSpectrum MakeSpectrum(int type, double hs, double tp, double wind = 5.0) {
    TWaveSpectrum s;
    s.significantHeight = hs;
    s.modalPeriod = tp;
    s.windSpeed = wind;
    s.SetSpectrumType(type);
    return s;
}

// The test's own quadrature: composite Simpson over [1e-3, 80] rad/s on 200000 intervals,
// plus the omega^-5 tail beyond 80 in closed form (A omega^(n-4) / (4 - n), with A the
// tail's coefficient read from the density at the cut). Independent of the code under test.
double Moment(const TWaveSpectrum& s, int n, double from = 1e-3, double to = 80.0) {
    const int intervals = 200000;
    const double h = (to - from) / intervals;
    double sum = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double w = from + i * h;
        const double weight = (i == 0 || i == intervals) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        sum += weight * s.SpectralDensity(w) * std::pow(w, n);
    }
    double result = sum * h / 3.0;
    if (to >= 80.0) {
        const double a = s.SpectralDensity(to) * std::pow(to, 5.0);
        result += a * std::pow(to, n - 4.0) / (4.0 - n);
    }
    return result;
}

double MeanPeriodOf(const TWaveSpectrum& s) {
    return 2.0 * kPi * Moment(s, 0) / Moment(s, 1);
}
double ZeroCrossingPeriodOf(const TWaveSpectrum& s) {
    return 2.0 * kPi * std::sqrt(Moment(s, 0) / Moment(s, 2));
}

// Closed form of A omega^-5 exp(-B omega^-4): m0 = A / (4 B).
struct AreaCase {
    const char* name;
    int type;
    double hs, tp, wind;
    double m0; // closed form
};

} // namespace

// m0 of the Bretschneider family from the formula constants: ITTC A = 487.3 Hs^2 / Tp^4,
// B = 1949 / Tp^4; one-parameter A = 0.00811 g^2, B = 3.11 / Hs^2 (m0 = Hs^2 / 15.94 with
// g = 9.81, not Hs^2 / 16); Pierson-Moskowitz A = 0.00811 g^2, B = 0.74 g^4 / V^4.
TEST(TWaveSpectrum, ZerothMomentsMatchClosedForms) {
    const AreaCase cases[] = {
        {"ITTC moderate sea", kSpectrumIttc, 4.0, 10.0, 5.0, 487.3 * 16.0 / (4.0 * 1949.0)},
        {"ITTC short steep sea", kSpectrumIttc, 2.0, 6.0, 5.0, 487.3 * 4.0 / (4.0 * 1949.0)},
        {"one-parameter 4 m", kSpectrumBretschneider1, 4.0, 10.0, 5.0,
         0.00811 * kG * kG * 16.0 / (4.0 * 3.11)},
        {"one-parameter 7 m", kSpectrumBretschneider1, 7.0, 10.0, 5.0,
         0.00811 * kG * kG * 49.0 / (4.0 * 3.11)},
        {"Pierson-Moskowitz 10 m/s", kEnginePiersonMoskowitz, 4.0, 10.0, 10.0,
         0.00811 * std::pow(10.0, 4.0) / (4.0 * 0.74 * kG * kG)},
        {"Pierson-Moskowitz 20 m/s", kEnginePiersonMoskowitz, 4.0, 10.0, 20.0,
         0.00811 * std::pow(20.0, 4.0) / (4.0 * 0.74 * kG * kG)},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TWaveSpectrum s = MakeSpectrum(c.type, c.hs, c.tp, c.wind);
        EXPECT_NEAR(Moment(s, 0), c.m0, 1e-5 * c.m0);
    }
    // The ITTC constants are those of m0 = Hs^2 / 16 (4 x 1949 / 487.3 = 15.998).
    EXPECT_NEAR(Moment(MakeSpectrum(kSpectrumIttc, 4.0, 10.0), 0), 1.0, 2e-4);
    // Pierson-Moskowitz: Hs = 4 sqrt(m0) = 0.209 V^2 / g.
    const double v = 15.0;
    const double hsPm = 4.0 * std::sqrt(Moment(MakeSpectrum(kEnginePiersonMoskowitz, 0, 0, v), 0));
    EXPECT_NEAR(hsPm, 0.209 * v * v / kG, 0.003 * hsPm);
}

// ITTC: T1 = 0.772 Tp and Tz = 0.710 Tp (closed forms 2 pi / (Gamma(3/4) B^(1/4)) and
// 2 pi / (pi^(1/4) B^(1/4)) with B = 1949 / Tp^4); the period getters follow them.
TEST(TWaveSpectrum, IttcPeriodRelations) {
    for (const double tp : {6.0, 10.0, 14.0}) {
        SCOPED_TRACE(tp);
        TWaveSpectrum s = MakeSpectrum(kSpectrumIttc, 3.0, tp);
        const double t1 = MeanPeriodOf(s);
        const double tz = ZeroCrossingPeriodOf(s);
        EXPECT_NEAR(t1 / tp, 0.772, 0.0005);
        EXPECT_NEAR(tz / tp, 0.710, 0.0005);
        EXPECT_NEAR(s.GetMeanPeriod(), t1, 1e-5 * t1);
        EXPECT_NEAR(s.GetZeroCrossingPeriod(), tz, 1e-5 * tz); // not Tp sqrt(6 / 12)
        s.SetMeanPeriod(t1);
        EXPECT_NEAR(s.GetModalPeriod(), tp, 1e-6 * tp);
    }
}

// JONSWAP (peak factor 3.3) and DNV (peak factor gamma): the area stays Hs^2 / 16 within the
// normalisation's accuracy, and the periods follow the fits of DNV-RP-C205 3.5.5:
// Tz / Tp = 0.6673 + 0.05037 g - 0.006230 g^2 + 0.0003341 g^3,
// T1 / Tp = 0.7303 + 0.04936 g - 0.006556 g^2 + 0.0003610 g^3.
TEST(TWaveSpectrum, PeakEnhancedSpectraKeepTheirKnownRatios) {
    struct Case {
        const char* name;
        int type;
        double gamma;
    };
    const Case cases[] = {{"JONSWAP", kSpectrumJonswap, 3.3},
                          {"DNV gamma 1", kSpectrumDnv, 1.0},
                          {"DNV gamma 2", kSpectrumDnv, 2.0},
                          {"DNV gamma 3.3", kSpectrumDnv, 3.3},
                          {"DNV gamma 5", kSpectrumDnv, 5.0}};
    const double hs = 4.0, tp = 10.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWaveSpectrum s = MakeSpectrum(c.type, hs, tp);
        s.SetPeakEnhancement(c.gamma);
        const double g = c.gamma;
        const double tzFit = 0.6673 + 0.05037 * g - 0.006230 * g * g + 0.0003341 * g * g * g;
        const double t1Fit = 0.7303 + 0.04936 * g - 0.006556 * g * g + 0.0003610 * g * g * g;
        EXPECT_NEAR(Moment(s, 0), hs * hs / 16.0, 0.01 * hs * hs / 16.0);
        EXPECT_NEAR(ZeroCrossingPeriodOf(s) / tp, tzFit, 0.005 * tzFit);
        EXPECT_NEAR(MeanPeriodOf(s) / tp, t1Fit, 0.005 * t1Fit);
    }
    // DNV with gamma 1 is the Pierson-Moskowitz form in Hs and Tp: A / 4B = Hs^2 / 16 exactly.
    TWaveSpectrum pm = MakeSpectrum(kSpectrumDnv, hs, tp);
    pm.SetPeakEnhancement(1.0);
    EXPECT_NEAR(Moment(pm, 0), 1.0, 1e-5);
    // At the peak the JONSWAP density is 0.658 x 3.3 times the ITTC one.
    const TWaveSpectrum jonswap = MakeSpectrum(kSpectrumJonswap, hs, tp);
    const TWaveSpectrum ittc = MakeSpectrum(kSpectrumIttc, hs, tp);
    const double wp = 2.0 * kPi / tp;
    EXPECT_NEAR(jonswap.SpectralDensity(wp) / ittc.SpectralDensity(wp), 0.658 * 3.3, 1e-12);
}

// The JONSWAP density keeps its peak factor 3.3 whatever gamma holds, and so do its periods.
TEST(TWaveSpectrum, JonswapIgnoresStoredGamma) {
    TWaveSpectrum s = MakeSpectrum(kSpectrumJonswap, 4.0, 10.0);
    const double before = s.SpectralDensity(0.7);
    const double tz = ZeroCrossingPeriodOf(s);
    s.SetPeakEnhancement(2.0);
    EXPECT_EQ(s.SpectralDensity(0.7), before);
    for (const double gamma : {1.0, 2.0, 3.3, 5.0}) {
        SCOPED_TRACE(gamma);
        TWaveSpectrum j = MakeSpectrum(kSpectrumJonswap, 4.0, 10.0);
        j.SetPeakEnhancement(gamma); // JONSWAP keeps it through UpdatePeakEnhancement
        EXPECT_NEAR(j.GetZeroCrossingPeriod(), tz, 1e-5 * tz);
    }
}

TEST(TWaveSpectrum, PeakEnhancementFollowsTypeAndSeaState) {
    struct Case {
        const char* name;
        int type;
        double hs, tp, storedGamma;
        double expected;
    };
    const Case cases[] = {
        {"DNV c = 3.6", kSpectrumDnv, 4.0, 7.2, 2.0, 5.0},
        {"DNV c = 5", kSpectrumDnv, 4.0, 10.0, 2.0, 1.0},
        {"DNV c = 4", kSpectrumDnv, 4.0, 8.0, 2.0, std::exp(1.15)},
        {"DNV negative height", kSpectrumDnv, -1.0, 8.0, 2.0, 5.0},
        {"JONSWAP keeps", kSpectrumJonswap, 4.0, 10.0, 2.5, 2.5},
        {"JONSWAP held at 5", kSpectrumJonswap, 4.0, 10.0, 7.0, 5.0},
        {"JONSWAP held at 1", kSpectrumJonswap, 4.0, 10.0, 0.5, 1.0},
        {"ITTC", kSpectrumIttc, 4.0, 10.0, 3.3, 1.0},
        {"one-parameter", kSpectrumBretschneider1, 4.0, 10.0, 3.3, 1.0},
        {"Pierson-Moskowitz", kEnginePiersonMoskowitz, 4.0, 10.0, 3.3, 1.0},
        {"unknown type", 9, 4.0, 10.0, 3.3, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWaveSpectrum s;
        s.significantHeight = c.hs;
        s.modalPeriod = c.tp;
        s.spectrumType = c.type;
        s.SetPeakEnhancement(c.storedGamma);
        EXPECT_NEAR(s.UpdatePeakEnhancement(), c.expected, 1e-12);
        EXPECT_NEAR(s.peakEnhancement, c.expected, 1e-12);
    }
    TWaveSpectrum s;
    s.SetPeakEnhancement(1.7);
    EXPECT_EQ(s.SetSpectrumType(kSpectrumJonswap), 1);
    EXPECT_EQ(s.peakEnhancement, 3.3); // choosing JONSWAP always resets gamma
}

TEST(TWaveSpectrum, SetZeroCrossingPeriodInvertsTheGetter) {
    // ITTC: Tz = 2 pi Tp / (1949 pi)^(1/4) (the closed form above).
    TWaveSpectrum ittc = MakeSpectrum(kSpectrumIttc, 4.0, 10.0);
    ittc.SetZeroCrossingPeriod(7.0);
    EXPECT_NEAR(ittc.GetModalPeriod(), 7.0 * std::pow(1949.0 * kPi, 0.25) / (2 * kPi), 1e-3);
    EXPECT_LE(std::fabs(ittc.GetZeroCrossingPeriod() - 7.0), 0.0005);
    // DNV: gamma moves with Tp, so the period is found by repetition.
    for (const double tz : {5.5, 6.5, 8.0}) {
        SCOPED_TRACE(tz);
        TWaveSpectrum dnv = MakeSpectrum(kSpectrumDnv, 4.0, 10.0);
        dnv.SetZeroCrossingPeriod(tz);
        EXPECT_LE(std::fabs(dnv.GetZeroCrossingPeriod() - tz), 0.0005);
    }
}

TEST(TWaveSpectrum, LimitFrequencyOfTheCurrentType) {
    TWaveSpectrum s; // JONSWAP, Tp 10, ratio 1/6
    EXPECT_NEAR(s.GetLimitFrequency(), 2.0 * kPi / (10.0 / 6.0), 1e-12);
    EXPECT_NEAR(s.GetLimitFactor(), 6.0, 1e-12);
    s.SetLimitFrequency(5.0);
    EXPECT_NEAR(s.GetLimitFrequency(), 5.0, 1e-12);
    EXPECT_NEAR(s.limitRatio[kSpectrumDnv - 1], 1.0 / 6.0, 1e-15); // other types untouched
    s.SetLimitFactor(4.0);
    EXPECT_NEAR(s.GetLimitRatio(), 0.25, 1e-15);
    s.SetSpectrumType(kSpectrumIttc);
    EXPECT_NEAR(s.GetLimitRatio(), 0.1, 1e-15);
    // A type without a density has no limits; its setters change nothing.
    s.SetSpectrumType(0);
    s.SetLimitRatio(0.3);
    EXPECT_EQ(s.GetLimitRatio(), 0.0);
    EXPECT_EQ(s.GetLimitFrequency(), 0.0);
    EXPECT_EQ(s.SpectralDensity(0.6), 0.0);
}

// The density is finite and non-negative everywhere, including degenerate parameters.
TEST(TWaveSpectrum, DensityIsFiniteForEveryInput) {
    const double inf = std::numeric_limits<double>::infinity();
    const double omegas[] = {-1.0, 0.0, 1e-300, 1e-8, 0.3, 1.0, 30.0, 1e6, inf};
    struct Case {
        const char* name;
        int type;
        double hs, tp, wind;
    };
    const Case cases[] = {
        {"ITTC", kSpectrumIttc, 4.0, 10.0, 5.0},
        {"ITTC Tp 0", kSpectrumIttc, 4.0, 0.0, 5.0},
        {"one-parameter Hs 0", kSpectrumBretschneider1, 0.0, 10.0, 5.0},
        {"JONSWAP Tp 0", kSpectrumJonswap, 4.0, 0.0, 5.0},
        {"DNV", kSpectrumDnv, 4.0, 10.0, 5.0},
        {"DNV Tp 0", kSpectrumDnv, 4.0, 0.0, 5.0},
        {"Pierson-Moskowitz no wind", kEnginePiersonMoskowitz, 4.0, 10.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TWaveSpectrum s = MakeSpectrum(c.type, c.hs, c.tp, c.wind);
        for (const double w : omegas) {
            SCOPED_TRACE(w);
            const double d = s.SpectralDensity(w);
            EXPECT_TRUE(std::isfinite(d));
            EXPECT_GE(d, 0.0);
        }
    }
}

// The statistics integrate 0..10 rad/s on a coarse grid; compare with the test's quadrature
// over the same range.
TEST(TWaveSpectrum, SpectralStatisticsFollowTheMoments) {
    const TWaveSpectrum spectra[] = {MakeSpectrum(kSpectrumIttc, 4.0, 10.0),
                                     MakeSpectrum(kSpectrumJonswap, 3.0, 8.0),
                                     MakeSpectrum(kSpectrumDnv, 5.0, 12.0)};
    for (const TWaveSpectrum& s : spectra) {
        SCOPED_TRACE(s.spectrumType);
        const double m0 = Moment(s, 0, 1e-3, 10.0), m1 = Moment(s, 1, 1e-3, 10.0);
        const double m2 = Moment(s, 2, 1e-3, 10.0), m4 = Moment(s, 4, 1e-3, 10.0);
        const double e2 = 1.0 - m2 * m2 / (m0 * m4);
        double h, tpEst, t1, tz, eps;
        s.ComputeSpectralStatistics(&h, &tpEst, &t1, &tz, &eps);
        EXPECT_NEAR(t1, 2.0 * kPi * m0 / m1, 0.01 * t1);
        EXPECT_NEAR(tz, 2.0 * kPi * std::sqrt(m0 / m2), 0.01 * tz);
        EXPECT_NEAR(tpEst, 1.296 * t1, 1e-12);
        EXPECT_NEAR(eps, std::sqrt(e2), 0.01);
        EXPECT_NEAR(h, 4.0 * std::sqrt(m0), 0.01 * h);
    }
}

// Pierson-Moskowitz from the wind alone: m0 = alpha g^2 / (4 beta) (U / g)^4, so the significant
// height is 2 sqrt(alpha / beta) U^2 / g = 0.209 U^2 / g at every wind speed, whatever the
// bandwidth of the truncated spectrum.
TEST(TWaveSpectrum, PiersonMoskowitzHeightFollowsTheSquareOfTheWind) {
    constexpr double kG = 9.81;
    const double coefficient = 2.0 * std::sqrt(0.0081 / 0.74);
    for (const double wind : {5.0, 10.0, 20.0}) {
        SCOPED_TRACE(wind);
        const TWaveSpectrum s = MakeSpectrum(kEnginePiersonMoskowitz, 4.0, 10.0, wind);
        double h, tpEst, t1, tz, eps;
        s.ComputeSpectralStatistics(&h, &tpEst, &t1, &tz, &eps);
        EXPECT_NEAR(h / (wind * wind / kG), coefficient, 0.01 * coefficient);
    }
}

TEST(TWaveSpectrum, StatisticsOfAnEmptySeaAreZero) {
    const TWaveSpectrum seas[] = {MakeSpectrum(kEnginePiersonMoskowitz, 4.0, 10.0, 0.0),
                                  MakeSpectrum(kSpectrumIttc, 0.0, 10.0),
                                  MakeSpectrum(0, 4.0, 10.0)};
    for (const TWaveSpectrum& s : seas) {
        SCOPED_TRACE(s.spectrumType);
        double v[5] = {1, 1, 1, 1, 1};
        s.ComputeSpectralStatistics(&v[0], &v[1], &v[2], &v[3], &v[4]);
        for (const double x : v) {
            EXPECT_EQ(x, 0.0);
        }
    }
}

TEST(TWaveSpectrum, TypeNamesComeFromList302) {
    const char* const names[] = {"ITTC (2 Param. Bretschneider)", "1 Param. Bretschneider",
                                 "JONSWAP", "DNV", "Pierson Moskowitz"};
    TWaveSpectrum s;
    for (int t = 1; t <= 5; ++t) {
        SCOPED_TRACE(t);
        s.SetSpectrumType(t);
        EXPECT_EQ(s.GetSpectrumTypeName(), names[t - 1]);
        TWaveSpectrum byName;
        byName.spectrumType = 0;
        EXPECT_EQ(byName.SetSpectrumTypeByName(names[t - 1]), 1);
        EXPECT_EQ(byName.GetSpectrumType(), t);
    }
    s.SetSpectrumType(kSpectrumDnv);
    EXPECT_EQ(s.SetSpectrumTypeByName("dnv"), 0); // byte for byte
    EXPECT_EQ(s.GetSpectrumType(), kSpectrumDnv);
    s.SetSpectrumType(6);
    EXPECT_EQ(s.GetSpectrumTypeName(), "");
}

TEST(TWaveSpectrum, DefaultsAndAssignment) {
    TWaveSpectrum s = MakeSpectrum(kSpectrumDnv, 2.0, 7.0, 12.0);
    s.limitRatio[0] = 0.5;
    TWaveSpectrum copy;
    copy.Assign(s);
    EXPECT_EQ(copy.significantHeight, 2.0);
    EXPECT_EQ(copy.windSpeed, 12.0);
    EXPECT_EQ(copy.spectrumType, kSpectrumDnv);
    EXPECT_EQ(copy.limitRatio[0], 0.5);
    copy.Assign(copy);
    EXPECT_EQ(copy.modalPeriod, 7.0);
    copy.SetDefaults();
    EXPECT_EQ(copy.significantHeight, 4.0);
    EXPECT_EQ(copy.windSpeed, 5.0);
    EXPECT_EQ(copy.modalPeriod, 10.0);
    EXPECT_EQ(copy.peakEnhancement, 3.3);
    EXPECT_EQ(copy.spectrumType, kSpectrumJonswap);
    EXPECT_NEAR(copy.limitRatio[2], 1.0 / 6.0, 1e-15);
    EXPECT_NEAR(copy.GetPeakFrequency(), 2.0 * kPi / 10.0, 1e-15);
}

namespace {

// The test's own peak-enhanced shape in x = omega Tp / 2 pi: x^-5 exp(-1.25 x^-4) times
// gamma^exp(-(x - 1)^2 / (2 sigma^2)), and its moments by the trapezoid rule on a fine grid.
double ShapeMoment(double gamma, int n) {
    const int intervals = 400000;
    const double from = 0.1, to = 100.0;
    const double h = (to - from) / intervals;
    double sum = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double x = from + i * h;
        const double sigma = x <= 1.0 ? 0.07 : 0.09;
        const double f = std::pow(x, n - 5.0) * std::exp(-1.25 / std::pow(x, 4.0)) *
                         std::pow(gamma, std::exp(-(x - 1.0) * (x - 1.0) / (2 * sigma * sigma)));
        sum += (i == 0 || i == intervals ? 0.5 : 1.0) * f;
    }
    return sum * h;
}

} // namespace

// T1 / Tp of the peak-enhanced shape follows gamma; gamma 1 is the Pierson-Moskowitz ratio
// 1 / 1.296 (closed form 1 / (1.25^(1/4) Gamma(3/4)) = 1 / 1.2957).
TEST(TWaveSpectrum, MeanPeriodRatioFollowsThePeakFactor) {
    for (const double gamma : {1.0, 3.3, 7.0}) {
        SCOPED_TRACE(gamma);
        const double ratio = ShapeMoment(gamma, 0) / ShapeMoment(gamma, 1);
        EXPECT_NEAR(MeanPeriodRatio(gamma), ratio, 1e-3 * ratio);
    }
    EXPECT_NEAR(MeanPeriodRatio(1.0), 1.0 / (std::pow(1.25, 0.25) * std::tgamma(0.75)), 1e-5);
    EXPECT_NEAR(MeanPeriodRatio(1.0), 1.0 / 1.296, 1e-3 / 1.296);
    EXPECT_GT(MeanPeriodRatio(7.0), MeanPeriodRatio(3.3)); // a sharper peak, closer to Tp
    EXPECT_EQ(MeanPeriodRatio(0.0), 0.0);
}

// The mean period of JONSWAP and DNV is 2 pi m0 / m1 of their own density, and typing it
// back gives the modal period.
TEST(TWaveSpectrum, MeanPeriodIsThatOfTheSpectrumsMoments) {
    struct Case {
        const char* name;
        int type;
        double hs, tp, gamma; // gamma: DNV's stored factor
    };
    const Case cases[] = {{"JONSWAP 10 s", kSpectrumJonswap, 4.0, 10.0, 3.3},
                          {"JONSWAP 6 s", kSpectrumJonswap, 2.0, 6.0, 3.3},
                          {"DNV gamma 1", kSpectrumDnv, 4.0, 10.0, 1.0},
                          {"DNV gamma 5", kSpectrumDnv, 4.0, 7.0, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWaveSpectrum s = MakeSpectrum(c.type, c.hs, c.tp);
        s.SetPeakEnhancement(c.gamma);
        ASSERT_EQ(s.UpdatePeakEnhancement(), c.gamma); // the sea's own factor for DNV
        const double t1 = MeanPeriodOf(s);
        EXPECT_NEAR(s.GetMeanPeriod(), t1, 0.01 * t1);
        s.SetMeanPeriod(s.GetMeanPeriod());
        EXPECT_NEAR(s.GetModalPeriod(), c.tp, 1e-6);
    }
    // JONSWAP with the default sea: 8.34 s, not 10 / 1.296 = 7.716 s
    EXPECT_NEAR(MakeSpectrum(kSpectrumJonswap, 4.0, 10.0).GetMeanPeriod(), 8.343, 0.001);
}

// Every period shown is that of the density's own moments (T1 = 2 pi m0 / m1,
// Tz = 2 pi sqrt(m0 / m2)), checked against the test's quadrature for each type; the
// one-parameter Bretschneider and Pierson-Moskowitz densities follow Hs and the wind, not Tp.
TEST(TWaveSpectrum, PeriodsAreThoseOfTheDensitysMoments) {
    struct Case {
        const char* name;
        int type;
        double hs, tp, wind; // DNV takes its factor from the sea
    };
    const Case cases[] = {{"ITTC", kSpectrumIttc, 3.0, 8.0, 5.0},
                          {"one-parameter, Hs 4", kSpectrumBretschneider1, 4.0, 10.0, 5.0},
                          {"one-parameter, Hs 1.5", kSpectrumBretschneider1, 1.5, 10.0, 5.0},
                          {"JONSWAP", kSpectrumJonswap, 4.0, 10.0, 5.0},
                          {"JONSWAP 6 s", kSpectrumJonswap, 2.0, 6.0, 5.0},
                          {"DNV c 5", kSpectrumDnv, 4.0, 10.0, 5.0},
                          {"DNV c 4", kSpectrumDnv, 4.0, 8.0, 5.0},
                          {"DNV c 3", kSpectrumDnv, 4.0, 6.0, 5.0},
                          {"Pierson-Moskowitz 12 m/s", kEnginePiersonMoskowitz, 4.0, 10.0, 12.0},
                          {"Pierson-Moskowitz 5 m/s", kEnginePiersonMoskowitz, 4.0, 10.0, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWaveSpectrum s = MakeSpectrum(c.type, c.hs, c.tp, c.wind);
        s.UpdatePeakEnhancement();
        for (int n = 0; n <= 3; ++n) {
            const double m = Moment(s, n);
            EXPECT_NEAR(s.SpectralMoment(n), m, 1e-6 * m) << n;
        }
        const double t1 = MeanPeriodOf(s), tz = ZeroCrossingPeriodOf(s);
        EXPECT_NEAR(s.GetMeanPeriod(), t1, 1e-5 * t1);
        EXPECT_NEAR(s.GetZeroCrossingPeriod(), tz, 1e-5 * tz);
        // Set back, the periods give the density they came from (a Tp for the types with one).
        if (c.type != kSpectrumBretschneider1 && c.type != kEnginePiersonMoskowitz) {
            TWaveSpectrum back = s;
            back.SetZeroCrossingPeriod(tz);
            EXPECT_LE(std::fabs(back.GetZeroCrossingPeriod() - tz), 0.0005);
            EXPECT_NEAR(back.GetModalPeriod(), c.tp, 0.0005 * c.tp / tz * 1.01);
            back.SetMeanPeriod(t1);
            EXPECT_NEAR(back.GetModalPeriod(), c.tp, 1e-6 * c.tp);
        }
    }
    // The default sea: Tz 7.77 s, not the Tp sqrt((5 + 3.3) / (11 + 3.3)) = 7.619 s of the fit.
    TWaveSpectrum sea;
    EXPECT_NEAR(sea.GetZeroCrossingPeriod(), ZeroCrossingPeriodOf(sea), 1e-4);
    EXPECT_GT(sea.GetZeroCrossingPeriod(), 7.76);
    EXPECT_NEAR(sea.GetMeanPeriod(), 8.343, 0.001);
    // No energy: no periods.
    TWaveSpectrum calm = MakeSpectrum(kEnginePiersonMoskowitz, 4.0, 10.0, 0.0);
    EXPECT_EQ(calm.GetMeanPeriod(), 0.0);
    EXPECT_EQ(calm.GetZeroCrossingPeriod(), 0.0);
    EXPECT_EQ(calm.SpectralMoment(4), 0.0);
}
