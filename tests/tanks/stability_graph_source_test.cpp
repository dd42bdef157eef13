// The stability graph's point source over the graph kinds, with stage arrays filled here and
// the stability analyses' answers from a double: the GZ curve and its companion lines, the
// hydrostatic curves and coefficients, limiting KG, KN, the sectional area, a tank's
// calibration curves, the strength curves and an unknown kind. Metres and tonnes.
#include "tanks/stability_graph_source.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "design/design_prefs.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_plot.h"
#include "graphs/graph_records.h"
#include "platform/dc.h"
#include "sections/down_flooding.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_records.h"
#include "tanks/heel_stages.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_services.h"
#include "tests/support/scoped_services.h"
#include "views/sectional_area.h"

namespace {

struct TStabilityAnswers : ScopedServices<TTankServices, SetTankServices> {
    std::int32_t CriterionSwitch(int record) override {
        return record == 6 ? metacentricOn : (record == 16 ? 1 : 0);
    }
    std::vector<TGraphPoint> GZCurvePoints() override { return {{0, 0}, {30, 0.8}, {60, 0.5}}; }
    TGZCurveNumbers GZGraphCurveSlots() override {
        TGZCurveNumbers n;
        n.metacentricHeight = 2;
        n.downFlooding = 3;
        n.heelingArms[1] = 4; // the wind heeling lever, criterion 16
        return n;
    }
    std::vector<TGraphPoint> HeelingArmTable(int order) override {
        return order == 2 ? std::vector<TGraphPoint>{{0, 0.2}, {40, 0.1}}
                          : std::vector<TGraphPoint>{};
    }
    double StoredUprightGMT() override { return 1.25; }
    double MinDownFloodingAngle() override { return 42.0; }
    double GZAt(double degrees) override { return degrees / 100.0; }
    bool LimitKGPoint(int k, double* displacement, double* kg) override {
        if (k != 2) {
            return false;
        }
        *displacement = 5000e3;
        *kg = 6.5;
        return true;
    }
    void StrengthGraphPoint(int curve, int k, double* x, double* y) override {
        *x = curve * 10.0;
        *y = k;
    }
    std::int32_t metacentricOn = 1;
};

struct TPoint {
    double x, y;
};

class StabilityGraph : public testing::Test {
protected:
    void SetUp() override {
        savedLength = GetLengthUnit();
        savedMass = GetMassUnit();
        SetLengthUnit(kLengthMetres);
        SetMassUnit(kMassTonnes);
        SetUpStageHydrostatics();
        ClearDownFloodingPoints();
        ResetTankModel();
        savedPrefs = DesignPrefValues();
    }
    void TearDown() override {
        StabilitySettingsRecord().graphKind = 0;
        SetUprightStageIndex(0);
        SetUpStageHydrostatics();
        ClearDownFloodingPoints();
        ResetTankModel();
        DesignPrefValues() = savedPrefs;
        SetLengthUnit(savedLength);
        SetMassUnit(savedMass);
    }
    static TPoint At(int kind, int curve, int k) {
        StabilitySettingsRecord().graphKind = kind;
        TPoint p{-1.0, -1.0};
        StabilityGraphPointSource().GetCurvePoint(curve, k, &p.x, &p.y);
        return p;
    }
    // Stages 1..n of kind with draft i, displacement 1000 i tonnes, heel 10 i, GZ i / 10.
    static void Stages(int kind, int n) {
        AnalysisSettingsOf(kind).stageCount = n;
        StageArrayOf(kind).SetSize(n);
        for (int i = 1; i <= n; ++i) {
            double* T = StageArrayOf(kind).At(i).T;
            T[stage_result::draftMidships] = i;
            T[stage_result::displacement] = 1000e3 * i;
            T[stage_result::block] = 0.5 + i / 100.0;
            T[stage_value::appliedHeel] = 10.0 * i;
            T[stage_result::rightingLever] = i / 10.0;
        }
    }
    TStabilityAnswers answers;
    TDesignPrefValues savedPrefs;
    std::int32_t savedLength = 0, savedMass = 0;
};

void ExpectPoint(TPoint p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST_F(StabilityGraph, HydrostaticCurvesClampToTheStages) {
    EXPECT_EQ(At(1, 1, 1).x, 0.0); // no stages
    EXPECT_EQ(At(2, 2, 1).y, 0.0);
    Stages(1, 3);
    const double datum = HeightDatumOffset();
    ExpectPoint(At(1, 1, 5), 3000.0, 3.0 + datum); // tonnes, point 5 clamped to stage 3
    ExpectPoint(At(1, 1, 0), 1000.0, 1.0 + datum);
    ExpectPoint(At(2, 2, 2), 0.52, 2.0 + datum);
    ExpectPoint(At(1, 11, 2), 0.0, 2.0 + datum);
}

TEST_F(StabilityGraph, GZCurveAndItsCompanions) {
    Stages(2, 3);
    SetUprightStageIndex(2);
    ExpectPoint(At(0, 1, 2), 30.0, 0.8); // the GZ curve's points 0..m
    ExpectPoint(At(0, 1, 4), 0.0, 0.0);
    // The metacentric-height line from the upright GZ to the gmt at one radian.
    const double radian = 180.0 / std::numbers::pi;
    ExpectPoint(At(0, 2, 1), 0.0, 0.2);
    ExpectPoint(At(0, 2, 2), radian, 1.25);
    ExpectPoint(At(0, 2, 3), radian, 0.0);
    answers.metacentricOn = 0; // its curve number then answers the stages' GZ
    ExpectPoint(At(0, 2, 3), 30.0, 0.3);
    // Without down-flooding points curve 3 is the stages' GZ too.
    ExpectPoint(At(0, 3, 1), 10.0, 0.1);
    InsertDownFloodingPoint(1);
    ExpectPoint(At(0, 3, 1), 42.0, 0.0);
    ExpectPoint(At(0, 3, 2), 42.0, 0.42);
    ExpectPoint(At(0, 3, 3), 42.0, 0.0);
    for (int k = 4; k <= 6; ++k) { // the point's angle is not found
        ExpectPoint(At(0, 3, k), 0.0, 0.0);
    }
    ExpectPoint(At(0, 4, 2), 40.0, 0.1); // the wind heeling lever's table
    ExpectPoint(At(0, 4, 3), 0.0, 0.0);
}

TEST_F(StabilityGraph, TableDrivenKinds) {
    AnalysisSettingsOf(kKNDisplacementRecord).stageCount = 2;
    StageModule().knDisplacements[2] = 8000e3;
    StageModule().knResults[2].SetSize(3);
    StageModule().knResults[2].At(3) = 4.5;
    SetSACStationCount(3);
    SetSACStationPosition(2, 55.0);
    SetSACStationArea(2, 12.0);
    const struct {
        const char* name;
        int kind, curve, k;
        TPoint expected;
    } cases[] = {
        {"limiting KG", 3, 1, 2, {5000.0, 6.5}},
        {"limiting KG outside the results", 3, 1, 3, {0.0, 0.0}},
        {"KN of displacement 2 at stage 3", 4, 3, 2, {8000.0, 4.5}},
        {"KN beyond the displacements", 4, 3, 3, {0.0, 0.0}},
        {"sectional area", 5, 1, 2, {55.0, 12.0}},
        {"strength", 7, 2, 5, {20.0, 5.0}},
        {"unknown kind", 9, 4, 7, {7.0, 7.0}},
        {"calibration without tanks", 6, 1, 1, {0.0, 0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoint(At(c.kind, c.curve, c.k), c.expected.x, c.expected.y);
    }
}

TEST_F(StabilityGraph, CalibrationCurvesOfTheGraphsTank) {
    InsertNewTank(0);
    TTank& tank = TankAt(1);
    tank.calibrated = 1;
    tank.calibrationRowCount = 2;
    tank.calibrationRows.SetSize(2);
    CalibrationRow& row = tank.calibrationRows.At(2);
    row.fillFraction = 0.4;
    row.volume = 20.0;
    row.sounding = 1.5;
    row.centreZ = 3.0;
    row.freeSurfaceInertia = 2.0;
    CalibrationGraphTank() = 1;
    const double gravity = TankSpecificGravity(1);
    ASSERT_GT(gravity, 0.0);
    const double z0 = GetZeroPoint().z;
    const struct {
        int curve;
        double x;
    } cases[] = {{1, 1.5}, {3, gravity * 20.0}, {6, z0 - 3.0}, {7, gravity * 2.0}, {8, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        ExpectPoint(At(6, c.curve, 2), c.x, 40.0); // tonnes and tonne metres
    }
    ExpectPoint(At(6, 1, 5), 0.0, 0.0); // a missing row
}

// The hydrostatic curves drawn: the displacement curve's pixels lie at the three stages'
// (displacement, draft) points.
TEST_F(StabilityGraph, DrawnHydrostaticCurvePassesThroughTheStages) {
    Stages(1, 3);
    StabilitySettingsRecord().graphKind = 1;
    platform::ImageDevice device{400, 300};
    TGraphicsPort port;
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    SetCurrentPort(&port);
    TGraph* graph = NewGraph(&port, 0, 0, 400, 300, kGraphCartesian, &StabilityGraphPointSource());
    AddGraphCurve(3, 1, 1, "Displacement", graph);
    SetGraphCurveType(1, 1, graph); // a polyline
    SetGraphColours(1, {0xFFFF, 0, 0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF, 0, 0}, graph);
    SetGraphReadoutShown(0, graph);
    SetGraphXRange(1, 0, 0.0, 4000.0, graph);
    SetGraphYRange(1, 0, 0.0, 4.0 + HeightDatumOffset(), graph);
    PlotGraph(graph);
    const platform::Colour red = platform::MakeColour(255, 0, 0);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const int x = XToPixel(1000.0 * i, 1, graph);
        const int y = YToPixel(i + HeightDatumOffset(), 1, graph);
        bool ink = false; // the line's last pixel may be left out: one pixel's room
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                ink = ink || device.GetPixel({x + dx, y + dy}) == red;
            }
        }
        EXPECT_TRUE(ink);
    }
    const int gapY = YToPixel(3.5 + HeightDatumOffset(), 1, graph); // beyond the last stage
    EXPECT_NE(device.GetPixel({XToPixel(3000.0, 1, graph), gapY}), red);
    DisposeGraph(&graph);
    port.EndDrawing();
    SetCurrentPort(nullptr);
}

} // namespace
