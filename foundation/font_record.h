// The font records that settings store: the platform's logical-font record and the stored
// part of a text style.
#pragma once

#include <cstdint>

#include "platform/logical_font.h"

// The logical-font record, 60 bytes when stored: five 32-bit fields, eight bytes, the face.
using LogicalFont = platform::LogicalFont;

// A text style as settings store it (76 bytes, of which these fields carry the settings).
struct FontRecord {
    LogicalFont logFont;
    std::int16_t styleWord = 0; // the style's first 16-bit field
    std::int32_t pointSize = 0; // valid 1..72
    std::uint8_t styleByte = 0;
    std::int16_t styleWord2 = 0; // the style's second 16-bit field
};
