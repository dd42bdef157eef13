// Damage cases: the list, the flags of linked groups, the current case and the damage-case
// table on an offscreen grid window.
#include "tanks/damage_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "results/browser_functions.h"
#include "document/document_services.h"
#include "foundation/file_types.h"
#include "results/browser_wnd.h"
#include "sections/stage_records.h"
#include "tanks/tank_services.h"
#include "tests/support/scoped_services.h"
#include "tests/tanks/tank_fixture.h"

namespace {

// Flag positions count from 1 while the vector counts from 0, so element k holds Flag(k + 1).
// Comparing whole vectors also checks the number of flags, not just their values.
std::vector<int> Flags(int c) {
    std::vector<int> flags;
    for (int i = 1; i <= DamageCases().CaseAt(c).FlagCount(); ++i) {
        flags.push_back(DamageCases().CaseAt(c).Flag(i));
    }
    return flags;
}

using V = std::vector<int>;

// Counts the criteria's dirty marks and the damage-case changes told while it lives.
struct RecordingTankServices : ScopedServices<TTankServices, SetTankServices> {
    // Both callbacks raise the same counter, so a test sees how many notifications came in total
    // but not which of the two it was.
    int dirty = 0;
    void MarkCriteriaDirty() override { ++dirty; }
    void DamageCaseChanged() override { ++dirty; }
};

// A lone case counts as no damage case defined: CasesDefined stays 0 although CaseCount is 1.
TEST(TDamageCaseList, StartsWithOneCaseWithoutFlags) {
    const TDamageCaseList list;
    EXPECT_EQ(list.CaseCount(), 1);
    EXPECT_EQ(list.CaseCopyAt(1).Name(), "A case");
    EXPECT_EQ(list.CaseCopyAt(1).FlagCount(), 0);
    EXPECT_EQ(list.CurrentCaseIndex(), 1);
    EXPECT_EQ(list.CasesDefined(), 0);
}

// Positions run from 1 to the count, and an insertion may also use count + 1, which appends. With
// two flags {0, 1}, inserting at 4 and removing at 0 or 3 change nothing. Inserting 1 at position
// 3 then gives {0, 1, 1}, and inserting 0 at position 1 shifts the rest to {0, 0, 1, 1}.
TEST(TDamageCase, InsertsAndRemovesFlagsOnlyWithinRange) {
    TDamageCase damage(2);
    damage.Flag(2) = 1;
    damage.InsertTank(4, 1); // count + 2
    damage.RemoveTank(0);
    damage.RemoveTank(3);
    EXPECT_EQ(damage.FlagCount(), 2);
    damage.InsertTank(3, 1);
    damage.InsertTank(1, 0);
    EXPECT_EQ(damage.FlagCount(), 4);
    // The weights 1, 2 and 4 give each combination of 0/1 flags its own sum, so 6 means flag 2 is
    // clear while flags 3 and 4 are set.
    EXPECT_EQ(damage.Flag(2) + 2 * damage.Flag(3) + 4 * damage.Flag(4), 2 + 4);
    damage.AppendTank(1);
    EXPECT_EQ(damage.Flag(5), 1);
}

class DamageCaseTest : public TankModelTest {
protected:
    // The tank group and the compartment; the intact case alone.
    void SetUp() override {
        // The items are added before the reset, so the intact case the tests start from has four
        // flags: the tank at 1, its linked tanks at 2 and 3 and the compartment at 4.
        TankModelTest::SetUp();
        AddTankGroup();
        DamageCases().ResetToIntact();
    }
};

TEST_F(DamageCaseTest, ResetToIntactAndNewCases) {
    TDamageCaseList& list = DamageCases();
    EXPECT_EQ(list.CaseCount(), 1);
    EXPECT_EQ(list.CaseAt(1).Name(), "Intact");
    EXPECT_EQ(Flags(1), (V{0, 0, 0, 0}));
    EXPECT_EQ(list.Saved(), 1);
    list.AddCase();
    EXPECT_EQ(list.Saved(), 0);
    list.AddCase();
    EXPECT_EQ(list.CaseCount(), 3);
    EXPECT_EQ(list.CaseAt(2).Name(), "DCase 1");
    EXPECT_EQ(list.CaseAt(3).Name(), "DCase 2");
    EXPECT_EQ(Flags(3), (V{0, 0, 0, 0}));
    EXPECT_EQ(list.CasesDefined(), 1);
    // The new case takes position 2 but is named "DCase 3": the number continues after the names
    // already given and does not follow the position.
    list.InsertNewCase(2);
    EXPECT_EQ(list.CaseAt(2).Name(), "DCase 3");
    list.ResetToIntact();
    EXPECT_EQ(list.CaseCount(), 1);
    EXPECT_EQ(list.CasesDefined(), 0);
    EXPECT_EQ(list.Saved(), 1);

    list.InitDamageFile();
    EXPECT_EQ(list.DamageFile().GetBaseName(), "DamageCase");
    EXPECT_EQ(list.DamageFile().GetExtension(), ExtensionOfType(kFileTypeDamageCase));
}

TEST_F(DamageCaseTest, SetTankDamageFloodsTheWholeGroup) {
    TDamageCaseList& list = DamageCases();
    list.AddCase();
    list.AddCase();
    // The steps build on one another, each starting from the flags the one before left in case 2.
    // The second step therefore has a flooded group to clear.
    struct Step {
        const char* what;
        int item, value;
        V expected; // case 2 after the step
    };
    const Step steps[] = {
        {"the tank floods its linked tanks", 1, 1, {1, 1, 1, 0}},
        {"a linked tank clears its owner and the other linked tank", 3, 0, {0, 0, 0, 0}},
        {"a compartment alone", 4, 1, {0, 0, 0, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        list.SetTankDamage(2, s.item, s.value);
        EXPECT_EQ(Flags(2), s.expected);
        // Case 3 is never the target in this loop, so its zeros show that an edit reaches only the
        // case it names.
        EXPECT_EQ(Flags(3), (V{0, 0, 0, 0}));
    }
    // A linked item whose parent id matches no item changes alone.
    TankAt(2).parentId = 555;
    // With the parent link broken, the search for the group finds no owner, so flag 2 is set while
    // 1 and 3 stay clear.
    list.SetTankDamage(3, 2, 1);
    EXPECT_EQ(Flags(3), (V{0, 1, 0, 0}));
}

TEST_F(DamageCaseTest, EveryEditClearsSavedAndChoosingACaseDoesNot) {
    TDamageCaseList& list = DamageCases();
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"AddCase", [&] { list.AddCase(); }},
        {"InsertNewCase", [&] { list.InsertNewCase(1); }},
        {"DeleteCase", [&] { list.DeleteCase(1); }},
        {"SetAllCases", [&] { list.SetAllCases(4, 0); }},
        {"InsertTank", [&] { list.InsertTank(5, 0); }},
        {"RemoveTank", [&] { list.RemoveTank(4); }},
        {"SetTankDamage", [&] { list.SetTankDamage(1, 4, 1); }},
    };
    // The reset sets Saved back to 1 before each edit. Without it the first edit would leave Saved
    // at 0 and the later checks would pass whatever the edits did.
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        list.ResetToIntact();
        ASSERT_EQ(list.Saved(), 1);
        e.edit();
        EXPECT_EQ(list.Saved(), 0);
    }
    list.ResetToIntact();
    list.SetCurrentCase(1);
    EXPECT_EQ(list.Saved(), 1);
}

TEST_F(DamageCaseTest, AnyDamageFollowsTheCurrentCase) {
    TDamageCaseList& list = DamageCases();
    list.AddCase();
    list.SetTankDamage(2, 4, 1);
    EXPECT_EQ(list.AnyDamage(), 0); // the intact case is current
    // No flag changes between the two checks; the answer moves from 0 to 1 only because another
    // case becomes current.
    list.SetCurrentCase(2);
    EXPECT_EQ(list.AnyDamage(), 1);
    list.SetTankDamage(2, 4, 0);
    EXPECT_EQ(list.AnyDamage(), 0);
}

TEST_F(DamageCaseTest, InsertingAndDeletingItemsKeepsEveryCasesFlagsInStep) {
    TDamageCaseList& list = DamageCases();
    list.AddCase();
    list.SetTankDamage(2, 4, 1);
    // The test calls only the tank model's functions and never the list's own InsertTank or
    // RemoveTank. The compartment's flag in case 2 has to move from position 4 to 5 with its item,
    // and back to 4 after the deletion.
    InsertNewTank(1); // the new item at position 2
    EXPECT_EQ(Flags(1), (V{0, 0, 0, 0, 0}));
    EXPECT_EQ(Flags(2), (V{0, 0, 0, 0, 1}));
    DeleteTank(2);
    EXPECT_EQ(Flags(2), (V{0, 0, 0, 1}));
    EXPECT_EQ(list.Saved(), 0);
}

TEST_F(DamageCaseTest, TheCurrentCaseStaysTheSameCaseWhenCasesComeAndGo) {
    TDamageCaseList& list = DamageCases();
    list.AddCase();
    list.AddCase();
    list.AddCase(); // Intact, DCase 1, DCase 2, DCase 3
    // The current case is DCase 2 at index 3. Deleting DCase 1 in front of it must lower the index
    // to 2, otherwise the selection would slip to DCase 3.
    list.SetCurrentCase(3);
    list.DeleteCase(2);
    EXPECT_EQ(list.CurrentCaseIndex(), 2);
    EXPECT_EQ(list.CurrentCase().Name(), "DCase 2");
    // An insertion in front of the current case raises its index from 2 to 3, so the name stays
    // the same. The list is now the unnamed case, Intact, DCase 2, DCase 3.
    list.InsertCaseAt(1, TDamageCase(4));
    EXPECT_EQ(list.CurrentCase().Name(), "DCase 2");
    list.DeleteCase(list.CurrentCaseIndex()); // its successor
    EXPECT_EQ(list.CurrentCase().Name(), "DCase 3");
    // DCase 3 was last, so nothing follows it and the selection falls back to the new last case,
    // Intact at index 2 of 2.
    list.DeleteCase(list.CurrentCaseIndex()); // the last: the new last
    EXPECT_EQ(list.CurrentCaseIndex(), list.CaseCount());
    EXPECT_EQ(list.CurrentCase().Name(), "Intact");
    EXPECT_EQ(list.CasesDefined(), 1);
    list.DeleteCase(1);
    EXPECT_EQ(list.CaseCount(), 1);
    EXPECT_EQ(list.CasesDefined(), 0);
    // With one case left, positions 0 and 2 are out of range for every call here. InsertCaseAt
    // refuses position 2 even though it is count + 1, unlike TDamageCase::InsertTank, which
    // appends there.
    list.DeleteCase(0);
    list.DeleteCase(2);
    list.InsertCaseAt(2, TDamageCase(4));
    list.SetCurrentCase(2);
    EXPECT_EQ(list.CaseCount(), 1);
    EXPECT_EQ(list.CurrentCaseIndex(), 1);
}

TEST_F(DamageCaseTest, ADamagedTankUsesTheSmallerPermeabilityAndACompartmentItsIntactOne) {
    TDamageCaseList& list = DamageCases();
    list.AddCase();
    TankAt(1).intactPermeability = 0.95;
    TankAt(1).damagedPermeability = 0.85;
    TankAt(4).intactPermeability = 0.9;
    TankAt(4).damagedPermeability = 0.6;
    // Both items are flagged in case 2, so the different results below come from their kind: the
    // tank takes the smaller of its two values, min(0.95, 0.85) = 0.85, while the compartment
    // keeps 0.9.
    list.SetTankDamage(2, 1, 1);
    list.SetTankDamage(2, 4, 1);
    EXPECT_EQ(TankEffectivePermeability(1), 0.95); // case 1 current: intact
    list.SetCurrentCase(2);
    EXPECT_EQ(TankEffectivePermeability(1), 0.85);
    EXPECT_EQ(TankEffectivePermeability(4), 0.9);
    // For a compartment the function does not return the damagedPermeability field, which holds
    // 0.6, but the intact value.
    EXPECT_EQ(TankDamagedPermeability(4), 0.9);
    TankAt(1).damagedPermeability = 0.99; // larger than the intact one
    EXPECT_EQ(TankEffectivePermeability(1), 0.95);
}

TEST_F(DamageCaseTest, ChoosingACaseMarksTheSectionsStaleAndTheCriteriaDirtyOnce) {
    RecordingTankServices services;
    struct HullView : ScopedServices<TDocumentServices, SetDocumentServices> {
        int asked = 0;
        // The comma expression counts the call first and then returns 2 as the view id.
        int HullViewId() override { return ++asked, 2; } // the view to redraw
    } document;
    DamageCases().AddCase();
    // Set to 1 by hand so that the 0 checked after the change of case must come from
    // SetCurrentCase.
    StageModule().sectionsCurrent = 1;
    DamageCases().SetCurrentCase(2);
    EXPECT_EQ(DamageCases().CurrentCaseIndex(), 2);
    EXPECT_EQ(StageModule().sectionsCurrent, 0);
    EXPECT_EQ(services.dirty, 1);
    EXPECT_EQ(document.asked, 1);
    // Two cases exist, so 3 and 0 are refused before anything is notified: both counters and the
    // current index stay as they were.
    DamageCases().SetCurrentCase(3);
    DamageCases().SetCurrentCase(0);
    EXPECT_EQ(services.dirty, 1);
    EXPECT_EQ(document.asked, 1);
    EXPECT_EQ(DamageCases().CurrentCaseIndex(), 2);
}

// Puts the damage table into a real grid window above the tank group. The grid gets a pointer to
// the source member, so TearDown must delete the grid while the fixture's members still exist.
class DamageTableTest : public DamageCaseTest {
protected:
    void SetUp() override {
        DamageCaseTest::SetUp();
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 600, 400};
        parent = platform::CreateWindowOfClass(creation);
        grid = NewBrowserWnd(parent, 3, {0, 0, 600, 400}, 0, &source, 0);
    }
    // Runs in the reverse order of SetUp: the grid goes before the parent window that holds it,
    // and the tank model last.
    void TearDown() override {
        DeleteBrowserWnd(&grid);
        platform::DestroyWindow(parent);
        DamageCaseTest::TearDown();
    }
    // A missing column yields "(none)", so a wrong column count shows up as a failed comparison
    // and not as a null dereference.
    std::string Title(int c) const {
        const BrowserColumn* column = grid->Data().Column(c);
        return column != nullptr ? column->title : "(none)";
    }

    TDamageTableSource source;
    platform::Window* parent = nullptr;
    TBrowserWnd* grid = nullptr;
};

TEST_F(DamageTableTest, RebuildingTheColumnsLeavesANameColumnAndOneColumnPerCase) {
    // Starts with more columns than the table needs, so the rebuild has to remove old ones: five
    // become three, the name column and one for each of the two cases.
    for (int c = 1; c <= 5; ++c) {
        BrowserAddColumn("c" + std::to_string(c), "", 0, 50, 1, grid, kCellEdit);
    }
    DamageCases().AddCase();
    DamageCases().RebuildDamageColumns(grid);
    EXPECT_EQ(BrowserColumnCount(grid), 3);
    EXPECT_EQ(Title(1), "Compartment/Tank");
    EXPECT_EQ(Title(2), "Intact");
    EXPECT_EQ(Title(3), "DCase 1");

    DamageCases().AddCase();
    DamageCases().RebuildDamageColumns(grid);
    // Stops the test here if the column is missing, because the pointer to column 4 is
    // dereferenced below.
    ASSERT_EQ(BrowserColumnCount(grid), 4);
    EXPECT_EQ(Title(4), "DCase 2");
    const BrowserColumn* added = grid->Data().Column(4);
    EXPECT_EQ(added->kind, kCellCheckBox);
    EXPECT_EQ(added->readOnly, 0);
    EXPECT_EQ(added->width, 50);
    // A null grid is accepted and the call simply returns.
    DamageCases().RebuildDamageColumns(nullptr);
}

TEST_F(DamageTableTest, RowsAreTheTanksAndCompartmentsAndCellsSetTheGroup) {
    RecordingTankServices services;
    DamageCases().AddCase();
    DamageCases().RebuildDamageColumns(grid);
    // Four items give two rows, since linked tanks have no row of their own. Row 2 therefore leads
    // to item 4, and a row past the end gives 0.
    EXPECT_EQ(DamageRowCount(), 2); // T and C
    EXPECT_EQ(DamageRowToTank(1), 1);
    EXPECT_EQ(DamageRowToTank(2), 4);
    EXPECT_EQ(DamageRowToTank(3), 0);
    EXPECT_EQ(BrowserUpdateRows(0, grid), 1);
    EXPECT_EQ(BrowserSourceRowCount(grid), 2);

    BrowserCell cell;
    cell.value = 1;
    // Case c is shown in column c + 1, so column 2 is the intact case. Writing to it is refused
    // and marks nothing dirty.
    SetDamageCell(1, 2, cell); // the intact case
    EXPECT_EQ(Flags(1), (V{0, 0, 0, 0}));
    EXPECT_EQ(services.dirty, 0);
    SetDamageCell(1, 3, cell); // not the current case
    EXPECT_EQ(Flags(2), (V{1, 1, 1, 0}));
    EXPECT_EQ(services.dirty, 0);
    DamageCases().SetCurrentCase(2);
    StageModule().sectionsCurrent = 1;
    cell.value = 0;
    // Choosing case 2 gave the first mark and this write gives the second. The flag was already 0,
    // so a write to the current case refreshes even when the value stays the same.
    SetDamageCell(2, 3, cell);
    EXPECT_EQ(services.dirty, 2); // the current case refreshed
    EXPECT_EQ(StageModule().sectionsCurrent, 0);
    // A nonzero value is stored as 1, so the flag reads 1 and not 5.
    cell.value = 5;
    SetDamageCell(2, 3, cell);
    EXPECT_EQ(Flags(2), (V{1, 1, 1, 1}));
    SetDamageCell(2, 9, cell); // no such case
    SetDamageCell(7, 3, cell); // no such row

    BrowserCell read;
    // The 42 must survive reading column 1, which shows that the name column fills only the text
    // and leaves the value alone.
    read.value = 42;
    GetDamageCell(2, 1, &read);
    EXPECT_EQ(read.text, "C");
    EXPECT_EQ(read.value, 42);
    GetDamageCell(2, 3, &read);
    EXPECT_EQ(read.value, 1);
    GetDamageCell(2, 2, &read);
    EXPECT_EQ(read.value, 0);
}

} // namespace
