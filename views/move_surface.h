// The move-surface tool: a press on a control point drags its surface with every surface
// bonded to it, shown as an outline of the nets that follows the mouse, and translates them
// when the button is released. In the body plan, profile and plan the surfaces follow the
// mouse in the view's plane, in the perspective along its drag axis.
#pragma once

#include <array>

#include "design/view_mapping.h"   // TViewScale
#include "drawing/regions.h"       // TPolygon
#include "foundation/rectangles.h" // IntPoint, IntRect
#include "foundation/vectors.h"    // Point3D
#include "framework/drag_tracker.h"

// The surface list holds at most this many surfaces.
inline constexpr int kMaxMovedSurfaces = 400;

// The drag of the surfaces marked in BondGroupMarks from the control point (row, column) of
// `surface` at design position `start`, in the current view kind on the current port. While
// it runs every surface is visible and the clicked one unlocked; the end gives every surface
// its flags back. Escape cancels: nothing moves and nothing is recorded.
class TMoveSurfaceTracker final : public TDragTracker {
public:
    TMoveSurfaceTracker(int surface, int row, int column, const Point3D& start);

    // The pixel of the grabbed point when the drag starts.
    void SetClickPoint(int x, int y);
    // The grabbed point's pixel for the mouse point m; the design positions follow.
    IntPoint TrackPosition(IntPoint m);

    void BeginFeedback() override;
    void DrawFeedback() override;
    void EraseFeedback() override { DrawFeedback(); } // the outline moves in one step
    void EndFeedback() override;

    Point3D Translation() const;
    const TPolygon& Outline() const { return outline; }

private:
    void FrameOutline() const;
    void RestoreSurfaceFlags();

    int surface;
    int row;
    int column;
    int kind = 0;
    IntPoint click;
    TViewScale scale;
    Point3D startPosition;
    Point3D newPosition;
    Point3D previousPosition;
    Point3D step;
    IntPoint anchor;
    IntPoint constrained;
    IntPoint lastDrawn;
    double lowestY = 0.0;
    bool noneSymmetrical = true;
    bool limited = false;
    bool begun = false;
    std::array<std::int32_t, kMaxMovedSurfaces> savedVisible{};
    std::array<std::int32_t, kMaxMovedSurfaces> savedLocked{};
    TPolygon outline;
};

// The rectangle from a tracker's start point to its current point, not normalised.
IntRect GetDragRect(const TDragTracker& tracker);

// The tool at the view pixel (x, y) of the current view kind, on the current port.
void MoveSurfaceAtClick(int x, int y);
