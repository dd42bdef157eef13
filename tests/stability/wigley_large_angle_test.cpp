// The benchmark's large-angle run of the Wigley sample (45 sections, KG 4 m, the weight its
// displacement at draft 5 m, 15 stages 0..70 degrees): every stage balanced.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_set.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_refresh.h"
#include "tests/design/design_fixtures.h"
#include "tests/stability/equilibrium_fixture.h"

namespace {

using namespace equilibrium_fixture;

class WigleyLargeAngle : public EquilibriumFixture {
protected:
    void TearDown() override {
        EquilibriumFixture::TearDown();
        design_fixtures::ResetDesignModel();
    }
};

TEST_F(WigleyLargeAngle, EveryStageFloatsAtTheWeightAndTheUprightOneWithoutLever) {
    BuildWigleySample();
    GenerateHullSections(45);
    TStageModule& m = StageModule();
    m.referenceZeroPoint = GetZeroPoint();
    m.sectionsCurrent = 0;
    UpdateHydrostaticSections();
    const TFrameOfReference frame = FrameOfReference();
    SetAnalysisKind(2);
    THydroStage draft5{};
    draft5.T[stage_value::sinkage] = 5.0 - (frame.baseline - frame.dwl);
    PlaceHullForStage(draft5, frame.midships, 0.0, frame.dwl);
    ComputeStageHydrostatics(draft5, m.waterlineEnds[0], m.waterlineEnds[1]);
    const double weight = draft5.T[stage_result::displacement];
    ASSERT_GT(weight, 0.0);
    SetCondition(weight, frame.midships, 0.0, 4.0);

    StageRunState& run = StartRun(analysis_kind::largeAngle, 15, 1, 1, 0);
    for (int s = 1; s <= 15; ++s) {
        Stage(2, s).T[stage_value::heel] = 5.0 * (s - 1);
    }
    Iterate(2, 15 * 106);
    ASSERT_EQ(run.status, 3);
    const double length = PerpendicularsLength();
    for (int s = 1; s <= 15; ++s) {
        SCOPED_TRACE(s);
        const double* t = Stage(2, s).T;
        EXPECT_EQ(t[stage_value::heel], 5.0 * (s - 1));
        EXPECT_LE(std::fabs(t[stage_result::displacement] - weight),
                  weight / PrecisionSettings().displacement);
        // Symmetric fore and aft: no trim lever left.
        EXPECT_LE(std::fabs(t[stage_result::longitudinalLever]), length / PrecisionSettings().trim);
    }
    EXPECT_LT(std::fabs(Stage(2, 1).T[stage_result::rightingLever]),
              length / PrecisionSettings().heel);
}

// The stage hydrostatics of hulls whose flat ends lie in the end sections' planes, measured into
// 21 sections and floated upright at their draught: the box barge's L B T with B at midships
// and T/2 above the keel; the hard-chine hull's area falls linearly from the transom, 25 m2
// there, so V = 25 L / 2 with B at L/3 from the transom and KB 26/15 m above the keel.
TEST_F(WigleyLargeAngle, HullsWithFlatEndsInTheirEndSectionsFloatOnTheirClosedForms) {
    const struct {
        const char* file;
        double draft, volume, lcbFromAft, kb;
    } kCases[] = {
        {"box_barge.tld", 4.0, 60.0 * 12.0 * 4.0, 30.0, 2.0},
        {"hard_chine.tld", 3.0, 25.0 * 60.0 / 2.0, 20.0, 3.0 - 19.0 / 15.0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(BuildSampleDesign(c.file), 1);
        const THullSectionsMade made = GenerateHullSections(21);
        ASSERT_EQ(made.stored, 21);
        ASSERT_TRUE(made.allComplete);
        TStageModule& m = StageModule();
        m.referenceZeroPoint = GetZeroPoint();
        m.sectionsCurrent = 0;
        UpdateHydrostaticSections();
        const TFrameOfReference frame = FrameOfReference();
        THydroStage upright{};
        upright.T[stage_value::sinkage] = c.draft - (frame.baseline - frame.dwl);
        PlaceHullForStage(upright, frame.midships, 0.0, frame.dwl);
        ComputeStageHydrostatics(upright, m.waterlineEnds[0], m.waterlineEnds[1]);
        const double* t = upright.T;
        EXPECT_NEAR(t[stage_result::volume], c.volume, 3e-4 * c.volume);
        EXPECT_NEAR(t[stage_result::kb], c.kb, 2e-3 * c.kb);
        EXPECT_NEAR(t[stage_result::lcb] - frame.aftPerpendicular, c.lcbFromAft, 0.01)
            << "LCB " << t[stage_result::lcb];
    }
}

} // namespace
