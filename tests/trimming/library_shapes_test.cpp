// The built-in library shapes as stored on an empty library, read back from their registry
// bytes, and the upgrade of an existing library by its version.
#include "trimming/library_shapes.h"

#include <gtest/gtest.h>

#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "tests/trimming/library_fixture.h"

namespace {

// Runs InitSurfaceLibrary against the registry and compares what it leaves there with tables of
// expected values. The shapes are read back on two paths: LoadLibrarySurface for an entry's
// settings, RawPoint for single control points as stored. An empty library must receive the full
// table, while a library in use gets shapes chosen by its stored version. The last test calls one
// generator directly, without the initialisation.
class LibraryShapes : public LibraryFixture {
protected:
    // The fallback -1 is none of the versions used here (0 to 3), so a missing value cannot pass
    // for a stored one.
    static int Version() { return TRegistry("StoredSurfaces").GetInt("Version", -1); }
    static bool DefaultFlags(const TRawPoint& p) {
        TControlPoint fresh;
        InitControlPoint(fresh);
        return p.flags[0] == fresh.flags[0] && p.flags[1] == fresh.flags[1];
    }
};

TEST_F(LibraryShapes, EmptyLibraryReceivesTheSixteenShapesInOrder) {
    InitSurfaceLibrary();
    EXPECT_EQ(Version(), 2);
    struct Shape {
        const char* name;
        int rows, cols, uOrder, vOrder, type, symmetrical, normalPositive;
        std::uint16_t red, green, blue;
    };
    // Position in the table fixes the slot: "Sphere" at index 6 must be in slot 7. The weight and
    // flag test addresses shapes by these slot numbers, so a change of order breaks it too.
    const Shape shapes[] = {
        {"Default", 3, 3, 3, 3, 0, 1, 0, 55000, 55000, 10000},
        {"Cylinder", 3, 3, 3, 3, 1, 1, 0, 55000, 10000, 55000},
        {"Cylinder - 4 point", 3, 4, 3, 4, 1, 1, 0, 48000, 65000, 0},
        {"Cylinder - 6 point", 3, 6, 3, 6, 1, 0, 0, 48000, 65000, 0},
        {"Box", 3, 3, 3, 2, 0, 1, 1, 10000, 55000, 55000},
        {"Pyramid", 2, 5, 2, 2, 0, 1, 0, 10000, 10000, 55000},
        {"Sphere", 4, 4, 4, 4, 1, 1, 1, 55000, 10000, 10000},
        {"Cone", 2, 4, 2, 4, 1, 1, 0, 10000, 55000, 10000},
        {"Longitudinal Plane", 2, 2, 2, 2, 0, 1, 0, 32000, 32000, 32000},
        {"Transverse Plane", 2, 2, 2, 2, 0, 1, 0, 32000, 32000, 32000},
        {"Horizontal Plane", 2, 2, 2, 2, 0, 1, 0, 32000, 32000, 32000},
        {"NACA 0010", 8, 3, 4, 3, 0, 1, 0, 48000, 65000, 0},
        {"NACA 63A-010", 8, 3, 4, 3, 0, 1, 0, 48000, 65000, 0},
        {"NACA 64-010", 8, 3, 4, 3, 0, 1, 0, 48000, 65000, 0},
        {"NACA 65-010", 8, 3, 4, 3, 0, 1, 0, 48000, 65000, 0},
        {"Bulb - NACA 65-015", 8, 4, 4, 4, 1, 1, 0, 48000, 0, 65000},
    };
    // Counting stops at the first unnamed slot, so 16 also means that slots 1 to 16 have no gap.
    EXPECT_EQ(CountLibrarySurfaces(), 16);
    for (int slot = 1; slot <= 16; ++slot) {
        const Shape& s = shapes[slot - 1];
        SCOPED_TRACE(s.name);
        StoredSurface record;
        ASSERT_TRUE(LoadLibrarySurface(slot, &record));
        EXPECT_EQ(record.name, s.name);
        // The record holds last indices, not counts: the Pyramid's 2 x 5 net comes back as lastRow
        // 1 and lastCol 4.
        EXPECT_EQ(record.lastRow + 1, s.rows);
        EXPECT_EQ(record.lastCol + 1, s.cols);
        EXPECT_EQ(record.uOrder, s.uOrder);
        EXPECT_EQ(record.vOrder, s.vOrder);
        EXPECT_EQ(record.surfaceType, s.type);
        EXPECT_EQ(record.symmetrical, s.symmetrical);
        EXPECT_EQ(record.normalPositive, s.normalPositive);
        EXPECT_EQ(record.colour.red, s.red);
        EXPECT_EQ(record.colour.green, s.green);
        EXPECT_EQ(record.colour.blue, s.blue);
        EXPECT_EQ(record.colour.mode, 0);
        EXPECT_EQ(record.transparency, 0);
        for (int i = 0; i < s.rows; ++i) {
            for (int j = 0; j < s.cols; ++j) {
                ASSERT_TRUE(RawPoint(slot, i, j).present) << i << "," << j;
            }
        }
    }
}

TEST_F(LibraryShapes, WeightsFlagsAndLinksAreStoredExactly) {
    InitSurfaceLibrary();
    struct Weight {
        const char* name;
        int slot, row, col;
        double w;
    };
    // The fractions are not interchangeable: 1.0 / 3.0 and 0.3333333 differ by about 3.3e-8, and
    // the comparison below has no tolerance.
    const Weight weights[] = {
        {"Cylinder middle", 2, 1, 1, 0.7071}, {"Cylinder - 4 point", 3, 0, 1, 1.0 / 3.0},
        {"Cylinder - 6 point", 4, 2, 3, 0.2}, {"Pyramid base", 6, 0, 2, 0.3333333},
        {"Sphere edge", 7, 0, 1, 0.3333333},  {"Sphere inner", 7, 2, 1, 0.1111111},
        {"Sphere corner", 7, 3, 3, 1.0},      {"Cone apex", 8, 1, 2, 0.3333333},
        {"Bulb", 16, 4, 2, 1.0 / 3.0},
    };
    for (const Weight& c : weights) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RawPoint(c.slot, c.row, c.col).w, c.w);
    }
    // All flag bits clear: the Box centre and the inner Sphere points; the rest as made.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const TRawPoint p = RawPoint(5, r, c);
            const bool centre = r == 1 && c == 1;
            EXPECT_EQ(centre ? (p.flags[0] | p.flags[1]) == 0 : DefaultFlags(p), true)
                << r << "," << c;
        }
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const TRawPoint p = RawPoint(7, r, c);
            const bool inner = r >= 1 && r <= 2 && c >= 1 && c <= 2;
            // The equality works both ways: the four inner points need both flag bytes zero, and
            // each of the twelve others needs at least one bit set.
            EXPECT_EQ(inner, (p.flags[0] | p.flags[1]) == 0) << r << "," << c;
        }
    }
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(RawPoint(6, 1, c).link, c == 2 ? 0 : 17382) << c;
        EXPECT_EQ(RawPoint(6, 0, c).link, 0) << c;
        EXPECT_EQ(RawPoint(6, 1, c).x, 5.0);
    }
    // The one unmirrored shape closes its circle on (x, 0, 0).
    for (int r = 0; r < 3; ++r) {
        // Columns 0 and 5 are the first and last of six, so equal coordinates there join the ends
        // of each row. Rows 0, 1 and 2 give x = -10, 0 and 10.
        for (const int c : {0, 5}) {
            const TRawPoint p = RawPoint(4, r, c);
            EXPECT_EQ(p.x, -10.0 + 10.0 * r);
            EXPECT_EQ(p.y, 0.0);
            EXPECT_EQ(p.z, 0.0);
        }
    }
    // The sphere's points: (d_c p_r, d_c q_r, z_c).
    EXPECT_EQ(RawPoint(7, 1, 2).x, -10.0);
    EXPECT_EQ(RawPoint(7, 1, 2).y, 20.0);
    EXPECT_EQ(RawPoint(7, 1, 2).z, 5.0);
    EXPECT_EQ(RawPoint(8, 1, 0).z, -0.02); // the cone's apex constants
    EXPECT_EQ(RawPoint(8, 1, 0).x, 4.992);
    EXPECT_EQ(RawPoint(13, 3, 2).y, 0.0532); // NACA 63A-010 station 3 at depth 2
    EXPECT_EQ(RawPoint(13, 3, 2).z, 2.0);
    EXPECT_EQ(RawPoint(16, 2, 1).y, 0.1151);
    // Written as a subtraction because the comparison is exact; the literal 1.9424 could round to
    // a different double.
    EXPECT_EQ(RawPoint(16, 2, 2).z, 2.0 - 0.0576);
}

TEST_F(LibraryShapes, ExistingLibraryGetsOnlyTheNewerShapes) {
    struct Case {
        const char* name;
        int version;
        std::vector<int> used; // slots in use before
        std::vector<std::pair<int, const char*>> expected;
        int count;
    };
    // In the version 0 case ten shapes go into slot 3 and slots 5 to 13, which with the three kept
    // entries makes 13. The two point cylinders come last there, after the bulb, although an empty
    // library has them in slots 3 and 4.
    const Case cases[] = {
        {"version 1: the two point cylinders",
         1,
         {1, 2},
         {{3, "Cylinder - 4 point"}, {4, "Cylinder - 6 point"}},
         4},
        {"version 2: nothing", 2, {1, 2}, {{3, ""}}, 2},
        {"version 3: nothing, version rewritten", 3, {1}, {{2, ""}}, 1},
        {"version 0 with a gap: free slots only",
         0,
         {1, 2, 4},
         {{3, "Longitudinal Plane"},
          {4, "Kept"},
          {5, "Transverse Plane"},
          {11, "Bulb - NACA 65-015"},
          {12, "Cylinder - 4 point"},
          {13, "Cylinder - 6 point"},
          {14, ""}},
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test body, so entries left by the previous case would count as slots
        // in use.
        TRegistry::DeleteTree("StoredSurfaces");
        for (const int slot : c.used) {
            StoreEntry(slot, "Kept");
        }
        // Must be in place before InitSurfaceLibrary runs, since it decides which shapes are
        // added. Afterwards the version is 2 in every case, even where it started at 3.
        TRegistry("StoredSurfaces").PutInt("Version", static_cast<std::int16_t>(c.version));
        InitSurfaceLibrary();
        for (const auto& [slot, name] : c.expected) {
            EXPECT_EQ(SlotName(slot), name) << slot;
        }
        EXPECT_EQ(CountLibrarySurfaces(), c.count);
        EXPECT_EQ(Version(), 2);
    }
}

// Storing twice replaces the entry in slot 9 instead of taking another slot, and the empty slots
// before it are not filled. Loading goes by slot number, so the entry is readable although the gap
// keeps it out of the library's count.
TEST_F(LibraryShapes, AGeneratorStoresIntoTheSlotItIsGiven) {
    StoreBuiltInCone(9);
    StoreBuiltInCone(9);
    EXPECT_EQ(SlotName(9), "Cone");
    EXPECT_EQ(SlotName(1), "");
    StoredSurface record;
    EXPECT_TRUE(LoadLibrarySurface(9, &record));
}

} // namespace
