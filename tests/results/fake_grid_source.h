// A row source for the grid window tests: 50 rows of numbers, text, read-only text, check
// boxes and choices, coloured cells, tooltips and a totals row last. Rows can be hidden, a
// cell can ask not to be stored, and every SetCell is counted.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "results/browser_types.h"

namespace fake {

enum Column {
    kNumber = 1, // rows 1..3: 100, 9, 10; then 1000 + (17 row mod 47); the totals row 99999
    kName,       // "delta", "alpha", "charlie", "bravo" by row mod 4; totals "Total"
    kFixed,      // read-only "r<row>"
    kDone,       // check box, value -1: text "0", "" or "x" by row mod 3
    kFruit,      // choice list "Apple", "apricot", "Ap"; value -1
    kColumnCount = kFruit
};

constexpr int kRows = 50;

// Background of row 5's name, text colour of row 6's name.
inline constexpr RGBColour16 kRed{0xFF00, 0, 0, 0, 0};
inline constexpr RGBColour16 kBlue{0, 0, 0xFF00, 0, 0};

inline std::string NumberOf(int row) {
    if (row == kRows) {
        return "99999";
    }
    if (row <= 3) {
        return row == 1 ? "100" : row == 2 ? "9" : "10";
    }
    return std::to_string(1000 + (17 * row) % 47);
}

inline std::string NameOf(int row) {
    static const char* const names[] = {"delta", "alpha", "charlie", "bravo"};
    return row == kRows ? "Total" : names[row % 4];
}

class FakeGridSource : public TGridDataSource {
public:
    int rows = kRows;
    std::vector<bool> hidden = std::vector<bool>(kRows + 1, false); // by source row
    std::map<std::pair<int, int>, std::string> texts;
    std::map<std::pair<int, int>, int> values;
    bool refuseStores = false; // sets the do-not-store flag
    int setCellCount = 0;
    int getCellCount = 0;
    std::vector<std::pair<int, int>> cellCommands; // (source row, column index)

    FakeGridSource() {
        for (int row = 1; row <= kRows; ++row) {
            texts[{row, kNumber}] = NumberOf(row);
            texts[{row, kName}] = NameOf(row);
            texts[{row, kFixed}] = "r" + std::to_string(row);
            texts[{row, kDone}] = row % 3 == 0 ? "x" : row % 3 == 1 ? "0" : "";
            texts[{row, kFruit}] = "";
        }
    }

    std::int32_t RowCount() override { return rows; }
    std::int32_t CellCommand(std::int32_t row, std::int32_t column) override {
        cellCommands.emplace_back(row, column);
        return 1;
    }

    std::int32_t GetRowInfo(std::int32_t row, BrowserRowInfo* info) override {
        if (row >= 1 && row < int(hidden.size()) && hidden[std::size_t(row)]) {
            info->shown = 0;
        }
        return 1;
    }

    void GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override {
        ++getCellCount;
        cell->text = texts[{row, column}];
        const auto value = values.find({row, column});
        cell->value = value != values.end() ? value->second : -1;
        if (column == kNumber) {
            cell->tooltip = "tip " + std::to_string(row);
        }
        if (column == kName && row == 5) {
            cell->SetBackground(kRed);
        }
        if (column == kName && row == 6) {
            cell->SetTextColour(kBlue);
        }
    }

    void SetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override {
        ++setCellCount;
        if (refuseStores) {
            cell->doNotStore = 1;
            return;
        }
        texts[{row, column}] = cell->text;
        values[{row, column}] = cell->value;
    }
};

// The fixture's columns: title, units, justification, read-only, kind, width.
inline std::vector<BrowserColumn> Columns() {
    std::vector<BrowserColumn> columns{
        BrowserColumn("Number", "m", "", 2, 0, kCellEdit, 60),
        BrowserColumn("Name", "", "", 0, 0, kCellEdit, 80),
        BrowserColumn("Fixed", "", "", 0, 1, kCellEdit, 50),
        BrowserColumn("Done", "", "", 1, 0, kCellCheckBox, 40),
        BrowserColumn("Fruit", "", "", 0, 0, kCellChoice, 70),
    };
    BrowserColumn& fruit = columns[kFruit - 1];
    fruit.hasChoices = 1;
    for (const char* item : {"Apple", "apricot", "Ap"}) {
        fruit.choices.InsertAt(fruit.choices.Count() + 1, item);
    }
    return columns;
}

} // namespace fake
