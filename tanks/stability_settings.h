// The stability settings: the values of the stability analyses kept in the registry section
// "Settings" (each read and written in the record that owns it: the stage module's analysis
// kind, free-trim flags, time step and fluid switch, the wave phase, the fluid table, the
// loading grid's widths, the criteria and calculation settings of the stability services, and
// here the graph kind, the show-to-amidships switch and the graph colours); the visibility
// switches of a stability window under "Settings\Visibility\" plus its name; the start-up.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/file.h"
#include "geometry/curve.h"
#include "tanks/stability_tables.h" // StabilitySwitchSet

inline constexpr int kStabilityCriteria = 41;     // records 0..40
inline constexpr int kCriteriaRecordBytes = 40;
inline constexpr int kStabilityMessageList = 5167; // item 43: the invalid densities

struct StabilitySettings {
    std::int32_t graphKind = 0;       // 0..7
    std::int32_t showToAmidships = 0; // 1: positions from amidships with Fwd/Aft
};
StabilitySettings& StabilitySettingsRecord();

// The stability data file with its saved flag.
struct TStabilityDataFile {
    TFile file;
    std::int32_t saved = 0;
};
TStabilityDataFile& StabilityDataFile();

// Start-up: the table and graph defaults, the heel-stage sets' defaults, the data file saved.
void InitStabilitySettings();
// Every value read from "Settings" with its current value as the default; a stored analysis
// kind outside 1..8 reads as 1. Densities not above 0 or from 15000 up are reported once
// (item 43 of the message list) and kept.
void LoadStabilitySettings();
void SaveStabilitySettings();

// The twelve display switches of one stability window.
class VisibilitySettings {
public:
    // Kind 0 or 1 gives that kind's defaults; another kind all 0.
    VisibilitySettings(std::string name, std::int32_t viewKind);

    const std::string& Name() const { return name; }
    std::int32_t ViewKind() const { return viewKind; }
    const StabilitySwitchSet& Flags() const { return flags; }
    void SetFlags(const StabilitySwitchSet& switches) { flags = switches; }

    // Under "Settings\Visibility\" + name, the flags named as the switches.
    void Load();
    void Save() const;
    void Capture();     // the process-wide switches into the record
    void Apply() const; // the record into the switches

private:
    std::string name;
    std::int32_t viewKind = 0;
    StabilitySwitchSet flags{};
};
VisibilitySettings& GenAnalysisVisibility(); // "GenAnalysis", kind 0
const char* DisplaySwitchName(int i);         // i 1..12: "IntactTanks" .. "DesignEdges"

std::int32_t LargerOf(std::int32_t a, std::int32_t b);

// The holder of the hydrostatic drawings' export: a count and an empty array of curves that
// grows by 15.
struct TCurveHolder {
    std::int32_t count = 0;
    TDynArray<TCurve> curves;
};
void InitCurveHolder(TCurveHolder* holder);
