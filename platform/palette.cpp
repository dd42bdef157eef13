// Palettes in the object table, their selection into devices and the colour resolution.
#include "platform/palette.h"

#include "platform/object_table.h"
#include "platform/qt_dc.h"

#include <algorithm>

namespace platform {
namespace {

// Keeps colour tables as packed 32-bit words in the object table and turns palette-index colours
// into plain red, green and blue. Entries are packed on creation and on writing and unpacked on
// reading, while drawing takes the packed word directly. A device holds only the handle of its
// palette, so each use looks the handle up again, and a handle that no longer names a palette
// counts as none. The entry limit of 65536 is the reach of a 16-bit index.
constexpr int kMaxEntries = 65536;

// Red goes in the lowest byte, as in a Colour, so dropping the top byte of a word leaves its RGB
// value: {1, 2, 3, 4} packs to 0x04030201.
std::uint32_t Word(const PaletteEntry& e) {
    return static_cast<std::uint32_t>(e.red) | static_cast<std::uint32_t>(e.green) << 8 |
           static_cast<std::uint32_t>(e.blue) << 16 | static_cast<std::uint32_t>(e.flags) << 24;
}

PaletteEntry EntryOf(std::uint32_t w) {
    return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 24)};
}

std::vector<std::uint32_t>* EntriesOf(ObjectHandle palette) {
    ObjectRecord* r = FindObject(palette, ObjectKind::kPalette);
    return r != nullptr ? &r->palette : nullptr;
}

// How many of count entries from start a palette's entries hold; 0 for none or a start outside.
int EntriesFrom(const std::vector<std::uint32_t>* e, int start, int count) {
    if (e == nullptr || start < 0 || count < 0 || start >= static_cast<int>(e->size())) {
        return 0;
    }
    // Subtracting start cannot overflow, where start + count could: 256 entries, start 250 and
    // count 10 give 6.
    return std::min(count, static_cast<int>(e->size()) - start);
}

} // namespace

Colour ResolvedColour(const Dc::Impl& dc, Colour colour) {
    if ((colour >> 24) != 1) {
        return colour & 0xFFFFFFu;
    }
    const std::vector<std::uint32_t>* entries = EntriesOf(dc.palette);
    if (entries == nullptr || entries->empty()) {
        return 0;
    }
    const std::size_t index = colour & 0xFFFFu;
    // Colour 0x01000005 takes entry 5, and the mask removes the entry's flags byte.
    return (*entries)[index < entries->size() ? index : 0] & 0xFFFFFFu;
}

ObjectHandle CreatePalette(const std::vector<PaletteEntry>& entries) {
    if (entries.empty() || entries.size() > kMaxEntries) {
        return 0;
    }
    ObjectRecord r;
    r.kind = ObjectKind::kPalette;
    for (const PaletteEntry& e : entries) {
        r.palette.push_back(Word(e));
    }
    return AddObject(std::move(r));
}

std::vector<PaletteEntry> HalftoneEntries(int bitCount) {
    std::vector<PaletteEntry> entries;
    if (bitCount == 1) {
        return {{0, 0, 0, 0}, {255, 255, 255, 0}};
    }
    if (bitCount == 4) {
        return {{0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},
                {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0},
                {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},
                {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0}};
    }
    if (bitCount != 8) {
        return entries;
    }
    for (int i = 0; i < 216; ++i) {
        // i is read as three base-6 digits: 43 is 1, 1, 1 and gives 51 for each channel.
        entries.push_back({static_cast<std::uint8_t>((i / 36) * 51),
                           static_cast<std::uint8_t>(((i / 6) % 6) * 51),
                           static_cast<std::uint8_t>((i % 6) * 51), 0});
    }
    for (int j = 0; j < 40; ++j) {
        // Forty-one equal steps from 0 to 255, rounded by adding 20, with both ends left out
        // because the cube has black and white: j = 0 gives 6 and j = 39 gives 249.
        const auto v = static_cast<std::uint8_t>(((j + 1) * 255 + 20) / 41);
        entries.push_back({v, v, v, 0});
    }
    return entries;
}

ObjectHandle CreateHalftonePalette() {
    return CreatePalette(HalftoneEntries(8));
}

int PaletteSize(ObjectHandle palette) {
    const std::vector<std::uint32_t>* e = EntriesOf(palette);
    return e != nullptr ? static_cast<int>(e->size()) : 0;
}

bool ResizePalette(ObjectHandle palette, int count) {
    std::vector<std::uint32_t>* e = EntriesOf(palette);
    if (e == nullptr || count < 1 || count > kMaxEntries) {
        return false;
    }
    e->resize(static_cast<std::size_t>(count), 0);
    return true;
}

int GetPaletteEntries(ObjectHandle palette, int start, int count, PaletteEntry* out) {
    const std::vector<std::uint32_t>* e = EntriesOf(palette);
    // A null buffer forces n to 0, and so does a null e, so the loop never dereferences either.
    const int n = out != nullptr ? EntriesFrom(e, start, count) : 0;
    for (int i = 0; i < n; ++i) {
        out[i] = EntryOf((*e)[static_cast<std::size_t>(start + i)]);
    }
    return n;
}

int SetPaletteEntries(ObjectHandle palette, int start, int count, const PaletteEntry* in) {
    std::vector<std::uint32_t>* e = EntriesOf(palette);
    const int n = in != nullptr ? EntriesFrom(e, start, count) : 0;
    for (int i = 0; i < n; ++i) {
        (*e)[static_cast<std::size_t>(start + i)] = Word(in[i]);
    }
    return n;
}

ObjectHandle SelectPalette(Dc& device, ObjectHandle palette, bool /*background*/) {
    if (palette != 0 && EntriesOf(palette) == nullptr) {
        return kInvalidPaletteSelection;
    }
    Dc::Impl& dc = StateOf(device);
    // Looked up before it is handed back, so a deleted palette is not reported as the previous
    // one.
    const ObjectHandle previous = EntriesOf(dc.palette) != nullptr ? dc.palette : 0;
    dc.palette = palette;
    return previous;
}

ObjectHandle SelectedPalette(const Dc& device) {
    const ObjectHandle p = StateOf(device).palette;
    return EntriesOf(p) != nullptr ? p : 0;
}

int RealizePalette(Dc& /*device*/) {
    return 0;
}

} // namespace platform
