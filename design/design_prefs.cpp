/*
 * Moves the design preferences between the registry and the objects that hold them at run time:
 * the preference struct, the view tables, the zero point state and a few modules reached through
 * get and set functions. Loading offers each current value as the fallback, so the holders need
 * their start values first. Saving writes the same entry names from the same holders, so a name or
 * stored type changed in one direction must change in the other.
 */
#include "design/design_prefs.h"

#include <cmath>
#include <limits>
#include <string>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "geometry/surface_evaluation.h"

namespace {

// The profile integer as a 16-bit value; absent or outside lo..hi keeps `current`.
std::int32_t ReadInt(const TRegistry& r, const char* name, std::int32_t current, int lo, int hi) {
    // An out-of-range value is dropped, not clamped: a stored Pitch of 45 with limits -30 to 30
    // leaves the pitch as it was.
    const std::int32_t value = r.GetShort(name, static_cast<std::int16_t>(current));
    return value >= lo && value <= hi ? value : current;
}

// Applies no range, so a caller that needs one tests the result itself, as is done for the mass
// unit.
std::int32_t ReadAnyInt(const TRegistry& r, const char* name, std::int32_t current) {
    return r.GetShort(name, static_cast<std::int16_t>(current));
}

// A 4-byte float; absent, of another size, not finite or outside lo..hi keeps `current`.
double ReadFloat(const TRegistry& r, const std::string& name, double current, double lo,
                 double hi) {
    // NaN stands for a missing entry: isfinite rejects it, and current comes back without being
    // rounded through a float.
    const double d = r.GetFloat(name, std::numeric_limits<float>::quiet_NaN());
    return std::isfinite(d) && d >= lo && d <= hi ? d : current;
}

void WriteInt(const TRegistry& r, const char* name, std::int32_t value) {
    // Narrowed to the 16 bits that GetShort reads back, so values must lie within -32768 to 32767.
    r.PutInt(name, static_cast<std::int16_t>(value));
}

bool ValidMassUnit(std::int32_t code) {
    // Relies on the unit codes being consecutive between these two constants.
    return code >= kMassKilograms && code <= kMassLongTons;
}

} // namespace

TDesignPrefValues& DesignPrefValues() {
    static TDesignPrefValues values;
    return values;
}

void LoadDesignPrefs() {
    const TRegistry r(kDesignPrefsSection);
    TDesignPrefValues& p = DesignPrefValues();
    TViewTables& v = ViewTables();
    TZeroPointState& z = ZeroPointState();

    const std::int32_t mass = ReadAnyInt(r, "Mass Units", GetMassUnit());
    if (ValidMassUnit(mass)) {
        SetMassUnit(mass);
    }
    v.pitch = ReadInt(r, "Pitch", v.pitch, -30, 30);
    v.roll = ReadInt(r, "Roll", v.roll, -90, 90);
    v.yaw = ReadInt(r, "Yaw", v.yaw, -180, 180);
    p.animationFrames = ReadInt(r, "Animation Frames", p.animationFrames, 1, 1000);
    p.cpSize = ReadInt(r, "CP Size", p.cpSize, 1, 20);
    p.sacQuantity = ReadInt(r, "SAC Type", p.sacQuantity, 0, 2);
    // Read as a long because SaveDesignPrefs writes it with PutLong, hence its own range test: 201
    // is ignored and the current count stays.
    const std::int32_t stations = r.GetLong("SAC Precision", p.sacStationCount);
    if (stations >= 2 && stations <= 200) {
        p.sacStationCount = stations;
    }
    z.snapSwitch = ReadInt(r, "Snap To Grid", z.snapSwitch, 0, 1);
    z.snapSize = ReadFloat(r, "Snap Size", z.snapSize, 1e-6, 10.0);
    p.surfaceTolerance = ReadFloat(r, "Current Tolerance", p.surfaceTolerance, 0.00001, 0.005);
    // Runs whether or not the registry held a usable value, so the tolerance in the struct, 0.0002
    // by default, is in force after loading.
    SetSurfaceTolerance(p.surfaceTolerance, 1);
    for (int k = 0; k < kViewCount; ++k) {
        // A view whose home zoom is still 0 keeps it and its entry is not read, so the view tables
        // must be filled before the preferences are loaded.
        if (v.homeZoom[k] != 0.0) {
            v.homeZoom[k] =
                ReadFloat(r, "ZFactor-" + std::to_string(k), v.homeZoom[k], 0.001, 1000.0);
        }
    }
    // Starts at 1, as the loop in SaveDesignPrefs does: view 0 has no horizon or centre entry.
    for (int k = 1; k < kViewCount; ++k) {
        v.homeHorizon[k] =
            ReadFloat(r, "Horizon-" + std::to_string(k), v.homeHorizon[k], -10.0, 10.0);
        v.homeCentre[k] = ReadFloat(r, "Centre-" + std::to_string(k), v.homeCentre[k], -10.0, 10.0);
    }
    p.graphCurveType = ReadAnyInt(r, "Graph Curve Type", p.graphCurveType);
    SetCPColumnType(ReadInt(r, "CP Column Type", CPColumnType(), 0, 1));
    p.refreshType = ReadAnyInt(r, "Refresh Type", p.refreshType);
    p.useSurfaceColour = ReadInt(r, "UseSurfColor", p.useSurfaceColour, 0, 1);
    p.undoLevels = ReadInt(r, "Undo Levels", p.undoLevels, 0, kMaxUndoLevels);
    // Passed on after the range check, so a stored number above kMaxUndoLevels does not reach the
    // undo manager.
    DesignUndoManager().SetLevels(p.undoLevels);
}

void SaveDesignPrefs() {
    const TViewTables& v = ViewTables();
    // Leaving before the first write keeps the entries of an earlier run, which unset view tables
    // would otherwise overwrite.
    if (v.homeZoom[view_kind::keyPlan] == 0.0) {
        return;
    }
    const TRegistry r(kDesignPrefsSection);
    const TDesignPrefValues& p = DesignPrefValues();
    const TZeroPointState& z = ZeroPointState();
    WriteInt(r, "Mass Units", GetMassUnit());
    WriteInt(r, "Pitch", v.pitch);
    WriteInt(r, "Roll", v.roll);
    WriteInt(r, "Yaw", v.yaw);
    WriteInt(r, "Animation Frames", p.animationFrames);
    WriteInt(r, "CP Size", p.cpSize);
    WriteInt(r, "SAC Type", p.sacQuantity);
    r.PutLong("SAC Precision", p.sacStationCount);
    WriteInt(r, "Snap To Grid", z.snapSwitch);
    r.PutFloat("Snap Size", static_cast<float>(z.snapSize));
    r.PutFloat("Current Tolerance", static_cast<float>(p.surfaceTolerance));
    // Zooms of 0 are written too; on loading, ReadFloat rejects them because its lower limit is
    // 0.001.
    for (int k = 0; k < kViewCount; ++k) {
        r.PutFloat("ZFactor-" + std::to_string(k), static_cast<float>(v.homeZoom[k]));
    }
    for (int k = 1; k < kViewCount; ++k) {
        r.PutFloat("Horizon-" + std::to_string(k), static_cast<float>(v.homeHorizon[k]));
        r.PutFloat("Centre-" + std::to_string(k), static_cast<float>(v.homeCentre[k]));
    }
    WriteInt(r, "Graph Curve Type", p.graphCurveType);
    WriteInt(r, "CP Column Type", CPColumnType());
    WriteInt(r, "Refresh Type", p.refreshType);
    WriteInt(r, "UseSurfColor", p.useSurfaceColour);
    WriteInt(r, "Undo Levels", p.undoLevels);
}
