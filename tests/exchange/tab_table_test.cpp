// Tab-separated table files: the bytes written, and reading cell by cell into a row source.
#include "exchange/tab_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/file.h"
#include "platform/answers.h"
#include "results/browser_types.h"
#include "tests/support/dialog_answers.h"

namespace {

// Cells by (row, column) as given; RowHook gives the next row number and counts its calls.
class RecordingSource : public TGridDataSource {
public:
    // An empty text still makes an entry, so a cell delivered empty differs from one never
    // delivered.
    std::map<std::pair<int, int>, std::string> cells;
    // One entry per RowHook call, so its size is the number of rows the reader started.
    std::vector<std::int16_t> hookTags;
    // The last row number handed out. It stays 0 in a source filled by hand, and the writer still
    // gives the rows it is asked for through its argument.
    std::int32_t rows = 0;

    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t) override {
        // Looks up with find because operator[] would insert the missing cell and upset later
        // comparisons of the whole map.
        const auto it = cells.find({row, column});
        *text = it == cells.end() ? std::string() : it->second;
    }
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t) override {
        cells[{row, column}] = text;
    }
    void RowHook(std::int32_t* row, std::int16_t tag) override {
        hookTags.push_back(tag);
        *row = ++rows;
    }
    std::int32_t RowCount() override { return rows; }
};

// TempDir ends with a separator, so the name can follow directly.
std::string Path(const std::string& name) {
    return testing::TempDir() + name;
}

std::string Bytes(const std::string& path) {
    // Binary, so that CR LF reaches the comparison untranslated on Windows. A file that cannot be
    // opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string WriteTable(RecordingSource& source, const std::string& header, int rows,
                       int columns) {
    TFile file(Path("table.txt"));
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. The
    // file has a path, so no dialog needs an answer.
    EXPECT_EQ(WriteTabTable(file, false, 1, "Save", header, static_cast<std::int16_t>(rows),
                            static_cast<std::int16_t>(columns), source),
              1);
    // Read while the TFile still exists, so the writer must have put everything on disk by the
    // time it returns.
    return Bytes(Path("table.txt"));
}

RecordingSource ReadTable(const std::string& bytes, int expected = 1) {
    // The unnamed stream is closed at the end of this statement, before the reader opens the file.
    std::ofstream(Path("in.txt"), std::ios::binary) << bytes;
    RecordingSource source;
    TFile file(Path("in.txt"));
    const int types[4] = {1, 0, 0, 0};
    EXPECT_EQ(ReadTabTable(file, false, types, 1, "Open", source, 7), expected);
    return source;
}

RecordingSource TwoByThree() {
    RecordingSource s;
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 3; ++c) {
            // Letters run on across the rows: row 2, column 1 is 'a' + 3, a d.
            s.cells[{r, c}] = std::string(1, static_cast<char>('a' + 3 * (r - 1) + c - 1));
        }
    }
    return s;
}

TEST(TabTableWrite, GivesTheHeaderThenOneLinePerRow) {
    RecordingSource s = TwoByThree();
    EXPECT_EQ(WriteTable(s, "Title", 2, 3), "Title\r\na\tb\tc\r\nd\te\tf\r\n");
    // An empty header gives no line at all, not a blank one. The same file is written again, so
    // the longer earlier contents must be gone.
    EXPECT_EQ(WriteTable(s, "", 2, 3), "a\tb\tc\r\nd\te\tf\r\n");
    // Zero rows leave the header alone, which is cut to kMaxTabHeader before its line end.
    const std::string bytes = WriteTable(s, std::string(2000, 'h'), 0, 3);
    EXPECT_EQ(bytes, std::string(kMaxTabHeader, 'h') + "\r\n");
}

TEST(TabTableWrite, TabsAndLineEndsInACellBecomeBlanksAndReadBackInPlace) {
    RecordingSource s;
    s.cells[{1, 1}] = "x\ty";
    // Each character is replaced by itself, so CR LF becomes two blanks. Had the tab in the first
    // cell been kept, z would read back in column 4 instead of 3.
    s.cells[{1, 2}] = "p\r\nq";
    s.cells[{1, 3}] = "z";
    const std::string bytes = WriteTable(s, "", 1, 3);
    EXPECT_EQ(bytes, "x y\tp  q\tz\r\n");
    RecordingSource back = ReadTable(bytes);
    EXPECT_EQ(back.cells, (std::map<std::pair<int, int>, std::string>{
                              {{1, 1}, "x y"}, {{1, 2}, "p  q"}, {{1, 3}, "z"}}));
}

TEST(TabTableDialogs, TheChosenFileIsWrittenAndReadAndCancelDoesNothing) {
    RecordingSource s = TwoByThree();
    TFile file; // no path yet: the save dialog runs
    // An empty path stands for Cancel. The file still has no path after it, so the second call
    // asks again.
    QueueFileAnswer("save", "");
    EXPECT_EQ(WriteTabTable(file, false, 1, "Save", "", 2, 3, s), 0);
    QueueFileAnswer("save", Path("chosen.txt"));
    ASSERT_EQ(WriteTabTable(file, false, 1, "Save", "", 2, 3, s), 1);
    EXPECT_EQ(Bytes(Path("chosen.txt")), "a\tb\tc\r\nd\te\tf\r\n");

    const int types[4] = {1, 0, 0, 0};
    RecordingSource back;
    TFile in;
    QueueFileAnswer("open", "");
    EXPECT_EQ(ReadTabTable(in, true, types, 1, "Open", back, 0), 0);
    QueueFileAnswer("open", Path("chosen.txt"));
    ASSERT_EQ(ReadTabTable(in, true, types, 1, "Open", back, 0), 1);
    // The cancelled read used the same target, so a stray cell from it would show here.
    EXPECT_EQ(back.cells, s.cells);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST(TabTableRead, DeliversCellsRowByRow) {
    struct Case {
        const char* name;
        std::string bytes;
        std::map<std::pair<int, int>, std::string> cells;
        int hooks;
    };
    // Only CR LF together ends a row; either character alone belongs to the cell. A final CR LF
    // opens no further row, and a last line without one still counts, so both two-row cases expect
    // two hook calls.
    const std::vector<Case> cases = {
        {"one line", "a\tb\r\n", {{{1, 1}, "a"}, {{1, 2}, "b"}}, 1},
        {"two lines", "a\tb\r\nc\r\n", {{{1, 1}, "a"}, {{1, 2}, "b"}, {{2, 1}, "c"}}, 2},
        {"no last line end", "a\r\nb\tc", {{{1, 1}, "a"}, {{2, 1}, "b"}, {{2, 2}, "c"}}, 2},
        {"CR alone stays", "a\rb\tc\r\n", {{{1, 1}, "a\rb"}, {{1, 2}, "c"}}, 1},
        {"empty cells", "\t\r\n", {{{1, 1}, ""}, {{1, 2}, ""}}, 1},
        {"LF alone stays", "a\nb\r\n", {{{1, 1}, "a\nb"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSource s = ReadTable(c.bytes);
        EXPECT_EQ(s.cells, c.cells);
        EXPECT_EQ(static_cast<int>(s.hookTags.size()), c.hooks);
        for (std::int16_t tag : s.hookTags) {
            EXPECT_EQ(tag, 7);
        }
    }
}

TEST(TabTableRead, LongCellsAreReadWholeAndTheNextColumnKeepsItsPlace) {
    // 255 is the most an 8-bit length can hold and 70000 is more than a 16-bit one can, so a cell
    // cut or split at either size would fail. The last cell also ends with the file instead of a
    // line end.
    RecordingSource s = ReadTable(std::string(300, 'x') + "\tnext\r\n" +
                                  std::string(255, 'y') + "\r\n" + std::string(70000, 'z'));
    EXPECT_EQ(s.cells, (std::map<std::pair<int, int>, std::string>{
                           {{1, 1}, std::string(300, 'x')},
                           {{1, 2}, "next"},
                           {{2, 1}, std::string(255, 'y')},
                           {{3, 1}, std::string(70000, 'z')}}));
}

TEST(TabTableRead, AFileThatCannotBeOpenedGivesZero) {
    RecordingSource s;
    // The path is set but its folder does not exist, so opening fails without a dialog.
    TFile file(Path("no such folder/none.txt"));
    const int types[4] = {1, 0, 0, 0};
    EXPECT_EQ(ReadTabTable(file, false, types, 1, "Open", s, 0), 0);
    EXPECT_TRUE(s.cells.empty());
}

} // namespace
