// The movie of an analysis' stages in a hull view window: one frame per reached stage drawn at
// that stage, the equilibrium's wave phase stepped by a stage's share (the box's immersed
// sections showing the crest a quarter wave length further each frame), no frame for the kinds
// that have no stage series, and with Shift held a movie file that ffprobe reads back.
#include "stability/hydro_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/window.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "printing/movie_recorder.h"
#include "render/element_pens.h"
#include "sections/stage_records.h"
#include "sections/water_surface.h"
#include "stability/analysis_state.h"
#include "tanks/stability_tables.h"
#include "tests/stability/equilibrium_fixture.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/movie_files.h"
#include "tests/support/pixels.h"
#include "tests/support/press_view.h"
#include "tests/support/scoped_services.h"
#include "views/frame_trackers.h"
#include "views/views_services.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kProfile = 3;

// What the recorder of one movie saw.
struct TFrameLog {
    std::int32_t storageMode = -1;
    std::int16_t requested = -1;
    std::vector<double> phases;   // the wave phase at each captured frame
    std::vector<int> shownStages; // the stage the hull showed at each frame
    std::vector<bool> busy;       // whether the recording's busy period lasted to the frame
    bool closed = false;
    bool released = false;
    platform::Window* view = nullptr; // given the input that ends the playback after the last frame
    bool grab = false;                // the port's pixels kept at each frame
    std::vector<platform::PixelImage> shown;
};

// The input that ends the playback: a move, a release (the scrub ends), then a press (the loop
// ends) and its release. Posted after the last frame, as the layers' progress ticks read the
// pending input while they draw.
void PostPlaybackEnd(platform::Window* view) {
    std::uint32_t time = 3000000000u;
    for (auto action : {platform::ProbeMouse::kMove, platform::ProbeMouse::kRelease,
                        platform::ProbeMouse::kPress, platform::ProbeMouse::kRelease}) {
        time += 100;
        ASSERT_TRUE(
            platform::PostMouseEvent(view, action, platform::ProbeButton::kLeft, 10, 10, time));
    }
}

class TLoggingRecorder final : public TFrameRecorder {
public:
    explicit TLoggingRecorder(TFrameLog* frames) : log(frames) {}
    ~TLoggingRecorder() override { log->released = true; }
    bool Start(std::int32_t mode, const IntRect& r, std::int16_t* frames, bool) override {
        log->storageMode = mode;
        log->requested = *frames;
        rect = r;
        count = *frames;
        return true;
    }
    bool CaptureFrame(std::int16_t n, TGraphicsPort* port) override {
        log->phases.push_back(WaterSurface().wavePhase);
        log->shownStages.push_back(StageRunStateOf(AnalysisKind()).shownStage);
        log->busy.push_back(CurrentBusyState().active);
        if (log->grab) {
            log->shown.push_back(testsupport::PixelsOf(*port->Context()));
        }
        if (n == count && log->view != nullptr) {
            PostPlaybackEnd(log->view);
        }
        return true;
    }
    bool ShowFrame(std::int16_t) override { return true; }
    std::int16_t FrameCount() const override { return count; }
    IntRect Rect() const override { return rect; }
    void Close() override { log->closed = true; }

private:
    TFrameLog* log;
    IntRect rect{};
    std::int16_t count = 0;
};

// The program's recorder, ending the playback after its last frame.
class TEndingMovieRecorder final : public TFrameRecorder {
public:
    explicit TEndingMovieRecorder(platform::Window* view) : view(view) {}
    bool Start(std::int32_t mode, const IntRect& r, std::int16_t* frames, bool toFile) override {
        return real.Start(mode, r, frames, toFile);
    }
    bool CaptureFrame(std::int16_t n, TGraphicsPort* port) override {
        const bool saved = real.CaptureFrame(n, port);
        if (n == real.FrameCount()) {
            PostPlaybackEnd(view);
        }
        return saved;
    }
    bool ShowFrame(std::int16_t n) override { return real.ShowFrame(n); }
    std::int16_t FrameCount() const override { return real.FrameCount(); }
    IntRect Rect() const override { return real.Rect(); }
    void Close() override { real.Close(); }

private:
    TMovieRecorder real;
    platform::Window* view;
};

struct TRecorderMaker : ScopedServices<TViewsServices, SetViewsServices> {
    std::unique_ptr<TFrameRecorder> NewMovieRecorder() override {
        if (programs) {
            return std::make_unique<TEndingMovieRecorder>(log.view);
        }
        return std::make_unique<TLoggingRecorder>(&log);
    }
    TFrameLog log;
    bool programs = false; // the program's recorder in place of the logging one
};

class TProfileWindow final : public TWindowRecord {
public:
    explicit TProfileWindow(platform::WindowSurface* surface) { BindPort(surface); }
    std::int16_t GetId() const override { return kProfile; }
    TWindowObject* GetView() const override { return nullptr; }
};

class StageMovie : public testing::Test {
protected:
    void SetUp() override {
        InitViewTables();
        ResetAnalysisSettings();
        frame = testsupport::CreatePressViewFrame("Stages", {0, 0, kWidth + 40, kHeight + 40},
                                                  {0, 0, kWidth, kHeight}, &view);
        window = std::make_unique<TProfileWindow>(&view->Surface());
        WindowList().Add(kProfile, window.get());
        WindowList().SetCurrent(kProfile);
        ViewTables().viewRect[kProfile] = IntRect{0, 0, kWidth, kHeight};
    }
    void TearDown() override {
        WindowList().SetCurrent(0);
        WindowList().Clear();
        window.reset();
        platform::DestroyWindow(frame);
        for (int kind = 1; kind <= 7; ++kind) {
            StageArrayOf(kind).SetSize(0);
        }
        ResetAnalysisSettings();
        SetAnalysisKind(2);
        ResetWaterSurface();
        InitViewTables();
        StabilityDrawing() = StabilityDrawingSwitches{};
        ResetElementColours();
        ResetSectionModules();
        SetDesignSize(kClearedDesignSize);
        SetDesignLoaded(0);
    }
    // Stages 1..n of the kind computed and reached.
    static void Reached(int kind, int n) {
        SetAnalysisKind(kind);
        if (kind <= 7) {
            StageArrayOf(kind).SetSize(n);
        }
        StageRunStateOf(kind).stageCount = n;
        StageRunStateOf(kind).reachedStage = n;
    }
    // The box of L 100, B 10, D 10 m floating upright at its 5 m draught on a sine wave of
    // length 20 m and amplitude 4 m, its immersed sections shown in the profile in red.
    static void BoxOnASineWave() {
        using namespace equilibrium_fixture;
        SetDesignSize(kL);
        ResetSectionModules();
        SetFrameOfReference(-kL / 2.0, 0.0, 0.0, kL / 2.0, kKeelZ);
        BuildBox();
        WaterSurfaceRecord& water = WaterSurface();
        water.kind = water_kind::sine;
        water.wavelength = kWaveLength;
        water.amplitude = 4.0;
        water.crestOrigin = 0.0;
        StabilityDrawing().hydroSections = 1;
        ViewTables().viewOrigin[kProfile] = IntPoint{kWidth / 2, kHeight / 2};
        SetElementTableColour(element_kind::immersedSections, {0xFFFF, 0, 0});
    }
    static constexpr double kWaveLength = 20.0;

    TRecorderMaker recorders;
    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TProfileWindow> window;
};

TEST_F(StageMovie, TheEquilibriumRecordsEachStageAtItsShareOfTheWave) {
    SetDesignLoaded(1); // the design drawing runs in every frame
    Reached(analysis_kind::equilibrium, 4);
    recorders.log.view = view;
    RecordStageAnimation();
    platform::ProcessPendingEvents();
    const TFrameLog& log = recorders.log;
    EXPECT_EQ(log.storageMode, 2);
    ASSERT_EQ(log.phases.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(log.phases[i], 0.25 * i) << i;
        EXPECT_EQ(log.shownStages[i], i + 1) << i;
        EXPECT_TRUE(log.busy[i]) << i; // the design drawing of each frame ends its own
    }
    EXPECT_FALSE(CurrentBusyState().active);
    EXPECT_TRUE(log.closed);
    EXPECT_TRUE(log.released);
}

TEST_F(StageMovie, KindsWithoutAStageSeriesRecordNoFrameButStartAndReleaseTheRecorder) {
    for (int kind = 4; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        Reached(kind, 3);
        recorders.log = TFrameLog{};
        RecordStageAnimation();
        EXPECT_EQ(recorders.log.requested, 0);
        EXPECT_TRUE(recorders.log.phases.empty());
        EXPECT_TRUE(recorders.log.released);
    }
}

// The crest lies where the water is highest: with design z downward, at the least
// z = DWL - A cos(2 pi (x - x0 + L phase) / L), so at x = x0 - L phase (mod L). Each frame it
// lies a quarter wave length further aft, and the section there has the highest immersed top
// of its neighbours within three eighths of a wave length.
TEST_F(StageMovie, TheCrestMovesAQuarterWaveLengthAFrame) {
    BoxOnASineWave();
    Reached(analysis_kind::equilibrium, 4);
    recorders.log.view = view;
    recorders.log.grab = true;
    RecordStageAnimation();
    platform::ProcessPendingEvents();
    ASSERT_EQ(recorders.log.shown.size(), 4u);
    const IntRect rect = ViewTables().viewRect[kProfile];
    const TViewScale scale = ViewScale(rect, kProfile);
    const std::uint32_t red = testsupport::Rgb(255, 0, 0);
    const auto column = [&](double x) {
        return ProjectToView(x, 0.0, 0.0, kProfile, scale, true).x;
    };
    const double quarter = kWaveLength / 4.0;
    const double spacing = equilibrium_fixture::kL / (equilibrium_fixture::kSections - 1);
    int previousColumn = 0;
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        const platform::PixelImage& image = recorders.log.shown[static_cast<std::size_t>(f)];
        // the highest red pixel of the section's column
        const auto top = [&](double x) {
            const int c = column(x);
            for (int y = 0; y < image.height; ++y) {
                if (image.At(c, y) == red) {
                    return y;
                }
            }
            return image.height;
        };
        const double crest = -quarter * f;
        int best = image.height + 1;
        double bestX = 0.0;
        for (double x = crest - 3.0 * spacing; x <= crest + 3.0 * spacing + 1e-9; x += spacing) {
            const int y = top(x);
            if (y < best) {
                best = y;
                bestX = x;
            }
        }
        ASSERT_LT(best, image.height);
        EXPECT_NEAR(bestX, crest, 1e-9);
        EXPECT_LT(best, top(crest - spacing));
        EXPECT_LT(best, top(crest + spacing));
        const int at = column(bestX);
        if (f > 0) {
            const double pixels = quarter / scale.sx;
            EXPECT_NEAR(previousColumn - at, pixels, 1.0);
        }
        previousColumn = at;
    }
}

// With Shift held the program's recorder writes the movie file the save dialog names: four
// frames of the view's size.
TEST_F(StageMovie, WithShiftTheMovieFileHoldsAFrameForEachStage) {
    Reached(analysis_kind::equilibrium, 4);
    recorders.programs = true;
    recorders.log.view = view;
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "stage_movie";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "stages.avi").string();
    QueueFileAnswer("save", path);
    platform::ModalAnswer codec;
    codec.kind = "codec";
    codec.button = 1;
    codec.text = "Lossless (FFV1)";
    platform::QueueAnswer(std::move(codec));
    platform::SetKeyDownForTest(platform::kKeyShift, true);
    RecordStageAnimation();
    platform::SetKeyDownForTest(platform::kKeyShift, false);
    platform::ProcessPendingEvents();
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    testsupport::MovieInfo info;
    ASSERT_TRUE(testsupport::ReadMovieInfo(path, &info)) << "ffprobe cannot read " << path;
    EXPECT_EQ(info.frames, 4);
    EXPECT_EQ(info.width, kWidth);
    EXPECT_EQ(info.height, kHeight);
    std::filesystem::remove_all(folder);
}

} // namespace
