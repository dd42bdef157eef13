// The curve layers of the hull views: one curve drawn in a view with an element's colour, the
// edge lists of the hull and structure surfaces with their stage twins, and the drawing of the
// edge, section, margin-line and sheer-line layers in the position of the shown stage.
//
// Every drawing routine takes the view rectangle (its scale pair) and the view kind (1
// perspective, 2 body plan, 3 profile, 4 plan) and draws on the current port.
#pragma once

#include <cstdint>

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h"
#include "geometry/curve_array.h"

struct TCurve;

// A surface edge list: the curves in design position, their twins in the position of the
// current stage, and the count both hold.
struct TSurfaceEdgeList {
    CurveArray design;
    CurveArray staged;
    std::int32_t count = 0;
};
TSurfaceEdgeList& HullEdges();      // the visible hull surfaces (use 0)
TSurfaceEdgeList& StructureEdges(); // the visible structure surfaces (use 1)
TSurfaceEdgeList& SurfaceEdgesOfUse(int use); // 0 or 1 (checked)

// With more than one point: the element's pen in copy mode, then each point moved to, or
// joined to its predecessor where its segment flag is set (every point while F12 is held),
// projected with the scale pair and the mirror flag. The pen is reset in every case. The
// rectangle is not used.
void DrawCurveInView(const IntRect& rect, int kind, const TViewScale& scale, int mirror,
                     TCurve& curve, int element);

// Appends the edges of the visible surfaces of the use (0 hull, 1 structure): with trimming
// off or at most one boundary loop the surface's four edges in the order 0, 2, 3, 1 that
// EdgeTakenFromSurface gives it, else its visible boundary pieces.
void CollectSurfaceEdges(int use);
// Empties the use's list and its twin.
void ClearSurfaceEdges(int use);
// 1 for edge 4, else 1 when the surface bonded to the edge (0 none) has a smaller number than
// `surface`, so that an edge two bonded surfaces share is taken once, from the higher one.
int EdgeTakenFromSurface(int edge, int surface);
// The staged twins refreshed from the design curves through the stage transform of the shown
// stage (the design curves themselves when none is shown).
void UpdateStagedEdges();

// The structure edge layer shown (the hull view's switch beside the stored DesignEdges; not
// stored).
std::int32_t& InternalEdges();

// The hull and structure edge layers (element kinds 4 and 5), staged unless Shift is held or
// no stage is shown; each curve after a progress tick, stopping when aborted.
void DrawHydroEdges(const IntRect& rect, int kind);
// The hull sections (design sections in kind 28 while Shift is held or no stage is shown, else
// their immersed parts in the stage position in kind 29; the split body plan draws the sections
// aft of the split on the other side), then the margin and sheer lines (kinds 34 and 35).
void DrawHydroSections(const IntRect& rect, int kind);
