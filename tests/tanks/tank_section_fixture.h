// Designs and items for the tank-section tests: a box barge x -20..20, y -5..5, z 0..5 of flat
// hull patches with a "Structure" trunk of four flat plates round y 1..3, z 1..4, x -10..10;
// the Wigley hull of the design fixtures; box items made the way the program makes them.
#pragma once

#include <cmath>
#include <string>

#include "design/design_file.h"
#include "design/design_state.h"
#include "foundation/tolerance.h"
#include "geometry/surface_list.h"
#include "sections/hull_section_cut.h"
#include "sections/section_modules.h"
#include "sections/section_pieces.h"
#include "sections/section_properties.h"
#include "tanks/tank_sections.h"
#include "tests/design/design_fixtures.h"
#include "tests/tanks/tank_fixture.h"

namespace tank_sections_fixture {

inline constexpr double kBargeHalfLength = 20.0;
inline constexpr double kBargeHalfBeam = 5.0;
inline constexpr double kBargeDepth = 5.0;

// A flat order-2 patch through four corners (rows along x: a0, a1 at x0, b0, b1 at x1).
inline int AddFlatPatch(double x0, double x1, double ya, double za, double yb, double zb,
                        int use, int symmetrical, const std::string& name) {
    const Point3D corners[2][2] = {{{x0, ya, za}, {x0, yb, zb}}, {{x1, ya, za}, {x1, yb, zb}}};
    const int s = design_fixtures::AddPlateSurface(corners);
    TSurface& surface = *GetSurface(s);
    surface.name = name;
    surface.use = use;
    surface.symmetrical = symmetrical;
    return s;
}

inline void FinishBarge() {
    RepairBonds();
    EnsureUniqueSurfaceIds();
    SetFrameOfReference(-kBargeHalfLength, 0.0, 2.0, kBargeHalfLength, kBargeDepth);
    SetDesignLoaded(1);
    CentreViewOnDesign();
    RecomputeZeroPoint();
}

// The barge's side and bottom, mirrored; then the trunk's four plates (surfaces 3..6).
inline void BuildBargeWithTrunk() {
    design_fixtures::ResetDesignModel();
    AddFlatPatch(-kBargeHalfLength, kBargeHalfLength, kBargeHalfBeam, 0.0, kBargeHalfBeam,
                 kBargeDepth, 0, 1, "Side");
    AddFlatPatch(-kBargeHalfLength, kBargeHalfLength, kBargeHalfBeam, kBargeDepth, 0.0,
                 kBargeDepth, 0, 1, "Bottom");
    AddFlatPatch(-10.0, 10.0, 1.0, 1.0, 3.0, 1.0, 1, 0, "Structure top");
    AddFlatPatch(-10.0, 10.0, 3.0, 1.0, 3.0, 4.0, 1, 0, "Structure side");
    AddFlatPatch(-10.0, 10.0, 3.0, 4.0, 1.0, 4.0, 1, 0, "Structure bottom");
    AddFlatPatch(-10.0, 10.0, 1.0, 4.0, 1.0, 1.0, 1, 0, "Structure inner");
    FinishBarge();
}

} // namespace tank_sections_fixture

class TankSectionsTest : public TankModelTest {
protected:
    void SetUp() override {
        TankModelTest::SetUp();
        SetEqualityTolerance(1e-6);
        ResetSectionModules();
        tank_sections_fixture::BuildBargeWithTrunk();
    }
    void TearDown() override {
        ResetSectionModules();
        TankModelTest::TearDown();
        design_fixtures::ResetDesignModel();
    }

    // Appends a box-only item (prismatic unless the fore limits are given).
    static int AddBox(const std::string& name, double aftX, double foreX, double portY,
                      double starboardY, double topZ, double bottomZ) {
        InsertNewTank(TankCount());
        const int i = TankCount();
        TTank box;
        GetTankCopy(&box, i);
        box.aftX = aftX;
        box.foreX = foreX;
        box.aftPortY = box.forePortY = portY;
        box.aftStarboardY = box.foreStarboardY = starboardY;
        box.aftTopZ = box.foreTopZ = topZ;
        box.aftBottomZ = box.foreBottomZ = bottomZ;
        SetTankSpecification(i, box);
        TankAt(i).name = name;
        return i;
    }

    // The trapezoid sum of the built sections' absolute areas over their stations.
    static double BuiltVolume(int i) {
        const TTank& t = TankAt(i);
        double v = 0.0;
        for (int k = 2; k <= t.sectionCount; ++k) {
            const double a = std::fabs(SignedSectionArea(t.builtSections.At(k - 1))) +
                             std::fabs(SignedSectionArea(t.builtSections.At(k)));
            v += TrapezoidStrip(a, t.sectionX[k - 2], t.sectionX[k - 1]);
        }
        return v;
    }
};
