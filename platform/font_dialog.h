// The standard font dialog on a logical-font record. Only standard types here.
#pragma once

#include <cstdint>

#include "platform/logical_font.h"

namespace platform {

// Font dialog flags.
inline constexpr std::uint32_t kFontScreenFonts = 0x0001;
inline constexpr std::uint32_t kFontEffects = 0x0100; // colour, underline, strike-out
inline constexpr std::uint32_t kFontNoFaceSelection = 0x00080000;
inline constexpr std::uint32_t kFontNoStyleSelection = 0x00100000;
inline constexpr std::uint32_t kFontLimitSize = 0x00002000; // sizes minSize..maxSize points

// Edits the record in place: true on OK, the record with a character (negative) height in
// pixels at 96 per inch; false, the record untouched, on Cancel. In tests a queued answer of
// kind "font" stands in: button 1 is OK with fill called on the LogicalFont* to give back,
// button 2 is Cancel.
bool ChooseFont(LogicalFont* font, std::uint32_t flags, int minSize = 1, int maxSize = 32767);

} // namespace platform
