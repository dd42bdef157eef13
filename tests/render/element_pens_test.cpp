// Element pens on an image port: the raster mode and the fore and back colours each mode,
// kind and print setting gives, the pixels they draw, the surface colour of parametric lines,
// the trimmed-contour pen, the pen record around a step and the checked preconditions.
#include <gtest/gtest.h>

#include <algorithm>

#include "design/design_prefs.h"
#include "drawing/graphics_port.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/dc.h"
#include "render/element_pens.h"
#include "tests/render/render_doubles.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

// The last two fields stay 0 in the colours built here; the comparisons below look at red, green
// and blue.
constexpr RGBColour16 Colour(std::uint16_t r, std::uint16_t g, std::uint16_t b) {
    return RGBColour16{r, g, b, 0, 0};
}

// The default colours of the kinds the cases draw.
constexpr RGBColour16 kBackground = Colour(0x4010, 0x6400, 0x6400); // kind 2
constexpr RGBColour16 kParametrics = Colour(0x7FFF, 0x7FFF, 0xFFFF); // kind 3
constexpr RGBColour16 kSections = Colour(0x3FFF, 0xFFFF, 0x3FFF);    // kind 6
constexpr RGBColour16 kDecks = Colour(0, 0, 0xFFFF);                 // kind 38, dark enough
constexpr RGBColour16 kWhite = Colour(0xFFFF, 0xFFFF, 0xFFFF);
constexpr RGBColour16 kBlack = Colour(0, 0, 0);
// Three different components, so swapped channels would show; in high bytes they are 0x12, 0xAB
// and 0x56.
constexpr RGBColour16 kSurface2 = Colour(0x1234, 0xABCD, 0x5600);
// No row expects red as a newly set foreground, so finding it after a call means the foreground
// was left alone. The blue below does the same for the back colour.
constexpr RGBColour16 kStartFore = Colour(0xFF00, 0, 0);
constexpr RGBColour16 kStartBack = Colour(0, 0, 0xFF00);
constexpr int kStartMode = 6; // a raster mode no pen mode sets

// The port keeps colours as the device does: each component's high byte.
bool Same(const RGBColour16& a, const RGBColour16& b) {
    // 0xFFFF and 0xFF00 therefore count as equal, and a difference confined to the low byte goes
    // unnoticed.
    return ColourRefOf(a) == ColourRefOf(b);
}

std::uint32_t Pixel(const RGBColour16& c) {
    // The shift keeps the high byte, so kSections becomes 0x3F, 0xFF, 0x3F.
    return Rgb(c.red >> 8, c.green >> 8, c.blue >> 8);
}

// SetElementPen takes neither a port nor the print settings as arguments: it works on the current
// port and looks the settings up. A test steers it through services, the printing flag and the
// surface list, then reads the result off the port and the device.
class ElementPens : public testing::Test {
protected:
    void SetUp() override {
        InitSurfaceModule();
        // Two surfaces make 0 to 2 the accepted surface arguments, with 0 for none; the death test
        // uses 3 as the first one out of range.
        ASSERT_EQ(AddSurface(), 1);
        ASSERT_EQ(AddSurface(), 1);
        GetSurface(2)->colour = TSurfaceColour{kSurface2.red, kSurface2.green, kSurface2.blue, 0};
        DesignPrefValues().useSurfaceColour = 1;
        // The colour table outlives a test, and tests here change entries 6 and 14, so it goes
        // back to its defaults first.
        ResetElementColours();
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        // Comes after SetCurrentPort because it names no port and acts on the current one.
        SetPortColours(kStartFore, kStartBack);
        port.SetPenMode(kStartMode);
    }
    void TearDown() override {
        SetPrintingFlag(false);
        // The port is a member and dies with the fixture, so the current-port pointer is cleared
        // first; otherwise it would outlive the port.
        SetCurrentPort(nullptr);
        port.EndDrawing();
        InitSurfaceModule();
    }
    // Read from the device context, so the tests check the mode that drawing will really use.
    int RasterMode() const { return port.Context()->RasterMode(); }

    RecordingRenderServices services;
    // Pixel coordinates run from 0 to 19. Declared before the port, the device is also destroyed
    // after it.
    platform::ImageDevice device{20, 20};
    TGraphicsPort port;
};

// Mode 0 and the erase modes 1, 3 and 4 give raster mode 13, mode 2 gives 10, and 7 and -1 leave
// it as it was. Erasing sets both colours to the background whatever the kind, and on paper that
// background is white.
TEST_F(ElementPens, ModesKindsAndPrintSettingsGiveTheirRasterModeAndColours) {
    struct Case {
        const char* name;
        // setForeground 1 sets the foreground and the raster mode; 0 sets the back colour and
        // leaves those two alone. A surface other than 0 lends its colour to parametric lines,
        // kind 3.
        int mode, kind, setForeground, surface;
        bool printing;
        // 1 is the monochrome setting and 2 colour. It is weaker than blackAndWhite: with setting
        // 1 parametric lines still print in surface 2's colour, while blackAndWhite turns them
        // black.
        int colourSetting; // the printer's "Color"
        // Counts while printing: the last row sets it on screen and still expects the green of the
        // sections.
        bool blackAndWhite;
        int rasterMode;
        RGBColour16 fore, back;
    };
    const Case cases[] = {
        {"copy", 0, 6, 1, 0, false, 2, false, 13, kSections, kStartBack},
        {"not-xor", 2, 1, 1, 0, false, 2, false, 10, kBlack, kStartBack},
        {"erase 1 draws the background", 1, 15, 1, 0, false, 2, false, 13, kBackground,
         kBackground},
        {"erase 3", 3, 15, 1, 0, false, 2, false, 13, kBackground, kBackground},
        {"erase 4", 4, 15, 1, 0, false, 2, false, 13, kBackground, kBackground},
        {"mode 7 keeps the raster mode", 7, 6, 1, 0, false, 2, false, kStartMode, kSections,
         kStartBack},
        {"negative mode keeps it too", -1, 6, 1, 0, false, 2, false, kStartMode, kSections,
         kStartBack},
        {"back colour only", 0, 0, 0, 0, false, 2, false, kStartMode, kStartFore, kWhite},
        {"parametrics of surface 2", 0, 3, 1, 2, false, 2, false, 13, kSurface2, kStartBack},
        {"parametrics without a surface", 0, 3, 1, 0, false, 2, false, 13, kParametrics,
         kStartBack},
        {"surface colour printed monochrome", 0, 3, 1, 2, true, 1, false, 13, kSurface2,
         kStartBack},
        {"monochrome printer blackens", 0, 6, 1, 0, true, 1, false, 13, kBlack, kStartBack},
        {"white prints black", 0, 0, 1, 0, true, 1, false, 13, kBlack, kStartBack},
        {"monochrome erase stays white", 1, 6, 1, 0, true, 1, false, 13, kWhite, kWhite},
        {"monochrome back colour of the background", 0, 2, 0, 0, true, 1, false, kStartMode,
         kStartFore, kWhite},
        {"colour printer", 0, 38, 1, 0, true, 2, false, 13, kDecks, kStartBack},
        {"printed back colour is the paper's", 0, 6, 0, 0, true, 2, false, kStartMode,
         kStartFore, kWhite},
        {"black and white: copy", 0, 6, 1, 0, true, 2, true, 13, kBlack, kStartBack},
        {"black and white: not-xor", 2, 6, 1, 0, true, 2, true, 10, kBlack, kStartBack},
        {"black and white: surface colour", 0, 3, 1, 2, true, 2, true, 13, kBlack, kStartBack},
        {"the screen's background prints black", 0, 2, 1, 0, true, 2, true, 13, kBlack,
         kStartBack},
        {"erasing on paper paints white", 1, 6, 1, 0, true, 2, true, 13, kWhite, kWhite},
        {"black and white on screen", 0, 6, 1, 0, false, 2, true, 13, kSections, kStartBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some rows expect part of the port's state to stay untouched, so the start values must be
        // back in place, or a value set by an earlier row would be compared instead.
        SetPortColours(kStartFore, kStartBack);
        port.SetPenMode(kStartMode);
        SetPrintingFlag(c.printing);
        services.colourSetting = c.colourSetting;
        services.blackAndWhite = c.blackAndWhite;
        SetElementPen(c.mode, c.kind, c.setForeground, c.surface);
        EXPECT_EQ(RasterMode(), c.rasterMode);
        EXPECT_TRUE(Same(port.ForeColour(), c.fore));
        EXPECT_TRUE(Same(port.BackColour(), c.back));
        SetPrintingFlag(false);
    }
}

double Luminance(const RGBColour16& c) {
    // The weights add up to 1, so white gives 1.0. The components are used as they are, without a
    // gamma step; kSections comes to about 0.79.
    return (0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue) / 65535.0;
}

// A light colour with little chroma, the largest component minus the smallest, turns black;
// another is scaled down as a whole to luminance 0.35. Yellow has 0.928, so its factor is 0.35 /
// 0.928 = 0.377: red and green fall from 65535 to about 24720 and blue stays 0.
TEST_F(ElementPens, LightColoursPrintDarkInTheirHueAndGreysBlack) {
    const struct {
        const char* name;
        RGBColour16 colour;
        bool grey;
    } cases[] = {
        {"white", kWhite, true},
        {"edges' light grey", Colour(0xBFFF, 0xBFFF, 0xBFFF), true},
        {"datum waterline yellow", Colour(0xFFFF, 0xFFFF, 0), false},
        {"sections green", kSections, false},
        {"markers cyan", Colour(0, 0xFFFF, 0xFFFF), false},
        // middle chroma: 1, 0.85, 0.7 has chroma 0.3, a colour; 1, 0.95, 0.85 has 0.15, a grey
        {"pale orange", Colour(0xFFFF, 0xD999, 0xB333), false},
        {"cream", Colour(0xFFFF, 0xF332, 0xD999), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the table, not the function: a dark colour comes back unchanged and would fail
        // the checks below for the wrong reason.
        ASSERT_GT(Luminance(c.colour), 0.6);
        const RGBColour16 ink = InkOnPaper(c.colour);
        if (c.grey) {
            EXPECT_TRUE(Same(ink, kBlack));
            // The hue check compares proportions, which mean nothing once all components are 0.
            continue;
        }
        EXPECT_NEAR(Luminance(ink), 0.35, 0.002); // darkened to 0.35, still its colour
        // the same hue: every component scaled alike
        const double f = static_cast<double>(std::max({ink.red, ink.green, ink.blue})) /
                         std::max({c.colour.red, c.colour.green, c.colour.blue});
        // The factor comes from the largest components alone, so the others show whether they were
        // scaled by the same amount. A tolerance of 2 in 65535 leaves room for rounding.
        EXPECT_NEAR(ink.red, c.colour.red * f, 2.0);
        EXPECT_NEAR(ink.green, c.colour.green * f, 2.0);
        EXPECT_NEAR(ink.blue, c.colour.blue * f, 2.0);
    }
    EXPECT_TRUE(Same(InkOnPaper(kDecks), kDecks));
    // Its luminance is about 0.361, slightly above the 0.35 that light colours are darkened to,
    // yet it must come back as it is. So 0.35 is the target and not the threshold at which
    // darkening starts.
    EXPECT_TRUE(Same(InkOnPaper(kBackground), kBackground));
}

// On paper the hull's outline takes a pen 0.25 mm wide in the device's pixels (5.9 at 600 dots
// per inch), its sections, the datums, grid and marks the thinnest pen; on screen the pen
// stays as set.
TEST_F(ElementPens, PaperPensAreWidthsOnThePage) {
    // The resolution keeps the two paper widths apart: 0.25 / 25.4 * 600 = 5.9 rounds to 6,
    // whereas at 96 dots per inch the outline would come to 0.94 and round to 1 like the thinnest
    // pen.
    platform::ImageDevice fine(20, 20, 600);
    TGraphicsPort paper;
    paper.BeginDrawing(&fine, false);
    SetCurrentPort(&paper);
    const struct {
        const char* name;
        int kind;
        bool printing;
        int width;
    } cases[] = {
        {"edges on paper", 4, true, 6},
        {"bonded edges on paper", 5, true, 6},
        {"sections on paper", 6, true, 1},
        {"waterlines on paper", 8, true, 1},
        {"grid on paper", 12, true, 1},
        {"datum waterline on paper", 13, true, 1},
        {"labels on paper", 14, true, 1},
        {"sections on screen", 6, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 3 is neither of the paper widths, so reading 3 afterwards means the pen was not touched.
        paper.SetPenSize(3, 3);
        SetPrintingFlag(c.printing);
        SetElementPen(0, c.kind, 1, 0);
        EXPECT_EQ(paper.Pen().Width(), c.width);
        SetPrintingFlag(false);
    }
    // The paper port is local to this test, so the fixture's port becomes current again before the
    // local one ends.
    SetCurrentPort(&port);
    paper.EndDrawing();
}

TEST_F(ElementPens, PaperTargetsAreThePrintTheScaledPrintAndThePictureExports) {
    // White ink turns black on paper, so the labels' foreground shows which decision SetElementPen
    // took, beside the answer of DrawsOnPaper.
    SetElementTableColour(14, kWhite); // the labels
    const struct {
        const char* name;
        bool printing;
        // The printing flag or world alone is enough to mean paper. An active export counts by its
        // format: the clipboard picture, PICT and PostScript are paper, the DXF and IGES files are
        // not.
        int world, exportActive;
        TExportFormat format;
        bool paper;
    } cases[] = {
        {"screen", false, 0, 0, TExportFormat::none, false},
        {"printer", true, 0, 0, TExportFormat::none, true},
        {"to scale", false, 1, 0, TExportFormat::none, true},
        {"clipboard picture", false, 0, 1, TExportFormat::clipboard, true},
        {"PICT", false, 0, 1, TExportFormat::pict, true},
        {"PostScript", false, 0, 1, TExportFormat::postScript, true},
        {"DXF file", false, 0, 1, TExportFormat::dxf2D, false},
        {"IGES file", false, 0, 1, TExportFormat::iges2D, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPrintingFlag(c.printing);
        services.worldDrawing = c.world;
        services.exportActive = c.exportActive;
        services.exportFormat = c.format;
        EXPECT_EQ(DrawsOnPaper(), c.paper);
        SetElementPen(0, 14, 1, 0);
        EXPECT_TRUE(Same(port.ForeColour(), c.paper ? kBlack : kWhite));
        SetPrintingFlag(false);
    }
}

TEST_F(ElementPens, CopyAndErasePensDrawTheirColoursPixels) {
    SetElementPen(0, 6, 1, 0);
    PortMoveTo(0, 5);
    PortLineTo(19, 5);
    // Kind 6 has no effect on the colour here: an erase pen draws in the background colour, which
    // the second count looks for.
    SetElementPen(1, 6, 1, 0);
    PortMoveTo(0, 10);
    PortLineTo(19, 10);
    const platform::PixelImage image = testsupport::PixelsOf(device);
    // The rectangle's right and bottom edges are exclusive, so it covers all 20 pixels of row 5.
    // 19 are expected because the line leaves out its end point at x = 19.
    EXPECT_EQ(testsupport::CountColour(image, {0, 5, 20, 6}, Pixel(kSections)), 19);
    EXPECT_EQ(testsupport::CountColour(image, {0, 10, 20, 11}, Pixel(kBackground)), 19);
}

TEST_F(ElementPens, InvertingTwiceRestoresEveryPixel) {
    SetElementPen(0, 6, 1, 0);
    // The square gives the lines painted as well as blank pixels to cross, so restoring is checked
    // on both.
    port.PaintRect({2, 2, 12, 12});
    const platform::PixelImage before = testsupport::PixelsOf(device);
    for (int pass = 0; pass < 2; ++pass) {
        // Not-xor with a black pen yields NOT (0 XOR d) = NOT d, the inverse of each pixel, so a
        // second run over the same path undoes the first.
        SetElementPen(2, 1, 1, 0);
        PortMoveTo(0, 0);
        PortLineTo(19, 17);
        PortLineTo(0, 7);
        if (pass == 0) {
            // The two segments set 19 pixels each, but where they share a pixel near (19, 17) the
            // inversions cancel within one pass, so the limit lies well below 38.
            EXPECT_GT(testsupport::DifferingPixels(before, testsupport::PixelsOf(device)), 20);
        }
    }
    EXPECT_EQ(testsupport::DifferingPixels(before, testsupport::PixelsOf(device)), 0);
}

// Kind 27 puts width and pattern back to 1 on screen. On paper it keeps even width 3, unlike the
// sections, whose pen falls to 1 there.
TEST_F(ElementPens, TrimmedContoursResetThePenOnScreenOnly) {
    struct Case {
        const char* name;
        bool printing;
        int worldDrawing;
        int width, pattern;
    };
    const Case cases[] = {
        {"on screen", false, 0, 1, 1},
        {"printing", true, 0, 3, 2},
        {"printing to scale", false, 1, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments are the pattern and then the width; 2 and 3 both differ from the 1 that a
        // reset gives.
        port.SetPen(2, 3, 0);
        SetPrintingFlag(c.printing);
        services.worldDrawing = c.worldDrawing;
        SetElementPen(0, 27, 1, 0);
        EXPECT_EQ(port.Pen().Width(), c.width);
        EXPECT_EQ(port.Pattern(), c.pattern);
        SetPrintingFlag(false);
    }
    port.SetPen(2, 3, 0);
    // The last row left this at 1. Back on screen, kind 27 would reset the pen, so the width of 3
    // below shows that kind 26 does not.
    services.worldDrawing = 0;
    SetElementPen(0, 26, 1, 0); // another kind keeps the pen
    EXPECT_EQ(port.Pen().Width(), 3);
}

TEST_F(ElementPens, RestoreKeepsThePenWhereTheStepLeftIt) {
    port.SetPen(1, 2, 0);
    PortMoveTo(3, 4);
    const PenAndColours saved = SavePenAndColours();
    // This step changes the foreground to black and the raster mode to 10, and the next one
    // changes width and pattern, so the checks after the restore fail if one of these is not put
    // back.
    SetElementPen(2, 1, 1, 0);
    port.SetPen(2, 5, 0);
    PortMoveTo(15, 16);
    RestorePenAndColours(saved);
    EXPECT_TRUE(Same(port.ForeColour(), kStartFore));
    EXPECT_TRUE(Same(port.BackColour(), kStartBack));
    EXPECT_EQ(RasterMode(), kStartMode);
    EXPECT_EQ(port.Pen().Width(), 2);
    EXPECT_EQ(port.Pattern(), 1);
    platform::Point pen;
    GetPenPosition(&pen);
    // The position of the step's last move, not the (3, 4) from before the save: the record covers
    // how the pen draws, not where it stands.
    EXPECT_EQ(pen.x, 15);
    EXPECT_EQ(pen.y, 16);
}

TEST_F(ElementPens, TableEntriesChangeAndResetToTheirDefaults) {
    SetElementTableColour(6, kSurface2);
    EXPECT_EQ(ElementColour(6).green, kSurface2.green);
    // Entry 6 was overwritten and read back first, so the checks below prove a real change: its
    // red goes from 0x1234 back to 0x3FFF.
    ResetElementColours();
    EXPECT_EQ(ElementColour(6).red, kSections.red);
    EXPECT_EQ(ElementColour(38).blue, 0xFFFF); // "Decks"
}

using ElementPensDeathTest = ElementPens;

TEST_F(ElementPensDeathTest, PreconditionsStopWithTheirMessage) {
    // In this style each EXPECT_DEATH runs the test again in a child process, fixture included.
    // Clearing the current port in the last check therefore leaves this process's port as it is.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 39 is the first kind past the last entry, 38.
    EXPECT_DEATH(SetElementPen(0, 39, 1, 0), "an element kind is 0..38");
    EXPECT_DEATH(SetElementPen(0, 3, 1, 3), "surface is 0..the surface count");
    EXPECT_DEATH(
        {
            SetCurrentPort(nullptr);
            SetElementPen(0, 6, 1, 0);
        },
        "an element pen needs a current port");
}

} // namespace
