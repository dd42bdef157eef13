// Value types of the drawing layer: points, rectangles, colours and object handles.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Half-open in drawing: a fill covers left..right-1 and top..bottom-1.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The platform colour value 0xMMBBGGRR: red in the low byte, the mode byte on top (0 plain
// colour; the other modes are read as plain colours by these devices).
using Colour = std::uint32_t;
constexpr Colour kInvalidColour = 0xFFFFFFFFu;
constexpr Colour MakeColour(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// A drawing object in the layer's table: pen, brush, font or region. 0 is no object.
using ObjectHandle = std::uint32_t;

// Pixels read from a device, row by row from the top, each a word 0x00RRGGBB.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

} // namespace platform
