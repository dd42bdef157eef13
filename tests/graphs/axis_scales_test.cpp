// Axis ranges and scales: nice steps, zero rules, fixed steps, tick alignment and the
// value-to-pixel mappings.
#include "graphs/axis_scales.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "graphs/graph.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

// Tests the axis arithmetic at two levels. NiceAxisScale and ExtendAxisToCount are called directly
// and rewrite the limits, count and first tick passed to them. The AxisRangeTest fixture builds a
// graph over a list of points, sets ranges, steps and visibility, and lets ComputeAxisRanges or
// AlignAxisTickCounts fill the axis fields. The mapping tests need a fixed order: ranges first,
// then a plotRect set by hand, then ComputeAxisScales, and only then the pixel functions, which
// depend on the limits and scales left in the axis.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct NiceCase {
    const char* name;
    double min, max;
    // With 1 the limit may move to a tick, with 0 it stays as given: the fixed minimum 2.3 is kept
    // and the first tick lies inside the range at 3.
    int minAuto, maxAuto, zeroRule;
    double step, first, lo, hi;
    int count;
};

TEST(NiceAxisScale, TableOfRanges) {
    // Each step here is the largest of 1, 2, 2.5, 4 or 5 x 10^k that is not above a fifth of the
    // span. For -2.5..12.7 that is 15.2 / 5 = 3.04, so 2.5; the top rounds up to 15 and the count
    // is 17.5 / 2.5 + 1 = 8.
    const NiceCase cases[] = {
        {"0..7.3", 0, 7.3, 1, 1, 0, 1, 0, 0, 8, 9},
        {"0..100 ends on the tick at its top", 0, 100, 1, 1, 0, 20, 0, 0, 100, 6},
        {"-2.5..12.7 starts on the tick at its bottom", -2.5, 12.7, 1, 1, 0, 2.5, -2.5, -2.5, 15,
         8},
        {"-17..-3", -17, -3, 1, 1, 0, 2.5, -17.5, -17.5, -2.5, 7},
        {"narrow range far above zero starts at 0", 1000, 1000.5, 1, 1, 0, 200, 0, 0, 1200, 7},
        {"one value 3 spans 0..3", 3, 3, 1, 1, 0, 0.5, 0, 0, 3, 7},
        {"one value 0.7 ends on the tick above it", 0.7, 0.7, 1, 1, 0, 0.1, 0, 0, 0.7, 8},
        {"one value -6.68e6 spans it..0", -6.68e6, -6.68e6, 1, 1, 0, 1e6, -7e6, -7e6, 0, 8},
        {"two zeros widen to 0..1", 0, 0, 1, 1, 0, 0.2, 0, 0, 1, 6},
        {"fixed minimum 2.3", 2.3, 7.3, 0, 1, 0, 1, 3, 2.3, 8, 6},
        {"zero rule 1 symmetric", -2, 7.3, 1, 1, 1, 1, -8, -8, 8, 17},
        {"zero rule 2 lifts a negative bound", -2, 7.3, 1, 1, 2, 1, 0, 0, 8, 9},
        {"zero rule 3 lowers a positive bound", 2, 7.3, 1, 1, 3, 1, 0, 0, 8, 9},
        {"zero rule 4 moves the nearer bound", -2, 7.3, 1, 1, 4, 1, 0, 0, 8, 9},
        {"swapped limits", 7.3, 0, 1, 1, 0, 1, 0, 0, 8, 9},
        {"limits that are not finite use 0..1", kNaN, 5, 1, 1, 0, 0.2, 0, 0, 1, 6},
        {"infinite limit uses 0..1", 0, kInf, 1, 1, 0, 0.2, 0, 0, 1, 6},
    };
    for (const NiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        double max = c.max;
        double min = c.min;
        int count = 0;
        double step = 0.0;
        double first = 0.0;
        // The maximum comes before the minimum, and both are rewritten in place, so the case's
        // limits are copied first. Both are doubles, so the compiler does not catch a swap.
        NiceAxisScale(max, min, count, step, first, c.minAuto, c.maxAuto, c.zeroRule);
        EXPECT_NEAR(step, c.step, 1e-12);
        EXPECT_NEAR(first, c.first, 1e-9);
        EXPECT_NEAR(min, c.lo, 1e-9);
        EXPECT_NEAR(max, c.hi, 1e-9);
        EXPECT_EQ(count, c.count);
    }
}

TEST(NiceAxisScale, StepIsANiceMultipleAndTheRangeCoversTheData) {
    // Over many magnitudes: step = f x 10^k with f in {1, 2, 2.5, 4, 5}, between a tenth and
    // half the span, and the rounded range holds the data.
    for (double lo : {-3.7e5, -12.0, 0.0, 0.013, 44.0}) {
        // The pairs include -3.7e5 + 1e-3, a span tiny beside its distance from zero, and -12 +
        // 130, which crosses zero.
        for (double span : {1e-3, 0.7, 9.0, 130.0, 2.2e6}) {
            SCOPED_TRACE(testing::Message() << lo << " + " << span);
            double min = lo;
            double max = lo + span;
            int count = 0;
            double step = 0.0;
            double first = 0.0;
            NiceAxisScale(max, min, count, step, first, 1, 1, 0);
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
            bool nice = false;
            // 10 is in the list for rounding: if the logarithm of a power of ten comes out just
            // below a whole number, floor gives one exponent less and the mantissa is 10 instead
            // of 1.
            for (double f : {1.0, 2.0, 2.5, 4.0, 5.0, 10.0}) {
                nice = nice || std::abs(mantissa - f) < 1e-9;
            }
            EXPECT_TRUE(nice) << step;
            // The slack covers rounding error only and scales with the value; for a lower limit of
            // 0 it vanishes, so the minimum may not exceed 0 at all.
            EXPECT_LE(min, lo + 1e-12 * std::abs(lo));
            EXPECT_GE(max, lo + span - 1e-12 * std::abs(lo + span));
            EXPECT_NEAR(count, (max - min) / step + 1.0, 1e-6);
        }
    }
}

// The axis grows by step x missing ticks at one end. Under rule 0 the end nearer zero moves if it
// can do so without crossing zero: 10 - 10 = 0 is allowed, but 5 - 10 = -5 is not, so there the
// top goes from 25 to 35.
TEST(ExtendAxisToCount, WhichEndMoves) {
    struct Case {
        const char* name;
        double min, max;
        int rule;
        double lo, hi;
    };
    // Step 5, from 5 to 7 ticks: d = 10.
    const Case cases[] = {
        {"positive, the lower end would not cross zero", 10, 30, 0, 0, 30},
        {"positive, the lower end would cross zero", 5, 25, 0, 5, 35},
        {"negative, the upper end would not cross zero", -30, -10, 0, -30, 0},
        {"negative, the upper end would cross zero", -25, -5, 0, -35, -5},
        {"rule 1 keeps both", -10, 10, 1, -10, 10},
        {"rule 2 raises the top", -10, 10, 2, -10, 20},
        {"rule 3 lowers the bottom", -10, 10, 3, -20, 10},
        {"rule 4 the larger end moves up", -5, 15, 4, -5, 25},
        {"rule 4 the larger end moves down", -15, 5, 4, -25, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double max = c.max;
        double min = c.min;
        int count = 5;
        // No case expects 99, so the check on the first tick fails if the function leaves it
        // unwritten.
        double first = 99.0;
        ExtendAxisToCount(max, min, count, first, 5.0, c.rule, 7);
        EXPECT_EQ(min, c.lo);
        EXPECT_EQ(max, c.hi);
        EXPECT_EQ(count, 7);
        EXPECT_EQ(first, c.lo);
    }
}

// The graph is given the address of the source member, so TearDown disposes of it while the source
// still exists. Some loops dispose before their first Make, so DisposeGraph has to accept a null
// graph.
class AxisRangeTest : public ::testing::Test {
protected:
    void TearDown() override { DisposeGraph(&graph); }
    // Overwrites the graph pointer without freeing the old graph, so a test that calls this again
    // must dispose of the first one before. The port is null because nothing is drawn here.
    void Make(int kind, TListSource::Points points) {
        source = TListSource({points});
        graph = NewGraph(nullptr, 0, 0, 400, 300, kind, &source);
        AddGraphCurve(static_cast<int>(points.size()), 1, 1, "c", graph);
    }
    GraphAxis& Axis(int i = 1) { return graph->axes.At(i); }
    TListSource source;
    TGraph* graph = nullptr;
};

TEST_F(AxisRangeTest, AutomaticRangesFromVisibleCurves) {
    Make(0, {{0, -2.5}, {7.3, 12.7}});
    ComputeAxisRanges(graph);
    EXPECT_EQ(Axis().xMin, 0.0);
    EXPECT_EQ(Axis().xMax, 8.0);
    EXPECT_EQ(Axis().xTickCount, 9);
    EXPECT_EQ(Axis().yMin, -2.5);
    EXPECT_EQ(Axis().yMax, 15.0);
    EXPECT_EQ(Axis().xUsed + Axis().yUsed, 2);
    // A hidden curve takes no part; the used flags stay and the ticks keep their values.
    SetGraphCurveVisible(0, 1, graph);
    ComputeAxisRanges(graph);
    EXPECT_EQ(Axis().xMin, 0.0);
    // With no visible curve the limits fall back to 0..1 while the 9 ticks of the earlier pass
    // remain, so count and limits agree only on an axis in use.
    EXPECT_EQ(Axis().xMax, 1.0);
    EXPECT_EQ(Axis().xTickCount, 9);
    EXPECT_EQ(Axis().xUsed, 1);
}

TEST_F(AxisRangeTest, SymmetricRange) {
    Make(0, {{-2, 0}, {7.3, 1}});
    // -7.3..7.3 before rounding: step 2.5 (raw 2.92), bounds a step beyond the data.
    SetGraphXSymmetric(1, 1, graph);
    ComputeAxisRanges(graph);
    // Here the range is mirrored before the step is chosen: 14.6 / 5 = 2.92 gives 2.5, and three
    // steps reach 7.5. The table's row for zero rule 1 takes its step from -2..7.3 instead, 9.3 /
    // 5 = 1.86, hence step 1 and bounds of 8.
    EXPECT_EQ(Axis().xMin, -7.5);
    EXPECT_EQ(Axis().xMax, 7.5);
    EXPECT_EQ(Axis().xTickCount, 7);
}

TEST_F(AxisRangeTest, FixedSteps) {
    // The polar preset: fixed step 30 on the fixed range 0..180.
    Make(kGraphPolar, {{0, 1}, {90, 2}});
    ComputeAxisRanges(graph);
    EXPECT_EQ(Axis().xTickCount, 8);
    EXPECT_EQ(Axis().xFirstTick, 0.0);
    EXPECT_EQ(Axis().xMax, 180.0);
    // Automatic limits round to the fixed step.
    DisposeGraph(&graph);
    Make(0, {{0, -7}, {180, 44}});
    SetGraphXTicks(1, 0, 30, 30, graph);
    SetGraphYTicks(1, 0, 10, 5, graph);
    ComputeAxisRanges(graph);
    // With a fixed step the top goes one step past data that ends on a tick: 180 becomes 210,
    // giving 210 / 30 + 1 = 8 ticks. NiceAxisScale, choosing its own step, leaves 100 at 100.
    EXPECT_EQ(Axis().xMax, 210.0);
    EXPECT_EQ(Axis().xTickCount, 8);
    EXPECT_EQ(Axis().yMin, -10.0);
    EXPECT_EQ(Axis().yFirstTick, -10.0);
    EXPECT_EQ(Axis().yTickCount, 7);
    EXPECT_EQ(Axis().yMax, 50.0);
}

TEST_F(AxisRangeTest, UnusableFixedStepsCountAsAutomatic) {
    // The last value is positive and finite, yet on 0..1e6 it would ask for 1e18 ticks, so a test
    // of the sign alone is not enough.
    const double steps[] = {0.0, -1.0, kNaN, kInf, 1e-12};
    for (double step : steps) {
        SCOPED_TRACE(step);
        DisposeGraph(&graph);
        Make(0, {{0, 0}, {1e6, 1}});
        SetGraphXTicks(1, 0, step, 0, graph);
        const auto start = std::chrono::steady_clock::now();
        ComputeAxisRanges(graph);
        // The time limit catches a loop that counts ticks one by one with a tiny or zero step.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_LE(Axis().xTickCount, kMaxAxisTicks);
        EXPECT_GT(Axis().xTickStep, 0.0);
        EXPECT_EQ(Axis().xMin, 0.0);
        EXPECT_GE(Axis().xMax, 1e6);
    }
}

TEST_F(AxisRangeTest, FixedEqualLimits) {
    Make(0, {{0, 1}, {1, 2}});
    SetGraphYRange(1, 0, -5, -5, graph);
    ComputeAxisRanges(graph);
    EXPECT_EQ(Axis().yMin, -5.0); // widened up to zero, then rounded with fixed limits kept
    EXPECT_EQ(Axis().yMax, 0.0);
    // With a fixed step the range stays, and the scale makes it -5..0.
    SetGraphYRange(1, 0, -5, -5, graph);
    SetGraphYTicks(1, 0, 1, 1, graph);
    ComputeAxisRanges(graph);
    EXPECT_EQ(Axis().yMin, -5.0);
    EXPECT_EQ(Axis().yMax, -5.0);
    graph->plotRect = {50, 10, 350, 260};
    // Equal limits can reach this call, and dividing by their difference would fail. It widens
    // -5..-5 to -5..0 first, so 250 px over 5 units gives 50 px a unit.
    ComputeAxisScales(graph);
    EXPECT_EQ(Axis().yMin, -5.0);
    EXPECT_EQ(Axis().yMax, 0.0);
    EXPECT_DOUBLE_EQ(Axis().yScale, 250.0 / 5.0);
}

TEST_F(AxisRangeTest, AlignmentExtendsTheAxisWithFewerTicks) {
    struct Case {
        const char* name;
        double lo, hi, newLo, newHi;
    };
    const Case cases[] = {{"10..30 gains downwards", 10, 30, 0, 30},
                          {"5..25 gains upwards", 5, 25, 5, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisposeGraph(&graph);
        Make(0, {{0, 0}, {1, 1}});
        AddGraphAxis(graph);
        // The fields are filled by hand as a finished range pass would leave them: 20 / 5 + 1 = 5
        // ticks.
        GraphAxis& first = Axis(1);
        first.yMin = c.lo;
        first.yMax = c.hi;
        first.yTickStep = 5;
        first.yFirstTick = c.lo;
        first.yTickCount = 5;
        // The second axis needs a visible curve to count as drawn; otherwise its 7 ticks would not
        // affect the first axis.
        AddGraphCurve(2, 1, 2, "d", graph);
        Axis(2).yTickCount = 7;
        SetGraphTickAlignment(0, 1, graph);
        AlignAxisTickCounts(graph);
        EXPECT_EQ(Axis(1).yMin, c.newLo);
        EXPECT_EQ(Axis(1).yMax, c.newHi);
        EXPECT_EQ(Axis(1).yTickCount, 7);
        EXPECT_EQ(Axis(1).yFirstTick, c.newLo);
    }
}

// An axis not drawn now (its curves hidden, or itself hidden) keeps the tick count another
// graph left it, which stretches no drawn axis.
TEST_F(AxisRangeTest, AlignmentLeavesOutAxesNotDrawn) {
    for (const bool hideTheCurve : {true, false}) {
        SCOPED_TRACE(hideTheCurve ? "curve hidden" : "axis hidden");
        DisposeGraph(&graph);
        Make(0, {{0, 0}, {1, 1}});
        AddGraphAxis(graph);
        AddGraphCurve(2, 1, 2, "d", graph);
        if (hideTheCurve) {
            SetGraphCurveVisible(0, 2, graph);
        } else {
            SetGraphYAxisShown(0, 2, graph);
        }
        GraphAxis& first = Axis(1);
        first.yMin = 10;
        first.yMax = 30;
        first.yTickStep = 5;
        first.yFirstTick = 10;
        first.yTickCount = 5;
        // If this axis were counted, its 7 ticks would stretch the first one to 0..30, as in the
        // test above.
        Axis(2).yTickCount = 7;
        SetGraphTickAlignment(0, 1, graph);
        AlignAxisTickCounts(graph);
        EXPECT_EQ(Axis(1).yMin, 10.0);
        EXPECT_EQ(Axis(1).yMax, 30.0);
        EXPECT_EQ(Axis(1).yTickCount, 5);
    }
}

TEST_F(AxisRangeTest, ValueToPixel) {
    Make(0, {{0, -4}, {10, 6}});
    SetGraphXRange(1, 0, 0, 10, graph);
    SetGraphYRange(1, 0, -4, 6, graph);
    SetGraphXTicks(1, 0, 1, 1, graph);
    SetGraphYTicks(1, 0, 1, 1, graph);
    ComputeAxisRanges(graph);
    graph->plotRect = {40, 10, 340, 210};
    ComputeAxisScales(graph);
    EXPECT_EQ(XToPixel(0, 1, graph), 40);
    EXPECT_EQ(XToPixel(10, 1, graph), 340);
    // 300 px over 10 units is 30 px a unit, so 2.5 lies at 40 + 75 = 115.
    EXPECT_EQ(XToPixel(2.5, 1, graph), 115);
    EXPECT_EQ(YToPixel(-4, 1, graph), 210);
    EXPECT_EQ(YToPixel(6, 1, graph), 10);
    // Pixel rows grow downwards, so values are measured up from the bottom: 210 - 4 x 20 = 130.
    EXPECT_EQ(YToPixel(0, 1, graph), 130);
    // One positive value v spans 0..v; one negative value v..0.
    SetGraphXRange(1, 0, 4, 4, graph);
    SetGraphYRange(1, 0, -2, -2, graph);
    ComputeAxisRanges(graph);
    ComputeAxisScales(graph);
    EXPECT_EQ(Axis().xMin, 0.0);
    EXPECT_DOUBLE_EQ(Axis().xScale, 300.0 / 4.0);
    EXPECT_EQ(Axis().yMax, 0.0);
    EXPECT_DOUBLE_EQ(Axis().yScale, 200.0 / 2.0);
}

TEST_F(AxisRangeTest, PolarPointsLieOnTheHalfDisc) {
    Make(kGraphPolar, {{0, 0}, {180, 10}});
    SetGraphYRange(1, 0, 0, 10, graph);
    SetGraphYTicks(1, 0, 2, 2, graph);
    ComputeAxisRanges(graph);
    graph->plotRect = {20, 10, 120, 210}; // twice as high as wide: radius 100 px
    ComputeAxisScales(graph);
    EXPECT_DOUBLE_EQ(Axis().yScale, 10.0);
    struct Case {
        double angle;
        int x, y;
    };
    // The centre is the middle of the left edge, (20, 110), and angles run clockwise from straight
    // up. For 30 degrees x = 20 + 100 sin 30 = 70 and y = 110 - 100 cos 30 = 23.4, rounded to 23.
    const Case cases[] = {{0, 20, 10}, {90, 120, 110}, {180, 20, 210}, {30, 70, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        int x = 0;
        int y = 0;
        PolarToPixel(c.angle, 10.0, graph, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

} // namespace
