// The lines of one surface in a design view: parametric lines, feature lines, edges and
// stringers, each family under its own export layer and recomputed when its curves are out of
// date; and the surface's line elements with their station crossings.
#include "render/surface_lines.h"

#include <cmath>
#include <string>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/undo_manager.h"
#include "design/view_tables.h" // view_kind
#include "drawing/graphics_port.h"
#include "foundation/alerts.h" // ControlKeyDown
#include "framework/window_list.h" // CurrentViewNumber
#include "render/line_elements.h"
#include "render/view_point.h"

#include "design/design_state.h"
#include "design/zero_point.h"
#include "foundation/vectors.h"
#include "framework/busy_state.h" // ProgressAborted
#include "geometry/curve.h"
#include "geometry/net_evaluation.h" // TSurfaceDerivatives
#include "geometry/surface.h"
#include "geometry/surface_cut.h" // TraceParameterLine
#include "geometry/surface_derivatives.h"
#include "geometry/surface_edges.h"
#include "geometry/surface_list.h"
#include "render/curve_drawing.h"
#include "render/display_rules.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "render/trim_drawing.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_visibility.h" // TrimContourCurve

namespace {

namespace line_element {
// Draws what belongs to a single surface, from curves kept in that surface. Each family has a
// dirty flag: while it is set the curves are recomputed during drawing, and it is cleared
// afterwards so that the second pass and later drawings reuse them. Edges are the exception, being
// refreshed by UpdateSurfaceEdges before the passes start. Most curves end in DrawLine, but an
// exact contour export writes edges as NURBS curves instead. Line elements follow a separate path:
// they are drawn point to point, intersected with the stations and can add markers to the design.
constexpr int bondedEdges = 5;
constexpr int markers = 11;
constexpr int datum = 13;
constexpr int featureLines = 20;
constexpr int stringers = 21;
} // namespace line_element

constexpr int kMarkerLimit = 30000;
constexpr int kUndoNameList = 5085;
constexpr int kInsertMarkersItem = 32;
constexpr float kSameMarker = 1e-6f;

// Not printing, not printing to scale, no export.
bool OnScreen() {
    return !IsPortPrinting(CurrentPort()) &&
           RenderServices().printing->WorldDrawingActive() == 0 &&
           RenderServices().exchange->ExportActive() == 0 && ExportDrawingFlag() == 0;
}

// A marker of the station at (x, y, z) within 1e-6 is listed.
bool MarkerListed(int station, double x, double y, double z) {
    for (int i = 1; i <= MarkerCount(); ++i) {
        const TMarker m = GetMarker(i);
        // The position is narrowed to float first because markers are stored from floats;
        // otherwise the rounding alone could exceed the tolerance. Each axis is compared
        // separately. From 16 upward neighbouring floats lie about 1.9e-6 apart, so there the test
        // amounts to equality.
        if (m.station == station && std::abs(m.x - static_cast<float>(x)) <= kSameMarker &&
            std::abs(m.y - static_cast<float>(y)) <= kSameMarker &&
            std::abs(m.z - static_cast<float>(z)) <= kSameMarker) {
            return true;
        }
    }
    return false;
}

TRenderExchangeServices& Exchange() {
    return RenderServices().exchange.Get();
}

void SetLayer(const char* name) {
    Exchange().SetExportLayerName(name);
}

bool TrimmingOff() {
    return SurfaceTrimmingMode() == kTrimmingOff;
}

void DrawLine(const IntRect& rect, int kind, const TViewScale& scale, int pass, TCurve& curve,
              int forward, int surface) {
    DrawCurveInView(rect, kind, scale, pass, curve, forward, IsSurfaceShownInMode(kind, surface),
                    0);
}

// Lines g = first..last of the u lines (alongV) or the v lines.
struct TLineFamily {
    int alongV = 1;
    int first = 0;
    int last = 0;
};

// Draws the lines first..last of one family, retracing each just before it is drawn while the
// surface's flag is set. The flag is left alone here because the caller may need it for a second
// family.
void DrawParameterLines(const IntRect& rect, int kind, int surface, int mode,
                        const TViewScale& scale, int pass, const TLineFamily& family) {
    const int alongV = family.alongV;
    TSurface& s = *GetSurface(surface);
    TCurveArray& lines = alongV != 0 ? s.uLines : s.vLines;
    for (int g = family.first; g <= family.last; ++g) {
        SetElementPen(mode, element_kind::parametrics, 1, surface);
        TCurve& line = s.paramLinesDirty != 0 ? SurfaceCurveSlotAtPosition(lines, g)
                                              : CurveAtPosition(lines, g);
        if (s.paramLinesDirty != 0) {
            ClearCurve(line);
            TraceParameterLine(surface, g, alongV, line, 1);
        }
        DrawLine(rect, kind, scale, pass, line, 1, surface);
    }
}

void DrawParametrics(const IntRect& rect, int kind, int surface, int mode,
                     const TViewScale& scale, int pass) {
    const int n = SurfaceMeshResolution();
    // A written mesh takes every u line, the edges' included, as its (n + 1)^2 points.
    const bool mesh = Exchange().IsExportWriting() != 0 && TrimmingOff();
    if (mesh) {
        Exchange().ExportBeginMesh(n + 1, n + 1);
        SetExportMeshOpen(1);
        DrawParameterLines(rect, kind, surface, mode, scale, pass, {1, 0, n});
        SetExportMeshOpen(0);
        Exchange().ExportEndMesh();
    } else {
        DrawParameterLines(rect, kind, surface, mode, scale, pass, {1, 1, n - 1});
        DrawParameterLines(rect, kind, surface, mode, scale, pass, {0, 1, n - 1});
    }
    GetSurface(surface)->paramLinesDirty = 0;
}

// Feature line k from the surface points between its parameter ends, then trimmed.
void TraceFeatureLine(int surface, int k) {
    // Samples n + 1 points at equal parameter steps on the straight segment between the two ends
    // in the (u, v) plane. With n = 4, uStart 0 and uEnd 1, step t = 1 evaluates the surface at u
    // = 0.25.
    TSurface& s = *GetSurface(surface);
    const int n = SurfaceMeshResolution();
    const double* v = s.featureLineRecords.At(k).values;
    const double ua = v[feature_line::uStart], ub = v[feature_line::uEnd];
    const double va = v[feature_line::vStart], vb = v[feature_line::vEnd];
    TCurve& curve = SurfaceCurveSlot(s.featureLines, k);
    ClearCurveKeepFlags(curve);
    for (int t = 0; t <= n; ++t) {
        const double u = ua + (ub - ua) * t / n;
        const double w = va + (vb - va) * t / n;
        TSurfaceDerivatives d;
        EvaluateSurfaceDerivatives(surface, u, w, &d);
        TCurvePoint p = DefaultSurfacePoint();
        p.x = static_cast<float>(d.s.x);
        p.y = static_cast<float>(d.s.y);
        p.z = static_cast<float>(d.s.z);
        // When a point cannot be appended the sampling stops, and the points gathered so far are
        // still trimmed and kept.
        if (AppendCurvePointValue(p, curve) == 0) {
            break;
        }
        if (curve.withParams != 0) {
            // Curve points count from 1, so after the append curve.count is the index of the new
            // point and its parameters land beside it.
            CurveParamAt(curve, curve.count) =
                TParamPair{static_cast<float>(u), static_cast<float>(w)};
        }
    }
    // Trimming comes last because it works on the completed curve, parameters included.
    if (s.trim != nullptr) {
        TrimContourCurve(*s.trim, curve);
    }
}

void DrawFeatureLines(const IntRect& rect, int kind, int surface, int mode,
                      const TViewScale& scale, int pass) {
    SetLayer("Features");
    TSurface& s = *GetSurface(surface);
    // ComputeFeatureLines must run before the count and the records are read. The flag is cleared
    // within the first pass that gets here, so a second pass draws the same curves without tracing
    // them again.
    if (s.featureLinesDirty != 0) {
        ComputeFeatureLines(surface);
        for (int k = 1; k <= s.featureLineCount && k <= kFeatureLineCurves; ++k) {
            TraceFeatureLine(surface, k);
        }
        s.featureLinesDirty = 0;
    }
    SetElementPen(mode, line_element::featureLines, 1, surface);
    for (int k = 1; k <= s.featureLineCount && k <= kFeatureLineCurves; ++k) {
        DrawLine(rect, kind, scale, pass, s.featureLines.At(k), 1, surface);
    }
}

// The order along the edge: the v order along rows 0 and maxRow (edges 1 and 2), the u order
// along columns maxCol and 0 (edges 0 and 3).
int EdgeOrder(const TSurface& s, int edge) {
    return edge == edge_code::left || edge == edge_code::right ? s.vOrder : s.uOrder;
}

// The edge's row or column of the net written as a NURBS curve of order 4.
void ExportNetEdge(const TSurface& s, int edge, int pass) {
    const bool row = edge == edge_code::left || edge == edge_code::right;
    const int last = row ? s.maxCol : s.maxRow;
    // Left and right fix a row (0 and maxRow) and run over the columns; top and bottom fix a
    // column (maxCol and 0) and run over the rows. A left edge with maxCol = 6 therefore writes 7
    // points.
    const int fixed = edge == edge_code::left ? 0
                      : edge == edge_code::right ? s.maxRow
                      : edge == edge_code::top   ? s.maxCol
                                                 : 0;
    const Point3D zero = GetZeroPoint();
    TRenderExchangeServices& exchange = Exchange();
    // The number announced here must match the points added by the loop, which includes index
    // last.
    exchange.BeginNurbsCurve(4, last + 1);
    for (int k = 0; k <= last; ++k) {
        const TControlPoint& p = row ? SurfaceNetPoint(s, fixed, k) : SurfaceNetPoint(s, k, fixed);
        const double y = p.y - zero.y;
        // Points are written relative to the zero point with z reversed, and pass 0 mirrors y.
        // With zero at the origin, a net point (5, 2, 3) becomes (5, 2, -3) in pass 1 and (5, -2,
        // -3) in pass 0; the weight is unchanged.
        exchange.AddNurbsPoint(p.x - zero.x, pass == 1 ? y : -y, zero.z - p.z, p.w, false);
    }
    exchange.EndNurbsCurve(false);
}

} // namespace

void DrawSurfaceEdge(const TViewScale& scale, const IntRect& rect, int kind, int surface,
                     int edge, int mode, int pass) {
    if (ProgressAborted()) {
        return;
    }
    TSurface& s = *GetSurface(surface);
    // A bonded edge gets its own pen only while the bonded-edge switch is on; otherwise it looks
    // like any other edge.
    const bool bonded = s.bonds[edge].partner != 0 && DisplaySwitches().ShowBondedEdges != 0;
    SetElementPen(mode, bonded ? line_element::bondedEdges : element_kind::edges, 1, surface);
    // The stored curve is used as it is. DrawSurfaceEdges refreshes the edges before calling here,
    // and any other caller has to do the same.
    TCurve& curve = CurveAtPosition(s.edges, edge);
    if (Exchange().ExportActive() != 0 && DisplaySwitches().ExactContourSwitch != 0) {
        // ExportNetEdge announces a curve of order 4, so net points can be written directly only
        // when the surface has that order along the edge. For other orders the computed edge curve
        // is converted instead.
        if (EdgeOrder(s, edge) == 4) {
            ExportNetEdge(s, edge, pass);
        } else {
            ExportCurveAsNurbs(pass, curve);
        }
        return;
    }
    // By net indices, top runs up column maxCol, right comes back along row maxRow, bottom comes
    // down column 0 and left goes out along row 0. Reversing right and bottom thus makes the order
    // 0, 2, 3, 1 one continuous circuit.
    const int forward = edge == edge_code::top || edge == edge_code::left ? 1 : 0;
    DrawLine(rect, kind, scale, pass, curve, forward, surface);
}

void DrawTrimmedSurfaceEdges(const IntRect& rect, int kind, int surface, const TViewScale& scale,
                             int pass) {
    TSurface& s = *GetSurface(surface);
    if (s.trim != nullptr) {
        DrawTrimEdges(*s.trim, TViewPlacement{rect, kind, scale}, element_kind::edges,
                      element_kind::parametrics, pass);
    }
}

void DrawSurfaceEdges(const IntRect& rect, int kind, int surface, int mode,
                      const TViewScale& scale) {
    TSurface& s = *GetSurface(surface);
    if (s.visible == 0 || DisplaySwitches().ShowEdges == 0) {
        return;
    }
    SetLayer("Edges");
    // Has to precede the passes, since they read the stored edge curves without checking whether
    // they are current.
    UpdateSurfaceEdges(surface);
    // The null test must stand before HasTrimLoops, which dereferences the trim. A surface with a
    // trim but no trim loops is still drawn by its four plain edges.
    const bool plain = TrimmingOff() || s.trim == nullptr || HasTrimLoops(*s.trim) == 0;
    for (int pass = 0; pass <= 1; ++pass) {
        if (plain) {
            // Plain edges are tested one at a time, so some may be left out of a pass; the trimmed
            // boundary below is shown or hidden as a whole.
            for (int edge : {edge_code::top, edge_code::right, edge_code::bottom, edge_code::left}) {
                if (IsEdgeDrawn(edge, surface, kind, pass) != 0) {
                    DrawSurfaceEdge(scale, rect, kind, surface, edge, mode, pass);
                }
            }
        } else if (IsSurfaceShown(surface, kind, pass) != 0) {
            DrawTrimmedSurfaceEdges(rect, kind, surface, scale, pass);
        }
    }
}

void DrawStringers(const IntRect& rect, int kind, int surface, int mode,
                   const TViewScale& scale) {
    if (DisplaySwitches().ShowSurfaceCurves == 0) {
        return;
    }
    SetLayer("Stringers");
    SetElementPen(mode, line_element::stringers, 1, surface);
    TSurface& s = *GetSurface(surface);
    for (int i = 1; i <= s.stringerCount && i <= kStringerCurves; ++i) {
        if (ProgressAborted()) {
            return;
        }
        TCurve& curve =
            s.stringersDirty != 0 ? SurfaceCurveSlot(s.stringers, i) : s.stringers.At(i);
        // Computed before any visibility test, so that stringers not drawn in this view are also
        // current by the time the flag is cleared.
        if (s.stringersDirty != 0) {
            ComputeStringerCurve(surface, i, curve);
        }
        // Fewer than two points give no line to draw.
        if (curve.count <= 1) {
            continue;
        }
        for (int pass = 0; pass <= 1; ++pass) {
            if (AreStringersDrawn(i, surface, kind, pass) != 0) {
                DrawLine(rect, kind, scale, pass, curve, 1, surface);
            }
        }
    }
    // An abort returns before this point and leaves the flag set, so the next drawing computes all
    // stringers again.
    s.stringersDirty = 0;
}

void DrawSurfaceLines(const IntRect& rect, int kind, int surface, int mode,
                      const TViewScale& scale) {
    if (ProgressAborted()) {
        return;
    }
    SetLayer("Parametrics");
    const TDisplaySwitches& show = DisplaySwitches();
    for (int pass = 0; pass <= 1; ++pass) {
        if (IsSurfaceShown(surface, kind, pass) == 0) {
            continue;
        }
        if (show.ShowParametrics != 0 && kind > view_kind::keyPlan) {
            DrawParametrics(rect, kind, surface, mode, scale, pass);
        }
        if (show.ShowFeatureLines != 0) {
            DrawFeatureLines(rect, kind, surface, mode, scale, pass);
        }
    }
    // Stands outside the pass loop because DrawSurfaceEdges, like DrawStringers, goes through both
    // passes itself.
    DrawSurfaceEdges(rect, kind, surface, mode, scale);
    SetLayer("Stringers");
    if (kind > view_kind::keyPlan) {
        DrawStringers(rect, kind, surface, mode, scale);
    }
}

void DrawLineElement(const Point3D& a, const Point3D& b, const IntRect& /*rect*/, int kind,
                     const TViewScale& scale, int mirror) {
    // The first call only places the pen at a, the second draws from there to b, so nothing may
    // move the pen in between.
    DrawToViewPoint(a.x, a.y, a.z, kind, scale, 0, mirror);
    DrawToViewPoint(b.x, b.y, b.z, kind, scale, 1, mirror);
}

void DrawSurfaceLineElements(int surface, const IntRect& rect, int kind, const TViewScale& scale,
                             int mirror, int mode) {
    TSurface& s = *GetSurface(surface);
    // Must come before the count is taken, as it may create the elements.
    GenerateLineElements(surface, kind);
    const int count = LineElementCount(s);
    if (count == 0) {
        return;
    }
    const bool screen = OnScreen();
    // Markers only from a screen drawing of the current view, each crossing once.
    const bool insert = ControlKeyDown() && screen && kind == CurrentViewNumber();
    // Half the arm length of the plus, cut to whole pixels: a cpSize of 5 gives 7.07 and so 7. The
    // drawing adds one more on each side.
    const int e = static_cast<int>(DesignPrefValues().cpSize * 1.4142);
    int inserted = 0;
    for (int i = 1; i <= count; ++i) {
        const TLineElement element = GetLineElement(s, i);
        const Point3D& a = element.first;
        const Point3D& b = element.second;
        SetElementPen(mode, element.type == 1 ? line_element::markers : line_element::datum, 1,
                      0);
        DrawLineElement(a, b, rect, kind, scale, mirror);
        // The crossings serve only the pluses of the body plan and the insertion of markers; any
        // other drawing is finished with the line itself.
        if (kind != view_kind::bodyPlan && !insert) {
            continue;
        }
        for (int j = 1; j <= StationCount(); ++j) {
            const double x = StationPosition(j);
            // The strict comparisons accept an element running either way along x but reject a
            // station that passes through an end point. They also rule out a.x == b.x, which keeps
            // the division below from having a zero divisor.
            if (!((a.x < x && x < b.x) || (b.x < x && x < a.x))) {
                continue;
            }
            // Linear interpolation along the element: a.x = 2, b.x = 6 and x = 3 give t = 0.25, so
            // with y running from 0 to 4 the crossing lies at y = 1.
            const double t = (x - a.x) / (b.x - a.x);
            const double y = a.y + (b.y - a.y) * t;
            const double z = a.z + (b.z - a.z) * t;
            // With ShowSections off, only the current station gets its pluses.
            if (kind == view_kind::bodyPlan && screen &&
                (DisplaySwitches().ShowSections != 0 || j == GetCurrentStation())) {
                SetElementPen(mode, line_element::markers, 1, 0);
                // Moves the pen to the crossing without drawing, so that GetPenPosition can read
                // back its pixel position; the order of the two calls matters.
                DrawToViewPoint(x, y, z, kind, scale, 0, mirror);
                platform::Point p;
                GetPenPosition(&p);
                // Only the centre is tested, with the right and bottom borders excluded. The arms
                // of a plus close to the border may reach beyond the rectangle.
                if (p.x >= rect.left && p.x < rect.right && p.y >= rect.top &&
                    p.y < rect.bottom) {
                    PortMoveTo(p.x - e - 1, p.y);
                    PortLineTo(p.x + e + 1, p.y);
                    PortMoveTo(p.x, p.y + e + 1);
                    PortLineTo(p.x, p.y - e - 1);
                }
            }
            // The count is read anew for each crossing, so the limit also holds within one run,
            // and the search sees markers inserted earlier in this loop. The full search comes
            // last because it is the costliest test.
            if (insert && MarkerCount() < kMarkerLimit && !MarkerListed(j, x, y, z)) {
                // The undo step is opened just before the first insertion, so one step covers the
                // whole run and a run that finds nothing new opens none.
                if (inserted == 0) {
                    BeginUndoableMarkerChange(kUndoNameList, kInsertMarkersItem);
                }
                TMarker m;
                m.x = static_cast<float>(x);
                m.y = static_cast<float>(y);
                m.z = static_cast<float>(z);
                m.station = static_cast<std::int16_t>(j);
                InsertMarker(m, MarkerCount());
                ++inserted;
            }
        }
    }
    // Reported once after all insertions, and not at all when the design is unchanged.
    if (inserted != 0) {
        DesignChanged(1);
    }
}
