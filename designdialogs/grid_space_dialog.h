// The Grid Space dialog (template 5006): the stations (sections), buttocks, waterlines and
// diagonals of the design grid edited one kind at a time on working copies, which OK writes
// back to the design.
#pragma once

#include <cstdint>
#include <string>

#include "design/design_grid.h" // NamedItemArray
#include "designdialogs/dialog_parts.h"
#include "document/document_services.h"
#include "framework/utilities.h" // TSortKey, TSortSwap
#include "results/browser_types.h"

namespace grid_kind {
inline constexpr int sections = 1;
inline constexpr int buttocks = 2;
inline constexpr int waterlines = 3;
inline constexpr int diagonals = 4;
} // namespace grid_kind

// The working lists; they hold data only while the dialog runs.
struct TGridSpaceLists {
    NamedItemArray stations;
    NamedItemArray buttocks;
    NamedItemArray waterlines;
    NamedItemArray diagonals;
    NamedItemArray angles; // parallel to the diagonals, names empty
    TDynArray<std::int32_t> split; // per station: the body-plan split flag
    std::int16_t kind = grid_kind::sections;
};
TGridSpaceLists& GridSpaceLists();
void ClearGridSpaceLists();

// The list of a kind (1..4) and its limit (350, 100, 100, 50).
NamedItemArray& GridKindList(int kind);
int GridKindLimit(int kind);
// A line's position as the grid shows it and back: stations from the zero point's x, buttocks
// as they are, waterlines and diagonals as heights above the zero point (design z grows
// downward).
double ShownGridPosition(int kind, double stored);
double StoredGridPosition(int kind, double shown);
// Station count - i + 1: sections sort from the last station, so that an ascending sort
// leaves them in descending position down the rows.
int ReversedStationRow(int i);

// Sorting of the current kind's lines: the key of index i is the position of line i (sections:
// of station ReversedStationRow(i)); the swap exchanges lines with their split flags or angles.
class TGridLineKey final : public TSortKey {
public:
    double KeyOf(std::int16_t i) override;
};
class TGridLineSwap final : public TSortSwap {
public:
    void SwapItems(std::int16_t i, std::int16_t j) override;
};
double GridLineKey(int i);
void GridLineSwap(int i, int j);

// The grid's rows: the current kind's lines.
class TGridSpaceSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    // A position that is no length or lies beyond 1e6 m, or a diagonal's angle that is no
    // number or lies outside -180..180 (a blank is 45), is refused with a message naming the
    // column (and its range); the line keeps its value.
    void SetCellText(std::int16_t row, std::int16_t column, const std::string& text,
                     std::int32_t reserved) override;
    std::int32_t RowCount() override;
    // The data cell of the last click, told before the grid's click notification.
    void CellClicked(std::int32_t row, std::int32_t column) override;
    // That cell, then forgotten; false when there was none.
    bool TakeClickedCell(int* row, int* column);

private:
    int clickedRow = 0;
    int clickedColumn = 0;
};
TGridSpaceSource& GridSpaceSource();

// The split column's mark of a station that carries the split flag.
inline constexpr const char* kSplitMark = "\xE2\x80\xA2";

class TGridSpaceDialog final : public TGridDialog {
public:
    // Flags of the kinds sections, waterlines, diagonals and buttocks: non-zero enables it.
    TGridSpaceDialog(int sections, int waterlines, int diagonals, int buttocks,
                     platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;
    void OnOK() override;

    void SetGridColumns(const std::string& positionTitle);
    void ShowGridKind();
    void RemoveGridColumns();
    void UpdateGridButtons();
    void AddGridLines(int n);
    void DeleteGridLines(int n);
    void SortGridLines(bool ascending, int first, int last);

private:
    void ChooseKind(int kind);
    void Add();
    void Delete();
    void Sort();
    void Space();
    void SplitClicked();
    // The current radio button's caption without its mnemonic mark.
    std::string KindName();
    // How many lines to add or delete (AskGridLineCount); 0 after Cancel.
    std::int32_t AskCount(int action, std::int32_t proposed);

    int enabled[5] = {0, 1, 1, 1, 1}; // by kind
};

// Runs the dialog; 1 on OK. The working lists are emptied afterwards.
int RunGridSpaceDialog(int sections, int waterlines, int diagonals, int buttocks);

// The document's surface dialog, answered with the Grid Space dialog.
TDocumentDesignDialogServices& DesignDialogDocumentServices();
