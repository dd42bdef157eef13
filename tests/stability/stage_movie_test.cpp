// The movie of an analysis' stages in a hull view window: one frame per reached stage drawn at
// that stage, the equilibrium's wave phase stepped by a stage's share, and no frame for the
// kinds that have no stage series.
#include "stability/hydro_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "sections/stage_records.h"
#include "sections/water_surface.h"
#include "stability/analysis_state.h"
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
    bool closed = false;
    bool released = false;
    platform::Window* view = nullptr; // given the input that ends the playback after the last frame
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
    bool CaptureFrame(std::int16_t n, TGraphicsPort*) override {
        log->phases.push_back(WaterSurface().phaseOffset);
        log->shownStages.push_back(StageRunStateOf(AnalysisKind()).shownStage);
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

struct TRecorderMaker : ScopedServices<TViewsServices, SetViewsServices> {
    std::unique_ptr<TFrameRecorder> NewMovieRecorder() override {
        return std::make_unique<TLoggingRecorder>(&log);
    }
    TFrameLog log;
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
    TRecorderMaker recorders;
    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TProfileWindow> window;
};

TEST_F(StageMovie, TheEquilibriumRecordsEachStageAtItsShareOfTheWave) {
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
    }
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

} // namespace
