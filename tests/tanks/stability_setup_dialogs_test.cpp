// The stability set-up dialogs answered as a person does: Heel Setup, Trim Setup, Calculate
// Hydrostatics and Displacement Range, with the results gate and the stages they rebuild.
#include "tanks/stability_setup_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/position_text.h"
#include "foundation/display_units.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "results/browser_functions.h"
#include "results/browser_types.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tests/document/dialog_fixture.h"
#include "tests/tanks/counting_source.h"

namespace {

// Template numbers, by which a queued answer is matched to the dialog it is meant for.
constexpr int kHeelSetup = 5100;
constexpr int kTrimSetup = 5104;
constexpr int kCalcHydrostatics = 5101;
constexpr int kDisplacementRange = 5111;
constexpr int kCheckChange = 5114;
// Heights are shown above this baseline while z grows downward, so z 0 shows as 6 and a typed
// height of 3 is stored as z 3.
constexpr double kBaseline = 6.0;

// Metres, kilograms and degrees; the stage module and the stability settings at their start,
// the baseline at z 6, nothing under way; a grid in the equilibrium table's slot counts its
// redraws.
class StabilitySetupDialogsTest : public DialogFixture {
protected:
    // The modules and settings are reset before the frame is set, and the grid goes into its slot
    // last, so the redraws counted belong to a table the dialogs can find.
    void SetUp() override {
        DialogFixture::SetUp();
        SetAngleUnit(kAngleDegrees);
        ResetSectionModules();
        InitStabilitySettings();
        SetupLoadConditions();
        SetFrameOfReference(0.0, 10.0, 4.0, 20.0, kBaseline);
        grid = NewBrowserWnd(main, 1, {0, 0, 300, 100}, 0, &source, 0);
        BrowserAddColumn("A", "", 0, 80, 0, grid, 0);
        StabilityGridSlot(stability_window::equilibrium) = grid;
    }
    // The slot is emptied before the grid is deleted, so no refresh can reach a window that is
    // gone.
    void TearDown() override {
        StabilityGridSlot(stability_window::equilibrium) = nullptr;
        DeleteBrowserWnd(&grid);
        SetFrameOfReference(0.0, 0.0, 0.0, 0.0, 0.0);
        InitStabilitySettings();
        ResetSectionModules();
        DialogFixture::TearDown();
    }
    // Whether the stability tables were redrawn since the last call.
    bool TablesRedrawn() {
        // Pending paints are carried out first, since the grid asks its source for texts only when
        // it draws. The count is then cleared, so a second call sees only later redraws.
        platform::ProcessWindowEvents();
        const bool drawn = source.texts > 0;
        source.texts = 0;
        return drawn;
    }

    TCountingSource source;
    TBrowserWnd* grid = nullptr;
};

// One entry of a case: the control to type into and the text.
struct Typed {
    int id;
    const char* text;
};

// Heel Setup ----------------------------------------------------------------------------------

TEST_F(StabilitySetupDialogsTest, HeelSetupShowsAndKeepsTheDefaultLargeAngleSet) {
    SetAnalysisKind(2);
    QueueDialogAnswer(
        kHeelSetup,
        [](platform::Window* w) {
            // The default set in the order of the fields: start, then limit and step of each of
            // the three ranges.
            const std::pair<int, const char*> shown[] = {
                {5103, "0 deg"},  {5104, "20 deg"},  {5105, "5 deg"}, {5107, "90 deg"},
                {5108, "10 deg"}, {5109, "180 deg"}, {5110, "30 deg"}};
            for (const auto& [id, text] : shown) {
                EXPECT_EQ(FieldText(w, id), text) << id;
            }
            EXPECT_EQ(platform::ProbeControl(w, 5106).check, platform::kChecked);
            EXPECT_FALSE(platform::ProbeControl(w, 5112).enabled);
            EXPECT_TRUE(FieldRejected(w, 5103));
        },
        platform::kIdOk);
    EXPECT_EQ(RunHeelSetup(), 1);
    // 0..20 by 5, 30..90 by 10, 120..180 by 30
    EXPECT_EQ(AnalysisSettingsOf(2).stageCount, 5 + 7 + 3);
    // The last of the 15 stages is the third limit itself: the end of a range is included and not
    // stepped past.
    EXPECT_DOUBLE_EQ(StageArrayOf(2).At(15).T[stage_value::heel], 180.0);
    EXPECT_TRUE(TablesRedrawn());
}

// Each case changes a few fields of the default set 0, 20, 90, 180 degrees and tells whether OK
// takes it, with which message and which field is marked.
TEST_F(StabilitySetupDialogsTest, HeelSetupRefusesRangesThatDoNotRise) {
    struct Case {
        const char* name;
        std::vector<Typed> typed;
        int angleUnit;
        const char* message; // nullptr: accepted
        int field;
    };
    // A second limit of 15 lies below the first limit of 20, yet it passes when its step is 0,
    // because a range without a step is not used. 3.3161 rad is about 190 degrees and so beyond
    // the half turn. From 0 to 180 by 0.01 would be 18001 angles, far over the 1000 allowed.
    const Case kCases[] = {
        {"second limit below the first",
         {{5107, "15"}, {5108, "10"}},
         kAngleDegrees,
         "The limits must be monotonic increasing.",
         5107},
        {"a second step of 0 leaves its limit unchecked",
         {{5107, "15"}, {5108, "0"}},
         kAngleDegrees,
         nullptr,
         0},
        {"first limit at the start",
         {{5104, "0"}},
         kAngleDegrees,
         "The first limit must be greater than the starting value.",
         5104},
        {"a negative second step",
         {{5108, "-5"}},
         kAngleDegrees,
         "The steps must be positive.",
         5108},
        {"third limit beyond the half turn",
         {{5109, "190"}},
         kAngleDegrees,
         "Values must be within +/-180 deg",
         5109},
        {"in radians",
         {{5109, "3.3161"}},
         kAngleRadians,
         "Values must be within +/-3.142 rad",
         5109},
        {"a unit word wins over the unit",
         {{5109, "3.3161 rad"}},
         kAngleDegrees,
         "Values must be within +/-180 deg",
         5109},
        {"exactly 180 passes", {{5109, "180"}}, kAngleDegrees, nullptr, 0},
        // 180 deg shows as 3.142 rad, which reads back above 180: a text left as shown keeps
        // its value
        {"the defaults in radians", {}, kAngleRadians, nullptr, 0},
        {"too many angles",
         {{5104, "180"}, {5105, "0.01"}, {5108, "0"}, {5110, "0"}},
         kAngleDegrees,
         "The steps are too small: at most 1000 heel angles can be calculated.",
         5105},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The unit is set before the dialog is built, so its fields are shown and read in that
        // unit.
        SetAngleUnit(c.angleUnit);
        THeelSetupDialog dialog;
        QueueDialogAnswer(
            kHeelSetup,
            [&](platform::Window* w) {
                // The focus moves to another field after each text, so the entry is read on
                // leaving, as when a person tabs on.
                for (const Typed& t : c.typed) {
                    TypeAndLeave(w, t.id, t.text, t.id == 5103 ? 5104 : 5103);
                }
                if (c.message == nullptr) {
                    return;
                }
                // The answer must be queued before the click, because the box opens and closes
                // within it. No answer pending afterwards proves that the box came up.
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_EQ(platform::LastModalText(), c.message);
                EXPECT_TRUE(FieldRejected(w, c.field));
            },
            c.message == nullptr ? platform::kIdOk : platform::kIdCancel);
        // A refused OK leaves the dialog open, so these cases have to end with Cancel; an accepted
        // one ends with OK.
        EXPECT_EQ(dialog.DoModal(), c.message == nullptr ? platform::kIdOk : platform::kIdCancel);
    }
}

// A heel angle, height, length or mass that does not read, or a length beyond the engine's
// 1e6 m, is refused with a message naming the field (and its range); the text stays, selected,
// to be mended, and the mended text is taken. Left or read at OK alike.
TEST_F(StabilitySetupDialogsTest, ARefusedEntryIsNamedAndKeptToBeMended) {
    struct Case {
        int kind, templateId, field, next;
        const char* typed;
        const char* message;
        const char* mended;
        bool atOk; // typed and read at OK rather than left
        std::string shown; // the mended text as taken
    };
    // The mended texts show what a field can read: a quotient, 60/2 as 30 degrees, a product with
    // a unit, 2*1.5 t as 3000 kg, and a foreign unit, 0.5 rad as 28.6 degrees, shown as 29. 1e400
    // is too large for a double and is refused as no number, while 2e6 m reads well and fails on
    // its range.
    const Case kCases[] = {
        {2, kHeelSetup, 5104, 5103, "steep", "First heel limit is not a number.", "25", false, "25 deg"},
        {2, kHeelSetup, 5110, 5103, "fine", "Third heel step is not a number.", "5", true, "5 deg"},
        {2, kHeelSetup, 5104, 5103, "1.2.3", "First heel limit is not a number: '1.2.3'.", "60/2",
         false, "30 deg"},
        {2, kHeelSetup, 5104, 5103, "30 parsecs",
         "First heel limit: 'parsecs' is not a unit of angle.", "0.5 rad", true, "29 deg"},
        {2, kTrimSetup, 5109, 5107, "level", "Fixed trim is not a number.", "0.5", false, FormatLengthText(0.5)},
        {2, kTrimSetup, 5109, 5107, "2e6",
         "Fixed trim must be between -1000000 and 1000000 m.", "-0.5", true, FormatLengthText(-0.5)},
        {1, kCalcHydrostatics, 5107, 5108, "abc", "Initial draft at amidships is not a number.",
         "2", false, FormatLengthText(2.0)},
        {1, kCalcHydrostatics, 5108, 5109, "4 x",
         "Final draft at amidships: 'x' is not a unit of length.", "4", true,
         FormatLengthText(4.0)},
        {1, kCalcHydrostatics, 5110, 5107, "-1e7",
         "VCG above baseline must be between -1000000 and 1000000 m.", "3", false, FormatLengthText(3.0)},
        {5, kDisplacementRange, 5117, 5118, "heavy", "Initial displacement is not a number.",
         "1000", false, FormatMassText(1000.0)},
        {5, kDisplacementRange, 5118, 5119, "1e400", "Final displacement is not a number.",
         "2000", true, FormatMassText(2000.0)},
        {5, kDisplacementRange, 5117, 5118, "1000 t x", "Initial displacement is not a number.",
         "2*1.5 t", false, FormatMassText(3000.0)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        SetAnalysisKind(c.kind);
        // Kept from before the dialog, since the drafts are shared and a case must leave them as
        // it found them.
        const double initialDraft = HydrostaticsSetupDrafts().initial;
        QueueDialogAnswer(
            c.templateId,
            [&](platform::Window* w) {
                // First the refusal, then the mended text in the same field of the same dialog: a
                // refusal must not block the next entry.
                ExpectRefusedAndKept(w, c.field, c.typed, c.next, c.atOk, c.message);
                TypeAndLeave(w, c.field, c.mended, c.next);
                EXPECT_FALSE(FieldRejected(w, c.field));
                EXPECT_EQ(FieldText(w, c.field), c.shown);
            },
            platform::kIdCancel);
        // Each template is opened through its own routine, and 0 is the answer to Cancel in all of
        // them.
        switch (c.templateId) {
        case kHeelSetup:
            EXPECT_EQ(RunHeelSetup(), 0);
            break;
        case kTrimSetup:
            EXPECT_EQ(RunTrimSetup(), 0);
            break;
        case kCalcHydrostatics:
            EXPECT_EQ(RunCalcHydrostatics(), 0);
            break;
        default:
            EXPECT_EQ(RunDisplacementRange(), 0);
            break;
        }
        EXPECT_DOUBLE_EQ(HydrostaticsSetupDrafts().initial, initialDraft); // Cancel stores none
    }
}

// With an analysis under way, OK alone is not enough: the Check Change dialog must be confirmed
// too before the heel set and its stages change.
TEST_F(StabilitySetupDialogsTest, HeelSetupStoresOnlyWhenTheGateConfirms) {
    SetAnalysisKind(2);
    const auto firstStepTen = [](platform::Window* w) { TypeAndLeave(w, 5105, "10", 5103); };
    struct Case {
        const char* name;
        int button;
        int gate; // the Check Change answer; 0: not asked
        int changed;
    };
    const Case kCases[] = {
        {"Cancel", platform::kIdCancel, 0, 0},
        {"the gate declined", platform::kIdOk, platform::kIdCancel, 0},
        {"the gate confirmed", platform::kIdOk, platform::kIdOk, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A confirmed case changes the heel set and the stages, so each case starts again from the
        // defaults.
        InitStabilitySettings();
        ResetSectionModules();
        // The state that makes OK ask; without it the gate would pass unasked.
        AnalysisSettingsOf(2).status = 1; // under way
        const int stages = AnalysisSettingsOf(2).stageCount;
        QueueDialogAnswer(kHeelSetup, firstStepTen, c.button);
        // This second answer is for the dialog that OK opens. After Cancel nothing is asked, so
        // none is queued.
        if (c.gate != 0) {
            QueueDialogAnswer(
                kCheckChange, [](platform::Window*) {}, c.gate);
        }
        EXPECT_EQ(RunHeelSetup(), c.changed);
        EXPECT_EQ(StabilityHeelStages().StageIncrement(1), c.changed ? 10.0 : 5.0);
        // 0..20 by 10 gives 3 angles where by 5 it gave 5
        EXPECT_EQ(AnalysisSettingsOf(2).stageCount, c.changed ? 3 + 7 + 3 : stages);
        // Confirming rebuilds the stages and puts the state back to 0; declining leaves the
        // analysis under way.
        EXPECT_EQ(AnalysisSettingsOf(2).status, c.changed ? 0 : 1);
    }
}

// Trim Setup ----------------------------------------------------------------------------------

TEST_F(StabilitySetupDialogsTest, TrimSetupStoresPerKind) {
    // What each kind expects. Kind 4 stores and resets nothing although OK still returns 1, and
    // kinds 1 and 8 allow a fixed trim only.
    struct Case {
        int kind;
        bool stored;
        bool reset;     // the kind's stages reset (state and computed stages cleared)
        bool fixedOnly; // "Free Trim" disabled
    };
    const Case kCases[] = {{1, true, true, true},    {2, true, true, false}, {3, true, true, false},
                           {4, false, false, false}, {5, true, true, false}, {6, true, true, false},
                           {7, true, true, false},   {8, true, true, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        ResetSectionModules();
        SetAnalysisKind(c.kind);
        // Every record gets values that are neither the defaults nor the typed ones, so a store or
        // a reset shows, and so does its absence. 0.25 and 0.5 are exact in a float.
        for (int r = 1; r <= 9; ++r) {
            AnalysisSettingsOf(r).solveTrim = 0;
            AnalysisSettingsOf(r).fixedTrim = 0.25f;
            AnalysisSettingsOf(r).status = 3;
            AnalysisSettingsOf(r).reachedStage = 4;
        }
        QueueDialogAnswer(
            kTrimSetup,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, 5109), FormatLengthText(0.25));
                // A solveTrim of 0 opens the dialog with the fixed trim button checked, also for
                // the kinds that have no choice.
                EXPECT_EQ(platform::ProbeControl(w, 5107).check, platform::kChecked);
                EXPECT_EQ(platform::ProbeControl(w, 5108).enabled, !c.fixedOnly);
                TypeAndLeave(w, 5109, "0.5", 5107);
                EXPECT_EQ(FieldText(w, 5109), FormatLengthText(0.5));
            },
            platform::kIdOk);
        EXPECT_EQ(RunTrimSetup(), 1);
        // For kind 5 the trim is stored twice: in the record that holds the KN displacements and
        // in record 5, which is checked next.
        const int record = c.kind == 5 ? kKNDisplacementRecord : c.kind;
        EXPECT_FLOAT_EQ(AnalysisSettingsOf(record).fixedTrim, c.stored ? 0.5f : 0.25f);
        if (c.kind == 5) {
            EXPECT_FLOAT_EQ(AnalysisSettingsOf(5).fixedTrim, 0.5f) << "the inner record too";
        }
        const int reset = c.kind == 5 ? 5 : c.kind;
        EXPECT_EQ(AnalysisSettingsOf(reset).status, c.reset ? 0 : 3);
        EXPECT_EQ(AnalysisSettingsOf(reset).reachedStage, c.reset ? 0 : 4);
        // The tables are refreshed after OK for each kind, even for kind 4, which stores nothing.
        EXPECT_TRUE(TablesRedrawn());
    }
}

// With free trim chosen the typed 0.75 is dropped and the fixed trim stays 0.25, so going back to
// a fixed trim later finds the old value.
TEST_F(StabilitySetupDialogsTest, FreeTrimKeepsTheFixedTrimAndCancelRefreshesToo) {
    SetAnalysisKind(2);
    AnalysisSettingsOf(2).solveTrim = 0;
    AnalysisSettingsOf(2).fixedTrim = 0.25f;
    QueueDialogAnswer(
        kTrimSetup,
        [](platform::Window* w) {
            TypeAndLeave(w, 5109, "0.75", 5107);
            ASSERT_TRUE(platform::ClickControl(w, 5108));
        },
        platform::kIdOk);
    EXPECT_EQ(RunTrimSetup(), 1);
    EXPECT_EQ(AnalysisSettingsOf(2).solveTrim, 1);
    EXPECT_FLOAT_EQ(AnalysisSettingsOf(2).fixedTrim, 0.25f);
    // Called only to clear the count, so the check at the end sees the redraw that follows Cancel
    // and not this one.
    TablesRedrawn();

    // The fixed trim button is clicked and the dialog cancelled: solveTrim stays 1, so the click
    // lives in the dialog until OK.
    QueueDialogAnswer(
        kTrimSetup, [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 5107)); },
        platform::kIdCancel);
    EXPECT_EQ(RunTrimSetup(), 0);
    EXPECT_EQ(AnalysisSettingsOf(2).solveTrim, 1);
    EXPECT_TRUE(TablesRedrawn());
}

// Calculate Hydrostatics ----------------------------------------------------------------------

TEST_F(StabilitySetupDialogsTest, CalcHydrostaticsClampsTheDivisions) {
    SetAnalysisKind(1);
    // Divisions are held within 1..500 without a message: 0 becomes 1 and 501 becomes 500.
    const std::pair<const char*, int> kCases[] = {{"0", 1}, {"1", 1}, {"2", 2}, {"501", 500}};
    for (const auto& [typed, stored] : kCases) {
        SCOPED_TRACE(typed);
        QueueDialogAnswer(
            kCalcHydrostatics,
            [typed = typed](platform::Window* w) { TypeAndLeave(w, 5109, typed, 5107); },
            platform::kIdOk);
        EXPECT_EQ(RunCalcHydrostatics(), 1);
        EXPECT_EQ(AnalysisSettingsOf(1).stageCount, stored);
        // The stage array must follow the count, since the stages are read up to it.
        EXPECT_EQ(StageArrayOf(1).Count(), stored);
    }
}

// A divisions text that is no whole number is refused with a message naming the field, and
// stays to be mended.
TEST_F(StabilitySetupDialogsTest, DivisionsThatAreNoWholeNumberAreRefusedInWords) {
    struct Case {
        int kind, templateId, field;
        const char* typed;
        const char* message;
    };
    const Case kCases[] = {
        {1, kCalcHydrostatics, 5109, "2.5", "Divisions must be a whole number."},
        {1, kCalcHydrostatics, 5109, "many", "Divisions is not a number."},
        {5, kDisplacementRange, 5119, "10.5", "Number of divisions must be a whole number."},
        {5, kDisplacementRange, 5119, "ten", "Number of divisions is not a number."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        SetAnalysisKind(c.kind);
        // The count lives in record 1 for the hydrostatics and in the KN displacement record for
        // kind 5.
        const int stored = c.kind == 1 ? AnalysisSettingsOf(1).stageCount
                                       : AnalysisSettingsOf(kKNDisplacementRecord).stageCount;
        QueueDialogAnswer(
            c.templateId,
            [&](platform::Window* w) {
                // Typed without leaving the field, so the text is first read when OK is clicked.
                ASSERT_TRUE(platform::TypeIntoControl(w, c.field, c.typed));
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_EQ(platform::LastModalText(), c.message);
                // The refused text is neither cleared nor rounded, so 2.5 is still there to be
                // corrected.
                EXPECT_EQ(FieldText(w, c.field), c.typed);
                EXPECT_TRUE(FieldRejected(w, c.field));
            },
            platform::kIdCancel);
        EXPECT_EQ(c.kind == 1 ? RunCalcHydrostatics() : RunDisplacementRange(), 0);
        // A refused entry followed by Cancel must leave the number of stages as it was.
        EXPECT_EQ(c.kind == 1 ? AnalysisSettingsOf(1).stageCount
                              : AnalysisSettingsOf(kKNDisplacementRecord).stageCount,
                  stored);
    }
}

TEST_F(StabilitySetupDialogsTest, CalcHydrostaticsStoresTheDraftRangeAndVcg) {
    SetAnalysisKind(1);
    QueueDialogAnswer(
        kCalcHydrostatics,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 5110), FormatLengthText(kBaseline)); // the VCG at z 0
            // Each entry moves on to the next field, so it is read and formatted before OK.
            TypeAndLeave(w, 5107, "2", 5108);
            TypeAndLeave(w, 5108, "4", 5109);
            TypeAndLeave(w, 5109, "3", 5110);
            TypeAndLeave(w, 5110, "3", 5107);
            EXPECT_EQ(FieldText(w, 5107), FormatLengthText(2.0));
        },
        platform::kIdOk);
    EXPECT_EQ(RunCalcHydrostatics(), 1);
    EXPECT_DOUBLE_EQ(StageModule().kind1Vcg, kBaseline - 3.0); // z grows downward
    EXPECT_DOUBLE_EQ(HydrostaticsSetupDrafts().initial, 2.0);
    EXPECT_DOUBLE_EQ(HydrostaticsSetupDrafts().final, 4.0);
    ASSERT_EQ(StageArrayOf(1).Count(), 3);
    // Divisions count the stages and not the gaps: 3 over drafts 2 to 4 gives 2, 3 and 4, which is
    // 1 + i.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(StageArrayOf(1).At(i).T[stage_value::draftMidships], 1.0 + i);
    }
}

// Displacement Range --------------------------------------------------------------------------

TEST_F(StabilitySetupDialogsTest, DisplacementRangeSpreadsTheDisplacements) {
    struct Case {
        int kind;
        const char* divisions;
        int stored;
    };
    // The limit depends on the kind: kind 5 holds at most 50 displacements and kind 6 at most 100.
    // Beyond it the count is cut with no message.
    const Case kCases[] = {{5, "60", 50}, {5, "1", 1}, {6, "150", 100}, {6, "7", 7}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.divisions);
        ResetSectionModules();
        SetAnalysisKind(c.kind);
        // Both lists are plain arrays used from index 1. Kind 5 keeps its count in an analysis
        // record, kind 6 in a field of the stage module.
        double* list =
            c.kind == 5 ? StageModule().knDisplacements : StageModule().limitKGDisplacements;
        // A displacement can't be typed as this value in any case here, so finding it afterwards
        // proves that the entry was not written.
        list[2] = -1.0; // a count of 1 leaves it
        QueueDialogAnswer(
            kDisplacementRange,
            [&](platform::Window* w) {
                TypeAndLeave(w, 5117, "1000", 5118);
                TypeAndLeave(w, 5118, "50000", 5119);
                TypeAndLeave(w, 5119, c.divisions, 5117);
            },
            platform::kIdOk);
        EXPECT_EQ(RunDisplacementRange(), 1);
        const int count = c.kind == 5 ? AnalysisSettingsOf(kKNDisplacementRecord).stageCount
                                      : StageModule().limitKGDisplacementCount;
        EXPECT_EQ(count, c.stored);
        EXPECT_DOUBLE_EQ(list[1], 1000.0);
        // A single division stores the initial displacement alone. Leaving here also keeps the
        // formula below from dividing by 0.
        if (c.stored == 1) {
            EXPECT_DOUBLE_EQ(list[2], -1.0);
            continue;
        }
        // Both ends are included: 7 divisions from 1000 to 50000 kg step by 49000 / 6, so entry 2
        // is about 9166.67 and entry 7 is 50000.
        for (int i = 1; i <= c.stored; ++i) {
            EXPECT_NEAR(list[i], 1000.0 + 49000.0 * (i - 1) / (c.stored - 1), 1e-6) << i;
        }
    }
}

// For a kind without displacements the dialog opens with zeros and OK still returns 1, but neither
// list is touched.
TEST_F(StabilitySetupDialogsTest, DisplacementRangeOfAnotherKindStoresNothing) {
    SetAnalysisKind(2);
    // A value other than 0 and other than the typed 1000, so both a store and a clearing would
    // show.
    StageModule().knDisplacements[1] = 7.0;
    QueueDialogAnswer(
        kDisplacementRange,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 5117), FormatMassText(0.0));
            EXPECT_EQ(FieldText(w, 5119), "0");
            TypeAndLeave(w, 5117, "1000", 5118);
        },
        platform::kIdOk);
    EXPECT_EQ(RunDisplacementRange(), 1);
    EXPECT_DOUBLE_EQ(StageModule().knDisplacements[1], 7.0);
    EXPECT_DOUBLE_EQ(StageModule().limitKGDisplacements[1], 0.0);
}

// Under way, OK asks Check Change; declined, the dialog closes as Cancel and stores nothing.
TEST_F(StabilitySetupDialogsTest, ADeclinedGateClosesTheDialogAsCancel) {
    struct Case {
        const char* name;
        int kind;
        // For kind 5 the state that the gate looks at is in the KN displacement record and not in
        // record 5.
        int record; // whose state is "under way"
        int dialog;
        int field, next;
        int (*run)();
    };
    const Case kCases[] = {
        {"Trim Setup", 2, 2, kTrimSetup, 5109, 5107, RunTrimSetup},
        {"Calculate Hydrostatics", 1, 1, kCalcHydrostatics, 5107, 5108, RunCalcHydrostatics},
        {"Displacement Range", 5, kKNDisplacementRecord, kDisplacementRange, 5117, 5119,
         RunDisplacementRange},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetSectionModules();
        SetAnalysisKind(c.kind);
        AnalysisSettingsOf(c.record).status = 1;
        QueueDialogAnswer(
            c.dialog,
            [&](platform::Window* w) {
                TypeAndLeave(w, c.field, "7", c.next);
                // Queued while the dialog is open and before its OK is pressed, so the answer is
                // ready when OK opens Check Change.
                QueueDialogAnswer(
                    kCheckChange, [](platform::Window*) {}, platform::kIdCancel);
            },
            platform::kIdOk);
        EXPECT_EQ(c.run(), 0);
        // Declining leaves the state as it was, so the analysis stays under way.
        EXPECT_EQ(AnalysisSettingsOf(c.record).status, 1);
        // The places where the three dialogs would store the typed 7 are checked in every case,
        // whichever dialog was run.
        EXPECT_FLOAT_EQ(AnalysisSettingsOf(2).fixedTrim, 0.0f);
        EXPECT_DOUBLE_EQ(HydrostaticsSetupDrafts().initial, 0.0);
        EXPECT_DOUBLE_EQ(StageModule().knDisplacements[1], 0.0);
    }
}

} // namespace
