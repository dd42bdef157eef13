// The program's start-up: its services of each library and the modules' start-up calls.
#include "app/startup.h"

#include "design/design_grid.h"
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
#include "platform/cursor.h"
#include "results/browser_functions.h"
#include "results/table_grids.h"
#include "trimming/surface_intersection.h"
#include "trimming/trimming_services.h"

namespace {

// Operations not overridden below keep their fallback and are listed in ServicesAtDefault.
class TProgramFoundationServices final : public TFoundationServices {
public:
    PortCursor LoadPortCursor(std::int32_t cursorId) override {
        return platform::LoadCursor(cursorId);
    }
};

class TProgramEngineServices final : public TEngineServices {};

class TProgramGeometryServices final : public TGeometryServices {
public:
    double DesignSize() override { return ::DesignSize(); }
    int ExactContourSwitch() override { return DesignExactContourSwitch(); }
    int MarkerCount() override { return ::MarkerCount(); }
    void GetMarker(int index, Point3D* position, std::int32_t* lastWord) override {
        DesignMarkerForKernel(index, position, lastWord);
    }
};

class TProgramDesignServices final : public TDesignServices {
public:
    bool TableWindowOpen(TableWindow window) override { return TableGrid(window) != nullptr; }
    void BrowserInvalidate(TableWindow window) override { ::BrowserInvalidate(TableGrid(window)); }
    void BrowserUpdateRows(TableWindow window) override {
        ::BrowserUpdateRows(0, TableGrid(window));
    }
};

class TProgramTrimmingServices final : public TTrimmingServices {};

struct TProgramServices {
    TProgramFoundationServices foundation;
    TProgramEngineServices engine;
    TProgramGeometryServices geometry;
    TProgramDesignServices design;
    TProgramTrimmingServices trimming;
};

TProgramServices& Program() {
    static TProgramServices services;
    return services;
}

bool& Started() {
    static bool started = false;
    return started;
}

void StartFoundation() {
    CreateSystemInfo();
    InitUtilities();
    InitEvaluator();
    InitVectors();
    StartUnitsModule();
}

void StartGeometry() {
    InitSplineFitModule();
    InitSurfaceModule();
}

void StartDesign() {
    InitZeroPointModule();
    InitDesignGrid();
}

void StartTrimming() {
    ClearIntersectionBuffers();
}

} // namespace

void StartProgram(const TStartOptions& options) {
    if (Started()) {
        ShutDownProgram();
    }
    TProgramServices& own = Program();
    SetFoundationServices(options.foundation != nullptr ? options.foundation : &own.foundation);
    SetEngineServices(options.engine != nullptr ? options.engine : &own.engine);
    SetGeometryServices(options.geometry != nullptr ? options.geometry : &own.geometry);
    SetDesignServices(options.design != nullptr ? options.design : &own.design);
    SetTrimmingServices(options.trimming != nullptr ? options.trimming : &own.trimming);

    StartFoundation();
    StartGeometry();
    StartDesign();
    StartTrimming();
    Started() = true;
}

void ShutDownProgram() {
    InitSurfaceModule(); // the surfaces destroyed
    DestroySystemInfo();

    SetTrimmingServices(nullptr);
    SetDesignServices(nullptr);
    SetGeometryServices(nullptr);
    SetEngineServices(nullptr);
    SetFoundationServices(nullptr);
    Started() = false;
}

bool ProgramStarted() {
    return Started();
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
        {"Foundation.ReadColours", "platform"},
        {"Foundation.HasDefaultPrinter", "platform"},
        {"Engine.Progress", "document"},
        {"Geometry.ExportActive", "exchange"},
        {"Geometry.PrintingActive", "printing"},
        {"Geometry.SurfaceTrimmingMode", "trimming"},
        {"Geometry.ClipCurveByTrim", "trimming"},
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
        {"Trimming.DebugTrace", "framework"},
    };
    return pending;
}
