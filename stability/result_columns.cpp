// The stability grid windows' column set-ups, one frame told once.
#include "stability/result_columns.h"

#include <array>
#include <cstdint>

#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h" // NumToStr
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/grid_scopes.h"
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/strength_limits.h"
#include "stability/strength_results.h"
#include "tanks/load_conditions.h" // ConfirmInvalidateResults
#include "tanks/result_tables.h"
#include "tanks/stability_tables.h"
#include "tanks/stage_tables.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_table.h"

namespace {

// Sets up the columns of the stability grid windows and handles row insertion and deletion in the
// tank table. Most set-ups go through SetUpColumns, which reads the current widths back from the
// grid, empties it, adds the columns afresh, lets a title step run and re-reads the rows. The
// hydrostatics table follows the same order in its own routine, because its columns change with
// the layout and its widths belong to quantities, not positions. The widths live in one static
// record with a row per table, so a user's change is remembered only when the next set-up of that
// table reads it from the grid.
constexpr std::int16_t kRight = -1;
constexpr std::int16_t kLeft = 0;
constexpr std::int16_t kCentre = 1;
constexpr std::int16_t kDefaultWidth = 60;
constexpr std::int16_t kKNFirstWidth = 120;

constexpr int kLimitKGTitles = 5156;
constexpr int kTankTitles = 5114;
constexpr int kStrengthTitles = 5142;
constexpr int kStrengthLimitTitles = 5144;
constexpr int kCriteriaTitles = 5135;

constexpr int kLimitKGColumns = 4;
constexpr int kCalibrationColumns = 10;
constexpr int kDownFloodingColumns = 4;
constexpr int kMarginLineColumns = 3;
constexpr int kCriteriaColumns = 6;
constexpr int kTankBoundaryColumn = 7;

// The vertical hydrostatics table's heading and value columns are fitted to these, a stage
// title longer than kShortTitle to itself.
constexpr const char* kHeadingTemplate = "Moment to Trim 1 in Long Ton.ft";
constexpr const char* kValueTemplate = "000000.000000";
constexpr std::size_t kShortTitle = 5;

// Saved widths by column (the hydrostatics table's by quantity id), index 0 unused.
using TWidths = std::array<std::int16_t, kHydroQuantities + 1>;

// Row numbers into the saved widths, with kTables as their count. The KN table has no row, since
// its widths are fixed.
enum TTable {
    kLimitKGTable,
    kCalibrationTable,
    kTankTable,
    kDownFloodingTable,
    kMarginLineTable,
    kStrengthTable,
    kStrengthLimitTable,
    kCriteriaTable,
    kHydrostaticsTable,
    kTables
};

// The constructor gives each entry the default width, so a set-up that finds no columns in its
// grid yet still has a usable width for each one it adds.
struct TColumnsState {
    TColumnsState() {
        for (TWidths& w : widths) {
            w.fill(kDefaultWidth);
        }
    }
    std::array<TWidths, kTables> widths;
};

TColumnsState& ResultColumnsModule() {
    static TColumnsState state;
    return state;
}

TWidths& Widths(TTable table) {
    return ResultColumnsModule().widths[table];
}

// Passes a missing grid on as null instead of taking the address of its member, as a table's
// window may not exist when its set-up runs.
platform::GridWindow* LockTarget(TBrowserWnd* grid) {
    return grid != nullptr ? &grid->Grid() : nullptr;
}

struct TColumn {
    std::string title;
    std::int16_t justification = kRight;
    std::int32_t flag = 0;
};

// The common frame: widths saved by column (when `widths`), every column removed, `count`
// columns added with their saved widths (or `fixedWidth` of column c), then `titles` writes
// titles and units and the rows are read again.
template <class Column, class FixedWidth, class Titles>
void SetUpColumns(TBrowserWnd* grid, TWidths* widths, int count, Column column,
                  FixedWidth fixedWidth, Titles titles) {
    // Held until the function returns, so it spans the removal, the adding, the titles and the row
    // update.
    GridLockUpdate lock(LockTarget(grid), 1);
    if (widths != nullptr) {
        const int shown = BrowserColumnCount(grid);
        // This has to come before the columns are removed, since their widths go with them. The
        // second bound keeps c inside the array, whose last index is kHydroQuantities.
        for (int c = 1; c <= shown && c <= kHydroQuantities; ++c) {
            (*widths)[c] = BrowserColumnWidth(c, grid);
        }
    }
    BrowserRemoveAllColumns(grid);
    for (int c = 1; c <= count; ++c) {
        const TColumn spec = column(c);
        // The fixed width is asked for only when the table saves no widths or c lies beyond the
        // saved array.
        const std::int16_t width =
            widths != nullptr && c <= kHydroQuantities ? (*widths)[c] : fixedWidth(c);
        BrowserAddColumn(spec.title, "", spec.justification, width, spec.flag, grid, 0);
    }
    titles(grid);
    BrowserUpdateRows(0, grid);
}

// Fills the fixed-width place for tables that save their widths; it would be called only for a
// column beyond kHydroQuantities.
std::int16_t NoFixedWidth(int /*c*/) {
    return kDefaultWidth;
}

// Columns right-justified with one flag, titled by a list's items from `first` (or untitled).
auto ListColumns(int list, int first, std::int32_t flag) {
    return [list, first, flag](int c) {
        // List 0 stands for no list and gives an empty title. With first 1, column 3 takes item 3.
        return TColumn{list != 0 ? GetIndString(list, first + c - 1) : std::string(), kRight, flag};
    };
}

// Adapts a title routine without arguments to the grid argument that SetUpColumns passes. The
// strength title routines take the grid themselves and are handed over directly.
template <class Retitle> auto By(Retitle retitle) {
    return [retitle](TBrowserWnd* /*grid*/) { retitle(); };
}

TBrowserWnd* Slot(int window) {
    return StabilityGridSlot(window);
}

// The stage's draft in the display length unit, as the vertical table's stage columns are
// titled until the title routine names them.
std::string StageDraftTitle(int stage) {
    // The datum offset is added before the conversion, so both lengths change unit together.
    const double draft =
        StageArrayOf(1).At(stage).T[stage_value::draftMidships] + HeightDatumOffset();
    return NumToStr(LengthToUnit(draft, GetLengthUnit()), 3, false);
}

} // namespace

void RebuildResultTable() {
    TBrowserWnd* grid = Slot(stability_window::hydrostatics);
    StageTableLayout& layout = StageLayout(stage_table::hydrostatics);
    TWidths& widths = Widths(kHydrostaticsTable);
    GridLockUpdate lock(LockTarget(grid), 1);
    // The grid's columns still follow the column map of the last rebuild.
    if (grid != nullptr && layout.transposed == 0 && layout.wasTransposed == 0) {
        const int m = BrowserColumnCount(grid);
        // The map is read before it is rebuilt. If it holds quantity 5 in third place, the width
        // of grid column 3 goes to widths[5] and follows that quantity when other columns are
        // shown or hidden.
        for (int c = 1; c <= m && c <= layout.columnMap.length; ++c) {
            const int id = ColumnKindAt(stage_table::hydrostatics, c);
            if (id >= 1) {
                widths[id] = BrowserColumnWidth(c, grid);
            }
        }
    }
    // Set only after the widths are read. Set earlier, a change from vertical to horizontal would
    // pass the test above and store the stage columns' widths as those of quantities.
    layout.wasTransposed = layout.transposed;
    BuildColumnMap(stage_table::hydrostatics);
    BrowserRemoveAllColumns(grid);
    if (layout.transposed == 0) {
        // The map: 1, 2, then each id 3..27 shown.
        for (int c = 1; c <= layout.columnMap.length; ++c) {
            const int id = ColumnKindAt(stage_table::hydrostatics, c);
            BrowserAddColumn(HydrostaticsColumnTitle(c), "", kRight, widths[id], 0, grid, 0);
        }
    } else {
        const int stages = AnalysisSettingsOf(1).stageCount;
        BrowserAddColumn(" ", "", kLeft, kDefaultWidth, 0, grid, 0);
        BrowserFitColumnToText(1, kHeadingTemplate, grid);
        // Column c shows stage c - 1, after the heading column: three stages fill columns 2 to 4.
        for (int c = 2; c <= stages + 1; ++c) {
            const std::string title = StageDraftTitle(c - 1);
            BrowserAddColumn(title, "", kRight, kDefaultWidth, 0, grid, 0);
            // The column must exist before it can be fitted, so the default width it was added
            // with is only provisional. These fitted widths are not saved.
            BrowserFitColumnToText(c, title.size() > kShortTitle ? title : kValueTemplate, grid);
        }
    }
    RetitleHydrostaticsColumns();
    BrowserUpdateRows(0, grid);
}

void SetupLimitingKGColumns() {
    SetUpColumns(Slot(stability_window::limitKG), &Widths(kLimitKGTable), kLimitKGColumns,
                 ListColumns(kLimitKGTitles, 1, 0), NoFixedWidth, By(RetitleLimitingKGColumns));
}

void SetupKNColumns() {
    // Passing no saved widths means that each set-up puts column 1 back to 120 and the others to
    // 60, whatever the user had dragged them to.
    SetUpColumns(
        Slot(stability_window::kn), nullptr, KNColumnCount(), ListColumns(0, 1, 0),
        [](int c) { return c == 1 ? kKNFirstWidth : kDefaultWidth; }, By(RetitleKNColumns));
    ResetStageResultLists();
}

void SetupTankCalibrationColumns() {
    SetUpColumns(
        Slot(stability_window::calibration), &Widths(kCalibrationTable), kCalibrationColumns,
        [](int c) {
            return TColumn{"", c == 1 ? kLeft : kRight, 0};
        },
        NoFixedWidth, By(RetitleCalibrationColumns));
}

void SetupTankColumns() {
    SetUpColumns(
        Slot(stability_window::tankDefinitions), &Widths(kTankTable), kTankTableColumns,
        [](int c) {
            // Column 7 is the one added with flag 0; the rest carry flag 1.
            return TColumn{GetIndString(kTankTitles, c), c == 1 ? kLeft : kRight,
                           c == kTankBoundaryColumn ? 0 : 1};
        },
        NoFixedWidth, By(RetitleTankColumns));
    ResetUprightStage();
}

void SetupDownFloodingColumns() {
    SetUpColumns(Slot(stability_window::downFlooding), &Widths(kDownFloodingTable),
                 kDownFloodingColumns, ListColumns(0, 1, 1), NoFixedWidth,
                 By(RetitleDownFloodingColumns));
}

void SetupMarginLineColumns() {
    SetUpColumns(Slot(stability_window::marginLine), &Widths(kMarginLineTable), kMarginLineColumns,
                 ListColumns(0, 1, 1), NoFixedWidth, By(RetitleMarginLineColumns));
}

void SetupStrengthColumns() {
    SetUpColumns(Slot(stability_window::strength), &Widths(kStrengthTable), kStrengthColumns,
                 ListColumns(kStrengthTitles, 1, 0), NoFixedWidth, SetStrengthColumnTitles);
}

void SetupStrengthLimitColumns() {
    SetUpColumns(StrengthLimitGrid(), &Widths(kStrengthLimitTable), kStrengthLimitColumns,
                 ListColumns(kStrengthLimitTitles, 1, 1), NoFixedWidth,
                 SetStrengthLimitColumnTitles);
}

void SetupCriteriaColumns() {
    SetUpColumns(
        Slot(stability_window::criteria), &Widths(kCriteriaTable), kCriteriaColumns,
        [](int c) {
            // Columns 1 and 2 go left, 3 to 5 right and 6 in the centre.
            const std::int16_t justification = c <= 2                  ? kLeft
                                               : c == kCriteriaColumns ? kCentre
                                                                       : kRight;
            // The list titles stay as added here. The title step recounts the active criteria
            // instead, which puts the recount after the columns and before the rows are read
            // again.
            return TColumn{GetIndString(kCriteriaTitles, c), justification, 0};
        },
        NoFixedWidth, [](TBrowserWnd* /*grid*/) { RecountActiveCriteria(); });
}

void StrengthLimitColumnTitle(std::string* text, int i) {
    *text = GetIndString(kStrengthLimitTitles, i);
}

int InsertTankRow(int* row) {
    *row = 0;
    if (ConfirmInvalidateResults() == 0) {
        return 0;
    }
    TBrowserWnd* grid = Slot(stability_window::tankDefinitions);
    // Preset to the full width and the last row. The answer of the selection call is not tested
    // here, because insertion goes ahead without a selection, unlike deletion.
    std::int32_t firstColumn = 1, lastColumn = kTankTableColumns;
    std::int32_t firstRow = TankCount(), lastRow = TankCount();
    BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, grid);
    const int before = TankCount();
    InsertNewTank(lastRow);
    // An unchanged count is how a refused insertion is recognised; *row is still 0 from the start.
    if (TankCount() == before) {
        return 0; // the model is full
    }
    BrowserUpdateRows(0, grid);
    RefreshTankCalibrationTable();
    // With five tanks before, a selection ending at row 2 gives row 3, and one ending at row 5
    // gives row 6. A last row outside 1..5 falls back to the new count, 6.
    const int added = lastRow >= 1 && lastRow <= before ? lastRow + 1 : TankCount();
    BrowserSelectCells(firstColumn, lastColumn, added, added, grid);
    *row = added;
    RefreshAllStabilityTables();
    return 1;
}

int DeleteTankRows() {
    if (ConfirmInvalidateResults() == 0) {
        return 0;
    }
    TBrowserWnd* grid = Slot(stability_window::tankDefinitions);
    std::int32_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    // Without a selection the grid answers its last row: nothing is deleted then.
    if (BrowserGetSelection(&firstColumn, &lastColumn, &firstRow, &lastRow, grid) == 0) {
        return 0;
    }
    // Runs backwards so that a deletion does not shift the rows still to be visited: with 2..4
    // selected, removing 4 leaves 2 and 3 in place.
    for (int r = lastRow; r >= firstRow; --r) {
        if (TankIndexValid(r)) {
            // The loads are cleared by tank id, so the id must be read while row r still names
            // this tank; after the deletion r would name its successor or nothing.
            ClearTankLoadsById(TankId(r));
            DeleteTank(r);
        }
    }
    BrowserUpdateRows(0, grid);
    BrowserSelectCells(firstColumn, lastColumn, firstRow - 1, firstRow - 1, grid);
    RefreshTankCalibrationTable();
    RefreshAllStabilityTables();
    return 1;
}

void DamageCaseChanged() {
    MarkCriteriaDirty();
}

// Replaces the record with a newly constructed one. This lasts only while the grids have no
// columns, since a set-up reads the widths of existing columns back into the record.
void ResetResultColumns() {
    ResultColumnsModule() = TColumnsState{};
}
