// Plane cuts on a surface's evaluation mesh: the cut kinds and their statuses, the vertex,
// edge and cell tests that both cutting methods share, and the contour walk through the mesh
// (the fast method). The entry points on the surfaces of the list are in surface_cut.h.
#pragma once

#include "geometry/curve.h"
#include "geometry/cut_source.h"

// What a cut reports beside its curve; the bits add up. A plane that misses the surface is
// complete with an empty curve.
namespace cut_status {
inline constexpr int complete = 0;
// Pieces beyond the limit (10 started by a mesh walk, 20 open in a trace) or points beyond the
// 9999 of a curve were left out of the curve.
inline constexpr int piecesDropped = 1;
// The projection of at least one point onto the plane did not converge; such a point keeps
// the last surface point reached and may lie off the plane.
inline constexpr int offPlane = 2;
} // namespace cut_status

inline constexpr int kMaxWalkPieces = 10; // pieces one mesh walk starts

// The diagnostic switch of the cuts (0 off): under 1 every cut is traced exactly and the mesh
// walk records (u, v) in place of two coordinates. Nothing in the system sets it.
void SetCutDiagnosticSwitch(int value);
int GetCutDiagnosticSwitch();

// A cut template: the default point with the cut coordinate of kinds 0, 4 (x), 1 (y) and 2 (z)
// set to value; other kinds leave the default point.
TCurvePoint MakeCutTemplate(int kind, double value);

// Whether the mesh point lies on the cut. Kinds 0 and 4, 1, 2: its x, y or z equals the cut
// point's (float equality), and cut becomes a copy of the mesh point. Kind 3: z = c0 + c1 y in
// float arithmetic, and cut takes its x, y, z. Kind 8: its squared distance from the plane of
// CutPlanePoints is within 1e-12 (never for a degenerate plane), and cut becomes a copy of it.
// 1 on the cut; 0 (cut unchanged) otherwise and for every other kind.
int VertexOnPlane(const TCurvePoint& meshPoint, TCurvePoint& cut, double c0, double c1, int kind);

// The crossing of the mesh segment from grid point (ai, aj) to (bi, bj) with the cut:
// CrossSegmentWithCut of the two mesh points; with vertexTest, a point A lying on the cut
// (VertexOnPlane) counts as a crossing at t = 0. The crossing's inRegion is set when both mesh
// points carry it; under the diagnostic switch two coordinates are replaced by (u, v) (kind 1:
// x = u, z = v; kind 2: x = u, y = v; kinds 0, 3, 4, 8: y = u, z = v). 1 with cut and *t
// (along A -> B); 0 with cut unchanged.
int MeshEdgeCrossing(TCutSource& source, int ai, int aj, int bi, int bj, TCurvePoint& cut,
                     double c0, double c1, int kind, int vertexTest, double* t);

// Whether mesh cell (i, j), 1 <= i, j <= n, with corners (i-1, j-1), (i-1, j), (i, j), (i, j-1)
// may hold a piece of the cut: 0 unless all four corners carry inRegion; then kinds 0 and 4, 1,
// 2: 1 when the cut coordinate lies within the corners' range of that coordinate (both ends
// included); kinds 3 and 8: 1; other kinds 0.
int CellStraddlesCut(TCutSource& source, int i, int j, const TCurvePoint& cut, int kind);
// The same test against a box given by its minimum and maximum corner (no inRegion test).
int BoxStraddlesCut(const TCurvePoint& boxMin, const TCurvePoint& boxMax, const TCurvePoint& cut,
                    int kind);

// The mesh walk without the surface: empties the curve (its flags kept) and sets it up with
// view positions and params, then follows the cut from the boundary of the parameter square
// through the mesh cells, at most 10 pieces, each piece's first point with segment and
// trimmed clear and every point's (u, v) in params. Closed loops that touch no boundary are not
// found. A surface whose every mesh point lies on the cut gives an empty curve. The first
// point's segment flag is set. cut_status bits: piecesDropped when a further
// piece would have started after 10, or the curve could not take a point.
int WalkMeshPieces(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                   TCurve& curve, int kind);
