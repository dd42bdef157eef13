// The results reader over the engine's accessors and the environment record's spectra.
#include "results/results_reader.h"

#include "engine/analysis_engine.h"
#include "engine/engine_status.h"
#include "engine/environment_data.h"
#include "foundation/service_seam.h"

namespace {
// Degrees of freedom as the engine numbers them, from 1, while waves and sections count from 0.
constexpr int kHeave = 3;
constexpr int kRoll = 4;
constexpr int kPitch = 5;

// The one seam shared by the three functions below. As a function-local static it is built at the
// first call, so code running during static initialisation can use it whatever the order of the
// source files.
TServiceSeam<TResultsReader>& Seam() {
    static TServiceSeam<TResultsReader> seam;
    return seam;
}
} // namespace

// The reference stays bound to the reader found at this call; a later SetResultsReader does not
// redirect it, so fetch it again rather than keep it.
TResultsReader& ResultsReader() {
    return Seam().Get();
}

void SetResultsReader(TResultsReader* reader) {
    Seam().Install(reader);
}

bool ResultsReaderInstalled() {
    return Seam().IsInstalled();
}

// Both pointers are kept without ownership and used without a null test, so the engine and the
// record must exist for as long as the reader is asked for values. Until SetState is called the
// state says that nothing is calculated.
TEngineResultsReader::TEngineResultsReader(TAnalysisEngine* engine, TEnvironmentData* environment)
    : engine(engine), environment(environment) {}

int TEngineResultsReader::NumWaves(int* n) {
    return engine->GetNumWaves(n);
}

int TEngineResultsReader::NumSections(int* n) {
    return engine->GetNumSections(n);
}

int TEngineResultsReader::EncounterFrequency(int wave, double* omega) {
    return engine->GetEncounterFrequency(wave, omega);
}

int TEngineResultsReader::WaveFrequency(int wave, double* omega) {
    return engine->GetWaveFrequency(wave, omega);
}

int TEngineResultsReader::WaveLength(int wave, double* length) {
    return engine->GetWaveLength(wave, length);
}

int TEngineResultsReader::MotionRao(int dof, int wave, double* amplitude, double* phase) {
    return engine->GetMotionRAO(dof, wave, amplitude, phase);
}

// Probes the waves in order and stops at the first one that settles the question: a roll value
// means 1, a refusal with the roll model's status means 0. A refusal for another reason settles
// nothing, so if wave 0 is refused that way and wave 1 has a value, the answer is 1.
int TEngineResultsReader::RollComputed() {
    int waves = 0;
    if (engine->GetNumWaves(&waves) == 0) {
        return 0;
    }
    // a run without roll refuses every wave's roll with the roll model's status
    for (int i = 0; i < waves; ++i) {
        double value = 0.0;
        if (engine->GetMotionReal(kRoll, i, &value) != 0) {
            return 1;
        }
        // Read straight after the refused call, with no other engine call in between, so that the
        // status belongs to that refusal.
        if (engine->GetEngineStatus() == kNlinRollModelFailed) {
            return 0;
        }
    }
    // Reached with no waves at all, or when every wave was refused for some other reason.
    return 0;
}

int TEngineResultsReader::AddedResistanceRao(int wave, double* value) {
    return engine->GetAddedResistanceRAO(wave, value);
}

// The engine keeps the added mass alone; the diagonal terms add the ship's mass (rho times
// the displaced volume) and its pitch inertia (the mass times the pitch gyradius squared).
int TEngineResultsReader::MassMatrixElement(int a, int b, int wave, double* value) {
    // The output is written only at the end, so a refusal at any step leaves the caller's value as
    // it was. With density 1025, volume 1000 and pitch gyradius 25, the heave diagonal adds
    // 1,025,000 kg and the pitch diagonal 1,025,000 * 625 = 640,625,000 kg m^2.
    double added = 0.0;
    if (engine->GetAddedMass(a, b, wave, &added) == 0) {
        return 0;
    }
    double own = 0.0;
    // The coupling terms (3,5) and (5,3) fail this test and pass on the added mass alone.
    if (a == b && (a == kHeave || a == kPitch)) {
        double density = 0.0;
        double volume = 0.0;
        // A missing density or volume refuses the whole element; added mass alone would look like
        // a valid but far too small total.
        if (engine->GetWaterDensity(&density) == 0 || engine->GetVesselDisplacement(&volume) == 0) {
            return 0;
        }
        own = density * volume;
        if (a == kPitch) {
            double radius = 0.0;
            if (engine->GetGyradius(kPitch, kPitch, &radius) == 0) {
                return 0;
            }
            // At this point the value is still the mass, so multiplying by the squared radius
            // turns it into the inertia.
            own *= radius * radius;
        }
    }
    *value = own + added;
    return 1;
}

int TEngineResultsReader::DampingMatrixElement(int a, int b, int wave, double* value) {
    return engine->GetDamping(a, b, wave, value);
}

int TEngineResultsReader::StiffnessMatrixElement(int a, int b, int wave, double* value) {
    return engine->GetRestoring(a, b, wave, value);
}

int TEngineResultsReader::WaveExcitation(int dof, int wave, double* amplitude, double* phase) {
    return engine->GetExcitingForce(dof, wave, amplitude, phase);
}

// This and the next four section accessors fix the degree of freedom to heave; SectionLoad differs
// in taking its kind from the caller and handing it on unchecked.
int TEngineResultsReader::SectionAddedMass(int section, int wave, double* value) {
    return engine->GetSectionAddedMass(section, kHeave, wave, value);
}

int TEngineResultsReader::SectionDamping(int section, int wave, double* value) {
    return engine->GetSectionDamping(section, kHeave, wave, value);
}

int TEngineResultsReader::SectionStiffness(int section, int wave, double* value) {
    return engine->GetSectionRestoring(section, kHeave, wave, value);
}

int TEngineResultsReader::SectionFroudeKrylov(int section, int wave, double* modulus,
                                              double* phase) {
    return engine->GetSectionFroudeKrylovForce(section, kHeave, wave, modulus, phase);
}

int TEngineResultsReader::SectionDiffraction(int section, int wave, double* modulus,
                                             double* phase) {
    return engine->GetSectionDiffractionForce(section, kHeave, wave, modulus, phase);
}

int TEngineResultsReader::SectionLoad(int section, int kind, int wave, double* modulus,
                                      double* phase) {
    return engine->GetSectionWaveLoad(section, kind, wave, modulus, phase);
}

int TEngineResultsReader::SectionMappingText(int section, std::string* text) {
    return engine->GetMappingCoefficientsText(section, text);
}

int TEngineResultsReader::SectionPosition(int section, double* x) {
    return engine->GetSectionPosition(section, x);
}

// The frequency goes to the record unchanged, so the caller must pass the one the chosen spectrum
// is defined over: waveAtWave takes a wave frequency, waveAtEncounter an encounter frequency.
double TEngineResultsReader::Spectrum(TResultSpectrum spectrum, double omega) {
    const TEnvironmentData& e = *environment;
    switch (spectrum) {
    case TResultSpectrum::waveAtEncounter:
        return e.WaveSpectrumAtEncounterFrequency(omega);
    case TResultSpectrum::waveAtWave:
        return e.WaveSpectrumAtWaveFrequency(omega);
    case TResultSpectrum::heave:
        return e.HeaveSpectrumAt(omega);
    case TResultSpectrum::roll:
        return e.RollSpectrumAt(omega);
    case TResultSpectrum::pitch:
        return e.PitchSpectrumAt(omega);
    case TResultSpectrum::addedResistance:
        return e.AddedResistanceSpectrumAt(omega);
    case TResultSpectrum::absVertical:
        return e.AbsVerticalSpectrumAt(omega);
    case TResultSpectrum::absVerticalVelocity:
        return e.AbsVerticalVelocitySpectrumAt(omega);
    case TResultSpectrum::absVerticalAcceleration:
        return e.AbsVerticalAccelerationSpectrumAt(omega);
    case TResultSpectrum::relVertical:
        return e.RelVerticalSpectrumAt(omega);
    case TResultSpectrum::relVerticalVelocity:
        return e.RelVerticalVelocitySpectrumAt(omega);
    case TResultSpectrum::relVerticalAcceleration:
        return e.RelVerticalAccelerationSpectrumAt(omega);
    case TResultSpectrum::msiBand:
        return e.AccelerationBandRms(omega); // the band of this very frequency
    }
    // Every enumerator returns above, so only a value cast from outside the enumeration gets here.
    // With no default case, compilers can warn when a new enumerator is left out.
    return 0.0;
}

// Works in two steps: the switch translates the spectrum into the record's curve number, then one
// call at the end evaluates that curve. A new spectrum needs a case here as well as in Spectrum.
double TEngineResultsReader::SpectrumInWaveFrequency(TResultSpectrum spectrum, double omega0) {
    int curve = -1;
    switch (spectrum) {
    // Both wave spectra share one curve, because the argument is already a wave frequency and the
    // choice of axis no longer matters.
    case TResultSpectrum::waveAtEncounter:
    case TResultSpectrum::waveAtWave:
        curve = kCurveWaveSpectrum;
        break;
    case TResultSpectrum::heave:
        curve = kCurveHeave;
        break;
    case TResultSpectrum::roll:
        curve = kCurveRoll;
        break;
    case TResultSpectrum::pitch:
        curve = kCurvePitch;
        break;
    case TResultSpectrum::addedResistance:
        curve = kCurveAddedResistance;
        break;
    case TResultSpectrum::absVertical:
        curve = kCurveAbsVertical;
        break;
    case TResultSpectrum::absVerticalVelocity:
        curve = kCurveAbsVerticalVelocity;
        break;
    case TResultSpectrum::absVerticalAcceleration:
        curve = kCurveAbsVerticalAcceleration;
        break;
    case TResultSpectrum::relVertical:
        curve = kCurveRelVertical;
        break;
    case TResultSpectrum::relVerticalVelocity:
        curve = kCurveRelVerticalVelocity;
        break;
    case TResultSpectrum::relVerticalAcceleration:
        curve = kCurveRelVerticalAcceleration;
        break;
    // A band value is an RMS acceleration, not a density, so it has no conversion to another
    // frequency axis.
    case TResultSpectrum::msiBand:
        return 0.0;
    }
    return environment->DensityInWaveFrequency(curve, omega0);
}

// Takes the wave frequency, unlike Spectrum with waveAtEncounter, which takes the encounter
// frequency itself.
double TEngineResultsReader::EncounterWaveSpectrum(double omega0) {
    return environment->EncounterSpectrumAtWaveFrequency(omega0);
}

// SummaryValue turns enumerators into array indices by subtraction, so the enumeration must keep
// the record's order. These checks pin two positions, offsets 4 and 17 from m0Wave; an entry
// inserted or removed between m0Wave and either of them stops the build. The order of the other
// entries has to be kept by hand.
static_assert(int(TSummaryValue::m0Roll) - int(TSummaryValue::m0Wave) == kM0Roll);
static_assert(int(TSummaryValue::m0RelVerticalAcceleration) - int(TSummaryValue::m0Wave) ==
              kM0RelVerticalAcceleration);

// Settings and the two sea moments have their own cases; the remaining enumerators, from m0Wave to
// m0RelVerticalAcceleration, are read by position from the integrated values.
double TEngineResultsReader::SummaryValue(TSummaryValue value) {
    const TEnvironmentData& e = *environment;
    switch (value) {
    case TSummaryValue::modalPeriod:
        return e.spectrum.GetModalPeriod();
    case TSummaryValue::waveHeight:
        return e.spectrum.significantHeight;
    case TSummaryValue::heading:
        return e.heading;
    case TSummaryValue::speed:
        return e.speed;
    // This value and m0Sea stand after the statistics in the enumeration, at offsets 18 and 19,
    // beyond the last position checked above, so they need cases of their own.
    case TSummaryValue::m0WithoutResponse:
        return e.m0WithoutResponse;
    case TSummaryValue::m0Sea:
        return e.spectrum.SpectralMoment(0);
    default:
        break;
    }
    // The statistics follow the environment record's integrated values in order.
    const int index = static_cast<int>(value) - static_cast<int>(TSummaryValue::m0Wave);
    // For example m0Roll is enumerator 8 and m0Wave is 4, which gives index 4. An index outside
    // the array answers 0.0 instead of reading past it.
    return index >= 0 && index < kIntegratedValueCount ? e.integratedValues[index] : 0.0;
}

int TEngineResultsReader::SpectrumType() {
    return environment->spectrum.GetSpectrumType();
}

std::string TEngineResultsReader::SpectrumTypeName() {
    return environment->spectrum.GetSpectrumTypeName();
}

// Answers the volume, not the mass; MassMatrixElement reads the same engine value and multiplies
// it by the water density.
int TEngineResultsReader::Displacement(double* volume) {
    return engine->GetVesselDisplacement(volume);
}

int TEngineResultsReader::Trim(double* angle) {
    return engine->GetVesselTrim(angle);
}

// A method outside the enumeration answers 0 and leaves the name untouched.
int TEngineResultsReader::MethodName(TMethodName method, std::string* name) {
    switch (method) {
    case TMethodName::transom:
        return engine->GetTransomMethodName(name);
    case TMethodName::waveForce:
        return engine->GetWaveForceMethodName(name);
    case TMethodName::addedResistance:
        return engine->GetAddedResistanceMethodName(name);
    }
    return 0;
}

// The degree of freedom is passed twice to pick the diagonal gyradius, as MassMatrixElement does
// for pitch.
int TEngineResultsReader::Gyradius(int dof, double* radius) {
    return engine->GetGyradius(dof, dof, radius);
}

// The caller supplies room for three doubles, filled in the order x, y, z; the same holds for
// RemoteFromCentreOfGravity. Neither reports a refusal, unlike the accessors that answer 0 or 1.
void TEngineResultsReader::RemoteLocation(double* xyz) {
    environment->GetRemoteLocation(0, &xyz[0], &xyz[1], &xyz[2]);
}

void TEngineResultsReader::RemoteFromCentreOfGravity(double* xyz) {
    environment->GetRemoteOffset(&xyz[0], &xyz[1], &xyz[2]);
}
