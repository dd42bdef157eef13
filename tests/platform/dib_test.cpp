// BMP files and image resources read into bitmaps with their colour tables, the packed form of
// any bitmap, and the draw service's stand-in.
#include "platform/dib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/bmp_reader.h"
#include "platform/image_list.h"
#include "platform/palette.h"
#include "platform/window_probe.h"
#include "tests/support/bmp_files.h"
#include "tests/support/pixels.h"

namespace {

using testsupport::BmpFileBytes;
using testsupport::BmpImage;
using testsupport::Rgb;

// Shared by many of the tests below, so they stay const: a test that needs a damaged or altered
// file changes its own copy of the bytes from BmpFileBytes, not these images.
const BmpImage kFourColours = testsupport::FourColourBmp();
const BmpImage kTrueColour = testsupport::TrueColourBmp();

// A round trip: each image is written as a file by the test helper, read back by ReadBmp and
// compared field by field. For images with a table the listed values are indexes, which BmpPixels
// turns into the colours that ReadBmp must give.
TEST(ReadBmp, PixelsAndTablesAtEachBitCount) {
    struct Case {
        const char* name;
        BmpImage image;
    };
    // The narrow widths are there for the row rules. Nine pixels of 1 bit fill one byte and a
    // single bit of the next, and the 2 bytes are padded to 4; three pixels of 4 bits take a byte
    // and a half, again padded to 4. A 32-bit row needs no padding.
    const Case cases[] = {
        {"8 bits, four colours", kFourColours},
        {"24 bits", kTrueColour},
        {"1 bit, 9 wide (row padding)",
         {9,
          2,
          1,
          {Rgb(0, 0, 0), Rgb(255, 255, 255)},
          {1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}}},
        {"4 bits, 3 wide", {3, 1, 4, {Rgb(9, 9, 9), Rgb(1, 1, 1), Rgb(7, 0, 7)}, {2, 0, 1}}},
        {"32 bits", {1, 2, 32, {}, {Rgb(12, 34, 56), Rgb(255, 0, 128)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = BmpFileBytes(c.image);
        platform::DecodedImage out;
        ASSERT_TRUE(platform::ReadBmp(bytes.data(), bytes.size(), &out));
        EXPECT_EQ(out.width, c.image.width);
        EXPECT_EQ(out.height, c.image.height);
        EXPECT_EQ(out.bitCount, c.image.bitCount);
        EXPECT_EQ(out.pixels, testsupport::BmpPixels(c.image));
        EXPECT_EQ(out.table, c.image.table);
    }
}

TEST(ReadBmp, TopDownRowsAnd16BitAndBitFieldPixels) {
    // Only the sign of the height changes; the stored rows stay where they are. A negative height
    // says that the first stored row is the top one, so (200, 100, 50) comes out in the lower row,
    // at index 3 of the 2 x 2 image.
    std::vector<std::uint8_t> topDown = BmpFileBytes(kTrueColour);
    testsupport::PutLittleEndian32(&topDown, testsupport::kBmpHeightAt,
                                   static_cast<std::uint32_t>(-2));
    platform::DecodedImage out;
    ASSERT_TRUE(platform::ReadBmp(topDown.data(), topDown.size(), &out));
    EXPECT_EQ(out.pixels[0], Rgb(0, 0, 0)); // the file's first row is now the top one
    EXPECT_EQ(out.pixels[3], Rgb(200, 100, 50));

    // One pixel of 16 bits, 5-5-5: pure red, and half-way blue (15 of 31).
    std::vector<std::uint8_t> sixteen = BmpFileBytes({2, 1, 24, {}, {0, 0}});
    // The 24-bit file is turned into a 16-bit one in place. Writing one byte is enough, because
    // the field is little-endian and its high byte is already 0.
    sixteen[testsupport::kBmpBitCountAt] = 16;
    // The 24-bit row was 2 x 3 = 6 bytes padded to 8, so the pixel data starts 8 bytes before the
    // end. The two 16-bit pixels need just the first 4 of these.
    const std::size_t rows = sixteen.size() - 8;
    // Each pixel is stored low byte first. 0x7C00 has the five red bits set, 31 of 31, and widens
    // to 255; 0x000F is blue 15, which widens to 3840 / 31 = 123 with the rounding used in the
    // expectation.
    sixteen[rows] = 0x00;
    sixteen[rows + 1] = 0x7C;
    sixteen[rows + 2] = 0x0F;
    sixteen[rows + 3] = 0x00;
    ASSERT_TRUE(platform::ReadBmp(sixteen.data(), sixteen.size(), &out));
    EXPECT_EQ(out.pixels[0], Rgb(255, 0, 0));
    EXPECT_EQ(out.pixels[1], Rgb(0, 0, (15 * 255 + 15) / 31));

    // 32 bits with masks after the header: red in the low byte, blue in the high byte.
    std::vector<std::uint8_t> fields = BmpFileBytes({1, 1, 32, {}, {0}});
    // Three little-endian masks in the order red, green, blue: 0x000000FF, 0x0000FF00 and
    // 0xFF000000. No mask covers the third byte of a pixel, so 0x33 below must not show up in the
    // result.
    const std::uint8_t masks[12] = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF};
    // The file header of 14 bytes and the info header of 40 end at 54, where the masks belong.
    // They push the pixel from 54 to 66, so the offset field has to be rewritten as well, and
    // compression 3 tells the reader that masks are present.
    fields.insert(fields.begin() + 54, masks, masks + 12);
    testsupport::PutLittleEndian32(&fields, testsupport::kBmpOffBitsAt, 66);
    testsupport::PutLittleEndian32(&fields, testsupport::kBmpCompressionAt, 3);
    const std::uint8_t pixel[4] = {0x11, 0x22, 0x33, 0x44};
    std::memcpy(fields.data() + 66, pixel, 4);
    ASSERT_TRUE(platform::ReadBmp(fields.data(), fields.size(), &out));
    EXPECT_EQ(out.pixels[0], Rgb(0x11, 0x22, 0x44));
}

TEST(ReadBmp, RefusesDamagedTruncatedAndOversizedFilesAndKeepsTheOutput) {
    const std::vector<std::uint8_t> good = BmpFileBytes(kFourColours);
    struct Case {
        const char* name;
        // Offset 0 can stand for "no change" because the file's signature is there, which no case
        // alters through this field.
        std::size_t at; // a 32-bit field to change, or 0
        std::uint32_t value;
        std::size_t cut;          // bytes cut from the end
        std::uint32_t height = 0; // the height field, when not 0
    };
    // The plane count and the bit count are neighbouring 16-bit fields, so one 32-bit write at the
    // planes sets both: 2 | 8u << 16 is two planes at 8 bits. The size cases count 4 bytes a
    // pixel: 8192 x 8193 x 4 is 256 MiB and 32768 bytes. Height -2^31 is the one negative height
    // whose positive counterpart does not fit in 32 signed bits.
    const Case cases[] = {
        {"one row byte missing", 0, 0, 1},
        {"header only", 0, 0, good.size() - 30},
        {"two planes", testsupport::kBmpPlanesAt, 2 | 8u << 16, 0},
        {"7 bits per pixel", testsupport::kBmpPlanesAt, 1 | 7u << 16, 0},
        {"run-length compressed", testsupport::kBmpCompressionAt, 1, 0},
        {"more colours than 8 bits hold", testsupport::kBmpColoursUsedAt, 257, 0},
        {"colour table past the end", testsupport::kBmpColoursUsedAt, 200, 0},
        {"rows past the end", testsupport::kBmpOffBitsAt, 0x7FFFFFFF, 0},
        {"width 0", testsupport::kBmpWidthAt, 0, 0},
        {"width 16385", testsupport::kBmpWidthAt, 16385, 0},
        {"16384 x 16384 (1 GiB of pixels)", testsupport::kBmpWidthAt, 16384, 0, 16384},
        {"8192 x 8193 (just over 256 MiB of pixels)", testsupport::kBmpWidthAt, 8192, 0, 8193},
        {"height 0", testsupport::kBmpHeightAt, 0, 0},
        {"height -2^31", testsupport::kBmpHeightAt, 0x80000000u, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the intact file, so a refusal comes from that case's own change
        // and not from an earlier one.
        std::vector<std::uint8_t> bytes = good;
        if (c.at != 0) {
            testsupport::PutLittleEndian32(&bytes, c.at, c.value);
        }
        if (c.height != 0) {
            testsupport::PutLittleEndian32(&bytes, testsupport::kBmpHeightAt, c.height);
        }
        // The cut comes after the field writes, which need the full header in place. The "header
        // only" case keeps 30 bytes, fewer than the 54 of the two headers.
        bytes.resize(bytes.size() - c.cut);
        platform::DecodedImage out;
        // A marker that a reader would not leave by chance: if ReadBmp cleared or partly filled
        // its output before refusing the file, the width would no longer be 77.
        out.width = 77;
        EXPECT_FALSE(platform::ReadBmp(bytes.data(), bytes.size(), &out));
        EXPECT_EQ(out.width, 77);
        EXPECT_TRUE(out.pixels.empty());
    }
    const std::uint8_t notBmp[] = {'P', 'K', 3, 4};
    platform::DecodedImage out;
    EXPECT_FALSE(platform::ReadBmp(notBmp, sizeof notBmp, &out));
    EXPECT_EQ(platform::LoadDibBytes(notBmp, sizeof notBmp), 0u);
    // The contents are empty, so there is no image to load whether or not the file could be
    // written; the result must be the null handle.
    EXPECT_EQ(platform::LoadDibFile(testsupport::WriteTestFile("missing-dir/none.bmp", {})), 0u);
}

TEST(Dib, LoadedBitmapKeepsItsBitCountTableAndPixels) {
    const std::string path =
        testsupport::WriteTestFile("four_colours.bmp", BmpFileBytes(kFourColours));
    const platform::OwnedObject dib(platform::LoadDibFile(path));
    ASSERT_TRUE(dib);
    EXPECT_TRUE(platform::IsDibSection(dib.Get()));
    platform::BitmapInfo info;
    ASSERT_TRUE(platform::GetBitmapInfo(dib.Get(), &info));
    EXPECT_EQ(info.bitsPerPixel, 8);
    EXPECT_EQ(info.bytesPerRow, 4); // 3 bytes padded to 4
    EXPECT_EQ(platform::BitmapByteSize(dib.Get()), 8u);

    // The buffer has room for more entries than the image has. The call returns the number it
    // copied, limited to what is left in the table: 4 from entry 0, and 2 from entry 2. RgbQuad
    // lists blue first, so {30, 20, 10, 0} is the colour (10, 20, 30).
    platform::RgbQuad table[8];
    ASSERT_EQ(platform::GetDibColourTable(dib.Get(), 0, 8, table), 4);
    EXPECT_EQ(table[3], (platform::RgbQuad{30, 20, 10, 0}));
    EXPECT_EQ(platform::GetDibColourTable(dib.Get(), 2, 8, table), 2);

    platform::MemoryDevice memory;
    memory.SelectObject(dib.Get());
    const platform::PixelImage pixels = testsupport::PixelsOf(memory);
    EXPECT_EQ(pixels.pixels, testsupport::BmpPixels(kFourColours));
    // The stock bitmap takes the place of dib in the device, so that dib is no longer selected
    // anywhere when it goes out of scope.
    memory.SelectObject(platform::GetStockObject(platform::kStockDefaultBitmap));
}

TEST(Dib, ImageResourcesByIdAndByName) {
    // The images must be registered before the first load, since id 7001 and the name TESTPICTURE
    // are looked up among the resources.
    ASSERT_TRUE(testsupport::AddTestImages());
    const platform::OwnedObject strip(platform::LoadDibResource(7001));
    platform::BitmapInfo info;
    ASSERT_TRUE(platform::GetBitmapInfo(strip.Get(), &info));
    EXPECT_EQ(info.width, 48);
    EXPECT_EQ(info.bitsPerPixel, 1);

    const platform::OwnedObject picture(platform::LoadDibResource("TESTPICTURE"));
    platform::RgbQuad table[4];
    ASSERT_EQ(platform::GetDibColourTable(picture.Get(), 0, 4, table), 3);
    EXPECT_EQ(table[0], (platform::RgbQuad{0, 0, 255, 0}));
    EXPECT_EQ(table[2], (platform::RgbQuad{255, 0, 0, 0}));

    // The device-dependent form of a 1-bit image is monochrome: black where the image is.
    const platform::OwnedObject mono(platform::LoadBitmapResource(7001));
    ASSERT_TRUE(platform::GetBitmapInfo(mono.Get(), &info));
    EXPECT_EQ(info.bitsPerPixel, 1);
    // 48 pixels of 1 bit are exactly 6 bytes. These rows are not padded to a multiple of 4 as DIB
    // rows are, which would make 8.
    EXPECT_EQ(info.bytesPerRow, 6);
    std::vector<std::uint8_t> bits(platform::BitmapByteSize(mono.Get()));
    ASSERT_TRUE(platform::GetBitmapBits(mono.Get(), bits.size(), bits.data()));
    // Rows run from the top and the leftmost pixel is the highest bit; a clear bit is black. For
    // (34, 2) the row starts at byte 12, 34 / 8 gives byte 4 with 2 left over, so the bit 0x20 is
    // clear and the byte is 0xDF.
    EXPECT_EQ(bits[0], 0x7F);      // (0, 0) black
    EXPECT_EQ(bits[6 + 2], 0xBF);  // (17, 1) black: byte 2, second bit
    EXPECT_EQ(bits[12 + 4], 0xDF); // (34, 2)

    EXPECT_EQ(platform::LoadDibResource(7999), 0u);
    EXPECT_EQ(platform::LoadDibResource(""), 0u);
}

// The toolbar images' step after loading: the four greys of the button palette take the
// current button colours, in colour bitmaps and in a monochrome one, which becomes colour.
TEST(Dib, ButtonColoursMappedAfterLoading) {
    ASSERT_TRUE(testsupport::AddTestImages());
    using platform::MakeColour;
    // The order pairs this list with the colours below and with the greys being replaced: black
    // becomes the text colour, (128, 128, 128) the shadow, (192, 192, 192) the face and white the
    // highlight. The chosen colours all differ, so a mix-up of two roles shows.
    const std::int32_t indexes[] = {platform::kColourButtonText, platform::kColourButtonShadow,
                                    platform::kColourButtonFace, platform::kColourButtonHighlight};
    const platform::Colour chosen[] = {MakeColour(10, 20, 30), MakeColour(90, 0, 0),
                                       MakeColour(0, 170, 0), MakeColour(250, 250, 0)};
    // The desktop colours outlive this test, so the old ones are kept here and put back by the
    // loop at the end; other tests would otherwise see the chosen ones.
    platform::Colour saved[4];
    for (int i = 0; i < 4; ++i) {
        saved[i] = platform::SystemColour(indexes[i]);
        platform::SetDesktopColour(indexes[i], chosen[i]);
    }
    // Reads one pixel of 32-bit rows from the top, which have no padding. The bytes are blue,
    // green, red and an unused one, hence the reversed order for MakeColour. With width 48, pixel
    // (1, 0) starts at byte 4.
    const auto pixelAt = [](const std::vector<std::uint8_t>& bits, int width, int x, int y) {
        const std::size_t k = static_cast<std::size_t>((y * width + x) * 4);
        return platform::MakeColour(bits[k + 2], bits[k + 1], bits[k]);
    };

    const platform::OwnedObject mono(platform::LoadBitmapResource(7001));
    ASSERT_TRUE(platform::MapButtonColours(mono.Get()));
    // The bitmap is asked for its format and size only after the mapping, because the same handle
    // now stands for 32-bit pixels and a buffer sized for the 1-bit form would be too small.
    platform::BitmapInfo info;
    ASSERT_TRUE(platform::GetBitmapInfo(mono.Get(), &info));
    EXPECT_EQ(info.bitsPerPixel, 32);
    std::vector<std::uint8_t> bits(platform::BitmapByteSize(mono.Get()));
    ASSERT_TRUE(platform::GetBitmapBits(mono.Get(), bits.size(), bits.data()));
    EXPECT_EQ(pixelAt(bits, 48, 0, 0), chosen[0]) << "black";
    EXPECT_EQ(pixelAt(bits, 48, 1, 0), chosen[3]) << "white";

    platform::ImageDevice screen(4, 4);
    const platform::OwnedObject colour(platform::CreateCompatibleBitmap(screen, 3, 1));
    // Three pixels, blue byte first: the dark grey, the grey, and (1, 2, 3), which is close to
    // black but not equal to it and so checks that only exact matches are replaced.
    const std::uint8_t raw[] = {128, 128, 128, 0, 192, 192, 192, 0, 3, 2, 1, 0};
    ASSERT_TRUE(platform::SetBitmapBits(colour.Get(), sizeof raw, raw));
    ASSERT_TRUE(platform::MapButtonColours(colour.Get()));
    // The buffer still has the size of the 48-pixel image; it is cut to these 12 bytes and cleared
    // so that no earlier result can pass for a new one.
    bits.assign(sizeof raw, 0);
    ASSERT_TRUE(platform::GetBitmapBits(colour.Get(), bits.size(), bits.data()));
    EXPECT_EQ(pixelAt(bits, 3, 0, 0), chosen[1]) << "dark grey";
    EXPECT_EQ(pixelAt(bits, 3, 1, 0), chosen[2]) << "grey";
    EXPECT_EQ(pixelAt(bits, 3, 2, 0), MakeColour(1, 2, 3)) << "any other colour stays";

    EXPECT_FALSE(platform::MapButtonColours(0));
    for (int i = 0; i < 4; ++i) {
        platform::SetDesktopColour(indexes[i], saved[i]);
    }
}

TEST(Dib, PackedRowsOfACompatibleBitmapAt24And8Bits) {
    platform::ImageDevice screen(4, 4);
    const platform::OwnedObject bitmap(platform::CreateCompatibleBitmap(screen, 3, 2));
    // Top row red and white and a grey of the halftone ramp; bottom row the cube's (51, 102, 153).
    const std::uint8_t grey = static_cast<std::uint8_t>((20 * 255 + 20) / 41);
    // Rows from the top, four bytes a pixel with blue first. The grey is step 20 of a ramp in
    // 41sts of 255: 5120 / 41 = 124. It is the ramp's 20th grey, so its index below is 216 + 19 =
    // 235.
    const std::uint8_t raw[] = {0,   0,   255, 0, 255, 255, 255, 0, grey, grey, grey, 0,
                                153, 102, 51,  0, 153, 102, 51,  0, 0,    0,    0,    0};
    ASSERT_TRUE(platform::SetBitmapBits(bitmap.Get(), sizeof raw, raw));

    platform::BitmapInfoHeader header;
    header.width = 3;
    header.height = 2;
    header.bitCount = 24;
    // Filled with 0xEE rather than 0, so that the zeros expected in the padding bytes prove that
    // the call wrote them.
    std::vector<std::uint8_t> rows(24, 0xEE);
    ASSERT_EQ(platform::GetDibBits(bitmap.Get(), 0, 2, rows.data(), rows.size(), &header, nullptr),
              2);
    EXPECT_EQ(header.sizeImage, 24u); // 9 bytes padded to 12, two rows
    // Bottom-up: the first row is the bottom one, blue, green, red, then padding zeros.
    const std::vector<std::uint8_t> expected{153, 102, 51,   153,  102,  51, 0,   0,
                                             0,   0,   0,    0,    0,    0,  255, 255,
                                             255, 255, grey, grey, grey, 0,  0,   0};
    EXPECT_EQ(rows, expected);

    // The same header is used again for an indexed form. Three pixels now take 3 bytes padded to
    // 4, so two rows fit in 8 bytes.
    header.bitCount = 8;
    std::vector<platform::RgbQuad> table(256);
    std::vector<std::uint8_t> indices(8);
    ASSERT_EQ(platform::GetDibBits(bitmap.Get(), 0, 2, indices.data(), indices.size(), &header,
                                   table.data()),
              2);
    EXPECT_EQ(header.clrUsed, 256u);
    // The halftone cube runs red slowest in steps of 51, then 40 greys.
    const std::vector<std::uint8_t> expectedIndices{
        1 * 36 + 2 * 6 + 3, 1 * 36 + 2 * 6 + 3, 0, 0, 5 * 36, 215, 216 + 19, 0};
    // An index of the cube is red * 36 + green * 6 + blue, in steps of 51. (51, 102, 153) is steps
    // 1, 2 and 3, so 36 + 12 + 3 = 51; red is 5 * 36 = 180, and white is 180 + 30 + 5 = 215, the
    // last entry before the greys.
    EXPECT_EQ(indices, expectedIndices);
    EXPECT_EQ(table[215], (platform::RgbQuad{255, 255, 255, 0}));

    header.height = 3; // not the bitmap's height
    EXPECT_EQ(
        platform::GetDibBits(bitmap.Get(), 0, 2, indices.data(), indices.size(), &header, nullptr),
        0);
    // The height is put right first, or the call would be refused for it and say nothing about the
    // buffer, which at 7 bytes is one short of the two rows.
    header.height = 2;
    EXPECT_EQ(platform::GetDibBits(bitmap.Get(), 0, 2, indices.data(), 7, &header, nullptr), 0);
}

TEST(Dib, StandInDrawsPackedBitsStretchedByPlainCopy) {
    platform::BitmapInfoHeader header;
    header.width = 2;
    header.height = 1;
    header.planes = 1;
    header.bitCount = 4;
    header.clrUsed = 2;
    const platform::RgbQuad table[2] = {{0, 0, 255, 0}, {255, 0, 0, 0}}; // red, blue
    // At 4 bits the high half of a byte is the left pixel, so 0x01 is index 0, red, then index 1,
    // blue. The other three bytes pad the row to 4.
    const std::uint8_t bits[4] = {0x01, 0, 0, 0};
    platform::ImageDevice device(8, 4);
    const platform::DibDrawHandle handle = platform::OpenDibDraw();
    ASSERT_NE(handle, 0u);
    EXPECT_TRUE(platform::BeginDibDraw(handle, header, 2, 1));
    ASSERT_TRUE(platform::DibDraw(handle, device, {0, 0, 4, 2}, header, table, bits, sizeof bits,
                                  {0, 0, -1, -1}, false));
    const platform::PixelImage pixels = testsupport::PixelsOf(device);
    // Each source pixel covers a 2 x 2 block of the 4 x 2 target. The bounds meet exactly at x =
    // 2, so the stretch repeats pixels and does not blend them at the edge.
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(255, 0, 0)), (platform::Rect{0, 0, 2, 2}));
    EXPECT_EQ(testsupport::ColourBounds(pixels, Rgb(0, 0, 255)), (platform::Rect{2, 0, 4, 2}));
    // One byte less than the padded row must be refused, even though the two pixels themselves lie
    // in the first byte.
    EXPECT_FALSE(platform::DibDraw(handle, device, {0, 0, 4, 2}, header, table, bits, 3,
                                   {0, 0, -1, -1}, false));
    EXPECT_TRUE(platform::CloseDibDraw(handle));
    // A handle is good for one close. After that both a second close and a draw with it must
    // report failure.
    EXPECT_FALSE(platform::CloseDibDraw(handle));
    EXPECT_FALSE(platform::DibDraw(handle, device, {0, 0, 4, 2}, header, table, bits, sizeof bits,
                                   {0, 0, -1, -1}, false));
}

// What a loaded image looks like to a test, in a form that the cases can also write out as their
// expected value. The zeros and empty lists are what DecodeBytes returns when nothing could be
// loaded.
struct Decoded {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::vector<std::uint32_t> table; // 0x00RRGGBB
    std::vector<std::uint32_t> pixels;
};

// Loads the bytes through LoadDibBytes and reads everything back from the bitmap. A failed load
// gives an empty Decoded instead of stopping, so the caller's comparisons report it under the name
// of the case.
Decoded DecodeBytes(const std::vector<std::uint8_t>& bytes) {
    Decoded d;
    const platform::OwnedObject dib(platform::LoadDibBytes(bytes.data(), bytes.size()));
    platform::BitmapInfo info;
    if (!dib || !platform::GetBitmapInfo(dib.Get(), &info)) {
        return d;
    }
    d.width = info.width;
    d.height = info.height;
    d.bitCount = info.bitsPerPixel;
    // 256 entries are the most that 8 bits can index. An image without a table is expected to give
    // no entries, which leaves d.table empty.
    platform::RgbQuad table[256];
    const int colours = platform::GetDibColourTable(dib.Get(), 0, 256, table);
    for (int i = 0; i < colours; ++i) {
        d.table.push_back(Rgb(table[i].red, table[i].green, table[i].blue));
    }
    platform::MemoryDevice memory;
    memory.SelectObject(dib.Get());
    d.pixels = testsupport::PixelsOf(memory).pixels;
    memory.SelectObject(platform::GetStockObject(platform::kStockDefaultBitmap));
    return d;
}

std::vector<std::uint8_t> TextBytes(const std::string& text) {
    // Each char becomes the byte with the same bits, also from 0x80 up where char may be negative,
    // so binary pixel data can be written in a string.
    return {text.begin(), text.end()};
}

std::vector<std::uint8_t> FixtureBytes(const std::string& name) {
    // Binary mode and the stream-buffer iterators hand over every byte, including blanks and line
    // ends. A file that cannot be opened gives an empty vector, which then decodes to an empty
    // result.
    std::ifstream in(std::string(CORVALIND_PLATFORM_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Images of the formats that Qt reads itself keep their size, bit count, table and pixels: an
// indexed image its table, others 24 bits, or 32 with alpha (pixels without it).
TEST(Dib, ImagesOfTheBuiltInFormatsKeepTheirBitCountTableAndPixels) {
    const BmpImage twoColours{3, 2, 1, {0x000000, 0xFFFFFF}, {0, 1, 1, 1, 0, 0}};
    // The top byte is alpha. The expected pixels are the same values with that byte dropped, not
    // scaled by it: 0x80C86432 gives 0xC86432, and the fully transparent 0x00FFFFFF stays white.
    const BmpImage withAlpha{2, 2, 32, {}, {0x80C86432, 0xFF010203, 0x00FFFFFF, 0x40102030}};
    const std::vector<std::uint32_t> greys = {0x000000, 0x808080, 0xFFFFFF};
    // The raw grey map has its length given, 11 header bytes and 3 pixels, because its first pixel
    // is a zero byte that would otherwise end the string. In the plain bitmap the table is white
    // then black, so an index equals the file's digit. The XPM row "ba" names the second colour
    // first, which tells table order from pixel order.
    const struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Decoded expected;
    } cases[] = {
        {"png, 8-bit palette",
         testsupport::PngFileBytes(kFourColours),
         {3, 2, 8, kFourColours.table, testsupport::BmpPixels(kFourColours)}},
        {"png, 1-bit palette",
         testsupport::PngFileBytes(twoColours),
         {3, 2, 1, twoColours.table, testsupport::BmpPixels(twoColours)}},
        {"png, RGB",
         testsupport::PngFileBytes(kTrueColour),
         {2, 2, 24, {}, testsupport::BmpPixels(kTrueColour)}},
        {"png, RGB and alpha",
         testsupport::PngFileBytes(withAlpha),
         {2, 2, 32, {}, {0xC86432, 0x010203, 0xFFFFFF, 0x102030}}},
        {"plain pixmap",
         TextBytes("P3\n2 1\n255\n255 0 0  10 20 30\n"),
         {2, 1, 24, {}, {0xFF0000, 0x0A141E}}},
        {"raw grey map",
         TextBytes(std::string("P5 3 1 255\n\x00\x80\xFF", 14)),
         {3, 1, 24, {}, greys}},
        {"plain bitmap (1 is black)",
         TextBytes("P1\n3 1\n1 0 1\n"),
         {3, 1, 1, {0xFFFFFF, 0x000000}, {0x000000, 0xFFFFFF, 0x000000}}},
        {"XPM",
         TextBytes("/* XPM */\nstatic const char* x[] = {\n\"2 1 2 1\",\n"
                   "\"a c #FF0000\",\n\"b c #0000FF\",\n\"ba\"};\n"),
         {2, 1, 8, {0xFF0000, 0x0000FF}, {0x0000FF, 0xFF0000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded d = DecodeBytes(c.bytes);
        EXPECT_EQ(d.width, c.expected.width);
        EXPECT_EQ(d.height, c.expected.height);
        EXPECT_EQ(d.bitCount, c.expected.bitCount);
        EXPECT_EQ(d.table, c.expected.table);
        EXPECT_EQ(d.pixels, c.expected.pixels);
    }
}

// Other formats are still found from their contents (by Qt's image-format plugins).
TEST(Dib, GifAndJpegImagesAreStillRead) {
    // Six pixels at width 3 make two rows. Only pixels and width are compared, so the order of the
    // GIF's colour table is left open.
    const Decoded gif = DecodeBytes(FixtureBytes("six_colours.gif"));
    EXPECT_EQ(gif.pixels, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF,
                                                      0x000000, 0x0A141E}));
    EXPECT_EQ(gif.width, 3);

    // 16 x 16 of (200, 60, 30), within the loss of its encoding
    const Decoded jpeg = DecodeBytes(FixtureBytes("solid_16.jpg"));
    // The count has to stop the test when it is wrong: with no pixels at all the loop below would
    // pass without checking anything.
    ASSERT_EQ(jpeg.pixels.size(), 256u);
    EXPECT_EQ(jpeg.bitCount, 24);
    for (const std::uint32_t p : jpeg.pixels) {
        const int r = static_cast<int>(p >> 16);
        const int g = static_cast<int>(p >> 8 & 0xFF);
        const int b = static_cast<int>(p & 0xFF);
        // The differences of the three channels are added up, so 6 is the limit for a pixel as a
        // whole; (202, 58, 31) is off by 5 and passes. The first pixel beyond it ends the test,
        // which spares up to 256 equal messages.
        ASSERT_LE(std::abs(r - 200) + std::abs(g - 60) + std::abs(b - 30), 6) << std::hex << p;
    }
}

TEST(Dib, IndexedTestDeviceReportsEightBits) {
    const platform::IndexedImageDevice device(4, 4);
    // The colour depth of a device is the product of the two values, so neither is checked alone.
    EXPECT_EQ(device.BitsPerPixel() * device.Planes(), 8);
    // The argument is a bit count: 4 bits give 2^4 = 16 entries, and with 1 bit the second entry
    // is white.
    EXPECT_EQ(platform::HalftoneEntries(4).size(), 16u);
    EXPECT_EQ(platform::HalftoneEntries(1)[1], (platform::PaletteEntry{255, 255, 255, 0}));
}

} // namespace
