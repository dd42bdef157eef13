// Keeping the mesh cache in step with the control net: the incremental mesh update after a
// control point moved, conic weights from the net, whole-mesh and local invalidation, and the
// region flags (`inRegion`) that restrict contours to the part of a surface influenced by the
// shown or picked control points.
//
// Surfaces are 1-based indices of the surface list; control rows a and columns b count from 0;
// mesh positions (i, j) are at the list's mesh resolution.
#pragma once

struct TCPRefList;

// Conic middle weight of a degenerate column or row before its neighbours fill it in.
inline constexpr double kConicWeightMarker = -99.0;

// Updates the cached mesh of surface after control point (a, b) has been moved by (dx, dy, dz):
// conic surfaces recompute their weights and are invalidated whole; NURB surfaces add the
// rational share and B-spline and developable surfaces the polynomial share of the move to
// every valid mesh point under the point's basis support. A move in the first or last column
// empties developableData. Nothing for an invalid surface.
void ApplyControlPointMove(int surface, int a, int b, double dx, double dy, double dz);
// The two updates alone (then InvalidateSurface).
void PolynomialMoveUpdate(int surface, int a, int b, double dx, double dy, double dz);
void RationalMoveUpdate(int surface, int a, int b, double dx, double dy, double dz);

// Conic surfaces only: every weight 1.0, then with three rows the middle weight of each column
// sin(theta / 2) of the angle theta at the middle point, and with three columns the middle
// weight of each row multiplied the same way. A degenerate column (row) takes the weight of the
// nearest column (row) that has one; when none has, its weight stays 1.0.
void UpdateConicWeights(int surface);

// Resets every mesh point of a valid surface to the default point, empties developableData and
// marks its contours dirty; then, for any index, re-marks the shown regions and marks every
// surface's contours dirty, and updates the conic weights of a valid surface.
void InvalidateSurfaceMesh(int surface);
// While one lives, InvalidateSurfaceMesh leaves the re-marking of the shown regions and the
// dirtying of every surface's contours to the end of the outermost batch, which does them once
// when a mesh was invalidated: invalidating each of n surfaces is then linear in n.
class TSurfaceMeshBatch {
public:
    TSurfaceMeshBatch();
    ~TSurfaceMeshBatch();
    TSurfaceMeshBatch(const TSurfaceMeshBatch&) = delete;
    TSurfaceMeshBatch& operator=(const TSurfaceMeshBatch&) = delete;
};
// InvalidateSurfaceMesh of every surface, as one batch.
void InvalidateEverySurfaceMesh();
// InvalidateSurfaceMesh, then every mesh point evaluated again; the edges are marked clean.
void RefreshSurfaceMesh(int surface);
// Invalidates the valid mesh points under control point (a, b)'s basis support (after its
// weight changed): `evaluated` set; `valid`, elements 6..9, `trimmed` and element 11 cleared.
void InvalidateMeshAroundPoint(int surface, int a, int b);
// *w = sum of N_r(u) M_c(v) w(r, c) at mesh position (i, j) of the given resolution.
void RationalDenominator(int surface, int i, int j, int resolution, double* w);

// For every surface: an invisible one is wholly in the region; a visible one only where its
// control points that are not hidden have influence (nothing when all are hidden), widened by
// one mesh step.
void MarkShownRegions();
// For the surfaces of the list's entries: only the mesh around the listed control points is in
// the region.
void MarkPickedRegions(const TCPRefList& list);
