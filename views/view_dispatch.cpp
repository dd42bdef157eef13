/*
 * Turns a mouse press in a design view into the edit, pick, zoom, pan or trim that the current
 * tool stands for. DispatchViewMouseDown sets up the port and transform, has ViewToolOperationFor
 * choose an operation from the view kind and the tool, and calls the matching action; edits are
 * followed by a refresh helper that updates tables, tool and cursor. The actions go through a
 * replaceable object whose default methods forward to free functions and services. Zooming can
 * span two presses: the corner of the first is kept in the shared cross-hair, so it has to be read
 * before the cross-hairs are deleted.
 */
#include "views/view_dispatch.h"

#include <optional>

#include "design/cursor_readout.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_tables.h" // view_kind
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/units_module.h"
#include "framework/view_services.h"
#include "trimming/trim_operations.h"
#include "views/design_view.h"
#include "views/contour_pick.h"
#include "views/control_net_edit.h"
#include "views/control_point_info_dialog.h"
#include "views/marker_info_dialog.h"
#include "views/marker_tools.h"
#include "views/move_surface.h"
#include "views/picked_points.h"
#include "views/reference_point_dialog.h"
#include "views/selection_sets.h"
#include "views/station_picks.h"
#include "views/view_navigation.h"
#include "views/view_tool_state.h"
#include "views/views_services.h"

namespace {

constexpr int kShiftKey = 0x04;
constexpr int kControlKey = 0x08;

// A static inside a function is ready whenever it is first asked for, whatever the start-up order.
// Null means that the default actions apply.
TViewToolActions*& InstalledActions() {
    static TViewToolActions* actions = nullptr;
    return actions;
}

// After an insert: the control-point table's rows, the selection sets, the tool ended; a
// delete keeps its tool.
void RefreshAfterInsert(TViewToolActions& actions) {
    DesignServices().results->BrowserUpdateRows(TableWindow::controlPoints);
    actions.ResizeSelectionSets();
    ResetViewTool();
    SetCursorKind(1);
}

void RefreshAfterDelete(TViewToolActions& actions) {
    DesignServices().results->BrowserUpdateRows(TableWindow::controlPoints);
    actions.ResizeSelectionSets();
}

// Serves both adding and deleting a marker, so deleting one ends the tool, whereas deleting a row
// or column does not.
void RefreshAfterMarker() {
    DesignServices().results->BrowserUpdateRows(TableWindow::markers);
    ResetViewTool();
    SetCursorKind(1);
}

void RefreshAfterMove() {
    ResetViewTool();
    SetCursorKind(1);
    MarkAllTrimmingDirty();
}

// The pick tool: the first step that takes the press ends it.
void PickAt(TViewToolActions& actions, int x, int y, bool extend, int doubleClick) {
    // PickControlPoint may change this copy, while doubleClick keeps what the press really was;
    // the two are tested separately below.
    int dc = doubleClick;
    // The rubber band is tried only when no control point took the press.
    if (actions.PickControlPoint(x, y, extend, &dc) || actions.RubberBandPickTool(x, y, extend)) {
        return;
    }
    // An extending press toggles one item and stops, so it neither opens a dialog nor clears the
    // picked points.
    if (extend) {
        actions.SelectAt(x, y, true);
        return;
    }
    if (dc != 0) {
        actions.RunControlPointInfoDialog();
        return;
    }
    // Reached when the press was a double click but the flag was cleared by the control-point
    // pick: markers and the reference point get their turn. Both are tested, so a point on both
    // opens the two dialogs one after the other.
    if (doubleClick != 0) {
        int marker = 0;
        if (actions.FindMarkerAtClick(x, y, &marker)) {
            actions.RunMarkerInfoDialog(marker);
        }
        if (actions.IsOnReferencePoint(x, y)) {
            actions.DoReferencePointDialog();
        }
        return;
    }
    // A single press tries the normal first, then the selection; one that hits neither clears the
    // picked points.
    if (!actions.ToggleNormalAtClick(x, y) && !actions.SelectAt(x, y, false)) {
        actions.ClearPickedPoints();
    }
}

} // namespace

TViewToolOperation ViewToolOperationFor(int kind, TViewTool tool) {
    using Op = TViewToolOperation;
    // Relies on perspective being the lowest and plan the highest of the view kinds; a kind added
    // outside that range would get no operation.
    if (kind < view_kind::perspective || kind > view_kind::plan) {
        return Op::none;
    }
    const bool perspective = kind == view_kind::perspective;
    const bool bodyPlan = kind == view_kind::bodyPlan;
    switch (tool) {
    case TViewTool::addRowOrColumn:
        // The same tool edits columns in the body plan and rows in the other flat views; the
        // perspective view allows neither.
        return perspective ? Op::none : bodyPlan ? Op::insertColumn : Op::insertRow;
    case TViewTool::pick:
        return Op::pick;
    case TViewTool::deleteRowOrColumn:
        return perspective ? Op::none : bodyPlan ? Op::deleteColumn : Op::deleteRow;
    case TViewTool::zoom:
        return Op::zoom;
    case TViewTool::pan:
        return Op::pan;
    case TViewTool::moveSurface:
        return Op::moveSurface;
    case TViewTool::addMarker:
        // Markers cannot be added in the perspective view, though they can be deleted there.
        return perspective ? Op::none : Op::addMarker;
    case TViewTool::deleteMarker:
        return Op::deleteMarker;
    case TViewTool::trim:
        return Op::trim;
    default: // no tool, and the one-shot tools that end at once (shrink, home view)
        return Op::none;
    }
}

// The leading :: in this and the following forwarders is essential: without it the name would find
// the member itself and the call would recurse without end.
void TViewToolActions::InsertColumnAtClick(int x, int y) {
    ::InsertColumnAtClick(x, y);
}

void TViewToolActions::InsertRowAtClick(int x, int y) {
    ::InsertRowAtClick(x, y);
}

void TViewToolActions::DeleteColumnAtClick(int x, int y) {
    ::DeleteColumnAtClick(x, y);
}

void TViewToolActions::DeleteRowAtClick(int x, int y) {
    ::DeleteRowAtClick(x, y);
}

void TViewToolActions::MoveSurfaceAtClick(int x, int y) {
    ::MoveSurfaceAtClick(x, y);
}

void TViewToolActions::ResizeSelectionSets() {
    ::ResizeSelectionSets();
}

bool TViewToolActions::ZoomToRect(int x, int y, const IntPoint* corner) {
    return ::ZoomToRect(x, y, corner);
}

void TViewToolActions::PanViewTo(const TLView& view, int x, int y) {
    ::PanViewTo(view, x, y);
}

bool TViewToolActions::PickStationOrRow(int x, int y) {
    return ::PickStationOrRow(x, y) != 0;
}

bool TViewToolActions::SelectAt(int x, int y, bool toggle) {
    return ::SelectAt(x, y, toggle);
}

bool TViewToolActions::ToggleNormalAtClick(int x, int y) {
    return ::ToggleNormalAtClick(x, y) != 0;
}

// Converts between the int flag of this interface and the bool of the free function. The flag goes
// in and comes back, so any nonzero value left set returns as 1.
bool TViewToolActions::PickControlPoint(int x, int y, bool extend, int* doubleClick) {
    bool twice = *doubleClick != 0;
    const bool handled = ::PickControlPoint(x, y, extend, &twice) != 0;
    *doubleClick = twice ? 1 : 0;
    return handled;
}

bool TViewToolActions::RubberBandPickTool(int x, int y, bool extend) {
    return ::RubberBandPickTool(x, y, extend) != 0;
}

void TViewToolActions::ClearPickedPoints() {
    ::ClearPickedPoints();
}

void TViewToolActions::AddMarkerAtClick(int x, int y) {
    ::AddMarkerAtClick(x, y);
}

void TViewToolActions::DeleteMarkerAtClick(int x, int y) {
    ::DeleteMarkerAtClick(x, y);
}

// The dialog takes the last picked point, so a pick has to come first, as it does in PickAt.
void TViewToolActions::RunControlPointInfoDialog() {
    ::RunControlPointInfoDialog(LastPickedPoint());
}

bool TViewToolActions::FindMarkerAtClick(int x, int y, int* index) {
    return ::FindMarkerAtClick(x, y, index);
}

void TViewToolActions::RunMarkerInfoDialog(int index) {
    ::RunMarkerInfoDialog(index);
}

bool TViewToolActions::IsOnReferencePoint(int x, int y) {
    return ::IsOnReferencePoint(x, y);
}

void TViewToolActions::DoReferencePointDialog() {
    ::DoReferencePointDialog();
}

void TViewToolActions::TrimRegionAtClick(int x, int y) {
    ViewsServices().render->ToggleTrimRegionAtPoint(x, y);
}

// An installed object takes precedence over the defaults. Only its pointer is kept, so it must
// outlive its installation.
TViewToolActions& ViewToolActions() {
    static TViewToolActions defaults;
    return InstalledActions() != nullptr ? *InstalledActions() : defaults;
}

// Passing null brings the defaults back.
void SetViewToolActions(TViewToolActions* actions) {
    InstalledActions() = actions;
}

// The zoom result is an argument of the call, so the zoom has already run when the tool is tested
// here; if that ended the tool, no new cross-hair appears. With corner set, the pressed point is
// stored for the next press to use as the opposite corner.
void RearmZoomCrossHair(const TLView& view, int x, int y, bool corner) {
    if (GetViewTool() != TViewTool::zoom) {
        return;
    }
    DeleteCrossHairs();
    IntRect area;
    view.GetDrawingArea(&area);
    ZoomCrossHair() = std::make_unique<TCrossHair>(x, y, area, false);
    if (corner) {
        ZoomCrossHair()->SetCorner(IntPoint{x, y});
    }
}

void DispatchViewMouseDown(TLView& view, int x, int y, int keyFlags, int doubleClick) {
    // Both guards last for the whole press, so the actions run with this view's port and the
    // design transform in force.
    const TPortGuard guard(view.GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    const TTransformGuard transform(&DesignViewTransform());
    const TCrossHair* hair = ZoomCrossHair().get();
    // Copied by value because deleting the cross-hairs below leaves hair dangling. A corner set in
    // a different view is ignored, and the press then counts as having none.
    std::optional<IntPoint> corner;
    if (hair != nullptr && hair->Corner() != nullptr && hair->Kind() == CurrentViewId()) {
        corner = *hair->Corner();
    }
    DeleteCrossHairs();
    const Point3D zero = GetZeroPoint();
    SetReadoutAnchor(x, y, zero.x, zero.y, zero.z, CurrentViewId(), true);
    // Either key is enough: flags of 0x05 contain 0x04 and extend, flags of 0x01 do not.
    const bool extend = (keyFlags & (kShiftKey | kControlKey)) != 0;
    const int kind = CurrentViewId();
    TViewToolActions& actions = ViewToolActions();
    // In the body plan a press is first offered to the station or row pick, and one taken there
    // never reaches the tool. The order of the tests keeps that pick from running in other views
    // or with no design loaded.
    if (DesignLoaded() != 0 && kind >= view_kind::perspective && kind <= view_kind::plan &&
        !(kind == view_kind::bodyPlan && actions.PickStationOrRow(x, y))) {
        switch (ViewToolOperationFor(kind, GetViewTool())) {
        case TViewToolOperation::insertColumn:
            actions.InsertColumnAtClick(x, y);
            RefreshAfterInsert(actions);
            break;
        case TViewToolOperation::insertRow:
            actions.InsertRowAtClick(x, y);
            RefreshAfterInsert(actions);
            break;
        case TViewToolOperation::deleteColumn:
            actions.DeleteColumnAtClick(x, y);
            RefreshAfterDelete(actions);
            break;
        case TViewToolOperation::deleteRow:
            actions.DeleteRowAtClick(x, y);
            RefreshAfterDelete(actions);
            break;
        case TViewToolOperation::pick:
            PickAt(actions, x, y, extend, doubleClick);
            break;
        case TViewToolOperation::zoom:
            RearmZoomCrossHair(view, x, y,
                               actions.ZoomToRect(x, y, corner ? &*corner : nullptr));
            break;
        case TViewToolOperation::pan:
            actions.PanViewTo(view, x, y);
            break;
        case TViewToolOperation::moveSurface:
            actions.MoveSurfaceAtClick(x, y);
            RefreshAfterMove();
            break;
        case TViewToolOperation::addMarker:
            actions.AddMarkerAtClick(x, y);
            RefreshAfterMarker();
            break;
        case TViewToolOperation::deleteMarker:
            actions.DeleteMarkerAtClick(x, y);
            RefreshAfterMarker();
            break;
        case TViewToolOperation::trim:
            actions.TrimRegionAtClick(x, y);
            break;
        case TViewToolOperation::none:
            break;
        }
    }
    // Comes last because the refresh helpers may have changed the cursor kind, and runs even when
    // no operation took the press.
    SetPortCursor(GetCursorForKind(), true);
}
