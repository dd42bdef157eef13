// The imported geometry store: what the last import read, in design coordinates (metres,
// already mapped by the import configuration), kept to be drawn behind the design. Lines,
// circles and polylines of a DXF import, rational B-spline surfaces of an IGES import. Every
// list counts from 1; points are single precision and handed out as doubles.
//
// The adding operations do nothing while ImportStopFlag() is not 0 (1 after a memory failure,
// -1 set by the DXF line reader at its end). An entity with a coordinate that is not finite
// is left out; the whole store holds at most kMaxImportedPoints points.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/iges_entities.h"
#include "foundation/dyn_array.h"
#include "foundation/vectors.h" // Point3D

inline constexpr int kMaxImportedSurfaces = 200;
inline constexpr int kMaxImportedPoints = 10'000'000;

struct FloatPoint3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct ImportedLine {
    FloatPoint3 start;
    FloatPoint3 end;
};

struct ImportedCircle {
    FloatPoint3 centre;
    FloatPoint3 radius; // the radius (r, r, r) mapped like a point
};

struct ImportedPolyline {
    std::int32_t pointCount = 0;
    std::int32_t closed = 0;
    TDynArray<FloatPoint3> points;
};

std::int32_t& ImportStopFlag();

// Surfaces (IGES).
// Appends a copy when fewer than 200 are stored and the entity is of type 128.
void StoreImportedSurface(const IgesRationalSurfaceEntity& entity);
std::int16_t CountSurfacesOfType(std::int32_t typeNumber);
int CountImportedSurfaces(); // of type 128
// The n-th stored surface of type 128 into *entity; beyond them *entity is reset.
void GetImportedSurface(int n, IgesRationalSurfaceEntity* entity);
const IgesRationalSurfaceEntity& GetStoredSurface(int n); // 1 .. CountImportedSurfaces()

// Adding (the DXF reader). AddImportPoint maps the file point through ImportOptions().
void AddImportPoint(double x, double y, double z);
void FinishImportedLine();   // buffered points 1 and 2
void FinishImportedCircle(); // centre, radius vector
void FinishImportedPolyline(std::int32_t closed); // 2 or more buffered points
// The entities (lines, circles, polylines) left out since the last reset because a point of
// theirs, as mapped, is not finite.
int EntitiesLeftOutNotFinite();
// The file being read (its path, or empty between imports) that the alerts below name.
void SetImportFileName(const std::string& path);
// The alert "There is not enough memory to read the DXF file '<path>'; nothing was imported."
// (without a file: the imported geometry was emptied), the store emptied and the stop flag 1.
// Reaching kMaxImportedPoints does the same with an alert that says so.
void ImportMemoryFailure();

// Empties the store, the point buffer and the stop flag.
void ResetImportedGeometry();
// Joins lines whose ends meet (closer than 0.0001 in each coordinate) into polylines, the
// polylines already stored included, and removes every line.
void ChainImportedLines();

// Points: 2 per line plus every polyline point; segments: 1 per line, n - 1 per open and n per
// closed polyline of n points.
void GetImportedCounts(int* lines, int* circles, int* polylines, int* points, int* segments);
int BufferedImportPointCount();
void ResetImportedPointBuffer();
// Lines, circles and polylines 1 .. count (the getters of a position outside answer zeros, the
// setters do nothing there).
void GetImportedLine(int n, double* x1, double* y1, double* z1, double* x2, double* y2,
                     double* z2);
void GetImportedPolylineInfo(int n, int* pointCount, int* closed);
// (0, 0, 0) outside the polylines or their points.
void GetImportedPolylinePoint(int n, int k, double* x, double* y, double* z);
void GetImportedCircle(int n, double* cx, double* cy, double* radius);
void SetImportedLine(int n, double x1, double y1, double z1, double x2, double y2, double z2);
void SetImportedCircle(int n, double cx, double cy, double radius);
void SetImportedPolylinePoint(int n, int k, double x, double y, double z);

// Draws the lines, circles (octagons in the plane z = 0) and polylines into the current 3-D
// view of the current port by the view's depth mode; pen and colours are kept.
void DrawImportedGeometry();
// One segment from the current 3-D pen position: mode 1 in the fore colour, 2 black inside
// the depth box and grey otherwise, 3 only inside it, any other mode nothing.
void DrawImportedSegment(const Point3D& start, const Point3D& end);
