// The program's start-up: its services of each library and the modules' start-up calls.
#include "app/startup.h"

#include "document/choose_surfaces_window.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "designdialogs/calc_limits_dialog.h"
#include "designdialogs/design_dialog_modules.h"
#include "designdialogs/design_dialog_services.h"
#include "designdialogs/grid_space_dialog.h"
#include "designdialogs/selection_messages.h"
#include "stability/analysis_drivers.h"
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/criteria_texts.h"
#include "stability/display_dialogs.h"
#include "stability/gz_curve.h"
#include "stability/hull_view_curves.h"
#include "stability/longitudinal_strength.h"
#include "stability/result_columns.h"
#include "stability/stability_graph.h"
#include "stability/stability_modules.h"
#include "stability/stability_services.h"
#include "stability/strength_limits.h"
#include "stability/strength_results.h"
#include "document/engine_progress_hooks.h"
#include "document/ondrel_app.h"
#include "drawing/bit_icon.h"
#include "drawing/drawing_services.h"
#include "drawing/fill_patterns.h"
#include "drawing/graphics_port.h"
#include "drawing/palettes.h"
#include "drawing/text_style.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h"
#include "engine/engine_modules.h"
#include "engine/engine_services.h"
#include "exchange/design_export.h"
#include "exchange/exchange_modules.h"
#include "exchange/export_state.h"
#include "exchange/import_configurations.h"
#include "exchange/render_exchange.h"
#include "foundation/alerts.h"
#include "foundation/expression_evaluator.h"
#include "foundation/foundation_services.h"
#include "foundation/platform_file.h"
#include "foundation/settings_file.h"
#include "foundation/system_info.h"
#include "foundation/unit_sets.h"
#include "foundation/units_module.h"
#include "foundation/utilities.h"
#include "foundation/vectors.h"
#include "framework/busy_state.h"
#include "framework/colour_picker.h"
#include "framework/custom_controls.h"
#include "framework/debug_trace.h"
#include "framework/framework_app.h"
#include "framework/framework_services.h"
#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/runtime_class.h"
#include "framework/status_bar.h"
#include "framework/user_control.h"
#include "framework/utilities.h"
#include "framework/view_services.h"
#include "framework/window_hook.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/geometry_services.h"
#include "geometry/curve.h"
#include "geometry/spline_fit.h"
#include "geometry/surface_list.h"
#include "graphs/graph_document_services.h"
#include "graphs/ondrel_graph_view.h"
#include "graphs/results_graph.h"
#include "platform/application.h"
#include "platform/command_line.h"
#include "platform/cursor.h"
#include "platform/dc.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "printing/movie_recorder.h"
#include "printing/print_context.h"
#include "printing/print_job_scaled.h"
#include "printing/print_list_view.h"
#include "printing/print_preview_dialogs.h"
#include "printing/print_titles.h"
#include "printing/printer_settings.h"
#include "printing/printing_modules.h"
#include "printing/scale_list.h"
#include "printing/world_drawing.h"
#include "render/datum_drawing.h"
#include "render/label_layout.h"
#include "render/control_nets.h"
#include "render/design_drawing.h"
#include "render/display_rules.h"
#include "render/element_pens.h"
#include "render/point_drag.h"
#include "render/reference_marks.h"
#include "render/render_modules.h"
#include "render/render_services.h"
#include "render/renderer.h"
#include "render/view_point.h"
#include "render/view_frame.h"
#include "results/browser_functions.h"
#include "results/dialog_browser_wnd.h"
#include "results/document_results_reader.h"
#include "results/markers_sheet.h"
#include "results/results_document_services.h"
#include "results/results_services.h"
#include "results/results_tab_window.h"
#include "results/table_grids.h"
#include "sections/down_flooding.h" // kNoDownFloodingAngle
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/section_services.h"
#include "sections/stage_records.h"
#include "tanks/heel_stages.h"
#include "tanks/stability_routines.h"
#include "tanks/tank_model.h"
#include "tanks/tank_modules.h"
#include "tanks/tank_section_services.h"
#include "tanks/tank_services.h"
#include "trimming/surface_intersection.h"
#include "trimming/trim_block.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_visibility.h"
#include "trimming/trimming_services.h"
#include "views/control_point_info_dialog.h"
#include "views/design_view.h"
#include "views/hull_view.h"
#include "views/picked_points.h"
#include "views/row_count_dialog.h"
#include "views/sectional_area.h"
#include "views/selection_sets.h"
#include "views/view_tool_state.h"
#include "views/views_document_services.h"
#include "views/views_modules.h"
#include "views/views_services.h"

namespace {

// Each library: the program's services (operations not overridden keep their fallback and
// are listed in ServicesAtDefault), their install, the modules' start-up and shut-down.

// foundation ---------------------------------------------------------------------------------
class TProgramFoundationServices final : public TFoundationServices {
public:
    // The leading :: is needed here and in the other forwarders of the same name: unqualified, the
    // call would find the member itself and recurse without end, or fail to compile where the
    // parameters differ.
    void InitPatterns() override { ::InitPatterns(); }
    void SetPortCursor(PortCursor cursor, bool forced) override { ::SetPortCursor(cursor, forced); }
    // A file opened while no application object exists is dropped without an error, so start-up
    // and shut-down code may call this at any moment.
    void OfferRecentFile(const TFile& file) override {
        if (TFrameworkApp* app = TheFrameworkApp()) {
            app->NoteOpenedFile(file);
        }
    }
    void ProgressTick() override { ::ProgressTick(); }
    void AdvanceStatusProgress(std::int64_t bytes) override { ::AdvanceStatusProgress(bytes); }
    void ResetBusyState() override { ::ResetBusyState(); }
    void ResetExportState() override { ::ResetExportState(); }
};

// The services object is a function static because only its address is handed over: it must
// outlive this call and stay valid until the pointer is replaced at shut-down. A non-null entry in
// the options takes the place of the program's own object for the whole library.
void InstallFoundation(const TStartOptions& options) {
    static TProgramFoundationServices own;
    SetFoundationServices(options.foundation != nullptr ? options.foundation : &own);
}

// The order matters at the top: the platform application must exist before the system details are
// created. The remaining calls build the tables and modules that the later libraries start on,
// which is why this library has the first row of the table.
void StartFoundation() {
    platform::EnsureApplication(); // the system details read the screen and its colours
    CreateSystemInfo();
    BuildUnitTables(); // the first set of the user's measurement system current
    InitUtilities();
    InitEvaluator();
    InitVectors();
    StartUnitsModule();
}

// The system details go first, while the program's services are still installed; a null pointer
// then puts the default services back.
void ShutDownFoundation() {
    DestroySystemInfo();
    SetFoundationServices(nullptr);
}

// engine -------------------------------------------------------------------------------------
class TProgramEngineServices final : public TEngineServices {
public:
    // Hands out a reference to the one shared progress object, so the engine and the code that
    // hooks into its progress work on the same state.
    TEngineProgress& EngineProgress() override { return ::EngineProgress(); }
};

void InstallEngine(const TStartOptions& options) {
    static TProgramEngineServices own;
    SetEngineServices(options.engine != nullptr ? options.engine : &own);
}

// The wave trace follows the debug switch, which is off.
void StartEngine() {
    // The modules are reset before the trace switch is set, so that the reset cannot undo the
    // switch. A change of the debug switch after this point does not reach the engine, since the
    // value is read once here.
    ResetEngineModules();
    SetEngineWaveTrace(DebugModeOn());
}

void ShutDownEngine() {
    // The same reset serves start and end: here it leaves the engine modules in their initial
    // state before their services are taken away.
    ResetEngineModules();
    SetEngineServices(nullptr);
}

// geometry -----------------------------------------------------------------------------------
class TProgramGeometryServices final : public TGeometryServices {
public:
    // These queries let the geometry code read design, export and marker state that lives in
    // higher libraries without including their headers. Each call asks for the current value, so
    // nothing here needs refreshing when that state changes.
    double DesignSize() override { return ::DesignSize(); }
    int DesignExactContourSwitch() override { return ::DesignExactContourSwitch(); }
    int ExportActive() override { return ::ExportActive(); }
    int MarkerCount() override { return ::MarkerCount(); }
    int SurfaceTrimmingMode() override { return ::SurfaceTrimmingMode(); }
    void TrimContourCurve(TSurfaceTrim& trim, TCurve& curve) override {
        ::TrimContourCurve(trim, curve);
    }
    void DesignMarkerForKernel(int index, Point3D* position, std::int32_t* lastWord) override {
        ::DesignMarkerForKernel(index, position, lastWord);
    }
    void AdvanceProgress(int steps) override { ::AdvanceProgress(steps); }
    // Busy calls come in pairs: code that passes through BeginBusy has to reach EndBusy on its
    // early exits as well.
    void BeginBusy(int kind) override { ::BeginBusy(kind); }
    void EndBusy() override { ::EndBusy(); }
    Point3D TransformPoint3D(double x, double y, double z) override {
        return ::TransformPoint3D(x, y, z);
    }
    int DesignViewPrinting() override { return ::DesignViewPrinting(); }
    void SetContoursChangedFlag() override { ::SetContoursChangedFlag(); }
};

void InstallGeometry(const TStartOptions& options) {
    static TProgramGeometryServices own;
    SetGeometryServices(options.geometry != nullptr ? options.geometry : &own);
}

// The spline fit is made ready before the surfaces. Both calls run again on a restart, since
// StartProgram shuts a running program down and starts the libraries anew.
void StartGeometry() {
    InitSplineFitModule();
    InitSurfaceModule();
}

void ShutDownGeometry() {
    // The surfaces have to go while the geometry services are still installed, so this call stays
    // ahead of the one that restores the defaults.
    InitSurfaceModule(); // the surfaces destroyed
    SetGeometryServices(nullptr);
}

// design -------------------------------------------------------------------------------------
class TProgramDesignFramework final : public TDesignFrameworkServices {
public:
    // View numbers are plain ints on the design side and 16-bit in the framework, so the casts
    // here narrow the value: a number above 32767 would not arrive as itself.
    void InvalidateView(int view) override { ::InvalidateView(static_cast<std::int16_t>(view)); }
    void SetViewTitle(int view, const std::string& title) override {
        ::SetViewTitle(static_cast<std::int16_t>(view), title);
    }
    int CurrentViewNumber() override { return ::CurrentViewNumber(); }
    int CurrentViewId() override { return ::CurrentViewId(); }
    // Copies the port rectangle of a view's window into the design library's own rectangle type.
    // With no window for that view it returns false and leaves the caller's rectangle as it was,
    // so the result must be checked before the rectangle is used.
    bool ViewPortRect(int view, IntRect* rect) override {
        const TWindowRecord* record = GetViewWindow(static_cast<std::int16_t>(view));
        if (record == nullptr) {
            return false;
        }
        platform::Rect port;
        record->GetPortRect(&port);
        *rect = IntRect{port.left, port.top, port.right, port.bottom};
        return true;
    }
    // With no current view window there is nothing to redraw and the call does nothing.
    void InvalidateFrontWindow() override {
        if (TWindowRecord* record = CurrentViewWindow()) {
            InvalidatePortWindow(record->GetPort());
        }
    }
    void InvalidateAllWindows() override { ::InvalidateAllWindows(); }
    // This and the next two methods work on pane 1 of the main status bar. Each looks the bar up
    // again on every call, because the bar may not exist yet or may be gone; the request is then
    // dropped and not kept for later.
    void SetStatusFieldMarker(bool on) override {
        if (TStatusBar* bar = MainStatusBar()) {
            bar->SetPaneMark(1, on);
        }
    }
    void SetStatusFieldText(const std::string& text) override {
        if (TStatusBar* bar = MainStatusBar()) {
            // The variant that keeps the mark is used so that changing the text does not undo an
            // earlier SetStatusFieldMarker; text and mark are set independently.
            bar->SetPaneTextKeepMark(1, text, 0);
        }
    }
    void ClearStatusField() override {
        if (TStatusBar* bar = MainStatusBar()) {
            bar->ClearPane(1);
        }
    }
    void BeginBusy(int kind) override { ::BeginBusy(kind); }
    void EndBusy() override { ::EndBusy(); }
    void OpenProgress(const std::string& title, const std::string& message, int steps) override {
        ::OpenProgress(title, message, steps);
    }
    void AdvanceProgress(int steps) override { ::AdvanceProgress(steps); }
    void SetProgressMessage(const std::string& message) override { ::SetProgressMessage(message); }
    void CloseProgress() override { ::CloseProgress(); }
    void SetProgressPosition(int position) override { ::SetProgressPosition(position); }
    bool ProgressAborted() override { return ::ProgressAborted(); }
    // The picker edits a named-colour list of at most 100 entries.
    bool RunColourPicker(std::vector<TColourItem>* items) override {
        // The dialog works on a copy, so the caller's items change only after it has been
        // accepted. A list that is too long is refused by SetCount before anything is shown, and
        // the caller gets the same false as for a cancelled dialog.
        TNamedColourList list;
        if (!list.SetCount(static_cast<int>(items->size()))) {
            return false;
        }
        for (std::size_t k = 0; k < items->size(); ++k) {
            // Entries of the named list count from 1 and the vector from 0: item 0 goes into entry
            // 1, and item 99 into entry 100, the last one possible.
            TNamedColour* entry = list.Entry(static_cast<int>(k) + 1);
            entry->name = (*items)[k].name;
            entry->colour = (*items)[k].colour;
        }
        // A false return means the dialog was not accepted; the copy is discarded and the items
        // keep their colours.
        if (!::RunColourPicker(&list)) {
            return false;
        }
        // Only the colours travel back. A name changed inside the list does not reach the caller,
        // and the order and number of items stay as they were passed in.
        for (std::size_t k = 0; k < items->size(); ++k) {
            (*items)[k].colour = list.Entry(static_cast<int>(k) + 1)->colour;
        }
        return true;
    }
    void SavePalette() override { ::SavePalette(); }
};

class TProgramDesignDrawing final : public TDesignDrawingServices {
public:
    // The current port is looked up at the moment of the call, so the answer follows whichever
    // port is being drawn to.
    bool PortPrinting() override { return IsPortPrinting(CurrentPort()); }
    void SavePortState() override {
        // The entry stays empty when there is no current port. It is pushed all the same, so that
        // the matching RestorePortState removes its own entry and not the one of an enclosing
        // scope.
        std::optional<TSavedPortState> state;
        if (const TGraphicsPort* port = CurrentPort()) {
            state.emplace();
            port->GetPenState(&state->pen);
            // The colours are read through a call without a port argument, unlike the pen, clip
            // and font, which are taken from the port itself.
            GetPortColours(&state->fore, &state->back);
            state->clip = port->ClipRect();
            GetPortFontRecord(*port, &state->font);
        }
        savedPorts.push_back(state);
    }
    // Takes back the most recent save. Saves and restores nest: after save A and save B the first
    // restore gives B and the second gives A. A restore with nothing saved is ignored.
    void RestorePortState() override {
        if (savedPorts.empty()) {
            return;
        }
        // The entry is copied before pop_back, which destroys the element; a reference into the
        // vector would dangle in the lines below.
        const std::optional<TSavedPortState> state = savedPorts.back();
        savedPorts.pop_back();
        TGraphicsPort* port = CurrentPort();
        // Both conditions are needed: the save may have been made without a port, or the port may
        // have gone since. In either case the entry has already been popped, so the nesting stays
        // right. The state goes to the port current now, which need not be the one it was read
        // from.
        if (state && port != nullptr) {
            port->SetPenState(state->pen);
            SetPortColours(state->fore, state->back);
            port->SetClipRect(state->clip);
            port->Font().SetTextStyle(state->font);
        }
    }
    void SetPortTextFont(int face, int fontIndex, double points) override {
        if (TGraphicsPort* port = CurrentPort()) {
            port->Font().SetStyleBits(face);
            port->Font().SetFontIndex(fontIndex);
            // The port's font takes whole points, so fractions are rounded to the nearest and
            // halves away from zero: 9.4 becomes 9 and 9.5 becomes 10.
            port->Font().SetPointSize(static_cast<std::int32_t>(std::lround(points)));
        }
    }
    // The two colours are set before the erase, which depends on them, and are not put back here.
    // A caller that needs the former colours brackets the call with SavePortState and
    // RestorePortState.
    void EraseRectInColours(const IntRect& rect, const RGBColour16& fore,
                            const RGBColour16& back) override {
        if (TGraphicsPort* port = CurrentPort()) {
            SetPortColours(fore, back);
            port->EraseRect(platform::Rect{rect.left, rect.top, rect.right, rect.bottom});
        }
    }
    void DrawTextClipped(const std::string& text, int x, int y, const IntRect& clip) override {
        if (TGraphicsPort* port = CurrentPort()) {
            // The saver is a local of this block, so its lifetime covers the move and the drawing
            // of the text and ends with them. It must be created before ClipTo narrows the clip,
            // and the text must be drawn while it is alive.
            TClipSaver saver;
            saver.ClipTo(platform::Rect{clip.left, clip.top, clip.right, clip.bottom});
            port->MoveTo(x, y);
            port->DrawString(text);
        }
    }
    void DrawIcon(int icon, int x, int y) override { ::DrawIcon(icon, x, y); }
    // Without a current port a null context is passed on, and the conversion is still made. The
    // pixel count is rounded to a whole number first, so 2.6 pixels are converted as 3; the
    // fraction is lost before the conversion and not after it.
    double PixelsToPointsY(double pixels) override {
        const TGraphicsPort* port = CurrentPort();
        return ::PixelsToPointsY(port != nullptr ? port->Context() : nullptr,
                                 static_cast<std::int32_t>(std::lround(pixels)), false);
    }
    // Element n of the colour dialog is kind n + 1 of the design drawing's table.
    RGBColour16 ElementColour(int element) override { return ElementTableColour(element + 1); }
    // The shift must match the one in ElementColour: element 0 is written to kind 1 and read from
    // kind 1. Changing one side alone would show each colour at its neighbour.
    void SetElementColour(int element, const RGBColour16& colour) override {
        SetElementTableColour(element + 1, colour);
    }
    void InitDesignDrawing() override { ::InitDesignDrawing(); }
    // The transform module is initialised first and the design view's transform after it, because
    // the second call fills in a transform that belongs to the module's state.
    void InitViewTransform() override {
        InitTransformModule();
        ::InitViewTransform(0, &DesignViewTransform());
    }

private:
    // The pen, colours, clip and font of the current port, saved for a drawing scope.
    struct TSavedPortState {
        PenState pen;
        RGBColour16 fore;
        RGBColour16 back;
        platform::Rect clip;
        TTextStyle font;
    };
    // Used as a stack, the innermost scope at the back. It belongs to this object, which is a
    // static, so unbalanced saves would stay in it across a restart of the program.
    std::vector<std::optional<TSavedPortState>> savedPorts;
};

class TProgramDesignResults final : public TDesignResultServices {
public:
    // A table counts as open when its grid exists. The other methods look the grid up in the same
    // way on each call and keep no pointer, so closing a table leaves nothing stale here.
    bool TableWindowOpen(TableWindow window) override { return TableGrid(window) != nullptr; }
    void BrowserInvalidate(TableWindow window) override { ::BrowserInvalidate(TableGrid(window)); }
    void BrowserUpdateRows(TableWindow window) override {
        ::BrowserUpdateRows(0, TableGrid(window));
    }
    void BrowserSetColumnTitles(TableWindow window, const std::string& title,
                                const std::string& units, int column) override {
        ::BrowserSetColumnTitles(title, units, column, TableGrid(window));
    }
    // Returns false with the four results untouched when the table is not open, so callers must
    // test the return value before reading them.
    bool BrowserGetSelection(TableWindow window, int* firstColumn, int* lastColumn, int* firstRow,
                             int* lastRow) override {
        TBrowserWnd* grid = TableGrid(window);
        if (grid == nullptr) {
            return false;
        }
        // The browser function writes through 32-bit pointers while the interface uses int, hence
        // the locals and the copies after the call. The order is columns first, then rows, the
        // same as in BrowserSelectCells.
        std::int32_t c1 = 0, c2 = 0, r1 = 0, r2 = 0;
        ::BrowserGetSelection(&c1, &c2, &r1, &r2, grid);
        *firstColumn = c1;
        *lastColumn = c2;
        *firstRow = r1;
        *lastRow = r2;
        return true;
    }
    void BrowserSelectCells(TableWindow window, int firstColumn, int lastColumn, int firstRow,
                            int lastRow) override {
        ::BrowserSelectCells(firstColumn, lastColumn, firstRow, lastRow, TableGrid(window));
    }
};

class TProgramDesignDocument final : public TDesignDocumentServices {
public:
    int RunChooseSurfacesWindow(ChooseSurfacesDialog& dialog) override {
        return ::RunChooseSurfacesWindow(dialog);
    }
};

class TProgramDesignTrimming final : public TTrimBlockDesignServices {
public:
    int SurfaceTrimmingMode() override { return ::SurfaceTrimmingMode(); }
    void SetSurfaceTrimmingMode(int mode) override { ::SetSurfaceTrimmingMode(mode); }
    // A point is hidden only by a trim that says so: a surface that does not exist, or one without
    // a trim, gives true. The tests run from left to right, and the first two protect the
    // dereference of the trim in the third.
    bool IsTrimParamVisible(int surface, double u, double v) override {
        TSurface* s = GetSurface(surface);
        return s == nullptr || s->trim == nullptr || ::IsTrimParamVisible(*s->trim, u, v) != 0;
    }
    void ClearIntersectionBuffers() override { ::ClearIntersectionBuffers(); }
};

class TProgramDesignSections final : public TDesignSectionServices {
public:
    // The three set-ups are separate calls so that the design modules' start-up can choose their
    // order; none of them calls another here.
    void InitSectionEngine() override { ::InitSectionEngine(); }
    void SetUpHullSectionSet() override { ::SetUpHullSectionSet(); }
    void SetUpStageHydrostatics() override { ::SetUpStageHydrostatics(); }
};

// The design views' tools.
class TProgramDesignViews final : public TDesignViewServices {
public:
    void SetDefaultTool(TViewTool tool) override { ::SetDefaultTool(tool); }
    void ResetViewTool() override { ::ResetViewTool(); }
    void ShowCursorKind(int kind) override { ::ShowCursorKind(kind); }
    void ClearPickedPoints() override { ::ClearPickedPoints(); }
    void ResetPickState() override { ::ResetPickState(); }
    void SetViewTool(TViewTool tool) override { ::SetViewTool(tool); }
    // The same number is given for both value arguments of the control point function. Its yes or
    // no is turned into the 1 or 0 the interface expects.
    int EditControlPointValue(int surface, int i, int j, int column, double value) override {
        return SetControlPointValue(surface, i, j, column, value, value) ? 1 : 0;
    }
    // Deliberately empty in the program: the call is accepted and changes nothing, while the mouse
    // tools have their own initialisation in the next method.
    void InitViewTools() override {}
    void InitMouseTools() override { ::InitMouseTools(); }
    void ResizeSelectionSets() override { ::ResizeSelectionSets(); }
};

class TProgramDesignTanks final : public TDesignTankServices {
public:
    void ResetTankModel() override { ::ResetTankModel(); }
};

// The design services are split into groups, each with its own static object, and the start
// options have no say in them. The objects are statics because the groups keep being used through
// these addresses long after the function has returned.
void InstallDesign(const TStartOptions& /*options*/) {
    static TProgramDesignFramework framework;
    static TProgramDesignDrawing drawing;
    static TProgramDesignResults results;
    static TProgramDesignDocument document;
    static TProgramDesignTrimming trimming;
    static TProgramDesignSections sections;
    static TProgramDesignViews views;
    static TProgramDesignTanks tanks;
    // This must be a reference: the groups are installed into the library's own set, and a copy
    // would leave that set on its defaults.
    TDesignSeams& seams = DesignServices();
    seams.framework.Install(&framework);
    seams.drawing.Install(&drawing);
    seams.results.Install(&results);
    seams.document.Install(&document);
    seams.trimming.Install(&trimming);
    seams.sections.Install(&sections);
    seams.views.Install(&views);
    seams.tanks.Install(&tanks);
}

void StartDesign() {
    // Only these two modules are started here. The rest of the design start-up belongs to the
    // design modules, which the application's start-up windows start later, when all libraries are
    // running.
    InitZeroPointModule();
    InitDesignGrid();
}

void ShutDownDesign() {
    // One call with null covers all the groups that InstallDesign filled one by one.
    SetDesignServices(nullptr);
}

// trimming -----------------------------------------------------------------------------------
class TProgramTrimmingServices final : public TTrimmingServices {
public:
    // The trimming library reaches the debug trace through this one operation, which keeps it free
    // of the framework's headers.
    void DebugTraceLine(const std::string& line) override { ::DebugTraceLine(line); }
};

void InstallTrimming(const TStartOptions& options) {
    static TProgramTrimmingServices own;
    SetTrimmingServices(options.trimming != nullptr ? options.trimming : &own);
}

// Begins with empty intersection buffers and trimming switched off, so that results of an earlier
// run in the same process cannot be taken for current ones.
void StartTrimming() {
    ClearIntersectionBuffers();
    SetSurfaceTrimmingMode(kTrimmingOff);
}

void ShutDownTrimming() {
    SetTrimmingServices(nullptr);
}

// sections -----------------------------------------------------------------------------------
class TProgramSectionFramework final : public TSectionFrameworkServices {
public:
    void OpenProgress(const std::string& title, const std::string& message, int steps) override {
        ::OpenProgress(title, message, steps);
    }
    // The section interface has no step count, so a call here is one step. The total given to
    // OpenProgress therefore has to be the number of calls that will follow.
    void AdvanceProgress() override { ::AdvanceProgress(1); }
    void CloseProgress() override { ::CloseProgress(); }
    bool ProgressAborted() override { return ::ProgressAborted(); }
};

// The heel side is the heel stages' switch.
class TProgramSectionStability final : public TSectionStabilityServices {
public:
    // The switch is a number and the interface a bool; any value other than zero means heel to
    // port.
    bool HeelToPort() override { return ::HeelToPort() != 0; }
    void MarkCriteriaDirty() override { ::MarkCriteriaDirty(); }
};

// The four groups come from different owners: framework and stability are adapters defined above,
// the sectional area object is a static of this function, and the tank group is an object the tank
// library keeps itself. That last one is only referred to here, so it may be installed before the
// tank library has started.
void InstallSections(const TStartOptions& /*options*/) {
    static TProgramSectionFramework framework;
    static TProgramSectionStability stability;
    static TSACSectionServices sectionalArea;
    SectionServices().framework.Install(&framework);
    SectionServices().views.Install(&sectionalArea);
    SectionServices().tanks.Install(&TankModelSectionServices());
    SectionServices().stability.Install(&stability);
}

// The design modules' start-up runs the engine, set and stage start-ups again in its order;
// here the whole library's reset gives the programs and tests that start without it a usable
// section engine.
void StartSections() {
    ResetSectionModules();
}

void ShutDownSections() {
    SetSectionServices(nullptr);
}

// drawing ------------------------------------------------------------------------------------
// A palette handler's place in its window's hook chain.
class TPaletteHook final : public TWindowHook {
public:
    // The handler pointer is borrowed. The hook is made and destroyed by HookPaletteHandler, and
    // the handler has to unhook itself, with a null window, before it is destroyed.
    explicit TPaletteHook(TPalMsgHandler* owner) : handler(owner) {}
    // Unhooks from the window before the object goes, so the window's chain does not keep a
    // pointer to a destroyed hook. This is what makes erasing the map entry enough to undo a hook.
    ~TPaletteHook() override { HookWindow(nullptr); }
    // A message for the window arrives here and goes to the handler first. When the handler does
    // not want it, or wants the usual treatment as well, it calls PassPaletteMessageOn, which
    // finds this hook again and continues down the chain through PassOn.
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override {
        return handler->WindowProc(code, wParam, lParam);
    }
    std::intptr_t PassOn(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
        // The base class must be named. An unqualified call would be virtual, arrive at the
        // override above and hand the message back to the handler, which would pass it on again
        // without end.
        return TWindowHook::WindowProc(code, wParam, lParam);
    }

private:
    TPalMsgHandler* handler;
};

class TProgramDrawingServices final : public TDrawingServices {
public:
    // The application's own list, while the application exists.
    TIconList* IconList() override {
        // The application object exists only inside the inner block of RunProgram, so before and
        // after it the drawing code gets a null list and has to cope with that.
        TOndrelApp* app = TheOndrelApp();
        return app != nullptr ? app->GetIconList() : nullptr;
    }
    bool IsFocusedUserControlWindow(const platform::WindowSurface* window) override {
        return ::IsFocusedUserControlWindow(window);
    }
    // The application's window list, walked for the drawing utilities.
    int WindowCount() override { return WindowList().Count(); }
    // The record is handed out as an opaque pointer. The drawing library does not look inside it;
    // it only gives it back to the methods below, which turn it into a window record again.
    WindowRecord WindowRecordAt(int position) override { return WindowList().At(position); }
    // Null in gives null out, so the result of a lookup that found no window can be passed
    // straight in.
    TGraphicsPort* WindowPort(WindowRecord record) override {
        return record != nullptr ? ListedRecord(record)->GetPort() : nullptr;
    }
    void InvalidateWindow(WindowRecord record) override {
        if (record != nullptr) {
            ListedRecord(record)->Invalidate();
        }
    }

    // One handler has at most one hook. Calling this again moves the handler to the new window,
    // and a null window only removes it.
    void HookPaletteHandler(TPalMsgHandler* handler, platform::Window* window) override {
        // Erasing comes first for two reasons: it destroys the old hook and so detaches it from
        // its window, and emplace below would leave an existing entry in place and drop the new
        // hook.
        paletteHooks.erase(handler);
        if (window != nullptr) {
            // The hook lives on the heap because the window's chain keeps its address. Moving the
            // pointer into the map leaves the object where it is, so hooking it before the move is
            // in order.
            auto hook = std::make_unique<TPaletteHook>(handler);
            hook->HookWindow(window);
            paletteHooks.emplace(handler, std::move(hook));
        }
    }
    std::intptr_t PassPaletteMessageOn(TPalMsgHandler* handler, unsigned code,
                                       std::uintptr_t wParam, std::intptr_t lParam) override {
        const auto found = paletteHooks.find(handler);
        // A handler with no entry gets 0 as the message's result. This can happen when a message
        // is passed on after the handler has been unhooked.
        return found != paletteHooks.end() ? found->second->PassOn(code, wParam, lParam) : 0;
    }

private:
    // The records handed out above are the window list's own.
    static TWindowRecord* ListedRecord(WindowRecord record) {
        // The cast restores the type that WindowRecordAt gave away and drops the const that the
        // opaque type added. It is valid only for pointers that came from the window list; any
        // other pointer would be read as a record that it is not.
        return const_cast<TWindowRecord*>(static_cast<const TWindowRecord*>(record));
    }
    // The map owns the hooks, keyed by the handler's address. The handlers themselves are not
    // owned.
    std::map<TPalMsgHandler*, std::unique_ptr<TPaletteHook>> paletteHooks;
};

void InstallDrawing(const TStartOptions& options) {
    static TProgramDrawingServices own;
    SetDrawingServices(options.drawing != nullptr ? options.drawing : &own);
}

void StartDrawing() {
    // The text styles are built after the foundation and before the framework starts, so windows
    // made later find them present. ShutDownDrawing frees them again, which lets a restart build
    // them anew.
    BuildStandardTextStyles();
}

void ShutDownDrawing() {
    // Styles and patterns are released while the drawing services are still installed, in case
    // releasing them draws on those services.
    FreeStandardTextStyles();
    FreePatterns();
    SetDrawingServices(nullptr);
}

// framework ----------------------------------------------------------------------------------
// Its busy state, progress and status-pane mark stand behind the lower libraries' services.
class TProgramFrameworkServices final : public TFrameworkServices {
public:
    // Loading and saving go to the one shared scale list, so what is saved is what the print
    // dialogs have left in it.
    void LoadDrawingScales() override { GetScaleList().Load(); }
    void SaveDrawingScales() override { GetScaleList().Save(); }
    void ResetExportState() override { ::ResetExportState(); }
    void ResetShadedRendering() override { ::ResetShadedRendering(); }
    void InitImport() override { ::InitImport(); }
    void ExitImport() override { ::ExitImport(); }
    // Element n of the saved palette is kind n + 1 of the design drawing's table.
    bool GetElementColour(int element, RGBColour16* colour) override {
        *colour = ElementTableColour(element + 1);
        // The table lookup reports no failure, so the answer is true for whatever element is
        // asked; the caller has to keep the number within the palette.
        return true;
    }
    void SetElementColour(int element, const RGBColour16& colour) override {
        SetElementTableColour(element + 1, colour);
    }
    // Printing: the page range, the margins of the printer settings, the mapping and the
    // preview frame of the print context; Page Setup and the settings' registry section.
    void SetPrintPageRange(TPrintContext* context, TPrintLayout* layout) override {
        ::SetPrintPageRange(context, layout);
    }
    void ApplyPageMargins(TPrintContext* context) override { ::ApplyPageMargins(context); }
    void DrawPreviewFrame(TPrintContext* context) override { ::DrawPreviewFrame(context); }
    void SetPrintMapping(TPrintContext* context) override { ::SetPrintMapping(context); }
    void SetPrintPageCount(TPrintLayout* layout, int count) override {
        ::SetPrintPageCount(layout, count);
    }
    // The page titles: laid out and drawn round the drawing rectangle of each page, in the
    // grid's font for the sheets; a grid's print area is its page rectangle less the titles.
    void LayoutPrintTitles(TPrintLayout* layout, TPrintContext* context) override {
        ::LayoutPrintTitles(layout, context);
    }
    void LayoutGridPrintTitles(TPrintLayout* layout, platform::GridWindow* grid,
                               TPrintContext* context) override {
        ::LayoutGridPrintTitles(layout, grid, context);
    }
    // The rectangle is found in three steps that depend on each other: the full page becomes the
    // drawing rectangle, the titles take their space from it, and what is left is returned. The
    // result is also stored in the context, so the call changes the context and is not a mere
    // query.
    platform::Rect LayoutGridPrintArea(TPrintLayout* layout, platform::GridWindow* grid,
                                       TPrintContext* context) override {
        // Outside a print run there is no page to measure; an empty rectangle is returned and the
        // layout stays untouched.
        if (context == nullptr || context->info == nullptr) {
            return platform::Rect{};
        }
        // The reset to the full page is what makes repeated calls give the same area. Without it
        // the titles would be taken off the remainder of the previous call, and the area would
        // shrink page by page.
        SetPrintDrawRect(context, GetPrintPageRect(*context));
        ReserveGridPrintTitles(layout, grid, context);
        return GetPrintDrawRect(*context);
    }
    bool RunPageTitlesDialog(TPreviewSource* source) override {
        return ::RunPageTitlesDialog(source);
    }
    bool RunPrintColoursDialog(TPreviewSource* source) override {
        return ::RunPrintColoursDialog(source);
    }
    void LoadPrintTitleSettings(const std::string& section) override {
        ::LoadPrintTitleSettings(section);
    }
    void SavePrintTitleSettings(const std::string& section) override {
        ::SavePrintTitleSettings(section);
    }
    // Page setup, loading and saving share the settings object made in StartFramework, so they
    // belong to the time between that call and ShutDownFramework.
    void RunPageSetup() override { PrinterSettings().RunPageSetup(); }
    void LoadPrinterSettings(const std::string& section) override {
        PrinterSettings().Load(section);
    }
    void SavePrinterSettings(const std::string& section) override {
        PrinterSettings().Save(section);
    }
};

void InstallFramework(const TStartOptions& options) {
    static TProgramFrameworkServices own;
    SetFrameworkServices(options.framework != nullptr ? options.framework : &own);
}

// Busy state is cleared first so that a count left by an earlier run does not show. The printer
// settings come last and must exist before the printing and view libraries use them.
void StartFramework() {
    ::ResetBusyState();
    RegisterPictureButtonClass();
    CreatePrinterSettings();
}

// Undoes StartFramework in reverse. From here on PrinterSettingsExist is what callers must ask,
// because the settings object is gone while some drawing code may still put questions.
void ShutDownFramework() {
    DestroyPrinterSettings();
    ::ResetBusyState();
    SetFrameworkServices(nullptr);
}

// document -----------------------------------------------------------------------------------

// The results and graphs groups are their libraries' own.
void InstallDocument(const TStartOptions& /*options*/) {
    // Only part of the document library's groups is filled here: views and design dialogs add
    // theirs in their own install functions. Since these run in table order after this one,
    // nothing here may reset the whole set.
    static TResultsDocumentServices results;
    static TGraphDocumentServices graphs;
    DocumentServices().results.Install(&results);
    DocumentServices().graphs.Install(&graphs);
    DocumentServices().tanks.Install(&LoadingDocumentServices());
}

// The function has no work, but its place in the table must hold a real function, since
// StartProgram calls each entry without testing for null.
void StartDocument() {}

void ShutDownDocument() {
    // Rows are shut down from last to first, so the libraries that added groups to the document
    // services have already been shut down when this resets the set.
    SetDocumentServices(nullptr);
}

// results ------------------------------------------------------------------------------------
class TProgramResultsServices final : public TResultsServices {
public:
    int RunRowCountDialog(int mode, int noun, int current, int maximum, int* count) override {
        // The program's dialog is shown by the views library; the result code and the count go
        // back to the caller unchanged.
        return ::RunRowCountDialog(mode, noun, current, maximum, count);
    }
    TViewTool GetViewTool() override { return ::GetViewTool(); }
};

// Registers two view classes during the install pass, not the start pass, so they are known before
// the first start function runs. The options are not consulted.
void InstallResults(const TStartOptions& /*options*/) {
    static TProgramResultsServices own;
    SetResultsServices(&own);
    RegisterResultsViewClass();
    RegisterMarkersViewClass();
}

void StartResults() {
    RegisterGridWindowClasses();
}

void ShutDownResults() {
    // Each class registered during install is taken out again, so that a restart in the same
    // process does not register it twice.
    UnregisterRuntimeClass(kResultsViewClass);
    UnregisterRuntimeClass(kMarkersViewClass);
    SetResultsServices(nullptr);
}

// graphs -------------------------------------------------------------------------------------
void InstallGraphs(const TStartOptions& /*options*/) {}

void StartGraphs() {
    // Paired with the removal in ShutDownGraphs; the two must name the same class.
    RegisterGraphViewClass();
}

void ShutDownGraphs() {
    UnregisterRuntimeClass(kGraphViewClass);
}

// views --------------------------------------------------------------------------------------
class TProgramViewsRender final : public TViewsRenderServices {
public:
    // The view classes ask for drawing through this group, and it forwards to the render library.
    // The views thus need no render headers, and the options can put a substitute in its place.
    int DrawDesignView(const IntRect& rect, int kind) override {
        return ::DrawDesignView(rect, kind);
    }
    void ToggleTrimRegionAtPoint(int x, int y) override { ::ToggleTrimRegionAtPoint(x, y); }
    // The bool of the interface becomes the 1 or 0 of the pen function.
    void SetElementPen(int mode, int element, bool foreground, int surface) override {
        ::SetElementPen(mode, element, foreground ? 1 : 0, surface);
    }
    void DrawViewFrameOverlay(int kind) override { ::DrawViewFrameOverlay(kind); }
    void DrawSurfaceColumnPanel(const IntRect& rect) override { ::DrawSurfaceColumnPanel(rect); }
    void DrawStationPanel(const IntRect& rect) override { ::DrawStationPanel(rect); }
    int ColumnMarkerX(const IntRect& rect, int i) override { return ::ColumnMarkerX(rect, i); }
    void DrawDatumLines(const IntRect& rect, int kind) override { ::DrawDatumLines(rect, kind); }
    void DrawZeroPointMark(const IntRect& rect, int kind) override {
        ::DrawZeroPointMark(rect, kind);
    }
    void DrawDownFloodingPoints(const IntRect& rect, int kind) override {
        ::DrawDownFloodingPoints(rect, kind);
    }
    void DrawHullViewLabel(const Point3D& point, const TViewScale& scale, int kind,
                           int placement, const std::string& text, int shape, int markKind,
                           int textKind) override {
        ::DrawHullViewLabel(point, scale, kind, placement, text, shape, markKind, textKind);
    }
    void BeginLabelBatch() override { ::BeginLabelBatch(); }
    void EndLabelBatch() override { ::EndLabelBatch(); }
    void DrawFrameOfReferenceMarks(const IntRect& rect, int kind) override {
        ::DrawFrameOfReferenceMarks(rect, kind);
    }
    void HighlightPickedPoint(const TCPRefList& list, int n, int flag) override {
        ::HighlightPickedPoint(list, n, flag);
    }
    // The start and end points are results: the drag runs inside the call and fills them through
    // the pointers, so both must point to real storage.
    void DragPickedPoints(const TCPRefList& list, const IntPoint& click, int index, int kind,
                          bool locked, IntPoint* start, IntPoint* end) override {
        ::DragPickedPoints(list, click, index, kind, locked, start, end);
    }
    int ChooseConstrainedAxis(const Point3D& d, int axis) override {
        return ::ChooseConstrainedAxis(d, axis);
    }
    Point3D DragPointOnAxis(const IntPoint& mouse, const Point3D& through) override {
        return ::DragPointOnAxis(mouse.x, mouse.y, through);
    }
    IntPoint DrawToViewPixel(const Point3D& p, int kind, const TViewScale& scale,
                             bool line) override {
        return ::DrawToViewPixel(p, kind, scale, line);
    }
    void DrawSurfaceOutlines(const IntRect& rect, int kind, const TViewScale& scale) override {
        ::DrawSurfaceOutlines(rect, kind, scale);
    }
    IntPoint RotationPointPixel() override { return ::RotationPointPixel(); }
    int IsSurfaceShown(int surface, int kind, int pass) override {
        return ::IsSurfaceShown(surface, kind, pass);
    }
    int IsSurfaceShownInMode(int kind, int surface) override {
        return ::IsSurfaceShownInMode(kind, surface);
    }
    // One rule per family of the drawing.
    int IsContourDrawn(ContourFamily family, int j, int surface, int kind, int pass) override {
        // The index j counts within its own family, so the same j means a different curve in each
        // case and must go to the matching rule.
        switch (family) {
        case ContourFamily::sections:
            return IsSectionDrawn(j, surface, kind, pass);
        case ContourFamily::waterlines:
            return IsWaterlineDrawn(j, surface, kind, pass);
        case ContourFamily::diagonals:
            return IsDiagonalDrawn(j, surface, kind, pass);
        case ContourFamily::buttocks:
            return IsButtockDrawn(j, surface, kind, pass);
        case ContourFamily::edges:
            return IsEdgeDrawn(j, surface, kind, pass);
        // A family without a rule is drawn. A new enumerator therefore shows up in all views until
        // it gets a case here.
        default:
            return 1;
        }
    }
};

class TProgramViewsPrinting final : public TViewsPrintingServices {
public:
    bool CanMakeDesignPrintJob() override { return true; }
    // The flags are not used. The job is given the address of the shared printer settings, so they
    // must outlive it; they do as long as jobs end before ShutDownFramework.
    std::unique_ptr<TPageJob> NewDesignViewPrintJob(int kind, int /*flags*/) override {
        return ::NewDesignViewPrintJob(kind, &PrinterSettings());
    }
    // Ownership of the new recorder passes to the caller, and each call makes a separate one.
    std::unique_ptr<TFrameRecorder> NewMovieRecorder() override {
        return std::make_unique<TMovieRecorder>();
    }
};

class TProgramViewsExchange final : public TViewsExchangeServices {
public:
    bool CanExportDesignView() override { return true; }
    int ExportDesignView(bool toClipboard) override { return ::ExportDesignView(toClipboard); }
};

class TProgramViewsDesignDialogs final : public TViewsDesignDialogServices {
public:
    void ShowSelectionMessage(int templateId) override { ::ShowSelectionMessage(templateId); }
    // Only the answer 1 counts as accepted; any other code is reported as false, and the two
    // limits should then be treated as unchanged.
    bool RunCalcLimitsDialog(double* aft, double* forward) override {
        return ::RunCalcLimitsDialog(aft, forward) == 1;
    }
};

class TProgramViewsStability final : public TViewsStabilityServices {
public:
    void DrawCurveInView(const IntRect& rect, int kind, const TViewScale& scale, int side,
                         TCurve& curve, int element) override {
        ::DrawCurveInView(rect, kind, scale, side, curve, element);
    }
};

void InstallViews(const TStartOptions& options) {
    static TProgramViewsRender render;
    static TProgramViewsPrinting printing;
    static TProgramViewsExchange exchange;
    static TProgramViewsDesignDialogs designDialogs;
    static TProgramViewsStability stability;
    // An object in the options stands in for all the groups together, so none of the program's
    // adapters is installed beside it. Otherwise each group gets its own.
    if (options.views != nullptr) {
        SetViewsServices(options.views);
    } else {
        TViewsSeams& seams = ViewsServices();
        seams.render.Install(&render);
        seams.printing.Install(&printing);
        seams.exchange.Install(&exchange);
        seams.designDialogs.Install(&designDialogs);
        seams.stability.Install(&stability);
    }
    // the views' dialogs, the sectional area's stale mark and the hull view
    static TViewsDocumentServices document;
    // Runs in both cases: replacing the views' services leaves the document library's access to
    // the views as it is. It must follow InstallDocument, whose row comes earlier in the table.
    DocumentServices().views.Install(&document);
}

// The modules are reset before the view classes are registered, so a view made from one of these
// classes meets the modules in their initial state.
void StartViews() {
    ResetViewsModules();
    RegisterDesignViewClasses();
    RegisterHullViewClasses();
}

// Classes leave in the reverse order of their registration. The cross hairs are deleted here, and
// the services are released last.
void ShutDownViews() {
    UnregisterHullViewClasses();
    UnregisterDesignViewClasses();
    DeleteCrossHairs();
    SetViewsServices(nullptr);
}

// render -------------------------------------------------------------------------------------
// The scaled world drawing, the printer's colour setting, the print layout's black-and-white
// choice, the export record and its picture writers; the file writers wait for their owner.
class TProgramRenderPrinting final : public TRenderPrintingServices {
public:
    // These calls let the render code draw in world units when a scaled drawing is being made. It
    // asks WorldDrawingActive first and chooses between these and its pixel drawing.
    int WorldDrawingActive() override { return ::WorldDrawingActive(); }
    void WorldMoveTo(double x, double y) override { ::WorldMoveTo(x, y); }
    void WorldLineTo(double x, double y) override { ::WorldLineTo(x, y); }
    void WorldMoveTo3D(double x, double y, double z) override { ::WorldMoveTo3D(x, y, z); }
    void WorldLineTo3D(double x, double y, double z) override { ::WorldLineTo3D(x, y, z); }
    void WorldDrawText(double x, double y, const std::string& text) override {
        ::WorldDrawText(x, y, text);
    }
    double GetCurrentDrawingScale() override { return ::GetCurrentDrawingScale(); }
    int PrinterColourSetting() override {
        // The settings exist only between StartFramework and ShutDownFramework, while drawing may
        // also be asked for outside that time or in a program started without them. The fixed
        // value 2 is answered then, and the settings object is not touched.
        return PrinterSettingsExist() ? PrinterSettings().colour : 2;
    }
    bool ViewPrintsBlackAndWhite() override { return ::ViewPrintsBlackAndWhite(); }
};

void InstallRender(const TStartOptions& options) {
    static TProgramRenderPrinting printing;
    static TExchangeRenderServices exchange;
    // A substitute replaces both groups, and the early return keeps the program's own objects from
    // being installed over it.
    if (options.render != nullptr) {
        SetRenderServices(options.render);
        return;
    }
    RenderServices().printing.Install(&printing);
    RenderServices().exchange.Install(&exchange);
}

void StartRender() {
    ResetRenderModules();
}

void ShutDownRender() {
    SetRenderServices(nullptr);
}

// printing -----------------------------------------------------------------------------------
void InstallPrinting(const TStartOptions& /*options*/) {}

void StartPrinting() {
    ResetPrintingModules();
    // Registration follows the reset and is undone in ShutDownPrinting, which has no services of
    // its own to restore.
    RegisterPrintListView();
}

void ShutDownPrinting() {
    UnregisterPrintListView();
}

// exchange -----------------------------------------------------------------------------------
// Its services are the render library's and the framework's, installed with theirs.
void InstallExchange(const TStartOptions& /*options*/) {}

void StartExchange() {
    // The exchange modules have no shut-down work, so this reset is also what clears the state of
    // an earlier run.
    ResetExchangeModules();
}

void ShutDownExchange() {}

// tanks --------------------------------------------------------------------------------------
class TProgramTankServices final : public TTankServices {
public:
    // The tank library sits below the stability library and reports changes upwards through these
    // calls. Marking only notes that the criteria are out of date; resetting acts on the stored
    // results.
    void MarkCriteriaDirty() override { ::MarkCriteriaDirty(); }
    void ResetCriteriaResults() override { ::ResetCriteriaResults(); }
    std::int32_t CriterionSwitch(int record) override {
        // Valid record numbers run from 0 to kCriteriaCount with both ends included, one more than
        // the constant says. A number outside gives 0, the same as a criterion that is switched
        // off, so the caller cannot tell the two apart.
        return record >= 0 && record <= kCriteriaCount ? StabilityCriteria(record).enabled : 0;
    }
    // Packs one criterion into its byte form for storage. A number out of range returns false and
    // leaves the bytes alone, which lets a caller walk the records until the first refusal.
    bool GetCriteriaRecord(int record, CriteriaRecordBytes* bytes) override {
        if (record < 0 || record > kCriteriaCount) {
            return false;
        }
        *bytes = PackCriterionSetting(StabilityCriteria(record));
        return true;
    }
    // The counterpart of GetCriteriaRecord, with the same range. The bytes are unpacked straight
    // into the live catalogue entry, and a number out of range is ignored without notice.
    void SetCriteriaRecord(int record, const CriteriaRecordBytes& bytes) override {
        if (record >= 0 && record <= kCriteriaCount) {
            UnpackCriterionSetting(bytes.data(), bytes.size(), &StabilityCriteria(record));
        }
    }
    std::vector<TGraphPoint> GZCurvePoints() override { return ::GZCurvePoints(); }
    std::vector<TGraphPoint> HeelingArmTable(int order) override {
        return ::HeelingArmTable(order);
    }
    // The value is read from the stored result of criterion 6 and nothing is calculated here, so
    // it is only as recent as the last evaluation of the criteria.
    double StoredUprightGMT() override { return CriteriaResults(6).actual; }
    double MinDownFloodingAngle() override {
        // The start value stands for no flooding angle, so a search that finds no point and writes
        // nothing still gives a defined answer. The name of the point is required by the call but
        // not passed on.
        double angle = kNoDownFloodingAngle;
        std::string name;
        ::MinDownFloodingAngle(&angle, &name);
        return angle;
    }
    double GZAt(double degrees) override { return ::GZAt(degrees); }
    void StrengthGraphPoint(int curve, int k, double* x, double* y) override {
        ::StrengthGraphPoint(curve, k, x, y);
    }
    // Settings are reached by number. The bool tells whether the number was known, so the value
    // should be read only after a true result.
    bool GetStabilitySetting(int setting, double* value) override {
        return ::GetStabilitySetting(setting, value);
    }
    void SetStabilitySetting(int setting, double value) override {
        ::SetStabilitySetting(setting, value);
    }
    // The argument selects one of the edge sets; ShutDownStability clears sets 0 and 1, so a
    // further set would have to be added there.
    void CollectSurfaceEdges(int use) override { ::CollectSurfaceEdges(use); }
    void ClearSurfaceEdges(int use) override { ::ClearSurfaceEdges(use); }
    bool RunSectionCalculationOptions(int blockPresent, int* useStoredData) override {
        // The dialog works on a 32-bit copy of the stored-data choice, which is written back only
        // after acceptance. The plating switch is different: the dialog gets its address directly,
        // so a change to it is made by the dialog itself.
        std::int32_t readSections = *useStoredData;
        if (RunSectionCalcOptionsDialog(&IncludePlatingThickness(), blockPresent,
                                        &readSections) == 0) {
            // The answer 0 means the dialog was cancelled; the caller's choice keeps its old value
            // and the calculation should not go on.
            return false;
        }
        *useStoredData = readSections;
        return true;
    }
    // The two results are written through the pointers, and the bool says whether row k has a
    // point. Rows are counted by LimitKGRowCount.
    bool LimitKGPoint(int k, double* displacement, double* kg) override {
        return ::LimitKGPoint(k, displacement, kg);
    }
    int LimitKGRowCount() override { return ::LimitKGRowCount(); }
    int LimitKGCriterion(int k) override { return ::LimitKGCriterion(k); }
    std::string CriterionCellText(int criterion, int column) override {
        return ::CriterionCellText(criterion, column);
    }
    void SetupKNColumns() override { ::SetupKNColumns(); }
    void SetupLimitingKGColumns() override { ::SetupLimitingKGColumns(); }
    void SetupStrengthColumns() override { ::SetupStrengthColumns(); }
    void RebuildResultTable() override { ::RebuildResultTable(); }
    void DamageCaseChanged() override { ::DamageCaseChanged(); }
    TGZCurveNumbers GZGraphCurveSlots() override { return ::GZGraphCurveSlots(); }
};

void InstallTanks(const TStartOptions& options) {
    static TProgramTankServices own;
    SetTankServices(options.tanks != nullptr ? options.tanks : &own);
}

// The design modules' start-up resets the model again in its order.
void StartTanks() {
    // Runs after the libraries below have started, because the tank model is reset with their
    // services and state in place.
    ResetTankModules();
}

void ShutDownTanks() {
    SetTankServices(nullptr);
}

// design dialogs ------------------------------------------------------------------------------
class TProgramDesignDialogServices final : public TDesignDialogServices {};

// Sets up both directions: the services the dialogs need from the program, which the options may
// replace, and the group through which the document library opens the dialogs, which they may not.
void InstallDesignDialogs(const TStartOptions& options) {
    static TProgramDesignDialogServices own;
    SetDesignDialogServices(options.designDialogs != nullptr ? options.designDialogs : &own);
    DocumentServices().designDialogs.Install(&DesignDialogDocumentServices());
}

void StartDesignDialogs() {
    ResetDesignDialogModules();
}

void ShutDownDesignDialogs() {
    // The document's access to the dialogs is cut before their services go, so no dialog can be
    // opened from there on defaults. The document library's row is shut down later, so its set of
    // groups is still in place.
    DocumentServices().designDialogs.Install(nullptr);
    SetDesignDialogServices(nullptr);
}

// stability ----------------------------------------------------------------------------------
class TProgramStabilityServices final : public TStabilityServices {};

void InstallStability(const TStartOptions& options) {
    static TProgramStabilityServices own;
    SetStabilityServices(options.stability != nullptr ? options.stability : &own);
}

void StartStability() {
    ResetStabilityModules();
}

// Being the last row, this is the first shut-down to run, while all other libraries are still
// working. The graph and both edge sets are released here because they may hold curves that belong
// to the geometry below.
void ShutDownStability() {
    DisposeStabilityGraph();
    ClearSurfaceEdges(0);
    ClearSurfaceEdges(1);
    SetStabilityServices(nullptr);
}

// One row of the start-up table. The three functions are called without a null test, so a library
// with nothing to do supplies an empty one.
struct TLibraryStart {
    // Connects services only and should not use another library's services, because rows further
    // down have not been installed yet.
    void (*install)(const TStartOptions& options);
    // Runs after all installs, so it may call services of any library, but it can rely on started
    // modules only in the rows above its own.
    void (*start)();
    void (*shutDown)(); // the modules released, then the services' defaults restored
};

// The libraries in layer order; a library that arrives adds its row.
constexpr TLibraryStart kLibraries[] = {
    {InstallFoundation, StartFoundation, ShutDownFoundation},
    {InstallEngine, StartEngine, ShutDownEngine},
    {InstallGeometry, StartGeometry, ShutDownGeometry},
    {InstallDesign, StartDesign, ShutDownDesign},
    {InstallTrimming, StartTrimming, ShutDownTrimming},
    {InstallSections, StartSections, ShutDownSections},
    {InstallDrawing, StartDrawing, ShutDownDrawing},
    {InstallFramework, StartFramework, ShutDownFramework},
    {InstallDocument, StartDocument, ShutDownDocument},
    {InstallResults, StartResults, ShutDownResults},
    {InstallGraphs, StartGraphs, ShutDownGraphs},
    {InstallViews, StartViews, ShutDownViews},
    {InstallRender, StartRender, ShutDownRender},
    {InstallPrinting, StartPrinting, ShutDownPrinting},
    {InstallExchange, StartExchange, ShutDownExchange},
    {InstallTanks, StartTanks, ShutDownTanks},
    {InstallDesignDialogs, StartDesignDialogs, ShutDownDesignDialogs},
    {InstallStability, StartStability, ShutDownStability},
};

// Keeps the flag inside a function and returns a reference, so the same call reads and sets it and
// no order of static initialisation is involved.
bool& Started() {
    static bool started = false;
    return started;
}

} // namespace

// Works in two passes over the table. With a single pass, a start function that calls a service of
// a later row would still meet its default: the foundation, for instance, has services that end in
// the framework, seven rows below.
void StartProgram(const TStartOptions& options) {
    if (Started()) {
        // A second start replaces the first: tests can start the program again with other options,
        // and modules and services are first taken down completely.
        ShutDownProgram();
    }
    for (const TLibraryStart& library : kLibraries) {
        library.install(options);
    }
    for (const TLibraryStart& library : kLibraries) {
        library.start();
    }
    // Set only when all rows have started. If a start function throws, the program counts as not
    // started, and the next StartProgram does not shut down first.
    Started() = true;
}

// Walks the table backwards, so each library ends while those it builds on are still running. The
// flag is not tested, so calling this without a start runs the shut-down functions all the same.
void ShutDownProgram() {
    for (auto library = std::rbegin(kLibraries); library != std::rend(kLibraries); ++library) {
        library->shutDown();
    }
    Started() = false;
}

bool ProgramStarted() {
    return Started();
}

int RunProgram(int argc, char** argv) {
    // Constructed first and therefore destroyed last: it has to be alive for the whole of
    // start-up, the event loop, the shut-down and even the message box at the end.
    platform::Application application(argc, argv);
    // Leaves out the program's name. With argc 3 the vector holds elements 1 and 2; with argc 0
    // both ends of the range are argv, and the vector is empty.
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const platform::CommandLine commandLine = platform::ParseCommandLine(arguments);
    StartProgram();
    // Stays at 1 unless the event loop is reached, whose result then replaces it.
    int exitCode = 1; // the start-up failed
    {
        // The inner block makes the application object end before ShutDownProgram. Its windows,
        // document and icon list use services of the libraries, so they must be destroyed while
        // those are still installed.
        TOndrelApp product; // its start-up windows start the design modules
        // Declared after the application because it refers to its document: locals are destroyed
        // in reverse order, so the reader goes first.
        TDocumentResultsReader results(product.Document());
        // The reader must be in place before InitInstance, since the start-up windows may already
        // open a design and ask for results.
        SetResultsReader(&results);
        // The main frame may have been closed while the start-up window let events run.
        if (product.InitInstance(commandLine) && GetMainFrame() != nullptr) {
            exitCode = application.Run();
            // Done while the application and its document still exist. It belongs to a completed
            // run only; when the first condition fails, the code goes straight to ExitInstance.
            ShutDownDesignModules();
        }
        // Called on both paths, so what InitInstance managed to set up before failing is released
        // too.
        product.ExitInstance();
        // The pointer is withdrawn before the block ends, as the reader is a local and would
        // otherwise be left behind as a dangling address.
        SetResultsReader(nullptr);
    }
    ShutDownProgram();
    // the settings file is written once, when everything has ended
    if (const int code = FlushSettingsFile(); code != kFileNoError) {
        // The message goes to the error stream as well as to a box, so it is also seen when the
        // program was started from a script. The exit code is left alone: a run that ended well
        // still reports success although its settings were not saved.
        const std::string text = SettingsWriteErrorText(code);
        std::fprintf(stderr, "Corvalind: %s\n", text.c_str());
        ShowMessageBox(text, kAlertOk, kAlertExclamation);
    }
    return exitCode;
}

// Pairs each operation still on its fallback with the library expected to provide it. The list is
// kept by hand and nothing ties it to the adapters above: whoever overrides one of these
// operations has to remove its row here.
const std::vector<TPendingService>& ServicesAtDefault() {
    static const std::vector<TPendingService> pending = {
        {"Design.ClearDesignOffset", "document"},
        {"Drawing.PaletteChangingWindow", "framework"},
        {"Drawing.HasParentWindowObject", "framework"},
        {"Drawing.IsFrameWindow", "framework"},
        {"Drawing.ActiveViewOfFrame", "framework"},
        {"Drawing.SendToDescendants", "framework"},
        {"Drawing.BringToForeground", "framework"},
        {"Framework.GridDropDownOpen", "results"},
        // The views keep no current view's drawing rectangle; an arrow clips to its port.
        {"Framework.CurrentViewDrawRect", "views"},
        {"Framework.StartGridComponent", "results"},
        {"Framework.EndGridComponent", "results"},
        // Its one query (the re-measure's) comes from no command; the views hold no answer.
        {"Document.DesignQuery", "views"},
        {"Tanks.PrepareStabilityDrawing", "stability"},
        {"Tanks.ClearStabilityDrawing", "stability"},
        {"Tanks.SetStabilityDesignOpen", "stability"},
        {"Tanks.MarkStabilityDataLoaded", "stability"},
    };
    return pending;
}
