// Buffer ports: saving and restoring a window's area through its port, the stretch of a
// restore larger than the buffer, and the temporary port of a buffer.
#include "drawing/offscreen_port_dc.h"

#include <gtest/gtest.h>

#include "drawing/fill_patterns.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

// Exercises offscreen buffers against a drawing port: pixels are saved from the port into a
// buffer, painted over on the device and restored, one to one or stretched. A TPortGuard makes a
// port current before a buffer is created with a null reference, because the buffer then takes its
// context from the current port. Results are judged on the device's pixels and on which port is
// current afterwards. The fixture sets up the fill patterns before a test, then clears the current
// port and frees the patterns after it.
class OffscreenPortTest : public testing::Test {
protected:
    void SetUp() override { InitPatterns(); }
    void TearDown() override {
        SetCurrentPort(nullptr);
        FreePatterns();
    }
};

TEST_F(OffscreenPortTest, AnAreaSavedDrawnOverAndRestoredIsAsItWas) {
    platform::PlainSurfaceWindow window(40, 30);
    platform::Dc& device = window.Surface().Device();
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The gradient makes neighbouring pixels differ, so a shifted restore would show. Red
            // reaches at most 39 * 6 = 234, so no pixel is pure red before the fill and the later
            // count of red is exact.
            device.SetPixel({x, y}, platform::MakeColour(x * 6, y * 8, (x * y) % 256));
        }
    }
    const platform::PixelImage before = testsupport::PixelsOf(device);
    TGraphicsPort port(&window.Surface());
    TPortGuard guard(&port, nullptr, PortGuardMode::kBeginDrawing);

    TOffscreenPortDC buffer;
    ASSERT_TRUE(buffer.CreateSizedPlain({12, 9}, nullptr)); // the current port's context
    EXPECT_EQ(buffer.GetReferenceContext(), &device);
    // The box is 19 - 7 = 12 wide and 20 - 11 = 9 high, exactly the buffer's size, so nothing is
    // scaled on the way in or out.
    EXPECT_EQ(buffer.SaveFromPort({7, 11, 19, 20}), 1);
    platform::Brush red(platform::MakeColour(255, 0, 0));
    device.FillRect({5, 10, 25, 25}, red.Get());
    EXPECT_EQ(buffer.RestoreToPort({7, 11, 19, 20}), 1);
    const platform::PixelImage after = testsupport::PixelsOf(device);
    // Outside the restored box the red stays; inside, the image is as it was.
    int differingInside = 0;
    for (int y = 11; y < 20; ++y) {
        for (int x = 7; x < 19; ++x) {
            differingInside += after.At(x, y) != before.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(differingInside, 0);
    // The fill covers 20 x 15 = 300 pixels and the restore takes back 12 x 9 = 108 of them, which
    // leaves 192 red.
    EXPECT_EQ(testsupport::CountColour(after, Rgb(255, 0, 0)), 20 * 15 - 12 * 9);

    TOffscreenDC empty;
    EXPECT_EQ(empty.RestoreToPort({0, 0, 5, 5}), 0);
    TGraphicsPort idle;
    EXPECT_EQ(buffer.SaveFromPort({0, 0, 5, 5}, &idle), 0); // a port without a context
}

TEST_F(OffscreenPortTest, ARestoreLargerThanTheBufferStretchesTheClippedArea) {
    platform::ImageDevice device(8, 8);
    TGraphicsPort port;
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    TOffscreenPortDC buffer;
    ASSERT_TRUE(buffer.CreateSizedPlain({2, 2}, nullptr));
    buffer.SetPixel({0, 0}, platform::MakeColour(255, 0, 0));
    buffer.SetPixel({1, 0}, platform::MakeColour(0, 255, 0));
    buffer.SetPixel({0, 1}, platform::MakeColour(0, 0, 255));
    // With four different colours a swapped or mirrored quadrant would be noticed.
    buffer.SetPixel({1, 1}, 0);
    EXPECT_EQ(buffer.RestoreToPort({0, 0, 8, 8}), 1);
    const platform::PixelImage pixels = testsupport::PixelsOf(device);
    // Going from 2x2 to 8x8 turns one buffer pixel into a 4x4 block, so the red of (0, 0) ends at
    // 4 in both directions.
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(255, 0, 0)), (platform::Rect{0, 0, 4, 4}));
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(0, 255, 0)), (platform::Rect{4, 0, 8, 4}));
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(0, 0, 255)), (platform::Rect{0, 4, 4, 8}));
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(0, 0, 0)), (platform::Rect{4, 4, 8, 8}));

    // Clipped explicitly: the buffer's right column only, onto a 2x4 strip.
    EXPECT_EQ(buffer.RestoreToPortClipped({1, 0, 9, 2}, {0, 0, 2, 4}), 1);
    // The source box runs to 9 but the buffer is 2 wide, so it is cut to column 1. Its green pixel
    // fills the upper 2x2 of the strip, which the first restore had left red.
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), {0, 0, 2, 2}, Rgb(0, 255, 0)),
              4);
}

TEST_F(OffscreenPortTest, ReleasingABufferWithItsPortOpenRestoresTheCurrentPort) {
    platform::PlainSurfaceWindow window(20, 20);
    TGraphicsPort port(&window.Surface());
    TPortGuard guard(&port, nullptr, PortGuardMode::kBeginDrawing);
    port.SetForeColourRef(platform::MakeColour(0, 0, 255));
    TOffscreenPortDC buffer;
    EXPECT_FALSE(buffer.OpenPort()); // not created
    ASSERT_TRUE(buffer.CreateForWindowPlain(window.Surface(), nullptr));
    ASSERT_TRUE(buffer.OpenPort());
    ASSERT_NE(CurrentPort(), &port);
    EXPECT_EQ(CurrentPort()->Context(), &buffer);
    // The blue set on the window's port before the buffer was opened must carry over to the
    // temporary port.
    EXPECT_EQ(ColourRefOf(CurrentPort()->ForeColour()), platform::MakeColour(0, 0, 255));
    // Released without closing the port first: the release itself has to make the window's port
    // current again.
    buffer.Release();
    EXPECT_EQ(CurrentPort(), &port);
    EXPECT_FALSE(buffer.IsValid());
}

} // namespace
