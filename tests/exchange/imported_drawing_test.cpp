// The imported geometry drawn into a 3-D view, read back from its window: by the depth mode a
// segment inside the depth box is black and one crossing it grey or left out, and a circle is
// an octagon.
#include "exchange/imported_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "exchange/exchange_modules.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "tests/views/view3d_fixture.h"

namespace {

using testsupport::Rgb;

constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kGrey = Rgb(0xBF, 0xBF, 0xBF);
constexpr std::uint32_t kWhite = Rgb(0xFF, 0xFF, 0xFF);

class ImportedDrawing : public View3DFixture {
protected:
    void SetUp() override {
        View3DFixture::SetUp();
        LoadImportConfigurations();
        ImportOptions().SetCurrentConfigurationNumber(2); // plane z = 0 kept as it is
        ResetExchangeModules();
        MakeView(20);
        ASSERT_NE(view, nullptr);
        view->depth.xLow = view->depth.yLow = view->depth.zLow = -3;
        view->depth.xHigh = view->depth.yHigh = view->depth.zHigh = 3;
    }
    void TearDown() override {
        ResetExchangeModules();
        View3DFixture::TearDown();
    }
    static void Line(double x1, double y1, double x2, double y2) {
        AddImportPoint(x1, y1, 0);
        AddImportPoint(x2, y2, 0);
        FinishImportedLine();
    }
    // The window white, then the store drawn in the depth mode.
    platform::PixelImage Draw(int mode) {
        view->depthMode = mode;
        {
            TView3DScope scope(view);
            RGBColour16 white;
            white.red = white.green = white.blue = 0xFFFF;
            port->FillRectColour(platform::Rect{0, 0, 700, 600}, white);
            DrawImportedGeometry();
        }
        return testsupport::PixelsOf(window->Surface().Device());
    }
    // The pixel of a world point in the view.
    std::uint32_t At(const platform::PixelImage& image, double x, double y) {
        TCurrentView3DGuard guard(view);
        return image.At(WorldXToPixel(x), WorldYToPixel(y));
    }
    // Whether a pixel within one of a world point is drawn (not white).
    bool DrawnNear(const platform::PixelImage& image, double x, double y) {
        TCurrentView3DGuard guard(view);
        const int h = WorldXToPixel(x);
        const int v = WorldYToPixel(y);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (image.At(h + dx, v + dy) != kWhite) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(ImportedDrawing, TheDepthModeGreysOrLeavesOutWhatCrossesTheBox) {
    Line(-2, -2, 2, -2); // inside the box
    Line(-8, 2, 8, 2);   // across it
    const struct {
        int mode;
        std::uint32_t inside;
        std::uint32_t across;
    } cases[] = {{2, kBlack, kGrey}, {3, kBlack, kWhite}, {0, kWhite, kWhite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const platform::PixelImage image = Draw(c.mode);
        EXPECT_EQ(At(image, 0, -2), c.inside);
        EXPECT_EQ(At(image, 0, 2), c.across);
        EXPECT_EQ(At(image, -7, 2), c.across);
        EXPECT_EQ(At(image, 0, 0), kWhite);
    }
}

TEST_F(ImportedDrawing, ACircleIsDrawnAsAnOctagon) {
    AddImportPoint(1, 1, 0);
    AddImportPoint(6, 6, 6);
    FinishImportedCircle();
    const platform::PixelImage image = Draw(1);
    // the middle of the edge from 0 to 45 degrees, and the circle 0.38 units outside it
    const double a = std::numbers::pi / 8;
    const double edge = 6 * std::cos(a);
    EXPECT_TRUE(DrawnNear(image, 1 + edge * std::cos(a), 1 + edge * std::sin(a)));
    EXPECT_FALSE(DrawnNear(image, 1 + 6 * std::cos(a), 1 + 6 * std::sin(a)));
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const double v = k * std::numbers::pi / 4;
        EXPECT_TRUE(DrawnNear(image, 1 + 6 * std::cos(v), 1 + 6 * std::sin(v)));
    }
}

} // namespace
