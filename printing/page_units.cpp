/*
 * Converts page rectangles in place between twips, page-setup units and device pixels. The
 * conversions end in ScaleRectXY, which multiplies by the target's units per inch and divides by
 * the source's, so opposite directions swap the two numbers. Page-setup units are also rounded to
 * tens, on the side where the rectangle is in those units. The rectangle pointer is used
 * unchecked; a null device leaves the rectangle as it was.
 */
#include "printing/page_units.h"

#include "platform/font.h"

namespace {

std::int32_t PageUnitsPerInch(bool metric) {
    return metric ? kMetricPageUnitsPerInch : kInchPageUnitsPerInch;
}

// 2547 leaves remainder 7 and becomes 2540 + 10 = 2550; -2545 leaves -5 and becomes -2540 - 10 =
// -2550.
std::int32_t RoundToTens(std::int32_t value) {
    const std::int32_t remainder = value % 10; // takes the sign of the value
    std::int32_t rounded = value - remainder;
    if (remainder >= 5) {
        rounded += 10;
    } else if (remainder <= -5) {
        rounded -= 10;
    }
    return rounded;
}

} // namespace

void ScaleRect(platform::Rect* rect, std::int32_t numerator, std::int32_t denominator) {
    ScaleRectXY(rect, numerator, denominator, numerator, denominator);
}

void ScaleRectXY(platform::Rect* rect, std::int32_t xNumerator, std::int32_t xDenominator,
                 std::int32_t yNumerator, std::int32_t yDenominator) {
    rect->left = platform::MulDiv(rect->left, xNumerator, xDenominator);
    rect->right = platform::MulDiv(rect->right, xNumerator, xDenominator);
    rect->top = platform::MulDiv(rect->top, yNumerator, yDenominator);
    rect->bottom = platform::MulDiv(rect->bottom, yNumerator, yDenominator);
}

void RoundRectToTens(platform::Rect* rect) {
    rect->left = RoundToTens(rect->left);
    rect->top = RoundToTens(rect->top);
    rect->right = RoundToTens(rect->right);
    rect->bottom = RoundToTens(rect->bottom);
}

void PageUnitsToTwips(platform::Rect* rect, bool metric) {
    // Rounding comes before scaling, while the sides are still page units: metric 2544 becomes
    // 2540, then exactly 1440 twips.
    RoundRectToTens(rect);
    ScaleRect(rect, kTwipsPerInch, PageUnitsPerInch(metric));
}

void TwipsToPageUnits(platform::Rect* rect, bool metric) {
    ScaleRect(rect, PageUnitsPerInch(metric), kTwipsPerInch);
    // Rounding comes last here: 1000 twips scale to 1764 metric units, then round to 1760.
    RoundRectToTens(rect);
}

void PixelsToTwips(const platform::Dc* device, platform::Rect* rect) {
    if (device == nullptr) {
        return;
    }
    ScaleRectXY(rect, kTwipsPerInch, device->PixelsPerInchX(), kTwipsPerInch,
                device->PixelsPerInchY());
}

void TwipsToPixels(const platform::Dc* device, platform::Rect* rect) {
    if (device == nullptr) {
        return;
    }
    ScaleRectXY(rect, device->PixelsPerInchX(), kTwipsPerInch, device->PixelsPerInchY(),
                kTwipsPerInch);
}
