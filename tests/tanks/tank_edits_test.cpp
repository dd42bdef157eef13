// The edits of the tank model: specifications, insertions, deletions and links.
#include "tanks/tank_edits.h"

#include <gtest/gtest.h>

#include <set>

#include "drawing/view_transform.h"
#include "tests/tanks/tank_fixture.h"

namespace {

// Starts from a tank that already has sections, so a test can tell whether a change of
// specification keeps or discards them.
class TankSpecificationTest : public TankModelTest {
protected:
    // One tank whose box reaches x 10..20, y -2..2 and z 1..5, with built sections.
    void SetUp() override {
        TankModelTest::SetUp();
        InsertNewTank(0);
        // A specification replaces the tank's fields as a whole, so it starts as a copy; fields
        // that a test does not touch then keep their values.
        TTank spec;
        GetTankCopy(&spec, 1);
        spec.aftX = 10.0;
        spec.foreX = 20.0;
        spec.aftPortY = spec.forePortY = -2.0;
        spec.aftStarboardY = spec.foreStarboardY = 2.0;
        spec.aftTopZ = spec.foreTopZ = 1.0;
        spec.aftBottomZ = spec.foreBottomZ = 5.0;
        SetTankSpecification(1, spec);
        // Has to follow the specification, because the change of the box discards any sections
        // built before it.
        BuildSections();
    }
    static void BuildSections() {
        TTank& tank = TankAt(1);
        SetupCurve(tank.builtSections.At(1), 4, 0, 0, 0);
        SetupCurve(tank.filledSections.At(1), 4, 0, 0, 0);
        tank.sectionCount = 1;
        tank.sectionsBuilt = 1;
    }
    // The flag and both curves must agree, so a change that clears the flag but leaves a curve, or
    // the reverse, does not count as kept.
    static bool SectionsKept() {
        return TankAt(1).sectionsBuilt == 1 && TankAt(1).builtSections.At(1).count == 4 &&
               TankAt(1).filledSections.At(1).count == 4;
    }
    static TTank Spec() {
        TTank spec;
        GetTankCopy(&spec, 1);
        return spec;
    }
};

TEST_F(TankSpecificationTest, APermeabilityChangeKeepsTheSectionsAndMarksTheModelChanged) {
    // Set first, so that the 0 at the end is the work of the edit.
    TankModel().saved = 1;
    TTank spec = Spec();
    // Permeability, kind and fluid do not alter the shape, so the sections stay valid. Only a
    // change of the box or of a boundary surface makes them stale.
    spec.intactPermeability = 0.85;
    spec.kind = tank_kind::compartment;
    spec.fluid = 3;
    SetTankSpecification(1, spec);
    EXPECT_TRUE(SectionsKept());
    EXPECT_EQ(TankAt(1).intactPermeability, 0.85);
    EXPECT_EQ(TankAt(1).kind, tank_kind::compartment);
    EXPECT_EQ(TankAt(1).fluid, 3);
    EXPECT_EQ(TankModel().saved, 0);
}

TEST_F(TankSpecificationTest, ABoundarySurfaceChangeDiscardsTheSections) {
    const std::array<double, 10> limits = TankAt(1).sectionLimits;
    // Far from the box middle of (15, 0, 3), so a recomputed centre would show at once.
    TankAt(1).centroid = Point3D{1.0, 2.0, 3.0};
    TTank spec = Spec();
    spec.boundarySurfaces[5] = 12;
    SetTankSpecification(1, spec);
    EXPECT_FALSE(SectionsKept());
    EXPECT_EQ(TankAt(1).boundarySurfaces[5], 12);
    // The box itself has not changed, so the limits must survive although the sections do not.
    EXPECT_EQ(TankAt(1).sectionLimits, limits);
    EXPECT_EQ(TankAt(1).centroid.x, 1.0); // not recomputed
}

TEST_F(TankSpecificationTest, AMovedForeEndRecomputesTheLimitsAndPutsTheCentreMidBox) {
    TankModel().saved = 1;
    TTank spec = Spec();
    spec.foreX = 30.0;
    spec.foreStarboardY = 3.0; // the ends now differ
    SetTankSpecification(1, spec);
    EXPECT_FALSE(SectionsKept());
    EXPECT_EQ(TankAt(1).sameEnds, 0);
    // The order is fore x, aft x, then port, starboard, top and bottom of the fore end, then the
    // same four of the aft end. The 3.0 therefore appears in the fore group only.
    const std::array<double, 10> limits = {30.0, 10.0, -2.0, 3.0, 1.0, 5.0,
                                           -2.0, 2.0,  1.0,  5.0};
    EXPECT_EQ(TankAt(1).sectionLimits, limits);
    // The box middle: x (10 + 30) / 2; y the mean of the ends' mid-breadths 0.5 and 0;
    // z the mean of the mid-heights, 3.
    const Point3D c = TankAt(1).centroid;
    EXPECT_DOUBLE_EQ(c.x, 20.0);
    EXPECT_DOUBLE_EQ(c.y, 0.25);
    EXPECT_DOUBLE_EQ(c.z, 3.0);
    // The centre in the stage is renewed together with the design centre; left alone it would
    // still describe the old box.
    EXPECT_EQ(TankAt(1).stageCentroid.x, c.x);
    EXPECT_EQ(TankModel().saved, 0);
}

TEST_F(TankSpecificationTest, TheBoxOfARectangularTankCentresItsFluidAtTheBoxMiddle) {
    // A rectangular tank's full volume is L B D and its centre the middle of the box; the
    // centre read back from the model is that middle whatever the order of the limits.
    TTank spec = Spec();
    // Aft lies at a larger x than fore, and port at a larger y than starboard, so both pairs are
    // given in reverse.
    spec.aftX = 42.0;
    spec.foreX = 36.0;
    spec.aftPortY = spec.forePortY = 4.5;
    spec.aftStarboardY = spec.foreStarboardY = 1.5;
    spec.aftTopZ = spec.foreTopZ = -2.0;
    spec.aftBottomZ = spec.foreBottomZ = 6.0;
    SetTankSpecification(1, spec);
    EXPECT_EQ(TankAt(1).sameEnds, 1);
    // Each centre is the mean of its pair: (42 + 36) / 2 = 39, (4.5 + 1.5) / 2 = 3 and (-2 + 6) /
    // 2 = 2.
    EXPECT_DOUBLE_EQ(TankCentreX(1), 39.0);
    EXPECT_DOUBLE_EQ(TankCentreY(1), 3.0);
    EXPECT_DOUBLE_EQ(TankCentreZ(1), 2.0);
    const std::array<double, 10>& l = TankAt(1).sectionLimits;
    // The two reversed pairs, x and y, cancel each other's sign, so the product is 144 whether or
    // not the limits are kept in the order given.
    const double volume = (l[0] - l[1]) * (l[3] - l[2]) * (l[5] - l[4]);
    EXPECT_DOUBLE_EQ(volume, 6.0 * 3.0 * 8.0);
    // Filled with sea water the fluid weighs rho V = 1025.2 kg/m^3 x 144 m^3.
    SetTankFluid(1, 0.0, 2);
    // The gravity is relative to 1000 kg/m^3, hence the factor: 1.0252 x 1000 x 144 = 147628.8.
    EXPECT_NEAR(TankSpecificGravity(1) * 1000.0 * volume, 147628.8, 1e-6);
}

TEST_F(TankSpecificationTest, SetTankCentroidCarriesTheCentreIntoTheStage) {
    TViewTransform transform;
    TTransformGuard guard(&transform);
    // The translation sits in elements 12 to 14, so (15, 0, 3) goes to (15.5, -1, 5) while the
    // design centre stays as it was.
    const double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5, -1.0, 2.0, 1};
    SetTankCentroid(1, 15.0, 0.0, 3.0, shift);
    EXPECT_EQ(TankAt(1).centroid.x, 15.0);
    EXPECT_EQ(TankAt(1).stageCentroid.x, 15.5);
    EXPECT_EQ(TankAt(1).stageCentroid.y, -1.0);
    EXPECT_EQ(TankAt(1).stageCentroid.z, 5.0);
}

using InsertNewTankTest = TankModelTest;

TEST_F(InsertNewTankTest, TwoHundredFiftySixInsertionsGiveDistinctIdsAndNumberedNames) {
    std::set<std::int32_t> ids;
    for (int k = 1; k <= kMaxTanks; ++k) {
        // The argument is the position to insert after, so k - 1 appends each time and the names
        // come out in order.
        InsertNewTank(k - 1);
        ids.insert(TankId(k));
    }
    EXPECT_EQ(TankCount(), 256);
    EXPECT_EQ(ids.size(), 256u);
    // 0 and 99 must not be given out as ids: 99 is the parent id of an item that has no link, so a
    // tank bearing it could not be told from none.
    EXPECT_EQ(ids.count(0), 0u);
    EXPECT_EQ(ids.count(99), 0u);
    for (int k = 1; k <= kMaxTanks; ++k) {
        EXPECT_EQ(TankName(k), "Tank " + std::to_string(k));
    }
    // Each damage case keeps one flag for each item, so the flag lists have to grow with the
    // model.
    EXPECT_EQ(DamageCases().CaseAt(1).FlagCount(), 256);
    const std::string last = TankName(256);
    // The model is full, so this does nothing. A partial insertion after item 3 would push the
    // last name along or add a flag.
    InsertNewTank(3);
    EXPECT_EQ(TankCount(), 256);
    EXPECT_EQ(TankName(256), last);
    EXPECT_EQ(DamageCases().CaseAt(1).FlagCount(), 256);
}

TEST_F(InsertNewTankTest, InsertsAfterThePositionOrAppendsAndClearsTheLaterSections) {
    AddItem("A", tank_kind::tank, 1);
    AddItem("B", tank_kind::tank, 2);
    TankAt(1).sectionsBuilt = TankAt(2).sectionsBuilt = 1;
    TankModel().saved = 1;
    InsertNewTank(1);
    EXPECT_EQ(TankName(1), "A");
    // The number in the name comes from the new item count, 3, and not from the position, 2.
    EXPECT_EQ(TankName(2), "Tank 3");
    EXPECT_EQ(TankName(3), "B");
    EXPECT_EQ(TankAt(2).calibrationRows.Count(), 1);
    EXPECT_EQ(TankAt(1).sectionsBuilt, 1);
    // B moved from place 2 to 3 and lost its built mark; A, ahead of the insertion, keeps its own.
    EXPECT_EQ(TankAt(3).sectionsBuilt, 0);
    EXPECT_EQ(TankModel().saved, 0);
    // Position 9 is past the three items, so the new one goes to the end.
    InsertNewTank(9);
    EXPECT_EQ(TankName(4), "Tank 4");
}

TEST_F(InsertNewTankTest, DeletingAnItemClosesTheGapAndClearsSaved) {
    AddItem("A", tank_kind::tank, 1);
    AddItem("B", tank_kind::tank, 2);
    AddItem("C", tank_kind::tank, 3);
    // Belongs to C while it is item 3. After the deletion C is item 2, and no guess is found
    // there.
    SetTankLevelGuess(3, 0.8);
    TankModel().saved = 1;
    DeleteTank(2);
    EXPECT_EQ(TankCount(), 2);
    EXPECT_EQ(TankModel().tanks.Count(), 2);
    EXPECT_EQ(TankName(2), "C");
    double guess = 0.0;
    EXPECT_FALSE(GetTankLevelGuess(2, &guess));
    EXPECT_EQ(TankModel().saved, 0);
    // A position past the end is ignored.
    DeleteTank(5);
    EXPECT_EQ(TankCount(), 2);
    DeleteTank(1);
    // Set again so that the deletion which empties the model is shown to clear it too.
    TankModel().saved = 1;
    DeleteTank(1); // the last item
    EXPECT_EQ(TankCount(), 0);
    EXPECT_EQ(TankModel().saved, 0);
}

using ResolveTankLinksTest = TankModelTest;

TEST_F(ResolveTankLinksTest, BindsLinkedItemsByNameIgnoringCase) {
    AddItem("TANK A", tank_kind::tank, 40);
    AddItem("tank a", tank_kind::linkedTank, 41);
    AddItem("Hold", tank_kind::compartment, 42);
    AddItem("Hold", tank_kind::linkedCompartment, 43);
    AddItem("Hold", tank_kind::linkedNonBuoyant, 44);
    SetTankFluid(1, 0.0, 4);
    // A gravity of its own, which the link must replace with its owner's.
    TankAt(2).specificGravity = 1.0;
    ResolveTankLinks();
    // 99 stands for no parent; item 1 is an owner, not a link.
    EXPECT_EQ(TankParentId(1), 99);
    EXPECT_EQ(TankParentId(2), 40);
    EXPECT_EQ(TankAt(2).fluid, 4);
    // This value marks the gravity as taken from the fluid table, so the real figure is looked up
    // by slot when asked for.
    EXPECT_EQ(TankAt(2).specificGravity, kTableFluidGravity);
    EXPECT_DOUBLE_EQ(TankSpecificGravity(2), 0.8203); // diesel
    EXPECT_EQ(TankParentId(4), 42);
    // The name alone is not enough: both owners' candidates called Hold are compartments, so the
    // link finds no owner of its kind and falls back to a plain item.
    EXPECT_EQ(TankKind(5), tank_kind::nonBuoyant); // no non-buoyant volume named Hold
    EXPECT_EQ(TankParentId(5), 99);

    SetTankName(3, "Hold 2");
    ResolveTankLinks();
    EXPECT_EQ(TankKind(4), tank_kind::linkedCompartment); // renamed with its owner
    // Written straight into the field, past SetTankName, so the linked item keeps the name Hold 2.
    // With no owner of that name left, the next resolve turns it into a plain compartment.
    TankAt(3).name = "Void";
    ResolveTankLinks();
    EXPECT_EQ(TankKind(4), tank_kind::compartment);
    EXPECT_EQ(TankParentId(4), 99);
}

} // namespace
