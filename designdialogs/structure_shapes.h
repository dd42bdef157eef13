// Shapes of the materials library: a plane outline in (y, z) with cutouts and a material id,
// their file blocks, drawing and extents, and the ids the structure model hands out.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"    // PtrArray
#include "foundation/string_utils.h" // StringArray
#include "geometry/curve_array.h"

class TFile;

// Increased by every construction of a Shape; the library sets it to 0 when created.
std::int32_t& ShapeCounter();

// A new id for a shape, cutout or material: the milliseconds since 1970 (32 bits), raised to
// one above every id handed out or noted, so no two ids of one library repeat.
std::uint32_t NewStructureId();
// Makes later new ids exceed this one (an id read from a file).
void NoteStructureId(std::uint32_t id);
// No id handed out or noted yet.
void ResetStructureIds();

// The most points a shape or cutout curve of the library file holds.
constexpr std::int32_t kMaxShapePoints = 9999;

// Read status of a block whose counts or text fields cannot belong to an intact file.
constexpr int kStructureDamaged = 99;

class Shape {
public:
    Shape(); // named from string list 5600 item 6 and the counter, a new id
    virtual ~Shape() = default;
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
    Shape(Shape&&) noexcept = default;
    Shape& operator=(Shape&&) noexcept = default;

    // Pen moves and lines through MoveTo3D and LineTo3D (view x = y, view y = z).
    void DrawOutline();
    void DrawCutout(int i);

    // File blocks; *status receives the last file result, kStructureDamaged for a count or
    // text field no intact file holds (reading then stops).
    void Read(TFile& file, int* status);
    void ReadExtra(TFile& file, int* status);
    void Write(TFile& file, int* status) const;
    void WriteExtra(TFile& file, int* status) const;

    std::string GetName() const { return name; }
    void SetName(const std::string& text) { name = text; }
    std::uint32_t GetId() const { return id; }
    std::int16_t GetReserved() const { return reserved; }
    std::uint32_t GetMaterialId() const { return materialId; }
    void SetMaterialId(std::uint32_t value) { materialId = value; }
    void GetOutline(TCurve& curve) const { AssignCurve(curve, outline); }
    void SetOutline(const TCurve& curve);

    // Cutouts 1..GetCutoutCount(); the index is not checked here.
    std::int16_t GetCutoutCount() const { return cutoutCount; }
    std::uint32_t GetCutoutId(int i) const;
    void SetCutoutId(int i, std::uint32_t value);
    std::string GetCutoutName(int i) const { return cutoutNames.At(i); }
    void SetCutoutName(int i, const std::string& text) { cutoutNames.At(i) = text; }
    void GetCutoutCurve(TCurve& curve, int i) const { AssignCurve(curve, cutoutCurves.At(i)); }
    void SetCutoutCurve(int i, const TCurve& curve);
    int AddCutout(); // 1
    void RemoveCutout(int i);

    // Extents of the outline widened by cutout i; +-0.1 without outline points.
    void GetExtents(int i, double* ymax, double* ymin, double* zmax, double* zmin) const;

private:
    std::string name;
    std::int16_t reserved = 0;
    std::int16_t cutoutCount = 0;
    std::uint32_t id = 0;
    TCurve outline;
    CurveArray cutoutCurves;
    PtrArray cutoutIds;
    StringArray cutoutNames;
    std::uint32_t materialId = 0;
};

// Text fields of the library file: a length byte of at most 31, 31 bytes. False (and *status
// kStructureDamaged) for a longer length byte.
bool ReadStructureName(TFile& file, std::string* text, int* status);

// Total length of the polyline; 0 without points.
double CurveLength(const TCurve& curve);
// Centroid of the polyline carrying `load` per unit length; the default point for load <= 0,
// fewer than two points or a total length of 0.
TCurvePoint CurveLengthCentroid(const TCurve& curve, double load);
