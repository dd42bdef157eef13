// TAnalysisEngine: Calculate RAOs and the accessors of the per-wave results.
#include "engine/analysis_engine.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/engine_status.h"
#include "engine/motion_drivers.h"
#include "engine/section_coefficients.h"

namespace {

constexpr int kHeave = 3;
constexpr int kRoll = 4;
constexpr int kPitch = 5;

bool IsDof(int a) {
    return a >= 1 && a <= 6;
}

bool AllFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The status an added resistance that is not a number reports: that of its method.
int ResistanceFailure(int version) {
    switch (version) {
    case 1:
        return kEomStfFailed;
    case 2:
        return kEomGbVersion1Failed;
    case 3:
        return kEomGbVersion3Failed;
    default:
        return kEomUnknownResistance;
    }
}

} // namespace

int TAnalysisEngine::CalculateRAOs() {
    CopyInputToWorking();
    const std::size_t n = static_cast<std::size_t>(std::max(hull.sectionCount, 0));
    hull.strips.resize(n);
    hull.coefficients.resize(n);
    hull.loads.resize(n);
    for (std::size_t s = 0; s < n; ++s) {
        ClearStripSection(hull.strips[s]);
        ClearSectionCoefficients(hull.coefficients[s]);
        ClearSectionLoads(hull.loads[s]);
    }
    // Cleared too, so that a wave whose loads are not computed reports zeros.
    for (TWaveResult& result : results) {
        result.sectionWaveLoads.assign(n, TSectionWaveLoads{});
    }
    if (!waveTableValid) {
        status = CalcWaveTable(environment);
        if (status != kWaveOk) {
            return 0;
        }
    }
    status = RunMotionAnalysis(options, ship, hull, environment, results);
    if (status == kNlinRollNotComputed) {
        return 1; // the status tells that roll is missing
    }
    if (status != kNlinOk) {
        return 0;
    }
    return Succeed();
}

int TAnalysisEngine::IsWaveAvailable(int i) const {
    return (IsWave(i) && i < static_cast<int>(results.size()) && results[i].unavailableStatus == 0)
               ? 1
               : 0;
}

const TWaveResult* TAnalysisEngine::ResultForAccessor(int i) {
    if (!IsWave(i) || i >= static_cast<int>(results.size())) {
        Fail(kReadBadWaveIndex);
        return nullptr;
    }
    if (results[i].unavailableStatus != 0) {
        Fail(results[i].unavailableStatus);
        return nullptr;
    }
    return &results[i];
}

template <typename T>
const T* TAnalysisEngine::SectionForAccessor(std::vector<T> TWaveResult::*array, int s, int i) {
    const TWaveResult* result = ResultForAccessor(i);
    if (result == nullptr) {
        return nullptr;
    }
    const std::vector<T>& records = result->*array;
    if (s < 0 || s >= hull.sectionCount || s >= static_cast<int>(records.size())) {
        Fail(kReadBadSectionIndex);
        return nullptr;
    }
    return &records[s];
}

int TAnalysisEngine::GetAddedResistance(int i, double* resistance) {
    const TWaveResult* result = ResultForAccessor(i);
    if (result == nullptr) {
        return 0;
    }
    const double value = result->addedResistance;
    if (!std::isfinite(value)) {
        return Fail(ResistanceFailure(options.addedResistanceVersion));
    }
    *resistance = value; // signed: a wave overtaking the ship pushes it on
    return Answered();
}

int TAnalysisEngine::GetAddedResistanceRAO(int i, double* rao) {
    double resistance = 0.0;
    if (!GetAddedResistance(i, &resistance)) {
        return 0;
    }
    const double amplitude = environment.waves[i].amplitude;
    const double value = resistance / amplitude / amplitude;
    if (!std::isfinite(value)) {
        return Fail(kTypeZeroWave);
    }
    *rao = value;
    return Answered();
}

int TAnalysisEngine::MatrixValue(const TDofMatrix TWaveResult::*matrix, int a, int b, int i,
                                 double* value) {
    const TWaveResult* result = ResultForAccessor(i);
    if (result == nullptr) {
        return 0;
    }
    if (!IsDof(a) || !IsDof(b)) {
        return Fail(kReadUnknownDof);
    }
    const double entry = (result->*matrix)[a][b];
    if (!std::isfinite(entry)) {
        return Fail(kTypeZeroWave);
    }
    *value = entry;
    return Answered();
}

int TAnalysisEngine::GetAddedMass(int a, int b, int i, double* value) {
    return MatrixValue(&TWaveResult::addedMass, a, b, i, value);
}

int TAnalysisEngine::GetDamping(int a, int b, int i, double* value) {
    return MatrixValue(&TWaveResult::damping, a, b, i, value);
}

int TAnalysisEngine::GetRestoring(int a, int b, int i, double* value) {
    return MatrixValue(&TWaveResult::restoring, a, b, i, value);
}

int TAnalysisEngine::GetExcitingForce(int a, int i, double* amplitude, double* phase) {
    const TWaveResult* result = ResultForAccessor(i);
    if (result == nullptr) {
        return 0;
    }
    if (!IsDof(a)) {
        return Fail(kReadUnknownDof);
    }
    const double perUnit = result->excitingForces[a].re / environment.waves[i].amplitude;
    const double argument = result->excitingForces[a].im;
    if (!AllFinite({perUnit, argument})) {
        return Fail(kTypeZeroWave);
    }
    *amplitude = perUnit;
    *phase = argument;
    return Answered();
}

int TAnalysisEngine::MotionComponent(int a, int i, bool imaginary, double* value) {
    const TWaveResult* result = ResultForAccessor(i);
    if (result == nullptr) {
        return 0;
    }
    if (a != kHeave && a != kRoll && a != kPitch) {
        *value = 0.0;
        return Fail(kReadUnknownDof);
    }
    if (a == kRoll && result->rollStatus != 0) {
        return Fail(result->rollStatus);
    }
    const Complex motion = result->motions[a - 1];
    const double part = imaginary ? std::sin(motion.im) : std::cos(motion.im);
    const double perUnit = motion.re * part / environment.waves[i].amplitude;
    if (!std::isfinite(perUnit)) {
        return Fail(kTypeZeroWave);
    }
    *value = perUnit;
    return Answered();
}

int TAnalysisEngine::GetMotionReal(int a, int i, double* value) {
    return MotionComponent(a, i, false, value);
}

int TAnalysisEngine::GetMotionImaginary(int a, int i, double* value) {
    return MotionComponent(a, i, true, value);
}

int TAnalysisEngine::GetMotionRAO(int a, int i, double* amplitude, double* phase) {
    double re = 0.0, im = 0.0;
    const int realOk = GetMotionReal(a, i, &re);
    if (!realOk && status != kReadUnknownDof) {
        return 0; // bad wave, or a wave without results
    }
    GetMotionImaginary(a, i, &im);
    const double argument = std::atan2(im, re);
    const double modulus = std::sqrt(re * re + im * im);
    const TWaveRecord& wave = environment.waves[i];
    double value = 0.0;
    switch (a) {
    case kHeave:
        value = modulus;
        break;
    case kRoll:
        value = modulus * wave.amplitude;
        break;
    case kPitch:
        value = modulus / wave.slope * wave.amplitude;
        break;
    default:
        *phase = argument;
        return Fail(kReadUnknownDof);
    }
    if (!std::isfinite(value)) {
        return Fail(kTypeZeroWave); // a wave without slope
    }
    *phase = argument;
    *amplitude = value;
    return Answered();
}

int TAnalysisEngine::GetSectionWaveLoad(int s, int kind, int i, double* modulus, double* phase) {
    const TSectionWaveLoads* loads = SectionForAccessor(&TWaveResult::sectionWaveLoads, s, i);
    if (loads == nullptr) {
        return 0;
    }
    if (kind != 3 && kind != 5) {
        *modulus = 0.0;
        *phase = 0.0;
        return Fail(kReadUnknownDof);
    }
    const Complex stored = loads->values[kind];
    const Complex polar = ComplexToPolar(ComplexFromPolar(stored.re, stored.im));
    if (!AllFinite({polar.re, polar.im})) {
        return Fail(kTypeZeroWave);
    }
    *modulus = polar.re;
    *phase = polar.im;
    return Answered();
}

int TAnalysisEngine::SectionForceValue(int s, int kind, int i, int complex, double* modulus,
                                       double* argument) {
    const TSectionCoefficients* coefficients =
        SectionForAccessor(&TWaveResult::sectionCoefficients, s, i);
    if (coefficients == nullptr) {
        return 0;
    }
    if (kind != 3) {
        *modulus = 0.0;
        *argument = 0.0;
        return Fail(kReadUnknownDof);
    }
    const Complex force = coefficients->complexes[complex];
    const double perUnit = ComplexModulus(force.re, force.im) / environment.waves[i].amplitude;
    const double angle = ComplexArgument(force.re, force.im);
    if (!AllFinite({perUnit, angle})) {
        return Fail(kTypeZeroWave);
    }
    *modulus = perUnit;
    *argument = angle;
    return Answered();
}

int TAnalysisEngine::GetSectionFroudeKrylovForce(int s, int kind, int i, double* modulus,
                                                 double* argument) {
    return SectionForceValue(s, kind, i, kCoefFroudeKrylov, modulus, argument);
}

int TAnalysisEngine::GetSectionDiffractionForce(int s, int kind, int i, double* modulus,
                                                double* argument) {
    return SectionForceValue(s, kind, i, kCoefDiffraction, modulus, argument);
}

int TAnalysisEngine::SectionCoefficientValue(int s, int kind, int i, int real, double* value) {
    const TSectionCoefficients* coefficients =
        SectionForAccessor(&TWaveResult::sectionCoefficients, s, i);
    if (coefficients == nullptr) {
        return 0;
    }
    *value = 0.0;
    if (kind != 3) {
        return Fail(kReadUnknownDof);
    }
    const double stored = coefficients->reals[real];
    if (!std::isfinite(stored)) {
        return Fail(kTypeZeroWave);
    }
    *value = stored;
    return Answered();
}

int TAnalysisEngine::GetSectionAddedMass(int s, int kind, int i, double* value) {
    return SectionCoefficientValue(s, kind, i, kCoefHeaveAddedMass, value);
}

int TAnalysisEngine::GetSectionDamping(int s, int kind, int i, double* value) {
    return SectionCoefficientValue(s, kind, i, kCoefHeaveDamping, value);
}

int TAnalysisEngine::GetSectionRestoring(int s, int kind, int i, double* value) {
    return SectionCoefficientValue(s, kind, i, kCoefRestoring, value);
}
