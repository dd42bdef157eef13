/*
 * Turns the cursor's pixel into the figures of the control strip. DrawCursorReadout maps the pixel
 * to design coordinates, ReadoutValues expresses them relative to the zero point, and the
 * difference from the shared anchor gives angle and distance. SetReadoutAnchor stores the anchor
 * in the same relative values, so the two can be subtracted directly. The last pixel drawn is kept
 * in the view tables and suppresses a repeated drawing.
 */
#include "design/cursor_readout.h"

#include <cmath>
#include <numbers>

#include "design/design_services.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"

namespace {

inline constexpr int kDegreeList = 143;
inline constexpr int kPlainFace = 0;
inline constexpr int kStandardFont = 2;
inline constexpr int kReadoutTextPixels = 12;

// Right and bottom edges are outside, so two rectangles that share an edge do not both claim a
// pixel on it.
bool Contains(const IntRect& r, const IntPoint& p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The read-out values of the design coordinates (h, v) of a view's pixel.
void ReadoutValues(double h, double v, int kind, double* H, double* V) {
    const Point3D z = GetZeroPoint();
    const bool mirror = ViewTables().MirrorTransverse != 0;
    *H = h;
    *V = v;
    // Design z grows downward, so the zero point's z minus v reads upward. Mirroring changes the
    // sign of h before the zero point is taken off: h = 3 with zero y = 1 reads 2, mirrored it
    // reads -4.
    if (kind == view_kind::bodyPlan || kind == view_kind::planeView) {
        *H = (mirror ? -h : h) - z.y;
        *V = z.z - v;
    } else if (kind == view_kind::profile) {
        *H = h - z.x;
        *V = z.z - v;
    } else if (kind == view_kind::plan) {
        *H = h - z.x;
        *V = mirror ? z.y + v : z.y - v;
    }
}

std::string LengthText(double value) {
    return LengthToString(value, GetLengthUnit(), DefaultLengthDecimals(), true, true, false);
}

void DrawFields(const IntPoint& point, double H, double V, double angle, double distance) {
    std::int32_t* last = ViewTables().stripWords;
    // The first two strip words hold the last pixel drawn. They are stored after the four fields
    // are written, and the comparison looks at the pixel alone.
    if (point.x == last[0] && point.y == last[1]) {
        return;
    }
    const IntRect* f = ViewTables().readoutField;
    DrawStripText(f[1], LengthText(H));
    DrawStripText(f[2], LengthText(V));
    DrawStripText(f[3], " " + NumToStr(angle, 1, true) + GetIndString(kDegreeList, 1));
    DrawStripText(f[4], LengthText(distance));
    last[0] = point.x;
    last[1] = point.y;
}

} // namespace

TReadoutAnchor& ReadoutAnchor() {
    static TReadoutAnchor anchor;
    return anchor;
}

void SetReadoutAnchor(int px, int py, double x, double y, double z, int kind, bool fromPixel) {
    if (kind != view_kind::bodyPlan && kind != view_kind::profile && kind != view_kind::plan &&
        kind != view_kind::planeView) {
        return;
    }
    TReadoutAnchor& a = ReadoutAnchor();
    // The pixel is mapped without snapping and passes through ReadoutValues, the function the
    // cursor itself uses, so a cursor on the same unsnapped pixel gives differences of zero.
    if (fromPixel) {
        const TViewScale scale = ViewScale(ViewTables().viewRect[kind], kind);
        double h = 0.0, v = 0.0;
        ViewPixelsToDesign(px, py, scale, kind, false, &h, &v);
        ReadoutValues(h, v, kind, &a.h, &a.v);
        return;
    }
    const Point3D zero = GetZeroPoint();
    if (kind == view_kind::bodyPlan || kind == view_kind::planeView) {
        a = TReadoutAnchor{y - zero.y, zero.z - z};
    } else if (kind == view_kind::profile) {
        a = TReadoutAnchor{x - zero.x, zero.z - z};
    } else {
        a = TReadoutAnchor{x - zero.x, y - zero.y};
    }
}

double ReadoutAngle(double dH, double dV) {
    // A vertical direction is settled first because the division below would be by zero.
    if (dH == 0.0) {
        return dV == 0.0 ? 0.0 : dV > 0.0 ? 90.0 : 270.0;
    }
    // The arctangent covers only -90 to 90, so the quadrant is restored from the signs: (1, 1)
    // gives 45, (-1, 1) gives -45 + 180 = 135, (-1, -1) gives 45 + 180 = 225 and (1, -1) gives -45
    // + 360 = 315.
    double angle = std::atan(dV / dH) * 180.0 / std::numbers::pi;
    if (dH < 0.0) {
        angle += 180.0;
    } else if (dV < 0.0) {
        angle += 360.0;
    }
    return angle;
}

void DrawCursorReadout(IntPoint* point, bool snap) {
    TDesignSeams& port = DesignServices();
    // Saved before the font is changed and restored at the single exit, so a path that draws
    // nothing also leaves the port as it found it.
    port.drawing->SavePortState();
    port.drawing->SetPortTextFont(kPlainFace, kStandardFont,
                                  port.drawing->PixelsToPointsY(kReadoutTextPixels));
    const int kind = port.framework->CurrentViewNumber();
    const TViewTables& t = ViewTables();
    // The range test on kind has to stand before viewRect[kind], which it keeps within the table.
    if (kind >= 0 && kind < kViewCount && kind != view_kind::perspective &&
        Contains(t.viewRect[kind], *point) && t.StripShown != 0 &&
        kind == port.framework->CurrentViewId()) {
        const Point3D zero = GetZeroPoint();
        // Inside the key plan of the body plan the horizontal pixel alone has a meaning: it reads
        // as a length from the zero point's x, and the other three fields show zero.
        if (kind == view_kind::bodyPlan && Contains(t.keyPlanRect, *point) &&
            ZeroPointState().readoutSwitch != 0) {
            double h = 0.0, v = 0.0;
            ViewPixelsToDesign(point->x, 0, ViewScale(t.keyPlanRect, view_kind::keyPlan),
                               view_kind::keyPlan, false, &h, &v);
            DrawFields(*point, h - zero.x, 0.0, 0.0, 0.0);
        } else {
            const TViewScale scale = ViewScale(t.viewRect[kind], kind);
            double h = 0.0, v = 0.0;
            ViewPixelsToDesign(point->x, point->y, scale, kind, snap, &h, &v);
            // The snapped point is mapped back to a pixel before drawing, so the caller and the
            // repeat test both see the snapped position.
            if (snap) {
                *point = DesignToViewPixels(h, v, scale, kind);
            }
            double H = 0.0, V = 0.0;
            ReadoutValues(h, v, kind, &H, &V);
            const double dH = H - ReadoutAnchor().h;
            const double dV = V - ReadoutAnchor().v;
            const double angle = ReadoutAngle(LengthToCurrentUnit(dH), LengthToCurrentUnit(dV));
            DrawFields(*point, H, V, angle, std::sqrt(dH * dH + dV * dV));
        }
    }
    port.drawing->RestorePortState();
}

void ShowModifiedIndicator(int on) {
    DesignServices().framework->SetStatusFieldMarker(on != 0);
}

void SetDesignStatusText(const std::string& text) {
    DesignServices().framework->SetStatusFieldText(text);
}

void ClearDesignStatusText() {
    DesignServices().framework->ClearStatusField();
}
