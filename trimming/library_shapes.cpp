// The built-in library shapes: fixed nets stored through the stored-surface library.
#include "trimming/library_shapes.h"

#include <string>

#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "geometry/control_point.h" // InitControlPoint
#include "geometry/surface.h"       // surface_type
#include "trimming/stored_surface.h"

namespace {

// Builds the built-in shapes as small control nets and stores them in numbered slots of the
// surface library. Each StoreBuiltIn function fills a record through MakeShape, places the points
// and weights, and hands it to StoreLibrarySurface; extrusions, planes and foils share helpers for
// this. InitSurfaceLibrary drives them: an empty library gets the full set in order, while a
// filled one gets only the shapes newer than the version noted in the registry, put into free
// slots.
constexpr double kThird = 1.0 / 3.0;  // the double nearest to one third
// Kept apart from kThird: the two differ after the seventh decimal, so exchanging them would
// change the stored weights.
constexpr double kThird7 = 0.3333333; // the seven-decimal constant of some shapes
// The product of two one-third weights, used for the inner points of the sphere net.
constexpr double kNinth7 = 0.1111111;
constexpr std::int16_t kPyramidLink = 17382;

// Shape names of string list 144.
constexpr int kNameCylinder = 1;
constexpr int kNameBox = 2;
constexpr int kNamePyramid = 3;
constexpr int kNameSphere = 4;
constexpr int kNameCone = 5;
constexpr int kNameDefault = 6;

// Initialised by position throughout, as in {3, 4, 3, 4, ...}: 3 rows by 4 columns with orders 3
// and 4. Changing the order of the fields would silently change the shapes.
struct TShape {
    int rows, cols, uOrder, vOrder, type, symmetrical, normalPositive;
    std::uint16_t red, green, blue;
};

// A record of the shape's settings with every point a new control point.
StoredSurface MakeShape(const std::string& name, const TShape& shape) {
    StoredSurface record;
    record.name = name;
    // The record holds last indices, not counts: 3 rows give lastRow 2.
    record.lastRow = shape.rows - 1;
    record.lastCol = shape.cols - 1;
    SizeControlRowArray(record.rows, record.lastRow, record.lastCol);
    record.uOrder = shape.uOrder;
    record.vOrder = shape.vOrder;
    record.symmetrical = shape.symmetrical;
    record.normalPositive = shape.normalPositive;
    record.colour = RGBColour16{shape.red, shape.green, shape.blue, 0, 0};
    record.transparency = 0;
    record.surfaceType = shape.type;
    // Every point is initialised here because SetPoint writes only the position and weight and
    // leaves the other fields as they are.
    for (int i = 0; i < shape.rows; ++i) {
        for (int j = 0; j < shape.cols; ++j) {
            InitControlPoint(NetPoint(record.rows, i, j));
        }
    }
    return record;
}

// The weight defaults to 1, so nets without rational points can leave it out.
void SetPoint(StoredSurface& record, int i, int j, double x, double y, double z, double w = 1.0) {
    TControlPoint& p = NetPoint(record.rows, i, j);
    p.x = x;
    p.y = y;
    p.z = z;
    p.w = w;
}

void ClearFlags(StoredSurface& record, int i, int j) {
    TControlPoint& p = NetPoint(record.rows, i, j);
    p.flags[0] = 0;
    p.flags[1] = 0;
}

struct TSectionPoint {
    double y, z, w;
};

// Three rows at x = -10, 0 and 10 carrying the same section.
template <int N>
StoredSurface MakeExtrusion(const std::string& name, const TShape& shape,
                            const TSectionPoint (&section)[N]) {
    // The loops below write 3 rows and N columns, so the shape must have rows = 3 and cols = N or
    // points would miss the net.
    StoredSurface record = MakeShape(name, shape);
    const double xs[3] = {-10.0, 0.0, 10.0};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < N; ++j) {
            SetPoint(record, i, j, xs[i], section[j].y, section[j].z, section[j].w);
        }
    }
    return record;
}

template <int N>
void StoreExtrusion(int slot, const std::string& name, const TShape& shape,
                    const TSectionPoint (&section)[N]) {
    StoredSurface record = MakeExtrusion(name, shape, section);
    StoreLibrarySurface(slot, record);
}

void StorePlane(int slot, const std::string& name, const double (&p)[4][3]) {
    StoredSurface record =
        MakeShape(name, {2, 2, 2, 2, surface_type::bSpline, 1, 0, 32000, 32000, 32000});
    for (int k = 0; k < 4; ++k) {
        // The four corners come row by row: k = 0 to 3 goes to (0,0), (0,1), (1,0) and (1,1).
        SetPoint(record, k / 2, k % 2, p[k][0], p[k][1], p[k][2]);
    }
    StoreLibrarySurface(slot, record);
}

struct TStation {
    double x, y;
};
using TFoil = TStation[8];

// A fin of chord 1 and depth 2: row r at station r, column j at depth z = j.
void StoreFoil(int slot, const std::string& name, const TFoil& stations) {
    // Each foil lists only the half with y at or above 0; the symmetrical setting of 1 goes with
    // that.
    StoredSurface record =
        MakeShape(name, {8, 3, 4, 3, surface_type::bSpline, 1, 0, 48000, 65000, 0});
    for (int r = 0; r < 8; ++r) {
        for (int j = 0; j < 3; ++j) {
            SetPoint(record, r, j, stations[r].x, stations[r].y, j);
        }
    }
    StoreLibrarySurface(slot, record);
}

// Control points, not points on the foil: the curve passes through the first and last and is only
// drawn towards the others. The first two share x = 0, so the outline leaves the nose at right
// angles to the chord.
constexpr TFoil kNaca0010 = {{0, 0},         {0, 0.0235},      {-0.173, 0.0508}, {-0.382, 0.0508},
                             {-0.589, 0.04}, {-0.796, 0.0235}, {-0.933, 0.0089}, {-1, 0}};
constexpr TFoil kNaca63A010 = {
    {0, 0},           {0, 0.0185},       {-0.1553, 0.044},  {-0.357, 0.0532},
    {-0.5829, 0.043}, {-0.7893, 0.0211}, {-0.9305, 0.0071}, {-1, 0}};
constexpr TFoil kNaca64010 = {{0, 0},
                              {0, 0.0184},
                              {-0.153, 0.0423},
                              {-0.3616, 0.0539},
                              {-0.5717, 0.0421},
                              {-0.7892, 0.0174},
                              {-0.9306, 0.0023},
                              {-1, 0}};
// StoreBuiltInBulb takes its x stations from this table too, so a change here also alters the
// bulb.
constexpr TFoil kNaca65010 = {{0, 0},
                              {0, 0.0161},
                              {-0.1504, 0.0403},
                              {-0.3636, 0.0529},
                              {-0.5703, 0.0466},
                              {-0.7907, 0.0201},
                              {-0.9306, 0.0032},
                              {-1, 0}};

// Each generator in the order of an empty library's slots 1..16.
using TGenerator = void (*)(int);

// 1 when the slot's name is empty.
bool SlotFree(int slot) {
    std::string name;
    return !GetLibrarySurfaceName(slot, &name);
}

// The first free slot from `slot` on.
int NextFreeSlot(int slot) {
    // Tests `slot` itself first, so a free starting slot is returned unchanged.
    while (!SlotFree(slot)) {
        ++slot;
    }
    return slot;
}

} // namespace

void StoreBuiltInDefault(int slot) {
    const TSectionPoint section[] = {{0, 5, 1}, {5, 5, 1}, {5, 0, 1}};
    StoreExtrusion(slot, GetIndString(kSurfaceShapeNames, kNameDefault),
                   {3, 3, 3, 3, surface_type::bSpline, 1, 0, 55000, 55000, 10000}, section);
}

void StoreBuiltInCylinder(int slot) {
    // The weight 0.7071, the cosine of 45 degrees, makes the three points a quarter circle of
    // radius 5. Halfway along, y = z = (1.25 + 1.76775) / 0.85355, about 3.5355.
    const TSectionPoint section[] = {{5, 0, 1}, {5, 5, 0.7071}, {0, 5, 1}};
    StoreExtrusion(slot, GetIndString(kSurfaceShapeNames, kNameCylinder),
                   {3, 3, 3, 3, surface_type::nurb, 1, 0, 55000, 10000, 55000}, section);
}

void StoreBuiltInCylinder4Point(int slot) {
    // Weights 1, 1/3, 1/3, 1 on this square make a half circle of radius 5 about (0, 5). Halfway
    // along, y is 2.5 / 0.5 = 5 and z is also 5.
    const TSectionPoint section[] = {{0, 0, 1}, {10, 0, kThird}, {10, 10, kThird}, {0, 10, 1}};
    StoreExtrusion(slot, "Cylinder - 4 point",
                   {3, 4, 3, 4, surface_type::nurb, 1, 0, 48000, 65000, 0}, section);
}

void StoreBuiltInCylinder6Point(int slot) {
    // A full circle in one span of order 6, starting and ending at (0, 0). Halfway along, z is 80
    // / 8 = 10, so the diameter is 10. It covers both sides itself, which is why symmetrical is 0
    // here.
    const TSectionPoint section[] = {{0, 0, 1},      {20, 0, 0.2},  {10, 20, 0.2},
                                     {-10, 20, 0.2}, {-20, 0, 0.2}, {0, 0, 1}};
    StoreExtrusion(slot, "Cylinder - 6 point",
                   {3, 6, 3, 6, surface_type::nurb, 0, 0, 48000, 65000, 0}, section);
}

void StoreBuiltInBox(int slot) {
    // The column order of 2 joins these points by straight lines, which keeps the corner at (5, 5)
    // sharp.
    const TSectionPoint section[] = {{5, -3.727, 1}, {5, 5, 1}, {0, 5, 1}};
    StoredSurface record =
        MakeExtrusion(GetIndString(kSurfaceShapeNames, kNameBox),
                      {3, 3, 3, 2, surface_type::bSpline, 1, 1, 10000, 55000, 55000}, section);
    // Row 1, column 1 is the corner point (5, 5) of the middle section; both of its flags are
    // cleared after the point has been set up.
    ClearFlags(record, 1, 1);
    StoreLibrarySurface(slot, record);
}

void StoreBuiltInPyramid(int slot) {
    StoredSurface record =
        MakeShape(GetIndString(kSurfaceShapeNames, kNamePyramid),
                  {2, 5, 2, 2, surface_type::bSpline, 1, 0, 10000, 10000, 55000});
    const TSectionPoint base[] = {
        {0, -10, 1}, {10, -10, kThird7}, {10, 0, kThird7}, {10, 10, kThird7}, {0, 10, 1}};
    for (int j = 0; j < 5; ++j) {
        SetPoint(record, 0, j, -5.0, base[j].y, base[j].z, base[j].w);
        // The whole second row falls on the apex (5, 0, 0), while the weights repeat those of the
        // base below.
        SetPoint(record, 1, j, 5.0, 0.0, 0.0, base[j].w);
        // Four of the five coinciding apex points share one link group; the middle one stays at 0.
        NetPoint(record.rows, 1, j).linkGroup = j == 2 ? 0 : kPyramidLink;
    }
    StoreLibrarySurface(slot, record);
}

void StoreBuiltInSphere(int slot) {
    StoredSurface record = MakeShape(GetIndString(kSurfaceShapeNames, kNameSphere),
                                     {4, 4, 4, 4, surface_type::nurb, 1, 1, 55000, 10000, 10000});
    // d and z describe a half circle of radius 5 from pole to pole, and p and q sweep it through a
    // half turn on the side where y is not negative. Point (1, 1) becomes (-10, 20, -5). Since d
    // is 0 in columns 0 and 3, those columns shrink to the poles.
    const double d[4] = {0, 10, 10, 0}, z[4] = {-5, -5, 5, 5};
    const double p[4] = {-1, -1, 1, 1}, q[4] = {0, 2, 2, 0};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const bool rowEdge = r == 0 || r == 3, colEdge = c == 0 || c == 3;
            // Each weight is the product of a row and a column weight: corners 1 * 1, other edge
            // points 1/3, inner points 1/3 * 1/3 = 1/9.
            const double w = rowEdge && colEdge ? 1.0 : rowEdge || colEdge ? kThird7 : kNinth7;
            SetPoint(record, r, c, d[c] * p[r], d[c] * q[r], z[c], w);
            if (!rowEdge && !colEdge) {
                ClearFlags(record, r, c);
            }
        }
    }
    StoreLibrarySurface(slot, record);
}

void StoreBuiltInCone(int slot) {
    StoredSurface record = MakeShape(GetIndString(kSurfaceShapeNames, kNameCone),
                                     {2, 4, 2, 4, surface_type::nurb, 1, 0, 10000, 55000, 10000});
    // The base is a half circle of radius 5 about the x axis, built like the 4-point cylinder.
    const TSectionPoint base[] = {{0, -5, 1}, {10, -5, kThird7}, {10, 5, kThird7}, {0, 5, 1}};
    for (int j = 0; j < 4; ++j) {
        SetPoint(record, 0, j, -5.0, base[j].y, base[j].z, base[j].w);
        // The tip row is not quite one point: its first point lies at z = -0.02 and the other
        // three at 0.
        SetPoint(record, 1, j, 4.992, 0.0, j == 0 ? -0.02 : 0.0, base[j].w);
    }
    StoreLibrarySurface(slot, record);
}

void StoreBuiltInLongitudinalPlane(int slot) {
    StorePlane(slot, "Longitudinal Plane",
               {{-5, 0, -2.5}, {-5, 0, 2.5}, {5, 0, -2.5}, {5, 0, 2.5}});
}

void StoreBuiltInTransversePlane(int slot) {
    StorePlane(slot, "Transverse Plane",
               {{0, 0, -2.5}, {0, 0, 2.5}, {0, 2.5, -2.5}, {0, 2.5, 2.5}});
}

void StoreBuiltInHorizontalPlane(int slot) {
    StorePlane(slot, "Horizontal Plane", {{-5, 0, 0}, {-5, 2.5, 0}, {5, 0, 0}, {5, 2.5, 0}});
}

void StoreBuiltInNaca0010(int slot) {
    StoreFoil(slot, "NACA 0010", kNaca0010);
}

void StoreBuiltInNaca63A010(int slot) {
    StoreFoil(slot, "NACA 63A-010", kNaca63A010);
}

void StoreBuiltInNaca64010(int slot) {
    StoreFoil(slot, "NACA 64-010", kNaca64010);
}

void StoreBuiltInNaca65010(int slot) {
    StoreFoil(slot, "NACA 65-010", kNaca65010);
}

void StoreBuiltInBulb(int slot) {
    StoredSurface record =
        MakeShape("Bulb - NACA 65-015", {8, 4, 4, 4, surface_type::nurb, 1, 0, 48000, 0, 65000});
    // t is the radius at each station and q the y of the outer points, about twice t: at r = 3
    // they are 0.0756 and 0.1511. With weights 1/3 on those points each row is close to a half
    // circle.
    const double t[8] = {0, 0.023, 0.0576, 0.0756, 0.0666, 0.0287, 0.0046, 0};
    const double q[8] = {0, 0.046, 0.1151, 0.1511, 0.1331, 0.0574, 0.0091, 0};
    for (int r = 0; r < 8; ++r) {
        const double x = kNaca65010[r].x;
        // The axis lies at z = 2, the depth at which the fins of StoreFoil end, so the bulb sits
        // at the foot of such a fin.
        SetPoint(record, r, 0, x, 0.0, 2.0 + t[r]);
        SetPoint(record, r, 1, x, q[r], 2.0 + t[r], kThird);
        SetPoint(record, r, 2, x, q[r], 2.0 - t[r], kThird);
        SetPoint(record, r, 3, x, 0.0, 2.0 - t[r]);
    }
    StoreLibrarySurface(slot, record);
}

// Works on both a new and an existing library. Shapes already stored are not rewritten in the
// second case, because each addition looks for a free slot.
void InitSurfaceLibrary() {
    const TRegistry section("StoredSurfaces");
    // A missing entry reads as 0, so a library without a version number gets every later addition.
    const int version = section.GetInt("Version", 0);
    // A free slot 1 is taken as an empty library, whatever version is recorded.
    if (SlotFree(1)) {
        // The order fixes the slot numbers 1 to 16, so a new shape belongs at the end if the
        // others are to keep theirs.
        const TGenerator all[] = {StoreBuiltInDefault,
                                  StoreBuiltInCylinder,
                                  StoreBuiltInCylinder4Point,
                                  StoreBuiltInCylinder6Point,
                                  StoreBuiltInBox,
                                  StoreBuiltInPyramid,
                                  StoreBuiltInSphere,
                                  StoreBuiltInCone,
                                  StoreBuiltInLongitudinalPlane,
                                  StoreBuiltInTransversePlane,
                                  StoreBuiltInHorizontalPlane,
                                  StoreBuiltInNaca0010,
                                  StoreBuiltInNaca63A010,
                                  StoreBuiltInNaca64010,
                                  StoreBuiltInNaca65010,
                                  StoreBuiltInBulb};
        int slot = 1;
        for (const TGenerator g : all) {
            g(slot++);
        }
    } else {
        int slot = 1;
        // `slot` is captured by reference and moves past each slot filled, so the next search goes
        // on from there instead of from 1.
        const auto add = [&slot](TGenerator g) {
            slot = NextFreeSlot(slot);
            g(slot++);
        };
        // The checks build on each other: version 0 gets these eight shapes and the two cylinders
        // below, ten in all, while version 1 gets only the two cylinders.
        if (version <= 0) {
            for (const TGenerator g :
                 {StoreBuiltInLongitudinalPlane, StoreBuiltInTransversePlane,
                  StoreBuiltInHorizontalPlane, StoreBuiltInNaca0010, StoreBuiltInNaca63A010,
                  StoreBuiltInNaca64010, StoreBuiltInNaca65010, StoreBuiltInBulb}) {
                add(g);
            }
        }
        if (version <= 1) {
            add(StoreBuiltInCylinder4Point);
            add(StoreBuiltInCylinder6Point);
        }
    }
    // Written on both paths, after the shapes are stored, since the next call reads it to decide
    // what to add.
    section.PutInt("Version", kSurfaceLibraryVersion);
}
