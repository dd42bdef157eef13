// The tab-table reader over any bytes into a recording row source, then the table written
// back and read again. Properties: no cell longer than the file, and the written table reads
// back into the same cells (a lone CR or LF as a blank).
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "exchange/tab_table.h"
#include "foundation/file.h"
#include "fuzz/fuzz_support.h"
#include "results/browser_types.h"

namespace {

class RecordingSource : public TGridDataSource {
public:
    explicit RecordingSource(std::size_t fileSize) : fileSize(fileSize) {}
    std::size_t fileSize;
    std::map<std::pair<int, int>, std::string> cells;
    std::int32_t rows = 0;
    int columns = 0;

    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t) override {
        const auto it = cells.find({row, column});
        *text = it == cells.end() ? std::string() : it->second;
    }
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t) override {
        fuzz::Check(text.size() <= fileSize, "a cell holds bytes of the file only");
        cells[{row, column}] = text;
        columns = column > columns ? column : columns;
    }
    void RowHook(std::int32_t* row, std::int16_t) override { *row = ++rows; }
    std::int32_t RowCount() override { return rows; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in = fuzz::ScratchFolder() + "/in.txt";
    const std::string out = fuzz::ScratchFolder() + "/out.txt";
    if (!fuzz::WriteScratchFile(in, std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    const int types[4] = {1, 0, 0, 0};
    RecordingSource first(size);
    TFile inFile(in);
    fuzz::Check(ReadTabTable(inFile, false, types, 1, "", first, 0) == 1, "the file is read");
    if (first.rows > 32767 || first.columns > 32767) {
        return 0;
    }
    // Rows with fewer cells than the widest come back with empty cells, and a CR or LF
    // alone in a cell as a blank: compare with those.
    std::map<std::pair<int, int>, std::string> expected;
    for (int r = 1; r <= first.rows; ++r) {
        for (int c = 1; c <= first.columns; ++c) {
            std::string text = first.cells[{r, c}];
            for (char& ch : text) {
                ch = ch == '\r' || ch == '\n' ? ' ' : ch;
            }
            expected[{r, c}] = text;
        }
    }
    TFile outFile(out);
    fuzz::Check(WriteTabTable(outFile, false, 1, "", "", static_cast<std::int16_t>(first.rows),
                              static_cast<std::int16_t>(first.columns), first) == 1,
                "the table is written");
    RecordingSource second(size);
    TFile backFile(out);
    fuzz::Check(ReadTabTable(backFile, false, types, 1, "", second, 0) == 1, "read back");
    if (first.columns > 0) {
        fuzz::Check(second.cells == expected, "the written table reads back the same");
    }
    return 0;
}
