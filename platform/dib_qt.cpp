// Bitmap resources of the program, and images other than BMP files (PNG) through Qt's
// readers.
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

bool DecodeOtherImage(const std::uint8_t* data, std::size_t size, DecodedImage* out);

namespace {

// The bytes of a bitmap resource's file.
ObjectHandle LoadResource(const BitmapResource* resource) {
    if (resource == nullptr) {
        return 0;
    }
    QFile file(QString::fromStdString(resource->path));
    if (!file.open(QIODevice::ReadOnly) || file.size() > static_cast<qint64>(kMaxImageBytes)) {
        return 0;
    }
    const QByteArray bytes = file.readAll();
    return LoadDibBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size()));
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
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    decoded.pixels.resize(static_cast<std::size_t>(decoded.width) *
                          static_cast<std::size_t>(decoded.height));
    for (int y = 0; y < decoded.height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < decoded.width; ++x) {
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
    ObjectRecord* r = FindObject(dib, ObjectKind::kBitmap);
    if (r == nullptr) {
        return 0;
    }
    BitmapRecord& b = r->bitmap;
    if (b.dibBitCount == 1) {
        b.monochrome = true;
        for (std::uint32_t& p : b.pixels) {
            p = MonochromeBit(p) ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    b.dibBitCount = 0;
    b.colourTable.clear();
    return dib;
}

} // namespace platform
