/*
 * Turns mouse clicks and drags in the current view into a new current station, a new body-plan
 * row, a reversed surface normal or a change of the picked points. PickStationOrRow tries the
 * inset through PickStationInInset and goes on to the row strip when that returns 0. A station,
 * row or normal click that hits nothing returns 0 with nothing changed. Surfaces and stations
 * count from 1, net rows from 0.
 */
#include "views/station_picks.h"

#include <cmath>

#include "design/design_grid.h"
#include "design/design_prefs.h" // cpSize
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h" // DesignSize
#include "framework/view_services.h"
#include "drawing/graphics_port.h"
#include "framework/window_list.h" // CurrentViewNumber
#include "framework/window_record.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "views/picked_points.h"
#include "views/view_tool_state.h" // ShowCursorKind
#include "views/view_trackers.h"   // TXorRectTracker
#include "views/views_services.h"

namespace {

constexpr int kRowHitWidth = 5;
constexpr int kRubberBandCursor = 13;

// Left and top edges count as inside, right and bottom ones do not: a rectangle from 10 to 20
// takes x 10 to 19, and one of zero size takes nothing.
bool Inside(const IntRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void MarkSectionsStale(int surface) {
    if (DisplaySwitches().ShowSections == 0) {
        GetSurface(surface)->sectionsDirty = 1;
    }
}

} // namespace

int PickStationInInset(int x, int y) {
    const IntRect& inset = ViewTables().keyPlanRect;
    if (BodyPlanPanelsSwitch() == 0 || !Inside(inset, x, y)) {
        return 0;
    }
    double h = 0.0, v = 0.0;
    ViewPixelsToDesign(x, y, ViewScale(inset, view_kind::keyPlan), view_kind::keyPlan, false, &h,
                       &v);
    // These start values keep the current station when none lies nearer than DesignSize(). With
    // stations at 0, 10 and 20 in a design of size 100, a click at 15 gives station 2, as station
    // 3 is no nearer.
    int best = GetCurrentStation();
    double bestDistance = DesignSize();
    for (int i = 1; i <= StationCount(); ++i) {
        const double d = std::abs(StationPosition(i) - h);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (GetSurface(s)->visible != 0) {
            MarkSectionsStale(s);
        }
    }
    if (best != GetCurrentStation()) {
        SetCurrentStation(best);
        InvalidateView(kCurrentView);
    }
    RestoreDefaultTool(true);
    return 1;
}

int PickStationOrRow(int x, int y) {
    if (PickStationInInset(x, y) != 0) {
        return 1;
    }
    const IntRect& strip = ViewTables().keyPlanBar;
    const int s = GetCurrentSurface();
    if (BodyPlanPanelsSwitch() == 0 || !Inside(strip, x, y) || s < 1 || s > SurfaceCount()) {
        return 0;
    }
    const TSurface& surface = *GetSurface(s);
    int row = -1;
    for (int i = 0; i <= surface.maxRow && row < 0; ++i) {
        // A mark is hit from its own pixel to 5 pixels right of it. With marks at 40 and 43, a
        // click at 44 meets both and takes the lower row, since the loop stops at the first hit.
        const int p = ViewsServices().render->ColumnMarkerX(strip, i);
        if (x - kRowHitWidth <= p && p <= x) {
            row = i;
        }
    }
    if (row < 0) {
        return 0;
    }
    ClearPickedPoints();
    // Must come before the loop, which reads the follow states to find the bonded group; its
    // members all receive the same row number.
    PropagateToBondedSurfaces(s, 1, 0);
    const int kind = CurrentViewNumber();
    for (int j = 1; j <= SurfaceCount(); ++j) {
        if (BondFollowState(j) != 0) {
            MarkSectionsStale(j);
            SetBodyPlanRow(kind, j, row);
        }
    }
    ViewsServices().render->DrawSurfaceColumnPanel(strip);
    // The row's point in column 0 stands for the whole row when the nearest station is sought.
    const double rowX = SurfaceNetPoint(*GetSurface(s), row, 0).x;
    double bestDistance = DesignSize();
    for (int k = 1; k <= StationCount(); ++k) {
        const double d = std::abs(StationPosition(k) - rowX);
        if (d < bestDistance) {
            bestDistance = d;
            SetCurrentStation(k);
        }
    }
    if (DisplaySwitches().ShowContours != 0) {
        InvalidateView(kCurrentView);
    } else {
        ViewsServices().render->DrawStationPanel(ViewTables().keyPlanRect);
    }
    RestoreDefaultTool(true);
    return 1;
}

int ToggleNormalAtClick(int x, int y) {
    if (DisplaySwitches().ShowNormals == 0) {
        return 0;
    }
    const int m = DesignPrefValues().cpSize;
    for (int j = 1; j <= SurfaceCount(); ++j) {
        TSurface& s = *GetSurface(j);
        if (s.visible == 0) {
            continue;
        }
        const LongPair& tip = s.handlePosition;
        // With cpSize 3 and the tip at x = 100 the square runs from 95 to 105, so pixels 95 to 104
        // hit.
        const IntRect handle{tip.first - m - 2, tip.second - m - 2, tip.first + m + 2,
                             tip.second + m + 2};
        if (Inside(handle, x, y)) {
            InvalidateView(kCurrentView);
            s.normalPositive = s.normalPositive == 0 ? 1 : 0;
            return 1;
        }
    }
    return 0;
}

IntRect& LastRubberBandRect() {
    static IntRect rect;
    return rect;
}

int RubberBandPick(int x, int y, bool extend) {
    ShowCursorKind(kRubberBandCursor);
    TWindowRecord* window = GetViewWindow(CurrentViewNumber());
    TXorRectTracker tracker(0.0);
    if (window != nullptr) {
        tracker.Track(window->GetPort(), x, y, x, y, TDragTracker::kEndOnRelease,
                      TDragTracker::kBothAxes, false);
    }
    const IntRect r = window != nullptr ? tracker.GetTrackRect() : IntRect{x, y, x, y};
    LastRubberBandRect() = r;
    if (TGraphicsPort* port = CurrentPort()) {
        port->ResetPen();
    }
    // Clearing must precede SelectPointsInRect, which toggles: a point still picked from before
    // would be dropped instead of picked.
    if (!extend) {
        ClearPickedPoints();
    }
    return SelectPointsInRect(r) ? 1 : 0;
}

int RubberBandPickTool(int x, int y, bool extend) {
    const int hit = RubberBandPick(x, y, extend);
    RestoreDefaultTool(true);
    return hit;
}
