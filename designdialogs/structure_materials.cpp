/*
 * Holds the list of structure materials, numbered from 1, and moves it to and from a file in
 * records of fixed size. The count is kept beside the array and has to change with it. Edits flag
 * the materials library as modified through MarkModified. Adding and reading both end in
 * MakeIdsUnique, which leaves every material with an id of its own.
 */
#include "designdialogs/structure_materials.h"

#include <bit>
#include <cstring>

#include "designdialogs/materials_library.h"
#include "designdialogs/structure_shapes.h" // NewStructureId, ReadStructureName
#include "foundation/file.h"
#include "foundation/string_list.h"
#include "foundation/string_utils.h"

namespace {

// The sum of what Write puts out for one material: name 32, kind 2, id 4, five values 20, pattern
// 8, colour 6 and 20 zero longs 80. It must change together with Read and Write.
constexpr std::uint32_t kMaterialRecordBytes = 152;

void MarkModified() {
    if (MaterialsLibraryExists()) {
        TheMaterialsLibrary().SetModified(1);
    }
}

// Damage is final: once noted, no later result replaces it. Otherwise the status is that of the
// latest call.
void Note(int* status, int result) {
    if (*status != kStructureDamaged) {
        *status = result;
    }
}

std::string Upper(std::string text) {
    ChangeCase(&text, true);
    return text;
}

} // namespace

// Unlike RemoveAllMaterials, this also clears the tag and does not flag the library.
void MaterialList::Reset() {
    count = 0;
    materials.SetSize(0);
    listTag = 0;
}

void MaterialList::AddMaterial() {
    const int n = count + 1;
    if (materials.SetSize(n, 15) == 0) {
        return;
    }
    // Raised only after the array has grown, so a failed SetSize leaves the list as it was.
    count = n;
    Material& m = materials.At(n);
    m = Material{};
    m.name = GetIndString(5640, 3) + std::to_string(n);
    m.kind = 2;
    const float defaults[5] = {100.0F, 0.012F, 0.25F, 1.0F, 2.0F};
    std::memcpy(m.values, defaults, sizeof defaults);
    MakeIdsUnique();
    MarkModified();
}

// The materials after i move down one index, so an index held elsewhere may then mean another
// material; the ids do not change.
void MaterialList::RemoveMaterial(int i) {
    if (i < 1 || i > count) {
        return;
    }
    materials.RemoveAt(i);
    --count;
    MarkModified();
}

void MaterialList::RemoveAllMaterials() {
    // Going from the end keeps each remaining index valid while the list shrinks.
    for (int n = count; n >= 1; --n) {
        RemoveMaterial(n);
    }
    MarkModified();
}

std::string MaterialList::GetMaterialName(int i) const {
    return i >= 1 && i <= count ? materials.At(i).name : std::string();
}

std::uint32_t MaterialList::GetMaterialIdAt(int i) const {
    return i >= 1 && i <= count ? materials.At(i).id : 0;
}

double MaterialList::MaterialValue(int i, int k) const {
    if (i < 1 || i > count || k < 1 || k > 5) {
        return 0.0;
    }
    return materials.At(i).values[k - 1];
}

double MaterialList::GetValueRatio(int i) const {
    // Written as a negated test so that zero, negative and NaN divisors all give 0. A new
    // material's 100 and 0.012 give about 8333.
    if (i < 1 || i > count || !(materials.At(i).values[1] > 0.0F)) {
        return 0.0;
    }
    return double{materials.At(i).values[0]} / double{materials.At(i).values[1]};
}

int MaterialList::IndexOfMaterialId(std::uint32_t id) const {
    for (int i = 1; i <= count; ++i) {
        if (materials.At(i).id == id) {
            return i;
        }
    }
    return 0;
}

// Case is ignored, and the first of several equal names wins. On a miss the id is 0.
int MaterialList::FindMaterialByName(const std::string& name, std::uint32_t* id) const {
    *id = 0;
    const std::string wanted = Upper(name);
    for (int i = 1; i <= count; ++i) {
        if (Upper(materials.At(i).name) == wanted) {
            *id = materials.At(i).id;
            return 1;
        }
    }
    return 0;
}

// The setters, unlike the getters, do not test i: the caller must pass 1..count.
void MaterialList::SetMaterialName(int i, const std::string& text) {
    materials.At(i).name = text;
    MarkModified();
}

void MaterialList::SetMaterialKind(int i, std::int16_t kind) {
    materials.At(i).kind = kind;
    MarkModified();
}

void MaterialList::SetMaterialIdAt(int i, std::uint32_t id) {
    materials.At(i).id = id;
    MarkModified();
}

// The value is narrowed to float, so 0.1 comes back from MaterialValue as about 0.1000000015. A k
// outside 1..5 stores nothing but still flags the library.
void MaterialList::StoreMaterialValue(int i, int k, double x) {
    if (k >= 1 && k <= 5) {
        materials.At(i).values[k - 1] = static_cast<float>(x);
    }
    MarkModified();
}

void MaterialList::SetMaterialPattern(int i, const MaterialPattern& pattern) {
    materials.At(i).pattern = pattern;
    MarkModified();
}

void MaterialList::SetMaterialColour(int i, const RGBColour16& colour) {
    materials.At(i).colour = colour;
    MarkModified();
}

// A zero id is filled before it is compared, so two zeros are not taken for duplicates. With ids
// 7, 0, 7 the first keeps 7 and the others get new ones. A pass that replaced a duplicate is
// followed by another, since the new id might match an entry already compared.
void MaterialList::MakeIdsUnique() {
    bool duplicate = true;
    while (duplicate) {
        duplicate = false;
        for (int i = 1; i <= count; ++i) {
            Material& a = materials.At(i);
            if (a.id == 0) {
                a.id = NewStructureId();
            }
            for (int j = 1; j <= count; ++j) {
                if (j != i && materials.At(j).id == a.id) {
                    materials.At(j).id = NewStructureId();
                    duplicate = true;
                }
            }
        }
    }
}

void MaterialList::Read(TFile& file, int* status) {
    RemoveAllMaterials();
    std::int32_t sectionVersion = 0;
    std::int32_t n = 0;
    *status = file.ReadLong(&sectionVersion);
    Note(status, file.ReadLong(&n));
    // The count is checked against the bytes left before any memory is asked for. The product is
    // taken in 64 bits because 30,000,000 records make 4,560,000,000 bytes, more than 32 bits
    // hold. The old list is already gone by now.
    if (*status != 0 || n < 0 ||
        static_cast<std::uint64_t>(n) * kMaterialRecordBytes > file.BytesLeft()) {
        *status = kStructureDamaged;
        return;
    }
    if (materials.SetSize(n, 15) == 0) {
        return;
    }
    count = n;
    for (int i = 1; i <= n; ++i) {
        Material& m = materials.At(i);
        // An unreadable name drops the whole list, including the records already read; a failure
        // in the fields below is only noted.
        if (!ReadStructureName(file, &m.name, status)) {
            *status = kStructureDamaged;
            Reset();
            return;
        }
        Note(status, file.ReadShort(&m.kind));
        Note(status, file.ReadULong(&m.id));
        for (float& value : m.values) {
            std::uint32_t bits = 0;
            Note(status, file.ReadULong(&bits));
            // Values travel as their bit patterns, 1.0 as 0x3F800000, so they come back exactly.
            value = std::bit_cast<float>(bits);
        }
        std::uint32_t patternBytes = 8;
        Note(status, file.ReadBytes(&patternBytes, m.pattern.data()));
        Note(status, file.ReadColour(&m.colour));
        // Steps over the zero longs that Write leaves at the end of a record, so the next name
        // starts in the right place.
        Note(status, file.SkipLongs(20));
        NoteStructureId(m.id);
    }
    // Has to wait until all records are in, as a repeated id may sit in the last one.
    MakeIdsUnique();
}

// The order and widths must match Read field by field. Three materials take 8 + 3 * 152 = 464
// bytes.
void MaterialList::Write(TFile& file, int* status) const {
    *status = file.WriteLong(1);
    Note(status, file.WriteLong(count));
    for (int i = 1; i <= count; ++i) {
        const Material& m = materials.At(i);
        Note(status, file.WriteStr31(m.name));
        Note(status, file.WriteShort(m.kind));
        Note(status, file.WriteULong(m.id));
        for (const float value : m.values) {
            Note(status, file.WriteULong(std::bit_cast<std::uint32_t>(value)));
        }
        std::uint32_t patternBytes = 8;
        Note(status, file.WriteBytes(&patternBytes, m.pattern.data()));
        Note(status, file.WriteColour(m.colour));
        Note(status, file.WriteZeroLongs(20));
    }
}

std::int32_t GetMaterialListTag() {
    return TheMaterialsLibrary().Materials().GetListTag();
}

void SetMaterialListTag(std::int32_t value) {
    TheMaterialsLibrary().Materials().SetListTag(value);
}
