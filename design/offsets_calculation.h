// The offsets table's values: for every station where each contour (buttocks, waterlines, the
// DWL, diagonals, free edges, feature lines) crosses the hull, as an offset Y and a design
// height Z; the cell texts of the two offsets sheets; girths of sections and the search for a
// station of a given girth; removal of whole grid families and of the markers. Stations and
// contours are 1-based.
#pragma once

#include <string>

#include "geometry/curve_point.h" // TCurvePoint

inline constexpr int kOffsetsTextList = 143; // 1 "°", 2..5 the progress texts
inline constexpr int kOffsetsColumnList = 5022;

// Recomputes the whole table (with skin thickness offsets and markers at every point found
// when asked); an abort discards it.
void CalculateOffsets(bool includeThickness, bool makeMarkers);
// Entry (s, k): the first counted crossing of contour k at station s, or 0 and 0.
void ComputeOffsetPoint(int contour, int station, bool includeThickness);
// Moves a feature-line point to the crossing of the offset lines of both sides of the crease.
// 1 (unchanged for t = 0); 0 with the point unchanged when a search fails or the lines are
// parallel.
int MitreFeatureLinePoint(int surface, TCurvePoint* point, double u, double v, double t);
// The skin offset of a surface: +t outside, -t/2 centred, -t inside; 0 without thickness.
double SurfaceThicknessOffset(int surface, bool includeThickness);
int PrepareOffsetsStation(int station);

// Stored Y and Z; 0 while the table is not valid.
double OffsetValue(int station, int contour);
double OffsetHeightValue(int station, int contour);
int OffsetsStationRowCount();
// Columns: 1 contour, 2 station position, 3 offset, 4 height ("----" for both when the
// contour misses); every text empty while not valid.
void OffsetsStationCellText(int row, int column, std::string* text);
void SetOffsetsStationCell(int row, int column, const std::string& text);
int OffsetsTableRowCount();
// Row r: station (r - 1) / c + 1, contour (r - 1) % c + 1 with c contours.
void OffsetsTableCellText(int row, int column, std::string* text);
void SetOffsetsColumnTitles();

// The sum of the section lengths (in the y-z plane) of the visible surfaces at x.
double TotalGirthAt(double x);
// The length of one surface's section at x between two design heights.
double GirthBetweenHeights(int surface, double z1, double z2, double x);
// Moves *x from the forward or the aft end into the hull while the girth stays on the side of
// the target it started on, turning with half the step each time it crosses, until the girth
// there equals the target within DesignSize / 100000, at most 23 evaluations; a remembered
// position within DesignSize / 10000 also counts as found.
void FindGirthStation(double target, double* x, bool forwardStart, int* found);

void RemoveAllStations();
void RemoveAllButtocks();
void RemoveAllWaterlines(); // the DWL stays: it is the frame of reference's
void RemoveAllDiagonals();
void RemoveAllMarkers();
