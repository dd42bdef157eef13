/*
 * Checks the conversions between twips (1440 to the inch), page-setup units and device pixels, and
 * the scaling of rectangles. Each function changes the rectangle it is given in place, so a test
 * converts a copy or goes on from the previous result. Expected values are written out as numbers,
 * so the tests do not repeat the arithmetic they check.
 */
#include "printing/page_units.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

TEST(PageUnits, RoundRectToTensRoundsHalvesAwayFromZero) {
    Rect rect{15, 14, -15, -14};
    RoundRectToTens(&rect);
    EXPECT_EQ(rect, (Rect{20, 10, -20, -10}));
}

struct PageCase {
    const char* name;
    Rect twips;
    bool metric;
    Rect pageUnits;
};

// Page-setup units computed by hand: 2540 per inch metric, 1000 per inch otherwise, to tens.
const PageCase kPageCases[] = {
    {"A4 metric", {0, 0, 11904, 16836}, true, {0, 0, 21000, 29700}},
    {"Letter inch", {0, 0, 12240, 15840}, false, {0, 0, 8500, 11000}},
    {"margins metric", {720, 720, 720, 720}, true, {1270, 1270, 1270, 1270}},
    {"margins inch", {720, 720, 720, 720}, false, {500, 500, 500, 500}},
};

TEST(PageUnits, TwipsToPageUnitsAndBack) {
    for (const PageCase& c : kPageCases) {
        SCOPED_TRACE(c.name);
        Rect rect = c.twips;
        TwipsToPageUnits(&rect, c.metric);
        EXPECT_EQ(rect, c.pageUnits);
        // Back to twips: within one page unit (10 after rounding to tens) of the start.
        PageUnitsToTwips(&rect, c.metric);
        // Ten page units are 10 * 1440 / 2540 = 5.7 twips metric and 14.4 in inches, rounded up.
        const int tolerance = c.metric ? 6 : 15;
        EXPECT_NEAR(rect.right, c.twips.right, tolerance);
        EXPECT_NEAR(rect.bottom, c.twips.bottom, tolerance);
    }
}

TEST(PageUnits, PageUnitsToTwipsRoundsToTensFirst) {
    Rect rect{0, 0, 2005, 2004}; // 2010 and 2000 hundredths of a millimetre
    PageUnitsToTwips(&rect, true);
    EXPECT_EQ(rect.right, 1140);  // 2010 * 1440 / 2540 = 1139.5
    EXPECT_EQ(rect.bottom, 1134); // 2000 * 1440 / 2540 = 1133.9
}

TEST(PageUnits, TwipsAndDevicePixels) {
    platform::PrinterImageDevice printer(100, 100, 600);
    Rect rect{720, 720, 1440, 14400};
    TwipsToPixels(&printer, &rect);
    // At 600 pixels an inch, 720 twips are half an inch, 300 pixels.
    EXPECT_EQ(rect, (Rect{300, 300, 600, 6000}));
    PixelsToTwips(&printer, &rect);
    EXPECT_EQ(rect, (Rect{720, 720, 1440, 14400}));

    // Without a device both conversions leave the rectangle as it is.
    Rect untouched{1, 2, 3, 4};
    TwipsToPixels(nullptr, &untouched);
    PixelsToTwips(nullptr, &untouched);
    EXPECT_EQ(untouched, (Rect{1, 2, 3, 4}));
}

TEST(PageUnits, ScaleRectXYScalesEachAxis) {
    Rect rect{10, 10, 30, 30};
    ScaleRectXY(&rect, 1, 4, 3, 2); // 2.5 rounds away from zero
    EXPECT_EQ(rect, (Rect{3, 15, 8, 45}));
    // Continues from the scaled rectangle and doubles both axes.
    ScaleRect(&rect, 2, 1);
    EXPECT_EQ(rect, (Rect{6, 30, 16, 90}));
}

} // namespace
