// The design's reference geometry beside the surfaces: the grid (stations, buttocks,
// waterlines, diagonals with their angles, planes through three points), the markers, the
// frame of reference and the current station. Every index is 1-based; a getter answers a
// neutral value outside its range and a setter ignores such an index. Design z grows downward.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h" // TDynArray
#include "foundation/vectors.h"   // Point3D
#include "geometry/curve_point.h" // TCurvePoint

// One grid line: x of a station, y of a buttock, z of a waterline, a diagonal's position value
// (or, in the angle list, its angle in degrees).
struct TGridLine {
    float position = 0.0f;
    std::string name;
};
using NamedItemArray = TDynArray<TGridLine>;

// The grid lists.
enum class GridList { stations, buttocks, waterlines, diagonals, diagonalAngles };

inline constexpr int kMaxStations = 350; // limits on adding (counts stay below them)
inline constexpr int kMaxButtocks = 100;
inline constexpr int kMaxWaterlines = 100;
inline constexpr int kMaxDiagonals = 50;
inline constexpr int kMaxGridPlanes = 10; // at most
inline constexpr int kMaxMarkers = 30000; // at most
inline constexpr int kGridNameLength = 15;
inline constexpr int kDesignNameList = 150; // item 4 "DWL", 6 "Rotation pt."
inline constexpr int kDwlNameItem = 4;

// A plane through three points.
struct TGridPlane {
    std::string name;
    std::int16_t kind = 0; // 1 when added
    TCurvePoint points[3] = {};
};

struct TMarker {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    std::int16_t hidden = 0;  // outside the region of the last region hiding
    std::int16_t station = 0; // 1..350
    std::int32_t screenX = 0; // last drawn pixel; 32000, 32000 not drawn
    std::int32_t screenY = 0;
    std::int32_t tag = 0;
};

// Midships is always the mean of the perpendiculars.
struct TFrameOfReference {
    double aftPerpendicular = 0.0;
    double midships = 0.0;
    double dwl = 0.0; // z of the datum waterline
    double forwardPerpendicular = 0.0;
    double baseline = 0.0; // z
};

// Start-up: empty grid, planes and markers, display switches reset, view tables at their
// start values, frame of reference zero, current station 0, animation frames 20, CP size 3.
void InitDesignGrid();

int StationCount();
int ButtockCount();
int WaterlineCount();
int DiagonalCount();
int PlaneCount();
int GridListCount(GridList list);

double StationPosition(int i);
double ButtockPosition(int i);
double WaterlinePosition(int i); // 0: DWLHeight()
double DiagonalAngle(int i);
double DiagonalPosition(int i);
void SetStationPosition(int i, double x);
void SetButtockPosition(int i, double y);
void SetWaterlinePosition(int i, double z);
void SetDiagonalAngle(int i, double angle);
void SetDiagonalPosition(int i, double position);

// Appends a line of that position with an empty name (nothing when the list cannot grow);
// the offsets are discarded in every case.
void AppendGridLine(double value, GridList list);
void AddStationIfRoom(double x);
void AddButtockIfRoom(double y);
void AddWaterlineIfRoom(double z);
void AddDiagonalIfRoom(double position, double angle);
// Drops the last line when there is one; the offsets are discarded in every case.
void RemoveLastGridLine(GridList list);
void RemoveLastStation();
void RemoveLastButtock();
void RemoveLastWaterline();
void RemoveLastDiagonal(); // with its angle
void RemoveLastPlane();
// Every station, waterline, buttock and diagonal (the planes stay).
void RemoveAllGridLines();

// Names keep their first 15 characters; "*" gives the list's prefix and the index.
void SetStationName(int i, const std::string& name);
void SetButtockName(int i, const std::string& name);
void SetWaterlineName(int i, const std::string& name);
void SetDiagonalName(int i, const std::string& name);
void SetPlaneName(int i, const std::string& name);
std::string GetStationName(int i);
std::string GetButtockName(int i);
std::string GetWaterlineName(int i); // 0: "DWL"
std::string GetDiagonalName(int i);
std::string GetPlaneName(int i);

// Adds a plane named "i<index>" of kind 1 while fewer than 10 exist, then discards the
// offsets; with 10 planes nothing happens at all.
void AddGridPlane(const TCurvePoint& p1, const TCurvePoint& p2, const TCurvePoint& p3);
void SetPlanePoints(int i, const TCurvePoint& p1, const TCurvePoint& p2, const TCurvePoint& p3);
// Default points outside the range.
void GetPlanePoints(int i, TCurvePoint* p1, TCurvePoint* p2, TCurvePoint* p3);
// c: 1..3 x, y, z of the first point, 4..6 of the second, 7..9 of the third.
void SetPlaneCoordinate(int i, int c, double value);
double PlaneCoordinate(int i, int c);
void SetPlaneKind(int i, std::int16_t kind);
std::int16_t PlaneKind(int i);
TGridPlane GetGridPlane(int i);
void SetGridPlane(int i, const TGridPlane& plane);

int MarkerCount();
// Inserts a copy after position n (clamped to 0..count) with hidden and tag cleared; refused
// with 30000 markers.
void InsertMarker(const TMarker& marker, int n);
void DeleteMarker(int i);
TMarker GetMarker(int i); // all zero outside the range
void SetMarker(int i, double x, double y, double z, int hidden, int station, std::int32_t screenX,
               std::int32_t screenY, std::int32_t tag);
void SetMarkerTag(int i, std::int32_t value);
// (32000, 32000) outside the range.
void MarkerScreenPoint(int i, std::int32_t* x, std::int32_t* y);
void SetMarkerScreenPoint(int i, std::int32_t x, std::int32_t y);
// Within the control-point size s of (cx, cy): cx - s <= px < cx + s + 1, the same for y.
bool NearPixel(int px, int py, int cx, int cy);
// By the markers display mode: 2 every marker, 1 those of the current station, else none.
bool MarkerHit(int px, int py, int i);
// Removes every marker equal to an earlier one within 0.001 in x, y and z.
void RemoveDuplicateMarkers();
// restrict: hidden = 1 for markers not strictly inside the box of the in-region mesh points
// of the visible surfaces; otherwise every hidden = 0.
void UpdateMarkerHiding(bool restrict);

TFrameOfReference FrameOfReference();
// Stores the values; midships becomes the mean of the perpendiculars whatever is passed.
void SetFrameOfReference(double aftPerpendicular, double midships, double dwl,
                         double forwardPerpendicular, double baseline);
double DWLHeight();

// 0 without a design; a stored index in 0..StationCount() as it is; otherwise the middle
// station (StationCount() + 1) / 2, which is stored.
int GetCurrentStation();
void SetCurrentStation(int n);

// The kernel's view of the markers: position and tag.
void DesignMarkerForKernel(int index, Point3D* position, std::int32_t* tag);
