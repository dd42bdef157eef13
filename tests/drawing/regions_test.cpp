// Regions recorded as paths and polygons recorded from the pen calls: their vertices, hit
// tests, set operations, drawing on a 60 x 40 image and the window's region services.
#include "drawing/regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drawing/fill_patterns.h"
#include "drawing/graphics_port.h"
#include "foundation/segments.h"
#include "platform/dc.h"
#include "platform/region.h"
#include "platform/window_surface.h"
#include "tests/drawing/sampler.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

// Clear paints the image in this colour, so a white pixel counts as untouched or erased.
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);

// The port is built on a window's surface but draws into an image of the same size, whose pixels
// the tests can read. It is declared last, so it is destroyed before the window and the image.
class RegionsTest : public testing::Test {
protected:
    // The port is made current because the recording of regions and polygons goes through the free
    // pen calls, which act on the current port.
    void SetUp() override {
        InitPatterns();
        Clear();
        port.BeginDrawing(&image, false);
        SetCurrentPort(&port);
    }
    void TearDown() override {
        port.EndDrawing();
        SetCurrentPort(nullptr);
        FreePatterns();
    }
    void Clear() {
        platform::Brush white(platform::MakeColour(255, 255, 255));
        image.FillRect(platform::Rect{0, 0, 60, 40}, white.Get());
    }
    platform::PixelImage Pixels() const { return testsupport::PixelsOf(image); }
    // Paints the whole image through the port's clip in a colour of its own and counts the
    // pixels where that paint differs from inside(x, y).
    template <typename Inside> int PaintMismatches(Inside inside) {
        // A new shade for each call, so pixels left by an earlier paint cannot pass for this
        // one's. The count must stay below 256 to fit the blue channel.
        const int shade = ++paints;
        port.SetForeColourRef(platform::MakeColour(0, 0, shade));
        port.PaintRect({0, 0, 60, 40});
        const platform::PixelImage pixels = Pixels();
        int wrong = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 60; ++x) {
                // Compares two truth values, so a pixel painted outside the expected shape and one
                // missed inside it both count as wrong.
                wrong += (pixels.At(x, y) == Rgb(0, 0, shade)) != inside(x, y) ? 1 : 0;
            }
        }
        return wrong;
    }
    int paints = 0;

    // The outline of a box recorded into a region.
    static void RecordBox(TRegion& region, int left, int top, int right, int bottom) {
        // The order matters: the region is made ready, a path is opened, the pen calls trace it,
        // and CloseRegionPath turns the path into this region.
        region.PrepareOpen();
        OpenRegionPath();
        PortMoveTo(left, top);
        PortLineTo(right, top);
        PortLineTo(right, bottom);
        PortLineTo(left, bottom);
        PortLineTo(left, top);
        // A failed assertion leaves just this helper, not the calling test, which goes on with the
        // region as it is.
        ASSERT_TRUE(region.CloseRegionPath());
    }

    // A 40 x 30 box with a 10 x 10 hole.
    static void RecordFrameWithHole(TRegion& region) {
        RecordBox(region, 10, 5, 50, 35);
        TRegion hole;
        RecordBox(hole, 25, 15, 35, 25);
        // The region is both operand and result, so Subtract has to cope with its target being its
        // own input.
        region.Subtract(region, hole);
    }

    platform::PlainSurfaceWindow window{60, 40};
    platform::ImageDevice image{60, 40};
    TGraphicsPort port{&window.Surface()};
};

TEST_F(RegionsTest, AnOpenPolygonRecordsThePenCallsAsOneChain) {
    TPolygon polygon;
    OpenPolygon(polygon);
    PortMoveTo(0, 0);
    PortLineTo(10, 0);
    // Relative to the pen: from (10, 0) down by 10 to (10, 10).
    PortLine(0, 10);
    PortLineTo(0, 0);
    platform::Point pen;
    GetPenPosition(&pen);
    EXPECT_EQ(pen, (platform::Point{0, 0}));
    EXPECT_FALSE(polygon.ContainsPoint(5, 2)) << "not closed yet";
    // Two moves in a row: a start point is recorded when a line leaves it, so (20, 20) does not
    // appear among the vertices but (21, 21) does.
    PortMoveTo(20, 20);
    PortMove(1, 1);
    GetPenPosition(&pen);
    EXPECT_EQ(pen, (platform::Point{21, 21}));
    PortLineTo(30, 21);
    ClosePolygon(polygon);

    // One chain without breaks: the move after the first triangle does not begin a second figure,
    // and (0, 0) to (21, 21) becomes an edge like the others.
    const std::vector<platform::Point> expected = {{0, 0}, {10, 0},  {10, 10},
                                                   {0, 0}, {21, 21}, {30, 21}};
    ASSERT_EQ(polygon.VertexCount(), 6);
    EXPECT_EQ(std::vector<platform::Point>(polygon.Vertices(), polygon.Vertices() + 6), expected);
    EXPECT_EQ(Pixels().pixels, std::vector<std::uint32_t>(60 * 40, kWhite)) << "nothing drawn";
    // Although nothing is drawn while recording, the pen calls still move the device's position.
    EXPECT_EQ(image.CurrentPosition(), (platform::Point{30, 21}));
    // Inside the first triangle x is greater than y, so (8, 2) is in and (2, 8) is out; the closed
    // polygon now answers hit tests.
    EXPECT_TRUE(polygon.ContainsPoint(8, 2));
    EXPECT_FALSE(polygon.ContainsPoint(2, 8));
    EXPECT_EQ(OpenPolygonRecording(), nullptr);
}

TEST_F(RegionsTest, AClosedTriangleFramesWithThreeLinesAndOffsets) {
    TPolygon polygon;
    OpenPolygon(polygon);
    PortMoveTo(5, 5);
    PortLineTo(25, 5);
    PortLineTo(25, 25);
    PortLineTo(5, 5);
    ClosePolygon(polygon);
    // The return to the start is kept as a vertex of its own, so three sides make four vertices.
    EXPECT_EQ(polygon.VertexCount(), 4);
    polygon.Frame(&image);
    const platform::PixelImage pixels = Pixels();
    EXPECT_EQ(pixels.At(15, 5), kBlack);
    EXPECT_EQ(pixels.At(25, 15), kBlack);
    EXPECT_EQ(pixels.At(15, 15), kBlack);
    // Inside the triangle but on none of its lines: framing must not fill.
    EXPECT_EQ(pixels.At(20, 10), kWhite);
    polygon.Offset(10, 0);
    EXPECT_EQ(polygon.Vertices()[0], (platform::Point{15, 5}));
    // After the shift the triangle spans x 15..35. At y = 8 its slanted side is at x = 18, so x =
    // 30 is inside, where before the shift it lay beyond the right side at 25.
    EXPECT_TRUE(polygon.ContainsPoint(30, 8));

    TPolygon empty;
    OpenPolygon(empty);
    ClosePolygon(empty);
    EXPECT_FALSE(empty.IsBuilt());
    // Starts with other values, so that the empty rectangle proves GetBounds wrote its answer even
    // without a built polygon.
    platform::Rect box{1, 1, 1, 1};
    empty.GetBounds(&box);
    EXPECT_EQ(box, platform::Rect{});
}

TEST_F(RegionsTest, AHoleSubtractedAndPaintingCoversExactlyTheContainedPixels) {
    TRegion region;
    RecordFrameWithHole(region);
    EXPECT_TRUE(region.ContainsPoint(15, 10));
    EXPECT_FALSE(region.ContainsPoint(30, 20)) << "inside the hole";
    port.PaintRegion(region);
    const platform::PixelImage pixels = Pixels();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            // Ties painting to hit testing pixel by pixel, which also fixes which of the edge
            // pixels of the box and the hole belong to the region.
            ASSERT_EQ(pixels.At(x, y) == kBlack, region.ContainsPoint(x, y)) << x << "," << y;
        }
    }
}

TEST_F(RegionsTest, InvertingTwiceAndNotXorPaintingTwiceRestoreTheImage) {
    platform::Brush grey(platform::MakeColour(90, 120, 30));
    // Half the image gets a colour with three different channels, so restoring is tested over more
    // than white.
    image.FillRect(platform::Rect{0, 0, 30, 40}, grey.Get());
    const platform::PixelImage before = Pixels();
    TRegion region;
    RecordFrameWithHole(region);
    port.InvertRegion(region);
    EXPECT_GT(testsupport::DifferingPixels(before, Pixels()), 0);
    port.InvertRegion(region);
    EXPECT_EQ(testsupport::DifferingPixels(before, Pixels()), 0);

    // Mode 10 is not-xor, which undoes itself: painting twice with the same brush gives back the
    // old pixels, whatever they were.
    port.SetPenMode(10);
    port.PaintRegion(region);
    EXPECT_GT(testsupport::DifferingPixels(before, Pixels()), 0);
    port.PaintRegion(region);
    EXPECT_EQ(testsupport::DifferingPixels(before, Pixels()), 0);
}

TEST_F(RegionsTest, AFrameIsAsWideAsThePen) {
    for (const int width : {1, 3}) {
        SCOPED_TRACE(width);
        Clear();
        TRegion region;
        RecordBox(region, 10, 5, 50, 35);
        port.SetPenSize(width, width);
        port.FrameRegion(region);
        const platform::PixelImage pixels = Pixels();
        platform::Rect box;
        region.GetBounds(&box);
        // Halfway down, clear of the top and bottom bands, the row crosses just the left side of
        // the frame.
        const int y = (box.top + box.bottom) / 2;
        // The frame grows inwards from the bounds. With the left bound at 10 and a width of 3,
        // columns 10..12 are black, while 13 and 9 stay white.
        EXPECT_EQ(pixels.At(box.left + width - 1, y), kBlack);
        EXPECT_EQ(pixels.At(box.left + width, y), kWhite);
        EXPECT_EQ(pixels.At(box.left - 1, y), kWhite);
    }
}

TEST_F(RegionsTest, LifecycleCopiesAndSetOperations) {
    TRegion region;
    // A region without a handle takes calls quietly: it contains no point, and Offset returns 0.
    EXPECT_FALSE(region.ContainsPoint(0, 0));
    EXPECT_EQ(region.Offset(1, 1), 0);
    RecordBox(region, 10, 5, 50, 35);
    EXPECT_TRUE(region.IsBuilt());

    // Closing a path into a region that has one is refused and leaves it as it was.
    TRegion copy;
    copy.CopyFrom(region);
    OpenRegionPath();
    PortMoveTo(0, 0);
    PortLineTo(5, 0);
    PortLineTo(5, 5);
    EXPECT_FALSE(region.CloseRegionPath());
    EXPECT_TRUE(region.Equals(copy));
    // The refused path must also be dropped from the device; left open, it would swallow the
    // drawing that follows.
    EXPECT_FALSE(image.PathOpen());

    // Copying a region onto itself must not destroy the source before it is read.
    region.CopyFrom(region);
    EXPECT_TRUE(region.Equals(copy));

    region.Clear();
    EXPECT_FALSE(region.HasHandle());
    // Recording works again because Clear gave up the handle that made the earlier close fail.
    RecordBox(region, 0, 0, 20, 20);
    EXPECT_TRUE(region.ContainsPoint(2, 2));

    TRegion empty;
    EXPECT_EQ(region.Intersect(region, empty), 0);
    EXPECT_TRUE(region.ContainsPoint(2, 2)) << "an operand without a handle changes nothing";
    // The 0..20 square meets the copy's box 10..50 by 5..35 in 10..20 by 5..20, so (2, 2) drops
    // out and (15, 10) stays.
    EXPECT_NE(region.Intersect(region, copy), 0);
    EXPECT_FALSE(region.ContainsPoint(2, 2));
    EXPECT_TRUE(region.ContainsPoint(15, 10));
    EXPECT_GT(region.GetDataSize(), 0);
}

TEST(RegionWindow, InvalidateValidateAndTheUpdateRegion) {
    platform::PlainSurfaceWindow window(60, 40);
    platform::WindowSurface& surface = window.Surface();
    // Empties the update region first, so that what is read back below comes from this test's own
    // calls.
    surface.Validate(nullptr);
    TGraphicsPort port(&surface);
    TRegion left;
    left.SetToRect({0, 0, 20, 40});
    TRegion right;
    right.SetToRect({40, 0, 60, 40});
    port.InvalidateRegion(left);
    port.InvalidateRegion(right);
    // InvalidateRegion must mark areas for redrawing without asking for the background to be
    // erased.
    EXPECT_FALSE(surface.ErasePending());
    port.ValidateRegion(left);
    TRegion update;
    port.GetUpdateRegion(update);
    // Validating the left strip takes away just that part; the right strip stays pending, and the
    // update box shrinks to it.
    EXPECT_TRUE(update.Equals(right));
    EXPECT_EQ(surface.UpdateBox(), (platform::Rect{40, 0, 60, 40}));
}

TEST_F(RegionsTest, NestedClipScopesBringBackAClipRegionAsItWas) {
    // An L: the left column and the bottom band.
    TRegion column, band, shape;
    column.SetToRect({0, 0, 20, 40});
    band.SetToRect({0, 25, 60, 40});
    // Gives shape an empty region to hold the union.
    shape.SetToRect({});
    shape.Union(column, band);
    auto inShape = [&shape](int x, int y) { return shape.ContainsPoint(x, y); };
    auto inBox = [](int x, int y) { return x >= 10 && x < 50 && y >= 10 && y < 35; };
    port.SetClipRegion(shape);
    EXPECT_EQ(PaintMismatches(inShape), 0);
    {
        TClipSaver outer;
        // Narrows the present clip instead of replacing it: (30, 15) is in the box but not in the
        // L and stays unpainted, while (15, 20) is in both.
        outer.ClipTo({10, 10, 50, 35});
        EXPECT_EQ(PaintMismatches([&](int x, int y) { return inShape(x, y) && inBox(x, y); }), 0)
            << "within a region the clip keeps its shape";
        {
            TClipSaver inner;
            // Replaces the clip: this box lies outside both the L and the outer box, and is
            // painted all the same.
            inner.SetClip({40, 0, 45, 5});
            EXPECT_EQ(PaintMismatches([](int x, int y) { return x >= 40 && x < 45 && y < 5; }), 0);
        }
        EXPECT_EQ(PaintMismatches([&](int x, int y) { return inShape(x, y) && inBox(x, y); }), 0)
            << "the inner scope's end";
    }
    EXPECT_EQ(PaintMismatches(inShape), 0) << "the outer scope's end";
    // The L reaches all four sides of the image, so its clip rectangle is the whole image although
    // the clip is smaller.
    EXPECT_EQ(port.ClipRect(), (platform::Rect{0, 0, 60, 40}));
    // Setting a plain rectangle drops the clip region, so the port holds none afterwards.
    port.SetClipRect({0, 0, 60, 40});
    EXPECT_EQ(port.ClipRegion(), 0u);
}

TEST(RegionClip, TheSamplerStaysInsideTheClipRegion) {
    InitPatterns();
    platform::PlainSurfaceWindow window(400, 300);
    platform::ImageDevice image(400, 300);
    platform::Brush white(platform::MakeColour(255, 255, 255));
    image.FillRect(platform::Rect{0, 0, 400, 300}, white.Get());
    TGraphicsPort port(&window.Surface());
    port.BeginDrawing(&image, false);
    SetCurrentPort(&port);
    TRegion clip;
    clip.SetToRect({50, 40, 250, 200});
    port.SetClipRegion(clip);
    DrawSampler();
    port.EndDrawing();
    SetCurrentPort(nullptr);
    const platform::PixelImage pixels = testsupport::PixelsOf(image);
    // Counts the pixels drawn, because a sampler that drew nothing would pass the containment
    // check as well.
    int inside = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (pixels.At(x, y) != kWhite) {
                ASSERT_TRUE(clip.ContainsPoint(x, y)) << x << "," << y;
                ++inside;
            }
        }
    }
    EXPECT_GT(inside, 0);
    FreePatterns();
}

} // namespace

namespace {

// The region of a thick line's outline and the region-free hit test agree on every pixel.
TEST_F(RegionsTest, ThickLineOutlineAgreesWithTheHitTest) {
    const struct {
        const char* name;
        int x1, y1, x2, y2;
    } cases[] = {
        {"rising", 12, 30, 40, 10},      {"falling", 12, 10, 40, 30},
        {"horizontal", 12, 20, 44, 20},  {"vertical", 30, 8, 30, 32},
        {"steep rising", 28, 34, 33, 6},
    };
    for (const auto& c : cases) {
        // w widens the box about the two ends on each side, starting from no widening at all.
        for (int w = 0; w <= 3; ++w) {
            SCOPED_TRACE(testing::Message() << c.name << ", w " << w);
            TRegion region;
            ASSERT_TRUE(ThickLineOutline(c.x1, c.y1, c.x2, c.y2, region, w));
            int mismatches = 0;
            // Goes one pixel or more past the grown box on each side, so a hit test that reaches
            // too far is caught as well.
            for (int y = std::min(c.y1, c.y2) - w - 1; y <= std::max(c.y1, c.y2) + w + 1; ++y) {
                for (int x = std::min(c.x1, c.x2) - w - 1; x <= std::max(c.x1, c.x2) + w + 1; ++x) {
                    // The region counts only within the line's bounds grown by w, half-open at
                    // right and bottom. For the horizontal line with w 0 this asks for y >= 20 and
                    // y < 20, so no pixel qualifies and the hit test must refuse them all.
                    const bool inBox =
                        x >= std::min(c.x1, c.x2) - w && x < std::max(c.x1, c.x2) + w &&
                        y >= std::min(c.y1, c.y2) - w && y < std::max(c.y1, c.y2) + w;
                    const bool byRegion = inBox && region.ContainsPoint(x, y);
                    const bool byTest = HitThickLine(IntPoint{x, y}, c.x1, c.y1, c.x2, c.y2, w);
                    if (byRegion != byTest) {
                        ++mismatches;
                        ADD_FAILURE() << x << "," << y << " region " << byRegion;
                    }
                }
            }
            EXPECT_EQ(mismatches, 0);
        }
    }
}

} // namespace

namespace {

TEST_F(RegionsTest, PolygonsFillEraseAndInvertOverTheirRegion) {
    TPolygon polygon;
    OpenPolygon(polygon);
    PortMoveTo(10, 5);
    PortLineTo(40, 5);
    PortLineTo(40, 30);
    PortLineTo(10, 5);
    ClosePolygon(polygon);
    const RGBColour16 blue = RGBColour16Of(platform::MakeColour(0, 0, 255));

    port.FillPolygon(polygon, 1, 2);
    platform::PixelImage pixels = Pixels();
    // The slanted side runs from (10, 5) to (40, 30). At x = 35 it is near y = 25.8, so (35, 10)
    // lies inside; at x = 15 it is near 9.2, so (15, 20) lies outside.
    EXPECT_EQ(pixels.At(35, 10), kBlack);
    EXPECT_EQ(pixels.At(15, 20), kWhite);

    port.PaintPolygonOutlined(polygon, blue);
    pixels = Pixels();
    EXPECT_EQ(pixels.At(25, 5), Rgb(0, 0, 255)) << "the outline";
    EXPECT_EQ(pixels.At(35, 10), kBlack) << "the port brush inside";

    port.ErasePolygon(polygon);
    // The whole image must be white again, so erasing has to remove the blue outline as well as
    // the fill.
    EXPECT_EQ(Pixels().pixels, std::vector<std::uint32_t>(60 * 40, kWhite));

    port.InvertPolygon(polygon);
    pixels = Pixels();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            // On a white image inverted pixels turn black, so black marks exactly the area
            // InvertPolygon touched, and it must match the hit test.
            ASSERT_EQ(pixels.At(x, y) == kBlack, polygon.ContainsPoint(x, y)) << x << "," << y;
        }
    }
}

} // namespace

namespace {

TEST_F(RegionsTest, ArrowHeadsEndOnTheTipInMaskPenMode) {
    // Green under the head: the blue head masks it to black, where copying would leave blue.
    platform::Brush green(platform::MakeColour(0, 255, 0));
    image.FillRect(platform::Rect{30, 0, 60, 40}, green.Get());
    port.SetForeColourRef(platform::MakeColour(0, 0, 255));
    // The head sizes are in points: 9 x 96 / 72 = 12 and 3 x 96 / 72 = 4 pixels. The head thus
    // reaches back from x = 50 to 38, and x = 44 lies in its middle.
    port.DrawArrowLine({5, 20}, {50, 20}, false, 9, 3); // 12 by 4 pixels at 96 per inch
    platform::PixelImage pixels = Pixels();
    EXPECT_EQ(pixels.At(50, 20), kBlack) << "the tip";
    EXPECT_EQ(pixels.At(51, 20), Rgb(0, 255, 0));
    EXPECT_EQ(pixels.At(44, 20), kBlack) << "inside the head";
    EXPECT_EQ(pixels.At(10, 20), Rgb(0, 0, 255)) << "the shaft";
    EXPECT_EQ(pixels.At(30, 20), Rgb(0, 0, 255)) << "the shaft over green, copied";
    // A second head would have its tip at 50 - 12 = 38 and would cover this pixel.
    EXPECT_EQ(pixels.At(31, 21), Rgb(0, 255, 0)) << "no second head";

    const platform::PixelImage before = Pixels();
    for (const std::uint32_t flags : {0x20000u, 0x1ffffu + 1u}) {
        // The packed size holds the length in the upper 16 bits and the width in the lower ones,
        // here the same 9 and 3 as above. Flags of 0x20000 are refused and must draw nothing,
        // while 0x10001 below is still accepted.
        port.DrawArrowLineStyled({5, 30}, {50, 30}, (9u << 16) | 3u, flags);
    }
    EXPECT_EQ(testsupport::DifferingPixels(before, Pixels()), 0) << "above the flag limit";
    port.DrawArrowLineStyled({5, 30}, {50, 30}, (9u << 16) | 3u, 0x10001u);
    pixels = Pixels();
    EXPECT_EQ(pixels.At(50, 30), kBlack);
    EXPECT_EQ(pixels.At(31, 31), kBlack) << "the second head, one head length back";
}

} // namespace

namespace {

TEST_F(RegionsTest, ARotationArrowCirclesTheMidpointAndItsStyledFormHasAFlagLimit) {
    const platform::PixelImage before = Pixels();
    // This form refuses flags from 0x10000 on, a lower limit than the straight arrow's, and then
    // draws neither arc nor segment.
    port.DrawRotationArrowStyled({20, 20}, {40, 20}, (6u << 16) | 3u, 0x10000u, 1);
    EXPECT_EQ(testsupport::DifferingPixels(before, Pixels()), 0);
    port.DrawRotationArrowStyled({20, 20}, {40, 20}, (6u << 16) | 3u, 1u, 1);
    const platform::PixelImage pixels = Pixels();
    // Radius 1.5 x 6 points = 12 pixels at 96 per inch about (30, 20); the arc runs clockwise
    // from 30 degrees before the top through the right to the bottom.
    const platform::Rect drawn = testsupport::ColourBounds(pixels, kBlack);
    // The full circle would touch 20 - 12 = 8, 30 + 12 = 42 and 20 + 12 = 32; the limits allow one
    // pixel for rounding.
    EXPECT_LE(drawn.top, 9);
    EXPECT_GE(drawn.right, 41);
    EXPECT_GE(drawn.bottom, 31);
    // At 30 degrees before the top the arc begins at x = 30 - 12 x 0.5 = 24, so the leftmost pixel
    // belongs to the segment.
    EXPECT_EQ(drawn.left, 20) << "the segment's start; the arc stays right of it";
    EXPECT_EQ(pixels.At(30, 20), kBlack) << "the segment";
    EXPECT_EQ(pixels.At(30, 30), kWhite) << "inside the arc";
}

TEST_F(RegionsTest, ARotationArrowErasesTheSegmentUnderItsArc) {
    // Erasing is looked for as white pixels below, so the back colour is set to the image's own
    // background.
    port.SetBackColourRef(platform::MakeColour(255, 255, 255));
    // Radius 12 pixels about (30, 20), the circle's box 18..42: the arc crosses the segment at
    // its right (90 degrees) and leaves the left crossing (270 degrees) alone.
    port.DrawRotationArrow({2, 20}, {58, 20}, 6, 3, 1);
    const platform::PixelImage pixels = Pixels();
    struct Check {
        const char* name;
        int x;
        std::uint32_t colour;
    };
    // Read along the segment's row y = 20. At the right crossing the arc at 41 stands between
    // erased pixels at 39 and 43, and by 45 the segment has resumed; at 18, where the arc does not
    // pass, the segment must be whole.
    const Check checks[] = {
        {"the arc over the segment", 41, kBlack}, {"erased inside the arc", 39, kWhite},
        {"erased outside the arc", 43, kWhite},   {"the segment beyond", 45, kBlack},
        {"no arc on the left", 18, kBlack},       {"the segment inside", 30, kBlack},
    };
    for (const Check& c : checks) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pixels.At(c.x, 20), c.colour);
    }
}

} // namespace
