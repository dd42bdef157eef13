// One-bit glyphs and the icon list: hexadecimal text, hot spots, strips of monochrome bitmaps,
// the file form, drawing on screen and printer, and the application's list of 73 images.
#include "drawing/bit_icon.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "drawing/drawing_services.h"
#include "drawing/graphics_port.h"
#include "foundation/file.h"
#include "platform/bitmap.h"
#include "platform/window_surface.h"
#include "tests/drawing/icon_ink.h"
#include "tests/support/bmp_files.h"
#include "tests/support/pixels.h"
#include "tests/support/scoped_services.h"

namespace {

using testsupport::Rgb;

// A 16-pixel image has 256 pixels at four to a digit, which makes 64 digits. A set bit in the text
// is ink, so F fills the image and 0 leaves it blank.
const std::string kFullInk16(64, 'F');
const std::string kBlank16(64, '0');

// The program's list: glyphs 1 to 10, then the images 11 to 73.
class TProgramIcons : public TIconList {
public:
    void Build() override {
        TIconList::Build();
        BuildIconImages(this);
    }
};

// The drawing functions that take only an id look it up in the list given here. The list is held
// by plain pointer and not owned, so it must outlive this object; the tests declare it first.
struct InstalledIcons : ScopedServices<TDrawingServices, SetDrawingServices> {
    explicit InstalledIcons(TIconList* list) : icons(list) {}
    TIconList* IconList() override { return icons; }
    TIconList* icons;
};

using testsupport::IconInkCount;
using testsupport::IsIconInk;

// Draws the image in black on a white image device of the size and resolution.
platform::PixelImage Drawn(const TBitIcon& icon, int size, int ppi, bool printer, int x = 2,
                           int y = 2) {
    // The kind of device matters as well as its resolution: the same ppi scales the image on a
    // printer device and not on a screen one.
    std::unique_ptr<platform::Dc> device;
    if (printer) {
        device = std::make_unique<platform::PrinterImageDevice>(size, size, ppi);
    } else {
        device = std::make_unique<platform::ImageDevice>(size, size, ppi);
    }
    // With false, x and y are the top left corner of the image and its hot spot plays no part.
    icon.Draw(device.get(), x, y, false);
    return testsupport::PixelsOf(*device);
}

TEST(TBitIcon, HexTextSelectsTheSideAndStoresTheComplement) {
    struct Case {
        const char* name;
        std::string text;
        int side; // 0: refused
    };
    // The number of digits alone decides the side. Each row fills whole 16-bit units, so a
    // 12-pixel image takes 12 rows x 4 digits = 48 and not 36, a 16-pixel one 16 x 4 = 64, and a
    // 32-pixel one 32 x 8 = 256.
    const Case cases[] = {
        {"48 digits", std::string(48, 'A'), 12},
        {"64 digits", kBlank16, 16},
        {"256 digits", std::string(256, '0'), 32},
        {"63 digits", std::string(63, '0'), 0},
        {"65 digits", std::string(65, '0'), 0},
        {"empty", "", 0},
        {"a digit that is not hexadecimal", std::string(63, '0') + "G", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitIcon icon;
        // Each case starts from a full image with a hot spot at (5, 6). A refused text must leave
        // both as they were, and an accepted one must replace the image but keep the hot spot.
        ASSERT_TRUE(icon.SetFromHex(kFullInk16, 5, 6));
        EXPECT_EQ(icon.SetFromHexString(c.text), c.side != 0);
        EXPECT_EQ(icon.Side(), c.side != 0 ? c.side : 16);
        std::int32_t x = 0;
        std::int32_t y = 0;
        icon.GetHotSpot(&x, &y);
        EXPECT_EQ(x, 5);
        EXPECT_EQ(y, 6);
        if (c.side == 0) {
            EXPECT_EQ(IconInkCount(icon), 256); // unchanged
        }
    }
    TBitIcon icon;
    ASSERT_TRUE(icon.SetFromHexString("80" + std::string(62, '0')));
    // The image has 16 rows of two bytes, and At counts from 1. The text byte 80 is stored
    // inverted as 7F, so in the stored rows a 0 bit is ink.
    EXPECT_EQ(icon.Rows().Count(), 32);
    EXPECT_EQ(icon.Rows().At(1), 0x7F);
    EXPECT_TRUE(IsIconInk(icon, 0, 0));
    EXPECT_EQ(IconInkCount(icon), 1);
    ASSERT_TRUE(icon.SetFromHexString("0a" + std::string(62, '0'))); // lower case too
    // 0a is 0000 1010 in binary, and the highest bit is the leftmost pixel, so the ink falls in
    // columns 4 and 6.
    EXPECT_TRUE(IsIconInk(icon, 4, 0));
    EXPECT_TRUE(IsIconInk(icon, 6, 0));
}

TEST(TBitIcon, HotSpotWithinTheSide) {
    struct Case {
        std::int32_t x, y;
        bool accepted;
    };
    // Both ends count: on a 16-pixel image 16 is accepted although the last pixel is 15, and 17 is
    // refused. If either coordinate is out of range, neither is stored.
    const Case cases[] = {{16, 16, true}, {0, 0, true},   {17, 0, false},
                          {-1, 0, false}, {0, 17, false}, {3, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        TBitIcon icon;
        ASSERT_TRUE(icon.SetFromHex(kBlank16, 4, 9));
        EXPECT_EQ(icon.SetHotSpot(c.x, c.y), c.accepted);
        std::int32_t x = 0;
        std::int32_t y = 0;
        icon.GetHotSpot(&x, &y);
        EXPECT_EQ(x, c.accepted ? c.x : 4);
        EXPECT_EQ(y, c.accepted ? c.y : 9);
    }
    TBitIcon empty;
    // An image that has not been given a side allows nothing beyond 0, so even 1 is too far.
    EXPECT_FALSE(empty.SetHotSpot(1, 0)); // side 0
    EXPECT_FALSE(empty.SetSide(20));
    EXPECT_TRUE(empty.SetSide(32));
}

TEST(TBitIcon, DrawnInkIsTheTextColourAndedWithWhatLayUnder) {
    TBitIcon icon;
    // Glyph 9 of the list: 1 + 1 + 3 + 3 + 5 + 5 + 7 + 7 set bits.
    ASSERT_TRUE(icon.SetFromHexString("010001000380038007C007C00FE00FE0" + std::string(32, '0')));
    platform::ImageDevice device(24, 24);
    // The three channels of this colour and of the text colour overlap only in part, so the result
    // of the AND differs from both and cannot be mistaken for a plain copy of either.
    const platform::Colour under = platform::MakeColour(0xF0, 0xCC, 0x3C);
    platform::Brush brush(under);
    device.FillRect({0, 0, 24, 24}, brush.Get());
    device.SetTextColour(platform::MakeColour(0x5A, 0xFF, 0x0F));
    // This is an otherwise unused colour, set so that the next check can tell whether Draw puts
    // the background colour back. The call returns the previous colour, which is restored
    // afterwards.
    const platform::Colour back = device.SetBackColour(platform::MakeColour(1, 2, 3));
    icon.Draw(&device, 4, 3, false);
    EXPECT_EQ(device.BackColour(), platform::MakeColour(1, 2, 3)); // put back
    device.SetBackColour(back);
    const platform::PixelImage pixels = testsupport::PixelsOf(device);
    // By channel, 5A & F0 = 50, FF & CC = CC and 0F & 3C = 0C. The 32 pixels are the set bits of
    // the glyph, and the other pixels of the 24 x 24 device keep the colour underneath.
    EXPECT_EQ(testsupport::CountColour(pixels, Rgb(0x50, 0xCC, 0x0C)), 32);
    EXPECT_EQ(testsupport::CountColour(pixels, Rgb(0xF0, 0xCC, 0x3C)), 24 * 24 - 32);
    // The top row's one ink pixel is column 7 of the image.
    EXPECT_EQ(pixels.At(4 + 7, 3), Rgb(0x50, 0xCC, 0x0C));

    TBitIcon blank;
    ASSERT_TRUE(blank.SetFromHexString(kBlank16));
    // A blank image and one without a side must both leave all 20 x 20 pixels white.
    EXPECT_EQ(testsupport::CountColour(Drawn(blank, 20, 96, false), Rgb(255, 255, 255)), 400);
    TBitIcon empty;
    EXPECT_EQ(testsupport::CountColour(Drawn(empty, 20, 96, false), Rgb(255, 255, 255)), 400);
    icon.Draw(nullptr, 0, 0, false); // nothing without a context
}

TEST(TBitIcon, PrinterPixelsPerPointScaleTheImage) {
    struct Case {
        const char* name;
        int ppi;
        bool printer;
        int covered; // side of the square covered by a 16-pixel image
    };
    // Pixels per point are whole numbers: 600 / 72 gives 8 and 300 / 72 gives 4. At 600 dpi the
    // scale is 8 x 3/4 = 6 and 16 pixels cover 96; at 300 dpi the 4 is used as it is and they
    // cover 64.
    const Case cases[] = {
        {"600 dpi printer: 8 pixels a point, times 3/4", 600, true, 96},
        {"300 dpi printer: 4 pixels a point", 300, true, 64},
        {"screen", 96, false, 16},
        {"screen at 600 dpi is not scaled", 600, false, 16},
    };
    TBitIcon icon;
    ASSERT_TRUE(icon.SetFromHex(kFullInk16, 2, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::PixelImage pixels = Drawn(icon, 120, c.ppi, c.printer, 10, 10);
        EXPECT_EQ(testsupport::ColourBounds(pixels, 0),
                  (platform::Rect{10, 10, 10 + c.covered, 10 + c.covered}));
        // The bounds alone would also fit an image with gaps between its enlarged pixels. The
        // count shows that the whole square is filled.
        EXPECT_EQ(testsupport::CountColour(pixels, 0), c.covered * c.covered);
    }
    // The hot spot moves by its pixels times the scale.
    platform::PrinterImageDevice printer(200, 200, 600);
    // The hot spot (2, 3) becomes (12, 18) at a scale of 6, so the square starts at (38, 32) for a
    // point of (50, 50).
    icon.Draw(&printer, 50, 50, true);
    EXPECT_EQ(testsupport::ColourBounds(testsupport::PixelsOf(printer), 0),
              (platform::Rect{50 - 2 * 6, 50 - 3 * 6, 50 - 12 + 96, 50 - 18 + 96}));
}

TEST(TBitIcon, CellsOfMonochromeStrips) {
    // 48 x 16: three cells, each with its one ink (black) pixel at (c - 1, c - 1).
    std::vector<std::uint8_t> bits(6 * 16, 0xFF);
    for (int c = 0; c < 3; ++c) {
        // The bitmap has 48 / 8 = 6 bytes a row. For c = 1, x is 17, so the byte is 1 x 6 + 2 = 8
        // and the mask is 80 >> 1 = 40. Clearing that bit makes the pixel black, which counts as
        // ink.
        const int x = 16 * c + c;
        bits[static_cast<std::size_t>(c * 6 + x / 8)] &=
            static_cast<std::uint8_t>(~(0x80 >> (x % 8)));
    }
    const platform::OwnedObject strip(platform::CreateMonochromeBitmap(48, 16, bits.data()));
    for (int cell = 1; cell <= 3; ++cell) {
        SCOPED_TRACE(cell);
        TBitIcon icon;
        // Cells are counted from 1, so the loop variable less one gives the position of the ink. A
        // different pixel in each cell shows which cell was really read.
        ASSERT_TRUE(icon.SetFromStripCell(strip.Get(), cell));
        EXPECT_EQ(icon.Side(), 16);
        EXPECT_EQ(IconInkCount(icon), 1);
        EXPECT_TRUE(IsIconInk(icon, cell - 1, cell - 1));
    }
    TBitIcon icon;
    ASSERT_TRUE(icon.SetFromHexString(kFullInk16));
    // The strip has three cells, so 4 and 0 lie just outside on either side, and a refusal must
    // not disturb the image already held.
    EXPECT_FALSE(icon.SetFromStripCell(strip.Get(), 4));
    EXPECT_FALSE(icon.SetFromStripCell(strip.Get(), 0));
    EXPECT_EQ(IconInkCount(icon), 256); // unchanged
    // A whole bitmap of a strip is its first cell.
    ASSERT_TRUE(icon.SetFromBitmap(strip.Get()));
    EXPECT_EQ(IconInkCount(icon), 1);
    EXPECT_TRUE(IsIconInk(icon, 0, 0));

    const platform::OwnedObject square(platform::CreateMonochromeBitmap(12, 12, nullptr));
    ASSERT_TRUE(icon.SetFromBitmap(square.Get()));
    EXPECT_EQ(icon.Side(), 12);
    EXPECT_EQ(IconInkCount(icon), 144); // a new monochrome bitmap is black

    struct Refused {
        const char* name;
        int width, height;
        bool monochrome;
    };
    // Each bitmap breaks one rule of a strip: its height must be 12, 16 or 32, its width a whole
    // number of cells, and it must have one bit a pixel. The 40 x 16 one would hold two and a half
    // cells; the last has a valid size and fails by its colours alone.
    const Refused refused[] = {{"40 x 20", 40, 20, true},
                               {"20 x 20: not a side of 12, 16 or 32", 20, 20, true},
                               {"40 x 16: not whole cells", 40, 16, true},
                               {"16 x 16 in colour", 16, 16, false}};
    platform::ImageDevice reference(4, 4);
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        const platform::OwnedObject bitmap(
            r.monochrome ? platform::CreateMonochromeBitmap(r.width, r.height, nullptr)
                         : platform::CreateCompatibleBitmap(reference, r.width, r.height));
        TBitIcon other;
        EXPECT_FALSE(other.SetFromBitmap(bitmap.Get()));
        EXPECT_FALSE(other.SetFromStripCell(bitmap.Get(), 1));
        // The image had no side to begin with, and neither refused call may leave one behind.
        EXPECT_EQ(other.Side(), 0);
    }
}

TEST(TBitIcon, BitmapResourcesWholeAndByCell) {
    ASSERT_TRUE(testsupport::AddTestImages());
    // Resource 7001 is a 48 x 16 strip like the one above; 7002 is 40 x 20.
    TIconList list;
    // The list starts empty, and setting image 3 makes it grow to three entries, with 1 and 2
    // present but without a side.
    EXPECT_TRUE(list.SetIconFromBitmapCell(3, 7001, 2, 4, 5));
    EXPECT_EQ(list.Count(), 3);
    const TBitIcon* icon = list.GetIcon(3);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(IsIconInk(*icon, 1, 1));
    EXPECT_EQ(IconInkCount(*icon), 1);
    std::int32_t x = 0;
    std::int32_t y = 0;
    icon->GetHotSpot(&x, &y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 5);
    EXPECT_FALSE(list.SetIconFromBitmapCell(1, 7001, 4, 0, 0));
    EXPECT_TRUE(list.SetIconFromBitmapResource(2, 7001, 0, 0));
    EXPECT_FALSE(list.SetIconFromBitmapResource(1, 7002, 0, 0));
    EXPECT_FALSE(list.SetIconFromBitmapResource(1, 7999, 0, 0));
    // All three attempts on image 1 were refused, so its entry exists but is still empty.
    EXPECT_EQ(list.GetIcon(1)->Side(), 0);
}

TEST(TBitIcon, FileFormRowsThenHotSpotYAndX) {
    // A 12-pixel image: 24 bytes of rows (0 = ink), then y = 5 and x = 3 big-endian, then a
    // byte that belongs to what follows.
    std::vector<std::uint8_t> bytes(24, 0xFF);
    bytes[0] = 0x7F;  // (0, 0) ink
    // Rows take two bytes, so row 11 has bytes 22 and 23, and column 11 is bit 10 of the second
    // one. FF without that bit is EF.
    bytes[23] = 0xEF; // (11, 11) ink: row 11's second byte, fourth bit
    for (const std::uint8_t b : {0x00, 0x05, 0x00, 0x03, 0xAB}) {
        bytes.push_back(b);
    }
    const std::string path = testsupport::WriteTestFile("icon12.bin", bytes);
    TFile in(path);
    TFileOpenSpec read;
    InitFileOpenSpec(&read, kFileRead, 0, 0);
    ASSERT_EQ(in.OpenWithSpec(read), 1);
    TBitIcon icon;
    ASSERT_TRUE(icon.Read(&in, 12));
    // The reading stops after 24 bytes of rows and 4 of hot spot, before the AB. Taking more would
    // put whatever follows in the file out of step.
    EXPECT_EQ(in.GetPosition(), 28u);
    EXPECT_EQ(icon.Side(), 12);
    EXPECT_TRUE(IsIconInk(icon, 0, 0));
    EXPECT_TRUE(IsIconInk(icon, 11, 11));
    EXPECT_EQ(IconInkCount(icon), 2);
    std::int32_t x = 0;
    std::int32_t y = 0;
    icon.GetHotSpot(&x, &y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 5);
    in.Close();

    // Written back: the same 28 bytes.
    const std::string outPath = testsupport::WriteTestFile("icon12_out.bin", {});
    {
        TFile out(outPath);
        TFileOpenSpec write;
        InitFileOpenSpec(&write, kFileWrite, 1, 0);
        ASSERT_EQ(out.OpenWithSpec(write), 1);
        ASSERT_TRUE(icon.Write(&out, 12));
        // The image has a side of 12 and cannot be written as 16. The comparison below also shows
        // that the refused call added nothing to the file.
        EXPECT_FALSE(icon.Write(&out, 16)); // another side
        // The file is closed before it is read back through another stream, so that everything
        // written has reached it.
        ASSERT_EQ(out.Close(), 0);
    }
    std::ifstream written(outPath, std::ios::binary);
    const std::vector<std::uint8_t> back((std::istreambuf_iterator<char>(written)),
                                         std::istreambuf_iterator<char>());
    EXPECT_EQ(back, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 28));

    // A file that ends early leaves the image as it was.
    const std::string shortPath = testsupport::WriteTestFile(
        "icon12_short.bin", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 27));
    TFile cut(shortPath);
    ASSERT_EQ(cut.OpenWithSpec(read), 1);
    TBitIcon kept;
    ASSERT_TRUE(kept.SetFromHex(kFullInk16, 1, 2));
    // With 27 bytes the rows are complete and only the last byte of the hot spot is missing. Read
    // must therefore have everything in hand before it changes the image, or the side would
    // already be 12 here.
    EXPECT_FALSE(kept.Read(&cut, 12));
    EXPECT_EQ(kept.Side(), 16);
    EXPECT_EQ(IconInkCount(kept), 256);
}

TEST(TIconList, IdsGrowthAndTheApplicationsDrawing) {
    TProgramIcons list;
    list.Build();
    ASSERT_EQ(list.Count(), 73);
    EXPECT_EQ(list.GetIcon(0), nullptr);
    EXPECT_EQ(list.GetIcon(74), nullptr);
    // Ids start at 1, so 0 is refused and does not make the list grow.
    EXPECT_FALSE(list.SetIconFromHex(0, kFullInk16, 0, 0));
    EXPECT_EQ(list.Count(), 73);
    // Setting 80 on a list of 73 also creates 74 to 79, which have no side until they are set.
    ASSERT_TRUE(list.SetIconFromHex(80, kFullInk16, 0, 0));
    EXPECT_EQ(list.Count(), 80);

    InstalledIcons services(&list);
    platform::ImageDevice device(40, 40);
    TGraphicsPort port;
    // DrawIcon is given no device. It draws through the port that this guard has made current, so
    // the guard must be in place before the first call.
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    for (int id = 74; id <= 79; ++id) {
        EXPECT_EQ(list.GetIcon(id)->Side(), 0);
        DrawIcon(id, 0, 0);
    }
    DrawIcon(81, 0, 0);
    DrawIcon(0, 0, 0);
    // Empty images, an id past the end and id 0 must all draw nothing, which leaves 40 x 40 = 1600
    // white pixels.
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(device), Rgb(255, 255, 255)), 1600);

    // The offset is added to the id, 70 + 10 = 80, and does not move the position.
    DrawIconOffset(70, 10, 5, 6); // id 80, full ink
    EXPECT_EQ(testsupport::ColourBounds(testsupport::PixelsOf(device), 0),
              (platform::Rect{5, 6, 21, 22}));

    // Image 38 has its hot spot at (7, 7).
    EXPECT_EQ(GetIconRect(38, 20, 20, false), (platform::Rect{20, 20, 36, 36}));
    // With the hot spot at (7, 7) the rectangle starts at 20 - 7 = 13 and ends at 13 + 16 = 29.
    EXPECT_EQ(GetIconRect(38, 20, 20, true), (platform::Rect{13, 13, 29, 29}));
    // An id without an image gives a rectangle of no size at the point itself, so no point can be
    // inside it, as the last check of this group shows.
    EXPECT_EQ(GetIconRect(99, 20, 20, true), (platform::Rect{20, 20, 20, 20}));
    EXPECT_TRUE(PointInIcon(38, 20, 20, {13, 13}, true));
    // The right and bottom edges are not part of the image: 13 is inside and 29 is not. Without
    // the hot spot the rectangle runs from 20 to 36, so 35 is the last pixel inside.
    EXPECT_FALSE(PointInIcon(38, 20, 20, {29, 13}, true));
    EXPECT_FALSE(PointInIcon(38, 20, 20, {13, 29}, true));
    EXPECT_TRUE(PointInIcon(38, 20, 20, {35, 35}, false));
    EXPECT_FALSE(PointInIcon(99, 20, 20, {20, 20}, false));

    platform::ImageDevice hot(40, 40);
    TGraphicsPort hotPort;
    // From here on the drawing goes to the second device, although the first guard is still in
    // scope.
    TPortGuard hotGuard(&hotPort, &hot, PortGuardMode::kBeginDrawing);
    DrawIconOffsetAtHotSpot(40, 40, 20, 20); // id 80 has its hot spot at (0, 0)
    EXPECT_EQ(testsupport::ColourBounds(testsupport::PixelsOf(hot), 0),
              (platform::Rect{20, 20, 36, 36}));
}

TEST(TIconList, TheSeventyThreeImagesDrawnInAPlainWindow) {
    TProgramIcons list;
    list.Build();
    ASSERT_EQ(list.Count(), 73);
    InstalledIcons services(&list);
    // A cell of 40 holds the largest image, 32 pixels, with a margin of 4 on each side. Ten
    // columns by eight rows give 80 cells for the 73 images.
    constexpr int kCell = 40;
    constexpr int kColumns = 10;
    platform::PlainSurfaceWindow window(kColumns * kCell, 8 * kCell, "Icons");
    window.Show();
    TGraphicsPort port(&window.Surface());
    {
        TPortGuard guard(&port, nullptr, PortGuardMode::kBeginDrawing);
        // Ink of (0x40, 0x80, 0xFF) on a page of (0xFF, 0xC0, 0x80) comes out (0x40, 0x80, 0x80).
        port.FillRectColour({0, 0, kColumns * kCell, 8 * kCell},
                            RGBColour16{0xFF00, 0xC000, 0x8000, 0, 0});
        SetPortForeColour(RGBColour16{0x4000, 0x8000, 0xFF00, 0, 0});
        for (int id = 1; id <= 73; ++id) {
            // Ids start at 1, so one is taken off before the column and row are worked out. Id 13
            // gives column 2 and row 1, which puts it at (84, 44).
            DrawIcon(id, (id - 1) % kColumns * kCell + 4, (id - 1) / kColumns * kCell + 4);
        }
    }
    platform::PlainSurfaceWindow::ProcessEvents();
    const platform::PixelImage pixels = testsupport::PixelsOf(window.Surface().Device());
    testsupport::WritePng(pixels, "drawing_icon_list.png");
    for (int id = 1; id <= 73; ++id) {
        SCOPED_TRACE("image " + std::to_string(id));
        const TBitIcon& icon = *list.GetIcon(id);
        // The sides the hex lengths give: 32 pixels for 11 to 16, 12 for 62 to 73, else 16.
        const int side = id >= 11 && id <= 16 ? 32 : id >= 62 ? 12 : 16;
        EXPECT_EQ(icon.Side(), side);
        const int left = (id - 1) % kColumns * kCell;
        const int top = (id - 1) / kColumns * kCell;
        const platform::Rect cell{left, top, left + kCell, top + kCell};
        // The ink colour and the page colour together must account for all 1600 pixels of the
        // cell, so a stray colour or ink spilling over from a neighbour would fail one of the two
        // counts.
        EXPECT_EQ(testsupport::CountColour(pixels, cell, Rgb(0x40, 0x80, 0x80)),
                  IconInkCount(icon));
        EXPECT_EQ(testsupport::CountColour(pixels, cell, Rgb(0xFF, 0xC0, 0x80)),
                  kCell * kCell - IconInkCount(icon));
    }
    // Pictures that repeat others: 14 is 13, 47 is 35, 73 is 62, and watch 46 is 54.
    const std::pair<int, int> repeats[] = {{14, 13}, {47, 35}, {73, 62}, {46, 54}};
    for (const auto& [a, b] : repeats) {
        SCOPED_TRACE(a);
        // The stored rows are compared byte by byte, length included. The hot spots are not
        // compared, so two images may share a picture and still differ there.
        EXPECT_EQ(std::vector<std::uint8_t>(list.GetIcon(a)->Rows().Data(),
                                            list.GetIcon(a)->Rows().Data() +
                                                list.GetIcon(a)->Rows().Count()),
                  std::vector<std::uint8_t>(list.GetIcon(b)->Rows().Data(),
                                            list.GetIcon(b)->Rows().Data() +
                                                list.GetIcon(b)->Rows().Count()));
    }
}

} // namespace
