// The control-point drag: its tracker, rubber band and drag start.
#include "render/point_drag.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/cursor_readout.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h" // ConstrainToAxis
#include "foundation/alerts.h"
#include "foundation/check.h"
#include "foundation/toolbox.h"   // TickCount
#include "foundation/utilities.h" // ErrorAlertFromList
#include "framework/busy_state.h"
#include "framework/view_services.h"
#include "framework/window_record.h"
#include "framework/window_list.h" // CurrentViewNumber
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "render/control_nets.h"
#include "render/design_drawing.h" // InverseViewMatrix, PicturePlaneDepth
#include "render/element_pens.h"
#include "render/orientation_indicator.h"
#include "render/reference_marks.h"
#include "render/surface_lines.h"
#include "render/view_frame.h"
#include "render/view_point.h"
#include "trimming/surface_intersection.h"
#include "trimming/trim_operations.h"

namespace {

// Moves picked control points with the mouse, splitting the work by cost. On each new pixel
// ComputeDragStep turns the mouse position into a design step and ApplyDragStep adds it to the
// points, to the rubber band's pixels and to pendingDelta. The slower part, UpdateMeshes, runs
// from Idle when enough ticks have passed, consumes pendingDelta and redraws the moved surfaces.
// BeginFeedback has to set begun before the other feedback steps do anything, and EndFeedback
// forces the last mesh update and marks what must be rebuilt. The band is shared static state
// whose first vertices match the picked list entry for entry.
constexpr int kUndoList = 5085;
constexpr int kUndoMoveItem = 6;
constexpr int kLockedList = 139;
constexpr int kLockedItem = 1;
constexpr int kMirror = 1;

// Surfaces count from 1, while rows and columns run from 0 to maxRow and maxCol inclusive. PointOf
// and PositionOf do not check their reference, so a picked entry has to pass this test before it
// reaches them.
bool Listed(const TCPRef& ref) {
    const TSurface* s = ref.surface >= 1 && ref.surface <= SurfaceCount()
                            ? GetSurface(ref.surface)
                            : nullptr;
    return s != nullptr && ref.row >= 0 && ref.row <= s->maxRow && ref.column >= 0 &&
           ref.column <= s->maxCol;
}

// Returns the net's own point, not a copy; ApplyDragStep moves the design by writing through it.
TControlPoint& PointOf(const TCPRef& ref) {
    return SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column);
}

Point3D PositionOf(const TCPRef& ref) {
    const TControlPoint& p = PointOf(ref);
    return {p.x, p.y, p.z};
}

// The on-screen pixel of a design point in the current view (the side every display shows).
IntPoint PixelOf(const Point3D& p, const TViewScale& scale) {
    // The line argument 0 makes this a pen move, so projecting a point draws nothing but does
    // displace the pen.
    DrawToViewPoint(p.x, p.y, p.z, CurrentViewNumber(), scale, 0, kMirror);
    platform::Point pen;
    GetPenPosition(&pen);
    return {pen.x, pen.y};
}

platform::Rect ToRect(const IntRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// A plain tracker that draws nothing: the locked-surface press.
class TInertTracker final : public TDragTracker {};

bool Shown(const TSurface& s, int row, int column) {
    return HasControlPointFlag(SurfaceNetPoint(s, row, column), control_flag::shown);
}

} // namespace

// Lowest means the smallest y, not the smallest height. The result is a 1-based entry number, or 0
// when no entry is valid. Ties keep the earlier entry: y values 3, 1, 1 give entry 2.
int LowestPickedPoint(const TCPRefList& list) {
    int lowest = 0;
    for (int n = 1; n <= list.count; ++n) {
        const TCPRef& ref = list.entries.At(n);
        if (Listed(ref) &&
            (lowest == 0 || PointOf(ref).y < PointOf(list.entries.At(lowest)).y)) {
            lowest = n;
        }
    }
    return lowest;
}

// Tells whether the drag may take points across y = 0. The Control key allows it outright;
// otherwise one picked point on a symmetrical surface is enough to forbid it. Entries that are not
// valid have no say, and an empty list allows it.
bool CanMirrorDrag(const TCPRefList& list) {
    if (ControlKeyDown()) {
        return true;
    }
    for (int n = 1; n <= list.count; ++n) {
        const TCPRef& ref = list.entries.At(n);
        if (Listed(ref) && GetSurface(ref.surface)->symmetrical != 0) {
            return false;
        }
    }
    return true;
}

// Returns the component to cancel, so that the larger movement survives. The hint's own axis is
// left out of the choice: hint 0 compares y with z, hint 2 x with y, any other x with z. Totals
// (0, 5, 2) with hint 0 give 2, so the z movement is dropped; a tie cancels the lower index.
int ChooseConstrainedAxis(const double t[3], int hint) {
    if (hint == 0) {
        return std::abs(t[2]) < std::abs(t[1]) ? 2 : 1;
    }
    if (hint == 2) {
        return std::abs(t[1]) < std::abs(t[0]) ? 1 : 0;
    }
    return std::abs(t[2]) < std::abs(t[0]) ? 2 : 0;
}

int ChooseConstrainedAxis(const Point3D& totals, int hint) {
    const double t[3] = {totals.x, totals.y, totals.z};
    return ChooseConstrainedAxis(t, hint);
}

IntRect TrackerRectangle(const TDragTracker& tracker) {
    // The rectangle carries two points and is not put in order: after a drag up or to the left,
    // right is less than left or bottom less than top.
    const platform::Point s = tracker.StartPoint();
    const platform::Point c = tracker.CurrentPoint();
    return {s.x, s.y, c.x, c.y};
}

Point3D TransformByInverseView(double x, double y, double z) {
    // The point is a row vector multiplied from the left, with the translation in row 3 of the
    // matrix; there is no division by a fourth component.
    const auto& m = InverseViewMatrix().m;
    return {x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0],
            x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1],
            x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2]};
}

// Intersects the sight line through pixel (h, v) with the plane on which one design coordinate
// equals held. The line runs from the eye, p0, to the pixel's place on the picture plane, p1, both
// taken back through the inverse view.
Point3D DragPointOnPlane(int h, int v, double held) {
    const TViewTransform* t = CurrentTransform();
    CORVALIND_CHECK(t != nullptr, "the perspective drag needs the current viewing transform");
    // The drawing's frame holds a design point as (-y, z, x).
    const Point3D p1 = TransformByInverseView(h - t->deviceCentreX, v - t->deviceCentreY,
                                              PicturePlaneDepth());
    const Point3D p0 = TransformByInverseView(t->eye.x, t->eye.y, t->eye.z);
    const auto along = [&](double a0, double a1, double target) {
        // With a0 = 10, a1 = 8 and target 0, s = -10 / -2 = 5: the plane lies five eye-to-picture
        // steps away. A line parallel to the plane makes the divisor zero, which is why
        // ComputeDragStep tests the result for finite values.
        const double s = (target - a0) / (a1 - a0);
        return Point3D{p0.x + s * (p1.x - p0.x), p0.y + s * (p1.y - p0.y),
                       p0.z + s * (p1.z - p0.z)};
    };
    Point3D p;
    switch (PerspectiveDragPlane()) {
    case 0: {
        const Point3D r = along(p0.z, p1.z, held);
        // The held coordinate is copied rather than taken from the intersection, so rounding
        // cannot make the point creep off its plane during a long drag.
        p = {held, -r.x, r.y};
        // Just the two free coordinates are snapped, on the grid of the flat view that shows them;
        // the held one stays as it was.
        if (ZeroPointState().snapSwitch != 0) {
            SnapToGrid(p.y, p.z, view_kind::bodyPlan);
        }
        break;
    }
    case 1: {
        // Design y is stored negated in the frame's x, so the plane y = held is found at -held
        // there.
        const Point3D r = along(p0.x, p1.x, -held);
        p = {r.z, held, r.y};
        if (ZeroPointState().snapSwitch != 0) {
            SnapToGrid(p.x, p.z, view_kind::profile);
        }
        break;
    }
    default: {
        const Point3D r = along(p0.y, p1.y, held);
        p = {r.z, -r.x, held};
        if (ZeroPointState().snapSwitch != 0) {
            SnapToGrid(p.x, p.y, view_kind::plan);
        }
        break;
    }
    }
    return p;
}

// Slides a point along the axis normal to the drag plane, to the place nearest the sight line
// through pixel (h, v). The other two coordinates of through come back unchanged.
Point3D DragPointOnAxis(int h, int v, const Point3D& through) {
    const TViewTransform* t = CurrentTransform();
    CORVALIND_CHECK(t != nullptr, "the perspective drag needs the current viewing transform");
    // The drawing's frame holds a design point as (-y, z, x).
    const Point3D f1 = TransformByInverseView(h - t->deviceCentreX, v - t->deviceCentreY,
                                              PicturePlaneDepth());
    const Point3D f0 = TransformByInverseView(t->eye.x, t->eye.y, t->eye.z);
    // From here on everything is in design coordinates: frame (x, y, z) becomes (z, -x, y).
    const Point3D eye{f0.z, -f0.x, f0.y};
    const Point3D ray{f1.z - eye.x, -f1.x - eye.y, f1.y - eye.z};
    // The line through `through` along unit axis e and the ray eye + s ray: the line's
    // parameter of their closest approach.
    const int axis = std::clamp(PerspectiveDragPlane(), 0, 2);
    const double r[3] = {ray.x, ray.y, ray.z};
    const double w[3] = {through.x - eye.x, through.y - eye.y, through.z - eye.z};
    const double b = r[axis];
    const double c = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
    const double d = w[axis];
    const double e = r[0] * w[0] + r[1] * w[1] + r[2] * w[2];
    const double denominator = c - b * b;
    // The denominator is c times the squared sine of the angle between ray and axis. Comparing it
    // with c makes the test independent of the ray's length, and the negated form also catches
    // NaN. Looking straight along the axis gives no usable position, so the point stays put.
    if (!(denominator > 1e-12 * c)) {
        return through;
    }
    // Example for axis 0: eye (0, 0, 10), ray (1, 0, -10) and through at the origin give b = 1, c
    // = 101, d = 0, e = 100 and a denominator of 100, so along = 1, where the ray meets the axis.
    const double along = (b * e - c * d) / denominator;
    Point3D p = through;
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) += along;
    return p;
}

// One band serves the whole program. BeginFeedback and EndFeedback reset it by assignment, so two
// drags cannot be under way together.
TRubberBand& RubberBand() {
    static TRubberBand band;
    return band;
}

// Both pixels start at the press, so a feedback call before the mouse has moved finds no
// difference and takes no step.
ControlPointDragTracker::ControlPointDragTracker(const TCPRefList& list, IntPoint press,
                                                   int grabbed, int kind)
    : pickedList(list), grabbedEntry(grabbed), viewKind(kind), newPixel(press), lastPixel(press) {}

IntRect ControlPointDragTracker::ViewRect() const {
    return ViewTables().viewRect[viewKind];
}

// Sets up the state of one drag. Each early return leaves begun at 0, and DrawFeedback, Idle and
// EndFeedback then do nothing, so a refused drag changes no point.
void ControlPointDragTracker::BeginFeedback() {
    if (viewKind < view_kind::perspective || viewKind > view_kind::plan || grabbedEntry < 1 ||
        grabbedEntry > pickedList.count || !Listed(pickedList.entries.At(grabbedEntry))) {
        return;
    }
    // The whole list is checked before anything is changed, because the later steps use its
    // entries without testing them again.
    for (int n = 1; n <= pickedList.count; ++n) {
        if (!Listed(pickedList.entries.At(n))) {
            return;
        }
    }
    TClipSaver clip;
    clip.SetClip(ToRect(ViewRect()));
    // Has to be read before the assignment below replaces the band together with its error state.
    const bool bandFailed = RubberBand().vertices.entries.Error() != 0;
    RubberBand() = TRubberBand{};
    if (bandFailed) {
        return; // the last band could not grow: this drag does not begin
    }
    // The undo step is opened before the first point moves, and after the last early return, so a
    // refused drag leaves no empty step behind.
    BeginUndoableChange(kUndoList, kUndoMoveItem);
    MarkPickedRegions(pickedList);
    for (int k = 1; k <= 4; ++k) {
        // View kinds 1..4 are stored at 0..3. All four are prepared because a drag in one view may
        // redraw the surfaces in the others.
        scales[static_cast<std::size_t>(k - 1)] = ViewScale(ViewTables().viewRect[k], k);
    }
    BuildRubberBand();
    finalPass = 0;
    refreshStep = 1;
    refreshExtra = 3;
    nextRefresh = TickCount() + 1;
    const TCPRef& grabbed = pickedList.entries.At(grabbedEntry);
    const LongPair cached = ScreenPosition(*GetSurface(grabbed.surface), grabbed.row,
                                           grabbed.column);
    // The pixel cached by the last drawing is preferred; a point that was not drawn has none and
    // is projected instead.
    anchor = cached.first == kNotDrawnPixel ? PixelOf(PositionOf(grabbed), Scale())
                                            : IntPoint{cached.first, cached.second};
    // Decided once per drag: pressing or releasing Control later does not change it.
    mayCross = CanMirrorDrag(pickedList) ? 1 : 0;
    referenceEntry = LowestPickedPoint(pickedList);
    meshUpToDate = 1;
    pendingDelta = {};
    // One element more than there are surfaces, since the flags are indexed by the 1-based surface
    // number.
    movedFlags.assign(static_cast<std::size_t>(SurfaceCount()) + 1, 0);
    for (int n = 1; n <= pickedList.count; ++n) {
        movedFlags[static_cast<std::size_t>(pickedList.entries.At(n).surface)] = 1;
    }
    grabbedOrigin = PositionOf(grabbed);
    // The resting nets and marks are drawn over with the background pen and the erase mode for the
    // length of the drag; EndFeedback draws them again.
    SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
    DrawControlPointMarks(1);
    DrawControlNets(ViewRect(), viewKind, 0, Scale());
    DrawPointMarks(pen_mode::erase);
    begun = 1;
}

void ControlPointDragTracker::DrawPointMarks(int penMode) const {
    const int labels = DesignDrawingSettings().ShowLabels;
    DrawDesignZeroPoint(ViewRect(), viewKind, penMode, Scale(), labels);
    DrawRotationPoint(ViewRect(), viewKind, penMode, Scale(), labels);
}

// Adds the picked points first, in list order, so that vertex n is picked entry n. ApplyDragStep
// relies on this: it shifts vertices 1..pickedList.count, while the neighbours appended after them
// stay where they are.
void ControlPointDragTracker::BuildRubberBand() {
    TRubberBand& band = RubberBand();
    platform::Rect port{};
    CurrentPort()->GetPortRect(&port);
    for (int n = 1; n <= pickedList.count; ++n) {
        const TCPRef& ref = pickedList.entries.At(n);
        TSurface& s = *GetSurface(ref.surface);
        const LongPair cached = ScreenPosition(s, ref.row, ref.column);
        IntPoint p{cached.first, cached.second};
        if (s.visible == 0 || p.x < port.left || p.x >= port.right || p.y < port.top ||
            p.y >= port.bottom) {
            p = PixelOf(PositionOf(ref), Scale());
        }
        // The band reuses the reference type for pixels: a vertex's row holds x and its column
        // holds y.
        AddControlPointRef(ref.surface, p.x, p.y, band.vertices, 1, 0);
    }
    const bool interior = DisplaySwitches().ShowAllControlPoints != 0;
    for (int n = 1; n <= pickedList.count; ++n) {
        const TCPRef& ref = pickedList.entries.At(n);
        const TSurface& s = *GetSurface(ref.surface);
        const int r = ref.row;
        const int c = ref.column;
        // Follows the net lines on display. With interior points off in the profile, a point at
        // row 2, column 0 of a net with maxRow 4 gets edges to rows 1 and 3 but none along its
        // row. In the body plan it is the other way round, with edges to the neighbouring columns.
        if (interior || (viewKind != view_kind::bodyPlan && (c == 0 || c == s.maxCol))) {
            if (r > 0) {
                AddRubberBandEdge(ref.surface, r, c, r - 1, c);
            }
            if (r != s.maxRow) {
                AddRubberBandEdge(ref.surface, r, c, r + 1, c);
            }
        }
        if (interior || viewKind == view_kind::bodyPlan || r == 0 || r == s.maxRow) {
            if (c > 0) {
                AddRubberBandEdge(ref.surface, r, c, r, c - 1);
            }
            if (c != s.maxCol) {
                AddRubberBandEdge(ref.surface, r, c, r, c + 1);
            }
        }
    }
}

// Joins two net points in the band, reusing a vertex already at the same pixel. Nothing is added
// when the surface is not visible or either end is not shown.
void ControlPointDragTracker::AddRubberBandEdge(int surface, int row, int column, int row2,
                                                 int column2) {
    TSurface& s = *GetSurface(surface);
    if (s.visible == 0 || !Shown(s, row, column) || !Shown(s, row2, column2)) {
        return;
    }
    TRubberBand& band = RubberBand();
    const int n = pickedList.count;
    const auto indexOf = [&](int r, int c) {
        const TCPRef end{static_cast<std::int16_t>(surface), r, c, 0, 0};
        const LongPair cached = ScreenPosition(s, r, c);
        const IntPoint p = cached.first == kNotDrawnPixel ? PixelOf(PositionOf(end), Scale())
                                                          : IntPoint{cached.first, cached.second};
        bool picked = false;
        for (int k = 1; k <= n; ++k) {
            const TCPRef& e = pickedList.entries.At(k);
            picked = picked || (e.surface == surface && e.row == r && e.column == c);
        }
        int index = 0;
        // Picked ends are looked up among vertices 1..n and fixed ends among the later ones. Were
        // the ranges mixed, a fixed neighbour that shares a pixel with a picked point would be
        // tied to the moving vertex and travel with it.
        for (int k = picked ? 1 : n + 1; k <= (picked ? n : band.vertices.count); ++k) {
            const TCPRef& v = band.vertices.entries.At(k);
            if (v.row == p.x && v.column == p.y) {
                index = k;
            }
        }
        return std::pair{index, p};
    };
    auto [a, pa] = indexOf(row, column);
    auto [b, pb] = indexOf(row2, column2);
    // Two picked neighbours each ask for the edge between them; the second request is dropped in
    // either direction. An edge with a new vertex cannot be present yet, so the search is left
    // out.
    if (a != 0 && b != 0) {
        for (const auto& [e1, e2] : band.edges) {
            if ((e1 == a && e2 == b) || (e1 == b && e2 == a)) {
                return;
            }
        }
    }
    const auto append = [&](int* index, IntPoint p) {
        if (*index == 0) {
            const int before = band.vertices.count;
            AddControlPointRef(surface, p.x, p.y, band.vertices, 1, 0);
            *index = band.vertices.count > before ? band.vertices.count : 0;
        }
        return *index != 0; // false: the list cannot grow and the band ends here
    };
    if (!append(&a, pa) || !append(&b, pb)) {
        return;
    }
    band.edges.emplace_back(static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
}

void ControlPointDragTracker::DrawRubberBand(int penMode) const {
    const TRubberBand& band = RubberBand();
    SetElementPen(penMode, element_kind::net, 1, 0);
    // Every caller clips to the dragged view already.
    TClipSaver clip;
    if (CurrentViewNumber() != viewKind) {
        clip.SetClip(ToRect(ViewTables().viewRect[CurrentViewNumber()]));
    }
    for (const auto& [a, b] : band.edges) {
        // Edges refer to vertices by 1-based index, so shifting one vertex moves all its edges; an
        // index outside the list is passed over.
        if (a < 1 || b < 1 || a > band.vertices.count || b > band.vertices.count) {
            continue;
        }
        const TCPRef& from = band.vertices.entries.At(a);
        const TCPRef& to = band.vertices.entries.At(b);
        PortMoveTo(from.row, from.column);
        PortLineTo(to.row, to.column);
    }
}

void ControlPointDragTracker::DrawFeedback() {
    if (begun == 0) {
        return;
    }
    const IntRect r = ViewRect();
    const PenAndColours saved = SavePenAndColours();
    const platform::Point mouse = CurrentPoint();
    newPixel = {mouse.x, mouse.y};
    // Shift holds the pixel to an axis through the anchor in the flat views. Screen axes do not
    // follow design axes in the perspective, so there the restriction is left to ComputeDragStep.
    if (ShiftKeyDown() && CurrentViewNumber() != view_kind::perspective) {
        platform::Point p{newPixel.x, newPixel.y};
        ConstrainToAxis(anchor.x, anchor.y, &p);
        newPixel = {p.x, p.y};
    }
    DrawCursorReadout(&newPixel, ZeroPointState().snapSwitch != 0);
    // The inner max matters for an empty view rectangle: std::clamp is undefined when its upper
    // bound is below its lower one.
    newPixel.x = std::clamp(newPixel.x, r.left, std::max(r.left, r.right));
    newPixel.y = std::clamp(newPixel.y, r.top, std::max(r.top, r.bottom));
    if (newPixel.x != lastPixel.x || newPixel.y != lastPixel.y) {
        TClipSaver clip;
        clip.SetClip(ToRect(r));
        lastPixel = newPixel;
        RestorePenAndColours(saved);
        // The band must be drawn over at its old pixels before ApplyDragStep shifts them, and
        // drawn anew afterwards.
        DrawRubberBand(4);
        ComputeDragStep();
        ApplyDragStep();
        DrawRubberBand(pen_mode::copy);
        nextRefresh = std::max(nextRefresh, TickCount() + refreshStep);
    } else if (meshUpToDate != 0) {
        // Movement after a rest gets a few ticks before the costly redraw. Resting at tick 100
        // sets 100 + 1 + 3 = 104; a move at tick 101 keeps max(104, 102) = 104, and Idle may
        // redraw from tick 105.
        nextRefresh = TickCount() + refreshStep + refreshExtra;
    }
    Idle();
    RestorePenAndColours(saved);
}

// Derives stepDelta and pixelDelta from newPixel without moving anything. The step counts from the
// grabbed point's present position, whereas the Shift rule works on the total since the drag
// began.
void ControlPointDragTracker::ComputeDragStep() {
    const TCPRef& grabbed = pickedList.entries.At(grabbedEntry);
    const Point3D old = PositionOf(grabbed);
    const double refY = PositionOf(pickedList.entries.At(referenceEntry)).y;
    Point3D next = old;
    const int kind = CurrentViewNumber();
    const bool snap = ZeroPointState().snapSwitch != 0;
    // The side every display shows: y across to the right in the body plan, upward in the
    // plan; the other way round with the transverse mirror on.
    const double across = ViewTables().MirrorTransverse != 0 ? -1.0 : 1.0;
    // The grabbed point's horizontal and vertical values in the view; without the snap the
    // point follows the mouse from the anchor, so that it does not jump by the anchor's
    // rounding; with it the point lies on the snap grid.
    const auto viewValues = [&](const Point3D& p) {
        return kind == view_kind::bodyPlan  ? std::pair{across * p.y, p.z}
               : kind == view_kind::profile ? std::pair{p.x, p.z}
                                            : std::pair{p.x, -across * p.y};
    };
    if (kind == view_kind::perspective) {
        const int plane = PerspectiveDragPlane();
        const Point3D p =
            DragPointOnPlane(newPixel.x, newPixel.y, plane == 0 ? old.x : plane == 1 ? old.y : old.z);
        // When the sight line misses the drag plane, next stays equal to old and the step is zero
        // instead of sending the points to infinity.
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
            next = p;
        }
    } else if (kind >= view_kind::bodyPlan && kind <= view_kind::plan) {
        double a = 0.0;
        double b = 0.0;
        ViewPixelsToDesign(newPixel.x, newPixel.y, Scale(), kind, snap, &a, &b);
        if (!snap) {
            double a0 = 0.0;
            double b0 = 0.0;
            ViewPixelsToDesign(anchor.x, anchor.y, Scale(), kind, false, &a0, &b0);
            const auto [h, v] = viewValues(grabbedOrigin);
            // The mouse's travel is added to the grabbed point's origin. If the anchor maps to
            // 2.00, the mouse to 2.30 and the point started at 2.04, the new value is 2.34, not
            // 2.30.
            a = h + (a - a0);
            b = v + (b - b0);
        }
        if (kind == view_kind::bodyPlan) {
            next.y = across * a;
            next.z = b;
        } else if (kind == view_kind::profile) {
            next.x = a;
            next.z = b;
        } else {
            // The reverse of viewValues: across is 1 or -1, so multiplying by it twice gives y
            // back.
            next.x = a;
            next.y = -across * b;
        }
    }
    // Limits the fall in y so that the lowest picked point stops at y = 0. With the grabbed point
    // at 3, the lowest at 1 and a wish for 1.5, the fall of 1.5 exceeds 1 and next.y becomes 2,
    // which puts the lowest at 0.
    if (mayCross == 0 && old.y - next.y > refY) {
        next.y = old.y - refY;
    }
    double step[3] = {next.x - old.x, next.y - old.y, next.z - old.z};
    if (ShiftKeyDown()) {
        const double totals[3] = {next.x - grabbedOrigin.x, next.y - grabbedOrigin.y,
                                  next.z - grabbedOrigin.z};
        static constexpr int kHints[5] = {0, 0, 0, 1, 2};
        const int hint = kind == view_kind::perspective ? PerspectiveDragPlane()
                                                        : kHints[std::clamp(kind, 0, 4)];
        const int cancel = ChooseConstrainedAxis(totals, hint);
        // Subtracting the total, not the step, takes the component back to its origin even when
        // Shift is pressed midway: origin 1, present 1.2 and next 1.3 give 0.1 - 0.3 = -0.2, so it
        // returns to 1.
        step[cancel] -= totals[cancel];
    }
    stepDelta = {step[0], step[1], step[2]};
    // The difference of two rounded projections of the grabbed point serves all picked vertices.
    // In the perspective, points at other depths move by other amounts, which
    // ReprojectPickedPoints settles at the end.
    const IntPoint from = PixelOf(old, Scale());
    const IntPoint to = PixelOf({old.x + step[0], old.y + step[1], old.z + step[2]}, Scale());
    pixelDelta = {to.x - from.x, to.y - from.y};
}

void ControlPointDragTracker::ApplyDragStep() {
    TRubberBand& band = RubberBand();
    // The second bound covers a band that could not grow to the full picked list.
    for (int n = 1; n <= pickedList.count && n <= band.vertices.count; ++n) {
        TCPRef& v = band.vertices.entries.At(n);
        v.row += pixelDelta.x;
        v.column += pixelDelta.y;
    }
    for (int n = 1; n <= pickedList.count; ++n) {
        TControlPoint& p = PointOf(pickedList.entries.At(n));
        p.x += stepDelta.x;
        p.y += stepDelta.y;
        p.z += stepDelta.z;
    }
    // Points move at once but meshes lag behind, so the steps are summed here until UpdateMeshes
    // hands them on.
    pendingDelta.x += stepDelta.x;
    pendingDelta.y += stepDelta.y;
    pendingDelta.z += stepDelta.z;
    meshUpToDate = 0;
}

void ControlPointDragTracker::Idle() {
    if (begun == 0) {
        return;
    }
    DrawCursorReadout(&newPixel, ZeroPointState().snapSwitch != 0);
    const bool surfaces = DesignDrawingSettings().ShowSurfaces != 0;
    // During the drag the meshes wait for the tick limit and are left alone while surfaces are not
    // shown; the final pass ignores both conditions.
    if (meshUpToDate != 0 || (finalPass == 0 && !(surfaces && nextRefresh < TickCount()))) {
        return;
    }
    TClipSaver clip;
    clip.SetClip(ToRect(ViewRect()));
    UpdateMeshes();
}

void ControlPointDragTracker::UpdateMeshes() {
    const bool surfaces = DesignDrawingSettings().ShowSurfaces != 0;
    const bool busy = finalPass != 0 && (surfaces || pickedList.count > 2);
    if (busy) {
        BeginBusy(0);
    }
    // This pass goes over the lines of the meshes as last drawn, so it has to run before
    // ApplyControlPointMove changes them.
    RedrawMovedSurfacesInViews(4);
    for (int n = 1; n <= pickedList.count; ++n) {
        const TCPRef& ref = pickedList.entries.At(n);
        ApplyControlPointMove(ref.surface, ref.row, ref.column, pendingDelta.x, pendingDelta.y,
                              pendingDelta.z);
    }
    meshUpToDate = 1;
    // Cleared once handed on; otherwise the next refresh would apply the same movement twice.
    pendingDelta = {};
    if (surfaces) {
        RedrawMovedSurfacesInViews(viewKind == view_kind::perspective &&
                                           DisplaySwitches().HiddenSurfaceElimination != 0
                                       ? pen_mode::invert
                                       : pen_mode::copy);
    }
    // The surfaces may have been drawn across the band, so it is put on top again.
    DrawRubberBand(pen_mode::copy);
    if (busy) {
        EndBusy();
    }
}

// The dragged view is redrawn on each call, the others just with refreshType 2 and when their
// rectangle is not empty.
void ControlPointDragTracker::RedrawMovedSurfacesInViews(int penMode) const {
    RedrawMovedSurfaces(penMode, viewKind);
    if (DesignPrefValues().refreshType != 2) {
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        const IntRect& r = ViewTables().viewRect[k];
        if (k != viewKind && r.right > r.left && r.bottom > r.top) {
            RedrawMovedSurfaces(penMode, k);
        }
    }
}

void ControlPointDragTracker::RedrawMovedSurfaces(int penMode, int kind) const {
    // Both stay empty for the current view. For another view they last until the return, and the
    // draw state, declared second, is destroyed first, while that view's port is still the current
    // one.
    std::optional<TPortGuard> other;
    std::optional<TDrawStateSaver> saved;
    if (kind != CurrentViewNumber()) {
        const TWindowRecord* window = GetViewWindow(static_cast<std::int16_t>(kind));
        if (window == nullptr || window->GetPort() == nullptr ||
            (kind == view_kind::perspective && CurrentTransform() == nullptr)) {
            return; // the perspective draws through the current viewing transform
        }
        other.emplace(window->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        saved.emplace();
        SetElementPen(penMode, element_kind::background, 0, 0);
    }
    const TDisplaySwitches& shown = DisplaySwitches();
    if (shown.ShowIntersections != 0) {
        UpdateIntersections();
    }
    const IntRect rect = ViewTables().viewRect[kind];
    const TViewScale& scale = scales[static_cast<std::size_t>(kind - 1)];
    const bool buttocks =
        shown.ShowButtocks != 0 && (kind == view_kind::perspective || kind == view_kind::profile);
    const bool diagonals = shown.ShowDiagonals != 0 && kind != view_kind::bodyPlan;
    for (int s = 1; s <= SurfaceCount() && s < static_cast<int>(movedFlags.size()); ++s) {
        if (movedFlags[static_cast<std::size_t>(s)] == 0 || GetSurface(s)->visible == 0) {
            continue;
        }
        DrawSurfaceLines(rect, kind, s, penMode, scale);
        DrawSurfaceLineElements(s, rect, kind, scale, 1, penMode);
        // Besides the perspective, each family of lines is redrawn in the flat view that shows its
        // true shape: sections in the body plan, waterlines in the plan, buttocks in the profile.
        if (kind == view_kind::perspective || kind == view_kind::bodyPlan) {
            DrawSurfaceSections(rect, kind, s, penMode, scale);
        }
        if (kind == view_kind::perspective || kind == view_kind::plan) {
            DrawSurfaceWaterlines(rect, kind, s, penMode, scale);
        }
        if (buttocks) {
            DrawSurfaceButtocks(rect, kind, s, penMode, scale);
        }
        if (diagonals) {
            DrawSurfaceDiagonals(rect, kind, s, penMode, scale);
        }
        if (shown.ShowIntersections != 0) {
            DrawSurfaceIntersections(rect, kind, s, penMode, scale);
        }
    }
}

void ControlPointDragTracker::ReprojectPickedPoints() {
    TRubberBand& band = RubberBand();
    for (int n = 1; n <= pickedList.count && n <= band.vertices.count; ++n) {
        const IntPoint p = PixelOf(PositionOf(pickedList.entries.At(n)), Scale());
        TCPRef& v = band.vertices.entries.At(n);
        v.row = p.x;
        v.column = p.y;
    }
}

// Brings everything the drag let lag up to date. The order matters: meshes first, then exact band
// pixels, then the cached pixels taken from them, and the band is emptied once nothing reads it
// any more.
void ControlPointDragTracker::EndFeedback() {
    if (begun == 0) {
        return;
    }
    TClipSaver clip;
    clip.SetClip(ToRect(ViewRect()));
    // With refreshType 1 the other views catch up here for the first time; with 2 they also
    // followed during the drag.
    if (DesignPrefValues().refreshType >= 1) {
        for (int k = 1; k <= 4; ++k) {
            if (k != viewKind) {
                InvalidateViewContent(static_cast<std::int16_t>(k), true);
            }
        }
    }
    // Lets Idle pass its tick test, so a movement still held in pendingDelta reaches the meshes
    // before the band is settled.
    finalPass = 1;
    Idle();
    DrawRubberBand(4);
    ReprojectPickedPoints();
    DrawRubberBand(3);
    const TRubberBand& band = RubberBand();
    for (int n = 1; n <= pickedList.count && n <= band.vertices.count; ++n) {
        const TCPRef& ref = pickedList.entries.At(n);
        const TCPRef& v = band.vertices.entries.At(n);
        // CacheControlPointPixel is not given the pixel, so the pen is first placed on the vertex.
        PortMoveTo(v.row, v.column);
        CacheControlPointPixel(ref.surface, ref.row, ref.column,
                               ViewTables().viewRect[CurrentViewNumber()], CurrentViewNumber());
    }
    for (int n = 1; n <= pickedList.count; ++n) {
        if (TSurfaceTrim* trim = GetSurface(pickedList.entries.At(n).surface)->trim.get()) {
            trim->rebuild |= kTrimRebuildShape;
        }
    }
    // Runs after all moved surfaces are flagged. Trimmed surfaces that intersect a reshaped one
    // need a new trim too, although their own points did not move.
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface& surface = *GetSurface(s);
        if (surface.trim == nullptr || (surface.trim->rebuild & kTrimRebuildShape) == 0) {
            continue;
        }
        for (int c = 1; c <= surface.intersectionCount; ++c) {
            // Intersection entries without a valid surface number are passed over.
            const int other = surface.intersections.At(c).surfaceId;
            if (other > 0 && other <= SurfaceCount() && GetSurface(other)->trim != nullptr) {
                GetSurface(other)->trim->rebuild |= kTrimRebuildRequested;
            }
        }
    }
    if (SurfaceTrimmingMode() != kTrimmingOff) {
        InvalidateViewContent(static_cast<std::int16_t>(CurrentViewNumber()), true);
    }
    DrawControlNets(ViewRect(), viewKind, 0, Scale());
    DrawControlPointMarks(0);
    DesignChanged(2);
    DrawPointMarks(pen_mode::copy);
    RubberBand() = TRubberBand{};
    for (int n = 1; n <= pickedList.count; ++n) {
        const TCPRef& ref = pickedList.entries.At(n);
        InvalidateMeshAroundPoint(ref.surface, ref.row, ref.column);
    }
    if (viewKind == view_kind::perspective && DisplaySwitches().HiddenSurfaceElimination != 0) {
        InvalidateViewContent(static_cast<std::int16_t>(CurrentViewNumber()), true);
    }
    DrawViewFrameOverlay(viewKind);
}

void DragPickedPoints(const TCPRefList& list, const IntPoint& click, int index, int kind,
                      bool locked, IntPoint* start, IntPoint* end) {
    *start = click;
    *end = click;
    if (locked) {
        TInertTracker tracker;
        // The press is tracked to its release before the alert appears, and both start and end
        // keep the click position.
        if (tracker.Track(CurrentPort(), click.x, click.y, click.x, click.y,
                          TDragTracker::kEndOnRelease, TDragTracker::kBothAxes, false) != 0) {
            ErrorAlertFromList(0, kLockedList, kLockedItem);
        }
        return;
    }
    ControlPointDragTracker tracker(list, click, index, kind);
    tracker.Track(CurrentPort(), click.x, click.y, click.x, click.y, TDragTracker::kEndOnRelease,
                  TDragTracker::kBothAxes, false);
    // Since the rectangle is not put in order, left and top are the press and right and bottom the
    // release, whichever way the drag went.
    const IntRect r = TrackerRectangle(tracker);
    *start = {r.left, r.top};
    *end = {r.right, r.bottom};
}
