// Plane cuts of the surfaces of the list: entry points, choice of method and finishing.
#include "geometry/surface_cut.h"

#include <cmath>
#include <numbers>

#include "foundation/alerts.h" // ControlKeyDown
#include "foundation/scoped_value.h"
#include "geometry/curve_ops.h" // CutPlanePoints
#include "geometry/geometry_services.h"
#include "geometry/plane_cut.h"
#include "geometry/plane_cut_trace.h"
#include "geometry/surface.h"
#include "geometry/surface_derivatives.h" // EvaluateSurfaceDerivatives
#include "geometry/surface_edges.h"       // UpdateSurfaceEdges
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

namespace {

constexpr int kTracedExactly = 0x01; // curve flags element 0
// Both levels send a cut to the tracing method instead of the mesh walk; the exact level also
// refines the traced points.
constexpr int kPrecisionFine = 3;
constexpr int kPrecisionExact = 4;

// While this is on, cuts are traced on the exact surface and thinning is skipped, so the points
// found stay in the curve.
bool DiagnosticOn() {
    return GetCutDiagnosticSwitch() == 1;
}

// The surface's trimming record holds more than one boundary loop.
bool HasTrimLoops(const TSurface& s) {
    // A single loop does not count, and a trace then does not ask for parameter pairs.
    return s.trim != nullptr && s.trim->loopTable.loops.count > 1;
}

// The plane is written to storage shared by the cut routines, so it has to be set before the cut
// that uses it. All three points have the value a on the chosen axis; for axis 0 and a = 12.5 each
// has x = 12.5. An axis other than 0 or 1 is taken as 2.
void SetAxisPlane(int axis, double a) {
    TCutPlane& plane = CutPlanePoints();
    switch (axis) {
    case 0:
        plane = {{a, 1.0, 0.0}, {a, 0.0, 0.0}, {a, 0.0, 1.0}};
        break;
    case 1:
        plane = {{1.0, a, 0.0}, {0.0, a, 0.0}, {0.0, a, 1.0}};
        break;
    default:
        plane = {{1.0, 0.0, a}, {0.0, 0.0, a}, {0.0, 1.0, a}};
        break;
    }
}

// One cut through the method of the table of choices, with the curve's flags kept.
int RunCut(int surface, int kind, const TCurvePoint& cutTemplate, double c0, double c1,
           TCurve& curve, bool controlKeyCounts) {
    // The flags are remembered because the cut methods rebuild the curve. They are put back at the
    // end, so the caller's request for an exact trace survives for the next cut.
    const std::uint8_t flags = curve.flags;
    int status = cut_status::complete;
    if (IsValidSurfaceIndex(surface) == 0) {
        // An invalid index is not reported as a failure: the curve is emptied and the status stays
        // complete.
        ClearCurveKeepFlags(curve);
    } else {
        const int precision = GetSurfacePrecision();
        // One of these conditions is enough to choose the trace. The control key counts only for
        // callers that ask for it, and the flag of the curve also requests the secondary points.
        const bool trace = (flags & kTracedExactly) != 0 ||
                           (controlKeyCounts && ControlKeyDown()) || DiagnosticOn() ||
                           KernelExportActive() != 0 || KernelPrintingActive() != 0 ||
                           precision == kPrecisionFine || precision == kPrecisionExact;
        status = trace ? TracePlaneIntersection(surface, cutTemplate, c0, c1, curve, kind,
                                                (flags & kTracedExactly) != 0 ? 1 : 0)
                       : WalkMeshCut(surface, cutTemplate, c0, c1, curve, kind);
    }
    curve.kind = kind;
    curve.flags = flags;
    return status;
}

double CutConstant(int k) {
    return SurfaceSettings().cutConstants[k];
}

// Points of the unfolded diagonal: the cut laid into the plan view.
void UnfoldPoint(TCurvePoint& p, double position, double angle) {
    // The result is the distance from the centre line measured within the sloping plane. Dividing
    // by the larger of sine and cosine avoids a divisor near zero. At 30 degrees a height
    // difference of 2 gives 2 / cos 30 = 2.309; at 60 degrees y = 3 gives 3 / sin 60 = 3.464.
    const double a = std::fabs(angle);
    const double radians = angle * std::numbers::pi / 180.0;
    const double y = a < 45.0 || a > 135.0 ? std::fabs(p.z - position) / std::cos(radians)
                                           : p.y / std::sin(radians);
    p.y = static_cast<float>(y);
    // Every point gets the same z, so the unfolded curve lies flat at the diagonal's height; x is
    // unchanged.
    p.z = static_cast<float>(position);
}

} // namespace

// The mesh resolution is read once, when the source is made, so one cut uses the same n throughout
// even though the setting belongs to the list.
TSurfaceCutSource::TSurfaceCutSource(int surface)
    : surface(surface), resolution(SurfaceMeshResolution()) {}

TCurvePoint TSurfaceCutSource::MeshPoint(int i, int j) {
    TCurvePoint p;
    return GetSurfacePoint(&p, surface, i, j, resolution);
}

void TSurfaceCutSource::Derivatives(double u, double v, TSurfaceDerivatives* out) {
    EvaluateSurfaceDerivatives(surface, u, v, out);
}

double TSurfaceCutSource::Thickness() const {
    const TSurface* s = GetSurface(surface);
    // An index without a surface answers 0 here, and the direction below does the same, so the cut
    // code needs no test of its own.
    return s != nullptr ? s->thickness : 0.0;
}

int TSurfaceCutSource::Direction() const {
    const TSurface* s = GetSurface(surface);
    return s != nullptr ? s->direction : 0;
}

// This and the similar functions below adapt a list index to the form that takes a cut source. The
// source is made for the one call and holds no results between calls.
int CellStraddlesCut(int surface, int i, int j, const TCurvePoint& cut, int kind) {
    TSurfaceCutSource source(surface);
    return CellStraddlesCut(source, i, j, cut, kind);
}

int ControlBoxStraddlesCut(int surface, const TCurvePoint& cut, int kind) {
    const TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return 0;
    }
    // The corners are the ones cached in the surface, so ComputeControlBox must have run since the
    // net last changed. TracePlaneIntersection calls it just before this test.
    return BoxStraddlesCut(s->controlBox[0], s->controlBox[1], cut, kind);
}

int MeshEdgeCrossing(int surface, int ai, int aj, int bi, int bj, TCurvePoint& cut, double c0,
                     double c1, int kind, int vertexTest, double* t) {
    TSurfaceCutSource source(surface);
    return MeshEdgeCrossing(source, ai, aj, bi, bj, cut, c0, c1, kind, vertexTest, t);
}

// The flag for a fixed v comes before the one for a fixed u, the reverse of the order of the u and
// v arguments.
int ProjectOntoCut(int surface, const TCurvePoint& cutTemplate, double c0, double c1, int edge,
                   int kind, double* u, double* v, double* value, double* radius, Point3D* point,
                   Point3D* secondary, int withSecondary, int vFixed, int uFixed) {
    TSurfaceCutSource source(surface);
    return ProjectOntoCut(source, cutTemplate, c0, c1, edge, kind, u, v, value, radius, point,
                          secondary, withSecondary, vFixed, uFixed);
}

int RefineTracedCurve(int surface, const TCurvePoint& cutTemplate, double c0, double c1, int edge,
                      TCurve& curve, int kind, int withSecondary, int sideA, int sideB) {
    TSurfaceCutSource source(surface);
    // The exact level pays for eight passes, other levels for two. TracePlaneIntersection uses the
    // same numbers in its own refinement.
    const int passes = GetSurfacePrecision() == kPrecisionExact ? 8 : 2;
    return RefineTracedCurve(source, cutTemplate, c0, c1, edge, curve, kind, withSecondary, sideA,
                             sideB, ToleranceForPrecision(), passes);
}

int TracePlaneIntersection(int surface, const TCurvePoint& cutTemplate, double c0, double c1,
                           TCurve& curve, int kind, int withSecondary) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        ClearCurveKeepFlags(curve);
        return cut_status::complete;
    }
    // The box test further down reads the cached corners, so they are brought up to date first.
    ComputeControlBox(surface);
    const int precision = GetSurfacePrecision();
    const bool exactContours = KernelExactContourSwitch() != 0;
    TTraceOptions options;
    // Hull sections and exported and printed contours lie on the exact surface: every crossing
    // found on the mesh is moved onto it along the plane.
    options.exact = DiagnosticOn() || precision == kPrecisionExact || withSecondary != 0 ||
                            exactContours || SurfaceSettings().hullSectionMode != 0 ||
                            kind == 4 || KernelExportActive() != 0 || KernelPrintingActive() != 0
                        ? 1
                        : 0;
    options.withParams = HasTrimLoops(*s) ? 1 : 0;
    options.withSecondary = withSecondary != 0 ? 1 : 0;
    // Direction 0 selects side A only, 2 selects side B only, and 1, the centred thickness,
    // selects both.
    options.sideA = s->direction == 0 || s->direction == 1 ? 1 : 0;
    options.sideB = s->direction == 2 || s->direction == 1 ? 1 : 0;
    // A plane that misses the box of the control points ends the work here with an empty curve,
    // before any mesh cell is examined.
    if (ControlBoxStraddlesCut(surface, cutTemplate, kind) == 0) {
        ClearCurveKeepFlags(curve);
        return cut_status::complete;
    }
    TSurfaceCutSource source(surface);
    int status = TraceCutPieces(source, cutTemplate, c0, c1, curve, kind, options);

    const double t = ToleranceForPrecision();
    // The status is combined with the earlier one, so what the trace reported is not lost. Edge
    // code 4 means that no edge holds the points.
    const auto refine = [&]() {
        status |= RefineTracedCurve(source, cutTemplate, c0, c1, 4, curve, kind,
                                    options.withSecondary, options.sideA, options.sideB, t,
                                    precision == kPrecisionExact ? 8 : 2);
    };
    // The curve is thinned before it is refined here, so points added by the refinement are not
    // removed again.
    if (precision == kPrecisionExact && !exactContours) {
        if (!DiagnosticOn() && curve.count > 0) {
            ThinCutCurve(t, 5.0 * t, curve);
        }
        refine();
    } else if (exactContours) {
        // With exact contours the order is the other way round: refinement comes first, at exact
        // precision only, and the thinning afterwards also runs in diagnostic mode, with 0 and ten
        // times the tolerance.
        if (precision == kPrecisionExact) {
            refine();
        }
        ThinCutCurve(0.0, 10.0 * t, curve);
    } else if (!DiagnosticOn() && curve.count > 0 &&
               (KernelExportActive() != 0 || KernelPrintingActive() != 0 || kind == 4 ||
                precision == kPrecisionFine)) {
        ThinCutCurve(t, 5.0 * t, curve);
    }
    ClipCurveToTrimming(surface, curve);
    // The parameter pairs are dropped only after the clip to the trimming loops, which still finds
    // them in the curve.
    if (precision == kPrecisionExact && !DiagnosticOn()) {
        curve.params.SetSize(0, -1);
        curve.withParams = 0;
    }
    return status;
}

int WalkMeshCut(int surface, const TCurvePoint& cutTemplate, double c0, double c1, TCurve& curve,
                int kind) {
    if (IsValidSurfaceIndex(surface) == 0) {
        ClearCurveKeepFlags(curve);
        return cut_status::complete;
    }
    const double t = ToleranceForPrecision();
    // The edges are brought up to date before the walk over the mesh starts.
    UpdateSurfaceEdges(surface);
    TSurfaceCutSource source(surface);
    const int status = WalkMeshPieces(source, cutTemplate, c0, c1, curve, kind);
    // The index was checked at the top, so the surface is not null here. The id is set after the
    // walk because the walk builds the curve.
    curve.surfaceId = GetSurface(surface)->id;
    const int precision = GetSurfacePrecision();
    if (curve.count > 0) {
        // RunCut sends these cases to the trace, so this thinning matters to callers that come
        // here directly.
        if (!DiagnosticOn() && (KernelExportActive() != 0 || KernelPrintingActive() != 0 ||
                                precision == kPrecisionFine || precision == kPrecisionExact)) {
            ThinCutCurve(t, 5.0 * t, curve);
        }
        ClipCurveToTrimming(surface, curve);
    }
    return status;
}

int CutSurfaceAtSection(int surface, double x, TCurve& curve) {
    SetAxisPlane(0, x);
    // Sections are the only cuts of this group for which holding the control key forces a trace.
    return RunCut(surface, 0, MakeCutTemplate(0, x), CutConstant(0), CutConstant(1), curve, true);
}

int CutSurfaceAtButtock(int surface, double y, TCurve& curve) {
    SetAxisPlane(1, y);
    return RunCut(surface, 1, MakeCutTemplate(1, y), CutConstant(0), CutConstant(1), curve, false);
}

int CutSurfaceAtWaterline(int surface, double z, TCurve& curve) {
    SetAxisPlane(2, z);
    return RunCut(surface, 2, MakeCutTemplate(2, z), CutConstant(0), CutConstant(1), curve, false);
}

int CutSurfaceAtDiagonal(int surface, double position, double angle, TCurve& curve,
                         TCurve& unfolded) {
    const double c0 = position;
    // The plane is z = c0 + c1 * y, the same for all x. An angle of 90 degrees gives slope 0, a
    // level plane; 45 gives 1, and 60 gives tan 30 = 0.577. Towards 0 degrees the slope grows
    // without limit.
    const double c1 = std::tan((90.0 - angle) * std::numbers::pi / 180.0);
    CutPlanePoints() = {{1.0, 0.0, c0}, {0.0, 0.0, c0}, {0.0, 1.0, c0 + c1}};
    const int status = RunCut(surface, 3, MakeCutTemplate(3, 0.0), c0, c1, curve, false);
    // This is decided after the cut: the flag says that secondary points were wanted, and
    // withSecondary that the curve really has them.
    const bool exact = (curve.flags & kTracedExactly) != 0 && curve.withSecondary != 0;
    SetupCurve(unfolded, curve.count, 1, exact ? 1 : 0, DiagnosticOn() ? 1 : 0);
    // Both counts bound the loop, so an unfolded curve that came out shorter is filled only as far
    // as it reaches.
    for (int i = 1; i <= curve.count && i <= unfolded.count; ++i) {
        // The point is copied before it is unfolded, so the cut itself keeps its place in space.
        TCurvePoint p = CurvePointAt(curve, i);
        UnfoldPoint(p, position, angle);
        CurvePointAt(unfolded, i) = p;
        if (exact) {
            TCurvePoint q = CurveSecondaryAt(curve, i);
            UnfoldPoint(q, position, angle);
            CurveSecondaryAt(unfolded, i) = q;
        }
        if (DiagnosticOn() && curve.withParams) {
            CurveParamAt(unfolded, i) = CurveParamAt(curve, i);
        }
    }
    unfolded.kind = 3;
    // Only the bit for an exact trace is taken over from the cut; the other bits of the unfolded
    // curve are left alone.
    unfolded.flags = static_cast<std::uint8_t>((unfolded.flags & ~kTracedExactly) |
                                               (curve.flags & kTracedExactly));
    return status;
}

int CutSurfaceByPlane(int surface, const Point3D& p1, const Point3D& p2, const Point3D& p3,
                      TCurve& curve) {
    // The middle point stays p2 and the outer two change places, which reverses the normal that
    // the order of the points defines. The template's position is 0 because the plane is given by
    // the points.
    CutPlanePoints() = {p3, p2, p1};
    return RunCut(surface, 8, MakeCutTemplate(8, 0.0), CutConstant(0), CutConstant(1), curve,
                  false);
}

int CutSurfaceForHullSection(int surface, double x, TCurve& curve, int mode, double value) {
    const std::uint8_t flags = curve.flags;
    SetAxisPlane(0, x);
    // The mode goes through the shared settings because TracePlaneIntersection reads it there.
    // Kind 4 alone already asks for exact points, whatever the mode.
    const TScopedValue<std::int32_t> sectionMode(SurfaceSettings().hullSectionMode, mode);
    const int status =
        TracePlaneIntersection(surface, MakeCutTemplate(0, x), 0.0, 0.0, curve, 4, 0);
    curve.kind = 4;
    // No secondary points were requested, so the bit that promises them is cleared even if the
    // caller had set it; the other flags return.
    curve.flags = static_cast<std::uint8_t>(flags & ~kTracedExactly);
    // In mode 4 the w of each point is replaced by the given value, whatever the trace stored
    // there.
    if (mode == 4) {
        for (int i = 1; i <= curve.count; ++i) {
            CurvePointAt(curve, i).w = static_cast<float>(value);
        }
    }
    return status;
}

void TraceSurfaceEdge(int surface, int edge, TCurve& curve) {
    const TSurface* s = GetSurface(surface);
    const std::uint8_t flags = curve.flags;
    // A developable surface keeps its mesh points even when the flag asks for an exact trace, and
    // the flag is then cleared at the end.
    const bool exact =
        (flags & kTracedExactly) != 0 && s != nullptr && s->type != surface_type::developable;
    if (s == nullptr || edge < 0 || edge > 3) {
        ClearCurveKeepFlags(curve);
        return;
    }
    TSurfaceCutSource source(surface);
    const int n = source.Resolution();
    SetupCurve(curve, n + 1, 1, exact ? 1 : 0, 1);
    for (int k = 0; k <= n && k < curve.count; ++k) {
        // Edges 0 and 3 run along u with v at 1 and 0, edges 1 and 2 along v with u at 0 and 1.
        // With n = 32 and k = 8, edge 0 gives i = 8, j = 32, so u = 0.25 and v = 1.
        const int i = edge == 0 || edge == 3 ? k : edge == 1 ? 0 : n;
        const int j = edge == 1 || edge == 2 ? k : edge == 0 ? n : 0;
        double u = static_cast<double>(i) / n;
        double v = static_cast<double>(j) / n;
        TCurvePoint& p = CurvePointAt(curve, k + 1);
        p = source.MeshPoint(i, j);
        CurveParamAt(curve, k + 1) = TParamPair{static_cast<float>(u), static_cast<float>(v)};
        if (exact) {
            double value = 1.0, radius = 0.0;
            Point3D position, secondary;
            const bool alongU = edge == 0 || edge == 3;
            // The mesh point and its parameters are the starting values. The parameter along the
            // edge is the one left free to vary from the caller's view of the edge, so the flag
            // for the other one is set: v on edges 0 and 3, u on edges 1 and 2.
            ProjectOntoCut(source, p, 0.0, 0.0, edge, 6, &u, &v, &value, &radius, &position,
                           &secondary, 1, alongU ? 1 : 0, alongU ? 0 : 1);
            p.x = static_cast<float>(position.x);
            p.y = static_cast<float>(position.y);
            p.z = static_cast<float>(position.z);
            // The fourth component carries extra results: the value of the projection on the edge
            // point and the radius on the secondary point.
            p.w = static_cast<float>(value);
            TCurvePoint& q = CurveSecondaryAt(curve, k + 1);
            MakeCurvePoint(&q, secondary.x, secondary.y, secondary.z);
            q.w = static_cast<float>(radius);
        }
    }
    const int precision = GetSurfacePrecision();
    if (!DiagnosticOn() && (KernelExportActive() != 0 || KernelPrintingActive() != 0 ||
                            precision == kPrecisionFine || precision == kPrecisionExact)) {
        const double t = ToleranceForPrecision();
        ThinCutCurve(t, 5.0 * t, curve);
    }
    // Refinement follows the thinning, works with this edge's code and is skipped for a curve of
    // two points or fewer.
    if (precision == kPrecisionExact && curve.count > 2) {
        const int sideA = s->direction == 0 || s->direction == 1 ? 1 : 0;
        const int sideB = s->direction == 2 || s->direction == 1 ? 1 : 0;
        RefineTracedCurve(source, MakeCutTemplate(6, 0.0), 0.0, 0.0, edge, curve, 6, exact ? 1 : 0,
                          sideA, sideB, ToleranceForPrecision(), 8);
    }
    curve.kind = 6;
    // The bit reports what was done, not what was asked for, so readers can rely on it to tell
    // whether secondary points were set up.
    curve.flags = static_cast<std::uint8_t>((flags & ~kTracedExactly) | (exact ? 1 : 0));
}

void TraceParameterLine(int surface, int k, int alongV, TCurve& curve, int clip) {
    const TSurface* s = GetSurface(surface);
    ClearCurveKeepFlags(curve);
    if (s == nullptr) {
        return;
    }
    TSurfaceCutSource source(surface);
    const int n = source.Resolution();
    const std::uint8_t flags = curve.flags;
    SetupCurve(curve, n + 1, 1, 0, 1);
    curve.flags = flags;
    curve.surfaceId = s->id;
    for (int p = 0; p <= n && p < curve.count; ++p) {
        // With alongV set, k fixes u and p runs along v, otherwise the reverse. For n = 64 and k =
        // 16 the first case traces u = 0.25 from v = 0 to v = 1.
        const int i = alongV != 0 ? k : p;
        const int j = alongV != 0 ? p : k;
        CurvePointAt(curve, p + 1) = source.MeshPoint(i, j);
        CurveParamAt(curve, p + 1) = TParamPair{static_cast<float>(static_cast<double>(i) / n),
                                                static_cast<float>(static_cast<double>(j) / n)};
    }
    if (curve.count > 0) {
        // The whole line starts as one piece, so its first point is marked as a segment start
        // before clipping may divide it.
        SetCurvePointFlag(CurvePointAt(curve, 1), curve_flag::segment, true);
        if (clip != 0) {
            ClipCurveToTrimming(surface, curve);
        }
    }
}
