// The scaled world drawing on a 3000 x 4000 pixel page at 4000 pixels per metre: a line
// measured on the device, the clip window and its edges, rounding, and mappings that cannot
// be drawn with.
#include "printing/world_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/graphics_port.h"
#include "platform/dc.h"
#include "platform/draw_types.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

constexpr double kResolution = 4000.0; // pixels per metre (101.6 dots per inch)
constexpr double kRatio = 0.01;        // 1:100
constexpr std::uint32_t kInk = Rgb(255, 0, 0);
const platform::Rect kPage{0, 0, 3000, 4000};

class WorldDrawingTest : public testing::Test {
protected:
    void SetUp() override {
        port.BeginDrawing(&device, false);
        port.SetForeColourRef(platform::MakeColour(255, 0, 0));
        SetCurrentPort(&port);
        SetWorldResolution(kResolution, kResolution);
        SetWorldMapping(0.0, 0.0, kRatio, kPage);
    }
    void TearDown() override {
        SetCurrentPort(nullptr);
        port.EndDrawing();
    }
    int InkPixels() const { return testsupport::CountColour(testsupport::PixelsOf(device), kInk); }
    static platform::Point PortPen() {
        platform::Point pen;
        GetPenPosition(&pen);
        return pen;
    }

    platform::ImageDevice device{3000, 4000};
    TGraphicsPort port;
};

TEST_F(WorldDrawingTest, TenMetresAtOneToHundredMeasureHundredMillimetres) {
    WorldMoveTo(0.0, 0.0);
    WorldLineTo(10.0, 0.0);
    // 10 m at 1:100 is 0.1 m of paper; at 4000 pixels per metre that is 400 pixels from the
    // centre of the page (1500, 2000), the end pixel not drawn.
    const int length = static_cast<int>(std::lround(10.0 * kRatio * kResolution));
    EXPECT_EQ(length / kResolution, 0.1);
    const platform::PixelImage image = testsupport::PixelsOf(device);
    EXPECT_EQ(testsupport::CountColour(image, kInk), length);
    EXPECT_EQ(testsupport::ColourBounds(image, kInk),
              (platform::Rect{1500, 2000, 1500 + length, 2001}));
    // A metre up the world is vres x ratio pixels up the device.
    EXPECT_EQ(WorldToDeviceY(1.0), 2000 - static_cast<int>(kResolution * kRatio));
}

TEST_F(WorldDrawingTest, ClipWindowIsThePageInWorldMetres) {
    // Half the page, 1500 by 2000 pixels, at 40 pixels per world metre.
    const double halfWidth = 1500.0 / kResolution / kRatio;
    const double halfHeight = 2000.0 / kResolution / kRatio;
    double x1 = -100.0, y1 = 0.0, x2 = 100.0, y2 = 0.0;
    ASSERT_TRUE(ClipWorldSegment(&x1, &y1, &x2, &y2));
    EXPECT_DOUBLE_EQ(x1, -halfWidth);
    EXPECT_DOUBLE_EQ(x2, halfWidth);
    x1 = 0.0, y1 = 100.0, x2 = 0.0, y2 = -100.0;
    ASSERT_TRUE(ClipWorldSegment(&x1, &y1, &x2, &y2));
    EXPECT_DOUBLE_EQ(y1, halfHeight);
    EXPECT_DOUBLE_EQ(y2, -halfHeight);
    EXPECT_EQ(halfWidth, 37.5);
    EXPECT_EQ(halfHeight, 50.0);
}

TEST_F(WorldDrawingTest, EachAxisOfTheClipWindowTakesItsOwnResolution) {
    // Half as many pixels per metre down the page: half the page height is 2000 / 2000 m of
    // paper, 100 m of world at 1:100; across it stays 37.5 m.
    SetWorldResolution(kResolution, kResolution / 2.0);
    SetWorldMapping(0.0, 0.0, kRatio, kPage);
    double x1 = 0.0, y1 = 150.0, x2 = 0.0, y2 = -150.0;
    ASSERT_TRUE(ClipWorldSegment(&x1, &y1, &x2, &y2));
    EXPECT_DOUBLE_EQ(y1, 100.0);
    EXPECT_DOUBLE_EQ(y2, -100.0);
    x1 = -100.0, y1 = 0.0, x2 = 100.0, y2 = 0.0;
    ASSERT_TRUE(ClipWorldSegment(&x1, &y1, &x2, &y2));
    EXPECT_DOUBLE_EQ(x1, -37.5);
    EXPECT_DOUBLE_EQ(x2, 37.5);
}

TEST_F(WorldDrawingTest, EdgesOfTheClipWindow) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        bool visible;
        double cx1, cy1, cx2, cy2;
    };
    const Case cases[] = {
        {"crossing left to right", -100, 0, 100, 0, true, -37.5, 0, 37.5, 0},
        {"crossing right to left keeps its direction", 100, 0, -100, 0, true, 37.5, 0, -37.5, 0},
        {"diagonal cut on the line", -100, -100, 100, 100, true, -37.5, -37.5, 37.5, 37.5},
        {"down through the top and bottom", 10, 80, 10, -80, true, 10, 50, 10, -50},
        {"vertical on the left edge", -37.5, -10, -37.5, 10, true, -37.5, -10, -37.5, 10},
        {"a point on the top edge", 5, 50, 5, 50, true, 5, 50, 5, 50},
        {"ending on the left edge from outside", -40, 0, -37.5, 0, false, 0, 0, 0, 0},
        {"starting on the top edge going out", 0, 50, 0, 60, false, 0, 0, 0, 0},
        {"wholly outside", 40, 0, 45, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_EQ(ClipWorldSegment(&x1, &y1, &x2, &y2), c.visible);
        if (c.visible) {
            EXPECT_DOUBLE_EQ(x1, c.cx1);
            EXPECT_DOUBLE_EQ(y1, c.cy1);
            EXPECT_DOUBLE_EQ(x2, c.cx2);
            EXPECT_DOUBLE_EQ(y2, c.cy2);
        }
    }
}

TEST_F(WorldDrawingTest, LinesOutsideMoveThePenAndCrossingLinesKeepTheirDirection) {
    WorldMoveTo(10.0, 60.0);
    WorldLineTo(20.0, 60.0); // above the page
    EXPECT_EQ(InkPixels(), 0);
    double x = 0.0, y = 0.0;
    GetWorldPen(&x, &y);
    EXPECT_EQ(x, 20.0);
    EXPECT_EQ(y, 60.0);

    // From the pen down across the top edge: starts at the page's first row.
    WorldLineTo(20.0, 0.0);
    const platform::Rect column{2300, 0, 2301, 2000}; // x 1500 + 20 x 40
    EXPECT_EQ(testsupport::ColourBounds(testsupport::PixelsOf(device), kInk), column);

    // Right to left through the whole page: the port pen ends on the left edge.
    WorldMoveTo(100.0, -10.0);
    WorldLineTo(-100.0, -10.0);
    EXPECT_EQ(PortPen(), (platform::Point{0, 2400}));
    WorldMoveTo(-100.0, -20.0);
    WorldLineTo(100.0, -20.0);
    EXPECT_EQ(PortPen(), (platform::Point{3000, 2800}));
}

TEST_F(WorldDrawingTest, DevicePointsRoundHalfAwayFromZero) {
    // 0.0625 m at 40 pixels per metre is exactly 2.5 pixels.
    EXPECT_EQ(WorldToDeviceX(0.0625), 1500 + 3);
    EXPECT_EQ(WorldToDeviceX(-0.0625), 1500 - 3);
    EXPECT_EQ(WorldToDeviceY(0.0625), 2000 - 3);
    EXPECT_EQ(WorldToDeviceY(-0.0625), 2000 + 3);
}

TEST_F(WorldDrawingTest, TheOffsetsMoveTheWorldCentre) {
    // The world point (-a / ratio, b / ratio) is drawn at the page's centre.
    SetWorldMapping(-0.05, 0.02, kRatio, kPage);
    EXPECT_EQ(WorldToDeviceX(5.0), 1500);
    EXPECT_EQ(WorldToDeviceY(2.0), 2000);
}

TEST_F(WorldDrawingTest, MappingsThatCannotBeDrawnWithDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double ratio, hres, vres;
    };
    const Case cases[] = {
        {"ratio 0", 0.0, kResolution, kResolution}, {"ratio below 0", -0.01, kResolution, kResolution},
        {"ratio NaN", nan, kResolution, kResolution}, {"hres 0", kRatio, 0.0, kResolution},
        {"vres 0", kRatio, kResolution, 0.0},        {"vres infinite", kRatio, kResolution, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWorldResolution(c.hres, c.vres);
        SetWorldMapping(0.0, 0.0, c.ratio, kPage);
        EXPECT_FALSE(WorldMappingSet());
        WorldMoveTo(0.0, 0.0);
        WorldLineTo(10.0, 0.0);
        WorldDrawText(0.0, 0.0, "W");
    }
    EXPECT_EQ(InkPixels(), 0);
}

TEST_F(WorldDrawingTest, TextLeavesTheWorldPenWhereTheLineEnded) {
    WorldMoveTo(0.0, 0.0);
    WorldLineTo(3.0, 4.0);
    WorldDrawText(-10.0, -10.0, "Station 5");
    double x = 0.0, y = 0.0;
    GetWorldPen(&x, &y);
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(y, 4.0);
}

} // namespace
