// BMP and PNG files written byte by byte.
#include "tests/support/bmp_files.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>

#include "platform/resources.h"
#include "platform/state_probe.h"

namespace testsupport {
namespace {

// Low byte first, as BMP fields are stored: 0x1234 is added as 34 12. Bits above the lower 16 are
// dropped by the casts.
void Put16(std::vector<std::uint8_t>* b, std::uint32_t v) {
    b->push_back(static_cast<std::uint8_t>(v));
    b->push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>* b, std::uint32_t v) {
    Put16(b, v & 0xFFFFu);
    Put16(b, v >> 16);
}

// PNG stores its numbers high byte first, the reverse of BMP, so the two writers must not be
// swapped: 0x0102 is added as 00 00 01 02.
void PutBig32(std::vector<std::uint8_t>* b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        b->push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// A PNG chunk: length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>* b, const char* type,
              const std::vector<std::uint8_t>& data) {
    // The length counts the data only, not the type or the CRC.
    PutBig32(b, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, so that the CRC below starts at the type.
    const std::size_t start = b->size();
    // Exactly four characters are copied, without the terminating null.
    b->insert(b->end(), type, type + 4);
    b->insert(b->end(), data.begin(), data.end());
    const uLong crc = crc32(0, b->data() + start, static_cast<uInt>(b->size() - start));
    PutBig32(b, static_cast<std::uint32_t>(crc));
}

} // namespace

// Overwrites four bytes in place and never grows the vector, so it must already hold at + 4 bytes.
void PutLittleEndian32(std::vector<std::uint8_t>* bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        (*bytes)[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::vector<std::uint8_t> BmpFileBytes(const BmpImage& image) {
    // Rounds the row's bits up to whole 32-bit words: 3 pixels at 8 bits are 24 bits, (24 + 31) /
    // 32 = 1 word, so 4 bytes.
    const std::size_t rowBytes =
        (static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.bitCount) + 31) /
        32 * 4;
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(image.height);
    // The pixels follow both headers and the table at 4 bytes a colour; four colours put them at
    // 14 + 40 + 16 = 70.
    const std::size_t offBits = 14 + 40 + 4 * image.table.size();
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    Put32(&b, static_cast<std::uint32_t>(offBits + imageBytes));
    Put32(&b, 0);
    Put32(&b, static_cast<std::uint32_t>(offBits));
    Put32(&b, 40);
    Put32(&b, static_cast<std::uint32_t>(image.width));
    // A positive height tells readers that the rows are stored bottom-up, which the row loop below
    // must match.
    Put32(&b, static_cast<std::uint32_t>(image.height));
    Put16(&b, 1);
    Put16(&b, static_cast<std::uint32_t>(image.bitCount));
    // No compression, so the rows below are plain pixels.
    Put32(&b, 0);
    Put32(&b, static_cast<std::uint32_t>(imageBytes));
    Put32(&b, 2835); // 72 dots per inch
    Put32(&b, 2835);
    Put32(&b, static_cast<std::uint32_t>(image.table.size()));
    Put32(&b, 0);
    for (const std::uint32_t c : image.table) {
        b.push_back(static_cast<std::uint8_t>(c));       // blue
        b.push_back(static_cast<std::uint8_t>(c >> 8));  // green
        b.push_back(static_cast<std::uint8_t>(c >> 16)); // red
        b.push_back(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        // Zeroed at the start because packed pixels are merged in with OR, and so that the padding
        // bytes are 0.
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t v =
                image.values[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(x)];
            const auto ux = static_cast<std::size_t>(x);
            if (image.bitCount <= 8) {
                const std::size_t bit = ux * static_cast<std::size_t>(image.bitCount);
                // The leftmost pixel takes the highest bits of a byte. At 4 bits, pixel 0 is
                // shifted by 4 and pixel 1 by 8 - 4 - 4 = 0. An index must fit in bitCount bits,
                // or it would spill into its neighbour.
                const int shift = 8 - image.bitCount - static_cast<int>(bit % 8);
                row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (v << shift));
            } else {
                // Blue, green, red. At 32 bits the step is 4 bytes and the fourth stays 0, so the
                // top byte of a value is not written here, unlike in the PNG.
                const std::size_t at = ux * static_cast<std::size_t>(image.bitCount / 8);
                row[at] = static_cast<std::uint8_t>(v);
                row[at + 1] = static_cast<std::uint8_t>(v >> 8);
                row[at + 2] = static_cast<std::uint8_t>(v >> 16);
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

std::vector<std::uint32_t> BmpPixels(const BmpImage& image) {
    std::vector<std::uint32_t> out;
    for (const std::uint32_t v : image.values) {
        // Each index must lie within the table, as it is not checked. Values above 8 bits pass
        // through unchanged.
        out.push_back(image.bitCount <= 8 ? image.table[v] : v);
    }
    return out;
}

std::vector<std::uint8_t> PngFileBytes(const BmpImage& image) {
    const bool indexed = image.bitCount <= 8;
    // Indexed pixels are one channel of bitCount bits; the others have 3 or 4 channels of 8 bits
    // each.
    const int channels = indexed ? 1 : image.bitCount / 8;
    const int depth = indexed ? image.bitCount : 8;
    const std::size_t rowBits =
        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(channels * depth);
    std::vector<std::uint8_t> raw;
    // PNG rows run top-down, like the values, and are padded only to a whole byte: 3 pixels at 1
    // bit take 1 byte, where BMP takes 4.
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0); // no filter
        std::vector<std::uint8_t> row((rowBits + 7) / 8);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t v =
                image.values[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                             static_cast<std::size_t>(x)];
            const auto ux = static_cast<std::size_t>(x);
            if (indexed) {
                const std::size_t bit = ux * static_cast<std::size_t>(depth);
                const int shift = 8 - depth - static_cast<int>(bit % 8);
                row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (v << shift));
            } else {
                std::uint8_t* p = row.data() + ux * static_cast<std::size_t>(channels);
                // Red comes first here, whereas the BMP rows start with blue.
                p[0] = static_cast<std::uint8_t>(v >> 16);
                p[1] = static_cast<std::uint8_t>(v >> 8);
                p[2] = static_cast<std::uint8_t>(v);
                if (channels == 4) {
                    // Alpha comes from the value's top byte, so a plain 0x00RRGGBB value at 32
                    // bits gives a fully transparent pixel.
                    p[3] = static_cast<std::uint8_t>(v >> 24);
                }
            }
        }
        raw.insert(raw.end(), row.begin(), row.end());
    }
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(&header, static_cast<std::uint32_t>(image.width));
    PutBig32(&header, static_cast<std::uint32_t>(image.height));
    header.push_back(static_cast<std::uint8_t>(depth));
    header.push_back(indexed ? 3 : channels == 4 ? 6 : 2); // palette, RGB or RGB and alpha
    header.insert(header.end(), {0, 0, 0}); // deflate, adaptive filters, not interlaced
    PutChunk(&b, "IHDR", header);
    if (indexed) {
        // Three bytes a colour, without the fourth byte of the BMP table.
        std::vector<std::uint8_t> palette;
        for (const std::uint32_t c : image.table) {
            palette.insert(palette.end(),
                           {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                            static_cast<std::uint8_t>(c)});
        }
        PutChunk(&b, "PLTE", palette);
    }
    // compressBound gives the largest size the packed rows can need. compress then replaces it
    // with the size really used, and the resize cuts off the unused tail before the chunk's length
    // and CRC are made.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    PutChunk(&b, "IDAT", packed);
    // Carries no data but still gets its length of 0, its type and its CRC.
    PutChunk(&b, "IEND", {});
    return b;
}

BmpImage FourColourBmp() {
    // Three pixels at 8 bits leave one padding byte in each BMP row. The last colour has three
    // different channel values, so a swapped channel order shows.
    return {3, 2, 8, {0xFF0000, 0x00FF00, 0x0000FF, 0x0A141E}, {0, 1, 2, 3, 3, 0}};
}

BmpImage TrueColourBmp() {
    // Each row is 6 bytes of pixels padded to 8 in the BMP.
    return {2, 2, 24, {}, {0x010203, 0xC86432, 0x000000, 0xFFFFFF}};
}

bool AddTestImages() {
    std::string error;
    // The folder macro must be a string literal, since it is joined to the file name at compile
    // time. The error text is dropped; callers get only the result.
    return platform::AddResourcesForTest(CORVALIND_TEST_SUPPORT_DATA "/test_images.rc", &error);
}

std::string WriteTestFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const char* folder = std::getenv("TEST_TMPDIR");
    const std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/" + name;
    // Binary mode keeps newline bytes from being translated, and an existing file of the same name
    // is replaced. The stream closes as the function returns, so the caller can open the path at
    // once.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

} // namespace testsupport
