// What a surface's trimming looks like in the design views: the boundaries between its drawn
// and hidden faces, the trim tool's highlight of the drawn faces and its click that shows or
// hides a face, and each loop's outline as pen moves and lines or as a region of the port.
// Loops and pieces are those of the record's loop table (1-based); view kinds as in
// render/design_drawing.h. Every operation but DrawTrimEdges and DrawPiece works in the view
// of CurrentViewNumber() and needs a current port.
#pragma once

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect

class TRegion;
struct TSurfaceTrim;
struct TTrimPiece;

// Where a drawing call draws: the view rectangle, the view kind and its scale pair.
struct TViewPlacement {
    IntRect rect;
    int kind = 0;
    TViewScale scale;
};
// The placement of a view kind: its rectangle of the view tables and ViewScale of it.
TViewPlacement ViewPlacementOf(int kind);

// With trimming on: every piece between a drawn and a hidden face (use count 1 after
// MarkVisibleFaceCounts), in copy mode under the export layer "Edges". Pieces of intersection
// runs and of free edges take freeKind; pieces of bonded edges take bondedKind while
// ShowBondedEdges is on and are left out while it is off. mirror is the drawing pass. Stops at
// the next piece once the drawing is aborted.
void DrawTrimEdges(TSurfaceTrim& trim, const TViewPlacement& view, int freeKind,
                   int bondedKind, int mirror);
// Paints every drawn face not-XOR in pattern 4 of the trimmed-contour colour over black (the
// same painting again restores its pixels), then draws the trimmed edges in copy mode, clipped
// to the view rectangle.
void DrawTrimOverlay(TSurfaceTrim& trim);
// Forgets every piece's cached pixels and draws the outline of every loop.
void DrawAllLoopOutlines(TSurfaceTrim& trim);
// The face whose region holds the device point (x, y) has its visible flag inverted, the
// visibility grid made dirty and its highlight painted as DrawTrimOverlay does; nothing for
// a point outside every face. (-1, -1) is DrawAllLoopOutlines.
void ToggleRegionAt(TSurfaceTrim& trim, int x, int y);
// The outline of one loop as a pen move and lines, its pieces walked in the loop's order from
// cached pixels where they hold the current view, each segment kept within the view
// rectangle grown by 400 pixels (its left side 16 further in in the perspective) and joined
// along that border where it leaves, so that a region recorded from it stays closed. A piece
// without pixels of the view is drawn through DrawPiece and keeps them.
void DrawLoopOutline(TSurfaceTrim& trim, int loop, int mirror);
// The region of a face in the current view: its outline minus the outlines of its holes.
void MakeLoopRegion(TSurfaceTrim& trim, TRegion& region, int loop);
// The piece's geometry through DrawTrimCurveInView, points 1..n when forward, else n..1,
// a line from the pen to its first point when continueOutline; in the current view its
// pixels are cached for the pass (mirror 1 the first set, 0 the second).
void DrawPiece(TTrimPiece& piece, const TViewPlacement& view, int mirror, int forward,
               int continueOutline);
