// Integration of section properties along the length by the trapezoidal rule: section areas,
// centroids and girths into volume, moments and wetted surface; waterline breadths, centres
// and second moments into the waterplane's area and moments. The strip in which the body
// leaves the water ends at the crossing, with the values there estimated from the
// neighbouring sections. Tables are 1-based: section i at [i - 1].
#pragma once

#include <cstdint>
#include <functional>

#include "geometry/curve.h"

#include "sections/hull_section_set.h"   // kMaxHullSections
#include "sections/section_properties.h" // TSectionProperties

// Where positions and extremes come from, and the factor on every strip.
namespace integration_mode {
inline constexpr int hull = 0;       // the hull section set; factor 1
inline constexpr int nonBuoyant = 1; // a tank's sections; minus its intact permeability
inline constexpr int flooded = 2;    // minus its effective permeability
inline constexpr int contents = 3;   // plus its intact permeability
} // namespace integration_mode

struct TSectionTable {
    double area[kMaxHullSections] = {};
    double centroidZ[kMaxHullSections] = {};
    double centroidY[kMaxHullSections] = {};
    double girth[kMaxHullSections] = {}; // the hull's only
    std::int32_t mode = integration_mode::hull;
    std::int32_t count = 0;
    std::int32_t tank = 0; // modes 1 to 3
};

struct TWaterlineTable {
    double breadth[kMaxHullSections] = {}; // SectionProperties' waterlineWidth
    double centre[kMaxHullSections] = {};  // waterlineCentre
    double moment[kMaxHullSections] = {};  // waterlineMoment
    std::int32_t mode = integration_mode::hull;
    std::int32_t count = 0;
    std::int32_t tank = 0;
};

// Added to by the integrators, so one set of totals can take the hull and its tanks.
struct TVolumeIntegrals {
    double volume = 0.0;
    double longitudinalMoment = 0.0; // about x = 0
    double verticalMoment = 0.0;     // about z = 0
    double transverseMoment = 0.0;   // about y = 0
    double wettedSurface = 0.0;      // hull only: girths and the two end areas
};

struct TWaterplaneIntegrals {
    double longitudinalMoment = 0.0;
    double transverseMoment = 0.0;
    double verticalMoment = 0.0; // breadth times the water surface height
    double area = 0.0;
    double longitudinalSecondMoment = 0.0; // about x = 0
    double transverseSecondMoment = 0.0;   // about y = 0
};

// Positions: the sections' own (mode 0: the hull section set's positions).
void IntegrateSectionVolume(TVolumeIntegrals* out, const TSectionTable& table);
// Positions: the stage positions. Mode 3 integrates every strip between its own sections.
void IntegrateWaterplane(TWaterplaneIntegrals* out, const TWaterlineTable& table);

// y at x on the line through (x1, y1) and (x2, y2); their mean when |x1 - x2| < 1e-6.
double LinearEstimate(double x, double x1, double x2, double y1, double y2);
// The quadratic through the three points at x, limited to 0 .. y1 and to no more than the
// line through the first two. With two equal positions the line through two distinct ones,
// limited alike.
double QuadraticEndEstimate(double x, double x1, double x2, double x3, double y1, double y2,
                            double y3);
// Where the chord (x1, z1)-(x2, z2) crosses the water surface between x1 and x2: 1 with *x,
// else 0 with *x = x1.
int StrikeWaterSurface(double x1, double x2, double z1, double z2, double* x);

// Fills both tables (count n, the mode and tank left) from the SectionProperties of sections
// 1..n; each (optional) is called with every section's properties.
void TabulateSections(int n, const std::function<const TCurve&(int)>& section, bool wantGirth,
                      TSectionTable* volume, TWaterlineTable* waterline,
                      const std::function<void(int, const TSectionProperties&)>& each = {});
