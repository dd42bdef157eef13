// TAnalysisEngine: creation, copying the inputs, the commands and the result accessors.
#include "engine/analysis_engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/conformal_mapping.h"
#include "engine/engine_progress.h"
#include "engine/engine_status.h"
#include "engine/engine_texts.h"
#include "engine/hydrostatics.h"

namespace {
constexpr int kMappingProgressItem = 5; // "Calculating conformal mappings..."
} // namespace

TAnalysisEngine::TAnalysisEngine() {
    InitWaveEnvironment(environment);
    InitUserOptions(options);
    InitHullRecord(hull);
    InitShipParameters(ship);
    InitUserOptions(inputOptions);
    InitHullRecord(inputHull);
    InitShipParameters(inputShip);
}

void TAnalysisEngine::CopyInputToWorking() {
    ship = inputShip;
    CopyUserOptions(options, inputOptions);
    CopyHullRecord(hull, inputHull);
}

void TAnalysisEngine::GetEngineStatusText(std::string* text) const {
    *text = EngineListText(kEngineStatusList, status);
}

bool TAnalysisEngine::IsWorkingSection(int i) const {
    return i >= 0 && i < hull.sectionCount && i < static_cast<int>(hull.sections.size()) &&
           i < static_cast<int>(hull.maps.size());
}

// Commands --------------------------------------------------------------------------------

int TAnalysisEngine::EnsureWaveTable() {
    if (waveTableValid) {
        return 1;
    }
    status = CalcWaveTable(environment);
    if (status != kWaveOk) {
        return 0;
    }
    waveTableValid = 1;
    return 1;
}

int TAnalysisEngine::CalculateMappedSections() {
    hydrostaticsReady = 0;
    const int n = inputHull.sectionCount;
    const std::string title = EngineListText(kEngineProgressList, kMappingProgressItem);
    TEngineProgress& progress = GetEngineProgress();
    progress.Start(title, title, n);
    int allMapped = 1;
    for (int i = 0; i < n; ++i) {
        if (!MapOneSection(i)) {
            allMapped = 0;
        }
        progress.Advance(1);
    }
    progress.End();
    return allMapped;
}

int TAnalysisEngine::MapOneSection(int i) {
    if (!IsInputSection(i)) {
        return Fail(kReadBadSectionIndex);
    }
    if (!hydrostaticsReady) {
        CopyInputToWorking();
        if (CalcUprightHydrostatics(options, ship, hull) != kHydroOk) {
            return Fail(kNlinHydrostaticsFailed);
        }
        hydrostaticsReady = 1;
    }
    if (!IsWorkingSection(i)) {
        return Fail(kReadBadSectionIndex);
    }
    TSectionMap& map = hull.maps[i];
    map.coefficients.resize(static_cast<std::size_t>(std::max(map.numTerms, 0)), 0.0);
    const THydroSection& section = hull.sections[i];
    if (!IsSectionWet(i) ||
        !SectionExceeds(section, LargestSectionScale(hull), kMappedSectionFraction)) {
        return Fail(kSectionNotMapped);
    }
    if (map.numTerms > 3) {
        return Fail(kConfMultiParameter);
    }
    if (LewisMapSection(map, section.area, section.halfBreadth, section.draft) != kConfOk) {
        return Fail(kConfSqrtNegative);
    }
    return Succeed();
}

int TAnalysisEngine::IsSectionWet(int i) const {
    return (hull.firstWetSection <= i && i <= hull.lastWetSection) ? 1 : 0;
}

int TAnalysisEngine::IsSectionMapped(int i) const {
    if (!IsWorkingSection(i) || !IsSectionWet(i)) {
        return 0;
    }
    const std::vector<double>& coefficients = hull.maps[i].coefficients;
    const bool sized =
        SectionExceeds(hull.sections[i], LargestSectionScale(hull), kMappedSectionFraction);
    return sized && !coefficients.empty() && coefficients[0] > 0.0 && std::isfinite(coefficients[0])
               ? 1
               : 0;
}

// Wave-table accessors --------------------------------------------------------------------

int TAnalysisEngine::WaveValue(int i, double (*value)(const TWaveRecord&), double* out) {
    if (!IsWave(i)) {
        return Fail(kReadBadWaveIndex);
    }
    const double v = value(environment.waves[i]);
    if (!std::isfinite(v)) {
        return Fail(kTypeZeroWave);
    }
    *out = v;
    return Answered();
}

int TAnalysisEngine::GetWaveFrequency(int i, double* omega) {
    return WaveValue(
        i, [](const TWaveRecord& w) { return w.circularFrequency; }, omega);
}

int TAnalysisEngine::GetWavePeriod(int i, double* period) {
    return WaveValue(
        i, [](const TWaveRecord& w) { return kEngineTwoPi / w.circularFrequency; }, period);
}

int TAnalysisEngine::GetEncounterFrequency(int i, double* omegaE) {
    return WaveValue(
        i, [](const TWaveRecord& w) { return w.circularEncounterFrequency; }, omegaE);
}

int TAnalysisEngine::GetWaveLength(int i, double* length) {
    return WaveValue(
        i, [](const TWaveRecord& w) { return w.waveLength; }, length);
}

int TAnalysisEngine::GetWaveSlope(int i, double* slope) {
    return WaveValue(
        i, [](const TWaveRecord& w) { return w.waveNumber * w.amplitude; }, slope);
}

int TAnalysisEngine::GetWaveAmplitude(int i, double* amplitude) {
    return WaveValue(
        i, [](const TWaveRecord& w) { return w.amplitude; }, amplitude);
}

int TAnalysisEngine::GetWaveNumber(int i, double* k) {
    return WaveValue(
        i, [](const TWaveRecord& w) { return w.waveNumber; }, k);
}

// Mapping and hydrostatic accessors -------------------------------------------------------

int TAnalysisEngine::GetMappingCoefficientsText(int s, std::string* text) {
    if (!IsWorkingSection(s)) {
        return Fail(kReadBadSectionIndex);
    }
    std::string joined;
    const std::vector<double>& coefficients = hull.maps[s].coefficients;
    for (std::size_t j = 0; j < coefficients.size(); ++j) {
        char part[64];
        std::snprintf(part, sizeof part, "a%1d: %8.4f; ", static_cast<int>(j), coefficients[j]);
        joined += part;
    }
    *text = joined;
    return 1;
}

int TAnalysisEngine::GetOffset(int s, int j, double* y, double* z) {
    if (!IsWorkingSection(s)) {
        return Fail(kReadBadSectionIndex);
    }
    const THydroSection& section = hull.sections[s];
    if (j < 0 || j >= section.pointCount || j >= static_cast<int>(section.offsets.size())) {
        return Fail(kReadBadOffsetIndex);
    }
    *y = section.offsets[j].y;
    *z = section.offsets[j].z;
    return Answered();
}

int TAnalysisEngine::MappedPointAt(int s, int j, double* y, double* z) {
    if (!IsWorkingSection(s)) {
        return Fail(kReadBadSectionIndex);
    }
    const int m = hull.sections[s].pointCount;
    if (j < 0 || j >= m) {
        return Fail(kReadBadOffsetIndex);
    }
    // A one-point section has only its keel end.
    const double x = m > 1 ? static_cast<double>(j) / (m - 1) : 0.0;
    const TSectionMap& map = hull.maps[s];
    const double theta = map.bothSides ? x * kEnginePi - kEngineHalfPi : x * kEngineHalfPi;
    const int mapped = MappedPoint(map, theta, y, z);
    return mapped == kConfOk ? Answered() : Fail(mapped);
}

int TAnalysisEngine::GetMappedPoint(int s, int j, double* y, double* z) {
    return MappedPointAt(s, j, y, z);
}

int TAnalysisEngine::GetMappedPointAbsolute(int s, int j, double* y, double* z) {
    double depth = 0.0;
    if (!MappedPointAt(s, j, y, &depth)) {
        return 0;
    }
    *z = depth + hull.waterlineDatum;
    return 1;
}

int TAnalysisEngine::GetSectionPosition(int s, double* x) {
    if (!IsInputSection(s)) {
        return Fail(kReadBadSectionIndex);
    }
    const double position = inputHull.firstSectionPosition - s * inputHull.spacing;
    if (!std::isfinite(position)) {
        return Fail(kReadNotFinite);
    }
    *x = position;
    return 1;
}

int TAnalysisEngine::GetGyradius(int a, int b, double* radius) {
    const double* field = GyradiusOf(ship, a, b);
    if (field == nullptr) {
        return Fail(kReadUnknownDof);
    }
    *radius = *field;
    return Answered();
}

int TAnalysisEngine::GetVesselDisplacement(double* volume) {
    *volume = ship.displacedVolume;
    return Answered();
}

int TAnalysisEngine::GetCentreOfGravity(double* x, double* y, double* z) {
    *x = ship.lcbUsed;
    *y = ship.transverseG;
    *z = ship.depthG;
    return Answered();
}

int TAnalysisEngine::PointAnswer(double px, double py, double pz, double* x, double* y, double* z) {
    if (!std::isfinite(px) || !std::isfinite(py) || !std::isfinite(pz)) {
        return Fail(kReadNotFinite);
    }
    *x = px;
    *y = py;
    *z = pz;
    return Answered();
}

int TAnalysisEngine::GetCentreOfGravityFromFirstSection(double* x, double* y, double* z) {
    return PointAnswer(inputHull.firstSectionPosition - ship.lcbUsed, ship.transverseG, ship.depthG,
                       x, y, z);
}

int TAnalysisEngine::GetCentreOfBuoyancyFromFirstSection(double* x, double* y, double* z) {
    return PointAnswer(inputHull.firstSectionPosition - ship.lcbRequired, ship.transverseB,
                       ship.depthB, x, y, z);
}

int TAnalysisEngine::GetCentreOfFlotationFromFirstSection(double* x, double* y, double* z) {
    return PointAnswer(inputHull.firstSectionPosition - ship.lcf, ship.transverseF,
                       hull.waterlineDatum, x, y, z);
}
