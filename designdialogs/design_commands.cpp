/*
 * Each command changes shared design state in place. For the sort, the key objects read a marker's
 * x or z by index and the swap object exchanges two entries, while SortByTwoKeys decides the
 * order.
 */
#include "designdialogs/design_commands.h"

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "document/setup_commands.h"
#include "framework/view_services.h"

namespace {

constexpr int kProfileView = 3;
constexpr int kPlanView = 4;

void PutMarker(int i, const TMarker& m) {
    SetMarker(i, m.x, m.y, m.z, m.hidden, m.station, m.screenX, m.screenY, m.tag);
}

} // namespace

void SetPrecisionLevel(std::int16_t level) {
    if (level < 1 || level > 5) {
        return;
    }
    ApplySurfacePrecision(level - 1);
}

void ToggleVerticalStretch() {
    TDisplaySwitches& switches = DisplaySwitches();
    // This is the new state, taken from the switch; both aspects and the switch are set from it so
    // that they agree.
    const bool on = switches.Exaggerated == 0;
    const double aspect = on ? kVerticalStretch : 1.0;
    ViewTables().aspect[kProfileView] = aspect;
    ViewTables().aspect[kPlanView] = aspect;
    switches.Exaggerated = on ? 1 : 0;
    InvalidateView(kCurrentView);
}

double MarkerXKey::KeyOf(std::int16_t i) {
    return GetMarker(i).x;
}

double MarkerZKey::KeyOf(std::int16_t i) {
    return GetMarker(i).z;
}

void MarkerSwap::SwapItems(std::int16_t i, std::int16_t j) {
    // Both markers are copied before either is written, or the second write would put back the
    // first one's replacement.
    const TMarker a = GetMarker(i);
    const TMarker b = GetMarker(j);
    PutMarker(i, b);
    PutMarker(j, a);
}

void SortMarkers() {
    MarkerXKey x;
    MarkerZKey z;
    MarkerSwap swap;
    SortByTwoKeys(1, static_cast<std::int16_t>(MarkerCount()), true, true, x, z, swap);
}
