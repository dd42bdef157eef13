// The rebuild of a surface's trimming topology (trim curves, crossings, pieces, loops and the
// visible flags carried over from the region store), its copy from another surface's, and the
// rebuild of every surface.
#pragma once

#include "geometry/surface_trim.h"

// Callers of UpdateSurfaceTrim.
inline constexpr int kTrimCallerDrawing = 2; // the design drawing, before it draws a view
inline constexpr int kTrimCallerReader = 3;  // after a design was read or trimming switched on

// BuildTrimCurves' own result (kTrimNoOwner, kTrimNoMemory) in the rebuild's status.
inline constexpr int kTrimCurvesResultShift = 8;

// Rebuilds the topology when the rebuild word is set, trimming is on and the owner surface is
// shown: the region store is first refilled from the loops there are; the drawing leaves a
// surface that has neither loops nor regions pending, the reader one without regions. The new
// faces take the stored flags, the store is refilled, the rebuild word becomes 0, the grid
// dirty, and the owner's clipped contours are marked for recomputation. The stages' limit
// bits (trim_status) with BuildTrimCurves' result shifted by kTrimCurvesResultShift; 0 when
// nothing was done.
int UpdateSurfaceTrim(TSurfaceTrim& trim, int caller);
// trim becomes a copy of source's pieces with its loops formed again and source's visible
// flags loop by loop, without a rebuild: rebuild word 0, grid dirty. The loop forming's limit
// bits, trim_status::listFull when the pieces could not be copied.
int CopySurfaceTrim(TSurfaceTrim& trim, const TSurfaceTrim& source);
// UpdateSurfaceTrim(kTrimCallerReader) on every surface; the OR of their statuses.
int RebuildAllSurfaceTrim();
