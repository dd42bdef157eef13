// The tank section builder: an item's box ordered, its x range trimmed to its boundary
// surfaces, twelve stations spread towards both ends, the hull (and boundary surfaces) cut at
// each, clipped to the box and integrated, redundant sections dropped; then the sections
// installed in the model with the twelve lengthwise corner lines through their extreme points.
// Items count from 1; sections are built lazily and stay until an edit of the item clears them.
#pragma once

#include <array>
#include <cstdint>

#include "geometry/curve.h"
#include "tanks/tank_model.h"

inline constexpr double kTankXMargin = 0.0005; // the x range inside the surfaces' x extent

// The box of a tank at station x: 0 for all four outside aftX..foreX (1e-6 allowed).
struct TTankLimits {
    double topZ = 0.0, portY = 0.0, bottomZ = 0.0, starboardY = 0.0;
};
TTankLimits TankLimitsAtX(double x, const TTank& tank);
// The limits at fraction t of the way from the aft to the fore end.
TTankLimits InterpolateTankLimits(double t, const TTank& tank);
// aftValue + (foreValue - aftValue) t; foreValue when the two are equal.
double InterpolateLimit(double t, double foreValue, double aftValue);

bool TankHasBoundarySurfaces(int i); // i must be valid
// Orders item i's limits (top above bottom, port before starboard, aft before fore) unless its
// sections are built, and sets sameEnds.
void NormaliseTankBox(int i);
int NormaliseAllTankBoxes(); // the item count

// Builds item i alone; its sectionsBuilt afterwards (1 at once when already built). A cut that
// lost geometry, a box without length, a design without surfaces and an overlap with another
// box-only item leave the item unbuilt.
int BuildTankSections(int i);
// 1 when item i and its linked tanks are built, building what is not; a linked tank is built
// only with its owner. The surface trimming mode is off afterwards.
int EnsureTankSections(int i);
// Item i's sections built, a linked tank's with its owner's; false when they cannot be.
bool EnsureTankBuilt(int i);

// Installation: the builder record's non-empty sections move down to 1..sectionCount with
// their stations, become the item's built, filled and stage sections, and give the lengthwise
// curves; sectionsBuilt 1. Nothing for an invalid i.
void InstallTankSections(int i, TTank& builder);

// The extreme point of a closed section in one of the twelve directions of the lengthwise
// curves: 1 smallest y, 2 largest y, 3 top (smallest z), 4 bottom, 5..12 the diagonals.
struct TSectionExtremePoint {
    float y = 0.0f;
    float z = 0.0f;
    std::int32_t definite = 1; // a corner or a unique extreme
    std::int32_t found = 0;
};
using TSectionExtremePoints = std::array<TSectionExtremePoint, kTankSections>;
void FindSectionExtremePoints(const TCurve& section, TSectionExtremePoints* records);

// Least and largest z over the built sections of item i and its linked tanks; true when
// zMin < zMax. Both 0 for an invalid or unbuilt item.
bool TankBuiltZRange(int i, double* zMin, double* zMax);
// The same over one of the items' section arrays.
bool TankGroupZRange(int i, CurveArray TTank::*sections, double* zMin, double* zMax);
