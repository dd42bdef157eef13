// The mouse-press dispatch of the design views: which tool operation a left press or double
// click in a view kind runs for the active tool, the pick tool's chain, the refreshes after an
// operation and the zoom cross-hair re-armed after a zoom click that did not zoom.
#pragma once

#include <cstdint>

#include "design/view_tool.h"
#include "foundation/rectangles.h" // IntPoint

class TLView;

// What a press runs for (view kind 1..4, tool).
enum class TViewToolOperation : std::int32_t {
    none,
    insertColumn, // body plan
    insertRow,    // profile, plan
    deleteColumn,
    deleteRow,
    pick,
    zoom,
    pan,
    moveSurface,
    addMarker, // body plan, profile, plan
    deleteMarker,
    trim,
};

TViewToolOperation ViewToolOperationFor(int kind, TViewTool tool);

// The tool operations a press reaches, each at the view pixel (x, y). The defaults are this
// program's operations.
class TViewToolActions {
public:
    virtual ~TViewToolActions() = default;
    // The body plan's inset and row selector: true when the press was theirs.
    virtual bool PickStationOrRow(int x, int y);
    virtual void InsertColumnAtClick(int x, int y);
    virtual void InsertRowAtClick(int x, int y);
    virtual void DeleteColumnAtClick(int x, int y);
    virtual void DeleteRowAtClick(int x, int y);
    virtual void AddMarkerAtClick(int x, int y);
    virtual void DeleteMarkerAtClick(int x, int y);
    virtual void MoveSurfaceAtClick(int x, int y);
    // True when the click is to be the first corner of a pair (corner: an earlier one).
    virtual bool ZoomToRect(int x, int y, const IntPoint* corner);
    virtual void PanViewTo(const TLView& view, int x, int y);
    virtual void TrimRegionAtClick(int x, int y);
    // The pick chain. PickControlPoint: true when a point was picked or dragged; it clears
    // doubleClick when it found no point.
    virtual bool PickControlPoint(int x, int y, bool extend, int* doubleClick);
    virtual bool RubberBandPickTool(int x, int y, bool extend);
    // The contour elements at the click (views/contour_pick.h).
    virtual bool SelectAt(int x, int y, bool toggle);
    virtual void RunControlPointInfoDialog(); // for the point last picked
    // The 1-based index of the marker under the click.
    virtual bool FindMarkerAtClick(int x, int y, int* index);
    virtual void RunMarkerInfoDialog(int index);
    virtual bool IsOnReferencePoint(int x, int y);
    virtual void DoReferencePointDialog();
    virtual bool ToggleNormalAtClick(int x, int y);
    virtual void ClearPickedPoints();
    // The selection sets sized to the control nets after a net changed.
    virtual void ResizeSelectionSets();
};

TViewToolActions& ViewToolActions();                // the installed actions, or the defaults
void SetViewToolActions(TViewToolActions* actions); // not owned; nullptr: the defaults

// A press in the view at (x, y): key-state flags (Shift 4, Ctrl 8), doubleClick 1 for a double
// click. Without a design only the read-out and the cursor follow.
void DispatchViewMouseDown(TLView& view, int x, int y, int keyFlags, int doubleClick);
// While the zoom tool is still armed, a new zoom cross-hair at (x, y) in the view's drawing
// area; corner: (x, y) is the first click of a pair.
void RearmZoomCrossHair(const TLView& view, int x, int y, bool corner = false);
