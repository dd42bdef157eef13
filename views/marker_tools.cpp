/*
 * Turns a click in a design view into a marker added to or taken from the marker list. Both tools
 * keep one order: change the list, invalidate the current view, go back to the default tool,
 * report the design change. Adding maps the pixel into the plane of the view, while deleting first
 * searches for a marker under the click.
 */
#include "views/marker_tools.h"

#include <cmath>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/toolbox.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

constexpr int kDeleteCursor = 132;
constexpr int kDeleteCursorTicks = 30;

// A click's transverse coordinate keeps its side only when some surface is not mirrored.
bool TransverseKeepsSign() {
    // An empty design keeps the sign too, so false means that every surface is mirrored; a click
    // at -2.5 is then stored as 2.5.
    const int count = SurfaceCount();
    if (count == 0) {
        return true;
    }
    for (int i = 1; i <= count; ++i) {
        if (GetSurface(i)->symmetrical == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

void AddMarkerAtClick(int x, int y) {
    if (MarkerCount() >= kMaxMarkers) {
        return;
    }
    const int kind = CurrentViewNumber();
    if (kind != view_kind::bodyPlan && kind != view_kind::profile && kind != view_kind::plan) {
        return;
    }
    double u = 0.0;
    double v = 0.0;
    ViewPixelsToDesign(x, y, ViewScale(ViewTables().viewRect[kind], kind), kind, false, &u, &v);
    const bool signed_ = TransverseKeepsSign();
    TMarker marker;
    const int station = GetCurrentStation();
    marker.station = static_cast<std::int16_t>(station);
    if (kind == view_kind::bodyPlan) {
        // The body plan shows no x, so it comes from the station; the profile leaves y, and the
        // plan z, as TMarker constructs them.
        marker.x = static_cast<float>(StationPosition(station));
        marker.y = static_cast<float>(signed_ ? u : std::fabs(u));
        marker.z = static_cast<float>(v);
    } else if (kind == view_kind::profile) {
        marker.x = static_cast<float>(u);
        marker.z = static_cast<float>(v);
    } else {
        marker.x = static_cast<float>(u);
        marker.y = static_cast<float>(signed_ ? -v : std::fabs(v));
    }
    InsertMarker(marker, MarkerCount());
    InvalidateView(kCurrentView);
    RestoreDefaultTool(true);
    DesignChanged(1);
}

bool FindMarkerAtClick(int x, int y, int* index) {
    *index = 0;
    const int count = MarkerCount();
    for (int i = 1; i <= count; ++i) {
        if (MarkerHit(x, y, i)) {
            *index = i;
            return true;
        }
    }
    return false;
}

void DeleteMarkerAtClick(int x, int y) {
    int index = 0;
    if (!FindMarkerAtClick(x, y, &index)) {
        return;
    }
    const std::int32_t start = TickCount();
    SetPortCursor(LoadPortCursor(kDeleteCursor), true);
    DeleteMarker(index);
    InvalidateView(kCurrentView);
    // Blocks until 31 ticks have passed since before the deletion, so the cursor stays visible
    // however quick the deletion was.
    while (ElapsedTicks(start, TickCount()) <= kDeleteCursorTicks) {
    }
    RestoreDefaultTool(true);
    DesignChanged(1);
}
