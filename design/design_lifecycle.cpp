#include "design/design_lifecycle.h"

#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_opening.h"
#include "design/design_prefs.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/design_tables.h"
#include "design/design_writer.h"
#include "design/offsets_calculation.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/file.h"
#include "foundation/units_module.h"
#include "geometry/spline_fit.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

void ClearDesign() {
    TDesignServices& services = DesignServices();
    SetCurrentSurface(0);
    SetSurfaceTolerance(DesignPrefValues().surfaceTolerance, 1);
    ResetDisplayFlags();
    TZeroPointState& z = ZeroPointState();
    z.splitStation = 0;
    z.splitPosition = 0.0;
    services.SelectTool(2);
    ResetViewsToHome();
    RemoveAllGridLines();
    while (PlaneCount() > 0) {
        RemoveLastPlane();
    }
    ViewTables().stripWords[0] = 0;
    ViewTables().stripWords[1] = 0;
    SetCurrentStation(0);
    RemoveAllMarkers();
    ResetViewAspects();
    SetDesignLoaded(0);
    SetDesignSize(kClearedDesignSize);
    DisplaySwitches().OffsetsValid = 0;
    z.zero = Point3D{};
    z.rotationPoint = Point3D{};
    z.viewCentre = Point3D{};
    z.furtherPoint = Point3D{};
    z.xMode = zero_x_mode::midships;
    z.thirdMode = 0;
    z.zMode = zero_z_mode::dwl;
    z.fixed[0] = z.fixed[1] = z.fixed[2] = 1;
    z.SectionalAreaStale = 1;
    SetFrameOfReference(0.0, 0.0, 0.0, 0.0, 0.0);
    services.ClearDesignOffset();
    services.SetSurfaceTrimmingMode(1);
    SetSurfacePrecision(DesignPrefValues().surfacePrecision);
    if (CanUndo()) {
        ClearUndoHistory();
    }
}

void InitDesignModules() {
    TDesignServices& services = DesignServices();
    StartUnitsModule(); // the number-format start-up is empty
    InitZeroPointModule();
    services.InitDesignDrawing();
    services.InitIntersectionLists();
    InitSurfaceModule();
    InitDesignGrid();
    DesignFileObject().Reset(); // the design-file state
    SetDesignTrimmingInUse(0);
    ResetDesignBackup();
    services.InitViewTools();
    services.InitMouseTools();
    InitSplineFitModule();
    services.InitSectionEngine();
    services.ResetTankList();
    services.InitHullSectionSet();
    services.InitStageHydrostatics();
    SetCPColumnType(0);
    DesignPrefValues().undoLevels = 10;
    LoadDesignPrefs();
    services.BeginBusy(0);
    ClearDesign();
    SetOffsetsColumnTitles();
    SetMarkerTableTitles();
    SetControlPointTableTitles();
    services.EndBusy();
    services.InitViewTransform();
}

void ShutDownDesignModules() {
    DesignServices().SaveElementColours();
    SaveDesignPrefs();
}
