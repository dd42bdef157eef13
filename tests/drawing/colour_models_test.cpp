// Colour models: HSV conversions against hand-worked values of the hexcone model, blends at
// and beyond their ends, the hue ramp over its six segments, and bad inputs.
#include "drawing/colour_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Takes int so that the tables need no casts. Channels must lie in 0..65535: the narrowing would
// silently turn 65536 into 0.
RGBColour16 Colour(int red, int green, int blue, int mode = 0) {
    RGBColour16 c;
    c.red = static_cast<std::uint16_t>(red);
    c.green = static_cast<std::uint16_t>(green);
    c.blue = static_cast<std::uint16_t>(blue);
    c.mode = static_cast<std::uint8_t>(mode);
    return c;
}

// The 16-bit channels are promoted to int before the subtraction, so a result below the expected
// value gives a negative difference instead of wrapping. The default tolerance of 0 demands an
// exact match; mode and pad are not looked at.
void ExpectColour(const RGBColour16& c, int red, int green, int blue, int tolerance = 0) {
    EXPECT_LE(std::abs(c.red - red), tolerance) << "red " << c.red;
    EXPECT_LE(std::abs(c.green - green), tolerance) << "green " << c.green;
    EXPECT_LE(std::abs(c.blue - blue), tolerance) << "blue " << c.blue;
}

TEST(ColourModels, HSVToRGBGivesTheHexconeCorners) {
    struct Case {
        const char* name;
        float h, s, v;
        int red, green, blue;
    };
    const Case cases[] = {
        {"red", 0.0f, 1.0f, 1.0f, 65535, 0, 0},
        {"cyan at half a turn", 0.5f, 1.0f, 1.0f, 0, 65535, 65535},
        {"a hue of one is a hue of zero", 1.0f, 1.0f, 1.0f, 65535, 0, 0},
        {"green at a third", 1.0f / 3.0f, 1.0f, 1.0f, 0, 65535, 0},
        {"grey: no saturation", 0.7f, 0.0f, 0.5f, 32767, 32767, 32767},
        {"value zero is black whatever the hue", 0.3f, 0.8f, 0.0f, 0, 0, 0},
        {"negative value is black", 0.3f, 0.8f, -1.0f, 0, 0, 0},
        {"value above one is clamped", 0.0f, 1.0f, 2.0f, 65535, 0, 0},
        {"NaN hue counts as 0", std::nanf(""), 1.0f, 1.0f, 65535, 0, 0},
        {"NaN value counts as 0", 0.5f, 1.0f, std::nanf(""), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting values show whether the conversion writes its result: where black is
        // expected, a green of 2 or a blue of 3 left in place would exceed the tolerance of 1.
        RGBColour16 out = Colour(1, 2, 3, 1);
        out.pad = 7;
        HSVToRGBColour16(c.h, c.s, c.v, &out);
        // One unit is allowed for rounding: half value is 0.5 * 65535 = 32767.5, which may end as
        // either neighbour.
        ExpectColour(out, c.red, c.green, c.blue, 1);
        EXPECT_EQ(out.mode, 1); // mode and pad are left alone
        EXPECT_EQ(out.pad, 7);
    }
}

TEST(ColourModels, RGBToHSVAndBackWithinOneUnit) {
    struct Case {
        const char* name;
        int red, green, blue;
        float h, s, v; // the hexcone's values: hue in turns
    };
    // Rose shows the wrap below zero. Red is the maximum and (g - b) / d is about -0.5, or -30
    // degrees, which must come out as 330. For grey and black no hue is defined and 0 is expected.
    const Case cases[] = {
        {"red", 65535, 0, 0, 0.0f, 1.0f, 1.0f},
        {"grey", 30000, 30000, 30000, 0.0f, 0.0f, 30000 / 65535.0f},
        {"black", 0, 0, 0, 0.0f, 0.0f, 0.0f},
        {"yellow", 65535, 65535, 0, 1.0f / 6.0f, 1.0f, 1.0f},
        {"blue", 0, 0, 65535, 4.0f / 6.0f, 1.0f, 1.0f},
        {"rose: 330 degrees", 65535, 0, 32768, 330.0f / 360.0f, 1.0f, 1.0f},
        {"orange: 30 degrees", 65535, 32768, 0, 30.0f / 360.0f, 1.0f, 1.0f},
        // 60 x ((b - r) / d + 2) = 170 degrees.
        {"a pale teal", 20000, 50000, 45000, 170.0f / 360.0f, 0.6f, 50000 / 65535.0f},
        // 60 x ((r - g) / d + 4) = 270 degrees.
        {"a dark violet", 20000, 5000, 35000, 270.0f / 360.0f, 30000.0f / 35000.0f,
         35000 / 65535.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // -1 is outside the range of all three results, so an output that is not written fails the
        // checks.
        float h = -1, s = -1, v = -1;
        RGBColour16ToHSV(Colour(c.red, c.green, c.blue), &h, &s, &v);
        // One channel unit is 1 / 65535, about 1.5e-5, so this tolerance is just over one unit.
        EXPECT_NEAR(h, c.h, 2e-5);
        EXPECT_NEAR(s, c.s, 2e-5);
        EXPECT_NEAR(v, c.v, 2e-5);
        RGBColour16 back;
        // The way back starts from the computed values, not from the table's, so the check covers
        // the round trip a caller would make.
        HSVToRGBColour16(h, s, v, &back);
        ExpectColour(back, c.red, c.green, c.blue, 1);
    }
}

TEST(ColourModels, BlendsClampTheFractionAndRunAtFullValue) {
    // Both colours are deliberately dark. The results reach 65535 all the same, because
    // BlendColoursHSV takes hue from its inputs but not their value.
    const RGBColour16 darkRed = Colour(30000, 0, 0);
    const RGBColour16 darkBlue = Colour(0, 0, 30000);
    struct Case {
        const char* name;
        float t;
        int red, green, blue;
    };
    // Red is hue 0, blue hue 2/3; halfway lies hue 1/3, green.
    const Case cases[] = {
        {"before the start: colour 1 at full value", -0.5f, 65535, 0, 0},
        {"beyond the end: colour 2 at full value", 2.0f, 0, 0, 65535},
        {"halfway through the hues", 0.5f, 0, 65535, 0},
        {"NaN counts as 0", std::nanf(""), 65535, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RGBColour16 out;
        BlendColoursHSV(darkRed, darkBlue, c.t, &out);
        ExpectColour(out, c.red, c.green, c.blue, 1);
    }
    RGBColour16 out;
    // In contrast to the blend above, value is interpolated here: 0.2 + 0.25 * (0.6 - 0.2) = 0.3,
    // and 0.3 * 65535 = 19660.5.
    BlendHSV(0.0f, 0.0f, 0.2f, 0.0f, 0.0f, 0.6f, 0.25f, &out); // greys: value 0.3
    ExpectColour(out, 19660, 19660, 19660, 1);
}

TEST(ColourModels, HueRampRunsRoundItsSixSegments) {
    // Ramp of y: 0 on 0..1, rising to 1 on 1..3, 1 on 3..4, falling to 0 on 4..6; the red,
    // green and blue channels read it at x + 3, x + 1 and x + 5 (mod 6), x = hue / 10922.33.
    struct Case {
        const char* name;
        double x;
        double red, green, blue; // ramp levels
    };
    // For x = 1.5 red reads the ramp at 4.5, which is 0.75, green at 2.5, also 0.75, and blue at
    // 6.5, which wraps to 0.5 and gives 0.
    const Case cases[] = {
        {"hue 0", 0.0, 1.0, 0.0, 0.5},       {"segment 1", 0.5, 1.0, 0.25, 0.25},
        {"segment 2", 1.5, 0.75, 0.75, 0.0}, {"segment 3", 2.5, 0.25, 1.0, 0.25},
        {"segment 4", 3.5, 0.0, 0.75, 0.75}, {"segment 5", 4.5, 0.25, 0.25, 1.0},
        {"segment 6", 5.5, 0.75, 0.0, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RGBColour16 full = HueRampColour(c.x * 10922.3333, 1.0);
        // A full ramp level at brightness 1 is 60000, not 65535. The levels are multiples of a
        // quarter, so products such as 60000 * 0.25 = 15000 are whole and can be compared without
        // tolerance.
        ExpectColour(full, static_cast<int>(60000 * c.red), static_cast<int>(60000 * c.green),
                     static_cast<int>(60000 * c.blue));
        EXPECT_EQ(full.mode, 0);
        const RGBColour16 dim = HueRampColour(c.x * 10922.3333, 0.5);
        ExpectColour(dim, static_cast<int>(30000 * c.red), static_cast<int>(30000 * c.green),
                     static_cast<int>(30000 * c.blue));
    }
}

TEST(ColourModels, HueRampKeepsBadInputsInRange) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double hue, brightness;
        int red, green, blue;
    };
    // Clamping is done per channel after scaling. At brightness 2 red would be 120000 and is cut
    // to 65535, while blue, 0.5 * 120000 = 60000, fits and stays. NaN and infinity differ as hues:
    // NaN acts as hue 0, infinity gives black.
    const Case cases[] = {
        {"NaN brightness counts as 0", 0.0, nan, 0, 0, 0},
        {"NaN hue counts as hue 0", nan, 1.0, 60000, 0, 30000},
        {"negative brightness gives black", 0.0, -1.0, 0, 0, 0},
        {"too bright is clamped", 0.0, 2.0, 65535, 0, 60000},
        {"an infinite hue gives black", inf, 1.0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectColour(HueRampColour(c.hue, c.brightness), c.red, c.green, c.blue);
    }
}

} // namespace
