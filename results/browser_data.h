// TBrowserData: a grid window's table model. The column list, the row map (sort order and
// hidden rows) and the column map (hidden columns) that put the source onto the grid.
#pragma once

#include <cstdint>
#include <string>

#include "platform/grid.h"
#include "results/browser_types.h"

class TBrowserWnd;

// Rows and columns are 1-based. A displayed row is numbered as the grid shows it, a source
// row as the source numbers it; a column index is a position in the column list.
class TBrowserData {
public:
    explicit TBrowserData(TBrowserWnd* window);
    TBrowserData(const TBrowserData&) = delete;
    TBrowserData& operator=(const TBrowserData&) = delete;

    // Header rows plus shown source rows; header columns plus shown columns.
    int DisplayedRows() const;
    int DisplayedColumns() const;
    int HeaderRows() const { return headerRows; }
    int HeaderColumns() const { return headerColumns; }
    void SetHeaderRows(int n);
    void SetHeaderColumns(int n);

    // Outside 1..displayed the number comes back unchanged; the reverse maps answer 0 for a
    // row or column not shown.
    int SourceRowOf(int displayedRow) const;
    int ColumnIndexOf(int displayedColumn) const;
    int DisplayedRowOf(int sourceRow) const;
    int DisplayedColumnOf(int columnIndex) const;

    // Column list; every operation answers 0 for an index outside 1..ColumnCount.
    int ColumnCount() const { return columns.Count(); }
    const BrowserColumn* Column(int index) const; // nullptr when invalid
    BrowserColumn* Column(int index);
    int GetColumn(int index, BrowserColumn* column) const;
    // An equal record changes nothing; refresh refits the header row and redraws.
    int SetColumn(int index, const BrowserColumn& column, bool refresh);
    // The flag; the list is copied when it is set.
    int GetColumnChoices(int index, StringArray* choices) const;
    // Appends the record as it stands; the new column count, or 0 when memory ran out.
    int AppendColumn(const BrowserColumn& column);
    // Nothing for last < first or first < 1; a last beyond the list keeps it whole. Answers
    // the column count.
    int RemoveColumns(int first, int last);
    int RemoveAllColumns();
    int SetColumnTitles(int index, const std::string& title, const std::string& units,
                        const std::string& thirdLine);
    int SetColumnHidden(int index, bool hidden);
    // Members: byte i nonzero for column index i. Refreshes once when any member exists.
    int SetColumnsHidden(const ByteArray& members, bool hidden);
    int ColumnWidth(int index) const;
    int StoreColumnWidth(int index, int width);
    // The largest of 1 for a title, 2 for units and 3 for a third line in any column.
    int HeaderLinesUsed() const;

    // Re-reads RowCount and every row's GetRowInfo; 1 when the rows were rebuilt (always with
    // redraw), 0 when nothing changed.
    int RefreshRows(bool redraw);
    void RefreshColumns(bool redraw);

    // Sorting by displayed column; the previous key stays the second key.
    void Sort(int displayedColumn, bool ascending, bool force);
    void Unsort();
    int SortColumn() const { return sortColumn; }
    int PreviousSortColumn() const { return previousSortColumn; }
    bool Ascending() const { return ascending != 0; }
    bool Sorted() const { return sortColumn != 0; }
    bool LastRowSorts() const { return lastRowSorts != 0; }
    void SetLastRowSorts(bool sorts) { lastRowSorts = sorts ? 1 : 0; }
    // The rows that take part in a sort: every row, or all but the last one.
    int SortableRows() const;

    // Font-metric rescaling for an output; true when the column widths changed. The widths
    // are the screen's: the printer's pair is recorded but changes none (a page scales them
    // to its resolution).
    bool RescaleForMetrics(platform::GridOutput output, int averageWidth, int height);

    bool ResizeInProgress() const { return resizeInProgress != 0; }

    // The cell of the last right-button press or header double-click; -1 when none.
    int clickedRow = -1;
    int clickedColumn = -1;

private:
    bool SourceLastRowHidden() const;
    void SetDisplayedRows(int n);
    void SetDisplayedColumns(int n);
    void RebuildRowMap();
    void RebuildColumnMap();

    TDynArray<std::int32_t> rowMap;    // position i + 1 holds entry i; entry 0 unused
    TDynArray<std::int32_t> columnMap; // likewise
    ByteArray rowShown;                // one per source row
    ColumnList columns;
    TBrowserWnd* window;
    std::int32_t headerRows = 0;
    std::int32_t headerColumns = 0;
    std::int32_t resizeInProgress = 0;
    std::int32_t sortColumn = 0;
    std::int32_t previousSortColumn = 0;
    std::int32_t ascending = 1;
    std::int32_t lastRowSorts = 1;
    platform::GridFontMetrics screenMetrics;
    platform::GridFontMetrics printerMetrics;
};
