// The perspective animation.
#include "render/animate.h"

#include <cstdint>
#include <memory>

#include "design/design_prefs.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/utilities.h" // DelayTicks
#include "framework/busy_state.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "render/design_drawing.h"
#include "render/display_rules.h"
#include "render/element_pens.h"
#include "views/frame_trackers.h"
#include "views/views_services.h"

namespace {

// Films the current view's window by redrawing it once per frame at shifted angles and passing
// each picture to a movie recorder. AnimateDesignView starts the recorder, then for each frame
// sets the frame number, draws through the AnimationSceneDrawer seam and records the result, in
// that order. The view tables supply the base angles, which are only read here; AnimationAngle
// derives the angles of the frames from them. The first failing recorder call ends the loop, and
// playback follows only if none failed.
constexpr std::int32_t kRecordMemoryOrDisk = 2;
constexpr std::int32_t kRecordMovieFile = 5;
constexpr int kFullTurnFrames = 60;
constexpr std::int32_t kPlayLoop = 0;
constexpr std::int32_t kPlayUnderMouse = 2;

} // namespace

void TAnimationSceneDrawer::Draw(const IntRect& rect, int kind, int roll, int pitch, int yaw) {
    DrawPerspectiveScene(rect, kind, roll, pitch, yaw);
}

TServiceSeam<TAnimationSceneDrawer>& AnimationSceneDrawer() {
    static TServiceSeam<TAnimationSceneDrawer> seam;
    return seam;
}

// Frame n / 2 + 1 shows the unchanged angle when n is even. With angle 30, n 60 and step 6 the
// frames run from 30 - 180 = -150 to 30 + 360 - 180 - 6 = 204, one step short of a full turn, so a
// loop does not show the first position twice.
int AnimationAngle(int angle, int w, int n, int step) {
    return angle + w * step - (n * step) / 2 - step;
}

void AnimateDesignView() {
    const int kind = CurrentViewNumber();
    TWindowRecord* window = GetViewWindow(static_cast<std::int16_t>(kind));
    if (window == nullptr) {
        return;
    }
    const std::unique_ptr<TFrameRecorder> recorder = ViewsServices().printing->NewMovieRecorder();
    if (!recorder) {
        return;
    }
    const TPortGuard guard(window->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    TGraphicsPort& port = *window->GetPort();
    const TDesignDrawingSettings& settings = DesignDrawingSettings();
    const IntRect rect = ViewTables().viewRect[kind];

    BeginBusy(0);
    // The recorder gets n by address and can change it, so the test for n > 0 comes after the
    // call, and the yaw step and the loop use the value it leaves.
    auto n = static_cast<std::int16_t>(DesignPrefValues().animationFrames);
    const bool started =
        MovieRecorderStart(settings.SaveAnimationToDisk != 0 ? kRecordMovieFile
                                                             : kRecordMemoryOrDisk,
                           rect.left, rect.top, rect.right, rect.bottom, &n, recorder.get()) &&
        n > 0;
    EndBusy();
    if (!started) {
        return;
    }
    const int pitchStep = 2;
    const int rollStep = 3;
    const int yawStep = n == kFullTurnFrames ? 6 : 2;
    const TViewTables& views = ViewTables();
    const platform::Rect area{rect.left, rect.top, rect.right, rect.bottom};

    SetPerspectiveViewport(rect, kind);
    BeginBusy(0);
    bool recorded = true;
    for (std::int16_t w = 1; w <= n && recorded; ++w) {
        if (MovieRecorderSetValue(w, recorder.get()) == 0) {
            recorded = false;
            break;
        }
        TClipSaver clip;
        clip.SetClip(area);
        const int roll = settings.AnimateRoll != 0
                             ? AnimationAngle(views.roll, w, n, rollStep) : views.roll;
        const int pitch = settings.AnimatePitch != 0
                              ? AnimationAngle(views.pitch, w, n, pitchStep) : views.pitch;
        const int yaw =
            settings.AnimateYaw != 0 ? AnimationAngle(views.yaw, w, n, yawStep) : views.yaw;
        SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
        if (IsViewKindPassive(kind) == 0) {
            port.EraseRect(area);
        }
        port.ResetPen();
        AnimationSceneDrawer()->Draw(rect, kind, roll, pitch, yaw);
        DelayTicks(1);
        recorded = MovieRecorderFrameOp(w, recorder.get());
    }
    EndBusy();
    // A failed frame skips playback, but the recorder is closed on both paths.
    if (recorded) {
        MovieRecorderTrack(n == kFullTurnFrames ? kPlayLoop : kPlayUnderMouse, recorder.get());
    }
    MovieRecorderClose(recorder.get());
    InvalidatePortRect(rect.left, rect.top, rect.right, rect.bottom, false);
}
