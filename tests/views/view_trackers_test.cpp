// The design views' drag trackers driven by posted input in a plain window: the zoom
// rectangle's aspect rule and its not-XOR feedback, the image drag with and without a captured
// image and with Escape, and the rectangle buffer.
#include "views/view_trackers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "platform/keys.h"
#include "platform/state_probe.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"
#include "tests/support/press_view.h"

namespace {

using platform::ProbeButton;
using platform::ProbeMouse;
using testsupport::Rgb;

constexpr std::uint32_t kBaseTime = 3000000000u; // far from the timer's messages
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kBlue = Rgb(0x33, 0x66, 0x99);

// A 200 x 200 view at (50, 50) of a larger window, white with a blue block at (20..80,
// 30..70), so that points left of and above the view still reach the program.
class ViewTrackersTest : public testing::Test {
protected:
    void SetUp() override {
        frame = testsupport::CreatePressViewFrame("Trackers", {100, 100, 400, 400},
                                                  {50, 50, 250, 250}, &view);
        port = std::make_unique<TGraphicsPort>(&view->Surface());
        testsupport::PaintHandler() = [this] { Paint(); };
        Paint();
    }
    void TearDown() override {
        platform::ClearKeysForTest();
        testsupport::PressHandler() = nullptr;
        testsupport::PaintHandler() = nullptr;
        port.reset();
        platform::DestroyWindow(frame);
    }
    void Paint() {
        const TPortGuard guard(port.get(), nullptr, PortGuardMode::kBeginDrawing);
        port->FillRectColour({0, 0, 200, 200}, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF});
        port->FillRectColour({20, 30, 80, 70}, RGBColour16{0x3333, 0x6666, 0x9999});
    }
    platform::PixelImage Shown() const { return testsupport::PixelsOf(view->Surface().Device()); }
    void Post(ProbeMouse action, int x, int y) {
        time += 100;
        ASSERT_TRUE(platform::PostMouseEvent(view, action, ProbeButton::kLeft, x, y, time));
    }
    // A press at (x, y) whose handler runs drag over the input that input() posts.
    void Drag(int x, int y, std::function<void(int, int)> drag, const std::function<void()>& input) {
        testsupport::PressHandler() = std::move(drag);
        Post(ProbeMouse::kPress, x, y);
        input();
        platform::ProcessPendingEvents();
        EXPECT_EQ(testsupport::PressHandler(), nullptr) << "the press never came";
    }
    // The zoom rectangle dragged from (x, y) by (dx, dy); its rectangle.
    IntRect RectDrag(double aspect, int x, int y, int dx, int dy, std::int32_t* result = nullptr) {
        TXorRectTracker tracker(aspect);
        std::int32_t r = -1;
        Drag(
            x, y,
            [&](int px, int py) {
                r = tracker.Track(port.get(), px, py, px, py, 1, 0, false);
            },
            [&] {
                Post(ProbeMouse::kMove, x + dx / 2, y + dy / 2);
                Post(ProbeMouse::kMove, x + dx, y + dy);
                Post(ProbeMouse::kRelease, x + dx, y + dy);
            });
        if (result != nullptr) {
            *result = r;
        }
        return tracker.GetTrackRect();
    }
    // The image of rect dragged from (x, y) by (dx, dy), ended by the release or by key; the
    // offset and the result, and what was shown at the end.
    int ImageDrag(const IntRect& rect, int x, int y, int dx, int dy, IntPoint* offset,
                  int key = 0) {
        int result = -1;
        Drag(
            x, y,
            [&](int px, int py) {
                const TPortGuard guard(port.get(), nullptr, PortGuardMode::kMakeCurrent);
                *offset = IntPoint{px, py};
                result = DragViewImage(rect.left, rect.top, rect.right, rect.bottom, offset);
                shownAtEnd = Shown();
            },
            [&] {
                Post(ProbeMouse::kMove, x + dx, y + dy);
                if (key != 0) {
                    ASSERT_TRUE(platform::PostKeyEvent(key, true));
                }
                Post(ProbeMouse::kRelease, x + dx, y + dy);
            });
        return result;
    }

    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::unique_ptr<TGraphicsPort> port;
    std::uint32_t time = kBaseTime;
    platform::PixelImage shownAtEnd;
};

TEST_F(ViewTrackersTest, TheZoomRectangleLengthensItsShorterSideToTheAspect) {
    const struct {
        const char* name;
        double aspect;
        int dx, dy;
        IntRect rect; // from the press at (100, 100)
    } cases[] = {
        {"wide drag: height from the width", 0.5, 100, 10, {100, 100, 200, 150}},
        {"tall drag: width from the height", 0.5, 10, 100, {100, 100, 300, 200}},
        {"up and left", 0.5, -100, -10, {0, 50, 100, 100}},
        {"vertical drag has no width", 0.5, 0, 40, {100, 100, 100, 140}},
        {"free rectangle", 0.0, 30, 20, {100, 100, 130, 120}},
        {"above and left of the window raised to 0", 0.0, -130, -160, {0, 0, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IntRect r = RectDrag(c.aspect, 100, 100, c.dx, c.dy);
        EXPECT_EQ(r.left, c.rect.left);
        EXPECT_EQ(r.top, c.rect.top);
        EXPECT_EQ(r.right, c.rect.right);
        EXPECT_EQ(r.bottom, c.rect.bottom);
        Post(ProbeMouse::kMove, 100, 100);
        platform::ProcessPendingEvents();
    }
}

TEST_F(ViewTrackersTest, TheZoomRectangleLeavesNoPixelChangedAndAClickReportsNoDrag) {
    const platform::PixelImage before = Shown();
    std::int32_t result = -1;
    RectDrag(0.75, 40, 40, 90, 50, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(testsupport::DifferingPixels(before, Shown()), 0);
    RectDrag(0.75, 40, 40, 0, 0, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(testsupport::DifferingPixels(before, Shown()), 0);
}

TEST_F(ViewTrackersTest, TheImageSlidesOverTheBackgroundByTheOffset) {
    IntPoint offset;
    EXPECT_EQ(ImageDrag({0, 0, 200, 200}, 50, 50, 30, 20, &offset), 1);
    EXPECT_EQ(offset.x, 30);
    EXPECT_EQ(offset.y, 20);
    const platform::Rect block = testsupport::ColourBounds(shownAtEnd, kBlue);
    EXPECT_EQ(block.left, 50);
    EXPECT_EQ(block.top, 50);
    EXPECT_EQ(block.right, 110);
    EXPECT_EQ(block.bottom, 90);
    // The uncovered strips are background.
    EXPECT_EQ(testsupport::CountColour(shownAtEnd, {0, 0, 200, 20}, kBlue), 0);
    EXPECT_EQ(shownAtEnd.At(10, 100), kWhite);
}

TEST_F(ViewTrackersTest, AClickWithoutMovementReportsNoOffset) {
    IntPoint offset;
    EXPECT_EQ(ImageDrag({0, 0, 200, 200}, 50, 50, 0, 0, &offset), 0);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
}

TEST_F(ViewTrackersTest, ADragFartherThanTheRectangleShowsOnlyBackground) {
    IntPoint offset;
    EXPECT_EQ(ImageDrag({10, 10, 110, 110}, 50, 50, 120, 5, &offset), 1);
    EXPECT_EQ(offset.x, 120);
    EXPECT_EQ(testsupport::CountColour(shownAtEnd, {10, 10, 110, 110}, kBlue), 0);
}

TEST_F(ViewTrackersTest, WithoutACaptureTheMovedRectangleIsFramedAndTheOffsetReported) {
    // Wider than any bitmap can be, so the image cannot be captured.
    const IntRect tooWide{0, 0, 40000, 150};
    IntPoint offset;
    EXPECT_EQ(ImageDrag(tooWide, 50, 50, 25, 35, &offset), 1);
    EXPECT_EQ(offset.x, 25);
    EXPECT_EQ(offset.y, 35);
    EXPECT_EQ(testsupport::CountColour(shownAtEnd, kBlue), 0); // erased, not copied
    // The frame's left and top edges at the offset, in the pen's black.
    EXPECT_EQ(shownAtEnd.At(25, 100), Rgb(0, 0, 0));
    EXPECT_EQ(shownAtEnd.At(100, 35), Rgb(0, 0, 0));
    EXPECT_EQ(shownAtEnd.At(24, 100), kWhite);
}

TEST_F(ViewTrackersTest, EscapePutsTheImageBackAndReportsNoOffset) {
    const platform::PixelImage before = Shown();
    IntPoint offset;
    EXPECT_EQ(ImageDrag({0, 0, 200, 200}, 50, 50, 30, 20, &offset, platform::kKeyEscape), 0);
    EXPECT_EQ(offset.x, 0);
    EXPECT_EQ(offset.y, 0);
    EXPECT_EQ(testsupport::DifferingPixels(before, shownAtEnd), 0);
}

TEST_F(ViewTrackersTest, ARectangleBufferOpensItsPortOnlyForAnArea) {
    const TPortGuard guard(port.get(), nullptr, PortGuardMode::kBeginDrawing);
    {
        const TRectBuffer buffer(IntRect{10, 10, 60, 40});
        ASSERT_TRUE(buffer.IsValid());
        EXPECT_EQ(buffer.Width(), 50);
        EXPECT_EQ(buffer.Height(), 30);
        EXPECT_EQ(CurrentPort(), buffer.Port());
    }
    const TRectBuffer empty(IntRect{10, 10, 10, 40});
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.Port(), nullptr);
}

} // namespace
