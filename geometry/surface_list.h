// TSurfaceList: the program-wide list of the hull's surfaces (at most 400) and the module state
// around it: the current surface, adding, deleting and copying surfaces, unique ids and
// consistent edge bonds, names, the mesh precision with the mesh resolution it implies, the
// marking of contour families for recomputation and the release of shared basis tables.
// Surfaces are addressed by their 1-based index 1..SurfaceCount(). User-interface thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/dyn_array.h" // TDynArray
#include "geometry/basis_table.h"
#include "geometry/curve_array.h" // CurveArray
#include "geometry/surface.h"

inline constexpr int kMaxSurfaces = 400;
inline constexpr int kSurfaceNameList = 145;    // string list of the surface names
inline constexpr int kNewSurfaceNameItem = 20;  // "Surface ^0"
inline constexpr int kCopySurfaceNameItem = 21; // "copy of ^0"

// Contour families and cut kinds.
namespace contour_kind {
inline constexpr int sections = 0;
inline constexpr int buttocks = 1;
inline constexpr int waterlines = 2;
inline constexpr int diagonals = 3;
inline constexpr int hullSections = 4; // the sections of the analysis; family of kind 0
inline constexpr int intersections = 5;
inline constexpr int edges = 6;
inline constexpr int featureLines = 7;
inline constexpr int inclined = 8;
inline constexpr int stringers = 9;
inline constexpr int paramLines = 12;
} // namespace contour_kind

// The one list. Position i of `records` holds surface i; records past the surface count exist
// only inside an operation. Destroying the list destroys every record.
struct TSurfaceList {
    TSurfaceList() = default;
    TSurfaceList(const TSurfaceList&) = delete;
    TSurfaceList& operator=(const TSurfaceList&) = delete;
    ~TSurfaceList();

    std::int32_t status = 0;                      // 0, or 8 after the records could not grow
    TDynArray<std::unique_ptr<TSurface>> records; // new positions null
};

TSurfaceList& TheSurfaceList();

// Settings and work data that the evaluation, cuts and feature lines keep with the list; set to
// their start values by InitSurfaceModule.
struct TSurfaceSettings {
    std::int32_t shadingMode = 1;
    std::int32_t curvatureShadingOn = 0;
    std::int32_t hullSectionMode = 0;
    double cutConstants[2] = {0.0, 0.0};
    double bristleRadiusWeight = 10.0;
    double curvatureScale = 0.1;
    double featureLineTolerance = 0.0005; // coincidence of feature lines
    std::int32_t idleSurface = 1;         // position of the background mesh evaluation
    std::int32_t idleRow = 0;
    std::int32_t idleColumn = 0;
};

TSurfaceSettings& SurfaceSettings();
// The 20 work curves of the exact plane-cut tracing.
CurveArray& CutPieces();

// Start values: an empty list (records still held are destroyed), at most 400 surfaces, no
// current surface, idle cursor (1, 0, 0), precision level 2 (mesh resolution 32), the settings
// above and 20 empty cut pieces.
void InitSurfaceModule();

int SurfaceCount();
int IsValidSurfaceIndex(int i); // 1 when 1 <= i <= SurfaceCount()
// Surface i, or null for an invalid index.
TSurface* GetSurface(int i);

// The current surface, re-validated: 0 only for an empty list. When the stored one is not in
// 1..count it becomes the last; when that is hidden or locked, the last visible unlocked
// surface, and when there is none the value chosen so far.
int GetCurrentSurface();
// 0 clears it; an invalid, invisible or locked surface is refused (no change).
void SetCurrentSurface(int i);

// Adds a new surface at the end, named "Surface <count>", which becomes current. 1; 0 with
// nothing added when 400 surfaces are held, the records cannot grow (status 8) or the
// surface cannot be given its contents.
int AddSurface();
// While one lives, AddSurface leaves EnsureUniqueSurfaceIds to the end of the outermost
// batch, which runs it once: adding n surfaces in a row is then linear in n.
class TSurfaceAddBatch {
public:
    TSurfaceAddBatch();
    ~TSurfaceAddBatch();
    TSurfaceAddBatch(const TSurfaceAddBatch&) = delete;
    TSurfaceAddBatch& operator=(const TSurfaceAddBatch&) = delete;
};
// Removes surface i (its bonds on both sides, basis tables, stringers, mesh, net, curves and
// contents), renumbers the later surfaces and the bonds to them and keeps the current surface
// on the same record. Any index, valid or not, ends with RepairBonds.
void DeleteSurface(int i);
// Deletes every surface after the first keep, as DeleteSurface would one by one from the last,
// with one RepairBonds at the end (the cost grows with the surfaces, not their square).
void DeleteSurfacesAfter(int keep);
// For two valid indices, target takes source's net (linked points get fresh link groups shared
// only among the copy's points), mesh, orders, basis tables (then shared), attributes and,
// with withBonds, its bonds (otherwise none), and is named "copy of <source name>". The
// target's visibility, normal side, id, curves, stringers and trimming record stay.
void CopySurface(int source, int target, int withBonds);
// *name = surface i's name, or "" for an invalid index.
void GetSurfaceName(int i, std::string* name);
// Index of the first surface with that id, -1 when none.
int FindSurfaceById(std::int16_t id);
// Redraws equal (and zero) ids until every surface's id is unique, clamps every surface's
// orders to 1..(last index + 1) of its net, resets the weights of B-spline surfaces to 1.0 and
// gives each trimming record its surface's id. Returns the surface count.
int EnsureUniqueSurfaceIds();
// EnsureUniqueSurfaceIds, then every bond is cleared when its partner is not a valid index or
// its edge code is none, and otherwise written into the partner's bond of that edge (partner
// and edge made to agree; a reversed code that agrees stays).
void RepairBonds();
// Removes the bond on edge e (0..3) of surface s on both sides (each becomes (0, 4, 0)), then
// RepairBonds.
void UnbondSurfaceEdge(int s, int e);

// A fresh id 1..32767 held by no record of the list other than self (which may be null).
std::int16_t DrawSurfaceId(const TSurface* self);
// The next number 0..32767 of the list's generator, seeded once.
int DrawSurfaceRandom();

// Frees *slot's table (made with new) unless another slot of the list still holds it; the slot
// becomes null either way.
void ReleaseBasisTable(TBasisTable*& slot);
// 1 when more than one uBasis or vBasis slot of the list holds the table.
int IsBasisTableShared(const TBasisTable* table);

// Marks one contour family of surface i dirty and empties its curves (contour_kind; 4 is the
// family of 0; other kinds do nothing; an invalid index is ignored).
void InvalidateSurfaceContours(int i, int kind);
// Marks every family of surface i dirty and requests its trimming rebuild (curves kept).
// Non-zero for a valid index, 0 otherwise.
int InvalidateSurface(int i);
// Families 0..9 of every surface emptied and all marked dirty; then the services'
// SetContoursChangedFlag.
void InvalidateAllSurfaces();

int GetSurfacePrecision();   // 0..4
int SurfaceMeshStep();       // 8, 4, 2, 1, 1 by level
int SurfaceMeshResolution(); // n = 64 / step: the mesh has rows 0..n of n + 1 points
// Invalidates every surface, takes level 0..4 (other values keep the level) and resizes every
// mesh to the new resolution, stepping down one level at a time while memory runs out; then the
// meshes are invalidated. 1; 0 when even level 0 could not be sized (the rows that failed are
// left empty).
int SetSurfacePrecision(int level);

// Makes `records` hold n records: 0 <= n below the positions held destroys the surplus records;
// more positions are filled with new records. 1; 0 when n is above 400, or with status 8 and
// nothing changed when memory ran out. Any other n: nothing, 1.
int ResizeSurfaceList(int n);
// Destroys and removes records first..first + n - 1 when all are held (the surface count drops
// by those among the surfaces). 1.
int DeleteSurfaceRange(int first, int n);
