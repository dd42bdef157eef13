// The cut of the hull by a transverse plane x = constant: every qualifying surface is cut,
// symmetrical surfaces are mirrored, pieces are split at their gaps and joined into one section,
// optionally clipped below the water surface. Also the engine's start-up, the surfaces a tank
// cut may use, and the sectional area at a position.
#pragma once

#include <array>
#include <cstdint>

#include "geometry/curve.h"

// How a section is cut. kind: plating thickness, 0 the moulded surfaces; 1, 3 and 4 are passed
// to the surface cut of surfaces whose plating lies on the side asked for (1 also forces the
// offset of the joining); 2 (tank boundaries) is cut as 0.
struct TSectionCutSettings {
    int clipAtWater = 0;       // clip the joined section below the water surface
    int kind = 0;              // 0..4
    int hullMode = 1;          // 1 hull-shell surfaces; 0 the registered internal structure
    int inside = 0;            // plating side wanted (1 inside), also the side of the offset
    std::int32_t ownerKey = 0; // compared with the registered key when hullMode is 0
    double value = 0.0;        // the weight of every point with kind 4
    int closed = 1;            // close pieces, start them at the top, drop enclosed pieces
};

// Cuts the hull at x into section (emptied first). Pieces of different surfaces that are the
// same curve (an edge two bonded surfaces share in the plane) count once. *status: 1 complete;
// 0 when geometry was lost (a surface cut dropped pieces, 100 pieces were exceeded, a piece
// could not grow, or a limit of the joining was reached): such a section must not be stored.
// A plane outside the hull gives an empty section and status 1. *cutPoints (optional): the
// points the surfaces' cuts gave before joining, 0 when the plane misses the hull. Every
// surface's station contours become dirty.
void CutHullSection(TCurve& section, double x, const TSectionCutSettings& settings,
                    std::int32_t* status, int* cutPoints = nullptr);

// Where the hull meets the plane x in a line of no breadth (a stem, a stern post, a keel line
// on the centre plane): *top and *bottom, the highest and lowest points (smallest and largest
// z) of the cuts of the surfaces CutHullSection would cut, with y 0. false when the plane
// misses the hull, meets it in a single height, a surface cut dropped pieces, or any cut point
// lies off the centre plane by more than the cut tolerance.
bool CentrePlaneCutAt(double x, const TSectionCutSettings& settings, TCurvePoint* top,
                      TCurvePoint* bottom);

// Removes repeated points of every piece, then deletes pieces of fewer than 2 points and
// closed pieces of 2 or 3 points.
void RemoveShortCutPieces();

// Cuts piece k wherever a point is hidden or not drawn; a piece hidden from point 2 on is
// deleted. At 100 pieces the split is left out and the cut status becomes 0.
void SplitPieceAtGaps(int k);

// The internal-structure surfaces a tank cut for ownerKey may use (surface ids).
void SetCutSurfaceIds(const std::array<std::int32_t, 16>& ids, std::int32_t ownerKey);

// The signed area of the hull section at x (moulded, closed).
double SectionAreaAt(double x, int clipAtWater);

// The tank section builder's switches, 0 or 1, 0 at start: cut tanks with the plating
// thickness, and drop the sections that add nothing to a tank's volume.
std::int32_t& IncludePlatingThickness();
std::int32_t& DeleteRedundantSections();

// Start-up: 100 empty pieces, the water surface at its defaults, cut status and join mode 1.
void InitSectionEngine();
