// Pixel checks for drawing tests.
#include "tests/support/pixels.h"

#include <algorithm>

#include "platform/window_probe.h"

namespace testsupport {

platform::PixelImage PixelsOf(const platform::Dc& dc) {
    platform::PixelImage image;
    dc.ReadPixels(&image);
    return image;
}

platform::PixelImage Cropped(const platform::PixelImage& image, const platform::Rect& rect) {
    platform::PixelImage part;
    // The right and bottom edges are exclusive: {2, 3, 5, 7} gives a part 3 wide and 4 high.
    // Nothing is cut to the image here, unlike in CountColour, so rect has to lie inside it.
    part.width = rect.right - rect.left;
    part.height = rect.bottom - rect.top;
    part.pixels.reserve(static_cast<std::size_t>(part.width) * static_cast<std::size_t>(part.height));
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
            part.pixels.push_back(image.At(x, y));
        }
    }
    return part;
}

int CountColour(const platform::PixelImage& image, const platform::Rect& rect,
                std::uint32_t colour) {
    int count = 0;
    // Cutting the loop limits keeps At inside the image: a rect from x = -2 to 3 counts columns 0
    // to 2, and one wholly outside runs no loop and gives 0.
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, image.height); ++y) {
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, image.width); ++x) {
            count += image.At(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

int CountColour(const platform::PixelImage& image, std::uint32_t colour) {
    return CountColour(image, {0, 0, image.width, image.height}, colour);
}

platform::Rect ColourBounds(const platform::PixelImage& image, std::uint32_t colour) {
    // The box starts inside out, so the first match sets all four edges: a lone pixel at (4, 2)
    // gives {4, 2, 5, 3}. A match makes right at least 1, so a right edge still at -1 means that
    // the colour was not found.
    platform::Rect box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    return box.right < 0 ? platform::Rect{} : box;
}

int DifferingPixels(const platform::PixelImage& a, const platform::PixelImage& b) {
    // The loop below uses one index for both images, so it may run only when their sizes agree.
    if (a.width != b.width || a.height != b.height) {
        return a.width * a.height;
    }
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        count += a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
    return count;
}

namespace {

bool HasNear(const platform::PixelImage& image, int x, int y, std::uint32_t colour, int d) {
    // The square is cut at the image edges: with d = 1 the corner (0, 0) looks at four pixels, and
    // with d = 0 only the pixel itself is looked at.
    for (int v = std::max(y - d, 0); v <= std::min(y + d, image.height - 1); ++v) {
        for (int u = std::max(x - d, 0); u <= std::min(x + d, image.width - 1); ++u) {
            if (image.At(u, v) == colour) {
                return true;
            }
        }
    }
    return false;
}

// One direction of the comparison: each pixel of a must have its colour near the same place in b.
// Both images must have the same size. Comparing the pixel in place first saves the neighbourhood
// search for the pixels that agree.
bool CoveredBy(const platform::PixelImage& a, const platform::PixelImage& b, int d) {
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) != b.At(x, y) && !HasNear(b, x, y, a.At(x, y), d)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool EqualWithinDistance(const platform::PixelImage& a, const platform::PixelImage& b,
                         int distance) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    // One direction is not enough. If a is all white and b has one black dot, every pixel of a
    // finds white nearby in b, and only the way back notices that a has no black.
    return CoveredBy(a, b, distance) && CoveredBy(b, a, distance);
}

bool WritePng(const platform::PixelImage& image, const std::string& path) {
    return platform::WritePixelImagePng(image, path);
}

} // namespace testsupport
