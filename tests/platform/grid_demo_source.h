// A demo grid source for the grid window tests: 60 rows of numbers, text, read-only,
// check-box, choice, coloured, bold and italic cells, tooltips, a multi-line cell, a push
// button and a disabled cell. Values live in a map, so stores show; a cell can refuse.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid.h"

namespace demo {

// Data columns start at 1 because column 0 holds the row numbers. kColumnCount is both the number
// of columns and the last valid index, so it must keep naming the last enumerator when a column is
// added.
enum Column {
    kNumber = 1, // "Heave\nm": row * 10
    kText,       // "Name": "r<row>", tooltip "name of row <row>"
    kFixed,      // read-only
    kCheck,      // check box
    kChoice,     // Alpha, Beta, Gamma
    kColour,     // row 1 red background, row 2 blue text
    kStyled,     // row 1 bold, row 2 italic, row 3 plain
    kNote,       // multi-line
    kButton,     // push button "Go"
    kDisabled,   // not enabled
    kColumnCount = kDisabled
};

// The data is public, so a test can change rows, widths, titles or values directly and then check
// how the grid follows. The grid itself writes through StoreCell.
class DemoSource : public platform::GridSource {
public:
    int rows = 60;
    // One entry more than there are columns, so a column number indexes it directly; entry 0
    // belongs to the row numbers.
    std::vector<int> widths = std::vector<int>(kColumnCount + 1, 70);
    std::map<int, std::string> headers{
        {kNumber, "Heave\nm"}, {kText, "Name"},     {kFixed, "Fixed"},   {kCheck, "On"},
        {kChoice, "Kind"},     {kColour, "Colour"}, {kStyled, "Styled"}, {kNote, "Note"},
        {kButton, "Act"},      {kDisabled, "Off"}};
    std::vector<std::string> choices{"Alpha", "Beta", "Gamma"};
    std::map<std::pair<int, int>, std::string> values;
    std::set<std::pair<int, int>> refusing;
    struct Store {
        int row;
        int column;
        platform::GridCellStyle style;
    };
    // Logs each store the grid attempts, refused ones included, while paints gets one entry for
    // each BeforePaint call.
    std::vector<Store> stores;
    std::vector<platform::GridOutput> paints;

    int RowCount() override { return rows; }
    int ColumnCount() override { return kColumnCount; }
    int ColumnWidth(int column) override { return widths[std::size_t(column)]; }
    std::vector<std::string> CellChoices(int, int column) override {
        return column == kChoice ? choices : std::vector<std::string>{};
    }
    void BeforePaint(platform::GridOutput output) override { paints.push_back(output); }

    // A stored value wins over the column's default: row 5 of kNumber gives "50" until "7" is
    // stored there. The lookup uses find and adds nothing to the map, so tests can compare the map
    // before and after a call.
    std::string Value(int row, int column) const {
        const auto found = values.find({row, column});
        if (found != values.end()) {
            return found->second;
        }
        switch (column) {
        case kNumber:
            return std::to_string(row * 10);
        case kText:
            return "r" + std::to_string(row);
        case kFixed:
            return "fixed";
        case kCheck:
            return "0";
        case kChoice:
            return "Alpha";
        case kButton:
            return "Go";
        default:
            return "x";
        }
    }

    platform::GridCellStyle CellStyle(int row, int column) override {
        platform::GridCellStyle style;
        // Headers are dealt with before the data columns. The row 0 test comes first, so the
        // corner cell is treated as a column title, with no text and alignment 1.
        if (row == 0) {
            style.value = column == 0 ? "" : headers[column];
            style.alignment = 1;
            return style;
        }
        if (column == 0) {
            style.value = std::to_string(row);
            style.alignment = 1;
            return style;
        }
        style.value = Value(row, column);
        switch (column) {
        case kNumber:
            style.alignment = 2;
            break;
        case kText:
            style.tooltip = "name of row " + std::to_string(row);
            break;
        case kFixed:
            style.readOnly = true;
            style.control = platform::kGridStatic;
            break;
        case kCheck:
            style.control = platform::kGridCheckBox;
            break;
        case kChoice:
            style.control = platform::kGridChoice;
            break;
        case kColour:
            if (row == 1) {
                // The second flag chooses the source of the colour: false uses the three
                // components given, here 255, 0, 0, and true uses the palette index in the last
                // field, as in row 3.
                style.background = {true, false, 255, 0, 0, 0};
            } else if (row == 2) {
                style.text = {true, false, 0, 0, 255, 0};
            } else if (row == 3) {
                style.background = {true, true, 0, 0, 0, 1}; // palette entry 1
            }
            break;
        case kStyled:
            style.weight = row == 1 ? 700 : 400;
            style.italic = row == 2;
            // Replaces whatever Value returned, so the cells of this column always have the same
            // text and differ in weight and slant alone. That makes their ink comparable.
            style.value = "WWWWWW";
            break;
        case kNote:
            style.control = platform::kGridMultiLine;
            break;
        case kButton:
            style.control = platform::kGridPushButton;
            break;
        case kDisabled:
            style.enabled = false;
            break;
        default:
            break;
        }
        return style;
    }

    bool StoreCell(int row, int column, const platform::GridCellStyle& style) override {
        // Recorded before the refusal is checked, so a refused store counts as an attempt but
        // leaves values unchanged.
        stores.push_back({row, column, style});
        if (refusing.count({row, column}) != 0) {
            return false;
        }
        values[{row, column}] = style.value;
        return true;
    }
};

} // namespace demo
