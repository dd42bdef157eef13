#include "views/selection_highlight.h"

#include "design/design_state.h"
#include "views/selection_sets.h"

bool TSelectionSet::PickAt(int /*x*/, int /*y*/, std::int32_t* /*item*/) {
    return false;
}

bool TSelectionSet::PickInRect(std::int32_t* /*item*/, int /*left*/, int /*top*/, int /*right*/,
                               int /*bottom*/) {
    return false;
}

void TSelectionSet::DrawItem(std::int32_t /*i*/) {}

void TSelectionSet::Highlight(std::int32_t /*i*/) {}

void TSelectionSet::Unhighlight(std::int32_t /*i*/) {}

namespace {

// The families a view kind does not draw as curves: sections in the profile and plan views,
// waterlines in the body plan and profile, buttocks in the body plan and plan view.
bool FamilyFlatIn(ContourFamily family, int kind) {
    switch (family) {
    case ContourFamily::sections:
        return kind == 3 || kind == 4;
    case ContourFamily::waterlines:
        return kind == 2 || kind == 3;
    case ContourFamily::buttocks:
        return kind == 2 || kind == 4;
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
        if (set.IsInitialised() && !FamilyFlatIn(set.Family(), kind)) {
            f(set);
        }
    }
}

} // namespace

void HighlightSelections(int kind) {
    ForEachDrawnSet(kind, [](TSelectionSet& set) { set.HighlightAll(); });
}

void UnhighlightSelections(int kind) {
    ForEachDrawnSet(kind, [](TSelectionSet& set) { set.UnhighlightAll(); });
}

void HoverAt(int /*x*/, int /*y*/) {}
