// The Load condition command (33859) in the program on samples/wigley.tld: the Specified
// Conditions dialog with the heel locked; OK stores the condition and re-measures the hull,
// Cancel changes nothing.
#include <gtest/gtest.h>

#include "design/position_text.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/display_units.h"
#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "sections/hull_section_set.h"
#include "sections/stage_records.h"
#include "tests/app/menu_commands.h"
#include "tests/app/sample_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kSpecifiedConditions = 5121;

// The lambdas run inside the live application, so each call goes back to the application object
// for the document and keeps no pointer between tests.
TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

// With a fixed trim, drafts forward 3 and aft 2, then a trim of 0.4 about the amidships draft
// they give.
void EnterDrafts(platform::Window* w) {
    // These controls must still be disabled before anything is clicked; the id streamed into the
    // message tells which one failed.
    for (int id : {5124, 5125, 5131, 5132, 5133, 5141, 5145, 5147, 5148}) {
        EXPECT_FALSE(platform::ProbeControl(w, id).enabled) << id;
    }
    EXPECT_TRUE(platform::ProbeControl(w, 5136).enabled);
    // ASSERT in a void helper ends only this helper, so the test bodies wrap the menu command in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(platform::ClickControl(w, 5126)); // "Fixed Trim": drafts fore and aft need it
    ASSERT_TRUE(platform::ClickControl(w, 5130)); // "Draft Forward"
    // The last argument is the control that takes the focus, so the typed draft is entered by
    // leaving its field.
    TypeAndLeave(w, 5139, "3.0", 5140);
    TypeAndLeave(w, 5140, "2.0", 5139);
    // Amidships is the mean, (3.0 + 2.0) / 2 = 2.5, and the trim is the difference, 3.0 - 2.0 =
    // 1.0.
    EXPECT_EQ(FieldText(w, 5138), FormatLengthText(2.5));
    EXPECT_EQ(FieldText(w, 5134), FormatLengthText(1.0));
    // The new trim turns about the 2.5 amidships: half of 0.4 goes on forward and half comes off
    // aft, giving 2.7 and 2.3.
    TypeAndLeave(w, 5134, "0.4", 5139);
    EXPECT_EQ(FieldText(w, 5139), FormatLengthText(2.7));
    EXPECT_EQ(FieldText(w, 5140), FormatLengthText(2.3));
    EXPECT_TRUE(platform::ProbeControl(w, 5136).enabled) << "the heel is locked";
}

TEST(LoadConditionCommand, OkStoresTheConditionAndMeasuresTheHull) {
    RunOnTheSample([] {
        // The texts typed in the dialog carry no unit, so metres must be set before it opens for
        // the stored figures to match.
        SetLengthUnit(kLengthMetres);
        TAnalysisFlags& flags = Document().Flags();
        ASSERT_EQ(flags.HullMeasured, 0);
        // Starts as saved, so that the 0 expected after OK can only come from the command.
        flags.DataSaved = 1;
        QueueDialogAnswer(kSpecifiedConditions, EnterDrafts, platform::kIdOk);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandLoadingCondition));
        const TSpecifiedCondition& s = StageModule().specified;
        // The record keeps the amidships draft, then the forward and the aft one.
        EXPECT_NEAR(s.draft, 2.5, 1e-9);
        EXPECT_NEAR(s.further1, 2.7, 1e-6);
        EXPECT_NEAR(s.further2, 2.3, 1e-6);
        // Drafts and trim were given, so neither sinkage nor trim is left to be solved for, and
        // the 0.4 is kept as a float.
        EXPECT_EQ(AnalysisSettingsOf(4).solveSinkage, 0);
        EXPECT_EQ(AnalysisSettingsOf(4).solveTrim, 0);
        EXPECT_FLOAT_EQ(AnalysisSettingsOf(4).fixedTrim, 0.4f);
        EXPECT_EQ(flags.DataSaved, 0);
        EXPECT_EQ(flags.HullMeasured, 1);
        EXPECT_GE(HullSectionCount(), 2);
    });
}

TEST(LoadConditionCommand, CancelLeavesTheRecordsAndTheFlags) {
    RunOnTheSample([] {
        SetLengthUnit(kLengthMetres);
        TAnalysisFlags& flags = Document().Flags();
        flags.DataSaved = 1;
        // Flags, condition and settings are copied by value; the references used elsewhere would
        // follow any change and compare equal to themselves.
        const TAnalysisFlags before = flags;
        const TSpecifiedCondition condition = StageModule().specified;
        const AnalysisSettings settings = AnalysisSettingsOf(4);
        // The same entries as in the OK test, so the closing button alone makes the difference.
        QueueDialogAnswer(kSpecifiedConditions, EnterDrafts, platform::kIdCancel);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandLoadingCondition));
        const TSpecifiedCondition& s = StageModule().specified;
        EXPECT_EQ(s.draft, condition.draft);
        EXPECT_EQ(s.further1, condition.further1);
        EXPECT_EQ(s.further2, condition.further2);
        EXPECT_EQ(AnalysisSettingsOf(4).solveSinkage, settings.solveSinkage);
        EXPECT_EQ(AnalysisSettingsOf(4).solveTrim, settings.solveTrim);
        EXPECT_EQ(AnalysisSettingsOf(4).fixedTrim, settings.fixedTrim);
        EXPECT_EQ(flags.DataSaved, before.DataSaved);
        EXPECT_EQ(flags.HullMeasured, before.HullMeasured);
        EXPECT_EQ(flags.GeometryDefined, before.GeometryDefined);
    });
}

} // namespace
