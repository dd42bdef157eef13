// The accessors of the sections' module state stop at the check, naming themselves and the
// range, when an index is outside it or the list they reach has not been set up.
#include <gtest/gtest.h>

#include "sections/down_flooding.h"
#include "sections/piece_crossings.h"
#include "sections/section_pieces.h"
#include "sections/stage_records.h"

namespace {

TEST(SectionModuleAccessorsDeathTest, OutOfRangeStopsNamingTheAccessorAndItsRange) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ClearDownFloodingPoints();
    InsertDownFloodingPoint(1);
    ASSERT_EQ(SetUpSectionPieceList(), 1);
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
    ClearDownFloodingPoints();
}

} // namespace
