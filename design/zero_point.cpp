/*
 * Keeps the zero point, design size and view centre in one shared state and measures the design in
 * several ways to feed them. Extents come from surface meshes, surface edges, control nets or a
 * refined search on the surfaces themselves, which differ in cost and in what they include.
 * Centring the view runs the refined search, sets the design size from it and then stores the
 * centre and section dimensions the view scale uses. Heights count downwards: a greater z is
 * deeper.
 */
#include "design/zero_point.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/extent_corners.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_edges.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "geometry/surface_search.h"

namespace {

// The corners start reversed, max at -start and min at +start, so the first point widened in
// replaces both. A max still below its min means that nothing was seen.
void StartCorners(TCurvePoint* max, TCurvePoint* min, float start) {
    *max = TCurvePoint{};
    *min = TCurvePoint{};
    max->x = max->y = max->z = -start;
    min->x = min->y = min->z = start;
}

// Widens the corners by the control points of surface s; *first tells whether none was seen.
void WidenByNet(int s, Point3D& max, Point3D& min, bool* first) {
    // The first point overwrites both corners, so their incoming values do not matter while *first
    // is true. The caller passes the same flag on to the next surface to collect several nets in
    // one box.
    const TSurface& surface = *GetSurface(s);
    for (int i = 0; i <= surface.maxRow; ++i) {
        for (int j = 0; j <= surface.maxCol; ++j) {
            const TControlPoint& c = SurfaceNetPoint(surface, i, j);
            const Point3D p{c.x, c.y, c.z};
            if (*first) {
                max = min = p;
                *first = false;
            }
            WidenCorners(max, min, p);
        }
    }
}

// The point on the parameter line v at station x, when the search converges.
bool StationPointOnLine(int surface, double x, double v, TCurvePoint* point) {
    // The point carries the wanted station in as its x and the found point out; its contents count
    // only when the result is true.
    MakeCurvePoint(point, x, 0.0, 0.0);
    double u = 0.0;
    return FindStationAlongU(surface, &u, v, point, 0, 0.0) != 0;
}

double CoordinateOf(const Point3D& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

float& CoordinateOf(TCurvePoint& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// The greatest value of f on [lo, hi] by golden-section search, where it lies.
template <class F> double GoldenArgMax(F f, double lo, double hi) {
    constexpr double kRatio = 0.6180339887498949;
    double a = hi - kRatio * (hi - lo);
    double b = lo + kRatio * (hi - lo);
    double fa = f(a), fb = f(b);
    // 48 rounds shrink the interval by 0.618 each time, to about 1e-10 of its length.
    for (int k = 0; k < 48; ++k) {
        if (fa < fb) {
            lo = a;
            a = b;
            fa = fb;
            b = lo + kRatio * (hi - lo);
            fb = f(b);
        } else {
            hi = b;
            b = a;
            fb = fa;
            a = hi - kRatio * (hi - lo);
            fa = f(a);
        }
    }
    return fa < fb ? b : a;
}

// The extreme (sense 1 greatest, -1 least) of coordinate axis on the surface near mesh point
// (i, j): searches along u and v in turn within the cells around it.
double ExtremeNear(int surface, int n, int i, int j, int axis, double sense) {
    // One mesh cell to each side, cut off at the surface's edge: n = 20 and i = 0 give u from 0 to
    // 0.05. n must be at least 1.
    const double uLo = std::max(0.0, (i - 1.0) / n), uHi = std::min(1.0, (i + 1.0) / n);
    const double vLo = std::max(0.0, (j - 1.0) / n), vHi = std::min(1.0, (j + 1.0) / n);
    // Multiplying by the sense turns the search for a least value into one for a greatest; the
    // return statement undoes it.
    const auto value = [&](double u, double v) {
        return sense * CoordinateOf(SurfacePointAt(surface, u, v), axis);
    };
    double u = static_cast<double>(i) / n;
    double v = static_cast<double>(j) / n;
    double best = value(u, v);
    // The best u can shift once v has moved, so the two searches alternate.
    for (int round = 0; round < 4; ++round) {
        const double nu = GoldenArgMax([&](double t) { return value(t, v); }, uLo, uHi);
        // A step is taken only when it improves, so the result is never worse than the starting
        // mesh point, even when the extreme lies on an end of the interval that the search only
        // approaches.
        if (value(nu, v) > best) {
            u = nu;
            best = value(u, v);
        }
        const double nv = GoldenArgMax([&](double t) { return value(u, t); }, vLo, vHi);
        if (value(u, nv) > best) {
            v = nv;
            best = value(u, v);
        }
    }
    return sense * best;
}

// The extreme of coordinate axis over surface s near its mesh's own extreme, refined on the
// exact surface within the cells around it.
double MeshExtremeRefined(int s, int n, int axis, double sense) {
    int bi = 0, bj = 0;
    double best = 0.0;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            TCurvePoint p;
            GetSurfacePoint(&p, s, i, j, n);
            const double c = sense * CoordinateOf(p, axis);
            // The first point is taken whatever its value, because best starts at 0 and every
            // signed coordinate may be negative: the least of 3 to 5 is sought among -3 to -5.
            if ((i == 0 && j == 0) || c > best) {
                best = c;
                bi = i;
                bj = j;
            }
        }
    }
    return ExtremeNear(s, n, bi, bj, axis, sense);
}

// A surface's control net as far as the extents need it: the box of its control points, the
// net corners holding each extreme, and whether the surface lies inside that box (a
// B-spline does; a rational surface with a weight of 0 or below need not).
struct TNetBound {
    int surface = 0;
    Point3D max, min;
    bool bounded = true;
    // per axis and sense (max first): the control point's (row, column), -1 when none
    int at[3][2][2] = {};
};

TNetBound NetBoundOf(int s) {
    const TSurface& surface = *GetSurface(s);
    TNetBound b;
    b.surface = s;
    const bool rational = SurfaceNetShape(surface).rational;
    bool first = true;
    for (int i = 0; i <= surface.maxRow; ++i) {
        for (int j = 0; j <= surface.maxCol; ++j) {
            const TControlPoint& c = SurfaceNetPoint(surface, i, j);
            const Point3D p{c.x, c.y, c.z};
            // Written as a negation so that a NaN weight also marks the net as no bound.
            if (rational && !(c.w > 0.0)) {
                b.bounded = false;
            }
            // The comparison needs the box as it was before this point, so the indices are
            // recorded first and the box is widened afterwards. Among equal extremes the first in
            // row and column order is kept.
            for (int axis = 0; axis < 3; ++axis) {
                const double v = CoordinateOf(p, axis);
                if (first || v > CoordinateOf(b.max, axis)) {
                    b.at[axis][0][0] = i;
                    b.at[axis][0][1] = j;
                }
                if (first || v < CoordinateOf(b.min, axis)) {
                    b.at[axis][1][0] = i;
                    b.at[axis][1][1] = j;
                }
            }
            // The box starts at the origin, which need not belong to the net, so the first control
            // point replaces it.
            if (first) {
                b.max = b.min = p;
                first = false;
            }
            WidenCorners(b.max, b.min, p);
        }
    }
    return b;
}

// How far (sense 1 up, -1 down, as sense times the coordinate) the surface can reach on axis.
double Reach(const TNetBound& b, int axis, double sense) {
    return sense > 0.0 ? CoordinateOf(b.max, axis) : -CoordinateOf(b.min, axis);
}

// The exact extreme of the surface: where the extreme control point is a corner of the net
// that the surface passes through, it is that corner; otherwise sought from the mesh.
double SurfaceExtreme(const TNetBound& b, int n, int axis, double sense) {
    const TSurface& surface = *GetSurface(b.surface);
    const int* at = b.at[axis][sense > 0.0 ? 0 : 1];
    // Needs both indices at an end of the net; an extreme point in the middle of an edge row is
    // not a corner.
    const bool corner =
        (at[0] == 0 || at[0] == surface.maxRow) && (at[1] == 0 || at[1] == surface.maxCol);
    // With a single row or column, index 0 would be both ends at once, so such nets go to the mesh
    // search.
    if (b.bounded && corner && surface.maxRow > 0 && surface.maxCol > 0) {
        const double bound = sense > 0.0 ? CoordinateOf(b.max, axis) : CoordinateOf(b.min, axis);
        const Point3D p = SurfacePointAt(b.surface, at[0] == 0 ? 0.0 : 1.0, at[1] == 0 ? 0.0 : 1.0);
        // Not every surface passes through its net's corner, so the surface is evaluated there and
        // compared. The tolerance grows with the coordinate: a bound of 250 allows 2.5e-10.
        if (std::fabs(CoordinateOf(p, axis) - bound) <= 1e-12 * std::max(1.0, std::fabs(bound))) {
            return CoordinateOf(p, axis);
        }
    }
    return MeshExtremeRefined(b.surface, n, axis, sense);
}

// What the exact extents depend on: the mesh resolution and every surface's type, orders
// and control net.
std::vector<double> ExtentsKey(int n) {
    std::vector<double> key{static_cast<double>(n), static_cast<double>(SurfaceCount())};
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (IsValidSurfaceIndex(s) == 0) {
            key.push_back(-1.0);
            continue;
        }
        const TSurface& surface = *GetSurface(s);
        key.insert(key.end(),
                   {static_cast<double>(surface.type), static_cast<double>(surface.uOrder),
                    static_cast<double>(surface.vOrder), static_cast<double>(surface.maxRow),
                    static_cast<double>(surface.maxCol)});
        for (int i = 0; i <= surface.maxRow; ++i) {
            for (int j = 0; j <= surface.maxCol; ++j) {
                const TControlPoint& c = SurfaceNetPoint(surface, i, j);
                key.insert(key.end(), {c.x, c.y, c.z, c.w});
            }
        }
    }
    return key;
}

} // namespace

TZeroPointState& ZeroPointState() {
    static TZeroPointState state;
    return state;
}

// Resetting the whole state also drops the stored exact extents and their key, so the next request
// computes them afresh.
void InitZeroPointModule() {
    ClearDesignModified();
    ZeroPointState() = TZeroPointState{};
}

Point3D& DesignReferenceRecord() {
    static Point3D record;
    return record;
}

Point3D GetZeroPoint() {
    return ZeroPointState().zero;
}

// Fixes all three axes, so with a design loaded RecomputeZeroPoint leaves them alone until
// ReleaseZeroPointAxes frees them.
void SetZeroPoint(double x, double y, double z) {
    TZeroPointState& s = ZeroPointState();
    s.zero = Point3D{x, y, z};
    s.fixed[0] = s.fixed[1] = s.fixed[2] = 1;
}

bool IsZeroPointFixed() {
    const TZeroPointState& s = ZeroPointState();
    return s.fixed[0] != 0 || s.fixed[1] != 0 || s.fixed[2] != 0;
}

// Freed axes take their derived values at once, through the recomputation at the end.
void ReleaseZeroPointAxes(bool releaseX, bool releaseY, bool releaseZ) {
    TZeroPointState& s = ZeroPointState();
    if (releaseX) {
        s.fixed[0] = 0;
    }
    if (releaseY) {
        s.fixed[1] = 0;
    }
    if (releaseZ) {
        s.fixed[2] = 0;
    }
    RecomputeZeroPoint();
}

void RecomputeZeroPoint() {
    TZeroPointState& s = ZeroPointState();
    // Without a design the zero point goes to the origin on fixed axes too; the fixed flags
    // themselves stay.
    if (DesignLoaded() == 0) {
        s.zero = Point3D{};
        return;
    }
    const TFrameOfReference f = FrameOfReference();
    if (s.fixed[0] == 0) {
        TCurvePoint max, min;
        // the ends of a design without surfaces are nowhere: x stays
        const bool ends = SurfaceCount() > 0;
        // Edge extents are worked out only for the two end modes, as they visit every surface. A
        // mode outside the list leaves x as it was.
        switch (s.xMode) {
        case zero_x_mode::aftEnd:
            EdgeExtents(&max, &min);
            s.zero.x = ends ? min.x : s.zero.x;
            break;
        case zero_x_mode::aftPerpendicular:
            s.zero.x = f.aftPerpendicular;
            break;
        case zero_x_mode::midships:
            s.zero.x = f.midships;
            break;
        case zero_x_mode::forwardPerpendicular:
            s.zero.x = f.forwardPerpendicular;
            break;
        case zero_x_mode::forwardEnd:
            EdgeExtents(&max, &min);
            s.zero.x = ends ? max.x : s.zero.x;
            break;
        default:
            break;
        }
    }
    if (s.fixed[1] == 0) {
        s.zero.y = 0.0;
    }
    if (s.fixed[2] == 0) {
        if (s.zMode == zero_z_mode::baseline) {
            s.zero.z = f.baseline;
        } else if (s.zMode == zero_z_mode::dwl) {
            s.zero.z = DWLHeight();
        }
    }
}

double DesignSize() {
    return ZeroPointState().designSize;
}

// Sole place where the size changes after a reset, and it keeps the size at kMinDesignSize or more
// when finite, so divisions by a scale made from it hold up. Clearing the section dimensions sends
// ViewScale back to its size rule.
void SetDesignSize(double size) {
    ZeroPointState().designSize =
        std::isfinite(size) ? std::max(size, kMinDesignSize) : kClearedDesignSize;
    ZeroPointState().sectionWidth = 0.0; // the views follow the size until re-centred
    ZeroPointState().sectionDepth = 0.0;
    ZeroPointState().sectionLength = 0.0;
}

Point3D ViewCentre() {
    return ZeroPointState().viewCentre;
}

// Covers hidden surfaces too, but only at mesh points. Without surfaces the corners stay reversed.
void DesignExtents(TCurvePoint* max, TCurvePoint* min) {
    StartCorners(max, min, 9999999.0f);
    for (int s = 1; s <= SurfaceCount(); ++s) {
        ExtendExtentsBySurface(*max, *min, s);
    }
}

// Finds six extremes, one per axis and sense, and stores them with the key of what they came from.
// A repeated call with unchanged surfaces still builds the key but skips the search.
void ExactDesignExtents(TCurvePoint* max, TCurvePoint* min) {
    const int n = SurfaceMeshResolution();
    TZeroPointState& state = ZeroPointState();
    std::vector<double> key = ExtentsKey(n);
    if (!state.exactExtentsKey.empty() && state.exactExtentsKey == key) {
        *max = state.exactMax;
        *min = state.exactMin;
        return;
    }
    StartCorners(max, min, 9999999.0f);
    std::vector<TNetBound> nets;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        // The refinement divides by the mesh resolution, hence the test on n.
        if (IsValidSurfaceIndex(s) != 0 && n >= 1) {
            nets.push_back(NetBoundOf(s));
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const double sense : {1.0, -1.0}) {
            // A surface whose net cannot reach past the best extreme found so far cannot set
            // it: the surfaces are taken by their net's reach, the farthest first.
            std::vector<std::pair<double, const TNetBound*>> order;
            for (const TNetBound& net : nets) {
                // The list keeps pointers into nets, so nets must not grow any more from here on.
                // A surface its net does not bound gets the far extent as its reach and is taken
                // first.
                order.emplace_back(net.bounded ? Reach(net, axis, sense) : kFarExtent, &net);
            }
            std::sort(order.begin(), order.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
            bool found = false;
            double best = 0.0;
            for (const auto& [reach, net] : order) {
                // With 12 found and the next net reaching 11.5, neither that surface nor the ones
                // after it can exceed 12, so the search ends.
                if (found && reach <= best) {
                    break;
                }
                // Signed by the sense, so one comparison serves both directions: a least z of -4
                // competes as 4 and is turned back to -4 when stored.
                const double extreme = sense * SurfaceExtreme(*net, n, axis, sense);
                if (!found || extreme > best) {
                    best = extreme;
                    found = true;
                }
            }
            // Without a usable surface the reversed start corners remain.
            if (found) {
                CoordinateOf(sense > 0.0 ? *max : *min, axis) = static_cast<float>(sense * best);
            }
        }
    }
    state.exactExtentsKey = std::move(key);
    state.exactMax = *max;
    state.exactMin = *min;
}

// Visits (n + 1) squared points, 441 for n = 20. A bulge between mesh points is missed, so the box
// can be a little smaller than the surface. The corners are only widened; the caller sets their
// start.
void ExtendExtentsBySurface(TCurvePoint& max, TCurvePoint& min, int surface) {
    if (IsValidSurfaceIndex(surface) == 0) {
        return;
    }
    const int n = SurfaceMeshResolution();
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            TCurvePoint p;
            GetSurfacePoint(&p, surface, i, j, n);
            WidenCorners(max, min, p);
        }
    }
}

// Unlike DesignExtents, skips hidden surfaces.
void VisibleMeshExtents(TCurvePoint* max, TCurvePoint* min) {
    StartCorners(max, min, static_cast<float>(kFarExtent));
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (GetSurface(s)->visible != 0) {
            ExtendExtentsBySurface(*max, *min, s);
        }
    }
}

// The subtraction is done in double and rounded to float once, at the end.
void VisibleMeshExtentsFromCentre(TCurvePoint* max, TCurvePoint* min) {
    VisibleMeshExtents(max, min);
    const Point3D c = ViewCentre();
    for (TCurvePoint* p : {max, min}) {
        p->x = static_cast<float>(p->x - c.x);
        p->y = static_cast<float>(p->y - c.y);
        p->z = static_cast<float>(p->z - c.z);
    }
}

// Takes in hidden surfaces too. Only the boundary counts: a surface that bulges past its own edges
// is not fully covered.
void EdgeExtents(TCurvePoint* max, TCurvePoint* min) {
    StartCorners(max, min, static_cast<float>(kFarExtent));
    for (int s = 1; s <= SurfaceCount(); ++s) {
        ExtendExtentsByEdges(*max, *min, s);
    }
}

void ExtendExtentsByEdges(TCurvePoint& max, TCurvePoint& min, int surface) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    // The edges are refreshed before they are read, so that they match the surface as it is now.
    // Edge positions count from 0, curve points from 1.
    UpdateSurfaceEdges(surface);
    for (int e = 0; e < 4; ++e) {
        const TCurve& edge = CurveAtPosition(s->edges, e);
        for (int i = 1; i <= edge.count; ++i) {
            WidenCorners(max, min, CurvePointAt(edge, i));
        }
    }
}

// If no surface is visible, all of them count, so a fully hidden design still has a box. With no
// surfaces at all the corners keep the caller's values, which must then be meaningful.
void ControlNetExtents(Point3D* max, Point3D* min) {
    bool anyVisible = false;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        anyVisible = anyVisible || GetSurface(s)->visible != 0;
    }
    bool first = true;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (!anyVisible || GetSurface(s)->visible != 0) {
            WidenByNet(s, *max, *min, &first);
        }
    }
}

// An invalid index leaves both corners as they were; otherwise their old values are replaced, not
// widened.
void ControlNetExtentsOfSurface(int surface, Point3D* max, Point3D* min) {
    if (IsValidSurfaceIndex(surface) != 0) {
        bool first = true;
        WidenByNet(surface, *max, *min, &first);
    }
}

// Only widens, so the caller sets the start. An empty list of grid lines leaves its axis
// untouched; waterlines and diagonals both act on z.
void GridExtents(Point3D& max, Point3D& min) {
    for (int i = 1; i <= StationCount(); ++i) {
        max.x = std::max(max.x, StationPosition(i));
        min.x = std::min(min.x, StationPosition(i));
    }
    for (int i = 1; i <= ButtockCount(); ++i) {
        max.y = std::max(max.y, ButtockPosition(i));
        min.y = std::min(min.y, ButtockPosition(i));
    }
    for (int i = 1; i <= WaterlineCount(); ++i) {
        max.z = std::max(max.z, WaterlinePosition(i));
        min.z = std::min(min.z, WaterlinePosition(i));
    }
    for (int i = 1; i <= DiagonalCount(); ++i) {
        max.z = std::max(max.z, DiagonalPosition(i));
        min.z = std::min(min.z, DiagonalPosition(i));
    }
}

namespace {

// The grid and the markers as the display switches show them (markers widen x only).
void WidenByShownGridAndMarkers(Point3D* max, Point3D* min) {
    if (DisplaySwitches().ShowGrid != 0) {
        GridExtents(*max, *min);
    }
    if (DisplaySwitches().MarkersMode != 0) {
        for (int k = 1; k <= MarkerCount(); ++k) {
            const double x = GetMarker(k).x;
            max->x = std::max(max->x, x);
            min->x = std::min(min->x, x);
        }
    }
}

// A design without surfaces: the box of the design size about the middle of the grid and
// markers shown (about the origin on an axis they leave empty), widened by them. Its x extent
// is the larger of the size and theirs, so a size that holds them stays as it is and a
// design read and written again keeps its size.
double ExtentsWithoutSurfaces(Point3D* max, Point3D* min) {
    Point3D hi{-kFarExtent, -kFarExtent, -kFarExtent};
    Point3D lo{kFarExtent, kFarExtent, kFarExtent};
    // Corners still reversed on an axis after this call mean that nothing is shown there, which
    // the loop tests with hi >= lo.
    WidenByShownGridAndMarkers(&hi, &lo);
    const double h = DesignSize() / 2.0;
    double size = DesignSize();
    double* his[3] = {&max->x, &max->y, &max->z};
    double* los[3] = {&min->x, &min->y, &min->z};
    const double shownHi[3] = {hi.x, hi.y, hi.z};
    const double shownLo[3] = {lo.x, lo.y, lo.z};
    for (int a = 0; a < 3; ++a) {
        // With size 10, stations from 0 to 6 have their middle at 3 and give -2 to 8, size 10.
        // Stations from 0 to 30 reach past 10 to 20, so the box is 0 to 30 and the size becomes
        // 30.
        const bool shown = shownHi[a] >= shownLo[a];
        const double middle = shown ? (shownHi[a] + shownLo[a]) / 2.0 : 0.0;
        *his[a] = shown ? std::max(shownHi[a], middle + h) : h;
        *los[a] = shown ? std::min(shownLo[a], middle - h) : -h;
        if (a == 0 && shown) {
            size = std::max(size, shownHi[a] - shownLo[a]);
        }
    }
    return size;
}

} // namespace

// Without surfaces this starts from a cube of the design size about the origin, whereas
// ExtentsWithoutSurfaces centres its box on what is shown. Nothing is stored here.
void DisplayExtents(Point3D* max, Point3D* min) {
    if (SurfaceCount() == 0) {
        const double h = DesignSize() / 2.0;
        *max = Point3D{h, h, h};
        *min = Point3D{-h, -h, -h};
    } else {
        *max = Point3D{-kFarExtent, -kFarExtent, -kFarExtent};
        *min = Point3D{kFarExtent, kFarExtent, kFarExtent};
        ControlNetExtents(max, min);
    }
    WidenByShownGridAndMarkers(max, min);
}

// Besides returning the corners it sets the design size, and so also clears the section
// dimensions.
void ComputeDesignExtents(TCurvePoint* max, TCurvePoint* min) {
    if (SurfaceCount() == 0) {
        Point3D hi, lo;
        const double size = ExtentsWithoutSurfaces(&hi, &lo);
        MakeCurvePoint(max, hi.x, hi.y, hi.z);
        MakeCurvePoint(min, lo.x, lo.y, lo.z);
        SetDesignSize(size);
        return;
    }
    ExactDesignExtents(max, min);
    double size = static_cast<double>(max->x) - min->x;
    // The length sets the size unless it is too small or NaN, as for a design lying in one
    // transverse plane. Then the larger of breadth and depth serves: breadth 8 and depth 3 give 8.
    if (!(size >= kMinDesignSize)) {
        size = std::max(static_cast<double>(max->y) - min->y, static_cast<double>(max->z) - min->z);
    }
    SetDesignSize(size);
}

void CentreViewOnDesign() {
    TCurvePoint max, min;
    ComputeDesignExtents(&max, &min);
    // The centre's y is 0, so the views stay on the centreline even when one half of the hull is
    // modelled.
    ZeroPointState().viewCentre = Point3D{(static_cast<double>(max.x) + min.x) / 2.0, 0.0,
                                          (static_cast<double>(max.z) + min.z) / 2.0};
    // Must follow ComputeDesignExtents, whose SetDesignSize call zeroes these three. The width is
    // twice the farther side: y from 0 to 6 gives 12.
    ZeroPointState().sectionWidth =
        2.0 * std::max(std::abs(static_cast<double>(max.y)), std::abs(static_cast<double>(min.y)));
    ZeroPointState().sectionDepth = static_cast<double>(max.z) - min.z;
    ZeroPointState().sectionLength = static_cast<double>(max.x) - min.x;
}

// Joins the ends of the waterline cut with edge points at or below it, so an edge reaching beyond
// the cut under water still counts. If nothing is found, *minX stays above *maxX.
void DWLLengthExtents(double* minX, double* maxX) {
    *minX = static_cast<float>(kFarExtent);
    *maxX = static_cast<float>(-kFarExtent);
    const double dwl = DWLHeight();
    for (int s = 1; s <= SurfaceCount(); ++s) {
        TSurface& surface = *GetSurface(s);
        if (surface.visible == 0) {
            continue;
        }
        TCurve cut;
        CutSurfaceAtWaterline(s, dwl, cut);
        for (int i = 1; i <= cut.count; ++i) {
            *minX = std::min(*minX, static_cast<double>(CurvePointAt(cut, i).x));
            *maxX = std::max(*maxX, static_cast<double>(CurvePointAt(cut, i).x));
        }
        UpdateSurfaceEdges(s);
        for (int e = 0; e < 4; ++e) {
            const TCurve& edge = CurveAtPosition(surface.edges, e);
            for (int i = 1; i <= edge.count; ++i) {
                const TCurvePoint& p = CurvePointAt(edge, i);
                // z grows downwards, so this keeps the points on or under the waterline.
                if (p.z >= dwl) {
                    *minX = std::min(*minX, static_cast<double>(p.x));
                    *maxX = std::max(*maxX, static_cast<double>(p.x));
                }
            }
        }
    }
}

// Looks at the cut alone, without the edges, and leaves out trimmed points, so the ends lie on the
// part of the surface that remains. Both ends are 0 when nothing is found; the return value tells
// that apart from real ends at 0.
int FindWaterlineEnds(double z, double* minX, double* maxX, bool includeStructure) {
    double lo = kFarExtent;
    double hi = -kFarExtent;
    bool found = false;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface& surface = *GetSurface(s);
        if (surface.visible == 0 || (surface.use == 1 && !includeStructure)) {
            continue;
        }
        TCurve cut;
        CutSurfaceAtWaterline(s, z, cut);
        for (int i = 1; i <= cut.count; ++i) {
            const TCurvePoint& p = CurvePointAt(cut, i);
            if (!HasCurvePointFlag(p, curve_flag::trimmed)) {
                lo = std::min(lo, static_cast<double>(p.x));
                hi = std::max(hi, static_cast<double>(p.x));
                found = true;
            }
        }
    }
    *minX = found ? lo : 0.0;
    *maxX = found ? hi : 0.0;
    return found ? 1 : 0;
}

std::int16_t LongestSurface() {
    std::int16_t best = 1;
    // Starting below 0 lets a surface of zero length win over the default. On equal lengths the
    // lower index stays, and without surfaces the result is 1.
    double longest = -1.0;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        TCurvePoint max, min;
        StartCorners(&max, &min, static_cast<float>(kFarExtent));
        ExtendExtentsByEdges(max, min, s);
        const double length = static_cast<double>(max.x) - min.x;
        if (length > longest) {
            longest = length;
            best = static_cast<std::int16_t>(s);
        }
    }
    return best;
}

// Measured on surface edges. Without includeAll, hidden and locked surfaces are passed over. A
// negative length means that no surface qualified, since the corners are then still reversed.
void OverallDimensions(double* length, double* middleX, double* breadth, double* depth,
                       double* maxZ, bool includeAll) {
    TCurvePoint max, min;
    StartCorners(&max, &min, static_cast<float>(kFarExtent));
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface& surface = *GetSurface(s);
        if (includeAll || (surface.visible != 0 && surface.lockState == 0)) {
            ExtendExtentsByEdges(max, min, s);
        }
    }
    *length = static_cast<double>(max.x) - min.x;
    *middleX = (static_cast<double>(max.x) + min.x) / 2.0;
    *breadth = static_cast<double>(max.y) - min.y;
    *depth = static_cast<double>(max.z) - min.z;
    *maxZ = max.z;
}

// Starts from the waterline, so the result is never above it; a station that cuts nothing returns
// the waterline itself. Hidden surfaces count.
double DeepestPointAtStation(double x) {
    double deepest = DWLHeight();
    for (int s = 1; s <= SurfaceCount(); ++s) {
        TCurve cut;
        CutSurfaceAtSection(s, x, cut);
        for (int i = 1; i <= cut.count; ++i) {
            deepest = std::max(deepest, static_cast<double>(CurvePointAt(cut, i).z));
        }
    }
    return deepest;
}

// Returns the depth below the waterline, not the z: a lowest point at z 3.2 with the waterline at
// 2 gives 1.2. It is negative when the whole mesh lies above the waterline.
double DeepestMeshPoint(double* x) {
    *x = 0.0;
    if (SurfaceCount() == 0) {
        return 0.0;
    }
    const int n = SurfaceMeshResolution();
    bool first = true;
    double deepest = 0.0;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                TCurvePoint p;
                GetSurfacePoint(&p, s, i, j, n);
                if (first || p.z > deepest) {
                    deepest = p.z;
                    *x = p.x;
                    first = false;
                }
            }
        }
    }
    return deepest - DWLHeight();
}

void MaxHalfBreadthOnMesh(int surface, double* maxY, double* x) {
    *maxY = 0.0;
    *x = 0.0;
    if (IsValidSurfaceIndex(surface) == 0) {
        return;
    }
    const int n = SurfaceMeshResolution();
    bool first = true;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            TCurvePoint p;
            GetSurfacePoint(&p, surface, i, j, n);
            // Comparing |y| makes either side count. The first flag makes *x come from the mesh
            // even when every y is 0.
            if (first || std::fabs(p.y) > *maxY) {
                *maxY = std::fabs(p.y);
                *x = p.x;
                first = false;
            }
        }
    }
}

// A station that misses the surface gives 0, the starting value.
void MaxHalfBreadthAtStation(double* value, double x, int surface) {
    *value = 0.0;
    TCurve cut;
    CutSurfaceAtSection(surface, x, cut);
    for (int i = 1; i <= cut.count; ++i) {
        *value = std::max(*value, std::fabs(static_cast<double>(CurvePointAt(cut, i).y)));
    }
}

// Compares the two edge lines v = 0 and v = 1 and returns the higher. As z grows downwards, height
// is reference minus z: reference 5 with edges at z 2 and 4 gives 3 and 1, hence 3. If neither
// line reaches the station the result is 0.
double EdgeHeightAtStation(int surface, double x, double referenceZ) {
    bool found = false;
    double best = 0.0;
    for (double v : {0.0, 1.0}) {
        TCurvePoint p;
        if (StationPointOnLine(surface, x, v, &p)) {
            const double h = referenceZ - p.z;
            best = found ? std::max(best, h) : h;
            found = true;
        }
    }
    return best;
}

// Looks at surface 1 only and compares y with its sign, so an edge on the negative side loses to
// one on the positive side.
double EdgeHalfBreadthAtStation(double x) {
    bool found = false;
    double best = 0.0;
    for (double v : {0.0, 1.0}) {
        TCurvePoint p;
        if (StationPointOnLine(1, x, v, &p)) {
            best = found ? std::max(best, static_cast<double>(p.y)) : p.y;
            found = true;
        }
    }
    return best;
}

// The given point goes into the search as p and the answer is read back from it; u and v serve the
// call only and are dropped.
double GridLinePointCoordinate(int surface, double x, double y, double z, int cutKind,
                               int lineKind) {
    TCurvePoint p;
    MakeCurvePoint(&p, x, y, z);
    double u = 0.0;
    double v = 0.0;
    FindGridLinePoint(surface, 0.0, 0.0, cutKind, lineKind, &p, 0.0, &u, &v, 0);
    if (cutKind == 0 && lineKind == 2) {
        return p.y;
    }
    if (cutKind == 0 && lineKind == 1) {
        return p.z;
    }
    return p.x;
}

std::int16_t GetBodyPlanSplitStation() {
    return ZeroPointState().splitStation;
}

// The position is stored along with the number, so later changes to the stations do not move the
// split until this is called again.
void SetBodyPlanSplitStation(std::int16_t station) {
    ZeroPointState().splitStation = station;
    ZeroPointState().splitPosition = StationPosition(station);
}

// Slightly short of the station, so a section exactly on it compares as beyond the split: a
// station at 50 gives 49.999.
double BodyPlanSplitPosition() {
    return ZeroPointState().splitPosition - 0.001;
}
