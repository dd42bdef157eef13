// The BMP reader on any bytes (a bitmap file or resource), then the packed form of what it
// accepts at every bit count. Property: a refusal leaves the image it was read into as it was,
// and an accepted image has one pixel per place and at most 256 table entries.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <stdlib.h>

#include "fuzz/fuzz_support.h"
#include "platform/bmp_reader.h"
#include "platform/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::DecodedImage image;
    image.width = -1;
    if (!platform::ReadBmp(data, size, &image)) {
        fuzz::Check(image.width == -1 && image.pixels.empty(),
                    "a refused file leaves the image as it was");
        return 0;
    }
    fuzz::Check(image.pixels.size() ==
                    static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height),
                "one pixel per place");
    fuzz::Check(image.table.size() <= 256, "at most 256 table entries");
    if (static_cast<std::int64_t>(image.width) * image.height > 65536) {
        return 0;
    }
    const platform::ObjectHandle dib = platform::LoadDibBytes(data, size);
    fuzz::Check(dib != 0, "the loader takes what the reader takes");
    for (const int bits : {1, 4, 8, 24, 32}) {
        platform::BitmapInfoHeader header;
        header.width = image.width;
        header.height = image.height;
        header.bitCount = static_cast<std::uint16_t>(bits);
        std::vector<platform::RgbQuad> table(256);
        std::vector<std::uint8_t> rows(
            static_cast<std::size_t>(platform::PackedRowBytes(image.width, bits)) *
            static_cast<std::size_t>(image.height));
        fuzz::Check(platform::GetDibBits(dib, 0, image.height, rows.data(), rows.size(), &header,
                                         table.data()) == image.height,
                    "every row packs");
    }
    platform::DeleteObject(dib);
    return 0;
}
