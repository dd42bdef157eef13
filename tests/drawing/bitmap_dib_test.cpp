// Device-independent bitmaps: the "DIB" setting and F9, loading and drawing TBitmapDib, its
// palette, packed bitmaps of buffers, headers, the transfers and the clipboard copy of a port.
#include "drawing/bitmap_dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "drawing/graphics_port.h"
#include "foundation/registry.h"
#include "platform/clipboard.h"
#include "platform/keys.h"
#include "platform/palette.h"
#include "tests/support/bmp_files.h"
#include "tests/support/pixels.h"
#include "platform/state_probe.h"

namespace {

using testsupport::BmpImage;
using testsupport::Rgb;

// Both the DibSetting tests and the dithered-draw test of TPackedDib store their values in this
// one section, so a value left behind by one would steer the other.
const char kSection[] = "Settings";

// The setting as stored, read back without F9; 0 again when the test ends.
class DibSetting : public testing::Test {
protected:
    static void Store(std::int16_t value) {
        // Storing alone is half the step: the draw tests depend on the value being read back by
        // ReadDibSetting, so the order write, then read must stay.
        TRegistry(kSection).PutShort("DIB", value);
        ReadDibSetting(kSection, false);
    }
    // GoogleTest runs TearDown after a failed ASSERT too, so a case that stops with 1 stored does
    // not leave later draws on the plain copy.
    void TearDown() override { Store(0); }
};

// Shared by several tests and therefore const. A test that needs a broken file alters its own byte
// vector from BmpFileBytes, not the image.
const BmpImage kFourColours = testsupport::FourColourBmp();
const BmpImage kTrueColour = testsupport::TrueColourBmp();

// The top-left width x height pixels of a device.
std::vector<std::uint32_t> Corner(const platform::Dc& dc, int width, int height) {
    // The device is read once and the pixels are then picked row by row from the top, so pixel (x,
    // y) lands at index y * width + x. That is the order of BmpPixels and of the literal lists
    // compared below. No bounds are checked here: width and height must fit the device.
    const platform::PixelImage all = testsupport::PixelsOf(dc);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out.push_back(all.At(x, y));
        }
    }
    return out;
}

std::string FileOf(const char* name, const BmpImage& image) {
    return testsupport::WriteTestFile(name, testsupport::BmpFileBytes(image));
}

TEST_F(DibSetting, F9AtStartInvertsAndStoresTheSetting) {
    Store(0);
    // The key stays down over both reads, so each read inverts what the previous one stored: 0
    // becomes 1, then 1 becomes 0.
    platform::SetKeyDownForTest(platform::kKeyF9, true);
    ReadDibSetting(kSection);
    // The default of -1 tells a value that was never stored apart from a stored 0.
    EXPECT_EQ(TRegistry(kSection).GetShort("DIB", -1), 1);
    // The setting works in reverse: a stored 1 turns the DrawDib path off and 0 turns it on.
    EXPECT_FALSE(UseDrawDib());
    ReadDibSetting(kSection); // the next start with F9 held
    EXPECT_EQ(TRegistry(kSection).GetShort("DIB", -1), 0);
    EXPECT_TRUE(UseDrawDib());
    // The checks before this are EXPECT and do not leave the test, so the key is released even
    // when one of them fails. A key left down would invert the setting in later reads that look at
    // F9.
    platform::SetKeyDownForTest(platform::kKeyF9, false);
    ReadDibSetting(kSection);
    EXPECT_EQ(TRegistry(kSection).GetShort("DIB", -1), 0);
}

TEST_F(DibSetting, DitheredDrawOnlyOnAnEightBitDisplayWithTheSettingAt0) {
    struct Case {
        const char* name;
        std::int16_t setting;
        bool eightBit;
        bool dithered;
    };
    // All four pairs of setting and display are listed. Dithering needs both conditions at once,
    // so changing either one alone must lead back to the plain copy.
    const Case cases[] = {
        {"DIB 1, 256-colour display: plain copy", 1, true, false},
        {"DIB 0, 256-colour display: dithered draw", 0, true, true},
        {"DIB 0, true-colour display: plain copy", 0, false, false},
        {"DIB 1, true-colour display: plain copy", 1, false, false},
    };
    TBitmapDib dib;
    ASSERT_TRUE(dib.LoadFromFile(FileOf("four.bmp", kFourColours)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.setting);
        platform::IndexedImageDevice indexed(8, 8);
        platform::ImageDevice trueColour(8, 8);
        // The cast gives both branches of the conditional the common type Dc&; without it the two
        // device classes have no type to agree on.
        platform::Dc& device = c.eightBit ? static_cast<platform::Dc&>(indexed) : trueColour;
        // The counter keeps running across draws, so only the difference around a single Draw
        // shows which path was taken.
        const int before = platform::DibDrawCount();
        // Null rectangles draw the whole bitmap at its own size from the device's origin, which is
        // why the top-left corner can be compared with the file's pixels. The last argument asks
        // for dithering; the setting and the display may still overrule it.
        ASSERT_TRUE(dib.Draw(device, nullptr, nullptr, 0, true));
        EXPECT_EQ(platform::DibDrawCount() - before, c.dithered ? 1 : 0);
        // The picture must come out the same on either path, so a caller sees no difference in
        // these four colours.
        EXPECT_EQ(Corner(device, 3, 2), testsupport::BmpPixels(kFourColours));
    }
    // A bitmap without a colour table is not drawn through the dithered draw.
    Store(0);
    TBitmapDib trueDib;
    ASSERT_TRUE(trueDib.LoadFromFile(FileOf("true.bmp", kTrueColour)));
    platform::IndexedImageDevice indexed(4, 4);
    // Draw reports false here instead of falling back to a plain copy, so a caller that asks for
    // dithering has to handle the refusal.
    EXPECT_FALSE(trueDib.Draw(indexed, nullptr, nullptr, 0, true));
}

TEST(TBitmapDib, BmpFilesLoadWithTheirPixelsTableAndPalette) {
    struct Case {
        const char* name;
        BmpImage image;
        int paletteSize;
    };
    const Case cases[] = {{"8 bits, four colours", kFourColours, 4},
                          {"24 bits: the halftone palette", kTrueColour, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmapDib dib;
        ASSERT_TRUE(dib.LoadFromFile(FileOf("image.bmp", c.image)));
        // An object that already holds a bitmap refuses another load and keeps what it has: the
        // checks that follow still read the first load's data. Release comes before any reuse.
        EXPECT_FALSE(dib.LoadFromFile(FileOf("image.bmp", c.image))); // loaded once
        EXPECT_EQ(dib.Description().width, c.image.width);
        EXPECT_EQ(dib.Description().bitsPerPixel, c.image.bitCount);
        // This has to be an ASSERT, because the next lines size a buffer by the expected count and
        // read that many entries.
        ASSERT_EQ(platform::PaletteSize(dib.Palette()), c.paletteSize);
        std::vector<platform::PaletteEntry> entries(static_cast<std::size_t>(c.paletteSize));
        platform::GetPaletteEntries(dib.Palette(), 0, c.paletteSize, entries.data());
        // An image with a colour table must yield exactly that table as its palette. One without a
        // table, the 24-bit case, gets the 256 halftone entries instead.
        const std::vector<platform::PaletteEntry> expected =
            c.image.table.empty() ? platform::HalftoneEntries(8) : [&] {
                std::vector<platform::PaletteEntry> e;
                for (const std::uint32_t t : c.image.table) {
                    // Table values are 0xRRGGBB, so 0xFF0000 becomes {255, 0, 0, 0}; the fourth
                    // member is the flags byte and stays 0.
                    e.push_back({static_cast<std::uint8_t>(t >> 16),
                                 static_cast<std::uint8_t>(t >> 8), static_cast<std::uint8_t>(t),
                                 0});
                }
                return e;
            }();
        EXPECT_EQ(entries, expected);
        platform::OwnedObject made;
        // CreateDibPalette works from the bitmap handle alone and makes a second palette, owned by
        // made and separate from the one the object holds.
        ASSERT_TRUE(CreateDibPalette(dib.Bitmap(), &made));
        EXPECT_EQ(platform::PaletteSize(made.Get()), c.paletteSize);

        platform::ImageDevice device(8, 8);
        ASSERT_TRUE(dib.Draw(device, nullptr, nullptr, 0, false));
        EXPECT_EQ(Corner(device, c.image.width, c.image.height), testsupport::BmpPixels(c.image));
        // Release puts the object back into its empty state: the handle reads 0 and Draw answers
        // false instead of using a bitmap that is gone.
        dib.Release();
        EXPECT_EQ(dib.Bitmap(), 0u);
        EXPECT_FALSE(dib.Draw(device, nullptr, nullptr, 0, false));
    }
}

TEST(TBitmapDib, DamagedTruncatedAndOversizedFilesLeaveItEmpty) {
    std::vector<std::uint8_t> truncated = testsupport::BmpFileBytes(kFourColours);
    // A single missing byte at the end of the pixel data is enough for the load to be refused.
    truncated.pop_back();
    std::vector<std::uint8_t> wide = testsupport::BmpFileBytes(kFourColours);
    // Only the width field changes. The file still carries the pixels of a bitmap 3 wide, so the
    // header now promises far more data than follows.
    testsupport::PutLittleEndian32(&wide, testsupport::kBmpWidthAt, 16385);
    std::vector<std::uint8_t> damaged = testsupport::BmpFileBytes(kFourColours);
    // An 8-bit pixel can address 256 table entries, so a count of 1000 cannot be true and must not
    // be used to size the table.
    testsupport::PutLittleEndian32(&damaged, testsupport::kBmpColoursUsedAt, 1000);
    const std::vector<std::vector<std::uint8_t>> files{truncated, wide, damaged, {'B', 'M'}};
    for (const std::vector<std::uint8_t>& bytes : files) {
        TBitmapDib dib;
        EXPECT_FALSE(dib.LoadFromFile(testsupport::WriteTestFile("bad.bmp", bytes)));
        // A failed load must leave nothing half filled: bitmap, palette and description are all
        // checked, since callers may look at any of them.
        EXPECT_EQ(dib.Bitmap(), 0u);
        EXPECT_EQ(dib.Palette(), 0u);
        EXPECT_EQ(dib.Description().width, 0);
    }
    TBitmapDib missing;
    EXPECT_FALSE(missing.LoadFromResourceId(7999));
    EXPECT_FALSE(missing.LoadFromFile("/nonexistent/picture.bmp"));
}

TEST(TBitmapDib, BitmapResourcesByNameAndById) {
    // The resources have to be registered before either load below can find them, hence the
    // ASSERT.
    ASSERT_TRUE(testsupport::AddTestImages());
    TBitmapDib named;
    ASSERT_TRUE(named.LoadFromResource("testpicture"));
    EXPECT_EQ(named.Description().bitsPerPixel, 8);
    ASSERT_EQ(platform::PaletteSize(named.Palette()), 3);
    platform::PaletteEntry first;
    platform::GetPaletteEntries(named.Palette(), 0, 1, &first);
    EXPECT_EQ(first, (platform::PaletteEntry{255, 0, 0, 0}));
    TBitmapDib numbered;
    ASSERT_TRUE(numbered.LoadFromResourceId(7002));
    EXPECT_EQ(numbered.Description().width, 40);
    EXPECT_EQ(numbered.Description().bytesPerRow, 8); // 40 bits padded to 4 bytes
}

TEST(BitmapTransfer, DrawBitmapCopiesWholeAndStretchesWhereTheDeviceCan) {
    platform::ImageDevice reference(4, 4);
    const platform::OwnedObject bitmap(platform::CreateCompatibleBitmap(reference, 2, 2));
    // Four bytes per pixel in the order blue, green, red, unused, with the top row first: 0, 0,
    // 255, 0 is red, then come green, blue and black.
    const std::uint8_t raw[] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(platform::SetBitmapBits(bitmap.Get(), sizeof raw, raw));

    platform::ImageDevice plain(8, 8);
    ASSERT_TRUE(DrawBitmap(plain, bitmap.Get(), nullptr, nullptr, platform::kOpSrcCopy));
    EXPECT_EQ(Corner(plain, 2, 2),
              (std::vector<std::uint32_t>{Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), 0}));
    // The device starts white and has 8 x 8 = 64 pixels. The copy covers 4 of them, so 60 white
    // ones prove that nothing was drawn beyond the bitmap.
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(plain), Rgb(255, 255, 255)), 60);

    const platform::Rect twice{0, 0, 4, 4};
    platform::ImageDevice stretching(8, 8);
    ASSERT_TRUE(DrawBitmap(stretching, bitmap.Get(), &twice, nullptr, platform::kOpSrcCopy));
    // Doubling 2 x 2 to 4 x 4 turns the single red pixel into a block of 2 x 2; right and bottom
    // of the bounds are exclusive.
    EXPECT_EQ(testsupport::ColourBounds(testsupport::PixelsOf(stretching), Rgb(255, 0, 0)),
              (platform::Rect{0, 0, 2, 2}));
    platform::ImageDevice fixed(8, 8);
    // Without the stretch capability the size of the target rectangle is ignored: the bitmap is
    // copied one to one, red stays a single pixel, and the call still succeeds.
    platform::RemoveRasterCaps(fixed, platform::kRasterCapStretchBlt);
    ASSERT_TRUE(DrawBitmap(fixed, bitmap.Get(), &twice, nullptr, platform::kOpSrcCopy));
    EXPECT_EQ(testsupport::ColourBounds(testsupport::PixelsOf(fixed), Rgb(255, 0, 0)),
              (platform::Rect{0, 0, 1, 1}));

    platform::ImageDevice noBlits(4, 4);
    platform::RemoveRasterCaps(noBlits, platform::kRasterCapBitBlt);
    EXPECT_FALSE(DrawBitmap(noBlits, bitmap.Get(), nullptr, nullptr, platform::kOpSrcCopy));
    EXPECT_FALSE(DrawBitmap(plain, 0, nullptr, nullptr, platform::kOpSrcCopy));

    // Captures: the corner given, and with no rectangles the whole device at its size.
    platform::OwnedObject captured;
    const platform::Rect corner{0, 0, 4, 4};
    // The pointer is to the source rectangle here, and the result goes to an OwnedObject that the
    // second capture below fills again.
    ASSERT_TRUE(CaptureDC(&captured, stretching, nullptr, &corner, platform::kOpSrcCopy));
    EXPECT_EQ(GetBitmapSize(captured.Get()).width, 4);
    platform::ImageDevice back(4, 4);
    ASSERT_TRUE(DrawBitmap(back, captured.Get(), nullptr, nullptr, platform::kOpSrcCopy));
    EXPECT_EQ(Corner(back, 4, 4), Corner(stretching, 4, 4));
    ASSERT_TRUE(CaptureDC(&captured, stretching, nullptr, nullptr, platform::kOpSrcCopy));
    EXPECT_EQ(GetBitmapSize(captured.Get()).height, 8);
    // 8 pixels of 4 bytes in 8 rows, 256 bytes.
    EXPECT_EQ(BitmapByteCount(captured.Get()), 8u * 4 * 8);
}

TEST(BitmapHeaders, HeaderFromBitmapAndColourCounts) {
    struct Case {
        const char* name;
        int bitCount;
        std::uint32_t imageSize; // rows of width x bits padded to 32 bits, times 10
        std::uint32_t colours;
    };
    // 100 pixels at 1 bit are 100 bits, padded to 128 bits or 16 bytes a row. At 8 and 24 bits the
    // rows of 100 and 300 bytes are already multiples of 4. A count of 0 takes the depth from the
    // description.
    const Case cases[] = {{"8 bits", 8, 100 * 10, 256},
                          {"24 bits", 24, 300 * 10, 0},
                          {"1 bit", 1, 16 * 10, 2},
                          {"0: the description's 32", 0, 400 * 10, 0}};
    const platform::BitmapInfo description{100, 10, 400, 1, 32};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::BitmapInfoHeader header;
        ASSERT_TRUE(HeaderFromBitmap(&header, description, c.bitCount));
        EXPECT_EQ(header.size, 40u);
        EXPECT_EQ(header.width, 100);
        EXPECT_EQ(header.height, 10);
        EXPECT_EQ(header.planes, 1);
        EXPECT_EQ(header.sizeImage, c.imageSize);
        EXPECT_EQ(header.clrUsed, c.colours);
    }
    platform::BitmapInfoHeader header;
    EXPECT_FALSE(HeaderFromBitmap(&header, {0, 10, 400, 1, 32}, 8));
    // A description with a depth of 0 is refused even though the caller names a depth of its own.
    EXPECT_FALSE(HeaderFromBitmap(&header, {100, 10, 400, 1, 0}, 8));
    // 40000 x 40000 at 32 bits is 6.4 GB: refused, not wrapped to a small block.
    EXPECT_FALSE(HeaderFromBitmap(&header, {40000, 40000, 160000, 1, 32}, 0));

    platform::BitmapInfoHeader fourBits;
    fourBits.bitCount = 4;
    // With clrUsed at 0 the count follows from the depth, 2 to the power of 4 = 16. A clrUsed that
    // is set takes precedence, and 24 bits has no table unless one is declared.
    EXPECT_EQ(ColourCountOf(fourBits), 16u);
    fourBits.clrUsed = 5;
    EXPECT_EQ(ColourCountOf(fourBits), 5u);
    fourBits.bitCount = 24;
    fourBits.clrUsed = 0;
    EXPECT_EQ(ColourCountOf(fourBits), 0u);
}

TEST(TPackedDib, BufferPackedAt24And8BitsMatchesItsPixels) {
    platform::ImageDevice reference(8, 8);
    TOffscreenDC buffer({3, 2}, &reference, false);
    ASSERT_TRUE(buffer.IsValid());
    // Colours of the halftone cube (steps of 51, red slowest) pack to their exact index.
    const std::uint32_t colours[6] = {Rgb(255, 0, 0),   Rgb(0, 0, 0),     Rgb(51, 102, 153),
                                      Rgb(0, 255, 255), Rgb(204, 204, 0), Rgb(255, 255, 255)};
    for (int i = 0; i < 6; ++i) {
        const std::uint32_t c = colours[i];
        // Index i runs along the rows of the 3 x 2 buffer: i = 4 is column 1, row 1. The reads
        // further down use the same mapping.
        buffer.SetPixel({i % 3, i / 3}, platform::MakeColour(static_cast<int>(c >> 16),
                                                             static_cast<int>((c >> 8) & 0xFF),
                                                             static_cast<int>(c & 0xFF)));
    }
    // Each channel divided by 51 gives a level from 0 to 5. For (51, 102, 153) that is 1 * 36 + 2
    // * 6 + 3 = 51, and white is 215.
    const auto cubeIndex = [](std::uint32_t c) {
        return static_cast<std::uint8_t>(((c >> 16) / 51) * 36 + (((c >> 8) & 0xFF) / 51) * 6 +
                                         (c & 0xFF) / 51);
    };

    TPackedDib eight;
    ASSERT_TRUE(buffer.MakePackedDib(&eight, 8));
    EXPECT_EQ(eight.Header().width, 3);
    EXPECT_EQ(eight.Header().height, 2);
    EXPECT_EQ(eight.Header().bitCount, 8);
    EXPECT_EQ(eight.Header().clrUsed, 256u);
    // 3 bytes a row are padded to 4, times two rows. The whole block is the 40-byte header, 256
    // table entries of 4 bytes and these 8 bytes, 1072 in all.
    EXPECT_EQ(eight.Header().sizeImage, 8u);
    EXPECT_EQ(eight.BitsOffset(), 40u + 4 * 256);
    EXPECT_EQ(eight.BlockSize(), 40u + 4 * 256 + 8);
    platform::BitmapInfoHeader stored;
    // The block is raw bytes, so the header is copied out instead of read through a cast pointer.
    // This checks that the block itself begins with the header, as a receiver of the packed bitmap
    // expects.
    std::memcpy(&stored, eight.Data(), sizeof stored);
    EXPECT_EQ(stored.clrUsed, 256u);
    const platform::RgbQuad* table = eight.ColourTable();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Rows are 4 bytes apart. For i = 0, the top row, the index is 1 * 4 + 0 = 4; for i = 4 it
        // is 0 * 4 + 1 = 1.
        const std::uint8_t index = eight.Bits()[(1 - i / 3) * 4 + i % 3]; // bottom row first
        EXPECT_EQ(index, cubeIndex(colours[i]));
        EXPECT_EQ(static_cast<std::uint32_t>(table[index].red) << 16 |
                      static_cast<std::uint32_t>(table[index].green) << 8 | table[index].blue,
                  colours[i]);
    }
    EXPECT_EQ(eight.Bits()[3], 0); // padding

    TPackedDib rgb;
    ASSERT_TRUE(buffer.MakePackedDib(&rgb, 24));
    EXPECT_EQ(rgb.Header().clrUsed, 0u);
    EXPECT_EQ(rgb.BitsOffset(), 40u);
    EXPECT_EQ(rgb.Header().sizeImage, 24u); // 9 bytes padded to 12, two rows
    for (int i = 0; i < 6; ++i) {
        // Rows are 12 bytes apart and pixels 3, stored blue, green, red. For i = 5 the offset is 0
        // * 12 + 3 * 2 = 6.
        const std::uint8_t* p = rgb.Bits() + (1 - i / 3) * 12 + 3 * (i % 3);
        EXPECT_EQ(static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 |
                      p[0],
                  colours[i]);
    }
    EXPECT_EQ(rgb.Bits()[9] | rgb.Bits()[10] | rgb.Bits()[11], 0);

    // A second object that refers to the block frees nothing.
    {
        // A view built on the block's address borrows it, so the owner has to outlive the view.
        // The inner scope ends the view first, and the header is read once more afterwards.
        TPackedDib view(rgb.Data());
        EXPECT_FALSE(view.OwnsBlock());
        EXPECT_EQ(view.Header().sizeImage, 24u);
        EXPECT_EQ(view.Bits(), rgb.Bits());
    }
    EXPECT_EQ(rgb.Header().sizeImage, 24u);

    TOffscreenDC invalid;
    EXPECT_FALSE(invalid.MakePackedDib(&rgb, 24));
}

TEST(TPackedDib, AllocLimitsAndTheDitheredDraw) {
    TPackedDib dib;
    // 2 to the power of 31 is one more than a signed 32-bit size can hold; the 64-bit parameter
    // lets the request arrive unwrapped and be refused.
    EXPECT_FALSE(dib.Alloc(std::uint64_t{1} << 31));
    EXPECT_EQ(dib.Data(), nullptr);
    EXPECT_FALSE(dib.Alloc(0));
    ASSERT_TRUE(dib.Alloc(64));
    EXPECT_TRUE(dib.OwnsBlock());
    // The last byte is read to show that the block is cleared right up to its end.
    EXPECT_EQ(dib.Data()[63], 0);
    dib.Free();
    EXPECT_EQ(dib.Data(), nullptr);
    // Without a block there is no header to work from, so the accessors must answer null or 0
    // instead of computing an address.
    EXPECT_EQ(dib.ColourTable(), nullptr);
    EXPECT_EQ(dib.BitsOffset(), 0u);

    platform::ImageDevice reference(4, 4);
    TOffscreenDC buffer({2, 2}, &reference, false);
    buffer.SetPixel({1, 1}, platform::MakeColour(0, 0, 255));
    ASSERT_TRUE(buffer.MakePackedDib(&dib, 24));
    platform::IndexedImageDevice device(6, 6);
    // The blue pixel at (1, 1) lands at (3 + 1, 2 + 1) = (4, 3). The setting must be 0 here, since
    // the same call fails below once it is 1. Unlike TBitmapDib, a packed bitmap of 24 bits is
    // accepted for the dithered draw.
    ASSERT_TRUE(dib.Draw(&device, 3, 2, true));
    EXPECT_EQ(testsupport::ColourBounds(testsupport::PixelsOf(device), Rgb(0, 0, 255)),
              (platform::Rect{4, 3, 5, 4}));
    EXPECT_FALSE(dib.Draw(nullptr, 0, 0, true));

    TRegistry(kSection).PutShort("DIB", 1);
    ReadDibSetting(kSection, false);
    platform::IndexedImageDevice untouched(6, 6);
    EXPECT_FALSE(dib.Draw(&untouched, 0, 0, true));
    // All 6 x 6 = 36 pixels are still white, so the refused draw touched nothing.
    EXPECT_EQ(testsupport::CountColour(testsupport::PixelsOf(untouched), Rgb(255, 255, 255)), 36);
    // This test is outside the DibSetting fixture and has no TearDown to restore the setting, so
    // it does so itself.
    TRegistry(kSection).PutShort("DIB", 0);
    ReadDibSetting(kSection, false);
}

TEST(TGraphicsPort, CopyRectToClipboardPutsThePortRectangle) {
    platform::ImageDevice device(20, 20);
    TGraphicsPort port;
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    port.FillRectColour({2, 2, 9, 7}, RGBColour16{0xFF00, 0, 0, 0, 0});
    port.FillRectColour({5, 4, 12, 10}, RGBColour16{0, 0, 0xFF00, 0, 0});
    // The rectangle is 8 x 6 and cuts through both fills, so the copy must contain red and blue
    // and cannot pass by being of one colour.
    const platform::Rect rect{3, 3, 11, 9};
    ASSERT_TRUE(port.CopyRectToClipboard(rect));
    platform::PixelImage copied;
    ASSERT_TRUE(platform::GetClipboardImage(&copied));
    ASSERT_EQ(copied.width, 8);
    ASSERT_EQ(copied.height, 6);
    const platform::PixelImage all = testsupport::PixelsOf(device);
    int differing = 0;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            differing += copied.At(x, y) != all.At(x + 3, y + 3) ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(testsupport::CountColour(copied, Rgb(255, 0, 0)), 0);
    EXPECT_GT(testsupport::CountColour(copied, Rgb(0, 0, 255)), 0);
    // BeginDrawing does not make the port current: it is drawing at this point, yet the size is 0
    // until SetCurrentPort is called.
    EXPECT_EQ(DeviceBitmapBytes(3, 2), 0u); // no current port
    TGraphicsPort* previous = SetCurrentPort(&port);
    EXPECT_EQ(DeviceBitmapBytes(3, 2), 24u); // 96 bits in 16-bit words: 12 bytes a row
    // The old port goes back before the local one is destroyed; otherwise the current port would
    // be a dangling pointer.
    SetCurrentPort(previous);
    port.EndDrawing();

    TGraphicsPort idle;
    // A port that has not begun drawing has no device to copy from and reports false.
    EXPECT_FALSE(idle.CopyRectToClipboard(rect));
}

} // namespace
