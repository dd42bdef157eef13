// The lines of a surface in the design views: the Wigley hull's four edges in the profile and
// plan at the pixels of its closed form y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) (deck z = 0, keel
// z = T, both ends at x = +-L/2 on the centre plane), the edges in every view kind and none
// with ShowEdges off; the parametric lines, the export of edges and meshes, the order of the
// edge walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/surface_lines.h"
#include "tests/design/design_fixtures.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"
#include "trimming/trim_operations.h"
#include "views/view_tool_state.h"

namespace {

using testsupport::CountColour;
using testsupport::PixelsOf;

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr std::uint32_t kEdgeColour = testsupport::Rgb(191, 191, 191);
constexpr std::uint32_t kParametricColour = testsupport::Rgb(127, 127, 255);

double DeckHalfBreadth(double x) {
    using namespace design_fixtures;
    const double a = 2.0 * x / kLength;
    return kBeam / 2.0 * (1.0 - a * a);
}

class SurfaceLines : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        DisplaySwitches().ShowNet = 0;
        SetSurfaceTrimmingMode(kTrimmingOff);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        port.EraseRect({0, 0, kWidth, kHeight});
        WindowList().SetCurrent(0);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
    }
    void TearDown() override {
        SetCurrentTransform(nullptr);
        SetViewTool(2);
        DesignDrawingSettings() = TDesignDrawingSettings{};
        SetCurrentPort(nullptr);
        port.EndDrawing();
        DisplaySwitches() = TDisplaySwitches{};
        design_fixtures::ResetDesignModel();
        InitViewTables();
    }
    int Draw(int kind) {
        ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        return DrawDesignView(rect, kind);
    }
    // Pixel of a design point (x across the view, v down it) in an orthographic kind whose
    // origin is the view's centre: the profile shows (x, z - T/2), the plan (x, y).
    platform::Point Pixel(int kind, double h, double v) const {
        const TViewScale s = ViewScale(rect, kind);
        return {static_cast<int>(std::lround(kWidth / 2.0 + h / s.sx)),
                static_cast<int>(std::lround(kHeight / 2.0 + v / s.sy))};
    }
    // The colour within one pixel of p.
    bool Near(platform::Point p, std::uint32_t colour) const {
        return CountColour(PixelsOf(device), {p.x - 1, p.y - 1, p.x + 2, p.y + 2}, colour) > 0;
    }

    RecordingRenderServices services;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    IntRect rect{0, 0, kWidth, kHeight};
};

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
    const platform::Rect bounds = testsupport::ColourBounds(PixelsOf(device), kEdgeColour);
    const platform::Point low = Pixel(3, -50.0, -zc), high = Pixel(3, 50.0, t - zc);
    EXPECT_NEAR(bounds.left, low.x, 1);
    EXPECT_NEAR(bounds.top, low.y, 1);
    EXPECT_NEAR(bounds.right - 1, high.x, 1);
    EXPECT_NEAR(bounds.bottom - 1, high.y, 1);
    const platform::Point a = Pixel(3, -45.0, 0.5 - zc), b = Pixel(3, 45.0, t - 0.5 - zc);
    EXPECT_EQ(CountColour(PixelsOf(device), {a.x, a.y, b.x, b.y}, kEdgeColour), 0);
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
    const platform::Rect bounds = testsupport::ColourBounds(PixelsOf(device), kEdgeColour);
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
            port.EraseRect({0, 0, kWidth, kHeight});
            ASSERT_EQ(Draw(kind), 1);
            const int ink = CountColour(PixelsOf(device), kEdgeColour);
            if (showEdges != 0) {
                EXPECT_GT(ink, 100) << "kind " << kind;
            } else {
                EXPECT_EQ(ink, 0) << "kind " << kind;
            }
        }
    }
}

} // namespace
