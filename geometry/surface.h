// TSurface: one surface of the hull, a tensor-product spline patch over [0, 1] x [0, 1] given by
// its control net, orders and type, with everything derived from it and cached in it (mesh,
// contour curves with their dirty flags, edges, feature lines, stringers, trimming record) and
// its bonds and attributes. The record, its construction, contents, net size and stringer
// definitions; surfaces are addressed by their 1-based index in the surface list.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/dyn_array.h" // TDynArray
#include "foundation/vectors.h"   // LongPair
#include "geometry/basis_table.h"
#include "geometry/control_net.h"
#include "geometry/curve.h"
#include "geometry/curve_array.h" // CurveArray
#include "geometry/curve_point.h"
#include "geometry/surface_trim.h"

// Like CurveArray, but positions count from 0: position k is element k + 1.
using TCurveArray = CurveArray;
// Mesh rows 0..64 (row i is element i + 1); rows 0..n hold n + 1 points (point j element j + 1).
using TSurfaceMesh = TDynArray<CurvePointArray>;
// Rows of device positions, one row per net row and one entry per control point.
using TRowValueTable = TDynArray<TValue8Array>;

// An 80-byte record the design drawing computes for a developable surface; zero when made.
struct TSurfaceEdgeData {
    std::uint8_t bytes[80];
};
using TSurfaceEdgeDataArray = TDynArray<TSurfaceEdgeData>;

// Counts of a surface's fixed curve arrays and limits of its record.
inline constexpr int kSectionCurves = 350;    // sections 1..350
inline constexpr int kButtockCurves = 100;    // buttocks 1..100
inline constexpr int kWaterlineCurves = 101;  // waterlines 0..100
inline constexpr int kDiagonalCurves = 50;    // diagonals and their unfolded copies 1..50
inline constexpr int kInclinedCurves = 10;    // inclined sections 1..10
inline constexpr int kParamLineCurves = 65;   // u and v parameter lines 0..64
inline constexpr int kEdgeCurves = 4;         // edges 0..3 by edge code
inline constexpr int kFeatureLineCurves = 32; // feature lines 1..32
inline constexpr int kStringerCurves = 256;   // stringer curves 1..256
inline constexpr int kMeshRows = 65;          // mesh rows 0..64
inline constexpr int kMaxStringers = 256;     // stringer definitions of one surface
inline constexpr int kMaxStringerIndex = 24;  // last point index of a stored stringer
// Net limits SetControlNetSize accepts: a last row or column index fits the 16-bit indices of
// the basis code with room for its knots, and the whole net stays a modest block of memory.
inline constexpr int kMaxControlIndex = 16000;
inline constexpr long long kMaxNetPoints = 1 << 20;

// Surface types, uses and thickness directions.
namespace surface_type {
inline constexpr int bSpline = 0;
inline constexpr int nurb = 1;
inline constexpr int developable = 2;
inline constexpr int conic = 3;
} // namespace surface_type

// Edge codes; a bond names its partner's edge as 0..3, as 5..8 for the same edges joined in
// reverse direction, or 4 for none.
namespace edge_code {
inline constexpr int top = 0;
inline constexpr int left = 1;
inline constexpr int right = 2;
inline constexpr int bottom = 3;
inline constexpr int none = 4;
inline constexpr int reversed = 5; // added to an edge code for a reversed join
} // namespace edge_code

// One edge bond; no bond is (0, 4, 0).
struct TEdgeBond {
    std::int16_t partner = 0;                   // 1-based index of the bonded surface, 0 none
    std::int32_t partnerEdge = edge_code::none; // partner's edge code
    std::int32_t bondValue = 0;
};

// Display colour, 0..65535 per component.
struct TSurfaceColour {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    std::uint16_t spare = 0;
};

// One record of the feature-line table.
struct TFeatureLineRecord {
    double values[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

// A constructed record has every member array empty, every number and flag 0, an empty name and
// no trimming record or basis tables; InitSurface gives it its contents and defaults. The
// record owns its trimming record; the basis tables are shared and released by the surface list.
struct TSurface {
    TSurface() = default;
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;
    ~TSurface() = default;

    TSurfaceMesh mesh;                     // point [i][j] is the surface at u = i/n, v = j/n
    TControlRowArray net;                  // rows 0..maxRow (along u) of points 0..maxCol (along v)
    std::int32_t uOrder = 0;               // order along the rows (maxRow); clamped where used
    std::int32_t vOrder = 0;               // order along the columns (maxCol)
    CurveArray sections;                   // 1..350: cut at station k
    CurveArray buttocks;                   // 1..100
    TCurveArray waterlines;                // 0..100
    CurveArray diagonals;                  // 1..50
    CurveArray diagonalsUnfolded;          // 1..50: unfolded copies drawn in the plan view
    CurveArray intersections;              // 1..intersectionCount
    CurveArray inclinedSections;           // 1..10
    TCurveArray vLines;                    // 0..64: v = k/n traced along u
    TCurveArray uLines;                    // 0..64: u = k/n traced along v
    TCurveArray edges;                     // 0..3 by edge code
    CurveArray featureLines;               // 1..32
    CurveArray stringers;                  // 1..256: curve of stringer definition k
    TSurfaceEdgeDataArray developableData; // emptied by the kernel, filled by the drawing
    std::unique_ptr<TSurfaceTrim> trim;    // null until the contents are given
    TRowPairRecordArray stringerDefs;      // 1..stringerCount
    TRowValueTable screenPositions;        // [i][j]: device position of control point (i, j)
    LongPair handlePosition;               // device position of the normal arrow's tip
    std::int32_t intersectionCount = 0;
    std::int32_t stringerCount = 0; // 0..256
    std::int32_t featureLineCount = 0;
    std::int32_t bodyPlanRow = 0; // net row the body plan shows as active
    std::int16_t id = 0;          // unique within the list; never 0 once initialised
    std::int32_t material = 0;    // 0 none
    double thickness = 0.0;       // skin thickness, design units
    std::int32_t changeFlag = 0;
    std::int32_t visible = 0;
    std::int32_t edgesDirty = 0; // the ten dirty flags: 1 = recompute before use
    std::int32_t sectionsDirty = 0;
    std::int32_t buttocksDirty = 0;
    std::int32_t waterlinesDirty = 0;
    std::int32_t diagonalsDirty = 0;
    std::int32_t intersectionsDirty = 0;
    std::int32_t stringersDirty = 0;
    std::int32_t featureLinesDirty = 0;
    std::int32_t inclinedDirty = 0;
    std::int32_t paramLinesDirty = 0;
    TCurvePoint controlBox[2] = {}; // minimum and maximum corner of the control points
    std::int32_t splitDisplay = 0;
    std::int32_t lockState = 0;   // 0 unlocked, 1 locked, 2 locked for good
    std::int32_t symmetrical = 0; // mirrored about the centre plane
    std::int32_t normalPositive = 0;
    TSurfaceColour colour;
    std::int32_t transparency = 0; // percent
    std::int32_t fileValue = 0;    // kept and copied, never interpreted
    std::int32_t type = surface_type::bSpline;
    std::int32_t use = 0;       // 0 hull shell, 1 internal structure
    std::int32_t direction = 0; // thickness 0 outside, 1 centred, 2 inside
    TEdgeBond bonds[4];         // by edge code 0..3
    std::string name;
    std::int32_t maxRow = 0; // last row index of the net
    std::int32_t maxCol = 0; // last column index of the net
    Point3D rotationPivot;
    Point3D rotationAngles;
    TBasisTable* uBasis = nullptr; // shared; released through the surface list
    TBasisTable* vBasis = nullptr;
    TDynArray<TFeatureLineRecord> featureLineRecords; // 1..featureLineCount; grows with the net
};

// Position k (from 0) of a 0-based curve array; a scratch curve outside.
inline TCurve& CurveAtPosition(TCurveArray& curves, int k) {
    return curves.At(k + 1);
}
inline const TCurve& CurveAtPosition(const TCurveArray& curves, int k) {
    return curves.At(k + 1);
}
// The curve families of a surface start empty and hold a curve only once one was written: At
// on a curve not yet made answers an empty scratch curve, whose writes are lost. A writer takes
// curve k (from 1) here, which grows the family to hold it. Growing moves the family's curves,
// so a reference into the same family taken before is not valid after. The scratch curve for
// k < 1 or when memory ran out.
TCurve& SurfaceCurveSlot(CurveArray& curves, int k);
// SurfaceCurveSlot for position k (from 0) of a 0-based family.
inline TCurve& SurfaceCurveSlotAtPosition(TCurveArray& curves, int k) {
    return SurfaceCurveSlot(curves, k + 1);
}
// Mesh point [i][j] and row i, counted from 0; a scratch value outside what the mesh holds.
inline CurvePointArray& MeshRow(TSurface& s, int i) {
    return s.mesh.At(i + 1);
}
inline TCurvePoint& MeshPoint(TSurface& s, int i, int j) {
    return s.mesh.At(i + 1).At(j + 1);
}
inline const TCurvePoint& MeshPoint(const TSurface& s, int i, int j) {
    return s.mesh.At(i + 1).At(j + 1);
}
// Control point (i, j) and its device position, counted from 0.
inline TControlPoint& SurfaceNetPoint(TSurface& s, int i, int j) {
    return NetPoint(s.net, i, j);
}
inline const TControlPoint& SurfaceNetPoint(const TSurface& s, int i, int j) {
    return NetPoint(s.net, i, j);
}
inline LongPair& ScreenPosition(TSurface& s, int i, int j) {
    return s.screenPositions.At(i + 1).At(j + 1);
}

// Gives a constructed record its contents and defaults: 16 x 16 net of zero points, orders 5,
// every curve empty and every dirty flag 1, no bonds, name " ", visible, symmetrical, split
// display, colour (1, 35534, 35534), an id not held by any surface of the list, mesh rows 0..n
// of default points (n the list's mesh resolution), trimming record owned by that id with its
// rebuild requested. 1; 0 when memory ran out, and then the record holds no contents.
int InitSurface(TSurface& surface);
// Empties the curve families (their curves are made as they are written), empties
// developableData and creates the trimming record;
// changeFlag 1. 1; 0 when memory ran out (then FreeSurfaceContents has run).
int AllocSurfaceContents(TSurface& surface);
// Empties every curve array and developableData and releases the trimming record. 1.
int FreeSurfaceContents(TSurface& surface);
// changeFlag 1 for a valid index.
void MarkSurfaceChanged(int index);

// Resizes the net and screenPositions to (r + 1) x (c + 1), keeping what fits (new points and
// positions zero), and stores maxRow = r, maxCol = c. r < 0 empties both and keeps maxRow and
// maxCol. 1; 0 without change when r >= 0 and c < 0, r or c is above kMaxControlIndex or the
// net would exceed kMaxNetPoints; 0 when memory ran out, and then maxRow and maxCol describe
// the largest net that both tables still hold (-1 when none).
int SetControlNetSize(TSurface& surface, int r, int c);
// The same for surface `index`; 0 for an invalid index.
int SetControlNetSize(int index, int r, int c);

// 0 and 5 give 0, 1 and 6 give 1, 2 and 7 give 2, 3 and 8 give 3, anything else 4.
int EdgeCodeBase(int code);

// Stringer definitions 1..stringerCount of surface `index`; an invalid index or position is
// ignored. A stored definition holds min(lastIndex, 24) + 1 points in both rows and values.
// Inserts d at position p (p <= 0 or beyond the last appends): the definitions from p on move
// up. Nothing when 256 are stored or the list cannot grow.
void InsertStringer(int index, const TRowPairRecord& d, int p);
// Removes definition k (the later ones move down) and empties stringer curve k.
void DeleteStringer(int index, int k);
// Definition k becomes d: its rows and values hold d's first min(d.lastIndex, 24) + 1 entries
// (default points and zero values where d has fewer), then order and attributes.
void SetStringer(int index, int k, const TRowPairRecord& d);
// *d becomes definition k, or InitStringerDef when k is not a stored position.
void GetStringer(int index, int k, TRowPairRecord* d);
// lastIndex 0, order 4, settings 0, 1, 0, 0, 0, real 0.0; rows and values untouched.
void InitStringerDef(TRowPairRecord& d);
// The first settings word of definition k; 0 for an invalid index or position.
std::int32_t GetStringerSetting2(int index, int k);
