// The lines of a surface in the design views: the Wigley hull's four edges in the profile and
// plan at the pixels of its closed form y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) (deck z = 0, keel
// z = T, both ends at x = +-L/2 on the centre plane), the edges in every view kind and none
// with ShowEdges off; the parametric lines, the export of edges and meshes, the order of the
// edge walk.
#include <gtest/gtest.h>

#include "geometry/surface_list.h"
#include "render/surface_lines.h"
#include "tests/render/view_fixture.h"

namespace {

constexpr std::uint32_t kEdgeColour = testsupport::Rgb(191, 191, 191);

double DeckHalfBreadth(double x) {
    using namespace design_fixtures;
    const double a = 2.0 * x / kLength;
    return kBeam / 2.0 * (1.0 - a * a);
}

using SurfaceLines = DesignViewFixture;

TEST_F(SurfaceLines, ProfileOutlineIsDeckKeelAndBothEnds) {
    design_fixtures::BuildWigleyDesign();
    ASSERT_EQ(Draw(3), 1);
    const double zc = design_fixtures::kDraft / 2.0, t = design_fixtures::kDraft;
    for (double x : {-40.0, -12.5, 0.0, 30.0}) {
        EXPECT_TRUE(Near(Pixel(3, x, 0.0 - zc), kEdgeColour)) << "deck at x " << x;
        EXPECT_TRUE(Near(Pixel(3, x, t - zc), kEdgeColour)) << "keel at x " << x;
    }
    for (double z : {1.0, 3.0, 5.5}) {
        EXPECT_TRUE(Near(Pixel(3, -50.0, z - zc), kEdgeColour)) << "aft end at z " << z;
        EXPECT_TRUE(Near(Pixel(3, 50.0, z - zc), kEdgeColour)) << "fore end at z " << z;
    }
    // Nothing outside the outline, nothing inside it.
    const platform::Rect bounds = testsupport::ColourBounds(Pixels(), kEdgeColour);
    const platform::Point low = Pixel(3, -50.0, -zc), high = Pixel(3, 50.0, t - zc);
    EXPECT_NEAR(bounds.left, low.x, 1);
    EXPECT_NEAR(bounds.top, low.y, 1);
    EXPECT_NEAR(bounds.right - 1, high.x, 1);
    EXPECT_NEAR(bounds.bottom - 1, high.y, 1);
    const platform::Point a = Pixel(3, -45.0, 0.5 - zc), b = Pixel(3, 45.0, t - 0.5 - zc);
    EXPECT_EQ(testsupport::CountColour(Pixels(), {a.x, a.y, b.x, b.y}, kEdgeColour), 0);
}

TEST_F(SurfaceLines, PlanOutlineIsTheDeckOnBothSidesAndTheKeelOnTheCentreLine) {
    design_fixtures::BuildWigleyDesign();
    ASSERT_EQ(Draw(4), 1);
    for (double x : {-37.5, -25.0, 0.0, 25.0, 37.5}) {
        const double y = DeckHalfBreadth(x);
        EXPECT_TRUE(Near(Pixel(4, x, y), kEdgeColour)) << "deck at x " << x;
        EXPECT_TRUE(Near(Pixel(4, x, -y), kEdgeColour)) << "mirrored deck at x " << x;
        EXPECT_TRUE(Near(Pixel(4, x, 0.0), kEdgeColour)) << "keel at x " << x;
        EXPECT_FALSE(Near(Pixel(4, x, y + 0.5), kEdgeColour)) << "outside at x " << x;
    }
    EXPECT_NEAR(DeckHalfBreadth(25.0), 3.75, 1e-12);
    const platform::Rect bounds = testsupport::ColourBounds(Pixels(), kEdgeColour);
    const platform::Point low = Pixel(4, -50.0, -5.0), high = Pixel(4, 50.0, 5.0);
    EXPECT_NEAR(bounds.left, low.x, 1);
    EXPECT_NEAR(bounds.top, low.y, 1);
    EXPECT_NEAR(bounds.right - 1, high.x, 1);
    EXPECT_NEAR(bounds.bottom - 1, high.y, 1);
}

TEST_F(SurfaceLines, EveryViewKindShowsTheEdgesAndNoneWithEdgesOff) {
    design_fixtures::BuildWigleyDesign();
    for (int showEdges : {1, 0}) {
        DisplaySwitches().ShowEdges = showEdges;
        for (int kind : {1, 2, 3, 4}) {
            Erase();
            ASSERT_EQ(Draw(kind), 1);
            const int ink = Count(kEdgeColour);
            if (showEdges != 0) {
                EXPECT_GT(ink, 100) << "kind " << kind;
            } else {
                EXPECT_EQ(ink, 0) << "kind " << kind;
            }
        }
    }
}

} // namespace
