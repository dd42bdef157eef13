/*
 * Maps row numbers of the offsets table to contours and keeps the titles, the per-station storage
 * and the current station in one shared state. Row counts are worked out afresh from the grid, the
 * bonds and the visible surfaces, while titles and storage keep the size BuildOffsetsTitles gave
 * them. After a change of grid or visibility the two can therefore differ until DiscardOffsets and
 * a new build. OffsetsRowContour walks the same contour groups that OffsetsRowCount adds up, so
 * the two must change together.
 */
#include "design/offsets_rows.h"

#include "design/design_grid.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

struct TOffsetsState {
    TDynArray<TOffsetsRecord> storage;
    TDynArray<std::string> titles;
    int station = 0;
};

TOffsetsState& Offsets() {
    static TOffsetsState state;
    return state;
}

bool Visible(int s) {
    const TSurface* surface = GetSurface(s);
    return surface != nullptr && surface->visible != 0;
}

std::string TitleWithIndex(int item, int index) {
    std::string text = GetIndString(kOffsetsTitleList, item);
    ParamSubstitute(&text, std::to_string(index), "", "", "");
    return text;
}

} // namespace

TDynArray<TOffsetsRecord>& OffsetsStorage() {
    return Offsets().storage;
}

// The added 1 is the DWL, which has a row of its own beside the counted waterlines.
// OffsetsRowContour adds the same 1 to its waterline span.
int OffsetsRowCount() {
    return ButtockCount() + WaterlineCount() + DiagonalCount() + FeatureLineRowCount() +
           EdgeRowCount() + 1;
}

namespace {

// Edge e of visible surface s is an offsets row: unbonded, bonded to an invisible partner, or
// (with bonded edges shown) bonded to a lower-numbered one.
bool FreeEdgeRow(int s, int e) {
    // The surface pointer is used unchecked, so callers test Visible(s) first; that test also
    // rules out a null surface.
    const TEdgeBond& bond = GetSurface(s)->bonds[e];
    if (bond.partner == 0) {
        return true;
    }
    // A shown bond is listed once, from its higher-numbered side: with surfaces 2 and 5 visible
    // and bonded, the row belongs to 5, since 5 < 2 fails when surface 2 is asked.
    if (DisplaySwitches().ShowBondedEdges != 0 && bond.partner < s) {
        return true;
    }
    return !Visible(bond.partner);
}

} // namespace

int EdgeRowCount() {
    int rows = 0;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int e = 0; Visible(s) && e < 4; ++e) {
            rows += FreeEdgeRow(s, e) ? 1 : 0;
        }
    }
    return rows;
}

bool FindFreeEdge(int n, int* surface, int* edge) {
    static constexpr int kEdgeOrder[4] = {edge_code::top, edge_code::bottom, edge_code::left,
                                          edge_code::right};
    int k = 0;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int e = 0; Visible(s) && e < 4; ++e) {
            // The && leaves k alone for edges that are not rows, so k numbers the free edges found
            // so far. An n below 1 never matches and ends in false with both outputs untouched.
            if (FreeEdgeRow(s, kEdgeOrder[e]) && ++k == n) {
                *surface = s;
                *edge = kEdgeOrder[e];
                return true;
            }
        }
    }
    return false;
}

int FeatureLineRowCount() {
    int rows = 0;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (Visible(s)) {
            rows += GetSurface(s)->featureLineCount;
        }
    }
    return rows;
}

bool OffsetsRowContour(int row, int* surface, int* index, int* kind) {
    *surface = 0;
    int r = row;
    if (r < 1) {
        return false;
    }
    // With 3 buttocks and 2 waterlines, row 4 leaves r = 1 after the buttocks and falls in the
    // waterline span of 3, giving index 0, the DWL; row 5 gives index 1.
    const int spans[4] = {ButtockCount(), WaterlineCount() + 1, DiagonalCount(), EdgeRowCount()};
    const int kinds[4] = {offsets_row::buttock, offsets_row::waterline, offsets_row::diagonal,
                          offsets_row::edge};
    for (int k = 0; k < 4; ++k) {
        if (r <= spans[k]) {
            *kind = kinds[k];
            *index = kinds[k] == offsets_row::waterline ? r - 1 : r;
            return true;
        }
        r -= spans[k];
    }
    // This bound also protects the walk below, which accepts the last surface without testing its
    // visibility or line count.
    if (r > FeatureLineRowCount()) {
        return false;
    }
    int s = 1;
    int i = 0;
    for (int step = 0; step < r; ++step) {
        ++i;
        while (s < SurfaceCount()) {
            const TSurface* surf = GetSurface(s);
            if (surf->visible != 0 && i <= surf->featureLineCount) {
                break;
            }
            ++s;
            i = 1;
        }
    }
    *surface = s;
    *index = i;
    *kind = offsets_row::featureLine;
    return true;
}

void BuildOffsetsTitles() {
    TOffsetsState& o = Offsets();
    if (o.storage.SetSize(StationCount()) == 0) {
        return;
    }
    const int count = OffsetsRowCount();
    if (o.titles.SetSize(count) == 0) {
        return;
    }
    for (int r = 1; r <= count; ++r) {
        int surface = 0;
        int index = 0;
        int kind = 0;
        std::string title = " ";
        if (OffsetsRowContour(r, &surface, &index, &kind)) {
            switch (kind) {
            case offsets_row::buttock:
                title = GetButtockName(index);
                break;
            case offsets_row::waterline:
                title = GetWaterlineName(index);
                break;
            case offsets_row::diagonal:
                title = GetIndString(kOffsetsTitleList, 15);
                ParamSubstitute(&title, GetDiagonalName(index),
                                NumToStr(DiagonalAngle(index), 1, true), "", "");
                break;
            case offsets_row::intersection:
                title = TitleWithIndex(16, index);
                break;
            case offsets_row::edge:
                title = TitleWithIndex(17, index);
                break;
            case offsets_row::featureLine:
                title = TitleWithIndex(18, index);
                break;
            default:
                break;
            }
        }
        o.titles.At(r) = title;
    }
}

std::string OffsetsTitle(int row) {
    return Offsets().titles.At(row);
}

void SetOffsetsTitle(int row, const std::string& text) {
    TOffsetsState& o = Offsets();
    // Both bounds are needed: the live row count may have grown or shrunk since the titles were
    // sized.
    if (row >= 1 && row <= OffsetsRowCount() && row <= o.titles.Count()) {
        o.titles.At(row) = text;
    }
}

void DiscardOffsets() {
    TOffsetsState& o = Offsets();
    // The storage size, not OffsetsValid, decides whether there is anything to discard, so a
    // second call in a row does nothing.
    if (o.storage.Count() == 0) {
        return;
    }
    DesignServices().framework->InvalidateView(kCurrentView);
    for (int k = 1; k <= o.storage.Count(); ++k) {
        o.storage.At(k).y.SetSize(0);
        o.storage.At(k).z.SetSize(0);
    }
    o.storage.SetSize(0);
    o.titles.SetSize(0);
    DisplaySwitches().OffsetsValid = 0;
}

int OffsetsStation() {
    return Offsets().station;
}

void SetOffsetsStation(int n) {
    // The number is stored without a range check and even while the window is closed; the
    // station's name is looked up only for an open window.
    Offsets().station = n;
    TDesignSeams& services = DesignServices();
    if (services.results->TableWindowOpen(TableWindow::offsets)) {
        services.results->BrowserInvalidate(TableWindow::offsets);
        std::string title = GetIndString(kOffsetsTitleList, 14);
        ParamSubstitute(&title, GetStationName(n), "", "", "");
        services.framework->SetViewTitle(kOffsetsView, title);
    }
}
