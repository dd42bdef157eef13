// The sections' module state: the one reset that puts the whole library back to its start,
// and the accessors that stop at the check, naming themselves and the range, when an index is
// outside it or the list they reach has not been set up.
#include "sections/section_modules.h"

#include <gtest/gtest.h>

#include "sections/down_flooding.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/hydrostatic_block.h"
#include "sections/piece_crossings.h"
#include "sections/section_pieces.h"
#include "sections/stage_matrices.h"
#include "sections/stage_records.h"
#include "sections/water_surface.h"

namespace {

bool IsIdentity(const TStageMatrix& matrix) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (matrix.m[r][c] != (r == c ? 1.0 : 0.0)) {
                return false;
            }
        }
    }
    return true;
}

// Every part of the state changed, then one call: the start values.
TEST(SectionModules, OneResetPutsEveryModuleBackToItsStart) {
    ResetSectionModules();
    TCurve line;
    SetupCurve(line, 2, 0, 0, 0);
    ASSERT_NE(NewSectionPiece(line, 3), 0);
    SectionEngine().joinMode = 2;
    WaterSurface().kind = water_kind::sine;
    WaterSurface().wavePhase = 0.25;
    HullSectionSet().count = 7;
    InsertDownFloodingPoint(1);
    DownFloodingPointsSaved() = 0;
    HullSectionSet().marginLineSaved = 0;
    SetAnalysisKind(5);
    AnalysisSettingsOf(3).stageCount = 4;
    StageArrayOf(3).SetCount(4);
    StageModule().limitKGDisplacementCount = 7;
    StageModule().currentStageTrim = 1.5;
    LoadStageMatrices(10.0, 2.0, Point3D{1.0, 0.0, 2.0}, 0.5);
    ReadShift() = Point3D{1.0, 2.0, 3.0};
    IncludePlatingThickness() = 1;
    DeleteRedundantSections() = 1;

    ResetSectionModules();
    EXPECT_EQ(SectionPieceCount(), 0);
    EXPECT_EQ(SectionEngine().pieces.Count(), kMaxSectionPieces);
    EXPECT_EQ(SectionPiece(1).count, 0);
    EXPECT_EQ(SectionEngine().joinMode, 1);
    EXPECT_EQ(SectionEngine().cutStatus, 1);
    EXPECT_EQ(WaterSurface().kind, water_kind::flat);
    EXPECT_EQ(WaterSurface().wavePhase, 0.0);
    EXPECT_EQ(HullSectionCount(), 50);
    EXPECT_EQ(DownFloodingPointCount(), 0);
    EXPECT_EQ(DownFloodingPointsSaved(), 1);
    EXPECT_EQ(HullSectionSet().marginLineSaved, 1);
    EXPECT_EQ(AnalysisKind(), 2);
    EXPECT_EQ(AnalysisSettingsOf(3).stageCount, 1);
    EXPECT_EQ(StageArrayOf(3).Count(), 1);
    EXPECT_EQ(StageModule().limitKGDisplacementCount, 0);
    EXPECT_EQ(StageModule().currentStageTrim, 0.0);
    const TStageMatrices& m = StageMatrices();
    for (const TStageMatrix* matrix : {&m.stage, &m.inverse, &m.unheel, &m.trimSink, &m.untrim}) {
        EXPECT_TRUE(IsIdentity(*matrix));
    }
    EXPECT_EQ(ReadShift().x, 0.0);
    EXPECT_EQ(ReadShift().z, 0.0);
    EXPECT_EQ(IncludePlatingThickness(), 0);
    EXPECT_EQ(DeleteRedundantSections(), 0);
    ClearCurve(line);
}

TEST(SectionModuleAccessorsDeathTest, OutOfRangeStopsNamingTheAccessorAndItsRange) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ResetSectionModules();
    InsertDownFloodingPoint(1);
    const struct {
        const char* message;
        void (*call)();
    } cases[] = {
        // one point: its record is 0, a 1-based number is past it
        {"DownFloodRecordAt: check failed: .*0..DownFloodingPointCount",
         [] { DownFloodRecordAt(1); }},
        {"DownFloodRecordAt: check failed", [] { DownFloodRecordAt(-1); }},
        {"AnalysisSettingsOf: check failed: .*1..8, or 9", [] { AnalysisSettingsOf(0); }},
        {"AnalysisSettingsOf: check failed", [] { AnalysisSettingsOf(10); }},
        // kind 8, the upright stage, has no array
        {"StageArrayOf: check failed: .*kind 1..7", [] { StageArrayOf(8); }},
        {"PieceIndex: check failed: .*1..100", [] { PieceIndex(0); }},
        {"PieceIndex: check failed", [] { PieceIndex(kMaxSectionPieces + 1); }},
        {"SectionPiece: check failed: .*1..100", [] { SectionPiece(kMaxSectionPieces + 1); }},
        {"SectionPiece: check failed: .*SetUpSectionPieceList",
         [] {
             SectionEngine().pieces.SetSize(0); // the list before its set-up
             SectionPiece(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_DEATH(c.call(), c.message);
    }
    // the ends of each range answer
    EXPECT_EQ(&DownFloodRecordAt(0), &DownFloodRecordAt(DownFloodingPointCount() - 1));
    EXPECT_EQ(&AnalysisSettingsOf(kKNDisplacementRecord), &StageModule().settings[9]);
    EXPECT_EQ(&StageArrayOf(7), &StageModule().stages[7]);
    EXPECT_EQ(SectionPiece(kMaxSectionPieces).count, 0);
    ResetSectionModules();
}

} // namespace
