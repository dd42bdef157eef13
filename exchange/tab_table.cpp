// Tab-separated table files.
#include "exchange/tab_table.h"

#include "foundation/file.h"
#include "results/browser_types.h"

namespace {

std::string CellForFile(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

int WriteString(TFile& file, const std::string& text) {
    std::uint32_t count = static_cast<std::uint32_t>(text.size());
    return file.WriteBytes(&count, text.data());
}

} // namespace

void AppendLineEnd(std::string* text) {
    text->append("\r\n");
}

int CheckTabFileError(int error, TFile& file) {
    if (error == 0) {
        return 0;
    }
    file.ShowFileError(error);
    file.Close(0);
    return 1;
}

int WriteTabTable(TFile& file, bool ask, int fileTypeRow, const std::string& caption,
                  const std::string& header, std::int16_t rows, std::int16_t columns,
                  TGridDataSource& source) {
    if ((ask || file.GetFullPath().empty()) && file.ChooseSaveFile(caption, fileTypeRow) == 0) {
        return 0;
    }
    if (file.Open(1, 0, 0, 0, 1) != 0) {
        return 0;
    }
    if (!header.empty()) {
        std::string line = header.substr(0, kMaxTabHeader);
        AppendLineEnd(&line);
        if (CheckTabFileError(WriteString(file, line), file) != 0) {
            return 0;
        }
    }
    for (std::int16_t r = 1; r <= rows; ++r) {
        for (std::int16_t c = 1; c <= columns; ++c) {
            BrowserCell cell;
            source.GetCell(r, c, &cell);
            std::string text = CellForFile(cell.text);
            if (c < columns) {
                text.push_back('\t');
            } else {
                AppendLineEnd(&text);
            }
            if (CheckTabFileError(WriteString(file, text), file) != 0) {
                return 0;
            }
        }
    }
    return file.Close(1) == 0 ? 1 : 0;
}

int ReadTabTable(TFile& file, bool ask, const int fileTypeRows[4], int typeCount,
                 const std::string& caption, TGridDataSource& source, std::int16_t tag) {
    if (ask) {
        const auto row = [&](int k) { return k < typeCount ? fileTypeRows[k] : 0; };
        if (file.ChooseOpenFile(caption, row(0), row(1), row(2), row(3)) == 0) {
            return 0;
        }
    }
    if (file.Open(0, 1, 0, 0, 0) != 0) {
        return 0;
    }
    std::int32_t row = 0;
    std::int16_t column = 0;
    std::string cell;
    const auto deliver = [&](bool lineEnd) {
        ++column;
        if (column == 1) {
            source.RowHook(&row, tag);
        }
        source.SetCellText(static_cast<std::int16_t>(row), column, cell, tag);
        cell.clear();
        if (lineEnd) {
            column = 0;
        }
    };
    while (file.GetPosition() < file.GetLength()) {
        std::uint8_t byte = 0;
        if (CheckTabFileError(file.ReadByte(&byte), file) != 0) {
            return 0;
        }
        bool lineEnd = false;
        if (byte == '\r' && file.GetPosition() < file.GetLength()) {
            std::uint8_t next = 0;
            if (CheckTabFileError(file.ReadByte(&next), file) != 0) {
                return 0;
            }
            if (next == '\n') {
                lineEnd = true;
            } else {
                file.SetPosition(3, -1);
            }
        }
        if (lineEnd || byte == '\t') {
            deliver(lineEnd);
            continue;
        }
        cell.push_back(static_cast<char>(byte));
    }
    if (!cell.empty()) {
        deliver(true);
    }
    file.Close(0);
    return 1;
}
