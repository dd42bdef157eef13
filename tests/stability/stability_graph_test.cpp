// The stability graph on a 600 x 400 offscreen port: the GZ graph from stages 0..80 degrees
// every 10 (GZ 0, .10, .22, .30, .28, .20, .08, -.05, -.15 m; upright GMt 0.65 m) with the
// criteria's companions, the other graph kinds' curves, axes and ranges, the pixels drawn and
// the rebuild's dependence on the criteria flag. Metres and tonnes.
#include "stability/stability_graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "graphs/graph.h"
#include "graphs/graph_plot.h"
#include "platform/dc.h"
#include "sections/down_flooding.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/gz_curve.h"
#include "stability/hull_view_curves.h"
#include "stability/longitudinal_strength.h"
#include "stability/stability_modules.h"
#include "stability/strength_limits.h"
#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_services.h"
#include "tests/stability/gz_stages.h"
#include "tests/support/scoped_services.h"
#include "tests/tanks/stability_units_scope.h"
#include "views/sectional_area.h"

namespace {

using analysis_state_status::failed;
// Builds a graph on a 600 x 400 image for one graph kind after another and compares its curves,
// labels, axes and pixels with numbers worked out from known stages. The fixture resets the
// modules, opens a port on the image and creates the graph. A test then fills stage data and
// criteria switches, calls Rebuild and reads the graph back through Names, Curve and Axis. The
// analysis, criteria and graph state is global, so SetUp and TearDown both reset it. The point
// source reaches the GZ functions through the services that the answers member installs, so that
// member has to live as long as the graph is rebuilt.
constexpr int kLargeAngle = analysis_kind::largeAngle;
// Heel in degrees, then GZ in metres. The largest lever, 0.30 m, stands on a stage at 30 degrees,
// so the label's numbers can be read straight from this table.
const TStagePoint kTable[] = {{0, 0},    {10, .10}, {20, .22},  {30, .30}, {40, .28},
                              {50, .20}, {60, .08}, {70, -.05}, {80, -.15}};

// The point source reads the stability analyses through the tank services, as the program's
// start-up installs them.
struct TStabilityAnswers : ScopedServices<TTankServices, SetTankServices> {
    // Record numbers 0 to kCriteriaCount inclusive are looked up; a number outside that range
    // answers 0, the same as a criterion switched off, and never reaches the catalogue.
    std::int32_t CriterionSwitch(int record) override {
        return record >= 0 && record <= kCriteriaCount ? StabilityCriteria(record).enabled : 0;
    }
    // The leading :: picks the free function. Without it the name would find this member again and
    // the call would recurse without end.
    std::vector<TGraphPoint> GZCurvePoints() override { return ::GZCurvePoints(); }
    TGZCurveNumbers GZGraphCurveSlots() override { return ::GZGraphCurveSlots(); }
    std::vector<TGraphPoint> HeelingArmTable(int order) override {
        return ::HeelingArmTable(order);
    }
    // The upright GMt is taken from the result of criterion 6, which a GZ rebuild with that
    // criterion enabled fills with 0.65 for the test table.
    double StoredUprightGMT() override { return CriteriaResults(6).actual; }
};

class StabilityGraphTest : public testing::Test {
protected:
    // The modules are reset before anything is set, so the upright stage and the criteria start
    // from known values. The port must be drawing and current before the graph is created on it.
    // If BeginDrawing fails, the fatal assertion skips the test body, but TearDown still runs.
    void SetUp() override {
        ResetSectionModules();
        ResetStabilityModules();
        DamageCases().ResetToIntact();
        SetHeelToPort(0);
        InitCriteria();
        // Stage 1 is the upright one; UseTable stores its GMt in that same stage.
        SetUprightStageIndex(1);
        ASSERT_TRUE(port.BeginDrawing(&device, false));
        SetCurrentPort(&port);
        CreateStabilityGraph(&port);
        // A copy of the module's pointer, which the helpers below read. A test that creates the
        // graph anew has to fetch it again.
        graph = StabilityGraph();
    }
    // The stability reset disposes of the graph, so it comes first, while the port the graph was
    // created on is still drawing and current. The settings made in SetUp or by a test then go
    // back to 0 or intact for the next test.
    void TearDown() override {
        ResetStabilityModules();
        port.EndDrawing();
        SetCurrentPort(nullptr);
        DamageCases().ResetToIntact();
        SetHeelToPort(0);
        SetUprightStageIndex(0);
        ResetSectionModules();
    }
    // The large-angle run over the table, all nine stages reached; status 1 keeps the curve
    // at the stage points.
    static void UseTable() {
        THydroStageArray& stages = StageArrayOf(kLargeAngle);
        SetStages(stages, {kTable[0], kTable[1], kTable[2], kTable[3], kTable[4], kTable[5],
                           kTable[6], kTable[7], kTable[8]});
        // Stages count from 1, so this is kTable[0], the stage at 0 degrees. The GMt is added
        // after SetStages has filled the array.
        stages.At(1).T[stage_result::gmt] = 0.65;
        StageRunStateOf(kLargeAngle) = RunOf(9, failed);
        SetAnalysisKind(kLargeAngle);
    }
    // Sets the kind, raises the criteria flag and rebuilds, since without the flag the call leaves
    // the curves as they are. The flag must be down afterwards, which shows that the rebuild took
    // it. Colour 1 draws in the table colours, 0 in monochrome. The assertion returns from this
    // helper alone; the calling test goes on.
    void Rebuild(int kind, int colour = 1) {
        StabilityGraphKind() = kind;
        MarkCriteriaDirty();
        RebuildStabilityGraph(colour);
        ASSERT_EQ(IsCriteriaDirty(), 0);
    }
    // The curves count from 1 and are listed in graph order, so a single comparison with a list
    // checks their number, names and order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 1; i <= GraphCurveCount(graph); ++i) {
            names.push_back(graph->curves.At(i).name);
        }
        return names;
    }
    const GraphCurve& Curve(int i) const { return graph->curves.At(i); }
    const GraphAxis& Axis(int i) const { return graph->axes.At(i); }
    // The pixel where the point falls, from the plot rectangle and the axis ranges.
    platform::Point Predicted(double x, double y) const {
        // Both coordinates are mapped linearly by axis 1, with y turned over because pixel rows
        // grow downward. On a heel range of 0 to 80, a heel of 40 falls halfway between the left
        // and right edges, and yMin falls on the bottom edge.
        const IntRect plot = graph->plotRect;
        const GraphAxis& a = Axis(1);
        const double px = plot.left + (x - a.xMin) / (a.xMax - a.xMin) * (plot.right - plot.left);
        const double py = plot.bottom - (y - a.yMin) / (a.yMax - a.yMin) * (plot.bottom - plot.top);
        return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
    }
    // Whether a pixel within one of p has the colour.
    bool Near(platform::Point p, platform::Colour colour) const {
        // Looks at the nine pixels around p, so a plot that rounds a coordinate to the
        // neighbouring pixel still matches Predicted.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (device.GetPixel({p.x + dx, p.y + dy}) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    TStabilityUnitsScope units;
    TStabilityAnswers answers;
    // Declared before the port, so it is destroyed after it; the port draws on this image through
    // a pointer.
    platform::ImageDevice device{600, 400};
    TGraphicsPort port;
    TGraph* graph = nullptr;
};

TEST_F(StabilityGraphTest, CreatedWithOnePlaceholderCurveAndTheGridlineMatch) {
    // Drops the graph that SetUp made, so the one examined here is created from the freshly reset
    // analysis state.
    ResetStabilityGraph();
    ResetAnalysisState(); // the gridlines match from the start
    CreateStabilityGraph(&port);
    graph = StabilityGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->frameRect.right, 600);
    EXPECT_EQ(graph->frameRect.bottom, 400);
    EXPECT_EQ(graph->gridMatchFirst, 1);
    EXPECT_EQ(graph->gridMatchSecond, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"??"}));
    EXPECT_EQ(Curve(1).pointCount, 0);
}

// With criterion 6 on, the GZ curve is joined by the GfMo line as curve 2. Its slot holds that
// curve number, while the companions that are not drawn hold kCurveNotDrawn.
TEST_F(StabilityGraphTest, GZCurveWithItsMetacentricHeightLine) {
    UseTable();
    StabilityCriteria(6).enabled = 1;
    Rebuild(stability_graph_kind::gz);
    ASSERT_EQ(Names(), (std::vector<std::string>{"GZ", "GfMo"}));
    EXPECT_EQ(Curve(1).label, "Max GZ = 0.3 at 30 deg.");
    EXPECT_EQ(Curve(1).labelMode, 2);
    EXPECT_EQ(Curve(1).pointCount, 9);
    EXPECT_EQ(Curve(2).label, "GfMo = 0.65");
    EXPECT_EQ(Curve(2).pointCount, 3);
    // The rebuild also stores the upright GMt as the criterion's result, which is where
    // StoredUprightGMT reads it.
    EXPECT_DOUBLE_EQ(CriteriaResults(6).actual, 0.65);
    EXPECT_EQ(GZGraphCurveSlots().downFlooding, kCurveNotDrawn);
    EXPECT_EQ(GZGraphCurveSlots().metacentricHeight, 2);
    EXPECT_EQ(GZGraphCurveSlots().stagePoints, kCurveNotDrawn);
    EXPECT_EQ(Axis(1).xName, "Heel to Starboard");
    EXPECT_EQ(Axis(1).xUnits, " deg.");
    EXPECT_EQ(Axis(1).yName, "GZ");
    EXPECT_EQ(Axis(1).yUnits, "m");
    // The heel range is fixed from 0 to the last reached stage, 80 degrees, while the GZ range is
    // left to automatic scaling.
    EXPECT_EQ(Axis(1).xMinAuto, 0);
    EXPECT_EQ(Axis(1).xMin, 0.0);
    EXPECT_EQ(Axis(1).xMax, 80.0);
    EXPECT_EQ(Axis(1).yMinAuto, 1);
}

TEST_F(StabilityGraphTest, HeelingArmsInTheirOrderAndTheHighSpeedLevers) {
    UseTable();
    // Eight criteria, each adding one curve, which with the GZ curve makes nine.
    for (const int n : {8, 15, 16, 17, 18, 22, 23, 24}) {
        StabilityCriteria(n).enabled = 1;
    }
    Rebuild(stability_graph_kind::gz);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GZ", "U.S. Navy Wind Heeling Lever",
                                                 "USL Wind Heeling Lever", "USL Passenger Crowding",
                                                 "USL Combined", "USL Heeling in Turn",
                                                 "Heeling Arm1", "Heeling Arm2", "Heeling Arm3"}));
    for (int c = 2; c <= 9; ++c) {
        EXPECT_EQ(Curve(c).pointCount, 25) << c;
        EXPECT_EQ(Curve(c).labelMode, 1) << c;
    }
    // The point source's order: Navy wind, wind, turn, crowding, combined, arms 1..3.
    const TGZCurveNumbers slots = TankServices().GZGraphCurveSlots();
    // Indexed by the source's order, with the value being the curve's place in the graph. The turn
    // is third in the source but drawn as curve 6, after crowding (4) and combined (5), so the
    // third entry is 6 and the next two are 4 and 5. The last two slots belong to the levers of
    // criterion 35, which is still off here.
    const int expected[kHeelingArmCurves] = {
        2, 3, 6, 4, 5, 7, 8, 9, kCurveNotDrawn, kCurveNotDrawn};
    for (int i = 0; i < kHeelingArmCurves; ++i) {
        EXPECT_EQ(slots.heelingArms[i], expected[i]) << i;
    }

    // Switched off again so that the curves of criterion 35 stand alone after the GZ curve.
    for (const int n : {8, 15, 16, 17, 18, 22, 23, 24}) {
        StabilityCriteria(n).enabled = 0;
    }
    StabilityCriteria(35).enabled = 1;
    Rebuild(stability_graph_kind::gz);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GZ", "HL1", "HTL"}));
    // A current damage case changes the levers of criterion 35 from HL1 and HTL to HL3 and HL4,
    // though the criterion's switch is untouched. They take slots 8 and 9, the two that stayed
    // empty above.
    DamageCases().AddCase();
    DamageCases().SetCurrentCase(2);
    Rebuild(stability_graph_kind::gz);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GZ", "HL3", "HL4"}));
    EXPECT_EQ(GZGraphCurveSlots().heelingArms[8], 2);
    EXPECT_EQ(GZGraphCurveSlots().heelingArms[9], 3);
}

// The down-flooding line is labelled with its point and angle; the label of the lower of it
// and the maximum GZ moves left.
TEST_F(StabilityGraphTest, DownFloodingLineAndItsLabelOffsets) {
    UseTable();
    // The insert counts from 1 and the record access below from 0; both mean the first point.
    InsertDownFloodingPoint(1);
    DownFloodRecord& vent = DownFloodRecordAt(0);
    vent.name = "Vent";
    struct Case {
        double dry, wet; // heels of the scan samples either side of the immersion
        const char* label;
        int floodH, gzH;
    };
    // The height goes from 0.1 to -0.1 between the two samples, so the immersion lies midway: 45
    // degrees for 40 and 50, 20 degrees for 10 and 30. Against the maximum GZ at 30 degrees, the
    // first case moves the GZ label left and the second the vent's.
    for (const Case& c :
         {Case{40, 50, "Vent = 45 deg.", 0, -1}, Case{10, 30, "Vent = 20 deg.", -1, 0}}) {
        SCOPED_TRACE(c.label);
        // Each case must find its immersion from its own two samples, not from those of the case
        // before.
        ResetImmersionSearches(vent);
        AddScanSample(vent, c.dry, 0.1);
        AddScanSample(vent, c.wet, -0.1);
        Rebuild(stability_graph_kind::gz);
        ASSERT_EQ(Names(), (std::vector<std::string>{"GZ", c.label}));
        EXPECT_EQ(GZGraphCurveSlots().downFlooding, 2);
        EXPECT_EQ(Curve(2).label, c.label);
        EXPECT_EQ(Curve(2).pointCount, 3);
        EXPECT_EQ(Curve(2).labelAlignH, c.floodH);
        EXPECT_EQ(Curve(2).labelAlignV, -2);
        EXPECT_EQ(Curve(1).labelAlignH, c.gzH);
        EXPECT_EQ(Curve(1).labelAlignV, -2);
    }
}

// Heeling to port renames the axis but keeps the heels positive, so the range still ends at 80.
TEST_F(StabilityGraphTest, HeelToPortAndASingleStage) {
    UseTable();
    SetHeelToPort(1);
    Rebuild(stability_graph_kind::gz);
    EXPECT_EQ(Axis(1).xName, "Heel to Port");
    EXPECT_EQ(Axis(1).xMax, 80.0);

    StabilityCriteria(6).enabled = 1;
    StabilityCriteria(8).enabled = 1;
    // The stage array still holds nine stages; the reached count of 1 decides what is drawn.
    // Criteria 6 and 8 are on, yet no companion curve appears, and the axes fall back to a fixed 0
    // to 180 degrees with GZ up to 1.
    StageRunStateOf(kLargeAngle) = RunOf(1, failed);
    Rebuild(stability_graph_kind::gz);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GZ"}));
    EXPECT_EQ(Curve(1).label, "GZ"); // no maximum without a second stage
    EXPECT_EQ(Curve(1).pointCount, 2);
    EXPECT_EQ(Axis(1).xMax, 180.0);
    EXPECT_EQ(Axis(1).yMinAuto, 0);
    EXPECT_EQ(Axis(1).yMax, 1.0);
}

// Every GZ point is drawn in curve 1's colour where the axis ranges put it; in monochrome
// the curve is black on white.
TEST_F(StabilityGraphTest, GZPointsAreDrawnWhereTheAxesPutThem) {
    UseTable();
    // Entry 0 is a tint other than white and entry 1 a pure red, so the black and white expected
    // in the monochrome pass cannot come from these entries.
    GraphColourAt(0) = GraphColour{0xFFFF, 0xFFFF, 0xC000, 0};
    GraphColourAt(1) = GraphColour{0xFFFF, 0, 0, 0};
    const platform::Colour red = platform::MakeColour(255, 0, 0);
    const platform::Colour black = platform::MakeColour(0, 0, 0);
    const platform::Colour white = platform::MakeColour(255, 255, 255);
    // Monochrome runs second on the same image, so finding no red afterwards also means that the
    // coloured curve of the first pass was painted over.
    for (const int colour : {1, 0}) {
        SCOPED_TRACE(colour);
        Rebuild(stability_graph_kind::gz, colour);
        SetGraphReadoutShown(0, graph);
        PlotGraph(graph);
        for (const TStagePoint& p : kTable) {
            EXPECT_TRUE(Near(Predicted(p.heel, p.gz), colour == 1 ? red : black)) << p.heel;
        }
        if (colour == 0) {
            // This count hides the colour of the same name declared above, which is why the
            // comparison below makes the red again.
            int red = 0;
            for (int x = 0; x < 600; ++x) {
                for (int y = 0; y < 400; ++y) {
                    red += device.GetPixel({x, y}) == platform::MakeColour(255, 0, 0) ? 1 : 0;
                }
            }
            EXPECT_EQ(red, 0);
            // Halfway between 70 and 80 degrees, well above the curve.
            EXPECT_EQ(device.GetPixel(Predicted(75.0, 0.25)), white);
        }
    }
}

// A single stage at a draft of 2 m leaves no span for the axis, so the range opens by a tenth
// either way, from 1.8 to 2.2. Ten curves share seven axes: LCB, LCF and KB are all measured on
// axis 3.
TEST_F(StabilityGraphTest, HydrostaticsOverTheDraft) {
    AnalysisSettingsOf(1).stageCount = 1;
    AnalysisSettingsOf(1).reachedStage = 1;
    StageArrayOf(1).SetCount(1);
    StageArrayOf(1).At(1).T[stage_value::draftMidships] = 2.0;
    Rebuild(stability_graph_kind::hydrostatics);
    EXPECT_EQ(graph->kind, 1);
    EXPECT_EQ(GraphAxisCount(graph), 7);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Disp.", "Wet. Area", "WPA", "LCB", "LCF", "KB",
                                                 "KMt", "KML", "TPc", "MTc"}));
    EXPECT_EQ(Axis(1).yMinAuto, 0);
    EXPECT_DOUBLE_EQ(Axis(1).yMin, 1.8);
    EXPECT_DOUBLE_EQ(Axis(1).yMax, 2.2);
    EXPECT_EQ(Axis(1).yName, "Draft");
    EXPECT_EQ(Axis(3).xName, "LCB, LCF, KB");
    EXPECT_EQ(Curve(6).xAxis, 3);
    EXPECT_EQ(Curve(10).xAxis, 7);
    EXPECT_EQ(Curve(1).type, 2); // one stage: marks with labels
    EXPECT_EQ(Curve(1).labelMode, 3);

    // Feet change the names of the last two curves as well as the numbers: the upper draft becomes
    // 2.2 / 0.3048, about 7.22 ft.
    SetLengthUnit(kLengthFeet);
    Rebuild(stability_graph_kind::hydrostatics);
    EXPECT_EQ(Curve(9).name, "TPi");
    EXPECT_EQ(Curve(10).name, "MTi");
    EXPECT_NEAR(Axis(1).yMax, 2.2 / 0.3048, 1e-9);
}

TEST_F(StabilityGraphTest, CrossCurvesNamedByTheirHeels) {
    AnalysisSettingsOf(5).stageCount = 3;
    StageArrayOf(5).SetCount(3);
    for (int i = 1; i <= 3; ++i) {
        // Heels of 0, 10 and 20 degrees, each giving one curve named after it.
        StageArrayOf(5).At(i).T[stage_value::appliedHeel] = 10.0 * (i - 1);
    }
    AnalysisSettingsOf(kKNDisplacementRecord).stageCount = 2;
    // Entered in kilograms with the larger first. The axis must still run upward from 1000 to 3000
    // tonnes, so its ends are the smallest and largest displacement rather than the first and
    // last.
    StageModule().knDisplacements[1] = 3000e3;
    StageModule().knDisplacements[2] = 1000e3;
    Rebuild(stability_graph_kind::crossCurves);
    EXPECT_EQ(Names(), (std::vector<std::string>{"0 deg.  KN", "10 deg.  KN", "20 deg.  KN"}));
    EXPECT_EQ(Axis(1).xMin, 1000.0); // tonnes
    EXPECT_EQ(Axis(1).xMax, 3000.0);
    EXPECT_EQ(Axis(1).xName, "Displacement");
    EXPECT_EQ(Axis(1).yName, "KN");
}

// These rebuilds follow one another on the same graph, so each must also clear the curves and axes
// of the kind before. The single axis expected for the limiting KG, after the four of the tank
// calibrations, shows this.
TEST_F(StabilityGraphTest, OtherKindsCurvesAndAxes) {
    Rebuild(stability_graph_kind::sectionalArea);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Sectional Area", "AP", "MS", "FP"}));
    EXPECT_EQ(Curve(1).pointCount, GetSACStationCount());
    EXPECT_EQ(Curve(3).label, "MS");
    EXPECT_EQ(Axis(1).xName, "Station Position");

    Rebuild(stability_graph_kind::curvesOfForm);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Prismatic", "Block", "Midship Area", "Waterplane Area"}));
    EXPECT_EQ(Axis(1).xName, "Coefficients");

    Rebuild(stability_graph_kind::tankCalibrations);
    EXPECT_EQ(GraphAxisCount(graph), 4);
    EXPECT_EQ(Curve(7).name, "FSM");
    EXPECT_EQ(Curve(7).xAxis, 4);
    EXPECT_EQ(Axis(4).xName, "Free Surface Moment");
    EXPECT_EQ(Axis(1).yUnits, "% Full");
    EXPECT_EQ(Axis(1).yMax, 100.0);

    Rebuild(stability_graph_kind::limitingKG);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Limiting KG"}));
    EXPECT_EQ(GraphAxisCount(graph), 1);

    // A kind that has no curves of its own gets one unnamed curve and plain x and y axes with a
    // fixed range.
    Rebuild(9);
    EXPECT_EQ(Names(), (std::vector<std::string>{""}));
    EXPECT_EQ(Axis(1).xName, "x");
    EXPECT_EQ(Axis(1).yName, "y");
    EXPECT_EQ(Axis(1).xMinAuto, 0);
    EXPECT_EQ(Axis(1).yMax, 1.0);
}

TEST_F(StabilityGraphTest, TheStrengthGraphKeepsTheTableColours) {
    // The three channels differ, so the green value read back identifies both the table entry and
    // the channel. In monochrome the same curve has green 0.
    GraphColourAt(1) = GraphColour{0x1200, 0x3400, 0x5600, 0};
    Rebuild(stability_graph_kind::strength);
    EXPECT_EQ(GraphAxisCount(graph), 3);
    ASSERT_EQ(GraphCurveCount(graph), 9);
    EXPECT_EQ(Curve(1).name, "Buoyancy");
    EXPECT_EQ(Curve(1).colours.fore.green, 0x3400);
    EXPECT_EQ(Axis(1).option, 1);
    Rebuild(stability_graph_kind::strength, 0);
    EXPECT_EQ(Curve(1).colours.fore.green, 0);
}

// The table holds nine stages, but with the flag down the placeholder curve stays. With the flag
// up and no graph, the rebuild takes the flag down and creates nothing.
TEST_F(StabilityGraphTest, OnlyTheCriteriaFlagRebuilds) {
    UseTable();
    ClearCriteriaDirty();
    RebuildStabilityGraph(1); // a repaint
    EXPECT_EQ(Names(), (std::vector<std::string>{"??"}));
    ResetStabilityGraph();
    MarkCriteriaDirty();
    RebuildStabilityGraph(1);
    EXPECT_EQ(IsCriteriaDirty(), 0);
    EXPECT_EQ(StabilityGraph(), nullptr);
}

// The library's reset puts every piece of its state back: the analysis state, the criteria
// module with its GZ curve, the strength limits and results, the graph and the hull views'
// edge lists.
TEST_F(StabilityGraphTest, TheLibraryResetPutsEveryPieceBackToItsStart) {
    UseTable();
    StabilityCriteria(6).enabled = 1;
    Rebuild(stability_graph_kind::gz);
    // Without a drawn line here, the later check that the slot is empty would pass even if the
    // reset left it alone.
    ASSERT_NE(GZGraphCurveSlots().metacentricHeight, kCurveNotDrawn);
    // Raised after the rebuild, which would have lowered it. From here on each piece of state is
    // given a value different from its start, so that a piece the reset skips shows up below.
    MarkCriteriaDirty();
    SetUseRadians(0);
    PrecisionSettings().heel = 5.0;
    PrecisionSettings().worstTrim = 5.0;
    MatchGraphGridlines() = 0;
    CurrentResultWindowKind() = result_window::stability;
    StabilityCriteria(3).enabled = 1;
    CriteriaResults(3).actual = 1.0;
    GZCurveSmoothed() = 1;
    AddStrengthLimit();
    StrengthResults().maxShear = 9.0;
    InsertStrengthPoint(0.5, "Mid");
    InternalEdges() = 1;
    // Both the stored count and the array size are set, as the reset has to return each of them to
    // 0.
    for (TSurfaceEdgeList* list : {&HullEdges(), &StructureEdges()}) {
        list->design.SetSize(2);
        list->count = 2;
    }

    ResetStabilityModules();

    EXPECT_EQ(IsCriteriaDirty(), 0);
    EXPECT_EQ(UseRadians(), 1);
    EXPECT_EQ(PrecisionSettings().heel, 10000.0);
    EXPECT_EQ(PrecisionSettings().worstTrim, 1000.0);
    EXPECT_EQ(MatchGraphGridlines(), 1);
    EXPECT_EQ(CurrentResultWindowKind(), 0);
    EXPECT_EQ(StabilityCriteria(3).enabled, 0);
    EXPECT_EQ(CriteriaResults(3).actual, 0.0);
    EXPECT_EQ(GZCurveSmoothed(), 0);
    EXPECT_EQ(StrengthLimitCount(), 0);
    // The start value is 1, not 0, and the results begin with two unnamed points rather than none.
    EXPECT_EQ(StrengthResults().maxShear, 1.0);
    EXPECT_EQ(StrengthResults().pointCount, 2);
    EXPECT_EQ(StrengthResults().names.At(2), "");
    EXPECT_EQ(StabilityGraph(), nullptr);
    EXPECT_EQ(GZGraphCurveSlots().metacentricHeight, kCurveNotDrawn);
    EXPECT_EQ(InternalEdges(), 0);
    for (TSurfaceEdgeList* list : {&HullEdges(), &StructureEdges()}) {
        EXPECT_EQ(list->count, 0);
        EXPECT_EQ(list->design.Count(), 0);
    }
    graph = nullptr; // disposed by the reset
}

} // namespace
