// The import configurations, the kind list, their registry section and the import settings
// of the import options object.
#include "exchange/import_configurations.h"

#include <algorithm>
#include <cmath>

#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/registry.h"

namespace {

// Keeps the import configurations and the per-kind choices in two shared lists, loads and saves
// them through one registry section, and maps file points to design coordinates. The options
// object refers to its current configuration by number. Its getters go through Reading, which
// looks the kind up on first use and falls back to configuration 1; its setters write straight
// into the shared list and do nothing without a current configuration. Loading has to come before
// a kind lookup, because the remembered number is checked against the list's size. Changes reach
// the registry in SaveImportConfigurations.
constexpr int kGrowBy = 15;
const char* const kSection = "Import Configurations";
const char* const kCountName = "NumOfConfigs";
constexpr float kDefaultArcRes = 0.002f;

// The values of a configuration that has none stored.
ImportConfiguration AbsentConfiguration() {
    // XDir and the surface flags keep their zeros. The result equals the defaults in
    // kIntegerFields, so change both together.
    ImportConfiguration c;
    c.Name = "??";
    c.Units = 2;
    c.XPos = c.YPos = c.ZPos = 1;
    c.YDir = kImportAxisY;
    c.ZDir = kImportAxisZ;
    c.ArcRes = kDefaultArcRes;
    return c;
}

// Configuration 3 stores its unit under "3-Units".
std::string ValueName(int n, const char* suffix) {
    return std::to_string(n) + "-" + suffix;
}

// The ten integer fields in registry order, with their defaults.
struct IntegerField {
    const char* name;
    std::int32_t ImportConfiguration::*field;
    std::int16_t defaultValue;
};
// Loading and saving both walk this table, so a renamed entry no longer finds the value stored
// under its old name.
constexpr IntegerField kIntegerFields[] = {
    {"Units", &ImportConfiguration::Units, 2},   {"XDir", &ImportConfiguration::XDir, 0},
    {"XPos", &ImportConfiguration::XPos, 1},     {"YDir", &ImportConfiguration::YDir, 1},
    {"YPos", &ImportConfiguration::YPos, 1},     {"ZDir", &ImportConfiguration::ZDir, 2},
    {"ZPos", &ImportConfiguration::ZPos, 1},     {"RevU", &ImportConfiguration::RevU, 0},
    {"RevW", &ImportConfiguration::RevW, 0},     {"SwapUW", &ImportConfiguration::SwapUW, 0},
};

} // namespace

TDynArray<ImportConfiguration>& ImportConfigurationList() {
    static TDynArray<ImportConfiguration> list;
    return list;
}

TDynArray<ImportKindEntry>& ImportKindList() {
    static TDynArray<ImportKindEntry> list;
    return list;
}

// Code 2, metres, has no case of its own and shares the default.
double ImportUnitFactorOf(std::int32_t units) {
    switch (units) {
    case 0:
        return 0.001;
    case 1:
        return 0.01;
    case 3:
        return 0.30480000000029017;
    case 4:
        return 0.02539999999997257;
    default:
        return 1.0;
    }
}

void AssignImportAxis(TImportAxes* axes, int axis, std::int32_t d) {
    const std::int32_t old = axes->dir[axis];
    // With directions 0, 1, 2, giving axis 0 direction 2 hands 0 to axis 2, and the result is 2,
    // 1, 0. The signs stay with their axes and do not move with the directions.
    for (int other = 0; other < 3; ++other) {
        if (other != axis && axes->dir[other] == d) {
            axes->dir[other] = old;
        }
    }
    axes->dir[axis] = d;
}

double MapImportAxis(const TImportAxes& axes, int axis, double factor, double x, double y,
                     double z) {
    const double p[3] = {x, y, z};
    const std::int32_t dir = axes.dir[axis];
    double v = dir >= 0 && dir <= 2 ? p[dir] : p[axis];
    // The z test is the reverse of the other two because design z grows downward. With pos 1 and
    // millimetres, a file height of 2500 becomes -2.5; with pos 0 it becomes 2.5.
    const bool negate = axis == 2 ? axes.pos[2] != 0 : axes.pos[axis] == 0;
    if (negate) {
        v = -v;
    }
    return v * factor;
}

void InitImport() {
    ResetImportedGeometry();
    LoadImportConfigurations();
}

void ExitImport() {
    SaveImportConfigurations();
}

void SetDefaultImportConfigurations() {
    TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    if (list.SetSize(2, kGrowBy) == 0) {
        return;
    }
    ImportConfiguration& first = list.At(1);
    // Clears whatever an entry kept from the earlier list, so the surface flags are zero too.
    first = ImportConfiguration{};
    first.Name = "Default - Trellin";
    first.Units = 2;
    first.XDir = kImportAxisX;
    first.XPos = 1;
    first.YDir = kImportAxisZ;
    first.YPos = 1;
    first.ZDir = kImportAxisY;
    // With these choices a file point (x, y, z) in metres becomes design (x, z, y).
    first.ZPos = 0;
    first.ArcRes = 0.002;
    ImportConfiguration& second = list.At(2);
    // Copies unit, x axis and arc length; only the name and the lines below differ. Here (x, y, z)
    // becomes (x, y, -z).
    second = first;
    second.Name = "Default - Tessival";
    second.YDir = kImportAxisY;
    second.ZDir = kImportAxisZ;
    second.ZPos = 1;
}

void LoadImportConfigurations() {
    const TRegistry registry(kSection);
    const std::int32_t count = registry.GetLong(kCountName, 0);
    TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    // The range is tested before SetSize, so a bad stored count never sizes the list. A failed
    // resize also ends in the defaults.
    if (count >= 1 && count <= kMaxImportConfigurations && list.SetSize(count, kGrowBy) != 0) {
        for (int n = 1; n <= count; ++n) {
            ImportConfiguration& c = list.At(n);
            c.Name = registry.GetString(ValueName(n, "Name"), "??");
            for (const IntegerField& f : kIntegerFields) {
                c.*f.field = registry.GetShort(ValueName(n, f.name), f.defaultValue);
            }
            const float arcRes = registry.GetFloat(ValueName(n, "ArcRes"), kDefaultArcRes);
            // A stored infinity or NaN would otherwise reach the arc segment length.
            c.ArcRes = std::isfinite(arcRes) ? arcRes : kDefaultArcRes;
        }
    } else {
        SetDefaultImportConfigurations();
    }
    // Kind entries hold numbers into the list just replaced, so they are dropped, and the options
    // object forgets its lookup to make the next use read the registry again.
    ImportKindList().SetSize(0, kGrowBy);
    ImportOptions().ResetImportKind();
}

void SaveImportConfigurations() {
    const TRegistry registry(kSection);
    const TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    // The count decides what the next load reads, so values under higher numbers left by a longer
    // list are ignored. A count of 0 brings the defaults back.
    registry.PutLong(kCountName, list.Count());
    for (int n = 1; n <= list.Count(); ++n) {
        const ImportConfiguration& c = list.At(n);
        registry.PutString(ValueName(n, "Name"), c.Name);
        for (const IntegerField& f : kIntegerFields) {
            // Narrowed to 16 bits to match GetShort in the load.
            registry.PutInt(ValueName(n, f.name), static_cast<std::int16_t>(c.*f.field));
        }
        registry.PutFloat(ValueName(n, "ArcRes"), static_cast<float>(c.ArcRes));
    }
    const TDynArray<ImportKindEntry>& kinds = ImportKindList();
    for (int i = 1; i <= kinds.Count(); ++i) {
        // The value name is the bare kind name, without a number prefix. Kinds not looked up since
        // the last load have no entry and are not written.
        registry.PutLong(kinds.At(i).KindName, kinds.At(i).ConfigNumber);
    }
}

int LookUpImportKind(const std::string& kindName, std::int32_t* current) {
    TDynArray<ImportKindEntry>& kinds = ImportKindList();
    const int position = kinds.Count() + 1;
    if (kinds.SetSize(position, kGrowBy) == 0) {
        return 0;
    }
    std::int32_t number = TRegistry(kSection).GetLong(kindName, 1);
    // An empty configuration list also turns every number into 1.
    if (number < 1 || number > ImportConfigurationList().Count()) {
        number = 1;
    }
    *current = number;
    kinds.At(position).KindName = kindName;
    kinds.At(position).ConfigNumber = number;
    return position;
}

// The import settings of the import options object ------------------------------------------

void TImportOptionsDialog::SetImportKind(const std::string& name, std::int32_t number) {
    // Only a changed name calls for a new lookup; setting the same kind again keeps the current
    // configuration.
    if (name != kindName) {
        lookedUp = 0;
    }
    kindName = name;
    kindNumber = number;
}

void TImportOptionsDialog::EnsureImportKind() {
    // Without a kind name the current number stays as it is, 1 after a reset.
    if (lookedUp != 0 || kindName.empty()) {
        return;
    }
    kindEntry = LookUpImportKind(kindName, &currentConfig);
    // Set even when the lookup returned 0, so a failed one is not repeated; currentConfig then
    // keeps its earlier value.
    lookedUp = 1;
}

void TImportOptionsDialog::ResetImportKind() {
    kindName.clear();
    kindNumber = 0;
    currentConfig = 1;
    kindEntry = 1;
    lookedUp = 0;
}

// Does not look the kind up itself, so callers run EnsureImportKind first. The pointer leads into
// the shared list and should not be kept across a change of its size.
ImportConfiguration* TImportOptionsDialog::Current() {
    TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    return currentConfig >= 1 && currentConfig <= list.Count() ? &list.At(currentConfig)
                                                               : nullptr;
}

const ImportConfiguration& TImportOptionsDialog::Reading() {
    EnsureImportKind();
    // Static, so that the returned reference outlives the call.
    static const ImportConfiguration absent = AbsentConfiguration();
    if (const ImportConfiguration* c = Current()) {
        return *c;
    }
    const TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    return list.Count() >= 1 ? list.At(1) : absent;
}

TImportAxes TImportOptionsDialog::Axes() {
    const ImportConfiguration& c = Reading();
    TImportAxes axes;
    axes.dir[0] = c.XDir;
    axes.dir[1] = c.YDir;
    axes.dir[2] = c.ZDir;
    axes.pos[0] = c.XPos;
    axes.pos[1] = c.YPos;
    axes.pos[2] = c.ZPos;
    return axes;
}

// Stores the directions only, not the signs. It relies on the caller having read Axes() first,
// which makes sure of the kind lookup.
void TImportOptionsDialog::StoreAxes(const TImportAxes& axes) {
    if (ImportConfiguration* c = Current()) {
        c->XDir = axes.dir[0];
        c->YDir = axes.dir[1];
        c->ZDir = axes.dir[2];
    }
}

double TImportOptionsDialog::ImportUnitFactor() {
    return ImportUnitFactorOf(Reading().Units);
}

// A raw point passes through with no axis choice, sign or unit applied.
double TImportOptionsDialog::MapImportX(double x, double y, double z, bool raw) {
    return raw ? x : MapImportAxis(Axes(), 0, ImportUnitFactor(), x, y, z);
}

double TImportOptionsDialog::MapImportY(double x, double y, double z, bool raw) {
    return raw ? y : MapImportAxis(Axes(), 1, ImportUnitFactor(), x, y, z);
}

double TImportOptionsDialog::MapImportZ(double x, double y, double z, bool raw) {
    return raw ? z : MapImportAxis(Axes(), 2, ImportUnitFactor(), x, y, z);
}

// These getters are not const because the first one called may perform the kind lookup.
std::int32_t TImportOptionsDialog::GetUnits() { return Reading().Units; }
std::int32_t TImportOptionsDialog::GetXDir() { return Reading().XDir; }
std::int32_t TImportOptionsDialog::GetXPos() { return Reading().XPos; }
std::int32_t TImportOptionsDialog::GetYDir() { return Reading().YDir; }
std::int32_t TImportOptionsDialog::GetYPos() { return Reading().YPos; }
std::int32_t TImportOptionsDialog::GetZDir() { return Reading().ZDir; }
std::int32_t TImportOptionsDialog::GetZPos() { return Reading().ZPos; }
std::int32_t TImportOptionsDialog::GetRevU() { return Reading().RevU; }
std::int32_t TImportOptionsDialog::GetRevW() { return Reading().RevW; }
std::int32_t TImportOptionsDialog::GetSwapUW() { return Reading().SwapUW; }
double TImportOptionsDialog::GetArcRes() { return Reading().ArcRes; }

void TImportOptionsDialog::GetXAxis(std::int32_t* dir, std::int32_t* pos) {
    *dir = GetXDir();
    *pos = GetXPos();
}

void TImportOptionsDialog::GetYAxis(std::int32_t* dir, std::int32_t* pos) {
    *dir = GetYDir();
    *pos = GetYPos();
}

void TImportOptionsDialog::GetZAxis(std::int32_t* dir, std::int32_t* pos) {
    *dir = GetZDir();
    *pos = GetZPos();
}

// Without a current configuration the value is dropped; configuration 1, which Reading would
// return, is not overwritten.
void TImportOptionsDialog::StoreField(std::int32_t ImportConfiguration::*field, std::int32_t v) {
    EnsureImportKind();
    if (ImportConfiguration* c = Current()) {
        c->*field = v;
    }
}

void TImportOptionsDialog::SetUnits(std::int32_t v) {
    StoreField(&ImportConfiguration::Units, v);
}
// Writes this one direction without the swap, so two axes can end up with the same one; AssignXDir
// keeps them distinct.
void TImportOptionsDialog::SetXDir(std::int32_t v) {
    StoreField(&ImportConfiguration::XDir, v);
}
void TImportOptionsDialog::SetXPos(std::int32_t v) {
    StoreField(&ImportConfiguration::XPos, v);
}
void TImportOptionsDialog::SetYDir(std::int32_t v) {
    StoreField(&ImportConfiguration::YDir, v);
}
void TImportOptionsDialog::SetYPos(std::int32_t v) {
    StoreField(&ImportConfiguration::YPos, v);
}
void TImportOptionsDialog::SetZDir(std::int32_t v) {
    StoreField(&ImportConfiguration::ZDir, v);
}
void TImportOptionsDialog::SetZPos(std::int32_t v) {
    StoreField(&ImportConfiguration::ZPos, v);
}

// ArcRes is a double, which StoreField's pointer to an integer member cannot address.
void TImportOptionsDialog::SetArcRes(double metres) {
    EnsureImportKind();
    if (ImportConfiguration* c = Current()) {
        c->ArcRes = metres;
    }
}

void TImportOptionsDialog::AssignDir(int axis, std::int32_t d) {
    TImportAxes axes = Axes();
    AssignImportAxis(&axes, axis, d);
    StoreAxes(axes);
    // Comes last because the swap may have changed a second axis, whose radios must follow.
    RefreshAxisRadios();
}

void TImportOptionsDialog::AssignXDir(std::int32_t d) { AssignDir(0, d); }
void TImportOptionsDialog::AssignYDir(std::int32_t d) { AssignDir(1, d); }
void TImportOptionsDialog::AssignZDir(std::int32_t d) { AssignDir(2, d); }

int TImportOptionsDialog::GetConfigurationCount() const {
    return ImportConfigurationList().Count();
}

// Returns a copy, so changing it does not alter the list.
ImportConfiguration TImportOptionsDialog::GetImportConfiguration(int n) {
    EnsureImportKind();
    const TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    if (n >= 1 && n <= list.Count()) {
        return list.At(n);
    }
    return list.Count() >= 1 ? list.At(1) : AbsentConfiguration();
}

int TImportOptionsDialog::AppendImportConfiguration() {
    EnsureImportKind();
    TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    const int n = list.Count() + 1;
    if (list.SetSize(n, kGrowBy) != 0) {
        // All fields start at zero, which means millimetres and file x for all three axes, so the
        // caller has to fill them in. The current configuration does not change.
        list.At(n) = ImportConfiguration{};
    }
    // The count is read again after the attempt, so it shows whether the list grew.
    return list.Count();
}

void TImportOptionsDialog::DeleteImportConfiguration(int n) {
    EnsureImportKind();
    TDynArray<ImportConfiguration>& list = ImportConfigurationList();
    if (n < 1 || n > list.Count()) {
        currentConfig = n;
        return;
    }
    TDynArray<ImportKindEntry>& kinds = ImportKindList();
    for (int i = 1; i <= kinds.Count(); ++i) {
        if (kinds.At(i).ConfigNumber == n) {
            // Kinds that had chosen the deleted configuration go back to the default one.
            kinds.At(i).ConfigNumber = 1;
        }
    }
    list.RemoveAt(n);
    // The same position now holds the next configuration. Deleting 4 of 4 makes 3 current, and
    // deleting the only one gives 0, for which Current() returns nullptr.
    currentConfig = std::min(n, list.Count());
}

// Copies into this object's current configuration and leaves its name and surface flags alone. The
// plain setters are used because the swap of AssignXDir and its kin would alter axes already
// copied when the source repeats a direction.
void TImportOptionsDialog::CopyImportSettings(TImportOptionsDialog& other) {
    EnsureImportKind();
    SetUnits(other.GetUnits());
    SetXDir(other.GetXDir());
    SetXPos(other.GetXPos());
    SetYDir(other.GetYDir());
    SetYPos(other.GetYPos());
    SetZDir(other.GetZDir());
    SetZPos(other.GetZPos());
    SetArcRes(other.GetArcRes());
}
