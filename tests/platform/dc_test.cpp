// Device contexts: exact coverage of the primitives, pens, brushes, raster modes, objects.
#include "platform/dc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <vector>

#include "tests/support/pixels.h"

namespace {

using platform::Colour;
using platform::MakeColour;
using platform::PixelImage;
using platform::Point;
using platform::Rect;
using testsupport::ColourBounds;
using testsupport::CountColour;
using testsupport::Rgb;

// These words are compared with what PixelImage holds. Drawing calls take a Colour from MakeColour
// instead, so the two forms are kept apart throughout the tests.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000; // pixel words 0x00RRGGBB
constexpr std::uint32_t kBlue = 0x0000FF;

// A device with a selected pen and brush, restored before the objects go.
struct Scene {
    // The default of 64 x 64 is relied on by tests that count pixels over the whole image or copy
    // a 64 x 64 blank over it.
    explicit Scene(int w = 64, int h = 64) : dc(w, h) {}
    // The body runs before the members are destroyed. A handle that is still selected cannot be
    // deleted, so the stock pen and brush must take the place of the scene's own first.
    ~Scene() {
        dc.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
        dc.SelectObject(platform::GetStockObject(platform::kStockWhiteBrush));
    }
    // Takes ownership of the pen. Earlier pens stay in the vector until the scene ends, so their
    // handles can be selected again after another pen has replaced them.
    void UsePen(platform::ObjectHandle pen) {
        pens.emplace_back(pen);
        dc.SelectObject(pen);
    }
    void UseBrush(platform::ObjectHandle brush) {
        brushes.emplace_back(brush);
        dc.SelectObject(brush);
    }
    // Stock objects are not stored in the vectors, since the scene does not own them.
    void UseStock(std::int32_t stock) { dc.SelectObject(platform::GetStockObject(stock)); }
    // Declared before the vectors, so it is destroyed after them: members go in reverse order, and
    // the device is still there when the pens and brushes are released.
    platform::ImageDevice dc;
    std::vector<platform::OwnedObject> pens;
    std::vector<platform::OwnedObject> brushes;
};

TEST(Dc, CoverageOfTheBasicShapesIsExact) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> draw;
        Rect bounds;
        // A negative count means that just the bounds are checked, as for the ellipse.
        int count;
    };
    // Rectangles are half-open: right and bottom are the first column and row not covered. A 10 x
    // 10 frame one pixel wide therefore has 4 * 10 - 4 = 36 pixels.
    const Case cases[] = {
        {"frame of (0, 0, 10, 10) lies in 0..9",
         [](Scene& s) {
             // With the hollow brush the inside stays white. The frame comes from the black pen
             // that a new device starts with.
             s.UseStock(platform::kStockHollowBrush);
             s.dc.Rectangle({0, 0, 10, 10});
         },
         {0, 0, 10, 10},
         36},
        {"null-pen (0, 0, 11, 11) fills 0..9",
         [](Scene& s) {
             // Without a pen the last column and row of the box are lost, so 11 x 11 must be asked
             // for to fill 10 x 10.
             s.UseStock(platform::kStockNullPen);
             s.UseStock(platform::kStockBlackBrush);
             s.dc.Rectangle({0, 0, 11, 11});
         },
         {0, 0, 10, 10},
         100},
        {"filled and framed rectangle covers 0..9",
         [](Scene& s) {
             s.UseStock(platform::kStockBlackBrush);
             s.dc.Rectangle({0, 0, 10, 10});
         },
         {0, 0, 10, 10},
         100},
        {"fill rectangle (0, 0, 10, 10) is 0..9",
         [](Scene& s) {
             s.dc.FillRect({0, 0, 10, 10}, platform::GetStockObject(platform::kStockBlackBrush));
         },
         {0, 0, 10, 10},
         100},
        {"line (0, 0)-(9, 0) covers 0..8",
         [](Scene& s) {
             s.dc.MoveTo({0, 0});
             s.dc.LineTo({9, 0});
         },
         {0, 0, 9, 1},
         9},
        {"steep line leaves out its end pixel",
         [](Scene& s) {
             // Ten rows, 2 to 11, as the end row 12 is left out. The column moves to 4 at step 3
             // and to 5 at step 8, which is why the bounds reach 6.
             s.dc.MoveTo({3, 2});
             s.dc.LineTo({5, 12});
         },
         {3, 2, 6, 12},
         10},
        {"null-pen ellipse loses its right and bottom pixel",
         [](Scene& s) {
             s.UseStock(platform::kStockNullPen);
             s.UseStock(platform::kStockBlackBrush);
             s.dc.Ellipse({0, 0, 21, 11});
         },
         {0, 0, 20, 10},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        c.draw(s);
        const PixelImage image = testsupport::PixelsOf(s.dc);
        EXPECT_EQ(ColourBounds(image, kBlack), c.bounds);
        if (c.count >= 0) {
            EXPECT_EQ(CountColour(image, kBlack), c.count);
        }
    }
}

// The pixels of a thin solid line, from the rule: step i of n along the major axis moves the
// minor coordinate by floor((2 i d + n) / 2n), d its extent; the end pixel is left out.
std::vector<Point> RulePixels(Point a, Point b) {
    const long dx = b.x - a.x;
    const long dy = b.y - a.y;
    // A tie between the two extents counts as x-major.
    const bool xMajor = std::labs(dx) >= std::labs(dy);
    // When both ends are the same point n is 0, the loop does not run and the result is empty.
    // This also keeps the division by 2n from being reached with zero.
    const long n = std::max(std::labs(dx), std::labs(dy));
    const long d = xMajor ? dy : dx;
    const long s = (xMajor ? dx : dy) > 0 ? 1 : -1;
    std::vector<Point> out;
    for (long i = 0; i < n; ++i) {
        const long num = 2 * i * d + n;
        // Integer division rounds towards zero, but the rule needs the floor, so negative
        // numerators are rounded by hand. From (40, 12) to (5, 5), n is 35 and d is -7; step 3
        // gives -42 + 35 = -7, and -((7 + 69) / 70) = -1, where plain division would give 0. The
        // pixel is (37, 11).
        const long minor = num >= 0 ? num / (2 * n) : -((-num + 2 * n - 1) / (2 * n));
        // Steps are counted from a, so swapping the ends may choose different pixels where the
        // minor coordinate is rounded, and it moves the omitted pixel to the other end.
        const long major = s * i;
        out.push_back(xMajor ? Point{static_cast<std::int32_t>(a.x + major),
                                     static_cast<std::int32_t>(a.y + minor)}
                             : Point{static_cast<std::int32_t>(a.x + minor),
                                     static_cast<std::int32_t>(a.y + major)});
    }
    return out;
}

TEST(Dc, ThinSolidLinesFollowTheRuleInsideAndAcrossTheClip) {
    // every octant, steep and shallow, lines leaving the device and the clip on any side
    const struct {
        Point a, b;
    } lines[] = {{{5, 5}, {40, 12}},   {{40, 12}, {5, 5}},   {{5, 5}, {12, 40}},
                 {{12, 40}, {5, 5}},   {{50, 3}, {8, 20}},   {{8, 44}, {30, 2}},
                 {{30, 1}, {31, 45}},  {{-20, 10}, {70, 30}}, {{10, -30}, {25, 80}},
                 {{60, 50}, {-9, -7}}, {{3, 30}, {3, 30}},   {{0, 0}, {60, 46}}};
    // The first clip is the whole device, the second lies inside it. The same lines run through
    // both, so clipping must drop pixels without shifting the ones that remain.
    const Rect clips[] = {{0, 0, 61, 47}, {7, 9, 33, 40}};
    for (const Rect& clip : clips) {
        for (const auto& line : lines) {
            SCOPED_TRACE(testing::Message() << "(" << line.a.x << ", " << line.a.y << ") to ("
                                            << line.b.x << ", " << line.b.y << ") in ("
                                            << clip.left << ", " << clip.top << ", " << clip.right
                                            << ", " << clip.bottom << ")");
            Scene s(61, 47); // rows of an odd number of pixels
            s.UsePen(platform::CreatePen(platform::kPenSolid, 1, MakeColour(255, 0, 0)));
            s.dc.IntersectClipRect(clip);
            s.dc.MoveTo(line.a);
            s.dc.LineTo(line.b);
            // A fresh device of the same size supplies the background, and the rule's pixels are
            // then painted into the copy.
            PixelImage expected = testsupport::PixelsOf(platform::ImageDevice(61, 47));
            for (const Point& p : RulePixels(line.a, line.b)) {
                // Besides applying the clip, this keeps the index below in range: several lines
                // start or end outside the device, such as at (-20, 10), and both clips lie within
                // 61 x 47.
                if (p.x >= clip.left && p.x < clip.right && p.y >= clip.top && p.y < clip.bottom) {
                    expected.pixels[static_cast<std::size_t>(p.y) * 61 + p.x] = kRed;
                }
            }
            // The whole image is compared, so a stray pixel outside the line fails as surely as a
            // missing one.
            EXPECT_EQ(testsupport::DifferingPixels(expected, testsupport::PixelsOf(s.dc)), 0);
        }
    }
}

// A thin line drawn again in its colour shows whole over whatever was drawn on it between,
// however that was drawn.
TEST(Dc, ThinLineDrawnAgainCoversWhatWasDrawnOnItSince) {
    const Point a{4, 6};
    const Point b{21, 57}; // steep: a new row each pixel
    const struct Case {
        const char* name;
        // Runs after the red line has been drawn once, with the red pen selected and the mode at
        // copy. A case may change the pen, but must put the raster mode and clip back, as the
        // final drawing sets neither.
        std::function<void(Scene&, platform::ObjectHandle red, platform::ObjectHandle blue)>
            between;
    } cases[] = {
        {"a crossing line of another colour",
         [&](Scene& s, platform::ObjectHandle, platform::ObjectHandle blue) {
             // Blue is left selected here; the loop below selects red again before the final line.
             s.dc.SelectObject(blue);
             s.dc.MoveTo({0, 30});
             s.dc.LineTo({60, 30});
         }},
        {"the same line in another raster mode",
         [&](Scene& s, platform::ObjectHandle, platform::ObjectHandle) {
             s.dc.SetRasterMode(platform::kModeNotCopyPen);
             s.dc.MoveTo(a);
             s.dc.LineTo(b);
             // Without this the final line would be drawn in the inverting mode and could not come
             // out red.
             s.dc.SetRasterMode(platform::kModeCopyPen);
         }},
        {"a crossing line in exclusive or",
         [&](Scene& s, platform::ObjectHandle, platform::ObjectHandle) {
             s.dc.SetRasterMode(platform::kModeXorPen);
             s.dc.MoveTo({0, 20});
             s.dc.LineTo({60, 40});
             s.dc.SetRasterMode(platform::kModeCopyPen);
         }},
        {"a filled rectangle",
         [&](Scene& s, platform::ObjectHandle, platform::ObjectHandle) {
             platform::OwnedObject brush(platform::CreateSolidBrush(MakeColour(0, 0, 255)));
             s.dc.FillRect({0, 10, 64, 50}, brush.Get());
         }},
        {"a pixel set",
         [&](Scene& s, platform::ObjectHandle, platform::ObjectHandle) {
             // Step 25 of 51: the column moves by (2 * 25 * 17 + 51) / 102 = 8, so the pixel is
             // (12, 31), in the middle of the line.
             s.dc.SetPixel(RulePixels(a, b)[25], MakeColour(0, 0, 255));
         }},
        {"a copy from another device",
         [&](Scene& s, platform::ObjectHandle, platform::ObjectHandle) {
             platform::ImageDevice blank(64, 64);
             // The blank device is all white, so the copy wipes the whole line away.
             s.dc.BitBlt({0, 0}, 64, 64, blank, {0, 0}, platform::kOpSrcCopy);
         }},
        {"the line drawn in a smaller clip, the clip then removed",
         [&](Scene& s, platform::ObjectHandle, platform::ObjectHandle) {
             platform::ImageDevice blank(64, 64);
             s.dc.BitBlt({0, 0}, 64, 64, blank, {0, 0}, platform::kOpSrcCopy);
             // Only rows 0 to 29 can be drawn now, so the part of the line from row 30 down stays
             // wiped. Having just drawn this line must not be taken as having drawn all of it.
             s.dc.IntersectClipRect({0, 0, 64, 30});
             s.dc.MoveTo(a);
             s.dc.LineTo(b);
             // Region 0 removes the clip, so the final line can reach its lower rows again.
             s.dc.SelectClipRegion(0);
         }},
        {"the line drawn on another device",
         [&](Scene& s, platform::ObjectHandle red, platform::ObjectHandle) {
             platform::ImageDevice blank(64, 64);
             s.dc.BitBlt({0, 0}, 64, 64, blank, {0, 0}, platform::kOpSrcCopy);
             // The same pen and the same points, but on another device: the line there must not
             // count as drawn on the first one, which was just wiped. This scene does not own the
             // red pen, and its destructor deselects it.
             Scene other;
             other.dc.SelectObject(red);
             other.dc.MoveTo(a);
             other.dc.LineTo(b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.UsePen(platform::CreatePen(platform::kPenSolid, 1, MakeColour(0, 0, 255)));
        // The handle is kept because the next UsePen selects red, while the blue pen lives on in
        // the scene for the cases that need it.
        const platform::ObjectHandle blue = s.pens.back().Get();
        s.UsePen(platform::CreatePen(platform::kPenSolid, 1, MakeColour(255, 0, 0)));
        const platform::ObjectHandle red = s.pens.back().Get();
        s.dc.MoveTo(a);
        s.dc.LineTo(b);
        c.between(s, red, blue);
        s.dc.SelectObject(red);
        // LineTo moves the current position to its end, so the start must be set again for the
        // line to cover the same pixels.
        s.dc.MoveTo(a);
        s.dc.LineTo(b);
        const PixelImage image = testsupport::PixelsOf(s.dc);
        int missing = 0;
        // Pixels are looked up along the line instead of being counted by colour, so whatever else
        // the case drew does not matter.
        for (const Point& p : RulePixels(a, b)) {
            missing += image.At(p.x, p.y) == kRed ? 0 : 1;
        }
        EXPECT_EQ(missing, 0);
    }
}

TEST(Dc, InvertTwiceRestoresTheImage) {
    Scene s;
    s.UseBrush(platform::CreateSolidBrush(MakeColour(200, 30, 90)));
    s.dc.Ellipse({5, 5, 40, 30});
    const PixelImage before = testsupport::PixelsOf(s.dc);
    s.dc.InvertRect({0, 0, 30, 30});
    const PixelImage inverted = testsupport::PixelsOf(s.dc);
    // The state in between is checked too; otherwise an InvertRect that did nothing would pass the
    // comparison at the end.
    EXPECT_EQ(inverted.At(0, 0), kBlack);
    EXPECT_EQ(inverted.At(30, 0), kWhite); // right edge excluded
    s.dc.InvertRect({0, 0, 30, 30});
    EXPECT_EQ(testsupport::DifferingPixels(before, testsupport::PixelsOf(s.dc)), 0);
}

TEST(Dc, XorPolylineAndFrameDrawnTwiceLeaveNoTrace) {
    const Point zigzag[] = {{2, 2}, {30, 2}, {30, 20}, {5, 40}, {50, 50}};
    // On white, red in exclusive or gives 0x00FFFF, and the negated form gives 0xFF0000. Neither
    // is white, so a touched pixel can be told from an untouched one.
    for (const std::int32_t mode : {platform::kModeXorPen, platform::kModeNotXorPen}) {
        for (const bool frame : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << (frame ? " frame" : " polyline"));
            Scene s;
            s.UsePen(platform::CreatePen(platform::kPenSolid, 1, MakeColour(255, 0, 0)));
            s.UseStock(platform::kStockHollowBrush);
            s.dc.SetRasterMode(mode);
            const PixelImage before = testsupport::PixelsOf(s.dc);
            // The polyline and the frame go through the same checks; the hollow brush keeps the
            // frame's inside out of them.
            auto draw = [&] { frame ? s.dc.Rectangle({3, 3, 40, 30}) : s.dc.Polyline(zigzag, 5); };
            draw();
            const PixelImage once = testsupport::PixelsOf(s.dc);
            // Each joint once: every touched pixel holds the single-pass result.
            const std::uint32_t expected = platform::ApplyRasterMode(mode, kRed, kWhite) & 0xFFFFFF;
            // White and the single-pass colour together must make up all 4096 pixels. A joint
            // drawn twice would be white again and slip through this count, so the next check
            // reads a corner directly.
            EXPECT_EQ(CountColour(once, kWhite) + CountColour(once, expected), 64 * 64);
            // For the frame (3, 3, 40, 30) the last corner pixel is (39, 29); for the polyline
            // (30, 2) is the joint of its first two segments.
            EXPECT_EQ(once.At(frame ? 39 : 30, frame ? 29 : 2), expected); // a corner
            draw();
            EXPECT_EQ(testsupport::DifferingPixels(before, testsupport::PixelsOf(s.dc)), 0);
        }
    }
}

TEST(Dc, InsideFramePenCoversTheRingInsideTheRectangle) {
    Scene s(32, 32);
    s.UsePen(platform::CreateGeometricPen(4, true, nullptr, MakeColour(255, 0, 0)));
    s.UseStock(platform::kStockHollowBrush);
    s.dc.Rectangle({0, 0, 20, 20});
    const PixelImage image = testsupport::PixelsOf(s.dc);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The ring is the 20 x 20 square less the 12 x 12 one inside it: with a width of 4 the
            // pen takes columns and rows 0 to 3 and 16 to 19, and nothing outside the rectangle.
            const bool outer = x < 20 && y < 20;
            const bool inner = x >= 4 && x < 16 && y >= 4 && y < 16;
            ASSERT_EQ(image.At(x, y) == kRed, outer && !inner) << x << ", " << y;
        }
    }
}

TEST(Dc, WideSolidPenIsCentredWithRoundEnds) {
    Scene s;
    s.UsePen(platform::CreatePen(platform::kPenSolid, 5, MakeColour(255, 0, 0)));
    s.dc.MoveTo({10, 20});
    // Unlike a thin line, a wide one covers its end point: the round end at x = 40 reaches column
    // 42, so the right bound is 43.
    s.dc.LineTo({40, 20});
    const PixelImage image = testsupport::PixelsOf(s.dc);
    // Centred on row 20: rows 18..22; round ends reach 2 pixels beyond both ends.
    EXPECT_EQ(ColourBounds(image, kRed), (Rect{8, 18, 43, 23}));
    EXPECT_EQ(image.At(8, 18), kWhite); // a round end leaves the corners
    EXPECT_EQ(image.At(25, 18), kRed);
}

TEST(Dc, DotsAndDashesFollowTheirRhythm) {
    struct Case {
        const char* name;
        std::int32_t style;
        // Pixels drawn at the start of each period, and the period's length. A dash of 5 in 8
        // colours x = 0 to 4 and leaves 5 to 7 as the gap.
        int on, period;
    };
    const Case cases[] = {{"dot", platform::kPenDot, 1, 2}, {"dash", platform::kPenDash, 5, 8}};
    for (const Case& c : cases) {
        for (const bool opaque : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (opaque ? " opaque" : " transparent"));
            Scene s;
            s.UsePen(platform::CreatePen(c.style, 1, MakeColour(255, 0, 0)));
            s.dc.SetBackgroundMode(opaque ? platform::kBackOpaque : platform::kBackTransparent);
            s.dc.SetBackColour(MakeColour(0, 0, 255));
            // Starting at x = 0 makes the column equal to the distance along the line, so x %
            // period is the place within the rhythm.
            s.dc.MoveTo({0, 3});
            s.dc.LineTo({40, 3});
            const PixelImage image = testsupport::PixelsOf(s.dc);
            for (int x = 0; x < 40; ++x) {
                const std::uint32_t gap = opaque ? kBlue : kWhite;
                ASSERT_EQ(image.At(x, 3), x % c.period < c.on ? kRed : gap) << x;
            }
            // The end pixel is left out for styled lines as well, and in opaque mode it does not
            // get the background colour either.
            EXPECT_EQ(image.At(40, 3), kWhite);
        }
    }
}

TEST(Dc, PaintedEllipseFillsItsFrameWithoutGaps) {
    struct Case {
        const char* name;
        Rect box;
    };
    const Case cases[] = {
        {"wide", {10, 10, 210, 60}}, {"odd circle", {3, 4, 54, 55}}, {"tall", {100, 5, 131, 95}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(240, 100);
        s.UseStock(platform::kStockBlackBrush);
        s.dc.Ellipse(c.box);
        const PixelImage image = testsupport::PixelsOf(s.dc);
        // With a pen selected the ellipse touches all four sides of its box, while the null-pen
        // ellipse tested earlier loses its right and bottom pixel.
        EXPECT_EQ(ColourBounds(image, kBlack), c.box);
        // One run per row and per column: no gap inside, nothing outside.
        for (int y = 0; y < image.height; ++y) {
            int runs = 0;
            for (int x = 0; x < image.width; ++x) {
                // Counts where a run starts: a black pixel whose left neighbour is not black. The
                // test for x == 0 comes first so that At is not called with -1.
                runs += image.At(x, y) == kBlack && (x == 0 || image.At(x - 1, y) != kBlack);
            }
            // At most one, not exactly one, since rows above and below the ellipse have none.
            ASSERT_LE(runs, 1) << "row " << y;
        }
        for (int x = 0; x < image.width; ++x) {
            int runs = 0;
            for (int y = 0; y < image.height; ++y) {
                runs += image.At(x, y) == kBlack && (y == 0 || image.At(x, y - 1) != kBlack);
            }
            ASSERT_LE(runs, 1) << "column " << x;
        }
        const double a = (c.box.right - c.box.left) / 2.0;
        const double b = (c.box.bottom - c.box.top) / 2.0;
        // The area is that of the ideal ellipse within two per cent. For the wide box a is 100 and
        // b is 25, so about 7854 pixels, give or take 157.
        EXPECT_NEAR(CountColour(image, kBlack), std::numbers::pi * a * b,
                    0.02 * std::numbers::pi * a * b);
    }
}

// Arc pixels relative to the 200 x 50 box (0, 0, 200, 50): centre (100, 25).
TEST(Dc, ArcsRunBetweenRadials) {
    {
        SCOPED_TRACE("quarter from the radial through (r, cy) to the one through (cx, t)");
        Scene s(120, 120);
        // The centre is (60, 60) and the direction is the default, counter-clockwise, so the arc
        // runs from the right end up to the top.
        s.dc.Arc({10, 10, 110, 110}, {110, 60}, {60, 10});
        const PixelImage image = testsupport::PixelsOf(s.dc);
        // A thin quarter circle of radius 50 takes about 70 pixels, 50 / sqrt(2) for each of its
        // two octants, so 60 leaves some room.
        EXPECT_GT(CountColour(image, kBlack), 60);
        EXPECT_EQ(CountColour(image, {0, 0, 59, 120}, kBlack), 0);   // nothing left of centre
        EXPECT_EQ(CountColour(image, {0, 61, 120, 120}, kBlack), 0); // nothing below it
        EXPECT_EQ(ColourBounds(image, kBlack).right, 110);
        EXPECT_EQ(ColourBounds(image, kBlack).top, 10);
    }
    {
        SCOPED_TRACE("200 x 50 ellipse to the 45-degree radial");
        Scene s(220, 60);
        // The second point lies outside the box. It gives the direction from the centre (100, 25),
        // here 100 right and 100 up, and not a point on the curve.
        s.dc.Arc({0, 0, 200, 50}, {200, 25}, {200, -75});
        const PixelImage image = testsupport::PixelsOf(s.dc);
        // The radial is y = 25 - (x - 100); the arc ends where it meets the ellipse, at
        // x = 100 + 100 / sqrt(17) = 124.25 (from ((x - 100) / 100)^2 + ((x - 100) / 25)^2 = 1),
        // not at the parametric 45 degrees (x = 170.7).
        double nearest = 1e9;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (image.At(x, y) != kBlack) {
                    continue;
                }
                // Distances are taken from pixel centres, hence the half, and y is turned round so
                // that up is positive like in the formula above.
                const double px = x + 0.5 - 100.0;
                const double py = 25.0 - (y + 0.5);
                const double beyond = (py - px) / std::sqrt(2.0); // > 0: past the radial
                EXPECT_LE(beyond, 1.0) << x << ", " << y;
                // The other limit: the arc must not run on past the top to the left of the centre.
                EXPECT_GE(px, -1.0);
                nearest = std::min(nearest, std::fabs(beyond));
            }
        }
        // The checks inside the loop would also pass for an arc that stopped short, or for no arc
        // at all. This one requires some pixel within one unit of the radial.
        EXPECT_LE(nearest, 1.0);
        // The arc comes from the right, so its leftmost pixel is its end. The half again turns a
        // column into a pixel centre.
        EXPECT_NEAR(ColourBounds(image, kBlack).left + 0.5, 100.0 + 100.0 / std::sqrt(17.0), 1.0);
    }
}

TEST(Dc, ArcDirectionAndPieOutline) {
    Scene s(120, 120);
    s.dc.SetArcDirection(platform::kArcClockwise);
    s.dc.Arc({10, 10, 110, 110}, {110, 60}, {60, 10}); // clockwise: three quarters
    PixelImage image = testsupport::PixelsOf(s.dc);
    EXPECT_GT(CountColour(image, {0, 61, 120, 120}, kBlack), 50);
    // The area starts two pixels off the centre lines, because the arc ends at the top of one and
    // starts at the right of the other.
    EXPECT_EQ(CountColour(image, {62, 0, 120, 58}, kBlack), 0);

    // A new scene, so the pie is drawn in the default direction and not in the clockwise one set
    // above.
    Scene pie(120, 120);
    pie.UseStock(platform::kStockBlackBrush);
    pie.dc.Pie({10, 10, 110, 110}, {110, 60}, {60, 10});
    image = testsupport::PixelsOf(pie.dc);
    const double quarter = std::numbers::pi * 50 * 50 / 4;
    // A quarter disc of radius 50 is about 1963 pixels; four per cent, or about 79, allows for the
    // outline and the stepped edge.
    EXPECT_NEAR(CountColour(image, kBlack), quarter, 0.04 * quarter);
    EXPECT_EQ(CountColour(image, {0, 0, 59, 120}, kBlack), 0);
    EXPECT_EQ(CountColour(image, {0, 62, 120, 120}, kBlack), 0);
}

TEST(Dc, PatternsTakeTheColoursOfTheMomentOfDrawing) {
    const platform::Pattern checker{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    Scene s;
    s.UseBrush(platform::CreatePatternBrush(checker));
    s.UsePen(platform::CreateGeometricPen(2, true, &checker, MakeColour(0, 0, 0)));
    struct Colours {
        Colour text, back;
        std::uint32_t textPixel, backPixel;
    };
    const Colours rounds[] = {
        {MakeColour(255, 0, 0), MakeColour(0, 0, 255), kRed, kBlue},
        {MakeColour(0, 255, 0), MakeColour(255, 255, 0), Rgb(0, 255, 0), Rgb(255, 255, 0)}};
    // The brush and the pen are made once, before the loop. The second round therefore fails if
    // either kept the colours of the first.
    for (const Colours& c : rounds) {
        s.dc.SetTextColour(c.text);
        s.dc.SetBackColour(c.back);
        // Fills with whatever brush the device has selected, which is the checker brush.
        s.dc.FillRect({3, 5, 11, 13}, s.dc.CurrentObject(platform::ObjectKind::kBrush));
        s.dc.Rectangle({20, 20, 40, 40});
        const PixelImage image = testsupport::PixelsOf(s.dc);
        // Anchored at the device origin: pixel (x, y) is bit x & 7 of row y & 7; 1 bits back.
        for (const Point p : {Point{3, 5}, Point{4, 5}, Point{20, 20}, Point{21, 20}, Point{30, 30},
                              Point{31, 30}}) {
            // The highest bit is the leftmost pixel. For (3, 5) the row is 0x55 and the shift is
            // 4, giving 1 and the back colour; for (4, 5) the shift is 3, giving 0 and the text
            // colour.
            const bool one = (checker[p.y & 7] >> (7 - (p.x & 7))) & 1;
            EXPECT_EQ(image.At(p.x, p.y), one ? c.backPixel : c.textPixel) << p.x << ", " << p.y;
        }
    }
    // A cosmetic pen keeps the colour it was made with.
    s.UsePen(platform::CreatePen(platform::kPenSolid, 1, MakeColour(255, 0, 0)));
    s.dc.SetTextColour(MakeColour(0, 255, 0));
    s.dc.MoveTo({0, 60});
    s.dc.LineTo({10, 60});
    EXPECT_EQ(testsupport::PixelsOf(s.dc).At(5, 60), kRed);
}

TEST(Dc, HatchGapsFollowTheBackgroundMode) {
    Scene s;
    s.UseBrush(platform::CreateHatchBrush(platform::kHatchCross, MakeColour(255, 0, 0)));
    s.UseStock(platform::kStockNullPen);
    s.dc.SetBackColour(MakeColour(0, 0, 255));
    s.dc.SetBackgroundMode(platform::kBackTransparent);
    // With the null pen, 17 x 17 fills 16 x 16, which is two full periods of the hatch in both
    // directions.
    s.dc.Rectangle({0, 0, 17, 17});
    PixelImage image = testsupport::PixelsOf(s.dc);
    // The columns add 14 pixels each, not 16, because the two rows already hold the crossings: 32
    // + 28 = 60.
    EXPECT_EQ(CountColour(image, kRed), 2 * 16 + 2 * 14); // rows 0 and 8, columns 0 and 8
    EXPECT_EQ(CountColour(image, kBlue), 0);
    s.dc.SetBackgroundMode(platform::kBackOpaque);
    s.dc.Rectangle({0, 0, 17, 17});
    image = testsupport::PixelsOf(s.dc);
    // In opaque mode the gaps are painted too, so red and blue together fill all 16 * 16 pixels.
    EXPECT_EQ(CountColour(image, kRed) + CountColour(image, kBlue), 256);
}

// Raster mode f(P, D) as the bitwise definitions read.
std::uint32_t Expected(int mode, std::uint32_t p, std::uint32_t d) {
    // Complements set the upper byte as well; the mask brings the result back to a 24-bit pixel
    // word.
    const std::uint32_t m = 0xFFFFFF;
    // Indexed by the mode number, which runs from 1 to 16, so entry 0 is a filler. There is no
    // range check: the caller must keep to those numbers. In mode 7, red on white gives 0xFF0000 ^
    // 0xFFFFFF = 0x00FFFF.
    const std::uint32_t table[17] = {0,
                                     0,
                                     ~(p | d) & m,
                                     ~p & d,
                                     ~p & m,
                                     p & ~d & m,
                                     ~d & m,
                                     p ^ d,
                                     ~(p & d) & m,
                                     p & d,
                                     ~(p ^ d) & m,
                                     d,
                                     (~p | d) & m,
                                     p,
                                     (p | ~d) & m,
                                     p | d,
                                     m};
    return table[mode];
}

TEST(Dc, EveryRasterModeGivesTheBitwiseResult) {
    // In every row columns 0 to 3 are one bits and 4 to 7 zero bits, so x = 1 and x = 5 read the
    // two colours.
    const platform::Pattern stripes{0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
    const std::uint32_t pens[] = {Rgb(0x12, 0x34, 0x56), Rgb(255, 0, 0), Rgb(0xA5, 0x0F, 0xF0)};
    const std::uint32_t destinations[] = {kWhite, Rgb(0, 255, 0), Rgb(0x5A, 0x5A, 0x5A)};
    // Takes a pixel word apart, since pens and brushes need a Colour while the expected results
    // are worked out on pixel words.
    auto colourOf = [](std::uint32_t w) {
        return MakeColour((w >> 16) & 0xFF, (w >> 8) & 0xFF, w & 0xFF);
    };
    for (int mode = 1; mode <= 16; ++mode) {
        for (const std::uint32_t p : pens) {
            for (const std::uint32_t d : destinations) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " pen " << std::hex << p
                                                << " destination " << d);
                // Flipping green and blue makes the back colour differ from the pen whatever the
                // pen is: 0x123456 becomes 0x12CBA9.
                const std::uint32_t back = (p ^ 0x00FFFF) & 0xFFFFFF;
                Scene s(32, 32);
                // The background goes down before the raster mode is set. The temporary brush
                // lives until the end of the whole statement, so it is still valid during the
                // fill.
                s.dc.FillRect({0, 0, 32, 32},
                              platform::OwnedObject(platform::CreateSolidBrush(colourOf(d))).Get());
                s.UsePen(platform::CreatePen(platform::kPenSolid, 1, colourOf(p)));
                s.UseBrush(platform::CreateSolidBrush(colourOf(p)));
                ASSERT_NE(s.dc.SetRasterMode(mode), 0);
                // The three shapes lie on separate rows, so no pixel read below is drawn by two of
                // them; in a mode such as exclusive or a second pass would change the result.
                s.dc.MoveTo({0, 1});
                s.dc.LineTo({20, 1});           // line
                s.dc.Rectangle({0, 4, 10, 10}); // outline and fill
                s.UseBrush(platform::CreatePatternBrush(stripes));
                s.dc.SetTextColour(colourOf(p));
                s.dc.SetBackColour(colourOf(back));
                s.dc.Rectangle({0, 12, 17, 20}); // pattern fill
                const PixelImage image = testsupport::PixelsOf(s.dc);
                EXPECT_EQ(image.At(5, 1), Expected(mode, p, d));
                // (0, 4) is on the outline and (5, 7) in the fill, so pen and brush are both put
                // through the mode.
                EXPECT_EQ(image.At(0, 4), Expected(mode, p, d));
                EXPECT_EQ(image.At(5, 7), Expected(mode, p, d));
                EXPECT_EQ(image.At(1, 14), Expected(mode, back, d)); // 1 bit: back colour
                EXPECT_EQ(image.At(5, 14), Expected(mode, p, d));    // 0 bit: text colour
                EXPECT_EQ(image.At(25, 25), d);                      // untouched
            }
        }
    }
}

TEST(Dc, UnknownRasterModesAreRefused) {
    platform::ImageDevice dc(4, 4);
    dc.SetRasterMode(platform::kModeXorPen);
    // The values next to the valid range at both ends, and a negative one. Zero can serve as the
    // refusal because it is not a mode, and the mode set before must survive.
    for (const int mode : {0, 17, -1}) {
        EXPECT_EQ(dc.SetRasterMode(mode), 0);
        EXPECT_EQ(dc.RasterMode(), platform::kModeXorPen);
    }
    EXPECT_EQ(dc.SetRasterMode(platform::kModeCopyPen), platform::kModeXorPen);
}

TEST(Dc, ObjectsAreHandlesThatRefuseMisuse) {
    platform::ImageDevice dc(8, 8);
    const platform::ObjectHandle stockPen = platform::GetStockObject(platform::kStockBlackPen);
    EXPECT_EQ(dc.CurrentObject(platform::ObjectKind::kPen), stockPen);
    const platform::ObjectHandle pen =
        platform::CreatePen(platform::kPenSolid, 1, MakeColour(1, 2, 3));
    ASSERT_NE(pen, 0u);
    EXPECT_EQ(dc.SelectObject(pen), stockPen); // the previous pen
    EXPECT_EQ(dc.CurrentObject(platform::ObjectKind::kPen), pen);
    EXPECT_FALSE(platform::DeleteObject(pen)); // selected
    EXPECT_EQ(platform::KindOfObject(pen), platform::ObjectKind::kPen);
    // Selecting another pen releases this one, and only then does the deletion below succeed.
    EXPECT_EQ(dc.SelectObject(stockPen), pen);
    EXPECT_TRUE(platform::DeleteObject(pen));
    EXPECT_FALSE(platform::DeleteObject(pen)); // already deleted
    EXPECT_EQ(platform::KindOfObject(pen), platform::ObjectKind::kNone);
    // Selecting a deleted or unknown handle gives 0 and, as the check after these two shows,
    // leaves the current pen in place.
    EXPECT_EQ(dc.SelectObject(pen), 0u);
    EXPECT_EQ(dc.SelectObject(0xDEADBEEFu), 0u);
    EXPECT_EQ(dc.CurrentObject(platform::ObjectKind::kPen), stockPen);
    // Deleting a stock object reports success but does nothing: the handle keeps its kind.
    EXPECT_TRUE(platform::DeleteObject(stockPen)); // stock objects stay
    EXPECT_EQ(platform::KindOfObject(stockPen), platform::ObjectKind::kPen);
    EXPECT_FALSE(dc.FillRect({0, 0, 4, 4}, pen));

    // Creation with an unknown style, an unknown hatch or a zero width gives 0, the same answer as
    // for an unknown stock number.
    EXPECT_EQ(platform::CreatePen(9, 1, 0), 0u);
    EXPECT_EQ(platform::CreateHatchBrush(6, 0), 0u);
    EXPECT_EQ(platform::CreateGeometricPen(0, false, nullptr, 0), 0u);
    EXPECT_EQ(platform::GetStockObject(99), 0u);

    // A pen selected in a device that goes away can be deleted afterwards.
    const platform::ObjectHandle brush = platform::CreateSolidBrush(0);
    {
        // The inner block ends the device's life while the brush is still selected in it; that
        // alone must release the brush.
        platform::ImageDevice other(4, 4);
        other.SelectObject(brush);
        EXPECT_FALSE(platform::DeleteObject(brush));
    }
    EXPECT_TRUE(platform::DeleteObject(brush));
}

TEST(Dc, StateSettersAnswerThePreviousValue) {
    platform::ImageDevice dc(8, 8);
    EXPECT_EQ(dc.MoveTo({3, 4}), (Point{0, 0}));
    EXPECT_EQ(dc.MoveTo({5, 6}), (Point{3, 4}));
    // The position moves to the end of the line even though the pixel there is not drawn, so
    // joined lines can go on from it.
    dc.LineTo({7, 6});
    EXPECT_EQ(dc.CurrentPosition(), (Point{7, 6}));
    EXPECT_EQ(dc.SetTextColour(5), 0u);
    EXPECT_EQ(dc.SetTextColour(6), 5u);
    EXPECT_EQ(dc.SetBackgroundMode(platform::kBackTransparent), platform::kBackOpaque);
    // Unknown values are refused with 0, which differs from the previous mode a successful call
    // returns. The fill mode below works the same way.
    EXPECT_EQ(dc.SetBackgroundMode(3), 0);
    EXPECT_EQ(dc.SetFillMode(platform::kFillWinding), platform::kFillAlternate);
    EXPECT_EQ(dc.SetFillMode(0), 0);
    EXPECT_EQ(dc.SetArcDirection(platform::kArcClockwise), platform::kArcCounterClockwise);
    EXPECT_EQ(dc.SetBrushOrigin({2, 3}), (Point{0, 0}));
    EXPECT_EQ(dc.BrushOrigin(), (Point{2, 3}));
}

TEST(Dc, DevicesReportTheirResolutionAndPixels) {
    platform::ImageDevice image(200, 100);
    EXPECT_EQ(image.Technology(), platform::kTechRasterDisplay);
    EXPECT_EQ(image.PixelsPerInchX(), 96);
    EXPECT_EQ(image.BitsPerPixel() * image.Planes(), 32);
    EXPECT_EQ(image.RasterCaps() & 0x100u, 0u); // no palette
    EXPECT_NE(image.RasterCaps() & platform::kRasterCapStretchBlt, 0u);
    EXPECT_EQ(image.WidthMm(), 53); // 200 / 96 inch

    // A display whose millimetres are its own.
    platform::SetPhysicalSizeMm(image, 40, 30);
    EXPECT_EQ(image.WidthMm(), 40);
    EXPECT_EQ(image.HeightMm(), 30);
    EXPECT_EQ(image.PixelsPerInchX(), 96);
    platform::SetPhysicalSizeMm(image, 0, 0);
    EXPECT_EQ(image.WidthMm(), 53);
    // SetPixel answers the colour that was set, not the one it replaced.
    EXPECT_EQ(image.SetPixel({3, 3}, MakeColour(10, 20, 30)), MakeColour(10, 20, 30));
    EXPECT_EQ(image.GetPixel({3, 3}), MakeColour(10, 20, 30)); // never the alpha byte
    EXPECT_EQ(image.GetPixel({0, 0}), MakeColour(255, 255, 255));
    // Column 200 is the first one outside a width of 200. Reads and writes outside the device both
    // give the invalid colour.
    EXPECT_EQ(image.GetPixel({200, 0}), platform::kInvalidColour);
    EXPECT_EQ(image.SetPixel({-1, 0}, 0), platform::kInvalidColour);

    // An A4 page at 600 dots per inch.
    platform::PrinterImageDevice page(4961, 7016);
    EXPECT_EQ(page.Technology(), platform::kTechRasterPrinter);
    EXPECT_EQ(page.PixelsPerInchX(), 600);
    EXPECT_EQ(page.PixelsPerInchY(), 600);
    EXPECT_EQ(page.WidthMm(), 210);
    EXPECT_EQ(page.HeightMm(), 297);
    EXPECT_EQ(page.PrintableArea(), (Rect{0, 0, 4961, 7016}));

    platform::ScreenDevice screen;
    EXPECT_FALSE(screen.DrawsPixels());
    EXPECT_GE(screen.PixelsPerInchX(), 96);
    // Drawing on a device without pixels still reports success, so callers need no special case;
    // reading pixels back is what fails.
    EXPECT_TRUE(screen.Rectangle({0, 0, 10, 10})); // draws nowhere, without harm
    PixelImage none;
    EXPECT_FALSE(screen.ReadPixels(&none));
    EXPECT_EQ(platform::SystemColour(platform::kColourWindow) >> 24, 0u);
}

} // namespace
