// The sampler drawn in a plain window, grabbed, checked at chosen pixels and written to a PNG.
#include "tests/drawing/sampler.h"

#include <gtest/gtest.h>

#include "drawing/fill_patterns.h"
#include "drawing/graphics_port.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

// The patterns are set up before anything is drawn and freed at the end, because DrawSampler fills
// with pattern numbers. The expected coordinates are those of DrawSampler with divisor 1, so a
// shape moved there must be moved here too.
TEST(Sampler, DrawnInAPlainWindowPassesPixelChecks) {
    InitPatterns();
    platform::PlainSurfaceWindow window(400, 300, "Sampler");
    window.Show();
    TGraphicsPort port(&window.Surface());
    {
        // The braces end the guard, and the buffered drawing with it, before the events are
        // processed and the pixels read.
        TPortGuard guard(&port, nullptr, PortGuardMode::kBeginBuffered);
        DrawSampler();
    }
    platform::PlainSurfaceWindow::ProcessEvents();
    const platform::PixelImage pixels = testsupport::PixelsOf(window.Surface().Device());
    testsupport::WritePng(pixels, "drawing_sampler.png");
    const std::uint32_t red = Rgb(255, 0, 0);
    const std::uint32_t white = Rgb(255, 255, 255);
    struct Check {
        const char* name;
        int x;
        int y;
        std::uint32_t colour;
    };
    // Boxes exclude their right and bottom edges: the rectangle painted from 170 to 200 leaves x =
    // 200 white. The line of width 5 runs at y = 90 + 5 * 12 = 150 and covers 148 to 152, hence
    // red at 152 and white at 147.
    const Check checks[] = {
        {"painted rectangle inside", 185, 25, red},
        {"painted rectangle's right edge is outside", 200, 25, white},
        {"framed rectangle's left side", 130, 25, red},
        {"framed rectangle's inside", 145, 25, white},
        {"painted oval's centre", 185, 65, red},
        {"painted oval's corner", 171, 51, white},
        {"checkerboard cell, fore", 12, 20, red},
        {"checkerboard cell, back", 13, 20, white},
        {"quad's crossing point", 260, 45, red},
        {"quad's left triangle", 225, 45, red},
        {"quad's empty top between the triangles", 260, 15, white},
        {"width-5 line, two below its path", 300, 152, red},
        {"width-5 line, three above its path", 300, 147, white},
        {"wedge from 0 degrees: the upper right quarter", 38, 160, red},
        {"wedge from 0 degrees: the lower half stays empty", 30, 180, white},
        {"wedge from 90 degrees: the lower right quarter", 130, 180, red},
        {"wedge from 90 degrees: the upper half stays empty", 110, 158, white},
        {"outside everything", 395, 5, white},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pixels.At(c.x, c.y), c.colour);
    }
    // Clipped text boxes keep their ink inside their box.
    for (int i = 0; i < 3; ++i) {
        // The strip starts one pixel past the frame and ends where the next box begins, in the
        // clipped row: for i = 0, x from 71 to 75 and y from 225 to 245.
        const platform::Rect outside{10 + i * 65 + 61, 225, 10 + i * 65 + 65, 245};
        EXPECT_EQ(testsupport::CountColour(pixels, outside, 0), 0);
    }
    EXPECT_GT(testsupport::CountColour(pixels, {200, 190, 400, 300}, 0), 0); // the labels
    FreePatterns();
}

} // namespace
