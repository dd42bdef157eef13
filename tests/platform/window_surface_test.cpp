// Window backing images: drawing outside paint, flush, resizing and the update region.
#include "platform/window_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/region.h"
#include "platform/window_probe.h"
#include "tests/support/pixels.h"

namespace {

using platform::MakeColour;
using platform::PixelImage;
using platform::Rect;
using testsupport::ColourBounds;
using testsupport::CountColour;

constexpr std::uint32_t kRed = 0xFF0000;

// The rectangle is in device pixels. The brush is owned by the local object and need not last
// longer than the fill.
void DrawRedSquare(platform::Dc& dc, const Rect& rect) {
    platform::OwnedObject red(platform::CreateSolidBrush(MakeColour(255, 0, 0)));
    dc.FillRect(rect, red.Get());
}

TEST(WindowSurface, DrawingOutsidePaintShowsAtTheSameDevicePixels) {
    platform::PlainSurfaceWindow window(100, 80, "surface");
    window.Show();
    platform::WindowSurface& surface = window.Surface();
    const double ratio = surface.DevicePixelRatio();
    // 100 x 80 client units are 100 x 80 times the ratio in device pixels (200 x 160 at 2).
    EXPECT_EQ(surface.Width(), static_cast<int>(std::lround(100 * ratio)));
    EXPECT_EQ(surface.Height(), static_cast<int>(std::lround(80 * ratio)));
    EXPECT_EQ(surface.Device().Width(), surface.Width());
    // The resolution grows with the pixel ratio, 192 at a ratio of 2, so text measured in points
    // keeps its size on the screen.
    EXPECT_EQ(surface.Device().PixelsPerInchX(), static_cast<int>(std::lround(96 * ratio)));

    // These are device pixels, so the square must appear at the same numbers whatever the ratio
    // is: 20 x 20, which makes the 400 counted below.
    DrawRedSquare(surface.Device(), {10, 20, 30, 40});
    surface.ReleaseDevice();
    platform::PlainSurfaceWindow::ProcessEvents();
    PixelImage shown;
    // The grab reads what the window shows and not the backing image, so it proves that the
    // drawing got to the screen through the events.
    ASSERT_TRUE(platform::GrabShownPixels(surface, &shown));
    EXPECT_EQ(shown.width, surface.Width()); // shown one to one
    EXPECT_EQ(shown.height, surface.Height());
    EXPECT_EQ(ColourBounds(shown, kRed), (Rect{10, 20, 30, 40}));
    EXPECT_EQ(CountColour(shown, kRed), 400);
}

TEST(WindowSurface, FlushShowsDrawingWithoutTheEventLoop) {
    platform::PlainSurfaceWindow window(60, 40);
    window.Show();
    // The first showing must be over before the drawing starts. Otherwise it could carry the
    // square to the screen, and the count of 0 below would fail.
    platform::PlainSurfaceWindow::ProcessEvents();
    platform::WindowSurface& surface = window.Surface();
    DrawRedSquare(surface.Device(), {5, 5, 15, 15});
    PixelImage shown;
    ASSERT_TRUE(platform::GrabShownPixels(surface, &shown));
    EXPECT_EQ(CountColour(shown, kRed), 0); // not shown yet: the grab is the screen's copy
    // No events are processed between this call and the next grab, so Flush alone has to bring the
    // square to the screen.
    surface.Flush();
    ASSERT_TRUE(platform::GrabShownPixels(surface, &shown));
    EXPECT_EQ(ColourBounds(shown, kRed), (Rect{5, 5, 15, 15}));
}

TEST(WindowSurface, ResizingKeepsTheOverlapAndInvalidatesTheNewStrip) {
    platform::PlainSurfaceWindow window(50, 40);
    platform::WindowSurface& surface = window.Surface();
    surface.SetBackgroundColour(MakeColour(0, 0, 255));
    const int w = surface.Width();
    const int h = surface.Height();
    // A new window waits for painting all over. With that cleared, the update box after the resize
    // tells the new strip alone.
    surface.Validate(nullptr);
    DrawRedSquare(surface.Device(), {2, 2, 12, 12});
    window.ResizeClient(70, 40);
    const int w2 = surface.Width();
    ASSERT_GT(w2, w);
    PixelImage pixels;
    ASSERT_TRUE(surface.Device().ReadPixels(&pixels));
    EXPECT_EQ(pixels.width, w2);
    EXPECT_EQ(ColourBounds(pixels, kRed), (Rect{2, 2, 12, 12}));
    // The strip runs from the old width to the new one, {50, 0, 70, 40} at a ratio of 1. It is
    // both filled with the background and left waiting for painting.
    EXPECT_EQ(ColourBounds(pixels, 0x0000FF), (Rect{w, 0, w2, h}));
    EXPECT_EQ(surface.UpdateBox(), (Rect{w, 0, w2, h}));
    EXPECT_TRUE(surface.ErasePending());

    window.ResizeClient(30, 20); // shrinking adds nothing and cuts the update region
    EXPECT_EQ(surface.Width(), static_cast<int>(std::lround(30 * surface.DevicePixelRatio())));
    // The waiting strip began at the old width of 50 units, beyond the new edge at 30, so the cut
    // leaves nothing of it.
    EXPECT_FALSE(surface.HasUpdate());

    // growing both ways: the background in the right strip and the bottom strip, the old
    // pixels in their corner
    const int w3 = surface.Width();
    const int h3 = surface.Height();
    window.ResizeClient(40, 30);
    ASSERT_TRUE(surface.Device().ReadPixels(&pixels));
    ASSERT_GT(pixels.width, w3);
    ASSERT_GT(pixels.height, h3);
    // One pixel each from the right strip, the bottom strip and the corner where they meet. The
    // mask drops the top byte, which is not part of the colour.
    EXPECT_EQ(pixels.At(w3, 0) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(pixels.At(0, h3) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(pixels.At(pixels.width - 1, pixels.height - 1) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(ColourBounds(pixels, kRed), (Rect{2, 2, 12, 12}));
    // The last pixel of the old area must not be blue: the strips begin just past it, and the old
    // picture keeps its white there.
    EXPECT_NE(pixels.At(w3 - 1, h3 - 1) & 0xFFFFFFu, 0x0000FFu);
}

// Sizes taken before anything draws on the surface reach its image only when it is shown or
// drawn on: the image then holds what every size since kept, the background elsewhere.
TEST(WindowSurface, SizesBeforeTheFirstDrawingKeepWhatEachSizeKept) {
    platform::PlainSurfaceWindow window(40, 30);
    platform::WindowSurface& surface = window.Surface();
    surface.SetBackgroundColour(MakeColour(0, 0, 255)); // the first size's image stays white
    const double ratio = surface.DevicePixelRatio();
    // Rounds client units to pixels as the surface does for its own size, so that the counts below
    // are exact at fractional ratios too.
    const auto device = [ratio](int units) { return static_cast<int>(std::lround(units * ratio)); };
    // Each size cuts what the ones before had kept, and growing again does not bring it back. From
    // 40 x 30 the first leaves 20 x 30 and the second 20 x 20, which the last keeps.
    window.ResizeClient(20, 50); // narrower, taller
    window.ResizeClient(60, 20); // wider, shorter
    window.ResizeClient(60, 50);
    const Rect whole{0, 0, device(60), device(50)};
    EXPECT_EQ(surface.Width(), whole.right);
    EXPECT_EQ(surface.Height(), whole.bottom);
    // Nothing was validated, so the pixels kept from the start and the uncovered ones all wait for
    // painting.
    EXPECT_EQ(surface.UpdateBox(), whole);
    const Rect white{0, 0, device(20), device(20)}; // within every size
    const int whiteCount = white.right * white.bottom;

    window.Show();
    platform::PlainSurfaceWindow::ProcessEvents();
    PixelImage shown;
    ASSERT_TRUE(platform::GrabShownPixels(surface, &shown));
    ASSERT_EQ(shown.width, whole.right);
    ASSERT_EQ(shown.height, whole.bottom);
    EXPECT_EQ(ColourBounds(shown, 0xFFFFFF), white);
    // The bounds alone would allow holes. With the count equal to the area, the white is a full
    // rectangle, and the rest is blue: 3000 - 400 = 2600 pixels at a ratio of 1.
    EXPECT_EQ(CountColour(shown, 0xFFFFFF), whiteCount);
    EXPECT_EQ(CountColour(shown, 0x0000FF), whole.right * whole.bottom - whiteCount);

    // Drawn on, the image follows each size at once again.
    PixelImage pixels;
    ASSERT_TRUE(surface.Device().ReadPixels(&pixels));
    EXPECT_EQ(pixels.width, whole.right);
    DrawRedSquare(surface.Device(), {0, 0, device(10), device(10)});
    window.ResizeClient(10, 60);
    window.ResizeClient(50, 50);
    // The colour is changed after the resizes, and no pixel may be green: the strips were filled
    // when they were uncovered, with the background of that time.
    surface.SetBackgroundColour(MakeColour(0, 255, 0));
    ASSERT_TRUE(surface.Device().ReadPixels(&pixels));
    EXPECT_EQ(ColourBounds(pixels, kRed), (Rect{0, 0, device(10), device(10)}));
    // Of the white 20 x 20 the narrow size keeps 10 x 20, and the red square covers 10 x 10 of
    // that. At a ratio of 1 this is 200 - 100 = 100.
    EXPECT_EQ(CountColour(pixels, 0xFFFFFF), device(10) * device(20) - device(10) * device(10));
    EXPECT_EQ(CountColour(pixels, 0x00FF00), 0);
}

// Drawn on, the image follows each size at once, back and forth through sizes larger and
// smaller than those before: what every size overlapped keeps what was drawn, every other
// pixel has the background of the moment it was uncovered, whatever was drawn there before.
TEST(WindowSurface, ResizesOfADrawnImageKeepTheOverlapAndFillTheRest) {
    struct Step {
        int width = 0; // client units; 0: no resize
        int height = 0;
        std::uint32_t fill = 0;       // the whole client area filled with it when not 0
        std::uint32_t background = 0; // the background from here on when not 0
    };
    // Within a step the resize comes first, then the fill, then the new background. A background
    // set in one step therefore shows from the next resize on: the strips of {60, 40} are still
    // blue, and its yellow first appears at {70, 45}.
    const Step steps[] = {
        {0, 0, kRed, 0x0000FF}, {50, 35, 0, 0}, // a little smaller
        {0, 0, 0x00FF00, 0},                    // drawn over at that size
        {60, 40, 0, 0xFFFF00}, // back to the first size: the strips take the new background
        {70, 45, kRed, 0},     // larger than ever
        {70, 30, 0, 0x00FFFF}, // shorter
        {50, 45, 0, 0},        // narrower and taller again
        {20, 12, 0x808080, 0}, // much smaller
        {60, 40, 0, 0x0000FF},  {60, 40, 0, 0}, // the same size
    };
    platform::PlainSurfaceWindow window(60, 40);
    window.Show();
    platform::WindowSurface& surface = window.Surface();
    int width = surface.Width();
    int height = surface.Height();
    // The picture as it should be, kept beside the surface and changed by the same steps. It
    // starts white, as a new surface does.
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(width) * height, 0xFFFFFF);
    std::uint32_t background = 0xFFFFFF;
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(testing::Message() << "step " << k);
        const Step& step = steps[k];
        if (step.width > 0) {
            window.ResizeClient(step.width, step.height);
            const int w = surface.Width();
            const int h = surface.Height();
            // The new picture is all background at first, and the overlap is then copied in from
            // the old one. Rows have a different length in each, so the target is indexed with w
            // and the source with width, which must keep the old size until the copy is done.
            std::vector<std::uint32_t> next(static_cast<std::size_t>(w) * h, background);
            for (int y = 0; y < std::min(h, height); ++y) {
                for (int x = 0; x < std::min(w, width); ++x) {
                    next[y * w + x] = expected[y * width + x];
                }
            }
            width = w;
            height = h;
            expected = std::move(next);
        }
        if (step.fill != 0) {
            platform::OwnedObject brush(platform::CreateSolidBrush(
                MakeColour(step.fill >> 16, (step.fill >> 8) & 0xFF, step.fill & 0xFF)));
            surface.Device().FillRect({0, 0, width, height}, brush.Get());
            std::fill(expected.begin(), expected.end(), step.fill);
        }
        if (step.background != 0) {
            const std::uint32_t b = step.background;
            surface.SetBackgroundColour(MakeColour(b >> 16, (b >> 8) & 0xFF, b & 0xFF));
            background = b;
        }
        PixelImage pixels;
        ASSERT_TRUE(surface.Device().ReadPixels(&pixels));
        ASSERT_EQ(pixels.width, width);
        ASSERT_EQ(pixels.height, height);
        // Differences are counted and checked once, so a wrong strip gives one failure for the
        // step and not thousands.
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                wrong += (pixels.At(x, y) & 0xFFFFFFu) != expected[y * width + x];
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(WindowSurface, UpdateRegionBookkeeping) {
    platform::PlainSurfaceWindow window(100, 100);
    platform::WindowSurface& surface = window.Surface();
    surface.Validate(nullptr);
    const Rect a{10, 10, 30, 30};
    const Rect b{20, 20, 50, 40};
    const Rect whole{0, 0, surface.Width(), surface.Height()};
    struct Step {
        const char* name;
        char op; // 'i' invalidate, 'e' invalidate with erase, 'v' validate, 'w' validate all
        const Rect* rect;
        Rect box;
        bool erase;
    };
    // The request to erase stays until nothing waits any more. Taking b out of the joined region
    // leaves an L-shaped rest of a, whose box is still all of a, with the erase still pending.
    // Validating a empties the region and drops the request.
    const Step steps[] = {
        {"invalidate without erase", 'i', &a, a, false},
        {"a second rectangle joins", 'i', &b, {10, 10, 50, 40}, false},
        {"erase requested", 'e', &a, {10, 10, 50, 40}, true},
        {"validate a part", 'v', &b, a, true},
        {"validate the rest", 'v', &a, {}, false},
        {"invalidate all", 'i', nullptr, whole, false},
        {"outside the client area is cut", 'i', nullptr, whole, false},
        {"validate all", 'w', nullptr, {}, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        switch (s.op) {
        case 'i':
        case 'e':
            surface.Invalidate(s.rect, s.op == 'e');
            break;
        case 'v':
            surface.Validate(s.rect);
            break;
        default:
            surface.Validate(nullptr);
            break;
        }
        EXPECT_EQ(surface.UpdateBox(), s.box);
        EXPECT_EQ(surface.ErasePending(), s.erase);
    }
    surface.Invalidate(&a, false);
    surface.Invalidate(&b, false);
    // The rows 10 to 20 have x 10 to 30, the rows 20 to 30 have x 10 to 50, and the rows 30 to 40
    // have x 20 to 50: three rectangles that don't overlap.
    EXPECT_EQ(surface.UpdateRectangles().size(), 3u); // two rows of bands and their overlap
    const Rect outside{-50, -50, -10, -10};
    surface.Validate(nullptr);
    // The rectangle lies wholly outside, so nothing is added, and the erase asked for with it must
    // not stay behind without a region.
    surface.Invalidate(&outside, true);
    EXPECT_FALSE(surface.HasUpdate());
    EXPECT_FALSE(surface.ErasePending());
}

// The client area's pixels, each marked when it waits for painting: the update region as a
// person would work it out, pixel by pixel.
struct UpdateMask {
    int width = 0;
    int height = 0;
    std::vector<char> marked;

    // Places outside the mask count as not marked, so the comparison below may ask for a ring of
    // pixels round the client area.
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && marked[y * width + x] != 0;
    }
    // New pixels wait; the rest keep their mark.
    void Resize(int w, int h) {
        // Starts with all pixels waiting and copies the old marks into the overlap. The old size
        // is needed to index the old marks, so the members change after the loops.
        std::vector<char> next(static_cast<std::size_t>(w) * h, 1);
        for (int y = 0; y < std::min(h, height); ++y) {
            for (int x = 0; x < std::min(w, width); ++x) {
                next[y * w + x] = marked[y * width + x];
            }
        }
        width = w;
        height = h;
        marked = std::move(next);
    }
    // Sets the value wherever the predicate holds: 1 for an invalidation and 0 for a validation.
    // It visits the pixels of the mask alone, so rectangles reaching outside are cut without
    // further care.
    template <class Inside> void Mark(char value, Inside inside) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (inside(x, y)) {
                    marked[y * width + x] = value;
                }
            }
        }
    }
    // Rows of equal runs joined, top to bottom and left to right.
    std::vector<Rect> Bands() const {
        const auto runsOf = [this](int y) {
            std::vector<std::pair<int, int>> runs;
            for (int x = 0; x < width; ++x) {
                if (!At(x, y)) {
                    continue;
                }
                // Runs are half open, so a run ending at x is continued by the pixel x. Marks at
                // 2, 3 and 5 give {2, 4} and {5, 6}.
                if (!runs.empty() && runs.back().second == x) {
                    ++runs.back().second;
                } else {
                    runs.push_back({x, x + 1});
                }
            }
            return runs;
        };
        std::vector<Rect> out;
        int y = 0;
        while (y < height) {
            const auto runs = runsOf(y);
            int end = y + 1;
            // Rows below join the band as long as their runs are the same. Rows without marks form
            // a band too, but it has no runs and so adds no rectangle.
            while (end < height && runsOf(end) == runs) {
                ++end;
            }
            for (const auto& [x0, x1] : runs) {
                out.push_back({x0, y, x1, end});
            }
            y = end;
        }
        return out;
    }
};

TEST(WindowSurface, UpdateRegionMatchesAPixelMaskThroughResizesAndInvalidations) {
    struct Step {
        char op; // 's' size (client units), 'i' invalidate, 'v' validate, 'g' a diamond region
        Rect rect;
        bool whole = false; // the null rectangle: all of the client area
    };
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Sequence> sequences = {
        {"grow and shrink each way with nothing validated", // the first size waits but (0, 0)
         {{'s', {0, 0, 50, 30}},
          {'s', {0, 0, 50, 30}},
          {'s', {0, 0, 70, 30}},
          {'s', {0, 0, 70, 45}},
          {'s', {0, 0, 40, 50}},
          {'s', {0, 0, 20, 10}}}},
        {"strips of each grow join a validated middle",
         {{'v', {}, true},
          {'s', {0, 0, 60, 40}},
          {'v', {0, 0, 30, 30}},
          {'s', {0, 0, 45, 55}},
          {'s', {0, 0, 70, 20}},
          {'v', {10, -5, 200, 12}},
          {'s', {0, 0, 80, 60}}}},
        {"overlapping rectangles, a hole and cuts by shrinking",
         {{'v', {}, true},
          {'i', {5, 5, 30, 20}},
          {'i', {20, 10, 45, 35}},
          {'i', {-10, 30, 15, 500}},
          {'v', {22, 12, 28, 18}},
          {'s', {0, 0, 25, 30}},
          {'i', {0, 0, 3, 3}},
          {'v', {0, 0, 200, 2}},
          {'s', {0, 0, 40, 40}},
          {'v', {}, true},
          {'i', {100, 100, 120, 120}},
          {'v', {-5, -5, 5, 5}}}},
        {"shrinking makes bands of different widths equal",
         {{'v', {}, true},
          {'i', {0, 0, 20, 10}},
          {'i', {0, 10, 35, 20}},
          {'i', {0, 20, 50, 30}},
          {'s', {0, 0, 15, 40}},
          {'s', {0, 0, 15, 12}},
          {'i', {5, 0, 10, 40}}}},
        {"regions join rectangles and strips",
         {{'v', {}, true},
          {'g', {10, 4, 50, 36}},
          {'i', {30, 0, 40, 40}},
          {'g', {-20, -20, 20, 20}},
          {'v', {25, 15, 35, 25}},
          {'s', {0, 0, 35, 45}},
          {'g', {0, 30, 80, 70}},
          {'v', {}, true},
          {'i', {}, true},
          {'v', {0, 5, 1000, 6}}}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        platform::PlainSurfaceWindow window(40, 30);
        platform::WindowSurface& surface = window.Surface();
        const double ratio = surface.DevicePixelRatio();
        const auto device = [ratio](int units) {
            return static_cast<int>(std::lround(units * ratio));
        };
        UpdateMask mask; // a new surface is one pixel at first, waiting for nothing
        mask.Resize(1, 1);
        mask.marked[0] = 0;
        // Growing from the one clean pixel leaves all but (0, 0) waiting. At a ratio of 1 the
        // bands are then {1, 0, 40, 1} and {0, 1, 40, 30}.
        mask.Resize(device(40), device(30));
        for (std::size_t k = 0; k < sequence.steps.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "step " << k);
            const Step& step = sequence.steps[k];
            const Rect& r = step.rect;
            // Left and top belong to the rectangle, right and bottom do not, as in the surface's
            // own rectangles.
            const auto inRect = [&](int x, int y) {
                return step.whole || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
            };
            // A size step uses right and bottom as a size in client units. The other steps give
            // their rectangles straight in device pixels.
            if (step.op == 's') {
                window.ResizeClient(r.right, r.bottom);
                mask.Resize(device(r.right), device(r.bottom));
            } else if (step.op == 'i') {
                surface.Invalidate(step.whole ? nullptr : &r, false);
                mask.Mark(1, inRect);
            } else if (step.op == 'v') {
                surface.Validate(step.whole ? nullptr : &r);
                mask.Mark(0, inRect);
            } else {
                const int cx = (r.left + r.right) / 2;
                const int cy = (r.top + r.bottom) / 2;
                // The corners are the middles of the four sides in order round the shape: {10, 4,
                // 50, 36} gives (30, 4), (50, 20), (30, 36) and (10, 20).
                const platform::Point diamond[] = {
                    {cx, r.top}, {r.right, cy}, {cx, r.bottom}, {r.left, cy}};
                const platform::Region region(diamond, 4, platform::kFillAlternate);
                surface.InvalidateRegion(region.Get(), false);
                // The mask asks the region itself which pixels it holds. How slanting edges are
                // rounded is thus left out of the test, and what counts is that the surface joins
                // the region unchanged.
                mask.Mark(1, [&](int x, int y) {
                    return platform::RegionContainsPoint(region.Get(), {x, y});
                });
            }
            ASSERT_EQ(surface.Width(), mask.width);
            ASSERT_EQ(surface.Height(), mask.height);
            const std::vector<Rect> bands = mask.Bands();
            // The lists must agree in order and division as well, so an update region that covers
            // the right pixels in differently split bands fails.
            EXPECT_EQ(surface.UpdateRectangles(), bands);
            EXPECT_EQ(surface.HasUpdate(), !bands.empty());
            // Starts inside out, as with an ink box, and is used below only when there are bands;
            // an empty mask is compared with the empty Rect.
            Rect box{mask.width, mask.height, 0, 0};
            for (int y = 0; y < mask.height; ++y) {
                for (int x = 0; x < mask.width; ++x) {
                    if (mask.At(x, y)) {
                        box = {std::min(box.left, x), std::min(box.top, y),
                               std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
                    }
                }
            }
            EXPECT_EQ(surface.UpdateBox(), bands.empty() ? Rect{} : box);
            // The surface writes into a region that the caller has made, here through its handle,
            // so an empty one is prepared first.
            const platform::Region copy(Rect{});
            ASSERT_TRUE(surface.GetUpdateRegion(copy.Get()));
            int wrong = 0;
            // Goes one pixel beyond the client area on every side, where the mask is unmarked, so
            // a region reaching past the edge is counted as wrong.
            for (int y = -1; y <= mask.height; ++y) {
                for (int x = -1; x <= mask.width; ++x) {
                    wrong += platform::RegionContainsPoint(copy.Get(), {x, y}) != mask.At(x, y);
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(WindowSurface, CoordinatesCursorAndFocus) {
    platform::PlainSurfaceWindow window(80, 60);
    window.Show();
    platform::WindowSurface& surface = window.Surface();
    const platform::Point origin = surface.ClientToScreen({0, 0});
    const platform::Point p = surface.ClientToScreen({20, 10});
    // The window's place on the screen is not known, so the test compares distances from the
    // client's origin instead of fixed positions.
    EXPECT_EQ(p.x - origin.x, 20);
    EXPECT_EQ(p.y - origin.y, 10);
    EXPECT_EQ(surface.ScreenToClient(p), (platform::Point{20, 10}));
    const platform::CursorHandle cross = platform::LoadCursor(2);
    surface.SetCursor(cross);
    EXPECT_EQ(surface.Cursor(), cross);
    surface.SetFocus();
    // The focus is asked about after the events have been processed, since the window system may
    // grant it through them and not within the call.
    platform::PlainSurfaceWindow::ProcessEvents();
    EXPECT_TRUE(surface.HasFocus());
}

} // namespace
