// Fluid properties of a tank filled to a level or to a wanted fill, found by a bracketed level
// search, and the tank's calibration table: from the tank's sections (and its linked tanks'),
// cut at the level in stage position and integrated along the tank. Plain tanks only.
#pragma once

#include "foundation/vectors.h"        // Point3D
#include "sections/section_services.h" // TTankCalibrationRow

inline constexpr int kTankSearchIterations = 20;
inline constexpr int kPlainTank = 0;

// Volume, centre (design coordinates, heel removed) and, unless skipped, the free-surface
// second moment at the level; fraction, sounding and ullage 0.
void TankPropertiesAtLevel(int tank, double level, TTankCalibrationRow* row, bool skipFreeSurface);
// The volume at the level by plain trapezoids.
double TankVolumeAtLevel(int tank, double level);
// The level within top..bottom whose fill fraction is the target within tol, from the first
// level; the row at the level found (or the last one tried after 20 iterations).
void FindTankLevelForFill(int tank, double top, double bottom, double first, double target,
                          double full, double tol, TTankCalibrationRow* row, bool skipFreeSurface);
// The fill state for a fraction, or a volume when byVolume. 1 for a plain tank, else 0 with
// the row untouched.
int TankFillState(int tank, double amount, bool byVolume, TTankCalibrationRow* row);
// Builds and stores the tank's calibration table.
void CalibrateTank(int tank);
// The sounding step of a tank depth: the first of the table's steps giving at most 26 steps.
double CalibrationStep(double depth, bool metric);
// The point with the heel taken out (the unheel matrix).
Point3D UnheelPoint(const Point3D& point);
