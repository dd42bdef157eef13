// Plane cuts of the surfaces of the list: stations, buttocks, waterlines, diagonals, planes
// through three points and the hull sections of the analysis, the choice between the mesh walk
// and the exact tracer, and the edge curves and parameter lines read from the mesh.
//
// Surfaces are 1-based indices of the surface list; the curve is the caller's, emptied and
// refilled (an invalid index leaves it empty). On entry the curve's flags element 0 asks for
// an exact trace with secondary points; every cut leaves the flags as it found them. The cuts
// return cut_status bits (plane_cut.h): 0 when the curve is complete.
#pragma once

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"
#include "geometry/cut_source.h"

// The surface of the list as a cut source: its mesh at the list's resolution (evaluated and
// cached on first read) and its exact derivatives.
class TSurfaceCutSource final : public TCutSource {
public:
    explicit TSurfaceCutSource(int surface);
    int Resolution() const override { return resolution; }
    TCurvePoint MeshPoint(int i, int j) override;
    void Derivatives(double u, double v, TSurfaceDerivatives* out) override;
    double Thickness() const override;
    int Direction() const override;

private:
    int surface;
    int resolution;
};

// The cuts keep their module state with the surface list's settings: the hull-section mode
// (0, or 1..4 while CutSurfaceForHullSection runs) and the constants c0, c1 that every cut but
// the diagonal passes.

int CutSurfaceAtSection(int surface, double x, TCurve& curve);   // kind 0; Control: exact
int CutSurfaceAtButtock(int surface, double y, TCurve& curve);   // kind 1
int CutSurfaceAtWaterline(int surface, double z, TCurve& curve); // kind 2
// Kind 3, the plane z = position + y tan(90 - angle degrees); unfolded receives the cut laid
// into the plan: (x, |z - position| / cos(angle), position) for |angle| below 45 or above
// 135 degrees, (x, y / sin(angle), position) otherwise.
int CutSurfaceAtDiagonal(int surface, double position, double angle, TCurve& curve,
                         TCurve& unfolded);
// Kind 8, the plane through three points.
int CutSurfaceByPlane(int surface, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                      TCurve& curve);
// Kind 4 at x, always through the tracer and on the exact surface. w of every point: modes 1..3
// the projected skin thickness, mode 4 value, mode 0 1.0. The curve's flags element 0 is
// cleared.
int CutSurfaceForHullSection(int surface, double x, TCurve& curve, int mode, double value);

// The exact tracer (precise method): see plane_cut_trace.h; the status also carries the
// refinement's.
int TracePlaneIntersection(int surface, const TCurvePoint& cutTemplate, double c0, double c1,
                           TCurve& curve, int kind, int withSecondary);
// The mesh walk (fast method) with the surface's id, its edges brought up to date, thinning
// where precision matters, and trimming.
int WalkMeshCut(int surface, const TCurvePoint& cutTemplate, double c0, double c1, TCurve& curve,
                int kind);

// The mesh tests of plane_cut.h on a surface of the list.
int CellStraddlesCut(int surface, int i, int j, const TCurvePoint& cut, int kind);
// BoxStraddlesCut against the surface's control box; 0 for an invalid surface.
int ControlBoxStraddlesCut(int surface, const TCurvePoint& cut, int kind);
int MeshEdgeCrossing(int surface, int ai, int aj, int bi, int bj, TCurvePoint& cut, double c0,
                     double c1, int kind, int vertexTest, double* t);

// ProjectOntoCut and RefineTracedCurve of plane_cut_trace.h on a surface of the list; the
// refinement takes its tolerance and passes (8 at precision 4, else 2) from the precision.
int ProjectOntoCut(int surface, const TCurvePoint& cutTemplate, double c0, double c1, int edge,
                   int kind, double* u, double* v, double* value, double* radius, Point3D* point,
                   Point3D* secondary, int withSecondary, int vFixed, int uFixed);
int RefineTracedCurve(int surface, const TCurvePoint& cutTemplate, double c0, double c1, int edge,
                      TCurve& curve, int kind, int withSecondary, int sideA, int sideB);

// Edge curve edge (0 v = 1, 1 u = 0, 2 u = 1, 3 v = 0) from the mesh, n + 1 points with
// params; with flags element 0 (not for developable surfaces) each point is evaluated exactly
// with its curvature value and secondary point. Kind 6.
void TraceSurfaceEdge(int surface, int edge, TCurve& curve);
// Parameter line k (0..n): u = k / n along v when alongV, else v = k / n along u; n + 1 mesh
// points with params and the surface's id; with clip, trimmed.
void TraceParameterLine(int surface, int k, int alongV, TCurve& curve, int clip);
