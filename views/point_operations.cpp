/*
 * Moves, straightens, mirrors and hides control points, mostly as chosen by the shared
 * picked-point list. Some operations walk that list entry by entry; others first reduce it to one
 * row and column rectangle per surface and work on that. Straightening copies the positions of a
 * row or column into a run, reshapes the copy and applies the differences through MovePointGroup,
 * which carries linked and bonded points along. The operations that move picked points open an
 * undoable change before the first move. A busy state once begun has to reach EndBusy, which in
 * one case is left to the caller.
 */
#include "views/point_operations.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/design_grid.h"  // UpdateMarkerHiding
#include "design/design_state.h" // DesignChanged, SetControlPointVisibility
#include "design/perspective_drag_axis.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"   // view_kind
#include "foundation/utilities.h" // WarningBeep
#include "framework/busy_state.h"
#include "framework/view_services.h" // InvalidateView
#include "framework/window_list.h"   // CurrentViewNumber
#include "geometry/bond_groups.h"
#include "geometry/control_point.h"
#include "geometry/cp_ref_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "geometry/surface_transforms.h" // MoveSurface
#include "views/picked_points.h"
#include "views/views_services.h"

namespace {

constexpr int kUndoNameList = 5085;
constexpr int kStraightenBetweenItem = 20;
constexpr int kStraightenRangesItem = 21;
constexpr int kMoveSurfaceItem = 22;
constexpr int kSnapItem = 23;
constexpr int kAlignItem = 25;
constexpr int kProjectItem = 26;
constexpr int kNoPicksMessage = 5018;
constexpr int kOnePickMessage = 5019;
constexpr int kNoCommonLineMessage = 5020;
// The least distance between the two points that define an alignment line; SamePoint catches only
// exactly equal ones.
constexpr double kCoincidentLinePoints = 0.001;

Point3D PositionOf(const TControlPoint& p) {
    return Point3D{p.x, p.y, p.z};
}

// The entry must have passed PickedEntryExists, because the surface is dereferenced here without a
// test.
Point3D EntryPosition(const TCPRef& ref) {
    return PositionOf(SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column));
}

// Exact comparison without tolerance: points 0.0005 apart count as different.
bool SamePoint(Point3D p, Point3D q) {
    return p.x == q.x && p.y == q.y && p.z == q.z;
}

// Which picks count: only each point's primary pick, only points of unlocked surfaces.
struct TPickFilter {
    bool primaryOnly;
    bool unlockedOnly;
};

// Gives one range per surface, at index surface - 1: the smallest rectangle that holds the counted
// entries. Picks at row 1, column 2 and row 3, column 5 give rows 1..3 and columns 2..5, so points
// that were not picked fall inside too.
std::vector<TPickedIndexRange> PickRanges(const TPickFilter& filter) {
    const bool primaryOnly = filter.primaryOnly;
    const bool unlockedOnly = filter.unlockedOnly;
    std::vector<TPickedIndexRange> ranges(static_cast<std::size_t>(SurfaceCount()));
    for (TPickedIndexRange& r : ranges) {
        // Starting at the largest int lets the first counted entry set the minimum. A surface
        // without such an entry keeps this value, so a loop from its first to its last index does
        // not run.
        r.firstRow = r.firstColumn = std::numeric_limits<int>::max();
    }
    const TCPRefList& list = PickedPointList();
    for (int i = 1; i <= list.count; ++i) {
        const TCPRef& e = list.entries.At(i);
        // The existence test must come first: it guards both the lock test and the index surface -
        // 1 below.
        if (!PickedEntryExists(e) || (primaryOnly && e.value != 0) ||
            (unlockedOnly && GetSurface(e.surface)->lockState != 0)) {
            continue;
        }
        TPickedIndexRange& r = ranges[static_cast<std::size_t>(e.surface - 1)];
        r.firstRow = std::min(r.firstRow, e.row);
        r.firstColumn = std::min(r.firstColumn, e.column);
        r.lastRow = std::max(r.lastRow, e.row);
        r.lastColumn = std::max(r.lastColumn, e.column);
    }
    return ranges;
}

// The coordinates (s, t) of the plane of mode 2 (y, z), 3 (x, z) or 4 (x, y).
double* PlaneS(Point3D& p, int mode) {
    // The pointer leads into p itself, so callers read and overwrite the coordinate through it.
    // Other modes are not rejected here; StraightenInPlane tests the mode beforehand.
    return mode == 2 ? &p.y : &p.x;
}
double* PlaneT(Point3D& p, int mode) {
    return mode == 4 ? &p.y : &p.z;
}

// The foot of the perpendicular from p on the plane through a with unit normal n.
Point3D ProjectOntoPlane(Point3D p, Point3D a, Point3D n) {
    // The dot product is the signed distance of p from the plane, which is then taken off along n;
    // this holds only for a unit normal. With a = (0, 0, 0), n = (0, 0, 1) and p = (2, 3, 5) the
    // distance is 5 and the result (2, 3, 0).
    return VectorBetween(ScaledVector(n, DotProduct(VectorBetween(a, p), n)), p);
}

// The points of row `line` across columns first..last (alongRow), or of column `line` across
// rows first..last.
TPointRun NetRun(int surface, bool alongRow, int line, int first, int last) {
    TPointRun run;
    const TSurface& s = *GetSurface(surface);
    for (int k = first; k <= last; ++k) {
        run.push_back(
            PositionOf(alongRow ? SurfaceNetPoint(s, line, k) : SurfaceNetPoint(s, k, line)));
    }
    return run;
}

// Moves the points of such a run from first on with their groups from before to after.
void MoveNetRun(int surface, bool alongRow, int line, int first, const TPointRun& before,
                const TPointRun& after) {
    for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) {
        const int at = first + static_cast<int>(k);
        // The offset comes from the two stored runs, not from the net, so moves made earlier in
        // the loop do not alter it.
        MovePointGroup(VectorBetween(before[k], after[k]), surface, alongRow ? line : at,
                       alongRow ? at : line);
    }
}

// The run between first and last of a row or column reshaped and its points moved.
void ReshapeRun(int surface, bool alongRow, int line, int first, int last,
                const std::function<void(TPointRun&)>& reshape) {
    // The untouched copy is kept to work out the offsets; the net changes only in MoveNetRun.
    // Points are paired by index, so reshape must keep their order and number.
    const TPointRun before = NetRun(surface, alongRow, line, first, last);
    TPointRun after = before;
    reshape(after);
    MoveNetRun(surface, alongRow, line, first, before, after);
}

void SetHiddenFlags(TSurface& s, bool hidden) {
    for (int i = 0; i <= s.maxRow; ++i) {
        for (int j = 0; j <= s.maxCol; ++j) {
            SetControlPointFlag(SurfaceNetPoint(s, i, j), control_flag::hidden, hidden);
        }
    }
}

// Run after the surface's hidden flags are written; the visibility is set for the current view
// only.
void RefreshPointVisibility(int surface) {
    SetControlPointVisibility(CurrentViewNumber(), surface, true);
    InvalidateSurface(surface);
}

} // namespace

// Partner entries are left out, so a surface gets no range merely because it is tied to a pick
// elsewhere. Locked surfaces do count.
std::vector<TPickedIndexRange> PrimaryPickRanges() {
    return PickRanges({.primaryOnly = true, .unlockedOnly = false});
}

// Partner entries count here, so tied surfaces get a range as well, unless they are locked.
std::vector<TPickedIndexRange> UnlockedPickRanges() {
    return PickRanges({.primaryOnly = false, .unlockedOnly = true});
}

// The point itself need not be picked. Its group is collected in full before the first move, and
// each member gets the same offset, so tied points keep their positions relative to each other.
void MovePointGroup(const Point3D& offset, int surface, int row, int column) {
    const TCPRefList group = PointGroup(surface, row, column);
    for (int i = 1; i <= group.count; ++i) {
        const TCPRef& m = group.entries.At(i);
        if (!PickedEntryExists(m)) {
            continue;
        }
        ProgressTick();
        TControlPoint& p = SurfaceNetPoint(*GetSurface(m.surface), m.row, m.column);
        p.x += offset.x;
        p.y += offset.y;
        p.z += offset.z;
        // The net already holds the new position at this call, which is given the offset rather
        // than the position.
        ApplyControlPointMove(m.surface, m.row, m.column, offset.x, offset.y, offset.z);
    }
}

// Leaves the busy state open, even for an empty list, so the caller must end with EndBusy. An
// empty list opens no undoable change.
std::vector<TPickedIndexRange> BeginPickedRangeChange(int undoItem) {
    BeginBusy(0);
    std::vector<TPickedIndexRange> ranges = PrimaryPickRanges();
    if (PickedPointList().count > 0) {
        InvalidateView(kCurrentView);
        BeginUndoableChange(kUndoNameList, undoItem);
    }
    return ranges;
}

// The column pass reads the net again and so starts from the positions the row pass left. Swapping
// the passes can change the result, as the later one has the last word on points they share.
void ReshapeRange(int surface, const TPickedIndexRange& range,
                  const std::function<void(TPointRun&)>& reshape) {
    for (int i = range.firstRow; i <= range.lastRow; ++i) {
        ReshapeRun(surface, true, i, range.firstColumn, range.lastColumn, reshape);
    }
    for (int j = range.firstColumn; j <= range.lastColumn; ++j) {
        ReshapeRun(surface, false, j, range.firstRow, range.lastRow, reshape);
    }
}

void SnapPicksToFirst() {
    const TCPRefList& list = PickedPointList();
    if (list.count < 2) {
        ViewsServices().designDialogs->ShowSelectionMessage(list.count == 0 ? kNoPicksMessage
                                                                            : kOnePickMessage);
        return;
    }
    BeginUndoableChange(kUndoNameList, kSnapItem);
    const TCPRef first = list.entries.At(1);
    if (PickedEntryExists(first)) {
        const TControlPoint source =
            SurfaceNetPoint(*GetSurface(first.surface), first.row, first.column);
        for (int i = 2; i <= list.count; ++i) {
            // Primary and partner entries are treated alike here, each on its own and without
            // MovePointGroup.
            const TCPRef e = list.entries.At(i);
            if (!PickedEntryExists(e)) {
                continue;
            }
            SetCurrentSurface(e.surface);
            TControlPoint& target = SurfaceNetPoint(*GetSurface(e.surface), e.row, e.column);
            // The offset must be taken before the assignment below, which overwrites the old
            // position. That assignment copies the whole control point record, not just its
            // coordinates.
            const Point3D offset = VectorBetween(PositionOf(target), PositionOf(source));
            target = source;
            ApplyControlPointMove(e.surface, e.row, e.column, offset.x, offset.y, offset.z);
        }
    }
    DesignChanged(2);
    InvalidateView(kCurrentView);
}

void MoveSurfaceOntoPick() {
    const TCPRefList& list = PickedPointList();
    const int second = SecondPickIndex(list);
    if (second == 0) {
        return;
    }
    const TCPRef a = list.entries.At(1);
    const TCPRef b = list.entries.At(second);
    // These refusals come before BeginUndoableChange, so a refused call opens no undo step.
    if (a.surface == b.surface || !PickedEntryExists(a) || !PickedEntryExists(b)) {
        return;
    }
    BeginUndoableChange(kUndoNameList, kMoveSurfaceItem);
    SetCurrentSurface(b.surface);
    // Has to precede the loop, which asks BondFollowState which surfaces go along.
    PropagateToBondedSurfaces(b.surface, 1, 1);
    // Fixed before any surface moves, so all get the same shift. With b at (1, 0, 0) and a at (4,
    // 2, 0) it is (3, 2, 0).
    const Point3D d = VectorBetween(EntryPosition(b), EntryPosition(a));
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (BondFollowState(s) != 0) {
            MoveSurface(s, d.x, d.y, d.z);
        }
    }
    DesignChanged(2);
    InvalidateView(kCurrentView);
}

// The result is not the foot of the perpendicular: it lies on the line as far from a, or from b,
// as p does. For a = (0, 0, 0), b = (10, 0, 0) and p = (3, 4, 0) the distances are 5 and about
// 8.06, the candidates x = 5, 18.06, -5 and 1.94, and the last is closest to p. On a tie the
// earlier candidate stays. Equal a and b give no direction, so p is returned unchanged.
Point3D NearestLinePosition(Point3D a, Point3D b, Point3D p) {
    if (SamePoint(a, b)) {
        return p;
    }
    const Point3D u = ScaledVector(VectorBetween(a, b), 1.0 / PointDistance(a, b));
    const double hA = PointDistance(p, a);
    const double hB = PointDistance(p, b);
    const Point3D candidates[] = {
        AddVectors(a, ScaledVector(u, hA)), AddVectors(b, ScaledVector(u, hB)),
        AddVectors(a, ScaledVector(u, -hA)), AddVectors(b, ScaledVector(u, -hB))};
    Point3D best = candidates[0];
    double bestDistance = PointDistance(best, p);
    for (const Point3D& c : candidates) {
        const double d = PointDistance(c, p);
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// The first primary pick and the next one at another position fix the line; later primary picks
// are moved onto it with their groups. Aborting ends the loop but keeps the moves already made.
void AlignPickedPointsOnLine() {
    BeginBusy(0);
    BeginUndoableChange(kUndoNameList, kAlignItem);
    const TCPRefList& list = PickedPointList();
    Point3D line[2];
    int filled = 0;
    for (int i = 1; i <= list.count && !ProgressAborted(); ++i) {
        const TCPRef e = list.entries.At(i);
        if (e.value != 0 || !PickedEntryExists(e)) {
            continue;
        }
        ProgressTick();
        // Read at this point of the loop because an earlier group move may have shifted this pick.
        const Point3D p = EntryPosition(e);
        if (filled == 0) {
            line[filled++] = p;
        } else if (filled == 1) {
            if (SamePoint(p, line[0])) {
                continue;
            }
            line[filled++] = p;
            // Two points this close give no dependable direction, so the operation stops before
            // anything has moved.
            if (PointDistance(line[0], line[1]) < kCoincidentLinePoints) {
                WarningBeep();
                break;
            }
        } else {
            MovePointGroup(VectorBetween(p, NearestLinePosition(line[0], line[1], p)), e.surface,
                           e.row, e.column);
            InvalidateView(kCurrentView);
            DesignChanged(2);
        }
    }
    EndBusy();
}

// The first three primary picks at different positions fix the plane, and later ones drop
// perpendicularly onto it. For picks at A, A, B, C, D the second A is passed over, A, B and C make
// the plane and only D is projected.
void ProjectPickedPointsOnPlane() {
    BeginBusy(0);
    BeginUndoableChange(kUndoNameList, kProjectItem);
    const TCPRefList& list = PickedPointList();
    std::vector<Point3D> plane;
    for (int i = 1; i <= list.count; ++i) {
        const TCPRef e = list.entries.At(i);
        if (e.value != 0 || !PickedEntryExists(e)) {
            continue;
        }
        ProgressTick();
        const Point3D p = EntryPosition(e);
        if (plane.size() < 3) {
            const bool repeated = std::any_of(plane.begin(), plane.end(),
                                              [&](const Point3D& q) { return SamePoint(p, q); });
            if (!repeated || plane.empty()) {
                plane.push_back(p);
            }
            continue;
        }
        const Point3D n =
            UnitNormal(VectorBetween(plane[0], plane[1]), VectorBetween(plane[0], plane[2]));
        // A zero normal, as from three points in one line, defines no plane, so the pick stays
        // where it is.
        if (IsZeroVector(n)) {
            continue;
        }
        MovePointGroup(VectorBetween(p, ProjectOntoPlane(p, plane[0], n)), e.surface, e.row,
                       e.column);
        DesignChanged(2);
        InvalidateView(kCurrentView);
    }
    EndBusy();
}

void StraightenPolyline(TPointRun& points, int mode) {
    if (mode >= 2 && mode <= 4) {
        StraightenInPlane(points, mode);
        return;
    }
    if (mode != 1 || points.size() < 3) {
        return;
    }
    const std::size_t n = points.size() - 1;
    const double chord = PointDistance(points[0], points[n]);
    // Measured in full before any point is moved, since the loop at the end overwrites the
    // positions these lengths come from.
    std::vector<double> lengths(n);
    double total = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        lengths[i] = PointDistance(points[i], points[i + 1]);
        total += lengths[i];
    }
    // Ends that coincide give no direction, so a closed run stays as it is.
    if (chord == 0.0 || total == 0.0) {
        return;
    }
    const Point3D d = ScaledVector(VectorBetween(points[0], points[n]), 1.0 / chord);
    // Stops before the last point, which keeps its exact position instead of a rounded sum.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        points[i + 1] = AddVectors(points[i], ScaledVector(d, lengths[i] * chord / total));
    }
}

// Drops each inner point perpendicularly onto the line through the ends as seen in the plane,
// leaving the third coordinate alone. In mode 4 with ends (0, 0) and (10, 0), the point (4, 3, 7)
// becomes (4, 0, 7).
void StraightenInPlane(TPointRun& points, int mode) {
    if (mode < 2 || mode > 4 || points.size() < 3) {
        return;
    }
    const std::size_t n = points.size() - 1;
    const double ds = *PlaneS(points[n], mode) - *PlaneS(points[0], mode);
    const double dt = *PlaneT(points[n], mode) - *PlaneT(points[0], mode);
    const double e = std::hypot(ds, dt);
    if (e == 0.0) {
        return;
    }
    const double c = ds / e;
    const double k = dt / e;
    const auto along = [&](Point3D& p) { return *PlaneS(p, mode) * c + *PlaneT(p, mode) * k; };
    // The line's constant coordinate across its own direction; together with s it is turned back
    // into plane coordinates in the loop.
    const double t0 = *PlaneT(points[0], mode) * c - *PlaneS(points[0], mode) * k;
    const double sEnd = std::max(along(points[0]), along(points[n]));
    for (std::size_t i = 1; i < n; ++i) {
        // Limits the point to the far end: with ends at 0 and 10, a point at 12 lands on 10. It is
        // computed before the writes below because along reads both coordinates they change.
        const double s = std::min(along(points[i]), sEnd);
        *PlaneS(points[i], mode) = s * c - t0 * k;
        *PlaneT(points[i], mode) = t0 * c + s * k;
    }
}

void StraightenBetweenPicks() {
    const TCPRefList& list = PickedPointList();
    const int second = SecondPickIndex(list);
    if (second == 0) {
        ViewsServices().designDialogs->ShowSelectionMessage(kNoPicksMessage);
        return;
    }
    BeginBusy(0);
    const TCPRef a = list.entries.At(1);
    const TCPRef b = list.entries.At(second);
    // The picks must share a row or a column, as a run follows just one net line.
    if (a.row != b.row && a.column != b.column) {
        ViewsServices().designDialogs->ShowSelectionMessage(kNoCommonLineMessage);
    } else {
        BeginUndoableChange(kUndoNameList, kStraightenBetweenItem);
        if (a.surface != b.surface || !PickedEntryExists(a) || !PickedEntryExists(b)) {
            WarningBeep();
        } else {
            // The view number serves directly as the mode, without the conversion
            // EffectiveViewKind makes for the perspective.
            const int mode = CurrentViewNumber();
            const bool alongRow = a.row == b.row;
            // The picks may come in either order, so the lower index is sorted out as the start of
            // the run.
            ReshapeRun(a.surface, alongRow, alongRow ? a.row : a.column,
                       alongRow ? std::min(a.column, b.column) : std::min(a.row, b.row),
                       alongRow ? std::max(a.column, b.column) : std::max(a.row, b.row),
                       [mode](TPointRun& run) { StraightenPolyline(run, mode); });
            DesignChanged(2);
            InvalidateView(kCurrentView);
        }
    }
    EndBusy();
}

// Works on the rectangle of the primary picks on each surface, either in the plane of the view or,
// with mode 1, in space.
void StraightenPickedRanges(bool inPlane) {
    const std::vector<TPickedIndexRange> ranges = BeginPickedRangeChange(kStraightenRangesItem);
    const int mode = inPlane ? EffectiveViewKind() : 1;
    for (int s = 1; s <= static_cast<int>(ranges.size()); ++s) {
        const TPickedIndexRange& r = ranges[static_cast<std::size_t>(s - 1)];
        // Fewer than three points in both directions leave no inner point to move, so the surface
        // is not reported as changed.
        if (r.Rows() >= 3 || r.Columns() >= 3) {
            ReshapeRange(s, r, [mode](TPointRun& run) { StraightenPolyline(run, mode); });
            DesignChanged(2);
            InvalidateSurfaceMesh(s);
        }
    }
    EndBusy();
}

// The perspective has no plane of its own, so the drag axis picks one: axis 1 gives mode 3, the
// (x, z) plane.
int EffectiveViewKind() {
    const int kind = CurrentViewNumber();
    return kind == view_kind::perspective ? 2 + PerspectiveDragAxis() : kind;
}

// Reflects the surface in the plane where the chosen coordinate (0 x, 1 y, 2 z) equals a. An
// invalid surface or axis does nothing. It opens no undo step itself and touches only this
// surface.
void MirrorSurface(int surface, int axis, double a) {
    TSurface* s = surface >= 1 && surface <= SurfaceCount() ? GetSurface(surface) : nullptr;
    if (s == nullptr || axis < 0 || axis > 2) {
        return;
    }
    const auto reflect = [&](auto& p) {
        auto& value = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
        // Equals 2a - value: with a = 5, the value 3 becomes 7. The cast returns the result to the
        // field's own type, as the lambda serves both net and mesh points.
        value = static_cast<std::remove_reference_t<decltype(value)>>(a - (value - a));
    };
    for (int i = 0; i <= s->maxRow; ++i) {
        for (int j = 0; j <= s->maxCol; ++j) {
            reflect(SurfaceNetPoint(*s, i, j));
        }
    }
    // The stored mesh is reflected along with the net so that both describe the same shape; its
    // indices start at 1, unlike the net's.
    for (int i = 1; i <= s->mesh.Count(); ++i) {
        CurvePointArray& row = s->mesh.At(i);
        for (int j = 1; j <= row.Count(); ++j) {
            reflect(row.At(j));
        }
    }
    InvalidateSurface(surface);
    DesignChanged(2);
    InvalidateView(kCurrentView);
}

void HideOutsidePickedRange() {
    if (PickedPointList().count > 0) {
        InvalidateView(kCurrentView);
        const std::vector<TPickedIndexRange> ranges = UnlockedPickRanges();
        for (int k = 1; k <= static_cast<int>(ranges.size()); ++k) {
            TSurface& s = *GetSurface(k);
            const TPickedIndexRange& r = ranges[static_cast<std::size_t>(k - 1)];
            // Everything is hidden first, then the rectangle is shown again. A surface without a
            // counted entry therefore ends up wholly hidden, as does a locked one.
            SetHiddenFlags(s, true);
            for (int i = r.firstRow; i <= r.lastRow; ++i) {
                for (int j = r.firstColumn; j <= r.lastColumn; ++j) {
                    SetControlPointFlag(SurfaceNetPoint(s, i, j), control_flag::hidden, false);
                }
            }
            RefreshPointVisibility(k);
        }
        MarkShownRegions();
        UpdateMarkerHiding(true);
    }
    // Comes last because the ranges are built from the list; it runs for an empty list too, when
    // nothing is hidden.
    ClearPickedPoints();
}

// Clears the hidden flag on all surfaces, locked ones included, whatever is picked.
void ShowAllControlPoints() {
    InvalidateView(kCurrentView);
    for (int k = 1; k <= SurfaceCount(); ++k) {
        SetHiddenFlags(*GetSurface(k), false);
        RefreshPointVisibility(k);
    }
    MarkShownRegions();
    UpdateMarkerHiding(false);
}
