/*
 * Draws and removes the highlight of selected contour elements in the current port, and names the
 * element under the mouse. Highlight and Unhighlight prepare the pen and then both go through
 * DrawItem, which decides whether the item can be seen and draws its curve for the sides in use.
 * HighlightSelections and UnhighlightSelections run this over the sets that the view kind shows as
 * curves. HoverAt instead performs a pick with the shared read-out mode switched on, so that
 * TSelectionSet::Select writes a name to the status bar and leaves the selection alone.
 */
#include "views/selection_highlight.h"

#include "design/design_state.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/window_utilities.h" // CurrentPortIsColour
#include "foundation/rectangles.h"
#include "framework/status_bar.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "views/contour_elements.h"
#include "views/contour_pick.h"
#include "views/design_view.h" // HoverViewKind
#include "views/selection_sets.h"
#include "views/views_services.h"

namespace {

constexpr int kHighlightingElement = 26;
constexpr int kBackgroundElement = 2;
constexpr int kParametricsElement = 3;
constexpr int kEdgesElement = 4;
constexpr int kBondedEdgesElement = 5;
constexpr int kHighlightWidth = 2;

IntPoint lastHover{0, 0};

// Clip, pen and colours of the current port for one highlight step.
class THighlightScope {
public:
    // A kind outside the listed views gets no clipping, but the pen is reset all the same.
    explicit THighlightScope(int kind) {
        if (kind >= view_kind::perspective && kind < kViewCount) { // not the key plan
            const IntRect& r = ViewTables().viewRect[kind];
            clip.ClipTo(platform::Rect{r.left, r.top, r.right, r.bottom});
        }
        CurrentPort()->ResetPen();
    }

private:
    // Members are constructed before the constructor's body runs, so both savers exist before the
    // clip and the pen are changed. They are destroyed in reverse order, state first.
    TClipSaver clip;
    TDrawStateSaver state;
};

} // namespace

void TSelectionSet::DrawItem(std::int32_t i) {
    if (DesignLoaded() == 0 || !FamilyPickable(family)) {
        return;
    }
    const int s = SurfaceOfItem(i);
    const std::int32_t k = IndexInSurface(i);
    // A set without a per-surface count gives s = 0 and stops here. The range is tested first
    // because GetSurface(s) is dereferenced in the same condition.
    if (s < 1 || s > SurfaceCount() || GetSurface(s)->visible == 0) {
        return;
    }
    TSurface& surface = *GetSurface(s);
    // The intersections set reserves the same number of items for every surface, however few
    // intersections it has, so an item may lie beyond the real count.
    if (family == ContourFamily::intersections && (k < 1 || k > surface.intersectionCount)) {
        return;
    }
    const int kind = CurrentViewNumber();
    const TContourElements elements(family, surface, perSurface);
    for (int side = 0; side <= 1; ++side) {
        if (elements.SideDrawn(s, k, kind, side)) {
            DrawProjectedCurve(elements.Curve(k, kind), elements.CurveSide(side), true,
                               elements.Split(s, kind), false);
        }
    }
}

void TSelectionSet::Highlight(std::int32_t i) {
    if (!InBounds(i) || CurrentPort() == nullptr) {
        return;
    }
    // A named object, so that it lasts until DrawItem has finished; a temporary would end on this
    // line.
    const THighlightScope scope(CurrentViewNumber());
    TGraphicsPort& port = *CurrentPort();
    if (CurrentPortIsColour()) {
        ViewsServices().render->SetElementPen(0, kHighlightingElement, true, 0);
    } else {
        port.SetForeColour(RGBColour16{});
    }
    port.SetPenSize(kHighlightWidth, kHighlightWidth);
    DrawItem(i);
}

// Works in two passes over the same curve: first at the highlight's width in the background pen,
// or pen pattern 2 without colour, then one pixel wide in the element's normal look. The first
// pass has to be as wide as the highlight, or its rim would remain.
void TSelectionSet::Unhighlight(std::int32_t i) {
    if (!InBounds(i) || CurrentPort() == nullptr) {
        return;
    }
    const THighlightScope scope(CurrentViewNumber());
    TGraphicsPort& port = *CurrentPort();
    const bool colour = CurrentPortIsColour();
    if (colour) {
        ViewsServices().render->SetElementPen(0, kBackgroundElement, true, 0);
    } else {
        port.SetPenPattern(2);
    }
    port.SetPenSize(kHighlightWidth, kHighlightWidth);
    DrawItem(i); // the highlight erased
    port.SetPenSize(1, 1);
    if (colour) {
        const int s = SurfaceOfItem(i);
        const bool onSurface = s >= 1 && s <= SurfaceCount();
        int element = elementKind;
        int penSurface = 0;
        if (element == kParametricsElement && onSurface) {
            penSurface = s; // its own colour while the drawing uses surface colours
        } else if (element == kEdgesElement && onSurface) {
            // An edge's pen depends on its bond. Item 6 with four edges to a surface is edge 2 of
            // surface 2, so code 1 selects bonds[1]; a bondValue below 1 gives the plain edge pen.
            const int code = EdgeCode(IndexInSurface(i));
            element = GetSurface(s)->bonds[code].bondValue < 1 ? kEdgesElement
                                                               : kBondedEdgesElement;
        }
        ViewsServices().render->SetElementPen(0, element, true, penSurface);
    } else {
        port.SetPenPattern(1);
    }
    DrawItem(i);
}

namespace {

// The families a view kind does not draw as curves: sections in the profile and plan views,
// waterlines in the body plan and profile, buttocks in the body plan and plan view.
bool FamilyFlatIn(ContourFamily family, int kind) {
    switch (family) {
    case ContourFamily::sections:
        return kind == view_kind::profile || kind == view_kind::plan;
    case ContourFamily::waterlines:
        return kind == view_kind::bodyPlan || kind == view_kind::profile;
    case ContourFamily::buttocks:
        return kind == view_kind::bodyPlan || kind == view_kind::plan;
    default:
        return false;
    }
}

template <typename F> void ForEachDrawnSet(int kind, F f) {
    if (DesignLoaded() == 0) {
        return;
    }
    for (int n = 0; n < kSelectionSetCount; ++n) {
        TSelectionSet& set = SelectionSet(ContourFamily(n));
        // Sets that have been cleared and not initialised again are passed over.
        if (set.IsInitialised() && !FamilyFlatIn(set.Family(), kind)) {
            f(set);
        }
    }
}

} // namespace

// kind only chooses the families. The drawing takes its view from CurrentViewNumber, so the
// matching view and port must be current before the call.
void HighlightSelections(int kind) {
    ForEachDrawnSet(kind, [](TSelectionSet& set) { set.HighlightAll(); });
}

void UnhighlightSelections(int kind) {
    ForEachDrawnSet(kind, [](TSelectionSet& set) { set.UnhighlightAll(); });
}

void HoverAt(int x, int y) {
    if ((x == lastHover.x && y == lastHover.y) || DisplaySwitches().ShowContours == 0) {
        return;
    }
    // A hover names what lies under the mouse and never changes a selection, Ctrl or not.
    bool& toggling = SelectionToggleMode();
    const bool toggled = toggling;
    // Toggle on a selected item leads to Deselect, which does not look at the read-out mode and
    // would really deselect it.
    toggling = false;
    SelectionReadOutMode() = true;
    if (!contour_pick_detail::PickInCurrentMode(x, y)) {
        if (TGraphicsPort* port = CurrentPort()) {
            if (HoverViewKind() == view_kind::perspective) {
                ViewsServices().render->SetElementPen(0, kBackgroundElement, false, 0);
            } else {
                port->SetForeColour(RGBColour16{});
                port->SetBackColour(RGBColour16{0xFFFF, 0xFFFF, 0xFFFF});
            }
        }
        if (TStatusBar* bar = MainStatusBar()) {
            bar->SetMessageText("");
        }
    }
    // Only a completed hover is remembered. While the contours are off the function returns
    // earlier, so the same pixel is looked up once they are on again. The modes below must be put
    // back on every path that gets this far.
    lastHover = IntPoint{x, y};
    SelectionReadOutMode() = false;
    toggling = toggled;
}

void ResetHoverPoint() {
    lastHover = IntPoint{0, 0};
}
