// The 3-D view record, the current view, the orientations, the fit and the conversions.
#include "views/view3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "drawing/text_style.h"
#include "foundation/check.h"
#include "foundation/number_text.h" // RoundToNearest
#include "foundation/scoped_value.h"
#include "foundation/unit_set_conversions.h"
#include "platform/window.h"
#include "views/view3d_extents.h"
#include "views/view3d_slider.h"

namespace {

// In points, converted to pixels by FitView3D; kRollStrip is used as pixels directly.
constexpr std::int32_t kMarginPoints = 15;
constexpr std::int32_t kRollStrip = 15;
constexpr double kProbeDistance = 1000.0;

// Returns a reference so that callers can assign the current view through it; null until one is
// set.
TView3D*& CurrentView() {
    static TView3D* current = nullptr;
    return current;
}

TView3D& Checked() {
    TView3D* view = CurrentView();
    CORVALIND_CHECK(view != nullptr, "no current 3-D view");
    return *view;
}

// Rounds to a multiple of the spacing counted from world zero, not from the view's centre: with
// spacing 5, 12 gives 2.4, then 2, then 10. The spacing must not be 0.
double Snapped(const TView3D& view, double w, double spacing) {
    return view.snapping ? spacing * RoundToNearest(w / spacing) : w;
}

// Horizontal range z for 3 and 4, else x; vertical range z for 2 and 6, else y.
double HorizontalRange(const TView3DExtents& e, std::int32_t o) {
    return o == 3 || o == 4 ? e.zMax[o] - e.zMin[o] : e.xMax[o] - e.xMin[o];
}
double VerticalRange(const TView3DExtents& e, std::int32_t o) {
    return o == 2 || o == 6 ? e.zMax[o] - e.zMin[o] : e.yMax[o] - e.yMin[o];
}

void CheckOrientation(std::int32_t o) {
    CORVALIND_CHECK(o >= 1 && o <= 7, "3-D view orientation outside 1..7");
}

} // namespace

TView3D::TView3D() {
    for (std::int32_t o = 1; o <= 7; ++o) {
        extents.xMax[o] = extents.yMax[o] = extents.zMax[o] = 10.0;
        extents.xMin[o] = extents.yMin[o] = extents.zMin[o] = -10.0;
        // Each orientation is fitted when first shown, not all of them here.
        needsFit[o] = true;
    }
    homeExtents = extents;
}

TView3D::~TView3D() = default;

// Creation and the current view --------------------------------------------------------------

TView3D* CreateView3D(const platform::Rect& rect, TView3DClient* client,
                      const TView3DOptions& options) {
    TView3D* view = new (std::nothrow) TView3D;
    if (view == nullptr) {
        return nullptr;
    }
    view->client = client;
    view->viewAngle = options.perspective ? 15 : 0;
    view->reserve = options.reserve;
    view->hasSliders = options.sliders;
    // The unit kind is still its default 2 here, so the first grid spacing is one Length unit of
    // the unit set in all three directions.
    const double spacing = DisplayToInternal(1.0, view);
    view->gridSpacingX = view->gridSpacingY = view->gridSpacingZ = spacing;
    SetView3DMode(1, view);
    InitViewTransform(1, &view->transform);
    SetCurrentTransform(&view->transform);
    if (options.sliders) {
        CreateView3DSliders(view, options.rollSlider);
    }
    SaveHomeView3D(view);
    SetCurrentView3D(view);
    LayoutView3DSliders(rect.left, rect.top, rect.right, rect.bottom, view);
    return view;
}

void DestroyView3D(TView3D* view) {
    if (view == nullptr) {
        return;
    }
    // The current view and the current transform are tested separately because
    // SetCurrentView3DPointer can make them belong to different views. Both must be cleared before
    // the delete, or they would point into freed memory.
    if (CurrentView() == view) {
        CurrentView() = nullptr;
    }
    if (CurrentTransform() == &view->transform) {
        SetCurrentTransform(nullptr);
    }
    delete view;
}

void SetCurrentView3D(TView3D* view) {
    CurrentView() = view;
    // Clearing the current view leaves the current transform as it was.
    if (view != nullptr) {
        SetCurrentTransform(&view->transform);
    }
}

TView3D* GetCurrentView3D() {
    return CurrentView();
}

void SaveCurrentView3D(TView3D** out) {
    *out = CurrentView();
}

void SetCurrentView3DPointer(TView3D* view) {
    CurrentView() = view;
}

// With no view given, the scope borrows the port of the current view, if there is one, and
// remembers only the transform. The port guard is taken first and released last, so everything
// between runs with that port.
TView3DScope::TView3DScope(TView3D* scoped) : view(scoped) {
    const TView3D* owner = view != nullptr ? view : CurrentView();
    TGraphicsPort* port = owner != nullptr ? owner->transform.port : nullptr;
    portGuard = std::make_unique<TPortGuard>(port, nullptr, PortGuardMode::kBeginDrawing);
    previousTransform = CurrentTransform();
    if (view != nullptr) {
        previousView = CurrentView();
        SetCurrentView3D(view);
    }
}

TView3DScope::~TView3DScope() {
    if (view != nullptr) {
        SetCurrentView3D(previousView);
    }
    // Comes after SetCurrentView3D, which has just made the previous view's own transform current;
    // the remembered one may be a different transform.
    SetCurrentTransform(previousTransform);
    portGuard.reset();
}

TCurrentView3DGuard::TCurrentView3DGuard(TView3D* view)
    : previousView(CurrentView()), previousTransform(CurrentTransform()) {
    SetCurrentView3D(view);
}

TCurrentView3DGuard::~TCurrentView3DGuard() {
    // Assigned directly and not through SetCurrentView3D, so that view and transform come back
    // exactly as they were even if they did not belong together. Unlike TView3DScope, this guard
    // takes no port.
    CurrentView() = previousView;
    SetCurrentTransform(previousTransform);
}

// Orientation and fit -------------------------------------------------------------------------

void SetView3DOrientation(std::int32_t o, TView3D* view) {
    CheckOrientation(o);
    const std::int32_t old = view->orientation;
    view->orientation = o;
    // The sliders change mode only on entering or leaving orientation 7: going from 1 to 7 passes
    // true, 7 to 3 passes false, and 1 to 2 makes no call.
    if ((old == 7) != (o == 7)) {
        SetSlidersMode(view, o == 7);
    }
    // The orientation must already be stored, because FitView3D fits whichever one the view holds.
    // The rectangle is the one kept from the last fit.
    if (view->needsFit[o]) {
        const platform::Rect& r = view->viewRect;
        FitView3D(r.left, r.top, r.right, r.bottom, view);
    }
    InvalidateView3DArea(view);
}

void GetView3DOrientation(std::int16_t* out, TView3D* view) {
    *out = static_cast<std::int16_t>(view->orientation);
}

std::int32_t NearestOrthoOrientation() {
    TView3D& view = Checked();
    if (view.orientation != 7) {
        return view.orientation;
    }
    // A stored answer is used until nearestOrientation is set back to 0, so whatever turns the
    // view has to reset it.
    if (view.nearestOrientation != 0) {
        return view.nearestOrientation;
    }
    struct AxisPoint {
        double x, y, z;
        std::int32_t candidate;
    };
    static const AxisPoint kAxisPoints[] = {
        {0, 0, kProbeDistance, 1},  {0, kProbeDistance, 0, 6},  {kProbeDistance, 0, 0, 4},
        {0, 0, -kProbeDistance, 1}, {0, -kProbeDistance, 0, 6}, {-kProbeDistance, 0, 0, 4},
    };
    // The axis whose probe lands closest to the centre of the view plane is the one seen most
    // nearly end-on. The start value is the square of 10,000, ten times the probe distance; if no
    // probe came nearer, the candidate would stay 1. On a tie the earlier entry wins.
    double best = 1e8;
    std::int32_t candidate = 1;
    for (const AxisPoint& p : kAxisPoints) {
        double h = 0.0;
        double v = 0.0;
        ProjectToViewPlane(p.x, p.y, p.z, &h, &v);
        const double d = h * h + v * v;
        if (d < best) {
            best = d;
            candidate = p.candidate;
        }
    }
    // Both ends of an axis carry the same candidate, so the probes settle only the axis. This step
    // may exchange the candidate for the opposite orientation: 1 for 5, 4 for 3 or 6 for 2.
    const Point3D t = TransformPoint3D(1.0, 1.0, 1.0);
    if (candidate == 1 && t.z < 0.0) {
        candidate = 5;
    } else if (candidate == 4 && t.x > 0.0) {
        candidate = 3;
    } else if (candidate == 6 && t.y > 0.0) {
        candidate = 2;
    }
    view.nearestOrientation = candidate;
    return candidate;
}

void FitView3D(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, TView3D* view) {
    TView3DScope scope(view);
    const std::int32_t o = view->orientation;
    view->needsFit[o] = false;
    // The grid's cached columns and rows are pixel positions, which a new scale or origin makes
    // stale.
    view->gridCacheValid[o] = false;
    // Kept whole, before strip and margin come off, because SetView3DOrientation passes it back in
    // for a later refit.
    view->viewRect = {l, t, r, b};
    platform::Rect inner = view->viewRect;
    if (view->rollSlider != nullptr && o == 7) {
        inner.left += kRollStrip;
    }
    const TGraphicsPort* port = CurrentPort();
    const std::int32_t m =
        PointsToPixelsX(port != nullptr ? port->Context() : nullptr, kMarginPoints, false);
    inner = {inner.left + m, inner.top + m, inner.right - m, inner.bottom - m};
    view->innerRect = inner;
    const std::int32_t w = inner.right - inner.left;
    const std::int32_t h = inner.bottom - inner.top;
    view->origin = {(inner.left + inner.right) / 2, (inner.top + inner.bottom) / 2};

    const TView3DExtents& e = view->extents;
    view->halfX[o] = (e.xMax[o] - e.xMin[o]) / 2.0;
    view->halfY[o] = (e.yMax[o] - e.yMin[o]) / 2.0;
    view->halfZ[o] = (e.zMax[o] - e.zMin[o]) / 2.0;
    view->centreX[o] = (e.xMax[o] + e.xMin[o]) / 2.0;
    view->centreY[o] = (e.yMax[o] + e.yMin[o]) / 2.0;
    view->centreZ[o] = (e.zMax[o] + e.zMin[o]) / 2.0;
    // The smaller ratio makes the whole box fit in both directions without distortion. An inner
    // area of 400 by 300 pixels showing 20 by 10 units gives min(20, 30), so 20 pixels per unit.
    // Both ranges must be above 0.
    view->scale[o] = std::min(w / HorizontalRange(e, o), h / VerticalRange(e, o));

    if (o == 7) {
        SetTransformViewport(inner.left, inner.top, inner.right, inner.bottom);
        // Half the side of a square window about the x and y centre; 400 by 300 pixels at scale 20
        // give q = 20.
        const double q = std::max(w, h) / view->scale[o];
        SetTransformWindow(view->centreX[o] - q, view->centreY[o] + q, view->centreX[o] + q,
                           view->centreY[o] - q);
        SetViewAngle(view->viewAngle);
        // The rotations accumulate, so each fit starts from a reset transform. Their order matters
        // too: the same angles applied as x, y, z would give another view.
        ResetTransform();
        RotateTransformY(view->yaw);
        RotateTransformX(view->pitch);
        RotateTransformZ(view->roll);
    }
}

// Conversions ---------------------------------------------------------------------------------

std::int32_t WorldXToPixel(double x) {
    const TView3D& view = Checked();
    const std::int32_t o = view.orientation;
    // The distance from the centre in pixels. At scale 20 with centre 0 and origin 200, x = 3
    // gives k = 60, so pixel 260 in orientation 1 and 140 in the mirrored orientation 5. In 3 and
    // 4 x is the depth, and k is returned without an origin.
    const std::int32_t k = RoundToNearest(view.scale[o] * (x - view.centreX[o]));
    switch (o) {
    case 3:
    case 4:
        return k;
    case 5:
        return view.origin.x - k;
    default:
        return view.origin.x + k;
    }
}

std::int32_t WorldYToPixel(double y) {
    const TView3D& view = Checked();
    const std::int32_t o = view.orientation;
    // Subtracted because pixels count downwards while y points up.
    return view.origin.y - RoundToNearest(view.scale[o] * (y - view.centreY[o]));
}

std::int32_t WorldZToPixel(double z) {
    const TView3D& view = Checked();
    const std::int32_t o = view.orientation;
    // z runs vertically in 2 and 6 and horizontally in 3 and 4, which decides the origin
    // coordinate and the sign. Elsewhere the bare k is returned, and PixelToWorldZ reads it back
    // the same way.
    const std::int32_t k = RoundToNearest(view.scale[o] * (z - view.centreZ[o]));
    switch (o) {
    case 2:
        return view.origin.y + k;
    case 3:
        return view.origin.x - k;
    case 4:
        return view.origin.x + k;
    case 6:
        return view.origin.y - k;
    default:
        return k;
    }
}

double PixelToWorldX(std::int32_t p) {
    const TView3D& view = Checked();
    const std::int32_t o = view.orientation;
    // Undoes WorldXToPixel case by case, so a sign or origin changed in one has to change in the
    // other. The same holds for the y and z pairs.
    double q = static_cast<double>(p) - view.origin.x;
    if (o == 5) {
        q = -q;
    } else if (o == 3 || o == 4) {
        q = p;
    }
    return Snapped(view, q / view.scale[o] + view.centreX[o], view.gridSpacingX);
}

double PixelToWorldY(std::int32_t p) {
    const TView3D& view = Checked();
    const std::int32_t o = view.orientation;
    const double y = (static_cast<double>(view.origin.y) - p) / view.scale[o] + view.centreY[o];
    return Snapped(view, y, view.gridSpacingY);
}

double PixelToWorldZ(std::int32_t p) {
    const TView3D& view = Checked();
    const std::int32_t o = view.orientation;
    double q = p;
    switch (o) {
    case 2:
        q = static_cast<double>(p) - view.origin.y;
        break;
    case 3:
        q = static_cast<double>(view.origin.x) - p;
        break;
    case 4:
        q = static_cast<double>(p) - view.origin.x;
        break;
    case 6:
        q = static_cast<double>(view.origin.y) - p;
        break;
    default:
        break;
    }
    return Snapped(view, q / view.scale[o] + view.centreZ[o], view.gridSpacingZ);
}

void PixelToWorld3D(std::int32_t h, std::int32_t v, double* x, double* y, double* z) {
    // Orientations 1 and 5 set x and y, 3 and 4 set y and z, 2 and 6 set x and z. The third output
    // is never written, so the caller must have given it a value.
    const std::int32_t e = NearestOrthoOrientation();
    if (e == 1 || e == 2 || e == 5 || e == 6) {
        *x = PixelToWorldX(h);
    }
    if (e == 1 || e == 3 || e == 4 || e == 5) {
        *y = PixelToWorldY(v);
    }
    if (e == 3 || e == 4) {
        *z = PixelToWorldZ(h);
    } else if (e == 2 || e == 6) {
        *z = PixelToWorldZ(v);
    }
}

platform::Point ViewPoint3D(double x, double y, double z) {
    const std::int32_t o = Checked().orientation;
    if (o == 7) {
        return ProjectPoint3D(x, y, z, true);
    }
    const std::int32_t h = o == 3 || o == 4 ? WorldZToPixel(z) : WorldXToPixel(x);
    const std::int32_t v = o == 2 || o == 6 ? WorldZToPixel(z) : WorldYToPixel(y);
    return {h, v};
}

bool ViewPointFits(double x, double y, double z) {
    // Tests the point before any clamping, which tells a caller whether MoveTo3D and LineTo3D
    // would have to alter it.
    return FitsDeviceCoordinates(ViewPoint3D(x, y, z));
}

void MoveTo3D(double x, double y, double z) {
    if (Checked().orientation == 7) {
        ProjectedMoveTo(x, y, z);
        return;
    }
    platform::Point p = ViewPoint3D(x, y, z);
    // The clamp moves the point, so a line with a far-off end may be drawn at a different slope.
    ClampPointToDevice(&p);
    PortMoveTo(p.x, p.y);
}

void LineTo3D(double x, double y, double z) {
    if (Checked().orientation == 7) {
        ProjectedLineTo(x, y, z);
        return;
    }
    platform::Point p = ViewPoint3D(x, y, z);
    ClampPointToDevice(&p);
    PortLineTo(p.x, p.y);
}

double PixelLengthToWorld(std::int32_t n, TView3D* view) {
    TCurrentView3DGuard current(view);
    // With snapping on, both ends would jump to grid lines and a short distance could come out as
    // 0 or as a full grid step. The guard puts the setting back on return.
    TScopedValue<bool> unsnapped(view->snapping, false);
    if (view->orientation == 3 || view->orientation == 4) {
        return std::fabs(PixelToWorldZ(n) - PixelToWorldZ(0));
    }
    // Taking the difference cancels origin and centre, and the absolute value removes the mirrored
    // sign of orientation 5. At scale 20, 50 pixels are 2.5 units.
    return std::fabs(PixelToWorldX(n) - PixelToWorldX(0));
}

void SnapPixelPoint(platform::Point* point) {
    const TView3D& view = Checked();
    const std::int32_t o = view.orientation;
    if (!view.snapping || o == 7) {
        return;
    }
    // The snapping happens inside the pixel-to-world half of the round trip. With scale 20, origin
    // 200, centre 0 and spacing 1, pixel 213 is 0.65 units, snaps to 1 and returns as pixel 220.
    point->x = o == 3 || o == 4 ? WorldZToPixel(PixelToWorldZ(point->x))
                                : WorldXToPixel(PixelToWorldX(point->x));
    point->y = o == 2 || o == 6 ? WorldZToPixel(PixelToWorldZ(point->y))
                                : WorldYToPixel(PixelToWorldY(point->y));
}

void SnapWorldPoint(double* x, double* y, double* z) {
    // Snaps all three coordinates, the depth included, and does so in orientation 7 as well, where
    // SnapPixelPoint leaves its point alone.
    const TView3D& view = Checked();
    *x = Snapped(view, *x, view.gridSpacingX);
    *y = Snapped(view, *y, view.gridSpacingY);
    *z = Snapped(view, *z, view.gridSpacingZ);
}

bool SetGridSpacing(TView3D* view, double x, double y, double z) {
    // All three are tested before any is stored, so a refused call changes nothing. Zero is
    // refused because Snapped divides by the spacing.
    for (const double g : {x, y, z}) {
        if (!std::isfinite(g) || g <= 0.0) {
            return false;
        }
    }
    view->gridSpacingX = x;
    view->gridSpacingY = y;
    view->gridSpacingZ = z;
    // The spacings are shared by all orientations, so every cached grid goes stale, not just the
    // one on show.
    view->gridCacheValid.fill(false);
    return true;
}

void SetView3DUnitKind(std::int32_t kind, TView3D* view) {
    // Only the choice of unit changes; the stored spacings are internal values and are not
    // converted.
    view->unitKind = kind;
}

double DisplayToInternal(double value, const TView3D* view) {
    // FormatView3DValue and View3DUnitName make the same choice; the three must agree, or a number
    // would be shown beside the wrong unit.
    return view->unitKind == 2 ? LengthFromSetUnit(value) : DeflectionFromSetUnit(value);
}

std::string FormatView3DValue(double value, const TView3D* view) {
    return view->unitKind == 2 ? LengthSetUnitText(value) : DeflectionSetUnitText(value);
}

std::string View3DUnitName(const TView3D* view) {
    return view->unitKind == 2 ? LengthSetUnitName() : DeflectionSetUnitName();
}

// The decorations' entries ---------------------------------------------------------------------

platform::Rect View3DDrawingRect(const TView3D* view) {
    platform::Rect r = view->viewRect;
    // The same condition as in FitView3D, which leaves the strip out of the fitted area; the two
    // have to stay in step.
    if (view->rollSlider != nullptr && view->orientation == 7) {
        r.left += kRollStrip;
    }
    return r;
}

void InvalidateView3DWindow(TView3D* view) {
    // Makes the view's port current, so that CurrentPort below returns the port of this view's
    // window. Without a port nothing is invalidated.
    TView3DScope scope(view);
    if (TGraphicsPort* port = CurrentPort()) {
        platform::Rect r;
        port->GetWindowClientRect(&r);
        port->InvalidateArea(&r, true);
    }
}

void InvalidateView3DArea(TView3D* view) {
    TView3DScope scope(view);
    if (TGraphicsPort* port = CurrentPort()) {
        // Leaves the roll slider's strip out of the repaint. This reads the view, so here it must
        // not be null.
        const platform::Rect r = View3DDrawingRect(view);
        port->InvalidateArea(&r, true);
    }
}

