// The equilibrium tests' hulls, built section by section into the hull section set: a box of
// L 100, B 10, D 10 m (41 closed rectangles) and a circular cylinder of R 5 m (41 circles of
// 720 points), both with the design waterline 5 m above the keel at z 0 (keel z 5, deck z -5);
// the loading condition and a bounded loop of iteration calls.
#pragma once

#include <cmath>
#include <numbers>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "design/zero_point.h"
#include "foundation/tolerance.h"
#include "geometry/curve_ops.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/section_pieces.h" // OrientCurvePositive
#include "sections/water_surface.h"
#include "stability/analysis_state.h"
#include "stability/equilibrium.h"
#include "stability/stability_modules.h"
#include "tanks/heel_stages.h"
#include "tests/document/dialog_fixture.h"

namespace equilibrium_fixture {

inline constexpr double kL = 100.0, kB = 10.0, kD = 10.0, kT = 5.0, kR = 5.0;
inline constexpr double kRho = 1025.2;
inline constexpr double kKeelZ = 5.0; // the baseline; the DWL is z 0
inline constexpr int kSections = 41;

inline double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
inline double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

inline void AddPoint(TCurve& c, double x, double y, double z) {
    TCurvePoint p;
    MakeCurvePoint(&p, x, y, z);
    AppendCurvePointValue(p, c);
}

// Section i (1-based) of the set: a closed curve of (y, z) points at x.
template <typename Points>
void StoreSection(int i, double x, Points points) {
    TCurve c;
    SetupCurve(c, 0, 0, 0, 0);
    points(c, x);
    CloseCurve(c, 0.0, 1, 0);
    OrientCurvePositive(c);
    THullSectionSet& s = HullSectionSet();
    CopyCurve(s.sectionCurves.At(i), c);
    s.position[i - 1] = s.stagePosition[i - 1] = static_cast<float>(x);
}

inline double SectionX(int i) {
    return -kL / 2.0 + (i - 1) * kL / (kSections - 1);
}

inline void BuildBox() {
    SetHullSectionCountBucket(kSections);
    for (int i = 1; i <= kSections; ++i) {
        StoreSection(i, SectionX(i), [](TCurve& c, double x) {
            AddPoint(c, x, -kB / 2, kKeelZ - kD);
            AddPoint(c, x, kB / 2, kKeelZ - kD);
            AddPoint(c, x, kB / 2, kKeelZ);
            AddPoint(c, x, -kB / 2, kKeelZ);
        });
    }
}

inline void BuildCylinder() {
    SetHullSectionCountBucket(kSections);
    for (int i = 1; i <= kSections; ++i) {
        StoreSection(i, SectionX(i), [](TCurve& c, double x) {
            for (int k = 0; k < 720; ++k) {
                const double a = 2.0 * std::numbers::pi * k / 720;
                AddPoint(c, x, kR * std::cos(a), kR * std::sin(a));
            }
        });
    }
}

class EquilibriumFixture : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        SetEqualityTolerance(1e-6);
        SetDesignSize(kL);
        ResetSectionModules();
        ResetStabilityModules();
        ResetWaterSurface();
        ClearDownFloodingPoints();
        SetHeelToPort(0);
        SetFrameOfReference(-kL / 2.0, 0.0, 0.0, kL / 2.0, kKeelZ);
    }
    void TearDown() override {
        ClearDownFloodingPoints();
        ResetWaterSurface();
        ResetStabilityModules();
        StageModule().grounding = TGroundingState();
        ResetSectionModules();
        ResetDesignModules(); // the frame of reference moved in SetUp
        SetDesignSize(kClearedDesignSize);
        DialogFixture::TearDown();
    }

    // The loading condition: weight (kg), centre of gravity lcg, tcg and kg above the keel.
    static void SetCondition(double weight, double lcg, double tcg, double kg) {
        StageModule().conditionDisplacement = weight;
        StageModule().conditionCentreOfGravity = Point3D{lcg, tcg, kKeelZ - kg};
    }

    // The run of the kind with n stages and the solve flags, its stages zeroed, started.
    static StageRunState& StartRun(int kind, int n, int sinkage, int trim, int heel) {
        SetAnalysisKind(kind);
        THydroStageArray& stages = StageArrayOf(kind);
        stages.SetCount(n);
        for (int s = 1; s <= n; ++s) {
            stages.At(s) = THydroStage{};
        }
        StageRunState& run = StageRunStateOf(kind);
        ResetAnalysisSettingsRecord(run);
        run.stageCount = n;
        run.solveSinkage = sinkage;
        run.solveTrim = trim;
        run.solveHeel = heel;
        run.newStage = 1;
        return run;
    }

    static THydroStage& Stage(int kind, int s) { return StageArrayOf(kind).At(s); }

    // Calls the iteration as a driver does until the run fails or finishes, at most bound
    // times; the number of calls.
    static int Iterate(int kind, int bound = 1000) {
        StageRunState& run = StageRunStateOf(kind);
        int calls = 0;
        while (run.status != 1 && run.status != 3 && calls < bound) {
            THydroStage& stage = Stage(kind, run.stage);
            const THydroStage previous = run.stage > 1 ? Stage(kind, run.stage - 1) : stage;
            DoEquilibriumIteration(run, stage, previous, kind);
            ++calls;
        }
        return calls;
    }
};

} // namespace equilibrium_fixture
