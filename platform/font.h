// Fonts: font objects from the logical-font record, realised per device at its resolution,
// with the faces the layer pins (DejaVu Sans and DejaVu Sans Mono of the fonts-dejavu-core
// package), text metrics, the font families of a device, and MulDiv. Only standard types.
//
// Faces: "System", "Arial", "Symbol", "Small Fonts", "MS Sans Serif", the Japanese Gothic face
// (Shift-JIS bytes 82 6C 82 72 20 83 53 83 56 83 62 83 4E) and an empty face give DejaVu Sans;
// "Courier New", "Courier", a fixed pitch (low bits 1) or the modern family (0x30) give DejaVu
// Sans Mono. Any other face the machine has is used as it is; the rest go by pitch and family.
// Heights: < 0 the character height in device pixels, > 0 the cell height, 0 a default of
// 9 points at the device's resolution; character heights are kept within 1..16384 pixels.
// Weight 600 and above draws bold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_objects.h"
#include "platform/logical_font.h"

namespace platform {

class Dc;

ObjectHandle CreateFontObject(const LogicalFont& font);
bool GetFontRecord(ObjectHandle font, LogicalFont* record); // false for a handle of no font

// The family that draws a record: "DejaVu Sans", "DejaVu Sans Mono" or a face of the machine.
std::string ResolvedFamily(const LogicalFont& font);
// The family the windowing system matched when the record was realised (for checks).
std::string RealisedFamily(const LogicalFont& font);

// Begins looking for the pinned faces on a worker (fontconfig's first, slow use) while the
// caller goes on; the first font use takes its answer. Once told that the application exists
// (FaceSearchMayFillDatabase, which does nothing before), the worker fills Qt's font database.
// WaitForFaceSearch ends the worker (before the application goes).
void StartFaceSearch();
void FaceSearchMayFillDatabase();
void WaitForFaceSearch();
// Empty when the pinned faces were found; otherwise the message, reported once on the error
// stream at the first font use, that fonts-dejavu-core is needed.
std::string FontSetupProblem();

// Metrics of a font on a device, in device pixels.
struct TextMetrics {
    std::int32_t height = 0; // ascent + descent
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::int32_t internalLeading = 0; // height less the character height
    std::int32_t externalLeading = 0;
    std::int32_t averageCharWidth = 0;
    std::int32_t maxCharWidth = 0;
    std::int32_t weight = 400;
    std::uint8_t italic = 0;
    std::uint8_t underlined = 0;
    std::uint8_t struckOut = 0;
    // Family in the high bits (0x20 sans, 0x30 modern); low bits 0x01 variable pitch,
    // 0x02 vector, 0x04 outline font.
    std::uint8_t pitchAndFamily = 0;
    std::uint8_t charSet = 0;
};

// The font families of a device: each once, ANSI character set, outline fonts (kind 0x200),
// also marked as printer fonts (0x100) on a printer device.
struct FontFamilyEntry {
    std::string family;
    std::string script; // "Western"
    std::uint8_t charSet = 0;
    std::uint8_t pitchAndFamily = 0; // 0x31 fixed-pitch modern, 0x22 variable-pitch sans
    std::uint32_t kindBits = 0;
};
std::vector<FontFamilyEntry> EnumerateFontFamilies(const Dc& device, std::uint8_t charSet);

// a * b / c with a 64-bit intermediate, halves rounded away from zero; -1 for c = 0 or a
// result beyond the 32-bit range.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

struct Font : OwnedObject {
    explicit Font(const LogicalFont& font) : OwnedObject(CreateFontObject(font)) {}
};

} // namespace platform
