// The heel stages' switches as the program's start-up leaves them and as the stage
// hydrostatics read them through the program's section services.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "sections/hull_section_set.h"
#include "sections/section_services.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_records.h"
#include "tanks/heel_stages.h"
#include "tanks/stability_routines.h"

namespace {

class HeelSideProgram : public ::testing::Test {
protected:
    void TearDown() override {
        SetHeelToPort(0);
        ShutDownProgram();
    }
};

TEST_F(HeelSideProgram, StartUpClearsTheOptionsAndHeelsToStarboard) {
    for (int i = 1; i <= kFluidSimulationWords; ++i) {
        SetFluidSimulationWord(i, 1);
    }
    SetHeelToPort(1);
    SetUprightStageIndex(3);
    StartProgram();
    for (int i = 1; i <= kFluidSimulationWords; ++i) {
        EXPECT_EQ(FluidSimulationWord(i), 0) << i;
    }
    EXPECT_FALSE(SectionServices().stability->HeelToPort());
    EXPECT_EQ(UprightStageIndex(), 0);
    ResetHeelStageDefaults(); // a starboard large-angle set
    EXPECT_FALSE(SectionServices().stability->HeelToPort());
}

// An empty stage: the lever is the centre of buoyancy's y (0) less the stage gravity's y.
TEST_F(HeelSideProgram, PortSwitchTurnsTheLargeAngleLever) {
    StartProgram();
    SetHullSectionCountBucket(0);
    const int savedKind = AnalysisKind();
    SetAnalysisKind(2);
    THydroStage stage{};
    stage.T[stage_value::stageGravity + 1] = 0.5;
    ComputeStageHydrostatics(stage, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(stage.T[stage_result::rightingLever], -0.5);

    StabilityHeelStages().SetDirection(heel_direction::port);
    SetHeelToPort(StabilityHeelStages().Direction() == heel_direction::port ? 1 : 0);
    EXPECT_TRUE(SectionServices().stability->HeelToPort());
    ComputeStageHydrostatics(stage, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(stage.T[stage_result::rightingLever], 0.5);
    SetAnalysisKind(savedKind);
    ResetHeelStageDefaults();
}

} // namespace
