// The engine's process-wide switches.
#include "engine/engine_modules.h"

namespace {

bool& WaveTrace() {
    static bool on = false;
    return on;
}

} // namespace

void SetEngineWaveTrace(bool on) {
    WaveTrace() = on;
}

bool EngineWaveTrace() {
    return WaveTrace();
}

void ResetEngineModules() {
    WaveTrace() = false;
}
