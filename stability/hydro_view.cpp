/*
 * Draws the hull views of the stability program on screen, as frames of a stage movie and into an
 * export. The screen, the movie and the export use the same kind of layer sequence: the design
 * first, then datum lines, edges, sections, tanks and marks over it. The movie moves the hull to a
 * stage before each frame, while the screen and export paths draw the stage already shown. Display
 * switches, the current view kind and the busy state are shared with the rest of the program, so
 * the export saves what it changes and puts it back, and each path renews the busy period that the
 * design drawing ends.
 */
#include "stability/hydro_view.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "design/design_state.h"
#include "design/view_mapping.h" // DrawViewControlStrip
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "exchange/design_export.h"
#include "exchange/export_writers.h"
#include "foundation/alerts.h" // ShiftKeyDown
#include "foundation/string_list.h"
#include "framework/busy_state.h"
#include "framework/view_services.h" // CurrentViewId
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/surface_list.h" // EnsureUniqueSurfaceIds
#include "render/datum_drawing.h"
#include "render/design_drawing.h"
#include "render/element_pens.h" // DrawingPort
#include "render/export_surfaces.h"
#include "render/view_point.h" // SetExportDrawingFlag
#include "sections/water_surface.h"
#include "stability/analysis_drivers.h" // ShowAnalysisStage
#include "stability/analysis_state.h"
#include "stability/hull_view_curves.h"
#include "stability/hull_view_layers.h"
#include "tanks/stability_tables.h" // StabilityDrawing
#include "views/frame_trackers.h"
#include "views/views_services.h"

namespace {

constexpr std::int32_t kRecordInMemory = 2;
constexpr std::int32_t kRecordMovieFile = 5;
constexpr std::int32_t kPlayLoop = 0;
constexpr std::int32_t kPlayUnderMouse = 2;

constexpr int kStabilityTexts = 5167;
constexpr int kExportToFileItem = 34;
constexpr std::int32_t kPolylines = 1;
constexpr std::int32_t kMeshes = 4;
constexpr std::int32_t kNurbsSurfaces = 5;

bool IsHullView(int kind) {
    return kind >= view_kind::perspective && kind <= view_kind::plan;
}

// The design drawing ends the caller's busy period: begun again, Escape still stops the layers
// after it, and an abort of the design stops them too.
void DrawDesignInBusyPeriod(const IntRect& rect, int kind) {
    // Taken before the design is drawn, since afterwards the state no longer tells whether the
    // caller had a busy period running or of which kind.
    const TBusyStateView busy = CurrentBusyState();
    const int drawn = DrawDesignView(rect, kind);
    if (busy.active && !CurrentBusyState().active) {
        BeginBusy(busy.kind);
        // A result of 0 from the design drawing counts as an abort and is carried into the new
        // period; any other result starts it with the abort flag cleared.
        SetProgressAborted(drawn == 0 ? 1 : 0);
    }
}

// One frame of the movie: the hull at stage i, the view erased and drawn with its layers.
void DrawStageFrame(const IntRect& rect, int kind, int i) {
    // The stage is set first because the layers below read the position of the shown stage.
    ShowAnalysisStage(i);
    TGraphicsPort& port = DrawingPort();
    // The background pen has to be set before the erase, and the pen is reset afterwards so that
    // the design does not start with it.
    SetElementPen(pen_mode::copy, element_kind::background, 0, 0);
    port.EraseRect({rect.left, rect.top, rect.right, rect.bottom});
    port.ResetPen();
    DrawDesignInBusyPeriod(rect, kind);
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

// The design views' switches of the geometry type, except that Polylines keep hidden-surface
// elimination and 3D Meshes show the design edges of the hull views instead of the surface
// edges. The kind to draw.
int SetHydroExportSwitches(std::int32_t geometry, int kind) {
    TDisplaySwitches& d = DisplaySwitches();
    // Read before the geometry switches are set, since that call may overwrite it and the polyline
    // case needs the old value.
    const std::int32_t hidden = d.HiddenSurfaceElimination;
    kind = SetExportGeometrySwitches(geometry, kind);
    if (geometry == kPolylines) {
        d.HiddenSurfaceElimination = hidden;
    } else if (geometry == kMeshes) {
        d.ShowEdges = 0;
        StabilityDrawing().designEdges = 1;
    }
    return kind;
}

// The design and the layers of the kind drawn into the export over the kind's picture, at zoom
// and aspect 1.0; with the switches of the file's choice when there is one.
void DrawIntoExport(int kind, double scale, const TExportFileChoice* file) {
    // Two values are kept apart from the saved display flags, the surface display and the design
    // edges, and both are put back by hand near the end. They must be read before the switches of
    // the file's choice are applied, which can change them.
    SaveDisplayFlags();
    const std::int32_t showSurfaces = DesignDrawingSettings().ShowSurfaces;
    EnsureUniqueSurfaceIds();
    const std::int32_t designEdges = StabilityDrawing().designEdges;
    if (file != nullptr) {
        kind = SetHydroExportSwitches(file->geometry, kind);
        WindowList().SetCurrent(kind);
    }
    // Made after the export switches, because these may replace the kind and the keeper must hold
    // the picture of the kind that is really drawn.
    const TExportViewKeeper keeper(kind);
    const IntRect viewRect = keeper.ViewRect();
    BeginBusy(0);
    // Read after the switches are applied: a geometry type that asks for exact contours needs the
    // surfaces computed again before anything is drawn.
    const bool exactContours = DisplaySwitches().ExactContourSwitch != 0;
    if (exactContours) {
        MarkSurfacesForRecomputation();
    }
    if (IsHullView(kind)) {
        DoubleRect extents;
        GetExportPictureExtents(kind, &extents);
        if (BeginExport(extents, ViewProjectionCode(kind))) {
            IntRect rect = viewRect;
            // Only the design uses the rendered rectangle, with hidden surfaces eliminated in
            // perspective; the other layers keep the view rectangle.
            if (kind == view_kind::perspective && DisplaySwitches().HiddenSurfaceElimination != 0) {
                rect = RenderedPerspectiveRect(extents, scale);
            }
            // In these two formats the surfaces are exported themselves, and the design drawing
            // and its edges are left out. Other combinations, including NURBS surfaces in another
            // format, are drawn as a view.
            if (file != nullptr && file->geometry == kNurbsSurfaces &&
                (file->format == TExportFormat::iges3D ||
                 file->format == TExportFormat::renderMan)) {
                ExportDesignSurfaces();
            } else {
                DrawDesignView(rect, kind);
                SetExportDrawingFlag(IsGeometryExportDrawing()); // the design drawing cleared it
                DrawHydroEdges(viewRect, kind);
            }
            // The layers get a busy period of their own, because the design drawing ends the one
            // begun above.
            BeginBusy(0);
            SetExportDrawingFlag(IsGeometryExportDrawing());
            DrawDatumLines(viewRect, kind);
            DrawHydroSections(viewRect, kind);
            DrawTanks(viewRect, kind);
            DrawDownFloodingPoints(viewRect, kind);
            DrawCentreMarks(viewRect, kind);
            DrawZeroPointMark(viewRect, kind);
            SetExportDrawingFlag(0);
            EndBusy();
        }
        // The switches return to their old values before the export is ended, so the drawing above
        // is the last step that sees the export's choice.
        RestoreDisplayFlags();
        EndExport();
    } else {
        RestoreDisplayFlags();
    }
    DesignDrawingSettings().ShowSurfaces = showSurfaces;
    StabilityDrawing().designEdges = designEdges;
    // The flag now has its restored value. If exact contours were already on before the export, it
    // is still nonzero and the surfaces are not computed a second time.
    if (exactContours && DisplaySwitches().ExactContourSwitch == 0) {
        MarkSurfacesForRecomputation(); // back to the polyline contours
    }
    EndBusy();
    DrawViewControlStrip(kind);
}

} // namespace

// Unlike a movie frame, this sets no stage and erases nothing itself, and it draws no grounding in
// the profile.
void DrawHydroLayers(const IntRect& rect, int kind) {
    DrawingPort().ResetPen();
    DrawDesignInBusyPeriod(rect, kind);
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
    const std::unique_ptr<TFrameRecorder> recorder = ViewsServices().printing->NewMovieRecorder();
    if (!recorder) {
        return;
    }
    const int kind = CurrentViewId();
    const bool hull = IsHullView(kind);
    // The window is looked up only for a hull view. For another kind the recording still runs, but
    // no drawing is done in its frames.
    TWindowRecord* window = hull ? GetViewWindow(static_cast<std::int16_t>(kind)) : nullptr;
    if (hull && window == nullptr) {
        return; // no window to draw the frames in
    }
    // Optional because only a hull view has a window to draw in. Once set, it lasts to the end of
    // the function, so playback and the final invalidation also happen inside its scope.
    std::optional<TPortGuard> guard;
    bool busy = false;
    if (hull) {
        guard.emplace(window->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        BeginBusy(0);
        busy = true;
    }
    // A kind outside the tables gives an empty rectangle instead of an index past their end.
    const IntRect rect = kind >= 0 && kind < kViewCount ? ViewTables().viewRect[kind] : IntRect{};
    const int analysis = AnalysisKind();
    const StageRunState& run = StageRunStateOf(analysis);
    const bool staged =
        analysis >= analysis_kind::uprightHydrostatics && analysis <= analysis_kind::equilibrium;
    // Only the low 16 bits of the reached stage are used, and other analyses give 0, which records
    // nothing. The count goes to the recorder by address, so the loop below runs to whatever value
    // the start call leaves in it.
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
                // Set before the frame is drawn, since the drawing has to show the new wave. With
                // 10 stages, frame 1 has phase 0, frame 6 has 0.5 and frame 10 has 0.9.
                WaterSurface().wavePhase = double(i - 1) / double(run.stageCount);
            }
            if (hull) {
                DrawStageFrame(rect, kind, i);
            }
            // A failed frame ends the loop and skips the playback, but the recorder is still
            // closed and the view invalidated.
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
        // The view area is marked for redrawing, since the recorded frames have replaced what was
        // shown there.
        InvalidatePortRect(rect.left, rect.top, rect.right, rect.bottom, true);
    }
    // Reached with the period still open when the recorder did not start or there was no stage to
    // record.
    if (busy) {
        EndBusy();
    }
}

void ExportHydroView(bool toScale) {
    const int kind = CurrentViewId();
    if (toScale) {
        // No file choice is passed, so the copy is drawn with the display switches as they stand.
        // The kind is captured by value and so is the one current when the command began.
        CopyAtChosenScale([kind](double ratio) {
            DrawIntoExport(kind, ratio, nullptr);
            return true;
        });
    } else {
        ExportToChosenFile(GetIndString(kStabilityTexts, kExportToFileItem),
                           [kind](double scale, const TExportFileChoice& file) {
                               DrawIntoExport(kind, scale, &file);
                               return true;
                           });
    }
    // The file export may have made another kind current for its geometry type, so the kind from
    // the start is selected again.
    WindowList().SetCurrent(kind);
}
