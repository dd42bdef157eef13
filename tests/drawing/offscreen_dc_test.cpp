// Offscreen buffers and BlitRect: creation and release, copied attributes, copies with a
// buffer point, nearest-pixel stretching, raw bits, monochrome glyphs and bitmap selection.
#include "drawing/offscreen_dc.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::Rgb;

constexpr platform::Colour kRed = platform::MakeColour(255, 0, 0);
constexpr platform::Colour kGreen = platform::MakeColour(0, 255, 0);
constexpr platform::Colour kBlue = platform::MakeColour(0, 0, 255);
// The three channels differ, so a swap of red and blue would show in the pixel checks.
constexpr platform::Colour kGrey = platform::MakeColour(100, 150, 200);

void Fill(platform::Dc& dc, const platform::Rect& rect, platform::Colour colour) {
    platform::Brush brush(colour);
    dc.FillRect(rect, brush.Get());
}

// A buffer without a bitmap answers each request with 0 or false and can be released repeatedly. A
// refused creation must leave it in that same empty state, so that a later CreateSized or
// CreateForWindow still works.
TEST(OffscreenDC, EmptyBuffersRefuseAndReleaseQuietly) {
    TOffscreenDC buffer;
    EXPECT_FALSE(buffer.IsValid());
    buffer.Release();
    buffer.Release();
    EXPECT_FALSE(buffer.IsValid());
    platform::ImageDevice window(20, 20);
    EXPECT_EQ(buffer.CopyToDC({0, 0, 5, 5}, {0, 0}, &window), 0);
    EXPECT_EQ(buffer.CopyFromDC({0, 0, 5, 5}, {0, 0}, &window), 0);
    EXPECT_EQ(buffer.CopyBitmap(), 0u);
    EXPECT_EQ(buffer.GetBitmapByteSize(), 0u);

    struct Case {
        const char* name;
        TSize size;
        platform::Dc* reference;
    };
    const Case refused[] = {{"no reference", {10, 10}, nullptr},
                            {"zero width", {0, 10}, &window},
                            {"zero height", {10, 0}, &window}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(buffer.CreateSized(c.size, c.reference, false));
        EXPECT_FALSE(buffer.IsValid());
        // A refused call must not keep the device it was offered, even when the size was the
        // reason for the refusal.
        EXPECT_EQ(buffer.GetReferenceContext(), nullptr);
    }
    platform::PlainSurfaceWindow plain(12, 7);
    // No size is passed: the buffer takes it from the window surface.
    ASSERT_TRUE(buffer.CreateForWindow(plain.Surface(), &plain.Surface().Device(), false));
    EXPECT_EQ(buffer.Width(), plain.Surface().Width());
    EXPECT_EQ(buffer.Height(), plain.Surface().Height());
    buffer.Release();

    ASSERT_TRUE(buffer.CreateSized({10, 10}, &window, false));
    // A valid buffer is not replaced. The call fails and the 10 x 10 bitmap stays; Release has to
    // come first.
    EXPECT_FALSE(buffer.CreateSized({12, 12}, &window, false)); // already valid
    EXPECT_EQ(buffer.Width(), 10);
    buffer.Release();
    buffer.Release();
    EXPECT_FALSE(buffer.IsValid());
}

// The buffer takes its text colour and its resolution from the reference device, and its bitmap
// starts filled with the reference's back colour: all 6 x 4 = 24 pixels. After Release the colours
// are black on white again.
TEST(OffscreenDC, ANewBufferHasTheReferenceColoursAndGivesThemBack) {
    platform::PrinterImageDevice reference(40, 40, 300);
    reference.SetBackColour(kGrey);
    reference.SetTextColour(kBlue);
    TOffscreenDC buffer({6, 4}, &reference, false);
    ASSERT_TRUE(buffer.IsValid());
    EXPECT_EQ(buffer.TextColour(), kBlue);
    EXPECT_EQ(buffer.PixelsPerInchY(), 300);
    const platform::PixelImage pixels = testsupport::PixelsOf(buffer);
    ASSERT_EQ(pixels.width, 6);
    EXPECT_EQ(testsupport::CountColour(pixels, Rgb(100, 150, 200)), 24);
    buffer.Release();
    EXPECT_EQ(buffer.TextColour(), 0u);
    EXPECT_EQ(buffer.BackColour(), platform::MakeColour(255, 255, 255));
}

// With the last argument true, the buffer also selects the reference's font and pen. It borrows
// the handles and does not copy the objects, so the checks compare handles.
TEST(OffscreenDC, CopiedAttributesHoldUntilRelease) {
    platform::ImageDevice reference(40, 40);
    platform::LogicalFont record;
    record.height = -30;
    record.weight = 700;
    platform::Font font(record);
    platform::Pen pen(platform::kPenSolid, 3, kRed);
    reference.SelectObject(font.Get());
    reference.SelectObject(pen.Get());
    TOffscreenDC buffer;
    // Read before creation, to prove later that Release selects the buffer's original font again.
    const platform::ObjectHandle ownFont = buffer.CurrentObject(platform::ObjectKind::kFont);
    ASSERT_TRUE(buffer.CreateSized({40, 40}, &reference, true));
    EXPECT_EQ(buffer.CurrentObject(platform::ObjectKind::kFont), font.Get());
    EXPECT_EQ(buffer.CurrentObject(platform::ObjectKind::kPen), pen.Get());
    int height = 0;
    int width = 0;
    ASSERT_TRUE(buffer.GetTextExtent("M", &width, &height));
    // A negative height in a font record asks for the height of the characters themselves, so the
    // full text height comes out at 30 or more.
    EXPECT_GE(height, 30);
    buffer.Release();
    EXPECT_EQ(buffer.CurrentObject(platform::ObjectKind::kFont), ownFont);
    // The font and the pen are declared after the reference and are destroyed before it. The stock
    // objects go back in first, so that the device does not hold deleted handles.
    reference.SelectObject(platform::GetStockObject(platform::kStockSystemFont));
    reference.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
}

// In both directions the rectangle is in the coordinates of the other device and the point is in
// the buffer's. No device is passed here, so the copies use the one that the buffer was created
// with.
TEST(OffscreenDC, CopiesMoveTheBufferAreaAndHonourTheBufferPoint) {
    platform::ImageDevice window(30, 30);
    Fill(window, {0, 0, 30, 30}, kGrey);
    Fill(window, {10, 10, 20, 20}, kRed);
    TOffscreenDC buffer({10, 10}, &window, false);
    ASSERT_TRUE(buffer.IsValid());
    EXPECT_EQ(buffer.CopyFromDC({10, 10, 20, 20}, {0, 0}), 1);
    // Painting over the window removes the original red, so any red found after the next copy must
    // have come from the buffer.
    Fill(window, {0, 0, 30, 30}, kBlue);
    EXPECT_EQ(buffer.CopyToDC({0, 0, 10, 10}, {0, 0}), 1);
    platform::PixelImage pixels = testsupport::PixelsOf(window);
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(255, 0, 0)), (platform::Rect{0, 0, 10, 10}));

    // From buffer point (5, 5) a 5x5 area is left: it lands on the destination's 5x5.
    Fill(buffer, {5, 5, 10, 10}, kGreen);
    Fill(window, {0, 0, 30, 30}, kBlue);
    EXPECT_EQ(buffer.CopyToDC({20, 20, 25, 25}, {5, 5}), 1);
    pixels = testsupport::PixelsOf(window);
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(0, 255, 0)), (platform::Rect{20, 20, 25, 25}));
    // The buffer's last pixel is (9, 9). A start at (10, 10) leaves nothing to copy, and the
    // result is 0.
    EXPECT_EQ(buffer.CopyToDC({0, 0, 5, 5}, {10, 10}), 0); // wholly outside the buffer
}

// Runs one 2 x 2 source through three abilities of the destination: stretching, plain transfer
// without stretching, and no transfer at all. The four source colours differ, so each destination
// pixel can be traced to its source.
TEST(BlitRect, StretchesByNearestPixelAndRefusesWithoutTransfers) {
    platform::ImageDevice source(2, 2);
    source.SetPixel({0, 0}, kRed);
    source.SetPixel({1, 0}, kGreen);
    source.SetPixel({0, 1}, kBlue);
    source.SetPixel({1, 1}, kGrey);
    platform::ImageDevice destination(6, 6);
    // The scale is 6 / 2 = 3, so each source pixel becomes a 3 x 3 block. Exactly 9 pixels of one
    // colour in each quadrant also rules out blending at the edges.
    ASSERT_TRUE(BlitRect(destination, source, {0, 0, 6, 6}, {0, 0, 2, 2}, platform::kOpSrcCopy));
    const platform::PixelImage pixels = testsupport::PixelsOf(destination);
    struct Quadrant {
        const char* name;
        platform::Rect rect;
        std::uint32_t colour;
    };
    const Quadrant quadrants[] = {{"top left", {0, 0, 3, 3}, Rgb(255, 0, 0)},
                                  {"top right", {3, 0, 6, 3}, Rgb(0, 255, 0)},
                                  {"bottom left", {0, 3, 3, 6}, Rgb(0, 0, 255)},
                                  {"bottom right", {3, 3, 6, 6}, Rgb(100, 150, 200)}};
    for (const Quadrant& q : quadrants) {
        SCOPED_TRACE(q.name);
        EXPECT_EQ(testsupport::CountColour(pixels, q.rect, q.colour), 9);
    }
    EXPECT_EQ(destination.StretchMode(), platform::kStretchBlackOnWhite); // restored

    // Reversed corners are normalised: the same copy.
    platform::ImageDevice reversed(6, 6);
    ASSERT_TRUE(BlitRect(reversed, source, {6, 6, 0, 0}, {0, 0, 2, 2}, platform::kOpSrcCopy));
    EXPECT_EQ(testsupport::DifferingPixels(testsupport::PixelsOf(reversed), pixels), 0);

    // Without stretching: a plain transfer of the destination's size.
    platform::ImageDevice plain(6, 6);
    // With this ability removed, BlitRect still succeeds but keeps the source at its own scale, so
    // the red pixel appears once and not nine times.
    platform::RemoveRasterCaps(plain, platform::kRasterCapStretchBlt);
    ASSERT_TRUE(BlitRect(plain, source, {0, 0, 6, 6}, {0, 0, 2, 2}, platform::kOpSrcCopy));
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(plain), Rgb(255, 0, 0)), 1);

    platform::ImageDevice noTransfers(6, 6);
    platform::RemoveRasterCaps(noTransfers, platform::kRasterCapBitBlt);
    EXPECT_FALSE(BlitRect(noTransfers, source, {0, 0, 2, 2}, {0, 0, 2, 2}, platform::kOpSrcCopy));
    // The refusal comes before any drawing: all 6 x 6 = 36 pixels are still white.
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(noTransfers), Rgb(255, 255, 255)), 36);
}

// A pixel takes 4 bytes, so a row of 3 takes 12 and two rows take 24. Rows are stored from the
// top, and the byte offset of a pixel is y * 12 + x * 4.
TEST(OffscreenDC, RawBitsRoundTripInTheirLayoutAndNeedTheExactCount) {
    platform::ImageDevice reference(4, 4);
    TOffscreenDC buffer({3, 2}, &reference, false);
    platform::BitmapInfo info;
    ASSERT_TRUE(buffer.GetBitmapInfo(&info));
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 2);
    EXPECT_EQ(info.bytesPerRow, 12);
    EXPECT_EQ(info.planes, 1);
    EXPECT_EQ(info.bitsPerPixel, 32);
    ASSERT_EQ(buffer.GetBitmapByteSize(), 24u);

    buffer.SetPixel({1, 0}, platform::MakeColour(10, 20, 30));
    // The filler 0xEE would show any byte that GetBits leaves unwritten, including the fourth byte
    // of a pixel, which must read 0.
    std::vector<std::uint8_t> bits(24, 0xEE);
    ASSERT_TRUE(buffer.GetBits(bits.size(), bits.data()));
    // Pixel (1, 0) starts at byte 4, and its colour 10, 20, 30 is stored in the order 30, 20, 10.
    EXPECT_EQ(std::vector<std::uint8_t>(bits.begin() + 4, bits.begin() + 8),
              (std::vector<std::uint8_t>{30, 20, 10, 0})); // B, G, R, 0
    EXPECT_EQ(bits[0], 255);                               // the white back colour of the reference

    // The offset is 1 * 12 + 2 * 4 = 20.
    bits[20] = 1; // pixel (2, 1): blue 1, green 2, red 3
    bits[21] = 2;
    bits[22] = 3;
    ASSERT_TRUE(buffer.SetBits(bits.size(), bits.data()));
    EXPECT_EQ(buffer.GetPixel({2, 1}), platform::MakeColour(3, 2, 1));
    std::vector<std::uint8_t> back(24);
    ASSERT_TRUE(buffer.GetBits(back.size(), back.data()));
    EXPECT_EQ(back, bits);

    // The count must be exactly 24. One byte less and one byte more are both refused, although 25
    // would cover the whole bitmap.
    EXPECT_FALSE(buffer.GetBits(23, back.data()));
    EXPECT_FALSE(buffer.SetBits(25, back.data()));

    // The copy is a separate bitmap that belongs to the caller, who has to delete it, as done
    // below.
    const platform::ObjectHandle copy = buffer.CopyBitmap();
    ASSERT_NE(copy, 0u);
    std::vector<std::uint8_t> copied(24);
    ASSERT_TRUE(platform::GetBitmapBits(copy, copied.size(), copied.data()));
    EXPECT_EQ(copied, bits);
    EXPECT_TRUE(platform::DeleteObject(copy));
}

TEST(MonochromeBitmap, AGlyphCombinedByAndKeepsTheBackgroundAndDarkensTheInk) {
    // A 3-pixel bar in each row (0 bits, the ink), rows padded to 16 bits.
    std::array<std::uint8_t, 8> rows{};
    for (int y = 0; y < 4; ++y) {
        // Each row takes 2 bytes, so row y starts at 2 * y. The byte after it is padding and stays
        // 0.
        rows[static_cast<std::size_t>(2 * y)] = 0x8F; // 1000 1111: pixels 1..3 are ink
    }
    const platform::ObjectHandle glyph = platform::CreateMonochromeBitmap(8, 4, rows.data());
    ASSERT_NE(glyph, 0u);
    platform::ImageDevice image(8, 4);
    platform::MemoryDevice memory(image);
    ASSERT_NE(memory.SelectObject(glyph), 0u);
    EXPECT_TRUE(memory.IsMonochrome());

    Fill(image, {0, 0, 8, 4}, kGrey);
    // A one-bit source takes its colours from the destination: 0 bits become the text colour and 1
    // bits the back colour. Black ANDed with any pixel gives black, and white leaves the pixel as
    // it was. With other colours set here the background would be altered.
    image.SetTextColour(0);
    image.SetBackColour(platform::MakeColour(255, 255, 255));
    ASSERT_TRUE(image.BitBlt({0, 0}, 8, 4, memory, {0, 0}, platform::kOpSrcAnd));
    const platform::PixelImage pixels = testsupport::PixelsOf(image);
    // The ink is 3 pixels in each of 4 rows, so 12. The other 32 - 12 = 20 pixels keep the grey,
    // which is counted below.
    EXPECT_EQ(testsupport::CountColour(pixels, Rgb(0, 0, 0)), 12);
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(0, 0, 0)), (platform::Rect{1, 0, 4, 4}));
    EXPECT_EQ(testsupport::CountColour(pixels, Rgb(100, 150, 200)), 20);

    // The bits read back as written, and a second device may not select the glyph.
    std::array<std::uint8_t, 8> read{};
    ASSERT_TRUE(platform::GetBitmapBits(glyph, read.size(), read.data()));
    EXPECT_EQ(read, rows);
    platform::MemoryDevice other(image);
    EXPECT_EQ(other.SelectObject(glyph), 0u);
    EXPECT_FALSE(platform::DeleteObject(glyph)); // still selected
    // Selecting another bitmap takes the glyph out of the first device. After that the second
    // device can have it.
    memory.SelectObject(other.SelectedBitmap());
    EXPECT_NE(other.SelectObject(glyph), 0u);
    // The glyph must be out of the last device as well before DeleteObject accepts it.
    other.SelectObject(platform::GetStockObject(platform::kStockDefaultBitmap));
    EXPECT_TRUE(platform::DeleteObject(glyph));
}

// The brush and the pen are made from a one-bit pattern before the device has its colours. Red and
// blue in the result therefore show that the colours are read from the device while it draws.
TEST(MonochromeBitmap, PatternBrushesAndPensTakeTheColoursAtDrawTime) {
    // Row 0 all ink (0 bits), the other rows all back (1 bits).
    const std::array<std::uint8_t, 16> rows = {0x00, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0,
                                               0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
    const platform::ObjectHandle bitmap = platform::CreateMonochromeBitmap(8, 8, rows.data());
    platform::OwnedObject brush(platform::CreateBitmapPatternBrush(bitmap));
    platform::OwnedObject pen(platform::CreateBitmapPatternPen(8, false, bitmap));
    ASSERT_TRUE(brush);
    ASSERT_TRUE(pen);
    platform::ImageDevice device(16, 16);
    device.SetTextColour(kRed);
    device.SetBackColour(kBlue);
    // The 8-row pattern fits the rectangle once from the top: row 0 gives 16 red pixels, and the
    // other 7 rows give 7 x 16 = 112 blue ones.
    device.FillRect({0, 0, 16, 8}, brush.Get());
    device.SelectObject(pen.Get());
    // A pen of width 8 around y = 12 covers rows 8 to 15. The pattern is aligned to the device and
    // not to the line, so its row 0 falls on y = 8, a multiple of 8.
    device.MoveTo({0, 12});
    device.LineTo({16, 12});
    device.SelectObject(platform::GetStockObject(platform::kStockBlackPen));
    const platform::PixelImage pixels = testsupport::PixelsOf(device);
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 0, 16, 8}, Rgb(255, 0, 0)), 16);
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 0, 16, 8}, Rgb(0, 0, 255)), 112);
    // The pen's band (rows 8..15) holds row 0 of the pattern at y = 8: red; the rest blue.
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 8, 16, 9}, Rgb(255, 0, 0)), 16);
    EXPECT_GT(testsupport::CountColour(pixels, {0, 9, 16, 16}, Rgb(0, 0, 255)), 0);
    EXPECT_EQ(testsupport::CountColour(pixels, {0, 9, 16, 16}, Rgb(255, 0, 0)), 0);
    // The brush and the pen made from the bitmap still exist here, and the deletion succeeds all
    // the same.
    EXPECT_TRUE(platform::DeleteObject(bitmap));

    // A zero width or height gives a null handle, so there is nothing to delete.
    EXPECT_EQ(platform::CreateMonochromeBitmap(0, 8, nullptr), 0u);
    EXPECT_EQ(platform::CreateCompatibleBitmap(device, 8, 0), 0u);
}

} // namespace
