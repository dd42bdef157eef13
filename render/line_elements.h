// The line elements of a developable surface: straight lines from its edge v = 1 to its edge
// v = 0 along which the tangent plane does not turn, found by fixing a parameter on one edge
// and searching the other edge for the point where the tangent planes at both ends coincide.
// Surfaces are 1-based indices of the surface list; edges are parametrised by u in 0..1.
#pragma once

#include <cstdint>

#include "foundation/vectors.h" // Point3D

struct TSurface;

// One entry of a surface's developableData.
struct TLineElement {
    Point3D first;
    Point3D second;
    std::uint8_t further[30] = {};
    std::int16_t type = 0; // 1 an end element (at u = 1 or 0), 2 a marched element
};
static_assert(sizeof(TLineElement) == 80, "a line element fills one developableData entry");

int LineElementCount(const TSurface& surface);
// Element i, 1..LineElementCount().
TLineElement GetLineElement(const TSurface& surface, int i);
// Appends an element; false when the list cannot grow.
bool AppendLineElement(TSurface& surface, const TLineElement& element);

// Fills the list of a visible developable surface that has none, drawn in view kind 1 or
// more: the end elements at u = 1 and u = 0, then the elements marched from the middle towards
// u = 1 and then towards u = 0. A marched element's first end lies on the edge v = 1.
void GenerateLineElements(int surface, int kind);
// One search of a line element: from the point at u0 on the edge v = vA to the edge v = vB, in
// steps of delta. When the whole edge holds none, the fallback direction of the side of middle
// that u0 lies on gives the second end (A + direction); zero directions: no fallback.
struct TLineElementSearch {
    double u0 = 0.0;
    double vA = 1.0;
    double vB = 0.0;
    double middle = 0.0;
    Point3D lowDirection;
    Point3D highDirection;
    double delta = 0.01;
};
// The element of the search whose second end is searched from *u1; true when found (*first
// and *second its ends, *u1 the second end's parameter: -0.1 (low) or 1.1 (high) for a
// fallback). A zero fallback direction fails; on failure *u1 is its clamped entry value.
bool FindLineElement(int surface, const TLineElementSearch& search, double* u1, Point3D* first,
                     Point3D* second);
// The parameter in 0..1 on the edge v = vB of the foot of the perpendicular from S(u, vA).
double EdgeFootParameter(int surface, double u, double vA, double vB);
double DistanceSquared(const Point3D& a, const Point3D& b);
// The point S(u, v) with its first and second derivatives along u.
void EdgePointDerivatives(int surface, double u, double v, Point3D* point, Point3D* su,
                          Point3D* suu);
