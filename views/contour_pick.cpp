/*
 * Finds the contour elements under a click or inside a rectangle in the current view, puts them
 * into the selection sets, and draws projected curves by the same visibility rules. SelectAt
 * settles the shared toggle mode, clears the old selection unless toggling, tries the last rubber
 * band over all families and falls back to the click, which stops at its first hit. The tests work
 * on view points already stored in the curves, so a curve must have been projected for the current
 * view before it can be hit or drawn.
 */
#include "views/contour_pick.h"

#include <algorithm>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/alerts.h" // ControlKeyDown
#include "foundation/segments.h"
#include "framework/window_list.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "trimming/trim_operations.h"
#include "views/contour_elements.h"
#include "views/selection_highlight.h"
#include "views/selection_sets.h"
#include "views/station_picks.h" // LastRubberBandRect
#include "views/views_services.h"

namespace {

constexpr int kMaxPickedPoints = 5000;
constexpr int kHitWidth = 3;

// The view points belong to the view named by viewStamp. Without that comparison, positions left
// from another view would be tested against this view's coordinates. Empty curves and those above
// the point limit are refused as well.
bool Usable(const TCurve& curve) {
    return curve.count >= 1 && curve.count <= kMaxPickedPoints &&
           curve.viewStamp == CurrentViewNumber();
}

// The split of the body plan as it applies to one curve.
class TSplit {
public:
    // All three conditions must hold. With the split off, Crosses is false and Counts is true for
    // any x, so callers need no separate case. With the split at 0, a segment from 3 to -2 crosses
    // and is left out on both sides.
    explicit TSplit(bool split)
        : on(split && CurrentViewNumber() == view_kind::bodyPlan &&
             DisplaySwitches().SplitDisplaySwitch != 0),
          at(BodyPlanSplitPosition()) {}
    // The segment from x a to x b lies on both sides.
    bool Crosses(double a, double b) const { return on && ((b <= at && at < a) || (a < at && at < b)); }
    // A point at x counts on the side; one exactly at the split on neither.
    bool Counts(double x, int side) const { return !on || (side == 1 ? x > at : x < at); }

private:
    bool on;
    // In the x coordinate of the curve points, not in view positions.
    double at;
};

bool TrimmingHides() {
    // In other modes the trimmed flag of the points is ignored, even if it is still set.
    const int mode = SurfaceTrimmingMode();
    return mode == 2 || mode == 3;
}

// The segment into point `later` from point `earlier` belongs to the drawn curve.
bool SegmentDrawn(const TCurve& curve, int earlier, int later, bool trimming) {
    // The segment and trimmed flags come from the point that ends the segment, inRegion from the
    // one that starts it. The two must therefore be passed in curve order, even when the curve is
    // walked backwards.
    const TCurvePoint& to = CurvePointAt(curve, later);
    return HasCurvePointFlag(to, curve_flag::segment) &&
           HasCurvePointFlag(CurvePointAt(curve, earlier), curve_flag::inRegion) &&
           !(trimming && HasCurvePointFlag(to, curve_flag::trimmed));
}

LongPair ViewPoint(const TCurve& curve, int side, int i) {
    return side == 1 ? curve.viewPosA.At(i) : curve.viewPosB.At(i);
}

} // namespace

bool HitCurveAt(int x, int y, int side, const TCurve& curve, bool split) {
    if (!Usable(curve)) {
        return false;
    }
    const TSplit cut(split);
    const bool trimming = TrimmingHides();
    // Segments are tested, not points, so a curve of one point is never hit.
    for (int i = 2; i <= curve.count; ++i) {
        const double a = CurvePointAt(curve, i - 1).x;
        const double b = CurvePointAt(curve, i).x;
        // Once crossing segments are out, the end point alone decides the side.
        if (!SegmentDrawn(curve, i - 1, i, trimming) || cut.Crosses(a, b) || !cut.Counts(b, side)) {
            continue;
        }
        const LongPair p = ViewPoint(curve, side, i - 1);
        const LongPair q = ViewPoint(curve, side, i);
        if (HitThickLine(IntPoint{x, y}, p.first, p.second, q.first, q.second, kHitWidth)) {
            return true;
        }
    }
    return false;
}

bool IsCurveInsideRect(const TCurve& curve, const IntRect& rect, int side, bool split) {
    if (!Usable(curve) || curve.count < 2) {
        return false;
    }
    const TSplit cut(split);
    // Segment flags are not looked at: a point counts against the rectangle even where the curve
    // is trimmed or interrupted.
    for (int i = 1; i <= curve.count; ++i) {
        const double b = CurvePointAt(curve, i).x;
        // Point 1 is tested whatever its side, which also keeps the crossing test from reading a
        // point 0. A point ending a crossing segment is tested on both sides.
        const bool tested = i == 1 || cut.Counts(b, side) ||
                            cut.Crosses(CurvePointAt(curve, i - 1).x, b);
        if (!tested) {
            continue;
        }
        const LongPair p = ViewPoint(curve, side, i);
        // Left and top belong to the rectangle, right and bottom do not: from 10 to 20, position
        // 19 is inside and 20 outside. An empty rectangle thus holds no curve.
        if (p.first < rect.left || p.first >= rect.right || p.second < rect.top ||
            p.second >= rect.bottom) {
            return false;
        }
    }
    return true;
}

void DrawProjectedCurve(const TCurve& curve, int side, bool forward, bool split,
                        bool firstPoint) {
    const int kind = CurrentViewNumber();
    // The range check on kind must come before viewRect is indexed with it.
    if (!Usable(curve) || CurrentPort() == nullptr || kind < view_kind::perspective ||
        kind >= kViewCount) {
        return;
    }
    TClipSaver clip;
    const IntRect& r = ViewTables().viewRect[kind];
    clip.ClipTo(platform::Rect{r.left, r.top, r.right, r.bottom});
    const TSplit cut(split);
    const bool trimming = TrimmingHides();
    const int n = curve.count;
    for (int step = 1; step <= n; ++step) {
        const int i = forward ? step : n - step + 1;
        // On the first step this lies outside the curve (0, or n + 1 backwards), so the code below
        // reads it only from step 2 on. Backwards with n = 3 the points come as 3, 2, 1.
        const int before = forward ? i - 1 : i + 1;
        // A segment's flags are held by its later point in curve order.
        bool line = step == 1 ? firstPoint
                              : SegmentDrawn(curve, std::min(i, before), std::max(i, before),
                                             trimming);
        const double b = CurvePointAt(curve, i).x;
        if (step != 1 && cut.Crosses(CurvePointAt(curve, before).x, b)) {
            // The pen still moves to the far end of the crossing segment, so nothing is drawn
            // across the split and the next segment starts from there.
            line = false;
        } else if (!cut.Counts(b, side)) {
            continue;
        }
        const LongPair p = ViewPoint(curve, side, i);
        // On the first step this is the caller's firstPoint: true draws a line from the pen's
        // present position, joining the curve to what was drawn before.
        if (line) {
            PortLineTo(p.first, p.second);
        } else {
            PortMoveTo(p.first, p.second);
        }
    }
}

namespace {

// The contour families in the order a pick asks them.
constexpr ContourFamily kPickOrder[kSelectionSetCount] = {
    ContourFamily::sections,         ContourFamily::waterlines, ContourFamily::diagonals,
    ContourFamily::buttocks,         ContourFamily::inclinedSections, ContourFamily::uLines,
    ContourFamily::wLines,           ContourFamily::edges,      ContourFamily::featureLines,
    ContourFamily::intersections,
};

// Element k of a set picked: toggled in toggle mode, else selected.
void Take(TSelectionSet& set, std::int32_t item) {
    // The mode is shared state. PickElementAt and SelectAt set it; PickElementsInRect, PickAt and
    // PickInRect just use the value they find.
    if (SelectionToggleMode()) {
        set.Toggle(item);
    } else {
        set.Select(item);
    }
}

// Sections by a click: only in the perspective view and the body plan, on the side the
// section's first point lies in a split body plan, else side 1 and the mirror of a
// symmetrical surface.
bool SectionSideTried(const TSurface& surface, int s, int k, int kind, int side) {
    // This limit applies to clicks alone; PickInRect does not call this function and can take
    // sections in other views.
    if (kind != view_kind::perspective && kind != view_kind::bodyPlan) {
        return false;
    }
    const bool splitOn = DisplaySwitches().SplitDisplaySwitch != 0;
    if (kind == view_kind::bodyPlan && splitOn &&
        ViewsServices().render->IsSurfaceShownInMode(view_kind::bodyPlan, s) != 0) {
        const double x = CurvePointAt(surface.sections.At(k), 1).x;
        const double at = BodyPlanSplitPosition();
        // A first point exactly on the split goes to side 1, unlike in TSplit::Counts. As Split is
        // false for sections, the whole section is then hit on that one side.
        return side == 1 ? x >= at : x < at;
    }
    return side == 1 || (!splitOn && surface.symmetrical != 0);
}

} // namespace

bool TSelectionSet::PickAt(int x, int y, std::int32_t* item) {
    if (family == ContourFamily::featureLines || !FamilyPickable(family)) {
        return false;
    }
    const int kind = CurrentViewNumber();
    const bool firstSurfaceFirst =
        family == ContourFamily::edges || family == ContourFamily::intersections;
    const int count = SurfaceCount();
    for (int n = 1; n <= count; ++n) {
        // The first hit ends the search, so this order decides which of several overlapping curves
        // wins. With three surfaces, sections are tried on 3, 2, 1 but edges on 1, 2, 3.
        const int s = firstSurfaceFirst ? n : count - n + 1;
        TSurface& surface = *GetSurface(s);
        if (surface.visible == 0) {
            continue;
        }
        const TContourElements elements(family, surface, perSurface);
        const bool ascending = family == ContourFamily::edges;
        for (int m = elements.first; m <= elements.last; ++m) {
            // Mirrors the index within the range: for elements 2 to 8, m = 2 gives 8 and m = 8
            // gives 2.
            const int k = ascending ? m : elements.last - m + elements.first;
            for (int side = elements.firstSide; side <= 1; ++side) {
                if (!elements.SideTried(s, k, kind, side) ||
                    (family == ContourFamily::sections &&
                     !SectionSideTried(surface, s, k, kind, side))) {
                    continue;
                }
                if (HitCurveAt(x, y, elements.CurveSide(side), elements.Curve(k, kind),
                               elements.Split(s, kind))) {
                    *item = ItemOf(k, std::int16_t(s));
                    Take(*this, *item);
                    return true;
                }
            }
        }
    }
    return false;
}

bool TSelectionSet::PickInRect(std::int32_t* item, int left, int top, int right, int bottom) {
    if (!FamilyPickable(family)) {
        return false;
    }
    const int kind = CurrentViewNumber();
    const IntRect rect{left, top, right, bottom};
    bool picked = false;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        TSurface& surface = *GetSurface(s);
        if (surface.visible == 0) {
            continue;
        }
        const TContourElements elements(family, surface, perSurface);
        const bool split = elements.Split(s, kind);
        // Indexed by k itself, so last = 5 needs six entries with entry 0 unused; the max keeps
        // the size valid when the range is empty.
        std::vector<bool> taken(std::size_t(std::max(elements.last + 1, 1)), false);
        auto tryElement = [&](int k, int side) {
            // An element that fits on both sides must be taken once: in toggle mode a second Take
            // would undo the first.
            if (taken[std::size_t(k)] || !elements.SideTried(s, k, kind, side) ||
                !IsCurveInsideRect(elements.Curve(k, kind), rect, elements.CurveSide(side),
                                   split)) {
                return;
            }
            // Unlike a click, the search goes on after a hit, so *item ends up as the last element
            // taken and stays unchanged when there is none.
            taken[std::size_t(k)] = true;
            *item = ItemOf(k, std::int16_t(s));
            Take(*this, *item);
            picked = true;
        };
        // Feature lines: every line on side 0, then those not taken on side 1.
        if (family == ContourFamily::featureLines) {
            for (int side = 0; side <= 1; ++side) {
                for (int k = elements.first; k <= elements.last; ++k) {
                    tryElement(k, side);
                }
            }
            continue;
        }
        for (int k = elements.first; k <= elements.last; ++k) {
            for (int side = elements.firstSide; side <= 1; ++side) {
                tryElement(k, side);
            }
        }
    }
    return picked;
}

bool contour_pick_detail::PickInCurrentMode(int x, int y) {
    std::int32_t item = 0;
    for (ContourFamily family : kPickOrder) {
        // A click takes one element at most: the families after the first hit are not asked.
        if (SelectionSet(family).PickAt(x, y, &item)) {
            return true;
        }
    }
    return false;
}

bool PickElementAt(int x, int y, bool toggle) {
    // The mode stays as set here after the call returns.
    SelectionToggleMode() = toggle || ControlKeyDown();
    return contour_pick_detail::PickInCurrentMode(x, y);
}

bool PickElementsInRect(int left, int top, int right, int bottom) {
    std::int32_t item = 0;
    bool picked = false;
    for (ContourFamily family : kPickOrder) {
        // The call stands left of the || so that it runs for every family; the other way round,
        // the first success would skip the rest.
        picked = SelectionSet(family).PickInRect(&item, left, top, right, bottom) || picked;
    }
    return picked;
}

bool SelectAt(int x, int y, bool toggle) {
    bool& toggling = SelectionToggleMode();
    toggling = toggle || ControlKeyDown();
    // When toggling, the earlier selection is kept so that the pick can add to it or remove from
    // it.
    if (!toggling) {
        if (SelectedElementCount() > 0) {
            // Highlights are removed while the sets still hold their elements, before the
            // deselection below.
            UnhighlightSelections(CurrentViewNumber());
        }
        DeselectAllSelections();
    }
    // Tested after the clearing, so a click with the contours switched off still empties the
    // selection.
    if (DisplaySwitches().ShowContours == 0) {
        return false;
    }
    const IntRect& band = LastRubberBandRect();
    // The band goes first and may take many elements. An empty band holds no curve, and the click
    // position then decides.
    if (PickElementsInRect(band.left, band.top, band.right, band.bottom)) {
        return true;
    }
    // PickElementAt sets the mode afresh, so the value settled above is handed on.
    return PickElementAt(x, y, toggling);
}
