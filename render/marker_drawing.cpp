// Markers, imported background geometry and outside-normal arrows.
#include "render/grid_drawing.h"

#include <cstdint>

#include "design/design_grid.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/view_tables.h" // view_kind
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "framework/busy_state.h"
#include "framework/utilities.h"   // DrawArrow
#include "framework/window_list.h" // CurrentViewNumber
#include "geometry/surface.h"
#include "geometry/surface_derivatives.h"
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "render/view_point.h"

namespace {

// Markers, background lines and normal arrows all go through DrawToViewPoint, which moves the pen
// when its line argument is 0 and draws to the point when it is 1. Shapes in design coordinates
// are chained from such calls. Shapes of fixed pixel size need one move, after which Pen reads the
// projected pixel back and the shape is built around it. Two of the drawers leave results behind,
// marker pixels and arrow tips, both tied to the current view, so passes for other views must not
// write them.
constexpr std::int32_t kOffView = 32000;
constexpr double kNormalParameter = 0.49;

struct TStroke {
    Point3D from;
    Point3D to;
};

void Stroke(const TStroke& s, int kind, const TViewScale& scale, int side) {
    DrawToViewPoint(s.from.x, s.from.y, s.from.z, kind, scale, 0, side);
    DrawToViewPoint(s.to.x, s.to.y, s.to.z, kind, scale, 1, side);
}

// The cross of half-size d about m in design coordinates, in the plane the kind shows.
void DrawScaledCross(const TMarker& m, double d, int kind, const TViewScale& scale, int side) {
    const double x = m.x;
    const double y = m.y;
    const double z = m.z;
    // The flat views vary the two coordinates they show and hold the third, so both diagonals
    // appear at full size. The perspective has no such plane and gets one stroke along each axis.
    // With d = 0.075 the profile strokes run from x - 0.075 to x + 0.075 at constant y. A kind
    // outside these draws nothing.
    if (kind == view_kind::perspective) {
        Stroke({{x, y, z - d}, {x, y, z + d}}, kind, scale, side);
        Stroke({{x, y - d, z}, {x, y + d, z}}, kind, scale, side);
        Stroke({{x - d, y, z}, {x + d, y, z}}, kind, scale, side);
    } else if (kind == view_kind::bodyPlan || kind == view_kind::planeView) {
        Stroke({{x, y - d, z - d}, {x, y + d, z + d}}, kind, scale, side);
        Stroke({{x, y - d, z + d}, {x, y + d, z - d}}, kind, scale, side);
    } else if (kind == view_kind::profile) {
        Stroke({{x - d, y, z - d}, {x + d, y, z + d}}, kind, scale, side);
        Stroke({{x - d, y, z + d}, {x + d, y, z - d}}, kind, scale, side);
    } else if (kind == view_kind::plan) {
        Stroke({{x - d, y - d, z}, {x + d, y + d, z}}, kind, scale, side);
        Stroke({{x + d, y - d, z}, {x - d, y + d, z}}, kind, scale, side);
    }
}

// The projected pixel comes back as the pen position, so this must directly follow the
// DrawToViewPoint move whose result is wanted.
platform::Point Pen() {
    platform::Point p;
    GetPenPosition(&p);
    return p;
}

// Half-open: with left 0 and right 100, x = 99 is inside and x = 100 is not.
bool Inside(const platform::Point& p, const IntRect& r) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// An X through the pixels of the square (px - s - 1, py - s - 1)..(px + s, py + s).
void DrawPixelCross(const platform::Point& p, int s) {
    // For p = (50, 50) and s = 2 the square is (47, 47)..(52, 52); the lines run from (47, 47) to
    // (53, 53) and from (47, 52) to (53, 46), each aimed one pixel past its far corner.
    const int left = p.x - s - 1;
    const int top = p.y - s - 1;
    const int right = p.x + s;
    const int bottom = p.y + s;
    PortMoveTo(left, top);
    PortLineTo(right + 1, bottom + 1);
    PortMoveTo(left, bottom);
    PortLineTo(right + 1, top - 1);
}

} // namespace

void DrawMarkers(const IntRect& rect, int kind, const TViewScale& scale) {
    const TDisplaySwitches& show = DisplaySwitches();
    if (ProgressAborted() || show.MarkersMode == 0) {
        return;
    }
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    TRenderPrintingServices& printing = RenderServices().printing.Get();
    const bool exporting = ExportDrawingFlag() != 0;
    const bool toScale = IsPortPrinting(CurrentPort()) || printing.WorldDrawingActive() != 0;
    double d = 0.0;
    // Paper size over drawing scale gives the size in design units: at 1:100 the half-size is
    // 0.00075 / 0.01 = 0.075. Printing takes precedence when an export is active too.
    if (toScale) {
        d = kMarkerCrossOnPaper / printing.GetCurrentDrawingScale();
    } else if (exporting) {
        d = kMarkerCrossOnPaper / exchange.ExportScale();
    }
    // Without this test, drawing another view or the key plan would overwrite the pixels stored
    // for the current view.
    const bool recording = kind != view_kind::keyPlan && kind == CurrentViewNumber();
    const bool split = kind == view_kind::bodyPlan && show.SplitDisplaySwitch != 0 &&
                       DesignDrawingSettings().ShowSurfaces != 0;
    const int s = DesignPrefValues().cpSize;
    for (int i = 1; i <= MarkerCount(); ++i) {
        const TMarker m = GetMarker(i);
        SetElementPen(pen_mode::copy,
                      m.tag != 0 ? element_kind::groupedControlPoints : element_kind::markers, 1,
                      0);
        if (exporting) {
            exchange.SetExportLayerName(GetStationName(m.station));
        }
        if (m.hidden != 0 || (show.MarkersMode != 2 && m.station != GetCurrentStation())) {
            continue;
        }
        // The comparison is strict, so a marker exactly at the split position stays on side 1.
        const int side = split && BodyPlanSplitPosition() > m.x ? 0 : 1;
        if (toScale || exporting) {
            DrawScaledCross(m, d, kind, scale, side);
            continue;
        }
        DrawToViewPoint(m.x, m.y, m.z, kind, scale, 0, side);
        const platform::Point p = Pen();
        if (Inside(p, rect)) {
            if (recording) {
                SetMarkerScreenPoint(i, p.x, p.y);
            }
            DrawPixelCross(p, s);
        } else if (recording) {
            // Replaces the pixel of an earlier drawing, which would otherwise still stand for a
            // marker that has left the view.
            SetMarkerScreenPoint(i, kOffView, kOffView);
        }
    }
}

void DrawBackgroundGeometry(const IntRect& /*rect*/, int kind, const TViewScale& scale) {
    if (DisplaySwitches().ShowBackground == 0) {
        return;
    }
    const PenAndColours saved = SavePenAndColours();
    SetElementPen(pen_mode::copy, element_kind::backgroundGeometry, 1, 0);
    TRenderExchangeServices& store = RenderServices().exchange.Get();
    int lines = 0;
    int circles = 0;
    int polylines = 0;
    int points = 0;
    int segments = 0;
    store.GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
    const auto to = [&](const Point3D& p, int line) {
        DrawToViewPoint(p.x, p.y, p.z, kind, scale, line, 1);
    };
    for (int n = 1; n <= lines; ++n) {
        Point3D a;
        Point3D b;
        store.GetImportedLine(n, &a, &b);
        to(a, 0);
        to(b, 1);
    }
    for (int n = 1; n <= polylines; ++n) {
        int count = 0;
        int closed = 0;
        store.GetImportedPolylineInfo(n, &count, &closed);
        // Point 1 is fetched unconditionally below, so an empty polyline has to be skipped here.
        if (count < 1) {
            continue;
        }
        const Point3D first = store.GetImportedPolylinePoint(n, 1);
        to(first, 0);
        for (int k = 2; k <= count; ++k) {
            to(store.GetImportedPolylinePoint(n, k), 1);
        }
        if (closed != 0) {
            to(first, 1);
        }
    }
    RestorePenAndColours(saved);
}

void DrawSurfaceNormals(const IntRect& /*rect*/, int kind, const TViewScale& scale) {
    // handlePosition holds one pixel per surface, hence the restriction to the current view.
    if (ProgressAborted() || DisplaySwitches().ShowNormals == 0 || kind != CurrentViewNumber()) {
        return;
    }
    TGraphicsPort* port = CurrentPort();
    SetElementPen(pen_mode::copy, element_kind::net, 1, 0);
    const int s = DesignPrefValues().cpSize;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface& surface = *GetSurface(i);
        if (surface.visible == 0) {
            continue;
        }
        Point3D base;
        Point3D tip;
        OffsetSurfacePoint(i, &base, &tip, kNormalParameter, kNormalParameter, DesignSize() / 10.0);
        // Both ends are projected with pen moves alone, because the oval and the arrow are laid
        // out in pixels.
        DrawToViewPoint(base.x, base.y, base.z, kind, scale, 0, 1);
        const platform::Point b = Pen();
        DrawToViewPoint(tip.x, tip.y, tip.z, kind, scale, 0, 1);
        const platform::Point t = Pen();
        surface.handlePosition = LongPair{t.x, t.y};
        // With the tip at x = 100 and s = 3 the oval spans 96 to 104. It is filled before it is
        // framed, so that the outline is not painted over.
        const platform::Rect r{t.x - s - 1, t.y - s - 1, t.x + s + 1, t.y + s + 1};
        SetElementPen(pen_mode::copy, element_kind::controlPoints, 1, 0);
        port->PaintOval(r);
        SetElementPen(pen_mode::copy, element_kind::black, 1, 0);
        port->FrameOval(r);
        SetElementPen(pen_mode::copy, element_kind::outsideNormals, 1, 0);
        DrawArrow(static_cast<std::int16_t>(b.x), static_cast<std::int16_t>(b.y),
                  static_cast<std::int16_t>(t.x), static_cast<std::int16_t>(t.y));
    }
}
