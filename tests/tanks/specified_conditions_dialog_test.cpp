// The Specified Conditions dialog with the heel free to edit: the loading condition's totals
// taken in, the trim modes against the immersion modes, and the centres stored on OK. The
// heel-locked form behind the Load condition command is in load_condition_command_test.cpp.
#include "tanks/specified_conditions_dialog.h"

#include <gtest/gtest.h>

#include "design/design_state.h"
#include "design/position_text.h"
#include "design/zero_point.h"
#include "platform/message_box.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_settings.h"
#include "tests/document/dialog_fixture.h"

namespace {

constexpr int kSpecifiedConditions = 5121;

std::string Length(double value) {
    std::string text;
    SetLengthText(&text, value);
    return text;
}

bool Checked(platform::Window* w, int id) {
    return platform::ProbeControl(w, id).check == platform::kChecked;
}

// Metres and kilograms, a design loaded with its zero point fixed at (5, 1, 2), the stage module
// and the loading conditions at their start.
class SpecifiedConditionsTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        InitZeroPointModule();
        SetDesignLoaded(1); // the zero point is kept, not recomputed to the origin
        SetZeroPoint(5.0, 1.0, 2.0);
        zero = GetZeroPoint();
        ResetSectionModules();
        StageModule().referenceZeroPoint = zero; // the copy the stage hydrostatics keep
        InitStabilitySettings();
        SetupLoadConditions();
    }
    void TearDown() override {
        SetupLoadConditions();
        ResetSectionModules();
        SetDesignLoaded(0);
        InitZeroPointModule();
        DialogFixture::TearDown();
    }
    Point3D zero;
};

TEST_F(SpecifiedConditionsTest, LoadcaseValuesComeFromTheCurrentCondition) {
    LoadCondition& condition = LoadConditionAt(1);
    condition.Activate();
    const int r = condition.InsertItem(condition.ItemCount());
    LoadItem item;
    condition.GetItem(r, &item);
    item.name = "Cargo";
    item.weight = 2000.0;
    item.lcg = zero.x + 10.0;
    item.tcg = zero.y;
    item.vcg = zero.z - 3.0; // 3 m above the zero point: z grows downward
    condition.SetItem(r, item);
    AnalysisSettingsOf(4).solveSinkage = 0;
    AnalysisSettingsOf(4).solveTrim = 0;
    AnalysisSettingsOf(4).solveHeel = 1;
    const TSpecifiedCondition before = StageModule().specified;
    QueueDialogAnswer(
        kSpecifiedConditions,
        [&](platform::Window* w) {
            EXPECT_TRUE(Checked(w, 5129)); // "Draft Amidships"
            EXPECT_TRUE(Checked(w, 5125)); // "Free to Heel"
            EXPECT_TRUE(platform::ProbeControl(w, 5141).enabled);
            ASSERT_TRUE(platform::ClickControl(w, 5141));
            EXPECT_EQ(FieldText(w, 5137), FormatMassText(2000.0));
            EXPECT_EQ(FieldText(w, 5135), Length(10.0));
            EXPECT_EQ(FieldText(w, 5133), Length(3.0));
            EXPECT_EQ(FieldText(w, 5136), Length(3.0));
            EXPECT_EQ(FieldText(w, 5132), Length(0.0));
            EXPECT_TRUE(Checked(w, 5128));  // "Displacement"
            EXPECT_TRUE(Checked(w, 5124));  // "Fixed Heel"
            EXPECT_TRUE(Checked(w, 5127));  // "Free to Trim"
            EXPECT_FALSE(Checked(w, 5126)); // "Fixed Trim"
        },
        platform::kIdCancel);
    EXPECT_EQ(RunLoadConditionDialog(0), 0);
    EXPECT_EQ(StageModule().specified.displacement, before.displacement);
    EXPECT_EQ(AnalysisSettingsOf(4).solveSinkage, 0);
    EXPECT_EQ(AnalysisSettingsOf(4).solveHeel, 1);
}

TEST_F(SpecifiedConditionsTest, LoadcaseValuesOfAConditionNotInUseLeaveTheFields) {
    StageModule().specified.displacement = 1500.0;
    QueueDialogAnswer(
        kSpecifiedConditions,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, 5141));
            EXPECT_EQ(FieldText(w, 5137), FormatMassText(1500.0));
            EXPECT_EQ(FieldText(w, 5135), Length(-5.0)); // x 0 from the zero point's 5
            EXPECT_TRUE(Checked(w, 5128));
        },
        platform::kIdCancel);
    EXPECT_EQ(RunLoadConditionDialog(0), 0);
}

TEST_F(SpecifiedConditionsTest, DraftsForwardAndAftHoldTheTrimFixed) {
    TSpecifiedConditionsDialog* shown = nullptr;
    TSpecifiedConditionsDialog dialog(StageModule().specified, AnalysisSettingsOf(4), false);
    shown = &dialog;
    QueueDialogAnswer(
        kSpecifiedConditions,
        [&](platform::Window* w) {
            EXPECT_TRUE(Checked(w, 5127)); // free trim at the start
            EXPECT_FALSE(platform::ProbeControl(w, 5130).enabled) << "drafts need a fixed trim";
            ASSERT_TRUE(platform::ClickControl(w, 5126));
            ASSERT_TRUE(platform::ClickControl(w, 5130));
            EXPECT_TRUE(Checked(w, 5130));
            EXPECT_FALSE(platform::ProbeControl(w, 5127).enabled);
            shown->SetTrimMode(false); // as a click on "Free to Trim" would
            EXPECT_TRUE(Checked(w, 5126));
            EXPECT_FALSE(Checked(w, 5127));
            EXPECT_TRUE(platform::ProbeControl(w, 5134).enabled);
            EXPECT_FALSE(platform::ProbeControl(w, 5135).enabled);
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(SpecifiedConditionsTest, OkStoresTheCentresOnlyWhereHeelOrTrimAreFree) {
    struct Case {
        const char* name;
        int heelRadio, trimRadio;
        double lcg, vcg, tcg; // design coordinates stored
        int solveHeel, solveTrim;
    };
    // typed: LCG 12, VCG 4, TCG -0.5 relative to the zero point (heights upward)
    const Case kCases[] = {
        {"both fixed", 5124, 5126, 1.0, 1.5, 0.25, 0, 0},
        {"free to trim", 5124, 5127, 17.0, -2.0, 0.25, 0, 1},
        {"free to heel", 5125, 5126, 1.0, -2.0, 0.5, 1, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetSectionModules();
        StageModule().referenceZeroPoint = zero;
        StageModule().specified.lcg = 1.0;
        StageModule().specified.vcg = 1.5;
        StageModule().specified.tcg = 0.25;
        QueueDialogAnswer(
            kSpecifiedConditions,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::ClickControl(w, 5125));
                ASSERT_TRUE(platform::ClickControl(w, 5127));
                TypeAndLeave(w, 5135, "12", 5132);
                TypeAndLeave(w, 5132, "-0.5", 5133);
                TypeAndLeave(w, 5133, "4", 5135);
                EXPECT_EQ(FieldText(w, 5136), FieldText(w, 5133)) << "the VCGs follow each other";
                ASSERT_TRUE(platform::ClickControl(w, c.heelRadio));
                ASSERT_TRUE(platform::ClickControl(w, c.trimRadio));
            },
            platform::kIdOk);
        EXPECT_EQ(RunLoadConditionDialog(0), 1);
        const TSpecifiedCondition& s = StageModule().specified;
        EXPECT_DOUBLE_EQ(s.lcg, c.lcg);
        EXPECT_DOUBLE_EQ(s.vcg, c.vcg);
        EXPECT_DOUBLE_EQ(s.tcg, c.tcg);
        EXPECT_EQ(AnalysisSettingsOf(4).solveHeel, c.solveHeel);
        EXPECT_EQ(AnalysisSettingsOf(4).solveTrim, c.solveTrim);
    }
}

// A field that does not read, or a length beyond the engine's 1e6 m, is refused with a message
// naming it; the text stays to be mended, and the mended text is taken.
TEST_F(SpecifiedConditionsTest, ARefusedEntryIsNamedAndKeptToBeMended) {
    struct Case {
        int radio, field;
        const char* typed;
        const char* message;
        const char* mended;
    };
    const Case kCases[] = {
        {5124, 5131, "level", "Heel is not a number.", "5"},
        {5124, 5131, "5x", "Heel is not a number: '5x'.", "10/2"},
        {5124, 5131, "1.2.3", "Heel is not a number: '1.2.3'.", "5"},
        {5127, 5135, "mid", "LCG is not a number.", "12"},
        {5125, 5133, "3e6", "VCG must be between -1000000 and 1000000 m.", "4"},
        {5128, 5137, "heavy", "Displacement is not a number.", "1000"},
        {5129, 5138, "deep", "Draft amidships is not a number.", "2"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        TSpecifiedConditionsDialog dialog(StageModule().specified, AnalysisSettingsOf(4), false);
        QueueDialogAnswer(
            kSpecifiedConditions,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::ClickControl(w, c.radio));
                int next = 0; // an enabled field to leave for
                for (int id : {5131, 5133, 5135, 5137}) {
                    if (id != c.field && platform::ProbeControl(w, id).enabled) {
                        next = id;
                        break;
                    }
                }
                ASSERT_NE(next, 0);
                ExpectRefusedAndKept(w, c.field, c.typed, next, false, c.message);
                TypeAndLeave(w, c.field, c.mended, next);
                EXPECT_FALSE(FieldRejected(w, c.field));
                EXPECT_NE(FieldText(w, c.field), c.typed);
            },
            platform::kIdCancel);
        EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    }
}

} // namespace
