// Segments and triangles: crossings and clipping of real and integer segments, thick lines.
#include "foundation/segments.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/utilities.h" // MinDouble, MaxDouble

namespace {

// Products of two 33-bit coordinate differences need more than 64 bits.
__extension__ typedef __int128 Wide;

std::int32_t ClampTo32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

DoublePoint Difference(DoublePoint from, DoublePoint to) {
    return {to.v - from.v, to.h - from.h};
}

double Distance2D(DoublePoint p, DoublePoint q) {
    return std::hypot(q.v - p.v, q.h - p.h);
}

// -1 or 1 for the two sides of the line through (x1, y1) and (x2, y2), 0 on the line.
int SideOfLine(std::int64_t x, std::int64_t y, std::int64_t x1, std::int64_t y1, std::int64_t x2,
               std::int64_t y2) {
    const Wide p = Wide{x - x2} * (y1 - y2);
    const Wide q = Wide{y - y2} * (x1 - x2);
    return p < q ? -1 : (q < p ? 1 : 0);
}

// The integer halves of the coordinate sums, truncated toward zero.
IntPoint Halfway(IntPoint a, IntPoint b) {
    return {static_cast<std::int32_t>((std::int64_t{a.x} + b.x) / 2),
            static_cast<std::int32_t>((std::int64_t{a.y} + b.y) / 2)};
}

std::int32_t& Coordinate(IntPoint& p, int axis) {
    return axis == 0 ? p.x : p.y;
}

// Moves an end that lies outside a clipping band onto its boundary, bisecting toward the other
// end. The boundary must lie strictly between the two ends' coordinates, so the halving always
// reaches it.
IntPoint MoveOntoBoundary(IntPoint outside, IntPoint farEnd, int axis, std::int32_t boundary) {
    const bool farAbove = Coordinate(farEnd, axis) > boundary;
    for (;;) {
        IntPoint mid = Halfway(outside, farEnd);
        const std::int32_t c = Coordinate(mid, axis);
        if (c == boundary) {
            return mid;
        }
        if ((c > boundary) == farAbove) {
            farEnd = mid;
        } else {
            outside = mid;
        }
    }
}

// Clips a and b to lo < coordinate < hi along one axis; false when no part lies in the band.
bool ClipToBand(IntPoint& a, IntPoint& b, int axis, std::int32_t lo, std::int32_t hi) {
    if (lo >= hi) {
        return false;
    }
    const bool exchanged = Coordinate(a, axis) > Coordinate(b, axis);
    if (exchanged) {
        std::swap(a, b);
    }
    const bool inside = lo < Coordinate(b, axis) && Coordinate(a, axis) < hi;
    if (inside) {
        if (Coordinate(a, axis) < lo) {
            a = MoveOntoBoundary(a, b, axis, lo);
        }
        if (hi < Coordinate(b, axis)) {
            b = MoveOntoBoundary(b, a, axis, hi);
        }
    }
    if (exchanged) {
        std::swap(a, b);
    }
    return inside;
}

// Clips along axis first, then along the other; the ends are kept when the result is false.
bool ClipToBands(IntPoint& p1, IntPoint& p2, int firstAxis, std::int32_t firstLo,
                 std::int32_t firstHi, std::int32_t secondLo, std::int32_t secondHi) {
    IntPoint a = p1;
    IntPoint b = p2;
    if (!ClipToBand(a, b, firstAxis, firstLo, firstHi) ||
        !ClipToBand(a, b, 1 - firstAxis, secondLo, secondHi)) {
        return false;
    }
    p1 = a;
    p2 = b;
    return true;
}

// Inside the closed polygon (alternate rule), sampled at the pixel's centre (x + 0.5, y + 0.5):
// a centre on a left edge is inside, one on a right edge outside. Coordinates are doubled so
// the centre is an integer point.
bool PolygonHoldsPixel(const std::array<IntPoint, 7>& outline, IntPoint point) {
    const std::int64_t cx = 2 * std::int64_t{point.x} + 1;
    const std::int64_t cy = 2 * std::int64_t{point.y} + 1;
    bool inside = false;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        IntPoint low = outline[i];
        IntPoint high = outline[i + 1];
        if (low.y == high.y) {
            continue;
        }
        if (low.y > high.y) {
            std::swap(low, high);
        }
        const std::int64_t lowY = 2 * std::int64_t{low.y};
        const std::int64_t highY = 2 * std::int64_t{high.y};
        if (cy < lowY || cy >= highY) {
            continue;
        }
        // The edge's x at the centre's row is at or left of the centre.
        const Wide leftOf = Wide{2 * std::int64_t{low.x} - cx} * (highY - lowY) +
                            Wide{cy - lowY} * (2 * (std::int64_t{high.x} - low.x));
        if (leftOf <= 0) {
            inside = !inside;
        }
    }
    return inside;
}

} // namespace

bool IntersectLines2D(DoublePoint p1, DoublePoint p2, DoublePoint p3, DoublePoint p4, double* s,
                      double* t, DoublePoint* point) {
    const DoublePoint d1 = Difference(p1, p2);
    const DoublePoint d2 = Difference(p3, p4);
    const double det = d2.v * d1.h - d1.v * d2.h;
    if (NearlyEqual(det, 0.0)) {
        return false;
    }
    const DoublePoint w = Difference(p1, p3);
    *s = (d2.v * w.h - d2.h * w.v) / det;
    *t = (d1.v * w.h - d1.h * w.v) / det;
    *point = {p1.v + *s * d1.v, p1.h + *s * d1.h};
    return true;
}

bool SegmentsCross(DoublePoint p1, DoublePoint p2, DoublePoint p3, DoublePoint p4,
                   DoublePoint* point) {
    DoubleRect box1;
    DoubleRect box2;
    DoubleRect common;
    SetDoubleRect(box1, MinDouble(p1.v, p2.v), MinDouble(p1.h, p2.h), MaxDouble(p1.v, p2.v),
                  MaxDouble(p1.h, p2.h));
    SetDoubleRect(box2, MinDouble(p3.v, p4.v), MinDouble(p3.h, p4.h), MaxDouble(p3.v, p4.v),
                  MaxDouble(p3.h, p4.h));
    if (!IntersectDoubleRect(box1, box2, &common)) {
        return false;
    }
    double s = 0.0;
    double t = 0.0;
    if (!IntersectLines2D(p1, p2, p3, p4, &s, &t, point)) {
        return false;
    }
    return 0.0 <= s && s < 1.0 && 0.0 <= t && t < 1.0;
}

bool PointInTriangle(DoublePoint p, DoublePoint a, DoublePoint b, DoublePoint c, double* s,
                     double* t) {
    constexpr double kSlack = 0.00001;
    double sp = 1.0; // values that fail the test below
    double tp = 1.0;
    if (p.v == a.v && p.h == a.h) {
        sp = 0.0;
        tp = 0.0;
    } else if (p.v == b.v && p.h == b.h) {
        sp = 1.0;
        tp = 0.0;
    } else if (p.v == c.v && p.h == c.h) {
        sp = 0.0;
        tp = 1.0;
    } else {
        if (NearlyEqual(c.h, a.h)) {
            if (!NearlyEqual(c.v, a.v)) {
                sp = (p.h - a.h) / (b.h - a.h);
                tp = ((p.v - a.v) - (b.v - a.v) * sp) / (c.v - a.v);
            }
        } else {
            const double k = (c.v - a.v) / (c.h - a.h);
            const double den = (b.v - a.v) - (b.h - a.h) * k;
            if (den != 0.0) {
                sp = ((p.v - a.v) - (p.h - a.h) * k) / den;
                tp = ((p.h - a.h) - (b.h - a.h) * sp) / (c.h - a.h);
            }
        }
        if (!std::isfinite(sp) || !std::isfinite(tp)) {
            sp = 1.0; // a degenerate triangle
            tp = 1.0;
        }
    }
    *s = sp;
    *t = tp;
    return sp >= -kSlack && tp >= -kSlack && sp + tp <= 1.0 + kSlack;
}

bool ClipSegmentToTriangle(DoublePoint p0, DoublePoint p1, DoublePoint a, DoublePoint b,
                           DoublePoint c, DoublePoint* q0, DoublePoint* q1, double* s0, double* t0,
                           double* s1, double* t1) {
    struct Crossing {
        DoublePoint q;
        double u = 0.0; // along p0 -> p1
        double s = 0.0;
        double t = 0.0;
    };
    const DoublePoint edgeStart[3] = {a, b, a};
    const DoublePoint edgeEnd[3] = {b, c, c};
    Crossing slot[2];
    int found = 0;
    for (int edge = 0; edge < 3; ++edge) {
        Crossing x;
        double w = 0.0;
        if (!IntersectLines2D(p0, p1, edgeStart[edge], edgeEnd[edge], &x.u, &w, &x.q) ||
            x.u < 0.0 || x.u > 1.0 || w < 0.0 || w > 1.0) {
            continue;
        }
        x.s = edge == 0 ? w : (edge == 1 ? 1.0 - w : 0.0);
        x.t = edge == 0 ? 0.0 : w;
        if (found == 0) {
            slot[0] = x;
            found = 1;
        } else if (!NearlyEqual(x.u, slot[0].u)) { // the same point again: a corner
            slot[1] = x;
            found = 2;
        }
    }
    if (found == 0) {
        return false;
    }
    if (found == 2) {
        if (slot[1].u < slot[0].u) {
            std::swap(slot[0], slot[1]);
        }
    } else {
        // One crossing: the segment runs from an end inside the triangle to it, or only
        // touches the triangle there.
        Crossing end;
        if (!NearlyEqual(slot[0].u, 0.0) && PointInTriangle(p0, a, b, c, &end.s, &end.t)) {
            end.q = p0;
            slot[1] = slot[0];
            slot[0] = end;
        } else if (!NearlyEqual(slot[0].u, 1.0) && PointInTriangle(p1, a, b, c, &end.s, &end.t)) {
            end.q = p1;
            slot[1] = end;
        } else {
            slot[1] = slot[0];
        }
    }
    *q0 = slot[0].q;
    *s0 = slot[0].s;
    *t0 = slot[0].t;
    *q1 = slot[1].q;
    *s1 = slot[1].s;
    *t1 = slot[1].t;
    return true;
}

bool ClipSegmentToTriangle3D(Point3D& p0, Point3D& p1, Point3D a, Point3D b, Point3D c, double* s0,
                             double* t0, double* s1, double* t1) {
    const Point3D n = UnitNormal(VectorBetween(a, b), VectorBetween(a, c));
    const double nx = std::fabs(n.x);
    const double ny = std::fabs(n.y);
    const double nz = std::fabs(n.z);
    std::int16_t first = 1; // kept coordinates (v, h) and the dropped one
    std::int16_t second = 2;
    std::int16_t dropped = 0;
    if (nz > nx && nz > ny) {
        first = 0;
        second = 1;
        dropped = 2;
    } else if (ny > nx && ny > nz) {
        first = 0;
        second = 2;
        dropped = 1;
    }
    const auto project = [first, second](Point3D p) {
        return DoublePoint{GetVectorComponent(p, first), GetVectorComponent(p, second)};
    };
    const DoublePoint from = project(p0);
    const DoublePoint to = project(p1);
    DoublePoint q0;
    DoublePoint q1;
    if (!ClipSegmentToTriangle(from, to, project(a), project(b), project(c), &q0, &q1, s0, t0, s1,
                               t1)) {
        return false;
    }
    const double length = Distance2D(from, to);
    const double c0 = GetVectorComponent(p0, dropped);
    const double c1 = GetVectorComponent(p1, dropped);
    const auto lift = [&](DoublePoint q) {
        const double ratio = length > 0.0 ? Distance2D(from, q) / length : 0.0;
        Point3D p;
        SetVectorComponent(p, first, q.v);
        SetVectorComponent(p, second, q.h);
        SetVectorComponent(p, dropped, c0 + (c1 - c0) * ratio);
        return p;
    };
    p0 = lift(q0);
    p1 = lift(q1);
    return true;
}

bool IntSegmentsCross(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) {
    const IntRect box1{MinInt(x1, x2), MinInt(y1, y2), MaxInt(x1, x2), MaxInt(y1, y2)};
    const IntRect box2{MinInt(x3, x4), MinInt(y3, y4), MaxInt(x3, x4), MaxInt(y3, y4)};
    IntRect common;
    if (!IsIntRectEmpty(box1) && !IsIntRectEmpty(box2) && !IntersectIntRect(box1, box2, &common)) {
        return false;
    }
    const int side3 = SideOfLine(x3, y3, x1, y1, x2, y2);
    const int side4 = SideOfLine(x4, y4, x1, y1, x2, y2);
    const int side1 = SideOfLine(x1, y1, x3, y3, x4, y4);
    const int side2 = SideOfLine(x2, y2, x3, y3, x4, y4);
    return side3 * side4 < 0 && side1 * side2 < 0;
}

bool IntSegmentsCrossAt(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4,
                        IntPoint* point) {
    if (!IntSegmentsCross(x1, y1, x2, y2, x3, y3, x4, y4)) {
        return false;
    }
    IntCrossingPoint(x1, y1, x2, y2, x3, y3, x4, y4, point);
    return true;
}

void IntCrossingPoint(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4,
                      IntPoint* point) {
    IntPoint first{x3, y3};
    IntPoint second{x4, y4};
    const int firstSide = SideOfLine(x3, y3, x1, y1, x2, y2);
    if (firstSide == 0) {
        *point = first;
        return;
    }
    if (SideOfLine(x4, y4, x1, y1, x2, y2) == 0) {
        *point = second;
        return;
    }
    // The first halving has no previous mid to compare with: a start at (0, 0) would end the
    // search at once whenever the segment's middle lies next to the origin.
    IntPoint mid;
    IntPoint previous;
    bool havePrevious = false;
    for (;;) {
        mid = Halfway(first, second);
        const int side = SideOfLine(mid.x, mid.y, x1, y1, x2, y2);
        if (side == 0) {
            break;
        }
        (side == firstSide ? first : second) = mid;
        if (havePrevious && std::llabs(std::int64_t{mid.x} - previous.x) < 2 &&
            std::llabs(std::int64_t{mid.y} - previous.y) < 2) {
            break;
        }
        previous = mid;
        havePrevious = true;
    }
    *point = mid;
}

bool ClipSegmentToRect(IntPoint& p1, IntPoint& p2, std::int32_t left, std::int32_t top,
                       std::int32_t right, std::int32_t bottom) {
    return ClipToBands(p1, p2, 0, left, right, top, bottom);
}

bool VHSegment::Crosses(const VHSegment& other) const {
    return IntSegmentsCross(startH, startV, endH, endV, other.startH, other.startV, other.endH,
                            other.endV);
}

IntPoint VHSegment::CrossingPoint(const VHSegment& other) const {
    IntPoint point;
    IntCrossingPoint(startH, startV, endH, endV, other.startH, other.startV, other.endH, other.endV,
                     &point);
    return point;
}

bool VHSegment::ClipToRect(std::int32_t top, std::int32_t left, std::int32_t bottom,
                           std::int32_t right) {
    IntPoint start{startH, startV};
    IntPoint end{endH, endV};
    if (!ClipToBands(start, end, 1, top, bottom, left, right)) {
        return false;
    }
    startV = start.y;
    startH = start.x;
    endV = end.y;
    endH = end.x;
    return true;
}

std::array<IntPoint, 7> ThickLineOutlineCorners(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                                std::int32_t y2, std::int32_t w) {
    const std::int64_t minX = std::min(x1, x2);
    const std::int64_t maxX = std::max(x1, x2);
    const std::int64_t minY = std::min(y1, y2);
    const std::int64_t maxY = std::max(y1, y2);
    const std::int64_t in = w;       // toward the top left
    const std::int64_t out = in + 1; // toward the bottom right, past the last pixel
    const auto corner = [](std::int64_t x, std::int64_t y) {
        return IntPoint{ClampTo32(x), ClampTo32(y)};
    };
    const bool risesToRight = (x1 == maxX && y1 == minY) || (x2 == maxX && y2 == minY);
    std::array<IntPoint, 7> outline;
    if (risesToRight) {
        outline = {corner(minX - in, maxY - in),   corner(maxX - in, minY - in),
                   corner(maxX + out, minY - in),  corner(maxX + out, minY + out),
                   corner(minX + out, maxY + out), corner(minX - in, maxY + out),
                   corner(minX - in, maxY - in)};
    } else {
        outline = {corner(minX + out, minY - in),  corner(maxX + out, maxY - in),
                   corner(maxX + out, maxY + out), corner(maxX - in, maxY + out),
                   corner(minX - in, minY + out),  corner(minX - in, minY - in),
                   corner(minX + out, minY - in)};
    }
    return outline;
}

bool ThickLineOutlinePoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                            IntPointArray& points, std::int32_t w) {
    points.SetSize(0, -1);
    for (const IntPoint& corner : ThickLineOutlineCorners(x1, y1, x2, y2, w)) {
        points.InsertAt(points.Count() + 1, corner, 1);
    }
    return points.Error() == 0;
}

bool PointsWithin(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t e) {
    return std::llabs(std::int64_t{x1} - x2) <= e && std::llabs(std::int64_t{y1} - y2) <= e;
}

bool HitThickLine(IntPoint point, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2, std::int32_t w) {
    // The line's box inflated by w; its right and bottom edges lie outside.
    const std::int64_t left = std::int64_t{std::min(x1, x2)} - w;
    const std::int64_t right = std::int64_t{std::max(x1, x2)} + w;
    const std::int64_t top = std::int64_t{std::min(y1, y2)} - w;
    const std::int64_t bottom = std::int64_t{std::max(y1, y2)} + w;
    if (point.x < left || point.x >= right || point.y < top || point.y >= bottom) {
        return false;
    }
    return PolygonHoldsPixel(ThickLineOutlineCorners(x1, y1, x2, y2, w), point);
}
