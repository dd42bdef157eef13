#include "stability/hydro_view.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "foundation/alerts.h" // ShiftKeyDown
#include "framework/busy_state.h"
#include "framework/view_services.h" // CurrentViewId
#include "framework/window_record.h"
#include "render/datum_drawing.h"
#include "render/design_drawing.h"
#include "render/element_pens.h" // DrawingPort
#include "sections/water_surface.h"
#include "stability/analysis_drivers.h" // ShowAnalysisStage
#include "stability/analysis_state.h"
#include "stability/hull_view_curves.h"
#include "stability/hull_view_layers.h"
#include "views/frame_trackers.h"
#include "views/views_services.h"

namespace {

constexpr std::int32_t kRecordInMemory = 2;
constexpr std::int32_t kRecordMovieFile = 5;
constexpr std::int32_t kPlayLoop = 0;
constexpr std::int32_t kPlayUnderMouse = 2;

bool IsHullView(int kind) {
    return kind >= 1 && kind <= 4;
}

// One frame of the movie: the hull at stage i, the view erased and drawn with its layers.
void DrawStageFrame(const IntRect& rect, int kind, int i) {
    ShowAnalysisStage(i);
    TGraphicsPort& port = DrawingPort();
    SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
    port.EraseRect({rect.left, rect.top, rect.right, rect.bottom});
    port.ResetPen();
    DrawDesignView(rect, kind);
    port.ResetPen();
    DrawHydroEdges(rect, kind);
    DrawDatumLines(rect, kind);
    DrawGroundingInProfile(rect, kind);
    DrawHydroSections(rect, kind);
    DrawTanks(rect, kind);
    DrawDownFloodingPoints(rect, kind);
    DrawCentreMarks(rect, kind);
    DrawZeroPointMark(rect, kind);
}

} // namespace

void DrawHydroLayers(const IntRect& rect, int kind) {
    DrawingPort().ResetPen();
    DrawDesignView(rect, kind);
    DrawDatumLines(rect, kind);
    DrawHydroEdges(rect, kind);
    DrawHydroSections(rect, kind);
    DrawTanks(rect, kind);
    DrawDownFloodingPoints(rect, kind);
    DrawCentreMarks(rect, kind);
    DrawZeroPointMark(rect, kind);
}

void DrawHydroView() {
    const int kind = CurrentViewId();
    if (IsHullView(kind)) {
        DrawHydroLayers(ViewTables().viewRect[kind], kind);
    }
}

void RecordStageAnimation() {
    const std::unique_ptr<TFrameRecorder> recorder = ViewsServices().NewMovieRecorder();
    if (!recorder) {
        return;
    }
    const int kind = CurrentViewId();
    const bool hull = IsHullView(kind);
    TWindowRecord* window = hull ? GetViewWindow(static_cast<std::int16_t>(kind)) : nullptr;
    if (hull && window == nullptr) {
        return; // no window to draw the frames in
    }
    std::optional<TPortGuard> guard;
    bool busy = false;
    if (hull) {
        guard.emplace(window->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        BeginBusy(0);
        busy = true;
    }
    const IntRect rect = kind >= 0 && kind < kViewCount ? ViewTables().viewRect[kind] : IntRect{};
    const int analysis = AnalysisKind();
    const StageRunState& run = StageRunStateOf(analysis);
    const bool staged =
        analysis >= analysis_kind::uprightHydrostatics && analysis <= analysis_kind::equilibrium;
    auto n = static_cast<std::int16_t>(staged ? run.reachedStage & 0xFFFF : 0);
    const bool started =
        MovieRecorderStart(ShiftKeyDown() ? kRecordMovieFile : kRecordInMemory, rect.left, rect.top,
                           rect.right, rect.bottom, &n, recorder.get());
    if (started && n > 0) {
        TClipSaver clip;
        clip.SetClip({rect.left, rect.top, rect.right, rect.bottom});
        bool recorded = true;
        for (std::int16_t i = 1; i <= n && recorded; ++i) {
            MovieRecorderSetValue(i, recorder.get());
            if (analysis == analysis_kind::equilibrium && run.stageCount > 0) {
                WaterSurface().phaseOffset = double(i - 1) / double(run.stageCount);
            }
            if (hull) {
                DrawStageFrame(rect, kind, i);
            }
            recorded = MovieRecorderFrameOp(i, recorder.get());
        }
        if (busy) {
            EndBusy(); // the playback takes the mouse, which a busy period holds back
            busy = false;
        }
        if (recorded) {
            MovieRecorderTrack(analysis == analysis_kind::equilibrium ? kPlayLoop : kPlayUnderMouse,
                               recorder.get());
        }
        MovieRecorderClose(recorder.get());
        InvalidatePortRect(rect.left, rect.top, rect.right, rect.bottom, true);
    }
    if (busy) {
        EndBusy();
    }
}
