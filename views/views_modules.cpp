/*
 * Takes the views library back to its start through the modules' own resets, and by direct
 * assignment for the fitting parameters, the last rubber-band rectangle and the current 3D view.
 */
#include "views/views_modules.h"

#include "views/design_view.h"
#include "views/drawing_in_progress.h"
#include "views/hull_view.h"
#include "views/picked_points.h"
#include "views/range_fairing.h"
#include "views/sectional_area.h"
#include "views/selection_sets.h"
#include "views/station_picks.h"
#include "views/view3d.h"

void ResetViewsModules() {
    DeleteCrossHairs();
    InitMouseTools();
    ResetDrawingInProgress();
    ResetHullViewState();
    ResetPickState();
    FitParameters().SetSize(0);
    ResetSACModule();
    ResetSelectionSets();
    LastRubberBandRect() = IntRect{};
    SetCurrentView3DPointer(nullptr);
}
