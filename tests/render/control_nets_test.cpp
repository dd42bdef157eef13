// Control nets in the design views: the Wigley 4 x 4 net's cached pixels at the points'
// projections (profile from the view scale, perspective from the test's own projection), the
// marks' colours by point kind, the boundary-only display, what printing, printing to scale and
// a view other than the current one draw, hidden and locked surfaces, and the line rules seen
// as counted world lines while printing to scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "design/view_tables.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/control_nets.h"
#include "tests/render/view_fixture.h"

namespace {

using testsupport::CountColour;

constexpr std::uint32_t kNetColour = testsupport::Rgb(0, 255, 255);
constexpr std::uint32_t kPointColour = testsupport::Rgb(246, 250, 201);
constexpr std::uint32_t kCornerColour = testsupport::Rgb(255, 91, 255);
constexpr std::uint32_t kGroupedColour = testsupport::Rgb(255, 0, 127);
constexpr std::uint32_t kBlack = testsupport::Rgb(0, 0, 0);
constexpr int kHalf = 3; // "CP Size" at its start value

class ControlNets : public DesignViewFixture {
protected:
    void SetUp() override {
        DesignViewFixture::SetUp();
        DisplaySwitches().ShowNet = 1;
    }
    TSurface& Net() { return *GetSurface(1); }
    platform::Point CachedPixel(int surface, int r, int c) {
        const LongPair& p = ScreenPosition(*GetSurface(surface), r, c);
        return {p.first, p.second};
    }
    bool NotCached(int surface, int r, int c) {
        const platform::Point p = CachedPixel(surface, r, c);
        return p.x == kNotDrawnPixel && p.y == kNotDrawnPixel;
    }
    int WorldLines() const {
        return static_cast<int>(std::count_if(
            services.calls.begin(), services.calls.end(),
            [](const std::string& call) { return call.rfind("world line", 0) == 0; }));
    }
    // The mark of a cached point: its inside in the fill colour, its frame black.
    void ExpectMark(platform::Point p, std::uint32_t fill) const {
        const platform::PixelImage image = Pixels();
        EXPECT_EQ(CountColour(image, {p.x - 2, p.y - 2, p.x + 2, p.y + 2}, fill), 16);
        EXPECT_GE(CountColour(image, {p.x - kHalf, p.y - kHalf, p.x + kHalf + 1, p.y + kHalf + 1},
                              kBlack),
                  4 * (2 * kHalf - 1));
    }
    // Draws the whole 4 x 4 net in the kind with (1, 2) and the corner (3, 0) grouped and
    // checks every pixel and mark; pixel(r, c) is the test's projection of point (r, c).
    template <class Projection> void ExpectWholeNet(int kind, Projection pixel) {
        Net().net.At(2).At(3).linkGroup = 1;
        Net().net.At(4).At(1).linkGroup = 1;
        WindowList().SetCurrent(kind);
        ASSERT_EQ(Draw(kind), 1);
        for (int r = 0; r <= 3; ++r) {
            for (int c = 0; c <= 3; ++c) {
                SCOPED_TRACE(testing::Message() << "point " << r << ", " << c);
                const platform::Point p = CachedPixel(1, r, c);
                const platform::Point q = pixel(SurfaceNetPoint(Net(), r, c));
                EXPECT_NEAR(p.x, q.x, 1);
                EXPECT_NEAR(p.y, q.y, 1);
                const bool corner = (r == 0 || r == 3) && (c == 0 || c == 3);
                const bool grouped = (r == 1 && c == 2) || (r == 3 && c == 0);
                ExpectMark(p, grouped ? kGroupedColour : corner ? kCornerColour : kPointColour);
            }
        }
        EXPECT_GT(Count(kNetColour), 100);
    }
};

TEST_F(ControlNets, ProfileNetPixelsAreTheProjectionsAndEachPointIsMarked) {
    design_fixtures::BuildWigleyDesign(4);
    DisplaySwitches().ShowAllControlPoints = 1;
    const double zc = design_fixtures::kDraft / 2.0;
    ExpectWholeNet(3, [&](const TControlPoint& p) { return Pixel(3, p.x, p.z - zc); });
}

TEST_F(ControlNets, PerspectiveNetPixelsAreTheProjectionsAndEachPointIsMarked) {
    design_fixtures::BuildWigleyDesign(4);
    DisplaySwitches().ShowAllControlPoints = 1;
    ViewTables().roll = 12;
    ViewTables().pitch = -10;
    ViewTables().yaw = 40;
    ViewTables().zoom[view_kind::perspective] = 0.8;
    // The net is drawn on the side every display shows, which the perspective sees across -y.
    ExpectWholeNet(1, [&](const TControlPoint& p) {
        return PerspectivePixel(p.x, -p.y, p.z, 12, -10, 40, 0.8);
    });
}

// Without ShowAllControlPoints the current view shows the boundary: marks on the boundary
// points only, and the net's inside free of net lines.
TEST_F(ControlNets, TheLighterDisplayWalksTheBoundaryOfTheCurrentViewOnly) {
    design_fixtures::BuildWigleyDesign(4);
    DisplaySwitches().ShowEdges = 0; // the hull's own edges off: only the net draws
    WindowList().SetCurrent(view_kind::profile);
    for (int showEdges : {1, 0}) {
        SCOPED_TRACE(showEdges);
        Erase();
        DisplaySwitches().ShowEdges = showEdges;
        ASSERT_EQ(Draw(3), 1);
        for (int r = 0; r <= 3; ++r) {
            for (int c = 0; c <= 3; ++c) {
                const bool boundary = r == 0 || r == 3 || c == 0 || c == 3;
                EXPECT_EQ(NotCached(1, r, c), !boundary) << r << ", " << c;
            }
        }
        EXPECT_GE(Count(kCornerColour), 4 * 16);
        EXPECT_GE(Count(kPointColour), 8 * 16);
        if (showEdges == 0) {
            EXPECT_EQ(Count(kNetColour), 0) << "points passed through without lines";
        } else {
            EXPECT_GT(Count(kNetColour), 0);
        }
    }
    // The body plan walks the current row only.
    Erase();
    WindowList().SetCurrent(view_kind::bodyPlan);
    SetBodyPlanRow(2, 1, 1);
    ASSERT_EQ(Draw(2), 1);
    for (int r = 0; r <= 3; ++r) {
        for (int c = 0; c <= 3; ++c) {
            EXPECT_EQ(NotCached(1, r, c), r != 1) << r << ", " << c;
        }
    }
}

// Printing, printing to scale and a view other than the current one draw what they draw
// without the net.
TEST_F(ControlNets, NoBoundaryNetOffScreenOrOutsideTheCurrentView) {
    design_fixtures::BuildWigleyDesign(4);
    struct Case {
        const char* name;
        int current;
        bool printing;
        int world;
    };
    const Case cases[] = {
        {"another view", 4, false, 0},
        {"printing", 3, true, 0},
        {"printing to scale", 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowList().SetCurrent(c.current);
        SetPrintingFlag(c.printing);
        services.worldDrawing = c.world;
        std::vector<std::string> calls[2];
        platform::PixelImage images[2];
        for (int net : {0, 1}) {
            DisplaySwitches().ShowNet = net;
            services.calls.clear();
            Erase();
            ASSERT_EQ(Draw(3), 1);
            calls[net] = services.calls;
            images[net] = Pixels();
        }
        EXPECT_EQ(calls[0], calls[1]);
        EXPECT_EQ(testsupport::DifferingPixels(images[0], images[1]), 0);
        SetPrintingFlag(false);
        services.worldDrawing = 0;
    }
}

TEST_F(ControlNets, HiddenOrLockedSurfacesGetNoNetMarksOrPixels) {
    for (int locked : {0, 1}) {
        SCOPED_TRACE(locked);
        design_fixtures::BuildWigleyDesign(4);
        DisplaySwitches().ShowAllControlPoints = 1;
        DisplaySwitches().ShowEdges = 0;
        (locked != 0 ? Net().lockState : Net().visible) = locked != 0 ? 1 : 0;
        WindowList().SetCurrent(view_kind::profile);
        Erase();
        ASSERT_EQ(Draw(3), 1);
        EXPECT_EQ(Count(kNetColour), 0);
        EXPECT_EQ(Count(kPointColour) + Count(kCornerColour) + Count(kGroupedColour), 0);
        for (int r = 0; r <= 3; ++r) {
            for (int c = 0; c <= 3; ++c) {
                EXPECT_TRUE(NotCached(1, r, c));
            }
        }
    }
}

// Printing to scale the whole net goes to the world drawing, so its lines can be counted:
// rows and columns of 4 points make 24 lines; a point not shown takes the two segments on
// each side of it along its row and its column.
TEST_F(ControlNets, APointNotShownLeavesAGapOfTwoSegments) {
    design_fixtures::BuildWigleyDesign(4);
    DisplaySwitches().ShowAllControlPoints = 1;
    services.worldDrawing = 1;
    const TViewScale scale = ViewScale(rect, 3);
    DrawControlNets(rect, 3, 1, scale);
    EXPECT_EQ(WorldLines(), 24);
    SetControlPointFlag(SurfaceNetPoint(Net(), 1, 1), control_flag::shown, false);
    services.calls.clear();
    DrawControlNets(rect, 3, 1, scale);
    EXPECT_EQ(WorldLines(), 20);
    DisplaySwitches().NetColumnLines = 0;
    services.calls.clear();
    DrawControlNets(rect, 3, 1, scale);
    EXPECT_EQ(WorldLines(), 10);
}

// Six 3 x 3 patches bonded along seven edges: walked once round each boundary, 6 x 8
// segments less the 7 x 2 of the shared edges that the higher-numbered patch passes through.
TEST_F(ControlNets, ASharedBoundaryIsDrawnOnceByTheLowerNumberedPatch) {
    design_fixtures::BuildWigleySixPatchDesign();
    services.worldDrawing = 1;
    const TViewScale scale = ViewScale(rect, 3);
    DrawNetEdges(rect, 3, 0, scale);
    EXPECT_EQ(WorldLines(), 6 * 8 - 7 * 2);
    // With the lower patch hidden its neighbours draw the edges they shared with it.
    GetSurface(1)->visible = 0;
    services.calls.clear();
    DrawNetEdges(rect, 3, 0, scale);
    EXPECT_EQ(WorldLines(), 5 * 8 - 5 * 2);
}

TEST_F(ControlNets, ResettingAnotherKindLeavesTheCache) {
    design_fixtures::BuildWigleyDesign(4);
    DisplaySwitches().ShowAllControlPoints = 1;
    WindowList().SetCurrent(view_kind::profile);
    ASSERT_EQ(Draw(3), 1);
    const platform::Point before = CachedPixel(1, 2, 2);
    ASSERT_FALSE(NotCached(1, 2, 2));
    ResetControlPointPixels(4);
    EXPECT_EQ(CachedPixel(1, 2, 2).x, before.x);
    EXPECT_EQ(CachedPixel(1, 2, 2).y, before.y);
    ResetControlPointPixels(3);
    EXPECT_TRUE(NotCached(1, 2, 2));
}

} // namespace
