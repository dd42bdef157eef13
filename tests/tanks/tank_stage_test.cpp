/*
 * Checks what is worked out from built tank sections: calibration rows, fill states, sections
 * turned into a stage, and the flooded volume taken off the displacement. Most expected values are
 * closed forms for a box or the Wigley hull. The fixture connects the tank model to the section
 * services and adds one box tank without building it. Stage matrices, damage cases, hull sections
 * and services are shared global state, so tests load them before the calls that read them.
 */
#include "tanks/tank_stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry/surface_list.h"
#include "sections/hull_section_set.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_matrices.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "sections/tank_fluids.h"
#include "sections/water_surface.h"
#include "tanks/tank_section_services.h"
#include "tests/tanks/tank_section_fixture.h"

namespace {

// The barge's tank x 5..15, y -2..3, z 1..4 under the program's own section services.
class TankStageTest : public TankSectionsTest {
protected:
    void SetUp() override {
        TankSectionsTest::SetUp();
        // Connects the section code to the tank model; TearDown detaches it before the base class
        // clears the tanks and the design.
        SectionServices().tanks.Install(&TankModelSectionServices());
        tank = AddBox("Tank", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
        TankAt(tank).intactPermeability = 0.98;
    }
    void TearDown() override {
        SectionServices().tanks.Install(nullptr);
        TankSectionsTest::TearDown();
    }

    // Number of the fixture's tank, set in SetUp. It mustn't be used once a test has deleted that
    // tank.
    int tank = 0;
};

TEST_F(TankStageTest, CalibrationOfABoxTankMatchesItsClosedForms) {
    CalibrateTank(tank);
    ASSERT_TRUE(TankCalibrated(tank));
    const int n = TankCalibrationRowCount(tank);
    ASSERT_GT(n, 2);
    // Permeability times the box volume of 5 x 3 x 10, which is 147.
    EXPECT_NEAR(TankFullVolume(tank), 0.98 * 150.0, 1e-6);
    // Starts above any sounding so that the first row passes; after that the soundings must fall
    // strictly.
    double previous = 1e9;
    for (int w = 1; w <= n; ++w) {
        SCOPED_TRACE(w);
        const CalibrationRow r = GetCalibrationRow(tank, w);
        const double h = r.sounding;
        EXPECT_LT(h, previous); // fullest first
        previous = h;
        // Sounding is the depth of fluid above the bottom. At h 2 the volume is 0.98 x 50 x 2 =
        // 98.
        EXPECT_NEAR(r.volume, 0.98 * 10.0 * 5.0 * h, 1e-6 * 150.0);
        EXPECT_NEAR(r.centreX, 10.0, 1e-5);
        EXPECT_NEAR(r.centreY, 0.5, 1e-5);
        // z grows downward and the bottom is at 4, so the fluid's centre lies h/2 above it: z 3 at
        // h 2.
        EXPECT_NEAR(r.centreZ, 4.0 - h / 2.0, 1e-5);
        // Length times breadth cubed over 12 gives 104.17, with no permeability in it. Above a
        // fill of 0.9825 the row counts as having no free surface, so 0 is expected.
        EXPECT_NEAR(r.freeSurfaceInertia, r.fillFraction > 0.9825 ? 0.0 : 10.0 * 125.0 / 12.0,
                    1e-4);
    }
    TTankCalibrationRow half;
    // Half full means a sounding of 1.5, half of 147 in volume, and a centre 0.75 above the
    // bottom.
    ASSERT_EQ(TankFillState(tank, 0.5, false, &half), 1);
    EXPECT_NEAR(half.volume, 73.5, 1e-3);
    EXPECT_NEAR(half.centreZ, 3.25, 1e-3);
}

// Fill states one after another in one stage, the box deepened between them: each finds the
// level of its own fill in the box as it is then (volume 0.98 10 5 h at sounding h).
TEST_F(TankStageTest, FillStatesInOneStageFollowTheBoxAsItIsNow) {
    struct Case {
        const char* name;
        double bottomZ, fill;
    };
    // Order matters: each case starts from what the one before left, and the last repeats the
    // first after the deeper box, so results kept from that box would show.
    const Case cases[] = {
        {"half of 3 m", 4.0, 0.5},
        {"a quarter of 3 m, from the half", 4.0, 0.25},
        {"half of 3.5 m after deepening", 4.5, 0.5},
        {"half of 3 m again", 4.0, 0.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TTank box;
        GetTankCopy(&box, tank);
        box.aftBottomZ = box.foreBottomZ = k.bottomZ;
        SetTankSpecification(tank, box);
        // Calibrates only where needed, so a fill state may also be taken from rows that an
        // earlier case made.
        if (!TankCalibrated(tank)) {
            CalibrateTank(tank);
        }
        ASSERT_TRUE(TankCalibrated(tank));
        const double depth = k.bottomZ - 1.0;
        // For the deepened box the depth is 3.5 and h is 1.75, which gives a volume of 85.75 and a
        // centre at z 3.625.
        const double h = k.fill * depth;
        TTankCalibrationRow row;
        ASSERT_EQ(TankFillState(tank, k.fill, false, &row), 1);
        EXPECT_NEAR(row.fillFraction, k.fill, 0.001);
        EXPECT_NEAR(row.sounding, h, 0.001 * depth);
        EXPECT_NEAR(row.ullage, depth - h, 0.001 * depth);
        EXPECT_NEAR(row.volume, 0.98 * 50.0 * h, 0.001 * 0.98 * 50.0 * depth);
        EXPECT_NEAR(row.centreZ, k.bottomZ - h / 2.0, 0.001 * depth);
    }
}

// The wide box in the Wigley hull, x -20..20, z 1..4: at level z each section holds
// B f(x) (g(4) - g(z)), g(z) = z - z^3 / (3 T^2), and its free surface is 2y = B f(x)(1 - z^2/T^2)
// wide, with f(x) = 1 - (2x/L)^2. The rows are integrated over the tank's own stations.
TEST_F(TankStageTest, CalibrationOfAWigleyBoundedTankMatchesTheHullsClosedForms) {
    using namespace design_fixtures;
    BuildWigleyDesign();
    SetSurfacePrecision(4);
    // The box made for the barge is removed first, so only the wide one remains in the Wigley
    // design.
    DeleteTank(tank);
    const int wide = AddBox("Wide", -20.0, 20.0, -6.0, 6.0, 1.0, 4.0);
    CalibrateTank(wide);
    ASSERT_TRUE(TankCalibrated(wide));
    const TTank& t = TankAt(wide);
    const auto f = [](double x) { return 1.0 - (2.0 * x / kLength) * (2.0 * x / kLength); };
    const auto g = [](double z) { return z - z * z * z / (3.0 * kDraft * kDraft); };
    // Trapezoid sum of a function of x over the tank's own stations, so the expected figures carry
    // the same integration error as the calibration.
    const auto alongStations = [&t](const auto& ordinate) {
        double sum = 0.0;
        for (int k = 2; k <= t.sectionCount; ++k) {
            sum += TrapezoidStrip(ordinate(t.sectionX[k - 2]) + ordinate(t.sectionX[k - 1]),
                                  t.sectionX[k - 2], t.sectionX[k - 1]);
        }
        return sum;
    };
    const int n = TankCalibrationRowCount(wide);
    ASSERT_GE(n, 5);
    // Avoids the first two and the last row, because a row above 0.9825 fill has no inertia to
    // compare; the assertion below makes sure of that. With the minimum of five rows this takes 3,
    // 2 and 4.
    for (int w : {3, n / 2, n - 1}) {
        const CalibrationRow r = GetCalibrationRow(wide, w);
        // Turns the sounding, measured up from the bottom at 4, into the level of the fluid
        // surface.
        const double z = 4.0 - r.sounding;
        SCOPED_TRACE(z);
        const double volume =
            alongStations([&](double x) { return kBeam * f(x) * (g(4.0) - g(z)); });
        const double inertia = alongStations([&](double x) {
            const double b = kBeam * f(x) * (1.0 - z * z / (kDraft * kDraft));
            // Inertia of the surface per unit of length; alongStations then integrates it over the
            // tank.
            return b * b * b / 12.0;
        });
        EXPECT_NEAR(r.volume, volume, volume * 1e-3);
        ASSERT_LE(r.fillFraction, 0.9825);
        EXPECT_NEAR(r.freeSurfaceInertia, inertia, inertia * 1e-3);
    }
}

TEST_F(TankStageTest, StageSectionsAreTheBuiltSectionsTurned) {
    ASSERT_EQ(EnsureTankSections(tank), 1);
    LoadStageMatrices(10.0, 0.0, Point3D{0.0, 0.0, 2.0}, 0.0);
    // A reference, not a copy: when the matrices are reset to identity further down, m shows the
    // new values.
    const TStageMatrices& m = StageMatrices();
    UpdateTankStageSections(tank, 0.0, m.stage, m.untrim, m.trimSink, 0, 0);
    const TTank& t = TankAt(tank);
    for (int k = 1; k <= t.sectionCount; ++k) {
        const TCurve& built = t.builtSections.At(k);
        const TCurve& stage = t.stageSections.At(k);
        ASSERT_EQ(stage.count, built.count);
        double zMin = 1e9, zMax = -1e9;
        for (int p = 1; p <= built.count; ++p) {
            const TCurvePoint& b = CurvePointAt(built, p);
            const Point3D want = TransformByStageMatrix(m.stage, Point3D{b.x, b.y, b.z});
            EXPECT_NEAR(CurvePointAt(stage, p).y, want.y, 1e-5);
            EXPECT_NEAR(CurvePointAt(stage, p).z, want.z, 1e-5);
            zMin = std::min(zMin, want.z);
            zMax = std::max(zMax, want.z);
        }
        // The top is the least z because z grows downward. It is taken from the turned points, as
        // heel can make another corner the highest.
        EXPECT_NEAR(TankSectionTopZ(tank, k), zMin, 1e-5);
        EXPECT_NEAR(TankSectionBottomZ(tank, k), zMax, 1e-5);
        // Heel about x keeps every station where the vertical is.
        EXPECT_NEAR(t.stageSectionX[k - 1], t.sectionX[k - 1], 1e-9);
    }
    double top = 0.0, bottom = 0.0;
    EXPECT_TRUE(TankStageZRange(tank, &top, &bottom));

    // Damaged: clipped at the sea surface unless sections only are asked for.
    DamageCases().AddCase();
    DamageCases().SetTankDamage(2, tank, 1);
    DamageCases().SetCurrentCase(2);
    SetStageMatricesToIdentity();
    // The sections span z 1..4 and the sea surface is at 2, so the lower 2 of 3 remain filled: 5 x
    // 2. Each section also gives one waterline point.
    UpdateTankStageSections(tank, 0.0, m.stage, m.untrim, m.trimSink, 0, 0);
    EXPECT_EQ(t.waterlinePoints.At(1).count, t.sectionCount);
    for (int k = 1; k <= t.sectionCount; ++k) {
        EXPECT_NEAR(std::fabs(SignedSectionArea(t.filledSections.At(k))), 5.0 * 2.0, 1e-4);
    }
    // The 1 asks for sections only: the filled sections return to the full 15 and the earlier
    // waterline points are removed.
    UpdateTankStageSections(tank, 0.0, m.stage, m.untrim, m.trimSink, 1, 0);
    EXPECT_EQ(t.waterlinePoints.At(1).count, 0);
    EXPECT_NEAR(std::fabs(SignedSectionArea(t.filledSections.At(1))), 15.0, 1e-4);

    // A vertical without z: every station at 0.
    TStageMatrix flat;
    flat.m[2][2] = 0.0;
    flat.m[2][0] = 1.0;
    flat.m[0][0] = 0.0;
    flat.m[0][2] = 1.0;
    UpdateTankStageSections(tank, 0.0, m.stage, m.untrim, flat, 1, 0);
    for (int k = 1; k <= t.sectionCount; ++k) {
        EXPECT_EQ(t.stageSectionX[k - 1], 0.0) << k;
    }
}

TEST_F(TankStageTest, AnUnbuiltItemIsLeftUntouched) {
    const TStageMatrices& m = StageMatrices();
    // A marker value: the item hasn't been built, so the update must return without writing, and 7
    // must survive.
    TankAt(tank).sectionMaxZ[0] = 7.0;
    UpdateTankStageSections(tank, 0.0, m.stage, m.untrim, m.trimSink, 0, 1);
    EXPECT_EQ(TankAt(tank).sectionMaxZ[0], 7.0);
    EXPECT_EQ(TankAt(tank).waterlinePoints.At(1).count, 0);
}

// A compartment open to the sea in the current damage case takes its flooded part, z 2..4
// below the DWL, off the barge's displacement: 1025.2 (40 10 3 - 0.95 10 5 2).
TEST_F(TankStageTest, ADamagedCompartmentTakesItsFloodedVolumeOffTheDisplacement) {
    TankAt(tank).kind = tank_kind::compartment;
    TankAt(tank).intactPermeability = 0.95;
    DamageCases().AddCase();
    DamageCases().SetTankDamage(2, tank, 1);
    DamageCases().SetCurrentCase(2);
    // The sections must exist before the stage is calculated, since a stage update leaves an
    // unbuilt item untouched.
    ASSERT_EQ(EnsureTankSections(tank), 1);
    SetUpHullSectionSet();
    SetUpStageHydrostatics();
    HullSectionSet().count = 0;
    // Twenty-one hull sections from x -20 to 20, two apart, after the count was set to zero.
    for (int n = 0; n <= 20; ++n) {
        ASSERT_EQ(AddHullSection(-20.0 + 2.0 * n, 0), 1) << n;
    }
    LoadStageMatrices(0.0, 0.0, Point3D{0.0, 0.0, 2.0}, 0.0);
    THydroStage record{};
    BuildImmersedSections(record, 0);
    ComputeStageHydrostatics(record, -20.0, 20.0);
    // The barge displaces 1200 at draught 3; the flooded part is 10 x 5 x 2 = 100, of which 0.95
    // is open to water. That leaves 1105, times the density of 1025.2.
    const double want = 1025.2 * (40.0 * 10.0 * 3.0 - 0.95 * 100.0);
    EXPECT_NEAR(record.T[stage_result::displacement], want, want * 1e-6);
    // Its lengthwise curves are cut at the sea surface too: the top line lies above it.
    EXPECT_EQ(TankAt(tank).stageLengthwiseCurves.At(3).count, 0);
    EXPECT_GE(TankAt(tank).stageLengthwiseCurves.At(4).count, 2);
    // Empties the shared hull section set so that this test's sections don't reach the next one.
    SetUpHullSectionSet();
}

TEST_F(TankStageTest, CalibratedFlagSortAndCentreRules) {
    SetTankCalibrationRowCount(tank, 1);
    // The values are fill fraction, volume and sounding. A single row is no calibration, and
    // updating the flag also clears it, so its volume then reads 0.
    SetCalibrationRow(tank, 1, CalibrationRow{1.0, 5.0, 2.0});
    UpdateCalibratedFlag(tank);
    EXPECT_FALSE(TankCalibrated(tank));
    EXPECT_EQ(GetCalibrationRow(tank, 1).volume, 0.0);

    SetTankCalibrationRowCount(tank, 3);
    SetCalibrationRow(tank, 1, CalibrationRow{0.0, 0.0, 0.5});
    SetCalibrationRow(tank, 2, CalibrationRow{0.0, 0.0, 2.0});
    SetCalibrationRow(tank, 3, CalibrationRow{0.5, 1.0, 1.0});
    UpdateCalibratedFlag(tank);
    EXPECT_FALSE(TankCalibrated(tank)); // two rows of fill 0
    SetCalibrationRow(tank, 2, CalibrationRow{1.0, 2.0, 2.0});
    UpdateCalibratedFlag(tank);
    ASSERT_TRUE(TankCalibrated(tank));
    // Puts the greatest sounding first: 0.5, 2, 1 becomes 2, 1, 0.5. The full volume then matches
    // that of the fullest row.
    SortCalibrationRows(tank);
    EXPECT_EQ(GetCalibrationRow(tank, 1).sounding, 2.0);
    EXPECT_EQ(GetCalibrationRow(tank, 2).sounding, 1.0);
    EXPECT_EQ(GetCalibrationRow(tank, 3).sounding, 0.5);
    EXPECT_EQ(TankFullVolume(tank), 2.0);

    const int ends = AddBox("Ends", 20.0, 30.0, -1.0, 1.0, 0.0, 4.0);
    TTank box;
    GetTankCopy(&box, ends);
    box.foreTopZ = 2.0;
    SetTankSpecification(ends, box);
    // The mean of the four z limits 0, 4, 2 and 4. The centroid of the volume would be about 2.44,
    // since the deeper aft end weighs more. No sections are built for this.
    EXPECT_DOUBLE_EQ(TankCentreZ(ends), 2.5);
}

} // namespace
