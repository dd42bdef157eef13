/*
 * Checks how per-analysis stage records are sized, reset and seeded from the frame of reference.
 * The section modules hold global state, so the fixture rebuilds it around each test and routes
 * outside calls to a double whose counters the tests read. Tests typically dirty a record or
 * setting first, call one reset, then compare values, since a field that already held its default
 * would prove nothing. The last test works on local arrays and covers growth and a refused
 * allocation.
 */
#include "sections/stage_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/water_surface.h"
#include "tests/sections/stage_services_double.h"

namespace {

// Midships follows from the perpendiculars, (-40 + 60) / 2 = 10, and their distance of 100 is the
// length behind the expected trim angles. Change one and the others must follow.
constexpr double kAp = -40.0, kFp = 60.0, kMidships = 10.0, kDwl = 2.0, kBase = 6.0;

class StageRecords : public ::testing::Test {
protected:
    void SetUp() override {
        InitDesignGrid();
        SetFrameOfReference(kAp, 0.0, kDwl, kFp, kBase);
        SetSectionServices(&services);
        ResetSectionModules();
    }
    // The double is a fixture member, so the global pointer to it is dropped before the fixture is
    // destroyed.
    void TearDown() override {
        SetSectionServices(nullptr);
        ResetSectionModules();
        InitDesignGrid();
        InitZeroPointModule();
    }

    static void ExpectPivot(const THydroStage& s) {
        EXPECT_EQ(s.T[stage_value::pivotX], kMidships);
        EXPECT_EQ(s.T[stage_value::pivotY], 0.0);
        EXPECT_EQ(s.T[stage_value::pivotZ], kDwl);
    }

    TStageServicesDouble services;
};

TEST_F(StageRecords, StartUpStateWithFortyFiveSections) {
    SetHullSectionCount(45);
    EXPECT_EQ(AnalysisKind(), 2);
    EXPECT_EQ(SimulateFluids(), 0);
    for (int kind = 1; kind <= 7; ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(StageArrayOf(kind).Count(), 1);
        const THydroStage& s = StageArrayOf(kind).At(1);
        // Kind 6 starts with every value at zero, the pivot included; the other kinds start with
        // the pivot at midships on the DWL.
        if (kind == 6) {
            for (double t : s.T) {
                EXPECT_EQ(t, 0.0);
            }
        } else {
            ExpectPivot(s);
        }
    }
    EXPECT_EQ(HullSectionCount(), 45);
    EXPECT_EQ(HullSectionCapacity(), 50);
    EXPECT_EQ(services.sacStations, 45);
    // Requests outside 0 to 200 are clamped: 300 gives 200 and -4 gives 0. The station count
    // passed to the services is the clamped one.
    SetHullSectionCount(300);
    EXPECT_EQ(HullSectionCount(), 200);
    EXPECT_EQ(services.sacStations, 200);
    SetHullSectionCount(-4);
    EXPECT_EQ(HullSectionCount(), 0);
}

// atan(1 / 100) = 0.5729387 degrees.
TEST_F(StageRecords, TrimAngleFromTheTrimInput) {
    AnalysisSettings s;
    s.fixedTrim = 1.0f;
    EXPECT_NEAR(StageTrimAngle(s, 0.0), 0.5729387, 1e-7);
    // A second argument of 60 halves the angle, as a factor of cos 60 degrees = 0.5 would.
    EXPECT_NEAR(StageTrimAngle(s, 60.0), 0.5729387 / 2.0, 1e-7);
    // A trim that is to be solved yields 0 here, whatever the fixed input says.
    s.solveTrim = 1;
    EXPECT_EQ(StageTrimAngle(s, 0.0), 0.0);
    s.solveTrim = 0;
    // With a length of only 0.001 the angle is 0, although atan(1 / 0.001) would be close to 90
    // degrees. The length itself is still reported unchanged.
    SetFrameOfReference(0.0, 0.0, kDwl, 0.001, kBase);
    EXPECT_EQ(StageTrimAngle(s, 0.0), 0.0);
    EXPECT_NEAR(PerpendicularsLength(), 0.001, 1e-12);
    SetFrameOfReference(0.0, 0.0, kDwl, 600.0, kBase);
    EXPECT_EQ(PerpendicularsLength(), 20.0);
    // The bounds may come in either order: 3.0005 lies between 5 and 3.
    EXPECT_EQ(WithinRange(3.0005, 5.0, 3.0), 1);
    EXPECT_EQ(WithinRange(2.998, 3.0, 5.0), 0);
}

// Each reset on three stages whose values are all 5: what stays, the trim, the reference x and
// the final marks.
TEST_F(StageRecords, ResetsKeepTheirValuesAndSetThePivotTrimAndReference) {
    const double trim = std::atan(1.0 / (kFp - kAp)) * 180.0 / std::numbers::pi;
    // Differs from midships (10) and from 0, so the expected reference x shows which source a
    // reset used.
    const double zeroX = 7.0;
    // One row per reset: count is the number of stages left of three, kept lists the T indices
    // that stay 5, t21 is the expected trim, reference the expected x of buoyancy and flotation,
    // and marks the calls counted by the double.
    struct Case {
        const char* name;
        int kind;
        std::function<void()> reset;
        int count;
        std::vector<int> kept;
        double t21, reference;
        int marks;
    };
    const Case cases[] = {
        {"kind 1", 1, ResetKind1Stages, 3, {9, 19}, trim, kMidships, 0},
        {"stability", 2, ResetStabStages, 3, {0, 20}, trim, zeroX, 1},
        {"equilibrium", 3, ResetEquilStages, 1, {}, trim, kMidships, 1},
        {"specified", 4, ResetStages, 1, {}, 0.0, kMidships, 1},
        {"KN", 5, ResetKNStages, 3, {0, 20}, trim, 0.0, 1},
        {"limiting KG", 6, ResetLimitKGStages, 3, {0, 20}, trim, zeroX, 0},
        {"kind 7", 7, ResetKind7Stages, 1, {}, trim, kMidships, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageModule().referenceZeroPoint.x = zeroX;
        AnalysisSettings& settings = AnalysisSettingsOf(c.kind);
        settings.fixedTrim = 1.0f;
        settings.solveTrim = 0;
        settings.status = 2;
        StageArrayOf(c.kind).SetCount(3);
        settings.stageCount = 3;
        for (int s = 1; s <= 3; ++s) {
            THydroStage& stage = StageArrayOf(c.kind).At(s);
            std::fill(stage.T, stage.T + 61, 5.0);
            std::fill(stage.sectionValues, stage.sectionValues + 200, 5.0f);
        }
        // The double lives through the whole loop, so its counter restarts for each case.
        services.criteriaMarks = 0;
        c.reset();
        EXPECT_EQ(settings.status, 0);
        EXPECT_EQ(settings.stage, 1);
        EXPECT_EQ(services.criteriaMarks, c.marks);
        ASSERT_EQ(StageArrayOf(c.kind).Count(), c.count);
        for (int s = 1; s <= c.count; ++s) {
            const THydroStage& stage = StageArrayOf(c.kind).At(s);
            for (int t = 0; t < kStageValues; ++t) {
                double expected = 0.0;
                // Kept indices are tested first; whatever matches no branch, pivotY included, must
                // be 0.
                if (std::find(c.kept.begin(), c.kept.end(), t) != c.kept.end()) {
                    expected = 5.0;
                } else if (t == stage_value::trim) {
                    expected = c.t21;
                } else if (t == stage_value::buoyancyX || t == stage_value::flotationX) {
                    expected = c.reference;
                } else if (t == stage_value::pivotX) {
                    expected = kMidships;
                } else if (t == stage_value::pivotZ) {
                    expected = kDwl;
                }
                EXPECT_NEAR(stage.T[t], expected, 1e-12) << "stage " << s << " T[" << t << "]";
            }
            EXPECT_EQ(stage.T[stage_value::zeroPoint], 0.0);
            // These two survive the reset, so they lie outside the first kStageValues entries
            // checked above.
            EXPECT_EQ(stage.T[stage_value::heeledGravity], 5.0);
            EXPECT_EQ(stage.T[60], 5.0);
            EXPECT_EQ(stage.sectionValues[199], 0.0f);
        }
    }
}

// Ten stages need both a trochoid surface and the time step switch on, which is its state after
// the fixture's reset. Turning off either one gives a single stage.
TEST_F(StageRecords, EquilibriumStagesFollowTheWaterSurface) {
    WaterSurface().kind = water_kind::trochoid;
    ResetEquilStages();
    EXPECT_EQ(StageArrayOf(3).Count(), 10);
    EXPECT_EQ(AnalysisSettingsOf(3).stageCount, 10);
    StageModule().timeStepSwitch = 0;
    ResetEquilStages();
    EXPECT_EQ(StageArrayOf(3).Count(), 1);
    StageModule().timeStepSwitch = 1;
    WaterSurface().kind = water_kind::flat;
    ResetEquilStages();
    EXPECT_EQ(StageArrayOf(3).Count(), 1);
}

TEST_F(StageRecords, LimitKGAnalysisAndUprightStageResets) {
    TStageModule& m = StageModule();
    m.limitKG.real = 3.0;
    m.limitKG.lower = m.limitKG.upper = 1.0;
    m.limitKG.kg[100] = 4.0;
    m.limitKG.trials = 7;
    m.limitKG.lowestFailing = 6;
    m.limitKG.limitFound[1] = 1;
    ResetLimitKGAnalysis();
    EXPECT_EQ(m.limitKG.real, 0.256);
    // The search bounds reopen to their widest, replacing the collapsed pair 1.0 and 1.0.
    EXPECT_EQ(m.limitKG.lower, -10000.0);
    EXPECT_EQ(m.limitKG.upper, 10000.0);
    EXPECT_EQ(m.limitKG.kg[100], 0.0);
    EXPECT_EQ(m.limitKG.trials, 0);
    EXPECT_EQ(m.limitKG.lowestFailing, 0);
    EXPECT_EQ(m.limitKG.limitFound[1], 0);

    std::fill(m.upright.T, m.upright.T + kStageValues, 3.0);
    ResetUprightStage();
    ExpectPivot(m.upright);
    EXPECT_EQ(m.upright.T[0], 0.0);
    EXPECT_EQ(services.tankStageResets, 1);

    // Two records size the result lists: the first gives the number of displacements (2), kind 5
    // the stages in each (4). List 2 therefore holds 4 entries and list 3, past the last
    // displacement, none.
    AnalysisSettingsOf(kKNDisplacementRecord).stageCount = 2;
    AnalysisSettingsOf(5).stageCount = 4;
    ResetStageResultLists();
    EXPECT_EQ(m.knResults[2].Count(), 4);
    EXPECT_EQ(m.knResults[3].Count(), 0);
}

// Capacity grows by the step 15, or with a step of 0 by an eighth of the size clamped to
// 4..1024; a refused growth keeps the records and records error 8.
TEST_F(StageRecords, StageArrayGrowth) {
    THydroStageArray a;
    a.SetCount(1);
    a.SetCount(2);
    EXPECT_EQ(a.Capacity(), 16);
    a.At(2).T[3] = 9.0;
    THydroStageArray b;
    b.SetSize(100, 0);
    b.SetSize(101, 0);
    // 100 / 8 is 12 in whole numbers, so capacity becomes 100 + 12 = 112.
    EXPECT_EQ(b.Capacity(), 112);
    THydroStageArray c;
    c.SetSize(2, 0);
    c.SetSize(3, 0);
    EXPECT_EQ(c.Capacity(), 6); // at least 4
    // Armed just before the call it should hit; 40 exceeds the capacity of 16, so SetCount has to
    // allocate.
    THydroStageArray::FailNextAllocation();
    EXPECT_EQ(a.SetCount(40), 0);
    EXPECT_EQ(a.Error(), 8);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(a.At(2).T[3], 9.0);
}

} // namespace
