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
// T/2 is the height of the box's centre of buoyancy and B^2/(12 T) the metacentric radius, so GM =
// 2.5 + 1.6667 - 4. The length takes the place of the beam for trim: 2.5 + 166.67 - 4. The weight
// is that of 5000 cubic metres of water, 5126000 kg.
constexpr double kBoxBM = kB * kB / (12.0 * kT);                       // 1.6667
constexpr double kBoxGM = kT / 2.0 + kBoxBM - kBoxKG;                  // 0.1667
constexpr double kBoxGML = kT / 2.0 + kL * kL / (12.0 * kT) - kBoxKG; // 165.17
constexpr double kBoxWeight = kRho * kL * kB * kT;

// Wall-sided righting lever of the box.
double WallSidedLever(double heel) {
    // Holds while neither the deck edge nor the bottom edge crosses the waterline; with draft and
    // freeboard both 5 m that is up to 45 degrees. At 10 degrees: sin 0.1736 times (0.1667 +
    // 0.8333 x 0.0311) gives 0.0334 m.
    const double r = Radians(heel);
    return std::sin(r) * (kBoxGM + 0.5 * kBoxBM * std::tan(r) * std::tan(r));
}

void QueuePrecisionAnswer() {
    // A failing run puts up this notice, and its answer must be in the queue before the iteration
    // is called.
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
        // The stage starts 1 m too high so that the solver has to sink the hull; z and sinkage
        // count downwards.
        Stage(4, 1).T[stage_value::sinkage] = -1.0; // draft 4
        Iterate(4);
        ASSERT_EQ(run.status, 3);
        const double* t = Stage(4, 1).T;
        const double trim = Degrees(std::atan(c.lcg / kBoxGML)); // 0.347 degrees forward
        EXPECT_NEAR(t[stage_value::sinkage], 0.0, 0.001);
        // The added 1e-6 keeps the tolerance above zero in the level case, where the expected trim
        // is 0.
        EXPECT_NEAR(t[stage_value::trim], trim, 0.02 * trim + 1e-6);
        EXPECT_NEAR(t[stage_result::displacement], kBoxWeight, kBoxWeight / 10000.0);
        // Heel is not among the unknowns solved here, so it has to stay exactly 0.
        EXPECT_EQ(t[stage_value::heel], 0.0);
    }
}

TEST_F(Equilibrium, OffCentreWeightHeelsTheBoxTowardsItToTheWallSidedRoot) {
    // tan(phi) (GM + BM tan^2(phi) / 2) = TCG, solved by bisection.
    const double tcg = 0.05;
    double lo = 0.0, hi = 45.0;
    // Lever over cosine grows with heel from 0 to 1.0 at 45 degrees, so the bracket holds the one
    // root. Sixty halvings narrow it to the limits of a double; lo stays on the side where the
    // lever is still short.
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
    // z points down, so the positive value is a depth: 5 sin(13.23 degrees) = 1.14 m.
    EXPECT_NEAR(side.z, kB / 2 * std::sin(Radians(lo)), 0.01);
    EXPECT_NEAR(t[stage_value::sinkage], 0.0, 0.001);
}

TEST_F(Equilibrium, LargeAngleStagesGiveTheWallSidedLeverAtAnUnchangedDraft) {
    const double heels[] = {10.0, 20.0, 30.0, 40.0};
    SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(analysis_kind::largeAngle, 4, 1, 1, 0);
    for (int s = 1; s <= 4; ++s) {
        // Heel is given per stage and not solved for; sinkage and trim are.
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
        // Heeling a wall-sided box about its centreline at the waterline puts in as much volume on
        // one side as it takes out on the other, so the draft stays at 5 m.
        EXPECT_NEAR(t[stage_value::sinkage], 0.0, 0.001);
        EXPECT_EQ(t[stage_value::heel], heels[s - 1]);
    }
}

TEST_F(Equilibrium, CylinderLeverIsTheCentreToGravityDistanceTimesSine) {
    // Replaces the box of SetUp. The buoyancy of a circular section acts through its axis at any
    // heel, so the lever is that of G alone: 2 m times the sine, 1 at 30 degrees, 2 at 90 and 0 at
    // 180.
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

TEST_F(Equilibrium, TheSolverResetGivesEveryStageItsStartValues) {
    TEquilibriumState& e = StageModule().equilibrium;
    const struct {
        const char* name;
        int kind, grounding, freeFloating;
    } cases[] = {{"afloat", 3, 0, 1}, {"grounded equilibrium", 3, 1, 0},
                 {"grounded single condition", 7, 2, 0}, {"grounded large angle", 2, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whether a grounded stage starts as floating depends on the kind: with kinds 3 and 7 the
        // flag starts at 0, with kind 2 at 1 as if afloat.
        StageModule().grounding.mode = c.grounding;
        SetAnalysisKind(c.kind);
        // These values differ from the start values checked below, so a field that the reset
        // leaves alone is caught. The sinkage stiffness is the one meant to survive.
        e.maxTrimStep = e.maxHeelStep = e.maxSinkageStep = 0.1;
        e.lastHeelStep = e.previousTrimStep = e.trimStiffness = 3.0;
        e.trimSteps = e.heelSteps = 4;
        e.looseResidual = 1;
        e.lowBracket.trim = e.highBracket.weightMoment = 2.0;
        e.sinkageStiffness = 7.0;
        e.pivot = Point3D{1, 2, 3};
        ResetEquilibriumState(); // at the start of every stage
        EXPECT_EQ(e.maxTrimStep, 1.5);
        EXPECT_EQ(e.maxHeelStep, 5.0);
        EXPECT_EQ(e.maxSinkageStep, 0.02 * kL);
        EXPECT_EQ(e.lastHeelStep, 0.0);
        EXPECT_EQ(e.previousTrimStep, 0.0);
        EXPECT_EQ(e.trimStiffness, 0.0);
        EXPECT_EQ(e.trimSteps + e.heelSteps + e.sinkageSteps, 0);
        EXPECT_EQ(e.looseResidual, 0);
        EXPECT_EQ(e.lowBracket.trim, 0.0);
        EXPECT_EQ(e.highBracket.weightMoment, 0.0);
        EXPECT_EQ(e.sinkageStiffness, 7.0) << "kept for the next stage";
        EXPECT_EQ(e.pivot.x, FrameOfReference().midships);
        EXPECT_EQ(e.pivot.z, FrameOfReference().dwl);
        EXPECT_EQ(e.freeFloating, c.freeFloating);
    }
    StageModule().grounding.mode = 0;
}

// The step rules, one call or a few each, on the box.
TEST_F(Equilibrium, StepRules) {
    // With no waterplane the rate is taken from 5 per cent of the squared design size: 512600 kg
    // per metre here, half the box's own 1025200.
    const double floorRate = 0.05 * kL * kL * kRho; // with a vanishing waterplane
    TEquilibriumState& e = StageModule().equilibrium;
    {
        SCOPED_TRACE("a balanced stage converges on the first call and stores its margin");
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(4, 1, 1, 1, 0);
        // A planted value that must be overwritten: with no down-flooding points the margin is
        // 999.
        Stage(4, 1).T[stage_value::downFloodingMargin] = -3.0;
        EXPECT_EQ(Iterate(4), 1);
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(Stage(4, 1).T[stage_value::sinkage], 0.0);
        EXPECT_EQ(Stage(4, 1).T[stage_value::downFloodingMargin], 999.0);
    }
    {
        SCOPED_TRACE("only the sinkage moves on the first call");
        // A tenth of the weight missing is 512600 kg, which over 1025200 kg per metre is a rise of
        // 0.5 m. Trim and heel are out of balance as well but wait for the second call.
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
        // Weight beyond the full displacement of the box by 0.5 floor rates asks for 0.5 m; 10 of
        // them ask for 10 m and get the limit of 2 m.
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
        // Set after the first call, because starting the stage resets the limits and the step
        // history. The limit would grow by half to 6 but stops at 5.
        e.maxHeelStep = 4.0;
        e.lastHeelStep = e.previousHeelStep = 1.0;
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        EXPECT_EQ(e.maxHeelStep, 5.0);
        // The older step is cleared with the raise; the step just taken is kept as the last one.
        EXPECT_EQ(e.previousHeelStep, 0.0);
        // atan(TCG / GM) = 16.7 degrees, clamped
        EXPECT_EQ(e.lastHeelStep, 5.0);
        EXPECT_EQ(Stage(7, 1).T[stage_value::heel], 5.0);
    }
    {
        SCOPED_TRACE("ten equilibrium stages put the wave crest at 0, 0.1 .. 0.9");
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        // Chosen off the stage phases, so it shows which rule was used: stage k of the ten
        // equilibrium stages takes (k - 1) / 10, the kind 4 run takes this offset.
        WaterSurface().wavePhaseOffset = 0.35;
        StageRunState& run = StartRun(3, 10, 1, 1, 1);
        std::vector<double> phases;
        // The bound of 20 ends the loop if the run does not finish. Each balanced stage takes one
        // call, so ten phases mean ten stages.
        while (run.status != 3 && phases.size() < 20) {
            DoEquilibriumIteration(run, Stage(3, run.stage), Stage(3, run.stage), 3);
            phases.push_back(WaterSurface().wavePhase);
        }
        ASSERT_EQ(phases.size(), 10u);
        for (int k = 0; k < 10; ++k) {
            EXPECT_NEAR(phases[k], 0.1 * k, 1e-12);
        }
        StartRun(4, 1, 1, 1, 0);
        Iterate(4);
        EXPECT_EQ(WaterSurface().wavePhase, 0.35) << "other kinds take the phase offset";
    }
    {
        SCOPED_TRACE("stage 2 starts from stage 1's sinkage, trim, heel and pivot");
        SetCondition(0.9 * kBoxWeight, 1.0, 0.05, kBoxKG);
        StageRunState& run = StartRun(3, 2, 1, 1, 1);
        // A mark that stage 1 does not have; it has to be gone once stage 2 takes over the pivot.
        Stage(3, 2).T[stage_value::pivotX] = 33.0;
        while (run.stage == 1 && run.status != 3) {
            DoEquilibriumIteration(run, Stage(3, 1), Stage(3, 1), 3);
        }
        ASSERT_EQ(run.stage, 2);
        // Starting from the balanced position of the same condition, the second stage converges at
        // once.
        EXPECT_EQ(Iterate(3), 1);
        for (int k : {stage_value::sinkage, stage_value::trim, stage_value::heel,
                      stage_value::pivotX, stage_value::pivotZ}) {
            EXPECT_EQ(Stage(3, 2).T[k], Stage(3, 1).T[k]) << k;
        }
    }
}

TEST_F(Equilibrium, StepLimitsGrowHalveAndStopAtTheirBounds) {
    TEquilibriumState& e = StageModule().equilibrium;
    {
        SCOPED_TRACE("three heel steps of one sign raise a limit of 2 by half, to 3");
        SetCondition(kBoxWeight, 0.0, 0.05, kBoxKG);
        StageRunState& run = StartRun(7, 1, 1, 1, 1);
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        e.maxHeelStep = 2.0;
        e.lastHeelStep = e.previousHeelStep = 1.0;
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        EXPECT_EQ(e.maxHeelStep, 3.0);
        EXPECT_EQ(Stage(7, 1).T[stage_value::heel], 3.0)
            << "atan(TCG / GM) = 16.7 degrees, clamped";
    }
    {
        SCOPED_TRACE("a heel step against the last halves its limit, not below 0.0005 degrees");
        SetCondition(kBoxWeight, 0.0, 0.05, kBoxKG);
        StageRunState& run = StartRun(7, 1, 1, 1, 1);
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        const double heel = Stage(7, 1).T[stage_value::heel];
        // Half of 0.0006 would be 0.0003, so the floor of 0.0005 holds. The balance asks for a
        // heel towards the weight, against the planted last step, and the step taken is the full
        // new limit.
        e.maxHeelStep = 0.0006;
        e.lastHeelStep = -0.0006;
        e.previousHeelStep = 0.0;
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        EXPECT_EQ(e.maxHeelStep, 0.0005);
        EXPECT_NEAR(Stage(7, 1).T[stage_value::heel], heel + 0.0005, 1e-12);
    }
    {
        SCOPED_TRACE("a trim step against the last halves its limit");
        SetCondition(kBoxWeight, 1.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(7, 1, 1, 1, 0);
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        e.maxTrimStep = 1.0;
        // The weight forward asks for a positive trim, so this negative last step makes the next
        // one a reversal: the limit goes from 1 to 0.5.
        e.lastTrimStep = -0.5;
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        EXPECT_EQ(e.maxTrimStep, 0.5);
        EXPECT_GT(Stage(7, 1).T[stage_value::trim], 0.0);
    }
    {
        SCOPED_TRACE("alternating sinkage steps halve the limit from the third step on");
        SetCondition(0.5 * kBoxWeight, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(4, 1, 1, 0, 0);
        DoEquilibriumIteration(run, Stage(4, 1), Stage(4, 1), 4);
        // 2.5 m to rise, 0.02 x the design size taken.
        EXPECT_NEAR(Stage(4, 1).T[stage_value::sinkage], -0.02 * kL, 1e-9);
        EXPECT_EQ(e.sinkageSteps, 1);
        e.lastSinkageStep = 0.1;
        // With these two the coming step, upwards again, makes the signs alternate; the count is
        // at 1, so the limit is kept and the remaining 0.5 m is taken whole.
        e.previousSinkageStep = -0.1;
        DoEquilibriumIteration(run, Stage(4, 1), Stage(4, 1), 4);
        EXPECT_EQ(e.sinkageSteps, 2);
        EXPECT_EQ(e.maxSinkageStep, 0.02 * kL) << "the second step keeps the limit";
        EXPECT_NEAR(Stage(4, 1).T[stage_value::sinkage], -2.5, 1e-6);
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
    // Port heel reverses the turn for kinds 2, 5 and 6; kind 3 turns by -10 even with the flag
    // set, so the flag does not reach it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.toPort);
        SetAnalysisKind(c.kind);
        SetHeelToPort(c.toPort);
        PlaceHullForStage(stage, pivot.x, pivot.y, pivot.z);
        // Both placements go through the same global matrices, so this point is computed before
        // LoadStageMatrices replaces them. A point off the centreline is needed for the sense of
        // the turn to show.
        const Point3D placed = TransformByStageMatrix(StageMatrices().stage, deckEdge);
        LoadStageMatrices(c.turn, 1.0, pivot, 0.5);
        const Point3D expected = TransformByStageMatrix(StageMatrices().stage, deckEdge);
        EXPECT_NEAR(placed.y, expected.y, 1e-12);
        EXPECT_NEAR(placed.z, expected.z, 1e-12);
        // The stage records the heel as given, whichever way the hull was turned.
        EXPECT_EQ(stage.T[stage_value::appliedHeel], 10.0);
        EXPECT_EQ(stage.T[stage_value::appliedTrim], 1.0);
        EXPECT_EQ(stage.T[stage_value::pivotX], 3.0);
        EXPECT_EQ(StageModule().currentStageTrim, 1.0);
    }
}

TEST_F(Equilibrium, AStageThatDoesNotConvergeEndsTheRunOnItsHundredAndSixthCall) {
    // Three times the weight the box displaces when fully under water, so no position balances it.
    SetCondition(3.0 * kRho * kL * kB * kD, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(4, 1, 1, 1, 0);
    QueuePrecisionAnswer();
    QueuePrecisionAnswer(); // a second notice would take this one
    EXPECT_EQ(Iterate(4, 105), 105);
    EXPECT_NE(run.status, 1);
    const THydroStage before = Stage(4, 1);
    EXPECT_EQ(Iterate(4), 1);
    EXPECT_EQ(run.status, 1);
    // Two answers were queued and one is left: the notice came up once. The rest is cleared so
    // that no later dialog picks it up.
    EXPECT_EQ(platform::PendingAnswerCount(), 1);
    platform::ClearAnswers();
    EXPECT_TRUE(IsCriteriaDirty());
    // The failing call moves nothing: the stage keeps the position the 105th call left.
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
        // Enters the stage in its middle: with newStage off the call does not start it afresh and
        // the count of 105 stands, so the solver state is reset by hand.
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

// A displacement 2000 kg short lies between the tolerances D / 10000 and D / 1000 (513 and
// 5126 kg), and beyond twice the first.
TEST_F(Equilibrium, PastAHundredIterationsTheWorstCaseTolerancesHold) {
    const double shortfall = 2000.0;
    ASSERT_GT(shortfall, kBoxWeight / 10000.0);
    ASSERT_LT(shortfall, kBoxWeight / 1000.0);
    // The 100th call still asks for 513 kg, and 2000 is beyond twice that, so the run goes on with
    // a loose residual. The 101st accepts 5126 kg and the run finishes.
    const struct {
        int iterationsBefore;
        int status;
        int loose; // the residual beyond twice the tolerance
    } cases[] = {{99, 0, 1}, {100, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iterationsBefore + 1);
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(4, 1, 1, 1, 0);
        run.newStage = 0;
        run.iteration = c.iterationsBefore;
        ResetEquilibriumState();
        Stage(4, 1).T[stage_value::sinkage] = -shortfall / (kRho * kL * kB);
        DoEquilibriumIteration(run, Stage(4, 1), Stage(4, 1), 4);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(StageModule().equilibrium.looseResidual, c.loose);
        EXPECT_NEAR(kBoxWeight - Stage(4, 1).T[stage_result::displacement], shortfall, 1.0);
    }
}

TEST_F(Equilibrium, ASectionPointThatIsNotANumberFailsTheRunAndStoresNoNaN) {
    TCurve& section = HullSectionSet().sectionCurves.At(20);
    // One bad point spreads through any sum it enters, since arithmetic with NaN gives NaN. The
    // run has to fail on the first call instead of going on to the iteration cap.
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
            // Insertion counts the points from 1, the records count from 0.
            InsertDownFloodingPoint(i);
            DownFloodRecordAt(i - 1).position = Point3D{0.0, i == 1 ? kB / 2 : -kB / 2, -1.0};
        }
        ResetAllImmersionSearches(); // as a large-angle run starts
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
    // The scan called directly in the same placement gives the margin the run stored.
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
    // The angle lies between the stages at 10 and 20 degrees, hence the 0.1 degree allowed. Point
    // 2 on the other side rises as the hull heels and has no immersion angle.
    EXPECT_NEAR(first, Degrees(std::atan(1.0 / (kB / 2))), 0.1); // 11.31 degrees
    EXPECT_EQ(FindImmersionAngles(DownFloodRecordAt(1), &first, &second), 0);
    // The margin of the last stage is the low point's: cos(40) - 5 sin(40) below the water.
    EXPECT_NEAR(Stage(2, 4).T[stage_value::downFloodingMargin],
                std::cos(Radians(40.0)) - kB / 2 * std::sin(Radians(40.0)), 1e-6);
}

} // namespace

namespace {

// The box resting on the ground: contact 1 and, in dual mode, contact 2 with their hull
// points under the centres, in the placement of the design position.
class GroundedEquilibrium : public Equilibrium {
protected:
    struct TGround {
        double centre, depth;
    };
    static void SetGround(int mode, TGround first, TGround second = {0.0, 0.0}) {
        TGroundingState& g = StageModule().grounding;
        g.mode = mode;
        // The first contact lies in values 3 and 5 and the second in 0 and 2, while the points are
        // in the order first, second.
        g.values[3] = first.depth;
        g.values[5] = first.centre;
        g.values[0] = second.depth;
        g.values[2] = second.centre;
        ASSERT_TRUE(KeelPointAt(first.centre, &g.points[0]));
        if (mode == 2) {
            ASSERT_TRUE(KeelPointAt(second.centre, &g.points[1]));
        }
        for (int k = 0; k < 6; ++k) {
            g.stagePoints[k] = g.points[k];
        }
    }
    // The depth below the DWL of the keel at x in the current placement.
    static double KeelDepthAt(double x) {
        return TransformByStageMatrix(StageMatrices().stage, Point3D{x, 0.0, kKeelZ}).z;
    }
};

TEST_F(GroundedEquilibrium, TheBowRestsOnOneContactAndTheSternSinksToTheMomentBalance) {
    // Pivoting about the contact at x_c: tan(theta) = x_c (rho L B d - W) / (rho L B (x_c^2 +
    // L^2 / 12)), the mean draft d - x_c tan(theta), the reaction W minus the buoyancy.
    const double xc = 40.0, d = 4.5;
    // With d = 4.5 the level hull lacks 512600 kg of buoyancy, acting 40 m from the contact:
    // -20504000 over 1025200 x (1600 + 833.3) is -0.00822. The mean draft becomes 4.829 m and the
    // ground carries the remaining 175548 kg.
    const double tanTheta =
        xc * (kRho * kL * kB * d - kBoxWeight) / (kRho * kL * kB * (xc * xc + kL * kL / 12.0));
    ASSERT_NEAR(tanTheta, -0.00822, 0.00001);
    const double meanDraft = d - xc * tanTheta;
    const double reaction = kBoxWeight - kRho * kL * kB * meanDraft;
    ASSERT_NEAR(reaction, 175548.0, 100.0);
    const struct {
        const char* name;
        int mode;
    } cases[] = {{"single point", 1}, {"dual point with equal centres", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In mode 2 equal centres leave no span between the contacts to fix a slope, so the hull
        // has to pivot as on a single point.
        SetGround(c.mode, {xc, d}, {xc, d});
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(analysis_kind::freeInAll, 1, 1, 1, 0);
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        EXPECT_EQ(Stage(7, 1).T[stage_value::trim], -1.5) << "level on the first call, then a full step";
        EXPECT_NEAR(KeelDepthAt(xc), d, 1e-9);
        const int calls = 1 + Iterate(7);
        ASSERT_EQ(run.status, 3) << calls;
        const double* t = Stage(7, 1).T;
        EXPECT_NEAR(std::tan(Radians(t[stage_value::trim])), tanTheta, 0.01 * std::fabs(tanTheta));
        EXPECT_NEAR(KeelDepthAt(0.0), meanDraft, 0.01 * meanDraft);
        EXPECT_NEAR(kBoxWeight - t[stage_result::displacement], reaction, 0.01 * reaction);
        EXPECT_NEAR(KeelDepthAt(xc), d, 0.001) << "the keel stays on the ground";
        EXPECT_EQ(StageModule().equilibrium.freeFloating, 0);
    }
}

TEST_F(GroundedEquilibrium, TwoContactsCarryTheHullOnTheGroundsSlopeOnTheFirstCall) {
    const struct {
        const char* name;
        double forwardDepth, aftDepth;
    } cases[] = {{"level ground", 4.0, 4.0}, {"ground sloping down aft", 4.0, 4.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two separate contacts fix both sinkage and trim, so there is nothing left to iterate.
        // For the sloping ground, (4 - 4.5) / 60 gives a trim of -0.477 degrees.
        SetGround(2, {30.0, c.forwardDepth}, {-30.0, c.aftDepth});
        SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
        StageRunState& run = StartRun(analysis_kind::equilibrium, 1, 1, 1, 0);
        EXPECT_EQ(Iterate(3), 1);
        ASSERT_EQ(run.status, 3);
        const double* t = Stage(3, 1).T;
        EXPECT_NEAR(t[stage_value::trim], Degrees(std::atan((c.forwardDepth - c.aftDepth) / 60.0)),
                    1e-9);
        EXPECT_NEAR(KeelDepthAt(30.0), c.forwardDepth, 1e-6);
        // The aft contact moves 60 (1 - cos(trim)) forward along the sloping ground.
        EXPECT_NEAR(KeelDepthAt(-30.0), c.aftDepth, 1e-4);
        const double mean = (c.forwardDepth + c.aftDepth) / 2.0;
        const double buoyancy = t[stage_result::displacement];
        EXPECT_NEAR(buoyancy, kRho * kL * kB * mean, 1e-4 * buoyancy);
        // The two supports' reactions from the balance of forces and of moments about each.
        const double lcb = t[stage_result::stageBuoyancy];
        // Moments about the aft contact at -30, with the weight at 0 and a span of 60 m. On level
        // ground 1025200 kg is left over and each support carries 512600.
        const double forward = (kBoxWeight * (0.0 + 30.0) - buoyancy * (lcb + 30.0)) / 60.0;
        const double aft = kBoxWeight - buoyancy - forward;
        EXPECT_GT(forward, 0.0);
        EXPECT_GT(aft, 0.0);
        if (c.forwardDepth == c.aftDepth) {
            EXPECT_NEAR(forward, aft, 1e-6 * kBoxWeight);
        }
    }
}

TEST_F(GroundedEquilibrium, GroundBelowTheFloatingDraftLetsTheHullFloatClearOnTheSameCall) {
    // The ground is 1 m below the keel at the floating draft of 5. Seating the hull there gives
    // 1025200 kg too much buoyancy, which lifts it 1 m and sets freeFloating within the same call.
    SetGround(1, {40.0, 6.0});
    SetCondition(kBoxWeight, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(analysis_kind::freeInAll, 1, 1, 1, 0);
    DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
    EXPECT_EQ(StageModule().equilibrium.freeFloating, 1);
    // Seated at draft 6, then the free step back by the excess buoyancy over rho L B.
    EXPECT_NEAR(Stage(7, 1).T[stage_value::sinkage], 0.0, 1e-6);
    Iterate(7);
    ASSERT_EQ(run.status, 3);
    EXPECT_NEAR(Stage(7, 1).T[stage_value::sinkage], 0.0, 0.001);
    EXPECT_NEAR(Stage(7, 1).T[stage_value::trim], 0.0, 1e-6);
}

TEST_F(GroundedEquilibrium, AnImbalanceBeyondThreeTolerancesMarksTheResidualLoose) {
    // Level on the bow contact at draft 4.5 on the first call: buoyancy d at x 0, the weight w
    // half a metre forward. About the contact at x 40 they balance when d = w 39.5 / 40; the
    // weight is set for an imbalance of k displacement tolerances (w / 10000).
    const double d = kRho * kL * kB * 4.5;
    const struct {
        double k;
        int loose;
    } cases[] = {{2.5, 0}, {3.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        // Solves d - w 39.5 / 40 = k w / 10000 for w; the ASSERT below checks it. The two values
        // of k lie either side of the limit of 3.
        const double w = d / (39.5 / 40.0 + c.k / 10000.0);
        ASSERT_NEAR(d - w * 39.5 / 40.0, c.k * w / 10000.0, 1e-6);
        SetGround(1, {40.0, 4.5});
        SetCondition(w, 0.5, 0.0, kBoxKG);
        StageRunState& run = StartRun(analysis_kind::freeInAll, 1, 1, 1, 0);
        DoEquilibriumIteration(run, Stage(7, 1), Stage(7, 1), 7);
        ASSERT_EQ(StageModule().equilibrium.freeFloating, 0) << "resting on the contact";
        EXPECT_NEAR(Stage(7, 1).T[stage_result::displacement], d, 1e-6 * d);
        EXPECT_EQ(StageModule().equilibrium.looseResidual, c.loose);
    }
}

TEST_F(GroundedEquilibrium, AWeightTheHullCannotBalanceOnItsContactEndsTheRunAtTheCap) {
    SetGround(1, {40.0, 4.5});
    SetCondition(3.0 * kRho * kL * kB * kD, 0.0, 0.0, kBoxKG);
    StageRunState& run = StartRun(analysis_kind::freeInAll, 1, 1, 1, 0);
    QueuePrecisionAnswer();
    // The call past the cap is the one that fails the run, grounded as well as afloat.
    EXPECT_EQ(Iterate(7), kMaxStageIterations + 1);
    EXPECT_EQ(run.status, 1);
    for (double v : Stage(7, 1).T) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(BracketCrossingTrim, MovesToTheCrossingKeptOffTheBracketEnds) {
    // Weight moments 0 at both brackets; buoyancy moments from b0 to b0 + 1 over trims 2 to 4:
    // the lines cross at f = -b0.
    const struct {
        double f;
        double weightMoment;
        // The expected fraction of the bracket. A crossing close to an end is pulled in: 0.99 to
        // 0.95, 0.9 to 0.75, and likewise at the low end, while 0.3 stays. The last two rows have
        // a weight moment other than the brackets' 0 and keep the crossing as it is.
        double expected;
    } cases[] = {{0.5, 0.0, 0.5},   {0.99, 0.0, 0.95}, {0.01, 0.0, 0.05}, {0.9, 0.0, 0.75},
                 {0.1, 0.0, 0.25},  {0.3, 0.0, 0.3},   {0.99, 5.0, 0.99}, {0.9, -5.0, 0.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        const TTrimBracket low{2.0, 0.0, -c.f};
        const TTrimBracket high{4.0, 0.0, 1.0 - c.f};
        double trim = 0.0;
        ASSERT_TRUE(BracketCrossingTrim(low, high, c.weightMoment, &trim));
        EXPECT_NEAR(trim, 2.0 + 2.0 * c.expected, 1e-12);
    }
    double trim = 7.0;
    // Both moments rise by 1 over the bracket, so the lines run parallel and do not cross; the
    // caller's trim must stay as it was.
    EXPECT_FALSE(BracketCrossingTrim({2.0, 1.0, 0.0}, {4.0, 2.0, 1.0}, 0.5, &trim));
    EXPECT_EQ(trim, 7.0);
}

} // namespace
