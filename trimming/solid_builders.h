// Builders of closed primitive solids made of design surfaces: a box, an elliptic cylinder, a
// sphere and a hemisphere, centred on the design origin with their axis along x (0), y (1) or
// z (2). `symmetric` mirrors a half solid about the centreplane, `ends` adds flat end caps,
// `sides` 2 builds a full solid on both sides of the centreplane (any other value the half
// with y of 0 and above). The first surfaces of an empty design fix the zero point.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kFullSolid = 2; // the `sides` value of a full solid

// Rational weights of the builders' nets (six decimals).
inline constexpr double kSolidEdgeWeight = 0.333333;
inline constexpr double kSolidInnerWeight = 0.111111;

void AddBoxSolid(double length, double breadth, double depth, int axis, int symmetric, int ends,
                 int sides);
// Semi-axis b along the second and c along the first of the axes across the cylinder's axis
// (y and z for axis 0, x and z for axis 1, x and y for axis 2).
void AddCylinderSolid(double length, double b, double c, int axis, int symmetric, int ends,
                      int sides);
void AddSphereSolid(double radius, int symmetric, int sides);
void AddHemisphereSolid(double radius, int axis, int symmetric, int ends, int sides);

// One B-spline surface of two flat faces at right angles (orientation 0: rows at x0 and x1;
// 1: columns at y0 and y1; 2: columns at z0 and z1). Its index, 0 when none was added.
int AddBoxFacePair(const std::string& name, int symmetric, int sides, double x0, double x1,
                   double y0, double y1, double z0, double z1, int orientation,
                   std::int16_t normalPositive);
// One NURB cap of 2 x 4 points closing the half ellipse (semi-axes p, q) at `position` along the
// axis. Its index, 0 when none was added.
int AddEndCap(const std::string& name, int symmetric, int sides, double position, double p,
              double q, int axis, std::int16_t normalPositive);
// Writes half an ellipse about the axis at `position` (side 0 toward the positive second axis,
// other sides the negative one): row `index` for axis 0, column `index` for axes 1 and 2; the
// middle points take `middle` and the ends `end` as weights.
void SetHalfEllipseRow(int surface, int index, int side, double position, double p, double q,
                       int axis, double middle, double end);
// Writes control point (row, column) in full.
void SetNetPoint(int surface, int row, int column, double x, double y, double z, double w,
                 std::uint16_t flags, std::int16_t linkGroup);
