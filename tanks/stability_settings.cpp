// The stability settings in the registry, the visibility switches of a stability window and
// the start-up of both.
#include "tanks/stability_settings.h"

#include <algorithm>

#include "foundation/alerts.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "sections/stage_records.h"
#include "sections/water_surface.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/registry_values.h"
#include "tanks/result_tables.h" // RecountActiveCriteria
#include "tanks/tank_model.h"
#include "tanks/tank_services.h"

namespace {

constexpr const char* kSection = "Settings";
// The window's name follows the closing backslash directly, so the switches of "GenAnalysis" are
// kept under Settings\Visibility\GenAnalysis.
constexpr const char* kVisibilityKey = "Settings\\Visibility\\";
constexpr int kInvalidDensitiesItem = 43;
constexpr double kDensityLimit = 15000.0;
constexpr int kFirstKind = 1, kLastKind = 8;
constexpr int kCurveHolderStep = 15;

// The free-trim flags by their analysis records.
struct TFreeTrimValue {
    const char* name;
    int record;
};
constexpr TFreeTrimValue kFreeTrims[] = {
    {"StabFlags.FreeTrim", 2}, {"EquilFlags.FreeTrim", 3}, {"KNStabflags.FreeTrim", 5}};

// The settings the stability services own, with their registry names.
struct TServiceValue {
    const char* name;
    int setting;
};
constexpr TServiceValue kToleranceFactors[] = {
    {"HTolFactor", stability_setting::heightTolerance},
    {"TTolFactor", stability_setting::trimTolerance},
    {"DTolFactor", stability_setting::displacementTolerance},
    {"HMaxTolFactor", stability_setting::heightMaxTolerance},
    {"TMaxTolFactor", stability_setting::trimMaxTolerance},
    {"DMaxTolFactor", stability_setting::displacementMaxTolerance}};

// The position in this list is the flag's index in StabilitySwitchSet, and the name is its
// registry entry. Moving a name without moving the matching column of kKindDefaults would give
// defaults to the wrong switch, and renaming one would lose its stored value.
constexpr const char* kSwitchNames[kDisplaySwitches] = {
    "IntactTanks", "DamagedTanks", "IntactCompts", "DamagedCompts", "TankNames",   "TankSections",
    "HydroSections", "DWL",        "WaterLines",   "MarginLine",    "DFPoints",    "DesignEdges"};

// Columns follow kSwitchNames. Kind 0 starts with DamagedTanks, DamagedCompts, HydroSections, DWL
// and DesignEdges on; kind 1 with IntactTanks, TankNames and DesignEdges.
constexpr StabilitySwitchSet kKindDefaults[2] = {{0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1},
                                              {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}};

std::string Indexed(const char* prefix, int i, const char* suffix = "") {
    return prefix + std::to_string(i) + suffix;
}

// Columns count from 1 but the registry names from 0: column 1 is stored as CGColWidths-0.
std::string WidthName(int column) {
    return Indexed("CGColWidths-", column - 1);
}

std::string CriteriaName(int record) {
    return Indexed("StabilityCriteria-", record);
}

std::string DensityName(int slot, const char* what) {
    return Indexed("DensityRec-", slot, what);
}

std::string ColourName(int i, const char* what) {
    return Indexed("GraphColour", i, what);
}

// Keeps the low 16 bits, so a value outside -32768..32767 wraps: 70000 becomes 4464.
std::int16_t Short(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

// Both ends are excluded, so 0 and 15000 are invalid; a NaN fails the comparisons and is invalid
// too.
bool DensityValid(double density) {
    return density > 0.0 && density < kDensityLimit;
}

// A 16-bit flag read in place.
void ReadFlag(const TRegistry& r, const char* name, std::int32_t* field) {
    *field = r.GetShort(name, Short(*field));
}

// The service's present value is the default for the read, so a missing entry sets the same value
// again. When the service does not supply the setting, nothing is read or set.
void ReadServiceFloat(const TRegistry& r, const char* name, int setting) {
    double value = 0.0;
    if (TankServices().GetStabilitySetting(setting, &value)) {
        TankServices().SetStabilitySetting(setting, ReadRegistryFloat(r, name, value));
    }
}

int WriteServiceFloat(const TRegistry& r, const char* name, int setting) {
    double value = 0.0;
    return TankServices().GetStabilitySetting(setting, &value)
               ? r.PutFloat(name, static_cast<float>(value))
               : 1; // no owner: the stored value stays
}

// The component goes through a 32-bit registry value and is cut back to its low 16 bits, so 65535
// survives the round trip, which a signed short could not hold.
void ReadColourComponent(const TRegistry& r, int i, const char* what, std::uint16_t* field) {
    *field = static_cast<std::uint16_t>(r.GetLong(ColourName(i, what), *field));
}

} // namespace

StabilitySettings& StabilitySettingsRecord() {
    static StabilitySettings settings;
    return settings;
}

TStabilityDataFile& StabilityDataFile() {
    static TStabilityDataFile file;
    return file;
}

void InitStabilitySettings() {
    InitStabilityTableDefaults();
    ResetHeelStageDefaults();
    StabilityDataFile().saved = 1;
}

// The value in memory is the default for its entry, so InitStabilitySettings, or whatever else
// sets defaults, has to run first; an entry absent from the registry leaves that default in force.
// SaveStabilitySettings writes the same names, so a name changed in one must change in the other.
void LoadStabilitySettings() {
    const TRegistry r(kSection);
    StabilitySettings& s = StabilitySettingsRecord();
    for (int c = 1; c <= kLoadingColumns; ++c) {
        SetLoadingColumnWidth(c, r.GetLong(WidthName(c), GetLoadingColumnWidth(c)));
    }
    // The value is narrowed before the range test, so the test sees exactly what would be stored.
    // A stored 0 or 9 becomes 1.
    const std::int16_t kind = Short(r.GetLong("AnalysisKind", AnalysisKind()));
    SetAnalysisKind(kind >= kFirstKind && kind <= kLastKind ? kind : kFirstKind);
    s.graphKind = Short(r.GetLong("GraphKind", s.graphKind));
    for (const TFreeTrimValue& f : kFreeTrims) {
        ReadFlag(r, f.name, &AnalysisSettingsOf(f.record).solveTrim);
    }
    ReadFlag(r, "Timestep", &StageModule().timeStepSwitch);
    double radians = 0.0;
    if (TankServices().GetStabilitySetting(stability_setting::useRadians, &radians)) {
        TankServices().SetStabilitySetting(stability_setting::useRadians,
                                           r.GetShort("UseRadians", Short(radians)));
    }
    SetSimulateFluids(r.GetShort("SimulateFluids", Short(SimulateFluids())));
    ReadFlag(r, "ShowToAmidships", &s.showToAmidships);
    WaterSurface().wavePhase = ReadRegistryFloat(r, "WavePhase", WaterSurface().wavePhase);
    for (const TServiceValue& v : kToleranceFactors) {
        ReadServiceFloat(r, v.name, v.setting);
    }
    for (int k = 0; k < kStabilityCriteria; ++k) {
        // The record is fetched first so that SetCriteriaRecord is called only for one the service
        // supplies, and only when the binary read reports success; otherwise the service's record
        // stays as it was.
        CriteriaRecordBytes bytes{};
        if (TankServices().GetCriteriaRecord(k, &bytes) &&
            r.GetBinary(CriteriaName(k), bytes.data(), kCriteriaRecordBytes) == 1) {
            TankServices().SetCriteriaRecord(k, bytes);
        }
    }
    // Runs after the loop, so that the count is taken from the records as loaded.
    RecountActiveCriteria();
    bool invalid = false;
    for (int slot = 0; slot < kFluidSlots; ++slot) {
        FluidEntry& f = Fluid(slot);
        f.density = ReadRegistryFloat(r, DensityName(slot, "-Density"), f.density);
        f.name = r.GetString(DensityName(slot, "-Dlabel"), f.name);
        f.code = r.GetString(DensityName(slot, "-Dcode"), f.code);
        // Collects over the slots instead of reporting at once, so several bad densities raise one
        // message. The density is already in the table by then.
        invalid = invalid || !DensityValid(f.density);
    }
    if (invalid) {
        ShowMessageBox(GetIndString(kStabilityMessageList, kInvalidDensitiesItem), kAlertOk,
                       kAlertNoIcon);
    }
    for (int i = 0; i < kGraphColours; ++i) {
        GraphColour& c = GraphColourAt(i);
        ReadColourComponent(r, i, "red", &c.red);
        ReadColourComponent(r, i, "green", &c.green);
        ReadColourComponent(r, i, "blue", &c.blue);
        ReadColourComponent(r, i, "flag", &c.flag);
    }
}

void SaveStabilitySettings() {
    const TRegistry r(kSection);
    const StabilitySettings& s = StabilitySettingsRecord();
    for (int c = 1; c <= kLoadingColumns; ++c) {
        r.PutLong(WidthName(c), GetLoadingColumnWidth(c));
    }
    r.PutLong("AnalysisKind", AnalysisKind());
    r.PutLong("GraphKind", s.graphKind);
    for (const TFreeTrimValue& f : kFreeTrims) {
        r.PutShort(f.name, Short(AnalysisSettingsOf(f.record).solveTrim));
    }
    r.PutShort("Timestep", Short(StageModule().timeStepSwitch));
    double radians = 0.0;
    if (TankServices().GetStabilitySetting(stability_setting::useRadians, &radians)) {
        r.PutShort("UseRadians", Short(static_cast<std::int32_t>(radians)));
    }
    r.PutShort("SimulateFluids", Short(SimulateFluids()));
    r.PutShort("ShowToAmidships", Short(s.showToAmidships));
    // The wave phase, the tolerance factors and the densities are written as float, so about seven
    // significant digits survive a save and reload.
    r.PutFloat("WavePhase", static_cast<float>(WaterSurface().wavePhase));
    for (const TServiceValue& v : kToleranceFactors) {
        WriteServiceFloat(r, v.name, v.setting);
    }
    for (int k = 0; k < kStabilityCriteria; ++k) {
        CriteriaRecordBytes bytes{};
        if (TankServices().GetCriteriaRecord(k, &bytes)) {
            r.PutBinary(CriteriaName(k), bytes.data(), kCriteriaRecordBytes);
        }
    }
    for (int slot = 0; slot < kFluidSlots; ++slot) {
        const FluidEntry& f = Fluid(slot);
        r.PutFloat(DensityName(slot, "-Density"), static_cast<float>(f.density));
        r.PutString(DensityName(slot, "-Dlabel"), f.name);
        r.PutString(DensityName(slot, "-Dcode"), f.code);
    }
    for (int i = 0; i < kGraphColours; ++i) {
        const GraphColour& c = GraphColourAt(i);
        r.PutLong(ColourName(i, "red"), c.red);
        r.PutLong(ColourName(i, "green"), c.green);
        r.PutLong(ColourName(i, "blue"), c.blue);
        r.PutLong(ColourName(i, "flag"), c.flag);
    }
}

const char* DisplaySwitchName(int i) {
    return i >= 1 && i <= kDisplaySwitches ? kSwitchNames[i - 1] : "";
}

// A kind other than 0 or 1 must not index kKindDefaults, which has two rows; its flags stay at the
// zeros of the member initialiser.
VisibilitySettings::VisibilitySettings(std::string windowName, std::int32_t kind)
    : name(std::move(windowName)), viewKind(kind) {
    if (kind == 0 || kind == 1) {
        flags = kKindDefaults[kind];
    }
}

void VisibilitySettings::Load() {
    const TRegistry r(kVisibilityKey + name);
    for (int i = 0; i < kDisplaySwitches; ++i) {
        flags[i] = r.GetShort(kSwitchNames[i], Short(flags[i]));
    }
}

void VisibilitySettings::Save() const {
    const TRegistry r(kVisibilityKey + name);
    for (int i = 0; i < kDisplaySwitches; ++i) {
        r.PutShort(kSwitchNames[i], Short(flags[i]));
    }
}

void VisibilitySettings::Capture() {
    flags = CurrentDisplaySwitches();
}

// Load and Save work on the record and the registry alone, so loaded flags reach the process-wide
// switches only through this call.
void VisibilitySettings::Apply() const {
    SetDisplaySwitches(flags);
}

// Created with the defaults of kind 0 on the first call; the registry is not read until a caller
// uses Load.
VisibilitySettings& GenAnalysisVisibility() {
    static VisibilitySettings settings("GenAnalysis", 0);
    return settings;
}

std::int32_t LargerOf(std::int32_t a, std::int32_t b) {
    return std::max(a, b);
}

// Count and array are cleared together so that they agree; holder is dereferenced and must not be
// null.
void InitCurveHolder(TCurveHolder* holder) {
    holder->count = 0;
    holder->curves.SetSize(0, kCurveHolderStep);
}
