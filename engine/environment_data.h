// TEnvironmentData: the irregular-sea record kept beside the engine: wave spectrum, RAO tables,
// remote location, response spectra and their integrated values. SI units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/rao_table.h"
#include "engine/wave_spectrum.h"

// Integrated values (indices into integratedValues), each a zeroth moment unless noted.
// All but the first are integrated over the encounter frequency.
enum TIntegratedValue : int {
    kM0Wave = 0,                // wave spectrum over the wave frequency, m^2
    kM0Encounter,               // wave spectrum in encounter frequency, m^2
    kMeanAddedResistance,       // integral of 2 R S_e, N; negative for a push along the course
    kM0Heave,                   // m^2
    kM0Roll,                    // rad^2
    kM0Pitch,                   // rad^2
    kM0HeaveVelocity,           // m^2/s^2
    kM0RollVelocity,            // rad^2/s^2
    kM0PitchVelocity,           // rad^2/s^2
    kM0HeaveAcceleration,       // m^2/s^4
    kM0RollAcceleration,        // rad^2/s^4
    kM0PitchAcceleration,       // rad^2/s^4
    kM0AbsVertical,             // absolute vertical motion at the remote location, m^2
    kM0RelVertical,             // relative vertical motion at the remote location, m^2
    kM0AbsVerticalVelocity,     // m^2/s^2
    kM0RelVerticalVelocity,     // m^2/s^2
    kM0AbsVerticalAcceleration, // m^2/s^4
    kM0RelVerticalAcceleration, // m^2/s^4
    kIntegratedValueCount
};

// Curves (indices into curves): one value per frequency point of the last run.
enum TSpectrumCurve : int {
    kCurveEncounterFrequency = 0, // omega_e, rad/s: the abscissa of every curve from S_e on
    kCurveWaveFrequency,          // omega_0, rad/s: the abscissa of kCurveWaveSpectrum
    kCurveWaveSpectrum,           // S(omega_0)
    kCurveEncounterSpectrum,      // S_e, negative where omega_e falls with omega_0
    kCurveAddedResistance,        // 2 R S_e
    kCurveHeave,
    kCurveRoll,
    kCurvePitch,
    kCurveHeaveVelocity,
    kCurveRollVelocity,
    kCurvePitchVelocity,
    kCurveHeaveAcceleration,
    kCurveRollAcceleration,
    kCurvePitchAcceleration,
    kCurveAbsVertical,
    kCurveRelVertical,
    kCurveAbsVerticalVelocity,
    kCurveRelVerticalVelocity,
    kCurveAbsVerticalAcceleration,
    kCurveRelVerticalAcceleration,
    kCurveMsiBand, // rms vertical acceleration in the one-third-octave band
    kSpectrumCurveCount
};

// The record the analysis document embeds; its fields are read and set directly by the
// document and the results, in this order. Heights of the points are stored negated (design
// z grows downward); the accessors below turn them back.
class TEnvironmentData {
public:
    // Remote location and centre of gravity: x, y and the height (minus the stored z). The
    // first argument of the remote-location pair is not used.
    void GetRemoteLocation(int ignored, double* x, double* y, double* z) const;
    void SetRemoteLocation(int ignored, double x, double y, double z);
    // Remote minus centre for x and y; centre minus remote for the stored z (so + is up).
    void GetRemoteOffset(double* dx, double* dy, double* dz) const;
    void GetCentreOfGravity(double* x, double* y, double* z) const;
    void SetCentreOfGravity(double x, double y, double z);
    void GetCentreOfGravityStored(double* x, double* y, double* z) const; // as stored
    void SetCentreOfGravityStored(double x, double y, double z);
    void SetAuxPoint1(double x, double y, double z); // stored as given
    void SetAuxPoint2(double x, double y, double z);
    void GetAuxPoint1(double* x, double* y, double* z) const; // z negated
    void GetAuxPoint2(double* x, double* y, double* z) const;
    // Whether either point was set since construction or ClearAuxPoints, which zeroes both:
    // they belong to the hull they were calculated for.
    bool HasAuxPoints() const { return auxPointsSet; }
    void ClearAuxPoints();

    // Response spectra over omegaMin..omegaMax from the heave, roll, pitch and added-resistance
    // tables (read at each point's wave frequency) and the spectrum in use: fills curves 1..20
    // of TSpectrumCurve, the integrated values and m0WithoutResponse, writes the spectra and
    // integrated-values texts, and returns the per-frequency RAO report in *report.
    // extraColumns 1 adds three column titles to the spectra text.
    void ComputeResponseSpectra(std::string* report, int extraColumns);
    // MSI band value of every encounter frequency of the last run (kCurveMsiBand); returns
    // the band report in *report.
    void ComputeMsiBands(std::string* report);
    // The rms absolute vertical acceleration at the remote location (m/s^2) in the
    // one-third-octave band around |omega| (rad/s), from the last run's spectra, both branches
    // of a following sea and the waves the ship overtakes counted at their |omega_e|; 0 for
    // omega 0.
    double AccelerationBandRms(double omega) const;
    // The same, told whether the encounter frequencies of the run only rise.
    double AccelerationBandRms(double omega, bool ascending) const;

    // The sea's density at the wave frequency omega0 itself, S_0 (not read off the curve,
    // whose steps grow to 0.5 rad/s in the tail), and the same per rad/s of encounter
    // frequency, S_0 / |d omega_e / d omega_0|; 0 where the slope is 0 (following seas).
    double WaveSpectrumAtWaveFrequency(double omega0) const;
    double EncounterSpectrumAtWaveFrequency(double omega0) const;
    // The curves at x (linear interpolation, extrapolated beyond the ends; 0 with no points),
    // over the encounter frequency.
    double WaveSpectrumAtEncounterFrequency(double x) const;
    double AddedResistanceSpectrumAt(double x) const;
    double HeaveSpectrumAt(double x) const;
    double RollSpectrumAt(double x) const;
    double PitchSpectrumAt(double x) const;
    double AbsVerticalSpectrumAt(double x) const;
    double RelVerticalSpectrumAt(double x) const;
    double AbsVerticalVelocitySpectrumAt(double x) const;
    double RelVerticalVelocitySpectrumAt(double x) const;
    double AbsVerticalAccelerationSpectrumAt(double x) const;
    double RelVerticalAccelerationSpectrumAt(double x) const;
    double MsiBandValueAt(double x) const;
    // Curve kCurveWaveSpectrum .. kCurveRelVerticalAcceleration as a density per rad/s of wave
    // frequency (the response spectra times d omega_e / d omega_0, the wave spectra S_0) at the
    // wave frequency x: linear over the points, extrapolated beyond the ends; 0 with no points.
    double DensityInWaveFrequency(int curve, double x) const;

    TWaveSpectrum spectrum;                      // the spectrum in use
    TWaveSpectrum documentSpectrum;              // kept for the document
    int32_t settings[7] = {0, 1, 1, 0, 1, 1, 1}; // kept for the document
    TRaoTable heaveRao;                          // per unit wave amplitude
    TRaoTable rollRao;                           // per unit wave slope
    TRaoTable pitchRao;                          // per unit wave slope
    TRaoTable addedResistanceRao;                // added resistance / amplitude^2, signed, phase 0
    TRaoTable furtherRao[3];                     // filled by no command
    double omegaMin = 0.0; // response-spectra range, rad/s; set by the document
    double omegaMax = 0.0;
    double spareValue = 0.0;
    std::string integratedReport = "No Values Calculated";
    std::string spectraReport = "No Values Calculated";
    double heading = kEnginePi;                  // mu, rad; pi is head seas
    double speed = 7.7166;                       // U, m/s
    double density = 1025.0;                     // kg/m^3
    double depth = 100000.0;                     // m
    int16_t frequencySteps = 21;                 // kept for the document
    double remoteLocation[3] = {0.0, 0.0, 0.0};  // x, y, design z
    double centreOfGravity[3] = {0.0, 0.0, 0.0}; // x, y, design z
    double auxPoint1[3] = {0.0, 0.0, 0.0};
    double auxPoint2[3] = {0.0, 0.0, 0.0};
    bool auxPointsSet = false;
    double spareValues[3] = {0.0, 0.0, 0.0};
    double integratedValues[kIntegratedValueCount] = {};
    // The part of the sea's whole m0 (over all frequencies) without a heave and pitch
    // response, left out of every response: below the first wave, beyond the last and at
    // waves without one, m^2.
    double m0WithoutResponse = 0.0;
    std::vector<double> curves[kSpectrumCurveCount];
};
