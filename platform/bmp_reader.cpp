// BMP files to 32-bit pixels and a colour table. Every size is checked in 64-bit arithmetic
// against the bytes there are before anything is read.
#include "platform/bmp_reader.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace platform {
namespace {

// Turns a BMP held in memory into top-down 0x00RRGGBB words: ReadBmp works through the headers,
// the colour masks, the colour table and then the pixel rows. The offset tableAt grows past each
// part found, so it ends as the lowest place where pixels may begin. Channel scales masked
// components to 8 bits for 16- and 32-bit pixels. Results are built in locals and handed over at
// the end, so a refusal leaves the caller's image as it was.
constexpr std::uint32_t kCompressionRgb = 0;
constexpr std::uint32_t kCompressionBitFields = 3;
constexpr std::uint64_t kFileHeaderBytes = 14;

// Built from single bytes, low byte first, so p needs no alignment and the host's byte order does
// not matter. The caller must have checked that the bytes exist.
std::uint32_t U16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

std::uint32_t U32(const std::uint8_t* p) {
    return U16(p) | U16(p + 2) << 16;
}

// One colour component under a mask, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t maximum = 0; // 2^bits - 1

    explicit Channel(std::uint32_t m) : mask(m) {
        if (m != 0) {
            shift = std::countr_zero(m);
            // The shift is done in 64 bits because a mask of all 32 bits needs 1 << 32. An empty
            // mask skips this and keeps maximum at 0, which Of takes as a channel that reads 0.
            maximum = (std::uint64_t{1} << std::popcount(m)) - 1;
        }
    }
    std::uint32_t Of(std::uint32_t pixel) const {
        if (maximum == 0) {
            return 0;
        }
        // A mask with gaps can shift down to more than its bit count allows: mask 5 has two bits,
        // so maximum is 3, yet the value can be 5. The clamp keeps the result within 255.
        const std::uint64_t v = std::min<std::uint64_t>((pixel & mask) >> shift, maximum);
        // Adding half the maximum rounds to nearest: 16 under a 5-bit mask gives (4080 + 15) / 31
        // = 132.
        return static_cast<std::uint32_t>((v * 255 + maximum / 2) / maximum);
    }
};

bool BitCountAllowed(std::uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

bool ReadBmp(const std::uint8_t* data, std::size_t size, DecodedImage* out) {
    // 26 bytes cover the file header and the shortest information header, enough to read the pixel
    // offset and the header length below.
    if (data == nullptr || out == nullptr || size < kFileHeaderBytes + 12 || data[0] != 'B' ||
        data[1] != 'M') {
        return false;
    }
    const std::uint64_t total = size;
    const std::uint64_t offBits = U32(data + 10);
    const std::uint8_t* info = data + kFileHeaderBytes;
    const std::uint64_t headerBytes = U32(info);
    const bool core = headerBytes == 12;
    if (!core && headerBytes != 40 && headerBytes != 52 && headerBytes != 56 &&
        headerBytes != 108 && headerBytes != 124) {
        return false;
    }
    // From here the header fields can be read unchecked: the core form reads up to byte 12 of its
    // header, the others up to byte 36 of at least 40.
    if (kFileHeaderBytes + headerBytes > total) {
        return false;
    }
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = kCompressionRgb;
    std::uint64_t coloursUsed = 0;
    if (core) {
        width = U16(info + 4);
        height = U16(info + 6);
        planes = U16(info + 8);
        bits = U16(info + 10);
    } else {
        width = static_cast<std::int32_t>(U32(info + 4));
        height = static_cast<std::int32_t>(U32(info + 8));
        planes = U16(info + 12);
        bits = U16(info + 14);
        compression = U32(info + 16);
        coloursUsed = U32(info + 32);
    }
    const bool topDown = height < 0;
    if (topDown) {
        // Negated in 64 bits, so even the lowest 32-bit height has a positive counterpart for the
        // limit check to refuse.
        height = -height;
    }
    // These limits also keep the row and size products below far from overflow. An image of 8192
    // by 8192 comes to exactly 256 MiB and passes.
    if (planes != 1 || !BitCountAllowed(bits) || width <= 0 || height <= 0 ||
        width > kMaxImageSide || height > kMaxImageSide ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4 >
            kMaxImageBytes) {
        return false;
    }
    if (compression != kCompressionRgb &&
        !(compression == kCompressionBitFields && (bits == 16 || bits == 32))) {
        return false;
    }

    // Masks of 16- and 32-bit pixels: in the header from 52 bytes, after a 40-byte one.
    std::uint64_t tableAt = kFileHeaderBytes + headerBytes;
    std::uint32_t masks[3] = {0, 0, 0};
    if (bits == 16) {
        masks[0] = 0x7C00;
        masks[1] = 0x03E0;
        masks[2] = 0x001F;
    } else if (bits == 32) {
        masks[0] = 0x00FF0000;
        masks[1] = 0x0000FF00;
        masks[2] = 0x000000FF;
    }
    if (compression == kCompressionBitFields) {
        // Headers of 52 bytes or more hold the three masks at bytes 40 to 51. With a 40-byte
        // header they follow it, so the colour table or pixels can start only 12 bytes later.
        const std::uint8_t* at = info + 40;
        if (headerBytes == 40) {
            if (tableAt + 12 > total) {
                return false;
            }
            at = data + tableAt;
            tableAt += 12;
        }
        for (int i = 0; i < 3; ++i) {
            masks[i] = U32(at + 4 * i);
        }
    }

    std::vector<std::uint32_t> table;
    if (bits <= 8) {
        const std::uint64_t most = std::uint64_t{1} << bits;
        // A count of 0 stands for the full table, 2 to the power of bits. A shorter table is
        // accepted, a longer one refused.
        const std::uint64_t count = coloursUsed != 0 ? coloursUsed : most;
        const std::uint64_t entryBytes = core ? 3 : 4;
        if (count > most || tableAt + count * entryBytes > total) {
            return false;
        }
        table.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data + tableAt + i * entryBytes;
            // Entries are stored blue, green, red; the fourth byte of the longer form is skipped.
            table.push_back(static_cast<std::uint32_t>(e[2]) << 16 |
                            static_cast<std::uint32_t>(e[1]) << 8 | e[0]);
        }
        tableAt += count * entryBytes;
    }
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t imageBytes = rowBytes * static_cast<std::uint64_t>(height);
    // A gap before the pixels is allowed, an overlap with the headers or table is not. offBits is
    // compared with total first because the unsigned subtraction would otherwise wrap.
    if (offBits < tableAt || offBits > total || imageBytes > total - offBits) {
        return false;
    }

    const Channel red(masks[0]);
    const Channel green(masks[1]);
    const Channel blue(masks[2]);
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<std::uint32_t> pixels(w * h);
    for (std::size_t r = 0; r < h; ++r) {
        const std::uint8_t* row = data + offBits + rowBytes * r;
        std::uint32_t* line = pixels.data() + (topDown ? r : h - 1 - r) * w;
        for (std::size_t x = 0; x < w; ++x) {
            std::uint32_t word = 0;
            if (bits <= 8) {
                const std::size_t bit = x * bits;
                // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 shifts
                // by 4 and x = 1 by 0; x = 2 moves on to the next byte.
                const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
                const std::size_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1);
                word = index < table.size() ? table[index] : 0;
            } else if (bits == 24) {
                const std::uint8_t* p = row + 3 * x;
                word = static_cast<std::uint32_t>(p[2]) << 16 |
                       static_cast<std::uint32_t>(p[1]) << 8 | p[0];
            } else {
                const std::uint32_t pixel = bits == 16 ? U16(row + 2 * x) : U32(row + 4 * x);
                word = red.Of(pixel) << 16 | green.Of(pixel) << 8 | blue.Of(pixel);
            }
            line[x] = word;
        }
    }
    out->width = static_cast<std::int32_t>(width);
    out->height = static_cast<std::int32_t>(height);
    out->bitCount = static_cast<int>(bits);
    out->pixels = std::move(pixels);
    out->table = std::move(table);
    return true;
}

} // namespace platform
