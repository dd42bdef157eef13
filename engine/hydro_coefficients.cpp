// Sectional hydrodynamic coefficients: multipole fit on the mapped contour, pressure
// integrals, added mass, damping and the sectional wave forces.
#include "engine/hydro_coefficients.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/conformal_mapping.h"
#include "engine/engine_constants.h"
#include "engine/engine_status.h"
#include "engine/exponential_integral.h"
#include "engine/matrix.h"
#include "engine/strip_integration.h"

namespace {

constexpr double kTwoG = 19.6133;                        // 2 g
constexpr double kInverseG = 0.10197162129779283;        // 1 / g
constexpr double kGSquared = 96.17038422249999;          // g^2
constexpr double kPiSquared = 9.86960440115349;          // pi^2
constexpr double kHalfPiSquared = 4.934802200576745;     // pi^2 / 2
constexpr double kTwoOverPiSquared = 0.2026423672833588; // 2 / pi^2

// nu b below which the added mass is held at no less than -rho b^2 ln(nu b) (the exact
// value lies well above that bound there; it guards a fit that fails at extreme frequencies).
constexpr double kLowFrequencyNuB = 1e-3;

// M nu above which the 15 multipoles no longer follow the wave source along the contour (the
// source varies over 1 / nu there, the multipoles over M / 15): the fitted radiated wave then
// stops falling and grows again (and the damping with it) for narrow and full sections, and
// the added mass overshoots its limit. Above it both continue from their values here towards
// the infinite-frequency limit with its 1 / nu approach: the amplitude ratio falls as 1 / nu
// (sides meeting the free surface vertically, as every mapped section's do) and the added
// mass nears InfiniteFrequencyAddedMass by (a - a_inf) 1 / nu.
constexpr double kFitFrequencyLimit = 10.0;

int TermCount(const TSectionMap& map) {
    return std::clamp(map.numTerms, 0, static_cast<int>(map.coefficients.size()));
}

// +1 for odd i, -1 for even i.
double TermSign(int i) {
    return (i % 2 == 1) ? 1.0 : -1.0;
}

double ScaleFactor(const TSectionMap& map) {
    return TermCount(map) > 0 ? map.coefficients[0] : 0.0;
}

// The frequency-dependent part shared by a multipole's stream function (trig = sin) and
// potential (trig = cos).
template <typename Trig>
double MultipoleWaveTerm(const TSectionMap& map, int order, double theta, Trig trig) {
    const int n = TermCount(map);
    const double first = 2 * order - 1;
    double sum = trig(first * theta) / first;
    for (int i = 1; i < n; ++i) {
        const double harmonic = 2 * order + 2 * i - 1;
        sum += TermSign(i) * (2 * i - 1) * map.coefficients[i] * trig(harmonic * theta) / harmonic;
    }
    return sum;
}

double Sine(double x) {
    return std::sin(x);
}

double Cosine(double x) {
    return std::cos(x);
}

// Mapped point; the status is 43 when the mapping fails, 52 when the half-breadth is 0.
int ContourPoint(const TSectionMap& map, double theta, double* y, double* d) {
    if (MappedPoint(map, theta, y, d) != kConfOk) {
        return kHcoefMappingError;
    }
    return *y == 0.0 ? kHcoefZeroPointBeam : kHcoefOk;
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The two integrals of WaveSourceIntegral: first (kind 0) and second (kind 1). With
// z = -nu (d + i y), y > 0, their sum first - i second is -i e^z E1(z).
struct TWaveSourceIntegrals {
    double first = 0.0;
    double second = 0.0;
};

// A point of the contour.
struct TSourcePoint {
    double y = 0.0;
    double d = 0.0;
};

TSourcePoint MakeSourcePoint(double y, double d) {
    return {y, d};
}

// nu and ln nu of one wave.
struct TFrequency {
    double nu = 0.0;
    double logNu = 0.0;
};

TFrequency MakeFrequency(double nu) {
    return {nu, nu > 0.0 ? std::log(nu) : 0.0};
}

// The integrals without frequency: those of e^(-ty) sin(td) / t and e^(-ty) cos(td).
TWaveSourceIntegrals StaticWaveSourceIntegrals(double y, double d) {
    return {std::atan2(d, y), y / (y * y + d * d)};
}

TWaveSourceIntegrals WaveSourceIntegrals(const TSourcePoint& point, const TFrequency& f) {
    if (f.nu == 0.0) {
        return StaticWaveSourceIntegrals(point.y, point.d);
    }
    const Complex e = ExpE1(ComplexMake(-f.nu * point.d, -f.nu * point.y));
    return {e.im, e.re};
}

// The wave source's potential at a point without half-breadth.
double AxisWaveSourcePotential(const TSourcePoint& point, double regularStream, double nu) {
    return regularStream - std::exp(-nu * std::sqrt(point.y * point.y + point.d * point.d)) *
                               (kEngineHalfPi - kEngineHalfPi / nu);
}

// The regular source at a point for one nu: stream function and potential.
struct TRegularSource {
    double stream = 0.0;
    double potential = 0.0;
};

TRegularSource RegularSource(const TSourcePoint& point, double nu) {
    const double decay = kEnginePi * std::exp(-nu * point.d);
    return {decay * std::sin(nu * point.y), decay * std::cos(nu * point.y)};
}

// Wave source stream function and potential from the regular source at the same point.
double WaveSourceStream(const TSourcePoint& point, const TRegularSource& regular,
                        const TFrequency& f) {
    return WaveSourceIntegrals(point, f).first - regular.potential;
}

double WaveSourcePotentialAt(const TSourcePoint& point, const TRegularSource& regular,
                             const TFrequency& f) {
    if (point.y > 0.0) {
        return regular.stream - WaveSourceIntegrals(point, f).second;
    }
    return AxisWaveSourcePotential(point, regular.stream, f.nu);
}

// One step of the contour Froude-Krylov integral: the point, the length of contour it stands
// for and the vertical component of its normal (dy/ds).
struct TFroudeKrylovStrip {
    double y = 0.0;
    double d = 0.0;
    double length = 0.0;
    double normal = 0.0;
};

// Each sample at the middle of its step, the step's chord from one end to the other, so that
// the steps end at the waterline.
std::vector<TFroudeKrylovStrip> FroudeKrylovStrips(const TSectionMap& map, int count) {
    std::vector<TFroudeKrylovStrip> strips(std::max(count, 0));
    const double h = kEngineHalfPi / count;
    double startY = 0.0;
    double startD = 0.0;
    MappedPoint(map, 0.0, &startY, &startD);
    for (int j = 0; j < count; ++j) {
        TFroudeKrylovStrip& strip = strips[j];
        const double theta = (j + 0.5) * h;
        double dy = 0.0;
        double dd = 0.0;
        MappedPoint(map, theta, &strip.y, &strip.d);
        MappedPointDerivative(map, theta, &dy, &dd);
        double endY = 0.0;
        double endD = 0.0;
        MappedPoint(map, (j + 1) * h, &endY, &endD);
        strip.length = std::hypot(endY - startY, endD - startD);
        const double length = std::sqrt(dy * dy + dd * dd);
        strip.normal = length > 0.0 ? dy / length : 0.0;
        startY = endY;
        startD = endD;
    }
    return strips;
}

// The undisturbed pressure over both sides of the section: e^(iky sin mu) and e^(-iky sin mu)
// add to 2 cos(ky sin mu), so the force is real relative to the wave at the section's centre.
Complex FroudeKrylovSum(const std::vector<TFroudeKrylovStrip>& strips, double lever, double k,
                        double heading, double density, double waveAmplitude) {
    const double sinHeading = std::sin(heading);
    double sum = 0.0;
    for (const TFroudeKrylovStrip& strip : strips) {
        sum += strip.length * std::exp(-k * strip.d) * strip.normal *
               std::cos(k * strip.y * sinHeading);
    }
    const double along = AlongHullPhase(k, heading, lever);
    const double force = kTwoG * density * waveAmplitude * sum;
    return ComplexMake(force * std::cos(along), force * std::sin(along));
}

} // namespace

// The wave-independent values of one section. Multipole tables hold one row per point and
// one column per order: the order's own harmonic (sin 2m theta on the contour and at the
// waterline, cos 2m theta at the integration points) and the part multiplied by M nu.
struct THcoefSectionContour {
    // What the values were made from.
    bool made = false;
    int numTerms = 0;
    std::vector<double> mapCoefficients;
    double halfBreadth = 0.0;
    int contourPoints = 0;
    int integrationPoints = 0;
    int multipoleTerms = 0;

    int contourStatus = kHcoefOk;     // of the contour and waterline points
    int integrationStatus = kHcoefOk; // of the first integration point that fails
    double scale = 0.0;               // M
    std::vector<TSourcePoint> contour;
    std::vector<double> contourRatios; // y / b
    std::vector<double> contourHarmonics;
    std::vector<double> contourWaveTerms;
    TSourcePoint waterline;
    std::vector<double> waterlineHarmonics;
    std::vector<double> waterlineWaveTerms;
    std::vector<TSourcePoint> integration;
    std::vector<double> widthRates; // W(theta) M / b
    std::vector<double> integrationHarmonics;
    // The e^z E1(z) rays of every point: contour points, the waterline, integration points.
    std::vector<TExpE1Ray> rays;
    // The fit's matrix is q = base + s slope with s = M nu (P x Nm, row by row), so that its
    // normal matrix is normal0 + s normal1 + s^2 normal2 (Nm x Nm).
    std::vector<double> fitBase;
    std::vector<double> fitSlope;
    std::vector<double> normal0;
    std::vector<double> normal1;
    std::vector<double> normal2;
    std::vector<double> integrationWaveTerms;
    // The two integration tables order by order (Nm x Ns), for the sums over the points.
    std::vector<double> integrationHarmonicsByOrder;
    std::vector<double> integrationWaveTermsByOrder;
    std::vector<TFroudeKrylovStrip> froudeKrylovStrips; // made on first use
    // The squared amplitude ratio and the added mass at M nu = kFitFrequencyLimit, made on
    // first use (the ratio < 0 before).
    double limitRatioSquared = -1.0;
    double limitAddedMass = 0.0;
};

// Work arrays of one wave's fit and integrals, reused from section to section.
struct THcoefWork {
    // Per point, in the order of THcoefSectionContour::rays: the regular source's stream
    // function and potential, e^z and the wave source's two integrals (first, second).
    std::vector<double> regularStream;
    std::vector<double> regularPotential;
    std::vector<Complex> expZ;
    std::vector<Complex> expE1;
    std::vector<TWaveSourceIntegrals> integrals;
    std::vector<double> normal;  // Nm x Nm, the LU factors after a fit that needs them
    std::vector<double> factors; // Nm x Nm, the Cholesky factor
    std::vector<double> scale;   // Nm: LU work space, or the Cholesky factor's inverse diagonal
    std::vector<int> pivots;     // Nm
    std::vector<double> regularSide;
    std::vector<double> waveSide;
    std::vector<double> regularFit;      // p_m
    std::vector<double> waveFit;         // q_m
    std::vector<double> waterlineValues; // a_m = F_m(pi/2)
    std::vector<double> u;
    std::vector<double> v;
};

struct THcoefCacheData {
    std::vector<THcoefSectionContour> sections;
    THcoefWork work;
};

THcoefContourCache::THcoefContourCache() : data(std::make_unique<THcoefCacheData>()) {}
THcoefContourCache::~THcoefContourCache() = default;

namespace {

// One multipole table: trig(2 m theta) and MultipoleWaveTerm for every point and order m,
// with sin k theta and cos k theta of each point by rotation through the multiples of theta.
void FillMultipoleTable(const TSectionMap& map, const std::vector<double>& thetas, int terms,
                        bool sine, std::vector<double>* harmonics, std::vector<double>* waveTerms) {
    const int n = TermCount(map);
    const int highest = 2 * terms + 2 * std::max(n - 1, 0);
    std::vector<double> trig(static_cast<std::size_t>(highest) + 1);
    harmonics->resize(thetas.size() * terms);
    waveTerms->resize(thetas.size() * terms);
    for (std::size_t j = 0; j < thetas.size(); ++j) {
        const double c1 = std::cos(thetas[j]), s1 = std::sin(thetas[j]);
        double c = 1.0, s = 0.0;
        for (int k = 0; k <= highest; ++k) {
            trig[k] = sine ? s : c;
            const double next = c * c1 - s * s1;
            s = s * c1 + c * s1;
            c = next;
        }
        for (int m = 1; m <= terms; ++m) {
            const std::size_t at = j * terms + (m - 1);
            (*harmonics)[at] = trig[2 * m];
            const double first = 2 * m - 1;
            double sum = trig[2 * m - 1] / first;
            for (int i = 1; i < n; ++i) {
                const int harmonic = 2 * m + 2 * i - 1;
                sum += TermSign(i) * (2 * i - 1) * map.coefficients[i] * trig[harmonic] / harmonic;
            }
            (*waveTerms)[at] = sum;
        }
    }
}

// The wave-independent parts of the fit's matrix and of its normal matrix.
void MakeFitProducts(THcoefSectionContour& c) {
    const int rows = c.contourPoints;
    const std::size_t n = static_cast<std::size_t>(c.multipoleTerms);
    c.fitBase.resize(rows * n);
    c.fitSlope.resize(rows * n);
    for (int j = 0; j < rows; ++j) {
        for (std::size_t m = 0; m < n; ++m) {
            const std::size_t at = j * n + m;
            c.fitBase[at] = c.contourRatios[j] * c.waterlineHarmonics[m] - c.contourHarmonics[at];
            c.fitSlope[at] = c.contourRatios[j] * c.waterlineWaveTerms[m] - c.contourWaveTerms[at];
        }
    }
    c.normal0.assign(n * n, 0.0);
    c.normal1.assign(n * n, 0.0);
    c.normal2.assign(n * n, 0.0);
    for (int l = 0; l < rows; ++l) {
        const double* base = c.fitBase.data() + l * n;
        const double* slope = c.fitSlope.data() + l * n;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j <= i; ++j) {
                c.normal0[i * n + j] += base[i] * base[j];
                c.normal1[i * n + j] += base[i] * slope[j] + slope[i] * base[j];
                c.normal2[i * n + j] += slope[i] * slope[j];
            }
        }
    }
}

void MakeSectionContour(const TSectionMap& map, double halfBreadth, int contourPoints,
                        int integrationPoints, int terms, THcoefSectionContour* contour) {
    THcoefSectionContour& c = *contour;
    c.made = true;
    c.numTerms = map.numTerms;
    c.mapCoefficients = map.coefficients;
    c.halfBreadth = halfBreadth;
    c.contourPoints = contourPoints;
    c.integrationPoints = integrationPoints;
    c.multipoleTerms = terms;
    c.scale = ScaleFactor(map);
    c.froudeKrylovStrips.clear();
    c.limitRatioSquared = -1.0;

    // Contour points at the midpoints of equal steps of the parameter angle.
    c.contourStatus = kHcoefOk;
    const double step = kEngineHalfPi / contourPoints;
    std::vector<double> thetas(contourPoints);
    c.contour.resize(contourPoints);
    c.contourRatios.resize(contourPoints);
    for (int j = 0; j < contourPoints; ++j) {
        thetas[j] = (j + 0.5) * step;
        double y = 0.0;
        double d = 0.0;
        const int pointStatus = ContourPoint(map, thetas[j], &y, &d);
        if (pointStatus != kHcoefOk) {
            c.contourStatus = pointStatus;
        }
        c.contour[j] = MakeSourcePoint(y, d);
        c.contourRatios[j] = y / halfBreadth;
    }
    FillMultipoleTable(map, thetas, terms, true, &c.contourHarmonics, &c.contourWaveTerms);
    double yw = 0.0;
    double dw = 0.0;
    if (MappedPoint(map, kEngineHalfPi, &yw, &dw) != kConfOk) {
        c.contourStatus = kHcoefMappingError;
    }
    if (yw == 0.0) {
        c.contourStatus = kHcoefZeroPointBeam;
    }
    c.waterline = MakeSourcePoint(yw, dw);
    FillMultipoleTable(map, {kEngineHalfPi}, terms, true, &c.waterlineHarmonics,
                       &c.waterlineWaveTerms);

    // Integration points at the midpoints of the Simpson steps (the angle accumulated).
    c.integrationStatus = kHcoefOk;
    const double h = kEngineHalfPi / integrationPoints;
    thetas.resize(integrationPoints);
    c.integration.resize(integrationPoints);
    c.widthRates.resize(integrationPoints);
    double theta = 0.5 * h;
    for (int i = 0; i < integrationPoints; ++i) {
        thetas[i] = theta;
        double y = 0.0;
        double d = 0.0;
        const int pointStatus = ContourPoint(map, theta, &y, &d);
        if (pointStatus != kHcoefOk && c.integrationStatus == kHcoefOk) {
            c.integrationStatus = pointStatus;
        }
        c.integration[i] = MakeSourcePoint(y, d);
        c.widthRates[i] = MappedWidthRate(map, theta) * c.scale / halfBreadth;
        theta += h;
    }
    FillMultipoleTable(map, thetas, terms, false, &c.integrationHarmonics, &c.integrationWaveTerms);
    c.integrationHarmonicsByOrder.resize(c.integrationHarmonics.size());
    c.integrationWaveTermsByOrder.resize(c.integrationWaveTerms.size());
    for (int i = 0; i < integrationPoints; ++i) {
        for (int m = 0; m < terms; ++m) {
            const std::size_t from = static_cast<std::size_t>(i) * terms + m;
            const std::size_t to = static_cast<std::size_t>(m) * integrationPoints + i;
            c.integrationHarmonicsByOrder[to] = c.integrationHarmonics[from];
            c.integrationWaveTermsByOrder[to] = c.integrationWaveTerms[from];
        }
    }
    MakeFitProducts(c);
    c.rays.clear();
    const auto addRay = [&c](const TSourcePoint& p) {
        c.rays.push_back(MakeExpE1Ray(ComplexMake(-p.d, -p.y)));
    };
    std::for_each(c.contour.begin(), c.contour.end(), addRay);
    addRay(c.waterline);
    std::for_each(c.integration.begin(), c.integration.end(), addRay);
}

// The point of index k in the order of THcoefSectionContour::rays.
const TSourcePoint& PointAt(const THcoefSectionContour& c, int k) {
    const int points = c.contourPoints;
    if (k < points) {
        return c.contour[k];
    }
    return k == points ? c.waterline : c.integration[k - points - 1];
}

// The regular source and the wave source's integrals at every point of the section.
void SourceValues(const THcoefSectionContour& c, const TFrequency& f, THcoefWork& work) {
    const int count = static_cast<int>(c.rays.size());
    const double nu = f.nu;
    work.regularStream.resize(count);
    work.regularPotential.resize(count);
    work.expZ.resize(count);
    work.expE1.resize(count);
    work.integrals.resize(count);
    for (int k = 0; k < count; ++k) {
        const TSourcePoint& point = PointAt(c, k);
        const double decay = std::exp(-nu * point.d);
        const double cosine = std::cos(nu * point.y), sine = std::sin(nu * point.y);
        work.regularStream[k] = kEnginePi * decay * sine;
        work.regularPotential[k] = kEnginePi * decay * cosine;
        work.expZ[k] = ComplexMake(decay * cosine, -decay * sine);
    }
    if (nu == 0.0) {
        for (int k = 0; k < count; ++k) {
            const TSourcePoint& point = PointAt(c, k);
            work.integrals[k] = StaticWaveSourceIntegrals(point.y, point.d);
        }
        return;
    }
    ExpE1OnRays(c.rays.data(), count, nu, f.logNu, work.expZ.data(), work.expE1.data());
    for (int k = 0; k < count; ++k) {
        work.integrals[k] = {work.expE1[k].im, work.expE1[k].re};
    }
}

// Section index's wave-independent values, made when missing or made for other inputs.
THcoefSectionContour& SectionContour(THcoefCacheData& cache, int index, const TSectionMap& map,
                                     double halfBreadth, int contourPoints, int integrationPoints,
                                     int terms) {
    if (static_cast<int>(cache.sections.size()) <= index) {
        cache.sections.resize(index + 1);
    }
    THcoefSectionContour& c = cache.sections[index];
    if (!c.made || c.numTerms != map.numTerms || c.mapCoefficients != map.coefficients ||
        c.halfBreadth != halfBreadth || c.contourPoints != contourPoints ||
        c.integrationPoints != integrationPoints || c.multipoleTerms != terms) {
        MakeSectionContour(map, halfBreadth, contourPoints, integrationPoints, terms, &c);
    }
    return c;
}

// The least-squares solutions of q x ~ r1 and q x ~ r2 (r1, r2 in work.regularSide and
// work.waveSide, q = base + s slope) by the normal equations, factored once for both. 48, or
// 46 when the factorisation fails or a solution is not finite.
int FitTwoSides(const THcoefSectionContour& c, double s, THcoefWork& work) {
    const int rows = c.contourPoints;
    const int columns = c.multipoleTerms;
    const std::size_t n = static_cast<std::size_t>(columns);
    work.normal.resize(n * n);
    work.regularFit.assign(n, 0.0);
    work.waveFit.assign(n, 0.0);
    work.scale.resize(n);
    work.pivots.resize(n);
    double* normal = work.normal.data();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j <= i; ++j) {
            const std::size_t at = i * n + j;
            normal[at] = c.normal0[at] + s * (c.normal1[at] + s * c.normal2[at]);
        }
    }
    double* regular = work.regularFit.data();
    double* wave = work.waveFit.data();
    for (int l = 0; l < rows; ++l) {
        const double* base = c.fitBase.data() + l * n;
        const double* slope = c.fitSlope.data() + l * n;
        const double r1 = work.regularSide[l], r2 = work.waveSide[l];
        for (std::size_t i = 0; i < n; ++i) {
            const double q = base[i] + s * slope[i];
            regular[i] += q * r1;
            wave[i] += q * r2;
        }
    }
    // Cholesky for the positive definite normal matrix (its lower triangle); LU with row
    // exchanges when rounding leaves it short of that.
    work.factors = work.normal;
    if (DenseCholeskyDecompose(work.factors.data(), columns, work.scale.data())) {
        DenseCholeskySolve(work.factors.data(), columns, work.scale.data(), regular, wave);
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                normal[j * n + i] = normal[i * n + j];
            }
        }
        double sign = 1.0;
        if (!DenseLUDecompose(normal, columns, work.pivots.data(), work.scale.data(), &sign)) {
            return kHcoefMatrixFailed;
        }
        DenseLUBackSubstitute(normal, columns, work.pivots.data(), regular);
        DenseLUBackSubstitute(normal, columns, work.pivots.data(), wave);
    }
    for (std::size_t m = 0; m < n; ++m) {
        if (!std::isfinite(regular[m]) || !std::isfinite(wave[m])) {
            return kHcoefMatrixFailed;
        }
    }
    return kHcoefOk;
}

// Makes the stream function of each source plus its multipoles proportional to y on the
// contour points: coefficients p (regular source) into work.regularFit and q (wave source)
// into work.waveFit, a_m into work.waterlineValues. 48, or 44 when a fit fails.
int FitMultipoles(const THcoefSectionContour& c, const TFrequency& f, THcoefWork& work) {
    const double nu = f.nu;
    const int rows = c.contourPoints;
    const int terms = c.multipoleTerms;
    const double scaledNu = c.scale * nu;
    work.waterlineValues.resize(terms);
    for (int m = 0; m < terms; ++m) {
        work.waterlineValues[m] = c.waterlineHarmonics[m] + scaledNu * c.waterlineWaveTerms[m];
    }
    work.regularSide.resize(rows);
    work.waveSide.resize(rows);
    const double regularStreamAtWaterline = work.regularStream[rows];
    const double waveStreamAtWaterline = work.integrals[rows].first - work.regularPotential[rows];
    for (int j = 0; j < rows; ++j) {
        const double ratio = c.contourRatios[j];
        work.regularSide[j] = work.regularStream[j] - ratio * regularStreamAtWaterline;
        work.waveSide[j] =
            (work.integrals[j].first - work.regularPotential[j]) - ratio * waveStreamAtWaterline;
    }
    return FitTwoSides(c, scaledNu, work) == kHcoefOk ? kHcoefOk : kHcoefLeastSquaresFailed;
}

double WaterlineSum(const std::vector<double>& coefficients,
                    const std::vector<double>& waterlineValues) {
    double sum = 0.0;
    for (size_t m = 0; m < coefficients.size(); ++m) {
        sum += coefficients[m] * waterlineValues[m];
    }
    return sum;
}

// The waterline values U (wave source) and V (regular source) with their multipoles, after
// SourceValues and FitMultipoles.
void WaterlineValues(const THcoefSectionContour& contour, const THcoefWork& work, double* uw,
                     double* vw) {
    const int waterline = contour.contourPoints;
    *uw = (work.integrals[waterline].first - work.regularPotential[waterline]) +
          WaterlineSum(work.waveFit, work.waterlineValues);
    *vw = work.regularStream[waterline] + WaterlineSum(work.regularFit, work.waterlineValues);
}

// The pressure integrals I_u (wave source) and I_v (regular source) with their multipoles
// over the horizontal projection of the contour, after SourceValues and FitMultipoles.
void PressureIntegrals(const THcoefSectionContour& contour, THcoefWork& work, const TFrequency& f,
                       double* iu, double* iv) {
    const int ns = contour.integrationPoints;
    const int terms = contour.multipoleTerms;
    const double nu = f.nu;
    const double scaledNu = contour.scale * nu;
    // The multipoles' potentials summed order by order over all points at once.
    work.u.assign(ns, 0.0);
    work.v.assign(ns, 0.0);
    double* __restrict waveSums = work.u.data();
    double* __restrict regularSums = work.v.data();
    for (int m = 0; m < terms; ++m) {
        const double* __restrict harmonics =
            contour.integrationHarmonicsByOrder.data() + static_cast<std::size_t>(m) * ns;
        const double* __restrict waveTerms =
            contour.integrationWaveTermsByOrder.data() + static_cast<std::size_t>(m) * ns;
        const double q = work.waveFit[m], p = work.regularFit[m];
        for (int i = 0; i < ns; ++i) {
            const double potential = harmonics[i] + scaledNu * waveTerms[i];
            waveSums[i] += q * potential;
            regularSums[i] += p * potential;
        }
    }
    for (int i = 0; i < ns; ++i) {
        const TSourcePoint& point = contour.integration[i];
        const int k = contour.contourPoints + 1 + i;
        const double regularStream = work.regularStream[k];
        const double wavePotential = point.y > 0.0
                                         ? regularStream - work.integrals[k].second
                                         : AxisWaveSourcePotential(point, regularStream, nu);
        const double widthRate = contour.widthRates[i];
        work.u[i] = (wavePotential + waveSums[i]) * widthRate;
        work.v[i] = (work.regularPotential[k] + regularSums[i]) * widthRate;
    }
    *iu = SimpsonQuadrant(work.u.data(), ns);
    *iv = SimpsonQuadrant(work.v.data(), ns);
}

// Added mass 2 R (V I_v + U I_u), R = rho b^2 / (U^2 + V^2), of the fit whose multipoles are
// in work; *uw and *vw the waterline values U and V.
double FittedAddedMass(const THcoefSectionContour& contour, THcoefWork& work, const TFrequency& f,
                       double halfBreadth, double density, double* uw, double* vw) {
    double iu = 0.0, iv = 0.0;
    PressureIntegrals(contour, work, f, &iu, &iv);
    WaterlineValues(contour, work, uw, vw);
    const double r = density * halfBreadth * halfBreadth / (*uw * *uw + *vw * *vw);
    return 2.0 * r * (*vw * iv + *uw * iu);
}

// The squared amplitude ratio (pi nu b)^2 / (U^2 + V^2) and the added mass of the fit at
// M nu = kFitFrequencyLimit, kept in the contour; 44 when the fit fails.
int FitLimit(THcoefSectionContour& contour, THcoefWork& work, double halfBreadth, double density) {
    if (contour.limitRatioSquared < 0.0) {
        const TFrequency limit = MakeFrequency(kFitFrequencyLimit / contour.scale);
        SourceValues(contour, limit, work);
        const int status = FitMultipoles(contour, limit, work);
        if (status != kHcoefOk) {
            return status;
        }
        double uw = 0.0, vw = 0.0;
        contour.limitAddedMass =
            FittedAddedMass(contour, work, limit, halfBreadth, density, &uw, &vw);
        const double wave = kEnginePi * limit.nu * halfBreadth;
        contour.limitRatioSquared = wave * wave / (uw * uw + vw * vw);
    }
    return kHcoefOk;
}

// CalcSectionCoefficients with the section's wave-independent values kept in cache under
// index.
int SectionCoefficients(THcoefCacheData& cache, int index, const THydroSection& section,
                        const TSectionMap& map, double lever, TSectionCoefficients& coefficients,
                        double k, double nu, double omega, double omegaE, double heading,
                        double waveAmplitude, int waveForceVersion, double density,
                        int contourPoints, int integrationPoints, int multipoleTerms) {
    int ns = std::max(integrationPoints, 3);
    if (ns % 2 == 0) {
        ++ns;
    }
    const double b = section.halfBreadth;
    if (b == 0.0) {
        return kHcoefZeroHalfBeam;
    }
    if (density == 0.0) {
        return kHcoefZeroDensity;
    }
    if (contourPoints < 1 || multipoleTerms < 1) {
        return kHcoefLeastSquaresFailed;
    }
    THcoefSectionContour& contour =
        SectionContour(cache, index, map, b, contourPoints, ns, multipoleTerms);
    if (contour.contourStatus != kHcoefOk) {
        return contour.contourStatus;
    }

    THcoefWork& work = cache.work;
    const bool beyondFit = contour.scale * nu > kFitFrequencyLimit;
    if (beyondFit && contour.integrationStatus == kHcoefOk) {
        const int limitStatus = FitLimit(contour, work, b, density);
        if (limitStatus != kHcoefOk) {
            return limitStatus;
        }
    }
    const TFrequency frequency = MakeFrequency(nu);
    SourceValues(contour, frequency, work);
    const int fitStatus = FitMultipoles(contour, frequency, work);
    if (fitStatus != kHcoefOk) {
        return fitStatus;
    }
    if (contour.integrationStatus != kHcoefOk) {
        return contour.integrationStatus;
    }

    double iu = 0.0, iv = 0.0, uw = 0.0, vw = 0.0;
    PressureIntegrals(contour, work, frequency, &iu, &iv);
    WaterlineValues(contour, work, &uw, &vw);

    const double r = density * b * b / (uw * uw + vw * vw);
    double addedMass = 2.0 * r * (vw * iv + uw * iu);
    // Beyond the fit: the limit approached as 1 / nu from the fit's value there.
    const double limitNu = kFitFrequencyLimit / contour.scale;
    if (beyondFit) {
        const double limit = InfiniteFrequencyAddedMass(map, density);
        addedMass = limit - (limit - contour.limitAddedMass) * (limitNu / nu);
    }
    if (nu * b < kLowFrequencyNuB && nu * b > 0.0) {
        const double bound = -density * b * b * std::log(nu * b);
        if (bound > addedMass) {
            addedMass = bound;
        }
    }
    const double z = vw * iu - uw * iv;
    const double kp = (z - kHalfPiSquared) * kTwoOverPiSquared;
    const double omegaE2 = omegaE * omegaE;
    const double ratioSquared = beyondFit
                                    ? contour.limitRatioSquared * (limitNu / nu) * (limitNu / nu)
                                    : omegaE2 * omegaE2 * r * kPiSquared / (density * kGSquared);
    const double kq = 2.0 * nu * nu * z * r / density;
    // The section oscillates at |omegaE|; a wave the ship overtakes only reverses the phase.
    const double damping = SectionalDamping(ratioSquared, std::fabs(omegaE), density);
    const double restoring = density * kEngineGravity * 2.0 * b; // whole waterline breadth
    if (!AllFinite({addedMass, kp, ratioSquared, kq, damping, restoring})) {
        return kHcoefGeneralFailure;
    }

    coefficients.reals[kCoefHeaveAddedMass] = addedMass;
    coefficients.reals[kCoefHeaveDamping] = damping;
    coefficients.reals[kCoefRestoring] = restoring;
    coefficients.reals[kCoefKp] = kp;
    coefficients.reals[kCoefAmplitudeRatio] = ratioSquared;
    coefficients.reals[kCoefKq] = kq;

    SectionalWaveForces(section, coefficients, lever, k, heading, omega, omegaE, density,
                        waveAmplitude);
    if (waveForceVersion == 3) {
        if (contour.froudeKrylovStrips.empty()) {
            contour.froudeKrylovStrips = FroudeKrylovStrips(map, ns);
        }
        coefficients.complexes[kCoefFroudeKrylov] =
            FroudeKrylovSum(contour.froudeKrylovStrips, lever, k, heading, density, waveAmplitude);
    }
    return kHcoefOk;
}

} // namespace

int CalcSectionalCoefficients(THullRecord& hull, double heading, double encounterNu, double omega,
                              double omegaE, double waveAmplitude, int waveForceVersion,
                              double density, THcoefContourCache* cache) {
    (void)encounterNu;
    const int count = std::min(hull.sectionCount, static_cast<int>(hull.coefficients.size()));
    const int unavailable = omegaE == 0.0 || !std::isfinite(omegaE) ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        TSectionCoefficients& c = hull.coefficients[i];
        c.reals[kCoefHeaveAddedMass] = 0.0;
        c.reals[kCoefHeaveDamping] = 0.0;
        c.reals[kCoefKp] = 0.0;
        c.unavailable = unavailable;
    }
    THcoefContourCache callCache;
    THcoefCacheData& data = cache != nullptr ? cache->Data() : callCache.Data();
    const double k = omega * omega * kInverseG;
    const double nu = omegaE * omegaE * kInverseG;
    const int last =
        std::min({hull.lastWetSection, count - 1, static_cast<int>(hull.sections.size()) - 1,
                  static_cast<int>(hull.maps.size()) - 1});
    const TSectionScale scale = LargestSectionScale(hull);
    for (int i = std::max(hull.firstWetSection, 0); i <= last; ++i) {
        const THydroSection& section = hull.sections[i];
        if (!SectionExceeds(section, scale, kCoefficientSectionFraction)) {
            continue;
        }
        const int status = SectionCoefficients(
            data, i, section, hull.maps[i], section.lever, hull.coefficients[i], k, nu, omega,
            omegaE, heading, waveAmplitude, waveForceVersion, density, kHcoefContourPoints,
            kHcoefIntegrationPoints, kHcoefMultipoleTerms);
        // Without an encounter frequency the sections are unavailable anyway: a value that is
        // not finite there leaves the section cleared instead of failing the run.
        if (status == kHcoefGeneralFailure && unavailable) {
            continue;
        }
        if (status != kHcoefOk) {
            return status;
        }
    }
    return kHcoefOk;
}

int CalcSectionCoefficients(const THydroSection& section, const TSectionMap& map, double lever,
                            TSectionCoefficients& coefficients, double k, double nu, double omega,
                            double omegaE, double heading, double waveAmplitude,
                            int waveForceVersion, double density, int contourPoints,
                            int integrationPoints, int multipoleTerms) {
    THcoefContourCache cache;
    return SectionCoefficients(cache.Data(), 0, section, map, lever, coefficients, k, nu, omega,
                               omegaE, heading, waveAmplitude, waveForceVersion, density,
                               contourPoints, integrationPoints, multipoleTerms);
}

int LeastSquaresFit(const std::vector<double>& q, const std::vector<double>& r,
                    std::vector<double>* solution, int rows, int columns) {
    solution->assign(std::max(columns, 0), 0.0);
    const TMatrixPtr qm = MatrixMakeOwned(rows, columns, kMatrixFull);
    const TMatrixPtr rm = qm ? MatrixMakeOwned(rows, 1, kMatrixFull) : nullptr;
    const TMatrixPtr xm = rm ? MatrixMakeOwned(columns, 1, kMatrixFull) : nullptr;
    if (!xm) {
        return kHcoefMemory;
    }
    MatrixFill(qm.get(), 1.0);
    MatrixFill(rm.get(), 1.0);
    MatrixFill(xm.get(), 1.0);
    for (int j = 1; j <= rows; ++j) {
        for (int m = 1; m <= columns; ++m) {
            *MatrixElement(qm.get(), j, m) = q[static_cast<size_t>(j - 1) * columns + (m - 1)];
        }
        *MatrixElement(rm.get(), j, 1) = r[j - 1];
    }
    const int solved = MatrixLeastSquares(qm.get(), rm.get(), xm.get());
    for (int m = 1; m <= columns; ++m) {
        (*solution)[m - 1] = *MatrixElement(xm.get(), m, 1);
    }
    return solved ? kHcoefOk : kHcoefMatrixFailed;
}

double SimpsonQuadrant(const double* values, int count) {
    if (count < 1) {
        return 0.0;
    }
    const double h = kEngineHalfPi / count;
    double sum = values[0] + values[count - 1];
    for (int k = 1; k <= count - 2; ++k) {
        sum += (k % 2 == 1 ? 4.0 : 2.0) * values[k];
    }
    return sum * h / 3.0 + values[0] * h / 2.0 + values[count - 1] * h / 4.0;
}

double SectionalDamping(double amplitudeRatioSquared, double omegaE, double density) {
    if (omegaE > 0.0) {
        return density * kGSquared * amplitudeRatioSquared / (omegaE * omegaE * omegaE);
    }
    return kHcoefNoDamping;
}

double MultipoleStreamFunction(const TSectionMap& map, int order, double theta, double nu) {
    return std::sin(2 * order * theta) +
           ScaleFactor(map) * nu * MultipoleWaveTerm(map, order, theta, Sine);
}

double MultipolePotential(const TSectionMap& map, int order, double theta, double nu) {
    return std::cos(2 * order * theta) +
           ScaleFactor(map) * nu * MultipoleWaveTerm(map, order, theta, Cosine);
}

double RegularSourceStreamFunction(double y, double d, double nu) {
    return kEnginePi * std::exp(-nu * d) * std::sin(nu * y);
}

double RegularSourcePotential(double y, double d, double nu) {
    return kEnginePi * std::exp(-nu * d) * std::cos(nu * y);
}

double WaveSourceIntegral(double y, double d, double nu, int kind) {
    const bool first = kind == 0 || kind == 3;
    if (!first && kind != 1 && kind != 2) {
        return 0.0;
    }
    const TWaveSourceIntegrals integrals =
        WaveSourceIntegrals(MakeSourcePoint(y, d), MakeFrequency(nu));
    return first ? integrals.first : integrals.second;
}

double WaveSourceStreamFunction(double y, double d, double nu) {
    const TSourcePoint point = MakeSourcePoint(y, d);
    return WaveSourceStream(point, RegularSource(point, nu), MakeFrequency(nu));
}

double WaveSourcePotential(double y, double d, double nu) {
    const TSourcePoint point = MakeSourcePoint(y, d);
    return WaveSourcePotentialAt(point, RegularSource(point, nu), MakeFrequency(nu));
}

double InfiniteFrequencyAddedMass(const TSectionMap& map, double density) {
    const int n = TermCount(map);
    if (n < 1) {
        return 0.0;
    }
    const double m = map.coefficients[0];
    double sum = 0.0;
    for (int i = 1; i < n; ++i) {
        const double c = map.coefficients[i];
        sum += i == 1 ? (1.0 + c) * (1.0 + c) : (2 * i - 1) * c * c;
    }
    if (n == 1) {
        sum = 1.0;
    }
    return density * kEngineHalfPi * m * m * sum;
}

double MappedWidthRate(const TSectionMap& map, double theta) {
    const int n = TermCount(map);
    double rate = std::cos(theta);
    for (int i = 1; i < n; ++i) {
        const double order = 2 * i - 1;
        rate += TermSign(i) * order * map.coefficients[i] * std::cos(order * theta);
    }
    return rate;
}

void SectionalWaveForces(const THydroSection& section, TSectionCoefficients& coefficients,
                         double lever, double k, double heading, double omega, double omegaE,
                         double density, double waveAmplitude) {
    const double b = section.halfBreadth;
    const double decay = b > 0.0 ? std::exp(-k * section.area / (2.0 * b)) : 0.0;
    const double phase = AlongHullPhase(k, heading, lever);
    const double c = std::cos(phase);
    const double s = std::sin(phase);
    const double froudeKrylov = kTwoG * density * waveAmplitude * b * decay;
    coefficients.complexes[kCoefFroudeKrylov] = ComplexMake(froudeKrylov * c, froudeKrylov * s);
    const double a = coefficients.reals[kCoefHeaveAddedMass];
    const double damping = coefficients.reals[kCoefHeaveDamping];
    const double factor = waveAmplitude * omega * decay;
    coefficients.complexes[kCoefDiffraction] = ComplexMake(factor * (-omegaE * a * c - damping * s),
                                                           factor * (damping * c - omegaE * a * s));
}

Complex ContourFroudeKrylovForce(const TSectionMap& map, double lever, double k, double heading,
                                 double density, double waveAmplitude, int integrationPoints) {
    return FroudeKrylovSum(FroudeKrylovStrips(map, integrationPoints), lever, k, heading, density,
                           waveAmplitude);
}
