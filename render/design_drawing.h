// The one entry that draws the attached design into a design view, the orthographic pass of
// the body plan, profile and plan, and the contour families of a surface (sections, buttocks,
// waterlines, diagonals) recomputed through the surface cuts while a family is out of date.
// View kinds: 1 perspective, 2 body plan, 3 profile, 4 plan; any other kind draws nothing.
#pragma once

#include "design/view_mapping.h" // TViewScale
#include "foundation/rectangles.h" // IntRect

// The surface whose trimming regions the trim tool edits; 0 (no surface) at start.
int TrimEditSurface();

// Draws the design for the kind into rect on the current port. 1 when no design is loaded or
// the drawing ran to the end, 0 when the user aborted it (Escape, or a click on screen).
// ExportDrawingFlag is 0 again on every path.
int DrawDesignView(const IntRect& rect, int kind);

// The drawn-in-view mark of every contour curve of every surface back at 0.
void ClearContourViewMarks();

// The trim-tool overlay of the current view kind, and the click that toggles a region of
// TrimEditSurface; both do nothing while it names no surface of the list.
void DrawTrimRegionOverlay();
void ToggleTrimRegionAtPoint(int x, int y);

// The body plan (2), profile (3) and plan (4) pass; kind 0 draws only the backdrop and marks.
void DrawOrthographicView(const IntRect& rect, int kind);

// One contour family over all surfaces, each returning at once once the drawing is aborted.
void DrawAllSections(const IntRect& rect, int kind, int mode, const TViewScale& scale);
void DrawAllButtocks(const IntRect& rect, int kind, int mode, const TViewScale& scale);
void DrawAllWaterlines(const IntRect& rect, int kind, int mode, const TViewScale& scale);
void DrawAllDiagonals(const IntRect& rect, int kind, int mode, const TViewScale& scale);

// One surface's family; mode is the pen mode of SetElementPen.
void DrawSurfaceSections(const IntRect& rect, int kind, int surface, int mode,
                         const TViewScale& scale);
void DrawSurfaceButtocks(const IntRect& rect, int kind, int surface, int mode,
                         const TViewScale& scale);
void DrawSurfaceWaterlines(const IntRect& rect, int kind, int surface, int mode,
                           const TViewScale& scale);
void DrawSurfaceDiagonals(const IntRect& rect, int kind, int surface, int mode,
                          const TViewScale& scale);
