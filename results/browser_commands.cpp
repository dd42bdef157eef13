// The grid window's commands: hiding and showing columns, sorting, sizing to text, Fill, copy
// with header lines, tiled paste, zoom, undo and redo.
#include <algorithm>
#include <string>

#include "foundation/alerts.h"
#include "platform/clipboard.h"
#include "resources/resource_ids.h"
#include "results/browser_wnd.h"
#include "results/byte_text_buffer.h"
#include "results/grid_scopes.h"

namespace {

constexpr int kGridMessages = 500;
constexpr int kNotSameSize = 4;
constexpr int kOutOfRange = 5;
constexpr int kReadOnlyTarget = 6;
constexpr int kZoomInLimit = 200;
constexpr int kZoomOutLimit = 50;

// Command ids of the grid window.
enum GridCommand {
    kHideColumns = IDM_GRID_HIDE_COLUMNS,
    kShowColumns = IDM_GRID_SHOW_COLUMNS,
    kShowAllColumns = IDM_GRID_SHOW_ALL_COLUMNS,
    kSortAscending = IDM_GRID_SORT_ASCENDING,
    kSortDescending = IDM_GRID_SORT_DESCENDING,
    kUnsort = IDM_GRID_UNSORT,
    kSizeToText = IDM_GRID_SIZE_TO_TEXT,
    kFillDown = IDM_GRID_FILL_DOWN,
    kFillRight = IDM_GRID_FILL_RIGHT,
    kCopy = IDM_GRID_COPY,
    kPaste = IDM_GRID_PASTE,
    kZoomIn = IDM_GRID_ZOOM_IN,
    kZoomOut = IDM_GRID_ZOOM_OUT,
    kFreeze = IDM_GRID_FREEZE_COLUMNS,
    kUnfreeze = IDM_GRID_UNFREEZE_COLUMNS,
    kCellCommand = IDM_GRID_CELL_COMMAND,
    kErase = IDM_GRID_ERASE,
};

bool ReadOnly(const platform::GridCellStyle& style) {
    return style.readOnly || !style.enabled;
}

} // namespace

bool TBrowserWnd::SelectedColumns(int* first, int* last) const {
    const platform::GridRange range = grid->Selection();
    if (range.kind == platform::GridRangeKind::kTable) {
        *first = 1;
        *last = data.DisplayedColumns();
        return *last >= 1;
    }
    if (range.kind != platform::GridRangeKind::kColumns) {
        return false;
    }
    *first = range.left;
    *last = range.right;
    return true;
}

void TBrowserWnd::MarkColumns(int first, int last, ByteArray* marks, bool* gap) const {
    marks->SetSize(0);
    marks->SetSize(data.ColumnCount());
    int low = 0;
    int high = 0;
    for (int d = first; d <= last; ++d) {
        const int index = data.ColumnIndexOf(d);
        if (data.Column(index) != nullptr) {
            marks->At(index) = 1;
            low = low == 0 ? index : std::min(low, index);
            high = std::max(high, index);
        }
    }
    *gap = false;
    for (int i = low; i >= 1 && i <= high; ++i) {
        *gap = *gap || marks->At(i) == 0;
    }
}

// Every column selected reads as the whole table: whole columns all the same.
bool TBrowserWnd::CanHideColumns() const {
    const platform::GridRangeKind kind = grid->Selection().kind;
    return kind == platform::GridRangeKind::kColumns || kind == platform::GridRangeKind::kTable;
}

void TBrowserWnd::HideColumns() {
    int first = 0, last = 0;
    if (!CanHideColumns() || !SelectedColumns(&first, &last)) {
        return;
    }
    ByteArray marks;
    bool gap = false;
    MarkColumns(first, last, &marks, &gap);
    GridLockUpdate lock(grid.get(), 1);
    grid->ClearSelection();
    data.SetColumnsHidden(marks, true);
}

bool TBrowserWnd::CanShowColumns() const {
    int first = 0, last = 0;
    if (!CanHideColumns() || !SelectedColumns(&first, &last)) {
        return false;
    }
    ByteArray marks;
    bool gap = false;
    MarkColumns(first, last, &marks, &gap);
    return gap;
}

void TBrowserWnd::ShowColumns() {
    int first = 0, last = 0;
    if (!CanShowColumns() || !SelectedColumns(&first, &last)) {
        return;
    }
    ByteArray marks;
    bool gap = false;
    MarkColumns(first, last, &marks, &gap);
    const int low = data.ColumnIndexOf(first);
    const int high = data.ColumnIndexOf(last);
    for (int i = low; i <= high; ++i) {
        marks.At(i) = 1;
    }
    GridLockUpdate lock(grid.get(), 1);
    data.SetColumnsHidden(marks, false);
}

void TBrowserWnd::ShowAllColumns() {
    ByteArray marks;
    marks.SetSize(data.ColumnCount());
    for (int i = 1; i <= marks.Count(); ++i) {
        marks.At(i) = 1;
    }
    GridLockUpdate lock(grid.get(), 1);
    data.SetColumnsHidden(marks, false);
}

bool TBrowserWnd::CanSortRows() const {
    return rowSorting != 0 && data.ColumnIndexOf(data.clickedColumn) > 0 && data.SortableRows() > 1;
}

bool TBrowserWnd::SortChecked(bool ascending) const {
    return data.Sorted() && data.SortColumn() == data.ColumnIndexOf(data.clickedColumn) &&
           data.Ascending() == ascending;
}

void TBrowserWnd::SortRows(bool ascending) {
    if (CanSortRows()) {
        data.Sort(data.clickedColumn, ascending, false);
    }
    data.clickedRow = data.clickedColumn = -1;
}

void TBrowserWnd::UnsortRows() {
    if (CanUnsortRows()) {
        data.Unsort();
    }
    data.clickedRow = data.clickedColumn = -1;
}

bool TBrowserWnd::CanSizeColumnsToText() const {
    int first = 0, last = 0;
    return SelectedColumns(&first, &last) && data.DisplayedRows() > data.HeaderRows() &&
           data.DisplayedColumns() > data.HeaderColumns();
}

void TBrowserWnd::SizeColumnsToText() {
    int first = 0, last = 0;
    if (!SelectedColumns(&first, &last)) {
        int row = 0;
        if (!grid->CurrentCell(&row, &first)) {
            return;
        }
        last = first;
    }
    GridLockUpdate lock(grid.get(), 1);
    for (int d = std::max(first, data.HeaderColumns() + 1); d <= last; ++d) {
        const int index = data.ColumnIndexOf(d);
        data.StoreColumnWidth(index, SizeToTextWidth(index));
    }
    grid->Refresh();
}

bool TBrowserWnd::CanFill(bool down) const {
    const platform::GridRange range = grid->Selection();
    if (range.kind != platform::GridRangeKind::kCells || range.bottom > data.DisplayedRows() ||
        range.right > data.DisplayedColumns()) {
        return false;
    }
    if ((down ? range.bottom - range.top : range.right - range.left) < 1) {
        return false;
    }
    return !HasReadOnlyCell(range.top + (down ? 1 : 0), range.left + (down ? 0 : 1), range.bottom,
                            range.right);
}

bool TBrowserWnd::HasCellWhoseReadOnlyIs(bool readOnly, int top, int left, int bottom,
                                         int right) const {
    auto* self = const_cast<TBrowserWnd*>(this); // the looks come from the source
    for (int r = top; r <= bottom; ++r) {
        for (int c = left; c <= right; ++c) {
            if (ReadOnly(self->CellStyle(r, c)) == readOnly) {
                return true;
            }
        }
    }
    return false;
}

bool TBrowserWnd::BulkChangeUndoable() const {
    return !data.Sorted() && data.DisplayedRows() - data.HeaderRows() == SourceRowCount() &&
           rowsComplete != 0;
}

bool TBrowserWnd::Fill(bool down) {
    if (!CanFill(down)) {
        return false;
    }
    const platform::GridRange range = grid->Selection();
    GridBulkChangeGuard guard(this, BulkChangeUndoable() ? 0 : 1);
    bool stored = true;
    if (down) {
        for (int c = range.left; c <= range.right && stored; ++c) {
            const std::string text = CellStyle(range.top, c).value;
            for (int r = range.top + 1; r <= range.bottom && stored; ++r) {
                stored = grid->PasteBlock(r, c, {1, 1, {{text}}});
            }
        }
    } else {
        for (int r = range.top; r <= range.bottom && stored; ++r) {
            const std::string text = CellStyle(r, range.left).value;
            for (int c = range.left + 1; c <= range.right && stored; ++c) {
                stored = grid->PasteBlock(r, c, {1, 1, {{text}}});
            }
        }
    }
    guard.Finish(stored ? 1 : 0);
    grid->RedrawRange(range.top, range.left, range.bottom, range.right);
    return stored;
}

void TBrowserWnd::SetCopyHeaders(bool headerRow, bool headerColumn) {
    copyHeaderRow = headerRow;
    copyHeaderColumn = headerColumn;
    grid->SetCopyHeaders(headerRow, headerColumn);
}

bool TBrowserWnd::Copy() {
    if (!grid->CanCopy()) {
        return false;
    }
    if (!ShiftKeyDown()) {
        return grid->Copy();
    }
    platform::GridRange block;
    if (!SelectedBlock(&block)) {
        return false;
    }
    ByteTextBuffer buffer(15);
    const int lines = data.HeaderLinesUsed();
    for (int line = 1; line <= lines; ++line) {
        for (int c = block.left; c <= block.right; ++c) {
            const BrowserColumn* column = data.Column(data.ColumnIndexOf(c));
            if (c > block.left) {
                buffer.AppendString("\t");
            }
            if (column != nullptr) {
                buffer.AppendString(line == 1   ? column->title
                                    : line == 2 ? column->units
                                                : column->thirdLine);
            }
        }
        buffer.AppendLineEnd();
    }
    grid->SetCopyHeaders(false, false);
    buffer.AppendString(grid->SelectionText());
    grid->SetCopyHeaders(copyHeaderRow, copyHeaderColumn);
    return buffer.PutOnClipboard(true) == 0;
}

bool TBrowserWnd::CanPaste() const {
    platform::GridRange block;
    return grid->CanPaste() && SelectedBlock(&block) &&
           !HasReadOnlyCell(block.top, block.left, block.bottom, block.right);
}

bool TBrowserWnd::Paste() {
    platform::GridRange target;
    std::string text;
    if (!grid->CanPaste() || !SelectedBlock(&target) || !platform::GetClipboardText(&text)) {
        return false;
    }
    const platform::GridTextBlock block = platform::ParseTextBlock(text);
    if (block.rows < 1 || block.columns < 1) {
        return false;
    }
    const bool single = target.top == target.bottom && target.left == target.right;
    if (single) {
        target.bottom = target.top + block.rows - 1;
        target.right = target.left + block.columns - 1;
        if (target.bottom > data.DisplayedRows() || target.right > data.DisplayedColumns()) {
            WarnFromList(kGridMessages, kOutOfRange);
            return false;
        }
        if (HasReadOnlyCell(target.top, target.left, target.bottom, target.right)) {
            WarnFromList(kGridMessages, kReadOnlyTarget);
            return false;
        }
    } else if ((target.bottom - target.top + 1) % block.rows != 0 ||
               (target.right - target.left + 1) % block.columns != 0) {
        WarnFromList(kGridMessages, kNotSameSize);
        return false;
    }
    GridBulkChangeGuard guard(this, BulkChangeUndoable() ? 0 : 1);
    bool pasted = true;
    for (int r = target.top; r <= target.bottom && pasted; r += block.rows) {
        for (int c = target.left; c <= target.right && pasted; c += block.columns) {
            pasted = grid->PasteBlock(r, c, block);
        }
    }
    guard.Finish(pasted ? 1 : 0);
    if (pasted && single) {
        grid->Select({platform::GridRangeKind::kCells, target.top, target.left, target.bottom,
                      target.right});
    }
    grid->RedrawRange(target.top, target.left, target.bottom, target.right);
    return pasted;
}

bool TBrowserWnd::CanZoomIn() const {
    return grid->Zoom() < kZoomInLimit;
}

bool TBrowserWnd::CanZoomOut() const {
    return grid->Zoom() > kZoomOutLimit;
}

void TBrowserWnd::ZoomIn() {
    if (CanZoomIn()) {
        grid->SetZoom(grid->Zoom() * 11 / 10);
    }
}

void TBrowserWnd::ZoomOut() {
    if (CanZoomOut()) {
        grid->SetZoom(grid->Zoom() * 10 / 11);
    }
}

bool TBrowserWnd::Undo() {
    StartRedrawTracker();
    const bool done = grid->Undo();
    if (StopRedrawTracker()) {
        RedrawWindow();
    }
    return done;
}

bool TBrowserWnd::Redo() {
    StartRedrawTracker();
    const bool done = grid->Redo();
    if (StopRedrawTracker()) {
        RedrawWindow();
    }
    return done;
}

bool TBrowserWnd::CommandEnabled(int id, bool* checked) const {
    *checked = false;
    switch (id) {
    case kHideColumns:
        return CanHideColumns();
    case kShowColumns:
        return CanShowColumns();
    case kShowAllColumns:
        return true;
    case kSortAscending:
    case kSortDescending:
        *checked = SortChecked(id == kSortAscending);
        return CanSortRows();
    case kUnsort:
        return CanUnsortRows();
    case kSizeToText:
        return CanSizeColumnsToText();
    case kFillDown:
    case kFillRight:
        return CanFill(id == kFillDown);
    case kCopy:
        return grid->CanCopy();
    case kPaste:
        return CanPaste();
    case kZoomIn:
        return CanZoomIn();
    case kZoomOut:
        return CanZoomOut();
    case kFreeze:
        return CanFreezeColumns();
    case kUnfreeze:
        return grid->FrozenCount() > 0;
    case kCellCommand:
        return SingleDataCell(nullptr, nullptr);
    case kErase:
        return CanErase();
    default:
        return false;
    }
}

bool TBrowserWnd::RunCommand(int id) {
    bool checked = false;
    if (!CommandEnabled(id, &checked)) {
        return false;
    }
    switch (id) {
    case kHideColumns:
        HideColumns();
        return true;
    case kShowColumns:
        ShowColumns();
        return true;
    case kShowAllColumns:
        ShowAllColumns();
        return true;
    case kSortAscending:
    case kSortDescending:
        SortRows(id == kSortAscending);
        return true;
    case kUnsort:
        UnsortRows();
        return true;
    case kSizeToText:
        SizeColumnsToText();
        return true;
    case kFillDown:
    case kFillRight:
        return Fill(id == kFillDown);
    case kCopy:
        return Copy();
    case kPaste:
        return Paste();
    case kZoomIn:
        ZoomIn();
        return true;
    case kZoomOut:
        ZoomOut();
        return true;
    case kFreeze:
        return FreezeColumns();
    case kUnfreeze:
        grid->UnfreezeColumns();
        return true;
    case kCellCommand:
        RunCellCommand();
        return true;
    case kErase:
        return grid->Clear();
    default:
        return false;
    }
}

bool TBrowserWnd::CanFreezeColumns() const {
    int first = 0, last = 0;
    return grid->Selection().kind == platform::GridRangeKind::kColumns &&
           SelectedColumns(&first, &last) && first == 1 && last < data.DisplayedColumns();
}

bool TBrowserWnd::FreezeColumns() {
    int first = 0, last = 0;
    return CanFreezeColumns() && SelectedColumns(&first, &last) && grid->FreezeColumns(last);
}

bool TBrowserWnd::SingleDataCell(int* row, int* column) const {
    platform::GridRange block;
    if (!SelectedBlock(&block) || block.top != block.bottom || block.left != block.right ||
        !InData(block.top, block.left)) {
        return false;
    }
    if (row != nullptr && column != nullptr) {
        *row = block.top;
        *column = block.left;
    }
    return true;
}

void TBrowserWnd::RunCellCommand() {
    int row = 0, column = 0;
    if (source == nullptr || !SingleDataCell(&row, &column)) {
        return;
    }
    source->CellCommand(data.SourceRowOf(row), data.ColumnIndexOf(column));
    RedrawBlock(row, column, row, column);
}

bool TBrowserWnd::CanErase() const {
    int row = 0, column = 0;
    return SingleDataCell(&row, &column) && !HasReadOnlyCell(row, column, row, column) &&
           grid->CanClear();
}
