// What a port draws: the pixels of the rectangle and oval families by outline kind, thick
// lines, arc angle points against their closed forms, quads, copy mode, and the pen calls on
// the current port.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawing/fill_patterns.h"
#include "drawing/graphics_port.h"
#include "platform/answers.h"
#include "platform/cursor.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

// The same colours SetUp gives the port, so finding one of them in the image tells whether a call
// drew with the port's fore or back colour.
constexpr std::uint32_t kFore = Rgb(255, 0, 0);
constexpr std::uint32_t kBack = Rgb(0, 0, 255);

class PortDrawingTest : public testing::Test {
protected:
    // The colours are set once drawing has begun, and the port is made current so that the free
    // pen calls such as PortMoveTo reach it.
    void SetUp() override {
        InitPatterns();
        port.BeginDrawing(&device, false);
        port.SetForeColourRef(platform::MakeColour(255, 0, 0));
        port.SetBackColourRef(platform::MakeColour(0, 0, 255));
        SetCurrentPort(&port);
    }
    // Undoes SetUp backwards: the current port is cleared first, so the global pointer does not
    // outlast the port, which is a member of the test object.
    void TearDown() override {
        SetCurrentPort(nullptr);
        port.EndDrawing();
        FreePatterns();
    }
    platform::PixelImage Pixels() const { return testsupport::PixelsOf(device); }

    // Declared before the port because members are destroyed in reverse order: the port goes first
    // and does not outlive the image it draws on.
    platform::ImageDevice device{40, 40};
    TGraphicsPort port;
};

TEST_F(PortDrawingTest, RectanglesCoverTheirPixelsByOutlineKind) {
    // The bounds are half-open: right and bottom lie one past the last pixel. Pixels 0..10 thus
    // give {0, 0, 11, 11} and 11 x 11 = 121 pixels, and pixels 0..9 give 10 x 10 = 100.
    struct Case {
        const char* name;
        void (*draw)(TGraphicsPort&);
        std::uint32_t colour;
        platform::Rect bounds;
        int count;
    };
    const Case cases[] = {
        {"EraseRect fills 0..10",
         [](TGraphicsPort& p) {
             p.EraseRect({0, 0, 10, 10});
         },
         kBack,
         {0, 0, 11, 11},
         121},
        {"PaintRect fills 0..9",
         [](TGraphicsPort& p) {
             p.PaintRect({0, 0, 10, 10});
         },
         kFore,
         {0, 0, 10, 10},
         100},
        {"FrameRect outlines 0..9",
         [](TGraphicsPort& p) {
             // A one-pixel outline of a 10 x 10 square has 4 x 10 - 4 = 36 pixels, the four
             // corners being counted once.
             p.FrameRect({0, 0, 10, 10});
         },
         kFore,
         {0, 0, 10, 10},
         36},
        {"FillRect kind 0 covers 0..10",
         [](TGraphicsPort& p) {
             // For the same rectangle kind 0 takes in one more column and row than kinds 1 and 2,
             // as EraseRect does compared with PaintRect.
             p.FillRect({0, 0, 10, 10}, 1, 0);
         },
         kFore,
         {0, 0, 11, 11},
         121},
        {"FillRect kind 1 covers 0..9",
         [](TGraphicsPort& p) {
             p.FillRect({0, 0, 10, 10}, 1, 1);
         },
         kFore,
         {0, 0, 10, 10},
         100},
        {"FillRect kind 2 covers 0..9",
         [](TGraphicsPort& p) {
             p.FillRect({0, 0, 10, 10}, 1, 2);
         },
         kFore,
         {0, 0, 10, 10},
         100},
        {"FillRectColour covers l..r-1",
         [](TGraphicsPort& p) {
             RGBColour16 c;
             // Components have 16 bits and the image 8 per channel: the high byte 0xff of 0xff00
             // must arrive as 255. Red and green stay at their defaults, which must come out as 0
             // to match kBack.
             c.blue = 0xff00;
             p.FillRectColour({2, 2, 6, 6}, c);
         },
         kBack,
         {2, 2, 6, 6},
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Brush white(platform::MakeColour(255, 255, 255));
        // Wipes the last case's pixels straight through the device. White equals neither searched
        // colour, so it adds nothing to the bounds or the count.
        device.FillRect({0, 0, 40, 40}, white.Get());
        c.draw(port);
        const platform::PixelImage pixels = Pixels();
        EXPECT_EQ(testsupport::ColourBounds(pixels, c.colour), c.bounds);
        EXPECT_EQ(testsupport::CountColour(pixels, c.colour), c.count);
    }
}

TEST_F(PortDrawingTest, OvalsStayInsideTheirFrame) {
    port.PaintOval({3, 4, 23, 16});
    platform::Rect bounds = testsupport::ColourBounds(Pixels(), kFore);
    EXPECT_GE(bounds.left, 3);
    EXPECT_GE(bounds.top, 4);
    EXPECT_LE(bounds.right, 23);
    EXPECT_LE(bounds.bottom, 16);
    // This oval lies wholly below the first one, so the joint bottom of the fore pixels is its
    // own: 32 means that the frame reaches row 31.
    port.FrameOval({3, 20, 23, 32});
    EXPECT_EQ(testsupport::ColourBounds(Pixels(), kFore).bottom, 32);
}

TEST_F(PortDrawingTest, ThickLinesLieBelowAndRightOfTheirPathAndEndOnIt) {
    // The path runs at v = 10, and the line is drawn 5 / 2 = 2 lower so that its upper edge lies
    // on the path. The pen position must still report the path's end and not the shifted one.
    port.SetPen(1, 5, 0);
    port.MoveTo(5, 10);
    port.LineTo(30, 10);
    platform::Point at;
    port.GetPenPosition(&at);
    EXPECT_EQ(at, (platform::Point{30, 10}));
    const platform::Rect band = testsupport::ColourBounds(Pixels(), kFore);
    // A 5-pixel pen centred on v = 12 covers 10..14.
    EXPECT_EQ(band.top, 10);
    EXPECT_EQ(band.bottom, 15);
    port.SetPen(1, 2, 0);
    port.MoveTo(5, 30);
    // A relative line: 5 + 10 = 15 across and nothing down, again without the shift for the pen's
    // width.
    port.Line(10, 0);
    port.GetPenPosition(&at);
    EXPECT_EQ(at, (platform::Point{15, 30}));
}

TEST(ArcAnglePoint, PointsFollowTheTangentOnTheSquaredRectangle) {
    const platform::Rect r{0, 0, 100, 50}; // centre (50, 25); hw' = 25 x 100 / 50 = 50
    struct Case {
        const char* name;
        std::int32_t angle;
        platform::Point point;
    };
    // Angles run clockwise from the top. On the top side x is 50 + 50 tan(a), so 330 degrees gives
    // 50 - 29 = 21; on the right side y is 25 - 25 tan(90 - a), so 120 degrees gives 25 + 14 = 39.
    const auto tanDeg = [](double a) { return std::tan(a * std::numbers::pi / 180.0); };
    const Case cases[] = {
        {"0: top centre", 0, {50, 0}},
        {"45: top right corner", 45, {100, 0}},
        {"90: right centre", 90, {100, 25}},
        {"-30 is 330: top, left of centre",
         -30,
         {50 + static_cast<int>(std::lround(50 * tanDeg(330))), 0}},
        {"180: bottom centre", 180, {50, 50}},
        {"270: left centre", 270, {0, 25}},
        {"120: right, below centre",
         120,
         {100, 25 - static_cast<int>(std::lround(25 * tanDeg(-30)))}},
        {"720 is 0", 720, {50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArcAnglePoint(r, c.angle), c.point);
    }
    // Squaring the rectangle divides by its height, so a height of 0 needs an answer of its own:
    // the horizontal centre, whatever the angle.
    EXPECT_EQ(ArcAnglePoint({0, 0, 100, 0}, 30), (platform::Point{50, 0})); // no height
}

TEST_F(PortDrawingTest, QuadsArcsAndCopyMode) {
    port.MoveTo(1, 1);
    port.FrameQuad({{{10, 10}, {30, 10}, {30, 30}, {10, 30}}});
    platform::Point at;
    port.GetPenPosition(&at);
    EXPECT_EQ(at, (platform::Point{1, 1}));
    // The corners at 30 are themselves drawn, so the half-open bounds end at 31. The pen, checked
    // just before, stays where MoveTo put it.
    EXPECT_EQ(testsupport::ColourBounds(Pixels(), kFore), (platform::Rect{10, 10, 31, 31}));

    port.SetPenMode(platform::kModeXorPen);
    port.EraseQuad({{{10, 10}, {30, 10}, {30, 30}, {10, 30}}});
    // Erasing must leave the pen mode the caller chose in force on the device.
    EXPECT_EQ(device.RasterMode(), platform::kModeXorPen);
    EXPECT_EQ(testsupport::CountColour(Pixels(), kFore), 0);
    // Back to copying, as the wedge is looked for in the plain fore colour; in xor mode it would
    // mix with the pixels of the quad just erased.
    port.SetPenMode(platform::kModeCopyPen);

    port.PaintArc({0, 0, 20, 20}, 90, 90); // the lower right quarter of the circle
    const platform::Rect wedge = testsupport::ColourBounds(Pixels(), kFore);
    // The centre is (10, 10). Starting at 90 degrees, the right, and sweeping 90 more ends at the
    // bottom, so nothing may lie left of or above the centre; 21 allows for the edge pixel at 20.
    EXPECT_GE(wedge.left, 10);
    EXPECT_GE(wedge.top, 10);
    EXPECT_LE(wedge.right, 21);
    EXPECT_LE(wedge.bottom, 21);
}

TEST_F(PortDrawingTest, PenCallsActOnTheCurrentPortOnly) {
    PortMoveTo(2, 3);
    PortLine(10, 0);
    platform::Point at;
    GetPenPosition(&at);
    EXPECT_EQ(at, (platform::Point{12, 3}));
    // A line leaves out its end point: from x = 2 to 12 it sets 2..11, ten pixels.
    EXPECT_EQ(testsupport::CountColour(Pixels(), kFore), 10);
    // Without a current port the line is dropped, which the unchanged count shows, and
    // GetPenPosition writes {0, 0} over the {12, 3} still held in the variable.
    SetCurrentPort(nullptr);
    PortLineTo(30, 30);
    GetPenPosition(&at);
    EXPECT_EQ(at, (platform::Point{0, 0}));
    EXPECT_EQ(testsupport::CountColour(Pixels(), kFore), 10);
    EXPECT_EQ(LoadPortCursor(4), platform::LoadCursor(4));
}

TEST_F(PortDrawingTest, LinesClipToThePortRectangle) {
    platform::Point a{-20, 20};
    platform::Point b{60, 20};
    // The line crosses the 40-pixel port from side to side, so both ends move inwards while y
    // stays 20.
    ASSERT_TRUE(port.ClipLineToPortRect(&a, &b));
    EXPECT_GE(a.x, 0);
    EXPECT_LE(b.x, 40);
    EXPECT_EQ(a.y, 20);
    platform::Point c{-20, -5};
    platform::Point d{60, -5};
    // A line wholly above the port is reported as not visible, and its start point is left as
    // given instead of half clipped.
    EXPECT_FALSE(port.ClipLineToPortRect(&c, &d));
    EXPECT_EQ(c, (platform::Point{-20, -5}));
}

TEST(PortCalls, PickColourTakesOKAndLeavesTheColourOnCancel) {
    RGBColour16 colour;
    colour.red = 0x1200;
    // Stands in for the user: 1 is OK and 2 is Cancel. Each hex pair becomes the high byte of a
    // 16-bit component, so A0 gives 0xA000.
    platform::QueueAnswer({"colour", 1, "A0B0C0", {}});
    EXPECT_EQ(PickColour(&colour, true), 1);
    EXPECT_EQ(colour.red, 0xA000);
    EXPECT_EQ(colour.green, 0xB000);
    EXPECT_EQ(colour.blue, 0xC000);
    platform::QueueAnswer({"colour", 2, "", {}});
    EXPECT_EQ(PickColour(&colour, false), 0);
    EXPECT_EQ(colour.red, 0xA000);
    RGBColour16 out;
    platform::QueueAnswer({"colour", 1, "010203", {}});
    // The starting colour is passed separately here and the choice goes to out; 03 becomes 0x0300.
    EXPECT_EQ(PickColourFrom(colour, &out, false), 1);
    EXPECT_EQ(out.blue, 0x0300);
    // Three picks have used up three queued answers, so none is left over for a later test.
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST(PortCalls, TheCursorIsHiddenAndShownOnceAtMost) {
    const int start = platform::CursorDisplayCount();
    // The count is shared by the whole process, so a test that left the cursor hidden would shift
    // the values below.
    ASSERT_EQ(start, 0);
    HideCursorOnce();
    HideCursorOnce();
    // The second hide must not count: with -2, one later show would leave the cursor hidden.
    EXPECT_EQ(platform::CursorDisplayCount(), -1);
    ShowCursorOnce();
    ShowCursorOnce();
    EXPECT_EQ(platform::CursorDisplayCount(), 0);
    EXPECT_EQ(platform::ShapeOfCursor(GetArrowCursor()), platform::CursorShape::kArrow);
    platform::TextMetrics metrics;
    // A value other than 0, so that the zero afterwards shows the call cleared the record rather
    // than left it alone.
    metrics.height = 5;
    GetPortFontMetrics(&metrics); // no current port
    EXPECT_EQ(metrics.height, 0);
}

} // namespace
