// Device-independent bitmaps: bitmaps that keep the bit count and colour table of the image
// they were loaded from (BMP files, the program's image resources), the packed form read from
// any bitmap, and a stand-in for the dithering draw service that puts packed bits on a
// rectangle by a plain stretched copy. Only standard types cross this header.
//
// A loaded bitmap draws, and takes drawing in a memory device, like a compatible bitmap. Its
// description (GetBitmapInfo) gives its image's bit count and rows padded to 4 bytes; its raw
// bits are read through GetDibBits only.
//
// Bitmap resources are the BITMAP entries of the resource scripts (platform/resources.h), by
// id or by name in any case; their files may be BMP or PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dc.h"
#include "platform/draw_objects.h"

namespace platform {

// The 40-byte header of a packed bitmap, little-endian, fields in this order.
struct BitmapInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0; // positive: rows bottom-up; negative: top-down
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0; // 0: uncompressed
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

// A colour-table entry as the packed form stores it.
struct RgbQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
    friend bool operator==(const RgbQuad&, const RgbQuad&) = default;
};
static_assert(sizeof(RgbQuad) == 4);

// Bitmaps with their image's bit count and colour table; 0 when the file or resource is
// missing, truncated, damaged or beyond the limits of platform/bmp_reader.h.
ObjectHandle LoadDibFile(const std::string& path);
ObjectHandle LoadDibBytes(const std::uint8_t* data, std::size_t size); // BMP or PNG bytes
ObjectHandle LoadDibResource(int id);
ObjectHandle LoadDibResource(const std::string& name);
// A device-dependent bitmap of an image resource: monochrome for an image of 1 bit per pixel
// (a colour of at least half grey level white), else a compatible 32-bit bitmap; toolbar
// images take the button colours after (platform/image_list.h MapButtonColours).
ObjectHandle LoadBitmapResource(int id);
bool IsDibSection(ObjectHandle bitmap);

// Up to count entries of a loaded bitmap's colour table from start; the number read, 0 for a
// bitmap without a colour table.
int GetDibColourTable(ObjectHandle bitmap, int start, int count, RgbQuad* out);

// Bytes of one row of the packed form: width x bitCount bits padded to 4 bytes.
std::uint64_t PackedRowBytes(std::int64_t width, int bitCount);

// The packed form of any bitmap. The header gives the width and height (those of the bitmap;
// the height's sign chooses the row order) and the bit count, 1, 4, 8, 24 or 32; rows count
// from the bottom. Its size of image and used-colours count are filled in. At up to 8 bits
// each pixel becomes the nearest entry of the colour table, which is written to table (2 to
// the bit count entries; table may be null): the bitmap's own table when it was loaded at that
// bit count, else the halftone entries of the bit count. bits (null: only the header) takes
// rowCount rows from startRow; bitsSize must hold them. The rows written (1 for a header only),
// 0 when refused.
int GetDibBits(ObjectHandle bitmap, int startRow, int rowCount, void* bits, std::size_t bitsSize,
               BitmapInfoHeader* header, RgbQuad* table);

// The dithering draw service's stand-in: handles open and close as the service's do, and a
// draw puts the source rectangle of the packed image (the whole image for (0, 0, -1, -1)) on
// the destination rectangle by a plain stretched copy. table holds the header's colours of
// an image of up to 8 bits; bits holds bitsSize bytes of rows. False for an unknown handle or
// an image that is not uncompressed at 1, 4, 8, 24 or 32 bits or whose rows do not fit.
using DibDrawHandle = std::uint32_t;
DibDrawHandle OpenDibDraw(); // never 0
bool CloseDibDraw(DibDrawHandle handle);
bool BeginDibDraw(DibDrawHandle handle, const BitmapInfoHeader& header, int width, int height);
bool DibDraw(DibDrawHandle handle, Dc& device, const Rect& destination,
             const BitmapInfoHeader& header, const RgbQuad* table, const void* bits,
             std::size_t bitsSize, const Rect& source, bool backgroundPalette);
int DibDrawCount(); // draws since start, for tests

} // namespace platform
