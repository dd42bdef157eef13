// BMP files written byte by byte for the tests of the bitmap readers: a 14-byte file header, a
// 40-byte information header, the colour table and the rows bottom-up, padded to 4 bytes. The
// same images as PNG files, for the readers of other images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct BmpImage {
    int width = 0;
    int height = 0;
    int bitCount = 24;                 // 1, 4, 8, 24 or 32
    std::vector<std::uint32_t> table;  // 0x00RRGGBB; its size is the used-colours count
    std::vector<std::uint32_t> values; // rows top-down: indices up to 8 bits, else 0x00RRGGBB
};

// Offsets of header fields, for tests that damage a file.
constexpr std::size_t kBmpOffBitsAt = 10;
constexpr std::size_t kBmpWidthAt = 18;
constexpr std::size_t kBmpHeightAt = 22;
constexpr std::size_t kBmpPlanesAt = 26;
constexpr std::size_t kBmpBitCountAt = 28;
constexpr std::size_t kBmpCompressionAt = 30;
constexpr std::size_t kBmpColoursUsedAt = 46;

std::vector<std::uint8_t> BmpFileBytes(const BmpImage& image);
// A PNG file of the image: a palette image up to 8 bits, RGB at 24, RGB and alpha (the values'
// top byte) at 32; rows unfiltered.
std::vector<std::uint8_t> PngFileBytes(const BmpImage& image);
// The pixels the image stands for (0x00RRGGBB, top-down): table entries up to 8 bits.
std::vector<std::uint32_t> BmpPixels(const BmpImage& image);
// Two samples: 3 x 2 at 8 bits with a four-colour table, and 2 x 2 at 24 bits.
BmpImage FourColourBmp();
BmpImage TrueColourBmp();
void PutLittleEndian32(std::vector<std::uint8_t>* bytes, std::size_t at, std::uint32_t value);
// Adds the test bitmaps to the program's resources (data/test_images.rc): 7001 a 48 x 16
// one-bit strip whose cell c has its one black pixel at (c - 1, c - 1), 7002 a white 40 x 20
// one-bit image, TESTPICTURE a 3 x 2 PNG indexed in red, green and blue. False on an error.
bool AddTestImages();
// Writes the bytes to a file in the test's temporary folder; its path.
std::string WriteTestFile(const std::string& name, const std::vector<std::uint8_t>& bytes);

} // namespace testsupport
