// The plain grid functions over the grid window's operations.
#include "results/browser_functions.h"

#include <algorithm>
#include <cstdint>

#include "results/browser_wnd.h"

namespace {

// A displayed block from two corners compared as unsigned numbers (so -1 is beyond every
// row); false when it reaches beyond the displayed rows or columns.
bool MakeBlock(std::int32_t c1, std::int32_t c2, std::int32_t r1, std::int32_t r2,
               const TBrowserData& data, platform::GridRange* block) {
    // A negative number turns into a huge unsigned one: -1 becomes 4294967295, so it fails the
    // upper bound and needs no sign test of its own.
    const auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
    // The corners may come in either order: rows 5 and 2 give top 2 and bottom 5.
    const std::uint32_t top = std::min(u(r1), u(r2));
    const std::uint32_t bottom = std::max(u(r1), u(r2));
    const std::uint32_t left = std::min(u(c1), u(c2));
    const std::uint32_t right = std::max(u(c1), u(c2));
    // Tested before the numbers go back to int, so the casts below only see values within the
    // displayed range. With no displayed rows or columns every block is refused, since the
    // smallest corner allowed is 1.
    if (bottom > u(data.DisplayedRows()) || right > u(data.DisplayedColumns()) || top < 1 ||
        left < 1) {
        return false;
    }
    *block = {platform::GridRangeKind::kCells, int(top), int(left), int(bottom), int(right)};
    return true;
}

} // namespace

std::int32_t ToolboxJustToGridAlign(std::int16_t justification) {
    return justification == 1 ? 1 : justification == -1 ? 2 : 0;
}

TBrowserWnd* NewBrowserWnd(platform::Window* parent, std::int16_t id,
                           const platform::WindowRect& rect, std::int32_t /*ignored*/,
                           TGridDataSource* source, std::int32_t withCaption) {
    auto* grid = new TBrowserWnd(parent, rect, id);
    // The constructor gets only the parent, the rectangle and the id; the source and the caption
    // choice follow in this second step.
    grid->AttachSource(source, withCaption);
    return grid;
}

void DeleteBrowserWnd(TBrowserWnd** grid) {
    if (grid != nullptr && *grid != nullptr) {
        delete *grid;
    }
}

void ShowBrowser(TBrowserWnd* grid) {
    // A grid object can exist while its window does not, so both the object and its window are
    // checked before use.
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr) {
        grid->GetSafeHwnd()->Show(platform::kSwShow);
    }
}

void HideBrowser(TBrowserWnd* grid) {
    if (grid != nullptr && grid->GetSafeHwnd() != nullptr) {
        grid->GetSafeHwnd()->Show(platform::kSwHide);
    }
}

// Answers 1 once the redraw has been asked for, and 0 when there is no grid or it has no window.
std::int32_t BrowserInvalidate(TBrowserWnd* grid) {
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr) {
        return 0;
    }
    // The refit is requested before the redraw, so that the drawing which follows finds the
    // request already in place.
    grid->RefitColumnsWhenDrawn();
    grid->GetSafeHwnd()->Invalidate(true);
    grid->RedrawWindow();
    return 1;
}

void BrowserSetCaption(std::string caption, TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->SetCaption(caption);
    }
}

// Returns the caller's own string, which must not be null. It is cleared first, so without a grid
// the caller reads an empty caption and not an old value.
std::string& BrowserGetCaption(std::string* text, TBrowserWnd* grid) {
    text->clear();
    if (grid != nullptr) {
        *text = grid->Caption();
    }
    return *text;
}

// Translates the caller's terms into a column record: the justification becomes a grid alignment
// and the editable flag is turned round into a read-only one. Justification -1 with editable 0
// gives alignment 2 and read-only 1. The third title line starts empty, and the width goes into
// the record as given, without the minimum that BrowserSetColumnWidth applies.
void BrowserAddColumn(const std::string& title, const std::string& units,
                      std::int16_t justification, std::int16_t width, std::int32_t editable,
                      TBrowserWnd* grid, std::int32_t cellKind) {
    if (grid == nullptr) {
        return;
    }
    grid->AddColumn(BrowserColumn(title, units, "", ToolboxJustToGridAlign(justification),
                                  editable == 0 ? 1 : 0, cellKind, width));
}

void BrowserSetColumnTitles(const std::string& title, const std::string& units,
                            std::int32_t columnIndex, TBrowserWnd* grid) {
    if (grid != nullptr) {
        // These functions deal in a title and units only, so the third line is passed as empty
        // text.
        grid->Data().SetColumnTitles(columnIndex, title, units, "");
    }
}

void BrowserRemoveColumn(std::int32_t columnIndex, TBrowserWnd* grid) {
    // A range of one column; the grid check and the handling of an invalid index are left to the
    // range version.
    BrowserRemoveColumns(columnIndex, columnIndex, grid);
}

void BrowserRemoveColumns(std::int32_t first, std::int32_t last, TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->Data().RemoveColumns(first, last);
    }
}

void BrowserRemoveAllColumns(TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->Data().RemoveAllColumns();
    }
}

void BrowserHideColumn(std::int32_t columnIndex, TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->Data().SetColumnHidden(columnIndex, true);
    }
}

void BrowserShowColumn(std::int32_t columnIndex, TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->Data().SetColumnHidden(columnIndex, false);
    }
}

void BrowserSetColumnWidth(std::int32_t columnIndex, std::int16_t width, TBrowserWnd* grid) {
    // Looking up the column here rejects an invalid index before either branch below can use it.
    if (grid == nullptr || width < 10 || grid->Data().Column(columnIndex) == nullptr) {
        return;
    }
    // Translates the list index to a displayed column; 0 means the column is hidden, and only its
    // record can take the width.
    const int shownAt = grid->Data().DisplayedColumnOf(columnIndex);
    if (shownAt > 0) {
        grid->SetDisplayedColumnWidth(shownAt, width);
        // The header row is refitted after the new width is in place, so it is measured against
        // that width.
        grid->Grid().RefitHeaderRow();
    } else {
        grid->Data().StoreColumnWidth(columnIndex, width);
    }
}

void BrowserFitColumnToText(std::int32_t columnIndex, const std::string& text, TBrowserWnd* grid) {
    if (grid != nullptr) {
        // The text width passes through the same minimum: a text only 7 wide leaves the column as
        // it was.
        BrowserSetColumnWidth(columnIndex, BrowserTextWidth(text, grid), grid);
    }
}

void BrowserFitColumnToContents(std::int32_t columnIndex, TBrowserWnd* grid) {
    BrowserColumn* column = grid != nullptr ? grid->Data().Column(columnIndex) : nullptr;
    if (column == nullptr) {
        return;
    }
    // The mark is set even when the user has chosen a width; only the resizing below depends on
    // that choice.
    column->fitsText = true;
    if (!column->widthByUser) {
        BrowserSetColumnWidth(columnIndex,
                              static_cast<std::int16_t>(grid->SizeToTextWidth(columnIndex)), grid);
    }
}

std::int16_t BrowserTextWidth(const std::string& text, TBrowserWnd* grid) {
    return grid != nullptr ? static_cast<std::int16_t>(grid->Grid().TextWidth(text)) : 0;
}

std::int32_t BrowserGetColumnWidth(std::int32_t column, TBrowserWnd* grid) {
    if (grid == nullptr) {
        return 0;
    }
    // Header columns have no entry of their own width here, so each number up to HeaderColumns, 0
    // included, gets the row header's width. Later ones are translated to a list index first,
    // because hidden columns shift the numbering.
    if (column <= grid->Data().HeaderColumns()) {
        return grid->Grid().RowHeaderWidth();
    }
    return grid->Data().ColumnWidth(grid->Data().ColumnIndexOf(column));
}

std::int16_t BrowserColumnWidth(std::int32_t column, TBrowserWnd* grid) {
    return static_cast<std::int16_t>(BrowserGetColumnWidth(column, grid));
}

std::int32_t BrowserColumnCount(TBrowserWnd* grid) {
    return grid != nullptr ? grid->Data().ColumnCount() : 0;
}

// Counts what the grid shows, header columns included and hidden ones left out, unlike
// BrowserColumnCount, which counts the whole list.
std::int32_t BrowserVisibleColumnCount(TBrowserWnd* grid) {
    return grid != nullptr ? grid->Data().DisplayedColumns() : 0;
}

std::int32_t BrowserUpdateRows(std::int32_t /*unused: the source gives the count*/,
                               TBrowserWnd* grid) {
    if (grid == nullptr) {
        return 0;
    }
    // Asking for a redraw rebuilds the rows even when nothing changed, so the answer 1 only says
    // that there was a grid.
    grid->Data().RefreshRows(true);
    return 1;
}

std::int32_t BrowserSourceRowCount(TBrowserWnd* grid) {
    return grid != nullptr ? grid->SourceRowCount() : 0;
}

// Header rows count here and hidden source rows do not, so the number can differ either way from
// BrowserSourceRowCount.
std::int32_t BrowserVisibleRowCount(TBrowserWnd* grid) {
    return grid != nullptr ? grid->Data().DisplayedRows() : 0;
}

std::string& BrowserCellText(std::string* text, std::int32_t row, std::int32_t column,
                             TBrowserWnd* grid) {
    text->clear();
    if (grid != nullptr) {
        *text = grid->CellText(row, column);
    }
    return *text;
}

// Reads the value from the cell's style record, where BrowserCellText asks the window for the text
// directly.
std::string& BrowserGridCellText(std::string* text, std::int32_t row, std::int32_t column,
                                 TBrowserWnd* grid) {
    text->clear();
    if (grid != nullptr) {
        *text = grid->CellStyle(row, column).value;
    }
    return *text;
}

void BrowserSelectCells(std::int32_t firstColumn, std::int32_t lastColumn, std::int32_t firstRow,
                        std::int32_t lastRow, TBrowserWnd* grid) {
    platform::GridRange block;
    // The block is checked before the old selection is cleared, so a refused block leaves that
    // selection standing.
    if (grid == nullptr ||
        !MakeBlock(firstColumn, lastColumn, firstRow, lastRow, grid->Data(), &block)) {
        return;
    }
    grid->Grid().ClearSelection();
    grid->Grid().Select(block);
}

std::int32_t BrowserSelectionRect(platform::WindowRect* rect, TBrowserWnd* grid) {
    if (grid == nullptr) {
        return 0;
    }
    // The rectangle takes left before top, while the grid's range lists top before left. Right and
    // bottom are the last selected cells themselves, so columns 2 to 4 give left 2 and right 4,
    // three columns.
    platform::GridRange block;
    if (!grid->SelectedBlock(&block)) {
        *rect = {};
        return 0;
    }
    *rect = {block.left, block.top, block.right, block.bottom};
    return 1;
}

std::int32_t BrowserGetSelection(std::int32_t* firstColumn, std::int32_t* lastColumn,
                                 std::int32_t* firstRow, std::int32_t* lastRow, TBrowserWnd* grid) {
    if (grid == nullptr) {
        return 0;
    }
    // The out-arguments are filled even when the answer is 0: with 20 displayed rows and 6
    // displayed columns they become columns 1 to 6 and row 20.
    platform::GridRange block;
    if (!grid->SelectedBlock(&block)) {
        *firstColumn = 1;
        *lastColumn = grid->Data().DisplayedColumns();
        *firstRow = *lastRow = grid->Data().DisplayedRows();
        return 0;
    }
    *firstColumn = block.left;
    *lastColumn = block.right;
    *firstRow = block.top;
    *lastRow = block.bottom;
    return 1;
}

void BrowserSelectColumn(std::int32_t column, TBrowserWnd* grid) {
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    if (grid != nullptr) {
        // Read before BrowserSelectCells clears the selection. The answer is ignored on purpose,
        // as the fallback row serves as well: with rows 3 to 7 selected, column 5 is selected over
        // rows 3 to 7. In a grid without rows the fallback is row 0, which MakeBlock refuses.
        BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, grid);
        BrowserSelectCells(column, column, firstRow, lastRow, grid);
    }
}

void BrowserRedrawCell(std::int32_t row, std::int32_t column, TBrowserWnd* grid) {
    if (grid != nullptr) {
        // One cell is a block whose two corners are the same; row comes before column here, unlike
        // in BrowserSelectCells.
        grid->RedrawBlock(row, column, row, column);
    }
}

void BrowserRedrawRow(std::int32_t row, TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->RedrawRow(row);
    }
}

void BrowserRedrawColumn(std::int32_t column, TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->RedrawColumn(column);
    }
}

void BrowserSetCopyHeaders(std::int32_t withHeaderRows, std::int32_t withHeaderColumns,
                           TBrowserWnd* grid) {
    if (grid != nullptr) {
        grid->SetCopyHeaders(withHeaderRows != 0, withHeaderColumns != 0);
    }
}

void BrowserGetFont(TTextStyle* out, TBrowserWnd* grid) {
    // A null out is accepted as well, and the fields of out other than the logical font keep their
    // values.
    if (grid != nullptr && out != nullptr) {
        out->logFont = grid->Grid().StandardFont();
    }
}
