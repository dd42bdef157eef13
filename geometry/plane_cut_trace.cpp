// The exact plane-cut tracer: cell contouring, piece chaining, projection and refinement.
#include "geometry/plane_cut_trace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "foundation/curvature.h"
#include "foundation/foundation_services.h" // TickProgress
#include "geometry/cut_pieces.h"
#include "geometry/geometry_services.h"
#include "geometry/net_evaluation.h" // TSurfaceDerivatives
#include "geometry/plane_cut.h"
#include "geometry/surface_list.h" // SurfaceSettings

namespace {

constexpr double kEdgeBand = 1e-6;    // parameters this close to 0 or 1 are on the edge
constexpr double kInnerBand = 0.0001; // both tangent steps only inside this band
// The projected thickness divides by a cosine, so this floor limits it to 20 times the skin
// thickness (1 / 0.05) where the surface lies almost parallel to the section.
constexpr double kMinThicknessCosine = 0.05;

Point3D Add(Point3D a, Point3D b) {
    return AddVectors(a, b);
}

// One recorded crossing of a cell: the work point, where it came from (corner or edge 1..4)
// and its (u, v).
struct TCellPoint {
    // In an exact trace x and y are overwritten with (u, v) and z with 0, so chaining and
    // coincidence tests then work in parameter space.
    TCurvePoint point;
    // Corners and edges share the numbers 1 to 4, so looking a corner up by this number is
    // meaningful only before edge crossings are added.
    int from = 0;
    double u = 0.0;
    double v = 0.0;
};

// A small ordered list for one cell. The order matters, because the first two points left in it
// become the cell's segment.
class TCellPoints {
public:
    int Count() const { return count; }
    TCellPoint& operator[](int k) { return items[k]; }
    void Add(const TCellPoint& p) {
        // A fifth point is ignored without notice.
        if (count < 4) {
            items[count++] = p;
        }
    }
    // Later items move down by one, so when two are removed the higher index must go first. The
    // index must be valid, as Find's -1 is not caught here.
    void Remove(int k) {
        for (int m = k; m + 1 < count; ++m) {
            items[m] = items[m + 1];
        }
        --count;
    }
    int Find(int from) const {
        for (int k = 0; k < count; ++k) {
            if (items[k].from == from) {
                return k;
            }
        }
        return -1;
    }
    // Of two points that compare equal, the later goes.
    template <class Same> void DropLaterDuplicates(Same same) {
        for (int a = 0; a < count; ++a) {
            // Running downwards means that Remove shifts only items already compared with a, so
            // none is skipped.
            for (int b = count - 1; b > a; --b) {
                if (same(items[a].point, items[b].point)) {
                    Remove(b);
                }
            }
        }
    }

private:
    TCellPoint items[4];
    int count = 0;
};

// The crossing of the mesh segment p -> q, computed from the end with the lower grid position
// so that the two cells sharing an edge find the same point; t is along p -> q.
int CrossMeshSegment(const TCurvePoint& p, const TCurvePoint& q, bool reversed, TCurvePoint& cut,
                     double c0, double c1, int kind, double* t) {
    if (!reversed) {
        return CrossSegmentWithCut(p, q, cut, c0, c1, kind, t);
    }
    // Here s is measured from q, so it is turned round for the caller: s = 0.25 gives t = 0.75.
    // Without a crossing, t is left untouched.
    double s = 0.0;
    if (CrossSegmentWithCut(q, p, cut, c0, c1, kind, &s) == 0) {
        return 0;
    }
    *t = 1.0 - s;
    return 1;
}

// Whether all four corners of mesh cell (i, j) lie on the cut: the cell lies in the plane and
// holds no crossing of its own; the section there is bounded by its neighbours.
bool CellInCutPlane(TCutSource& source, int i, int j, const TCurvePoint& cutTemplate, double c0,
                    double c1, int kind) {
    const int n = source.Resolution();
    // Indices outside 1..n name no cell and count as not lying in the plane.
    if (i < 1 || i > n || j < 1 || j > n) {
        return false;
    }
    const int gi[4] = {i - 1, i - 1, i, i};
    const int gj[4] = {j - 1, j, j, j - 1};
    for (int k = 0; k < 4; ++k) {
        // VertexOnPlane gets a fresh copy of the template for each corner, because it takes the
        // point as an output.
        TCurvePoint on = cutTemplate;
        if (VertexOnPlane(source.MeshPoint(gi[k], gj[k]), on, c0, c1, kind) == 0) {
            return false;
        }
    }
    return true;
}

// A projected point of an axis cut (kinds 0 and 4, 1, 2) takes the plane's coordinate, which
// it matches within the projection's tolerance.
void PutOnAxisPlane(TCurvePoint& p, const TCurvePoint& cutTemplate, int kind) {
    // Kinds 3 and 6 pass through unchanged, since their cuts fix no single coordinate.
    if (kind == 0 || kind == 4) {
        p.x = cutTemplate.x;
    } else if (kind == 1) {
        p.y = cutTemplate.y;
    } else if (kind == 2) {
        p.z = cutTemplate.z;
    }
}

void SetSideFlags(TCurvePoint& p, int sideA, int sideB) {
    SetCurvePointFlag(p, curve_flag::offsetSide1, sideB != 0);
    SetCurvePointFlag(p, curve_flag::offsetSide0, sideA != 0);
}

// Attaches the segment (p1, p2) to the first piece one of whose ends it touches. 1 when taken.
int AttachSegment(const TCellPoint& p1, const TCellPoint& p2, bool params) {
    for (int m = 1; m <= CutPieceCount(); ++m) {
        TCurve& piece = CutPiece(m);
        // An empty piece has no first or last point to compare with.
        if (piece.count < 1) {
            continue;
        }
        // This becomes the end of the segment that does not touch the piece, as the touching end
        // is already stored there. Tails are tried before heads, so a piece is turned round only
        // when its head alone matches.
        const TCellPoint* append = nullptr;
        bool reverse = false;
        if (CurvePointsCoincide(p1.point, CurvePointAt(piece, piece.count))) {
            append = &p2;
        } else if (CurvePointsCoincide(p2.point, CurvePointAt(piece, piece.count))) {
            append = &p1;
        } else if (CurvePointsCoincide(p1.point, CurvePointAt(piece, 1))) {
            append = &p2;
            reverse = true;
        } else if (CurvePointsCoincide(p2.point, CurvePointAt(piece, 1))) {
            append = &p1;
            reverse = true;
        } else {
            continue;
        }
        // Points can only be appended at the tail, so a match at the head first makes the head the
        // tail.
        if (reverse) {
            ReverseCurve(piece);
        }
        // A result of -1 means that the segment touched this piece but found no room. No other
        // piece is tried, and the caller reports the loss.
        if (AppendCurvePointValue(append->point, piece) == 0) {
            return -1;
        }
        // This must follow the append, because piece.count then already indexes the new point.
        if (params && piece.withParams) {
            CurveParamAt(piece, piece.count) =
                TParamPair{static_cast<float>(append->u), static_cast<float>(append->v)};
        }
        // The first match ends the search, so a segment that bridges two pieces extends just one
        // of them. JoinTouchingPieces connects the two later.
        return 1;
    }
    return 0;
}

// The normal curvature and bristle direction of a cut of kind 0..2 with axis a.
double AxisCutCurvature(const TSurfaceDerivatives& d, const Point3D& normal, const Point3D& axis,
                        Point3D* bristle) {
    // a and b are the rates at which the coordinate along the axis changes with u and v. A
    // direction stays in the cutting plane when a du + b dv = 0: with a = 2 and b = 1 it is (-0.5
    // : 1), as 2 * -0.5 + 1 = 0.
    const double a = DotProduct(d.su, axis);
    const double b = DotProduct(d.sv, axis);
    Point3D unused;
    double k = 0.0;
    // With b zero the v direction already lies in the plane, and with a zero the u direction does.
    // The test on b comes first, so v is used when both are zero, and the division by a below is
    // reached only with a nonzero.
    if (b == 0.0) {
        k = NormalCurvatureV(d.su, d.sv, d.svv, &unused);
    } else if (a == 0.0) {
        k = NormalCurvatureU(d.su, d.suu, d.sv, &unused);
    } else {
        // The direction (du : dv) = (-b / a : 1), in the plane.
        k = NormalCurvatureInDirection(-b / a, 1.0, d.su, d.sv, d.suv, d.suu, d.svv);
    }
    // Dropping the axis component of the normal lays the bristle in the section plane, so it can
    // be drawn with the section.
    Point3D flat = normal;
    if (axis.x != 0.0) {
        flat.x = 0.0;
    } else if (axis.y != 0.0) {
        flat.y = 0.0;
    } else {
        flat.z = 0.0;
    }
    *bristle = NormaliseVector(flat);
    return k;
}

// The value, radius and secondary point of a projected point with withSecondary.
void CurvatureDisplay(const TSurfaceDerivatives& d, int kind, int edge, double c0, double* value,
                      double* radius, Point3D* secondary) {
    const Point3D normal = UnitNormal(d.su, d.sv);
    double k = 0.0;
    Point3D bristle;
    if (kind >= 0 && kind <= 2) {
        const Point3D axis{kind == 0 ? 1.0 : 0.0, kind == 1 ? 1.0 : 0.0, kind == 2 ? 1.0 : 0.0};
        k = AxisCutCurvature(d, normal, axis, &bristle);
    } else if (kind == 3) {
        const Point3D q{0.0, c0 - d.s.z, d.s.y}; // the diagonal plane's normal direction at S
        // The section's tangent is perpendicular both to the plane's normal direction and to the
        // surface normal, hence the cross product.
        const Point3D tangent = NormaliseVector(CrossProduct(q, normal));
        const double cu = CosAngleBetween(tangent, d.su);
        const double cv = CosAngleBetween(tangent, d.sv);
        // (cu : cv) is the direction (r : 1) with r = cu / cv, also where cv is 0.
        k = NormalCurvatureInDirection(cu, cv, d.su, d.sv, d.suv, d.suu, d.svv);
        // Perpendicular to the tangent and to q, so the bristle lies in the diagonal plane and
        // stands upright on the section.
        bristle = NormaliseVector(CrossProduct(tangent, q));
    } else {
        // ProjectOntoCut brings only kind 6 here. Edges 1 and 2 run along v, the others along u,
        // and the curvature is that of the edge curve itself rather than of a section.
        const bool alongV = edge == 1 || edge == 2;
        Point3D vector;
        k = alongV ? CurvatureVector(d.sv, d.svv, &vector) : CurvatureVector(d.su, d.suu, &vector);
        bristle = NormaliseVector(vector);
    }
    const double size = KernelDesignSize();
    const double scale = SurfaceSettings().curvatureScale;
    const double weight = SurfaceSettings().bristleRadiusWeight;
    *value = k * size;
    *secondary = d.s;
    // This must come before the divisions by k below. The secondary point was already set to the
    // surface point, which is what gives the bristle zero length.
    if (k == 0.0 || !std::isfinite(k)) {
        // A straight cut: the radius is infinite and the bristle has no length.
        *value = 0.0;
        *radius = std::numeric_limits<double>::infinity();
        return;
    }
    *radius = kind == 6 ? 1.0 / k : CosAngleBetween(normal, bristle) / k;
    // The radius relative to the design size, so bristle lengths do not depend on the model's
    // units.
    const double a = weight * *radius / size;
    // Small radii give long bristles: a = 2 gives 3.5 * (1.1111 - 0.2222), about 3.11, while a =
    // 98 gives 3.5 * (1.1111 - 1.111), about 0.0004. The length thus runs out almost exactly at
    // the cut-off below, without a visible jump.
    double length = 3.5 * (1.1111 - 0.1111 * std::sqrt(std::fabs(a) + 2.0));
    if (length < 0.0 || std::fabs(a) > 98.0) {
        length = 0.0;
    }
    // A positive radius draws against the bristle direction and a negative one along it. With a =
    // 2, a design size of 100 and a scale of 0.01 the offset is about -3.11.
    const double signedLength = (a >= 0.0 ? -length : length) * size * scale;
    *secondary = Add(d.s, ScaledVector(bristle, signedLength));
}

} // namespace

bool TangentStepToPlane(const TCutPlane& plane, const Point3D& point,
                        const Point3D& pointPlusTangent, Point3D* step, double* length) {
    Point3D meet;
    bool crosses = false;
    bool oneSide = false;
    double t = 0.0;
    IntersectLinePlane(plane.p1, plane.p2, plane.p3, point, pointPlusTangent, &meet, &crosses,
                       &oneSide, &t);
    // Either flag is enough to use the meeting point. With neither, step and length are not
    // written.
    if (!crosses && !oneSide) {
        return false;
    }
    *step = VectorBetween(point, meet);
    *length = VectorLength(*step);
    // A nearly parallel line can meet the plane too far away to be represented. Step and length
    // have been written by then, so callers must go by the result.
    return std::isfinite(*length);
}

void ClampParameters(double& u, double& v) {
    u = std::clamp(u, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
}

// Each round finds the way from the surface point to the plane within the tangent plane, turns it
// into du and dv, and evaluates the surface again. The target is the plane held by CutPlanePoints,
// not cutTemplate, so that plane must match the cut before the call. c0 serves only the kind 3
// curvature, and edge only kind 6.
int ProjectOntoCut(TCutSource& source, const TCurvePoint& /*cutTemplate*/, double c0, double /*c1*/,
                   int edge, int kind, double* u, double* v, double* value, double* radius,
                   Point3D* point, Point3D* secondary, int withSecondary, int vFixed, int uFixed) {
    TSurfaceDerivatives d;
    source.Derivatives(*u, *v, &d);
    // Both edge tests use the starting parameters and are not repeated. A point that starts on an
    // edge therefore slides along it for the whole projection, while one that reaches an edge
    // later is not held there.
    const bool atUEdge = *u > 1.0 - kEdgeBand || *u < kEdgeBand;
    const bool atVEdge = *v > 1.0 - kEdgeBand || *v < kEdgeBand;
    const auto snap = [](double& t) {
        if (t < kEdgeBand) {
            t = 0.0;
        } else if (t > 1.0 - kEdgeBand) {
            t = 1.0;
        }
    };
    // Border points get exact border parameters: 0.9999995 becomes 1.
    snap(*u);
    snap(*v);
    TickProgress();
    const TCutPlane& plane = CutPlanePoints();
    // For a design size of 10 this is 1e-6 in model units.
    const double tolerance = kProjectionTolerance * KernelDesignSize();
    bool converged = kind == 6;
    bool failed = false;
    for (int step = 0; step < kMaxProjectionSteps && !converged && !failed; ++step) {
        // A tangent vanishes where an edge of the surface collapses to a point. The other one can
        // still lead to the plane, but with both zero there is no direction to move in.
        const bool suZero = IsZeroVector(d.su);
        const bool svZero = IsZeroVector(d.sv);
        if (suZero && svZero) {
            failed = true;
            break;
        }
        // kAlongV keeps u and moves v, and kAlongU the reverse. A caller's fixed parameter
        // outranks the edges, and edges outrank zero tangents. At the corner u = 0, v = 0 the u
        // edge is found first, so the point moves along v.
        enum { kAlongV, kAlongU, kBoth } along = kBoth;
        Point3D move;
        double length = 0.0;
        // The conditions in the order uFixed, vFixed, atUEdge, atVEdge, Su zero, Sv zero.
        if (uFixed != 0) {
            along = kAlongV;
        } else if (vFixed != 0) {
            along = kAlongU;
        } else if (atUEdge) {
            along = kAlongV;
        } else if (atVEdge) {
            along = kAlongU;
        } else if (suZero) {
            along = kAlongV;
        } else if (svZero) {
            along = kAlongU;
        }
        if (along == kAlongV) {
            failed = !TangentStepToPlane(plane, d.s, Add(d.s, d.sv), &move, &length);
        } else if (along == kAlongU) {
            failed = !TangentStepToPlane(plane, d.s, Add(d.s, d.su), &move, &length);
        } else if (*u >= kInnerBand && *u <= 1.0 - kInnerBand && *v >= kInnerBand &&
                   *v <= 1.0 - kInnerBand) {
            Point3D moveU, moveV;
            double lengthU = 0.0, lengthV = 0.0;
            const bool hasU = TangentStepToPlane(plane, d.s, Add(d.s, d.su), &moveU, &lengthU);
            const bool hasV = TangentStepToPlane(plane, d.s, Add(d.s, d.sv), &moveV, &lengthV);
            // The tangent that reaches the plane sooner wins, since a short step stays where the
            // tangent still follows the surface. A tie goes to u.
            if (hasV && (!hasU || lengthV < lengthU)) {
                move = moveV;
                length = lengthV;
            } else if (hasU) {
                move = moveU;
                length = lengthU;
            } else {
                failed = true;
            }
        } else {
            // Near an edge: to the nearest point of the line where the tangent plane meets the
            // cut plane (none when the two planes are parallel).
            const Point3D a = Add(d.s, d.su);
            // Together with the surface point, a and b span the tangent plane.
            const Point3D b = Add(d.s, d.sv);
            Point3D linePoint, lineDirection;
            if (!PlanesIntersectionLine(d.s, a, b, plane.p1, plane.p2, plane.p3, &linePoint,
                                        &lineDirection)) {
                failed = true;
            } else {
                move = VectorToPlanesLine(d.s, d.s, a, b, plane.p1, plane.p2, plane.p3);
                length = VectorLength(move);
            }
        }
        if (failed) {
            break;
        }
        // Tested before the parameters move, so on success the derivatives still belong to the
        // returned u and v.
        if (length < tolerance) {
            converged = true;
            break;
        }
        // The step lengths below are found without sign. These cosines supply it, negative meaning
        // that the parameter must fall.
        const double cu = CosAngleBetween(move, d.su);
        const double cv = CosAngleBetween(move, d.sv);
        double du = 0.0, dv = 0.0;
        if (along == kAlongV) {
            if (NearlyEqual(cv, 0.0)) {
                failed = true;
                break;
            }
            // To first order a parameter change of dv moves the point by dv times the length of
            // Sv: a distance of 0.2 with a length of 4 gives 0.05.
            dv = length / VectorLength(d.sv);
        } else if (along == kAlongU) {
            if (NearlyEqual(cu, 0.0)) {
                failed = true;
                break;
            }
            du = length / VectorLength(d.su);
        } else {
            // The step split along the two tangents by the law of sines.
            const double a = SafeArcCos(std::fabs(cu));
            // The step and its parts along Su and Sv form a triangle, with a and b the angles
            // between the step and each tangent and g the third. For a unit step with a = 30 and b
            // = 60 degrees, g is 90, and the parts are sin 60 = 0.866 along Su and sin 30 = 0.5
            // along Sv. For a step straight along Sv, b is 0 and so is du.
            const double b = SafeArcCos(std::fabs(cv));
            const double g = std::numbers::pi - (a + b);
            // The triangle is flat when the step and both tangents share one line, and the
            // division below would blow up.
            if (NearlyEqual(std::sin(g), 0.0)) {
                failed = true;
                break;
            }
            du = suZero ? 0.0 : length * std::sin(b) / (std::sin(g) * VectorLength(d.su));
            dv = svZero ? 0.0 : length * std::sin(a) / (std::sin(g) * VectorLength(d.sv));
        }
        du = cu < 0.0 ? -std::fabs(du) : std::fabs(du);
        dv = cv < 0.0 ? -std::fabs(dv) : std::fabs(dv);
        // Must come before the clamp, which would let a NaN through and turn an infinite step into
        // a jump to the border.
        if (!std::isfinite(du) || !std::isfinite(dv)) {
            failed = true;
            break;
        }
        *u += du;
        *v += dv;
        // A step beyond the surface stops at its border, and the next round starts from there.
        ClampParameters(*u, *v);
        source.Derivatives(*u, *v, &d);
    }
    if (!converged) {
        // The point reached may lie on the plane all the same (the last step's, or one from
        // which no step leads because its tangent lies in the plane).
        double a = 0.0, b = 0.0, c = 0.0, e = 0.0;
        // The distance to the plane is |ax + by + cz + e| / norm. A norm of zero means that the
        // three points span no plane, and then nothing counts as converged.
        PlaneThroughPoints(plane.p1, plane.p2, plane.p3, &a, &b, &c, &e);
        const double norm = std::sqrt(a * a + b * b + c * c);
        converged =
            norm > 0.0 && std::fabs(a * d.s.x + b * d.s.y + c * d.s.z + e) / norm < tolerance;
    }
    *point = d.s;
    *value = 1.0;
    *radius = 0.0;
    *secondary = d.s;
    // Other kinds take the second branch even when a secondary point is asked for, and return it
    // equal to the surface point with radius 0.
    if (withSecondary != 0 && ((kind >= 0 && kind <= 3) || kind == 6)) {
        CurvatureDisplay(d, kind, edge, c0, value, radius, secondary);
    } else {
        const int mode = SurfaceSettings().hullSectionMode;
        if (mode >= 1 && mode <= 3 && (kind == 0 || kind == 4)) {
            const Point3D normal = UnitNormal(d.su, d.sv);
            const Point3D flat{0.0, normal.y, normal.z};
            // The cosine of the angle between the normal and the section plane x = constant. A
            // skin that slants to the section shows thicker in it: thickness 10 with a cosine of
            // 0.5 gives 20.
            const double c = std::max(CosAngleBetween(normal, flat), kMinThicknessCosine);
            const double thickness =
                source.Direction() == 1 ? source.Thickness() * 0.5 : source.Thickness();
            *value = thickness / c;
        }
    }
    // The outputs are filled in either way, so a caller can still use the last point reached. A
    // position that is not finite gives 0 for kind 6 too.
    return converged && std::isfinite(d.s.x) && std::isfinite(d.s.y) && std::isfinite(d.s.z) ? 1
                                                                                             : 0;
}

// Works in three stages: each cell yields a segment that is chained into CutPieces, the pieces are
// joined into piece 1, and its points are copied or projected into the curve. The pieces are
// shared storage that is emptied on entry, so a second trace must not start while one is running.
int TraceCutPieces(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                   TCurve& curve, int kind, const TTraceOptions& options) {
    int status = cut_status::complete;
    const std::uint8_t flags = curve.flags;
    ClearCurveKeepFlags(curve);
    ClearCutPieces();
    const int n = source.Resolution();
    const bool exact = options.exact != 0;
    // An exact trace carries (u, v) in the points themselves, so only a plain one needs parameters
    // kept beside the pieces.
    const bool plainParams = options.withParams != 0 && !exact;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (CellStraddlesCut(source, i, j, cutTemplate, kind) == 0 ||
                CellInCutPlane(source, i, j, cutTemplate, c0, c1, kind)) {
                continue;
            }
            // The corners run round the cell, with the first repeated so that edge k joins corners
            // k and k + 1. Edges 1 and 3 have constant u, edges 2 and 4 constant v. Cell (1, 1)
            // with n = 4 has corners (0, 0), (0, 0.25), (0.25, 0.25) and (0.25, 0).
            const int gi[5] = {i - 1, i - 1, i, i, i - 1};
            const int gj[5] = {j - 1, j, j, j - 1, j - 1};
            TCurvePoint corner[5];
            for (int k = 0; k < 4; ++k) {
                corner[k] = source.MeshPoint(gi[k], gj[k]);
            }
            corner[4] = corner[0];
            TCellPoints points;
            for (int k = 0; k < 4; ++k) {
                TCellPoint p;
                p.point = cutTemplate;
                if (VertexOnPlane(corner[k], p.point, c0, c1, kind) == 0) {
                    continue;
                }
                p.from = k + 1;
                p.u = static_cast<double>(gi[k]) / n;
                p.v = static_cast<double>(gj[k]) / n;
                // The test against the cut is made in space, so the position can be replaced only
                // after it.
                if (exact) {
                    p.point.x = static_cast<float>(p.u);
                    p.point.y = static_cast<float>(p.v);
                    p.point.z = 0.0f;
                }
                points.Add(p);
            }
            points.DropLaterDuplicates(CurvePointsEqual);
            // A cell edge lying on the cut is recorded by the neighbouring cell that has it as
            // its first or second edge, unless that cell lies in the plane and records nothing.
            const auto dropPair = [&points](int a, int b) {
                const int ka = points.Find(a);
                const int kb = points.Find(b);
                if (ka >= 0 && kb >= 0) {
                    // The higher index goes first, as removing the lower one would shift it.
                    points.Remove(std::max(ka, kb));
                    points.Remove(std::min(ka, kb));
                }
            };
            // Corners 2 and 3 are corners 1 and 4 of cell (i, j + 1), a pair which that cell does
            // not drop. One side keeping the edge avoids recording it twice. At j = n there is no
            // such neighbour, so the pair stays.
            if (j < n && !CellInCutPlane(source, i, j + 1, cutTemplate, c0, c1, kind)) {
                dropPair(2, 3);
            }
            // Likewise, corners 3 and 4 are corners 2 and 1 of cell (i + 1, j).
            if (i < n && !CellInCutPlane(source, i + 1, j, cutTemplate, c0, c1, kind)) {
                dropPair(3, 4);
            }
            // Two corners on the cut already make a segment. With one or none, the edges supply
            // the rest.
            if (points.Count() < 2) {
                for (int k = 0; k < 4 && points.Count() < 4; ++k) {
                    // True for edges 3 and 4, which run towards lower indices. The neighbour meets
                    // the same edge as its 1 or 2, so both cells compute from the same end and get
                    // the same point, which chaining relies on.
                    const bool reversed =
                        gi[k + 1] < gi[k] || (gi[k + 1] == gi[k] && gj[k + 1] < gj[k]);
                    TCellPoint p;
                    p.point = cutTemplate;
                    double t = 0.0;
                    if (CrossMeshSegment(corner[k], corner[k + 1], reversed, p.point, c0, c1, kind,
                                         &t) == 0) {
                        continue;
                    }
                    p.from = k + 1;
                    p.u = (gi[k] + (gi[k + 1] - gi[k]) * t) / n;
                    p.v = (gj[k] + (gj[k + 1] - gj[k]) * t) / n;
                    if (exact) {
                        p.point.x = static_cast<float>(p.u);
                        p.point.y = static_cast<float>(p.v);
                        p.point.z = 0.0f;
                        // The fixed flags later keep the projection on this mesh edge, so a
                        // crossing moves along the edge and not into a neighbouring cell.
                        SetCurvePointFlag(p.point, curve_flag::uFixed, gi[k + 1] == gi[k]);
                        SetCurvePointFlag(p.point, curve_flag::vFixed, gj[k + 1] == gj[k]);
                        SetCurvePointFlag(p.point, curve_flag::segment, true);
                    }
                    points.Add(p);
                }
            }
            // An edge crossing may fall on a corner already recorded. Once merged, a cell that the
            // cut merely touches at one corner has a single point and gives no segment.
            points.DropLaterDuplicates(CurvePointsCoincide);
            if (points.Count() < 2) {
                continue;
            }
            const int attached = AttachSegment(points[0], points[1], plainParams);
            if (attached < 0) {
                status |= cut_status::piecesDropped;
                continue;
            }
            if (attached > 0) {
                continue;
            }
            // Joining may free a place, so the count is checked again before a new piece is
            // started.
            if (CutPieceCount() >= kMaxCutPieces && JoinTouchingPieces() == 0) {
                status |= cut_status::piecesDropped;
            }
            if (CutPieceCount() < kMaxCutPieces &&
                StartCutPiece(points[0].point, points[1].point, options.withParams) != 0) {
                TCurve& piece = CutPiece(CutPieceCount());
                if (plainParams) {
                    CurveParamAt(piece, 1) = TParamPair{static_cast<float>(points[0].u),
                                                        static_cast<float>(points[0].v)};
                    CurveParamAt(piece, 2) = TParamPair{static_cast<float>(points[1].u),
                                                        static_cast<float>(points[1].v)};
                }
            } else {
                status |= cut_status::piecesDropped;
            }
        }
    }
    // A cut that misses the surface ends here with an empty curve, which is not an error in
    // itself.
    if (CutPieceCount() == 0) {
        ClearCutPieces();
        curve.flags = flags;
        return status;
    }
    if (JoinTouchingPieces() == 0) {
        status |= cut_status::piecesDropped;
    }
    // Piece 1 collects the others from the last down to the second, so three pieces end up in the
    // order 1, 3, 2.
    for (int k = CutPieceCount(); k >= 2; --k) {
        if (AppendPiece(1, k, 0, 0) == 0) {
            status |= cut_status::piecesDropped;
        }
    }
    const TCurve& piece = CutPiece(1);
    SetupCurve(curve, piece.count, 1, options.withSecondary, plainParams || exact ? 1 : 0);
    curve.flags = flags;
    // The curve did not get the size asked for, so copying all the points would run past its end.
    if (curve.count != piece.count) {
        ClearCutPieces();
        return status | cut_status::piecesDropped;
    }
    for (int k = 1; k <= piece.count; ++k) {
        const TCurvePoint& work = CurvePointAt(piece, k);
        TCurvePoint& p = CurvePointAt(curve, k);
        if (!exact) {
            p = work;
            if (plainParams && piece.withParams) {
                CurveParamAt(curve, k) = CurveParamAt(piece, k);
            }
            continue;
        }
        // In exact form x and y of the work point are the parameters, not a position.
        double u = work.x;
        double v = work.y;
        double value = 1.0, radius = 0.0;
        Point3D position, secondary;
        if (ProjectOntoCut(source, cutTemplate, c0, c1, 4, kind, &u, &v, &value, &radius, &position,
                           &secondary, options.withSecondary,
                           HasCurvePointFlag(work, curve_flag::vFixed) ? 1 : 0,
                           HasCurvePointFlag(work, curve_flag::uFixed) ? 1 : 0) == 0) {
            // The point is stored all the same, so the curve keeps its number of points and the
            // status alone tells of the miss.
            status |= cut_status::offPlane;
        }
        // Copying the whole work point first brings its flags along, and the coordinates are
        // replaced afterwards.
        p = work;
        p.x = static_cast<float>(position.x);
        p.y = static_cast<float>(position.y);
        p.z = static_cast<float>(position.z);
        PutOnAxisPlane(p, cutTemplate, kind);
        p.w = static_cast<float>(value);
        SetSideFlags(p, options.sideA, options.sideB);
        CurveParamAt(curve, k) = TParamPair{static_cast<float>(u), static_cast<float>(v)};
        if (options.withSecondary != 0) {
            TCurvePoint& s = CurveSecondaryAt(curve, k);
            MakeCurvePoint(&s, secondary.x, secondary.y, secondary.z);
            s.w = static_cast<float>(radius);
            SetSideFlags(s, options.sideA, options.sideB);
        }
    }
    ClearCutPieces();
    return status;
}

int RefineTracedCurve(TCutSource& source, const TCurvePoint& cutTemplate, double c0, double c1,
                      int edge, TCurve& curve, int kind, int withSecondary, int sideA, int sideB,
                      double tolerance, int passes) {
    // Midpoints are taken between parameter pairs, so a curve without them cannot be refined.
    if (GetCutDiagnosticSwitch() == 1 || !curve.withParams) {
        return cut_status::complete;
    }
    int status = cut_status::complete;
    // Compared with squared distances: a tolerance of 0.1 gives 0.05, so segments up to about
    // 0.224 long are not split.
    const double limit = 5.0 * tolerance * tolerance;
    bool inserted = true;
    for (int pass = 0; pass < passes && inserted && curve.count > 2; ++pass) {
        inserted = false;
        TCurve refined;
        // Each pass builds a new curve and reads only the old one, so midpoints added in a pass do
        // not affect its bend tests.
        SetupCurve(refined, 0, 1, curve.withSecondary, 1);
        refined.surfaceId = curve.surfaceId;
        const auto copyPoint = [&](int j) {
            if (AppendCurvePoint(refined) != 0) {
                CopyCurvePointFrom(refined, curve, refined.count, j);
            } else {
                status |= cut_status::piecesDropped;
            }
        };
        copyPoint(1);
        const int count = curve.count;
        for (int j = 1; j <= count - 1; ++j) {
            const TCurvePoint& pj = CurvePointAt(curve, j);
            const TCurvePoint& next = CurvePointAt(curve, j + 1);
            // The first segment has no point before it to measure a bend with, so it passes this
            // test unconditionally.
            bool candidate =
                j == 1 || KeepCurvePoint(tolerance, CurvePointAt(curve, j - 1), pj, next) != 0;
            // A clear segment flag on the next point marks the start of another piece, and a
            // midpoint there would bridge the gap.
            candidate = candidate && HasCurvePointFlag(next, curve_flag::segment);
            // An inner segment must bend at its far end as well and exceed the length limit. The
            // last one has no point beyond it to test.
            if (candidate && j < count - 1) {
                candidate = KeepCurvePoint(tolerance, pj, next, CurvePointAt(curve, j + 2)) != 0 &&
                            PointDistanceSquared(pj, next) > limit;
            }
            // Room for the midpoint and the points j + 1..count still to come.
            if (candidate && refined.count + 1 + (count - j) > MaxCurvePoints) {
                // With 9999 points and j = 1, refined holds 1 point, and 1 + 1 + 9998 = 10000 is
                // one too many, so the midpoint gives way to the curve's own points.
                status |= cut_status::piecesDropped;
                candidate = false;
            }
            if (candidate) {
                const TParamPair& a = CurveParamAt(curve, j);
                const TParamPair& b = CurveParamAt(curve, j + 1);
                // Averaging is only a first guess, which the projection then moves onto the cut.
                // If both ends lie on the border u = 0, so does the average, and the edge rule of
                // ProjectOntoCut keeps it there.
                double u = (static_cast<double>(a.u) + b.u) / 2.0;
                double v = (static_cast<double>(a.v) + b.v) / 2.0;
                double value = 1.0, radius = 0.0;
                Point3D position, secondary;
                const bool projected =
                    ProjectOntoCut(source, cutTemplate, c0, c1, edge, kind, &u, &v, &value, &radius,
                                   &position, &secondary, withSecondary, 0, 0) != 0;
                const bool stored = projected && AppendCurvePoint(refined) != 0;
                if (projected && !stored) {
                    status |= cut_status::piecesDropped;
                }
                if (stored) {
                    TCurvePoint& p = CurvePointAt(refined, refined.count);
                    MakeCurvePoint(&p, position.x, position.y, position.z);
                    PutOnAxisPlane(p, cutTemplate, kind);
                    p.w = static_cast<float>(value);
                    SetSideFlags(p, sideA, sideB);
                    CurveParamAt(refined, refined.count) =
                        TParamPair{static_cast<float>(u), static_cast<float>(v)};
                    // Whether the curve has secondary storage decides the writing, while the
                    // withSecondary argument decides what was computed.
                    if (refined.withSecondary) {
                        TCurvePoint& s = CurveSecondaryAt(refined, refined.count);
                        MakeCurvePoint(&s, secondary.x, secondary.y, secondary.z);
                        s.w = static_cast<float>(radius);
                        SetSideFlags(s, sideA, sideB);
                    }
                    inserted = true;
                }
            }
            // Copied after any midpoint, so the points stay in their order along the curve.
            copyPoint(j + 1);
        }
        // Flags and kind are set aside and written back, because refined was not given them and
        // the assignment takes its contents from there.
        const std::uint8_t flags = curve.flags;
        const int curveKind = curve.kind;
        ClearCurveKeepFlags(curve);
        AssignCurve(curve, refined);
        curve.flags = flags;
        curve.kind = curveKind;
    }
    return status;
}
