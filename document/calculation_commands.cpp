// The document's calculation steps: the engine's wave table from the environment record.
#include <string>

#include "document/ondrel_document.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/debug_trace.h"

namespace {

constexpr int kProgressTexts = 307;
constexpr int kWaveSpectrumItem = 1;
constexpr double kLowestFrequency = 0.02; // rad/s
constexpr double kHighestFrequency = 30.0;

} // namespace

void TOndrelDocument::ReportEngineStatus() {
    std::string text;
    engine.GetEngineStatusText(&text);
    ShowMessageBox(text, kAlertOk, kAlertNoIcon);
}

void TOndrelDocument::TraceEngineStatus() {
    std::string text;
    engine.GetEngineStatusText(&text);
    DebugTraceLine(text);
}

bool TOndrelDocument::CalcWaveSpectrum() {
    const int n = environment.frequencySteps;
    const std::string title = GetIndString(kProgressTexts, kWaveSpectrumItem);
    BeginBusy(1);
    OpenProgress(title, title, n);

    const double lowest = kLowestFrequency;
    double highest = environment.spectrum.GetLimitFrequency();
    if (highest > kHighestFrequency) {
        highest = kHighestFrequency;
    }
    environment.omegaMin = lowest;
    environment.omegaMax = highest;

    bool ok = engine.SetWaterDensity(environment.density) != 0 &&
              engine.SetWaterDepth(environment.depth) != 0 &&
              engine.SetShipSpeed(environment.speed) != 0 &&
              engine.SetWaveHeading(environment.heading) != 0 && engine.SetNumWaves(n) != 0;
    // the last wave is the cut-off itself; one wave is the lowest alone
    const double step = n > 1 ? (highest - lowest) / (n - 1) : 0.0;
    for (int i = 0; ok && i < n; ++i) {
        AdvanceProgress(1);
        ok = engine.SetWaveFrequency(i, lowest + i * step) != 0 &&
             engine.SetWaveAmplitude(i, 1.0) != 0;
    }
    if (ok) {
        ok = engine.EnsureWaveTable() != 0;
    }
    if (ok) {
        flags.DataSaved = 0;
        flags.SpectrumValid = 1;
        flags.ClearMotionResults();
    } else {
        flags.SpectrumValid = 0;
        TraceEngineStatus();
    }
    CloseProgress();
    EndBusy();
    if (!ok) {
        ReportEngineStatus();
    }
    return ok;
}
