// The rendered perspective's quads and export faces from the surfaces' evaluation meshes.
#include "render/render_fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "framework/busy_state.h"
#include "geometry/curve_ops.h"    // CrossSegmentWithCut
#include "geometry/plane_cut.h"    // MakeCutTemplate
#include "geometry/point_record.h" // RecordSecondary
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "render/display_rules.h" // SkipSharedEdge
#include "render/element_pens.h"
#include "render/render_services.h"
#include "render/renderer.h"
#include "trimming/trim_operations.h" // SurfaceTrimmingMode
#include "trimming/trim_visibility.h"

namespace {

constexpr int kTrimSwitchOff = 1;
constexpr int kFirstContourColour = 6; // sections 6, buttocks 7, waterlines 8, diagonals 9

// Design x, y, z become renderer z, x, y: (10, 2, 3) turns into (2, 3, 10), and into (-2, 3, 10)
// when mirrored. The mirrored coordinate is y in the design but x in the renderer, which is why
// AddCellContours negates x.
Point3D RendererAxes(const Point3D& p, bool mirrored) {
    return Point3D{mirrored ? -p.y : p.y, p.z, p.x};
}

Point3D RendererAxes(const TCurvePoint& p, bool mirrored) {
    return RendererAxes(CurvePointVector(p), mirrored);
}

// The trimming of a surface while trimming is on, else none (every point visible).
TSurfaceTrim* ActiveTrim(TSurface& s) {
    return SurfaceTrimmingMode() != kTrimSwitchOff ? s.trim.get() : nullptr;
}

bool Visible(TSurfaceTrim* trim, const TCellCorner& c) {
    return trim == nullptr || IsTrimParamVisible(*trim, c.u, c.v) != 0;
}

// The mesh point at row r, column c of the surface, at the mesh resolution n.
TCellCorner MeshCorner(int surface, int r, int c, int n) {
    TCurvePoint p{};
    GetSurfacePoint(&p, surface, r, c, n);
    return TCellCorner{CurvePointVector(p), p.w, static_cast<double>(r) / n,
                       static_cast<double>(c) / n};
}

// Where the side from the visible corner a to the hidden corner b meets the trimming
// boundary; the weight taken along the side in proportion.
TCellCorner Crossing(TSurfaceTrim& trim, const TCellCorner& a, const TCellCorner& b) {
    TCellCorner x;
    ClipParamSegmentToTrim(trim, a.u, a.v, b.u, b.v, a.point, b.point, &x.u, &x.v, &x.point);
    const double du = b.u - a.u;
    const double dv = b.v - a.v;
    const double length = du * du + dv * dv;
    // The crossing's share of the way from a to b, measured in the parameter plane. With u from
    // 0.2 to 0.3 and the crossing at 0.225, t is 0.25, so weights 4 and 8 give 5. A side without
    // length would divide by zero and takes a's weight instead.
    const double t =
        length > 0.0 ? std::clamp(((x.u - a.u) * du + (x.v - a.v) * dv) / length, 0.0, 1.0) : 0.0;
    x.w = a.w + t * (b.w - a.w);
    return x;
}

} // namespace

// Cuts the cell down to its visible part and returns 0, 4 or 5 corners; v[4] is set only for 5.
// One visible corner leaves a triangle, which is returned as four corners with one repeated, so a
// caller can use v[0] to v[3] whenever the result is not 0.
int TrimmedCellPolygon(TSurfaceTrim* trim, const TCellCorner (&c)[4], const bool (&visible)[4],
                TCellCorner (&v)[5]) {
    // One bit for each visible corner: A 1, B 2, C 4, D 8. Corners A and B alone give 3.
    const int mask = (visible[0] ? 1 : 0) | (visible[1] ? 2 : 0) | (visible[2] ? 4 : 0) |
                     (visible[3] ? 8 : 0);
    if (mask == 0) {
        return 0;
    }
    // Masks 5 and 10 have only two opposite corners visible; such a cell is kept whole rather than
    // cut. Without a trimming nothing can be cut, so Crossing is never reached with a null trim.
    if (trim == nullptr || mask == 15 || mask == 5 || mask == 10) {
        std::copy(std::begin(c), std::end(c), std::begin(v));
        return 4;
    }
    const TCellCorner &a = c[0], &b = c[1], &cc = c[2], &d = c[3];
    // The visible corner must be the first argument and the hidden one the second, as Crossing
    // expects; every case below keeps to that.
    auto x = [trim](const TCellCorner& from, const TCellCorner& to) {
        return Crossing(*trim, from, to);
    };
    switch (mask) {
    case 1: // A
        v[0] = a, v[1] = x(a, b), v[2] = x(a, d), v[3] = a;
        return 4;
    case 2: // B
        v[0] = x(b, a), v[1] = b, v[2] = x(b, cc), v[3] = v[0];
        return 4;
    case 4: // C
        v[0] = x(cc, d), v[1] = x(cc, b), v[2] = cc, v[3] = v[0];
        return 4;
    case 8: // D
        v[0] = x(d, a), v[1] = v[0], v[2] = x(d, cc), v[3] = d;
        return 4;
    case 3: // A and B
        v[0] = a, v[1] = b, v[2] = x(b, cc), v[3] = x(a, d);
        return 4;
    case 6: // B and C
        v[0] = x(b, a), v[1] = b, v[2] = cc, v[3] = x(cc, d);
        return 4;
    case 12: // C and D
        v[0] = x(d, a), v[1] = x(cc, b), v[2] = cc, v[3] = d;
        return 4;
    case 9: // D and A
        v[0] = a, v[1] = x(a, b), v[2] = x(d, cc), v[3] = d;
        return 4;
    case 7: // A, B and C
        v[0] = a, v[1] = b, v[2] = cc, v[3] = x(cc, d), v[4] = x(a, d);
        return 5;
    case 14: // B, C and D
        v[0] = x(b, a), v[1] = b, v[2] = cc, v[3] = d, v[4] = x(d, a);
        return 5;
    case 13: // C, D and A
        v[0] = a, v[1] = x(a, b), v[2] = x(cc, b), v[3] = cc, v[4] = d;
        return 5;
    default: // 11: D, A and B
        v[0] = a, v[1] = b, v[2] = x(b, cc), v[3] = x(d, cc), v[4] = d;
        return 5;
    }
}

namespace {

// The contour counts and switches of the four families.
int FamilyCount(int family) {
    switch (family) {
    case 0:
        return StationCount();
    case 1:
        return ButtockCount();
    case 2:
        return WaterlineCount();
    default:
        return DiagonalCount();
    }
}

bool FamilyShown(int family) {
    const TDisplaySwitches& d = DisplaySwitches();
    switch (family) {
    case 0:
        return d.ShowSections != 0;
    case 1:
        return d.ShowButtocks != 0;
    case 2:
        return d.ShowWaterlines != 0;
    default:
        return d.ShowDiagonals != 0;
    }
}

// Running totals over all passes. Renderer items are numbered from 1, so each total is also the
// number of the item added last.
struct TFillCounts {
    int vertices = 0;
    int quads = 0;
    int lines = 0;
};

// Sets the polygon's corners as vertices from counts.vertices + 1 on; the first one's number.
int AddPolygonVertices(TShadeRenderer* r, const TCellCorner* v, int count, bool mirrored,
                       TFillCounts& n) {
    const int first = n.vertices + 1;
    for (int k = 0; k < count; ++k) {
        SetRendererVertex(r, ++n.vertices, RendererAxes(v[k].point, mirrored));
    }
    return first;
}

// The outline flags of cell (row, column) of the rectangle.
void CellOutline(int surface, const TMeshIndexRect& rect, int row, int column, bool (&f)[4]) {
    const bool parametrics = DisplaySwitches().ShowParametrics != 0;
    // ShowParametrics switches all mesh lines on or off, and the longitudinal and transverse
    // shading modes then drop one direction. A side on the border of the rectangle is decided last
    // by EdgeDrawnInPicture alone, so it may be drawn with parametrics off or left out with them
    // on.
    std::fill(std::begin(f), std::end(f), parametrics);
    const int kind = SurfaceSettings().shadingMode;
    if (kind == shading_mode::longitudinal) {
        f[0] = f[2] = false;
    } else if (kind == shading_mode::transverse) {
        f[1] = f[3] = false;
    }
    // Side V4-V1 lies on the row, V1-V2 on the column, V2-V3 on the next row, V3-V4 on the next
    // column, on either side of the centre plane.
    if (row == rect.firstRow) {
        f[0] = EdgeDrawnInPicture(surface, 1) != 0;
    }
    // Cell row covers mesh rows row and row + 1, so with rows 0 to 8 the last cell is 7.
    if (row == rect.lastRow - 1) {
        f[2] = EdgeDrawnInPicture(surface, 2) != 0;
    }
    if (column == rect.firstColumn) {
        f[1] = EdgeDrawnInPicture(surface, 3) != 0;
    }
    if (column == rect.lastColumn - 1) {
        f[3] = EdgeDrawnInPicture(surface, 0) != 0;
    }
}

// The lines are attached to quad n.quads, so the cell's quad must have been counted before this is
// called.
void AddCellContours(TShadeRenderer* r, const TCellCorner (&v)[4], bool mirrored,
                     TFillCounts& n) {
    if (DesignDrawingSettings().ShowSurfaceContours == 0) {
        return;
    }
    for (int family = 0; family <= 3; ++family) {
        if (!FamilyShown(family)) {
            continue;
        }
        for (int k = 1; k <= FamilyCount(family); ++k) {
            Point3D a;
            Point3D b;
            if (!CellContourCrossing(v, k, family, &a, &b)) {
                continue;
            }
            // The corners passed in are never mirrored, only their renderer vertices are. The
            // crossing is therefore found on the original side and flipped here.
            if (mirrored) {
                a.x = -a.x;
                b.x = -b.x;
            }
            // The line is counted only when the renderer took it; otherwise the next one reuses
            // the number.
            if (AddRendererQuadLine(r, n.lines + 1, n.quads, kFirstContourColour + family, a, b)) {
                ++n.lines;
            }
        }
    }
}

void AddCell(TShadeRenderer* r, int surface, const TMeshIndexRect& rect, int row, int column,
             bool mirrored, TFillCounts& n) {
    const int mesh = SurfaceMeshResolution();
    TSurfaceTrim* trim = ActiveTrim(*GetSurface(surface));
    // The corners A, B, C, D go round the cell. TrimmedCellPolygon and the side numbering in
    // CellOutline both rely on this order.
    const TCellCorner c[4] = {MeshCorner(surface, row, column, mesh),
                              MeshCorner(surface, row + 1, column, mesh),
                              MeshCorner(surface, row + 1, column + 1, mesh),
                              MeshCorner(surface, row, column + 1, mesh)};
    const bool visible[4] = {Visible(trim, c[0]), Visible(trim, c[1]), Visible(trim, c[2]),
                             Visible(trim, c[3])};
    TCellCorner v[5];
    const int count = TrimmedCellPolygon(trim, c, visible, v);
    // A fully hidden cell uses up neither a quad nor vertex numbers.
    if (count == 0) {
        return;
    }
    ++n.quads;
    const int first = AddPolygonVertices(r, v, count, mirrored, n);
    bool f[4];
    CellOutline(surface, rect, row, column, f);
    const TCellCorner quad[4] = {v[0], v[1], v[2], v[3]};
    AddCellContours(r, quad, mirrored, n);
    // One shade for the whole cell, from the mean weight of the first four polygon corners.
    const double s = ShadeOfValue((v[0].w + v[1].w + v[2].w + v[3].w) / 4.0);
    SetRendererQuadValue(n.quads, s, r);
    SetRendererQuad(r, n.quads, first, first + 1, first + 2, first + 3);
    SetRendererQuadEdges(r, n.quads, f[0], f[1], f[2], f[3]);
    // A quad holds four corners, so a five-corner polygon needs a second one: the triangle of
    // corners 1, 4 and 5, closed by repeating corner 1. It reuses the vertices already set and the
    // same shade.
    if (count == 5) {
        ++n.quads;
        SetRendererQuadValue(n.quads, s, r);
        SetRendererQuad(r, n.quads, first, first + 3, first + 4, first);
        SetRendererQuadEdges(r, n.quads, false, f[3], f[0], false);
    }
}

// False once the drawing is aborted.
bool AddSurfaceCells(TShadeRenderer* r, int surface, const TMeshIndexRect& rect, bool mirrored,
                     TFillCounts& n) {
    // An empty rectangle has nothing to add, which is not an abort, so the result is true and the
    // next pass goes on.
    if (!(rect.firstColumn < rect.lastColumn && rect.firstRow < rect.lastRow)) {
        return true;
    }
    for (int row = rect.firstRow; row < rect.lastRow; ++row) {
        for (int column = rect.firstColumn; column < rect.lastColumn; ++column) {
            ProgressTick();
            if (ProgressAborted()) {
                return false;
            }
            AddCell(r, surface, rect, row, column, mirrored, n);
        }
    }
    return true;
}

// The display switches of the families are not consulted here: AddCurveStrip makes a strip of each
// curve that has secondary points and skips the others.
void AddSurfaceStrips(TShadeRenderer* r, int surface, int pass, TFillCounts& n) {
    TSurface& s = *GetSurface(surface);
    for (int i = 1; i <= StationCount(); ++i) {
        AddCurveStrip(s.sections.At(i), pass, &n.vertices, &n.quads, r);
    }
    for (int i = 1; i <= ButtockCount(); ++i) {
        AddCurveStrip(s.buttocks.At(i), pass, &n.vertices, &n.quads, r);
    }
    for (int i = 1; i <= WaterlineCount(); ++i) {
        AddCurveStrip(CurveAtPosition(s.waterlines, i), pass, &n.vertices, &n.quads, r);
    }
    for (int i = 1; i <= DiagonalCount(); ++i) {
        AddCurveStrip(s.diagonals.At(i), pass, &n.vertices, &n.quads, r);
    }
    for (const int edge : {0, 2, 3, 1}) {
        if (EdgeDrawnInPicture(surface, edge) != 0) {
            AddCurveStrip(CurveAtPosition(s.edges, edge), pass, &n.vertices, &n.quads, r);
        }
    }
}

// Export -------------------------------------------------------------------------------------

// The order of a cell's corners 1..4 (as 0..3) around its export face.
bool ReversedOnExport(int surface, bool mirrored) {
    return (GetSurface(surface)->normalPositive != 0) == mirrored;
}

// The triangle t of a trimmed cell fanned out over its visible part.
void ExportTrimmedTriangle(TSurfaceTrim& trim, int pass, const TCellCorner (&c)[4],
                           const bool (&visible)[4], const int (&t)[3]) {
    Point3D pending[3];
    int count = 0;
    auto append = [&](const Point3D& p) {
        // The first point stays as the hub of the fan. After each triangle the last point moves to
        // the second place, so three slots are enough for any number of points.
        pending[count++] = p;
        if (count == 3) {
            ExportCellFace(pass, pending, 3);
            pending[1] = pending[2];
            count = 2;
        }
    };
    // The sides start with the one that ends at the first corner, so the points are collected in
    // the order of t.
    const int sides[3][2] = {{t[2], t[0]}, {t[0], t[1]}, {t[1], t[2]}};
    for (const auto& side : sides) {
        const int p = side[0];
        const int q = side[1];
        if (visible[p] != visible[q]) {
            append(visible[p] ? Crossing(trim, c[p], c[q]).point
                              : Crossing(trim, c[q], c[p]).point);
        }
        if (visible[q]) {
            append(c[q].point);
        }
    }
}

// Here a and i are the upper indices of the cell, which spans rows a - 1 to a and columns i - 1 to
// i. Both must be at least 1.
void ExportCell(int surface, int pass, int a, int i, int n, bool mirrored) {
    TSurfaceTrim* trim = ActiveTrim(*GetSurface(surface));
    const TCellCorner c[4] = {MeshCorner(surface, a, i, n), MeshCorner(surface, a - 1, i, n),
                              MeshCorner(surface, a - 1, i - 1, n),
                              MeshCorner(surface, a, i - 1, n)};
    const bool visible[4] = {Visible(trim, c[0]), Visible(trim, c[1]), Visible(trim, c[2]),
                             Visible(trim, c[3])};
    // The corners around the face, and its two triangles in the same turning sense.
    const bool reversed = ReversedOnExport(surface, mirrored);
    // Reversing swaps the second and fourth corner: 0, 1, 2, 3 becomes 0, 3, 2, 1. Corner 0 stays
    // first and the diagonal from 0 to 2 stays the same, so the split into triangles below does
    // not change.
    const int order[4] = {0, reversed ? 3 : 1, 2, reversed ? 1 : 3};
    if (visible[0] && visible[1] && visible[2] && visible[3]) {
        const Point3D face[4] = {c[order[0]].point, c[order[1]].point, c[order[2]].point,
                                 c[order[3]].point};
        ExportCellFace(pass, face, 4);
        return;
    }
    // Without a trimming every corner is visible and the whole face has been exported above; this
    // keeps the dereferences below valid.
    if (trim == nullptr) {
        return;
    }
    const int first[3] = {order[0], order[1], order[2]};
    const int second[3] = {order[0], order[2], order[3]};
    ExportTrimmedTriangle(*trim, pass, c, visible, first);
    ExportTrimmedTriangle(*trim, pass, c, visible, second);
}

} // namespace

// Passes 1 to SurfaceCount() are the surfaces themselves and the second half their mirror images:
// with 3 surfaces, pass 5 is surface 2 mirrored. HalfDisplay leaves the second half out.
int RenderedPassCount() {
    return DesignDrawingSettings().HalfDisplay != 0 ? SurfaceCount() : 2 * SurfaceCount();
}

bool IsMirroredPass(int pass) {
    return pass > SurfaceCount();
}

// The surface number of a pass, or 0 for a pass to skip: a hidden surface, or the mirror image of
// one that is not symmetrical.
int RenderedPassSurface(int pass) {
    const int surface = IsMirroredPass(pass) ? pass - SurfaceCount() : pass;
    const TSurface& s = *GetSurface(surface);
    if (s.visible == 0 || (IsMirroredPass(pass) && s.symmetrical == 0)) {
        return 0;
    }
    return surface;
}

// Cell outlines and edge strips both ask here, so they agree on which edges of a surface appear.
int EdgeDrawnInPicture(int surface, int edge) {
    return SkipSharedEdge(surface, GetSurface(surface)->bonds[edge].partner, 1) == 0 ? 1 : 0;
}

// Maps a value to a shade from -1 to 1 with the sign of x, in steps of 1/128. A larger magnitude
// gives a smaller logarithm, a smaller f and so a stronger shade. With a ShadeScale of 10, x = 1
// gives ln 101 = 4.615, f = 46 and 83/128, about 0.65; x = -1 gives the negative of that.
double ShadeOfValue(double x) {
    // Values this close to zero would blow up 1/x; they take shade 0, which no other value gets
    // because f stops at 128.
    if (std::fabs(x) < 1e-12) {
        return 0.0;
    }
    const double c = std::log(100.0 * std::fabs(1.0 / x) + 1.0);
    double f = std::round(c * ShadeScale());
    f = std::clamp(f, 1.0, 128.0);
    return x > 0.0 ? (129.0 - f) / 128.0 : (f - 129.0) / 128.0;
}

// Builds a band of quads between the curve and its secondary points, one for each segment.
// Neighbouring quads share a pair of vertices: 5 points add 10 vertices and 4 quads. A curve
// without secondary points or without points leaves both counters as they are.
void AddCurveStrip(const TCurve& curve, int pass, int* vertices, int* quads,
                   TShadeRenderer* renderer) {
    if (curve.withSecondary == 0 || curve.count <= 0) {
        return;
    }
    const bool mirrored = IsMirroredPass(pass);
    int& v = *vertices;
    SetRendererVertex(renderer, ++v, RendererAxes(RecordSecondary(curve, 1), mirrored));
    int secondary = v;
    SetRendererVertex(renderer, ++v, RendererAxes(CurvePointAt(curve, 1), mirrored));
    int point = v;
    for (int i = 2; i <= curve.count; ++i) {
        SetRendererVertex(renderer, ++v, RendererAxes(CurvePointAt(curve, i), mirrored));
        SetRendererVertex(renderer, ++v, RendererAxes(RecordSecondary(curve, i), mirrored));
        ++*quads;
        // The corners run from the previous secondary point to the previous curve point, on to the
        // new curve point and back to the new secondary point. The previous pair is then replaced
        // for the next segment.
        SetRendererQuad(renderer, *quads, secondary, point, v - 1, v);
        const double w = (RecordSecondary(curve, i - 1).w + RecordSecondary(curve, i).w) / 2.0;
        SetRendererQuadValue(*quads, ShadeOfValue(w), renderer);
        point = v - 1;
        secondary = v;
    }
}

// Intersects the four sides of the cell in turn with contour k of the family and takes the first
// two hits as the ends of the line, in renderer axes and not mirrored. With fewer than two hits it
// returns false and leaves start and end untouched.
bool CellContourCrossing(const TCellCorner (&corners)[4], int k, int family, Point3D* start,
                         Point3D* end) {
    ProgressTick();
    int kind = curve_kind::constantX;
    double value = 0.0;
    double c0 = 0.0;
    double c1 = 0.0;
    switch (family) {
    case 0:
        value = StationPosition(k);
        break;
    case 1:
        kind = curve_kind::constantY;
        value = ButtockPosition(k);
        break;
    case 2:
        kind = curve_kind::constantZ;
        value = WaterlinePosition(k);
        break;
    default:
        kind = curve_kind::diagonal;
        c0 = DiagonalPosition(k);
        // The angle becomes a slope by its cotangent: 45 degrees gives 1 and 30 degrees about
        // 1.73. Only diagonals use c0 and c1; the other families use value.
        c1 = std::tan((90.0 - DiagonalAngle(k)) * std::numbers::pi / 180.0);
        break;
    }
    TCurvePoint p[4];
    for (int i = 0; i < 4; ++i) {
        const Point3D& q = corners[i].point;
        MakeCurvePoint(&p[i], q.x, q.y, q.z);
    }
    Point3D found[2];
    int count = 0;
    for (int side = 0; side < 4 && count < 2; ++side) {
        // The template is made anew for each side because CrossSegmentWithCut writes the crossing
        // into it.
        TCurvePoint cut = MakeCutTemplate(kind, value);
        double t = 0.0;
        if (CrossSegmentWithCut(p[side], p[(side + 1) % 4], cut, c0, c1, kind, &t) != 0) {
            found[count++] = RendererAxes(cut, false);
        }
    }
    if (count < 2) {
        return false;
    }
    *start = found[0];
    *end = found[1];
    return true;
}

// The rectangles are indexed by surface number from 1, so entry 0 is not read, and a mirrored pass
// uses the same rectangle as its surface.
void FillRenderer(TShadeRenderer* renderer, const TMeshIndexRect* rects) {
    TFillCounts n;
    for (int pass = 1; pass <= RenderedPassCount(); ++pass) {
        const int surface = RenderedPassSurface(pass);
        if (surface == 0) {
            continue;
        }
        AddSurfaceStrips(renderer, surface, pass, n);
        // After an abort the function returns at once, without giving the renderer its final
        // counts.
        if (!AddSurfaceCells(renderer, surface, rects[surface], IsMirroredPass(pass), n)) {
            return;
        }
    }
    // The totals are known only now, since trimming and contours decide how many items each cell
    // adds.
    ResizeRenderer(renderer, n.vertices, n.quads, n.lines);
}

void ExportRenderedSurfaces() {
    const int n = SurfaceMeshResolution();
    for (int pass = 1; pass <= RenderedPassCount(); ++pass) {
        const int surface = RenderedPassSurface(pass);
        if (surface == 0) {
            continue;
        }
        // Covers the whole mesh, not a rectangle as FillRenderer does. The indices start at 1
        // because ExportCell reaches back to a - 1 and i - 1.
        for (int a = 1; a <= n; ++a) {
            ProgressTick();
            for (int i = 1; i <= n; ++i) {
                ExportCell(surface, pass, a, i, n, IsMirroredPass(pass));
            }
        }
    }
}

void ExportCellFace(int pass, const Point3D* corners, int count) {
    const Point3D zero = GetZeroPoint();
    const bool mirrored = IsMirroredPass(pass);
    Point3D out[4];
    for (int k = 0; k < 4; ++k) {
        // ExportFace takes four corners, so a triangle repeats its last one: for count 3 the
        // indices are 0, 1, 2, 2.
        const Point3D& c = corners[std::min(k, count - 1)];
        // Coordinates are taken from the zero point and turned to x, -z, y. With the zero point at
        // (10, 0, 2), the corner (12, 3, 5) becomes (2, -3, 3), and (2, -3, -3) in a mirrored
        // pass.
        out[k] = Point3D{c.x - zero.x, zero.z - c.z, c.y - zero.y};
        if (mirrored) {
            out[k].z = -out[k].z;
        }
    }
    // A mirrored pass swaps the first and third corner, which runs the face in the opposite order.
    // A triangle stays closed, as its repeated corner then stands first and last.
    if (mirrored) {
        RenderServices().exchange->ExportFace(out[2], out[1], out[0], out[3]);
    } else {
        RenderServices().exchange->ExportFace(out[0], out[1], out[2], out[3]);
    }
}
