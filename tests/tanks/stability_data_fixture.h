// The stability data on the box barge: the calibrated box tank, a compartment, loading
// condition 1 and two damage cases, the tank model's section services and the design file's
// trimming blocks installed; and an item as the files store it (floats), to compare an item
// read back with the one written, field by field.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "design/design_opening.h" // DesignFileObject
#include "design/design_services.h"
#include "platform/answers.h"
#include "sections/hydrostatic_block.h" // ReadShift
#include "sections/tank_fluids.h"       // CalibrateTank
#include "tanks/load_conditions.h"
#include "tanks/stability_block.h"
#include "tanks/tank_list.h"
#include "tanks/tank_section_services.h"
#include "tests/tanks/tank_section_fixture.h"
#include "trimming/trim_block.h"

struct TItemImage {
    std::string name;
    std::int32_t id = 0, kind = 0, sectionCount = 0, rowCount = 0, calibrated = 0;
    std::vector<float> box, stations, points, rows;
};

inline TItemImage ImageOf(int i) {
    const TTank& t = TankAt(i);
    TItemImage m{t.name, t.id, t.kind, t.sectionCount, t.calibrationRowCount, t.calibrated,
                 {}, {}, {}, {}};
    for (double v : {t.foreX, t.aftX, t.aftPortY, t.aftStarboardY, t.aftTopZ, t.aftBottomZ,
                     t.forePortY, t.foreStarboardY, t.foreTopZ, t.foreBottomZ}) {
        m.box.push_back(static_cast<float>(v));
    }
    for (int k = 1; k <= t.sectionCount; ++k) {
        m.stations.push_back(static_cast<float>(t.sectionX[k - 1]));
        const TCurve& c = t.builtSections.At(k);
        for (int p = 1; p <= c.count; ++p) {
            const TCurvePoint& q = CurvePointAt(c, p);
            m.points.insert(m.points.end(), {q.x, q.y, q.z});
        }
    }
    for (int k = 1; k <= t.calibrationRowCount; ++k) {
        const CalibrationRow r = GetCalibrationRow(i, k);
        for (double v : {r.fillFraction, r.volume, r.sounding, r.centreX, r.centreZ,
                         r.freeSurfaceInertia}) {
            m.rows.push_back(static_cast<float>(v));
        }
    }
    return m;
}

inline void ExpectSameItem(const TItemImage& a, const TItemImage& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.sectionCount, b.sectionCount);
    EXPECT_EQ(a.rowCount, b.rowCount);
    EXPECT_EQ(a.calibrated, b.calibrated);
    EXPECT_EQ(a.box, b.box);
    EXPECT_EQ(a.stations, b.stations);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.rows, b.rows);
}

class StabilityDataTest : public TankSectionsTest {
protected:
    void SetUp() override {
        TankSectionsTest::SetUp();
        SectionServices().tanks.Install(&TankModelSectionServices());
        DesignServices().trimming.Install(&trimBlocks);
        SetupLoadConditions();
        ReadShift() = Point3D{0.0, 0.0, 0.0};
    }
    void TearDown() override {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        FinishStagedBlockData(false);
        SetupLoadConditions();
        DesignFileObject().Reset();
        ReadShift() = Point3D{0.0, 0.0, 0.0};
        SectionServices().tanks.Install(nullptr);
        DesignServices().trimming.Install(nullptr);
        TankSectionsTest::TearDown();
    }

    // The box tank (sea water, calibrated) and the compartment "Hold"; condition 1 in use with
    // a weight "Crew" and the tank's item; Intact and a case flooding the compartment, current 2.
    static void AddTanksAndConditions() {
        constexpr int kSeaWaterSlot = 2;
        const int tank = AddBox("Box tank", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
        SetTankFluid(tank, 0.0, kSeaWaterSlot);
        CalibrateTank(tank);
        const int compartment = AddBox("Hold", -15.0, -5.0, -3.0, 3.0, 1.0, 4.0);
        TankAt(compartment).kind = tank_kind::compartment;
        LoadCondition& c = LoadConditionAt(1);
        c.Activate();
        LoadItem crew;
        crew.name = "Crew";
        crew.weight = 1500.0;
        crew.lcg = 3.0;
        crew.vcg = 1.5;
        c.SetItem(c.InsertItem(0), crew);
        c.AddTankItem(tank);
        TDamageCaseList& cases = DamageCases();
        cases.ResetToIntact();
        cases.AddCase();
        cases.SetTankDamage(2, compartment, 1);
        cases.SetCurrentCase(2);
    }

    TTrimBlockDesignServices trimBlocks;
};
