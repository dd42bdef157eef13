// The stage result tables: one family told once, the members' differences in kTables.
#include "tanks/stage_tables.h"

#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "foundation/value_text.h" // NumToStr
#include "results/browser_functions.h"
#include "sections/stage_records.h"
#include "tanks/heel_stages.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_services.h"

namespace {

// Both lists are read through GetIndString: this one gives the large-angle units line, kNoteList
// the phase note of the equilibrium titles.
constexpr int kStabilityTitleList = 5100;
constexpr int kNoteList = 5103;
constexpr int kPhaseNote = 5;
constexpr std::int16_t kJustifyLeft = 0;
constexpr std::int16_t kJustifyRight = -1;

// startWidth and the two templates matter only in the transposed layout, where a column is added
// at startWidth and then fitted to a template; plain columns take their width from widths().
// initialText is what a transposed cell keeps when no branch of GetCellText fills it.
struct TTableMember {
    int kind;       // the analysis kind whose stages the table shows
    int window;     // stability_window
    bool heading;   // the first shown quantity heads the stage columns when transposed
    bool stability; // the large-angle catalogue, else the hydrostatic one
    const char* initialText;
    std::int16_t startWidth;
    const char* headingTemplate;
    const char* valueTemplate;
    ColumnWidthMemory& (*widths)();
};

// By stage_table: hydrostatics, large-angle, equilibrium, specified.
const TTableMember kTables[4] = {
    {1, stability_window::hydrostatics, true, false, "", 0, "Moment to Trim 1 in Long Ton.ft",
     "000000.000000", HydroColumnWidths},
    {2, stability_window::largeAngle, true, true, "", 60, "Displacement Long Ton", "000000.000",
     StabilityColumnWidths},
    {3, stability_window::equilibrium, false, false, "?.??", 0, "Moment to Trim 1 in Long Ton.ft",
     "00000000.00", HydroColumnWidths},
    {4, stability_window::specified, false, false, "", 1, "Moment to Trim 1 in Long Ton.ft",
     "00000000.00", HydroColumnWidths},
};

// table is not checked and must lie in 1..4. Table 1 reads kTables[0], so the rows of kTables have
// to stay in stage_table order.
const TTableMember& Member(int table) {
    return kTables[table - 1];
}

int StageCount(int table) {
    return AnalysisSettingsOf(Member(table).kind).stageCount;
}

// i is the stage number from 1. A transposed column c shows stage c - 1, because column 1 holds
// the headings.
const THydroStage& Stage(int table, int i) {
    return StageArrayOf(Member(table).kind).At(i);
}

bool Transposed(int table) {
    return StageLayout(table).transposed != 0;
}

// The answer comes from the table's column map, so BuildColumnMap must have run since the shown
// quantities changed. Kind 0 means no quantity at that position, which Title, Units and
// SetUpColumns treat separately.
int KindAt(int table, int position) {
    return ColumnKindAt(table, position);
}

std::string QuantityTitle(int table, int kind) {
    return Member(table).stability ? StabilityQuantityTitle(kind) : HydroQuantityTitle(kind);
}

std::string QuantityUnits(int table, int kind) {
    return Member(table).stability ? StabilityQuantityUnits(kind) : HydroQuantityUnits(kind);
}

std::string QuantityText(int table, const THydroStage& stage, int kind) {
    return Member(table).stability ? StabilityQuantityText(stage, kind)
                                   : HydroQuantityText(stage, kind);
}

// Seven transposed stages give 8 columns, the headings included. In the plain layout the count
// comes from BuildColumnMap, so asking for it also rebuilds the map that KindAt reads; the
// transposed branch does not touch the map.
int ColumnCount(int table) {
    return Transposed(table) ? StageCount(table) + 1 : BuildColumnMap(table);
}

// Where the first quantity heads the columns it is not a row as well: 5 shown quantities give 4
// rows in the hydrostatics and large-angle tables and 5 in the other two. The row + 1 in
// GetCellText is the counterpart, and the two must change together.
int TransposedRows(int table) {
    return BuildColumnMap(table) - (Member(table).heading ? 1 : 0);
}

// A plain title depends on the quantity mapped to column c. A transposed one depends on the stage
// c - 1, in a form of its own for each table.
std::string Title(int table, int c) {
    const int n = StageCount(table);
    const int kind = KindAt(table, c);
    if (!Transposed(table)) {
        if (table == stage_table::hydrostatics && kind == 0) {
            return " ";
        }
        return QuantityTitle(table, kind);
    }
    switch (table) {
    case stage_table::equilibrium:
        if (c == 1 || n == 1) {
            return " ";
        }
        return GetIndString(kNoteList, kPhaseNote) + NumToStr(double(c - 2) / n, 2, false);
    case stage_table::specified:
        return " ";
    case stage_table::hydrostatics:
        // The stage columns share the title of quantity 1; the draft that tells them apart is
        // written by Units in the line below.
        return c == 1 ? " " : HydroQuantityTitle(1);
    default: // large-angle
        // Columns without a stage leave before Stage is asked for number c - 1: with 3 stages only
        // columns 2, 3 and 4 pass.
        if (c < 2 || c > n + 1) {
            return {};
        }
        return HeelText(Stage(table, c - 1).T[stage_value::appliedHeel],
                        StabilityHeelStages().Direction() == heel_direction::port);
    }
}

std::string Units(int table, int c) {
    const int kind = KindAt(table, c);
    if (!Transposed(table)) {
        if (table == stage_table::hydrostatics && kind == 0) {
            return " ";
        }
        return kind == 0 ? std::string() : QuantityUnits(table, kind);
    }
    switch (table) {
    case stage_table::hydrostatics: {
        if (c == 1) {
            return " ";
        }
        // The datum offset is added in design units, before the conversion to the display unit.
        // Adding it afterwards would give a wrong draft in any unit but the design one.
        const std::int32_t unit = GetLengthUnit();
        const double draft =
            Stage(table, c - 1).T[stage_value::draftMidships] + HeightDatumOffset();
        return NumToStr(LengthToUnit(draft, unit), 3, true) + " " + LengthUnitName(unit);
    }
    case stage_table::largeAngle:
        return c >= 2 ? GetIndString(kStabilityTitleList, 1) : std::string();
    default:
        return {};
    }
}

// Titles can only be set on an open grid, but the refresh is requested in either case.
void Retitle(int table) {
    if (TBrowserWnd* grid = StabilityGridSlot(Member(table).window)) {
        const int m = ColumnCount(table);
        for (int c = 1; c <= m; ++c) {
            BrowserSetColumnTitles(Title(table, c), Units(table, c), c, grid);
        }
    }
    RefreshStabilityTable(Member(table).window);
}

// The order matters: save the old widths, note the new layout, rebuild the map, replace the
// columns, then set titles and row count.
void SetUpColumns(int table) {
    const TTableMember& member = Member(table);
    StageTableLayout& layout = StageLayout(table);
    TBrowserWnd* grid = StabilityGridSlot(member.window);
    ColumnWidthMemory& widths = member.widths();
    // Widths are kept per quantity, so they can be read only if the grid was last set up plain and
    // stays plain; transposed columns stand for stages. This must precede BrowserRemoveAllColumns,
    // after which there are no widths left to read.
    if (grid != nullptr && layout.transposed == 0 && layout.wasTransposed == 0) {
        const int shown = BuildColumnMap(table);
        // The loop stops at the smaller count, since the grid may hold fewer columns than the map
        // now shows.
        for (int i = 1; i <= shown && i <= BrowserColumnCount(grid); ++i) {
            widths[KindAt(table, i)] = BrowserColumnWidth(i, grid);
        }
    }
    // Noted only after the test above, which needs the layout of the previous set-up.
    layout.wasTransposed = layout.transposed;
    // Needed for the transposed layout, where ColumnCount does not build the map.
    BuildColumnMap(table);
    if (grid == nullptr) {
        return;
    }
    BrowserRemoveAllColumns(grid);
    const int m = ColumnCount(table);
    for (int c = 1; c <= m; ++c) {
        if (layout.transposed == 0) {
            const int k = KindAt(table, c);
            if (k != 0) {
                BrowserAddColumn(Title(table, c), "", kJustifyRight, widths[k], 0, grid, 0);
            }
        } else {
            BrowserAddColumn(Title(table, c), "", c == 1 ? kJustifyLeft : kJustifyRight,
                             member.startWidth, 0, grid, 0);
            // Column 1 is fitted to a long heading, the stage columns to the widest number
            // expected, so they need no remembered widths.
            BrowserFitColumnToText(c, c == 1 ? member.headingTemplate : member.valueTemplate, grid);
        }
    }
    Retitle(table);
    // The same choice as in RowCount, so that the grid and its data source agree on the number of
    // rows.
    BrowserUpdateRows(layout.transposed != 0 ? TransposedRows(table) : StageCount(table), grid);
    BrowserInvalidate(grid);
}

// With three columns the result is t1, tab, t2, tab, t3, return, followed by the three units in
// the same pattern. Without columns it is empty.
std::string HeaderText(int table) {
    const int m = ColumnCount(table);
    std::string titles, units;
    for (int c = 1; c <= m; ++c) {
        const char separator = c < m ? '\t' : '\r';
        titles += Title(table, c) + separator;
        units += Units(table, c) + separator;
    }
    return titles + units;
}

} // namespace

// A plain cell is stage row, quantity column; a transposed one swaps them. In the transposed
// layout column 1 joins the quantity's title and units.
void TStageTableSource::GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                                    std::int32_t /*reserved*/) {
    const TTableMember& member = Member(table);
    *text = member.initialText;
    if (!Transposed(table)) {
        *text = QuantityText(table, Stage(table, row), KindAt(table, column));
        return;
    }
    // Quantity 1 is skipped where it heads the columns: row 1 of the large-angle table shows
    // quantity 2, while row 1 of the equilibrium table shows quantity 1.
    const int kind = KindAt(table, member.heading ? row + 1 : row);
    if (column == 1 && row >= 1) {
        *text = QuantityTitle(table, kind) + " " + QuantityUnits(table, kind);
    } else if (column >= 2) {
        *text = QuantityText(table, Stage(table, column - 1), kind);
    }
}

std::int32_t TStageTableSource::RowCount() {
    return Transposed(table) ? TransposedRows(table) : StageCount(table);
}

EquilibriumTableSource::EquilibriumTableSource() : TStageTableSource(stage_table::equilibrium) {}
SpecifiedConditionTableSource::SpecifiedConditionTableSource()
    : TStageTableSource(stage_table::specified) {}
StabilityTableSource::StabilityTableSource() : TStageTableSource(stage_table::largeAngle) {}
HydrostaticsTableSource::HydrostaticsTableSource() : TStageTableSource(stage_table::hydrostatics) {}

std::string EquilibriumColumnTitle(std::int32_t column) {
    return Title(stage_table::equilibrium, column);
}
std::string EquilibriumColumnUnits(std::int32_t column) {
    return Units(stage_table::equilibrium, column);
}
std::string SpecifiedColumnTitle(std::int32_t column) {
    return Title(stage_table::specified, column);
}
std::string SpecifiedColumnUnits(std::int32_t column) {
    return Units(stage_table::specified, column);
}
std::string StabilityColumnTitle(std::int32_t column) {
    return Title(stage_table::largeAngle, column);
}
std::string StabilityColumnUnits(std::int32_t column) {
    return Units(stage_table::largeAngle, column);
}
std::string HydrostaticsColumnTitle(std::int32_t column) {
    return Title(stage_table::hydrostatics, column);
}
std::string HydrostaticsColumnUnits(std::int32_t column) {
    return Units(stage_table::hydrostatics, column);
}

void SetUpEquilibriumColumns() {
    SetUpColumns(stage_table::equilibrium);
}
void SetUpSpecifiedColumns() {
    SetUpColumns(stage_table::specified);
}
void SetUpStabilityColumns() {
    SetUpColumns(stage_table::largeAngle);
}

// Hydrostatics goes through the tank services, as it has no set-up function of its own here; the
// other three are set up directly.
void RebuildResultTable(int windowKind) {
    switch (windowKind) {
    case stability_window::specified:
        SetUpSpecifiedColumns();
        break;
    case stability_window::equilibrium:
        SetUpEquilibriumColumns();
        break;
    case stability_window::hydrostatics:
        TankServices().RebuildResultTable();
        break;
    case stability_window::largeAngle:
        SetUpStabilityColumns();
        break;
    default:
        break;
    }
}

void RetitleEquilibriumColumns() {
    Retitle(stage_table::equilibrium);
}
void RetitleSpecifiedColumns() {
    Retitle(stage_table::specified);
}
void RetitleStabilityColumns() {
    Retitle(stage_table::largeAngle);
}
void RetitleHydrostaticsColumns() {
    Retitle(stage_table::hydrostatics);
}

std::string EquilibriumHeaderText() {
    return HeaderText(stage_table::equilibrium);
}
std::string StabilityHeaderText() {
    return HeaderText(stage_table::largeAngle);
}
std::string HydrostaticsHeaderText() {
    return HeaderText(stage_table::hydrostatics);
}
