// The operations on the items of the tank model: fall-backs, setters, groups, moves, the
// section extents and the tank centres.
#include "tanks/tank_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/view_transform.h"

#include "tests/tanks/tank_fixture.h"

namespace {

class TankListTest : public TankModelTest {
protected:
    // Runs the base reset first, so the model is empty before three default items are appended.
    // The tests below rely on exactly three items: 1 to 3 are valid indices and 4 is the first
    // invalid one.
    void SetUp() override {
        TankModelTest::SetUp();
        for (int k = 0; k < 3; ++k) {
            InsertNewTank(k);
        }
    }
};

// The tolerant readers take any index and answer a fixed fall-back, so a caller may pass 0 for no
// item without checking first. The three indices lie just below the range, just above it and well
// under zero.
TEST_F(TankListTest, InvalidIndicesReadTheFallBacks) {
    for (int i : {0, TankCount() + 1, -4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TankKind(i), 1);
        EXPECT_EQ(TankId(i), 99);
        EXPECT_EQ(TankParentId(i), 99);
        EXPECT_EQ(TankName(i), "");
        EXPECT_EQ(TankIntactPermeability(i), 1.0);
        EXPECT_EQ(TankDamagedPermeability(i), 1.0);
        EXPECT_EQ(TankEffectivePermeability(i), 1.0);
        EXPECT_EQ(TankSpecificGravity(i), 1.0);
        EXPECT_EQ(TankFluidName(i), "");
        EXPECT_EQ(TankCalibrationRowCount(i), 0);
        EXPECT_EQ(TankSectionCount(i), 0);
        EXPECT_EQ(TankSectionX(i, 1), 0.0);
        EXPECT_FALSE(IsNonBuoyant(i));
        EXPECT_FALSE(TankCalibrated(i));
        // The getters with an output argument differ on failure. GetTankFluid leaves the caller's
        // value alone, so 7 survives, while GetTankLevelGuess overwrites the 3.0 with 0.0.
        std::int32_t fluid = 7;
        EXPECT_FALSE(GetTankFluid(i, &fluid));
        EXPECT_EQ(fluid, 7);
        double guess = 3.0;
        EXPECT_FALSE(GetTankLevelGuess(i, &guess));
        EXPECT_EQ(guess, 0.0);
        TTank copy;
        GetTankCopy(&copy, i);
        EXPECT_EQ(copy.name, "Tank 3"); // the defaults of a new item
    }
    // Setters ignore an invalid index. The insertions have already cleared the saved flag, so it
    // is raised by hand before the second SetTankName to show that an ignored call leaves it
    // alone.
    SetTankName(0, "X");
    SetTankIntactPermeability(4, 0.5);
    EXPECT_EQ(TankModel().saved, 0); // the insertions
    TankModel().saved = 1;
    SetTankName(0, "X");
    EXPECT_EQ(TankModel().saved, 1);
    SetTankKind(0, 2);
    EXPECT_EQ(TankModel().saved, 0); // the kind clears it whatever the index
}

// These accessors stop the program instead of falling back, so callers must check the range first.
// TankSectionX shows both behaviours: item 0 reads 0.0 in the test above, but section 13 of a
// valid item is fatal. EXPECT_DEATH runs each statement in a child process and matches the
// message, so the model here is unaffected.
TEST_F(TankListTest, AnItemOrSectionOutsideItsRangeIsAProgrammerError) {
    EXPECT_DEATH(TankAt(4), "tank items are 1..TankCount");
    EXPECT_DEATH(TankSectionX(1, 13), "tank sections are 1..12");
    EXPECT_DEATH(TankCentreX(0), "tank items are 1..TankCount");
    EXPECT_DEATH(Fluid(21), "fluid table slots are 0..20");
}

// With slot 0 the gravity passed in is stored and read back as it is. With another slot the 1.2 is
// not kept: TankSpecificGravity divides the slot's density by 1000 on every read, so changing sea
// water to 1030 turns 1.0252 into 1.03 without touching the item.
TEST_F(TankListTest, ATableFluidSetsTheSpecificGravityFromItsDensity) {
    SetTankFluid(1, 1.2, 0);
    EXPECT_EQ(TankAt(1).specificGravity, 1.2);
    EXPECT_EQ(TankSpecificGravity(1), 1.2);
    EXPECT_EQ(TankFluidName(1), "");
    SetTankFluid(1, 1.2, 2);
    EXPECT_DOUBLE_EQ(TankSpecificGravity(1), 1.0252); // sea water, 1025.2 kg/m^3
    EXPECT_EQ(TankAt(1).specificGravity, 99999999.0);
    EXPECT_EQ(TankFluidName(1), "Sea Water");
    Fluid(2).density = 1030.0;
    EXPECT_DOUBLE_EQ(TankSpecificGravity(1), 1.03);
}

TEST_F(TankListTest, TheCalibrationRowCountStaysWithinZeroToTwentyEight) {
    TTank& tank = TankAt(2);
    tank.calibrated = 1;
    // Out-of-range counts are dropped, not clamped: the item keeps its single row and stays
    // calibrated. An accepted count, as 28 below, clears the calibrated flag, so code that fills a
    // table must set the flag after sizing it.
    SetTankCalibrationRowCount(2, 29);
    SetTankCalibrationRowCount(2, -1);
    EXPECT_EQ(tank.calibrationRowCount, 1);
    EXPECT_EQ(tank.calibrationRows.Count(), 1);
    EXPECT_EQ(tank.calibrated, 1);
    SetTankCalibrationRowCount(2, 28);
    EXPECT_EQ(TankCalibrationRowCount(2), 28);
    EXPECT_EQ(tank.calibrated, 0);
    SetTankCalibrationRowCount(2, 0);
    EXPECT_EQ(TankCalibrationRowCount(2), 0);
    EXPECT_EQ(tank.calibrationRows.Count(), 0);
}

// Writing works on an uncalibrated item, but reading hides the stored values until the flag is
// set. The 40.0 stored in row 2 therefore reads 0.0 first and appears once calibrated is 1. Row 4
// of 3 is ignored on writing and reads zeros.
TEST_F(TankListTest, CalibrationRowsReadZerosUntilTheItemIsCalibrated) {
    SetTankCalibrationRowCount(1, 3);
    CalibrationRow row;
    row.volume = 40.0;
    row.sounding = 2.0;
    SetCalibrationRow(1, 2, row);
    SetCalibrationRow(1, 4, row); // no such row
    EXPECT_EQ(GetCalibrationRow(1, 2).volume, 0.0);
    TankAt(1).calibrated = 1;
    EXPECT_EQ(GetCalibrationRow(1, 2).volume, 40.0);
    EXPECT_EQ(GetCalibrationRow(1, 4).volume, 0.0);

    row.sounding = 0.5;
    SetCalibrationRow(1, 1, row);
    // The sort callbacks take row numbers only, so sortTank must name the item before they run.
    // The key is the sounding: rows 1 and 2 hold 0.5 and 2.0, and the swap exchanges them.
    TankModel().sortTank = 1;
    EXPECT_EQ(CalibrationSortKey(1), 0.5);
    CalibrationSortSwap(1, 2);
    EXPECT_EQ(CalibrationSortKey(1), 2.0);
    EXPECT_EQ(CalibrationSortKey(2), 0.5);
}

class TankGroupTest : public TankModelTest {
protected:
    void SetUp() override {
        TankModelTest::SetUp();
        AddTankGroup();
    }
};

// Only the owning tank heads a group. It is member 1, its linked tanks follow in list order, and a
// member number past the size gives 0. Asked for a compartment or for a linked tank itself, the
// size is 0.
TEST_F(TankGroupTest, ATankAndItsLinkedTanksFormAGroupInListOrder) {
    EXPECT_EQ(TankGroupSize(1), 3);
    EXPECT_EQ(TankGroupMember(1, 1), 1);
    EXPECT_EQ(TankGroupMember(1, 2), 2);
    EXPECT_EQ(TankGroupMember(1, 3), 3);
    EXPECT_EQ(TankGroupMember(1, 4), 0);
    EXPECT_EQ(TankGroupSize(4), 0); // a compartment
    EXPECT_EQ(TankGroupSize(2), 0);
    int owner = 0;
    EXPECT_TRUE(FindLinkedParent(3, &owner));
    EXPECT_EQ(owner, 1);
    // On failure the output is still written: it receives the item's own index, 4, not the 1 left
    // by the call before.
    EXPECT_FALSE(FindLinkedParent(4, &owner));
    EXPECT_EQ(owner, 4);
}

// The new name spreads to items that match on both parent id and kind. L1 carries the
// compartment's id 13 but is a linked tank, so it keeps its name, while LC follows. The cut at 31
// bytes leaves the trailing space in place.
TEST_F(TankGroupTest, RenamingACompartmentRenamesItsLinkedCompartmentsOnly) {
    TankAt(2).parentId = 13; // a linked tank naming the compartment's id
    AddItem("LC", tank_kind::linkedCompartment, 14);
    TankAt(5).parentId = 13;
    TankModel().saved = 1;
    SetTankName(4, "Forepeak void with a name much longer than thirty-one characters");
    EXPECT_EQ(TankName(4), "Forepeak void with a name much ");
    EXPECT_EQ(TankName(5), TankName(4));
    EXPECT_EQ(TankName(2), "L1");
    EXPECT_EQ(TankModel().saved, 0);
}

// The limit counts UTF-8 bytes, and a character that would cross byte 31 is dropped whole. What is
// kept is always a prefix: in the fourth case the 4-byte character would end at byte 32, so the é
// after it goes too, although 28 + 2 bytes would fit.
TEST_F(TankGroupTest, NamesAreCutAtAWholeCharacterWithinThirtyOneBytes) {
    const std::string a28(28, 'a');
    const struct {
        std::string given, kept;
    } cases[] = {
        {a28 + "aa\u00e9", a28 + "aa"},                 // 32 bytes: the é would be split
        {a28 + "a\u00e9\u20ac", a28 + "a\u00e9"},       // 34 bytes: é ends at byte 31
        {a28 + "\u20acx", a28 + "\u20ac"},               // the euro sign ends at byte 31
        {a28 + "\U0001F6A2\u00e9", a28},                 // a 4-byte character from byte 29
        {"Caf\u00e9", "Caf\u00e9"},
    };
    for (const auto& c : cases) {
        SetTankName(1, c.given);
        EXPECT_EQ(TankName(1), c.kept) << c.given;
        EXPECT_LE(TankName(1).size(), 31u);
    }
}

// The flag is looked up through the parent id, so L1 reads as calibrated although only T was
// marked. C has no owner and answers for itself, which also makes AllTanksCalibrated false. A
// parent id that no item carries, such as 500, gives false.
TEST_F(TankGroupTest, ALinkedTankAnswersItsOwnersCalibration) {
    TankAt(1).calibrated = 1;
    EXPECT_TRUE(TankCalibrated(2));
    EXPECT_FALSE(TankCalibrated(4));
    EXPECT_FALSE(AllTanksCalibrated());
    TankAt(2).parentId = 500;
    EXPECT_FALSE(TankCalibrated(2));
}

// A change to L2 invalidates the table held by T, since the linked tank answers with its owner's
// calibration. The rows are zeroed, not removed: row 2 can still be read and its volume is 0.
TEST_F(TankGroupTest, InvalidatingALinkedTanksCalibrationClearsItsOwnersToo) {
    SetTankCalibrationRowCount(1, 2);
    TankAt(1).calibrationRows.At(2).volume = 9.0;
    TankAt(1).calibrated = 1;
    SetTankIntactPermeability(3, 0.9);
    EXPECT_EQ(TankAt(1).calibrated, 0);
    EXPECT_EQ(TankAt(1).calibrationRows.At(2).volume, 0.0);
}

// Ids are not forced to be unique. With 7 on items 1 and 4, the search returns 4. A failed search
// leaves the output as it was, unlike FindLinkedParent.
TEST_F(TankGroupTest, FindTankByIdReturnsTheLaterOfTwoEqualIds) {
    TankAt(4).id = 7;
    int index = 0;
    EXPECT_TRUE(FindTankById(7, &index));
    EXPECT_EQ(index, 4);
    index = -1;
    EXPECT_FALSE(FindTankById(1234, &index));
    EXPECT_EQ(index, -1);
}

TEST_F(TankListTest, MoveTankShiftsTheItemsBetween) {
    struct MoveCase {
        int from, to;
        const char* order;
    };
    // Moving 3 to 1 pushes A and B down one place; moving 1 to 3 pulls B and C up. Equal positions
    // change nothing, and a target of 4, past the last item, is ignored. The names are set afresh
    // before each move, so the cases do not build on one another.
    const MoveCase cases[] = {{3, 1, "CAB"}, {1, 3, "BCA"}, {2, 2, "ABC"}, {1, 4, "ABC"}};
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        for (int i = 1; i <= 3; ++i) {
            TankAt(i).name = std::string(1, static_cast<char>('A' + i - 1));
        }
        MoveTank(c.from, c.to);
        EXPECT_EQ(TankName(1) + TankName(2) + TankName(3), c.order);
    }
}

// A rectangle section at station x: y from -halfBreadth to halfBreadth, z from top to bottom.
void SetBoxSection(int i, int k, float x, float halfBreadth, float top, float bottom) {
    TCurve& section = TankAt(i).builtSections.At(k);
    // The curve must be given its four points before any is written. Points count from 1 and the
    // two arrays from 0, hence p - 1. The first corner is not repeated at the end.
    SetupCurve(section, 4, 0, 0, 0);
    const float y[] = {-halfBreadth, halfBreadth, halfBreadth, -halfBreadth};
    const float z[] = {top, top, bottom, bottom};
    for (int p = 1; p <= 4; ++p) {
        CurvePointAt(section, p).x = x;
        CurvePointAt(section, p).y = y[p - 1];
        CurvePointAt(section, p).z = z[p - 1];
    }
}

TEST_F(TankListTest, SectionExtentsComeFromTheForemostAndAftmostSections) {
    TTank& tank = TankAt(1);
    double x = 5.0, yMin = 5.0, yMax = 5.0, zMin = 5.0, zMax = 5.0;
    EXPECT_FALSE(GetTankSectionExtents(1, 1, &x, &yMin, &yMax, &zMin, &zMax)); // not built
    EXPECT_EQ(yMin, 5.0);

    tank.sectionsBuilt = 1;
    tank.sectionCount = 4;
    SetBoxSection(1, 1, 10.0f, 2.0f, 1.0f, 3.0f);
    SetBoxSection(1, 2, 14.0f, 3.0f, 0.5f, 3.0f);
    SetBoxSection(1, 3, 14.0f, 1.0f, 0.0f, 1.0f); // as far forward: the first one wins
    // Failure has two forms. Sections that are not built leave every output alone, as above; a
    // built item with an empty section zeroes the y and z outputs but leaves x at its old value.
    EXPECT_FALSE(GetTankSectionExtents(1, 4, &x, &yMin, &yMax, &zMin, &zMax)); // empty
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(yMin + yMax + zMin + zMax, 0.0);
    EXPECT_TRUE(GetTankSectionExtents(1, 2, &x, &yMin, &yMax, &zMin, &zMax));
    EXPECT_EQ(x, 14.0);
    EXPECT_EQ(yMin, -3.0);
    EXPECT_EQ(zMax, 3.0);

    // The limits hold the fore x and aft x, then yMin, yMax, zMin and zMax of the fore section,
    // then the same four of the aft one. Section 2 supplies the fore values, because section 3 at
    // the same x 14 does not replace it.
    UpdateTankSectionExtents(1);
    const std::array<double, 10> expected = {14.0, 10.0, -3.0, 3.0, 0.5, 3.0,
                                             -2.0, 2.0,  1.0,  3.0};
    EXPECT_EQ(tank.sectionLimits, expected);
    // The uncalibrated centre of a box tank is its middle; for tapering ends the mean of the
    // two ends' mid-heights: (0.5 + 3) / 2 and (1 + 3) / 2 give 1.875.
    EXPECT_DOUBLE_EQ(TankCentreX(1), 12.0);
    EXPECT_DOUBLE_EQ(TankCentreY(1), 0.0);
    EXPECT_DOUBLE_EQ(TankCentreZ(1), 1.875);

    // Clearing empties the curves and drops the built flag but keeps the section count. The flag
    // is raised again by hand so that the update meets four empty sections, which must give zeros
    // rather than leave the old limits.
    ClearTankSections(1);
    EXPECT_EQ(tank.sectionsBuilt, 0);
    EXPECT_EQ(tank.builtSections.At(2).count, 0);
    EXPECT_EQ(tank.sectionCount, 4);
    tank.sectionsBuilt = 1;
    UpdateTankSectionExtents(1);
    EXPECT_EQ(tank.sectionLimits, (std::array<double, 10>{}));
}

// Without calibration the centre height is the mean of the mid-heights, (2 + 3) / 2 = 2.5. Once
// calibrated, the centre is taken from row 1, the full tank, and the section limits no longer
// count.
TEST_F(TankListTest, ACalibratedCentreIsTheFullFluidCentre) {
    TTank& tank = TankAt(1);
    tank.sectionLimits = {20.0, 10.0, -1.0, 1.0, 0.0, 4.0, -1.0, 1.0, 2.0, 4.0};
    EXPECT_DOUBLE_EQ(TankCentreZ(1), 2.5); // ends from z 0 to 4 and from 2 to 4
    SetTankCalibrationRowCount(1, 2);
    CalibrationRow full;
    full.centreX = 15.5;
    full.centreY = 0.25;
    full.centreZ = 3.0;
    SetCalibrationRow(1, 1, full);
    tank.calibrated = 1;
    EXPECT_EQ(TankCentreX(1), 15.5);
    EXPECT_EQ(TankCentreY(1), 0.25);
    EXPECT_EQ(TankCentreZ(1), 3.0);
}

TEST(XAtLevel, FollowsTheLineThroughTheCentre) {
    // The line through (10, 0, 2) rising 1 in x per 2 in z reaches z 6 at x 12.
    EXPECT_DOUBLE_EQ(XAtLevel(6.0, Point3D{10.0, 0.0, 2.0}, Point3D{1.0, 0.0, 2.0}), 12.0);
    EXPECT_DOUBLE_EQ(XAtLevel(2.0, Point3D{10.0, 0.0, 2.0}, Point3D{1.0, 0.0, 2.0}), 10.0);
    // A direction with no z component never reaches another level. The result is then 0.0 instead
    // of a division by zero, so a caller cannot tell it from a true crossing at x 0.
    EXPECT_EQ(XAtLevel(6.0, Point3D{10.0, 0.0, 2.0}, Point3D{1.0, 3.0, 0.0}), 0.0);
    EXPECT_TRUE(NearlyEqual(1.0, 1.0 + 1e-7, 1e-6));
    EXPECT_FALSE(NearlyEqual(1.0, 1.0 + 2e-6, 1e-6));
}

TEST(StageVerticalDirection, IsTheVerticalTurnedByTheStage) {
    // A heel of 30 degrees about x turns (0, 0, 1) into (0, -sin 30, cos 30).
    const double c = std::cos(M_PI / 6.0), s = std::sin(M_PI / 6.0);
    // The third group of four is the turned vertical. The last group is a shift of (5, 6, 7),
    // which must not enter the result because a direction has no position.
    const double matrix[16] = {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 5, 6, 7, 1};
    TViewTransform transform;
    TTransformGuard guard(&transform);
    const Point3D v = StageVerticalDirection(matrix);
    EXPECT_NEAR(v.x, 0.0, 1e-12);
    EXPECT_NEAR(v.y, -s, 1e-12);
    EXPECT_NEAR(v.z, c, 1e-12);
}

} // namespace
