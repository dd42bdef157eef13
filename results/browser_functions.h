// The plain functions that drive grid windows: each takes the grid last and, given no grid,
// does nothing and answers 0 or an empty text, leaving its out-arguments alone. Rows and
// columns are 1-based: displayed ones as the grid shows them, column indexes in the column
// list (hidden columns included).
#pragma once

#include <cstdint>
#include <string>

#include "drawing/text_style.h"
#include "platform/window.h"

class TBrowserWnd;
class TGridDataSource;

// Mac-style justification: 1 centre, -1 right, any other left; the grid's 1, 2 or 0.
std::int32_t ToolboxJustToGridAlign(std::int16_t justification);

// Window life. NewBrowserWnd makes a visible child of parent (owned by the caller, destroyed
// with DeleteBrowserWnd, which leaves the variable for the caller to clear).
TBrowserWnd* NewBrowserWnd(platform::Window* parent, std::int16_t id,
                           const platform::WindowRect& rect, std::int32_t ignored,
                           TGridDataSource* source, std::int32_t withCaption);
void DeleteBrowserWnd(TBrowserWnd** grid);
void ShowBrowser(TBrowserWnd* grid);
void HideBrowser(TBrowserWnd* grid);
std::int32_t BrowserInvalidate(TBrowserWnd* grid);
void BrowserSetCaption(std::string caption, TBrowserWnd* grid);
std::string& BrowserGetCaption(std::string* text, TBrowserWnd* grid);

// Columns.
void BrowserAddColumn(const std::string& title, const std::string& units,
                      std::int16_t justification, std::int16_t width, std::int32_t editable,
                      TBrowserWnd* grid, std::int32_t cellKind);
void BrowserSetColumnTitles(const std::string& title, const std::string& units,
                            std::int32_t columnIndex, TBrowserWnd* grid);
void BrowserRemoveColumn(std::int32_t columnIndex, TBrowserWnd* grid);
void BrowserRemoveColumns(std::int32_t first, std::int32_t last, TBrowserWnd* grid);
void BrowserRemoveAllColumns(TBrowserWnd* grid);
void BrowserHideColumn(std::int32_t columnIndex, TBrowserWnd* grid);
void BrowserShowColumn(std::int32_t columnIndex, TBrowserWnd* grid);
// Widths of 9 or less are ignored; a hidden column keeps the width in its record only.
void BrowserSetColumnWidth(std::int32_t columnIndex, std::int16_t width, TBrowserWnd* grid);
// Fits the column to its title and widest cell now and again whenever its rows change, until a
// width is set by hand or restored.
void BrowserFitColumnToContents(std::int32_t columnIndex, TBrowserWnd* grid);
void BrowserFitColumnToText(std::int32_t columnIndex, const std::string& text, TBrowserWnd* grid);
std::int16_t BrowserTextWidth(const std::string& text, TBrowserWnd* grid);
// Displayed column; 0 the row-header column.
std::int16_t BrowserColumnWidth(std::int32_t column, TBrowserWnd* grid);
std::int32_t BrowserGetColumnWidth(std::int32_t column, TBrowserWnd* grid);
std::int32_t BrowserColumnCount(TBrowserWnd* grid);
std::int32_t BrowserVisibleColumnCount(TBrowserWnd* grid);

// Rows and cells.
std::int32_t BrowserUpdateRows(std::int32_t unused, TBrowserWnd* grid);
std::int32_t BrowserSourceRowCount(TBrowserWnd* grid);
std::int32_t BrowserVisibleRowCount(TBrowserWnd* grid);
std::string& BrowserCellText(std::string* text, std::int32_t row, std::int32_t column,
                             TBrowserWnd* grid);
std::string& BrowserGridCellText(std::string* text, std::int32_t row, std::int32_t column,
                                 TBrowserWnd* grid);

// Selection: one block of displayed cells. A block beyond the displayed rows or columns
// changes nothing.
void BrowserSelectCells(std::int32_t firstColumn, std::int32_t lastColumn, std::int32_t firstRow,
                        std::int32_t lastRow, TBrowserWnd* grid);
// The column selected over the selection's rows (the last displayed row without one).
void BrowserSelectColumn(std::int32_t column, TBrowserWnd* grid);
// left = first column, top = first row, right = last column, bottom = last row; all 0 and
// the answer 0 without a selection.
std::int32_t BrowserSelectionRect(platform::WindowRect* rect, TBrowserWnd* grid);
// Without a selection: the last displayed row across every displayed column, answer 0.
std::int32_t BrowserGetSelection(std::int32_t* firstColumn, std::int32_t* lastColumn,
                                 std::int32_t* firstRow, std::int32_t* lastRow, TBrowserWnd* grid);

// Redraw requests of a cell, a whole row or a whole column (invalidation only).
void BrowserRedrawCell(std::int32_t row, std::int32_t column, TBrowserWnd* grid);
void BrowserRedrawRow(std::int32_t row, TBrowserWnd* grid);
void BrowserRedrawColumn(std::int32_t column, TBrowserWnd* grid);

// Copying and pasting start at the header row and column when the flags are set.
// The logical-font part of out becomes the grid's standard font.
void BrowserGetFont(TTextStyle* out, TBrowserWnd* grid);
void BrowserSetCopyHeaders(std::int32_t withHeaderRows, std::int32_t withHeaderColumns,
                           TBrowserWnd* grid);
