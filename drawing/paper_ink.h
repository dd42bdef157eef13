// Ink and pens on paper: colours that read on white, line widths in millimetres.
#pragma once

#include <cstdint>

#include "foundation/rgb_colour.h"

class TGraphicsPort;

// The colour as it prints on white paper: a colour of luminance 0.6 or less as it is, a
// lighter grey (chroma below 0.2, white included) black, a lighter colour darkened to
// luminance 0.35 in the same hue. Luminance and chroma of the 0..1 components.
RGBColour16 InkOnPaper(const RGBColour16& colour);

// Pen widths on paper, millimetres: the outline of the hull, a graph's curves.
inline constexpr double kHullLineMm = 0.25;
inline constexpr double kCurveLineMm = 0.3;

// A pen width of mm millimetres in the port's device pixels, at least 1.
std::int32_t PenWidthOnPaper(const TGraphicsPort& port, double mm);
// The same with its fraction, for TGraphicsPort::SetPenWidthExact; 0 without a resolution.
double PenPixelsOnPaper(const TGraphicsPort& port, double mm);
