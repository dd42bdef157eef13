// TResultsReader: what the results sheets and graph read of an analysis (the document's
// validity flags and section display mode, the engine's accessors, the environment record's
// spectra), and the reader over an engine and an environment record.
#pragma once

#include <string>

class TAnalysisEngine;
class TEnvironmentData;

// The analysis document's state that the results depend on.
struct TResultsState {
    int raosCalculated = 0;
    int loadsCalculated = 0;
    int seakeepingCalculated = 0;
    int remoteCalculated = 0;
    int sectionMode = 0;   // 0 by section, 1 by wave, 2 every pair
    int chosenWave = 0;    // 0-based
    int chosenSection = 0; // 0-based
};

// Spectral densities per rad/s at a frequency in rad/s, from the environment record.
enum class TResultSpectrum {
    waveAtEncounter,
    waveAtWave,
    heave,
    roll,
    pitch,
    addedResistance,
    absVertical,
    absVerticalVelocity,
    absVerticalAcceleration,
    relVertical,
    relVerticalVelocity,
    relVerticalAcceleration,
    msiBand, // RMS vertical acceleration at the remote location in the band around omega, m/s^2
};

// The settings and response statistics of the Summary sheet (SI units; zeroth moments m0).
enum class TSummaryValue {
    modalPeriod,         // s
    waveHeight,          // characteristic wave height, m
    heading,             // rad
    speed,               // m/s
    m0Wave,              // m^2
    m0Encounter,         // m^2
    meanAddedResistance, // N
    m0Heave,
    m0Roll, // rad^2
    m0Pitch,
    m0HeaveVelocity, // m^2/s^2
    m0RollVelocity,  // rad^2/s^2
    m0PitchVelocity,
    m0HeaveAcceleration, // m^2/s^4
    m0RollAcceleration,  // rad^2/s^4
    m0PitchAcceleration,
    m0AbsVertical, // at the remote location, m^2
    m0RelVertical,
    m0AbsVerticalVelocity,
    m0RelVerticalVelocity,
    m0AbsVerticalAcceleration,
    m0RelVerticalAcceleration,
    m0WithoutResponse, // the part of m0Sea without a heave and pitch response, m^2
    m0Sea,             // the sea's m0 over all frequencies, m^2
};

// Method names of the Summary sheet.
enum class TMethodName { transom, waveForce, addedResistance };

// Waves and sections are 0-based; degrees of freedom 1..6. Every accessor answers 1 with its
// outputs set, or 0 when the analysis refuses (bad index, value not available). The fallbacks
// are those of no analysis: nothing calculated, every accessor refusing, values 0.
class TResultsReader {
public:
    virtual ~TResultsReader() = default;
    virtual TResultsState State() { return {}; }
    virtual int NumWaves(int* /*n*/) { return 0; }
    virtual int NumSections(int* /*n*/) { return 0; }
    virtual int EncounterFrequency(int /*wave*/, double* /*omega*/) { return 0; } // rad/s
    virtual int WaveFrequency(int /*wave*/, double* /*omega*/) { return 0; }      // rad/s
    virtual int WaveLength(int /*wave*/, double* /*length*/) { return 0; }        // m
    // Heave per unit wave amplitude, roll and pitch per unit wave slope; phase in rad.
    virtual int MotionRao(int /*dof*/, int /*wave*/, double* /*amplitude*/, double* /*phase*/) {
        return 0;
    }
    // 1 when the analysis computed roll; 0 when it left roll out (GM_T zero or negative: the
    // roll RAOs refuse and the roll spectra are 0) or nothing is calculated.
    virtual int RollComputed() { return 0; }
    virtual int AddedResistanceRao(int /*wave*/, double* /*value*/) { return 0; } // N/m^2
    // Mass plus added mass, damping and stiffness of the coupled equations (SI).
    virtual int MassMatrixElement(int /*a*/, int /*b*/, int /*wave*/, double* /*value*/) {
        return 0;
    }
    virtual int DampingMatrixElement(int /*a*/, int /*b*/, int /*wave*/, double* /*value*/) {
        return 0;
    }
    virtual int StiffnessMatrixElement(int /*a*/, int /*b*/, int /*wave*/, double* /*value*/) {
        return 0;
    }
    // Per unit wave amplitude: N/m for heave, N m/m for pitch; phase in rad.
    virtual int WaveExcitation(int /*dof*/, int /*wave*/, double* /*amplitude*/,
                               double* /*phase*/) {
        return 0;
    }
    // Heave values per unit section length (kg/m, N s/m^2, N/m^2).
    virtual int SectionAddedMass(int /*section*/, int /*wave*/, double* /*value*/) { return 0; }
    virtual int SectionDamping(int /*section*/, int /*wave*/, double* /*value*/) { return 0; }
    virtual int SectionStiffness(int /*section*/, int /*wave*/, double* /*value*/) { return 0; }
    // Per unit section length and wave amplitude (N/m^2); phase in rad.
    virtual int SectionFroudeKrylov(int /*section*/, int /*wave*/, double* /*modulus*/,
                                    double* /*phase*/) {
        return 0;
    }
    virtual int SectionDiffraction(int /*section*/, int /*wave*/, double* /*modulus*/,
                                   double* /*phase*/) {
        return 0;
    }
    // Kind 3 shear force (N), 5 bending moment (N m).
    virtual int SectionLoad(int /*section*/, int /*kind*/, int /*wave*/, double* /*modulus*/,
                            double* /*phase*/) {
        return 0;
    }
    virtual int SectionMappingText(int /*section*/, std::string* /*text*/) { return 0; }
    virtual int SectionPosition(int /*section*/, double* /*x*/) { return 0; } // design x, m
    virtual double Spectrum(TResultSpectrum /*spectrum*/, double /*omega*/) { return 0.0; }
    // The same spectrum per rad/s of wave frequency, at the wave frequency omega0 (rad/s):
    // the density the sea's moments are integrated over. For the wave spectra S(omega0).
    virtual double SpectrumInWaveFrequency(TResultSpectrum /*spectrum*/, double /*omega0*/) {
        return 0.0;
    }
    // The sea's density per rad/s of encounter frequency at the wave frequency omega0 (rad/s):
    // S(omega0) / |d omega_e / d omega_0|, the row's own value where the curve over omega_e
    // would be read between its points.
    virtual double EncounterWaveSpectrum(double /*omega0*/) { return 0.0; }

    // The Summary's settings and statistics.
    virtual double SummaryValue(TSummaryValue /*value*/) { return 0.0; }
    virtual int SpectrumType() { return 0; } // 1..5
    virtual std::string SpectrumTypeName() { return {}; }
    virtual int Displacement(double* /*volume*/) { return 0; } // m^3
    virtual int Trim(double* /*angle*/) { return 0; }          // rad
    virtual int MethodName(TMethodName /*method*/, std::string* /*name*/) { return 0; }
    virtual int Gyradius(int /*dof*/, double* /*radius*/) { return 0; } // 5 pitch, 4 roll; m
    // The remote location (x, y, z) and the same relative to the centre of gravity, m.
    virtual void RemoteLocation(double* xyz) { xyz[0] = xyz[1] = xyz[2] = 0.0; }
    virtual void RemoteFromCentreOfGravity(double* xyz) { xyz[0] = xyz[1] = xyz[2] = 0.0; }
};

// The reader over an engine and an environment record (not owned); the state is the caller's.
class TEngineResultsReader : public TResultsReader {
public:
    TEngineResultsReader(TAnalysisEngine* engine, TEnvironmentData* environment);
    void SetState(const TResultsState& newState) { state = newState; }

    TResultsState State() override { return state; }
    int NumWaves(int* n) override;
    int NumSections(int* n) override;
    int EncounterFrequency(int wave, double* omega) override;
    int WaveFrequency(int wave, double* omega) override;
    int WaveLength(int wave, double* length) override;
    int MotionRao(int dof, int wave, double* amplitude, double* phase) override;
    int RollComputed() override;
    int AddedResistanceRao(int wave, double* value) override;
    int MassMatrixElement(int a, int b, int wave, double* value) override;
    int DampingMatrixElement(int a, int b, int wave, double* value) override;
    int StiffnessMatrixElement(int a, int b, int wave, double* value) override;
    int WaveExcitation(int dof, int wave, double* amplitude, double* phase) override;
    int SectionAddedMass(int section, int wave, double* value) override;
    int SectionDamping(int section, int wave, double* value) override;
    int SectionStiffness(int section, int wave, double* value) override;
    int SectionFroudeKrylov(int section, int wave, double* modulus, double* phase) override;
    int SectionDiffraction(int section, int wave, double* modulus, double* phase) override;
    int SectionLoad(int section, int kind, int wave, double* modulus, double* phase) override;
    int SectionMappingText(int section, std::string* text) override;
    int SectionPosition(int section, double* x) override;
    double Spectrum(TResultSpectrum spectrum, double omega) override;
    double SpectrumInWaveFrequency(TResultSpectrum spectrum, double omega0) override;
    double EncounterWaveSpectrum(double omega0) override;
    double SummaryValue(TSummaryValue value) override;
    int SpectrumType() override;
    std::string SpectrumTypeName() override;
    int Displacement(double* volume) override;
    int Trim(double* angle) override;
    int MethodName(TMethodName method, std::string* name) override;
    int Gyradius(int dof, double* radius) override;
    void RemoteLocation(double* xyz) override;
    void RemoteFromCentreOfGravity(double* xyz) override;

private:
    TAnalysisEngine* engine;
    TEnvironmentData* environment;
    TResultsState state;
};

// The analysis the results read, installed while the program's document runs.
TResultsReader& ResultsReader();               // the installed reader, or the fallbacks
void SetResultsReader(TResultsReader* reader); // not owned; nullptr: the fallbacks
bool ResultsReaderInstalled();
