// Which parts of a trimmed surface are drawn: the region signatures that carry the faces'
// visible flags across a rebuild, the coarse visibility grid over the parameter square, the
// visibility of a parameter point, and the trimming of contour curves and parameter segments
// at the boundaries between visible and hidden faces.
#pragma once

#include <cstdint>

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"
#include "geometry/surface_trim.h"

inline constexpr int kTrimGridResolution = 32; // cells per direction of the visibility grid

// Values of a grid cell.
inline constexpr int kCellHidden = 0;
inline constexpr int kCellVisible = 1;
inline constexpr int kCellMixed = 2;

// Adds id to a partner pair: into an empty (0) slot, the pair then put in ascending order; a
// third id is dropped.
void AddSignaturePartner(std::int32_t (&pair)[2], std::int32_t id);

// Fills store from the current pieces and loops: a signature per piece (its curve's id and the
// ids of the other curves meeting its ends), a copy of the loop index list, and a region per
// face (visible flag, stretch of pieces, parameter box).
void CaptureRegionSignatures(const TSurfaceTrim& trim, TRegionStore& store);
// Each current face takes the visible flag of the region of `previous` that matches it best
// (visible when none matches). Nothing when `previous` holds no region.
void CarryVisibleFlags(TSurfaceTrim& trim, const TRegionStore& previous);

// Every piece's use count becomes the number of visible faces it bounds (holes included).
void MarkVisibleFaceCounts(TLoopTable& table, TTrimList<TTrimPiece>& pieces);
// Recomputes the grid cells 1..32 when the grid is dirty: 0 hidden, 1 visible, 2 mixed (cells
// with disagreeing corners, cells holding points of pieces between a visible and a hidden face,
// and visible cells touching a hidden one). Clears the grid-dirty flag.
void BuildVisibilityGrid(TSurfaceTrim& trim);
// The grid cell (1..32) of a parameter coordinate (clamped into [0, 1]).
int TrimGridCell(double x);
// The cell value at (u, v), the grid rebuilt first when dirty.
int GridState(TSurfaceTrim& trim, double u, double v);
// 1 when the parameter point is drawn: always with trimming off or at most one loop; otherwise
// from the grid, and in a mixed cell from the face holding the point (none: drawn).
int IsTrimParamVisible(TSurfaceTrim& trim, double u, double v);
// 0 when every grid cell of the box spanned by a and b holds `state` (the segment then lies in
// it), else 1. Reads the grid as it stands.
int GridShortcut(const TSurfaceTrim& trim, const TParamPair& a, const TParamPair& b, int state);

// Marks every segment of the contour (which must carry (u, v) per point) drawn or hidden (the
// trimmed flag of the point ending it) and inserts a point wherever the contour passes from a
// visible to a hidden face. Nothing with trimming off, at most one loop, or no (u, v).
void TrimContourCurve(TSurfaceTrim& trim, TCurve& curve);
// Inserts the boundary point between points *k and *k + 1 of the contour, whose parameter
// points are a and b: the new point marked drawn when state is 1, hidden when 0, and the
// following point the other way; *k then numbers the new point. 1; 0 with nothing changed when
// a and b lie in the same face, no segment leads to point *k + 1, no crossing was found or the
// curve cannot grow.
int SplitContourAtBoundary(TSurfaceTrim& trim, TCurve& curve, int* k, const TParamPair& a,
                           const TParamPair& b, int state);
// Where the parameter segment (ua, va)-(ub, vb), with 3-D ends p1 and p2, leaves the visible
// part: *u, *v and *point at the crossing. Ends in different faces: their shared boundary
// (0 with (0, -1) and p2 when they share no crossing). Ends in one face: the nearest crossing
// into a face of the other visibility, else the end (ub, vb) and p2; 1.
int ClipParamSegmentToTrim(TSurfaceTrim& trim, double ua, double va, double ub, double vb,
                           const Point3D& p1, const Point3D& p2, double* u, double* v,
                           Point3D* point);
