// Extents, home view, zoom, pan and the depth box of a 3-D view.
#include "views/view3d_extents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h"
#include "foundation/check.h"
#include "foundation/scoped_value.h"
#include "views/view3d.h"

namespace {

// Keeps two sets of world ranges for a view: the extents shown in each orientation, and the depth
// box with its centre. An extent change stores the old state as the home view, writes the new
// ranges and ends in Refit; restoring the home view swaps the two copies and refits too. The depth
// box is held in world units and, for one orientation at a time, as handle pixels; ScreenLimits
// and the axis helpers tell which limit belongs to which screen edge. The pixel conversions act on
// the current view, so a guard or scope makes the view current before they run.
constexpr std::int32_t kLeastZoomRect = 4;
constexpr std::int32_t kLeastCentreGap = 4; // pixels between a depth line and the centre
constexpr std::int32_t kWidenPixels = 3;

enum class Axis { kX, kY, kZ };

// Together with VerticalAxis this names the two world axes on the screen: x and y in orientations
// 1 and 5, x and z in 2 and 6, z and y in 3 and 4. Orientation 7 would come out as x and y, but
// the callers here return before asking for it.
Axis HorizontalAxis(std::int32_t o) {
    return o == 3 || o == 4 ? Axis::kZ : Axis::kX;
}
Axis VerticalAxis(std::int32_t o) {
    return o == 2 || o == 6 ? Axis::kZ : Axis::kY;
}

// The ranges of the two displayed axes of o are positive and finite.
bool RangesValid(const TView3DExtents& e, std::int32_t o) {
    auto valid = [](double max, double min) {
        // The difference is tested as well as the ends, because two finite ends can still
        // overflow: 1e308 and -1e308 give an infinite range. Equal ends and NaN are refused too.
        return std::isfinite(max) && std::isfinite(min) && std::isfinite(max - min) && max > min;
    };
    const bool x = valid(e.xMax[o], e.xMin[o]);
    const bool y = valid(e.yMax[o], e.yMin[o]);
    const bool z = valid(e.zMax[o], e.zMin[o]);
    switch (o) {
    case 2:
    case 6:
        return x && z;
    case 3:
    case 4:
        return y && z;
    default:
        return x && y;
    }
}

// The fitted half extents of the displayed axes of o.
std::pair<double, double> DisplayedHalves(const TView3D& view, std::int32_t o) {
    // The first of the pair runs across the screen, the second up or down it.
    switch (o) {
    case 2:
    case 6:
        return {view.halfX[o], view.halfZ[o]};
    case 3:
    case 4:
        return {view.halfZ[o], view.halfY[o]};
    default:
        return {view.halfX[o], view.halfY[o]};
    }
}

// Call this after writing the extents of the current orientation; the view rectangle stays the
// same and the fit is made anew from the changed ranges.
void Refit(TView3D* view) {
    view->needsFit[view->orientation] = true;
    const platform::Rect& r = view->viewRect;
    FitView3D(r.left, r.top, r.right, r.bottom, view);
}

// World units per pixel of the current orientation.
double UnitsPerPixel(const TView3D& view) {
    // Orientation 7 has its ratio taken from the transform, the others from their own scale: a
    // scale of 4 pixels per unit gives 0.25. The view must have been fitted, since a zero scale or
    // device width yields no finite result.
    if (view.orientation == 7) {
        const TViewTransform& t = view.transform;
        return (t.worldRight - t.worldLeft) / (static_cast<double>(t.deviceRight) - t.deviceLeft);
    }
    return 1.0 / view.scale[view.orientation];
}

// Converts with the current view's transform and orientation, as FromPixel does, so the caller
// must have made the right view current first.
std::int32_t ToPixel(Axis axis, double value) {
    switch (axis) {
    case Axis::kX:
        return WorldXToPixel(value);
    case Axis::kY:
        return WorldYToPixel(value);
    default:
        return WorldZToPixel(value);
    }
}

double FromPixel(Axis axis, std::int32_t p) {
    switch (axis) {
    case Axis::kX:
        return PixelToWorldX(p);
    case Axis::kY:
        return PixelToWorldY(p);
    default:
        return PixelToWorldZ(p);
    }
}

// Returns a reference into the view, so DepthHandlesToLimits can assign the centre through it.
double& CentreOf(TView3D* view, Axis axis) {
    switch (axis) {
    case Axis::kX:
        return view->depthCentre.x;
    case Axis::kY:
        return view->depthCentre.y;
    default:
        return view->depthCentre.z;
    }
}

// The limits drawn at the top and bottom (vertical axis) and at the left and right
// (horizontal axis) of an axis-aligned orientation.
struct TScreenLimits {
    // All four point into the view's own depth limits: writing through one changes the box at
    // once, and they are valid only as long as the view is.
    double* top;
    double* bottom;
    double* left;
    double* right;
};

TScreenLimits ScreenLimits(TView3D* view) {
    using Limit = double TDepthLimits::*;
    struct Members {
        Limit top, bottom, left, right;
    };
    // One row per orientation, in the order top, bottom, left, right. The rows carry the direction
    // of each axis: in orientation 5 x grows to the left, so xHigh stands at the left edge, and in
    // orientation 2 z grows downwards, so zLow stands at the top.
    static const Members kByOrientation[] = {
        {&TDepthLimits::yHigh, &TDepthLimits::yLow, &TDepthLimits::xLow, &TDepthLimits::xHigh},
        {&TDepthLimits::zLow, &TDepthLimits::zHigh, &TDepthLimits::xLow, &TDepthLimits::xHigh},
        {&TDepthLimits::yHigh, &TDepthLimits::yLow, &TDepthLimits::zHigh, &TDepthLimits::zLow},
        {&TDepthLimits::yHigh, &TDepthLimits::yLow, &TDepthLimits::zLow, &TDepthLimits::zHigh},
        {&TDepthLimits::yHigh, &TDepthLimits::yLow, &TDepthLimits::xHigh, &TDepthLimits::xLow},
        {&TDepthLimits::zHigh, &TDepthLimits::zLow, &TDepthLimits::xLow, &TDepthLimits::xHigh},
    };
    // Orientation 7 has no row and would index past the table, so callers must return for it
    // before they get here.
    const Members& m = kByOrientation[view->orientation - 1]; // orientations 1..6
    TDepthLimits& d = view->depth;
    return {&(d.*m.top), &(d.*m.bottom), &(d.*m.left), &(d.*m.right)};
}

void Recentre(TView3D* view) {
    const TDepthLimits& d = view->depth;
    // A coordinate on a limit counts as inside and stays. With limits 0 and 10, a centre of 12
    // moves to 5 while 10 is kept.
    auto recentre = [](double* c, double low, double high) {
        if (*c < low || *c > high) {
            *c = (low + high) / 2.0;
        }
    };
    recentre(&view->depthCentre.x, d.xLow, d.xHigh);
    recentre(&view->depthCentre.y, d.yLow, d.yHigh);
    recentre(&view->depthCentre.z, d.zLow, d.zHigh);
}

} // namespace

// Extents -------------------------------------------------------------------------------------

bool SetView3DExtents(double xMax, double xMin, double yMax, double yMin, double zMax,
                      double zMin, TView3D* view) {
    TCurrentView3DGuard current(view);
    const std::int32_t o = view->orientation;
    TView3DExtents wanted = view->extents;
    if (o == 7) {
        const double zMid = (zMax + zMin) / 2.0;
        // Both z ends become the middle, an empty range that still passes the check below because
        // orientation 7 is judged on x and y alone.
        wanted.zMax[7] = wanted.zMin[7] = zMid;
        bool first = true;
        for (const double z : {zMax, zMin}) {
            for (const double y : {yMin, yMax}) {
                for (const double x : {xMin, xMax}) {
                    double h = 0.0;
                    double v = 0.0;
                    ProjectToViewPlane(x, y, z, &h, &v);
                    // The first corner seeds all four values; otherwise the old extents copied
                    // into wanted would take part in the minimum and maximum and the range could
                    // not shrink.
                    wanted.xMax[7] = first ? h : std::max(wanted.xMax[7], h);
                    wanted.xMin[7] = first ? h : std::min(wanted.xMin[7], h);
                    wanted.yMax[7] = first ? v : std::max(wanted.yMax[7], v);
                    wanted.yMin[7] = first ? v : std::min(wanted.yMin[7], v);
                    first = false;
                }
            }
        }
    } else {
        wanted.xMax[o] = xMax;
        wanted.xMin[o] = xMin;
        wanted.yMax[o] = yMax;
        wanted.yMin[o] = yMin;
        wanted.zMax[o] = zMax;
        wanted.zMin[o] = zMin;
    }
    // Up to here only the copy has changed, so a refusal leaves the extents and the home view as
    // they were.
    if (!RangesValid(wanted, o)) {
        return false;
    }
    // Must come before the assignment below, or the home view would hold the new extents and there
    // would be nothing to go back to.
    SaveHomeView3D(view);
    view->extents = wanted;
    Refit(view);
    SetView3DMode(1, view);
    return true;
}

void SaveHomeView3D(TView3D* view) {
    view->homeExtents = view->extents;
    view->homePitch = view->pitch;
    view->homeYaw = view->yaw;
    view->homeRoll = view->roll;
    view->homeViewAngle = view->viewAngle;
}

// Exchanges the two states but fits nothing; a caller has to flag and refit the orientations, as
// RestoreHomeView3D does. A second call brings back the extents and angles.
void SwapHomeView3D(TView3D* view) {
    std::swap(view->homeExtents, view->extents);
    if (view->pitch != view->homePitch || view->yaw != view->homeYaw ||
        view->roll != view->homeRoll) {
        // Set whenever the swap changes an angle. It is not part of the home copy, so swapping
        // back does not bring the earlier value back.
        view->nearestOrientation = 0;
    }
    std::swap(view->homePitch, view->pitch);
    std::swap(view->homeYaw, view->yaw);
    std::swap(view->homeRoll, view->roll);
    std::swap(view->homeViewAngle, view->viewAngle);
}

void RestoreHomeView3D(TView3D* view) {
    if (view == nullptr) {
        return;
    }
    SwapHomeView3D(view);
    // the home copy may differ in any orientation, not only the one shown
    for (std::int32_t o = 1; o <= 7; ++o) {
        view->needsFit[o] = true;
    }
    Refit(view);
    InvalidateView3DWindow(view);
}

void ZoomView3D(TView3D* view, double f) {
    CORVALIND_CHECK(f > 0.0 && std::isfinite(f), "zoom factor must be finite and above 0");
    TView3DScope scope(view);
    TDrawStateSaver penState;
    // The share of the drawing rectangle taken off each side for the animation: 0.25 for a factor
    // of 0.5. For a factor of 2 it is -0.5, so the rectangle reaches beyond the drawing area
    // instead.
    const double inset = (1.0 - f) * 0.5;
    // The share of the half extent added at each end. A factor of 2 gives -0.25, so -10 to 10 with
    // a half extent of 10 becomes -7.5 to 7.5; a factor of 0.5 gives 0.5 and -15 to 15.
    const double grow = (1.0 / f - 1.0) * 0.5;
    SaveHomeView3D(view);

    const platform::Rect r = View3DDrawingRect(view);
    const auto dx = static_cast<std::int32_t>((r.right - r.left) * inset);
    const auto dy = static_cast<std::int32_t>((r.bottom - r.top) * inset);
    const platform::Rect r2{r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
    ZoomRectAnimation(r2, r, false);

    const std::int32_t o = view->orientation;
    TView3DExtents& e = view->extents;
    // All three axes are changed, the one along the line of sight included, but only in the
    // current orientation.
    e.xMin[o] -= grow * view->halfX[o];
    e.xMax[o] += grow * view->halfX[o];
    e.yMin[o] -= grow * view->halfY[o];
    e.yMax[o] += grow * view->halfY[o];
    e.zMin[o] -= grow * view->halfZ[o];
    e.zMax[o] += grow * view->halfZ[o];
    Refit(view);
    InvalidateView3DArea(view);
    SetView3DMode(1, view);
}

// The extents move against the drag so that the model follows the mouse. At 0.5 units per pixel, a
// drag of 10 pixels to the right in orientation 1 turns an x range of -10 to 10 into -15 to 5.
void PanView3D(TView3D* view, std::int32_t dx, std::int32_t dy) {
    SaveHomeView3D(view);
    const double u = UnitsPerPixel(*view);
    const double ex = dx * u;
    const double ey = dy * u;
    const std::int32_t o = view->orientation;
    TView3DExtents& e = view->extents;
    auto move = [o](TByOrientation<double>& max, TByOrientation<double>& min, double d) {
        max[o] += d;
        min[o] += d;
    };
    // The sign follows the direction in which x grows on the screen: to the right in these
    // orientations, to the left in orientation 5, and not shown at all in 3 and 4.
    if (o == 1 || o == 2 || o == 6 || o == 7) {
        move(e.xMax, e.xMin, -ex);
    } else if (o == 5) {
        move(e.xMax, e.xMin, ex);
    }
    // Pixels count downwards while y grows upwards, so a drag down raises the y range.
    if (o != 2 && o != 6) {
        move(e.yMax, e.yMin, ey);
    }
    // The same rule for z, which grows downwards in orientation 2, to the left in 3, to the right
    // in 4 and upwards in 6. These signs must agree with the rows in ScreenLimits.
    switch (o) {
    case 2:
        move(e.zMax, e.zMin, -ey);
        break;
    case 3:
        move(e.zMax, e.zMin, ex);
        break;
    case 4:
        move(e.zMax, e.zMin, -ex);
        break;
    case 6:
        move(e.zMax, e.zMin, ey);
        break;
    default:
        break;
    }
    Refit(view);
}

void ZoomView3DToRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b,
                      TView3D* view) {
    // The sizes are taken without sign, so a rectangle with its edges exchanged gets past this
    // test, but its ranges then come out reversed and are refused below. Callers should pass it
    // normalised.
    if (std::abs(r - l) < kLeastZoomRect || std::abs(b - t) < kLeastZoomRect) {
        return;
    }
    TCurrentView3DGuard current(view);
    const std::int32_t o = view->orientation;
    TView3DExtents wanted = view->extents;
    switch (o) {
    case 1:
    case 5:
        wanted.xMin[o] = PixelToWorldX(o == 1 ? l : r);
        wanted.xMax[o] = PixelToWorldX(o == 1 ? r : l);
        wanted.yMin[o] = PixelToWorldY(b);
        wanted.yMax[o] = PixelToWorldY(t);
        break;
    case 3:
    case 4:
        // In orientation 3 z grows to the left, so the right edge gives the minimum.
        wanted.zMin[o] = PixelToWorldZ(o == 3 ? r : l);
        wanted.zMax[o] = PixelToWorldZ(o == 3 ? l : r);
        wanted.yMin[o] = PixelToWorldY(b);
        wanted.yMax[o] = PixelToWorldY(t);
        break;
    case 2:
    case 6:
        wanted.xMin[o] = PixelToWorldX(l);
        wanted.xMax[o] = PixelToWorldX(r);
        wanted.zMin[o] = PixelToWorldZ(o == 2 ? t : b);
        wanted.zMax[o] = PixelToWorldZ(o == 2 ? b : t);
        break;
    default: {
        const TViewTransform& tr = view->transform;
        const double u = UnitsPerPixel(*view);
        const double cx = tr.worldCentreX;
        const double cy = tr.worldCentreY;
        // Measured from the centre of the transform: with 0.5 units per pixel, a world centre of
        // 10 and a device centre of 100, a left edge at pixel 80 gives 10 - 10 = 0. The z extents
        // keep their values.
        wanted.xMin[7] = cx + u * (l - tr.deviceCentreX);
        wanted.xMax[7] = cx + u * (r - tr.deviceCentreX);
        // The vertical difference is reversed because device pixels count downwards: the top edge
        // has the smaller pixel and must give the larger y.
        wanted.yMax[7] = cy + u * (tr.deviceCentreY - t);
        wanted.yMin[7] = cy + u * (tr.deviceCentreY - b);
        break;
    }
    }
    // A refused rectangle leaves the view and its home as they were.
    if (!RangesValid(wanted, o)) {
        return;
    }
    SaveHomeView3D(view);
    view->extents = wanted;
    InvalidateView3DArea(view);
    Refit(view);
}

void AnimateView3DZoom(const platform::Rect& rect, TView3D* view, std::int32_t direction) {
    TView3DScope scope(view);
    ZoomRectAnimation(rect, View3DDrawingRect(view), direction == 1);
}

bool ExtentsValid(const TView3D* view) {
    return RangesValid(view->extents, view->orientation);
}

bool ExtentsUsable(const TView3D* view) {
    const std::int32_t o = view->orientation;
    // The orientation indexes the half extents, so a value outside 1 to 7 is answered before they
    // are read.
    if (o < 1 || o > 7) {
        return false;
    }
    const auto [a, b] = DisplayedHalves(*view, o);
    // A NaN half extent fails this comparison and the one in ExtentsBounded, so both then return
    // false.
    return a > 1e-6 && b > 1e-6;
}

bool ExtentsBounded(const TView3D* view) {
    const std::int32_t o = view->orientation;
    if (o < 1 || o > 7) {
        return false;
    }
    const auto [a, b] = DisplayedHalves(*view, o);
    return a < 1e8 && b < 1e8;
}

// The depth box --------------------------------------------------------------------------------

bool InsideDepthBox(double x, double y, double z, const TView3D* view) {
    const TDepthLimits& d = view->depth;
    // A box whose low and high meet on some axis contains no point.
    return d.xLow < x && x < d.xHigh && d.yLow < y && y < d.yHigh && d.zLow < z && z < d.zHigh;
}

void SetDepthMode(std::int32_t mode, TView3D* view) {
    if (mode != view->depthMode) {
        InvalidateView3DArea(view);
        view->depthMode = mode;
    }
}

void SetDepthLimits(double xHigh, double xLow, double yHigh, double yLow, double zHigh,
                    double zLow, bool widen, TView3D* view) {
    TCurrentView3DGuard current(view);
    InvalidateView3DArea(view);
    const std::int32_t remembered = view->orientation;
    TDepthLimits& d = view->depth;
    // The values are assigned by position, so their order must match the order in which
    // TDepthLimits declares its members.
    d = {xLow, xHigh, yHigh, yLow, zHigh, zLow};
    for (std::int32_t i = 1; i <= 6; ++i) {
        SetView3DOrientation(i, view);
        // The length of 3 pixels depends on the scale of the orientation just selected, hence the
        // loop through all six.
        const double m = widen ? std::fabs(PixelLengthToWorld(kWidenPixels, view)) : 0.0;
        // Each pass starts from the limit given, not from the widened one, so the margins do not
        // add up: 0.5 in one orientation and 0.2 in another widen by 0.5. Without widening the
        // limits stay as given.
        d.xLow = std::min(d.xLow, xLow - m);
        d.xHigh = std::max(d.xHigh, xHigh + m);
        d.yLow = std::min(d.yLow, yLow - m);
        d.yHigh = std::max(d.yHigh, yHigh + m);
        d.zLow = std::min(d.zLow, zLow - m);
        d.zHigh = std::max(d.zHigh, zHigh + m);
    }
    // The centre has to lie within the limits before the handles are computed, because
    // UpdateDepthHandles pushes the lines away from the centre and moves the limits with them.
    Recentre(view);
    // Must precede UpdateAllDepthHandles, which takes the orientation it finds as the one whose
    // handles are to remain.
    SetView3DOrientation(remembered, view);
    UpdateAllDepthHandles(view);
}

void GetDepthLimits(double* xHigh, double* xLow, double* yHigh, double* yLow, double* zHigh,
                    double* zLow, const TView3D* view) {
    if (view == nullptr) {
        return;
    }
    const TDepthLimits& d = view->depth;
    *xHigh = d.xHigh;
    *xLow = d.xLow;
    *yHigh = d.yHigh;
    *yLow = d.yLow;
    *zHigh = d.zHigh;
    *zLow = d.zLow;
}

void GetDepthBox(double out[6], const TView3D* view) {
    const TDepthLimits& d = view->depth;
    // If this fails, out keeps whatever the caller put there, and nothing reports it.
    if (d.xLow <= d.xHigh && d.yLow <= d.yHigh && d.zLow <= d.zHigh) {
        out[0] = d.xLow;
        out[1] = d.yLow;
        out[2] = d.zLow;
        out[3] = d.xHigh;
        out[4] = d.yHigh;
        out[5] = d.zHigh;
    }
}

void UpdateDepthHandles(TView3D* view) {
    const std::int32_t o = view->orientation;
    if (o < 1 || o > 6) {
        return;
    }
    TCurrentView3DGuard current(view);
    // With snapping on, a limit read back from its pixel could jump to a snap position instead of
    // staying at its line.
    TScopedValue<bool> unsnapped(view->snapping, false);
    const TScreenLimits s = ScreenLimits(view);
    auto& handles = view->depthHandles;

    const Axis v = VerticalAxis(o);
    const std::int32_t cv = ToPixel(v, CentreOf(view, v));
    // Smaller pixels lie higher, so the top line is held at least 4 above the centre: with the
    // centre at 100, a top limit at 98 goes to 96. The limit is then read back from that pixel, so
    // box and line agree.
    handles[kDepthLine1] = std::min(ToPixel(v, *s.top), cv - kLeastCentreGap);
    handles[kDepthLine2] = std::max(ToPixel(v, *s.bottom), cv + kLeastCentreGap);
    *s.top = FromPixel(v, handles[kDepthLine1]);
    *s.bottom = FromPixel(v, handles[kDepthLine2]);

    const Axis h = HorizontalAxis(o);
    const std::int32_t ch = ToPixel(h, CentreOf(view, h));
    handles[kDepthLine3] = std::min(ToPixel(h, *s.left), ch - kLeastCentreGap);
    handles[kDepthLine4] = std::max(ToPixel(h, *s.right), ch + kLeastCentreGap);
    *s.left = FromPixel(h, handles[kDepthLine3]);
    *s.right = FromPixel(h, handles[kDepthLine4]);

    handles[kDepthCentreV] = cv;
    handles[kDepthCentreH] = ch;
}

void UpdateAllDepthHandles(TView3D* view) {
    TCurrentView3DGuard current(view);
    const std::int32_t remembered = view->orientation;
    // the current orientation last, so that the handles are its own
    for (std::int32_t i = 1; i <= 6; ++i) {
        if (i != remembered) {
            SetView3DOrientation(i, view);
            UpdateDepthHandles(view);
        }
    }
    // In orientation 7 the update that follows returns at once, and the handles stay those of
    // orientation 6, the last one visited.
    SetView3DOrientation(remembered, view);
    UpdateDepthHandles(view);
}

void ApplyDepthRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b,
                    TView3D* view) {
    const std::int32_t o = view->orientation;
    if (o == 7) {
        return;
    }
    TView3DScope scope(view);
    TScopedValue<bool> unsnapped(view->snapping, false);
    // The old lines are invalidated now, while the handles still hold their pixels;
    // UpdateAllDepthHandles below overwrites them.
    if (TGraphicsPort* port = CurrentPort()) {
        const auto& handles = view->depthHandles;
        const platform::Rect lines{handles[kDepthLine3], handles[kDepthLine1],
                                   handles[kDepthLine4], handles[kDepthLine2]};
        const platform::Rect given{l, t, r, b};
        port->InvalidateArea(&lines, true);
        port->InvalidateArea(&given, true);
    }
    const TScreenLimits s = ScreenLimits(view);
    const Axis h = HorizontalAxis(o);
    const Axis v = VerticalAxis(o);
    *s.left = FromPixel(h, std::min(l, r));
    *s.right = FromPixel(h, std::max(l, r));
    *s.top = FromPixel(v, std::min(t, b));
    *s.bottom = FromPixel(v, std::max(t, b));
    // The new limits may leave the centre outside, so it is moved before the handles are derived
    // from it.
    Recentre(view);
    UpdateAllDepthHandles(view);
}

// The reverse of UpdateDepthHandles, run after a drag has moved the handles. It keeps no distance
// itself and relies on the tracker for that; the axis not displayed keeps its limits and centre.
void DepthHandlesToLimits(TView3D* view) {
    const std::int32_t o = view->orientation;
    if (o == 7) {
        return;
    }
    TCurrentView3DGuard current(view);
    const TScreenLimits s = ScreenLimits(view);
    const auto& handles = view->depthHandles;
    const Axis h = HorizontalAxis(o);
    const Axis v = VerticalAxis(o);
    *s.top = FromPixel(v, handles[kDepthLine1]);
    *s.bottom = FromPixel(v, handles[kDepthLine2]);
    *s.left = FromPixel(h, handles[kDepthLine3]);
    *s.right = FromPixel(h, handles[kDepthLine4]);
    CentreOf(view, v) = FromPixel(v, handles[kDepthCentreV]);
    CentreOf(view, h) = FromPixel(h, handles[kDepthCentreH]);
}
