// The analysis document: command states over flag states, the reference marks and overall
// dimensions of a design of known size, and reading and saving the analysis data file.
#include "document/ondrel_document.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "design/zero_point.h"
#include "document/document_services.h"
#include "drawing/view_transform.h"
#include "foundation/platform_file.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "samples/sample_designs.h"
#include "sections/down_flooding.h"
#include "sections/stage_records.h"
#include "tests/document/data_files.h"
#include "tests/document/design_model.h"
#include "tests/document/document_snapshot.h"
#include "tests/document/engine_values.h"
#include "tests/support/dialog_answers.h"
#include "trimming/trim_block.h"
#include "tests/foundation/file_probe.h"

namespace {

// The commands whose state is checked in each case, the disabled ones as well as the enabled.
// 33004 stands in none of the expected sets below, so it has to be disabled throughout.
const int kCommands[] = {57600, 57601, 57602, 33877, 57603, 57604, 33856, 33865,
                         33867, 33863, 33858, 33864, 33857, 33860, 33862, 33861,
                         33866, 33001, 33003, 33004, 33859, 32999};
// Enabled whatever the flags and the design; the start-up case expects exactly this set.
const std::set<int> kAlways = {57600, 57601, 33877, 57603, 57604, 33858, 33864, 33857, 33001};
// Added as soon as the design has surfaces. A design without any adds only 57602 to the set above.
const std::set<int> kWithSurfaces = {33856, 33865, 33867, 33863, 33860, 33003, 33859};

// Takes the first set by value, so the constants stay unchanged and calls can be nested.
std::set<int> Union(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(OndrelDocument, CommandStatesFollowTheFlagsAndTheDesign) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*flags)(TAnalysisFlags*);
        TCommandContext context;
        std::set<int> enabled;
    };
    const TCommandContext none{};
    // The first two members say whether there is a design and whether it has surfaces; the next
    // two are the current window and the graph kind. A fifth, left out here, says whether a
    // viewing transform is current.
    const TCommandContext empty{true, false, 1, 0};
    const TCommandContext design{true, true, 1, 0};
    const TCommandContext drawnDesign{true, true, 1, 0, true}; // a viewing transform current
    const auto noChange = [](TAnalysisFlags*) {};
    const auto spectrum = [](TAnalysisFlags* f) { f->SpectrumValid = 1; };
    const auto raos = [](TAnalysisFlags* f) { f->RAOsValid = 1; };
    const std::set<int> designCommands = Union(Union(kAlways, {57602}), kWithSurfaces);
    const std::set<int> calculable = Union(designCommands, {33862, 33861});
    // The spectrum case sets no method and still expects the calculations, so a new TAnalysisFlags
    // already has MethodChosen on; the case after it clears the flag. With RAOs valid, 33866 needs
    // window 49, window 43 with kind 6, or window 61 with kind 9. Windows 55 and 56 do not enable
    // it, even with kinds 5 and 6.
    const Case kCases[] = {
        {"start-up without a design", noChange, none, kAlways},
        {"a spectrum but no design", spectrum, none, kAlways},
        {"a design without surfaces", spectrum, empty, Union(kAlways, {57602})},
        {"a design with surfaces", noChange, design, designCommands},
        {"a spectrum and a method", spectrum, design, calculable},
        {"a spectrum without a method",
         [](TAnalysisFlags* f) {
             f->SpectrumValid = 1;
             f->MethodChosen = 0;
         },
         design, designCommands},
        {"RAOs on the sectional coefficients sheet",
         raos,
         {true, true, 49, 0},
         Union(designCommands, {33866})},
        {"RAOs on the graph of kind 6", raos, {true, true, 43, 6}, Union(designCommands, {33866})},
        {"RAOs on window 61 with kind 9",
         raos,
         {true, true, 61, 9},
         Union(designCommands, {33866})},
        {"RAOs on window 55 with kind 5", raos, {true, true, 55, 5}, designCommands},
        {"RAOs on window 56 with kind 6", raos, {true, true, 56, 6}, designCommands},
        {"no RAOs on the coefficients sheet", noChange, {true, true, 49, 6}, designCommands},
        {"animation ready with a design in a transform",
         [](TAnalysisFlags* f) { f->AnimationReady = 1; }, drawnDesign,
         Union(designCommands, {32999})},
        {"animation ready without a transform", [](TAnalysisFlags* f) { f->AnimationReady = 1; },
         design, designCommands},
        {"animation ready without a design", [](TAnalysisFlags* f) { f->AnimationReady = 1; }, none,
         kAlways},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TAnalysisFlags flags;
        c.flags(&flags);
        for (int id : kCommands) {
            // Compares disabled commands too, so a command enabled by mistake fails the case just
            // as a missing one does.
            EXPECT_EQ(AnalysisCommandState(id, flags, c.context), c.enabled.count(id) ? 1 : 0)
                << "command " << id;
        }
    }
    // An id that is not the document's gives -1, which is distinct from 0 for a command it knows
    // but disables.
    EXPECT_EQ(AnalysisCommandState(57605, TAnalysisFlags{}, none), -1);
}

// Records what an update handler sets.
class TRecordingCmdUI : public TCmdUI {
public:
    explicit TRecordingCmdUI(int id) : TCmdUI(id) {}
    void Enable(bool on) override { enabled = on ? 1 : 0; }
    int enabled = -1;
};

// Runs the document's own update handler and returns 1, 0, or -1 if the handler claimed the
// command without setting a state.
int UpdatedState(TOndrelDocument& document, int id) {
    TRecordingCmdUI ui(id);
    EXPECT_TRUE(document.OnUpdateCommand(&ui)) << id;
    return ui.enabled;
}

// Gives each test a new document. The design model, the last file path and the queued answers are
// shared by the whole program, so SetUp clears them; otherwise a leftover from an earlier test
// could answer a question in this one.
class DocumentFixture : public testing::Test {
protected:
    void SetUp() override {
        DesignServices().trimming.Install(
            &trimBlocks); // design files' trimming blocks, as in the program
        EmptyDesignModel();
        platform::ClearAnswers();
        LastFilePath().clear();
    }
    void TearDown() override {
        EmptyDesignModel();
        LastFilePath().clear();
        // Takes back the pointer to trimBlocks before that member is destroyed.
        DesignServices().trimming.Install(nullptr);
    }
    // Returns the document's state as bytes, so that two moments can be compared without naming
    // each value.
    std::vector<char> Snapshot(TOndrelDocument& document) { return DocumentSnapshot(document); }
    TTrimBlockDesignServices trimBlocks;
    TOndrelDocument document;
};

TEST_F(DocumentFixture, UpdateHandlerReadsTheAttachedDesign) {
    // No call tells the document about the design built below; the handler looks at the shared
    // model each time it is asked.
    EXPECT_EQ(UpdatedState(document, kCommandMeasureHull), 0);
    EXPECT_EQ(UpdatedState(document, kCommandFileClose), 0);
    BuildWigleySample();
    EXPECT_EQ(UpdatedState(document, kCommandMeasureHull), 1);
    EXPECT_EQ(UpdatedState(document, kCommandFileClose), 1);
    EXPECT_EQ(UpdatedState(document, kCommandCalculateRAOs), 0);
    document.Flags().SpectrumValid = 1;
    EXPECT_EQ(UpdatedState(document, kCommandCalculateRAOs), 1);
    TRecordingCmdUI other(57605);
    // False leaves an unknown command to other handlers.
    EXPECT_FALSE(document.OnUpdateCommand(&other));
}

// The motion animation draws through the current viewing transform: without one its command
// is disabled and running it returns at once, the transform state untouched.
TEST_F(DocumentFixture, MotionAnimationWithoutATransformDoesNothing) {
    BuildWigleySample();
    document.Flags().AnimationReady = 1;
    TTransformGuard none(nullptr);
    EXPECT_EQ(UpdatedState(document, kCommandMotionAnimation), 0);
    // True means only that the command was recognised; it is returned although nothing is
    // animated.
    EXPECT_TRUE(document.DoCommand(kCommandMotionAnimation));
    EXPECT_EQ(CurrentTransform(), nullptr);
    TViewTransform transform;
    SetCurrentTransform(&transform);
    EXPECT_EQ(UpdatedState(document, kCommandMotionAnimation), 1);
}

// The Wigley sample: L 100, B 10, zero point at the aft perpendicular (-50) and the baseline
// (6.25, design z down).
TEST_F(DocumentFixture, DimensionsMarksAndRadiiOfAKnownHull) {
    BuildWigleySample();
    // The sizes are taken from the design at this call, and the percentages set at the end of the
    // test are turned into radii with them.
    document.UpdateDimensions();
    EXPECT_NEAR(document.GetOverallLength(), 100.0, 1e-4);
    EXPECT_NEAR(document.GetOverallBeam(), 10.0, 1e-4);
    EXPECT_NEAR(document.GetLengthBetweenPerpendiculars(), 100.0, 1e-9);

    // With the zero point at x -50 and z 6.25, the centre of gravity (50, 3.5) lands at x 0 and z
    // 2.75. Its height is positive upward, while the two auxiliary points hold theirs negated: -2
    // gives z 4.25 and -6 gives z 0.25.
    const Point3D zero = GetZeroPoint();
    document.Environment().SetCentreOfGravity(50.0, 0.0, 3.5);
    document.Environment().SetAuxPoint1(49.0, 0.0, -2.0); // buoyancy: height 2
    document.Environment().SetAuxPoint2(48.0, 0.0, -6.0); // flotation: height 6
    document.UpdateReferenceMarks();
    EXPECT_DOUBLE_EQ(document.CentreOfGravityMark().x, 50.0 + zero.x);
    EXPECT_DOUBLE_EQ(document.CentreOfGravityMark().z, zero.z - 3.5);
    EXPECT_DOUBLE_EQ(document.CentreOfBuoyancyMark().x, 49.0 + zero.x);
    EXPECT_DOUBLE_EQ(document.CentreOfBuoyancyMark().z, zero.z - 2.0);
    EXPECT_DOUBLE_EQ(document.CentreOfFlotationMark().x, 48.0 + zero.x);
    EXPECT_DOUBLE_EQ(document.CentreOfFlotationMark().z, zero.z - 6.0);

    document.SetGyradiusPercentages(25.0, 40.0);
    // 25 percent of the length 100 is 25, and 40 percent of the beam 10 is 4. Pitch goes by length
    // and roll by beam.
    ExpectRadii(document.Engine(), 25.0, 4.0);
}

TEST_F(DocumentFixture, RequestedSectionsAreClampedOrRefused) {
    EXPECT_EQ(document.RequestedSections(), 11);
    EXPECT_EQ(document.PitchGyradiusPercent(), 25.0);
    EXPECT_EQ(document.RollGyradiusPercent(), 40.0);
    struct Case {
        int asked;
        int answer;
        int kept;
    };
    // Too large a number is accepted and cut to 200, whereas one below 2 is refused with 0 and the
    // initial 11 stays. Here 2 is the lowest accepted, unlike the 11 of the Measure Hull dialog.
    const Case kCases[] = {{230, 1, 200}, {200, 1, 200}, {2, 1, 2}, {1, 0, 11}, {-3, 0, 11}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.asked);
        // A new document for each case, so that the 11 kept after a refusal is the initial value
        // and not a result of the case before.
        TOndrelDocument fresh;
        EXPECT_EQ(fresh.SetRequestedSections(c.asked), c.answer);
        EXPECT_EQ(fresh.RequestedSections(), c.kept);
    }
}

// Records the refresh calls.
class TRefreshServices : public TDocumentServices {
public:
    int CurrentSheetKind() override { return sheet; }
    void InvalidateSheetGrid(int kind) override { invalidated.push_back(kind); }
    void DrawGraph() override { ++graphs; }
    int sheet = 0;
    std::vector<int> invalidated;
    int graphs = 0;
};

TEST_F(DocumentFixture, RefreshResultsRedrawsTheSheetShownAndNoMissingGraph) {
    TRefreshServices services;
    SetDocumentServices(&services);
    // 0, 8 and 10 are not redrawn, so they are missing from the expected list; 1, 5, 7 and 9 each
    // give one redraw.
    for (int kind : {0, 1, 5, 7, 8, 9, 10}) {
        services.sheet = kind;
        document.RefreshResults();
    }
    // Removed before the checks, since services is a local object and its address must not stay
    // installed after the test.
    SetDocumentServices(nullptr);
    EXPECT_EQ(services.invalidated, (std::vector<int>{1, 5, 7, 9}));
    EXPECT_EQ(services.graphs, 0); // no window 43
}

TEST_F(DocumentFixture, ReadsAndWritesTheGoldenFile) {
    // an engine set up from other values, which the file's replace
    TEnvironmentData& env = document.Environment();
    env.speed = 3.0;
    env.heading = 0.0;
    env.density = 1000.0;
    env.depth = 50.0;
    env.spectrum.SetModalPeriod(6.0);
    // Builds a wave table from the values above, so a table that the read failed to replace would
    // show in the frequencies checked below.
    ASSERT_TRUE(document.CalcWaveSpectrum());
    document.DataFile().SetFullPath(DataPath("golden.qvd"));
    document.Flags().RAOsValid = 1; // reading rebuilds the wave table: the RAOs are stale
    document.Flags().DataSaved = 0;
    ASSERT_TRUE(document.DoReadOndrelData(false, "Open"));
    double value = 0.0;
    document.Engine().GetShipSpeed(&value);
    EXPECT_NEAR(value, 7.7166, 1e-5);
    document.Engine().GetWaveHeading(&value);
    EXPECT_NEAR(value, 3.14159265, 1e-6);
    document.Engine().GetWaterDensity(&value);
    EXPECT_NEAR(value, 1025.0, 1e-9);
    document.Engine().GetWaterDepth(&value);
    EXPECT_NEAR(value, 100000.0, 1e-6);
    // JONSWAP with T0 10 s is cut off at 6/T0 cycles per second
    int waves = 0;
    document.Engine().GetNumWaves(&waves);
    ASSERT_EQ(waves, 21);
    document.Engine().GetWaveFrequency(20, &value);
    // Wave numbers start at 0, so 20 is the last of 21. Its frequency is in radians per second:
    // 6/10 is 0.6 cycles, and times 2 pi that gives about 3.77.
    EXPECT_NEAR(value, 2.0 * 3.14159265358979 * 6.0 / 10.0, 1e-6);
    EXPECT_EQ(document.Engine().WaveTableValid(), 1);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(document.RequestedSections(), 21);
    EXPECT_EQ(document.Flags().DataSaved, 1);
    EXPECT_EQ(document.Flags().HasDataFile, 1);
    EXPECT_EQ(document.Flags().SpectrumValid, 1);
    EXPECT_EQ(document.Flags().RAOsValid, 0);
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    document.Environment().GetRemoteLocation(1, &x, &y, &h);
    EXPECT_FLOAT_EQ(static_cast<float>(x), 10.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(h), 5.0f);

    // saved back without a design: the stored percentages, the same bytes
    const std::string path = testing::TempDir() + "/document.qvd";
    document.DataFile().SetFullPath(path);
    document.Flags().DataSaved = 0;
    ASSERT_TRUE(document.DoSave(false));
    // Equal bytes also cover the fields that no check above reads one by one.
    EXPECT_EQ(Bytes(path), Bytes(DataPath("golden.qvd")));
    EXPECT_EQ(document.Flags().DataSaved, 1);

    document.DataFile().SetFullPath(DataPath("sections230.qvd"));
    ASSERT_TRUE(document.DoReadOndrelData(false, "Open"));
    // A stored count of 230 is cut to 200, the same limit that SetRequestedSections applies.
    EXPECT_EQ(document.RequestedSections(), 200);
}

TEST_F(DocumentFixture, ARefusedFileChangesNothing) {
    document.Flags().DataSaved = 0;
    // Taken once before the loop, so a change made by any of the refused files also shows in the
    // comparisons after it.
    const std::vector<char> before = Snapshot(document);
    struct Case {
        const char* file;
        const char* message;
    };
    // The messages show how far each file got: too short, a value that a part of the set-up cannot
    // take, or a value refused by name, such as the water density.
    const Case kCases[] = {{"truncated.qvd", "ends before its environment"},
                           {"count0.qvd", "a value its measurement set-up cannot take (byte 12)"},
                           {"count30000.qvd", "ends before its environment"},
                           {"type9.qvd", "spectrum type is 9,"},
                           {"nan.qvd", "a value its environment cannot take"},
                           {"refused-density0.qvd", "water density"},
                           {"refused-period1e-30.qvd", "modal period"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        platform::QueueMessageAnswer(platform::kAnswerOk);
        document.DataFile().SetFullPath(DataPath(c.file));
        EXPECT_FALSE(document.DoReadOndrelData(false, "Open"));
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_NE(platform::LastModalText().find(c.message), std::string::npos)
            << platform::LastModalText();
        EXPECT_EQ(Snapshot(document), before);
    }
}

TEST_F(DocumentFixture, AFailedSaveLeavesTheDataUnsaved) {
    document.Flags().HasDataFile = 1;
    document.Flags().DataSaved = 0;
    platform::QueueMessageAnswer(platform::kAnswerOk);
    // The folder does not exist, so the file cannot be written. The message is answered, and the
    // data must still count as unsaved.
    document.DataFile().SetFullPath(testing::TempDir() + "/no/such/folder/a.qvd");
    EXPECT_FALSE(document.DoSave(false));
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(document.Flags().DataSaved, 0);
    platform::QueueMessageAnswer(platform::kAnswerCancel); // closing still asks
    EXPECT_FALSE(document.CloseOndrelData());
    EXPECT_NE(platform::LastModalText().find("Save changes"), std::string::npos);
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "locked-document";
    fs::create_directories(folder);
    const std::string path = (folder / "old.qvd").string();
    // The stream is a temporary, closed at the end of this statement, so the three bytes are on
    // disk before the save is tried.
    std::ofstream(path, std::ios::binary) << "old";
    // Makes one step of the file writing fail with an access error, without touching the folder's
    // real permissions.
    SetFileFaultForTest(TFileStep::createMirror, EACCES); // as a read-only folder does
    document.DataFile().SetFullPath(path);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_FALSE(document.DoSave(false));
    // Cleared right after the save, or later file work would go on failing.
    ClearFileFaultsForTest();
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(document.Flags().DataSaved, 0);
    // The old contents survive the failed save, so the file must not be opened for overwriting
    // before the new data can be written.
    EXPECT_EQ(Bytes(path), (std::vector<char>{'o', 'l', 'd'}));
}

// Percentages read with a design of known size become radii of that design.
TEST_F(DocumentFixture, PercentagesReadWithADesignScaleTheRadii) {
    BuildWigleySample();
    // The size has to be known before the file is read, because the percentages become radii
    // during the read.
    document.UpdateDimensions();
    document.DataFile().SetFullPath(DataPath("golden.qvd"));
    ASSERT_TRUE(document.DoReadOndrelData(false, "Open"));
    ExpectRadii(document.Engine(), 0.25 * 100.0, 0.40 * 10.0);
    EXPECT_DOUBLE_EQ(document.PitchGyradiusPercent(), 25.0);
}

// The Wigley sample twice as long and twice as wide, written as a design file.
std::string WrittenDoubleWigley() {
    BuildWigleySample();
    TSurface& surface = *GetSurface(1);
    // maxRow and maxCol are the last indexes, not counts, hence the inclusive loops. Only x and y
    // are doubled, giving length 200 and beam 20 with the depth unchanged.
    for (int i = 0; i <= surface.maxRow; ++i) {
        for (int j = 0; j <= surface.maxCol; ++j) {
            SurfaceNetPoint(surface, i, j).x *= 2.0;
            SurfaceNetPoint(surface, i, j).y *= 2.0;
        }
    }
    // The net points were written directly, so the surfaces have to be told that anything worked
    // out from them is out of date.
    InvalidateAllSurfaces();
    const std::string path = testing::TempDir() + "/double-wigley-document.tld";
    TFile file(path);
    std::size_t end = 0;
    EXPECT_EQ(WriteDesign(&end, SurfaceCount(), file), 1);
    EmptyDesignModel();
    return path;
}

// A design opened by a path relative to the working folder (as on the command line) is
// remembered by its whole path, so the next start, in another folder, finds it.
TEST_F(DocumentFixture, ADesignOpenedByARelativePathIsRememberedWhole) {
    const std::filesystem::path whole = WrittenWigley();
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process. It is restored before the ASSERT below,
    // which would otherwise leave the test with the folder changed.
    std::filesystem::current_path(whole.parent_path());
    TFile file(whole.filename().string());
    const bool opened = document.DoOpenFile(&file);
    std::filesystem::current_path(before);
    ASSERT_TRUE(opened);
    // Normalised because the temporary folder's name may bring in doubled separators that the
    // remembered path does not have.
    EXPECT_EQ(LastFilePath(), whole.lexically_normal().string());
}

TEST_F(DocumentFixture, PercentagesReadWithASecondDesignStayAndItsRadiiScale) {
    // Written first, since making it replaces and then empties the shared design model.
    const std::string second = WrittenDoubleWigley();
    TFile first(WrittenWigley());
    ASSERT_TRUE(document.DoOpenFile(&first));
    // 30 and 45 differ from the initial 25 and 40, so percentages reset by the second design would
    // be noticed.
    document.SetGyradiusPercentages(30.0, 45.0);
    const std::string path = testing::TempDir() + "/second-design.qvd";
    document.DataFile().SetFullPath(path);
    document.Flags().HasDataFile = 1;
    ASSERT_TRUE(document.DoSave(false));

    TFile other(second);
    ASSERT_TRUE(document.DoOpenFile(&other));
    ASSERT_NEAR(document.GetOverallLength(), 200.0, 1e-3);
    ASSERT_NEAR(document.GetOverallBeam(), 20.0, 1e-3);
    EXPECT_DOUBLE_EQ(document.PitchGyradiusPercent(), 30.0);
    EXPECT_DOUBLE_EQ(document.RollGyradiusPercent(), 45.0);
    document.DataFile().SetFullPath(path);
    ASSERT_TRUE(document.DoReadOndrelData(false, "Open"));
    EXPECT_NEAR(document.PitchGyradiusPercent(), 30.0, 1e-9);
    EXPECT_NEAR(document.RollGyradiusPercent(), 45.0, 1e-9);
    // The percentages stay while the hull doubles: 30 percent of 200 is 60, and 45 percent of 20
    // is 9.
    ExpectRadii(document.Engine(), 0.30 * 200.0, 0.45 * 20.0);
}

TEST_F(DocumentFixture, ADesignOpenedByNamePreparesTheAnalysis) {
    const std::string path = WrittenWigley();
    // Set before the design is opened, because opening it turns this location into the marker
    // checked below: x 10 - 50 = -40, y 2, z 6.25 - 5 = 1.25.
    document.Environment().SetRemoteLocation(1, 10.0, 2.0, 5.0);
    document.Flags().RAOsValid = 1;
    TFile file(path);
    ASSERT_TRUE(document.DoOpenFile(&file));
    ASSERT_EQ(DesignLoaded(), 1);
    EXPECT_EQ(document.GetTitle(), path);
    EXPECT_EQ(LastFilePath(), path);
    EXPECT_NEAR(document.GetOverallLength(), 100.0, 1e-4);
    EXPECT_NEAR(document.GetOverallBeam(), 10.0, 1e-4);
    // zero point at the aft perpendicular x -50 and the baseline z 6.25 (z grows downward)
    ASSERT_EQ(DownFloodingPointCount(), 1);
    EXPECT_EQ(DownFloodRecordAt(0).name, "Remote location");
    EXPECT_NEAR(DownFloodRecordAt(0).position.x, -40.0, 1e-9);
    EXPECT_NEAR(DownFloodRecordAt(0).position.y, 2.0, 1e-9);
    EXPECT_NEAR(DownFloodRecordAt(0).position.z, 1.25, 1e-9);
    // One sum checks four counts, as none of them can be negative.
    EXPECT_EQ(StationCount() + WaterlineCount() + ButtockCount() + MarkerCount(), 0);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        EXPECT_NE(GetSurface(i)->lockState, 0) << i;
    }
    EXPECT_EQ(document.Flags().AnalysisPrepared, 1);
    // The results belonged to the state before this design, so opening it makes them invalid.
    EXPECT_EQ(document.Flags().RAOsValid, 0);
    EXPECT_EQ(document.RequestedSections(), 11);
    int sections = 0;
    // Asks the engine as well as the document, to show that the requested number was passed on.
    document.Engine().GetNumSections(&sections);
    EXPECT_EQ(sections, 11);

    // a missing file and a damaged one, each after its box, leave the design and analysis
    const std::string damaged = testing::TempDir() + "/damaged-document.tld";
    std::ofstream(damaged, std::ios::binary) << "not a design";
    for (const std::string& bad : {testing::TempDir() + "/gone.tld", damaged}) {
        SCOPED_TRACE(bad);
        platform::QueueMessageAnswer(platform::kAnswerOk);
        TFile other(bad);
        // The loop looks at what must remain after each file. That a missing file also returns
        // false is checked after it.
        document.DoOpenFile(&other);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(DesignLoaded(), 1);
        EXPECT_EQ(DownFloodingPointCount(), 1);
        EXPECT_EQ(document.Flags().AnalysisPrepared, 1);
        EXPECT_EQ(LastFilePath(), path);
    }
    TFile gone(testing::TempDir() + "/gone.tld");
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_FALSE(document.DoOpenFile(&gone));
    TFile text(testing::TempDir() + "/notes.txt");
    // No message answer is queued for this one: the document turns an unknown file type down
    // without a box.
    EXPECT_FALSE(document.DoOpenFile(&text));

    // Close Design: marker, surfaces and grid gone, the set-up kept
    document.SetRequestedSections(30);
    EXPECT_TRUE(document.DoCommand(kCommandFileClose));
    EXPECT_EQ(DesignLoaded(), 0);
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_EQ(DownFloodingPointCount(), 0);
    EXPECT_EQ(document.Flags().AnalysisPrepared, 0);
    EXPECT_EQ(document.RequestedSections(), 30);
}

TEST_F(DocumentFixture, ADesignOpenedAfterADataFileKeepsItsSetUp) {
    document.DataFile().SetFullPath(DataPath("golden.qvd"));
    ASSERT_TRUE(document.DoReadOndrelData(false, "Open"));
    const std::string path = WrittenWigley();
    TFile file(path);
    // The reverse order of the tests above: opening a design must not put the initial 11 and the
    // initial centre of gravity over what the data file brought.
    ASSERT_TRUE(document.DoOpenFile(&file));
    EXPECT_EQ(document.RequestedSections(), 21);
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    document.Environment().GetCentreOfGravity(&x, &y, &h);
    EXPECT_FLOAT_EQ(static_cast<float>(h), 3.5f);
    // the remote marker of the file's remote location (10, 2, 5)
    EXPECT_NEAR(DownFloodRecordAt(0).position.x, -40.0, 1e-5);
    EXPECT_NEAR(DownFloodRecordAt(0).position.z, 1.25, 1e-5);
}

TEST_F(DocumentFixture, ClosingUnsavedDataAsks) {
    struct Case {
        const char* name;
        int answer;
        bool closed;
    };
    const Case kCases[] = {{"No", platform::kAnswerNo, true},
                           {"Cancel", platform::kAnswerCancel, false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new document per case, since the No case clears what the Cancel case needs to find in
        // place.
        TOndrelDocument data;
        data.SetTitle("kept");
        data.Flags().DataSaved = 0;
        data.Flags().HasDataFile = 1;
        data.Flags().RAOsValid = 1;
        data.Flags().SpectrumValid = 1;
        data.SetRequestedSections(30);
        platform::QueueMessageAnswer(c.answer);
        EXPECT_EQ(data.CloseOndrelData(), c.closed);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_NE(platform::LastModalText().find("Save changes to current Corvalind Data ?"),
                  std::string::npos);
        EXPECT_EQ(data.GetTitle(), c.closed ? "" : "kept");
        EXPECT_EQ(data.Flags().DataSaved, c.closed ? 1 : 0);
        EXPECT_EQ(data.Flags().HasDataFile, c.closed ? 0 : 1);
        EXPECT_EQ(data.Flags().RAOsValid, c.closed ? 0 : 1);
        // The spectrum and the requested sections outlast even a completed close; the results, the
        // title and the data file do not.
        EXPECT_EQ(data.Flags().SpectrumValid, 1);
        EXPECT_EQ(data.RequestedSections(), 30);
    }

    // Yes saves to the data file and closes; saved data close without a question
    const std::string path = testing::TempDir() + "/closing.qvd";
    // A file left by an earlier run would satisfy the size check below, so it is removed first.
    std::filesystem::remove(path);
    document.DataFile().SetFullPath(path);
    document.Flags().HasDataFile = 1;
    document.Flags().DataSaved = 0;
    platform::QueueMessageAnswer(platform::kAnswerYes);
    EXPECT_TRUE(document.QueryClose());
    EXPECT_EQ(Bytes(path).size(), 770u);
    // No answer is queued here, because the save has left nothing to ask about.
    EXPECT_TRUE(document.CloseOndrelData());
}

TEST_F(DocumentFixture, ADataFileByNameAsksBeforeReplacingUnsavedData) {
    document.Flags().DataSaved = 0;
    TFile file(DataPath("golden.qvd"));
    platform::QueueMessageAnswer(platform::kAnswerCancel);
    EXPECT_FALSE(document.DoOpenFile(&file));
    // After Cancel the initial 11 and the empty last path show that the file was not read at all.
    EXPECT_EQ(document.RequestedSections(), 11);
    EXPECT_TRUE(LastFilePath().empty());

    // The same TFile is used again, so the refused attempt must leave it fit for opening.
    platform::QueueMessageAnswer(platform::kAnswerNo);
    EXPECT_TRUE(document.DoOpenFile(&file));
    EXPECT_EQ(document.RequestedSections(), 21);
    EXPECT_EQ(LastFilePath(), DataPath("golden.qvd"));
    EXPECT_EQ(document.Flags().HasDataFile, 1);
}

TEST_F(DocumentFixture, FileCommandsRunTheirDialogs) {
    const std::string design = WrittenWigley();
    QueueFileAnswer("open", design);
    EXPECT_TRUE(document.DoCommand(kCommandFileOpen));
    ASSERT_EQ(DesignLoaded(), 1);
    EXPECT_EQ(LastFilePath(), design);
    EXPECT_EQ(document.Flags().AnalysisPrepared, 1);
    // An empty path stands for a cancelled file dialog.
    QueueFileAnswer("open", ""); // Cancel keeps the design and its analysis
    EXPECT_TRUE(document.DoCommand(kCommandFileOpen));
    EXPECT_EQ(DesignLoaded(), 1);
    EXPECT_EQ(DownFloodingPointCount(), 1);
    EXPECT_EQ(document.Flags().AnalysisPrepared, 1);

    // Save As: the title and the last path become the data file's
    const std::filesystem::path folder =
        (std::filesystem::path(testing::TempDir()) / "Corvalind Data").lexically_normal();
    std::filesystem::create_directories(folder);
    const std::string data = (folder / "saved.qvd").string();
    // 30 marks this file: reading the golden file changes the number to 21, and opening the saved
    // file again must bring 30 back.
    document.SetRequestedSections(30);
    QueueFileAnswer("save", data);
    EXPECT_TRUE(document.DoCommand(kCommandFileSaveAs));
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(document.GetTitle(), data);
    EXPECT_EQ(LastFilePath(), data);
    EXPECT_EQ(Bytes(data).size(), 770u);
    EXPECT_EQ(document.Flags().HasDataFile, 1);
    // Save writes the same file without asking
    document.Flags().DataSaved = 0;
    EXPECT_TRUE(document.DoCommand(kCommandFileSave));
    EXPECT_EQ(document.Flags().DataSaved, 1);

    // Open Corvalind Data: the file's remote location (10, 2, 5) moves the marker; a path
    // holding "Corvalind Data" opens like any other
    QueueFileAnswer("open", DataPath("golden.qvd"));
    EXPECT_TRUE(document.DoCommand(kCommandOpenAnalysisData));
    EXPECT_EQ(document.RequestedSections(), 21);
    EXPECT_NEAR(DownFloodRecordAt(0).position.x, -40.0, 1e-5);
    TFile named(data);
    EXPECT_TRUE(document.DoOpenFile(&named));
    EXPECT_EQ(document.RequestedSections(), 30);

    // Removes the design but keeps the 30 sections just read. No question is expected, as the data
    // were read from a file and not changed since.
    EXPECT_TRUE(document.DoCommand(kCommandFileNew));
    EXPECT_EQ(DesignLoaded(), 0);
    EXPECT_EQ(document.RequestedSections(), 30);
}

TEST_F(DocumentFixture, PreparationSetsTheReferencesAndUnloadingEmptiesTheStages) {
    // Both values start away from zero, so the zeros checked later must have been written by the
    // preparation.
    DesignReferenceRecord() = Point3D{1.0, 2.0, 3.0};
    StageModule().referenceStageCounter = 4;
    TFile file(WrittenWigley());
    ASSERT_TRUE(document.DoOpenFile(&file));
    ASSERT_EQ(DesignLoaded(), 1);
    // the Wigley hull runs from x -50 to 50: the views rotate about its midship section
    EXPECT_NEAR(ViewCentre().x, 0.0, 1e-4);
    EXPECT_EQ(ViewCentre().y, 0.0);
    const Point3D reference = DesignReferenceRecord();
    EXPECT_EQ(reference.x, 0.0);
    EXPECT_EQ(reference.y, 0.0);
    EXPECT_EQ(reference.z, 0.0);
    const TStageModule& stages = StageModule();
    EXPECT_EQ(stages.referencePerpendiculars[0], FrameOfReference().aftPerpendicular);
    EXPECT_EQ(stages.referencePerpendiculars[1], FrameOfReference().forwardPerpendicular);
    // Without this, two equal perpendiculars would also pass the comparisons above.
    EXPECT_LT(stages.referencePerpendiculars[0], stages.referencePerpendiculars[1]);
    EXPECT_EQ(stages.referenceStageCounter, 0);

    StageArrayOf(2).SetCount(1);
    // Stage arrays count from 1. The reference is used again after UnloadDesign, so unloading has
    // to clear the values in place and keep the stage itself.
    THydroStage& stage = StageArrayOf(2).At(1);
    stage.sectionValues[3] = 5.0f;
    // The upright stage is held apart from the arrays, so its clearing is checked separately.
    StageModule().upright.sectionValues[0] = 2.0f;
    document.UnloadDesign();
    EXPECT_EQ(stage.sectionValues[3], 0.0f);
    EXPECT_EQ(StageModule().upright.sectionValues[0], 0.0f);
}

} // namespace
