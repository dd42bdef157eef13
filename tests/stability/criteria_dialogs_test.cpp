// The criteria option dialogs, the IMO dialog and the Error Values dialog answered as a person
// does: check boxes, typing and leaving fields, the unit radios, OK, Cancel and the results
// gate.
#include "stability/criteria_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "design/position_text.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "foundation/value_text.h"
#include "platform/message_box.h"
#include "sections/section_modules.h"
#include "sections/stage_hydrostatics.h"
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/stability_modules.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/result_tables.h"
#include "tanks/stability_settings.h"
#include "tanks/tank_services.h"
#include "tests/document/dialog_fixture.h"
#include "tests/stability/equilibrium_fixture.h"

namespace {

// Runs the criteria and precision dialogs without a person. A test queues an answer, made of a
// function that works the controls and the button that closes the window, and then calls the
// dialog's run function, which takes it. Answers must be queued before the run, and in the order
// the windows open when OK raises the results gate. The criteria dialogs return 1 when they store
// and 0 when they do not, and tests compare the shared records before and after. The last fixture
// carries a stored precision into the equilibrium iteration to show that it takes effect there.
constexpr int kCheckChange = 5114;
constexpr double kPi = 3.141592653589793;

// The program's answer: a rule is switched on when its record is enabled.
class TRecordSwitches final : public TTankServices {
public:
    std::int32_t CriterionSwitch(int record) override {
        // Read afresh from the record at each call, so a rule switched by a dialog's OK is seen at
        // once.
        return StabilityCriteria(record).enabled;
    }
};

// Takes copies, so the list keeps the old values while a dialog writes to the records. Record 0 is
// included, which makes the position in the list the record number.
std::vector<CriterionSetting> AllRecords() {
    std::vector<CriterionSetting> records;
    for (int n = 0; n <= kCriteriaCount; ++n) {
        records.push_back(StabilityCriteria(n));
    }
    return records;
}

// Compares the packed 40 bytes of each pair, so even a change in a double's last bit counts. It
// stops at the first difference and names that record. The list b must be at least as long as a.
bool SameBytes(const std::vector<CriterionSetting>& a, const std::vector<CriterionSetting>& b) {
    for (std::size_t n = 0; n < a.size(); ++n) {
        if (PackCriterionSetting(a[n]) != PackCriterionSetting(b[n])) {
            ADD_FAILURE() << "record " << n << " changed";
            return false;
        }
    }
    return true;
}

// Values whose texts round: every record's parameters and required value off two decimals.
void FillRecords() {
    for (int n = 1; n <= kCriteriaCount; ++n) {
        CriterionSetting& s = StabilityCriteria(n);
        // Odd records are on and even ones off, so both states have to survive an OK.
        s.enabled = n % 2;
        // For record 7 this gives 7.123456, which a two-decimal field shows as 7.12. An OK that
        // read the text back would store 7.12 and be caught by the byte comparison.
        s.param1 = n + 0.123456;
        s.param2 = 2.0 * n + 0.987654;
        s.param3 = 0.5 * n + 0.0031;
        s.required = 0.1 * n + 0.045678;
    }
}

class CriteriaDialogs : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ResetSectionModules();
        InitStabilitySettings();
        SetupLoadConditions();
        ResetStabilityModules();
        SetUseRadians(0);
        // The services object is a member of the fixture and is handed over by address, so
        // TearDown must take it back before the fixture is destroyed, or the program would keep a
        // dangling pointer.
        SetTankServices(&switches);
    }
    void TearDown() override {
        SetTankServices(nullptr);
        ResetStabilityModules();
        InitStabilitySettings();
        ResetSectionModules();
        DialogFixture::TearDown();
    }
    // The current kind's analysis under way, so that OK asks the results gate.
    void AnalysisUnderWay() {
        // The status is set on the settings of the same kind that is made current. A test that
        // calls this must queue an answer for the gate as well if it closes the dialog with OK.
        SetAnalysisKind(2);
        AnalysisSettingsOf(2).status = 1;
    }

    TRecordSwitches switches;
};

// Ties a check box to the record it switches and to the edit fields that are enabled only while it
// is ticked. The field list is empty for a rule that has nothing to type.
struct Rule {
    int box;
    int record;
    std::vector<int> fields;
};

// What the shared tests need to drive one dialog. The pointer to member lets a test read back the
// stored value without knowing whether the field feeds param1 or the required value. The field to
// leave to belongs to a different rule from the plain field.
struct DialogCase {
    const char* name;
    int templateId;
    std::function<int()> run;
    std::vector<Rule> rules;
    int plainField; // a plain field, its record and its value
    int plainRecord;
    double CriterionSetting::*plainMember;
    int otherField; // a field to leave to
};

// Control numbers mean something only within their own dialog: 5119 is the Custom template here
// and also a check box in Heeling Arm. US Navy lists no box for record 9, because that record is
// written from record 8.
std::vector<DialogCase> FiveDialogs() {
    const auto p1 = &CriterionSetting::param1;
    const auto req = &CriterionSetting::required;
    return {
        {"Custom",
         5119,
         RunCustomCriteriaDialog,
         {{5122, 28, {5127}},
          {5123, 19, {5128}},
          {5124, 20, {5137, 5138, 5129}},
          {5125, 21, {5139, 5140, 5130}},
          {5126, 29, {5131}}},
         5127,
         28,
         req,
         5131},
        {"Heeling Arm",
         5115,
         RunHeelingArmDialog,
         {{5118, 22, {5124}},
          {5119, 23, {5125}},
          {5120, 24, {5126}},
          {5121, 25, {5127}},
          {5122, 26, {5128}},
          {5123, 27, {5129}}},
         5127,
         25,
         p1,
         5124},
        {"USL",
         5123,
         RunUSLCriteriaDialog,
         {{5126, 15, {5130, 5131, 5132}},
          {5127, 16, {5133, 5134, 5135}},
          {5128, 17, {5136}},
          {5129, 18, {}}},
         5136,
         17,
         p1,
         5130},
        {"US Navy",
         5117,
         RunUSNavyCriteriaDialog,
         {{5120, 7, {5123}}, {5122, 8, {5124, 5125, 5126}}, {5121, 10, {}}},
         5123,
         7,
         req,
         5124},
        {"MARPOL",
         5122,
         RunMARPOLCriteriaDialog,
         {{5125, 11, {}}, {5126, 12, {5129}}, {5127, 13, {5130}}, {5128, 14, {5131}}},
         5129,
         12,
         req,
         5130},
    };
}

// Ticks every rule, so that every field is enabled when a dialog opens and can be typed in or left
// to.
void SwitchAllOn() {
    for (int n = 1; n <= kCriteriaCount; ++n) {
        StabilityCriteria(n).enabled = 1;
    }
}

TEST_F(CriteriaDialogs, EachBoxEnablesExactlyItsFields) {
    for (const DialogCase& c : FiveDialogs()) {
        SCOPED_TRACE(c.name);
        SwitchAllOn();
        QueueDialogAnswer(
            c.templateId,
            [&c](platform::Window* w) {
                for (const Rule& r : c.rules) {
                    EXPECT_EQ(platform::ProbeControl(w, r.box).check, platform::kChecked);
                    // Boxes are unticked one at a time with the rest still ticked, so a field that
                    // goes grey can be blamed on this box alone.
                    ASSERT_TRUE(platform::ClickControl(w, r.box));
                    EXPECT_EQ(platform::ProbeControl(w, r.box).check, platform::kUnchecked);
                    for (const Rule& other : c.rules) {
                        for (int id : other.fields) {
                            // The addresses tell whether both loops stand on the same rule: fields
                            // of the rule just switched off must be disabled, and those of the
                            // other rules must stay enabled.
                            EXPECT_EQ(platform::ProbeControl(w, id).enabled, &other != &r)
                                << "box " << r.box << " field " << id;
                        }
                    }
                    // Ticked again, so the next box is tried from the same starting point.
                    ASSERT_TRUE(platform::ClickControl(w, r.box));
                }
            },
            platform::kIdCancel);
        EXPECT_EQ(c.run(), 0);
    }
}

TEST_F(CriteriaDialogs, UntouchedFieldsKeepEveryRecordAndATypedValueIsStoredAsShown) {
    for (const DialogCase& c : FiveDialogs()) {
        SCOPED_TRACE(c.name);
        FillRecords();
        std::vector<CriterionSetting> before = AllRecords();
        // Closes with OK without touching anything. The shown texts are rounded, so the records
        // stay the same only if untouched fields are not read back.
        QueueDialogAnswer(
            c.templateId, [](platform::Window*) {}, platform::kIdOk);
        EXPECT_EQ(c.run(), 1);
        if (c.templateId == 5117) { // record 9 follows record 8 at every OK
            // With the values from FillRecords, record 8 is off and record 9 is on, so OK switches
            // 9 off and gives it param1 8.123456. The expected list is changed to match before
            // comparing.
            before[9].enabled = before[8].enabled;
            before[9].param1 = before[8].param1;
        }
        EXPECT_TRUE(SameBytes(AllRecords(), before));

        // FillRecords left the even records off, and with them the plain fields of records 28 and
        // 12, which could not be typed in.
        SwitchAllOn();
        QueueDialogAnswer(
            c.templateId,
            [&c](platform::Window* w) {
                TypeAndLeave(w, c.plainField, "12.3456", c.otherField);
                EXPECT_EQ(FieldText(w, c.plainField), "12.35");
            },
            platform::kIdOk);
        EXPECT_EQ(c.run(), 1);
        // The value kept is the rounded one on show, 12.35, not the 12.3456 that was typed.
        EXPECT_DOUBLE_EQ(StabilityCriteria(c.plainRecord).*c.plainMember, 12.35);
    }
}

TEST_F(CriteriaDialogs, CancelAndADeclinedGateStoreNothing) {
    for (const DialogCase& c : FiveDialogs()) {
        // Zero stands for the round without a gate, where the dialog itself is cancelled. In the
        // other round the dialog is closed with OK and the gate is cancelled.
        for (const int gate : {0, static_cast<int>(platform::kIdCancel)}) {
            SCOPED_TRACE(std::string(c.name) + (gate != 0 ? ", gate declined" : ", Cancel"));
            FillRecords();
            // Comes after FillRecords, which would switch the even records off again.
            SwitchAllOn();
            if (gate != 0) {
                AnalysisUnderWay();
            }
            const std::vector<CriterionSetting> before = AllRecords();
            QueueDialogAnswer(
                c.templateId,
                [&c](platform::Window* w) {
                    // Typed before the box is clicked, because in the Custom and US Navy dialogs
                    // that box governs this very field and unticking it disables the field.
                    TypeAndLeave(w, c.plainField, "7", c.otherField);
                    ASSERT_TRUE(platform::ClickControl(w, c.rules.front().box));
                },
                gate != 0 ? platform::kIdOk : platform::kIdCancel);
            if (gate != 0) {
                // Queued second because the gate opens from the dialog's OK, after the first
                // answer has been used.
                QueueDialogAnswer(
                    kCheckChange, [](platform::Window*) {}, gate);
            }
            EXPECT_EQ(c.run(), 0);
            EXPECT_TRUE(SameBytes(AllRecords(), before));
            // Ends the pretended analysis, so the next dialog's Cancel round starts without one
            // under way.
            AnalysisSettingsOf(2).status = 0;
        }
    }
}

TEST_F(CriteriaDialogs, AConfirmedGateStores) {
    AnalysisUnderWay();
    // Field 5129 belongs to this record and can be typed in only while the rule is on.
    StabilityCriteria(12).enabled = 1;
    QueueDialogAnswer(
        5122, [](platform::Window* w) { TypeAndLeave(w, 5129, "9", 5130); }, platform::kIdOk);
    QueueDialogAnswer(
        kCheckChange, [](platform::Window*) {}, platform::kIdOk);
    // The same gate as in the declined case, answered with OK this time: the dialog reports 1 and
    // the typed value reaches the record.
    EXPECT_EQ(RunMARPOLCriteriaDialog(), 1);
    EXPECT_EQ(StabilityCriteria(12).required, 9.0);
}

TEST_F(CriteriaDialogs, AValueTypedAndOkPressedAtOnceIsStored) {
    StabilityCriteria(7).enabled = 1;
    StabilityCriteria(1).enabled = 1;
    // Types without moving to another field, so no leaving event has read the text when OK is
    // pressed. OK has to read the field itself, or the 17 would be lost.
    QueueDialogAnswer(
        5117, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 5123, "17")); },
        platform::kIdOk);
    EXPECT_EQ(RunUSNavyCriteriaDialog(), 1);
    EXPECT_EQ(StabilityCriteria(7).required, 17.0);
    QueueDialogAnswer(
        5110, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 5119, "4.5")); },
        platform::kIdOk);
    EXPECT_EQ(RunIMOCriteriaDialog(), 1);
    EXPECT_EQ(StabilityCriteria(1).required, 4.5);
}

TEST_F(CriteriaDialogs, HeelArmCoefficientsAreInTheLengthUnit) {
    SetLengthUnit(kLengthFeet);
    StabilityCriteria(22).enabled = 1;
    // Exactly one foot in metres, so the field must show 1. Typing 2 must then store 2 * 0.3048 =
    // 0.6096, since records stay in metres whatever unit is shown.
    StabilityCriteria(22).param1 = 0.3048;
    QueueDialogAnswer(
        5115,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 5124), "1");
            TypeAndLeave(w, 5124, "2", 5125);
            EXPECT_EQ(FieldText(w, 5124), "2");
        },
        platform::kIdOk);
    EXPECT_EQ(RunHeelingArmDialog(), 1);
    EXPECT_NEAR(StabilityCriteria(22).param1, 0.6096, 1e-12);
}

TEST_F(CriteriaDialogs, CustomAreasFollowTheRadiosAndAreStoredInMetreDegrees) {
    StabilityCriteria(19).enabled = 1;
    // Chosen to lie close to a round number in the other unit: 5.73 * pi / 180 = 0.10001, which
    // shows as 0.1 at three decimals.
    StabilityCriteria(19).required = 5.73;
    StabilityCriteria(20).enabled = 1;
    StabilityCriteria(20).required = 3.0;
    QueueDialogAnswer(
        5119,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 5128), "5.73");
            EXPECT_EQ(platform::ProbeControl(w, 5141).check, platform::kChecked);
            for (int label : {5133, 5134, 5135}) {
                EXPECT_EQ(FieldText(w, label), "m.Degrees");
            }
            ASSERT_TRUE(platform::ClickControl(w, 5142));
            EXPECT_EQ(FieldText(w, 5128), NumToStr(5.73 * kPi / 180.0, 3, true));
            EXPECT_EQ(FieldText(w, 5128), "0.1");
            EXPECT_EQ(FieldText(w, 5133), "m.Radians");
            ASSERT_TRUE(platform::ClickControl(w, 5141));
            // The text alone cannot prove that nothing was lost, since 0.1 metre-radians read back
            // gives 5.7296 and also shows as 5.73. The comparison with the stored value after OK
            // settles it.
            EXPECT_EQ(FieldText(w, 5128), "5.73");
            ASSERT_TRUE(platform::ClickControl(w, 5142));
            TypeAndLeave(w, 5129, "0.2", 5128); // metre-radians
        },
        platform::kIdOk);
    EXPECT_EQ(RunCustomCriteriaDialog(), 1);
    // The radio's choice becomes the program's unit at OK.
    EXPECT_EQ(UseRadians(), 1);
    EXPECT_NEAR(StabilityCriteria(19).required, 5.73, 1e-12);
    // The typed 0.2 metre-radians is stored as 11.459 metre-degrees: the record's unit does not
    // follow the radios.
    EXPECT_NEAR(StabilityCriteria(20).required, 0.2 * 180.0 / kPi, 1e-12);

    // The OK above left radians in force, so degrees are chosen again before the label is tried in
    // feet.
    SetUseRadians(0);
    SetLengthUnit(kLengthFeet);
    QueueDialogAnswer(
        5119, [](platform::Window* w) { EXPECT_EQ(FieldText(w, 5134), "ft.Degrees"); },
        platform::kIdCancel);
    EXPECT_EQ(RunCustomCriteriaDialog(), 0);
}

TEST_F(CriteriaDialogs, BoxesWithoutFieldsToggleOnlyTheirRule) {
    struct Case {
        int templateId;
        std::function<int()> run;
        int box;
        int record;
    };
    const Case kCases[] = {{5123, RunUSLCriteriaDialog, 5129, 18},
                           {5117, RunUSNavyCriteriaDialog, 5121, 10}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.templateId);
        FillRecords();
        // Set off explicitly, so that the single click below means on, whatever FillRecords chose
        // for this record.
        StabilityCriteria(c.record).enabled = 0;
        std::vector<CriterionSetting> before = AllRecords();
        QueueDialogAnswer(
            c.templateId, [&c](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, c.box)); },
            platform::kIdOk);
        EXPECT_EQ(c.run(), 1);
        before[c.record].enabled = 1;
        if (c.templateId == 5117) {
            // The US Navy OK also rewrites record 9, even though only the box of record 10 was
            // clicked, so the expected list allows for it.
            before[9].enabled = before[8].enabled;
            before[9].param1 = before[8].param1;
        }
        EXPECT_TRUE(SameBytes(AllRecords(), before));
    }
}

// A plain number, coefficient, area or length that does not read, or a length beyond the
// engine's 1e6 m, is refused with a message naming the field; the text stays, selected, to be
// mended, and the mended text is taken. Left or read at OK alike; Cancel then stores nothing.
TEST_F(CriteriaDialogs, ARefusedEntryIsNamedAndKeptToBeMended) {
    // The expected texts for lengths and areas are made with the program's own formatters, so they
    // follow the length unit and number style in force. Plain numbers are written out in the
    // table.
    const std::string metres = FormatLengthText(3.0);
    const std::string area = AreaToString(40.0, GetLengthUnit(), 2, true, true, false);
    struct Case {
        int templateId;
        int (*run)();
        int field, next;
        const char* typed;
        const char* message;
        const char* mended;
        std::string shown; // the mended text as taken
        bool atOk = false; // typed and read at OK rather than left
    };
    // The message quotes the typed text when it starts like a number, as with '40 deg' and
    // '1.2.3', and leaves it out for a word such as "level". A simple fraction is worked out, so
    // "6/2" is taken as 3. The entry 2e6 reads as a number but lies beyond the length limit, so
    // its message gives the range instead.
    const Case kCases[] = {
        {5119, RunCustomCriteriaDialog, 5127, 5128, "level",
         "Equilibrium Heel Angle is not a number.", "12", "12"},
        {5119, RunCustomCriteriaDialog, 5138, 5129, "40 deg",
         "First Area to is not a number: '40 deg'.",
         "40", "40", true},
        {5119, RunCustomCriteriaDialog, 5128, 5127, "wide", "Area to GZmax is not a number.",
         "5.5", "5.5"},
        {5115, RunHeelingArmDialog, 5124, 5125, "4 x",
         "Heel Arm1 is not a number: '4 x'.", "2", "2"},
        {5115, RunHeelingArmDialog, 5124, 5125, "1.2.3", "Heel Arm1 is not a number: '1.2.3'.",
         "6/2", "3"},
        {5123, RunUSLCriteriaDialog, 5131, 5130, "far", "Distance from CL is not a number.",
         "3", metres},
        {5123, RunUSLCriteriaDialog, 5135, 5133, "2e6",
         "Centre above Baseline must be between -1000000 and 1000000 m.", "3", metres, true},
        {5117, RunUSNavyCriteriaDialog, 5125, 5124, "wide",
         "Extra Windage Area is not a number.", "40", area},
        {5122, RunMARPOLCriteriaDialog, 5131, 5129, "low",
         "Residual Righting Lever is not a number.", "3", metres},
        {5110, RunIMOCriteriaDialog, 5123, 5119, "steep", "Angle of GZ max is not a number.",
         "25", "25", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        for (int n = 1; n <= kCriteriaCount; ++n) {
            StabilityCriteria(n).enabled = 1; // every field enabled, to type or leave for
        }
        // Taken after the rules are switched on, so that the comparison at the end sees only what
        // the dialog did.
        const std::vector<CriterionSetting> before = AllRecords();
        QueueDialogAnswer(
            c.templateId,
            [&](platform::Window* w) {
                ExpectRefusedAndKept(w, c.field, c.typed, c.next, c.atOk, c.message);
                // Replaces the refused text in the same open window, so the refusal must lift
                // without the dialog being reopened.
                TypeAndLeave(w, c.field, c.mended, c.next);
                EXPECT_FALSE(FieldRejected(w, c.field));
                EXPECT_EQ(FieldText(w, c.field), c.shown);
            },
            platform::kIdCancel);
        EXPECT_EQ(c.run(), 0);
        // The mended text was accepted by the field, yet Cancel must keep it from the record.
        EXPECT_TRUE(SameBytes(AllRecords(), before));
    }
}

TEST_F(CriteriaDialogs, OkRecountsTheCriteriaTableRowsAndCancelLeavesThem) {
    // Brings the row count in line with the records first, so that a change seen later comes from
    // the dialogs.
    RecountActiveCriteria(); // every rule off
    ASSERT_EQ(CriteriaTableSource().RowCount(), 0);
    // Cancel goes first on purpose. Both rounds click the box of rule 18, so if Cancel had stored
    // the tick, the second click would take it off again and the count of rules that are on would
    // be 0 instead of 1.
    for (const int button : {platform::kIdCancel, platform::kIdOk}) {
        QueueDialogAnswer(
            5123, [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 5129)); },
            button);
        RunUSLCriteriaDialog();
    }
    int on = 0;
    for (int n = 1; n <= kCriteriaCount; ++n) {
        on += StabilityCriteria(n).enabled != 0 ? 1 : 0;
    }
    EXPECT_EQ(on, 1);
    EXPECT_EQ(CriteriaTableSource().RowCount(), on);
}

TEST_F(CriteriaDialogs, NavyRecordNineFollowsRecordEight) {
    StabilityCriteria(9).enabled = 0;
    // A value that cannot be mistaken for the copied one. Record 9 starts off with 99 and must end
    // on with 60, although the dialog is only told about record 8.
    StabilityCriteria(9).param1 = 99.0;
    QueueDialogAnswer(
        5117,
        [](platform::Window* w) {
            // The box comes first, because the field beside it is disabled until rule 8 is on.
            ASSERT_TRUE(platform::ClickControl(w, 5122));
            TypeAndLeave(w, 5124, "60", 5125);
        },
        platform::kIdOk);
    EXPECT_EQ(RunUSNavyCriteriaDialog(), 1);
    EXPECT_EQ(StabilityCriteria(9).enabled, 1);
    EXPECT_EQ(StabilityCriteria(9).param1, 60.0);
}

// The large-angle stages start at -30 degrees once the wind rule of record 8 is on.
TEST_F(CriteriaDialogs, NavyAndUSLRebuildTheLargeAngleStagesAndMARPOLDoesNot) {
    // Reads the heel of the first stage in stage array 2 at the moment of the call, so it can be
    // used both before and after a dialog.
    const auto firstHeel = [] { return StageArrayOf(2).At(1).T[stage_value::heel]; };
    ASSERT_EQ(firstHeel(), 0.0);
    struct Case {
        int templateId;
        std::function<int()> run;
        bool rebuilds;
    };
    const Case kCases[] = {{5122, RunMARPOLCriteriaDialog, false},
                           {5123, RunUSLCriteriaDialog, true},
                           {5117, RunUSNavyCriteriaDialog, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.templateId);
        // Puts the stages back to their starting heel, so that -30 left by one dialog cannot pass
        // for a rebuild by the next.
        InitStabilitySettings();
        ResetSectionModules();
        // Written straight to the record and not through a dialog. The stages are therefore still
        // the old ones when the dialog opens, and only a rebuild at its OK can move the first heel
        // to -30.
        StabilityCriteria(8).enabled = 1; // "Wind Heeling at" ticked
        QueueDialogAnswer(
            c.templateId, [](platform::Window*) {}, platform::kIdOk);
        EXPECT_EQ(c.run(), 1);
        EXPECT_EQ(firstHeel(), c.rebuilds ? -30.0 : 0.0);
    }
}

// IMO ------------------------------------------------------------------------------------------

TEST_F(CriteriaDialogs, IMOAreasSwitchUnitsWithoutLosingTheStoredValue) {
    StabilityCriteria(1).enabled = 1;
    StabilityCriteria(1).required = 3.15;
    StabilityCriteria(5).enabled = 1;
    StabilityCriteria(5).required = 25.0;
    QueueDialogAnswer(
        5110,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 5119), "3.15");
            EXPECT_TRUE(FieldRejected(w, 5119));
            ASSERT_TRUE(platform::ClickControl(w, 5132));
            // Worked through, 3.15 * pi / 180 = 0.054978, which shows as 0.055 at three decimals.
            EXPECT_EQ(FieldText(w, 5119), NumToStr(3.15 * kPi / 180.0, 3, true));
            EXPECT_EQ(FieldText(w, 5119), "0.055");
            for (int label : {5125, 5126, 5127}) {
                EXPECT_EQ(FieldText(w, label), "m.Radians");
            }
            EXPECT_EQ(FieldText(w, 5129), "Degrees");
            EXPECT_EQ(FieldText(w, 5123), "25"); // the angle stays in degrees
            // Typed while the areas are in radians, and still stored as 30 below: the radios
            // change the areas and not this angle.
            TypeAndLeave(w, 5123, "30", 5119);
        },
        platform::kIdOk);
    EXPECT_EQ(RunIMOCriteriaDialog(), 1);
    // Had the shown 0.055 been read back, the record would hold 3.1513. The tight tolerance proves
    // that the stored value was kept.
    EXPECT_NEAR(StabilityCriteria(1).required, 3.15, 1e-12);
    EXPECT_EQ(StabilityCriteria(5).required, 30.0);
    EXPECT_EQ(UseRadians(), 1);
}

TEST_F(CriteriaDialogs, IMOLeversAreInTheLengthUnit) {
    SetLengthUnit(kLengthFeet);
    StabilityCriteria(4).enabled = 1;
    // One foot in metres. The 0.2 typed later is in feet and must be stored as 0.2 * 0.3048 =
    // 0.06096.
    StabilityCriteria(4).required = 0.3048;
    QueueDialogAnswer(
        5110,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 5122), "1");
            EXPECT_EQ(FieldText(w, 5128), "ft");
            EXPECT_EQ(FieldText(w, 5130), "ft");
            // Area labels join the length unit to the angle unit, while lever labels show the
            // length unit alone.
            EXPECT_EQ(FieldText(w, 5125), "ft.Degrees");
            TypeAndLeave(w, 5122, "0.2", 5119);
        },
        platform::kIdOk);
    EXPECT_EQ(RunIMOCriteriaDialog(), 1);
    EXPECT_NEAR(StabilityCriteria(4).required, 0.06096, 1e-12);
}

TEST_F(CriteriaDialogs, IMOCancelAfterRadiansLeavesTheUnitAndTheRecords) {
    FillRecords();
    const std::vector<CriterionSetting> before = AllRecords();
    QueueDialogAnswer(
        5110,
        [](platform::Window* w) {
            // Both kinds of change are made, the unit and a value, since Cancel has to drop the
            // two together.
            ASSERT_TRUE(platform::ClickControl(w, 5132));
            TypeAndLeave(w, 5121, "1", 5119);
        },
        platform::kIdCancel);
    EXPECT_EQ(RunIMOCriteriaDialog(), 0);
    EXPECT_EQ(UseRadians(), 0);
    EXPECT_TRUE(SameBytes(AllRecords(), before));
}

// Error Values ---------------------------------------------------------------------------------

TEST_F(CriteriaDialogs, ErrorValuesShowPercentagesAndKeepTheDefaults) {
    QueueDialogAnswer(
        5140,
        [](platform::Window* w) {
            for (int id = 5143; id <= 5148; ++id) {
                // The settings hold divisors and the fields show 100 divided by them: 10000
                // appears as 0.01 and 1000 as 0.1. Fields up to 5145 are the ideal values, the
                // rest the worst-case ones.
                EXPECT_EQ(FieldText(w, id), id < 5146 ? "0.01" : "0.1") << id;
            }
        },
        platform::kIdOk);
    RunErrorValuesDialog();
    const TPrecisionSettings& s = PrecisionSettings();
    // Closing with OK must give back the exact divisors and not a value that has drifted through
    // the percentage text.
    for (double v : {s.displacement, s.trim, s.heel}) {
        EXPECT_EQ(v, 10000.0);
    }
    for (double v : {s.worstDisplacement, s.worstTrim, s.worstHeel}) {
        EXPECT_EQ(v, 1000.0);
    }
}

// A percentage outside its field's range, or a text that is no number, is refused with a
// message naming the field and its range, kept to be mended; the mended value is stored at OK.
TEST_F(CriteriaDialogs, ErrorValuesOutsideTheirRangeAreRefusedInWords) {
    struct Case {
        int field;
        const char* typed;
        const char* message; // empty: taken
        const char* mended;
        double TPrecisionSettings::*setting;
        double stored; // 100 / the percentage taken
    };
    // The ideal fields accept 0.00001 to 0.1 and the worst-case ones 0.001 to 1, and the mended
    // values try the ends of those ranges. An entry of 0.1 is stored as 100 / 0.1 = 1000, and
    // 0.00001 as 1e7. The comma in "0,5" is refused here because the decimal comma is not switched
    // on.
    const Case kCases[] = {
        {5143, "0.5", "Ideal displacement must be between 0.00001 and 0.1 %.", "0.1",
         &TPrecisionSettings::displacement, 1000.0},
        {5144, "0", "Ideal trim (LCG-LCB) must be between 0.00001 and 0.1 % of LPP.", "0.00001",
         &TPrecisionSettings::trim, 1e7},
        {5145, "0.05", "", "", &TPrecisionSettings::heel, 2000.0},
        {5146, "2", "Worst case displacement must be between 0.001 and 1 %.", "1",
         &TPrecisionSettings::worstDisplacement, 100.0},
        {5147, "abc", "Worst case trim (LCG-LCB) is not a number.", "0.001",
         &TPrecisionSettings::worstTrim, 100000.0},
        {5148, "0,5", "Worst case heel (TCG-TCB) is not a number: '0,5'.", "0.5", // a point
         &TPrecisionSettings::worstHeel, 200.0},
        {5145, "0.05x", "Ideal heel (TCG-TCB) is not a number: '0.05x'.", "1/20",
         &TPrecisionSettings::heel, 2000.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        // Back to the defaults for each case, so a value stored by an earlier one cannot satisfy
        // this one. The heel field is tried twice with the same expected result.
        PrecisionSettings() = TPrecisionSettings();
        QueueDialogAnswer(
            5140,
            [&c](platform::Window* w) {
                // The field to leave to must differ from the one being typed in, or no leaving
                // would take place.
                const int next = c.field == 5143 ? 5144 : 5143;
                if (*c.message == '\0') {
                    TypeAndLeave(w, c.field, c.typed, next);
                    EXPECT_FALSE(FieldRejected(w, c.field));
                    return;
                }
                ExpectRefusedAndKept(w, c.field, c.typed, next, false, c.message);
                TypeAndLeave(w, c.field, c.mended, next);
                EXPECT_FALSE(FieldRejected(w, c.field));
            },
            platform::kIdOk);
        RunErrorValuesDialog();
        EXPECT_DOUBLE_EQ(PrecisionSettings().*c.setting, c.stored);
    }
}

// Where the user writes a decimal comma, "0,5" and "0.5" are read alike.
TEST_F(CriteriaDialogs, ErrorValuesReadTheUsersDecimalCommaAndThePoint) {
    // Holds for this test's scope only, and goes back when the object is destroyed.
    const TScopedDecimalComma comma(true);
    for (const char* typed : {"0,5", "0.5"}) {
        SCOPED_TRACE(typed);
        // Without this the second spelling could pass on the value that the first one stored.
        PrecisionSettings() = TPrecisionSettings();
        QueueDialogAnswer(
            5140,
            [typed](platform::Window* w) {
                TypeAndLeave(w, 5148, typed, 5143);
                EXPECT_FALSE(FieldRejected(w, 5148));
            },
            platform::kIdOk);
        RunErrorValuesDialog();
        EXPECT_DOUBLE_EQ(PrecisionSettings().worstHeel, 200.0);
    }
}

TEST_F(CriteriaDialogs, ErrorValuesCancelLeavesAllSix) {
    // Neither the default nor anything the typing would give, so it shows both a Cancel that
    // stores and one that puts the defaults back.
    PrecisionSettings().heel = 3.0;
    QueueDialogAnswer(
        5140,
        [](platform::Window* w) {
            for (int id = 5143; id <= 5148; ++id) {
                // A percentage of 0.002 lies within the range of all six fields, so Cancel is what
                // keeps it out and not a refusal. Stored, it would read 50000.
                TypeAndLeave(w, id, "0.002", id == 5143 ? 5144 : 5143);
            }
        },
        platform::kIdCancel);
    RunErrorValuesDialog();
    const TPrecisionSettings& s = PrecisionSettings();
    EXPECT_EQ(s.displacement, 10000.0);
    EXPECT_EQ(s.heel, 3.0);
    EXPECT_EQ(s.worstHeel, 1000.0);
}

// The iteration reads the precision the dialog stored: an off-centre weight of the box leaves
// an upright lever residual of |TCG| = 0.05 m, within L / 1000 = 0.1 m but not L / 10000.
class ErrorValuesInTheIteration : public equilibrium_fixture::EquilibriumFixture {
protected:
    void SetUp() override {
        EquilibriumFixture::SetUp();
        equilibrium_fixture::BuildBox();
    }
    // The heel the free run of the box settles at.
    double SettledHeel() {
        using namespace equilibrium_fixture;
        SetCondition(kRho * kL * kB * kT, 0.0, 0.05, 4.0);
        // Kept as a reference, so the status checked after the iteration is the run's final one
        // and not a copy from its start.
        StageRunState& run = StartRun(analysis_kind::freeInAll, 1, 1, 1, 1);
        Iterate(7);
        EXPECT_EQ(run.status, 3);
        // Reads the heel from the stage of the same number that Iterate was given.
        return Stage(7, 1).T[stage_value::heel];
    }
};

TEST_F(ErrorValuesInTheIteration, AHeelPrecisionOfATenthPercentAcceptsTheUprightResidual) {
    // With the default divisor of 10000 the allowed residual is 0.01 m. The upright residual of
    // 0.05 m exceeds it, so the run has to heel to find balance.
    EXPECT_GT(SettledHeel(), 10.0); // the default 0.01 % of L: it heels towards the weight
    QueueDialogAnswer(
        5140, [](platform::Window* w) { TypeAndLeave(w, 5145, "0.1", 5143); }, platform::kIdOk);
    RunErrorValuesDialog();
    // Stops the test if the dialog did not store the value, since the second run would then only
    // repeat the first.
    ASSERT_EQ(PrecisionSettings().heel, 1000.0);
    // Exactly zero, because 0.05 m is now within the allowed 0.1 m and the upright position is
    // accepted as it stands.
    EXPECT_EQ(SettledHeel(), 0.0);
    // The lever that was accepted is still there and still 0.05 m, so the zero heel comes from the
    // wider tolerance and not from a vanished moment. The absolute value leaves its sign open.
    EXPECT_NEAR(std::fabs(equilibrium_fixture::EquilibriumFixture::Stage(7, 1)
                              .T[stage_result::rightingLever]),
                0.05, 1e-3);
}

} // namespace
