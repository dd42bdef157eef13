// The criteria areas of a wall-sided box's large-angle run, solved by the heel-equilibrium
// iteration and smoothed, against the closed form of its righting lever.
#include <gtest/gtest.h>

#include <cmath>

#include "sections/stage_hydrostatics.h"
#include "stability/criteria_catalogue.h"
#include "stability/criteria_evaluation.h"
#include "stability/gz_curve.h"
#include "stability/stability_modules.h"
#include "tests/stability/equilibrium_fixture.h"

namespace {

using namespace equilibrium_fixture;

constexpr double kKG = 4.0;
constexpr double kBM = kB * kB / (12.0 * kT);
constexpr double kGM = kT / 2.0 + kBM - kKG;

// The area under GZ = sin a (GM + BM tan^2 a / 2) from 0 to a, in metre-degrees:
// GM (1 - cos a) + BM (sec a + cos a - 2) / 2.
double WallSidedArea(double heel) {
    const double a = Radians(heel);
    return Degrees(kGM * (1.0 - std::cos(a)) +
                   0.5 * kBM * (1.0 / std::cos(a) + std::cos(a) - 2.0));
}

class BoxRunCriteria : public EquilibriumFixture {
protected:
    void SetUp() override {
        EquilibriumFixture::SetUp();
        ResetStabilityModules();
        InitCriteria();
        BuildBox();
    }
    void TearDown() override {
        ResetStabilityModules();
        SetUprightStageIndex(0);
        EquilibriumFixture::TearDown();
    }
};

TEST_F(BoxRunCriteria, TheIMOAreasOfTheSmoothedCurveAreTheWallSidedIntegrals) {
    SetCondition(kRho * kL * kB * kT, 0.0, 0.0, kKG);
    constexpr int kStages = 9; // 0 to 40 degrees every 5
    StageRunState& run = StartRun(analysis_kind::largeAngle, kStages, 1, 1, 0);
    for (int s = 1; s <= kStages; ++s) {
        Stage(analysis_kind::largeAngle, s).T[stage_value::heel] = 5.0 * (s - 1);
    }
    Iterate(analysis_kind::largeAngle);
    ASSERT_EQ(run.status, 3);
    const THydroStageArray& stages = StageArrayOf(analysis_kind::largeAngle);
    BuildGZCurve(stages, run);
    ASSERT_EQ(GZCurveSmoothed(), 1);
    ASSERT_EQ(GZPointCount(), 5 * kStages + 1);
    for (int n : {1, 2, 3}) {
        StabilityCriteria(n).enabled = 1;
    }
    EvaluateCriteria(stages, run, analysis_kind::largeAngle);
    const double expected[] = {WallSidedArea(30.0), WallSidedArea(40.0),
                               WallSidedArea(40.0) - WallSidedArea(30.0)};
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        EXPECT_NEAR(CriteriaResults(n).actual, expected[n - 1], 0.01 * expected[n - 1]);
    }
}

} // namespace
