/*
 * Checks how a HeelStageSet turns a start angle, up to three or more ranges of increment and
 * limit, a direction and an upright switch into a list of heel angles. Setters only change these
 * inputs and invalidate the list; asking for the angles or their count builds it, and the zero
 * point and cursor then refer to the built list. Later tests carry the list into stage records,
 * walk it with the cursor, show it in the display unit and store the inputs in the registry. The
 * default sets and the angle unit are shared by all tests, so whatever changes them has to put
 * them back.
 */
#include "tanks/heel_stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "tests/tanks/angle_series.h"

namespace {

// Takes a non-const reference because Angles() builds the list when it is out of date. After this
// call the set's zero point and AnglesValid describe the current inputs. The array counts from 1.
std::vector<double> AnglesOf(HeelStageSet& set) {
    const RealArray& a = set.Angles();
    std::vector<double> out;
    for (int i = 1; i <= a.Count(); ++i) {
        out.push_back(a.At(i));
    }
    return out;
}

// A set with the start, ranges, direction and upright switch, never built.
HeelStageSet MakeSet(double start, std::vector<HeelStage> ranges, std::int32_t direction = 1,
                     std::int32_t addUpright = 1) {
    HeelStageSet set;
    // Empties whatever ranges a new set holds. An increment of 0 makes the next build drop the
    // range, and with the upright switched off that build adds no 0 angle either.
    set.SetAddUpright(0);
    for (int i = 1; i <= set.StageCount(); ++i) {
        set.SetStageIncrement(i, 0.0);
    }
    set.AngleCount(); // every range dropped, no angle, no zero point
    set.SetStart(start);
    for (const HeelStage& range : ranges) {
        // Writing one past the last range appends it. The index is kept in a variable because the
        // first setter already raises StageCount; working it out again for the limit would start
        // another range.
        const int i = set.StageCount() + 1;
        set.SetStageIncrement(i, range.increment);
        set.SetStageLimit(i, range.limit);
    }
    set.SetDirection(direction);
    set.SetAddUpright(addUpright);
    return set;
}

// Several tests change the shared default sets through references, so they are reset both before
// and after each test.
class HeelStages : public ::testing::Test {
protected:
    void SetUp() override { ResetHeelStageDefaults(); }
    void TearDown() override {
        ResetHeelStageDefaults();
        SetHeelToPort(0);
    }
};

// The lists written out by hand from the start, the ranges and the upright rule.
TEST_F(HeelStages, AngleListsOfTheDefaultsAndOfSeries) {
    // Holds its set by value, so building a list in the loop works on a copy and leaves the shared
    // default sets alone.
    struct ListCase {
        const char* name;
        HeelStageSet set;
        std::vector<double> angles;
        std::int32_t zeroPoint;
    };
    // A range steps by its increment and always ends on its limit: (7, 20) from 0 gives 0, 7, 14
    // and then 20, since 21 would pass it. The upright is inserted in order when the steps miss
    // it: from -27 by 5 they go from -2 to 3, so 0 lands between them at position 7. In the lists
    // written out here the zero point is that position counted from 1, or 0 when the list has no
    // 0.
    std::vector<ListCase> cases = {
        {"large-angle defaults",
         StabilityHeelStages(),
         {0, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 120, 150, 180},
         1},
        {"KN defaults", KNHeelStages(), Series(10, 10, 90), KNHeelStages().ZeroPoint()},
        {"KN series", MakeSet(10, {{10, 90}}, 1, 0), Series(10, 10, 90), 0},
        {"limiting-KG defaults", LimitKGHeelStages(), Series(0, 10, 90), 1},
        {"start 0, (7, 20)", MakeSet(0, {{7, 20}}), {0, 7, 14, 20}, 1},
        {"start 5, (10, 45), upright added", MakeSet(5, {{10, 45}}), {0, 5, 15, 25, 35, 45}, 1},
        {"start 5, (10, 45), no upright", MakeSet(5, {{10, 45}}, 1, 0), {5, 15, 25, 35, 45}, 0},
        {"start -27, (5, 13)",
         MakeSet(-27, {{5, 13}}),
         {-27, -22, -17, -12, -7, -2, 0, 3, 8, 13},
         7},
        {"start -30, (10, 90)", MakeSet(-30, {{10, 90}}), Series(-30, 10, 90), 4},
        {"both sides, (10, 30)", MakeSet(0, {{10, 30}}, 3), Series(-30, 10, 30), 4},
        {"port, (10, 30)", MakeSet(0, {{10, 30}}, 2), Series(0, 10, 30), 1},
        {"all below 0, upright appended", MakeSet(-30, {{10, -10}}), {-30, -20, -10, 0}, 4},
        {"increment 0, upright", MakeSet(0, {{0, 90}}), {0}, 1},
        {"increment 0.0005 dropped", MakeSet(0, {{10, 30}, {0.0005, 60}}), Series(0, 10, 30), 1},
        {"direction 4", MakeSet(0, {{10, 30}}, 4, 0), {}, 0},
    };
    for (ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This comparison has to come first because AnglesOf builds the list; the zero point,
        // cursor and valid state below are results of that build.
        EXPECT_EQ(AnglesOf(c.set), c.angles);
        EXPECT_EQ(c.set.ZeroPoint(), c.zeroPoint);
        EXPECT_EQ(c.set.Cursor(), 1);
        EXPECT_TRUE(c.set.AnglesValid());
    }
}

TEST_F(HeelStages, SmallIncrementsLeaveTheSetForGood) {
    HeelStageSet set = MakeSet(0, {{10, 30}, {0.0005, 60}});
    // The build itself removes the range with increment 0.0005 from the set, not just from the
    // list, so the count falls from 2 to 1.
    set.AngleCount();
    EXPECT_EQ(set.StageCount(), 1);
    EXPECT_EQ(set.StageLimit(1), 30.0);
}

// Direction 3 mirrors the series about the upright; the zero's position counts the mirrored
// angles in front of it.
TEST_F(HeelStages, TwoSidedSeriesIsTheOneSidedOneMirrored) {
    HeelStageSet both = MakeSet(0, {{5, 20}, {10, 90}}, 3);
    HeelStageSet one = MakeSet(0, {{5, 20}, {10, 90}}, 1);
    // The one-sided list has 12 angles: 0 to 20 by 5, then 30 to 90 by 10. Mirroring adds 11
    // negative ones for 23 in all, which puts the zero at position 12, the size of the one-sided
    // list.
    const std::vector<double> positive = AnglesOf(one);
    std::vector<double> expected;
    // Going backwards puts the negated angles in rising order, from -90 to -5.
    for (auto a = positive.rbegin(); a != positive.rend(); ++a) {
        // The zero is its own mirror image, so copying it would put it in the list twice.
        if (*a != 0.0) {
            expected.push_back(-*a);
        }
    }
    expected.insert(expected.end(), positive.begin(), positive.end());
    EXPECT_EQ(AnglesOf(both), expected);
    EXPECT_EQ(both.ZeroPoint(), static_cast<int>(positive.size()));
}

TEST_F(HeelStages, ApplyToStageRecordsWritesBothHeelFields) {
    THydroStageArray stages;
    // Both outputs start at -1, a value the call does not produce here, so a result left unwritten
    // would be noticed.
    std::int32_t count = -1;
    std::int16_t upright = -1;
    ASSERT_EQ(StabilityHeelStages().ApplyToStageRecords(&count, stages, &upright), 1);
    const std::vector<double> angles = {0, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 120, 150, 180};
    ASSERT_EQ(count, 15);
    ASSERT_EQ(stages.Count(), 15);
    EXPECT_EQ(upright, 1);
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        const THydroStage& r = stages.At(i);
        EXPECT_EQ(r.T[stage_value::appliedHeel], angles[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(r.T[stage_value::heel], angles[static_cast<std::size_t>(i - 1)]);
        // Every other value of a newly made record must be zero, so only the two heel fields may
        // differ.
        for (int v = 0; v < 61; ++v) {
            if (v != stage_value::appliedHeel && v != stage_value::heel) {
                ASSERT_EQ(r.T[v], 0.0) << v;
            }
        }
        for (float s : r.sectionValues) {
            ASSERT_EQ(s, 0.0f);
        }
    }

    // The KN defaults have no upright; the index is clamped to the first stage.
    ASSERT_EQ(KNHeelStages().ApplyToStageRecords(&count, StageArrayOf(5), &upright), 1);
    EXPECT_EQ(count, 9);
    EXPECT_EQ(StageArrayOf(5).Count(), 9);
    EXPECT_EQ(upright, 1);

    // No angle: no stage and upright 0.
    HeelStageSet empty = MakeSet(0, {{10, 30}}, 4, 0);
    // The array still holds the 15 records of the first call, so this also shows that it is shrunk
    // to 0.
    ASSERT_EQ(empty.ApplyToStageRecords(&count, stages, &upright), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(stages.Count(), 0);
    EXPECT_EQ(upright, 0);
}

TEST_F(HeelStages, ApplyIntoTheLargeAngleStageArray) {
    // This is a shared array, not a local one, which is why the test empties it again at the end.
    THydroStageArray& stages = StageArrayOf(2);
    stages.SetSize(2);
    stages.At(2).T[5] = 7.0; // a record kept from before is rewritten only in its heel fields
    std::int32_t count = 0;
    std::int16_t upright = 0;
    ASSERT_EQ(StabilityHeelStages().ApplyToStageRecords(&count, stages, &upright), 1);
    EXPECT_EQ(count, 15);
    // Growing from 2 to 15 records keeps the contents of the old ones, so the 7.0 survives in
    // record 2, while the added record 15 starts with 0 there.
    EXPECT_EQ(stages.At(2).T[5], 7.0);
    EXPECT_EQ(stages.At(15).T[stage_value::heel], 180.0);
    EXPECT_EQ(stages.At(15).T[5], 0.0);
    EXPECT_EQ(upright, 1);
    stages.SetSize(0);
}

TEST_F(HeelStages, ExtendToAngle) {
    HeelStageSet& large = StabilityHeelStages();
    // A one-sided set reaches a lower angle by moving its start. It only ever widens: the later
    // call with -20 finds the angle already covered and leaves -30.
    large.ExtendToAngle(-30.0);
    EXPECT_EQ(large.Start(), -30.0);
    EXPECT_EQ(large.FirstAngle(), -30.0);
    large.ExtendToAngle(-20.0); // already reaching it
    EXPECT_EQ(large.Start(), -30.0);

    HeelStageSet both = MakeSet(0, {{10, 20}}, 3);
    // A two-sided set keeps its start and raises the last limit to the size of the angle instead,
    // from 20 to 30, and the mirroring supplies the -30. An angle of 25 is then within reach and
    // changes nothing.
    both.ExtendToAngle(-30.0);
    EXPECT_EQ(both.StageLimit(1), 30.0);
    EXPECT_EQ(AnglesOf(both), Series(-30, 10, 30));
    both.ExtendToAngle(25.0);
    EXPECT_EQ(both.StageLimit(1), 30.0);
}

TEST_F(HeelStages, SettersAndGetters) {
    HeelStageSet set = MakeSet(0, {{10, 30}});
    EXPECT_EQ(set.SetStageLimit(3, 60.0), 1); // appended as range 2, not 3
    ASSERT_EQ(set.StageCount(), 2);
    // A range appended through its limit alone has increment 0, and the next build would drop it.
    // The checks up to the SetStageIncrement call therefore use only calls that do not build the
    // list.
    EXPECT_EQ(set.StageIncrement(2), 0.0);
    EXPECT_EQ(set.StageLimit(2), 60.0);
    EXPECT_FALSE(set.AnglesValid());
    // Positions below 1 are refused with a return of 0 and append nothing, whereas a position past
    // the end appends.
    EXPECT_EQ(set.SetStageIncrement(0, 5.0), 0);
    EXPECT_EQ(set.SetStageLimit(-1, 5.0), 0);
    EXPECT_EQ(set.StageCount(), 2);
    EXPECT_EQ(set.StageIncrement(0), 0.0);
    EXPECT_EQ(set.StageLimit(3), 0.0);
    EXPECT_EQ(set.SetStageIncrement(2, 15.0), 1);
    // The second range continues from the limit of the first: 30 + 15 = 45, then 60.
    EXPECT_EQ(AnglesOf(set), (std::vector<double>{0, 10, 20, 30, 45, 60}));

    HeelStageSet copy = set; // the angles and their state go with a copy
    EXPECT_TRUE(copy.AnglesValid());
    EXPECT_EQ(AnglesOf(copy), AnglesOf(set));
}

TEST_F(HeelStages, CursorWalksTheList) {
    HeelStageSet set = MakeSet(0, {{7, 20}});
    EXPECT_EQ(set.AngleCount(), 4);
    double a = -1.0;
    // The cursor is already on the first angle, so the step fails and stays there. The -1.0 set
    // before shows that the output is still written, with 0.0.
    EXPECT_FALSE(set.PreviousAngle(&a));
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(set.Cursor(), 1);
    EXPECT_TRUE(set.NextAngle(&a));
    EXPECT_EQ(a, 7.0);
    // LastAngle and FirstAngle also move the cursor, to the last and the first position.
    EXPECT_EQ(set.LastAngle(), 20.0);
    EXPECT_EQ(set.Cursor(), 4);
    a = -1.0;
    // A failed step at the end gives 0.0 as well, not the last angle of 20, so callers must check
    // the return value before using the output.
    EXPECT_FALSE(set.NextAngle(&a));
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(set.Cursor(), 4);
    EXPECT_TRUE(set.PreviousAngle(&a));
    EXPECT_EQ(a, 14.0);
    EXPECT_EQ(set.CurrentAngle(), 14.0);
    EXPECT_EQ(set.FirstAngle(), 0.0);
    EXPECT_EQ(set.Cursor(), 1);

    HeelStageSet empty = MakeSet(0, {{10, 30}}, 4, 0);
    // An empty list answers 0.0 for both ends, which cannot be told from a real upright angle
    // without looking at the count.
    EXPECT_EQ(empty.FirstAngle(), 0.0);
    EXPECT_EQ(empty.LastAngle(), 0.0);
    EXPECT_FALSE(empty.NextAngle(&a));
}

TEST_F(HeelStages, AnglesInTheDisplayUnit) {
    // The unit is shared by the whole program, so the old one is kept here and put back at the
    // end.
    const std::int32_t saved = GetAngleUnit();
    SetAngleUnit(kAngleDegrees);
    EXPECT_EQ(HeelStageSet::AngleText(12.0), "12 deg");
    HeelStageSet set = MakeSet(0, {{7, 20}});
    EXPECT_EQ(set.StageLimitText(1), "20 deg");
    EXPECT_EQ(set.LastAngleText(), "20 deg");
    std::string text;
    // LastAngleText has moved the cursor to the end, so the next step fails with the text of angle
    // 0 and the step back lands on 14.
    EXPECT_FALSE(set.NextAngleText(&text));
    EXPECT_EQ(text, "0 deg");
    EXPECT_TRUE(set.PreviousAngleText(&text));
    EXPECT_EQ(text, "14 deg");
    EXPECT_DOUBLE_EQ(HeelStageSet::AngleToDisplay(12.0), 12.0);

    SetAngleUnit(kAngleRadians);
    // acos(0) is half of pi, the radian value of 90 degrees; acos(-1) below is pi itself.
    EXPECT_NEAR(HeelStageSet::AngleToDisplay(90.0), std::acos(0.0), 1e-9);
    EXPECT_NEAR(set.LastAngle(true), 20.0 * std::acos(-1.0) / 180.0, 1e-9);
    // 180 degrees is about 3.14 radians and the text shows "3", so angle texts are rounded to
    // whole numbers in radians too.
    EXPECT_EQ(HeelStageSet::AngleText(180.0), "3 " + AngleUnitName(kAngleRadians));
    SetAngleUnit(saved);
}

TEST_F(HeelStages, ResetGivesDefaultsAndTheHeelSide) {
    HeelStageSet& large = StabilityHeelStages();
    large.SetDirection(heel_direction::port);
    large.SetStart(-10.0);
    // The defaults have three ranges, so position 4 appends one, and the reset has to remove it
    // again.
    large.SetStageLimit(4, 170.0);
    SetHeelToPort(1);
    // The reset rewrites the shared sets in place, so the reference taken before it shows the
    // defaults afterwards.
    ResetHeelStageDefaults();
    EXPECT_EQ(large.Start(), 0.0);
    EXPECT_EQ(large.StageCount(), 3);
    EXPECT_EQ(large.StageLimit(3), 180.0);
    EXPECT_EQ(large.Direction(), heel_direction::starboard);
    EXPECT_EQ(HeelToPort(), 0);
    EXPECT_EQ(KNHeelStages().AddUpright(), 0);
    EXPECT_EQ(KNHeelStages().StageCount(), 1);
    EXPECT_EQ(LimitKGHeelStages().AddUpright(), 1);
}

// ---- The registry ------------------------------------------------------------------------

const char kKey[] = "Settings\\HeelStages\\Test";
// Save and Load take this short name; kKey is the full registry path under which their values are
// found.
const char kSub[] = "Test";

// The tree is deleted before each test because Load keeps the current value for anything missing,
// and leftovers of another test would be loaded instead.
class HeelStageSettings : public ::testing::Test {
protected:
    void SetUp() override { TRegistry::DeleteTree("Settings\\HeelStages"); }
    void TearDown() override { TRegistry::DeleteTree("Settings\\HeelStages"); }

    // Writes the registry values directly and not through a set, so that combinations Load must
    // refuse can be stored. It leaves out the upright switch and the zero point.
    static void Store(double start, std::int16_t direction, std::vector<HeelStage> ranges) {
        const TRegistry r(kKey);
        r.PutFloat("Start", static_cast<float>(start));
        r.PutInt("Direction", direction);
        r.PutLong("NumOfStages", static_cast<std::int32_t>(ranges.size()));
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const std::string n = "Stage" + std::to_string(i + 1);
            r.PutFloat(n + "Inc", static_cast<float>(ranges[i].increment));
            r.PutFloat(n + "Lim", static_cast<float>(ranges[i].limit));
        }
    }
};

// Must run before anything that builds the lists, such as AnglesOf, because the valid state and
// the cursor are compared too. The range counts are asserted first so that the loop reads only
// positions both sets have.
void ExpectSameFields(HeelStageSet& a, HeelStageSet& b) {
    EXPECT_EQ(a.Start(), b.Start());
    EXPECT_EQ(a.Direction(), b.Direction());
    EXPECT_EQ(a.AddUpright(), b.AddUpright());
    EXPECT_EQ(a.ZeroPoint(), b.ZeroPoint());
    EXPECT_EQ(a.AnglesValid(), b.AnglesValid());
    EXPECT_EQ(a.Cursor(), b.Cursor());
    ASSERT_EQ(a.StageCount(), b.StageCount());
    for (int i = 1; i <= a.StageCount(); ++i) {
        EXPECT_EQ(a.StageIncrement(i), b.StageIncrement(i));
        EXPECT_EQ(a.StageLimit(i), b.StageLimit(i));
    }
}

TEST_F(HeelStageSettings, SavedDefaultsLoadIntoAFreshSet) {
    HeelStageSet& large = StabilityHeelStages();
    large.AngleCount();
    ASSERT_EQ(large.Save(kSub), 1);
    // Differs from the saved defaults in direction, upright switch and ranges, so matching values
    // after Load must come from the registry.
    HeelStageSet fresh = MakeSet(0, {{10, 30}}, 2, 0);
    ASSERT_EQ(fresh.Load(kSub), 1);
    // Load brings in the inputs only and leaves the list out of date; it is built when the angles
    // are next asked for.
    EXPECT_FALSE(fresh.AnglesValid());
    EXPECT_EQ(fresh.Start(), 0.0);
    EXPECT_EQ(fresh.Direction(), heel_direction::starboard);
    EXPECT_EQ(fresh.AddUpright(), 1);
    ASSERT_EQ(fresh.StageCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(fresh.StageIncrement(i), large.StageIncrement(i));
        EXPECT_EQ(fresh.StageLimit(i), large.StageLimit(i));
    }
    EXPECT_EQ(AnglesOf(fresh), AnglesOf(large));

    // Each value in its own form: floats of 4 bytes, the rest numbers.
    const TRegistry r(kKey);
    float f = 0.0f;
    for (const char* name : {"Start", "Stage1Inc", "Stage1Lim", "Stage3Lim"}) {
        SCOPED_TRACE(name);
        // Reading exactly 4 bytes succeeds, while reading the same value as a number falls back to
        // the default -7, so these are stored as binary floats.
        EXPECT_EQ(r.GetBinary(name, &f, 4), 1);
        EXPECT_EQ(r.GetLong(name, -7), -7);
    }
    EXPECT_EQ(r.GetFloat("Stage3Lim", 0.0f), 180.0f);
    EXPECT_EQ(r.GetLong("Direction", 0), 1);
    EXPECT_EQ(r.GetLong("ZeroPoint", 0), 1);
    EXPECT_EQ(r.GetLong("AddUpright", 0), 1);
    EXPECT_EQ(r.GetLong("NumOfStages", 0), 3);
    EXPECT_EQ(r.ValueExists("Stage4Inc"), 0);
}

TEST_F(HeelStageSettings, SaveNarrowsToFloat) {
    HeelStageSet set = MakeSet(0.1, {{10, 30}});
    ASSERT_EQ(set.Save(kSub), 1);
    HeelStageSet loaded;
    ASSERT_EQ(loaded.Load(kSub), 1);
    // 0.1 has no exact float form, so the loaded start equals the widened float and not the double
    // 0.1 that was set.
    EXPECT_EQ(loaded.Start(), static_cast<double>(0.1f));
}

TEST_F(HeelStageSettings, StoredRangeCountIsClampedToOneToThree) {
    struct CountCase {
        std::int32_t stored;
        int loaded;
    };
    for (const CountCase c : {CountCase{5, 3}, CountCase{0, 1}, CountCase{-2, 1}}) {
        SCOPED_TRACE(c.stored);
        Store(0, 1, {{2, 10}, {5, 40}, {10, 90}, {20, 100}});
        // Comes after Store, which writes its own count of 4. Four ranges are present, so a stored
        // 5 loads the first three, ending at 90, and 0 or -2 load just the first, ending at 10.
        TRegistry(kKey).PutLong("NumOfStages", c.stored);
        HeelStageSet set = MakeSet(0, {{10, 30}});
        ASSERT_EQ(set.Load(kSub), 1);
        ASSERT_EQ(set.StageCount(), c.loaded);
        EXPECT_EQ(set.StageIncrement(1), 2.0);
        EXPECT_EQ(set.StageLimit(c.loaded), c.loaded == 3 ? 90.0 : 10.0);
    }
}

TEST_F(HeelStageSettings, InvalidStoredSetsLeaveEveryField) {
    struct BadCase {
        const char* name;
        double start;
        std::int16_t direction;
        std::vector<HeelStage> ranges;
    };
    // Equality counts as a fault for the first limit: 0 against a start of 0 is refused. The row
    // with 36000 angles has acceptable bounds, but 360 degrees in steps of 0.01 make the list too
    // long.
    const BadCase cases[] = {
        {"both sides from 10", 10, 3, {{10, 90}}},
        {"limits not rising", 0, 1, {{5, 20}, {10, 15}}},
        {"negative increment", 0, 1, {{5, 20}, {-10, 90}}},
        {"limit beyond 180", 0, 1, {{5, 20}, {10, 200}}},
        {"first limit not above the start", 0, 1, {{5, 0}}},
        {"first increment negative", 0, 1, {{-5, 90}}},
        {"first limit beyond 180", 0, 1, {{5, 500}}},
        {"start beyond 180", -190, 1, {{5, 90}}},
        {"36000 angles", -180, 1, {{0.01, 180}}},
        {"direction 7", 0, 7, {{10, 90}}},
        {"direction 0", 0, 0, {{10, 90}}},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the values of the previous row, which could otherwise leave a second range behind
        // in the registry.
        TRegistry::DeleteTree("Settings\\HeelStages");
        Store(c.start, c.direction, c.ranges);
        HeelStageSet set = MakeSet(-10, {{4, 8}, {6, 50}}, 2, 0);
        // The list is built before loading, so a refused Load that still marked it out of date
        // would be caught by the comparison.
        set.AngleCount();
        double a = 0.0;
        set.NextAngle(&a); // the cursor off its start
        // Copied after the cursor has moved, so the copy holds the very state that the refused
        // Load must leave.
        HeelStageSet before = set;
        EXPECT_EQ(set.Load(kSub), 0);
        ExpectSameFields(set, before);
        EXPECT_EQ(AnglesOf(set), AnglesOf(before));
    }
}

TEST_F(HeelStageSettings, LongestAllowedSeriesIsAccepted) {
    // 0 .. 90 by 0.18 on both sides: 501 angles mirrored to 1001 is one too many; by 0.2 it
    // is 451 mirrored to 901.
    Store(0, 3, {{0.18, 90}});
    HeelStageSet set;
    EXPECT_EQ(set.Load(kSub), 0);
    Store(0, 3, {{0.2, 90}});
    ASSERT_EQ(set.Load(kSub), 1);
    // Both sides share the zero, so 451 angles become 901 and not 902, with 450 negative ones in
    // front of the zero at position 451.
    EXPECT_EQ(set.AngleCount(), 2 * 451 - 1);
    EXPECT_EQ(set.ZeroPoint(), 451);
}

TEST_F(HeelStageSettings, MissingValuesKeepTheCurrentOnes) {
    TRegistry(kKey).PutFloat("Start", 3.0f);
    HeelStageSet set = MakeSet(0, {{5, 20}, {10, 90}}, 2, 0);
    // Only the start is stored, and Load still succeeds: the direction, upright switch and ranges
    // stay as MakeSet gave them.
    ASSERT_EQ(set.Load(kSub), 1);
    EXPECT_EQ(set.Start(), 3.0);
    EXPECT_EQ(set.Direction(), heel_direction::port);
    EXPECT_EQ(set.AddUpright(), 0);
    ASSERT_EQ(set.StageCount(), 2);
    EXPECT_EQ(set.StageLimit(2), 90.0);

    // A value of another size is not a float.
    const std::uint8_t eight[8] = {};
    // Read as a float, these zero bytes would give a start of 0, so the 3.0 checked below shows
    // that the value was passed over for its size.
    TRegistry(kKey).PutBinary("Start", eight, 8);
    ASSERT_EQ(set.Load(kSub), 1);
    EXPECT_EQ(set.Start(), 3.0);
    // A name with nothing stored under it counts as success and changes nothing, so a return of 1
    // does not mean that values were found.
    EXPECT_EQ(set.Load("Nothing"), 1);
    EXPECT_EQ(set.Start(), 3.0);
}

} // namespace
