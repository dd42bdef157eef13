#include "sections/water_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/design_grid.h"

namespace {

constexpr double kDwl = 2.0;

class WaterSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDesignGrid();
        SetFrameOfReference(-50.0, 0.0, kDwl, 50.0, 6.0);
        ResetWaterSurface();
    }
    void TearDown() override {
        ResetWaterSurface();
        InitDesignGrid();
    }
};

TEST_F(WaterSurfaceTest, FlatSurfaceIsTheDwlEverywhere) {
    for (double x : {-1000.0, -50.0, 0.0, 12.5, 1e6}) {
        EXPECT_EQ(WaterSurfaceHeightAt(x), kDwl);
    }
    EXPECT_EQ(WaterHeightAtSection(TCurve()), kDwl);
    WaterSurface().kind = 7;
    EXPECT_EQ(WaterSurfaceHeightAt(3.0), 0.0);
}

// z grows downward: a crest lies A above the DWL, at DWL - A.
TEST_F(WaterSurfaceTest, SineWaveHasItsCrestAtTheOrigin) {
    WaterSurfaceRecord& w = WaterSurface();
    w.kind = water_kind::sine;
    const double a = w.amplitude, l = w.wavelength;
    EXPECT_NEAR(WaterSurfaceHeightAt(0.0), kDwl - a, 1e-12);
    EXPECT_NEAR(WaterSurfaceHeightAt(l / 2.0), kDwl + a, 1e-12);
    EXPECT_NEAR(WaterSurfaceHeightAt(l / 4.0), kDwl, 1e-12);
    // With x0 = 3 and a quarter phase the crest moves to x0 - L / 4.
    w.crestOrigin = 3.0;
    w.wavePhase = 0.25;
    EXPECT_NEAR(WaterSurfaceHeightAt(3.0 - l / 4.0), kDwl - a, 1e-12);
}

// The trochoid x = (L / 2 pi) theta - A sin(theta), z = -A cos(theta): crest and trough within
// the bisection's 0.001 in x; the crest region (z above the DWL, |theta| < pi/2) spans
// L/2 - 2A of each wavelength, the trough region L/2 + 2A.
TEST_F(WaterSurfaceTest, TrochoidHasNarrowCrestsAndWideTroughs) {
    WaterSurfaceRecord& w = WaterSurface();
    w.kind = water_kind::trochoid;
    const double a = w.amplitude, l = w.wavelength;
    const double slack =
        a * 0.001 / (l / (2.0 * std::numbers::pi) - a); // height error from 0.001 in x
    for (double period : {0.0, 1.0, -3.0, 250.0}) {
        SCOPED_TRACE(period);
        EXPECT_NEAR(WaterSurfaceHeightAt(period * l), kDwl - a, slack);
        EXPECT_NEAR(WaterSurfaceHeightAt(period * l + l / 2.0), kDwl + a, slack);
    }
    const int samples = 20000;
    int above = 0;
    for (int i = 0; i < samples; ++i) {
        above += WaterSurfaceHeightAt(l * (i + 0.5) / samples) < kDwl ? 1 : 0;
    }
    EXPECT_NEAR(double(above) / samples, (l / 2.0 - 2.0 * a) / l, 1e-3);
}

} // namespace
