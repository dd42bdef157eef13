// Tables as text files of tab-separated cells, one line per row, each line ended by CR LF,
// after an optional header line (at most 1022 characters). Bytes are written and read as
// they stand. A tab, CR or LF inside a cell is written as a blank, so that the written table
// reads back into the same cells. A cell read ends at a tab, at CR LF or at the end of the
// file, however long it is.
#pragma once

#include <cstdint>
#include <string>

class TFile;
class TGridDataSource;

inline constexpr int kMaxTabHeader = 1022;

// With ask set, or a file without a path, the save dialog runs first (Cancel: 0). The cells
// of rows 1..rows and columns 1..columns; 1 when the file was written and closed, 0 otherwise
// (a write error is reported and the file closed).
int WriteTabTable(TFile& file, bool ask, int fileTypeRow, const std::string& caption,
                  const std::string& header, std::int16_t rows, std::int16_t columns,
                  TGridDataSource& source);

// With ask set, the open dialog with the first `typeCount` (1..4) of the rows runs first
// (Cancel: 0). Each line's first cell calls the source's RowHook(&row, tag) for the row the
// line goes into (row 0 to begin with); each cell is given to SetCellText(row, column, text,
// tag), columns from 1. 1 when the whole file was read; opening errors are not reported.
int ReadTabTable(TFile& file, bool ask, const int fileTypeRows[4], int typeCount,
                 const std::string& caption, TGridDataSource& source, std::int16_t tag);

// A code other than 0: reported, the file closed without setting its end, result 1.
int CheckTabFileError(int error, TFile& file);
void AppendLineEnd(std::string* text);
