// The markers sheet: its row source over the design's marker list, its set-up, its commands,
// and the marker list's refreshes of its grid.
#include "results/markers_sheet.h"

#include <algorithm>
#include <memory>
#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/design_tables.h"
#include "design/view_tables.h"
#include "document/setup_dialog.h" // the field checks and their messages
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/command_target.h"
#include "framework/flat_tool_bar.h"
#include "framework/view_services.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/results_services.h"
#include "results/table_grids.h"

namespace {

constexpr int kWindowTitles = 143;
constexpr int kMarkersTitle = 16;
constexpr int kWindowSections = 298;
constexpr int kMarkersNoun = 3;
constexpr int kAddMode = 1;
constexpr int kDeleteMode = 2;
constexpr int kMarkerColumns = 4;
constexpr std::int16_t kMarkerColumnWidth = 70;

// Returns a reference to the slot in the shared table, so Setup and ForgetGrid can assign through
// it.
TBrowserWnd*& MarkersGridPointer() {
    return TableGrid(TableWindow::markers);
}

MarkersGridSource& SheetSource() {
    // One source, built at the first call and kept until the program ends, serves the sheet, so it
    // outlives the views that use it.
    static MarkersGridSource source;
    return source;
}

// Why a text typed into a column cannot be taken (none when it can): the station a whole number
// in 1..kMaxStations, a position a length (or a grid line, a perpendicular) within the
// engine's limit on lengths. The message names the column by its title.
TRefusal MarkerCellRefusal(int column, const std::string& text) {
    const std::string name = GetIndString(kMarkerColumnList, column);
    if (column == 1) {
        // Column 1 is the station and takes whole numbers; the other columns go through the length
        // check below. The parsed value is dropped in both cases, because the caller needs just
        // the refusal and later stores the text itself.
        const TFieldCheck station{0, 0, TFieldKind::kInteger, 1.0, double(kMaxStations)};
        double value = 0.0;
        return CheckFieldText(station, text, name, &value);
    }
    double value = 0.0;
    return CheckTableLength(text, name, &value);
}

// The marker shown in a displayed row; 0 outside the displayed rows.
int MarkerShownIn(TBrowserWnd* grid, int row) {
    if (grid == nullptr || row < 1 || row > grid->Data().DisplayedRows()) {
        return 0;
    }
    // In a sorted sheet the displayed row and the marker number differ, so the row must be
    // translated before it is used on the marker list.
    return grid->Data().SourceRowOf(row);
}

// The marker shown in the last row of the grid's selected block (the last displayed row
// without a selection); the last marker when that row shows none.
int MarkerAfterSelection(TBrowserWnd* grid) {
    std::int32_t firstColumn = 0;
    std::int32_t lastColumn = 0;
    std::int32_t firstRow = 0;
    std::int32_t lastRow = 0;
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, grid);
    const int marker = MarkerShownIn(grid, lastRow);
    // With 5 markers and a selection ending in displayed row 3 that shows marker 2, the result is
    // 2. Without a grid, or with a row that shows no marker, it is 5; with an empty list it is 0,
    // which makes the next insertion the first marker.
    return marker >= 1 && marker <= MarkerCount() ? marker : MarkerCount();
}

// The displayed row of a marker; the marker's number without a grid.
int RowShowing(TBrowserWnd* grid, int marker) {
    return grid != nullptr ? grid->Data().DisplayedRowOf(marker) : marker;
}

} // namespace

TBrowserWnd* MarkersGrid() {
    return MarkersGridPointer();
}

// ---- MarkersGridSource -----------------------------------------------------------------

std::int32_t MarkersGridSource::RowCount() {
    return MarkerCount();
}

void MarkersGridSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                    std::int32_t /*reserved*/) {
    MarkerCellText(row, column, text);
}

void MarkersGridSource::SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                                    std::int32_t /*reserved*/) {
    // The row is used directly as the marker number, so anything outside the list or the four
    // columns is ignored before the text is checked.
    if (row < 1 || row > MarkerCount() || column < 1 || column > kMarkerColumns) {
        return;
    }
    if (const TRefusal refusal = MarkerCellRefusal(column, text)) {
        ShowRefusal(*refusal); // the cell keeps the marker's value
        return;
    }
    // Reached once the text has passed the check, so a refused entry neither alters the marker nor
    // reports a design change.
    SetMarkerCell(row, column, text);
    DesignChanged(1);
}

// ---- the marker list's refreshes -------------------------------------------------------

void AddMarkerAfterSelection(std::int16_t* position) {
    ProgressTick();
    TBrowserWnd* grid = MarkersGrid();
    // Read before the insertion, while the grid's rows still match the list. With 2 as the result,
    // the new marker becomes number 3, and 3 is what the caller gets.
    const int after = MarkerAfterSelection(grid);
    InsertZeroPointMarker(after);
    *position = static_cast<std::int16_t>(after + 1);
    // The new count is given after the insertion, so the grid's rows follow the list again before
    // anything else looks up a row.
    BrowserUpdateRows(MarkerCount(), grid);
    DesignChanged(1);
}

void RefreshMarkersColumnTitles() {
    TBrowserWnd* grid = MarkersGrid();
    if (grid == nullptr) {
        return;
    }
    const std::string unit = LengthUnitName(GetLengthUnit());
    for (int c = 1; c <= kMarkerColumns; ++c) {
        // The station column has no unit, so its second title is a blank; the position columns
        // show the current length unit.
        BrowserSetColumnTitles(GetIndString(kMarkerColumnList, c), c == 1 ? " " : unit, c, grid);
    }
    BrowserSelectCells(-1, -1, -1, -1, grid);
    InvalidateView(kCurrentView);
}

// ---- TLMarkersView ---------------------------------------------------------------------

TLMarkersView::~TLMarkersView() {
    ForgetGrid();
}

void TLMarkersView::ForgetGrid() {
    // The slot is cleared when it holds this view's own grid, so closing one view does not drop a
    // grid that another has registered. A repeated call is harmless, which matters because both
    // the destroy message and the destructor come here.
    if (MarkersGridPointer() != nullptr && MarkersGridPointer() == Grid()) {
        MarkersGridPointer() = nullptr;
    }
}

void TLMarkersView::Setup() {
    const std::string title = GetIndString(kWindowTitles, kMarkersTitle);
    TBrowserWnd* grid = AddSheetWithOptions(title, &SheetSource(), 0, true, true);
    // This must come before RefreshMarkersColumnTitles, which finds the grid through the slot and
    // returns at once when it is null. The columns are added with empty second titles, and that
    // refresh fills in the units.
    MarkersGridPointer() = grid;
    for (int c = 1; c <= kMarkerColumns; ++c) {
        BrowserAddColumn(GetIndString(kMarkerColumnList, c), {}, -1, kMarkerColumnWidth, 1, grid,
                         0);
    }
    RefreshMarkersColumnTitles();
    SetKey(GetIndString(kWindowSections, kMarkersWindowId));
}

// The four identifiers here are also the ones handled in OnUpdateCommand and DoCommand; a new
// command has to be added in all three.
bool TLMarkersView::HandlesCommand(int id) {
    return id == kCommandAddMarkerRows || id == kCommandDeleteMarkerRows ||
           id == kCommandMarkersFillDown || id == kCommandSelectAll ||
           TSingleSheetView::HandlesCommand(id);
}

bool TLMarkersView::OnUpdateCommand(TCmdUI* ui) {
    const int id = ui->Id();
    if (id == kCommandAddMarkerRows || id == kCommandDeleteMarkerRows) {
        ui->Enable(DesignLoaded() != 0);
        // The check mark shows the active view tool and is set for flat tool bar buttons alone;
        // other command items are just enabled or disabled.
        if (dynamic_cast<TFlatCmdUI*>(ui) != nullptr) {
            const TViewTool tool =
                id == kCommandAddMarkerRows ? TViewTool::addMarker : TViewTool::deleteMarker;
            ui->SetCheck(ResultsServices().GetViewTool() == tool ? 1 : 0);
        }
        return true;
    }
    if (id == kCommandMarkersFillDown) {
        ui->Enable(BrowserVisibleRowCount(Grid()) > 0);
        return true;
    }
    if (id == kCommandSelectAll) {
        ui->Enable(true);
        return true;
    }
    return TSingleSheetView::OnUpdateCommand(ui);
}

bool TLMarkersView::DoCommand(int id) {
    switch (id) {
    case kCommandAddMarkerRows:
        AddRows();
        return true;
    case kCommandDeleteMarkerRows:
        DeleteRows();
        return true;
    case kCommandMarkersFillDown:
        // The condition used for enabling is tested again, as the command may arrive without an
        // update before it. It counts as handled even when nothing is filled.
        if (Grid() != nullptr && BrowserVisibleRowCount(Grid()) > 0) {
            Grid()->RunCommand(IDM_GRID_FILL_DOWN);
        }
        return true;
    case kCommandSelectAll:
        SelectAll();
        return true;
    default:
        return TSingleSheetView::DoCommand(id);
    }
}

void TLMarkersView::AddRows() {
    TBrowserWnd* grid = MarkersGrid();
    int count = 1;
    if (ResultsServices().RunRowCountDialog(kAddMode, kMarkersNoun, MarkerCount(), kMaxMarkers,
                                            &count) == 0) {
        return;
    }
    // The dialog's answer is cut to the room left: with kMaxMarkers - 2 markers present, 5 becomes
    // 2.
    count = std::clamp(count, 0, kMaxMarkers - MarkerCount());
    BeginBusy(0);
    HideBrowser(grid);
    // The anchor is a marker number, not a row. Insertions happen behind it, so it stays valid
    // through the loop.
    const int anchor = MarkerAfterSelection(grid);
    for (int k = 0; k < count; ++k) {
        // Each new marker follows the anchor, wherever a sorted sheet now shows it.
        const int row = RowShowing(grid, anchor);
        // AddMarkerAfterSelection finds its place from the selection, so the anchor's row is
        // selected again before each insertion. With anchor 3 and count 2, both markers are
        // inserted as number 4 and the first one moves on to 5.
        if (row >= 1) {
            BrowserSelectCells(1, 1, row, row, grid);
        }
        std::int16_t position = 0;
        AddMarkerAfterSelection(&position);
    }
    // Number anchor + 1 is the marker added last; its displayed row is looked up again because the
    // sheet may be sorted. Column 2, the first position column, is selected for typing.
    const int first = count > 0 ? RowShowing(grid, anchor + 1) : anchor + 1;
    BrowserSelectCells(2, 2, first, first, grid);
    ShowBrowser(grid);
    EndBusy();
}

void TLMarkersView::DeleteRows() {
    TBrowserWnd* grid = MarkersGrid();
    platform::WindowRect block;
    // The selected block suggests the count: rows 4 to 6 give 6 - 4 + 1 = 3. Without a block it is
    // 1, and the dialog may change it.
    int count = BrowserSelectionRect(&block, grid) != 0 ? block.bottom - block.top + 1 : 1;
    if (ResultsServices().RunRowCountDialog(kDeleteMode, kMarkersNoun, MarkerCount(), kMaxMarkers,
                                            &count) == 0) {
        return;
    }
    count = std::clamp(count, 0, MarkerCount());
    BeginBusy(0);
    HideBrowser(grid);
    ProgressTick();
    std::int32_t firstColumn = 0;
    std::int32_t lastColumn = 0;
    std::int32_t firstRow = 0;
    std::int32_t lastRow = 0;
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, grid);
    int start = firstRow;
    if (start < 1 || start > MarkerCount()) {
        start = 1;
    }
    for (int k = 0; k < count && MarkerCount() > 0; ++k) {
        // The rows below move up after each deletion, so the same displayed row is deleted again
        // until it falls past the end. With 5 unsorted markers, start 4 and count 3, rows 4, 4 and
        // then 3 go.
        start = std::min(start, MarkerCount());
        // Looked up anew in each round, since a deletion renumbers the markers behind it. The row
        // update below keeps this lookup in step with the list.
        const int marker = grid != nullptr ? grid->Data().SourceRowOf(start) : start;
        DeleteMarker(marker);
        BrowserUpdateRows(MarkerCount(), grid);
    }
    // Reported once for the whole deletion, whereas adding reports each marker through
    // AddMarkerAfterSelection.
    DesignChanged(1);
    ShowBrowser(grid);
    EndBusy();
}

void TLMarkersView::SelectAll() {
    TBrowserWnd* grid = MarkersGrid();
    BrowserSelectCells(1, BrowserVisibleColumnCount(grid), 1, BrowserVisibleRowCount(grid), grid);
}

std::intptr_t TLMarkersView::WindowProc(unsigned code, std::uintptr_t wParam,
                                        std::intptr_t lParam) {
    if (code == platform::kWmDestroy) {
        // The slot is cleared before the base class handles the destruction, so MarkersGrid no
        // longer hands out this grid while its window goes away.
        ForgetGrid();
    }
    return TSingleSheetView::WindowProc(code, wParam, lParam);
}

void RegisterMarkersViewClass() {
    // The factory captures nothing and passes ownership of each new view to its caller.
    RegisterRuntimeClass(kMarkersViewClass, [] {
        return std::unique_ptr<TPaneObject>(std::make_unique<TLMarkersView>());
    });
}
