#include "sections/section_integration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/design_grid.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/section_services.h"
#include "sections/water_surface.h"

namespace {

constexpr double kL = 60.0, kB = 12.0, kT = 3.0;

// A body of n box sections of breadth B at x_i = x0 + i - 1 (design and stage positions) whose
// depth below the flat surface z = 0 is depth(x) where positive: bottom z = depth, top z = -1.
template <class Depth>
void HullOfBoxes(int n, double x0, double step, Depth depth, TSectionTable* volume,
                 TWaterlineTable* waterline) {
    THullSectionSet& s = HullSectionSet();
    SetHullSectionCountBucket(n);
    for (int i = 1; i <= n; ++i) {
        const double x = x0 + (i - 1) * step;
        const double d = depth(x);
        s.position[i - 1] = static_cast<float>(x);
        s.stagePosition[i - 1] = static_cast<float>(x);
        s.bottomZ[i - 1] = d;
        s.topZ[i - 1] = -1.0;
        const double wet = std::max(d, 0.0);
        volume->area[i - 1] = kB * wet;
        volume->centroidZ[i - 1] = wet / 2;
        volume->girth[i - 1] = wet > 0 ? kB + 2 * wet : 0.0;
        waterline->breadth[i - 1] = wet > 0 ? kB : 0.0;
        waterline->moment[i - 1] = wet > 0 ? kB * kB * kB / 12 : 0.0;
    }
    volume->count = waterline->count = n;
}

class SectionIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSectionModules();
        SetFrameOfReference(-kL / 2, 0.0, 0.0, kL / 2, kT);
    }
    void TearDown() override {
        SetSectionServices(nullptr);
        ResetSectionModules();
    }
};

TEST_F(SectionIntegration, BoxBargeGivesItsClosedForms) {
    TSectionTable volume;
    TWaterlineTable waterline;
    HullOfBoxes(
        21, -kL / 2, kL / 20, [](double) { return kT; }, &volume, &waterline);
    TVolumeIntegrals v;
    IntegrateSectionVolume(&v, volume);
    EXPECT_NEAR(v.volume, kL * kB * kT, 1e-9);
    EXPECT_NEAR(v.longitudinalMoment, 0.0, 1e-9);
    EXPECT_NEAR(v.verticalMoment, kL * kB * kT * kT / 2, 1e-9);
    EXPECT_NEAR(v.transverseMoment, 0.0, 1e-9);
    EXPECT_NEAR(v.wettedSurface, kL * (kB + 2 * kT) + 2 * kB * kT, 1e-9);

    TWaterplaneIntegrals w;
    IntegrateWaterplane(&w, waterline);
    EXPECT_NEAR(w.area, kL * kB, 1e-9);
    EXPECT_NEAR(w.longitudinalMoment, 0.0, 1e-9);
    EXPECT_NEAR(w.longitudinalSecondMoment, kB * kL * kL * kL / 12, 1e-6);
    EXPECT_NEAR(w.transverseSecondMoment, kL * kB * kB * kB / 12, 1e-9);
    EXPECT_NEAR(w.verticalMoment, 0.0, 1e-9);

    // The totals accumulate: a second call doubles them.
    IntegrateSectionVolume(&v, volume);
    EXPECT_NEAR(v.volume, 2 * kL * kB * kT, 1e-9);
}

// One tank whose sections are those the test put into the hull section set.
struct TTankDouble final : TSectionServices {
    double TankSectionX(int, int i) override { return HullSectionPosition(i); }
    double TankStageSectionX(int, int i) override { return HullSectionStagePosition(i); }
    double TankSectionBottomZ(int, int i) override { return HullSectionBottomZ(i); }
    double TankSectionTopZ(int, int i) override { return HullSectionTopZ(i); }
    double TankIntactPermeability(int) override { return 0.98; }
    double TankEffectivePermeability(int) override { return 0.95; }
};

// A wedge whose depth falls (or rises) linearly through the surface between two sections:
// the strip ends at the crossing x = 5.25 and the end estimate of a linear area is exact, so
// V = B 5.25^2 / 2 and the waterline is 5.25 long; running the strip on to the dry section at
// 6 would add B 0.75^2 / 2 more.
TEST_F(SectionIntegration, StripLeavingTheWaterEndsAtTheCrossing) {
    struct Case {
        const char* name;
        double sign; // +1: the body ends forward; -1: it starts there
    };
    for (const Case& k : {Case{"ends", 1.0}, Case{"starts", -1.0}}) {
        SCOPED_TRACE(k.name);
        TSectionTable volume;
        TWaterlineTable waterline;
        // ends: sections at 0..10, depth 5.25 - x; starts: at -10..0, depth 5.25 + x.
        HullOfBoxes(
            11, k.sign > 0 ? 0.0 : -10.0, 1.0, [&](double x) { return 5.25 - k.sign * x; }, &volume,
            &waterline);
        TVolumeIntegrals v;
        IntegrateSectionVolume(&v, volume);
        EXPECT_NEAR(v.volume, kB * 5.25 * 5.25 / 2, 1e-9);
        EXPECT_NEAR(v.longitudinalMoment, k.sign * kB * 5.25 * 5.25 * 5.25 / 6, 1e-9);
        TWaterplaneIntegrals w;
        IntegrateWaterplane(&w, waterline);
        EXPECT_NEAR(w.area, kB * 5.25, 1e-9);

        // As tank contents the waterplane takes no estimate: it runs to the dry section.
        TTankDouble tank;
        SetSectionServices(&tank);
        waterline.mode = integration_mode::contents;
        waterline.tank = 1;
        TWaterplaneIntegrals contents;
        IntegrateWaterplane(&contents, waterline);
        EXPECT_NEAR(contents.area, kB * 5.5, 1e-9);
        SetSectionServices(nullptr);
    }
}

TEST_F(SectionIntegration, TankModesWeighTheirStrips) {
    TTankDouble tanks;
    SetSectionServices(&tanks);
    TSectionTable volume;
    TWaterlineTable waterline;
    HullOfBoxes(
        21, -kL / 2, kL / 20, [](double) { return kT; }, &volume, &waterline);
    const double boxVolume = kL * kB * kT;
    struct Case {
        int mode;
        double volumeFactor, areaFactor;
    };
    for (const Case& k : {Case{integration_mode::nonBuoyant, -0.98, -1.0},
                          Case{integration_mode::flooded, -0.95, -1.0},
                          Case{integration_mode::contents, 0.98, 1.0}}) {
        SCOPED_TRACE(k.mode);
        volume.mode = waterline.mode = k.mode;
        volume.tank = waterline.tank = 1;
        TVolumeIntegrals v;
        IntegrateSectionVolume(&v, volume);
        EXPECT_NEAR(v.volume, k.volumeFactor * boxVolume, 1e-9);
        EXPECT_NEAR(v.verticalMoment, k.volumeFactor * boxVolume * kT / 2, 1e-9);
        EXPECT_EQ(v.wettedSurface, 0.0);
        TWaterplaneIntegrals w;
        IntegrateWaterplane(&w, waterline);
        EXPECT_NEAR(w.area, k.areaFactor * kL * kB, 1e-9);
    }
}

// The Wigley hull's section areas B (2T/3)(1 - (2x/L)^2): the trapezoid volume tends to
// (4/9) L B T with an error falling as h^2.
TEST_F(SectionIntegration, WigleyVolumeConvergesAsTheSquareOfTheSpacing) {
    const double length = 100.0, beam = 10.0, draft = 6.25;
    const double exact = 4.0 / 9.0 * length * beam * draft;
    double errors[3] = {};
    int k = 0;
    for (int n : {21, 41, 81}) {
        SCOPED_TRACE(n);
        THullSectionSet& s = HullSectionSet();
        SetHullSectionCountBucket(n);
        TSectionTable table;
        table.count = n;
        for (int i = 1; i <= n; ++i) {
            const double x = -length / 2 + (i - 1) * length / (n - 1);
            const double f = 1.0 - (2 * x / length) * (2 * x / length);
            s.position[i - 1] = static_cast<float>(x);
            s.bottomZ[i - 1] = draft;
            s.topZ[i - 1] = -1.0;
            table.area[i - 1] = beam * 2 * draft / 3 * f;
        }
        TVolumeIntegrals v;
        IntegrateSectionVolume(&v, table);
        errors[k++] = exact - v.volume;
        EXPECT_GT(exact - v.volume, 0.0); // the trapezoids lie under a concave curve
    }
    EXPECT_NEAR(errors[0] / errors[1], 4.0, 0.01);
    EXPECT_NEAR(errors[1] / errors[2], 4.0, 0.01);
}

TEST(EndEstimates, StayBetweenZeroAndTheNearestValue) {
    EXPECT_DOUBLE_EQ(LinearEstimate(3, 1, 2, 10, 20), 30);
    EXPECT_DOUBLE_EQ(LinearEstimate(3, 1, 1 + 1e-7, 10, 20), 15);
    struct Case {
        const char* name;
        double x, x1, x2, x3, y1, y2, y3, expected;
    };
    const Case cases[] = {
        {"quadratic below the line", 3, 2, 1, 0, 4, 3, 0, 3}, // y = 4 - (x - 2)^2 ... at 3
        {"linear data", 3, 2, 1, 0, 4, 2, 0, 4},              // capped by y1
        {"falling to zero", 3, 2, 1, 0, 1, 2, 3, 0},          // the line gives 0
        {"below zero", 4, 2, 1, 0, 1, 2, 3, 0},               // negative values give 0
        {"two equal positions", 2.5, 2, 1, 1, 4, 6, 6, 3},    // the line through 2 and 1
        {"first two equal", 2.5, 2, 2, 1, 4, 4, 6, 3},        // the line through 2 and 1
        {"all equal", 2.5, 2, 2, 2, 4, 4, 4, 4},              // their mean, capped
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const double v = QuadraticEndEstimate(k.x, k.x1, k.x2, k.x3, k.y1, k.y2, k.y3);
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_NEAR(v, k.expected, 1e-12);
        EXPECT_GE(v, 0.0);
        EXPECT_LE(v, k.y1);
    }
}

TEST_F(SectionIntegration, StrikeWaterSurfaceAndMixedSignStrip) {
    double x = 0.0;
    EXPECT_EQ(StrikeWaterSurface(2, 6, 1, -3, &x), 1);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_EQ(StrikeWaterSurface(2, 6, -1, -3, &x), 0);
    EXPECT_EQ(x, 2.0);

    // Two sections whose areas sum to 0: no centroid to weigh, no NaN.
    TSectionTable volume;
    TWaterlineTable waterline;
    HullOfBoxes(
        2, 0, 1, [](double) { return kT; }, &volume, &waterline);
    volume.area[1] = -volume.area[0];
    waterline.breadth[1] = -waterline.breadth[0];
    TVolumeIntegrals v;
    IntegrateSectionVolume(&v, volume);
    TWaterplaneIntegrals w;
    IntegrateWaterplane(&w, waterline);
    for (double value :
         {v.volume, v.longitudinalMoment, v.verticalMoment, v.transverseMoment, w.area,
          w.longitudinalSecondMoment, w.transverseMoment, w.verticalMoment}) {
        EXPECT_TRUE(std::isfinite(value));
    }
    EXPECT_EQ(v.volume, 0.0);
}

} // namespace
