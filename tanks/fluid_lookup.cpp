/*
 * Matches typed text against the fluid slots from the lowest up, so the lower slot wins when two
 * fit. Slot 0 stands for no match, which is why the loops begin at 1 and why FindFluidByName goes
 * on searching while the result is 0.
 */
#include "tanks/fluid_lookup.h"

#include <algorithm>

#include "foundation/number_text.h"  // TextToReal
#include "foundation/string_utils.h" // ChangeCase
#include "tanks/tank_model.h"

namespace {

constexpr int kFirstMatchedSlot = 1;
constexpr int kLastMatchedSlot = kFluidSlots - 1;
constexpr std::size_t kLongestNamePrefix = 7;

std::string Upper(std::string text) {
    ChangeCase(&text, true);
    return text;
}

} // namespace

bool ParseSpecificGravity(const std::string& text, double* sgOut, std::int32_t* fluidOut) {
    // A sign or an exponent makes the text non-numeric: "-1" and "1e0" both give false.
    const bool numeric = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == ',' || c == '.';
    });
    if (numeric) {
        // 0 would later divide a weight; an empty text reads as 0.
        const double v = TextToReal(text);
        if (v > 0.0 && v < 10.0) {
            *fluidOut = 0;
            *sgOut = v;
        }
    }
    return numeric;
}

void FindFluidByCode(const std::string& text, double* /*sgOut*/, std::int32_t* fluidOut) {
    const std::string prefix = Upper(text).substr(0, 2);
    *fluidOut = 0;
    if (prefix.empty()) {
        return;
    }
    for (int slot = kFirstMatchedSlot; slot <= kLastMatchedSlot; ++slot) {
        if (Fluid(slot).code == prefix) {
            *fluidOut = slot;
            return;
        }
    }
}

void FindFluidByName(const std::string& text, double* sgOut, std::int32_t* fluidOut) {
    const std::string upper = Upper(text);
    *fluidOut = 0;
    if (upper.size() < 3) {
        FindFluidByCode(upper, sgOut, fluidOut);
    }
    // The inner break leaves the slot loop only; the found slot then ends this one. A text shorter
    // than n is compared whole, so "abc" at n = 7 fits only a name that is exactly ABC, and at n =
    // 3 any name beginning with it.
    for (std::size_t n = kLongestNamePrefix; *fluidOut == 0 && n >= 1; --n) {
        const std::string prefix = upper.substr(0, n);
        if (prefix.empty()) {
            continue;
        }
        for (int slot = kFirstMatchedSlot; slot <= kLastMatchedSlot; ++slot) {
            if (Upper(Fluid(slot).name).substr(0, n) == prefix) {
                *fluidOut = slot;
                break;
            }
        }
    }
    // An empty text ends here too. On a match the specific gravity is left as the caller had it.
    if (*fluidOut == 0) {
        *sgOut = 1.0;
    }
}
