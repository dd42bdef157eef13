// The stage result tables: row counts of both layouts, the titles and units lines of every
// member, the width memory across set-ups, the header texts and the cells a grid window shows.
// Metres and tonnes, amidships at x 10, the stability settings as the start-up leaves them.
#include "tanks/stage_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/display_units.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_records.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_services.h"
#include "tests/support/scoped_services.h"
#include "tests/tanks/stability_units_scope.h"

namespace {

constexpr int kTables[] = {stage_table::hydrostatics, stage_table::largeAngle,
                           stage_table::equilibrium, stage_table::specified};

// The kind of analysis each table shows.
int KindOf(int table) {
    // The result picks the settings and the stage array. Anything that is not one of the first
    // three tables falls through to 4, so pass only members of kTables.
    return table == stage_table::hydrostatics  ? 1
           : table == stage_table::largeAngle  ? 2
           : table == stage_table::equilibrium ? 3
                                               : 4;
}

// Owns the parent window and up to three grids, which tests create on demand through Grid.
// Layouts, maps, widths and stages are shared state, so they are reset on both sides of a test.
class StageTables : public testing::Test {
protected:
    void SetUp() override {
        SetUpStageHydrostatics();
        Clear();
    }
    void TearDown() override {
        // Taken down from the outside in: first the slots, so that no set-up can reach a dying
        // grid, then the grids, then the window they sit in.
        for (const int window : {stability_window::equilibrium, stability_window::specified,
                                 stability_window::largeAngle}) {
            StabilityGridSlot(window) = nullptr;
        }
        // By reference, because the delete function is given the address of the array's own
        // pointer. Entries that a test did not use are still null.
        for (TBrowserWnd*& g : grids) {
            DeleteBrowserWnd(&g);
        }
        // Tests that ask for no grid create no parent window.
        if (parent != nullptr) {
            platform::DestroyWindow(parent);
        }
        Clear();
        SetUpStageHydrostatics();
    }
    static void Clear() {
        for (const int t : kTables) {
            StageLayout(t).shownFlags.fill(0);
            StageLayout(t).transposed = 0;
            StageLayout(t).wasTransposed = 0;
            // The map is derived from the shown flags, so it is rebuilt after they are cleared;
            // otherwise it would still list the last test's columns.
            BuildColumnMap(t);
        }
        // There are two width memories: this one serves the equilibrium and specified tables, the
        // next one the large-angle table.
        HydroColumnWidths().fill(0);
        StabilityColumnWidths().fill(0);
    }
    // n stages of the table's kind; stage i gets draft amidships 2 + i / 2.
    static void Stages(int table, int n) {
        const int kind = KindOf(table);
        // The count in the settings and the size of the array are separate values. Both must be n,
        // or a table would count stages that the array does not hold.
        AnalysisSettingsOf(kind).stageCount = n;
        StageArrayOf(kind).SetSize(n);
        for (int i = 1; i <= n; ++i) {
            // Stage 1 gets 2.5 and stage 2 gets 3.0, so neighbouring stage columns have different
            // headings.
            StageArrayOf(kind).At(i).T[stage_result::draftMidships] = 2.0 + i / 2.0;
        }
    }
    // A grid in the window kind's slot.
    TBrowserWnd* Grid(int window, TGridDataSource* source) {
        // Created with the first grid and shared by later ones.
        if (parent == nullptr) {
            platform::WindowCreation creation;
            creation.style = platform::kWsVisible;
            creation.rect = {0, 0, 800, 300};
            parent = platform::CreateWindowOfClass(creation);
        }
        // A reference into the array, so the new grid is at once among those that TearDown
        // deletes. The index is taken before count rises, so the first grid goes to entry 0 and
        // gets id 1. There is room for three grids in a test.
        TBrowserWnd*& g = grids[count++];
        g = NewBrowserWnd(parent, static_cast<std::int16_t>(count), {0, 0, 800, 300}, 0, source, 0);
        // The set-up functions take no grid argument; they find it through this slot.
        StabilityGridSlot(window) = g;
        return g;
    }

    TStabilityUnitsScope units;
    platform::Window* parent = nullptr;
    TBrowserWnd* grids[3] = {};
    int count = 0;
};

// A plain table has one row for each stage, a transposed one a row for each quantity shown. Both
// layouts are asked of the same source, so the count has to follow the layout at the time of the
// call.
TEST_F(StageTables, RowsFollowTheLayoutAndTheStages) {
    const struct {
        int table;
        int transposedRows; // no shown flags: kinds 1 and 2, kind 1 heading the stages
    } cases[] = {{stage_table::equilibrium, 2},
                 {stage_table::specified, 2},
                 {stage_table::hydrostatics, 1},
                 {stage_table::largeAngle, 1}};
    EquilibriumTableSource equilibrium;
    SpecifiedConditionTableSource specified;
    HydrostaticsTableSource hydrostatics;
    StabilityTableSource stability;
    // Must stay in the same order as cases, since one index k walks both.
    TGridDataSource* sources[] = {&equilibrium, &specified, &hydrostatics, &stability};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(cases[k].table);
        Stages(cases[k].table, 3);
        StageLayout(cases[k].table).transposed = 1;
        EXPECT_EQ(sources[k]->RowCount(), cases[k].transposedRows);
        StageLayout(cases[k].table).shownFlags[5] = 1;
        // One more shown quantity is one more transposed row.
        EXPECT_EQ(sources[k]->RowCount(), cases[k].transposedRows + 1);
        StageLayout(cases[k].table).transposed = 0;
        // The flag set above is still on; in the plain layout it adds a column and leaves the rows
        // at the three stages.
        EXPECT_EQ(sources[k]->RowCount(), 3);
    }
}

TEST_F(StageTables, TransposedTitlesAndHeadings) {
    StageLayout(stage_table::equilibrium).transposed = 1;
    Stages(stage_table::equilibrium, 4);
    // With n stages, column c is headed by the phase (c - 2) / n. Column 3 of four stages gives 1
    // / 4, shown as 0.25, and column 1 is the blank heading column.
    const char* phases[] = {" ", "Phase0.00", "Phase0.25", "Phase0.50", "Phase0.75"};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(EquilibriumColumnTitle(c), phases[c - 1]);
        EXPECT_EQ(EquilibriumColumnUnits(c), "");
    }
    // A single stage has no phase to tell apart, so its column gets a blank title and not
    // Phase0.00.
    Stages(stage_table::equilibrium, 1);
    EXPECT_EQ(EquilibriumColumnTitle(1), " ");
    EXPECT_EQ(EquilibriumColumnTitle(2), " ");
    StageLayout(stage_table::specified).transposed = 1;
    EXPECT_EQ(SpecifiedColumnTitle(2), " ");

    // The hydrostatics' stage columns: the draft amidships over each stage's draft.
    StageLayout(stage_table::hydrostatics).transposed = 1;
    Stages(stage_table::hydrostatics, 2);
    EXPECT_EQ(HydrostaticsColumnTitle(1), " ");
    EXPECT_EQ(HydrostaticsColumnTitle(2), "Draft Amidsh.");
    // Stages gave the drafts 2 + 1 / 2 = 2.5 and 2 + 2 / 2 = 3. The whole number is printed
    // without decimals.
    EXPECT_EQ(HydrostaticsColumnUnits(2), "2.5 " + LengthUnitName(kLengthMetres));
    EXPECT_EQ(HydrostaticsColumnUnits(3), "3 " + LengthUnitName(kLengthMetres));

    // The large-angle table's heading column: title with its suffix, a blank, the unit.
    StageLayout(stage_table::largeAngle).transposed = 1;
    StageLayout(stage_table::largeAngle).shownFlags[12] = 1;
    Stages(stage_table::largeAngle, 2);
    StabilityTableSource source;
    // Fatal, because the next read takes row 2, which exists only if the LCB flag added it.
    ASSERT_EQ(source.RowCount(), 2); // displacement and LCB
    std::string text;
    // Row first, then column: row 2 is LCB and column 1 the heading.
    source.GetCellText(2, 1, &text, 0);
    EXPECT_EQ(text, "LCB to Amidsh. " + LengthUnitName(kLengthMetres));
    EXPECT_EQ(StabilityColumnUnits(2), "Heel");
}

TEST_F(StageTables, PlainTitlesAndHeaderText) {
    // Heel, displacement, LCB and GZ: LCB is the third column whatever the flags' order.
    StageLayout(stage_table::largeAngle).shownFlags[14] = 1;
    StageLayout(stage_table::largeAngle).shownFlags[12] = 1;
    // Builds the map in order of quantity number, so LCB (12) comes before GZ (14) although its
    // flag was set later.
    SetUpStabilityColumns();
    EXPECT_EQ(StabilityColumnTitle(3), "LCB to Amidsh.");
    EXPECT_EQ(StabilityColumnTitle(4), "GZ");
    EXPECT_EQ(StabilityColumnUnits(4), LengthUnitName(kLengthMetres));

    StageLayout(stage_table::equilibrium).shownFlags[7] = 1; // trim
    SetUpEquilibriumColumns();
    // Put together from the title and units functions, so this checks only how the header joins
    // them. The literal titles are checked on their own.
    const std::string header = EquilibriumColumnTitle(1) + "\t" + EquilibriumColumnTitle(2) + "\t" +
                               EquilibriumColumnTitle(3) + "\r" + EquilibriumColumnUnits(1) + "\t" +
                               EquilibriumColumnUnits(2) + "\t" + EquilibriumColumnUnits(3) + "\r";
    EXPECT_EQ(EquilibriumHeaderText(), header);
    EXPECT_EQ(EquilibriumColumnTitle(3), "Trim");
    // Two fixed columns and trim make three; a column past them has an empty title, not the single
    // blank used for an unnamed one.
    EXPECT_EQ(EquilibriumColumnTitle(4), "");
    EXPECT_EQ(HydrostaticsColumnTitle(3), " "); // a kind 0 position of the hydrostatics
    EXPECT_EQ(HydrostaticsHeaderText().back(), '\r');
}

// Widths belong to quantities, not to columns or tables. Follows trim, quantity 7, through two
// tables and through a change of layout and back.
TEST_F(StageTables, PlainWidthsAreSharedAndKeptOnlyFromPlainSetUps) {
    EquilibriumTableSource equilibriumSource;
    SpecifiedConditionTableSource specifiedSource;
    TBrowserWnd* equilibrium = Grid(stability_window::equilibrium, &equilibriumSource);
    TBrowserWnd* specified = Grid(stability_window::specified, &specifiedSource);
    StageLayout(stage_table::equilibrium).shownFlags[7] = 1;
    StageLayout(stage_table::specified).shownFlags[7] = 1;
    SetUpEquilibriumColumns();
    // Fatal, since the lines below set and read column 3.
    ASSERT_EQ(BrowserColumnCount(equilibrium), 3);
    BrowserSetColumnWidth(3, 83, equilibrium);
    SetUpEquilibriumColumns(); // plain to plain: the trim column's width kept
    // The width is picked up from the grid during the second set-up, not when it is changed, so a
    // plain grid has to be set up again for its widths to be kept.
    EXPECT_EQ(HydroColumnWidths()[7], 83);
    EXPECT_EQ(BrowserColumnWidth(3, equilibrium), 83);
    SetUpSpecifiedColumns(); // the specified table sees the same memory
    // The specified grid was not touched by hand; its 83 can only have come through the shared
    // memory.
    EXPECT_EQ(BrowserColumnWidth(3, specified), 83);

    StageLayout(stage_table::equilibrium).transposed = 1;
    Stages(stage_table::equilibrium, 2);
    SetUpEquilibriumColumns();
    EXPECT_EQ(BrowserColumnCount(equilibrium), 3); // the heading column and two stages
    // In this layout column 3 is the second stage, not trim. Stored as a trim width, 120 would
    // replace the 83, which is why the set-up looks at the layout the grid had before.
    BrowserSetColumnWidth(3, 120, equilibrium);
    StageLayout(stage_table::equilibrium).transposed = 0;
    SetUpEquilibriumColumns(); // transposed to plain: nothing remembered
    EXPECT_EQ(HydroColumnWidths()[7], 83);
    EXPECT_EQ(BrowserColumnWidth(3, equilibrium), 83);
}

// Each result window kind rebuilds its own table; the hydrostatics one is the stability
// library's, reached through the tank services.
TEST_F(StageTables, ResultTablesRebuildByWindowKind) {
    // Counts the calls that reach the tank services, the only sign that the hydrostatics table was
    // asked to rebuild, since no grid is made for it here.
    struct Counting : ScopedServices<TTankServices, SetTankServices> {
        int hydrostatics = 0;
        void RebuildResultTable() override { ++hydrostatics; }
    } services;
    EquilibriumTableSource equilibriumSource;
    StabilityTableSource stabilitySource;
    TBrowserWnd* equilibrium = Grid(stability_window::equilibrium, &equilibriumSource);
    TBrowserWnd* stability = Grid(stability_window::largeAngle, &stabilitySource);
    RebuildResultTable(stability_window::equilibrium);
    // No flags are set, so the rebuilt table has just its two fixed columns.
    EXPECT_EQ(BrowserColumnCount(equilibrium), 2);
    // A rebuild of one kind must leave the other's grid without columns.
    EXPECT_EQ(BrowserColumnCount(stability), 0);
    RebuildResultTable(stability_window::largeAngle);
    EXPECT_EQ(BrowserColumnCount(stability), 2);
    RebuildResultTable(stability_window::hydrostatics);
    RebuildResultTable(stability_window::kn);
    // One call from two rebuilds: the hydrostatics kind reaches the services and the KN kind does
    // not.
    EXPECT_EQ(services.hydrostatics, 1);
}

TEST_F(StageTables, TheEquilibriumGridShowsTheStageValues) {
    StageLayout(stage_table::equilibrium).transposed = 1;
    StageLayout(stage_table::equilibrium).shownFlags[3] = 1; // heel
    StageLayout(stage_table::equilibrium).shownFlags[7] = 1; // trim
    Stages(stage_table::equilibrium, 1);
    // Kind 3 is the equilibrium analysis. Its values are stored in kilograms, degrees and metres,
    // and the formatter turns them into display text.
    THydroStage& s = StageArrayOf(3).At(1);
    s.T[stage_result::displacement] = 1234500.0; // kg
    s.T[0] = 5.0;                                // heel, degrees
    s.T[stage_result::draftFP] = 2.0;
    s.T[stage_result::draftAP] = 2.25;
    EquilibriumTableSource source;
    TBrowserWnd* grid = Grid(stability_window::equilibrium, &source);
    // The columns come after the flags, the stage and the grid, as all three decide what is set
    // up.
    SetUpEquilibriumColumns();
    // Lets the window handle its pending events before the shown text is read.
    platform::ProcessWindowEvents();
    ASSERT_EQ(BrowserColumnCount(grid), 2);
    const platform::GridWindow& shown = grid->Grid();
    // Row and column count from 1. Rows 1 and 2 are the fixed quantities, heel and trim follow as
    // rows 3 and 4, and column 2 is the only stage.
    EXPECT_EQ(platform::GridShownText(shown, 2, 2), StageMassText(1234500.0));
    EXPECT_EQ(platform::GridShownText(shown, 3, 2), HeelText(5.0, false));
    // Trim is the aft draft less the forward one: 2.25 - 2.0 = 0.250, named Aft because the aft
    // draft is the deeper.
    EXPECT_EQ(platform::GridShownText(shown, 4, 2), "0.250 Aft");
    EXPECT_EQ(platform::GridShownText(shown, 2, 1),
              HydroQuantityTitle(2) + " " + HydroQuantityUnits(2));
    StageLayout(stage_table::equilibrium).transposed = 0;
    std::string text;
    source.GetCellText(1, 30, &text, 0); // no such quantity: the formatter's empty text
    EXPECT_EQ(text, "");
}

} // namespace
