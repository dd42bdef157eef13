// The tank model's records, the fluid table and the model reset.
#include "tanks/tank_model.h"

#include <gtest/gtest.h>

#include "tests/tanks/tank_fixture.h"

namespace {

struct FluidRow {
    int slot;
    const char* name;
    const char* code;
    double density; // kg/m^3
};
// The standard table: fresh water 1000, sea water 1025.2 kg/m^3, the oils and the customs.
const FluidRow kStandardTable[] = {
    {0, "???", "??", 1000.0},           {1, "Fresh Water", "W", 1000.0},
    {2, "Sea Water", "S", 1025.2},      {3, "Fuel Oil", "F", 944.3},
    {4, "Diesel", "D", 820.3},          {5, "Lube Oil", "L", 920.0},
    {6, "Gasoline leaded", "G", 749.9}, {7, "ANS Crude", "C", 888.3},
    {8, "JFA", "J", 820.3},             {9, "Unlead. Gas.", "U", 749.9},
    {10, "MTBE", "M", 747.1},           {11, "Gasoil", "GO", 852.4},
    {12, "Slops", "SL", 913.0},         {13, "Custom 1", "C1", 1000.0},
    {14, "Custom 2", "C2", 1000.0},     {15, "Custom 3", "C3", 1000.0},
    {16, "Custom 4", "C4", 1000.0},     {17, "???", "??", 1000.0},
    {18, "Water Ballast", "B", 1025.2}, {19, "???", "??", 1000.0},
    {20, "Custom 5", "C5", 1000.0},
};

// Goes through every slot from 0 to 20, placeholders included, and the trace names the slot that
// fails. Densities are compared exactly, since the reset should store the same constants.
void ExpectStandardTable() {
    for (const FluidRow& row : kStandardTable) {
        SCOPED_TRACE(row.slot);
        EXPECT_EQ(Fluid(row.slot).name, row.name);
        EXPECT_EQ(Fluid(row.slot).code, row.code);
        EXPECT_EQ(Fluid(row.slot).density, row.density);
    }
}

using ResetTankModelTest = TankModelTest;

// Spoils one standard slot, one placeholder and one custom slot, and moves two display flags off
// their defaults, so that a reset which skipped any of these kinds would show. The insertions had
// cleared the saved flag; an emptied model counts as saved again.
TEST_F(ResetTankModelTest, EmptiesTheModelAndPutsBackEveryFluidSlot) {
    for (int k = 0; k < 3; ++k) {
        InsertNewTank(k);
    }
    Fluid(2).density = 1030.0;
    Fluid(17).name = "Mud";
    Fluid(13).code = "X";
    TankModel().showTankNames = 1;
    TankModel().showDamagedTanks = 0;

    ResetTankModel();
    EXPECT_EQ(TankCount(), 0);
    EXPECT_EQ(TankModel().tanks.Count(), 0);
    EXPECT_EQ(TankModel().saved, 1);
    EXPECT_EQ(TankModel().tankFile.GetBaseName(), "Compartment");
    EXPECT_EQ(TankModel().showTankNames, 0);
    EXPECT_EQ(TankModel().showDamagedTanks, 1);
    EXPECT_EQ(TankModel().showDamagedCompartments, 1);
    EXPECT_EQ(TankModel().showIntactTanks, 0);
    ExpectStandardTable();
}

// The reset supplies the default name only when none is set. A path chosen earlier survives, and
// the default returns once the path itself has been reset.
TEST_F(ResetTankModelTest, KeepsAFileNameThatIsAlreadySet) {
    TankModel().tankFile.SetFullPath("/ships/hold.bqt");
    ResetTankModel();
    EXPECT_EQ(TankModel().tankFile.GetBaseName(), "hold");
    TankModel().tankFile.Reset();
    ResetTankModel();
    EXPECT_EQ(TankModel().tankFile.GetBaseName(), "Compartment");
}

using RestoreStandardFluidsTest = TankModelTest;

// The two kinds of slot are treated differently. Standard slots go back completely, so fuel oil
// returns from 900 to 944.3. A custom slot keeps the user's name and density, and loses only a
// code that another slot uses, here the W of fresh water.
TEST_F(RestoreStandardFluidsTest, ACustomSlotWhoseCodeClashesTakesItsOwnCodeBack) {
    Fluid(14).code = "W";
    Fluid(14).name = "Brine";
    Fluid(14).density = 1200.0;
    Fluid(3).density = 900.0;
    RestoreStandardFluids();
    EXPECT_EQ(Fluid(14).code, "C2");
    EXPECT_EQ(Fluid(14).name, "Brine");
    EXPECT_EQ(Fluid(14).density, 1200.0);
    EXPECT_EQ(Fluid(3).density, 944.3);
}

TEST_F(RestoreStandardFluidsTest, AnUnusedCodeStays) {
    Fluid(14).code = "BR";
    RestoreStandardFluids();
    EXPECT_EQ(Fluid(14).code, "BR");
}

// A clash is seen from both sides, so neither slot wins by coming first: each falls back to its
// own standard code.
TEST_F(RestoreStandardFluidsTest, TwoCustomSlotsSharingACodeAreBothReset) {
    Fluid(15).code = "XX";
    Fluid(20).code = "XX";
    EXPECT_TRUE(FluidCodeClash(15));
    EXPECT_TRUE(FluidCodeClash(20));
    RestoreStandardFluids();
    EXPECT_EQ(Fluid(15).code, "C3");
    EXPECT_EQ(Fluid(20).code, "C5");
}

TEST_F(RestoreStandardFluidsTest, SlotZeroIsNeverCompared) {
    // Slots 17 and 19 are placeholders with the same code: each clashes with the other, and
    // slot 0's identical code does not count.
    EXPECT_TRUE(FluidCodeClash(17));
    Fluid(17).code = "Q";
    EXPECT_FALSE(FluidCodeClash(19)); // only slot 0 still reads "??"
}

using NewTankDefaultsTest = TankModelTest;

// The geometry of a new item follows the frame of reference, so the frame is set before the
// defaults are read. The ends both lie at (0 + 80) / 2 = 40, giving the item no length until it is
// edited.
TEST_F(NewTankDefaultsTest, GiveTheDefaultsOfANewItem) {
    SetFrameOfReference(0.0, 0.0, 3.0, 80.0, 1.5);
    for (int k = 0; k < 3; ++k) {
        InsertNewTank(k);
    }
    TTank tank;
    NewTankDefaults(TankModel(), &tank);
    EXPECT_EQ(tank.name, "Tank 3");
    EXPECT_NE(tank.id, 0);
    EXPECT_NE(tank.id, kNoTankId);
    EXPECT_EQ(tank.parentId, kNoTankId);
    EXPECT_EQ(tank.intactPermeability, 1.0);
    EXPECT_EQ(tank.damagedPermeability, 0.95);
    EXPECT_EQ(tank.specificGravity, 1.0);
    EXPECT_EQ(tank.levelGuess, 0.5);
    EXPECT_EQ(tank.sameEnds, 1);
    // The defaults announce one calibration row but hold none. InsertNewTank supplies the row: the
    // next test writes to row 1 straight after an insertion.
    EXPECT_EQ(tank.calibrationRowCount, 1);
    EXPECT_EQ(tank.calibrated, 0);
    EXPECT_EQ(tank.calibrationRows.Count(), 0);
    EXPECT_EQ(tank.foreX, 40.0); // midships, the mean of the perpendiculars
    EXPECT_EQ(tank.aftX, 40.0);
    EXPECT_EQ(tank.aftTopZ, 1.5); // the baseline
    EXPECT_EQ(tank.foreBottomZ, 1.5);
    EXPECT_EQ(tank.builtSections.Count(), kTankSections);
    EXPECT_EQ(tank.waterlinePoints.Count(), 2);
}

TEST_F(NewTankDefaultsTest, AssigningAnItemCopiesItsCurvesAndRowsAndItselfChangesNothing) {
    InsertNewTank(0);
    TTank& tank = TankAt(1);
    SetupCurve(tank.builtSections.At(3), 4, 0, 0, 0);
    CurvePointAt(tank.builtSections.At(3), 2).y = 2.5f;
    tank.calibrationRows.At(1).volume = 12.0;
    // Source and target are the same object here, so an assignment that emptied the target before
    // copying would lose the curve and the row.
    AssignTank(&tank, tank);
    EXPECT_EQ(tank.builtSections.At(3).count, 4);
    EXPECT_EQ(tank.calibrationRows.At(1).volume, 12.0);

    TTank copy;
    AssignTank(&copy, tank);
    EXPECT_EQ(copy.builtSections.At(3).count, 4);
    EXPECT_EQ(CurvePointAt(copy.builtSections.At(3), 2).y, 2.5f);
    EXPECT_EQ(copy.calibrationRows.Count(), 1);
    EXPECT_EQ(copy.calibrationRows.At(1).volume, 12.0);
    // The id is copied as well, so a copied item shares its identity with the source, and a caller
    // who wants a separate item must give it a new one.
    EXPECT_EQ(copy.id, tank.id);
}

} // namespace
