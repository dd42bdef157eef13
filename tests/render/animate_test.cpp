// The perspective animation of the Wigley hull in a view window: the angles of every frame
// for each switch and frame count, the play mode, a recorder that fails part-way, and the
// drawn frames themselves.
#include "render/animate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "design/design_prefs.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "render/element_pens.h"
#include "tests/design/design_fixtures.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"
#include "tests/support/press_view.h"
#include "tests/support/scoped_services.h"
#include "views/frame_trackers.h"
#include "views/views_services.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr std::uint32_t kBaseTime = 3000000000u;

// What the recorder of one animation saw.
struct TFrameLog {
    std::int32_t storageMode = -1;
    std::vector<platform::PixelImage> captured; // frame n at n - 1
    std::vector<int> shown;
    int failAt = 0; // the frame whose capture fails; 0 none
    bool closed = false;
};

class TLoggingRecorder final : public TFrameRecorder {
public:
    explicit TLoggingRecorder(TFrameLog* frames) : log(frames) {}
    bool Start(std::int32_t mode, const IntRect& r, std::int16_t* frames, bool) override {
        log->storageMode = mode;
        rect = r;
        count = *frames;
        return true;
    }
    bool CaptureFrame(std::int16_t n, TGraphicsPort* port) override {
        if (n == log->failAt) {
            return false;
        }
        log->captured.push_back(testsupport::Cropped(testsupport::PixelsOf(*port->Context()),
                                                     {rect.left, rect.top, rect.right, rect.bottom}));
        return true;
    }
    bool ShowFrame(std::int16_t n) override {
        log->shown.push_back(n);
        return true;
    }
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

// The angles of every frame drawn, after drawing the scene as the program does.
struct TAngleLog final : public TAnimationSceneDrawer {
    struct Angles {
        int roll;
        int pitch;
        int yaw;
    };
    void Draw(const IntRect& rect, int kind, int roll, int pitch, int yaw) override {
        angles.push_back({roll, pitch, yaw});
        if (drawScene) {
            TAnimationSceneDrawer::Draw(rect, kind, roll, pitch, yaw);
        }
    }
    std::vector<Angles> angles;
    bool drawScene = false;
};

// The perspective view's window: a press view whose port the window record binds.
class TPerspectiveWindow final : public TWindowRecord {
public:
    explicit TPerspectiveWindow(platform::WindowSurface* surface) { BindPort(surface); }
    std::int16_t GetId() const override { return 1; }
    TWindowObject* GetView() const override { return nullptr; }
};

class AnimateDesignViewTest : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::BuildWigleyDesign();
        InitViewTables();
        ResetElementColours();
        DesignDrawingSettings() = TDesignDrawingSettings{};
        frame = testsupport::CreatePressViewFrame("Animation", {0, 0, kWidth + 40, kHeight + 40},
                                                  {0, 0, kWidth, kHeight}, &view);
        window = std::make_unique<TPerspectiveWindow>(&view->Surface());
        WindowList().Add(1, window.get());
        WindowList().SetCurrent(view_kind::perspective);
        ViewTables().viewRect[view_kind::perspective] = IntRect{0, 0, kWidth, kHeight};
        ViewTables().viewOrigin[view_kind::perspective] = IntPoint{kWidth / 2, kHeight / 2};
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
        AnimationSceneDrawer().Install(&scene);
    }
    void TearDown() override {
        AnimationSceneDrawer().Install(nullptr);
        SetCurrentTransform(nullptr);
        WindowList().SetCurrent(0);
        WindowList().Clear();
        window.reset();
        platform::DestroyWindow(frame);
        DesignDrawingSettings() = TDesignDrawingSettings{};
        DesignPrefValues() = TDesignPrefValues{};
        design_fixtures::ResetDesignModel();
        InitViewTables();
    }

    // The input the playback will meet: a move to the view's right edge, a release, then a
    // press and its release. Scrubbing shows the last frame but one and ends at the release;
    // the loop starts with the move and ends at the press.
    void PostPlaybackInput() {
        std::uint32_t time = kBaseTime;
        const auto post = [&](ProbeMouse action, int x) {
            time += 100;
            ASSERT_TRUE(platform::PostMouseEvent(view, action, ProbeButton::kLeft, x, 50, time));
        };
        post(ProbeMouse::kMove, kWidth - 1);
        post(ProbeMouse::kRelease, kWidth - 1);
        post(ProbeMouse::kPress, kWidth - 1);
        post(ProbeMouse::kRelease, kWidth - 1);
    }

    void Animate(int frames) {
        DesignPrefValues().animationFrames = frames;
        PostPlaybackInput();
        AnimateDesignView();
        platform::ProcessPendingEvents();
    }

    TRecorderMaker recorders;
    TAngleLog scene;
    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TPerspectiveWindow> window;
};

TEST_F(AnimateDesignViewTest, EachSwitchedAngleSwingsAboutTheViewsAngle) {
    // Per angle (pitch, roll, yaw): switched on, its offset at frame 1 and its step; the
    // offsets by hand: yaw over 20 frames -20 .. +18, over 60 frames -180 .. +174 (a full
    // turn), roll over 21 frames 3 - 31 - 3 = -31 (the whole-number half of 63), roll over 20
    // frames 3 - 30 - 3 = -30.
    struct Case {
        const char* name;
        int frames;
        bool on[3];
        int first[3];
        int step[3];
    };
    const Case cases[] = {
        {"20 frames of yaw", 20, {false, false, true}, {0, 0, -20}, {0, 0, 2}},
        {"60 frames of yaw", 60, {false, false, true}, {0, 0, -180}, {0, 0, 6}},
        {"21 frames of roll", 21, {false, true, false}, {0, -31, 0}, {0, 3, 0}},
        {"20 frames of all three", 20, {true, true, true}, {-20, -30, -20}, {2, 3, 2}},
    };
    const int view[3] = {-10, 30, 40};
    ViewTables().pitch = view[0];
    ViewTables().roll = view[1];
    ViewTables().yaw = view[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignDrawingSettings().AnimatePitch = c.on[0];
        DesignDrawingSettings().AnimateRoll = c.on[1];
        DesignDrawingSettings().AnimateYaw = c.on[2];
        scene.angles.clear();
        recorders.log = TFrameLog{};
        Animate(c.frames);
        ASSERT_EQ(scene.angles.size(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(recorders.log.storageMode, 2);
        EXPECT_TRUE(recorders.log.closed);
        for (int w = 1; w <= c.frames; ++w) {
            const TAngleLog::Angles& a = scene.angles[static_cast<std::size_t>(w - 1)];
            const int seen[3] = {a.pitch, a.roll, a.yaw};
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(seen[k], view[k] + c.first[k] + (w - 1) * c.step[k])
                    << "angle " << k << " of frame " << w;
            }
        }
    }
}

TEST_F(AnimateDesignViewTest, AFullTurnLoopsAndShorterRunsPlayUnderTheMouse) {
    Animate(20);
    // Scrubbing: 20 x 319 / 320 = 19 at the right edge, and the release ends it.
    ASSERT_FALSE(recorders.log.shown.empty());
    EXPECT_EQ(recorders.log.shown.back(), 19);
    recorders.log = TFrameLog{};
    Animate(60);
    // The loop: frames from 1 on at each idle step, until the press.
    ASSERT_FALSE(recorders.log.shown.empty());
    for (std::size_t i = 0; i < recorders.log.shown.size(); ++i) {
        EXPECT_EQ(recorders.log.shown[i], static_cast<int>(i) + 1);
    }
    EXPECT_LT(recorders.log.shown.size(), 59u);
}

TEST_F(AnimateDesignViewTest, ARecorderFailureStopsTheLoopAndPlaysNothing) {
    recorders.log.failAt = 5;
    view->Validate();
    DesignPrefValues().animationFrames = 20;
    PostPlaybackInput(); // a playback would meet it; none may start
    AnimateDesignView();
    const platform::WindowRect update = view->UpdateRect();
    platform::ProcessPendingEvents();
    EXPECT_EQ(scene.angles.size(), 5u);
    EXPECT_EQ(recorders.log.captured.size(), 4u);
    EXPECT_TRUE(recorders.log.shown.empty());
    EXPECT_TRUE(recorders.log.closed);
    EXPECT_EQ(update.right - update.left, kWidth);
    EXPECT_EQ(update.bottom - update.top, kHeight);
}

TEST_F(AnimateDesignViewTest, TheHullTurnsBetweenTheFirstAndTheLastFrame) {
    scene.drawScene = true;
    DesignDrawingSettings().SaveAnimationToDisk = 1;
    Animate(20);
    EXPECT_EQ(recorders.log.storageMode, 5);
    ASSERT_EQ(recorders.log.captured.size(), 20u);
    const platform::PixelImage& first = recorders.log.captured.front();
    const platform::PixelImage& last = recorders.log.captured.back();
    const std::uint32_t background = first.At(0, 0);
    const int ink = kWidth * kHeight - testsupport::CountColour(first, background);
    EXPECT_GT(ink, 200); // the hull is drawn
    EXPECT_GT(testsupport::DifferingPixels(first, last), ink / 4);
}

} // namespace
