// Colour models.
#include "drawing/colour_models.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

double Finite(double x) {
    return std::isnan(x) ? 0.0 : x;
}

std::uint16_t Component(double x) {
    // Truncation toward zero of x times 65535, kept within the component's range.
    const double scaled = std::clamp(Finite(x) * 65535.0, 0.0, 65535.0);
    return static_cast<std::uint16_t>(scaled);
}

} // namespace

void HSVToRGBColour16(float hue, float saturation, float value, RGBColour16* out) {
    const double h = Finite(hue);
    const double s = Finite(saturation);
    const double v = Finite(value);
    if (v <= 0.0) {
        out->red = out->green = out->blue = 0;
        return;
    }
    double f = 6.0 * h;
    if (f >= 6.0 || f < 0.0) {
        f = 0.0;
    }
    const int i = static_cast<int>(std::floor(f));
    const double r = f - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * r);
    const double t = v * (1.0 - s * (1.0 - r));
    double red = v;
    double green = t;
    double blue = p;
    switch (i) {
    case 1:
        red = q, green = v, blue = p;
        break;
    case 2:
        red = p, green = v, blue = t;
        break;
    case 3:
        red = p, green = q, blue = v;
        break;
    case 4:
        red = t, green = p, blue = v;
        break;
    case 5:
        red = v, green = p, blue = q;
        break;
    default:
        break;
    }
    out->red = Component(red);
    out->green = Component(green);
    out->blue = Component(blue);
}

void RGBColour16ToHSV(const RGBColour16& colour, float* hue, float* saturation, float* value) {
    const double r = colour.red / 65535.0;
    const double g = colour.green / 65535.0;
    const double b = colour.blue / 65535.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    const double s = max != 0.0 ? d / max : 0.0;
    double h = 0.0;
    if (s != 0.0) {
        const double rc = (max - r) / d;
        const double gc = (max - g) / d;
        const double bc = (max - b) / d;
        if (max == r) {
            h = min == g ? 5.0 + bc : 1.0 - gc;
        } else if (max == g) {
            h = min == b ? 1.0 + rc : 3.0 - bc;
        } else {
            h = min == r ? 3.0 + gc : 5.0 - rc;
        }
        h /= 6.0;
        if (h == 1.0) {
            h = 0.0;
        }
    }
    *hue = static_cast<float>(h);
    *saturation = static_cast<float>(s);
    *value = static_cast<float>(max);
}

void BlendHSV(float hue1, float saturation1, float value1, float hue2, float saturation2,
              float value2, float t, RGBColour16* out) {
    const double f = std::clamp(Finite(t), 0.0, 1.0);
    auto mix = [f](float a, float b) {
        const double x = Finite(a);
        return static_cast<float>(x + f * (Finite(b) - x));
    };
    HSVToRGBColour16(mix(hue1, hue2), mix(saturation1, saturation2), mix(value1, value2), out);
}

void BlendColoursHSV(const RGBColour16& colour1, const RGBColour16& colour2, float t,
                     RGBColour16* out) {
    float h1 = 0, s1 = 0, v1 = 0;
    float h2 = 0, s2 = 0, v2 = 0;
    RGBColour16ToHSV(colour1, &h1, &s1, &v1);
    RGBColour16ToHSV(colour2, &h2, &s2, &v2);
    BlendHSV(h1, s1, 1.0f, h2, s2, 1.0f, t, out);
}

namespace {

double Ramp(double y) {
    if (y >= 0.0 && y <= 1.0) {
        return 0.0;
    }
    if (y > 1.0 && y < 3.0) {
        return (y - 1.0) / 2.0;
    }
    if (y >= 3.0 && y <= 4.0) {
        return 1.0;
    }
    if (y > 4.0 && y <= 6.0) {
        return 1.0 - (y - 4.0) / 2.0;
    }
    return 0.0;
}

std::uint16_t RampChannel(double x, double offset, double brightness) {
    double y = x + offset;
    if (y == 6.0) {
        y = 0.0;
    } else if (y > 6.0) {
        y -= 6.0 * std::trunc(y / 6.0);
    } else if (y < 0.0) {
        y = 0.0;
    }
    const double level = std::round(Ramp(y) * 60000.0 * brightness); // halves away from zero
    return static_cast<std::uint16_t>(std::clamp(level, 0.0, 65535.0));
}

} // namespace

RGBColour16 HueRampColour(double hue, double brightness) {
    const double x = Finite(hue) / 10922.3333;
    const double b = Finite(brightness);
    RGBColour16 colour;
    if (!std::isfinite(x) || !std::isfinite(b)) {
        return colour;
    }
    colour.red = RampChannel(x, 3.0, b);
    colour.green = RampChannel(x, 7.0, b);
    colour.blue = RampChannel(x, 5.0, b);
    return colour;
}
