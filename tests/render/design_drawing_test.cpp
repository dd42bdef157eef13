// The design-drawing entry on an image port: nothing drawn without a design and the export
// flag off on every path, other kinds drawing nothing, and the Wigley hull's contours in the
// body plan, profile and plan at the pixels of its closed form
// y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), in the families' default colours.
#include <gtest/gtest.h>

#include <cmath>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/view_point.h"
#include "tests/design/design_fixtures.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"
#include "trimming/trim_operations.h"

namespace {

using testsupport::CountColour;
using testsupport::PixelsOf;

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
constexpr std::uint32_t kSectionColour = testsupport::Rgb(63, 255, 63);
constexpr std::uint32_t kButtockColour = testsupport::Rgb(255, 91, 255);
constexpr std::uint32_t kWaterlineColour = testsupport::Rgb(255, 127, 127);
constexpr std::uint32_t kDatumColour = testsupport::Rgb(255, 255, 0);

double WigleyHalfBreadth(double x, double z) {
    using namespace design_fixtures;
    const double a = 2.0 * x / kLength;
    const double b = z / kDraft;
    return kBeam / 2.0 * (1.0 - a * a) * (1.0 - b * b);
}

class DesignDrawing : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        SetSurfaceTrimmingMode(1);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        port.EraseRect({0, 0, kWidth, kHeight});
        WindowList().SetCurrent(0);
    }
    void TearDown() override {
        SetCurrentPort(nullptr);
        port.EndDrawing();
        DisplaySwitches() = TDisplaySwitches{};
        design_fixtures::ResetDesignModel();
        InitViewTables();
    }
    void BuildSample() {
        design_fixtures::BuildWigleyDesign();
        for (double x : {-25.0, 0.0, 25.0}) {
            AddStationIfRoom(x);
        }
        GetSurface(1)->sectionsDirty = 1;
        GetSurface(1)->buttocksDirty = 1;
        GetSurface(1)->waterlinesDirty = 1;
    }
    int Draw(int kind) {
        ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        return DrawDesignView(rect, kind);
    }
    // The colour within one pixel of (x, y).
    bool Near(double x, double y, std::uint32_t colour) const {
        const platform::PixelImage image = PixelsOf(device);
        const int px = static_cast<int>(std::lround(x));
        const int py = static_cast<int>(std::lround(y));
        return CountColour(image, {px - 1, py - 1, px + 2, py + 2}, colour) > 0;
    }

    RecordingRenderServices services;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    IntRect rect{0, 0, kWidth, kHeight};
};

TEST_F(DesignDrawing, NoDesignDrawsNothingAndLeavesTheExportFlagOff) {
    services.exportActive = 1;
    const platform::PixelImage before = PixelsOf(device);
    for (int kind : {1, 2, 3, 4}) {
        EXPECT_EQ(Draw(kind), 1);
        EXPECT_EQ(ExportDrawingFlag(), 0);
    }
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
}

TEST_F(DesignDrawing, KindsOutsideTheViewsDrawNothing) {
    BuildSample();
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().ShowButtocks = 1;
    DisplaySwitches().ShowWaterlines = 1;
    const platform::PixelImage before = PixelsOf(device);
    for (int kind : {0, 5}) {
        EXPECT_EQ(Draw(kind), 1);
        EXPECT_EQ(ExportDrawingFlag(), 0);
    }
    EXPECT_EQ(testsupport::DifferingPixels(before, PixelsOf(device)), 0);
}

TEST_F(DesignDrawing, BodyPlanSectionLiesOnTheClosedForm) {
    BuildSample();
    DisplaySwitches().ShowSections = 1;
    ViewTables().zoom[2] = 8.0;
    ASSERT_EQ(Draw(2), 1);
    const TViewScale s = ViewScale(rect, 2);
    const double ox = kWidth / 2.0, oy = kHeight / 2.0, zc = design_fixtures::kDraft / 2.0;
    EXPECT_TRUE(Near(ox + 5.0 / s.sx, oy + (0.0 - zc) / s.sy, kSectionColour));
    EXPECT_TRUE(Near(ox - 5.0 / s.sx, oy + (0.0 - zc) / s.sy, kSectionColour));
    EXPECT_TRUE(Near(ox, oy + (6.25 - zc) / s.sy, kSectionColour));
    // Halfway down the x = 0 section.
    const double y = WigleyHalfBreadth(0.0, 3.125);
    EXPECT_TRUE(Near(ox + y / s.sx, oy, kSectionColour));
    EXPECT_FALSE(Near(ox + (y + 0.5) / s.sx, oy, kSectionColour));
    EXPECT_EQ(GetSurface(1)->sectionsDirty, 0);
    EXPECT_EQ(ExportDrawingFlag(), 0);
}

TEST_F(DesignDrawing, ProfileButtockAndPlanWaterlinesOnTheClosedForm) {
    BuildSample();
    AddButtockIfRoom(2.5);
    AddWaterlineIfRoom(3.125);
    DisplaySwitches().ShowButtocks = 1;
    DisplaySwitches().ShowWaterlines = 1;
    DisplaySwitches().ShowDatumWaterline = 1;
    ASSERT_EQ(Draw(3), 1);
    TViewScale s = ViewScale(rect, 3);
    const double ox = kWidth / 2.0, oy = kHeight / 2.0, zc = design_fixtures::kDraft / 2.0;
    // y = 2.5 at x = 0: 1 - (z/T)^2 = 1/2.
    const double zb = design_fixtures::kDraft * std::sqrt(0.5);
    EXPECT_NEAR(zb, 4.419, 1e-3);
    EXPECT_TRUE(Near(ox, oy + (zb - zc) / s.sy, kButtockColour));

    port.EraseRect({0, 0, kWidth, kHeight});
    ASSERT_EQ(Draw(4), 1);
    s = ViewScale(rect, 4);
    for (double x : {0.0, 25.0, -25.0}) {
        const double y = WigleyHalfBreadth(x, 3.125);
        EXPECT_TRUE(Near(ox + x / s.sx, oy + y / s.sy, kWaterlineColour) ||
                    Near(ox + x / s.sx, oy - y / s.sy, kWaterlineColour))
            << "x " << x;
    }
    EXPECT_NEAR(WigleyHalfBreadth(25.0, 3.125), 2.8125, 1e-12);
    EXPECT_GT(CountColour(PixelsOf(device), kDatumColour), 0);
}

} // namespace
