// TBrowserWnd: the grid window. A child platform window filled by a grid whose counts, cell
// looks and widths come from a row source through the table model; edits go back to it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/window_object.h"
#include "platform/grid.h"
#include "platform/logical_font.h"
#include "results/browser_data.h"
#include "results/browser_types.h"

class TBrowserWnd;
struct TPrintContext;
struct TPrintLayout;

// Messages the grid sends its parent: a selection change has ended (to a grid sheet view
// only), and a cell's push button was pressed (wParam the mouse key flags, lParam the point
// in the grid's pixels, x low and y high).
inline constexpr unsigned kMsgGridSelectionEnded = 0x5FF;
inline constexpr unsigned kMsgGridPushButton = 0x600;

// What decides whether the grid paints on the screen (the record of a sheet view): asked
// before each paint, told after each one it allowed.
class TGridPaintGate {
public:
    virtual ~TGridPaintGate() = default;
    virtual bool BeginGridPaint() = 0;
    virtual void EndGridPaint() = 0;
};

// The caption strip above the grid: shown once measured; the grid lies below it.
struct BrowserCaption {
    TBrowserWnd* window = nullptr;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t shown = 0;
    std::string text;
};

class TBrowserWnd : public TWindowObject, public platform::GridSource {
public:
    // A visible child of parent at rect (parent's client coordinates) with the control id.
    TBrowserWnd(platform::Window* parent, const platform::WindowRect& rect, int id);
    ~TBrowserWnd() override;

    // Keeps the first source attached (not owned; it must outlive the window). With the
    // caption switch: whether the caption strip is shown (none yet), else 1.
    int AttachSource(TGridDataSource* source, int captionSwitch);
    TGridDataSource* Source() const { return source; }
    // A grid held by a dialog as a control: row headers 20 px wide, the source attached
    // (with the caption switch), the window shown; AttachSource's answer.
    std::int32_t ShowBrowserWithSource(TGridDataSource* source, int captionSwitch);

    platform::GridWindow& Grid() { return *grid; }
    TBrowserData& Data() { return data; }
    const TBrowserData& Data() const { return data; }

    // The source's RowCount; 0 without a source.
    int SourceRowCount() const;

    // Switches of the owner.
    void SetBrowserRowSorting(bool enabled, bool lastRowSorts);
    bool RowSortingEnabled() const { return rowSorting != 0; }
    void SetColumnHidingEnabled(bool enabled) { columnHiding = enabled ? 1 : 0; }
    bool ColumnHidingEnabled() const { return columnHiding != 0; }
    void SetFillEnabled(bool enabled) { fill = enabled ? 1 : 0; }
    bool FillEnabled() const { return fill != 0; }
    bool RowsComplete() const { return rowsComplete != 0; }
    int BulkChange() const { return bulkChange; }
    void SetBulkChange(bool on) { bulkChange = on ? 1 : 0; }

    // Appends a column: a negative width becomes the larger of its size and the title's and
    // units' text widths, a width below 10 becomes 10. The new column count.
    int AddColumn(const BrowserColumn& column);
    // The size-to-text width of a column index: 10, then the widest title line and shown text
    // of the data rows, plus 20. 0 for an invalid index.
    int SizeToTextWidth(int columnIndex);
    // Refits the columns that follow their texts (see BrowserColumn::fitsText).
    void RefitColumnsToText();
    // The cell texts changed with the rows kept (new results, other units): the columns that
    // follow their texts refit when the grid is next drawn.
    void RefitColumnsWhenDrawn() { refitPending = true; }
    // A data column's new width from the grid: -1 is the size-to-text width; below 10 is
    // ignored.
    void SetDisplayedColumnWidth(int displayedColumn, int width);

    // Cells through the maps; outside the data the text is empty and the answers 0.
    std::string CellText(int displayedRow, int displayedColumn);
    int GetCellAt(int displayedRow, int displayedColumn, BrowserCell* cell);
    int SetCellAt(int displayedRow, int displayedColumn, BrowserCell* cell);

    // The grid's standard font; column widths follow at the next paint.
    void SetGridFont(const platform::LogicalFont& font);

    // Redraws (requests while the redraw tracker runs are noted).
    void RedrawWindow();
    void RedrawRow(int displayedRow);
    void RedrawColumn(int displayedColumn);
    void RedrawBlock(int top, int left, int bottom, int right);
    // The single selection as a block of data cells (whole rows, columns or the table
    // widened to the data), or the current cell; false when there is neither.
    bool SelectedBlock(platform::GridRange* block) const;
    // The redraw tracker; the stop answers whether a redraw was requested or the selection
    // changed while it ran.
    void StartRedrawTracker();
    bool StopRedrawTracker();
    bool Tracking() const { return tracking != 0; }

    // Stores the open editor's text; skipped (true) while the model resizes the grid.
    bool TransferPendingEdit();

    // Commands (browser_commands.cpp); each does nothing when its query answers false.
    bool CanHideColumns() const; // the selection is whole columns
    void HideColumns();
    bool CanShowColumns() const; // hidden columns lie between the selected ones
    void ShowColumns();
    void ShowAllColumns();
    // Sorting by the clicked column (Data().clickedColumn, displayed), which is then cleared.
    bool CanSortRows() const;
    bool SortChecked(bool ascending) const;
    void SortRows(bool ascending);
    bool CanUnsortRows() const { return data.Sorted(); }
    void UnsortRows();
    bool CanSizeColumnsToText() const; // whole columns or the table, with data
    void SizeColumnsToText();
    bool CanFill(bool down) const;
    bool FillDown() { return Fill(true); }
    bool FillRight() { return Fill(false); }
    // Copy: with Shift held the header lines in use come first. Paste: the clipboard's text
    // at the selected cell, or tiled over a larger selection.
    bool Copy();
    bool CanPaste() const;
    bool Paste();
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    void ZoomIn();
    void ZoomOut();
    bool Undo();
    bool Redo();
    // Freezing: the selected whole columns from column 1, leaving one or more unfrozen.
    bool CanFreezeColumns() const;
    bool FreezeColumns();
    // The source's CellCommand for the one selected data cell, then its redraw.
    void RunCellCommand();
    // Erase: the kit's clearing of one selected writable cell.
    bool CanErase() const;
    // The grid's copy switches, kept so that a copy with headers can put them back.
    void SetCopyHeaders(bool headerRow, bool headerColumn);

    // The commands by id (resources/resource_ids.h IDM_GRID_*):
    // whether a command is enabled (and checked), and running it; false for another id.
    bool CommandEnabled(int id, bool* checked) const;
    bool RunCommand(int id);

    // Mouse rules (browser_mouse.cpp), as the grid reports the events; rows and columns are
    // displayed ones, 0 the headers.
    void OnCellClick(int row, int column);
    void OnCellDoubleClick(int row, int column);
    void OnRightPress(int row, int column);
    // The popup menu for a right-button release at the recorded cell (1521..1527), and
    // whether the Fill popup (1528) is appended: never on a read-only sheet.
    int PopupMenuFor(bool* withFill) const;
    // A sheet whose displayed data cells are all read-only: its popup offers no Paste or Fill.
    bool SheetReadOnly() const;
    // A release in a grid that lies in a grid sheet view opens the popup at the pointer.
    void OnRightRelease(int row, int column);
    // The grid sheet view that hosts the grid says so.
    void SetInSheetView(bool on) { inSheetView = on ? 1 : 0; }
    void SetPaintGate(TGridPaintGate* gate) { paintGate = gate; } // not owned; none: always
    bool InSheetView() const { return inSheetView != 0; }
    // Opens the popup menu at a screen point (popup 1 of the menu PopupMenuFor names, without
    // Paste on a read-only sheet, the items of popup 1 of menu 1528 appended when it says so)
    // for the grid's frame, which gets the chosen command; answers that command, 0 when none
    // was chosen or the menu is missing.
    std::uint32_t OpenPopupMenu(platform::WindowPoint screenPoint);

    // Caption strip (browser_caption.cpp). A changed text is stored and painted at once.
    void SetCaption(const std::string& text);
    const std::string& Caption() const { return caption.text; }
    const BrowserCaption& CaptionStrip() const { return caption; }

    // Printing into the area the framework lays out for the grid on the current page
    // (LayoutGridPrintArea with the page titles, from the print info's page rectangle), stored
    // as the print info's drawing rectangle, an output only: calls for the same page give the
    // same area and pixels. The pages that area holds, every further band of columns led by
    // the rows' item column (the first shown), none without print info or device; printing
    // the info's current page of them, or of pages laid out on another context of the job
    // (a preview's pages are the printer's), false when it has none.
    platform::GridPrintPages PrintPages(TPrintLayout* titles, TPrintContext* context);
    int PrintPageCount(TPrintLayout* titles, TPrintContext* context);
    bool PrintPage(TPrintLayout* titles, TPrintContext* context);
    bool PrintPage(const platform::GridPrintPages& pages, TPrintLayout* titles,
                   TPrintContext* context);

    // Cancelling the mode (and a lost mouse capture) ends the grid's mouse mode.
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

    // GridSource: what the grid asks.
    int RowCount() override;
    int ColumnCount() override;
    platform::GridCellStyle CellStyle(int row, int column) override;
    bool ScreenPaintAllowed() override;
    void ScreenPaintEnded() override;
    int ColumnWidth(int column) override;
    std::vector<std::string> CellChoices(int row, int column) override;
    bool StoreCell(int row, int column, const platform::GridCellStyle& style) override;
    void BeforePaint(platform::GridOutput output) override;

protected:
    // A key the grid's table is about to handle (true consumes it), and a focus gain; the
    // dialog grid overrides them.
    virtual bool OnGridKey(int /*keyCode*/, int /*modifiers*/) { return false; }
    virtual void OnGridFocus() {}
    void OnSize(int width, int height) override;
    void OnPaint() override;

private:
    bool InData(int displayedRow, int displayedColumn) const;
    // Whether the single selection is one data cell (displayed row and column out).
    bool SingleDataCell(int* row, int* column) const;
    // A cell of the kind of its column, filled by the source when the cell lies in its data.
    bool FetchCell(int displayedRow, int displayedColumn, BrowserCell* cell);
    // Choices of a data cell: the source's, else the column's; false when there are none.
    bool Choices(int displayedRow, int displayedColumn, StringArray* choices);
    platform::GridCellStyle DataCellStyle(int row, int column);
    platform::GridCellStyle HeaderCellStyle(int column);
    platform::GridCellStyle RowHeaderStyle(int row);

    bool Fill(bool down);
    // Of the displayed cells top..bottom, left..right.
    bool HasCellWhoseReadOnlyIs(bool readOnly, int top, int left, int bottom, int right) const;
    bool HasReadOnlyCell(int top, int left, int bottom, int right) const {
        return HasCellWhoseReadOnlyIs(true, top, left, bottom, right);
    }
    // Whether undo can record a bulk change: unsorted, every row shown, rows complete.
    bool BulkChangeUndoable() const;
    // The selected columns (displayed) of a whole-column or table selection; false otherwise.
    bool SelectedColumns(int* first, int* last) const;
    // Marks of the column indexes behind displayed columns first..last; the gap flag tells
    // whether an unmarked index lies between the lowest and highest marked ones.
    void MarkColumns(int first, int last, ByteArray* marks, bool* gap) const;

    // WM_COMMAND to the parent with the notification code and this window's id.
    void NotifyParent(int code);
    void NotifySelectionEnded();
    void NotifyPushButton(int modifiers, platform::Point point);
    // Whether displayed column c lies in a whole-column (or table) selection; row likewise.
    bool ColumnSelected(int column) const;
    bool RowSelected(int row) const;

    // The strip from the window's text metrics; whether it is shown.
    bool MeasureCaption();
    // The strip across the width and the grid below it (the whole area without a strip).
    void LayoutCaption(int width, int height);
    void PaintCaption();

    BrowserCaption caption;
    TGridDataSource* source = nullptr;
    bool copyHeaderRow = false;
    bool copyHeaderColumn = false;
    std::int32_t rowSorting = 0;
    std::int32_t columnHiding = 0;
    std::int32_t inSheetView = 0;
    TGridPaintGate* paintGate = nullptr;
    std::int32_t fill = 0;
    std::int32_t rowsComplete = 1;
    std::int32_t bulkChange = 0;
    std::int32_t tracking = 0;
    std::int32_t redrawRequested = 0;
    bool refitPending = false;
    TBrowserData data{this};
    std::unique_ptr<platform::GridWindow> grid;
};
