// Ink of a one-bit image read from its stored rows (0 bits ink), for tests that check drawn
// images against them.
#pragma once

#include "drawing/bit_icon.h"

namespace testsupport {

inline bool IsIconInk(const TBitIcon& icon, int x, int y) {
    const int rowBytes = (icon.Side() + 15) / 16 * 2;
    return (icon.Rows().At(y * rowBytes + x / 8 + 1) & (0x80 >> (x % 8))) == 0;
}

// Ink pixels within side x side.
inline int IconInkCount(const TBitIcon& icon) {
    int ink = 0;
    for (int y = 0; y < icon.Side(); ++y) {
        for (int x = 0; x < icon.Side(); ++x) {
            ink += IsIconInk(icon, x, y) ? 1 : 0;
        }
    }
    return ink;
}

} // namespace testsupport
