// The tank definition table on the barge: a box tank in sea water, a compartment and a tank
// bounded by the trunk's plates, the zero point at (3, 1, 4) and conditions 1 and 2 in use.
// Edits are typed into the cells of a grid window in the table's slot.
#include "tanks/tank_table.h"

#include <gtest/gtest.h>

#include <string>

#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "sections/stage_records.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_tables.h"
#include "tests/support/dialog_answers.h"
#include "tests/tanks/grid_typing.h"
#include "tests/tanks/tank_section_fixture.h"

namespace {

// Lengths are typed and shown relative to this point, with z counted the other way: a typed x of 6
// is stored as 3 + 6 = 9, a typed height of 2 as 4 - 2 = 2. Three different offsets make a
// mixed-up axis visible.
constexpr double kX0 = 3.0, kY0 = 1.0, kZ0 = 4.0;
constexpr int kSeaWaterSlot = 2;
constexpr int kTankSpecifications = 5130;
constexpr int kUnselectAll = 5135;
constexpr int kConditionsInUse[] = {1, 2};

// Fixture that joins three tanks, two active load conditions and a real grid window. Tests type
// through the grid but read results from the source, the tank items or the load conditions, so an
// edit is followed from the keystroke to the stored data.
class TankTable : public TankSectionsTest {
protected:
    void SetUp() override {
        TankSectionsTest::SetUp();
        // The expected cell texts and range messages are in metres. TearDown puts the previous
        // unit back.
        SetLengthUnit(kLengthMetres);
        SetZeroPoint(kX0, kY0, kZ0);
        box = AddBox("Wing", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
        TankAt(box).intactPermeability = 0.98;
        SetTankFluid(box, 0.0, kSeaWaterSlot);
        compartment = AddBox("Void", -15.0, -5.0, -4.0, 4.0, 0.5, 4.5);
        SetTankKind(compartment, tank_kind::compartment);
        bounded = AddBox("Trunk", -10.0, 10.0, 1.0, 3.0, 1.0, 4.0);
        // Surfaces 3 to 6 of the list become the boundaries. Their ids are stored, not their
        // positions in the list.
        for (int k = 0; k < 4; ++k) {
            TankAt(bounded).boundarySurfaces[k] = GetSurface(3 + k)->id;
        }
        SetupLoadConditions();
        // The conditions are activated, and the tank kinds set, before the load items are
        // synchronised below. The tests rely on the box having an item in both conditions.
        for (const int n : kConditionsInUse) {
            LoadConditionAt(n).Activate();
        }
        SyncAllTankLoadItems();
        // With every status at 0 the edits go through without a question. The gate test sets one
        // to 1 and then has to queue an answer for each edit.
        for (int k = 1; k <= 9; ++k) {
            AnalysisSettingsOf(k).status = 0;
        }
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 1400, 300};
        parent = platform::CreateWindowOfClass(creation);
        platform::SetMainWindow(parent);
        grid = NewBrowserWnd(parent, 1, {0, 0, 1400, 300}, 0, &source, 0);
        // Columns are numbered from 1. Column 7, the boundary surfaces, gets a 0 where the others
        // get a 1; the tests open it with a command and do not type into it.
        for (int c = 1; c <= kTankTableColumns; ++c) {
            BrowserAddColumn("", "", 0, 70, c == 7 ? 0 : 1, grid, 0);
        }
        // RetitleTankColumns takes no grid argument, so the slot has to hold the grid before the
        // call. The columns were added with empty titles.
        StabilityGridSlot(stability_window::tankDefinitions) = grid;
        RetitleTankColumns();
        BrowserUpdateRows(source.RowCount(), grid);
        platform::ProcessWindowEvents();
    }
    // Undoes SetUp from the inside out: the slot is emptied before the grid goes, and the grid is
    // deleted before its parent window. The conditions, zero point and unit are shared by the
    // whole program, so they are reset for the next test.
    void TearDown() override {
        StabilityGridSlot(stability_window::tankDefinitions) = nullptr;
        DeleteBrowserWnd(&grid);
        platform::SetMainWindow(nullptr);
        platform::DestroyWindow(parent);
        // An answer still queued means an expected dialog never opened, which fails the test. The
        // queue is then cleared so that the leftover cannot answer a dialog of the next test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        SetupLoadConditions();
        InitZeroPointModule();
        SetLengthUnit(lengthUnit);
        TankSectionsTest::TearDown();
    }
    // Refreshes the row count first, because a test may have added tanks since SetUp and the grid
    // must know a row before text is typed into it.
    void Type(int row, int column, const std::string& text) {
        BrowserUpdateRows(source.RowCount(), grid);
        platform::ProcessWindowEvents();
        TypeIntoGridCell(grid, row, column, text);
    }
    // Asks the source directly, not the painted grid. The text starts as "unset" so that a source
    // that writes nothing is not mistaken for an empty cell.
    std::string Cell(int row, int column) {
        std::string text = "unset";
        source.GetCellText(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column), &text,
                           0);
        return text;
    }
    // Fills the tank's item in every condition in use with 5 t.
    static void Fill(int i) {
        // A missing item fails the test, but the assertion returns from this helper only, so the
        // calling test runs on. The row is copied, changed and handed back through SetItem; the
        // weight is in kilograms.
        for (const int n : kConditionsInUse) {
            LoadCondition& c = LoadConditionAt(n);
            int r = 0;
            ASSERT_TRUE(c.FindTankItem(TankId(i), &r));
            LoadItem item = c.Row(r);
            item.weight = 5000.0;
            c.SetItem(r, item);
        }
    }
    // The item's load in condition n: -1 without a load item.
    static double Load(int n, int i) {
        // The row number is used only when the search succeeds. The -1 keeps a tank without an
        // item apart from one whose item is empty, which gives 0.
        int r = 0;
        return LoadConditionAt(n).FindTankItem(TankId(i), &r) ? LoadConditionAt(n).Row(r).weight
                                                              : -1.0;
    }

    // Finds the first exact match, so "wing" and "Wing" differ, and returns 0 if there is none.
    // Needed after an edit that may have moved rows.
    static int Named(const std::string& name) {
        for (int i = 1; i <= TankCount(); ++i) {
            if (TankName(i) == name) {
                return i;
            }
        }
        return 0;
    }

    // Initialised when the fixture is constructed, before SetUp switches to metres, so it holds
    // the unit that TearDown must restore.
    std::int32_t lengthUnit = GetLengthUnit();
    TankTableSource source;
    platform::Window* parent = nullptr;
    TBrowserWnd* grid = nullptr;
    // Row numbers from 1, valid only while no tank is moved. Tests that reorder the list follow a
    // tank by its id or name.
    int box = 0, compartment = 0, bounded = 0;
};

TEST_F(TankTable, CellsReadTheItems) {
    ASSERT_EQ(source.RowCount(), 3);
    // The box's corners less the zero point: x 5 and 15 give 2 and 12, y -2 and 3 give -3 and 2, z
    // 1 and 4 give 4 - 1 = 3 and 4 - 4 = 0. The aft end equals the fore end, so its four cells
    // read DITTO.
    const char* wing[] = {"Wing", "Tank", "98", "95", "1.0252", "Sea Water", "",      "2",    "12",
                          "-3",   "2",    "3",  "0",  "DITTO",  "DITTO",     "DITTO", "DITTO"};
    for (int c = 1; c <= kTankTableColumns; ++c) {
        EXPECT_EQ(Cell(box, c), wing[c - 1]) << "column " << c;
    }
    EXPECT_EQ(Cell(compartment, 2), "Compart.");
    EXPECT_EQ(Cell(compartment, 4), "");
    EXPECT_EQ(Cell(compartment, 5), "");
    EXPECT_EQ(Cell(compartment, 6), "");
    EXPECT_EQ(Cell(bounded, 7), "\u2022");
    // Row 4 is past the three tanks, and column 18 below is past the last column; both give an
    // empty text.
    EXPECT_EQ(Cell(4, 1), "");
    EXPECT_EQ(Cell(box, 18), "");
    // The fore top is still at 1, so the aft top no longer matches it and shows its own value, 4 -
    // 1.5 = 2.5.
    TankAt(box).aftTopZ = 1.5;
    EXPECT_EQ(Cell(box, 16), "2.5");
    SetTankKind(compartment, tank_kind::nonBuoyant);
    EXPECT_EQ(Cell(compartment, 2), "Non Buoyant Volume");

    EXPECT_EQ(TankColumnTitle(1), "Name");
    EXPECT_EQ(TankColumnTitle(17), "A Bott.");
    EXPECT_EQ(TankColumnUnits(3), "Perm. %");
    EXPECT_EQ(TankColumnUnits(5), "Gravity");
    EXPECT_EQ(TankColumnUnits(7), "Surfaces");
    EXPECT_EQ(TankColumnUnits(8), LengthUnitName(kLengthMetres));
    EXPECT_EQ(TankColumnUnits(6), "");
}

TEST_F(TankTable, TypedValuesGoIntoTheItem) {
    const TTank& t = TankAt(box);
    // The cases run in order on one tank and each starts from what the last one left. A fore value
    // carries the aft one along only while the two are equal: typing 2 in column 12 moves both
    // tops, then 1 in column 16 parts them, so the later 2.5 changes the fore top alone.
    const struct {
        int column;
        const char* text;
        double TTank::*field;
        double value;
    } cases[] = {
        {14, "1", &TTank::aftPortY, kY0 + 1.0},
        {14, "ditto", &TTank::aftPortY, -2.0},
        {14, "1", &TTank::aftPortY, kY0 + 1.0},
        {14, "Dx", &TTank::aftPortY, -2.0},
        {14, "1", &TTank::aftPortY, kY0 + 1.0},
        {14, "d", &TTank::aftPortY, -2.0},
        {10, "2.5", &TTank::forePortY, kY0 + 2.5},
        {10, "2.5", &TTank::aftPortY, kY0 + 2.5}, // the aft end followed
        {12, "2", &TTank::foreTopZ, kZ0 - 2.0},
        {12, "2", &TTank::aftTopZ, kZ0 - 2.0},
        {16, "1", &TTank::aftTopZ, kZ0 - 1.0},
        {12, "2.5", &TTank::aftTopZ, kZ0 - 1.0}, // ends apart: the aft stays
        {12, "2.5", &TTank::foreTopZ, kZ0 - 2.5},
        {8, "AP", &TTank::aftX, -20.0},
        {9, "12 m", &TTank::foreX, kX0 + 12.0},
        {3, "100", &TTank::intactPermeability, 1.0},
        {3, "0%", &TTank::intactPermeability, 0.0},
        {4, "40", &TTank::damagedPermeability, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
        Type(box, c.column, c.text);
        EXPECT_DOUBLE_EQ(t.*c.field, c.value);
    }
    EXPECT_EQ(Cell(box, 16), "1");
    Type(box, 16, "DITTO");
    EXPECT_EQ(Cell(box, 16), "DITTO");
    // An accepted edit leaves the model marked as not saved; the gate test checks that a declined
    // one leaves the mark alone.
    EXPECT_EQ(TankModel().saved, 0);
}

// A text a cell cannot take is refused with a message naming the column (and its range) or
// saying why; the tank keeps its values and a good text is then taken.
TEST_F(TankTable, ARefusedCellSaysWhyAndKeepsTheValue) {
    // In column 5 the start of the text decides: "Qwerty" is looked up as a fluid, while "0.2x"
    // and "1.2.3" are refused as numbers. "2e7" and "120" do read as numbers and fail on the range
    // instead.
    const struct {
        int row, column;
        const char* text;
        const char* message;
    } cases[] = {
        {box, 8, "zz", "Aft is not a number."},
        {box, 8, "2e7", "Aft must be between -1000000 and 1000000 m."},
        {box, 3, "none", "Intact permeability is not a number."},
        {box, 3, "120", "Intact permeability must be between 0 and 100 %."},
        {box, 4, "-5 %", "Damaged permeability must be between 0 and 100 %."},
        {compartment, 4, "50", "Only a tank or a linked tank has a damaged permeability."},
        {box, 2, "X",
         "Type must be T (tank), L (linked tank), C (compartment) or N (non-buoyant volume)."},
        {box, 5, "12", "Specific gravity must be more than 0 and less than 10."},
        {box, 6, "Qwerty", "No fluid in the Density table has a name or code like \"Qwerty\"."},
        {box, 5, "Qwerty", "No fluid in the Density table has a name or code like \"Qwerty\"."},
        // a number typed is read whole: nothing after it but a unit the column knows
        {box, 3, "9.5x", "Intact permeability is not a number: '9.5x'."},
        {box, 3, "5%0", "Intact permeability is not a number: '5%0'."},
        {box, 5, "1.2.3", "Specific Gravity is not a number: '1.2.3'."},
        {box, 5, "0.2x", "Specific Gravity is not a number: '0.2x'."},
        {box, 5, "1,025", "Specific Gravity is not a number: '1,025'."}, // the user writes a point
        {box, 5, "-1", "Specific gravity must be more than 0 and less than 10."},
    };
    // The same values are checked after each refusal, whichever cell was typed into, so a change
    // that spills into another field is caught too.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypeRefusedIntoGridCell(grid, c.row, c.column, c.text), c.message);
        EXPECT_DOUBLE_EQ(TankAt(box).aftX, 5.0);
        EXPECT_DOUBLE_EQ(TankAt(box).intactPermeability, 0.98);
        EXPECT_DOUBLE_EQ(TankAt(compartment).damagedPermeability, 0.95);
        EXPECT_EQ(TankKind(box), tank_kind::tank);
        EXPECT_EQ(TankAt(box).fluid, kSeaWaterSlot);
    }
    Type(box, 3, "90 %");
    EXPECT_DOUBLE_EQ(TankAt(box).intactPermeability, 0.9);
    Type(box, 8, "6");
    EXPECT_DOUBLE_EQ(TankAt(box).aftX, kX0 + 6.0);
}

TEST_F(TankTable, SpecificGravityAndFluidLeadToEachOther) {
    Type(box, 5, "1.03");
    EXPECT_DOUBLE_EQ(TankSpecificGravity(box), 1.03);
    {
        // Lasts only to the closing brace, so the expression typed after it is read with the
        // normal setting again.
        const TScopedDecimalComma comma(true); // the user's decimal comma, and the point
        Type(box, 5, "1,025");
        EXPECT_DOUBLE_EQ(TankSpecificGravity(box), 1.025);
        Type(box, 3, "92,5 %");
        EXPECT_DOUBLE_EQ(TankAt(box).intactPermeability, 0.925);
    }
    // A cell takes an expression: 2.05 / 2 = 1.025. A typed gravity also detaches the tank from
    // its fluid, leaving slot 0.
    Type(box, 5, "2.05/2");
    EXPECT_DOUBLE_EQ(TankSpecificGravity(box), 1.025);
    EXPECT_EQ(TankAt(box).fluid, 0);
    std::int32_t first = 0, last = 0, top = 0, bottom = 0;
    // After a gravity is typed the selection moves to the fluid in column 6; after a fluid is
    // typed it goes back to column 5.
    ASSERT_EQ(BrowserGetSelection(&first, &last, &top, &bottom, grid), 1);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(last, 6);
    Type(box, 6, "sea");
    EXPECT_EQ(TankAt(box).fluid, kSeaWaterSlot);
    EXPECT_EQ(Cell(box, 6), "Sea Water");
    ASSERT_EQ(BrowserGetSelection(&first, &last, &top, &bottom, grid), 1);
    EXPECT_EQ(first, 5);
    // A name typed into the gravity column picks the fluid, and "Diesel oil" is enough to find
    // "Diesel".
    Type(box, 5, "Diesel oil");
    EXPECT_EQ(Cell(box, 6), "Diesel");
    // 0 would divide a weight by zero: refused, the fluid kept
    EXPECT_EQ(TypeRefusedIntoGridCell(grid, box, 5, "0"),
              "Specific gravity must be more than 0 and less than 10.");
    EXPECT_EQ(Cell(box, 6), "Diesel");
}

TEST_F(TankTable, SizeAndFluidEditsClearTheFillingsNameAndTypeDoNot) {
    // The last case types a ditto over an aft bottom that already matches the fore one, so a size
    // edit clears the filling even when the value stays the same. Retyping the present type T does
    // not.
    const struct {
        int column;
        const char* text;
        bool clears;
    } cases[] = {{1, "Wing tank", false}, {2, "T", false}, {3, "90", true}, {5, "1.1", true},
                 {6, "fresh", true},      {8, "6", true},  {12, "2", true}, {17, "d", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Filled anew for each case, since an edit that clears leaves 0 behind and would hide what
        // the next one does.
        Fill(box);
        Type(box, c.column, c.text);
        for (const int n : kConditionsInUse) {
            EXPECT_DOUBLE_EQ(Load(n, box), c.clears ? 0.0 : 5000.0) << "condition " << n;
        }
    }
    // The new name has also reached the tank's load item.
    int r = 0;
    ASSERT_TRUE(LoadConditionAt(2).FindTankItem(TankId(box), &r));
    EXPECT_EQ(LoadConditionAt(2).Row(r).name, "Wing tank");
}

TEST_F(TankTable, TypeLettersLinkAndUnlinkWithTheLoadItems) {
    // The name differs from the box's only in case, which is enough for the two to be linked.
    const int wing = AddBox("wing", 5.0, 15.0, -8.0, -3.0, 1.0, 4.0); // below the compartment
    // SetUp synchronised the items before this tank existed.
    SyncTankLoadItems(wing);
    // Ids are taken before the edit because linking moves the row.
    const std::int32_t ownerId = TankId(box), itemId = TankId(wing);
    Fill(box);
    Type(wing, 2, "linked");
    int moved = 0;
    ASSERT_TRUE(FindTankById(itemId, &moved));
    EXPECT_EQ(moved, box + 1);
    EXPECT_EQ(TankKind(moved), tank_kind::linkedTank);
    EXPECT_EQ(TankParentId(moved), ownerId);
    EXPECT_EQ(Cell(moved, 1), "");
    EXPECT_EQ(Cell(moved, 2), "Linked");
    // A linked tank has no load item of its own, and its owner's filling is cleared by the link.
    for (const int n : kConditionsInUse) {
        EXPECT_DOUBLE_EQ(Load(n, moved), -1.0);
        EXPECT_DOUBLE_EQ(Load(n, box), 0.0);
    }

    // Filled again to show that unlinking clears the owner as well, while the freed tank gets an
    // empty item of its own.
    Fill(box);
    Type(moved, 2, "t");
    EXPECT_EQ(TankKind(moved), tank_kind::tank);
    for (const int n : kConditionsInUse) {
        EXPECT_DOUBLE_EQ(Load(n, moved), 0.0);
        EXPECT_DOUBLE_EQ(Load(n, box), 0.0);
    }

    // No partner of the name: it stays a tank with its filling.
    const int trunk = Named("Trunk");
    Fill(trunk);
    Type(trunk, 2, "L");
    EXPECT_EQ(TankKind(trunk), tank_kind::tank);
    EXPECT_DOUBLE_EQ(Load(1, trunk), 5000.0);

    const int room = Named("Void");
    Type(room, 2, "n");
    EXPECT_EQ(TankKind(room), tank_kind::nonBuoyant);
    Type(trunk, 2, "c");
    EXPECT_EQ(TankKind(trunk), tank_kind::compartment);
    EXPECT_DOUBLE_EQ(Load(1, trunk), -1.0);
}

TEST_F(TankTable, AnItemAboveItsOwnerMovesRightAfterIt) {
    // "Trunk", the last item, owns a tank of its name put first.
    InsertNewTank(TankCount());
    // Every other tank moves down a row, so the fixture's row numbers no longer hold in this test.
    MoveTank(TankCount(), 1);
    TankAt(1).name = "trunk";
    const std::int32_t itemId = TankId(1);
    Type(1, 2, "L");
    int at = 0;
    ASSERT_TRUE(FindTankById(itemId, &at));
    ASSERT_EQ(TankKind(at), tank_kind::linkedTank);
    int owner = 0;
    ASSERT_TRUE(FindTankById(TankParentId(at), &owner));
    EXPECT_EQ(TankName(owner), "Trunk");
    // Taking the item out of row 1 moves the owner up: of four tanks "Trunk" goes from row 4 to 3,
    // and the item lands in row 4, the last.
    EXPECT_EQ(at, owner + 1);
    EXPECT_EQ(at, TankCount());
}

TEST_F(TankTable, ALinkedNonBuoyantVolumeTakesNoLetter) {
    SetTankKind(compartment, tank_kind::nonBuoyant);
    const int volume = AddBox("Void", -15.0, -5.0, -4.0, 4.0, 0.5, 4.5);
    SetTankKind(volume, tank_kind::linkedNonBuoyant);
    ASSERT_EQ(TankKind(volume), tank_kind::linkedNonBuoyant);
    // The letter is accepted without a message but has no effect, unlike the renaming below, which
    // is refused with one.
    Type(volume, 2, "L");
    EXPECT_EQ(TypeRefusedIntoGridCell(grid, volume, 1, "Renamed"),
              "A linked item has the name of the item it is linked to.");
    EXPECT_EQ(TankKind(volume), tank_kind::linkedNonBuoyant);
    EXPECT_EQ(TankName(volume), "Void");
}

TEST_F(TankTable, TheBoundaryCellOpensTankSpecifications) {
    // The answer has to be queued before the command opens the dialog. It clears the selected
    // surfaces and closes with OK.
    QueueDialogAnswer(
        kTankSpecifications,
        [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, kUnselectAll)); },
        platform::kIdOk);
    BrowserSelectCells(7, 7, bounded, bounded, grid);
    ASSERT_TRUE(grid->RunCommand(IDM_GRID_CELL_COMMAND));
    EXPECT_EQ(Cell(bounded, 7), "");
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    // No answer is queued here, so a dialog opening from this column would have nothing to close
    // it. The command still reports that it ran.
    BrowserSelectCells(8, 8, bounded, bounded, grid);
    ASSERT_TRUE(grid->RunCommand(IDM_GRID_CELL_COMMAND)); // another column: nothing opens
}

TEST_F(TankTable, TheGateDecliningChangesNothing) {
    Fill(box);
    // An analysis kind whose status is 1 makes each edit ask first.
    SetAnalysisKind(2);
    AnalysisSettingsOf(2).status = 1;
    TankModel().saved = 1;
    const struct {
        int column;
        const char* text;
    } edits[] = {{3, "50"}, {2, "c"}, {1, "New"}, {14, "2"}};
    for (const auto& e : edits) {
        // One Cancel for each edit. TearDown finds the queue empty only if every edit asked its
        // question.
        platform::QueueAnswer({"dialog", platform::kIdCancel, "", nullptr});
        Type(box, e.column, e.text);
    }
    EXPECT_DOUBLE_EQ(TankAt(box).intactPermeability, 0.98);
    EXPECT_EQ(TankKind(box), tank_kind::tank);
    EXPECT_EQ(TankName(box), "Wing");
    EXPECT_EQ(Cell(box, 14), "DITTO");
    EXPECT_EQ(TankModel().saved, 1);
    EXPECT_DOUBLE_EQ(Load(1, box), 5000.0);
}

TEST_F(TankTable, DittoIsAnyTextBeginningWithD) {
    for (const char* text : {"ditto", "DITTO", "Dx", "d"}) {
        EXPECT_TRUE(IsDittoText(text)) << text;
    }
    // The D must be the first character: a leading blank is not skipped, and an empty text is no
    // ditto.
    for (const char* text : {"", "2", "AP", " d"}) {
        EXPECT_FALSE(IsDittoText(text)) << text;
    }
}

} // namespace
