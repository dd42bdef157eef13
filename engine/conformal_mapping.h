// Conformal mapping of hull sections onto Lewis forms: three coefficients (scale factor M,
// a1, a3) that map the unit quarter circle onto a section with the section's half-breadth
// at the waterline, draft and area, after these are brought within the range where a Lewis
// form exists (95 % of each limit). Mapped points are a half-breadth y and a depth d below
// the waterline (positive downward) at the parameter angle theta: 0 at the keel, pi/2 at
// the waterline. Every operation returns a status of engine/engine_status.h: 21 on success.
#pragma once

#include "engine/hull_record.h"
#include "engine/user_options.h"

// Sections too small to map or to compute coefficients for, relative to the hull's largest
// section (so that a model and its full-scale ship treat the same sections alike).
inline constexpr double kMappedSectionFraction = 1e-5;
inline constexpr double kCoefficientSectionFraction = 1e-4;

// The largest area, half-breadth and draft over the hull's sections.
struct TSectionScale {
    double area = 0.0;
    double halfBreadth = 0.0;
    double draft = 0.0;
};
TSectionScale LargestSectionScale(const THullRecord& hull);
// true when the section's area, half-breadth and draft each exceed fraction times the
// largest ones (so never for a hull without any wet section).
bool SectionExceeds(const THydroSection& section, const TSectionScale& scale, double fraction);

// Sizes every section's coefficients to its number of terms and zeroes them, then maps each
// section of the wet range whose area, half-breadth and draft all exceed kMappedSectionFraction
// of the largest ones (SectionExceeds). Maps of
// fewer than 3 terms are given 3 first. 21; 20 for a wet section with more than 3 terms and
// 19 for one without a Lewis form (the sections before it stay mapped). The options are not
// consulted.
int MapAllSections(const TUserOptions& options, THullRecord& hull);

// Lewis coefficients for area A (both sides, m^2), half-breadth b and draft T (m) into the
// map's first three coefficients (a map of fewer terms is given 3). 21, or 19 when no Lewis
// form exists (the map unchanged).
int LewisMapSection(TSectionMap& map, double area, double halfBreadth, double draft);

// The mapped point at theta from the map's coefficients ((0, 0) for a map without any).
// Always 21.
int MappedPoint(const TSectionMap& map, double theta, double* y, double* d);

// dy/dtheta and dd/dtheta at theta. Always 21.
int MappedPointDerivative(const TSectionMap& map, double theta, double* dy, double* dd);
