// Palettes: logical palettes of red, green, blue and flag entries, the layer's halftone palette
// of 256 entries, selection into devices and realisation. Only standard types cross this header.
//
// The devices are true colour: realising changes no entries. A colour of mode byte 1 (0x01 in
// the top byte) is a palette index in its low 16 bits, resolved through the palette selected
// into the device at draw time (an index past its end, or no palette, gives entry 0 or
// black); mode 2 draws its own red, green and blue.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dc.h"
#include "platform/draw_objects.h"

namespace platform {

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

// The halftone entries of a bit count: black and white for 1, the sixteen classic colours for
// 4 (black, the eight dark colours with light grey, grey, the six bright ones, white), the
// 256 of CreateHalftonePalette for 8; none for any other.
std::vector<PaletteEntry> HalftoneEntries(int bitCount);

// 0 for no entries or more than 65536.
ObjectHandle CreatePalette(const std::vector<PaletteEntry>& entries);
// The 6 x 6 x 6 colour cube (red slowest, steps of 51) and then 40 grey levels.
ObjectHandle CreateHalftonePalette();
int PaletteSize(ObjectHandle palette);               // 0 for a handle of no palette
bool ResizePalette(ObjectHandle palette, int count); // new entries black; false outside 1..65536
// Entries from start; the count read or written (cut to the palette), 0 when refused.
int GetPaletteEntries(ObjectHandle palette, int start, int count, PaletteEntry* out);
int SetPaletteEntries(ObjectHandle palette, int start, int count, const PaletteEntry* in);

// Selects the palette (0: none) into the device, in the foreground or background; the
// palette selected before, 0 for none; kInvalidPaletteSelection when refused.
constexpr ObjectHandle kInvalidPaletteSelection = 0xFFFFFFFFu;
ObjectHandle SelectPalette(Dc& device, ObjectHandle palette, bool background);
ObjectHandle SelectedPalette(const Dc& device);
int RealizePalette(Dc& device); // entries changed in the system palette: always 0 here

} // namespace platform
