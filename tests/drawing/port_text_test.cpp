// Text boxes where their formulas put them, the clip region kept by DrawTextBox, vertical
// text, visibility, printer scaling and the small utilities.
#include <gtest/gtest.h>

#include <cstring>

#include "drawing/fill_patterns.h"
#include "drawing/graphics_port.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/region.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

// Draws black text on a 200 x 120 image, so that the tests can find the ink by searching for
// colour 0. The style set on the port also supplies the widths and metrics from which the expected
// positions are computed.
class PortTextTest : public testing::Test {
protected:
    void SetUp() override {
        InitPatterns();
        port.BeginDrawing(&device, false);
        port.SetForeColourRef(0);
        port.Font().SetTextStyle(TTextStyle(2, 12, 0));
        SetCurrentPort(&port);
    }
    void TearDown() override {
        SetCurrentPort(nullptr);
        // Puts the printing flag back whatever the test did, so that the next one does not start
        // with it set.
        SetPrintingFlag(false);
        port.EndDrawing();
        FreePatterns();
    }
    void Clear() {
        platform::Brush white(platform::MakeColour(255, 255, 255));
        device.FillRect({0, 0, 200, 120}, white.Get());
    }
    platform::ImageDevice device{200, 120};
    TGraphicsPort port;
};

TEST_F(PortTextTest, TextBoxesPutTheirInkWhereTheFormulasSay) {
    const std::string text = "HMH";
    // Width and metrics are measured, not written down as numbers, so the expected boxes follow
    // the font in use; the assertions below rule out a font too small for the comparisons to mean
    // much.
    const std::int32_t w = port.StringWidth(text);
    platform::TextMetrics m;
    port.GetFontMetrics(&m);
    ASSERT_GT(w, 10);
    ASSERT_GT(m.ascent, 5);
    const platform::Rect box{20, 10, 180, 70};
    // The four extents describe the ink on the image, so for vertical text the length w is found
    // between top and bottom.
    struct Case {
        const char* name;
        std::int32_t justification;
        bool vertical;
        std::int32_t left; // expected ink box, horizontal extent
        std::int32_t right;
        std::int32_t top;
        std::int32_t bottom;
    };
    // Centres the line's full height in the 60-pixel box and goes down by the ascent. With ascent
    // 11, descent 3 and no leading this is 10 + (60 - 14) / 2 + 11 = 44.
    const std::int32_t baseline =
        10 + (60 - (m.ascent + m.descent + m.externalLeading)) / 2 + m.ascent;
    // The baseline of vertical text is a column, centred across the 160-pixel width without the
    // external leading. With ascent 11 and descent 3 it is 20 + 146 / 2 + 11 = 104.
    const std::int32_t column = 20 + (160 - m.ascent - m.descent) / 2 + m.ascent;
    // Justification is 0 for left, 1 for centre and -1 for right. Vertical text reads upwards, so
    // its left end is the box's bottom at 70 and its right end the top at 10.
    const Case cases[] = {
        {"left", 0, false, 20, 20 + w, baseline - m.ascent, baseline},
        {"centre", 1, false, 20 + (160 - w) / 2, 20 + (160 - w) / 2 + w, baseline - m.ascent,
         baseline},
        {"right", -1, false, 180 - w, 180, baseline - m.ascent, baseline},
        {"other values act as left", 7, false, 20, 20 + w, baseline - m.ascent, baseline},
        {"vertical left ends at the bottom", 0, true, column - m.ascent, column, 70 - w, 70},
        {"vertical centre", 1, true, column - m.ascent, column, 70 - (60 - w) / 2 - w,
         70 - (60 - w) / 2},
        {"vertical right starts at the top", -1, true, column - m.ascent, column, 10, 10 + w},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both entry points must place a record alike, one going through the port and the other
        // straight to the device.
        for (const bool onPort : {true, false}) {
            SCOPED_TRACE(onPort ? "DrawTextItem" : "DrawTextBox");
            Clear();
            TextBoxRecord record{box, text, c.justification, 0, false, c.vertical};
            if (onPort) {
                port.DrawTextItem(record);
            } else {
                DrawTextBox(device, record);
            }
            const platform::Rect ink = testsupport::ColourBounds(testsupport::PixelsOf(device), 0);
            // No ink at all gives an empty rectangle; stopping here keeps that from showing up as
            // four misleading position errors.
            ASSERT_NE(ink, (platform::Rect{}));
            // Glyph bearings and rounding: within two pixels of the formula's box.
            // Upward text: its ink lies between the baseline and the ascent (capitals stay
            // below the internal leading).
            if (c.vertical) {
                EXPECT_GE(ink.left, c.left - 2);
            } else {
                EXPECT_NEAR(ink.left, c.left, 2);
            }
            EXPECT_NEAR(ink.right, c.right, 2);
            // Top and bottom are limits, not near matches, because horizontal capitals need not
            // fill the whole ascent.
            EXPECT_GE(ink.top, c.top - 2);
            EXPECT_LE(ink.bottom, c.bottom + 2);
        }
    }
}

TEST_F(PortTextTest, DrawTextBoxKeepsARegionClipAndClipsItsText) {
    // Two separate rectangles, so the clip is not a rectangle itself. Saving and restoring just
    // its bounding box {0, 0, 200, 120} would fail the comparison below.
    platform::OwnedObject region(platform::CreateRectRegion({0, 0, 100, 120}));
    platform::OwnedObject other(platform::CreateRectRegion({150, 0, 200, 50}));
    platform::CombineRegion(region.Get(), region.Get(), other.Get(), platform::kRegionOr);
    device.SelectClipRegion(region.Get());
    Clear();
    // Eight wide letters in a box 30 pixels across, so the ink stays within 10..40 only if the
    // text is clipped to the box.
    TextBoxRecord record{{10, 10, 40, 40}, "WWWWWWWW", 0, 0, true, false};
    DrawTextBox(device, record);
    platform::OwnedObject after(platform::CreateRectRegion({0, 0, 0, 0}));
    // The receiving region must exist before the call, which is why an empty one is made first; 1
    // reports that a clip region was set.
    ASSERT_EQ(device.GetClipRegion(after.Get()), 1);
    EXPECT_TRUE(platform::EqualRegions(after.Get(), region.Get()));
    const platform::Rect ink = testsupport::ColourBounds(testsupport::PixelsOf(device), 0);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 40);
    // Removes the clip, so that the clearing and counting below concern the whole image.
    device.SelectClipRegion(0);

    // Left and right are both 10: a box without width must draw nothing through either entry
    // point, even with clipping off.
    TextBoxRecord empty{{10, 10, 10, 40}, "W", 0, 0, false, false};
    Clear();
    DrawTextBox(device, empty);
    port.DrawTextItem(empty);
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), 0), 0);
}

TEST_F(PortTextTest, StringsAdvanceThePenAndStringsAtAPointDoNot) {
    port.MoveTo(10, 50);
    // The pen moves right by the string's width and keeps its height.
    port.DrawString("ab");
    platform::Point at;
    port.GetPenPosition(&at);
    EXPECT_EQ(at, (platform::Point{10 + port.StringWidth("ab"), 50}));
    port.DrawStringAt(100, 100, "cd");
    port.GetPenPosition(&at);
    EXPECT_EQ(at.x, 10 + port.StringWidth("ab"));
    // Draws just the first two of the three characters. The expected x adds the widths of "ab" and
    // "ef" and nothing for "cd", which was drawn at a point of its own.
    port.DrawChars("efg", 2);
    port.GetPenPosition(&at);
    EXPECT_EQ(at.x, 10 + port.StringWidth("ab") + port.StringWidth("ef"));
}

TEST_F(PortTextTest, VisibilityAnswersTrueWhileExportingAndClampsOtherwise) {
    port.SetClipRect({0, 0, 50, 50});
    EXPECT_FALSE(port.RectVisible({60, 60, 70, 70}));
    EXPECT_TRUE(port.PtVisible({10, 10}));
    // A coordinate far outside the image must still be answered as outside the clip.
    EXPECT_FALSE(port.PtVisible({100000, 10}));
    port.SetExportDrawing(true);
    // While exporting, the same rectangle and point that were refused above count as visible, so
    // the clip must not decide here.
    EXPECT_TRUE(port.RectVisible({60, 60, 70, 70}));
    EXPECT_TRUE(port.PtVisible({100000, 10}));
    port.SetExportDrawing(false);
}

TEST_F(PortTextTest, PrinterScalingInvertsAndIsTheIdentityOnTheScreen) {
    // With no printer port drawing, both directions return their input, zero included.
    for (const std::int32_t n : {0, 3, 4, 12, 100}) {
        EXPECT_EQ(ScaleForPrinter(n), n);
        EXPECT_EQ(UnscaleForPrinter(n), n);
    }
    EXPECT_EQ(PrinterPixelsPerPointH(), 1);
    platform::PrinterImageDevice printer(100, 100, 600);
    TGraphicsPort paper;
    // Begins drawing on the printer device, which switches the scaling on. Being declared last,
    // the guard is destroyed first, while the port and the device still exist.
    TPortGuard guard(&paper, &printer, PortGuardMode::kBeginDrawing);
    EXPECT_EQ(PrinterPixelsPerPointH(), 8); // 600 / 72
    EXPECT_EQ(PrinterPixelsPerPointV(), 8);
    // A scale separate from the pixels per point: 3 becomes 12, four times as much, while the
    // resolution gives 600 / 72 = 8 after the fraction is dropped.
    EXPECT_EQ(ScaleForPrinter(3), 12);
    EXPECT_EQ(UnscaleForPrinter(12), 3);
    EXPECT_EQ(UnscaleForPrinter(ScaleForPrinter(25)), 25);
}

TEST(DrawingUtilities, PointsMapBetweenRectanglesAndAnglesFollowTheCentre) {
    struct MapCase {
        const char* name;
        platform::Point in;
        platform::Rect from;
        platform::Rect to;
        platform::Point out;
    };
    // Points scale about the rectangles' top left corners. For the halves, 1 x 3 / 2 = 1.5 goes to
    // 2 and -1.5 to -2. A source without width cannot be divided by, so x becomes the target's
    // left, 40, while y still scales: 5 x 20 / 10 = 10.
    const MapCase maps[] = {
        {"scale 2", {5, 5}, {0, 0, 10, 10}, {0, 0, 20, 20}, {10, 10}},
        {"halves away from zero", {1, -1}, {0, 0, 2, 2}, {0, 0, 3, 3}, {2, -2}},
        {"offset", {0, 0}, {0, 0, 10, 10}, {100, 50, 110, 60}, {100, 50}},
        {"zero-width source", {7, 5}, {3, 0, 3, 10}, {40, 0, 60, 20}, {40, 10}},
    };
    for (const MapCase& c : maps) {
        SCOPED_TRACE(c.name);
        platform::Point p = c.in;
        MapPointBetweenRects(&p, c.from, c.to);
        EXPECT_EQ(p, c.out);
    }
    struct AngleCase {
        const char* name;
        platform::Rect rect;
        platform::Point point;
        std::int16_t angle;
    };
    // The inverse of ArcAnglePoint, measured on the squared rectangle: a wide box's corner is 45
    // degrees, not the 63 of its true slope. The centre has no direction and answers 180, an empty
    // box 0. In the last case, squaring scales 2000000000 by the height to 4 x 10^18, which needs
    // 64 bits.
    const AngleCase angles[] = {
        {"top", {0, 0, 100, 100}, {50, 0}, 0},
        {"right", {0, 0, 100, 100}, {100, 50}, 90},
        {"bottom", {0, 0, 100, 100}, {50, 100}, 180},
        {"left", {0, 0, 100, 100}, {0, 50}, 270},
        {"top right corner of a wide box", {0, 0, 200, 100}, {200, 0}, 45},
        {"bottom left corner of a tall box", {0, 0, 100, 200}, {0, 200}, 225},
        {"centre", {0, 0, 100, 100}, {50, 50}, 180},
        {"empty box", {0, 0, 0, 100}, {10, 10}, 0},
        {"far point without overflow", {0, 0, 1, 2000000000}, {2000000000, 0}, 90},
    };
    for (const AngleCase& c : angles) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PointAngleInRect(c.rect, c.point), c.angle);
    }
    platform::Rect r;
    // Left and right, and top and bottom, arrive swapped and must come out in order.
    SetNormalisedRect(10, 20, 0, 5, &r);
    EXPECT_EQ(r, (platform::Rect{0, 5, 10, 20}));
}

TEST(DrawingUtilities, ColourHexTexts) {
    RGBColour16 c;
    c.red = 0x12AB;
    c.green = 0x0000;
    c.blue = 0xFFFF;
    EXPECT_EQ(ColourComponentToHex(0x00ff), "00FF");
    // Each component takes exactly four digits, padded with zeros, so a colour is twelve
    // characters and can be split again by position.
    EXPECT_EQ(ColourToHexText(c), "12AB0000FFFF");
    const RGBColour16 back = HexTextToColour("12AB0000FFFF");
    EXPECT_EQ(back.red, 0x12AB);
    EXPECT_EQ(back.green, 0);
    EXPECT_EQ(back.blue, 0xFFFF);
    const RGBColour16 wrong = HexTextToColour("12AB0000FFF");
    // One digit short, the text is refused as a whole and gives black. The components are
    // unsigned, so a sum of 0 means that all three are 0.
    EXPECT_EQ(wrong.red + wrong.green + wrong.blue, 0);
    EXPECT_EQ(HexToColourComponent("1f"), 0x1f);
    EXPECT_EQ(HexToColourComponent("zz"), 0);
}

} // namespace
