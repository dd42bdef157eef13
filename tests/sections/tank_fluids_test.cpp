/*
 * Checks the volumes, centres, free surfaces, fill levels and calibration tables of a tank against
 * the closed forms of a rectangular box. The services double plays the tank: the functions under
 * test ask it for sections at a level, it builds and cuts them on demand, and it keeps the level
 * guess and table rows they hand back. The fixture installs the double before each test and
 * removes it afterwards, so a test changes the tank's sizes directly and the double answers from
 * them. Lengths are in metres and z grows downward from the tank top.
 */
#include "sections/tank_fluids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/display_units.h"
#include "foundation/tolerance.h"
#include "geometry/curve_ops.h"
#include "sections/section_clipping.h"
#include "sections/section_pieces.h"
#include "sections/stage_matrices.h"
#include "tests/sections/section_fixture.h"

namespace {

// One box tank of length L, breadth B and depth D (top z = 0, bottom z = D) with three
// sections at x = 0, L/2, L, in the stage frame of identity matrices; a calibration table.
struct TBoxTank final : TSectionServices {
    double length = 10.0, breadth = 4.0, depth = 1.2, permeability = 0.98;
    int kind = 0;
    // Sections are numbered from 1 by the callers and stored from 0, hence the k - 1 in the
    // accessors; at() throws on a number outside 1 to 3.
    std::vector<TCurve> cut = std::vector<TCurve>(3);
    std::vector<TTankCalibrationRow> rows;
    bool levelStored = false;
    double levelFraction = 0.0;
    int builds = 0;

    // With length 10, sections 1, 2 and 3 lie at x = 0, 5 and 10.
    double X(int i) const { return (i - 1) * length / 2; }
    // Rebuilds the three boxes from the current sizes on each call, so a cut at one level leaves
    // nothing behind for the next. The contour is closed and oriented first, then clipped to the
    // part below the level, but only when the last argument is not zero.
    void UpdateTankStageSections(int, double level, const TStageMatrix&, const TStageMatrix&,
                                 const TStageMatrix&, int, int cutAtLevel) override {
        ++builds;
        for (int i = 1; i <= 3; ++i) {
            TCurve box = Polyline(
                {{-breadth / 2, 0}, {breadth / 2, 0}, {breadth / 2, depth}, {-breadth / 2, depth}},
                X(i));
            CloseCurve(box, 0.0, 1, 0);
            OrientCurvePositive(box);
            if (cutAtLevel != 0) {
                TCurvePoint inner{}, outer{};
                std::int32_t crossed = 0;
                ClipSectionBelowWaterline(static_cast<float>(level), box, &inner, &outer, &crossed);
            }
            cut[i - 1] = box;
        }
    }
    int TankKind(int) override { return kind; }
    int TankMemberCount(int) override { return 1; }
    int TankSectionCount(int) override { return 3; }
    const TCurve* TankSectionContour(int, int k) override { return &cut.at(k - 1); }
    const TCurve* TankStageSectionContour(int, int k) override { return &cut.at(k - 1); }
    double TankSectionX(int, int i) override { return X(i); }
    double TankStageSectionX(int, int i) override { return X(i); }
    double TankIntactPermeability(int) override { return permeability; }
    bool TankStageZRange(int, double* top, double* bottom) override {
        *top = 0.0;
        *bottom = depth;
        return true;
    }
    // Writes the fraction in either case; the result alone tells whether one has been stored.
    bool GetTankLevelGuess(int, double* f) override {
        *f = levelFraction;
        return levelStored;
    }
    void SetTankLevelGuess(int, double f) override {
        levelFraction = f;
        levelStored = true;
    }
    bool EnsureTankBuilt(int) override { return true; }
    bool calibrated = false;
    bool TankCalibrated(int) override { return calibrated; }
    double TankFullVolume(int) override { return permeability * length * breadth * depth; }
    int TankCalibrationRowCount(int) override { return static_cast<int>(rows.size()); }
    TTankCalibrationRow TankCalibrationRow(int, int w) override { return rows.at(w - 1); }
    bool SetTankCalibrationRowCount(int, int n) override {
        // Refusing before the assignment leaves the old rows as they were.
        if (n > 28) {
            return false;
        }
        rows.assign(static_cast<std::size_t>(n), TTankCalibrationRow{});
        return true;
    }
    void SetTankCalibrationRow(int, int w, const TTankCalibrationRow& r) override {
        rows.at(w - 1) = r;
    }
};

class TankFluids : public SectionFixture {
protected:
    void SetUp() override {
        SectionFixture::SetUp();
        SetStageMatricesToIdentity();
        SetSectionServices(&tank);
        savedUnit = GetLengthUnit();
    }
    // The length unit and the services pointer outlive the fixture: the unit is put back, and the
    // pointer is cleared before the tank it refers to is destroyed.
    void TearDown() override {
        SetLengthUnit(savedUnit);
        SetSectionServices(nullptr);
        SectionFixture::TearDown();
    }
    double Full() const { return tank.permeability * tank.length * tank.breadth * tank.depth; }

    TBoxTank tank;
    std::int32_t savedUnit = 0;
};

// The fluid fills z = 0.6 to 1.2, so its volume is 0.98 x 24 = 23.52, its centre lies midway at
// 0.9, and the free surface moment is L B^3 / 12 = 53.33, without the permeability. With the last
// argument true the moment is zero.
TEST_F(TankFluids, HalfDepthVolumeCentreAndFreeSurface) {
    TTankCalibrationRow row;
    TankPropertiesAtLevel(1, 0.6, &row, false);
    EXPECT_NEAR(row.volume, 0.98 * 10 * 4 * 0.6, 1e-5);
    EXPECT_NEAR(row.centreX, 5.0, 1e-5);
    EXPECT_NEAR(row.centreY, 0.0, 1e-5);
    EXPECT_NEAR(row.centreZ, 0.9, 1e-5);
    EXPECT_NEAR(row.freeSurfaceMoment, 10.0 * 4 * 4 * 4 / 12, 1e-5);
    EXPECT_NEAR(TankVolumeAtLevel(1, 0.6), row.volume, 1e-5);
    TankPropertiesAtLevel(1, 0.6, &row, true);
    EXPECT_EQ(row.freeSurfaceMoment, 0.0);
}

TEST_F(TankFluids, SearchFindsTheLevelOfAFraction) {
    TTankCalibrationRow row;
    FindTankLevelForFill(1, 0.0, 1.2, 1.0, 0.5, Full(), 0.001, &row, false);
    EXPECT_NEAR(row.fillFraction, 0.5, 0.001);
    // A tolerance of 0.001 in the fraction is 0.0012 m over the 1.2 m depth.
    EXPECT_NEAR(row.sounding, 0.6, 0.0012);
    EXPECT_TRUE(tank.levelStored);
    EXPECT_NEAR(tank.levelFraction, 0.5, 0.001);
}

// Amounts above full are held at fraction 1. Sounding and ullage add up to the depth: a quarter of
// the volume stands 0.3 m deep and leaves 0.9 m.
TEST_F(TankFluids, FillStates) {
    struct Case {
        const char* name;
        double amount;
        bool byVolume;
        double fraction, volume, sounding, ullage;
    };
    const double full = Full();
    const Case cases[] = {
        {"by volume above full", 2 * full, true, 1.0, full, 1.2, 0.0},
        {"by fraction 0.9995", 0.9995, false, 0.9995, full, 1.2, 0.0},
        {"nearly empty", 0.000005, false, 0.000005, 0.0, 0.0, 1.2},
        {"a quarter by volume", full / 4, true, 0.25, full / 4, 0.3, 0.9},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Forgets the level of the previous case, so that no case starts from another's answer.
        tank.levelStored = false;
        TTankCalibrationRow row;
        ASSERT_EQ(TankFillState(1, k.amount, k.byVolume, &row), 1);
        EXPECT_NEAR(row.fillFraction, k.fraction, 0.001);
        EXPECT_NEAR(row.volume, k.volume, 0.001 * full);
        EXPECT_NEAR(row.sounding, k.sounding, 0.002);
        EXPECT_NEAR(row.ullage, k.ullage, 0.002);
    }
    tank.kind = 1; // a compartment
    TTankCalibrationRow untouched;
    // A marker value: a tank of another kind must return 0 and leave the record alone.
    untouched.volume = 7.0;
    EXPECT_EQ(TankFillState(1, 0.5, false, &untouched), 0);
    EXPECT_EQ(untouched.volume, 7.0);
}

// The row count is the number of steps over the depth, rounded up, plus two: 1.2 / 0.05 = 24 gives
// 26, 1.4 / 0.1 = 14 gives 16, and 1.2 / 0.06096 = 19.7 gives 22.
TEST_F(TankFluids, CalibrationStepsAndRows) {
    struct Case {
        const char* name;
        double depth;
        std::int32_t unit;
        double step;
        int rows;
    };
    const Case cases[] = {
        {"metric 1.2 m", 1.2, kLengthMetres, 0.05, 26},
        {"metric 1.4 m", 1.4, kLengthMetres, 0.1, 16},
        {"feet 1.2 m", 1.2, kLengthFeet, 0.2 * 0.3048, 22},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SetLengthUnit(k.unit);
        tank.depth = k.depth;
        tank.rows.clear();
        EXPECT_NEAR(CalibrationStep(k.depth, IsMetricLengthUnit() != 0), k.step, 1e-12);
        CalibrateTank(1);
        ASSERT_EQ(int(tank.rows.size()), k.rows);
        const double full = Full();
        EXPECT_NEAR(tank.rows[0].volume, full, 1e-5);
        EXPECT_EQ(tank.rows[0].fillFraction, 1.0);
        EXPECT_NEAR(tank.rows[1].fillFraction, 0.9799, 0.0001);
        EXPECT_NEAR(tank.rows.back().fillFraction, 0.01, 0.0001);
        for (std::size_t w = 0; w < tank.rows.size(); ++w) {
            const TTankCalibrationRow& r = tank.rows[w];
            // Only the full row exceeds this limit; the next one, at 0.9799, still has its free
            // surface.
            if (r.fillFraction > 0.9825) {
                EXPECT_EQ(r.freeSurfaceMoment, 0.0) << w;
            } else {
                EXPECT_NEAR(r.freeSurfaceMoment, 10.0 * 4 * 4 * 4 / 12, 1e-5) << w;
            }
            // Between rows 2 and the last the soundings fall by one step.
            if (w >= 2 && w + 1 < tank.rows.size()) {
                EXPECT_NEAR(r.sounding, (k.rows - 1 - int(w)) * k.step, 1e-5) << w;
                EXPECT_NEAR(r.volume, full * r.sounding / k.depth, 1e-5) << w;
            }
        }
    }
    // 140 m deep: 30 rows, refused; the old table stays.
    SetLengthUnit(kLengthMetres);
    tank.depth = 140.0;
    tank.rows.assign(3, TTankCalibrationRow{});
    tank.rows[0].volume = 5.0;
    CalibrateTank(1);
    ASSERT_EQ(tank.rows.size(), 3u);
    EXPECT_EQ(tank.rows[0].volume, 5.0);
}

// Each guard of the search gives finite values: equal bracket fractions bisect, and a start
// from calibration rows whose first sounding is 0 is the bottom.
TEST_F(TankFluids, GuardsGiveFiniteValues) {
    TTankCalibrationRow row;
    tank.breadth = 0.0; // every level gives fraction 0 = the lower bracket's
    // Full() is 0 for a tank without breadth, so a full volume of 1.0 is passed instead.
    FindTankLevelForFill(1, 0.0, 1.2, 0.6, 0.5, 1.0, 0.001, &row, false);
    EXPECT_TRUE(std::isfinite(row.sounding));
    EXPECT_FALSE(tank.levelStored); // never within the tolerance
    tank.breadth = 4.0;

    tank.calibrated = true;
    // Both rows have sounding 0, so they say nothing about where half full lies; the search must
    // still reach it.
    tank.rows.assign(2, TTankCalibrationRow{});
    tank.rows[0].fillFraction = 1.0; // sounding 0
    TTankCalibrationRow state;
    ASSERT_EQ(TankFillState(1, 0.5, false, &state), 1);
    EXPECT_TRUE(std::isfinite(state.sounding));
    EXPECT_NEAR(state.fillFraction, 0.5, 0.001);
}

} // namespace
