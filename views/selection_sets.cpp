/*
 * Keeps, for each contour family, which elements are selected and in what order, and answers
 * questions about that selection. Items are numbered through all surfaces, so one number yields
 * both a surface and an element on it. Every set holds a bit per item for quick tests and two
 * parallel lists with the order and the stamps. InitSelectionSets leaves the sets empty of items,
 * and ResizeSelectionSets has to follow it, and every change in the number of surfaces or lines,
 * before items can be selected. The toggle and read-out modes are shared by all sets.
 */
#include "views/selection_sets.h"

#include <algorithm>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "foundation/utilities.h"
#include "foundation/value_text.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/status_bar.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "views/selection_highlight.h"

namespace {

constexpr int kListGrowBy = 15;
constexpr int kEdgeNameList = 145;
constexpr int kEdgeNameItems[4] = {8, 6, 7, 9}; // codes 0..3: top, left, right, bottom
constexpr int kBadEdgeItem = 10;

// Element kinds of SetElementPen, by family.
constexpr std::int16_t kFamilyKinds[kSelectionSetCount] = {6, 8, 9, 7, 22, 3, 3, 4, 20, 10};

// Shared by all sets, so stamps can be compared across families to tell which element was selected
// later.
std::int32_t selectionCounter = 0;
bool toggleMode = false;
bool readOutMode = false;

// SelectionSet indexes this array with the family's numeric value, so the entries must stand in
// the order of ContourFamily, as must those of kFamilyKinds.
struct TSets {
    TSelectionSet sets[kSelectionSetCount] = {
        TSelectionSet(ContourFamily::sections),         TSelectionSet(ContourFamily::waterlines),
        TSelectionSet(ContourFamily::diagonals),        TSelectionSet(ContourFamily::buttocks),
        TSelectionSet(ContourFamily::inclinedSections), TSelectionSet(ContourFamily::wLines),
        TSelectionSet(ContourFamily::uLines),           TSelectionSet(ContourFamily::edges),
        TSelectionSet(ContourFamily::featureLines),     TSelectionSet(ContourFamily::intersections),
    };
};

TSets& Sets() {
    static TSets sets;
    return sets;
}

template <typename F> void ForEachSet(F f) {
    for (TSelectionSet& set : Sets().sets) {
        f(set);
    }
}

std::string ParametricName(const char* prefix, std::int32_t k) {
    const int n = SurfaceMeshResolution();
    return prefix + NumToStr(n > 0 ? double(k - 1) / n : 0.0, 3, true);
}

} // namespace

TSelectionSet::TSelectionSet(ContourFamily contourFamily) : family(contourFamily) {
    order.SetSize(0, kListGrowBy);
    stamps.SetSize(0, kListGrowBy);
}

// Drops any selection and leaves itemCount at 0; Resize supplies the items afterwards.
void TSelectionSet::Init(std::int16_t kind, std::int32_t perSurfaceCount) {
    initialised = true;
    itemCount = 0;
    selectedCount = 0;
    elementKind = kind;
    perSurface = perSurfaceCount;
    SizeLists(0);
    bits.SetSize(0, false);
}

void TSelectionSet::Clear() {
    Init(0, 0);
    // Has to follow Init, which sets the flag to true.
    initialised = false;
    ReleaseLists();
}

void TSelectionSet::ReleaseLists() {
    order.ResizeStorage(0);
    stamps.ResizeStorage(0);
}

// The two lists are always sized together, since entry n of stamps belongs to entry n of order.
void TSelectionSet::SizeLists(int n) {
    order.SetSize(n);
    stamps.SetSize(n);
}

void TSelectionSet::Select(std::int32_t i) {
    if (!InBounds(i)) {
        return;
    }
    // In read-out mode the item is only named. Returning here, before the drawing, the bit and the
    // lists, is what lets HoverAt use the ordinary pick.
    if (readOutMode) {
        std::string name;
        GetSurfaceName(SurfaceOfItem(i), &name);
        if (TStatusBar* bar = MainStatusBar()) {
            bar->SetMessageText(name + " " + ItemName(i));
        }
        return;
    }
    Highlight(i);
    bits.Set(i, true);
    // The count is raised before the lists are sized because they are 1-based: the new entry sits
    // at selectedCount itself.
    ++selectedCount;
    SizeLists(selectedCount);
    order.At(selectedCount) = i;
    stamps.At(selectedCount) = ++selectionCounter;
    SetCurrentSurface(SurfaceOfItem(i));
}

void TSelectionSet::Deselect(std::int32_t i) {
    if (!InBounds(i)) {
        return;
    }
    Unhighlight(i);
    bits.Set(i, false);
    // Searched from the newest entry back. Removing 9 from the order 5, 9, 2 moves 2 down and
    // leaves 5, 2, with the stamps moved alongside, so the remaining items keep their order of
    // selection. An item that is not listed leaves the lists as they are.
    for (int n = selectedCount; n >= 1; --n) {
        if (order.At(n) != i) {
            continue;
        }
        for (int m = n; m < selectedCount; ++m) {
            order.At(m) = order.At(m + 1);
            stamps.At(m) = stamps.At(m + 1);
        }
        --selectedCount;
        SizeLists(selectedCount);
        break;
    }
}

void TSelectionSet::Toggle(std::int32_t i) {
    if (IsSelected(i)) {
        Deselect(i);
    } else {
        Select(i);
    }
}

// Changes the bits and lists only; unlike Select it neither draws nor changes the current surface.
void TSelectionSet::SelectAll() {
    selectedCount = itemCount;
    SizeLists(itemCount);
    for (std::int32_t i = 1; i <= itemCount; ++i) {
        const int s = SurfaceOfItem(i);
        if (s != 0) {
            const TSurface* surface = GetSurface(s);
            if (surface == nullptr || surface->visible == 0) {
                continue;
            }
        }
        bits.Set(i, true);
        order.At(i) = i;
        stamps.At(i) = ++selectionCounter;
    }
}

// Nothing is drawn here. UnhighlightAll finds its items by their bits, so to remove the highlight
// from the screen it must be called before this.
void TSelectionSet::DeselectAll() {
    selectedCount = 0;
    bits.SetRange(1, itemCount, false);
    SizeLists(0);
}

void TSelectionSet::Resize(std::int32_t n, std::int32_t perSurfaceCount) {
    // Items of another per-surface count name other elements: nothing may stay selected.
    if (n < itemCount || perSurfaceCount != perSurface) {
        // Must run before itemCount changes, because it clears the bits from 1 to the old count.
        // When only surfaces are added the selection stays: with 10 sections each, item 17 is
        // section 7 of surface 2 for 20 items and for 30. With 12 each it would be section 5.
        DeselectAll();
    }
    perSurface = perSurfaceCount;
    const std::int32_t old = itemCount;
    itemCount = n;
    bits.SetSize(n, false);
    // The added items start unselected.
    bits.SetRange(old + 1, n, false);
}

void TSelectionSet::HighlightAll() {
    for (std::int32_t i = 1; i <= itemCount; ++i) {
        // An aborted redraw stops the drawing but leaves the bits, so the selection itself is not
        // lost.
        if (bits.Get(i) && !ProgressAborted()) {
            Highlight(i);
        }
    }
}

void TSelectionSet::UnhighlightAll() {
    for (std::int32_t i = 1; i <= itemCount; ++i) {
        if (bits.Get(i) && !ProgressAborted()) {
            Unhighlight(i);
        }
    }
}

bool TSelectionSet::IsSelected(std::int32_t i) const {
    // The bounds come first, so an index outside the set is simply not selected and its bit is
    // never read.
    return InBounds(i) && bits.Get(i);
}

std::int16_t TSelectionSet::SurfaceOfItem(std::int32_t i) const {
    // With 32 items per surface, item 70 is on surface 69 / 32 + 1 = 3 and is element 69 % 32 + 1
    // = 6 there. Taking 1 off first keeps item 32 on surface 1. Surfaces count from 1, so 0 means
    // the set has no per-surface count.
    return perSurface == 0 ? 0 : std::int16_t((i - 1) / perSurface + 1);
}

std::int32_t TSelectionSet::IndexInSurface(std::int32_t i) const {
    return perSurface == 0 ? 0 : (i - 1) % perSurface + 1;
}

std::int32_t TSelectionSet::ItemOf(std::int32_t k, std::int16_t s) const {
    // The inverse of the two functions above: element 6 of surface 3 with 32 per surface is 6 + 2
    // * 32 = 70.
    return perSurface == 0 ? k : k + (s - 1) * perSurface;
}

std::int32_t TSelectionSet::FirstSelected() const {
    return selectedCount > 0 ? std::int32_t(order.At(1)) : 0;
}

std::string TSelectionSet::ItemName(std::int32_t i) const {
    const std::int32_t k = IndexInSurface(i);
    switch (family) {
    case ContourFamily::sections:
        return GetStationName(k);
    case ContourFamily::waterlines:
        // Item 1 stands for waterline 0, hence the shift; edges are shifted likewise because their
        // codes start at 0.
        return GetWaterlineName(k - 1);
    case ContourFamily::diagonals:
        return GetDiagonalName(k);
    case ContourFamily::buttocks:
        return GetButtockName(k);
    case ContourFamily::inclinedSections:
        return GetPlaneName(k);
    case ContourFamily::wLines:
        return ParametricName("w=", k);
    case ContourFamily::uLines:
        return ParametricName("u=", k);
    case ContourFamily::edges:
        return GetEdgeName(k - 1);
    case ContourFamily::featureLines:
        return "";
    case ContourFamily::intersections: {
        std::string other;
        if (TSurface* surface = GetSurface(SurfaceOfItem(i))) {
            GetSurfaceName(surface->intersections.At(k).surfaceId, &other);
        }
        // Select puts the item's own surface name in front, so the status bar shows both surfaces,
        // as in "Hull / Deck".
        return "/ " + other;
    }
    }
    return "Unknown";
}

TSelectionSet& SelectionSet(ContourFamily family) {
    return Sets().sets[int(family)];
}
TSelectionSet& SectionSet() { return SelectionSet(ContourFamily::sections); }
TSelectionSet& WaterlineSet() { return SelectionSet(ContourFamily::waterlines); }
TSelectionSet& DiagonalSet() { return SelectionSet(ContourFamily::diagonals); }
TSelectionSet& ButtockSet() { return SelectionSet(ContourFamily::buttocks); }
TSelectionSet& InclinedSectionSet() { return SelectionSet(ContourFamily::inclinedSections); }
TSelectionSet& WParametricSet() { return SelectionSet(ContourFamily::wLines); }
TSelectionSet& UParametricSet() { return SelectionSet(ContourFamily::uLines); }
TSelectionSet& EdgeSet() { return SelectionSet(ContourFamily::edges); }
TSelectionSet& FeatureLineSet() { return SelectionSet(ContourFamily::featureLines); }
TSelectionSet& IntersectionSet() { return SelectionSet(ContourFamily::intersections); }

// These sizes fix the item numbering. When one changes, as on adding a station, the next
// ResizeSelectionSets drops that family's selection.
std::int32_t FamilyPerSurface(ContourFamily family) {
    switch (family) {
    case ContourFamily::sections:
        return StationCount();
    case ContourFamily::waterlines:
        // One more than the count, because waterline 0 has an item of its own.
        return WaterlineCount() + 1;
    case ContourFamily::diagonals:
        return DiagonalCount();
    case ContourFamily::buttocks:
        return ButtockCount();
    case ContourFamily::inclinedSections:
        return PlaneCount();
    case ContourFamily::wLines:
    case ContourFamily::uLines:
        // A mesh of n intervals has n + 1 lines, both borders included.
        return SurfaceMeshResolution() + 1;
    case ContourFamily::edges:
        return 4;
    case ContourFamily::featureLines:
        return 32;
    case ContourFamily::intersections:
        return 50;
    }
    return 0;
}

void InitSelectionSets() {
    ForEachSet([](TSelectionSet& set) {
        set.Init(kFamilyKinds[int(set.Family())], FamilyPerSurface(set.Family()));
    });
    toggleMode = false;
}

void ResizeSelectionSets() {
    ForEachSet([](TSelectionSet& set) {
        const std::int32_t perSurface = FamilyPerSurface(set.Family());
        // Three surfaces with four edges each make 12 edge items. Hidden surfaces are counted too,
        // so hiding one does not shift the numbers of the others.
        set.Resize(SurfaceCount() * perSurface, perSurface);
    });
}

void DeselectAllSelections() {
    ForEachSet([](TSelectionSet& set) { set.DeselectAll(); });
}

std::int32_t SelectedElementCount() {
    std::int32_t n = 0;
    ForEachSet([&n](const TSelectionSet& set) { n += set.SelectedCount(); });
    return n;
}

namespace {

// The family's own display switch, the sections' rule aside.
std::int32_t FamilySwitch(ContourFamily family) {
    const TDisplaySwitches& d = DisplaySwitches();
    switch (family) {
    case ContourFamily::sections:
        // Sections count as shown when either all of them or just the current one is displayed.
        return d.ShowSections != 0 || d.ShowCurrentSection != 0;
    case ContourFamily::waterlines:
        return d.ShowWaterlines;
    case ContourFamily::diagonals:
        return d.ShowDiagonals;
    case ContourFamily::buttocks:
        return d.ShowButtocks;
    case ContourFamily::inclinedSections:
        return d.ShowInclinedSections;
    case ContourFamily::wLines:
    case ContourFamily::uLines:
        return d.ShowParametrics;
    case ContourFamily::edges:
        return d.ShowEdges;
    case ContourFamily::featureLines:
        return d.ShowFeatureLines;
    case ContourFamily::intersections:
        return d.ShowIntersections;
    }
    return 0;
}

} // namespace

bool FamilyPickable(ContourFamily family) {
    const bool contoursToo = family != ContourFamily::edges &&
                             family != ContourFamily::featureLines &&
                             family != ContourFamily::intersections;
    // Edges, feature lines and intersections depend on their own switch alone; the other families
    // also need the contours on. DrawItem asks the same question, so a highlight is drawn only for
    // a family that can be picked.
    return FamilySwitch(family) != 0 && (!contoursToo || DisplaySwitches().ShowContours != 0);
}

void SelectAllShown() {
    const TDisplaySwitches& d = DisplaySwitches();
    TSelectionSet& sections = SectionSet();
    if (d.ShowSections != 0 || d.ShowCurrentSection == 0) {
        sections.SelectAll();
    } else if (const int k = GetCurrentStation(); k >= 1 && k <= sections.PerSurface()) {
        // Station 0 (no design) would name the last station of the surface before.
        for (int s = 1; s <= SurfaceCount(); ++s) {
            if (GetSurface(s)->visible != 0) {
                // Goes through Select, so each item is highlighted at once and its surface made
                // current. The limit on k above matters because the numbering runs on: with 10
                // stations per surface, k = 11 on surface 1 would be station 1 of surface 2.
                sections.Select(sections.ItemOf(k, std::int16_t(s)));
            }
        }
    }
    ForEachSet([](TSelectionSet& set) {
        // The sections were dealt with above and are left out here.
        if (set.Family() != ContourFamily::sections && FamilySwitch(set.Family()) != 0) {
            set.SelectAll();
        }
    });
}

void DeselectHiddenFamilies() {
    const bool contours = DisplaySwitches().ShowContours != 0;
    ForEachSet([contours](TSelectionSet& set) {
        // With the contours off every set is emptied, including those that FamilyPickable judges
        // by their own switch alone.
        if (!contours || FamilySwitch(set.Family()) == 0) {
            set.DeselectAll();
        }
    });
}

namespace {

constexpr std::uint8_t kMarkBit = 1;

void ClearMarks(CurveArray& curves, int first, int last) {
    // Stops at the curves that exist, so clearing never creates one, and touches only the mark bit
    // of the flags.
    for (int k = first; k <= last && k <= curves.Count(); ++k) {
        curves.At(k).flags = std::uint8_t(curves.At(k).flags & ~kMarkBit);
    }
}

// Marks curve k (1 .. the family's size, checked by the callers), made if not yet traced.
void Mark(CurveArray& curves, int k) {
    if (k >= 1) {
        SurfaceCurveSlot(curves, k).flags |= kMarkBit;
    }
}

// mark(surface, k) on every surface for each selected element k of the set.
template <typename Mark> void MarkOnEverySurface(const TSelectionSet& set, int maxIndex, Mark mark) {
    for (int n = 1; n <= set.SelectedCount(); ++n) {
        const std::int32_t e = set.OrderAt(n);
        const std::int32_t k = set.IndexInSurface(e);
        if (set.SurfaceOfItem(e) <= 0 || k < 1 || k > maxIndex) {
            continue;
        }
        // A line selected on one surface is marked on all of them: station 3 picked on surface 2
        // marks station 3 of every surface.
        for (int s = 1; s <= SurfaceCount(); ++s) {
            mark(*GetSurface(s), k);
        }
    }
}

} // namespace

void MarkSelectedContours() {
    // The curves keep their points: a family marked for recomputation would be cut afresh
    // and lose its marks. Waterline j and edge code c sit at positions j + 1 and c + 1.
    for (int s = 1; s <= SurfaceCount(); ++s) {
        TSurface& f = *GetSurface(s);
        // Old marks are removed first, so that after the call the marks reflect the present
        // selection and not an earlier one.
        ClearMarks(f.sections, 1, 350);
        ClearMarks(f.buttocks, 1, 100);
        ClearMarks(f.waterlines, 1, 101);
        ClearMarks(f.diagonals, 1, 50);
        ClearMarks(f.diagonalsUnfolded, 1, 50);
        ClearMarks(f.edges, 1, 4);
    }
    MarkOnEverySurface(SectionSet(), 350, [](TSurface& f, int k) {
        Mark(f.sections, k);
    });
    MarkOnEverySurface(ButtockSet(), 100, [](TSurface& f, int k) {
        Mark(f.buttocks, k);
    });
    MarkOnEverySurface(WaterlineSet(), 100, [](TSurface& f, int k) {
        Mark(f.waterlines, k); // waterline k - 1
    });
    MarkOnEverySurface(DiagonalSet(), 50, [](TSurface& f, int k) {
        Mark(f.diagonals, k);
        // A diagonal has two curves, and both carry the mark.
        Mark(f.diagonalsUnfolded, k);
    });
    const TSelectionSet& edges = EdgeSet();
    for (int n = 1; n <= edges.SelectedCount(); ++n) {
        const std::int32_t e = edges.OrderAt(n);
        const int code = EdgeCode(edges.IndexInSurface(e));
        // Unlike the families above, an edge is marked only on its own surface, since edge codes
        // on different surfaces do not describe a common line.
        if (TSurface* f = edges.SurfaceOfItem(e) > 0 ? GetSurface(edges.SurfaceOfItem(e)) : nullptr) {
            Mark(f->edges, code + 1);
        }
    }
}

namespace {

// The smallest (or largest) line number of the set's order; fallback with fewer than two.
std::int16_t SelectedLine(const TSelectionSet& set, bool largest) {
    const int n = SurfaceMeshResolution();
    // Fewer than two selected items do not bound a range, so the whole mesh from 0 to n is given.
    if (set.SelectedCount() < 2) {
        return std::int16_t(largest ? n : 0);
    }
    // Starts just outside the line numbers 0..n, so the first item always replaces it.
    int best = largest ? -1 : n + 1;
    for (int m = 1; m <= set.SelectedCount(); ++m) {
        const int line = (set.OrderAt(m) - 1) % (n + 1);
        best = largest ? std::max(best, line) : std::min(best, line);
    }
    return std::int16_t(best);
}

} // namespace

std::int16_t MinSelectedULine() { return SelectedLine(UParametricSet(), false); }
std::int16_t MaxSelectedULine() { return SelectedLine(UParametricSet(), true); }
std::int16_t MinSelectedWLine() { return SelectedLine(WParametricSet(), false); }
std::int16_t MaxSelectedWLine() { return SelectedLine(WParametricSet(), true); }

// The inverse of EdgeCode. A code outside 0..3 quietly becomes item 1, the top edge, while
// EdgeCode beeps before it falls back to the same edge.
std::int32_t EdgeItemIndex(int code) {
    return code >= 0 && code <= 3 ? code + 1 : 1;
}

int EdgeCode(std::int32_t k) {
    if (k < 1 || k > 4) {
        WarningBeep();
        return 0;
    }
    return k - 1;
}

std::string GetEdgeName(int code) {
    return GetIndString(kEdgeNameList, code >= 0 && code <= 3 ? kEdgeNameItems[code] : kBadEdgeItem);
}

// Both modes are handed out by reference, so callers read, set and restore them directly, as
// HoverAt does.
bool& SelectionToggleMode() { return toggleMode; }
bool& SelectionReadOutMode() { return readOutMode; }

// Leaves the sets uninitialised, so the highlight functions skip them until InitSelectionSets has
// run. The stamps can start again from 0 because no older ones remain in any list.
void ResetSelectionSets() {
    ForEachSet([](TSelectionSet& set) { set.Clear(); });
    selectionCounter = 0;
    toggleMode = false;
    readOutMode = false;
    ResetHoverPoint();
}
