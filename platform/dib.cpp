// Loaded bitmaps in the object table, their packed form, and the draw service's stand-in.
#include "platform/dib.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/bmp_reader.h"
#include "platform/object_table.h"
#include "platform/palette.h"

namespace platform {

// platform/dib_qt.cpp: images that are not BMP files (PNG), 0 when refused.
bool DecodeOtherImage(const std::uint8_t* data, std::size_t size, DecodedImage* out);

namespace {

// One MiB above the limit for image data. The margin helps BMP files alone, since DecodeOtherImage
// refuses data larger than kMaxImageBytes itself.
constexpr std::uint64_t kMaxFileBytes = kMaxImageBytes + (std::uint64_t{1} << 20);
// GetDibBits refuses an image of this many bytes or more, so the byte count it stores in the
// 32-bit sizeImage field cannot be cut off.
constexpr std::uint64_t kMaxPackedBytes = std::uint64_t{1} << 31;

// The counts up to 8 all divide 8, so a pixel never straddles two bytes. The shift arithmetic in
// UnpackImage and GetDibBits relies on that; a 16-bit image is refused.
bool PackedBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

// Packs to 0x00RRGGBB, the order NearestEntry and the colour tables use: red 255, green 128, blue
// 0 gives 0xFF8000.
std::uint32_t WordOf(const PaletteEntry& e) {
    return static_cast<std::uint32_t>(e.red) << 16 | static_cast<std::uint32_t>(e.green) << 8 |
           e.blue;
}

// The inverse order of WordOf: blue is the lowest byte. Anything in the top byte is dropped and
// the reserved byte is 0.
RgbQuad QuadOf(std::uint32_t word) {
    return {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word >> 16), 0};
}

// The index of the entry nearest a colour (squared distance; the lowest index on a tie).
class NearestEntry {
public:
    // Keeps a reference and remembers answers, so the entries must outlive this object and must
    // not change while it is in use.
    explicit NearestEntry(const std::vector<std::uint32_t>& entries) : table(entries) {}
    // Searches the whole table once per distinct colour. With the entries black and white,
    // 0x808080 is 3 x 128² = 49152 from black and 3 x 127² = 48387 from white, so the answer is 1.
    // An empty table gives 0.
    std::uint32_t Of(std::uint32_t colour) {
        colour &= 0xFFFFFFu;
        const auto found = cache.find(colour);
        if (found != cache.end()) {
            return found->second;
        }
        std::uint32_t best = 0;
        std::int64_t bestDistance = -1;
        for (std::size_t i = 0; i < table.size(); ++i) {
            std::int64_t d = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const std::int64_t c = static_cast<std::int64_t>((colour >> shift) & 0xFFu) -
                                       static_cast<std::int64_t>((table[i] >> shift) & 0xFFu);
                d += c * c;
            }
            // A negative distance marks that no entry has been compared yet. The strict comparison
            // keeps the earlier entry on a tie.
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = static_cast<std::uint32_t>(i);
            }
        }
        cache.emplace(colour, best);
        return best;
    }

private:
    const std::vector<std::uint32_t>& table;
    std::unordered_map<std::uint32_t, std::uint32_t> cache;
};

// Both loading paths, BMP and other formats, end here. The bit count stored with the bitmap is
// what later makes IsDibSection true and lets GetDibBits use the image's own colour table.
ObjectHandle AddDib(const DecodedImage& image) {
    ObjectRecord r;
    r.kind = ObjectKind::kBitmap;
    BitmapRecord& b = r.bitmap;
    b.width = image.width;
    b.height = image.height;
    b.pixels.reserve(image.pixels.size());
    for (const std::uint32_t p : image.pixels) {
        // Stored pixels carry an opaque top byte: 0x00123456 becomes 0xFF123456. Readers in this
        // file mask it off again.
        b.pixels.push_back(0xFF000000u | p);
    }
    b.dibBitCount = image.bitCount;
    b.colourTable = image.table;
    return AddObject(std::move(r));
}

// The pointer leads into the object table's own record, so it must not be used after the object is
// deleted. Null for an unknown handle or an object of another kind.
const BitmapRecord* BitmapOf(ObjectHandle bitmap) {
    const ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    return r != nullptr ? &r->bitmap : nullptr;
}

std::set<DibDrawHandle>& OpenDrawHandles() {
    static std::set<DibDrawHandle> handles;
    return handles;
}

int& DrawCount() {
    static int count = 0;
    return count;
}

// The pixels of a packed image, top-down; false when its header, table or rows do not hold.
bool UnpackImage(const BitmapInfoHeader& header, const RgbQuad* table, const void* bits,
                 std::size_t bitsSize, PixelImage* out) {
    const int bitCount = header.bitCount;
    const std::int64_t width = header.width;
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    const std::int64_t height = header.height < 0 ? -static_cast<std::int64_t>(header.height)
                                                  : static_cast<std::int64_t>(header.height);
    // A header size above 40 is accepted. The side limits are checked before any size is computed
    // from the width and height.
    if (header.size < 40 || header.compression != 0 || !PackedBitCount(bitCount) || width <= 0 ||
        height <= 0 || width > kMaxImageSide || height > kMaxImageSide || bits == nullptr) {
        return false;
    }
    std::size_t colours = 0;
    if (bitCount <= 8) {
        const std::uint32_t most = 1u << bitCount;
        // A used-colours count of 0 stands for the full table, 16 entries at 4 bits. A count above
        // the full table is refused, since no pixel could name the extra entries.
        colours = header.clrUsed != 0 ? header.clrUsed : most;
        if (header.clrUsed > most || table == nullptr) {
            return false;
        }
    }
    const std::uint64_t rowBytes = PackedRowBytes(width, bitCount);
    // The last row must be present with its padding too: a 24-bit image 5 wide and 2 high needs 2
    // x 16 = 32 bytes.
    if (rowBytes * static_cast<std::uint64_t>(height) > bitsSize) {
        return false;
    }
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    out->width = static_cast<int>(w);
    out->height = static_cast<int>(h);
    out->pixels.assign(w * h, 0);
    const auto* data = static_cast<const std::uint8_t*>(bits);
    for (std::size_t r = 0; r < h; ++r) {
        const std::uint8_t* row = data + rowBytes * r;
        std::uint32_t* line = out->pixels.data() + (header.height < 0 ? r : h - 1 - r) * w;
        for (std::size_t x = 0; x < w; ++x) {
            if (bitCount <= 8) {
                const std::size_t bit = x * static_cast<std::size_t>(bitCount);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 2 starts at bit 8,
                // so it is byte 1 shifted by 4; x = 3 starts at bit 12, the same byte shifted by
                // 0.
                const unsigned shift = 8u - static_cast<unsigned>(bitCount) - bit % 8;
                const std::size_t index = (row[bit / 8] >> shift) & ((1u << bitCount) - 1);
                // A pixel naming an entry past the used colours keeps the 0 from the assign above,
                // which is black, and the table is not read beyond its count.
                if (index < colours) {
                    const RgbQuad& q = table[index];
                    line[x] = static_cast<std::uint32_t>(q.red) << 16 |
                              static_cast<std::uint32_t>(q.green) << 8 | q.blue;
                }
            } else {
                // Bytes are stored blue, green, red. At 32 bits the fourth byte is skipped.
                const std::uint8_t* p = row + x * static_cast<std::size_t>(bitCount / 8);
                line[x] = static_cast<std::uint32_t>(p[2]) << 16 |
                          static_cast<std::uint32_t>(p[1]) << 8 | p[0];
            }
        }
    }
    return true;
}

} // namespace

ObjectHandle LoadDibBytes(const std::uint8_t* data, std::size_t size) {
    DecodedImage image;
    // The signature test below reads two bytes, so shorter data is refused first.
    if (data == nullptr || size < 2) {
        return 0;
    }
    const bool bmp = data[0] == 'B' && data[1] == 'M';
    // The signature decides the reader for good: data that starts with BM but fails in ReadBmp is
    // not offered to the other decoder.
    if (bmp ? !ReadBmp(data, size, &image) : !DecodeOtherImage(data, size, &image)) {
        return 0;
    }
    return AddDib(image);
}

ObjectHandle LoadDibFile(const std::string& path) {
    // Opened at its end, so that tellg gives the length; the seek back to 0 must come before the
    // read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return 0;
    }
    const std::streamoff length = file.tellg();
    // A failed tellg gives -1 and is refused here along with an empty file. The upper limit is
    // tested before the buffer is allocated.
    if (length <= 0 || static_cast<std::uint64_t>(length) > kMaxFileBytes) {
        return 0;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), length)) {
        return 0;
    }
    return LoadDibBytes(bytes.data(), bytes.size());
}

// False as well for bitmaps from LoadBitmapResource, which sets the bit count back to 0.
bool IsDibSection(ObjectHandle bitmap) {
    const BitmapRecord* b = BitmapOf(bitmap);
    return b != nullptr && b->dibBitCount != 0;
}

int GetDibColourTable(ObjectHandle bitmap, int start, int count, RgbQuad* out) {
    const BitmapRecord* b = BitmapOf(bitmap);
    if (b == nullptr || out == nullptr || start < 0 || count <= 0 ||
        start >= static_cast<int>(b->colourTable.size())) {
        return 0;
    }
    // Clipped by subtraction rather than by adding start and count, which could overflow. With 16
    // entries, start 10 and count 20 give 6.
    const int n = std::min(count, static_cast<int>(b->colourTable.size()) - start);
    for (int i = 0; i < n; ++i) {
        out[i] = QuadOf(b->colourTable[static_cast<std::size_t>(start + i)]);
    }
    return n;
}

std::uint64_t PackedRowBytes(std::int64_t width, int bitCount) {
    if (width <= 0 || bitCount <= 0) {
        return 0;
    }
    // Rounds up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes.
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

int GetDibBits(ObjectHandle bitmap, int startRow, int rowCount, void* bits, std::size_t bitsSize,
               BitmapInfoHeader* header, RgbQuad* table) {
    // The checks come in two stages. A mismatched header is refused with nothing written, while a
    // bad row range or a short buffer is refused after the header and table have been filled in.
    const BitmapRecord* b = BitmapOf(bitmap);
    if (b == nullptr || header == nullptr || !PackedBitCount(header->bitCount) ||
        header->compression != 0 || header->width != b->width ||
        (header->height != b->height && header->height != -b->height)) {
        return 0;
    }
    const int bitCount = header->bitCount;
    const std::uint64_t rowBytes = PackedRowBytes(b->width, bitCount);
    const std::uint64_t imageBytes = rowBytes * static_cast<std::uint64_t>(b->height);
    if (imageBytes >= kMaxPackedBytes) {
        return 0;
    }
    std::vector<std::uint32_t> entries;
    if (bitCount <= 8) {
        // The bitmap's own table serves only at its own bit count. An 8-bit image asked for at 4
        // bits is matched to the halftone entries instead.
        if (b->dibBitCount == bitCount && !b->colourTable.empty()) {
            entries = b->colourTable;
        } else {
            for (const PaletteEntry& e : HalftoneEntries(bitCount)) {
                entries.push_back(WordOf(e));
            }
        }
    }
    header->size = 40;
    header->planes = 1;
    header->sizeImage = static_cast<std::uint32_t>(imageBytes);
    header->clrUsed = bitCount <= 8 ? 1u << bitCount : 0;
    if (table != nullptr && bitCount <= 8) {
        // Writes the full 2 to the bit count entries, so the caller's table needs room for 256 at
        // 8 bits. Entries beyond a shorter table are zeroed.
        for (std::uint32_t i = 0; i < (1u << bitCount); ++i) {
            table[i] = i < entries.size() ? QuadOf(entries[i]) : RgbQuad{};
        }
    }
    if (bits == nullptr) {
        return 1;
    }
    if (startRow < 0 || rowCount <= 0 || startRow >= b->height) {
        return 0;
    }
    // The request is clipped before the buffer is measured: 20 rows from row 90 of a bitmap 100
    // high become 10, and bits need hold just those.
    const int rows = std::min(rowCount, b->height - startRow);
    if (rowBytes * static_cast<std::uint64_t>(rows) > bitsSize) {
        return 0;
    }
    auto* out = static_cast<std::uint8_t*>(bits);
    // Needed because pixels of up to 8 bits are combined into their bytes with OR. It also leaves
    // the row padding and the fourth byte of 32-bit pixels at 0.
    std::memset(out, 0, static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(rows));
    // Made once for all rows, so a colour met in one row is not searched for again in the next.
    NearestEntry nearest(entries);
    const auto w = static_cast<std::size_t>(b->width);
    for (int i = 0; i < rows; ++i) {
        const int packedRow = startRow + i;
        // A positive height makes packed row 0 the bottom line, 99 in a bitmap 100 high. With a
        // negative height packed row 0 is the top line.
        const int y = header->height > 0 ? b->height - 1 - packedRow : packedRow;
        const std::uint32_t* line = b->pixels.data() + static_cast<std::size_t>(y) * w;
        std::uint8_t* row = out + rowBytes * static_cast<std::uint64_t>(i);
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint32_t p = line[x] & 0xFFFFFFu;
            if (bitCount <= 8) {
                const std::size_t bit = x * static_cast<std::size_t>(bitCount);
                const unsigned shift = 8u - static_cast<unsigned>(bitCount) - bit % 8;
                row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | nearest.Of(p) << shift);
            } else {
                std::uint8_t* q = row + x * static_cast<std::size_t>(bitCount / 8);
                q[0] = static_cast<std::uint8_t>(p);
                q[1] = static_cast<std::uint8_t>(p >> 8);
                q[2] = static_cast<std::uint8_t>(p >> 16);
            }
        }
    }
    return rows;
}

DibDrawHandle OpenDibDraw() {
    static DibDrawHandle next = 0;
    // Steps from the highest value back to 1, which keeps 0 free as a value that is never a
    // handle.
    next = next == 0xFFFFFFFFu ? 1 : next + 1;
    OpenDrawHandles().insert(next);
    return next;
}

// Closing the same handle a second time answers false.
bool CloseDibDraw(DibDrawHandle handle) {
    return OpenDrawHandles().erase(handle) == 1;
}

bool BeginDibDraw(DibDrawHandle handle, const BitmapInfoHeader& header, int width, int height) {
    // Checks its arguments and stores nothing, so DibDraw works without a preceding call to it.
    return OpenDrawHandles().count(handle) == 1 && header.size >= 40 && width > 0 && height > 0;
}

bool DibDraw(DibDrawHandle handle, Dc& device, const Rect& destination,
             const BitmapInfoHeader& header, const RgbQuad* table, const void* bits,
             std::size_t bitsSize, const Rect& source, bool /*backgroundPalette*/) {
    PixelImage image;
    // The handle is tested first, so an unknown one costs no unpacking.
    if (OpenDrawHandles().count(handle) == 0 ||
        !UnpackImage(header, table, bits, bitsSize, &image)) {
        return false;
    }
    const bool whole =
        source.left == 0 && source.top == 0 && source.right == -1 && source.bottom == -1;
    // The marker (0, 0, -1, -1) is replaced by the real extent, because taken literally its right
    // and bottom edges lie before its left and top.
    const Rect from = whole ? Rect{0, 0, image.width, image.height} : source;
    // Counted before the device is asked, so a draw that DrawPixels refuses is counted as well.
    ++DrawCount();
    return device.DrawPixels(destination, image, from, kOpSrcCopy);
}

int DibDrawCount() {
    return DrawCount();
}

} // namespace platform
