/*
 * Checks ComputeStageHydrostatics on a box barge, where volume, centres, metacentric radii and
 * righting lever have closed forms. BoxBargeStage does by hand what the calculation expects to
 * find ready: stage matrices, immersed curves in both sets of axes, datum points and the centre of
 * gravity. The calculation then fills stageRecord and sends its sectional-area curve to the
 * recorder, which also answers its questions about tanks and heel side. DraftAlongDepth is tested
 * apart, without the fixture.
 */
#include "sections/stage_hydrostatics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "foundation/tolerance.h"
#include "geometry/curve_ops.h"
#include "sections/hull_section_set.h"
#include "sections/section_clipping.h"
#include "sections/section_modules.h"
#include "sections/section_pieces.h"
#include "sections/section_services.h"
#include "sections/stage_matrices.h"
#include "sections/water_surface.h"
#include "tests/sections/section_fixture.h"

namespace {

// The waterline is z = 0 and z grows downwards, so the baseline lies at 3 and the deck at -3.
constexpr double kL = 60.0, kB = 12.0, kT = 3.0, kFreeboard = 3.0;
constexpr double kRho = 1025.2;
constexpr double kGravityZ = 1.0; // 2 m above the baseline z = T

// The sectional-area curve's recorder, and one box tank of 10 x 4 x 2 below the waterline
// (sections at x = -5, 0, 5, z 0.5 to 2.5): damaged or a non-buoyant volume as asked.
struct TSacRecorder final : TSectionServices {
    int tankKind = 0;
    bool damaged = false;
    bool toPort = false;
    TCurve tankSections[3];
    // An intact buoyant tank is not reported at all, so the intact case must give the plain hull
    // volume.
    int TankCount() override { return damaged || tankKind == 4 ? 1 : 0; }
    int TankKind(int) override { return tankKind; }
    bool TankDamaged(int) override { return damaged; }
    int TankSectionCount(int) override { return 3; }
    const TCurve* TankSectionContour(int, int k) override { return &tankSections[k - 1]; }
    double TankSectionX(int, int i) override { return -5.0 + 5.0 * (i - 1); }
    double TankStageSectionX(int t, int i) override { return TankSectionX(t, i); }
    double TankSectionBottomZ(int, int) override { return 2.5; }
    double TankSectionTopZ(int, int) override { return 0.5; }
    // The two permeabilities differ so that the volume shows which one was used: 0.95 for the
    // damaged tank, 0.98 for the non-buoyant one.
    double TankIntactPermeability(int) override { return 0.98; }
    double TankEffectivePermeability(int) override { return 0.95; }
    bool HeelToPort() override { return toPort; }

    int count = 0;
    double aft = 0, fwd = 0;
    std::vector<std::pair<double, double>> stations;
    void SetSACStationCount(int n) override {
        count = n;
        // Each announced count starts a fresh list of zeros, so it has to arrive before the
        // stations; at() below throws for a number outside 1..n.
        stations.assign(static_cast<std::size_t>(n), {0.0, 0.0});
    }
    void SetSACRange(double a, double f) override {
        aft = a;
        fwd = f;
    }
    void SetSACStation(int i, double x, double v) override {
        stations.at(static_cast<std::size_t>(i - 1)) = {x, v};
    }
};

class StageHydrostatics : public ::testing::Test {
protected:
    void SetUp() override {
        SetEqualityTolerance(1e-6);
        ResetSectionModules();
        InitZeroPointModule();
        SetFrameOfReference(-kL / 2, 0.0, 0.0, kL / 2, kT);
        SetSectionServices(&sac);
    }
    void TearDown() override {
        // sac is a member of the fixture, so its address has to be withdrawn before the fixture is
        // destroyed.
        SetSectionServices(nullptr);
        ResetSectionModules();
    }

    // The box barge of 21 sections in the stage heeled by heel degrees about the waterplane's
    // centre: each section turned, clipped at the DWL and stored as the stage immersed curve,
    // and turned back as the immersed curve.
    void BoxBargeStage(double heel) {
        LoadStageMatrices(heel, 0.0, Point3D{0, 0, 0}, 0.0);
        const TStageMatrix& stage = StageMatrices().stage;
        THullSectionSet& s = HullSectionSet();
        SetHullSectionCountBucket(21);
        for (int i = 1; i <= 21; ++i) {
            const double x = -kL / 2 + (i - 1) * kL / 20;
            TCurve box = Polyline(
                {{-kB / 2, -kFreeboard}, {kB / 2, -kFreeboard}, {kB / 2, kT}, {-kB / 2, kT}}, x);
            CloseCurve(box, 0.0, 1, 0);
            OrientCurvePositive(box);
            TCurve& immersed = s.stageImmersedCurves.At(i);
            // Turn first, clip second: in the stage's axes the water surface is the level z = 0 at
            // any heel. The untrim matrix then takes the clipped curve, not the whole box, back.
            TransformCurveByStageMatrix(stage, box, immersed);
            TCurvePoint inner{}, outer{};
            std::int32_t crossed = 0;
            ClipSectionBelowWaterline(0.0f, immersed, &inner, &outer, &crossed);
            TransformCurveByStageMatrix(StageMatrices().untrim, immersed, s.immersedCurves.At(i));
            // Positions are stored from index 0, curves from 1. Both arrays get the same x because
            // the stage has no trim.
            s.position[i - 1] = s.stagePosition[i - 1] = static_cast<float>(x);
            s.bottomZ[i - 1] = kT;
            s.topZ[i - 1] = -kFreeboard;
        }
        TStageModule& m = StageModule();
        m.datumPoints[0] = TransformByStageMatrix(stage, Point3D{-kL / 2, 0, kT});
        m.datumPoints[1] = TransformByStageMatrix(stage, Point3D{0, 0, kT});
        m.datumPoints[2] = TransformByStageMatrix(stage, Point3D{kL / 2, 0, kT});
        m.datumPoints[3] = TransformedVertical(stage);
        // A direction rather than a point: the transformed vertical is negated and scaled by the
        // depth, 3 + 3 = 6.
        m.datumPoints[3] = {-m.datumPoints[3].x * (kT + kFreeboard),
                            -m.datumPoints[3].y * (kT + kFreeboard),
                            -m.datumPoints[3].z * (kT + kFreeboard)};
        m.waterlineEnds[0] = -kL / 2;
        m.waterlineEnds[1] = kL / 2;
        m.conditionCentreOfGravity = Point3D{0, 0, kGravityZ};
        const Point3D g = TransformByStageMatrix(stage, m.conditionCentreOfGravity);
        stageRecord.T[stage_value::stageGravity] = g.x;
        stageRecord.T[stage_value::stageGravity + 1] = g.y;
        stageRecord.T[stage_value::stageGravity + 2] = g.z;
    }

    TSacRecorder sac;
    THydroStage stageRecord{};
};

TEST_F(StageHydrostatics, UprightBoxBargeGivesItsClosedForms) {
    BoxBargeStage(0.0);
    ComputeStageHydrostatics(stageRecord, -kL / 2, kL / 2);
    const double* t = stageRecord.T;
    const double v = kL * kB * kT;
    const double bmt = kB * kB / (12 * kT), bml = kL * kL / (12 * kT);
    // In numbers: v = 2160, BMt = 144 / 36 = 4, BMl = 3600 / 36 = 100 and GMl = 1.5 + 100 - 2 =
    // 99.5. The wetted surface in the table includes both flat ends: 720 + 360 + 72 = 1152.
    const double gml = kT / 2 + bml - (kT - kGravityZ); // KB + BMl - KG
    const struct {
        const char* name;
        int index;
        double expected;
    } cases[] = {
        {"volume", stage_result::volume, v},
        {"displacement", stage_result::displacement, kRho * v},
        {"immersion", stage_result::immersion, kRho * kL * kB},
        {"length", stage_result::waterlineLength, kL},
        {"LCB", stage_result::lcb, 0.0},
        {"LCF", stage_result::lcf, 0.0},
        {"TCB", stage_result::tcb, 0.0},
        {"KB", stage_result::kb, kT / 2},
        {"KG", stage_result::kg, kT - kGravityZ},
        {"BMt", stage_result::bmt, bmt},
        {"BMl", stage_result::bml, bml},
        {"KMt", stage_result::kmt, kT / 2 + bmt},
        {"GMt", stage_result::gmt, kT / 2 + bmt - (kT - kGravityZ)},
        {"GMl", stage_result::gml, gml},
        {"Awp", stage_result::waterplaneArea, kL * kB},
        {"wetted surface", stage_result::wettedSurface, kL * kB + 2 * kL * kT + 2 * kB * kT},
        {"prismatic", stage_result::prismatic, 1.0},
        {"block", stage_result::block, 1.0},
        {"midship section", stage_result::midshipCoefficient, 1.0},
        {"waterplane", stage_result::waterplaneCoefficient, 1.0},
        {"Amax", stage_result::largestArea, kB * kT},
        {"largest beam", stage_result::largestBeam, kB},
        {"largest depth", stage_result::largestDepth, kT},
        {"draft AP", stage_result::draftAP, kT},
        {"draft midships", stage_result::draftMidships, kT},
        {"draft FP", stage_result::draftFP, kT},
        {"draft CF", stage_result::draftCF, kT},
        {"righting lever", stage_result::rightingLever, 0.0},
        {"moment to change trim", stage_result::trimMoment, kRho * v * gml / kL},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Relative for large values and absolute near 0: the volume may be off by 0.00216, a lever
        // of 0 by 1e-6.
        EXPECT_NEAR(t[k.index], k.expected, 1e-6 * std::max(1.0, std::fabs(k.expected)));
    }
    // The area curve: a 0 station at each waterline end and one per section.
    ASSERT_EQ(sac.count, 23);
    EXPECT_EQ(sac.stations.front(), std::make_pair(-kL / 2, 0.0));
    EXPECT_EQ(sac.stations.back(), std::make_pair(kL / 2, 0.0));
    for (int i = 1; i <= 21; ++i) {
        // Index 0 holds the zero at the lower waterline end, so section i is found at index i. Its
        // x gets a wider tolerance because the positions were stored as floats.
        EXPECT_NEAR(sac.stations[i].second, kB * kT, 1e-9);
        EXPECT_NEAR(sac.stations[i].first, -kL / 2 + (i - 1) * kL / 20, 1e-5);
    }
}

// Wall-sided: GZ = sin(phi) (GM + BMt tan^2(phi) / 2) while the deck edge stays dry.
TEST_F(StageHydrostatics, HeeledBoxBargeFollowsTheWallSidedFormula) {
    const double phi = 10.0;
    // The formula holds until the deck edge goes under: it sinks 6 tan(10 deg) = 1.06 of the 3
    // available. The opposite bilge, 3 deep, stays immersed too.
    ASSERT_LT(kB / 2 * std::tan(phi * std::numbers::pi / 180), kFreeboard);
    BoxBargeStage(phi);
    ComputeStageHydrostatics(stageRecord, -kL / 2, kL / 2);
    const double bmt = kB * kB / (12 * kT);
    const double gm = kT / 2 + bmt - (kT - kGravityZ);
    const double r = phi * std::numbers::pi / 180;
    // With GM = 3.5 and BMt = 4 this is 0.1736 x (3.5 + 4 x 0.0311 / 2) = 0.6186.
    const double gz = std::sin(r) * (gm + bmt * std::tan(r) * std::tan(r) / 2);
    // Turning about the centreline immerses as much as it lifts out, so the volume stays 2160.
    EXPECT_NEAR(stageRecord.T[stage_result::volume], kL * kB * kT, 1e-3);
    EXPECT_NEAR(std::fabs(stageRecord.T[stage_result::rightingLever]), gz, 1e-6);
}

TEST_F(StageHydrostatics, LostBuoyancyOfTanks) {
    for (TCurve& c : sac.tankSections) {
        c = Polyline({{-2, 0.5}, {2, 0.5}, {2, 2.5}, {-2, 2.5}});
        CloseCurve(c, 0.0, 1, 0);
        OrientCurvePositive(c);
        TCurvePoint inner{}, outer{};
        std::int32_t crossed = 0;
        ClipSectionBelowWaterline(0.0f, c, &inner, &outer, &crossed);
    }
    // The hull has 2160 and the tank 80: damaged it takes away 0.95 x 80 = 76, non-buoyant 0.98 x
    // 80 = 78.4.
    const double hull = kL * kB * kT, tank = 10.0 * 4 * 2;
    struct Case {
        const char* name;
        int kind;
        bool damaged;
        double share;
    };
    for (const Case& k : {Case{"intact", 0, false, 0.0}, Case{"damaged", 0, true, 0.95},
                          Case{"non-buoyant", 4, false, 0.98}}) {
        SCOPED_TRACE(k.name);
        sac.tankKind = k.kind;
        sac.damaged = k.damaged;
        BoxBargeStage(0.0);
        ComputeStageHydrostatics(stageRecord, -kL / 2, kL / 2);
        EXPECT_NEAR(stageRecord.T[stage_result::volume], hull - k.share * tank, 1e-6 * hull);
    }
}

TEST_F(StageHydrostatics, HeelToPortFlipsTheLeverOfSomeKinds) {
    BoxBargeStage(10.0);
    ComputeStageHydrostatics(stageRecord, -kL / 2, kL / 2);
    const double lever = stageRecord.T[stage_result::rightingLever];
    // A zero lever would equal its own negative and prove nothing below.
    ASSERT_NE(lever, 0.0);
    sac.toPort = true;
    const int saved = AnalysisKind();
    for (int kind : {2, 3, 5, 6}) {
        SCOPED_TRACE(kind);
        SetAnalysisKind(kind);
        ComputeStageHydrostatics(stageRecord, -kL / 2, kL / 2);
        // Kinds 2, 5 and 6 turn the sign and kind 3 keeps it; the geometry is unchanged, so the
        // magnitude must agree.
        EXPECT_DOUBLE_EQ(stageRecord.T[stage_result::rightingLever], kind == 3 ? lever : -lever);
    }
    SetAnalysisKind(saved);
}

TEST_F(StageHydrostatics, EmptyStage) {
    // Without sections the volume and areas are 0, and ratios built on them must come out as 0
    // too. The exact comparison also rejects NaN, which equals nothing.
    SetHullSectionCountBucket(0);
    ComputeStageHydrostatics(stageRecord, 0.0, 0.0);
    const double* t = stageRecord.T;
    for (int k : {stage_result::volume, stage_result::waterplaneArea, stage_result::prismatic,
                  stage_result::block, stage_result::midshipCoefficient,
                  stage_result::waterplaneCoefficient}) {
        EXPECT_EQ(t[k], 0.0) << k;
    }
    ASSERT_EQ(sac.count, 2);
    // With both waterline ends at 0 the curve still gets a length, from -10 to 0.
    EXPECT_EQ(sac.stations[0], std::make_pair(-10.0, 0.0));
    EXPECT_EQ(sac.stations[1], std::make_pair(0.0, 0.0));
}

TEST(DraftAlongDepth, DistanceToTheWaterlinePlane) {
    SetFrameOfReference(-10, 0, 0, 10, 5);
    const double a = 20.0 * std::numbers::pi / 180;
    struct Case {
        const char* name;
        Point3D p, v;
        double expected;
    };
    // The plane is z = 0, and the length of v does not matter: a vector 8 long gives 5, not 5/8.
    // Tilted by 20 degrees the path is 5 / cos(20 deg) = 5.32. A horizontal v never meets the
    // plane, and the point's own z is expected instead.
    const Case cases[] = {
        {"vertical", {0, 0, 5}, {0, 0, -8}, 5.0},
        {"tilted", {0, 0, 5}, {0, std::sin(a), -std::cos(a)}, 5.0 / std::cos(a)},
        {"above the waterline", {0, 0, -2}, {0, 0, -8}, -2.0},
        {"horizontal depth vector", {0, 0, 4}, {1, 0, 0}, 4.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const double d = DraftAlongDepth(k.p, k.v);
        // Fails on an infinity or NaN from the horizontal vector, whose z is 0.
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_NEAR(d, k.expected, 1e-12);
    }
}

} // namespace
