// Sectional hydrodynamic coefficients of one wave: heave added mass and damping of every wet
// section from a wave source plus multipoles fitted to its mapped (Lewis) contour, and the
// sectional Froude-Krylov and diffraction forces. SI units, per unit length of hull, both
// sides of the section. Operations with a status return one of engine/engine_status.h: 48 on
// success.
#pragma once

#include <memory>
#include <vector>

#include "engine/complex.h"
#include "engine/hull_record.h"
#include "engine/section_coefficients.h"

// Sizes of the fit used for every section of the hull.
inline constexpr int kHcoefContourPoints = 20;     // collocation points on the contour
inline constexpr int kHcoefIntegrationPoints = 41; // pressure samples over 0..pi/2
inline constexpr int kHcoefMultipoleTerms = 15;    // multipoles of orders 1..15

// The damping stored when the encounter frequency is zero (such a section is also marked
// unavailable: see TSectionCoefficients).
inline constexpr double kHcoefNoDamping = -999.99;

struct THcoefCacheData; // defined in hydro_coefficients.cpp

// What the coefficients of a section need that does not change with the wave (contour,
// waterline and integration points, their multipole terms and wave-source rays, the fit's
// normal-matrix products, the strips of the contour Froude-Krylov force), plus work arrays;
// one cache serves one motion run over all its waves. A section's values are made on first use and made again whenever its map or
// half-breadth differs from the one they were made for, so results equal those computed
// without a cache.
class THcoefContourCache {
public:
    THcoefContourCache();
    ~THcoefContourCache();
    THcoefContourCache(const THcoefContourCache&) = delete;
    THcoefContourCache& operator=(const THcoefContourCache&) = delete;
    THcoefCacheData& Data() { return *data; }

private:
    std::unique_ptr<THcoefCacheData> data;
};

// All sections for one wave. Every section's added mass, damping and K_p are zeroed and its
// unavailable mark set when omegaE is 0 (cleared otherwise); then each section of the wet
// range whose area, half-breadth and draft all exceed kCoefficientSectionFraction of the
// largest ones (SectionExceeds) is computed. A negative omegaE (a wave the ship overtakes)
// gives the added mass and damping of |omegaE| and the diffraction force of the signed
// omegaE. heading in rad,
// omega and omegaE in rad/s, waveAmplitude in m, waveForceVersion 1..3 (only 3 changes what
// is stored here), density in kg/m^3; encounterNu (omegaE^2/g) is not read. Returns 48 or the
// first failing section's status; later sections keep their zeroed values. cache, when given,
// keeps the wave-independent values of the sections from one call to the next.
int CalcSectionalCoefficients(THullRecord& hull, double heading, double encounterNu, double omega,
                              double omegaE, double waveAmplitude, int waveForceVersion,
                              double density, THcoefContourCache* cache = nullptr);

// One section: k = omega^2/g and nu = omegaE^2/g (1/m), lever x in m. Stores added mass,
// damping, restoring term rho g 2b, K_p, squared amplitude ratio, K_q and the two wave forces
// into coefficients only when every check has passed. integrationPoints is raised to at
// least 3 and to an odd count. Returns 48; 49 density 0; 51 half-breadth 0; 52 a contour,
// integration or waterline point of half-breadth 0; 43 a failing mapping; 44 a failed fit;
// 50 a result that is not finite.
int CalcSectionCoefficients(const THydroSection& section, const TSectionMap& map, double lever,
                            TSectionCoefficients& coefficients, double k, double nu, double omega,
                            double omegaE, double heading, double waveAmplitude,
                            int waveForceVersion, double density, int contourPoints,
                            int integrationPoints, int multipoleTerms);

// Least squares of q x ~ r: q holds rows x columns reals row by row, r the rows reals; the
// columns reals of the solution are written whether or not the solve succeeded. 48; 45 when
// the matrices cannot be made; 46 when the solve fails.
int LeastSquaresFit(const std::vector<double>& q, const std::vector<double>& r,
                    std::vector<double>* solution, int rows, int columns);

// Integral over 0..pi/2 of count samples taken at the midpoints of count equal steps:
// Simpson's sum over the samples, plus the first sample over the half step at 0 and half the
// last one over the half step at pi/2 (so 41 samples of 1 give 40.75 steps). 0 for no sample.
double SimpsonQuadrant(const double* values, int count);

// rho g^2 A^2 / omegaE^3 (N s/m^2) for the squared amplitude ratio A^2; kHcoefNoDamping when
// omegaE <= 0.
double SectionalDamping(double amplitudeRatioSquared, double omegaE, double density);

// Multipole of order m >= 1 at parameter angle theta for frequency parameter nu (1/m), of the
// map's contour: stream function and potential.
double MultipoleStreamFunction(const TSectionMap& map, int order, double theta, double nu);
double MultipolePotential(const TSectionMap& map, int order, double theta, double nu);

// The regular (standing-wave) source at half-breadth y and depth d below the waterline (m).
double RegularSourceStreamFunction(double y, double d, double nu);
double RegularSourcePotential(double y, double d, double nu);

// The wave source's local part, exactly (through the complex exponential integral): kind 0 or
// 3 the integral of exp(-t y)(t sin td + nu cos td)/(t^2 + nu^2), kind 1 or 2 that of
// exp(-t y)(t cos td - nu sin td)/(t^2 + nu^2), over t from 0 to infinity; 0 for another kind.
// y must be positive, nu positive.
double WaveSourceIntegral(double y, double d, double nu, int kind);

// The wave source: stream function and potential. y must not be 0.
double WaveSourceStreamFunction(double y, double d, double nu);
double WaveSourcePotential(double y, double d, double nu);

// Heave added mass of the mapped section at infinite frequency (the free surface held at
// phi = 0), kg/m for both sides: rho (pi / 2) M^2 [(1 + a1)^2 + 3 a3^2] for a Lewis form
// (F. M. Lewis's closed form), and the further terms (2i - 1) c_i^2 of a longer map.
double InfiniteFrequencyAddedMass(const TSectionMap& map, double density);

// (dy/dtheta) / M of the map's contour at theta.
double MappedWidthRate(const TSectionMap& map, double theta);

// Froude-Krylov (2 g rho zeta b e^(-k A/2b) e^(i phi)) and diffraction
// (zeta omega e^(-k A/2b) (-omegaE a + i b_d) e^(i phi)) forces, N/m, from the added mass and
// damping already stored in coefficients, phi = -k x cos(heading) (k x in head seas, heading
// pi); rectangular form.
void SectionalWaveForces(const THydroSection& section, TSectionCoefficients& coefficients,
                         double lever, double k, double heading, double omega, double omegaE,
                         double density, double waveAmplitude);

// Froude-Krylov force, N/m, by integration of the undisturbed pressure over both sides of the
// mapped contour at heading in rad, with integrationPoints steps over 0..pi/2; rectangular form.
Complex ContourFroudeKrylovForce(const TSectionMap& map, double lever, double k, double heading,
                                 double density, double waveAmplitude, int integrationPoints);
