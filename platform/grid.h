// The grid window: a table that holds no values. Every count, cell look and column width comes
// from a GridSource at each paint; edits go back to it. Only standard types cross this header.
// Coordinates: row 0 is the column-header row, column 0 the row-header column; data cells run
// from (1, 1) to (RowCount, ColumnCount) of the source.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw_types.h"
#include "platform/logical_font.h"

namespace platform {

class Dc;
class Window;

// Cell controls by their ids.
enum GridControl : int {
    kGridEdit = 52512,
    kGridStatic = 52513,
    kGridChoice = 53801,     // drop-down list of the source's choices over an edit field
    kGridCheckBox = 53803,   // value "0" or "1"
    kGridPushButton = 53804, // the value is the button's label
    kGridMultiLine = 53805,
};

// A colour: 8-bit red, green and blue, or an index into the window's palette (SetPalette).
struct GridColour {
    bool given = false; // false: the window's default colour
    bool paletteIndex = false;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    int index = 0; // palette entry when paletteIndex is set
};

// The look of one cell, merged by the source. Texts are UTF-8.
struct GridCellStyle {
    std::string value;       // the shown text; a check box's state "0" or "1"
    int control = kGridEdit; // a GridControl id
    bool readOnly = false;   // no editor opens and no control stores
    bool enabled = true;     // false: grey (RGB 192, 192, 192) and read-only
    int alignment = 0;       // 0 left, 1 centre, 2 right
    bool wordWrap = false;
    int weight = 400; // 700 bold
    bool italic = false;
    GridColour background;
    GridColour text;
    std::string tooltip; // empty: none
};

// Where a paint or a font metric goes.
enum class GridOutput { kScreen, kPrinter };

// The printed pages of a grid: the bands of shown data columns, each column with its width in
// screen pixels, and the bands of data rows (first and last); pages run down first.
struct GridPrintColumn {
    int column = 0;
    int width = 0;
};
struct GridPrintPages {
    std::vector<std::vector<GridPrintColumn>> columnBands;
    std::vector<std::pair<int, int>> rowBands;
    int Count() const { return int(columnBands.size() * rowBands.size()); }
};

// What the grid asks of its owner.
class GridSource {
public:
    virtual ~GridSource() = default;
    virtual int RowCount() = 0;    // data rows
    virtual int ColumnCount() = 0; // data columns
    // Style of a cell; (0, c) column headers, (r, 0) row headers, (0, 0) the corner.
    virtual GridCellStyle CellStyle(int row, int column) = 0;
    // Width in pixels of data column 1..ColumnCount; 0 = not shown.
    virtual int ColumnWidth(int column) = 0;
    // Choices of a choice cell, in list order.
    virtual std::vector<std::string> CellChoices(int row, int column);
    // Stores an edited data cell as a whole style; false refuses (the shown value stays).
    virtual bool StoreCell(int row, int column, const GridCellStyle& style);
    // Called before each paint of the grid and before each printed page.
    virtual void BeforePaint(GridOutput output);
    // Asked before each paint of the grid's cells or headers on the screen: false leaves that
    // part unpainted (its background shown). Each allowed paint ends with ScreenPaintEnded.
    virtual bool ScreenPaintAllowed() { return true; }
    virtual void ScreenPaintEnded() {}
};

// Shift and Ctrl with a mouse event.
enum GridModifier : int { kGridShift = 1, kGridCtrl = 2 };

// What the grid reports; each one may stay empty.
struct GridEvents {
    // The user dragged the border of data column c to width pixels; -1 for a double-click on it.
    std::function<void(int column, int width)> columnWidth;
    // Mouse on any cell (headers included); modifiers is a set of GridModifier.
    std::function<void(int row, int column, int modifiers)> click;
    std::function<void(int row, int column, int modifiers)> doubleClick;
    std::function<void(int row, int column, int modifiers)> rightPress;
    std::function<void(int row, int column, int modifiers)> rightRelease;
    std::function<void(int row, int column)> beforeEdit;   // an editor is about to open
    std::function<void(int row, int column)> controlEvent; // a choice was picked, a box toggled
    // A push-button cell was pressed, at point in the grid's own pixels (from a key: the
    // cell's middle).
    std::function<void(int row, int column, int modifiers, Point point)> pushButton;
    std::function<void()> selectionChangeEnded; // after a drag, never during it
    std::function<void()> focusGained;
    // A key pressed while the table has the focus (not an open editor), before the grid
    // handles it; keyCode as platform/keys.h (Shift+Tab is Tab with kGridShift). True
    // consumes the key.
    std::function<bool(int keyCode, int modifiers)> keyDown;
};

// The single selection: cells, whole rows, whole columns or the whole table.
enum class GridRangeKind { kNone, kCells, kRows, kColumns, kTable };
struct GridRange {
    GridRangeKind kind = GridRangeKind::kNone;
    int top = 0; // data rows and columns covered, 1-based, inclusive
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// One sort key: a data column and its direction.
struct GridSortKey {
    int column = 1;
    bool ascending = true;
};

// A block of text fields: rows of cells, each row padded to the widest.
struct GridTextBlock {
    int rows = 0;
    int columns = 0;
    std::vector<std::vector<std::string>> cells;
};
// Splits text into rows at CR, LF or CR LF (a final line end adds no row) and each row into
// fields at separator; empty text gives 0 x 0.
GridTextBlock ParseTextBlock(const std::string& text, const std::string& separator = "\t");

// The locale that sorting reads numbers, dates and text with, by name ("en_GB"); "" is the
// user's own. Process-wide; tests set one so the machine's locale cannot change outcomes.
void SetGridLocale(const std::string& localeName);

// Average character width and character height of a font on an output, in its device pixels.
struct GridFontMetrics {
    int averageWidth = 0;
    int height = 0;
};

class GridWindow {
public:
    // A child of parent, shown, or without one a top-level window hidden until Show; the
    // parent's keyboard focus goes to the grid. The source and the parent must outlive the
    // window.
    explicit GridWindow(GridSource* source, Window* parent = nullptr);
    ~GridWindow();
    GridWindow(const GridWindow&) = delete;
    GridWindow& operator=(const GridWindow&) = delete;

    void SetEvents(GridEvents events);
    void Show(bool show);
    bool IsShown() const;
    void SetGeometry(int x, int y, int width, int height); // in the parent, or on screen
    // A cell's rectangle (headers at 0) in the grid's own pixels; empty when out of view.
    Rect CellRect(int row, int column) const;
    Point ToScreen(Point point) const; // from the grid's own pixels

    // Re-reads counts and widths at once (as before each paint), keeping the current cell
    // where it still exists.
    void Refresh();

    // Header row and row-header column.
    void RefitHeaderRow(); // row 0 takes the height of its tallest text
    int HeaderRowHeight() const;
    int DataRowHeight() const;
    void SetRowHeaderWidth(int width);
    int RowHeaderWidth() const;

    // Current cell and editing.
    bool SetCurrentCell(int row, int column);      // false (nothing changes) off the data cells
    bool CurrentCell(int* row, int* column) const; // false when there is none
    bool TransferPendingEdit(); // stores an open editor; true when none was open or it stored
    bool IsEditing() const;
    bool IsChoiceListDropped() const;

    // Selection. A click selects its cell; Select makes the range's top-left cell current.
    // Changes from code report no selectionChangeEnded.
    bool Select(const GridRange& range); // false (nothing changes) outside the data
    void ClearSelection();
    GridRange Selection() const;
    void StartSelectionTracker();
    bool StopSelectionTracker(); // whether the selection changed since the start

    // Mouse mode: from a button press on the table, a header or the corner to its release.
    // Cancelling ends it where it stands (the selection and widths reached stay; a changed
    // selection is reported as ended, a right button's release is not reported); the moves
    // and the release of that press are then ignored.
    bool InMouseMode() const;
    void CancelMouseMode();

    // Update control.
    bool LockUpdate(bool lock); // answers the previous state; unlocking redraws
    bool IsUpdateLocked() const;
    void Redraw(); // invalidates the whole window (nothing while locked)
    void RedrawRange(int top, int left, int bottom, int right); // invalidates only
    void SetLongOperation(bool on);                             // no wait cursor is shown for it
    bool InLongOperation() const;

    // Fonts. The standard font starts as 9-point "Arial" (substituted where absent).
    void SetStandardFont(const LogicalFont& font);
    LogicalFont StandardFont() const;
    // The printer's are those at the resolution of the last context paginated or printed
    // (600 dots per inch before any).
    GridFontMetrics FontMetrics(GridOutput output) const;
    int TextWidth(const std::string& text) const; // pixels in the standard font, on screen

    // Palette entries (0xRRGGBB) for colours given as palette indexes.
    void SetPalette(std::vector<std::uint32_t> entries);

    // Undo of the stores made through the grid (edits, paste, clear, check boxes). While
    // recording, each successful store is kept with the cell's old and new style: grouped by
    // the open transaction, else one step per store.
    void SetUndoRecording(bool on);
    bool UndoRecording() const;
    void BeginTransaction(); // raises the nesting count by one while recording
    bool Commit();           // closes one level; the outermost makes the group one step
    bool Rollback();         // restores the open transaction's cells and closes it
    bool CanRollback() const;
    int TransactionDepth() const;
    bool Undo(); // re-stores the old styles of one step; false when a store was refused
    bool Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    void ClearUndoHistory(); // after rows or columns were inserted or removed

    // The data rows first..last in sorted order (a permutation of the range); nothing moves.
    // Up to two keys. A key compares as numbers when every non-empty value holds only
    // 0-9 , . - e and blanks (the locale's decimal separator, the other of "." and ","
    // grouping; such values that read as no number, like "-", sort as empty), else as dates
    // when every one reads as a date of the locale, else as text by the locale's collation
    // ignoring case. Empty values sort last in both directions.
    std::vector<int> SortRows(int first, int last, const std::vector<GridSortKey>& keys) const;

    // Text clipboard. Cells of a row are separated by the separator (TAB unless set), each
    // row ends with "\r\n"; whole rows, columns or the table give the data cells they cover,
    // columns of width 0 left out. The switches start the block at the header row or column.
    void SetCopySeparator(const std::string& separator);
    void SetCopyHeaders(bool headerRow, bool headerColumn);
    std::string SelectionText() const; // "" without a selection
    bool CanCopy() const;
    bool Copy(); // false without a selection or when the clipboard refuses
    bool CanPaste() const;
    // Stores a block with its top-left field at data cell (row, column), row by row, through
    // the store path; stops at the first refusal or a cell beyond the data. True when all
    // were stored.
    bool PasteBlock(int row, int column, const GridTextBlock& block);
    bool Paste(); // the clipboard's text at the current cell
    bool CanClear() const;
    bool Clear(); // stores "" in each writable cell of the selection; false on a refusal

    // Zoom in whole percent (10..400): the grid is shown scaled while the widths, metrics and
    // font the source sees stay at 100 percent.
    bool SetZoom(int percent);
    int Zoom() const;

    // The first n data columns stay in view while the rest scroll.
    bool FreezeColumns(int n); // false when n is not 1..ColumnCount - 1
    void UnfreezeColumns();
    int FrozenCount() const;

    // Printing into a rectangle of a printer context (its pixels): the columns at their
    // screen widths scaled to the context's resolution, as many side by side as fit, the rows
    // that fit, the header row and row numbers on every page, pages down first, solid grid
    // lines. Each further band of columns starts with the first repeatedColumns shown data
    // columns when they leave room for the next column. A column wider than the page prints
    // narrowed to it, its texts cut at its right edge.
    GridPrintPages LayOutPages(Dc& context, const Rect& rect, int repeatedColumns = 0);
    // Page 1..pages.Count() of pages laid out on this or another context (a preview prints
    // the printer's pages); rows and columns the source no longer has are left out.
    bool PrintPage(const GridPrintPages& pages, int page, Dc& context, const Rect& rect);
    int PageCount(Dc& context, const Rect& rect); // LayOutPages' count: 0 when nothing fits
    bool PrintPage(int page, Dc& context, const Rect& rect); // of LayOutPages

    struct Impl;
    Impl* impl() const { return impl_.get(); } // for the layer's own Qt code

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
