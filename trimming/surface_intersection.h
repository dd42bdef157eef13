// Surface intersection: the curves along which two surfaces of the list cut each other, found
// on their cached meshes by recursive subdivision with box pruning, flat-triangle tests of mesh
// cell pairs and the linking of the resulting segments into chains. Each surface keeps its
// curves (kind 5, (u, v) on that surface, the partner's 1-based number in surfaceId) in its
// intersection list. Surfaces are 1-based indices of the surface list; user-interface thread
// only (the segment buffer is shared by every call).
#pragma once

#include <cstdint>

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"     // TCurve

inline constexpr int kMaxIntersectionCurves = 50;     // curves one surface holds
inline constexpr int kMaxIntersectionSegments = 1000; // segments of one surface pair
inline constexpr int kMaxPatchHits = 8;               // hits of one pair of mesh cells

// Status bits of IntersectSurfaces and UpdateIntersections (0: everything stored).
namespace intersect_status {
inline constexpr int bufferFull = 1;     // 1000 segments held; later cell pairs added nothing
inline constexpr int curveNotStored = 2; // a curve was not stored on a surface (50 held, or
                                         // its list could not grow)
} // namespace intersect_status

// The segment buffer: segment k runs from StartA point k to EndA point k; the B curves hold the
// same points with their (u, v) on the second surface. Flag 0 of StartA point k marks the
// segment unlinked.
struct TIntersectionSegmentBuffer {
    TCurve startA;
    TCurve endA;
    TCurve startB;
    TCurve endB;
    std::int32_t refused = 0; // segments refused since the buffer was set up
};
TIntersectionSegmentBuffer& IntersectionSegmentBuffer();

// Appends the intersection curves of first and second (different surfaces) to both lists;
// with clearOld, first removes the curves the two hold for each other. Nothing more when
// first's edge bonds name second. Status bits.
int IntersectSurfaces(int first, int second, int clearOld);
// When a visible surface's intersections are dirty: every list emptied, every pair of visible
// surfaces with a dirty first intersected, every dirty flag cleared. Status bits (OR).
int UpdateIntersections();
// Recomputes the pair and copies first's first curve for second into *curve (emptied first);
// true when it has more than one point. false for first == second.
bool GetIntersectionCurve(int first, int second, TCurve* curve);
// Empties the four buffer curves (start-up).
void ClearIntersectionBuffers();

// true when one of first's four edge bonds names second.
bool SurfacesBonded(int first, int second);
// true when p and q agree within 0.0001 in each coordinate.
bool PointsEqualWithin(const Point3D& p, const Point3D& q);

// Local coordinates of point in triangle (p0, p1, p2): point = p0 + s (p1 - p0) + t (p2 - p0) in
// the coordinate plane that the triangle's normal faces most; s = t = 1 for a degenerate
// projection.
void TriangleCoordinates(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                         const Point3D& point, double* s, double* t);
// Where the segment p -> q meets the triangle: true with (s, t) in the triangle, w along the
// segment and the point. An edge parallel to the triangle's plane never meets it.
bool IntersectEdgeWithTriangle(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                               const Point3D& p, const Point3D& q, double* s, double* t, double* w,
                               Point3D* point);
