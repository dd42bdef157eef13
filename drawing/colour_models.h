// Colour models of the drawing layer: RGBColour16 to hue, saturation and value and back, blends
// through that model, and the hue ramp of the shaded rendering.
//
// Hue, saturation and value lie in 0..1. No input gives a component outside 0..65535: results
// are clamped, and a NaN hue, saturation, value, fraction or brightness counts as 0.
#pragma once

#include "foundation/rgb_colour.h"

// Writes red, green and blue; the mode and pad bytes stay as they were. A hue of 1 (or more,
// or below 0) counts as 0; a value of 0 or less gives black.
void HSVToRGBColour16(float hue, float saturation, float value, RGBColour16* out);
void RGBColour16ToHSV(const RGBColour16& colour, float* hue, float* saturation, float* value);

// Each of hue, saturation and value interpolated linearly at t (clamped to 0..1), converted
// into out.
void BlendHSV(float hue1, float saturation1, float value1, float hue2, float saturation2,
              float value2, float t, RGBColour16* out);
// The hues and saturations of both colours blended at t (clamped to 0..1), at full value.
void BlendColoursHSV(const RGBColour16& colour1, const RGBColour16& colour2, float t,
                     RGBColour16* out);

// The shaded rendering's ramp: hue 0..65535 (as a real) round six segments, each channel at
// most 60000 times brightness (0..1); mode and pad 0.
RGBColour16 HueRampColour(double hue, double brightness);
