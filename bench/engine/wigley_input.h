// The benchmark case: a 40-section Wigley hull (L/B = 10, B/T = 1.6) in head seas at Fn 0.25
// over 100 wave frequencies, entered through the engine's input operations.
#pragma once

#include <cmath>

#include "engine/analysis_engine.h"
#include "engine/engine_constants.h"

namespace bench_engine {

constexpr double kLength = 100.0, kBreadth = 10.0, kDraft = 6.25, kDepth = 10.0;
constexpr int kSections = 40, kPointsBelow = 10, kWaves = 100;

// y = (B/2)(1 - (2x/L)^2)(1 - (d/T)^2) below the waterline, wall-sided above it; offsets from
// the keel upward, points from the deck edge down to the keel.
inline bool EnterWigley(TAnalysisEngine& engine) {
    bool ok = engine.SetNumSections(0, 0) == 1;
    for (int j = 0; j < kSections && ok; ++j) {
        const double u = -1.0 + 2.0 * j / (kSections - 1);
        const double waterline = kBreadth / 2.0 * (1.0 - u * u);
        ok = engine.AddSection() && engine.SetSectionMappingTerms(j, 3) &&
             engine.SetSectionMass(j, 1.0) && engine.SetWaterlineOffset(j, 0.0) &&
             engine.AddOffset(j, waterline, kDepth);
        for (int k = 0; k <= kPointsBelow && ok; ++k) {
            const double s = static_cast<double>(k) / kPointsBelow;
            ok = engine.AddOffset(j, waterline * (1.0 - s * s), kDraft * (1.0 - s));
        }
    }
    ok = ok && engine.SetSectionSpacing(kLength / (kSections - 1)) &&
         engine.SetWaterlineDatum(-kDraft) && engine.SetFirstSectionPosition(kLength / 2.0) &&
         engine.SetDisplacedVolume(-1.0) && engine.SetVolumeFromHull(1) &&
         engine.SetHydrostaticsFlags(1, 0, 0) && engine.SetShipCentreOfGravity(0.0, 0.0, -3.0) &&
         engine.SetGyradius(5, 5, 0.25 * kLength) && engine.SetGyradius(4, 4, 0.35 * kBreadth) &&
         engine.SetShipSpeed(0.25 * std::sqrt(kEngineGravity * kLength)) &&
         engine.SetWaveHeading(kEnginePi) && engine.SetNumWaves(kWaves);
    for (int i = 0; i < kWaves && ok; ++i) {
        ok = engine.SetWaveFrequency(i, 0.2 + 1.8 * i / (kWaves - 1)) &&
             engine.SetWaveAmplitude(i, 1.0);
    }
    return ok;
}

} // namespace bench_engine
