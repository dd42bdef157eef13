// The exact plane-cut tracer: contours the cut through the mesh cells, chains the crossing
// segments into pieces and, in its exact form, keeps each crossing as a parameter pair (u, v)
// that a Newton-type projection moves onto the plane of CutPlanePoints on the true surface;
// then refines long bent segments with projected midpoints. The surface entry point is
// TracePlaneIntersection in surface_cut.h.
#pragma once

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"
#include "geometry/curve_ops.h" // TCutPlane
#include "geometry/cut_source.h"

inline constexpr double kProjectionTolerance = 1e-7; // times the design size
inline constexpr int kMaxProjectionSteps = 15;

// Where the tangent line point -> pointPlusTangent meets the plane: true with *step (from
// point) and its *length; false when the line is parallel to the plane.
bool TangentStepToPlane(const TCutPlane& plane, const Point3D& point,
                        const Point3D& pointPlusTangent, Point3D* step, double* length);
// Each of u and v below 0 becomes 0, above 1 becomes 1.
void ClampParameters(double& u, double& v);

// Moves (*u, *v) onto the cut and returns the surface point there in *point, its value in
// *value and, with withSecondary (kinds 0..3 and 6), the curvature radius in *radius and the
// secondary (bristle) point in *secondary. Kind 6 (edge curves; edge 0..3 gives the direction)
// makes no projection step; other callers pass edge 4. vFixed / uFixed keep v / u. The value
// is the normal curvature times the design size with withSecondary; the projected skin
// thickness for hull sections (hull-section mode 1..3, kinds 0 and 4); 1.0 otherwise.
// 1 when the point lies on the cut within 1e-7 times the design size (kind 6 always); 0 when
// the projection could not proceed (degenerate or parallel tangents) or ran out of its 15
// steps, and then *point is the last surface point reached.
int ProjectOntoCut(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                   int edge, int kind, double* u, double* v, double* value, double* radius,
                   Point3D* point, Point3D* secondary, int withSecondary, int vFixed, int uFixed);

// How TraceCutPieces works: in parameter space (exact), recording (u, v) of a plain trace
// (withParams), with secondary points, and the side flags its points get.
struct TTraceOptions {
    int exact = 0;
    int withParams = 0;
    int withSecondary = 0;
    int sideA = 1; // offsetSide0 of every exact point
    int sideB = 0; // offsetSide1 of every exact point
};

// The cell contouring, chaining and projection of a trace, before its finishing: empties the
// curve (flags kept) and CutPieces, attaches the crossing segment of every straddling cell to
// a piece (at most 20 open; touching pieces are joined first when they are full; a cell whose
// four corners lie on the cut lies in the plane and gives no segment, so a flat surface in the
// plane leaves the section to the surfaces around it, and its edges with the cells beside it
// are kept by those cells), joins the
// pieces into one curve whose pieces after the first start with segment clear and, in exact
// form, projects every point. CutPieces is empty afterwards. cut_status bits: piecesDropped
// when segments or points found no room, offPlane when a projection did not converge.
int TraceCutPieces(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                   TCurve& curve, int kind, const TTraceOptions& options);

// Inserts projected midpoints where the curve bends by more than tolerance and the segment is
// longer than sqrt(5) tolerance: passes runs (each only after one that inserted a point, and
// only while the curve has more than 2 points). Needs the curve's params; nothing under the
// diagnostic switch. A midpoint whose projection does not converge is not inserted. The curve's
// own points are always kept: a midpoint that would leave no room for them within the 9999
// points of a curve is left out. cut_status::piecesDropped when any point found no room.
int RefineTracedCurve(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                      int edge, TCurve& curve, int kind, int withSecondary, int sideA, int sideB,
                      double tolerance, int passes);
