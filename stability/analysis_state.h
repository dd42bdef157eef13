// The state the stability analyses share with their dialogs, tables, graph and drawings: the
// run states of the analysis kinds (the stage module's settings records), the criteria
// flag, the area-unit switch, the precision settings of the equilibrium iteration and the
// result windows' settings. Process-wide, for the whole run; user-interface thread only.
#pragma once

#include <cstdint>

#include "sections/stage_records.h" // AnalysisSettings, AnalysisKind, analysis_kind

// The run state of a kind: its stage module settings record.
using StageRunState = AnalysisSettings;
StageRunState& StageRunStateOf(int kind); // kind 1..8, or the KN kind's outer state (checked)

// 1 when the GZ curve, the heeling arms or the criteria results may have changed since the
// stability graph last rebuilt its curves.
void MarkCriteriaDirty();
void ClearCriteriaDirty();
int IsCriteriaDirty();

// Areas under the GZ curve shown in metre-radians (1) or metre-degrees (0); the tables hold
// metre-degrees.
std::int32_t UseRadians();
void SetUseRadians(std::int32_t on);

// Divisors of the equilibrium iteration's reference quantities (the tolerance is the quantity
// over the setting), shown as the percentage 100 / setting.
struct TPrecisionSettings {
    double displacement = 10000.0;
    double trim = 10000.0;
    double heel = 10000.0;
    double worstDisplacement = 1000.0;
    double worstTrim = 1000.0;
    double worstHeel = 1000.0;
};
TPrecisionSettings& PrecisionSettings();

// The stability settings the tanks' settings routine loads and saves (stability_setting
// codes); false for a code that names none.
bool GetStabilitySetting(int setting, double* value);
bool SetStabilitySetting(int setting, double value);

// The result windows by window kind, and the stage table each shows its columns in.
namespace result_window {
inline constexpr int stability = 9;
inline constexpr int hydrostatics = 15;
inline constexpr int equilibrium = 27;
inline constexpr int specifiedCondition = 34;
} // namespace result_window
// The stage table (stage_table) of a result window kind; 0 for another kind.
int ResultTableOfWindow(int windowKind);
// Column k (0..27) of the window's table shown; the window's table laid out vertically (one
// row per quantity). Both are the tanks' stage-table layouts (checked window kind).
std::int32_t& ResultColumnShown(int windowKind, int k);
std::int32_t& VerticalLayout(int windowKind);
// The stability graph's gridline match, which the column selection shows and keeps.
std::int32_t& MatchGraphGridlines(); // 1 at start-up
// The window kind of the current result window, which the column selection dialogs take;
// 0 at start-up.
std::int32_t& CurrentResultWindowKind();

// Start-up values of everything above (the run states are the stage module's).
void ResetAnalysisState();
