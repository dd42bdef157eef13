// Toolbox utilities: ticks of 16 ms across the counter's wrap, compass angles, ratios, NaN.
#include "foundation/toolbox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/keys.h"
#include "tests/foundation/function_clock.h"

namespace {

// A millisecond clock that moves by step at every reading.
struct FakeClock {
    static std::uint32_t now;
    static std::uint32_t step;
    static std::uint32_t Read() {
        const std::uint32_t reading = now;
        now += step;
        return reading;
    }
};
std::uint32_t FakeClock::now = 0;
std::uint32_t FakeClock::step = 0;

class Ticks : public testing::Test {
protected:
    void SetUp() override { testsupport::UseClock(FakeClock::Read); }
    void TearDown() override { testsupport::UseClock(nullptr); }
    static void Start(std::uint32_t ms, std::uint32_t step) {
        FakeClock::now = ms;
        FakeClock::step = step;
    }
};

} // namespace

TEST_F(Ticks, AreTheMillisecondClockShiftedByFour) {
    Start(0x12345, 0);
    EXPECT_EQ(TickCount(), 0x1234);
    Start(0xFFFFFFFF, 0);
    EXPECT_EQ(TickCount(), 0x0FFFFFFF);
}

TEST_F(Ticks, ElapsedTicksCountAcrossTheWrap) {
    EXPECT_EQ(ElapsedTicks(100, 160), 60);
    // 0xFFFFFFF0 ms is tick 0x0FFFFFFF; 0x20 ms after the wrap is tick 2: three ticks later.
    EXPECT_EQ(ElapsedTicks(0x0FFFFFFF, 2), 3);
    EXPECT_EQ(ElapsedTicks(0x0FFFFFF0, 0x0FFFFFF0), 0);
}

TEST_F(Ticks, DelayWaitsTheFullTimeAcrossTheWrap) {
    // One tick per reading, starting 3 ticks before the wrap.
    Start(0xFFFFFFD0, 16);
    std::int32_t finalTicks = -1;
    Delay(10, &finalTicks);
    EXPECT_EQ(finalTicks, 7); // 0x0FFFFFFD + 10 ticks, wrapped

    Start(1000, 16);
    Delay(0, &finalTicks);
    EXPECT_EQ(finalTicks, 1000 / 16 + 1); // one more reading, then done
}

TEST(SysBeep, SoundsTheDefaultBeep) {
    const int before = platform::BeepCount();
    SysBeep(5);
    EXPECT_EQ(platform::BeepCount(), before + 1);
}

TEST(PointToAngle, MeasuresClockwiseFromUpWithYDown) {
    struct Case {
        std::int32_t dx, dy;
        std::int16_t angle;
    };
    // Compass bearings of the eight directions in window coordinates, and two in between,
    // where the angle from the x axis is truncated first: (2, -1) is 90 - trunc(26.57) = 64,
    // (-1, -2) is 450 - trunc(116.57) = 334.
    const Case cases[] = {{1, -1, 45}, {1, 1, 135}, {-1, 1, 225}, {-1, -1, 315},
                          {0, 5, 180}, {0, -5, 0},  {0, 0, 0},    {-3, 0, 270},
                          {3, 0, 90},  {2, -1, 64}, {-1, -2, 334}};
    for (const Case& c : cases) {
        EXPECT_EQ(PointToAngle(c.dx, c.dy), c.angle) << c.dx << ", " << c.dy;
    }
}

TEST(Ratio, NeverDividesByZero) {
    EXPECT_EQ(Ratio(7, 2), 3.5f);
    EXPECT_EQ(Ratio(1, 3), 1.0f / 3.0f);
    EXPECT_EQ(Ratio(5, 0), 2147483648.0f);
    EXPECT_EQ(Ratio(-5, 0), 134217728.0f);
    EXPECT_EQ(Ratio(0, 0), 134217728.0f);
}

TEST(NaN, IsMadeAndRecognised) {
    EXPECT_TRUE(IsNaN(MakeNaN()));
    EXPECT_FALSE(IsNaN(0.0));
    EXPECT_FALSE(IsNaN(HUGE_VAL));
}
