// The Analysis Method, Mass Distribution, Damping Factors and Remote Location dialogs, driven
// as a person would: typing into a field, leaving it, pressing OK.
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
        StoreAnalysisMethod(dialog, &engine);
        EXPECT_EQ(engine.InputOptions().transomTerms, c.transomCode);
        EXPECT_EQ(engine.InputOptions().addedResistanceVersion, 3);
        EXPECT_EQ(engine.InputOptions().waveForceVersion, 3);
        EXPECT_EQ(engine.InputOptions().nonLinearType, 2);
        EXPECT_EQ(engine.InputOptions().balancedKelvin, 1);
        EXPECT_EQ(engine.InputOptions().unbalancedKelvin, 0);
        EXPECT_EQ(engine.InputOptions().loadsFlag, 1);
    }
}

TEST_F(SetupDialogsTest, MassDistributionPercentagesAreHeldInRange) {
    struct Case {
        const char* name;
        int field;
        const char* typed;
        double pitch, roll;
        bool beep;
    };
    const Case kCases[] = {
        {"above 100", 1008, "120", 100.0, 40.0, true},
        {"below 0", 1008, "-5", 0.0, 40.0, true},
        {"inside", 1009, "55.5", 24.99, 55.5, false},
        {"the bound itself", 1009, "100", 24.99, 100.0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TMassDistributionDialog dialog;
        dialog.pitchPercent = RoundPercent(24.9876); // a radius of 24.9876 m on 100 m
        dialog.rollPercent = 40.0;
        QueueDialogAnswer(
            200,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, 1008), "24.99");
                const int beeps = platform::BeepCount();
                TypeAndLeave(w, c.field, c.typed, 1083);
                EXPECT_EQ(platform::BeepCount() - beeps, c.beep ? 1 : 0);
                EXPECT_EQ(FieldRejected(w, c.field), c.beep);
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_DOUBLE_EQ(dialog.pitchPercent, c.pitch);
        EXPECT_DOUBLE_EQ(dialog.rollPercent, c.roll);
    }
}

TEST_F(SetupDialogsTest, MassDistributionRefusesLetters) {
    TMassDistributionDialog dialog;
    dialog.pitchPercent = 25.0;
    QueueDialogAnswer(
        200,
        [&](platform::Window* w) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
            TypeAndLeave(w, 1009, "abc", 1008);
            EXPECT_EQ(platform::LastModalText(), "Please enter a number.");
            EXPECT_TRUE(platform::ProbeControl(w, 1009).focused);
        },
        platform::kIdCancel);
    dialog.DoModal();
}

// OK with letters still in the field: one message, and the dialog stays open.
TEST_F(SetupDialogsTest, OkWithLettersInTheFieldShowsOneMessage) {
    TMassDistributionDialog dialog;
    QueueDialogAnswer(
        200, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1008, "abc")); },
        platform::kIdOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    QueueDialogAnswer(
        200,
        [](platform::Window* w) {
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
    const Case kCases[] = {
        {"feet typed while metres are shown", "10 ft", 3.048, "3.048 m"},
        {"an unparsable text is 0", "high", 0.0, "0 m"},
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
                const int beeps = platform::BeepCount();
                TypeAndLeave(w, 1083, c.typed, 1008);
                EXPECT_EQ(FieldText(w, 1083), c.shown);
                EXPECT_EQ(platform::BeepCount(), beeps);
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_NEAR(dialog.vcg, c.vcg, 1e-12);
        EXPECT_EQ(dialog.cgLongitudinal, 7.0);
    }
}

// Leaving one invalid field for another: the first is corrected and keeps the focus; the
// focus change back does not run the second field's check.
TEST_F(SetupDialogsTest, TwoInvalidFieldsDoNotPassTheFocusBackAndForth) {
    TMassDistributionDialog dialog;
    QueueDialogAnswer(
        200,
        [&](platform::Window* w) {
            platform::DialogItem(w, 1009)->SetText("-5");
            ASSERT_TRUE(platform::TypeIntoControl(w, 1008, "120"));
            const int beeps = platform::BeepCount();
            ASSERT_TRUE(platform::FocusControl(w, 1009));
            EXPECT_EQ(platform::BeepCount() - beeps, 1);
            EXPECT_TRUE(FieldRejected(w, 1008));
            EXPECT_EQ(FieldText(w, 1008), "100");
        },
        platform::kIdCancel);
    dialog.DoModal();
}

TEST_F(SetupDialogsTest, DampingFactorIsHeldWithinItsRange) {
    struct Case {
        const char* name;
        const char* typed;
        double factor;
        const char* shown;
        bool beep;
    };
    const Case kCases[] = {
        {"zero", "0", 0.001, "0.001", true},
        {"above one", "2", 1.0, "1", true},
        {"inside", "0.05", 0.05, "0.05", false},
        {"an expression stays as typed", "1/20", 0.05, "1/20", false},
        {"not a number", "lots", 0.001, "0.001", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TDampingFactorsDialog dialog;
        dialog.factor = 0.15;
        QueueDialogAnswer(
            204,
            [&](platform::Window* w) {
                EXPECT_EQ(FieldText(w, 1108), "0.15");
                const int beeps = platform::BeepCount();
                TypeAndLeave(w, 1108, c.typed, platform::kIdCancel);
                EXPECT_EQ(FieldText(w, 1108), c.shown);
                EXPECT_EQ(platform::BeepCount() - beeps, c.beep ? 1 : 0);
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
    QueueDialogAnswer(
        204, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "0.2")); },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_DOUBLE_EQ(dialog.factor, 0.2);

    // an out-of-range text is corrected and the dialog stays open until OK again
    TDampingFactorsDialog second;
    second.factor = 0.15;
    QueueDialogAnswer(
        204, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "3")); },
        platform::kIdOk);
    QueueDialogAnswer(
        204, [](platform::Window* w) { EXPECT_EQ(FieldText(w, 1108), "1"); }, platform::kIdOk);
    ASSERT_EQ(second.DoModal(), platform::kIdOk);
    EXPECT_DOUBLE_EQ(second.factor, 1.0);
}

TEST_F(SetupDialogsTest, RemoteLocationReadsLengthsOnLeavingAField) {
    TRemoteLocationDialog dialog;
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
            for (int id : {1030, 1035, 1092}) {
                EXPECT_TRUE(platform::ProbeControl(w, id).readOnly);
            }
            TypeAndLeave(w, 1029, "10 ft", 1034);
            EXPECT_EQ(FieldText(w, 1029), "3.048 m");
            TypeAndLeave(w, 1037, "below", 1034);
            EXPECT_EQ(FieldText(w, 1037), "0 m");
            TypeAndLeave(w, 1034, "-4", 1029); // outside the hull: accepted
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_NEAR(dialog.remote[0], 3.048, 1e-12);
    EXPECT_EQ(dialog.remote[1], -4.0);
    EXPECT_EQ(dialog.remote[2], 0.0);
    EXPECT_EQ(dialog.centre[2], 3.5);
}

} // namespace
