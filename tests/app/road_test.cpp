// The whole road on the sample hull, as a naval architect walks it: the program started from
// its command line on samples/wigley.tld exactly as the executable starts, then every step
// through its menu command with the answers a person would give queued: measure, set up,
// calculate, look at the sheets and the graph, save, reopen and calculate again, close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_grid.h"
#include "design/design_state.h"
#include "document/document_services.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "engine/environment_data.h"
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/command_target.h"
#include "framework/document_base.h"
#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/status_bar.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "results/browser_functions.h"
#include "results/results_tab_window.h"
#include "sections/hull_section_set.h"
#include "tests/app/menu_commands.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/document/status_clock.h"
#include "tests/foundation/function_clock.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"

namespace {

// The string list that holds the engine's messages. Step 4 compares its entry 159 with the box
// shown after Escape.
constexpr int kEngineTexts = 351;
// The number of waves the engine is expected to calculate. It is part of the awaited status texts
// ("wave 1 of 21") and the loop bound in Record, so a change in the wave count must be made here
// too.
constexpr int kWaves = 21;
constexpr double kKnot = 0.51444; // m/s, the display units' knot

// True when a status text equal to the whole of text was recorded. The recording is cumulative, so
// clear gClock.texts before a run whose texts are to be told from those of an earlier one.
bool Seen(const std::string& text) {
    return std::find(gClock.texts.begin(), gClock.texts.end(), text) != gClock.texts.end();
}

// k counts from 1 as the status line does, while the engine's wave index in Record counts from 0.
std::string WaveText(int k) {
    return "Calculating motions for wave " + std::to_string(k) + " of " + std::to_string(kWaves);
}

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

// What step 8 must reproduce: each wave's heave, roll and pitch RAO and added resistance, and
// the integrated spectral values.
struct TRoadResults {
    // One entry per wave in the engine's order, so that the same index in two records means the
    // same wave.
    std::vector<double> heave, roll, pitch, resistance;
    std::vector<double> integrated;
};

// Reads the results of the calculation last run, so both calculations must be done before it is
// called. The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
TRoadResults Record() {
    TRoadResults r;
    TAnalysisEngine& engine = Document().Engine();
    for (int i = 0; i < kWaves; ++i) {
        double amplitude = 0.0;
        // The call gives the phase along with the amplitude; only the amplitude is kept and
        // compared.
        double phase = 0.0;
        EXPECT_TRUE(engine.GetMotionRAO(3, i, &amplitude, &phase)) << i;
        r.heave.push_back(amplitude);
        EXPECT_TRUE(engine.GetMotionRAO(4, i, &amplitude, &phase)) << i;
        r.roll.push_back(amplitude);
        EXPECT_TRUE(engine.GetMotionRAO(5, i, &amplitude, &phase)) << i;
        r.pitch.push_back(amplitude);
        double resistance = 0.0;
        EXPECT_TRUE(engine.GetAddedResistance(i, &resistance)) << i;
        r.resistance.push_back(resistance);
    }
    const TEnvironmentData& environment = Document().Environment();
    // A copy of the values, so the recalculation in step 8 cannot alter what was recorded before
    // it.
    r.integrated.assign(std::begin(environment.integratedValues),
                        std::end(environment.integratedValues));
    return r;
}

// Equal within 1e-5 of the larger value, or of the largest of the series for values near 0.
void ExpectReproduced(const std::vector<double>& recorded, const std::vector<double>& again,
                      const char* name) {
    // Fatal, since the loop below indexes both series by the same i.
    ASSERT_EQ(recorded.size(), again.size()) << name;
    double largest = 0.0;
    for (double v : recorded) {
        largest = std::max(largest, std::abs(v));
    }
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        // The floor of a thousandth of the largest value keeps rounding noise near 0 from failing.
        // In a series whose largest value is 2.0 the scale is at least 0.002, so a recorded 0 may
        // come back as up to 2e-8. In a series of zeros the scale is 0 and only an exact 0 passes.
        const double scale = std::max({std::abs(recorded[i]), std::abs(again[i]), 1e-3 * largest});
        EXPECT_LE(std::abs(recorded[i] - again[i]), 1e-5 * scale)
            << name << " " << i << ": " << recorded[i] << " then " << again[i];
    }
}

// Pixels of the graph window's client area unlike its most frequent colour (its background).
int GraphCurvePixels() {
    auto* graph = dynamic_cast<kvTView*>(GetViewWindow(kGraphWindowId));
    if (graph == nullptr || graph->GetSafeHwnd() == nullptr) {
        // ASSERT is not possible in a function returning int; the 0 returned also fails the
        // caller's check for more than 0 pixels.
        ADD_FAILURE() << "no graph window";
        return 0;
    }
    // The window is painted anew before its pixels are read, so that the count is of the present
    // graph and not of an earlier drawing.
    graph->Invalidate();
    graph->GetSafeHwnd()->UpdateNow();
    const platform::PixelImage image =
        testsupport::PixelsOf(graph->GetSafeHwnd()->Surface().Device());
    std::map<std::uint32_t, int> counts;
    for (std::uint32_t pixel : image.pixels) {
        // The top byte is masked off, so pixels differing only there count as one colour.
        ++counts[pixel & 0xFFFFFFu];
    }
    int background = 0;
    for (const auto& [colour, count] : counts) {
        background = std::max(background, count);
    }
    // For example, 5000 pixels of which 4800 share the most frequent colour give 200. A window of
    // a single colour gives 0.
    return static_cast<int>(image.pixels.size()) - background;
}

struct TRoad {
    std::string sample;
    std::string dataFile;
    // Set by the last statement of Walk, so it stays false when any step ends the walk early.
    bool walked = false;
};

void Step1Attached(const TRoad& road) {
    ASSERT_NE(TheOndrelApp(), nullptr);
    EXPECT_EQ(DesignLoaded(), 1);
    EXPECT_EQ(Document().GetTitle(), road.sample);
    EXPECT_TRUE(MenuCommandEnabled(kCommandMeasureHull));
    EXPECT_TRUE(MenuCommandEnabled(kCommandCalculateRAOs));
}

void Step2MeasureHull() {
    // The answer is queued before the command is sent, because the dialog opens and closes within
    // SendMenuCommand. The other steps keep the same order.
    QueueDialogAnswer(
        192,
        [](platform::Window* w) {
            TypeAndLeave(w, 1059, "21", 1082);
            ASSERT_TRUE(platform::ClickControl(w, 1099)); // Measure all
        },
        platform::kIdOk);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMeasureHull));
    EXPECT_EQ(HullSectionCount(), 21); // the stem and stern lines, of no area, included
    EXPECT_EQ(StationCount(), 21);
    EXPECT_EQ(Document().RequestedSections(), 21);
    EXPECT_EQ(Document().Flags().HullMeasured, 1);
    EXPECT_EQ(GetStatusText(), std::to_string(StationCount()) + " sections measured");
}

// The values entered here are the ones Step8Reopen expects back from the saved file, so change
// them in both places.
void Step3SetUp() {
    QueueDialogAnswer(
        200,
        [](platform::Window* w) {
            // Each entry is left for another field of the three, the last one back to the first.
            TypeAndLeave(w, 1008, "24", 1009);
            TypeAndLeave(w, 1009, "38", 1083);
            TypeAndLeave(w, 1083, "3.2 m", 1008);
        },
        platform::kIdOk);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMassDistribution));
    QueueSeaStateAnswer();
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandEnvironment));
    const TEnvironmentData& environment = Document().Environment();
    EXPECT_EQ(environment.spectrum.GetSpectrumType(), 1);
    EXPECT_DOUBLE_EQ(environment.spectrum.significantHeight, 3.0);
    EXPECT_DOUBLE_EQ(environment.spectrum.GetModalPeriod(), 9.0);
    EXPECT_NEAR(environment.heading, 150.0 * M_PI / 180.0, 1e-9);
    // The document holds SI units: 12 knots are 12 * 0.51444 = 6.17328 m/s, and the heading above
    // is in radians.
    EXPECT_NEAR(environment.speed, 12.0 * kKnot, 1e-6);
    EXPECT_DOUBLE_EQ(Document().PitchGyradiusPercent(), 24.0);
    EXPECT_DOUBLE_EQ(Document().RollGyradiusPercent(), 38.0);
}

void Step4CalculateRAOs() {
    // Escape while the first wave's text shows: the engine stops with its message
    ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, true));
    gClock.texts.clear();
    gClock.jumpAt = WaveText(1);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateRAOs));
    EXPECT_EQ(platform::LastModalText(), GetIndString(kEngineTexts, 159));
    EXPECT_EQ(Document().Flags().RAOsValid, 0);
    // The second wave's text never came, so the stop took effect during the first wave.
    EXPECT_FALSE(Seen(WaveText(2)));

    // Forget the stopped run's texts; otherwise its first wave would count as seen in the full
    // run.
    gClock.texts.clear();
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateRAOs));
    EXPECT_EQ(Document().Flags().RAOsValid, 1);
    for (int k = 1; k <= kWaves; ++k) {
        EXPECT_TRUE(Seen(WaveText(k))) << k;
    }
    // the busy periods give back the line the last step left
    EXPECT_EQ(GetStatusText(), std::to_string(StationCount()) + " sections measured");
}

// Needs the RAOs of step 4. The integrated values that Record later copies come from this
// calculation.
void Step5Seakeeping() {
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateSeakeeping));
    EXPECT_EQ(Document().Flags().SpectraValid, 1);
    EXPECT_EQ(Document().Flags().RemoteSpectraValid, 1);
    TBrowserWnd* summary = ResultSheetGrid(1);
    ASSERT_NE(summary, nullptr);
    // The rows are brought up to date before they are counted, and a count of 0 ends the step
    // instead of passing over an empty loop.
    BrowserUpdateRows(0, summary);
    ASSERT_GT(BrowserVisibleRowCount(summary), 0);
    int numbers = 0;
    for (int row = 1; row <= BrowserVisibleRowCount(summary); ++row) {
        for (int column = 1; column <= BrowserColumnCount(summary); ++column) {
            std::string text;
            BrowserCellText(&text, row, column, summary);
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // A cell counts when it begins with a number, so "12.5 m" does. For plain words strtod
            // leaves end at the start of the text, and "nan" or "inf", which it accepts, are
            // turned away by isfinite.
            numbers += !text.empty() && end != text.c_str() && std::isfinite(value) ? 1 : 0;
        }
    }
    EXPECT_GT(numbers, 0) << "the summary sheet holds numbers";
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandGraphRAOs));
    EXPECT_EQ(TheOndrelApp()->GetGraphKind(), 2);
    EXPECT_GT(GraphCurvePixels(), 0) << "the RAO graph draws curves";
}

void Step6Save(const TRoad& road) {
    QueueFileAnswer("save", road.dataFile);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandFileSaveAs));
    // The exact size of the data file in bytes; a change to what is written must be matched here.
    // The test removes any earlier file of this name first, so the size is that of this save.
    EXPECT_EQ(std::filesystem::file_size(road.dataFile), 770u);
    EXPECT_EQ(Document().GetTitle(), road.dataFile);
    EXPECT_EQ(Document().Flags().DataSaved, 1);
}

// Opening the file must bring back the settings and drop the results. The hull is not measured
// again; only the RAOs and the seakeeping data are recalculated before the comparison.
void Step8Reopen(const TRoad& road, const TRoadResults& recorded) {
    QueueFileAnswer("open", road.dataFile);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandOpenAnalysisData));
    TOndrelDocument& document = Document();
    const TEnvironmentData& environment = document.Environment();
    // Both sides are compared in single precision. A 3.2 stored as a float reads back as about
    // 3.20000005, which a comparison of doubles would reject.
    EXPECT_FLOAT_EQ(float(document.PitchGyradiusPercent()), 24.0f);
    EXPECT_FLOAT_EQ(float(document.RollGyradiusPercent()), 38.0f);
    double x = 0.0;
    double y = 0.0;
    double vcg = 0.0;
    environment.GetCentreOfGravity(&x, &y, &vcg);
    EXPECT_FLOAT_EQ(float(vcg), 3.2f);
    EXPECT_EQ(environment.spectrum.GetSpectrumType(), 1);
    EXPECT_FLOAT_EQ(float(environment.spectrum.significantHeight), 3.0f);
    EXPECT_FLOAT_EQ(float(environment.spectrum.GetModalPeriod()), 9.0f);
    EXPECT_FLOAT_EQ(float(environment.heading), float(150.0 * M_PI / 180.0));
    EXPECT_FLOAT_EQ(float(environment.speed), float(12.0 * kKnot));
    EXPECT_EQ(document.RequestedSections(), 21);
    EXPECT_EQ(document.Flags().RAOsValid, 0);
    EXPECT_EQ(document.Flags().SpectraValid, 0);
    EXPECT_EQ(document.Flags().RemoteSpectraValid, 0);
    // The file restores settings, not results: the status bar and the sheets say so.
    const std::string status = GetStatusText();
    // rfind with position 0 looks only at the start of the text, so a result of 0 means that it
    // begins with these words.
    EXPECT_EQ(status.rfind("'road.qvd' read: ", 0), 0u) << status;
    EXPECT_NE(status.find("Calculate RAOs"), std::string::npos) << status;
    std::string caption;
    for (int sheet = 1; sheet <= kResultSheetCount; ++sheet) {
        BrowserGetCaption(&caption, ResultSheetGrid(sheet));
        EXPECT_EQ(caption.rfind("Not calculated yet", 0), 0u) << sheet << ": " << caption;
    }

    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateRAOs));
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateSeakeeping));
    const TRoadResults again = Record();
    ExpectReproduced(recorded.heave, again.heave, "heave RAO");
    ExpectReproduced(recorded.roll, again.roll, "roll RAO");
    ExpectReproduced(recorded.pitch, again.pitch, "pitch RAO");
    ExpectReproduced(recorded.resistance, again.resistance, "added resistance");
    ExpectReproduced(recorded.integrated, again.integrated, "integrated values");
}

// A fatal failure inside a step returns from that step only; the macro around each call makes Walk
// return as well, so no step runs on the state of a failed one.
void Walk(TRoad* road) {
    ASSERT_NO_FATAL_FAILURE(Step1Attached(*road));
    ASSERT_NO_FATAL_FAILURE(Step2MeasureHull());
    ASSERT_NO_FATAL_FAILURE(Step3SetUp());
    ASSERT_NO_FATAL_FAILURE(Step4CalculateRAOs());
    ASSERT_NO_FATAL_FAILURE(Step5Seakeeping());
    ASSERT_NO_FATAL_FAILURE(Step6Save(*road));
    // Taken before step 8, as reopening the data marks these results invalid and the recalculation
    // replaces them.
    const TRoadResults recorded = Record();
    ASSERT_NO_FATAL_FAILURE(Step8Reopen(*road, recorded));
    road->walked = true;
}

TEST(Road, TheSampleHullFromTheCommandLineToResultsSavedAndReproduced) {
    TRoad road;
    road.sample = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
    road.dataFile = testing::TempDir() + "road.qvd";
    // A file left by an earlier run would otherwise be there when step 6 saves. Removing one that
    // does not exist is no error.
    std::filesystem::remove(road.dataFile);
    // The recording clock is global, so it starts afresh here. It is installed before the program
    // starts and taken out once the session is over.
    gClock = TRecordingClock{};
    testsupport::UseClock(&ReadClock);

    // 9: the data are saved, so closing asks nothing (an unanswered box fails the test)
    EXPECT_EQ(RunProgramSession({road.sample},
                                [&] {
                                    Walk(&road);
                                    // Drops answers left over from a walk that ended early, so
                                    // that none of them can reply to a question asked on closing.
                                    platform::ClearAnswers();
                                }),
              0);
    testsupport::UseClock(nullptr);
    // The session's exit code does not tell whether the steps were completed; this does.
    EXPECT_TRUE(road.walked);
    EXPECT_EQ(GetMainFrame(), nullptr);
    EXPECT_FALSE(ProgramStarted());
}

} // namespace
