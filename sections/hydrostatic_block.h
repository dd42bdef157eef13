// The hydrostatic block of the family's hull files: hull sections, down-flooding points, the
// four section lines, loading conditions and the tank model, read from the design file at a
// given offset; the read shift added to everything read; the down-flooding point records.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/vectors.h" // Point3D
#include "geometry/curve.h"

class TFile;

inline constexpr int kMaxBlockCurvePoints = 9999;

// The shift added to every position and point read from the block (module-wide).
Point3D& ReadShift();
// Adds the read shift to every point of the curve.
void ShiftCurveByReadShift(TCurve& curve);

// One down-flooding point as the block stores it.
struct TDownFloodFileRecord {
    std::string name;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};
// The record with a 16-byte (15 characters) or 32-byte (31 characters) name, then x, y, z as
// big-endian floats. The file's last error; a coordinate that is not finite gives 13.
int ReadDownFloodRecord15(TDownFloodFileRecord* record, TFile& file);
int ReadDownFloodRecord31(TDownFloodFileRecord* record, TFile& file);
int WriteDownFloodRecord15(const TDownFloodFileRecord& record, TFile& file);
int WriteDownFloodRecord31(const TDownFloodFileRecord& record, TFile& file);

// Reads the block at `offset` of the design file (readFromFile 0: places the sections with
// CalculateHullSections and returns its result). The whole block is read first and applied
// only when complete and sound: the sections replace the set, the points are appended to the
// down-flooding points. 1; 0 when the file cannot be opened or the block is refused (file
// error 13, or 38 for an early end, shown with its message), the set and points unchanged.
int ReadHydrostaticBlock(std::uint32_t offset, const Point3D& zeroPoint, int readFromFile,
                         int tankModel);

// The last file error of ReadHydrostaticBlock (0 after success).
int HydrostaticBlockError();
