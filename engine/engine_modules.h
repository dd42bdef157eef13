// The engine's process-wide switches and their one reset.
#pragma once

// The debug trace of the linear motion driver: one line per wave on the standard output
// ("** Wave   1 of  21: Hydrodynamic coefficients **"). Off unless switched on.
void SetEngineWaveTrace(bool on);
bool EngineWaveTrace();

// Every switch back to its start: the wave trace off.
void ResetEngineModules();
