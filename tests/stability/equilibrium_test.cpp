// The heel-equilibrium iteration afloat against the closed forms of a wall-sided box and a
// circular cylinder, its step rules, its failures and the down-flooding scan.
#include "stability/equilibrium.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sections/stage_hydrostatics.h"
#include "sections/stage_matrices.h"
#include "tests/stability/equilibrium_fixture.h"

namespace {

using namespace equilibrium_fixture;

constexpr int kPrecisionNotice = 5141;

// The box's particulars at draft T with KG 4 m.
constexpr double kBoxKG = 4.0;
constexpr double kBoxBM = kB * kB / (12.0 * kT);                       // 1.6667
constexpr double kBoxGM = kT / 2.0 + kBoxBM - kBoxKG;                  // 0.1667
constexpr double kBoxGML = kT / 2.0 + kL * kL / (12.0 * kT) - kBoxKG; // 165.17
constexpr double kBoxWeight = kRho * kL * kB * kT;

// Wall-sided righting lever of the box.
double WallSidedLever(double heel) {
    const double r = Radians(heel);
    return std::sin(r) * (kBoxGM + 0.5 * kBoxBM * std::tan(r) * std::tan(r));
}

void QueuePrecisionAnswer() {
    QueueDialogAnswer(kPrecisionNotice, [](platform::Window*) {}, platform::kIdOk);
}

class Equilibrium : public EquilibriumFixture {
protected:
    void SetUp() override {
        EquilibriumFixture::SetUp();
        BuildBox();
    }
};

TEST_F(Equilibrium, BoxSinksToItsDraftAndTrimsByTheLeverOverGML) {
    const struct {
        const char* name;
        double lcg;
    } cases[] = {{"level", 0.0}, {"weight 1 m forward", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetCondition(kBoxWeight, c.lcg, 0.0, kBoxKG);
        StageRunState& run = StartRun(analysis_kind::freeSinkageTrim, 1, 1, 1, 0);
        Stage(4, 1).T[stage_value::sinkage] = -1.0; // draft 4
        Iterate(4);
        ASSERT_EQ(run.status, 3);
        const double* t = Stage(4, 1).T;
        const double trim = Degrees(std::atan(c.lcg / kBoxGML)); // 0.347 degrees forward
        EXPECT_NEAR(t[stage_value::sinkage], 0.0, 0.001);
        EXPECT_NEAR(t[stage_value::trim], trim, 0.02 * trim + 1e-6);
        EXPECT_NEAR(t[stage_result::displacement], kBoxWeight, kBoxWeight / 10000.0);
        EXPECT_EQ(t[stage_value::heel], 0.0);
    }
}

TEST_F(Equilibrium, OffCentreWeightHeelsTheBoxTowardsItToTheWallSidedRoot) {
    // tan(phi) (GM + BM tan^2(phi) / 2) = TCG, solved by bisection.
    const double tcg = 0.05;
    double lo = 0.0, hi = 45.0;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2.0;
        (WallSidedLever(mid) / std::cos(Radians(mid)) < tcg ? lo : hi) = mid;
    }
    ASSERT_NEAR(lo, 13.23, 0.01);
    PrecisionSettings().heel = 1e6;
    SetCondition(kBoxWeight, 0.0, tcg, kBoxKG);
    StageRunState& run = StartRun(analysis_kind::freeInAll, 1, 1, 1, 1);
    Iterate(7);
    ASSERT_EQ(run.status, 3);
    const double* t = Stage(7, 1).T;
    EXPECT_NEAR(t[stage_value::heel], lo, 0.05);
    // Towards the weight: the waterline at the side of the weight is under water.
    const Point3D side = TransformByStageMatrix(StageMatrices().stage, Point3D{0, kB / 2, 0});
    EXPECT_NEAR(side.z, kB / 2 * std::sin(Radians(lo)), 0.01);
    EXPECT_NEAR(t[stage_value::sinkage], 0.0, 0.001);
}

TEST_F(Equilibrium, LargeAngleStagesGiveTheWallSidedLeverAtAnUnchangedDraft) {
    const double heels[] = {10.0, 20.0, 30.0, 40.0};
    SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(analysis_kind::largeAngle, 4, 1, 1, 0);
    for (int s = 1; s <= 4; ++s) {
        Stage(2, s).T[stage_value::heel] = heels[s - 1];
    }
    Iterate(2);
    ASSERT_EQ(run.status, 3);
    const double expected[] = {0.0334, 0.0948, 0.2222, 0.4843};
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(heels[s - 1]);
        const double* t = Stage(2, s).T;
        EXPECT_NEAR(WallSidedLever(heels[s - 1]), expected[s - 1], 0.0001);
        EXPECT_NEAR(t[stage_result::rightingLever], expected[s - 1], 0.002);
        EXPECT_NEAR(t[stage_value::sinkage], 0.0, 0.001);
        EXPECT_EQ(t[stage_value::heel], heels[s - 1]);
    }
}

TEST_F(Equilibrium, CylinderLeverIsTheCentreToGravityDistanceTimesSine) {
    BuildCylinder();
    // Half immersed; G 2 m below the axis (KG 3 m).
    SetCondition(kRho * std::numbers::pi * kR * kR * kL / 2.0, 0.0, 0.0, 3.0);
    StageRunState& run = StartRun(analysis_kind::largeAngle, 7, 1, 1, 0);
    for (int s = 1; s <= 7; ++s) {
        Stage(2, s).T[stage_value::heel] = 30.0 * (s - 1);
    }
    Iterate(2);
    ASSERT_EQ(run.status, 3);
    for (int s = 1; s <= 7; ++s) {
        const double heel = 30.0 * (s - 1);
        SCOPED_TRACE(heel);
        EXPECT_NEAR(Stage(2, s).T[stage_result::rightingLever], 2.0 * std::sin(Radians(heel)),
                    0.002);
    }
}

// The step rules, one call or a few each, on the box.
TEST_F(Equilibrium, StepRules) {
    const double floorRate = 0.05 * kL * kL * kRho; // with a vanishing waterplane
    TEquilibriumState& e = StageModule().equilibrium;
    {
        SCOPED_TRACE("a balanced stage converges on the first call and stores its margin");
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(4, 1, 1, 1, 0);
        Stage(4, 1).T[stage_value::downFloodingMargin] = -3.0;
        EXPECT_EQ(Iterate(4), 1);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(Stage(4, 1).T[stage_value::sinkage], 0.0);
        EXPECT_EQ(Stage(4, 1).T[stage_value::downFloodingMargin], 999.0);
    }
    {
        SCOPED_TRACE("only the sinkage moves on the first call");
        SetCondition(0.9 * kBoxWeight, 1.0, 0.05, kBoxKG);
        StageRunState& run = StartRun(7, 1, 1, 1, 1);
        const THydroStage& stage = Stage(7, 1);
        DoEquilibriumIteration(run, Stage(7, 1), stage, 7);
        EXPECT_EQ(stage.T[stage_value::trim], 0.0);
        EXPECT_EQ(stage.T[stage_value::heel], 0.0);
        // r_D / (rho L B), within the limit of 0.02 x the design size
        EXPECT_NEAR(stage.T[stage_value::sinkage], -0.5, 1e-6);
        DoEquilibriumIteration(run, Stage(7, 1), stage, 7);
        EXPECT_GT(stage.T[stage_value::trim], 0.0);
        EXPECT_GT(stage.T[stage_value::heel], 0.0);
    }
    const struct {
        const char* name;
        double excess; // weight over the full displacement, in units of the floor rate
        double step;
    } submerged[] = {{"no waterplane: r_D over the immersion floor", 0.5, 0.5},
                     {"clamped to 0.02 x the design size", 10.0, 0.02 * kL}};
    for (const auto& c : submerged) {
        SCOPED_TRACE(c.name);
        SetCondition(kRho * kL * kB * kD + c.excess * floorRate, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(4, 1, 1, 1, 0);
        Stage(4, 1).T[stage_value::sinkage] = 6.0; // deck 1 m under water
        DoEquilibriumIteration(run, Stage(4, 1), Stage(4, 1), 4);
        EXPECT_EQ(Stage(4, 1).T[stage_result::immersion], 0.0);
        EXPECT_NEAR(Stage(4, 1).T[stage_value::sinkage], 6.0 + c.step, 1e-6);
    }
    {
        SCOPED_TRACE("three heel steps of one sign raise a limit of 4 to 5, not 6");
        SetCondition(kBoxWeight, 0.0, 0.05, kBoxKG);
        StageRunState& run = StartRun(7, 1, 1, 1, 1);
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        e.maxHeelStep = 4.0;
        e.lastHeelStep = e.previousHeelStep = 1.0;
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        EXPECT_EQ(e.maxHeelStep, 5.0);
        EXPECT_EQ(e.previousHeelStep, 0.0);
        // atan(TCG / GM) = 16.7 degrees, clamped
        EXPECT_EQ(e.lastHeelStep, 5.0);
        EXPECT_EQ(Stage(7, 1).T[stage_value::heel], 5.0);
    }
    {
        SCOPED_TRACE("ten equilibrium stages put the wave crest at 0, 0.1 .. 0.9");
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        WaterSurface().secondPhaseOffset = 0.35;
        StageRunState& run = StartRun(3, 10, 1, 1, 1);
        std::vector<double> phases;
        while (run.status != 3 && phases.size() < 20) {
            DoEquilibriumIteration(run, Stage(3, run.stage), Stage(3, run.stage), 3);
            phases.push_back(WaterSurface().phaseOffset);
        }
        ASSERT_EQ(phases.size(), 10u);
        for (int k = 0; k < 10; ++k) {
            EXPECT_NEAR(phases[k], 0.1 * k, 1e-12);
        }
        StartRun(4, 1, 1, 1, 0);
        Iterate(4);
        EXPECT_EQ(WaterSurface().phaseOffset, 0.35) << "other kinds take the phase offset";
    }
    {
        SCOPED_TRACE("stage 2 starts from stage 1's sinkage, trim, heel and pivot");
        SetCondition(0.9 * kBoxWeight, 1.0, 0.05, kBoxKG);
        StageRunState& run = StartRun(3, 2, 1, 1, 1);
        Stage(3, 2).T[stage_value::pivotX] = 33.0;
        while (run.stage == 1 && run.status != 3) {
            DoEquilibriumIteration(run, Stage(3, 1), Stage(3, 1), 3);
        }
        ASSERT_EQ(run.stage, 2);
        EXPECT_EQ(Iterate(3), 1);
        for (int k : {stage_value::sinkage, stage_value::trim, stage_value::heel,
                      stage_value::pivotX, stage_value::pivotZ}) {
            EXPECT_EQ(Stage(3, 2).T[k], Stage(3, 1).T[k]) << k;
        }
    }
}

TEST_F(Equilibrium, HeelToPortTurnsTheLargeAngleStagesTheOtherWay) {
    THydroStage stage{};
    stage.T[stage_value::heel] = 10.0;
    stage.T[stage_value::trim] = 1.0;
    stage.T[stage_value::sinkage] = 0.5;
    const Point3D pivot{3.0, 0.0, 0.0};
    const Point3D deckEdge{0.0, kB / 2, kKeelZ - kD};
    const struct {
        int kind, toPort;
        double turn;
    } cases[] = {{2, 1, 10.0}, {5, 1, 10.0}, {6, 1, 10.0}, {2, 0, -10.0}, {3, 1, -10.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.toPort);
        SetAnalysisKind(c.kind);
        SetHeelToPort(c.toPort);
        PlaceHullForStage(stage, pivot.x, pivot.y, pivot.z);
        const Point3D placed = TransformByStageMatrix(StageMatrices().stage, deckEdge);
        LoadStageMatrices(c.turn, 1.0, pivot, 0.5);
        const Point3D expected = TransformByStageMatrix(StageMatrices().stage, deckEdge);
        EXPECT_NEAR(placed.y, expected.y, 1e-12);
        EXPECT_NEAR(placed.z, expected.z, 1e-12);
        EXPECT_EQ(stage.T[stage_value::appliedHeel], 10.0);
        EXPECT_EQ(stage.T[stage_value::appliedTrim], 1.0);
        EXPECT_EQ(stage.T[stage_value::pivotX], 3.0);
        EXPECT_EQ(StageModule().currentStageTrim, 1.0);
    }
}

TEST_F(Equilibrium, AStageThatDoesNotConvergeEndsTheRunOnItsHundredAndSixthCall) {
    SetCondition(3.0 * kRho * kL * kB * kD, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(4, 1, 1, 1, 0);
    QueuePrecisionAnswer();
    QueuePrecisionAnswer(); // a second notice would take this one
    EXPECT_EQ(Iterate(4, 105), 105);
    EXPECT_NE(run.status, 1);
    const THydroStage before = Stage(4, 1);
    EXPECT_EQ(Iterate(4), 1);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(platform::PendingAnswerCount(), 1);
    platform::ClearAnswers();
    EXPECT_TRUE(IsCriteriaDirty());
    for (int k : {stage_value::sinkage, stage_value::trim, stage_value::heel}) {
        EXPECT_EQ(Stage(4, 1).T[k], before.T[k]);
    }
}

TEST_F(Equilibrium, TheHundredAndSixthCallIsTestedForConvergenceFirst) {
    const struct {
        const char* name;
        double sinkage;
        int status;
    } cases[] = {{"balanced: the run finishes", 0.0, 3}, {"unbalanced: the run fails", -1.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(4, 1, 1, 1, 0);
        run.newStage = 0;
        run.iteration = 105;
        ResetEquilibriumState();
        Stage(4, 1).T[stage_value::sinkage] = c.sinkage;
        if (c.status == 1) {
            QueuePrecisionAnswer();
        }
        DoEquilibriumIteration(run, Stage(4, 1), Stage(4, 1), 4);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(Stage(4, 1).T[stage_value::sinkage], c.sinkage);
    }
}

TEST_F(Equilibrium, ASectionPointThatIsNotANumberFailsTheRunAndStoresNoNaN) {
    TCurve& section = HullSectionSet().sectionCurves.At(20);
    CurvePointAt(section, 2).y = std::nanf("");
    SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(7, 1, 1, 1, 1);
    QueuePrecisionAnswer();
    EXPECT_EQ(Iterate(7), 1);
    EXPECT_EQ(run.status, 1);
    for (double v : Stage(7, 1).T) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

class DownFlooding : public Equilibrium {
protected:
    // Points at (0, +-B/2) 1 m above the DWL.
    static void AddSidePoints() {
        for (int i = 1; i <= 2; ++i) {
            InsertDownFloodingPoint(i);
            DownFloodRecordAt(i - 1).position = Point3D{0.0, i == 1 ? kB / 2 : -kB / 2, -1.0};
        }
    }
};

TEST_F(DownFlooding, UprightMarginIsTheHeightAboveTheWaterAnd999WithoutPoints) {
    SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
    StartRun(4, 1, 1, 1, 0);
    Iterate(4);
    EXPECT_EQ(Stage(4, 1).T[stage_value::downFloodingMargin], 999.0);
    AddSidePoints();
    StartRun(4, 1, 1, 1, 0);
    Iterate(4);
    EXPECT_NEAR(Stage(4, 1).T[stage_value::downFloodingMargin], 1.0, 1e-9);
    EXPECT_NEAR(ScanDownFlooding(0.0), 1.0, 1e-9);
}

TEST_F(DownFlooding, TheLowSidePointImmersesAtTheAngleOfItsHeightOverHalfTheBeam) {
    AddSidePoints();
    SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(analysis_kind::largeAngle, 4, 1, 1, 0);
    for (int s = 1; s <= 4; ++s) {
        Stage(2, s).T[stage_value::heel] = 10.0 * s;
    }
    Iterate(2);
    ASSERT_EQ(run.status, 3);
    double first = 0.0, second = 0.0;
    ASSERT_EQ(FindImmersionAngles(DownFloodRecordAt(0), &first, &second), 1);
    EXPECT_NEAR(first, Degrees(std::atan(1.0 / (kB / 2))), 0.1); // 11.31 degrees
    EXPECT_EQ(FindImmersionAngles(DownFloodRecordAt(1), &first, &second), 0);
    // The margin of the last stage is the low point's: cos(40) - 5 sin(40) below the water.
    EXPECT_NEAR(Stage(2, 4).T[stage_value::downFloodingMargin],
                std::cos(Radians(40.0)) - kB / 2 * std::sin(Radians(40.0)), 1e-6);
}

} // namespace
