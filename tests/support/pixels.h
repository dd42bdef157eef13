// Pixel checks for drawing tests: counts, bounding boxes and comparisons of images read
// from devices (PixelImage words 0x00RRGGBB), and a PNG to look at.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dc.h"
#include "platform/draw_types.h"

namespace testsupport {

constexpr std::uint32_t Rgb(int red, int green, int blue) {
    return static_cast<std::uint32_t>(((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF));
}

// The device's pixels; an empty image for a device without pixels.
platform::PixelImage PixelsOf(const platform::Dc& dc);

// Pixels of this colour within rect (cut to the image).
int CountColour(const platform::PixelImage& image, const platform::Rect& rect,
                std::uint32_t colour);
int CountColour(const platform::PixelImage& image, std::uint32_t colour); // the whole image
// The smallest rectangle holding every pixel of the colour; (0, 0, 0, 0) when there is none.
platform::Rect ColourBounds(const platform::PixelImage& image, std::uint32_t colour);
// The part of the image inside rect (which lies inside the image).
platform::PixelImage Cropped(const platform::PixelImage& image, const platform::Rect& rect);
// Pixels that differ; every pixel of a differs when the sizes do.
int DifferingPixels(const platform::PixelImage& a, const platform::PixelImage& b);
// True when each pixel of either image has its colour in the other within distance pixels
// (horizontally and vertically, a square neighbourhood).
bool EqualWithinDistance(const platform::PixelImage& a, const platform::PixelImage& b,
                         int distance);
// Writes the image as a PNG file to look at; false when it cannot be written.
bool WritePng(const platform::PixelImage& image, const std::string& path);

} // namespace testsupport
