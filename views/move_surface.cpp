/*
 * Drags a control point and, at the end, translates the surfaces bonded to its surface by the same
 * vector. MoveSurfaceAtClick finds the point, marks the bonded group, refuses it if a member is
 * locked and otherwise starts the tracker. During the drag only an outline and the tracker's own
 * positions change; the nets are moved once, in EndFeedback. The group lives in the shared bond
 * marks, which have to stay as they are from the press to the end of the drag.
 */
#include "views/move_surface.h"

#include <algorithm>

#include "design/cursor_readout.h"
#include "design/design_prefs.h"
#include "design/design_state.h" // DesignChanged, RestoreDefaultTool, SetControlPointVisibility
#include "design/perspective_drag_axis.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h" // snap switch
#include "drawing/graphics_port.h"
#include "drawing/window_utilities.h" // ConstrainToAxis
#include "foundation/alerts.h"        // ShiftKeyDown
#include "framework/busy_state.h"
#include "framework/view_services.h" // InvalidateView, InvalidateViewContent
#include "framework/window_list.h"   // CurrentViewNumber
#include "geometry/bond_groups.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_transforms.h" // MoveSurface
#include "views/bonding_dialog.h"        // ShowLockedSurfaceAlert
#include "views/design_view.h"           // DrawInNotXor
#include "views/picked_points.h"         // FindControlPointAt
#include "views/view_tool_state.h"       // ShowCursorKind
#include "views/views_services.h"

namespace {

constexpr int kUndoNameList = 5085;
constexpr int kMoveItem = 13;
constexpr int kDragCursor = 5;

// Tells something about the present drag only after PropagateToBondedSurfaces has set the marks
// for the clicked surface.
bool Marked(int s) {
    return BondFollowState(s) != 0;
}

double& Component(Point3D& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

double ComponentOf(const Point3D& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

Point3D Difference(const Point3D& a, const Point3D& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// The cap keeps the index s - 1 inside savedVisible and savedLocked.
int MovedSurfaceCount() {
    return std::min(SurfaceCount(), kMaxMovedSurfaces);
}

} // namespace

TMoveSurfaceTracker::TMoveSurfaceTracker(int surfaceIndex, int netRow, int netColumn,
                                         const Point3D& startPoint)
    : surface(surfaceIndex), row(netRow), column(netColumn), startPosition(startPoint),
      newPosition(startPoint), previousPosition(startPoint) {}

void TMoveSurfaceTracker::SetClickPoint(int x, int y) {
    click = {x, y};
}

// The whole way from the start, not the last step; zero in all three components means that
// EndFeedback has nothing to move.
Point3D TMoveSurfaceTracker::Translation() const {
    return Difference(newPosition, startPosition);
}

void TMoveSurfaceTracker::BeginFeedback() {
    kind = CurrentViewNumber();
    for (int s = 1; s <= MovedSurfaceCount(); ++s) {
        TSurface& net = *GetSurface(s);
        // One symmetrical surface in the group is enough to hold the entire group at the centre
        // plane.
        if (Marked(s) && net.symmetrical != 0) {
            noneSymmetrical = false;
        }
        // Both flags of every surface, marked or not, are saved before the lines below overwrite
        // them; RestoreSurfaceFlags puts back exactly these.
        savedVisible[static_cast<std::size_t>(s - 1)] = net.visible;
        savedLocked[static_cast<std::size_t>(s - 1)] = net.lockState;
        net.visible = 1;
        if (s == surface) {
            net.lockState = 0;
        }
    }
    // The lowest control point of all the moved surfaces (the first found wins a tie) keeps a
    // symmetrical group on its side of the centre plane.
    scale = ViewScale(ViewTables().viewRect[kind], kind);
    bool found = false;
    for (int s = 1; s <= MovedSurfaceCount(); ++s) {
        const TSurface& net = *GetSurface(s);
        if (!Marked(s)) {
            continue;
        }
        for (int i = 0; i <= net.maxRow; ++i) {
            for (int j = 0; j <= net.maxCol; ++j) {
                const double y = SurfaceNetPoint(net, i, j).y;
                // The first point sets lowestY whatever its value. Without found, a group lying
                // wholly at positive y would keep the initial 0.
                if (!found || y < lowestY) {
                    lowestY = y;
                    found = true;
                }
            }
        }
    }
    OpenPolygon(outline);
    ViewsServices().render->DrawSurfaceOutlines(ViewTables().viewRect[kind], kind, scale);
    ClosePolygon(outline);
    // The outline is recorded with the grabbed point at click, so its offsets count from there.
    // The anchor is the pixel of the press, which can lie a little beside it.
    lastDrawn = click;
    const platform::Point s = StartPoint();
    anchor = {s.x, s.y};
    previousPosition = startPosition;
    begun = true;
}

void TMoveSurfaceTracker::FrameOutline() const {
    TGraphicsPort* port = CurrentPort();
    // Drawing in XOR means that framing the same place twice restores the picture; each framing
    // must therefore be matched by another one there.
    DrawInNotXor(port, ViewTables().viewRect[kind], [&] { outline.Frame(port->Context()); });
}

void TMoveSurfaceTracker::DrawFeedback() {
    if (!begun) {
        return;
    }
    const platform::Point mouse = CurrentPoint();
    platform::Point m = mouse;
    // In the flat views Shift already holds the mouse pixel to an axis through the press. The
    // perspective has no such pixel axis and is constrained only in TrackPosition.
    if (ShiftKeyDown() && kind != view_kind::perspective) {
        ConstrainToAxis(anchor.x, anchor.y, &m);
    }
    IntPoint readout{m.x, m.y};
    DrawCursorReadout(&readout, ZeroPointState().snapSwitch != 0);
    const IntRect& r = ViewTables().viewRect[kind];
    // The inner max keeps the upper bound from falling below the lower one for an inverted
    // rectangle, for which std::clamp is undefined. The readout above still got the point before
    // clamping.
    constrained = {std::clamp(m.x, r.left, std::max(r.left, r.right)),
                   std::clamp(m.y, r.top, std::max(r.top, r.bottom))};
    const IntPoint q = TrackPosition(constrained);
    // TrackPosition has updated the design position by now, so a move smaller than a pixel counts
    // although nothing is redrawn.
    if (q.x == lastDrawn.x && q.y == lastDrawn.y) {
        return;
    }
    // The first framing draws the outline at the start, where it stays until the view is
    // redrawn.
    FrameOutline();
    outline.Offset(q.x - lastDrawn.x, q.y - lastDrawn.y);
    FrameOutline();
    lastDrawn = q;
}

IntPoint TMoveSurfaceTracker::TrackPosition(IntPoint m) {
    Point3D next = previousPosition;
    const bool snap = ZeroPointState().snapSwitch != 0;
    // The side every display shows: y across to the right in the body plan, upward in the plan;
    // the other way round with the transverse mirror on.
    const double across = ViewTables().MirrorTransverse != 0 ? -1.0 : 1.0;
    if (kind == view_kind::perspective) {
        // Here the new point is worked out from the previous one, while the flat views below start
        // again from startPosition each time.
        next = ViewsServices().render->DragPointOnAxis(m, previousPosition);
    } else {
        // Without the snap the point follows the mouse from the press, so that a drag back to
        // the press gives the start position exactly; with it the point lies on the snap grid.
        double h = 0.0;
        double v = 0.0;
        ViewPixelsToDesign(m.x, m.y, scale, kind, snap, &h, &v);
        // The mouse's way since the press is added to the start. With the point at 3.0, the press
        // mapped to 3.02 and the mouse to 4.02, h becomes 3.0 + 1.0 = 4.0, without the 0.02 by
        // which the press missed the point.
        if (!snap) {
            double h0 = 0.0;
            double v0 = 0.0;
            ViewPixelsToDesign(anchor.x, anchor.y, scale, kind, false, &h0, &v0);
            const Point3D& p = startPosition;
            const double sh = kind == view_kind::bodyPlan ? across * p.y : p.x;
            const double sv =
                kind == view_kind::bodyPlan || kind == view_kind::profile ? p.z : -across * p.y;
            h = sh + (h - h0);
            v = sv + (v - v0);
        }
        if (kind == view_kind::bodyPlan) {
            // The factor across is 1 or -1 and so its own inverse: it turns the shown side back
            // into design y.
            next.y = across * h;
            next.z = v;
        } else if (kind == view_kind::profile) {
            next.x = h;
            next.z = v;
        } else {
            next.x = h;
            next.y = -across * v;
        }
    }
    // The y of the grabbed point at which the group's lowest point reaches 0. With the grabbed
    // point at 5 and the lowest at 2 the floor is 3: both may go down by 2.
    const double floor = startPosition.y - lowestY;
    limited = !noneSymmetrical && next.y < floor;
    if (limited) {
        next.y = floor;
    }
    step = Difference(next, previousPosition);
    if (ShiftKeyDown()) {
        const Point3D s = Difference(next, startPosition);
        // Indexed by the view kind; the entries of the body plan, profile and plan name the axis
        // normal to the view. The clamp keeps an unexpected kind inside the table.
        static constexpr int kAxisOfKind[5] = {0, 0, 0, 1, 2};
        const int dragAxis = kind == view_kind::perspective ? PerspectiveDragAxis()
                                                            : kAxisOfKind[std::clamp(kind, 0, 4)];
        const int cancel = ViewsServices().render->ChooseConstrainedAxis(s, dragAxis);
        // Taking off the whole offset since the start, not just this step, brings the coordinate
        // back to its start value. With start 1, previous 3 and next 4 the step is 1 - 3 = -2, and
        // 3 - 2 gives 1.
        Component(step, cancel) -= ComponentOf(s, cancel);
    }
    previousPosition = {previousPosition.x + step.x, previousPosition.y + step.y,
                        previousPosition.z + step.z};
    newPosition = previousPosition;
    return ViewsServices().render->DrawToViewPixel(previousPosition, kind, scale, false);
}

void TMoveSurfaceTracker::RestoreSurfaceFlags() {
    for (int s = 1; s <= MovedSurfaceCount(); ++s) {
        TSurface& net = *GetSurface(s);
        net.visible = savedVisible[static_cast<std::size_t>(s - 1)];
        net.lockState = savedLocked[static_cast<std::size_t>(s - 1)];
        // Called after the flags of the surface are back, in the order the loop needs for each
        // surface.
        SetControlPointVisibility(kind, s, true);
    }
}

void TMoveSurfaceTracker::EndFeedback() {
    if (!begun) {
        return;
    }
    if (Cancelled()) {
        // Framed an even number of times at the start and once where it stands now.
        if (lastDrawn.x != click.x || lastDrawn.y != click.y) {
            // The first call lifts the outline from its present place, the second covers the one
            // left at the start and so removes it.
            FrameOutline();
            outline.Offset(click.x - lastDrawn.x, click.y - lastDrawn.y);
            FrameOutline();
        }
        // Makes the translation zero, so the block below is skipped: no undo entry and no design
        // change.
        newPosition = startPosition;
    } else {
        // EraseFeedback is DrawFeedback, so this also takes in the last mouse position before the
        // translation is read.
        EraseFeedback();
    }
    const Point3D d = Translation();
    if (d.x != 0.0 || d.y != 0.0 || d.z != 0.0) {
        // Has to come before the first MoveSurface, while the nets still stand at their old
        // places.
        BeginUndoableChange(kUndoNameList, kMoveItem);
        BeginBusy(0);
        for (int s = 1; s <= MovedSurfaceCount(); ++s) {
            if (Marked(s)) {
                ProgressTick();
                MoveSurface(s, d.x, d.y, d.z);
            }
        }
        InvalidateView(kCurrentView);
        DesignChanged(2);
        EndBusy();
    }
    outline.Clear();
    RestoreSurfaceFlags();
    RestoreDefaultTool(false);
    begun = false;
}

IntRect GetDragRect(const TDragTracker& tracker) {
    const platform::Point s = tracker.StartPoint();
    const platform::Point c = tracker.CurrentPoint();
    return {s.x, s.y, c.x, c.y};
}

void MoveSurfaceAtClick(int x, int y) {
    const int kind = CurrentViewNumber();
    int s = 0;
    int r = 0;
    int c = 0;
    if (FindControlPointAt(x, y, &s, &r, &c)) {
        if (s != GetCurrentSurface()) {
            SetCurrentSurface(s);
            if (kind == view_kind::bodyPlan) {
                ViewsServices().render->DrawSurfaceColumnPanel(ViewTables().keyPlanBar);
            }
        }
        const TControlPoint& p = SurfaceNetPoint(*GetSurface(s), r, c);
        const Point3D start{p.x, p.y, p.z};
        const IntPoint p0 = ViewsServices().render->DrawToViewPixel(
            start, kind, ViewScale(ViewTables().viewRect[kind], kind), false);
        ShowCursorKind(kDragCursor);
        PropagateToBondedSurfaces(s, 1, 1);
        bool locked = false;
        // The test needs the real lock flags and so must precede the tracker, whose BeginFeedback
        // clears the clicked surface's. One locked member refuses the whole group.
        for (int t = 1; t <= SurfaceCount(); ++t) {
            locked = locked || (Marked(t) && GetSurface(t)->lockState != 0);
        }
        if (locked) {
            ShowLockedSurfaceAlert();
        } else {
            TMoveSurfaceTracker tracker(s, r, c, start);
            tracker.SetClickPoint(p0.x, p0.y);
            // From the press, so that a click off the point's centre moves nothing.
            tracker.Track(CurrentPort(), x, y, x, y, TDragTracker::kEndOnRelease,
                          TDragTracker::kBothAxes, false);
        }
    }
    // Reached on every path, also after a miss or a refused drag.
    if (DesignPrefValues().refreshType > 0) {
        for (int k = view_kind::perspective; k <= view_kind::plan; ++k) {
            if (k != kind) {
                InvalidateViewContent(static_cast<std::int16_t>(k), true);
            }
        }
    }
    SetArrowCursor(true);
}
