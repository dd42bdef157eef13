// The stability grid windows' column set-ups and the tank table's row commands, on grid
// windows in their slots; metres and tonnes. Widths that depend on the font are measured in
// the test with the grid's own text width.
#include "stability/result_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "sections/section_modules.h"
#include "sections/stage_hydrostatics.h" // stage_result
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/stability_modules.h"
#include "tanks/damage_cases.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_tables.h"
#include "tanks/stage_tables.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_modules.h"
#include "tanks/tank_table.h"
#include "tests/tanks/counting_source.h"
#include "tests/tanks/stability_units_scope.h"

namespace {

// The index into the layout and shown-column settings. The grid slots and the stage table layouts
// have hydrostatics constants of their own, used alongside this one below.
constexpr int kHydrostatics = result_window::hydrostatics;

// Gives each test freshly reset modules, a visible parent window and a way to put grids into the
// window slots. The set-up routines under test take no grid argument: they find their grid through
// its slot.
class ResultColumns : public testing::Test {
protected:
    void SetUp() override {
        ResetSectionModules();
        ResetTankModules();
        InitStabilityTableDefaults(); // the layouts as a design's start leaves them
        DamageCases().ResetToIntact();
        ResetStabilityModules();
        // A rebuild leaves the layout it has just made in this flag, so it is cleared to keep a
        // vertical layout in one test from reaching the next.
        StageLayout(stage_table::hydrostatics).wasTransposed = 0;
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 1400, 300};
        parent = platform::CreateWindowOfClass(creation);
        platform::SetMainWindow(parent);
    }
    void TearDown() override {
        // The slots are emptied before the grids are deleted, so no slot is left pointing at a
        // deleted grid, and the parent window goes after its grids.
        for (const int window : windows) {
            StabilityGridSlot(window) = nullptr;
        }
        for (TBrowserWnd*& grid : grids) {
            DeleteBrowserWnd(&grid);
        }
        platform::SetMainWindow(nullptr);
        platform::DestroyWindow(parent);
        // An answer still queued means that an expected question was never asked. The queue is
        // then cleared so that the leftover cannot answer a dialog in another test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        SetupLoadConditions();
        ResetTankModules();
        ResetStabilityModules();
        ResetSectionModules();
    }
    // A grid of the source in the window's slot with `columns` columns 70 wide.
    TBrowserWnd* Grid(int window, TGridDataSource* source, int columns) {
        TBrowserWnd* grid = NewBrowserWnd(parent, 1, {0, 0, 1400, 300}, 0, source, 0);
        // The common width of 70 is a marker: a column that still has it was not resized by the
        // routine under test.
        for (int c = 1; c <= columns; ++c) {
            BrowserAddColumn("", "", 0, 70, 1, grid, 0);
        }
        StabilityGridSlot(window) = grid;
        windows.push_back(window);
        grids.push_back(grid);
        BrowserUpdateRows(0, grid);
        // Handles the pending window messages now, so that the test starts from a settled grid.
        platform::ProcessWindowEvents();
        return grid;
    }
    // Refers into the grid's own data and does not check that the column exists, so the tests
    // assert the column count before using it.
    static const BrowserColumn& Column(TBrowserWnd* grid, int c) { return *grid->Data().Column(c); }
    static std::vector<int> Widths(TBrowserWnd* grid) {
        std::vector<int> widths;
        for (int c = 1; c <= BrowserColumnCount(grid); ++c) {
            widths.push_back(BrowserColumnWidth(c, grid));
        }
        return widths;
    }
    // An analysis holding results, so that the gate asks; its answer queued.
    static void GateAnswers(int button) {
        SetAnalysisKind(2);
        AnalysisSettingsOf(2).status = 1;
        // One queued answer serves one dialog, so this is called again before each command that is
        // expected to ask.
        platform::QueueAnswer({"dialog", button, "", nullptr});
    }
    static std::vector<std::string> TankNames() {
        std::vector<std::string> names;
        for (int i = 1; i <= TankCount(); ++i) {
            names.push_back(TankName(i));
        }
        return names;
    }
    static void AddTanks(int n) {
        for (int i = 1; i <= n; ++i) {
            // Each tank goes in after the last one and is named by the new count, so a second call
            // carries on the numbering.
            InsertNewTank(TankCount());
            TankAt(TankCount()).name = "T" + std::to_string(TankCount());
        }
    }

    // As a member it is set up before SetUp runs and lasts until after TearDown, so the grids are
    // built and deleted under the same units.
    TStabilityUnitsScope units;
    platform::Window* parent = nullptr;
    std::vector<int> windows;
    std::vector<TBrowserWnd*> grids;
};

// The hydrostatics table's horizontal widths are kept per quantity across a vertical layout
// and given back to the quantity's column when a column before it is hidden.
TEST_F(ResultColumns, HorizontalWidthsComeBackAfterAVerticalLayout) {
    HydrostaticsTableSource source;
    TBrowserWnd* grid = Grid(stability_window::hydrostatics, &source, 2);
    AnalysisSettingsOf(1).stageCount = 3;
    StageArrayOf(1).SetCount(3);
    VerticalLayout(kHydrostatics) = 0;
    // Quantities 3 and 16 are the heel and the LCB. With the two fixed columns they make the four
    // columns expected below, the heel in column 3 and the LCB in column 4.
    ResultColumnShown(kHydrostatics, 3) = 1;
    ResultColumnShown(kHydrostatics, 16) = 1;
    RebuildResultTable();
    ASSERT_EQ(BrowserColumnCount(grid), 4);
    EXPECT_EQ(Column(grid, 3).title, "Heel");
    EXPECT_EQ(Column(grid, 4).justification, 2); // right
    BrowserSetColumnWidth(3, 111, grid);
    BrowserSetColumnWidth(4, 133, grid);
    RebuildResultTable(); // horizontal again: the widths saved

    VerticalLayout(kHydrostatics) = 1;
    RebuildResultTable();
    ASSERT_EQ(BrowserColumnCount(grid), 4); // the heading and three stages
    // A width set in the vertical layout belongs to a stage column. It must not turn up as the
    // heel's width once the table is horizontal again.
    BrowserSetColumnWidth(3, 222, grid);

    VerticalLayout(kHydrostatics) = 0;
    RebuildResultTable();
    EXPECT_EQ(Widths(grid), (std::vector<int>{70, 70, 111, 133}));

    ResultColumnShown(kHydrostatics, 3) = 0;
    RebuildResultTable();
    ASSERT_EQ(BrowserColumnCount(grid), 3);
    EXPECT_EQ(Column(grid, 3).title.substr(0, 3), "LCB");
    // The LCB has moved from column 4 to column 3 and brings its own 133. Widths kept by column
    // position would have given it the heel's 111.
    EXPECT_EQ(BrowserColumnWidth(3, grid), 133);
}

// Vertically: the heading column left-justified and as wide as the longest heading; a stage
// column as wide as a value unless its title is longer than five characters.
TEST_F(ResultColumns, VerticalColumnsFitTheirTemplatesOrTitles) {
    HydrostaticsTableSource source;
    TBrowserWnd* grid = Grid(stability_window::hydrostatics, &source, 1);
    AnalysisSettingsOf(1).stageCount = 2;
    StageArrayOf(1).SetCount(2);
    // The two drafts lie on either side of the five-character limit, so one column takes the
    // template's width and the other its title's.
    StageArrayOf(1).At(1).T[stage_value::draftMidships] = 2.0;  // "2.000", 5 characters
    StageArrayOf(1).At(2).T[stage_value::draftMidships] = 12.0; // "12.000", 6 characters
    VerticalLayout(kHydrostatics) = 1;
    RebuildResultTable();
    ASSERT_EQ(BrowserColumnCount(grid), 3);
    EXPECT_EQ(Column(grid, 1).justification, 0);
    EXPECT_EQ(Column(grid, 2).justification, 2);
    EXPECT_EQ(BrowserColumnWidth(1, grid),
              BrowserTextWidth("Moment to Trim 1 in Long Ton.ft", grid));
    EXPECT_EQ(BrowserColumnWidth(2, grid), BrowserTextWidth("000000.000000", grid));
    EXPECT_EQ(BrowserColumnWidth(3, grid), BrowserTextWidth("12.000", grid));
    // Guards the two checks above: if both texts were equally wide, they could not tell which rule
    // had been applied.
    EXPECT_NE(BrowserTextWidth("12.000", grid), BrowserTextWidth("000000.000000", grid));
    // The title routine has named the stage columns after their drafts.
    EXPECT_EQ(Column(grid, 2).units, "2 m");
}

TEST_F(ResultColumns, TablesKeepTheirWidthsAndTakeTheirTitles) {
    TCountingSource source;
    TBrowserWnd* strength = Grid(stability_window::strength, &source, 7);
    // An odd width in one column, while the grid already has the seven columns the set-up needs,
    // shows that only the titles are replaced.
    BrowserSetColumnWidth(2, 97, strength);
    SetupStrengthColumns();
    ASSERT_EQ(BrowserColumnCount(strength), 7);
    EXPECT_EQ(Column(strength, 1).title, "Name");
    EXPECT_EQ(Column(strength, 6).title, "Shear");
    EXPECT_EQ(Column(strength, 7).title, "Moment");
    EXPECT_EQ(BrowserColumnWidth(2, strength), 97);
    EXPECT_EQ(BrowserColumnWidth(3, strength), 70);

    // Starting without columns, the set-up has to add all six itself.
    TBrowserWnd* criteria = Grid(stability_window::criteria, &source, 0);
    SetupCriteriaColumns();
    const char* titles[] = {"Rule", "Criteria", "Units", "Required", "Actual", "Status"};
    const int justification[] = {0, 0, 2, 2, 2, 1}; // left, left, right ... centre
    ASSERT_EQ(BrowserColumnCount(criteria), 6);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(Column(criteria, c).title, titles[c - 1]) << c;
        EXPECT_EQ(Column(criteria, c).justification, justification[c - 1]) << c;
    }

    TBrowserWnd* kn = Grid(stability_window::kn, &source, 0);
    AnalysisSettingsOf(5).stageCount = 3;
    StageArrayOf(5).SetCount(3);
    SetupKNColumns();
    // One heading column of 120 and one of 60 for each of the three stages.
    EXPECT_EQ(Widths(kn), (std::vector<int>{120, 60, 60, 60}));

    std::string title;
    StrengthLimitColumnTitle(&title, 5);
    EXPECT_EQ(title, "Allow. Moment");
}

TEST_F(ResultColumns, WithoutGridsOnlyTheStateBehindTheTablesIsSetUp) {
    // No grid is created in this test, so the slots are empty. Every value below is first set to
    // something other than what is expected, so that a routine which returned early would be
    // noticed.
    StageTableLayout& layout = StageLayout(stage_table::hydrostatics);
    layout.transposed = 0;
    layout.wasTransposed = 1;
    layout.shownFlags.fill(0);
    layout.shownFlags[4] = layout.shownFlags[9] = 1;
    StageModule().knFlag = 0;
    StageModule().knLongitudinalCentre = 12.5;
    StageModule().upright.T[stage_value::heel] = 7.0;
    StageModule().upright.T[stage_result::displacement] = 1.0e6;

    // All ten set-up routines must get through without a grid; the checks that follow concern what
    // the hydrostatics and KN ones leave behind.
    RebuildResultTable();
    SetupLimitingKGColumns();
    SetupKNColumns();
    SetupTankCalibrationColumns();
    SetupTankColumns();
    SetupDownFloodingColumns();
    SetupMarginLineColumns();
    SetupStrengthColumns();
    SetupStrengthLimitColumns();
    SetupCriteriaColumns();

    // The hydrostatics map: the first two columns, then the shown quantities in order.
    EXPECT_EQ(layout.wasTransposed, 0);
    // Two fixed columns and the shown quantities 4 and 9 fill positions 1 to 4. Position 5 lies
    // past the end and gives kind 0.
    EXPECT_EQ(layout.columnMap.length, 4);
    for (const auto& [position, kind] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 9}, {5, 0}}) {
        EXPECT_EQ(ColumnKindAt(stage_table::hydrostatics, position), kind) << position;
    }
    // The KN results and the upright stage start again.
    EXPECT_EQ(StageModule().knFlag, 1);
    EXPECT_EQ(StageModule().knLongitudinalCentre, 0.0);
    EXPECT_EQ(StageModule().upright.T[stage_value::heel], 0.0);
    EXPECT_EQ(StageModule().upright.T[stage_result::displacement], 0.0);
    // No table got a grid of its own.
    for (const int window : {stability_window::hydrostatics, stability_window::kn,
                             stability_window::calibration, stability_window::tankDefinitions,
                             stability_window::strength, stability_window::criteria}) {
        EXPECT_EQ(StabilityGridSlot(window), nullptr) << window;
    }
}

// Adds five tanks, T1 to T5, each with a load item of 5000 in load condition 1, and shows them in
// the tank grid. The row commands read the selection from that grid and change the tanks and their
// loads together.
class TankRows : public ResultColumns {
protected:
    void SetUp() override {
        ResultColumns::SetUp();
        AddTanks(5);
        SetupLoadConditions();
        LoadConditionAt(1).Activate();
        // Must follow the creation of the tanks: it gives each of them the load item that the loop
        // below looks up by tank id.
        SyncAllTankLoadItems();
        for (int i = 1; i <= TankCount(); ++i) {
            int r = 0;
            // A fatal failure here ends the set-up, and the test body is then not run.
            ASSERT_TRUE(LoadConditionAt(1).FindTankItem(TankId(i), &r));
            LoadItem item = LoadConditionAt(1).Row(r);
            item.weight = 5000.0;
            LoadConditionAt(1).SetItem(r, item);
        }
        grid = Grid(stability_window::tankDefinitions, &source, kTankTableColumns);
    }
    static double Load(std::int32_t id) {
        int r = 0;
        // -1 stands for no item at all, which keeps it apart from an item whose weight is 0.
        return LoadConditionAt(1).FindTankItem(id, &r) ? LoadConditionAt(1).Row(r).weight : -1.0;
    }
    // The rectangle is in cells, not pixels: left and right are columns, top and bottom are rows.
    static platform::WindowRect Selection(TBrowserWnd* grid) {
        platform::WindowRect rect{};
        BrowserSelectionRect(&rect, grid);
        return rect;
    }

    TankTableSource source;
    TBrowserWnd* grid = nullptr;
};

TEST_F(TankRows, DeletingRowsTwoToFourLeavesTheOthersAndSelectsRowOne) {
    // The ids are taken before the deletion, because the row numbers of the remaining tanks change
    // with it.
    const std::int32_t deleted[] = {TankId(2), TankId(3), TankId(4)};
    // The arguments are first and last column, then first and last row: columns 1 to 3 of rows 2
    // to 4.
    BrowserSelectCells(1, 3, 2, 4, grid);
    EXPECT_EQ(DeleteTankRows(), 1);
    EXPECT_EQ(TankNames(), (std::vector<std::string>{"T1", "T5"}));
    for (const std::int32_t id : deleted) {
        // 0 and not -1: the items of the deleted tanks are still in the load condition, only their
        // weight is gone.
        EXPECT_EQ(Load(id), 0.0) << id;
    }
    EXPECT_EQ(Load(TankId(1)), 5000.0);
    const platform::WindowRect selected = Selection(grid);
    EXPECT_EQ(selected.top, 1);
    EXPECT_EQ(selected.bottom, 1);
    EXPECT_EQ(selected.left, 1);
    EXPECT_EQ(selected.right, 3);
}

TEST_F(TankRows, InsertingGoesAfterTheSelectionOrTheLastRow) {
    int row = 0;
    StabilityGridSlot(stability_window::tankDefinitions) = nullptr; // no selection to ask
    EXPECT_EQ(InsertTankRow(&row), 1);
    // Without a grid there is no selection, so the new tank goes after the fifth and becomes row
    // 6.
    EXPECT_EQ(row, 6);
    EXPECT_EQ(TankCount(), 6);
    EXPECT_EQ(TankNames()[0], "T1");
    EXPECT_EQ(TankNames()[4], "T5");
    StabilityGridSlot(stability_window::tankDefinitions) = grid;

    // Rows 2 and 3 are selected, so the new tank becomes row 4. T3 stays in row 3 and T4 moves
    // down to row 5, which is index 4 in the list of names.
    BrowserSelectCells(2, 4, 2, 3, grid);
    EXPECT_EQ(InsertTankRow(&row), 1);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(TankNames()[2], "T3");
    EXPECT_EQ(TankNames()[4], "T4");
    // The selection moves to the new row and keeps its columns, 2 to 4.
    const platform::WindowRect selected = Selection(grid);
    EXPECT_EQ(selected.top, 4);
    EXPECT_EQ(selected.left, 2);
    EXPECT_EQ(selected.right, 4);
}

TEST_F(TankRows, DeclinedOrImpossibleChangesLeaveTheTanks) {
    // Starts at -1 so that the 0 expected after a refusal shows that the command writes the row
    // even when it inserts nothing.
    int row = -1;
    BrowserSelectCells(1, 1, 2, 2, grid);
    GateAnswers(platform::kIdCancel);
    EXPECT_EQ(InsertTankRow(&row), 0);
    EXPECT_EQ(row, 0);
    GateAnswers(platform::kIdCancel);
    EXPECT_EQ(DeleteTankRows(), 0);
    EXPECT_EQ(TankCount(), 5);
    EXPECT_EQ(Load(TankId(2)), 5000.0);

    // Without results the gate no longer asks, so no answer is queued and the refusal below can
    // only come from the full model.
    AnalysisSettingsOf(2).status = 0;
    AddTanks(kMaxTanks - TankCount());
    EXPECT_EQ(InsertTankRow(&row), 0); // the model is full
    EXPECT_EQ(row, 0);
    EXPECT_EQ(TankCount(), kMaxTanks);
}

TEST(DamageCaseChanged, MarksTheCriteriaDirty) {
    // The flag is global, so it is cleared first to make sure the call is what sets it, and again
    // at the end for the tests that follow.
    ClearCriteriaDirty();
    DamageCaseChanged();
    EXPECT_EQ(IsCriteriaDirty(), 1);
    ClearCriteriaDirty();
}

} // namespace
