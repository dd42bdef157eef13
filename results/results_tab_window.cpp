// The results tab window: its sheets with their row sources, titles and widths, the window id
// that follows the sheet in front, and its placement.
#include "results/results_tab_window.h"

#include <array>
#include <memory>

#include "drawing/graphics_port.h"
#include "foundation/string_list.h"
#include "framework/window_list.h"
#include "platform/window.h"
#include "results/browser_functions.h"
#include "results/result_cells.h"
#include "results/results_reader.h"

namespace {

// Builds a window of seven result grids and keeps a table of their raw pointers by sheet number,
// so that captions and headers can reach a grid without asking the window. Setup makes the sheets,
// which fills the table, then adds columns and titles, and restores the saved widths last. Row
// counts and cell texts are not stored here: a source asks the results reader or the formatter
// when its grid wants them. Bringing a sheet to the front changes the window's id in the window
// list, and a sheet view that goes takes its grid out of the table.
constexpr int kSheetNames = 301;
constexpr int kSheetCaptions = 309;
constexpr int kWindowSections = 298;
constexpr std::int16_t kAddedColumnWidth = 60;

// Indexed by kind 0..9.
std::array<TBrowserWnd*, 10>& SheetGrids() {
    // The pointers are not owned: each grid belongs to its sheet view, which clears the entry
    // before freeing it. CreateResultSheets fills 1 to 7 and the other slots stay null.
    static std::array<TBrowserWnd*, 10> grids{};
    return grids;
}

std::unique_ptr<TOndrelResultsTabWnd>& TabWindowObject() {
    static std::unique_ptr<TOndrelResultsTabWnd> window;
    return window;
}

bool IsSheet(int sheet) {
    return sheet >= 1 && sheet <= kResultSheetCount;
}

// Rows of a sectional kind by the section display mode.
std::int32_t SectionalRows(const TResultsState& state, int waves, int sections) {
    // With 12 waves and 20 sections, mode 0 gives 12 rows, mode 1 gives 20 and mode 2 gives 240,
    // one for each pair.
    switch (state.sectionMode) {
    case 0:
        return waves;
    case 1:
        return sections;
    case 2:
        return waves * sections;
    default:
        return 0;
    }
}

} // namespace

std::string ResultSheetCaption(int kind) {
    if (!IsSheet(kind)) {
        return {};
    }
    // Calculated sheets are settled first: three kinds have a text about their numbers and the
    // rest get an empty caption. The switch further down is reached by sheets still waiting for
    // results.
    if (ResultKindCalculated(kind, ResultsReader().State())) {
        switch (kind) {
        case kCgSpectraSheet:
            return GetIndString(kSheetCaptions, 1);
        case kRemoteSpectraSheet:
            return GetIndString(kSheetCaptions, 2);
        case kSectionalCoefficientsSheet:
            return GetIndString(kSheetCaptions, 3);
        default:
            return {};
        }
    }
    switch (kind) {
    case kSummarySheet:
    case kCgSpectraSheet:
        return GetIndString(kSheetCaptions, 5);
    case kRemoteSpectraSheet:
    case kMsiSheet:
        return GetIndString(kSheetCaptions, 6);
    default:
        return GetIndString(kSheetCaptions, 4);
    }
}

void UpdateResultSheetCaptions() {
    for (int sheet = 1; sheet <= kResultSheetCount; ++sheet) {
        // A sheet not made yet, or whose view has gone, has a null entry and is passed over.
        if (TBrowserWnd* grid = ResultSheetGrid(sheet)) {
            grid->SetCaption(ResultSheetCaption(sheet));
        }
    }
}

std::int16_t ResultSheetWindowId(int sheet) {
    static constexpr std::array<std::int16_t, kResultSheetCount> ids{57, 44, 45, 46, 47, 49, 60};
    return IsSheet(sheet) ? ids[static_cast<std::size_t>(sheet - 1)] : 0;
}

std::int32_t ResultSheetRowCount(int kind) {
    TResultsReader& reader = ResultsReader();
    const TResultsState state = reader.State();
    int waves = 0;
    int sections = 0;
    // A count the reader fails to give, or gives as negative, becomes 0, so the products and row
    // counts below cannot go negative.
    if (reader.NumWaves(&waves) == 0 || waves < 0) {
        waves = 0;
    }
    if (reader.NumSections(&sections) == 0 || sections < 0) {
        sections = 0;
    }
    switch (kind) {
    case kSummarySheet:
        return SummaryRowCount();
    case kRaoSheet:
    case kGlobalCoefficientsSheet:
        return state.raosCalculated != 0 ? waves : 0;
    case kCgSpectraSheet:
        return state.seakeepingCalculated != 0 ? waves : 0;
    case kRemoteSpectraSheet:
    case kMsiSheet:
        return state.remoteCalculated != 0 ? waves : 0;
    case kSectionalCoefficientsSheet:
        return state.raosCalculated != 0 ? SectionalRows(state, waves, sections) : 0;
    case kWaveLoadsSheet:
        return state.loadsCalculated != 0 ? SectionalRows(state, waves, sections) : 0;
    default:
        return 0;
    }
}

void ResultSheetSource::GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) {
    double display = 0.0;
    double si = 0.0;
    // The formatter takes the column before the row, the reverse of GetCell's own order. It also
    // returns two numbers, which are dropped here because the grid needs the text alone.
    FormatResultCell(kind, column, row, &cell->text, &display, &si, CellZeros::kStrip,
                     kind == kSummarySheet ? CellUnits::kNamed : CellUnits::kOmit);
}

ResultSheetSource* ResultSheetSourceOf(int kind) {
    // Made in the order 1, 2, 3, 4, 5, 9, 6, 7 on the first call.
    static std::array<std::unique_ptr<ResultSheetSource>, 10> sources = [] {
        std::array<std::unique_ptr<ResultSheetSource>, 10> made;
        for (int k : {1, 2, 3, 4, 5, 9, 6, 7}) {
            made[static_cast<std::size_t>(k)] = std::make_unique<ResultSheetSource>(k);
        }
        return made;
    }();
    // Slots 0 and 8 were not filled, so those kinds pass the range test and still give null.
    return kind >= 0 && kind <= 9 ? sources[static_cast<std::size_t>(kind)].get() : nullptr;
}

TBrowserWnd* ResultSheetGrid(int kind) {
    return IsSheet(kind) ? SheetGrids()[static_cast<std::size_t>(kind)] : nullptr;
}

// ---- TOndrelResultsView ----------------------------------------------------------------

TOndrelResultsView::~TOndrelResultsView() {
    // The base destructor frees the grid and destroys the window, and by then this class's
    // WindowProc is no longer reached, so the table entry has to be cleared here.
    ForgetGrid();
}

std::intptr_t TOndrelResultsView::WindowProc(unsigned code, std::uintptr_t wParam,
                                             std::intptr_t lParam) {
    if (code == platform::kWmDestroy) {
        ForgetGrid();
    }
    return TTabGridLeaf::WindowProc(code, wParam, lParam);
}

void TOndrelResultsView::ForgetGrid() {
    for (TBrowserWnd*& grid : SheetGrids()) {
        // Matching by pointer leaves the grids of other views in place, and a second call finds
        // nothing left to clear.
        if (grid != nullptr && grid == Grid()) {
            grid = nullptr;
        }
    }
}

void RegisterResultsViewClass() {
    RegisterRuntimeClass(kResultsViewClass, [] {
        return std::unique_ptr<TPaneObject>(std::make_unique<TOndrelResultsView>());
    });
}

// ---- TOndrelResultsTabWnd --------------------------------------------------------------

TOndrelResultsTabWnd::TOndrelResultsTabWnd() = default;
TOndrelResultsTabWnd::~TOndrelResultsTabWnd() = default;

bool TOndrelResultsTabWnd::CanActivateSheet(int number) {
    if (!IsSheet(number)) {
        return false;
    }
    // In spite of its name this method acts: TMultiSheetView installs it as the tabs' veto, and
    // Select calls it too, so a yes has already moved the window id and the current sheet.
    SwitchResultWindowId(ResultSheetWindowId(number));
    currentSheet = number;
    return true;
}

void TOndrelResultsTabWnd::SetResultWindowId(std::int16_t id) {
    // GetId still answers the old id here, which is how the list finds the entry to change;
    // windowId must therefore be set afterwards.
    WindowList().ChangeId(GetId(), id);
    windowId = id;
}

void TOndrelResultsTabWnd::SwitchResultWindowId(std::int16_t id) {
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    if (id == windowId) {
        return;
    }
    SetResultWindowId(id);
    if (platform::Window* window = GetSafeHwnd()) {
        window->Invalidate(true);
    }
}

void TOndrelResultsTabWnd::PlaceInLowerThird(const IntRect& rect) {
    IntRect lower = rect;
    // The division is in whole numbers: a height of 610 gives 203 * 2 = 406 below the top.
    lower.top = rect.top + ((rect.bottom - rect.top) / 3) * 2;
    ApplyPlacement(TWindowPlacement{2, lower});
}

std::string ResultColumnTitle(int sheet, int column) {
    std::string title;
    std::string units;
    BuildResultHeaders(sheet, static_cast<std::int16_t>(column), &title, &units);
    return units.empty() ? title : title + " [" + units + "]";
}

void TOndrelResultsTabWnd::SetResultSheetHeaders(int sheet, int resize) {
    if (!IsSheet(sheet)) {
        return;
    }
    TBrowserWnd* grid = ResultSheetGrid(sheet);
    const int columns = ResultColumnCount(sheet);
    for (int c = 1; c <= columns; ++c) {
        BrowserSetColumnTitles(ResultColumnTitle(sheet, c), {}, c, grid);
        // With resize 0 just the titles change in this loop, and fitting waits for the refit
        // requested after it.
        if (resize == 0) {
            continue;
        }
        BrowserFitColumnToContents(c, grid);
    }
    if (grid != nullptr && resize == 0) {
        grid->RefitColumnsWhenDrawn(); // titles and cells in other units
    }
}

void TOndrelResultsTabWnd::CreateResultSheets() {
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    // The first pass fills the grid table, and the second reads it back through ResultSheetGrid.
    // Row sorting is off for these sheets and column hiding is on.
    for (int n = 1; n <= kResultSheetCount; ++n) {
        // Every sheet has a caption strip: what its numbers are, or what is left to calculate.
        SheetGrids()[static_cast<std::size_t>(n)] = AddSheetWithOptions(
            GetIndString(kSheetNames, n), ResultSheetSourceOf(n), 1, false, true);
    }
    for (int n = 1; n <= kResultSheetCount; ++n) {
        TBrowserWnd* grid = ResultSheetGrid(n);
        const int columns = ResultColumnCount(n);
        for (int c = 1; c <= columns; ++c) {
            const std::int16_t justification = n == kSummarySheet && c == 1 ? 0 : -1;
            // Title and width are provisional. The columns must exist before
            // SetResultSheetHeaders, called below with resize 1, can title and fit them.
            BrowserAddColumn({}, {}, justification, kAddedColumnWidth, 0, grid, 0);
        }
        BrowserSetCaption(ResultSheetCaption(n), grid);
        SetResultSheetHeaders(n, 1);
    }
}

void TOndrelResultsTabWnd::Setup() {
    windowId = kResultsWindowId;
    currentSheet = 1;
    // The id picks the section name, so it is set first. Later id changes leave the key alone, and
    // all seven sheets keep their settings under the opening id's section.
    SetKey(GetIndString(kWindowSections, windowId));
    CreateResultSheets();
    // Widths are restored over the sheets and columns that exist, so this has to follow
    // CreateResultSheets, whose fitting it overrides where a width was saved.
    RestoreColumnWidths(Key());
}

void TOndrelResultsTabWnd::Select() {
    TMultiSheetView::Select();
    // With no sheet in front the number is 0, which is refused, and the id stays as it was.
    CanActivateSheet(CurrentSheetNumber());
}

bool TOndrelResultsTabWnd::GetDefaultPlacement(bool minimiseAll, const IntRect& area,
                                               TWindowPlacement* placement) {
    if (minimiseAll) {
        // The normal rectangle is left untouched when minimising.
        placement->state = 0;
        return true;
    }
    placement->state = 2;
    // The product is cut to a whole number: an area from 0 to 610 puts the top at 402.
    placement->normal = {area.left, static_cast<int>(area.top + (area.bottom - area.top) * 0.66),
                         area.right, area.bottom};
    return true;
}

// ---- the application's results tab window ----------------------------------------------

TOndrelResultsTabWnd* CreateResultsTabWindow() {
    std::unique_ptr<TOndrelResultsTabWnd>& window = TabWindowObject();
    if (window == nullptr) {
        window = std::make_unique<TOndrelResultsTabWnd>();
    }
    return window.get();
}

void DeleteResultsTabWindow() {
    // Pointers handed out by the two functions beside this one must not be used after it; a later
    // create makes a new window.
    TabWindowObject().reset();
}

TOndrelResultsTabWnd* ResultsTabWindow() {
    return TabWindowObject().get();
}
