// Page geometry conversions between twips (1440 per inch), page-setup units (hundredths of a
// millimetre when metric, thousandths of an inch otherwise) and device pixels. Each side is
// converted with MulDiv (nearest integer, halves away from zero); every form changes the
// rectangle in place, and the device forms do nothing without a device.
#pragma once

#include <cstdint>

#include "platform/dc.h"

constexpr std::int32_t kTwipsPerInch = 1440;
constexpr std::int32_t kMetricPageUnitsPerInch = 2540;
constexpr std::int32_t kInchPageUnitsPerInch = 1000;

void ScaleRect(platform::Rect* rect, std::int32_t numerator, std::int32_t denominator);
void ScaleRectXY(platform::Rect* rect, std::int32_t xNumerator, std::int32_t xDenominator,
                 std::int32_t yNumerator, std::int32_t yDenominator);
// Each side to the nearest multiple of 10, halves away from zero.
void RoundRectToTens(platform::Rect* rect);
void PageUnitsToTwips(platform::Rect* rect, bool metric);
void TwipsToPageUnits(platform::Rect* rect, bool metric);
void PixelsToTwips(const platform::Dc* device, platform::Rect* rect);
void TwipsToPixels(const platform::Dc* device, platform::Rect* rect);
