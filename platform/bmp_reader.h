// The reader of BMP files (outside input): uncompressed images of 1, 4, 8, 16, 24 and 32 bits
// per pixel, bit-field masks at 16 and 32 bits, with the core, the 40-byte and the later
// information headers. Only standard types cross this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Images beyond these are refused.
constexpr std::int32_t kMaxImageSide = 16384;
constexpr std::uint64_t kMaxImageBytes = std::uint64_t{256} << 20; // of the 32-bit pixels

struct DecodedImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    int bitCount = 0;                  // bits per pixel of the file: 1, 4, 8, 16, 24 or 32
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB words, rows top-down
    std::vector<std::uint32_t> table;  // colour table (0x00RRGGBB) of images of up to 8 bits
};

// False, and out left as it was, for bytes that are not a whole BMP file the reader takes:
// a truncated or damaged file, a compressed one, or one beyond the limits above. A pixel
// index past the end of the colour table reads as black.
bool ReadBmp(const std::uint8_t* data, std::size_t size, DecodedImage* out);

} // namespace platform
