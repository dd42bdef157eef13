#include "designdialogs/materials_library.h"

#include <ctime>
#include <memory>
#include <string>

#include "foundation/alerts.h"
#include "foundation/check.h"
#include "foundation/file_types.h"
#include "foundation/string_list.h"
#include "foundation/toolbox.h"
#include "foundation/utilities.h"
#include "framework/framework_app.h" // GetProgramFolder
#include "platform/settings.h"

namespace {

std::unique_ptr<MaterialsLibrary>& LibraryObject() {
    static std::unique_ptr<MaterialsLibrary> library;
    return library;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Reads to the end of a block; false once damage was found.
// String list 5600: the refusals and their reasons.
constexpr std::int16_t kNewerVersionItem = 3;
constexpr std::int16_t kDamagedItem = 4;
constexpr int kEndsEarlyItem = 11;
constexpr int kBadCountItem = 12;
constexpr int kBadVersionItem = 13;
// A version word above this is no version of the program but damage (or another file).
constexpr std::int32_t kLargestLibraryVersion = 0xFFFF;

bool Intact(int status) {
    return status != kStructureDamaged;
}

} // namespace

std::int32_t& GroupCounter() {
    static std::int32_t counter = 0;
    return counter;
}

std::int32_t& MaterialsLibraryVersion() {
    static std::int32_t version = 2;
    return version;
}

std::int32_t& MaterialsLibraryReady() {
    static std::int32_t ready = 0;
    return ready;
}

ShapeGroup::ShapeGroup() : id(static_cast<std::uint32_t>(std::time(nullptr))) {
    ++GroupCounter();
    name = GetIndString(5600, 8) + std::to_string(GroupCounter());
}

void ShapeGroup::AddShape() {
    if (shapes.SetSize(shapeCount + 1, 15) != 0) {
        ++shapeCount;
    }
}

void ShapeGroup::RemoveShape(int s) {
    if (shapes.RemoveAt(s) != 0) {
        --shapeCount;
    }
}

void ShapeGroup::Read(TFile& file, int* status) {
    std::int16_t n = 0;
    if (!ReadStructureName(file, &name, status)) {
        *status = kStructureDamaged;
        return;
    }
    *status = file.ReadShort(&reserved);
    if (*status == 0) {
        *status = file.ReadULong(&id);
    }
    if (*status == 0) {
        *status = file.ReadShort(&n);
    }
    // A shape's main block takes at least 44 bytes.
    if (*status != 0 || n < 0 || static_cast<std::uint64_t>(n) * 44 > file.BytesLeft() ||
        shapes.SetSize(n, 15) == 0) {
        *status = kStructureDamaged;
        return;
    }
    shapeCount = n;
    for (int s = 1; s <= n; ++s) {
        shapes.At(s).Read(file, status);
        if (*status != 0) {
            *status = kStructureDamaged;
            return;
        }
    }
}

void ShapeGroup::ReadExtra(TFile& file, int* status) {
    for (int s = 1; s <= shapeCount && *status == 0; ++s) {
        shapes.At(s).ReadExtra(file, status);
    }
}

void ShapeGroup::Write(TFile& file, int* status) const {
    file.WriteStr31(name);
    file.WriteShort(reserved);
    file.WriteULong(id);
    *status = file.WriteShort(shapeCount);
    for (int s = 1; s <= shapeCount; ++s) {
        int shapeStatus = 0;
        shapes.At(s).Write(file, &shapeStatus);
        if (shapeStatus != 0) {
            *status = shapeStatus;
        }
    }
}

void ShapeGroup::WriteExtra(TFile& file, int* status) const {
    for (int s = 1; s <= shapeCount; ++s) {
        shapes.At(s).WriteExtra(file, status);
    }
}

void MaterialsLibrary::New() {
    file.SetDefaultName(GetIndString(5600, 1));
    groupCount = 0;
    groups.SetSize(0);
    AddGroup();
    materials.Reset();
    SetModified(0);
}

bool MaterialsLibrary::OpenForReading() {
    if (!file.GetFullPath().empty() && file.Open(0, 1, 0, 0, 0) == 0) {
        return true;
    }
    const std::string candidates[] = {FolderOf(platform::SettingsFilePath()) + GetIndString(5600, 5),
                                      GetProgramFolder() + GetIndString(5600, 10)};
    for (const std::string& path : candidates) {
        file.SetFullPath(path);
        if (file.Open(0, 1, 0, 0, 0) == 0) {
            return true;
        }
    }
    file.SetFullPath(GetIndString(5600, 1));
    if (file.ChooseOpenFile(GetIndString(5600, 9), kFileTypeMaterialsLibrary) == 0) {
        return false;
    }
    return file.Open(0, 1, 0, 0, 1) == 0;
}

void MaterialsLibrary::Refuse(std::int16_t item, const std::string& detail,
                              const std::string& detail2) {
    const std::string path = file.GetFullPath();
    file.Close(0);
    New();
    // Forget the refused file so no later save writes over it.
    file.SetFullPath(std::string());
    WarningBeep();
    ErrorAlertFromListParams(0, 5600, item, path, detail, detail2, "");
}

void MaterialsLibrary::RefuseDamaged() {
    const int item = file.GetLastError() == kEndOfFile ? kEndsEarlyItem : kBadCountItem;
    Refuse(kDamagedItem, GetIndString(5600, item));
}

bool MaterialsLibrary::ReadOpened(std::int32_t version) {
    std::int16_t g = 0;
    int status = file.ReadShort(&g);
    // A group's main block takes at least 40 bytes.
    if (status != 0 || g < 0 || static_cast<std::uint64_t>(g) * 40 > file.BytesLeft()) {
        return false;
    }
    groups.SetSize(0);
    groupCount = 0;
    if (groups.SetSize(g, 15) == 0) {
        return false;
    }
    groupCount = g;
    for (int k = 1; k <= g; ++k) {
        groups.At(k).Read(file, &status);
        if (status != 0) {
            return false;
        }
    }
    if (version >= 2) {
        materials.Read(file, &status);
        if (status != 0) {
            return false;
        }
    }
    for (int k = 1; k <= g && status == 0; ++k) {
        groups.At(k).ReadExtra(file, &status);
    }
    return Intact(status) && status == 0;
}

void MaterialsLibrary::Open() {
    if (!OpenForReading()) {
        SetModified(0);
        return;
    }
    std::int32_t version = 0;
    if (file.ReadLong(&version) != 0) {
        RefuseDamaged();
    } else if (version > MaterialsLibraryVersion() && version <= kLargestLibraryVersion) {
        Refuse(kNewerVersionItem, std::to_string(version),
               std::to_string(MaterialsLibraryVersion()));
    } else if (version < 1 || version > MaterialsLibraryVersion()) {
        std::string reason = GetIndString(5600, kBadVersionItem);
        ParamSubstitute(&reason, std::to_string(version), "", "", "");
        Refuse(kDamagedItem, reason);
    } else if (!ReadOpened(version)) {
        RefuseDamaged();
    } else {
        file.Close(0);
    }
    SetModified(0);
}

void MaterialsLibrary::Save() {
    if (file.GetFullPath().empty()) {
        return;
    }
    if (file.Open(1, 0, 0, 0, 1) != 0) {
        return;
    }
    int status = file.WriteLong(MaterialsLibraryVersion());
    int part = file.WriteShort(groupCount);
    status = status != 0 ? status : part;
    for (int g = 1; g <= groupCount; ++g) {
        groups.At(g).Write(file, &part);
        status = status != 0 ? status : part;
    }
    materials.Write(file, &part);
    status = status != 0 ? status : part;
    for (int g = 1; g <= groupCount; ++g) {
        part = 0;
        groups.At(g).WriteExtra(file, &part);
        status = status != 0 ? status : part;
    }
    const int closed = file.Close(1);
    if (status == 0 && closed == 0) {
        file.SetFileType(kFileTypeMaterialsLibrary);
        SetModified(0);
    }
}

void MaterialsLibrary::AddGroup() {
    if (groups.SetSize(groupCount + 1, 15) != 0) {
        ++groupCount;
    }
    SetModified(1);
}

void MaterialsLibrary::AddShape(const TCurve& curve, int g, std::uint32_t* id) {
    ShapeGroup& group = groups.At(g);
    group.AddShape();
    Shape& shape = group.ShapeAt(group.GetShapeCount());
    shape.SetOutline(curve);
    *id = shape.GetId();
    SetModified(1);
}

void MaterialsLibrary::AddCutout(const TCurve& curve, int g, int s, std::uint32_t* id) {
    Shape& shape = ShapeOf(g, s);
    shape.AddCutout();
    shape.SetCutoutCurve(shape.GetCutoutCount(), curve);
    *id = shape.GetCutoutId(shape.GetCutoutCount());
    SetModified(1);
}

void MaterialsLibrary::RemoveGroup(int g) {
    if (groups.RemoveAt(g) != 0) {
        --groupCount;
    }
    SetModified(1);
}

void MaterialsLibrary::RemoveShape(int g, int s) {
    groups.At(g).RemoveShape(s);
    SetModified(1);
}

void MaterialsLibrary::RemoveCutout(int g, int s, int c) {
    ShapeOf(g, s).RemoveCutout(c);
    SetModified(1);
}

void MaterialsLibrary::FindShape(std::uint32_t id, int* g, int* s) const {
    for (int i = 1; i <= groupCount; ++i) {
        for (int j = 1; j <= groups.At(i).GetShapeCount(); ++j) {
            if (ShapeOf(i, j).GetId() == id) {
                *g = i;
                *s = j;
                return;
            }
        }
    }
    *g = 0;
    *s = 0;
}

void MaterialsLibrary::FindCutout(std::uint32_t id, int* g, int* s, int* c) const {
    for (int i = 1; i <= groupCount; ++i) {
        for (int j = 1; j <= groups.At(i).GetShapeCount(); ++j) {
            const Shape& shape = ShapeOf(i, j);
            for (int k = 1; k <= shape.GetCutoutCount(); ++k) {
                if (shape.GetCutoutId(k) == id) {
                    *g = i;
                    *s = j;
                    *c = k;
                    return;
                }
            }
        }
    }
    *g = 0;
    *s = 0;
    *c = 0;
}

void MaterialsLibrary::GetShapeOutlineById(TCurve& curve, std::uint32_t id) const {
    int g = 0;
    int s = 0;
    FindShape(id, &g, &s);
    GetShapeOutline(curve, g, s);
}

void MaterialsLibrary::GetCutoutCurveById(TCurve& curve, std::uint32_t id) const {
    int g = 0;
    int s = 0;
    int c = 0;
    FindCutout(id, &g, &s, &c);
    GetCutoutCurveAt(curve, g, s, c);
}

void MaterialsLibrary::GetShapeOutline(TCurve& curve, int g, int s) const {
    if (IsValidShape(g, s)) {
        ShapeOf(g, s).GetOutline(curve);
    } else {
        ClearCurve(curve);
    }
}

void MaterialsLibrary::GetCutoutCurveAt(TCurve& curve, int g, int s, int c) const {
    if (IsValidCutout(g, s, c)) {
        ShapeOf(g, s).GetCutoutCurve(curve, c);
    } else {
        ClearCurve(curve);
    }
}

std::uint32_t MaterialsLibrary::GetShapeId(int g, int s) const {
    return IsValidShape(g, s) ? ShapeOf(g, s).GetId() : 0;
}

std::uint32_t MaterialsLibrary::GetCutoutIdAt(int g, int s, int c) const {
    return IsValidCutout(g, s, c) ? ShapeOf(g, s).GetCutoutId(c) : 0;
}

int MaterialsLibrary::GetShapeCount(int g) const {
    return IsValidGroup(g) ? groups.At(g).GetShapeCount() : 0;
}

int MaterialsLibrary::GetCutoutCountAt(int g, int s) const {
    return IsValidShape(g, s) ? ShapeOf(g, s).GetCutoutCount() : 0;
}

std::string MaterialsLibrary::GetGroupName(int g) const {
    return IsValidGroup(g) ? groups.At(g).GetName() : std::string();
}

std::uint32_t MaterialsLibrary::GetGroupId(int g) const {
    return IsValidGroup(g) ? groups.At(g).GetId() : 0;
}

std::string MaterialsLibrary::GetShapeName(int g, int s) const {
    return IsValidShape(g, s) ? ShapeOf(g, s).GetName() : std::string();
}

std::uint32_t MaterialsLibrary::GetShapeMaterialId(int g, int s) const {
    return IsValidShape(g, s) ? ShapeOf(g, s).GetMaterialId() : 0;
}

std::string MaterialsLibrary::GetShapeMaterialName(int g, int s) const {
    return materials.GetMaterialName(materials.IndexOfMaterialId(ShapeOf(g, s).GetMaterialId()));
}

std::string MaterialsLibrary::GetCutoutName(int g, int s, int c) const {
    return IsValidCutout(g, s, c) ? ShapeOf(g, s).GetCutoutName(c) : std::string();
}

void MaterialsLibrary::GetShapeExtents(int g, int s, int c, double* ymax, double* ymin,
                                       double* zmax, double* zmin) const {
    ShapeOf(g, s).GetExtents(c, ymax, ymin, zmax, zmin);
}

void MaterialsLibrary::SetGroupName(int g, const std::string& text) {
    if (IsValidGroup(g)) {
        groups.At(g).SetName(text);
    }
    SetModified(1);
}

void MaterialsLibrary::SetShapeOutline(int g, int s, const TCurve& curve) {
    if (IsValidShape(g, s)) {
        ShapeOf(g, s).SetOutline(curve);
    }
    SetModified(1);
}

void MaterialsLibrary::SetShapeName(int g, int s, const std::string& text) {
    if (IsValidShape(g, s)) {
        ShapeOf(g, s).SetName(text);
    }
    SetModified(1);
}

void MaterialsLibrary::SetShapeMaterialId(int g, int s, std::uint32_t id) {
    if (IsValidShape(g, s)) {
        ShapeOf(g, s).SetMaterialId(id);
    }
    SetModified(1);
}

void MaterialsLibrary::SetCutoutCurveAt(int g, int s, int c, const TCurve& curve) {
    if (IsValidCutout(g, s, c)) {
        ShapeOf(g, s).SetCutoutCurve(c, curve);
    }
    SetModified(1);
}

void MaterialsLibrary::SetCutoutIdAt(int g, int s, int c, std::uint32_t id) {
    ShapeOf(g, s).SetCutoutId(c, id);
    SetModified(1);
}

void MaterialsLibrary::SetCutoutNameAt(int g, int s, int c, const std::string& text) {
    if (IsValidCutout(g, s, c)) {
        ShapeOf(g, s).SetCutoutName(c, text);
    }
    SetModified(1);
}

void MaterialsLibrary::DrawShapeOutline(int g, int s) {
    ShapeOf(g, s).DrawOutline();
}

void MaterialsLibrary::DrawShapeCutout(int g, int s, int c) {
    ShapeOf(g, s).DrawCutout(c);
}

bool MaterialsLibrary::IsValidShape(int g, int s) const {
    return IsValidGroup(g) && s >= 1 && s <= groups.At(g).GetShapeCount();
}

bool MaterialsLibrary::IsValidCutout(int g, int s, int c) const {
    return IsValidShape(g, s) && c >= 1 && c <= ShapeOf(g, s).GetCutoutCount();
}

MaterialsLibrary& TheMaterialsLibrary() {
    CORVALIND_CHECK(LibraryObject() != nullptr, "the materials library exists");
    return *LibraryObject();
}

bool MaterialsLibraryExists() {
    return LibraryObject() != nullptr;
}

void CreateMaterialsLibrary() {
    MaterialsLibraryVersion() = 2;
    GroupCounter() = 0;
    ShapeCounter() = 0;
    LibraryObject() = std::make_unique<MaterialsLibrary>();
    TheMaterialsLibrary().New();
    TheMaterialsLibrary().Open();
    MaterialsLibraryReady() = 1;
}

void ResetMaterialsLibraryModule() {
    LibraryObject().reset();
    MaterialsLibraryVersion() = 2;
    GroupCounter() = 0;
    ShapeCounter() = 0;
    MaterialsLibraryReady() = 0;
}

void CloseMaterialsLibrary() {
    if (!MaterialsLibraryExists()) {
        return;
    }
    if (TheMaterialsLibrary().IsModified() != 0) {
        TheMaterialsLibrary().Save();
    }
    LibraryObject().reset();
    MaterialsLibraryReady() = 0;
}
