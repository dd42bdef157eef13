// The data side of the marker table (one row per marker) and the control-point table (one row
// per control point of every surface): row counts, cell texts, edited cells, inserting marker
// rows and the column titles. Lengths in the current unit relative to the zero point, heights
// upward. Rows and columns are 1-based; row numbers are 32-bit.
#pragma once

#include <string>

inline constexpr int kControlPointColumnList = 5020;
inline constexpr int kMarkerColumnList = 5021;
inline constexpr int kSurfaceColumnList = 5027;

int MarkerRowCount();
// Columns: 1 station, 2 x, 3 y, 4 height; others leave the text.
void MarkerCellText(int row, int column, std::string* text);
// Station outside 1..350 becomes 1; positions through ParsePositionText, a text it cannot
// read changing nothing.
void SetMarkerCell(int row, int column, const std::string& text);
// A marker at (0, 0, 0), station 1, after the last; the new count.
void AppendMarkerRow(int* count);
// A new marker at the zero point, station 1, after marker `after` (InsertMarker's clamping).
void InsertZeroPointMarker(int after);
// A marker at the zero point after the last selected row (the last marker when that row is
// outside the list); *row the new marker's row; the table re-reads its rows; level-1 change.
void InsertMarkerRow(int* row);
void SetMarkerTableTitles();

int ControlPointRowCount();
// Column type 0: within a surface j outer, i inner; type 1: i outer, j inner.
bool ControlPointAt(int tableRow, int* surface, int* i, int* j);
bool ControlPointTableRow(int surface, int i, int j, int* tableRow);
// Columns: 1 surface name, 2 and 3 the indices (by column type), 4 x, 5 y, 6 height,
// 7 weight; empty for a surface locked for good.
void ControlPointCellText(int tableRow, int column, std::string* text);
// Records an undo step, then hands the value to the design views' edit: its result, or 0.
int SetControlPointCell(int tableRow, int column, const std::string& text);
void SetControlPointTableTitles();
void SetSurfaceTableThicknessUnit();
