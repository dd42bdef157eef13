// The chart records: defaults, the polar preset, curves and axis systems added and deleted,
// curve bounds, range and tick setters, colours and the invalidation that setters request.
#include "graphs/graph.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "graphs/graph_port.h"
#include "tests/graphs/synthetic_sources.h"

namespace {

// Tests the chart records without drawing: graphs are created with no port, and a counting object
// installed through SetGraphPortAccess receives the redraw requests. Make builds the graph and
// sets the count to zero, after which a test calls setters and compares the records and the number
// of requests. Curves, axis systems and labels are numbered from 1, and index 0 means the
// background in the colour functions. The source holds one point list per curve, from which the
// curve bounds are worked out.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Records requests in place of a window: how many came, and the area and erase flag of the last
// one. That lets a test tell a setter that redraws from one that only stores.
class TCountingPort final : public TGraphPortAccess {
public:
    void InvalidateArea(TGraphicsPort*, const IntRect& area, bool erase) override {
        ++invalidations;
        last = area;
        lastErase = erase;
    }
    int invalidations = 0;
    IntRect last{};
    bool lastErase = false;
};

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override { SetGraphPortAccess(&port); }
    // The graph is disposed while the counting port is still installed. The global access is then
    // cleared, because it points to a member of this fixture.
    void TearDown() override {
        DisposeGraph(&graph);
        SetGraphPortAccess(nullptr);
    }
    TGraph* Make(int kind = 0) {
        graph = NewGraph(nullptr, 10, 20, 410, 320, kind, &source);
        // Requests made during creation are not part of any test, so counting starts after it.
        port.invalidations = 0;
        return graph;
    }
    TCountingPort port;
    // List k belongs to curve k. The fifth is empty, and the sixth mixes points that are not
    // finite with two usable ones.
    TListSource source{{{{0, 0}, {1, 10}, {2, 20}},
                        {{5, -1}, {3, 4}, {4, 2}},
                        {{-2, 5}},
                        {{3, 0}},
                        {},
                        {{1, kNaN}, {kInf, 2}, {2, 3}, {4, -1}}}};
    TGraph* graph = nullptr;
};

TEST_F(GraphTest, NewGraphDefaults) {
    Make();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(GraphAxisCount(graph), 1);
    EXPECT_EQ(GraphCurveCount(graph), 0);
    EXPECT_EQ(graph->readoutShown, 1);
    EXPECT_EQ(graph->readoutCurve, 1);
    EXPECT_EQ(graph->crossPattern, 12);
    EXPECT_EQ(graph->background.red, 0xDFFF);
    EXPECT_EQ(graph->background.blue, 0xDFFF);
    EXPECT_EQ(graph->font.pointSize, 8);
    EXPECT_EQ(graph->lineHeight, graph->fontMetrics.ascent + graph->fontMetrics.descent + 1);
    EXPECT_EQ(graph->frameRect.left, 10);
    EXPECT_EQ(graph->frameRect.bottom, 320);
    const GraphAxis& axis = graph->axes.At(1);
    // The flags are 0 or 1, so a sum of 4 shows that all four are set.
    EXPECT_EQ(axis.xMinAuto + axis.xMaxAuto + axis.xTickAuto + axis.xNoMinorTicks, 4);
    EXPECT_EQ(axis.yMinAuto + axis.yMaxAuto + axis.yTickAuto + axis.yNoMinorTicks, 4);
    EXPECT_EQ(axis.xAxisShown + axis.yAxisShown, 2);
}

// The angle axis is fixed at 0 to 180 degrees in steps of 30, so all its automatic flags are off.
// The radius axis keeps its automatic range and ticks.
TEST_F(GraphTest, PolarPresetFixesTheAngleAxis) {
    Make(kGraphPolar);
    const GraphAxis& axis = graph->axes.At(1);
    EXPECT_EQ(axis.xMin, 0.0);
    EXPECT_EQ(axis.xMax, 180.0);
    EXPECT_EQ(axis.xTickStep, 30.0);
    EXPECT_EQ(axis.xMinorStep, 30.0);
    EXPECT_EQ(axis.xMinAuto + axis.xMaxAuto + axis.xTickAuto + axis.xNoMinorTicks, 0);
    EXPECT_EQ(axis.yMinAuto + axis.yMaxAuto + axis.yTickAuto, 3);
}

TEST_F(GraphTest, AddedCurveDefaultsAxisClampsAndCutNames) {
    Make();
    AddGraphAxis(graph);
    const std::string longName(80, 'n');
    // Only axis systems 1 and 2 exist. Both 0 and 3 are replaced by 1, so a number that is too
    // high does not become the nearest valid one.
    AddGraphCurve(3, 0, 3, longName, graph);
    AddGraphCurve(3, 2, 2, "b", graph);
    // One request for the added axis system and one for each of the two curves.
    EXPECT_EQ(port.invalidations, 3);
    const GraphCurve& curve = graph->curves.At(1);
    EXPECT_EQ(curve.xAxis, 1);
    EXPECT_EQ(curve.yAxis, 1);
    // Names are cut to 63 characters, and the label starts as a copy of the name already cut.
    EXPECT_EQ(curve.name, std::string(63, 'n'));
    EXPECT_EQ(curve.label, curve.name);
    EXPECT_EQ(curve.type, 1);
    EXPECT_EQ(curve.fillPattern, 1);
    EXPECT_EQ(curve.visible, 1);
    EXPECT_EQ(curve.showLabels, 0);
    EXPECT_EQ(curve.labelAlignH, 1);
    EXPECT_EQ(curve.labelAlignV, -2);
    EXPECT_EQ(curve.colours.back.green, 0xFFFF);
    EXPECT_EQ(curve.colours.fore.green, 0);
    EXPECT_EQ(graph->curves.At(2).xAxis, 2);
    EXPECT_EQ(graph->curves.At(2).yAxis, 2);
}

TEST_F(GraphTest, CurveBoundsFromThePoints) {
    struct Bounds {
        const char* name;
        int curve;
        int count;
        double xMin, xMax, yMin, yMax;
    };
    // For a single point (-2, 5), x runs from -2 to 0 and y from 0 to 5, so neither range is
    // empty. In the last row (1, NaN) is dropped as a whole, which is why x starts at 2 and not at
    // 1.
    const Bounds cases[] = {
        {"rising line", 1, 3, 0, 2, 0, 20},
        {"unordered points", 2, 3, 3, 5, -1, 4},
        {"one point (-2, 5) from min(0, v) to max(0, v)", 3, 1, -2, 0, 0, 5},
        {"one point (3, 0): a zero value gives 0..1", 4, 1, 0, 3, 0, 1},
        {"no point", 5, 0, 0, 1, 0, 1},
        {"points that are not finite are passed over", 6, 4, 2, 4, -1, 3},
    };
    Make();
    for (const Bounds& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds curves until the wanted number exists. The rows are in rising curve order, so each
        // pass adds one.
        while (GraphCurveCount(graph) < c.curve) {
            AddGraphCurve(0, 1, 1, "", graph);
        }
        // The curves were added with no points; setting the count is what makes the bounds be
        // worked out from the source.
        SetGraphCurvePointCount(c.count, c.curve, graph);
        const GraphCurve& curve = graph->curves.At(c.curve);
        EXPECT_EQ(curve.xMin, c.xMin);
        EXPECT_EQ(curve.xMax, c.xMax);
        EXPECT_EQ(curve.yMin, c.yMin);
        EXPECT_EQ(curve.yMax, c.yMax);
    }
}

TEST_F(GraphTest, RangesTicksAndSymmetry) {
    Make();
    // The limits are given in the wrong order and are stored sorted, as -5 and 10. Setting them
    // also switches off both automatic flags.
    SetGraphXRange(1, 0, 10, -5, graph);
    // The reference can be used to the end of the test because no axis system is added or deleted
    // in between.
    GraphAxis& axis = graph->axes.At(1);
    EXPECT_EQ(axis.xMin, -5.0);
    EXPECT_EQ(axis.xMax, 10.0);
    EXPECT_EQ(axis.xMinAuto + axis.xMaxAuto, 0);
    // Equal limits are stored as they are; this setter does not widen an empty range.
    SetGraphYRange(1, 0, 3, 3, graph);
    EXPECT_EQ(axis.yMin, 3.0);
    EXPECT_EQ(axis.yMax, 3.0);
    // A limit that is not finite makes the direction automatic, keeping the stored range.
    SetGraphXRange(1, 0, kNaN, 4, graph);
    EXPECT_EQ(axis.xMinAuto + axis.xMaxAuto, 2);
    EXPECT_EQ(axis.xMin, -5.0);
    // One limit that is not finite is enough, even when the other is usable.
    SetGraphYRange(1, 0, 0, -kInf, graph);
    EXPECT_EQ(axis.yMinAuto + axis.yMaxAuto, 2);

    // The result tells whether the axis system exists: 1 for the first, 0 for the second, which
    // was never added.
    EXPECT_EQ(SetGraphYTicks(1, 0, 2.5, 0.5, graph), 1);
    EXPECT_EQ(axis.yTickAuto + axis.yNoMinorTicks, 0);
    EXPECT_EQ(axis.yTickStep, 2.5);
    EXPECT_EQ(axis.yMinorStep, 0.5);
    EXPECT_EQ(SetGraphYTicks(2, 0, 1, 1, graph), 0);

    // Any value other than 0 switches the rule on, so 5 is stored as 1.
    EXPECT_EQ(SetGraphXSymmetric(1, 5, graph), 1);
    EXPECT_EQ(axis.xZeroRule, 1);
    SetGraphXSymmetric(1, 0, graph);
    EXPECT_EQ(axis.xZeroRule, 0);
    EXPECT_EQ(SetGraphXSymmetric(0, 1, graph), 0);

    const std::string longName(70, 'a');
    SetGraphAxisNames(1, longName, "y", graph);
    SetGraphAxisUnits(1, longName, "m", graph);
    // Names and units have different limits, 63 and 31 characters.
    EXPECT_EQ(axis.xName.size(), 63u);
    EXPECT_EQ(axis.xUnits.size(), 31u);
    EXPECT_EQ(axis.yUnits, "m");
}

TEST_F(GraphTest, DeletingAnAxisSystemRenumbersTheCurves) {
    Make();
    AddGraphAxis(graph);
    AddGraphAxis(graph);
    SetGraphAxisNames(3, "third", "", graph);
    AddGraphCurve(0, 2, 3, "a", graph);
    AddGraphCurve(0, 3, 1, "b", graph);
    // References to the deleted system go to 1 and higher ones move down by one. Curve a changes
    // from (2, 3) to (1, 2) and curve b from (3, 1) to (2, 1).
    DeleteGraphAxis(2, graph);
    ASSERT_EQ(GraphAxisCount(graph), 2);
    EXPECT_EQ(graph->axes.At(2).xName, "third");
    EXPECT_EQ(graph->curves.At(1).xAxis, 1);
    EXPECT_EQ(graph->curves.At(1).yAxis, 2);
    EXPECT_EQ(graph->curves.At(2).xAxis, 2);
    EXPECT_EQ(graph->curves.At(2).yAxis, 1);
    // This removes the former third system, so the x axis of curve b falls back to 1. The next
    // call has no effect, since a graph keeps at least one axis system.
    DeleteGraphAxis(2, graph);
    DeleteGraphAxis(1, graph); // the last axis system stays
    EXPECT_EQ(GraphAxisCount(graph), 1);
    EXPECT_EQ(graph->curves.At(2).xAxis, 1);
}

TEST_F(GraphTest, DeletingCurvesAndTheReadoutCurve) {
    Make();
    AddGraphCurve(3, 1, 1, "a", graph);
    AddGraphCurve(3, 1, 1, "b", graph);
    port.invalidations = 0;
    DeleteGraphCurve(5, graph); // invalid, still invalidates
    EXPECT_EQ(port.invalidations, 1);
    // The remaining curve moves down, so b is then number 1. Curve numbers held elsewhere are not
    // stable across a deletion.
    DeleteGraphCurve(1, graph);
    ASSERT_EQ(GraphCurveCount(graph), 1);
    EXPECT_EQ(graph->curves.At(1).name, "b");

    // Only the negative number hides the readout; 0 leaves it shown, and a valid curve number
    // shows it again.
    SetGraphReadoutCurve(0, graph);
    EXPECT_EQ(graph->readoutShown, 1);
    SetGraphReadoutCurve(-1, graph);
    EXPECT_EQ(graph->readoutShown, 0);
    SetGraphReadoutCurve(1, graph);
    EXPECT_EQ(graph->readoutShown, 1);
    EXPECT_EQ(graph->readoutCurve, 1);
}

TEST_F(GraphTest, ColoursOfCurvesAndBackground) {
    Make();
    AddGraphCurve(3, 1, 1, "a", graph);
    port.invalidations = 0;
    const RGBColour16 c{1, 2, 3, 0, 0};
    const RGBColour16 d{4, 5, 6, 0, 0};
    // For the background only the first colour counts: d is ignored, and reading index 0 gives c
    // in both outputs. No redraw is requested, unlike for a curve.
    SetGraphColours(0, c, d, graph);
    EXPECT_EQ(port.invalidations, 0);
    RGBColour16 fore;
    RGBColour16 back;
    GetGraphColours(0, &fore, &back, graph);
    EXPECT_EQ(fore.red, 1);
    EXPECT_EQ(back.red, 1);
    EXPECT_EQ(graph->curves.At(1).colours.fore.red, 0);
    SetGraphColours(1, d, c, graph);
    EXPECT_EQ(port.invalidations, 1);
    GetGraphColours(1, &fore, &back, graph);
    EXPECT_EQ(fore.blue, 6);
    EXPECT_EQ(back.blue, 3);
    // A curve that does not exist fills both outputs with zeros, so the values from the call
    // before do not survive.
    GetGraphColours(2, &fore, &back, graph);
    EXPECT_EQ(fore.red + fore.green + fore.blue + back.red + back.green + back.blue, 0);
}

TEST_F(GraphTest, SettersInvalidateTheFrameAndInvalidIndicesChangeNothing) {
    Make();
    AddGraphCurve(3, 1, 1, "a", graph);
    port.invalidations = 0;
    // One accepted change gives one request, covering the whole frame with erasing.
    SetGraphCurveType(0, 1, graph);
    EXPECT_EQ(port.invalidations, 1);
    EXPECT_EQ(port.last.left, 10);
    EXPECT_EQ(port.last.bottom, 320);
    EXPECT_TRUE(port.lastErase);
    // Curve 2, curve 0 and axis system 2 do not exist. These calls neither store anything nor
    // request a redraw, so the count stays at 1.
    SetGraphCurveType(3, 2, graph);
    SetGraphCurveVisible(0, 0, graph);
    SetGraphXRange(2, 0, 1, 2, graph);
    EXPECT_EQ(SetGraphCurvePattern(3, 2, graph), 0);
    EXPECT_EQ(port.invalidations, 1);
    EXPECT_EQ(graph->curves.At(1).type, 0);
    // These two calls are valid and still add no request, so a caller that wants the change on
    // screen has to redraw.
    SetGraphTickAlignment(1, 1, graph);
    SetGraphXZeroRule(1, 3, graph);
    EXPECT_EQ(port.invalidations, 1);
    EXPECT_EQ(graph->axes.At(1).xZeroRule, 3);

    // Labels are kept in the order they were added and numbered from 1, so the second is "dip".
    AddGraphCurveLabel(1, 1.0, 2.0, "peak", graph);
    AddGraphCurveLabel(1, 3.0, 4.0, "dip", graph);
    ASSERT_EQ(graph->curves.At(1).labels.Count(), 2);
    EXPECT_EQ(graph->curves.At(1).labels.At(2).text, "dip");
    ClearGraphCurveLabels(1, graph);
    EXPECT_EQ(graph->curves.At(1).labels.Count(), 0);
}

// The two stored option words: kept as given, each change redrawing the frame; an axis system
// that does not exist takes none.
TEST_F(GraphTest, GridMatchingAndAxisOptionsAreStored) {
    Make();
    EXPECT_EQ(graph->gridMatchFirst, 0);
    EXPECT_EQ(graph->axes.At(1).option, 0);
    SetGraphGridMatching(1, 0, graph);
    EXPECT_EQ(graph->gridMatchFirst, 1);
    EXPECT_EQ(graph->gridMatchSecond, 0);
    EXPECT_EQ(port.invalidations, 1);
    AddGraphAxis(graph);
    port.invalidations = 0;
    // Only two axis systems exist, so the first call is stored and requests a redraw while the
    // call for system 3 does neither.
    SetGraphAxisOption(2, 5, graph);
    SetGraphAxisOption(3, 7, graph);
    EXPECT_EQ(port.invalidations, 1);
    EXPECT_EQ(graph->axes.At(2).option, 5);
    // optionOn follows the value: 1 for the option 5, and 0 again once the option is set to 0.
    EXPECT_EQ(graph->axes.At(2).optionOn, 1);
    EXPECT_EQ(graph->axes.At(1).option, 0);
    SetGraphAxisOption(2, 0, graph);
    EXPECT_EQ(graph->axes.At(2).optionOn, 0);
    // Both setters accept a null graph and return without effect.
    SetGraphGridMatching(1, 1, nullptr);
    SetGraphAxisOption(1, 1, nullptr);
}

// The functions called here accept a null graph: counts are 0 and changes are ignored, so callers
// need no check of their own.
TEST(GraphWithoutGraph, OperationsDoNothing) {
    TGraph* none = nullptr;
    EXPECT_EQ(GraphCurveCount(none), 0);
    EXPECT_EQ(GraphAxisCount(none), 0);
    SetGraphReadoutShown(0, none);
    DeleteGraphCurve(1, none);
    SetGraphKind(2, none);
    SetGraphXZeroRule(1, 1, none);
    UpdateGraphFontMetrics(none);
    AddGraphCurve(3, 1, 1, "a", none);
    // DisposeGraph takes the address of the pointer. Both a pointer that is already null and a
    // null address are accepted, so disposing twice through the same variable does no harm.
    DisposeGraph(&none);
    DisposeGraph(nullptr);
    EXPECT_EQ(none, nullptr);
}

} // namespace
