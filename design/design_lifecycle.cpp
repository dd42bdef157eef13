/*
 * Takes the design modules through start-up, clearing to an empty design, resetting, and saving at
 * exit. InitDesignModules first readies the modules, then loads the preferences and then calls
 * ClearDesign, which relies on both. The state lives in the modules called, so the order of the
 * calls matters most here. ShutDownDesignModules saves the palette and the preferences.
 * ResetDesignModules returns to starting values without loading preferences or calling
 * ClearDesign.
 */
#include "design/design_lifecycle.h"

#include "design/cursor_readout.h"
#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_opening.h"
#include "design/design_prefs.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/design_tables.h"
#include "design/design_writer.h"
#include "design/offsets_calculation.h"
#include "design/offsets_rows.h"
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/file.h"
#include "foundation/units_module.h"
#include "geometry/spline_fit.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"

void ClearDesign() {
    TDesignSeams& services = DesignServices();
    services.views->ResetPickState();
    SetCurrentSurface(0);
    SetSurfaceTolerance(DesignPrefValues().surfaceTolerance, 1);
    ResetDisplayFlags();
    TZeroPointState& z = ZeroPointState();
    z.splitStation = 0;
    z.splitPosition = 0.0;
    services.views->SetViewTool(TViewTool::pick);
    ResetViewsToHome();
    RemoveAllGridLines();
    // RemoveAllGridLines leaves the planes in place, so they are taken off here, last one first,
    // until the count is zero.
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
    z.sectionWidth = 0.0;
    z.sectionDepth = 0.0;
    z.sectionLength = 0.0;
    z.furtherPoint = Point3D{};
    z.xMode = zero_x_mode::midships;
    z.thirdMode = 0;
    z.zMode = zero_z_mode::dwl;
    z.fixed[0] = z.fixed[1] = z.fixed[2] = 1;
    z.SectionalAreaStale = 1;
    SetFrameOfReference(0.0, 0.0, 0.0, 0.0, 0.0);
    services.document->ClearDesignOffset();
    services.trimming->SetSurfaceTrimmingMode(1);
    SetSurfacePrecision(DesignPrefValues().surfacePrecision);
    if (CanUndo()) {
        ClearUndoHistory();
    }
}

void InitDesignModules() {
    TDesignSeams& services = DesignServices();
    StartUnitsModule(); // the number-format start-up is empty
    InitZeroPointModule();
    services.drawing->InitDesignDrawing();
    services.trimming->ClearIntersectionBuffers();
    InitSurfaceModule();
    InitDesignGrid();
    DesignFileObject().Reset(); // the design-file state
    SetDesignTrimmingInUse(0);
    ResetDesignBackup();
    services.views->InitViewTools();
    services.views->InitMouseTools();
    InitSplineFitModule();
    services.sections->InitSectionEngine();
    services.tanks->ResetTankModel();
    services.sections->SetUpHullSectionSet();
    services.sections->SetUpStageHydrostatics();
    SetCPColumnType(0);
    // Must come before ClearDesign, which reads the surface tolerance and precision from these
    // preferences. It also follows InitDesignGrid, so the animation frames and control-point size
    // written there give way to the defaults and the loaded settings.
    DesignPrefValues() = TDesignPrefValues{}; // what the settings do not hold
    LoadDesignPrefs();
    services.framework->BeginBusy(0);
    ClearDesign();
    SetOffsetsColumnTitles();
    SetMarkerTableTitles();
    SetControlPointTableTitles();
    services.framework->EndBusy();
    services.drawing->InitViewTransform();
}

void ShutDownDesignModules() {
    DesignServices().framework->SavePalette();
    SaveDesignPrefs();
}

void ResetDesignModules() {
    InitZeroPointModule();
    InitDesignGrid();
    // InitDesignGrid empties its lists without discarding the offsets, so that is done here;
    // otherwise offsets belonging to the old grid could outlast it.
    DiscardOffsets();
    SetDesignLoaded(0);
    SetCPColumnType(0);
    InitViewTables();
    ResetDisplayFlags();
    ReferenceSwitches() = TReferenceSwitches{};
    ReadoutAnchor() = TReadoutAnchor{};
}
