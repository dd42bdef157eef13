// The surface list and its module state.
#include "geometry/surface_list.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include "foundation/alerts.h"              // ParamSubstitute
#include "foundation/foundation_services.h" // TickProgress
#include "foundation/string_list.h"         // GetIndString
#include "geometry/cut_pieces.h"            // ClearCutPieces
#include "geometry/geometry_services.h"
#include "geometry/surface_moves.h" // InvalidateSurfaceMesh, InvalidateEverySurfaceMesh

namespace {

struct TSurfaceModuleState {
    int count = 0;
    int maximum = kMaxSurfaces;
    int current = 0;
    int precision = 2;
    int step = 2;
    int resolution = 32;
    int addBatches = 0;        // TSurfaceAddBatch objects alive
    bool idsCheckDue = false;  // an AddSurface in a batch left the ids to its end
};

TSurfaceModuleState& State() {
    static TSurfaceModuleState state;
    return state;
}

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

using TSurfaceRecords = TDynArray<std::unique_ptr<TSurface>>;

TSurfaceRecords& Records() {
    return TheSurfaceList().records;
}

// Mesh step of precision levels 0..4.
constexpr int kMeshSteps[5] = {8, 4, 2, 1, 1};

// Releases the basis slots and contents of a record and frees it.
void DestroySurfaceRecord(std::unique_ptr<TSurface>& record) {
    if (record == nullptr) {
        return;
    }
    ReleaseBasisTable(record->uBasis);
    ReleaseBasisTable(record->vBasis);
    FreeSurfaceContents(*record);
    record.reset();
}

void DestroyRecordsFrom(int first) {
    TSurfaceRecords& records = Records();
    for (int i = records.Count(); i >= first; --i) {
        DestroySurfaceRecord(records.At(i));
    }
}

void ClearCurveRange(CurveArray& curves, int first, int last) {
    for (int k = first; k <= last && k <= curves.Count(); ++k) {
        ClearCurveKeepFlags(curves.At(k));
    }
}

// The current surface may be i: visible and unlocked.
bool CanBeCurrent(int i) {
    const TSurface* s = GetSurface(i);
    return s != nullptr && s->visible != 0 && s->lockState == 0;
}

int ClampOrder(int order, int lastIndex) {
    return std::max(1, std::min(order, lastIndex + 1));
}

// Mesh rows 0..n of every surface emptied, then sized to n + 1 points; false after the first
// row that could not be sized.
bool SizeAllMeshes(int oldResolution, int n) {
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int i = 0; i <= oldResolution; ++i) {
            TickProgress();
            MeshRow(*GetSurface(s), i).SetSize(0, -1);
        }
    }
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int i = 0; i <= n; ++i) {
            TickProgress();
            if (MeshRow(*GetSurface(s), i).SetCount(n + 1) == 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Runs at program exit, so it reaches no other module state: each shared table is freed once.
TSurfaceList::~TSurfaceList() {
    std::vector<TBasisTable*> tables;
    for (int i = records.Count(); i >= 1; --i) {
        std::unique_ptr<TSurface>& record = records.At(i);
        if (record == nullptr) {
            continue;
        }
        for (TBasisTable* table : {record->uBasis, record->vBasis}) {
            if (table != nullptr &&
                std::find(tables.begin(), tables.end(), table) == tables.end()) {
                tables.push_back(table);
            }
        }
        FreeSurfaceContents(*record);
        record.reset();
    }
    for (TBasisTable* table : tables) {
        delete table;
    }
}

TSurfaceList& TheSurfaceList() {
    static TSurfaceList list;
    return list;
}

TSurfaceSettings& SurfaceSettings() {
    static TSurfaceSettings settings;
    return settings;
}

CurveArray& CutPieces() {
    static CurveArray pieces;
    return pieces;
}

void InitSurfaceModule() {
    DestroyRecordsFrom(1);
    Records().SetSize(0, -1);
    TheSurfaceList().status = 0;
    ClearCutPieces(); // 20 empty work curves, none in use
    TSurfaceModuleState& state = State();
    state.maximum = kMaxSurfaces;
    state.count = 0;
    state.addBatches = 0;
    state.idsCheckDue = false;
    SetCurrentSurface(0);
    SurfaceSettings() = TSurfaceSettings();
    SetSurfacePrecision(2);
}

int SurfaceCount() {
    return State().count;
}

int IsValidSurfaceIndex(int i) {
    return i >= 1 && i <= State().count ? 1 : 0;
}

TSurface* GetSurface(int i) {
    return IsValidSurfaceIndex(i) != 0 ? Records().At(i).get() : nullptr;
}

int GetCurrentSurface() {
    TSurfaceModuleState& state = State();
    if (state.count <= 0) {
        state.current = 0;
        return 0;
    }
    if (state.current < 1 || state.current > state.count) {
        state.current = state.count;
    }
    if (CanBeCurrent(state.current)) {
        return state.current;
    }
    for (int i = 1; i <= state.count; ++i) {
        if (CanBeCurrent(i)) {
            state.current = i; // the last such surface wins
        }
    }
    return state.current;
}

void SetCurrentSurface(int i) {
    if (i == 0) {
        State().current = 0;
    } else if (CanBeCurrent(i)) {
        State().current = i;
    }
}

namespace {

void EnsureUniqueSurfaceIdsUnlessBatched() {
    TSurfaceModuleState& state = State();
    if (state.addBatches > 0) {
        state.idsCheckDue = true;
    } else {
        EnsureUniqueSurfaceIds();
    }
}

} // namespace

int AddSurface() {
    TSurfaceModuleState& state = State();
    if (state.count >= state.maximum) {
        return 0;
    }
    if (ResizeSurfaceList(Records().Count() + 1) == 0) {
        return 0;
    }
    std::unique_ptr<TSurface>& record = Records().At(Records().Count());
    if (InitSurface(*record) == 0) {
        DestroySurfaceRecord(record);
        Records().RemoveAt(Records().Count());
        EnsureUniqueSurfaceIdsUnlessBatched();
        return 0;
    }
    state.count += 1;
    MarkSurfaceChanged(state.count);
    SetCurrentSurface(state.count);
    std::string name = GetIndString(kSurfaceNameList, kNewSurfaceNameItem);
    ParamSubstitute(&name, std::to_string(state.count), "", "", "");
    GetSurface(state.count)->name = name;
    InvalidateSurfaceMesh(state.count);
    EnsureUniqueSurfaceIdsUnlessBatched();
    return 1;
}

TSurfaceAddBatch::TSurfaceAddBatch() {
    ++State().addBatches;
}

TSurfaceAddBatch::~TSurfaceAddBatch() {
    TSurfaceModuleState& state = State();
    if (--state.addBatches == 0 && state.idsCheckDue) {
        state.idsCheckDue = false;
        EnsureUniqueSurfaceIds();
    }
}

namespace {

// Surface s's bond at edge e and its partner's bond back, cleared; no repair.
void ClearEdgeBond(int s, int e) {
    TSurface* surface = GetSurface(s);
    if (surface != nullptr && e >= 0 && e < 4) {
        const int p = surface->bonds[e].partner;
        const int k = EdgeCodeBase(surface->bonds[e].partnerEdge);
        surface->bonds[e] = TEdgeBond();
        TSurface* partner = GetSurface(p);
        if (partner != nullptr && k != edge_code::none) {
            partner->bonds[k] = TEdgeBond();
        }
    }
}

// DeleteSurface without the bond repair, which callers removing many surfaces do once.
void RemoveSurface(int i) {
    TSurfaceModuleState& state = State();
    if (IsValidSurfaceIndex(i) == 0) {
        return;
    }
    if (GetCurrentSurface() == i) {
        SetCurrentSurface(state.count - 1);
    }
    for (int e = 0; e < 4; ++e) {
        ClearEdgeBond(i, e);
    }
    for (int s = 1; s <= state.count; ++s) {
        for (TEdgeBond& bond : GetSurface(s)->bonds) {
            if (bond.partner > i) {
                bond.partner = static_cast<std::int16_t>(bond.partner - 1);
            }
        }
    }
    TSurface& surface = *GetSurface(i);
    ReleaseBasisTable(surface.uBasis);
    ReleaseBasisTable(surface.vBasis);
    for (int k = surface.stringerCount; k >= 1; --k) {
        DeleteStringer(i, k);
    }
    for (int r = 0; r <= state.resolution; ++r) {
        MeshRow(surface, r).SetSize(0, -1);
    }
    surface.mesh.SetSize(0, -1);
    SetControlNetSize(i, -1, -1);
    for (int kind : {0, 1, 2, 3, 5, 8, 9, 7, 6, 12}) {
        InvalidateSurfaceContours(i, kind);
    }
    surface.developableData.SetSize(0, -1);
    FreeSurfaceContents(surface);
    DestroySurfaceRecord(Records().At(i));
    Records().RemoveAt(i);
    state.count -= 1;
    // A later current surface moves down with its record (re-validated when next read).
    if (state.current > i) {
        state.current -= 1;
    }
}

} // namespace

void DeleteSurface(int i) {
    RemoveSurface(i);
    RepairBonds();
}

void DeleteSurfacesAfter(int keep) {
    for (int s = SurfaceCount(); s > std::max(keep, 0); --s) {
        RemoveSurface(s);
    }
    RepairBonds();
}

void CopySurface(int source, int target, int withBonds) {
    const int r = DrawSurfaceRandom();
    if (IsValidSurfaceIndex(source) == 0 || IsValidSurfaceIndex(target) == 0) {
        return;
    }
    TSurface& from = *GetSurface(source);
    TSurface& to = *GetSurface(target);
    if (source != target) {
        if (SetControlNetSize(to, from.maxRow, from.maxCol) == 0) {
            return;
        }
        for (int i = 0; i <= from.maxRow; ++i) {
            for (int j = 0; j <= from.maxCol; ++j) {
                SurfaceNetPoint(to, i, j) = SurfaceNetPoint(from, i, j);
            }
        }
        const int n = SurfaceMeshResolution();
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                MeshPoint(to, i, j) = MeshPoint(from, i, j);
            }
        }
    }
    for (int i = 0; i <= to.maxRow; ++i) {
        for (int j = 0; j <= to.maxCol; ++j) {
            TControlPoint& point = SurfaceNetPoint(to, i, j);
            if (point.linkGroup != 0) {
                const auto moved = static_cast<std::int16_t>(std::abs(point.linkGroup - r));
                point.linkGroup = static_cast<std::int16_t>(moved % 32767);
            }
        }
    }
    to.symmetrical = from.symmetrical;
    to.type = from.type;
    to.use = from.use;
    to.direction = from.direction;
    for (int e = 0; e < 4; ++e) {
        to.bonds[e] = withBonds != 0 ? from.bonds[e] : TEdgeBond();
    }
    std::string name = GetIndString(kSurfaceNameList, kCopySurfaceNameItem);
    ParamSubstitute(&name, from.name, "", "", "");
    to.name = name;
    to.uOrder = from.uOrder;
    to.vOrder = from.vOrder;
    to.rotationPivot = from.rotationPivot;
    to.rotationAngles = from.rotationAngles;
    to.lockState = from.lockState;
    to.splitDisplay = from.splitDisplay;
    if (source != target) {
        ReleaseBasisTable(to.uBasis);
        ReleaseBasisTable(to.vBasis);
        to.uBasis = from.uBasis;
        to.vBasis = from.vBasis;
    }
    to.material = from.material;
    to.thickness = from.thickness;
    to.colour = from.colour;
    to.transparency = from.transparency;
    to.fileValue = from.fileValue;
}

void GetSurfaceName(int i, std::string* name) {
    const TSurface* s = GetSurface(i);
    *name = s != nullptr ? s->name : std::string();
}

int FindSurfaceById(std::int16_t id) {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        if (GetSurface(i)->id == id) {
            return i;
        }
    }
    return -1;
}

namespace {

// Whether every surface has an id of its own, none 0: one pass over a bit per possible id.
bool SurfaceIdsUnique(int count) {
    static std::bitset<65536> seen;
    seen.reset();
    for (int s = 1; s <= count; ++s) {
        const std::int16_t id = GetSurface(s)->id;
        const auto bit = static_cast<std::uint16_t>(id);
        if (id == 0 || seen.test(bit)) {
            return false;
        }
        seen.set(bit);
    }
    return true;
}

} // namespace

int EnsureUniqueSurfaceIds() {
    const int count = SurfaceCount();
    // The pairwise passes below draw new ids only where one is 0 or repeated: with none such
    // they change nothing, and the check costs N instead of N^2 (AddSurface calls this for
    // every surface a design adds).
    bool repeat = !SurfaceIdsUnique(count);
    while (repeat) {
        repeat = false;
        for (int s = 1; s <= count; ++s) {
            TSurface& first = *GetSurface(s);
            if (first.id == 0) {
                first.id = DrawSurfaceId(&first);
                repeat = true;
            }
            for (int t = s + 1; t <= count; ++t) {
                TSurface& other = *GetSurface(t);
                if (other.id == first.id) {
                    other.id = DrawSurfaceId(&other);
                    repeat = true;
                }
            }
        }
    }
    for (int s = 1; s <= count; ++s) {
        TSurface& surface = *GetSurface(s);
        surface.uOrder = ClampOrder(surface.uOrder, surface.maxRow);
        surface.vOrder = ClampOrder(surface.vOrder, surface.maxCol);
        if (surface.type == surface_type::bSpline) {
            for (int i = 0; i <= surface.maxRow; ++i) {
                for (int j = 0; j <= surface.maxCol; ++j) {
                    SurfaceNetPoint(surface, i, j).w = 1.0;
                }
            }
        }
        if (surface.trim) {
            SetTrimOwner(*surface.trim, surface.id);
        }
    }
    return count;
}

void RepairBonds() {
    EnsureUniqueSurfaceIds();
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int a = 0; a < 4; ++a) {
            TEdgeBond& bond = GetSurface(s)->bonds[a];
            const int b = EdgeCodeBase(bond.partnerEdge);
            if (IsValidSurfaceIndex(bond.partner) == 0 || b == edge_code::none) {
                bond.partner = 0;
                bond.partnerEdge = edge_code::none;
                continue;
            }
            TEdgeBond& back = GetSurface(bond.partner)->bonds[b];
            if (back.partner != s) {
                back.partner = static_cast<std::int16_t>(s);
            }
            if (EdgeCodeBase(back.partnerEdge) != a) {
                back.partnerEdge = a;
            }
        }
    }
}

void UnbondSurfaceEdge(int s, int e) {
    ClearEdgeBond(s, e);
    RepairBonds();
}

std::int16_t DrawSurfaceId(const TSurface* self) {
    std::uniform_int_distribution<int> ids(1, 32767);
    const TSurfaceRecords& records = Records();
    for (;;) {
        const auto id = static_cast<std::int16_t>(ids(Generator()));
        bool held = false;
        for (int i = 1; i <= records.Count() && !held; ++i) {
            const TSurface* other = records.At(i).get();
            held = other != nullptr && other != self && other->id == id;
        }
        if (!held) {
            return id;
        }
    }
}

int DrawSurfaceRandom() {
    return std::uniform_int_distribution<int>(0, 32767)(Generator());
}

void ReleaseBasisTable(TBasisTable*& slot) {
    if (slot == nullptr) {
        return;
    }
    if (IsBasisTableShared(slot) == 0) {
        for (int k = 1; k <= slot->rows.Count(); ++k) {
            slot->rows.At(k).values.SetSize(0, -1);
            slot->rows.At(k).derivatives.SetSize(0, -1);
        }
        delete slot;
    }
    slot = nullptr;
}

int IsBasisTableShared(const TBasisTable* table) {
    int holders = 0;
    const TSurfaceRecords& records = Records();
    for (int i = 1; i <= records.Count(); ++i) {
        if (const TSurface* s = records.At(i).get()) {
            holders += (s->uBasis == table ? 1 : 0) + (s->vBasis == table ? 1 : 0);
        }
    }
    return holders > 1 ? 1 : 0;
}

void InvalidateSurfaceContours(int i, int kind) {
    TSurface* s = GetSurface(i);
    if (s == nullptr) {
        return;
    }
    switch (kind) {
    case contour_kind::sections:
    case contour_kind::hullSections:
        s->sectionsDirty = 1;
        ClearCurveRange(s->sections, 1, kSectionCurves);
        break;
    case contour_kind::buttocks:
        s->buttocksDirty = 1;
        ClearCurveRange(s->buttocks, 1, kButtockCurves);
        break;
    case contour_kind::waterlines:
        s->waterlinesDirty = 1;
        ClearCurveRange(s->waterlines, 1, kWaterlineCurves);
        break;
    case contour_kind::diagonals:
        s->diagonalsDirty = 1;
        ClearCurveRange(s->diagonals, 1, kDiagonalCurves);
        ClearCurveRange(s->diagonalsUnfolded, 1, kDiagonalCurves);
        break;
    case contour_kind::intersections:
        s->intersectionsDirty = 1;
        if (s->trim) {
            s->trim->rebuild |= kTrimRebuildRequested;
        }
        ClearCurveRange(s->intersections, 1, s->intersections.Count());
        s->intersections.SetSize(0, -1);
        s->intersectionCount = 0;
        break;
    case contour_kind::edges:
        s->edgesDirty = 1;
        ClearCurveRange(s->edges, 1, kEdgeCurves);
        break;
    case contour_kind::featureLines:
        s->featureLinesDirty = 1;
        ClearCurveRange(s->featureLines, 1, s->featureLines.Count());
        s->featureLineCount = 0;
        break;
    case contour_kind::inclined:
        s->inclinedDirty = 1;
        ClearCurveRange(s->inclinedSections, 1, kInclinedCurves);
        break;
    case contour_kind::stringers:
        s->stringersDirty = 1;
        ClearCurveRange(s->stringers, 1, kStringerCurves);
        break;
    case contour_kind::paramLines:
        s->paramLinesDirty = 1;
        ClearCurveRange(s->uLines, 1, kParamLineCurves);
        ClearCurveRange(s->vLines, 1, kParamLineCurves);
        break;
    default:
        break;
    }
}

int InvalidateSurface(int i) {
    TSurface* s = GetSurface(i);
    if (s == nullptr) {
        return 0;
    }
    for (std::int32_t* dirty :
         {&s->edgesDirty, &s->featureLinesDirty, &s->sectionsDirty, &s->diagonalsDirty,
          &s->buttocksDirty, &s->waterlinesDirty, &s->inclinedDirty, &s->intersectionsDirty,
          &s->paramLinesDirty, &s->stringersDirty}) {
        *dirty = 1;
    }
    if (s->trim) {
        s->trim->rebuild |= kTrimRebuildShape;
    }
    return 1;
}

void InvalidateAllSurfaces() {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        for (int kind = 0; kind <= 9; ++kind) {
            InvalidateSurfaceContours(i, kind);
        }
        InvalidateSurface(i);
    }
    GeometryServices().SetContoursChangedFlag();
}

int GetSurfacePrecision() {
    return State().precision;
}

int SurfaceMeshStep() {
    return State().step;
}

int SurfaceMeshResolution() {
    return State().resolution;
}

int SetSurfacePrecision(int level) {
    TSurfaceModuleState& state = State();
    for (;;) {
        TickProgress();
        InvalidateAllSurfaces();
        if (level >= 0 && level <= 4) {
            state.precision = level;
            state.step = kMeshSteps[level];
        }
        const int oldResolution = state.resolution;
        state.resolution = 64 / state.step;
        if (SizeAllMeshes(oldResolution, state.resolution)) {
            break;
        }
        if (state.precision == 0) {
            InvalidateEverySurfaceMesh();
            return 0;
        }
        level = state.precision - 1;
    }
    InvalidateEverySurfaceMesh();
    return 1;
}

int ResizeSurfaceList(int n) {
    TSurfaceList& list = TheSurfaceList();
    TSurfaceRecords& records = list.records;
    const int held = records.Count();
    if (n > State().maximum) {
        return 0;
    }
    if (n >= 0 && n < held) {
        DestroyRecordsFrom(n + 1);
        records.SetCount(n);
        return 1;
    }
    if (n > held) {
        if (records.SetCount(n) == 0) {
            list.status = 8;
            return 0;
        }
        for (int i = held + 1; i <= n; ++i) {
            std::unique_ptr<TSurface> record(new (std::nothrow) TSurface());
            if (record == nullptr) {
                DestroyRecordsFrom(held + 1);
                records.SetCount(held);
                list.status = 8;
                return 0;
            }
            records.At(i) = std::move(record);
        }
    }
    return 1;
}

int DeleteSurfaceRange(int first, int n) {
    TSurfaceRecords& records = Records();
    if (first < 1 || n < 1 || static_cast<long long>(first) + n - 1 > records.Count()) {
        return 1;
    }
    for (int i = first + n - 1; i >= first; --i) {
        DestroySurfaceRecord(records.At(i));
    }
    records.RemoveAt(first, n);
    TSurfaceModuleState& state = State();
    const int counted = std::max(0, std::min(state.count, first + n - 1) - first + 1);
    state.count -= counted;
    return 1;
}
