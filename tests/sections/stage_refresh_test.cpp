#include "sections/stage_refresh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "foundation/tolerance.h"
#include "geometry/curve_ops.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_clipping.h"
#include "sections/section_modules.h"
#include "sections/section_pieces.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_matrices.h"
#include "sections/water_surface.h"
#include "tests/design/design_fixtures.h"
#include "tests/sections/stage_services_double.h"
#include "tests/sections/wigley_closed_forms.h"

namespace {

using namespace design_fixtures;

class StageRefresh : public ::testing::Test {
protected:
    void SetUp() override {
        SetEqualityTolerance(1e-6);
        SetSectionServices(&services);
        ResetSectionModules();
    }
    void TearDown() override {
        SetSectionServices(nullptr);
        ResetSectionModules();
        ResetDesignModel();
    }

    // The document's steps on a design change: the reference zero point is the zero point,
    // the sections are stale, one refresh.
    static void RefreshAfterDesignChange() {
        StageModule().referenceZeroPoint = GetZeroPoint();
        StageModule().sectionsCurrent = 0;
        UpdateHydrostaticSections();
    }

    TStageServicesDouble services;
};

TEST_F(StageRefresh, WigleySectionsAreClippedAtTheDwl) {
    BuildWigleyDesign();
    SetFrameOfReference(-kLength / 2.0, 0.0, kDraft / 2.0, kLength / 2.0, kDraft);
    GenerateHullSections(11);
    ASSERT_EQ(HullSectionCount(), 11); // the stem and stern lines included
    RefreshAfterDesignChange();
    EXPECT_EQ(StageModule().sectionsCurrent, 1);
    EXPECT_EQ(services.centreRefreshes, 1);
    for (int i = 1; i <= HullSectionCount(); ++i) {
        SCOPED_TRACE(i);
        TCurve expected = HullSectionCurve(i);
        TCurvePoint inner{}, outer{};
        std::int32_t crossed = 0;
        ClipSectionBelowWaterline(float(kDraft / 2.0), expected, &inner, &outer, &crossed);
        const TCurve& immersed = HullImmersedCurve(i);
        ASSERT_EQ(immersed.count, expected.count);
        ASSERT_EQ(HullStageImmersedCurve(i).count, expected.count);
        for (int k = 1; k <= expected.count; ++k) {
            ASSERT_TRUE(CurvePointsEqual(CurvePointAt(immersed, k), CurvePointAt(expected, k)));
            ASSERT_EQ(GetCurvePointFlags(CurvePointAt(immersed, k)),
                      GetCurvePointFlags(CurvePointAt(expected, k)));
        }
        EXPECT_EQ(HullSectionStagePosition(i), HullSectionPosition(i));
        EXPECT_NEAR(HullSectionTopZ(i), 0.0, 1e-6);
        EXPECT_NEAR(HullSectionBottomZ(i), kDraft, 1e-6);
    }
    const TStageModule& m = StageModule();
    const Point3D datum[3] = {{-50, 0, kDraft}, {0, 0, kDraft}, {50, 0, kDraft}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.datumPoints[k].x, datum[k].x);
        EXPECT_EQ(m.datumPoints[k].y, 0.0);
        EXPECT_EQ(m.datumPoints[k].z, kDraft);
    }
    EXPECT_NEAR(m.datumPoints[3].z, 0.0 - kDraft, 1e-4); // to the top of the design
    // The waterline at T/2 has y = (3B/8)(1 - (2x/L)^2): it ends at the hull's ends.
    EXPECT_NEAR(m.waterlineEnds[0], -kLength / 2.0, 0.01);
    EXPECT_NEAR(m.waterlineEnds[1], kLength / 2.0, 0.01);

    // A second refresh only re-derives the datum points.
    const int before = HullImmersedCurve(5).count;
    SetFrameOfReference(-kLength / 2.0, 0.0, 1.0, kLength / 2.0, 6.0);
    UpdateHydrostaticSections();
    EXPECT_EQ(HullImmersedCurve(5).count, before);
    EXPECT_EQ(m.datumPoints[1].z, 6.0);
    EXPECT_EQ(services.centreRefreshes, 1);
}

// The Wigley hull at its full draught (DWL at the deck, z 0), cut exactly onto its surface,
// the stem and stern lines included: the volume (4/9) L B T within the trapezoid rule's error
// over the whole length, 1/(n - 1)^2; B at midships, 5T/8 above the keel; the waterplane
// (2/3) L B within the same rule's error.
TEST_F(StageRefresh, WigleyStageHydrostaticsTakeTheWholeLength) {
    BuildWigleyDesign();
    const int savedPrecision = GetSurfacePrecision();
    SetSurfacePrecision(4);
    const double volume = WigleyVolume(kLength, kBeam, kDraft);
    const double waterplane = WigleyWaterplane(kLength, kBeam);
    for (const TWigleyVolumeCase& c : kWigleyVolumeCases) {
        SCOPED_TRACE(c.n);
        GenerateHullSections(c.n);
        ASSERT_EQ(HullSectionCount(), c.n);
        RefreshAfterDesignChange();
        THydroStage stage{};
        ComputeStageHydrostatics(stage, -kLength / 2.0, kLength / 2.0);
        const double* t = stage.T;
        EXPECT_NEAR(t[stage_result::volume], volume, c.volumeError * volume);
        EXPECT_NEAR(t[stage_result::lcb], 0.0, 1e-6 * kLength);
        EXPECT_NEAR(t[stage_result::kb], 5.0 * kDraft / 8.0, 1e-3 * 5.0 * kDraft / 8.0);
        EXPECT_NEAR(t[stage_result::waterplaneArea], waterplane,
                    1.01 * TrapezoidShortfall(c.n) * waterplane);
    }
    SetSurfacePrecision(savedPrecision);
}

TEST_F(StageRefresh, ZeroPointAxesKeepTheirFixedMarks) {
    BuildWigleyDesign();
    ReleaseZeroPointAxes(false, true, true); // x fixed, y and z free
    const int fixedBefore[3] = {ZeroPointState().fixed[0], ZeroPointState().fixed[1],
                                ZeroPointState().fixed[2]};
    const Point3D zero = GetZeroPoint();
    RefreshAfterDesignChange();
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(ZeroPointState().fixed[a], fixedBefore[a]) << a;
    }
    EXPECT_EQ(GetZeroPoint().x, zero.x);
    EXPECT_EQ(GetZeroPoint().z, zero.z);
}

// The test's own stage transform: about the pivot P, heel phi turns (y, z) by
// (y c + z s, -y s + z c), trim theta turns (x, z) by (x c - z s, x s + z c), then the pivot
// and the sinkage are added back.
struct TStage {
    double heel, trim, sinkage;
    Point3D pivot;
    Point3D Heel(Point3D p) const {
        const double c = std::cos(heel * std::numbers::pi / 180),
                     s = std::sin(heel * std::numbers::pi / 180);
        return Point3D{p.x, p.y * c + p.z * s, -p.y * s + p.z * c};
    }
    Point3D Trim(Point3D p) const {
        const double c = std::cos(trim * std::numbers::pi / 180),
                     s = std::sin(trim * std::numbers::pi / 180);
        return Point3D{p.x * c - p.z * s, p.y, p.x * s + p.z * c};
    }
    Point3D Back(Point3D p) const {
        return Point3D{p.x + pivot.x, p.y + pivot.y, p.z + pivot.z + sinkage};
    }
    Point3D Apply(Point3D p, bool withHeel = true) const {
        p = Point3D{p.x - pivot.x, p.y - pivot.y, p.z - pivot.z};
        return Back(Trim(withHeel ? Heel(p) : p));
    }
};

// Area of the convex polygon (y, z) clipped to z > 0 (Sutherland-Hodgman), the test's own.
double ClippedArea(const std::vector<Point3D>& polygon) {
    std::vector<Point3D> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point3D& a = polygon[i];
        const Point3D& b = polygon[(i + 1) % polygon.size()];
        if (a.z > 0) {
            kept.push_back(a);
        }
        if ((a.z > 0) != (b.z > 0)) {
            const double t = a.z / (a.z - b.z);
            kept.push_back(Point3D{0, a.y + t * (b.y - a.y), 0});
        }
    }
    double sum = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const Point3D& p = kept[i];
        const Point3D& q = kept[(i + 1) % kept.size()];
        sum += p.y * q.z - q.y * p.z;
    }
    return std::fabs(sum) / 2;
}

TEST_F(StageRefresh, HeeledTrimmedAndSunkBargeSections) {
    BuildBoxBargeDesign();
    const TStage stage{10.0, 1.0, 0.2, Point3D{0.0, 0.0, 0.0}};
    HullSectionSet().count = 0;
    for (double x : {-25.0, 0.0, 25.0}) {
        ASSERT_EQ(AddHullSection(x, 0), 1);
    }
    // A fourth slot whose cut is empty keeps its extremes.
    THullSectionSet& set = HullSectionSet();
    set.count = 4;
    set.position[3] = 40.0f;
    ClearCurve(set.sectionCurves.At(4));
    set.topZ[3] = -3.0;
    set.bottomZ[3] = 9.0;
    StageModule().conditionCentreOfGravity = Point3D{3.0, 1.0, 2.0};
    StageModule().referenceZeroPoint = Point3D{-5.0, 0.0, 1.0};
    InsertDownFloodingPoint(1);
    DownFloodRecordAt(0).position = Point3D{10.0, 2.0, -1.0};

    LoadStageMatrices(stage.heel, stage.trim, stage.pivot, stage.sinkage);
    THydroStage record{};
    BuildImmersedSections(record, 0);

    for (int i = 1; i <= 3; ++i) {
        const double x = HullSectionPosition(i);
        SCOPED_TRACE(x);
        std::vector<Point3D> corners;
        for (auto [y, z] : {std::pair{kBargeBeam / 2, 0.0},
                            {kBargeBeam / 2, kBargeDraft},
                            {-kBargeBeam / 2, kBargeDraft},
                            {-kBargeBeam / 2, 0.0}}) {
            corners.push_back(stage.Apply(Point3D{x, y, z}));
        }
        const double area = ClippedArea(corners);
        ASSERT_GT(area, 10.0);
        const TCurve& staged = HullStageImmersedCurve(i);
        EXPECT_NEAR(std::fabs(SignedSectionArea(staged)), area, 1e-6 * area);
        for (int k = 1; k <= staged.count; ++k) {
            EXPECT_GE(CurvePointAt(staged, k).z, 0.0f);
        }
        const TCurve& immersed = HullImmersedCurve(i);
        ASSERT_EQ(immersed.count, staged.count);
        for (int k = 1; k <= immersed.count; ++k) {
            EXPECT_NEAR(CurvePointAt(immersed, k).x, x, 1e-4); // in the section's plane
        }
        // The station point (x, 0, 0) under trim and sinkage, followed along the turned
        // vertical (-sin theta, 0, cos theta) to z = 0.
        const Point3D p = stage.Apply(Point3D{x, 0, 0}, false);
        const double theta = stage.trim * std::numbers::pi / 180;
        const double xs = p.x + (0 - p.z) / std::cos(theta) * -std::sin(theta);
        EXPECT_NEAR(HullSectionStagePosition(i), xs, 1e-4);
        double top = 1e9, bottom = -1e9;
        for (const Point3D& c : corners) {
            top = std::min(top, c.z);
            bottom = std::max(bottom, c.z);
        }
        EXPECT_NEAR(HullSectionTopZ(i), top, 1e-4);
        EXPECT_NEAR(HullSectionBottomZ(i), bottom, 1e-4);
    }
    EXPECT_EQ(HullSectionTopZ(4), -3.0);
    EXPECT_EQ(HullSectionBottomZ(4), 9.0);
    EXPECT_EQ(HullStageImmersedCurve(4).count, 0);

    const auto expectPoint = [](const double* at, const Point3D& p) {
        EXPECT_NEAR(at[0], p.x, 1e-9);
        EXPECT_NEAR(at[1], p.y, 1e-9);
        EXPECT_NEAR(at[2], p.z, 1e-9);
    };
    const Point3D cg = stage.Apply(Point3D{3.0, 1.0, 2.0});
    expectPoint(record.T + stage_value::stageGravity, cg);
    // The heeled centre of gravity: the heel alone about the pivot (the origin here).
    expectPoint(record.T + stage_value::heeledGravity, stage.Heel(Point3D{3, 1, 2}));
    const Point3D zero = stage.Apply(Point3D{-5.0, 0.0, 1.0});
    expectPoint(record.T + stage_value::zeroPoint, zero);
    EXPECT_NEAR(GetZeroPoint().y, zero.y, 1e-9);
    const Point3D df = stage.Apply(Point3D{10.0, 2.0, -1.0});
    EXPECT_NEAR(DownFloodStagePositions()[0].y, df.y, 1e-9);
    EXPECT_NEAR(DownFloodStagePositions()[0].z, df.z, 1e-9);
}

TEST_F(StageRefresh, ConditionOfEachAnalysisKind) {
    SetFrameOfReference(-50.0, 0.0, 0.0, 50.0, 5.0);
    TStageModule& m = StageModule();
    m.kind1Vcg = 3.5;
    SetAnalysisKind(1);
    EXPECT_EQ(SetAnalysisCondition(0), 0);
    EXPECT_EQ(m.conditionCentreOfGravity.z, 3.5);

    m.specified = TSpecifiedCondition{200.0, 5.0, 0.0, 0.0, 4.0, 1.0, 2.0, 0.5};
    AnalysisSettingsOf(4).solveHeel = 0;
    AnalysisSettingsOf(4).solveTrim = 1;
    AnalysisSettingsOf(4).solveSinkage = 0;
    SetAnalysisKind(4);
    EXPECT_EQ(SetAnalysisCondition(0), 0);
    const THydroStage& first = StageArrayOf(4).At(1);
    EXPECT_EQ(first.T[stage_value::heel], 5.0);
    EXPECT_EQ(first.T[stage_value::trim], 0.0); // free
    // (draft - baseline + DWL) cos(trim) cos(heel)
    EXPECT_NEAR(first.T[stage_value::sinkage], (4.0 - 5.0) * std::cos(5.0 * std::numbers::pi / 180),
                1e-12);
    EXPECT_EQ(m.conditionCentreOfGravity.x, 1.0);
    EXPECT_EQ(m.conditionCentreOfGravity.y, 0.5);
    EXPECT_EQ(m.conditionCentreOfGravity.z, 2.0);
    EXPECT_EQ(m.conditionDisplacement, 200.0);

    SetAnalysisKind(5);
    EXPECT_EQ(SetAnalysisCondition(0), 1); // KN displacement 0
    m.knDisplacements[1] = 1500.0;
    m.knLongitudinalCentre = -2.0;
    EXPECT_EQ(SetAnalysisCondition(0), 0);
    EXPECT_EQ(m.conditionCentreOfGravity.x, -2.0);
    EXPECT_EQ(m.conditionCentreOfGravity.z, 5.0);

    SetAnalysisKind(6);
    m.limitKG.index = 3;
    m.limitKG.kg[3] = 4.0;
    m.limitKGDisplacements[3] = 900.0;
    EXPECT_EQ(SetAnalysisCondition(0), 0);
    EXPECT_EQ(m.conditionCentreOfGravity.z, 5.0 - 4.0);
    EXPECT_EQ(m.conditionDisplacement, 900.0);

    for (int kind : {2, 3, 7}) {
        SCOPED_TRACE(kind);
        SetAnalysisKind(kind);
        services.totalsOk = true;
        services.weight = 0.0;
        EXPECT_EQ(SetAnalysisCondition(0), 1);
        services.weight = 640.0;
        services.centre = Point3D{1, 2, 3};
        EXPECT_EQ(SetAnalysisCondition(0), 0);
        EXPECT_EQ(m.conditionDisplacement, 640.0);
        EXPECT_EQ(m.conditionCentreOfGravity.z, 3.0);
    }

    services.tanks = {{0, false, true, 11}, {0, false, false, 12}};
    EXPECT_EQ(SetAnalysisCondition(1), 2);
    services.abortAfter = 1; // the user stops the check after the first tank
    EXPECT_EQ(SetAnalysisCondition(1), 0);
}

// Tanks turned with the hull: all on the upright refresh; with kind 7 at a chosen stage the
// intact tanks are left out, damaged ones, compartments and non-buoyant volumes are not.
TEST_F(StageRefresh, TankSectionsFollowTheStage) {
    services.tanks = {
        {0, false, true, 11}, {0, true, true, 12}, {1, false, true, 13}, {4, false, true, 14}};
    THydroStage record{};
    BuildImmersedSections(record, 1);
    EXPECT_EQ(services.builtTanks, (std::vector<int>{1, 2, 3, 4}));
    services.builtTanks.clear();
    SetAnalysisKind(7);
    BuildImmersedSections(record, 0);
    EXPECT_EQ(services.builtTanks, (std::vector<int>{2, 3, 4}));
    services.builtTanks.clear();
    SetAnalysisKind(4);
    SetSimulateFluids(1);
    BuildImmersedSections(record, 0);
    EXPECT_EQ(services.builtTanks.size(), 4u);
    SetSimulateFluids(0);
}

// A saved mesh of points (i, j, 1) turned by a pure heel of 90 degrees about the origin:
// (x, y, z) goes to (x, z, -y); the mirrored half of a symmetric entry lands in the surface
// after the copies.
TEST_F(StageRefresh, SurfaceMeshAndContourCopiesAreTurned) {
    ResetDesignModel();
    ASSERT_NE(AddSurface(), 0);
    ASSERT_NE(AddSurface(), 0);
    const int n = SurfaceMeshResolution();
    TSurfaceMeshCopy copy;
    copy.symmetric = 1;
    copy.mesh.SetSize(n + 1);
    for (int i = 1; i <= n + 1; ++i) {
        copy.mesh.At(i).SetSize(n + 1);
        for (int j = 1; j <= n + 1; ++j) {
            MakeCurvePoint(&copy.mesh.At(i).At(j), i - 1, j - 1, 1.0);
        }
    }
    StageModule().surfaceMeshCopies.push_back(copy);
    TContourCopies& contours = StageModule().contourCopies[1];
    contours.curves.SetSize(1);
    SetupCurve(contours.curves.At(1), 1, 0, 0, 0);
    MakeCurvePoint(&CurvePointAt(contours.curves.At(1), 1), 4, 2, 3);
    GetSurface(1)->edgesDirty = 1;

    LoadStageMatrices(90.0, 0.0, Point3D{0, 0, 0}, 0.0);
    TransformSurfaceMeshCopies();
    TransformContourCopies();
    const TCurvePoint& p = MeshPoint(*GetSurface(1), 2, 3);
    EXPECT_NEAR(p.x, 2.0, 1e-6);
    EXPECT_NEAR(p.y, 1.0, 1e-6);
    EXPECT_NEAR(p.z, -3.0, 1e-6);
    EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::valid));
    EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::inRegion));
    const TCurvePoint& q = MeshPoint(*GetSurface(2), 2, 3); // from (2, -3, 1)
    EXPECT_NEAR(q.y, 1.0, 1e-6);
    EXPECT_NEAR(q.z, 3.0, 1e-6);
    EXPECT_EQ(GetSurface(1)->sectionsDirty, 1);
    EXPECT_EQ(GetSurface(1)->stringersDirty, 1);
    EXPECT_EQ(GetSurface(1)->edgesDirty, 0);
    ASSERT_EQ(contours.twins.Count(), 1);
    const TCurvePoint& c = CurvePointAt(contours.twins.At(1), 1);
    EXPECT_NEAR(c.y, 3.0, 1e-6);
    EXPECT_NEAR(c.z, -2.0, 1e-6);
}

TEST_F(StageRefresh, IntactTankLoadsAreClearedForKindSeven) {
    services.tanks = {{0, false, true, 11}, {0, true, true, 12}, {1, false, true, 13}};
    services.totalsOk = true;
    services.weight = 10.0;
    THydroStage record{};
    SetAnalysisKind(2);
    ClearIntactTankLoads(record);
    EXPECT_TRUE(services.clearedItems.empty());
    SetAnalysisKind(7);
    ClearIntactTankLoads(record);
    EXPECT_EQ(services.clearedItems, std::vector<std::int32_t>{11});
}

} // namespace
