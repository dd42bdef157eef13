// The input operations of TAnalysisEngine: validated setters and read-back of the wave
// environment, the hull, the ship parameters and the options.
#include "engine/analysis_engine.h"

#include <cmath>

#include "engine/complex.h"
#include "engine/engine_status.h"
#include "engine/engine_texts.h"

namespace {

constexpr int kMaxSections = 250;
constexpr double kMaxTrim = 0.1745329252; // rad, 10 degrees

// Item numbers of the option names in string list 351.
constexpr int kNameNoTransom = 2;
constexpr int kNameTransom = 3;
constexpr int kNameWaveForce1 = 4;  // versions 1..3 at 4..6
constexpr int kNameResistance1 = 7; // versions 1..3 at 7..9
constexpr int kNameNonLinear1 = 10; // types 1..3 at 10..12
constexpr int kNameLevelWaterline = 13;
constexpr int kNameUnbalancedKelvin = 14;
constexpr int kNameBalancedKelvin = 15;
constexpr int kNameNoLoads = 16;
constexpr int kNameLoads = 17;

// True when name is the (non-empty) text of the item.
bool IsName(const std::string& name, int item) {
    return !name.empty() && name == EngineListText(kEngineStatusList, item);
}

// Lengths and ratios without a range of their own: up to 1e6 in size, so that the values
// computed from them (differences, squares, moments) stay finite.
constexpr double kMaxUnrangedMagnitude = 1e6;

bool UsableUnranged(double value) {
    return std::isfinite(value) && std::fabs(value) <= kMaxUnrangedMagnitude;
}

// A value truncated toward zero within low..high; NaN and infinities never are.
bool TruncatedInRange(double value, double low, double high) {
    return std::isfinite(value) && InRangeReal(std::trunc(value), low, high) != 0;
}

// 0 when the offset point is acceptable, else its failure status (191 y, 192 z).
int OffsetPointFailure(double y, double z) {
    if (!TruncatedInRange(y, 0.0, 100.0)) {
        return kReadOffsetY;
    }
    if (!TruncatedInRange(z, -50.0, 50.0)) {
        return kReadOffsetZ;
    }
    return 0;
}

} // namespace

int TAnalysisEngine::Succeed() {
    status = kEngineOk;
    return 1;
}

int TAnalysisEngine::Fail(int failure) {
    status = failure;
    return 0;
}

bool TAnalysisEngine::IsWave(int i) const {
    return i >= 0 && i < environment.numWaves && i < static_cast<int>(environment.waves.size());
}

bool TAnalysisEngine::IsInputSection(int i) const {
    return i >= 0 && i < inputHull.sectionCount && i < static_cast<int>(inputHull.sections.size());
}

// Wave environment ------------------------------------------------------------------------

int TAnalysisEngine::SetWaterDensity(double density) {
    if (!InRangeReal(density, 1.0, 1035.0)) {
        return Fail(kReadDensity);
    }
    environment.density = density;
    waveTableValid = 0;
    return Succeed();
}

int TAnalysisEngine::SetWaterDepth(double depth) {
    if (!InRangeReal(depth, 0.0001, 10000000000.0)) {
        return Fail(kReadDepth);
    }
    environment.depth = depth;
    waveTableValid = 0;
    return Succeed();
}

int TAnalysisEngine::SetWaveHeading(double heading) {
    if (!InRangeReal(heading, 0.0, kEngineTwoPi)) {
        return Fail(kReadHeading);
    }
    environment.heading = heading;
    waveTableValid = 0;
    return Succeed();
}

int TAnalysisEngine::SetShipSpeed(double speed) {
    if (!InRangeReal(speed, 0.0, 50.0)) {
        return Fail(kReadSpeed);
    }
    environment.speed = speed;
    waveTableValid = 0;
    return Succeed();
}

int TAnalysisEngine::SetNumWaves(int n) {
    if (!InRangeInt(n, 1, 100)) {
        return Fail(kReadNumWaves);
    }
    environment.numWaves = n;
    environment.waves.resize(static_cast<std::size_t>(n));
    results.resize(static_cast<std::size_t>(n));
    for (TWaveRecord& wave : environment.waves) {
        ClearWaveRecord(wave);
    }
    waveTableValid = 0;
    return 1;
}

int TAnalysisEngine::SetWaveFrequency(int i, double omega) {
    if (!IsWave(i)) {
        return Fail(kReadBadWaveIndex);
    }
    if (!InRangeReal(omega, 0.02, 30.0)) {
        return Fail(kReadFrequency);
    }
    environment.waves[i].circularFrequency = omega;
    waveTableValid = 0;
    return Succeed();
}

int TAnalysisEngine::SetWaveAmplitude(int i, double amplitude) {
    if (!IsWave(i)) {
        return Fail(kReadBadWaveIndex);
    }
    if (!InRangeReal(amplitude, 0.0001, 10.0)) {
        return Fail(kReadAmplitude);
    }
    environment.waves[i].amplitude = amplitude;
    waveTableValid = 0;
    return Succeed();
}

int TAnalysisEngine::GetWaterDensity(double* density) {
    *density = environment.density;
    return Answered();
}

int TAnalysisEngine::GetWaterDepth(double* depth) {
    *depth = environment.depth;
    return Answered();
}

int TAnalysisEngine::GetWaveHeading(double* heading) {
    *heading = environment.heading;
    return Answered();
}

int TAnalysisEngine::GetShipSpeed(double* speed) {
    *speed = environment.speed;
    return Answered();
}

int TAnalysisEngine::GetNumWaves(int* n) {
    *n = environment.numWaves;
    return Answered();
}

// Hull ------------------------------------------------------------------------------------

int TAnalysisEngine::AddSection() {
    const int count = inputHull.sectionCount + 1;
    if (!InRangeInt(count, 1, kMaxSections)) {
        return Fail(kReadNumSections);
    }
    const std::size_t size = static_cast<std::size_t>(count);
    inputHull.sections.resize(size);
    ClearHydroSection(inputHull.sections.back());
    inputHull.maps.resize(size);
    ClearSectionMap(inputHull.maps.back());
    inputOptions.waterlineOffsets.resize(size);
    inputOptions.waterlineOffsets.back() = 0.0;
    inputHull.sectionCount = count;
    inputOptions.perSectionCount = count;
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::SetNumSections(int n, int check) {
    if (!InRangeInt(n, check != 0 ? 2 : 0, kMaxSections)) {
        return Fail(kReadNumSections);
    }
    const std::size_t size = static_cast<std::size_t>(n);
    inputHull.sectionCount = n;
    inputOptions.perSectionCount = n;
    inputHull.sections.resize(size);
    inputHull.maps.resize(size);
    inputOptions.waterlineOffsets.assign(size, 0.0);
    for (THydroSection& section : inputHull.sections) {
        ClearHydroSection(section);
    }
    for (TSectionMap& map : inputHull.maps) {
        ClearSectionMap(map);
    }
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::SetSectionMappingTerms(int i, int terms) {
    if (terms < 3) {
        terms = 3;
    }
    if (!IsInputSection(i)) {
        return Fail(kReadBadSectionIndex);
    }
    if (!InRangeInt(terms, 3, 124)) {
        return Fail(kReadMappingTerms);
    }
    inputHull.maps[i].numTerms = terms;
    return Succeed();
}

int TAnalysisEngine::SetMappingTerms(int terms) {
    if (terms < 3) {
        terms = 3;
    }
    if (!InRangeInt(terms, 3, 124)) {
        return Fail(kReadMappingTerms);
    }
    inputOptions.mappingTerms = terms;
    return Succeed();
}

int TAnalysisEngine::SetTrimAngle(double angle) {
    if (!InRangeReal(angle, -kMaxTrim, kMaxTrim)) {
        return Fail(kReadTrim);
    }
    inputShip.trimAngle = angle;
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::SetWaterlineDatum(double datum) {
    if (!InRangeReal(datum, -50.0, 50.0)) {
        return Fail(kReadWaterlineDatum);
    }
    inputHull.waterlineDatum = datum;
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::SetFirstSectionPosition(double x) {
    if (!UsableUnranged(x)) {
        return Fail(kReadNotFinite);
    }
    inputHull.firstSectionPosition = x;
    return 1;
}

int TAnalysisEngine::SetSectionSpacing(double dx) {
    if (!InRangeReal(dx, 0.0001, 100.0)) {
        return Fail(kReadSpacing);
    }
    inputHull.spacing = dx;
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::SetNumOffsets(int i, int m, int check) {
    if (!IsInputSection(i)) {
        return Fail(kReadBadSectionIndex);
    }
    if (check != 0 ? !InRangeInt(m, 2, 100) : m < 0) {
        return Fail(kReadNumOffsets);
    }
    THydroSection& section = inputHull.sections[i];
    section.pointCount = m;
    section.offsets.resize(static_cast<std::size_t>(m));
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::AddOffset(int i, double y, double z) {
    int m = 0;
    if (!GetNumOffsets(i, &m)) {
        return 0;
    }
    // Checked before the point is appended, so that a refused point adds nothing.
    if (const int failure = OffsetPointFailure(y, z)) {
        return Fail(failure);
    }
    return SetNumOffsets(i, m + 1, 0) && SetOffset(i, m, y, z);
}

int TAnalysisEngine::SetOffset(int i, int j, double y, double z) {
    if (!IsInputSection(i)) {
        return Fail(kReadBadSectionIndex);
    }
    THydroSection& section = inputHull.sections[i];
    if (j < 0 || j >= section.pointCount || j >= static_cast<int>(section.offsets.size())) {
        return Fail(kReadBadOffsetIndex);
    }
    if (const int failure = OffsetPointFailure(y, z)) {
        return Fail(failure);
    }
    section.offsets[j] = TOffsetPoint{y, z};
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::SetSectionMass(int i, double mass) {
    if (!IsInputSection(i)) {
        return Fail(kReadBadSectionIndex);
    }
    if (!InRangeReal(mass, 0.0, 10000000.0)) {
        return Fail(kReadSectionMass);
    }
    inputHull.sections[i].massPerLength = mass;
    return Succeed();
}

int TAnalysisEngine::SetWaterlineOffset(int i, double offset) {
    if (!IsInputSection(i) || i >= static_cast<int>(inputOptions.waterlineOffsets.size())) {
        return Fail(kReadBadSectionIndex);
    }
    if (!InRangeReal(offset, -10.0, 10.0)) {
        return Fail(kReadWaterlineOffset);
    }
    inputOptions.waterlineOffsets[i] = offset;
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::GetNumSections(int* n) {
    *n = inputHull.sectionCount;
    return Answered();
}

int TAnalysisEngine::GetNumOffsets(int i, int* m) {
    if (!IsInputSection(i)) {
        return Fail(kReadBadSectionIndex);
    }
    *m = inputHull.sections[i].pointCount;
    return Answered();
}

int TAnalysisEngine::GetMappingTerms(int* terms) {
    *terms = inputOptions.mappingTerms;
    return Answered();
}

int TAnalysisEngine::GetWaterlineDatum(double* datum) {
    *datum = inputHull.waterlineDatum;
    return Answered();
}

int TAnalysisEngine::GetSectionSpacing(double* dx) {
    *dx = inputHull.spacing;
    return Answered();
}

// Ship parameters -------------------------------------------------------------------------

int TAnalysisEngine::SetGyradius(int a, int b, double radius) {
    double* field = GyradiusOf(inputShip, a, b);
    if (field == nullptr) {
        return Fail(kReadUnknownDof);
    }
    if (!UsableUnranged(radius)) {
        return Fail(kReadNotFinite);
    }
    *field = radius;
    return Succeed();
}

int TAnalysisEngine::SetDisplacedVolume(double volume) {
    if (!InRangeReal(volume, -1.0, 10000000.0)) {
        return Fail(kReadVolume);
    }
    inputShip.displacedVolume = volume;
    hydrostaticsReady = 0;
    return Succeed();
}

int TAnalysisEngine::SetVolumeFromHull(int flag) {
    inputShip.volumeFromHull = flag;
    return 1;
}

int TAnalysisEngine::SetShipCentreOfGravity(double x, double y, double z) {
    if (!UsableUnranged(x) || !UsableUnranged(y) || !UsableUnranged(z)) {
        return Fail(kReadNotFinite);
    }
    inputShip.lcbUsed = x;
    inputShip.lcbRequired = x;
    inputShip.transverseG = y;
    inputShip.depthG = z;
    return Succeed();
}

int TAnalysisEngine::SetHydrostaticsFlags(int a, int b, int c) {
    inputShip.lcbLcfFromHull = a;
    inputShip.furtherFlag1 = c;
    inputShip.furtherFlag2 = b;
    return Succeed();
}

int TAnalysisEngine::SetRollDampingRatio(double ratio) {
    if (!UsableUnranged(ratio)) {
        return Fail(kReadNotFinite);
    }
    inputShip.rollDampingRatio = ratio;
    return Succeed();
}

int TAnalysisEngine::GetRollDampingRatio(double* ratio) {
    *ratio = inputShip.rollDampingRatio;
    return Answered();
}

int TAnalysisEngine::GetVesselTrim(double* angle) {
    *angle = inputShip.trimAngle;
    return Answered();
}

int TAnalysisEngine::GetInputGyradius(int a, int b, double* radius) {
    const double* field = GyradiusOf(inputShip, a, b);
    if (field == nullptr) {
        return Fail(kReadUnknownDof);
    }
    *radius = *field;
    return Answered();
}

// Options as choice codes -----------------------------------------------------------------

int TAnalysisEngine::SetTransomChoice(int code) {
    inputOptions.transomTerms = code != 0 ? 6 : 7;
    return Succeed();
}

int TAnalysisEngine::SetAddedResistanceChoice(int code) {
    inputOptions.addedResistanceVersion = code == 0 ? 1 : code == 1 ? 2 : 3;
    return Succeed();
}

int TAnalysisEngine::SetNonLinearChoice(int code) {
    inputOptions.nonLinearType = code == 1 ? 2 : code == 2 ? 3 : 1;
    return Succeed();
}

int TAnalysisEngine::SetWaveForceChoice(int code) {
    inputOptions.waveForceVersion = code == 1 ? 2 : code == 2 ? 3 : 1;
    return Succeed();
}

int TAnalysisEngine::SetKelvinChoice(int code) {
    inputOptions.unbalancedKelvin = code == 1 ? 1 : 0;
    inputOptions.balancedKelvin = code == 2 ? 1 : 0;
    return Succeed();
}

int TAnalysisEngine::SetLoadsChoice(int code) {
    inputOptions.loadsFlag = code == 0 ? 1 : 0;
    return Succeed();
}

int TAnalysisEngine::GetTransomChoice(int* code) {
    switch (inputOptions.transomTerms) {
    case 7:
        *code = 0;
        break;
    case 6:
        *code = 1;
        break;
    default:
        return Fail(kOptionUnknown);
    }
    return Answered();
}

int TAnalysisEngine::GetAddedResistanceChoice(int* code) {
    const int version = inputOptions.addedResistanceVersion;
    if (!InRangeInt(version, 1, 3)) {
        return Fail(kOptionUnknown);
    }
    *code = version - 1;
    return Answered();
}

int TAnalysisEngine::GetNonLinearChoice(int* code) {
    const int type = inputOptions.nonLinearType;
    if (!InRangeInt(type, 1, 3)) {
        return Fail(kOptionUnknown);
    }
    *code = type - 1;
    return Answered();
}

int TAnalysisEngine::GetWaveForceChoice(int* code) {
    const int version = inputOptions.waveForceVersion;
    if (!InRangeInt(version, 1, 3)) {
        return Fail(kOptionUnknownWaveForce);
    }
    *code = version - 1;
    return Answered();
}

int TAnalysisEngine::GetLoadsChoice(int* code) {
    switch (inputOptions.loadsFlag) {
    case 1:
        *code = 0;
        break;
    case 0:
        *code = 1;
        break;
    default:
        return Fail(kOptionUnknown);
    }
    return Answered();
}

int TAnalysisEngine::GetKelvinChoice(int* code) {
    int choice = 0;
    if (inputOptions.unbalancedKelvin == 1) {
        choice = 1;
    }
    if (inputOptions.balancedKelvin == 1) {
        choice = 2;
    }
    *code = choice;
    return Answered();
}

int TAnalysisEngine::GetWavePositions(int* n) {
    *n = inputOptions.wavePositions;
    return Answered();
}

// Options as display names ----------------------------------------------------------------

int TAnalysisEngine::SetTransomByName(const std::string& name) {
    inputOptions.transomTerms = IsName(name, kNameTransom) ? 7 : 6;
    return Succeed();
}

int TAnalysisEngine::SetAddedResistanceByName(const std::string& name) {
    inputOptions.addedResistanceVersion = IsName(name, kNameResistance1)       ? 1
                                          : IsName(name, kNameResistance1 + 1) ? 2
                                                                               : 3;
    return Succeed();
}

int TAnalysisEngine::SetNonLinearByName(const std::string& name) {
    inputOptions.nonLinearType = IsName(name, kNameNonLinear1 + 1)   ? 2
                                 : IsName(name, kNameNonLinear1 + 2) ? 3
                                                                     : 1;
    return Succeed();
}

int TAnalysisEngine::SetWaveForceByName(const std::string& name) {
    inputOptions.waveForceVersion = IsName(name, kNameWaveForce1 + 2)   ? 3
                                    : IsName(name, kNameWaveForce1 + 1) ? 2
                                                                        : 1;
    return Succeed();
}

int TAnalysisEngine::SetKelvinByName(const std::string& name) {
    const bool unbalanced = IsName(name, kNameUnbalancedKelvin);
    const bool balanced = !unbalanced && IsName(name, kNameBalancedKelvin);
    inputOptions.unbalancedKelvin = unbalanced ? 1 : 0;
    inputOptions.balancedKelvin = balanced ? 1 : 0;
    return Succeed();
}

int TAnalysisEngine::SetLoadsByName(const std::string& name) {
    inputOptions.loadsFlag = IsName(name, kNameLoads) ? 1 : 0;
    return Succeed();
}

int TAnalysisEngine::GetTransomMethodName(std::string* name) {
    switch (inputOptions.transomTerms) {
    case 6:
        *name = EngineListText(kEngineStatusList, kNameNoTransom);
        break;
    case 7:
        *name = EngineListText(kEngineStatusList, kNameTransom);
        break;
    default:
        return Fail(kOptionUnknown);
    }
    return Answered();
}

int TAnalysisEngine::GetWaveForceMethodName(std::string* name) {
    const int version = inputOptions.waveForceVersion;
    if (!InRangeInt(version, 1, 3)) {
        return Fail(kOptionUnknownWaveForce);
    }
    *name = EngineListText(kEngineStatusList, kNameWaveForce1 + version - 1);
    return Answered();
}

int TAnalysisEngine::GetAddedResistanceMethodName(std::string* name) {
    const int version = inputOptions.addedResistanceVersion;
    if (!InRangeInt(version, 1, 3)) {
        return Fail(kOptionUnknown);
    }
    *name = EngineListText(kEngineStatusList, kNameResistance1 + version - 1);
    return Answered();
}

int TAnalysisEngine::GetNonLinearMethodName(std::string* name) {
    const int type = inputOptions.nonLinearType;
    if (!InRangeInt(type, 1, 3)) {
        return Fail(kOptionUnknown);
    }
    *name = EngineListText(kEngineStatusList, kNameNonLinear1 + type - 1);
    return Answered();
}

int TAnalysisEngine::GetWaterlineMethodName(std::string* name) {
    int choice = 0;
    GetKelvinChoice(&choice);
    *name = EngineListText(kEngineStatusList, kNameLevelWaterline + choice);
    return Answered();
}

int TAnalysisEngine::GetLoadsMethodName(std::string* name) {
    switch (inputOptions.loadsFlag) {
    case 0:
        *name = EngineListText(kEngineStatusList, kNameNoLoads);
        break;
    case 1:
        *name = EngineListText(kEngineStatusList, kNameLoads);
        break;
    default:
        return Fail(kOptionUnknown);
    }
    return Answered();
}
