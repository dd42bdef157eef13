// The test designs are the analytic shapes they claim to be.
#include "tests/design/design_fixtures.h"

#include <gtest/gtest.h>

#include "geometry/surface_evaluation.h"

// Each patch's own mesh indices are mapped onto the u and v of the whole hull, so one analytic
// formula checks all four builds.
TEST(DesignFixtures, SubdividedWigleyPatchesLieOnTheHull) {
    const wigley::THull h = design_fixtures::WigleyHull();
    struct Case {
        const char* name;
        void (*build)();
        int along, down; // patches along x and down the hull
    };
    // BuildWigleyDesign takes an int, and its default argument does not make it convertible to
    // void (*)(); lambdas without captures are.
    const Case cases[] = {
        {"one patch", [] { design_fixtures::BuildWigleyDesign(3); }, 1, 1},
        {"two-span net", [] { design_fixtures::BuildWigleyDesign(4); }, 1, 1},
        {"two patches", design_fixtures::BuildWigleyTwoPatchDesign, 1, 2},
        {"six patches", design_fixtures::BuildWigleySixPatchDesign, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        ASSERT_EQ(SurfaceCount(), c.along * c.down);
        const int n = SurfaceMeshResolution();
        for (int s = 1; s <= SurfaceCount(); ++s) {
            // Surfaces count from 1, first along x, then down. With six patches s = 5 gives a = 1
            // and d = 1, so i = j = 0 lands at u = 1/3, v = 1/2.
            const int a = (s - 1) % c.along;
            const int d = (s - 1) / c.along;
            for (int i = 0; i <= n; i += 4) {
                for (int j = 0; j <= n; j += 4) {
                    const double u = (a + static_cast<double>(i) / n) / c.along;
                    const double v = (d + static_cast<double>(j) / n) / c.down;
                    TCurvePoint p;
                    GetSurfacePoint(&p, s, i, j, n);
                    const Point3D q = h.Point(u, v);
                    EXPECT_NEAR(p.x, q.x, 1e-4);
                    EXPECT_NEAR(p.y, q.y, 1e-5);
                    EXPECT_NEAR(p.z, q.z, 1e-5);
                }
            }
        }
    }
}

// Surface 2 is the middle upper patch and 5 lies directly below it. The bonds are read after
// FinishDesign, so they must also come through RepairBonds.
TEST(DesignFixtures, SixPatchBondsJoinNeighbours) {
    design_fixtures::BuildWigleySixPatchDesign();
    EXPECT_EQ(GetSurface(2)->bonds[edge_code::left].partner, 1);
    EXPECT_EQ(GetSurface(2)->bonds[edge_code::right].partner, 3);
    EXPECT_EQ(GetSurface(2)->bonds[edge_code::top].partner, 5);
    EXPECT_EQ(GetSurface(5)->bonds[edge_code::bottom].partner, 2);
    EXPECT_EQ(GetSurface(5)->bonds[edge_code::bottom].partnerEdge, edge_code::top);
    EXPECT_EQ(GetSurface(5)->bonds[edge_code::top].partner, 0); // the keel is free
}

TEST(DesignFixtures, BoxBargeIsASideAndABottom) {
    design_fixtures::BuildBoxBargeDesign();
    TCurvePoint p;
    const int n = SurfaceMeshResolution();
    // Order 2 over three columns makes two straight spans meeting at the bilge, v = 1/2. So v =
    // 1/4 is the middle of the side, z = 2.5.
    GetSurfacePoint(&p, 1, n / 2, n / 4, n); // halfway down the side
    EXPECT_NEAR(p.y, design_fixtures::kBargeBeam / 2.0, 1e-5);
    EXPECT_NEAR(p.z, design_fixtures::kBargeDraft / 2.0, 1e-5);
    GetSurfacePoint(&p, 1, n / 2, 3 * n / 4, n); // halfway across the bottom
    EXPECT_NEAR(p.y, design_fixtures::kBargeBeam / 4.0, 1e-5);
    EXPECT_NEAR(p.z, design_fixtures::kBargeDraft, 1e-5);
    // The size is the longest extent, not a diagonal, which would exceed 100.
    EXPECT_NEAR(DesignSize(), design_fixtures::kLength, 1e-4);
}
