// The judgement of the criteria on tabulated GZ curves, against areas, crossings and levers
// worked out by hand: the IMO areas and levers, the custom and HSC rules with their write-backs,
// the heeling arms of the U.S. Navy, USL and HSC rules, the equilibrium evaluation, and the
// criteria that cannot be judged.
#include "stability/criteria_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "geometry/curve.h"
#include "geometry/curve_point.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "stability/criteria_catalogue.h"
#include "stability/gz_curve.h"
#include "stability/stability_modules.h"
#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h"
#include "tests/stability/gz_stages.h"

namespace {

using analysis_state_status::failed;
constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr int kLargeAngle = analysis_kind::largeAngle;

class CriteriaEvaluation : public testing::Test {
protected:
    void SetUp() override {
        ResetDesignModules();
        ResetSectionModules();
        ResetStabilityModules();
        DamageCases().ResetToIntact();
        SetHeelToPort(0);
        InitCriteria();
    }
    void TearDown() override {
        ResetDesignModules();
        DamageCases().ResetToIntact();
        SetHeelToPort(0);
        SetUprightStageIndex(0);
        ResetStabilityModules();
        ResetSectionModules();
    }
    // Heels 0..80 every 10 degrees; upright GMt 0.65 m, displacement 1000 t, draft 5 m.
    void UseTable() {
        Use({{0, 0}, {10, .10}, {20, .22}, {30, .30}, {40, .28}, {50, .20}, {60, .08},
             {70, -.05}, {80, -.15}});
        THydroStage& upright = stages.At(1);
        upright.T[stage_result::gmt] = 0.65;
        upright.T[stage_result::displacement] = 1.0e6;
        upright.T[stage_result::draftMidships] = 5.0;
        upright.T[stage_result::waterlineLength] = 20.0;
    }
    void Use(std::initializer_list<TStagePoint> points) {
        SetStages(stages, points);
        run = RunOf(static_cast<int>(points.size()), failed);
        BuildGZCurve(stages, run);
    }
    void Evaluate(int kind = kLargeAngle) { EvaluateCriteria(stages, run, kind); }
    THydroStageArray stages;
    StageRunState run;
};

CriterionSetting& Enable(int n) {
    StabilityCriteria(n).enabled = 1;
    return StabilityCriteria(n);
}

const CriterionResult& Result(int n) {
    return CriteriaResults(n);
}

void ExpectJudged(int n, double actual, int status, double tolerance = 1e-9) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(Result(n).actual, actual, tolerance);
    EXPECT_EQ(Result(n).status, status);
}

void ExpectZeroArm(const HeelingArmCurve& arm) {
    for (const HeelingArmPoint& p : arm) {
        EXPECT_EQ(p.lever, 0.0f);
    }
}

// Trapezoid areas of the table by hand: 0.5, 1.6, 2.6, 2.9, 2.4, 1.4 per 10 degrees from 0.
constexpr double kArea30 = 0.5 + 1.6 + 2.6;
constexpr double kArea40 = kArea30 + 2.9;

TEST_F(CriteriaEvaluation, TheTabulatedCurveMeetsTheAreaLeverAndAngleRules) {
    UseTable();
    for (int n : {1, 2, 3, 4, 5, 6, 13, 14, 19, 30, 35, 36}) {
        Enable(n);
    }
    Evaluate();
    ExpectJudged(1, kArea30, criterion_status::pass);
    ExpectJudged(2, kArea40, criterion_status::pass);
    ExpectJudged(3, 2.9, criterion_status::pass);
    ExpectJudged(4, 0.30, criterion_status::pass);
    ExpectJudged(5, 30.0, criterion_status::pass);
    ExpectJudged(6, 0.65, criterion_status::pass);
    // GZ vanishes between 60 (0.08) and 70 (-0.05).
    ExpectJudged(13, 60.0 + 10.0 * 0.08 / 0.13, criterion_status::pass);
    ExpectJudged(14, 0.30, criterion_status::pass);
    ExpectJudged(19, kArea30, criterion_status::pass);
    ExpectJudged(30, kArea30, criterion_status::pass);
    EXPECT_NEAR(StabilityCriteria(30).required, 0.055 * kDeg, 1e-12);
    ExpectJudged(35, kArea30, criterion_status::pass);
    EXPECT_EQ(StabilityCriteria(35).param1, 30.0);
    EXPECT_EQ(HSCAreaLimit(), 2);
    EXPECT_NEAR(StabilityCriteria(35).required, 0.055 * kDeg, 1e-12);
    ExpectJudged(36, 30.0, criterion_status::pass);
    EXPECT_EQ(StabilityCriteria(36).required, 10.0);
    EXPECT_EQ(Result(1).side, 1);
    EXPECT_EQ(Result(7).status, criterion_status::notAnalysed);
    EXPECT_EQ(IsCriteriaDirty(), 1);

    SetHeelToPort(1);
    Evaluate();
    EXPECT_EQ(Result(1).side, 2);
}

TEST_F(CriteriaEvaluation, TheIMOAreasAreJudgedInMetreRadiansAgainstTheExactLimits) {
    // GZ rises linearly to g at 30 degrees and holds to 40: 15 g m.deg to 30, 25 g to 40 and
    // 10 g from 30 to 40.
    const struct {
        int n;
        double span, metreRadians;
        int status;
    } cases[] = {
        {1, 15.0, 0.05499, criterion_status::fail}, {1, 15.0, 0.05501, criterion_status::pass},
        {2, 25.0, 0.08999, criterion_status::fail}, {2, 25.0, 0.09003, criterion_status::pass},
        {3, 10.0, 0.02999, criterion_status::fail}, {3, 10.0, 0.030001, criterion_status::pass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " at " << c.metreRadians);
        InitCriteria();
        const double g = c.metreRadians * kDeg / c.span;
        Use({{0, 0}, {30, g}, {40, g}, {50, 0}});
        Enable(c.n);
        Evaluate();
        ExpectJudged(c.n, c.metreRadians * kDeg, c.status, 1e-12);
    }

    // A stored set keeps its own limit, 3.15 m.deg, a little below the default 0.055 m.rad
    // (3.1513 m.deg): an area of 3.1507 m.deg fails the default and meets the stored limit,
    // one of 3.1493 m.deg falls short of it.
    CriterionSetting stored;
    stored.enabled = 1;
    stored.required = 3.15;
    const CriteriaRecordBytes bytes = PackCriterionSetting(stored);
    ASSERT_TRUE(UnpackCriterionSetting(bytes.data(), bytes.size(), &StabilityCriteria(1)));
    EXPECT_EQ(StabilityCriteria(1).required, 3.15);
    for (const auto& [area, status] :
         {std::pair{3.1507, criterion_status::pass}, std::pair{3.1493, criterion_status::fail}}) {
        SCOPED_TRACE(area);
        Use({{0, 0}, {30, area / 15.0}, {40, area / 15.0}}); // the area to 30 deg: 15 g
        Evaluate();
        EXPECT_EQ(Result(1).status, status);
    }
}

TEST_F(CriteriaEvaluation, ADownFloodingPointAt35DegreesEndsTheAreasThere) {
    UseTable();
    InsertDownFloodingPoint(1);
    ResetAllImmersionSearches();
    DownFloodRecord& point = DownFloodRecordAt(0);
    AddScanSample(point, 30.0, 0.5);
    AddScanSample(point, 40.0, -0.5);
    Enable(2);
    Enable(3);
    Evaluate();
    // GZ 0.29 at 35 degrees.
    const double area30to35 = (0.30 + 0.29) / 2.0 * 5.0;
    ExpectJudged(2, kArea30 + area30to35, criterion_status::pass);
    ExpectJudged(3, area30to35, criterion_status::fail);
}

TEST_F(CriteriaEvaluation, TheMultihullAreaStopsAtADownFloodingAngleBelowThirtyDegrees) {
    UseTable();
    InsertDownFloodingPoint(1);
    ResetAllImmersionSearches();
    Enable(35);
    Evaluate(); // a point that never immerses sets no limit
    EXPECT_EQ(StabilityCriteria(35).param1, 30.0);
    EXPECT_EQ(HSCAreaLimit(), 2);
    DownFloodRecord& point = DownFloodRecordAt(0);
    AddScanSample(point, 10.0, 0.5);
    AddScanSample(point, 30.0, -0.5);
    Evaluate();
    EXPECT_EQ(StabilityCriteria(35).param1, 20.0);
    EXPECT_EQ(HSCAreaLimit(), 0);
    ExpectJudged(35, 0.5 + 1.6, criterion_status::fail);
    EXPECT_NEAR(StabilityCriteria(35).required, 1.5 * 0.055 * kDeg, 1e-12);
}

TEST_F(CriteriaEvaluation, HeelingArmOneCrossesTheCurveAndItsAreaIsTheTrapezoidSum) {
    UseTable();
    Enable(22).param1 = 0.1;
    Enable(25).param1 = 60.0;
    Evaluate();
    const HeelingArmCurve& arm = HeelArm1();
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        const double a = 5.0 * i - 30.0;
        EXPECT_FLOAT_EQ(arm[i].angle, a);
        EXPECT_NEAR(arm[i].lever, 0.1 * std::pow(std::cos(a / kDeg), 2), 1e-7);
    }
    // The arm between 5 and 10 degrees meets GZ = 0.01 heel.
    const double l5 = 0.1 * std::pow(std::cos(5.0 / kDeg), 2);
    const double l10 = 0.1 * std::pow(std::cos(10.0 / kDeg), 2);
    const double slope = (l10 - l5) / 5.0;
    const double crossing = (l5 - 5.0 * slope) / (0.01 - slope);
    double angle = 0.0;
    ASSERT_EQ(FirstArmCrossing(&angle, arm), 1);
    EXPECT_NEAR(angle, crossing, 1e-4);
    EXPECT_NEAR(angle, 9.7115, 1e-4);
    double area = 0.0;
    for (int a = 0; a < 60; a += 5) {
        area += 2.5 * 0.1 * (std::pow(std::cos(a / kDeg), 2) + std::pow(std::cos((a + 5) / kDeg), 2));
    }
    ExpectJudged(25, area, criterion_status::pass, 1e-5);
    EXPECT_NEAR(area, 4.2373, 1e-4);
    EXPECT_EQ(Result(22).status, criterion_status::notAnalysed);
}

TEST_F(CriteriaEvaluation, HSCHeelingLeversIntactAndDamaged) {
    UseTable();
    stages.At(1).T[stage_result::kg] = 4.0;
    CriterionSetting& wind = Enable(37);
    wind.param1 = 100.0; // lateral area A, m^2
    wind.param2 = 2.0;   // lever Z, m
    Enable(40);
    const double dt = 1000.0;
    const double passengers = 10 * 0.075 * 2.0 / dt;
    const double turning = (4.0 - 5.0 / 2.0) * 15.0 * 15.0 / (9.806658848 * 100.0);

    Evaluate();
    const double intactWind = 500.0 * 100.0 * 2.0 / (9800.0 * dt);
    EXPECT_NEAR(intactWind, 0.010204, 1e-6);
    // GZ = 0.01 heel up to 10 degrees.
    ExpectJudged(37, intactWind / 0.01, criterion_status::pass, 1e-4);
    EXPECT_EQ(StabilityCriteria(37).required, 16.0);
    EXPECT_NEAR(HSCTurningArm()[6].lever, turning, 1e-6);
    EXPECT_NEAR(HSCCombinedArm()[6].lever, 1.5 * intactWind + turning, 1e-6);
    EXPECT_NEAR(HSCCombinedArm()[6].lever, 0.35946, 1e-5);
    ExpectJudged(40, 0.0, criterion_status::fail);
    EXPECT_NEAR(StabilityCriteria(40).required, 0.028 * kDeg, 1e-7);

    DamageCases().AddCase();
    DamageCases().SetCurrentCase(2);
    Evaluate();
    const double damagedWind = 120.0 * 100.0 * 2.0 / (9800.0 * dt);
    const double combined = damagedWind + passengers;
    EXPECT_NEAR(combined, 0.003949, 1e-6);
    EXPECT_NEAR(HSCCombinedArm()[12].lever, combined, 1e-7);
    ExpectJudged(37, damagedWind / 0.01, criterion_status::pass, 1e-4);
    EXPECT_EQ(StabilityCriteria(37).required, 20.0);
    // Residual area from the crossing e over 15 degrees: GZ 0.01 x to 10, then
    // 0.10 + 0.012 (x - 10).
    const double e = combined / 0.01;
    const double b = e + 15.0;
    const double gz = 0.005 * (100.0 - e * e) + 0.10 * (b - 10.0) + 0.006 * (b - 10.0) * (b - 10.0);
    ExpectJudged(40, gz - combined * 15.0, criterion_status::fail, 1e-4);
    EXPECT_NEAR(Result(40).actual, 1.1541, 1e-4);
}

TEST_F(CriteriaEvaluation, TheHSCMonohullAreaLimitFollowsTheAngleOfMaximumGZ) {
    const struct {
        double maxAngle, required;
    } cases[] = {// the HSC Code's limits in m.rad: 0.055 + 0.001 (30 - max) between 15 and 30 deg
                 {20, 0.065 * kDeg},
                 {25, 0.060 * kDeg},
                 {35, 0.055 * kDeg},
                 {10, 0.07 * kDeg}};
    Enable(30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxAngle);
        Use({{0, 0}, {c.maxAngle, .3}, {90, 0}});
        Evaluate();
        EXPECT_NEAR(StabilityCriteria(30).required, c.required, 1e-12);
        // The triangle under GZ up to the smaller of 30 degrees and the maximum.
        const double area =
            c.maxAngle <= 30.0 ? 0.15 * c.maxAngle : 0.5 * 30.0 * (0.3 * 30.0 / c.maxAngle);
        EXPECT_NEAR(Result(30).actual, area, 1e-9);
    }
}

TEST_F(CriteriaEvaluation, TheHSCMultihullAreaEndsAtTheMaximumBelowThirtyDegrees) {
    Use({{0, 0}, {25, .3}, {90, 0}});
    Enable(35);
    Evaluate();
    EXPECT_EQ(StabilityCriteria(35).param1, 25.0);
    EXPECT_EQ(HSCAreaLimit(), 1);
    EXPECT_NEAR(StabilityCriteria(35).required, 1.2 * 0.055 * kDeg, 1e-12);
    EXPECT_NEAR(StabilityCriteria(35).required, 3.7815, 1e-4);
    // 3.75 m.deg under the triangle, short of the required area.
    ExpectJudged(35, 0.15 * 25.0, criterion_status::fail);
}

TEST_F(CriteriaEvaluation, TheEquilibriumEvaluationJudgesStageOneOnly) {
    Use({{-7, 0}});
    Enable(12).required = 7.0;
    Enable(1);
    Enable(11);
    stages.At(1).T[51] = 0.4; // down-flooding margin
    Evaluate(analysis_kind::equilibrium);
    ExpectJudged(12, -7.0, criterion_status::fail);
    EXPECT_EQ(Result(12).side, 0);
    EXPECT_EQ(Result(1).status, criterion_status::notAnalysed);
    EXPECT_EQ(Result(11).status, criterion_status::pass);
    stages.At(1).T[stage_value::heel] = -6.99;
    stages.At(1).T[51] = 0.0;
    Evaluate(analysis_kind::equilibrium);
    ExpectJudged(12, -6.99, criterion_status::pass);
    EXPECT_EQ(Result(11).status, criterion_status::fail);
}

TEST_F(CriteriaEvaluation, AnImmersedStageMarginLineFailsCriterionTen) {
    SetFrameOfReference(0.0, 0.0, 4.0, 20.0, 6.0);
    Use({{0, 0}});
    Enable(10);
    TCurvePoint p;
    TCurve& line = HullSectionSet().stageLines[section_line::marginLineMirror];
    AppendCurvePointValue(MakeCurvePoint(&p, 0, -2, 3.5), line);
    Evaluate(analysis_kind::equilibrium);
    EXPECT_EQ(Result(10).status, criterion_status::pass);
    AppendCurvePointValue(MakeCurvePoint(&p, 10, -2, 4.5), line);
    Evaluate(analysis_kind::equilibrium);
    EXPECT_EQ(Result(10).status, criterion_status::fail);
}

TEST_F(CriteriaEvaluation, WindAndTurningArmsOfTheBoxHull) {
    SetFrameOfReference(0.0, 0.0, 3.0, 20.0, 8.0);
    SetSections({{0, 0, 8}, {10, 0, 8}, {20, 0, 8}}); // keel at z 8, deck at z 0
    StageModule().conditionCentreOfGravity.z = 3.0; // 2 m above the waterline at draft 3
    Use({{0, 0}, {10, .5}, {20, .8}});
    stages.At(1).T[stage_result::displacement] = 1.0e6;
    stages.At(1).T[stage_result::draftMidships] = 3.0;
    stages.At(1).T[stage_result::waterlineLength] = 20.0;
    Enable(8).param1 = 100.0;
    CriterionSetting& usl = Enable(16);
    usl.param2 = 10.0; // extra area 10 m^2 at 6 m above the baseline
    usl.param3 = 6.0;
    Enable(17).param1 = 20.0;
    Evaluate();
    // Above water 100 m^2 at 2.5 m up, below water 60 m^2 at 1.5 m down: 4 m apart.
    const double navy = 100.0 * 100.0 * 0.0195 * (100.0 * 4.0) / 1.0e6;
    EXPECT_NEAR(NavyWindArm()[6].lever, navy, 1e-7);
    EXPECT_NEAR(NavyWindArm()[18].lever, navy / 4.0, 1e-7);
    // The extra area's centre lies 6 - (3 - 1.5) m above the lateral centre below water.
    const double moment = 100.0 * 4.0 + 10.0 * 4.5;
    EXPECT_NEAR(USLWindArm()[6].lever, 360.0 * 0.000102 * moment / 1000.0, 1e-7);
    EXPECT_DOUBLE_EQ(USLWindArea(), 110.0);
    EXPECT_DOUBLE_EQ(USLWindLever(), moment / 110.0);
    // The centre of gravity 2 m above the waterline, the lateral centre 1.5 m below it.
    const double turning = 0.0053 * 20.0 * 20.0 * 3.5 / 20.0;
    EXPECT_NEAR(USLTurningArm()[6].lever, turning, 1e-7);
    EXPECT_NEAR(USLTurningArm()[0].lever, turning * std::cos(30.0 / kDeg), 1e-7);
}

TEST_F(CriteriaEvaluation, TheTurningLeverDoesNotDependOnWhereTheDatumLies) {
    // The box hull of draft 3 with its centre of gravity 2 m above the waterline, its design z
    // origin moved: the lever arm stays the centre of gravity's height above the lateral
    // centre, 1.5 m below the waterline.
    for (const double shift : {0.0, 10.0, -4.0}) {
        SCOPED_TRACE(shift);
        ResetSectionModules();
        SetFrameOfReference(0.0, 0.0, 3.0, 20.0, 8.0 + shift);
        SetSections({{0, shift, 8 + shift}, {10, shift, 8 + shift}, {20, shift, 8 + shift}});
        StageModule().conditionCentreOfGravity.z = 3.0 + shift;
        Use({{0, 0}, {10, .5}, {20, .8}});
        stages.At(1).T[stage_result::displacement] = 1.0e6;
        stages.At(1).T[stage_result::draftMidships] = 3.0;
        stages.At(1).T[stage_result::waterlineLength] = 20.0;
        Enable(17).param1 = 20.0;
        Evaluate();
        EXPECT_NEAR(USLTurningArm()[6].lever, 0.0053 * 20.0 * 20.0 * 3.5 / 20.0, 1e-7);
    }
}

TEST_F(CriteriaEvaluation, TheUSLCombinedArmAddsTheTwoLargestLevers) {
    UseTable();
    Enable(15); // 20 passengers of 75 kg at 1 m
    Enable(17).param1 = 20.0;
    Enable(18);
    Evaluate();
    const double p = 20.0 * 75.0 * 1.0 / 1.0e6;
    const HeelingArmCurve& combined = USLCombinedArm();
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(combined[i].angle, 5.0 * i - 30.0);
        EXPECT_NEAR(combined[i].lever, USLPassengerArm()[i].lever + USLTurningArm()[i].lever, 1e-7);
    }
    EXPECT_NEAR(USLPassengerArm()[6].lever, p, 1e-9);

    // With the wind on as well, the smallest of the three levers drops out at every angle.
    CriterionSetting& wind = Enable(16);
    wind.param2 = 100.0; // 100 m^2 at 4 m above the waterline
    wind.param3 = 5.0 + 4.0;
    Evaluate();
    const double w0 = 360.0 * 0.000102 * 400.0 / 1000.0;
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        SCOPED_TRACE(i);
        const double a = (5.0 * i - 30.0) / kDeg;
        const double w = w0 * std::cos(a) * std::cos(a);
        const double pa = p * std::fabs(std::cos(a));
        const double t = USLTurningArm()[i].lever;
        if (i < kHeelingArmPoints - 1) { // all three vanish at 90 degrees
            ASSERT_GT(std::min({w, pa, t}), 1e-4) << "all three levers count";
        }
        EXPECT_NEAR(combined[i].lever, w + pa + t - std::min({w, pa, t}), 1e-7);
    }
}

TEST_F(CriteriaEvaluation, WithEveryCriterionOffOnlyTheFlagChanges) {
    UseTable();
    NavyWindArm()[3] = {1.0f, 2.0f};
    CriteriaResults(5).actual = 3.0;
    auto snapshot = [] {
        std::vector<std::uint8_t> bytes;
        for (int n = 0; n <= kCriteriaCount; ++n) {
            const CriteriaRecordBytes r = PackCriterionSetting(StabilityCriteria(n));
            bytes.insert(bytes.end(), r.begin(), r.end());
        }
        for (int n = 1; n <= kCriteriaCount; ++n) {
            const CriterionResult& r = CriteriaResults(n);
            for (double v : {double(r.group), double(r.status), r.actual, double(r.side)}) {
                std::uint8_t b[8];
                std::memcpy(b, &v, 8);
                bytes.insert(bytes.end(), b, b + 8);
            }
        }
        for (int k = 0; k < kHeelingArmCurveCount; ++k) {
            for (const HeelingArmPoint& p : HeelingArmCurveAt(k)) {
                std::uint8_t b[8];
                std::memcpy(b, &p, 8);
                bytes.insert(bytes.end(), b, b + 8);
            }
        }
        return bytes;
    };
    const auto before = snapshot();
    const double area = USLWindArea();
    const int limit = HSCAreaLimit();
    ClearCriteriaDirty();
    Evaluate();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(USLWindArea(), area);
    EXPECT_EQ(HSCAreaLimit(), limit);
    EXPECT_EQ(IsCriteriaDirty(), 1);
}

// Area under the polyline between a and b, by trapezoids on its own vertices.
double PolylineAreaBetween(const std::vector<TStagePoint>& p, double a, double b) {
    double sum = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        const double lo = std::max(a, p[i - 1].heel), hi = std::min(b, p[i].heel);
        if (!(hi > lo)) {
            continue;
        }
        auto at = [&](double x) {
            return p[i - 1].gz +
                   (p[i].gz - p[i - 1].gz) * (x - p[i - 1].heel) / (p[i].heel - p[i - 1].heel);
        };
        sum += (at(lo) + at(hi)) / 2.0 * (hi - lo);
    }
    return sum;
}

// Heels where the polyline p crosses q, by the two lines' closed-form intersection.
std::vector<double> Crossings(const std::vector<TStagePoint>& p,
                              const std::vector<TStagePoint>& q) {
    std::vector<double> found;
    for (std::size_t i = 1; i < p.size(); ++i) {
        for (std::size_t k = 1; k < q.size(); ++k) {
            const double sp = (p[i].gz - p[i - 1].gz) / (p[i].heel - p[i - 1].heel);
            const double sq = (q[k].gz - q[k - 1].gz) / (q[k].heel - q[k - 1].heel);
            if (sp == sq) {
                continue;
            }
            const double x =
                (q[k - 1].gz - sq * q[k - 1].heel - p[i - 1].gz + sp * p[i - 1].heel) / (sp - sq);
            if (x >= std::max(p[i - 1].heel, q[k - 1].heel) && x < std::min(p[i].heel, q[k].heel)) {
                found.push_back(x);
            }
        }
    }
    return found;
}

TEST_F(CriteriaEvaluation, TheWindBalanceIsJudgedOnTheDefaultHeelStages) {
    // A GZ curve on the default heel stages (0 to 20 every 5 degrees, then every 10 to 90).
    const std::vector<TStagePoint> gz = {{0, 0},    {5, .05},  {10, .10}, {15, .15},
                                         {20, .20}, {30, .25}, {40, .25}, {50, .20},
                                         {60, .10}, {70, 0},   {80, -.1}, {90, -.2}};
    // 195 m^2 of windage 4 m above the lateral centre below water at 100 knots, 1000 t.
    const double lever = 100.0 * 100.0 * 0.0195 * (195.0 * 4.0) / 1.0e6;
    std::vector<TStagePoint> arm;
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        const double a = 5.0 * i - 30.0;
        arm.push_back({a, lever * std::pow(std::cos(a / kDeg), 2)});
    }
    const std::vector<double> x = Crossings(gz, arm);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_NEAR(x[0], 14.2726, 1e-4);
    EXPECT_NEAR(x[1], 67.8102, 1e-4);
    const double eqGZ = 0.01 * x[0];
    const double a1 = PolylineAreaBetween(gz, x[0], x[1]) - PolylineAreaBetween(arm, x[0], x[1]);
    // The curve starts at 0 degrees: the window 25 degrees before the crossing has no GZ area.
    const double a2 = PolylineAreaBetween(arm, x[0] - 25.0, x[0]);
    // Both rules pass, each close to its limit: the lever at the crossing within 0.5..0.6 of
    // the maximum GZ, and A1 within 1.4..1.5 of A2.
    ASSERT_GT(eqGZ, 0.5 * 0.25);
    ASSERT_LE(eqGZ, 0.6 * 0.25);
    ASSERT_GE(a1, 1.4 * a2);
    ASSERT_LT(a1, 1.5 * a2);

    SetStages(stages, {});
    stages.SetCount(static_cast<int>(gz.size()));
    for (std::size_t i = 0; i < gz.size(); ++i) {
        THydroStage& s = stages.At(static_cast<int>(i) + 1);
        s.T[stage_value::heel] = s.T[stage_value::appliedHeel] = gz[i].heel;
        s.T[stage_result::rightingLever] = gz[i].gz;
    }
    run = RunOf(static_cast<int>(gz.size()), failed);
    BuildGZCurve(stages, run);
    stages.At(1).T[stage_result::displacement] = 1.0e6;
    stages.At(1).T[stage_result::draftMidships] = 5.0;
    CriterionSetting& navy = Enable(8);
    navy.param2 = 195.0;
    navy.param3 = 5.0 + 4.0;
    Enable(9);
    Evaluate();
    EXPECT_NEAR(NavyWindArm()[6].lever, lever, 1e-7);
    ExpectJudged(8, eqGZ, criterion_status::pass, 1e-6);
    EXPECT_DOUBLE_EQ(StabilityCriteria(8).required, 0.25);
    ExpectJudged(9, a1, criterion_status::pass, 1e-5);
    EXPECT_NEAR(StabilityCriteria(9).required, a2, 1e-5);

    // Stages from -30 degrees: the window takes the GZ area into A2.
    Use({{-30, -.25}, {-20, -.2}, {-10, -.1}, {0, 0}, {10, .10}, {20, .20}, {30, .25}, {40, .25},
         {50, .20}, {60, .10}, {70, 0}, {80, -.1}, {90, -.2}});
    stages.At(4).T[stage_result::displacement] = 1.0e6;
    stages.At(4).T[stage_result::draftMidships] = 5.0;
    Evaluate();
    const std::vector<TStagePoint> wide = {{-30, -.25}, {-20, -.2}, {-10, -.1}, {0, 0},
                                           {10, .10},   {20, .20},  {30, .25},  {40, .25}};
    const double gzWindow = PolylineAreaBetween(wide, x[0] - 25.0, x[0]);
    EXPECT_NEAR(gzWindow, 0.4432, 1e-4);
    EXPECT_NEAR(StabilityCriteria(9).required, a2 - gzWindow, 1e-5);
    ExpectJudged(9, a1, criterion_status::pass, 1e-5);
}

TEST_F(CriteriaEvaluation, CriteriaThatWouldDivideByZeroAreNotAnalysed) {
    UseTable();
    stages.At(1).T[stage_result::displacement] = 0.0;
    stages.At(1).T[stage_result::waterlineLength] = 0.0;
    for (int n : {8, 9, 15, 16, 17, 37, 40}) {
        Enable(n);
    }
    Enable(38);
    Enable(39);
    Evaluate();
    for (int n : {8, 9, 15, 16, 17, 37, 40}) {
        ExpectJudged(n, 0.0, criterion_status::notAnalysed);
    }
    for (int k = 0; k < kHeelingArmCurveCount; ++k) {
        ExpectZeroArm(HeelingArmCurveAt(k));
    }
    for (int n = 0; n <= kCriteriaCount; ++n) {
        const CriterionSetting& s = StabilityCriteria(n);
        EXPECT_TRUE(std::isfinite(s.param1) && std::isfinite(s.required)) << n;
    }
    EXPECT_TRUE(std::isfinite(USLWindArea()) && std::isfinite(USLWindLever()));

    // No positive GZ: the multihull area has no upper angle.
    Use({{0, 0}, {10, -.05}, {20, -.1}});
    const double required = StabilityCriteria(35).required;
    Enable(35);
    Evaluate();
    ExpectJudged(35, 0.0, criterion_status::notAnalysed);
    EXPECT_EQ(StabilityCriteria(35).required, required);
}

TEST_F(CriteriaEvaluation, RangeCriteriaCompareTheRangeWithTheRequiredRange) {
    UseTable();
    Enable(13).required = 70.0;
    Enable(29).required = 60.0;
    Evaluate();
    const double range = 60.0 + 10.0 * 0.08 / 0.13;
    ExpectJudged(13, range, criterion_status::fail);
    ExpectJudged(29, range, criterion_status::pass);
    // Positive to the last stage, 50 degrees, short of the required 60: a range not found.
    Use({{0, 0}, {25, .2}, {50, .1}});
    CriteriaResults(29).actual = 100.0;
    Evaluate();
    EXPECT_EQ(Result(29).status, criterion_status::fail);
}

} // namespace
