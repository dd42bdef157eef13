// The GZ curve from a run's stages, smoothed or as the stage points, and its measures: areas,
// the largest GZ, the angles of maximum GZ, equilibrium and vanishing stability, the range of
// positive stability, arm crossings, the down-flooding angle, the margin-line test and the
// windage areas of the hull sections.
#include "stability/gz_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "geometry/curve.h"
#include "geometry/curve_point.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "stability/criteria_catalogue.h"
#include "stability/stability_modules.h"
#include "tanks/heel_stages.h"
#include "tests/stability/gz_stages.h"

namespace {

using analysis_state_status::failed;
using analysis_state_status::finished;

// The tests turn a handful of hand-written stages into the module's GZ curve and check each
// measure read from it against values that can be worked out on paper. Most go through Build,
// which fills the stages, marks the run as failed so the points stay unsmoothed, and calls
// BuildGZCurve. The curve is module state that the measures read without arguments, so it has to
// be built before they are called and is replaced by the next build. Down-flooding, the margin
// line and the windage areas need no curve; their tests set up module records, the frame of
// reference or hull sections instead.
class GZCurve : public testing::Test {
protected:
    void SetUp() override {
        ResetSectionModules();
        ResetStabilityModules();
    }
    void TearDown() override {
        ResetDesignModules();
        // The upright stage index is put back by hand, because one test sets it to 2 and the next
        // test must not start from that.
        SetUprightStageIndex(0);
        ResetStabilityModules();
        ResetSectionModules();
    }
    // The stage points as the curve, unsmoothed.
    void Build(std::initializer_list<TStagePoint> points) {
        // SetStages empties the array first, so a test can call Build repeatedly without old
        // stages lingering. An empty list is valid too and gives a run with no reached stage.
        SetStages(stages, points);
        run = RunOf(static_cast<int>(points.size()), failed);
        BuildGZCurve(stages, run);
    }
    // GZArea and UprightGM take the stages as arguments beside the module's curve, so the fixture
    // keeps them after the build.
    THydroStageArray stages;
    StageRunState run;
};

TEST_F(GZCurve, AFinishedRunOfCloseStagesIsSmoothedIntoFivePointsPerStage) {
    // GZ = 0.4 sin(2 phi): the fit follows a smooth curve closely.
    const auto f = [](double heel) { return 0.4 * std::sin(2.0 * heel * std::numbers::pi / 180.0); };
    // Neighbouring stages are exactly 10 degrees apart, the widest spacing that is still smoothed.
    SetStages(stages, {{0, f(0)},   {10, f(10)}, {20, f(20)}, {30, f(30)}, {40, f(40)},
                       {50, f(50)}, {60, f(60)}, {70, f(70)}, {80, f(80)}, {90, f(90)}});
    run = RunOf(10, finished);
    BuildGZCurve(stages, run);
    EXPECT_EQ(GZCurveSmoothed(), 1);
    // Ten stages give 5 * 10 + 1 = 51 points, the last at index 50. This is an assertion because
    // the loop below would otherwise read past the table, which ends the process.
    ASSERT_EQ(GZPointCount(), 51);
    EXPECT_NEAR(GZPointHeel(0), 0.0, 1e-6);
    EXPECT_NEAR(GZPointHeel(50), 90.0, 1e-6);
    for (int i = 0; i < 51; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(GZPointValue(i), f(GZPointHeel(i)), 0.01);
    }
    // The peak of 0.4 m lies at 45 degrees, midway between two stages. The bare stage points could
    // only answer 40 or 50, both outside the tolerance, so this also shows that the fitted points
    // are searched.
    EXPECT_NEAR(AngleOfMaxGZ(), 45.0, 3.0);
}

// Each case breaks one condition for smoothing: the run's status, the spacing (60 to 75 degrees),
// or the number of stages, where two are too few even in a finished run.
TEST_F(GZCurve, TheStagePointsStayWhenTheRunFailedOrAGapExceedsTenDegrees) {
    const struct {
        const char* name;
        std::initializer_list<TStagePoint> points;
        int status;
    } cases[] = {
        {"not finished",
         {{0, 0}, {10, .1}, {20, .2}, {30, .3}, {40, .3}, {50, .2}, {60, .1}, {70, 0}, {80, -.1},
          {90, -.2}},
         failed},
        {"a 15 degree gap",
         {{0, 0}, {10, .1}, {20, .2}, {30, .3}, {40, .3}, {50, .2}, {60, .1}, {75, 0}, {80, -.1},
          {90, -.2}},
         finished},
        {"two stages", {{0, 0}, {10, .1}}, finished},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetStages(stages, c.points);
        run = RunOf(static_cast<int>(c.points.size()), c.status);
        BuildGZCurve(stages, run);
        EXPECT_EQ(GZCurveSmoothed(), 0);
        ASSERT_EQ(GZPointCount(), static_cast<int>(c.points.size()));
        int i = 0;
        for (const TStagePoint& p : c.points) {
            // Exact equality is intended: the unsmoothed curve takes over the stage values without
            // any arithmetic.
            EXPECT_EQ(GZPointHeel(i), p.heel);
            EXPECT_EQ(GZPointValue(i), p.gz);
            ++i;
        }
    }
}

TEST_F(GZCurve, OnlyTheReachedStagesMakeTheCurve) {
    SetStages(stages, {{0, 0}, {10, .1}, {20, .2}, {30, .3}});
    run = RunOf(4, failed);
    // The stage count stays at 4 while only 2 stages are reached, so the number of points shows
    // which of the two limits the curve.
    run.reachedStage = 2;
    BuildGZCurve(stages, run);
    EXPECT_EQ(GZPointCount(), 2);
    run.reachedStage = 0;
    BuildGZCurve(stages, run);
    EXPECT_EQ(GZPointCount(), 0);
}

// GZ rises by 0.01 m per degree, so 5 to 25 degrees gives (0.05 + 0.25) / 2 * 20 = 3.0, with both
// ends interpolated. An interval that is empty, reversed or reaches outside the stages has area 0
// and is not cut back to the part that is covered.
TEST_F(GZCurve, AreasFollowTheTrapezoidRuleWithinTheStages) {
    Build({{0, 0}, {10, .1}, {20, .2}, {30, .3}});
    const struct {
        double from, to, area;
    } cases[] = {{0, 30, 4.5}, {5, 25, 3.0}, {0, 35, 0.0}, {20, 20, 0.0}, {30, 0, 0.0},
                 {-5, 10, 0.0}, {12.5, 30, 0.5 * (0.125 + 0.3) * 17.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(GZArea(stages, run, c.from, c.to), c.area, 1e-12);
    }
}

// No curve is built here, since the arm's area depends on its own table alone. With a constant
// 0.25 m, -30 to 90 degrees gives 120 * 0.25 = 30, and 2.5 to 7.5 gives 5 * 0.25 = 1.25.
TEST_F(GZCurve, HeelingArmAreaWalksTheArmWithoutTheStageLimits) {
    HeelingArmCurve arm;
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        arm[i] = {static_cast<float>(HeelingArmAngle(i)), 0.25f};
    }
    EXPECT_NEAR(HeelingArmArea(arm, 0, 60), 15.0, 1e-6);
    EXPECT_NEAR(HeelingArmArea(arm, -30, 90), 30.0, 1e-6);
    EXPECT_NEAR(HeelingArmArea(arm, 2.5, 7.5), 1.25, 1e-6);
    EXPECT_EQ(HeelingArmArea(arm, 40, 40), 0.0);
}

TEST_F(GZCurve, TheLargestGZFromAHeelInterpolatesAtItAndTakesEveryPointBeyond) {
    Build({{20, .1}, {30, .3}, {40, .25}});
    EXPECT_DOUBLE_EQ(MaxGZFrom(25), 0.3);
    // At 35 degrees the interpolated lever is (0.3 + 0.25) / 2 = 0.275, larger than the only point
    // beyond it. Without the interpolated start the answer would be 0.25.
    EXPECT_DOUBLE_EQ(MaxGZFrom(35), 0.275);
    Build({{0, 0}, {10, .5}, {20, .4}});
    EXPECT_DOUBLE_EQ(MaxGZFrom(0), 0.5);
    EXPECT_DOUBLE_EQ(GZAt(15), 0.45);
    // Past the last point GZ is 0, not an extrapolation.
    EXPECT_EQ(GZAt(25), 0.0);
}

TEST_F(GZCurve, TheAngleOfMaximumGZTakesTheLargerSideAndTiesGoPositive) {
    Build({{-20, -.4}, {0, 0}, {25, .3}});
    EXPECT_EQ(AngleOfMaxGZ(), -20.0);
    Build({{-20, -.4}, {0, 0}, {25, .4}});
    EXPECT_EQ(AngleOfMaxGZ(), 25.0);
}

TEST_F(GZCurve, EquilibriumAndVanishingAnglesInterpolateTheSignChanges) {
    // A lever of 0.5 mm upright counts as zero, so the answer is 0 although the curve also rises
    // through zero at 15 degrees.
    Build({{0, .0005}, {10, -.1}, {20, .1}});
    EXPECT_EQ(EquilibriumAngle(), 0.0);
    // A lever of 5 mm upright is a heel, found where the curve crosses zero.
    Build({{0, -.005}, {10, .005}, {20, .1}});
    EXPECT_DOUBLE_EQ(EquilibriumAngle(), 5.0);
    Build({{0, -.05}, {10, .05}, {20, .1}, {30, -.1}});
    EXPECT_DOUBLE_EQ(EquilibriumAngle(), 5.0);
    EXPECT_DOUBLE_EQ(VanishingAngle(), 25.0);
    Build({{0, 0}, {10, .1}, {20, .2}});
    // A curve that stays positive to its end vanishes at its last point. With one point or none
    // the answer is 180 instead.
    EXPECT_EQ(VanishingAngle(), 20.0);
    Build({{5, .1}});
    EXPECT_EQ(VanishingAngle(), 180.0);
    Build({});
    EXPECT_EQ(VanishingAngle(), 180.0);
    EXPECT_EQ(EquilibriumAngle(), 0.0);
    EXPECT_EQ(AngleOfMaxGZ(), 0.0);
}

TEST_F(GZCurve, TheRangeIsFoundAtACrossingOrWhenItExceedsTheRequiredRange) {
    Build({{0, 0}, {10, .2}, {40, .2}, {60, -.2}});
    double range = -1.0;
    // The crossing lies midway between 40 and 60 degrees, so the range is 50. It is reported
    // although it falls short of the required 80.
    EXPECT_EQ(RangeOfPositiveStability(&range, 80.0), 1);
    EXPECT_DOUBLE_EQ(range, 50.0);
    Build({{0, 0}, {20, .2}, {40, .1}});
    // Without a crossing the range runs to the last point, 40 degrees, and counts because that is
    // more than the required 30. When 40 is required, reaching it exactly is not enough, and the
    // caller's value is left untouched.
    EXPECT_EQ(RangeOfPositiveStability(&range, 30.0), 1);
    EXPECT_DOUBLE_EQ(range, 40.0);
    range = -1.0;
    EXPECT_EQ(RangeOfPositiveStability(&range, 40.0), 0);
    EXPECT_EQ(range, -1.0);
    // Measured from an equilibrium at 5 degrees.
    Build({{0, -.05}, {10, .05}, {20, .1}, {30, -.1}});
    EXPECT_EQ(RangeOfPositiveStability(&range, 50.0), 1);
    // The curve vanishes at 25 degrees and the equilibrium is at 5, which leaves 20.
    EXPECT_DOUBLE_EQ(range, 20.0);
}

TEST_F(GZCurve, ArmCrossingsComeInTheCurvesOrder) {
    Build({{0, 0}, {20, .2}, {40, .2}, {60, 0}});
    HeelingArmCurve arm;
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        arm[i] = {static_cast<float>(HeelingArmAngle(i)), 0.1f};
    }
    double angle = -1.0;
    EXPECT_EQ(FirstArmCrossing(&angle, arm), 1);
    EXPECT_NEAR(angle, 10.0, 1e-5);
    TArmCrossing x[2];
    ASSERT_EQ(ArmCrossings(arm, 2, x), 2);
    EXPECT_NEAR(x[1].heel, 50.0, 1e-5);
    EXPECT_NEAR(x[1].lever, 0.1, 1e-6);
    // An arm of 0.5 m lies above the whole curve. The failed search also overwrites the angle
    // found earlier with 0.
    for (HeelingArmPoint& p : arm) {
        p.lever = 0.5f;
    }
    EXPECT_EQ(FirstArmCrossing(&angle, arm), 0);
    EXPECT_EQ(angle, 0.0);
}

TEST_F(GZCurve, TheDownFloodingAngleIsTheSmallestNonNegativeImmersion) {
    double angle = 0.0;
    std::string name;
    EXPECT_EQ(MinDownFloodingAngle(&angle, &name), 0);
    EXPECT_EQ(angle, 200.0);
    InsertDownFloodingPoint(1);
    InsertDownFloodingPoint(2);
    InsertDownFloodingPoint(3);
    ResetAllImmersionSearches();
    DownFloodRecord& below = DownFloodRecordAt(0);
    below.name = "vent below";
    below.first.found = 1;
    below.first.angle = -5.0;
    DownFloodRecord& door = DownFloodRecordAt(1);
    // The door's angle is not set directly: its height changes sign between the samples, halfway
    // from 30 to 40 degrees, which gives 35. That beats the hatch at 48, and the vent at -5 is
    // passed over as negative.
    door.name = "door";
    AddScanSample(door, 30.0, 0.5);
    AddScanSample(door, 40.0, -0.5);
    DownFloodRecord& hatch = DownFloodRecordAt(2);
    hatch.name = "hatch";
    hatch.first.found = 1;
    hatch.first.angle = 48.0;
    EXPECT_EQ(MinDownFloodingAngle(&angle, &name), 1);
    EXPECT_DOUBLE_EQ(angle, 35.0);
    EXPECT_EQ(name, "door");
}

TEST_F(GZCurve, TheUprightGMIsThatOfTheUprightStage) {
    SetStages(stages, {{-10, 0}, {0, 0}, {10, 0}});
    // Stages are counted from 1, so the record with heel 0 is number 2.
    stages.At(2).T[stage_result::gmt] = 0.65;
    SetUprightStageIndex(2);
    EXPECT_EQ(UprightGM(stages), 0.65);
}

TEST_F(GZCurve, AMarginLinePointBelowTheDWLIsImmersed) {
    SetFrameOfReference(0.0, 0.0, 4.0, 20.0, 6.0);
    TCurve line;
    TCurvePoint p;
    AppendCurvePointValue(MakeCurvePoint(&p, 0, 2, 3.9), line);
    // A point exactly on the waterline, z 4.0, is not immersed; z grows downward, so 4.01 is.
    AppendCurvePointValue(MakeCurvePoint(&p, 10, 2, 4.0), line);
    EXPECT_EQ(MarginLineImmersed(line), 0);
    AppendCurvePointValue(MakeCurvePoint(&p, 20, 2, 4.01), line);
    EXPECT_EQ(MarginLineImmersed(line), 1);
}

TEST_F(GZCurve, WindageOfABoxHasItsCentroidsHalfwayUpEachSide) {
    // Keel at z 8, deck at z 0, draft 3: freeboard 5 m.
    SetFrameOfReference(0.0, 0.0, 5.0, 20.0, 8.0);
    StageModule().conditionCentreOfGravity.z = 4.0;
    SetSections({{0, 0, 8}, {10, 0, 8}, {20, 0, 8}});
    const TWindage w = WindageAreas(3.0);
    EXPECT_DOUBLE_EQ(w.areaAbove, 20.0 * 5.0);
    // Centroid heights are measured from the waterline, positive downward: half of 5 m above is
    // -2.5 and half of 3 m below is 1.5.
    EXPECT_DOUBLE_EQ(w.zAbove, -2.5);
    EXPECT_DOUBLE_EQ(w.areaBelow, 20.0 * 3.0);
    EXPECT_DOUBLE_EQ(w.zBelow, 1.5);
    EXPECT_EQ(w.vcg, 4.0);
}

TEST_F(GZCurve, WindageOfALinearlyRisingTopHasItsCentroidAtAThird) {
    // The top rises from the waterline (z 5) to a = 6 m above it over 30 m.
    SetFrameOfReference(0.0, 0.0, 5.0, 30.0, 8.0);
    SetSections({{0, 5, 8}, {30, -1, 8}});
    const TWindage w = WindageAreas(3.0);
    EXPECT_DOUBLE_EQ(w.areaAbove, 30.0 * 6.0 / 2.0);
    // The larger end of the strip has to weigh more. Averaging the end centroids, 0 and -3, would
    // give -1.5, not the triangle's -2.
    EXPECT_DOUBLE_EQ(w.zAbove, -6.0 / 3.0);
}

TEST_F(GZCurve, ASectionOfOnePointAddsNoStripAndAnEmptySideHasDepthZero) {
    SetFrameOfReference(0.0, 0.0, 5.0, 20.0, 8.0);
    SetSections({{0, 0, 8}, {10, 0, 8}, {20, 0, 8, true}});
    TWindage w = WindageAreas(3.0);
    EXPECT_DOUBLE_EQ(w.areaAbove, 10.0 * 5.0);
    EXPECT_DOUBLE_EQ(w.zAbove, -2.5);
    // Draft to the deck: nothing above water.
    w = WindageAreas(8.0);
    EXPECT_EQ(w.areaAbove, 0.0);
    EXPECT_EQ(w.zAbove, 0.0);
    EXPECT_TRUE(std::isfinite(w.zBelow));
}

// Two points have indices 0 and 1, so 2 is the first one refused. The check ends the process,
// hence the death test.
TEST_F(GZCurve, CurvePointsOutsideTheTableAreRefused) {
    Build({{0, 0}, {10, .1}});
    EXPECT_DEATH(GZPointHeel(2), "GZPointHeel: check failed: .*range");
}

} // namespace
