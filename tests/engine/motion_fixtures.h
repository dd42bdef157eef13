// The Wigley hull of the motion tests (L/B = 10, B/T = 1.6, 21 sections) entered through the
// input operations, wave sets in head seas, and a progress double that records what the
// engine reports and can press Escape.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/analysis_engine.h"
#include "engine/engine_constants.h"
#include "engine/engine_services.h"
#include "tests/engine/hull_fixtures.h"
#include "tests/support/scoped_services.h"

inline constexpr double kWigleyLength = 100.0;
inline constexpr double kWigleyBreadth = 10.0;
inline constexpr double kWigleyDraft = 6.25;
inline constexpr double kWigleyDepth = 10.0;
inline constexpr int kWigleySections = 21;
inline constexpr double kWigleyKg = 3.0; // G above the keel, m: GM_T about 2.3 m

// Installs itself as the engine's progress for its lifetime. Escape is "pressed" once the
// engine has set abortAfterTexts texts (never when negative).
class TTestProgress final : public TEngineProgress,
                            public ScopedServices<TEngineServices, SetEngineServices> {
public:
    TEngineProgress& EngineProgress() override { return *this; }

    void Start(const std::string& t, const std::string& m, int s) override {
        ++starts;
        title = t;
        message = m;
        steps = s;
    }
    void SetText(const std::string& text) override { texts.push_back(text); }
    void Advance(int s) override { advanced += s; }
    void End() override { ++ends; }
    bool Aborted() override {
        return abortAfterTexts >= 0 && static_cast<int>(texts.size()) >= abortAfterTexts;
    }

    int abortAfterTexts = -1;
    int starts = 0, ends = 0, steps = 0, advanced = 0;
    std::string title, message;
    std::vector<std::string> texts;
};

// Circular frequency of the deep-water wave of length lambda, rad/s.
inline double FrequencyOfWaveLength(double lambda) {
    return std::sqrt(2.0 * kEnginePi * kEngineGravity / lambda);
}

// count frequencies whose wavelengths run geometrically from lambdaOverL_long * L down to
// lambdaOverL_short * L (ascending frequency).
inline std::vector<double> WaveLengthSweep(double longest, double shortest, int count) {
    std::vector<double> omegas;
    for (int i = 0; i < count; ++i) {
        const double ratio = longest * std::pow(shortest / longest, double(i) / (count - 1));
        omegas.push_back(FrequencyOfWaveLength(ratio * kWigleyLength));
    }
    return omegas;
}

// count frequencies evenly from low to high, rad/s.
inline std::vector<double> FrequencySweep(double low, double high, int count) {
    std::vector<double> omegas;
    for (int i = 0; i < count; ++i) {
        omegas.push_back(low + (high - low) * i / (count - 1));
    }
    return omegas;
}

// The Wigley hull at Froude number fn in head seas, waves of amplitude 1 m at the given
// frequencies; G at kWigleyKg above the keel and at the hull's LCB, pitch gyradius L/4.
inline bool PrepareWigley(TAnalysisEngine& engine, double fn, const std::vector<double>& omegas,
                          double kg = kWigleyKg) {
    bool ok = FeedHull(engine, WigleyHull(kWigleyLength, kWigleyBreadth, kWigleyDraft, kWigleyDepth,
                                          kWigleySections, 10)) &&
              FeedShipFromHull(engine, kg) && engine.SetGyradius(5, 5, 0.25 * kWigleyLength) &&
              engine.SetGyradius(4, 4, 0.35 * kWigleyBreadth) &&
              engine.SetShipSpeed(fn * std::sqrt(kEngineGravity * kWigleyLength)) &&
              engine.SetWaveHeading(kEnginePi) &&
              engine.SetNumWaves(static_cast<int>(omegas.size()));
    for (std::size_t i = 0; i < omegas.size() && ok; ++i) {
        ok = engine.SetWaveFrequency(static_cast<int>(i), omegas[i]) &&
             engine.SetWaveAmplitude(static_cast<int>(i), 1.0);
    }
    return ok;
}
