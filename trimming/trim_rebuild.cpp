// The trimming rebuild of one surface and of all of them.
#include "trimming/trim_rebuild.h"

#include "foundation/foundation_services.h" // TickProgress
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "trimming/boundary_loops.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_pieces.h"
#include "trimming/trim_visibility.h"

// Rebuilds a surface's trimming stage by stage, each stage working on lists the one before left in
// the same TSurfaceTrim, so their order is fixed. The region store bridges the rebuild: it saves
// the old faces' visible flags and hands them to the new loops. A copy skips the stages and forms
// only the loops again.
int UpdateSurfaceTrim(TSurfaceTrim& trim, int caller) {
    const int owner = TrimOwnerSurface(trim);
    if (trim.rebuild == 0 || SurfaceTrimmingMode() == kTrimmingOff || owner == 0 ||
        GetSurface(owner)->visible == 0) {
        return 0;
    }
    const bool hadLoops = HasTrimLoops(trim) != 0;
    if (hadLoops) {
        // Must run before the stages below replace the curves, crossings and pieces it reads.
        // Without loops the store keeps the regions it already has.
        CaptureRegionSignatures(trim, trim.regionStore);
    }
    const bool noRegions = trim.regionStore.regions.count == 0;
    if ((caller == kTrimCallerDrawing && !hadLoops && noRegions) ||
        (caller == kTrimCallerReader && noRegions)) {
        return 0;
    }
    TickProgress();
    int status = IntersectWithAllSurfaces(trim);
    TickProgress();
    int limits = 0;
    // Shifted clear of the limit bits: kTrimNoMemory, 3, arrives as 768.
    status |= BuildTrimCurves(trim.trimCurves, trim.owner, &limits) << kTrimCurvesResultShift;
    status |= limits;
    TickProgress();
    status |= FindCrossings(trim);
    TickProgress();
    status |= BuildPieces(trim);
    TickProgress();
    status |= BuildLoops(trim.loopTable, trim.pieces);
    TickProgress();
    CarryVisibleFlags(trim, trim.regionStore);
    TickProgress();
    // Ties the carried flags to the new pieces, ready for the next rebuild.
    CaptureRegionSignatures(trim, trim.regionStore);
    TickProgress();
    trim.rebuild = 0;
    trim.gridDirty = 1;
    MarkTrimmedContoursDirty(owner);
    return status;
}

int CopySurfaceTrim(TSurfaceTrim& trim, const TSurfaceTrim& source) {
    trim.rebuild = 0;
    trim.gridDirty = 1;
    const int copied = AssignPieces(trim, source);
    int status = BuildLoops(trim.loopTable, trim.pieces);
    if (copied == 0) {
        status |= trim_status::listFull;
    }
    TTrimList<TTrimLoop>& loops = trim.loopTable.loops;
    // Flags pair by loop number, up to the end of the shorter list.
    for (int i = 1; i <= loops.count && i <= source.loopTable.loops.count; ++i) {
        loops.At(i).visible = source.loopTable.loops.At(i).visible;
    }
    return status;
}

int RebuildAllSurfaceTrim() {
    int status = 0;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface* s = GetSurface(i);
        if (s != nullptr && s->trim) {
            status |= UpdateSurfaceTrim(*s->trim, kTrimCallerReader);
        }
    }
    return status;
}
