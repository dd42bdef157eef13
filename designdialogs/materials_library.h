// The materials library: named shape groups of shapes with cutouts, the material list, the
// library file (version 2) and the one process-wide library.
#pragma once

#include <cstdint>
#include <string>

#include "designdialogs/structure_materials.h"
#include "designdialogs/structure_shapes.h"
#include "foundation/file.h"

// Increased by every construction of a ShapeGroup; 0 when the library is created.
std::int32_t& GroupCounter();
// The file version the library writes and the highest it reads.
std::int32_t& MaterialsLibraryVersion();
// 1 once the library has been created and opened.
std::int32_t& MaterialsLibraryReady();
// No library (dropped unsaved), version 2, both counters 0, not ready.
void ResetMaterialsLibraryModule();

using ShapeArray = TDynArray<Shape>;

class ShapeGroup {
public:
    ShapeGroup(); // named from string list 5600 item 8 and the counter, id the time in seconds
    virtual ~ShapeGroup() = default;
    ShapeGroup(const ShapeGroup&) = default;
    ShapeGroup& operator=(const ShapeGroup&) = default;
    ShapeGroup(ShapeGroup&&) noexcept = default;
    ShapeGroup& operator=(ShapeGroup&&) noexcept = default;

    // *status as Shape::Read; reading stops at damage.
    void Read(TFile& file, int* status);
    void ReadExtra(TFile& file, int* status);
    void Write(TFile& file, int* status) const;
    void WriteExtra(TFile& file, int* status) const;

    std::string GetName() const { return name; }
    void SetName(const std::string& text) { name = text; }
    std::uint32_t GetId() const { return id; }
    std::int16_t GetShapeCount() const { return shapeCount; }
    Shape& ShapeAt(int s) { return shapes.At(s); }
    const Shape& ShapeAt(int s) const { return shapes.At(s); }
    void AddShape();
    void RemoveShape(int s);

private:
    std::string name;
    std::int16_t reserved = 0;
    std::uint32_t id = 0;
    std::int16_t shapeCount = 0;
    ShapeArray shapes;
};

using ShapeGroupArray = TDynArray<ShapeGroup>;

// Indexes g (group), s (shape) and c (cutout) are 1-based. Operations whose comment says
// unguarded need valid indexes; the others answer an empty value for invalid ones. Every
// operation that changes the library marks it modified, also when a guard stopped it.
class MaterialsLibrary {
public:
    virtual ~MaterialsLibrary() = default;

    void New();  // one empty group, no materials, not modified
    void Open(); // reads the file (default paths, then the open dialog); not modified
    void Save(); // writes the file through a mirror; not modified only when all was written

    MaterialList& Materials() { return materials; }
    const MaterialList& Materials() const { return materials; }
    TFile& File() { return file; }

    void AddGroup();
    void AddShape(const TCurve& curve, int g, std::uint32_t* id);              // unguarded
    void AddCutout(const TCurve& curve, int g, int s, std::uint32_t* id);      // unguarded
    void RemoveGroup(int g);                                                   // unguarded
    void RemoveShape(int g, int s);                                            // unguarded
    void RemoveCutout(int g, int s, int c);                                    // unguarded

    // The first match in group, shape, cutout order; zeros when none.
    void FindShape(std::uint32_t id, int* g, int* s) const;
    void FindCutout(std::uint32_t id, int* g, int* s, int* c) const;
    void GetShapeOutlineById(TCurve& curve, std::uint32_t id) const; // cleared when none
    void GetCutoutCurveById(TCurve& curve, std::uint32_t id) const;

    void GetShapeOutline(TCurve& curve, int g, int s) const;          // cleared when invalid
    void GetCutoutCurveAt(TCurve& curve, int g, int s, int c) const; // cleared when invalid
    std::uint32_t GetShapeId(int g, int s) const;
    std::uint32_t GetCutoutIdAt(int g, int s, int c) const;
    int GetGroupCount() const { return groupCount; }
    int GetShapeCount(int g) const;
    int GetCutoutCountAt(int g, int s) const;
    std::string GetGroupName(int g) const;
    std::uint32_t GetGroupId(int g) const;
    std::string GetShapeName(int g, int s) const;
    std::uint32_t GetShapeMaterialId(int g, int s) const;
    std::string GetShapeMaterialName(int g, int s) const; // unguarded; empty without one
    std::string GetCutoutName(int g, int s, int c) const;
    void GetShapeExtents(int g, int s, int c, double* ymax, double* ymin, double* zmax,
                         double* zmin) const; // unguarded

    void SetGroupName(int g, const std::string& text);
    void SetShapeOutline(int g, int s, const TCurve& curve);
    void SetShapeName(int g, int s, const std::string& text);
    void SetShapeMaterialId(int g, int s, std::uint32_t id);
    void SetCutoutCurveAt(int g, int s, int c, const TCurve& curve);
    void SetCutoutIdAt(int g, int s, int c, std::uint32_t id); // unguarded
    void SetCutoutNameAt(int g, int s, int c, const std::string& text);
    void DrawShapeOutline(int g, int s);      // unguarded
    void DrawShapeCutout(int g, int s, int c); // unguarded

    std::int32_t IsModified() const { return modified; }
    void SetModified(std::int32_t value) { modified = value; }
    bool IsValidGroup(int g) const { return g >= 1 && g <= groupCount; }
    bool IsValidShape(int g, int s) const;
    bool IsValidCutout(int g, int s, int c) const;

private:
    // Opens the file for reading: its path, the two default paths, then the open dialog.
    bool OpenForReading();
    // Reads an opened file; false when it is damaged.
    bool ReadOpened(std::int32_t version);
    // Closes and forgets the file, starts a new library, then the alert of list 5600's item
    // with the file's path for ^0 and the details for ^1 and ^2.
    void Refuse(std::int16_t item, const std::string& detail, const std::string& detail2 = "");
    // Refuse as damaged, the reason from the file's last error.
    void RefuseDamaged();
    Shape& ShapeOf(int g, int s) { return groups.At(g).ShapeAt(s); }
    const Shape& ShapeOf(int g, int s) const { return groups.At(g).ShapeAt(s); }

    MaterialList materials;
    TFile file;
    std::int16_t groupCount = 0;
    ShapeGroupArray groups;
    std::int32_t modified = 0;
};

// The library; only while it exists.
MaterialsLibrary& TheMaterialsLibrary();
bool MaterialsLibraryExists();
// Makes the library (counters reset), New, Open; ready.
void CreateMaterialsLibrary();
// Saves a modified library and ends it.
void CloseMaterialsLibrary();
