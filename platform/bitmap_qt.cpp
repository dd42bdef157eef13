// Bitmaps in the object table and memory devices drawing into them.
#include "platform/bitmap.h"

#include <QImage>

#include <cstring>

#include "platform/object_table.h"
#include "platform/qt_dc.h"

namespace platform {
namespace {

// Keeps bitmaps as records in the object table and lets memory devices draw into them. Monochrome
// and colour bitmaps alike hold one 32-bit pixel per dot in memory; the packed raw layouts exist
// only while bits are read or written. A memory device's image is laid directly over the selected
// record's pixels, so drawing changes the bitmap with no copying back. Each record counts its
// selections, which is how a bitmap that is not stock stays in one memory device at a time.
constexpr int kMaxSide = 16384;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

bool SizeAllowed(int width, int height) {
    // The upper limit also bounds the arithmetic: the largest 32-bit bitmap takes 65536 bytes a
    // row and 2^30 bytes in all, which still fits a 32-bit int.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

std::size_t MonochromeRowBytes(int width) {
    // Rounds up to whole 16-bit words: width 16 gives 2 bytes, width 17 gives 4.
    return static_cast<std::size_t>((width + 15) / 16) * 2;
}

// Loaded bitmaps: rows of their image's bit count padded to 4 bytes.
std::size_t RowBytes(const BitmapRecord& b) {
    if (b.dibBitCount != 0) {
        // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 4
        // words or 16 bytes.
        return (static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.dibBitCount) + 31) /
               32 * 4;
    }
    return b.monochrome ? MonochromeRowBytes(b.width) : static_cast<std::size_t>(b.width) * 4;
}

std::size_t ByteSize(const BitmapRecord& b) {
    return RowBytes(b) * static_cast<std::size_t>(b.height);
}

// Expects a size that SizeAllowed has passed, as it checks nothing itself.
ObjectHandle AddBitmap(int width, int height, bool monochrome) {
    ObjectRecord r;
    r.kind = ObjectKind::kBitmap;
    r.bitmap.width = width;
    r.bitmap.height = height;
    r.bitmap.monochrome = monochrome;
    r.bitmap.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                           kBlack);
    return AddObject(std::move(r));
}

// Reads MonochromeRowBytes(width) * height bytes, so the caller must supply them all. Pixels are
// overwritten in place, which keeps the image of a device holding this bitmap valid.
void StoreMonochrome(BitmapRecord* b, const std::uint8_t* bits) {
    const std::size_t rowBytes = MonochromeRowBytes(b->width);
    for (int y = 0; y < b->height; ++y) {
        const std::uint8_t* row = bits + rowBytes * static_cast<std::size_t>(y);
        for (int x = 0; x < b->width; ++x) {
            // Pixel 10 is tested in byte 1 with mask 0x20, the third bit from the top.
            const bool one = (row[x / 8] & (0x80 >> (x % 8))) != 0;
            b->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b->width) +
                      static_cast<std::size_t>(x)] = one ? kWhite : kBlack;
        }
    }
}

// Selects the bitmap's pixels as the device's image.
void Attach(Dc::Impl& dc, ObjectRecord& r, ObjectHandle handle) {
    // Releases the previous bitmap while dc.bitmap still names it; once the handle is replaced,
    // its count could no longer be lowered.
    if (ObjectRecord* old = FindObject(dc.bitmap)) {
        --old->selections;
    }
    ++r.selections;
    dc.bitmap = handle;
    BitmapRecord& b = r.bitmap;
    // This QImage constructor wraps the buffer without copying or owning it, so the pixels must be
    // neither resized nor freed while the device holds the image.
    dc.ownedImage = std::make_unique<QImage>(reinterpret_cast<uchar*>(b.pixels.data()), b.width,
                                             b.height, b.width * 4, QImage::Format_RGB32);
    dc.image = dc.ownedImage.get();
    dc.width = b.width;
    dc.height = b.height;
    dc.monochrome = b.monochrome;
}

} // namespace

ObjectHandle CreateCompatibleBitmap(const Dc& /*device*/, int width, int height) {
    return SizeAllowed(width, height) ? AddBitmap(width, height, false) : 0;
}

ObjectHandle CreateMonochromeBitmap(int width, int height, const void* bits) {
    if (!SizeAllowed(width, height)) {
        return 0;
    }
    const ObjectHandle h = AddBitmap(width, height, true);
    if (bits != nullptr) {
        StoreMonochrome(&FindObject(h)->bitmap, static_cast<const std::uint8_t*>(bits));
    }
    return h;
}

bool GetBitmapInfo(ObjectHandle bitmap, BitmapInfo* info) {
    const ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    if (r == nullptr || info == nullptr) {
        return false;
    }
    const BitmapRecord& b = r->bitmap;
    info->width = b.width;
    info->height = b.height;
    info->bytesPerRow = static_cast<std::int32_t>(RowBytes(b));
    info->planes = 1;
    // A loaded bitmap reports its own bit count, even if it is also marked monochrome; RowBytes
    // chooses in the same order.
    info->bitsPerPixel = b.dibBitCount != 0 ? b.dibBitCount : b.monochrome ? 1 : 32;
    return true;
}

std::size_t BitmapByteSize(ObjectHandle bitmap) {
    const ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    return r == nullptr ? 0 : ByteSize(r->bitmap);
}

bool GetBitmapBits(ObjectHandle bitmap, std::size_t count, void* bits) {
    const ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    if (r == nullptr || bits == nullptr || r->bitmap.dibBitCount != 0 ||
        count != ByteSize(r->bitmap)) {
        return false;
    }
    const BitmapRecord& b = r->bitmap;
    auto* out = static_cast<std::uint8_t*>(bits);
    // Clearing first matters to both layouts: monochrome bits are only ever OR-ed in, and the row
    // padding and the fourth byte of each colour pixel are not written later.
    std::memset(out, 0, count);
    if (b.monochrome) {
        const std::size_t rowBytes = MonochromeRowBytes(b.width);
        for (int y = 0; y < b.height; ++y) {
            for (int x = 0; x < b.width; ++x) {
                const std::uint32_t p = b.pixels[static_cast<std::size_t>(y) * b.width + x];
                if (MonochromeBit(p)) {
                    out[rowBytes * y + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                }
            }
        }
        return true;
    }
    for (std::size_t i = 0; i < b.pixels.size(); ++i) {
        const std::uint32_t p = b.pixels[i];
        out[4 * i] = static_cast<std::uint8_t>(p);
        out[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        out[4 * i + 2] = static_cast<std::uint8_t>(p >> 16);
    }
    return true;
}

bool SetBitmapBits(ObjectHandle bitmap, std::size_t count, const void* bits) {
    ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    // Stock bitmaps are refused because one record is shared by all the devices that hold it.
    if (r == nullptr || r->stock || bits == nullptr || r->bitmap.dibBitCount != 0 ||
        count != ByteSize(r->bitmap)) {
        return false;
    }
    BitmapRecord& b = r->bitmap;
    const auto* in = static_cast<const std::uint8_t*>(bits);
    if (b.monochrome) {
        StoreMonochrome(&b, in);
        return true;
    }
    for (std::size_t i = 0; i < b.pixels.size(); ++i) {
        // Bytes 10 20 30 (hex) become 0xFF302010. The fourth input byte is ignored and the top
        // byte is always FF, as Format_RGB32 expects.
        b.pixels[i] = kBlack | static_cast<std::uint32_t>(in[4 * i]) |
                      static_cast<std::uint32_t>(in[4 * i + 1]) << 8 |
                      static_cast<std::uint32_t>(in[4 * i + 2]) << 16;
    }
    return true;
}

ObjectHandle CopyBitmap(ObjectHandle bitmap) {
    const ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    if (r == nullptr) {
        return 0;
    }
    ObjectRecord copy;
    copy.kind = ObjectKind::kBitmap;
    // Only the bitmap part is taken over, so the stock mark and selection count of the source do
    // not pass to the copy, and a copy of a stock bitmap can be written.
    copy.bitmap = r->bitmap;
    return AddObject(std::move(copy));
}

bool PatternOfBitmap(ObjectHandle bitmap, Pattern* pattern) {
    const ObjectRecord* r = FindObject(bitmap, ObjectKind::kBitmap);
    if (r == nullptr || pattern == nullptr || !r->bitmap.monochrome || r->bitmap.width < 8 ||
        r->bitmap.height < 8) {
        return false;
    }
    for (int y = 0; y < 8; ++y) {
        std::uint8_t row = 0;
        for (int x = 0; x < 8; ++x) {
            // Drawing may have left greys in the pixels, so each is reduced to black or white
            // again here. White at x = 0 and x = 3 gives the row 0x90.
            if (MonochromeBit(
                    r->bitmap.pixels[static_cast<std::size_t>(y) * r->bitmap.width + x])) {
                row = static_cast<std::uint8_t>(row | (0x80 >> x));
            }
        }
        (*pattern)[static_cast<std::size_t>(y)] = row;
    }
    return true;
}

ObjectHandle CreateBitmapPatternBrush(ObjectHandle bitmap) {
    Pattern p{};
    // The brush is made from the 8x8 pattern, not from the bitmap's handle, so later drawing on
    // the bitmap does not reach it.
    return PatternOfBitmap(bitmap, &p) ? CreatePatternBrush(p) : 0;
}

ObjectHandle CreateBitmapPatternPen(std::int32_t width, bool insideFrame, ObjectHandle bitmap) {
    Pattern p{};
    return PatternOfBitmap(bitmap, &p) ? CreateGeometricPen(width, insideFrame, &p, 0) : 0;
}

// Starts with the 1 by 1 stock pixel attached, so the device has an image to draw on before any
// bitmap is selected.
MemoryDevice::MemoryDevice(const Dc& compatible)
    : Dc(NewDeviceState(1, 1, compatible.PixelsPerInchX(), compatible.PixelsPerInchY(),
                        compatible.Technology())) {
    const ObjectHandle pixel = GetStockObject(kStockDefaultBitmap);
    Attach(State(), *FindObject(pixel), pixel);
}

MemoryDevice::MemoryDevice() : Dc(NewDeviceState(1, 1, 96, 96, kTechRasterDisplay)) {
    const ObjectHandle pixel = GetStockObject(kStockDefaultBitmap);
    Attach(State(), *FindObject(pixel), pixel);
}

// Leaves the selected bitmap and its size as they are.
void MemoryDevice::MatchDevice(const Dc& compatible) {
    State().ppiX = compatible.PixelsPerInchX();
    State().ppiY = compatible.PixelsPerInchY();
    State().technology = compatible.Technology();
}

MemoryDevice::~MemoryDevice() {
    if (ObjectRecord* r = FindObject(State().bitmap)) {
        // Gives the selection back, so that the bitmap can be selected into another device after
        // this one is gone.
        --r->selections;
    }
    State().bitmap = 0;
    State().image = nullptr;
}

ObjectHandle MemoryDevice::SelectObject(ObjectHandle object) {
    ObjectRecord* r = FindObject(object, ObjectKind::kBitmap);
    if (r == nullptr) {
        // Handles of other kinds, such as pens or brushes, go to the base device.
        return Dc::SelectObject(object);
    }
    Impl& dc = State();
    const ObjectHandle previous = dc.bitmap;
    // Must come before the selection test: the device's own selection already counts as 1, so
    // reselecting the same bitmap would otherwise be refused.
    if (object == previous) {
        return previous;
    }
    // Stock bitmaps are exempt, since every new memory device begins with the same one. A refusal
    // leaves the current selection untouched.
    if (!r->stock && r->selections > 0) {
        return 0;
    }
    Attach(dc, *r, object);
    return previous;
}

ObjectHandle MemoryDevice::SelectedBitmap() const {
    return State().bitmap;
}

} // namespace platform
