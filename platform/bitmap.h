// Bitmaps and memory devices: 32-bit bitmaps compatible with a device, one-bit monochrome
// bitmaps, their raw bits, and memory devices that draw into a selected bitmap. Only standard
// types cross this header.
//
// Raw bits. A 32-bit bitmap: rows top-down, each pixel the bytes B, G, R, 0; a new one is
// black. A monochrome bitmap: rows top-down padded to 16 bits, the leftmost pixel in a byte's
// top bit, 0 black and 1 white; a new one is black. A pixel drawn on a monochrome bitmap
// reads as white when its grey level is at least half, else black.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/dc.h"
#include "platform/draw_objects.h"

namespace platform {

struct BitmapInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t bytesPerRow = 0;
    std::int32_t planes = 1;
    std::int32_t bitsPerPixel = 0;
};

// 0 for a size of zero or less on either side or beyond 16384 pixels a side.
ObjectHandle CreateCompatibleBitmap(const Dc& device, int width, int height);
// bits (may be null: black) holds the raw monochrome rows of the whole bitmap.
ObjectHandle CreateMonochromeBitmap(int width, int height, const void* bits);
bool GetBitmapInfo(ObjectHandle bitmap, BitmapInfo* info); // false for a handle of no bitmap
std::size_t BitmapByteSize(ObjectHandle bitmap);           // 0 for a handle of no bitmap
// Read or write the raw bits; refused (false) unless count is the exact byte size, and for a
// loaded bitmap (platform/dib.h), whose bits are read through GetDibBits.
bool GetBitmapBits(ObjectHandle bitmap, std::size_t count, void* bits);
bool SetBitmapBits(ObjectHandle bitmap, std::size_t count, const void* bits);
ObjectHandle CopyBitmap(ObjectHandle bitmap); // a new bitmap of the same kind and pixels
// The top-left 8x8 pixels of a monochrome bitmap as a pattern (false otherwise, or smaller).
bool PatternOfBitmap(ObjectHandle bitmap, Pattern* pattern);
// A pattern brush and a geometric pattern pen from a monochrome bitmap: 0 bits are drawn in
// the device's text colour, 1 bits in its back colour, taken at draw time. 0 when refused.
ObjectHandle CreateBitmapPatternBrush(ObjectHandle bitmap);
ObjectHandle CreateBitmapPatternPen(std::int32_t width, bool insideFrame, ObjectHandle bitmap);

// The stock bitmap a new memory device holds: one white monochrome pixel.
constexpr std::int32_t kStockDefaultBitmap = 21;

// A memory device compatible with another device (its resolution and technology). It draws
// into the bitmap selected into it; a bitmap is selected into one memory device at a time
// (another device's selection is refused with 0). Selecting answers the previous bitmap.
class MemoryDevice : public Dc {
public:
    explicit MemoryDevice(const Dc& compatible);
    MemoryDevice(); // compatible with a 96 dots-per-inch display
    ~MemoryDevice() override;
    void MatchDevice(const Dc& compatible); // takes its resolution and technology
    ObjectHandle SelectObject(ObjectHandle object) override;
    ObjectHandle SelectedBitmap() const;
};

} // namespace platform
