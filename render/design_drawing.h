// The one entry that draws the attached design into a design view, the orthographic pass of
// the body plan, profile and plan, and the contour families of a surface (sections, buttocks,
// waterlines, diagonals) recomputed through the surface cuts while a family is out of date.
// View kinds: 1 perspective, 2 body plan, 3 profile, 4 plan; any other kind draws nothing.
// The later element drawers (grid, sections, nets, lines, marks) are called at their places.
#pragma once

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect

// The surface whose trimming regions the trim tool edits; 0 (no surface) at start.
int TrimEditSurface();
// The trim tool's choice of surface (0 none).
void SetTrimEditSurface(int surface);

// Set when every surface's contours were invalidated; each contour family loop clears it.
int ContoursChangedFlag();
void SetContoursChangedFlag();
// 1 while DrawDesignView draws on a printing port.
int DesignViewPrinting();
// No trim surface, the contours flag clear, not printing, the identity view matrix and the
// picture plane and shade scale 0: the drawing's state before its first pass.
void ResetDesignDrawingState();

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

// The perspective pass: the current viewing transform (the design views' when none is) set up
// from the kind's zoom and origin and the view's angles, then DrawPerspectiveScene.
void DrawPerspectiveView(const IntRect& rect, int kind);
// That pass's set-up of the transform alone: the window about the design and the viewport.
void SetPerspectiveViewport(const IntRect& rect, int kind);
// The perspective's viewing matrix over points in view axes (y, z, x) taken from the zero
// point: the centre of the view to the origin, x right, y down, z toward the eye.
void SetZeroRelativeViewMatrix();
// The wireframe (or, with hidden-surface elimination, the rendered picture) and the tail of
// control nets, marks and orientation indicator; angles in whole degrees.
void DrawPerspectiveScene(const IntRect& rect, int kind, int roll, int pitch, int yaw);
// The body plan (2), profile (3) and plan (4) pass; kind 0 draws only the backdrop and marks.
void DrawOrthographicView(const IntRect& rect, int kind);
// Grid, datum waterline, background geometry and markers of a 2-D view.
void DrawViewBackdrop(const IntRect& rect, int kind);

// Row-vector 4x4 matrix that carries the perspective drawing's coordinates back to the
// design's, as the last perspective pass left it (the identity before the first).
struct TViewMatrix {
    double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};
const TViewMatrix& InverseViewMatrix();
// The depth, in the viewing transform's coordinates, at which one pixel is one unit.
double PicturePlaneDepth();
// 128 / (BrightnessLevel ln 10), set by each rendered pass.
double ShadeScale();

// The rendered picture's sizing over the surfaces' passes (both sides of a symmetrical
// surface unless HalfDisplay): 2 vertices and 1 quad per contour-strip segment, 6 vertices
// per mesh position and 3 quads per cell of the mesh rectangle holding flagged points,
// widened by a cell where it can be. rows[s] is surface s's (first row, first column, last
// row, last column), s 1..SurfaceCount().
struct TMeshIndexRect {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};
void SizeRenderedPicture(int* vertices, int* quads, TMeshIndexRect* rects);

// One contour family over all surfaces, each returning at once once the drawing is aborted.
void DrawAllSections(const IntRect& rect, int kind, int mode, const TViewScale& scale);
void DrawAllButtocks(const IntRect& rect, int kind, int mode, const TViewScale& scale);
void DrawAllWaterlines(const IntRect& rect, int kind, int mode, const TViewScale& scale);
void DrawAllDiagonals(const IntRect& rect, int kind, int mode, const TViewScale& scale);
void DrawAllPlaneSections(const IntRect& rect, int kind, int mode, const TViewScale& scale);
// Only while ShowIntersections is on: brings the intersection curves up to date first.
void DrawAllIntersections(const IntRect& rect, int kind, int mode, const TViewScale& scale);

// One surface's family; mode is the pen mode of SetElementPen.
void DrawSurfaceSections(const IntRect& rect, int kind, int surface, int mode,
                         const TViewScale& scale);
void DrawSurfaceButtocks(const IntRect& rect, int kind, int surface, int mode,
                         const TViewScale& scale);
void DrawSurfaceWaterlines(const IntRect& rect, int kind, int surface, int mode,
                           const TViewScale& scale);
void DrawSurfaceDiagonals(const IntRect& rect, int kind, int surface, int mode,
                          const TViewScale& scale);
void DrawSurfaceIntersections(const IntRect& rect, int kind, int surface, int mode,
                              const TViewScale& scale);
