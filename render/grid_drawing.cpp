// The design grid, its labels and the datum waterline.
#include "render/grid_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h" // IsColourPort
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "render/grid_labels.h"
#include "render/render_services.h"
#include "render/view_point.h"

namespace {

// Label anchors: the placement code PlaceGridLabel takes.
namespace anchor {
// PlaceGridLabel sets a station label beside its point only in the body plan kinds and centres it
// below elsewhere; a buttock label is the reverse, and a waterline label stands beside its point
// in every kind.
constexpr int station = 0;
constexpr int buttock = 1;
constexpr int waterline = 2;
} // namespace anchor

// The plane view follows the body plan's rules throughout the grid, so TGridFrame::bodyPlan is
// true for both kinds.
bool IsBodyPlanKind(int kind) {
    return kind == view_kind::bodyPlan || kind == view_kind::planeView;
}

// The display box, its back values and the first side of a kind.
struct TGridFrame {
    IntRect rect;
    int kind = 0;
    TViewScale scale;
    Point3D max;
    Point3D min;
    // xb, yb and zb are the coordinates of the box faces farther from the viewer, one for each
    // axis; grid lines are laid in these faces.
    double xb = 0.0;
    double yb = 0.0;
    double zb = 0.0;
    // The side loops run from here to 1, so 0 draws both sides and 1 draws a single one.
    int firstSide = 0;
    bool perspective = false;
    bool bodyPlan = false;
    bool profile = false;
    bool plan = false;
};

TGridFrame FrameOf(const IntRect& rect, int kind, const TViewScale& scale) {
    const bool half = DisplaySwitches().SplitDisplaySwitch != 0;
    TGridFrame f;
    f.rect = rect;
    f.kind = kind;
    f.scale = scale;
    DisplayExtents(&f.max, &f.min);
    f.xb = ChooseBackValue(f.min.x, f.max.x, 0);
    // With the split display off the box reaches across both sides, so the choice is between
    // -max.y and max.y; with it on, only the stored range min.y..max.y counts.
    f.yb = half ? ChooseBackValue(f.min.y, f.max.y, 1) : ChooseBackValue(-f.max.y, f.max.y, 1);
    f.zb = ChooseBackValue(f.min.z, f.max.z, 2);
    f.perspective = kind == view_kind::perspective;
    f.bodyPlan = IsBodyPlanKind(kind);
    f.profile = kind == view_kind::profile;
    f.plan = kind == view_kind::plan;
    // The condition before the question mark is taken as a whole: the profile always has one side,
    // the perspective and the plan have one when the display is split, and the body plan kinds
    // always have two.
    f.firstSide = f.profile || ((f.perspective || f.plan) && half) ? 1 : 0;
    return f;
}

void Polyline(const TGridFrame& f, std::initializer_list<Point3D> points, int side) {
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    exchange.ExportBeginPolyline();
    // The first point goes with 0, which only moves the pen; the following ones go with 1 and
    // draw. A closed figure therefore has to repeat its first point at the end of the list.
    int line = 0;
    for (const Point3D& p : points) {
        DrawToViewPoint(p.x, p.y, p.z, f.kind, f.scale, line, side);
        line = 1;
    }
    exchange.ExportEndPolyline();
}

bool ScreenTarget() {
    return ExportDrawingFlag() == 0 && RenderServices().printing->WorldDrawingActive() == 0;
}

// The label of a line at p; on screen the pen is moved there first, since a label stands at
// the pen.
void Label(const TGridFrame& f, int k, int family, int placement, const Point3D& p, int side) {
    // Tested here as well as in DrawGridLineLabel, so that the pen does not move for a label that
    // will not be drawn.
    if (DisplaySwitches().ShowGridLabels == 0 || f.perspective) {
        return;
    }
    if (ScreenTarget()) {
        DrawToViewPoint(p.x, p.y, p.z, f.kind, f.scale, 0, side);
    }
    DrawGridLineLabel(f.rect, f.kind, k, family, placement, p, side);
}

// Grid waterlines at the datum waterline's height are left to the datum waterline; the grid
// keeps its heights in single precision.
bool AtDatumWaterline(int i) {
    // Both sides are rounded to single precision before comparing: 0.1 stored as a float reads
    // back as about 0.1000000015 and would not equal a double 0.1.
    return static_cast<float>(WaterlinePosition(i)) == static_cast<float>(DWLHeight());
}

void DrawBoxOutline(const TGridFrame& f, int side) {
    const Point3D& hi = f.max;
    const Point3D& lo = f.min;
    if (f.bodyPlan || f.perspective) {
        Polyline(f,
                 {{f.xb, hi.y, lo.z},
                  {f.xb, hi.y, hi.z},
                  {f.xb, lo.y, hi.z},
                  {f.xb, lo.y, lo.z},
                  {f.xb, hi.y, lo.z}},
                 side);
    }
    if (f.plan || f.perspective) {
        Polyline(f,
                 {{lo.x, hi.y, f.zb},
                  {hi.x, hi.y, f.zb},
                  {hi.x, lo.y, f.zb},
                  {lo.x, lo.y, f.zb},
                  {lo.x, hi.y, f.zb}},
                 side);
    }
    // The lengthwise face at yb is drawn on side 1 only, while the other two faces are repeated
    // for each side the caller loops over.
    if ((f.profile || f.perspective) && side == 1) {
        Polyline(f,
                 {{lo.x, f.yb, lo.z},
                  {lo.x, f.yb, hi.z},
                  {hi.x, f.yb, hi.z},
                  {hi.x, f.yb, lo.z},
                  {lo.x, f.yb, lo.z}},
                 side);
    }
}

// Stations and waterlines in the face y = yb, on side 1.
void DrawSideFace(const TGridFrame& f) {
    const TDisplaySwitches& show = DisplaySwitches();
    if (show.ShowStationGridLines != 0) {
        for (int i = 1; i <= StationCount(); ++i) {
            const double x = StationPosition(i);
            // As z grows downward, max.z is the lower end of the station line, and its label goes
            // there.
            const Point3D end{x, f.yb, f.max.z};
            Polyline(f, {{x, f.yb, f.min.z}, end}, 1);
            Label(f, i, grid_family::stations, anchor::station, end, 1);
        }
    }
    if (show.ShowWaterlineGridLines != 0) {
        for (int i = 1; i <= WaterlineCount(); ++i) {
            if (AtDatumWaterline(i)) {
                continue;
            }
            const double z = WaterlinePosition(i);
            const Point3D end{f.max.x, f.yb, z};
            Polyline(f, {{f.min.x, f.yb, z}, end}, 1);
            Label(f, i, grid_family::waterlines, anchor::waterline, end, 1);
        }
    }
}

// The angle is measured from the vertical. The line starts at height zd on the inner edge of the
// box, and its far end is found twice, where it meets the top or bottom and where it meets y =
// max.y; the clamps keep whichever comes first.
void DrawDiagonal(const TGridFrame& f, int i, int side) {
    TGraphicsPort* port = CurrentPort();
    // The pen is set again for each diagonal because the pattern chosen below for a 45 degree line
    // would otherwise carry over to the next one.
    SetElementPen(pen_mode::copy, element_kind::grid, 1, 0);
    const double a = DiagonalAngle(i);
    const double zd = DiagonalPosition(i);
    if (std::fabs(a) == 45.0) {
        port->SetPenPattern(1);
    }
    const double k = ViewTables().aspect[f.kind];
    const double radians = a * std::numbers::pi / 180.0;
    double ye = f.max.y;
    double ze = zd;
    // At 90 degrees the tangent has no usable value, so the line keeps the level end (max.y, zd)
    // set above.
    if (std::fabs(a) != 90.0) {
        // Below 90 degrees the line runs towards max.z and above it towards min.z. There both the
        // height difference and the tangent are negative, so ye stays positive.
        const double zFar = std::fabs(a) < 90.0 ? f.max.z : f.min.z;
        ye = (zFar - zd) * std::tan(radians) / k;
        ze = std::tan(std::numbers::pi / 2.0 - radians) * k * f.max.y + zd;
    }
    // With a = 45, k = 1, zd = 2, max.y = 10 and max.z = 6, ye is 4 and ze is 12, cut to 6, so the
    // line ends at (4, 6). With max.z = 20, ye is 18, cut to 10, and the end is (10, 12).
    ye = std::min(ye, f.max.y);
    ze = std::clamp(ze, f.min.z, f.max.z);
    Polyline(f, {{f.xb, f.min.y, zd}, {f.xb, ye, ze}}, side);
}

void DrawSide(const TGridFrame& f, int side) {
    const TDisplaySwitches& show = DisplaySwitches();
    const Point3D& hi = f.max;
    const Point3D& lo = f.min;
    if ((f.plan || f.perspective) && show.ShowStationGridLines != 0) {
        for (int i = 1; i <= StationCount(); ++i) {
            const double x = StationPosition(i);
            Polyline(f, {{x, hi.y, f.zb}, {x, lo.y, f.zb}}, side);
            // The lines are drawn on each side, but the name is written once, on the first side:
            // at min.y when only side 1 is drawn, otherwise at max.y.
            if (side == f.firstSide) {
                const double y = f.firstSide == 1 ? lo.y : hi.y;
                Label(f, i, grid_family::stations, anchor::station, {x, y, f.zb}, side);
            }
        }
    }
    if ((f.bodyPlan || f.perspective) && show.ShowWaterlineGridLines != 0) {
        for (int i = 1; i <= WaterlineCount(); ++i) {
            if (AtDatumWaterline(i)) {
                continue;
            }
            const double z = WaterlinePosition(i);
            const Point3D end{f.xb, hi.y, z};
            Polyline(f, {{f.xb, lo.y, z}, end}, side);
            // Waterlines cross both sides at the same height, so one label on side 1 names both
            // halves; buttocks below are labelled on each side.
            if (side == 1) {
                Label(f, i, grid_family::waterlines, anchor::waterline, end, side);
            }
        }
    }
    if ((f.bodyPlan || f.perspective) && show.ShowButtockGridLines != 0) {
        for (int i = 1; i <= ButtockCount(); ++i) {
            const double y = ButtockPosition(i);
            const Point3D end{f.xb, y, hi.z};
            Polyline(f, {{f.xb, y, lo.z}, end}, side);
            Label(f, i, grid_family::buttocks, anchor::buttock, end, side);
        }
    }
    // In the plan, side 0 loses its buttocks only when waterlines and diagonals are both shown;
    // side 1 and the perspective keep them in any case.
    const bool planButtocks =
        side == 1 || f.perspective || show.ShowWaterlines == 0 || show.ShowDiagonals == 0;
    if ((f.plan || f.perspective) && show.ShowButtockGridLines != 0 && planButtocks) {
        for (int i = 1; i <= ButtockCount(); ++i) {
            const double y = ButtockPosition(i);
            const Point3D end{hi.x, y, f.zb};
            Polyline(f, {{lo.x, y, f.zb}, end}, side);
            Label(f, i, grid_family::buttocks, anchor::buttock, end, side);
        }
    }
    if ((f.bodyPlan || f.perspective) && show.ShowDiagonalGridLines != 0) {
        for (int i = 1; i <= DiagonalCount(); ++i) {
            DrawDiagonal(f, i, side);
        }
    }
}

void DrawGridPlanes(const TGridFrame& f) {
    for (int i = 1; i <= PlaneCount(); ++i) {
        TCurvePoint p[3];
        GetPlanePoints(i, &p[0], &p[1], &p[2]);
        Point3D q[3];
        for (int j = 0; j < 3; ++j) {
            q[j] = Point3D{p[j].x, p[j].y, p[j].z};
        }
        // The first corner is repeated to close the triangle, and the planes are drawn once, on
        // side 1, without a label.
        Polyline(f, {q[0], q[1], q[2], q[0]}, 1);
    }
}

// An unknown family gives an empty name, which DrawGridLineLabel takes as nothing to draw.
std::string GridLineName(int family, int k) {
    switch (family) {
    case grid_family::stations:
        return GetStationName(k);
    case grid_family::buttocks:
        return GetButtockName(k);
    case grid_family::waterlines:
        return GetWaterlineName(k);
    case grid_family::diagonals:
        return GetDiagonalName(k);
    default:
        return std::string();
    }
}

} // namespace

double ChooseBackValue(double a, double b, int axis) {
    // Viewing axes: design x along the third, design y negated along the first, z the second.
    const auto depth = [axis](double v) {
        const Point3D p = axis == 0   ? Point3D{0.0, 0.0, v}
                          : axis == 1 ? Point3D{-v, 0.0, 0.0}
                                      : Point3D{0.0, v, 0.0};
        return TransformPoint3D(p.x, p.y, p.z).z;
    };
    // The larger depth is nearer the viewer: with depths 3 for a and -2 for b the result is b.
    // Equal depths give a.
    return depth(a) > depth(b) ? b : a;
}

void DrawGrid(const IntRect& rect, int kind, const TViewScale& scale) {
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    // The layer changes even when the grid is hidden, since this comes before the ShowGrid test.
    exchange.SetExportLayerName("Grid");
    if (DisplaySwitches().ShowGrid == 0) {
        return;
    }
    SetElementPen(pen_mode::copy, element_kind::grid, 1, 0);
    const TGridFrame f = FrameOf(rect, kind, scale);
    // the body plan's frame round the sections prints to scale as the screen shows it
    const bool outline =
        exchange.ExportActive() == 0 &&
        (RenderServices().printing->WorldDrawingActive() == 0 || kind == view_kind::bodyPlan);
    if (outline) {
        for (int side = f.firstSide; side <= 1; ++side) {
            DrawBoxOutline(f, side);
        }
    }
    // Drawn outside the side loop because this face belongs to side 1 alone.
    if (f.profile || f.perspective) {
        DrawSideFace(f);
    }
    for (int side = f.firstSide; side <= 1; ++side) {
        DrawSide(f, side);
    }
    if (kind >= view_kind::perspective && kind <= view_kind::plan) {
        DrawGridPlanes(f);
    }
}

void DrawDatumWaterline(const IntRect& rect, int kind, const TViewScale& scale) {
    // its switch governs it in every view, as it does the surfaces' waterline 0
    if (SurfaceCount() == 0 || DisplaySwitches().ShowDatumWaterline == 0) {
        return;
    }
    SetElementPen(pen_mode::copy, element_kind::datumWaterline, 1, 0);
    // An export or a colour port gets pattern 1; any other port keeps the pattern that
    // SetElementPen left.
    if (ExportDrawingFlag() != 0 || IsColourPort(CurrentPort())) {
        CurrentPort()->SetPenPattern(1);
    }
    const TGridFrame f = FrameOf(rect, kind, scale);
    const double h = DWLHeight();
    if (f.bodyPlan) {
        const Point3D end{f.xb, f.max.y, h};
        // One stroke from -max.y to max.y covers both halves, so the body plan needs no loop over
        // the sides here.
        Polyline(f, {{f.xb, -f.max.y, h}, end}, 1);
        // Line number 0 of the waterlines family stands for the datum waterline, and
        // PlaceGridLabel picks the datum pen by it.
        Label(f, 0, grid_family::waterlines, anchor::waterline, end, 1);
    }
    if (f.perspective) {
        for (int side = f.firstSide; side <= 1; ++side) {
            Polyline(f, {{f.xb, f.min.y, h}, {f.xb, f.max.y, h}}, side);
        }
    }
    if (f.profile || f.perspective) {
        const Point3D end{f.max.x, f.yb, h};
        Polyline(f, {{f.min.x, f.yb, h}, end}, 1);
        // In the perspective Label returns at once, so only the profile gets this name.
        Label(f, 0, grid_family::waterlines, anchor::waterline, end, 1);
    }
}

void DrawGridLineLabel(const IntRect& /*rect*/, int kind, int k, int family, int anchor,
                       const Point3D& point, int side) {
    if (DisplaySwitches().ShowGridLabels == 0 || kind == view_kind::perspective) {
        return;
    }
    const std::string name = GridLineName(family, k);
    if (name.empty()) {
        return;
    }
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    int size = CurrentPort()->Font().Style().pointSize;
    if (exchange.IsExportWriting() != 0) {
        // An export sizes the text at 1/125 of the design size at the export's scale. A design
        // size of 12.5 m at scale 0.1 gives 0.01 m on paper, about 28 points, and the integer
        // division makes that 9 in the body plan kinds.
        size = static_cast<int>(
            std::lround(DesignSize() / 125.0 * kPointsPerMetre * exchange.ExportScale()));
        if (IsBodyPlanKind(kind)) {
            size /= 3;
        }
        // The floor comes after the division by three: at scale 0.02 the same design gives 6
        // points, then 2 in the body plan, which is raised to 6 again.
        size = std::max(size, 6);
    }
    PlaceGridLabel(name, kind, k, family, anchor, point, side, static_cast<std::int16_t>(size));
}
