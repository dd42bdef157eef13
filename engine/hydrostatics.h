// Strip hydrostatics of the hull from its sections, and moving the sections against the
// water: sinkage, trim about the LCF, per-section waterline offsets and the iteration that
// floats the hull at a required volume and LCB. Works in place on the hull's sections;
// z is the height above the current waterline (positive upward). Every operation returns
// a status of engine/engine_status.h: 64 on success.
#pragma once

#include "engine/hull_record.h"
#include "engine/ship_parameters.h"
#include "engine/user_options.h"

// Lowers the hull by its waterline datum, integrates it, fills the ship's length, volume
// (by its flag), LCB, LCF, centres and GM, then applies the trim angle and the local and
// dynamic waterline steps as the options ask. 64, or the failing step's status
// (68, 72, 53, 61, 65, 60; 73 when a result is not finite; the waterline steps' statuses).
int CalcUprightHydrostatics(const TUserOptions& options, TShipParameters& ship, THullRecord& hull);

// FindWetPoints, then IntegrateHull.
int CalcHullHydrostatics(THullRecord& hull);

// Shifts every section by its waterline offset, then integrates: 64, 61, or 59 for a hull
// with nothing to integrate.
int CalcLocalWaterlineHydrostatics(const TUserOptions& options, THullRecord& hull);

// Shifts every section by its waterline offset, then sinks and trims the hull until it floats
// at the ship's volume and required LCB (at most 21 corrections). 64; 61, 68, 72; 69 no
// convergence; 74 I_L zero; 75 waterplane zero; 194 a trim correction beyond asin's range;
// 58 for a hull with nothing to integrate; the integration's statuses.
int CalcDynamicWaterlineHydrostatics(const TUserOptions& options, const TShipParameters& ship,
                                     THullRecord& hull);

// Lowers every section by d (m): 64, or 68 when a section's top point ends under water (all
// sections are moved all the same).
int SinkHull(THullRecord& hull, double d);
// Section j lowered by sin(angle) (j dx - LCF): positive angles immerse the sections forward
// of the LCF. 64, or 72 as SinkHull.
int TrimHull(THullRecord& hull, double angle);
// Subtracts d from every z: 64, or 61 when the top point is then below the water.
int ShiftSection(THydroSection& section, double d);

// Per section the first point from the top that is below the water (the last point when
// none is). Returns 64.
int FindWetPoints(THullRecord& hull);
// Wet range, end fractions, section properties and the hull sums by the trapezoid rule with
// end triangles. 64; 65 fewer than two wet sections; 60 no displaced volume or a section
// without points inside the wet range; a section's status (53, 61). The hull's sums keep
// their last values on failure.
int IntegrateHull(THullRecord& hull);
// Waterline half-breadth, draft, area, centroid and girth of one section, each strip between
// two points (the half-breadth linear in between) with its exact area and centroid. A section
// without points or with its keel above the water has none. 64, 53 or 61.
int IntegrateSection(THydroSection& section);
// Half-breadth, draft, area, centroid and girth to 0. Returns 64.
int ClearSectionProperties(THydroSection& section);
