// The rendered perspective's geometry: every visible surface's contour strips and the cells of
// its evaluation mesh, cut to its trimming, as renderer quads with a shade value, outline flags
// and the contour lines crossing each cell; or, while an export takes the drawn geometry, the
// same mesh written as export faces.
//
// Passes: j runs from 1 to SurfaceCount() (or twice that unless HalfDisplay); pass j works on
// surface j, or on j - SurfaceCount() mirrored about the centre plane. Renderer points are in
// the renderer's axes (design y, z, x), the first value negated on a mirrored pass.
#pragma once

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"
#include "render/design_drawing.h" // TMeshIndexRect

struct TShadeRenderer;
struct TSurfaceTrim;

// The number of passes, and the surface pass j works on (0 when the pass is skipped: the
// surface is hidden, or the pass mirrors a surface that is not symmetrical).
int RenderedPassCount();
int RenderedPassSurface(int pass);
bool IsMirroredPass(int pass);

// 1 when edge 0..3 of the surface is drawn in the picture (not hidden by its bonded partner).
int EdgeDrawnInPicture(int surface, int edge);

// rects[s] (s 1..SurfaceCount()) as SizeRenderedPicture left them. Returns at the next cell once
// the drawing is aborted, the renderer then unfinished; otherwise the renderer is sized to what
// was added.
void FillRenderer(TShadeRenderer* renderer, const TMeshIndexRect* rects);
// A curve's strip between its points and its secondary points: 2n vertices and n - 1 quads
// after *vertices and *quads, which move on. Nothing for a curve without secondary points.
void AddCurveStrip(const TCurve& curve, int pass, int* vertices, int* quads,
                   TShadeRenderer* renderer);

// A curvature value as a shade in -1..1: 0 below 1e-12 in size, near +-1 for large values, on
// the logarithmic scale of ShadeScale().
double ShadeOfValue(double x);

// A corner of a cell polygon: the design point with its weight (the curvature while curvature
// shading is on) and its surface parameters.
struct TCellCorner {
    Point3D point;
    double w = 0.0;
    double u = 0.0;
    double v = 0.0;
};
// The polygon V1..V4 (and V5 for three visible corners) of a cell A, B, C, D with visible[k]
// for corner k: the hidden corners replaced by where the sides leave the visible part. Its
// corner count, 4 or 5; 0 with no corner visible. Without a trimming every corner counts.
int TrimmedCellPolygon(TSurfaceTrim* trim, const TCellCorner (&corners)[4],
                       const bool (&visible)[4], TCellCorner (&polygon)[5]);
// Where the plane of contour k of a family (0 sections, 1 buttocks, 2 waterlines, 3 diagonals)
// crosses two sides of the polygon v[0..3] strictly between their ends: true with both points
// in the renderer's axes.
bool CellContourCrossing(const TCellCorner (&corners)[4], int k, int family, Point3D* start,
                         Point3D* end);

// Every pass's mesh as export faces: a whole cell as one face of four corners, a trimmed cell
// as a fan of triangles over its visible part. Runs to the end even after an abort.
void ExportRenderedSurfaces();
// One export face of 3 or 4 design corners relative to the zero point, in the export's axes
// (along, up, across); mirrored across and in reverse order on a mirrored pass.
void ExportCellFace(int pass, const Point3D* corners, int count);
