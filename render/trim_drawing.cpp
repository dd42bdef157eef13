// Trimmed edges, the trim tool's face highlight and toggle, and the loop outlines.
#include "render/trim_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/regions.h"
#include "foundation/check.h"
#include "framework/busy_state.h"
#include "framework/window_list.h" // CurrentViewNumber
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_trim.h"
#include "render/curve_drawing.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_visibility.h" // MarkVisibleFaceCounts

namespace {

// Walks the pieces of a loop and turns them into one pen path, drawn on the port or recorded as a
// region to paint or hit-test. Highlight and click go through MakeLoopRegion, DrawLoopOutline and
// WalkLoop, while the edges between drawn and hidden faces are drawn piece by piece through
// DrawPiece. The shared state is the pixel cache in each piece's geometry: DrawLoopOutline stamps
// it after drawing a piece and reuses it while viewStamp equals the current view kind.
constexpr std::int32_t kOverlayPattern = 4;
constexpr std::int32_t kRasterNotXorPen = 10;
constexpr int kOutlineMargin = 400;      // device units beyond the view on every side
constexpr int kPerspectiveLeftInset = 16; // the perspective's left side, further in
constexpr int kEdgesKind = 4;
constexpr int kBondedEdgesKind = 3;

platform::Rect PortRect(const IntRect& r) {
    return platform::Rect{r.left, r.top, r.right, r.bottom};
}

// A loop numbered 1 in its group is no face: highlight and click pass over it, but
// DrawAllLoopOutlines draws it.
bool IsFace(const TTrimLoop& loop) {
    return loop.numberInGroup != 1;
}

int CurrentKind() {
    return CurrentViewNumber();
}

// Paints the region not-XOR in the trimmed-contour colour over black with pattern 4; the
// port's colours and pen state are put back.
void PaintHighlight(const TRegion& region) {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "the trim highlight is painted on a current port");
    RGBColour16 fore, back;
    GetPortColours(&fore, &back);
    PenState pen;
    port->GetPenState(&pen);
    port->SetForeColour(ElementColour(element_kind::trimmedContours));
    port->SetBackColour(ElementColour(element_kind::black));
    // ResetPen comes before pattern and mode, since after them it would undo both. Not-XOR is its
    // own inverse: a pixel bit 1 under a pen bit 0 becomes 0, and 1 again on the second painting.
    port->ResetPen();
    port->SetPenPattern(kOverlayPattern);
    port->SetPenMode(kRasterNotXorPen);
    port->PaintRegion(region);
    SetPortColours(fore, back);
    port->SetPenState(pen);
}

// The bond of the owner's edge that an edge piece (identifier -1..-4) lies on; 0 for none.
int EdgePartner(const TSurfaceTrim& trim, int curveId) {
    const int owner = TrimOwnerSurface(trim);
    if (owner == 0 || curveId > -1 || curveId < -4) {
        return 0;
    }
    return GetSurface(owner)->bonds[-curveId - 1].partner;
}

// The pieces of a loop in walking order with the direction each is walked in; the first is
// walked from its start point.
template <class Visit> void WalkLoop(TSurfaceTrim& trim, int loop, Visit visit) {
    const TTrimLoop& l = trim.loopTable.loops.At(loop);
    // The point where the previous piece ended; a piece that does not start there is walked
    // backwards. With pieces 1-2, 3-2 and 3-1, the first runs forward to 2, the second is reversed
    // and ends at 3, and the third runs forward to 1.
    int standing = 0;
    for (int k = 0; k < l.pieceCount; ++k) {
        const int number = trim.loopTable.loopIndex.At(l.firstPiece + k);
        if (number < 1 || number > trim.pieces.count) {
            continue;
        }
        TTrimPiece& piece = trim.pieces.At(number);
        const bool forward = k == 0 || piece.startPoint == standing;
        standing = forward ? piece.endPoint : piece.startPoint;
        visit(piece, forward, k == 0);
    }
}

// An outline's points kept in a rectangle: each segment is cut where it crosses the lines of
// the rectangle's sides and every resulting point clamped into it, so that the parts outside
// run along the border and a closed outline stays closed.
class TOutlinePen {
public:
    explicit TOutlinePen(const IntRect& limits) : r(limits) {}

    void Add(platform::Point p) {
        if (!started) {
            started = true;
            Emit(Clamp(p.x, p.y), true);
        } else {
            AddSegment(last, p);
        }
        // The unclamped point is kept, so that the crossings of the next segment are computed on
        // its true line.
        last = p;
    }
    // The pen was moved to p by other drawing, unclipped.
    void Follow(platform::Point p) {
        // With started set, the next Add goes on with a line from p; a move there would break the
        // path of a region being recorded.
        started = true;
        last = p;
        emitted = p;
    }

private:
    platform::Point Clamp(double x, double y) const {
        const double cx = std::clamp(x, double(r.left), double(r.right));
        const double cy = std::clamp(y, double(r.top), double(r.bottom));
        return platform::Point{static_cast<std::int32_t>(std::lround(cx)),
                               static_cast<std::int32_t>(std::lround(cy))};
    }
    // Clamping the ends alone would pull a segment across the inside. In limits 0..100 both ways,
    // (-50,50) to (150,150) is cut at t = 0.25 (left), 0.5 (bottom) and 0.75 (right), which gives
    // (0,50), (0,75), (50,100), (100,100): along the border, on the true line, along the border
    // again.
    void AddSegment(platform::Point a, platform::Point b) {
        const double dx = double(b.x) - a.x;
        const double dy = double(b.y) - a.y;
        double cuts[4];
        int n = 0;
        const auto cut = [&](double from, double delta, double side) {
            // A segment parallel to the side gets t = 0 and is dropped without a division by zero.
            // Each side adds at most one cut, so four entries are enough.
            const double t = delta != 0.0 ? (side - from) / delta : 0.0;
            if (t <= 0.0 || t >= 1.0) {
                return;
            }
            // Insertion keeps the cuts ascending, so the points come out in the direction of
            // travel.
            int k = n++;
            for (; k > 0 && cuts[k - 1] > t; --k) {
                cuts[k] = cuts[k - 1];
            }
            cuts[k] = t;
        };
        cut(a.x, dx, r.left);
        cut(a.x, dx, r.right);
        cut(a.y, dy, r.top);
        cut(a.y, dy, r.bottom);
        for (int k = 0; k < n; ++k) {
            const double t = cuts[k];
            Emit(Clamp(a.x + t * dx, a.y + t * dy), false);
        }
        Emit(Clamp(b.x, b.y), false);
    }
    void Emit(platform::Point p, bool move) {
        if (move) {
            PortMoveTo(p.x, p.y);
        } else if (p != emitted) {
            PortLineTo(p.x, p.y);
        }
        emitted = p;
    }

    IntRect r;
    bool started = false;
    platform::Point last;
    platform::Point emitted;
};

platform::Point CachedPixel(TTrimCurve& g, int i, int mirror) {
    const LongPair& p = mirror != 0 ? RecordViewPosA(g, i) : RecordViewPosB(g, i);
    return platform::Point{p.first, p.second}; // (x, y)
}

// The piece's view positions switched on (zero) where they are off; false when memory ran
// out and they stay off.
bool EnablePiecePixels(TTrimCurve& g) {
    if (g.withViewPos != 0) {
        return true;
    }
    const int n = g.count + 1;
    if (g.viewPosA.SetCount(n, true) == 0 || g.viewPosB.SetCount(n, true) == 0) {
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        g.viewPosA.At(i) = LongPair{};
        g.viewPosB.At(i) = LongPair{};
    }
    g.withViewPos = 1;
    // The zeroed pairs belong to no view yet; DrawLoopOutline reads them as pixels only after it
    // has drawn and stamped the piece.
    g.viewStamp = -1;
    return true;
}

} // namespace

TViewPlacement ViewPlacementOf(int kind) {
    TViewPlacement view;
    view.kind = kind;
    if (kind >= 0 && kind < kViewCount) {
        view.rect = ViewTables().viewRect[kind];
    }
    view.scale = ViewScale(view.rect, kind);
    return view;
}

void DrawPiece(TTrimPiece& piece, const TViewPlacement& view, int mirror, int forward,
               int continueOutline) {
    // The result can be ignored: without memory for the positions the piece is still drawn, and
    // DrawLoopOutline checks withViewPos before it uses the cache.
    EnablePiecePixels(piece.geometry);
    DrawTrimCurveInView(view.rect, view.kind, view.scale, mirror, piece.geometry, forward, 0,
                        continueOutline);
}

void DrawTrimEdges(TSurfaceTrim& trim, const TViewPlacement& view, int freeKind,
                   int bondedKind, int mirror) {
    if (SurfaceTrimmingMode() != kTrimmingOn) {
        return;
    }
    // The counts are renewed on every call, so that a face toggled since the last drawing shows in
    // the useCount test below.
    MarkVisibleFaceCounts(trim.loopTable, trim.pieces);
    for (int i = 1; i <= trim.pieces.count; ++i) {
        TTrimPiece& piece = trim.pieces.At(i);
        if (piece.useCount != 1) {
            continue;
        }
        if (ProgressAborted()) {
            return;
        }
        int kind = freeKind;
        if (EdgePartner(trim, piece.geometry.surfaceId) != 0) {
            if (DisplaySwitches().ShowBondedEdges == 0) {
                continue;
            }
            kind = bondedKind;
        }
        const PenAndColours saved = SavePenAndColours();
        RenderServices().exchange->SetExportLayerName("Edges");
        SetElementPen(pen_mode::copy, kind, 1, 0);
        DrawPiece(piece, view, mirror, 1, 0);
        RestorePenAndColours(saved);
    }
}

void DrawTrimOverlay(TSurfaceTrim& trim) {
    const TViewPlacement view = ViewPlacementOf(CurrentKind());
    TClipSaver clip;
    clip.SetClip(PortRect(view.rect));
    for (int l = 1; l <= trim.loopTable.loops.count; ++l) {
        const TTrimLoop& loop = trim.loopTable.loops.At(l);
        if (!IsFace(loop) || loop.visible == 0) {
            continue;
        }
        const PenAndColours saved = SavePenAndColours();
        TRegion region;
        MakeLoopRegion(trim, region, l);
        PaintHighlight(region);
        region.Clear();
        RestorePenAndColours(saved);
    }
    // The edges come last, so that the not-XOR painting does not alter their colours.
    DrawTrimEdges(trim, view, kEdgesKind, kBondedEdgesKind, 0);
    clip.Restore();
}

void DrawAllLoopOutlines(TSurfaceTrim& trim) {
    ToggleRegionAt(trim, -1, -1);
}

void ToggleRegionAt(TSurfaceTrim& trim, int x, int y) {
    const TViewPlacement view = ViewPlacementOf(CurrentKind());
    TClipSaver clip;
    clip.SetClip(PortRect(view.rect));
    TLoopTable& table = trim.loopTable;
    if (x == -1 && y == -1) {
        for (int i = 1; i <= trim.pieces.count; ++i) {
            // The stamp holds only the view kind, not its scale or position, so pixels from before
            // a change of scale would still match. After this reset, a piece shared by two loops
            // is drawn for the first and can be read from the cache for the second.
            trim.pieces.At(i).geometry.viewStamp = -1;
        }
        for (int l = 1; l <= table.loops.count; ++l) {
            const PenAndColours saved = SavePenAndColours();
            DrawLoopOutline(trim, l, 0);
            RestorePenAndColours(saved);
        }
    } else {
        for (int l = 1; l <= table.loops.count; ++l) {
            if (!IsFace(table.loops.At(l))) {
                continue;
            }
            TRegion region;
            MakeLoopRegion(trim, region, l);
            if (region.ContainsPoint(x, y)) {
                TTrimLoop& loop = table.loops.At(l);
                // Flag and painting change together: where the overlay is on screen, the second
                // not-XOR takes the highlight off a face that was drawn, and the first puts it on
                // one that was hidden.
                loop.visible = loop.visible != 0 ? 0 : 1;
                trim.gridDirty = 1;
                PaintHighlight(region);
            }
            region.Clear();
        }
    }
    clip.Restore();
}

void DrawLoopOutline(TSurfaceTrim& trim, int loop, int mirror) {
    if (loop < 1 || loop > trim.loopTable.loops.count) {
        return;
    }
    const TViewPlacement view = ViewPlacementOf(CurrentKind());
    TClipSaver clip;
    clip.SetClip(PortRect(view.rect));
    // A view rectangle of 0..500 across gives limits of -400..900, in the perspective -384..900.
    IntRect limits{view.rect.left - kOutlineMargin, view.rect.top - kOutlineMargin,
                   view.rect.right + kOutlineMargin, view.rect.bottom + kOutlineMargin};
    if (view.kind == view_kind::perspective) {
        limits.left += kPerspectiveLeftInset;
    }
    TOutlinePen pen(limits);
    WalkLoop(trim, loop, [&](TTrimPiece& piece, bool forward, bool first) {
        TTrimCurve& g = piece.geometry;
        const int n = g.count;
        if (g.viewStamp == view.kind && g.withViewPos != 0) {
            for (int k = 1; k <= n; ++k) {
                pen.Add(CachedPixel(g, forward ? k : n + 1 - k, mirror));
            }
            return;
        }
        // A later piece goes on with a line from the pen, which keeps the outline one path. Follow
        // then tells the pen the pixel where the walk ended, point n forwards or point 1
        // backwards, for a following cached piece to join.
        DrawPiece(piece, view, mirror, forward ? 1 : 0, first ? 0 : 1);
        if (g.withViewPos != 0 && n > 0) {
            g.viewStamp = static_cast<std::int16_t>(view.kind);
            pen.Follow(CachedPixel(g, forward ? n : 1, mirror));
        }
    });
    clip.Restore();
}

void MakeLoopRegion(TSurfaceTrim& trim, TRegion& region, int loop) {
    region.PrepareOpen();
    // The pen movements of DrawLoopOutline between opening and closing the path become the
    // region's border.
    OpenRegionPath();
    DrawLoopOutline(trim, loop, 0);
    region.CloseRegionPath();
    const TTrimLoop& l = trim.loopTable.loops.At(loop);
    for (int h = 0; h < l.holeCount; ++h) {
        const int hole = trim.loopTable.loopIndex.At(l.firstHole + h);
        // Each hole gets a region of its own after the outer path is closed, so two paths are
        // never open at once here. loopIndex serves both uses: piece numbers from firstPiece, loop
        // numbers from firstHole.
        TRegion scratch;
        scratch.PrepareOpen();
        OpenRegionPath();
        DrawLoopOutline(trim, hole, 0);
        scratch.CloseRegionPath();
        region.Subtract(region, scratch);
    }
}
