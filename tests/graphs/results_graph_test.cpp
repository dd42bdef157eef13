// The results graph on the fake results reader: its axis systems and curves, the points'
// horizontal quantities and units, the horizontal ranges, the axis texts of each kind, and
// the point counts that follow the analysis.
#include "graphs/results_graph.h"

#include "design/design_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_settings.h"
#include "results/result_cells.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/results/fake_results_reader.h"

namespace {

using std::numbers::pi;

constexpr double kFoot = 0.3048;
constexpr int kCurves = 51;

class ResultsGraphTest : public ::testing::Test {
protected:
    DisplayUnitsScope units;
    fake::FakeResultsReader reader;
    TGraph* graph = nullptr;

    void SetUp() override {
        reader.MarkAllCalculated();
        SetResultsReader(&reader);
        graph = NewGraph(nullptr, 0, 0, 600, 400, kGraphCartesian, &ResultsGraphSource());
        SetResultsGraph(graph);
        CreateResultAxisSystems();
        CreateResultCurves();
    }
    void TearDown() override {
        DisposeGraph(&graph);
        SetResultsGraph(nullptr);
        ResultCurves().SetSize(0);
        SetGraphHorizontalQuantity(kHorizontalEncounterFrequency);
        SetFrameOfReference(0.0, 0.0, 0.0, 0.0, 0.0);
        SetResultsReader(nullptr);
    }
    double X(int curve, int point) {
        double x = -1.0;
        double y = -1.0;
        ResultsGraphSource().GetCurvePoint(curve, point, &x, &y);
        return x;
    }
    double Y(int curve, int point) {
        double x = -1.0;
        double y = -1.0;
        ResultsGraphSource().GetCurvePoint(curve, point, &x, &y);
        return y;
    }
    const GraphAxis& Axis(int i) { return graph->axes.At(i); }
    const GraphCurve& Curve(int i) { return graph->curves.At(i); }
};

TEST_F(ResultsGraphTest, CurvesAndEntriesAreMadeTogether) {
    ASSERT_EQ(GraphAxisCount(graph), 21);
    ASSERT_EQ(GraphCurveCount(graph), kCurves);
    ASSERT_EQ(ResultCurves().Count(), kCurves);
    EXPECT_EQ(Axis(1).xName, "x-axis");
    EXPECT_EQ(graph->alignXTicks, 0);
    EXPECT_EQ(graph->alignYTicks, 0); // each vertical axis ends just above its own data
    for (int i = 1; i <= kCurves; ++i) {
        SCOPED_TRACE(i);
        const ResultCurveEntry& entry = ResultCurves().At(i);
        EXPECT_EQ(Curve(i).name, entry.name);
        EXPECT_EQ(Curve(i).yAxis, entry.verticalAxis);
        EXPECT_EQ(Curve(i).xAxis, 1);
        EXPECT_EQ(Curve(i).pointCount, 21);
        EXPECT_EQ(Curve(i).type, 1);
        std::string title;
        std::string headerUnits;
        EXPECT_EQ(BuildResultHeaders(entry.kind, entry.column, &title, &headerUnits), 1);
        EXPECT_EQ(title, entry.name);
    }
    struct Case {
        int curve, kind, column, axis, shown;
    };
    for (const Case& c :
         {Case{1, 2, 4, 1, 1}, Case{2, 2, 5, 2, 0}, Case{7, 2, 10, 3, 1}, Case{9, 3, 4, 4, 0},
          Case{20, 4, 8, 9, 0}, Case{21, 5, 2, 10, 0}, Case{33, 5, 14, 4, 1},
          Case{35, 5, 16, 21, 1}, Case{36, 5, 17, 2, 1}, Case{43, 6, 10, 2, 1},
          Case{44, 7, 2, 19, 1}, Case{50, 7, 8, 19, 0}, Case{51, 7, 9, 19, 1}}) {
        SCOPED_TRACE(c.curve);
        const ResultCurveEntry& entry = ResultCurves().At(c.curve);
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.column, c.column);
        EXPECT_EQ(entry.verticalAxis, c.axis);
        EXPECT_EQ(entry.shown, c.shown);
    }
}

// One vertical axis per unit: the heave RAO (m/m) on 1, the roll and pitch RAOs (deg/m) on 20,
// the added resistance on 3.
TEST_F(ResultsGraphTest, RaoGraphTicksFourCurvesOnOneAxisPerUnit) {
    std::set<int> axes;
    int ticked = 0;
    for (int i = 1; i <= kCurves; ++i) {
        const ResultCurveEntry& entry = ResultCurves().At(i);
        if (entry.kind == kRaoSheet && entry.shown) {
            ++ticked;
            axes.insert(entry.verticalAxis);
        }
    }
    EXPECT_EQ(ticked, 4);
    EXPECT_EQ(axes, (std::set<int>{1, 3, 20}));
    UpdateResultGraphAxes(kRaoSheet, 1);
    EXPECT_EQ(Axis(1).yUnits, "m/m");
    EXPECT_EQ(Axis(20).yUnits, AngleUnitName(GetAngleUnit()) + "/m");
}

TEST_F(ResultsGraphTest, VerticalValuesAreTheCellsDisplayValues) {
    reader.values["rao3"] = 0.8;
    reader.perWave[{"rao5", 1}] = 0.6;
    reader.perWave[{"length", 1}] = 2.0 * pi; // wave number 1/m: the pitch per metre is 0.6 rad
    EXPECT_DOUBLE_EQ(Y(1, 1), 0.8);
    EXPECT_DOUBLE_EQ(Y(5, 2), AngleToUnit(0.6, GetAngleUnit())); // row 2 is wave 1
    reader.state.raosCalculated = 0;
    EXPECT_EQ(Y(1, 1), 0.0); // not calculated yet
}

TEST_F(ResultsGraphTest, HorizontalQuantitiesOfAWave) {
    const double encounter = 1.2;
    const double wave = 0.8;
    const double length = 2.0 * pi * 9.80665 / (wave * wave);
    const double ship = 120.0;
    reader.values["encounter"] = encounter;
    reader.values["wave"] = wave;
    reader.values["length"] = length;
    SetFrameOfReference(5.0, 0.0, 0.0, 5.0 + ship, 0.0);
    struct Case {
        const char* name;
        int quantity;
        int lengthUnit;
        int freqUnit;
        double x;
    };
    const Case cases[] = {
        {"encounter rad/s", 0, 0, 0, encounter},
        {"encounter Hz", 0, 0, 1, encounter / (2.0 * pi)},
        {"wave Hz", 1, 0, 1, wave / (2.0 * pi)},
        {"length m", 2, 0, 0, length},
        {"length ft", 2, 3, 0, length / kFoot},
        {"1/length ft", 3, 3, 0, kFoot / length},
        {"length / ship", 4, 3, 0, length / ship},
        {"ship / length", 5, 0, 0, ship / length},
        {"period", 6, 0, 1, 2.0 * pi / wave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLengthUnit(c.lengthUnit);
        SetFreqUnit(c.freqUnit);
        SetGraphHorizontalQuantity(c.quantity);
        for (int curve : {1, 21, 37}) { // kinds 2, 5 and 6 share the quantity
            EXPECT_NEAR(X(curve, 3), c.x, 1e-9 * c.x);
        }
    }
}

TEST_F(ResultsGraphTest, SpectraStayInRadiansPerSecondWhenHertzIsShown) {
    reader.values["encounter"] = 1.2;
    reader.values["wave"] = 0.8;
    SetFreqUnit(kFreqHertz);
    EXPECT_NEAR(X(1, 1), 1.2 / (2.0 * pi), 1e-9);
    EXPECT_DOUBLE_EQ(X(8, 1), 1.2);  // kind 3, at encounter frequency
    EXPECT_DOUBLE_EQ(X(9, 1), 0.8);  // kind 3, at wave frequency
    EXPECT_DOUBLE_EQ(X(14, 1), 1.2); // kind 4
    UpdateResultGraphAxes(kRaoSheet, 1);
    EXPECT_EQ(Axis(1).xName, "Encounter Frequency");
    EXPECT_EQ(Axis(1).xUnits, "Hz");
    ShowResultGraphKind(kCgSpectraSheet);            // the wave-frequency density starts hidden
    EXPECT_EQ(Axis(1).xName, "Encounter Frequency"); // one abscissa, named once
    EXPECT_EQ(Axis(1).xUnits, "rad/s");
    SetGraphCurveVisible(1, 9, graph); // beside it: the abscissae are frequencies of two kinds
    UpdateResultGraphAxes(kCgSpectraSheet, 1);
    EXPECT_EQ(Axis(1).xName, "Frequency");
    EXPECT_EQ(Axis(1).xUnits, "rad/s");
    UpdateResultGraphAxes(kRemoteSpectraSheet, 1);
    EXPECT_EQ(Axis(1).xUnits, "rad/s");
}

TEST_F(ResultsGraphTest, MsiPointsPileUpAtTheCriteriasEnds) {
    reader.perWave[{"encounter", 0}] = 0.3;
    reader.perWave[{"encounter", 1}] = 5.0;
    const double low = 2.0 * pi * 0.1;
    EXPECT_NEAR(X(44, 1), low, 1e-9); // ISO limit after 30 minutes
    EXPECT_NEAR(X(44, 2), 2.0 * pi * 0.63, 1e-9);
    EXPECT_NEAR(X(47, 1), low, 1e-9); // 2 percent MSI
    EXPECT_NEAR(X(47, 2), 2.0 * pi * 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(X(51, 1), 0.3); // remote location
    EXPECT_DOUBLE_EQ(X(51, 2), 5.0);
    SetFreqUnit(kFreqHertz);
    EXPECT_NEAR(X(44, 2), 0.63, 1e-9);
}

TEST_F(ResultsGraphTest, HorizontalRangeEndsAtTheFirstWaveOrItsCap) {
    SetFrameOfReference(5.0, 0.0, 0.0, 105.0, 0.0);
    struct Case {
        const char* name;
        int quantity;
        int lengthUnit;
        double firstLength;
        double firstFrequency;
        double end; // 0: automatic
    };
    const Case cases[] = {
        {"600 m wave", 2, 0, 600.0, 1.0, 500.0},
        {"600 m wave in feet", 2, 3, 600.0, 1.0, 500.0 / kFoot},
        {"120 m wave", 2, 0, 120.0, 1.0, 120.0},
        {"length ratio", 4, 0, 600.0, 1.0, 5.0},
        {"10 s period", 6, 0, 1.0, 2.0 * pi / 10.0, 10.0},
        {"31 s period", 6, 0, 1.0, 0.2, 25.0},
        {"encounter frequency", 0, 0, 600.0, 1.0, 0.0},
        {"1 / wave length", 3, 0, 600.0, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLengthUnit(c.lengthUnit);
        reader.perWave[{"length", 0}] = c.firstLength;
        reader.perWave[{"wave", 0}] = c.firstFrequency;
        SetGraphHorizontalQuantity(c.quantity);
        UpdateResultGraphAxes(kRaoSheet, 1);
        if (c.end > 0.0) {
            EXPECT_EQ(Axis(1).xMaxAuto, 0);
            EXPECT_NEAR(Axis(1).xMax, c.end, 1e-9 * c.end);
            EXPECT_EQ(Axis(1).xMin, 0.0);
        } else {
            EXPECT_EQ(Axis(1).xMaxAuto, 1);
        }
    }
    EXPECT_NEAR(500.0 / kFoot, 1640.42, 0.005);
}

// RAOs that die out above 3 rad/s in a table that runs to 15 rad/s: the frequency axis ends
// a little beyond 3, where the curves still show (the roll RAO of rounding noise beside the
// pitch RAO on their axis never shows); a curve still large at the table's end keeps the
// whole range.
TEST_F(ResultsGraphTest, FrequencyRangeEndsWhereTheShownCurvesDieOut) {
    reader.waves = 21;
    for (int w = 0; w < reader.waves; ++w) {
        const double omega = 0.2 + 0.74 * w; // 0.2 .. 15 rad/s
        reader.perWave[{"encounter", w}] = omega;
        reader.perWave[{"wave", w}] = omega;
        reader.perWave[{"length", w}] = 2.0 * pi * 9.80665 / (omega * omega);
        reader.perWave[{"rao3", w}] = omega < 3.0 ? 1.0 / (1.0 + omega * omega) : 0.0;
        reader.perWave[{"rao4", w}] = 1e-12 * (1.0 + w % 3); // rounding noise to the end
        reader.perWave[{"rao5", w}] = omega < 3.0 ? 1.0 : 0.0;
        reader.perWave[{"resistance", w}] = omega < 2.5 ? 1000.0 : 0.0;
    }
    ShowResultGraphKind(kRaoSheet);
    // The table's points at 2.42 and 3.16 rad/s: the curves fall to zero between them.
    EXPECT_EQ(Axis(1).xMaxAuto, 0);
    EXPECT_GE(Axis(1).xMax, 3.0);
    EXPECT_LE(Axis(1).xMax, 3.5);
    EXPECT_EQ(Axis(1).xMin, 0.0);

    for (int w = 0; w < reader.waves; ++w) {
        reader.perWave[{"resistance", w}] = 1000.0; // still there at 15 rad/s
    }
    UpdateResultGraphAxes(kRaoSheet, 1);
    EXPECT_EQ(Axis(1).xMaxAuto, 1);
}

// The 1 % rule measures each curve by the largest value on its own vertical axis: a pitch RAO
// of 1 beside a heave RAO of 1000 m/m keeps its tail of 2.5 % (to 6 rad/s) on the
// axis, its tail of 0.5 % (to 9 rad/s) is left out; the axis ends on a tick of its own step.
TEST_F(ResultsGraphTest, FrequencyRangeKeepsWhatExceedsOnePercentOfEachAxis) {
    reader.waves = 21;
    for (int w = 0; w < reader.waves; ++w) {
        const double omega = 0.2 + 0.74 * w; // 0.2 .. 15 rad/s; 5.38 and 6.12, 8.34 and 9.08
        reader.perWave[{"encounter", w}] = omega;
        reader.perWave[{"wave", w}] = omega;
        reader.perWave[{"length", w}] = 2.0 * pi * 9.80665 / (omega * omega);
        reader.perWave[{"rao3", w}] = omega < 3.0 ? 1000.0 : 0.0;
        reader.perWave[{"rao4", w}] = 0.0;
        // the pitch RAO shows per wave slope k = omega^2 / g: levels 1, 0.025, 0.005 and 0
        const double level = omega < 3.0 ? 1.0 : omega < 6.0 ? 0.025 : omega < 9.0 ? 0.005 : 0.0;
        reader.perWave[{"rao5", w}] = level * 9.80665 / (omega * omega);
        reader.perWave[{"resistance", w}] = 0.0;
    }
    ShowResultGraphKind(kRaoSheet);
    ComputeAxisRanges(graph);
    const GraphAxis& axis = Axis(1);
    EXPECT_EQ(axis.xMaxAuto, 0);
    EXPECT_GE(axis.xMax, 6.12);
    EXPECT_LT(axis.xMax, 8.34);
    ASSERT_GT(axis.xTickStep, 0.0);
    EXPECT_LT(axis.xMax - 6.12, axis.xTickStep);
    const double ticks = (axis.xMax - axis.xFirstTick) / axis.xTickStep;
    EXPECT_NEAR(ticks, std::round(ticks), 1e-9);
}

// The remote spectra: a relative velocity density of 0.4 whose tail still carries 0.0163 at
// the table's last frequency, 10.23 rad/s, beside an absolute velocity density of 4 on the
// same axis that is gone by 3 rad/s. The tail is 0.4 % of the axis's largest value but 4 % of
// its own curve's, and the whole curve shows: the axis runs to a tick at or past 10.23.
TEST_F(ResultsGraphTest, FrequencyRangeTakesInASmallCurvesTailBesideALargeOne) {
    reader.waves = 21;
    for (int w = 0; w < reader.waves; ++w) {
        reader.perWave[{"encounter", w}] = 0.2 + (10.23 - 0.2) * w / 20.0;
    }
    reader.shapes[TResultSpectrum::absVerticalVelocity] = [](double w) {
        return 4.0 * std::exp(-2.0 * (w - 1.0) * (w - 1.0));
    };
    reader.shapes[TResultSpectrum::relVerticalVelocity] = [](double w) {
        return 0.0163 + 0.4 * std::exp(-2.0 * (w - 1.5) * (w - 1.5));
    };
    ShowResultGraphKind(kRemoteSpectraSheet);
    ComputeAxisRanges(graph);
    const GraphAxis& axis = Axis(1);
    EXPECT_GE(axis.xMax, 10.23);
    ASSERT_GT(axis.xTickStep, 0.0);
    EXPECT_LT(axis.xMax - 10.23, axis.xTickStep);
    const double ticks = (axis.xMax - axis.xFirstTick) / axis.xTickStep;
    EXPECT_NEAR(ticks, std::round(ticks), 1e-9);

    // without the tail both curves are gone by 3 rad/s and the axis ends soon after
    reader.shapes[TResultSpectrum::relVerticalVelocity] = [](double w) {
        return 0.4 * std::exp(-2.0 * (w - 1.5) * (w - 1.5));
    };
    UpdateResultGraphAxes(kRemoteSpectraSheet, 1);
    ComputeAxisRanges(graph);
    EXPECT_LT(Axis(1).xMax, 5.0);
}

// Hue in degrees of a colour of 16-bit components (the hexagonal model).
double Hue(const RGBColour16& c) {
    const double r = c.red / 65535.0;
    const double g = c.green / 65535.0;
    const double b = c.blue / 65535.0;
    const double max = std::max({r, g, b});
    const double d = max - std::min({r, g, b});
    if (d <= 0.0) {
        return 0.0;
    }
    double h = max == r ? std::fmod((g - b) / d, 6.0) : max == g ? (b - r) / d + 2.0 : (r - g) / d + 4.0;
    h *= 60.0;
    return h < 0.0 ? h + 360.0 : h;
}

double HueDistance(double a, double b) {
    const double d = std::fabs(a - b);
    return std::min(d, 360.0 - d);
}

// The curves a sheet's graph shows at first lie a clear hue step apart (S Wave and S Roll were
// 12 degrees apart); every curve of a sheet has a colour of its own.
TEST_F(ResultsGraphTest, CurvesOfOneSheetDifferInHue) {
    AssignDefaultGraphColours(graph, 1);
    SpreadResultCurveColours(1);
    for (int kind = kRaoSheet; kind <= kMsiSheet; ++kind) {
        SCOPED_TRACE(kind);
        std::vector<int> curves;
        for (int i = 1; i <= kCurves; ++i) {
            if (ResultCurves().At(i).kind == kind) {
                curves.push_back(i);
            }
        }
        for (std::size_t a = 0; a < curves.size(); ++a) {
            for (std::size_t b = 0; b < a; ++b) {
                const RGBColour16& ca = Curve(curves[a]).colours.fore;
                const RGBColour16& cb = Curve(curves[b]).colours.fore;
                SCOPED_TRACE(Curve(curves[a]).name + " and " + Curve(curves[b]).name);
                EXPECT_FALSE(ca.red == cb.red && ca.green == cb.green && ca.blue == cb.blue);
                if (ResultCurves().At(curves[a]).shown && ResultCurves().At(curves[b]).shown) {
                    EXPECT_GE(HueDistance(Hue(ca), Hue(cb)), 30.0);
                }
            }
        }
    }
}

TEST_F(ResultsGraphTest, ZeroShipLengthLeavesTheRangeAutomatic) {
    reader.values["length"] = 150.0;
    SetGraphHorizontalQuantity(kHorizontalLengthRatio);
    UpdateResultGraphAxes(kRaoSheet, 1);
    EXPECT_EQ(Axis(1).xMaxAuto, 1);
    EXPECT_TRUE(std::isinf(X(1, 1)));
    // The curves' bounds come from the finite points only.
    EXPECT_TRUE(std::isfinite(Curve(1).xMax));
    reader.refuse = true; // no waves: the limit's wave length is 1.0, the range automatic
    UpdateResultGraphAxes(kRaoSheet, 1);
    EXPECT_EQ(Axis(1).xMaxAuto, 1);
}

TEST_F(ResultsGraphTest, PointCountsFollowTheEngine) {
    reader.waves = 40;
    UpdateResultGraphAxes(kRaoSheet, 1);
    for (int i = 1; i <= kCurves; ++i) {
        EXPECT_EQ(Curve(i).pointCount, 40);
    }
    reader.state.sectionMode = 1;
    SetResultCurvePointCounts(30, 12);
    for (int i = 1; i <= kCurves; ++i) {
        EXPECT_EQ(Curve(i).pointCount, ResultCurves().At(i).kind == 6 ? 12 : 30);
    }
}

TEST_F(ResultsGraphTest, SectionalCurvesRunOverSectionsInSectionMode) {
    reader.waves = 5;
    reader.sections = 3;
    reader.values["encounter"] = 0.7;
    for (int s = 0; s < 3; ++s) {
        reader.perWave[{"position", s}] = 30.0 - 10.0 * s;
    }
    SetLengthUnit(3);
    reader.state.sectionMode = 1;
    UpdateResultGraphAxes(kSectionalCoefficientsSheet, 1);
    EXPECT_EQ(Curve(37).pointCount, 3);
    EXPECT_EQ(Curve(1).pointCount, 5);
    EXPECT_NEAR(X(37, 2), 20.0 / kFoot, 1e-9);
    EXPECT_EQ(Axis(1).xName, "Section position");
    EXPECT_EQ(Axis(1).xUnits, "ft");
    EXPECT_EQ(Axis(1).xMaxAuto, 1);

    reader.state.sectionMode = 0;
    UpdateResultGraphAxes(kSectionalCoefficientsSheet, 1);
    EXPECT_EQ(Curve(37).pointCount, 5);
    EXPECT_DOUBLE_EQ(X(37, 2), 0.7);
    EXPECT_EQ(Axis(1).xName, "Encounter Frequency");
}

TEST_F(ResultsGraphTest, AxisTextsOfEachKind) {
    SetForceUnit(1); // kN
    UpdateResultGraphAxes(kRaoSheet, 0);
    EXPECT_EQ(Axis(1).yName, "RAO (transfer function)");
    EXPECT_EQ(Axis(3).yName, "Added Resistance");
    EXPECT_EQ(Axis(3).xName, "Encounter Frequency");
    UpdateResultGraphAxes(kGlobalCoefficientsSheet, 0);
    EXPECT_EQ(Axis(1).yName, "not used");
    // the exciting force per metre of wave amplitude and the moment on axes of their own units
    EXPECT_EQ(Axis(4).yName, "Wave Excitation Force Per Unit Wave Amplitude");
    EXPECT_EQ(Axis(4).yUnits, "kN/m");
    EXPECT_EQ(Axis(21).yName, "Wave Excitation Moment Per Unit Wave Amplitude");
    EXPECT_EQ(Axis(21).yUnits, "kN");
    EXPECT_EQ(Axis(2).yName, "Wave Excitation Phase");
    UpdateResultGraphAxes(kMsiSheet, 0);
    EXPECT_EQ(Axis(19).yName, "Acceleration (r.m.s.)");
    EXPECT_EQ(Axis(19).yUnits, "m/s^2");
    UpdateResultGraphAxes(kWaveLoadsSheet, 0); // no curves: no axis changes
    EXPECT_EQ(Axis(19).yName, "Acceleration (r.m.s.)");
}

TEST_F(ResultsGraphTest, ShownKindShowsItsTickedCurvesAndTheirAxes) {
    const auto visibleCurves = [this] {
        std::set<int> curves;
        for (int i = 1; i <= kCurves; ++i) {
            if (Curve(i).visible) {
                curves.insert(i);
            }
        }
        return curves;
    };
    const auto shownAxes = [this] {
        std::set<int> axes;
        for (int i = 1; i <= GraphAxisCount(graph); ++i) {
            if (Axis(i).yAxisShown) {
                axes.insert(i);
            }
        }
        return axes;
    };
    ShowResultGraphKind(kRaoSheet);
    EXPECT_EQ(visibleCurves(), (std::set<int>{1, 3, 5, 7}));
    EXPECT_EQ(shownAxes(), (std::set<int>{1, 3, 20}));
    EXPECT_EQ(graph->readoutCurve, 1);

    ShowResultGraphKind(kMsiSheet); // the read-out names the first ticked MSI curve
    EXPECT_EQ(visibleCurves(), (std::set<int>{44, 45, 46, 51}));
    EXPECT_EQ(shownAxes(), (std::set<int>{19}));
    EXPECT_EQ(graph->readoutShown, 1);
    EXPECT_EQ(graph->readoutCurve, 44);

    for (int i = 1; i <= kCurves; ++i) {
        ResultCurves().At(i).shown = 0;
    }
    ShowResultGraphKind(kMsiSheet);
    EXPECT_TRUE(visibleCurves().empty());
    EXPECT_TRUE(shownAxes().empty());
    EXPECT_EQ(graph->readoutShown, 0);

    ResultCurves().At(21).shown = 1; // a mass curve brings its own axis
    ShowResultGraphKind(kGlobalCoefficientsSheet);
    EXPECT_EQ(visibleCurves(), (std::set<int>{21}));
    EXPECT_EQ(shownAxes(), (std::set<int>{10}));
    EXPECT_EQ(graph->readoutCurve, 21);
}

} // namespace
