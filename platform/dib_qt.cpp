// Bitmap resources of the program, and images other than BMP files (PNG) through Qt's
// readers. Data of a format Qt reads itself is read as that format: guessing the format asks
// every image-format plugin first, loading them all.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstring>

#include "platform/bmp_reader.h"
#include "platform/dib.h"
#include "platform/object_table.h"
#include "platform/qt_dc.h"
#include "platform/resources.h"

namespace platform {

// Decodes image data other than BMP through Qt and turns bitmap resources into table objects. A
// resource's file is read whole and handed to LoadDibBytes, which comes back to DecodeOtherImage
// when the data lacks the BMP signature. The decoder checks the sides before it decodes, then
// delivers 0x00RRGGBB pixels with the bit count and colour table of the source. LoadBitmapResource
// starts from the same loaded object and strips those two details from it.
bool DecodeOtherImage(const std::uint8_t* data, std::size_t size, DecodedImage* out);

namespace {

// The bytes of a bitmap resource's file.
ObjectHandle LoadResource(const BitmapResource* resource) {
    // The callers pass the result of FindBitmap straight in, so an unknown id or name ends here as
    // 0.
    if (resource == nullptr) {
        return 0;
    }
    QFile file(QString::fromStdString(resource->path));
    // The size is checked before readAll, so an oversized file is not brought into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(kMaxImageBytes)) {
        return 0;
    }
    const QByteArray bytes = file.readAll();
    return LoadDibBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size()));
}

// The format of Qt's own readers that the bytes' signature names; null for any other data.
const char* BuiltInFormat(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is compared first, so that memcmp stays within the data.
    if (size >= sizeof png && std::memcmp(data, png, sizeof png) == 0) {
        return "png";
    }
    // the portable bitmap, grey map and pixmap, plain or raw: "P1" to "P6", then white space
    if (size >= 3 && data[0] == 'P' && data[1] >= '1' && data[1] <= '6' &&
        std::strchr(" \t\r\n", data[2]) != nullptr && data[2] != 0) {
        static const char* const kinds[] = {"pbm", "pgm", "ppm"};
        // The plain and raw kinds lie three apart: '2' and '5' give 1 and 4, both 1 modulo 3, so
        // both are pgm. The separate test for a zero byte above is needed because strchr also
        // finds the string's terminator.
        return kinds[(data[1] - '1') % 3];
    }
    static const char xpm[] = "/* XPM */";
    // One less than the array size, since the terminating zero is not part of the signature.
    if (size >= sizeof xpm - 1 && std::memcmp(data, xpm, sizeof xpm - 1) == 0) {
        return "xpm";
    }
    return nullptr;
}

} // namespace

bool DecodeOtherImage(const std::uint8_t* data, std::size_t size, DecodedImage* out) {
    if (size > kMaxImageBytes) {
        return false;
    }
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (const char* format = BuiltInFormat(data, size)) {
        // Both calls are needed: the first names the reader, the second stops Qt from probing for
        // a format. Unrecognised data keeps the probing.
        reader.setFormat(format);
        reader.setAutoDetectImageFormat(false);
    }
    // Asked before read, so an image with too long a side is refused undecoded. A format whose
    // reader cannot tell its size in advance is refused too.
    const QSize side = reader.size();
    if (!side.isValid() || side.width() > kMaxImageSide || side.height() > kMaxImageSide) {
        return false;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return false;
    }
    DecodedImage decoded;
    decoded.width = image.width();
    decoded.height = image.height();
    // Taken before the conversion to RGB32 below, which loses the original depth and colour table.
    const QImage::Format format = image.format();
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
        format == QImage::Format_Indexed8) {
        decoded.bitCount = image.depth();
        for (const QRgb c : image.colorTable()) {
            decoded.table.push_back(c & 0xFFFFFFu);
        }
    } else {
        decoded.bitCount = image.hasAlphaChannel() ? 32 : 24;
    }
    // Gives every source format one 32-bit word per pixel, which the cast of the scan lines
    // depends on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    decoded.pixels.resize(static_cast<std::size_t>(decoded.width) *
                          static_cast<std::size_t>(decoded.height));
    for (int y = 0; y < decoded.height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < decoded.width; ++x) {
            // Drops the top byte, which AddDib sets again when it stores the pixels.
            decoded.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width) +
                           static_cast<std::size_t>(x)] = line[x] & 0xFFFFFFu;
        }
    }
    *out = std::move(decoded);
    return true;
}

ObjectHandle LoadDibResource(int id) {
    return LoadResource(FindBitmap(id));
}

ObjectHandle LoadDibResource(const std::string& name) {
    return name.empty() ? 0 : LoadResource(FindBitmap(name));
}

ObjectHandle LoadBitmapResource(int id) {
    const ObjectHandle dib = LoadDibResource(id);
    // The loaded object is changed in place and its handle returned, so no second object is made.
    // A failed load gives handle 0, for which no record is found.
    ObjectRecord* r = FindObject(dib, ObjectKind::kBitmap);
    if (r == nullptr) {
        return 0;
    }
    BitmapRecord& b = r->bitmap;
    // Must run while the bit count is still there, as it is cleared below. Each pixel becomes pure
    // black or pure white.
    if (b.dibBitCount == 1) {
        b.monochrome = true;
        for (std::uint32_t& p : b.pixels) {
            p = MonochromeBit(p) ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    // From here on IsDibSection is false, GetDibColourTable reads 0 entries and GetDibBits falls
    // back on the halftone entries.
    b.dibBitCount = 0;
    b.colourTable.clear();
    return dib;
}

} // namespace platform
