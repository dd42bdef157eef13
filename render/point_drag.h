// Dragging the picked control points in a design view: the drag tracker with its rubber band
// of net lines drawn from cached pixels, the step of each mouse move (grid snap, the Shift
// axis lock, the stop at the centre plane), the mesh update deferred until the mouse rests,
// and the drag start that the pick tool calls with the button still down.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntPoint, IntRect
#include "foundation/vectors.h"    // Point3D
#include "framework/drag_tracker.h"
#include "geometry/cp_ref_list.h"

// The 1-based entry whose control point has the smallest y; the earlier entry on a tie.
// 0 for an empty list.
int LowestPickedPoint(const TCPRefList& list);
// True while Control is held; otherwise true only when no entry lies on a symmetrical surface.
bool CanMirrorDrag(const TCPRefList& list);
// Of the two axes of a view's plane (hint 0: y and z, 2: x and y, any other: x and z), the one
// whose total move is smaller; the first axis on a tie.
int ChooseConstrainedAxis(const double totals[3], int hint);
int ChooseConstrainedAxis(const Point3D& totals, int hint);
// The press point and the current point of a tracker, not normalised.
IntRect TrackerRectangle(const TDragTracker& tracker);

// The perspective view's drag, from the last perspective pass and the current transform: the
// design point where the ray from the eye through view pixel (h, v) meets the plane on which
// the coordinate of axis PerspectiveDragPlane (0 x, 1 y, 2 z) is `held`; with "Snap To Grid"
// the two free coordinates lie on the snap grid. Not finite when the ray runs in the plane.
Point3D DragPointOnPlane(int h, int v, double held);
// The perspective view's drag along axis PerspectiveDragPlane: the point of the axis line
// through `through` nearest the ray from the eye through view pixel (h, v); `through` when the
// ray runs along the line.
Point3D DragPointOnAxis(int h, int v, const Point3D& through);
// The row vector (x, y, z, 1) times InverseViewMatrix, without a perspective division.
Point3D TransformByInverseView(double x, double y, double z);

// The net lines joining the moved points to each other and to their unmoved neighbours, in
// pixels: vertices 1..n are the picked entries in order (row and column hold the pixel).
struct TRubberBand {
    TCPRefList vertices;
    std::vector<std::pair<std::int16_t, std::int16_t>> edges; // 1-based vertex indices
};
TRubberBand& RubberBand();

// Moves the picked points with the mouse from the press in view kind 1..4 while the button is
// down. The control points move at once; the meshes follow while the mouse rests (with
// ShowSurfaces) and at the end. One undo step for the whole drag.
class ControlPointDragTracker final : public TDragTracker {
public:
    ControlPointDragTracker(const TCPRefList& list, IntPoint press, int grabbed, int kind);

    void BeginFeedback() override;
    void DrawFeedback() override;
    void EraseFeedback() override { DrawFeedback(); } // the band is redrawn in one step
    void EndFeedback() override;
    void Idle() override;

    bool Begun() const { return begun != 0; }

private:
    const TViewScale& Scale() const { return scales[static_cast<std::size_t>(viewKind - 1)]; }
    IntRect ViewRect() const;
    void BuildRubberBand();
    void AddRubberBandEdge(int surface, int row, int column, int row2, int column2);
    void DrawRubberBand(int mode) const;
    void ComputeDragStep();
    void ApplyDragStep();
    void ReprojectPickedPoints();
    void UpdateMeshes();
    // Mode 4 removes the moved surfaces' lines and contours; the other views follow with
    // RefreshType 2.
    void RedrawMovedSurfacesInViews(int mode) const;
    void RedrawMovedSurfaces(int mode, int kind) const;
    void DrawPointMarks(int mode) const; // the zero point and the rotation point

    const TCPRefList& pickedList;
    int grabbedEntry;
    int viewKind;
    int referenceEntry = 0;
    int finalPass = 0;
    int meshUpToDate = 1;
    int begun = 0;
    int mayCross = 0;
    std::int32_t nextRefresh = 0;
    std::int32_t refreshStep = 1;
    std::int32_t refreshExtra = 3;
    IntPoint anchor;
    IntPoint newPixel;
    IntPoint lastPixel;
    IntPoint pixelDelta;
    std::array<TViewScale, 4> scales{};
    std::vector<std::uint8_t> movedFlags; // by surface index
    Point3D grabbedOrigin;
    Point3D stepDelta;
    Point3D pendingDelta;
};

// The pick tool's drag of the picked points from the click on entry `index` in view kind 1..4,
// on the current port. Locked: nothing moves, and a drag that moved shows the locked-surface
// alert; start and end are then both the click. Otherwise start and end are the tracker's.
void DragPickedPoints(const TCPRefList& list, const IntPoint& click, int index, int kind, bool locked,
                      IntPoint* start, IntPoint* end);
