// The layer's logical-font record: what a font is made from. The fields and their meaning are
// those of the stored 60-byte record above the layer; face names are Windows-1252 bytes.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct LogicalFont {
    std::int32_t height = 0; // < 0: character height in device pixels; > 0: cell height; 0: default
    std::int32_t width = 0;  // average character width; 0: matched to the height
    std::int32_t escapement = 0; // tenths of a degree, counter-clockwise (900 reads upward)
    std::int32_t orientation = 0;
    std::int32_t weight = 0; // 400 normal, 700 bold; 600 and above draw bold
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0; // low bits pitch (1 fixed, 2 variable), high bits family
    std::array<char, 32> faceName{}; // zero-terminated
};

} // namespace platform
