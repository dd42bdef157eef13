// Interpolation along a curve: inside, beyond the ends, decreasing and degenerate data, and
// points that are not finite.
#include "graphs/graph_data_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphs/graph.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

// Checks how a data source finds y at a given x, or x at a given y, on a curve known only by its
// points. Each test puts a curve on a graph, because Interpolate is told the curve number and the
// graph and the point count is given to the graph. The list source also counts the points asked of
// it, which lets the tests bound the cost of a search.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
    const char* name;
    TListSource::Points points;
    int mode; // 0: x at y, 1: y at x
    double value;
    double expected;
};

double Interpolated(TListSource& source, int mode, double value, int pointCount) {
    TGraph* graph = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    AddGraphCurve(pointCount, 1, 1, "c", graph);
    // No case expects -99, so a call that leaves the result unwritten shows up as a failure.
    double result = -99.0;
    // The arguments are the mode, the known coordinate, the result, the curve number and the
    // graph.
    source.Interpolate(mode, value, &result, 1, graph);
    DisposeGraph(&graph);
    return result;
}

TEST(Interpolation, TableOfCases) {
    const TListSource::Points line = {{0, 0}, {1, 10}, {2, 20}};
    const TListSource::Points falling = {{0, 5}, {1, 3}, {2, 1}};
    // Inside the data the answer is linear: x 1.5 lies halfway between (1, 10) and (2, 20) and
    // gives 15. Outside it, a value below both ends takes the first point and one above both takes
    // the last, even when the data fall: y 0 on the falling curve gives x 0, and y 6 gives x 2.
    // Points that are not finite are skipped, so with (1, NaN) left out, x 1.5 is read between (0,
    // 0) and (2, 20).
    const Case cases[] = {
        {"inside the line", line, 1, 1.5, 15.0},
        {"below both ends", line, 1, -1.0, 0.0},
        {"above both ends", line, 1, 5.0, 20.0},
        {"first point", line, 1, 0.0, 0.0},
        {"last point", line, 1, 2.0, 20.0},
        {"x at y inside the line", line, 0, 15.0, 1.5},
        {"decreasing x at y", falling, 0, 4.0, 0.5},
        {"decreasing below both ends gives the first", falling, 0, 0.0, 0.0},
        {"decreasing above both ends gives the last", falling, 0, 6.0, 2.0},
        {"decreasing y at x", falling, 1, 1.5, 2.0},
        {"equal x gives the first point's y", {{1, 4}, {1, 9}}, 1, 1.0, 4.0},
        {"one point", {{3, 7}}, 1, 100.0, 7.0},
        {"one point, x at y", {{3, 7}}, 0, -100.0, 3.0},
        {"NaN point passed over", {{0, 0}, {1, kNaN}, {2, 20}, {3, 30}}, 1, 1.5, 15.0},
        {"infinite last point passed over", {{0, 0}, {1, 10}, {kInf, 2}}, 1, 5.0, 10.0},
        {"infinite first point passed over", {{-kInf, 0}, {1, 10}, {2, 20}}, 1, 1.5, 15.0},
        {"no finite point gives 0", {{kNaN, 1}, {kInf, 2}}, 1, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TListSource source({c.points});
        const double result =
            Interpolated(source, c.mode, c.value, static_cast<int>(c.points.size()));
        EXPECT_NEAR(result, c.expected, 1e-12);
    }
}

TEST(Interpolation, NonMonotonicResultLiesOnTheCurve) {
    // Whatever crossing the bisection finds, the curve passes through the answer.
    TListSource source({{{0, 0}, {1, 10}, {2, 0}, {3, 10}}});
    // The curve reaches y 4 at x 0.4, 1.6 and 2.4. The test accepts each of them by feeding x back
    // and expecting y 4.
    const double x = Interpolated(source, 0, 4.0, 4);
    double y = 0.0;
    TGraph* graph = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    AddGraphCurve(4, 1, 1, "c", graph);
    source.Interpolate(1, x, &y, 1, graph);
    DisposeGraph(&graph);
    EXPECT_NEAR(y, 4.0, 1e-12);
}

TEST(Interpolation, BaseSourceGivesZero) {
    TPlainGraphDataSource source;
    TGraph* graph = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    // The graph is told of ten points, yet the base source still answers 0; the starting -1 proves
    // that it wrote the result.
    AddGraphCurve(10, 1, 1, "c", graph);
    for (int mode : {0, 1}) {
        double result = -1.0;
        source.Interpolate(mode, 3.5, &result, 1, graph);
        EXPECT_EQ(result, 0.0);
    }
    DisposeGraph(&graph);
}

TEST(Interpolation, CurveWithoutPointsAsksForNone) {
    TListSource source({{{1, 1}}});
    TGraph* graph = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    // The source does hold a point, but the curve is declared with none, and that count decides.
    AddGraphCurve(0, 1, 1, "c", graph);
    // Reset after the graph is set up, so only the requests of Interpolate are counted.
    source.requests = 0;
    double result = -1.0;
    source.Interpolate(1, 0.5, &result, 1, graph);
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(source.requests, 0);
    DisposeGraph(&graph);
}

TEST(Interpolation, RequestsGrowWithTheLogarithmOfThePointCount) {
    TListSource::Points points;
    // The shift binds tighter than the comparison, so this runs to 65536 points.
    for (int k = 0; k < 1 << 16; ++k) {
        points.emplace_back(k, 2.0 * k);
    }
    TListSource source({points});
    TGraph* graph = NewGraph(nullptr, 0, 0, 400, 300, 0, &source);
    AddGraphCurve(1 << 16, 1, 1, "c", graph);
    source.requests = 0;
    double result = 0.0;
    source.Interpolate(1, 12345.25, &result, 1, graph);
    EXPECT_NEAR(result, 24690.5, 1e-9);
    // Halving 65536 points takes 16 steps, and 4 more requests are allowed for the ends and the
    // final pair; a scan from the start would need thousands.
    EXPECT_LE(source.requests, 16 + 4);
    DisposeGraph(&graph);
}

TEST(ValueBetween, ClosedIntervalInEitherOrder) {
    EXPECT_TRUE(ValueBetween(1.0, 0.0, 2.0));
    EXPECT_TRUE(ValueBetween(1.0, 2.0, 0.0));
    // A value equal to a bound counts as between, also when the larger bound comes first.
    EXPECT_TRUE(ValueBetween(2.0, 2.0, 0.0));
    EXPECT_FALSE(ValueBetween(2.5, 2.0, 0.0));
}

} // namespace
