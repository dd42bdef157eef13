/*
 * Adapts screen colours and line widths for printing. A colour is judged by its luminance and, if
 * too light, scaled down as a whole; a width goes from millimetres through the port's resolution
 * to pixels, with the whole-number form built on the fractional one.
 */
#include "drawing/paper_ink.h"

#include <algorithm>
#include <cmath>

#include "drawing/graphics_port.h"

namespace {

constexpr double kFull = 65535.0;
constexpr double kLightestInk = 0.6; // luminance on white paper
constexpr double kDarkenedInk = 0.35;
constexpr double kGreyChroma = 0.2; // below it a colour counts as a grey
constexpr double kMmPerInch = 25.4;

} // namespace

RGBColour16 InkOnPaper(const RGBColour16& colour) {
    const double r = colour.red / kFull;
    const double g = colour.green / kFull;
    const double b = colour.blue / kFull;
    // The weights add up to 1, so white has luminance 1.
    const double luminance = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    if (luminance <= kLightestInk) {
        return colour;
    }
    RGBColour16 ink = colour;
    const double chroma = std::max({r, g, b}) - std::min({r, g, b});
    // One factor for all three components keeps their ratios. Yellow (65535, 65535, 0) has
    // luminance 0.9278, so f is about 0.377 and red and green become 24722. The factor stays below
    // 1, so the casts cannot overflow.
    const double f = chroma < kGreyChroma ? 0.0 : kDarkenedInk / luminance;
    ink.red = static_cast<std::uint16_t>(std::lround(colour.red * f));
    ink.green = static_cast<std::uint16_t>(std::lround(colour.green * f));
    ink.blue = static_cast<std::uint16_t>(std::lround(colour.blue * f));
    return ink;
}

double PenPixelsOnPaper(const TGraphicsPort& port, double mm) {
    const platform::Dc* dc = port.Context();
    const int ppi = dc != nullptr ? dc->PixelsPerInchX() : 0;
    // At 600 pixels per inch, 0.25 mm gives about 5.9 pixels, which PenWidthOnPaper rounds to 6.
    return ppi > 0 ? mm * ppi / kMmPerInch : 0.0;
}

std::int32_t PenWidthOnPaper(const TGraphicsPort& port, double mm) {
    const double pixels = PenPixelsOnPaper(port, mm);
    // Written as a negation so that a NaN width also ends as 1.
    if (!(pixels >= 1.0)) {
        return 1;
    }
    return static_cast<std::int32_t>(std::lround(std::min(pixels, 1000.0)));
}
