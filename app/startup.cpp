// The program's start-up: its services of each library and the modules' start-up calls.
#include "app/startup.h"

#include <iterator>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "engine/engine_services.h"
#include "foundation/expression_evaluator.h"
#include "foundation/foundation_services.h"
#include "foundation/system_info.h"
#include "foundation/units_module.h"
#include "foundation/utilities.h"
#include "foundation/vectors.h"
#include "geometry/geometry_services.h"
#include "geometry/spline_fit.h"
#include "geometry/surface_list.h"
#include "platform/application.h"
#include "platform/cursor.h"
#include "platform/dc.h"
#include "results/browser_functions.h"
#include "results/table_grids.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_services.h"
#include "sections/stage_records.h"
#include "trimming/surface_intersection.h"
#include "trimming/trim_block.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_visibility.h"
#include "trimming/trimming_services.h"

namespace {

// Each library: the program's services (operations not overridden keep their fallback and
// are listed in ServicesAtDefault), their install, the modules' start-up and shut-down.

// foundation ---------------------------------------------------------------------------------
class TProgramFoundationServices final : public TFoundationServices {
public:
    PortCursor LoadPortCursor(std::int32_t cursorId) override {
        return platform::LoadCursor(cursorId);
    }
    void ReadColours(TSystemInfo* info) override {
        info->colourButtonFace = platform::SystemColour(platform::kColourButtonFace);
        info->colourButtonShadow = platform::SystemColour(platform::kColourButtonShadow);
        info->colourButtonHighlight = platform::SystemColour(platform::kColourButtonHighlight);
        info->colourButtonText = platform::SystemColour(platform::kColourButtonText);
        info->colourMenu = platform::SystemColour(platform::kColourMenu);
        info->colourHighlight = platform::SystemColour(platform::kColourHighlight);
    }
};

void InstallFoundation(const TStartOptions& options) {
    static TProgramFoundationServices own;
    SetFoundationServices(options.foundation != nullptr ? options.foundation : &own);
}

void StartFoundation() {
    CreateSystemInfo();
    InitUtilities();
    InitEvaluator();
    InitVectors();
    StartUnitsModule();
}

void ShutDownFoundation() {
    DestroySystemInfo();
    SetFoundationServices(nullptr);
}

// engine -------------------------------------------------------------------------------------
void InstallEngine(const TStartOptions& options) {
    static TEngineServices own;
    SetEngineServices(options.engine != nullptr ? options.engine : &own);
}

void StartEngine() {}

void ShutDownEngine() {
    SetEngineServices(nullptr);
}

// geometry -----------------------------------------------------------------------------------
class TProgramGeometryServices final : public TGeometryServices {
public:
    double DesignSize() override { return ::DesignSize(); }
    int ExactContourSwitch() override { return DesignExactContourSwitch(); }
    int MarkerCount() override { return ::MarkerCount(); }
    int SurfaceTrimmingMode() override { return ::SurfaceTrimmingMode(); }
    void ClipCurveByTrim(TSurfaceTrim& trim, TCurve& curve) override {
        TrimContourCurve(trim, curve);
    }
    void GetMarker(int index, Point3D* position, std::int32_t* lastWord) override {
        DesignMarkerForKernel(index, position, lastWord);
    }
};

void InstallGeometry(const TStartOptions& options) {
    static TProgramGeometryServices own;
    SetGeometryServices(options.geometry != nullptr ? options.geometry : &own);
}

void StartGeometry() {
    InitSplineFitModule();
    InitSurfaceModule();
}

void ShutDownGeometry() {
    InitSurfaceModule(); // the surfaces destroyed
    SetGeometryServices(nullptr);
}

// design -------------------------------------------------------------------------------------
class TProgramDesignServices final : public TTrimBlockDesignServices {
public:
    int SurfaceTrimmingMode() override { return ::SurfaceTrimmingMode(); }
    void SetSurfaceTrimmingMode(int mode) override { ::SetSurfaceTrimmingMode(mode); }
    bool IsTrimParamVisible(int surface, double u, double v) override {
        TSurface* s = GetSurface(surface);
        return s == nullptr || s->trim == nullptr || ::IsTrimParamVisible(*s->trim, u, v) != 0;
    }
    void InitIntersectionLists() override { ClearIntersectionBuffers(); }
    void InitSectionEngine() override { ::InitSectionEngine(); }
    void InitHullSectionSet() override { SetUpHullSectionSet(); }
    void InitStageHydrostatics() override { SetUpStageHydrostatics(); }
    bool TableWindowOpen(TableWindow window) override { return TableGrid(window) != nullptr; }
    void BrowserInvalidate(TableWindow window) override { ::BrowserInvalidate(TableGrid(window)); }
    void BrowserUpdateRows(TableWindow window) override {
        ::BrowserUpdateRows(0, TableGrid(window));
    }
};

void InstallDesign(const TStartOptions& options) {
    static TProgramDesignServices own;
    SetDesignServices(options.design != nullptr ? options.design : &own);
}

void StartDesign() {
    InitZeroPointModule();
    InitDesignGrid();
}

void ShutDownDesign() {
    SetDesignServices(nullptr);
}

// trimming -----------------------------------------------------------------------------------
void InstallTrimming(const TStartOptions& options) {
    static TTrimmingServices own;
    SetTrimmingServices(options.trimming != nullptr ? options.trimming : &own);
}

void StartTrimming() {
    ClearIntersectionBuffers();
    SetSurfaceTrimmingMode(kTrimmingOff);
}

void ShutDownTrimming() {
    SetTrimmingServices(nullptr);
}

// sections -----------------------------------------------------------------------------------
void InstallSections(const TStartOptions& options) {
    static TSectionServices own;
    SetSectionServices(options.sections != nullptr ? options.sections : &own);
}

// The design modules' start-up runs these again in its order; here they give the programs and
// tests that start without it a usable section engine.
void StartSections() {
    InitSectionEngine();
    SetUpHullSectionSet();
    SetUpStageHydrostatics();
}

void ShutDownSections() {
    SetSectionServices(nullptr);
}

struct TLibraryStart {
    void (*install)(const TStartOptions& options);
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
};

bool& Started() {
    static bool started = false;
    return started;
}

} // namespace

void StartProgram(const TStartOptions& options) {
    if (Started()) {
        ShutDownProgram();
    }
    for (const TLibraryStart& library : kLibraries) {
        library.install(options);
    }
    for (const TLibraryStart& library : kLibraries) {
        library.start();
    }
    Started() = true;
}

void ShutDownProgram() {
    for (auto library = std::rbegin(kLibraries); library != std::rend(kLibraries); ++library) {
        library->shutDown();
    }
    Started() = false;
}

bool ProgramStarted() {
    return Started();
}

int RunProgram(platform::Application& application) {
    StartProgram();
    application.ShowMainWindow();
    InitDesignModules();
    const int exitCode = application.Run();
    ShutDownDesignModules();
    ShutDownProgram();
    return exitCode;
}

const std::vector<TPendingService>& ServicesAtDefault() {
    static const std::vector<TPendingService> pending = {
        {"Foundation.ProgressTick", "framework"},
        {"Foundation.OfferRecentFile", "framework"},
        {"Foundation.InitPatternTable", "drawing"},
        {"Foundation.SetPortCursor", "drawing"},
        {"Foundation.ResetExportState", "exchange"},
        {"Foundation.ResetBusyState", "framework"},
        {"Foundation.ReadMetrics", "platform"},
        {"Foundation.HasDefaultPrinter", "platform"},
        {"Engine.Progress", "document"},
        {"Geometry.ExportActive", "exchange"},
        {"Geometry.PrintingActive", "printing"},
        {"Geometry.AdvanceProgress", "framework"},
        {"Geometry.BeginBusy", "framework"},
        {"Geometry.EndBusy", "framework"},
        {"Geometry.TransformPoint3D", "drawing"},
        {"Geometry.ContoursChanged", "drawing"},
        {"Design.InvalidateView", "framework"},
        {"Design.SetViewTitle", "framework"},
        {"Design.CurrentViewNumber", "framework"},
        {"Design.SetStatusFieldMarker", "framework"},
        {"Design.RunColourPicker", "framework"},
        {"Design.ElementColour", "drawing"},
        {"Design.SetElementColour", "drawing"},
        {"Design.SetDefaultTool", "views"},
        {"Design.ResetViewTool", "views"},
        {"Design.ShowCursorKind", "views"},
        {"Design.ClearPickedPoints", "views"},
        {"Design.ResizeSelectionSets", "views"},
        {"Design.BrowserSetColumnTitles", "results"},
        {"Design.BrowserGetSelection", "results"},
        {"Design.BrowserSelectCells", "results"},
        {"Design.SelectTool", "views"},
        {"Design.EditControlPointValue", "views"},
        {"Design.BeginBusy", "framework"},
        {"Design.EndBusy", "framework"},
        {"Design.OpenProgress", "framework"},
        {"Design.AdvanceProgress", "framework"},
        {"Design.SetProgressMessage", "framework"},
        {"Design.CloseProgress", "framework"},
        {"Design.SetProgressPosition", "framework"},
        {"Design.ProgressAborted", "framework"},
        {"Design.InvalidateFrontWindow", "framework"},
        {"Design.InvalidateAllWindows", "framework"},
        {"Design.ClearDesignOffset", "document"},
        {"Design.RunChooseSurfacesDialog", "document"},
        {"Design.SaveElementColours", "framework"},
        {"Design.InitDesignDrawing", "drawing"},
        {"Design.InitViewTools", "views"},
        {"Design.InitMouseTools", "views"},
        {"Design.ResetTankList", "tanks"},
        {"Design.InitViewTransform", "drawing"},
        {"Trimming.DebugTrace", "framework"},
        {"Sections.OpenProgress", "framework"},
        {"Sections.AdvanceProgress", "framework"},
        {"Sections.CloseProgress", "framework"},
        {"Sections.ProgressAborted", "framework"},
        {"Sections.TankCount", "tanks"},
        {"Sections.TankKind", "tanks"},
        {"Sections.TankDamaged", "tanks"},
        {"Sections.TankGeometryValid", "tanks"},
        {"Sections.TankId", "tanks"},
        {"Sections.BuildTankSections", "tanks"},
        {"Sections.RefreshTankCentres", "tanks"},
        {"Sections.ClearTankItemLoad", "tanks"},
        {"Sections.LoadingConditionTotals", "tanks"},
        {"Sections.ResetTankStages", "tanks"},
        {"Sections.TankSectionPosition", "tanks"},
        {"Sections.TankStageSectionPosition", "tanks"},
        {"Sections.TankSectionBottomZ", "tanks"},
        {"Sections.TankSectionTopZ", "tanks"},
        {"Sections.TankPermeability", "tanks"},
        {"Sections.TankEffectivePermeability", "tanks"},
        {"Sections.HydrostaticReadersInstalled", "tanks"},
        {"Sections.ReadLoadingCondition", "tanks"},
        {"Sections.ReadTankModel", "tanks"},
        {"Sections.FinishStagedTankData", "tanks"},
        {"Sections.TankSectionCount", "tanks"},
        {"Sections.TankSectionContour", "tanks"},
        {"Sections.SeaWaterDensity", "tanks"},
        {"Sections.TankMemberCount", "tanks"},
        {"Sections.TankMember", "tanks"},
        {"Sections.TankStageSectionContour", "tanks"},
        {"Sections.TankVerticalExtent", "tanks"},
        {"Sections.TankLevelFraction", "tanks"},
        {"Sections.SetTankLevelFraction", "tanks"},
        {"Sections.CheckTankGeometry", "tanks"},
        {"Sections.TankCalibrated", "tanks"},
        {"Sections.TankFullVolume", "tanks"},
        {"Sections.TankCentre", "tanks"},
        {"Sections.TankCalibrationRowCount", "tanks"},
        {"Sections.TankCalibrationRow", "tanks"},
        {"Sections.SetTankCalibrationRowCount", "tanks"},
        {"Sections.SetTankCalibrationRow", "tanks"},
        {"Sections.FinishTankCalibration", "tanks"},
        {"Sections.SortTankCalibrationRows", "tanks"},
        {"Sections.SetTankFluidCentre", "tanks"},
        {"Sections.HeelToPort", "stability"},
        {"Sections.SetSACStationCount", "views"},
        {"Sections.SetSACRange", "views"},
        {"Sections.SetSACStation", "views"},
        {"Sections.GetSACQuantity", "views"},
        {"Sections.MarkCriteriaDirty", "stability"},
    };
    return pending;
}
