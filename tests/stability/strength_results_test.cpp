// The strength results shown: named rows, the thousands switch and unit texts, bold cells over
// the allowable values, and the strength graph's curves and points.
#include "stability/strength_results.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "graphs/graph.h"
#include "graphs/graph_data_source.h"
#include "sections/stage_records.h"
#include "stability/longitudinal_strength.h"
#include "stability/stability_modules.h"
#include "stability/strength_limits.h"

namespace {

// Results of n points at x 0, 10, 20, ... with the names, shear and moment given; buoyancy
// 10 i, segment k's ends 100 k + 1 and 100 k + 2.
void SetResults(const std::vector<std::string>& names, double maxShear) {
    ResetStrengthResults();
    TStrengthResults& r = StrengthResults();
    const int n = static_cast<int>(names.size());
    // These five arrays hold one value per calculation point, and the names below do too.
    for (RealArray* a : {&r.positions, &r.buoyancy, &r.shear, &r.moment, &r.stress}) {
        a->SetCount(n);
    }
    r.names.SetCount(n);
    // Weight and net load hold two values per segment, one for each end. With n points there are n
    // - 1 segments, so 3 points need 4 entries. The names list must therefore not be empty, or the
    // count would be negative.
    r.weight.SetCount(2 * n - 2);
    r.netLoad.SetCount(2 * n - 2);
    for (int i = 1; i <= n; ++i) {
        r.positions.At(i) = 10.0 * (i - 1);
        // At() counts from 1 here and the vector from 0.
        r.names.At(i) = names[static_cast<std::size_t>(i - 1)];
        r.buoyancy.At(i) = 10.0 * i;
    }
    // Segment k runs from point k to point k + 1: entry 2k - 1 is its aft end and entry 2k its
    // forward end. Segment 2 thus fills entries 3 and 4 with 201 and 202, so a value read back
    // tells which entry it came from.
    for (int k = 1; k < n; ++k) {
        r.weight.At(2 * k - 1) = 100.0 * k + 1.0;
        r.weight.At(2 * k) = 100.0 * k + 2.0;
        // Simply the weight with its sign turned, not weight less buoyancy, so the two columns can
        // be told apart in a check.
        r.netLoad.At(2 * k - 1) = -(100.0 * k + 1.0);
        r.netLoad.At(2 * k) = -(100.0 * k + 2.0);
    }
    r.pointCount = static_cast<std::int16_t>(n);
    // Set independently of the shear array, so a test that wants the two to agree must write both.
    r.maxShear = maxShear;
}

// Cells are compared as numbers, which keeps the checks independent of how many decimals the text
// shows.
double Value(const std::string& text) {
    return TextToReal(text);
}

class StrengthResultsTest : public ::testing::Test {
protected:
    // Stored values are in kilograms, so with tonnes chosen here a shown value is the stored one
    // divided by 1000. The zero point at the origin leaves x values unshifted until a test moves
    // it.
    void SetUp() override {
        ResetStabilityModules();
        StageModule().referenceZeroPoint = Point3D{0.0, 0.0, 0.0};
        SetLengthUnit(kLengthMetres);
        SetMassUnit(kMassTonnes);
    }
    // Runs after tests that built no graph too; the pointer is still null then.
    void TearDown() override {
        DisposeGraph(&graph);
        ResetStabilityModules();
        SetMassUnit(kMassKilograms);
    }
    // Each call makes a record of its own carrying a single value. The new record is the last one,
    // so its number is the count read after the add. The flag is set along with the value to mark
    // that value as given.
    static void AddLimit(double x, int value, int flag, double v) {
        AddStrengthLimit();
        StrengthLimitRecord& r = StrengthLimitAt(StrengthLimitCount());
        r.SetValue(strength_value::position, x);
        r.SetValue(value, v);
        r.flags[flag] = 1;
    }
    TGraph* graph = nullptr;
};

TEST_F(StrengthResultsTest, OnlyNamedPointsAreRowsAndTheWeightIsTheNextSegmentsAft) {
    SetResults({"", "", ""}, 1.0);
    EXPECT_EQ(StrengthRowCount(), 0) << "points without names are not rows";
    SetResults({"", "A", "", "B", ""}, 1.0);
    ASSERT_EQ(StrengthRowCount(), 2);
    EXPECT_EQ(NamedStrengthPointIndex(1), 2);
    EXPECT_EQ(NamedStrengthPointIndex(2), 4);
    EXPECT_EQ(NamedStrengthPointIndex(3), 5) << "beyond the named points: the last point";
    // Starts true, so the false expected below shows that the call itself cleared it.
    bool bold = true;
    EXPECT_EQ(StrengthCellText(1, 1, &bold), "A");
    EXPECT_FALSE(bold);
    // Row 2 is point 4, whose x is 10 * 3 = 30.
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(2, 2, &bold)), 30.0);
    // 1 kg/m is 0.001 t/m.
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(1, 3, &bold)), 0.02);
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(1, 4, &bold)), 0.201) << "segment 2's aft value";
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(1, 5, &bold)), -0.201);
    // The columns end at 7, and a number past them gives an empty text.
    EXPECT_EQ(StrengthCellText(1, 8, &bold), "");
    SetResults({"First", "", "Last"}, 1.0);
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(1, 4, &bold)), 0.101) << "weight(1)";
    // No segment starts at the last point, so it takes the forward end of the last segment: entry
    // 2 * 3 - 2 = 4, which holds 202.
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(2, 4, &bold)), 0.202) << "weight(2n - 2)";
}

TEST_F(StrengthResultsTest, LargeShearSwitchesShearAndMomentToThousands) {
    SetResults({"A", "B"}, 150000.0);
    StrengthResults().shear.At(1) = -150000.0;
    StrengthResults().moment.At(1) = 2.0e6;
    bool bold = false;
    EXPECT_TRUE(ShowInThousands());
    // -150000 kg is turned to 150000 kg, which is 150 t or 0.15 thousand tonnes.
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(1, 6, &bold)), 0.15) << "minus the shear";
    // The moment keeps its sign: 2000000 kg m is 2000 t m, shown as 2.
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(1, 7, &bold)), 2.0);
    EXPECT_EQ(StrengthForceUnitText(), "tx10^3");
    EXPECT_EQ(StrengthMomentUnitText(), "tonne.mx10^3");
    // Loads per length stay in plain tonnes per metre even when shear and moment are in thousands.
    EXPECT_EQ(StrengthLoadUnitText(), "t/m");

    SetResults({"A", "B"}, 90000.0);
    StrengthResults().shear.At(1) = -90000.0;
    EXPECT_FALSE(ShowInThousands());
    EXPECT_DOUBLE_EQ(Value(StrengthCellText(1, 6, &bold)), 90.0);
    EXPECT_EQ(StrengthForceUnitText(), "tonne");
    EXPECT_EQ(StrengthMomentUnitText(), "tonne.m");
}

TEST_F(StrengthResultsTest, CellsBeyondTheAllowableMagnitudeAreBold) {
    SetResults({"A", "B"}, 1.0);
    // The shear is set to exceed its limit of 100 in magnitude and the moment to stay within its
    // limit of 60. Point A lies at x 0, where both limits are placed.
    StrengthResults().shear.At(1) = 120.0;
    StrengthResults().moment.At(1) = 50.0;
    bool bold = false;
    StrengthCellText(1, 6, &bold);
    EXPECT_FALSE(bold) << "no allowable shear";
    AddLimit(0.0, strength_value::shear, strength_flag::shear, -100.0);
    AddLimit(0.0, strength_value::moment, strength_flag::moment, 60.0);
    StrengthCellText(1, 6, &bold);
    EXPECT_TRUE(bold) << "120 against -100: magnitudes compared";
    StrengthCellText(1, 7, &bold);
    EXPECT_FALSE(bold);
    StrengthCellText(1, 1, &bold);
    EXPECT_FALSE(bold) << "each cell starts plain";
}

TEST_F(StrengthResultsTest, GraphHasNineCurvesWithTheirCountsAxesAndVisibility) {
    SetResults({"A", "", "", "B"}, 1.0);
    graph = NewGraph(nullptr, 0, 0, 400, 300, 2, nullptr);
    // A curve that exists before the setup, so that the checks can see its colours survive while
    // its name, count and axis are replaced.
    AddGraphCurve(3, 1, 1, "old", graph);
    const RGBColour16 red{0xFFFF, 0, 0, 0, 0};
    SetGraphColours(1, red, red, graph);
    SetupStrengthGraph(graph);
    ASSERT_EQ(GraphCurveCount(graph), kStrengthCurves);
    EXPECT_EQ(GraphAxisCount(graph), 3);
    EXPECT_EQ(graph->kind, 0);
    const int n = 4;
    // Curves 2 and 3 draw the segment ends, 6 of them for 4 points; the others have one value per
    // point.
    const int counts[kStrengthCurves] = {n, 2 * n - 2, 2 * n - 2, n, n, n, n, n, n};
    const int axes[kStrengthCurves] = {1, 1, 1, 2, 3, 2, 3, 2, 3};
    for (int j = 1; j <= kStrengthCurves; ++j) {
        const GraphCurve& c = graph->curves.At(j);
        EXPECT_EQ(c.pointCount, counts[j - 1]) << j;
        EXPECT_EQ(c.yAxis, axes[j - 1]) << j;
        // Curves 6 to 9 show allowable values and stay hidden while no limit exists.
        EXPECT_EQ(c.visible, j <= 5 ? 1 : 0) << j;
    }
    EXPECT_EQ(graph->curves.At(1).colours.fore.red, 0xFFFF) << "the old curve's colours kept";
    EXPECT_EQ(graph->curves.At(1).name, "Buoyancy");
    EXPECT_EQ(graph->curves.At(9).name, "- Allow. Moment");
    EXPECT_EQ(graph->axes.At(3).yName, "Bending Moment");
    EXPECT_EQ(graph->axes.At(2).yUnits, "tonne");
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(graph->axes.At(a).option, 1) << a;
    }

    // Setting up the same graph again picks up the new limit: the shear pair, 6 and 8, appears,
    // while the moment curve 7 stays hidden.
    AddLimit(0.0, strength_value::shear, strength_flag::shear, 50000.0);
    SetupStrengthGraph(graph);
    EXPECT_EQ(graph->curves.At(6).visible, 1);
    EXPECT_EQ(graph->curves.At(8).visible, 1);
    EXPECT_EQ(graph->curves.At(7).visible, 0);
}

TEST_F(StrengthResultsTest, GraphPointsSitAtTheirCalculationPoints) {
    SetResults({"A", "", "B"}, 1.0);
    // The graph subtracts this x, so the points at 0, 10 and 20 are drawn at -5, 5 and 15.
    StageModule().referenceZeroPoint = Point3D{5.0, 0.0, 0.0};
    StrengthResults().shear.At(2) = 3000.0;
    // Point 2 at x 10 lies halfway between these limits, giving 2000 kg m, or 2 t m.
    AddLimit(0.0, strength_value::moment, strength_flag::moment, 1000.0);
    AddLimit(20.0, strength_value::moment, strength_flag::moment, 3000.0);
    double x = 0.0, y = 0.0;
    for (int k = 1; k <= 2; ++k) {
        StrengthGraphPoint(2, 2 * k - 1, &x, &y);
        EXPECT_DOUBLE_EQ(x, 10.0 * (k - 1) - 5.0) << "aft end at x(k)";
        EXPECT_DOUBLE_EQ(y, (100.0 * k + 1.0) / 1000.0);
        StrengthGraphPoint(2, 2 * k, &x, &y);
        EXPECT_DOUBLE_EQ(x, 10.0 * k - 5.0) << "forward end at x(k + 1)";
    }
    // Buoyancy is drawn with its sign turned, opposite to the weight: 30 kg/m at point 3 becomes
    // -0.03 t/m.
    StrengthGraphPoint(1, 3, &x, &y);
    EXPECT_DOUBLE_EQ(y, -0.03);
    // The shear is negated as in the table's cells.
    StrengthGraphPoint(4, 2, &x, &y);
    EXPECT_DOUBLE_EQ(y, -3.0);
    StrengthGraphPoint(7, 2, &x, &y);
    EXPECT_DOUBLE_EQ(y, 2.0) << "the allowable moment interpolated at x(2)";
    // Curve 9 mirrors curve 7 below the axis.
    StrengthGraphPoint(9, 2, &x, &y);
    EXPECT_DOUBLE_EQ(y, -2.0);
    // A preset value shows that a curve number past the nine leaves y untouched.
    y = 42.0;
    StrengthGraphPoint(10, 1, &x, &y);
    EXPECT_EQ(y, 42.0);
}

} // namespace
