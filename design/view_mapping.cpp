/*
 * Converts between design coordinates and window pixels and lays out the parts of a view window. A
 * scale fits the design into the window; projection picks two design axes, subtracts the view
 * centre, divides by the scale and adds the view's pixel origin, and the way back reverses those
 * steps. Origins, zooms and rectangles sit in the shared ViewTables(), so a view's origin must be
 * computed and its window laid out before drawing relies on them. Design size, view centre, snap
 * size and zero point come from the zero-point state.
 */
#include "design/view_mapping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "geometry/curve_point.h"
#include "geometry/geometry_services.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

const RGBColour16 kStripFore{0, 0, 0, 0, 0};
const RGBColour16 kStripBack{0xFFFF, 0xFFFF, 0xFFFF, 0, 0};

// Half away from zero; the value is already within the pixel range, where its fraction
// (value less its whole part) is exact.
std::int32_t RoundAway(double value) {
    // The cast drops the fraction towards zero, so the remainder's sign tells which way to step:
    // 2.5 gives 2 and 0.5, hence 3; -2.5 gives -2 and -0.5, hence -3.
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    return static_cast<std::int32_t>(whole + (fraction >= 0.5 ? 1 : 0) -
                                     (fraction <= -0.5 ? 1 : 0));
}

// A kind outside the tables gets a default point instead of a read past the array.
IntPoint OriginOf(int kind) {
    return kind >= 0 && kind < kViewCount ? ViewTables().viewOrigin[kind] : IntPoint{};
}

double PixelLimit() {
    return DesignServices().drawing->PortPrinting() ? kPrintPixelLimit : kScreenPixelLimit;
}

// Clamps as double before the integer cast, because casting a value too large for the integer is
// undefined; an infinite offset therefore ends at the limit.
std::int32_t ToPixel(double origin, double offset, double limit) {
    const double p = origin + offset;
    // std::clamp would pass a NaN through to the cast, so it is caught first and the point falls
    // on the origin.
    if (std::isnan(p)) {
        return RoundAway(origin);
    }
    return RoundAway(std::clamp(p, -limit, limit));
}

bool BodyPlanKind(int kind) {
    return kind == view_kind::bodyPlan || kind == view_kind::planeView;
}

// Counts steps from the zero point, so the zero point itself lies on the grid: 7.3 with zero 1 and
// g 0.5 is 12.6 steps, rounds to 13 and gives 7.5. g must not be 0, which SnapToGrid ensures.
double SnapValue(double value, double zero, double g) {
    return zero + g * std::round((value - zero) / g);
}

// The windows of the list that are not design views and draw over the whole window.
bool WholeWindowView(int view) {
    switch (view) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 13:
    case 15:
    case 21:
    case 36:
        return true;
    default:
        return false;
    }
}

IntRect MakeRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    return IntRect{left, top, right, bottom};
}

} // namespace

// The size rule divides the design size by the zoomed width; where section dimensions are known
// and the window has height, a fitting rule replaces it. By the size rule, a size of 49 on screen
// in 500 pixels at zoom 1 gives 49 / 500 / 0.98 = 0.1 units per pixel.
TViewScale ViewScale(const IntRect& rect, int view) {
    const TViewTables& t = ViewTables();
    const bool known = view >= 0 && view < kViewCount;
    std::int64_t w = static_cast<std::int64_t>(rect.right) - rect.left;
    if (w == 0) {
        w = 100;
    }
    const double zoom = known ? t.zoom[view] : 1.0;
    // The lower bound also catches a negative width, so the divisor below stays positive.
    const double d = std::clamp(static_cast<double>(w) * zoom, 1e-9, 1e9);
    double s = DesignSize() / d;
    if (!DesignServices().drawing->PortPrinting()) {
        s /= 0.98;
    }
    const std::int64_t h = static_cast<std::int64_t>(rect.bottom) - rect.top;
    const TZeroPointState& z = ZeroPointState();
    // What the kind shows of the design across and down: the body plan both sides' breadth
    // and the depth; on screen the profile the length and the depth, the plan the length and
    // both sides' breadth. 0 where the size rules.
    double across = 0.0;
    double down = 0.0;
    // SetDesignSize zeroes the section dimensions and CentreViewOnDesign fills them again; between
    // the two, the size rule holds here.
    if (BodyPlanKind(view)) {
        across = z.sectionWidth;
        down = z.sectionDepth;
    } else if ((view == view_kind::profile || view == view_kind::plan) &&
               !DesignServices().drawing->PortPrinting()) {
        across = z.sectionLength;
        down = view == view_kind::profile ? z.sectionDepth : z.sectionWidth;
    }
    if (known && h > 0 && across > 0.0 && down > 0.0) {
        // The design fills the window with a margin each side, room for the labels at its
        // ends.
        constexpr double kFill = 0.85;
        const double horizontal = across / (static_cast<double>(w) * kFill);
        // Multiplied by the aspect because sy is s divided by it at the end; the two cancel and
        // the height fits at any aspect.
        const double vertical = down * t.aspect[view] / (static_cast<double>(h) * kFill);
        // The larger need wins so that both directions fit. Window 1000 by 500, across 17, down 5,
        // aspect and zoom 1: 17 / 850 = 0.02 against 5 / 425 = 0.0118, so 0.02 is used and the
        // depth takes 250 pixels.
        s = std::max(horizontal, vertical) / std::clamp(zoom, 1e-9, 1e9);
    }
    return TViewScale{s, s / (known ? t.aspect[view] : 1.0)};
}

// Breadth runs down the plan but across the body plan, with opposite signs. A kind that matches no
// branch keeps 0, 0 and so lands on its view origin.
IntPoint ProjectToView(double x, double y, double z, int kind, const TViewScale& scale,
                       bool otherSide) {
    const bool mirror = ViewTables().MirrorTransverse != 0;
    // The two switches cancel: both set gives the same sign as neither, and either one alone flips
    // y.
    const bool planSign = mirror == otherSide; // y itself in the plan, -y in the body plan
    double h = 0.0;
    double v = 0.0;
    if (kind == view_kind::keyPlan || kind == view_kind::plan) {
        h = x;
        v = planSign ? y : -y;
    } else if (BodyPlanKind(kind)) {
        h = planSign ? -y : y;
        v = z;
    } else if (kind == view_kind::profile) {
        h = x;
        v = z;
    }
    return DesignToViewPixels(h, v, scale, kind);
}

// The centre's x comes off where h runs along the length, its z where v is a height; the plane
// view's coordinates are used as they come. In the profile, h 12 with centre x 10, sx 0.05 and
// origin x 200 gives 200 + 2 / 0.05 = 240.
IntPoint DesignToViewPixels(double h, double v, const TViewScale& scale, int kind) {
    const Point3D c = ViewCentre();
    if (kind == view_kind::keyPlan || kind == view_kind::plan || kind == view_kind::profile) {
        h -= c.x;
    }
    if (kind == view_kind::bodyPlan || kind == view_kind::profile) {
        v -= c.z;
    }
    // A zero scale counts as no offset, which avoids 0 / 0 and puts the point on the origin.
    const double e = scale.sx == 0.0 || h == 0.0 ? 0.0 : h / scale.sx;
    const double f = scale.sy == 0.0 || v == 0.0 ? 0.0 : v / scale.sy;
    const IntPoint o = OriginOf(kind);
    const double limit = PixelLimit();
    return IntPoint{ToPixel(o.x, e, limit), ToPixel(o.y, f, limit)};
}

// Runs DesignToViewPixels backwards, so the conditions for adding the centre must stay matched
// with those there. Rounding and clamping are not undone: the result belongs to the whole pixel.
void ViewPixelsToDesign(int px, int py, const TViewScale& scale, int kind, bool snap, double* h,
                        double* v) {
    const IntPoint o = OriginOf(kind);
    *h = (static_cast<double>(px) - o.x) * scale.sx;
    *v = (static_cast<double>(py) - o.y) * scale.sy;
    const Point3D c = ViewCentre();
    if (kind == view_kind::keyPlan || kind == view_kind::plan || kind == view_kind::profile) {
        *h += c.x;
    }
    if (kind == view_kind::bodyPlan || kind == view_kind::profile) {
        *v += c.z;
    }
    // Snapping waits until the centre is added, since the grid is anchored to the zero point in
    // design coordinates.
    if (snap) {
        SnapToGrid(*h, *v, kind);
    }
}

void SnapToGrid(double& h, double& v, int kind) {
    const double g = ZeroPointState().snapSize;
    // The negated comparison also rejects a NaN size; without a positive finite size the
    // coordinates stay as they are.
    if (!(g > 0.0) || !std::isfinite(g)) {
        return;
    }
    const Point3D z = GetZeroPoint();
    if (BodyPlanKind(kind)) {
        h = SnapValue(h, z.y, g);
        v = SnapValue(v, z.z, g);
    } else if (kind == view_kind::profile) {
        h = SnapValue(h, z.x, g);
        v = SnapValue(v, z.z, g);
    } else if (kind == view_kind::plan) {
        h = SnapValue(h, z.x, g);
        v = SnapValue(v, z.y, g);
    }
}

// Boxes the shown grid and the visible surfaces' meshes, moves the box to the view centre and
// forms the rectangle per kind. SetDoubleRect takes low vertical, low horizontal, high vertical,
// high horizontal, so z comes before x or y in the calls below.
void DesignWorldRect(int kind, DoubleRect* rect, double u, double* factor) {
    *factor = 1.0;
    if (DesignLoaded() == 0) {
        SetDoubleRect(*rect, -0.1, -0.1, 0.1, 0.1);
        return;
    }
    Point3D hi{-kFarExtent, -kFarExtent, -kFarExtent};
    Point3D lo{kFarExtent, kFarExtent, kFarExtent};
    const TDisplaySwitches& d = DisplaySwitches();
    if (d.ShowGrid != 0) {
        GridExtents(hi, lo);
    }
    TCurvePoint max, min;
    MakeCurvePoint(&max, hi.x, hi.y, hi.z);
    MakeCurvePoint(&min, lo.x, lo.y, lo.z);
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (GetSurface(s)->visible != 0) {
            ExtendExtentsBySurface(max, min, s);
        }
    }
    const Point3D c = ViewCentre();
    hi = Point3D{max.x - c.x, max.y - c.y, max.z - c.z};
    lo = Point3D{min.x - c.x, min.y - c.y, min.z - c.z};
    const double b = std::max(hi.y, std::fabs(lo.y));
    const double t = DesignSize();
    const bool labels = d.ShowGrid != 0 && d.ShowGridLabels != 0;
    // Room for the grid labels, added on the high sides only. Size 100 at u = 2 gives 5 across and
    // 3.33 down, and the profile's factor becomes 200 / 205 = 0.976.
    const double m1 = labels ? t * u / 40.0 : 0.0;
    const double m2 = labels ? t * u / 60.0 : 0.0;
    switch (kind) {
    case view_kind::perspective: {
        const TViewTables& v = ViewTables();
        const double rad = std::numbers::pi / 180.0;
        const double p = v.pitch * rad, r = v.roll * rad, y = v.yaw * rad;
        const double sP = std::fabs(std::sin(p)), cP = std::cos(p);
        const double sR = std::fabs(std::sin(r)), cR = std::cos(r);
        const double sY = std::fabs(std::sin(y)), cY = std::fabs(std::cos(y));
        rect->top = -u * (t * sP + (2 * b * sR - 2 * lo.z * cR) * cP) / 2;
        rect->bottom = u * (t * sP + (2 * b * sR + 2 * hi.z * cR) * cP) / 2;
        // The sign of the roll decides which side the top and the bottom of the design lean to, so
        // the hi.z and lo.z terms change places.
        if (std::sin(r) >= 0) {
            rect->left = -u * (t * sY + (-2 * lo.z * sR + 2 * b * cR) * cY) / 2;
            rect->right = u * (t * sY + (2 * hi.z * sR + 2 * b * cR) * cY) / 2;
        } else {
            rect->left = -u * (t * sY + (2 * hi.z * sR + 2 * b * cR) * cY) / 2;
            rect->right = u * (t * sY + (-2 * lo.z * sR + 2 * b * cR) * cY) / 2;
        }
        *factor = (u * t / 2) / (rect->right * 1.1);
        break;
    }
    case view_kind::bodyPlan:
        SetDoubleRect(*rect, u * lo.z, -u * hi.y, u * hi.z + m2, u * hi.y + m1);
        *factor = u * t / (2 * u * (hi.y - lo.y) + m1);
        break;
    case view_kind::profile:
        SetDoubleRect(*rect, u * lo.z, u * lo.x, u * hi.z + m2, u * hi.x + m1);
        *factor = u * t / (u * t + m1);
        break;
    case view_kind::plan:
        // With the split display the rectangle ends at the centreline plus label room, so one half
        // of the plan is covered.
        SetDoubleRect(*rect, -u * hi.y, u * lo.x, d.SplitDisplaySwitch != 0 ? m2 : u * hi.y + m2,
                      u * hi.x + m1);
        *factor = u * t / (u * t + m1);
        break;
    default:
        break;
    }
}

// Sends far points at both ends of each axis through the current transform; the axis whose point
// lands nearest the picture's middle is the one looked along. If the transform leaves x and y
// alone, (0, 0, 10000) lands at distance 0 and axis 0 results.
int DominantViewAxis() {
    static constexpr double kFar = 10000.0;
    static constexpr struct {
        double x, y, z;
        int axis;
    } probes[] = {{0, 0, kFar, 0},  {0, kFar, 0, 2},  {kFar, 0, 0, 1},
                  {0, 0, -kFar, 0}, {0, -kFar, 0, 2}, {-kFar, 0, 0, 1}};
    // A probe counts only if it lands nearer than 10000, the root of 1e8; if none does, axis 0
    // stays. On a tie the earlier probe wins.
    double best = 1e8;
    int axis = 0;
    for (const auto& p : probes) {
        const Point3D q = GeometryServices().TransformPoint3D(p.x, p.y, p.z);
        const double length = q.x * q.x + q.y * q.y;
        if (length < best) {
            best = length;
            axis = p.axis;
        }
    }
    return axis;
}

void ComputeViewOrigin(int view) {
    IntRect r;
    if (view < 0 || view >= kViewCount || !DesignServices().framework->ViewPortRect(view, &r)) {
        return;
    }
    TViewTables& t = ViewTables();
    const double w = static_cast<double>(r.right) - r.left;
    const double h = static_cast<double>(r.bottom) - r.top;
    // Measured from the port's own corner: r.left and r.top are not added. A width of 801 at
    // fraction 0.5 gives 400.5, rounded to 401.
    t.viewOrigin[view] =
        IntPoint{RoundAway(w * t.originFractionX[view]), RoundAway(h * t.originFractionY[view])};
}

// Leaves the tables alone and writes *origin only on success.
bool MiddleViewOrigin(int view, IntPoint* origin) {
    IntRect r;
    if (!DesignServices().framework->ViewPortRect(view, &r)) {
        return false;
    }
    *origin = IntPoint{RoundAway((static_cast<double>(r.right) - r.left) * 0.5),
                       RoundAway((static_cast<double>(r.bottom) - r.top) * 0.5)};
    return true;
}

// The view and band rectangles are kept per view, but the strip, read-out fields, sliders and key
// plan exist once for all views, so the strip and its fields describe the window laid out last.
void LayoutView(int view) {
    IntRect r;
    if (view < 0 || view >= kViewCount || !DesignServices().framework->ViewPortRect(view, &r)) {
        return;
    }
    TViewTables& t = ViewTables();
    IntRect& vr = t.viewRect[view];
    vr = MakeRect(r.left, r.top, r.right, r.bottom - kStripHeight);
    t.bottomBand[view] = MakeRect(r.left, r.bottom - kStripHeight, r.right, r.bottom);
    if (DesignLoaded() != 0) {
        if (view == view_kind::perspective) {
            // vr refers to the table entry itself, and the insets come first because the sliders
            // are placed against the narrowed rectangle.
            vr.left += 15;
            vr.right -= 15;
            t.slider[0] = MakeRect(r.left - 1, vr.top - 1, vr.left, vr.bottom + 1);
            t.slider[1] = MakeRect(vr.right, vr.top - 1, r.right + 1, vr.bottom + 1);
            t.slider[2] = MakeRect(r.left + 15, vr.bottom, r.right - 14, r.bottom + 1);
        } else if (view == view_kind::bodyPlan) {
            // A view 1000 wide gives k = 270: the key plan is 267 wide and, from 3 to 134 below
            // the top, 131 high.
            const std::int32_t k = RoundAway((vr.right - vr.left) * 0.27);
            IntRect& key = t.keyPlanRect;
            key =
                MakeRect(vr.right - k, vr.top + 3, vr.right - 3, vr.top + RoundAway((k - 3) / 2.0));
            t.keyPlanBar = MakeRect(key.left, key.bottom - 2, key.right, key.bottom + 9);
            t.viewOrigin[view_kind::keyPlan] = IntPoint{key.left + (key.right - key.left) / 2,
                                                        key.top + (key.bottom - key.top) / 2 + 2};
        } else if (WholeWindowView(view)) {
            vr = r;
            t.bottomBand[view] =
                MakeRect(r.right - kStripHeight, r.bottom - kStripHeight, r.right, r.bottom);
        }
    }
    const IntRect strip = MakeRect(r.left, r.bottom - kStripHeight, r.right - 16, r.bottom);
    t.stripRect = strip;
    const std::int32_t shift = view == view_kind::planeView ? 45 : 0;
    // With the window's left edge at 0, field 1 spans 30 to 95 and field 2 spans 115 to 180,
    // unless the strip ends sooner.
    for (int i = 1; i <= 5; ++i) {
        IntRect& f = t.readoutField[i];
        f.left = r.left + 30 + 85 * (i - 1) + shift;
        f.right = f.left + 65;
        f.top = r.bottom - 14;
        f.bottom = r.bottom - 2;
        // A field that starts past the strip's end gets zero width, not a negative one.
        f.right = f.left > strip.right ? f.left : std::min(f.right, strip.right);
    }
    IntRect& f5 = t.readoutField[5];
    f5.right = std::max(f5.left, strip.right - 17);
    if (view == view_kind::perspective) {
        f5 = MakeRect(strip.left + 20, strip.top - 16, 0, strip.bottom - 16);
        f5.right = std::max(f5.left, strip.right - 96);
    }
}

// Icons are placed by the shared read-out fields, so LayoutView must have run last for this same
// view. With a design loaded, a view that is not the current one draws nothing and leaves
// StripShown alone.
void DrawViewControlStrip(int view) {
    TDesignSeams& port = DesignServices();
    TViewTables& t = ViewTables();
    port.drawing->SavePortState();
    if (DesignLoaded() == 0) {
        t.StripShown = 0;
    } else if (view == port.framework->CurrentViewNumber()) {
        if (view == view_kind::bodyPlan || view == view_kind::profile || view == view_kind::plan ||
            view == view_kind::planeView) {
            t.StripShown = 1;
            const IntRect& vr = t.viewRect[view];
            port.drawing->EraseRectInColours(
                MakeRect(vr.left, vr.bottom, vr.right, vr.bottom + kStripHeight), kStripFore,
                kStripBack);
            const IntRect* f = t.readoutField;
            DrawIconAt(38, f[1].left - 20, f[1].bottom - 13);
            DrawIconAt(39, f[2].left - 16, f[2].bottom - 13);
            DrawIconAt(41, f[3].left - 16, f[3].bottom - 12);
            DrawIconAt(43, f[4].left - 16, f[4].bottom - 13);
        } else {
            t.StripShown = 0;
        }
    }
    port.drawing->RestorePortState();
}

void DrawStripText(const IntRect& rect, const std::string& text) {
    TDesignSeams& port = DesignServices();
    port.drawing->EraseRectInColours(rect, kStripFore, kStripBack);
    port.drawing->DrawTextClipped(text, rect.left + 2, rect.bottom - 2, rect);
}

void DrawIconAt(int icon, int x, int y) {
    DesignServices().drawing->DrawIcon(icon, x, y);
}
