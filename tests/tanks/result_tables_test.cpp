// The further stability tables: KN, limiting KG, criteria, calibration, down-flooding results
// and the two editable point lists. Metres and tonnes, the zero point at (3, 1, 4); grids in
// their window slots where a grid is named, the edits typed into the grid's cells.
#include "tanks/result_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/value_text.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_routines.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/stage_setters.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_modules.h"
#include "tanks/tank_services.h"
#include "tests/tanks/counting_source.h"
#include "tests/tanks/grid_typing.h"
#include "tests/tanks/stability_units_scope.h"

namespace {

// Tables show positions from this point: x - 3, y - 1 and, since z runs downwards, height as 4 -
// z. Three different values that are not 0 make a missed or swapped offset visible.
constexpr double kX0 = 3.0, kY0 = 1.0, kZ0 = 4.0;

// The stability analyses' answers: criteria switched on by the test, their texts named by
// criterion and column, limiting-KG rows.
struct TCriteriaDouble final : TTankServices {
    // Kept sorted by criterion number, whatever order a test lists them in.
    std::map<int, bool> on;
    struct Row {
        double displacement, kg;
        int criterion;
    };
    std::vector<Row> rows;
    int strengthSetUps = 0;
    // Presence of the key is what counts, not the stored bool: an entry {4, false} would switch
    // criterion 4 on as well.
    std::int32_t CriterionSwitch(int record) override { return on.count(record) ? 1 : 0; }
    std::string CriterionCellText(int criterion, int column) override {
        return "c" + std::to_string(criterion) + "." + std::to_string(column);
    }
    int LimitKGRowCount() override { return static_cast<int>(rows.size()); }
    // k counts from 1. Outside 1 to the row count the answer is false and both outputs keep their
    // values.
    bool LimitKGPoint(int k, double* displacement, double* kg) override {
        if (k < 1 || k > LimitKGRowCount()) {
            return false;
        }
        *displacement = rows[k - 1].displacement;
        *kg = rows[k - 1].kg;
        return true;
    }
    // Needs a k that LimitKGPoint accepts, as it indexes the rows directly.
    int LimitKGCriterion(int k) override { return rows[k - 1].criterion; }
    void SetupStrengthColumns() override { ++strengthSetUps; }
};

class ResultTables : public testing::Test {
protected:
    void SetUp() override {
        ResetSectionModules();
        ResetTankModules();
        ResetHeelStageDefaults();
        SetZeroPoint(kX0, kY0, kZ0);
        SetTankServices(&services);
        UpdateDefaultDecimals(); // tonnes: 3
    }
    void TearDown() override {
        // The services object is a member of the fixture and dies with it, so the library has to
        // let go of it here.
        SetTankServices(nullptr);
        // Puts back the decimals captured when the fixture was constructed, before SetUp updated
        // them, so later tests start from the same defaults.
        SetDefaultDecimals(lengthDecimals, massDecimals);
        for (const int window :
             {stability_window::kn, stability_window::criteria, stability_window::calibration,
              stability_window::downFlooding, stability_window::marginLine}) {
            // Slots are emptied before the grid is deleted, so that none of them is left pointing
            // at a deleted window.
            StabilityGridSlot(window) = nullptr;
        }
        // Also runs for tests that built no grid, with the pointer still null. The grid goes
        // before the parent window that holds it.
        DeleteBrowserWnd(&grid);
        if (parent != nullptr) {
            platform::DestroyWindow(parent);
        }
        InitZeroPointModule();
        ResetHeelStageDefaults();
        ResetTankModules();
        ResetSectionModules();
    }
    // A grid of the source in the window kind's slot with `columns` titled columns.
    TBrowserWnd* Grid(int window, TGridDataSource* source, int columns) {
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 900, 300};
        parent = platform::CreateWindowOfClass(creation);
        grid = NewBrowserWnd(parent, 1, {0, 0, 900, 300}, 0, source, 0);
        for (int c = 1; c <= columns; ++c) {
            BrowserAddColumn("", "", 0, 60, 1, grid, 0);
        }
        // The library finds its grids through these slots. Without this, calls such as
        // RecountActiveCriteria or RefreshTankCalibrationTable would have no grid to update.
        StabilityGridSlot(window) = grid;
        BrowserUpdateRows(source->RowCount(), grid);
        platform::ProcessWindowEvents();
        return grid;
    }
    static std::string Cell(TGridDataSource& source, int row, int column) {
        // A marker no table produces, so a source that leaves the text untouched for some cell
        // fails the comparison.
        std::string text = "unset";
        source.GetCellText(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column), &text,
                           0);
        return text;
    }
    // An analysis under way, so that the gate asks; the answer queued.
    static void GateAnswers(int button) {
        // Kind and status are set again on each call because a confirmed gate resets the analysis,
        // after which the next edit would no longer ask. One call serves one question.
        SetAnalysisKind(2);
        AnalysisSettingsOf(2).status = 1;
        platform::QueueAnswer({"dialog", button, "", nullptr});
    }

    TStabilityUnitsScope units;
    // Initialised when the fixture is constructed, which is before SetUp changes the defaults;
    // TearDown restores from these two.
    std::int16_t lengthDecimals = DefaultLengthDecimals();
    std::int16_t massDecimals = DefaultMassDecimals();
    TCriteriaDouble services;
    platform::Window* parent = nullptr;
    TBrowserWnd* grid = nullptr;
};

TEST_F(ResultTables, KNRowsOverTheNineDefaultHeels) {
    // Fills stage array 5 with the nine heels, 10 to 90 degrees in steps of 10, as the column
    // units below show. One displacement column in front makes ten columns.
    SetKNstages();
    ASSERT_EQ(StageArrayOf(5).Count(), 9);
    const double displacements[] = {1000e3, 2000e3, 3000e3}; // kg
    AnalysisSettingsOf(kKNDisplacementRecord).stageCount = 3;
    for (int r = 1; r <= 3; ++r) {
        StageModule().knDisplacements[r] = displacements[r - 1];
        StageModule().knResults[r].SetSize(9);
        for (int h = 1; h <= 9; ++h) {
            // Each cell gets a value of its own, 0.25 per displacement plus 1 mm per heel, so
            // mixed-up indices show. Row 1, column 10 is heel 9: 0.25 + 0.009 = 0.259.
            StageModule().knResults[r].At(h) = 0.25 * r + h / 1000.0;
        }
    }
    KNTableSource source;
    Grid(stability_window::kn, &source, KNColumnCount());
    EXPECT_EQ(KNColumnCount(), 10);
    EXPECT_EQ(source.RowCount(), 3);
    EXPECT_EQ(BrowserSourceRowCount(grid), 3);
    EXPECT_EQ(Cell(source, 2, 1), StageMassText(2000e3));
    EXPECT_EQ(Cell(source, 3, 4), "0.753"); // 0.75 + 3 mm at the third heel
    EXPECT_EQ(Cell(source, 1, 10), "0.259");
    EXPECT_EQ(Cell(source, 1, 11), "");
    EXPECT_EQ(KNColumnTitle(1), "Displacement");
    EXPECT_EQ(KNColumnTitle(5), "KN");
    EXPECT_EQ(KNColumnUnits(1), MassUnitName(kMassTonnes, false));
    EXPECT_EQ(KNColumnUnits(2), "10 deg. Starb.");
    EXPECT_EQ(KNColumnUnits(10), "90 deg. Starb.");
    // The side is read when the units text is made, so the same column changes from Starb. to
    // Port. without the stages being set again.
    KNHeelStages().SetDirection(heel_direction::port);
    EXPECT_EQ(KNColumnUnits(10), "90 deg. Port.");
    RetitleKNColumns();
    EXPECT_EQ(BrowserColumnCount(grid), 10);
    const std::string header = KNHeaderText();
    // Sixteen characters cover the first two titles with their tabs: 12 + 1 + 2 + 1.
    EXPECT_EQ(header.substr(0, 16), "Displacement\tKN\t");
    EXPECT_EQ(header.back(), '\r');
}

TEST_F(ResultTables, KNStopsAtColumn181WhateverTheStageCount) {
    AnalysisSettingsOf(kKNDisplacementRecord).stageCount = 1;
    // With 200 heels the table would need 201 columns. It ends at 181, the displacement plus 180
    // heels, so the value for heel 181 is never shown though it is stored.
    StageModule().knResults[1].SetSize(200);
    StageArrayOf(5).SetSize(200);
    for (int h = 1; h <= 200; ++h) {
        StageModule().knResults[1].At(h) = 1.0;
    }
    KNTableSource source;
    EXPECT_EQ(KNColumnCount(), kKNLastColumn);
    EXPECT_EQ(Cell(source, 1, 181), "1.000");
    EXPECT_EQ(Cell(source, 1, 182), "");
    EXPECT_EQ(Cell(source, 2, 2), ""); // beyond the displacements
}

TEST_F(ResultTables, LimitingKGRowsAndTheirCriterion) {
    // Row 1 names criterion 7, whose two cells come from columns 1 and 2 of the criterion texts,
    // hence c7.1 and c7.2. Row 2 carries criterion 0 to cover a row with no criterion number.
    services.rows = {{1500e3, 3.25, 7}, {2500e3, 2.5, 0}};
    LimitingKGTableSource source;
    ASSERT_EQ(source.RowCount(), 2);
    EXPECT_EQ(Cell(source, 1, 1), StageMassText(1500e3));
    EXPECT_EQ(Cell(source, 1, 2), "3.250");
    EXPECT_EQ(Cell(source, 1, 3), "c7.1");
    EXPECT_EQ(Cell(source, 1, 4), "c7.2");
    EXPECT_EQ(Cell(source, 2, 3), "");
    EXPECT_EQ(Cell(source, 2, 4), "");
    EXPECT_EQ(Cell(source, 3, 1), "");
    const char* titles[] = {"Displacement", "Limit KG", "Criteria", "Type"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(LimitingKGColumnTitle(c), titles[c - 1]);
    }
    EXPECT_EQ(LimitingKGColumnUnits(1), MassUnitName(kMassTonnes, false));
    EXPECT_EQ(LimitingKGColumnUnits(2), LengthUnitName(kLengthMetres));
    EXPECT_EQ(LimitingKGColumnUnits(3), "");
}

TEST_F(ResultTables, CriteriaRowsAreTheSwitchedOnInOrder) {
    CriteriaTableSource source;
    Grid(stability_window::criteria, &source, 2);
    // The table works from a list made by the recount, so the count is brought in line with the
    // empty switches before the first check.
    RecountActiveCriteria();
    EXPECT_EQ(source.RowCount(), 0);
    EXPECT_EQ(Cell(source, 1, 1), "");
    // Listed out of order on purpose: the rows must come out as 4, 31, 40, by criterion number.
    services.on = {{31, true}, {4, true}, {40, true}};
    EXPECT_EQ(source.RowCount(), 0); // until recounted
    RecountActiveCriteria();
    ASSERT_EQ(source.RowCount(), 3);
    // The test never passes the new count to the grid itself, so the 3 here shows that the recount
    // also updates the grid in the criteria slot.
    EXPECT_EQ(BrowserSourceRowCount(grid), 3);
    EXPECT_EQ(Cell(source, 1, 2), "c4.2");
    EXPECT_EQ(Cell(source, 2, 1), "c31.1");
    EXPECT_EQ(Cell(source, 3, 1), "c40.1");
    EXPECT_EQ(Cell(source, 4, 1), "");
}

// A calibrated box x 0..10, y -2.5..2.5, bottom z 5, filled to heights h = 1..n: volume 50 h,
// centre at the box's middle and h / 2 above the bottom, inertia 10 * 5^3 / 12.
void CalibrateBox(int i, int n) {
    TTank& t = TankAt(i);
    t.calibrated = 1;
    t.calibrationRowCount = n;
    t.calibrationRows.SetSize(n);
    for (int k = 1; k <= n; ++k) {
        CalibrationRow& r = t.calibrationRows.At(k);
        r.sounding = k;
        // Sounding and ullage add up to n in every row: in the box of 3, row 2 has 2 and 1.
        r.ullage = n - k;
        // The cast keeps the fraction; integer division would give 0 for each row but the last.
        r.fillFraction = double(k) / n;
        r.volume = 50.0 * k;
        r.centreX = 5.0;
        r.centreY = 0.0;
        // z runs downwards, so rising above the bottom means subtracting: at k = 2 the centre lies
        // at 5 - 1 = 4.
        r.centreZ = 5.0 - k / 2.0;
        r.freeSurfaceInertia = 10.0 * 125.0 / 12.0;
    }
}

TEST_F(ResultTables, CalibrationRowsOfTheTanksOnly) {
    for (int i = 0; i < 3; ++i) {
        InsertNewTank(TankCount());
    }
    TankAt(1).name = "Fore peak";
    // Makes tank 2 a compartment, whose seven rows the table must pass over: the total is 5 + 3 =
    // 8, not 15. Rows 1 to 5 are then Fore peak and 6 to 8 Ballast.
    TankAt(2).kind = tank_kind::compartment;
    TankAt(3).name = "Ballast";
    CalibrateBox(1, 5);
    CalibrateBox(2, 7);
    CalibrateBox(3, 3);
    SetTankFluid(3, 0.0, 2); // sea water
    TankCalibrationTableSource source;
    Grid(stability_window::calibration, &source, 10);
    EXPECT_EQ(TankCalibrationRowTotal(), 8);
    EXPECT_EQ(source.RowCount(), 8);
    EXPECT_EQ(Cell(source, 1, 1), "Fore peak");
    EXPECT_EQ(Cell(source, 2, 1), "");
    // The name stands only on the first row of each tank, here directly after the five rows of
    // Fore peak.
    EXPECT_EQ(Cell(source, 6, 1), "Ballast");
    EXPECT_EQ(Cell(source, 7, 1), "");
    EXPECT_EQ(Cell(source, 9, 1), "");

    // Row 7: the second row of the sea-water box, filled 2 m of 3.
    const double sg = 1.0252;
    // Stops the test if the fluid's density is not the one the expected mass and moment below are
    // worked out with.
    ASSERT_DOUBLE_EQ(TankSpecificGravity(3), sg);
    EXPECT_EQ(Cell(source, 7, 2), "2.000");
    EXPECT_EQ(Cell(source, 7, 3), "1.000");
    // The stored fraction 2 / 3 is shown as a percentage with one decimal.
    EXPECT_EQ(Cell(source, 7, 4), "66.7");
    EXPECT_EQ(Cell(source, 7, 5), "100.000");
    EXPECT_EQ(Cell(source, 7, 6), "102.520");  // tonnes: 3 decimals
    EXPECT_EQ(Cell(source, 7, 7), "2.000");    // 5 - x0
    EXPECT_EQ(Cell(source, 7, 8), "-1.000");   // 0 - y0
    EXPECT_EQ(Cell(source, 7, 9), "0.000");    // z0 - (5 - 1)
    EXPECT_EQ(Cell(source, 7, 10), "106.792"); // 1.0252 * 104.1667
    EXPECT_EQ(Cell(source, 7, 11), "");

    // The fourth tank brings two more rows, 8 + 2 = 10. The grid learns of them through the
    // refresh, as the test does not update its row count.
    InsertNewTank(TankCount());
    CalibrateBox(4, 2);
    RefreshTankCalibrationTable();
    EXPECT_EQ(BrowserSourceRowCount(grid), 10);

    EXPECT_EQ(CalibrationColumnTitle(1), "Tank Name");
    EXPECT_EQ(CalibrationColumnTitle(10), "FSM");
    EXPECT_EQ(CalibrationColumnUnits(4), "");
    EXPECT_EQ(CalibrationColumnUnits(5), LengthUnitName(kLengthMetres) + "^3");
    EXPECT_EQ(CalibrationColumnUnits(6), MassUnitName(kMassTonnes, false));
    EXPECT_EQ(CalibrationColumnUnits(10), MomentUnitName(kLengthMetres, kMassTonnes));
    const std::string header = CalibrationHeaderText();
    // Compares only up to the first carriage return. Capacity appears twice because volume and
    // mass share the title and differ in their units, the cubed length in column 5 and the mass in
    // column 6.
    EXPECT_EQ(header.substr(0, header.find('\r') + 1),
              "Tank Name\tSounding\tUllage\t% Full\tCapacity\tCapacity\tLCG\tTCG\tVCG\tFSM\r");
}

TEST_F(ResultTables, DownFloodingResultsShowTheImmersionAngles) {
    InsertDownFloodingPoint(1);
    InsertDownFloodingPoint(2);
    // Records count from 0, while the insert call and the table rows count from 1, so record 0 is
    // row 1.
    DownFloodRecordAt(0).name = "Vent";
    // Dry at 10 degrees 0.5 m, wet at 20 degrees 0.5 m under: immersed at 15 degrees.
    AddScanSample(DownFloodRecordAt(0), 10.0, 0.5);
    // The height changes sign between the two samples, and the angle is found on the straight line
    // between them: 10 + 10 * 0.5 / (0.5 + 0.5) = 15. The second point has no samples and so reads
    // None.
    AddScanSample(DownFloodRecordAt(0), 20.0, -0.5);
    DownFloodingResultsSource source;
    ASSERT_EQ(source.RowCount(), 2);
    EXPECT_EQ(Cell(source, 1, 1), "Vent");
    EXPECT_EQ(Cell(source, 1, 2), "15");
    EXPECT_EQ(Cell(source, 1, 3), "");
    EXPECT_EQ(Cell(source, 2, 2), "None");
    EXPECT_EQ(Cell(source, 2, 3), "");
}

// The library's reset puts every piece of its state back to the start: the model, its fluids
// and the ids' sequence, the fluid options, the heel side and stages, the damage cases, the
// loading conditions and widths, the settings, data file and visibility, the table state with
// its colour draws and grid slots, and the criteria rows.
TEST_F(ResultTables, TheLibraryResetPutsEveryPieceBackToItsStart) {
    // Starts from a reset of its own, so that the first id and the first colours are drawn from
    // the start of their sequences and can be compared after the second reset.
    ResetTankModules();
    InsertNewTank(0);
    const std::int32_t firstId = TankAt(1).id;
    InitStabilityTableDefaults();
    // Kept as a copy, since the table state is reset and drawn again before the comparison.
    const GraphColour firstDrawn = GraphColourAt(7);

    TankModel().showTankNames = 1;
    Fluid(13).density = 5.0;
    SetFluidSimulationWord(1, 1);
    SetFluidSimulationWord(11, 1);
    SetHeelToPort(1);
    SetUprightStageIndex(3);
    // Supplies the expected start and direction, so the test does not repeat the class's default
    // values.
    const HeelStageSet fresh;
    for (HeelStageSet* set : {&StabilityHeelStages(), &KNHeelStages(), &LimitKGHeelStages()}) {
        set->SetStart(12.0);
        set->SetDirection(heel_direction::port);
    }
    DamageCases().AddCase();
    DamageCases().SetSaved(0);
    DamageCases().DamageFile().SetFullPath("/tmp/cases.dam");
    SetupLoadConditions();
    LoadingDataUpToDate() = 1;
    SetLoadingColumnWidth(2, 50);
    StabilitySettingsRecord().graphKind = 3;
    StabilityDataFile().saved = 1;
    StabilityDataFile().file.SetFullPath("/tmp/data.stb");
    StabilitySwitchSet switches = GenAnalysisVisibility().Flags();
    // Flips whatever is there, so the flag is sure to differ from its start value without the test
    // knowing that value.
    switches[0] = switches[0] == 0 ? 1 : 0;
    GenAnalysisVisibility().SetFlags(switches);
    CalibrationGraphTank() = 5;
    CriteriaTableSource source;
    Grid(stability_window::criteria, &source, 2);
    services.on = {{4, true}};
    RecountActiveCriteria();
    // The rows must be there before the reset, or the count of 0 afterwards would prove nothing.
    ASSERT_EQ(source.RowCount(), 1);

    ResetTankModules();

    EXPECT_EQ(TankCount(), 0);
    EXPECT_EQ(TankModel().showTankNames, 0);
    // Checks only that the changed density is gone; the fluid's own value is not fixed here.
    EXPECT_NE(Fluid(13).density, 5.0);
    for (int i : {1, 11}) {
        EXPECT_EQ(FluidSimulationWord(i), 0) << i;
    }
    EXPECT_EQ(HeelToPort(), 0);
    EXPECT_EQ(UprightStageIndex(), 0);
    for (HeelStageSet* set : {&StabilityHeelStages(), &KNHeelStages(), &LimitKGHeelStages()}) {
        EXPECT_EQ(set->Start(), fresh.Start());
        EXPECT_EQ(set->Direction(), fresh.Direction());
    }
    EXPECT_EQ(DamageCases().CaseCount(), 1);
    EXPECT_EQ(DamageCases().CaseAt(1).Name(), "A case");
    EXPECT_EQ(DamageCases().Saved(), 1);
    EXPECT_EQ(DamageCases().DamageFile().GetFullPath(), "");
    EXPECT_FALSE(IsValidLoadConditionNumber(1));
    EXPECT_EQ(LoadingDataUpToDate(), 0);
    EXPECT_EQ(SaveLoadingTitle(), "");
    EXPECT_EQ(GetLoadingColumnWidth(2), 0);
    EXPECT_EQ(StabilitySettingsRecord().graphKind, 0);
    EXPECT_EQ(StabilityDataFile().saved, 0);
    EXPECT_EQ(StabilityDataFile().file.GetFullPath(), "");
    EXPECT_EQ(GenAnalysisVisibility().Flags(), VisibilitySettings("GenAnalysis", 0).Flags());
    EXPECT_EQ(CalibrationGraphTank(), 0);
    // The library forgets the grid but the window still exists; TearDown deletes it through the
    // fixture's own pointer.
    EXPECT_EQ(StabilityGridSlot(stability_window::criteria), nullptr);
    EXPECT_EQ(source.RowCount(), 0);
    InitStabilityTableDefaults(); // the colours drawn from the generator's start again
    EXPECT_EQ(GraphColourAt(7).red, firstDrawn.red);
    EXPECT_EQ(GraphColourAt(7).green, firstDrawn.green);
    EXPECT_EQ(GraphColourAt(7).blue, firstDrawn.blue);
    InsertNewTank(0); // the ids drawn from the sequence's start again
    EXPECT_EQ(TankAt(1).id, firstId);
}

// Adds typing into the fixture's grid, so Grid must have been called before either helper.
// TypeRefused returns the message the refused text brought up.
class PointTables : public ResultTables {
protected:
    std::string TypeRefused(int row, int column, const std::string& text) {
        return TypeRefusedIntoGridCell(grid, row, column, text);
    }
    void Type(int row, int column, const std::string& text) {
        TypeIntoGridCell(grid, row, column, text);
    }
};

TEST_F(PointTables, DownFloodingPointsReadAndStoreFromTheZeroPoint) {
    DownFloodingPointsSource source;
    InsertDownFloodingPoint(1);
    // Offsets from the zero point in all three directions: the cells read 1.25, -2 and, with
    // height upwards, 4 - 3.5 = 0.5.
    DownFloodRecordAt(0).position = {kX0 + 1.25, kY0 - 2.0, kZ0 - 0.5};
    Grid(stability_window::downFlooding, &source, 4);
    EXPECT_EQ(Cell(source, 1, 1), "DF point");
    EXPECT_EQ(Cell(source, 1, 2), "1.25");
    EXPECT_EQ(Cell(source, 1, 3), "-2");
    EXPECT_EQ(Cell(source, 1, 4), "0.5");
    EXPECT_EQ(Cell(source, 2, 1), "");

    // Refers to the record itself, so each typed edit can be read here without looking the point
    // up again.
    const Point3D& p = DownFloodRecordAt(0).position;
    Type(1, 2, "2.5 m");
    EXPECT_DOUBLE_EQ(p.x, kX0 + 2.5);
    EXPECT_EQ(DownFloodingPointsSaved(), 0);
    Type(1, 2, "AP"); // the aft perpendicular at x 0
    EXPECT_DOUBLE_EQ(p.x, 0.0);
    // a text that is no length, or one beyond 1e6 m, is refused naming the column
    EXPECT_EQ(TypeRefused(1, 2, "zz"), "Position is not a number.");
    // The number is readable but out of range, a different refusal from the one before; the checks
    // below show that neither changed the point.
    EXPECT_EQ(TypeRefused(1, 4, "-2e6"), "Height must be between -1000000 and 1000000 m.");
    EXPECT_DOUBLE_EQ(p.x, 0.0);
    EXPECT_DOUBLE_EQ(p.z, kZ0 - 0.5);
    // A typed height is turned back into z: 4 - 1 = 3.
    Type(1, 4, "1");
    EXPECT_DOUBLE_EQ(p.z, kZ0 - 1.0);
    Type(1, 3, "0.5");
    EXPECT_DOUBLE_EQ(p.y, kY0 + 0.5);
    Type(1, 1, std::string(40, 'n'));
    // Names are cut to 31 characters rather than refused.
    EXPECT_EQ(DownFloodRecordAt(0).name, std::string(31, 'n'));

    // Declining the gate drops the edit: z stays at the value from the earlier height of 1.
    GateAnswers(platform::kIdCancel);
    Type(1, 4, "3");
    EXPECT_DOUBLE_EQ(p.z, kZ0 - 1.0);
    // The hook takes the row to insert after and returns the new row in the same variable: 1 goes
    // in and 2 comes out, and the first point keeps its place.
    std::int32_t row = 1;
    GateAnswers(platform::kIdCancel);
    source.RowHook(&row, 0);
    EXPECT_EQ(DownFloodingPointCount(), 1);
    GateAnswers(platform::kIdOk); // confirmed: the analysis is reset, the rest go ahead
    source.RowHook(&row, 0);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(DownFloodingPointCount(), 2);
    EXPECT_EQ(DownFloodRecordAt(0).name, std::string(31, 'n'));

    // Adds points for k = 2 to 39, that is 38 more, to reach the limit of 40. At the limit the
    // hook inserts nothing.
    for (int k = 2; k < kMaxDownFloodingPoints; ++k) {
        InsertDownFloodingPoint(k);
    }
    ASSERT_EQ(DownFloodingPointCount(), 40);
    row = 3;
    source.RowHook(&row, 0);
    EXPECT_EQ(DownFloodingPointCount(), 40);

    const char* titles[] = {"Name", "Position", "Offset", "Height"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(DownFloodingColumnTitle(c), titles[c - 1]);
    }
    EXPECT_EQ(DownFloodingColumnUnits(1), "");
    EXPECT_EQ(DownFloodingColumnUnits(4), LengthUnitName(kLengthMetres));
}

TEST_F(PointTables, MarginLinePointsMoveWithTheirMirror) {
    MarginLinePointsSource source;
    for (int k = 1; k <= 3; ++k) {
        InsertMarginLinePoint(k);
    }
    Grid(stability_window::marginLine, &source, 3);
    TCurve& line = HullSectionSet().lines[section_line::marginLine];
    TCurve& mirror = HullSectionSet().lines[section_line::marginLineMirror];
    // With y0 at 0 a typed offset is stored as it is, so the mirror is its exact negative; with
    // the fixture's y0 of 1, 2.5 would be stored as 3.5.
    SetZeroPoint(kX0, 0.0, kZ0);
    Type(3, 2, "2.5");
    EXPECT_FLOAT_EQ(CurvePointAt(line, 3).y, 2.5f);
    EXPECT_FLOAT_EQ(CurvePointAt(mirror, 3).y, -2.5f);
    EXPECT_EQ(HullSectionSet().marginLineSaved, 0);
    // Only y changes sign in the mirror. Position and height are copied over: x = 3 + 4 = 7 here
    // and z = 4 - 1.5 = 2.5 below.
    Type(3, 1, "4");
    EXPECT_FLOAT_EQ(CurvePointAt(line, 3).x, float(kX0 + 4.0));
    EXPECT_FLOAT_EQ(CurvePointAt(mirror, 3).x, float(kX0 + 4.0));
    Type(3, 3, "1.5");
    EXPECT_FLOAT_EQ(CurvePointAt(line, 3).z, float(kZ0 - 1.5));
    EXPECT_FLOAT_EQ(CurvePointAt(mirror, 3).z, float(kZ0 - 1.5));
    // The stage copies follow (identity stage matrices).
    EXPECT_FLOAT_EQ(CurvePointAt(HullSectionSet().stageLines[section_line::marginLineMirror], 3).y,
                    -2.5f);
    EXPECT_EQ(Cell(source, 3, 1), "4");
    EXPECT_EQ(Cell(source, 3, 2), "2.5");
    EXPECT_EQ(Cell(source, 3, 3), "1.5");
    EXPECT_EQ(Cell(source, 4, 1), "");

    // The refused edit must leave the offset at 2.5.
    GateAnswers(platform::kIdCancel);
    Type(3, 2, "1");
    EXPECT_FLOAT_EQ(CurvePointAt(line, 3).y, 2.5f);

    // The points go in directly, not through the row hook, up to the limit of 200.
    for (int k = 4; k <= kMaxMarginLinePoints; ++k) {
        InsertMarginLinePoint(k);
    }
    ASSERT_EQ(PointTableCount(), 200);
    // The gate is answered with OK, so it cannot be what keeps the count at 200: the limit does.
    GateAnswers(platform::kIdOk);
    std::int32_t row = 5;
    source.RowHook(&row, 0);
    EXPECT_EQ(PointTableCount(), 200);

    EXPECT_EQ(MarginLineColumnTitle(1), "Position");
    EXPECT_EQ(MarginLineColumnTitle(3), "Height");
    EXPECT_EQ(MarginLineColumnUnits(1), LengthUnitName(kLengthMetres));
}

TEST_F(ResultTables, StrengthHeadingAndTheSetUpHooks) {
    EXPECT_EQ(StrengthHeaderText(),
              "Name\tPosition\tBuoyancy\tWeight\tNet Load\tShear\tAllow. Shear\r");
    EXPECT_EQ(StrengthColumnTitle(9), "Allow. Moment");
    SetUpStrengthTable(); // no strength grid: nothing
    EXPECT_EQ(services.strengthSetUps, 0);
    TCountingSource counting;
    // The same window stands in two slots here, since Grid also puts it in the one for KN. The
    // set-up call looks only for a grid in the strength slot.
    StabilityGridSlot(stability_window::strength) = Grid(stability_window::kn, &counting, 1);
    SetUpStrengthTable();
    EXPECT_EQ(services.strengthSetUps, 1);
    // TearDown's list of slots does not include strength, so the test empties it before the grid
    // is deleted.
    StabilityGridSlot(stability_window::strength) = nullptr;
}

} // namespace
