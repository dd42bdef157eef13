// Segments and triangles: crossings and clipping of real and integer segments, thick lines.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/dyn_array.h" // IntPointArray
#include "foundation/rectangles.h"
#include "foundation/vectors.h"

// Real points are DoublePoint (v, h). s and t measure positions along the first and second line
// in units of their own direction (0 at the first point, 1 at the second).

// The lines p1 -> p2 and p3 -> p4; false, with nothing written, when they are parallel.
bool IntersectLines2D(DoublePoint p1, DoublePoint p2, DoublePoint p3, DoublePoint p4, double* s,
                      double* t, DoublePoint* point);
// True when the segments cross with 0 <= s < 1 and 0 <= t < 1 (start points count, end points
// do not). *point is written whenever the bounding boxes meet and the lines are not parallel.
bool SegmentsCross(DoublePoint p1, DoublePoint p2, DoublePoint p3, DoublePoint p4,
                   DoublePoint* point);
// True when p = a + s (b - a) + t (c - a) with s, t >= -0.00001 and s + t <= 1.00001. A corner
// gives exactly (0, 0), (1, 0) or (0, 1); a degenerate triangle gives s = t = 1 (false).
bool PointInTriangle(DoublePoint p, DoublePoint a, DoublePoint b, DoublePoint c, double* s,
                     double* t);
// The part of the segment p0 -> p1 inside the triangle, q0 the end nearer p0, with the triangle
// parameters (s, t) of both ends as in PointInTriangle. False, with nothing written, when the
// segment meets no edge (it lies wholly inside or outside the triangle, or along an edge). A
// segment that only touches the triangle gives that point as both ends.
bool ClipSegmentToTriangle(DoublePoint p0, DoublePoint p1, DoublePoint a, DoublePoint b,
                           DoublePoint c, DoublePoint* q0, DoublePoint* q1, double* s0, double* t0,
                           double* s1, double* t1);
// The same for a triangle in space, seen in the coordinate plane most nearly parallel to it;
// p0 and p1 are replaced by the clipped ends, and stay as they were when the result is false.
bool ClipSegmentToTriangle3D(Point3D& p0, Point3D& p1, Point3D a, Point3D b, Point3D c, double* s0,
                             double* t0, double* s1, double* t1);

// Integer segments (view pixels). Side products are formed in wide integers, so any 32-bit
// coordinates are exact.

// True when (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) properly cross: each segment's ends lie
// strictly on different sides of the other's line (a shared end or an end on the other line
// does not count).
bool IntSegmentsCross(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4);
// IntSegmentsCross; when true, *point is the crossing by IntCrossingPoint.
bool IntSegmentsCrossAt(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4,
                        IntPoint* point);
// The point of the segment (x3, y3)-(x4, y4) where it meets the line through (x1, y1) and
// (x2, y2), found by bisection to within a pixel; an end lying on the line is returned as it is.
// Meaningful when the ends lie on different sides of the line.
void IntCrossingPoint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4,
                      IntPoint* point);
// Clips the segment p1-p2 in place to the rectangle; true when a part of it lies inside. The
// rectangle's edges are outside: a segment lying along one is refused. On false p1 and p2 are
// left as they were.
bool ClipSegmentToRect(IntPoint& p1, IntPoint& p2, std::int32_t left, std::int32_t top,
                       std::int32_t right, std::int32_t bottom);

// A segment of pixels, each point stored vertical coordinate first.
struct VHSegment {
    std::int32_t startV = 0;
    std::int32_t startH = 0;
    std::int32_t endV = 0;
    std::int32_t endH = 0;

    // As IntSegmentsCross.
    bool Crosses(const VHSegment& other) const;
    // The point of other where it meets this segment's line, as IntCrossingPoint; x holds the
    // horizontal and y the vertical coordinate.
    IntPoint CrossingPoint(const VHSegment& other) const;
    // As ClipSegmentToRect, the vertical coordinate first.
    bool ClipToRect(std::int32_t top, std::int32_t left, std::int32_t bottom, std::int32_t right);
};

// Lines drawn with a half width w in pixels, ends (x1, y1) and (x2, y2).

// The closed outline of the thick line: six corners, the first repeated at the end.
std::array<IntPoint, 7> ThickLineOutlineCorners(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                std::int32_t y2, std::int32_t w);
// Empties points (keeping its growth step) and appends the seven outline corners; true when the
// array's error code is 0.
bool ThickLineOutlinePoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                            IntPointArray& points, std::int32_t w);
// |x1 - x2| <= e and |y1 - y2| <= e.
bool PointsWithin(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t e);
// True when the pixel lies in the outline area: inside the line's box inflated by w (right and
// bottom edges excluded) and inside the outline, sampled at the pixel's centre as the platform's
// polygon regions are.
bool HitThickLine(IntPoint point, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2, std::int32_t w);
