// The down-flooding points: at most 40 named points of the vessel through which water enters
// once they are immersed, with the searches that find, from clearance samples of a heel scan,
// the heel angles at which a point crosses the water surface. Records are 1-based.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/vectors.h" // Point3D

inline constexpr int kMaxDownFloodingPoints = 40;
// The down-flooding angle (degrees) answered when no point immerses: beyond every heel.
inline constexpr double kNoDownFloodingAngle = 200.0;

// One crossing of the water surface; all zero after a reset. Clearance: height of the point
// above the water surface (> 0 dry, <= 0 wet).
struct ImmersionSearch {
    std::int32_t found = 0;
    double angle = 0.0; // interpolated crossing angle, in the unit of the scan's heel angles
    std::int32_t hasDry = 0;
    double dryAngle = 0.0;
    double dryClearance = 0.0; // > 0
    std::int32_t hasWet = 0;
    double wetAngle = 0.0;
    double wetClearance = 0.0; // <= 0
};

struct DownFloodRecord {
    std::string name;
    Point3D position; // design coordinates
    ImmersionSearch first;
    ImmersionSearch second;
};

int DownFloodingPointCount();
// Start-up value of the list: no points, saved.
void ClearDownFloodingPoints();
// 1 while the points hold nothing unwritten; an edit of a point clears it.
std::int32_t& DownFloodingPointsSaved();
// Inserts a point named "DF point" at the origin at i (1..count + 1). Refused at 40 points and
// outside 1..count + 1.
void InsertDownFloodingPoint(int i);
// Removes point i, clamped to 1..count; nothing on an empty list. Stage positions stay.
void DeleteDownFloodingPoint(int i);
// Record at 0-based index 0..DownFloodingPointCount() - 1 (checked).
DownFloodRecord& DownFloodRecordAt(int index);
// The stage positions (0-based index 0..39), recomputed by the stage refresh.
Point3D* DownFloodStagePositions();
Point3D& Point3DAt(Point3D* points, int index);

void ResetImmersionSearches(DownFloodRecord& record);
void ResetAllImmersionSearches();
// A sample of the heel scan: to the first search until it has an angle, then to the second.
// Negative heel angles are ignored.
void AddScanSample(DownFloodRecord& record, double angle, double clearance);
// Keeps the dry and the wet sample nearest the surface.
void AddClearanceSample(ImmersionSearch& search, double angle, double clearance);
// Interpolates the angle of clearance 0 when both samples exist and their clearances differ.
// The found flag.
int FindDownFloodingAngle(ImmersionSearch& search);
// FindDownFloodingAngle, and *angle when found.
int SearchAngle(ImmersionSearch& search, double* angle);
// The determined angles of the record, the smaller in *first; the number reported (0..2).
// An output is written only when an angle is reported in it.
std::int16_t FindImmersionAngles(DownFloodRecord& record, double* first, double* second);
