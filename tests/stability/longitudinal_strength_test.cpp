// The longitudinal strength of the box L 100, B 10 m at draft 5 m against its closed forms:
// balanced loads, a point load at midship, redistributed items, grounding reactions, tank
// fillings and flooding, and the degenerate hulls.
#include "stability/longitudinal_strength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "sections/stage_refresh.h"
#include "stability/stability_modules.h"
#include "stability/strength_limits.h"
#include "tanks/damage_cases.h"
#include "tanks/load_conditions.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tests/stability/equilibrium_fixture.h"

namespace {

using namespace equilibrium_fixture;

// With a density of 1025.2 this is 1025.2 x 100 x 10 x 5. A weight of exactly this size, spread
// evenly, cancels the buoyancy at every point.
constexpr double kDisplacement = kRho * kL * kB * kT; // 5 126 000 kg
constexpr double kPerMetre = kDisplacement / kL;      // 51 260 kg/m
// About 2 % of the displacement. Taken out of the even load and put back at one spot, it leaves
// the total balanced and gives round figures: 1000 kg/m short along the hull, 50 000 kg of shear
// at midship.
constexpr double kP = 100000.0;

// The results, load conditions, tanks, damage cases and stations are global, so each test starts
// from the same box afloat and intact. Tests add only their own weights, contacts or tanks before
// calling the calculation.
class LongitudinalStrength : public EquilibriumFixture {
protected:
    void SetUp() override {
        EquilibriumFixture::SetUp();
        BuildBox();
        StageModule().sectionsCurrent = 0;
        UpdateHydrostaticSections();
        SetupLoadConditions();
        CurrentLoadCondition().Activate();
        ResetTankModel();
        DamageCases().ResetToIntact();
        ResetStabilityModules();
        RemoveAllGridLines();
        // Eleven stations from -50 to 50. Station numbers start at 1 and the names at 0, so
        // station 2 at -40 is "St1".
        for (int i = 0; i <= 10; ++i) {
            AddStationIfRoom(-50.0 + 10.0 * i);
            SetStationName(i + 1, "St" + std::to_string(i));
        }
    }
    // Undoes the set-up for the next test, with the base class last because its SetUp ran first.
    void TearDown() override {
        RemoveAllGridLines();
        ResetStabilityModules();
        ResetTankModel();
        DamageCases().ResetToIntact();
        SetupLoadConditions();
        EquilibriumFixture::TearDown();
    }

    // A weight item of total w with its centre at lcg, reaching aft and fwd of it.
    static void AddWeight(double w, double lcg, double aft, double fwd) {
        // The item spans lcg - aft to lcg + fwd: 8, 18 and 2 give -10 to 10. Inserting at the
        // present count appends, and the index that comes back is the one to store under. The
        // centre need not lie in the middle of the span.
        LoadCondition& c = CurrentLoadCondition();
        LoadItem item;
        item.name = "Item " + std::to_string(c.ItemCount() + 1);
        item.weight = w;
        item.lcg = lcg;
        item.aftExtent = aft;
        item.forwardExtent = fwd;
        c.SetItem(c.InsertItem(c.ItemCount()), item);
    }

    // Looks up the 1-based index of a calculated point. It also serves as a plain check that a
    // point exists, with the result ignored.
    static int PointAt(double x) {
        const TStrengthResults& r = StrengthResults();
        for (int i = 1; i <= r.positions.Count(); ++i) {
            if (std::fabs(r.positions.At(i) - x) < 1e-9) {
                return i;
            }
        }
        // This failure does not stop the test, so index 1 is returned to keep the caller's lookups
        // on a real point.
        ADD_FAILURE() << "no point at " << x;
        return 1;
    }

    // The total and first moment of the segment weight distributions.
    static void WeightTotals(double* total, double* moment) {
        const TStrengthResults& r = StrengthResults();
        *total = *moment = 0.0;
        // The weight array holds two values per segment, 2k - 1 at its aft end and 2k at its
        // forward end, so the load can jump at a point. For n points there are n - 1 segments,
        // hence the loop stops one short.
        for (int k = 1; k < r.positions.Count(); ++k) {
            const double x0 = r.positions.At(k), x1 = r.positions.At(k + 1);
            const double w0 = r.weight.At(2 * k - 1), w1 = r.weight.At(2 * k);
            *total += TrapezoidArea(w0, w1, x1 - x0);
            *moment += TrapezoidFirstMoment(x0, x1, w0, w1);
        }
    }

    // Contact k touching (the hull point on the ground) or 1 m clear of it.
    static void SetContact(int k, double centre, double length, bool touching) {
        TGroundingState& g = StageModule().grounding;
        // The two contacts are stored in reverse: contact 1 uses values 3 to 5 and contact 2
        // values 0 to 2, each as ground height, length and centre. The stage points, in contrast,
        // are in contact order.
        const int stored = k == 1 ? 3 : 0;
        g.values[stored] = kKeelZ;
        g.values[stored + 1] = length;
        g.values[stored + 2] = centre;
        // z grows downwards here, the keel having a larger z than the deck, so subtracting 1 lifts
        // the hull point clear of the ground.
        g.stagePoints[k - 1] = Point3D{centre, 0.0, touching ? kKeelZ : kKeelZ - 1.0};
    }

    // A tank of kind and id between x -10 and 10 whose two filled sections have area 8.
    static int AddBoxTank(std::int32_t kind, std::int32_t id) {
        // Inserting after the last tank makes the new one the last, so the count is read again for
        // its index.
        InsertNewTank(TankCount());
        const int t = TankCount();
        TTank& tank = TankAt(t);
        tank.kind = kind;
        tank.id = id;
        tank.fluid = 0;
        tank.specificGravity = 1.0;
        tank.intactPermeability = tank.damagedPermeability = 1.0;
        tank.sectionCount = 2;
        for (int k = 1; k <= 2; ++k) {
            const double x = k == 1 ? -10.0 : 10.0;
            tank.sectionX[k - 1] = x;
            TCurve& c = tank.filledSections.At(k);
            // Each section is a rectangle 4 m wide between z 2 and z 4, which gives the area of 8;
            // over 20 m that is a volume of 160.
            SetupCurve(c, 0, 0, 0, 0);
            AddPoint(c, x, -2.0, 4.0);
            AddPoint(c, x, 2.0, 4.0);
            AddPoint(c, x, 2.0, 2.0);
            AddPoint(c, x, -2.0, 2.0);
            CloseCurve(c, 0.0, 1, 0);
        }
        // The index in the tank list, not the id. Load items refer to a tank by its id, while the
        // damage flags are addressed by this index.
        return t;
    }
};

TEST_F(LongitudinalStrength, BalancedUniformLoadGivesNoShearOrMoment) {
    AddWeight(kDisplacement, 0.0, 50.0, 50.0);
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    const TStrengthResults& r = StrengthResults();
    // The item ends on the hull's ends and the stations, 10 m apart, meet sections 2.5 m apart.
    // All of these merge, so no point is left over beyond the sections themselves.
    ASSERT_EQ(r.positions.Count(), kSections) << "stations fall on sections";
    EXPECT_EQ(r.names.Count(), r.positions.Count());
    for (int i = 1; i <= r.positions.Count(); ++i) {
        EXPECT_NEAR(r.buoyancy.At(i), kPerMetre, 1e-6 * kPerMetre) << i;
        EXPECT_NEAR(r.shear.At(i), 0.0, 1e-6 * kDisplacement) << i;
        EXPECT_NEAR(r.moment.At(i), 0.0, 1e-6 * kDisplacement * kL) << i;
    }
    for (int j = 1; j <= r.weight.Count(); ++j) {
        EXPECT_NEAR(r.weight.At(j), kPerMetre, 1e-6 * kPerMetre) << j;
    }
    // The largest shear is recorded while integrating, before the remainder is spread out.
    // Checking it here proves that the loads balance by themselves, which the corrected curves
    // above could not show.
    EXPECT_LT(r.maxShear, 1e-6 * kDisplacement) << "balanced before the closing correction";
    EXPECT_EQ(r.names.At(PointAt(-40.0)), "St1") << "stations go in before the sections";
    EXPECT_EQ(r.names.At(PointAt(-50.0)), "") << "the ends are there first, unnamed";
    EXPECT_EQ(r.names.At(PointAt(-47.5)), "") << "a section between stations";
}

TEST_F(LongitudinalStrength, PointLoadAtMidshipFollowsTheBeamClosedForm) {
    AddWeight(kDisplacement - kP, 0.0, 50.0, 50.0);
    AddWeight(kP, 0.0, 0.0, 0.0); // spread over 0.1 m
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    const TStrengthResults& r = StrengthResults();
    for (int i = 1; i <= r.positions.Count(); ++i) {
        const double x = r.positions.At(i);
        // The closed form jumps at x = 0, while the spread load climbs steadily from -0.05 to
        // 0.05. Points strictly inside that stretch are skipped; the small allowance keeps its two
        // edges in the comparison.
        if (std::fabs(x) < 0.05 - 1e-9) {
            continue;
        }
        SCOPED_TRACE(x);
        // Net load -P / L along the hull and +P at midship.
        const double shear = x < 0.0 ? -kP * (x + 50.0) / kL : kP * (50.0 - x) / kL;
        const double moment = x < 0.0 ? -kP * (x + 50.0) * (x + 50.0) / (2.0 * kL)
                                      : -kP * (50.0 - x) * (50.0 - x) / (2.0 * kL);
        EXPECT_NEAR(r.shear.At(i), shear, 0.005 * kP / 2.0);
        EXPECT_NEAR(r.moment.At(i), moment, 0.002 * kP * kL / 8.0);
    }
    EXPECT_NEAR(r.shear.At(PointAt(-0.05)), -kP / 2.0, 0.005 * kP / 2.0);
    EXPECT_NEAR(r.shear.At(PointAt(0.05)), kP / 2.0, 0.005 * kP / 2.0);
    // A true point load gives -100 000 x 100 / 8 = -1 250 000. Spreading it over 0.1 m takes off 1
    // 000 000 x 0.05^2 / 2 = 1250, which is half of the tolerance of 2500.
    EXPECT_NEAR(r.moment.At(PointAt(0.0)), -kP * kL / 8.0, 0.002 * kP * kL / 8.0);
    EXPECT_NEAR(r.maxShear, kP / 2.0, 0.005 * kP / 2.0);
}

TEST_F(LongitudinalStrength, TrapezoidIntensitiesAndRedistributionKeepTotalAndCentre) {
    // A load of 10 on the extent 0 to 2 has a mean intensity of 5. A centre at 2/3, the edge of
    // the middle third, brings one end down to 0; a centre at 0 needs 20 and -10, whose sum still
    // gives (20 - 10) / 2 x 2 = 10.
    const struct {
        double g, w0, w1;
    } cases[] = {{1.0, 5.0, 5.0}, {2.0 / 3.0, 10.0, 0.0}, {0.0, 20.0, -10.0}};
    for (const auto& c : cases) {
        const TTrapezoid t = TrapezoidIntensities(10.0, c.g, 0.0, 2.0);
        EXPECT_NEAR(t.w0, c.w0, 1e-12) << c.g;
        EXPECT_NEAR(t.w1, c.w1, 1e-12) << c.g;
    }
    // Arm 8 on the extent -10..10: outside the middle third, one end negative.
    const double w = 200000.0;
    // The mean is 10 000 kg/m over 20 m. A centre 8 m off the middle gives ends of 10 000 x (1 -+
    // 6 x 8 / 20), that is -14 000 aft and 34 000 forward.
    AddWeight(w, 8.0, 18.0, 2.0);
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    double total = 0.0, moment = 0.0;
    WeightTotals(&total, &moment);
    EXPECT_NEAR(total, w, 1e-9 * w);
    EXPECT_NEAR(moment / total, 8.0, 1e-9);
    const TStrengthResults& r = StrengthResults();
    // The odd entry is the value just forward of -10, inside the item. The even entry before it
    // belongs to the segment aft of the item.
    EXPECT_LT(r.weight.At(2 * PointAt(-10.0) - 1), 0.0) << "the aft end carries a negative load";
}

TEST_F(LongitudinalStrength, GroundingReactionsShareTheNetLoadByItsCentre) {
    AddWeight(1.1 * kDisplacement, 0.0, 50.0, 50.0);
    // 512 600 kg, the part of the weight that the water does not carry and the ground must.
    const double s = 0.1 * kDisplacement; // weight - buoyancy, centred at midship
    // With the surplus centred at x = 0, two touching contacts share it as r1 = c2 / (c2 - c1) and
    // r2 = -c1 / (c2 - c1). Centres -10 and 30 give 30 / 40 = 0.75 and 10 / 40 = 0.25. In every
    // case the two shares add up to 1.
    const struct {
        const char* name;
        int mode;
        double c1, c2;
        bool touch1, touch2;
        double r1, r2;
    } cases[] = {
        {"one contact", 1, 0.0, 30.0, true, true, 1.0, 0.0},
        {"centre midway", 2, -20.0, 20.0, true, true, 0.5, 0.5},
        {"centre at a quarter", 2, -10.0, 30.0, true, true, 0.75, 0.25},
        {"centre beyond contact 2", 2, -40.0, -8.0, true, true, -0.25, 1.25},
        // Moments about the centre: 1.25 x 8 = 0.25 x 40, so contact 2 pulls down.
        {"centre aft of contact 1", 2, 8.0, 40.0, true, true, 1.25, -0.25},
        {"only contact 2 touches", 2, -20.0, 20.0, false, true, 0.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode limits how many contacts count: in the first case contact 2 is placed and
        // touching too, yet with mode 1 it gets nothing.
        StageModule().grounding.mode = c.mode;
        SetContact(1, c.c1, 2.0, c.touch1);
        SetContact(2, c.c2, 2.0, c.touch2);
        ASSERT_EQ(ComputeLongitudinalStrength(), 1);
        EXPECT_NEAR(GroundingReaction(1), c.r1 * s, 1e-6 * s);
        EXPECT_NEAR(GroundingReaction(2), c.r2 * s, 1e-6 * s);
        // Balanced reactions leave no shear to correct: the largest shear met while
        // integrating is the largest one shown.
        const TStrengthResults& r = StrengthResults();
        double largest = 0.0;
        for (int i = 1; i <= r.positions.Count(); ++i) {
            largest = std::max(largest, std::fabs(r.shear.At(i)));
        }
        // Only the shear is compared. A single contact at 20 m takes the whole surplus and closes
        // the shear, but being away from the surplus's centre it cannot balance the moment.
        EXPECT_NEAR(largest, r.maxShear, 1e-6 * s);
    }
    // A number beyond the two contacts gives zero.
    EXPECT_EQ(GroundingReaction(3), 0.0);
}

TEST_F(LongitudinalStrength, AnUnbalancedLoadIsClosedLinearlyAlongTheLength) {
    // 10 % more weight than buoyancy, spread evenly: q per metre left over.
    AddWeight(1.1 * kDisplacement, 0.0, 50.0, 50.0);
    const double q = 0.1 * kPerMetre;
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    const TStrengthResults& r = StrengthResults();
    // The surplus of 5126 kg/m adds up to 512 600 kg at the forward end, and that is what is kept,
    // although the corrected shear below is zero everywhere.
    EXPECT_NEAR(r.maxShear, q * kL, 1e-6 * q * kL) << "the shear met before the closing";
    for (int i = 1; i <= r.positions.Count(); ++i) {
        const double xi = r.positions.At(i) + 50.0;
        SCOPED_TRACE(xi);
        // q xi less its share xi / L of q L; q xi^2 / 2 less xi / L of q L^2 / 2.
        EXPECT_NEAR(r.shear.At(i), 0.0, 1e-6 * q * kL);
        // Shear and moment are closed separately, so this moment is not the integral of the
        // corrected shear. At midship it is 0.5 x 5126 x 50 x (50 - 100) = -6 407 500.
        EXPECT_NEAR(r.moment.At(i), 0.5 * q * xi * (xi - kL), 1e-6 * q * kL * kL);
    }
}

TEST_F(LongitudinalStrength, BuoyancyBetweenSectionsFollowsATaperedHull) {
    // Breadth 8 m aft widening to 12 m forward, 5 m deep in the water.
    const auto breadth = [](double x) { return kB + 0.04 * x; };
    // Replaces the box's sections, keeping depth and draft, so the buoyancy per metre is the
    // density times 5 times the local breadth.
    for (int i = 1; i <= kSections; ++i) {
        StoreSection(i, SectionX(i), [&breadth](TCurve& c, double x) {
            const double b = breadth(x);
            AddPoint(c, x, -b / 2, kKeelZ - kD);
            AddPoint(c, x, b / 2, kKeelZ - kD);
            AddPoint(c, x, b / 2, kKeelZ);
            AddPoint(c, x, -b / 2, kKeelZ);
        });
    }
    // The hull has changed since SetUp, so the flag is cleared again before the hydrostatic
    // sections are updated; otherwise they could still be those of the box.
    StageModule().sectionsCurrent = 0;
    UpdateHydrostaticSections();
    // Points at 48.75 either side of midship have no section, so their buoyancy must come from the
    // neighbours. The breadth varies linearly, which makes the expected values exact: 8.05 m aft
    // gives 5126 x 8.05 = 41 264 kg/m.
    AddWeight(kP, 0.0, 48.75, 48.75); // its ends fall midway between sections
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    const TStrengthResults& r = StrengthResults();
    for (const double x : {-48.75, 48.75}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(r.buoyancy.At(PointAt(x)), kRho * kT * breadth(x), 1e-6 * kPerMetre);
    }
    for (int i = 1; i <= r.positions.Count(); ++i) {
        const double x = r.positions.At(i);
        EXPECT_NEAR(r.buoyancy.At(i), kRho * kT * breadth(x), 1e-6 * kPerMetre) << x;
    }
}

TEST_F(LongitudinalStrength, AnExcludedItemIsNoWeight) {
    AddWeight(kDisplacement, 0.0, 50.0, 50.0);
    AddWeight(kP, 30.0, 0.0, 0.0);
    LoadCondition& c = CurrentLoadCondition();
    LoadItem item;
    // GetItem fills a copy, so the changed item has to be stored back to take effect.
    c.GetItem(2, &item);
    item.excluded = 1;
    c.SetItem(2, item);
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    const TStrengthResults& r = StrengthResults();
    double total = 0.0, moment = 0.0;
    WeightTotals(&total, &moment);
    EXPECT_NEAR(total, kDisplacement, 1e-9 * kDisplacement);
    EXPECT_LT(r.maxShear, 1e-6 * kDisplacement);
    // A point load at 30 would be spread from 29.95 to 30.05. The point at 30 itself proves
    // nothing, because a station and a section lie there anyway.
    for (const double x : {29.95, 30.05}) {
        for (int i = 1; i <= r.positions.Count(); ++i) {
            EXPECT_GT(std::fabs(r.positions.At(i) - x), 1e-6) << "no point for its extent";
        }
    }
}

TEST_F(LongitudinalStrength, TankLoadsFollowTheItemFillingAndFloodingTakesOffBuoyancy) {
    const double full = 8.0 * 1000.0 * 20.0; // area 8, fresh water, 20 m long
    AddBoxTank(tank_kind::tank, 7);
    LoadCondition& c = CurrentLoadCondition();
    LoadItem item;
    item.name = "Tank";
    item.isTank = 1;
    // The item finds its tank by id. It has no centre or extents of its own, so the load has to be
    // placed by the tank's sections.
    item.tankId = 7;
    item.quantity = 0.5;
    item.weight = 0.5 * full;
    c.SetItem(c.InsertItem(0), item);
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    double total = 0.0, moment = 0.0;
    WeightTotals(&total, &moment);
    EXPECT_NEAR(total, 0.5 * full, 1e-9 * full);
    EXPECT_NEAR(moment / total, 0.0, 1e-9);
    // A reference to the one global result, so after each later calculation it shows the new
    // values. Indexes from PointAt do not carry over and are looked up again.
    const TStrengthResults& r = StrengthResults();
    EXPECT_NEAR(r.weight.At(2 * PointAt(0.0) - 1), 0.5 * 8000.0, 1e-6);
    // The points stand 0.011 m off the tank's ends, just far enough from the stations at -10 and
    // 10 not to be merged with them.
    for (double x : {-10.011, -9.989, 9.989, 10.011}) {
        PointAt(x); // either side of each boundary
    }

    // The tank stays and only its load item goes, which shows that the weight comes from the item.
    c.DeleteItem(1);
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    WeightTotals(&total, &moment);
    EXPECT_EQ(total, 0.0) << "no item, no weight";

    const int compartment = AddBoxTank(tank_kind::compartment, 8);
    DamageCases().CurrentCase().Flag(compartment) = 1;
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    // The flooded section takes 8 of the 50 square metres under water, leaving 42 x 1025.2 = 43
    // 058.4 kg/m. At -20, outside the tank, the full value must remain.
    EXPECT_NEAR(r.buoyancy.At(PointAt(0.0)), (50.0 - 8.0) * kRho, 1e-6);
    EXPECT_NEAR(r.buoyancy.At(PointAt(-20.0)), kPerMetre, 1e-6);
    WeightTotals(&total, &moment);
    EXPECT_EQ(total, 0.0) << "a damaged tank carries no weight";
}

TEST_F(LongitudinalStrength, StressDividesByTheModulusAndAZeroModulusGivesNone) {
    AddWeight(kDisplacement - kP, 0.0, 50.0, 50.0);
    AddWeight(kP, 0.0, 0.0, 0.0);
    // Equal moduli at both ends of the hull make the value at midship 2 as well, however it is
    // found between them.
    for (double x : {-50.0, 50.0}) {
        AddStrengthLimit();
        StrengthLimitRecord& l = StrengthLimitAt(StrengthLimitCount());
        l.SetValue(strength_value::position, x);
        l.SetValue(strength_value::modulus, 2.0);
        l.flags[strength_flag::modulus] = 1;
    }
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    const TStrengthResults& r = StrengthResults();
    const int mid = PointAt(0.0);
    EXPECT_DOUBLE_EQ(r.stress.At(mid), r.moment.At(mid) / 2.0);
    // With the moduli at zero the stress must come out as exactly 0, not as an infinity from the
    // division.
    StrengthLimitAt(1).SetValue(strength_value::modulus, 0.0);
    StrengthLimitAt(2).SetValue(strength_value::modulus, 0.0);
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    for (int i = 1; i <= r.positions.Count(); ++i) {
        EXPECT_EQ(r.stress.At(i), 0.0) << i;
    }
}

TEST_F(LongitudinalStrength, FewerThanTwoSectionsLeaveTheResultsReset) {
    AddWeight(kDisplacement, 0.0, 50.0, 50.0);
    // Fills the results first, so that the refused calculation below has old values to clear away.
    ASSERT_EQ(ComputeLongitudinalStrength(), 1);
    SetHullSectionCountBucket(1);
    EXPECT_EQ(ComputeLongitudinalStrength(), 0);
    const TStrengthResults& r = StrengthResults();
    // The reset state is not empty: it has two points, at 0 and 1, and a largest shear of 1.
    ASSERT_EQ(r.positions.Count(), 2);
    EXPECT_EQ(r.positions.At(1), 0.0);
    EXPECT_EQ(r.positions.At(2), 1.0);
    EXPECT_EQ(r.maxShear, 1.0);
    EXPECT_EQ(r.shear.Count(), 2);
}

TEST(StrengthPoints, NearPointsAreDroppedAndPointsBeyondTheLastAppended) {
    ResetStrengthResults();
    const struct {
        double x;
        const char* name;
        int count;
    } steps[] = {{0.5, "a", 3},     {0.5, "again", 3}, {0.495, "near", 3}, {0.7, "b", 4},
                 {1.005, "c", 5},   {-1.0, "d", 6},    {0.011, "e", 7},    {0.989, "f", 8}};
    for (const auto& s : steps) {
        InsertStrengthPoint(s.x, s.name);
        EXPECT_EQ(StrengthResults().positions.Count(), s.count) << s.x;
        EXPECT_EQ(StrengthResults().names.Count(), s.count) << s.x;
    }
    const TStrengthResults& r = StrengthResults();
    const double positions[] = {-1.0, 0.0, 0.011, 0.5, 0.7, 0.989, 1.0, 1.005};
    // The name of the first point at 0.5 stays "a"; a dropped point does not rename the one it
    // meets.
    const char* names[] = {"d", "", "e", "a", "b", "f", "", "c"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(r.positions.At(i), positions[i - 1]) << i;
        EXPECT_EQ(r.names.At(i), names[i - 1]) << i;
    }
    ResetStrengthResults();
}

} // namespace
