// The table model's maps, column list, refreshes, sorting and width rescaling.
#include "results/browser_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "results/browser_wnd.h"

namespace {

constexpr int kArrayStep = 15;

// Entry i of a map (held at position i + 1); outside 1..shown, or for an entry 0, i itself.
int MapEntry(const TDynArray<std::int32_t>& map, int shown, int i) {
    if (i < 1 || i > shown) {
        return i;
    }
    const int entry = map.At(i + 1);
    return entry != 0 ? entry : i;
}

// The first i in 1..shown whose entry is value; 0 when none or value < 1.
int MapPosition(const TDynArray<std::int32_t>& map, int shown, int value) {
    if (value < 1) {
        return 0;
    }
    for (int i = 1; i <= shown; ++i) {
        if (map.At(i + 1) == value) {
            return i;
        }
    }
    return 0;
}

} // namespace

TBrowserData::TBrowserData(TBrowserWnd* window) : window(window) {
    rowMap.SetSize(1, kArrayStep);
    columnMap.SetSize(1, kArrayStep);
    columns.SetSize(0, kArrayStep);
    rowShown.SetSize(0, kArrayStep);
}

int TBrowserData::DisplayedRows() const {
    return rowMap.Count() > 0 ? rowMap.Count() - 1 : headerRows;
}

int TBrowserData::DisplayedColumns() const {
    return columnMap.Count() > 0 ? columnMap.Count() - 1 : headerColumns;
}

void TBrowserData::SetHeaderRows(int n) {
    if (n != headerRows) {
        headerRows = n;
        RefreshRows(true);
    }
}

void TBrowserData::SetHeaderColumns(int n) {
    if (n != headerColumns) {
        headerColumns = n;
        RefreshColumns(true);
    }
}

int TBrowserData::SourceRowOf(int displayedRow) const {
    return MapEntry(rowMap, DisplayedRows(), displayedRow);
}

int TBrowserData::ColumnIndexOf(int displayedColumn) const {
    return MapEntry(columnMap, DisplayedColumns(), displayedColumn);
}

int TBrowserData::DisplayedRowOf(int sourceRow) const {
    return MapPosition(rowMap, DisplayedRows(), sourceRow);
}

int TBrowserData::DisplayedColumnOf(int columnIndex) const {
    return MapPosition(columnMap, DisplayedColumns(), columnIndex);
}

const BrowserColumn* TBrowserData::Column(int index) const {
    return index >= 1 && index <= columns.Count() ? &columns.At(index) : nullptr;
}

BrowserColumn* TBrowserData::Column(int index) {
    return index >= 1 && index <= columns.Count() ? &columns.At(index) : nullptr;
}

int TBrowserData::GetColumn(int index, BrowserColumn* column) const {
    const BrowserColumn* stored = Column(index);
    if (stored == nullptr) {
        return 0;
    }
    *column = *stored;
    return 1;
}

int TBrowserData::SetColumn(int index, const BrowserColumn& column, bool refresh) {
    if (Column(index) == nullptr) {
        return 0;
    }
    BrowserColumn& stored = columns.At(index);
    if (stored.SameAs(column)) {
        return 1;
    }
    stored = column;
    if (refresh) {
        RefreshColumns(true);
        window->Grid().RefitHeaderRow();
    }
    return 1;
}

int TBrowserData::GetColumnChoices(int index, StringArray* choices) const {
    const BrowserColumn* column = Column(index);
    if (column == nullptr) {
        return 0;
    }
    if (column->hasChoices != 0) {
        *choices = column->choices;
    }
    return column->hasChoices;
}

int TBrowserData::AppendColumn(const BrowserColumn& column) {
    if (columns.InsertAt(columns.Count() + 1, column) == 0) {
        return 0;
    }
    return columns.Count();
}

int TBrowserData::RemoveColumns(int first, int last) {
    if (last < first || first < 1 || last > columns.Count()) {
        return columns.Count();
    }
    columns.RemoveAt(first, last - first + 1);
    RefreshColumns(true);
    return columns.Count();
}

int TBrowserData::RemoveAllColumns() {
    return columns.Count() > 0 ? RemoveColumns(1, columns.Count()) : 0;
}

int TBrowserData::SetColumnTitles(int index, const std::string& title, const std::string& units,
                                  const std::string& thirdLine) {
    BrowserColumn column;
    if (GetColumn(index, &column) == 0) {
        return 0;
    }
    column.title = title;
    column.units = units;
    column.thirdLine = thirdLine;
    return SetColumn(index, column, true);
}

int TBrowserData::SetColumnHidden(int index, bool hidden) {
    BrowserColumn column;
    if (GetColumn(index, &column) == 0) {
        return 0;
    }
    column.shown = hidden ? 0 : 1;
    return SetColumn(index, column, true);
}

int TBrowserData::SetColumnsHidden(const ByteArray& members, bool hidden) {
    bool any = false;
    for (int i = 1; i <= members.Count(); ++i) {
        if (members.At(i) != 0 && Column(i) != nullptr) {
            columns.At(i).shown = hidden ? 0 : 1;
            any = true;
        }
    }
    if (any) {
        RefreshColumns(true);
    }
    return any ? 1 : 0;
}

int TBrowserData::ColumnWidth(int index) const {
    const BrowserColumn* column = Column(index);
    return column != nullptr ? column->width : 0;
}

int TBrowserData::StoreColumnWidth(int index, int width) {
    if (Column(index) == nullptr) {
        return 0;
    }
    columns.At(index).width = width;
    return 1;
}

int TBrowserData::HeaderLinesUsed() const {
    int lines = 0;
    for (int i = 1; i <= columns.Count(); ++i) {
        const BrowserColumn& c = columns.At(i);
        if (!c.title.empty()) {
            lines = std::max(lines, 1);
        }
        if (!c.units.empty()) {
            lines = std::max(lines, 2);
        }
        if (!c.thirdLine.empty()) {
            lines = std::max(lines, 3);
        }
    }
    return lines;
}

int TBrowserData::RefreshRows(bool redraw) {
    const int sortedBy = sortColumn;
    TGridDataSource* source = window->Source();
    const int n = source != nullptr ? std::max(0, static_cast<int>(source->RowCount())) : 0;
    bool changed = redraw;
    if (rowShown.Count() != n) {
        if (rowShown.SetSize(n) == 0) {
            return 0;
        }
        changed = true;
    }
    int shown = 0;
    for (int j = 1; j <= n; ++j) {
        BrowserRowInfo info;
        info.sourceRow = j;
        source->GetRowInfo(j, &info);
        const std::uint8_t flag = info.shown != 0 ? 1 : 0;
        if (rowShown.At(j) != flag) {
            rowShown.At(j) = flag;
            changed = true;
        }
        shown += flag;
    }
    if (headerRows + shown != DisplayedRows()) {
        changed = true;
    }
    if (!changed) {
        return 0;
    }
    SetDisplayedRows(headerRows + shown);
    window->RefitColumnsToText();
    const int sortedAt = DisplayedColumnOf(sortedBy);
    if (sortedBy != 0 && shown > 0 && sortedAt > 0) {
        Sort(sortedAt, ascending != 0, true);
    }
    if (redraw) {
        window->RedrawWindow();
    }
    return 1;
}

void TBrowserData::RefreshColumns(bool redraw) {
    int shown = 0;
    for (int i = 1; i <= columns.Count(); ++i) {
        shown += columns.At(i).shown != 0 ? 1 : 0;
    }
    if (!redraw && headerColumns + shown == DisplayedColumns()) {
        return;
    }
    SetDisplayedColumns(headerColumns + shown);
    if (redraw) {
        window->RedrawWindow();
    }
}

// The grid reads its counts from the maps, so resizing a map sets the grid's count; the flag
// keeps the grid from storing a pending edit meanwhile.
void TBrowserData::SetDisplayedRows(int n) {
    resizeInProgress = 1;
    if (rowMap.SetSize(n + 1) != 0) {
        RebuildRowMap();
        window->Grid().Refresh();
    }
    resizeInProgress = 0;
}

void TBrowserData::SetDisplayedColumns(int n) {
    resizeInProgress = 1;
    if (columnMap.SetSize(n + 1) != 0) {
        RebuildColumnMap();
        window->Grid().Refresh();
    }
    resizeInProgress = 0;
}

void TBrowserData::RebuildRowMap() {
    int entry = headerRows;
    const int last = DisplayedRows();
    for (int j = 1; j <= rowShown.Count() && entry < last; ++j) {
        if (rowShown.At(j) != 0) {
            rowMap.At(++entry + 1) = j;
        }
    }
}

void TBrowserData::RebuildColumnMap() {
    int entry = headerColumns;
    const int last = DisplayedColumns();
    for (int i = 1; i <= columns.Count() && entry < last; ++i) {
        if (columns.At(i).shown != 0) {
            columnMap.At(++entry + 1) = i;
        }
    }
}

bool TBrowserData::SourceLastRowHidden() const {
    return rowShown.Count() > 0 && rowShown.At(rowShown.Count()) == 0;
}

int TBrowserData::SortableRows() const {
    const int rows = DisplayedRows();
    return lastRowSorts == 0 && !SourceLastRowHidden() ? rows - 1 : rows;
}

void TBrowserData::Sort(int displayedColumn, bool ascend, bool force) {
    const int key = ColumnIndexOf(displayedColumn);
    const int previous = sortColumn;
    const bool previousAscending = ascending != 0;
    const int previousAt = DisplayedColumnOf(previous);
    if (key < 1 || key > columns.Count() ||
        (key == sortColumn && ascend == (ascending != 0) && !force)) {
        return;
    }
    sortColumn = key;
    ascending = ascend ? 1 : 0;
    std::vector<platform::GridSortKey> keys{{displayedColumn, ascend}};
    if (previousAt > 0) {
        previousSortColumn = previous;
        keys.push_back({previousAt, previousAscending});
    }
    const int first = headerRows + 1;
    const int last = SortableRows();
    if (last > first) {
        const std::vector<int> order = window->Grid().SortRows(first, last, keys);
        std::vector<std::int32_t> old;
        for (int row = first; row <= last; ++row) {
            old.push_back(SourceRowOf(row));
        }
        for (std::size_t i = 0; i < order.size() && first + int(i) <= last; ++i) {
            const int from = order[i] - first;
            if (from >= 0 && from < int(old.size())) {
                rowMap.At(first + int(i) + 1) = old[std::size_t(from)];
            }
        }
    }
    window->RedrawWindow();
}

void TBrowserData::Unsort() {
    const bool wasSorted = sortColumn != 0;
    sortColumn = 0;
    previousSortColumn = 0;
    ascending = 1;
    if (wasSorted) {
        RebuildRowMap();
        window->RedrawWindow();
    }
}

bool TBrowserData::RescaleForMetrics(platform::GridOutput output, int averageWidth, int height) {
    platform::GridFontMetrics& seen =
        output == platform::GridOutput::kPrinter ? printerMetrics : screenMetrics;
    if (seen.averageWidth == averageWidth && seen.height == height) {
        return false;
    }
    const platform::GridFontMetrics old = seen;
    seen = {averageWidth, height};
    if (output == platform::GridOutput::kPrinter || old.averageWidth <= 0 || old.height <= 0) {
        return false;
    }
    for (int i = 1; i <= columns.Count(); ++i) {
        BrowserColumn& c = columns.At(i);
        c.width = static_cast<std::int32_t>(
            std::lround(double(c.width) * averageWidth / double(old.averageWidth)));
    }
    return true;
}
