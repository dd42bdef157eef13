// Operations on trimming records and on the trimming of every surface of the list: piece
// copies, rebuild requests, translation, the owner surface, discarding the trim curves and the
// diagnostic dump.
#pragma once

#include "geometry/surface_trim.h"

// The piece list of trim becomes that of source with every use count 2 (pieces, count and
// geometry copied). 1; 0 when the list could not be sized (then it is unchanged).
int AssignPieces(TSurfaceTrim& trim, const TSurfaceTrim& source);
// Request bit 1 in the rebuild word of every surface's trimming.
void MarkAllTrimmingDirty();
// Every surface's rebuild word becomes 0.
void ClearAllTrimRebuild();
// Moves every point of every piece's geometry by (dx, dy, dz) and removes request bit 8.
void TranslateTrimPieces(TSurfaceTrim& trim, double dx, double dy, double dz);
// TranslateTrimPieces(-dx, -dy, -dz) on every surface's trimming.
void TranslateAllTrimming(double dx, double dy, double dz);
// The surface trimming mode of the program: 1 off (the start value), 3 on.
inline constexpr int kTrimmingOff = 1;
inline constexpr int kTrimmingOn = 3;
int SurfaceTrimmingMode();
void SetSurfaceTrimmingMode(int mode);

// The 1-based index of the surface whose id is the owner; 0 when none.
int TrimOwnerSurface(const TSurfaceTrim& trim);
// 1 when the loop table holds more than one loop.
int HasTrimLoops(const TSurfaceTrim& trim);
// Marks the contours that trimming clips for recomputation on surface `surface`: sections,
// buttocks, waterlines, diagonals, plane sections, feature lines and parameter lines (not
// edges, not intersections). Nothing for an invalid index.
void MarkTrimmedContoursDirty(int surface);
// Empties the geometry of every trim curve, sets grid-dirty and marks the owner's clipped
// contours (MarkTrimmedContoursDirty).
void DiscardTrimCurves(TSurfaceTrim& trim);

// Parts of the dump.
namespace trim_dump {
inline constexpr int crossings = 1; // crossing points with their curve crossings
inline constexpr int pieces = 2;
inline constexpr int loops = 4; // loops with their piece numbers
} // namespace trim_dump
// Writes the chosen parts of the record to the debug trace (TTrimmingServices::DebugTraceLine).
void DumpSurfaceTrim(const TSurfaceTrim& trim, int parts);
// The same with the parts chosen by the keys held: Shift crossings, Control pieces, Alt loops.
void DumpSurfaceTrim(const TSurfaceTrim& trim);
