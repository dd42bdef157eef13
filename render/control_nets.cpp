// Control nets, the boundary and current-row displays, the control-point marks and the pixel
// cache of the control points.
#include "render/control_nets.h"

#include <vector>

#include "design/design_prefs.h" // cpSize
#include "design/design_state.h"
#include "design/view_tables.h" // view_kind
#include "drawing/graphics_port.h"
#include "framework/window_list.h" // CurrentViewNumber
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_edges.h" // GetControlNetCorner
#include "geometry/surface_list.h"
#include "render/display_rules.h"
#include "render/element_pens.h"
#include "render/reference_marks.h" // InvertPickedPointSquare
#include "render/render_services.h"
#include "render/view_point.h"
#include "views/picked_points.h"

namespace {

// Draws surface control nets by projecting their points, and keeps the resulting pixels in a cache
// that redraws and the point marks read. DrawControlNets picks the display: whole nets through
// DrawWholeNet, or the boundary or current row through WalkNet. When recording, the cache is reset
// first, then each point is projected and CacheControlPointPixel at once reads the pen position
// this left; the marks come last because they are placed from the cache. The cache holds the
// pixels of one view only, the current one on screen.
constexpr int kMirror = 1;

bool Exporting() {
    return RenderServices().exchange->ExportActive() != 0;
}

// Not printing, not printing to scale, no export.
bool OnScreen() {
    return !IsPortPrinting(CurrentPort()) && RenderServices().printing->WorldDrawingActive() == 0 &&
           !Exporting();
}

bool Drawable(const TSurface& s) {
    return s.visible != 0 && s.lockState == 0;
}

bool Shown(const TSurface& s, int row, int column) {
    return HasControlPointFlag(SurfaceNetPoint(s, row, column), control_flag::shown);
}

// The projection leaves its result in the port's pen, so this must be read straight after
// DrawPoint, before another move or line.
platform::Point PenPixel() {
    platform::Point p;
    GetPenPosition(&p);
    return p;
}

void DrawPoint(const TSurface& s, int row, int column, int kind, const TViewScale& scale,
               int line) {
    const TControlPoint& p = SurfaceNetPoint(s, row, column);
    DrawToViewPoint(p.x, p.y, p.z, kind, scale, line, kMirror);
}

void PortStep(platform::Point p, int line) {
    if (line != 0) {
        PortLineTo(p.x, p.y);
    } else {
        PortMoveTo(p.x, p.y);
    }
}

platform::Point Cached(TSurface& s, int row, int column) {
    const LongPair& p = ScreenPosition(s, row, column);
    return {p.first, p.second};
}

// The picked points drawn highlighted over their marks.
void HighlightPickedPoints() {
    const TCPRefList& list = PickedPointList();
    for (int n = 1; n <= list.count; ++n) {
        InvertPickedPointSquare(list, n);
    }
}

// Every row (rowsOn) and column (columnsOn) of a whole net with its line rule: a segment
// joins two shown neighbours. record projects each point once, fills the cache and keeps the
// pixels for the columns on screen; otherwise everything is drawn from the cache.
void DrawWholeNet(const IntRect& rect, int surface, int kind, int record, const TViewScale& scale) {
    // When recording, rows are walked even with rowsOn clear, as moves, so that the cache and
    // pixels still get filled. pixels holds every point, unlike the cache, which skips hidden
    // points and views other than the current one; the columns can therefore be drawn from it in
    // any view on screen.
    TSurface& s = *GetSurface(surface);
    const TDisplaySwitches& show = DisplaySwitches();
    const bool rowsOn = show.NetRowLines != 0;
    const bool columnsOn = show.NetColumnLines != 0;
    const bool screen = OnScreen();
    std::vector<std::vector<platform::Point>> pixels;
    if (record != 0) {
        pixels.assign(static_cast<std::size_t>(s.maxRow) + 1,
                      std::vector<platform::Point>(static_cast<std::size_t>(s.maxCol) + 1));
    }
    for (int r = 0; r <= s.maxRow; ++r) {
        for (int c = 0; c <= s.maxCol; ++c) {
            // Column 0 starts a row with a move. A hidden point breaks the line on both sides:
            // with points 0, 1 and 3 of a row shown and 2 hidden, only 0 to 1 is drawn, and the
            // cache entry of a hidden point is never the end of a line.
            const int line = c > 0 && rowsOn && Shown(s, r, c) && Shown(s, r, c - 1) ? 1 : 0;
            if (record != 0) {
                DrawPoint(s, r, c, kind, scale, line);
                pixels[r][c] = PenPixel();
                CacheControlPointPixel(surface, r, c, rect, kind);
            } else if (rowsOn) {
                PortStep(Cached(s, r, c), line);
            }
        }
    }
    if (!columnsOn) {
        return;
    }
    for (int c = 0; c <= s.maxCol; ++c) {
        for (int r = 0; r <= s.maxRow; ++r) {
            const int line = r > 0 && Shown(s, r, c) && Shown(s, r - 1, c) ? 1 : 0;
            if (record == 0) {
                PortStep(Cached(s, r, c), line);
            } else if (screen) {
                PortStep(pixels[r][c], line);
            } else {
                DrawPoint(s, r, c, kind, scale, line);
            }
        }
    }
}

// One walk along a row or a column of a surface's net: count points, forward or backward, the
// pixels recorded, the lines between them left out.
struct TNetWalk {
    int surface = 0;
    int count = 0;
    int forward = 1;
    int record = 0;
    int linesOff = 0;
};

// The walk's k-th point at net position at(k).
template <class At>
void WalkNet(const IntRect& rect, int kind, const TViewScale& scale, const TNetWalk& walk, At at) {
    // Unlike DrawWholeNet this projects every point even when record is 0; record only decides
    // whether the pixels are cached.
    const int surface = walk.surface, count = walk.count, forward = walk.forward;
    const int record = walk.record, linesOff = walk.linesOff;
    TSurface& s = *GetSurface(surface);
    bool previousShown = false;
    for (int j = 0; j < count; ++j) {
        // Backward only reverses the index: with count 4 the walk visits k = 3, 2, 1, 0. The line
        // test needs the point visited before, which is k + 1 when walking backward, hence
        // previousShown.
        const int k = forward != 0 ? j : count - 1 - j;
        int row = 0, column = 0;
        at(k, &row, &column);
        const bool shown = Shown(s, row, column);
        const int line = linesOff == 0 && j > 0 && shown && previousShown ? 1 : 0;
        DrawPoint(s, row, column, kind, scale, line);
        if (record != 0) {
            CacheControlPointPixel(surface, row, column, rect, kind);
        }
        previousShown = shown;
    }
}

} // namespace

void DrawNetColumn(const IntRect& rect, int kind, int surface, int column, int forward, int record,
                   int linesOff, const TViewScale& scale) {
    WalkNet(rect, kind, scale,
            {surface, GetSurface(surface)->maxRow + 1, forward, record, linesOff},
            [column](int k, int* row, int* c) {
                *row = k;
                *c = column;
            });
}

void DrawNetRow(const IntRect& rect, int kind, int surface, int row, int forward, int record,
                int linesOff, const TViewScale& scale) {
    WalkNet(rect, kind, scale,
            {surface, GetSurface(surface)->maxCol + 1, forward, record, linesOff},
            [row](int k, int* r, int* column) {
                *r = row;
                *column = k;
            });
}

void DrawNetEdges(const IntRect& rect, int kind, int record, const TViewScale& scale) {
    if (record != 0) {
        // Also clears interior and newly hidden points, which the walks below do not write;
        // otherwise marks would appear at pixels from an earlier drawing.
        ResetControlPointPixels(kind);
    }
    SetElementPen(pen_mode::copy, element_kind::net, 1, 0);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        const TSurface& s = *GetSurface(i);
        if (!Drawable(s)) {
            continue;
        }
        // A shared edge is still walked with its lines off, so its points reach the cache and can
        // get their marks.
        auto off = [&](int edge) { return SkipSharedEdge(i, s.bonds[edge].partner, 0); };
        // The four walks go once round the net, each starting at the corner where the one before
        // ended. With maxRow 2 and maxCol 3 the corners (row, column) are (0, 3), (2, 3), (2, 0),
        // (0, 0) and (0, 3) again.
        DrawNetColumn(rect, kind, i, s.maxCol, 1, record, off(edge_code::top), scale);
        DrawNetRow(rect, kind, i, s.maxRow, 0, record, off(edge_code::right), scale);
        DrawNetColumn(rect, kind, i, 0, 0, record, off(edge_code::bottom), scale);
        DrawNetRow(rect, kind, i, 0, 1, record, off(edge_code::left), scale);
    }
}

void DrawBodyPlanNet(const IntRect& rect, int kind, int record, const TViewScale& scale) {
    if (record != 0) {
        ResetControlPointPixels(kind);
    }
    SetElementPen(pen_mode::copy, element_kind::net, 1, 0);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        const TSurface& s = *GetSurface(i);
        if (Drawable(s)) {
            DrawNetRow(rect, kind, i, s.bodyPlanRow, 1, record, 0, scale);
        }
    }
}

void DrawControlNets(const IntRect& rect, int kind, int record, const TViewScale& scale) {
    if (SurfaceCount() == 0 || DisplaySwitches().ShowNet == 0 || Exporting()) {
        return;
    }
    const bool current = kind == CurrentViewNumber();
    if (DisplaySwitches().ShowAllControlPoints != 0) {
        SetElementPen(pen_mode::copy, element_kind::net, 1, 0);
        if (record != 0) {
            ResetControlPointPixels(kind);
        }
        for (int i = 1; i <= SurfaceCount(); ++i) {
            if (Drawable(*GetSurface(i))) {
                DrawWholeNet(rect, i, kind, record, scale);
            }
        }
        if (record != 0 && OnScreen() && current) {
            DrawControlPointMarks(0);
        }
        return;
    }
    if (!OnScreen() || !current) {
        return;
    }
    if (kind == view_kind::bodyPlan) {
        DrawBodyPlanNet(rect, kind, record, scale);
    } else {
        DrawNetEdges(rect, kind, record, scale);
    }
    if (record != 0) {
        DrawControlPointMarks(0);
    }
}

void CacheControlPointPixel(int surface, int row, int column, const IntRect& /*rect*/, int kind) {
    TSurface& s = *GetSurface(surface);
    // For a hidden point or another view kind the entry stays as it was, so drawing a second view
    // does not replace the current view's pixels.
    if (!Shown(s, row, column) || !OnScreen() || kind != CurrentViewNumber()) {
        return;
    }
    const platform::Point p = PenPixel();
    ScreenPosition(s, row, column) = LongPair{p.x, p.y};
}

void ResetControlPointPixels(int kind) {
    if (kind != CurrentViewNumber()) {
        return;
    }
    // Hidden and locked surfaces are cleared as well, so no old pixel survives for them.
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface& s = *GetSurface(i);
        for (int r = 0; r <= s.maxRow; ++r) {
            for (int c = 0; c <= s.maxCol; ++c) {
                ScreenPosition(s, r, c) = LongPair{kNotDrawnPixel, kNotDrawnPixel};
            }
        }
    }
}

// Erasing works from the same cache entries and cpSize as the drawing it undoes, so it has to run
// before the cache is reset or refilled.
void DrawControlPointMarks(int erase) {
    TGraphicsPort* port = CurrentPort();
    platform::Rect bounds;
    port->GetPortRect(&bounds);
    const int e = DesignPrefValues().cpSize;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface& s = *GetSurface(i);
        if (!Drawable(s)) {
            continue;
        }
        for (int j = 0; j <= s.maxRow; ++j) {
            for (int k = s.maxCol; k >= 0; --k) {
                const platform::Point p = Cached(s, j, k);
                // Right and bottom are exclusive. kNotDrawnPixel lies far left of and above an
                // ordinary port rectangle, so undrawn points drop out by the same test.
                if (p.x < bounds.left || p.x >= bounds.right || p.y < bounds.top ||
                    p.y >= bounds.bottom) {
                    continue;
                }
                // With cpSize 3 a point at (100, 50) gets the rectangle from (97, 47) to (103,
                // 53).
                const platform::Rect mark{p.x - e, p.y - e, p.x + e, p.y + e};
                if (erase != 0) {
                    SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
                    port->EraseRect(mark);
                    continue;
                }
                int corner = 0;
                // The group is tested first, so a grouped corner point takes the group's colour.
                const int fill =
                    SurfaceNetPoint(s, j, k).linkGroup != 0 ? element_kind::groupedControlPoints
                    : GetControlNetCorner(i, j, k, &corner) != 0 ? element_kind::cornerControlPoints
                                                                 : element_kind::controlPoints;
                SetElementPen(pen_mode::copy, fill, 1, 0);
                port->PaintRect(mark);
                SetElementPen(pen_mode::copy, element_kind::black, 1, 0);
                port->FrameRect(mark);
            }
        }
    }
    // Comes after the marks of all surfaces, since a later mark could paint over a highlight.
    if (erase == 0) {
        HighlightPickedPoints();
    }
}

void DrawSurfaceOutlines(const IntRect& rect, int kind, const TViewScale& scale) {
    // record 0 leaves the cache alone, so its pixels stay those of the last recorded drawing while
    // the outline is redrawn.
    DrawNetEdges(rect, kind, 0, scale);
}
