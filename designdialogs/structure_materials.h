// The material list of the materials library: named materials with an id shapes refer to,
// a kind word, five values, a fill pattern and a colour, and its section of the library file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/rgb_colour.h"

class TFile;

using MaterialPattern = std::array<std::uint8_t, 8>;

struct Material {
    std::string name;
    std::int16_t kind = 0;
    std::uint32_t id = 0;
    float values[5] = {0.0F, 0.0F, 0.0F, 0.0F, 0.0F};
    MaterialPattern pattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    RGBColour16 colour;
};

using MaterialArray = TDynArray<Material>;

// Indexes are 1-based. Getters named guarded in their comment answer an empty value outside
// 1..count; the others need a valid index. Every setter marks the library modified.
class MaterialList {
public:
    virtual ~MaterialList() = default;

    void Reset();
    // The section; *status as Shape::Read (damage stops reading and empties the list).
    void Read(TFile& file, int* status);
    void Write(TFile& file, int* status) const;
    void AddMaterial();
    void RemoveMaterial(int i); // nothing outside 1..count
    void RemoveAllMaterials();

    int GetCount() const { return count; }
    std::string GetMaterialName(int i) const; // guarded
    std::int16_t GetMaterialKind(int i) const { return materials.At(i).kind; }
    std::uint32_t GetMaterialIdAt(int i) const; // guarded
    // Values 1 .. 5 of material i; guarded.
    double GetMaterialValue1(int i) const { return MaterialValue(i, 1); }
    double GetMaterialValue2(int i) const { return MaterialValue(i, 2); }
    double GetMaterialValue3(int i) const { return MaterialValue(i, 3); }
    double GetMaterialValue4(int i) const { return MaterialValue(i, 4); }
    double GetMaterialValue5(int i) const { return MaterialValue(i, 5); }
    MaterialPattern GetMaterialPattern(int i) const { return materials.At(i).pattern; }
    RGBColour16 GetMaterialColour(int i) const { return materials.At(i).colour; }
    double GetValueRatio(int i) const; // value 1 / value 2; 0 unless value 2 > 0
    int IndexOfMaterialId(std::uint32_t id) const; // 0 when none
    // Case-blind search; 1 with *id set, else 0 with *id 0.
    int FindMaterialByName(const std::string& name, std::uint32_t* id) const;

    void SetMaterialName(int i, const std::string& text);
    void SetMaterialKind(int i, std::int16_t kind);
    void SetMaterialIdAt(int i, std::uint32_t id);
    // Values 1 .. 5 of material i, each stored as a float.
    void SetMaterialValue1(int i, double x) { StoreMaterialValue(i, 1, x); }
    void SetMaterialValue2(int i, double x) { StoreMaterialValue(i, 2, x); }
    void SetMaterialValue3(int i, double x) { StoreMaterialValue(i, 3, x); }
    void SetMaterialValue4(int i, double x) { StoreMaterialValue(i, 4, x); }
    void SetMaterialValue5(int i, double x) { StoreMaterialValue(i, 5, x); }
    void SetMaterialPattern(int i, const MaterialPattern& pattern);
    void SetMaterialColour(int i, const RGBColour16& colour);

    std::int32_t GetListTag() const { return listTag; }
    void SetListTag(std::int32_t value) { listTag = value; }

private:
    void MakeIdsUnique();
    double MaterialValue(int i, int k) const; // k = 1..5
    void StoreMaterialValue(int i, int k, double x);

    std::int32_t count = 0;
    MaterialArray materials;
    std::int32_t listTag = 0;
};

// The tag of the library's material list.
std::int32_t GetMaterialListTag();
void SetMaterialListTag(std::int32_t value);
