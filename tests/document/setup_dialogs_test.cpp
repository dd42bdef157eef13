// The Analysis Method, Mass Distribution, Damping Factors and Remote Location dialogs, driven
// as a person would: typing into a field, leaving it, pressing OK. Every field's refusals are
// in setup_dialog_fields_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/analysis_method_dialog.h"
#include "document/damping_factors_dialog.h"
#include "document/mass_distribution_dialog.h"
#include "document/remote_location_dialog.h"
#include "engine/analysis_engine.h"
#include "platform/list_control.h"
#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"

namespace {

using SetupDialogsTest = DialogFixture;

TEST_F(SetupDialogsTest, AnalysisMethodCombosHoldTheOptionTexts) {
    TAnalysisEngine engine;
    TAnalysisMethodDialog dialog;
    FillAnalysisMethodDialog(engine, &dialog);
    // The answer has to be queued before DoModal, which returns only when the dialog has ended.
    // The callback runs while dialog 182 is open, and then the button given as the last argument
    // is pressed.
    QueueDialogAnswer(
        182,
        [](platform::Window* w) {
            const std::vector<std::string> transom = {"Transom terms", "No transom terms"};
            const std::vector<std::string> resistance = {"Salvesen", "Gerritsma and Beukelman I",
                                                         "Gerritsma and Beukelman II"};
            const std::vector<std::string> force = {"Salvesen et al. approximation",
                                                    "Head seas approximation",
                                                    "Arbitrary wave heading"};
            EXPECT_EQ(platform::ProbeListControl(w, 1062).items, transom);
            EXPECT_EQ(platform::ProbeListControl(w, 1066).items, resistance);
            EXPECT_EQ(platform::ProbeListControl(w, 1068).items, force);
            // For these three lists only the number of lines is checked. List 1064 is also
            // expected to be disabled, so a person cannot change its choice.
            EXPECT_EQ(platform::ProbeListControl(w, 1064).items.size(), 3u);
            EXPECT_EQ(platform::ProbeListControl(w, 1065).items.size(), 2u);
            EXPECT_EQ(platform::ProbeListControl(w, 1067).items.size(), 3u);
            EXPECT_FALSE(platform::ProbeControl(w, 1064).enabled);
            EXPECT_FALSE(platform::ProbeControl(w, 1011).enabled);
            // the engine's defaults are selected
            EXPECT_EQ(platform::ProbeListControl(w, 1062).current, 1);
            EXPECT_EQ(platform::ProbeListControl(w, 1066).current, 0);
        },
        platform::kIdCancel);
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
}

TEST_F(SetupDialogsTest, AnalysisMethodStoresTheChosenCodes) {
    struct Case {
        const char* name;
        int transomLine; // 0 "Transom terms", 1 "No transom terms"
        int transomCode;
    };
    const Case kCases[] = {{"no transom terms", 1, 6}, {"transom terms", 0, 7}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TAnalysisEngine engine;
        // disabled choices away from their defaults
        engine.SetNonLinearChoice(1);
        // None of these choices is touched in the dialog, so they must survive the trip from the
        // engine into the dialog and back. Starting from the defaults would hide a choice that was
        // dropped on the way.
        engine.SetKelvinChoice(2);
        engine.SetLoadsChoice(0);
        engine.SetWaveForceChoice(2);
        TAnalysisMethodDialog dialog;
        FillAnalysisMethodDialog(engine, &dialog);
        QueueDialogAnswer(
            182,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::ClickListItem(w, 1062, c.transomLine));
                ASSERT_TRUE(platform::ClickListItem(w, 1066, 2));
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        // The pair works in opposite directions: FillAnalysisMethodDialog copies from the engine
        // before DoModal, and StoreAnalysisMethod copies the dialog's choices into the engine
        // after OK.
        StoreAnalysisMethod(dialog, &engine);
        EXPECT_EQ(engine.InputOptions().transomTerms, c.transomCode);
        EXPECT_EQ(engine.InputOptions().addedResistanceVersion, 3);
        // The choices set above come back as codes counted from 1: wave force 2 gives 3,
        // non-linear 1 gives 2 and loads 0 gives 1. The Kelvin choice is split over two flags
        // instead, and choice 2 sets the balanced one and leaves the unbalanced one at 0.
        EXPECT_EQ(engine.InputOptions().waveForceVersion, 3);
        EXPECT_EQ(engine.InputOptions().nonLinearType, 2);
        EXPECT_EQ(engine.InputOptions().balancedKelvin, 1);
        EXPECT_EQ(engine.InputOptions().unbalancedKelvin, 0);
        EXPECT_EQ(engine.InputOptions().loadsFlag, 1);
    }
}

// Two decimals, rounded half away from zero, negative percentages included.
TEST(RoundPercent, KeepsTwoDecimals) {
    EXPECT_DOUBLE_EQ(RoundPercent(24.9876), 24.99); // a radius of 24.9876 m on 100 m
    EXPECT_DOUBLE_EQ(RoundPercent(-5.0), -5.0);
    // In hundredths this is -499.6, which rounds to -500. Cutting off the decimals, or adding a
    // half before cutting, would give -4.99, so the sign has to be taken into account.
    EXPECT_DOUBLE_EQ(RoundPercent(-4.996), -5.0);
    EXPECT_DOUBLE_EQ(RoundPercent(35.0), 35.0);
}

TEST_F(SetupDialogsTest, MassDistributionShowsTheRoundedPercentages) {
    TMassDistributionDialog dialog;
    // The value is rounded before it enters the dialog, so the text in the field and the number
    // read back after OK are the same 24.99.
    dialog.pitchPercent = RoundPercent(24.9876);
    dialog.rollPercent = 40.0;
    QueueDialogAnswer(
        200,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 1008), "24.99");
            TypeAndLeave(w, 1009, "55.5", 1083);
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    // The pitch field was not edited, yet its value has passed through the dialog and must come
    // back unchanged next to the newly typed roll.
    EXPECT_DOUBLE_EQ(dialog.pitchPercent, 24.99);
    EXPECT_DOUBLE_EQ(dialog.rollPercent, 55.5);
}

TEST_F(SetupDialogsTest, MassDistributionRefusesLetters) {
    TMassDistributionDialog dialog;
    dialog.pitchPercent = 25.0;
    QueueDialogAnswer(
        200,
        [&](platform::Window* w) {
            // The refusal opens a message box inside TypeAndLeave, so its answer must already be
            // waiting when the field is left.
            platform::QueueMessageAnswer(platform::kAnswerOk);
            TypeAndLeave(w, 1009, "abc", 1008);
            EXPECT_EQ(platform::LastModalText(), "Roll gyradius is not a number.");
            // The focus was on its way to 1008. The refusal brings it back to the field that holds
            // the letters.
            EXPECT_TRUE(platform::ProbeControl(w, 1009).focused);
        },
        platform::kIdCancel);
    dialog.DoModal();
}

// OK with letters still in the field: one message, and the dialog stays open.
TEST_F(SetupDialogsTest, OkWithLettersInTheFieldShowsOneMessage) {
    TMassDistributionDialog dialog;
    // Two answers are queued for one DoModal. The first types the letters and presses OK; because
    // that OK is refused, the same dialog is still open to take the second, which cancels.
    QueueDialogAnswer(
        200, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1008, "abc")); },
        platform::kIdOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    QueueDialogAnswer(
        200,
        [](platform::Window* w) {
            // One message answer was queued and none is left, so the refusal did show its message
            // before this callback ran.
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_TRUE(platform::ProbeControl(w, 1008).focused);
        },
        platform::kIdCancel);
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
}

TEST_F(SetupDialogsTest, MassDistributionVcgIsALength) {
    struct Case {
        const char* name;
        const char* typed;
        double vcg;
        const char* shown;
    };
    // A text with a unit is converted, 10 ft x 0.3048 = 3.048 m, and a bare number is taken in the
    // unit on display. In both cases the field is rewritten with the unit when it is left.
    const Case kCases[] = {
        {"feet typed while metres are shown", "10 ft", 3.048, "3.048 m"},
        {"metres as they stand", "3.2", 3.2, "3.2 m"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TMassDistributionDialog dialog;
        dialog.vcg = 1.5;
        dialog.cgLongitudinal = 7.0;
        QueueDialogAnswer(
            200,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, 1083), "1.5 m");
                // The count is compared with its value just before the typing, so beeps from
                // earlier in the run do not matter.
                const int beeps = platform::BeepCount();
                TypeAndLeave(w, 1083, c.typed, 1008);
                EXPECT_EQ(FieldText(w, 1083), c.shown);
                EXPECT_EQ(platform::BeepCount(), beeps);
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_NEAR(dialog.vcg, c.vcg, 1e-12);
        // The callback never types a longitudinal position, so the exact 7.0 shows that OK leaves
        // it alone.
        EXPECT_EQ(dialog.cgLongitudinal, 7.0);
    }
}

// Leaving one invalid field for another: the first is refused once and keeps the focus and
// its text; the focus change back does not run the second field's check.
TEST_F(SetupDialogsTest, TwoInvalidFieldsDoNotPassTheFocusBackAndForth) {
    TMassDistributionDialog dialog;
    QueueDialogAnswer(
        200,
        [&](platform::Window* w) {
            // SetText puts the bad value into the roll field before 1008 is edited, so both fields
            // are invalid when the focus moves from one to the other.
            platform::DialogItem(w, 1009)->SetText("-5");
            ASSERT_TRUE(platform::TypeIntoControl(w, 1008, "120"));
            platform::QueueMessageAnswer(platform::kAnswerOk);
            // Moving to 1009 runs the check of 1008, where 120 is over the limit of 100. A check
            // of 1009 on the way back would ask for a second message, and only one answer is
            // queued.
            ASSERT_TRUE(platform::FocusControl(w, 1009));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(platform::LastModalText(),
                      "Pitch gyradius must be between 0 and 100 %Loa.");
            EXPECT_TRUE(FieldRejected(w, 1008));
            EXPECT_EQ(FieldText(w, 1008), "120");
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(SetupDialogsTest, DampingFactorTakesNumbersAndExpressions) {
    struct Case {
        const char* name;
        const char* typed;
        double factor;
    };
    const Case kCases[] = {
        {"a number", "0.05", 0.05},
        {"an expression stays as typed", "1/20", 0.05},
        {"the bounds", "1", 1.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TDampingFactorsDialog dialog;
        dialog.factor = 0.15;
        QueueDialogAnswer(
            204,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, 1108), "0.15");
                // The Cancel button only receives the focus here. It is not pressed, and the
                // dialog still ends with OK below.
                TypeAndLeave(w, 1108, c.typed, platform::kIdCancel);
                // Unlike a length field, this one is not rewritten on leaving: "1/20" stays on
                // display while the factor becomes 0.05.
                EXPECT_EQ(FieldText(w, 1108), c.typed);
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_DOUBLE_EQ(dialog.factor, c.factor);
    }
}

// OK pressed while the typed text still has the focus takes it, as a click on OK would.
TEST_F(SetupDialogsTest, OkTakesTheFieldBeingEdited) {
    TDampingFactorsDialog dialog;
    dialog.factor = 0.15;
    // The callback ends without leaving the field, so the press of OK itself has to read the text.
    QueueDialogAnswer(
        204, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "0.2")); },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_DOUBLE_EQ(dialog.factor, 0.2);

    // an out-of-range text is refused, kept, and the dialog stays open until OK again
    TDampingFactorsDialog second;
    second.factor = 0.15;
    QueueDialogAnswer(
        204, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "3")); },
        platform::kIdOk);
    // This answers the message about the 3. The second dialog answer can only be used because that
    // refusal keeps the dialog open.
    platform::QueueMessageAnswer(platform::kAnswerOk);
    QueueDialogAnswer(
        204,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 1108), "3");
            ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "0.5"));
        },
        platform::kIdOk);
    ASSERT_EQ(second.DoModal(), platform::kIdOk);
    EXPECT_DOUBLE_EQ(second.factor, 0.5);
}

TEST_F(SetupDialogsTest, RemoteLocationReadsLengthsOnLeavingAField) {
    TRemoteLocationDialog dialog;
    // The fields follow the array order: 1029 holds remote[0], 1034 holds remote[1] and 1037 holds
    // remote[2]. The values typed below all differ from these, so a swapped pair would show.
    dialog.remote[0] = 10.0;
    dialog.remote[1] = 2.0;
    dialog.remote[2] = 5.0;
    dialog.centre[0] = 1.0;
    dialog.centre[2] = 3.5;
    QueueDialogAnswer(
        189,
        [](platform::Window* w) {
            EXPECT_TRUE(platform::ProbeControl(w, 1029).focused);
            EXPECT_EQ(FieldText(w, 1092), "3.5 m");
            // These fields show the centre and cannot be edited, which is why centre[2] must still
            // be 3.5 after OK.
            for (int id : {1030, 1035, 1092}) {
                EXPECT_TRUE(platform::ProbeControl(w, id).readOnly);
            }
            TypeAndLeave(w, 1029, "10 ft", 1034);
            EXPECT_EQ(FieldText(w, 1029), "3.048 m");
            TypeAndLeave(w, 1037, "-2.5", 1034); // below the baseline: accepted
            EXPECT_EQ(FieldText(w, 1037), "-2.5 m");
            TypeAndLeave(w, 1034, "-4", 1029); // outside the hull: accepted
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_NEAR(dialog.remote[0], 3.048, 1e-12);
    EXPECT_EQ(dialog.remote[1], -4.0);
    EXPECT_EQ(dialog.remote[2], -2.5);
    EXPECT_EQ(dialog.centre[2], 3.5);
}

} // namespace
