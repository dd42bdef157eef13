/*
 * Brings the whole library back to its starting state by calling each module's own reset in turn,
 * then switching internal edges off and emptying the edge lists of both surfaces.
 */
#include "stability/stability_modules.h"

#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/hull_view_curves.h"
#include "stability/longitudinal_strength.h"
#include "stability/result_columns.h"
#include "stability/stability_graph.h"
#include "stability/strength_limits.h"

void ResetStabilityModules() {
    ResetAnalysisState();
    ResetCriteriaModule(); // and the GZ curve
    ClearStrengthLimits();
    ResetStrengthResults();
    ResetResultColumns();
    ResetStabilityGraph();
    InternalEdges() = 0;
    ClearSurfaceEdges(0); // the hull
    ClearSurfaceEdges(1); // the structure
}
