// The name of a grid line put beside or below its end in the 2-D design views, in the three
// targets of the design drawing: the scaled world drawing while a view prints to scale, the
// export writer's text while an export is active, else the current port at its pen.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/vectors.h" // Point3D

// Grid families of a label.
namespace grid_family {
inline constexpr int stations = 0;
inline constexpr int buttocks = 1;
inline constexpr int waterlines = 2; // waterline 0 is the datum waterline
inline constexpr int diagonals = 3;
} // namespace grid_family

// Placement 0, 1 or 2 with the view kind chooses beside (right of the point, a little lower)
// or below (centred under it): 0 beside in the body plan (2, 22) and below in the profile
// and plan; 1 the other way round; 2 beside in every kind. On screen the point is the pen
// position; world and export take the design point with the mirror flag. size is in
// points. Kinds other than 2, 3, 4 and 22 draw nothing in the world and export targets. The
// port's pen, colours and raster mode are as before. Needs a current port.
void PlaceGridLabel(const std::string& text, int kind, int line, int family, int placement,
                    const Point3D& point, int mirror, std::int16_t size);

// Points per metre on paper (72 to the inch).
inline constexpr double kPointsPerMetre = 2834.6456693;

// The text's width in the current port's font, in points of its device (72 to the inch;
// pixels count as points on a device that gives no resolution). Needs a current port.
double TextWidthInPoints(const std::string& text);
// The current port font's ascent and descent in points of its device, the same way.
void TextHeightInPoints(double* ascent, double* descent);
