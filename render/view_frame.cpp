// The design views' frame overlay and the body plan's panels.
#include "render/view_frame.h"

#include <cmath>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/check.h"
#include "framework/busy_state.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/design_drawing.h" // DrawOrthographicView
#include "render/element_pens.h"

namespace {

// Draws what surrounds a design view's picture: border lines, control strip and, in the body plan,
// a row selector and a small plan with its stations. Control runs from DrawViewFrameOverlay
// through DrawBodyPlanPanels to the two panels. The panels change pen and colours and end on the
// background colour; DrawViewFrameOverlay saves the state before them and restores it afterwards,
// which a direct caller of a panel does not get.
constexpr int kStripWidth = 15;
constexpr int kCurrentRowIcon = 33;
constexpr int kRowIcon = 34;
constexpr int kKeyPlanKind = 0;


platform::Rect PortRect(const IntRect& r) {
    return platform::Rect{r.left, r.top, r.right, r.bottom};
}

void VerticalLine(TGraphicsPort& port, int x, int top, int bottom) {
    port.MoveTo(x, top);
    port.LineTo(x, bottom);
}

bool FramedKind(int kind) {
    // The range test relies on the kinds from perspective to plan having consecutive numbers.
    return (kind >= view_kind::perspective && kind <= view_kind::plan) ||
           kind == view_kind::planeView;
}

} // namespace

void DrawViewFrameOverlay(int kind) {
    if (!FramedKind(kind)) {
        DrawViewControlStrip(kind);
        return;
    }
    TGraphicsPort& port = DrawingPort();
    const PenAndColours saved = SavePenAndColours();
    BeginBusy(0);
    port.ResetPen();
    SetElementPen(pen_mode::copy, element_kind::background, 1, 0);
    platform::Rect r;
    port.GetPortRect(&r);
    port.MoveTo(r.left, r.top);
    port.LineTo(r.right, r.top);
    VerticalLine(port, r.right - kStripWidth, r.top, r.bottom);
    if (DesignLoaded() != 0 && kind == view_kind::bodyPlan && BodyPlanPanelsSwitch() != 0) {
        DrawBodyPlanPanels();
    }
    DrawViewControlStrip(kind);
    EndBusy();
    RestorePenAndColours(saved);
}

void DrawBodyPlanPanels() {
    TViewTables& t = ViewTables();
    // Set before the panels draw, so that code looking up kind 0 in the view tables, as
    // ViewPlacementOf does, finds the rectangle being drawn into.
    t.viewRect[kKeyPlanKind] = t.keyPlanRect;
    DrawSurfaceColumnPanel(t.keyPlanBar);
    DrawStationPanel(t.keyPlanRect);
}

int ColumnMarkerX(const IntRect& rect, int i) {
    const TSurface* s = GetSurface(GetCurrentSurface());
    if (s == nullptr) {
        return 0;
    }
    const double width = rect.right - rect.left - 11;
    const int m = s->maxRow;
    // With rect.left 100, rect.right 211 and maxRow 4 the width is 100, and rows 0, 2 and 4 give
    // 103, 153 and 203. A maxRow of 0 cannot be divided by, so its single marker takes the middle,
    // also 153.
    const double x = rect.left + 6 + (m != 0 ? width / m * i : width / 2.0);
    return static_cast<int>(std::lround(x)) - 3;
}

void DrawSurfaceColumnPanel(const IntRect& rect) {
    const TSurface* s = GetSurface(GetCurrentSurface());
    if (SurfaceCount() == 0 || s == nullptr) {
        return;
    }
    TGraphicsPort& port = DrawingPort();
    port.ResetPen();
    SetElementPen(pen_mode::copy, element_kind::white, 0, 0);
    port.FrameRect(PortRect(rect));
    // Inset by one on each side, so that the frame just drawn is kept.
    port.EraseRect({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1});
    // maxRow is the highest index, not a count, so maxRow + 1 markers are drawn.
    for (int i = 0; i <= s->maxRow; ++i) {
        SetElementPen(pen_mode::copy, element_kind::black, 1, 0);
        DrawIconAt(i == s->bodyPlanRow ? kCurrentRowIcon : kRowIcon, ColumnMarkerX(rect, i),
                   rect.top + 1 + 2);
    }
    SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
}

void DrawStationPanel(const IntRect& rect) {
    TGraphicsPort& port = DrawingPort();
    TClipSaver clip;
    clip.SetClip(PortRect(rect));
    port.ResetPen();
    SetElementPen(pen_mode::copy, element_kind::white, 0, 0);
    // Erased before framing, because this covers the whole rectangle and would take the frame with
    // it.
    port.EraseRect(PortRect(rect));
    port.FrameRect(PortRect(rect));
    if (DesignDrawingSettings().ShowSurfaces != 0) {
        DrawOrthographicView(rect, kKeyPlanKind);
    }
    const TViewScale scale = ViewScale(rect, kKeyPlanKind);
    const int tickTop = rect.top + 2;
    const int tickBottom = rect.top + 5;
    const int bandTop = rect.top + 6;
    const int bandBottom = rect.bottom - 2;
    const TDisplaySwitches& show = DisplaySwitches();
    const int current = GetCurrentStation();
    for (int i = 1; i <= StationCount(); ++i) {
        // Set anew for each station, because the current one leaves the pen in invert mode.
        SetElementPen(pen_mode::copy, element_kind::black, 1, 0);
        const int p = DesignToViewPixels(StationPosition(i), 0.0, scale, kKeyPlanKind).x;
        VerticalLine(port, p, tickTop, tickBottom);
        // With ShowSections off, ShowCurrentSection on and station 3 current, station 2 keeps only
        // its tick while station 3 also gets its line.
        if (show.ShowSections == 0 && (show.ShowCurrentSection == 0 || i != current)) {
            continue;
        }
        // The half display's split divides the band across, so a station's line spans the
        // band's full height on either side of it.
        VerticalLine(port, p, bandTop, bandBottom);
        if (i == current) {
            SetElementPen(pen_mode::invert, element_kind::black, 1, 0);
            VerticalLine(port, p - 1, bandTop, bandBottom);
            VerticalLine(port, p + 1, bandTop, bandBottom);
        }
    }
    SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
}
