// The set-up commands through their command ids on a prepared Wigley hull (L 100 m, B 10 m,
// zero point at the aft perpendicular x -50 and the baseline z 6.25): Cancel changes nothing,
// OK changes exactly the flags that depend on the setting, and each writes its values back.
#include "document/setup_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "document/document_services.h"
#include "document/ondrel_document.h"
#include "foundation/string_list.h"
#include "foundation/tolerance.h"
#include "geometry/curve.h"
#include "geometry/surface_list.h"
#include "platform/message_box.h"
#include "sections/down_flooding.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h" // SetUpHullSectionSet
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "tests/document/design_model.h"
#include "tests/document/dialog_fixture.h"
#include "tests/document/document_snapshot.h"
#include "tests/support/scoped_services.h"
#include "trimming/trim_block.h"

namespace {

// The dialogs of the views and tanks, the graph counts, the contour switches and the design
// query, recorded.
struct TSetupServices : ScopedServices<TDocumentServices, SetDocumentServices> {
    bool RunFrameOfReferenceDialog() override {
        ++dialogs;
        if (confirm && changeFrame) {
            changeFrame();
        }
        return confirm;
    }
    bool RunZeroPointDialog() override {
        ++dialogs;
        return confirm;
    }
    bool RunLoadingConditionDialog(int which) override {
        ++dialogs;
        loadingConditions.push_back(which);
        return confirm;
    }
    TContourSwitches ContourSwitches() override { return switches; }
    void SetContourSwitches(const TContourSwitches& s) override {
        switches = s;
        ++switchWrites;
    }
    void SetResultCurvePointCounts(int waves, int sections) override {
        counts.emplace_back(waves, sections);
    }
    bool DesignQuery(int code) override {
        queries.push_back(code);
        return queryAnswer;
    }
    bool RunSurfaceDialog(int a, int b, int c, int d) override {
        surfaceDialogs.push_back({a, b, c, d});
        return confirm;
    }
    std::vector<std::vector<int>> surfaceDialogs;
    bool confirm = true;
    void (*changeFrame)() = nullptr;
    int dialogs = 0;
    std::vector<int> loadingConditions;
    TContourSwitches switches{1, 0, 1};
    int switchWrites = 0;
    std::vector<std::pair<int, int>> counts;
    bool queryAnswer = false;
    std::vector<int> queries;
};

// The view-tool calls recorded.
class TRecordingDesignServices : public TDesignViewServices {
public:
    void ResetViewTool() override { calls.push_back("reset tool"); }
    void ClearPickedPoints() override { calls.push_back("clear picked"); }
    void ResizeSelectionSets() override { calls.push_back("resize selections"); }
    std::vector<std::string> calls;
};

// A command and the dialog template it opens; 0 for a dialog of the services.
struct TCommandDialog {
    const char* name;
    int id;
    int dialog;
};

const TCommandDialog kSetupCommands[] = {
    {"Analysis Method", kCommandAnalysisMethod, 182},
    {"Environment", kCommandEnvironment, 188},
    {"Frequency Range", kCommandFrequencyRange, 201},
    {"Remote Location", kCommandRemoteLocation, 189},
    {"Mass Distribution", kCommandMassDistribution, 200},
    {"Damping Factors", kCommandDampingFactors, 204},
    {"Section Data", kCommandSectionData, 203},
    {"Frame Of Reference", kCommandFrameOfReference, 0},
    {"Zero Point", kCommandZeroPoint, 0},
    {"Loading condition", kCommandLoadingCondition, 0},
    {"Contours", kCommandContours, 191},
};

std::int32_t TAnalysisFlags::*const kFlags[14] = {
    &TAnalysisFlags::AnalysisPrepared,  &TAnalysisFlags::DataSaved,
    &TAnalysisFlags::HasDataFile,       &TAnalysisFlags::SpectrumValid,
    &TAnalysisFlags::MethodChosen,      &TAnalysisFlags::GeometryDefined,
    &TAnalysisFlags::HullMeasured,      &TAnalysisFlags::MappedSectionsValid,
    &TAnalysisFlags::RAOsValid,         &TAnalysisFlags::LoadsValid,
    &TAnalysisFlags::AnimationReady,    &TAnalysisFlags::SpectraValid,
    &TAnalysisFlags::RemoteLocationSet, &TAnalysisFlags::RemoteSpectraValid};

class SetupCommandsTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        DesignServices().views.Install(&design);
        DesignServices().trimming.Install(&trimBlocks);
        EmptyDesignModel();
        ResetSectionModules();
        SetEqualityTolerance(1e-6); // as the section tests: the joining needs it
        BuildWigleySample();
        document.PrepareAnalysisForDesign();
        design.calls.clear();
    }
    void TearDown() override {
        EmptyDesignModel();
        ResetSectionModules();
        SetEqualityTolerance(0.0);
        SetDesignServices(nullptr);
        DialogFixture::TearDown();
    }
    // Runs the command with its dialog filled by fill and answering button.
    void Run(
        const TCommandDialog& c, int button,
        std::function<void(platform::Window*)> fill = [](platform::Window*) {}) {
        services.confirm = button == platform::kIdOk;
        if (c.dialog != 0) {
            QueueDialogAnswer(c.dialog, std::move(fill), button);
        }
        EXPECT_TRUE(document.HandlesCommand(c.id));
        EXPECT_TRUE(document.DoCommand(c.id));
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    void SetAllFlags(std::int32_t value) {
        for (auto flag : kFlags) {
            document.Flags().*flag = value;
        }
    }
    TRecordingDesignServices design;
    TTrimBlockDesignServices trimBlocks; // design files' trimming blocks, as in the program
    TSetupServices services;
    TOndrelDocument document;
};

// A newly attached design shows its edges and the datum waterline: every contour family
// and the split display go off; the surfaces, edges, bonded edges and plane sections stay.
TEST_F(SetupCommandsTest, PreparingADesignShowsTheDatumWaterlineAndNoContourFamily) {
    TDisplaySwitches& show = DisplaySwitches();
    std::int32_t TDisplaySwitches::*const off[] = {
        &TDisplaySwitches::ShowSections,       &TDisplaySwitches::ShowCurrentSection,
        &TDisplaySwitches::ShowButtocks,       &TDisplaySwitches::ShowWaterlines,
        &TDisplaySwitches::ShowDiagonals,      &TDisplaySwitches::ShowSurfaceCurves,
        &TDisplaySwitches::ShowParametrics,    &TDisplaySwitches::SplitDisplaySwitch};
    std::int32_t TDisplaySwitches::*const kept[] = {
        &TDisplaySwitches::ShowContours, &TDisplaySwitches::ShowEdges,
        &TDisplaySwitches::ShowBondedEdges, &TDisplaySwitches::ShowInclinedSections};
    for (auto member : off) {
        show.*member = 1;
    }
    for (auto member : kept) {
        show.*member = 1;
    }
    show.ShowDatumWaterline = 0;
    document.PrepareAnalysisForDesign();
    for (auto member : off) {
        EXPECT_EQ(show.*member, 0);
    }
    for (auto member : kept) {
        EXPECT_EQ(show.*member, 1);
    }
    EXPECT_EQ(show.ShowDatumWaterline, 1);
}

TEST_F(SetupCommandsTest, CancelChangesNothing) {
    for (std::int32_t start : {0, 1}) {
        for (const TCommandDialog& c : kSetupCommands) {
            SCOPED_TRACE(std::string(c.name) + (start != 0 ? ", flags set" : ", flags clear"));
            SetAllFlags(start);
            const std::vector<char> before = DocumentSnapshot(document);
            Run(c, platform::kIdCancel);
            EXPECT_EQ(DocumentSnapshot(document), before);
        }
    }
    EXPECT_EQ(services.dialogs, 6); // the three of the services, from both starts
    EXPECT_TRUE(services.counts.empty());
    EXPECT_EQ(services.switchWrites, 0);
}

// A value of the dialog changed: to a different one on the second pass.
using TChange = void (*)(platform::Window*, bool second);
void ChangeMethod(platform::Window* w, bool second) {
    ASSERT_TRUE(platform::ClickListItem(w, 1062, second ? 1 : 0));
}
void ChangeModalPeriod(platform::Window* w, bool second) {
    TypeAndLeave(w, 1028, second ? "9" : "8", 1025);
}
void ChangeSteps(platform::Window* w, bool second) {
    TypeAndLeave(w, 1084, second ? "41" : "40", 1104);
}
void ChangeRemoteX(platform::Window* w, bool second) {
    TypeAndLeave(w, 1029, second ? "11" : "10", 1034);
}
void ChangePitchRadius(platform::Window* w, bool second) {
    TypeAndLeave(w, 1008, second ? "31" : "30", 1083);
}
void ChangeDamping(platform::Window* w, bool second) {
    TypeAndLeave(w, 1108, second ? "1/25" : "1/20", 1);
}

// Per flag in the order of kFlags: the value OK with a changed value leaves, or '-' for
// unchanged.
TEST_F(SetupCommandsTest, OkChangesExactlyTheDependentFlags) {
    struct Case {
        TCommandDialog command;
        TChange change;
        const char* flags;
    };
    const Case kCases[] = {
        {kSetupCommands[0], ChangeMethod, "-0--1---00-0-0"},      // method chosen, motions outdated
        {kSetupCommands[1], ChangeModalPeriod, "-0-1----00-0-0"}, // the wave table rebuilt
        {kSetupCommands[2], ChangeSteps, "-0-1----00-0-0"},       // the wave table rebuilt
        {kSetupCommands[3], ChangeRemoteX, "-0----------10"},     // remote set, spectra outdated
        {kSetupCommands[4], ChangePitchRadius, "-0------00-0-0"}, // the motions outdated
        {kSetupCommands[5], ChangeDamping, "-0------00-0-0"},     // the motions outdated
        {kSetupCommands[6], nullptr, "--------------"},           // display only
        {kSetupCommands[7], nullptr, "-----00000-0-0"},  // the geometry outdated, not the data
        {kSetupCommands[8], nullptr, "-0---00000-0-0"},  // the geometry and the data outdated
        {kSetupCommands[9], nullptr, "-0---11000-0-0"},  // the hull measured again
        {kSetupCommands[10], nullptr, "--------------"}, // display only
    };
    for (std::int32_t start : {0, 1}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.command.name) +
                         (start != 0 ? ", flags set" : ", flags clear"));
            SetAllFlags(start);
            Run(c.command, platform::kIdOk, [&](platform::Window* w) {
                if (c.change != nullptr) {
                    c.change(w, start != 0);
                }
            });
            for (int i = 0; i < 14; ++i) {
                const std::int32_t expected = c.flags[i] == '-' ? start : c.flags[i] - '0';
                EXPECT_EQ(document.Flags().*kFlags[i], expected) << "flag " << i;
            }
        }
    }
    EXPECT_EQ(services.loadingConditions, (std::vector<int>{1, 1}));
}

// OK with every value as shown keeps the data, their saved state and the results; a setting
// not yet in force (no method chosen, no wave table, no remote location) is put in force.
TEST_F(SetupCommandsTest, OkWithNothingChangedKeepsTheAnalysis) {
    document.SetGyradiusPercentages(24.98765, 40.0); // shown rounded, kept unrounded
    for (int i = 0; i <= 6; ++i) {
        SCOPED_TRACE(kSetupCommands[i].name);
        SetAllFlags(1);
        const std::vector<char> before = DocumentSnapshot(document);
        Run(kSetupCommands[i], platform::kIdOk);
        EXPECT_EQ(DocumentSnapshot(document), before);
        for (auto flag : kFlags) {
            EXPECT_EQ(document.Flags().*flag, 1);
        }
    }
    EXPECT_EQ(document.PitchGyradiusPercent(), 24.98765);

    const std::pair<int, std::int32_t TAnalysisFlags::*> kPutInForce[] = {
        {0, &TAnalysisFlags::MethodChosen},
        {1, &TAnalysisFlags::SpectrumValid},
        {2, &TAnalysisFlags::SpectrumValid},
        {3, &TAnalysisFlags::RemoteLocationSet},
    };
    for (const auto& [command, flag] : kPutInForce) {
        SCOPED_TRACE(kSetupCommands[command].name);
        SetAllFlags(1);
        document.Flags().*flag = 0;
        Run(kSetupCommands[command], platform::kIdOk);
        EXPECT_EQ(document.Flags().*flag, 1);
        EXPECT_EQ(document.Flags().DataSaved, 0);
    }
}

// The RAOs of the Wigley hull outlive every set-up dialog confirmed unchanged; a changed
// centre of gravity outdates them.
TEST_F(SetupCommandsTest, CalculatedRaosOutliveUnchangedDialogs) {
    ASSERT_TRUE(document.MeasureHull());
    document.DoCommand(kCommandCalculateRAOs);
    ASSERT_EQ(document.Flags().RAOsValid, 1);
    document.Flags().DataSaved = 1;
    document.Flags().RemoteLocationSet = 1; // the remote location in force
    for (int i = 0; i <= 5; ++i) {
        SCOPED_TRACE(kSetupCommands[i].name);
        Run(kSetupCommands[i], platform::kIdOk);
        EXPECT_EQ(document.Flags().RAOsValid, 1);
        EXPECT_EQ(document.Flags().DataSaved, 1);
    }
    Run(kSetupCommands[4], platform::kIdOk,
        [](platform::Window* w) { TypeAndLeave(w, 1083, "3.2", 1008); });
    EXPECT_EQ(document.Flags().RAOsValid, 0);
    EXPECT_EQ(document.Flags().DataSaved, 0);
}

TEST_F(SetupCommandsTest, EnvironmentOkRebuildsTheWaveTableAtOnce) {
    QueueDialogAnswer(
        188, [](platform::Window* w) { TypeAndLeave(w, 1028, "8", 1025); }, platform::kIdOk);
    document.DoCommand(kCommandEnvironment);
    EXPECT_EQ(document.Flags().SpectrumValid, 1);
    EXPECT_EQ(document.Environment().spectrum.GetModalPeriod(), 8.0);
    // JONSWAP's cut-off: 6 times the modal frequency 2 pi / T0
    EXPECT_NEAR(document.Environment().omegaMax, 6.0 * 2.0 * M_PI / 8.0, 1e-9);
    int waves = 0;
    document.Engine().GetNumWaves(&waves);
    EXPECT_EQ(waves, 21);
}

// The engine refusing the recalculation after OK (a water density it does not take, forced
// into the record): its status text, once, and never a success text; the data changed.
TEST_F(SetupCommandsTest, AnEngineRefusalAfterOkShowsItsTextAndNoSuccess) {
    document.Environment().density = 2000.0;
    QueueDialogAnswer(
        201, [](platform::Window* w) { TypeAndLeave(w, 1084, "40", 1104); }, platform::kIdOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    document.DoCommand(kCommandFrequencyRange);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(platform::LastModalText(), GetIndString(351, 163)); // the engine: density refused
    EXPECT_EQ(document.Flags().SpectrumValid, 0);
    EXPECT_EQ(document.Flags().DataSaved, 0);
}

TEST_F(SetupCommandsTest, FrequencyRangeAndSectionDataPassTheCountsToTheGraphs) {
    int sections = 0;
    document.Engine().GetNumSections(&sections);
    ASSERT_EQ(sections, 11);
    QueueDialogAnswer(
        201, [](platform::Window* w) { TypeAndLeave(w, 1084, "40", 1104); }, platform::kIdOk);
    document.DoCommand(kCommandFrequencyRange);
    EXPECT_EQ(document.Environment().frequencySteps, 40);
    int waves = 0;
    document.Engine().GetNumWaves(&waves);
    EXPECT_EQ(waves, 40);

    // the dialog shows the current section and frequency 1-based, limited by the counts
    document.SectionDataOptions() = TSectionDataOptions{4, 2, 0};
    QueueDialogAnswer(
        203,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 1085), "3");
            EXPECT_EQ(FieldText(w, 1057), "5");
            platform::QueueMessageAnswer(platform::kAnswerOk);
            TypeAndLeave(w, 1085, "30", 1105); // beyond the 11 sections: refused
            EXPECT_EQ(platform::LastModalText(), "Current section must be between 1 and 11.");
            TypeAndLeave(w, 1085, "11", 1105);
            ASSERT_TRUE(platform::ClickControl(w, 1107));
            TypeAndLeave(w, 1057, "39", 1107);
        },
        platform::kIdOk);
    document.DoCommand(kCommandSectionData);
    EXPECT_EQ(document.SectionDataOptions().section, 10);
    EXPECT_EQ(document.SectionDataOptions().frequency, 38);
    EXPECT_EQ(document.SectionDataOptions().mode, 1);
    EXPECT_EQ(services.counts, (std::vector<std::pair<int, int>>{{40, sections}, {40, sections}}));
}

TEST_F(SetupCommandsTest, MassDistributionSetsTheRadiiAndTheCentreOfGravity) {
    ASSERT_TRUE(document.MeasureHull());
    ASSERT_EQ(document.Flags().GeometryDefined, 1);
    QueueDialogAnswer(
        200,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, 1008), "25"); // a new document's percentages
            EXPECT_EQ(FieldText(w, 1009), "40");
            TypeAndLeave(w, 1008, "30", 1083);
            TypeAndLeave(w, 1083, "3.2", 1008);
        },
        platform::kIdOk);
    document.DoCommand(kCommandMassDistribution);
    EXPECT_DOUBLE_EQ(document.PitchGyradiusPercent(), 30.0);
    double pitch = 0.0;
    double roll = 0.0;
    document.Engine().GetInputGyradius(5, 5, &pitch);
    document.Engine().GetInputGyradius(4, 4, &roll);
    EXPECT_NEAR(pitch, 0.30 * 100.0, 1e-3); // of the length overall
    EXPECT_NEAR(roll, 0.40 * 10.0, 1e-3);   // of the beam overall
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    document.Environment().GetCentreOfGravity(&x, &y, &h);
    EXPECT_DOUBLE_EQ(h, 3.2);
    // 3.2 m above the zero point: the mark 3.2 m up in design z, the engine's depth -3.2 m
    EXPECT_DOUBLE_EQ(document.CentreOfGravityMark().z, GetZeroPoint().z - 3.2);
    EXPECT_DOUBLE_EQ(document.Engine().InputShip().depthG, -3.2);
    // and the calculation keeps it
    document.DoCommand(kCommandCalculateRAOs);
    ASSERT_EQ(document.Flags().RAOsValid, 1);
    double z = 0.0;
    document.Engine().GetCentreOfGravity(&x, &y, &z);
    EXPECT_DOUBLE_EQ(z, -3.2);

    // percentages shown to two decimals, rounded half up
    document.SetGyradiusPercentages(24.98765, 40.0);
    QueueDialogAnswer(
        200, [](platform::Window* w) { EXPECT_EQ(FieldText(w, 1008), "24.99"); },
        platform::kIdCancel);
    document.DoCommand(kCommandMassDistribution);
}

TEST_F(SetupCommandsTest, RemoteLocationMovesTheMarker) {
    ASSERT_EQ(DownFloodingPointCount(), 1);
    QueueDialogAnswer(
        189,
        [](platform::Window* w) {
            TypeAndLeave(w, 1029, "10", 1034);
            TypeAndLeave(w, 1034, "2", 1037);
            TypeAndLeave(w, 1037, "5", 1029);
        },
        platform::kIdOk);
    document.DoCommand(kCommandRemoteLocation);
    // (10, 2, 5 up) from the zero point (-50, 0, 6.25), design z growing downward
    EXPECT_NEAR(DownFloodRecordAt(0).position.x, -40.0, 1e-9);
    EXPECT_NEAR(DownFloodRecordAt(0).position.y, 2.0, 1e-9);
    EXPECT_NEAR(DownFloodRecordAt(0).position.z, 1.25, 1e-9);
}

TEST_F(SetupCommandsTest, DampingAndMethodAreWrittenBack) {
    QueueDialogAnswer(
        204, [](platform::Window* w) { TypeAndLeave(w, 1108, "1/20", 1); }, platform::kIdOk);
    document.DoCommand(kCommandDampingFactors);
    double ratio = 0.0;
    document.Engine().GetRollDampingRatio(&ratio);
    EXPECT_DOUBLE_EQ(ratio, 0.05);

    QueueDialogAnswer(
        182, [](platform::Window* w) { ASSERT_TRUE(platform::ClickListItem(w, 1062, 0)); },
        platform::kIdOk);
    document.DoCommand(kCommandAnalysisMethod);
    EXPECT_EQ(document.Engine().InputOptions().transomTerms, 7);
}

// Moves the aft perpendicular from -50 to -40, the ends and heights kept.
void MoveAftPerpendicular() {
    const TFrameOfReference f = FrameOfReference();
    SetFrameOfReference(-40.0, (-40.0 + f.forwardPerpendicular) / 2.0, f.dwl,
                        f.forwardPerpendicular, f.baseline);
}

TEST_F(SetupCommandsTest, FrameOfReferenceRecomputesTheZeroPoint) {
    ASSERT_NEAR(GetZeroPoint().x, -50.0, 1e-9);
    services.changeFrame = MoveAftPerpendicular;
    for (bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed" : "free");
        SetFrameOfReference(-50.0, 0.0, FrameOfReference().dwl, 50.0, FrameOfReference().baseline);
        ReleaseZeroPointAxes(true, true, true);
        RecomputeZeroPoint();
        if (fixed) {
            SetZeroPoint(-45.0, 0.0, GetZeroPoint().z);
        }
        document.Flags().DataSaved = 0;
        document.DoCommand(kCommandFrameOfReference);
        EXPECT_NEAR(GetZeroPoint().x, -40.0, 1e-9); // the new aft perpendicular
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(ZeroPointState().fixed[axis] != 0, fixed) << axis;
        }
        EXPECT_NEAR(StageModule().referenceZeroPoint.x, -40.0, 1e-9);
        EXPECT_NEAR(StageModule().datumPoints[0].x, -40.0, 1e-9); // the stage data's AP
        EXPECT_EQ(document.Flags().DataSaved, 0);
    }
}

TEST_F(SetupCommandsTest, ContoursShowTheHullViewSwitches) {
    for (int mapped : {0, 1}) {
        SCOPED_TRACE(mapped);
        document.Flags().MappedSectionsValid = mapped;
        services.switches = TContourSwitches{1, 0, 1};
        QueueDialogAnswer(
            191,
            [&](platform::Window* w) {
                EXPECT_EQ(platform::ProbeControl(w, 1094).check, platform::kChecked);
                EXPECT_EQ(platform::ProbeControl(w, 1095).check, platform::kUnchecked);
                EXPECT_EQ(platform::ProbeControl(w, 1096).check, platform::kChecked);
                EXPECT_EQ(platform::ProbeControl(w, 1096).enabled, mapped != 0);
                ASSERT_TRUE(platform::ClickControl(w, 1095));
                ASSERT_TRUE(platform::ClickControl(w, 1094));
            },
            platform::kIdOk);
        document.DoCommand(kCommandContours);
        EXPECT_EQ(services.switches.sections, 0);
        EXPECT_EQ(services.switches.datumWaterline, 1);
        EXPECT_EQ(services.switches.mappedSections, 1);
    }
    EXPECT_EQ(design.calls, (std::vector<std::string>{"reset tool", "reset tool"}));

    // offered on a hull view of a design with surfaces
    for (int window : {0, 1, 4, 5, 43}) {
        SCOPED_TRACE(window);
        const TCommandContext context{true, true, window, 0};
        EXPECT_EQ(AnalysisCommandState(kCommandContours, TAnalysisFlags{}, context),
                  window >= 1 && window <= 4 ? 1 : 0);
    }
    EXPECT_EQ(AnalysisCommandState(kCommandContours, TAnalysisFlags{}, {true, false, 1, 0}), 0);
}

// Records what an update rule sets.
class TRecordingCmdUI : public TCmdUI {
public:
    TRecordingCmdUI() : TCmdUI(0) {}
    void Enable(bool on) override { enabled = on ? 1 : 0; }
    void SetCheck(int state) override { checked = state; }
    int enabled = -1;
    int checked = -1;
};

TEST_F(SetupCommandsTest, SurfacePrecisionCommands) {
    const int saved = GetSurfacePrecision();
    ApplySurfacePrecision(3);
    EXPECT_EQ(GetSurfacePrecision(), 3);
    EXPECT_EQ(SurfaceMeshResolution(), 64);
    EXPECT_EQ(design.calls, std::vector<std::string>{"resize selections"});
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE(level);
        TRecordingCmdUI ui;
        UpdateSurfacePrecisionCommand(level, &ui);
        EXPECT_EQ(ui.enabled, 1);
        EXPECT_EQ(ui.checked, level == 3 ? 1 : 0);
    }
    ApplySurfacePrecision(1);
    EXPECT_EQ(SurfaceMeshResolution(), 16);

    // memory for level 4 running out: level 3 is kept, and said
    CurvePointArray::FailNextAllocation();
    platform::QueueMessageAnswer(platform::kAnswerOk);
    ApplySurfacePrecision(4);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_NE(platform::LastModalText().find("not sufficient memory"), std::string::npos);
    EXPECT_EQ(GetSurfacePrecision(), 3);

    SetDesignLoaded(0);
    TRecordingCmdUI detached;
    UpdateSurfacePrecisionCommand(1, &detached);
    EXPECT_EQ(detached.enabled, 0);
    EXPECT_EQ(detached.checked, 0);
    TRecordingCmdUI surfaces;
    UpdateDesignSurfacesCommand(&surfaces);
    EXPECT_EQ(surfaces.enabled, 0);
    SetSurfacePrecision(saved);
}

TEST_F(SetupCommandsTest, ReMeasureAsksTheDesignViews) {
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        design.calls.clear();
        services.queryAnswer = answer;
        ReMeasureHull(document);
        EXPECT_EQ(design.calls, (std::vector<std::string>{"reset tool", "clear picked"}));
        EXPECT_EQ(document.Flags().HullMeasured, answer ? 1 : 0);
        EXPECT_EQ(document.Flags().GeometryDefined, answer ? 1 : 0);
    }
    EXPECT_EQ(services.queries, (std::vector<int>{135, 135}));
}

TEST_F(SetupCommandsTest, TheSurfaceDialogResizesTheSelectionsOnlyWhenConfirmed) {
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        design.calls.clear();
        services.confirm = confirm;
        EXPECT_EQ(RunSurfaceDesignDialog(), confirm);
        EXPECT_EQ(design.calls, confirm ? std::vector<std::string>{"resize selections"}
                                        : std::vector<std::string>{});
    }
    EXPECT_EQ(services.surfaceDialogs, (std::vector<std::vector<int>>{{0, 1, 1, 1}, {0, 1, 1, 1}}));
}

} // namespace
