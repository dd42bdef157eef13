// TRaoTable: appending, clearing, the clamped look-up and the look-up at a wave frequency that
// takes only the waves on either side of it.
#include "engine/rao_table.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kG = 9.81;

TRaoTable MakeAscending() {
    TRaoTable t;
    t.Append(0.5, 1.0, 0.0, 0.5); // (1, 0)
    t.Append(1.0, 2.0, 0.0, 1.0); // (2, 0)
    t.Append(2.0, 4.0, 0.0, 2.0); // (4, 0)
    return t;
}

// Following seas, U cos(mu) = 8 m/s: omega_e = w - w^2 8 / g turns at w = g / 16 = 0.613 rad/s.
// The table is built in ascending wave frequency (the engine's wave order) with re = w and
// im = -2 w, so that the right answer of a look-up is its own wave frequency. It runs past
// omega_e = 0 at w = g / 8 = 1.226 rad/s into the waves the ship overtakes.
constexpr double kUCos = 8.0;
double Encounter(double w) {
    return w - w * w * kUCos / kG;
}

TRaoTable MakeFollowingSea() {
    TRaoTable t;
    for (int i = 0; i <= 60; ++i) {
        const double w = 0.1 + i * 0.02; // 0.1 .. 1.3 rad/s, across the turning point
        const double a = std::hypot(w, 2.0 * w);
        t.Append(Encounter(w), a, std::atan2(-2.0 * w, w), w);
    }
    return t;
}

} // namespace

TEST(TRaoTable, AppendStoresRectangularParts) {
    TRaoTable t;
    t.Append(0.7, 2.0, 3.1415926536 / 3.0, 0.9);
    t.AppendUnanswered(0.0, 1.0);
    ASSERT_EQ(t.Count(), 2);
    EXPECT_NEAR(t.Entry(0).re, 1.0, 1e-10);
    EXPECT_NEAR(t.Entry(0).im, std::sqrt(3.0), 1e-10);
    EXPECT_EQ(t.Entry(0).omegaE, 0.7);
    EXPECT_EQ(t.Entry(0).omega0, 0.9);
    EXPECT_TRUE(t.Entry(0).answered);
    EXPECT_FALSE(t.Entry(1).answered);
    EXPECT_EQ(t.Entry(1).re, 0.0);
    EXPECT_DEATH(t.Entry(2), "outside the table");
    t.reserved[2] = 5.0;
    t.Clear();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.reserved[2], 0.0);
}

TEST(TRaoTable, InterpolateIsLinearAndClamped) {
    const TRaoTable t = MakeAscending();
    struct Case {
        const char* name;
        double omega, re;
    };
    const Case cases[] = {
        {"below the first key", 0.1, 1.0}, {"first key", 0.5, 1.0},     {"between", 0.75, 1.5},
        {"inner key", 1.0, 2.0},           {"between upper", 1.5, 3.0}, {"last key", 2.0, 4.0},
        {"above the last key", 9.0, 4.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Complex z = t.Interpolate(c.omega);
        EXPECT_NEAR(z.re, c.re, 1e-12);
        EXPECT_NEAR(z.im, 0.0, 1e-12);
    }
    TRaoTable single;
    single.Append(1.0, 3.0, 0.0, 1.0);
    EXPECT_EQ(single.Interpolate(0.2).re, 3.0);
    EXPECT_EQ(single.Interpolate(5.0).re, 3.0);
    const TRaoTable empty;
    EXPECT_EQ(empty.Interpolate(1.0).re, 0.0);
    TRaoTable repeated;
    repeated.Append(1.0, 1.0, 0.0, 1.0);
    repeated.Append(1.0, 2.0, 0.0, 1.1);
    EXPECT_TRUE(std::isfinite(repeated.Interpolate(1.0).re));
}

// In following seas each encounter frequency below the turning value belongs to two wave
// frequencies, and past omega_e = 0 the keys go negative: the look-up at a wave frequency
// gives that frequency's own response on either side of the turning point and of omega_e = 0.
TEST(TRaoTable, WaveFrequencyLookupTakesOnlyItsOwnWaves) {
    const TRaoTable t = MakeFollowingSea();
    for (const double w : {0.1, 0.15, 0.3, 0.6, 0.613, 0.63, 0.9, 1.2, 1.226, 1.25, 1.3}) {
        SCOPED_TRACE(w);
        Complex z;
        ASSERT_TRUE(t.InterpolateAtWaveFrequency(w, &z));
        EXPECT_NEAR(z.re, w, 1e-12); // linear in w, as the table is
        EXPECT_NEAR(z.im, -2.0 * w, 1e-12);
    }
    // Beyond the waves there is no response to give.
    for (const double w : {0.02, 0.0999, 1.3001, 6.0}) {
        SCOPED_TRACE(w);
        Complex z{5.0, 5.0};
        EXPECT_FALSE(t.InterpolateAtWaveFrequency(w, &z));
        EXPECT_EQ(z.re, 0.0);
        EXPECT_EQ(z.im, 0.0);
    }
    Complex z;
    EXPECT_FALSE(TRaoTable{}.InterpolateAtWaveFrequency(1.0, &z));
}

// A wave without a response leaves no value on either side of it, up to its neighbours.
TEST(TRaoTable, WaveWithoutResponseLeavesItsNeighbourhoodOut) {
    TRaoTable t;
    t.Append(0.4, 1.0, 0.0, 0.5);
    t.Append(0.3, 2.0, 0.0, 1.0);
    t.AppendUnanswered(0.0, 1.5);
    t.Append(-0.4, 4.0, 0.0, 2.0);
    t.Append(-0.9, 5.0, 0.0, 2.5);
    struct Case {
        const char* name;
        double w;
        bool answered;
        double re;
    };
    const Case cases[] = {{"between two answered waves", 0.75, true, 1.5},
                          {"on an answered wave", 1.0, true, 2.0},
                          {"just before the unanswered one", 1.01, false, 0.0},
                          {"on the unanswered one", 1.5, false, 0.0},
                          {"just after it", 1.99, false, 0.0},
                          {"on the next answered wave", 2.0, true, 4.0},
                          {"beyond it", 2.25, true, 4.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Complex z;
        EXPECT_EQ(t.InterpolateAtWaveFrequency(c.w, &z), c.answered);
        EXPECT_NEAR(z.re, c.re, 1e-12);
    }
}
