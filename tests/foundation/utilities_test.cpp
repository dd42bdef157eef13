// General utilities: reals, the stopwatch across the tick wrap, short number texts, alerts,
// and the start-up of the standard cursors.
#include "foundation/utilities.h"

#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/toolbox.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/foundation/function_clock.h"
#include "tests/foundation/user_locale_scope.h"
#include "tests/support/scoped_services.h"

namespace {

std::uint32_t& FakeMilliseconds() {
    static std::uint32_t ms = 0;
    return ms;
}

} // namespace

TEST(RealUtilities, PickSignRoundAndSwap) {
    EXPECT_EQ(MaxDouble(1.0, 2.0), 2.0);
    EXPECT_EQ(MinDouble(1.0, 2.0), 1.0);
    EXPECT_EQ(MaxFloat(-1.0f, -2.0f), -1.0f);
    EXPECT_EQ(MinFloat(-1.0f, -2.0f), -2.0f);
    EXPECT_EQ(SignOf(-0.5), -1);
    EXPECT_EQ(SignOf(0.0), 0);
    EXPECT_EQ(SignOf(3e-300), 1);
    EXPECT_EQ(SignOf(std::nan("")), 0);
    EXPECT_EQ(SignOf(-HUGE_VAL), 0);
    EXPECT_TRUE(IsNaNReal(std::nan("")));
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(2.4999), 2);

    std::int16_t s1 = 1, s2 = 2;
    SwapShorts(&s1, &s2);
    std::int32_t i1 = 3, i2 = 4;
    SwapInts(&i1, &i2);
    IntPoint p1{1, 2}, p2{3, 4};
    SwapIntPairs(&p1, &p2);
    double d1 = 0.5, d2 = 1.5;
    SwapDoubles(&d1, &d2);
    EXPECT_EQ(s1 * 10 + s2, 21);
    EXPECT_EQ(i1 * 10 + i2, 43);
    EXPECT_EQ(p1.x * 1000 + p1.y * 100 + p2.x * 10 + p2.y, 3412);
    EXPECT_EQ(d1, 1.5);
    EXPECT_EQ(d2, 0.5);
}

TEST(Stopwatch, CountsTicksAcrossTheWrapOfTheCounter) {
    testsupport::UseClock([] { return FakeMilliseconds(); });
    FakeMilliseconds() = 0xFFFFFFE0; // tick 0x0FFFFFFE
    StartStopwatch();
    FakeMilliseconds() = 0x30; // tick 3, after the wrap
    EXPECT_EQ(StopwatchTicks(), 5);
    FakeMilliseconds() = 0x1000;
    StartStopwatch();
    FakeMilliseconds() = 0x1000 + 16 * 40;
    EXPECT_EQ(StopwatchTicks(), 40);
    testsupport::UseClock(nullptr);
}

TEST(DelayTicks, WaitsAtLeastTheTicksAsked) {
    testsupport::UseClock([] { return FakeMilliseconds() += 16; });
    FakeMilliseconds() = 0xFFFFFF00; // the wait crosses the wrap
    const std::int32_t passed = DelayTicks(40);
    EXPECT_GE(passed, 40);
    EXPECT_LE(passed, 41); // this clock moves one tick at every reading
    testsupport::UseClock(nullptr);
}

TEST(TrimTrailingZeros, DropsZeroDecimalsInTheFixedStyleOnly) {
    UserLocaleScope locale(",");
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {{"12.500", "12.5"}, {"12.000", "12"},      {"0.000", "0"},
                          {"12,500", "12,5"}, {"-3,0", "-3"},        {"100", "100"},
                          {"", ""},           {"1.5e+00", "1.5e+00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(TrimTrailingZeros(c.text), c.trimmed) << c.text;
    }
    EXPECT_EQ(RealToTrimmedText(12.5), "12,5");

    NumberFormat().style = 0;
    EXPECT_EQ(TrimTrailingZeros("12.500"), "12.500");
    NumberFormat().style = 1;
    NumberFormat().precision = 0;
    EXPECT_EQ(TrimTrailingZeros("120"), "120");
}

TEST(RealToTextNoTiny, WritesTinyValuesAsZero) {
    UserLocaleScope locale(".");
    EXPECT_EQ(RealToTextNoTiny(-1e-16), "0.000");
    EXPECT_EQ(RealToTextNoTiny(-1e-15), "-0.000"); // not below the limit
    NumberFormat().style = 0;
    NumberFormat().precision = 2;
    EXPECT_EQ(RealToTextNoTiny(1e-37), "0.00e+00");
    EXPECT_EQ(RealToTextNoTiny(1e-30), "1.00e-30");
}

TEST(ErrorAlert, AppendsTheErrorNumberWhenThereIsOne) {
    platform::QueueMessageAnswer(platform::kAnswerOk);
    ErrorAlert(0, "The file could not be read");
    EXPECT_EQ(platform::LastModalText(), "The file could not be read");

    platform::QueueMessageAnswer(platform::kAnswerOk);
    ErrorAlert(38, "The file could not be read");
    EXPECT_EQ(platform::LastModalText(), "The file could not be read Error ID: 38");

    platform::QueueMessageAnswer(platform::kAnswerOk);
    ErrorAlertFromListParams(7, 5298, 2, "Stop", "", "", "");
    EXPECT_EQ(platform::LastModalText(), "Stop. Continue ? Error ID: 7");
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST(WarningBeep, SoundsTheDefaultBeep) {
    const int before = platform::BeepCount();
    WarningBeep();
    EXPECT_EQ(platform::BeepCount(), before + 1);
}

TEST(InitUtilities, LoadsTheStandardCursorsAndShowsTheWaitCursor) {
    struct Drawing final : ScopedServices<TFoundationServices, SetFoundationServices> {
        void InitPatterns() override { calls.push_back("patterns"); }
        void SetPortCursor(PortCursor cursor, bool forced) override {
            calls.push_back("set " + std::to_string(platform::CursorIdOf(cursor)) +
                            (forced ? " forced" : ""));
        }
        std::vector<std::string> calls;
    };
    std::vector<std::string> calls;
    {
        Drawing drawing;
        InitUtilities();
        calls = drawing.calls;
    }

    const std::vector<std::string> expected = {"patterns", "set 4"};
    EXPECT_EQ(calls, expected);
    const std::array<std::int32_t, 20> ids = {1,    4,    2,    3,   256, 257, 6,   5,   1006, 1014,
                                              1015, 1013, 1007, 101, 103, 102, 104, 105, 106,  107};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(StandardCursors()[i], platform::LoadCursor(ids[i])) << ids[i];
    }
    EXPECT_EQ(NumberFormat().style, 1);
    EXPECT_EQ(NumberFormat().precision, 3);
}
