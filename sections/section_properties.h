// Section properties of a section clipped below the water surface (area, centroid, depth,
// girth and its waterline strips) and the strip-integration formulas the section integration
// and the automatic placement use. Design coordinates: y to starboard, z growing downward.
#pragma once

#include "geometry/curve.h"

struct TSectionProperties {
    double waterlineCentre = 0.0; // y of the waterline's centre: sum(m w) / sum(w)
    double waterlineMoment = 0.0; // second moment about y = 0: sum(w^3 / 12 + m^2 w)
    double waterlineWidth = 0.0;  // sum of the strip widths
    double waterlineExtent = 0.0; // span of the strips wider than 0.001, y = 0 included
    double depth = 0.0;           // largest minus smallest z of points 2..n
    double area = 0.0;            // SignedSectionArea
    double girth = 0.0;           // wetted girth when asked for
    double centroidY = 0.0;       // 0 when the area is exactly 0
    double centroidZ = 0.0;
    int strips = 0; // waterline strips found
};

// The properties of a section laid out as ClipSectionBelowWaterline leaves it (immersed flags
// on points below the surface, segment flags on drawn segments). All zero for an empty curve.
TSectionProperties SectionProperties(const TCurve& section, bool wantGirth);

// (x2 - x1) * 0.5 * s: a trapezoid strip whose two ordinates sum to s.
double TrapezoidStrip(double s, double x1, double x2);
// Integral of y^2 / 2 dz along the segment (y = a, z = c) to (y = b, z = d).
double StripYMoment(double a, double b, double c, double d);
// Integral of y z dz along the same segment.
double StripZMoment(double a, double b, double c, double d);
// Integral of y^3 / 3 dz along the same segment.
double StripCubicMoment(double a, double b, double c, double d);
// Centroid of the trapezoid with ordinates a at position c and b at position d: *cy the
// height above the base, *cz the position.
void TrapezoidCentroid(double a, double b, double c, double d, double* cy, double* cz);
// Second moment of that trapezoid about position 0 (area is its area); its own part is 0 when
// a + b = 0.
double StripSecondMoment(double a, double b, double c, double d, double area);
