// Datum lines, labelled marks and the grounding picture of the hull views.
#include "render/datum_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/design_grid.h" // FrameOfReference
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h" // GetCurrentFontRecord
#include "foundation/check.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "platform/font.h" // TextMetrics
#include "render/element_pens.h"
#include "render/grid_labels.h" // kPointsPerMetre, TextWidthInPoints
#include "render/label_layout.h"
#include "render/reference_marks.h"
#include "render/render_services.h"
#include "render/view_point.h"
#include "sections/down_flooding.h"
#include "sections/stage_records.h"
#include "sections/water_surface.h"

namespace {

constexpr int kLabelList = 150;
constexpr int kApItem = 1;
constexpr int kFpItem = 2;
constexpr int kBaselineItem = 3;
constexpr int kMidshipsItem = 7;
constexpr int kItemTextList = 5167;
constexpr int kZeroPointItem = 17;
constexpr int kGroundBandGap = 54; // pixels below the lowest of baseline and contacts

// On screen the helpers work in whole pixels with y growing downward. The other two targets share
// the scaled path, which works in metres with the vertical up.
enum class TTarget { screen, world, exporting };

// The export is tested first, so it wins if a world drawing is active as well. The answer is read
// afresh from the services at each call, not stored.
TTarget CurrentTarget() {
    if (ExportDrawingFlag() != 0) {
        return TTarget::exporting;
    }
    if (RenderServices().printing->WorldDrawingActive() != 0) {
        return TTarget::world;
    }
    return TTarget::screen;
}

// A range test, so it relies on perspective and plan being the lowest and highest values of the
// hull view kinds.
bool IsHullViewKind(int kind) {
    return kind >= view_kind::perspective && kind <= view_kind::plan;
}


int FontSize() {
    return DrawingPort().Font().Style().pointSize;
}

// A text's width in points.
double TextPoints(const std::string& text) {
    return TextWidthInPoints(text);
}

// One point's length in the target's metres: the world's drawing scale, or the export's.
double PointLength(TTarget target, bool datum) {
    // Datum marks take the drawing scale even while exporting. Other labels of an export take the
    // export's own scale.
    const double ratio = target == TTarget::world || datum
                             ? RenderServices().printing->GetCurrentDrawingScale()
                             : RenderServices().exchange->ExportScale();
    // Dividing by the ratio undoes the reduction of the drawing: at a ratio of 0.01 one point
    // covers 100 times its paper length in the hull's metres. The ratio must not be zero.
    return 1.0 / kPointsPerMetre / ratio;
}

// A point of the scaled target's frame: the world's (h, v) relative to the view centre with
// the vertical up, as the view's lines are drawn, or the export's (along, up, across) from the
// zero point.
struct TFramePoint {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

// In the world's frame the subtraction is turned round for z, which grows downward in the design:
// with the centre at z 0, a point at z -3 gets b = 3. The third coordinate stays 0 there, since
// the world target draws in two dimensions.
TFramePoint ToFrame(const Point3D& p, int kind, TTarget target) {
    if (target == TTarget::exporting) {
        // where the view's own lines go, the shown half
        const Point3D e = ExportFramePoint(p.x, p.y, p.z, kind, 1);
        return {e.x, e.y, e.z};
    }
    if (kind == view_kind::perspective) {
        TFramePoint f;
        ProjectLabelPoint(p, &f.a, &f.b);
        return f;
    }
    const Point3D centre = ViewCentre();
    if (kind == view_kind::bodyPlan) {
        return {p.y - centre.y, centre.z - p.z, 0.0};
    }
    if (kind == view_kind::plan) {
        return {p.x - centre.x, p.y - centre.y, 0.0};
    }
    return {p.x - centre.x, centre.z - p.z, 0.0};
}

// Lets the view mapping itself find the pixel by moving the pen to the point and reading it back.
// The pen stays there, so a caller must not count on its earlier position.
platform::Point PenAt(const Point3D& p, int kind, const TViewScale& scale) {
    DrawToViewPoint(p.x, p.y, p.z, kind, scale, 0, 1);
    platform::Point pen;
    GetPenPosition(&pen);
    return pen;
}

// The pen ends at `to`. The on-screen datum labels read that position, so the order of the two
// points matters.
void DatumLine(const Point3D& from, const Point3D& to, int kind, const TViewScale& scale) {
    DrawToViewPoint(from.x, from.y, from.z, kind, scale, 0, 1);
    DrawToViewPoint(to.x, to.y, to.z, kind, scale, 1, 1);
}

Point3D Plus(const Point3D& p, const Point3D& q) {
    return Point3D{p.x + q.x, p.y + q.y, p.z + q.z};
}

// The drawing area of the kind on screen, where its labels are kept; empty when unknown.
IntRect LabelArea(int kind) {
    // The range test comes before the table is indexed. An empty result doesn't hide labels,
    // because InArea takes an empty area as no limit.
    return kind >= 0 && kind < kViewCount ? ViewTables().viewRect[kind] : IntRect{};
}

// Left and top belong to the area, right and bottom do not: in an area from 0 to 100, x = 99 is
// inside and x = 100 is outside.
bool InArea(const IntRect& area, const platform::Point& p) {
    return area.right <= area.left || area.bottom <= area.top ||
           (p.x >= area.left && p.x < area.right && p.y >= area.top && p.y < area.bottom);
}

// A screen label's text with its baseline starting at (x, y), for the point `anchor`.
void QueueScreenText(const platform::Point& anchor, const std::string& text, int x, int y,
                     int kind, int textKind, int ownMark = -1) {
    TLabelText label;
    label.text = text;
    label.textKind = textKind;
    SetScreenText(&label, x, y, anchor.x, anchor.y);
    label.area = LabelArea(kind);
    // Judged by the anchor, not by where the text starts, so a label whose text begins outside the
    // area can still belong to a visible point.
    label.pointInside = InArea(label.area, anchor);
    // The number ReserveLabelMark gave for the label's own mark, or -1 when it has none.
    label.ownMark = ownMark;
    QueueLabelText(label);
}

// Anything but the world maps to exporting, so it is meant for the scaled path; the screen helpers
// name their target directly.
TLabelTarget LayoutTarget(TTarget target) {
    return target == TTarget::world ? TLabelTarget::world : TLabelTarget::exporting;
}

// The view plane's (h, v) of an export frame point of the perspective, as the copy's
// projection puts it: v up.
void ExportPlanePoint(const double* e, double* h, double* v) {
    // Reads the transform without a null test. PerspectivePlaneAxes makes that test before its
    // first call.
    if (CurrentTransform()->yDirection != 0) {
        ProjectToViewPlane(e[0], e[1], e[2], h, v);
        return;
    }
    ProjectToViewPlane(e[2], -e[1], e[0], h, v);
    *v = -*v;
}

// The export frame's vectors that move the perspective's point f one unit right and one unit
// up in the view plane: the least-length solutions of the projection's derivative there. False
// without a transform or for a projection that flattens the plane.
bool PerspectivePlaneAxes(const TFramePoint& f, double* right, double* up) {
    if (CurrentTransform() == nullptr) {
        return false;
    }
    const double p[3] = {f.a, f.b, f.c};
    // The step grows with the coordinates so that the difference does not drown in rounding:
    // coordinates summing to 99 give 0.01. The added 1 keeps it above zero at the origin.
    const double step = 1e-4 * (std::fabs(f.a) + std::fabs(f.b) + std::fabs(f.c) + 1.0);
    double j[2][3]; // rows: dh, dv over the frame's three axes
    // Central differences: for each frame axis the point is projected a step ahead and a step
    // behind, and the change in h and v over two steps becomes one column of j.
    for (int i = 0; i < 3; ++i) {
        double plus[3] = {p[0], p[1], p[2]};
        double minus[3] = {p[0], p[1], p[2]};
        plus[i] += step;
        minus[i] -= step;
        double h1 = 0.0;
        double v1 = 0.0;
        double h0 = 0.0;
        double v0 = 0.0;
        ExportPlanePoint(plus, &h1, &v1);
        ExportPlanePoint(minus, &h0, &v0);
        j[0][i] = (h1 - h0) / (2.0 * step);
        j[1][i] = (v1 - v0) / (2.0 * step);
    }
    // J^T (J J^T)^-1 taken on the two unit vectors of the plane
    double g[2][2] = {{0.0, 0.0}, {0.0, 0.0}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < 3; ++i) {
                g[r][c] += j[r][i] * j[c][i];
            }
        }
    }
    const double det = g[0][0] * g[1][1] - g[0][1] * g[1][0];
    // The determinant is compared with the product of the diagonal, so the test does not depend on
    // the projection's scale. Parallel rows give a determinant near 0 and are refused, as are
    // infinity and NaN. Nothing has been written to right or up by then.
    if (!std::isfinite(det) || !(std::fabs(det) > 1e-12 * (g[0][0] * g[1][1] + 1e-300))) {
        return false;
    }
    const double inverse[2][2] = {{g[1][1] / det, -g[0][1] / det}, {-g[1][0] / det, g[0][0] / det}};
    // Column 0 of the inverse gives the unit move to the right, column 1 the unit move up. For a
    // projection that doubles lengths, with rows (2,0,0) and (0,2,0), g is 4 on the diagonal and
    // right becomes (0.5,0,0), which projects to exactly one unit.
    for (int i = 0; i < 3; ++i) {
        right[i] = j[0][i] * inverse[0][0] + j[1][i] * inverse[1][0];
        up[i] = j[0][i] * inverse[0][1] + j[1][i] * inverse[1][1];
    }
    return true;
}

// The frame's axes of the view's plane at f in a scaled target: right and up (across in the
// plan); in the perspective's copy those of its view plane there.
void PlaneAxes(const TFramePoint& f, int kind, TTarget target, double* right, double* up) {
    // Starts from along and up, which stand as they are for the world target and for the exported
    // profile.
    right[0] = 1.0;
    right[1] = right[2] = 0.0;
    up[0] = up[2] = 0.0;
    up[1] = 1.0;
    if (target == TTarget::world) {
        return;
    }
    // The export frame is (along, up, across). Looking along the hull, right on the page is
    // therefore the negative third axis; in the plan that same axis takes the place of up.
    if (kind == view_kind::bodyPlan) {
        right[0] = 0.0;
        right[2] = -1.0;
    } else if (kind == view_kind::plan) {
        // With these axes a move of dv = 2 from (5, 0, 1) in the exported plan ends at (5, 0, -1).
        up[1] = 0.0;
        up[2] = -1.0;
    } else if (kind == view_kind::perspective && !PerspectivePlaneAxes(f, right, up)) {
        right[0] = 1.0;
        right[1] = right[2] = 0.0;
        up[0] = up[2] = 0.0;
        up[1] = 1.0;
    }
}

// f moved by (dh, dv) in the plane of the view, dv upward (across in the plan).
TFramePoint Offset(const TFramePoint& f, double dh, double dv, int kind, TTarget target) {
    // The axes are taken at f itself. In the exported perspective they change from point to point,
    // so they can't be worked out once for a whole drawing.
    double right[3];
    double up[3];
    PlaneAxes(f, kind, target, right, up);
    return {f.a + dh * right[0] + dv * up[0], f.b + dh * right[1] + dv * up[1],
            f.c + dh * right[2] + dv * up[2]};
}

// A scaled target's label text with its baseline starting at t; k is one point's length.
void QueueScaledText(const TFramePoint& t, const std::string& text, int size, int kind,
                     TTarget target, double k, int textKind, int ownMark = -1) {
    // Other kinds have no plane axes here, so their text is dropped before anything is queued.
    if (!IsHullViewKind(kind)) {
        return;
    }
    TLabelText label;
    label.target = LayoutTarget(target);
    label.text = text;
    label.textKind = textKind;
    label.gridsize = size;
    label.at[0] = t.a;
    label.at[1] = t.b;
    label.at[2] = t.c;
    // Taken at the text's start, not at the mark it belongs to; in the exported perspective the
    // two can differ slightly.
    PlaneAxes(t, kind, target, label.right, label.up);
    SetScaledCell(&label, k);
    label.ownMark = ownMark;
    QueueLabelText(label);
}

// The box of a scaled target's mark of half size m round f.
int ReserveScaledMark(const TFramePoint& f, double m, int kind, TTarget target) {
    // Measures f along the view's own axes to get a flat box. v is negated so that top is less
    // than bottom, as in screen boxes: in the world frame f = (3, 5) with m = 1 gives left 2, top
    // -6, right 4, bottom -4.
    double right[3];
    double up[3];
    PlaneAxes(f, kind, target, right, up);
    const double p[3] = {f.a, f.b, f.c};
    double h = 0.0;
    double v = 0.0;
    for (int i = 0; i < 3; ++i) {
        h += p[i] * right[i];
        v -= p[i] * up[i];
    }
    return ReserveLabelMark(LayoutTarget(target), {h - m, v - m, h + m, v + m});
}

void DrawDatumLinesOnScreen(const Point3D* datum, int kind, const TViewScale& scale) {
    const int size = FontSize();
    // The array holds aft, midships and forward points, then an offset. datum[3] is added to a
    // foot point to get the top of its upright and is not a place in the hull.
    const Point3D& aft = datum[0];
    const Point3D& midships = datum[1];
    const Point3D& forward = datum[2];
    const Point3D& height = datum[3];
    // Works from the pen, so it must directly follow the line it labels. Item 0 queues no text and
    // just shifts the pen, and views other than the profile get no text at all.
    const auto labelAt = [&](int dx, int dy, int item) {
        platform::Point pen;
        GetPenPosition(&pen);
        PortMoveTo(pen.x + dx, pen.y + dy);
        if (kind == view_kind::profile && item != 0) {
            // laid out as the marks' labels are: inside the window, none over another
            QueueScreenText(pen, GetIndString(kLabelList, item), pen.x + dx, pen.y + dy, kind,
                            element_kind::labels);
        }
    };
    SetElementPen(0, element_kind::labels, 1, 0);
    // Drawn from the top down, as the other uprights are, to leave the pen at the foot where the
    // label goes.
    DatumLine(Plus(midships, height), midships, kind, scale);
    // Moves the pen below the foot for the midships symbol, which is placed at the pen: with a
    // font size of 9 it lands 14 pixels lower.
    labelAt(0, size + 5, 0);
    SetElementPen(0, element_kind::markers, 1, 0);
    if (kind == view_kind::profile) {
        platform::Point pen;
        GetPenPosition(&pen);
        DrawMidshipsSymbol(pen.x, pen.y, size);
        // the symbol is a mark the labels keep clear of, as "MS" is on paper
        if (InArea(LabelArea(kind), pen)) {
            const IntRect box = MidshipsSymbolBox(pen.x, pen.y, size);
            ReserveLabelMark(TLabelTarget::screen,
                             {static_cast<double>(box.left), static_cast<double>(box.top),
                              static_cast<double>(box.right), static_cast<double>(box.bottom)});
        }
    }
    // The symbol was drawn with the markers' pen, so the labels' pen has to be set again before
    // the remaining lines.
    SetElementPen(0, element_kind::labels, 1, 0);
    DatumLine(Plus(aft, height), aft, kind, scale);
    labelAt(-6, size + 5, kApItem);
    DatumLine(Plus(forward, height), forward, kind, scale);
    labelAt(-4, size + 5, kFpItem);
    // Drawn towards the forward point so that the baseline's label starts just beyond that end, 5
    // pixels to the right and 1 down.
    DatumLine(aft, forward, kind, scale);
    labelAt(5, 1, kBaselineItem);
}

void DrawDatumLinesScaled(const Point3D* datum, int kind, const TViewScale& scale, TTarget target) {
    const int size = FontSize();
    // One point's length in metres. It turns font sizes and text widths, which are in points, into
    // distances in the frame.
    const double k = PointLength(target, true);
    const Point3D& aft = datum[0];
    const Point3D& midships = datum[1];
    const Point3D& forward = datum[2];
    const Point3D& height = datum[3];
    // The text centred under the datum point.
    const auto under = [&](const Point3D& p, int item, int textKind) {
        if (kind != view_kind::profile) {
            return;
        }
        const std::string text = GetIndString(kLabelList, item);
        const double w = TextPoints(text) * k;
        const TFramePoint t =
            Offset(ToFrame(p, kind, target), -w / 2.0, -2.0 * size * k, kind, target);
        QueueScaledText(t, text, size, kind, target, k, textKind);
    };
    SetElementPen(0, element_kind::labels, 1, 0);
    DatumLine(Plus(midships, height), midships, kind, scale);
    SetElementPen(0, element_kind::markers, 1, 0);
    under(midships, kMidshipsItem, element_kind::markers);
    SetElementPen(0, element_kind::labels, 1, 0);
    DatumLine(Plus(aft, height), aft, kind, scale);
    under(aft, kApItem, element_kind::labels);
    DatumLine(Plus(forward, height), forward, kind, scale);
    under(forward, kFpItem, element_kind::labels);
    DatumLine(aft, forward, kind, scale);
    if (kind == view_kind::profile) {
        const std::string text = GetIndString(kLabelList, kBaselineItem);
        // Moves the start right by the text's full width, so the gap after the forward point is as
        // wide as the text: 30 points for a text of 30.
        const TFramePoint t =
            Offset(ToFrame(forward, kind, target), TextPoints(text) * k, 0.0, kind, target);
        QueueScaledText(t, text, size, kind, target, k, element_kind::labels);
    }
}

void DrawLabelScaled(const Point3D& point, int kind, int placement, const std::string& text,
                     int shape, int markKind, int textKind, TTarget target) {
    const int size = FontSize();
    const double k = PointLength(target, false);
    // Half the mark's size: two points each way, matching the two pixels used on screen.
    const double m = 2.0 * k;
    const double h = size * k;
    const double hw = TextPoints(text) * k / 2.0;
    const TFramePoint f = ToFrame(point, kind, target);
    double tx = 0.0;
    double ty = 0.0;
    // Placement 0 puts the text above the mark, 1 to the left, 2 below and 3 to the right; any
    // other value starts it at the point. For a text 20 points wide, placement 1 gives tx = -22,
    // so the text ends at the mark's left edge. Below, the baseline drops a further font size so
    // that the letters clear the mark.
    switch (placement) {
    case 0:
        tx = -hw;
        ty = m;
        break;
    case 1:
        tx = -m - 2.0 * hw;
        ty = -m / 2.0;
        break;
    case 2:
        tx = -hw;
        ty = -m - h;
        break;
    case 3:
        tx = m;
        ty = -m / 2.0;
        break;
    default:
        break;
    }
    if (!IsHullViewKind(kind)) {
        return;
    }
    // Reserved before the text is queued, because the label carries the mark's number. A shape
    // outside 0..2 draws no mark and reserves nothing.
    const int mark = shape >= 0 && shape <= 2 ? ReserveScaledMark(f, m, kind, target) : -1;
    QueueScaledText(Offset(f, tx, ty, kind, target), text, size, kind, target, k, textKind, mark);
    SetElementPen(0, markKind, 1, 0);
    // Strokes are given as offsets from the point in the view's plane, so the same shapes serve
    // all hull views and both scaled targets.
    const auto to = [&](double dh, double dv, bool line) {
        const TFramePoint q = Offset(f, dh, dv, kind, target);
        if (line) {
            LabelLineTo(q.a, q.b, q.c, kind);
        } else {
            LabelMoveTo(q.a, q.b, q.c, kind);
        }
    };
    // Shape 0 is a diagonal cross, 1 an upright cross and 2 a square that returns to its first
    // corner to close.
    if (shape == 0) {
        to(-m, m, false);
        to(m, -m, true);
        to(-m, -m, false);
        to(m, m, true);
    } else if (shape == 1) {
        to(0.0, m, false);
        to(0.0, -m, true);
        to(-m, 0.0, false);
        to(m, 0.0, true);
    } else if (shape == 2) {
        to(-m, m, false);
        to(-m, -m, true);
        to(m, -m, true);
        to(m, m, true);
        to(-m, m, true);
    }
}

void DrawLabelOnScreen(const Point3D& point, const TViewScale& scale, int kind, int placement,
                       const std::string& text, int shape, int markKind, int textKind) {
    // The pixel is found before any stroke, since PenAt moves the pen. Text and mark are both
    // placed from this one point.
    const platform::Point c = PenAt(point, kind, scale);
    const platform::Rect r{c.x - 2, c.y - 2, c.x + 2, c.y + 2};
    // Pixel offsets of the text's start for placements 0 to 3. Screen y grows downward, so -3 is
    // above the point and 10 is below it.
    static constexpr int kTextOffsets[4][2] = {{-4, -3}, {-6, 0}, {-6, 10}, {4, 0}};
    // Guards the index into the offsets; any other placement starts the text at the point.
    const bool placed = placement >= 0 && placement <= 3;
    int mark = -1;
    // A mark outside the view's area takes no room from the labels, and its text is queued with
    // -1. The strokes below are issued all the same.
    if (shape >= 0 && shape <= 2 && InArea(LabelArea(kind), c)) {
        // One is added to right and bottom to take in the last pixel of the strokes: a point at x
        // = 100 has strokes from 98 to 102 and a box from 98 to 103.
        mark = ReserveLabelMark(TLabelTarget::screen, {static_cast<double>(r.left),
                                                       static_cast<double>(r.top),
                                                       static_cast<double>(r.right + 1),
                                                       static_cast<double>(r.bottom + 1)});
    }
    QueueScreenText(c, text, c.x + (placed ? kTextOffsets[placement][0] : 0),
                    c.y + (placed ? kTextOffsets[placement][1] : 0), kind, textKind, mark);
    SetElementPen(0, markKind, 1, 0);
    if (shape == 0) {
        PortMoveTo(r.left, r.top);
        PortLineTo(r.right, r.bottom);
        PortMoveTo(r.left, r.bottom);
        PortLineTo(r.right, r.top);
    } else if (shape == 1) {
        PortMoveTo(c.x, r.top);
        PortLineTo(c.x, r.bottom);
        PortMoveTo(r.left, c.y);
        PortLineTo(r.right, c.y);
    } else if (shape == 2) {
        PortMoveTo(r.left, r.top);
        PortLineTo(r.left, r.bottom);
        PortLineTo(r.right, r.bottom);
        PortLineTo(r.right, r.top);
        PortLineTo(r.left, r.top);
    }
}

bool Aborted() {
    // The tick comes first, so that the answer reflects the state after it.
    ProgressTick();
    return ProgressAborted();
}

// The stage-position flag of the current analysis kind (1..8; another kind counts as off).
bool StagePositionsShown() {
    const int kind = AnalysisKind();
    // The range test must stay in front: it keeps AnalysisSettingsOf from being called with a kind
    // outside 1..8.
    return kind >= 1 && kind <= 8 && AnalysisSettingsOf(kind).shownStage != 0;
}

} // namespace

void DrawDatumLines(const IntRect& rect, int kind) {
    TGraphicsPort& port = DrawingPort();
    PenState pen;
    port.GetPenState(&pen);
    // Nothing has been changed yet at this point, so an abort may leave without restoring the pen.
    if (Aborted()) {
        return;
    }
    const TViewScale scale = ViewScale(rect, kind);
    if (DesignLoaded() == 0) {
        port.SetPenState(pen);
        return;
    }
    // The font is saved here and put back after drawing, as the pen state is, so the caller finds
    // both as they were.
    TTextStyle font;
    GetCurrentFontRecord(&font);
    port.ResetPen();
    const TTarget target = CurrentTarget();
    if (target == TTarget::screen) {
        DrawDatumLinesOnScreen(DatumMarkPoints(), kind, scale);
    } else {
        DrawDatumLinesScaled(DatumMarkPoints(), kind, scale, target);
    }
    SetCurrentFontRecord(font);
    port.SetPenState(pen);
}

void DrawZeroPointMark(const IntRect& rect, int kind) {
    if (Aborted()) {
        return;
    }
    const TViewScale scale = ViewScale(rect, kind);
    // Placed below the point, with an upright cross as its mark.
    DrawHullViewLabel(GetZeroPoint(), scale, kind, 2, GetIndString(kItemTextList, kZeroPointItem),
                      1, element_kind::labels, element_kind::labels);
}

void DrawDownFloodingPoints(const IntRect& rect, int kind) {
    if (Aborted()) {
        return;
    }
    TGraphicsPort& port = DrawingPort();
    PenState pen;
    port.GetPenState(&pen);
    if (ReferenceSwitches().ShowDownFloodingPoints == 0) {
        port.SetPenState(pen);
        return;
    }
    const TViewScale scale = ViewScale(rect, kind);
    ProgressTick();
    if (DesignLoaded() == 0) {
        port.SetPenState(pen);
        return;
    }
    port.ResetPen();
    // Read once before the loop, so that all the points of one drawing use the same kind of
    // position.
    const bool staged = StagePositionsShown();
    for (int i = 0; i < DownFloodingPointCount(); ++i) {
        const DownFloodRecord& record = DownFloodRecordAt(i);
        Point3D p = record.position;
        int markKind = element_kind::downfloodingPoint;
        if (staged) {
            // Stage positions are looked up by the same index as the records, so the two lists
            // must keep the same order and length.
            p = DownFloodStagePositions()[i];
            // With the surface at z = -2 and the point at z = -1, -2 < -1 holds: the point is
            // submerged and its mark takes the other pen.
            if (WaterSurfaceHeightAt(p.x) < p.z) { // z grows downward: under the surface
                markKind = element_kind::damagedTanks;
            }
        }
        DrawHullViewLabel(p, scale, kind, 0, record.name, 1, markKind, element_kind::labels);
    }
    port.SetPenState(pen);
}

void ForgetPlacedLabels() {
    ResetLabelLayout();
}

std::vector<TPlacedLabelCell> PlacedLabelCells() {
    std::vector<TPlacedLabelCell> cells;
    // Labels laid out for the world or an export are passed over, because their cells are in
    // metres and not pixels.
    for (const TLaidLabel& l : LaidLabels()) {
        if (l.target == TLabelTarget::screen) {
            // Rounded outward so that the whole cell is covered: 10.2 to 20.6 becomes 10 to 21.
            cells.push_back({l.text, IntRect{static_cast<int>(std::floor(l.cell.left)),
                                             static_cast<int>(std::floor(l.cell.top)),
                                             static_cast<int>(std::ceil(l.cell.right)),
                                             static_cast<int>(std::ceil(l.cell.bottom))}});
        }
    }
    return cells;
}

// The font is restored here but the pen is not. A caller that needs its pen back saves it round
// the call, as DrawDownFloodingPoints does round its loop.
void DrawHullViewLabel(const Point3D& point, const TViewScale& scale, int kind, int placement,
                       const std::string& text, int shape, int markKind, int textKind) {
    TTextStyle font;
    GetCurrentFontRecord(&font);
    const TTarget target = CurrentTarget();
    if (target == TTarget::screen) {
        DrawLabelOnScreen(point, scale, kind, placement, text, shape, markKind, textKind);
    } else {
        DrawLabelScaled(point, kind, placement, text, shape, markKind, textKind, target);
    }
    SetCurrentFontRecord(font);
}

void GenericDrawText(double x, double y, double z, const std::string& text, int gridsize,
                     int kind) {
    const TTarget target = CurrentTarget();
    // Does nothing on screen, where labels go through the port in pixels and not through these
    // services.
    if (target == TTarget::screen || !IsHullViewKind(kind)) {
        return;
    }
    if (target == TTarget::world) {
        // The world takes two coordinates and no size; z and gridsize matter to the export alone.
        RenderServices().printing->WorldDrawText(x, y, text);
    } else {
        RenderServices().exchange->ExportText(x, y, z, text, gridsize);
    }
}

namespace {

void LabelPen(double a, double b, double c, int kind, bool line) {
    // The target is looked up at each stroke, so a, b and c must be in the frame of the target
    // active at that moment, as ToFrame gives them.
    const TTarget target = CurrentTarget();
    if (target == TTarget::screen || !IsHullViewKind(kind)) {
        return;
    }
    if (target == TTarget::world) {
        TRenderPrintingServices& printing = RenderServices().printing.Get();
        line ? printing.WorldLineTo(a, b) : printing.WorldMoveTo(a, b);
    } else {
        TRenderExchangeServices& exchange = RenderServices().exchange.Get();
        line ? exchange.ExportLineTo(a, b, c) : exchange.ExportMoveTo(a, b, c);
    }
}

} // namespace

void LabelMoveTo(double a, double b, double c, int kind) {
    LabelPen(a, b, c, kind, false);
}

void LabelLineTo(double a, double b, double c, int kind) {
    LabelPen(a, b, c, kind, true);
}

void ProjectLabelPoint(const Point3D& point, double* horizontal, double* vertical) {
    // Without a transform the point is seen straight along x: (5, 2, -3) gives horizontal -2 and
    // vertical 3, up being positive because z grows downward.
    const TViewTransform* transform = CurrentTransform();
    if (transform == nullptr) {
        *horizontal = -point.y;
        *vertical = -point.z;
        return;
    }
    // where the view's lines put the point, the perspective's foreshortening taken in
    ProjectToViewPlane(-point.y, point.z, point.x, horizontal, vertical);
    // The projection's vertical runs the other way when yDirection is 0, so it is turned to keep
    // up positive for ToFrame.
    if (transform->yDirection == 0) {
        *vertical = -*vertical;
    }
}

void DrawGroundingInProfile(const IntRect& rect, int kind) {
    if (Aborted()) {
        return;
    }
    TGraphicsPort& port = DrawingPort();
    PenState pen;
    port.GetPenState(&pen);
    const int analysis = AnalysisKind();
    // The contacts are drawn for these two analyses, in the profile, and when there is at least
    // one. DrawGroundingContacts does not test the count for zero itself.
    if ((analysis == analysis_kind::equilibrium || analysis == analysis_kind::freeInAll) &&
        GroundingContacts().count != 0 && kind == view_kind::profile) {
        DrawGroundingContacts(rect);
    }
    port.SetPenState(pen);
}

void DrawGroundingContacts(const IntRect& rect) {
    TGraphicsPort& port = DrawingPort();
    const TFrameOfReference frame = FrameOfReference();
    port.ResetPen();
    const TViewScale scale = ViewScale(rect, view_kind::profile);
    const TGroundingContacts contacts = GroundingContacts();
    // Just the height of the baseline is needed, so x = 0 serves as well as any other place along
    // it.
    const int baseline = PenAt(Point3D{0.0, 0.0, frame.baseline}, view_kind::profile, scale).y;
    struct TEnds {
        platform::Point p;
        platform::Point q;
    };
    // Half the contact's length is taken to either side of its centre, and both ends lie at the
    // same depth.
    const auto endsOf = [&](const TGroundingContact& c) {
        return TEnds{
            PenAt(Point3D{c.centre - c.length / 2.0, 0.0, c.depth}, view_kind::profile, scale),
            PenAt(Point3D{c.centre + c.length / 2.0, 0.0, c.depth}, view_kind::profile, scale)};
    };
    TEnds ends[2];
    int used = 1;
    ends[0] = endsOf(contacts.contacts[1]); // the one always in use
    // The second contact is entry 0 and is read only when the count is 2.
    if (contacts.count == 2) {
        ends[1] = endsOf(contacts.contacts[0]);
        used = 2;
    }
    // Pixel y grows downward, so the largest value is the lowest point on screen.
    int lowest = std::max(baseline, ends[0].p.y);
    if (used == 2) {
        lowest = std::max(lowest, ends[1].p.y);
    }
    SetElementPen(0, element_kind::controlPoints, 1, 0);
    // Fills the full width from below the lowest point to the bottom edge: with lowest at 300 the
    // band starts at 354.
    port.PaintRect({rect.left, lowest + kGroundBandGap, rect.right, rect.bottom});
    for (int i = 0; i < used; ++i) {
        const TEnds& e = ends[i];
        // The outline widens by as much as it descends. Ends at (100, 300) and (160, 300) with the
        // bottom at 400 give d = 100, so the foot runs from x = 0 to x = 260.
        const int d = rect.bottom - e.p.y; // 45-degree flanks
        const platform::Point outline[5] = {
            e.p, e.q, {e.q.x + d, rect.bottom}, {e.p.x - d, rect.bottom}, e.p};
        port.PaintPointList(outline, 5);
    }
    SetElementPen(0, element_kind::black, 1, 0);
    port.SetPenPattern(1);
    // Drawn last so that the band and the flanks, which reach the bottom edge, do not paint over
    // the frame.
    port.FrameRect({rect.left, rect.top, rect.right, rect.bottom});
}
